// The node page: the node's own results of the shown calculation below its bar, the branches
// and three-winding transformers as columns above it up to their far-end nodes, the elements
// as columns below it with their symbols, names and results. The columns are those of
// BuildNodeColumns, which the page's width and click test read as well.
#include <cmath>
#include <numbers>
#include <string>

#include "core/attributes/attributen.h"
#include "core/calc/patronen.h"
#include "core/calc/reducties.h"
#include "core/drawing/canvasprim.h"
#include "core/drawing/kleuren.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/windows/detail/detailinfo.h"
#include "core/windows/detail/detailpaint.h"
#include "platform/canvas.h"
#include "platform/checked.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace detailknooppagina {

std::string F(int32_t d, double x) { return FormatFloatDecimals(d, false, x); }
// The angle lies between -180 and 180 degrees; a zero voltage gives 0, as atan2(0, 0) does.
double Hoek(TComplex z) { return std::atan2(z.im, z.re) * 180 / std::numbers::pi; }
std::string Spanning(const std::string& label, TComplex z) {
  return label + F(2, GetComplexModulus(z)) + " V   " + F(0, Hoek(z)) + " °";
}
// Storingen is indexed by the numeric value of the calculation kind, so the order of TBerekening
// and the layout of that array must stay in step.
bool Storingsplaats(const TKardonObject& o, TBerekening k) { return o.Storingen[static_cast<int32_t>(k)] != 0; }

// The node's own lines: row r at y = NodeBarY - 10 + 15 r.
struct TKnoopRegels {
  const TDetailTekenaar& t;
  // With NodeBarY at 300, row 1 comes at y = 305 and row 2 at 320. Row 0 would land at 290, above
  // the bar, so the writers below start at row 1.
  void operator()(int32_t row, const std::string& text) const { t.Tekst(10, t.M.NodeBarY - 10 + 15 * row, text); }
};

void LFRegels(const TKnoopRegels& w, const TNetwerk& n, const TKnooppunt& k) {
  const TLFKnoopResult* r = k.LFResult;
  // Only the sub-result sbLFp has these lines; under another one the node shows no load-flow rows.
  if (!r || !n.LFResult || n.LFSubResultaat != sbLFp) return;
  const int32_t v = n.LFResult->ViewIndex;
  if (v == -1) {
    w(1, "Umax: " + F(3, r->Umax) + " kV");
    w(2, "Umin: " + F(3, r->Umin) + " kV");
    // The spread as a share of the nominal voltage: 10.3 and 9.8 kV at Unom 10 give 5 %. Without a
    // nominal voltage the row is left out, which avoids a division by zero.
    if (k.Unom != 0) w(4, "dU: " + F(1, (r->Umax - r->Umin) / k.Unom * 100) + " %");
    return;
  }
  const auto i = static_cast<size_t>(v);
  w(1, "U: " + F(3, r->Umod.at(i)) + " kV");
  if (k.Unom != 0) w(2, "U: " + F(3, r->Umod.at(i) / k.Unom) + " pu");
  // The angle array may be shorter than Umod: the size test then drops this row, where at() would
  // throw and also lose the time row below.
  if (i < r->Uang.size()) w(3, Vertaal("hoek") + ": " + F(3, r->Uang[i]) + " °");
  w(4, Vertaal("op") + " " + FormatCalculationMomentText(n.LFResult->Control.PatroonTijden.at(i)));
}

void LSRegels(const TKnoopRegels& w, const TNetwerk& n, const TKnooppunt& k) {
  const TLSKnoopResult* r = k.LSResult;
  if (!r || !n.LSResult) return;
  const int32_t v = n.LSResult->ViewIndex;
  const bool p = n.LSSubResultaat == sbLSprofiel;
  // Profile results get the plain max/min labels, other sub-results the translated afternoon and
  // evening ones. The trailing space in the evening labels brings them to the length of the
  // afternoon ones and is part of the text given to Vertaal, so trimming it changes what is looked
  // up.
  auto label = [p](const char* a, const char* b) { return ChooseStringByFlag(p, a, Vertaal(b)); };
  if (v != -1) {
    const auto i = static_cast<size_t>(v);
    w(1, label("Umax", "U,middag") + ": " + F(0, r->Umax.at(i)) + " V (" + F(1, r->dVmax.at(i)) + " %)");
    w(2, label("Umin", "U,avond ") + ": " + F(0, r->Umin.at(i)) + " V (" + F(1, r->dVmin.at(i)) + " %)");
    // The test reads through at(), which makes the plain index after it valid. At 0.5 V or less
    // the row stays blank; the other rows do not move up.
    if (r->Uhmax.at(i) > 0.5) w(4, label("Uhmax", "Uh,middag") + ": " + F(0, r->Uhmax[i]) + " V");
    if (r->Uhmin.at(i) > 0.5) w(5, label("Uhmin", "Uh,avond ") + ": " + F(0, r->Uhmin[i]) + " V");
    if (p) w(7, Vertaal("op") + " " + FormatCalculationMomentText(n.LSResult->Control.ProfielTijden.at(i)));
    // This shares row 7 with the profile time above. The two cannot collide, since LSSubResultaat
    // holds one value at a time.
    if (n.LSSubResultaat == sbLSdual || n.LSSubResultaat == sbLSperiode)
      w(7, Vertaal("in jaar") + " " + std::to_string(n.LSResult->Control.Jaren.at(i)));
    return;
  }
  // Over all moments the values come by selector: 1 and 0 for the voltages, 5 and 4 for their
  // percentages, 7 and 6 for Uhmax and Uhmin.
  w(1, label("Umax", "Umax,middag") + ": " + F(0, GetLSNodeResultMaximum(*r, 1)) + " V (" +
           F(1, GetLSNodeResultMaximum(*r, 5)) + " %)");
  w(2, label("Umin", "Umin,avond ") + ": " + F(0, GetLSNodeResultMinimum(*r, 0)) + " V (" +
           F(1, GetLSNodeResultMinimum(*r, 4)) + " %)");
  const double uhmax = GetLSNodeResultMaximum(*r, 7), uhmin = GetLSNodeResultMinimum(*r, 6);
  if (uhmax > 0.5) w(4, label("Uhmax", "Uhmax,middag") + ": " + F(0, uhmax) + " V");
  // The smallest Uh is a minimum: its label says so (the evening's Uhmin).
  if (uhmin > 0.5) w(5, label("Uhmin", "Uhmin,avond ") + ": " + F(0, uhmin) + " V");
}

void LF9Regels(const TKnoopRegels& w, const TNetwerk& n, const TKnooppunt& k) {
  const TLF9KnoopResult* r = k.LF9Result;
  if (!r || !n.LF9Result) return;
  // One index picks the entry shown from each of the voltage values below, so the rows belong to
  // the same choice.
  const int32_t x = n.LF9Result->Control.Ushow;
  const bool lv = IsLowVoltageNode(&k);
  w(1, lv ? Spanning("UL1N: ", r->Uan[x]) : Spanning("Uab: ", r->Uab[x]));
  w(2, lv ? Spanning("UL2N: ", r->Ubn[x]) : Spanning("Uac: ", r->Uac[x]));
  w(3, lv ? Spanning("UL3N: ", r->Ucn[x]) : Spanning("Ubc: ", r->Ubc[x]));
  w(4, Spanning(lv ? "UN: " : "Un: ", r->Un[x]));
  w(5, Spanning(lv ? "UPE: " : "Ue: ", r->Upe[x]));
  const TLF9Waarde* h[] = {&r->Uh1, &r->Uh2, &r->Uh3, &r->Uh4};
  const TLF9Waarde* hn[] = {&r->Uh1n, &r->Uh2n, &r->Uh3n, &r->Uh4n};
  // The two arrays run in step: h decides whether a row appears, from 0.5 V on, and hn supplies
  // the value written. The row is fixed at 7 + i, so a skipped entry leaves a gap instead of
  // shifting the others.
  for (int32_t i = 0; i < 4; ++i)
    if (GetComplexModulus((*h[i])[x]) >= 0.5)
      w(7 + i, Spanning("Uh" + std::to_string(i + 1) + "N: ", (*hn[i])[x]));
  if (k.s_PE_a) w(12, "Ie: " + F(0, GetComplexModulus(r->Ie)) + " A");
}

void H9Regels(const TKnoopRegels& w, const TKnooppunt& k) {
  const TH9KnoopResult* r = k.H9Result;
  if (!r) return;
  const bool lv = IsLowVoltageNode(&k);
  const int32_t d = lv ? 1 : 0;
  // The result stores squares, hence the root. A squared harmonic voltage of 132.25 is 11.5 V, and
  // against an lf of 230 V that gives 5 %.
  auto thd = [](double h, TComplex lf) { return F(2, std::sqrt(h) * 100 / GetComplexModulus(lf)) + " %"; };
  struct Rij {
    const char *lvRms, *rms, *lvThd, *thdLabel;
    float lvR, r, lvH, h;
    TComplex lvLf, lf;
  };
  // Each entry carries the low-voltage set (phase to neutral) next to the other one (phase to
  // phase); lv picks one side for label, value and reference alike, so they cannot get mixed.
  const Rij rijen[] = {
      {"Urms,L1N: ", "Urms,ab: ", "THD,L1N: ", "THD,ab: ", r->Uan_rms_Kwadraat, r->Uab_rms_Kwadraat,
       r->Uan_h_Kwadraat, r->Uab_h_Kwadraat, r->Uan_lf, r->Uab_lf},
      {"Urms,L2N: ", "Urms,ac: ", "THD,L2N: ", "THD,ac: ", r->Ubn_rms_Kwadraat, r->Uac_rms_Kwadraat,
       r->Ubn_h_Kwadraat, r->Uac_h_Kwadraat, r->Ubn_lf, r->Uac_lf},
      {"Urms,L3N: ", "Urms,bc: ", "THD,L3N: ", "THD,bc: ", r->Ucn_rms_Kwadraat, r->Ubc_rms_Kwadraat,
       r->Ucn_h_Kwadraat, r->Ubc_h_Kwadraat, r->Ucn_lf, r->Ubc_lf},
  };
  for (int32_t i = 0; i < 3; ++i) {
    const Rij& q = rijen[i];
    w(1 + i, std::string(lv ? q.lvRms : q.rms) + F(d, std::sqrt(lv ? q.lvR : q.r)) + " V");
    const TComplex lf = lv ? q.lvLf : q.lf;
    // Above 1 V the division in thd is well defined; otherwise the THD row stays blank while its
    // Urms row is still written.
    if (GetComplexModulus(lf) > 1) w(4 + i, std::string(lv ? q.lvThd : q.thdLabel) + thd(lv ? q.lvH : q.h, lf));
  }
}

void BRegels(const TKnoopRegels& w, const TBetrouwbaarheidResult& r) {
  w(1, Vertaal("F") + ": " + F(4, r.F) + " /" + Vertaal("jaar"));
  w(2, Vertaal("D") + ": " + F(0, r.D) + " " + Vertaal("min"));
  w(3, Vertaal("P") + ": " + F(0, r.Pmj) + " " + Vertaal("min/jaar"));
  w(4, Vertaal("P") + ": " + F(4, r.P) + " %");
  w(5, Vertaal("groep") + ": " + std::to_string(r.Groep));
}

void WexaRegels(const TKnoopRegels& w, const TKnooppunt& k, const TWexaKnoopResult& r) {
  const bool f = Storingsplaats(k, bWexa);
  w(1, Vertaal(r.Veilig ? "aanrakingsveilig" : "aanrakingsonveilig"));
  // Another object is named as the fault place only when this node is not one itself.
  if (!f && r.AnderFoutObject) w(3, Vertaal("Foutplaats") + ": " + DescribeObject(r.AnderFoutObject, 3));
  // A result without situations has nothing to show below the verdict.
  if (!r.Situaties.empty() && r.Situaties.front()) {
    // Only the first situation is shown. Its fault current and impedance appear just for a node
    // that is a fault place; the voltages, the body current and the times appear for others as
    // well.
    const TWexaSituatie& s = *r.Situaties.front();
    if (f) w(3, Vertaal("Ifout:") + " " + F(0, s.Ifout) + " A");
    if (f) w(4, Vertaal("Zfout:") + " " + F(3, s.Zfout) + " Ohm");
    w(5, Vertaal("Ufout:") + " " + F(1, s.Ufout) + " V");
    w(6, Vertaal("Umens:") + " " + F(1, s.Umens) + " V");
    w(7, Vertaal("Imens:") + " " + F(0, s.Imens) + " mA");
    // A PureTmax above 10 s is written as ">10", and a BevTuit of zero or less as a » sign, so
    // neither is shown as a plain number.
    w(8, Vertaal("tmax / tuit:") + " " + (s.PureTmax > 10 ? std::string(">10") : F(3, s.PureTmax)) + " / " +
             (s.BevTuit > 0 ? F(3, s.BevTuit) : std::string("»")) + " s");
  }
  w(9, Vertaal("voelgraad:") + " " + F(0, r.Voelgraad) + " %");
  if (f) w(10, Vertaal("tvrij:") + " " + (r.Tvrij == 0 ? std::string("» s") : F(3, r.Tvrij) + " s"));
  if (r.NOnderbreking >= 1)
    w(12, Vertaal("bij onderbreking:") + " " + std::to_string(r.NOnderbreekVeilig) + "/" +
              std::to_string(r.NOnderbreking) + " " + Vertaal("veilig"));
}

void KRTRegels(const TKnoopRegels& w, const TKortsluitFaultsResult& r) {
  // The shared writer counts from row 0, which here would fall above the node bar. Shifting by one
  // puts its rows 0, 1, 3 and 4 on 1, 2, 4 and 5.
  KortsluitVerloopRegels([&w](int32_t rij, const std::string& t) { w(rij + 1, t); }, r);
}

void SVRegels(const TKnoopRegels& w, const TNetwerk& n, const TKnooppunt& k, const TSpanningsVastheidKnoopResult& r) {
  const TSubBerekening s = n.SVSubResultaat;
  const bool f = Storingsplaats(k, bSV);
  // Unom is in kV and the results are in V. For Unom 0.4 the bases are about 230.9 V for the phase
  // rows and 400 V for the line rows, so a dUL1N of 11.5 V is written as about 4.98 %.
  const double uf = k.Unom * 1000 / std::sqrt(3.0), ul = k.Unom * 1000;
  // A node without a nominal voltage has no percentage: the line keeps its volts only.
  auto regel = [&](int32_t row, const char* label, double waarde, double basis, bool procent) {
    std::string t = std::string(label) + (f ? ",max: " : ": ") + F(1, waarde) + " V";
    if (procent && basis != 0) t += " (" + F(2, waarde / basis * 100) + " %)";
    w(row, t);
  };
  // sbSVa selects the phase rows, sbSVs the line rows and sbSVas both. Rows keep their fixed
  // numbers, so the line rows start at 5 even when the phase rows are absent.
  const bool fase = s == sbSVa || s == sbSVas, lijn = s == sbSVs || s == sbSVas;
  if (fase && IsLowVoltageNode(&k)) {
    regel(1, "dUL1N", f ? r.dUL1Nmax : r.dUL1N, uf, true);
    regel(2, "dUL2N", f ? r.dUL2Nmax : r.dUL2N, uf, true);
    regel(3, "dUL3N", f ? r.dUL3Nmax : r.dUL3N, uf, true);
    regel(4, "UN", f ? r.UNmax : r.UN, uf, false);
  }
  if (lijn) {
    regel(5, "dUL1L2", f ? r.dUL1L2max : r.dUL1L2, ul, true);
    regel(6, "dUL1L3", f ? r.dUL1L3max : r.dUL1L3, ul, true);
    regel(7, "dUL2L3", f ? r.dUL2L3max : r.dUL2L3, ul, true);
  }
  // The impedances are written only for a node that is itself a fault place; such a node also gets
  // the max values and labels above.
  if (!f) return;
  auto z = [&](int32_t row, const char* label, TComplex v) {
    w(row, Vertaal(label) + " " + F(3, GetComplexModulus(v)) + " (" + FormatComplexValue(v, 3, 3) + ") Ohm");
  };
  if (fase) z(8, "Zcircuit:", r.Zcircuit);
  if (lijn) {
    z(9, "ZL1:", r.ZL1);
    z(10, "ZL2:", r.ZL2);
    z(11, "ZL3:", r.ZL3);
  }
}

// Hands the rows to the writer of the shown calculation. Most results are checked for null again
// before they are read, either here or at the start of the writer, and a kind without a case
// writes nothing.
void KnoopRegels(const TDetailTekenaar& t, const TNetwerk& n, const TKnooppunt& k, TBerekening soort) {
  if (!HeeftDetailResultaat(&k, soort)) return;
  const TKnoopRegels w{t};
  switch (soort) {
    case bLF: LFRegels(w, n, k); break;
    case bLS: LSRegels(w, n, k); break;
    case b9LF: LF9Regels(w, n, k); break;
    case b9H: H9Regels(w, k); break;
    case bFl:
      if (k.FlikkerResult) {
        w(1, "dUmax: " + F(1, k.FlikkerResult->dUmaxperc) + " %");
        // The result holds the third power of Plt, so a stored 0.512 is shown as 0.8.
        w(2, "Plt: " + F(3, std::cbrt(k.FlikkerResult->Plt3)));
      }
      break;
    case bNT:
      if (const TNettoetsKnoopResult* r = k.NettoetsResult) {
        w(1, Vertaal("U,middag") + ": " + F(0, r->Umax_voor) + " --> " + F(0, r->Umax_na) + " V");
        w(2, Vertaal("U,avond ") + ": " + F(0, r->Umin_voor) + " --> " + F(0, r->Umin_na) + " V");
      }
      break;
    case bB:
      if (k.BetrouwbaarheidResult) BRegels(w, *k.BetrouwbaarheidResult);
      break;
    case bWexa:
      if (k.WexaResult) WexaRegels(w, k, *k.WexaResult);
      break;
    case bKRT:
      if (k.KortsluitResult) KRTRegels(w, *k.KortsluitResult);
      break;
    case bSV:
      if (k.SpanningsVastheidResult) SVRegels(w, n, k, *k.SpanningsVastheidResult);
      break;
    default: break;
  }
}

// The far-end node of a column: its bar, fault mark, caption and voltage.
// A far-end node's name within its column: one longer than the distance to the next column's
// name ends in "…" where it would reach it (the zoom bar widens the columns for the whole name).
std::string NaamInKolom(const TDetailTekenaar& t, const std::string& naam) {
  // The pitch is in layout units and TextWidth in canvas pixels, so the room is scaled first: a
  // pitch of 100 at Scale 1.5 leaves 94 x 1.5 = 141 pixels.
  const double ruimte = (t.M.NodeColumnPitch - 6) * t.Scale;
  if (t.Canvas.TextWidth(naam) <= ruimte) return naam;
  // Characters are dropped one at a time by UTF-8 length, so a multi-byte character is not split.
  // The width is measured with the ellipsis included; if nothing fits, the ellipsis alone remains.
  std::string kort = naam;
  while (!kort.empty() && t.Canvas.TextWidth(kort + "\u2026") > ruimte) kort = Utf8Left(kort, Utf8Length(kort) - 1);
  return kort + "\u2026";
}

void VerreKnoop(const TDetailTekenaar& t, const TNetwerk& n, const TKnooppunt& ver, TBerekening soort, int32_t x1,
                int32_t x2, int32_t x, bool alleenLF) {
  const int32_t y = t.M.NodeFarEndY;
  t.KnoopBalk(ver, x1, x2, y);
  if (ver.Storing != 0) t.DrawFaultFlash(x - 10, y);
  t.Tekst(x - 20, y - 20, NaamInKolom(t, NameOrIDText(&ver)));
  // With alleenLF set, the voltage is written for the load flow only; the three-winding columns
  // use this, the branch columns show it for low voltage too.
  if (!alleenLF || soort == bLF) t.Tekst(x + 8, y + 5, DetailNodeVoltageText(n, ver, soort));
}

void TakKolom(const TDetailTekenaar& t, const TNetwerk& n, const TKnooppunt& knoop, const TTak& tak,
              const TKnooppunt* ver, bool joinPrevious, int32_t x, TBerekening soort) {
  const TDetailPaintMetrics& m = t.M;
  const bool eind1 = tak.FirstKnoop == &knoop;
  // The branch is drawn from its first end to its second, whichever of them lies at this node's
  // bar. Without this swap the end states in DrawTakSymbool would land at the wrong ends.
  const int32_t y1 = eind1 ? m.NodeBarY : m.NodeFarEndY, y2 = eind1 ? m.NodeFarEndY : m.NodeBarY;
  if (const TKardonObjectPresentatie* p = FindPresentationOnSheetOrFirst(&tak, t.Sheet)) {
    t.SetPenStyle(p->TekenStijl);
    SetCanvasPenColor(t.Canvas, p->TekenKleur1);
    // Takes the larger of one scaled unit and the stored width: a TekenDikte of 1 at Scale 2 gives
    // 2 pixels, a TekenDikte of 3 at the same scale stays 3.
    SetCanvasPenWidth(t.Canvas, t.Scale > p->TekenDikte ? t.PenBreedte(1) : p->TekenDikte);
  }
  t.DrawTakSymbool(tak, x, y1, x, y2);
  const uint8_t kind = GetBranchKindCode(&tak);
  // These kinds have a symbol halfway along the line, so the name starts 16 instead of 8 units to
  // the right to stay clear of it.
  const bool symbool = kind == tkTrafo || kind == tkSmoorSpoel || kind == tkSpecialTrafo;
  t.Tekst(x + (symbool ? 16 : 8), m.NodeBranchMidY, tak.Naam);
  if (tak.Storing == 1) t.DrawFaultFlash(x, m.NodeBranchMidY);
  if (tak.Storing == 2) {
    t.DrawFaultFlash(x, m.NodeBranchMidY - 50);
    t.DrawFaultFlash(x, m.NodeBranchMidY + 50);
  }
  if (ver) {
    const int32_t c = m.NodeColumnPitch;
    // A far-end node shared with the previous column gets one continuous bar. With a pitch of 100
    // the previous bar ends at its own x + 70, which is this column's x - 30, exactly where a
    // joined bar starts. A separate bar starts at x - 10 and leaves a gap of 20.
    VerreKnoop(t, n, *ver, soort, x - (joinPrevious ? (c - 40) / 2 : (c - 80) / 2), x + (c + 40) / 2, x, false);
  }
  if (!HeeftDetailResultaat(&tak, soort)) return;
  const int32_t b = m.NodeBarY;
  if (soort == bLS && tak.LSResult && n.LSResult) {
    const TLSTakResult& r = *tak.LSResult;
    const int32_t v = n.LSResult->ViewIndex;
    double imax, imin;
    if (v >= 0) {
      // The values are taken at the end that lies at this node, so the same branch can show other
      // currents on the page of its other node.
      const auto i = static_cast<size_t>(v);
      imax = (eind1 ? r.I1max : r.I2max).at(i);
      imin = (eind1 ? r.I1min : r.I2min).at(i);
    } else {
      imax = GetLSBranchResultMaximum(r, eind1 ? 1 : 2, 9, true);
      imin = GetLSBranchResultMaximum(r, eind1 ? 1 : 2, 8, true);
    }
    t.Tekst(x + 8, b - 20, "I: " + F(0, imax) + " ... " + F(0, imin) + " A");
  }
  if (soort == b9LF && tak.LF9Result) {
    const TLF9TakResult& r = *tak.LF9Result;
    const bool lv = IsLowVoltageNode(&knoop);
    // The voltages belong to the same end as the currents. Without them the current texts are
    // still written, but the arrows are left out because there is nothing to take a direction
    // from.
    const TLF9KnoopResult* u = eind1 ? r.U1 : r.U2;
    const int32_t show = n.LF9Result ? n.LF9Result->Control.Ushow : 0;
    const TComplex ia = (eind1 ? r.I1a : r.I2a)[1], ib = (eind1 ? r.I1b : r.I2b)[1], ic = (eind1 ? r.I1c : r.I2c)[1];
    const TComplex in = (eind1 ? r.I1n : r.I2n)[1], ipe = (eind1 ? r.I1pe : r.I2pe)[1];
    auto stroom = [](const char* label, TComplex i) { return label + F(0, GetComplexModulus(i)) + " A"; };
    if (HasBranchPhaseConductorData(tak)) {
      t.Tekst(x + 8, b - 80, stroom(lv ? "IL1: " : "Ia: ", ia));
      t.Tekst(x + 8, b - 65, stroom(lv ? "IL2: " : "Ib: ", ib));
      t.Tekst(x + 8, b - 50, stroom(lv ? "IL3: " : "Ic: ", ic));
      if (u) {
        // Branches lie above the bar, so the arrow is reversed: a direction of +1 points up, away
        // from the node. ElementRegels passes false, so that +1 there points down, away from the
        // node as well.
        t.DrawFlowArrow(x - 4, b - 80, GetCurrentDirection(ia, u->Ua[show]), true);
        t.DrawFlowArrow(x - 4, b - 65, GetCurrentDirection(ib, u->Ub[show]), true);
        t.DrawFlowArrow(x - 4, b - 50, GetCurrentDirection(ic, u->Uc[show]), true);
      }
    }
    // Each conductor keeps its own height above the bar, so a missing neutral or phase set leaves
    // its place empty and moves nothing.
    if (HasBranchNeutralConductor(tak, eind1 ? 1 : 2)) t.Tekst(x + 8, b - 35, stroom(lv ? "IN: " : "In: ", in));
    if (HasBranchEarthConductorData(tak)) t.Tekst(x + 8, b - 20, stroom(lv ? "IPE: " : "Ie: ", ipe));
  }
}

void DrieKolommen(const TDetailTekenaar& t, const TNetwerk& n, const TKnooppunt& knoop, const TDwTrafo& d,
                  const TKnooppunt* a, const TKnooppunt* b, int32_t x, TBerekening soort) {
  const TDetailPaintMetrics& m = t.M;
  const int32_t r = m.Margin, mid = m.NodeBranchMidY, ver = m.NodeFarEndY, c = m.NodeColumnPitch;
  // A node that is neither the first nor the second is taken to be at the third winding. The open
  // test below uses the same order, so colour and switch belong to the same winding.
  auto wikkeling = [&d](const TKnooppunt* k) { return k == d.FirstKnoop ? 1 : k == d.SecKnoop ? 2 : 3; };
  auto kleur = [&](const TKnooppunt* k) {
    SetCanvasPenColor(t.Canvas, t.InColour ? GetPresentationDrawColour(&d, t.Sheet, wikkeling(k)) : clBlack);
  };
  auto open = [&d](const TKnooppunt* k) {
    return k == d.FirstKnoop ? !d._FirstClosed : k == d.SecKnoop ? !d._SecClosed : !d._ThirdClosed;
  };
  // Three circles of equal size that overlap: with a Margin of 10 the upper one spans mid - 15 to
  // mid + 5, the lower one mid - 5 to mid + 15, and the third lies to the right from x to x + 20.
  const int32_t r15 = RoundHalfEven<int32_t>(1.5 * r), r05 = RoundHalfEven<int32_t>(0.5 * r);
  t.SetPenStyle(GetDrawStyle(&d, t.Sheet));
  SetCanvasPenWidth(t.Canvas, t.PenBreedte(1));
  // Starts the lead from a far-end bar and leaves the pen position at its free end, below the
  // square of an open switch if there is one. The caller must follow with LineTo at once; drawing
  // in between would break the lead.
  auto boven = [&](const TKnooppunt* k, int32_t kx) {
    kleur(k);
    t.MoveTo(kx, ver);
    if (open(k)) {
      t.LineTo(kx, ver + 5);
      t.DrawRectangle(kx - 5, ver + 5, kx + 5, ver + 15);
      t.MoveTo(kx, ver + 15);
    }
  };
  boven(a, x);
  t.LineTo(x, mid - r15);
  kleur(a);
  t.Ellips(x - r, mid - r15, x + r, mid + r05);
  kleur(&knoop);
  t.Ellips(x - r, mid - r05, x + r, mid + r15);
  kleur(b);
  t.Ellips(x, mid - r, x + 2 * r, mid + r);
  kleur(&knoop);
  t.MoveTo(x, m.NodeBarY);
  // The same square for the page's own node, mirrored: it stands above the bar from 6 to 16 units,
  // and the lead goes on from its top.
  if (open(&knoop)) {
    t.LineTo(x, m.NodeBarY - 6);
    t.DrawRectangle(x - 5, m.NodeBarY - 16, x + 5, m.NodeBarY - 6);
    t.MoveTo(x, m.NodeBarY - 16);
  }
  t.LineTo(x, mid + 14);
  boven(b, x + c);
  t.LineTo(x + c, mid);
  // The lead of the third circle comes down in the next column, then runs left along mid to the
  // circle's right side.
  t.LineTo(x + 2 * r - 1, mid);
  t.Tekst(x + 2 * r + 3, mid, d.Naam);
  // The flash sets its own black pen, so it comes after the windings have been drawn in their
  // colours.
  if (d.Storing == 1) t.DrawFaultFlash(x, mid);
  if (d.Storing == 3) {
    t.DrawFaultFlash(x, mid - 50);
    t.DrawFaultFlash(x, mid + 50);
    t.DrawFaultFlash(x + c, mid - 50);
  }
  // The bars have a fixed length of 100 units and do not follow the column pitch, unlike those of
  // TakKolom.
  if (a) VerreKnoop(t, n, *a, soort, x - 20, x + 80, x, true);
  if (b) VerreKnoop(t, n, *b, soort, x + c - 20, x + c + 80, x + c, true);
}

void ElementRegels(const TDetailTekenaar& t, const TNetwerk& n, const TElement& e, int32_t x, TBerekening soort) {
  if (!HeeftDetailResultaat(&e, soort)) return;
  const int32_t b = t.M.NodeBarY;
  auto regel = [&](int32_t line, const std::string& text) { t.Tekst(x + 8, b + 5 + 15 * (line - 1), text); };
  switch (soort) {
    case bLF:
      if (e.LFResult && e.LFResult->Starting) t.Tekst(x + 8, b + 80, Vertaal("startend"));
      break;
    case bB:
      if (const TBetrouwbaarheidResult* r = e.BetrouwbaarheidResult) {
        regel(1, "F: " + F(4, r->F) + " /" + Vertaal("jaar"));
        regel(2, "P: " + F(0, r->Pmj) + " " + Vertaal("min/jaar"));
        const uint8_t k = GetElementKindCode(&e);
        // Only elements with kind codes 2 to 8 and 12 to 15 get this third line.
        if ((k >= 2 && k <= 8) || (k >= 12 && k <= 15))
          regel(3, Vertaal("NGE:") + " " + F(0, r->NGE) + " " + Vertaal("kWh/jaar"));
      }
      break;
    case bLS:
      if (const TLSElementResult* r = e.LSResult; r && n.LSResult) {
        const int32_t v = n.LSResult->ViewIndex;
        if (v == -1)
          regel(1, "I: " + F(0, GetLSElementResultMaximum(*r, 9, true)) + " ... " +
                       F(0, GetLSElementResultMaximum(*r, 8, true)) + " A");
        else
          regel(1, "I: " + F(0, r->Imax.at(static_cast<size_t>(v))) + " ... " +
                       F(0, r->Imin.at(static_cast<size_t>(v))) + " A");
        if (r->Starting) t.Tekst(x + 8, b + 80, Vertaal("startend"));
      }
      break;
    case b9LF:
      if (const TLF9ElementResult* r = e.LF9Result) {
        const bool lv = IsLowVoltageNode(e.Knooppunt);
        auto stroom = [](const char* label, TComplex i) { return label + F(0, GetComplexModulus(i)) + " A"; };
        regel(1, stroom(lv ? "IL1: " : "Ia: ", r->Ia[1]));
        regel(2, stroom(lv ? "IL2: " : "Ib: ", r->Ib[1]));
        regel(3, stroom(lv ? "IL3: " : "Ic: ", r->Ic[1]));
        regel(4, stroom(lv ? "IN: " : "In: ", r->Inul[1]));
        if (GetElementKindCode(&e) == ekAansluiting) regel(5, stroom("IPE: ", r->Ipe[1]));
        if (r->U && n.LF9Result) {
          const int32_t show = n.LF9Result->Control.Ushow;
          t.DrawFlowArrow(x - 4, b + 5, GetCurrentDirection(r->Ia[1], r->U->Ua[show]), false);
          t.DrawFlowArrow(x - 4, b + 20, GetCurrentDirection(r->Ib[1], r->U->Ub[show]), false);
          t.DrawFlowArrow(x - 4, b + 35, GetCurrentDirection(r->Ic[1], r->U->Uc[show]), false);
        }
      }
      break;
    default: break;
  }
}

void ElementKolom(const TDetailTekenaar& t, const TNetwerk& n, const TElement& e, int32_t x, TBerekening soort) {
  const TDetailPaintMetrics& m = t.M;
  // This pen serves the connecting line only; DrawElementSymbol sets its own from the
  // presentation.
  t.ObjectPen(e);
  // The merged phase states go to the bar end of the line; the symbol end gets a constant 1, since
  // the element has no second set of states.
  t.DrawVerbindingsLijn(x, m.NodeBarY, x, m.NodeElementY, MergeThreePhaseStates(e.s_L1, e.s_L2, e.s_L3), 1, false);
  t.DrawElementSymbol(e, x, m.NodeElementY);
  if (e.Storing != 0) t.DrawFaultFlash(x, m.NodeElementY + 15);
  t.Tekst(x + 8, m.NodeBarY + 100, e.Naam);
  ElementRegels(t, n, e, x, soort);
}

}  // namespace detailknooppagina

// Paints from the back forward: the node's result rows, the columns above and below, then the
// node's own bar over the line ends, and finally its fault mark and names. The constructor of t
// must run before the first text, because it sets the font that is drawn and measured with.
void TDetailInfo::PaintNodeResults(TCanvas& Canvas, int32_t Width, double Scale, int32_t XOrigin, int32_t YOrigin,
                                   int32_t FontSize, bool InColour, int32_t Mode) {
  using namespace detailknooppagina;
  // Rebuilds the column lists that the loops below walk through. Entry i of TakToOtherKnoopLijst
  // and entry i of OtherKnoopLijst describe the same column, so the two must stay parallel.
  BuildNodeColumns();
  TKnooppunt* k = ThisKnooppunt;
  if (!k || !ThisNetwerk) return;
  const TNetwerk& n = *ThisNetwerk;
  const TDetailTekenaar t(Canvas, Scale, XOrigin, YOrigin, FontSize, InColour, Mode, ThisSheet, ThisWexaView,
                          DetailPaintMetrics, &TekstRechts);
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  Canvas.SetPenColor(InColour ? GetPresentationDrawColour(k, ThisSheet, 1) : clBlack);
  Canvas.SetPenWidth(t.PenBreedte(4));
  KnoopRegels(t, n, *k, ThisBerekening);
  for (size_t i = 0; i < TakToOtherKnoopLijst.size(); ++i) {
    const int32_t x = m.NodeBranchX + static_cast<int32_t>(i) * m.NodeColumnPitch;
    TKardonObject* o = TakToOtherKnoopLijst[i];
    if (GetObjectKindCode(o) == okDwTrafo) {
      // A three-winding transformer takes this column and the next.
      DrieKolommen(t, n, *k, *static_cast<TDwTrafo*>(o), OtherKnoopLijst[i], OtherKnoopLijst.at(i + 1), x,
                   ThisBerekening);
      // The second column's entry was already used through at(i + 1) as the transformer's other
      // far-end node, so it is skipped here.
      ++i;
      continue;
    }
    // Only neighbouring columns are joined, so branches to the same node share one bar only if the
    // lists put them side by side. Two null nodes compare equal too, but TakKolom draws no far end
    // for those.
    const bool join = i >= 1 && OtherKnoopLijst[i] == OtherKnoopLijst[i - 1];
    TakKolom(t, n, *k, *static_cast<TTak*>(o), OtherKnoopLijst[i], join, x, ThisBerekening);
  }
  for (size_t j = 0; j < ElementKolommen.size(); ++j)
    ElementKolom(t, n, *ElementKolommen[j], m.NodeElementX + static_cast<int32_t>(j) * m.NodeColumnPitch,
                 ThisBerekening);
  t.KnoopBalk(*k, 10, Width - 10, m.NodeBarY);
  // The drawing engine works on this same canvas, so the brush is set again before the last texts.
  Canvas.SetBrushStyle(bsClear);
  if (k->Storing != 0) t.DrawFaultFlash(140, m.NodeBarY);
  // The names stack upwards from 35 units above the bar in steps of 15. A blank one does not move
  // y, so the next takes its place: with no ShortNaam the ID comes at -35 and Naam at -50.
  int32_t y = m.NodeBarY - 35;
  t.Tekst(10, y, k->ShortNaam);
  if (!IsBlankText(k->ShortNaam)) y -= 15;
  t.Tekst(10, y, k->ID);
  if (!IsBlankText(k->ID)) y -= 15;
  t.Tekst(10, y, k->Naam);
  // A low-voltage node shows the phase-to-neutral value, so Unom 0.4 kV is written as 231 V; other
  // nodes show the phase-to-phase value, 10 kV as 10000 V.
  if (IsLowVoltageNode(k))
    t.Tekst(10, m.NodeBarY - 20, Vertaal("Unom fn:") + " " + F(0, k->Unom * 1000 / std::sqrt(3.0)) + " V");
  else
    t.Tekst(10, m.NodeBarY - 20, Vertaal("Unom ff:") + " " + FormatFloatAuto(k->Unom * 1000) + " V");
}

}  // namespace wexa
