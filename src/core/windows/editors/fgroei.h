// The load growth dialog's logic ("Belastinggroei"): the name, the growth kind (compound or
// linear) and the rate of one growth, edited on a working copy that lives as long as the
// program and written back only when the growth check passes.
#pragma once

#include "core/windows/editors/bedieningen.h"

namespace wexa {

struct TGroei;

class TGroeiDialoog {
 public:
  TGroeiDialoog();
  ~TGroeiDialoog();
  TGroeiDialoog(const TGroeiDialoog&) = delete;
  TGroeiDialoog& operator=(const TGroeiDialoog&) = delete;

  void Setup(TGroei& groei, bool editable);
  void FormShow();
  void OkButtonClick(TOkGang& ok);

  TTekstVeld Naam;
  TKeuze GroeiSoort;
  TGetalInvoer Groei;
  bool Editable = true;
  TGroei* ThisGroei = nullptr;
  TGroei* EditGroei = nullptr;
};

}  // namespace wexa
