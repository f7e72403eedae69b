/*
 * Fills the macro hook for network loading with a forwarder to BerekenNetbelasting, handing on the
 * caller's lists and returning its success flag.
 */
#include "core/calc/netbelastingkoppeling.h"

#include "core/calc/netbelasting.h"
#include "core/macro/macrokoppelingen.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "platform/stringlist.h"

namespace wexa {

void KoppelNetbelasting(TMacroCalculationHooks& Hooks) {
  // The lambda captures nothing, so it can outlive this call.
  Hooks.Netbelasting = [](TNetwerk& Netwerk, const TLSControl& Control, const TCalculationOptions& Options,
                          TStringList& Errors, TStringList& Warnings, TStringList& Meldingen) {
    return BerekenNetbelasting(Netwerk, nullptr, Control, Options, Errors, Warnings, Meldingen);
  };
}

}  // namespace wexa
