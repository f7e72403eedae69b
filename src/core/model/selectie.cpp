/*
 * Answers whether the current selection in a network fits a fixed pattern, by walking the
 * network's object lists and handing back pointers to the entries that fit. Most queries for a set
 * number of objects feed their matches to a small collector, which ends the walk at the first
 * match too many. Others rely on the Count...ByPredicate helpers, or run their own loop where
 * objects have to be compared with each other or with their end nodes. Nothing is kept between
 * calls, so an answer holds only until the selection or the lists change. The pointers handed out
 * are the network's own entries, not copies.
 */
#include "core/model/selectie.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"

namespace wexa {

namespace selectie_detail {

// Collects up to N matches in order and notes when an (N+1)-th one turns up, at which
// point the search stops.
template <class T, std::size_t N>
struct Exactly {
  // Holds the first N matches in the order offered; slots from count onwards stay null. The
  // entries are references into the network's lists.
  std::array<T*, N> found{};
  // Runs from 0 to N + 1, where N + 1 means too many. It can therefore exceed the size of found,
  // so a reader must bound its index by N as well.
  std::size_t count = 0;

  // False once more than N were offered: the caller stops searching.
  bool Offer(T* object) {
    // With N = 2 and three matches, count goes 1, 2, 3: the third is not stored, the call returns
    // false, and Holds then fails because 3 is not 2. A caller must not offer again after false,
    // since count would no longer equal N and the store below would index past the array.
    if (count == N) {
      ++count;
      return false;
    }
    found[count++] = object;
    return true;
  }
  bool Holds() const { return count == N; }
};

// Offers every object of the list that passes to the collector; stops at an overflow.
template <class T, class U, std::size_t N, class Passes>
void OfferList(const std::vector<T*>& list, Exactly<U, N>& exactly, Passes passes) {
  // The order of the tests matters: Offer changes the count, so it may run only for an object that
  // is present and has passed.
  for (T* object : list)
    if (object != nullptr && passes(object) && !exactly.Offer(object)) return;
}

bool NodeOnSheet(const TKnooppunt* node, const TSheet* sheet) {
  return node->Selected && HasNodePresentationVisibleOnSheet(node, sheet);
}

// Offers the selected nodes and elements in the order each node, then its elements.
template <std::size_t N, class NodePasses, class ElementPasses>
void OfferNodesAndElements(const TNetwerk& network, Exactly<TKardonObject, N>& exactly, NodePasses nodePasses,
                           ElementPasses elementPasses) {
  // A node's elements are searched even when the node itself is not selected or does not pass. An
  // overflow returns from both loops at once, which keeps the rule that nothing is offered after a
  // refusal.
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    if (node->Selected && nodePasses(node) && !exactly.Offer(node)) return;
    for (TElement* element : node->ElementLijst)
      if (element != nullptr && element->Selected && elementPasses(element) && !exactly.Offer(element)) return;
  }
}

// Takes the addresses of the caller's pointers, so that one body serves the queries for one, two
// and three nodes. N follows from the query and fixes both the number wanted and the number of
// outs.
template <std::size_t N>
bool SelectedNodes(const TNetwerk& network, const TSheet* sheet, std::array<TKnooppunt**, N> outs) {
  for (TKnooppunt** out : outs) *out = nullptr;
  Exactly<TKnooppunt, N> exactly;
  OfferList(network.KnoopLijst, exactly, [sheet](const TKnooppunt* node) { return NodeOnSheet(node, sheet); });
  // Both bounds are needed: count may be below N when too few were found, and is N + 1 after an
  // overflow.
  for (std::size_t i = 0; i < N && i < exactly.count; ++i) *outs[i] = exactly.found[i];
  return exactly.Holds();
}

// Whether a selected secondary object on the sheet lies elsewhere than at object and side.
bool SecondarySelectedElsewhere(const TNetwerk& network, const TSheet* sheet, const TKardonObject* object,
                                int32_t side) {
  // Carrier and side must both agree, so a secondary at side 2 of the same branch counts as
  // elsewhere when side 1 is asked about. Without a selected secondary on the sheet the answer is
  // false.
  for (const TSecundair* secondary : network.SecundairLijst)
    if (secondary != nullptr && secondary->Selected && HasSecondaryPresentationVisibleOnSheet(secondary, sheet) &&
        (secondary->KardonObject != object || secondary->Zijde != side))
      return true;
  return false;
}

}  // namespace selectie_detail

bool GetSingleSelectedNode(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& node) {
  return selectie_detail::SelectedNodes<1>(network, sheet, {&node});
}

bool GetTwoSelectedNodes(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first, TKnooppunt*& second) {
  return selectie_detail::SelectedNodes<2>(network, sheet, {&first, &second});
}

bool GetSelectedNodesOnSheet(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first,
                             TKnooppunt*& second, TKnooppunt*& third) {
  return selectie_detail::SelectedNodes<3>(network, sheet, {&first, &second, &third});
}

bool GetSingleSelectedBranch(const TNetwerk& network, const TSheet* sheet, TTak*& branch) {
  branch = nullptr;
  selectie_detail::Exactly<TTak, 1> exactly;
  selectie_detail::OfferList(network.TakLijst, exactly, [sheet](const TTak* b) {
    return b->Selected && HasBranchPresentationVisibleOnSheet(b, sheet);
  });
  if (exactly.count >= 1) branch = exactly.found[0];
  return exactly.Holds();
}

bool GetSelectedBranchWithOneSelectedEnd(const TNetwerk& network, const TSheet* sheet, TTak*& branch,
                                         TKnooppunt*& node) {
  branch = nullptr;
  node = nullptr;
  int32_t count = 0;
  for (TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Selected || !HasBranchPresentationVisibleOnSheet(b, sheet)) continue;
    // A branch lacking an end node is passed over without being counted; the test must precede the
    // reads of Selected below.
    if (b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    const bool firstSelected = b->FirstKnoop->Selected;
    const bool secondSelected = b->SecKnoop->Selected;
    // Equal flags mean both ends or neither are selected. Such a branch does not count, so other
    // selected branches may be present without spoiling the result.
    if (firstSelected == secondSelected) continue;
    // A second match leaves count at 2, which is enough to reach the clearing of both outs after
    // the loop.
    if (++count > 1) break;
    branch = b;
    node = firstSelected ? b->SecKnoop : b->FirstKnoop;
  }
  if (count == 1) return true;
  branch = nullptr;
  node = nullptr;
  return false;
}

bool GetSingleSelectedBranchLikeObject(const TNetwerk& network, const TSheet* sheet, TKardonObject*& object) {
  object = nullptr;
  int32_t total = 0;
  int32_t branches = 0;
  int32_t transformers = 0;
  int32_t elements = 0;
  TTak* branch = nullptr;
  TDwTrafo* transformer = nullptr;
  TElement* element = nullptr;
  CountBranchesByPredicate(network, sheet, 8, AllBranchKinds, total, branches, branch);
  CountThreeWindingTransformersByPredicate(network, sheet, 8, total, transformers, transformer);
  CountElementsByPredicate(network, sheet, 8, AllElementKinds, total, elements, element);
  // The sum rules out mixed selections: one branch plus one element gives 2 and fails, as does an
  // empty selection with 0.
  if (branches > 1 || transformers > 1 || elements > 1 || branches + transformers + elements != 1) return false;
  if (branch != nullptr) object = branch;
  else if (transformer != nullptr) object = transformer;
  else object = element;
  return object != nullptr;
}

bool GetSingleSelectedElement(const TNetwerk& network, const TSheet* sheet, TElement*& element) {
  element = nullptr;
  selectie_detail::Exactly<TElement, 1> exactly;
  for (const TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    bool stop = false;
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && e->Selected && HasElementPresentationVisibleOnSheet(e, sheet) && !exactly.Offer(e)) {
        // The break leaves only this node's elements; the flag carries the stop to the outer loop,
        // so that the full collector gets no further offer.
        stop = true;
        break;
      }
    if (stop) break;
  }
  if (exactly.count >= 1) element = exactly.found[0];
  return exactly.Holds();
}

bool FindSelectedField(const TNetwerk& network, const TSheet* sheet, bool checkSecondaries, TKardonObject*& object,
                       TKnooppunt*& node, int32_t& side) {
  object = nullptr;
  node = nullptr;
  side = 0;
  int32_t total = 0;
  int32_t selected = 0;
  TKnooppunt* selectedNode = nullptr;
  // The variables total and selected merely receive counts here and are overwritten by the later
  // calls; the decisions below go by the object pointers.
  CountNodesByPredicate(network, sheet, 8, total, selected, selectedNode);
  if (selectedNode == nullptr) return false;
  TTak* branch = nullptr;
  TDwTrafo* transformer = nullptr;
  TElement* element = nullptr;
  CountBranchesByPredicate(network, sheet, 8, AllBranchKinds, total, selected, branch);
  CountThreeWindingTransformersByPredicate(network, sheet, 8, total, selected, transformer);
  CountElementsByPredicate(network, sheet, 8, AllElementKinds, total, selected, element);

  bool taken = false;
  const auto offer = [&](TKardonObject* candidate, const TKnooppunt* at, int32_t candidateSide) {
    // As selectedNode is not null by now, an end without a node can never match.
    if (candidate == nullptr || at != selectedNode) return;
    if (checkSecondaries && selectie_detail::SecondarySelectedElsewhere(network, sheet, candidate, candidateSide))
      return;
    object = candidate;
    node = selectedNode;
    side = candidateSide;
    taken = true;
  };
  if (branch != nullptr) {
    // The order of the offers decides ties, as each accepted one overwrites the last. A branch
    // with both ends on the selected node yields side 2; but with checkSecondaries and a selected
    // secondary at its side 1, the second offer is turned down and side 1 stands.
    offer(branch, branch->FirstKnoop, 1);
    offer(branch, branch->SecKnoop, 2);
  }
  if (transformer != nullptr) {
    offer(transformer, transformer->FirstKnoop, 1);
    offer(transformer, transformer->SecKnoop, 2);
    offer(transformer, transformer->ThirdKnoop, 3);
  }
  if (element != nullptr) offer(element, element->Knooppunt, 1);
  return taken;
}

bool GetSelectedRailSystem(const TNetwerk& network, const TSheet* sheet, bool strict, TRailSysteem*& railSystem) {
  railSystem = nullptr;
  int32_t withSelected = 0;
  int32_t allSelected = 0;
  for (TRailSysteem* rail : network.RailsysteemLijst) {
    if (rail == nullptr || IsRailSystemDeleted(rail)) continue;
    bool anySelected = false;
    // Starts true and is only ever cleared, so it also holds for a rail system without nodes on
    // the sheet; the onSheet test below keeps such a one from counting as fully selected.
    bool everySelected = true;
    int32_t onSheet = 0;
    for (const TKnooppunt* n : rail->Knooppunten) {
      if (n == nullptr || !HasNodePresentationVisibleOnSheet(n, sheet)) continue;
      ++onSheet;
      if (n->Selected) anySelected = true;
      else everySelected = false;
    }
    if (anySelected) {
      if (++withSelected > 1) return false;
      railSystem = rail;
    }
    if (strict && onSheet > 0 && everySelected && ++allSelected > 1) return false;
  }
  // If a single rail system has one of its two nodes on the sheet selected, withSelected is 1 and
  // allSelected 0: accepted without strict, refused with it.
  return withSelected == 1 && (!strict || allSelected == 1);
}

bool GetSingleNodeWithSelectedElements(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& node) {
  node = nullptr;
  int32_t count = 0;
  TKnooppunt* found = nullptr;
  for (TKnooppunt* n : network.KnoopLijst) {
    // The sheet test applies to the node, which need not be selected itself; its elements are
    // tested for selection and deletion, not for visibility on the sheet.
    if (n == nullptr || !HasNodePresentationVisibleOnSheet(n, sheet)) continue;
    const bool hasSelected = std::any_of(n->ElementLijst.begin(), n->ElementLijst.end(), [](const TElement* e) {
      return e != nullptr && e->Selected && !IsElementDeleted(e);
    });
    if (!hasSelected) continue;
    if (++count > 1) return false;
    // Kept in a local until the count is known, so that node stays null on every failing path.
    found = n;
  }
  if (count != 1) return false;
  node = found;
  return true;
}

bool GetCommonEndNodesOfSelectedBranches(const TNetwerk& network, const TSheet* sheet, TKnooppunt*& first,
                                         TKnooppunt*& second) {
  first = nullptr;
  second = nullptr;
  bool any = false;
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !b->Selected || !HasBranchPresentationVisibleOnSheet(b, sheet)) continue;
    // The first selected branch sets the pair the others are held against. After A-B, a branch B-A
    // is accepted and A-C ends the search with false, leaving A and B in the outs.
    if (!any) {
      any = true;
      first = b->FirstKnoop;
      second = b->SecKnoop;
    } else if (!((b->FirstKnoop == first && b->SecKnoop == second) ||
                 (b->FirstKnoop == second && b->SecKnoop == first))) {
      return false;
    }
  }
  return any;
}

bool GetCommonNodesOfSelectedThreeWindingTransformers(const TNetwerk& network, const TSheet* sheet,
                                                      TKnooppunt*& first, TKnooppunt*& second, TKnooppunt*& third) {
  first = nullptr;
  second = nullptr;
  third = nullptr;
  bool any = false;
  std::array<TKnooppunt*, 3> common{};
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr || !t->Selected || !HasThreeWindingTransformerPresentationVisibleOnSheet(t, sheet)) continue;
    std::array<TKnooppunt*, 3> nodes{t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    // Sorting a copy makes the comparison independent of winding order: A, B, C and C, A, B become
    // equal, while A, A, B and A, B, B still differ. The outs are taken from the unsorted fields,
    // so they keep the first transformer's winding order.
    std::sort(nodes.begin(), nodes.end());
    if (!any) {
      any = true;
      common = nodes;
      first = t->FirstKnoop;
      second = t->SecKnoop;
      third = t->ThirdKnoop;
    } else if (nodes != common) {
      return false;
    }
  }
  return any;
}

bool GetTwoSelectedNodesOrElementsOnSheet(const TNetwerk& network, const TSheet* sheet, TKardonObject*& first,
                                          TKardonObject*& second) {
  first = nullptr;
  second = nullptr;
  selectie_detail::Exactly<TKardonObject, 2> exactly;
  // The helper tests Selected itself, so the two conditions passed in need only cover visibility.
  selectie_detail::OfferNodesAndElements(
      network, exactly, [sheet](const TKnooppunt* n) { return HasNodePresentationVisibleOnSheet(n, sheet); },
      [sheet](const TElement* e) { return HasElementPresentationVisibleOnSheet(e, sheet); });
  if (exactly.count >= 1) first = exactly.found[0];
  if (exactly.count >= 2) second = exactly.found[1];
  return exactly.Holds();
}

bool GetTwoSelectedVisibleNodesOrElements(const TNetwerk& network, TKardonObject*& first, TKardonObject*& second) {
  first = nullptr;
  second = nullptr;
  selectie_detail::Exactly<TKardonObject, 2> exactly;
  selectie_detail::OfferNodesAndElements(
      network, exactly, [](const TKnooppunt* n) { return IsNodeVisible(n); },
      [](const TElement* e) { return IsElementVisible(e); });
  if (exactly.count >= 1) first = exactly.found[0];
  if (exactly.count >= 2) second = exactly.found[1];
  return exactly.Holds();
}

bool GetTwoSelectedConnections(const TNetwerk& network, const TSheet* sheet, TVerbinding*& first,
                               TVerbinding*& second) {
  first = nullptr;
  second = nullptr;
  selectie_detail::Exactly<TTak, 2> exactly;
  selectie_detail::OfferList(network.TakLijst, exactly, [sheet](const TTak* b) {
    // The kind test also guards the casts below: they are unchecked, so letting other branch kinds
    // through here would hand out pointers of the wrong type.
    return GetBranchKindCode(b) == tkVerbinding && b->Selected && HasBranchPresentationVisibleOnSheet(b, sheet);
  });
  if (exactly.count >= 1) first = static_cast<TVerbinding*>(exactly.found[0]);
  if (exactly.count >= 2) second = static_cast<TVerbinding*>(exactly.found[1]);
  return exactly.Holds();
}

bool GetSingleSelectedSecondary(const TNetwerk& network, const TSheet* sheet, TSecundair*& secondary) {
  secondary = nullptr;
  selectie_detail::Exactly<TSecundair, 1> exactly;
  selectie_detail::OfferList(network.SecundairLijst, exactly, [sheet](const TSecundair* s) {
    return s->Selected && HasSecondaryPresentationVisibleOnSheet(s, sheet);
  });
  if (exactly.count >= 1) secondary = exactly.found[0];
  return exactly.Holds();
}

std::vector<TMutueel*> MutualCouplingsBetween(const TNetwerk& network, const TVerbinding* first,
                                              const TVerbinding* second) {
  // Selection plays no part here: the two connections come from the caller. Both orientations sit
  // in one condition, so a coupling is added at most once, even if first and second are the same.
  // Without a match the list is empty.
  std::vector<TMutueel*> r;
  for (TMutueel* m : network.MutueelLijst)
    if (!IsMutualCouplingDeleted(m) && ((m->Verbinding1 == first && m->Verbinding2 == second) ||
                                        (m->Verbinding1 == second && m->Verbinding2 == first)))
      r.push_back(m);
  return r;
}

}  // namespace wexa
