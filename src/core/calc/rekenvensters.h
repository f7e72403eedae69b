// The entries of the long calculations (short circuit, touch-voltage safety, voltage
// stiffness): one chosen object runs at once under the busy cursor; otherwise the run goes into
// the calculation's modal run window, which starts it once it is on screen, shows its progress
// and lets the user cancel. The windows register themselves as the run-window host; without a
// host (batch mode, tests) the run reports through the progress service of the user-interface
// port.
#pragma once

#include <functional>
#include <string>

#include "core/calc/kortsluiting.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKRTControl;
struct TWexaControl;
struct TSVControl;
struct TCalculationOptions;
class TStringList;
class TRunProgress;

// What the run window of a calculation shows before the run reports anything.
struct TRunWindowLook {
  std::string Caption;    // translated
  bool ItemLine = false;  // a second line with the item being worked on
};
using TRunWindowBody = std::function<bool(TRunProgress&)>;
// Shows the run window, runs the body once the window is up, closes the window when it returns
// and gives its result; false when the window was closed before a run finished.
using TRunWindowHost = std::function<bool(const TRunWindowLook&, const TRunWindowBody&)>;

// Sets the host (an empty one restores the port's progress service) and returns the one before.
TRunWindowHost SetRunWindowHost(TRunWindowHost Host);
bool RunInRunWindow(const TRunWindowLook& Look, const TRunWindowBody& Body);

// The run windows of the three calculations.
TRunWindowLook ShortCircuitRunWindow();
TRunWindowLook TouchVoltageRunWindow();
TRunWindowLook StiffnessRunWindow();

// The entries; the caller's control record is read as it stands when the run starts.
bool BerekenKortsluiting(TNetwerk& Netwerk, const TSheet* Sheet, const TKRTControl& Control,
                         TCalculationOptions Options, TStringList* Errors, TStringList* Warnings,
                         const TShortCircuitTuning* Tuning = nullptr);
bool BerekenAanrakingsveiligheid(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                                 TCalculationOptions Options, TStringList* Errors, TStringList* Warnings);
bool BerekenSpanningsvastheid(TNetwerk& Netwerk, const TSheet* Sheet, const TSVControl& Control,
                              TCalculationOptions Options, TStringList* Errors, TStringList* Warnings);

}  // namespace wexa
