// The one-line texts the macro attributes PROTRESULT and PROTFAULTRESULT give of the steps
// of a protection's reaction to a fault. Each step is one piece; pieces are joined by "; ".
// The protection calculation's results are handed over in these plain records.
#pragma once

#include <string>
#include <vector>

#include "core/model/complex.h"

namespace wexa {

// A fault step: the fault currents of phases a, b and c in kA and, when a protection
// response tripped, its trip time in seconds and the phases it tripped.
struct TProtectionFaultStep {
  double IaKA = 0, IbKA = 0, IcKA = 0;
  bool Tripped = false;
  double TripTime = 0;
  bool TripA = false, TripB = false, TripC = false;
};
// A node's voltages of phases a, b and c in kV at a moment.
struct TProtectionVoltageStep {
  TComplex Ua{}, Ub{}, Uc{};
  double Time = 0;
};
// The phase currents in A at both ends of a branch at a moment.
struct TProtectionCurrentPairStep {
  double Ia1 = 0, Ib1 = 0, Ic1 = 0;
  double Ia2 = 0, Ib2 = 0, Ic2 = 0;
  double Time = 0;
};
// The phase currents in A of an element or device at a moment.
struct TProtectionCurrentStep {
  double Ia = 0, Ib = 0, Ic = 0;
  double Time = 0;
};

// "2,45 kA op 0,120 s (abc)" per step: the largest current, and the trip when there is one.
// No list gives the empty text.
std::string FormatProtectionFaultSequences(const std::vector<TProtectionFaultStep>* steps);
// "0,215 kV * 0,100 s" per step: the smallest phase voltage.
std::string FormatProtectionVoltageSequences(const std::vector<TProtectionVoltageStep>& steps);
// "812/640 A * 0,100 s" per step: the largest current of each end.
std::string FormatProtectionCurrentPairSequences(const std::vector<TProtectionCurrentPairStep>& steps);
// "812 A * 0,100 s" per step: the largest phase current.
std::string FormatProtectionCurrentSequences(const std::vector<TProtectionCurrentStep>& steps);

}  // namespace wexa
