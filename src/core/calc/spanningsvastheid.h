// Voltage stiffness at connection points: a test load at every chosen low-voltage node and
// house connection, on top of the operating point of a quick load flow, and the voltage dips
// and loop impedances it causes. An asymmetric test is one load between a phase and the
// neutral; a symmetric test, a three-phase load given by its total power, is three tests
// between two phases each. The network is linear in the test current, so every test is one
// solve of the factorised admittance matrix. P in kW, Q in kvar, voltages in V, impedances in
// ohm.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TKardonObject;
struct TSVControl;
struct TCalculationOptions;
class TStringList;
class TRunProgress;

struct TStiffnessRequest {
  const TSheet* Sheet = nullptr;
  TRunProgress* Progress = nullptr;
  uint8_t Welke = 0;
  TKardonObject* SingleObject = nullptr;  // a node or house connection: its test also on every node
  double Psym = 0, Qsym = 0;              // the three-phase test load (total); both 0: no symmetric test
  double Pasym = 0, Qasym = 0;            // the single-phase test load; both 0: no asymmetric test
  int32_t Phase = 1;                      // of the single-phase load, clamped into 1..3
  double WarmteWeerstand = 0;
  double Temperature = 20;
  double Frequency = 50;
};

// The engine; on a factorisation failure "! Spanningsvastheid: Fout <code>" and false.
bool SpanningsvastheidKern(TNetwerk& Netwerk, const TStiffnessRequest& Request, TStringList* Errors);

// The calculation as the user starts it (results of kind bSV).
bool RunVoltageStiffness(TNetwerk& Netwerk, const TSheet* Sheet, TSVControl Control, TCalculationOptions Options,
                         TStringList* Errors, TStringList* Warnings, TRunProgress* Progress);

int32_t CountStiffnessLocations(TNetwerk& Netwerk, const TSheet* Sheet, uint8_t Welke);

struct TStiffnessCounts {
  int32_t HouseConnections = 0;
  int32_t Nodes = 0;
};
// Impedances over their limits get the alert colour, dips over theirs the high colour and a count.
TStiffnessCounts ColourAndCountStiffnessResults(TNetwerk& Netwerk, int32_t Set, const TCalculationOptions& Options);

}  // namespace wexa
