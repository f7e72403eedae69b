/*
 * Copies one network into another, either in full, as a marked subset, or as a lighter copy for
 * calculation, and empties networks and frees their results. A NetwerkKopie object lives for one
 * copy: it checks the arguments, makes the copies list by list, and notes in kopie_ which copy
 * belongs to which source object. References between objects are repaired last, because an object
 * may name one that is copied later. Copies linked in both directions are also entered in a
 * register shared by the whole process, which lets the emptying of either network clear the links
 * the other still holds. The copy steps append to the destination and do not empty it first.
 */
#include "core/model/netwerkkopie.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkkopie_detail {

// ---- Which networks hold cross links into which ----
//
// A copy records its two networks here as soon as it sets the first link; emptying either
// network clears the links the other one holds to it and forgets the pair. The record is
// the only state kept between calls; it holds network addresses, never objects.

struct KoppelRegister {
  // Guards the map alone. The links inside the objects are changed after the lock is released, so
  // callers must see to it themselves that no other thread is using either network at that moment.
  std::mutex mutex;
  // Kept symmetric: when B stands in the list of A, A stands in the list of B. The addresses are
  // followed when links are cleared, so a network has to be released or emptied before its
  // container goes away.
  std::unordered_map<const TNetwerk*, std::vector<TNetwerk*>> partners;
};

KoppelRegister& Koppelingen() {
  // A local static is constructed on the first call, and the language guarantees that this happens
  // once even when several threads arrive together.
  static KoppelRegister record;
  return record;
}

void RecordLinkedNetworks(TNetwerk& a, TNetwerk& b) {
  // A network is never its own partner; otherwise emptying it would walk its own objects as if
  // they belonged to another network.
  if (&a == &b) return;
  KoppelRegister& record = Koppelingen();
  const std::lock_guard<std::mutex> lock(record.mutex);
  auto add = [&record](const TNetwerk& from, TNetwerk& to) {
    std::vector<TNetwerk*>& list = record.partners[&from];
    // Copying the same pair again adds nothing. After two copies from A to B the list of A still
    // holds B once, so one removal is enough to forget the pair.
    if (std::find(list.begin(), list.end(), &to) == list.end()) list.push_back(&to);
  };
  // Both directions are entered because either network may be emptied first, and the lookup starts
  // from the one being emptied.
  add(a, b);
  add(b, a);
}

// The networks linked with this one; the network is forgotten.
std::vector<TNetwerk*> TakeLinkedNetworks(const TNetwerk& network) {
  KoppelRegister& record = Koppelingen();
  const std::lock_guard<std::mutex> lock(record.mutex);
  auto it = record.partners.find(&network);
  if (it == record.partners.end()) return {};
  // The list is moved out before its entry is erased, since the erase destroys the vector the
  // iterator refers to. The loop below then works on the local copy.
  std::vector<TNetwerk*> partners = std::move(it->second);
  record.partners.erase(it);
  for (TNetwerk* partner : partners) {
    auto pit = record.partners.find(partner);
    if (pit == record.partners.end()) continue;
    // Suppose A is linked with B and C, and B also with D. Taking A returns B and C; B keeps D in
    // its list, while C is left with an empty list and loses its entry.
    std::erase(pit->second, &network);
    if (pit->second.empty()) record.partners.erase(pit);
  }
  return partners;
}

// Every drawn object of a network: nodes with their elements, branches, three-winding
// transformers, secondary objects, texts, frames, legends and HVDC connections.
template <class F>
void ForEachDrawnObject(TNetwerk& network, F f) {
  // Elements have no list of their own in the network, so they are reached through their node,
  // directly after it. The callback may change an object but must not add to or remove from the
  // lists being walked.
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    f(*node);
    for (TElement* element : node->ElementLijst)
      if (element != nullptr) f(*element);
  }
  auto each = [&f](auto& list) {
    for (auto* object : list)
      if (object != nullptr) f(*object);
  };
  each(network.TakLijst);
  each(network.DwTrafoLijst);
  each(network.SecundairLijst);
  each(network.TekstLijst);
  each(network.KaderLijst);
  each(network.LegendaLijst);
  each(network.HVDCLijst);
}

// Clears, in every network linked with this one, the links that name its objects. Only
// addresses are compared: a link is never followed.
void ReleaseCrossLinks(TNetwerk& network) {
  // Taking the partners also removes the pair from the register, so a second call for the same
  // network finds nothing and returns at once.
  const std::vector<TNetwerk*> partners = TakeLinkedNetworks(network);
  if (partners.empty()) return;
  // The addresses are collected from the lists of this network, which must therefore still be
  // filled: this has to run before any object is freed. The set makes the check for each partner
  // object a single lookup instead of a search through all lists.
  std::unordered_set<const TKardonObject*> own;
  ForEachDrawnObject(network, [&own](TKardonObject& object) { own.insert(&object); });
  for (TNetwerk* partner : partners) {
    ForEachDrawnObject(*partner, [&own](TKardonObject& object) {
      // A partner object may have been linked to a third network since, by a later copy. Such a
      // link is not in the set and stays as it is.
      if (object.CopyObject != nullptr && own.contains(object.CopyObject)) object.CopyObject = nullptr;
    });
  }
}

// ---- Emptying ----

// Takes the list's items out first, so that the list never names a freed item.
template <class T, class F>
void VrijAlles(std::vector<T*>& list, F freeOne) {
  // After the swap the network's own list is empty while the items are being freed, so code
  // reached from freeOne that looks at the list finds no half-freed contents. Null entries are
  // passed on to freeOne as well.
  std::vector<T*> items;
  items.swap(list);
  for (T* item : items) freeOne(item);
}

// The network-level results stay, but every object they name is about to go.
void ForgetObjectsInNetworkResults(TNetwerk& network) {
  // Each result is optional, hence the separate null checks. Only the references to objects are
  // dropped here; the result records stay with the network.
  if (network.LFResult != nullptr) {
    network.LFResult->TroubleObjects1.clear();
    network.LFResult->TroubleObjects2.clear();
    network.LFResult->Control.StartendeMotoren.clear();
    network.LFResult->Control.UitvallendeObjecten.clear();
  }
  if (network.WexaResult != nullptr) network.WexaResult->Control.SingleNodeKardonObject = nullptr;
  if (network.KRTResult != nullptr) network.KRTResult->Control.SingleNodeKardonObject = nullptr;
  if (network.SVResult != nullptr) network.SVResult->Control.SingleNodeKardonObject = nullptr;
}

// ---- One whole-network copy ----

class NetwerkKopie {
 public:
  // The object keeps references to both networks, so they must outlive it. It is meant for one
  // run: its maps are filled along the way and are not reset between runs.
  NetwerkKopie(TNetwerk& source, TNetwerk& destination, bool withPresentations, int32_t subset, bool forCalculation,
               bool linkSource = true)
      : src_(source), dst_(destination), withPresentations_(withPresentations), subset_(subset),
        calc_(forCalculation), linkSource_(linkSource) {}

  void CopyFiltered();
  void CopyForCalculation();

 private:
  // Subset 0 takes everything; 1 to 3 select the objects whose LLBool at that index is set. With
  // subset 2 an object goes along when LLBool[2] is true, whatever its other marks say.
  // CheckArguments must have run first, because the index is not checked here.
  bool Marked(const TKardonObject& object) const { return subset_ == 0 || object.LLBool[subset_]; }
  void CheckArguments() const;

  void Link(TKardonObject& source, TKardonObject& copy);
  // Keys are source objects, so asking for the copy of something that is already a copy gives
  // nullptr. A reference may therefore be translated once only; a second pass would wipe it out.
  TKardonObject* CopyOf(const TKardonObject* source) const {
    if (source == nullptr) return nullptr;
    auto it = kopie_.find(source);
    return it == kopie_.end() ? nullptr : it->second;
  }
  template <class T>
  T* Mapped(T* source) const {
    // The dynamic cast turns both a missing copy and a copy of another kind into nullptr, so
    // callers have one case to handle.
    return dynamic_cast<T*>(CopyOf(source));
  }

  TSheet* DestinationSheet(const TSheet* sourceSheet) const;
  void MoveToSheets(TKardonObject& copy) const;

  TGedrag* Behaviour(const TGedrag* source);
  TGroei* Growth(const TGroei* source);
  TPatroon* Pattern(const TPatroon* source);
  void RefindElementShared(TElement& element);
  void RefindCableShared(TKabel& cable);

  void CopySheets();
  void CopyAnnotations();
  void CopySharedObjects();
  void CopyNodesAndElements();
  void CopyBranches();
  void CopyThreeWindingTransformers();
  void CopySecondaries();
  void CopyMutualCouplings();
  void CopyDynamicCases();
  void CopyStoredSelections();
  void CopyStudySetting();
  void RepointEventsAndItems(bool dropWithoutCopy);
  void RepointReferences();
  void CopyNetworkFieldsForCalculation();

  TNetwerk& src_;
  TNetwerk& dst_;
  const bool withPresentations_;
  const int32_t subset_;
  // Set for a calculation copy: objects are copied light and without presentations, and the
  // deletion state found in the source is recorded in ForceUndeleted.
  const bool calc_;
  // False: nothing of the source is written (no links, no pairing), for copies made in several
  // threads at once; only the copy's objects name their sources.
  const bool linkSource_;
  // Becomes true once the two networks are in the register, so that this is done at the first link
  // and not again for each object.
  bool linked_ = false;

  std::unordered_map<const TKardonObject*, TKardonObject*> kopie_;  // source object -> its copy
  std::unordered_map<int32_t, TSheet*> sheetByNr_;
  std::unordered_map<const TSheet*, int32_t> sourceSheetNr_;
  // These caches hold what the finders returned for the copy's lists, a null answer included. They
  // may not be used before CopySharedObjects has filled those lists, or an early answer would
  // stick for the rest of the run.
  std::unordered_map<int32_t, TGedrag*> behaviourByNr_;
  std::unordered_map<int32_t, TGroei*> growthByNr_;
  std::unordered_map<int32_t, TPatroon*> patternByNr_;
  std::unordered_map<int32_t, TRailSysteem*> railSystemByNr_;
  // Source and copy of each object made, in copying order. RepointReferences walks these pairs, so
  // objects that were already in the destination are left alone.
  std::vector<std::pair<const TElement*, TElement*>> elements_;
  std::vector<std::pair<const TTak*, TTak*>> branches_;
  std::vector<std::pair<const TDwTrafo*, TDwTrafo*>> transformers_;
  std::vector<std::pair<const TSecundair*, TSecundair*>> secondaries_;
};

void NetwerkKopie::CheckArguments() const {
  // Copying into itself would append to the very lists being walked.
  if (&src_ == &dst_) throw EWexaError(Vertaal("Een netwerk kan niet in zichzelf gekopieerd worden"));
  if (subset_ < 0 || subset_ > 3) throw EWexaError(Vertaal("Onbekende deelverzameling bij het kopiëren van een netwerk"));
  // A branch or three-winding transformer needs its nodes in the copy; check before
  // anything is made, so that a wrong marking leaves both networks as they were.
  std::unordered_set<const TKnooppunt*> nodes;
  // Collects the nodes that will be copied. With subset 1, a marked branch between a marked node
  // and an unmarked one finds only the first in this set, so closed becomes false and the copy is
  // refused. Under subset 0 the same test refuses a branch that has no node at one end.
  for (const TKnooppunt* node : src_.KnoopLijst)
    if (node != nullptr && Marked(*node)) nodes.insert(node);
  auto present = [&nodes](const TKnooppunt* node) { return node != nullptr && nodes.contains(node); };
  bool closed = true;
  for (const TTak* branch : src_.TakLijst)
    if (branch != nullptr && Marked(*branch) && !(present(branch->FirstKnoop) && present(branch->SecKnoop)))
      closed = false;
  for (const TDwTrafo* t : src_.DwTrafoLijst)
    if (t != nullptr && Marked(*t) &&
        !(present(t->FirstKnoop) && present(t->SecKnoop) && present(t->ThirdKnoop)))
      closed = false;
  if (!closed)
    throw EWexaError(Vertaal("Het netwerk is niet gekopieerd: een tak of driewikkelingstransformator hangt aan een knooppunt dat niet meegaat"));
}

void NetwerkKopie::Link(TKardonObject& source, TKardonObject& copy) {
  // In this mode the link runs one way, from copy to source, and the register is left out. Several
  // threads can then copy from one source, because each writes to its own destination and its own
  // map.
  if (!linkSource_) {
    copy.CopyObject = &source;
    kopie_[&source] = &copy;
    return;
  }
  // The pair is recorded before the first link is set. If recording throws, no object carries a
  // link the register does not know about.
  if (!linked_) {
    RecordLinkedNetworks(src_, dst_);
    linked_ = true;
  }
  // The source object has room for one copy, so a later copy of the same network replaces this
  // link. The earlier copy keeps naming the source, and its pair in the register stays.
  source.CopyObject = &copy;
  copy.CopyObject = &source;
  kopie_[&source] = &copy;
}

// Goes from source sheet to its number and from that number to the copied sheet. If two source
// sheets both have number 3, both lead to the copy of the later one. A sheet that was not copied
// gives nullptr, which in a calculation copy holds for all of them.
TSheet* NetwerkKopie::DestinationSheet(const TSheet* sourceSheet) const {
  if (sourceSheet == nullptr) return nullptr;
  auto it = sourceSheetNr_.find(sourceSheet);
  if (it == sourceSheetNr_.end()) return nullptr;
  auto jt = sheetByNr_.find(it->second);
  return jt == sheetByNr_.end() ? nullptr : jt->second;
}

// Expects presentations that still name the source's sheets, so it runs once for each copy. Run
// again, it would not recognise the new sheets and would clear them.
void NetwerkKopie::MoveToSheets(TKardonObject& copy) const {
  for (TKardonObjectPresentatie* p : copy.Presentaties)
    if (p != nullptr) p->Sheet = DestinationSheet(p->Sheet);
}

// The presentation of newOwner at the position that link has among sourceOwner's; nil
// when the link is not one of them or the new owner has no presentation there.
template <class P>
P* RelinkByPosition(const TKardonObjectPresentatie* link, const TKardonObject* sourceOwner,
                    const TKardonObject* newOwner) {
  // Copied presentations still point at a presentation of the source's owner, and its place in the
  // list is the only thing the two owners share. A link to the third presentation has index 2 and
  // becomes the new owner's entry 2; if the new owner has only two, the result is nullptr. This
  // relies on the owner's presentations being copied in the same order.
  if (link == nullptr || sourceOwner == nullptr || newOwner == nullptr) return nullptr;
  const auto& from = sourceOwner->Presentaties;
  const auto it = std::find(from.begin(), from.end(), link);
  if (it == from.end()) return nullptr;
  const auto index = static_cast<std::size_t>(it - from.begin());
  if (index >= newOwner->Presentaties.size()) return nullptr;
  return static_cast<P*>(newOwner->Presentaties[index]);
}

// ---- Behaviours, growths and patterns found again by number ----
// The finders give the built-ins for their numbers and the first object of the copy's
// list for any other; each number is looked up once.

template <class T, class Find>
T* ByNumber(std::unordered_map<int32_t, T*>& cache, const TNetwerk& network, int32_t nr, Find find) {
  // A single try_emplace both tests for and reserves the entry, so the finder runs only when the
  // number is new. A null result is stored too and is not looked up again.
  auto [it, inserted] = cache.try_emplace(nr, nullptr);
  if (inserted) it->second = find(network, nr);
  return it->second;
}

// The number is read from the object the copy still refers to, which belongs to the source, and
// then sought in the destination. The result never depends on the address of the source object.
TGedrag* NetwerkKopie::Behaviour(const TGedrag* source) {
  return source == nullptr ? nullptr : ByNumber(behaviourByNr_, dst_, source->Nr, &FindLoadBehaviourByNumber);
}
TGroei* NetwerkKopie::Growth(const TGroei* source) {
  return source == nullptr ? nullptr : ByNumber(growthByNr_, dst_, source->Nr, &FindLoadGrowthByNumber);
}
TPatroon* NetwerkKopie::Pattern(const TPatroon* source) {
  return source == nullptr ? nullptr : ByNumber(patternByNr_, dst_, source->Nr, &FindLoadPatternByNumber);
}

// Until this runs, the fresh element shares behaviours, growths and patterns with the source
// network and would be left with dangling pointers once the source is emptied. A new element kind
// or field that refers to such an object needs a line here.
void NetwerkKopie::RefindElementShared(TElement& element) {
  element.Patroon = Pattern(element.Patroon);
  switch (GetElementKindCode(&element)) {
    case ekBelasting: {
      auto& e = static_cast<TBelasting&>(element);
      e.Gedrag = Behaviour(e.Gedrag);
      e.Groei = Growth(e.Groei);
      break;
    }
    case ekTrafoBel: {
      auto& e = static_cast<TTrafoBel&>(element);
      e.Gedrag = Behaviour(e.Gedrag);
      e.Groei = Growth(e.Groei);
      e.Opwekking.Patroon = Pattern(e.Opwekking.Patroon);
      break;
    }
    case ekAansluiting: {
      auto& e = static_cast<TAansluiting&>(element);
      e.Belasting.Groei = Growth(e.Belasting.Groei);
      e.SA.Groei = Growth(e.SA.Groei);
      // The two patterns are stored at index 1 and 2, so the index does not start at zero here.
      e.SA.Patroon[1] = Pattern(e.SA.Patroon[1]);
      e.SA.Patroon[2] = Pattern(e.SA.Patroon[2]);
      e.Warmtepomp.Patroon = Pattern(e.Warmtepomp.Patroon);
      e.Laadpunt.Patroon = Pattern(e.Laadpunt.Patroon);
      e.LaadpuntPotentieel.Patroon = Pattern(e.LaadpuntPotentieel.Patroon);
      e.Opwekking.Patroon = Pattern(e.Opwekking.Patroon);
      e.PV.Patroon = Pattern(e.PV.Patroon);
      e.Windmolen.Patroon = Pattern(e.Windmolen.Patroon);
      e.Accu.Patroon = Pattern(e.Accu.Patroon);
      break;
    }
    case ekAccu: {
      auto& e = static_cast<TAccu&>(element);
      e.Q_Patroon = Pattern(e.Q_Patroon);
      break;
    }
    default: break;
  }
}

// Cables carry their own loads, which refer to shared objects just as elements do. The entries of
// these lists are used without a null check and must therefore exist.
void NetwerkKopie::RefindCableShared(TKabel& cable) {
  for (TKabelBelasting* l : cable.Belastingen) {
    l->Groei = Growth(l->Groei);
    l->Patroon = Pattern(l->Patroon);
  }
  for (TKabelSA* l : cable.SAs) {
    l->Groei = Growth(l->Groei);
    l->Patroon[1] = Pattern(l->Patroon[1]);
    l->Patroon[2] = Pattern(l->Patroon[2]);
  }
  for (TKabelWarmtepomp* l : cable.Warmtepompen) l->Patroon = Pattern(l->Patroon);
  for (TKabelLaadpunt* l : cable.Laadpunten) l->Patroon = Pattern(l->Patroon);
  cable.PVPatroon = Pattern(cable.PVPatroon);
}

// Copies into a fresh object; frees it again when the copy throws.
template <class T, class Copy, class Free>
T* FillFresh(T* fresh, Copy copy, Free freeOne) {
  // Until this function returns, the fresh object is in no list and nobody else would free it.
  // Copies already added to the destination are not undone by a failure; they stay there for
  // ClearNetwork to free.
  try {
    copy(*fresh);
  } catch (...) {
    freeOne(fresh);
    throw;
  }
  return fresh;
}

// ---- The steps ----

void NetwerkKopie::CopySheets() {
  for (const TSheet* s : src_.SheetLijst) {
    if (s == nullptr) continue;
    TSheet* d = FillFresh(
        CreateSheet(nullptr), [s](TSheet& x) { CopySheet(*s, x); }, &FreeSheet);
    dst_.SheetLijst.push_back(d);
    // Numbers come from files: a map takes any number, and a later sheet of the same
    // number takes its place, as it does in the sheet list's numbering.
    sheetByNr_[s->Nr] = d;
    // Sheets are found again through the pointer, because presentations refer to the sheet itself
    // and not to its number.
    sourceSheetNr_[s] = s->Nr;
  }
}

void NetwerkKopie::CopyAnnotations() {
  for (TTekst* t : src_.TekstLijst) {
    if (t == nullptr) continue;
    // The old link is cleared before the mark is tested. Otherwise an object left out this time
    // would still name its copy from an earlier run and look as if it had been copied.
    if (linkSource_) t->CopyObject = nullptr;
    if (!Marked(*t)) continue;
    TTekst* d = FillFresh(
        CreateText(nullptr), [&](TTekst& x) { CopyText(*t, x, withPresentations_); }, &FreeText);
    MoveToSheets(*d);
    dst_.TekstLijst.push_back(d);
    Link(*t, *d);
  }
  for (TKader* f : src_.KaderLijst) {
    if (f == nullptr) continue;
    if (linkSource_) f->CopyObject = nullptr;
    if (!Marked(*f)) continue;
    TKader* d = FillFresh(
        CreateFrame(nullptr), [&](TKader& x) { CopyFrame(*f, x, withPresentations_); }, &FreeFrame);
    MoveToSheets(*d);
    dst_.KaderLijst.push_back(d);
    Link(*f, *d);
  }
  for (TLegenda* l : src_.LegendaLijst) {
    if (l == nullptr) continue;
    if (linkSource_) l->CopyObject = nullptr;
    if (!Marked(*l)) continue;
    TLegenda* d = FillFresh(
        CreateLegend(nullptr), [&](TLegenda& x) { CopyLegend(*l, x, withPresentations_); }, &FreeLegend);
    MoveToSheets(*d);
    dst_.LegendaLijst.push_back(d);
    Link(*l, *d);
  }
}

// These objects are copied whole, whatever the subset, because marks apply to drawn objects only.
// The step comes before the nodes and branches, since those look up their behaviours, growths,
// patterns and rail systems in the lists filled here.
void NetwerkKopie::CopySharedObjects() {
  for (const TGedrag* g : src_.GedragLijst) {
    if (g == nullptr) continue;
    dst_.GedragLijst.push_back(FillFresh(
        CreateLoadBehaviour(nullptr), [g](TGedrag& x) { CopyLoadBehaviour(*g, x); }, &FreeLoadBehaviour));
  }
  for (const TGroei* g : src_.GroeiLijst) {
    if (g == nullptr) continue;
    dst_.GroeiLijst.push_back(
        FillFresh(CreateLoadGrowth(nullptr), [g](TGroei& x) { CopyLoadGrowth(*g, x); }, &FreeLoadGrowth));
  }
  for (const TPatroon* p : src_.PatroonLijst) {
    if (p == nullptr) continue;
    dst_.PatroonLijst.push_back(
        FillFresh(CreateLoadPattern(nullptr), [p](TPatroon& x) { CopyLoadPattern(*p, x); }, &FreeLoadPattern));
  }
  for (const TRailSysteem* r : src_.RailsysteemLijst) {
    if (r == nullptr) continue;
    dst_.RailsysteemLijst.push_back(
        FillFresh(CreateRailSystem(nullptr), [r](TRailSysteem& x) { CopyRailSystem(*r, x); }, &FreeRailSystem));
  }
}

void NetwerkKopie::CopyNodesAndElements() {
  const bool light = calc_;
  const bool presentations = withPresentations_ && !calc_;
  for (TKnooppunt* n : src_.KnoopLijst) {
    if (n == nullptr) continue;
    if (linkSource_) n->CopyObject = nullptr;
    for (TElement* e : n->ElementLijst)
      if (e != nullptr && linkSource_) e->CopyObject = nullptr;
    // An unmarked node takes its elements with it: they are not visited further, even when they
    // are marked themselves. Their links have been cleared above, so nothing suggests that they
    // were copied.
    if (!Marked(*n)) continue;

    TKnooppunt* nn = FillFresh(
        CreateNode(nullptr), [&](TKnooppunt& x) { CopyNode(*n, x, presentations, light); }, &FreeNode);
    MoveToSheets(*nn);
    if (calc_) {
      // The question is put to the source node, which is still connected to its own network. A
      // node that counts as present there gives true in the copy, a deleted one false.
      nn->ForceUndeleted = !IsNodeDeleted(n);
      if (n->Railsysteem != nullptr) {
        TRailSysteem* r = ByNumber(railSystemByNr_, dst_, n->Railsysteem->Nr, &FindRailSystemByNumber);
        if (r != nullptr) {
          // Membership is recorded on both sides, in the node and in the list of the rail system.
          // When no rail system is found for the number, neither side is changed here.
          nn->Railsysteem = r;
          r->Knooppunten.push_back(nn);
        }
      }
    }
    dst_.KnoopLijst.push_back(nn);
    Link(*n, *nn);

    for (TElement* e : n->ElementLijst) {
      // The element needs a mark of its own besides that of its node. A marked node with one
      // marked and one unmarked element yields a node with one element.
      if (e == nullptr || !Marked(*e)) continue;
      // Created without a node and attached by hand after the contents have been copied. A copy
      // that fails halfway can thus be freed without leaving a trace in any node.
      TElement* fresh = CreateElement(GetElementKindCode(e), nullptr);
      if (fresh == nullptr) continue;  // an element of no known kind has nothing to copy
      TElement* ne = FillFresh(
          fresh, [&](TElement& x) { CopyElement(*e, x, presentations, light); }, &FreeElement);
      ne->Knooppunt = nn;
      RefindElementShared(*ne);
      MoveToSheets(*ne);
      for (TKardonObjectPresentatie* p : ne->Presentaties) {
        auto* ep = static_cast<TElementPresentatie*>(p);
        // Called with the source node and its copy, since the presentation copied a moment ago
        // still points into the source node's list.
        ep->KnooppuntPresentatie = RelinkByPosition<TKnooppuntPresentatie>(ep->KnooppuntPresentatie, n, nn);
      }
      if (calc_) {
        ne->ForceUndeleted = !IsElementDeleted(e);
        ne->PBReal = e->PBReal;
      }
      nn->ElementLijst.push_back(ne);
      Link(*e, *ne);
      elements_.emplace_back(e, ne);
    }
  }
}

void NetwerkKopie::CopyBranches() {
  const bool light = calc_;
  const bool presentations = withPresentations_ && !calc_;
  for (TTak* b : src_.TakLijst) {
    if (b == nullptr) continue;
    if (linkSource_) b->CopyObject = nullptr;
    if (!Marked(*b)) continue;
    TTak* fresh = CreateBranch(nullptr, GetBranchKindCode(b), nullptr, nullptr);
    if (fresh == nullptr) continue;
    TTak* nb = FillFresh(
        fresh, [&](TTak& x) { CopyBranch(*b, x, presentations, light); }, &FreeBranch);
    // Mapped cannot give nullptr for these two: CheckArguments required both nodes to be marked,
    // and CopyNodesAndElements has already linked them. This is why the next lines use them
    // without a check, and why nodes have to be copied before branches.
    nb->FirstKnoop = Mapped(b->FirstKnoop);
    nb->SecKnoop = Mapped(b->SecKnoop);
    // The node lists are the reverse side of the two references above and must be kept in step
    // with them. A branch whose ends are on the same node is entered in both lists of that node.
    nb->FirstKnoop->FirstTakken.push_back(nb);
    nb->SecKnoop->SecTakken.push_back(nb);
    if (GetBranchKindCode(nb) == tkKabel) RefindCableShared(static_cast<TKabel&>(*nb));
    MoveToSheets(*nb);
    for (TKardonObjectPresentatie* p : nb->Presentaties) {
      auto* bp = static_cast<TTakPresentatie*>(p);
      bp->FirstKnooppuntPresentatie =
          RelinkByPosition<TKnooppuntPresentatie>(bp->FirstKnooppuntPresentatie, b->FirstKnoop, nb->FirstKnoop);
      bp->SecKnooppuntPresentatie =
          RelinkByPosition<TKnooppuntPresentatie>(bp->SecKnooppuntPresentatie, b->SecKnoop, nb->SecKnoop);
    }
    if (calc_) nb->ForceUndeleted = !IsBranchDeleted(b);
    dst_.TakLijst.push_back(nb);
    Link(*b, *nb);
    branches_.emplace_back(b, nb);
  }
}

void NetwerkKopie::CopyThreeWindingTransformers() {
  const bool light = calc_;
  const bool presentations = withPresentations_ && !calc_;
  for (TDwTrafo* t : src_.DwTrafoLijst) {
    if (t == nullptr) continue;
    if (linkSource_) t->CopyObject = nullptr;
    if (!Marked(*t)) continue;
    TDwTrafo* nt = FillFresh(
        CreateThreeWindingTransformer(nullptr, nullptr, nullptr, nullptr),
        [&](TDwTrafo& x) { CopyThreeWindingTransformer(*t, x, presentations, light); },
        &FreeThreeWindingTransformer);
    // The same reasoning as for branches, with three nodes: CheckArguments has refused any marked
    // transformer of which one of the three stays behind.
    nt->FirstKnoop = Mapped(t->FirstKnoop);
    nt->SecKnoop = Mapped(t->SecKnoop);
    nt->ThirdKnoop = Mapped(t->ThirdKnoop);
    nt->FirstKnoop->FirstDwTrafos.push_back(nt);
    nt->SecKnoop->SecDwTrafos.push_back(nt);
    nt->ThirdKnoop->ThirdDwTrafos.push_back(nt);
    MoveToSheets(*nt);
    for (TKardonObjectPresentatie* p : nt->Presentaties) {
      auto* tp = static_cast<TDwTrafoPresentatie*>(p);
      tp->FirstKnooppuntPresentatie =
          RelinkByPosition<TKnooppuntPresentatie>(tp->FirstKnooppuntPresentatie, t->FirstKnoop, nt->FirstKnoop);
      tp->SecKnooppuntPresentatie =
          RelinkByPosition<TKnooppuntPresentatie>(tp->SecKnooppuntPresentatie, t->SecKnoop, nt->SecKnoop);
      tp->ThirdKnooppuntPresentatie =
          RelinkByPosition<TKnooppuntPresentatie>(tp->ThirdKnooppuntPresentatie, t->ThirdKnoop, nt->ThirdKnoop);
    }
    if (calc_) nt->ForceUndeleted = !IsThreeWindingTransformerDeleted(t);
    dst_.DwTrafoLijst.push_back(nt);
    Link(*t, *nt);
    transformers_.emplace_back(t, nt);
  }
}

void NetwerkKopie::CopySecondaries() {
  const bool light = calc_;
  const bool presentations = withPresentations_ && !calc_;
  for (TSecundair* s : src_.SecundairLijst) {
    if (s == nullptr) continue;
    if (linkSource_) s->CopyObject = nullptr;
    if (!Marked(*s)) continue;
    TSecundair* fresh = CreateSecondary(nullptr, GetSecondaryKindCode(s), s->KardonObject, s->Zijde);
    if (fresh == nullptr) continue;
    TSecundair* ns = FillFresh(
        fresh, [&](TSecundair& x) { CopySecondary(*s, x, presentations, light); }, &FreeSecondary);
    // The fresh object was created on the source's object and names it until this line. Objects
    // that can carry it have been copied by now, so the order of the steps matters. If the carrier
    // was not marked, the secondary object is still copied but without an object; CheckArguments
    // does not demand a carrier.
    ns->KardonObject = CopyOf(s->KardonObject);
    MoveToSheets(*ns);
    for (TKardonObjectPresentatie* p : ns->Presentaties) {
      auto* sp = static_cast<TSecundairPresentatie*>(p);
      // With no carrier in the copy the result is nullptr, so the presentation does not keep
      // pointing into the source network.
      if (sp->KardonObjectPresentatie != nullptr)
        sp->KardonObjectPresentatie =
            RelinkByPosition<TKardonObjectPresentatie>(sp->KardonObjectPresentatie, s->KardonObject, ns->KardonObject);
    }
    if (calc_) ns->ForceUndeleted = !IsSecondaryDeleted(s);
    dst_.SecundairLijst.push_back(ns);
    Link(*s, *ns);
    secondaries_.emplace_back(s, ns);
  }
}

void NetwerkKopie::CopyMutualCouplings() {
  for (const TMutueel* m : src_.MutueelLijst) {
    if (m == nullptr) continue;
    // The smart pointer frees the coupling again when it is not taken into the list. With a subset
    // that holds only one of two coupled connections, the copy is made, found incomplete and
    // dropped at the end of the pass.
    std::unique_ptr<TMutueel> d(CreateMutualCoupling());
    CopyMutualCoupling(*m, *d);
    d->Verbinding1 = Mapped(m->Verbinding1);
    d->Verbinding2 = Mapped(m->Verbinding2);
    // A coupling needs both its connections.
    if (d->Verbinding1 != nullptr && d->Verbinding2 != nullptr) dst_.MutueelLijst.push_back(d.release());
  }
}

void NetwerkKopie::CopyDynamicCases() {
  for (const TDynamischenCasus* c : src_.DynamischenLijst) {
    if (c == nullptr) continue;
    // The events in the copied case still name objects of the source at this point;
    // RepointEventsAndItems translates them afterwards.
    dst_.DynamischenLijst.push_back(FillFresh(
        CreateDynamicCase(), [c](TDynamischenCasus& x) { CopyDynamicCase(*c, x); }, &FreeDynamicCase));
  }
}

void NetwerkKopie::CopyStoredSelections() {
  for (const TSelectie* s : src_.SelectieLijst) {
    if (s == nullptr) continue;
    // The selection is added even when none of its members was copied, so that its name survives.
    // Of five members of which two have copies, those two remain, in their old order. This needs
    // all drawn objects to be copied already.
    TSelectie* d = CreateStoredSelection();
    d->Deleted = s->Deleted;
    d->Naam = s->Naam;
    dst_.SelectieLijst.push_back(d);
    for (const TKardonObject* member : s->KardonObjecten)
      if (TKardonObject* c = CopyOf(member)) d->KardonObjecten.push_back(c);
  }
}

void NetwerkKopie::CopyStudySetting() {
  // This also copies the two pointers, which name objects of the source network. They are cleared
  // at once and filled in again below when the matching variant or scenario passes by.
  CopyNetworkSettings(src_.Instelling, dst_.Instelling);
  // The setting names a variant and scenario of the copy, or none.
  dst_.Instelling.Variant = nullptr;
  dst_.Instelling.Scenario = nullptr;
  for (const TVariant* v : src_.VariantLijst) {
    if (v == nullptr) continue;
    TVariant* d = FillFresh(
        CreateVariant(), [v](TVariant& x) { CopyVariant(*v, x); }, &FreeVariant);
    dst_.VariantLijst.push_back(d);
    // Compared by address, not by name, so variants with equal names are not confused. If the
    // setting names a variant that is not in the source's list, the copy ends up with none.
    if (src_.Instelling.Variant == v) dst_.Instelling.Variant = d;
  }
  for (const TScenario* s : src_.ScenarioLijst) {
    if (s == nullptr) continue;
    TScenario* d = FillFresh(
        CreateScenario(), [s](TScenario& x) { CopyScenario(*s, x); }, &FreeScenario);
    dst_.ScenarioLijst.push_back(d);
    if (src_.Instelling.Scenario == s) dst_.Instelling.Scenario = d;
  }
}

// The objects named by events and by variant and scenario items become their copies. An
// entry whose object has no copy is dropped (dropWithoutCopy) or kept without object.
template <class Item, class Map>
void RepointEntries(std::vector<Item*>& entries, bool dropWithoutCopy, Map map) {
  // The list is rebuilt instead of erased in place, which keeps the order and drops null entries.
  // Reserving in advance means that adding an entry cannot throw after another has been deleted
  // while the old list still names it.
  std::vector<Item*> kept;
  kept.reserve(entries.size());
  for (Item* entry : entries) {
    if (entry == nullptr) continue;
    // For three events of which the second names an object left out of the subset, the filtered
    // copy deletes that event and keeps two. A calculation copy keeps all three, the second with a
    // null object.
    entry->KardonObject = map(entry->KardonObject);
    if (entry->KardonObject == nullptr && dropWithoutCopy)
      delete entry;
    else
      kept.push_back(entry);
  }
  entries.swap(kept);
}

void NetwerkKopie::RepointEventsAndItems(bool dropWithoutCopy) {
  auto map = [this](const TKardonObject* o) { return CopyOf(o); };
  for (TDynamischenCasus* c : dst_.DynamischenLijst) RepointEntries(c->Gebeurtenissen, dropWithoutCopy, map);
  for (TVariant* v : dst_.VariantLijst) RepointEntries(v->Items, dropWithoutCopy, map);
  for (TScenario* s : dst_.ScenarioLijst) RepointEntries(s->Items, dropWithoutCopy, map);
}

// Every entry becomes the copy of what it names; entries without a copy go.
template <class T, class Map>
void RepointList(std::vector<T*>& list, Map map) {
  // The entries are references, so those without a copy are left out but not freed. Duplicates and
  // order are preserved.
  std::vector<T*> kept;
  kept.reserve(list.size());
  for (T* entry : list)
    if (T* c = map(entry)) kept.push_back(c);
  list.swap(kept);
}

// Runs after all objects have been made, because a reference may point forward: the first
// transformer in the list can name the last one as its master. It reads the source's pointers that
// the copy functions left in place, so it must run exactly once.
void NetwerkKopie::RepointReferences() {
  for (const auto& [source, e] : elements_) {
    (void)source;
    switch (GetElementKindCode(e)) {
      case ekSyngen: {
        auto& x = static_cast<TSyngen&>(*e);
        x.RegelKnooppunt = Mapped(x.RegelKnooppunt);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        break;
      }
      case ekSynMot: {
        auto& x = static_cast<TSynMot&>(*e);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        break;
      }
      case ekBelasting: {
        auto& x = static_cast<TBelasting&>(*e);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        break;
      }
      case ekCondensator: {
        auto& x = static_cast<TCondensator&>(*e);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        // Points to an object elsewhere in the network. When that object was left out of the
        // subset, the field becomes nullptr and does not keep naming the source's object.
        x.ActiefFilter.Meetveld = Mapped(x.ActiefFilter.Meetveld);
        break;
      }
      case ekSpoel: {
        auto& x = static_cast<TSpoel&>(*e);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        break;
      }
      case ekNultrafo: {
        auto& x = static_cast<TNultrafo&>(*e);
        x.AardingsKnooppunt = Mapped(x.AardingsKnooppunt);
        break;
      }
      case ekPV: {
        auto& x = static_cast<TPV&>(*e);
        x.Inverter.Pregeling.Meetveld = Mapped(x.Inverter.Pregeling.Meetveld);
        break;
      }
      default: break;
    }
  }
  for (const auto& [source, b] : branches_) {
    (void)source;
    // Among branches, only this kind has references translated here beyond its two nodes. A
    // reference added to another branch kind must be handled before this test.
    if (GetBranchKindCode(b) != tkTrafo) continue;
    auto& t = static_cast<TTrafo&>(*b);
    t.SpanningsRegeling.RegelKnooppunt = Mapped(t.SpanningsRegeling.RegelKnooppunt);
    t.SpanningsRegeling.MasterTrafo = Mapped(t.SpanningsRegeling.MasterTrafo);
    t.AardingsKnooppunt1 = Mapped(t.AardingsKnooppunt1);
    t.AardingsKnooppunt2 = Mapped(t.AardingsKnooppunt2);
  }
  for (const auto& [source, t] : transformers_) {
    (void)source;
    t->SpanningsRegeling.MasterDwTrafo = Mapped(t->SpanningsRegeling.MasterDwTrafo);
  }
  auto breaker = [this](TVermogenSchakelaar* b) { return Mapped(b); };
  auto object = [this](TKardonObject* o) { return CopyOf(o); };
  for (const auto& [source, s] : secondaries_) {
    (void)source;
    if (GetSecondaryKindCode(s) != skVermogenSchakelaar) continue;
    auto& v = static_cast<TVermogenSchakelaar&>(*s);
    // Translation comes first and removal second: an entry can be recognised as lost only after
    // its breaker has been looked up. The entries are values in the vector, so erasing them frees
    // no breaker.
    for (TBlokkeerBeveiliging& entry : v.BlokkeerBeveiligingen) entry.BlokkeerSchakelaar = Mapped(entry.BlokkeerSchakelaar);
    std::erase_if(v.BlokkeerBeveiligingen, [](const TBlokkeerBeveiliging& e) { return e.BlokkeerSchakelaar == nullptr; });
    RepointList(v.ReserveSchakelaars, breaker);
    RepointList(v.MeeneemSchakelaars, breaker);
    // Uses the untyped lookup, because these measuring points may be any kind of object. The two
    // lists above accept circuit breakers only.
    RepointList(v.Differentiaal.AndereMeetpunten, object);
    v.AardDifferentiaal.AnderMeetpunt = CopyOf(v.AardDifferentiaal.AnderMeetpunt);
  }
}

// The network-level fields both copies take the same way.
void CopyCommonNetworkFields(const TNetwerk& source, TNetwerk& destination) {
  destination.FileNaam = source.FileNaam;
  // The status flags and result sets are reset instead of copied, so the new network does not
  // claim that a calculation has been run on it.
  destination.EilandStatusGezet = false;
  destination.MaasStatusGezet = false;
  destination.GroepStatusGezet = 0;
  destination.RichtingStatusGezet = false;
  destination.GebiedStatusGezet = false;
  destination.Resultaten = TBerekeningSet{};
  destination.LFSubResultaat = sbGeen;
  destination.SVSubResultaat = sbGeen;
  destination.LSSubResultaat = sbGeen;
  destination.Valuta = source.Valuta;
  destination.ReadOptions = source.ReadOptions;
}

// The order is fixed by what each step looks up: sheets before anything with presentations, shared
// objects before elements and cables, nodes before branches and transformers, and carriers before
// secondary objects. Selections and the two repointing steps need the completed map.
void NetwerkKopie::CopyFiltered() {
  CheckArguments();
  CopySheets();
  CopyAnnotations();
  CopySharedObjects();
  CopyNodesAndElements();
  CopyBranches();
  CopyThreeWindingTransformers();
  CopySecondaries();
  CopyMutualCouplings();
  CopyDynamicCases();
  CopyStoredSelections();
  CopyStudySetting();
  RepointEventsAndItems(true);
  RepointReferences();
  AssignStringList(src_.Commentaar, dst_.Commentaar);
  AssignStringList(src_.ExtraCommentaar, dst_.ExtraCommentaar);
  AssignStringList(src_.Hyperlinks, dst_.Hyperlinks);
  AssignStringList(src_.Variabelen, dst_.Variabelen);
  CopyNetworkProperties(src_.Eigenschappen, dst_.Eigenschappen);
  CopyCommonNetworkFields(src_, dst_);
}

// Leaves out sheets, annotations, stored selections, comment lists and descriptive properties.
// Events and items without a copied object are kept, unlike in the filtered copy, so their number
// and positions stay equal to those of the source apart from null entries.
void NetwerkKopie::CopyForCalculation() {
  CheckArguments();
  CopySharedObjects();
  CopyNodesAndElements();
  CopyBranches();
  CopyThreeWindingTransformers();
  CopySecondaries();
  CopyMutualCouplings();
  CopyDynamicCases();
  CopyStudySetting();
  RepointEventsAndItems(false);
  RepointReferences();
  CopyCommonNetworkFields(src_, dst_);
}

}  // namespace netwerkkopie_detail

// ---- Emptying and results ----

void ReleaseNetworkCopyLinks(TNetwerk& network) { netwerkkopie_detail::ReleaseCrossLinks(network); }

void ClearNetwork(TNetwerk& network) {
  using namespace netwerkkopie_detail;
  // The cached numbers describe lists that are about to be emptied, so they are discarded first.
  network.Nummering.Reset();
  // Has to come before the lists are emptied, because it gathers the addresses of the objects from
  // them. Afterwards no linked network names an object freed below.
  ReleaseCrossLinks(network);
  ForgetObjectsInNetworkResults(network);
  // Deletes the items but keeps the vector itself, which remains the property of the network. The
  // virtual destructor of the item lets derived items be deleted through this base pointer.
  if (network.KS5InputLijst != nullptr) VrijAlles(*network.KS5InputLijst, [](TKS5InputItem* item) { delete item; });
  VrijAlles(network.Cases, &FreeCalculationCase);
  VrijAlles(network.SelectieLijst, &FreeStoredSelection);
  VrijAlles(network.DwTrafoLijst, &FreeThreeWindingTransformer);
  VrijAlles(network.TakLijst, &FreeBranch);
  VrijAlles(network.KnoopLijst, [](TKnooppunt* node) {
    if (node == nullptr) return;
    // The network owns elements by way of the node's list, so they are freed here, while that list
    // still exists.
    VrijAlles(node->ElementLijst, &FreeElement);
    FreeNode(node);
  });
  VrijAlles(network.TekstLijst, &FreeText);
  VrijAlles(network.KaderLijst, &FreeFrame);
  VrijAlles(network.LegendaLijst, &FreeLegend);
  VrijAlles(network.SheetLijst, &FreeSheet);
  VrijAlles(network.GedragLijst, &FreeLoadBehaviour);
  VrijAlles(network.GroeiLijst, &FreeLoadGrowth);
  VrijAlles(network.PatroonLijst, &FreeLoadPattern);
  VrijAlles(network.MutueelLijst, &FreeMutualCoupling);
  VrijAlles(network.DynamischenLijst, &FreeDynamicCase);
  VrijAlles(network.SecundairLijst, &FreeSecondary);
  VrijAlles(network.RailsysteemLijst, &FreeRailSystem);
  VrijAlles(network.VariantLijst, &FreeVariant);
  VrijAlles(network.ScenarioLijst, &FreeScenario);
  VrijAlles(network.HVDCLijst, [](THVDCVerbinding* h) { delete h; });
  VrijAlles(network.EigenKarakteristiekLijst, [](TEigenKarakteristiek* k) { delete k; });
  network.Commentaar.Clear();
  network.ExtraCommentaar.Clear();
  network.Hyperlinks.Clear();
  network.Variabelen.Clear();
  TNetwerkEigenschappen& e = network.Eigenschappen;
  e.Klant.clear();
  e.Plaats.clear();
  e.Regio.clear();
  e.Land.clear();
  e.Project.clear();
  e.Omschrijving.clear();
  e.Versie.clear();
  e.Status.clear();
  e.Door.clear();
  e.Datum = 0.0;
  // Besides resetting the year and date, this drops the pointers to the variant and scenario that
  // were freed above.
  network.Instelling = TNetwerkInstelling{};
  network.FileNaam.clear();
}

// Passes the requested kinds on unchanged to each level, so one call can remove a single kind of
// result and leave the others. The network-level results are freed last; the objects themselves
// stay.
void FreeAllResults(TNetwerk& network, TBerekeningSet kinds) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    FreeNodeResults(node, kinds);
    for (TElement* element : node->ElementLijst) FreeElementResults(element, kinds);
  }
  for (TTak* branch : network.TakLijst) FreeBranchResults(branch, kinds);
  for (TDwTrafo* t : network.DwTrafoLijst) FreeThreeWindingTransformerResults(t, kinds);
  for (TSecundair* s : network.SecundairLijst) FreeSecondaryResults(s, kinds);
  FreeNetworkOwnResults(&network, kinds);
}

// Same walk as FreeAllResults, but for the saved set of results. The two sets are freed
// independently, so the current results are not affected.
void FreeAllSavedResults(TNetwerk& network, TBerekeningSet kinds) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    FreeNodeSavedResults(node, kinds);
    for (TElement* element : node->ElementLijst) FreeElementSavedResults(element, kinds);
  }
  for (TTak* branch : network.TakLijst) FreeBranchSavedResults(branch, kinds);
  for (TDwTrafo* t : network.DwTrafoLijst) FreeThreeWindingTransformerSavedResults(t, kinds);
  for (TSecundair* s : network.SecundairLijst) FreeSecondarySavedResults(s, kinds);
  FreeNetworkOwnSavedResults(&network, kinds);
}

// ---- Settings and properties ----

void CopyNetworkProperties(const TNetwerkEigenschappen& source, TNetwerkEigenschappen& destination) {
  // With one object on both sides there is nothing to copy, and AssignStringList is not asked to
  // read and write the same list.
  if (&source == &destination) return;
  destination.Klant = source.Klant;
  destination.Plaats = source.Plaats;
  destination.Regio = source.Regio;
  destination.Land = source.Land;
  destination.Project = source.Project;
  destination.Omschrijving = source.Omschrijving;
  destination.Versie = source.Versie;
  destination.Status = source.Status;
  destination.Door = source.Door;
  destination.Datum = source.Datum;
  AssignStringList(source.OnzichtbareKenmerken, destination.OnzichtbareKenmerken);
  AssignStringList(source.Historie, destination.Historie);
  destination.HistorieVragen = source.HistorieVragen;
  destination.HistorieAltijd = source.HistorieAltijd;
  AssignStringList(source.Gebruikers, destination.Gebruikers);
}

void CopyNetworkSettings(const TNetwerkInstelling& source, TNetwerkInstelling& destination) {
  destination.Jaar = source.Jaar;
  // The pointers are copied as they are and keep naming the source network's variant and scenario.
  // That fits a setting used with the same network; for another one they must be replaced, as
  // CopyStudySetting does.
  destination.Variant = source.Variant;
  destination.Scenario = source.Scenario;
  destination.VariatieDatum = source.VariatieDatum;
}

// ---- Whole-network copies ----

void CopyNetworkFiltered(TNetwerk& source, TNetwerk& destination, bool withPresentations, int32_t subset) {
  // The copying object is a temporary, so its maps disappear at the end of this statement. What
  // remains are the links in the objects and the pair in the register.
  netwerkkopie_detail::NetwerkKopie(source, destination, withPresentations, subset, false).CopyFiltered();
}

void CopyNetwork(TNetwerk& source, TNetwerk& destination, bool withPresentations) {
  CopyNetworkFiltered(source, destination, withPresentations, 0);
}

void CopyNetworkForCalculation(TNetwerk& source, TNetwerk& destination) {
  // Writes links into the source's objects, so two such copies from one source must not run at the
  // same time. CopyNetworkForWorker is the variant for that.
  netwerkkopie_detail::NetwerkKopie(source, destination, false, 0, true).CopyForCalculation();
}

void CopyNetworkForWorker(const TNetwerk& source, TNetwerk& destination) {
  // Nothing of the source is written, so the const is kept although the copy's machinery takes
  // its networks as they come.
  netwerkkopie_detail::NetwerkKopie(const_cast<TNetwerk&>(source), destination, false, 0, true, false)
      .CopyForCalculation();
}

}  // namespace wexa
