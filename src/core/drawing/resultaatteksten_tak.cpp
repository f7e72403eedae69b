/*
 * Builds the text lines at both ends and in the middle of a branch for one calculation kind.
 * BuildBranchResultTexts clears the lists, lets AddCommonBranchLines write names, types and taps,
 * and, if ShowsKind accepts the kind, passes the same three lists on for the results of that kind.
 * Lines appear in the order in which they are added, so the common ones come first. Load flow and
 * network loading use the ViewIndex of the network result, where -1 means extremes over the steps.
 * A closing step can empty the second end's list for links.
 */
#include <span>
#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/reducties.h"
#include "core/drawing/labelregels.h"
#include "core/drawing/resultaathulp.h"
#include "core/drawing/resultaatregels.h"
#include "core/drawing/resultaatteksten.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/stringlist.h"

namespace wexa {

using resultaathulp::EntryAt;
using resultaathulp::FD;
using resultaathulp::FlagAt;
using resultaathulp::Mod;

namespace {

bool IsTransformerKind(uint8_t kind) { return kind == tkTrafo || kind == tkSpecialTrafo; }

// Tests the kind code before each static_cast, since the cast itself checks nothing. Other kinds
// give an empty text.
std::string TapRatioAt(const TTak& branch, int32_t tap) {
  std::string text;
  if (GetBranchKindCode(&branch) == tkTrafo) TransformerTapRatioText(static_cast<const TTrafo&>(branch), tap, text);
  if (GetBranchKindCode(&branch) == tkSpecialTrafo)
    SpecialTransformerTapRatioText(static_cast<const TSpecialTrafo&>(branch), tap, text);
  return text;
}

// Turns a tap figure into an integer without undefined conversions: NaN and infinity give 0, and
// the clamp keeps the rest within 32 bits. Halves go to the even neighbour in the default rounding
// mode, so 2.5 gives 2 and 3.5 gives 4.
int32_t RoundedTap(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int32_t>(std::nearbyint(std::clamp(x, -2147483648.0, 2147483647.0)));
}

// The tap and ratio lines of a load flow over profile moments, in place of the common ones.
void AddProfileTapLines(const TTak& branch, const TNetwerk& network, const TView& view, TStringList& mid) {
  const TLFTakResult& r = *branch.LFResult;
  const int32_t v = network.LFResult != nullptr ? network.LFResult->ViewIndex : -1;
  // Code 7 on side 0 is the tap position. The extremes feed both the tap range and the ratio
  // range, and are used only if v is -1.
  const double lo = GetLFBranchResultMinimum(r, 0, 7);
  const double hi = GetLFBranchResultMaximum(r, 0, 7);
  if (view.ResultTakTrafoTapstand) {
    if (v == -1) {
      mid.Add(LabelWord("trap:") + " " + FD(0, lo) + " ... " + FD(0, hi));
    } else {
      double tap = 0;
      if (FlagAt(r.Berekend, v) && EntryAt(r.NieuweTrapstand, v, tap))
        mid.Add(LabelWord("trap:") + " " + std::to_string(static_cast<int32_t>(tap)));
    }
  }
  if (view.ResultTakTrafoTapOV) {
    if (v == -1) {
      // The ratio is worked out separately at the lowest and the highest tap. The order follows
      // the taps, so the first ratio need not be the smaller one.
      mid.Add(TapRatioAt(branch, RoundedTap(lo)) + " ... " + TapRatioAt(branch, RoundedTap(hi)));
    } else {
      double tap = 0;
      if (FlagAt(r.Berekend, v) && EntryAt(r.NieuweTrapstand, v, tap)) AddLabelLine(mid, TapRatioAt(branch, RoundedTap(tap)));
    }
  }
}

// Adds what describes the branch itself, before ShowsKind is consulted. The exception is the tap
// of a transformer, which comes from the load flow result if there is one, so kind matters there.
void AddCommonBranchLines(const TTak& branch, const TNetwerk& network, const TView& view, TBerekening kind,
                          TStringList& first, TStringList& sec, TStringList& mid) {
  const uint8_t branchKind = GetBranchKindCode(&branch);
  if (view.ResultTakVelden) {
    AddLabelLine(first, branch.FirstVeld);
    AddLabelLine(sec, branch.SecVeld);
  }
  if (view.ResultTakNaam) AddLabelLine(mid, branch.Naam);
  if (view.ResultTakBijzonderheden) AddParticularsLines(branch.Bijzonderheden, network.Eigenschappen, mid);
  if (branchKind == tkKabel)
    for (const TKabeldeel* part : static_cast<const TKabel&>(branch).Kabeldelen)
      if (part != nullptr)
        AddLabelLine(mid, CablePartLine(*part, view.ResultTakKabelLengte, view.ResultTakType, view.ResultTakShortType));
  std::string typeName, typeShort;
  BranchTypeNames(branch, typeName, typeShort);
  if (view.ResultTakType) AddLabelLine(mid, typeName);
  if (view.ResultTakShortType) AddLabelLine(mid, typeShort);
  if (IsTransformerKind(branchKind)) {
    // The pointer test matters because AddProfileTapLines dereferences LFResult at once. If any of
    // the three conditions fails, the Trapstand stored on the branch is shown instead of a
    // calculated one.
    const bool profile = kind == bLF && branch.Resultaten.Contains(bLF) && branch.LFResult != nullptr;
    if (profile) {
      AddProfileTapLines(branch, network, view, mid);
    } else {
      if (view.ResultTakTrafoTapstand) {
        const int32_t tap = branchKind == tkTrafo ? static_cast<const TTrafo&>(branch).Trapstand
                                                  : static_cast<const TSpecialTrafo&>(branch).Trapstand;
        mid.Add(LabelWord("trap:") + " " + std::to_string(tap));
      }
      if (view.ResultTakTrafoTapOV) {
        std::string ratio;
        if (branchKind == tkTrafo) TransformerRatioText(static_cast<const TTrafo&>(branch), ratio);
        if (branchKind == tkSpecialTrafo) SpecialTransformerRatioText(static_cast<const TSpecialTrafo&>(branch), ratio);
        AddLabelLine(mid, ratio);
      }
    }
  }
  if (view.ResultTakKabelBelasting && branchKind == tkKabel) AddCableLoadLines(static_cast<const TKabel&>(branch), mid);
}

void AddBranchLF9Lines(const TTak& branch, const TView& view, TStringList& first, TStringList& sec, TStringList& mid) {
  const TLF9TakResult& r = *branch.LF9Result;
  const uint8_t branchKind = GetBranchKindCode(&branch);
  const bool phases = HasBranchPhaseConductorData(branch);
  const bool earth = HasBranchEarthConductorData(branch);
  struct Conductor {
    const TLF9Waarde& value;
    const char* detail;
    const char* lv;
    const char* other;
    bool present;  // for h1..h4: when the modulus reaches 0.5 A
  };
  // side chooses between the I1 and I2 members and between the two nodes. The neutral is asked for
  // per side, while the phase and earth data hold for the whole branch.
  const auto end = [&](int side, TStringList& lines) {
    const bool neutral = HasBranchNeutralConductor(branch, side);
    const bool one = side == 1;
    // Presence follows from the conductor data, not from the size of the current, so a present
    // conductor without current still gets a line with 0 A.
    const Conductor conductors[] = {
        {one ? r.I1a : r.I2a, "Ia: ", "IL1: ", "Ia: ", phases},
        {one ? r.I1b : r.I2b, "Ib: ", "IL2: ", "Ib: ", phases},
        {one ? r.I1c : r.I2c, "Ic: ", "IL3: ", "Ic: ", phases},
        {one ? r.I1n : r.I2n, "In: ", "IN: ", "In: ", neutral},
        {one ? r.I1pe : r.I2pe, "Ie: ", "IPE: ", "Ie: ", earth},
    };
    if (view.LF9ResultTakDetails)
      for (const Conductor& c : conductors) {
        if (!c.present) continue;
        // The detail lines pair element 0 with the root of element 2; the plain lines further on
        // read element 1, so their figures can differ.
        const TComplex spread = ComputeComplexSqrt(c.value[2]);
        lines.Add(std::string(c.detail) + FD(0, Mod(c.value[0])) + " (" + FD(0, resultaathulp::Degrees(c.value[0])) +
                  "\u00b0) \u00b1 " + FD(0, Mod(spread)) + " (" + FD(0, resultaathulp::Degrees(spread)) + "\u00b0) A");
      }
    // The labels depend on the voltage level of the node at this end, so a transformer can show
    // IL1 at one end and Ia at the other.
    const bool lv = IsLowVoltageNode(one ? branch.FirstKnoop : branch.SecKnoop);
    for (const Conductor& c : conductors)
      if (c.present) lines.Add(std::string(lv ? c.lv : c.other) + FD(0, Mod(c.value[1])) + " A");
    const TLF9Waarde* aux[4] = {one ? &r.I1h1 : &r.I2h1, one ? &r.I1h2 : &r.I2h2, one ? &r.I1h3 : &r.I2h3,
                                one ? &r.I1h4 : &r.I2h4};
    // These four have no presence flag; a modulus of at least 0.5 A decides, which keeps out
    // values that would read as 0 A.
    for (int n = 0; n < 4; ++n)
      if (Mod((*aux[n])[1]) >= 0.5) lines.Add("Ih" + std::to_string(n + 1) + ": " + FD(0, Mod((*aux[n])[1])) + " A");
  };
  end(1, first);
  end(2, sec);
  // s_PE_a is a separate member of each class; the kind test on the left of && runs first and
  // guards the cast.
  const bool earthed = (branchKind == tkTrafo && static_cast<const TTrafo&>(branch).s_PE_a) ||
                       (branchKind == tkSpecialTrafo && static_cast<const TSpecialTrafo&>(branch).s_PE_a);
  if (earthed) mid.Add("Ie: " + FD(0, Mod(r.Ie)) + " A");
  if (IsTransformerKind(branchKind)) mid.Add("S: " + FD(0, r.S[1]) + " kVA");
  if (HasBranchLoading(branch))
    mid.Add(std::string(IsTransformerKind(branchKind) ? "I/Inom: " : "") + FD(0, r.Belastinggraad[1]) + " %");
}

void AddBranchProfileLines(const TTak& branch, const TNetwerk& network, const TView& view, TStringList& first,
                           TStringList& sec, TStringList& mid) {
  const TLFTakResult& r = *branch.LFResult;
  const int32_t v = network.LFResult != nullptr ? network.LFResult->ViewIndex : -1;
  const bool transformer = IsTransformerKind(GetBranchKindCode(&branch));
  // For a transformer the Imax switch shows the currents at the two ends; the single largest value
  // in the middle is left to other branches.
  const bool current = view.LFResultTakI || (view.LFResultTakImax && transformer);
  const std::string unitP = ResultPowerUnit(GetActivePowerUnitText(), view);
  const std::string unitQ = ResultPowerUnit(GetReactivePowerUnitText(), view);
  const std::string unitS = ResultPowerUnit(GetApparentPowerUnitText(), view);
  const auto PW = [&view](double x) { return FormatResultPower(view, x); };
  const auto RV0 = [&view](double x) { return FormatResultValue(0, view, x); };
  const auto RV3 = [&view](double x) { return FormatResultValue(3, view, x); };
  if (v == -1) {
    // Ranges come from the extremes functions by side and code. The arrays are passed merely to
    // see whether that end has data: an empty one leaves its end without a line.
    const auto both = [&](bool on, int32_t code, std::span<const float> a1, std::span<const float> a2, auto format,
                          const std::string& unit) {
      if (!on) return;
      const auto line = [&](int side) {
        return format(GetLFBranchResultMinimum(r, side, code)) + " ... " + format(GetLFBranchResultMaximum(r, side, code)) + unit;
      };
      if (!a1.empty()) first.Add(line(1));
      if (!a2.empty()) sec.Add(line(2));
    };
    both(view.LFResultTakP, 1, r.P1, r.P2, PW, " " + unitP);
    both(view.LFResultTakQ, 2, r.Q1, r.Q2, PW, " " + unitQ);
    both(view.LFResultTakS, 3, r.S1, r.S2, PW, " " + unitS);
    both(current, 4, r.I1, r.I2, RV0, " A");
    both(view.LFResultTakCos, 5, r.Cos1, r.Cos2, RV3, "");
    // Takes the larger end separately for the low and the high figure: ends of 10 to 40 A and 12
    // to 38 A give 12 ... 40 A.
    if (view.LFResultTakImax && !transformer && !r.I1.empty() && !r.I2.empty())
      mid.Add(RV0(std::max(GetLFBranchResultMinimum(r, 1, 4), GetLFBranchResultMinimum(r, 2, 4))) + " ... " +
              RV0(std::max(GetLFBranchResultMaximum(r, 1, 4), GetLFBranchResultMaximum(r, 2, 4))) + " A");
    if (view.LFResultTakBelastinggraad)
      mid.Add(RV0(GetLFBranchResultMinimum(r, 0, 6)) + " ... " + RV0(GetLFBranchResultMaximum(r, 0, 6)) + " %");
    return;
  }
  if (!FlagAt(r.Berekend, v)) return;
  // Here the arrays do supply the values, and each end is tested on its own, so one end can have a
  // line while the other has none.
  const auto both = [&](bool on, std::span<const float> a1, std::span<const float> a2, auto format,
                        const std::string& unit) {
    if (!on) return;
    double x = 0;
    if (EntryAt(a1, v, x)) first.Add(format(x) + unit);
    if (EntryAt(a2, v, x)) sec.Add(format(x) + unit);
  };
  both(view.LFResultTakP, r.P1, r.P2, PW, " " + unitP);
  both(view.LFResultTakQ, r.Q1, r.Q2, PW, " " + unitQ);
  both(view.LFResultTakS, r.S1, r.S2, PW, " " + unitS);
  both(current, r.I1, r.I2, RV0, " A");
  both(view.LFResultTakCos, r.Cos1, r.Cos2, RV3, "");
  double i1 = 0, i2 = 0, g = 0;
  // Needs an entry at both ends, since a value from one end alone would pass for the maximum of
  // the branch.
  if (view.LFResultTakImax && !transformer && EntryAt(r.I1, v, i1) && EntryAt(r.I2, v, i2))
    mid.Add(RV0(std::max(i1, i2)) + " A");
  if (view.LFResultTakBelastinggraad && HasBranchLoading(branch) && EntryAt(r.Belastinggraad, v, g))
    mid.Add(RV0(g) + " %");
}

void AddBranchLoadingLines(const TTak& branch, const TNetwerk& network, const TView& view, TStringList& first,
                           TStringList& sec, TStringList& mid) {
  const TLSTakResult& r = *branch.LSResult;
  const int32_t v = network.LSResult != nullptr ? network.LSResult->ViewIndex : -1;
  const bool profile = network.LSSubResultaat == sbLSprofiel;
  const int welke = view.LSResultTakWelke;
  // welke 0 selects both moments, 1 the evening and 2 midday, while a profile result selects both
  // regardless. Midday reads the Min arrays and evening the Max arrays, the reverse of the node
  // voltages.
  const bool midday = welke == 0 || welke == 2 || profile;
  const bool evening = welke == 0 || welke == 1 || profile;
  const uint8_t kind = GetBranchKindCode(&branch);
  // A value of one step, or over the whole period the largest by magnitude.
  const auto value = [&](int side, int32_t code, std::span<const float> array, double& x) {
    // Over the whole period the array is not consulted and the outcome is always true, so the
    // caller's line appears even if the array is empty.
    if (v == -1) {
      x = GetLSBranchResultMaximum(r, side, code, true);
      return true;
    }
    return EntryAt(array, v, x);
  };
  const auto addPair = [](TStringList& lines, const std::string& m, const std::string& a) {
    if (!m.empty()) lines.Add(m);
    if (!a.empty() && a != m) lines.Add(a);
  };
  if (view.LSResultTakI) {
    // A direction is shown only for a branch from medium to low voltage, and only at the second
    // end.
    const bool mvToLv = IsMediumVoltageNode(branch.FirstKnoop) && IsLowVoltageNode(branch.SecKnoop);
    const auto line = [&](int side, int32_t code, int32_t auxCode, std::span<const float> i,
                          std::span<const float> h, bool directed) -> std::string {
      double phase = 0, aux = 0;
      if (!value(side, code, i, phase)) return {};
      // The sign becomes a direction: -40 gives 40 A (MS->LS) and 40 gives 40 A (LS->MS). Below
      // 0.5 A the value reads 0 and the direction is left out. This form returns before aux is
      // read.
      if (directed) {
        const double a = std::fabs(phase);
        std::string t = FD(0, a) + " A";
        if (a >= 0.5) t += phase < 0 ? " (MS->LS)" : " (LS->MS)";
        return t;
      }
      // A missing entry here does not cancel the line, unlike a missing phase value; aux starts at
      // 0 and is printed only above 0.5.
      value(side, auxCode, h, aux);
      return FD(0, phase) + (std::fabs(aux) > 0.5 ? " & " + FD(0, aux) : std::string()) + " A";
    };
    addPair(first, midday ? line(1, 8, 10, r.I1min, r.I1hmin, false) : std::string(),
            evening ? line(1, 9, 11, r.I1max, r.I1hmax, false) : std::string());
    addPair(sec, midday ? line(2, 8, 10, r.I2min, r.I2hmin, mvToLv) : std::string(),
            evening ? line(2, 9, 11, r.I2max, r.I2hmax, mvToLv) : std::string());
  }
  // Transformers are left out here because the next block shows their percentage together with the
  // power.
  if (view.LSResultTakBelastinggraad && (kind == tkKabel || kind == tkSmoorSpoel)) {
    const auto line = [&](int32_t code, std::span<const float> a) -> std::string {
      double x = 0;
      return value(0, code, a, x) ? FD(0, x) + " %" : std::string();
    };
    addPair(mid, midday ? line(12, r.BelastinggraadMin) : std::string(),
            evening ? line(13, r.BelastinggraadMax) : std::string());
  }
  if (IsTransformerKind(kind) && (view.LSResultTakTrafoS || view.LSResultTakBelastinggraad)) {
    const bool s = view.LSResultTakTrafoS, g = view.LSResultTakBelastinggraad;
    // The switches set the form: both on gives 250 kVA (63 %), one alone gives the bare figure
    // without brackets.
    const auto line = [&](int32_t codeS, std::span<const float> aS, int32_t codeG, std::span<const float> aG) {
      double xs = 0, xg = 0;
      std::string t;
      if (s && value(0, codeS, aS, xs)) t += FD(0, xs) + " kVA";
      if (s && g) t += " (";
      if (g && value(0, codeG, aG, xg)) t += FD(0, xg) + " %";
      if (s && g) t += ")";
      return t;
    };
    addPair(mid, midday ? line(14, r.Smin, 12, r.BelastinggraadMin) : std::string(),
            evening ? line(15, r.Smax, 13, r.BelastinggraadMax) : std::string());
  }
  if (kind == tkTrafo) {
    if (v == -1) {
      mid.Add(LabelWord("trap:") + " " + FD(0, GetLSBranchResultMinimum(r, 0, 23, false)) + " ... " +
              FD(0, GetLSBranchResultMaximum(r, 0, 23, false)));
    } else if (v >= 0 && static_cast<size_t>(v) < r.NieuweTrapstanden.size()) {
      // The pair is read at positions 1 and 2, not from 0.
      const TTrapstandPaar& taps = r.NieuweTrapstanden[static_cast<size_t>(v)];
      mid.Add(LabelWord("trap:") + " " + FormatIntOrIntPair(taps[1], taps[2]));
    }
  }
  if (view.LSResultTakKosten && kind != tkLink) mid.Add(FormatCurrencyWhole(r.Kinvestering));
  // Over the whole period a maximum above 0 means that the flag was set in at least one step. The
  // midday and evening choice plays no part: either moment raises the warning.
  const auto flagged = [&](int32_t codeMin, int32_t codeMax, const std::vector<bool>& mins, const std::vector<bool>& maxs) {
    if (v == -1) return GetLSBranchResultMaximum(r, 0, codeMax, false) > 0 || GetLSBranchResultMaximum(r, 0, codeMin, false) > 0;
    return FlagAt(maxs, v) || FlagAt(mins, v);
  };
  if (flagged(21, 22, r.OndervoedMin, r.OndervoedMax)) mid.Add("Ondervoed!");
  if (flagged(19, 20, r.OvervoedMin, r.OvervoedMax)) mid.Add("Overvoed!");
}

// Adds up to three lines, for limit, value and share, with a switch for each. Without limitShown
// only the value can appear.
void AddBranchI2tLines(const TView& view, bool limitShown, const char* limitLabel, const char* valueLabel,
                       const char* shareLabel, double m, double x, TStringList& mid) {
  if (view.KRTResultTakIItnom && limitShown) mid.Add(std::string(limitLabel) + FD(1, m) + " MA\u00b2s");
  if (view.KRTResultTakIIt) mid.Add(std::string(valueLabel) + FD(1, x) + " MA\u00b2s");
  // The test on m prevents division by zero. With m = 120, x = 30 gives 25 %; with m = 0, x = 0
  // gives 0 % and a positive x gives a » sign instead of a number.
  if (view.KRTResultTakIItprocent && limitShown)
    mid.Add(std::string(shareLabel) + (m > 0 ? FD(0, x / m * 100.0) + " %" : (x == 0 ? "0 %" : "\u00bb %")));
}

void AddBranchShortCircuitLines(const TTak& branch, const TView& view, TStringList& first, TStringList& sec,
                                TStringList& mid) {
  // These lines depend on a different pointer than the rest, so they can appear even if
  // KortsluitResult is null; the caller therefore leaves the null tests to this function.
  if (branch.Storingen[bKRT] != 0 && branch.KortsluitFaultsResult != nullptr)
    AddShortCircuitFaultLines(*branch.KortsluitFaultsResult, view.KRTResultTakTk, view.KRTResultTakNetveiligheid, mid);
  const TKortsluitTakResult* r = branch.KortsluitResult;
  if (r == nullptr) return;
  const bool phases = HasBranchPhaseConductorData(branch);
  const bool loading = HasBranchLoading(branch);
  // Once the phase value is above its limit, the In and Ia blocks below are skipped. Otherwise
  // they appear only if they exceed their own limit: InInT of 50 against 40 qualifies, 30 against
  // 40 does not.
  const bool phaseExceeded = phases && loading && r->IkIkT > r->IkIkTmax;
  if (phases)
    AddBranchI2tLines(view, loading, "I\u00b2t,max: ", "I\u00b2t: ", "I\u00b2t/I\u00b2t,max: ", r->IkIkTmax, r->IkIkT, mid);
  if (r->InInT > 0 && r->InInT > r->InInTmax && !phaseExceeded)
    AddBranchI2tLines(view, loading, "In\u00b2t,max: ", "In\u00b2t: ", "In\u00b2t/In\u00b2t,max: ", r->InInTmax, r->InInT, mid);
  if (r->IaIaT > 0 && r->IaIaT > r->IaIaTmax && !phaseExceeded)
    AddBranchI2tLines(view, loading, "Ia\u00b2t,max: ", "Ia\u00b2t: ", "Ia\u00b2t/Ia\u00b2t,max: ", r->IaIaTmax, r->IaIaT, mid);
  // Unlike In and Ia, this block needs just a positive value, whatever the limits say.
  if (r->IhIhT > 0)
    AddBranchI2tLines(view, loading, "Ih\u00b2t,max: ", "Ih\u00b2t: ", "Ih\u00b2t/Ih\u00b2t,max: ", r->IhIhTmax, r->IhIhT, mid);
  if (view.KRTResultTakKortsluitvastheid && !r->KortsluitVast) mid.Add(LabelWord("niet") + " " + LabelWord("kortsluitvast"));
  if (r->Results.size() != 1 || r->Results.front() == nullptr) return;
  const auto& steps = r->Results.front()->Sequenties;
  // A first pass over all steps and both ends decides which columns exist, so that the lines all
  // get the same parts. One Inul of 0.6 adds a figure to each line, also where it reads 0.
  bool neutral = false, earth = false, aux = false;
  for (const TKortsluitTakSequentie* q : steps) {
    if (q == nullptr) continue;
    for (int e = 1; e <= 2; ++e) {
      neutral = neutral || std::fabs(q->Inul[e]) >= 0.5;
      earth = earth || std::fabs(q->Ia[e]) >= 0.5;
      aux = aux || std::fabs(q->Ih[e]) >= 0.5;
    }
  }
  for (const TKortsluitTakSequentie* q : steps) {
    if (q == nullptr) continue;
    for (int e = 1; e <= 2; ++e) {
      std::string line = FD(0, q->I[e]);
      if (neutral) line += " & " + FD(0, q->Inul[e]);
      if (earth) line += " & " + FD(0, q->Ia[e]);
      if (aux) line += " & " + FD(0, q->Ih[e]);
      (e == 1 ? first : sec).Add(line + " A");
    }
  }
}

// The caller has checked H9Result. The squares are picked per side into a small table, and a root
// is taken only for rows that are present: 2500 gives 50 A.
void AddBranchHarmonicLines(const TTak& branch, TStringList& first, TStringList& sec, TStringList& mid) {
  const TH9TakResult& h = *branch.H9Result;
  const bool phases = HasBranchPhaseConductorData(branch);
  const bool earth = HasBranchEarthConductorData(branch);
  const auto end = [&](int side, TStringList& lines) {
    const bool one = side == 1;
    const bool lv = IsLowVoltageNode(one ? branch.FirstKnoop : branch.SecKnoop);
    const struct {
      float square;
      const char* lv;
      const char* other;
      bool present;
    } rows[] = {
        {one ? h.I1a_rms_Kwadraat : h.I2a_rms_Kwadraat, "Irms,L1: ", "Irms,a: ", phases},
        {one ? h.I1b_rms_Kwadraat : h.I2b_rms_Kwadraat, "Irms,L2: ", "Irms,b: ", phases},
        {one ? h.I1c_rms_Kwadraat : h.I2c_rms_Kwadraat, "Irms,L3: ", "Irms,c: ", phases},
        {one ? h.I1n_rms_Kwadraat : h.I2n_rms_Kwadraat, "Irms,N: ", "Irms,n: ", HasBranchNeutralConductor(branch, side)},
        {one ? h.I1pe_rms_Kwadraat : h.I2pe_rms_Kwadraat, "Irms,PE: ", "Irms,e: ", earth},
    };
    for (const auto& row : rows)
      if (row.present) lines.Add(std::string(lv ? row.lv : row.other) + FD(0, std::sqrt(row.square)) + " A");
  };
  end(1, first);
  end(2, sec);
  mid.Add("THD: " + FD(2, h.THD) + " %");
}

}  // namespace

void BuildBranchResultTexts(TTak& branch, const TNetwerk& network, const TView& view, TBerekening kind) {
  TStringList& first = branch.ResultFirstStrings;
  TStringList& sec = branch.ResultSecStrings;
  TStringList& mid = branch.ResultMidStrings;
  first.Clear();
  sec.Clear();
  mid.Clear();
  branch.StoringStrings.Clear();
  AddCommonBranchLines(branch, network, view, kind, first, sec, mid);
  if (resultaathulp::ShowsKind(branch, kind)) {
    switch (kind) {
      case b9LF:
        if (branch.LF9Result != nullptr) AddBranchLF9Lines(branch, view, first, sec, mid);
        break;
      case bLF:
        if (branch.LFResult != nullptr) AddBranchProfileLines(branch, network, view, first, sec, mid);
        break;
      case bLS:
        if (branch.LSResult != nullptr) AddBranchLoadingLines(branch, network, view, first, sec, mid);
        break;
      case bKRT:
        AddBranchShortCircuitLines(branch, view, first, sec, mid);
        break;
      case bWexa:
        // A count of zero gives no line, the same as a missing result.
        if (branch.WexaResult != nullptr && branch.WexaResult->NOnveilig >= 1)
          mid.Add(std::to_string(branch.WexaResult->NOnveilig) + " keer aanrakingsonveilig");
        break;
      case b9H:
        if (branch.H9Result != nullptr) AddBranchHarmonicLines(branch, first, sec, mid);
        break;
      case bB:
        if (branch.BetrouwbaarheidResult != nullptr)
          AddReliabilityLines(*branch.BetrouwbaarheidResult, view, view.BResultTakF, view.BResultTakD,
                              view.BResultTakPmj, view.BResultTakP, mid);
        break;
      case bNT:
        if (const TNettoetsTakResult* t = branch.NettoetsResult) {
          const std::string a = FD(0, t->BelastinggraadMin_voor) + " --> " + FD(0, t->BelastinggraadMin_na) + " %";
          const std::string b = FD(0, t->BelastinggraadMax_voor) + " --> " + FD(0, t->BelastinggraadMax_na) + " %";
          mid.Add(a);
          // Compared after rounding, so maxima that read the same as the minima add nothing.
          if (b != a) mid.Add(b);
        }
        break;
      case bMon:
        if (const TMonitorTakResult* m = branch.MonitorResult) {
          // The single form is used only if I1b and I1c are both -1. The first end decides for
          // both ends; I2b and I2c are not tested.
          if (m->I1b != -1 || m->I1c != -1) {
            first.Add("a: " + FormatFloatAuto(m->I1a) + " A");
            first.Add("b: " + FormatFloatAuto(m->I1b) + " A");
            first.Add("c: " + FormatFloatAuto(m->I1c) + " A");
            sec.Add("a: " + FormatFloatAuto(m->I2a) + " A");
            sec.Add("b: " + FormatFloatAuto(m->I2b) + " A");
            sec.Add("c: " + FormatFloatAuto(m->I2c) + " A");
          } else {
            first.Add("I: " + FormatFloatAuto(m->I1a) + " A");
            sec.Add("I: " + FormatFloatAuto(m->I2a) + " A");
          }
        }
        break;
      case bMacro:
        if (branch.MacroResult != nullptr) mid.AddStrings(branch.MacroResult->Strings);
        break;
      default:
        break;
    }
  }
  // Must come last, since it compares the finished lists. If both ends of a link read the same,
  // only the first end keeps its text.
  if (GetBranchKindCode(&branch) == tkLink && SameTextLists(first, sec, false)) sec.Clear();
}

}  // namespace wexa
