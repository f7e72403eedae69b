/*
 * Builds the label lines of one element: first the fixed ones such as name, type, tap and
 * consumers, then those of the calculation kind on display. BuildElementResultTexts is the entry;
 * it clears the element's two lists and hands each larger kind to a helper that appends to the
 * same list. Helpers that dereference a result rely on the entry having tested the pointer. For a
 * hidden load or transformer load it also gathers a summary that goes to the node.
 * BuildNodeResultTexts clears that node list, so a node's texts must be built before those of its
 * elements.
 */
#include <cmath>
#include <string>

#include "core/calc/reducties.h"
#include "core/drawing/beeldinstellingen.h"
#include "core/drawing/labelregels.h"
#include "core/drawing/resultaathulp.h"
#include "core/drawing/resultaatregels.h"
#include "core/drawing/resultaatteksten.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/types.h"
#include "platform/stringlist.h"

namespace wexa {

using resultaathulp::FD;
using resultaathulp::Mod;

namespace {

// The kind code chooses the cast, so each case must name the class that belongs to its code. A
// missing type and a kind not listed both give an empty text, which the caller leaves out.
std::string ElementResultTypeName(const TElement& element) {
  const auto name = [](const auto* type) { return type != nullptr ? type->Naam : std::string(); };
  switch (GetElementKindCode(&element)) {
    case ekSyngen:
      return name(static_cast<const TSyngen&>(element).SyngenType);
    case ekSynMot:
      return name(static_cast<const TSynMot&>(element).SynMotType);
    case ekASynGen:
      return name(static_cast<const TASynGen&>(element).AsynGenType);
    case ekASynMot:
      return name(static_cast<const TASynMot&>(element).AsynMotType);
    case ekASynMotGroep:
      return name(static_cast<const TASynMotGroep&>(element).AsynMotType);
    case ekTrafoBel:
      return name(static_cast<const TTrafoBel&>(element).TrafoType);
    case ekWindturbine:
      return name(static_cast<const TWindturbine&>(element).WindturbineType);
    default:
      return {};
  }
}

void AddElementLoadFlowLines(const TElement& element, const TNetwerk& network, const TView& view, TStringList& lines) {
  // Other load-flow variants add no lines here, even when the element holds a result.
  if (network.LFSubResultaat != sbLFp && network.LFSubResultaat != sbLFg) return;
  const TLFElementResult& r = *element.LFResult;
  // Index -1 selects the range over all situations; it is also the fallback when the network has
  // no load-flow result. Any other value picks one situation.
  const int32_t v = network.LFResult != nullptr ? network.LFResult->ViewIndex : -1;
  const std::string unitP = ResultPowerUnit(GetActivePowerUnitText(), view);
  const std::string unitQ = ResultPowerUnit(GetReactivePowerUnitText(), view);
  const std::string unitS = ResultPowerUnit(GetApparentPowerUnitText(), view);
  const auto RV = [&view](int32_t d, double x) { return FormatResultValue(d, view, x); };
  const auto PW = [&view](double x) { return FormatResultPower(view, x); };
  const bool loading = view.LFResultElementBelastinggraad && HasElementKindLoading(element);
  if (v == -1) {
    // The code selects the quantity: 1 P, 2 Q, 3 S, 4 I, 5 cos and 6 loading. Minimum and maximum
    // go through the same formatter, so a current from 12 to 18 reads "12 ... 18 A".
    const auto range = [&r](int32_t code, auto format) {
      return format(GetLFElementResultMinimum(r, code)) + " ... " + format(GetLFElementResultMaximum(r, code));
    };
    const auto rv0 = [&RV](double x) { return RV(0, x); };
    const auto rv3 = [&RV](double x) { return RV(3, x); };
    if (view.LFResultElementP && !r.P.empty()) lines.Add(range(1, PW) + " " + unitP);
    if (view.LFResultElementQ && !r.Q.empty()) lines.Add(range(2, PW) + " " + unitQ);
    if (view.LFResultElementS && !r.S.empty()) lines.Add(range(3, PW) + " " + unitS);
    if (view.LFResultElementI && !r.I.empty()) lines.Add(range(4, rv0) + " A");
    if (view.LFResultElementCos && !r.cos.empty()) lines.Add(range(5, rv3));
    if (loading) lines.Add(range(6, rv0) + " %");
    return;
  }
  // A situation that was not calculated, or an index outside the list, gives no lines at all.
  // After that each quantity is still checked against its own array, so a shorter one loses just
  // its own line.
  if (!resultaathulp::FlagAt(r.Berekend, v)) return;
  double x = 0;
  if (view.LFResultElementP && resultaathulp::EntryAt(r.P, v, x)) lines.Add(PW(x) + " " + unitP);
  if (view.LFResultElementQ && resultaathulp::EntryAt(r.Q, v, x)) lines.Add(PW(x) + " " + unitQ);
  if (view.LFResultElementS && resultaathulp::EntryAt(r.S, v, x)) lines.Add(PW(x) + " " + unitS);
  if (view.LFResultElementI && resultaathulp::EntryAt(r.I, v, x)) lines.Add(RV(0, x) + " A");
  if (view.LFResultElementCos && resultaathulp::EntryAt(r.cos, v, x)) lines.Add(RV(3, x));
  if (loading && resultaathulp::EntryAt(r.Belastinggraad, v, x)) lines.Add(RV(0, x) + " %");
}

void AddElementLoadingLines(const TElement& element, const TNetwerk& network, const TView& view, TStringList& lines) {
  const TLSElementResult& r = *element.LSResult;
  // This may be null. The voltage part tests it before reading a single situation; the overall
  // extremes come from r and do not need it.
  const TLSKnoopResult* u = r.Uachter;
  const int32_t v = network.LSResult != nullptr ? network.LSResult->ViewIndex : -1;
  const bool profile = network.LSSubResultaat == sbLSprofiel;
  const int welke = view.LSResultElementWelke;
  const bool houseConnection = GetElementKindCode(&element) == ekAansluiting;
  // Builds one line for one of two load cases. With midday true it pairs Imin with Umax, with
  // midday false Imax with Umin, so a low current stands beside the high voltage and a high
  // current beside the low one.
  const auto build = [&](bool midday) -> std::string {
    std::string current, voltage;
    if (view.LSResultElementI) {
      double i = 0, h = 0;
      bool have = true;
      if (v == -1) {
        // Over all situations the largest value is taken in both cases, so the midday line shows
        // the highest of the Imin values, not the lowest.
        i = GetLSElementResultMaximum(r, midday ? 8 : 9, true);
        h = GetLSElementResultMaximum(r, midday ? 10 : 11, true);
      } else {
        have = resultaathulp::EntryAt(midday ? r.Imin : r.Imax, v, i);
        // The return value is ignored on purpose of the layout: if h has no entry it stays 0 and
        // its part of the text is left out.
        resultaathulp::EntryAt(midday ? r.Ihmin : r.Ihmax, v, h);
      }
      // The second current is added only above 0.5 A: 25 with 3 reads "25 & 3 A", while 25 with
      // 0.4 reads "25 A".
      if (have) current = FD(0, i) + (std::fabs(h) > 0.5 ? " & " + FD(0, h) : std::string()) + " A";
    }
    if (view.LSResultElementU && houseConnection && (v == -1 || u != nullptr)) {
      double uu = 0, du = 0, dv = 0, uh = 0;
      bool have = true;
      if (v == -1) {
        // The voltages do follow the case: the highest for midday, the lowest otherwise. The du,
        // dv and uh values are chosen in the same way.
        uu = midday ? GetLSElementResultMaximum(r, 1, false) : GetLSElementResultMinimum(r, 0, false);
        du = midday ? GetLSElementResultMaximum(r, 3, false) : GetLSElementResultMinimum(r, 2, false);
        dv = midday ? GetLSElementResultMaximum(r, 5, false) : GetLSElementResultMinimum(r, 4, false);
        uh = midday ? GetLSElementResultMaximum(r, 7, false) : GetLSElementResultMinimum(r, 6, false);
      } else {
        have = resultaathulp::EntryAt(midday ? u->Umax : u->Umin, v, uu);
        resultaathulp::EntryAt(midday ? u->dUmax : u->dUmin, v, du);
        resultaathulp::EntryAt(midday ? u->dVmax : u->dVmin, v, dv);
        resultaathulp::EntryAt(midday ? u->Uhmax : u->Uhmin, v, uh);
      }
      if (have) {
        // A percentage that is switched off becomes an empty text, so the voltage itself is
        // written whatever these two switches say.
        const std::string a = view.LSResultKnooppuntUmodProcent ? FD(1, du) + " %" : std::string();
        const std::string b = view.LSResultKnooppuntVmodProcent ? FD(1, dv) + " %" : std::string();
        voltage = FD(0, uu) + " V" + JoinTwoTexts(a, b, "; ", " (", ")") +
                  (uh > 0.5 ? " & " + FD(0, uh) + " V" : std::string());
      }
    }
    // The slash is written only between two filled parts; if one is empty the other is returned
    // alone, and if both are empty the caller adds no line.
    if (!current.empty() && !voltage.empty()) return current + " / " + voltage;
    return current.empty() ? voltage : current;
  };
  // Choice 0 shows both cases, 1 only the one with Imax, 2 only the one with Imin. A profile
  // calculation shows both whatever the choice.
  const std::string m = (welke == 0 || welke == 2 || profile) ? build(true) : std::string();
  const std::string a = (welke == 0 || welke == 1 || profile) ? build(false) : std::string();
  if (!m.empty()) lines.Add(m);
  // Two cases that format to the same text are written once. The comparison is on the rounded
  // text, so 25.1 A and 24.9 A count as equal.
  if (!a.empty() && a != m) lines.Add(a);
  // Over all situations one flagged situation is enough, as the maximum of the flags is then above
  // 0. For a single situation either of the two flags at that index will do.
  const auto flagged = [&r, v](int32_t codeMin, int32_t codeMax, const std::vector<bool>& mins,
                               const std::vector<bool>& maxs) {
    if (v == -1) return GetLSElementResultMaximum(r, codeMax, false) > 0 || GetLSElementResultMaximum(r, codeMin, false) > 0;
    return resultaathulp::FlagAt(maxs, v) || resultaathulp::FlagAt(mins, v);
  };
  if (flagged(21, 22, r.OndervoedMin, r.OndervoedMax)) lines.Add("Ondervoed!");
  if (flagged(19, 20, r.OvervoedMin, r.OvervoedMax)) lines.Add("Overvoed!");
  if (r.Starting) lines.Add(LabelWord("startend"));
}

void AddElementLF9Lines(const TElement& element, const TView& view, TStringList& lines) {
  const TLF9ElementResult& r = *element.LF9Result;
  const bool lowVoltage = IsLowVoltageNode(element.Knooppunt);
  // The table refers to the values inside r and copies nothing, so it is valid only while the
  // result lives. Its order is the order of the lines, and the three texts are the label in the
  // detail lines, at a low-voltage node and elsewhere.
  const struct {
    const TLF9Waarde& value;
    const char* detail;
    const char* lv;
    const char* other;
    bool always;
  } conductors[] = {
      {r.Ia, "Ia : ", "IL1: ", "Ia: ", true},     {r.Ib, "Ib : ", "IL2: ", "Ib: ", true},
      {r.Ic, "Ic : ", "IL3: ", "Ic: ", true},     {r.Inul, "In : ", "IN: ", "In: ", false},
      {r.Ipe, "Ipe: ", "IPE: ", "Ie: ", false},   {r.Ih1, "Ih1: ", "Ih1: ", "Ih1: ", false},
      {r.Ih2, "Ih2: ", "Ih2: ", "Ih2: ", false},  {r.Ih3, "Ih3: ", "Ih3: ", "Ih3: ", false},
      {r.Ih4, "Ih4: ", "Ih4: ", "Ih4: ", false},
  };
  // The values of a conductor: [-1] the first, [0] the second, [1] the third, [2] the fourth.
  const auto present = [](const TLF9Waarde& q, bool always) { return always || Mod(q[1]) >= 0.5; };
  if (view.LF9ResultElementDetails)
    for (const auto& c : conductors) {
      if (!present(c.value, c.always)) continue;
      // The third value is a square, so its complex root is taken before modulus and angle are
      // written after the ± sign.
      const TComplex spread = ComputeComplexSqrt(c.value[2]);
      lines.Add(std::string(c.detail) + FD(0, Mod(c.value[0])) + " (" + FD(0, resultaathulp::Degrees(c.value[0])) +
                "\u00b0) \u00b1 " + FD(0, Mod(spread)) + " (" + FD(0, resultaathulp::Degrees(spread)) + "\u00b0) A");
    }
  for (const auto& c : conductors)
    if (present(c.value, c.always)) lines.Add(std::string(lowVoltage ? c.lv : c.other) + FD(0, Mod(c.value[1])) + " A");
  // Ie belongs to house connections only, and only when s_PEh_a is set; it has no threshold.
  if (GetElementKindCode(&element) == ekAansluiting && static_cast<const TAansluiting&>(element).s_PEh_a)
    lines.Add("Ie: " + FD(0, Mod(r.Ie)) + " A");
  // The loading is the second value, like the currents above, and is left out when it is 0.
  if (r.Belastinggraad[1] > 0) lines.Add(FD(0, r.Belastinggraad[1]) + " %");
  if (r.Starting) lines.Add(LabelWord("startend"));
}

void AddElementHarmonicLines(const TElement& element, TStringList& lines) {
  const TH9ElementResult& h = *element.H9Result;
  const bool lv = IsLowVoltageNode(element.Knooppunt);
  // The result keeps squared rms values, so each needs a root: 625 gives 25 A. The phases are
  // written in any case, neutral and PE from 0.5 A.
  const double a = std::sqrt(h.Ia_rms_Kwadraat), b = std::sqrt(h.Ib_rms_Kwadraat), c = std::sqrt(h.Ic_rms_Kwadraat);
  const double n = std::sqrt(h.In_rms_Kwadraat), pe = std::sqrt(h.Ipe_rms_Kwadraat);
  lines.Add(std::string(lv ? "Irms,L1: " : "Irms,a: ") + FD(0, a) + " A");
  lines.Add(std::string(lv ? "Irms,L2: " : "Irms,b: ") + FD(0, b) + " A");
  lines.Add(std::string(lv ? "Irms,L3: " : "Irms,c: ") + FD(0, c) + " A");
  if (n >= 0.5) lines.Add(std::string(lv ? "Irms,N: " : "Irms,n: ") + FD(0, n) + " A");
  if (pe >= 0.5) lines.Add(std::string(lv ? "Irms,PE: " : "Irms,e: ") + FD(0, pe) + " A");
  lines.Add("THD: " + FD(2, h.THD) + " %");
}

// The three I²t lines of one conductor of a house connection.
void AddI2tLines(const TView& view, const char* limitLabel, const char* valueLabel, const char* shareLabel, double m,
                 double x, TStringList& lines) {
  if (view.KRTResultElementIItnom) lines.Add(std::string(limitLabel) + FD(1, m) + " MA\u00b2s");
  if (view.KRTResultElementIIt) lines.Add(std::string(valueLabel) + FD(1, x) + " MA\u00b2s");
  if (view.KRTResultElementIItprocent) {
    // With a limit of 12 and a value of 3 the share is 25 %. Without a positive limit there is
    // nothing to divide by: a value of 0 then reads 0 %, any other reads ».
    if (m > 0) {
      lines.Add(std::string(shareLabel) + FD(0, x / m * 100.0) + " %");
    } else {
      lines.Add(std::string(shareLabel) + (x == 0 ? "0 %" : "\u00bb %"));
    }
  }
}

void AddElementShortCircuitLines(const TElement& element, const TView& view, TStringList& lines) {
  // Two different sets of lines follow. A house connection that is itself a fault location shows
  // its fault and I²t results and returns; every other element shows only the current it carries.
  const bool faultLocation = element.Storingen[bKRT] != 0 && GetElementKindCode(&element) == ekAansluiting;
  if (faultLocation) {
    const auto& c = static_cast<const TAansluiting&>(element);
    if (c.KortsluitFaultsResult != nullptr)
      AddShortCircuitFaultLines(*c.KortsluitFaultsResult, view.KRTResultElementTk, view.KRTResultElementNetveiligheid,
                                lines);
    if (const TKortsluitTakResult* t = c.KortsluitTakResult) {
      if (HasHouseConnectionPhaseConductorData(c))
        AddI2tLines(view, "I\u00b2t,max: ", "I\u00b2t: ", "I\u00b2t/I\u00b2t,max: ", t->IkIkTmax, t->IkIkT, lines);
      // The neutral appears only when its limit is exceeded or is 0: a value of 5 against 4 is
      // shown, 5 against 10 is not. The test for 0 must come first, because it guards the
      // division. The Ia lines below follow the same rule.
      if (t->InInT > 0 && (t->InInTmax == 0 || t->InInT / t->InInTmax > 1))
        AddI2tLines(view, "In\u00b2t,max: ", "In\u00b2t: ", "In\u00b2t/In\u00b2t,max: ", t->InInTmax, t->InInT, lines);
      if (t->IaIaT > 0 && (t->IaIaTmax == 0 || t->IaIaT / t->IaIaTmax > 1))
        AddI2tLines(view, "Ia\u00b2t,max: ", "Ia\u00b2t: ", "Ia\u00b2t/Ia\u00b2t,max: ", t->IaIaTmax, t->IaIaT, lines);
      // Unlike the two above, this set is shown for any positive value, also within its limit.
      if (t->IhIhT > 0)
        AddI2tLines(view, "Ih\u00b2t,max: ", "Ih\u00b2t: ", "Ih\u00b2t/Ih\u00b2t,max: ", t->IhIhTmax, t->IhIhT, lines);
      if (view.KRTResultElementKortsluitvastheid)
        lines.Add((t->KortsluitVast ? std::string() : LabelWord("niet") + " ") + LabelWord("kortsluitvast"));
    }
    return;
  }
  const TKortsluitElementResult* r = element.KortsluitResult;
  // Only a single fault gives currents here, one line per step. With several faults the lines
  // would not say which fault they belong to, so none are written.
  if (r != nullptr && r->Results.size() == 1 && r->Results.front() != nullptr)
    for (const TKortsluitElementSequentie* q : r->Results.front()->Sequenties)
      if (q != nullptr) lines.Add(FD(0, q->I) + " A");
}

void AddHouseConnectionTouchLines(const TAansluiting& c, const TView& view, TStringList& lines) {
  TTouchVoltageSwitches on;
  on.If = view.WEXAResultElementAansluitingIf;
  on.Uf = view.WEXAResultElementAansluitingUf;
  on.Ua = view.WEXAResultElementAansluitingUa;
  on.Im = view.WEXAResultElementAansluitingIm;
  on.T = view.WEXAResultElementAansluitingT;
  on.Verdict = view.WEXAResultElementAansluitingAanrakingsveiligheid;
  // Passed on for both ends: the fault current and the tvrij time appear only when the connection
  // itself is a fault location.
  const bool faultLocation = c.Storingen[bWexa] != 0;
  if (view.WEXAResultElementAansluitingVoor && c.WexaVoorResult != nullptr)
    AddTouchVoltageLines(*c.WexaVoorResult, faultLocation, on, " (v)", lines);
  if (view.WEXAResultElementAansluitingAchter && c.WexaAchterResult != nullptr)
    AddTouchVoltageLines(*c.WexaAchterResult, faultLocation, on, " (a)", lines);
}

}  // namespace

void BuildElementResultTexts(TElement& element, const TNetwerk& network, const TView& view, TBerekening kind,
                             const RDisplay& display) {
  const uint8_t elementKind = GetElementKindCode(&element);
  // The summary replaces a symbol that is not drawn, so it is made only for the two kinds the
  // option hides, and not for an element that is marked visible.
  const bool summary = display.Result.Zichtbaarheid.GeenBelastingen &&
                       (elementKind == ekBelasting || elementKind == ekTrafoBel) && !IsMarkedVisible(&element);
  // Collects the summary while the ordinary lines are added. The name, type, tap and ratio are
  // each put in with a leading "; ", so no step needs to know whether it is the first.
  std::string s;
  TStringList& lines = element.ResultSymStrings;
  lines.Clear();
  element.ResultFirstStrings.Clear();

  if (view.ResultElementNaam && !IsBlankText(element.Naam)) {
    lines.Add(element.Naam);
    if (summary) s += "; " + element.Naam;
  }
  // The field text is the one line here that goes to ResultFirstStrings; the others go to
  // ResultSymStrings.
  if (view.ResultElementVeld) AddLabelLine(element.ResultFirstStrings, element.Veld);
  if (view.ResultElementBijzonderheden) AddParticularsLines(element.Bijzonderheden, network.Eigenschappen, lines);
  if (view.ResultElementType) {
    if (elementKind == ekAansluiting) {
      lines.Add(HouseConnectionTypeLine(static_cast<const TAansluiting&>(element), view.ResultTakShortType));
    } else {
      const std::string type = ElementResultTypeName(element);
      if (!IsBlankText(type)) {
        lines.Add(type);
        if (summary && elementKind == ekTrafoBel) s += "; " + type;
      }
    }
  }
  if (elementKind == ekTrafoBel) {
    const auto& t = static_cast<const TTrafoBel&>(element);
    if (view.ResultElementTrafoBelTapstand) {
      const std::string tap = LabelWord("trap:") + " " + std::to_string(t._Trapstand);
      lines.Add(tap);
      if (summary) s += "; " + tap;
    }
    if (view.ResultElementTrafoBelTapOV) {
      std::string ratio;
      TransformerLoadTapText(t, ratio);
      AddLabelLine(lines, ratio);
      if (summary) s += "; " + ratio;
    }
  }
  // These stay 0 for kinds without consumer counts, which also keeps the consumer lines of the
  // reliability results away from them.
  int32_t large = 0, generous = 0, small = 0;
  if (elementKind == ekBelasting) {
    const auto& b = static_cast<const TBelasting&>(element);
    large = b.Grootverbruikers, generous = b.Royaalverbruikers, small = b.Kleinverbruikers;
  } else if (elementKind == ekTrafoBel) {
    const auto& b = static_cast<const TTrafoBel&>(element);
    large = b.Grootverbruikers, generous = b.Royaalverbruikers, small = b.Kleinverbruikers;
  }
  if (view.ResultElementVerbruikers && (elementKind == ekBelasting || elementKind == ekTrafoBel)) {
    AddConsumerLines(large, generous, small, lines);
    if (summary) s += ConsumerSummaryText(large, generous, small);
  }

  // The gate tells whether the object is marked as having results of this kind. The result
  // pointers are separate, so the cases below still test them before use.
  if (resultaathulp::ShowsKind(element, kind)) {
    switch (kind) {
      case bLF:
        if (element.LFResult != nullptr) AddElementLoadFlowLines(element, network, view, lines);
        break;
      case bB:
        if (const TBetrouwbaarheidResult* r = element.BetrouwbaarheidResult) {
          AddReliabilityLines(*r, view, view.BResultElementF, view.BResultElementD, view.BResultElementPmj,
                              view.BResultElementP, lines);
          if (view.BResultElementNGE) {
            const auto RV = [&view](double x) { return FormatResultValue(0, view, x); };
            // These four kinds get no NGE line; the three consumer lines below depend only on the
            // counts.
            if (elementKind != ekNetvoeding && elementKind != ekCondensator && elementKind != ekSpoel &&
                elementKind != ekNultrafo)
              lines.Add(LabelWord("NGE:") + " " + RV(r->NGE) + " " + LabelWord("kWh/jaar"));
            if (large > 0) lines.Add(LabelWord("P*GV:") + " " + RV(r->GVm) + " " + LabelWord("min/jaar"));
            if (generous > 0) lines.Add(LabelWord("P*RV:") + " " + RV(r->RVm) + " " + LabelWord("min/jaar"));
            if (small > 0) lines.Add(LabelWord("P*KV:") + " " + RV(r->KVm) + " " + LabelWord("min/jaar"));
          }
        }
        break;
      case bLS:
        if (element.LSResult != nullptr) AddElementLoadingLines(element, network, view, lines);
        break;
      case b9LF:
        if (element.LF9Result != nullptr) AddElementLF9Lines(element, view, lines);
        break;
      case b9H:
        if (element.H9Result != nullptr) AddElementHarmonicLines(element, lines);
        break;
      case bFl:
        if (const TFlikkerElementResult* f = element.FlikkerResult) {
          lines.Add("dUmax: " + FD(1, f->dUmaxperc) + " %");
          // The stored value is a third power, so the cube root is shown: 0.125 reads 0.500.
          lines.Add("Delta Pst: " + FD(3, std::cbrt(f->Pst3)));
        }
        break;
      case bMacro:
        if (element.MacroResult != nullptr) lines.AddStrings(element.MacroResult->Strings);
        break;
      case bMon:
        if (const TMonitorElementResult* m = element.MonitorResult) {
          lines.Add("a: " + FormatFloatAuto(m->Ia) + " A");
          lines.Add("b: " + FormatFloatAuto(m->Ib) + " A");
          lines.Add("c: " + FormatFloatAuto(m->Ic) + " A");
        }
        break;
      case bWexa:
        if (elementKind == ekAansluiting)
          AddHouseConnectionTouchLines(static_cast<const TAansluiting&>(element), view, lines);
        break;
      case bKRT:
        AddElementShortCircuitLines(element, view, lines);
        break;
      case bSV:
        // Stiffness lines need the connection itself to be marked for this calculation, not just
        // its node.
        if (elementKind == ekAansluiting && element.Storingen[bSV] != 0) {
          const auto& c = static_cast<const TAansluiting&>(element);
          if (c.SpanningsVastheidResult != nullptr) {
            // NeedLowVoltage and Latest keep their default of false, so the star lines do not
            // depend on the node's voltage level and only the maxima are written.
            TStiffnessSwitches on;
            on.dU = view.SVResultElementdU;
            on.Z = view.SVResultElementZ;
            on.OtherPhases = view.SVResultElementOverigeFasen;
            AddStiffnessLines(*c.SpanningsVastheidResult, network,
                              element.Knooppunt != nullptr ? element.Knooppunt->Unom : 0.0, on, lines);
          }
        }
        break;
      case bNT:
        if (elementKind == ekAansluiting && element.NettoetsResult != nullptr) {
          const TNettoetsElementResult& t = *element.NettoetsResult;
          // Reads as before --> after. The first line pairs the lowest current with the highest
          // voltage, the second the highest current with the lowest voltage.
          const std::string first = FD(0, t.Imin_voor) + " A / " + FD(0, t.Umax_voor) + " V --> " + FD(0, t.Imin_na) +
                                    " A / " + FD(0, t.Umax_na) + " V";
          const std::string second = FD(0, t.Imax_voor) + " A / " + FD(0, t.Umin_voor) + " V --> " +
                                     FD(0, t.Imax_na) + " A / " + FD(0, t.Umin_na) + " V";
          lines.Add(first);
          // If both extremes round to the same text, one line is enough.
          if (second != first) lines.Add(second);
        }
        break;
      default:
        break;
    }
  }

  // Removes the separator in front of the first part, so "; A; B" becomes "A; B".
  if (s.rfind("; ", 0) == 0) s.erase(0, 2);
  // An element without a node has no place for the summary, and a blank one would leave an empty
  // line at the node.
  if (!IsBlankText(s) && element.Knooppunt != nullptr) element.Knooppunt->ResultUpStrings.Add(s);
}

}  // namespace wexa
