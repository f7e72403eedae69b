/*
 * Turns the results of one calculation kind into three bar charts (nodes, branches, elements) and
 * draws them. VulGrafieken maps the chosen list entry to a rule code, sets titles and number
 * format, fills rows from the sorted, selected and visible objects, and fits the axis last,
 * because that needs the finished rows. The fillers share the global SortedObjectList and leave
 * the row index in the object's GrafiekInt, -1 for none. Drawing, hit testing and text export read
 * the filled TResultaatGrafiek. The reliability charts are filled separately, as points sorted by
 * F.
 */
#include "core/windows/network/resultaatgrafiek.h"

#include <span>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "core/calc/gesorteerdelijsten.h"
#include "core/calc/reducties.h"
#include "core/drawing/kleuren.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/complex.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "platform/locale.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

const double Wortel3 = std::sqrt(3.0);

// A plotted value. A single bar has Van equal to Tot, a band runs from the lowest to the highest
// value, and an empty TWaarde means that the object has nothing to show.
struct TBereik {
  double Van = 0, Tot = 0;
};
using TWaarde = std::optional<TBereik>;

TWaarde Balk(double v) { return TBereik{v, v}; }
TWaarde Band(double lo, double hi) { return TBereik{lo, hi}; }

// The values of two per-step arrays at one step, smaller first; none beyond either array.
TWaarde BijStap(std::span<const float> a, std::span<const float> b, int32_t i) {
  // The arrays are checked separately because their lengths may differ. A step of -1, the whole
  // range, also ends here without a value.
  if (i < 0 || static_cast<size_t>(i) >= a.size() || static_cast<size_t>(i) >= b.size()) return std::nullopt;
  const double x = a[static_cast<size_t>(i)], y = b[static_cast<size_t>(i)];
  return Band(std::min(x, y), std::max(x, y));
}

// One entry of a result list: its text and the rule it stands for.
struct TIngang {
  std::string Tekst;
  int32_t Code;
};

// Rule codes, one numbering for all charts.
enum : int32_t {
  // The codes count up from 0, which leaves -1 free for "no entry" in VulGrafieken; the tests
  // there are >= 0 because cUpu is a valid 0.
  cUpu, cUkV,                                 // bLF node
  cF, cD, cPmj, cP, cNGE,                     // bB
  cUV, cUpuLS,                                // bLS node, element "U (V)"
  cTijden,                                    // bWexa
  cTk, cI2t, cI2tProcent,                     // bKRT
  cdULNmaxV, cdULNmaxP, cdULNV, cdULNP, cdULmaxV, cdULmaxP, cdULV, cdULP, cZcircuit, cZfase,  // bSV
  cUL, cULN, cULL,                            // b9LF node
  cIL,                                        // b9LF branch and element
  cTHD,                                       // b9H
  cBelasting, cI, cS, cUffLs, cUfnLs,         // bLF branch and element
  cI1, cI2, cBelastingLS, cILS,               // bLS branch and element
};

std::string T(const char* s) { return Vertaal(s); }

// The list depends on the sub-result, so one position can stand for different rules: position 0 is
// dULN,max (V) for sbSVa but dUL,max (V) for sbSVs. The fill functions therefore get the code, not
// the position. With sbSVas a node has 10 entries and an element 6.
std::vector<TIngang> SvIngangen(const TNetwerk& n, bool knoop) {
  const bool a = n.SVSubResultaat == sbSVa || n.SVSubResultaat == sbSVas;
  const bool s = n.SVSubResultaat == sbSVs || n.SVSubResultaat == sbSVas;
  std::vector<TIngang> r;
  if (a) {
    r.push_back({"dULN,max (V)", cdULNmaxV});
    r.push_back({"dULN,max (%)", cdULNmaxP});
    if (knoop) {
      r.push_back({"dULN (V)", cdULNV});
      r.push_back({"dULN (%)", cdULNP});
    }
  }
  if (s) {
    r.push_back({"dUL,max (V)", cdULmaxV});
    r.push_back({"dUL,max (%)", cdULmaxP});
    if (knoop) {
      r.push_back({"dUL (V)", cdULV});
      r.push_back({"dUL (%)", cdULP});
    }
  }
  if (a) r.push_back({T("Zcircuit (Ohm)"), cZcircuit});
  if (s) r.push_back({T("Zfase (Ohm)"), cZfase});
  return r;
}

// ZetOp picks the number format by position: 0 and 3 (F and P in %) get decimals. NGE comes last
// so that the other positions are the same with and without it.
std::vector<TIngang> BIngangen(bool nge) {
  std::vector<TIngang> r = {{T("F (/jaar)"), cF}, {T("D (min)"), cD}, {T("P (min/jaar)"), cPmj}, {T("P (%)"), cP}};
  if (nge) r.push_back({T("NGE (kWh/jaar)"), cNGE});
  return r;
}

// The order matters outside this function: for bLS, ZetOp gives position 1 the per-unit format and
// Afronden adds the voltage limits at position 0.
std::vector<TIngang> KnoopIngangen(const TNetwerk& n, TBerekening k) {
  switch (k) {
    case bLF: return {{"Umin...Umax (pu)", cUpu}, {"Umin...Umax (kV)", cUkV}};
    case bB: return BIngangen(false);
    case bLS: return {{"U (V)", cUV}, {"U (pu)", cUpuLS}};
    case bWexa: return {{T("tmax (s) en tuit (s)"), cTijden}};
    case bKRT: return {{T("tk (s)"), cTk}};
    case bSV: return SvIngangen(n, true);
    case b9LF: return {{"UL (V)", cUL}, {"ULN (V)", cULN}, {"ULL (V)", cULL}};
    case b9H: return {{T("THD (%)"), cTHD}};
    default: return {};
  }
}

// bWexa and bSV have no branch entries, so their branch chart is not set up. Afronden expects the
// bLS load at position 2 and the bKRT percentage at position 1.
std::vector<TIngang> TakIngangen(const TNetwerk&, TBerekening k) {
  switch (k) {
    case bLF:
      return {{T("belastinggraad min...max (%)"), cBelasting},
              {"Imin...Imax (A)", cI},
              {"Smin...Smax (" + GetApparentPowerUnitText() + ")", cS}};
    case bB: return BIngangen(false);
    case bLS: return {{"I1 (A)", cI1}, {"I2 (A)", cI2}, {T("belastinggraad (%)"), cBelastingLS}};
    case bKRT: return {{"I²t (MA²s)", cI2t}, {T("I²t / I²t,nom (%)"), cI2tProcent}, {T("tk (s)"), cTk}};
    case b9LF: return {{"IL (A)", cIL}};
    case b9H: return {{T("THD (%)"), cTHD}};
    default: return {};
  }
}

// The positions differ from those of the branches: the bLS load is at 1 and the bKRT percentage at
// 2. Afronden tests for these numbers, so a reordering has to be carried over there.
std::vector<TIngang> ElementIngangen(const TNetwerk& n, TBerekening k) {
  switch (k) {
    case bLF:
      return {{T("belastinggraad min...max (%)"), cBelasting},
              {"Imin...Imax (A)", cI},
              {T("Uff,ls,min...max (V)"), cUffLs},
              {T("Ufn,ls,min...max (V)"), cUfnLs}};
    case bB: return BIngangen(true);
    case bLS: return {{"I (A)", cILS}, {T("belastinggraad (%)"), cBelastingLS}, {"U (V)", cUV}};
    case bWexa: return {{T("tmax (s) en tuit (s)"), cTijden}};
    case bKRT: return {{T("tk (s)"), cTk}, {"I²t (MA²s)", cI2t}, {T("I²t / I²t,nom (%)"), cI2tProcent}};
    case bSV: return SvIngangen(n, false);
    case b9LF: return {{T("IL (A)"), cIL}};
    case b9H: return {{T("THD (%)"), cTHD}};
    default: return {};
  }
}

std::vector<std::string> Teksten(const std::vector<TIngang>& ingangen) {
  std::vector<std::string> r;
  r.reserve(ingangen.size());
  for (const TIngang& i : ingangen) r.push_back(i.Tekst);
  return r;
}

// ---- Set-up per kind ----

void ZetBalken(TResultaatGrafiek& g, const TGrafiekKeuze& keuze, const std::string& formaat) {
  g.AsFormaat = formaat;
  g.Marks = keuze.Marks;
  g.BalkBreedte = keuze.Onthouden ? 5 : 10;
}
void ZetBanden(TResultaatGrafiek& g, const std::string& formaat) {
  g.AsFormaat = formaat;
  g.Marks = false;
}

// index is the position in the entry list and welke the chart: 0 nodes, 1 branches, 2 elements.
// Opgezet is set first and cleared again for a kind without a case.
void ZetOp(TResultaatGrafiek& g, TBerekening k, int32_t index, int32_t welke, const TGrafiekKeuze& keuze,
           const std::string& tekst) {
  g.Opgezet = true;
  g.AsTitel = tekst;
  auto titel = [&g](const char* t) { g.Titel = Vertaal(t); };
  switch (k) {
    case bLF:
      if (welke == 0) titel("Knooppuntspanningsband");
      else if (welke == 1) titel(index == 0 ? "Takbelastingsband" : index == 1 ? "Takstroomband" : "Transformatorvermogensband");
      else titel(index == 0 ? "Elementbelastingsband" : index == 1 ? "Elementstroomband" : "Transformatorbelastingspanningsband");
      ZetBanden(g, welke == 0 ? "0.###" : "###");
      break;
    case bB:
      titel("Niet-beschikbaarheid");
      ZetBalken(g, keuze, index == 0 || index == 3 ? "0.####" : "####");
      // The axis shows one decimal fewer than the marks.
      g.AsFormaat = index == 0 || index == 3 ? "0.###" : "###";
      break;
    case bLS:
      if (welke == 0) titel("Knooppuntspanningsband");
      else if (welke == 1) titel("Takstroomband");
      else titel(index == 2 ? "Elementspanningsband" : "Elementstroomband");
      ZetBanden(g, welke == 0 && index == 1 ? "0.###" : "###");
      break;
    case bWexa:
      titel("Tijden");
      g.AsFormaat = "0.###";
      g.Marks = false;
      g.BalkBreedte = 5;
      break;
    case bKRT:
      if (welke == 0) {
        titel("Kortsluittijd");
        g.AsFormaat = "0.###";
      } else if (welke == 1) {
        titel(index == 2 ? "Kortsluittijd" : "Takkortsluitbelasting");
        g.AsFormaat = index == 2 ? "0.###" : "###";
      } else {
        titel(index == 0 ? "Kortsluittijd" : "Aansluitkabelkortsluitbelasting");
        g.AsFormaat = index == 0 ? "0.###" : "###";
      }
      g.Marks = keuze.Marks;
      g.BalkBreedte = 10;
      break;
    case bSV: {
      // The first letter of the shown text tells impedances from voltage changes, so both
      // impedance entries need a text that starts with Z in any language.
      const bool z = !tekst.empty() && tekst[0] == 'Z';
      titel(z ? "Impedantie" : "Spanningsverandering");
      g.AsFormaat = z ? "#0.###" : "#0.#";
      g.Marks = keuze.Marks;
      g.BalkBreedte = 10;
      break;
    }
    case b9LF:
      titel(welke == 0 ? "Knooppuntspanning" : welke == 1 ? "Takstroom" : "Elementstroom");
      ZetBanden(g, "###");
      break;
    case b9H:
      titel(welke == 0 ? "Knooppuntspanningvervorming" : welke == 1 ? "Takstroomvervorming" : "Elementstroomvervorming");
      ZetBalken(g, keuze, "###");
      break;
    default: g.Opgezet = false; break;
  }
}

// ---- Rows ----

TColor Kleur(const TKardonObject* o, const TSheet* sheet, bool resultaatKleuren) {
  return resultaatKleuren ? o->ResultKleur : GetDrawColour(o, sheet);
}

// Adds the rows to one chart. The row count just before a row is appended is its index, and that
// goes into the object's GrafiekInt. The chart and the choices are held by reference and must
// outlive this object.
class TVuller {
 public:
  TVuller(TResultaatGrafiek& g, TBerekening soort, const TGrafiekKeuze& keuze) : g_(g), soort_(soort), keuze_(keuze) {}

  // A row of the current value and, when the copy holds the kind, the remembered one; no row
  // without a current value.
  void Rij(TKardonObject* o, const std::string& label, TColor kleur, bool band, const TWaarde& huidig,
           const std::function<TWaarde()>& onthouden) {
    // No current value means no row, even when a remembered one exists; GrafiekInt then keeps the
    // -1 set before filling.
    if (!huidig) return;
    TGrafiekRij r;
    r.Label = label;
    r.Object = o;
    r.Balken.push_back({band ? huidig->Van : 0, band ? huidig->Tot : huidig->Van, kleur, TBalkRol::Huidig, band});
    // onthouden is a function, so the saved result is read only when it will be shown. Kinds
    // without a remembered value pass nullptr, which the last test catches.
    if (keuze_.Onthouden && o->SaveResultaten.Contains(soort_) && onthouden) {
      if (const TWaarde w = onthouden())
        r.Balken.push_back({band ? w->Van : 0, band ? w->Tot : w->Van, GrafiekZilver, TBalkRol::Onthouden, band});
    }
    o->GrafiekInt = static_cast<int32_t>(g_.Rijen.size());
    g_.Rijen.push_back(std::move(r));
  }

  // The touch-safety pair: tuit (green when safe, red otherwise; 10 in red without a trip)
  // beside tmax in blue, capped at 10 s. A result without situations gives no row.
  void Paar(TKardonObject* o, const std::string& label, const TWexaKnoopResult* w) {
    if (!w || w->Situaties.empty() || !w->Situaties.front()) return;
    const TWexaSituatie& s = *w->Situaties.front();
    TGrafiekRij r;
    r.Label = label;
    r.Object = o;
    const double u = s.BevTuit;
    if (u > 0) r.Balken.push_back({0, u, w->Veilig ? GrafiekGroen : GrafiekRood, TBalkRol::Huidig, false});
    else r.Balken.push_back({0, 10, GrafiekRood, TBalkRol::Huidig, false});
    // A BevTuit of 0.4 with a PureTmax of 25 gives bars of 0.4 and 10. Without the cap a very long
    // time would stretch the axis until short times could not be told apart.
    r.Balken.push_back({0, std::min<double>(s.PureTmax, 10), GrafiekBlauw, TBalkRol::Tweede, false});
    // A connection can get two pairs, for (v) and (a). The second overwrites GrafiekInt, so the
    // object then refers to its last row.
    o->GrafiekInt = static_cast<int32_t>(g_.Rijen.size());
    g_.Rijen.push_back(std::move(r));
  }

 private:
  TResultaatGrafiek& g_;
  TBerekening soort_;
  const TGrafiekKeuze& keuze_;
};

bool Markering(const TKardonObject* o, TBerekening k) { return o->Storingen[k] != 0; }

// Per-unit reference of a node in the network loading: line-to-neutral below 1 kV.
double LsReferentie(const TKnooppunt& n) { return IsLowVoltageNode(&n) ? n.Unom * 1000 / Wortel3 : n.Unom * 1000; }

template <class W>
double Modulus(const W& w, int32_t c) {
  return GetComplexModulus(w[c]);
}

// A reliability bar: the entry's field, the energy not delivered only for elements.
TWaarde BWaarde(const TBetrouwbaarheidResult* r, int32_t code) {
  if (!r) return std::nullopt;
  return Balk(code == cF ? r->F : code == cD ? r->D : code == cPmj ? r->Pmj : code == cP ? r->P : r->NGE);
}

template <class R>
TWaarde Thd(const R* r) {
  if (!r) return std::nullopt;
  return Balk(r->THD);
}

// A voltage-stiffness bar: the largest change of the three conductors with its sign, as a
// percentage of the line-to-neutral or line-to-line voltage, or an impedance. The entries of
// the worst case need the fault mark, the plain line-to-neutral ones a low-voltage node; a
// percentage of a rated voltage of 0 stays empty.
TWaarde SvWaarde(const TSpanningsVastheidKnoopResult& r, int32_t code, double unom, bool mark, bool laag) {
  // For 0.4 kV uln is 230.9 and ull is 400, so a change of -11.5 V is about -5 % of the first and
  // -2.9 % of the second.
  const double uln = unom * 1000 / Wortel3, ull = unom * 1000;
  const double dulnMax = GetLargestMagnitude3(r.dUL1Nmax, r.dUL2Nmax, r.dUL3Nmax);
  const double dulMax = GetLargestMagnitude3(r.dUL1L2max, r.dUL1L3max, r.dUL2L3max);
  const double duln = GetLargestMagnitude3(r.dUL1N, r.dUL2N, r.dUL3N);
  const double dul = GetLargestMagnitude3(r.dUL1L2, r.dUL1L3, r.dUL2L3);
  auto procent = [](bool mag, double w, double ref) -> TWaarde {
    if (!mag || ref == 0) return std::nullopt;
    return Balk(w / ref * 100);
  };
  switch (code) {
    case cdULNmaxV: return mark ? Balk(dulnMax) : std::nullopt;
    case cdULNmaxP: return procent(mark, dulnMax, uln);
    case cdULNV: return laag ? Balk(duln) : std::nullopt;
    case cdULNP: return procent(laag, duln, uln);
    case cdULmaxV: return mark ? Balk(dulMax) : std::nullopt;
    case cdULmaxP: return procent(mark, dulMax, ull);
    case cdULV: return Balk(dul);
    case cdULP: return procent(true, dul, ull);
    case cZcircuit: return mark ? Balk(GetComplexModulus(r.Zcircuit)) : std::nullopt;
    case cZfase:
      if (!mark) return std::nullopt;
      return Balk(GetMax3Double(GetComplexModulus(r.ZL1), GetComplexModulus(r.ZL2), GetComplexModulus(r.ZL3)));
    default: return std::nullopt;
  }
}

// Makes the rows in the order of FillSortedNodeList. Where a remembered value can be shown, one
// conversion serves both the current and the saved result, so the two bars are comparable.
void VulKnopen(TNetwerk& net, const TSheet* sheet, TBerekening k, bool rk, const TGrafiekKeuze& keuze,
               int32_t code, const TTekstMaat& maat, TResultaatGrafiek& g) {
  for (TKnooppunt* n : net.KnoopLijst) n->GrafiekInt = -1;
  FillSortedNodeList(net, sheet, 2, false, keuze.Sortering, k, keuze.Knooppunt + 1);
  // A copy, because the global list is shared by the fillers and the next sort call overwrites it.
  const std::vector<TKardonObject*> lijst = SortedObjectList;
  TVuller v(g, k, keuze);
  const int32_t stap = net.LSResult ? net.LSResult->ViewIndex : -1;
  // With sbLS one step is plotted. If the network shows the whole range (stap is -1) there is no
  // value for that step and no rows appear. Other sub-results use the minimum and maximum
  // functions instead.
  const bool opStap = net.LSSubResultaat == sbLS;
  int32_t c = 0;
  // Ushow serves as the index into the voltages and is accepted from -1 to 1. Outside that range,
  // or without a network result, the b9LF case makes no rows. The comma expression assigns c
  // before testing it.
  const bool cGeldig = net.LF9Result && (c = net.LF9Result->Control.Ushow, c >= -1 && c <= 1);
  for (TKardonObject* o : lijst) {
    auto* n = static_cast<TKnooppunt*>(o);
    if (!n->Selected || !n->Resultaten.Contains(k)) continue;
    if (keuze.AlleBladen ? !IsNodeVisible(n) : !HasNodePresentationVisibleOnSheet(n, sheet)) continue;
    const std::string label = ShortenToWidth(n->Naam, maat);
    const TColor kl = Kleur(n, sheet, rk);
    switch (k) {
      case bLF: {
        auto w = [&](const TLFKnoopResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          double lo = GetLFNodeVoltageMinimum(*r, 0), hi = GetLFNodeVoltageMaximum(*r, 0);
          if (code == cUpu) {
            // A 10 kV node with 9.8 to 10.3 kV gives 0.98 to 1.03. Without a rated voltage there
            // is no ratio and the node gets no row.
            if (n->Unom == 0) return std::nullopt;
            lo /= n->Unom;
            hi /= n->Unom;
          }
          return Band(lo, hi);
        };
        v.Rij(n, label, kl, true, w(n->LFResult), [&] { return w(n->SaveLFResult); });
        break;
      }
      case bB:
        v.Rij(n, label, kl, false, BWaarde(n->BetrouwbaarheidResult, code),
              [&] { return BWaarde(n->SaveBetrouwbaarheidResult, code); });
        break;
      case bLS: {
        auto w = [&](const TLSKnoopResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          TWaarde b;
          if (opStap) {
            if (stap < 0 || static_cast<size_t>(stap) >= r->Umin.size() || static_cast<size_t>(stap) >= r->Umax.size())
              return std::nullopt;
            b = Band(r->Umin[static_cast<size_t>(stap)], r->Umax[static_cast<size_t>(stap)]);
          } else {
            b = Band(GetLSNodeResultMinimum(*r, 0), GetLSNodeResultMaximum(*r, 1));
          }
          if (code == cUpuLS) {
            const double ref = LsReferentie(*n);
            if (ref == 0) return std::nullopt;
            b->Van /= ref;
            b->Tot /= ref;
          }
          return b;
        };
        v.Rij(n, label, kl, true, w(n->LSResult), [&] { return w(n->SaveLSResult); });
        break;
      }
      case bWexa: v.Paar(n, label, n->WexaResult); break;
      case bKRT:
        if (n->KortsluitResult) v.Rij(n, label, kl, false, Balk(n->KortsluitResult->Tk), nullptr);
        break;
      case bSV:
        if (n->SpanningsVastheidResult)
          v.Rij(n, label, kl, false, SvWaarde(*n->SpanningsVastheidResult, code, n->Unom, Markering(n, bSV), IsLowVoltageNode(n)),
                nullptr);
        break;
      case b9LF: {
        if (!cGeldig) break;
        auto w = [&](const TLF9KnoopResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          double a = 0, b = 0, d = 0;
          if (code == cUL) a = Modulus(r->Ua, c), b = Modulus(r->Ub, c), d = Modulus(r->Uc, c);
          else if (code == cULN) a = Modulus(r->Uan, c), b = Modulus(r->Ubn, c), d = Modulus(r->Ucn, c);
          else a = Modulus(r->Uab, c), b = Modulus(r->Uac, c), d = Modulus(r->Ubc, c);
          // The band spans the three values: 228, 231 and 230 V give 228 to 231.
          return Band(GetMin3Double(a, b, d), GetMax3Double(a, b, d));
        };
        v.Rij(n, label, kl, true, w(n->LF9Result), [&] { return w(n->SaveLF9Result); });
        break;
      }
      case b9H:
        v.Rij(n, label, kl, false, Thd(n->H9Result), [&] { return Thd(n->SaveH9Result); });
        break;
      default: break;
    }
  }
}

// Works like VulKnopen, but the chosen entry also limits which branches appear, and several
// entries merge the two ends of a branch into one band. A branch that does not fit the entry keeps
// GrafiekInt -1.
void VulTakken(TNetwerk& net, const TSheet* sheet, TBerekening k, bool rk, const TGrafiekKeuze& keuze,
               int32_t code, const TTekstMaat& maat, TResultaatGrafiek& g) {
  // Three-winding transformers share the chart but no kind gives them a row.
  for (TDwTrafo* d : net.DwTrafoLijst) d->GrafiekInt = -1;
  for (TTak* t : net.TakLijst) t->GrafiekInt = -1;
  FillSortedBranchList(net, 126, sheet, 2, false, keuze.Sortering, k, keuze.Tak + 1);
  const std::vector<TKardonObject*> lijst = SortedObjectList;
  TVuller v(g, k, keuze);
  const int32_t stap = net.LSResult ? net.LSResult->ViewIndex : -1;
  const bool opStap = net.LSSubResultaat == sbLS;
  for (TKardonObject* o : lijst) {
    auto* t = static_cast<TTak*>(o);
    if (!t->Selected || !t->Resultaten.Contains(k)) continue;
    if (keuze.AlleBladen ? !IsBranchVisible(t) : !HasBranchPresentationVisibleOnSheet(t, sheet)) continue;
    const uint8_t soort = GetBranchKindCode(t);
    const bool trafo = soort == tkTrafo || soort == tkSpecialTrafo;
    std::string label = ShortenToWidth(t->Naam, maat);
    // The names are shortened one by one before joining, so a long branch name cannot push out the
    // node names. The b9H chart shows the branch name alone.
    if (k != b9H)
      label += ": " + ShortenToWidth(t->FirstKnoop ? t->FirstKnoop->Naam : "", maat) + " - " +
               ShortenToWidth(t->SecKnoop ? t->SecKnoop->Naam : "", maat);
    const TColor kl = Kleur(t, sheet, rk);
    switch (k) {
      case bLF: {
        // Current is for branches that are not transformers and power for transformers, so these
        // two entries divide the branches between them. The load entry accepts both.
        if ((code == cI && trafo) || (code == cS && !trafo)) break;
        auto w = [&](const TLFTakResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          if (code == cBelasting) return Band(GetLFBranchResultMinimum(*r, 0, 6), GetLFBranchResultMaximum(*r, 0, 6));
          const int32_t q = code == cI ? 4 : 3;
          // The ends can differ, so the band covers both: 80 to 120 at side 1 and 85 to 130 at
          // side 2 give 80 to 130.
          double lo = std::min(GetLFBranchResultMinimum(*r, 1, q), GetLFBranchResultMinimum(*r, 2, q));
          double hi = std::max(GetLFBranchResultMaximum(*r, 1, q), GetLFBranchResultMaximum(*r, 2, q));
          if (code == cS) lo = ConvertPowerToDisplayUnit(lo), hi = ConvertPowerToDisplayUnit(hi);
          return Band(lo, hi);
        };
        v.Rij(t, label, kl, true, w(t->LFResult), [&] { return w(t->SaveLFResult); });
        break;
      }
      case bB:
        v.Rij(t, label, kl, false, BWaarde(t->BetrouwbaarheidResult, code),
              [&] { return BWaarde(t->SaveBetrouwbaarheidResult, code); });
        break;
      case bLS: {
        auto w = [&](const TLSTakResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          if (opStap) {
            if (code == cI1) return BijStap(r->I1min, r->I1max, stap);
            if (code == cI2) return BijStap(r->I2min, r->I2max, stap);
            return BijStap(r->BelastinggraadMin, r->BelastinggraadMax, stap);
          }
          // kant 1 and 2 choose an end; the load uses 0. The band covers two neighbouring result
          // numbers, 8 and 9 for the currents or 12 and 13 for the load.
          const int32_t kant = code == cI1 ? 1 : code == cI2 ? 2 : 0;
          const int32_t a = code == cBelastingLS ? 12 : 8, b = a + 1;
          return Band(std::min(GetLSBranchResultMinimum(*r, kant, a, false), GetLSBranchResultMinimum(*r, kant, b, false)),
                      std::max(GetLSBranchResultMaximum(*r, kant, a, false), GetLSBranchResultMaximum(*r, kant, b, false)));
        };
        v.Rij(t, label, kl, true, w(t->LSResult), [&] { return w(t->SaveLSResult); });
        break;
      }
      case bKRT: {
        // w stays empty when the result needed is absent, and Rij then adds nothing. The
        // percentage also needs an IkIkTmax above 0, to avoid dividing by zero: 60 against 120
        // gives 50 %. The time requires the fault mark as well.
        TWaarde w;
        if (code == cI2t && t->KortsluitResult) w = Balk(t->KortsluitResult->IkIkT);
        else if (code == cI2tProcent && t->KortsluitResult && t->KortsluitResult->IkIkTmax > 0)
          w = Balk(t->KortsluitResult->IkIkT / t->KortsluitResult->IkIkTmax * 100);
        else if (code == cTk && Markering(t, bKRT) && t->KortsluitFaultsResult) w = Balk(t->KortsluitFaultsResult->Tk);
        v.Rij(t, label, kl, false, w, nullptr);
        break;
      }
      case b9LF: {
        auto w = [](const TLF9TakResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          const double a1 = Modulus(r->I1a, 1), b1 = Modulus(r->I1b, 1), c1 = Modulus(r->I1c, 1);
          const double a2 = Modulus(r->I2a, 1), b2 = Modulus(r->I2b, 1), c2 = Modulus(r->I2c, 1);
          return Band(std::min(GetMin3Double(a1, b1, c1), GetMin3Double(a2, b2, c2)),
                      std::max(GetMax3Double(a1, b1, c1), GetMax3Double(a2, b2, c2)));
        };
        v.Rij(t, label, kl, true, w(t->LF9Result), [&] { return w(t->SaveLF9Result); });
        break;
      }
      case b9H:
        v.Rij(t, label, kl, false, Thd(t->H9Result), [&] { return Thd(t->SaveH9Result); });
        break;
      default: break;
    }
  }
}

// Several entries fit one type of element: Uff and Ufn need ekTrafoBel, while the bLS voltage and
// the bWexa, bKRT and bSV entries need ekAansluiting. Other elements leave the switch without a
// row.
void VulElementen(TNetwerk& net, const TSheet* sheet, TBerekening k, bool rk, const TGrafiekKeuze& keuze,
                  int32_t code, const TTekstMaat& maat, TResultaatGrafiek& g) {
  for (TKnooppunt* n : net.KnoopLijst)
    for (TElement* e : n->ElementLijst) e->GrafiekInt = -1;
  FillSortedElementList(net, 65534, sheet, 2, false, keuze.Sortering, k, keuze.Element + 1);
  const std::vector<TKardonObject*> lijst = SortedObjectList;
  TVuller v(g, k, keuze);
  const int32_t stap = net.LSResult ? net.LSResult->ViewIndex : -1;
  const bool opStap = net.LSSubResultaat == sbLS;
  for (TKardonObject* o : lijst) {
    auto* e = static_cast<TElement*>(o);
    if (!e->Selected || !e->Resultaten.Contains(k)) continue;
    if (keuze.AlleBladen ? !IsElementVisible(e) : !HasElementPresentationVisibleOnSheet(e, sheet)) continue;
    const uint8_t soort = GetElementKindCode(e);
    auto* aansluiting = soort == ekAansluiting ? static_cast<TAansluiting*>(e) : nullptr;
    const std::string knoopNaam = e->Knooppunt ? e->Knooppunt->Naam : "";
    const std::string label = ShortenToWidth(knoopNaam, maat) + "." + ShortenToWidth(e->Naam, maat);
    const TColor kl = Kleur(e, sheet, rk);
    switch (k) {
      case bLF: {
        if (code == cUffLs || code == cUfnLs) {
          if (soort != ekTrafoBel) break;
          auto* tb = static_cast<TTrafoBel*>(e);
          // Scales a line-to-line value in kV to V: 0.4 becomes 400 for Uff and 400 / 1.732 =
          // 230.9 for Ufn.
          const double f = code == cUffLs ? 1000 : 1000 / Wortel3;
          auto w = [f](const TLFTrafoBelResult* r) -> TWaarde {
            if (!r) return std::nullopt;
            return Band(GetLFTransformerLoadResultMinimum(*r, 0) * f, GetLFTransformerLoadResultMaximum(*r, 0) * f);
          };
          v.Rij(e, label, kl, true, w(tb->LFTrafoBelResult), [&] { return w(tb->SaveLFTrafoBelResult); });
          break;
        }
        const int32_t q = code == cBelasting ? 6 : 4;
        auto w = [q](const TLFElementResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          return Band(GetLFElementResultMinimum(*r, q), GetLFElementResultMaximum(*r, q));
        };
        v.Rij(e, label, kl, true, w(e->LFResult), [&] { return w(e->SaveLFResult); });
        break;
      }
      case bB:
        v.Rij(e, label, kl, false, BWaarde(e->BetrouwbaarheidResult, code),
              [&] { return BWaarde(e->SaveBetrouwbaarheidResult, code); });
        break;
      case bLS: {
        if (code == cBelastingLS && !HasElementKindLoading(*e)) break;
        if (code == cUV && !aansluiting) break;
        auto w = [&](const TLSElementResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          if (opStap) {
            if (code == cILS) return BijStap(r->Imin, r->Imax, stap);
            if (code == cBelastingLS) return BijStap(r->BelastinggraadMin, r->BelastinggraadMax, stap);
            if (!r->Uachter) return std::nullopt;
            const TLSKnoopResult& u = *r->Uachter;
            if (stap < 0 || static_cast<size_t>(stap) >= u.Umin.size() || static_cast<size_t>(stap) >= u.Umax.size())
              return std::nullopt;
            return Band(u.Umin[static_cast<size_t>(stap)], u.Umax[static_cast<size_t>(stap)]);
          }
          if (code == cUV) {
            if (!r->Uachter) return std::nullopt;
            return Band(GetLSElementResultMinimum(*r, 0, false), GetLSElementResultMaximum(*r, 1, false));
          }
          const int32_t a = code == cBelastingLS ? 12 : 8, b = a + 1;
          return Band(std::min(GetLSElementResultMinimum(*r, a, false), GetLSElementResultMinimum(*r, b, false)),
                      std::max(GetLSElementResultMaximum(*r, a, false), GetLSElementResultMaximum(*r, b, false)));
        };
        v.Rij(e, label, kl, true, w(e->LSResult), [&] { return w(e->SaveLSResult); });
        break;
      }
      case bWexa: {
        if (!aansluiting) break;
        const std::string basis = knoopNaam + "." + e->Naam + " ";
        if (aansluiting->WexaVoorResult)
          v.Paar(e, ShortenToWidth(basis + Vertaal("(v)"), maat), aansluiting->WexaVoorResult);
        if (aansluiting->WexaAchterResult)
          v.Paar(e, ShortenToWidth(basis + Vertaal("(a)"), maat), aansluiting->WexaAchterResult);
        break;
      }
      case bKRT: {
        if (!aansluiting || !Markering(e, bKRT)) break;
        const TKortsluitTakResult* kt = aansluiting->KortsluitTakResult;
        TWaarde w;
        if (code == cTk && aansluiting->KortsluitFaultsResult) w = Balk(aansluiting->KortsluitFaultsResult->Tk);
        else if (code == cI2t && kt) w = Balk(kt->IkIkT);
        else if (code == cI2tProcent && kt && kt->IkIkTmax > 0) w = Balk(kt->IkIkT / kt->IkIkTmax * 100);
        v.Rij(e, label, kl, false, w, nullptr);
        break;
      }
      // The mark is tested here, so SvWaarde gets true for it. The false for low voltage does no
      // harm, because the element list has no plain dULN entries. Without a node the rated voltage
      // is 0 and the percentages stay empty.
      case bSV:
        // Only the connections the calculation evaluated, labelled by their own name.
        if (aansluiting && Markering(e, bSV) && aansluiting->SpanningsVastheidResult)
          v.Rij(e, ShortenToWidth(e->Naam, maat), kl, false,
                SvWaarde(*aansluiting->SpanningsVastheidResult, code, e->Knooppunt ? e->Knooppunt->Unom : 0, true, false),
                nullptr);
        break;
      case b9LF: {
        auto w = [](const TLF9ElementResult* r) -> TWaarde {
          if (!r) return std::nullopt;
          const double a = Modulus(r->Ia, 1), b = Modulus(r->Ib, 1), c = Modulus(r->Ic, 1);
          return Band(GetMin3Double(a, b, c), GetMax3Double(a, b, c));
        };
        v.Rij(e, label, kl, true, w(e->LF9Result), [&] { return w(e->SaveLF9Result); });
        break;
      }
      case b9H:
        v.Rij(e, label, kl, false, Thd(e->H9Result), [&] { return Thd(e->SaveH9Result); });
        break;
      default: break;
    }
  }
}

// The range of the plotted values: bars from their origin 0. False for a chart without rows.
bool Bereik(const TResultaatGrafiek& g, double& lo, double& hi) {
  // Starting from plus and minus infinity lets the first value replace both. If lo is still above
  // hi at the end, nothing was plotted.
  lo = std::numeric_limits<double>::infinity();
  hi = -lo;
  for (const TGrafiekRij& r : g.Rijen)
    for (const TGrafiekBalk& b : r.Balken) {
      lo = std::min({lo, b.Van, b.Tot});
      hi = std::max({hi, b.Van, b.Tot});
    }
  if (lo > hi) {
    lo = hi = 0;
    return false;
  }
  return true;
}

// Takes the range of the plotted values as the axis and widens it for some bLS and bKRT entries. A
// chart without rows comes in as 0 to 0, which Span makes drawable later.
void Afronden(TResultaatGrafiek& g, TBerekening k, const TGrafiekKeuze& keuze, int32_t welke) {
  double lo = 0, hi = 0;
  Bereik(g, lo, hi);
  // The decimals follow the range of the values themselves, not the wider limits set below.
  g.AsFormaat = AdjustAxisDecimals(g.AsFormaat, hi, lo);
  g.AsMin = lo;
  g.AsMax = hi;
  if (k == bLS && welke == 0 && keuze.Knooppunt == 0 && !g.Rijen.empty()) {
    const double umin = ProgramOptions ? ProgramOptions->Calc.LS_Umin : 0;
    const double umax = ProgramOptions ? ProgramOptions->Calc.LS_Umax : 0;
    // With limits 207 and 253 and values from 225 to 235 the axis runs from 206 to 254, so both
    // limit lines fall just inside it. With a 10 kV node in the same chart hi is above 1000: the
    // axis is still widened, but no lines are added.
    if (lo < 1000) {
      g.AsMin = std::min(umin, lo) - 1;
      g.AsMax = std::max(umax, hi) + 1;
    }
    if (hi < 1000) {
      g.Lijnen.push_back({umin, ProgramOptions ? ProgramOptions->LaagKleur : GrafiekBlauw});
      g.Lijnen.push_back({umax, ProgramOptions ? ProgramOptions->HoogKleur : GrafiekRood});
    }
  }
  if (k == bLS && welke == 1) {
    if (g.AsMin > 0) g.AsMin = 0;
    if (g.AsMax < 0) g.AsMax = 0;
    // Position 2 is the load in percent. A highest load of 35 gives an axis of 0 to 100; from 100
    // upward the axis follows the values.
    if (keuze.Tak == 2 && g.AsMax < 100) g.AsMin = 0, g.AsMax = 100;
  }
  if (k == bLS && welke == 2 && (keuze.Element == 0 || keuze.Element == 1)) {
    if (g.AsMin > 0) g.AsMin = 0;
    if (keuze.Element == 1 && g.AsMax < 100) g.AsMin = 0, g.AsMax = 100;
  }
  // These positions are the I²t percentage of branches and elements. For a chart without rows hi
  // is 0, so it gets the axis 0 to 100 too.
  if (k == bKRT && ((welke == 1 && keuze.Tak == 1) || (welke == 2 && keuze.Element == 2)) && hi < 100) {
    g.AsMin = 0;
    g.AsMax = 100;
  }
}

}  // namespace

bool ResultaatGrafiekSoort(TBerekening soort) {
  switch (soort) {
    case bLF: case bB: case bLS: case bWexa: case bKRT: case bSV: case b9LF: case b9H: return true;
    default: return false;
  }
}

std::vector<std::string> KnooppuntResultaatLijst(const TNetwerk& n, TBerekening k) { return Teksten(KnoopIngangen(n, k)); }
std::vector<std::string> TakResultaatLijst(const TNetwerk& n, TBerekening k) { return Teksten(TakIngangen(n, k)); }
std::vector<std::string> ElementResultaatLijst(const TNetwerk& n, TBerekening k) { return Teksten(ElementIngangen(n, k)); }

// For load flow the sub-results must also match, since the bands of a profile calculation do not
// compare with those of another sub-result.
bool OnthoudenMogelijk(const TNetwerk& n, TBerekening k) {
  if (!n.SaveResultaten.Contains(k)) return false;
  return k != bLF || n.LFSubResultaat == n.SaveLFSubResultaat;
}

void VulGrafieken(TNetwerk& net, const TSheet* sheet, TBerekening k, bool rk, const TGrafiekKeuze& keuze,
                  const TTekstMaat& maat, TResultaatGrafieken& g) {
  // Old rows are dropped first, also for a kind without charts. Rows hold plain pointers to the
  // objects, so the charts must be filled again after objects are deleted.
  g = TResultaatGrafieken{};
  if (!ResultaatGrafiekSoort(k)) return;
  const std::vector<TIngang> ki = KnoopIngangen(net, k), ti = TakIngangen(net, k), ei = ElementIngangen(net, k);
  // Turns a chosen position into a rule code and sets up its chart. A position outside the list,
  // or a negative one, gives -1 and leaves the chart as it was reset.
  auto zet = [&](TResultaatGrafiek& gr, const std::vector<TIngang>& ing, int32_t index, int32_t welke) -> int32_t {
    if (index < 0 || static_cast<size_t>(index) >= ing.size()) return -1;
    ZetOp(gr, k, index, welke, keuze, ing[static_cast<size_t>(index)].Tekst);
    return ing[static_cast<size_t>(index)].Code;
  };
  const int32_t kc = zet(g.Knooppunt, ki, keuze.Knooppunt, 0);
  const int32_t tc = zet(g.Tak, ti, keuze.Tak, 1);
  const int32_t ec = zet(g.Element, ei, keuze.Element, 2);
  // Every object starts without a row; a chart that is not set up stays empty.
  for (TKnooppunt* n : net.KnoopLijst) {
    n->GrafiekInt = -1;
    for (TElement* e : n->ElementLijst) e->GrafiekInt = -1;
  }
  for (TTak* t : net.TakLijst) t->GrafiekInt = -1;
  for (TDwTrafo* d : net.DwTrafoLijst) d->GrafiekInt = -1;
  if (kc >= 0) VulKnopen(net, sheet, k, rk, keuze, kc, maat, g.Knooppunt);
  if (tc >= 0) VulTakken(net, sheet, k, rk, keuze, tc, maat, g.Tak);
  if (ec >= 0) VulElementen(net, sheet, k, rk, keuze, ec, maat, g.Element);
  // Branch labels join three names: the column takes the widest label.
  for (TResultaatGrafiek* gr : {&g.Knooppunt, &g.Tak, &g.Element})
    if (maat)
      for (const TGrafiekRij& r : gr->Rijen) gr->LabelBreedte = std::max(gr->LabelBreedte, maat(r.Label) + 10);
  Afronden(g.Knooppunt, k, keuze, 0);
  Afronden(g.Tak, k, keuze, 1);
  Afronden(g.Element, k, keuze, 2);
}

// Cuts one character at a time until the text measures 100 or less, if need be down to an empty
// text. The UTF-8 functions keep a character of several bytes whole. Without a measuring function
// the text is returned uncut.
std::string ShortenToWidth(const std::string& tekst, const TTekstMaat& maat) {
  std::string t = tekst;
  if (!maat) return t;
  while (!t.empty() && maat(t) > 100) {
    const size_t n = Utf8Length(t);
    t = Utf8Left(t, n - 1);
  }
  return t;
}

// Adds decimals as the range gets smaller, so that neighbouring labels stay different. "###"
// becomes "##0.##" for a range of 1.5 and "##0.###" for 0.1; "#0.#" becomes "#0.##" for a range of
// 1. A range of 20 or more leaves the format alone.
std::string AdjustAxisDecimals(const std::string& f0, double maximum, double minimum) {
  std::string f = f0;
  const double s = maximum - minimum;
  auto eindigt = [&f](const char* e) {
    const std::string_view x(e);
    return f.size() >= x.size() && f.compare(f.size() - x.size(), x.size(), x) == 0;
  };
  if (f == "###" || f == "####") {
    if (s < 20) f = f == "###" ? "##0" : "###0";
    if (s < 20) f += ".#";
    if (s < 2) f += "#";
    if (s < 0.2) f += "#";
  } else if (eindigt(".#")) {
    if (s < 2) f += "#";
    if (s < 0.2) f += "#";
  } else if (eindigt(".##")) {
    if (s < 0.2) f += "#";
    if (s < 0.02) f += "#";
  } else if (eindigt(".###")) {
    if (s < 0.02) f += "#";
  }
  return f;
}

// Reads the part of the format after the point: a 0 is a fixed decimal, a # an optional one. With
// "0.###" the value 0.25 is first printed as 0.250 and then trimmed to 0.25, and 3.000 becomes 3.
std::string FormatGrafiekWaarde(const std::string& formaat, double waarde) {
  const size_t punt = formaat.find('.');
  int32_t max = 0, min = 0;
  if (punt != std::string::npos)
    for (size_t i = punt + 1; i < formaat.size(); ++i) {
      if (formaat[i] == '0') ++min, ++max;
      else if (formaat[i] == '#') ++max;
    }
  if (!std::isfinite(waarde)) return "";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", max, waarde);
  std::string t = buf;
  if (max > min) {
    const size_t p = t.find('.');
    // max above min means that at least one decimal was printed, so there is a point to find. If
    // no decimal is left after it, the point goes as well.
    size_t eind = t.size();
    while (eind > p + 1 + static_cast<size_t>(min) && t[eind - 1] == '0') --eind;
    if (eind == p + 1) eind = p;
    t.resize(eind);
  }
  // A small negative value, such as -0.2 without decimals, is printed as "-0".
  if (t == "-0") t = "0";
  // In the decimal sign of the value boxes.
  if (const size_t p = t.find('.'); p != std::string::npos) t[p] = CurrentLocale().DecimalSeparator;
  return t;
}

// Up to 20000 the step lies between a 20th and a 200th of the range: 150 gives 1 and 1500 gives
// 10. For 0.002 or less it is 0, which makes PasAsAan leave the axis as it is.
double AsStap(double r) {
  if (r <= 0.002) return 0;
  if (r <= 0.02) return 0.0001;
  if (r <= 0.2) return 0.001;
  if (r <= 2) return 0.01;
  if (r <= 20) return 0.1;
  if (r <= 200) return 1;
  if (r <= 2000) return 10;
  if (r <= 20000) return 100;
  return 1000;
}

// The sign of tag picks the end and its size the number of steps. On an axis from 0 to 100 the
// step is 1: tag -2 moves the minimum to -2, tag 5 the maximum to 105. The step depends on the
// current range, so it changes as the axis grows or shrinks.
bool PasAsAan(double& minimum, double& maximum, int32_t tag) {
  const double stap = AsStap(maximum - minimum);
  if (stap == 0 || tag == 0) return false;
  if (tag < 0) minimum = RoundToMultiple(minimum + tag * stap, stap);
  else maximum = RoundToMultiple(maximum + tag * stap, stap);
  return true;
}

// Leaves 80 for what is not a row and counts 15 per row: 380 gives 20. Below 80 the result is 0
// instead of negative.
int32_t RijenPerHoogte(int32_t hoogte) { return std::max(0, hoogte - 80) / 15; }

namespace {
// Gives the limits for the conversions between values and pixels. Equal limits are widened by 1 on
// both sides, 0 to 0 becoming -1 to 1, because GrafiekX divides by their difference.
void Span(const TResultaatGrafiek& g, double& lo, double& hi) {
  lo = g.AsMin;
  hi = g.AsMax;
  if (!(hi > lo)) {
    lo -= 1;
    hi += 1;
  }
}
}  // namespace

// Linear: on an axis of 0 to 100 between pixels 100 and 500 the value 25 lands on 200.
int32_t GrafiekX(const TResultaatGrafiek& g, double w, int32_t links, int32_t rechts) {
  double lo = 0, hi = 0;
  Span(g, lo, hi);
  const double x = links + (w - lo) / (hi - lo) * (rechts - links);
  // Limited before rounding, because a value far outside a narrowed axis could exceed the range of
  // int32_t.
  return static_cast<int32_t>(std::lround(std::clamp(x, -1e6, 1e6)));
}

double GrafiekWaarde(const TResultaatGrafiek& g, int32_t x, int32_t links, int32_t rechts) {
  double lo = 0, hi = 0;
  Span(g, lo, hi);
  // This is the inverse of GrafiekX: pixel 200 between 100 and 500 gives 25 again. Without any
  // width the lower limit is returned, to avoid dividing by zero.
  if (rechts <= links) return lo;
  return lo + static_cast<double>(x - links) / (rechts - links) * (hi - lo);
}

// w and marge are in axis units, so a margin in pixels has to be converted first. The minimum and
// maximum also cover bars that run left from 0. A row has one object, so the first bar hit is
// enough.
TKardonObject* GrafiekObjectBij(const TResultaatGrafiek& g, int32_t rij, double w, double marge) {
  if (rij < 0 || static_cast<size_t>(rij) >= g.Rijen.size()) return nullptr;
  const TGrafiekRij& r = g.Rijen[static_cast<size_t>(rij)];
  for (const TGrafiekBalk& b : r.Balken)
    if (w >= std::min(b.Van, b.Tot) - marge && w <= std::max(b.Van, b.Tot) + marge) return r.Object;
  return nullptr;
}

std::vector<double> AsLabels(double lo, double hi, int32_t breedte) {
  std::vector<double> r;
  if (!(hi > lo) || breedte <= 0) return r;
  // Aims at one label per 80 pixels: 0 to 100 over 400 pixels gives n = 5 and a raw step of 20, so
  // the labels become 0, 20, 40 and so on up to 100.
  const double n = std::max(1, breedte / 80);
  const double ruw = (hi - lo) / n;
  const double macht = std::pow(10.0, std::floor(std::log10(ruw)));
  double stap = macht;
  // Takes the first round step that is not below the raw one, so labels come no closer than
  // planned: a raw step of 23 becomes 50.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * macht >= ruw) {
      stap = m * macht;
      break;
    }
  // The small margins keep a first or last label that rounding errors would place just outside the
  // limits.
  for (double v = std::ceil(lo / stap - 1e-9) * stap; v <= hi + stap * 1e-9; v += stap) {
    // Adding steps can miss 0 by a tiny amount; such a value is made exactly 0.
    r.push_back(std::fabs(v) < stap * 1e-9 ? 0 : v);
    if (r.size() > 1000) break;
  }
  return r;
}

void TekenGrafiekRij(TCanvas& c, const TResultaatGrafiek& g, int32_t rij, const TPixelRect& rect) {
  if (rij < 0 || static_cast<size_t>(rij) >= g.Rijen.size()) return;
  const TGrafiekRij& r = g.Rijen[static_cast<size_t>(rij)];
  // TekenGrafiekAs computes links and rechts in the same way. Change both together, otherwise the
  // ticks no longer match the bars.
  const int32_t links = rect.Left + g.LabelBreedte, rechts = rect.Right - 12;
  const int32_t midden = (rect.Top + rect.Bottom) / 2;
  c.SetFontColor(clBlack);
  c.SetBrushStyle(bsClear);
  const int32_t th = c.TextHeight("Ag");
  const int32_t lw = c.TextWidth(r.Label);
  c.TextRect({rect.Left, rect.Top, links - 4, rect.Bottom}, links - 6 - lw, midden - th / 2, r.Label);
  const bool tweede = std::any_of(r.Balken.begin(), r.Balken.end(),
                                  [](const TGrafiekBalk& b) { return b.Rol != TBalkRol::Huidig; });
  const int32_t breedte = tweede ? std::min(g.BalkBreedte, 5) : g.BalkBreedte;
  // Bars grow from the pixel of value 0. If the axis starts above 0 that pixel lies left of links,
  // and the clamp below cuts the bar off there.
  const int32_t x0 = GrafiekX(g, 0, links, rechts);
  for (const TGrafiekBalk& b : r.Balken) {
    int32_t xa = GrafiekX(g, b.Band ? b.Van : 0, links, rechts), xb = GrafiekX(g, b.Tot, links, rechts);
    if (!b.Band) xa = x0;
    if (xa > xb) std::swap(xa, xb);
    xa = std::clamp(xa, links, rechts);
    xb = std::clamp(xb, links, rechts);
    int32_t top = 0, bodem = 0;
    if (b.Band) {
      // A band is 7 pixels high; the remembered one lies just above the current one.
      top = b.Rol == TBalkRol::Huidig ? midden - 2 : midden - 7;
      bodem = top + (b.Rol == TBalkRol::Huidig ? 7 : 5);
      // Beside a remembered band the current one moves down: it covers midden to midden + 6 and
      // the remembered one midden - 7 to midden - 2, so they do not overlap.
      if (b.Rol == TBalkRol::Huidig && tweede) top = midden, bodem = midden + 6;
    } else if (b.Rol == TBalkRol::Huidig) {
      // Bars stack the other way round from bands: the current bar ends at the middle and the
      // second one starts there.
      top = tweede ? midden - breedte : midden - breedte / 2;
      bodem = top + breedte;
    } else {
      top = midden;
      bodem = midden + breedte;
    }
    c.SetBrushStyle(bsSolid);
    c.SetBrushColor(b.Kleur);
    c.SetPenColor(b.Rol == TBalkRol::Onthouden ? 0x808080 : clBlack);
    c.SetPenWidth(1);
    // At least one pixel wide, so that a value of 0 or a band with equal ends stays visible.
    c.Rectangle(xa, top, std::max(xb, xa + 1) + 1, bodem + 1);
    if (g.Marks && b.Rol == TBalkRol::Huidig && !b.Band) {
      c.SetBrushStyle(bsClear);
      c.TextOut(xb + 3, midden - th / 2, FormatGrafiekWaarde(g.AsFormaat, b.Tot));
    }
  }
  // Drawn after the bars and so on top of them. Every row draws its own piece from Top to Bottom,
  // and the pieces join into one line. A limit outside the axis is skipped, as it could run
  // through the labels.
  for (const TGrenslijn& l : g.Lijnen) {
    const int32_t x = GrafiekX(g, l.Waarde, links, rechts);
    if (x < links || x > rechts) continue;
    c.SetPenColor(l.Kleur);
    c.SetPenWidth(2);
    c.MoveTo(x, rect.Top);
    c.LineTo(x, rect.Bottom);
  }
  c.SetPenWidth(1);
}

void TekenGrafiekAs(TCanvas& c, const TResultaatGrafiek& g, const TPixelRect& rect) {
  const int32_t links = rect.Left + g.LabelBreedte, rechts = rect.Right - 12;
  c.SetPenColor(clBlack);
  c.SetPenWidth(1);
  c.SetBrushStyle(bsClear);
  c.SetFontColor(clBlack);
  c.MoveTo(links, rect.Top);
  c.LineTo(rechts, rect.Top);
  double lo = 0, hi = 0;
  Span(g, lo, hi);
  const int32_t th = c.TextHeight("0");
  for (double v : AsLabels(lo, hi, rechts - links)) {
    const int32_t x = GrafiekX(g, v, links, rechts);
    c.MoveTo(x, rect.Top);
    c.LineTo(x, rect.Top + 4);
    const std::string t = FormatGrafiekWaarde(g.AsFormaat, v);
    c.TextOut(x - c.TextWidth(t) / 2, rect.Top + 6, t);
  }
  const int32_t tw = c.TextWidth(g.AsTitel);
  c.TextOut((links + rechts - tw) / 2, rect.Top + 8 + th, g.AsTitel);
}

// Draws the title, the rows that fit completely above the axis space, and then the axis directly
// under the last of them. eerste is the first row, for scrolling. Row numbers past the end still
// take up height, although TekenGrafiekRij draws nothing for them.
void TekenGrafiek(TCanvas& c, const TResultaatGrafiek& g, const TPixelRect& rect, int32_t eerste, int32_t aantal) {
  c.SetBrushStyle(bsSolid);
  c.SetBrushColor(clWhite);
  c.FillRect(rect);
  c.SetFontColor(clBlack);
  const uint8_t stijl = c.FontStyle();
  c.SetFontStyle(fsBold);
  const int32_t th = c.TextHeight("Ag");
  c.SetBrushStyle(bsClear);
  c.TextOut((rect.Left + rect.Right - c.TextWidth(g.Titel)) / 2, rect.Top + 4, g.Titel);
  c.SetFontStyle(stijl);
  int32_t y = rect.Top + th + 12;
  const int32_t asHoogte = 2 * th + 14;
  const int32_t rijHoogte = std::max(GrafiekRijHoogte, th + 2);
  for (int32_t i = 0; i < aantal && y + rijHoogte <= rect.Bottom - asHoogte; ++i, y += rijHoogte)
    TekenGrafiekRij(c, g, eerste + i, {rect.Left, y, rect.Right, y + rijHoogte});
  TekenGrafiekAs(c, g, {rect.Left, y, rect.Right, y + asHoogte});
}

// Makes one line per row with tabs between the columns: a band gives two numbers, a bar one, and a
// second bar or band adds its own behind them. The numbers are rounded as on the axis. Row numbers
// outside the chart are skipped.
std::string GrafiekAlsTekst(const TResultaatGrafiek& g, const std::vector<int32_t>& rijen) {
  std::string t;
  for (int32_t i : rijen) {
    if (i < 0 || static_cast<size_t>(i) >= g.Rijen.size()) continue;
    const TGrafiekRij& r = g.Rijen[static_cast<size_t>(i)];
    t += r.Label;
    for (const TGrafiekBalk& b : r.Balken) {
      if (b.Band) t += "\t" + FormatGrafiekWaarde(g.AsFormaat, b.Van);
      t += "\t" + FormatGrafiekWaarde(g.AsFormaat, b.Tot);
    }
    t += "\n";
  }
  return t;
}

// ---- The reliability chart ----

bool BetrouwbaarheidOpgeslagenMogelijk(const TNetwerk& n) {
  return n.Resultaten.Contains(bB) && n.SaveResultaten.Contains(bB);
}

// Fills three pages of points with F and D, from the selected objects shown on this sheet. An
// object needs a current result to appear; its remembered point is added when opgeslagen is set
// and its Save slot is filled.
void VulBetrouwbaarheidGrafieken(TNetwerk& net, const TSheet* sheet, bool rk, bool opgeslagen, const TTekstMaat& maat,
                                 TBetrouwbaarheidGrafieken& g) {
  g = TBetrouwbaarheidGrafieken{};
  auto voeg = [&](TBetrouwbaarheidPagina& p, TKardonObject* o, const TBetrouwbaarheidResult* r,
                  const TBetrouwbaarheidResult* s, const std::string& label) {
    if (!r) return;
    p.Huidig.push_back({r->F, r->D, label, Kleur(o, sheet, rk), o});
    if (opgeslagen && o->SaveResultaten.Contains(bB) && s) p.Onthouden.push_back({s->F, s->D, "", GrafiekZilver, o});
  };
  FillSortedNodeList(net, sheet, 2, false, 0, bB, 0);
  for (TKardonObject* o : std::vector<TKardonObject*>(SortedObjectList)) {
    auto* n = static_cast<TKnooppunt*>(o);
    if (!n->Selected || !HasNodePresentationVisibleOnSheet(n, sheet) || !n->Resultaten.Contains(bB)) continue;
    voeg(g.Knooppunt, n, n->BetrouwbaarheidResult, n->SaveBetrouwbaarheidResult, ShortenToWidth(n->Naam, maat));
  }
  // Three-winding transformers carry no reliability result, so the branch page holds branches only.
  FillSortedBranchList(net, 126, sheet, 2, false, 0, bB, 0);
  for (TKardonObject* o : std::vector<TKardonObject*>(SortedObjectList)) {
    auto* t = static_cast<TTak*>(o);
    if (!t->Selected || !HasBranchPresentationVisibleOnSheet(t, sheet) || !t->Resultaten.Contains(bB)) continue;
    voeg(g.Tak, t, t->BetrouwbaarheidResult, t->SaveBetrouwbaarheidResult,
         ShortenToWidth(t->Naam, maat) + ": " + ShortenToWidth(t->FirstKnoop ? t->FirstKnoop->Naam : "", maat) +
             " - " + ShortenToWidth(t->SecKnoop ? t->SecKnoop->Naam : "", maat));
  }
  FillSortedElementList(net, 65534, sheet, 2, false, 0, bB, 0);
  for (TKardonObject* o : std::vector<TKardonObject*>(SortedObjectList)) {
    auto* e = static_cast<TElement*>(o);
    if (!e->Selected || !HasElementPresentationVisibleOnSheet(e, sheet) || !e->Resultaten.Contains(bB)) continue;
    voeg(g.Element, e, e->BetrouwbaarheidResult, e->SaveBetrouwbaarheidResult,
         ShortenToWidth(e->Knooppunt ? e->Knooppunt->Naam : "", maat) + "." + ShortenToWidth(e->Naam, maat));
  }
  for (TBetrouwbaarheidPagina* p : {&g.Knooppunt, &g.Tak, &g.Element}) {
    // The lists are sorted separately, so one position in Huidig and Onthouden need not be the
    // same object; the object pointer in the points links them. Points with equal F keep their
    // earlier order.
    auto opF = [](const TBetrouwbaarheidPunt& a, const TBetrouwbaarheidPunt& b) { return a.F < b.F; };
    std::stable_sort(p->Huidig.begin(), p->Huidig.end(), opF);
    std::stable_sort(p->Onthouden.begin(), p->Onthouden.end(), opF);
  }
}

}  // namespace wexa
