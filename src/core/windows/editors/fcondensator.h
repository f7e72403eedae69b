// The capacitor dialog's logic ("Condensator"): the reactive power and the passive filter's
// frequency and quality, the switches with the node's earthing.
#pragma once

#include "core/windows/editors/elementdialoog.h"

namespace wexa {

class TCondensatorDialoog : public TElementDialoog<TCondensatorSoort> {
 public:
  TCondensatorDialoog();
  void FormShow() { ToonFrame(false, nullptr); }
  void OkButtonClick(TOkGang& ok) {
    LeesFrame(ok);
    W.RondAf(ok, Frame.Tabs);
  }

  TGetalInvoer Q, FilterFrequentie, FilterKwaliteit;
};

}  // namespace wexa
