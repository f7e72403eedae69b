/*
 * Turns the results of a run into chart data for the selected nodes, branches or elements visible
 * on a sheet. Each Build function creates a TReeksBouwer, which clears the chart and sets its
 * title, time axis and line style, then walks the network and adds series through it. Without a
 * result only the value title is filled. The entry number is a position in the caption lists as
 * well as a case in the Build functions, so both orders must change together.
 */
#include "core/windows/network/patroongrafiek.h"

#include <span>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/engineering/objecttests.h"
#include "core/model/berekening.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The difference is taken relative to the larger magnitude, so the order of a and b does not
// matter. With marge 0.1, 230 and 250 are equal (20 / 250 = 0.08), 200 and 230 are not (30 / 230 =
// 0.13). Two zeros return early, which avoids 0 / 0.
bool IsRelatiefGelijk(double a, double b, double marge) {
  const double m = std::max(std::fabs(a), std::fabs(b));
  return m == 0 || std::fabs(a - b) / m < marge;
}

}  // namespace

// One moment above 1000 makes the whole list count as date-times; 0, 1, 2 are plain item numbers,
// and so is an empty list.
bool HasDateTimes(const std::vector<double>& moments) {
  return std::any_of(moments.begin(), moments.end(), [](double m) { return m > 1000; });
}

// Decides between lines and loose points. Date-times may lie at most 0.05 apart between
// neighbouring computed steps: hourly steps (1/24 = 0.042) connect, one skipped hour (0.083) does
// not. Otherwise the computed steps must form one unbroken run: 0,1,1,0 connects, 1,0,1 does not.
// For date-times, moments must cover every computed step, or at() throws.
bool CanConnectPoints(const std::vector<double>& moments, const std::vector<bool>& computed) {
  if (HasDateTimes(moments)) {
    for (size_t j = 0; j < computed.size(); ++j) {
      if (!computed[j]) continue;
      size_t k = j + 1;
      while (k < computed.size() && !computed[k]) ++k;
      if (k < computed.size() && moments.at(k) - moments.at(j) > 0.05) return false;
    }
    return true;
  }
  const auto eerste = std::find(computed.begin(), computed.end(), true);
  // Must return before the range is formed: with nothing computed, eerste would be the end and
  // laatste the beginning.
  if (eerste == computed.end()) return true;
  // base() turns the reverse iterator into the position just past the last computed step, so that
  // step falls inside the range.
  const auto laatste = std::find(computed.rbegin(), computed.rend(), true).base();
  return std::all_of(eerste, laatste, [](bool b) { return b; });
}

// Both lists caption the same arrays: entry 0 plots Umin, shown as the evening voltage outside a
// profile run, entry 1 plots Umax, and entry 2 both.
std::vector<std::string> NodeChartEntries(const TNetwerk& n) {
  if (n.LSSubResultaat == sbLSprofiel) return {"Umin (V)", "Umax (V)", Vertaal("Umin en Umax (V)")};
  return {Vertaal("U,avond (V)"), Vertaal("U,middag (V)"), Vertaal("U,avond en middag (V)")};
}

// The order is three maximum entries, three minimum entries, then three pairs, with the loading
// first in each group; BuildBranchChart relies on this for entries 0, 3 and 6.
std::vector<std::string> BranchChartEntries(const TNetwerk& n) {
  if (n.LSSubResultaat == sbLSprofiel)
    return {Vertaal("Belastinggraad,max (%)"), "I1max (A)", "I2max (A)", Vertaal("Belastinggraad,min (%)"),
            "I1min (A)", "I2min (A)", Vertaal("Belastinggraad,max en min (%)"), Vertaal("I1max en I1min (A)"),
            Vertaal("I2max en I2min (A)")};
  return {Vertaal("Belastinggraad,avond (%)"), Vertaal("I1,avond (A)"), Vertaal("I2,avond (A)"),
          Vertaal("Belastinggraad,middag (%)"), Vertaal("I1,middag (A)"), Vertaal("I2,middag (A)"),
          Vertaal("Belastinggraad,avond en middag (%)"), Vertaal("I1,avond en middag (A)"),
          Vertaal("I2,avond en middag (A)")};
}

// BuildElementChart filters by these positions: loadings at 0, 2 and 4, voltages at 6 to 8, and
// the state of charge at 9.
std::vector<std::string> ElementChartEntries(const TNetwerk& n) {
  if (n.LSSubResultaat == sbLSprofiel)
    return {Vertaal("Belastinggraad,max (%)"), "Imax (A)", Vertaal("Belastinggraad,min (%)"), "Imin (A)",
            Vertaal("Belastinggraad,max en min (%)"), Vertaal("Imax en Imin (A)"), "Umin (V)", "Umax (V)",
            Vertaal("Umin en Umax (V)"), "SoC (%)"};
  // The state of charge has no caption in the yearly kinds; it can still be chosen.
  return {Vertaal("Belastinggraad,avond (%)"), Vertaal("I,avond (A)"), Vertaal("Belastinggraad,middag (%)"),
          Vertaal("I,middag (A)"), Vertaal("Belastinggraad,avond en middag (%)"), Vertaal("I,avond en middag (A)"),
          Vertaal("U,avond (V)"), Vertaal("U,middag (V)"), Vertaal("U,avond en middag (V)"), std::string()};
}

namespace {

// What the three charts share: the time axis, lines or points, the x value of each step, and
// one series per array over the computed steps.
class TReeksBouwer {
 public:
  TReeksBouwer(const TNetwerk& n, int32_t entry, const std::vector<std::string>& namen, TPatroonGrafiek& g)
      : n_(n), g_(g) {
    g = {};
    // The clamp protects only the title. Entry 12 of a list of ten takes the last caption, while
    // the Build functions match no case and add no series.
    g.WaardeTitel = namen.at(static_cast<size_t>(std::clamp(entry, 0, static_cast<int32_t>(namen.size()) - 1)));
    r_ = n.LSResult;
    if (!r_) return;
    profiel_ = n.LSSubResultaat == sbLSprofiel;
    const std::vector<double>& tijden = r_->Control.ProfielTijden;
    if (profiel_) {
      g.Tijd.DatumTijd = HasDateTimes(tijden);
      g.Tijd.Titel = Vertaal(g.Tijd.DatumTijd ? "tijd" : "item");
      g.Tijd.Stap = g.Tijd.DatumTijd ? 1.0 / 24 : 1;
      if (!tijden.empty()) {
        g.Tijd.Min = tijden.front();
        g.Tijd.Max = tijden.back();
      }
    } else {
      g.Tijd.Titel = Vertaal("jaar");
      g.Tijd.Min = 0;
      g.Tijd.Max = r_->Control.Jaar;
    }
    // A single moment, or a year of 0, would give an axis without width; 0 to 0 becomes -0.1 to
    // 0.1.
    if (g.Tijd.Min == g.Tijd.Max) {
      g.Tijd.Min -= 0.1;
      g.Tijd.Max += 0.1;
    }
    // Yearly runs pass zeros as moments, so only the test for gaps between computed steps applies.
    // The outcome holds for every series of the chart.
    lijn_ = CanConnectPoints(profiel_ ? tijden : std::vector<double>(r_->Berekend.size(), 0), r_->Berekend);
  }
  bool Resultaat() const { return r_ != nullptr; }
  // The series of one array of an object; throws std::out_of_range when it is shorter than
  // the run's steps, keeping the series added before.
  void Reeks(const std::string& titel, std::span<const float> waarden, bool op) {
    TGrafiekReeks s;
    s.Titel = titel;
    s.MarkeringOp = op;
    s.Lijn = lijn_;
    g_.Reeksen.push_back(s);
    // The series is added before it is filled, so the points read so far remain if the loop
    // throws. The reference stays valid because nothing else is added to Reeksen meanwhile.
    TGrafiekReeks& doel = g_.Reeksen.back();
    for (size_t i = 0; i < r_->Berekend.size(); ++i) {
      if (!r_->Berekend[i]) continue;
      // Checked only at computed steps: two values are enough for three steps when the third was
      // not computed.
      if (i >= waarden.size()) throw std::out_of_range("a series shorter than the run's steps");
      const double y = waarden[i];
      doel.Punten.push_back({X(i), y});
      hoogste = std::max(hoogste, y);
      laagste = std::min(laagste, y);
    }
  }
  // Loadings and currents: an axis whose values lie on one side of 0 reaches 0.
  void NulOpAs() {
    // To be called after the last series, since it reads the extremes of all of them. Values from
    // 20 to 80 set MinNul, values from -5 to 10 set neither flag. Without series the starting
    // extremes would set both, hence the return.
    if (g_.Reeksen.empty()) return;
    g_.MinNul = laagste > 0;
    g_.MaxNul = hoogste < 0;
  }
  const TLSNetwerkResult& R() const { return *r_; }
  // Running extremes over all series, started at opposite ends so that the first value replaces
  // both.
  double hoogste = -1e300, laagste = 1e300;

 private:
  // The later year of a one- or two-step run stands at its year on the axis.
  double X(size_t s) const {
    // Outside profile and period runs the last step is placed at Jaar: with Jaar 10, two steps
    // stand at 0 and 10, and a single step at 10.
    if (profiel_) return r_->Control.ProfielTijden.at(s);
    if (n_.LSSubResultaat == sbLSperiode || r_->Control.Jaar == 0) return static_cast<double>(s);
    const bool laatste = s + 1 == r_->Berekend.size();
    return laatste ? r_->Control.Jaar : static_cast<double>(s);
  }
  const TNetwerk& n_;
  TPatroonGrafiek& g_;
  const TLSNetwerkResult* r_ = nullptr;
  bool profiel_ = false, lijn_ = true;
};

// The arrays of an entry that charts a pair: [0] the first series (marker down for a "max"
// array), [1] the second; nullptr for none.
struct TPaar {
  // The defaults suit a max array followed by a min array, so {&r.Imax} alone gives one series
  // marked down. An entry that starts with a min array must pass true itself.
  const TLSReeks* Eerste = nullptr;
  bool EersteOp = false;
  const TLSReeks* Tweede = nullptr;
  bool TweedeOp = true;
};

// Both series carry the same title; only the marker direction tells them apart.
void VoegToe(TReeksBouwer& b, const std::string& titel, const TPaar& p) {
  if (p.Eerste) b.Reeks(titel, *p.Eerste, p.EersteOp);
  if (p.Tweede) b.Reeks(titel, *p.Tweede, p.TweedeOp);
}

}  // namespace

void BuildNodeChart(const TNetwerk& n, const TSheet* sheet, int32_t entry, TPatroonGrafiek& g) {
  TReeksBouwer b(n, entry, NodeChartEntries(n), g);
  if (!b.Resultaat()) return;
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k || !k->Selected || !HasNodePresentationVisibleOnSheet(k, sheet) || !k->Resultaten.Contains(bLS) ||
        !k->LSResult)
      continue;
    // Set once an object with results qualifies, separately from whether any series follows.
    g.Iets = true;
    if (entry == 0 || entry == 2) b.Reeks(k->Naam, k->LSResult->Umin, true);
    if (entry == 1 || entry == 2) b.Reeks(k->Naam, k->LSResult->Umax, false);
  }
  // The limits are drawn only when both extremes of the plotted voltages lie within 10% of them,
  // so this must follow the loop. With limits 207 and 253, values from 215 to 240 show the lines;
  // a highest value of 225 does not (28 / 253 = 0.11).
  const double umin = b.R().CalculationOptions.LS_Umin, umax = b.R().CalculationOptions.LS_Umax;
  if (!g.Reeksen.empty() && IsRelatiefGelijk(b.hoogste, umax, 0.1) && IsRelatiefGelijk(b.laagste, umin, 0.1)) {
    g.Grenslijnen = true;
    g.Umin = umin;
    g.Umax = umax;
  }
}

void BuildBranchChart(const TNetwerk& n, const TSheet* sheet, int32_t entry, TPatroonGrafiek& g) {
  TReeksBouwer b(n, entry, BranchChartEntries(n), g);
  if (!b.Resultaat()) return;
  const bool belasting = entry == 0 || entry == 3 || entry == 6;
  for (const TTak* t : n.TakLijst) {
    if (!t || !t->Selected || !HasBranchPresentationVisibleOnSheet(t, sheet) || !t->Resultaten.Contains(bLS) ||
        !t->LSResult)
      continue;
    // Set before the loading test, so a selected branch without a loading still counts although it
    // adds no series.
    g.Iets = true;
    if (belasting && !HasBranchLoading(*t)) continue;  // a link that is not limited has no loading
    const TLSTakResult& r = *t->LSResult;
    TPaar p;
    switch (entry) {
      case 0: p = {&r.BelastinggraadMax}; break;
      case 1: p = {&r.I1max}; break;
      case 2: p = {&r.I2max}; break;
      case 3: p = {&r.BelastinggraadMin, true}; break;
      case 4: p = {&r.I1min, true}; break;
      case 5: p = {&r.I2min, true}; break;
      case 6: p = {&r.BelastinggraadMax, false, &r.BelastinggraadMin}; break;
      case 7: p = {&r.I1max, false, &r.I1min}; break;
      case 8: p = {&r.I2max, false, &r.I2min}; break;
      default: break;
    }
    VoegToe(b, t->Naam, p);
  }
  // A three-winding transformer shows the page, though it charts nothing.
  for (const TDwTrafo* d : n.DwTrafoLijst)
    if (d && d->Selected && HasThreeWindingTransformerPresentationVisibleOnSheet(d, sheet) &&
        d->Resultaten.Contains(bLS))
      g.Iets = true;
  b.NulOpAs();
}

void BuildElementChart(const TNetwerk& n, const TSheet* sheet, int32_t entry, TPatroonGrafiek& g) {
  TReeksBouwer b(n, entry, ElementChartEntries(n), g);
  if (!b.Resultaat()) return;
  const bool belasting = entry == 0 || entry == 2 || entry == 4;
  const bool spanning = entry >= 6 && entry <= 8;
  for (const TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    for (const TElement* e : k->ElementLijst) {
      if (!e || !e->Selected || !HasElementPresentationVisibleOnSheet(e, sheet) || !e->Resultaten.Contains(bLS) ||
          !e->LSResult)
        continue;
      g.Iets = true;
      if (belasting && !HasElementKindLoading(*e)) continue;
      // Voltages are charted only for elements of kind ekAansluiting; the test on Uachter that
      // follows is needed before cases 6 to 8 dereference it.
      if (spanning && GetElementKindCode(e) != ekAansluiting) continue;
      if (entry == 9 && !IsBatteryObject(e)) continue;
      const TLSElementResult& r = *e->LSResult;
      // A house connection without the point behind it has no voltages to chart.
      if (spanning && !r.Uachter) continue;
      TPaar p;
      switch (entry) {
        case 0: p = {&r.BelastinggraadMax}; break;
        case 1: p = {&r.Imax}; break;
        case 2: p = {&r.BelastinggraadMin, true}; break;
        case 3: p = {&r.Imin, true}; break;
        case 4: p = {&r.BelastinggraadMax, false, &r.BelastinggraadMin}; break;
        case 5: p = {&r.Imax, false, &r.Imin}; break;
        case 6: p = {&r.Uachter->Umin, true}; break;
        case 7: p = {&r.Uachter->Umax}; break;
        // The minimum comes first here, so both marker directions are given explicitly, the
        // reverse of the defaults.
        case 8: p = {&r.Uachter->Umin, true, &r.Uachter->Umax, false}; break;
        case 9: p = {&r.SoC, true}; break;
        default: break;
      }
      VoegToe(b, e->Naam, p);
    }
  }
  // Voltage axes are not pulled to 0, as in the node chart; the state of charge is treated like
  // loadings and currents.
  if (!spanning) b.NulOpAs();
}

}  // namespace wexa
