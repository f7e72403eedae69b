#include "core/calc/rekenvensters.h"

#include <utility>

#include "core/calc/rekenvoortgang.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace rekenvensters_detail {

TRunWindowHost& Host() {
  static TRunWindowHost host;
  return host;
}

}  // namespace rekenvensters_detail

TRunWindowHost SetRunWindowHost(TRunWindowHost Host) {
  return std::exchange(rekenvensters_detail::Host(), std::move(Host));
}

bool RunInRunWindow(const TRunWindowSpec& Spec, const TRunWindowBody& Body) {
  if (const TRunWindowHost& host = rekenvensters_detail::Host()) return host(Spec, Body);
  TProgressScope scope(Spec.Caption, 0, true);
  TRunProgress progress;
  return Body(progress);
}

TRunWindowSpec ShortCircuitRunWindow() { return {Vertaal("Voortgang van de kortsluitberekening"), true}; }
TRunWindowSpec TouchVoltageRunWindow() { return {Vertaal("Voortgang van de aanrakingsveiligheidberekening"), false}; }
TRunWindowSpec StiffnessRunWindow() { return {Vertaal("Voortgang van de spanningsvastheidberekening"), false}; }

bool BerekenKortsluiting(TNetwerk& Netwerk, const TSheet* Sheet, const TKRTControl& Control,
                         TCalculationOptions Options, TStringList* Errors, TStringList* Warnings,
                         const TShortCircuitTuning* Tuning) {
  if (Control.SingleNodeKardonObject != nullptr) {
    const TBusyScope busy;
    return RunShortCircuit(Netwerk, Sheet, Control, Options, Errors, Warnings, nullptr, Tuning);
  }
  return RunInRunWindow(ShortCircuitRunWindow(), [&](TRunProgress& progress) {
    return RunShortCircuit(Netwerk, Sheet, Control, Options, Errors, Warnings, &progress, Tuning);
  });
}

}  // namespace wexa
