/*
 * Reconnects drawn objects by rewriting their node or carrier pointers together with the node
 * lists that mirror them, and joins two nodes into one. The two Can functions turn the selection
 * into arguments for a move, and MoveObjectToNode picks the move by object kind. A move changes
 * the model first and then runs the check for its kind on the new situation; it either puts the
 * links back or goes on to stamp Revision and adapt the presentations. MergeNodes works the other
 * way round: it refuses before it touches anything, and records objects for undo just before
 * changing them.
 */
#include "core/editing/verplaatsen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/editing/undointern.h"
#include "core/editing/verwijzingen.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/nummering.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/controle_takken.h"
#include "platform/clock.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The hook is optional. Null means no presentation was found or no hook is set, and callers then
// keep the node presentation they had.
TKnooppuntPresentatie* NearestOn(const TTekenHaken& hooks, const TKnooppunt& node, const TSheet* sheet, int32_t x,
                                 int32_t y) {
  if (hooks.FindNearestNodePresentationOnSheet) return hooks.FindNearestNodePresentationOnSheet(node, sheet, x, y);
  return nullptr;
}

// Keeps a point inside the node's connection stretch.
void ClampToConnectionRange(const TTekenHaken& hooks, const TKnooppuntPresentatie& np, int32_t& x, int32_t& y) {
  // Both coordinates are input and result. Without the hook the point stays as it is, so callers
  // need no test of their own.
  if (!hooks.GetNodeConnectionRange) return;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  hooks.GetNodeConnectionRange(np, x1, y1, x2, y2);
  ClampPointToPointPairBox(x, y, x1, y1, x2, y2);
}

}  // namespace

int32_t GetCarrierSideAtNode(const TKardonObject& carrier, const TKnooppunt& node) {
  switch (GetObjectKindCode(&carrier)) {
    case okTak: {
      const auto& b = static_cast<const TTak&>(carrier);
      // The second end is tested first, so a branch with both ends on the node gives 2, not 1.
      return b.SecKnoop == &node ? 2 : b.FirstKnoop == &node ? 1 : 0;
    }
    case okDwTrafo: {
      const auto& t = static_cast<const TDwTrafo&>(carrier);
      return t.ThirdKnoop == &node ? 3 : t.SecKnoop == &node ? 2 : t.FirstKnoop == &node ? 1 : 0;
    }
    case okElement:
      return static_cast<const TElement&>(carrier).Knooppunt == &node ? 1 : 0;
    default:
      return 0;
  }
}

// Finds the direction of the move from which of the two nodes the object touches. The nodes are
// filled in only on success, but object can be set on a false result too, so callers must go by
// the return value.
bool CanMoveObjectBetweenNodes(const TNetwerk& network, const TSheet* sheet, TKardonObject*& object,
                               TKnooppunt*& fromNode, TKnooppunt*& toNode) {
  TKnooppunt* a = nullptr;
  TKnooppunt* b = nullptr;
  object = nullptr;
  if (!GetTwoSelectedNodes(network, sheet, a, b) || !GetSingleSelectedBranchLikeObject(network, sheet, object))
    return false;
  auto pair = [&](bool touchesA) {
    fromNode = touchesA ? a : b;
    toNode = touchesA ? b : a;
    return true;
  };
  switch (GetObjectKindCode(object)) {
    case okTak: {
      auto* t = static_cast<TTak*>(object);
      const bool ta = t->FirstKnoop == a || t->SecKnoop == a;
      const bool tb = t->FirstKnoop == b || t->SecKnoop == b;
      // Equal flags cover two refusals: the branch touches neither node, so there is nothing to
      // move, or it touches both, so there is no single direction and a move would put both ends
      // on one node.
      if (ta == tb) return false;
      return pair(ta);
    }
    case okDwTrafo: {
      auto* t = static_cast<TDwTrafo*>(object);
      const bool ta = t->FirstKnoop == a || t->SecKnoop == a || t->ThirdKnoop == a;
      const bool tb = t->FirstKnoop == b || t->SecKnoop == b || t->ThirdKnoop == b;
      // The same rule over three ends. With ends on a, a and c the object touches only a, so it
      // may go to b, and both ends at a will move together.
      if (ta == tb) return false;
      return pair(ta);
    }
    case okElement: {
      auto* e = static_cast<TElement*>(object);
      if (e->Knooppunt != a && e->Knooppunt != b) return false;
      TKnooppunt* other = e->Knooppunt == a ? b : a;
      if (GetElementKindCode(e) == ekNetvoeding && !IsNodeWithoutSource(*other)) return false;
      return pair(e->Knooppunt == a);
    }
    default:
      return false;
  }
}

bool CanMoveSecondary(const TNetwerk& network, const TSheet* sheet, TSecundair*& secondary, TKnooppunt*& node,
                      TKardonObject*& carrier) {
  if (!GetSingleSelectedNode(network, sheet, node) || !GetSingleSelectedSecondary(network, sheet, secondary) ||
      !GetSingleSelectedBranchLikeObject(network, sheet, carrier))
    return false;
  // Side 0 means the carrier does not touch the node. It has to be ruled out before the side is
  // handed to CanPlaceSecondary.
  const int32_t side = GetCarrierSideAtNode(*carrier, *node);
  return side != 0 && CanPlaceSecondary(GetSecondaryKindCode(secondary), carrier, side, network);
}

bool MoveElementToNode(TElement& element, TKnooppunt& toNode, std::vector<std::string>& messages,
                       const TTekenHaken& hooks) {
  TKnooppunt* from = element.Knooppunt;
  // The old place is kept for a failed check: an element at index 2 of five goes back to index 2.
  // An element without a node gives -1 and has no list to return to.
  const std::ptrdiff_t pos = from != nullptr ? undo_intern::EraseItem(from->ElementLijst, &element) : -1;
  const int16_t oldNumber = element.SubNr;
  element.Knooppunt = &toNode;
  toNode.ElementLijst.push_back(&element);
  std::string text;
  // The element already hangs at the new node here, in both its pointer and the list, so the check
  // judges the situation after the move.
  if (!CheckElement(&element, text, false, false)) {
    messages.push_back(text);
    // Relies on the element still being last in the list, where the push above put it.
    toNode.ElementLijst.pop_back();
    element.Knooppunt = from;
    if (from != nullptr) undo_intern::InsertItem(from->ElementLijst, &element, pos);
    element.SubNr = oldNumber;
    return false;
  }
  element.Revision = Now();
  // Numbering comes after relinking, because AssignFreeElementSubNumber gets only the element and
  // has to find the new node through it.
  element.SubNr = 0;
  AssignFreeElementSubNumber(element);
  for (TKardonObjectPresentatie* base : element.Presentaties) {
    auto* p = dynamic_cast<TElementPresentatie*>(base);
    if (p == nullptr) continue;
    if (!HasNodePresentationOnSheet(&toNode, p->Sheet)) {
      // Where the new node is not drawn, the element's drawing has nothing to hang on. It is
      // marked deleted but stays in Presentaties, so the loop can go on over an unchanged list.
      p->Deleted = true;
      continue;
    }
    TKnooppuntPresentatie* np = NearestOn(hooks, toNode, p->Sheet, p->X, p->Y);
    if (np == nullptr) continue;
    p->KnooppuntPresentatie = np;
    // Clamping works on copies because only the coordinate along the rail may change. With a
    // vertical symbol and a stretch from (100, 0) to (100, 80), an element at (140, 95) ends at
    // (140, 80) and keeps its distance from the rail. Other symbols leave the position alone.
    int32_t x = p->X;
    int32_t y = p->Y;
    ClampToConnectionRange(hooks, *np, x, y);
    if (np->Symbool == ksVerticaal) p->Y = y;
    if (np->Symbool == ksHorizontaal) p->X = x;
    if (hooks.SetDefaultElementTextOffsets) hooks.SetDefaultElementTextOffsets(element, *p);
  }
  return true;
}

bool MoveBranchEnds(TTak& branch, TKnooppunt& fromNode, TKnooppunt& toNode, std::vector<std::string>& messages,
                    const TTekenHaken& hooks) {
  // Fixed before anything changes, since afterwards a moved end can't be told from one that was at
  // toNode already. Both the way back and the redrawing go by these flags. Both are true when the
  // branch starts and ends at fromNode.
  const bool first = branch.FirstKnoop == &fromNode;
  const bool second = branch.SecKnoop == &fromNode;
  // Each end has its own list in the node, so each needs its own old position.
  std::ptrdiff_t firstPos = -1;
  std::ptrdiff_t secondPos = -1;
  if (first) {
    firstPos = undo_intern::EraseItem(fromNode.FirstTakken, &branch);
    branch.FirstKnoop = &toNode;
    toNode.FirstTakken.push_back(&branch);
  }
  if (second) {
    secondPos = undo_intern::EraseItem(fromNode.SecTakken, &branch);
    branch.SecKnoop = &toNode;
    toNode.SecTakken.push_back(&branch);
  }
  std::string text;
  if (!CheckBranch(&branch, text, false, false)) {
    messages.push_back(text);
    // Only ends that were moved are put back; an end that stood at toNode before the call must
    // stay there.
    if (first) {
      std::erase(toNode.FirstTakken, &branch);
      branch.FirstKnoop = &fromNode;
      undo_intern::InsertItem(fromNode.FirstTakken, &branch, firstPos);
    }
    if (second) {
      std::erase(toNode.SecTakken, &branch);
      branch.SecKnoop = &fromNode;
      undo_intern::InsertItem(fromNode.SecTakken, &branch, secondPos);
    }
    return false;
  }
  branch.Revision = Now();
  for (TKardonObjectPresentatie* base : branch.Presentaties) {
    auto* p = dynamic_cast<TTakPresentatie*>(base);
    if (p == nullptr) continue;
    // One moved end without a node on the sheet takes the whole branch drawing off that sheet,
    // even if the other end is still drawn there.
    if (!HasNodePresentationOnSheet(&toNode, p->Sheet)) {
      p->Deleted = true;
      continue;
    }
    for (int side = 1; side <= 2; ++side) {
      if ((side == 1 && !first) || (side == 2 && !second)) continue;
      auto& corners = side == 1 ? p->FirstHoeken : p->SecHoeken;
      auto& end = side == 1 ? p->FirstKnooppuntPresentatie : p->SecKnooppuntPresentatie;
      // Without corners there is no point to measure from, so (0, 0) serves as the search point.
      // The end is set before routing, so that the route can run to the new node.
      if (corners.empty()) {
        if (TKnooppuntPresentatie* np = NearestOn(hooks, toNode, p->Sheet, 0, 0)) end = np;
        if (hooks.RouteBranchPresentation) hooks.RouteBranchPresentation(branch, *p);
      } else if (TKnooppuntPresentatie* np = NearestOn(hooks, toNode, p->Sheet, corners[0]->X, corners[0]->Y)) {
        end = np;
        // Corner 0 is the one at the node. With corners (10, 5) and (30, 5) only the first is
        // pulled onto the connection stretch, and the rest of the drawn route stays.
        ClampToConnectionRange(hooks, *np, corners[0]->X, corners[0]->Y);
      }
    }
    if (hooks.SetDefaultBranchTextOffsets) hooks.SetDefaultBranchTextOffsets(branch, *p);
  }
  return true;
}

bool MoveThreeWindingEnds(TDwTrafo& t, TKnooppunt& fromNode, TKnooppunt& toNode, std::vector<std::string>& messages,
                          const TTekenHaken& hooks) {
  // Index i means the same winding in all the arrays of this function: 2 stands for ThirdKnoop,
  // ThirdDwTrafos, ThirdHoeken and ThirdKnooppuntPresentatie. Their orders must stay equal, or an
  // end would land in another winding's list.
  TKnooppunt** ends[3] = {&t.FirstKnoop, &t.SecKnoop, &t.ThirdKnoop};
  std::vector<TDwTrafo*> TKnooppunt::*lists[3] = {&TKnooppunt::FirstDwTrafos, &TKnooppunt::SecDwTrafos,
                                                   &TKnooppunt::ThirdDwTrafos};
  bool moved[3] = {};
  std::ptrdiff_t pos[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) {
    if (*ends[i] != &fromNode) continue;
    moved[i] = true;
    pos[i] = undo_intern::EraseItem(fromNode.*lists[i], &t);
    *ends[i] = &toNode;
    (toNode.*lists[i]).push_back(&t);
  }
  std::string text;
  if (!CheckThreeWindingTransformer(&t, text, false, false)) {
    messages.push_back(text);
    for (int i = 0; i < 3; ++i) {
      // Windings that did not move have position -1 and must be skipped, or the transformer would
      // be added to lists of fromNode where it never stood.
      if (!moved[i]) continue;
      std::erase(toNode.*lists[i], &t);
      *ends[i] = &fromNode;
      undo_intern::InsertItem(fromNode.*lists[i], &t, pos[i]);
    }
    return false;
  }
  t.Revision = Now();
  for (TKardonObjectPresentatie* base : t.Presentaties) {
    auto* p = dynamic_cast<TDwTrafoPresentatie*>(base);
    if (p == nullptr) continue;
    if (!HasNodePresentationOnSheet(&toNode, p->Sheet)) {
      p->Deleted = true;
      continue;
    }
    std::vector<THoekPunt*>* corners[3] = {&p->FirstHoeken, &p->SecHoeken, &p->ThirdHoeken};
    TKnooppuntPresentatie** endp[3] = {&p->FirstKnooppuntPresentatie, &p->SecKnooppuntPresentatie,
                                       &p->ThirdKnooppuntPresentatie};
    for (int i = 0; i < 3; ++i) {
      if (!moved[i]) continue;
      // An end without corners has no point to search from or to clamp, so it searches from (0, 0)
      // and changes only its node presentation.
      const bool none = corners[i]->empty();
      TKnooppuntPresentatie* np = NearestOn(hooks, toNode, p->Sheet, none ? 0 : (*corners[i])[0]->X,
                                            none ? 0 : (*corners[i])[0]->Y);
      if (np == nullptr) continue;
      *endp[i] = np;
      if (!none) ClampToConnectionRange(hooks, *np, (*corners[i])[0]->X, (*corners[i])[0]->Y);
    }
  }
  return true;
}

// An element has one node, so its move takes the old node from the element itself and ignores
// fromNode. Other kinds return false without a message.
bool MoveObjectToNode(TNetwerk&, TKardonObject& object, TKnooppunt& fromNode, TKnooppunt& toNode,
                      std::vector<std::string>& messages, const TTekenHaken& hooks) {
  switch (GetObjectKindCode(&object)) {
    case okTak:
      return MoveBranchEnds(static_cast<TTak&>(object), fromNode, toNode, messages, hooks);
    case okDwTrafo:
      return MoveThreeWindingEnds(static_cast<TDwTrafo&>(object), fromNode, toNode, messages, hooks);
    case okElement:
      return MoveElementToNode(static_cast<TElement&>(object), toNode, messages, hooks);
    default:
      return false;
  }
}

bool MoveSecondaryToCarrier(TNetwerk&, TSecundair& secondary, TKardonObject& carrier, TKnooppunt& node,
                            std::vector<std::string>& messages, const TTekenHaken& hooks) {
  TKardonObject* oldCarrier = secondary.KardonObject;
  const int8_t oldSide = secondary.Zijde;
  secondary.KardonObject = &carrier;
  // The side must be set before the check, which sees only the secondary. It becomes 0 if the
  // carrier does not touch the node; CanMoveSecondary rules that out beforehand.
  secondary.Zijde = static_cast<int8_t>(GetCarrierSideAtNode(carrier, node));
  std::string text;
  if (!CheckSecondary(&secondary, text, false, false)) {
    messages.push_back(text);
    // No node list is involved in this move, so restoring the carrier and the side undoes it
    // completely.
    secondary.KardonObject = oldCarrier;
    secondary.Zijde = oldSide;
    return false;
  }
  secondary.Revision = Now();
  for (TKardonObjectPresentatie* base : secondary.Presentaties) {
    auto* p = dynamic_cast<TSecundairPresentatie*>(base);
    if (p == nullptr) continue;
    if (!HasObjectPresentationOnSheet(&carrier, p->Sheet)) {
      p->Deleted = true;
      continue;
    }
    if (hooks.FindPresentationOnSheet) p->KardonObjectPresentatie = hooks.FindPresentationOnSheet(carrier, p->Sheet);
    if (hooks.SetDefaultSecondaryTextOffsets) hooks.SetDefaultSecondaryTextOffsets(secondary, *p);
  }
  return true;
}

// ---- Merging two nodes ----

namespace {

int32_t ConnectionCount(const TKnooppunt& n) {
  // The counting functions also report selected objects; that number is taken in here only because
  // they ask for it.
  int32_t branches = 0, transformers = 0, elements = 0, selected = 0;
  CountBranchesAtNode(&n, branches, selected);
  CountThreeWindingTransformersAtNode(&n, transformers, selected);
  CountElementsAtNode(&n, AllElementKinds, elements, selected);
  return branches + transformers + elements;
}

// An empty text counts as blank too, since the search then finds nothing. A tab counts as content.
bool IsBlank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Calls fn with every reference to a node that an object holds besides its own ends.
template <class Fn>
void ForEachNodeReferenceInNetwork(TNetwerk& network, Fn&& fn) {
  // Elements are reached only through the list of their node, so one that hangs in no node's list
  // is not visited. The callback gets the reference itself and can rewrite it, but must not change
  // the lists being walked.
  for (TKnooppunt* n : network.KnoopLijst)
    for (TElement* e : n->ElementLijst) ForEachNodeReference(*e, [&](TKnooppunt*& ref) { fn(*e, ref); });
  for (TTak* b : network.TakLijst) ForEachNodeReference(*b, [&](TKnooppunt*& ref) { fn(*b, ref); });
}

}  // namespace

bool MergeNodes(TKnooppunt& first, TKnooppunt& second, TNetwerk& network, TUndoList& undoList,
                std::vector<std::string>& messages, const TTekenHaken& hooks) {
  if (&first == &second) return false;
  // True only for the two different nodes, in either order. An object with two ends on the same
  // node gives false and does not block the merge.
  auto joins = [&](const TKnooppunt* x, const TKnooppunt* y) { return x == &first || x == &second ? (y == &first || y == &second) && x != y : false; };
  for (const TTak* b : network.TakLijst) {
    if (!IsBranchDeleted(b) && joins(b->FirstKnoop, b->SecKnoop)) {
      messages.push_back(Vertaal("Samenvoegen niet mogelijk: een tak verbindt de twee knooppunten"));
      return false;
    }
  }
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (IsThreeWindingTransformerDeleted(t)) continue;
    if (joins(t->FirstKnoop, t->SecKnoop) || joins(t->FirstKnoop, t->ThirdKnoop) || joins(t->SecKnoop, t->ThirdKnoop)) {
      messages.push_back(Vertaal("Samenvoegen niet mogelijk: een driewikkelingstransformator verbindt de twee knooppunten"));
      return false;
    }
  }
  // The strict comparison keeps first on a tie: 3 against 3 leaves k as first, 2 against 5 makes k
  // second. From here on k is the keeper and g the node that goes.
  const bool swap = ConnectionCount(first) < ConnectionCount(second);
  TKnooppunt& k = swap ? second : first;
  TKnooppunt& g = swap ? first : second;
  // Has to run before the object is changed, so that undo gets the old state. With an empty undo
  // list the merge goes ahead unrecorded.
  auto record = [&](TKardonObject* o) {
    if (!undoList.empty()) AddObjectToUndoSession(undoList, 0, network, o, nullptr);
  };
  record(&k);
  record(&g);

  // Holds the presentations of g on sheets where k is drawn as well. Connections drawn to these
  // jump to another place and need new routes or text offsets; elsewhere k takes over the position
  // of g.
  std::vector<TKardonObjectPresentatie*> replaced;
  const std::vector<TKardonObjectPresentatie*> gone = g.Presentaties;
  for (TKardonObjectPresentatie* base : gone) {
    auto* p = dynamic_cast<TKnooppuntPresentatie*>(base);
    if (p == nullptr || IsNodePresentationDeleted(p)) continue;
    if (HasNodePresentationPresentOnSheet(&k, p->Sheet)) {
      replaced.push_back(p);
    } else {
      TKnooppuntPresentatie* added = AddNodePresentation(&k, p->Sheet, p->X, p->Y);
      CopyNodePresentation(*p, *added);
    }
    // Marked rather than freed, because connected drawings still point at it and wasReplaced
    // compares those pointers later.
    p->Deleted = true;
  }
  auto wasReplaced = [&](const TKardonObjectPresentatie* p) {
    return std::find(replaced.begin(), replaced.end(), p) != replaced.end();
  };
  // The keeper's own data wins, and g only fills gaps. The names and ID are cut to 25, 15 and 25
  // characters, while the note is taken whole.
  if (IsBlank(k.Naam) && !IsBlank(g.Naam)) k.Naam = g.Naam.substr(0, 25);
  if (IsBlank(k.ShortNaam) && !IsBlank(g.ShortNaam)) k.ShortNaam = g.ShortNaam.substr(0, 15);
  if (IsBlank(k.ID) && !IsBlank(g.ID)) k.ID = g.ID.substr(0, 25);
  if (IsBlank(k.Notitie) && !IsBlank(g.Notitie)) k.Notitie = g.Notitie;
  // Zero counts as not filled in, for each coordinate apart: (0, 7) at the keeper and (4, 9) at g
  // give (4, 7).
  if (k.GX == 0 && g.GX != 0) k.GX = g.GX;
  if (k.GY == 0 && g.GY != 0) k.GY = g.GY;
  k.Bijzonderheden.AddStrings(g.Bijzonderheden);

  // The list of g stays intact until the loop is done, so each element is still at its old place
  // in it when it is recorded.
  const std::vector<TElement*> elements = g.ElementLijst;
  for (TElement* e : elements) {
    record(e);
    e->Knooppunt = &k;
    k.ElementLijst.push_back(e);
    e->Revision = Now();
    // Elements moved earlier in this loop count too. If k has 1 and 2 and g brings 2 and 3, the 2
    // becomes 3, after which the 3 clashes and becomes 4.
    const bool clash = std::any_of(k.ElementLijst.begin(), k.ElementLijst.end(),
                                   [&](const TElement* o) { return o != e && o->SubNr == e->SubNr; });
    if (clash) {
      e->SubNr = 0;
      AssignFreeElementSubNumber(*e);
    }
    for (TKardonObjectPresentatie* base : e->Presentaties) {
      auto* p = dynamic_cast<TElementPresentatie*>(base);
      if (p == nullptr) continue;
      // Must be read before the next line overwrites the pointer it tests.
      const bool again = wasReplaced(p->KnooppuntPresentatie);
      if (TKnooppuntPresentatie* np = NearestOn(hooks, k, p->Sheet, p->X, p->Y)) p->KnooppuntPresentatie = np;
      if (again && hooks.SetDefaultElementTextOffsets) hooks.SetDefaultElementTextOffsets(*e, *p);
    }
  }
  g.ElementLijst.clear();

  // Deleted branches are relinked as well, so that g keeps no branch. The sides are handled apart,
  // because a branch with both ends at g stands in both of its lists.
  for (TTak* b : network.TakLijst) {
    for (int side = 1; side <= 2; ++side) {
      TKnooppunt*& end = side == 1 ? b->FirstKnoop : b->SecKnoop;
      if (end != &g) continue;
      record(b);
      std::vector<TTak*>& from = side == 1 ? g.FirstTakken : g.SecTakken;
      std::vector<TTak*>& to = side == 1 ? k.FirstTakken : k.SecTakken;
      std::erase(from, b);
      to.push_back(b);
      end = &k;
      b->Revision = Now();
      for (TKardonObjectPresentatie* base : b->Presentaties) {
        auto* p = dynamic_cast<TTakPresentatie*>(base);
        if (p == nullptr) continue;
        TKnooppuntPresentatie*& endp = side == 1 ? p->FirstKnooppuntPresentatie : p->SecKnooppuntPresentatie;
        const bool again = wasReplaced(endp);
        if (TKnooppuntPresentatie* np = NearestOn(hooks, k, p->Sheet, 0, 0)) endp = np;
        // Where k took over the position of g the branch keeps its drawn route; only a replaced
        // end needs a new one.
        if (again) {
          if (hooks.RouteBranchPresentation) hooks.RouteBranchPresentation(*b, *p);
          if (hooks.SetDefaultBranchTextOffsets) hooks.SetDefaultBranchTextOffsets(*b, *p);
        }
      }
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    TKnooppunt** ends[3] = {&t->FirstKnoop, &t->SecKnoop, &t->ThirdKnoop};
    std::vector<TDwTrafo*> TKnooppunt::*lists[3] = {&TKnooppunt::FirstDwTrafos, &TKnooppunt::SecDwTrafos,
                                                     &TKnooppunt::ThirdDwTrafos};
    for (int i = 0; i < 3; ++i) {
      // Each end is tested by itself, so a transformer with two windings at g moves both, each to
      // the matching list of k.
      if (*ends[i] != &g) continue;
      record(t);
      std::erase(g.*lists[i], t);
      (k.*lists[i]).push_back(t);
      *ends[i] = &k;
      t->Revision = Now();
      for (TKardonObjectPresentatie* base : t->Presentaties) {
        auto* p = dynamic_cast<TDwTrafoPresentatie*>(base);
        if (p == nullptr) continue;
        TKnooppuntPresentatie** endp[3] = {&p->FirstKnooppuntPresentatie, &p->SecKnooppuntPresentatie,
                                           &p->ThirdKnooppuntPresentatie};
        if (TKnooppuntPresentatie* np = NearestOn(hooks, k, p->Sheet, 0, 0)) *endp[i] = np;
      }
    }
  }
  // Control and earthing references would otherwise name a node without connections.
  ForEachNodeReferenceInNetwork(network, [&](TKardonObject& owner, TKnooppunt*& ref) {
    // The elements of g hang in the list of k by now, so the walk reaches them there. Only owners
    // that really name g are recorded, and the assignment writes straight into the owner's field.
    if (ref != &g) return;
    record(&owner);
    ref = &k;
  });
  k.Revision = Now();
  return true;
}

}  // namespace wexa
