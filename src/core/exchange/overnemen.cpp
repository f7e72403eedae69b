/*
 * Copies objects from a source network into a target network. A single run walks the source's
 * lists, makes a copy of each chosen object in the target, checks it, and then either appends it
 * or frees it and lists it as not taken over. A map from source object to copy links the steps:
 * later objects look up their sheets, nodes and carriers there first and otherwise search the
 * target for a counterpart. References that still point into the source are repaired after the
 * walk, also when an exception cut it short, and only then is the report written. Changes go into
 * the caller's undo list, with a separate session for existing nodes that join a copied rail
 * system.
 */
#include "core/exchange/overnemen.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/editing/standaarden.h"
#include "core/editing/tegenhangers.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/verwijzingen.h"
#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/typelib/controle_annotaties.h"
#include "core/typelib/controle_elementen.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/controle_secundair.h"
#include "core/typelib/controle_takken.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Cuts after the last separator of either sort, so "C:\data/net.dat" gives "net.dat". A path
// without a separator comes back whole, and one that ends in a separator gives an empty string.
std::string FileNameOf(const std::string& path) {
  const std::size_t at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

// The ten fields of a presentation's look.
void CopyLook(const TKardonObjectPresentatie& from, TKardonObjectPresentatie& to) {
  // Only the look is copied. Sheet, coordinates and links to other presentations stay as they are
  // in the receiving presentation, so this can run after it has been placed and routed.
  to.Kleur = from.Kleur;
  to.Dikte = from.Dikte;
  to.Stijl = from.Stijl;
  to.Grootte = from.Grootte;
  to.GeenTekst = from.GeenTekst;
  to.TekstGrootte = from.TekstGrootte;
  to.Lettertype = from.Lettertype;
  to.TekstKleur = from.TekstKleur;
  to.TekstStijl = from.TekstStijl;
  to.TekstOpDeKop = from.TekstOpDeKop;
}

bool Alive(const TKardonObjectPresentatie* p) { return p != nullptr && !IsPresentationDeleted(p); }

// Drawn objects go in through their TKardonObject base, while shared ones such as behaviours,
// growths and sheets go in under their own type. The cast is chosen at compile time, so one
// template serves both groups.
template <class T>
TAnyObjectRef RefOf(const T* o) {
  if constexpr (std::is_base_of_v<TKardonObject, T>) {
    return TAnyObjectRef(static_cast<const TKardonObject*>(o));
  } else {
    return TAnyObjectRef(o);
  }
}

// Holds the state of one run. Call Run once, then RepairReferences, then Report. The networks,
// lists, kinds and hooks are held by reference and must outlive the object.
class TTakeOver {
 public:
  TTakeOver(TNetwerk& target, TNetwerk& source, const TSheet* sheet, bool all, bool allSheets, bool notes,
            TStringList& errors, TUndoList& undo, const TOvernemenSoorten& kinds, const TTekenHaken& hooks)
      : target_(target), source_(source), sheet_(sheet), all_(all), allSheets_(allSheets), notes_(notes),
        errors_(errors), undo_(undo), kinds_(kinds), hooks_(hooks), code_(allSheets ? 1 : 6), start_(Now()) {}

  // The order follows the dependencies. Sheets come before anything drawn on them, nodes before
  // the rail systems, branches, transformers and elements that attach to them, and those before
  // the secondaries they carry. Selections come last because they may name any of the earlier
  // objects. Moving a loop up makes its lookups miss copies that do not exist yet.
  void Run() {
    for (TGedrag* g : source_.GedragLijst)
      if (kinds_.Gedrag && !g->Deleted) Behaviour(*g);
    for (TGroei* g : source_.GroeiLijst)
      if (kinds_.Groei && !g->Deleted) Growth(*g);
    for (TPatroon* p : source_.PatroonLijst)
      if (kinds_.Patroon && !p->Deleted) Pattern(*p);
    // With allSheets off, only the sheet given by the caller is taken over. The pointer is
    // compared, so that sheet has to belong to the source network.
    for (TSheet* s : source_.SheetLijst)
      if (kinds_.Blad && !s->Deleted && (allSheets_ || s == sheet_)) Sheet(*s);
    for (TTekst* t : source_.TekstLijst)
      if (kinds_.Tekst && Qualifies(t)) Text(*t);
    for (TKader* f : source_.KaderLijst)
      if (kinds_.Kader && Qualifies(f)) Frame(*f);
    for (TLegenda* l : source_.LegendaLijst)
      if (kinds_.Legenda && Qualifies(l)) Legend(*l);
    for (TKnooppunt* n : source_.KnoopLijst)
      if (kinds_.Knooppunt && Qualifies(n)) Node(*n);
    for (TRailSysteem* r : source_.RailsysteemLijst)
      if (kinds_.Railsysteem && !r->Deleted) RailSystem(*r);
    for (TTak* b : source_.TakLijst)
      if (Switch(kinds_.Takken, GetBranchKindCode(b)) && Qualifies(b)) Branch(*b);
    for (TDwTrafo* t : source_.DwTrafoLijst)
      if (kinds_.DwTrafo && Qualifies(t)) ThreeWinding(*t);
    // Elements are reached through their nodes, whether or not the node itself qualified. An
    // element on a node that was not taken over can still land on that node's counterpart in the
    // target.
    for (TKnooppunt* n : source_.KnoopLijst)
      for (TElement* e : n->ElementLijst)
        if (Switch(kinds_.Elementen, GetElementKindCode(e)) && Qualifies(e)) Element(*e);
    for (TSecundair* s : source_.SecundairLijst)
      if (Switch(kinds_.Secundairen, GetSecondaryKindCode(s)) && Qualifies(s)) Secondary(*s);
    for (TSelectie* s : source_.SelectieLijst)
      if (kinds_.Selectie && !s->Deleted) Selection(*s);
  }

  // Nothing taken over may keep pointing into the source, however the run ended.
  void RepairReferences();

  // The taken list follows the order of pairing, so a growth or pattern brought in on behalf of an
  // element appears after that element. The other list refers to source objects, which must still
  // exist at this point.
  void Report(TStringList& results) const {
    results.Add(Vertaal("De volgende objecten zijn overgenomen:"));
    for (const TAnyObjectRef& o : taken_) results.Add("- " + DescribeAnyObjectByFlags(o, 115, false));
    results.Add("");
    results.Add(Vertaal("De volgende objecten konden niet worden overgenomen:"));
    for (const TAnyObjectRef& o : notTaken_) results.Add("- " + DescribeAnyObjectByFlags(o, 115, false));
  }

  TUndoList& RailSession() { return railSession_; }

 private:
  template <std::size_t N>
  static bool Switch(const std::array<bool, N>& switches, uint8_t kind) {
    // The bound is tested first, so a kind code beyond the array counts as switched off instead of
    // being read out of range.
    return kind < N && switches[kind];
  }
  bool Qualifies(const TKardonObject* o) const {
    // Without the all option an object must be selected in the source. In both cases it must also
    // pass the predicate for the sheet.
    return (all_ || o->Selected) && TestObjectPredicate(o, sheet_, code_);
  }

  template <class T>
  T* Taken(const T* source) const {
    // Gives the copy made in this run, or null if there is none. A null source also gives null,
    // since null is never stored as a key.
    const auto at = pairs_.find(source);
    return at == pairs_.end() ? nullptr : static_cast<T*>(at->second);
  }
  template <class S, class T>
  void Pair(const S* source, T* made) {
    // The map keeps bare addresses without their type. CounterpartOf and the repair step look up
    // through base pointers, so an object and its base must share one address for the pair to be
    // found.
    pairs_[source] = made;
    if constexpr (std::is_base_of_v<TKardonObject, T>) drawn_.push_back(made);
    taken_.push_back(RefOf(made));
  }
  template <class S>
  void NotTaken(const S* source) {
    notTaken_.push_back(RefOf(source));
  }
  void Record(TUndoRef object) {
    // An empty undo list means that the caller began no session, and nothing is recorded then.
    // Otherwise the new object joins the existing one.
    if (!undo_.empty()) AddObjectToUndoSession(undo_, 0, target_, object, nullptr);
  }
  // Writes to both networks: the source object learns where it went and the copy where it came
  // from. Each line has the form key=file name; date time. An object without a particulars list is
  // skipped.
  void Notes(TKardonObject& from, TKardonObject& made) {
    if (!notes_) return;
    const std::string when = DateToText(start_) + " " + TimeToText(start_);
    if (TStringList* lines = GetObjectParticulars(&from))
      lines->Add(Vertaal("Overgenomen naar") + "=" + FileNameOf(target_.FileNaam) + "; " + when);
    if (TStringList* lines = GetObjectParticulars(&made))
      lines->Add(Vertaal("Overgenomen van") + "=" + FileNameOf(source_.FileNaam) + "; " + when);
  }
  // After the check: selected, appended, paired, recorded and noted; or freed and named.
  template <class T, class Free>
  bool Finish(const T& from, T* made, bool passed, const std::string& message, std::vector<T*>& list, Free free,
              bool notes) {
    // On failure the copy was not yet in any list or in the map, so freeing it leaves nothing
    // behind in either. An empty message adds no error line, but the source object is still
    // reported as not taken over.
    if (!passed) {
      if (!message.empty()) errors_.Add(message);
      free(made);
      NotTaken(&from);
      return false;
    }
    if constexpr (std::is_base_of_v<TKardonObject, T>) made->Selected = true;
    // Append, pair, record and note happen in this order and only after a passed check. From here
    // on later steps can find the copy through Taken.
    list.push_back(made);
    Pair(&from, made);
    Record(made);
    if constexpr (std::is_base_of_v<TKardonObject, T>) {
      // The const is cast away because the source object gets a note line too. Nothing else in the
      // source object is changed here.
      if (notes) Notes(const_cast<T&>(from), *made);
    }
    return true;
  }
  // A drawn object without a live presentation is not taken over; no message.
  template <class T, class Free>
  bool Drawn(const T& from, T* made, Free free) {
    // Must run after the presentations are made. A copy that got none, for example because its
    // sheets have no match in the target, is refused here before the check runs.
    if (!IsObjectDeleted(made)) return true;
    free(made);
    NotTaken(&from);
    return false;
  }

  TSheet* SheetFor(const TSheet* sourceSheet) const {
    if (sourceSheet == nullptr) return nullptr;
    // A sheet copied in this run goes before a matching one that the target already had. Null
    // means there is nowhere to draw, and callers skip the presentation.
    if (TSheet* s = Taken(sourceSheet)) return s;
    return FindMatchingSheet(target_, *sourceSheet);
  }
  TKnooppunt* NodeFor(const TKnooppunt* n) const {
    if (n == nullptr) return nullptr;
    // The copy from this run wins over an existing node of the target. Null makes the caller
    // refuse the branch, transformer or element that needs the node.
    if (TKnooppunt* t = Taken(n)) return t;
    return FindCounterpartNode(target_, *n);
  }
  // The source presentation that lends its look to one made on a target sheet.
  const TKardonObjectPresentatie* LookFor(const TKardonObject& from, const TSheet* targetSheet) const {
    // Sheets are paired back to the source by name. If no sheet there has that name, the search
    // runs with a null sheet, and the result can still be null, so callers test it.
    const TSheet* s = targetSheet != nullptr ? FindSheetByName(source_, targetSheet->Naam) : nullptr;
    return FindPresentationOnSheetOrFirst(&from, s);
  }

  // ---- Shared objects ----
  // A new one numbered in the target with all data of the source's, checked and appended.
  template <class T, class Create, class Copy, class Check, class Free>
  T* Shared(const T& from, Create create, Copy copy, Check check, std::vector<T*>& list, Free free) {
    // The number handed out by the target is saved before the copy and put back after it. If the
    // target gives 12 and the source object has 3, the copy ends with 12, so it cannot clash with
    // an object that already uses 3.
    T* made = create(&target_);
    const int32_t nr = made->Nr;
    copy(from, *made);
    made->Nr = nr;
    std::string message;
    const bool ok = check(made, message, false, false);
    return Finish(from, made, ok, message, list, free, false) ? made : nullptr;
  }
  TGedrag* Behaviour(const TGedrag& g) {
    return Shared(g, CreateLoadBehaviour, CopyLoadBehaviour, CheckLoadBehaviour, target_.GedragLijst,
                  FreeLoadBehaviour);
  }
  TGroei* Growth(const TGroei& g) {
    return Shared(g, CreateLoadGrowth, CopyLoadGrowth, CheckLoadGrowth, target_.GroeiLijst, FreeLoadGrowth);
  }
  TPatroon* Pattern(const TPatroon& p) {
    return Shared(p, CreateLoadPattern, CopyLoadPattern, CheckLoadPattern, target_.PatroonLijst, FreeLoadPattern);
  }
  void Sheet(const TSheet& s) { Shared(s, CreateSheet, CopySheet, CheckSheet, target_.SheetLijst, FreeSheet); }
  void RailSystem(const TRailSysteem& r) {
    // The check runs before any node joins.
    TRailSysteem* made =
        Shared(r, CreateRailSystem, CopyRailSystem, CheckRailSystem, target_.RailsysteemLijst, FreeRailSystem);
    // A refused rail system gets no nodes. Finish has already freed and reported it.
    if (made == nullptr) return;
    for (TKnooppunt* n : r.Knooppunten) {
      if (IsNodeDeleted(n)) continue;
      TKnooppunt* t = NodeFor(n);
      // A node that already belongs to a rail system keeps it. This also stops a node from being
      // added twice when two source nodes lead to the same target node.
      if (t == nullptr || t->Railsysteem != nullptr) continue;
      // An existing node that joins is a change the undo must give back.
      if (Taken(n) != t && !undo_.empty()) {
        if (railSession_.empty()) {
          BeginUndoSession(railSession_, uaNieuwRailsysteem, undo_[0]->LaatsteActie, target_, t, nullptr);
        } else {
          AddObjectToUndoSession(railSession_, 0, target_, t, nullptr);
        }
      }
      made->Knooppunten.push_back(t);
      t->Railsysteem = made;
    }
  }

  // Where an element or load references a behaviour, growth or pattern of the source: the
  // one taken over, an equal one of the target, or one taken over now.
  template <class T, class Find, class Take>
  T* SharedFor(T* ref, bool builtIn, T* fallback, Find find, Take take) {
    // Null and built-in references are returned unchanged. The rest are tried in order: a copy
    // from this run, an equal one in the target, and only then a new copy. This keeps ten loads
    // that share one growth from creating ten growths. If the new copy fails its check, the
    // fallback is used.
    if (ref == nullptr || builtIn) return ref;
    if (T* t = Taken(ref)) return t;
    if (T* t = find(target_, *ref)) return t;
    T* made = (this->*take)(*ref);
    return made != nullptr ? made : fallback;
  }
  // Replaces the references that CopyElement brought along with ones valid in the target. The
  // lambdas take the pointer by reference, so the element's own field is changed.
  void BringShared(TElement& made) {
    const uint8_t kind = GetElementKindCode(&made);
    auto behaviour = [this](TGedrag*& g) {
      g = SharedFor(g, IsBuiltInLoadBehaviour(g), DefaultLoadBehaviour(), FindMatchingBehaviour, &TTakeOver::Behaviour);
    };
    auto growth = [this](TGroei*& g) {
      g = SharedFor(g, IsBuiltInLoadGrowth(g), DefaultLoadGrowth(), FindMatchingGrowth, &TTakeOver::Growth);
    };
    if (kind == ekBelasting) {
      behaviour(static_cast<TBelasting&>(made).Gedrag);
    } else if (kind == ekTrafoBel) {
      behaviour(static_cast<TTrafoBel&>(made).Gedrag);
    }
    // Every growth and pattern the element's load data names, the house connection's and
    // the transformer load's own ones included.
    ForEachLoadDataReference(made, [&](auto*& ref) {
      using T = std::remove_pointer_t<std::remove_reference_t<decltype(ref)>>;
      if constexpr (std::is_same_v<T, TGroei>) {
        growth(ref);
      } else if constexpr (std::is_same_v<T, TPatroon>) {
        ref = SharedFor(ref, IsBuiltInLoadPattern(ref), DefaultLoadPattern(), FindMatchingPattern,
                        &TTakeOver::Pattern);
      }
    });
  }

  // ---- Illustrations and nodes: presentations copied from the source ----
  template <class T, class P, class Add, class CopyP>
  void CopiedPresentations(const T& from, T& made, Add add, CopyP copy) {
    for (const TKardonObjectPresentatie* p : from.Presentaties) {
      if (!Alive(p)) continue;
      TSheet* s = SheetFor(p->Sheet);
      // A presentation whose sheet has no match is dropped without a message. If that happens to
      // all of them, Drawn refuses the object afterwards.
      if (s == nullptr) continue;
      P* q = add(&made, s);
      copy(static_cast<const P&>(*p), *q);
      // Set again after the copy, so that the presentation refers to the target's sheet whatever
      // the copy function brought over.
      q->Sheet = s;
    }
  }
  void Text(const TTekst& t) {
    TTekst* made = CreateText(&target_);
    const int32_t nr = made->Nr;
    CopyText(t, *made, false);
    made->Nr = nr;
    // The zero coordinates are placeholders, as the copy function runs directly after the
    // presentation is added.
    CopiedPresentations<TTekst, TTekstPresentatie>(
        t, *made, [](TTekst* o, TSheet* s) { return AddTextPresentation(o, s, 0, 0); }, CopyTextPresentation);
    if (!Drawn(t, made, FreeText)) return;
    std::string message;
    const bool ok = CheckText(made, message, false);
    Finish(t, made, ok, message, target_.TekstLijst, FreeText, false);
  }
  void Frame(const TKader& f) {
    TKader* made = CreateFrame(&target_);
    const int32_t nr = made->Nr;
    CopyFrame(f, *made, false);
    made->Nr = nr;
    CopiedPresentations<TKader, TKaderPresentatie>(f, *made, AddFramePresentation, CopyFramePresentation);
    if (!Drawn(f, made, FreeFrame)) return;
    std::string message;
    const bool ok = CheckFrame(made, message, false);
    Finish(f, made, ok, message, target_.KaderLijst, FreeFrame, true);
  }
  void Legend(const TLegenda& l) {
    TLegenda* made = CreateLegend(&target_);
    const int32_t nr = made->Nr;
    CopyLegend(l, *made, false);
    made->Nr = nr;
    CopiedPresentations<TLegenda, TLegendaPresentatie>(
        l, *made, [](TLegenda* o, TSheet* s) { return AddLegendPresentation(o, s, 0, 0, 0, 0); },
        CopyLegendPresentation);
    if (!Drawn(l, made, FreeLegend)) return;
    std::string message;
    const bool ok = CheckLegend(made, message, false, false);
    Finish(l, made, ok, message, target_.LegendaLijst, FreeLegend, false);
  }
  void Node(const TKnooppunt& n) {
    TKnooppunt* made = CreateNode(&target_);
    made->Revision = Now();
    const int32_t nr = made->Nr;
    CopyNode(n, *made, false, false);
    made->Nr = nr;
    made->Railsysteem = nullptr;  // only a rail system taken over joins it
    // The lists are emptied so that no source element, branch or transformer hangs on the new
    // node. Element, Branch and ThreeWinding fill them again, with objects that passed their
    // checks.
    made->ElementLijst.clear();
    made->FirstTakken.clear();
    made->SecTakken.clear();
    made->FirstDwTrafos.clear();
    made->SecDwTrafos.clear();
    made->ThirdDwTrafos.clear();
    CopiedPresentations<TKnooppunt, TKnooppuntPresentatie>(
        n, *made, [](TKnooppunt* o, TSheet* s) { return AddNodePresentation(o, s, 0, 0); }, CopyNodePresentation);
    if (!Drawn(n, made, FreeNode)) return;
    std::string message;
    const bool ok = CheckNode(made, message, false, false);
    Finish(n, made, ok, message, target_.KnoopLijst, FreeNode, true);
  }

  // ---- Branches, transformers, elements and secondaries: presentations made at the target ----
  bool CornerStartsInSymbol(const std::vector<THoekPunt*>& corners, const TKnooppuntPresentatie* node) const {
    // Tests whether the source's corner list starts inside the target node's symbol, edges
    // included. With a symbol from 90 to 110 across and 40 to 60 down, a first corner at (100, 50)
    // or (110, 60) fits and one at (111, 50) does not. If it fits, the old route still meets the
    // node at its present place.
    if (corners.empty() || node == nullptr) return false;
    TRect r;
    GetNodeSymbolRect(*node, r);
    return corners[0]->X >= r.Left && corners[0]->X <= r.Right && corners[0]->Y >= r.Top && corners[0]->Y <= r.Bottom;
  }
  void BranchPresentations(const TTak& from, TTak& made) {
    for (TKardonObjectPresentatie* p1 : made.FirstKnoop->Presentaties) {
      if (!Alive(p1)) continue;
      for (TKardonObjectPresentatie* p2 : made.SecKnoop->Presentaties) {
        // Each pair of live node presentations on the same sheet gets its own branch presentation.
        // A first node drawn twice and a second drawn three times on one sheet give six. Nodes
        // without a common sheet give none, and Drawn then refuses the branch.
        if (!Alive(p2) || p1->Sheet != p2->Sheet) continue;
        TTakPresentatie* q = AddBranchPresentation(&made, p1->Sheet);
        q->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(p1);
        q->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(p2);
        // Defaults, route and text offsets come first, so the presentation is complete even
        // without a source look. The source's look and corners then overwrite them where they fit.
        // Either hook may be empty and is then skipped.
        ApplyBranchPresentationDefaults(*q);
        if (hooks_.RouteBranchPresentation) hooks_.RouteBranchPresentation(made, *q);
        if (hooks_.SetDefaultBranchTextOffsets) hooks_.SetDefaultBranchTextOffsets(made, *q);
        const auto* look = static_cast<const TTakPresentatie*>(LookFor(from, p1->Sheet));
        if (look == nullptr) continue;
        CopyLook(*look, *q);
        const bool first = CornerStartsInSymbol(look->FirstHoeken, q->FirstKnooppuntPresentatie);
        const bool second = CornerStartsInSymbol(look->SecHoeken, q->SecKnooppuntPresentatie);
        // Both ends are judged separately. If only one node still lies where it did in the source,
        // that end keeps the source's corners and text places, and the other keeps the default
        // route.
        if (first) {
          CopyCornerPointList(look->FirstHoeken, q->FirstHoeken);
          q->FirstStringsX = look->FirstStringsX;
          q->FirstStringsY = look->FirstStringsY;
          q->FirstVlagOmgekeerd = look->FirstVlagOmgekeerd;
        }
        if (second) {
          CopyCornerPointList(look->SecHoeken, q->SecHoeken);
          q->SecStringsX = look->SecStringsX;
          q->SecStringsY = look->SecStringsY;
          q->SecVlagOmgekeerd = look->SecVlagOmgekeerd;
        }
        // These texts belong to the branch as a whole, so their source positions are used only
        // when both ends match.
        if (first && second) {
          q->MidStringsX = look->MidStringsX;
          q->MidStringsY = look->MidStringsY;
          q->StoringStringsX = look->StoringStringsX;
          q->StoringStringsY = look->StoringStringsY;
          q->NotitieX = look->NotitieX;
          q->NotitieY = look->NotitieY;
        }
      }
    }
  }
  void Branch(const TTak& b) {
    TKnooppunt* n1 = NodeFor(b.FirstKnoop);
    TKnooppunt* n2 = NodeFor(b.SecKnoop);
    // Both ends must exist in the target before anything is created, so nothing has to be freed
    // here.
    if (n1 == nullptr || n2 == nullptr) {
      NotTaken(&b);
      return;
    }
    TTak* made = CreateBranch(&target_, GetBranchKindCode(&b), n1, n2);
    made->Revision = Now();
    const int32_t nr = made->Nr;
    CopyBranch(b, *made, false, false);
    made->Nr = nr;
    // The ends are set again after the copy, because the presentations below are built from these
    // nodes and they must be the target's.
    made->FirstKnoop = n1;
    made->SecKnoop = n2;
    BranchPresentations(b, *made);
    if (!Drawn(b, made, FreeBranch)) return;
    std::string message;
    const bool ok = CheckBranch(made, message, false, false);
    if (!Finish(b, made, ok, message, target_.TakLijst, FreeBranch, true)) return;
    // The nodes learn of the branch only after it has been accepted. Linking earlier would leave
    // them pointing to a freed branch when the check fails.
    n1->FirstTakken.push_back(made);
    n2->SecTakken.push_back(made);
  }
  void ThreeWinding(const TDwTrafo& t) {
    TKnooppunt* n1 = NodeFor(t.FirstKnoop);
    TKnooppunt* n2 = NodeFor(t.SecKnoop);
    TKnooppunt* n3 = NodeFor(t.ThirdKnoop);
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr) {
      NotTaken(&t);
      return;
    }
    TDwTrafo* made = CreateThreeWindingTransformer(&target_, n1, n2, n3);
    made->Revision = Now();
    const int32_t nr = made->Nr;
    CopyThreeWindingTransformer(t, *made, false, false);
    made->Nr = nr;
    made->FirstKnoop = n1;
    made->SecKnoop = n2;
    made->ThirdKnoop = n3;
    // Works like the branch version, but with three nodes that must share a sheet. Only the look
    // is taken from the source; route and text places come from the defaults and the hooks.
    for (TKardonObjectPresentatie* p1 : n1->Presentaties) {
      if (!Alive(p1)) continue;
      for (TKardonObjectPresentatie* p2 : n2->Presentaties) {
        if (!Alive(p2) || p2->Sheet != p1->Sheet) continue;
        for (TKardonObjectPresentatie* p3 : n3->Presentaties) {
          if (!Alive(p3) || p3->Sheet != p1->Sheet) continue;
          TDwTrafoPresentatie* q = AddThreeWindingTransformerPresentation(made, p1->Sheet);
          q->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(p1);
          q->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(p2);
          q->ThirdKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(p3);
          SetDefaultThreeWindingPresentation(*q);
          if (hooks_.RouteThreeWindingPresentation) hooks_.RouteThreeWindingPresentation(*made, *q, 0);
          if (hooks_.SetDefaultThreeWindingTextOffsets) hooks_.SetDefaultThreeWindingTextOffsets(*made, *q);
          if (const TKardonObjectPresentatie* look = LookFor(t, p1->Sheet)) CopyLook(*look, *q);
        }
      }
    }
    if (!Drawn(t, made, FreeThreeWindingTransformer)) return;
    std::string message;
    const bool ok = CheckThreeWindingTransformer(made, message, false, false);
    if (!Finish(t, made, ok, message, target_.DwTrafoLijst, FreeThreeWindingTransformer, true)) return;
    // As with branches, the nodes are linked only after acceptance, each in the list that belongs
    // to its winding.
    n1->FirstDwTrafos.push_back(made);
    n2->SecDwTrafos.push_back(made);
    n3->ThirdDwTrafos.push_back(made);
  }
  void Element(const TElement& e) {
    TKnooppunt* node = NodeFor(e.Knooppunt);
    if (node == nullptr) {
      NotTaken(&e);
      return;
    }
    TElement* made = CreateElement(GetElementKindCode(&e), node);
    made->Revision = Now();
    // Elements keep a sub-number instead of a network-wide number. It is saved around the copy in
    // the same way.
    const int32_t sub = made->SubNr;
    CopyElement(e, *made, false, false);
    made->SubNr = sub;
    made->Knooppunt = node;
    for (TKardonObjectPresentatie* np : node->Presentaties) {
      if (!Alive(np)) continue;
      TElementPresentatie* q = AddElementPresentation(made, np->Sheet);
      q->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(np);
      ApplyElementPresentationDefaults(*q);
      if (hooks_.PlaceElementPresentation) hooks_.PlaceElementPresentation(*made, *q, 0, 0);
      if (hooks_.SetDefaultElementTextOffsets) hooks_.SetDefaultElementTextOffsets(*made, *q);
      const auto* look = static_cast<const TElementPresentatie*>(LookFor(e, np->Sheet));
      if (look == nullptr) continue;
      CopyLook(*look, *q);
      const TKnooppuntPresentatie* at = look->KnooppuntPresentatie;
      const auto* here = static_cast<const TKnooppuntPresentatie*>(np);
      // The source's position and text places are used only if the node stands at exactly the same
      // coordinates as in the source. Otherwise the element would be drawn away from its node, so
      // the default placement stays.
      if (at != nullptr && at->X == here->X && at->Y == here->Y) {
        q->X = look->X;
        q->Y = look->Y;
        q->FirstStringsX = look->FirstStringsX;
        q->FirstStringsY = look->FirstStringsY;
        q->SymStringsX = look->SymStringsX;
        q->SymStringsY = look->SymStringsY;
        q->NotitieX = look->NotitieX;
        q->NotitieY = look->NotitieY;
        q->VlagOmgekeerd = look->VlagOmgekeerd;
      }
    }
    if (!Drawn(e, made, FreeElement)) return;
    std::string message;
    bool ok = CheckElementPlacement(made, message);
    // The full check runs only when the placement is allowed, so the message comes from the first
    // check that fails.
    if (ok) ok = CheckElement(made, message, false, false);
    if (!Finish(e, made, ok, message, node->ElementLijst, FreeElement, true)) return;
    // Comes last, so that a refused element does not bring a behaviour, growth or pattern into the
    // target. Until this call the copy can still refer to the source's ones.
    BringShared(*made);
  }
  // Finds the carrier first, because the secondary is created on it and takes its presentations
  // from it. The side is worked out again from the target's nodes, not copied, since a counterpart
  // branch may have its ends the other way round.
  void Secondary(const TSecundair& s) {
    TKnooppunt* node = NodeFor(GetSecondaryNode(&s));
    TKardonObject* carrier = nullptr;
    int8_t side = 0;
    const TKardonObject* from = s.KardonObject;
    switch (from == nullptr ? 0 : GetObjectKindCode(from)) {
      case okKnooppunt:
        carrier = node;
        break;
      case okTak: {
        const auto* b = static_cast<const TTak*>(from);
        TTak* c = Taken(b);
        if (c == nullptr) c = FindCounterpartBranch(target_, *b);
        // The branch found must really end at the node found. A first end gives side 1 and a
        // second end side 2, and if neither matches the secondary is not taken over.
        if (c != nullptr && node != nullptr && (c->FirstKnoop == node || c->SecKnoop == node)) {
          carrier = c;
          side = c->FirstKnoop == node ? 1 : 2;
        }
        break;
      }
      case okDwTrafo: {
        const auto* t = static_cast<const TDwTrafo*>(from);
        TDwTrafo* c = Taken(t);
        if (c == nullptr) c = FindCounterpartThreeWinding(target_, *t);
        if (c != nullptr && node != nullptr) {
          // Gives 1, 2 or 3 for the winding at the node. Zero means that the transformer does not
          // touch the node, and then there is no carrier.
          side = c->FirstKnoop == node ? 1 : c->SecKnoop == node ? 2 : c->ThirdKnoop == node ? 3 : 0;
          if (side != 0) carrier = c;
        }
        break;
      }
      case okElement: {
        const auto* e = static_cast<const TElement*>(from);
        TElement* c = Taken(e);
        // With a known node the search stays on that node. Without one the whole target network is
        // searched.
        if (c == nullptr) c = node != nullptr ? FindCounterpartElement(node, *e) : FindCounterpartElementInNetwork(target_, *e);
        if (c != nullptr) {
          carrier = c;
          side = 1;
        }
        break;
      }
      default:
        // Leaves without listing the secondary as not taken over, unlike the missing carrier
        // below.
        return;
    }
    if (carrier == nullptr) {
      NotTaken(&s);
      return;
    }
    TSecundair* made = CreateSecondary(&target_, GetSecondaryKindCode(&s), carrier, side);
    made->Revision = Now();
    const int32_t nr = made->Nr;
    CopySecondary(s, *made, false, false);
    made->Nr = nr;
    // Carrier and side are set again after the copy, so the values worked out above hold whatever
    // CopySecondary brought over.
    made->KardonObject = carrier;
    made->Zijde = side;
    for (TKardonObjectPresentatie* cp : carrier->Presentaties) {
      if (!Alive(cp)) continue;
      TSecundairPresentatie* q = AddSecondaryPresentation(made, cp->Sheet);
      q->KardonObjectPresentatie = cp;
      ApplySecondaryPresentationDefaults(*q);
      if (hooks_.SetDefaultSecondaryTextOffsets) hooks_.SetDefaultSecondaryTextOffsets(*made, *q);
      if (const TKardonObjectPresentatie* look = LookFor(s, cp->Sheet)) CopyLook(*look, *q);
    }
    if (!Drawn(s, made, FreeSecondary)) return;
    std::string message;
    bool ok = CheckSecondaryPlacement(made, target_, message);
    if (ok) ok = CheckSecondary(made, message, false, false);
    Finish(s, made, ok, message, target_.SecundairLijst, FreeSecondary, true);
  }

  // Looks for any drawn object: first the copy from this run, then a counterpart in the target by
  // kind. An unknown kind gives null, and callers drop the reference.
  TKardonObject* CounterpartOf(TKardonObject* o) const {
    if (o == nullptr) return nullptr;
    if (TKardonObject* t = Taken(o)) return t;
    switch (GetObjectKindCode(o)) {
      case okKnooppunt: return FindCounterpartNode(target_, *static_cast<TKnooppunt*>(o));
      case okTak: return FindCounterpartBranch(target_, *static_cast<TTak*>(o));
      case okDwTrafo: return FindCounterpartThreeWinding(target_, *static_cast<TDwTrafo*>(o));
      case okElement: return FindCounterpartElementInNetwork(target_, *static_cast<TElement*>(o));
      case okSecundair: return FindCounterpartSecondary(target_, *static_cast<TSecundair*>(o));
      case okTekst: return FindMatchingText(target_, *static_cast<TTekst*>(o));
      case okKader: return FindMatchingFrame(target_, *static_cast<TKader*>(o));
      case okLegenda: return FindMatchingLegend(target_, *static_cast<TLegenda*>(o));
      default: return nullptr;
    }
  }
  void Selection(const TSelectie& s) {
    TSelectie* made = CreateStoredSelection();
    // The name is cut to 25 characters: one of 30 loses its last five, and a shorter one stays
    // whole.
    made->Naam = s.Naam.substr(0, 25);
    for (TKardonObject* member : s.KardonObjecten) {
      // Members face the same test as the objects themselves. A member that fails it is left out
      // even if the target has a counterpart.
      if (member == nullptr || !Qualifies(member)) continue;
      if (TKardonObject* t = CounterpartOf(member)) made->KardonObjecten.push_back(t);
    }
    // A selection without members is dropped and does not appear in either report list.
    if (made->KardonObjecten.empty()) {
      FreeStoredSelection(made);
      return;
    }
    target_.SelectieLijst.push_back(made);
    Record(made);
    Pair(&s, made);
  }

  TNetwerk& target_;
  TNetwerk& source_;
  const TSheet* sheet_;
  bool all_, allSheets_, notes_;
  TStringList& errors_;
  TUndoList& undo_;
  const TOvernemenSoorten& kinds_;
  const TTekenHaken& hooks_;
  int32_t code_;
  double start_;
  std::unordered_map<const void*, void*> pairs_;
  std::vector<TKardonObject*> drawn_;  // the drawn objects made, in the order taken over
  std::vector<TAnyObjectRef> taken_, notTaken_;
  TUndoList railSession_;
};

// Runs after the whole walk because a reference may name an object that was copied later than its
// owner. Only drawn copies made in this run are visited; objects that the target already had are
// left alone.
void TTakeOver::RepairReferences() {
  auto node = [this](TKnooppunt*& ref) {
    if (ref != nullptr) ref = FindCounterpartNode(target_, *ref);
  };
  auto secondary = [this](auto*& ref) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(ref)>>;
    if (ref == nullptr) return;
    TSecundair* t = Taken(static_cast<TSecundair*>(ref));
    if (t == nullptr) t = FindCounterpartSecondary(target_, *ref);
    // With neither a copy nor a counterpart the reference becomes null. Callers that keep
    // references in a list must remove these nulls afterwards.
    ref = static_cast<T*>(t);
  };
  for (TKardonObject* object : drawn_) {
    ForEachNodeReference(*object, node);
    switch (GetObjectKindCode(object)) {
      case okTak:
        if (GetBranchKindCode(static_cast<TTak*>(object)) == tkTrafo) {
          auto& t = static_cast<TTrafo&>(*object);
          // The master may stand later in the source list than the transformer that names it, so
          // the lookup waits until the map is complete. Without a match the transformer ends up
          // without a master.
          if (TTrafo* m = t.SpanningsRegeling.MasterTrafo) {
            TTrafo* found = Taken(m);
            if (found == nullptr) found = static_cast<TTrafo*>(FindCounterpartBranch(target_, *m));
            t.SpanningsRegeling.MasterTrafo = found;
          }
        }
        break;
      case okDwTrafo: {
        auto& t = static_cast<TDwTrafo&>(*object);
        if (TDwTrafo* m = t.SpanningsRegeling.MasterDwTrafo) {
          TDwTrafo* found = Taken(m);
          if (found == nullptr) found = FindCounterpartThreeWinding(target_, *m);
          t.SpanningsRegeling.MasterDwTrafo = found;
        }
        break;
      }
      case okElement: {
        auto& e = static_cast<TElement&>(*object);
        if (GetElementKindCode(&e) == ekCondensator) secondary(static_cast<TCondensator&>(e).ActiefFilter.Meetveld);
        if (GetElementKindCode(&e) == ekPV) secondary(static_cast<TPV&>(e).Inverter.Pregeling.Meetveld);
        break;
      }
      case okSecundair:
        if (GetSecondaryKindCode(static_cast<TSecundair*>(object)) == skVermogenSchakelaar) {
          auto& v = static_cast<TVermogenSchakelaar&>(*object);
          for (TBlokkeerBeveiliging& entry : v.BlokkeerBeveiligingen) secondary(entry.BlokkeerSchakelaar);
          // Removal follows the repair, so entries whose switch could not be found disappear
          // instead of staying behind with a null reference. The lists below are handled the same
          // way.
          std::erase_if(v.BlokkeerBeveiligingen,
                        [](const TBlokkeerBeveiliging& entry) { return entry.BlokkeerSchakelaar == nullptr; });
          for (auto& ref : v.ReserveSchakelaars) secondary(ref);
          std::erase(v.ReserveSchakelaars, nullptr);
          for (auto& ref : v.MeeneemSchakelaars) secondary(ref);
          std::erase(v.MeeneemSchakelaars, nullptr);
          // These measuring points are looked up through CounterpartOf, which handles several
          // kinds of object, instead of the lookup for secondaries.
          for (auto& ref : v.Differentiaal.AndereMeetpunten) ref = CounterpartOf(ref);
          std::erase(v.Differentiaal.AndereMeetpunten, nullptr);
          // Kept only if this object was itself taken over in the run; otherwise the reference
          // becomes null.
          v.AardDifferentiaal.AnderMeetpunt = Taken(v.AardDifferentiaal.AnderMeetpunt);
        }
        break;
      default:
        break;
    }
    // A load datum that the element step did not reach (a run cut short) must not stay.
    if (GetObjectKindCode(object) == okElement) {
      // After a complete run the growths and patterns found here are built in or already in the
      // target's lists, and these tests change nothing. Anything else is replaced by the default.
      ForEachLoadDataReference(static_cast<TElement&>(*object), [this](auto*& ref) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(ref)>>;
        if (ref == nullptr) return;
        if constexpr (std::is_same_v<T, TGedrag>) {
          if (!IsBuiltInLoadBehaviour(ref) && std::find(target_.GedragLijst.begin(), target_.GedragLijst.end(), ref) ==
                                                  target_.GedragLijst.end())
            ref = DefaultLoadBehaviour();
        } else if constexpr (std::is_same_v<T, TGroei>) {
          if (!IsBuiltInLoadGrowth(ref) &&
              std::find(target_.GroeiLijst.begin(), target_.GroeiLijst.end(), ref) == target_.GroeiLijst.end())
            ref = DefaultLoadGrowth();
        } else if constexpr (std::is_same_v<T, TPatroon>) {
          if (!IsBuiltInLoadPattern(ref) &&
              std::find(target_.PatroonLijst.begin(), target_.PatroonLijst.end(), ref) == target_.PatroonLijst.end())
            ref = DefaultLoadPattern();
        }
      });
    }
  }
}

}  // namespace

// Returns the number of undo sessions put at the front of the undo list: 1 if existing nodes
// joined a copied rail system, otherwise 0. A caller that keeps positions in that list must shift
// them by this number.
int32_t OvernemenUitNetwerk(TNetwerk& target, TNetwerk& source, const TSheet* sourceSheet, bool allObjects,
                            bool allSheets, bool addNotes, TStringList& errors, TStringList& results,
                            TUndoList& undoList, const TOvernemenSoorten& kinds, const TTekenHaken& hooks) {
  TTakeOver run(target, source, sourceSheet, allObjects, allSheets, addNotes, errors, undoList, kinds, hooks);
  try {
    // An exception ends the walk at once, so the remaining objects are neither copied nor listed
    // as not taken over. Its text goes into the errors.
    run.Run();
  } catch (const std::exception& e) {
    // No free number left: what was taken over stays, its references repaired all the same.
    errors.Add(e.what());
  }
  run.RepairReferences();
  run.Report(results);
  TUndoList& rail = run.RailSession();
  if (rail.empty()) return 0;
  // Inserted only now, because during the run the first entry of the list had to remain the
  // caller's own session.
  undoList.insert(undoList.begin(), std::move(rail.front()));
  rail.clear();
  return 1;
}

int32_t OvernemenUitNetwerk(TNetwerk& target, TNetwerk& source, const TSheet* sourceSheet, bool allObjects,
                            bool allSheets, bool addNotes, TStringList& errors, TStringList& results,
                            TUndoList& undoList, const TOvernemenSoorten& kinds) {
  // The run keeps a reference to the hooks, so they are held in a local that lives until the call
  // below returns.
  const TTekenHaken hooks = DrawingHooks();
  return OvernemenUitNetwerk(target, source, sourceSheet, allObjects, allSheets, addNotes, errors, results, undoList,
                             kinds, hooks);
}

}  // namespace wexa
