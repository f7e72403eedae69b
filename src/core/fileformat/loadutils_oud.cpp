// Services of the readers of the older file versions: their global read tables, the
// regulated-node pass and the conversions of data that older files stored in another form.
#include <cmath>
#include <memory>

#include "core/fileformat/leesindex.h"
#include "core/fileformat/loadutils.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace loadutils_oud_detail {

// Made on first use and kept for the program's run.
TNetwerkLeesIndexen& Tables() {
  // The reference stays the same for the whole run, so a read starts from empty tables only if
  // ClearReadTables emptied them in place; nothing here does so by itself.
  static const std::unique_ptr<TNetwerkLeesIndexen> tables = std::make_unique<TNetwerkLeesIndexen>();
  return *tables;
}

// Applied both in FindLoadSwitchInReadTable and in FindObjectByCodeInReadTable, as the lookup by
// code does not pass through the first; change the limit for both together.
constexpr int32_t MaxOldLoadSwitchNumber = 99999;

// One nonzero value is enough: a pair 0 and 5 counts as in use.
bool NonZero(double p, double q) { return p != 0 || q != 0; }

// The tests of a load or generation: a two-phase pair, or two single-phase pairs, in use.
template <class Part>
bool NeedsThreePhases(const Part& part) {
  // A single phase-to-phase pair in use settles it, whatever the single-phase pairs hold.
  if (NonZero(part.Pab, part.Qab) || NonZero(part.Pac, part.Qac) || NonZero(part.Pbc, part.Qbc)) return true;
  // Counts pairs, not values: Pa = 2 with Qa = 1 gives 1 and so false, Pa = 2 with Qb = 1 gives 2
  // and so true.
  const int used = int(NonZero(part.Pa, part.Qa)) + int(NonZero(part.Pb, part.Qb)) + int(NonZero(part.Pc, part.Qc));
  return used >= 2;
}

// Expects at most one pair in use, as NeedsThreePhases has ruled out more; with several, the last
// would overwrite P1 and Q1. Pb = 3 and Qb = 1 become P1 = 3 and Q1 = 1 with Pb and Qb zero. With
// no pair in use, P1 and Q1 keep their values.
template <class Part>
void MoveSinglePhaseValues(Part& part) {
  double* pairs[3][2] = {{&part.Pa, &part.Qa}, {&part.Pb, &part.Qb}, {&part.Pc, &part.Qc}};
  for (auto& pair : pairs) {
    if (NonZero(*pair[0], *pair[1])) {
      part.P1 = *pair[0];
      part.Q1 = *pair[1];
    }
    *pair[0] = 0;
    *pair[1] = 0;
  }
}

}  // namespace loadutils_oud_detail

using loadutils_oud_detail::Tables;

TNetwerkLeesIndexen& OldFormatReadTables() { return Tables(); }

// The field lists are reached through the tables, so they are freed before the tables are cleared.
void ClearReadTables() {
  FreeReadIndexFieldLists(Tables());
  ClearReadIndexes(Tables());
}

TSheet* GetOrCreateSheetInReadTable(TNetwerk& network, int32_t nr) {
  return GetOrCreateSheetInReadIndex(Tables(), network, nr);
}
TSheet* FindSheetInReadTable(int32_t nr) { return FindSheetInReadIndex(Tables(), nr); }
TKnooppunt* FindNodeInReadTable(int32_t nr) { return FindNodeInReadIndex(Tables(), nr); }
TLink* FindLinkInReadTable(int32_t nr) { return FindLinkInReadIndex(Tables(), nr); }
TKabel* FindCableInReadTable(int32_t nr) { return FindCableInReadIndex(Tables(), nr); }
TVerbinding* FindConnectionInReadTable(int32_t nr) { return FindConnectionInReadIndex(Tables(), nr); }
TSmoorSpoel* FindChokeCoilInReadTable(int32_t nr) { return FindChokeCoilInReadIndex(Tables(), nr); }
TTrafo* FindTransformerInReadTable(int32_t nr) { return FindTransformerInReadIndex(Tables(), nr); }
TSpecialTrafo* FindSpecialTransformerInReadTable(int32_t nr) { return FindSpecialTransformerInReadIndex(Tables(), nr); }
TDwTrafo* FindThreeWindingTransformerInReadTable(int32_t nr) {
  return FindThreeWindingTransformerInReadIndex(Tables(), nr);
}
TMeetveld* FindMeasuringFieldInReadTable(int32_t nr) { return FindMeasuringFieldInReadIndex(Tables(), nr); }
TLastSchakelaar* FindLoadSwitchInReadTable(int32_t nr) {
  // A number such as 100000 is answered with nil without consulting the index.
  return nr <= loadutils_oud_detail::MaxOldLoadSwitchNumber ? FindLoadSwitchInReadIndex(Tables(), nr) : nullptr;
}
TSmeltVeiligheid* FindFuseInReadTable(int32_t nr) { return FindFuseInReadIndex(Tables(), nr); }
TVermogenSchakelaar* FindCircuitBreakerInReadTable(int32_t nr) { return FindCircuitBreakerInReadIndex(Tables(), nr); }
TVerklikker* FindFaultIndicatorInReadTable(int32_t nr) { return FindFaultIndicatorInReadIndex(Tables(), nr); }
TTekst* FindTextInReadTable(int32_t nr) { return FindTextInReadIndex(Tables(), nr); }
TKader* FindFrameInReadTable(int32_t nr) { return FindFrameInReadIndex(Tables(), nr); }
TLegenda* FindLegendInReadTable(int32_t nr) { return FindLegendInReadIndex(Tables(), nr); }
TGroei* FindGrowthInReadTable(int32_t nr) { return FindGrowthInReadIndex(Tables(), nr); }
TPatroon* FindPatternInReadTable(int32_t nr) { return FindPatternInReadIndex(Tables(), nr); }
TElement* FindElementInReadTable(uint8_t elementKind, int32_t nodeNr, int32_t subNr) {
  return FindElementInReadIndex(Tables(), elementKind, nodeNr, subNr);
}

TKardonObject* FindObjectByCodeInReadTable(std::string_view code) {
  // The number is inside the code text, so the limit can only be tested on the object found; the
  // kind tests must come before the casts that read Nr.
  TKardonObject* found = FindObjectByCodeInReadIndex(Tables(), code);
  // The load-switch table of these versions ends lower.
  if (found != nullptr && GetObjectKindCode(found) == okSecundair &&
      GetSecondaryKindCode(static_cast<TSecundair*>(found)) == skLastSchakelaar &&
      static_cast<TSecundair*>(found)->Nr > loadutils_oud_detail::MaxOldLoadSwitchNumber)
    return nullptr;
  return found;
}

void RegisterSwitchFieldInReadTable(int32_t nodeNr, TKardonObject* field) {
  RegisterSwitchFieldInReadIndex(Tables(), nodeNr, field);
}
bool IsSwitchFieldInReadTable(int32_t nodeNr, const TKardonObject* field) {
  return IsSwitchFieldInReadIndex(Tables(), nodeNr, field);
}
void RegisterProtectionFieldInReadTable(int32_t nodeNr, TKardonObject* field) {
  RegisterProtectionFieldInReadIndex(Tables(), nodeNr, field);
}
bool IsProtectionFieldInReadTable(int32_t nodeNr, const TKardonObject* field) {
  return IsProtectionFieldInReadIndex(Tables(), nodeNr, field);
}

// Run this once the nodes are in the read tables and before those are cleared, since the numbers
// are looked up there.
void ResolveRegulatedNodes(TNetwerk& network) {
  for (TTak* branch : network.TakLijst) {
    if (GetBranchKindCode(branch) != tkTrafo) continue;
    auto* transformer = static_cast<TTrafo*>(branch);
    // The number was stored as a real. What rounds to zero or below names no node, and that
    // transformer is left untouched.
    const double rounded = std::nearbyint(transformer->DevReal[1]);
    if (!(rounded > 0)) continue;  // also a value that is not a number
    // A number beyond every node number names no node.
    transformer->SpanningsRegeling.RegelKnooppunt =
        rounded <= MaxNodeNumber ? FindNodeInReadTable(static_cast<int32_t>(rounded)) : nullptr;
    // Cleared even when no node was found, so a second pass skips this transformer and keeps its
    // RegelKnooppunt.
    transformer->DevReal[1] = 0;
  }
}

// Worked example: S = 10, uk = 10, Pk = 60 and U = 10 give R = 0.06, Z = 1, X = 0.9982 and Inom =
// 577 when rounded.
void ConvertOldImpedanceData(double& R, double& X, double& Inom, double S, double uk, double Pk, double U, bool round) {
  // S of zero would divide by zero here and in Z; it makes R, X and Inom all zero.
  R = S == 0 ? 0 : (Pk / 1000) * U * U / (S * S);
  const double Z = S == 0 ? 0 : (uk / 100) * U * U / S;
  const double d = Z * Z - R * R;
  // When R exceeds Z the root would not be a number, so X becomes 0.
  X = d >= 0 ? std::sqrt(d) : 0;
  Inom = U == 0 ? 0 : S * 1000 / (std::sqrt(3.0) * U);
  // Rounding comes last, so that X is derived from the unrounded R.
  if (round) {
    R = RoundToDecimalPlaces(4, R);
    X = RoundToDecimalPlaces(4, X);
    Inom = RoundToDecimalPlaces(0, Inom);
  }
}

// Works in two steps: any part that demands code 4 decides at once; otherwise the first present
// part in a fixed order supplies the code, and the load and generation values are moved.
int32_t DeriveHouseConnectionPhases(TAansluiting& c, int32_t zeduvuPhase, bool lightingOnNodeVoltage,
                                    int32_t heatPumpPhase, int32_t batteryPhase) {
  using loadutils_oud_detail::MoveSinglePhaseValues;
  using loadutils_oud_detail::NeedsThreePhases;
  int32_t code = 0;
  if (c.Belasting.Aanwezig && NeedsThreePhases(c.Belasting)) code = 4;
  if (c.SA.Aanwezig && zeduvuPhase == 4) code = 4;
  if (c.OV.Aanwezig && lightingOnNodeVoltage) code = 4;
  if (c.Warmtepomp.Aanwezig && heatPumpPhase == 0) code = 4;
  if (c.Opwekking.Aanwezig && NeedsThreePhases(c.Opwekking)) code = 4;
  // An inverter phase of 0 is also rewritten to 4 in the model, so that the part agrees with the
  // code returned.
  if (c.PV.Aanwezig && c.PV.Inverter.Fasen == 0) {
    code = 4;
    c.PV.Inverter.Fasen = 4;
  }
  if (c.Windmolen.Aanwezig && c.Windmolen.Inverter.Fasen == 0) {
    code = 4;
    c.Windmolen.Inverter.Fasen = 4;
  }
  if (c.Accu.Aanwezig && batteryPhase == 0) code = 4;
  // Returning here leaves the per-phase load and generation values in their own pairs.
  if (code == 4) return code;
  // The order is the priority: PV on phase 2 with a battery on phase 1 gives 2. A lighting phase
  // outside 0 to 3 is ignored and the code stays 0.
  if (c.SA.Aanwezig)
    code = zeduvuPhase;
  else if (c.PV.Aanwezig)
    code = c.PV.Inverter.Fasen;
  else if (c.Windmolen.Aanwezig)
    code = c.Windmolen.Inverter.Fasen;
  else if (c.Accu.Aanwezig)
    code = batteryPhase;
  else if (c.OV.Aanwezig && c.OV.Fasen >= 0 && c.OV.Fasen <= 3)
    code = c.OV.Fasen;
  // A present part with two pairs in use has already led to code 4, so no value is lost in the
  // move.
  if (c.Belasting.Aanwezig) MoveSinglePhaseValues(c.Belasting);
  if (c.Opwekking.Aanwezig) MoveSinglePhaseValues(c.Opwekking);
  return code;
}

// Lighting and charging point have a kind of their own only when alone; together, or either with
// another part, they give asCombi. Without both the result is asGebouw, even when no part is
// present.
TAansluitingSoort DeriveHouseConnectionKind(bool load, bool zeduvu, bool lighting, bool heatPump, bool chargingPoint,
                                            bool generation, bool pv, bool windTurbine, bool battery, bool hems) {
  const bool others = load || zeduvu || heatPump || generation || pv || windTurbine || battery || hems;
  if (lighting && !chargingPoint && !others) return asOV;
  if (chargingPoint && !lighting && !others) return asLP;
  if (!lighting && !chargingPoint) return asGebouw;
  return asCombi;
}

}  // namespace wexa
