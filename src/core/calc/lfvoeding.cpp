// Undersupply and oversupply of elements and of the loads along cables: whether a voltage that
// one of the object's own connections depends on leaves 80 .. 120 % of its nominal value.
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "core/calc/aansluitingmodel.h"
#include "core/calc/lfresultaten.h"
#include "core/calc/lfvelden.h"
#include "core/editing/schakelstanden.h"
#include "core/engineering/objecttests.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {

namespace lfvoeding_detail {

// Unom is scaled by 1000 and taken to its phase-to-neutral value: 0.4 gives 230.9, so the phase
// tests accept 184.8 up to 277.1.
double PhaseBase(double Unom) { return 1000.0 * Unom / std::numbers::sqrt3; }
// The full line value: 0.4 gives 400, so the line tests accept 320 up to 480.
double LineBase(double Unom) { return 1000.0 * Unom; }

// "Above zero" and "not zero" hold for a value that is not a number as well.
bool AboveZero(double x) { return !(x <= 0.0); }
bool NotZero(double x) { return !(x == 0.0); }
// A load counts as present when either power survives the scaling by G. With finite powers a G of
// zero switches the load off, while a NaN in P, Q or G makes it present.
bool PairNotZero(double P, double Q, double G) { return NotZero(P * G) || NotZero(Q * G); }

// Without a first node this gives 0, which makes both voltage bases 0 as well.
double FirstNodeUnom(const TKabel& cable) { return cable.FirstKnoop != nullptr ? cable.FirstKnoop->Unom : 0.0; }

// Conductor c of the cable closed at either end.
bool ClosedAtEitherEnd(const TKabel& cable, int32_t c) {
  // One closed end is enough, since the conductor is then still connected to a node from that
  // side.
  return IsBranchConductorSwitchClosed(cable, 1, c) || IsBranchConductorSwitchClosed(cable, 2, c);
}

// One check along a cable: the voltage between conductors a and b at the middle against the
// phase (b = N) or line test, for the low or the high side. A check whose conductor data are
// missing counts as undersupplied and never as oversupplied.
struct TCableChecks {
  // Held by reference, so the cable must outlive the checks object; the functions below build one
  // on the stack per load.
  const TKabel& cable;
  bool high;
  // Whether the conductors for each kind of check exist: PN for phases 1..3 to neutral, P for
  // phase to phase, HN for the extra conductors 6..9 to neutral.
  bool PN, P, HN;
  double Unom;

  explicit TCableChecks(const TKabel& c, bool high_)
      : cable(c),
        high(high_),
        PN(HasBranchPhaseConductorData(c) && HasBranchNeutralConductor(c, 1)),
        P(HasBranchPhaseConductorData(c)),
        HN(HasBranchExtraConductorData(c) && HasBranchNeutralConductor(c, 1)),
        Unom(FirstNodeUnom(c)) {}

  // The answer of a check without conductor data: true for the low side, false for the high side.
  bool Missing() const { return !high; }
  // x is 1..3 for a phase or 6..9 for an extra conductor, and the voltage is taken against the
  // neutral, conductor 4. The data flag is tested first because CableMidVoltage returns a plain
  // zero when it has no result, which cannot be told apart from a real zero.
  bool Phase(int32_t x) const {
    if (!(x >= 6 ? HN : PN)) return Missing();
    const TComplex U = CableMidVoltageDifference(cable, x, 4);
    return high ? IsPhaseVoltageHigh(U, Unom) : IsPhaseVoltageLow(U, Unom);
  }
  bool Line(int32_t x, int32_t y) const {
    if (!P) return Missing();
    const TComplex U = CableMidVoltageDifference(cable, x, y);
    return high ? IsLineVoltageHigh(U, Unom) : IsLineVoltageLow(U, Unom);
  }
};

// Each part of the load is tested only if it carries power and is connected, and one voltage out
// of range is enough. A load without any such part gives false for both the low and the high side.
bool CableLoadCheck(const TKabel& cable, const TKabelBelasting& load, bool high) {
  const TCableChecks k(cable, high);
  bool r = false;
  if (PairNotZero(load.Pa, load.Qa, load.G) && ClosedAtEitherEnd(cable, 1)) r = k.Phase(1) || r;
  if (PairNotZero(load.Pb, load.Qb, load.G) && ClosedAtEitherEnd(cable, 2)) r = k.Phase(2) || r;
  if (PairNotZero(load.Pc, load.Qc, load.G) && ClosedAtEitherEnd(cable, 3)) r = k.Phase(3) || r;
  // A part between two conductors counts as connected when either of them is closed, unlike a part
  // to neutral, which needs its own phase conductor.
  const auto either = [&cable](int32_t x, int32_t y) { return ClosedAtEitherEnd(cable, x) || ClosedAtEitherEnd(cable, y); };
  if (PairNotZero(load.Pab, load.Qab, load.G) && either(1, 2)) r = k.Line(1, 2) || r;
  if (PairNotZero(load.Pac, load.Qac, load.G) && either(1, 3)) r = k.Line(1, 3) || r;
  if (PairNotZero(load.Pbc, load.Qbc, load.G) && either(2, 3)) r = k.Line(2, 3) || r;
  return r;
}

// Fasen 0 and 4 both test all three phases, and 1..3 test that phase alone: Fasen 2 passes the
// filter only at x = 2. Phases open at both ends are left out.
bool CableSACheck(const TKabel& cable, const TKabelSA& load, bool high) {
  if (load.Aantal < 1) return false;
  const TCableChecks k(cable, high);
  bool r = false;
  for (int32_t x = 1; x <= 3; ++x)
    if ((load.Fasen == 0 || load.Fasen == x || load.Fasen == 4) && ClosedAtEitherEnd(cable, x)) r = k.Phase(x) || r;
  return r;
}

// The lamp voltage decides which voltage counts: lamps of at least 80 % of the nominal voltage are
// tested between phases, lower ones against neutral. The comparison !(Unom > 0) also turns away a
// lamp voltage that is not a number.
bool CableLightingCheck(const TKabel& cable, const TKabelOV& load, bool high) {
  if (load.Aantal <= 0 || load.OVType == nullptr || !(load.OVType->Unom > 0)) return false;
  const TCableChecks k(cable, high);
  const auto closed = [&cable](int32_t c) { return ClosedAtEitherEnd(cable, c); };
  const bool anyPhase = closed(1) || closed(2) || closed(3);
  // With a node of 0.4 the boundary is 0.32: lamps of 0.4 take the line tests, lamps of 0.23 the
  // phase tests.
  if (load.OVType->Unom >= 0.8 * FirstNodeUnom(cable)) {
    switch (load.Fasen) {
      case 0: {
        if (!anyPhase) return false;
        // One closed phase is enough to test all three line voltages, including the one between
        // two open phases.
        const bool ab = k.Line(1, 2), ac = k.Line(1, 3), bc = k.Line(2, 3);
        return ab || ac || bc;
      }
      // Here Fasen names a pair of phases, 1 for 1-2, 2 for 1-3 and 3 for 2-3, while in the switch
      // for lower lamp voltages the same codes name single phases.
      case 1: return (closed(1) || closed(2)) && k.Line(1, 2);
      case 2: return (closed(1) || closed(3)) && k.Line(1, 3);
      case 3: return (closed(2) || closed(3)) && k.Line(2, 3);
      default: return false;
    }
  }
  switch (load.Fasen) {
    case 0: {
      if (!anyPhase) return false;
      const bool a = k.Phase(1), b = k.Phase(2), c = k.Phase(3);
      return a || b || c;
    }
    case 1:
    case 2:
    case 3: return closed(load.Fasen) && k.Phase(load.Fasen);
    case 4:
    case 5:
    case 6:
    case 7: return closed(load.Fasen + 2) && k.Phase(load.Fasen + 2);
    // Codes 4..7 stand for the extra conductors 6..9, hence the + 2; Phase then looks at HN
    // instead of PN.
    default: return false;
  }
}

// The cable is out of range as soon as one of its loads is. Null list entries are skipped, and a
// cable without loads is neither undersupplied nor oversupplied.
bool CableCheck(const TKabel& cable, bool high) {
  bool r = false;
  for (const TKabelBelasting* l : cable.Belastingen)
    if (l != nullptr) r = CableLoadCheck(cable, *l, high) || r;
  for (const TKabelSA* l : cable.SAs)
    if (l != nullptr) r = CableSACheck(cable, *l, high) || r;
  for (const TKabelOV* l : cable.OVs)
    if (l != nullptr) r = CableLightingCheck(cable, *l, high) || r;
  return r;
}

bool Closed(const TElement& e, int32_t c) { return IsElementConductorSwitchClosed(e, c); }

// The three phase-to-neutral checks of an element on the phases that are switched in (only
// phase `only` when it is 1..3).
void PhaseChecks(const TElement& e, TLF9VoltageChecks& f, int32_t only = 0) {
  // An `only` of -1 matches none of the three comparisons, so all three flags become false;
  // OnlyPhase relies on this.
  f.Uan = Closed(e, 1) && (only == 0 || only == 1);
  f.Ubn = Closed(e, 2) && (only == 0 || only == 2);
  f.Ucn = Closed(e, 3) && (only == 0 || only == 3);
}
// The phase a single-phase element is tested on: 0 for all three, -1 for none.
int32_t OnlyPhase(bool singlePhase, int8_t phase) {
  if (!singlePhase) return 0;
  // A single-phase element whose phase is outside 1..3 gets -1 and so no checks, rather than
  // falling back to 0, which would test all three phases.
  return phase >= 1 && phase <= 3 ? phase : -1;
}
void LineChecks(const TElement& e, TLF9VoltageChecks& f) {
  // A line voltage is checked when either of its phases is switched in, so with only phase 1
  // closed Uab and Uac are checked and Ubc is not.
  f.Uab = Closed(e, 1) || Closed(e, 2);
  f.Uac = Closed(e, 1) || Closed(e, 3);
  f.Ubc = Closed(e, 2) || Closed(e, 3);
}

// Sets only the flags for the voltages behind the connection. A flag can come from the
// connection's own phases (Fasen) or from its lighting (ov), and each also needs its switch
// closed.
void HouseConnectionChecks(const TAansluiting& a, TLF9VoltageChecks& f) {
  const double Unom = a.Knooppunt != nullptr ? a.Knooppunt->Unom : 0.0;
  // Own phase counted from zero, used only when Fasen is 0: own phase 2 gives M = 1 and so sets
  // Abn.
  const int32_t M = HouseConnectionOwnPhase(a) - 1;
  const bool lamps = a.OV.Aanwezig && a.OV.Aantal > 0 && a.OV.OVtype != nullptr;
  const double lampU = lamps ? a.OV.OVtype->Unom : 0.0;
  // The same 80 % boundary as for lighting along a cable. At most one of toN and between holds;
  // without lamps neither does, and a lamp voltage of zero or below never gives toN.
  const bool toN = lamps && 0 < lampU && lampU < 0.8 * Unom;
  const bool between = lamps && lampU >= 0.8 * Unom;
  const int8_t ov = a.OV.Fasen;
  const bool L1 = Closed(a, 1), L2 = Closed(a, 2), L3 = Closed(a, 3), H = Closed(a, 6);
  f.Aan = L1 && (a.Fasen == 1 || a.Fasen == 4 || (a.Fasen == 0 && M == 0) || (toN && (ov == 0 || ov == 1)));
  f.Abn = L2 && (a.Fasen == 2 || a.Fasen == 4 || (a.Fasen == 0 && M == 1) || (toN && (ov == 0 || ov == 2)));
  f.Acn = L3 && (a.Fasen == 3 || a.Fasen == 4 || (a.Fasen == 0 && M == 2) || (toN && (ov == 0 || ov == 3)));
  // The lighting codes 1, 2 and 3 select the pairs ab, ac and bc here, in the same order as in
  // CableLightingCheck.
  f.Aab = (L1 || L2) && (a.Fasen == 4 || (between && (ov == 0 || ov == 1)));
  f.Aac = (L1 || L3) && (a.Fasen == 4 || (between && (ov == 0 || ov == 2)));
  f.Abc = (L2 || L3) && (a.Fasen == 4 || (between && (ov == 0 || ov == 3)));
  f.Ah1n = H && toN && ov == 4;
  f.Ah2n = H && toN && ov == 5;
  f.Ah3n = H && toN && ov == 6;
  f.Ah4n = H && toN && ov == 7;
}

// The place of a node quantity in LF9NodeQuantities.
constexpr int PlaceOf(TLF9Waarde TLF9KnoopResult::*field) {
  for (int q = 0; q < static_cast<int>(std::size(LF9NodeQuantities)); ++q)
    if (LF9NodeQuantities[q].Field == field) return q;
  // The places below are constexpr, so a field that is not in the table stops the compilation
  // there instead of throwing at run time.
  throw std::logic_error("not a node quantity");
}

// Every set flag with its quantity, read by voltage(behind, q): quantity q of the element's node
// voltages (behind false) or of those behind a house connection, each there when hasU or hasA
// says so; high: against the high limits, else against the low ones.
template <class Voltage>
bool ElementVoltagesOut(const TElement& element, const TLF9VoltageChecks& f, bool high, bool hasU, bool hasA,
                        Voltage voltage) {
  const bool anyU = f.Uan || f.Ubn || f.Ucn || f.Uab || f.Uac || f.Ubc;
  const bool anyA = f.Aan || f.Abn || f.Acn || f.Aab || f.Aac || f.Abc || f.Ah1n || f.Ah2n || f.Ah3n || f.Ah4n;
  // With nothing to check the element is neither undersupplied nor oversupplied, whether or not it
  // has results.
  if (!anyU && !anyA) return false;
  const double Unom = element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0;
  bool r = false;
  // q: the quantity's place in LF9NodeQuantities.
  const auto test = [&](bool flag, bool behind, int q, bool line) {
    if (!flag) return;
    // This must come before the call of voltage, which for the quick result dereferences the
    // pointer that hasU or hasA vouches for.
    if (!(behind ? hasA : hasU)) {
      r = r || !high;  // checked voltages without results: undersupplied, never oversupplied
      return;
    }
    const TComplex u = voltage(behind, LF9NodeQuantities[q]);
    const bool out = line ? (high ? IsLineVoltageHigh(u, Unom) : IsLineVoltageLow(u, Unom))
                          : (high ? IsPhaseVoltageHigh(u, Unom) : IsPhaseVoltageLow(u, Unom));
    r = r || out;
  };
  // The places follow the table's order, for example Uan 5, Uab 11 and Uh1n 18; looking them up by
  // field keeps them right if the table is reordered.
  constexpr int Uan = PlaceOf(&TLF9KnoopResult::Uan), Ubn = PlaceOf(&TLF9KnoopResult::Ubn),
                Ucn = PlaceOf(&TLF9KnoopResult::Ucn), Uab = PlaceOf(&TLF9KnoopResult::Uab),
                Uac = PlaceOf(&TLF9KnoopResult::Uac), Ubc = PlaceOf(&TLF9KnoopResult::Ubc),
                Uh1n = PlaceOf(&TLF9KnoopResult::Uh1n), Uh2n = PlaceOf(&TLF9KnoopResult::Uh2n),
                Uh3n = PlaceOf(&TLF9KnoopResult::Uh3n), Uh4n = PlaceOf(&TLF9KnoopResult::Uh4n);
  test(f.Uan, false, Uan, false);
  test(f.Ubn, false, Ubn, false);
  test(f.Ucn, false, Ucn, false);
  test(f.Uab, false, Uab, true);
  test(f.Uac, false, Uac, true);
  test(f.Ubc, false, Ubc, true);
  // The A flags use the same quantities as the U flags, only read behind the connection.
  test(f.Aan, true, Uan, false);
  test(f.Abn, true, Ubn, false);
  test(f.Acn, true, Ucn, false);
  test(f.Aab, true, Uab, true);
  test(f.Aac, true, Uac, true);
  test(f.Abc, true, Ubc, true);
  test(f.Ah1n, true, Uh1n, false);
  test(f.Ah2n, true, Uh2n, false);
  test(f.Ah3n, true, Uh3n, false);
  test(f.Ah4n, true, Uh4n, false);
  return r;
}

// The same from the element's quick result: its lower bound, or its upper bound when high.
bool ElementCheck(const TElement& element, bool high) {
  // The quick result pointer is read only while the result set contains bQ9LF; otherwise it is
  // treated as absent, and any checked voltage counts as undersupplied.
  const TLF9ElementResult* R = element.Resultaten.Contains(bQ9LF) ? element.QuickLF9Result : nullptr;
  const TLF9KnoopResult* U = R != nullptr ? R->U : nullptr;
  const TLF9KnoopResult* A = R != nullptr ? R->Uachter : nullptr;
  // Index into the stored value: -1 is the lower bound and 1 the upper, so the worst case on the
  // tested side decides.
  const int32_t k = high ? 1 : -1;
  return ElementVoltagesOut(element, GetElementVoltageChecks(element), high, U != nullptr, A != nullptr,
                            [U, A, k](bool behind, const TLF9NodeQuantity& q) { return ((behind ? A : U)->*q.Field)[k]; });
}

}  // namespace lfvoeding_detail

// The comparisons in these four tests are negated so that a voltage that is not a number counts as
// both low and high. A voltage exactly on a limit is in range.
bool IsPhaseVoltageLow(const TComplex& U, double Unom) {
  return !(GetComplexModulus(U) >= 0.8 * lfvoeding_detail::PhaseBase(Unom));
}
bool IsPhaseVoltageHigh(const TComplex& U, double Unom) {
  return !(GetComplexModulus(U) <= 1.2 * lfvoeding_detail::PhaseBase(Unom));
}
bool IsLineVoltageLow(const TComplex& U, double Unom) {
  return !(GetComplexModulus(U) >= 0.8 * lfvoeding_detail::LineBase(Unom));
}
bool IsLineVoltageHigh(const TComplex& U, double Unom) {
  return !(GetComplexModulus(U) <= 1.2 * lfvoeding_detail::LineBase(Unom));
}

// The mean of the complex end voltages, taken from entry 0 of the results and not from the bounds
// that ElementCheck uses. Zero when there is no result, when either end's voltages are absent, or
// when c is outside 1..9.
TComplex CableMidVoltage(const TKabel& Kabel, int32_t c) {
  const TLF9TakResult* R = Kabel.Resultaten.Contains(bQ9LF) ? Kabel.QuickLF9Result : nullptr;
  if (R == nullptr || R->U1 == nullptr || R->U2 == nullptr || c < 1 || c > 9) return ComplexZero;
  // Skips the differences that stand between the two groups of voltages to earth: c = 5 gives
  // place 4 (Upe), c = 6 gives 14 (Uh1) and c = 9 gives 17 (Uh4). Unlike PlaceOf, this depends on
  // the order of the table.
  const TLF9NodeQuantity& q = LF9NodeQuantities[c <= 5 ? c - 1 : c + 8];  // Ua..Upe, Uh1..Uh4
  return ((*R->U1.*q.Field)[0] + (*R->U2.*q.Field)[0]) / 2.0;
}

// Both terms are zero without a result, so the difference is then zero too, which reads as low for
// a positive nominal voltage and never as high.
TComplex CableMidVoltageDifference(const TKabel& Kabel, int32_t a, int32_t b) {
  return CableMidVoltage(Kabel, a) - CableMidVoltage(Kabel, b);
}

bool IsCableLoadUndersupplied(const TKabel& Kabel, const TKabelBelasting& Load) {
  return lfvoeding_detail::CableLoadCheck(Kabel, Load, false);
}
bool IsCableLoadOversupplied(const TKabel& Kabel, const TKabelBelasting& Load) {
  return lfvoeding_detail::CableLoadCheck(Kabel, Load, true);
}
bool IsCableSAUndersupplied(const TKabel& Kabel, const TKabelSA& Load) {
  return lfvoeding_detail::CableSACheck(Kabel, Load, false);
}
bool IsCableSAOversupplied(const TKabel& Kabel, const TKabelSA& Load) {
  return lfvoeding_detail::CableSACheck(Kabel, Load, true);
}
bool IsCableLightingUndersupplied(const TKabel& Kabel, const TKabelOV& Load) {
  return lfvoeding_detail::CableLightingCheck(Kabel, Load, false);
}
bool IsCableLightingOversupplied(const TKabel& Kabel, const TKabelOV& Load) {
  return lfvoeding_detail::CableLightingCheck(Kabel, Load, true);
}
bool IsCableUndersupplied(const TKabel& Kabel) { return lfvoeding_detail::CableCheck(Kabel, false); }
bool IsCableOversupplied(const TKabel& Kabel) { return lfvoeding_detail::CableCheck(Kabel, true); }

// Chooses from kind, set power and switch positions which voltages matter to the element, without
// looking at any result. All flags start false, so kinds not listed are never reported. The casts
// rely on the kind code matching the object's class.
TLF9VoltageChecks GetElementVoltageChecks(const TElement& Element) {
  using namespace lfvoeding_detail;
  TLF9VoltageChecks f{};
  switch (GetElementKindCode(&Element)) {
    case ekSyngen:
      if (AboveZero(static_cast<const TSyngen&>(Element).Pref)) {
        PhaseChecks(Element, f);
        LineChecks(Element, f);
      }
      break;
    case ekASynGen:
      if (AboveZero(static_cast<const TASynGen&>(Element).Pref)) LineChecks(Element, f);
      break;
    case ekASynMot: {
      const auto& m = static_cast<const TASynMot&>(Element);
      if (!AboveZero(m.Pmech)) break;
      // A motor without a type is handled as three-phase. A single-phase motor is tested on its
      // own phase only, and on none if Fase is outside 1..3.
      if (m.AsynMotType != nullptr && m.AsynMotType->Eenfasig) {
        f.Uan = Closed(Element, 1) && m.Fase == 1;
        f.Ubn = Closed(Element, 2) && m.Fase == 2;
        f.Ucn = Closed(Element, 3) && m.Fase == 3;
      } else {
        LineChecks(Element, f);
      }
      break;
    }
    case ekBelasting: {
      const auto& l = static_cast<const TBelasting&>(Element);
      // Without a node G is 0, so finite powers set no flags.
      const double G = Element.Knooppunt != nullptr ? Element.Knooppunt->G : 0.0;
      f.Uan = Closed(Element, 1) && PairNotZero(l.Pa, l.Qa, G);
      f.Ubn = Closed(Element, 2) && PairNotZero(l.Pb, l.Qb, G);
      f.Ucn = Closed(Element, 3) && PairNotZero(l.Pc, l.Qc, G);
      f.Uab = (Closed(Element, 1) || Closed(Element, 2)) && PairNotZero(l.Pab, l.Qab, G);
      f.Uac = (Closed(Element, 1) || Closed(Element, 3)) && PairNotZero(l.Pac, l.Qac, G);
      f.Ubc = (Closed(Element, 2) || Closed(Element, 3)) && PairNotZero(l.Pbc, l.Qbc, G);
      break;
    }
    case ekCondensator:
      if (NotZero(static_cast<const TCondensator&>(Element).Q)) PhaseChecks(Element, f);
      break;
    case ekAccu: {
      const auto& a = static_cast<const TAccu&>(Element);
      if (NotZero(a.Pref) || NotZero(a.Qref)) PhaseChecks(Element, f, OnlyPhase(a.Eenfasig, a.Fase));
      break;
    }
    case ekPV: {
      const auto& p = static_cast<const TPV&>(Element);
      // The three panels are judged by their summed power, so one panel with power is enough when
      // the others are zero.
      if (AboveZero(p.Paneel[1].Pnom + p.Paneel[2].Pnom + p.Paneel[3].Pnom))
        PhaseChecks(Element, f, OnlyPhase(p.Eenfasig, p.Fase));
      break;
    }
    case ekAansluiting:
      HouseConnectionChecks(static_cast<const TAansluiting&>(Element), f);
      break;
    default:
      break;
  }
  return f;
}

bool IsElementUndersupplied(const TElement& Element) { return lfvoeding_detail::ElementCheck(Element, false); }
bool IsElementOversupplied(const TElement& Element) { return lfvoeding_detail::ElementCheck(Element, true); }

void LF9ElementMomentSupply(const TElement& Element, const TLF9VoltageChecks& Checks, TLF9ElementMoment& M) {
  // A quantity between two conductors as the quick result makes it: the first less the second.
  const auto voltage = [&M](bool behind, const TLF9NodeQuantity& q) {
    const T9Complex& u = behind ? M.Uachter : M.U;
    // The quantities that ElementVoltagesOut asks for all have a second conductor, so B is never 0
    // here.
    return u[q.A] - u[q.B];
  };
  M.Ondervoed = lfvoeding_detail::ElementVoltagesOut(Element, Checks, false, true, M.Achter, voltage);
  M.Overvoed = lfvoeding_detail::ElementVoltagesOut(Element, Checks, true, true, M.Achter, voltage);
}

}  // namespace wexa
