/*
 * Takes positions, courses and looks for objects of one network from their counterparts in
 * another, pairing sheets by name. One entry places what is unplaced, the other moves what is
 * selected on a single sheet. Placing describes each kind of object by four callbacks, which one
 * shared routine runs: it first revives unplaced presentations on their own sheets and adds new
 * ones only when the object is still unplaced after that. Nodes are handled before what hangs on
 * them, since followers are accepted only on sheets where their nodes or carrier are drawn. Moving
 * overwrites presentations that are already there, then routes the branches on the sheet whose
 * ends came loose.
 */
#include "core/editing/plaatsenvolgens.h"

#include <functional>
#include <string>

#include "core/drawing/routering.h"
#include "core/drawing/tekstposities.h"
#include "core/editing/plaatsen.h"
#include "core/editing/tegenhangers.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// The counterpart's first live presentation on a sheet named like the given one.
TKardonObjectPresentatie* CounterpartPresentationOn(const TKardonObject* counterpart, const TSheet* sheet) {
  // A null counterpart gives null, so the result of a search that found nothing can be passed
  // straight in. Sheets are compared by Naam because the two networks have their own sheet
  // objects, whose pointers never match.
  if (counterpart == nullptr || sheet == nullptr) return nullptr;
  for (TKardonObjectPresentatie* q : counterpart->Presentaties)
    if (!IsPresentationDeleted(q) && q->Sheet != nullptr && q->Sheet->Naam == sheet->Naam) return q;
  return nullptr;
}

// Null when there is no such sheet; callers then leave that place out, as placing creates no
// sheets.
TSheet* LiveSheetNamed(const TNetwerk& network, const std::string& name) {
  for (TSheet* s : network.SheetLijst)
    if (!s->Deleted && s->Naam == name) return s;
  return nullptr;
}

// A user who restyled a presentation keeps that style; an untouched one takes the other's.
bool HasDefaultLooks(const TKardonObjectPresentatie& p) {
  // Dikte 0 and 1 both count as untouched. Size, text settings and visibility are not looked at.
  return p.Kleur == 0 && (p.Dikte == 0 || p.Dikte == 1) && p.Stijl == 0;
}

// Copies more than HasDefaultLooks tests: size, text settings and visibility come along with
// colour, thickness and line style.
void CopyLooks(const TKardonObjectPresentatie& q, TKardonObjectPresentatie& p) {
  p.Kleur = q.Kleur;
  p.Dikte = q.Dikte;
  p.Stijl = q.Stijl;
  p.Grootte = q.Grootte;
  p.TekstGrootte = q.TekstGrootte;
  p.Lettertype = q.Lettertype;
  p.TekstKleur = q.TekstKleur;
  p.TekstStijl = q.TekstStijl;
  p.TekstOpDeKop = q.TekstOpDeKop;
  p.GeenTekst = q.GeenTekst;
  p.Visible = q.Visible;
}

// With notes false the note's place is left alone, which is how a newly added node presentation is
// filled; reviving and repositioning pass true.
void CopyNodeTextPlaces(const TKnooppuntPresentatie& q, TKnooppuntPresentatie& p, bool notes) {
  p.UpStringsX = q.UpStringsX;
  p.UpStringsY = q.UpStringsY;
  p.StoringStringsX = q.StoringStringsX;
  p.StoringStringsY = q.StoringStringsY;
  if (!notes) return;
  p.NotitieX = q.NotitieX;
  p.NotitieY = q.NotitieY;
}

// Serves repositioning only. Placing an element forces the default text places instead, so there
// these would be overwritten.
void CopyElementTextPlaces(const TElementPresentatie& q, TElementPresentatie& p) {
  p.FirstStringsX = q.FirstStringsX;
  p.FirstStringsY = q.FirstStringsY;
  p.SymStringsX = q.SymStringsX;
  p.SymStringsY = q.SymStringsY;
  p.NotitieX = q.NotitieX;
  p.NotitieY = q.NotitieY;
}

// Text places and course of a branch; reversed: the counterpart runs the other way, so each
// end takes the other end's.
void CopyBranchCourse(const TTakPresentatie& q, TTakPresentatie& p, bool reversed) {
  p.FirstStringsX = reversed ? q.SecStringsX : q.FirstStringsX;
  p.FirstStringsY = reversed ? q.SecStringsY : q.FirstStringsY;
  p.SecStringsX = reversed ? q.FirstStringsX : q.SecStringsX;
  p.SecStringsY = reversed ? q.FirstStringsY : q.SecStringsY;
  // The middle, fault and note places belong to no end, so they are copied as they are in both
  // directions.
  p.MidStringsX = q.MidStringsX;
  p.MidStringsY = q.MidStringsY;
  p.StoringStringsX = q.StoringStringsX;
  p.StoringStringsY = q.StoringStringsY;
  p.NotitieX = q.NotitieX;
  p.NotitieY = q.NotitieY;
  // The lists trade places whole and keep their inner order. Each starts at its own node, so the
  // side at A takes the counterpart's side at A, and no points need to be turned round.
  CopyCornerPointList(reversed ? q.SecHoeken : q.FirstHoeken, p.FirstHoeken);
  CopyCornerPointList(reversed ? q.FirstHoeken : q.SecHoeken, p.SecHoeken);
}

void CopyThreeWindingTextPlaces(const TDwTrafoPresentatie& q, TDwTrafoPresentatie& p) {
  p.FirstStringsX = q.FirstStringsX;
  p.FirstStringsY = q.FirstStringsY;
  p.SecStringsX = q.SecStringsX;
  p.SecStringsY = q.SecStringsY;
  p.ThirdStringsX = q.ThirdStringsX;
  p.ThirdStringsY = q.ThirdStringsY;
  p.MidStringsX = q.MidStringsX;
  p.MidStringsY = q.MidStringsY;
  p.NotitieX = q.NotitieX;
  p.NotitieY = q.NotitieY;
}

void CopyThreeWindingCourse(const TDwTrafoPresentatie& q, TDwTrafoPresentatie& p) {
  CopyCornerPointList(q.FirstHoeken, p.FirstHoeken);
  CopyCornerPointList(q.SecHoeken, p.SecHoeken);
  CopyCornerPointList(q.ThirdHoeken, p.ThirdHoeken);
  // Without a Positie in the counterpart the presentation keeps its own. Values are copied and not
  // the pointer, so that the two networks never share one point.
  if (q.Positie != nullptr) {
    if (p.Positie == nullptr) p.Positie = new THoekPunt();
    p.Positie->X = q.Positie->X;
    p.Positie->Y = q.Positie->Y;
  }
}

void CopySecondaryTextPlaces(const TSecundairPresentatie& q, TSecundairPresentatie& p) {
  p.StringsX = q.StringsX;
  p.StringsY = q.StringsY;
  p.NotitieX = q.NotitieX;
  p.NotitieY = q.NotitieY;
  p.Overzijde = q.Overzijde;
}

void CopyFrameShape(const TKaderPresentatie& q, TKaderPresentatie& p) {
  CopyCornerPointList(q.Hoeken, p.Hoeken);
  // The corner points mean something else for an ellipse or a picture: the shape comes along.
  p.Soort = q.Soort;
}

void SetLegendBox(const TLegendaPresentatie& q, TLegendaPresentatie& p) {
  p.X1 = q.X1;
  p.Y1 = q.Y1;
  p.X2 = q.X2;
  p.Y2 = q.Y2;
}

// One kind's way of placing: may it go on the sheet, what a reused presentation takes,
// what an added one is made with, and what follows either.
struct TPlaceWay {
  // Asked for a sheet of the network being filled, before the other callbacks run there. For
  // followers it says that their nodes or carrier are drawn on that sheet, and After relies on
  // this when it follows those pointers.
  std::function<bool(TSheet*)> CanUse;
  // The first argument is the presentation to change, the second the counterpart's. Position or
  // course is taken in any case; looks only when HasDefaultLooks holds for the first.
  std::function<void(TKardonObjectPresentatie&, const TKardonObjectPresentatie&)> Reuse;
  // Must return a presentation: the result is dereferenced at once for After.
  std::function<TKardonObjectPresentatie*(TSheet*, const TKardonObjectPresentatie&)> Add;
  // Attaches, routes and sets text places once the copying is done. It must be set even when there
  // is nothing to do, because calling an empty std::function throws.
  std::function<void(TKardonObjectPresentatie&)> After;
};

// A presentation is revived only on the sheet it already has; unlike ReuseOrAddPresentation, this
// moves none to another sheet.
void ReuseCounterpartPlaces(TKardonObject& object, const TKardonObject* counterpart, const TPlaceWay& way) {
  if (counterpart == nullptr) return;
  for (TKardonObjectPresentatie* p : object.Presentaties) {
    if (!p->Unplaced || p->Sheet == nullptr || !way.CanUse(p->Sheet)) continue;
    const TKardonObjectPresentatie* q = CounterpartPresentationOn(counterpart, p->Sheet);
    if (q == nullptr) continue;
    // The flags are cleared only once a counterpart place is found, so a presentation without one
    // stays unplaced and available for a later attempt.
    p->Deleted = false;
    p->Unplaced = false;
    way.Reuse(*p, *q);
    way.After(*p);
  }
}

// Goes by the counterpart's presentations: drawn on sheets 1, 2 and 3 while this network has only
// 1 and 3, it yields two new ones.
void AddCounterpartPlaces(TNetwerk& network, const TKardonObject* counterpart, const TPlaceWay& way) {
  if (counterpart == nullptr) return;
  for (const TKardonObjectPresentatie* q : counterpart->Presentaties) {
    if (IsPresentationDeleted(q) || q->Sheet == nullptr) continue;
    TSheet* sheet = LiveSheetNamed(network, q->Sheet->Naam);
    if (sheet == nullptr || !way.CanUse(sheet)) continue;
    TKardonObjectPresentatie* p = way.Add(sheet, *q);
    way.After(*p);
  }
}

void PlaceFromCounterpart(TNetwerk& network, TKardonObject& object, const TKardonObject* counterpart,
                          const TPlaceWay& way) {
  if (!IsUnplaced(object)) return;
  ReuseCounterpartPlaces(object, counterpart, way);
  // Asked again because reviving may have succeeded. An object revived on one sheet gets no extra
  // presentations for the counterpart's other sheets.
  if (IsUnplaced(object)) AddCounterpartPlaces(network, counterpart, way);
}

// Only existence is asked, so the point passed along has no influence on the answer.
bool NodeDrawnOn(const TKnooppunt* node, const TSheet* sheet) {
  return node != nullptr && FindPlacedNodePresentationOnSheet(*node, sheet, 0, 0) != nullptr;
}

// Follows both node pointers without a test; CanUse has already found both nodes drawn on this
// sheet.
void AttachAndRouteBranch(TTak& b, TTakPresentatie& p) {
  p.FirstKnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*b.FirstKnoop, p.Sheet, 0, 0);
  p.SecKnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*b.SecKnoop, p.Sheet, 0, 0);
  // The copied course is kept when both its ends lie in their node symbols here. If either does
  // not, the branch is routed, and its text places are forced because the copied ones belonged to
  // the old course.
  const bool route = !BranchEndsTouchNodes(p, false);
  if (route) RouteBranchPresentation(b, p, 0);
  SetDefaultBranchTextOffsets(b, p, 0, route);
}

// Routes a winding course that left its nodes; text places forced only then.
void TidyThreeWinding(TDwTrafo& t, TDwTrafoPresentatie& p) {
  // ThreeWindingEndsTouchNodes is false for an end without a node too, so the null tests keep such
  // a course from being routed.
  const bool route = p.FirstKnooppuntPresentatie != nullptr && p.SecKnooppuntPresentatie != nullptr &&
                     p.ThirdKnooppuntPresentatie != nullptr && !ThreeWindingEndsTouchNodes(p);
  if (route) RouteThreeWindingPresentation(t, p, 0);
  SetDefaultThreeWindingTextOffsets(t, p, 0, route);
}

// The callbacks of this and the following ways hold a reference to the object, so a way must not
// outlive it. The callers below use each one within a single call.
TPlaceWay NodeWay(TKnooppunt& n) {
  TPlaceWay w;
  w.CanUse = [](TSheet*) { return true; };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TKnooppuntPresentatie&>(pb);
    const auto& q = static_cast<const TKnooppuntPresentatie&>(qb);
    p.X = q.X;
    p.Y = q.Y;
    // The position has been taken by now; a node the user restyled keeps its own symbol, text
    // places and looks.
    if (!HasDefaultLooks(p)) return;
    p.Symbool = q.Symbool;
    CopyNodeTextPlaces(q, p, true);
    CopyLooks(q, p);
    p.SchuineTekst = q.SchuineTekst;
  };
  w.Add = [&n](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TKnooppuntPresentatie&>(qb);
    TKnooppuntPresentatie* p = AddNodePresentation(&n, sheet, q.X, q.Y);
    p->Symbool = q.Symbool;
    CopyNodeTextPlaces(q, *p, false);
    CopyLooks(q, *p);
    p->SchuineTekst = q.SchuineTekst;
    return p;
  };
  // False fills only text places that were never set, so those just copied survive.
  w.After = [](TKardonObjectPresentatie& p) { SetDefaultNodeTextOffsets(static_cast<TKnooppuntPresentatie&>(p), 0, false); };
  return w;
}

TPlaceWay ElementWay(TElement& e) {
  TPlaceWay w;
  // An element can only be drawn at its node, so a sheet without that node is refused and the
  // element stays unplaced there.
  w.CanUse = [&e](TSheet* sheet) { return NodeDrawnOn(e.Knooppunt, sheet); };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TElementPresentatie&>(pb);
    const auto& q = static_cast<const TElementPresentatie&>(qb);
    p.X = q.X;
    p.Y = q.Y;
    if (HasDefaultLooks(p)) CopyLooks(q, p);
  };
  w.Add = [&e](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TElementPresentatie&>(qb);
    TElementPresentatie* p = AddElementPresentation(&e, sheet);
    p->X = q.X;
    p->Y = q.Y;
    CopyLooks(q, *p);
    return p;
  };
  w.After = [&e](TKardonObjectPresentatie& pb) {
    auto& p = static_cast<TElementPresentatie&>(pb);
    // Passing the element's own position picks the nearest drawing of the node when the sheet has
    // several. X and Y must therefore have been set by Reuse or Add first.
    p.KnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*e.Knooppunt, p.Sheet, p.X, p.Y);
    // Forced, because the counterpart's element text places are not copied when placing.
    SetDefaultElementTextOffsets(e, p, true);
  };
  return w;
}

TPlaceWay BranchWay(TTak& b, bool reversed) {
  TPlaceWay w;
  w.CanUse = [&b](TSheet* sheet) { return NodeDrawnOn(b.FirstKnoop, sheet) && NodeDrawnOn(b.SecKnoop, sheet); };
  // Copies end to end without swapping. That holds because the reversed way goes to
  // AddCounterpartPlaces only, which never calls Reuse.
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TTakPresentatie&>(pb);
    const auto& q = static_cast<const TTakPresentatie&>(qb);
    if (HasDefaultLooks(p)) {
      CopyBranchCourse(q, p, false);
      CopyLooks(q, p);
    } else {
      // A restyled branch still takes the counterpart's course, but keeps its own text places and
      // looks.
      CopyCornerPointList(q.FirstHoeken, p.FirstHoeken);
      CopyCornerPointList(q.SecHoeken, p.SecHoeken);
    }
  };
  w.Add = [&b, reversed](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TTakPresentatie&>(qb);
    TTakPresentatie* p = AddBranchPresentation(&b, sheet);
    CopyBranchCourse(q, *p, reversed);
    CopyLooks(q, *p);
    return p;
  };
  w.After = [&b](TKardonObjectPresentatie& p) { AttachAndRouteBranch(b, static_cast<TTakPresentatie&>(p)); };
  return w;
}

TPlaceWay ThreeWindingWay(TDwTrafo& t) {
  TPlaceWay w;
  // With one of the three nodes not drawn on the sheet the transformer is not placed there at all.
  w.CanUse = [&t](TSheet* sheet) {
    return NodeDrawnOn(t.FirstKnoop, sheet) && NodeDrawnOn(t.SecKnoop, sheet) && NodeDrawnOn(t.ThirdKnoop, sheet);
  };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TDwTrafoPresentatie&>(pb);
    const auto& q = static_cast<const TDwTrafoPresentatie&>(qb);
    if (HasDefaultLooks(p)) {
      CopyThreeWindingTextPlaces(q, p);
      CopyLooks(q, p);
    }
    // Outside the test on looks: a restyled transformer also needs the course and position that go
    // with the new node places.
    CopyThreeWindingCourse(q, p);
  };
  w.Add = [&t](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TDwTrafoPresentatie&>(qb);
    TDwTrafoPresentatie* p = AddThreeWindingTransformerPresentation(&t, sheet);
    CopyThreeWindingTextPlaces(q, *p);
    CopyLooks(q, *p);
    CopyThreeWindingCourse(q, *p);
    return p;
  };
  // Attaching comes before tidying, since the test whether the ends touch reads the node
  // presentations set here.
  w.After = [&t](TKardonObjectPresentatie& pb) {
    auto& p = static_cast<TDwTrafoPresentatie&>(pb);
    p.FirstKnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*t.FirstKnoop, p.Sheet, 0, 0);
    p.SecKnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*t.SecKnoop, p.Sheet, 0, 0);
    p.ThirdKnooppuntPresentatie = FindPlacedNodePresentationOnSheet(*t.ThirdKnoop, p.Sheet, 0, 0);
    TidyThreeWinding(t, p);
  };
  return w;
}

// Compares sheet pointers and not names, as the carrier belongs to the same network as the sheet.
TKardonObjectPresentatie* CarrierPresentationOn(const TSecundair& s, const TSheet* sheet) {
  if (s.KardonObject == nullptr) return nullptr;
  for (TKardonObjectPresentatie* p : s.KardonObject->Presentaties)
    if (p->Sheet == sheet && !IsPresentationDeleted(p) && !p->Unplaced) return p;
  return nullptr;
}

TPlaceWay SecondaryWay(TSecundair& s) {
  TPlaceWay w;
  w.CanUse = [&s](TSheet* sheet) { return CarrierPresentationOn(s, sheet) != nullptr; };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TSecundairPresentatie&>(pb);
    const auto& q = static_cast<const TSecundairPresentatie&>(qb);
    // The distance counts as position and is taken before the test on looks, so a restyled
    // presentation gets it too.
    p.Afstand = q.Afstand;
    if (!HasDefaultLooks(p)) return;
    CopySecondaryTextPlaces(q, p);
    CopyLooks(q, p);
  };
  w.Add = [&s](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TSecundairPresentatie&>(qb);
    TSecundairPresentatie* p = AddSecondaryPresentation(&s, sheet);
    CopySecondaryTextPlaces(q, *p);
    p->Afstand = q.Afstand;
    CopyLooks(q, *p);
    return p;
  };
  w.After = [&s](TKardonObjectPresentatie& pb) {
    auto& p = static_cast<TSecundairPresentatie&>(pb);
    // Not null at this point: CanUse accepted this sheet by finding the same carrier presentation.
    p.KardonObjectPresentatie = CarrierPresentationOn(s, p.Sheet);
    SetDefaultSecondaryTextOffsets(s, p, false);
  };
  return w;
}

TPlaceWay TextWay(TTekst& t) {
  TPlaceWay w;
  w.CanUse = [](TSheet*) { return true; };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TTekstPresentatie&>(pb);
    const auto& q = static_cast<const TTekstPresentatie&>(qb);
    p.X = q.X;
    p.Y = q.Y;
    if (HasDefaultLooks(p)) CopyLooks(q, p);
  };
  w.Add = [&t](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TTekstPresentatie&>(qb);
    TTekstPresentatie* p = AddTextPresentation(&t, sheet, q.X, q.Y);
    CopyLooks(q, *p);
    return p;
  };
  // A text hangs on nothing, so there is nothing to attach or route. The empty body is still
  // needed, as After is always called.
  w.After = [](TKardonObjectPresentatie&) {};
  return w;
}

TPlaceWay FrameWay(TKader& f) {
  TPlaceWay w;
  w.CanUse = [](TSheet*) { return true; };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TKaderPresentatie&>(pb);
    const auto& q = static_cast<const TKaderPresentatie&>(qb);
    // The shape is taken whatever the looks are, for without corner points the frame would have no
    // place.
    CopyFrameShape(q, p);
    if (HasDefaultLooks(p)) CopyLooks(q, p);
  };
  w.Add = [&f](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TKaderPresentatie&>(qb);
    TKaderPresentatie* p = AddFramePresentation(&f, sheet);
    CopyFrameShape(q, *p);
    CopyLooks(q, *p);
    return p;
  };
  w.After = [](TKardonObjectPresentatie&) {};
  return w;
}

TPlaceWay LegendWay(TLegenda& l) {
  TPlaceWay w;
  w.CanUse = [](TSheet*) { return true; };
  w.Reuse = [](TKardonObjectPresentatie& pb, const TKardonObjectPresentatie& qb) {
    auto& p = static_cast<TLegendaPresentatie&>(pb);
    const auto& q = static_cast<const TLegendaPresentatie&>(qb);
    // The box is the legend's place, so it is set before the looks are considered; a new legend
    // gets it through Add instead.
    SetLegendBox(q, p);
    if (HasDefaultLooks(p)) CopyLooks(q, p);
  };
  w.Add = [&l](TSheet* sheet, const TKardonObjectPresentatie& qb) -> TKardonObjectPresentatie* {
    const auto& q = static_cast<const TLegendaPresentatie&>(qb);
    TLegendaPresentatie* p = AddLegendPresentation(&l, sheet, q.X1, q.Y1, q.X2, q.Y2);
    CopyLooks(q, *p);
    return p;
  };
  w.After = [](TKardonObjectPresentatie&) {};
  return w;
}

}  // namespace

// Nodes and their elements come first, because the tests for branches, transformers and secondary
// objects ask what is drawn by then. A follower whose node found no counterpart place is refused
// and stays unplaced.
void PlaceUnplacedFromNetwork(TNetwerk& network, const TNetwerk& other) {
  for (TKnooppunt* n : network.KnoopLijst) {
    // Looked up even when the node is placed already, since its elements may still need the
    // counterpart node.
    const TKnooppunt* cn = FindCounterpartNode(other, *n);
    PlaceFromCounterpart(network, *n, cn, NodeWay(*n));
    for (TElement* e : n->ElementLijst)
      PlaceFromCounterpart(network, *e, FindCounterpartElement(cn, *e), ElementWay(*e));
  }
  for (TTak* b : network.TakLijst) {
    // The branch callbacks follow both node pointers, so a branch with a loose end is passed over
    // here.
    if (b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    PlaceFromCounterpart(network, *b, FindCounterpartBranch(other, *b), BranchWay(*b, false));
    // A counterpart drawn the other way round still gives a course, ends swapped.
    if (IsUnplaced(*b)) AddCounterpartPlaces(network, FindCounterpartBranchReversed(other, *b), BranchWay(*b, true));
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t->FirstKnoop == nullptr || t->SecKnoop == nullptr || t->ThirdKnoop == nullptr) continue;
    PlaceFromCounterpart(network, *t, FindCounterpartThreeWinding(other, *t), ThreeWindingWay(*t));
  }
  // After everything else that can carry a secondary object, so that a carrier placed just now is
  // found.
  for (TSecundair* s : network.SecundairLijst)
    PlaceFromCounterpart(network, *s, FindCounterpartSecondary(other, *s), SecondaryWay(*s));
  // Texts, frames and legends depend on no other object, so their place in the order is free.
  for (TTekst* t : network.TekstLijst) PlaceFromCounterpart(network, *t, FindMatchingText(other, *t), TextWay(*t));
  for (TKader* f : network.KaderLijst) PlaceFromCounterpart(network, *f, FindMatchingFrame(other, *f), FrameWay(*f));
  for (TLegenda* l : network.LegendaLijst)
    PlaceFromCounterpart(network, *l, FindMatchingLegend(other, *l), LegendWay(*l));
}

namespace {

// Calls visit for every live presentation on the sheet of a selected object.
template <class P, class O, class Visit>
void ForSelectedOnSheet(O& object, const TSheet& sheet, Visit&& visit) {
  // Selection is asked once for the object, so all its live presentations on the sheet are
  // visited. P must be the type that O holds, as the cast is unchecked.
  if (!object.Selected) return;
  for (TKardonObjectPresentatie* p : object.Presentaties)
    if (p->Sheet == &sheet && !IsPresentationDeleted(p)) visit(static_cast<P&>(*p));
}

}  // namespace

// Changes presentations already on the sheet and adds none. Restyled ones are moved like the rest,
// since HasDefaultLooks is not asked; of the looks only a node's size and symbol are taken.
// Whatever has no counterpart on a sheet of the same name keeps its place.
void RepositionByNetwork(TNetwerk& network, const TSheet& sheet, const TNetwerk& other) {
  for (TKnooppunt* n : network.KnoopLijst) {
    // The search is made only for a selected node; for others null will do, because the visitor is
    // not called for them.
    const TKnooppunt* cn = n->Selected ? FindCounterpartNode(other, *n) : nullptr;
    ForSelectedOnSheet<TKnooppuntPresentatie>(*n, sheet, [&](TKnooppuntPresentatie& p) {
      const auto* q = static_cast<const TKnooppuntPresentatie*>(CounterpartPresentationOn(cn, &sheet));
      if (q == nullptr) return;
      p.X = q->X;
      p.Y = q->Y;
      p.Grootte = q->Grootte;
      p.Symbool = q->Symbool;
      CopyNodeTextPlaces(*q, p, true);
      SetDefaultNodeTextOffsets(p, 0, false);
    });
    for (TElement* e : n->ElementLijst) {
      // Searches the whole other network and not cn, which is null when the node is not selected:
      // an element can be selected without its node.
      const TElement* ce = e->Selected ? FindCounterpartElementInNetwork(other, *e) : nullptr;
      ForSelectedOnSheet<TElementPresentatie>(*e, sheet, [&](TElementPresentatie& p) {
        const auto* q = static_cast<const TElementPresentatie*>(CounterpartPresentationOn(ce, &sheet));
        if (q == nullptr) return;
        p.X = q->X;
        p.Y = q->Y;
        CopyElementTextPlaces(*q, p);
        SetDefaultElementTextOffsets(*e, p, false);
      });
    }
  }
  for (TTak* b : network.TakLijst) {
    if (!b->Selected || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    const TTak* same = FindCounterpartBranch(other, *b);
    // Sought only when no counterpart runs the same way, so at most one of the two pointers is
    // set.
    const TTak* reversed = same == nullptr ? FindCounterpartBranchReversed(other, *b) : nullptr;
    ForSelectedOnSheet<TTakPresentatie>(*b, sheet, [&](TTakPresentatie& p) {
      // A null counterpart gives a null presentation, so with neither direction found the branch
      // keeps its course.
      if (const auto* q = static_cast<const TTakPresentatie*>(CounterpartPresentationOn(same, &sheet))) {
        CopyBranchCourse(*q, p, false);
      } else if (const auto* r = static_cast<const TTakPresentatie*>(CounterpartPresentationOn(reversed, &sheet))) {
        CopyBranchCourse(*r, p, true);
      }
    });
  }
  // Moved nodes can leave any course on the sheet hanging, selected or not.
  for (TTak* b : network.TakLijst)
    for (TKardonObjectPresentatie* base : b->Presentaties) {
      if (base->Sheet != &sheet || IsPresentationDeleted(base)) continue;
      auto& p = static_cast<TTakPresentatie&>(*base);
      // Both ends must be attached for routing. A course that still touches both nodes stays as it
      // is, and only text places never set are filled in.
      const bool route = p.FirstKnooppuntPresentatie != nullptr && p.SecKnooppuntPresentatie != nullptr &&
                         !BranchEndsTouchNodes(p, false);
      if (route) RouteBranchPresentation(*b, p, 0);
      SetDefaultBranchTextOffsets(*b, p, 0, route);
    }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    const TDwTrafo* ct = t->Selected ? FindCounterpartThreeWinding(other, *t) : nullptr;
    ForSelectedOnSheet<TDwTrafoPresentatie>(*t, sheet, [&](TDwTrafoPresentatie& p) {
      const auto* q = static_cast<const TDwTrafoPresentatie*>(CounterpartPresentationOn(ct, &sheet));
      if (q == nullptr) return;
      CopyThreeWindingTextPlaces(*q, p);
      CopyThreeWindingCourse(*q, p);
      // Straight after copying, because the copied ends may not reach this transformer's nodes; it
      // is then routed and its text places are forced.
      TidyThreeWinding(*t, p);
    });
  }
  for (TSecundair* s : network.SecundairLijst) {
    const TSecundair* cs = s->Selected ? FindCounterpartSecondary(other, *s) : nullptr;
    ForSelectedOnSheet<TSecundairPresentatie>(*s, sheet, [&](TSecundairPresentatie& p) {
      const auto* q = static_cast<const TSecundairPresentatie*>(CounterpartPresentationOn(cs, &sheet));
      if (q == nullptr) return;
      p.Afstand = q->Afstand;
      CopySecondaryTextPlaces(*q, p);
      // False, so that the places just copied stay and only unset ones get their default.
      SetDefaultSecondaryTextOffsets(*s, p, false);
    });
  }
  for (TTekst* t : network.TekstLijst) {
    const TTekst* ct = t->Selected ? FindMatchingText(other, *t) : nullptr;
    ForSelectedOnSheet<TTekstPresentatie>(*t, sheet, [&](TTekstPresentatie& p) {
      const auto* q = static_cast<const TTekstPresentatie*>(CounterpartPresentationOn(ct, &sheet));
      if (q == nullptr) return;
      p.X = q->X;
      p.Y = q->Y;
    });
  }
  for (TKader* f : network.KaderLijst) {
    const TKader* cf = f->Selected ? FindMatchingFrame(other, *f) : nullptr;
    ForSelectedOnSheet<TKaderPresentatie>(*f, sheet, [&](TKaderPresentatie& p) {
      const auto* q = static_cast<const TKaderPresentatie*>(CounterpartPresentationOn(cf, &sheet));
      if (q == nullptr) return;
      // The places of the frame's name and texts go with its corner points, so they are taken
      // together.
      CopyCornerPointList(q->Hoeken, p.Hoeken);
      p.NaamX = q->NaamX;
      p.NaamY = q->NaamY;
      p.StringsX = q->StringsX;
      p.StringsY = q->StringsY;
    });
  }
  for (TLegenda* l : network.LegendaLijst) {
    const TLegenda* cl = l->Selected ? FindMatchingLegend(other, *l) : nullptr;
    ForSelectedOnSheet<TLegendaPresentatie>(*l, sheet, [&](TLegendaPresentatie& p) {
      const auto* q = static_cast<const TLegendaPresentatie*>(CounterpartPresentationOn(cl, &sheet));
      // Without a match the legend's box is left as it was.
      if (q != nullptr) SetLegendBox(*q, p);
    });
  }
}

}  // namespace wexa
