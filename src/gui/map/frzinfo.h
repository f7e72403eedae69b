// The map mode's about box ("Info") and its intro window, both carrying the map mode's version.
#pragma once

#include <QtWidgets/QDialog>

class QLabel;
class QTimer;

namespace wexa {

class TRZAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TRZAboutBox(QWidget* parent = nullptr);
  QLabel* VersieLabel;
};

// Shown while the map window is made; it closes itself after a second, or as soon as another
// window becomes active.
class TRZIntroForm : public QWidget {
  Q_OBJECT
 public:
  explicit TRZIntroForm(QWidget* parent = nullptr);
  QLabel* VersieLabel;
  QTimer* Timer1;
  int Taal = 0;  // 0 Dutch, 1 English, 2 German

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace wexa
