/*
 * Answers yes-or-no questions about network objects from their kind code and data, and groups
 * cables that share a name into main cables. The tests read the kind code before casting to the
 * matching struct, so a new kind falls into the default branch of each switch until it gets a
 * case. The joint tests build on two helpers, one for how a node is drawn and one for the branches
 * at it, and both hold when there is nothing to check. BuildMainCableList uses those joint tests
 * to choose the end nodes and is the one function here that allocates; its list must go to
 * FreeMainCableList.
 */
#include "core/engineering/objecttests.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/engineering/impedanties.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "platform/utf8.h"

namespace wexa {

namespace objecttests_detail {

// Returns null for a branch that is no cable, for a cable without parts and for a first part that
// is null or has no type. The Has... tests below accept that null as "no data".
const TKabeltype* CableTypeOf(const TTak& branch) {
  if (GetBranchKindCode(&branch) != tkKabel) return nullptr;
  const auto& cable = static_cast<const TKabel&>(branch);
  return cable.Kabeldelen.empty() || cable.Kabeldelen[0] == nullptr ? nullptr : cable.Kabeldelen[0]->Kabeltype;
}

bool HasPhase(const TKabeltype* t) { return t != nullptr && (t->r_g != 0 || t->x_g != 0); }
// Nul alone is not enough: without r_g or x_g the neutral is reported absent too.
bool HasNeutral(const TKabeltype* t) { return HasPhase(t) && t->Nul != 0; }
bool HasEarth(const TKabeltype* t) { return t != nullptr && (t->r_a != 0 || t->x_a != 0); }
bool HasExtra(const TKabeltype* t) { return t != nullptr && (t->r_h != 0 || t->x_h != 0); }

// Every presentation that is not deleted shows a point symbol (neither bar).
bool DrawnWithPointSymbolsOnly(const TKnooppunt& node) {
  // A node with no presentations, or with deleted ones only, passes, since nothing contradicts the
  // point symbol.
  for (const TKardonObjectPresentatie* p : node.Presentaties) {
    if (p == nullptr || IsPresentationDeleted(p)) continue;
    // A presentation that is not a TKnooppuntPresentatie fails the cast and makes the whole test
    // false, just as a bar does.
    const auto* np = dynamic_cast<const TKnooppuntPresentatie*>(p);
    if (np == nullptr || np->Symbool == ksVerticaal || np->Symbool == ksHorizontaal) return false;
  }
  return true;
}

// Covers the branches that start at the node and those that end there, skips null entries and
// stops at the first that fails. A node without branches gives true, so callers that need at least
// one branch must check that themselves.
template <class Fn>
bool AllBranchesAtNode(const TKnooppunt& node, Fn&& test) {
  for (const std::vector<TTak*>* list : {&node.FirstTakken, &node.SecTakken})
    for (const TTak* b : *list)
      if (b != nullptr && !test(*b)) return false;
  return true;
}

// Does not look whether the cable is in the main cable already; taking it twice would count its
// length and results twice.
void TakeIntoMainCable(THoofdkabel& h, TKabel& cable) {
  h.Kabels.push_back(&cable);
  h.Lengte += GetCableLength(cable);
  h.Resultaten = h.Resultaten + cable.Resultaten;
}

}  // namespace objecttests_detail

// ---- Conductor presence ----

bool HasBranchPhaseConductorData(const TTak& branch) {
  if (GetBranchKindCode(&branch) != tkKabel) return true;
  return objecttests_detail::HasPhase(objecttests_detail::CableTypeOf(branch));
}

bool HasBranchNeutralConductor(const TTak& branch, int32_t side) {
  // Sides other than 1 and 2 count as low voltage, which leaves the decision to the kind of branch
  // and, for a cable, its type.
  const bool lowVoltage = side == 1   ? IsLowVoltageNode(branch.FirstKnoop)
                          : side == 2 ? IsLowVoltageNode(branch.SecKnoop)
                                      : true;
  switch (GetBranchKindCode(&branch)) {
    case tkKabel:
      return lowVoltage && objecttests_detail::HasNeutral(objecttests_detail::CableTypeOf(branch));
    // These kinds ignore the voltage test above, so they report a neutral at any voltage.
    case tkSmoorSpoel:
    case tkLink:
      return true;
    default:
      return lowVoltage;
  }
}

bool HasBranchEarthConductorData(const TTak& branch) {
  if (GetBranchKindCode(&branch) != tkKabel) return true;
  return objecttests_detail::HasEarth(objecttests_detail::CableTypeOf(branch));
}

bool HasBranchExtraConductorData(const TTak& branch) {
  switch (GetBranchKindCode(&branch)) {
    case tkKabel:
      return objecttests_detail::HasExtra(objecttests_detail::CableTypeOf(branch));
    case tkLink:
      return IsLowVoltageNode(branch.FirstKnoop);
    default:
      return false;
  }
}

bool NodeHasExtraConductors(const TKnooppunt& node) {
  // Data of the node itself is enough; the branches are looked at only when all eight fields are
  // empty.
  if (node.k_H1 > 0 || node.k_H2 > 0 || node.k_H3 > 0 || node.k_H4 > 0) return true;
  if (node.s_H1 || node.s_H2 || node.s_H3 || node.s_H4) return true;
  // The negation on both sides turns "all" into "any": true as soon as one active branch has extra
  // conductor data. Inactive branches do not count.
  return !objecttests_detail::AllBranchesAtNode(
      node, [](const TTak& b) { return !(IsBranchActive(&b) && HasBranchExtraConductorData(b)); });
}

// The four house connection tests apply the cable rules to the connection's own Kabeltype, without
// looking at voltage or side.
bool HasHouseConnectionPhaseConductorData(const TAansluiting& connection) {
  return objecttests_detail::HasPhase(connection.Kabeltype);
}

bool HasHouseConnectionNeutralConductor(const TAansluiting& connection) {
  return objecttests_detail::HasNeutral(connection.Kabeltype);
}

bool HasHouseConnectionEarthConductorData(const TAansluiting& connection) {
  return objecttests_detail::HasEarth(connection.Kabeltype);
}

bool HasHouseConnectionExtraConductorData(const TAansluiting& connection) {
  return objecttests_detail::HasExtra(connection.Kabeltype);
}

// ---- Kinds and content ----

bool IsLoadingElementKindCode(uint8_t elementKind) {
  // The ranges rest on the numeric order of the element kind codes. A kind inserted between two
  // bounds would count as loading without any change here.
  return (elementKind >= ekSyngen && elementKind <= ekASynMotGroep) || elementKind == ekTrafoBel ||
         (elementKind >= ekWindturbine && elementKind <= ekPV);
}

bool HasElementKindLoading(const TElement& element) { return IsLoadingElementKindCode(GetElementKindCode(&element)); }

bool HasBranchLoading(const TTak& branch) {
  return GetBranchKindCode(&branch) != tkLink || static_cast<const TLink&>(branch).Beperkt;
}

bool IsBatteryObject(const TKardonObject* object) {
  if (GetObjectKindCode(object) != okElement) return false;
  const auto* element = static_cast<const TElement*>(object);
  switch (GetElementKindCode(element)) {
    case ekAccu:
      return true;
    // A house connection is itself no battery element, so its built-in battery is recognised by
    // the Aanwezig flag.
    case ekAansluiting:
      return static_cast<const TAansluiting*>(element)->Accu.Aanwezig;
    default:
      return false;
  }
}

bool IsExtraHighVoltageNode(const TKnooppunt* node) { return node != nullptr && node->Unom >= 100; }

bool AnyDoubleNonZero(std::span<const double> values) {
  // The comparison is exact: a tiny or negative value counts, and so does one that is not a
  // number. An empty span gives false.
  return std::any_of(values.begin(), values.end(), [](double v) { return v != 0; });
}

bool HasHarmonicsTypeValues(const THarmonischenType& type) {
  return AnyDoubleNonZero(std::span<const double>(type.Percentages.begin(), type.Percentages.end())) ||
         AnyDoubleNonZero(std::span<const double>(type.Hoeken.begin(), type.Hoeken.end()));
}

bool HasNetworkPropertiesContent(const TNetwerk& network) {
  // One filled field is enough. A property added to the network must be tested here as well, or a
  // network holding only that property is reported as having no content.
  const TNetwerkEigenschappen& e = network.Eigenschappen;
  for (const std::string* s : {&e.Klant, &e.Plaats, &e.Regio, &e.Land, &e.Project, &e.Omschrijving, &e.Versie,
                               &e.Status, &e.Door})
    if (!s->empty()) return true;
  return e.Datum > 0 || !e.OnzichtbareKenmerken.Empty() || !e.Historie.Empty() || e.HistorieVragen ||
         e.HistorieAltijd || !e.Gebruikers.Empty();
}

bool HasCableLoads(const TKabel& cable) {
  return !cable.Belastingen.empty() || !cable.SAs.empty() || !cable.OVs.empty() || !cable.PVs.empty() ||
         !cable.Warmtepompen.empty() || !cable.Laadpunten.empty() || !cable.Kokens.empty();
}

bool IsJointNode(const TKnooppunt& node) {
  // The text may stand anywhere and in any case, so "Eindmof" matches. A match settles the
  // question before drawing and branches are considered.
  if (Utf8LowerCase(node.Aardingsconfiguratie).find("mof") != std::string::npos) return true;
  // Both helpers accept an empty set, so a node without branches and without a bar symbol is a
  // joint as well.
  return objecttests_detail::DrawnWithPointSymbolsOnly(node) &&
         objecttests_detail::AllBranchesAtNode(node, [](const TTak& b) { return GetBranchKindCode(&b) == tkKabel; });
}

bool IsCableEndJointNode(const TKnooppunt& node) {
  // Counts list entries, so a cable with both ends at this node counts as two and does not make it
  // a dead end.
  return IsJointNode(node) && node.FirstTakken.size() + node.SecTakken.size() == 1;
}

bool IsPlainHouseConnectionNode(const TKnooppunt& node) {
  if (!objecttests_detail::DrawnWithPointSymbolsOnly(node)) return false;
  // One element of another kind rules the node out; a node without elements passes this step.
  for (const TElement* e : node.ElementLijst)
    if (e != nullptr && GetElementKindCode(e) != ekAansluiting) return false;
  return objecttests_detail::AllBranchesAtNode(node, [](const TTak& b) {
    switch (GetBranchKindCode(&b)) {
      case tkTrafo:
      case tkSpecialTrafo:
        return false;
      case tkKabel:
        // Loads attached along the cable rule the node out, though they are not elements of the
        // node itself.
        return !HasCableLoads(static_cast<const TKabel&>(b));
      default:
        return true;
    }
  });
}

// ---- Object relations ----

int32_t GetSideAtNode(const TKardonObject* object, const TKnooppunt* node) {
  // Without this test a null node would match an object whose own end is not connected, and a side
  // would be reported for it.
  if (node == nullptr) return 0;
  switch (GetObjectKindCode(object)) {
    case okTak: {
      const auto* b = static_cast<const TTak*>(object);
      // The second side is tested first, so a branch with both ends at the node gives 2. The
      // three-winding transformer below likewise prefers its highest side.
      return b->SecKnoop == node ? 2 : b->FirstKnoop == node ? 1 : 0;
    }
    case okDwTrafo: {
      const auto* d = static_cast<const TDwTrafo*>(object);
      return d->ThirdKnoop == node ? 3 : d->SecKnoop == node ? 2 : d->FirstKnoop == node ? 1 : 0;
    }
    case okElement:
      return static_cast<const TElement*>(object)->Knooppunt == node ? 1 : 0;
    default:
      return 0;
  }
}

TKnooppunt* GetEarthingNode(const TKardonObject* object, int32_t side) {
  switch (GetObjectKindCode(object)) {
    case okTak: {
      // Of the branches only the ordinary transformer has a case here; special transformers give
      // null, as do three-winding transformers through the outer default.
      if (GetBranchKindCode(static_cast<const TTak*>(object)) != tkTrafo) return nullptr;
      const auto* t = static_cast<const TTrafo*>(object);
      if (side == 1 && t->N1 == 2) return t->AardingsKnooppunt1;
      if (side == 2 && t->N2 == 2) return t->AardingsKnooppunt2;
      return nullptr;
    }
    case okElement: {
      if (side != 1) return nullptr;
      const auto* e = static_cast<const TElement*>(object);
      // The lambda is generic because each element struct is read through its own N and
      // AardingsKnooppunt, so the cast must match the kind code exactly.
      const auto earthed = [](const auto* x) { return x->N == 2 ? x->AardingsKnooppunt : nullptr; };
      switch (GetElementKindCode(e)) {
        case ekSyngen:
          return earthed(static_cast<const TSyngen*>(e));
        case ekSynMot:
          return earthed(static_cast<const TSynMot*>(e));
        case ekBelasting:
          return earthed(static_cast<const TBelasting*>(e));
        case ekCondensator:
          return earthed(static_cast<const TCondensator*>(e));
        case ekSpoel:
          return earthed(static_cast<const TSpoel*>(e));
        case ekNultrafo:
          return earthed(static_cast<const TNultrafo*>(e));
        default:
          return nullptr;
      }
    }
    default:
      return nullptr;
  }
}

// ---- Main cables ----

void AddMainCableEndNode(THoofdkabel& mainCable, TKnooppunt* node) {
  // A null node changes nothing: either it equals an end that is still free, or both ends are
  // taken already.
  if (node == mainCable.FirstKnoop || node == mainCable.SecKnoop) return;
  if (mainCable.FirstKnoop == nullptr)
    mainCable.FirstKnoop = node;
  else if (mainCable.SecKnoop == nullptr)
    mainCable.SecKnoop = node;
}

void BuildMainCableList(const std::vector<TKardonObject*>& cables, const std::vector<TKardonObject*>& moreCables,
                        TMainCableList& names) {
  using namespace objecttests_detail;
  // Yields the object as a cable, or null for anything else and for a cable with a blank name, so
  // unnamed cables are never grouped together.
  const auto namedCable = [](TKardonObject* o) -> TKabel* {
    if (GetObjectKindCode(o) != okTak || GetBranchKindCode(static_cast<TTak*>(o)) != tkKabel) return nullptr;
    auto* c = static_cast<TKabel*>(o);
    return IsBlankText(c->Naam) ? nullptr : c;
  };
  // Main cables by their name ignoring case; the first of a name found stays the one.
  std::unordered_map<std::string, THoofdkabel*> byName;
  byName.reserve(names.size() + cables.size() / 4 + 1);
  // Main cables already in names are extended, not replaced. emplace keeps an existing key, so of
  // two with the same name the first receives the cables.
  for (THoofdkabel* h : names)
    if (h != nullptr) byName.emplace(TextKeyIgnoringCase(h->Naam), h);
  std::unordered_set<const TKabel*> taken;
  taken.reserve(cables.size());
  for (TKardonObject* o : cables) {
    TKabel* c = namedCable(o);
    if (c == nullptr) continue;
    // h refers to the pointer inside the map, so assigning the new main cable below also registers
    // it for later cables. Nothing is inserted into the map while the reference is in use.
    THoofdkabel*& h = byName.try_emplace(TextKeyIgnoringCase(c->Naam), nullptr).first->second;
    if (h == nullptr) {
      h = new THoofdkabel();
      // The main cable takes the spelling of the first cable with that name; later spellings
      // differing in case join it.
      h->Naam = c->Naam;
      names.push_back(h);
    }
    TakeIntoMainCable(*h, *c);
    taken.insert(c);
  }
  // Runs after the first loop is complete, so a name counts as known wherever it stands in cables.
  // It creates no main cables.
  for (TKardonObject* o : moreCables) {
    TKabel* c = namedCable(o);
    if (c == nullptr) continue;
    const auto found = byName.find(TextKeyIgnoringCase(c->Naam));
    // The insert into taken fails for a cable taken before, so one that stands in both lists is
    // added once. The name is tested first, so only cables really taken are recorded.
    if (found != byName.end() && taken.insert(c).second) TakeIntoMainCable(*found->second, *c);
  }
  // How many of a main cable's entries end at each node, and how often each cable stands in
  // it: an end is shared when another entry ends there too.
  std::unordered_map<const TKnooppunt*, int32_t> endsAt;
  std::unordered_map<const TKabel*, int32_t> entries;
  for (THoofdkabel* h : names) {
    if (h == nullptr) continue;
    endsAt.clear();
    entries.clear();
    for (const TKabel* c : h->Kabels) {
      if (c == nullptr) continue;
      ++endsAt[c->FirstKnoop];
      // A cable that starts and ends at the same node is counted there once, to match the single
      // count per entry that is subtracted below.
      if (c->SecKnoop != c->FirstKnoop) ++endsAt[c->SecKnoop];
      ++entries[c];
    }
    const auto shared = [&](const TKabel* c, const TKnooppunt* node) {
      const auto at = endsAt.find(node);
      // Subtracting the cable's own entries leaves those of other cables. With A from N1 to N2 and
      // B from N2 to N3, N2 has 2 - 1 = 1 other and is shared, while N1 has 1 - 1 = 0 and is free.
      const int32_t others = at == endsAt.end() ? 0 : at->second - entries[c];
      return others > 0;
    };
    // Both flags must be set for all cables before the offers below, which read them to pass over
    // shared ends.
    for (TKabel* c : h->Kabels) {
      c->LLBool[1] = shared(c, c->FirstKnoop);
      c->LLBool[2] = shared(c, c->SecKnoop);
    }
    // An end that is no joint wins over a dead-end joint, and that over any other joint.
    const auto offer = [h](auto&& pass) {
      // Within one pass the order of Kabels decides, and a cable's first node goes before its
      // second. AddMainCableEndNode ignores whatever comes after both ends are filled.
      for (TKabel* c : h->Kabels) {
        if (!c->LLBool[1] && c->FirstKnoop != nullptr && pass(*c->FirstKnoop)) AddMainCableEndNode(*h, c->FirstKnoop);
        if (!c->LLBool[2] && c->SecKnoop != nullptr && pass(*c->SecKnoop)) AddMainCableEndNode(*h, c->SecKnoop);
      }
    };
    // The three passes must stay in this order, since an end once filled is never replaced. In a
    // closed ring all ends are shared, so nothing is offered and the end nodes stay as they were.
    offer([](const TKnooppunt& n) { return !IsJointNode(n); });
    offer([](const TKnooppunt& n) { return IsCableEndJointNode(n); });
    offer([](const TKnooppunt& n) { return IsJointNode(n); });
  }
}

void FreeMainCableList(TMainCableList& names) {
  // The loop variable is a reference so that the entry in the list itself is cleared. Pointers to
  // these main cables held elsewhere are invalid after this call.
  for (THoofdkabel*& h : names) {
    delete h;
    h = nullptr;
  }
  names.clear();
}

}  // namespace wexa
