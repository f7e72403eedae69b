// What changes between the passes of the per-conductor load flow: the admittances of the
// voltage-dependent elements (loads, machines, inverters, batteries, the loads along cables)
// renewed from the voltages of the previous solve, and the taps of regulated transformers.
// Both change the matrix values in place at the entry indices the assembly kept, so the
// pattern and the ordering of the first pass stay valid.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TKabel;
struct TElement;

// The modelled objects whose blocks follow the voltages: the elements of the kinds that renew
// a block, in the order of the nodes and their element lists, with their kind, and the cables
// with loads along them, the only such branches. Found at the first pass that asks and valid
// while the model they were found on lives (the assembly gives a cable its load records by the
// loads along it, which a series of moments on one model does not change).
struct TBelasteKabels {
  struct TElementModel {
    TElement* Element;
    TWexa9Element* Model;
    uint8_t Soort;
  };
  bool Gevonden = false;
  std::vector<TElementModel> Elementen;
  std::vector<std::pair<const TKabel*, TWexa9Branch*>> Kabels;
};

// Pass: 2..5; the overvoltage switch-off of inverters applies from pass 3. Frequency: the
// network frequency (asynchronous machines). U: the voltages of the previous solve (read
// only). A block position that got no entry at the assembly cannot gain a value later: the
// block keeps zero there, so that the model and the matrix agree. Kabels: where given, the
// elements and loaded cables are found once and kept there instead of walking every node and
// branch at every pass.
// Written: where given, every entry index the update writes is appended to it.
void UpdateElementAdmittances(TNetwerk& Netwerk, int32_t Pass, int32_t Motorstatus, double GenFactor,
                              double LoadFactor, double PVFactor, double PVpotFactor, double Moment,
                              double Frequency, const TNodeComplexArray& U, TSparseComplexArray& Values,
                              TBelasteKabels* Kabels = nullptr, TIntegerVector* Written = nullptr);

// Moves the tap of every regulated transformer and special transformer whose measured voltage
// lies outside its band (a two-winding transformer at most two steps per rule and pass), writes
// the new position into the network object and replaces its blocks in the matrix. Uref +1 or
// -1 without a moment pushes two-winding transformers towards the top or bottom of their band.
// Written: as for UpdateElementAdmittances.
void RegulateTransformerTaps(TNetwerk& Netwerk, int32_t Uref, const TNodeComplexArray& U, double Moment,
                             TSparseComplexArray& Values, TIntegerVector* Written = nullptr);

// The reactive power (Mvar) a synchronous generator under voltage control delivers in the pass:
// from Qprev one step of (Qmax - Qmin) / (Pass - 1)² down when the mean phase voltage Umean is
// at or above its set-point Uset (both volts, phase to neutral), else up, within Qmin..Qmax.
double SyngenVoltageControlStep(double Qprev, double Umean, double Uset, int32_t Pass, double Qmin, double Qmax);

}  // namespace wexa
