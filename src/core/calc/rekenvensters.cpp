/*
 * Routes three long calculations either straight to their engine or through a run window. Each
 * entry wraps its engine call in a lambda that takes a progress pointer; Enter passes null for a
 * single chosen object and otherwise hands the lambda to RunInRunWindow. That uses the registered
 * host, or a local progress scope when there is none. The host is the only state kept between
 * calls.
 */
#include "core/calc/rekenvensters.h"

#include <utility>

#include "core/calc/aanrakingsrun.h"
#include "core/calc/rekenvoortgang.h"
#include "core/calc/spanningsvastheid.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rekenvensters_detail {

// As a function-local static the host is constructed on first use, so it can be set during static
// initialisation of another source file.
TRunWindowHost& Host() {
  static TRunWindowHost host;
  return host;
}

}  // namespace rekenvensters_detail

TRunWindowHost SetRunWindowHost(TRunWindowHost Host) {
  // The previous host is handed back so that a caller can restore it later.
  return std::exchange(rekenvensters_detail::Host(), std::move(Host));
}

bool RunInRunWindow(const TRunWindowLook& Look, const TRunWindowBody& Body) {
  // An empty std::function tests false, which selects the fallback below.
  if (const TRunWindowHost& host = rekenvensters_detail::Host()) return host(Look, Body);
  // The scope must outlive the body, whose progress reports go to the same service.
  TProgressScope scope(Look.Caption, 0, true);
  TRunProgress progress;
  return Body(progress);
}

TRunWindowLook ShortCircuitRunWindow() { return {Vertaal("Voortgang van de kortsluitberekening"), true}; }
TRunWindowLook TouchVoltageRunWindow() { return {Vertaal("Voortgang van de aanrakingsveiligheidberekening"), false}; }
TRunWindowLook StiffnessRunWindow() { return {Vertaal("Voortgang van de spanningsvastheidberekening"), false}; }

namespace rekenvensters_detail {

// One chosen object at once under the busy cursor, else in the run window.
template <class Control, class Run>
bool Enter(const Control& control, const TRunWindowLook& look, Run run) {
  if (control.SingleNodeKardonObject != nullptr) {
    const TBusyScope busy;
    return run(nullptr);
  }
  // The lambda captures by reference, so a host must finish with the body before it returns.
  return RunInRunWindow(look, [&](TRunProgress& progress) { return run(&progress); });
}

}  // namespace rekenvensters_detail

bool BerekenKortsluiting(TNetwerk& Netwerk, const TSheet* Sheet, const TKRTControl& Control,
                         TCalculationOptions Options, TStringList* Errors, TStringList* Warnings,
                         const TShortCircuitTuning* Tuning) {
  return rekenvensters_detail::Enter(Control, ShortCircuitRunWindow(), [&](TRunProgress* progress) {
    return RunShortCircuit(Netwerk, Sheet, Control, Options, Errors, Warnings, progress, Tuning);
  });
}

bool BerekenAanrakingsveiligheid(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                                 TCalculationOptions Options, TStringList* Errors, TStringList* Warnings) {
  return rekenvensters_detail::Enter(Control, TouchVoltageRunWindow(), [&](TRunProgress* progress) {
    return RunTouchVoltageSafety(Netwerk, Sheet, Control, Options, Errors, Warnings, progress);
  });
}

bool BerekenSpanningsvastheid(TNetwerk& Netwerk, const TSheet* Sheet, const TSVControl& Control,
                              TCalculationOptions Options, TStringList* Errors, TStringList* Warnings) {
  return rekenvensters_detail::Enter(Control, StiffnessRunWindow(), [&](TRunProgress* progress) {
    return RunVoltageStiffness(Netwerk, Sheet, Control, Options, Errors, Warnings, progress);
  });
}

}  // namespace wexa
