// The configuration dialog ("Configuratie"): the start folder and the settings-set folder of
// the configuration file beside the program, and the dialog that names a new options set.
#pragma once

#include <QtWidgets/QDialog>

#include <string>

class QLineEdit;

namespace wexa {

class TConfiguratieForm : public QDialog {
  Q_OBJECT
 public:
  explicit TConfiguratieForm(QWidget* parent = nullptr, std::string bestand = {});
  QLineEdit* StartMapEdit;
  QLineEdit* SetMapEdit;

 protected:
  void accept() override;

 private:
  void Bladeren(QLineEdit* edit, const char* label, const char* titel);
  void Verlaten(QLineEdit* edit);
  std::string bestand_;
};

}  // namespace wexa
