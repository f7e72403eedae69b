#include "core/calc/macroberekeningen.h"

#include "core/calc/aanrakingsrun.h"
#include "core/calc/kortsluiting.h"
#include "core/calc/spanningsvastheid.h"
#include "core/model/calccontrol.h"
#include "core/macro/macrokoppelingen.h"

namespace wexa {

void ConnectCalculationMacroHooks(TMacroCalculationHooks& hooks) {
  // A macro runs over the whole network (no sheet) and without a progress window: the
  // macro window is busy for its run.
  hooks.Kortsluiting = [](TNetwerk& net, const TKRTControl& control, const TCalculationOptions& options,
                          TStringList& errors, TStringList& warnings) {
    return RunShortCircuit(net, nullptr, control, options, &errors, &warnings, nullptr);
  };
  hooks.Aanrakingsveiligheid = [](TNetwerk& net, const TWexaControl& control, const TCalculationOptions& options,
                                  TStringList& errors, TStringList& warnings) {
    return RunTouchVoltageSafety(net, nullptr, control, options, &errors, &warnings, nullptr);
  };
  hooks.Spanningsvastheid = [](TNetwerk& net, const TSVControl& control, const TCalculationOptions& options,
                               TStringList& errors, TStringList& warnings) {
    return RunVoltageStiffness(net, nullptr, control, options, &errors, &warnings, nullptr);
  };
}

}  // namespace wexa
