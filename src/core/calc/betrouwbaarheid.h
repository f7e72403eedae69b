// Reliability of supply: every object that can fail fails once; the protections around its
// protection group clear the fault, and supply comes back in three stages: isolating the
// failed object (105 minutes), switching over through open network points (135 minutes) and
// repair (330 minutes). Each object that lost supply gets the failure's frequency and its
// interruption minutes per year. Works on topology and switch states only: no load flow.
#pragma once

#include <functional>
#include <string>

namespace wexa {

struct TNetwerk;
struct TKardonObject;
class TStringList;
class TRunProgress;

// The restoration stages, minutes.
inline constexpr double ReliabilityIsolationMinutes = 90.0 + 15.0;
inline constexpr double ReliabilitySwitchOverMinutes = 90.0 + 15.0 + 30.0;
inline constexpr double ReliabilityRepairMinutes = 90.0 + 240.0;
inline constexpr double MinutesPerYear = 525960.0;  // a year of 365.25 days

// The log text window the run writes its progress into, line by line, while it is visible.
// Set by the interactive program; without hooks the log goes nowhere.
struct TReliabilityLogHooks {
  std::function<bool()> Visible;
  std::function<void()> Clear;
  std::function<void(const std::string& line)> Append;
};
TReliabilityLogHooks SetReliabilityLogHooks(TReliabilityLogHooks hooks);
// Appends the line (an empty one too) while the log window is visible.
void ReliabilityLog(const std::string& line);

// Failures per year: a cable by its Faalfrequentie per 1000 m of length, another branch, a
// node and a network source by their Faalfrequentie, a house connection 0.025 per 1000 m of
// its connection cable; everything else never fails.
double GetFailureFrequency(const TKardonObject* object);

// The run in the reliability run window (cancel stops after the current failure). False only
// when the window closed before the run finished.
bool RunReliability(TNetwerk& network, TStringList* warnings);
// The run itself (results of kind bB). The network's switch states are as before on every way
// out, a throw included; True, also after a cancel.
bool ComputeReliability(TNetwerk& network, TStringList* warnings, TRunProgress* progress);

}  // namespace wexa
