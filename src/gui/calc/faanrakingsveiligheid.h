// The settings dialogs of touch-voltage safety (also behind the meter box, also at joints, and
// the standard connection that walks along the cables) and of voltage stiffness (the set and
// which of its tests).
#pragma once

#include <QtWidgets/QDialog>

#include "core/model/calccontrol.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QButtonGroup;

namespace wexa {

struct TOptions;
struct TCalculationOptions;

class TAardingsveiligheidsForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAardingsveiligheidsForm(QWidget* parent = nullptr);
  // The item names come from the options' sets; the walking-connection group shows only when
  // WandelendeAansluiting.
  void Setup(const TWexaControl& Control, bool WandelendeAansluiting, const TOptions& Options);
  void Getout(TWexaControl& Control) const;

  QCheckBox* OokAchterDeMeterkastCheckBox;
  QCheckBox* OokOpMoffenCheckBox;
  QGroupBox* WandelendeAansluitingGroup;
  QButtonGroup* KnooppuntRadioGroup;
  QButtonGroup* AansluitingAardingRadioGroup;
  QButtonGroup* AansluitingKabelRadioGroup;
  QButtonGroup* AansluitingBeveiligingRadioGroup;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;
};

class TSpanningsvastheidForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSpanningsvastheidForm(QWidget* parent = nullptr);
  void Setup(const TSVControl& Control, const TCalculationOptions& Options);
  void Getout(TSVControl& Control) const;

  QComboBox* SetComboBox;
  QCheckBox* AsymmetrischCheckBox;
  QCheckBox* SymmetrischCheckBox;
  QDialogButtonBox* Buttons;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Captions();
  void UpdateOk();
  const TCalculationOptions* options_ = nullptr;
};

}  // namespace wexa
