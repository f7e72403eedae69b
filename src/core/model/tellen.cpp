/*
 * Tallies the objects of a network: how many pass a test, how many of those are selected and, for
 * some types, which one is the sole selected object. The predicate counts walk a network list
 * through one shared tally helper, and the counts of live objects are thin calls to them with a
 * null sheet and predicate code 1. Counts at a node or along cables walk their own lists and test
 * for deletion directly. The public functions hand results back as return values or through
 * reference parameters that they overwrite, so no state survives between calls and callers need
 * not clear anything first.
 */
#include "core/model/tellen.h"

#include <vector>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/objectgegevens.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace tellen_detail {

// Total, selected and the candidate single selected object of one count.
template <class T>
struct Tally {
  // Since selected objects are a subset of those added, selected never exceeds total.
  int32_t total = 0;
  int32_t selected = 0;
  // Overwritten by every selected object, so it means something only while selected is exactly 1;
  // read it through Single.
  T* last = nullptr;

  // Dereferences the object without a check, so the caller must have filtered out null entries.
  void Add(T* object) {
    ++total;
    if (object->Selected) {
      ++selected;
      last = object;
    }
  }
  // With two selected objects last points at the second one, and returning it would hide the
  // first. Null therefore stands for both none selected and several selected.
  T* Single() const { return selected == 1 ? last : nullptr; }
};

// Runs passes exactly once on each non-null entry, in list order. CountBranchesAndPartsByPredicate
// depends on this, because its test also adds up parts. The callable is taken by value, so
// anything it accumulates must be captured by reference.
template <class T, class Passes>
Tally<T> CountList(const std::vector<T*>& list, Passes passes) {
  Tally<T> tally;
  // The null test comes first, which lets the predicates dereference their argument freely.
  for (T* object : list)
    if (object != nullptr && passes(object)) tally.Add(object);
  return tally;
}

// Works for any type with a Deleted field. Empty slots in the list are skipped, so the result can
// be lower than the size of the list.
template <class T>
int32_t CountNotDeleted(const std::vector<T*>& list) {
  int32_t n = 0;
  for (const T* item : list)
    if (item != nullptr && !item->Deleted) ++n;
  return n;
}

// Gives the number of parts of a connection or cable and 0 for the other branch kinds, which have
// no part list. The branch must not be null.
int32_t PartCount(const TTak* branch) {
  switch (GetBranchKindCode(branch)) {
    // The static_cast checks nothing at run time; it is valid because the kind tag is set by the
    // constructor of the concrete class. A new kind with parts needs its own case here, or it
    // counts as 0.
    case tkVerbinding: return static_cast<int32_t>(static_cast<const TVerbinding*>(branch)->Verbindingdelen.size());
    case tkKabel: return static_cast<int32_t>(static_cast<const TKabel*>(branch)->Kabeldelen.size());
    default: return 0;
  }
}

// The member argument is a pointer to one of the list fields of TKabel, so one template serves
// lists with different item types. It counts list entries and not the quantity inside them: a
// TKabelSA with Aantal 12 adds 1, not 12.
template <class Member>
void CountCableItems(const TNetwerk& network, Member member, int32_t& total, int32_t& selected) {
  total = 0;
  selected = 0;
  for (const TTak* branch : network.TakLijst) {
    // The kind test must precede the cast below, since only a TKabel has the list that member
    // points to.
    if (branch == nullptr || GetBranchKindCode(branch) != tkKabel || IsBranchDeleted(branch)) continue;
    const auto n = static_cast<int32_t>((static_cast<const TKabel*>(branch)->*member).size());
    total += n;
    // The items carry no selection flag of their own, so they follow their cable. A selected cable
    // with 3 loads and an unselected one with 2 give total 5 and selected 3.
    if (branch->Selected) selected += n;
  }
}

// The three-winding transformers listed at the node in one of its three lists; side is
// the side at which the node lies.
void CountThreeWindingList(const std::vector<TDwTrafo*>& list, int side, int32_t& total, int32_t& selected,
                           int32_t& switchedIn) {
  // The counters are added to and not cleared, so that the caller can run the three lists of a
  // node into the same totals. Clearing them is the caller's task.
  for (const TDwTrafo* transformer : list) {
    if (transformer == nullptr || IsThreeWindingTransformerDeleted(transformer)) continue;
    ++total;
    if (transformer->Selected) ++selected;
    // A transformer is switched in when it is closed at this node and at one or both of its other
    // sides. For side 1, closed sides 1 and 3 count; side 1 alone does not, and neither do sides 2
    // and 3 with side 1 open.
    bool othersClosed = false;
    for (int other = 1; other <= 3; ++other)
      if (other != side && IsThreeWindingTransformerSideClosed(*transformer, other)) othersClosed = true;
    if (IsThreeWindingTransformerSideClosed(*transformer, side) && othersClosed) ++switchedIn;
  }
}

}  // namespace tellen_detail

// ---- Counts by predicate ----

void CountNodesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                           int32_t& selected, TKnooppunt*& singleSelected) {
  // The lambda captures by reference, which is fine because CountList finishes before this
  // function returns.
  const auto tally = tellen_detail::CountList(
      network.KnoopLijst, [&](const TKnooppunt* node) { return TestNodePredicate(node, sheet, code); });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

// Filters on branch kind before running the predicate, so branches outside the set never reach
// TestBranchPredicate. The sole selected branch is judged within the filter: a selected cable is
// still reported as single when a selected link falls outside branchKinds.
void CountBranchesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, uint8_t branchKinds,
                              int32_t& total, int32_t& selected, TTak*& singleSelected) {
  const auto tally = tellen_detail::CountList(network.TakLijst, [&](const TTak* branch) {
    return IsBranchKindInSet(branchKinds, GetBranchKindCode(branch)) && TestBranchPredicate(branch, sheet, code);
  });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

void CountBranchesAndPartsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                      uint8_t branchKinds, int32_t& total, int32_t& selected, int32_t& parts,
                                      int32_t& selectedParts, TTak*& singleSelected) {
  // These are cleared before the walk because the lambda adds straight into the caller's
  // variables.
  parts = 0;
  selectedParts = 0;
  const auto tally = tellen_detail::CountList(network.TakLijst, [&](const TTak* branch) {
    if (!IsBranchKindInSet(branchKinds, GetBranchKindCode(branch)) || !TestBranchPredicate(branch, sheet, code))
      return false;
    // Parts are added only after both tests have passed, so they belong to the same branches as
    // total. A selected cable of 3 parts and an unselected link give total 2, parts 3, selected 1
    // and selectedParts 3.
    const int32_t n = tellen_detail::PartCount(branch);
    parts += n;
    if (branch->Selected) selectedParts += n;
    return true;
  });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

// A transformer counts once here, as the walk uses the network list and not the three lists kept
// at the nodes.
void CountThreeWindingTransformersByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                              int32_t& total, int32_t& selected, TDwTrafo*& singleSelected) {
  const auto tally = tellen_detail::CountList(network.DwTrafoLijst, [&](const TDwTrafo* transformer) {
    return TestThreeWindingTransformerPredicate(transformer, sheet, code);
  });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

// Elements are held by their nodes and not in a network-wide list, so the tally is filled by a
// nested walk instead of CountList. The node itself is not put to any test; only the element's
// kind and predicate decide.
void CountElementsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, uint16_t elementKinds,
                              int32_t& total, int32_t& selected, TElement*& singleSelected) {
  tellen_detail::Tally<TElement> tally;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr && IsElementKindInSet(elementKinds, GetElementKindCode(element)) &&
          TestElementPredicate(element, sheet, code))
        tally.Add(element);
  }
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

void CountSecondariesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                 uint8_t secondaryKinds, int32_t& total, int32_t& selected,
                                 TSecundair*& singleSelected) {
  const auto tally = tellen_detail::CountList(network.SecundairLijst, [&](const TSecundair* secondary) {
    return IsSecondaryKindInSet(secondaryKinds, GetSecondaryKindCode(secondary)) &&
           TestSecondaryPredicate(secondary, sheet, code);
  });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

// There is no out-parameter for a sole selected text, so Single is not used; legends are handled
// the same way.
void CountTextsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                           int32_t& selected) {
  const auto tally = tellen_detail::CountList(
      network.TekstLijst, [&](const TTekst* text) { return TestTextPredicate(text, sheet, code); });
  total = tally.total;
  selected = tally.selected;
}

void CountFramesByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                            int32_t& selected, TKader*& singleSelected) {
  const auto tally = tellen_detail::CountList(
      network.KaderLijst, [&](const TKader* frame) { return TestFramePredicate(frame, sheet, code); });
  total = tally.total;
  selected = tally.selected;
  singleSelected = tally.Single();
}

void CountLegendsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                             int32_t& selected) {
  const auto tally = tellen_detail::CountList(
      network.LegendaLijst, [&](const TLegenda* legend) { return TestLegendPredicate(legend, sheet, code); });
  total = tally.total;
  selected = tally.selected;
}

// Sums the eight object types under one predicate code, with every branch, element and secondary
// kind included. Parts of branches and loads along cables are not counted separately.
void CountAllObjectsByPredicate(const TNetwerk& network, const TSheet* sheet, int32_t code, int32_t& total,
                                int32_t& selected) {
  total = 0;
  selected = 0;
  int32_t t = 0;
  int32_t s = 0;
  // Must run once after each count below. The count functions overwrite t and s, so a missed call
  // loses that type and a second call counts it twice.
  const auto add = [&] {
    total += t;
    selected += s;
  };
  // These exist only because the count functions need a variable to bind their reference parameter
  // to; the pointers are not used afterwards.
  TKnooppunt* node = nullptr;
  TTak* branch = nullptr;
  TDwTrafo* transformer = nullptr;
  TElement* element = nullptr;
  TSecundair* secondary = nullptr;
  TKader* frame = nullptr;
  CountNodesByPredicate(network, sheet, code, t, s, node);
  add();
  CountBranchesByPredicate(network, sheet, code, AllBranchKinds, t, s, branch);
  add();
  CountThreeWindingTransformersByPredicate(network, sheet, code, t, s, transformer);
  add();
  CountElementsByPredicate(network, sheet, code, AllElementKinds, t, s, element);
  add();
  CountSecondariesByPredicate(network, sheet, code, AllSecondaryKinds, t, s, secondary);
  add();
  CountTextsByPredicate(network, sheet, code, t, s);
  add();
  CountFramesByPredicate(network, sheet, code, t, s, frame);
  add();
  CountLegendsByPredicate(network, sheet, code, t, s);
  add();
}

// ---- Counts of live objects ----

void CountNodes(const TNetwerk& network, int32_t& total, int32_t& selected) {
  // Receives the sole selected node, which this shorter form does not pass on. The wrappers below
  // do likewise where their predicate count has such a parameter.
  TKnooppunt* single = nullptr;
  CountNodesByPredicate(network, nullptr, 1, total, selected, single);
}

void CountBranchesOfKinds(const TNetwerk& network, uint8_t branchKinds, int32_t& total, int32_t& selected) {
  TTak* single = nullptr;
  CountBranchesByPredicate(network, nullptr, 1, branchKinds, total, selected, single);
}

void CountThreeWindingTransformers(const TNetwerk& network, int32_t& total, int32_t& selected) {
  TDwTrafo* single = nullptr;
  CountThreeWindingTransformersByPredicate(network, nullptr, 1, total, selected, single);
}

void CountElementsOfKinds(const TNetwerk& network, uint16_t elementKinds, int32_t& total, int32_t& selected) {
  TElement* single = nullptr;
  CountElementsByPredicate(network, nullptr, 1, elementKinds, total, selected, single);
}

void CountSecondariesOfKinds(const TNetwerk& network, uint8_t secondaryKinds, int32_t& total, int32_t& selected) {
  TSecundair* single = nullptr;
  CountSecondariesByPredicate(network, nullptr, 1, secondaryKinds, total, selected, single);
}

void CountTexts(const TNetwerk& network, int32_t& total, int32_t& selected) {
  CountTextsByPredicate(network, nullptr, 1, total, selected);
}

void CountFrames(const TNetwerk& network, int32_t& total, int32_t& selected) {
  TKader* single = nullptr;
  CountFramesByPredicate(network, nullptr, 1, total, selected, single);
}

void CountLegends(const TNetwerk& network, int32_t& total, int32_t& selected) {
  CountLegendsByPredicate(network, nullptr, 1, total, selected);
}

// ---- Counts of shared objects ----

int32_t CountSheets(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.SheetLijst); }
// Shared objects are reported as a plain number, without a selected count, from their Deleted flag
// alone.
int32_t CountStoredSelections(const TNetwerk& network) {
  return tellen_detail::CountNotDeleted(network.SelectieLijst);
}
int32_t CountVariants(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.VariantLijst); }
int32_t CountScenarios(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.ScenarioLijst); }
int32_t CountLoadBehaviours(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.GedragLijst); }
int32_t CountLoadGrowths(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.GroeiLijst); }
int32_t CountLoadPatterns(const TNetwerk& network) { return tellen_detail::CountNotDeleted(network.PatroonLijst); }
int32_t CountDynamicCases(const TNetwerk& network) {
  return tellen_detail::CountNotDeleted(network.DynamischenLijst);
}

// ---- Loads along cables ----

void CountCableLoads(const TNetwerk& network, int32_t& total, int32_t& selected) {
  // Passing the field pointer is all that distinguishes this function from the other cable counts
  // below; deletion and selection are judged on the cable in CountCableItems.
  tellen_detail::CountCableItems(network, &TKabel::Belastingen, total, selected);
}
void CountCableSAs(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::SAs, total, selected);
}
void CountCableOVs(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::OVs, total, selected);
}
void CountCablePVs(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::PVs, total, selected);
}
void CountCableHeatPumps(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::Warmtepompen, total, selected);
}
void CountCableChargePoints(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::Laadpunten, total, selected);
}
void CountCableCookings(const TNetwerk& network, int32_t& total, int32_t& selected) {
  tellen_detail::CountCableItems(network, &TKabel::Kokens, total, selected);
}

// ---- Counts at one node ----

void CountBranchesAtNodeDetailed(const TKnooppunt* node, int32_t& total, int32_t& selected, int32_t& switchedIn) {
  // Cleared before the null test, so a null node yields zeros instead of leaving old values in the
  // caller's variables.
  total = 0;
  selected = 0;
  switchedIn = 0;
  if (node == nullptr) return;
  // A node keeps the branches that start at it and those that end at it in separate lists, and
  // both are needed for the full count. A branch present in both lists is counted twice.
  for (const std::vector<TTak*>* list : {&node->FirstTakken, &node->SecTakken})
    for (const TTak* branch : *list) {
      if (branch == nullptr || IsBranchDeleted(branch)) continue;
      ++total;
      if (branch->Selected) ++selected;
      // A branch is switched in only when closed at both ends, so one open far end is enough to
      // leave it out although it is still in total.
      if (IsBranchSideClosed(*branch, 1) && IsBranchSideClosed(*branch, 2)) ++switchedIn;
    }
}

void CountBranchesAtNode(const TKnooppunt* node, int32_t& total, int32_t& selected) {
  int32_t switchedIn = 0;
  CountBranchesAtNodeDetailed(node, total, selected, switchedIn);
}

void CountThreeWindingTransformersAtNodeDetailed(const TKnooppunt* node, int32_t& total, int32_t& selected,
                                                 int32_t& switchedIn) {
  // Clearing happens once here because CountThreeWindingList only adds.
  total = 0;
  selected = 0;
  switchedIn = 0;
  if (node == nullptr) return;
  // The number passed with each list must match the side that list stands for, as it decides which
  // side is taken as the near one in the switched-in test.
  tellen_detail::CountThreeWindingList(node->FirstDwTrafos, 1, total, selected, switchedIn);
  tellen_detail::CountThreeWindingList(node->SecDwTrafos, 2, total, selected, switchedIn);
  tellen_detail::CountThreeWindingList(node->ThirdDwTrafos, 3, total, selected, switchedIn);
}

void CountThreeWindingTransformersAtNode(const TKnooppunt* node, int32_t& total, int32_t& selected) {
  int32_t switchedIn = 0;
  CountThreeWindingTransformersAtNodeDetailed(node, total, selected, switchedIn);
}

// Unlike the predicate version, this looks at one node, takes no sheet and tests deletion
// directly. An element has a single connection to its node, so being closed there is enough to
// count as switched in.
void CountElementsAtNodeDetailed(const TKnooppunt* node, uint16_t elementKinds, int32_t& total, int32_t& selected,
                                 int32_t& switchedIn) {
  total = 0;
  selected = 0;
  switchedIn = 0;
  if (node == nullptr) return;
  for (const TElement* element : node->ElementLijst) {
    if (element == nullptr || !IsElementKindInSet(elementKinds, GetElementKindCode(element)) ||
        IsElementDeleted(element))
      continue;
    ++total;
    if (element->Selected) ++selected;
    if (IsElementClosed(*element)) ++switchedIn;
  }
}

void CountElementsAtNode(const TKnooppunt* node, uint16_t elementKinds, int32_t& total, int32_t& selected) {
  int32_t switchedIn = 0;
  CountElementsAtNodeDetailed(node, elementKinds, total, selected, switchedIn);
}

// The match is directed: node must be the first end and other the second. A branch that runs from
// B to A is not found when asking for A and B. A null node gives zeros, while a null other matches
// branches whose second node is null.
void CountBranchesBetweenNodes(const TKnooppunt* node, const TKnooppunt* other, uint8_t branchKinds,
                               int32_t& total, int32_t& selected) {
  total = 0;
  selected = 0;
  if (node == nullptr) return;
  // Searching the first-end list of one node avoids a walk over all branches of the network.
  for (const TTak* branch : node->FirstTakken) {
    if (branch == nullptr || !IsBranchKindInSet(branchKinds, GetBranchKindCode(branch)) ||
        branch->FirstKnoop != node || branch->SecKnoop != other || IsBranchDeleted(branch))
      continue;
    ++total;
    if (branch->Selected) ++selected;
  }
}

// All three nodes must match in the given order, so the same transformer is not found with second
// and third exchanged, unless they are the same node. A null second or third matches a transformer
// with no node on that side.
void CountThreeWindingTransformersBetweenNodes(const TKnooppunt* first, const TKnooppunt* second,
                                               const TKnooppunt* third, int32_t& total, int32_t& selected) {
  total = 0;
  selected = 0;
  if (first == nullptr) return;
  for (const TDwTrafo* transformer : first->FirstDwTrafos) {
    if (transformer == nullptr || transformer->FirstKnoop != first || transformer->SecKnoop != second ||
        transformer->ThirdKnoop != third || IsThreeWindingTransformerDeleted(transformer))
      continue;
    ++total;
    if (transformer->Selected) ++selected;
  }
}

// ---- Lengths of the selection ----

void SumSelectedCableAndHouseConnectionLengths(const TNetwerk& network, const TSheet* sheet, int32_t code,
                                               double& cableLength, double& houseConnectionLength,
                                               int32_t& houseConnectionCount) {
  // All three sums start from zero, so an empty selection gives 0.0, 0.0 and 0.
  cableLength = 0.0;
  houseConnectionLength = 0.0;
  houseConnectionCount = 0;
  // A cable must be selected and pass the predicate to contribute. The kind test comes before the
  // cast to TKabel, and no count of cables is kept.
  for (const TTak* branch : network.TakLijst)
    if (branch != nullptr && branch->Selected && GetBranchKindCode(branch) == tkKabel &&
        TestBranchPredicate(branch, sheet, code))
      cableLength += GetCableLength(*static_cast<const TKabel*>(branch));
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (const TElement* element : node->ElementLijst)
      if (element != nullptr && element->Selected && GetElementKindCode(element) == ekAansluiting &&
          TestElementPredicate(element, sheet, code)) {
        // The cast relies on the ekAansluiting test just above. Two selected house connections
        // with Lengte 12.5 and 8.0 give a length of 20.5 and a count of 2; one with Lengte 0 still
        // raises the count.
        houseConnectionLength += static_cast<const TAansluiting*>(element)->Lengte;
        ++houseConnectionCount;
      }
  }
}

}  // namespace wexa
