// The collective object dialog ("Objecten collectief bewerken"): a particular set, or the note
// cleared, on every selected object whatever its kind; no numbers, no data check, and the
// selection of other kinds left alone.
#pragma once

#include "core/windows/editors/collectief.h"

namespace wexa {

class TMultipleObjectEditForm : public TCollectiefDialoog {
 public:
  TMultipleObjectEditForm();
  bool OK() override;

 private:
  int32_t bijzonderheid_ = 0, notitie_ = 0;
};

}  // namespace wexa
