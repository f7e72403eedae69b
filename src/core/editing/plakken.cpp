// Paste: the clipboard's selected objects recreated in a target network, with their shared
// data carried over and every reference rewired into the target.
#include <algorithm>
#include <climits>
#include <type_traits>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "core/editing/klembord.h"
#include "core/drawing/tekenbereik.h"
#include "core/editing/tegenhangers.h"
#include "core/editing/undointern.h"
#include "core/editing/verwijzingen.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/controle_takken.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "platform/clock.h"

namespace wexa {

namespace {

using undo_intern::FreeAnyPresentation;

// Recreates the selected clipboard objects in the target network, choosing by content kind between
// a shifted copy of a whole drawing part and an attachment to objects that already exist there.
// Each copy is built from the source's kind, given the target's own number or sub number as
// needed, stripped of presentations from other sheets, put in the network's lists and recorded for
// undo. Carriers come before what hangs on them: rail systems, nodes, elements, branches, then
// secondary objects. Every copy is noted in the shared maps, and the follow-ups read those maps to
// rewire references, so they run after the objects are pasted.
class TPaste {
 public:
  TPaste(TNetwerk& net, TSheet& sheet, const TPasteTarget& target, const TClipboard& clip,
         std::vector<std::string>& messages, TUndoList& undo, const TTekenHaken& hooks)
      : net_(net), sheet_(sheet), target_(target), clip_(*clip.Netwerk), clipSheet_(clip.Sheet),
        kind_(clip.Inhoud), messages_(messages), undo_(undo), hooks_(hooks) {}

  void Run();

 private:
  // ---- Mapping of clipboard objects and presentations to their pasted copies ----
  void Map(const TKardonObject* from, TKardonObject* to) {
    // The same source can be pasted more than once, for instance one secondary object on five
    // carriers. The ordered list then holds five pairs, while the lookup below keeps only the
    // latest copy.
    order_.emplace_back(from, to);
    objects_[from] = to;
  }
  void Map(const TKardonObjectPresentatie* from, TKardonObjectPresentatie* to) { presentations_[from] = to; }
  void Map(const TRailSysteem* from, TRailSysteem* to) { rails_[from] = to; }
  // The pasted copy, nil when it was not pasted.
  template <class T>
  T* Mapped(const T* from) const {
    // One template serves three maps: the base class of T picks the map at compile time, and
    // whatever is neither object nor presentation must be a rail system. The casts down to T hold
    // because each copy is created with the kind of its source. Only clipboard pointers are keys,
    // so a pointer that already belongs to the target network gives nil.
    if (from == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<TKardonObject, T>) {
      auto it = objects_.find(from);
      return it == objects_.end() ? nullptr : static_cast<T*>(it->second);
    } else if constexpr (std::is_base_of_v<TKardonObjectPresentatie, T>) {
      auto it = presentations_.find(from);
      return it == presentations_.end() ? nullptr : static_cast<T*>(it->second);
    } else {
      auto it = rails_.find(from);
      return it == rails_.end() ? nullptr : it->second;
    }
  }
  // Needed when the same clipboard objects are pasted again on another node. All four containers
  // go together, because a pair left in one of them would mix the copies of two passes.
  void ClearMap() {
    order_.clear();
    objects_.clear();
    presentations_.clear();
    rails_.clear();
  }

  bool Chosen(const TKardonObject* o) const {
    // Being selected is not enough: an object selected on the clipboard but drawn only on other
    // sheets is left out, since its copy would end up without a presentation.
    return o != nullptr && o->Selected && HasObjectPresentationVisibleOnSheet(o, clipSheet_);
  }
  void Record(TUndoRef object) { AddObjectToUndoSession(undo_, 0, net_, object, nullptr); }
  void Refuse(const std::string& text) { messages_.push_back(text); }

  // Keeps the presentations drawn on the clipboard sheet, moved to the target sheet and
  // mapped against the clipboard presentation at the same place; frees the others.
  void KeepSheetPresentations(const TKardonObject& from, TKardonObject& to);

  // ---- Shared data ----
  TGedrag* Carry(TGedrag* b);
  TGroei* Carry(TGroei* g);
  TPatroon* Carry(TPatroon* p);
  void CarryElementData(TElement& e);
  void CarryCableLoadData(TKabel& c);

  // ---- Objects ----
  void PasteRailSystems();
  TKnooppunt* PasteNode(const TKnooppunt& from);
  TElement* PasteElement(const TElement& from, TKnooppunt& node, bool attach);
  TTak* MakeBranch(const TTak& from, TKnooppunt& first, TKnooppunt& second);
  void HookBranch(TTak& b);
  void DropBranch(TTak* b);
  TDwTrafo* MakeThreeWinding(const TDwTrafo& from, TKnooppunt& a, TKnooppunt& b, TKnooppunt& c);
  void HookThreeWinding(TDwTrafo& t);
  TSecundair* PasteSecondary(const TSecundair& from, TKardonObject& carrier, int32_t side, bool attach);
  void PasteAnnotations();

  // ---- Content kinds ----
  void PasteOffset();
  void PasteParallelBranches();
  void PasteParallelThreeWindings();
  void PasteElements();
  void PasteSingleSecondary();
  void AttachBranch(TTak& b, TKnooppunt& first, TKnooppunt& second);

  // ---- Follow-ups ----
  void PasteSecondariesOfPastedCarriers();
  void RemapPastedReferences();
  void PasteStoredSelections();
  void PasteVariants();
  void PasteScenarios();
  void PasteMutualCouplings();
  void FollowUps(bool secondaries, bool couplings);

  TNetwerk& net_;
  TSheet& sheet_;
  // Held by reference, like the clipboard, the messages and the hooks, so a TPaste must not
  // outlive the arguments it was built with.
  const TPasteTarget& target_;
  TNetwerk& clip_;
  TSheet* clipSheet_;
  TClipBoardInhoud kind_;
  std::vector<std::string>& messages_;
  TUndoList& undo_;
  // Each hook may be empty and is tested before the call. Without the lookup hook, the links to
  // presentations of existing target objects stay nil.
  const TTekenHaken& hooks_;
  std::vector<std::pair<const TKardonObject*, TKardonObject*>> order_;  // drawn objects, creation order
  // Answers what became of a clipboard object; the values are owned by the target network, not by
  // this map.
  std::unordered_map<const TKardonObject*, TKardonObject*> objects_;
  std::unordered_map<const TKardonObjectPresentatie*, TKardonObjectPresentatie*> presentations_;
  std::unordered_map<const TRailSysteem*, TRailSysteem*> rails_;
  // The shift from clipboard to target coordinates. Only the offset paste sets it; the attached
  // kinds leave it at zero and have their copies placed or routed by the hooks.
  int32_t dx_ = 0;
  int32_t dy_ = 0;
};

// ---- Presentations ----

void TPaste::KeepSheetPresentations(const TKardonObject& from, TKardonObject& to) {
  // Pairs the presentations by index, so it has to run while the copy still lists them in the
  // order of its source. With source presentations on sheets A, B, A and A as the clipboard sheet,
  // copies 0 and 2 are kept and mapped and copy 1 is freed.
  std::vector<TKardonObjectPresentatie*> kept;
  const std::size_t n = std::min(from.Presentaties.size(), to.Presentaties.size());
  for (std::size_t i = 0; i < to.Presentaties.size(); ++i) {
    TKardonObjectPresentatie* p = to.Presentaties[i];
    // The visibility test looks at the source's presentation, because the copy's sheet is about to
    // be replaced. An index beyond the source's list counts as not visible, and that presentation
    // is freed.
    if (i < n && IsPresentationVisibleOnSheet(from.Presentaties[i], clipSheet_)) {
      p->Sheet = &sheet_;
      Map(from.Presentaties[i], p);
      kept.push_back(p);
    } else {
      FreeAnyPresentation(p);
    }
  }
  // The freed pointers are still in the old list until this swap, so nothing may walk the copy's
  // presentations before it.
  to.Presentaties.swap(kept);
}

// ---- Shared data ----

TGedrag* TPaste::Carry(TGedrag* b) {
  // Built-in behaviours are used as they are, and one in the target that matches is reused, so
  // pasting ten loads with the same behaviour does not need ten copies of it. Only without a match
  // is a new one made.
  if (b == nullptr || IsBuiltInLoadBehaviour(b)) return b;
  if (TGedrag* match = FindMatchingBehaviour(net_, *b)) return match;
  TGedrag* fresh = CreateLoadBehaviour(&net_);
  // The copy routine takes over the whole record, so the number given at creation is saved here
  // and put back afterwards. Otherwise the source's number could clash with one already used in
  // the target.
  const int32_t nr = fresh->Nr;
  CopyLoadBehaviour(*b, *fresh);
  fresh->Nr = nr;
  // Clears the mark for the case that the source was deleted in its own network while objects
  // still referred to it; in the target the copy is in use.
  fresh->Deleted = false;
  net_.GedragLijst.push_back(fresh);
  Record(fresh);
  return fresh;
}

TGroei* TPaste::Carry(TGroei* g) {
  // Same rule as for behaviours: nil and built-in stay, a match is reused, and otherwise a fresh
  // growth gets its own number and joins the target's list.
  if (g == nullptr || IsBuiltInLoadGrowth(g)) return g;
  if (TGroei* match = FindMatchingGrowth(net_, *g)) return match;
  TGroei* fresh = CreateLoadGrowth(&net_);
  const int32_t nr = fresh->Nr;
  CopyLoadGrowth(*g, *fresh);
  fresh->Nr = nr;
  fresh->Deleted = false;
  net_.GroeiLijst.push_back(fresh);
  Record(fresh);
  return fresh;
}

TPatroon* TPaste::Carry(TPatroon* p) {
  // Follows the two overloads above step by step; a change to how shared data is carried over
  // belongs in all three.
  if (p == nullptr || IsBuiltInLoadPattern(p)) return p;
  if (TPatroon* match = FindMatchingPattern(net_, *p)) return match;
  TPatroon* fresh = CreateLoadPattern(&net_);
  const int32_t nr = fresh->Nr;
  CopyLoadPattern(*p, *fresh);
  fresh->Nr = nr;
  fresh->Deleted = false;
  net_.PatroonLijst.push_back(fresh);
  Record(fresh);
  return fresh;
}

void TPaste::CarryElementData(TElement& element) {
  // The generic lambda takes each reference by its own pointer type, so overload resolution picks
  // the Carry for behaviour, growth or pattern. The reference is overwritten in place, and from
  // then on the element no longer points into the clipboard network.
  ForEachLoadDataReference(element, [this](auto*& ref) { ref = Carry(ref); });
}

void TPaste::CarryCableLoadData(TKabel& c) {
  ForEachLoadDataReference(c, [this](auto*& ref) { ref = Carry(ref); });
}

// ---- Objects ----

void TPaste::PasteRailSystems() {
  // Must run before the nodes, as each node looks up its rail system's copy. A rail system comes
  // along as soon as one of its nodes is chosen; with two of its five nodes chosen, the copy is
  // joined by just those two as they are pasted.
  for (TRailSysteem* r : clip_.RailsysteemLijst) {
    bool used = false;
    for (const TKnooppunt* n : r->Knooppunten) used = used || Chosen(n);
    if (!used) continue;
    TRailSysteem* fresh = CreateRailSystem(&net_);
    const int32_t nr = fresh->Nr;
    CopyRailSystem(*r, *fresh);
    fresh->Nr = nr;
    fresh->Deleted = false;
    net_.RailsysteemLijst.push_back(fresh);
    Map(r, fresh);
    Record(fresh);
  }
}

TKnooppunt* TPaste::PasteNode(const TKnooppunt& from) {
  TKnooppunt* n = CreateNode(&net_);
  const int32_t nr = n->Nr;
  // Copies the node's data but leaves its elements to the caller, which pastes the chosen ones one
  // by one. The number is restored right after, for the same reason as with the shared data.
  CopyNode(from, *n, true, false);
  n->Nr = nr;
  n->Revision = Now();
  // Precedes the shift below, so that only the presentations that stay are moved. It also maps
  // them, which elements, branches and secondary objects need later to find the node symbol they
  // are tied to.
  KeepSheetPresentations(from, *n);
  for (TKardonObjectPresentatie* p : n->Presentaties) {
    auto* np = static_cast<TKnooppuntPresentatie*>(p);
    np->X += dx_;
    np->Y += dy_;
  }
  // Gives nil when the node had no rail system or its rail system was not pasted, so no pointer
  // into the clipboard survives. The link is kept from both sides: the node names the rail system
  // and the rail system lists the node.
  n->Railsysteem = Mapped(from.Railsysteem);
  if (n->Railsysteem != nullptr) n->Railsysteem->Knooppunten.push_back(n);
  n->Selected = true;
  net_.KnoopLijst.push_back(n);
  Map(&from, n);
  Record(n);
  return n;
}

TElement* TPaste::PasteElement(const TElement& from, TKnooppunt& node, bool attach) {
  // The flag attach tells the two uses apart. False means that the node was pasted too, so the
  // element keeps its place relative to it; true means an existing target node, where the element
  // has to be checked and placed anew.
  TElement* e = CreateElement(GetElementKindCode(&from), &node);
  if (e == nullptr) return nullptr;
  const int16_t subNr = e->SubNr;
  e->Revision = Now();
  CopyElement(from, *e, true, false);
  e->Knooppunt = &node;
  // On an existing node the source's sub number may already be taken, so the one handed out at
  // creation returns. On a pasted node the copied sub number stays, as the elements come over
  // together from one source node.
  if (attach) e->SubNr = subNr;
  if (attach) {
    std::string text;
    // Done before the element enters the node's list, the map or the undo record, so a refusal
    // only has to free it and pass on the text. The placement check comes first, and its message
    // is the one reported if it fails.
    if (!CheckElementPlacement(e, text) || !CheckElement(e, text, false, false)) {
      FreeElement(e);
      Refuse(text);
      return nullptr;
    }
  }
  KeepSheetPresentations(from, *e);
  for (TKardonObjectPresentatie* p : e->Presentaties) {
    auto* ep = static_cast<TElementPresentatie*>(p);
    if (attach) {
      // Ties the symbol to the existing node's symbol on this sheet before the placing hook is
      // called, since that hook receives the presentation with its link already set.
      ep->KnooppuntPresentatie = hooks_.FindPresentationOnSheet
                                     ? static_cast<TKnooppuntPresentatie*>(hooks_.FindPresentationOnSheet(node, &sheet_))
                                     : nullptr;
      if (hooks_.PlaceElementPresentation) hooks_.PlaceElementPresentation(*e, *ep, 0, 0);
      if (hooks_.SetDefaultElementTextOffsets) hooks_.SetDefaultElementTextOffsets(*e, *ep);
    } else {
      ep->X += dx_;
      ep->Y += dy_;
      // The copied link still names the clipboard node's presentation; the lookup turns it into
      // the pasted one. This works because the node is pasted, and its presentations mapped,
      // before its elements.
      ep->KnooppuntPresentatie = Mapped(ep->KnooppuntPresentatie);
    }
  }
  e->Selected = true;
  node.ElementLijst.push_back(e);
  Map(&from, e);
  Record(e);
  // Runs only for an element that was accepted, so a refused one adds no behaviours, growths or
  // patterns to the target.
  CarryElementData(*e);
  return e;
}

TTak* TPaste::MakeBranch(const TTak& from, TKnooppunt& first, TKnooppunt& second) {
  // The new branch knows its end nodes, but the nodes do not know the branch yet. This lets a
  // caller check it and drop it without having to undo anything in the node lists; HookBranch
  // completes the link.
  TTak* b = CreateBranch(&net_, GetBranchKindCode(&from), &first, &second);
  if (b == nullptr) return nullptr;
  const int32_t nr = b->Nr;
  CopyBranch(from, *b, true, false);
  b->Nr = nr;
  b->Revision = Now();
  // Set again after the copy, because copying the source can bring the clipboard's end nodes
  // along.
  b->FirstKnoop = &first;
  b->SecKnoop = &second;
  return b;
}

void TPaste::DropBranch(TTak* b) { FreeBranch(b); }

void TPaste::HookBranch(TTak& b) {
  // Call this once per accepted branch. The two lists also record which end is meant: a branch in
  // FirstTakken has its side 1 at that node, one in SecTakken its side 2, and the pasting of
  // secondary objects relies on it.
  b.FirstKnoop->FirstTakken.push_back(&b);
  b.SecKnoop->SecTakken.push_back(&b);
  if (GetBranchKindCode(&b) == tkKabel) CarryCableLoadData(static_cast<TKabel&>(b));
}

TDwTrafo* TPaste::MakeThreeWinding(const TDwTrafo& from, TKnooppunt& a, TKnooppunt& b, TKnooppunt& c) {
  TDwTrafo* t = CreateThreeWindingTransformer(&net_, &a, &b, &c);
  const int32_t nr = t->Nr;
  CopyThreeWindingTransformer(from, *t, true, false);
  t->Nr = nr;
  t->Revision = Now();
  // As with branches, the end nodes are restored after the copy and the nodes' own lists are left
  // alone until the transformer is accepted.
  t->FirstKnoop = &a;
  t->SecKnoop = &b;
  t->ThirdKnoop = &c;
  return t;
}

void TPaste::HookThreeWinding(TDwTrafo& t) {
  t.FirstKnoop->FirstDwTrafos.push_back(&t);
  t.SecKnoop->SecDwTrafos.push_back(&t);
  t.ThirdKnoop->ThirdDwTrafos.push_back(&t);
}

TSecundair* TPaste::PasteSecondary(const TSecundair& from, TKardonObject& carrier, int32_t side, bool attach) {
  TSecundair* s = CreateSecondary(&net_, GetSecondaryKindCode(&from), &carrier, static_cast<int8_t>(side));
  if (s == nullptr) return nullptr;
  const int32_t nr = s->Nr;
  s->Revision = Now();
  // Overwrites number, carrier and side along with the rest, so all three are put back below
  // before the checks look at them.
  CopySecondary(from, *s, true, false);
  s->Nr = nr;
  s->KardonObject = &carrier;
  s->Zijde = static_cast<int8_t>(side);
  std::string text;
  // Checked in both uses, unlike elements: even on a pasted carrier a secondary object can be
  // refused. It is in no list at this point, so freeing it is enough.
  if (!CheckSecondaryPlacement(s, net_, text) || !CheckSecondary(s, text, false, false)) {
    FreeSecondary(s);
    Refuse(text);
    return nullptr;
  }
  KeepSheetPresentations(from, *s);
  const uint8_t carrierKind = GetObjectKindCode(&carrier);
  for (TKardonObjectPresentatie* p : s->Presentaties) {
    auto* sp = static_cast<TSecundairPresentatie*>(p);
    if (attach) {
      // An existing carrier has no entry in the map, so its presentation is asked from the hook; a
      // pasted carrier's presentation comes from the map.
      sp->KardonObjectPresentatie = hooks_.FindPresentationOnSheet ? hooks_.FindPresentationOnSheet(carrier, &sheet_)
                                                                   : nullptr;
    } else {
      sp->KardonObjectPresentatie = Mapped(sp->KardonObjectPresentatie);
    }
    // The distance is reset on branches, three-winding transformers and elements; on another
    // carrier, such as a node, the copied distance stays.
    if (carrierKind == okTak || carrierKind == okDwTrafo || carrierKind == okElement) sp->Afstand = 0;
  }
  s->Selected = true;
  net_.SecundairLijst.push_back(s);
  Map(&from, s);
  Record(s);
  return s;
}

void TPaste::PasteAnnotations() {
  // Texts, frames and legends hang on no other object, so they need no mapping of links, only a
  // number of their own and the shift. They are still mapped, because stored selections, variants
  // and scenarios may name them.
  for (const TTekst* from : clip_.TekstLijst) {
    if (!Chosen(from)) continue;
    TTekst* t = CreateText(&net_);
    const int32_t nr = t->Nr;
    CopyText(*from, *t, true);
    t->Nr = nr;
    t->Revision = Now();
    KeepSheetPresentations(*from, *t);
    for (TKardonObjectPresentatie* p : t->Presentaties) {
      auto* tp = static_cast<TTekstPresentatie*>(p);
      tp->X += dx_;
      tp->Y += dy_;
    }
    t->Selected = true;
    net_.TekstLijst.push_back(t);
    Map(from, t);
    Record(t);
  }
  for (const TKader* from : clip_.KaderLijst) {
    if (!Chosen(from)) continue;
    TKader* f = CreateFrame(&net_);
    const int32_t nr = f->Nr;
    CopyFrame(*from, *f, true);
    f->Nr = nr;
    f->Revision = Now();
    KeepSheetPresentations(*from, *f);
    for (TKardonObjectPresentatie* p : f->Presentaties) {
      // A frame has no single place, so the shift goes over all its corner points; a legend below
      // is moved by both its opposite corners, which keeps its size.
      for (THoekPunt* h : static_cast<TKaderPresentatie*>(p)->Hoeken) {
        h->X += dx_;
        h->Y += dy_;
      }
    }
    f->Selected = true;
    net_.KaderLijst.push_back(f);
    Map(from, f);
    Record(f);
  }
  for (const TLegenda* from : clip_.LegendaLijst) {
    if (!Chosen(from)) continue;
    TLegenda* l = CreateLegend(&net_);
    const int32_t nr = l->Nr;
    CopyLegend(*from, *l, true);
    l->Nr = nr;
    l->Revision = Now();
    KeepSheetPresentations(*from, *l);
    for (TKardonObjectPresentatie* p : l->Presentaties) {
      auto* lp = static_cast<TLegendaPresentatie*>(p);
      lp->X1 += dx_;
      lp->Y1 += dy_;
      lp->X2 += dx_;
      lp->Y2 += dy_;
    }
    l->Selected = true;
    net_.LegendaLijst.push_back(l);
    Map(from, l);
    Record(l);
  }
}

// ---- Offset placement ----

// The top-left of what the selection covers on the clipboard sheet: its symbol places and
// corner points.
bool SelectionTopLeft(TNetwerk& clip, TSheet* sheet, int32_t& left, int32_t& top) {
  bool found = false;
  // Starts at the largest value so that the first point always wins. When nothing is found both
  // outputs keep that value, so a caller must test the result before using them.
  left = INT32_MAX;
  top = INT32_MAX;
  auto add = [&](int32_t x, int32_t y) {
    // The minima are taken apart, so the corner need not be a point of any object: a node at (200,
    // 300) and a corner point at (150, 340) give left 150 and top 300.
    left = std::min(left, x);
    top = std::min(top, y);
    found = true;
  };
  auto chosen = [](const TKardonObject* o) { return o->Selected; };
  for (TKnooppunt* n : clip.KnoopLijst) {
    for (TKardonObjectPresentatie* p : n->Presentaties) {
      if (!chosen(n) || !IsPresentationVisibleOnSheet(p, sheet)) continue;
      auto* np = static_cast<TKnooppuntPresentatie*>(p);
      add(np->X, np->Y);
    }
    // The elements are visited even if their node is not selected, since an element can be chosen
    // on its own.
    for (TElement* e : n->ElementLijst)
      for (TKardonObjectPresentatie* p : e->Presentaties)
        if (chosen(e) && IsPresentationVisibleOnSheet(p, sheet)) {
          auto* ep = static_cast<TElementPresentatie*>(p);
          add(ep->X, ep->Y);
        }
  }
  for (TTak* b : clip.TakLijst)
    for (TKardonObjectPresentatie* p : b->Presentaties)
      if (chosen(b) && IsPresentationVisibleOnSheet(p, sheet)) {
        auto* bp = static_cast<TTakPresentatie*>(p);
        for (const THoekPunt* h : bp->FirstHoeken) add(h->X, h->Y);
        for (const THoekPunt* h : bp->SecHoeken) add(h->X, h->Y);
      }
  for (TDwTrafo* t : clip.DwTrafoLijst)
    for (TKardonObjectPresentatie* p : t->Presentaties)
      if (chosen(t) && IsPresentationVisibleOnSheet(p, sheet)) {
        auto* tp = static_cast<TDwTrafoPresentatie*>(p);
        if (tp->Positie != nullptr) add(tp->Positie->X, tp->Positie->Y);
      }
  for (TTekst* t : clip.TekstLijst)
    for (TKardonObjectPresentatie* p : t->Presentaties)
      if (chosen(t) && IsPresentationVisibleOnSheet(p, sheet)) {
        auto* tp = static_cast<TTekstPresentatie*>(p);
        add(tp->X, tp->Y);
      }
  for (TKader* f : clip.KaderLijst)
    for (TKardonObjectPresentatie* p : f->Presentaties)
      if (chosen(f) && IsPresentationVisibleOnSheet(p, sheet))
        for (const THoekPunt* h : static_cast<TKaderPresentatie*>(p)->Hoeken) add(h->X, h->Y);
  for (TLegenda* l : clip.LegendaLijst)
    for (TKardonObjectPresentatie* p : l->Presentaties)
      if (chosen(l) && IsPresentationVisibleOnSheet(p, sheet)) {
        auto* lp = static_cast<TLegendaPresentatie*>(p);
        // The two legend corners may be stored in either order, so the smaller coordinate of each
        // pair is used.
        add(std::min(lp->X1, lp->X2), std::min(lp->Y1, lp->Y2));
      }
  return found;
}

void TPaste::PasteOffset() {
  int32_t left = 0, top = 0;
  if (SelectionTopLeft(clip_, clipSheet_, left, top)) {
    // The shift is snapped rather than each place, so all objects move by the same amount and
    // their mutual distances stay exact. With the target at 500 and the selection's left at 150,
    // the 350 in between is what gets snapped. With nothing found both shifts stay zero.
    dx_ = SnapToDrawingGrid(target_.X - left);
    dy_ = SnapToDrawingGrid(target_.Y - top);
  }
  PasteRailSystems();
  for (const TKnooppunt* from : clip_.KnoopLijst) {
    if (!Chosen(from)) continue;
    TKnooppunt* n = PasteNode(*from);
    for (const TElement* e : from->ElementLijst)
      if (Chosen(e)) PasteElement(*e, *n, false);
  }
  // The one branch with one copied end, attached to the one selected target node.
  const TTak* open = nullptr;
  if (kind_ == ciEenOpenkantTak && target_.Node1 != nullptr && target_.Node2 == nullptr) {
    int32_t count = 0;
    for (const TTak* b : clip_.TakLijst) {
      // Equal answers mean both ends or neither end was copied; only a branch with exactly one
      // copied end passes.
      if (!Chosen(b) || Chosen(b->FirstKnoop) == Chosen(b->SecKnoop)) continue;
      ++count;
      open = b;
    }
    // With two or more candidates it would be unclear which one belongs on the target node, so
    // none is attached. They then fall under the general loop below, which skips a branch lacking
    // a pasted end.
    if (count != 1) open = nullptr;
  }
  if (open != nullptr) {
    const bool firstCopied = Chosen(open->FirstKnoop);
    // The copied end keeps its side. If only the second node was copied, the target node becomes
    // the first and the pasted node the second.
    TKnooppunt* first = firstCopied ? Mapped(open->FirstKnoop) : target_.Node1;
    TKnooppunt* second = firstCopied ? target_.Node1 : Mapped(open->SecKnoop);
    if (first != nullptr && second != nullptr) {
      TTak* b = MakeBranch(*open, *first, *second);
      std::string text;
      // This branch meets a node that was not part of the copied drawing, so it has to be checked,
      // while branches between two pasted nodes further down are not.
      if (b != nullptr && !CheckBranch(b, text, false, false)) {
        DropBranch(b);
        Refuse(text);
      } else if (b != nullptr) {
        HookBranch(*b);
        KeepSheetPresentations(*open, *b);
        auto* targetPresentation = hooks_.FindPresentationOnSheet
                                       ? static_cast<TKnooppuntPresentatie*>(
                                             hooks_.FindPresentationOnSheet(*target_.Node1, &sheet_))
                                       : nullptr;
        for (TKardonObjectPresentatie* p : b->Presentaties) {
          auto* bp = static_cast<TTakPresentatie*>(p);
          // One end's presentation comes from the map and the other from the target sheet. The
          // corner points are not shifted here, as the line runs between a moved end and an
          // existing one; its course is left to the routing hook.
          bp->FirstKnooppuntPresentatie =
              firstCopied ? Mapped(bp->FirstKnooppuntPresentatie) : targetPresentation;
          bp->SecKnooppuntPresentatie = firstCopied ? targetPresentation : Mapped(bp->SecKnooppuntPresentatie);
          if (hooks_.RouteBranchPresentation) hooks_.RouteBranchPresentation(*b, *bp);
          if (hooks_.SetDefaultBranchTextOffsets) hooks_.SetDefaultBranchTextOffsets(*b, *bp);
        }
        b->Selected = true;
        net_.TakLijst.push_back(b);
        Map(open, b);
        Record(b);
      }
    }
  }
  for (const TTak* from : clip_.TakLijst) {
    if (!Chosen(from) || from == open) continue;
    TKnooppunt* first = Mapped(from->FirstKnoop);
    TKnooppunt* second = Mapped(from->SecKnoop);
    // A branch goes along only with both its end nodes. Without one of them it is left out, and no
    // message is given.
    if (first == nullptr || second == nullptr) continue;
    TTak* b = MakeBranch(*from, *first, *second);
    if (b == nullptr) continue;
    HookBranch(*b);
    KeepSheetPresentations(*from, *b);
    for (TKardonObjectPresentatie* p : b->Presentaties) {
      auto* bp = static_cast<TTakPresentatie*>(p);
      // Both ends moved by the same shift, so the drawn course can be kept by moving its corner
      // points along; no routing is needed.
      for (THoekPunt* h : bp->FirstHoeken) h->X += dx_, h->Y += dy_;
      for (THoekPunt* h : bp->SecHoeken) h->X += dx_, h->Y += dy_;
      bp->FirstKnooppuntPresentatie = Mapped(bp->FirstKnooppuntPresentatie);
      bp->SecKnooppuntPresentatie = Mapped(bp->SecKnooppuntPresentatie);
    }
    b->Selected = true;
    net_.TakLijst.push_back(b);
    Map(from, b);
    Record(b);
  }
  for (const TDwTrafo* from : clip_.DwTrafoLijst) {
    if (!Chosen(from)) continue;
    TKnooppunt* a = Mapped(from->FirstKnoop);
    TKnooppunt* b = Mapped(from->SecKnoop);
    TKnooppunt* c = Mapped(from->ThirdKnoop);
    // All three nodes must have been pasted, otherwise the transformer is passed over in the same
    // way as a branch.
    if (a == nullptr || b == nullptr || c == nullptr) continue;
    TDwTrafo* t = MakeThreeWinding(*from, *a, *b, *c);
    HookThreeWinding(*t);
    KeepSheetPresentations(*from, *t);
    for (TKardonObjectPresentatie* p : t->Presentaties) {
      auto* tp = static_cast<TDwTrafoPresentatie*>(p);
      for (auto* list : {&tp->FirstHoeken, &tp->SecHoeken, &tp->ThirdHoeken})
        for (THoekPunt* h : *list) h->X += dx_, h->Y += dy_;
      // The symbol's own position is optional, while the corner lists may simply be empty.
      if (tp->Positie != nullptr) tp->Positie->X += dx_, tp->Positie->Y += dy_;
      tp->FirstKnooppuntPresentatie = Mapped(tp->FirstKnooppuntPresentatie);
      tp->SecKnooppuntPresentatie = Mapped(tp->SecKnooppuntPresentatie);
      tp->ThirdKnooppuntPresentatie = Mapped(tp->ThirdKnooppuntPresentatie);
    }
    t->Selected = true;
    net_.DwTrafoLijst.push_back(t);
    Map(from, t);
    Record(t);
  }
  PasteAnnotations();
  // Comes last because references can point forward: a transformer may name a master that is
  // pasted after it, and only a complete map finds it.
  FollowUps(true, true);
}

// ---- Attached kinds ----

void TPaste::AttachBranch(TTak& b, TKnooppunt& first, TKnooppunt& second) {
  auto presentationOf = [this](TKnooppunt& n) {
    return hooks_.FindPresentationOnSheet
               ? static_cast<TKnooppuntPresentatie*>(hooks_.FindPresentationOnSheet(n, &sheet_))
               : nullptr;
  };
  for (TKardonObjectPresentatie* p : b.Presentaties) {
    auto* bp = static_cast<TTakPresentatie*>(p);
    // Both ends are existing nodes, so neither is in the map. The links are set before the routing
    // and the text offsets, which are handed the presentation with its ends already known.
    bp->FirstKnooppuntPresentatie = presentationOf(first);
    bp->SecKnooppuntPresentatie = presentationOf(second);
    if (hooks_.RouteBranchPresentation) hooks_.RouteBranchPresentation(b, *bp);
    if (hooks_.SetDefaultBranchTextOffsets) hooks_.SetDefaultBranchTextOffsets(b, *bp);
  }
}

// Whether the two pairs run in opposite voltage order (equal voltages never do).
bool OppositeVoltageOrder(const TKnooppunt* a1, const TKnooppunt* a2, const TKnooppunt* b1, const TKnooppunt* b2) {
  // Used to decide whether target nodes should change places. A source running from 10 to 0.4
  // against targets 0.4 and 10 gives true; against 10 and 10 it gives false, and the order in
  // which the targets were given stands.
  return (a1->Unom > a2->Unom && b1->Unom < b2->Unom) || (a1->Unom < a2->Unom && b1->Unom > b2->Unom);
}

void TPaste::PasteParallelBranches() {
  TKnooppunt* n1 = target_.Node1;
  TKnooppunt* n2 = target_.Node2;
  if (n1 == nullptr || n2 == nullptr) return;
  for (const TTak* from : clip_.TakLijst) {
    if (!Chosen(from)) continue;
    // Judged anew for each branch, starting from the order the previous one left. If the first
    // branch needs a swap and the next runs the other way round, the second test swaps the nodes
    // back.
    if (OppositeVoltageOrder(from->FirstKnoop, from->SecKnoop, n1, n2)) std::swap(n1, n2);
    TTak* b = MakeBranch(*from, *n1, *n2);
    if (b == nullptr) continue;
    std::string text;
    // Precedes the hooking, so a refused branch leaves the nodes untouched and the remaining
    // branches are still tried.
    if (!CheckBranch(b, text, false, false)) {
      DropBranch(b);
      Refuse(text);
      continue;
    }
    HookBranch(*b);
    KeepSheetPresentations(*from, *b);
    AttachBranch(*b, *n1, *n2);
    b->Selected = true;
    net_.TakLijst.push_back(b);
    Map(from, b);
    Record(b);
  }
  FollowUps(true, true);
}

void TPaste::PasteParallelThreeWindings() {
  TKnooppunt* n[3] = {target_.Node1, target_.Node2, target_.Node3};
  if (n[0] == nullptr || n[1] == nullptr || n[2] == nullptr) return;
  for (const TDwTrafo* from : clip_.DwTrafoLijst) {
    if (!Chosen(from)) continue;
    const TKnooppunt* f[3] = {from->FirstKnoop, from->SecKnoop, from->ThirdKnoop};
    static constexpr int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // Compares the pairs one after the other, each on the result of the last. Source voltages 150,
    // 50, 10 with targets 10, 150, 50: the first pair swaps to 150, 10, 50, the second stands, and
    // the third swaps to 150, 50, 10.
    for (const auto& pr : pairs)
      if (OppositeVoltageOrder(f[pr[0]], f[pr[1]], n[pr[0]], n[pr[1]])) std::swap(n[pr[0]], n[pr[1]]);
    TDwTrafo* t = MakeThreeWinding(*from, *n[0], *n[1], *n[2]);
    std::string text;
    if (!CheckThreeWindingTransformer(t, text, false, false)) {
      FreeThreeWindingTransformer(t);
      Refuse(text);
      continue;
    }
    HookThreeWinding(*t);
    KeepSheetPresentations(*from, *t);
    for (TKardonObjectPresentatie* p : t->Presentaties) {
      auto* tp = static_cast<TDwTrafoPresentatie*>(p);
      auto presentationOf = [this](TKnooppunt& node) {
        return hooks_.FindPresentationOnSheet
                   ? static_cast<TKnooppuntPresentatie*>(hooks_.FindPresentationOnSheet(node, &sheet_))
                   : nullptr;
      };
      tp->FirstKnooppuntPresentatie = presentationOf(*n[0]);
      tp->SecKnooppuntPresentatie = presentationOf(*n[1]);
      tp->ThirdKnooppuntPresentatie = presentationOf(*n[2]);
      if (hooks_.RouteThreeWindingPresentation) hooks_.RouteThreeWindingPresentation(*t, *tp, 0);
      if (hooks_.SetDefaultThreeWindingTextOffsets) hooks_.SetDefaultThreeWindingTextOffsets(*t, *tp);
    }
    t->Selected = true;
    net_.DwTrafoLijst.push_back(t);
    Map(from, t);
    Record(t);
  }
  // No branches were pasted here, so there is no mutual coupling to carry over.
  FollowUps(true, false);
}

void TPaste::PasteElements() {
  auto pasteAll = [this](TKnooppunt& node) {
    for (const TKnooppunt* n : clip_.KnoopLijst)
      for (const TElement* e : n->ElementLijst)
        if (Chosen(e)) PasteElement(*e, node, true);
    FollowUps(true, false);
  };
  if (target_.AllSelected) {
    for (TKnooppunt* node : net_.KnoopLijst) {
      if (!node->Selected || !HasNodePresentationVisibleOnSheet(node, &sheet_)) continue;
      // Every target node gets a complete pass with an empty map. With the old pairs left in,
      // secondary objects would count as already pasted and the second node's elements would miss
      // them, and the copies of the first node would go through the follow-ups again.
      ClearMap();
      pasteAll(*node);
    }
  } else if (target_.Node1 != nullptr && target_.Node2 == nullptr) {
    pasteAll(*target_.Node1);
  }
}

void TPaste::PasteSingleSecondary() {
  // Gathered once beforehand, as each of them may be pasted on many carriers.
  std::vector<const TSecundair*> chosen;
  for (const TSecundair* s : clip_.SecundairLijst)
    if (Chosen(s)) chosen.push_back(s);
  auto visible = [this](const TKardonObject* o) {
    return o->Selected && HasObjectPresentationVisibleOnSheet(o, &sheet_);
  };
  if (target_.AllSelected) {
    // Goes along the nodes to reach the carriers, because the list in which a branch or
    // transformer is found tells its side. A branch with both end nodes selected therefore gets a
    // copy at side 1 and another at side 2. The pasting adds to the network's secondary list, not
    // to the lists walked here.
    for (const TSecundair* s : chosen) {
      for (TKnooppunt* node : net_.KnoopLijst) {
        if (visible(node)) {
          for (TElement* e : node->ElementLijst)
            if (visible(e)) PasteSecondary(*s, *e, 1, true);
          for (TTak* b : node->FirstTakken)
            if (visible(b)) PasteSecondary(*s, *b, 1, true);
          for (TTak* b : node->SecTakken)
            if (visible(b)) PasteSecondary(*s, *b, 2, true);
          for (TDwTrafo* t : node->FirstDwTrafos)
            if (visible(t)) PasteSecondary(*s, *t, 1, true);
          for (TDwTrafo* t : node->SecDwTrafos)
            if (visible(t)) PasteSecondary(*s, *t, 2, true);
          for (TDwTrafo* t : node->ThirdDwTrafos)
            if (visible(t)) PasteSecondary(*s, *t, 3, true);
        } else if (GetSecondaryKindCode(s) == skMeetveld) {
          for (TElement* e : node->ElementLijst)
            if (GetElementKindCode(e) == ekTrafoBel && visible(e)) PasteSecondary(*s, *e, 2, true);
        }
      }
    }
  } else if (target_.FieldCarrier != nullptr && target_.FieldSide > 0) {
    for (const TSecundair* s : chosen) PasteSecondary(*s, *target_.FieldCarrier, target_.FieldSide, true);
  } else if (target_.Node1 != nullptr) {
    for (const TSecundair* s : chosen) PasteSecondary(*s, *target_.Node1, 0, true);
  } else {
    // Nothing was pasted, so there is nothing to follow up.
    return;
  }
  // A secondary object pasted alone still names objects of the clipboard (the lists of a
  // circuit breaker, the other measuring point of an earth differential): rewired here too.
  FollowUps(false, false);
}

// ---- Follow-ups ----

void TPaste::PasteSecondariesOfPastedCarriers() {
  for (const TSecundair* s : clip_.SecundairLijst) {
    // The second test keeps out what already has a copy in this pass. A chosen secondary object
    // whose carrier was not pasted is passed over without a message.
    if (!Chosen(s) || Mapped(s) != nullptr) continue;
    if (auto* carrier = Mapped(s->KardonObject)) PasteSecondary(*s, *carrier, s->Zijde, false);
  }
}

void TPaste::RemapPastedReferences() {
  auto node = [this](TKnooppunt* n) { return Mapped(n); };
  // May run only once over the same copies. The lookup expects clipboard pointers; on a second run
  // the references would already point into the target, would not be found and would become nil.
  for (const auto& [from, to] : order_) {
    (void)from;
    switch (GetObjectKindCode(to)) {
      case okElement: {
        auto* e = static_cast<TElement*>(to);
        // A reference to a node that was not pasted becomes nil rather than keep pointing into the
        // clipboard network. The same goes for the measuring fields and master transformers below.
        ForEachNodeReference(*e, [&node](TKnooppunt*& ref) { ref = node(ref); });
        switch (GetElementKindCode(e)) {
          case ekCondensator: {
            auto& x = static_cast<TCondensator&>(*e);
            x.ActiefFilter.Meetveld = Mapped(x.ActiefFilter.Meetveld);
            break;
          }
          case ekPV: {
            auto& x = static_cast<TPV&>(*e);
            x.Inverter.Pregeling.Meetveld = Mapped(x.Inverter.Pregeling.Meetveld);
            break;
          }
          default: break;
        }
        break;
      }
      case okTak:
        ForEachNodeReference(*to, [&node](TKnooppunt*& ref) { ref = node(ref); });
        if (GetBranchKindCode(static_cast<TTak*>(to)) == tkTrafo) {
          auto& t = static_cast<TTrafo&>(*to);
          // If master and follower are pasted together, the copied follower follows the copied
          // master; if the follower is pasted alone, it has no master.
          t.SpanningsRegeling.MasterTrafo = Mapped(t.SpanningsRegeling.MasterTrafo);
        }
        break;
      case okDwTrafo: {
        auto& t = static_cast<TDwTrafo&>(*to);
        t.SpanningsRegeling.MasterDwTrafo = Mapped(t.SpanningsRegeling.MasterDwTrafo);
        break;
      }
      case okSecundair:
        if (GetSecondaryKindCode(static_cast<TSecundair*>(to)) == skVermogenSchakelaar) {
          auto& v = static_cast<TVermogenSchakelaar&>(*to);
          for (TBlokkeerBeveiliging& entry : v.BlokkeerBeveiligingen)
            entry.BlokkeerSchakelaar = Mapped(entry.BlokkeerSchakelaar);
          // Here an entry without its switch has no use, so it is removed instead of staying
          // behind as nil. From three entries of which one switch was pasted, one entry is left.
          std::erase_if(v.BlokkeerBeveiligingen,
                        [](const TBlokkeerBeveiliging& entry) { return entry.BlokkeerSchakelaar == nullptr; });
          // The same rule for plain pointer lists: first translate every entry, then drop the ones
          // that came out as nil.
          auto remap = [this](auto& list) {
            for (auto& entry : list) entry = Mapped(entry);
            std::erase(list, nullptr);
          };
          remap(v.ReserveSchakelaars);
          remap(v.MeeneemSchakelaars);
          remap(v.Differentiaal.AndereMeetpunten);
          // The other measuring point of an earth differential names an object as well.
          v.AardDifferentiaal.AnderMeetpunt = Mapped(v.AardDifferentiaal.AnderMeetpunt);
        }
        break;
      default:
        break;
    }
  }
}

void TPaste::PasteStoredSelections() {
  if (target_.NoStoredSelections) return;
  // Walks the copies, so a selection is brought over only if at least one of its objects was
  // pasted, and it then holds just those copies. If the target has a selection of that name, the
  // copies join it.
  for (const auto& [from, to] : order_) {
    for (const TSelectie* sel : clip_.SelectieLijst) {
      if (sel->Deleted || std::find(sel->KardonObjecten.begin(), sel->KardonObjecten.end(), from) ==
                              sel->KardonObjecten.end()) {
        continue;
      }
      TSelectie* mine = FindStoredSelectionByName(net_, sel->Naam);
      if (mine == nullptr) {
        mine = CreateStoredSelection();
        mine->Naam = sel->Naam;
        net_.SelectieLijst.push_back(mine);
        Record(mine);
      }
      mine->KardonObjecten.push_back(to);
    }
  }
}

void TPaste::PasteVariants() {
  // Goes by pasted object, then by variant, so each copy gets its own items, also when one source
  // was pasted several times. A variant without items for pasted objects is never created in the
  // target.
  for (const auto& [from, to] : order_) {
    for (const TVariant* v : clip_.VariantLijst) {
      if (v->Deleted) continue;
      for (const TVariantItem* item : v->Items) {
        if (item->KardonObject != from) continue;
        // Looked up by name for every item, so the variant made for the first item is found again
        // for the next ones, and a variant of the target with the same name is extended.
        TVariant* mine = FindVariantByName(net_, v->Naam);
        if (mine == nullptr) {
          mine = CreateVariant();
          mine->Naam = v->Naam;
          mine->Omschrijving = v->Omschrijving;
          net_.VariantLijst.push_back(mine);
          Record(mine);
        }
        auto* fresh = new TVariantItem;
        fresh->Datum = item->Datum;
        fresh->Aanwezig = item->Aanwezig;
        fresh->Opmerking = item->Opmerking;
        // The item is built field by field, so the reference is set straight to the copy and never
        // names the clipboard object.
        fresh->KardonObject = to;
        mine->Items.push_back(fresh);
      }
    }
  }
}

void TPaste::PasteScenarios() {
  // Works as for variants, with the attribute and its value carried along. Items for one object
  // are appended in the order they had in the clipboard scenario.
  for (const auto& [from, to] : order_) {
    for (const TScenario* sc : clip_.ScenarioLijst) {
      if (sc->Deleted) continue;
      for (const TScenarioItem* item : sc->Items) {
        if (item->KardonObject != from) continue;
        TScenario* mine = FindScenarioByName(net_, sc->Naam);
        if (mine == nullptr) {
          mine = CreateScenario();
          mine->Naam = sc->Naam;
          mine->Omschrijving = sc->Omschrijving;
          net_.ScenarioLijst.push_back(mine);
          Record(mine);
        }
        auto* fresh = new TScenarioItem;
        fresh->Datum = item->Datum;
        fresh->Attribuut = item->Attribuut;
        fresh->Waarde = item->Waarde;
        fresh->Opmerking = item->Opmerking;
        fresh->KardonObject = to;
        mine->Items.push_back(fresh);
      }
    }
  }
}

void TPaste::PasteMutualCouplings() {
  for (const TMutueel* m : clip_.MutueelLijst) {
    if (IsMutualCouplingDeleted(m)) continue;
    TVerbinding* a = Mapped(m->Verbinding1);
    TVerbinding* b = Mapped(m->Verbinding2);
    // A coupling has meaning only between two connections, so both must have been pasted; with one
    // of them left behind it is dropped.
    if (a == nullptr || b == nullptr) continue;
    TMutueel* fresh = CreateMutualCoupling();
    CopyMutualCoupling(*m, *fresh);
    // Replaces the clipboard's connections, which the copy may have brought along, before the
    // coupling enters the network's list.
    fresh->Verbinding1 = a;
    fresh->Verbinding2 = b;
    net_.MutueelLijst.push_back(fresh);
    Record(fresh);
  }
}

void TPaste::FollowUps(bool secondaries, bool couplings) {
  // Must come first: the secondary objects pasted here join the ordered list, and the steps below
  // walk that list to rewire them and add them to selections, variants and scenarios.
  if (secondaries) PasteSecondariesOfPastedCarriers();
  RemapPastedReferences();
  PasteStoredSelections();
  PasteVariants();
  PasteScenarios();
  if (couplings) PasteMutualCouplings();
}

void TPaste::Run() {
  // Visibility on the clipboard sheet decides what is chosen, so without that sheet there is
  // nothing to paste.
  if (clipSheet_ == nullptr) return;
  switch (kind_) {
    case ciGeen: break;
    case ciDivers:
    case ciEenOpenkantTak: PasteOffset(); break;
    case ciParallelTakken: PasteParallelBranches(); break;
    case ciParallelDwTrafos: PasteParallelThreeWindings(); break;
    case ciEenKnooppuntElementen: PasteElements(); break;
    case ciEenLastSchakelaar:
    case ciEenSmeltveiligheid:
    case ciEenVermogenSchakelaar:
    case ciEenVerklikker:
    case ciEenMeetveld: PasteSingleSecondary(); break;
  }
}

// What the selected objects of the clipboard sheet cover: their symbols and lines and their
// texts at their stored places, from which the target sheet's layout starts them. A layout of
// the clipboard sheet is not made for it: a paste does not wait for a text search.
bool SelectedExtent(const TNetwerk& clip, const TSheet* sheet, TRect& r) {
  bool found = false;
  const auto add = [&](const TKardonObject* o) {
    TRect e;
    if (o == nullptr || !o->Selected || !GetObjectExtentAtStoredOffsets(o, sheet, false, e, false)) return;
    // The first rectangle is taken as it is, since the output has no meaningful value yet; later
    // ones only widen it. When nothing is found the output is left untouched.
    r = found ? TRect{std::min(r.Left, e.Left), std::min(r.Top, e.Top), std::max(r.Right, e.Right),
                      std::max(r.Bottom, e.Bottom)}
              : e;
    found = true;
  };
  const auto addAll = [&](const auto& list) {
    for (const auto* o : list) add(o);
  };
  addAll(clip.TekstLijst);
  addAll(clip.KaderLijst);
  addAll(clip.LegendaLijst);
  addAll(clip.KnoopLijst);
  for (const TKnooppunt* n : clip.KnoopLijst) addAll(n->ElementLijst);
  addAll(clip.TakLijst);
  addAll(clip.DwTrafoLijst);
  addAll(clip.SecundairLijst);
  return found;
}

}  // namespace

void PasteObjects(TNetwerk& network, TSheet& sheet, const TPasteTarget& target, const TClipboard& clipboard,
                  std::vector<std::string>& messages, TUndoList& undoList, const TTekenHaken& hooks) {
  // The clipboard must hold a network, because the constructor dereferences it before Run makes
  // its own test. The object lives for this one statement, so the references it keeps stay valid
  // throughout.
  TPaste(network, sheet, target, clipboard, messages, undoList, hooks).Run();
}

bool GetPastedExtent(const TClipboard& clipboard, const TPasteTarget& target, TRect& extent) {
  // Only these two kinds are placed by a shift; the others depend on the target objects and the
  // hooks, so no extent can be told in advance.
  if (clipboard.Netwerk == nullptr || clipboard.Sheet == nullptr ||
      (clipboard.Inhoud != ciDivers && clipboard.Inhoud != ciEenOpenkantTak))
    return false;
  int32_t left = 0, top = 0;
  TRect r;
  if (!SelectionTopLeft(*clipboard.Netwerk, clipboard.Sheet, left, top) ||
      !SelectedExtent(*clipboard.Netwerk, clipboard.Sheet, r))
    return false;
  // Uses the same anchor and snapping as the paste itself, so both arrive at the same shift. The
  // extent can still begin left of or above the target point, because texts and symbol sizes count
  // in it but not in the anchor.
  const int64_t dx = SnapToDrawingGrid(target.X - left), dy = SnapToDrawingGrid(target.Y - top);
  // Added in 64 bits so that an overflow can be seen: a right edge of 2,000,000,000 shifted by
  // 500,000,000 exceeds the 32-bit maximum of 2,147,483,647, and the function returns false with
  // the output unchanged.
  const int64_t moved[4] = {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
  for (const int64_t v : moved)
    if (v < INT32_MIN || v > INT32_MAX) return false;
  extent = {int32_t(moved[0]), int32_t(moved[1]), int32_t(moved[2]), int32_t(moved[3])};
  return true;
}

}  // namespace wexa
