// The touch-voltage safety calculation as the user starts it: the checks of the standard
// connection, the engine over the chosen nodes and house connections, colours, counts and the
// report; then a standard connection walked along the low-voltage cables, and the calculation
// repeated for every interrupted neutral or earth connection the options ask for, both on
// working copies of the network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TKnooppunt;
struct TKabel;
struct TAansluiting;
struct TWexaControl;
struct TCalculationOptions;
class TStringList;
class TRunProgress;

// Results of kind bWexa. Progress nil for one chosen object.
bool RunTouchVoltageSafety(TNetwerk& Netwerk, const TSheet* Sheet, TWexaControl Control, TCalculationOptions Options,
                           TStringList* Errors, TStringList* Warnings, TRunProgress* Progress);

// The progress maximum of the network-wide calculation.
int32_t CountTouchFaultLocations(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control);

struct TTouchCounts {
  int32_t Islands = 0;
  int32_t UnsafeNodes = 0;
  int32_t UnsafeConnections = 0;
};
// Unsafe objects get the high colour; Tvrij of every result is set.
TTouchCounts CountTouchResults(TNetwerk& Netwerk);

// A working copy of a network with its presentations (every copy refers to its source through
// CopyObject), emptied and freed with the scope.
class TWorkingCopy {
 public:
  explicit TWorkingCopy(TNetwerk& Source);
  ~TWorkingCopy();
  TWorkingCopy(const TWorkingCopy&) = delete;
  TWorkingCopy& operator=(const TWorkingCopy&) = delete;
  TNetwerk& operator*() { return *copy_; }
  TNetwerk* operator->() { return copy_; }

 private:
  TNetwerk* copy_;
};

// ---- The walking standard connection ----

// Whether some cable with a low-voltage first node, at least 2 m long, passes the selection.
bool HasWalkableCable(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control);
int32_t CountWalkCables(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke);
// The first failing check of the standard connection's settings, as its line; empty when they
// can be used.
std::string CheckStandardConnection(const TWexaControl& Control);

struct TStandardConnection {
  TKnooppunt* Node = nullptr;
  TAansluiting* Connection = nullptr;
  TKabel* FirstHalf = nullptr;
  TKabel* SecondHalf = nullptr;
};
// Places the standard connection on the cable in the network (the cable itself then takes no
// part) and takes it away again, with the cable's switches and protections back in place.
TStandardConnection PlaceStandardConnection(TKabel& Cable, TNetwerk& Netwerk, const TWexaControl& Control);
void RemoveStandardConnection(TKabel& Cable, TNetwerk& Netwerk, TStandardConnection& Standard);
// The parts of the two halves for a connection at Position m from the first end.
void SplitCablePartsAt(const TKabel& Cable, TKabel& FirstHalf, TKabel& SecondHalf, double Position);

struct TWalkOutcome {
  bool Failed = false;
  int32_t Islands = 0;
  int32_t UnsafeCables = 0;
};
TWalkOutcome WalkStandardConnection(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                                    const TCalculationOptions& Options, TStringList* Errors, TRunProgress* Progress);

// ---- Interrupted neutral and earth connections ----

struct TOnderBreking {
  TKardonObject* KardonObject = nullptr;
  int32_t Onderbreek = 0;  // 0 neutral conductor, 1 neutral-earth link, 2 protective earth, 3 earth electrode
};
std::vector<TOnderBreking> CollectInterruptions(TNetwerk& Netwerk, const TCalculationOptions& Options);
// False opens the connection, true closes it again.
void SetInterruptionSwitch(const TOnderBreking& Interruption, bool Value);
// True unless an engine run failed.
bool AnalyseInterruptions(TNetwerk& Netwerk, const TSheet* Sheet, const TWexaControl& Control,
                          const TCalculationOptions& Options, TStringList* Errors, TRunProgress* Progress);

}  // namespace wexa
