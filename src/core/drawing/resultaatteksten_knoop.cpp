/*
 * Builds the text lines shown at a node for one calculation kind. BuildNodeResultTexts empties the
 * node's two text lists, adds the label lines switched on in the view, and goes on only if
 * ShowsKind accepts the kind. The switch then hands larger results to a helper and formats smaller
 * ones in place, mostly into ResultUpStrings. For load flow and network loading, the ViewIndex of
 * the network result picks one step or, at -1, extremes over the steps. The helpers dereference
 * the node's result pointer at once, so the null tests in the switch must come first.
 */
#include <cmath>
#include <string>

#include "core/calc/reducties.h"
#include "core/drawing/labelregels.h"
#include "core/drawing/resultaathulp.h"
#include "core/drawing/resultaatregels.h"
#include "core/drawing/resultaatteksten.h"
#include "core/drawing/weergave.h"
#include "core/drawing/weergavetekst.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "platform/stringlist.h"

namespace wexa {

using resultaathulp::DivideByVoltage;
using resultaathulp::FD;
using resultaathulp::Mod;

namespace {

void AddNodeLoadFlowLines(const TKnooppunt& node, const TNetwerk& network, const TView& view, TStringList& lines) {
  const TLFKnoopResult& r = *node.LFResult;
  // Without a network result the index falls back to -1, which gives the range form.
  const int32_t v = network.LFResult != nullptr ? network.LFResult->ViewIndex : -1;
  const double unom = node.Unom;
  const auto RV = [&view](int32_t d, double x) { return FormatResultValue(d, view, x); };
  if (v == -1) {
    const double lo = GetLFNodeVoltageMinimum(r, 0);
    const double hi = GetLFNodeVoltageMaximum(r, 0);
    if (view.LFResultKnooppuntUmod) lines.Add(RV(3, lo) + " ... " + RV(3, hi) + " kV");
    // Both ends of the range must divide, otherwise no per unit line appears. With unom 10,
    // voltages of 9.8 and 10.2 give 0.98 and 1.02.
    double plo = 0, phi = 0;
    if (view.LFResultKnooppuntUpu && DivideByVoltage(lo, unom, plo) && DivideByVoltage(hi, unom, phi))
      lines.Add(RV(3, plo) + " ... " + RV(3, phi) + " pu");
    // The spread is a fraction of unom until it is printed: Umax 10.2, Umin 9.8 and unom 10 give
    // 0.04, which becomes 4 %.
    double du = 0;
    if (view.LFResultKnooppuntdU && DivideByVoltage(r.Umax - r.Umin, unom, du))
      lines.Add("dU: " + RV(1, du * 100.0) + " %");
    return;
  }
  double u = 0;
  // A step that is not flagged as calculated, or has no voltage entry, yields no lines at all, so
  // the initial zero is not shown as a voltage.
  if (!resultaathulp::FlagAt(r.Berekend, v) || !resultaathulp::EntryAt(r.Umod, v, u)) return;
  if (view.LFResultKnooppuntUmod) lines.Add(RV(3, u) + " kV");
  double pu = 0;
  if (view.LFResultKnooppuntUpu && DivideByVoltage(u, unom, pu)) lines.Add(RV(3, pu) + " pu");
}

// One network-loading line from four values (U, dU, dV, Uh).
std::string NodeLoadingLine(const TView& view, double u, double du, double dv, double uh) {
  std::string line;
  if (view.LSResultKnooppuntUmodVolt) line = FD(0, u) + " V";
  // After a voltage the percentages go between brackets without labels; with no voltage in front
  // they need the dU and dV labels to be told apart.
  if (view.LSResultKnooppuntUmodProcent || view.LSResultKnooppuntVmodProcent) {
    if (!line.empty()) {
      const std::string a = view.LSResultKnooppuntUmodProcent ? FD(1, du) + " %" : std::string();
      const std::string b = view.LSResultKnooppuntVmodProcent ? FD(1, dv) + " %" : std::string();
      line += JoinTwoTexts(a, b, "; ", " (", ")");
    } else {
      const std::string a = view.LSResultKnooppuntUmodProcent ? "dU: " + FD(1, du) + " %" : std::string();
      const std::string b = view.LSResultKnooppuntVmodProcent ? "dV: " + FD(1, dv) + " %" : std::string();
      line = JoinTwoTexts(a, b, "; ", "", "");
    }
  }
  // Uh only follows a printed voltage, and only above 0.5, since a smaller value would round to 0
  // V. With u = 230, uh = 12 and the percentages off, the line reads 230 V & 12 V.
  if (view.LSResultKnooppuntUmodVolt && view.LSResultKnooppuntHulp && uh > 0.5) line += " & " + FD(0, uh) + " V";
  return line;
}

void AddNodeLoadingLines(const TKnooppunt& node, const TNetwerk& network, const TView& view, TStringList& lines) {
  const TLSKnoopResult& r = *node.LSResult;
  const int32_t v = network.LSResult != nullptr ? network.LSResult->ViewIndex : -1;
  const bool profile = network.LSSubResultaat == sbLSprofiel;
  const int welke = view.LSResultKnooppuntWelke;
  // Midday from the maximum arrays, evening from the minimum arrays.
  const auto build = [&](bool midday) -> std::string {
    // Only u decides whether there is a line for one step. The other three are read without
    // testing the outcome, so they start at zero.
    double u = 0, du = 0, dv = 0, uh = 0;
    if (v == -1) {
      // Maximum codes sit one above the minimum codes: pick(2) asks for code 3 at midday and code
      // 2 in the evening.
      const auto pick = [&r, midday](int32_t code) {
        return midday ? GetLSNodeResultMaximum(r, code + 1) : GetLSNodeResultMinimum(r, code);
      };
      u = pick(0), du = pick(2), dv = pick(4), uh = pick(6);
    } else {
      if (!resultaathulp::EntryAt(midday ? r.Umax : r.Umin, v, u)) return {};
      resultaathulp::EntryAt(midday ? r.dUmax : r.dUmin, v, du);
      resultaathulp::EntryAt(midday ? r.dVmax : r.dVmin, v, dv);
      resultaathulp::EntryAt(midday ? r.Uhmax : r.Uhmin, v, uh);
    }
    return NodeLoadingLine(view, u, du, dv, uh);
  };
  // welke 0 gives both lines, 1 the evening and 2 midday; a profile result gives both whatever
  // welke says.
  const std::string m = (welke == 0 || welke == 2 || profile) ? build(true) : std::string();
  const std::string a = (welke == 0 || welke == 1 || profile) ? build(false) : std::string();
  if (!m.empty()) lines.Add(m);
  // The comparison is on formatted text, so 229.8 and 230.3 V both read 230 V and share one line
  // if the other shown parts agree.
  if (!a.empty() && a != m) lines.Add(a);
}

void AddNodeLF9Lines(TKnooppunt& node, const TNetwerk& network, const TView& view, TStringList& lines) {
  const TLF9KnoopResult& r = *node.LF9Result;
  int32_t k = network.LF9Result != nullptr ? network.LF9Result->Control.Ushow : 0;
  // Ushow becomes an index into TLF9Waarde below. A value outside -1 to 1 is replaced by 0, not
  // moved to the nearest bound: 5 gives 0.
  if (k < -1 || k > 1) k = 0;
  if (view.LF9ResultKnooppuntDetails) {
    const struct {
      const char* label;
      const TLF9Waarde& value;
    } rows[] = {{"Ua : ", r.Ua},  {"Ub : ", r.Ub},  {"Uc : ", r.Uc},  {"Un : ", r.Un},
                {"Upe: ", r.Upe}, {"Uan: ", r.Uan}, {"Ubn: ", r.Ubn}, {"Ucn: ", r.Ucn}};
    for (const auto& row : rows) {
      // Element 2 is shown through its complex square root, so 9 at 40 degrees appears as 3 at 20
      // degrees.
      const TComplex spread = ComputeComplexSqrt(row.value[2]);
      lines.Add(std::string(row.label) + FD(1, Mod(row.value[0])) + " (" + FD(0, resultaathulp::Degrees(row.value[0])) +
                "\u00b0) \u00b1 " + FD(1, Mod(spread)) + " (" + FD(0, resultaathulp::Degrees(spread)) + "\u00b0) V");
    }
  }
  // Low voltage nodes show voltages to neutral, other nodes show voltages between phases. The
  // neutral voltage is always listed at low voltage; elsewhere it must reach 0.5 V, below which it
  // would round to zero.
  if (IsLowVoltageNode(&node)) {
    lines.Add("UL1N: " + FD(0, Mod(r.Uan[k])) + " V");
    lines.Add("UL2N: " + FD(0, Mod(r.Ubn[k])) + " V");
    lines.Add("UL3N: " + FD(0, Mod(r.Ucn[k])) + " V");
    lines.Add("UN: " + FD(0, Mod(r.Un[k])) + " V");
    if (Mod(r.Upe[k]) >= 0.5) lines.Add("UPE: " + FD(0, Mod(r.Upe[k])) + " V");
  } else {
    lines.Add("Uab: " + FD(0, Mod(r.Uab[k])) + " V");
    lines.Add("Uac: " + FD(0, Mod(r.Uac[k])) + " V");
    lines.Add("Ubc: " + FD(0, Mod(r.Ubc[k])) + " V");
    if (Mod(r.Un[k]) >= 0.5) lines.Add("Un: " + FD(0, Mod(r.Un[k])) + " V");
    if (Mod(r.Upe[k]) >= 0.5) lines.Add("Ue: " + FD(0, Mod(r.Upe[k])) + " V");
  }
  // Goes to StoringStrings instead of the passed list, which is why node is not const here.
  if (node.s_PE_a) node.StoringStrings.Add("Ie: " + FD(0, Mod(r.Ie)) + " A");
  // Both tables must keep the same order, because n picks the pair and also makes the label. The
  // threshold looks at the first table while the text prints the second: n = 2 tests Uh3 and
  // prints Uh3n.
  const TLF9Waarde* aux[4] = {&r.Uh1, &r.Uh2, &r.Uh3, &r.Uh4};
  const TLF9Waarde* auxN[4] = {&r.Uh1n, &r.Uh2n, &r.Uh3n, &r.Uh4n};
  for (int n = 0; n < 4; ++n)
    if (Mod((*aux[n])[k]) >= 0.5)
      lines.Add("Uh" + std::to_string(n + 1) + "N: " + FD(0, Mod((*auxN[n])[k])) + " V");
}

}  // namespace

void BuildNodeResultTexts(TKnooppunt& node, const TNetwerk& network, const TView& view, TBerekening kind) {
  TStringList& lines = node.ResultUpStrings;
  lines.Clear();
  node.StoringStrings.Clear();
  if (view.ResultKnooppuntNaam) AddLabelLine(lines, node.Naam);
  if (view.ResultKnooppuntShort) AddLabelLine(lines, node.ShortNaam);
  if (view.ResultKnooppuntID) AddLabelLine(lines, node.ID);
  if (view.ResultKnooppuntBijzonderheden) AddParticularsLines(node.Bijzonderheden, network.Eigenschappen, lines);
  // The label lines above stay even when this kind is not shown.
  if (!resultaathulp::ShowsKind(node, kind)) return;
  const bool faultPoint = node.Storingen[kind] != 0;
  switch (kind) {
    case bLF:
      if (node.LFResult != nullptr) AddNodeLoadFlowLines(node, network, view, lines);
      break;
    case bB:
      if (node.BetrouwbaarheidResult != nullptr)
        AddReliabilityLines(*node.BetrouwbaarheidResult, view, view.BResultKnooppuntF, view.BResultKnooppuntD,
                                view.BResultKnooppuntPmj, view.BResultKnooppuntP, lines);
      break;
    case bLS:
      if (node.LSResult != nullptr) AddNodeLoadingLines(node, network, view, lines);
      break;
    case bWexa:
      if (node.WexaResult != nullptr) {
        TTouchVoltageSwitches on;
        on.If = view.WEXAResultKnooppuntIf;
        on.Uf = view.WEXAResultKnooppuntUf;
        on.Ua = view.WEXAResultKnooppuntUa;
        on.Im = view.WEXAResultKnooppuntIm;
        on.T = view.WEXAResultKnooppuntT;
        on.Verdict = view.WEXAResultKnooppuntAanrakingsveiligheid;
        AddTouchVoltageLines(*node.WexaResult, faultPoint, on, "", lines);
      }
      break;
    case bKRT:
      if (node.KortsluitResult != nullptr)
        AddShortCircuitFaultLines(*node.KortsluitResult, view.KRTResultKnooppuntTk,
                                  view.KRTResultKnooppuntNetveiligheid, lines);
      break;
    case bSV:
      // These lines need a fault point, whereas the bWexa case merely passes faultPoint on.
      if (faultPoint && node.SpanningsVastheidResult != nullptr) {
        TStiffnessSwitches on;
        on.dU = view.SVResultKnooppuntdU;
        on.Z = view.SVResultKnooppuntZ;
        on.OtherPhases = view.SVResultKnooppuntOverigeFasen;
        on.LowVoltage = IsLowVoltageNode(&node);
        on.NeedLowVoltage = true;
        on.Latest = true;
        AddStiffnessLines(*node.SpanningsVastheidResult, network, node.Unom, on, lines);
      }
      break;
    case b9LF:
      if (node.LF9Result != nullptr) AddNodeLF9Lines(node, network, view, lines);
      break;
    case b9H:
      // The results hold squared RMS values, hence the roots: 52900 becomes 230 V.
      if (const TH9KnoopResult* h = node.H9Result) {
        if (IsLowVoltageNode(&node)) {
          lines.Add("Urms,L1N: " + FD(1, std::sqrt(h->Uan_rms_Kwadraat)) + " V");
          lines.Add("Urms,L2N: " + FD(1, std::sqrt(h->Ubn_rms_Kwadraat)) + " V");
          lines.Add("Urms,L3N: " + FD(1, std::sqrt(h->Ucn_rms_Kwadraat)) + " V");
        } else {
          lines.Add("Urms,L1L2: " + FD(0, std::sqrt(h->Uab_rms_Kwadraat)) + " V");
          lines.Add("Urms,L1L3: " + FD(0, std::sqrt(h->Uac_rms_Kwadraat)) + " V");
          lines.Add("Urms,L2L3: " + FD(0, std::sqrt(h->Ubc_rms_Kwadraat)) + " V");
        }
        lines.Add("THD: " + FD(2, h->THD) + " %");
      }
      break;
    case bFl:
      if (const TFlikkerKnoopResult* f = node.FlikkerResult) {
        lines.Add("dUmax: " + FD(1, f->dUmaxperc) + " %");
        // Plt3 holds a cube: 0.512 gives a Plt of 0.8.
        lines.Add("Plt: " + FD(3, std::cbrt(f->Plt3)));
      }
      break;
    case bMacro:
      if (node.MacroResult != nullptr) lines.AddStrings(node.MacroResult->Strings);
      break;
    case bMon:
      if (const TMonitorKnoopResult* m = node.MonitorResult) {
        // Ua is printed alone as U only if Ub and Uc are both -1; one other value is enough for
        // the three-line form.
        if (m->Ub != -1 || m->Uc != -1) {
          lines.Add("ab: " + FD(2, m->Ua) + " kV");
          lines.Add("ac: " + FD(2, m->Ub) + " kV");
          lines.Add("bc: " + FD(2, m->Uc) + " kV");
        } else {
          lines.Add("U: " + FD(2, m->Ua) + " kV");
        }
      }
      break;
    case bNT:
      if (const TNettoetsKnoopResult* t = node.NettoetsResult) {
        const std::string first = FD(0, t->Umax_voor) + " --> " + FD(0, t->Umax_na) + " V";
        const std::string second = FD(0, t->Umin_voor) + " --> " + FD(0, t->Umin_na) + " V";
        lines.Add(first);
        // The minimum pair is dropped when it reads the same as the maximum pair after rounding.
        if (second != first) lines.Add(second);
      }
      break;
    default:
      break;
  }
}

}  // namespace wexa
