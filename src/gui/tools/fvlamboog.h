// The arc-flash window ("Vlamboog (volgens IEEE 1584)"): installation, bolted fault and the two
// distance questions; every change recalculates, the report goes to the text window.
#pragma once

#include <QtWidgets/QDialog>

#include "core/tools/vlamboog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wexa {

class TVlamboogForm : public QDialog {
  Q_OBJECT

 public:
  explicit TVlamboogForm(QWidget* parent = nullptr);
  TVlamboogInvoer Invoer() const;
  void Herbereken();
  std::vector<std::string> Rapport() const;

  QLineEdit *Unom, *GeleiderAfstand, *Stroom, *Tijd, *PersoonAfstand, *Energie, *RX;
  QComboBox* Type;
  QCheckBox* Geaard;
  QPushButton* Default;
  QLabel *Iarc, *Rarc, *Parc, *EnergieLabel, *EnergieLabel2, *Afstand;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget *laagspanning_[3];
  TVlamboogUitkomst uitkomst_;
};

}  // namespace wexa
