// Network test of a changed connection (results of kind bNT): may a house connection grow to
// a new size, for load or for generation? The network loading over one year runs on the
// network as it is, the named house connections are changed (under the caller's undo
// record), the loading runs again, and every object that gets worse beyond fixed margins is
// flagged and coloured: branches and tested connections by loading, low-voltage nodes and
// house connections by voltage, fuses by current.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TAansluiting;
struct TLSControl;
struct TCalculationOptions;
struct TUndoSession;
class TStringList;

// The network loading over time the test runs twice: (network, control, options, errors,
// warnings, information); the network-loading calculation in its run window unless replaced
// (tests). Emptied, the test fails with a message before it changes anything.
using TNetworkTestLoadingRun = std::function<bool(TNetwerk&, const TLSControl&, const TCalculationOptions&,
                                                  TStringList& errors, TStringList& warnings, TStringList& info)>;
// Returns the run set before.
TNetworkTestLoadingRun SetNetworkTestLoadingRun(TNetworkTestLoadingRun run);

// The design current of a connection by its fuse rating (A): 40 gives 25, 50 gives 40, 63
// gives 50, 80 gives 63, any other rating 80 % of it rounded to the ampere.
int32_t NetworkTestDesignCurrent(int32_t rating);

struct TNetworkTestCounts {
  int32_t Fuses = 0;              // fuses over their rated current
  int32_t TestedLoading = 0;      // tested connections overloaded
  int32_t ConnectionVoltage = 0;  // house connections with a voltage problem
  int32_t NodeVoltage = 0;        // low-voltage nodes with a voltage problem
  int32_t Branches = 0;           // branches overloaded
};

// Sets the problem flags and the colours of bNT from the before and after values.
TNetworkTestCounts EvaluateNetworkTest(TNetwerk& network, const TCalculationOptions& options,
                                       const std::vector<TAansluiting*>& tested);

// The live house connections of that name (compared as a short name of at most 25 characters)
// or of that EAN code (the name when it is one, else the particulars' "EAN="); none for a
// blank name.
void FindHouseConnectionsByName(const TNetwerk& Netwerk, const std::string& Name, std::vector<TAansluiting*>& List);

// Whether the test can start: a house connection carries the name (or EAN), the new size is
// in a form the test reads and the network loading is there to run. False with the reason in
// messages. Changes nothing, so a caller can refuse before it touches results or modes.
bool CanStartNetworkTest(const TNetwerk& network, const std::string& connectionName, const std::string& newSize,
                         TStringList& messages);

// True when the network was changed: from the moment the tested connections have been
// modified, also when the second loading fails. In that case the results list says that the
// test has no verdict, and no after values, flags, colours or network result are written.
// The changes are recorded into undo[0], which the caller opened.
bool RunNetworkTest(TNetwerk& network, const std::string& connectionName, const std::string& newSize,
                    TStringList& results, TStringList& messages, std::vector<std::unique_ptr<TUndoSession>>& undo,
                    const TCalculationOptions& options, bool generation);

}  // namespace wexa
