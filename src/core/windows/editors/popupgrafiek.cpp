/*
 * Turns a model object into a finished chart description: titles, axes and series of points. The
 * line charts start from a shared template, take their points from the object's own table or from
 * an engineering function, and some are then stretched to include zero on the value axis. The two
 * protection charts first have a curve built, then share one routine that sets logarithmic axes on
 * whole powers of ten. Nothing is kept between calls, so each result belongs to the caller, who
 * may still change it.
 */
#include "core/windows/editors/popupgrafiek.h"

#include <algorithm>
#include <cmath>

#include "core/engineering/belastingen.h"
#include "core/engineering/protcurves.h"
#include "core/engineering/sunwind.h"
#include "core/model/gedeeld.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Colours of the twelve line series ($00BBGGRR) and their point markers.
constexpr TColor LijnKleuren[12] = {0xFF0000, 0xA36644, 0x00FFFF, 0x359CF3, 0x800000, 0x000080,
                                    0x008080, 0x800080, 0x808000, 0x00FF00, 0xFF00FF, 0x808080};
constexpr TColor PuntKleuren[12] = {0xFF0000, 0x0000FF, 0x00FFFF, 0x008000, 0x800000, 0x000080,
                                    0x008080, 0x800080, 0x808000, 0x00FF00, 0xFF00FF, 0x808080};

// The index wraps at twelve, so series 12 has the colours of series 0 again and no index reads
// past the tables.
TGedeeldeGrafiekSerie Lijn(size_t i) {
  TGedeeldeGrafiekSerie s;
  s.Kleur = LijnKleuren[i % 12];
  s.PuntKleur = PuntKleuren[i % 12];
  return s;
}

TPopupGrafiek LijnGrafiek(const std::string& titel, const std::string& yTitel, const std::string& yFormaat,
                          const std::string& xTitel) {
  TPopupGrafiek g;
  g.Titel = titel;
  g.Y.Titel = yTitel;
  g.Y.Formaat = yFormaat;
  g.X.Titel = xTitel;
  g.X.Formaat = "0";
  g.X.Stap = 1;
  return g;
}

// The value axis always shows 0.
void NulRegel(TPopupGrafiek& g) {
  // The first point sets both limits. Starting from lo = 0 instead would keep lo from ever being
  // above 0, and the test below could not fire.
  bool iets = false;
  double lo = 0, hi = 0;
  for (const TGedeeldeGrafiekSerie& s : g.Series)
    for (const TGrafiekPunt& p : s.Punten) {
      lo = iets ? std::min(lo, p.Y) : p.Y;
      hi = iets ? std::max(hi, p.Y) : p.Y;
      iets = true;
    }
  if (!iets) return;
  // Values from 0.4 to 1.2 pin the minimum at 0 and leave the maximum automatic. Values from -1 to
  // 2 already span 0, so both ends stay automatic.
  if (lo > 0) {
    g.Y.AutoMin = false;
    g.Y.Min = 0;
  }
  if (hi < 0) {
    g.Y.AutoMax = false;
    g.Y.Max = 0;
  }
}

// The table counts from 1. An index outside it reads as 0, so a pattern kind that asks for too
// many values cannot run off the end.
double F(const TPatroonType& t, int32_t k) { return k >= 1 && k <= PatroonWaardenCount ? t.f[k] : 0.0; }

// A week of three day blocks of n values each from base b: workdays, Saturday, Sunday.
void Week(TGedeeldeGrafiekSerie& s, const TPatroonType& t, int32_t n, int32_t b) {
  const double stap = 24.0 / n;
  for (int32_t k = 1; k <= 7 * n; ++k) {
    // The first block is repeated for five days, after which the index runs on through the other
    // two. With n = 24, k = 25 gives 1 again, k = 121 gives 25 (first Saturday value) and k = 168
    // gives 72 (last Sunday value).
    const int32_t i = k <= 5 * n ? (k - 1) % n + 1 : k - 4 * n;
    s.Punten.push_back({k * stap, F(t, b + i)});
  }
}

}  // namespace

double RoundUpToPowerOfTen(double x) {
  if (x == 0) return 0;
  // Mirroring swaps the direction: rounding -30 up is minus 30 rounded down, so -10.
  if (x < 0) return -RoundDownToPowerOfTen(-x);
  // The small tolerance keeps an exact power in place when the logarithm comes out a hair too
  // high; otherwise 1000 could become 10000. An ordinary value such as 30 gives 100.
  return std::pow(10.0, std::ceil(std::log10(x) - 1e-12));
}

double RoundDownToPowerOfTen(double x) {
  if (x == 0) return 0;
  if (x < 0) return -RoundUpToPowerOfTen(-x);
  return std::pow(10.0, std::floor(std::log10(x) + 1e-12));
}

std::string GetSmallWindTurbineCurveName(int32_t index) {
  static constexpr const char* Namen[] = {"5 bladen à 1,8 m", "3 bladen à 1,8 m", "5 bladen à 1,2 m",
                                          "3 bladen à 1,2 m"};
  return index >= 0 && index <= 3 ? Vertaal(Namen[index]) : std::string();
}

TPopupGrafiek PatroonGrafiek(const TPatroon& patroon) {
  TPopupGrafiek g = LijnGrafiek(LowerCaseCapitalizeFirstLetter(GetLoadPatternWord()) + " " + patroon.Naam, "f",
                                "#0.00", "t");
  g.Series.push_back(Lijn(0));
  // Without a type the chart still has its title and one empty series.
  if (!patroon.PatroonType) return g;
  const TPatroonType& t = *patroon.PatroonType;
  TGedeeldeGrafiekSerie& s = g.Series[0];
  const int16_t soort = t.Soort;
  auto reeks = [&](int32_t n, double deel) {
    // Each value is placed at the end of its interval: with deel = 4 the first point lies at 0.25
    // and the 96th at 24.
    for (int32_t k = 1; k <= n; ++k) s.Punten.push_back({k / deel, F(t, k)});
  };
  // A positive kind is itself the number of values, cut off at 250; the negative kinds are fixed
  // layouts.
  if (soort >= 1) {
    reeks(std::min<int32_t>(soort, 250), 1);
  } else {
    switch (soort) {
      case -24: reeks(24, 1); break;
      case -48: reeks(48, 2); break;
      case -96: reeks(96, 4); break;
      case -72: Week(s, t, 24, 0); break;
      case -144: Week(s, t, 48, 0); break;
      case -288: Week(s, t, 96, 0); break;
      case -168: reeks(168, 1); break;
      case -180:
      case -220: {
        // The first series must be filled before the second is added, because growing the vector
        // may move its elements and leave s dangling.
        reeks(168, 1);
        g.Series.push_back(Lijn(1));
        const int32_t n = soort == -180 ? 12 : 52;
        for (int32_t m = 1; m <= n; ++m) g.Series[1].Punten.push_back({double(m), F(t, 168 + m)});
        break;
      }
      case -864:
      case -1728:
      case -3456: {
        const int32_t n = soort == -864 ? 24 : soort == -1728 ? 48 : 96;
        g.Series.clear();
        for (int32_t m = 1; m <= 12; ++m) {
          g.Series.push_back(Lijn(static_cast<size_t>(m - 1)));
          // Each series has its own three blocks of n values, hence the step of 3 * n. With n = 24
          // the second series starts after value 72 and the twelfth ends at 864.
          Week(g.Series.back(), t, n, 3 * n * (m - 1));
        }
        break;
      }
      default: break;
    }
  }
  NulRegel(g);
  return g;
}

TPopupGrafiek GroeiGrafiek(const TGroei& groei) {
  TPopupGrafiek g = LijnGrafiek(LowerCaseCapitalizeFirstLetter(GetLoadGrowthWord()) + " " +
                                    GetLoadGrowthDisplayName(&groei),
                                "f", "#0.00", Vertaal("jaar"));
  g.Series.push_back(Lijn(0));
  for (int32_t n = 0; n <= 30; ++n) g.Series[0].Punten.push_back({double(n), GetLoadGrowthFactor(groei, n)});
  NulRegel(g);
  return g;
}

TPopupGrafiek WindmolenGrafiek(int32_t curveIndex) {
  TPopupGrafiek g = LijnGrafiek(GetSmallWindTurbineCurveName(curveIndex), "S [%]", "#0", "v [m/s]");
  g.Series.push_back(Lijn(0));
  for (int32_t v = 0; v <= 25; ++v)
    g.Series[0].Punten.push_back({double(v), 100.0 * InterpolateFactorTable(curveIndex, v)});
  return g;
}

TPopupGrafiek HarmonischenGrafiek(const THarmonischenType& type) {
  TPopupGrafiek g = LijnGrafiek(Vertaal("Harmonischentype") + " " + type.Naam, "I [%]", "#0", "h");
  TGedeeldeGrafiekSerie s;
  s.Staven = true;
  s.Kleur = 0x0000FF;
  // Starts at 2, as order 1 is the fundamental itself.
  for (int32_t h = 2; h <= 100; ++h) s.Punten.push_back({double(h), type.Percentages[h]});
  g.Series.push_back(std::move(s));
  return g;
}

namespace {

TPopupGrafiek TijdStroom(const std::string& titel, const TStroomTijd& punten) {
  TPopupGrafiek g;
  g.TijdStroom = true;
  g.Titel = titel;
  // The three flags after the format switch on the logarithmic scale and switch off both automatic
  // limits. The numbers are the range shown when there is no curve.
  g.X = {"I (A)", "###0", true, false, false, 10, 10000, 0};
  g.Y = {"t (s)", "0.###", true, false, false, 0.01, 1000, 0};
  TGedeeldeGrafiekSerie s;
  s.Kleur = 0xA36644;
  s.PuntKleur = 0xA36644;
  s.Dikte = 2;
  if (!punten.empty()) {
    const TStroomTijdPunt eerste = punten.front(), laatste = punten.back();
    // An extra point straight above the first makes the curve enter from beyond the top edge. A
    // first time of 300 s gives an axis up to 1000 and a start at 1200.
    s.Punten.push_back({eerste.I, 1.2 * RoundUpToPowerOfTen(eerste.T)});
    double kortste = eerste.T;
    for (const TStroomTijdPunt& p : punten) {
      s.Punten.push_back({p.I, p.T});
      kortste = std::min(kortste, p.T);
    }
    // Likewise the curve leaves past the right edge: a last current of 900 A gives 990, an axis up
    // to 1000 and an end point at 1200. The factor 1.1 leaves some room when the last current is
    // itself a power of ten.
    s.Punten.push_back({1.2 * RoundUpToPowerOfTen(1.1 * laatste.I), laatste.T});
    g.Y.Min = kortste < 0.01 ? 0.001 : 0.01;
    g.Y.Max = RoundUpToPowerOfTen(eerste.T);
    g.X.Min = RoundDownToPowerOfTen(eerste.I);
    g.X.Max = RoundUpToPowerOfTen(1.1 * laatste.I);
  }
  g.Series.push_back(std::move(s));
  return g;
}

}  // namespace

TPopupGrafiek SmeltveiligheidGrafiek(const TSmeltveiligheidType& type) {
  TStroomTijd punten;
  BuildFuseTypeCurve(type, punten);
  return TijdStroom(Vertaal("Smeltveiligheidtype") + " " + type.Naam, punten);
}

TPopupGrafiek StroombeveiligingGrafiek(const TStroomType& type) {
  TStroomTijd punten;
  BuildCurrentProtectionTypeCurve(type, punten);
  return TijdStroom(Vertaal("Stroombeveiligingtype") + " " + type.Naam, punten);
}

}  // namespace wexa
