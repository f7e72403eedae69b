// The synchronous generator dialog's logic ("Synchrone generator"): the type from the library
// (offered within 0.8 to 1.2 times the node's voltage), the power set point with the
// percentage menu, the control mode with its set point, the profile and the switches.
#pragma once

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TSynGenDialoog : public TElementDialoog<TSyngenSoort> {
 public:
  TSynGenDialoog();
  void FormShow();
  void SynGenTypeComboBoxClick();
  void RadioButtonClick();
  // The percentage menu: tag percent of the type's rated active power, as if typed.
  void PMClick(int32_t tag);
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TSyngenType> Type;
  TTekstLabel SnomLabel, UnomLabel;
  TGetalInvoer Pref, CosRef, Uref;
  TKeuze Regeling;  // 0 power factor, 1 voltage; none for a reactive-power set point

 private:
  void ToonType();
  TTypeKopieen<TSyngenType> kopieen_;
};

}  // namespace wexa
