// The settings dialogs of the per-conductor load flow ("Loadflow") and of the network loading
// over time ("Netbelasting"). Their percentage edits are checked when OK is pressed: a value
// that is no number or lies outside 0..300 keeps the dialog open with the edit's message.
#pragma once

#include <QtWidgets/QDialog>

#include "core/model/calccontrol.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

namespace wexa {

struct TNetwerk;
class TLongIntEdit;

class TPreLFForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPreLFForm(QWidget* parent = nullptr);
  void Setup(const TLF9Control& Control, const TNetwerk& Netwerk);
  void Getout(TLF9Control& Control) const;
  void accept() override;

  QSpinBox* JaarSpinEdit;
  QComboBox* BelastingOpgaveComboBox;
  TLongIntEdit* OpwekkingSchalingPercentageEdit;
  TLongIntEdit* BelastingSchalingPercentageEdit;
  TLongIntEdit* PVSchalingPercentageEdit;
  QDateEdit* DatePicker;
  QTimeEdit* TimePicker;
  QSpinBox* PatroonItemSpinEdit;
  QButtonGroup* UrefRadioGroup;
  QButtonGroup* UshowRadioGroup;
  TLongIntEdit* PVpotentieelSchalingPercentageEdit;
  TLongIntEdit* LaadpuntpotentieelSchalingPercentageEdit;
  QButtonGroup* OVRadioGroup;
  TLongIntEdit* OVSchalingPercentageEdit;
  QButtonGroup* MotorRadioGroup;
  QCheckBox* AlleenDitBladCheckBox;
  QDialogButtonBox* Buttons;
  bool VrijVarierendAanwezig = false;
  bool TijdgerelateerdVarierendAanwezig = false;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyOpgave(bool notify);
  QWidget* percentages_;
  QWidget* moment_;
  QWidget* item_;
  QGroupBox* uref_;
};

class TPreLSForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPreLSForm(QWidget* parent = nullptr);
  void Setup(const TLSControl& Control, int32_t PlanPeriode);
  void Getout(TLSControl& Control) const;
  void accept() override;

  QButtonGroup* TijdRadioGroup;
  QGroupBox* JaarGroup;
  QButtonGroup* JaarRadioGroup;
  QSpinBox* JaarSpinEdit;
  QLabel* JaarSpinEenheid;  // the third item's caption, after the spin edit
  QComboBox* WeekCombobox;
  QComboBox* DagComboBox;
  QComboBox* MaxPerUurComboBox;
  QLineEdit* ExternProfielbestandEdit;
  QCheckBox* ParallelProcessingCheckBox;
  QCheckBox* TapstandenAanpassenCheckBox;
  QCheckBox* AlleenDitBladCheckBox;
  TLongIntEdit* PVpotentieelSchalingPercentageEdit;
  TLongIntEdit* LaadpuntpotentieelSchalingPercentageEdit;
  QCheckBox* OVOnstekenCheckBox;
  QCheckBox* MotorstartCheckBox;
  QDialogButtonBox* Buttons;
  int32_t PlanPeriode = 0;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyTimeItem();
  QWidget* profile_;
  QWidget* external_;
};

}  // namespace wexa
