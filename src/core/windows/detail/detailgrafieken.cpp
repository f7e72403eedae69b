/*
 * Turns stored calculation results into plain chart data: arrows for phasors, sampled curves for
 * waveforms and two points for a thermal limit line. VectorGrafiek and GolfGrafiek first test that
 * the object holds the right kind of result, then cast it by its kind code and hand its phasors to
 * the helpers that fill arrows or series. Nothing is kept between calls; the inputs are the
 * object, the network and the program options. A caller recognises missing results by an empty
 * title in those two, and by an empty point list in ThermischeGrafiek.
 */
#include "core/windows/detail/detailgrafieken.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/engineering/impedanties.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailgrafieken_detail {}

namespace detailgrafieken_detail {

// The low byte is red and the high byte blue, so 0x0000FF is red and 0xFF0000 is blue.
constexpr TGrafiekKleur Rood = 0x0000FF, Kastanje = 0x000080, Groen = 0x008000, Blauw = 0xFF0000,
                        Zilver = 0xC0C0C0, Grijs = 0x808080, Geel = 0x00FFFF;

// The text gives the length of z, which callers choose separately from the arrow's end points. An
// arrow from Un to Ua is thus labelled with the phase-to-neutral voltage.
std::string Label(const std::string& prefix, TComplex z, const char* eenheid) {
  return prefix + " (" + FormatFloatDecimals(0, false, GetComplexModulus(z)) + " " + eenheid + ")";
}

// Starts at 10 so that the axes keep a width when every phasor is zero. Moduli 3 and 5 give 10;
// moduli 3 and 231 give 231.
double Grootste(std::initializer_list<TComplex> waarden) {
  double a = 10;
  for (TComplex z : waarden) a = std::max(a, GetComplexModulus(z));
  return a;
}

// The currents of an element or a branch end, with the neutral and protective earth from the
// origin for a low-voltage node.
void Stromen(TVectorGrafiek& g, bool ls, TComplex ia, TComplex ib, TComplex ic, TComplex in, TComplex ipe,
             TGrafiekKleur peKleur) {
  g.AsY = "im(I) (A)";
  g.AsX = "re(I) (A)";
  // The neutral and earth currents count for the scale at every voltage level, though their arrows
  // are added for a low-voltage node only.
  g.A = Grootste({ia, ib, ic, in, ipe});
  if (ls) {
    g.Pijlen.push_back({Label("IPE", ipe, "A"), peKleur, ComplexZero, ipe});
    g.Pijlen.push_back({Label("IN", in, "A"), Blauw, ComplexZero, in});
  }
  g.Pijlen.push_back({Label(ls ? "IL1" : "Ia", ia, "A"), Rood, ComplexZero, ia});
  g.Pijlen.push_back({Label(ls ? "IL2" : "Ib", ib, "A"), Kastanje, ComplexZero, ib});
  g.Pijlen.push_back({Label(ls ? "IL3" : "Ic", ic, "A"), Groen, ComplexZero, ic});
}

}  // namespace detailgrafieken_detail

TVectorGrafiek VectorGrafiek(const TKardonObject* object, int32_t zijde, const TNetwerk& netwerk) {
  using namespace detailgrafieken_detail;
  TVectorGrafiek g;
  // The result set is tested before the result pointer; if either test fails, the default chart
  // with its empty title goes back.
  if (!object || !object->Resultaten.Contains(b9LF)) return g;
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: {
      const auto* k = static_cast<const TKnooppunt*>(object);
      if (!k->LF9Result) return g;
      // The voltage state indexes the result arrays, so it is held within -1 to 1; without a
      // network result state 0 is used.
      const int32_t x = netwerk.LF9Result ? std::clamp(netwerk.LF9Result->Control.Ushow, -1, 1) : 0;
      const TLF9KnoopResult& u = *k->LF9Result;
      g.Titel = Vertaal("Spanningen op knooppunt ") + k->Naam;
      g.AsY = "im(U) (V)";
      g.AsX = "re(U) (V)";
      // Every arrow below starts and ends at the origin or at one of these four phasors, so their
      // largest modulus is enough for the axes, even where a line voltage is longer.
      g.A = Grootste({u.Ua[x], u.Ub[x], u.Uc[x], u.Un[x]});
      if (IsLowVoltageNode(k)) {
        g.Pijlen.push_back({Label("UN", u.Un[x], "V"), Blauw, ComplexZero, u.Un[x]});
        // Starting at the tip of Un makes the drawn vector Ua - Un, the voltage the label states.
        g.Pijlen.push_back({Label("UL1N", u.Uan[x], "V"), Rood, u.Un[x], u.Ua[x]});
        g.Pijlen.push_back({Label("UL2N", u.Ubn[x], "V"), Kastanje, u.Un[x], u.Ub[x]});
        g.Pijlen.push_back({Label("UL3N", u.Ucn[x], "V"), Groen, u.Un[x], u.Uc[x]});
      } else {
        // From the tip of Ub to the tip of Ua is Ua - Ub, which is Uab; the three arrows form the
        // triangle of line voltages.
        g.Pijlen.push_back({Label("Uab", u.Uab[x], "V"), Rood, u.Ub[x], u.Ua[x]});
        g.Pijlen.push_back({Label("Uac", u.Uac[x], "V"), Kastanje, u.Uc[x], u.Ua[x]});
        g.Pijlen.push_back({Label("Ubc", u.Ubc[x], "V"), Groen, u.Uc[x], u.Ub[x]});
      }
      return g;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      if (!e->LF9Result) return g;
      const TLF9ElementResult& r = *e->LF9Result;
      g.Titel = Vertaal("Stromen in") + " " + DescribeObject(e, 3);
      Stromen(g, IsLowVoltageNode(e->Knooppunt), r.Ia[1], r.Ib[1], r.Ic[1], r.Inul[1], r.Ipe[1], Zilver);
      return g;
    }
    case okTak: {
      const auto* t = static_cast<const TTak*>(object);
      // The side selects both the node named in the title and the set of currents, so any value
      // but 1 or 2 yields an empty chart.
      if (!t->LF9Result || (zijde != 1 && zijde != 2)) return g;
      const TLF9TakResult& r = *t->LF9Result;
      const TKnooppunt* knoop = zijde == 1 ? t->FirstKnoop : t->SecKnoop;
      g.Titel = Vertaal("Stromen in") + " " + DescribeObject(t, 3) + " " + Vertaal("nabij") + " " +
                DescribeObject(knoop, 3);
      if (zijde == 1) Stromen(g, IsLowVoltageNode(knoop), r.I1a[1], r.I1b[1], r.I1c[1], r.I1n[1], r.I1pe[1], Grijs);
      else Stromen(g, IsLowVoltageNode(knoop), r.I2a[1], r.I2b[1], r.I2c[1], r.I2n[1], r.I2pe[1], Grijs);
      return g;
    }
    default: return g;
  }
}

// Sums sines whose RMS values are scaled by the square root of 2 to peak values. With x1 = 230 at
// angle 0, f = 50 and t = 0.005, w * t is a quarter turn and the fundamental gives about 325.3.
double GolfWaarde(TComplex x1, const THarmSpectrum& xh, double f, double t) {
  const double w = 2 * std::numbers::pi * f;
  double x = std::numbers::sqrt2 * GetComplexModulus(x1) * std::sin(GetComplexArgument(x1) + w * t);
  // Order h turns h times as fast, but its own angle is used unscaled. A third harmonic of 10 at
  // angle 0 adds about -14.1 at t = 0.005, since the sine of three quarter turns is -1.
  for (int h = 2; h <= 100; ++h)
    x += std::numbers::sqrt2 * GetComplexModulus(xh[h]) * std::sin(GetComplexArgument(xh[h]) + h * w * t);
  return x;
}

namespace detailgrafieken_detail {

// Fills orders 2 to 100, the ones GolfWaarde reads; the fundamental is passed apart and must be
// negated by the caller as well.
THarmSpectrum Negatief(const THarmSpectrum& s) {
  THarmSpectrum n{};
  for (int h = 2; h <= 100; ++h) n[h] = NegateComplex(s[h]);
  return n;
}

void VulSerie(TGolfSerie& s, const std::string& titel, bool actief, TComplex x1, const THarmSpectrum& xh, double f) {
  s.Titel = titel;
  s.Actief = actief;
  s.Waarden.resize(GolfPunten);
  // Dividing by 10000.0 keeps the time in floating point; an integer division would give 0 for
  // every i. The last point, i = 1000, lies at 0.1 s, five periods at 50 Hz.
  for (int i = 0; i < GolfPunten; ++i) s.Waarden[static_cast<size_t>(i)] = GolfWaarde(x1, xh, f, i / 10000.0);
}

}  // namespace detailgrafieken_detail

TGolfGrafiek GolfGrafiek(const TKardonObject* object, const TNetwerk& netwerk) {
  using namespace detailgrafieken_detail;
  TGolfGrafiek g;
  if (!object || !object->Resultaten.Contains(b9H)) return g;
  double f = netwerk.HarmLFResult ? netwerk.HarmLFResult->CalculationOptions.Frequentie : 0;
  // Falls back from the network's harmonic calculation to the program options and then to 50.
  // Writing the test as !(f > 0) also rejects a NaN.
  if (!(f > 0) && ProgramOptions) f = ProgramOptions->Calc.Frequentie;
  if (!(f > 0)) f = 50;
  const TGrafiekKleur kleuren[] = {Rood, 8404992, 4227072, Blauw, Geel};
  for (size_t i = 0; i < 5; ++i) g.Series[i].Kleur = kleuren[i];
  g.AsX = "t (ms)";
  switch (GetObjectKindCode(object)) {
    case okKnooppunt: {
      const auto* k = static_cast<const TKnooppunt*>(object);
      if (!k->H9Result) return g;
      const TH9KnoopResult& r = *k->H9Result;
      g.Titel = Vertaal("Spanningen op knooppunt") + " " + k->Naam;
      g.AsY = "U (V)";
      if (IsLowVoltageNode(k)) {
        VulSerie(g.Series[0], "UL1N", true, r.Uan_lf, r.Uan, f);
        VulSerie(g.Series[1], "UL2N", true, r.Ubn_lf, r.Ubn, f);
        VulSerie(g.Series[2], "UL3N", true, r.Ucn_lf, r.Ucn, f);
      } else {
        VulSerie(g.Series[0], "Uab", true, r.Uab_lf, r.Uab, f);
        VulSerie(g.Series[1], "Ubc", true, r.Ubc_lf, r.Ubc, f);
        // The result holds Uac; negating both the fundamental and the harmonics gives Uca, so the
        // three curves follow the cycle ab, bc, ca.
        VulSerie(g.Series[2], "Uca", true, NegateComplex(r.Uac_lf), Negatief(r.Uac), f);
      }
      return g;
    }
    case okTak: {
      const auto* t = static_cast<const TTak*>(object);
      if (!t->H9Result) return g;
      const TH9TakResult& r = *t->H9Result;
      g.Titel = Vertaal("Stromen in") + " " + DescribeObject(t, 5);
      g.AsY = "I (A)";
      const bool ls = IsLowVoltageNode(t->FirstKnoop);
      const bool fase = HasBranchPhaseConductorData(*t);
      // Currents shown as flowing into the branch: each phasor turned by half a period.
      VulSerie(g.Series[0], ls ? "IL1 -->" : "Ia -->", fase, NegateComplex(r.I1a_lf), Negatief(r.I1a), f);
      VulSerie(g.Series[1], ls ? "IL2 -->" : "Ib -->", fase, NegateComplex(r.I1b_lf), Negatief(r.I1b), f);
      VulSerie(g.Series[2], ls ? "IL3 -->" : "Ic -->", fase, NegateComplex(r.I1c_lf), Negatief(r.I1c), f);
      // Conductors that are absent still get a title and values; only the active flag tells them
      // apart.
      VulSerie(g.Series[3], ls ? "IN -->" : "In -->", HasBranchNeutralConductor(*t, 1), NegateComplex(r.I1n_lf),
               Negatief(r.I1n), f);
      VulSerie(g.Series[4], ls ? "IPE -->" : "Ie -->", HasBranchEarthConductorData(*t), NegateComplex(r.I1pe_lf),
               Negatief(r.I1pe), f);
      return g;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(object);
      if (!e->H9Result) return g;
      const TH9ElementResult& r = *e->H9Result;
      g.Titel = Vertaal("Stromen in") + " " + DescribeObject(e, 5);
      g.AsY = "I (A)";
      const bool ls = IsLowVoltageNode(e->Knooppunt);
      // The kind test must come first, because the cast is valid for an ekAansluiting only.
      const bool aarde = GetElementKindCode(e) == ekAansluiting &&
                         HasHouseConnectionEarthConductorData(*static_cast<const TAansluiting*>(e));
      VulSerie(g.Series[0], ls ? "IL1" : "Ia", true, NegateComplex(r.Ia_lf), Negatief(r.Ia), f);
      VulSerie(g.Series[1], ls ? "IL2" : "Ib", true, NegateComplex(r.Ib_lf), Negatief(r.Ib), f);
      VulSerie(g.Series[2], ls ? "IL3" : "Ic", true, NegateComplex(r.Ic_lf), Negatief(r.Ic), f);
      VulSerie(g.Series[3], ls ? "IN" : "In", ls, NegateComplex(r.In_lf), Negatief(r.Inul), f);
      VulSerie(g.Series[4], ls ? "IPE" : "Ie", aarde, NegateComplex(r.Ipe_lf), Negatief(r.Ipe), f);
      return g;
    }
    default: return g;
  }
}

TThermischeGrafiek ThermischeGrafiek(const TKabel& kabel) {
  TThermischeGrafiek g;
  g.Titel = Vertaal("Thermische belastbaarheid van kabel") + " " + kabel.Naam;
  // The title is already set here, so a cable without a usable first part returns a titled chart
  // without points.
  if (kabel.Kabeldelen.empty() || !kabel.Kabeldelen.front()->Kabeltype) return g;
  const TKabeltype& type = *kabel.Kabeldelen.front()->Kabeltype;
  g.SerieTitel = type.Naam;
  const double g0 = ProgramOptions ? ProgramOptions->Calc.Wexa_WarmteWeerstand : 0;
  const double inom = GetCableTotalByKey(kabel, false, "Inom_", 50, 0, g0);
  const double ik = type.Ik1s * 1000;
  // Guards the division below: a zero, negative or NaN rated current leaves the point list empty.
  if (!(inom > 0)) return g;
  // On log-log axes I² t = constant is a straight line, so two points define it. With Ik1s = 20
  // and a rated current of 200, the line runs from (200, 10000) to (10000, 4).
  g.Punten = {{inom, ik * ik / (inom * inom)}, {10000, ik * ik / (10000.0 * 10000.0)}};
  return g;
}

}  // namespace wexa
