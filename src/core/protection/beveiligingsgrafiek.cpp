/*
 * Turns the selected objects of a network into the curves, marks and axis limits of a current-time
 * chart. Setup comes first: it stores the network and sheet, notes which kinds of curve the
 * selection offers, collects short-circuit currents and copies the user's own curves. BuildCurves
 * can then run repeatedly with different options; it rebuilds the series from the network, passing
 * a TBouw to the helpers, which append to g.Series and widen one shared range. That range finally
 * gives the axis limits, and marks are re-attached to the new series. Edited own curves reach the
 * network only through CommitEigenKarakteristieken.
 */
#include "core/protection/beveiligingsgrafiek.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/drawing/kleuren.h"
#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Pairs with kDamageTime by index: a current as a multiple of nominal current and the time in
// seconds that goes with it. Row 0 is a zero placeholder, so loops run from 1 to 39. Multiples
// must rise and times fall, because DamageKnee looks for the first larger multiple and
// interpolates between neighbours.
constexpr double kDamageMultiple[40] = {
    0.0,    2.0,    2.0286, 2.0755, 2.1545, 2.217,  2.3161, 2.4042, 2.5305, 2.6992, 2.7562, 2.8556, 2.9125, 3.0262,
    3.0902, 3.2072, 3.3851, 3.4544, 3.6245, 3.7899, 3.8742, 4.1968, 4.2754, 4.5193, 4.7774, 4.9112, 5.3366, 5.5628,
    5.9061, 6.814,  8.3077, 8.9852, 9.1943, 11.686, 15.696, 16.285, 18.023, 20.133, 22.077, 25.0};
constexpr double kDamageTime[40] = {
    0.0,    1923.5, 1827.5, 1585.8, 1303.6, 1112.9, 894.37, 742.52, 593.93, 449.29, 413.2,  359.38, 333.6,  287.47,
    264.38, 227.81, 183.93, 173.13, 147.12, 126.19, 117.68, 89.022, 83.022, 71.207, 60.228, 57.49,  47.288, 43.087,
    38.535, 28.086, 18.826, 16.026, 15.341, 9.1541, 5.0235, 4.7068, 3.8356, 2.9976, 2.5002, 2.0};

// NaN fails the comparison and infinity the second test, so what passes has a finite logarithm.
bool Positief(double x) { return x > 0 && std::isfinite(x); }
bool Toonbaar(const TStroomTijdPunt& p) { return Positief(p.I) && Positief(p.T); }

// The colours the chart gives its curves in the "kleur" schemes ($BBGGRR), each readable on the
// white chart and none like another: a device takes the first one no curve has yet, so that the
// curves of a selection differ as long as the palette lasts.
constexpr TColor kAutomatischPalet[] = {0x0000FF, 0x008000, 0xFF0000, 0xFF00FF, 0x808000, 0x000080, 0x0080FF,
                                        0x800080, 0x008080, 0x800000, 0x808080, 0x8B3D48, 0x00A0A0, 0x000000};

// Looks at the colours already in use rather than at a counter, so curves coloured by other means
// are avoided too. When all 14 entries are taken the choice follows the number of series: with 14
// series it starts again at entry 0.
TColor AutomatischeKleur(const std::vector<TGrafiekSerie>& series) {
  constexpr size_t n = std::size(kAutomatischPalet);
  for (const TColor k : kAutomatischPalet)
    if (std::none_of(series.begin(), series.end(), [k](const TGrafiekSerie& s) { return s.Kleur == k; })) return k;
  return kAutomatischPalet[series.size() % n];
}

// The running state of one rebuild.
struct TBouw {
  TBeveiligingsGrafiek& g;
  const TBeveiligingsOpties& o;
  // Counts the curves that get their own pen style; the second curve of a hatched pair is a copy
  // and does not raise it. BuildCurves sets it back to 0 before the user's own curves.
  int32_t teller{0};
  // The range starts inside out so that the first point sets the maxima. The minima start at
  // finite values and therefore never end above 10000 A and 1000 s, even if all points lie higher.
  double minI{10000}, maxI{0}, minT{1000}, maxT{0};

  // Conversion needs both the option and a known chart voltage; the second test also keeps Factor
  // from dividing by zero.
  bool Bij() const { return o.ZelfdeSpanning && g.U > 0; }
  // Refers a current to the chart voltage at equal power. With g.U at 10 kV, 100 A at 0.4 kV
  // becomes 100 * 0.4 / 10 = 4 A.
  double Factor(double Uobj) const { return Bij() ? Uobj / g.U : 1.0; }

  void Verbreed(const TStroomTijdPunt& p) {
    if (!Toonbaar(p)) return;
    minI = std::min(minI, p.I);
    maxI = std::max(maxI, p.I);
    minT = std::min(minT, p.T);
    maxT = std::max(maxT, p.T);
  }
  void VerbreedSerie(const TGrafiekSerie& s) {
    for (const auto& p : s.Punten) Verbreed(p);
  }

  // A new line series in the chosen colour-and-style scheme.
  TGrafiekSerie& NieuweSerie(const TKardonObject* object, TBevKarakteristiekSoort soort) {
    // The returned reference points into g.Series and dies at the next push_back, so a caller must
    // finish with it before adding another series. KleurEnStijl carries two choices: its half
    // picks the colour source (object, palette, black) and an odd value adds a pen style, so 3
    // means palette colours with varying pens.
    TGrafiekSerie s;
    s.Soort = soort;
    s.Dikte = o.Dikte;
    ++teller;
    switch (o.KleurEnStijl) {
      case 0: case 1: s.Kleur = object ? GetPresentationDrawColour(object, g.ThisSheet, 1) : 0; break;
      // The new series is not in the list yet, so its own default colour does not count as taken.
      case 2: case 3: s.Kleur = AutomatischeKleur(g.Series); break;
      default: s.Kleur = 0; break;
    }
    if (o.KleurEnStijl % 2 == 1) s.Pen = StijlVanTeller(teller);
    g.Series.push_back(std::move(s));
    return g.Series.back();
  }
  static TGrafiekPen StijlVanTeller(int32_t teller) {
    switch ((teller - 1) % 4) {
      case 0: return TGrafiekPen::Streep;
      case 1: return TGrafiekPen::Punt;
      case 2: return TGrafiekPen::StreepPunt;
      default: return TGrafiekPen::StreepPuntPunt;
    }
  }
};

void Add(TGrafiekSerie& s, double I, double T) {
  // A logarithmic axis shows nothing at or below zero.
  if (Positief(I) && Positief(T)) s.Punten.push_back({I, T});
}

// The sort must be stable: points with equal current form a vertical piece, such as the drop at
// the knee of a damage curve, and have to keep their order in time.
void SorteerOpStroom(TStroomTijd& p) {
  std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.I < b.I; });
}

std::string NaamOf(const std::string& naam, const std::string& woord) { return naam.empty() ? woord : naam; }

// Levels are compared as text, so voltages that format alike become one choice. BuildCurves parses
// that text back into g.U, which means conversions use the displayed value and not the exact
// nominal voltage.
void AddVoltageLevel(TBeveiligingsGrafiek& g, double U) {
  if (!Positief(U)) return;
  const std::string t = FormatFloatThreeSignificant(3, U);
  if (std::find(g.Spanningen.begin(), g.Spanningen.end(), t) == g.Spanningen.end()) g.Spanningen.push_back(t);
}

double SecundairUnom(const TSecundair* s) { return ObjectSideNominalVoltage(s->KardonObject, s->Zijde); }

// One fuse or relay: the trip (or -10 %) curve and, with a delay or for a fuse, the
// switch-off (or melting) curve, with a hatching pair between them.
void AddProtectionCurve(TBouw& b, const TSecundair& sec, int32_t lijstIndex, TBeveiligingSoort soort,
                        double schakeltijd, double uitgangstijd, TStroomTijd punten, int32_t richting,
                        bool tweede) {
  const bool zekering = GetSecondaryKindCode(&sec) == skSmeltVeiligheid;
  const double vertraging = schakeltijd + uitgangstijd;
  const double f = b.Factor(SecundairUnom(&sec));
  const TBevKarakteristiekSoort kind = soort == bsStroom ? bksStroom : soort == bsAard ? bksAard : bksThermisch;
  const std::string naam = sec.Naam.empty() ? " " : sec.Naam;

  // Fills one series from the same points, scaled in current and shifted in time. The curve is
  // extended straight up to 10000 s at its lowest current and level out to 1000000 A at its last
  // time, so that it runs off the chart instead of ending in it. Those ends widen the range too;
  // AutomaticAxisLimits caps them at 10000 s and 100000 A.
  auto vul = [&](TGrafiekSerie& s, double schaal, double dt) {
    s.SecundairAanwezig = true;
    s.SecundairLijstIndex = lijstIndex;
    s.BeveiligingSoort = soort;
    s.Stroom2 = tweede;
    std::vector<TStroomTijdPunt> p;
    for (const auto& q : punten) p.push_back({q.I * schaal * f, q.T + dt});
    if (p.empty()) return;
    if (p.front().T < 10000) Add(s, p.front().I, 10000);
    for (const auto& q : p) Add(s, q.I, q.T);
    if (p.back().I < 1000000) Add(s, 1000000, p.back().T);
    b.VerbreedSerie(s);
  };

  TGrafiekSerie& eerste = b.NieuweSerie(&sec, kind);
  // A relay with a direction is dashed whatever pen the scheme chose, and its switch-off curve
  // inherits this through the copy below.
  if (richting != 0) eerste.Pen = TGrafiekPen::Streep;
  eerste.Titel = naam + (vertraging > 0 ? " (" + Vertaal("trippen") + ")" : "") + (zekering ? " (-10%)" : "");
  // A fuse is drawn as a band from 0.9 times its current to its nominal curve: a point at 100 A
  // gives 90 A here and 100 A in the second series.
  vul(eerste, zekering ? 0.9 : 1.0, 0);
  const int32_t i1 = static_cast<int32_t>(b.g.Series.size()) - 1;
  // A relay gets its second curve by adding the delay to the times: with 0.08 s switching and 0.02
  // s output time, a point at 0.3 s moves to 0.4 s. Without a delay both curves would coincide, so
  // the relay keeps one.
  if (vertraging > 0 || zekering) {
    // A copy, so that colour, pen and width match the first curve. The push_back below may move
    // the vector's storage and leave eerste dangling, which is why the code goes on with back()
    // and the index i1.
    TGrafiekSerie tweedeSerie = b.g.Series.back();
    tweedeSerie.Punten.clear();
    tweedeSerie.Titel = naam + (zekering ? "" : " (" + Utf8LowerCase(Vertaal("uitschakelen")) + ")");
    b.g.Series.push_back(std::move(tweedeSerie));
    vul(b.g.Series.back(), 1.0, vertraging);
    b.g.HatchSeriesIndices.emplace_back(i1, i1 + 1);
  }
  if (b.g.bKortsluitstromen) {
    // Passes this device's colour on to its short-circuit line, which BuildCurves draws later.
    // Entry 0 of these lists is a placeholder. A device with several relays calls this for each of
    // them, and the last one drawn decides the colour.
    for (size_t n = 1; n < b.g.Kortsluitstromen.size(); ++n)
      if (b.g.KortsluitstromenSecundairNrs.at(n) == sec.Nr) {
        const TGrafiekSerie& laatste = b.g.Series.back();
        b.g.KortsluitstromenLineColors.at(n) = laatste.Kleur;
        break;
      }
  }
}

void AddThermalCapacityCurve(TBouw& b, const TKardonObject* object, const std::string& titel, double Uobj,
                             double In, double K) {
  if (b.Bij()) {
    const double f = Uobj / b.g.U;
    In *= f;
    // K holds a squared current and so takes the factor squared; the times then stay the same
    // after conversion. An object voltage of 0 makes both values 0 and the test below drops the
    // curve.
    K *= f * f;
  }
  if (!Positief(In) || !Positief(K)) return;
  TGrafiekSerie& s = b.NieuweSerie(object, bksThermischeBelastbaarheid);
  s.Titel = titel;
  const double tn = K / std::pow(In / 1000, 2);
  double I1;
  if (tn < 10) {
    I1 = In;
    Add(s, In, tn);
    // Only current and longest time widen the range. The end at 0.1 s need not, since the
    // automatic time axis starts at 0.01 s or lower.
    b.minI = std::min(b.minI, In);
    b.maxT = std::max(b.maxT, tn);
  } else {
    I1 = 1000 * std::sqrt(K / 10);
    Add(s, I1, 10);
    b.minI = std::min(b.minI, I1);
    b.maxT = std::max(b.maxT, 10.0);
  }
  const double I01 = 1000 * std::sqrt(K / 0.1);
  const double step = (I01 - I1) / 102;
  for (int k = 1; k <= 100; ++k) {
    const double I = I1 + k * step;
    Add(s, I, K / std::pow(I / 1000, 2));
  }
  Add(s, I01, 0.1);
  b.maxI = std::max(b.maxI, I01);
  // If the nominal current already lies beyond the 0.1 s current, step is negative and the points
  // were added from high to low.
  SorteerOpStroom(s.Punten);
}

void AddDamageSeries(TBouw& b, const TKardonObject* object, const std::string& titel,
                     const std::vector<double>& I, const std::vector<double>& T) {
  TGrafiekSerie& s = b.NieuweSerie(object, bksThermischeBelastbaarheid);
  s.Titel = titel;
  // Index 0 of both lists is the placeholder that DamageKnee and WholeTable put there.
  for (size_t k = 1; k < I.size() && k < T.size(); ++k) Add(s, I[k], T[k]);
  SorteerOpStroom(s.Punten);
  b.VerbreedSerie(s);
}

// The knee of a damage curve: the table down to f . M, a drop to 2 / f^2 and the constant-I2t
// line to the full short-circuit current at 2 s. False when the table is not cut.
bool DamageKnee(double Snom, double Inom, double Ik2s, double s, std::vector<double>& I, std::vector<double>& T) {
  const double f = Snom <= 5 ? 0.7 : 0.5;
  const double tk = 2 / (f * f);
  const double M = Ik2s / (Inom / 1000);
  const double m = f * M;
  double tt;
  int p;
  if (kDamageMultiple[1] >= m) {
    // The cut lies at or before the first table row, so no row is kept and the curve consists of
    // the three knee points, starting at 1000 s.
    tt = 1000;
    p = 0;
  } else {
    int j = 2;
    while (j <= 39 && !(kDamageMultiple[j] > m)) ++j;
    if (j <= 39) {
      // Interpolates on logarithms of both values, which is a straight line on the chart's axes.
      // Row j is the first one beyond m, so the last row kept is j - 1.
      const double slope = (std::log10(kDamageTime[j]) - std::log10(kDamageTime[j - 1])) /
                           (std::log10(kDamageMultiple[j]) - std::log10(kDamageMultiple[j - 1]));
      tt = std::pow(10, std::log10(kDamageTime[j]) + slope * (std::log10(m) - std::log10(kDamageMultiple[j])));
      p = j - 1;
    } else {
      // The cut lies at or beyond the last multiple, 25. A time of 0 fails the test below, so the
      // caller falls back on the whole table.
      tt = 0;
      p = 39;
    }
  }
  if (!(tt > tk)) return false;
  I.assign(1, 0.0);
  T.assign(1, 0.0);
  for (int k = 1; k <= p; ++k) {
    I.push_back(kDamageMultiple[k] * s);
    T.push_back(kDamageTime[k]);
  }
  for (auto [mi, ti] : {std::pair{m, tt}, std::pair{m, tk}, std::pair{M, 2.0}}) {
    I.push_back(mi * s);
    T.push_back(ti);
  }
  return true;
}

void WholeTable(double s, std::vector<double>& I, std::vector<double>& T) {
  I.assign(1, 0.0);
  T.assign(1, 0.0);
  for (int k = 1; k <= 39; ++k) {
    I.push_back(kDamageMultiple[k] * s);
    T.push_back(kDamageTime[k]);
  }
}

void AddInrush(TBouw& b, const TTrafo& t) {
  const TTrafotype* type = t.TrafoType;
  if (!type || type->Ki == 0 || type->Tau == 0 || !Positief(type->Unom1)) return;
  const double In = type->Snom * 1000 / (kSqrt3 * type->Unom1);
  const double f = b.Bij() ? type->Unom1 / b.g.U : 1.0;
  // The peak of Ki times nominal current, divided by sqrt 2 to an effective value and decaying
  // with Tau.
  auto I = [&](double tt) { return f * (type->Ki * In / std::sqrt(2.0)) * std::exp(-tt / type->Tau); };
  // Solves the decay for 0.1 In. With Ki = 10 and Tau = 0.2 s the end is -0.2 * ln(0.01414) = 0.85
  // s, and the current at 0.01 s is about 6.7 In.
  const double tEnd = -type->Tau * std::log(0.1 * std::sqrt(2.0) / type->Ki);
  // A Ki at or below 0.1 . sqrt 2 never rises above 0.1 In: its end lies at or before t = 0,
  // which a logarithmic time axis cannot show.
  if (!Positief(tEnd) || !Positief(In)) return;
  TGrafiekSerie& s = b.NieuweSerie(&t, bksInrush);
  s.Titel = NaamOf(t.Naam, GetBranchKindWordOf(&t)) + " (" + Vertaal("inrush") + ")";
  // Twenty logarithmic steps from 0.01 s, then the end itself. The steps are counted: an
  // end a few ulps above 0.01 s makes a step that rounds to nothing, and a loop that waits
  // for the time to pass the end would never stop.
  constexpr int32_t Steps = 20;
  const double start = std::log10(0.01);
  const double delta = (std::log10(tEnd) - start) / Steps;
  for (int32_t k = 0; k < Steps; ++k) {
    const double tt = std::pow(10, start + k * delta);
    // An end at or before 0.01 s stops at the first step, leaving the end point alone in the
    // series.
    if (!(tt < tEnd)) break;
    Add(s, I(tt), tt);
  }
  Add(s, I(tEnd), tEnd);
  // The points were added by rising time, which means falling current.
  SorteerOpStroom(s.Punten);
  b.VerbreedSerie(s);
}

void AddEigenKarakteristiek(TBouw& b, const TEigenKarakteristiek& e) {
  // Counted even when the curve has no usable point, so colour and pen depend on the place among
  // the plotted curves and do not shift when another one is emptied.
  ++b.teller;
  const double f = b.Factor(e.Unom);
  TStroomTijd p;
  for (size_t i = 0; i < e.I.size() && i < e.T.size(); ++i) {
    const TStroomTijdPunt q{e.I[i] * f, e.T[i]};
    if (!Toonbaar(q)) continue;  // typed zeros and negatives have no place on log axes
    p.push_back(q);
    // Only typed points widen the range; the extensions to 10000 s and 100000 A added below do
    // not.
    b.Verbreed(q);
  }
  if (p.empty()) return;
  TGrafiekSerie s;
  s.Soort = bksEigenKarakteristiek;
  s.Dikte = b.o.Dikte;
  s.Titel = e.Naam;
  static constexpr TColor kPalet[3] = {0xFF0000, 0xFFFF80, 0x804000};
  s.Kleur = b.o.KleurEnStijl >= 4 ? 0 : kPalet[(b.teller - 1) % 3];
  if (b.o.KleurEnStijl % 2 == 1) s.Pen = TBouw::StijlVanTeller(b.teller);
  // A fixed-time curve becomes a staircase that holds each time until the next current. Points
  // (100, 5) and (200, 1) give (100, 10000), (100, 5), (200, 5), (200, 1) and (100000, 1). Sorting
  // comes first, as the steps rely on rising current; otherwise the points keep their typed order.
  if (e.VasteTijd) {
    SorteerOpStroom(p);
    Add(s, p.front().I, 10000);
    for (size_t k = 0; k < p.size(); ++k) {
      Add(s, p[k].I, p[k].T);
      Add(s, k + 1 < p.size() ? p[k + 1].I : 100000, p[k].T);
    }
  } else {
    s.Punten = p;
  }
  b.g.Series.push_back(std::move(s));
}

bool TrafoGeselecteerdEnDwTrafo(const TDwTrafo* d, const TSheet* sheet) {
  return d->Selected && HasObjectPresentationVisibleOnSheet(d, sheet);
}

void DwTrafoWindingData(const TDwTrafoType& t, int32_t w, double& Snom, double& Unom, double& Ik2s, TSchakeling& s) {
  switch (w) {
    case 1: Snom = t.Snom1, Unom = t.Unom1, Ik2s = t.Ik2s1, s = t.schak1; break;
    case 2: Snom = t.Snom2, Unom = t.Unom2, Ik2s = t.Ik2s2, s = t.schak2; break;
    default: Snom = t.Snom3, Unom = t.Unom3, Ik2s = t.Ik2s3, s = t.schak3; break;
  }
}

}  // namespace

// Gives the decade at or below x: 350 becomes 100 and 100 stays 100. Zero, negative and non-finite
// input yields the fallback.
double RoundDownToPowerOfTen(double x, double fallback) {
  if (!Positief(x)) return fallback;
  return std::pow(10.0, std::floor(std::log10(x)));
}
double RoundUpToPowerOfTen(double x, double fallback) {
  if (!Positief(x)) return fallback;
  return std::pow(10.0, std::ceil(std::log10(x)));
}

TAsLimieten AutomaticAxisLimits(double minI, double maxI, double minT, double maxT) {
  TAsLimieten l;
  l.Tmin = minT >= 0.01 ? 0.01 : 0.001;
  const double tmax = RoundUpToPowerOfTen(1.1 * maxT, 10000);
  l.Tmax = tmax < 10000 ? tmax : 10000;
  l.Imin = RoundDownToPowerOfTen(0.9 * minI, 1);
  const double imax = RoundUpToPowerOfTen(1.1 * maxI, 100000);
  l.Imax = imax < 100000 ? imax : 100000;
  // Bounds that leave no room (or came from nothing) still give an axis that can be drawn.
  if (!(l.Imax > l.Imin)) l.Imax = l.Imin * 10;
  if (!(l.Tmax > l.Tmin)) l.Tmax = l.Tmin * 10;
  l.IFormaat = l.Imin < 0.1 ? "# ### ##0.00" : l.Imin < 1 ? "# ### ##0.0" : "# ### ##0.###";
  return l;
}

void TransformerDamageTable(std::vector<double>& multiples, std::vector<double>& times) {
  multiples.assign(std::begin(kDamageMultiple), std::end(kDamageMultiple));
  times.assign(std::begin(kDamageTime), std::end(kDamageTime));
}

bool TransformerDamageCurve(const TTrafo& trafo, double U, std::vector<double>& I, std::vector<double>& T) {
  const TTrafotype* t = trafo.TrafoType;
  if (!t || !Positief(U) || !Positief(t->Snom)) return false;
  const double In1 = Positief(t->Unom1) ? t->Snom * 1000 / (kSqrt3 * t->Unom1) : 0;
  const double In2 = Positief(t->Unom2) ? t->Snom * 1000 / (kSqrt3 * t->Unom2) : 0;
  const double Imax = std::max(In1, In2);
  double s;
  if (0.8 * U <= t->Unom1 && t->Unom1 <= 1.2 * U)
    s = In1 * t->Unom1 / U / (t->Schak1 == sD ? kSqrt3 : 1.0);
  else if (0.8 * U <= t->Unom2 && t->Unom2 <= 1.2 * U)
    s = In2 * t->Unom2 / U / (t->Schak2 == sD ? kSqrt3 : 1.0);
  else
    return false;
  // The knee is tried only for Uk above 4 with a known Ik2s. DamageKnee leaves the lists alone
  // when it fails, and WholeTable then fills them.
  if (!(t->Uk > 4 && Positief(t->Ik2s) && DamageKnee(t->Snom, Imax, t->Ik2s, s, I, T))) WholeTable(s, I, T);
  return true;
}

// Builds the curve of one winding for a fault seen from another side; F converts from the
// winding's voltage Uw to the chart's. The lists are 1-based, as for the two-winding curve.
bool ThreeWindingTransformerDamageCurve(const TDwTrafo& trafo, int32_t side, int32_t winding, double Uw, double F,
                                        std::vector<double>& I, std::vector<double>& T) {
  const TDwTrafoType* t = trafo.DwTrafotype;
  if (!t || !Positief(Uw)) return false;
  // Ordering the pair makes the lookup the same in both directions. Equal sides or an unknown pair
  // give uk = 0, which is refused below.
  const int32_t lo = std::min(side, winding), hi = std::max(side, winding);
  const double uk = lo == 1 && hi == 2 ? t->Uk12 : lo == 1 && hi == 3 ? t->Uk13 : lo == 2 && hi == 3 ? t->Uk23 : 0;
  double Snom = 0, Unom = 0, Ik2s = 0;
  TSchakeling sch = sGeen;
  DwTrafoWindingData(*t, winding, Snom, Unom, Ik2s, sch);
  if (!(Ik2s > 0) || uk == 0 || !Positief(Unom) || !Positief(Snom)) return false;
  const double In = Snom * 1000 / (kSqrt3 * Unom);
  const double s = In * Unom / Uw / (sch == sD ? kSqrt3 : 1.0) * F;
  if (!(uk > 4 && DamageKnee(Snom, In, Ik2s, s, I, T))) WholeTable(s, I, T);
  return true;
}

// Resets the chart for a new selection, so existing marks and series are lost. The flags tell what
// the selection can offer; BuildCurves takes its choices from the options and reads back just
// bKortsluitstromen.
void Setup(TBeveiligingsGrafiek& g, TNetwerk& netwerk, TSheet* sheet) {
  g.ThisNetwerk = &netwerk;
  g.ThisSheet = sheet;
  g.bStroombeveiligingen = g.bAardfoutbeveiligingen = g.bThermischebeveiligingen = false;
  g.bThermischeBelastbaarheid = g.bDwTrafosAanwezig = g.bMotoraanloop = g.bInrush = false;
  for (const TSecundair* s : netwerk.SecundairLijst) {
    if (!s->Selected) continue;
    const uint8_t kind = GetSecondaryKindCode(s);
    if (kind == skSmeltVeiligheid) g.bStroombeveiligingen = true;
    if (kind == skVermogenSchakelaar) {
      const auto* v = static_cast<const TVermogenSchakelaar*>(s);
      if (v->Stroom1 || v->Stroom2 || v->Onbalans) g.bStroombeveiligingen = true;
      if (v->Aard1 || v->Aard2) g.bAardfoutbeveiligingen = true;
      if (v->Thermisch.Aanwezig) g.bThermischebeveiligingen = true;
      const TVermogenSchakelaarType* t = v->VermogenSchakelaarType;
      if (t && t->Ikthermisch > 0 && t->Tthermisch > 0) g.bThermischeBelastbaarheid = true;
    }
    if (kind == skMeetveld) {
      const auto* m = static_cast<const TMeetveld*>(s);
      for (int i = 1; i <= 2; ++i) {
        const TStroomMeetTrafo& st = m->StroomMeetTrafo[i];
        if (st.Aanwezig && st.StroomMeetTrafoType && st.StroomMeetTrafoType->Ikthermisch > 0 &&
            st.StroomMeetTrafoType->Tthermisch > 0)
          g.bThermischeBelastbaarheid = true;
      }
    }
  }

  g.bKortsluitstromen = false;
  // These five lists run parallel and share a placeholder at index 0, so entries count from 1.
  // Anything added to one must be added to all of them.
  g.Kortsluitstromen.assign(1, 0.0);
  g.SecundairUnoms.assign(1, 0.0);
  g.KortsluitstromenNamen.assign(1, std::string());
  g.KortsluitstromenSecundairNrs.assign(1, 0);
  g.KortsluitstromenLineColors.assign(1, 0);
  if (netwerk.Resultaten.Contains(bIEC)) {
    int32_t knopen = 0;
    bool anders = false;
    for (const TKnooppunt* k : netwerk.KnoopLijst) knopen += k->Storingen[bIEC] != 0;
    for (const TTak* t : netwerk.TakLijst) anders = anders || t->Storingen[bIEC] != 0;
    for (const TDwTrafo* d : netwerk.DwTrafoLijst) anders = anders || d->Storingen[bIEC] != 0;
    // Short-circuit currents are offered only when exactly one node is faulted and no branch or
    // three-winding transformer is.
    if (knopen == 1 && !anders) {
      for (const TSecundair* s : netwerk.SecundairLijst) {
        if (!s->Selected || !s->IECResult) continue;
        const double Ik = std::max({s->IECResult->Ia_A, s->IECResult->Ib_A, s->IECResult->Ic_A});
        if (!(std::abs(Ik) > 0.001)) continue;
        g.Kortsluitstromen.push_back(Ik);
        g.KortsluitstromenNamen.push_back(Vertaal("Kortsluitstroom") + " " + s->Naam);
        g.KortsluitstromenSecundairNrs.push_back(s->Nr);
        // Black until AddProtectionCurve finds the device by number and fills in its curve colour.
        g.KortsluitstromenLineColors.push_back(0);
        g.SecundairUnoms.push_back(SecundairUnom(s));
        g.bKortsluitstromen = true;
      }
    }
  }
  for (const TTak* t : netwerk.TakLijst) {
    if (!t->Selected) continue;
    g.bThermischeBelastbaarheid = true;
    if (GetBranchKindCode(t) == tkTrafo) {
      const TTrafotype* tt = static_cast<const TTrafo*>(t)->TrafoType;
      if (tt && tt->Ki != 0 && tt->Tau != 0) g.bInrush = true;
    }
  }
  for (const TDwTrafo* d : netwerk.DwTrafoLijst)
    if (d->Selected) g.bThermischeBelastbaarheid = g.bDwTrafosAanwezig = true;
  for (const TKnooppunt* k : netwerk.KnoopLijst)
    for (const TElement* e : k->ElementLijst) {
      const uint8_t kind = GetElementKindCode(e);
      if (e->Selected && (kind == ekASynMot || kind == ekASynMotGroep)) g.bMotoraanloop = true;
    }

  g.bEigenKarakteristiekenGewijzigd = false;
  g.EditEigenKarakteristieken.clear();
  // Copies, so that editing leaves the network untouched until CommitEigenKarakteristieken.
  for (const TEigenKarakteristiek* e : netwerk.EigenKarakteristiekLijst)
    if (e) g.EditEigenKarakteristieken.push_back(*e);
  g.Markeringen.clear();
  g.LaatsteMarkTekstKleur = 0;
  g.LaatsteMarkAchtergrond = 0xFFFFFF;
  g.Series.clear();
}

void RemoveMarks(TBeveiligingsGrafiek& g, TBevKarakteristiekSoort soort) {
  std::erase_if(g.Markeringen, [soort](const TGrafiekMarkering& m) { return soort == bksGeen || m.Soort == soort; });
}

// Expects Setup to have run. The order matters: voltage levels first, because they fix g.U and
// with it every conversion; protection curves before short-circuit lines, which borrow their
// colours; marks after all series exist; limits last, since curves and marks both widen the range.
void BuildCurves(TBeveiligingsGrafiek& g, const TBeveiligingsOpties& o) {
  // The old series are kept until the marks have been moved, because a mark knows its curve only
  // by its index in this list.
  const std::vector<TGrafiekSerie> vorige = std::move(g.Series);
  g.Series.clear();
  g.HatchSeriesIndices.clear();
  TNetwerk* net = g.ThisNetwerk;
  TBouw b{g, o};

  // The voltage levels of what can be drawn, in order of first appearance.
  g.Spanningen.clear();
  if (net) {
    for (const TSecundair* s : net->SecundairLijst) {
      if (!s->Selected) continue;
      const uint8_t kind = GetSecondaryKindCode(s);
      bool mee = kind == skSmeltVeiligheid && o.Stroombeveiligingen;
      if (kind == skVermogenSchakelaar) {
        const auto* v = static_cast<const TVermogenSchakelaar*>(s);
        mee = (o.Stroombeveiligingen && (v->Stroom1 || v->Stroom2)) ||
              (o.Aardfoutbeveiligingen && (v->Aard1 || v->Aard2)) ||
              (o.Thermischebeveiligingen && v->Thermisch.Aanwezig);
      }
      if (mee) AddVoltageLevel(g, SecundairUnom(s));
    }
    if (o.Stroombeveiligingen)
      for (const TKnooppunt* k : net->KnoopLijst)
        for (const TElement* e : k->ElementLijst)
          if (e->Selected && GetElementKindCode(e) == ekAansluiting) AddVoltageLevel(g, k->Unom);
    if (o.ThermischeBelastbaarheid) {
      for (const TTak* t : net->TakLijst) {
        const uint8_t kind = GetBranchKindCode(t);
        if (t->Selected && (kind == tkVerbinding || kind == tkKabel || kind == tkTrafo || kind == tkSpecialTrafo)) {
          if (t->FirstKnoop) AddVoltageLevel(g, t->FirstKnoop->Unom);
          if (t->SecKnoop) AddVoltageLevel(g, t->SecKnoop->Unom);
        }
      }
      for (const TDwTrafo* d : net->DwTrafoLijst)
        if (d->Selected)
          for (const TKnooppunt* k : {d->FirstKnoop, d->SecKnoop, d->ThirdKnoop})
            if (k) AddVoltageLevel(g, k->Unom);
      for (const TKnooppunt* k : net->KnoopLijst)
        if (k->Selected) AddVoltageLevel(g, k->Unom);
      for (const TSecundair* s : net->SecundairLijst) {
        if (!s->Selected) continue;
        const uint8_t kind = GetSecondaryKindCode(s);
        bool mee = kind == skVermogenSchakelaar;
        if (kind == skMeetveld) {
          const auto* m = static_cast<const TMeetveld*>(s);
          mee = m->StroomMeetTrafo[1].Aanwezig || m->StroomMeetTrafo[2].Aanwezig;
        }
        if (mee) AddVoltageLevel(g, SecundairUnom(s));
      }
    }
    if (o.Inrush)
      for (const TTak* t : net->TakLijst)
        if (t->Selected && GetBranchKindCode(t) == tkTrafo) {
          const TTrafotype* tt = static_cast<const TTrafo*>(t)->TrafoType;
          if (tt && tt->Ki != 0 && tt->Tau != 0) {
            if (t->FirstKnoop) AddVoltageLevel(g, t->FirstKnoop->Unom);
            if (t->SecKnoop) AddVoltageLevel(g, t->SecKnoop->Unom);
          }
        }
    if (o.Motoraanloop)
      for (const TKnooppunt* k : net->KnoopLijst)
        for (const TElement* e : k->ElementLijst)
          if (e->Selected && GetElementKindCode(e) == ekASynMot) AddVoltageLevel(g, k->Unom);
  }
  for (const TEigenKarakteristiek& e : g.EditEigenKarakteristieken)
    if (e.Plotten) AddVoltageLevel(g, e.Unom);

  // Keeps the chosen level if it still occurs, otherwise takes the first. With no levels the index
  // is -1 and g.U is 0, which switches off conversion and the transformer damage curves.
  const auto gekozen = std::find(g.Spanningen.begin(), g.Spanningen.end(), o.Spanning);
  g.SpanningIndex = gekozen != g.Spanningen.end() ? static_cast<int32_t>(gekozen - g.Spanningen.begin())
                    : g.Spanningen.empty()        ? -1
                                                  : 0;
  g.U = g.SpanningIndex >= 0 ? ParseFloatOrZero(g.Spanningen[g.SpanningIndex]) : 0;
  const std::string suffix =
      o.ZelfdeSpanning && g.U > 0 ? " " + Vertaal("bij") + " " + FormatFloatAuto(g.U) + " kV" : std::string();
  g.StroomAsTitel = "I (A)" + suffix;
  g.Titel = Vertaal("Stroom-tijd-karakteristiek");

  // Protection curves of secondary objects, then the fuses of house connections.
  if (net) {
    for (size_t i = 0; i < net->SecundairLijst.size(); ++i) {
      const TSecundair* s = net->SecundairLijst[i];
      if (!s->Selected) continue;
      const int32_t idx = static_cast<int32_t>(i);
      TStroomTijd p;
      const uint8_t kind = GetSecondaryKindCode(s);
      if (kind == skSmeltVeiligheid) {
        const auto* z = static_cast<const TSmeltVeiligheid*>(s);
        if (o.Stroombeveiligingen && z->SmeltveiligheidType && BuildFuseTypeCurve(*z->SmeltveiligheidType, p))
          AddProtectionCurve(b, *s, idx, bsStroom, 0, 0, p, 0, false);
      } else if (kind == skVermogenSchakelaar) {
        const auto* v = static_cast<const TVermogenSchakelaar*>(s);
        const double ts = v->VermogenSchakelaarType ? v->VermogenSchakelaarType->Schakeltijd : 0;
        struct TRelais { bool aan; bool mee; const TStroomType* type; int32_t richting; TBeveiligingSoort soort; bool tweede; };
        const TRelais relais[4] = {
            {v->Stroom1, o.Stroombeveiligingen, v->StroomType1, v->StroomRichting1, bsStroom, false},
            {v->Stroom2, o.Stroombeveiligingen, v->StroomType2, v->StroomRichting2, bsStroom, true},
            {v->Aard1, o.Aardfoutbeveiligingen, v->Aardtype1, v->AardRichting1, bsAard, false},
            {v->Aard2, o.Aardfoutbeveiligingen, v->Aardtype2, v->AardRichting2, bsAard, true}};
        // The type pointer is tested before it is dereferenced, and a relay without a usable curve
        // adds no series.
        for (const TRelais& r : relais)
          if (r.aan && r.mee && r.type && BuildCurrentProtectionTypeCurve(*r.type, p))
            AddProtectionCurve(b, *s, idx, r.soort, ts, r.type->Toutput, p, r.richting, r.tweede);
        const TThermischeBeveiliging& th = v->Thermisch;
        if (o.Thermischebeveiligingen && th.Aanwezig &&
            BuildThermalProtectionCurve(p, th.Ipre, th.Fa, th.Igroot, th.Taugroot, th.Istart, th.Taustart,
                                        th.Igroter, th.Tgroter))
          AddProtectionCurve(b, *s, idx, bsThermisch, ts, 0, p, 0, false);
      }
    }
    if (o.Stroombeveiligingen)
      for (const TKnooppunt* k : net->KnoopLijst)
        for (const TElement* e : k->ElementLijst) {
          if (!e->Selected || GetElementKindCode(e) != ekAansluiting) continue;
          const auto* a = static_cast<const TAansluiting*>(e);
          TStroomTijd p;
          if (!a->Smeltveiligheidtype || !BuildFuseTypeCurve(*a->Smeltveiligheidtype, p)) continue;
          TGrafiekSerie& s = b.NieuweSerie(a, bksStroom);
          s.Titel = NaamOf(a->Naam, GetElementKindWordOf(a));
          const double f = b.Factor(k->Unom);
          // The fuse of a house connection is one curve without the -10 % band, and its vertical
          // start goes up to 1000 s.
          if (p.front().T < 1000) Add(s, p.front().I * f, 1000);
          for (const auto& q : p) Add(s, q.I * f, q.T);
          if (p.back().I * f < 1000000) Add(s, 1000000, p.back().T);
          b.VerbreedSerie(s);
        }
  }
  // Without protection curves the range starts from fixed values, which later curves can only
  // widen. Left as it is, it gives axes of 1 to 100000 A and 0.01 to 10000 s.
  if (g.Series.empty()) b.minI = 10, b.maxI = 10000, b.minT = 0.01, b.maxT = 1000;

  if (net && o.ThermischeBelastbaarheid) {
    std::vector<double> I, T;
    if (o.Zijde >= 0 && o.Zijde <= 2 && g.U > 0)
      for (const TDwTrafo* d : net->DwTrafoLijst) {
        if (!TrafoGeselecteerdEnDwTrafo(d, g.ThisSheet) || !d->DwTrafotype) continue;
        // The option counts sides from 0 and the windings from 1. The two other windings each get
        // a curve, marked w1 to w3 in the title.
        const int32_t S = o.Zijde + 1;
        for (int32_t W = 1; W <= 3; ++W) {
          if (W == S) continue;
          double Snom, Uw, Ik;
          TSchakeling sch;
          DwTrafoWindingData(*d->DwTrafotype, W, Snom, Uw, Ik, sch);
          if (ThreeWindingTransformerDamageCurve(*d, S, W, Uw, Uw / g.U, I, T))
            AddDamageSeries(b, d, NaamOf(d->Naam, GetThreeWindingTransformerWord()) + " (w" + std::to_string(W) + ")",
                            I, T);
        }
      }
    const TCalculationOptions* opt = ProgramOptions ? &ProgramOptions->Calc : nullptr;
    for (const TTak* t : net->TakLijst) {
      if (!t->Selected) continue;
      const uint8_t kind = GetBranchKindCode(t);
      const std::string titel = NaamOf(t->Naam, GetBranchKindWordOf(t));
      if (kind == tkVerbinding || kind == tkKabel || kind == tkSmoorSpoel || kind == tkSpecialTrafo) {
        double In1 = 0, In2 = 0;
        GetBranchNominalCurrents(t, opt ? opt->VerbindingInom : 1, In1, In2, opt ? opt->Wexa_WarmteWeerstand : 0);
        double K = BranchThermalWithstand(t);
        if (kind == tkKabel) {
          double kleinste = 1000;
          for (const TKabeldeel* d : static_cast<const TKabel*>(t)->Kabeldelen)
            if (d && d->Kabeltype) kleinste = std::min(kleinste, d->Kabeltype->Ik1s);
          // The weakest part limits the cable: its one-second current squared is the I2t, so 12 kA
          // gives K = 144 kA2s. This replaces the value from BranchThermalWithstand.
          K = kleinste * kleinste;
        }
        // A missing end node counts as 0 kV. With conversion on, that scales the currents to zero
        // and the curve is left out.
        const double Uobj = std::min(t->FirstKnoop ? t->FirstKnoop->Unom : 0, t->SecKnoop ? t->SecKnoop->Unom : 0);
        AddThermalCapacityCurve(b, t, titel, Uobj, std::max(In1, In2), K);
      } else if (kind == tkTrafo) {
        const auto* tr = static_cast<const TTrafo*>(t);
        // Damage curves are referred to g.U even when ZelfdeSpanning is off, so a transformer with
        // no winding near the chosen voltage is not drawn.
        if (tr->TrafoType && tr->TrafoType->Ik2s > 0 && TransformerDamageCurve(*tr, g.U, I, T))
          AddDamageSeries(b, t, titel, I, T);
      }
    }
    for (const TSecundair* s : net->SecundairLijst) {
      if (!s->Selected || GetSecondaryKindCode(s) != skVermogenSchakelaar) continue;
      const TVermogenSchakelaarType* t = static_cast<const TVermogenSchakelaar*>(s)->VermogenSchakelaarType;
      if (!t) continue;
      AddThermalCapacityCurve(b, s, NaamOf(s->Naam, GetSecondaryKindWordOf(s)), SecundairUnom(s), t->Inom,
                              t->Ikthermisch * t->Ikthermisch * t->Tthermisch);
    }
  }
  if (net && o.Inrush)
    for (const TTak* t : net->TakLijst)
      if (t->Selected && GetBranchKindCode(t) == tkTrafo) AddInrush(b, *static_cast<const TTrafo*>(t));
  if (net && o.Motoraanloop)
    for (const TKnooppunt* k : net->KnoopLijst)
      for (const TElement* e : k->ElementLijst) {
        if (!e->Selected || GetElementKindCode(e) != ekASynMot) continue;
        const auto* m = static_cast<const TASynMot*>(e);
        const TASynMotType* t = m->AsynMotType;
        if (!(m->ta > 0) || !t || !Positief(k->Unom) || !(t->Rendement != 0) || !(t->Cosnom != 0)) continue;
        // Nominal current from shaft power, efficiency in percent and power factor, times the
        // starting ratio. With 1 MW, 95 %, 0.9 and 10 kV it is 67.5 A, and a ratio of 5 gives
        // about 338 A. The guard above keeps the divisors from being zero.
        const double Ia = m->IaInom * t->Pmnom * 1000 / (t->Rendement / 100) / t->Cosnom / (kSqrt3 * k->Unom) *
                          b.Factor(k->Unom);
        TGrafiekSerie s;
        s.Soort = bksMotoraanloop;
        s.Puntserie = true;
        s.Titel = NaamOf(m->Naam, GetElementKindWordOf(m));
        if (o.KleurEnStijl >= 4) s.Kleur = 0;
        else if (o.KleurEnStijl <= 1) s.Kleur = GetPresentationDrawColour(m, g.ThisSheet, 1);
        else s.Kleur = AutomatischeKleur(g.Series);
        // The motor is a single point: starting current against starting time.
        Add(s, Ia, m->ta);
        if (s.Punten.empty()) continue;
        b.VerbreedSerie(s);
        g.Series.push_back(std::move(s));
      }
  if (o.Kortsluitstromen && g.bKortsluitstromen)
    for (size_t n = 1; n < g.Kortsluitstromen.size(); ++n) {
      const double I = g.Kortsluitstromen[n] * b.Factor(g.SecundairUnoms.at(n));
      if (!Positief(I)) continue;
      TGrafiekSerie s;
      s.Soort = bksKortsluitstromen;
      s.Dikte = o.Dikte;
      s.Pen = TGrafiekPen::Streep;
      s.Kleur = o.KleurEnStijl >= 4 ? 0 : g.KortsluitstromenLineColors.at(n);
      s.Titel = g.KortsluitstromenNamen.at(n);
      // A vertical line over the full height of the chart. Only its current widens the range;
      // taking in 0.001 s would pull the time axis down a decade.
      Add(s, I, 0.001);
      Add(s, I, 10000);
      b.minI = std::min(b.minI, I);
      b.maxI = std::max(b.maxI, I);
      g.Series.push_back(std::move(s));
    }
  b.teller = 0;
  for (const TEigenKarakteristiek& e : g.EditEigenKarakteristieken)
    if (e.Plotten) AddEigenKarakteristiek(b, e);

  // The key keeps the title as built, so a title changed afterwards does not cut the marks loose
  // at the next rebuild.
  for (TGrafiekSerie& s : g.Series) s.Sleutel = s.Titel;

  // Marks follow their curves: the same kind and built title, found again by the order of the
  // curves of that kind and title; a mark whose curve is no longer drawn goes. The legend's
  // texts are the user's and play no part.
  std::vector<TGrafiekMarkering> blijven;
  for (TGrafiekMarkering m : g.Markeringen) {
    if (m.Serie < 0 || static_cast<size_t>(m.Serie) >= vorige.size()) continue;
    const std::string& sleutel = vorige[m.Serie].Sleutel;
    int32_t rang = 0;
    // Titles need not be unique, so the rank among equal curves decides. A mark on the second of
    // two curves with the same kind and title has rank 1 and goes to the second match in the new
    // list, or disappears if there is only one.
    for (int32_t i = 0; i < m.Serie; ++i) rang += vorige[i].Soort == m.Soort && vorige[i].Sleutel == sleutel;
    int32_t gevonden = -1;
    for (size_t i = 0, r = 0; i < g.Series.size(); ++i)
      if (g.Series[i].Soort == m.Soort && g.Series[i].Sleutel == sleutel && r++ == static_cast<size_t>(rang)) {
        gevonden = static_cast<int32_t>(i);
        break;
      }
    if (gevonden < 0 || !Toonbaar(m.Punt)) continue;
    m.Serie = gevonden;
    // Marks widen the range as well, so a surviving mark stays in view as far as the caps on the
    // limits allow.
    b.Verbreed(m.Punt);
    blijven.push_back(std::move(m));
  }
  g.Markeringen = std::move(blijven);

  // Automatic limits; every limit stays above 0.
  g.AutoMinX = b.minI;
  g.AutoMaxX = b.maxI;
  g.AutoMinY = b.minT;
  g.AutoMaxY = b.maxT;
  g.Limieten = AutomaticAxisLimits(b.minI, b.maxI, b.minT, b.maxT);

  // Too light for a white chart.
  for (TGrafiekSerie& s : g.Series) {
    // White would vanish and yellow, 0x00FFFF in this byte order, is hard to see. This runs over
    // the finished list and so covers colours from objects, palettes and devices alike.
    if (s.Kleur == 0xFFFFFF) s.Kleur = 0;
    else if (s.Kleur == 0x00FFFF) s.Kleur = 0x8B3D48;
  }
}

// Puts a mark exactly on the curve where the segment is vertical or horizontal, and leaves the
// given position elsewhere. On a level piece from (100, 5) to (200, 5), a position of (150, 5.1)
// becomes (150, 5); on a vertical piece the current is taken from the curve instead.
TStroomTijdPunt MarkAnchor(const TStroomTijd& p, int32_t k, double I, double T) {
  if (k < 0 || static_cast<size_t>(k) >= p.size()) return {I, T};
  // The step tests look at the segment from k to k + 1; the last point has none after it and
  // takes the one that ends there.
  const size_t a = static_cast<size_t>(k) + 1 < p.size() ? static_cast<size_t>(k) : static_cast<size_t>(k) - 1;
  // Must stay ahead of the indexing below: with a single point there is no segment, and a has
  // wrapped round to a huge value.
  if (p.size() < 2) return {I, T};
  const TStroomTijdPunt& p1 = p[a];
  const TStroomTijdPunt& p2 = p[a + 1];
  if (std::abs(p2.I - p1.I) < 0.001) return {p[k].I, T};
  if (std::abs(p2.T - p1.T) < 0.0001) return {I, p[k].T};
  return {I, T};
}

// Here s is the index of the series and k that of the point where the segment starts. Returns
// false and adds nothing if either is out of range or the anchor cannot be shown on logarithmic
// axes.
bool AddMark(TBeveiligingsGrafiek& g, int32_t s, int32_t k, double I, double T, int32_t x, int32_t y,
             TColor tekstKleur, TColor achtergrond) {
  if (s < 0 || static_cast<size_t>(s) >= g.Series.size()) return false;
  const TGrafiekSerie& serie = g.Series[s];
  if (k < 0 || static_cast<size_t>(k) >= serie.Punten.size()) return false;
  TGrafiekMarkering m;
  m.Punt = MarkAnchor(serie.Punten, k, I, T);
  if (!Toonbaar(m.Punt)) return false;
  m.Tekst = "I = " + FormatFloatDecimals(0, false, m.Punt.I) + " A\r\nt = " + FormatFloatDecimals(3, false, m.Punt.T) +
            Vertaal(" s");
  m.Serie = s;
  // Stored with the mark because BuildCurves matches on kind as well as key, and RemoveMarks
  // selects by it.
  m.Soort = serie.Soort;
  m.TekstKleur = tekstKleur;
  m.Achtergrond = achtergrond;
  // The box starts without size at the given position.
  m.Kader = {x, y, x, y};
  m.Nieuw = true;
  g.Markeringen.push_back(std::move(m));
  return true;
}

// Replaces the network's own curves by copies of the edited ones and returns whether their
// contents differ. The list is rebuilt even when nothing changed, so pointers to the old curves
// are invalid afterwards. Without a network it does nothing and returns false.
bool CommitEigenKarakteristieken(TBeveiligingsGrafiek& g) {
  if (!g.ThisNetwerk) return false;
  auto& lijst = g.ThisNetwerk->EigenKarakteristiekLijst;
  std::vector<const TEigenKarakteristiek*> oud;
  for (const TEigenKarakteristiek* e : lijst)
    if (e) oud.push_back(e);
  bool anders = oud.size() != g.EditEigenKarakteristieken.size();
  for (size_t i = 0; !anders && i < oud.size(); ++i) {
    const TEigenKarakteristiek& a = *oud[i];
    const TEigenKarakteristiek& b = g.EditEigenKarakteristieken[i];
    // Plotten is not compared: switching a curve on or off is stored but not reported as a change.
    // Order does count, since curves are compared by position.
    anders = a.Naam != b.Naam || a.Unom != b.Unom || a.VasteTijd != b.VasteTijd || a.I != b.I || a.T != b.T;
  }
  // The network list owns its curves. The comparison above has to be finished by now, because oud
  // points at the objects deleted here.
  for (TEigenKarakteristiek* e : lijst) delete e;
  lijst.clear();
  for (const TEigenKarakteristiek& e : g.EditEigenKarakteristieken) lijst.push_back(new TEigenKarakteristiek(e));
  g.bEigenKarakteristiekenGewijzigd = anders;
  return anders;
}

}  // namespace wexa
