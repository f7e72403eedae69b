// The dialog "Nieuw optiesbestand": the name of a new options set.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

class QLineEdit;

namespace wexa {

class TOptiesBestandForm : public QDialog {
  Q_OBJECT
 public:
  explicit TOptiesBestandForm(QWidget* parent = nullptr);
  std::string Naam() const;
  QLineEdit* NaamEdit;

 protected:
  void accept() override;
};

}  // namespace wexa
