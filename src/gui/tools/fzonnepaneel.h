// The solar panel window ("Zonnepaneel"): place, orientation, tilt and moment, and the
// irradiance on the panel.
#pragma once

#include <QtWidgets/QDialog>

#include "core/tools/zonnepaneel.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTimeEdit;

namespace wexa {

class TZonnepaneelForm : public QDialog {
  Q_OBJECT

 public:
  explicit TZonnepaneelForm(QWidget* parent = nullptr);
  void Herbereken();
  const TZonnepaneelUitkomst& Uitkomst() const { return uitkomst_; }

  QLineEdit *Breedtegraad, *Lengtegraad, *Orientatie, *Helling;
  QDateEdit* Datum;
  QTimeEdit* Tijd;
  QLabel* Instraling;
  QLabel* VervangenPlaats;  // shown when the model computed for 52 N, 5 E instead of the place typed

 private:
  TZonnepaneelUitkomst uitkomst_;
};

}  // namespace wexa
