/*
 * Turns powers of loads, inverters and batteries into admittances and those into matrix blocks.
 * For a load element, the powers are scaled by growth, node factor and load curve, divided by a
 * voltage-squared divisor, adjusted for the harmonic and copied to the working entries. The block
 * builders read those working entries, so a record has to be filled and its working entries set
 * before its block is built, and the block built again after they change. Unusable voltages or
 * powers end in a model data error that names the object.
 */
#include "core/calc/belastingmodel.h"

#include <cmath>
#include <string>

#include "core/calc/patronen.h"
#include "core/calc/profielen.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace belastingmodel_detail {

bool IsExactZero(TComplex y) { return y.re == 0.0 && y.im == 0.0; }

template <class Block>
void StampInto(TComplex y, int32_t p, int32_t q, Block& block) {
  // Callers rely on an exact zero leaving the block untouched; the test has no tolerance, so even
  // a tiny admittance is stamped.
  if (IsExactZero(y)) return;
  block[p][p] += y;
  block[q][q] += y;
  block[p][q] -= y;
  block[q][p] -= y;
}

template <class Block>
void ClearBlock(Block& block) {
  for (auto& row : block) row.Fill(ComplexZero);
}

// The admittance a connection stamps: the constant-power and constant-current working entries
// and the constant admittance, added in this order.
TComplex ConnectionAdmittance(const RLoad& r, const TLoadConnection& c) {
  const TGedragActComplex& act = r.*c.Act;
  // The constant admittance comes straight from the behaviour entries, because
  // CopyLoadActualAdmittances makes a working copy of the other two only.
  return act[bgS] + (r.*c.Y)[bgY] + act[bgI];
}

// The 4x4 block of an inverter or battery record: its working admittances from each phase to N.
template <class Record>
void BuildPhaseToNeutralBlock(Record& r) {
  // Stamping adds to what is there, so without this clearing a second build would pile the new
  // admittances on the old ones.
  ClearBlock(r.CY44);
  StampInto(r.Ya_act, gcL1, gcN, r.CY44);
  StampInto(r.Yb_act, gcL2, gcN, r.CY44);
  StampInto(r.Yc_act, gcL3, gcN, r.CY44);
}

// Harmonic scaling of the three phase admittances of an inverter or battery record.
template <class Record>
void ScalePhaseAdmittances(Record& r, int32_t h) {
  ScaleReactanceByHarmonic(r.Ya, h);
  ScaleReactanceByHarmonic(r.Yb, h);
  ScaleReactanceByHarmonic(r.Yc, h);
}

bool IsFinite(TComplex y) { return std::isfinite(y.re) && std::isfinite(y.im); }

}  // namespace belastingmodel_detail

// ---- Load curves ----

double ProfileOrPatternValue(const TProfiel* Profiel, const TPatroonType* PatroonType, double Moment) {
  bool notAvailable = false;
  // A profile takes precedence over a pattern. The availability flag is not passed on, so callers
  // get just the number.
  if (Profiel) return ProfielWaardeOpTijd(*Profiel, notAvailable, Moment);
  if (PatroonType) return GetPatternValueAtTime(*PatroonType, notAvailable, Moment);
  return 1.0;
}

double ProfileOrPatternObjectValue(const TProfiel* Profiel, const TPatroon* Patroon, double Moment) {
  return ProfileOrPatternValue(Profiel, Patroon ? Patroon->PatroonType : nullptr, Moment);
}

// ---- Admittances from powers ----

// Declared with the other model data errors; every model of the calculation throws through it.
TComplex LoadAdmittanceFromPower(TComplex Numerator, double Divisor, const TKardonObject* Object) {
  using namespace belastingmodel_detail;
  // This test comes before the voltage check, so a connection without power raises no error on a
  // node without a nominal voltage.
  if (IsExactZero(Numerator)) return ComplexZero;
  // Written as a negated comparison so that NaN is refused along with zero and negative divisors.
  if (!(Divisor > 0) || !std::isfinite(Divisor))
    ThrowModelDataError(Object, "knooppunt zonder geldige nominale spanning");
  const TComplex y = Numerator / Divisor;
  if (!IsFinite(y)) ThrowModelDataError(Object, modelfout::NotFiniteAdmittance);
  return y;
}

const TKnooppunt& ElementNode(const TElement& Element) {
  if (!Element.Knooppunt) ThrowModelDataError(&Element, "element zonder knooppunt");
  return *Element.Knooppunt;
}

double CheckedNodeVoltage(double Unom, const TKardonObject* Object) {
  if (!(Unom > 0) || !std::isfinite(Unom)) ThrowModelDataError(Object, "knooppunt zonder geldige nominale spanning");
  return Unom;
}

// ---- Load element ----

void BuildElementLoadModel(const TBelasting& Load, int32_t Jaar, int32_t h, double GenFactor, double LoadFactor,
                           double Moment, RLoad& Record) {
  // The loop below writes one behaviour entry of six connections; whatever an earlier build left
  // in the others, auxiliary conductors included, must be gone first.
  ClearLoadAdmittances(Record);
  const TKnooppunt& node = ElementNode(Load);
  // A load without a growth does not grow.
  const double g = Load.Groei ? GetLoadGrowthFactor(*Load.Groei, Jaar) : 1.0;
  // Common to all six pairs: growth 1.1, G 0.5 and a curve value of 0.8 give 0.44.
  const double k = g * node.G * ProfileOrPatternObjectValue(Load.Profiel, Load.Patroon, Moment);
  for (const TPowerPair& c : SixPowerPairs(Load)) {
    // The sign of P alone decides, not Q. P = -2 takes GenFactor and P = 2 LoadFactor; with
    // PiektOmgekeerd set the two swap. P = 0 counts as load.
    const double f = IsGeneratedPower(c.P) != Load.PiektOmgekeerd ? GenFactor : LoadFactor;
    // With f × k = 1, P = 0.3 and Q = 0.1 at 10 kV, a star connection divides by 33.3 and gets
    // 0.009 - j0.003; a delta connection divides by 100 and gets 0.003 - j0.001.
    const double D = c.Delta ? DeltaDivisor(node.Unom) : StarDivisor(node.Unom);
    (Record.*c.Y)[Load.GedragSoort] = LoadAdmittanceFromPower(TComplex{c.P, -c.Q} * (f * k), D, &Load);
  }
  // Must precede the copy below, or the working entries would keep their unscaled values.
  if (h > 1) ApplyHarmonicToLoad(Record, h);
  CopyLoadActualAdmittances(Record);
}

// ---- Record helpers ----

void ClearLoadAdmittances(RLoad& Record) {
  for (const TLoadConnection& c : LoadConnections) (Record.*c.Y).Fill(ComplexZero);
}

void CopyLoadActualAdmittances(RLoad& Record) {
  for (const TLoadConnection& c : LoadConnections) {
    (Record.*c.Act)[bgI] = (Record.*c.Y)[bgI];
    (Record.*c.Act)[bgS] = (Record.*c.Y)[bgS];
  }
}

// Leaves the working admittances alone; ActivateInverterRecord sets them, and yields zeros unless
// aan has been made true in between.
void InitInverterRecord(RPVW& Record) {
  Record.Ya = ComplexZero;
  Record.Yb = ComplexZero;
  Record.Yc = ComplexZero;
  Record.Uuit = 0;
  Record.aan = false;
  Record.InverterRendement = 100;
}

void ActivateInverterRecord(RPVW& Record) {
  Record.Ya_act = Record.aan ? Record.Ya : ComplexZero;
  Record.Yb_act = Record.aan ? Record.Yb : ComplexZero;
  Record.Yc_act = Record.aan ? Record.Yc : ComplexZero;
}

void InitBatteryRecord(RAccu& Record) {
  Record.Ya = ComplexZero;
  Record.Yb = ComplexZero;
  Record.Yc = ComplexZero;
}

// Unlike an inverter, a battery has no on/off condition here: the nominal admittances are taken
// over as they are.
void ActivateBatteryRecord(RAccu& Record) {
  Record.Ya_act = Record.Ya;
  Record.Yb_act = Record.Yb;
  Record.Yc_act = Record.Yc;
}

// ---- Harmonics ----

void ScaleReactanceByHarmonic(TComplex& y, int32_t h) {
  // Zero means no connection and has no reciprocal, so it must not reach the division.
  if (belastingmodel_detail::IsExactZero(y)) return;
  const TComplex z = 1.0 / y;
  // For y = 1 - j1, z is 0.5 + j0.5; with h = 5 it becomes 0.5 + j2.5, so y is about 0.077 -
  // j0.385.
  y = 1.0 / TComplex{z.re, h * z.im};
}

void ApplyHarmonicToLoad(RLoad& Record, int32_t h) {
  for (const TLoadConnection& c : LoadConnections)
    for (TComplex& y : Record.*c.Y) ScaleReactanceByHarmonic(y, h);
}

void ScaleInverterRecordForHarmonic(RPVW& Record, int32_t h) { belastingmodel_detail::ScalePhaseAdmittances(Record, h); }

void ScaleBatteryRecordForHarmonic(RAccu& Record, int32_t h) { belastingmodel_detail::ScalePhaseAdmittances(Record, h); }

// ---- Blocks ----

void StampInverterAdmittance(TComplex y, int32_t p, int32_t q, TCY44& Block) {
  belastingmodel_detail::StampInto(y, p, q, Block);
}

Array<bool, 1, 9> CableLoadConductors(const TKabel& Kabel) {
  // Starts all false; conductor 5 is not assigned below and so stays absent.
  Array<bool, 1, 9> present{};
  const bool phases = HasBranchPhaseConductorData(Kabel);
  const bool extra = HasBranchExtraConductorData(Kabel);
  for (int32_t c = gcL1; c <= gcL3; ++c) present[c] = phases;
  // Both ends take the neutral of the cable's first side.
  present[gcN] = HasBranchNeutralConductor(Kabel, 1);
  for (int32_t c = gcH1; c <= gcH4; ++c) present[c] = extra;
  return present;
}

namespace belastingmodel_detail {

// The record's block made zero again: only the positions last stamped can hold anything (a fresh
// record is zero and stamped nothing).
void ClearStamped(RLoad& Record) {
  // The zeroing walks the recorded positions, so it has to run before they are reset.
  Record.Gestempeld.ForEach([&Record](int i, int j) { Record.CY99[i][j] = ComplexZero; });
  Record.Gestempeld = TBlockPositions{};
}

// The connections of the record into its block, those between conductors present(P) and
// present(Q) only.
template <class Present>
void StampConnections(RLoad& Record, Present present) {
  ClearStamped(Record);
  for (const TLoadConnection& k : LoadConnections) {
    const TComplex y = ConnectionAdmittance(Record, k);
    // A connection needs both its conductors: on a cable without a neutral, a phase-to-neutral
    // load is left out whole, while loads between phases still count.
    if (IsExactZero(y) || !present(k.P) || !present(k.Q)) continue;
    StampInto(y, k.P, k.Q, Record.CY99);
    // Records the same four positions StampInto has just written; a position missed here would
    // keep its old value at the next build.
    for (const int32_t i : {k.P, k.Q})
      for (const int32_t j : {k.P, k.Q}) Record.Gestempeld.Add(i, j);
  }
}

}  // namespace belastingmodel_detail

void BuildLoadBlock(RLoad& Record) {
  belastingmodel_detail::StampConnections(Record, [](int32_t) { return true; });
}

void BuildCableLoadBlock(const TKabel& Kabel, RLoad& Record) {
  const Array<bool, 1, 9> present = CableLoadConductors(Kabel);
  belastingmodel_detail::StampConnections(Record, [&present](int32_t c) { return present[c]; });
}

void BuildInverterBlock(RPVW& Record) { belastingmodel_detail::BuildPhaseToNeutralBlock(Record); }

void BuildBatteryBlock(RAccu& Record) { belastingmodel_detail::BuildPhaseToNeutralBlock(Record); }

}  // namespace wexa
