// The start-up window: the program's name and version with a status line, shown while the
// main window is made.
#pragma once

#include <QtWidgets/QWidget>

class QLabel;

namespace wexa {

class TIntroForm : public QWidget {
  Q_OBJECT
 public:
  explicit TIntroForm(QWidget* parent = nullptr);
  // 0 empty, 1 "reading types"; repainted at once.
  void SetStatus(int i);
  QLabel* VersieLabel;
  QLabel* StatusLabel;
  int Taal = 0;  // 0 Dutch, 1 English, 2 German

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace wexa
