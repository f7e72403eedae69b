// The asynchronous generator dialog's logic ("Asynchrone generator"): the type within 0.8 to
// 1.2 times the node's voltage with its rated power and voltage, the power set point with the
// percentage menu, the profile and the three phase switches; a set point of 0 asks first.
#pragma once

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TASynGenDialoog : public TElementDialoog<TASynGenSoort> {
 public:
  TASynGenDialoog();
  void FormShow();
  void ASyngenTypeComboBoxClick();
  void PMClick(int32_t tag);
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TASyngenType> Type;
  TTekstLabel PnomLabel, UnomLabel;
  TGetalInvoer Pref;

 private:
  void ToonType();
  TTypeKopieen<TASyngenType> kopieen_;
};

}  // namespace wexa
