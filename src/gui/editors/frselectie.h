// The selections tab of the object dialogs: the stored selections, those holding the object
// selected (marked) first, and their count.
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QListWidget;

namespace wexa {

class TSelectieFrameLogica;

class TSelectieFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TSelectieFrame(QWidget* parent = nullptr);
  // Shows the logic's list; the user's marks go back into it at once.
  void Toon(TSelectieFrameLogica& logica);
  QListWidget* SelectieListBox() const { return lijst_; }
  QLabel* InAantalSelectiesLabel() const { return label_; }

 private:
  void SelectieListBoxClick();

  TSelectieFrameLogica* logica_ = nullptr;
  QListWidget* lijst_ = nullptr;
  QLabel* label_ = nullptr;
  bool vullen_ = false;
};

}  // namespace wexa
