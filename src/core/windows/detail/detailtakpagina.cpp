// The branch page: the branch drawn between its two node bars with the switchgear at its
// ends, the node names and voltages, and the branch's results of the shown calculation: the
// quantities of each end under the first and above the second node, those of the whole branch
// in the middle block. A three-winding transformer shown on this page gets its own layout.
#include <span>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/calc/patronen.h"
#include "core/calc/reducties.h"
#include "core/drawing/canvasprim.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/trappenfasen.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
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
#include "platform/checked.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailtakpagina {

// Takes the number of decimals first and the value second, so F(3, x) prints x with three
// decimals. The sections below build their text with it, and swapped arguments would still compile
// because both convert silently.
std::string F(int32_t d, double x) { return FormatFloatDecimals(d, false, x); }
std::string PP(double x) { return FormatPowerForDisplay(x) + " " + GetActivePowerUnitText(); }
std::string PQ(double x) { return FormatPowerForDisplay(x) + " " + GetReactivePowerUnitText(); }
std::string PS(double x) { return FormatPowerForDisplay(x) + " " + GetApparentPowerUnitText(); }
// The number of decimals follows the size of the value here, unlike the loss range in LFSectie,
// which prints both of its values with one fixed decimal.
std::string Verlies(double x) { return F(GetDisplayDecimalsForMagnitude(x), x) + " kW"; }

// Places: 0 the middle block (row 0 at 170), 1 below the first node (row 0 at 35), 2 above
// the second node counted upward (row 0 at 295). Columns at 48 (place 0) or 38, 118, 158, 198.
struct TTakRegels {
  // Held by reference, so the drawer must outlive this writer. TakPagina meets that by building
  // the writer on its stack from the drawer it was itself given.
  const TDetailTekenaar& t;
  // Rows may be negative in the middle block: row -1 lands at 170 - 15 = 155. For place 2 the
  // count runs upward, so row 5 lands at 295 - 75 = 220. An unknown place or a column outside 0 to
  // 3 writes nothing and gives no error, so a wrong number shows up as a missing text.
  void operator()(int32_t place, int32_t row, int32_t column, const std::string& text) const {
    const TDetailPaintMetrics& m = t.M;
    if (column < 0 || column > 3) return;
    const int32_t x0 = place == 0 ? m.ObjectLineX + m.Margin + 8 : m.ObjectLineX + 8;
    const int32_t x = column == 0 ? x0 : m.ObjectLineX + 48 + 40 * column;
    int32_t y;
    switch (place) {
      case 0: y = m.ObjectMiddleY + 15 * row; break;
      case 1: y = m.ObjectTopY + 10 + 15 * row; break;
      case 2: y = m.ObjectBottomY - 25 - 15 * row; break;
      default: return;
    }
    t.Tekst(x, y, text);
  }
  void operator()(int32_t place, int32_t row, const std::string& text) const { (*this)(place, row, 0, text); }
};

// The sections use this to decide on tap position and apparent power lines. Both transformer kinds
// count, but they are separate classes, so a true result does not tell which one to cast to;
// LF9Sectie tests the kind again for that.
bool IsTrafo(const TTak& tak) {
  const uint8_t k = GetBranchKindCode(&tak);
  return k == tkTrafo || k == tkSpecialTrafo;
}

// ViewIndex picks between two layouts: an index shows one calculated moment, -1 shows the range
// from minimum to maximum. Another sub-result than sbLFp leaves the page with the drawing and node
// texts but no branch quantities.
void LFSectie(const TTakRegels& w, const TNetwerk& n, const TTak& tak, const TLFTakResult& r) {
  if (n.LFSubResultaat != sbLFp || !n.LFResult) return;
  const TDetailTekenaar& t = w.t;
  const int32_t v = n.LFResult->ViewIndex;
  const bool link = GetBranchKindCode(&tak) == tkLink;
  if (v != -1) {
    const auto i = static_cast<size_t>(v);
    // The length test lets an end without results drop out: its series is empty, so none of its
    // rows is written. The whole-branch series further down are read through at() instead and must
    // have an entry for the viewed index.
    auto rij = [&](int32_t place, int32_t row, std::span<const float> a, auto tekst) {
      if (i < a.size()) w(place, row, tekst(a[i]));
    };
    // The text drops the sign because the arrow beside it carries the direction: a P1 of -250 is
    // written as 250, while pijl passes the signed -250 to DrawFlowArrow.
    auto p = [](double x) { return "P: " + PP(std::fabs(x)); };
    auto q = [](double x) { return "Q: " + PQ(std::fabs(x)); };
    auto s = [](double x) { return "S: " + PS(std::fabs(x)); };
    auto c = [](double x) { return "I: " + F(0, x) + " A"; };
    auto cs = [](double x) { return "cos: " + F(3, x); };
    // End 1 uses rows 1 to 5 and end 2 the same rows reversed, because place 2 counts upward. Both
    // ends therefore read P, Q, S, I, cos from top to bottom, at y 50 to 110 and y 220 to 280.
    rij(1, 1, r.P1, p), rij(1, 2, r.Q1, q), rij(1, 3, r.S1, s), rij(1, 4, r.I1, c), rij(1, 5, r.Cos1, cs);
    rij(2, 5, r.P2, p), rij(2, 4, r.Q2, q), rij(2, 3, r.S2, s), rij(2, 2, r.I2, c), rij(2, 1, r.Cos2, cs);
    auto pijl = [&](int32_t y, std::span<const float> a, bool omgekeerd) {
      if (i < a.size()) t.DrawFlowArrow(20, y, a[i], omgekeerd);
    };
    // These heights repeat the text rows: 35 + 15 gives 50 for P at end 1, and 295 - 5 * 15 gives
    // 220 for P at end 2. They are fixed numbers, so moving the rows through the metrics means
    // changing them here too. The last argument turns the arrow for end 2, which is seen from the
    // other node.
    pijl(50, r.P1, false), pijl(65, r.Q1, false), pijl(220, r.P2, true), pijl(235, r.Q2, true);
    if (HasBranchLoading(tak)) w(0, -1, Vertaal("belastinggraad:") + " " + F(0, r.Belastinggraad.at(i)) + " %");
    if (!link) w(0, 0, Vertaal("verlies:") + " " + Verlies(r.Pverlies.at(i)));
    if (IsTrafo(tak)) w(0, 1, Vertaal("trapstand:") + " " + std::to_string(r.NieuweTrapstand.at(i)));
    w(0, 2, Vertaal("op") + " " + FormatCalculationMomentText(n.LFResult->Control.PatroonTijden.at(i)));
    return;
  }
  // Side 1 or 2 selects an end and side 0 the whole branch. The same formatter is applied to
  // minimum and maximum, and the caller adds the unit, so it appears once per line.
  auto range = [&](int32_t side, int32_t code, auto fmt) {
    return fmt(GetLFBranchResultMinimum(r, side, code)) + " ... " + fmt(GetLFBranchResultMaximum(r, side, code));
  };
  // The parameters eerste and stap mirror the row order: 1 and +1 fill rows 1 to 5 for end 1, 5
  // and -1 fill rows 5 to 1 for end 2. Signs stay in the text here, since no fabs is applied.
  auto einde = [&](int32_t side, bool leeg, int32_t place, int32_t eerste, int32_t stap, int32_t y, bool omgekeerd) {
    if (leeg) return;
    // The power's unit once, after the range's last value.
    auto macht = [](double x) { return FormatPowerForDisplay(x); };
    w(place, eerste, "P: " + range(side, 1, macht) + " " + GetActivePowerUnitText());
    w(place, eerste + stap, "Q: " + range(side, 2, macht) + " " + GetReactivePowerUnitText());
    w(place, eerste + 2 * stap, "S: " + range(side, 3, macht) + " " + GetApparentPowerUnitText());
    w(place, eerste + 3 * stap, "I: " + range(side, 4, [](double x) { return F(0, x); }) + " A");
    w(place, eerste + 4 * stap, "cos: " + range(side, 5, [](double x) { return F(3, x); }));
    // A range has no single sign to show, so both arrows get the constant 1.0 and mark the
    // direction in which values count as positive, not the actual flow.
    t.DrawFlowArrow(20, y, 1.0, omgekeerd);
    t.DrawFlowArrow(20, y + 15, 1.0, omgekeerd);
  };
  einde(1, r.P1.empty(), 1, 1, 1, 50, false);
  einde(2, r.P2.empty(), 2, 5, -1, 220, true);
  if (HasBranchLoading(tak))
    w(0, -1, Vertaal("belastinggraad:") + " " + range(0, 6, [](double x) { return F(0, x); }) + " %");
  if (!link) w(0, 0, Vertaal("verlies:") + " " + range(0, 8, [](double x) { return F(1, x); }) + " kW");
  if (IsTrafo(tak))
    w(0, 1, Vertaal("trapstand:") + " " + range(0, 7, [](double x) { return F(0, x); }) + "      (" +
                std::to_string(r.Trappen) + " " + Vertaal("keer gestapt") + ")");
}

std::string BelastingLabel(const TTak& tak) {
  // For a transformer two separately translated words are joined without a space, giving
  // "stroombelastinggraad:" in Dutch. Each part is looked up on its own, so both must exist as
  // translation keys.
  return IsTrafo(tak) ? Vertaal("stroom") + Vertaal("belastinggraad:") : Vertaal("belastinggraad:");
}

// Like LFSectie this has a layout for one viewed index and one for the whole set, but the pairs
// have another meaning: the first and second number come from the maximum and minimum load series.
// Current, power, loading and loss put the maximum first, voltage the minimum.
void LSSectie(const TTakRegels& w, const TNetwerk& n, const TTak& tak, const TLSTakResult& r) {
  if (!n.LSResult) return;
  const int32_t v = n.LSResult->ViewIndex;
  const bool trafo = IsTrafo(tak), link = GetBranchKindCode(&tak) == tkLink, extra = HasBranchExtraConductorData(tak);
  // A merged state of 0 counts as open. An end voltage is written for an open end alone, in the
  // row below its current; a closed end shares the voltage already printed at its node.
  const bool open1 = MergeThreePhaseStates(tak.First_s_L1, tak.First_s_L2, tak.First_s_L3) == 0;
  const bool open2 = MergeThreePhaseStates(tak.Sec_s_L1, tak.Sec_s_L2, tak.Sec_s_L3) == 0;
  auto paar = [](double a, double b, const char* eenheid) { return F(0, a) + " ... " + F(0, b) + eenheid; };
  if (v != -1) {
    const auto i = static_cast<size_t>(v);
    w(1, 1, "I: " + paar(r.I1max.at(i), r.I1min.at(i), " A"));
    // The order of the conditions matters: the null test comes before the first access, and at(i)
    // checks the index before Umin[i] uses it unchecked. A voltage of zero or less suppresses the
    // line.
    if (open1 && r.U1 && r.U1->Umin.at(i) > 0) w(1, 2, "U: " + paar(r.U1->Umin[i], r.U1->Umax.at(i), " V"));
    if (extra) w(1, 1, 2, "Ih: " + paar(r.I1hmax.at(i), r.I1hmin.at(i), " A"));
    w(2, 1, "I: " + paar(r.I2max.at(i), r.I2min.at(i), " A"));
    if (open2 && r.U2 && r.U2->Umin.at(i) > 0) w(2, 2, "U: " + paar(r.U2->Umin[i], r.U2->Umax.at(i), " V"));
    if (extra) w(2, 1, 2, "Ih: " + paar(r.I2hmax.at(i), r.I2hmin.at(i), " A"));
    if (trafo) w(0, -3, "S: " + F(0, r.Smax.at(i)) + " kVA ... " + F(0, r.Smin.at(i)) + " kVA");
    if (!link) {
      w(0, -2, BelastingLabel(tak) + " " + paar(r.BelastinggraadMax.at(i), r.BelastinggraadMin.at(i), " %"));
      w(0, -1, Vertaal("Pverlies:") + " " + paar(r.Pverlies.at(i), r.Pverlies_laag.at(i), " W"));
    }
    // A transformer already uses row -3 for its apparent power, so its moment or year moves up one
    // row to -4, at y 110. For other branches it takes row -3, at y 125. A sub-result outside the
    // ones tested below gets no such line.
    const int32_t rij = trafo ? -4 : -3;
    if (n.LSSubResultaat == sbLSprofiel)
      w(0, rij, Vertaal("op") + " " + FormatCalculationMomentText(n.LSResult->Control.ProfielTijden.at(i)));
    else if (n.LSSubResultaat == sbLS || n.LSSubResultaat == sbLSdual || n.LSSubResultaat == sbLSperiode)
      w(0, rij, Vertaal("in jaar") + " " + std::to_string(n.LSResult->Control.Jaren.at(i)));
    if (trafo) {
      // The pair is read from elements 1 and 2, not from 0 and 1.
      const TTrapstandPaar& p = r.NieuweTrapstanden.at(i);
      w(0, 0, Vertaal("trapstand:") + " " + FormatIntOrIntPair(p[1], p[2]));
    }
  } else {
    // Both numbers of a current, power or loading pair are maxima over the whole set, taken from
    // two different codes such as 9 and 8. Losses and tap positions work otherwise: they take the
    // maximum and the minimum of one and the same code.
    auto max = [&](int32_t side, int32_t code) { return GetLSBranchResultMaximum(r, side, code, true); };
    w(1, 1, "I: " + paar(max(1, 9), max(1, 8), " A"));
    if (open1 && r.U1 && GetLSNodeResultMinimum(*r.U1, 0) > 0)
      w(1, 2, "U: " + paar(GetLSNodeResultMinimum(*r.U1, 0), GetLSNodeResultMaximum(*r.U1, 1), " V"));
    if (extra) w(1, 1, 2, "Ih: " + paar(max(1, 11), max(1, 10), " A"));
    w(2, 1, "I: " + paar(max(2, 9), max(2, 8), " A"));
    if (open2 && r.U2 && GetLSNodeResultMinimum(*r.U2, 0) > 0)
      w(2, 2, "U: " + paar(GetLSNodeResultMinimum(*r.U2, 0), GetLSNodeResultMaximum(*r.U2, 1), " V"));
    if (extra) w(2, 1, 2, "Ih: " + paar(max(2, 11), max(2, 10), " A"));
    if (trafo) w(0, -3, "S: " + F(0, max(0, 15)) + " kVA ... " + F(0, max(0, 14)) + " kVA");
    if (!link) {
      w(0, -2, BelastingLabel(tak) + " " + paar(max(0, 13), max(0, 12), " %"));
      w(0, -1, Vertaal("Pverlies:") + " " + paar(GetLSBranchResultMaximum(r, 0, 16, false),
                                                   GetLSBranchResultMinimum(r, 0, 16, false), " W"));
    }
    if (trafo) {
      w(0, 0, Vertaal("trapstand:") + " " + F(0, GetLSBranchResultMaximum(r, 0, 23, false)) + " ... " +
                  F(0, GetLSBranchResultMinimum(r, 0, 23, false)));
    }
  }
  // The costs belong to the branch as a whole, so they stand outside the choice of view and read
  // the same for a single index and for the whole set. Without loss costs the energy in kWh is
  // left out as well.
  if (GetBranchKindCode(&tak) == tkKabel) w(0, 1, Vertaal("investering:") + " " + FormatCurrencyWhole(r.Kinvestering));
  if (r.Kverlies > 0)
    w(0, 2, Vertaal("verlies:") + " " + FormatCurrencyWhole(r.Kverlies) + "  (" + F(0, r.Everlies) + " kWh)");
}

void LF9Sectie(const TTakRegels& w, const TNetwerk& n, const TTak& tak, const TLF9TakResult& r) {
  const TDetailTekenaar& t = w.t;
  // Labels are chosen per end, because a transformer can have a low-voltage node on one side and
  // not on the other: one end then reads IL1, IL2, IL3 and the other Ia, Ib, Ic.
  const bool lv1 = IsLowVoltageNode(tak.FirstKnoop), lv2 = IsLowVoltageNode(tak.SecKnoop);
  auto stroom = [](const std::string& label, const TLF9Waarde& i) {
    return label + F(1, GetComplexModulus(i[1])) + " A   (" + FormatComplexValue(i[1], 1, 1) + ")";
  };
  const char* lvLabels[] = {"IL1: ", "IL2: ", "IL3: ", "IN: ", "IPE: "};
  const char* labels[] = {"Ia: ", "Ib: ", "Ic: ", "In: ", "Ie: "};
  auto label = [&](bool lv, int32_t j) { return std::string(lv ? lvLabels[j] : labels[j]); };
  const bool fasen = HasBranchPhaseConductorData(tak), extra = HasBranchExtraConductorData(tak);
  const TLF9Waarde* e1[] = {&r.I1a, &r.I1b, &r.I1c};
  const TLF9Waarde* e2[] = {&r.I2a, &r.I2b, &r.I2c};
  const TLF9Waarde* h1[] = {&r.I1h1, &r.I1h2, &r.I1h3, &r.I1h4};
  const TLF9Waarde* h2[] = {&r.I2h1, &r.I2h2, &r.I2h3, &r.I2h4};
  // Selects which entry of the node voltages serves as reference for the arrows. Without a result
  // object entry 0 is used.
  const int32_t show = n.LF9Result ? n.LF9Result->Control.Ushow : 0;
  if (fasen) {
    for (int32_t j = 0; j < 3; ++j) {
      w(1, 1 + j, stroom(label(lv1, j), *e1[j]));
      // Conductor j of end 2 goes to row 5 - j, so phase one is highest at y 220. The neutral and
      // earth rows below follow the same rule with j = 3 and j = 4: rows 4 and 5 at end 1, rows 2
      // and 1 at end 2.
      w(2, 5 - j, stroom(label(lv2, j), *e2[j]));
    }
    auto spanning = [show](const TLF9KnoopResult* u, int32_t j) {
      if (!u) return TComplex{};
      return j == 0 ? u->Ua[show] : j == 1 ? u->Ub[show] : u->Uc[show];
    };
    for (int32_t j = 0; j < 3; ++j) {
      // A complex current has no direction by itself, so it is set against the voltage of the same
      // phase at that end's node. When the node result is absent the arrow is left out, while the
      // current text stays.
      if (r.U1) t.DrawFlowArrow(20, 50 + 15 * j, GetCurrentDirection((*e1[j])[1], spanning(r.U1, j)), false);
      if (r.U2) t.DrawFlowArrow(20, 220 + 15 * j, GetCurrentDirection((*e2[j])[1], spanning(r.U2, j)), true);
    }
  }
  if (HasBranchNeutralConductor(tak, 1)) w(1, 4, stroom(label(lv1, 3), r.I1n));
  if (HasBranchNeutralConductor(tak, 2)) w(2, 2, stroom(label(lv2, 3), r.I2n));
  if (HasBranchEarthConductorData(tak)) {
    w(1, 5, stroom(label(lv1, 4), r.I1pe));
    w(2, 1, stroom(label(lv2, 4), r.I2pe));
  }
  if (extra)
    for (int32_t j = 0; j < 4; ++j) {
      // The four extra conductors share the rows of the first four conductors but stand in column
      // 3, at x 198, to the right of the longer phase texts.
      w(1, 1 + j, 3, "Ih" + std::to_string(j + 1) + ": " + F(1, GetComplexModulus((*h1[j])[1])) + " A");
      w(2, 5 - j, 3, "Ih" + std::to_string(j + 1) + ": " + F(1, GetComplexModulus((*h2[j])[1])) + " A");
    }
  if (IsTrafo(tak)) w(0, -2, "S: " + F(0, r.S[1]) + " kVA");
  if (HasBranchLoading(tak)) w(0, -1, BelastingLabel(tak) + " " + F(0, r.Belastinggraad[1]) + " %");
  if (GetBranchKindCode(&tak) != tkLink) w(0, 0, Vertaal("Pverlies:") + " " + F(0, r.Pverlies) + " W");
  bool pe = false;
  // The flag s_PE_a is a member of two separate classes, so the kind must be tested before each
  // cast. For other branches pe stays false and row 1 stays empty.
  if (GetBranchKindCode(&tak) == tkTrafo) pe = static_cast<const TTrafo&>(tak).s_PE_a;
  if (GetBranchKindCode(&tak) == tkSpecialTrafo) pe = static_cast<const TSpecialTrafo&>(tak).s_PE_a;
  if (pe)
    w(0, 1, "Ie: " + F(1, GetComplexModulus(r.Ie)) + " A   (" + FormatComplexValue(r.Ie, 1, 1) + ")");
}

// Rows 1 and 3 keep their place for every kind of branch; row 2 is filled for a cable and
// otherwise stays blank.
void BSectie(const TTakRegels& w, const TTak& tak, const TBetrouwbaarheidResult& r) {
  w(0, -2, Vertaal("F") + ": " + F(4, r.F) + " /" + Vertaal("jaar"));
  w(0, -1, Vertaal("D") + ": " + F(0, r.D) + " " + Vertaal("min"));
  // Twice "P": the unavailability in minutes a year, then as a probability.
  w(0, 0, Vertaal("P") + ": " + F(0, r.Pmj) + " " + Vertaal("min/jaar"));
  w(0, 1, Vertaal("P") + ": " + F(4, r.P) + " %");
  if (GetBranchKindCode(&tak) == tkKabel) w(0, 2, "S: " + F(0, r.KVm) + " " + Vertaal("min/jaar"));
  w(0, 3, Vertaal("groep") + ": " + std::to_string(r.Groep));
}

// Per end the rms current of each conductor present and the distortion of the phase currents
// above 1 A, labelled by the voltage level of that end's node.
void H9Sectie(const TTakRegels& w, const TTak& tak, const TH9TakResult& r) {
  // Copies the separately named result fields of both ends into arrays, so one loop can serve
  // both. The order a, b, c, n, pe must match the two label arrays; distortion and fundamental
  // current exist for the three phases only.
  struct TEinde {
    int32_t Plaats;
    bool Laag;
    // Holds squares, as does H. The root is taken when the text is made, so these numbers must not
    // be printed directly.
    float Rms[5];
    float H[3];
    TComplex Lf[3];
  };
  const TEinde einden[] = {
      {1, IsLowVoltageNode(tak.FirstKnoop),
       {r.I1a_rms_Kwadraat, r.I1b_rms_Kwadraat, r.I1c_rms_Kwadraat, r.I1n_rms_Kwadraat, r.I1pe_rms_Kwadraat},
       {r.I1a_h_Kwadraat, r.I1b_h_Kwadraat, r.I1c_h_Kwadraat},
       {r.I1a_lf, r.I1b_lf, r.I1c_lf}},
      {2, IsLowVoltageNode(tak.SecKnoop),
       {r.I2a_rms_Kwadraat, r.I2b_rms_Kwadraat, r.I2c_rms_Kwadraat, r.I2n_rms_Kwadraat, r.I2pe_rms_Kwadraat},
       {r.I2a_h_Kwadraat, r.I2b_h_Kwadraat, r.I2c_h_Kwadraat},
       {r.I2a_lf, r.I2b_lf, r.I2c_lf}},
  };
  const char* lvLabels[] = {"L1", "L2", "L3", "N", "PE"};
  const char* labels[] = {"a", "b", "c", "n", "e"};
  const bool fasen = HasBranchPhaseConductorData(tak), aarde = HasBranchEarthConductorData(tak);
  for (const TEinde& e : einden) {
    // End 1 counts its rows down from 1, end 2 up from 5, so conductor j sits on row 1 + j or 5 - j.
    auto rij = [&e](int32_t j) { return e.Plaats == 1 ? 1 + j : 5 - j; };
    auto naam = [&e, &lvLabels, &labels](int32_t j) { return std::string(e.Laag ? lvLabels[j] : labels[j]); };
    for (int32_t j = 0; j < 5; ++j) {
      const bool aanwezig = j < 3 ? fasen : j == 3 ? HasBranchNeutralConductor(tak, e.Plaats) : aarde;
      if (aanwezig) w(e.Plaats, rij(j), "Irms," + naam(j) + ": " + F(0, std::sqrt(e.Rms[j])) + " A");
    }
    if (!fasen) continue;
    for (int32_t j = 0; j < 3; ++j) {
      // The distortion is relative to the load-flow current: a square of 25 with a current of 100
      // A gives 100 * 5 / 100 = 5 %. The threshold below also keeps a zero current out of the
      // division.
      const double lf = GetComplexModulus(e.Lf[j]);
      if (lf > 1) w(e.Plaats, rij(j), 2, "THD," + naam(j) + ": " + F(2, 100 * std::sqrt(e.H[j]) / lf) + " %");
    }
  }
}

// Touch safety along a cable: a table of the examined positions centred on the middle block,
// or, from ten positions on, the counts of safe and unsafe ones.
void WexaSectie(const TDetailTekenaar& t, const TWexaTakResult& r) {
  const auto& lijst = r.KabelSituaties;
  const int32_t n = static_cast<int32_t>(lijst.size());
  auto y = [](int32_t rij) { return 170 + 15 * rij; };
  if (n >= 10) {
    int32_t veilig = 0, onveilig = 0;
    // An empty entry counts as unsafe, because the pointer test comes before the verdict. The
    // table for fewer positions treats it differently and leaves its row blank.
    for (const TWexaKabelSituatie* s : lijst) (s && s->Veilig ? veilig : onveilig) += 1;
    t.Tekst(48, y(-2), Vertaal("Aantal"));
    t.Tekst(100, y(-2), Vertaal("Aanraking"));
    // Keeps the counts directly below the heading. With both kinds present they stand at y 155 and
    // 170; with unsafe positions alone k is still 0 and that count moves up to 155.
    int32_t k = 0;
    if (veilig >= 1) {
      t.Tekst(60, y(k - 1), std::to_string(veilig));
      t.Tekst(100, y(k - 1), Vertaal("veilig"));
      k = 1;
    }
    if (onveilig >= 1) {
      t.Tekst(60, y(k - 1), std::to_string(onveilig));
      t.Tekst(100, y(k - 1), Vertaal("onveilig"));
    }
    return;
  }
  // Centres the rows: five positions give h = 2, so rows -2 to 2 at y 140 to 200 with the heading
  // at 125. Nine, the most this table shows, run from y 110 to 230.
  const int32_t h = n / 2;
  t.Tekst(48, y(-(h + 1)), Vertaal("Afstand"));
  t.Tekst(100, y(-(h + 1)), Vertaal("tmax / tuit"));
  t.Tekst(185, y(-(h + 1)), Vertaal("Aanraking"));
  for (int32_t i = 0; i < n; ++i) {
    const TWexaKabelSituatie* s = lijst[static_cast<size_t>(i)];
    if (!s) continue;
    t.Tekst(56, y(i - h), F(0, s->OpLengte) + " m");
    // The permitted time is cut off above 10 s and then reads ">10". A clearing time of 0 is not
    // printed as a number but as "»", so it cannot be mistaken for an instant trip.
    t.Tekst(100, y(i - h), (s->PureTmax <= 10 ? F(3, s->PureTmax) : std::string(">10")) +
                               (s->BevTuit != 0 ? " / " + F(3, s->BevTuit) : std::string(" / \u00bb")) + " s");
    t.Tekst(185, y(i - h), Vertaal(s->Veilig ? "veilig" : "onveilig"));
  }
}

// The thermal withstand of the branch per conductor group with the fault causing it, centred on
// the middle block; the end currents of a single fault; the clearing of a fault placed on the
// branch itself.
void KRTSectie(const TTakRegels& w, const TTak& tak, const TKortsluitTakResult& r) {
  // The lines are gathered before anything is drawn, because their number decides where the block
  // starts.
  std::vector<std::string> regels;
  const bool belasting = HasBranchLoading(tak);
  // A branch without a loading shows the stress alone. With a positive limit it adds limit and
  // percentage: 50 against 200 gives 25 %. A limit of zero would divide by zero, so the text then
  // becomes 0 % for no stress and "»" for any other value.
  auto stress = [&](const char* lang, const char* kort, double waarde, double max) {
    if (!belasting) {
      regels.push_back(std::string(kort) + FormatFloatThreeSignificant(2, waarde) + " MA\u00b2s");
    } else if (max > 0) {
      regels.push_back(std::string(lang) + FormatFloatThreeSignificant(2, waarde) + " / " +
                       FormatFloatThreeSignificant(1, max) + " MA\u00b2s (" + F(0, waarde / max * 100) + " %)");
    } else {
      regels.push_back(std::string(kort) + FormatFloatThreeSignificant(2, waarde) + " MA\u00b2s (" +
                       (waarde == 0 ? "0 %)" : "\u00bb %)"));
    }
  };
  auto fout = [&](const TKardonObject* o, int32_t afstand, uint8_t sluiting, uint8_t boog) {
    // Without a fault object the stress line stands alone, and the block becomes one line shorter.
    // The distance is likewise left out when it is 0.
    if (!o) return;
    std::string soort;
    GetConductorFaultTypeText(sluiting, soort);
    regels.push_back(Vertaal("bij") + " " + DescribeObject(o, 3) + "; " +
                     (afstand > 0 ? std::to_string(afstand) + " m; " : std::string()) + soort + "; " +
                     FormatFloatAuto(GetArcResistanceOfIndex(boog)) + " Ohm");
  };
  if (HasBranchPhaseConductorData(tak)) stress("I\u00b2t / I\u00b2t,max: ", "I\u00b2t: ", r.IkIkT, r.IkIkTmax);
  fout(r.FoutObject, r.Afstand, r.SluitingIndex, r.BoogweerstandIndex);
  // A neutral at either end is enough, since the stress is kept for the branch as a whole and not
  // per end.
  if (HasBranchNeutralConductor(tak, 1) || HasBranchNeutralConductor(tak, 2)) {
    stress("In\u00b2t/In\u00b2t,max: ", "In\u00b2t: ", r.InInT, r.InInTmax);
    fout(r.FoutObject_n, r.Afstand_n, r.SluitingIndex_n, r.BoogweerstandIndex_n);
  }
  if (HasBranchEarthConductorData(tak)) {
    stress("Ia\u00b2t/Ia\u00b2t,max: ", "Ia\u00b2t: ", r.IaIaT, r.IaIaTmax);
    fout(r.FoutObject_a, r.Afstand_a, r.SluitingIndex_a, r.BoogweerstandIndex_a);
  }
  if (HasBranchExtraConductorData(tak)) {
    stress("Ih\u00b2t/Ih\u00b2t,max: ", "Ih\u00b2t: ", r.IhIhT, r.IhIhTmax);
    fout(r.FoutObject_h, r.Afstand_h, r.SluitingIndex_h, r.BoogweerstandIndex_h);
  }
  regels.push_back(Vertaal("Conclusie") + ": " + Vertaal(r.KortsluitVast ? "wel kortsluitvast" : "niet kortsluitvast"));
  const int32_t m = static_cast<int32_t>(regels.size());
  // Half of the count is subtracted to centre the block: three lines take rows -1, 0 and 1, four
  // lines rows -2 to 1. The conclusion is added unconditionally, so there is at least one line.
  for (int32_t i = 0; i < m; ++i) w(0, i - m / 2, regels[static_cast<size_t>(i)]);

  // End currents are written when there is exactly one fault result; with several there would be
  // no single sequence to show.
  if (r.Results.size() == 1 && r.Results.front()) {
    const auto& q = r.Results.front()->Sequenties;
    // A first pass over the steps and both ends decides which extra currents appear, so each line
    // has the same fields in the same order. The limit of 0.5 A matches rounding to whole amperes:
    // a smaller current would read as 0.
    bool nul = false, aarde = false, extra = false;
    for (const TKortsluitTakSequentie* s : q) {
      if (!s) continue;
      for (int32_t e = 1; e <= 2; ++e) {
        nul = nul || s->Inul[e] >= 0.5f;
        aarde = aarde || s->Ia[e] >= 0.5f;
        extra = extra || s->Ih[e] >= 0.5f;
      }
    }
    const int32_t stappen = static_cast<int32_t>(q.size());
    for (int32_t i = 0; i < stappen; ++i) {
      const TKortsluitTakSequentie* s = q[static_cast<size_t>(i)];
      if (!s) continue;
      for (int32_t e = 1; e <= 2; ++e) {
        std::string regel = F(0, s->I[e]);
        if (nul) regel += " & " + F(0, s->Inul[e]);
        if (aarde) regel += " & " + F(0, s->Ia[e]);
        if (extra) regel += " & " + F(0, s->Ih[e]);
        regel += " A * " + F(3, s->dt) + " s";
        // Time runs downward at both ends. With three steps end 1 uses rows 1, 2, 3 and end 2 rows
        // 3, 2, 1, because place 2 counts upward. An empty step keeps its row blank.
        w(e, e == 1 ? i + 1 : stappen - i, regel);
      }
    }
  }
  // The fault placed on this branch: time and verdict in the right column, the fault and its
  // sequence below them.
  if (tak.Storingen[bKRT] == 0 || !tak.KortsluitFaultsResult) return;
  // The helper supplies the texts with its own row numbers and the callback turns these into
  // places on the page: row 0 goes to y 230 in column 3, row 3 to y 260 in column 2.
  KortsluitVerloopRegels(
      [&w](int32_t rij, const std::string& tekst) {
        if (rij <= 1) w(0, 4 + rij, 3, tekst);
        else w(0, 3 + rij, 2, tekst);
      },
      *tak.KortsluitFaultsResult, true);
}

// The midday line reads the Min fields and the evening line the Max fields, each as the loading
// before and after, with the percent sign once at the end.
void NTSectie(const TTakRegels& w, const TNettoetsTakResult& r) {
  w(0, -1, Vertaal("belastinggraad,middag:") + " " + F(0, r.BelastinggraadMin_voor) + " --> " +
               F(0, r.BelastinggraadMin_na) + " %");
  w(0, 0, Vertaal("belastinggraad,avond:") + " " + F(0, r.BelastinggraadMax_voor) + " --> " +
              F(0, r.BelastinggraadMax_na) + " %");
}

// Draws the branch, its switchgear and nodes first and the results last, so the picture also
// appears for a calculation without results. Row 0 of both ends is left free by the sections
// because the node voltage stands there, at y 30 and 300.
void TakPagina(const TDetailTekenaar& t, const TNetwerk& n, const TTak& tak, TBerekening soort) {
  const TDetailPaintMetrics& m = t.M;
  const int32_t x = m.ObjectLineX, boven = m.ObjectTopY, onder = m.ObjectBottomY;
  if (const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(&tak, t.Sheet)) t.TekenPen(*p);
  t.DrawTakSymbool(tak, x, boven, x, onder);
  if (tak.Storing == 1) t.DrawFaultFlash(x, 170);
  if (tak.Storing == 2) {
    t.DrawFaultFlash(x, 90);
    t.DrawFaultFlash(x, 240);
  }
  for (int32_t zijde = 1; zijde <= 2; ++zijde) {
    // Points from the node bar into the branch: down from the first node, up from the second.
    // Multiplying the offsets by it mirrors the symbols, so a fuse at 35 units lies at y 60 or at
    // y 285.
    const int32_t span = zijde == 1 ? 1 : -1;
    const int32_t y0 = zijde == 1 ? boven : onder;
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skLastSchakelaar, &tak, zijde, 1))
      t.DrawSecundairSymbol(*s, x, y0 + 15 * span, span, 1);
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skSmeltVeiligheid, &tak, zijde, 1))
      t.DrawSecundairSymbol(*s, x, y0 + 35 * span, span, 1);
    // Takes the same place as the load switch, 15 units from the bar, whereas the fuse at 35 units
    // leaves room for either of them beside it.
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skVermogenSchakelaar, &tak, zijde, 1))
      t.DrawSecundairSymbol(*s, x, y0 + 15 * span, span, 1);
  }
  const TKnooppunt* knopen[] = {tak.FirstKnoop, tak.SecKnoop};
  for (int32_t j = 0; j < 2; ++j) {
    const TKnooppunt* k = knopen[j];
    if (!k) continue;
    const int32_t y = j == 0 ? boven : onder;
    t.KnoopBalk(*k, 10, 110, y);
    if (k->Storing != 0) t.DrawFaultFlash(20, y);
    t.Tekst(10, j == 0 ? 5 : 325, NameOrIDText(k));
    t.Tekst(38, j == 0 ? 30 : 300, DetailNodeVoltageText(n, *k, soort));
  }
  // Leaves before any result text, yet after the drawing. The cases below still test their own
  // pointer before dereferencing it.
  if (!HeeftDetailResultaat(&tak, soort)) return;
  const TTakRegels w{t};
  switch (soort) {
    case bLF:
      if (tak.LFResult) LFSectie(w, n, tak, *tak.LFResult);
      break;
    case bLS:
      if (tak.LSResult) LSSectie(w, n, tak, *tak.LSResult);
      break;
    case b9LF:
      if (tak.LF9Result) LF9Sectie(w, n, tak, *tak.LF9Result);
      break;
    case bB:
      if (tak.BetrouwbaarheidResult) BSectie(w, tak, *tak.BetrouwbaarheidResult);
      break;
    case b9H:
      if (tak.H9Result) H9Sectie(w, tak, *tak.H9Result);
      break;
    case bNT:
      if (tak.NettoetsResult) NTSectie(w, *tak.NettoetsResult);
      break;
    case bWexa:
      if (tak.WexaResult) WexaSectie(t, *tak.WexaResult);
      break;
    case bKRT:
      if (tak.KortsluitResult) KRTSectie(w, tak, *tak.KortsluitResult);
      break;
    default: break;
  }
}

}  // namespace detailtakpagina

// Shows the transformer as three overlapping circles with its switchgear and nodes. It writes no
// results of the transformer itself; the node voltages appear for the load flow alone.
void PaintThreeWindingPage(const TDetailTekenaar& t, const TNetwerk& n, const TDwTrafo& d, TBerekening soort) {
  const int32_t r = t.M.Margin, l = t.M.ObjectLineX, tx = t.M.ObjectTextX, boven = t.M.ObjectTopY;
  const int32_t mid = t.M.ObjectMiddleY, onder = t.M.ObjectBottomY;
  const int32_t r05 = RoundHalfEven<int32_t>(0.5 * r), r15 = RoundHalfEven<int32_t>(1.5 * r);
  t.SetPenStyle(GetDrawStyle(&d, t.Sheet));
  SetCanvasPenWidth(t.Canvas, t.PenBreedte(1));
  auto kleur = [&](int32_t w) {
    SetCanvasPenColor(t.Canvas, t.InColour ? GetPresentationDrawColour(&d, t.Sheet, w) : clBlack);
  };
  // A side whose switch is open: the line breaks at a square 10 units from the node bar.
  auto begin = [&](int32_t x, int32_t y, int32_t richting, bool gesloten) {
    t.MoveTo(x, y);
    if (gesloten) return;
    t.LineTo(x, y + 10 * richting);
    t.DrawRectangle(x - 5, std::min(y + 10 * richting, y + 20 * richting), x + 5,
                    std::max(y + 10 * richting, y + 20 * richting));
    t.MoveTo(x, y + 20 * richting);
  };
  // The colour is set per winding before its line, label and circle, and stays in force until the
  // next call. Swapping these steps would draw a winding in the colour of the previous one.
  kleur(2);
  begin(tx, boven, 1, d._SecClosed);
  t.LineTo(tx, mid - r15);
  t.Tekst(tx - 2 * r, mid - 3 * r, "w2");
  t.Ellips(tx - r, mid - r15, tx + r, mid + r05);
  kleur(3);
  begin(tx, onder, -1, d._ThirdClosed);
  t.LineTo(tx, mid + r15 - 1);
  t.Tekst(tx - 2 * r, mid + RoundHalfEven<int32_t>(1.7 * r), "w3");
  t.Ellips(tx - r, mid - r05, tx + r, mid + r15);
  kleur(1);
  begin(l, boven, 1, d._FirstClosed);
  t.LineTo(l, mid);
  t.LineTo(tx - 2 * r, mid);
  t.Tekst(tx - 4 * r, mid, "w1");
  t.Ellips(tx - 2 * r, mid - r, tx, mid + r);
  if (d.Storing == 1) t.DrawFaultFlash(tx, mid);
  // State 3 puts a flash near each of the three nodes, where the branch page uses state 2 for its
  // two ends.
  if (d.Storing == 3) {
    t.DrawFaultFlash(l, 90);
    t.DrawFaultFlash(tx, 90);
    t.DrawFaultFlash(tx, 240);
  }
  struct Zijde {
    const TKnooppunt* knoop;
    int32_t x, y, span;
  };
  const Zijde zijden[] = {{d.FirstKnoop, l, boven, 1}, {d.SecKnoop, tx, boven, 1}, {d.ThirdKnoop, tx, onder, -1}};
  for (int32_t z = 0; z < 3; ++z) {
    const Zijde& q = zijden[z];
    // The sides are numbered from 1 in the search, so the array index is raised by one. The order
    // of zijden must therefore stay first, second, third node.
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skLastSchakelaar, &d, z + 1, 1))
      t.DrawSecundairSymbol(*s, q.x, q.y + 15 * q.span, q.span, 1);
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skSmeltVeiligheid, &d, z + 1, 1))
      t.DrawSecundairSymbol(*s, q.x, q.y + 35 * q.span, q.span, 1);
    if (TSecundair* s = FindSecondaryAtObjectSide(n, skVermogenSchakelaar, &d, z + 1, 1))
      t.DrawSecundairSymbol(*s, q.x, q.y + 15 * q.span, q.span, 1);
  }
  for (const Zijde& q : zijden) {
    if (!q.knoop) continue;
    // The bar starts 20 units left of the connection and is 100 long, which for the first node
    // gives 10 to 110, as on the branch page. Names go on the outer side of the bar and voltages
    // on the inner side, chosen by the sign of span.
    const int32_t x0 = q.x - 20;
    t.KnoopBalk(*q.knoop, x0, x0 + 100, q.y);
    if (q.knoop->Storing != 0) t.DrawFaultFlash(x0 + 10, q.y);
    t.Tekst(x0, q.span > 0 ? q.y - 20 : q.y + 5, NameOrIDText(q.knoop));
    if (soort == bLF) t.Tekst(x0 + 28, q.span > 0 ? q.y + 5 : q.y - 20, DetailNodeVoltageText(n, *q.knoop, bLF));
  }
}

void TDetailInfo::PaintBranchResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin, int32_t FontSize,
                                     bool InColour, int32_t Mode) {
  using namespace detailtakpagina;
  TKardonObject* o = ThisTakKardonObject;
  if (!o || !ThisNetwerk) return;
  const TDetailTekenaar t(Canvas, Scale, XOrigin, YOrigin, FontSize, InColour, Mode, ThisSheet, ThisWexaView,
                          DetailPaintMetrics, &TekstRechts);
  // The kind code is what makes the casts valid, so it must be tested first. An object of another
  // kind draws nothing, as does a missing object or network.
  if (GetObjectKindCode(o) == okTak) TakPagina(t, *ThisNetwerk, *static_cast<TTak*>(o), ThisBerekening);
  if (GetObjectKindCode(o) == okDwTrafo) PaintThreeWindingPage(t, *ThisNetwerk, *static_cast<TDwTrafo*>(o), ThisBerekening);
}

}  // namespace wexa
