// The earthing transformer dialog's logic ("Nulpuntstransformator"): its type from the library,
// the switches with the node's earthing.
#pragma once

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TNultrafoDialoog : public TElementDialoog<TNultrafoSoort> {
 public:
  void FormShow();
  void NultrafoTypeComboBoxClick();
  void OkButtonClick(TOkGang& ok);

  TObjectLijst<TNulTrafoType> Type;

 private:
  TTypeKopieen<TNulTrafoType> kopieen_;
};

}  // namespace wexa
