// The getter of the macro object model: one dispatch over the attribute ids, with the
// families every drawn kind shares answered once for all of them.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <type_traits>

#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/trappenfasen.h"
#include "core/macro/macroattribuutnamen.h"
#include "core/macro/macroobjecten.h"
#include "core/macro/macrotaal.h"
#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/types.h"
#include "core/model/zoeken.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/utf8.h"
#include "platform/version.h"

namespace wexa {

namespace {

// Carries one read through the getters: the context to read from, the value to fill and the
// caller's error code. The value helpers fill Out, clear Error and return true, so that a case can
// be a single return statement. There are two ways to fail. Missing (and Real on a value that is
// not finite) sets NietBeschikbaar, while a bare return false leaves the code that
// GetAttributeValue put in Error beforehand. Choose between the two deliberately when adding a
// case, because the macro sees the difference.
struct TGet {
  const TMacroGetContext& C;
  TTypedValue& Out;
  int32_t& Error;

  // An infinite or NaN number is reported as not available and Out keeps its earlier content.
  // Getters may therefore pass a stored or computed number without testing it first.
  bool Real(double x) {
    if (!std::isfinite(x)) {
      Error = macroerr::NietBeschikbaar;
      return false;
    }
    Out = MacroRealValue(x);
    Error = 0;
    return true;
  }
  bool Text(std::string s) {
    Out = MacroStringValue(std::move(s));
    Error = 0;
    return true;
  }
  bool Bool(bool b) {
    Out = MacroBoolValue(b);
    Error = 0;
    return true;
  }
  // Kept apart from Bool because a switch position is a value kind of its own in the macro
  // language, made by MacroSwitchValue. Use it for the position of a whole side and Bool for plain
  // flags.
  bool Switch(bool closed) {
    Out = MacroSwitchValue(closed);
    Error = 0;
    return true;
  }
  // Succeeds whatever the reference holds. A branch whose FirstKnoop is null still reads its
  // attribute 14 without an error, so the absence of the object has to be seen from the value
  // itself.
  bool Object(TMacroObjectRef o) {
    Out = MacroObjectValue(o);
    Error = 0;
    return true;
  }
  // For an attribute that exists for the object but has no value now, such as a result of a
  // calculation that was not run. Out is left alone and the false that is returned ends the
  // lookup.
  bool Missing() {
    Error = macroerr::NietBeschikbaar;
    return false;
  }
  // Brings a stored power to the unit the macro asked for. Callers pass round as true for load
  // flow results and for the loads along a cable, and as false for other entered powers and for
  // type data, which must not lose digits.
  double Power(double stored, bool round) const { return ScaleMacroPower(C.PowerUnit, round, stored); }
};

// The separator depends on the position of the line, not on what was gathered so far, so an empty
// line keeps its place: "a", "" and "b" give "a; ; b". An empty list gives an empty text.
std::string macrogetterJoin(const TStringList& lines, const char* separator = "; ") {
  std::string s;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i) s += separator;
    s += lines[i];
  }
  return s;
}

// Walks the drawings of the object and skips a null or deleted one and one without a sheet.
// Nothing removes duplicates: an object drawn twice on sheet A gives "A; A".
std::string JoinSheetNames(const TKardonObject& object) {
  std::string s;
  for (const TKardonObjectPresentatie* p : object.Presentaties) {
    if (p == nullptr || p->Deleted || p->Sheet == nullptr) continue;
    if (!s.empty()) s += "; ";
    s += p->Sheet->Naam;
  }
  return s;
}

// Selections hold their members, not the other way round, so each selection that is not deleted is
// searched for the object by pointer. The cost grows with the total number of members, which
// counts when a macro reads this for many objects.
std::string JoinSelectionNames(const TNetwerk& network, const TKardonObject* object) {
  std::string s;
  for (const TSelectie* sel : network.SelectieLijst) {
    if (sel->Deleted) continue;
    bool member = false;
    // Collects into a flag instead of appending on a match, so a selection that lists the object
    // twice still contributes its name once.
    for (const TKardonObject* o : sel->KardonObjecten) member = member || o == object;
    if (!member) continue;
    if (!s.empty()) s += "; ";
    s += sel->Naam;
  }
  return s;
}

// The argument comes in radians and leaves in degrees: an argument of pi/2 gives 90. Callers do
// the rounding.
double Deg(TComplex z) { return GetComplexArgument(z) * 180.0 / std::numbers::pi; }

// The entry of a result array at the view index; false when the index lies outside it.
template <class Reeks>
bool AtView(const Reeks& values, int32_t index, double& x) {
  // Refuses the -1 that LFView and LSView give when the network has no result, and also an index
  // past the end. With three values the indices 0, 1 and 2 pass. On a refusal x keeps its old
  // content, so callers must test the return value before using it.
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return false;
  x = values[static_cast<std::size_t>(index)];
  return true;
}

// The view index belongs to the network, so the objects read in one state of the network answer
// for the same moment. The -1 for an absent result is the value that AtView and the presence tests
// in the getters rely on.
int32_t LFView(const TNetwerk& n) { return n.LFResult ? n.LFResult->ViewIndex : -1; }
int32_t LSView(const TNetwerk& n) { return n.LSResult ? n.LSResult->ViewIndex : -1; }
// Gives the index into the per-situation values of the asymmetrical load flow. A setting outside
// -1 to 1 falls back to 0 and is not clamped to the nearest end: 2 becomes 0, not 1. Callers can
// index with the outcome without a further test.
int32_t LF9Shown(const TNetwerk& n) {
  const int32_t u = n.LF9Result ? n.LF9Result->Control.Ushow : 0;
  return u < -1 || u > 1 ? 0 : u;
}

// Two transformer kinds answer with fixed names here. The attribute prefix in GetObjectAttributeId
// comes from MacroObjectKindName for these kinds as well, so a change here does not alter which
// attribute names are recognised.
const char* SortName(int32_t kind) {
  if (kind == 24) return "TRAFO";
  if (kind == 25) return "SPECIALTRAFO";
  return MacroObjectKindName(kind);
}

// Families of every drawn kind. The number is the id's number within its kind.
bool GetDrawnFamily(TGet& g, TKardonObject* o, int32_t kind, int32_t nr, bool& served) {
  // Set first, so that each return in the switch counts as an answer, including one that fails.
  // GetAttributeValue looks at served and not at the result to decide whether to try the next
  // getter. Only the end of the function takes it back.
  served = true;
  const uint8_t ok = GetObjectKindCode(o);
  const TNetwerk& net = *g.C.Network;
  switch (nr) {
    // A number for the class of the object: 0 node, 1 element, 2 branch, 3 three-winding
    // transformer and 4 for what remains. The objects that are not drawn answer -1 to the same
    // attribute number in GetShared.
    case 3: return g.Real(ok == okKnooppunt ? 0 : ok == okElement ? 1 : ok == okTak ? 2 : ok == okDwTrafo ? 3 : 4);
    case 4: return g.Text(SortName(kind));
    case 41: return g.Bool(TestObjectPredicate(o, g.C.Sheet, 6));
    case 42: return g.Bool(TestObjectPredicate(o, g.C.Sheet, 8));
    case 43: return g.Bool(o->Selected);
    case 44: return g.Text(JoinSheetNames(*o));
    // Predicate 1 is answered inverted, unlike the neighbouring predicates. Keep the negation when
    // moving this line.
    case 45: return g.Bool(TestObjectPredicateNoSheet(o, 2));
    case 46: return g.Bool(!TestObjectPredicateNoSheet(o, 1));
    case 47: return g.Text(JoinSelectionNames(net, o));
    // The user's own macro fields, three of each type, in arrays used from index 1. The
    // subtraction maps each group onto 1 to 3: 52 reads MacroBool[2], 54 reads MacroReal[1], 59
    // reads MacroString[3] and 60 reads MacroObject[1]. Index 0 is not reached from here.
    case 51: case 52: case 53: return g.Bool(o->MacroBool[nr - 50]);
    case 54: case 55: case 56: return g.Real(o->MacroReal[nr - 53]);
    case 57: case 58: case 59: return g.Text(o->MacroString[nr - 56]);
    case 60: case 61: case 62: return g.Object(MacroRef(static_cast<TKardonObject*>(o->MacroObject[nr - 59])));
    // Depends on the calculation kind in the context as well as on the object's set of present
    // results. The same object can therefore give another text when the macro runs for another
    // calculation.
    case 501: return g.Text(GetMacroResultKeyword(o->Resultaten, g.C.Kind));
    default: break;
  }
  // Numbered per group.
  const bool isNode = ok == okKnooppunt;
  const bool isBranchLike = ok == okTak || ok == okDwTrafo;
  const bool isElement = ok == okElement;
  const bool isSecondary = ok == okSecundair;
  // One number means different things per class. Number 8 is the direction of a branch but the
  // feeding group of an element; for a node it is left to GetNode, which lists the fields there.
  // As this function runs first, a case 9 added to GetNode would never be reached.
  const int32_t direction = isNode ? 9 : isBranchLike ? 8 : isElement ? 7 : 9;
  // Secondary objects break the pattern in which feeding follows direction: they have direction at
  // 9, but feeding at 5 and the group at 6.
  const int32_t feeding = isNode ? 10 : isBranchLike ? 9 : isElement ? 8 : 5;
  const int32_t group = isElement ? 5 : 6;
  if (nr == direction) return g.Real(o->RichtingInt);
  if (nr == feeding) return g.Real(o->VoedingsgroepInt);
  if (nr == group && !isSecondary) return g.Real(o->GroepInt);
  if (isSecondary && nr == 6) return g.Real(o->GroepInt);
  // Nothing matched, so the getter of the object's own class gets its turn. Error is still
  // untouched here, which keeps the code preset by GetAttributeValue.
  served = false;
  return false;
}

// What a touch-voltage result tells of its first situation: the fault current, fault
// voltage, touch voltage and body current, the permitted time, and the trip time (-1 when
// no protection tripped).
enum class TTouchItem { FaultCurrent, FaultVoltage, TouchVoltage, BodyCurrent, PermittedTime, TripTime };

// The caller hands over a result that is known to exist; here only its first situation is read.
// Currents and voltages are rounded to whole numbers and times to three decimals. Both
// GetNodeStudyResult and GetHomeResult go through this function, so a change in rounding reaches
// nodes and house connections alike.
bool GetTouchSituation(TGet& g, const TWexaKnoopResult& r, TTouchItem item) {
  // A result without situations has nothing to tell of the first one.
  if (r.Situaties.empty() || r.Situaties.front() == nullptr) return g.Missing();
  const TWexaSituatie& s = *r.Situaties.front();
  switch (item) {
    case TTouchItem::FaultCurrent: return g.Real(RoundToDecimalPlaces(0, s.Ifout));
    case TTouchItem::FaultVoltage: return g.Real(RoundToDecimalPlaces(0, s.Ufout));
    case TTouchItem::TouchVoltage: return g.Real(RoundToDecimalPlaces(0, s.Umens));
    case TTouchItem::BodyCurrent: return g.Real(RoundToDecimalPlaces(0, s.Imens));
    case TTouchItem::PermittedTime: return g.Real(RoundToDecimalPlaces(3, s.PureTmax));
    // A stored 0 is exchanged for -1 before the rounding, so that a macro can tell "did not trip"
    // from a time.
    case TTouchItem::TripTime: return g.Real(RoundToDecimalPlaces(3, ReplaceIfEqual(s.BevTuit, 0, -1)));
  }
  return g.Missing();
}

// The short-circuit, touch-voltage and stiffness results of a node (570 to 652); served is
// false for the other numbers.
bool GetNodeStudyResult(TGet& g, const TKnooppunt& n, int32_t nr, bool& served) {
  served = true;
  const TNetwerk& net = *g.C.Network;
  // Each of the three pointers is null unless the object's result set contains the calculation and
  // the pointer is filled. A result object that is still attached but no longer in the set thus
  // counts as absent. After this, one null test per case is enough.
  const TKortsluitFaultsResult* krt = n.Resultaten.Contains(bKRT) ? n.KortsluitResult : nullptr;
  const TWexaKnoopResult* wexa = n.Resultaten.Contains(bWexa) ? n.WexaResult : nullptr;
  const TSpanningsVastheidKnoopResult* sv = n.Resultaten.Contains(bSV) ? n.SpanningsVastheidResult : nullptr;
  const auto touch = [&](TTouchItem item) { return wexa != nullptr ? GetTouchSituation(g, *wexa, item) : g.Missing(); };
  // The argument x is computed before the lambda tests sv. That is why the call sites write "sv ?
  // ... : 0": without it they would read through a null pointer. The 0 is never shown, because a
  // null sv ends in Missing.
  const auto stiffness = [&](int32_t decimals, double x) {
    return sv != nullptr ? g.Real(RoundToDecimalPlaces(decimals, x)) : g.Missing();
  };
  // Takes the chosen part of each phase impedance first and the maximum afterwards, so the parts
  // may come from different phases. With 3+1i, 1+4i and 0 the real part gives 3, the imaginary
  // part 4 and the modulus 4.123, which is not the modulus of 3+4i.
  const auto largestImpedance = [&](double (*part)(TComplex)) {
    if (sv == nullptr) return g.Missing();
    return g.Real(RoundToDecimalPlaces(3, GetMax3Double(part(sv->ZL1), part(sv->ZL2), part(sv->ZL3))));
  };
  switch (nr) {
    case 570: {
      // The fault current of a short circuit calculated for this node alone.
      const bool alone = net.KRTResult != nullptr && net.KRTResult->Control.SingleNodeKardonObject == &n;
      // The order of these tests matters. Each level must be known to be non-empty and non-null
      // before front() is taken of the next one, since front() of an empty vector is undefined.
      if (krt == nullptr || !alone || krt->Results.empty() || krt->Results.front() == nullptr ||
          krt->Results.front()->Sequenties.empty() || krt->Results.front()->Sequenties.front() == nullptr)
        return g.Missing();
      return g.Real(RoundToDecimalPlaces(0, krt->Results.front()->Sequenties.front()->Ifout));
    }
    case 571: return touch(TTouchItem::PermittedTime);
    case 621:
      // The verdict of the touch-voltage study goes first. The short-circuit verdict is used only
      // when that study has no result for the node.
      if (wexa != nullptr) return g.Bool(wexa->Veilig);
      return krt != nullptr ? g.Bool(krt->Netveilig) : g.Missing();
    case 622: return wexa != nullptr ? g.Real(RoundToDecimalPlaces(3, wexa->Tvrij)) : g.Missing();
    case 623: return krt != nullptr ? g.Real(RoundToDecimalPlaces(3, krt->Tk)) : g.Missing();
    case 624: return touch(TTouchItem::FaultCurrent);
    case 625: return touch(TTouchItem::FaultVoltage);
    case 626: return touch(TTouchItem::TouchVoltage);
    case 627: return touch(TTouchItem::BodyCurrent);
    case 628: return touch(TTouchItem::TripTime);
    case 641: return stiffness(1, sv ? GetLargestMagnitude3(sv->dUL1Nmax, sv->dUL2Nmax, sv->dUL3Nmax) : 0);
    case 642: return stiffness(1, sv ? sv->UNmax : 0);
    case 643: return stiffness(1, sv ? GetLargestMagnitude3(sv->dUL1L2max, sv->dUL1L3max, sv->dUL2L3max) : 0);
    case 644: return stiffness(1, sv ? GetLargestMagnitude3(sv->dUL1N, sv->dUL2N, sv->dUL3N) : 0);
    case 645:
      // The stiffness's neutral voltage, or else the load flow's (below).
      if (sv != nullptr) return stiffness(1, sv->UN);
      // Handing the number back lets GetNode answer it from the asymmetrical load flow. If that is
      // absent too, GetNode reports it as not available.
      served = false;
      return false;
    case 646: return stiffness(1, sv ? GetLargestMagnitude3(sv->dUL1L2, sv->dUL1L3, sv->dUL2L3) : 0);
    case 647: return largestImpedance(&GetComplexModulus);
    case 648: return largestImpedance(&GetComplexReal);
    case 649: return largestImpedance(&GetComplexImag);
    case 650: return stiffness(3, sv ? GetComplexModulus(sv->Zcircuit) : 0);
    case 651: return stiffness(3, sv ? GetComplexReal(sv->Zcircuit) : 0);
    case 652: return stiffness(3, sv ? GetComplexImag(sv->Zcircuit) : 0);
    default:
      // Most numbers land here, such as 601 to 618, which GetNode answers itself afterwards. No
      // error is set, because the search is not over yet.
      served = false;
      return false;
  }
}

// Works in layers: stored data, then the load flow and low-voltage results, then
// GetNodeStudyResult, and last the asymmetrical load flow. An unknown number below 500 returns
// false with the preset error. From 500 on an unanswered number means a result that is not there,
// so it goes to Missing.
bool GetNode(TGet& g, TKnooppunt* n, int32_t nr) {
  const TNetwerk& net = *g.C.Network;
  switch (nr) {
    case 1: return g.Real(n->Nr);
    case 2: return g.Text(n->Naam);
    case 5: return g.Real(n->Volgnummer);
    case 7: return g.Text(macrogetterJoin(n->Bijzonderheden));
    case 8: {
      std::string s;
      // The separator is put in front of each field name once there is text, so two fields A and B
      // give "A, B". Mind that this list uses a comma, where the lists made by the join helpers
      // use a semicolon.
      for (const TVeld& v : n->Velden) s += (s.empty() ? "" : ", ") + v.Naam;
      return g.Text(s);
    }
    case 11: return g.Text(n->Notitie);
    case 31: return g.Real(n->Faalfrequentie);
    case 101: return g.Text(n->ShortNaam);
    case 102: return g.Text(n->ID);
    case 103: return g.Real(TypeVoltageToVolts(n->Unom));
    case 104: return g.Real(n->_G);
    case 106: return g.Real(n->GX);
    case 107: return g.Real(n->GY);
    case 111: return g.Bool(n->s_N_PE);
    case 112: return g.Bool(n->s_PE_a);
    case 113: return g.Real(n->Ra);
    case 114: return g.Real(n->k_H1);
    case 115: return g.Real(n->k_H2);
    case 116: return g.Real(n->k_H3);
    case 117: return g.Real(n->k_H4);
    case 118: return g.Bool(n->s_H1);
    case 119: return g.Bool(n->s_H2);
    case 120: return g.Bool(n->s_H3);
    case 121: return g.Bool(n->s_H4);
    case 401: case 402: {
      // Three-winding transformers are counted by a separate function, so the two outcomes have to
      // be added. A node with three branches of which two are closed, and one closed three-winding
      // transformer, gives 4 for number 401 and 3 for 402. The selected counts are filled but not
      // used.
      int32_t total = 0, selected = 0, closed = 0, dtotal = 0, dselected = 0, dclosed = 0;
      CountBranchesAtNodeDetailed(n, total, selected, closed);
      CountThreeWindingTransformersAtNodeDetailed(n, dtotal, dselected, dclosed);
      return g.Real(nr == 401 ? total + dtotal : closed + dclosed);
    }
    case 403: case 404: {
      int32_t total = 0, selected = 0, closed = 0;
      // One call fills both outcomes: number 403 gives the total and 404 the closed elements.
      CountElementsAtNodeDetailed(n, 0x7FFE, total, selected, closed);
      return g.Real(nr == 403 ? total : closed);
    }
    default: break;
  }
  // Results.
  const bool lf = n->Resultaten.Contains(bLF) && n->LFResult && LFView(net) >= 0;
  // A result counts as present when the set contains it, the pointer is filled and the network has
  // a view index. The asymmetrical load flow below needs no index test, because LF9Shown gives a
  // usable index in all cases.
  const bool ls = n->Resultaten.Contains(bLS) && n->LSResult && LSView(net) >= 0;
  const bool lf9 = n->Resultaten.Contains(b9LF) && n->LF9Result;
  double x = 0;
  switch (nr) {
    case 511:
      // The load flow goes before the low-voltage calculation when both are present. The second
      // line is also tried when the view index lies outside the load flow's values. The two
      // sources differ in precision: three decimals against two.
      if (lf && AtView(n->LFResult->Umod, LFView(net), x)) return g.Real(RoundToDecimalPlaces(3, x));
      if (ls && AtView(n->LSResult->Umin, LSView(net), x)) return g.Real(RoundToDecimalPlaces(2, x));
      return g.Missing();
    case 512:
      // The stored voltage and Unom are in the same unit, so the quotient is per unit: 10.3 at a
      // nominal 10 gives 1.03. A nominal voltage of 0 is tested beforehand and leads to Missing
      // instead of a division by zero.
      if (lf && n->Unom != 0 && AtView(n->LFResult->Umod, LFView(net), x))
        return g.Real(RoundToDecimalPlaces(4, x / n->Unom));
      return g.Missing();
    case 513:
      if (lf && AtView(n->LFResult->Uang, LFView(net), x)) return g.Real(RoundToDecimalPlaces(3, x));
      return g.Missing();
    case 514:
      // The deviation from nominal in percent: 10.3 at a nominal 10 gives (1.03 - 1) * 100 = 3.
      // The low-voltage calculation stores its deviation itself, so its value is only rounded.
      // That fallback also serves a node with a nominal voltage of 0.
      if (lf && n->Unom != 0 && AtView(n->LFResult->Umod, LFView(net), x))
        return g.Real(RoundToDecimalPlaces(1, (x / n->Unom - 1) * 100));
      if (ls && AtView(n->LSResult->dUmin, LSView(net), x)) return g.Real(RoundToDecimalPlaces(2, x));
      return g.Missing();
    case 515: case 516: case 517: case 518: {
      // These four come from the low-voltage calculation alone. The matching minimum voltage and
      // its deviation are the fallbacks of 511 and 514 above, which is why they are absent from
      // this choice.
      if (!ls) return g.Missing();
      const TLSReeks& v = nr == 515 ? n->LSResult->Umax : nr == 516 ? n->LSResult->dUmax
                                    : nr == 517 ? n->LSResult->dVmin : n->LSResult->dVmax;
      if (AtView(v, LSView(net), x)) return g.Real(RoundToDecimalPlaces(2, x));
      return g.Missing();
    }
    default: break;
  }
  bool served = false;
  // Must run before the test on lf9 below. The touch-voltage, short-circuit and stiffness results
  // do not depend on the asymmetrical load flow and would otherwise be reported as not available
  // whenever that had not been run.
  const bool study = GetNodeStudyResult(g, *n, nr, served);
  if (served) return study;
  if (!lf9) return nr >= 500 ? g.Missing() : false;
  const TLF9KnoopResult& r = *n->LF9Result;
  const int32_t u = LF9Shown(net);
  // Both lambdas read the situation index u chosen above, so the voltages and angles of one read
  // refer to the same situation. Magnitudes and angles are both rounded to two decimals.
  const auto mod = [&](const TLF9Waarde& w) { return g.Real(RoundToDecimalPlaces(2, GetComplexModulus(w[u]))); };
  const auto ang = [&](const TLF9Waarde& w) { return g.Real(RoundToDecimalPlaces(2, Deg(w[u]))); };
  switch (nr) {
    case 531: return mod(r.Ua);
    case 532: return mod(r.Ub);
    case 533: return mod(r.Uc);
    case 541: return ang(r.Ua);
    case 542: return ang(r.Ub);
    case 543: return ang(r.Uc);
    case 601: return mod(r.Uan);
    case 602: return mod(r.Ubn);
    case 603: return mod(r.Ucn);
    case 604: return mod(r.Upe);
    case 605: return mod(r.Uh1);
    case 606: return mod(r.Uh2);
    case 607: return mod(r.Uh3);
    case 608: return mod(r.Uh4);
    case 609: return mod(r.Uh1n);
    case 610: return mod(r.Uh2n);
    case 611: return mod(r.Uh3n);
    case 612: return mod(r.Uh4n);
    case 613: return g.Real(RoundToDecimalPlaces(2, GetComplexModulus(r.Ie)));
    // Ie is one complex number and not a value per situation, so it can't go through the mod
    // lambda.
    case 614: return ang(r.Un);
    case 615: return ang(r.Upe);
    case 616: return ang(r.Uan);
    case 617: return ang(r.Ubn);
    case 618: return ang(r.Ucn);
    case 645: return mod(r.Un);
    default: return nr >= 500 ? g.Missing() : false;
  }
}

// Reached from GetBranch for numbers from 500 on. Where several calculations can supply a number,
// the load flow is asked first, then the low-voltage calculation, and for the loading degree the
// asymmetrical load flow last. The first one that has a value at its view index wins.
bool GetBranchResult(TGet& g, TTak* b, int32_t kind, int32_t nr) {
  const TNetwerk& net = *g.C.Network;
  const bool lf = b->Resultaten.Contains(bLF) && b->LFResult && LFView(net) >= 0;
  const bool ls = b->Resultaten.Contains(bLS) && b->LSResult && LSView(net) >= 0;
  const bool lf9 = b->Resultaten.Contains(b9LF) && b->LF9Result;
  double x = 0;
  const int32_t li = LFView(net);
  const int32_t si = LSView(net);
  switch (nr) {
    case 511: case 512: case 515: case 516: {
      if (!lf) return g.Missing();
      // Binds a reference to the chosen series, so nothing is copied. AtView widens the float to a
      // double before the power is scaled and rounded.
      const std::vector<float>& v = nr == 511 ? b->LFResult->P1 : nr == 512 ? b->LFResult->Q1
                                    : nr == 515 ? b->LFResult->P2 : b->LFResult->Q2;
      return AtView(v, li, x) ? g.Real(g.Power(x, true)) : g.Missing();
    }
    case 513: case 517:
      if (lf && AtView(nr == 513 ? b->LFResult->S1 : b->LFResult->S2, li, x)) return g.Real(g.Power(x, true));
      // This calculation has one maximum for the whole branch, so 513 and 517 give the same number
      // here while the load flow tells the two sides apart. The value is rounded as stored and
      // does not follow the macro's power unit.
      if (ls && AtView(b->LSResult->Smax, si, x)) return g.Real(RoundToDecimalPlaces(0, x));
      return g.Missing();
    case 514: case 518:
      // std::nearbyint follows the current rounding mode. In the default mode halves go to the
      // even neighbour: 12.5 gives 12 and 13.5 gives 14.
      if (lf && AtView(nr == 514 ? b->LFResult->I1 : b->LFResult->I2, li, x)) return g.Real(std::nearbyint(x));
      if (ls && AtView(nr == 514 ? b->LSResult->I1max : b->LSResult->I2max, si, x)) return g.Real(std::nearbyint(x));
      return g.Missing();
    case 523: case 524:
      // The losses are given as stored with three decimals, whatever power unit the macro chose.
      // The powers of 511 to 513 do follow that unit.
      if (lf && AtView(nr == 523 ? b->LFResult->Pverlies : b->LFResult->Qverlies, li, x))
        return g.Real(RoundToDecimalPlaces(3, x));
      return g.Missing();
    case 525:
      if (lf && AtView(b->LFResult->Belastinggraad, li, x)) return g.Real(RoundToDecimalPlaces(1, x));
      if (ls && AtView(b->LSResult->BelastinggraadMax, si, x)) return g.Real(RoundToDecimalPlaces(1, x));
      // The asymmetrical load flow is read at the fixed index 1 here, not at the situation that
      // LF9Shown gives for the currents.
      if (lf9) return g.Real(RoundToDecimalPlaces(1, b->LF9Result->Belastinggraad[1]));
      return g.Missing();
    case 526:
      if (lf && AtView(b->LFResult->NieuweTrapstand, li, x)) return g.Real(x);
      // The bounds are tested by hand because each entry is itself a small array, of which item 2
      // is taken, and AtView yields plain numbers. Only kind 24 has this second source; the other
      // branches depend on the load flow.
      if (kind == 24 && ls && si >= 0 && static_cast<std::size_t>(si) < b->LSResult->NieuweTrapstanden.size())
        return g.Real(b->LSResult->NieuweTrapstanden[static_cast<std::size_t>(si)][2]);
      return g.Missing();
    case 528: return g.Missing();
    case 527:
      // Not bound to a view index: one number for the cable as a whole, so the presence of the
      // low-voltage result is enough.
      if (kind == 26 && ls) return g.Real(std::nearbyint(b->LSResult->Kinvestering));
      return g.Missing();
    default: break;
  }
  // The touch-voltage and short-circuit results that only cables carry.
  if (kind == 26 && (nr == 611 || (nr >= 621 && nr <= 623))) {
    const bool wexa = b->Resultaten.Contains(bWexa);
    const bool krt = b->Resultaten.Contains(bKRT);
    if (nr == 611) return wexa && b->WexaResult ? g.Real(b->WexaResult->NOnveilig) : g.Missing();
    // Mind the two different results: 621 reads KortsluitResult, while 622 and 623 read
    // KortsluitFaultsResult. Either can be absent without the other, so each has its own null
    // test.
    if (nr == 621) return krt && b->KortsluitResult ? g.Bool(b->KortsluitResult->KortsluitVast) : g.Missing();
    const TKortsluitFaultsResult* faults = krt ? b->KortsluitFaultsResult : nullptr;
    if (faults == nullptr) return g.Missing();
    return nr == 622 ? g.Real(faults->Tk) : g.Bool(faults->Netveilig);
  }
  // A block of consecutive numbers that is cut up with tables. 531 to 536 are the phase currents
  // of side 1 and then side 2, 537 to 540 the neutral and PE currents, 541 to 546 the angles of
  // the phases and 547 to 554 the auxiliary conductors. Number 535 takes phases[4], I2b, and 538
  // takes others[1], I1pe. The order in the tables must stay equal to the order of the ids.
  if (nr >= 531 && nr <= 554) {
    if (!lf9) return g.Missing();
    const TLF9TakResult& r = *b->LF9Result;
    const int32_t u = LF9Shown(net);
    const TLF9Waarde* phases[] = {&r.I1a, &r.I1b, &r.I1c, &r.I2a, &r.I2b, &r.I2c};
    if (nr <= 536) return g.Real(RoundToDecimalPlaces(2, GetComplexModulus((*phases[nr - 531])[u])));
    if (nr <= 540) {
      const TLF9Waarde* others[] = {&r.I1n, &r.I1pe, &r.I2n, &r.I2pe};
      return g.Real(RoundToDecimalPlaces(2, GetComplexModulus((*others[nr - 537])[u])));
    }
    if (nr <= 546) return g.Real(RoundToDecimalPlaces(2, Deg((*phases[nr - 541])[u])));
    // Transformers use 547 for another quantity and have nothing at 548 to 554. This test must
    // stay ahead of the table below, which would otherwise answer those numbers with the auxiliary
    // conductors.
    if (kind == 24 || kind == 25) {
      if (nr == 547) return g.Real(RoundToDecimalPlaces(2, GetComplexModulus(r.Ie)));
      return false;
    }
    const TLF9Waarde* aux[] = {&r.I1h1, &r.I1h2, &r.I1h3, &r.I1h4, &r.I2h1, &r.I2h2, &r.I2h3, &r.I2h4};
    return g.Real(RoundToDecimalPlaces(2, GetComplexModulus((*aux[nr - 547])[u])));
  }
  return nr >= 500 ? g.Missing() : false;
}

// Reads the parts of a cable that are numbered inside the id: the tens digit is the 1-based part
// and the last digit the quantity. Id 26723 is quantity 3 of load 2. One digit limits a macro to
// the first nine parts. A part the cable does not have returns false and keeps the preset error,
// so it is not reported as an absent result.
bool GetCableNumbered(TGet& g, TKabel* k, int32_t id) {
  const int32_t n = (id % 100) / 10;
  const int32_t code = id % 10;
  // The test on n >= 1 keeps n - 1 from wrapping around to a huge index when the tens digit is 0.
  const auto indexOk = [&](std::size_t count) { return n >= 1 && static_cast<std::size_t>(n) <= count; };
  if (id >= 26801 && id <= 26809) {
    // Joints have one quantity only, so here the last digit is the joint itself: 26803 reads
    // Moffen[2]. These ids have a tens digit of 0, which keeps them clear of the cable parts that
    // start at 26811.
    const std::size_t j = static_cast<std::size_t>(id - 26800);
    if (j > k->Moffen.size()) return false;
    return g.Text(k->Moffen[j - 1]->Type_);
  }
  if (id >= 26711 && id <= 26799) {
    if (!indexOk(k->Belastingen.size())) return false;
    const TKabelBelasting& l = *k->Belastingen[static_cast<std::size_t>(n - 1)];
    switch (code) {
      case 1: return g.Real(l.Afstand);
      // The total is the sum of three phase loads and three loads between phases. The separate
      // quantities 4 to 9 give only the phase loads, so they need not add up to this total.
      case 2: return g.Real(g.Power(l.Pa + l.Pb + l.Pc + l.Pab + l.Pac + l.Pbc, true));
      case 3: return g.Real(g.Power(l.Qa + l.Qb + l.Qc + l.Qab + l.Qac + l.Qbc, true));
      case 4: return g.Real(g.Power(l.Pa, true));
      case 5: return g.Real(g.Power(l.Qa, true));
      case 6: return g.Real(g.Power(l.Pb, true));
      case 7: return g.Real(g.Power(l.Qb, true));
      case 8: return g.Real(g.Power(l.Pc, true));
      case 9: return g.Real(g.Power(l.Qc, true));
      default: return false;
    }
  }
  if (id >= 26811 && id <= 26899) {
    if (!indexOk(k->Kabeldelen.size())) return false;
    const TKabeldeel& p = *k->Kabeldelen[static_cast<std::size_t>(n - 1)];
    switch (code) {
      case 1: return g.Real(p.Lengte);
      case 2: return g.Text(p.Kabeltype ? p.Kabeltype->Naam : std::string());
      case 3: return g.Real(p.Gselect);
      case 4: return g.Real(p.Rf);
      case 5: {
        // A part without a type gives 0 and its names give an empty text, so a macro can run over
        // the parts without an error. A selection outside 0 to 3 gives 0 as well.
        if (!p.Kabeltype) return g.Real(0);
        const TKabeltype& t = *p.Kabeltype;
        const double inom = p.Gselect == 0 ? t.Inom0 : p.Gselect == 1 ? t.Inom1 : p.Gselect == 2 ? t.Inom2
                            : p.Gselect == 3 ? t.Inom3 : 0.0;
        return g.Real(inom);
      }
      case 6: return g.Text(p.Kabeltype ? p.Kabeltype->ShortNaam : std::string());
      case 7: return g.Real(p.Parallel);
      case 8: return g.Text(p.Jaar);
      default: return false;
    }
  }
  if (id >= 26911 && id <= 26999) {
    // Two lists share this range. Last digits 4 to 6 belong to SAs and 7 to 9 to OVs, each counted
    // by the same tens digit: 26925 reads SAs[1].Aantal and 26928 reads OVs[1].Aantal. Digits 0 to
    // 3 fall through to the final return false.
    if (code >= 4 && code <= 6) {
      if (!indexOk(k->SAs.size())) return false;
      const TKabelSA& s = *k->SAs[static_cast<std::size_t>(n - 1)];
      if (code == 4) return g.Real(s.Afstand);
      if (code == 5) return g.Real(s.Aantal);
      return g.Text(s.Belastingtype ? s.Belastingtype->Naam : std::string());
    }
    if (code >= 7) {
      if (!indexOk(k->OVs.size())) return false;
      const TKabelOV& s = *k->OVs[static_cast<std::size_t>(n - 1)];
      if (code == 7) return g.Real(s.Afstand);
      if (code == 8) return g.Real(s.Aantal);
      return g.Text(s.OVType ? s.OVType->Naam : std::string());
    }
  }
  return false;
}

// The attributes both transformer kinds read alike; the type fields a special
// transformer's type lacks are asked only of a transformer.
template <class T, class Type>
bool GetTransformer(TGet& g, T& t, const Type* tt, int32_t nr) {
  // Answers in three steps: data of the transformer itself, type data that both kinds have, and
  // type data of a plain transformer. GetBranch calls it for both kinds and shifts the numbers of
  // the special transformer first, so the numbers in here are those of the plain transformer.
  const TCalculationOptions& opt = *g.C.Options;
  switch (nr) {
    case 121: return g.Bool(t.s_N_PE);
    case 124: return g.Bool(t.s_PE_a);
    case 125: return g.Real(t.Ra);
    case 101: return g.Real(t._Trapstand);
    case 102: return g.Real(g.Power(GetBranchNominalPower(&t, opt.VerbindingInom, opt.Wexa_WarmteWeerstand), false));
    case 103: return g.Real(t.FaseDraaiing);
    case 112: return g.Real(TypeVoltageToVolts(t.SpanningsRegeling.Uset));
    case 113: return g.Real(TypeVoltageToVolts(t.SpanningsRegeling.Uband));
    case 114: return g.Real(t.SpanningsRegeling.Rc);
    case 115: return g.Real(t.SpanningsRegeling.Xc);
    default: break;
  }
  // The numbers above still work for a transformer without a type. From here on the type is read,
  // so its absence ends the lookup with the preset error.
  if (tt == nullptr) return false;
  switch (nr) {
    case 201: return g.Text(tt->Naam);
    case 202: return g.Real(g.Power(tt->Snom, false));
    case 203: return g.Real(TypeVoltageToVolts(tt->Unom1));
    case 204: return g.Real(TypeVoltageToVolts(tt->Unom2));
    case 221: return g.Real(tt->Tapzijde);
    // The tap size is multiplied by a thousand here: a stored 0.25 reads as 250. The transformer
    // load in GetMachineOrShunt gives the stored number, so the two can't be compared directly.
    case 222: return g.Real(tt->Tapgrootte * 1000);
    case 223: return g.Real(tt->Tapmin);
    case 224: return g.Real(tt->Tapnom);
    case 225: return g.Real(tt->Tapmax);
    default: break;
  }
  // It has to be a compile-time test. The branch that is not chosen is not instantiated for
  // TSpecialTrafo, so fields such as Uk or SpanningsRegeling.Status need not exist there. An
  // ordinary if would not compile.
  if constexpr (std::is_same_v<T, TTrafo>) {
    switch (nr) {
      case 111: return g.Real(t.SpanningsRegeling.Status);
      case 205: return g.Real(tt->Uk);
      case 206: return g.Real(tt->Pk);
      case 207: return g.Real(tt->Pnul);
      case 208: return g.Real(tt->Inul);
      case 209: return g.Real(tt->R0);
      case 210: return g.Real(tt->Z0);
      case 211: return g.Real(tt->Ik2s);
      case 212: return g.Real(tt->Klok);
      default: break;
    }
  }
  return false;
}

// Needs the full id next to nr because the numbered cable attributes are decoded from it. The
// order is: data that all branches have, numbered cable parts, results, and then the data of each
// kind. The casts rely on kind matching the object, which ResolveTarget checks when the macro
// hands over an object.
bool GetBranch(TGet& g, TTak* b, int32_t kind, int32_t nr, int32_t id) {
  const TCalculationOptions& opt = *g.C.Options;
  switch (nr) {
    case 1: return g.Real(b->Nr);
    case 2: return g.Text(b->Naam);
    case 5: return g.Real(b->Volgnummer);
    case 7: return g.Text(macrogetterJoin(b->Bijzonderheden));
    case 10: return g.Text(b->Notitie);
    // An end without a node gives an empty name, and 620 and 621 give the reference for the same
    // end.
    case 11: return g.Text(b->FirstKnoop ? b->FirstKnoop->Naam : std::string());
    case 12: return g.Text(b->SecKnoop ? b->SecKnoop->Naam : std::string());
    case 14: return g.Object(MacroRef(b->FirstKnoop));
    case 15: return g.Object(MacroRef(b->SecKnoop));
    case 17: return g.Text(b->FirstVeld);
    case 18: return g.Text(b->SecVeld);
    // One closed phase is enough to call the side closed. A side with only L2 closed therefore
    // reads as closed here.
    case 21: return g.Switch(b->First_s_L1 || b->First_s_L2 || b->First_s_L3);
    case 22: return g.Switch(b->Sec_s_L1 || b->Sec_s_L2 || b->Sec_s_L3);
    // Packs both sides into one number: 1 for the first side, 2 for the second, so 3 means closed
    // at both ends. It reads the stored closed flags and not the phase switches used by 21 and 22.
    // GetThreeWinding uses the same scheme with 4 for the third side.
    case 24: return g.Real((b->_SecClosed ? 2 : 0) + (b->_FirstClosed ? 1 : 0));
    case 25: return g.Bool(b->First_s_N);
    case 26: return g.Bool(b->First_s_PE);
    case 27: return g.Bool(b->Sec_s_N);
    case 28: return g.Bool(b->Sec_s_PE);
    case 29: return g.Bool(b->Grens);
    case 30: return g.Bool(b->MaasBool);
    case 31: return g.Real(b->Faalfrequentie);
    case 32: return g.Real(b->Reparatieduur);
    case 33: return g.Real(b->Onderhoudsfrequentie);
    case 34: return g.Real(b->Onderhoudsduur);
    case 35: return g.Real(b->Onderhoudsafbreekduur);
    default: break;
  }
  // Must stay ahead of the next line. The numbered cable ids are above 500 too, and
  // GetBranchResult would report them as results that are not available.
  if (kind == 26 && nr >= 700) return GetCableNumbered(g, static_cast<TKabel*>(b), id);
  if (nr >= 500) return GetBranchResult(g, b, kind, nr);
  if (kind == 21) {
    auto* l = static_cast<TLink*>(b);
    switch (nr) {
      case 71: return g.Bool(l->First_s_H1);
      case 72: return g.Bool(l->First_s_H2);
      case 73: return g.Bool(l->First_s_H3);
      case 74: return g.Bool(l->First_s_H4);
      case 76: return g.Bool(l->Sec_s_H1);
      case 77: return g.Bool(l->Sec_s_H2);
      case 78: return g.Bool(l->Sec_s_H3);
      case 79: return g.Bool(l->Sec_s_H4);
      // A link without a limit answers with fixed numbers instead of its stored ones, so a stored
      // rating shows only when Beperkt is set.
      case 101: return g.Real(l->Beperkt ? l->Inom : 10000);
      case 102: return g.Real(l->Beperkt ? l->Ik1s : 1000);
      default: return false;
    }
  }
  if (kind == 22 && nr >= 101 && nr <= 109) {
    // The position in the table is the attribute number minus 101: 101 reads "R", 107 "Inom_" and
    // 109 "lengte". Changing the order here changes the meaning of existing macros.
    static constexpr const char* keys[] = {"R", "X", "C", "R0", "X0", "C0", "Inom_", "Ik1s", "lengte"};
    return g.Real(GetConnectionTotalByKey(*static_cast<TVerbinding*>(b), opt.GeleiderTemperatuurToepassen,
                                          opt.VerbindingInom, keys[nr - 101], opt.GeleiderTemperatuur));
  }
  if (kind == 23) {
    const TSmoorSpoelType* t = static_cast<TSmoorSpoel*>(b)->SmoorSpoelType;
    // This kind has no data of its own beyond the common branch fields, so without a type nothing
    // is left to answer.
    if (t == nullptr) return false;
    switch (nr) {
      case 201: return g.Text(t->Naam);
      case 202: return g.Real(t->Inom);
      case 203: return g.Real(TypeVoltageToVolts(t->Unom));
      case 207: return g.Real(t->R);
      case 208: return g.Real(t->X);
      default: return false;
    }
  }
  if (kind == 24) return GetTransformer(g, *static_cast<TTrafo*>(b), static_cast<TTrafo*>(b)->TrafoType, nr);
  if (kind == 25) {
    auto* t = static_cast<TSpecialTrafo*>(b);
    // The special transformer's type has its tap data at other numbers and no losses.
    if (nr == 111) return g.Bool(t->SpanningsRegeling.Aan);
    // Has to come before the refusal of 205 to 210 further down, which would swallow this number.
    // For a plain transformer 207 is a number from the type; here it is a text that describes the
    // kind.
    if (nr == 207) {
      if (t->SpecialTrafoType == nullptr) return false;
      std::string text;
      GetSpecialTransformerKindText(t->SpecialTrafoType->Soort, text);
      return g.Text(text);
    }
    // Shifts the tap data to the numbers GetTransformer uses: 211 becomes 221, the tap side, and
    // 213 becomes 223, the lowest tap.
    if (nr >= 211 && nr <= 215) return GetTransformer(g, *t, t->SpecialTrafoType, nr + 10);
    // Keeps numbers that a plain transformer uses for its losses and impedances from being looked
    // up for a special one.
    if (nr >= 205 && nr <= 210) return false;
    return GetTransformer(g, *t, t->SpecialTrafoType, nr);
  }
  if (kind == 26) {
    auto* k = static_cast<TKabel*>(b);
    switch (nr) {
      case 71: return g.Bool(k->First_s_H1);
      case 72: return g.Bool(k->First_s_H2);
      case 73: return g.Bool(k->First_s_H3);
      case 74: return g.Bool(k->First_s_H4);
      case 76: return g.Bool(k->Sec_s_H1);
      case 77: return g.Bool(k->Sec_s_H2);
      case 78: return g.Bool(k->Sec_s_H3);
      case 79: return g.Bool(k->Sec_s_H4);
      case 75: case 80: {
        // The names of the fuse and of the relay are put together without a separator, and the
        // result is shortened to 60. When one of the two is absent the other stands alone; without
        // both the text is empty.
        const TSmeltveiligheidType* f = nr == 75 ? k->First_h_Smeltveiligheidtype : k->Sec_h_Smeltveiligheidtype;
        const TStroomType* r = nr == 75 ? k->First_h_Stroomtype : k->Sec_h_Stroomtype;
        return g.Text(Utf8Left((f ? f->Naam : std::string()) + (r ? r->Naam : std::string()), 60));
      }
      case 37: return g.Real(k->MofFaalfrequentie);
      case 101: case 102: case 103: case 104: case 105: case 106: case 107: case 108: case 111: {
        static constexpr const char* keys[] = {"R", "X", "C", "R0", "X0", "C0", "Inom_", "Ik1s"};
        // The length is the odd one out at 111, because 109 is taken by the name of the weakest
        // part. The other numbers index the table: 104 reads "R0". The test on 111 comes first, as
        // 111 - 101 lies outside the table.
        const char* key = nr == 111 ? "lengte" : keys[nr - 101];
        return g.Real(GetCableTotalByKey(*k, opt.GeleiderTemperatuurToepassen, key, opt.Frequentie,
                                         opt.GeleiderTemperatuur, opt.Wexa_WarmteWeerstand));
      }
      case 109: {
        // WeakestCablePart returns the rating through this argument and it is not used here. The
        // part may be null, and it may lack a type; both give an empty name.
        double rating = 0;
        const TKabeldeel* p = WeakestCablePart(*k, rating);
        return g.Text(p && p->Kabeltype ? p->Kabeltype->Naam : std::string());
      }
      case 113: return g.Real(static_cast<double>(k->Moffen.size()));
      case 114: return g.Real(static_cast<double>(k->Kabeldelen.size()));
      case 115: return g.Real(static_cast<double>(k->Belastingen.size()));
      case 116: return g.Real(static_cast<double>(k->SAs.size()));
      case 117: return g.Real(static_cast<double>(k->OVs.size()));
      case 118: return g.Real(static_cast<double>(k->PVs.size()));
      case 119: return g.Real(static_cast<double>(k->Warmtepompen.size()));
      default: return GetCableNumbered(g, k, id);
    }
  }
  return false;
}

// Answers the numbers below 500 of a house connection; its results have their own function. Parts
// that a connection does not have read as 0 or as an empty text and not as an error, so a macro
// can add up connections without testing each one.
bool GetHome(TGet& g, TAansluiting& h, int32_t nr) {
  const TAansluitingBelasting& l = h.Belasting;
  // From 4 on the load is kept per phase, below that as the single pair P1 and Q1. Both sets of
  // fields exist side by side, so a read of the wrong set would give numbers that are not in use.
  const bool threePhase = h.Fasen >= 4;
  // The second argument decides whether the number counts. A false gives 0 whatever is stored, so
  // old numbers of a load that was switched off do not leak into a macro.
  const auto load = [&](double x, bool present) { return g.Real(present ? g.Power(x, false) : 0.0); };
  switch (nr) {
    case 101: return g.Real(h.Lengte);
    case 102: return g.Real(h.GX);
    case 103: return g.Real(h.GY);
    case 111: return g.Real(h.Fasen);
    case 112: return g.Bool(h.s_PE);
    case 116: return g.Bool(h.s_Nh_PEh);
    case 117: return g.Bool(h.s_PEh_PEh);
    case 118: return g.Bool(h.s_PEh_a);
    case 119: return g.Real(h.Ra);
    case 201: return g.Text(h.Kabeltype ? h.Kabeltype->Naam : std::string());
    case 251:
      return g.Text(Utf8Left((h.Smeltveiligheidtype ? h.Smeltveiligheidtype->Naam : std::string()) +
                                 (h.Stroomtype ? h.Stroomtype->Naam : std::string()),
                             60));
    case 301:
      // The cast of the first term makes the whole sum run in long double, with one rounding back
      // to double at the end. With Pa, Pb and Pc at 1, 2 and 3 and the rest 0, a three-phase
      // connection gives 6 and any other gives P1.
      return load(threePhase ? static_cast<double>(static_cast<long double>(l.Pa) + l.Pb + l.Pc + l.Pab + l.Pac + l.Pbc)
                             : l.P1,
                  l.Aanwezig);
    case 302:
      return load(threePhase ? static_cast<double>(static_cast<long double>(l.Qa) + l.Qb + l.Qc + l.Qab + l.Qac + l.Qbc)
                             : l.Q1,
                  l.Aanwezig);
    case 311: return g.Text(GetLoadGrowthDisplayName(l.Groei));
    // The numbers up to 323 answer for a three-phase load only, and 324 and 325 for the other
    // case. In each connection one of the two groups therefore reads as 0.
    case 312: return load(l.Pa, l.Aanwezig && threePhase);
    case 313: return load(l.Qa, l.Aanwezig && threePhase);
    case 314: return load(l.Pb, l.Aanwezig && threePhase);
    case 315: return load(l.Qb, l.Aanwezig && threePhase);
    case 316: return load(l.Pc, l.Aanwezig && threePhase);
    case 317: return load(l.Qc, l.Aanwezig && threePhase);
    case 318: return load(l.Pab, l.Aanwezig && threePhase);
    case 319: return load(l.Qab, l.Aanwezig && threePhase);
    case 320: return load(l.Pac, l.Aanwezig && threePhase);
    case 321: return load(l.Qac, l.Aanwezig && threePhase);
    case 322: return load(l.Pbc, l.Aanwezig && threePhase);
    case 323: return load(l.Qbc, l.Aanwezig && threePhase);
    case 324: return load(l.P1, l.Aanwezig && !threePhase);
    case 325: return load(l.Q1, l.Aanwezig && !threePhase);
    case 331: return g.Real(h.SA.Aanwezig ? h.SA.Aantal : 0);
    case 332: return g.Text(h.SA.Aanwezig && h.SA.Belastingtype ? h.SA.Belastingtype->Naam : std::string());
    case 341: return g.Real(h.OV.Aanwezig ? h.OV.Aantal : 0);
    case 342: return g.Text(h.OV.Aanwezig && h.OV.OVtype ? h.OV.OVtype->Naam : std::string());
    default: return false;
  }
}

// Each kind has its own meaning for the numbers from 101 and reads its type from 201 on. The
// static_casts are not checked, so kind must be the real kind of e. An object without a type still
// answers its own data; only the type numbers return false.
bool GetMachineOrShunt(TGet& g, TElement& e, int32_t kind, int32_t nr) {
  const auto p = [&](double x) { return g.Real(g.Power(x, false)); };
  switch (kind) {
    case 31: {
      auto& s = static_cast<TNetvoeding&>(e);
      if (nr == 101) return g.Real(s.Uref);
      if (nr == 102) return g.Real(TypeVoltageToVolts(s.Umin));
      if (nr == 103) return g.Real(TypeVoltageToVolts(s.Umax));
      if (nr == 104) return g.Real(s.Sk2nom);
      return false;
    }
    case 32: {
      auto& s = static_cast<TSyngen&>(e);
      switch (nr) {
        case 101: return p(s._Pref);
        // Two control modes have their own letter and any other mode reads as "Q", so a mode added
        // later would also show up as "Q".
        case 102: return g.Text(s._Regeling == sgrCos ? "C" : s._Regeling == sgrU ? "U" : "Q");
        case 103: return g.Real(TypeVoltageToVolts(s.Uref));
        case 104: return g.Real(s.UQstatiek);
        case 105: return g.Real(s.Cosref);
        // The context has no helper for this value kind, so Out is filled directly. Clearing Error
        // by hand is needed: GetAttributeValue refuses a value while the preset code is still
        // there.
        case 106: g.Out = MacroSupplyValue(!s.NeemtQ); g.Error = 0; return true;
        case 107: return g.Real(s.fPStatiek);
        case 108: return p(s.Qref);
        case 109: return g.Bool(s._IsochroneRegeling);
        case 111: return g.Real(s.N);
        case 112: return g.Real(s.Re);
        case 113: return g.Real(s.Xe);
        default: break;
      }
      if (s.SyngenType == nullptr) return false;
      if (nr == 201) return g.Text(s.SyngenType->Naam);
      if (nr == 202) return p(s.SyngenType->Snom);
      if (nr == 203) return p(s.SyngenType->Qmin);
      if (nr == 204) return p(s.SyngenType->Qmax);
      return false;
    }
    case 33: {
      auto& s = static_cast<TSynMot&>(e);
      switch (nr) {
        case 101: return p(s._Pref);
        case 105: return g.Real(s.Cosref);
        case 106: g.Out = MacroSupplyValue(!s.LevertQ); g.Error = 0; return true;
        case 111: return g.Real(s.N);
        case 112: return g.Real(s.Re);
        case 113: return g.Real(s.Xe);
        default: break;
      }
      if (s.SynMotType == nullptr) return false;
      if (nr == 201) return g.Text(s.SynMotType->Naam);
      if (nr == 202) return p(s.SynMotType->Snom);
      return false;
    }
    case 34: {
      auto& s = static_cast<TASynGen&>(e);
      if (nr == 101) return p(s._Pref);
      if (s.AsynGenType == nullptr) return false;
      if (nr == 201) return g.Text(s.AsynGenType->Naam);
      if (nr == 202) return p(s.AsynGenType->Pnom);
      return false;
    }
    case 35: case 36: {
      // Single motors and motor groups have the same type class, so the type is fetched here once
      // and the numbers 201 and 202 are shared. The numbers from 101 differ: 101 is a power for a
      // motor and a count for a group.
      const TASynMotType* t = kind == 35 ? static_cast<TASynMot&>(e).AsynMotType : static_cast<TASynMotGroep&>(e).AsynMotType;
      if (kind == 35) {
        auto& s = static_cast<TASynMot&>(e);
        if (nr == 101) return p(s._Pmech);
        if (nr == 102) return g.Real(s.IaInom);
      } else {
        auto& s = static_cast<TASynMotGroep&>(e);
        if (nr == 101) return g.Real(s.Aantal);
        if (nr == 102) return g.Real(s._AantalIn);
        if (nr == 103) return g.Real(s._Bref);
      }
      if (t == nullptr) return false;
      if (nr == 201) return g.Text(t->Naam);
      if (nr == 202) return p(t->Pmnom);
      return false;
    }
    case 38: {
      auto& s = static_cast<TTrafoBel&>(e);
      switch (nr) {
        case 101: return p(s.Belasting._P);
        case 102: return p(s.Belasting._Q);
        case 103: return g.Text(GetLoadBehaviourDisplayName(s.Gedrag));
        case 104: return g.Real(s._Trapstand);
        case 105: return g.Text(GetLoadGrowthDisplayName(s.Groei));
        case 106: return g.Real(s.Grootverbruikers);
        case 107: return g.Real(s.Kleinverbruikers);
        case 108: return g.Real(s.Royaalverbruikers);
        case 111: return p(s.Opwekking._P);
        case 112: return p(s.Opwekking._Q);
        case 121: return p(s.PV.Pnom);
        default: break;
      }
      const TTrafotype* t = s.TrafoType;
      // From here on the transformer type is needed. The load, generation and PV numbers above
      // also work without it.
      if (t == nullptr) return false;
      switch (nr) {
        case 201: return g.Text(t->Naam);
        case 202: return p(t->Snom);
        case 203: return g.Real(TypeVoltageToVolts(t->Unom1));
        case 204: return g.Real(TypeVoltageToVolts(t->Unom2));
        case 205: return g.Real(t->Uk);
        case 206: return g.Real(t->Pk);
        case 207: return g.Real(t->Pnul);
        case 211: return g.Real(t->Tapzijde);
        case 212: return g.Real(t->Tapgrootte);
        case 213: return g.Real(t->Tapmin);
        case 214: return g.Real(t->Tapnom);
        case 215: return g.Real(t->Tapmax);
        default: return false;
      }
    }
    case 39: if (nr == 101) return p(static_cast<TCondensator&>(e)._Q); return false;
    case 40: if (nr == 101) return p(static_cast<TSpoel&>(e)._Q); return false;
    case 41: {
      const TNulTrafoType* t = static_cast<TNultrafo&>(e).NulTrafoType;
      if (nr == 201 && t != nullptr) return g.Text(t->Naam);
      return false;
    }
    case 42: {
      auto& w = static_cast<TWindturbine&>(e);
      // Only the input the turbine is given by has a value.
      if (nr == 101) return w.Opgave == wtoV ? g.Real(w._Windsnelheid) : false;
      // The other input gives false with the preset error, not 0. A macro can thus not mistake an
      // unused wind speed or power for a real one.
      if (nr == 104) return w.Opgave == wtoP ? p(w._Pref) : false;
      if (w.WindturbineType == nullptr) return false;
      if (nr == 201) return g.Text(w.WindturbineType->Naam);
      if (nr == 202) return p(w.WindturbineType->Snom);
      return false;
    }
    case 46: {
      auto& v = static_cast<TPV&>(e);
      if (nr == 101) return g.Real(v._Schaling);
      if (nr >= 102 && nr <= 110) {
        // Three panels of three numbers each, in an array used from index 1. For 107 the division
        // (107 - 102) / 3 gives 1, so Paneel[2], and the remainder 2 picks its orientation.
        const TPaneel& panel = v.Paneel[1 + (nr - 102) / 3];
        switch ((nr - 102) % 3) {
          case 0: return p(panel.Pnom);
          case 1: return g.Real(panel.Helling);
          default: return g.Real(panel.Orientatie);
        }
      }
      if (nr == 111) return g.Real(v.Inverter.Pregeling.Taktiek);
      if (nr == 112) return g.Real(v.Inverter.Qregeling.Taktiek);
      if (nr == 113) return g.Real(v.Inverter.Qregeling.Cosref);
      return false;
    }
    default: return false;
  }
}

// The touch-voltage and short-circuit results of a house connection (601 to 622).
bool GetHomeResult(TGet& g, TAansluiting& h, int32_t nr) {
  const bool wexa = h.Resultaten.Contains(bWexa);
  const bool krt = h.Resultaten.Contains(bKRT);
  // The numbers 621 and 622 are answered before the folding below, which would otherwise turn them
  // into 611 and 612.
  if (nr == 621) return krt && h.KortsluitTakResult ? g.Bool(h.KortsluitTakResult->KortsluitVast) : g.Missing();
  if (nr == 622)
    return krt && h.KortsluitFaultsResult ? g.Real(RoundToDecimalPlaces(3, h.KortsluitFaultsResult->Tk)) : g.Missing();
  // From 611 on the same items are asked for the point behind the connection. The result object is
  // chosen here and 10 is taken off, so that one list of cases serves both: 615 becomes 605, the
  // touch voltage, read from WexaAchterResult.
  const bool behind = nr >= 611;
  const TWexaKnoopResult* r = wexa ? (behind ? h.WexaAchterResult : h.WexaVoorResult) : nullptr;
  const int32_t item = behind ? nr - 10 : nr;
  if (item == 601) {
    if (r != nullptr) return g.Bool(r->Veilig);
    // The short-circuit verdict stands in for a missing touch-voltage verdict in front of the
    // connection only. Behind it there is no such fallback and the value is not available.
    if (!behind && krt && h.KortsluitFaultsResult) return g.Bool(h.KortsluitFaultsResult->Netveilig);
    return g.Missing();
  }
  // Past this line r is used without further tests. The numbers in between that have no item, such
  // as 609 or 619, end in the default below.
  if (r == nullptr) return g.Missing();
  if (item == 602) return g.Real(RoundToDecimalPlaces(3, r->Tvrij));
  switch (item) {
    case 603: return GetTouchSituation(g, *r, TTouchItem::FaultCurrent);
    case 604: return GetTouchSituation(g, *r, TTouchItem::FaultVoltage);
    case 605: return GetTouchSituation(g, *r, TTouchItem::TouchVoltage);
    case 606: return GetTouchSituation(g, *r, TTouchItem::BodyCurrent);
    case 607: return GetTouchSituation(g, *r, TTouchItem::PermittedTime);
    case 608: return GetTouchSituation(g, *r, TTouchItem::TripTime);
    default: return g.Missing();
  }
}

// A transformer load's low-side voltage (kV, and divided by the square root of 3) and its
// transformer's losses at the load flow's moment: its own result, not the element's, and the
// losses as stored, whatever the macro's power unit.
bool GetTransformerLoadResult(TGet& g, const TTrafoBel& t, int32_t nr) {
  const TLFTrafoBelResult* r = t.LFTrafoBelResult;
  double x = 0;
  const bool lf = t.Resultaten.Contains(bLF) && r != nullptr;
  // The series is chosen before its bounds are tested. Without a view index LFView gives -1 and
  // AtView refuses it, so no separate test is needed. The test on lf must come first, because r
  // may be null.
  if (!lf || !AtView(nr == 528 ? r->Pverlies : r->Uls, LFView(*g.C.Network), x)) return g.Missing();
  if (nr == 528) return g.Real(RoundToDecimalPlaces(3, x));
  // Number 527 turns the voltage between phases into the one to neutral: 0.4 gives 0.2309. Number
  // 526 leaves it as it is, at the same four decimals.
  return g.Real(RoundToDecimalPlaces(4, nr == 527 ? x / std::sqrt(3.0) : x));
}

// The order of the tests matters more than usual here. Common data comes first, then the data per
// kind, then results that only one kind has, and last the general results. The general switch ends
// in Missing, so a special number that is not caught earlier would be reported as not available.
bool GetElement(TGet& g, TElement* e, int32_t kind, int32_t nr) {
  const TNetwerk& net = *g.C.Network;
  switch (nr) {
    case 1: return g.Real(e->SubNr);
    case 2: return g.Text(e->Naam);
    case 6: return g.Text(macrogetterJoin(e->Bijzonderheden));
    case 9: return g.Text(e->Notitie);
    case 11: return g.Text(e->Knooppunt ? e->Knooppunt->Naam : std::string());
    case 14: return g.Object(MacroRef(e->Knooppunt));
    case 17: return g.Text(e->Veld);
    // As with branches, one closed phase counts as a closed switch. Number 24 reads the separate
    // flag _Closed instead, and 26 to 28 give the phases one by one.
    case 21: return g.Switch(e->s_L1 || e->s_L2 || e->s_L3);
    case 24: return g.Real(e->_Closed ? 1 : 0);
    case 25: return g.Bool(e->s_N);
    case 26: return g.Bool(e->s_L1);
    case 27: return g.Bool(e->s_L2);
    case 28: return g.Bool(e->s_L3);
    case 31: return g.Real(e->Faalfrequentie);
    case 32: return g.Real(e->Reparatieduur);
    case 33: return g.Real(e->Onderhoudsfrequentie);
    case 34: return g.Real(e->Onderhoudsduur);
    case 35: return g.Real(e->Onderhoudsafbreekduur);
    default: break;
  }
  if (kind == 37 && nr >= 101 && nr < 200) {
    auto* l = static_cast<TBelasting*>(e);
    const auto p = [&](double x) { return g.Real(g.Power(x, false)); };
    switch (nr) {
      // Widening the first term carries the sum in long double, as for a house connection. Here
      // the load is always taken per phase, so there is no choice between two sets of fields.
      case 101: return p(static_cast<double>(static_cast<long double>(l->Pa) + l->Pb + l->Pc + l->Pab + l->Pac + l->Pbc));
      case 102: return p(static_cast<double>(static_cast<long double>(l->Qa) + l->Qb + l->Qc + l->Qab + l->Qac + l->Qbc));
      case 103: return g.Text(GetLoadBehaviourDisplayName(l->Gedrag));
      case 105: return g.Text(GetLoadGrowthDisplayName(l->Groei));
      case 106: return g.Real(l->Grootverbruikers);
      case 107: return g.Real(l->Kleinverbruikers);
      case 108: return g.Real(l->Royaalverbruikers);
      case 112: return p(l->Pa);
      case 113: return p(l->Qa);
      case 114: return p(l->Pb);
      case 115: return p(l->Qb);
      case 116: return p(l->Pc);
      case 117: return p(l->Qc);
      case 118: return p(l->Pab);
      case 119: return p(l->Qab);
      case 120: return p(l->Pac);
      case 121: return p(l->Qac);
      case 122: return p(l->Pbc);
      case 123: return p(l->Qbc);
      default: return false;
    }
  }
  if (kind == 44 && nr < 500) return GetHome(g, static_cast<TAansluiting&>(*e), nr);
  // Kinds 37 and 45 are kept out because they are handled in this function. For kind 45 that is
  // essential: GetMachineOrShunt does not know it, and its false would be returned before the
  // block below is reached.
  if (nr >= 101 && nr < 500 && kind != 37 && kind != 45) return GetMachineOrShunt(g, *e, kind, nr);
  if (kind == 45) {
    auto& a = static_cast<TAccu&>(*e);
    switch (nr) {
      case 101: return g.Real(g.Power(a._Pref, false));
      case 102: return g.Real(g.Power(a._Qref, false));
      case 103: return g.Real(a._SoC);
      case 202: return g.Real(g.Power(a.Capaciteit, false));
      default: break;
    }
  }
  // These numbers have to be caught before the general result switch, which has no cases for them
  // and would answer Missing.
  if (kind == 44 && nr >= 601 && nr <= 622) return GetHomeResult(g, static_cast<TAansluiting&>(*e), nr);
  // The PV installation carries these names without values.
  if (kind == 46 && (nr == 567 || nr == 568)) return false;
  if (kind == 44 && nr == 567) {
    if (!e->Resultaten.Contains(b9LF) || e->LF9Result == nullptr) return g.Missing();
    // The earth current of a house connection is a single complex number, so no situation index is
    // used. The neighbouring numbers 565 and 566 do take one.
    return g.Real(RoundToDecimalPlaces(2, GetComplexModulus(e->LF9Result->Ie)));
  }
  // What is left below 500 is an unknown attribute and keeps the preset error. From here on a
  // number without a value counts as a result that is not available.
  if (nr < 500) return false;
  // A load flow result for these numbers sits in a separate object of the transformer load, so
  // they are split off before the general flags are looked at.
  if (kind == 38 && nr >= 526 && nr <= 528) return GetTransformerLoadResult(g, static_cast<TTrafoBel&>(*e), nr);
  const bool lf = e->Resultaten.Contains(bLF) && e->LFResult && LFView(net) >= 0;
  const bool ls = e->Resultaten.Contains(bLS) && e->LSResult && LSView(net) >= 0;
  const bool lf9 = e->Resultaten.Contains(b9LF) && e->LF9Result;
  const bool rel = e->Resultaten.Contains(bB) && e->BetrouwbaarheidResult;
  double x = 0;
  const int32_t li = LFView(net);
  switch (nr) {
    case 511:
      if (lf && AtView(e->LFResult->P, li, x)) return g.Real(g.Power(x, true));
      // The reliability calculation stands in when there is no load flow value. Its power is given
      // as stored, without rounding or the macro's unit.
      if (rel) return g.Real(e->BetrouwbaarheidResult->P);
      return g.Missing();
    case 512: case 513:
      if (lf && AtView(nr == 512 ? e->LFResult->Q : e->LFResult->S, li, x)) return g.Real(g.Power(x, true));
      return g.Missing();
    case 514:
      if (lf && AtView(e->LFResult->I, li, x)) return g.Real(std::nearbyint(x));
      if (ls && AtView(e->LSResult->Imax, LSView(net), x)) return g.Real(std::nearbyint(x));
      return g.Missing();
    case 523:
      if (lf && AtView(e->LFResult->cos, li, x)) return g.Real(RoundToDecimalPlaces(3, x));
      return g.Missing();
    case 525:
      if (lf && AtView(e->LFResult->Belastinggraad, li, x)) return g.Real(RoundToDecimalPlaces(1, x));
      if (ls && AtView(e->LSResult->BelastinggraadMax, LSView(net), x)) return g.Real(RoundToDecimalPlaces(1, x));
      if (lf9) return g.Real(RoundToDecimalPlaces(1, e->LF9Result->Belastinggraad[1]));
      return g.Missing();
    // The angles are at 541 to 543 and the magnitudes of the same phases at 561 to 563, both taken
    // from one table: 542 and 562 both read Ib. The neutral and PE currents have a magnitude only.
    case 541: case 542: case 543: case 561: case 562: case 563: case 565: case 566: {
      if (!lf9) return g.Missing();
      const TLF9ElementResult& r = *e->LF9Result;
      const int32_t u = LF9Shown(net);
      const TLF9Waarde* phases[] = {&r.Ia, &r.Ib, &r.Ic};
      if (nr <= 543) return g.Real(RoundToDecimalPlaces(2, Deg((*phases[nr - 541])[u])));
      if (nr <= 563) return g.Real(RoundToDecimalPlaces(2, GetComplexModulus((*phases[nr - 561])[u])));
      return g.Real(RoundToDecimalPlaces(2, GetComplexModulus((nr == 565 ? r.Inul : r.Ipe)[u])));
    }
    // The power of the reliability result is absent from this list: elements give it under 511,
    // while nodes and branches have it at 593 in GetReliabilityAndSwitching.
    case 591: case 592: case 594:
      if (!rel) return g.Missing();
      return g.Real(nr == 591 ? e->BetrouwbaarheidResult->F : nr == 592 ? e->BetrouwbaarheidResult->D
                                                                          : e->BetrouwbaarheidResult->Pmj);
    default: return g.Missing();
  }
}

// One overcurrent relay's settings: 1 the name ... 16 e.
bool GetRelaySetting(TGet& g, const TStroomType* t, int32_t item) {
  if (t == nullptr) return false;
  if (item == 1) return g.Text(t->Naam);
  if (item == 2) return g.Text(t->ShortNaam);
  // Item 3 is the first entry and item 16 the fourteenth and last, so the order must follow the
  // attribute numbers. The cast is needed because a braced list of doubles refuses a narrowing
  // conversion.
  const double values[] = {t->Inom,     static_cast<double>(t->InstellingSoort), t->Igroot, t->Tgroot, t->Igroter, t->Tgroter, t->Igrootst,
                           t->Tgrootst, t->m,               t->Alfa,   t->Beta,   t->c,       t->d,       t->e};
  // The range is tested before the table is read; an item outside it, such as 0 or 17, would read
  // past the array.
  return item >= 3 && item <= 16 ? g.Real(values[item - 3]) : false;
}

// The order is: own settings, names of the voltage and distance protection types, relay results,
// the four overcurrent relays, and the breaker's type. Only the last block needs
// VermogenSchakelaarType, so a breaker without one still tells everything else.
bool GetBreaker(TGet& g, TVermogenSchakelaar& b, int32_t nr) {
  switch (nr) {
    case 31: return g.Real(b.Faalfrequentie);
    case 32: return g.Real(b.Reparatieduur);
    case 36: return g.Bool(b.VerreMelding);
    case 37: return g.Bool(b.Afstandbediening);
    case 38: return g.Real(b.Weigerkans);
    case 39: return g.Bool(b.Weigerend);
    case 101: return g.Bool(b.Stroom1);
    case 102: return g.Real(b.StroomRichting1);
    case 103: return g.Real(b.StroomRCA1);
    case 111: return g.Bool(b.Stroom2);
    case 112: return g.Real(b.StroomRichting2);
    case 113: return g.Real(b.StroomRCA2);
    case 121: return g.Bool(b.Aard1);
    case 122: return g.Real(b.AardRichting1);
    case 123: return g.Real(b.AardRCA1);
    case 126: return g.Bool(b.Aard2);
    case 127: return g.Real(b.AardRichting2);
    case 128: return g.Real(b.AardRCA2);
    case 131: return g.Bool(b.Spanning);
    case 141: return g.Bool(b.Distantie);
    case 151: return g.Bool(b.Differentiaal.Aanwezig);
    case 291: return b.SpanningType ? g.Text(b.SpanningType->Naam) : false;
    case 301: return b.DistantieType ? g.Text(b.DistantieType->Naam) : false;
    default: break;
  }
  // The relay results of the protection calculation: this build has no such calculation.
  if (nr >= 521 && nr <= 643) return g.Missing();
  if (nr >= 211 && nr <= 286) {
    // Four families of relay settings, 20 numbers apart and 16 long. For 252 the family is (252 -
    // 211) / 20 = 2, Aardtype1, and the item is 252 - 210 - 40 = 2, its short name. The numbers
    // between two families, such as 228 with item 18, pass on and end in false. The upper limit of
    // 286 keeps the family at 3 or below.
    const TStroomType* relays[] = {b.StroomType1, b.StroomType2, b.Aardtype1, b.Aardtype2};
    const int32_t family = (nr - 211) / 20;
    const int32_t item = nr - 210 - 20 * family;
    if (item >= 1 && item <= 16) return GetRelaySetting(g, relays[family], item);
  }
  const TVermogenSchakelaarType* t = b.VermogenSchakelaarType;
  if (t == nullptr) return false;
  switch (nr) {
    case 201: return g.Text(t->Naam);
    case 202: return g.Text(t->ShortNaam);
    case 203: return g.Real(TypeVoltageToVolts(t->Unom));
    case 204: return g.Real(t->Inom);
    case 205: return g.Real(t->Schakeltijd);
    case 206: return g.Real(t->Ikbreek);
    case 207: return g.Real(t->Ikdynamisch);
    case 208: return g.Real(t->Ikthermisch);
    case 209: return g.Real(t->Tthermisch);
    case 210: return g.Real(t->Ikmaak);
    default: return false;
  }
}

// The general data comes first and then a switch on the kind of protection or switching device.
// The node is not stored in the secondary object itself but looked up through GetSecondaryNode,
// which can yield null; the name is then empty.
bool GetSecondary(TGet& g, TSecundair* s, int32_t nr) {
  switch (nr) {
    case 1: return g.Real(s->Nr);
    case 2: return g.Text(s->Naam);
    case 7: return g.Text(macrogetterJoin(s->Bijzonderheden));
    case 8: return g.Text(GetSecondaryFieldName(s));
    case 10: return g.Text(s->Notitie);
    case 11: {
      const TKnooppunt* n = GetSecondaryNode(s);
      return g.Text(n ? n->Naam : std::string());
    }
    case 12: return g.Text(DescribeObject(s->KardonObject, 1));
    case 14: return g.Object(MacroRef(GetSecondaryNode(s)));
    case 15: return g.Object(MacroRef(s->KardonObject));
    case 17: return g.Real(s->Zijde);
    case 18: case 19: {
      // Only a branch has an opposite end, so the lookup is made for a branch alone. For other
      // objects the node stays null, which gives an empty name and an object value made from null.
      TKnooppunt* n = GetObjectKindCode(s->KardonObject) == okTak ? GetSecondaryOppositeNode(s) : nullptr;
      if (nr == 19) return g.Object(MacroRef(n));
      return g.Text(n ? n->Naam : std::string());
    }
    case 511: return g.Missing();
    default: break;
  }
  // A generic lambda, because the type classes of load switches and fuses are unrelated but have
  // these four fields in common. It must accept null, since its callers pass the type on without a
  // test.
  const auto typeRows = [&](const auto* t) {
    if (t == nullptr) return false;
    switch (nr) {
      case 201: return g.Text(t->Naam);
      case 202: return g.Text(t->ShortNaam);
      case 203: return g.Real(TypeVoltageToVolts(t->Unom));
      case 204: return g.Real(t->Inom);
      default: return false;
    }
  };
  switch (GetSecondaryKindCode(s)) {
    case skLastSchakelaar: {
      auto* l = static_cast<TLastSchakelaar*>(s);
      const TLastSchakelaarType* t = l->LastSchakelaarType;
      if (nr == 31) return g.Real(l->Faalfrequentie);
      if (nr == 32) return g.Real(l->Reparatieduur);
      if (nr == 37) return g.Bool(l->Afstandbediening);
      // Only these four numbers are taken from the table. The others, and a missing type, go on to
      // typeRows, which returns false for what it does not know.
      if (t != nullptr && nr >= 207 && nr <= 210) {
        const double values[] = {t->Ikdynamisch, t->Ikthermisch, t->Tthermisch, t->Ikmaak};
        return g.Real(values[nr - 207]);
      }
      return typeRows(t);
    }
    case skSmeltVeiligheid: {
      const TSmeltveiligheidType* t = static_cast<TSmeltVeiligheid*>(s)->SmeltveiligheidType;
      // The one attribute a fuse type has beyond the shared four, so it is tried before they are.
      if (nr == 205 && t != nullptr) return g.Bool(t->Driefasig);
      return typeRows(t);
    }
    case skVermogenSchakelaar: return GetBreaker(g, *static_cast<TVermogenSchakelaar*>(s), nr);
    case skVerklikker: {
      auto* v = static_cast<TVerklikker*>(s);
      if (nr == 101) return g.Real(v->FaseStroom);
      if (nr == 102) return g.Real(v->AardStroom);
      if (nr == 103) return g.Real(v->FaseResponsTijd);
      if (nr == 104) return g.Bool(v->VerreMelding);
      return false;
    }
    case skMeetveld: {
      auto* m = static_cast<TMeetveld*>(s);
      // The two current transformers sit at index 1 and 2 of an array: 101 and 102 ask for the
      // first, 111 and 112 for the second. The rated current needs a type, whereas the question
      // whether it is present does not.
      if (nr == 101 || nr == 111) return g.Bool(m->StroomMeetTrafo[nr == 101 ? 1 : 2].Aanwezig);
      if (nr == 102 || nr == 112) {
        const TStroomMeetTrafoType* t = m->StroomMeetTrafo[nr == 102 ? 1 : 2].StroomMeetTrafoType;
        return t != nullptr ? g.Real(t->Inom) : false;
      }
      if (nr == 121) return g.Bool(m->SpanningMeetTrafo.Aanwezig);
      return false;
    }
    default: return false;
  }
}

bool GetReliabilityAndSwitching(TGet& g, TKardonObject* o, int32_t nr, bool& served) {
  // Starts at false, the opposite of GetDrawnFamily, because most numbers are not meant for this
  // function. A path that answers must set it before returning, also when the answer is Missing.
  served = false;
  const uint8_t ok = GetObjectKindCode(o);
  // Elements are left out here because GetElement answers their reliability numbers itself; the
  // remaining kinds go to their own getters.
  if (ok != okKnooppunt && ok != okTak && ok != okDwTrafo) return false;
  if (nr >= 591 && nr <= 594) {
    served = true;
    // A three-winding transformer has null here and so always gives Missing. It is still marked as
    // served, which stops GetThreeWinding from being asked.
    const TBetrouwbaarheidResult* r = ok == okKnooppunt ? static_cast<TKnooppunt*>(o)->BetrouwbaarheidResult
                                      : ok == okTak    ? static_cast<TTak*>(o)->BetrouwbaarheidResult
                                                       : nullptr;
    if (!o->Resultaten.Contains(bB) || r == nullptr) return g.Missing();
    return g.Real(nr == 591 ? r->F : nr == 592 ? r->D : nr == 593 ? r->P : r->Pmj);
  }
  // The seven numbers start elsewhere for nodes: 671 to 677 instead of 641 to 647. For a node 641
  // to 647 are voltage stiffness results, and as this function runs before GetNode, taking that
  // range would hide them.
  const int32_t first = ok == okKnooppunt ? 671 : 641;
  if (nr >= first && nr <= first + 6) {
    // This build has no failure analysis: its results are never present.
    served = true;
    return g.Missing();
  }
  return false;
}

bool GetThreeWinding(TGet& g, TDwTrafo& t, int32_t nr) {
  const auto nodeName = [](const TKnooppunt* n) { return n ? n->Naam : std::string(); };
  switch (nr) {
    case 1: return g.Real(t.Nr);
    case 2: return g.Text(t.Naam);
    case 5: return g.Real(t.Volgnummer);
    case 7: return g.Text(macrogetterJoin(t.Bijzonderheden));
    case 10: return g.Text(t.Notitie);
    case 11: return g.Text(nodeName(t.FirstKnoop));
    case 12: return g.Text(nodeName(t.SecKnoop));
    case 13: return g.Text(nodeName(t.ThirdKnoop));
    case 14: return g.Object(MacroRef(t.FirstKnoop));
    case 15: return g.Object(MacroRef(t.SecKnoop));
    case 16: return g.Object(MacroRef(t.ThirdKnoop));
    case 17: return g.Text(t.FirstVeld);
    case 18: return g.Text(t.SecVeld);
    case 19: return g.Text(t.ThirdVeld);
    case 21: return g.Switch(t._FirstClosed);
    case 22: return g.Switch(t._SecClosed);
    case 23: return g.Switch(t._ThirdClosed);
    // One bit per winding: first 1, second 2 and third 4. With the first and third closed the
    // number is 5.
    case 24: return g.Real((t._FirstClosed ? 1 : 0) + (t._SecClosed ? 2 : 0) + (t._ThirdClosed ? 4 : 0));
    case 30: return g.Bool(t.MaasBool);
    case 31: return g.Real(t.Faalfrequentie);
    case 32: return g.Real(t.Reparatieduur);
    case 33: return g.Real(t.Onderhoudsfrequentie);
    case 34: return g.Real(t.Onderhoudsduur);
    case 35: return g.Real(t.Onderhoudsafbreekduur);
    case 101: return g.Real(t._Trapstand_u);
    case 102: return g.Real(t._Trapstand_i);
    case 103: case 104: case 105:
      // The subtraction turns 103, 104 and 105 into winding 1, 2 and 3. This is the power of the
      // transformer as the helper determines it; the power of each winding in the type is read at
      // 202 to 204.
      return g.Real(g.Power(GetThreeWindingTransformerSnom(&t, nr - 102), false));
    case 111: return g.Real(t.SpanningsRegeling.Status);
    case 112: return g.Real(t.SpanningsRegeling.Uset);
    case 113: return g.Real(t.SpanningsRegeling.Uband);
    case 114: return g.Real(t.SpanningsRegeling.Rc);
    case 115: return g.Real(t.SpanningsRegeling.Xc);
    default: break;
  }
  // The per-phase fault currents have no value; this build calculates no other results of
  // three-winding transformers.
  if (nr >= 571 && nr <= 581 && nr != 574 && nr != 578) return false;
  // Has to follow the line above, which lets some of these numbers end with the preset error
  // instead. What remains from 500 on is a result, so it is not available rather than unknown.
  if (nr >= 500) return g.Missing();
  const TDwTrafoType* y = t.DwTrafotype;
  if (y == nullptr) return false;
  switch (nr) {
    case 201: return g.Text(y->Naam);
    case 202: return g.Real(g.Power(y->Snom1, false));
    case 203: return g.Real(g.Power(y->Snom2, false));
    case 204: return g.Real(g.Power(y->Snom3, false));
    case 205: return g.Real(TypeVoltageToVolts(y->Unom1));
    case 206: return g.Real(TypeVoltageToVolts(y->Unom2));
    case 207: return g.Real(TypeVoltageToVolts(y->Unom3));
    case 208: return g.Real(y->Uk12);
    case 209: return g.Real(y->Uk13);
    case 210: return g.Real(y->Uk23);
    case 211: return g.Real(y->Pk12);
    case 212: return g.Real(y->Pk13);
    case 213: return g.Real(y->Pk23);
    case 214: return g.Real(y->Sbij12);
    case 215: return g.Real(y->Sbij13);
    case 216: return g.Real(y->Sbij23);
    case 217: return g.Real(y->Pnul);
    case 218: return g.Real(y->Inul);
    case 221: return g.Real(y->tapzijde_u);
    case 222: return g.Real(TypeVoltageToVolts(y->tapgrootte_u));
    case 223: return g.Real(y->tapmin_u);
    case 224: return g.Real(y->tapnom_u);
    case 225: return g.Real(y->tapmax_u);
    default: return false;
  }
}

// Answers for the things that are not drawn, such as sheets, selections and scenarios. The cast in
// each case is unchecked; for an object handed over by the macro ResolveTarget has compared its
// kind with that of the id. There are no results here, so an unknown number simply returns false.
bool GetShared(TGet& g, const TMacroObjectRef& o, int32_t kind, int32_t nr) {
  if (nr == 3) return g.Real(-1);
  if (nr == 4) return g.Text(MacroObjectKindName(kind));
  switch (kind) {
    case 60: {
      const auto* b = static_cast<const TGedrag*>(o.Ptr);
      if (nr == 1) return g.Real(b->Nr);
      if (nr == 2) return g.Text(b->Naam);
      if (nr == 11) return g.Real(b->ConstP);
      if (nr == 12) return g.Real(b->ConstQ);
      return false;
    }
    case 61: {
      const auto* b = static_cast<const TGroei*>(o.Ptr);
      if (nr == 1) return g.Real(b->Nr);
      if (nr == 2) return g.Text(b->Naam);
      if (nr == 11) return g.Real(static_cast<int>(b->GroeiSoort));
      // The growth tables are read at one fixed entry each: item 0 of the scaling and item 1 of
      // the growth.
      if (nr == 20) return g.Real(b->Schaling[0]);
      if (nr == 61) return g.Real(b->Groei[1]);
      return false;
    }
    case 62: {
      const auto* b = static_cast<const TSelectie*>(o.Ptr);
      if (nr == 2) return g.Text(b->Naam);
      // The number of entries in the list, without a look at the objects themselves.
      if (nr == 11) return g.Real(static_cast<double>(b->KardonObjecten.size()));
      return false;
    }
    case 63: {
      const auto* b = static_cast<const TSheet*>(o.Ptr);
      if (nr == 1) return g.Real(b->Nr);
      if (nr == 2) return g.Text(b->Naam);
      if (nr == 11) return g.Text(macrogetterJoin(b->Commentaar));
      if (nr == 12) return g.Real(b->Kleur);
      return false;
    }
    case 64: {
      const auto* b = static_cast<const TVariant*>(o.Ptr);
      if (nr == 2) return g.Text(b->Naam);
      if (nr == 11) return g.Text(b->Omschrijving);
      return false;
    }
    case 65: {
      const auto* b = static_cast<const TScenario*>(o.Ptr);
      if (nr == 2) return g.Text(b->Naam);
      if (nr == 11) return g.Text(b->Omschrijving);
      return false;
    }
    default: return false;
  }
}

// The keywords are not unique: "P" and "G" each occur for a load flow and for a low-voltage
// calculation. A macro must combine them with the result keyword of 3011 to know which one is
// meant. A value without a keyword, such as sbGeen, gives an empty text.
std::string SubCalculationKeyword(TSubBerekening s) {
  switch (s) {
    case sbLFms: return "MS";
    case sbLFn1: return "N-1";
    case sbLFn2: return "N-2";
    case sbLFp: return "P";
    case sbLFg: return "G";
    case sbIECFFFmax: return "PPPMAX";
    case sbIECFEmax: return "PEMAX";
    case sbIECFFmax: return "PPMAX";
    case sbIECFFEmax: return "PPEMAX";
    case sbIECFFFmin: return "PPPMIN";
    case sbIECFEmin: return "PEMIN";
    case sbIECFFmin: return "PPMIN";
    case sbIECFFEmin: return "PPEMIN";
    case sbLSdual: return "D";
    case sbLSperiode: return "G";
    case sbLSprofiel: return "P";
    default: return {};
  }
}

bool GetSystemNetworkOptions(TGet& g, int32_t id) {
  // Both pointers are followed before the id is looked at. The context must therefore have a
  // network and calculation options even for the clock. ProgramOptions is the exception and may be
  // null.
  const TNetwerk& n = *g.C.Network;
  const TCalculationOptions& o = *g.C.Options;
  if (id >= 1001 && id <= 1003) {
    // The clock is read again on each call. A macro that asks for the date and the time separately
    // can get them from both sides of midnight.
    const double now = Now();
    if (id == 1001) return g.Text(DateToText(now));
    if (id == 1002) return g.Text(TimeToText(now));
    // TimeOf gives the part of the day as a fraction, so the product is the number of seconds
    // since midnight: 0.5 gives 43200.
    return g.Real(TimeOf(now) * 86400.0);
  }
  if (id >= 3001 && id <= 3999) {
    const std::filesystem::path file(n.FileNaam);
    const TVariant* v = n.Instelling.Variant;
    const TScenario* s = n.Instelling.Scenario;
    const TNetwerkEigenschappen& e = n.Eigenschappen;
    switch (id) {
      // A network that was not saved has no file name, so the three numbers give an empty text.
      // Without that test 3002 would return a lone "/". For "/a/b.x" they give "b.x", "/a/" and
      // "/a".
      case 3001: return g.Text(n.FileNaam.empty() ? std::string() : file.filename().string());
      case 3002: return g.Text(n.FileNaam.empty() ? std::string() : file.parent_path().string() + "/");
      case 3003: return g.Text(n.FileNaam.empty() ? std::string() : file.parent_path().string());
      case 3011: return g.Text(GetMacroResultKeyword(n.Resultaten, g.C.Kind));
      case 3012: {
        // Stays at sbGeen, and so gives an empty text, unless the macro's calculation is one of
        // the three below and the network has its result. A result of another calculation is not
        // reported.
        TSubBerekening sub = sbGeen;
        if ((g.C.Kind == bLF) && n.Resultaten.Contains(bLF)) sub = n.LFSubResultaat;
        else if (g.C.Kind == bLS && n.Resultaten.Contains(bLS)) sub = n.LSSubResultaat;
        else if (g.C.Kind == bSV && n.Resultaten.Contains(bSV)) sub = n.SVSubResultaat;
        return g.Text(SubCalculationKeyword(sub));
      }
      case 3021: return g.Real(n.Instelling.Jaar);
      case 3022: return g.Text(v ? v->Naam : std::string());
      case 3023: return g.Text(s ? s->Naam : std::string());
      // A date below 1 counts as not set and gives an empty text, so that no meaningless date
      // appears.
      case 3024: return g.Text(n.Instelling.VariatieDatum >= 1 ? DateToText(n.Instelling.VariatieDatum) : std::string());
      // The cast is there because the network is const in this function while the reference is
      // made from a plain pointer. Nothing is changed through it here.
      case 3025: return g.Object(MacroRef(const_cast<TVariant*>(v)));
      case 3026: return g.Object(MacroRef(const_cast<TScenario*>(s)));
      case 3032: return g.Text(v ? v->Omschrijving : std::string());
      case 3033: return g.Text(s ? s->Omschrijving : std::string());
      case 3041: return g.Text(e.Klant);
      case 3042: return g.Text(e.Plaats);
      case 3043: return g.Text(e.Land);
      case 3044: return g.Text(e.Project);
      case 3045: return g.Text(e.Omschrijving);
      case 3046: return g.Text(e.Versie);
      case 3047: return g.Text(e.Status);
      case 3048: return g.Text(e.Door);
      default: return false;
    }
  }
  if (id >= 2010 && id <= 2149) {
    const TOptions* p = g.C.ProgramOptions;
    switch (id) {
      case 2010: return g.Text(ProgramVersion());
      // Without program options the directories read as empty texts and not as errors. The numbers
      // from 2101 on come from the calculation options, which are always followed.
      case 2011: return g.Text(p ? p->TypeFile1 : std::string());
      case 2012: return g.Text(p ? p->Dir_NetwerkFiles : std::string());
      case 2013: return g.Text(p ? p->Dir_MacroFiles : std::string());
      case 2014: return g.Text(p ? p->Dir_Temp : std::string());
      case 2015: return g.Text(p ? p->Dir_Backup : std::string());
      case 2101: return g.Real(o.Frequentie);
      case 2102: return g.Bool(o.GeleiderTemperatuurToepassen);
      case 2103: return g.Real(o.GeleiderTemperatuur);
      case 2104: return g.Real(o.Wexa_WarmteWeerstand);
      case 2111: return g.Real(o.LS_Umin);
      case 2112: return g.Real(o.LS_Umax);
      case 2113: return g.Real(o.LS_BedrijfstijdOpwekkingVerlies);
      case 2114: return g.Real(o.LS_PrijsKWhVerlies);
      case 2115: return g.Real(o.LS_PrijsKWVerlies);
      case 2116: return g.Real(o.LS_BedrijfstijdBelastingVerlies);
      case 2117: return g.Real(o.LS_NettoRente);
      case 2118: return g.Real(o.LS_MinimaleOpwekking);
      case 2119: return g.Real(o.LS_MinimaleBelasting);
      case 2121: return g.Real(o.AV_UaRmCurve);
      case 2122: return g.Text(o.AV_ItgCurve);
      case 2123: return g.Real(o.AV_Foutfase);
      case 2124: return g.Real(o.AV_Aanraakwijze);
      case 2125: return g.Real(o.AV_KabelResolutie);
      case 2126: return g.Real(o.AV_Boogweerstand);
      case 2127: return g.Real(o.AV_Schoeiselweerstand);
      case 2128: return g.Real(o.AV_GeleiderTemperatuurDikkekabel);
      case 2129: return g.Real(o.AV_GeleiderTemperatuurDunnekabel);
      case 2131: return g.Real(o.Kortsluiting_KabelResolutie);
      case 2132: return g.Real(o.Kortsluiting_MaxFoutTijd);
      case 2133: return g.Real(o.Kortsluiting_GeleiderTemperatuurDikkekabel);
      case 2134: return g.Real(o.Kortsluiting_GeleiderTemperatuurDunnekabel);
      // The stiffness limits are arrays of which the macro language shows the entry at index 1
      // only.
      case 2141: return g.Real(o.SV_Faseasym[1]);
      case 2142: return g.Real(o.SV_Pasym[1]);
      case 2143: return g.Real(o.SV_Qasym[1]);
      case 2144: return g.Real(o.SV_MaxDipasym[1]);
      case 2145: return g.Real(o.SV_MaxImpedantieasym[1]);
      case 2146: return g.Real(o.SV_Psym[1]);
      case 2147: return g.Real(o.SV_Qsym[1]);
      case 2148: return g.Real(o.SV_MaxDipsym[1]);
      case 2149: return g.Real(o.SV_MaxImpedantiesym[1]);
      default: return false;
    }
  }
  return false;
}

// The target of an id: the given object when it belongs to the id's class, else the object
// of the id's kind named name.
TMacroObjectRef ResolveTarget(const TMacroGetContext& c, int32_t kind, const std::string* name,
                              const TMacroObjectRef& object) {
  // Without a name the macro gave an object, and that must be of the kind the id asks for;
  // otherwise the outcome is empty and GetAttributeValue reports that the object was not found.
  // This check is what makes the later static_casts valid.
  if (name == nullptr) {
    TKardonObject* d = object.Drawn();
    const uint8_t ok = GetObjectKindCode(d);
    // Nodes and three-winding transformers have a class of their own, so the class code is enough.
    // Branches, elements and secondary objects cover several kinds and need MacroKindOfObject as
    // well: a cable given to a link attribute is refused.
    if (kind == 10) return ok == okKnooppunt ? object : TMacroObjectRef{};
    if (kind >= 21 && kind <= 26) return ok == okTak && MacroKindOfObject(d) == kind ? object : TMacroObjectRef{};
    if (kind == 29) return ok == okDwTrafo ? object : TMacroObjectRef{};
    if (kind >= 31 && kind <= 46) return ok == okElement && MacroKindOfObject(d) == kind ? object : TMacroObjectRef{};
    if (kind >= 51 && kind <= 56) return ok == okSecundair && MacroKindOfObject(d) == kind ? object : TMacroObjectRef{};
    // Indexed with kind minus 60, so the order must follow the kind numbers that GetShared uses:
    // 60 behaviour, 61 growth, 62 selection, 63 sheet, 64 variant and 65 scenario.
    static constexpr TMacroObjectKind shared[] = {TMacroObjectKind::Behaviour, TMacroObjectKind::Growth,
                                                  TMacroObjectKind::Selection, TMacroObjectKind::Sheet,
                                                  TMacroObjectKind::Variant,   TMacroObjectKind::Scenario};
    if (kind >= 60 && kind <= 65) return object.Kind == shared[kind - 60] ? object : TMacroObjectRef{};
    return {};
  }
  TMacroObjectRef found;
  // The error of the search is dropped on purpose of the return path: the caller looks at whether
  // found is empty and then reports its own preset code.
  int32_t ignored = 0;
  FindMacroObject(*c.Network, MacroObjectKindName(kind), *name, found, ignored);
  return found;
}

}  // namespace

// Attribute names are matched without regard to case, by raising the text before the lookup. The
// id 0 means unknown. Error is written only in that case, so the caller has to start from 0 to be
// able to read it afterwards.
int32_t GetAttributeId(std::string_view text, int32_t& error) {
  const int32_t id = LookUpMacroAttributeId(AsciiUpperCase(text));
  if (id == 0) error = macroerr::OnbekendAttribuut;
  return id;
}

// Puts the kind of the object in front of the attribute and looks up the whole name: "x" asked of
// a sheet becomes "SHEET.x" and is found as "SHEET.X". The same attribute thus gets a different id
// for each kind of object, and that id fits the check in ResolveTarget.
int32_t GetObjectAttributeId(std::string_view attribute, const TMacroObjectRef& object, int32_t& error) {
  std::string prefix;
  switch (object.Kind) {
    case TMacroObjectKind::System: prefix = "SYSTEM."; break;
    case TMacroObjectKind::Options: prefix = "OPTIONS."; break;
    case TMacroObjectKind::Network: prefix = "NETWORK."; break;
    case TMacroObjectKind::Behaviour: prefix = "LOADBEHAVIOUR."; break;
    case TMacroObjectKind::Growth: prefix = "LOADGROWTH."; break;
    case TMacroObjectKind::Selection: prefix = "SELECTION."; break;
    case TMacroObjectKind::Sheet: prefix = "SHEET."; break;
    case TMacroObjectKind::Variant: prefix = "VARIANT."; break;
    case TMacroObjectKind::Scenario: prefix = "SCENARIO."; break;
    case TMacroObjectKind::Object: {
      const int32_t kind = MacroKindOfObject(object.Drawn());
      // Kind 0 leaves the prefix empty, which ends below as an unknown attribute. Without that the
      // bare attribute name would be looked up.
      if (kind != 0) prefix = std::string(MacroObjectKindName(kind)) + ".";
      break;
    }
    default: break;
  }
  if (prefix.empty()) {
    error = macroerr::OnbekendAttribuut;
    return 0;
  }
  return GetAttributeId(prefix + std::string(attribute), error);
}

// Splits the id, finds the object and asks the getters in turn until one has answered. An id from
// 10000 on is the kind times 1000 plus a number: 26723 is kind 26 and number 723. Below that it
// belongs to the system, the options or the network, and needs no object.
bool GetAttributeValue(const TMacroGetContext& context, int32_t id, const std::string* name,
                       const TMacroObjectRef& object, TTypedValue& value, int32_t& error) {
  // Set beforehand as the outcome of any path that returns false without a reason of its own. It
  // covers an object that was not found and also an attribute without a value for this object,
  // such as type data when there is no type.
  error = macroerr::GetterObjectNietGevonden;
  // The getters fill this local value, so the caller's value stays as it was when the read fails.
  // The error is passed by reference and does change on the way.
  TTypedValue out;
  TGet g{context, out, error};
  bool ok = false;
  if (id < 10000) {
    ok = GetSystemNetworkOptions(g, id);
  } else {
    const int32_t kind = id / 1000;
    const int32_t nr = id % 1000;
    const TMacroObjectRef target = ResolveTarget(context, kind, name, object);
    if (target.IsNone()) return false;
    if (kind >= 60) {
      ok = GetShared(g, target, kind, nr);
    } else {
      TKardonObject* o = target.Drawn();
      bool served = false;
      // The shared families go first, then reliability, then the getter of the class. Each next
      // step runs only when the one before did not serve the number, so an earlier step hides a
      // later one that uses the same number.
      ok = GetDrawnFamily(g, o, kind, nr, served);
      if (!served) ok = GetReliabilityAndSwitching(g, o, nr, served);
      if (!served) {
        // Chosen by the class of the object itself, which makes each cast match. The kind from the
        // id is passed on to branches and elements, since those getters cover several kinds.
        switch (GetObjectKindCode(o)) {
          case okKnooppunt: ok = GetNode(g, static_cast<TKnooppunt*>(o), nr); break;
          case okTak: ok = GetBranch(g, static_cast<TTak*>(o), kind, nr, id); break;
          case okElement: ok = GetElement(g, static_cast<TElement*>(o), kind, nr); break;
          case okSecundair: ok = GetSecondary(g, static_cast<TSecundair*>(o), nr); break;
          case okDwTrafo: ok = GetThreeWinding(g, *static_cast<TDwTrafo*>(o), nr); break;
          default: break;
        }
      }
    }
  }
  // Both conditions are needed. A getter that returns true without clearing the preset error is
  // treated as failed, which is why each value goes through a TGet helper or clears Error itself.
  if (ok && error == 0) {
    value = std::move(out);
    return true;
  }
  return false;
}

}  // namespace wexa
