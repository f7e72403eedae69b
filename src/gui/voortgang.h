// The progress window ("Voortgang"): a text line, a bar and an optional cancel button, kept in
// front of the window that started the work; the work polls Cancelen. Made once at start-up by
// the interactive program, hidden until used.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace wexa {

class TProgressForm : public QDialog {
  Q_OBJECT

 public:
  explicit TProgressForm(QWidget* parent = nullptr);

  // Prepares the window for one piece of work: the text, the bar at 0 of max, the cancel
  // button shown and enabled when cancelVisible, Cancelen false. The window that is active now
  // is remembered as the one to stay in front of.
  void Setup(const std::string& text, int max, bool cancelVisible);

  QLabel* Label1;
  QProgressBar* ProgressBar1;
  QPushButton* CancelButton;
  QWidget* KardonWindowHandle = nullptr;  // the window that was active at Setup
  bool Cancelen = false;                  // the user asked to stop

 public slots:
  void CancelButtonClick();

 protected:
  // Closing asks to stop too, and only hides the window.
  void closeEvent(QCloseEvent* event) override;
  // Losing the focus to the window that started the work gives it back to this window.
  void changeEvent(QEvent* event) override;
};

}  // namespace wexa
