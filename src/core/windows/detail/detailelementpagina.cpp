// The element and switchgear pages: the object drawn on a short line below its node bar, the
// node's name and voltage, and the object's results of the shown calculation beside and below
// the drawing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/calc/patronen.h"
#include "core/calc/reducties.h"
#include "core/drawing/canvasprim.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/zoeken.h"
#include "core/windows/detail/detailinfo.h"
#include "core/windows/detail/detailpaint.h"
#include "platform/canvas.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailelementpagina {

// The number of decimals comes first and the value second; both are numeric and convert into each
// other, so a swapped call still compiles.
std::string F(int32_t d, double x) { return FormatFloatDecimals(d, false, x); }
std::string Vermogen(double x, const std::string& eenheid) { return FormatPowerForDisplay(x) + " " + eenheid; }

// Decides for LFSectie whether the flow arrows are drawn reversed. LF9Sectie keeps its own list of
// kinds without ekCondensator, so a new feeding kind has to be considered in both places.
bool Voedend(const TElement& e) {
  switch (GetElementKindCode(&e)) {
    case ekNetvoeding:
    case ekSyngen:
    case ekASynGen:
    case ekCondensator:
    case ekWindturbine:
    case ekPV: return true;
    default: return false;
  }
}

// Block 0: row r at 160 + 15 r, columns 48, 118, 158, 198; block 1: row r at 35 + 15 r,
// columns 38, 118, 158, 198.
struct TBlokRegels {
  // Held by reference, so the helper may not outlive the drawing object it was made with.
  const TDetailTekenaar& t;
  void operator()(int32_t block, int32_t row, int32_t column, const std::string& text) const {
    const TDetailPaintMetrics& m = t.M;
    // A block or column outside the grid is dropped silently. The row is not checked:
    // PaintSwitchgearResults uses row -1 on purpose to write above the first row.
    if (column < 0 || column > 3 || block < 0 || block > 1) return;
    const int32_t x0 = block == 0 ? m.ObjectLineX + m.Margin + 8 : m.ObjectLineX + 8;
    // Only column 0 depends on the block. The others stand at the same x in both blocks: column 1
    // at ObjectLineX + 88, column 2 at + 128, column 3 at + 168.
    const int32_t x = column == 0 ? x0 : m.ObjectLineX + 48 + 40 * column;
    // Rows are 15 apart from a base per block, so row -1 of block 0 lands 15 above ObjectResultY,
    // and row 1 of block 1 lands 25 below ObjectTopY.
    t.Tekst(x, block == 0 ? m.ObjectResultY + 15 * row : m.ObjectTopY + 10 + 15 * row, text);
  }
};

// Draws nothing unless the sub-result is sbLFp and the network holds an LFResult. The view index
// then chooses between two layouts on the same rows: -1 shows the range over the series, another
// index shows that single entry.
void LFSectie(const TDetailTekenaar& t, const TNetwerk& n, const TElement& e, const TLFElementResult& r) {
  if (n.LFSubResultaat != sbLFp || !n.LFResult) return;
  const int32_t v = n.LFResult->ViewIndex;
  const bool omgekeerd = Voedend(e);
  const std::string p = GetActivePowerUnitText(), q = GetReactivePowerUnitText(), s = GetApparentPowerUnitText();
  if (v == -1) {
    auto bereik = [&](int32_t code, auto fmt) {
      return fmt(GetLFElementResultMinimum(r, code)) + " ... " + fmt(GetLFElementResultMaximum(r, code));
    };
    auto macht = [](double x) { return FormatPowerForDisplay(x); };
    // Each row tests its own series first, because an empty one has no minimum or maximum to show.
    if (!r.P.empty()) t.Tekst(38, 50, "P: " + bereik(1, macht) + " " + p);
    if (!r.Q.empty()) t.Tekst(38, 65, "Q: " + bereik(2, macht) + " " + q);
    if (!r.S.empty()) t.Tekst(38, 80, "S: " + bereik(3, macht) + " " + s);
    if (!r.I.empty()) t.Tekst(38, 95, "I: " + bereik(4, [](double x) { return F(0, x); }) + " A");
    if (!r.cos.empty()) t.Tekst(38, 110, "cos: " + bereik(5, [](double x) { return F(3, x); }));
    // The range view passes a fixed 1.0, so here the arrow's direction follows from the element
    // kind alone and not from the sign of the results.
    if (!r.P.empty()) t.DrawFlowArrow(20, 50, 1.0, omgekeerd);
    if (!r.Q.empty()) t.DrawFlowArrow(20, 65, 1.0, omgekeerd);
    return;
  }
  // The result series are checked against their size below, so a short or empty one just loses its
  // row. PatroonTijden is read with at and throws std::out_of_range when the index does not fit,
  // so the view index must belong to the calculated moments.
  const auto i = static_cast<size_t>(v);
  // P, Q and S are shown as magnitudes; their sign is not lost, because the signed values go to
  // the arrows drawn beside the P and Q rows at the end.
  if (i < r.P.size()) t.Tekst(38, 50, "P: " + Vermogen(std::fabs(r.P[i]), p));
  if (i < r.Q.size()) t.Tekst(38, 65, "Q: " + Vermogen(std::fabs(r.Q[i]), q));
  if (i < r.S.size()) t.Tekst(38, 80, "S: " + Vermogen(std::fabs(r.S[i]), s));
  if (i < r.I.size()) t.Tekst(38, 95, "I: " + F(0, r.I[i]) + " A");
  if (i < r.cos.size()) t.Tekst(38, 110, "cos: " + F(3, r.cos[i]));
  t.Tekst(48, 220, Vertaal("op") + " " + FormatCalculationMomentText(n.LFResult->Control.PatroonTijden.at(i)));
  if (i < r.P.size()) t.DrawFlowArrow(20, 50, r.P[i], omgekeerd);
  if (i < r.Q.size()) t.DrawFlowArrow(20, 65, r.Q[i], omgekeerd);
}

// The share of the time steps with under- and overvoltage behind a house connection; empty when
// there is neither (a share that is not a number counts as there).
std::string SpanningsProblemenTekst(const TLSKnoopResult& u) {
  // An empty series gives a share of 0 instead of a division by zero, and the cast comes before
  // the division so that it is not an integer one. With 3 undervoltage steps out of 24 the share
  // is 0.125, shown as 12.5 %.
  const double onder = u.Umin.empty() ? 0 : static_cast<double>(u.OnderspanningsAantal) / u.Umin.size();
  const double over = u.Umax.empty() ? 0 : static_cast<double>(u.OverspanningsAantal) / u.Umax.size();
  // Every comparison with NaN is false, so NaN has to be tested apart to count as a problem and
  // reach the text.
  auto positief = [](double x) { return x > 0 || std::isnan(x); };
  if (positief(onder) && positief(over))
    return Vertaal("Onder- en overspanning") + ": " + F(1, onder * 100) + " " + Vertaal("resp.") + " " +
           F(1, over * 100) + " %";
  if (positief(onder)) return Vertaal("Onderspanning") + ": " + F(1, onder * 100) + " % " + Vertaal("van de tijd");
  if (positief(over)) return Vertaal("Overspanning") + ": " + F(1, over * 100) + " % " + Vertaal("van de tijd");
  return {};
}

// Has the same two views as LFSectie: -1 for extremes over the series, otherwise one entry. The
// single view reads its series with at, so each series it shows must reach the view index or
// std::out_of_range is thrown.
void LSSectie(const TDetailTekenaar& t, const TNetwerk& n, const TElement& e, const TLSElementResult& r) {
  if (!n.LSResult) return;
  const int32_t v = n.LSResult->ViewIndex;
  const bool huis = GetElementKindCode(&e) == ekAansluiting;
  // The kind test must come first: the short-circuit keeps the cast to TAansluiting from being
  // made on another element type. The line for accu relies on the same order.
  const bool extra = huis && HasHouseConnectionExtraConductorData(static_cast<const TAansluiting&>(e));
  const bool accu = GetElementKindCode(&e) == ekAccu || (huis && static_cast<const TAansluiting&>(e).Accu.Aanwezig);
  const std::string accuLabel = Vertaal(huis ? "Paccuinverterverlies:" : "Pinverterverlies:");
  // Prints the two values in the order given, without sorting them. Callers pass the maximum first
  // for currents and loading, but the minimum first for voltages. The unit text brings its own
  // leading space.
  auto paar = [](double a, double b, int32_t d, const char* eenheid) {
    return F(d, a) + " ... " + F(d, b) + eenheid;
  };
  if (v == -1) {
    // The codes go in pairs here, the odd one before the even one: 9 and 8 for I, 11 and 10 for
    // Ih, 13 and 12 for the loading. That gives the same order as the Imax and Imin pair of the
    // single view.
    auto max = [&](int32_t code) { return GetLSElementResultMaximum(r, code, true); };
    t.Tekst(38, 50, "I: " + paar(max(9), max(8), 0, " A"));
    if (extra) t.Tekst(158, 50, "Ih: " + paar(max(11), max(10), 0, " A"));
    if (huis) {
      t.Tekst(38, 95, Vertaal("belastinggraad:") + " " + paar(max(13), max(12), 0, " %"));
      t.Tekst(38, 110, Vertaal("Pkabelverlies:") + " " +
                           paar(GetLSElementResultMaximum(r, 17, false), GetLSElementResultMinimum(r, 17, false), 0,
                                " W"));
      // A loss of exactly 0 gets no row, while NaN is let through so that a failed sum stays
      // visible.
      if (r.Ekabelverlies > 0 || std::isnan(r.Ekabelverlies))
        t.Tekst(38, 125, Vertaal("Ekabelverlies:") + " " + F(0, r.Ekabelverlies) + " kWh");
      // The voltages behind the connection cable come from a separate node result; when it is
      // null, the U, dV and Uh rows and the voltage problem text are left out.
      if (const TLSKnoopResult* u = r.Uachter) {
        // For the node the even codes go to the minimum and the odd ones to the maximum: 0 and 1
        // for U, 4 and 5 for dV, 6 and 7 for Uh.
        t.Tekst(48, 160, "U: " + paar(GetLSNodeResultMinimum(*u, 0), GetLSNodeResultMaximum(*u, 1), 0, " V"));
        t.Tekst(48, 175, "dV: " + paar(GetLSNodeResultMinimum(*u, 4), GetLSNodeResultMaximum(*u, 5), 1, " %"));
        if (extra)
          t.Tekst(158, 160, "Uh: " + paar(GetLSNodeResultMinimum(*u, 6), GetLSNodeResultMaximum(*u, 7), 0, " V"));
        const std::string spanning = SpanningsProblemenTekst(*u);
        // Row 190 has two uses: here the voltage problems over the whole series, in the single
        // view the moment or year being shown. The return at the end of this branch keeps them
        // apart.
        if (!spanning.empty()) t.Tekst(48, 190, spanning);
      }
    } else if (HasElementKindLoading(e)) {
      t.Tekst(48, 160, Vertaal("belastinggraad:") + " " + paar(max(13), max(12), 0, " %"));
    }
    if (accu) {
      t.Tekst(48, 220, accuLabel + " " +
                           paar(GetLSElementResultMaximum(r, 18, false), GetLSElementResultMinimum(r, 18, false), 0,
                                " W"));
      t.Tekst(48, 235, Vertaal(huis ? "Eaccuinverterverlies:" : "Einverterverlies:") + " " +
                           F(0, r.Eaccuinverterverlies) + " kWh");
    }
    // The amount is printed without decimals, so the limit of 0.5 drops values that would round to
    // 0 kWh: 0.4 gives no row. NaN passes and is shown.
    if (r.Eopgenomen > 0.5 || std::isnan(r.Eopgenomen))
      t.Tekst(48, 250, Vertaal("Eopgenomen:") + " " + F(0, r.Eopgenomen) + " kWh");
    if (r.Egeleverd > 0.5 || std::isnan(r.Egeleverd))
      t.Tekst(48, 265, Vertaal("Egeleverd:") + " " + F(0, r.Egeleverd) + " kWh");
    if (r.Starting) t.Tekst(38, 175, Vertaal("startend"));
    return;
  }
  // From here on one time step or year is shown. Each quantity takes the same position in its own
  // series, so the series must run parallel.
  const auto i = static_cast<size_t>(v);
  t.Tekst(38, 50, "I: " + paar(r.Imax.at(i), r.Imin.at(i), 0, " A"));
  if (extra) t.Tekst(158, 50, "Ih: " + paar(r.Ihmax.at(i), r.Ihmin.at(i), 0, " A"));
  if (huis) {
    t.Tekst(38, 95, Vertaal("belastinggraad:") + " " + paar(r.BelastinggraadMax.at(i), r.BelastinggraadMin.at(i), 0, " %"));
    t.Tekst(38, 110, Vertaal("Pkabelverlies:") + " " + F(0, r.Pkabelverlies.at(i)) + " W");
    // Same null check as in the range view, but the node's series are now read at the element's
    // index, so they must be at least as long.
    if (const TLSKnoopResult* u = r.Uachter) {
      t.Tekst(48, 160, "U: " + paar(u->Umin.at(i), u->Umax.at(i), 0, " V"));
      t.Tekst(48, 175, "dV: " + paar(u->dVmin.at(i), u->dVmax.at(i), 1, " %"));
      if (extra) t.Tekst(158, 160, "Uh: " + paar(u->Uhmin.at(i), u->Uhmax.at(i), 0, " V"));
    }
  } else if (HasElementKindLoading(e)) {
    t.Tekst(48, 160,
            Vertaal("belastinggraad:") + " " + paar(r.BelastinggraadMax.at(i), r.BelastinggraadMin.at(i), 0, " %"));
  }
  if (accu) t.Tekst(48, 220, accuLabel + " " + F(0, r.Paccuinverterverlies.at(i)) + " W");
  // The sub-result tells what the index counts: an entry of ProfielTijden for sbLSprofiel, an
  // entry of Jaren for sbLSdual and sbLSperiode. For another sub-result no moment is written.
  if (n.LSSubResultaat == sbLSprofiel)
    t.Tekst(48, 190, Vertaal("op") + " " + FormatCalculationMomentText(n.LSResult->Control.ProfielTijden.at(i)));
  else if (n.LSSubResultaat == sbLSdual || n.LSSubResultaat == sbLSperiode)
    t.Tekst(48, 190, Vertaal("in jaar") + " " + std::to_string(n.LSResult->Control.Jaren.at(i)));
  if (r.Starting) t.Tekst(38, 175, Vertaal("startend"));
}

// Each row shows the value before and after the arrow, and the percentage in brackets belongs to
// the value after it. For currents the afternoon row takes the Imin fields and the evening row the
// Imax fields.
void NTSectie(const TDetailTekenaar& t, const TElement& e, const TNettoetsElementResult& r) {
  t.Tekst(38, 50, Vertaal("I,middag") + ": " + F(0, r.Imin_voor) + " --> " + F(0, r.Imin_na) + " A (" +
                      F(0, r.BelastinggraadMin_na) + " %)");
  t.Tekst(38, 65, Vertaal("I,avond") + ": " + F(0, r.Imax_voor) + " --> " + F(0, r.Imax_na) + " A (" +
                      F(0, r.BelastinggraadMax_na) + " %)");
  if (GetElementKindCode(&e) == ekAansluiting) {
    // The pairing is the other way round from the currents: the afternoon takes Umax and the
    // evening Umin. Making the two alike would put values under the wrong time of day.
    t.Tekst(48, 160, Vertaal("U,middag") + ": " + F(0, r.Umax_voor) + " --> " + F(0, r.Umax_na) + " V");
    t.Tekst(48, 175, Vertaal("U,avond") + ": " + F(0, r.Umin_voor) + " --> " + F(0, r.Umin_na) + " V");
  }
}

// Puts the modulus before the complex value in brackets: 3 + j4 gives 5.0 A followed by its parts.
// The label must bring its own colon and space.
std::string Stroom(const std::string& label, TComplex i) {
  return label + F(1, GetComplexModulus(i)) + " A   (" + FormatComplexValue(i, 1, 1) + ")";
}
// Scales both parts by a real number; a negative divisor also turns the sign. A divisor of 0 is
// not caught; the calls here pass 1000 or -1000.
TComplex Deel(TComplex z, double d) { return {z.re / d, z.im / d}; }

void LF9Sectie(const TDetailTekenaar& t, const TNetwerk& n, const TElement& e, const TLF9ElementResult& r) {
  // The node's voltage level changes the labels alone (L1, L2, L3 and N against a, b, c and n);
  // the values come from the same fields.
  const bool lv = IsLowVoltageNode(e.Knooppunt);
  t.Tekst(38, 50, Stroom(lv ? "IL1: " : "Ia: ", r.Ia[1]));
  t.Tekst(38, 65, Stroom(lv ? "IL2: " : "Ib: ", r.Ib[1]));
  t.Tekst(38, 80, Stroom(lv ? "IL3: " : "Ic: ", r.Ic[1]));
  t.Tekst(38, 95, Stroom(lv ? "IN: " : "In: ", r.Inul[1]));
  // Voltages are read at the entry chosen by Ushow, while the currents and the power are read at
  // entry 1. Without a network result entry 0 is used.
  const int32_t show = n.LF9Result ? n.LF9Result->Control.Ushow : 0;
  // The direction is derived per phase from the current together with the voltage of that phase,
  // so without a voltage result the currents appear without arrows. The kind plays no part here,
  // hence the fixed false.
  if (r.U) {
    t.DrawFlowArrow(20, 50, GetCurrentDirection(r.Ia[1], r.U->Ua[show]), false);
    t.DrawFlowArrow(20, 65, GetCurrentDirection(r.Ib[1], r.U->Ub[show]), false);
    t.DrawFlowArrow(20, 80, GetCurrentDirection(r.Ic[1], r.U->Uc[show]), false);
  }
  const uint8_t kind = GetElementKindCode(&e);
  if (kind != ekAansluiting) {
    if (HasElementKindLoading(e))
      t.Tekst(48, 160, Vertaal("Belastinggraad:") + " " + F(0, r.Belastinggraad[1]) + " %");
    const bool omgekeerd =
        kind == ekNetvoeding || kind == ekSyngen || kind == ekASynGen || kind == ekWindturbine || kind == ekPV;
    // For the listed generating kinds the divisor is negative, so the complex power changes sign
    // while being scaled from VA to kVA. An S of -3000 - j4000 VA shows as 5.0 kVA with 3 + j4 in
    // brackets; the modulus is taken from the unscaled value and does not depend on the sign.
    const TComplex s = Deel(r.S[1], omgekeerd ? -1000 : 1000);
    t.Tekst(48, 175, "S: " + F(1, GetComplexModulus(r.S[1]) / 1000) + " kVA  (" + FormatComplexValue(s, 1, 1) + ")");
    if (kind == ekASynGen || kind == ekASynMot) {
      t.Tekst(48, 205, "Slip: " + F(3, r.Slip) + " %");
      t.Tekst(48, 220, "Rotorverlies: " + F(0, r.PCuRotor) + " W");
    }
    // Other kinds stop here. The cast to TAansluiting right below depends on this return.
    return;
  }
  const auto& a = static_cast<const TAansluiting&>(e);
  const bool extra = HasHouseConnectionExtraConductorData(a);
  if (HasHouseConnectionEarthConductorData(a)) t.Tekst(38, 110, Stroom("IPE: ", r.Ipe[1]));
  t.Tekst(38, 125, Vertaal("Kabelbelastinggraad:") + " " + F(0, r.Belastinggraad[1]) + " %");
  t.Tekst(38, 140, Vertaal("Pkabelverlies:") + " " + F(0, r.Pkabelverlies) + " W");
  const TLF9Waarde* ih[] = {&r.Ih1, &r.Ih2, &r.Ih3, &r.Ih4};
  if (extra)
    for (int32_t j = 0; j < 4; ++j)
      t.Tekst(198, 50 + 15 * j, "Ih" + std::to_string(j + 1) + ": " + F(1, GetComplexModulus((*ih[j])[1])) + " A");
  // For a house connection the divisor stays 1000, so the sign of S is shown as stored.
  t.Tekst(48, 160, "S: " + F(1, GetComplexModulus(r.S[1]) / 1000) + " kVA  (" +
                       FormatComplexValue(Deel(r.S[1], 1000), 1, 1) + ")");
  // Takes the label as a C string. Callers may pass c_str() of a temporary, because that temporary
  // lives until the end of the full expression and the result is a new string.
  auto spanning = [show](const char* label, const TLF9Waarde& u) {
    return label + F(2, GetComplexModulus(u[show])) + " V";
  };
  if (const TLF9KnoopResult* u = r.Uachter) {
    const char* labels[] = {"UL1N: ", "UL2N: ", "UL3N: ", "UN: ", "UPE: "};
    const TLF9Waarde* w[] = {&u->Uan, &u->Ubn, &u->Ucn, &u->Un, &u->Upe};
    // The five rows run from 175 to 235. The Ie row at 250, the device voltages from 265 to 310
    // and the battery row at 340 follow below, so an extra row here would run into Ie.
    for (int32_t j = 0; j < 5; ++j) t.Tekst(48, 175 + 15 * j, spanning(labels[j], *w[j]));
    if (extra) {
      const TLF9Waarde* h[] = {&u->Uh1n, &u->Uh2n, &u->Uh3n, &u->Uh4n};
      for (int32_t j = 0; j < 4; ++j)
        t.Tekst(158, 175 + 15 * j, spanning(("Uh" + std::to_string(j + 1) + "n: ").c_str(), *h[j]));
    }
  }
  if (a.s_PEh_a) t.Tekst(48, 250, Stroom("Ie: ", r.Ie));
  // A device gets its own voltage rows only when a cable length is entered for it; a length of 0
  // leaves them out and NaN counts as a length.
  auto kabel = [](double lengte) { return lengte > 0 || std::isnan(lengte); };
  // Writes the four voltages at the end of a device cable in the column at x, the suffix telling
  // the devices apart, as in UL1Npv and UL1Nwm. A null node result writes nothing.
  auto deel = [&](const TLF9KnoopResult* u, int32_t x, const char* achter) {
    if (!u) return;
    const TLF9Waarde* w[] = {&u->Uan, &u->Ubn, &u->Ucn, &u->Un};
    const char* labels[] = {"UL1N", "UL2N", "UL3N", "UN"};
    for (int32_t j = 0; j < 4; ++j)
      t.Tekst(x, 265 + 15 * j, spanning((std::string(labels[j]) + achter + ": ").c_str(), *w[j]));
  };
  if (a.PV.Aanwezig && kabel(a.PV.Kabel.Lengte)) deel(r.Upv, 48, "pv");
  if (a.Windmolen.Aanwezig && kabel(a.Windmolen.Kabel.Lengte)) deel(r.Uwind, 158, "wm");
  if (a.Accu.Aanwezig) {
    const TComplex s = Deel(r.Details.AansluitingAccu.S, 1000);
    t.Tekst(48, 340, Vertaal("Saccu:") + " " + F(1, GetComplexModulus(s)) + " kVA  (" + FormatComplexValue(s, 1, 1) +
                         ")");
  }
}

void H9Sectie(const TDetailTekenaar& t, const TElement& e, const TH9ElementResult& r) {
  const bool lv = IsLowVoltageNode(e.Knooppunt);
  const char* lvLabels[] = {"Irms,L1: ", "Irms,L2: ", "Irms,L3: ", "Irms,N: "};
  const char* labels[] = {"Irms,a: ", "Irms,b: ", "Irms,c: ", "Irms,n: "};
  // The results hold squares, so the root is taken when printing: a stored 25 shows as 5 A.
  const float rms[] = {r.Ia_rms_Kwadraat, r.Ib_rms_Kwadraat, r.Ic_rms_Kwadraat, r.In_rms_Kwadraat};
  for (int32_t j = 0; j < 4; ++j)
    t.Tekst(38, 50 + 15 * j, std::string(lv ? lvLabels[j] : labels[j]) + F(0, std::sqrt(rms[j])) + " A");
  // The earth conductor continues the four rows above, which end at 95. The kind test precedes the
  // cast.
  if (GetElementKindCode(&e) == ekAansluiting &&
      HasHouseConnectionEarthConductorData(static_cast<const TAansluiting&>(e)))
    t.Tekst(38, 110, std::string(lv ? "Irms,PE: " : "Irms,e: ") + F(0, std::sqrt(r.Ipe_rms_Kwadraat)) + " A");
  const char* lvThd[] = {"THD,L1: ", "THD,L2: ", "THD,L3: "};
  const char* thd[] = {"THD,a: ", "THD,b: ", "THD,c: "};
  const float h[] = {r.Ia_h_Kwadraat, r.Ib_h_Kwadraat, r.Ic_h_Kwadraat};
  const TComplex lf[] = {r.Ia_lf, r.Ib_lf, r.Ic_lf};
  // The harmonic part is the root of the stored square, as a percentage of the modulus of the lf
  // current: a square of 4 with 50 A gives 2 * 100 / 50 = 4.00 %. Phases with 1 A or less get no
  // row, which also avoids dividing by zero.
  for (int32_t j = 0; j < 3; ++j)
    if (GetComplexModulus(lf[j]) > 1)
      t.Tekst(158, 50 + 15 * j,
              std::string(lv ? lvThd[j] : thd[j]) + F(2, std::sqrt(h[j]) * 100 / GetComplexModulus(lf[j])) + " %");
}

void FlSectie(const TDetailTekenaar& t, const TElement& e, const TFlikkerElementResult& r) {
  // A missing node is treated as a nominal voltage of 0, so the percentages are left out and
  // nothing is divided by 0.
  const double unom = e.Knooppunt ? e.Knooppunt->Unom : 0;
  // Without a nominal voltage the change is shown in volts only.
  auto procent = [unom](double du, double basis) {
    return unom != 0 ? " (" + F(1, du / basis * 100) + " %)" : std::string();
  };
  // Unom is in kV, so it is multiplied by 1000, and for the phase-to-neutral value also divided by
  // the root of 3. At 0.4 kV the basis is 230.9 V, so a change of 4.62 V shows as 2.0 %; the
  // line-to-line row uses 400 V.
  t.Tekst(38, 50, "dUfn: " + F(2, r.dUfn) + " V" + procent(r.dUfn, unom * 1000 / std::sqrt(3.0)));
  t.Tekst(38, 65, "dUff: " + F(2, r.dUff) + " V" + procent(r.dUff, unom * 1000));
  const uint8_t kind = GetElementKindCode(&e);
  if (kind == ekASynMot)
    t.Tekst(38, 80, "r: " + FormatFloatAuto(static_cast<const TASynMot&>(e).InschakelFrequentie) + " /min");
  if (kind == ekBelasting)
    t.Tekst(38, 80, "r: " + FormatFloatAuto(static_cast<const TBelasting&>(e).InschakelFrequentie) + " /min");
  // The rates of the load and the generation are not added up but written one after the other,
  // each with a plus sign: 2 and 3 give +2+3. A part that is not present adds nothing.
  if (kind == ekAansluiting) {
    const auto& a = static_cast<const TAansluiting&>(e);
    std::string s = "r: ";
    if (a.Belasting.Aanwezig) s += "+" + FormatFloatAuto(a.Belasting.InschakelFrequentie);
    if (a.Opwekking.Aanwezig) s += "+" + FormatFloatAuto(a.Opwekking.InschakelFrequentie);
    t.Tekst(38, 80, s + " /min");
  }
  // Pst3 is stored as a third power, so the cube root is taken for display: 0.125 shows as 0.500.
  t.Tekst(38, 95, "Delta Pst: " + F(3, std::cbrt(r.Pst3)));
}

// The node bar at the top of the element and switchgear pages, its fault mark and name.
// Touch safety at the front and back of a house connection: one column per side, the first
// situation of each; a side without a result or without situations keeps its column empty.
void WexaSectie(const TDetailTekenaar& t, const TAansluiting& a) {
  // Tells whether the fault is placed on this connection itself. It changes the meaning of row 80,
  // which is the fault current when set and the place of the fault elsewhere when not, and it adds
  // the Zfout and tvrij rows. Labels and values must both follow it.
  const bool f = a.Storingen[bWexa] != 0;
  t.Tekst(115, 35, Vertaal("VOOR"));
  t.Tekst(200, 35, Vertaal("ACHTER"));
  if (f) {
    t.Tekst(50, 80, Vertaal("Ifout:"));
    t.Tekst(50, 95, Vertaal("Zfout:"));
    t.Tekst(50, 185, Vertaal("tvrij:"));
  } else {
    t.Tekst(50, 80, Vertaal("Foutplaats:"));
  }
  // The labels land on 110, 125, 140, 155 and 170. The loop over the sides writes its values on
  // these rows with fixed numbers, so a change in the list or its order has to be made there too.
  int32_t y = 110;
  for (const char* l : {"Ufout:", "Umens:", "Imens:", "tmax / tuit:", "voelgraad:"}) {
    t.Tekst(50, y, Vertaal(l));
    y += 15;
  }
  if (a.WexaVoorResult && a.WexaVoorResult->NOnderbreking > 0) t.Tekst(50, 215, Vertaal("onderbreking:"));
  for (auto [x, r] : {std::pair{115, a.WexaVoorResult}, {200, a.WexaAchterResult}}) {
    if (!r) continue;
    t.Tekst(x, 50, Vertaal(r->Veilig ? "aanr.veilig" : "aanr.onveilig"));
    if (!f && r->AnderFoutObject) t.Tekst(x, 80, DescribeObject(r->AnderFoutObject, 1));
    if (f) t.Tekst(x, 185, (r->Tvrij != 0 ? F(3, r->Tvrij) : std::string("\u00bb")) + " s");
    t.Tekst(x, 170, F(0, r->Voelgraad) + " %");
    if (r->NOnderbreking > 0)
      t.Tekst(x, 215, std::to_string(r->NOnderbreekVeilig) + "/" + std::to_string(r->NOnderbreking) + " " +
                          Vertaal("veilig"));
    // The verdict, the tvrij, voelgraad and interruption rows come from the side's result and are
    // already drawn; the rows below need a first situation, so without one the column stops here.
    if (r->Situaties.empty() || !r->Situaties.front()) continue;
    const TWexaSituatie& s = *r->Situaties.front();
    if (f) {
      t.Tekst(x, 80, F(0, s.Ifout) + " A");
      t.Tekst(x, 95, F(3, s.Zfout) + " Ohm");
    }
    t.Tekst(x, 110, F(1, s.Ufout) + " V");
    t.Tekst(x, 125, F(1, s.Umens) + " V");
    t.Tekst(x, 140, F(0, s.Imens) + " mA");
    const bool lang = !(s.PureTmax <= 10);
    const bool trip = !(s.BevTuit <= 0);
    t.Tekst(x, 155, (lang ? std::string(">10") : F(3, s.PureTmax)) + " / " +
                        (trip ? F(3, s.BevTuit) : std::string("\u00bb")) + " s");
  }
}

// Voltage stiffness at a house connection the calculation evaluated: the line-to-neutral rows
// for sub-results a and as, the line-to-line rows for s and as, each on its own fixed row; a
// percentage of a rated voltage of 0 is left out.
void SVSectie(const TDetailTekenaar& t, const TNetwerk& n, const TAansluiting& a,
              const TSpanningsVastheidKnoopResult& r) {
  // Sub-result as sets both flags, so the two groups can be drawn together. Their rows interleave
  // without meeting: 175 to 220 and 280 for this one, 235 to 265 and 295 to 325 for the other.
  const bool fn = n.SVSubResultaat == sbSVa || n.SVSubResultaat == sbSVas;
  const bool ff = n.SVSubResultaat == sbSVs || n.SVSubResultaat == sbSVas;
  const double unom = a.Knooppunt ? a.Knooppunt->Unom : 0;
  // The basis is in volts, as is the change: at 0.4 kV a line-to-line change of 6 V gives 6.0 V
  // (1.50 %).
  auto regel = [](const char* label, double du, double basis) {
    return std::string(label) + F(1, du) + " V" + (basis != 0 ? " (" + F(2, du / basis * 100) + " %)" : "");
  };
  auto z = [](const char* label, TComplex w) {
    return Vertaal(label) + " " + F(3, GetComplexModulus(w)) + " (" + FormatComplexValue(w, 3, 3) + ") Ohm";
  };
  if (fn) {
    const double u0 = unom * 1000 / std::sqrt(3.0);
    t.Tekst(48, 175, regel("dUL1N,max: ", r.dUL1Nmax, u0));
    t.Tekst(48, 190, regel("dUL2N,max: ", r.dUL2Nmax, u0));
    t.Tekst(48, 205, regel("dUL3N,max: ", r.dUL3Nmax, u0));
    t.Tekst(48, 220, "UN,max: " + F(1, r.UNmax) + " V");
    t.Tekst(48, 280, z("Zcircuit:", r.Zcircuit));
  }
  if (ff) {
    const double u = unom * 1000;
    t.Tekst(48, 235, regel("dUL1L2,max: ", r.dUL1L2max, u));
    t.Tekst(48, 250, regel("dUL1L3,max: ", r.dUL1L3max, u));
    t.Tekst(48, 265, regel("dUL2L3,max: ", r.dUL2L3max, u));
    t.Tekst(48, 295, z("ZL1:", r.ZL1));
    t.Tekst(48, 310, z("ZL2:", r.ZL2));
    t.Tekst(48, 325, z("ZL3:", r.ZL3));
  }
}

void BSectie(const TDetailTekenaar& t, const TElement& e, const TBetrouwbaarheidResult& r) {
  const uint8_t kind = GetElementKindCode(&e);
  const std::string mj = " " + Vertaal("min/jaar");
  t.Tekst(48, 50, "F: " + F(4, r.F) + " /" + Vertaal("jaar"));
  t.Tekst(48, 65, "D: " + F(0, r.D) + " " + Vertaal("min"));
  t.Tekst(48, 80, "P: " + F(0, r.Pmj) + mj);
  t.Tekst(48, 95, "P: " + F(4, r.P) + " %");
  // These range tests depend on the numeric order of the kind codes; a code inserted or moved
  // within the list changes which elements get the NGE row.
  if ((kind >= ekSyngen && kind <= ekTrafoBel) || kind >= ekWindturbine)
    t.Tekst(48, 110, Vertaal("NGE:") + " " + F(0, r.NGE) + " " + Vertaal("kWh/jaar"));
  if (kind == ekAansluiting) t.Tekst(48, 125, "S: " + F(0, r.KVm) + mj);
  // The counts stay 0 for kinds without customer groups, so their rows disappear. That also keeps
  // row 125 single: a house connection writes S there and never has a groot above 0.
  int32_t groot = 0, royaal = 0, klein = 0;
  if (kind == ekBelasting) {
    const auto& b = static_cast<const TBelasting&>(e);
    groot = b.Grootverbruikers, royaal = b.Royaalverbruikers, klein = b.Kleinverbruikers;
  } else if (kind == ekTrafoBel) {
    const auto& b = static_cast<const TTrafoBel&>(e);
    groot = b.Grootverbruikers, royaal = b.Royaalverbruikers, klein = b.Kleinverbruikers;
  }
  if (groot > 0) t.Tekst(48, 125, Vertaal("P*GV:") + " " + F(0, r.GVm) + mj);
  if (royaal > 0) t.Tekst(48, 140, Vertaal("P*RV:") + " " + F(0, r.RVm) + mj);
  if (klein > 0) t.Tekst(48, 155, Vertaal("P*KV:") + " " + F(0, r.KVm) + mj);
  t.Tekst(48, 170, Vertaal("groep") + " :" + std::to_string(r.Groep));
}

// The short-circuit withstand of the house connection where the fault was placed: per conductor
// group of its cable the thermal stress against its limit and the fault causing it, the
// conclusion, then the clearing time and the fault-current sequence below, moved down as far
// as the list above grew beyond seven lines.
void KRTAansluitingSectie(const TDetailTekenaar& t, const TAansluiting& a) {
  // The lines are collected before anything is drawn, because their number decides how far the
  // fault-current sequence moves down.
  std::vector<std::string> regels;
  if (const TKortsluitTakResult* k = a.KortsluitTakResult) {
    struct TGroep {
      bool Aanwezig;
      const char* Label;
      double Waarde, Max;
      const TKardonObject* Fout;
      uint8_t Sluiting, Boog;
    };
    const TGroep groepen[] = {
        {HasHouseConnectionPhaseConductorData(a), "I\u00b2t / I\u00b2t,max: ", k->IkIkT, k->IkIkTmax, k->FoutObject,
         k->SluitingIndex, k->BoogweerstandIndex},
        {HasHouseConnectionNeutralConductor(a), "In\u00b2t / In\u00b2t,max: ", k->InInT, k->InInTmax, k->FoutObject_n,
         k->SluitingIndex_n, k->BoogweerstandIndex_n},
        {HasHouseConnectionEarthConductorData(a), "Ia\u00b2t / Ia\u00b2t,max: ", k->IaIaT, k->IaIaTmax, k->FoutObject_a,
         k->SluitingIndex_a, k->BoogweerstandIndex_a},
        {HasHouseConnectionExtraConductorData(a), "Ih\u00b2t / Ih\u00b2t,max: ", k->IhIhT, k->IhIhTmax, k->FoutObject_h,
         k->SluitingIndex_h, k->BoogweerstandIndex_h},
    };
    for (const TGroep& g : groepen) {
      if (g.Aanwezig) {
        std::string r = std::string(g.Label) + FormatFloatThreeSignificant(2, g.Waarde) + " / " +
                        FormatFloatThreeSignificant(1, g.Max) + " MA\u00b2s (";
        if (g.Max > 0 || std::isnan(g.Max)) r += F(0, g.Waarde / g.Max * 100) + " %)";
        else r += g.Waarde == 0 ? "0 %)" : "\u00bb %)";
        regels.push_back(r);
      }
      if (g.Fout) {
        std::string soort;
        GetConductorFaultTypeText(g.Sluiting, soort);
        regels.push_back(Vertaal("bij") + " " + soort + "; " + FormatFloatAuto(GetArcResistanceOfIndex(g.Boog)) + " Ohm");
      }
    }
    regels.push_back(Vertaal("Conclusie") + ": " + Vertaal(k->KortsluitVast ? "wel kortsluitvast" : "niet kortsluitvast"));
  }
  for (size_t i = 0; i < regels.size(); ++i) t.Tekst(38, 50 + 15 * static_cast<int32_t>(i + 1), regels[i]);
  // Lines start at 65, so the seventh ends up at 155, just above the sequence that counts from
  // 160. Each further line moves the sequence down 15: four groups with a fault line each plus the
  // conclusion make nine lines, so s is 2 and the sequence counts from 190.
  const int32_t s = std::max(0, static_cast<int32_t>(regels.size()) - 7);
  if (a.KortsluitFaultsResult)
    KortsluitVerloopRegels([&t, s](int32_t rij, const std::string& tekst) { t.Tekst(48, 160 + 15 * (s + rij), tekst); },
                           *a.KortsluitFaultsResult);
}

// Another element's own fault-current sequence, when it saw a single fault.
void KRTElementSectie(const TDetailTekenaar& t, const TKortsluitElementResult& r) {
  // With several results, or a null one, nothing is drawn. The size test also protects front,
  // which may not be called on an empty vector.
  if (r.Results.size() != 1 || !r.Results.front()) return;
  const auto& q = r.Results.front()->Sequenties;
  // The row follows the position in the sequence, so a null step leaves its line blank instead of
  // moving the later ones up: the first step is at 65, the second at 80.
  for (size_t k = 0; k < q.size(); ++k)
    if (q[k]) t.Tekst(38, 50 + 15 * static_cast<int32_t>(k + 1), F(0, q[k]->I) + " A * " + F(3, q[k]->dt) + " s");
}

// Used by both pages; accepts a null node and then draws nothing, so callers need no check of
// their own.
void KnoopKop(const TDetailTekenaar& t, const TKnooppunt* k) {
  if (!k) return;
  t.KnoopBalk(*k, 10, 110, t.M.ObjectTopY);
  if (k->Storing != 0) t.DrawFaultFlash(20, t.M.ObjectTopY);
  t.Tekst(10, 5, NameOrIDText(k));
}

}  // namespace detailelementpagina

void TDetailInfo::PaintElementResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin,
                                      int32_t FontSize, bool InColour, int32_t Mode) {
  using namespace detailelementpagina;
  const TDetailTekenaar t(Canvas, Scale, XOrigin, YOrigin, FontSize, InColour, Mode, ThisSheet, ThisWexaView,
                          DetailPaintMetrics, &TekstRechts);
  const TElement* e = ThisElement;
  // The element and network are dereferenced right below, so this must stay ahead of the drawing.
  if (!e || !ThisNetwerk) return;
  const TNetwerk& n = *ThisNetwerk;
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  const int32_t x = m.ObjectLineX;
  t.ObjectPen(*e);
  t.DrawVerbindingsLijn(x, m.ObjectTopY, x, m.ObjectResultY, MergeThreePhaseStates(e->s_L1, e->s_L2, e->s_L3), 1,
                        false);
  t.DrawElementSymbol(*e, x, m.ObjectResultY);
  if (e->Storing != 0) t.DrawFaultFlash(x, m.ObjectResultY + 15);
  // Each kind of switchgear is looked up on its own and drawn when found. The fuse sits at 60 and
  // both switch kinds at 40, the heights PaintSwitchgearResults uses too.
  if (TSecundair* s = FindSecondaryAtObjectSide(n, skLastSchakelaar, e, 2, 1)) t.DrawSecundairSymbol(*s, x, 40, 1, 1);
  if (TSecundair* s = FindSecondaryAtObjectSide(n, skSmeltVeiligheid, e, 2, 1)) t.DrawSecundairSymbol(*s, x, 60, 1, 1);
  if (TSecundair* s = FindSecondaryAtObjectSide(n, skVermogenSchakelaar, e, 2, 1))
    t.DrawSecundairSymbol(*s, x, 40, 1, 1);
  KnoopKop(t, e->Knooppunt);
  if (e->Knooppunt) t.Tekst(38, 30, DetailNodeVoltageText(n, *e->Knooppunt, ThisBerekening));
  // The symbol, node bar and voltage above are drawn for every calculation; what follows is for
  // elements with a result. Each case still tests the pointer it dereferences, or leaves that to
  // its section.
  if (!HeeftDetailResultaat(e, ThisBerekening)) return;
  switch (ThisBerekening) {
    case bLF:
      if (e->LFResult) LFSectie(t, n, *e, *e->LFResult);
      break;
    case bLS:
      if (e->LSResult) LSSectie(t, n, *e, *e->LSResult);
      break;
    case bNT:
      if (e->NettoetsResult) NTSectie(t, *e, *e->NettoetsResult);
      break;
    case b9LF:
      if (e->LF9Result) LF9Sectie(t, n, *e, *e->LF9Result);
      break;
    case b9H:
      if (e->H9Result) H9Sectie(t, *e, *e->H9Result);
      break;
    case bFl:
      if (e->FlikkerResult) FlSectie(t, *e, *e->FlikkerResult);
      break;
    case bKRT:
      // Only a house connection is read as the fault's place, whatever else carries the mark.
      if (e->Storingen[bKRT] != 0) {
        if (GetElementKindCode(e) == ekAansluiting) KRTAansluitingSectie(t, static_cast<const TAansluiting&>(*e));
      } else if (e->KortsluitResult) {
        // Reached only when the element does not carry the fault mark; a marked one never shows
        // its own sequence here.
        KRTElementSectie(t, *e->KortsluitResult);
      }
      break;
    case bB:
      if (e->BetrouwbaarheidResult) BSectie(t, *e, *e->BetrouwbaarheidResult);
      break;
    case bWexa:
      // No result is tested here, because WexaSectie checks the front and back results separately
      // and draws its labels even when both are null.
      if (GetElementKindCode(e) == ekAansluiting) WexaSectie(t, static_cast<const TAansluiting&>(*e));
      break;
    case bSV:
      // Read only from an element that is a house connection, whatever carries the mark.
      if (GetElementKindCode(e) == ekAansluiting && e->Storingen[bSV] != 0) {
        const auto& a = static_cast<const TAansluiting&>(*e);
        if (a.SpanningsVastheidResult) SVSectie(t, n, a, *a.SpanningsVastheidResult);
      }
      break;
    default: break;
  }
}

void TDetailInfo::PaintSwitchgearResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin,
                                         int32_t FontSize, bool InColour, int32_t Mode) {
  using namespace detailelementpagina;
  const TDetailTekenaar t(Canvas, Scale, XOrigin, YOrigin, FontSize, InColour, Mode, ThisSheet, ThisWexaView,
                          DetailPaintMetrics, &TekstRechts);
  const TSecundair* s = ThisSecundair;
  // A switch is drawn on the object that carries it, so without that carrier there is nothing to
  // draw and the reference below could not be made.
  if (!s || !s->KardonObject || !ThisNetwerk) return;
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  const TKardonObject& drager = *s->KardonObject;
  const TBlokRegels w{t};
  t.ObjectPen(drager);
  // Stays 1 for a carrier that is neither an element nor a branch; for those two it is replaced by
  // the merged state of the three phases.
  int32_t toestand = 1;
  if (GetObjectKindCode(&drager) == okElement) {
    const auto& e = static_cast<const TElement&>(drager);
    toestand = MergeThreePhaseStates(e.s_L1, e.s_L2, e.s_L3);
  } else if (GetObjectKindCode(&drager) == okTak) {
    const auto& b = static_cast<const TTak&>(drager);
    // A branch has separate phase states at each end. Side 2 takes the Sec fields and every other
    // value the First fields, so the line shows the state at the switch's own end.
    toestand = s->Zijde == 2 ? MergeThreePhaseStates(b.Sec_s_L1, b.Sec_s_L2, b.Sec_s_L3)
                             : MergeThreePhaseStates(b.First_s_L1, b.First_s_L2, b.First_s_L3);
  }
  t.DrawVerbindingsLijn(m.ObjectLineX, m.ObjectTopY, m.ObjectLineX, m.ObjectResultY, toestand, 1, false);
  // Row -1 puts the carrier's description one line above the first result row.
  w(0, -1, 0, DescribeObject(&drager, 1));
  t.DrawSecundairSymbol(*s, m.ObjectLineX, GetSecondaryKindCode(s) == skSmeltVeiligheid ? 60 : 40, 1, 2);
  KnoopKop(t, GetSecondaryNode(s));
  if (!HeeftDetailResultaat(s, ThisBerekening)) return;
  // The order of the tests matters: the pointer before the size, and the size before front.
  if (ThisBerekening == bKRT && s->KortsluitResult && s->KortsluitResult->Results.size() == 1 &&
      s->KortsluitResult->Results.front()) {
    const auto& q = s->KortsluitResult->Results.front()->Sequenties;
    // As in KRTElementSectie, the row is the position in the sequence plus one, so a null step
    // leaves a gap.
    for (size_t i = 0; i < q.size(); ++i)
      if (q[i]) w(1, static_cast<int32_t>(i) + 1, 0, F(0, q[i]->I) + " A * " + F(3, q[i]->dt) + " s");
  }
  if (ThisBerekening == bNT && s->NettoetsResult) {
    const TNettoetsSecundairResult& r = *s->NettoetsResult;
    // The same afternoon and evening pairing as NTSectie, but a switch's rows carry no loading
    // percentage.
    w(1, 1, 0, Vertaal("I,middag") + ": " + F(0, r.Imin_voor) + " --> " + F(0, r.Imin_na) + " A");
    w(1, 2, 0, Vertaal("I,avond") + ": " + F(0, r.Imax_voor) + " --> " + F(0, r.Imax_na) + " A");
  }
}

}  // namespace wexa
