/*
 * Turns the results of a network loading into colours on the objects and counted message lines.
 * NetworkLoadSummaryMessages fills a TSamenvatting with the limits, colours and moment, then runs
 * it over nodes, elements, branches and protections. Each check reports through Hit, which colours
 * the object, raises a counter and notes whether it is absent from the given sheet. AddLine turns
 * the counters into text once the walk is done. As a later hit replaces the colour of an earlier
 * one, the order of the checks decides which problem is seen.
 */
#include "core/calc/lsmeldingen.h"

#include <span>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/reducties.h"
#include "core/engineering/belastingen.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/fileformat/spanningsniveaus.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/typelib/typevergelijk.h"
#include "core/typelib/typezoeken.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace lsmeldingen_detail {

// Indexes into the counters of TSamenvatting. AantalTellers gives the array its size and must stay
// last.
enum Teller { N1, N2, N3, H1, H2, B1, B2, B5, E4, B3, B4, E1, E2, E3, S1, P1, P2, AantalTellers };


// The value of a per-moment array at the moment shown; -1 shows the extreme over all moments.
struct TMoment {
  int32_t View;
  // Gives 0 for a negative View or a moment beyond the series, so code that wants the extreme over
  // all moments has to test View itself first.
  float At(std::span<const float> a) const {
    return View >= 0 && static_cast<std::size_t>(View) < a.size() ? a[static_cast<std::size_t>(View)] : 0.0f;
  }
  bool At(const std::vector<bool>& a) const {
    return View >= 0 && static_cast<std::size_t>(View) < a.size() && a[static_cast<std::size_t>(View)];
  }
};

// Built with a brace list that fills the first four members by position, so their order has to
// match NetworkLoadSummaryMessages.
struct TSamenvatting {
  const TSheet* Sheet;
  TMoment M;
  double Umin, Umax;
  uint32_t Laag = 0, Hoog = 0, Hoger = 0, Eiland = 0, Alert = 0;
  int32_t n[AantalTellers]{};
  bool OtherSheets = false;

  // The last call for an object sets its colour, while each call with a counter still counts. A
  // counter of -1 colours without counting. OtherSheets stays true once set, and a null Sheet
  // never sets it.
  void Hit(TKardonObject& o, uint32_t colour, int32_t counter) {
    o.ResultKleuren[bLS] = colour;
    if (counter >= 0) ++n[counter];
    if (Sheet != nullptr && !HasObjectPresentationOnSheet(&o, Sheet)) OtherSheets = true;
  }

  // Node codes: 0 Umin, 1 Umax, 6 Uhmin, 7 Uhmax.
  double NodeValue(const TLSKnoopResult& r, int32_t code) const {
    // Over all moments, the minimum codes 0 and 6 take the lowest value and the maximum codes the
    // highest.
    if (M.View < 0)
      return code == 0 || code == 6 ? GetLSNodeResultMinimum(r, code) : GetLSNodeResultMaximum(r, code);
    switch (code) {
      case 0: return M.At(r.Umin);
      case 1: return M.At(r.Umax);
      case 6: return M.At(r.Uhmin);
      default: return M.At(r.Uhmax);
    }
  }

  // Under- and over-voltage of the four voltages of a node or of the voltages behind a connection.
  void Voltages(TKardonObject& o, const TLSKnoopResult& r, int32_t under, int32_t over) {
    // Collecting in two flags makes an object count at most once per kind, even if several of its
    // four voltages are out of range. One that is both too low and too high counts in both and
    // ends with the Hoog colour.
    bool low = false, high = false;
    for (int32_t code : {0, 1, 6, 7}) {
      const double v = NodeValue(r, code);
      low = low || IsUnderVoltage(v, Umin);
      high = high || IsOverVoltage(v, Umax);
    }
    if (low) Hit(o, Laag, under);
    if (high) Hit(o, Hoog, over);
  }

  // Over all moments, one moment with the flag set is enough.
  bool Flag(const std::vector<bool>& a) const {
    if (M.View >= 0) return M.At(a);
    for (bool b : a)
      if (b) return true;
    return false;
  }

  // The larger magnitude of the Max and Min arrays of a quantity (element or branch codes).
  double ElementLargest(const TLSElementResult& r, std::span<const float> a, std::span<const float> b,
                        int32_t codeA, int32_t codeB) const {
    // Signs are dropped because the current may flow either way: 80 in one series and -120 in the
    // other give 120.
    if (M.View >= 0) return std::max(std::fabs(M.At(a)), std::fabs(M.At(b)));
    return std::max(std::fabs(GetLSElementResultMaximum(r, codeA, true)), std::fabs(GetLSElementResultMaximum(r, codeB, true)));
  }
  // Does the same for a branch, but can keep the sign: for 80 and -120 it returns 120 by magnitude
  // and 80 without.
  double BranchLargest(const TLSTakResult& r, std::span<const float> a, std::span<const float> b, int32_t side,
                       int32_t codeA, int32_t codeB, bool byMagnitude) const {
    if (M.View >= 0) {
      const double x = M.At(a), y = M.At(b);
      return byMagnitude ? std::max(std::fabs(x), std::fabs(y)) : std::max(x, y);
    }
    const double x = GetLSBranchResultMaximum(r, side, codeA, byMagnitude);
    const double y = GetLSBranchResultMaximum(r, side, codeB, byMagnitude);
    return byMagnitude ? std::max(std::fabs(x), std::fabs(y)) : std::max(x, y);
  }

  void Node(TKnooppunt& node) {
    const TLSKnoopResult& r = *node.LSResult;
    // Limits apply to low-voltage nodes only, so other nodes get neither a colour nor a count
    // here.
    if (!IsLowVoltageNode(&node) || IsPlainHouseConnectionNode(node)) return;
    Voltages(node, r, N1, N2);
    // Almost no voltage means the node is cut off: with Umin 207 the bound is 10.35. This comes
    // after the voltage checks so that the Eiland colour wins over theirs.
    if (NodeValue(r, 0) < 0.05 * Umin || NodeValue(r, 1) < 0.05 * Umin) Hit(node, Eiland, N3);
  }

  // Runs from supply flags to protection and overload, so an overloaded element ends with the Hoog
  // colour whatever was found before.
  void Element(TElement& e, const TKnooppunt& node) {
    const TLSElementResult& r = *e.LSResult;
    // The Max and Min series are joined in one test, so an element that has the flag in both cases
    // counts once.
    if (Flag(r.OndervoedMax) || Flag(r.OndervoedMin)) Hit(e, Laag, E1);
    if (Flag(r.OvervoedMax) || Flag(r.OvervoedMin)) Hit(e, Hoog, E2);
    if (Flag(r.InverterUit)) Hit(e, Alert, E3);
    if (GetElementKindCode(&e) == ekAansluiting) {
      if (IsLowVoltageNode(&node) && r.Uachter != nullptr) Voltages(e, *r.Uachter, H1, H2);
      const double I = HouseConnectionProtectionCurrent(static_cast<const TAansluiting&>(e));
      // A protection current of 0 or less means there is nothing to compare with, and the test is
      // skipped.
      if (I > 0 && ElementLargest(r, r.Imax, r.Imin, 9, 8) > I) Hit(e, Hoger, P2);
    }
    // The margin of half a percent keeps a load such as 100.4, which rounds to 100, out of the
    // messages.
    if (ElementLargest(r, r.BelastinggraadMax, r.BelastinggraadMin, 13, 12) > 100.5) Hit(e, Hoog, E4);
  }

  // Checks the voltage at an end with an open switch. Each end counts by itself, so a branch open
  // at both sides can add two to B1, in line with a message that counts switches.
  void BranchSide(TTak& b, const TKnooppunt* node, const TLSKnoopResult* u, bool open) {
    if (node == nullptr || u == nullptr || !IsLowVoltageNode(node) || !open) return;
    const double lo = M.View >= 0 ? M.At(u->Umin) : GetLSNodeResultMinimum(*u, 0);
    const double hi = M.View >= 0 ? M.At(u->Umax) : GetLSNodeResultMaximum(*u, 1);
    // Both extremes are held against both limits, since even the highest voltage may lie below
    // Umin.
    if (IsUnderVoltage(lo, Umin) || IsUnderVoltage(hi, Umin)) Hit(b, Laag, B1);
    if (IsOverVoltage(lo, Umax) || IsOverVoltage(hi, Umax)) Hit(b, Hoog, B2);
  }

  void Branch(TTak& b) {
    const TLSTakResult& r = *b.LSResult;
    // One open phase is enough to treat the side as open.
    BranchSide(b, b.FirstKnoop, r.U1, !b.First_s_L1 || !b.First_s_L2 || !b.First_s_L3);
    BranchSide(b, b.SecKnoop, r.U2, !b.Sec_s_L1 || !b.Sec_s_L2 || !b.Sec_s_L3);
    if (Flag(r.OndervoedMax) || Flag(r.OndervoedMin)) Hit(b, Laag, B3);
    if (Flag(r.OvervoedMax) || Flag(r.OvervoedMin)) Hit(b, Hoog, B4);
    if (BranchLargest(r, r.BelastinggraadMax, r.BelastinggraadMin, 0, 13, 12, false) > 100.5) Hit(b, Hoog, B5);
  }

  // A limit of 0 or less is not tested. With In = 100 and It = 160, a current of 120 counts only
  // as overload, while 170 counts as both and takes the Hoger colour.
  void Protection(TSecundair& s, double I, double In, double It) {
    if (In > 0 && I > In) Hit(s, Hoog, S1);
    if (It > 0 && I > It) Hit(s, Hoger, P1);
  }

  // A standardisable protection of a machine whose standard type differs from its own.
  void StandardType(TSecundair& s, const TElement& e) {
    const uint8_t kind = GetElementKindCode(&e);
    if (kind != ekSyngen && kind != ekASynGen && kind != ekASynMot) return;
    const uint8_t sk = GetSecondaryKindCode(&s);
    const bool fuse = sk == skSmeltVeiligheid && s.Standaardiseerbaar;
    // The kind is tested before the cast, so Stroom1 is read only from a circuit breaker.
    const bool breaker =
        sk == skVermogenSchakelaar && s.Standaardiseerbaar && static_cast<const TVermogenSchakelaar&>(s).Stroom1;
    if (!fuse && !breaker) return;
    const std::string name = StandardProtectionTypeName(s);
    // Without a standard name there is nothing to compare, and the protection keeps its colour.
    if (name.empty()) return;
    std::string difference;
    if (fuse) {
      const TSmeltveiligheidType* own = static_cast<const TSmeltVeiligheid&>(s).SmeltveiligheidType;
      const TKnooppunt* node = e.Knooppunt;
      const TSmeltveiligheidType* found = FindFuseTypeByNameAndUnom(name, node != nullptr ? node->Unom : 0.0);
      // Coloured but not counted, as no message line exists for it. Either type being absent
      // leaves the question open and gives no hit.
      if (found != nullptr && own != nullptr && !CompareFuseTypes(*found, *own, difference)) Hit(s, Alert, -1);
    } else {
      const TStroomType* own = static_cast<const TVermogenSchakelaar&>(s).StroomType1;
      const TStroomType* found = FindCurrentProtectionTypeByName(name);
      if (found != nullptr && own != nullptr && !CompareCurrentProtectionTypes(*found, *own, difference))
        Hit(s, Alert, -1);
    }
  }

  // The current comes from the object that carries the protection, so that object needs an LS
  // result. A carrier that is neither a branch nor an element is passed over.
  void Secondary(TSecundair& s) {
    if (IsSecondaryDeleted(&s)) return;
    const double In = GetSecondaryInom(&s), It = GetSecondaryMinTripCurrent(&s);
    TKardonObject* carrier = s.KardonObject;
    if (GetObjectKindCode(carrier) == okTak) {
      auto* b = static_cast<TTak*>(carrier);
      if (!b->Resultaten.Contains(bLS) || b->LSResult == nullptr || (s.Zijde != 1 && s.Zijde != 2)) return;
      const TLSTakResult& r = *b->LSResult;
      // The side of the protection picks the end of the branch, and the magnitude is used since
      // the direction of the current does not matter for the limits.
      const double I = s.Zijde == 1 ? BranchLargest(r, r.I1max, r.I1min, 1, 9, 8, true)
                                    : BranchLargest(r, r.I2max, r.I2min, 2, 9, 8, true);
      Protection(s, I, In, It);
    } else if (GetObjectKindCode(carrier) == okElement) {
      auto* e = static_cast<TElement*>(carrier);
      if (!e->Resultaten.Contains(bLS) || e->LSResult == nullptr) return;
      // Goes before the current checks, so an overload or trip colour replaces the Alert colour.
      // It does not depend on the side, unlike the check that follows.
      StandardType(s, *e);
      if (s.Zijde == 1) Protection(s, ElementLargest(*e->LSResult, e->LSResult->Imax, e->LSResult->Imin, 9, 8), In, It);
    }
  }
};

// Writes nothing for a count of 0. Without a noun the text must bring its own: a count of 3 gives
// "3 takken zijn overbelast." before translation.
void AddLine(TStringList& lines, int32_t n, const std::string& noun, const std::string& nounPlural,
             const char* one, const char* more) {
  if (n <= 0) return;
  std::string line = std::to_string(n) + " ";
  if (!noun.empty()) line += (n == 1 ? noun : nounPlural) + " ";
  line += Vertaal(n == 1 ? one : more);
  lines.Add(line);
}

}  // namespace lsmeldingen_detail

void NetworkLoadSummaryMessages(TNetwerk& Netwerk, const TSheet* Sheet, TStringList& Lines) {
  using namespace lsmeldingen_detail;
  const TLSNetwerkResult* net = Netwerk.LSResult;
  if (net == nullptr) return;
  // A negative ViewIndex becomes -1, the value for the extremes over all moments.
  TSamenvatting s{Sheet, {net->ViewIndex < 0 ? -1 : net->ViewIndex}, net->CalculationOptions.LS_Umin,
                  net->CalculationOptions.LS_Umax};
  // Without program options the colours stay 0, but the counting goes on and the lines still
  // appear.
  if (ProgramOptions != nullptr) {
    s.Laag = ProgramOptions->LaagKleur;
    s.Hoog = ProgramOptions->HoogKleur;
    s.Hoger = ProgramOptions->HogerKleur;
    s.Eiland = ProgramOptions->EilandKleur;
    s.Alert = ProgramOptions->AlertKleur;
  }
  // Elements are checked even when their node has no result. Objects without a hit keep the colour
  // they had, as nothing is cleared here.
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node->Resultaten.Contains(bLS) && node->LSResult != nullptr) s.Node(*node);
    for (TElement* e : node->ElementLijst)
      if (e->Resultaten.Contains(bLS) && e->LSResult != nullptr) s.Element(*e, *node);
  }
  for (TTak* b : Netwerk.TakLijst)
    if (b->Resultaten.Contains(bLS) && b->LSResult != nullptr) s.Branch(*b);
  for (TSecundair* sec : Netwerk.SecundairLijst)
    if (sec != nullptr) s.Secondary(*sec);

  const std::string node = GetNodeWord(), nodes = GetNodePluralWord();
  const std::string hc = GetElementKindWord(ekAansluiting), hcs = GetElementKindPluralWord(ekAansluiting);
  // With starting currents in play, a current above the trip limit is worded as picking up or
  // tripping instead of plainly tripping.
  const bool start = net->Control.OVonsteken || net->Control.MotorenStarten;
  // The lines follow this order, not that of the enum, so a new counter also needs its own call
  // here.
  AddLine(Lines, s.n[N3], node, nodes, "is in eiland.", "zijn in eiland.");
  AddLine(Lines, s.n[N1], node, nodes, "heeft onderspanning.", "hebben onderspanning.");
  AddLine(Lines, s.n[N2], node, nodes, "heeft overspanning.", "hebben overspanning.");
  AddLine(Lines, s.n[H1], hc, hcs, "heeft onderspanning.", "hebben onderspanning.");
  AddLine(Lines, s.n[H2], hc, hcs, "heeft overspanning.", "hebben overspanning.");
  AddLine(Lines, s.n[B1], {}, {}, "open schakelaar heeft onderspanning.", "open schakelaars hebben onderspanning.");
  AddLine(Lines, s.n[B2], {}, {}, "open schakelaar heeft overspanning.", "open schakelaars hebben overspanning.");
  AddLine(Lines, s.n[B5], {}, {}, "tak is overbelast.", "takken zijn overbelast.");
  AddLine(Lines, s.n[E4], {}, {}, "element is overbelast.", "elementen zijn overbelast.");
  AddLine(Lines, s.n[B3], {}, {}, "kabel wordt ondervoed.", "kabels worden ondervoed.");
  AddLine(Lines, s.n[B4], {}, {}, "kabel wordt overvoed.", "kabels worden overvoed.");
  AddLine(Lines, s.n[E1], {}, {}, "element wordt ondervoed.", "elementen worden ondervoed.");
  AddLine(Lines, s.n[E2], {}, {}, "element wordt overvoed.", "elementen worden overvoed.");
  AddLine(Lines, s.n[E3], {}, {}, "element heeft uitgeschakelde inverter(s).",
          "elementen hebben uitgeschakelde inverter(s).");
  AddLine(Lines, s.n[S1], {}, {}, "schakelaar/beveiliging is overbelast.", "schakelaars/beveiligingen zijn overbelast.");
  if (start)
    AddLine(Lines, s.n[P1], {}, {}, "netbeveiliging spreekt aan of schakelt uit.",
            "netbeveiligingen spreken aan of schakelen uit.");
  else
    AddLine(Lines, s.n[P1], {}, {}, "netbeveiliging schakelt uit.", "netbeveiligingen schakelen uit.");
  if (start)
    AddLine(Lines, s.n[P2], {}, {}, "aansluitingbeveiliging spreekt aan of schakelt uit.",
            "aansluitingbeveiligingen spreken aan of schakelen uit.");
  else
    AddLine(Lines, s.n[P2], {}, {}, "aansluitingbeveiliging schakelt uit.", "aansluitingbeveiligingen schakelen uit.");
  // A hit that only colours sets this too, so the note can appear without a counted line above it.
  if (s.OtherSheets) {
    Lines.Add("");
    Lines.Add(Vertaal("Let op: (ook) op andere bladen."));
  }
}

}  // namespace wexa
