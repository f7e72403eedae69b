// Undo and redo: one design in two directions. Each session handled gets a mirror session
// in the other list that holds the present state of everything it touches, then the saved
// state goes back into the live objects.
#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "core/editing/undo.h"
#include "core/editing/undointern.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

using namespace undo_intern;

namespace {

// Carries the context of one MoveSessions call through the sessions it handles. Entry picks the
// handler for an entry's action; the handler writes a mirror entry and then changes the live
// object.
struct THerstel {
  TNetwerk& net;
  // Together with mode this goes into the visibility tests that decide which restored objects
  // become selected.
  const TSheet* sheet;
  int32_t mode;
  // The handlers for Deleted flags depend on this direction. The handlers for created objects read
  // their direction from the entry instead.
  bool undo;
  // Goes from false to true and is not reset between sessions, so one network change among several
  // sessions is enough to report it.
  bool changed = false;
  // Not owned: the list the mirror was put in owns it. It must point to the current session's
  // mirror before Entry runs.
  TUndoSession* mirror = nullptr;

  // Accepts null, so callers can pass an absent connection. It can set Selected but does not clear
  // it.
  void SelectIfVisible(TKardonObject* o) const {
    if (o != nullptr && TestObjectVisibility(o, sheet, mode)) o->Selected = true;
  }

  // ---- Memberships ----

  static void CollectMemberships(const TNetwerk& network, TKardonObject* o, TUndoObject& e) {
    // InSelecties and SelectiePosities run in parallel: position k belongs to selection k. An
    // object that is third in its selection is recorded as 2.
    e.HasSelecties = true;
    e.InSelecties = CollectSelectionMemberships(network, o);
    e.SelectiePosities.clear();
    for (TSelectie* s : e.InSelecties) {
      auto it = std::find(s->KardonObjecten.begin(), s->KardonObjecten.end(), o);
      e.SelectiePosities.push_back(static_cast<std::size_t>(it - s->KardonObjecten.begin()));
    }
  }

  // Object becomes a member of exactly the selections the entry names, at its old place.
  void RestoreSelectionMemberships(TKardonObject* o, const TUndoObject& e) const {
    for (TSelectie* s : net.SelectieLijst) {
      auto at = std::find(e.InSelecties.begin(), e.InSelecties.end(), s);
      if (at == e.InSelecties.end()) {
        // The entry does not name this selection, so the object joined it after the state was
        // recorded and has to leave it again.
        std::erase(s->KardonObjecten, o);
        continue;
      }
      // An object that is already a member keeps its present place, which also prevents a double
      // membership.
      if (std::find(s->KardonObjecten.begin(), s->KardonObjecten.end(), o) != s->KardonObjecten.end()) continue;
      const std::size_t k = static_cast<std::size_t>(at - e.InSelecties.begin());
      // Without a recorded position for this selection, -1 is passed to InsertItem as "no known
      // place".
      const std::ptrdiff_t pos =
          k < e.SelectiePosities.size() ? static_cast<std::ptrdiff_t>(e.SelectiePosities[k]) : -1;
      InsertItem(s->KardonObjecten, o, pos);
    }
  }

  // Moves the variant items, scenario items and events that refer to the object from their lists
  // into the mirror entry, each with its parent and its index. Without this the lists would go on
  // referring to an object that is out of the network.
  void TakeOutItems(TKardonObject* o, TUndoObject& m) const {
    for (TVariant* v : net.VariantLijst) {
      for (std::size_t i = 0; i < v->Items.size();) {
        if (v->Items[i]->KardonObject == o) {
          // After the erase the next item has slid into index i, so i stays put. Two neighbouring
          // items at 1 and 2 are therefore both recorded with position 1.
          m.InVarianten.push_back({v, v->Items[i], i});
          v->Items.erase(v->Items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    }
    for (TScenario* s : net.ScenarioLijst) {
      for (std::size_t i = 0; i < s->Items.size();) {
        if (s->Items[i]->KardonObject == o) {
          m.InScenarios.push_back({s, s->Items[i], i});
          s->Items.erase(s->Items.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    }
    for (TDynamischenCasus* d : net.DynamischenLijst) {
      for (std::size_t i = 0; i < d->Gebeurtenissen.size();) {
        if (d->Gebeurtenissen[i]->KardonObject == o) {
          m.InDynamischen.push_back({d, d->Gebeurtenissen[i], i});
          d->Gebeurtenissen.erase(d->Gebeurtenissen.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    }
  }

  // The positions were taken one after another while items left, so putting them back in
  // the order they were taken out gives every item its old place.
  static void GiveBackItems(TUndoObject& e) {
    // The walk goes from the last record to the first. Take [A, x, y, B] with x and y both
    // recorded at 1: y goes in first and gives [A, y, B], then x at 1 gives [A, x, y, B]. Walking
    // forward would swap x and y.
    for (auto it = e.InVarianten.rbegin(); it != e.InVarianten.rend(); ++it) {
      InsertItem(it->Variant->Items, it->VariantItem, static_cast<std::ptrdiff_t>(it->Positie));
    }
    for (auto it = e.InScenarios.rbegin(); it != e.InScenarios.rend(); ++it) {
      InsertItem(it->Scenario->Items, it->ScenarioItem, static_cast<std::ptrdiff_t>(it->Positie));
    }
    for (auto it = e.InDynamischen.rbegin(); it != e.InDynamischen.rend(); ++it) {
      InsertItem(it->Casus->Gebeurtenissen, it->Gebeurtenis, static_cast<std::ptrdiff_t>(it->Positie));
    }
    // The items are back in their lists, so the entry lets go of them and names none twice.
    e.InVarianten.clear();
    e.InScenarios.clear();
    e.InDynamischen.clear();
  }

  // ---- Created drawn objects: out of the network and back ----

  void Detach(TKardonObject* o, const TUndoObject& e, bool railSystem) {
    // The new mirror entry receives everything Reattach needs later: the memberships, the items
    // taken out and the place in each list.
    TUndoObject& m = Append(*mirror);
    m.HetObject = e.HetObject;
    m.InfoObject = e.InfoObject;
    // Has to come before the removal from the selections, because afterwards there are no
    // memberships or positions left to collect.
    CollectMemberships(net, o, m);
    RemoveFromAllSelections(net, o);
    TakeOutItems(o, m);
    TUndoListPositions& p = m.Posities;
    switch (GetObjectKindCode(o)) {
      case okKnooppunt: {
        auto* n = static_cast<TKnooppunt*>(o);
        p.Netwerk = EraseItem(net.KnoopLijst, n);
        // Eind[0] is free for a node, as it has no ends, and holds its place in the rail system's
        // list.
        if (railSystem && n->Railsysteem != nullptr) p.Eind[0] = EraseItem(n->Railsysteem->Knooppunten, n);
        break;
      }
      case okTak: {
        auto* b = static_cast<TTak*>(o);
        p.Netwerk = EraseItem(net.TakLijst, b);
        // The branch keeps its own pointers to its nodes and only the nodes' lists lose it.
        // Reattach follows those pointers to find the same lists again. Eind[0] belongs to the
        // first end, Eind[1] to the second.
        if (b->FirstKnoop != nullptr) p.Eind[0] = EraseItem(b->FirstKnoop->FirstTakken, b);
        if (b->SecKnoop != nullptr) p.Eind[1] = EraseItem(b->SecKnoop->SecTakken, b);
        break;
      }
      case okDwTrafo: {
        auto* t = static_cast<TDwTrafo*>(o);
        p.Netwerk = EraseItem(net.DwTrafoLijst, t);
        if (t->FirstKnoop != nullptr) p.Eind[0] = EraseItem(t->FirstKnoop->FirstDwTrafos, t);
        if (t->SecKnoop != nullptr) p.Eind[1] = EraseItem(t->SecKnoop->SecDwTrafos, t);
        if (t->ThirdKnoop != nullptr) p.Eind[2] = EraseItem(t->ThirdKnoop->ThirdDwTrafos, t);
        break;
      }
      case okElement: {
        auto* x = static_cast<TElement*>(o);
        // An element is listed at its node and in no network list handled here, so
        // Posities.Netwerk stays unused.
        if (x->Knooppunt != nullptr) p.Eind[0] = EraseItem(x->Knooppunt->ElementLijst, x);
        break;
      }
      case okSecundair:
        p.Netwerk = EraseItem(net.SecundairLijst, static_cast<TSecundair*>(o));
        break;
      case okTekst:
        p.Netwerk = EraseItem(net.TekstLijst, static_cast<TTekst*>(o));
        break;
      case okKader:
        p.Netwerk = EraseItem(net.KaderLijst, static_cast<TKader*>(o));
        break;
      case okLegenda:
        p.Netwerk = EraseItem(net.LegendaLijst, static_cast<TLegenda*>(o));
        break;
      default:
        throw std::bad_cast();
    }
    m.SavedObject = o;  // the mirror owns it while it is out of the network
    const uint8_t k = GetObjectKindCode(o);
    // This relies on the numeric order of the kind codes: a kind placed between these two counts
    // as a network change too.
    if (k >= okKnooppunt && k <= okSecundair) changed = true;
  }

  void Reattach(TKardonObject* o, TUndoObject& e, bool railSystem) {
    // No SavedObject is set on this mirror entry. That is how CreatedDrawn knows, on the way back,
    // that the object is in the network and must be detached.
    TUndoObject& m = Append(*mirror);
    m.HetObject = e.HetObject;
    m.InfoObject = e.InfoObject;
    e.SavedObject = nullptr;  // the network owns it again
    const TUndoListPositions& p = e.Posities;
    switch (GetObjectKindCode(o)) {
      case okKnooppunt: {
        auto* n = static_cast<TKnooppunt*>(o);
        // The lists are filled at the places Detach recorded. This works out because entries are
        // replayed in reverse, so each list has the same contents as right after the removal.
        InsertItem(net.KnoopLijst, n, p.Netwerk);
        if (railSystem && n->Railsysteem != nullptr) InsertItem(n->Railsysteem->Knooppunten, n, p.Eind[0]);
        break;
      }
      case okTak: {
        auto* b = static_cast<TTak*>(o);
        InsertItem(net.TakLijst, b, p.Netwerk);
        // The branch still points to its nodes from before it was detached, so those nodes must be
        // back in use by the time the network is worked with again.
        if (b->FirstKnoop != nullptr) InsertItem(b->FirstKnoop->FirstTakken, b, p.Eind[0]);
        if (b->SecKnoop != nullptr) InsertItem(b->SecKnoop->SecTakken, b, p.Eind[1]);
        break;
      }
      case okDwTrafo: {
        auto* t = static_cast<TDwTrafo*>(o);
        InsertItem(net.DwTrafoLijst, t, p.Netwerk);
        if (t->FirstKnoop != nullptr) InsertItem(t->FirstKnoop->FirstDwTrafos, t, p.Eind[0]);
        if (t->SecKnoop != nullptr) InsertItem(t->SecKnoop->SecDwTrafos, t, p.Eind[1]);
        if (t->ThirdKnoop != nullptr) InsertItem(t->ThirdKnoop->ThirdDwTrafos, t, p.Eind[2]);
        break;
      }
      case okElement: {
        auto* x = static_cast<TElement*>(o);
        if (x->Knooppunt != nullptr) InsertItem(x->Knooppunt->ElementLijst, x, p.Eind[0]);
        break;
      }
      case okSecundair:
        InsertItem(net.SecundairLijst, static_cast<TSecundair*>(o), p.Netwerk);
        break;
      case okTekst:
        InsertItem(net.TekstLijst, static_cast<TTekst*>(o), p.Netwerk);
        break;
      case okKader:
        InsertItem(net.KaderLijst, static_cast<TKader*>(o), p.Netwerk);
        break;
      case okLegenda:
        InsertItem(net.LegendaLijst, static_cast<TLegenda*>(o), p.Netwerk);
        break;
      default:
        break;
    }
    // Uses the memberships Detach collected; a selection the entry does not name will not contain
    // the object.
    RestoreSelectionMemberships(o, e);
    GiveBackItems(e);
    SelectIfVisible(o);
    const uint8_t k = GetObjectKindCode(o);
    if (k >= okKnooppunt && k <= okSecundair) changed = true;
  }

  // Toggles a created object in or out of the network. The entry itself tells the direction: when
  // SavedObject equals HetObject, the entry is holding the object outside the network and it goes
  // back in. Otherwise it is in the network and goes out.
  void CreatedDrawn(TUndoObject& e, bool railSystem) {
    TKardonObject* o = e.HetObject.KardonObject();
    if (o == nullptr) throw std::bad_cast();
    if (e.SavedObject == e.HetObject) {
      Reattach(o, e, railSystem);
    } else {
      Detach(o, e, railSystem);
    }
  }

  // The same toggle for objects that stand in one network list. Undoing a new sheet at index 2
  // erases it, stores 2 and lets the mirror hold the sheet; redo finds SavedObject equal to
  // HetObject and inserts it at 2 again.
  template <class T>
  void CreatedShared(TUndoObject& e, std::vector<T*>& list, TUndoKind kind) {
    // The kind passed in must belong to T, the element type of the list; a handle that does not
    // yield a T ends in bad_cast.
    T* o = e.HetObject.As<T>(kind);
    if (o == nullptr) throw std::bad_cast();
    TUndoObject& m = Append(*mirror);
    m.HetObject = e.HetObject;
    m.InfoObject = e.InfoObject;
    if (e.SavedObject == e.HetObject) {
      // Cleared before the insert, so the entry no longer holds an object that the network list
      // has again.
      e.SavedObject = nullptr;
      InsertItem(list, o, e.Posities.Netwerk);
    } else {
      FreeSaved(e.SavedObject);  // the name copy of a new rail system
      e.SavedObject = nullptr;
      m.Posities.Netwerk = EraseItem(list, o);
      m.SavedObject = e.HetObject;
    }
  }

  // Chooses the network list by the kind of the handle, because a session for a new object can
  // concern any of these kinds.
  void CreatedOther(TUndoObject& e) {
    switch (e.HetObject.Kind()) {
      case TUndoKind::KardonObject:
        // With false a node's place in its rail system's list is left alone; the node split is the
        // case that passes true.
        CreatedDrawn(e, false);
        break;
      case TUndoKind::RailSysteem:
        CreatedShared(e, net.RailsysteemLijst, TUndoKind::RailSysteem);
        break;
      case TUndoKind::Sheet:
        CreatedShared(e, net.SheetLijst, TUndoKind::Sheet);
        break;
      case TUndoKind::Gedrag:
        CreatedShared(e, net.GedragLijst, TUndoKind::Gedrag);
        break;
      case TUndoKind::Groei:
        CreatedShared(e, net.GroeiLijst, TUndoKind::Groei);
        break;
      case TUndoKind::Patroon:
        CreatedShared(e, net.PatroonLijst, TUndoKind::Patroon);
        break;
      case TUndoKind::Selectie:
        CreatedShared(e, net.SelectieLijst, TUndoKind::Selectie);
        break;
      case TUndoKind::Mutueel:
        CreatedShared(e, net.MutueelLijst, TUndoKind::Mutueel);
        break;
      case TUndoKind::Variant:
        CreatedShared(e, net.VariantLijst, TUndoKind::Variant);
        break;
      case TUndoKind::Scenario:
        CreatedShared(e, net.ScenarioLijst, TUndoKind::Scenario);
        break;
      case TUndoKind::DynamischenCasus:
        CreatedShared(e, net.DynamischenLijst, TUndoKind::DynamischenCasus);
        break;
      default:
        throw std::bad_cast();
    }
  }

  // Toggles a new presentation in its owner's list. InfoObject must name the owner, since the
  // handle of the presentation alone does not lead to it here.
  void CreatedPresentation(TUndoObject& e) {
    TKardonObjectPresentatie* p = e.HetObject.Presentatie();
    TKardonObject* owner = e.InfoObject.KardonObject();
    if (p == nullptr || owner == nullptr) throw std::bad_cast();
    TUndoObject& m = Append(*mirror);
    m.HetObject = e.HetObject;
    m.InfoObject = e.InfoObject;
    if (e.SavedObject == e.HetObject) {
      e.SavedObject = nullptr;
      // Posities.Netwerk serves here as the index in the owner's Presentaties, not in a network
      // list.
      InsertItem(owner->Presentaties, p, e.Posities.Netwerk);
      if (TestObjectVisibility(owner, sheet, mode) || IsPresentationOnSheet(p, sheet)) owner->Selected = true;
    } else {
      m.Posities.Netwerk = EraseItem(owner->Presentaties, p);
      m.SavedObject = e.HetObject;
    }
    changed = true;
  }

  // ---- State swaps ----

  // Where a restored element or branch end goes back into a node's list: the place it held
  // when its state was recorded.
  void RestoreConnections(TKardonObject& live, const TKardonObject& saved, const TUndoListPositions& pos) const {
    // Adjusts the nodes' lists but leaves the object's own node pointers as they are. It compares
    // present and saved nodes, so it has to run while the live object still points to its present
    // ones.
    switch (GetObjectKindCode(&live)) {
      case okElement: {
        auto& l = static_cast<TElement&>(live);
        auto& c = static_cast<const TElement&>(saved);
        // With the same node on both sides nothing moves, and the element keeps its place in the
        // list.
        if (l.Knooppunt != c.Knooppunt) {
          if (l.Knooppunt != nullptr) EraseItem(l.Knooppunt->ElementLijst, &l);
          if (c.Knooppunt != nullptr) InsertItem(c.Knooppunt->ElementLijst, &l, pos.Eind[0]);
        }
        break;
      }
      case okTak: {
        auto& l = static_cast<TTak&>(live);
        auto& c = static_cast<const TTak&>(saved);
        // The ends are compared separately. If a branch ran from A to B and the saved state says A
        // to C, A's list is untouched, B's SecTakken loses the branch and C's SecTakken gets it at
        // Eind[1].
        if (l.FirstKnoop != c.FirstKnoop) {
          if (l.FirstKnoop != nullptr) EraseItem(l.FirstKnoop->FirstTakken, &l);
          if (c.FirstKnoop != nullptr) InsertItem(c.FirstKnoop->FirstTakken, &l, pos.Eind[0]);
        }
        if (l.SecKnoop != c.SecKnoop) {
          if (l.SecKnoop != nullptr) EraseItem(l.SecKnoop->SecTakken, &l);
          if (c.SecKnoop != nullptr) InsertItem(c.SecKnoop->SecTakken, &l, pos.Eind[1]);
        }
        break;
      }
      case okDwTrafo: {
        auto& l = static_cast<TDwTrafo&>(live);
        auto& c = static_cast<const TDwTrafo&>(saved);
        if (l.FirstKnoop != c.FirstKnoop) {
          if (l.FirstKnoop != nullptr) EraseItem(l.FirstKnoop->FirstDwTrafos, &l);
          if (c.FirstKnoop != nullptr) InsertItem(c.FirstKnoop->FirstDwTrafos, &l, pos.Eind[0]);
        }
        if (l.SecKnoop != c.SecKnoop) {
          if (l.SecKnoop != nullptr) EraseItem(l.SecKnoop->SecDwTrafos, &l);
          if (c.SecKnoop != nullptr) InsertItem(c.SecKnoop->SecDwTrafos, &l, pos.Eind[1]);
        }
        // The third end follows the same rule with Eind[2], so the three recorded places must stay
        // in the order first, second, third.
        if (l.ThirdKnoop != c.ThirdKnoop) {
          if (l.ThirdKnoop != nullptr) EraseItem(l.ThirdKnoop->ThirdDwTrafos, &l);
          if (c.ThirdKnoop != nullptr) InsertItem(c.ThirdKnoop->ThirdDwTrafos, &l, pos.Eind[2]);
        }
        break;
      }
      default:
        break;
    }
  }

  // Copies the saved state C of entry e into live object L; the mirror entry m already holds
  // L's present state. Presentations the live object has beyond the saved state go into m
  // (not freed: other records may name them); those e holds come back first.
  void RestoreDrawn(TKardonObject& l, const TKardonObject& c, TUndoObject& e, TUndoObject& m, bool memberships,
                    bool railSystem) {
    // Must precede CopyDrawnObject: the present node pointers are needed to find the lists the
    // object has to leave.
    RestoreConnections(l, c, e.Posities);
    // Selection is a matter of the screen and not of the recorded state, so the present flag is
    // kept across the copy.
    const bool selected = l.Selected;
    auto& live = l.Presentaties;
    if (live.size() > c.Presentaties.size()) {
      // With three live presentations and two saved ones, the third moves to the mirror before
      // resize drops its pointer. On the way back two are live and three saved, and that same
      // object returns from ExtraPresentaties.
      m.ExtraPresentaties.assign(live.begin() + static_cast<std::ptrdiff_t>(c.Presentaties.size()), live.end());
      live.resize(c.Presentaties.size());
    } else {
      std::size_t k = 0;
      while (live.size() < c.Presentaties.size() && k < e.ExtraPresentaties.size()) {
        live.push_back(e.ExtraPresentaties[k++]);
      }
      // Only the k presentations put back leave the entry; the rest remain in its list.
      e.ExtraPresentaties.erase(e.ExtraPresentaties.begin(),
                                e.ExtraPresentaties.begin() + static_cast<std::ptrdiff_t>(k));
    }
    CopyDrawnObject(c, l);
    l.Selected = selected;
    // The node's pointer and the lists of both rail systems change together, so they keep
    // agreeing. Either side may be null, for a node that had or gets no rail system. The place in
    // the list was not recorded for this case, hence -1.
    if (railSystem && GetObjectKindCode(&l) == okKnooppunt) {
      auto& n = static_cast<TKnooppunt&>(l);
      TRailSysteem* back = static_cast<const TKnooppunt&>(c).Railsysteem;
      if (n.Railsysteem != back) {
        if (n.Railsysteem != nullptr) std::erase(n.Railsysteem->Knooppunten, &n);
        if (back != nullptr) InsertItem(back->Knooppunten, &n, -1);
        n.Railsysteem = back;
      }
    }
    // When memberships is false the object stays in the selections it is in now.
    if (memberships) RestoreSelectionMemberships(&l, e);
    SelectIfVisible(&l);
  }

  // Exchanges the present and saved state of a drawn object while its address stays the same, so
  // other references to it remain valid. The caller says whether the swap counts as a network
  // change and whether memberships and rail system are restored too.
  void SwapDrawn(TUndoObject& e, bool memberships, bool setsChanged, bool railSystem = false) {
    TKardonObject* l = e.HetObject.KardonObject();
    TKardonObject* c = e.SavedObject.KardonObject();
    if (l == nullptr || c == nullptr) throw std::bad_cast();
    // The present state is recorded before RestoreDrawn overwrites it. The next line relies on
    // this call having put its entry last in the mirror.
    RecordObject(*mirror, net, l);
    TUndoObject& m = *mirror->UndoObjects.back();
    // Collected even when this swap does not restore memberships, so the mirror entry is complete
    // either way.
    CollectMemberships(net, l, m);
    RestoreDrawn(*l, *c, e, m, memberships, railSystem);
    if (setsChanged) changed = true;
  }

  // Records the present fields and then copies the saved ones into the same presentation object.
  // It leaves changed alone, unlike adding or deleting a presentation.
  void SwapPresentation(TUndoObject& e) {
    TKardonObjectPresentatie* p = e.HetObject.Presentatie();
    TKardonObjectPresentatie* c = e.SavedObject.Presentatie();
    if (p == nullptr || c == nullptr) throw std::bad_cast();
    RecordPresentation(*mirror, p, e.InfoObject);
    CopyRecordedPresentationFields(*c, *p);
    TKardonObject* owner = e.InfoObject.KardonObject();
    if (owner != nullptr && TestPresentationVisibility(p, sheet, mode)) owner->Selected = true;
  }

  // Recording must come first, because copying back overwrites the state that the mirror needs.
  void SwapShared(TUndoObject& e, bool setsChanged) {
    RecordShared(*mirror, e.HetObject);
    CopySharedBack(e.SavedObject, e.HetObject);
    if (setsChanged) changed = true;
  }

  // Handles entries that hold a tap position instead of a copy of the whole object.
  void SwapTap(TUndoObject& e) {
    TKardonObject* l = e.HetObject.KardonObject();
    auto* t = e.SavedObject.As<TTrapstand>(TUndoKind::Trapstand);
    if (l == nullptr || t == nullptr) throw std::bad_cast();
    RecordTapPosition(*mirror, l);
    // The transformer types keep their tap position in different fields, two of them as 16-bit
    // values, so the real type decides where it is written.
    if (auto* tr = dynamic_cast<TTrafo*>(l)) {
      tr->Trapstand = static_cast<int16_t>(t->Trapstand);
    } else if (auto* st = dynamic_cast<TSpecialTrafo*>(l)) {
      st->Trapstand = static_cast<int16_t>(t->Trapstand);
    } else if (auto* dw = dynamic_cast<TDwTrafo*>(l)) {
      dw->Trapstand_u = t->Trapstand;
    }
    SelectIfVisible(l);
    changed = true;
  }

  // Null is allowed for the mutual coupling as well as for either of its connections.
  void SelectConnections(const TMutueel* m) const {
    if (m == nullptr) return;
    SelectIfVisible(m->Verbinding1);
    SelectIfVisible(m->Verbinding2);
  }

  // ---- Deleted flags ----

  template <class T>
  void SetDeleted(TUndoObject& e, TUndoKind kind) {
    // A deleted object of these kinds stays in its list and only its flag changes, so the mirror
    // needs no copy. Undo sets Deleted to false, redo sets it to true.
    T* o = e.HetObject.As<T>(kind);
    if (o == nullptr) throw std::bad_cast();
    AppendWithoutCopy(*mirror, e.HetObject, e.InfoObject);
    o->Deleted = !undo;
  }

  void DeletedPresentation(TUndoObject& e) {
    TKardonObjectPresentatie* p = e.HetObject.Presentatie();
    if (p == nullptr) throw std::bad_cast();
    AppendWithoutCopy(*mirror, e.HetObject, e.InfoObject);
    p->Deleted = !undo;
    // Only undo brings the presentation back into view, so only then is its owner selected.
    if (undo) {
      TKardonObject* owner = e.InfoObject.KardonObject();
      // One of three tests suffices: the presentation is visible on the sheet, or mode is 0 and it
      // lies on the sheet, or mode is 1 and it has a sheet at all.
      if (owner != nullptr &&
          (IsPresentationVisibleOnSheet(p, sheet) || (mode == 0 && IsPresentationOnSheet(p, sheet)) ||
           (mode == 1 && p->Sheet != nullptr))) {
        owner->Selected = true;
      }
    }
    changed = true;
  }

  // ---- One entry ----

  void Entry(const TUndoSession& s, TUndoObject& e);
};

// The action of the session decides how an entry is read, and within some actions the kind of the
// object and the focus object decide further. Mirrors copy the action and focus, so undo and redo
// take the same branches.
void THerstel::Entry(const TUndoSession& s, TUndoObject& e) {
  TKardonObject* drawn = e.HetObject.KardonObject();
  const uint8_t kind = GetObjectKindCode(drawn);
  switch (s.UndoAction) {
    case uaNieuwObject:
      CreatedOther(e);
      break;
    case uaNieuwPresentatie:
      CreatedPresentation(e);
      break;
    case uaNieuwRailsysteem:
      if (e.HetObject.Kind() == TUndoKind::RailSysteem) {
        CreatedShared(e, net.RailsysteemLijst, TUndoKind::RailSysteem);
      } else {
        // The session also holds the nodes concerned; they are swapped with their rail system
        // link, while the rail system itself is added or taken out.
        SwapDrawn(e, false, true, true);
      }
      break;
    case uaEditRailsysteem:
      if (e.HetObject.Kind() == TUndoKind::RailSysteem) {
        SwapShared(e, false);
      } else {
        SwapDrawn(e, false, true, true);
      }
      break;
    case uaVerwijderPresentatie:
      DeletedPresentation(e);
      break;
    case uaVerwijderSheet:
      SetDeleted<TSheet>(e, TUndoKind::Sheet);
      break;
    case uaVerwijderGedrag:
      SetDeleted<TGedrag>(e, TUndoKind::Gedrag);
      break;
    case uaVerwijderGroei:
      SetDeleted<TGroei>(e, TUndoKind::Groei);
      break;
    case uaVerwijderPatroon:
      SetDeleted<TPatroon>(e, TUndoKind::Patroon);
      break;
    case uaVerwijderSelectie:
      SetDeleted<TSelectie>(e, TUndoKind::Selectie);
      break;
    case uaVerwijderRailsysteem:
      SetDeleted<TRailSysteem>(e, TUndoKind::RailSysteem);
      break;
    case uaVerwijderMutueel: {
      SetDeleted<TMutueel>(e, TUndoKind::Mutueel);
      // After redo the coupling is deleted again, so its connections are selected on undo only.
      if (undo) SelectConnections(e.HetObject.As<TMutueel>(TUndoKind::Mutueel));
      break;
    }
    case uaVerwijderVariant:
      SetDeleted<TVariant>(e, TUndoKind::Variant);
      break;
    case uaVerwijderScenario:
      SetDeleted<TScenario>(e, TUndoKind::Scenario);
      break;
    case uaVerwijderDynamischenCasus:
      SetDeleted<TDynamischenCasus>(e, TUndoKind::DynamischenCasus);
      break;
    case uaEditPickedPresentatie:
    case uaEditPresentatie:
      SwapPresentation(e);
      break;
    case uaEditKardonObject:
      SwapDrawn(e, true, true);
      break;
    case uaUpdateTypen:
    case uaNeemOverVariant:
      // These sessions can mix drawn and shared objects; drawn is null for the shared ones.
      if (drawn != nullptr) {
        SwapDrawn(e, true, true);
      } else {
        SwapShared(e, true);
      }
      break;
    case uaEditSheet:
    case uaEditVariant:
    case uaEditScenario:
    case uaEditDynamischenCasus:
    case uaEditSelectie:
    case uaEditEigenschappen:
      // These edits are restored without reporting a network change, in contrast to the two groups
      // below.
      SwapShared(e, false);
      break;
    case uaEditGedrag:
    case uaEditGroei:
    case uaEditPatroon:
      SwapShared(e, true);
      break;
    case uaEditMutueel:
      SwapShared(e, true);
      SelectConnections(e.HetObject.As<TMutueel>(TUndoKind::Mutueel));
      break;
    case uaEditCommentaar:
    case uaEditHyperlinks:
    case uaEditVariabelen:
      break;  // handled per session
    case uaTrafoRegelingen:
      SwapTap(e);
      break;
    case uaSplitsTak:
      // A SavedObject that is present but differs from HetObject is a real copy, so this node
      // existed before the split. A node without one, or holding itself, was created by the split
      // and is toggled below.
      if (kind == okKnooppunt && e.SavedObject.KardonObject() != nullptr && e.SavedObject != e.HetObject) {
        // the node a split was given to land on: its presentations moved or grew
        SwapDrawn(e, false, true);
      } else if (kind == okKnooppunt) {
        CreatedDrawn(e, false);
      } else if (kind == okTak && e.HetObject == s.FocusObject) {
        // The focus object is the branch that was split: it existed before and gets its old state
        // back. Another branch in the session is new and goes in or out of the network.
        SwapDrawn(e, false, true);
      } else if (kind == okTak) {
        CreatedDrawn(e, false);
      } else if (kind == okSecundair) {
        SwapDrawn(e, false, false);
      }
      break;
    case uaSplitsKnooppunt:
      // The node that was split is swapped. A new node is toggled with true, so that it also
      // leaves and re-enters its rail system's list. Other objects are swapped, which moves their
      // ends between the nodes. Here changed comes from toggling the new node.
      if (kind == okKnooppunt && e.HetObject == s.FocusObject) {
        SwapDrawn(e, false, false);
      } else if (kind == okKnooppunt) {
        CreatedDrawn(e, true);
      } else {
        SwapDrawn(e, false, false);
      }
      break;
    case uaSplitsTrafoBel:
      // The focus object and secondary objects existed before the split, so they are swapped; the
      // rest were created by it.
      if (e.HetObject == s.FocusObject || kind == okSecundair) {
        SwapDrawn(e, false, false);
      } else {
        CreatedDrawn(e, false);
      }
      break;
    case uaVerschuifKnooppunt:
      // Only branches get a saved state back here, but the flag is set for entries of other kinds
      // too.
      if (kind == okTak) SwapDrawn(e, false, false);
      changed = true;
      break;
    case uaVoegUitKnooppunt:
      if (kind == okKnooppunt || kind == okTak || kind == okSecundair) {
        SwapDrawn(e, false, false);
        // SwapDrawn may just have selected this object, so the flag is cleared afterwards. The
        // kind test guarantees that drawn is not null.
        if (kind == okSecundair) drawn->Selected = false;
      }
      changed = true;
      break;
  }
}

// Index 0 is the newest session. Sessions leave the front of one list and their mirrors enter the
// front of the other: from [C, B, A] with lastIndex 1, C and then B are handled, leaving [A] and
// giving [B, C]. Returns whether the network changed.
bool MoveSessions(TUndoList& from, int32_t lastIndex, TNetwerk& network, const TSheet* sheet, int32_t mode,
                  TUndoList& to, bool undo) {
  // A negative index means there is nothing to do. An index past the end throws before a session
  // has been moved.
  if (lastIndex < 0) return false;
  if (static_cast<std::size_t>(lastIndex) >= from.size()) throw std::out_of_range("undo position");
  // A joined session takes its older neighbour along, so a command is never half undone.
  while (static_cast<std::size_t>(lastIndex) + 1 < from.size() &&
         from[static_cast<std::size_t>(lastIndex)]->MetOuder)
    ++lastIndex;
  THerstel h{network, sheet, mode, undo};
  bool nieuwereMetOuder = false;  // MetOuder of the newer session moved just before
  for (int32_t i = 0; i <= lastIndex; ++i) {
    // The session is owned here for this one pass and freed at its end, so handlers must first
    // clear from its entries what the network owns again.
    std::unique_ptr<TUndoSession> s = std::move(from.front());
    from.erase(from.begin());
    auto m = std::make_unique<TUndoSession>();
    // The mirror needs the same action and focus object, or Entry would choose another branch on
    // the way back.
    m->LaatsteActie = s->LaatsteActie;
    m->UndoAction = s->UndoAction;
    m->FocusObject = s->FocusObject;
    m->InfoObject = s->InfoObject;
    // The mirrors land oldest first: the mirror of session i is joined to the mirror of the
    // newer session i - 1 exactly when those two were joined.
    m->MetOuder = nieuwereMetOuder;
    // If C is joined to its older neighbour B, C's mirror gets false and B's mirror gets true. B's
    // mirror lands in front of C's, so the pair is joined again in the other list.
    nieuwereMetOuder = s->MetOuder;
    h.mirror = m.get();
    // Moving the unique_ptr changes the owner and not the address, so h.mirror stays valid.
    to.insert(to.begin(), std::move(m));
    switch (s->UndoAction) {
      case uaEditCommentaar:
      case uaEditHyperlinks:
      case uaEditVariabelen: {
        // These sessions hold text lines instead of objects. The present lines are copied to the
        // mirror before the network's own list is cleared and refilled, otherwise they would be
        // lost.
        TStringList& lines = NetworkLinesOf(network, s->UndoAction);
        h.mirror->UndoStrings.AddStrings(lines);
        lines.Clear();
        lines.AddStrings(s->UndoStrings);
        break;
      }
      default:
        // Last recorded first: objects go back out of, and into, their lists in the
        // reverse order of the change, so every one finds its old place; the mirror then
        // holds them reversed, and the way back reverses them again.
        for (auto it = s->UndoObjects.rbegin(); it != s->UndoObjects.rend(); ++it) h.Entry(*s, **it);
        break;
    }
  }
  return h.changed;
}

}  // namespace

// Undoes the sessions from the newest up to and including lastIndex, and further if that one is
// joined to an older one. The mirrors go to the redo list.
bool UndoLastSession(TUndoList& undoList, int32_t lastIndex, TNetwerk& network, const TSheet* sheet, int32_t mode,
                     TUndoList& redoList) {
  return MoveSessions(undoList, lastIndex, network, sheet, mode, redoList, true);
}

// Here index 0 is the session undone last, so redo repeats the commands in their first order.
// Passing false makes the delete handlers set their flags again.
bool RedoLastSession(TUndoList& redoList, int32_t lastIndex, TNetwerk& network, const TSheet* sheet, int32_t mode,
                     TUndoList& undoList) {
  return MoveSessions(redoList, lastIndex, network, sheet, mode, undoList, false);
}

}  // namespace wexa
