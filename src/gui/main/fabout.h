// The "Info" window: the program, its version and the notices that come with it.
#pragma once

#include <QtWidgets/QDialog>

class QLabel;

namespace wexa {

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);
  QLabel* VersieLabel;
};

}  // namespace wexa
