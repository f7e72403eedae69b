/*
 * Pairs objects of one network with those of another by collecting marks of agreement and ranking
 * them against ordered rule tables. Nodes are the base: branches, three-winding transformers and
 * elements are compared through the counterparts of their nodes, secondaries through their
 * carrier's. Where no rule fits a branch, transformer or element, it can still pair up as the sole
 * one of its kind at those nodes. Texts, frames, legends, load data and sheets match directly on
 * content, place or name. All node look-ups share CounterpartCache, so it must be filled before a
 * walk and cleared before the target network changes.
 */
#include "core/editing/tegenhangers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/engineering/secundairhulp.h"
#include "core/engineering/teksthulp.h"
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
#include "core/model/texthelpers.h"
#include "core/model/zoeken.h"

namespace wexa {

namespace {

// Marks of a candidate, as bits.
enum : uint32_t {
  mHasId = 1,
  mHasName = 2,
  // Equality also holds for two empty texts, so rules that lean on ID or name ask for mHasId or
  // mHasName too. The last entries of both tables drop that bit and demand the same place instead.
  mSameId = 4,
  mSameName = 8,
  mPlace = 16,  // same place; for branches the same course
  mSameNr = 32,
  // Set when either side's ID is empty, not when the two are equal. Rules that go by the name use
  // it to rank a missing ID above a contradicting one; mNoNameClash does the same for names.
  mNoIdClash = 64,
  mNoNameClash = 128,
};

// Strongest agreement first. Example: a has ID 7, name A and number 3; b has no ID, the same name
// and number, and another place. It meets the 14th and 16th rules, so it ranks 14th: behind a
// candidate sharing ID and name (4th), ahead of one sharing only the ID under another name (18th).
// Each rule needs the ID, the name or the place. NodeCandidates relies on that: a rule without any
// of these would make indexed searches miss nodes.
constexpr std::array<uint32_t, 20> NodeRules = {
    mHasId | mHasName | mSameId | mSameName | mPlace | mSameNr,
    mHasId | mHasName | mSameId | mSameName | mSameNr,
    mHasId | mHasName | mSameId | mSameName | mPlace,
    mHasId | mHasName | mSameId | mSameName,
    mHasId | mSameId | mNoNameClash | mPlace | mSameNr,
    mHasName | mSameName | mNoIdClash | mPlace | mSameNr,
    mHasId | mSameId | mNoNameClash | mPlace,
    mHasName | mSameName | mNoIdClash | mPlace,
    mHasId | mSameId | mPlace | mSameNr,
    mHasName | mSameName | mPlace | mSameNr,
    mHasId | mSameId | mPlace,
    mHasName | mSameName | mPlace,
    mHasId | mSameId | mNoNameClash | mSameNr,
    mHasName | mSameName | mNoIdClash | mSameNr,
    mHasId | mSameId | mNoNameClash,
    mHasName | mSameName | mNoIdClash,
    mHasId | mSameId | mSameNr,
    mHasId | mSameId,
    mSameId | mSameName | mPlace | mSameNr,
    mSameId | mSameName | mPlace,
};

// Unlike the node table, this one accepts a name alone even when the IDs differ (10th rule). That
// is tenable because the callers offer only candidates already tied to the counterpart nodes. The
// number plays no part here.
constexpr std::array<uint32_t, 11> ObjectRules = {
    mHasId | mHasName | mSameId | mSameName | mPlace,
    mHasId | mHasName | mSameId | mSameName,
    mHasId | mSameId | mNoNameClash | mPlace,
    mHasName | mSameName | mNoIdClash | mPlace,
    mHasId | mSameId | mPlace,
    mHasName | mSameName | mPlace,
    mHasId | mSameId | mNoNameClash,
    mHasName | mSameName | mNoIdClash,
    mHasId | mSameId,
    mHasName | mSameName,
    mSameId | mSameName | mPlace,
};

// The candidate remembered per rule; the lowest rule wins, within a rule the last one.
template <class T, std::size_t N>
class TRanking {
 public:
  explicit TRanking(const std::array<uint32_t, N>& rules) : rules_(rules) {}
  // True when rule 1 holds (callers that stop there return the candidate).
  bool Offer(T* candidate, uint32_t marks) {
    // A candidate is stored under each rule it meets, not just the strictest, and a later one
    // overwrites it there. Best then walks from the strictest rule down, so the order of offers
    // matters only between candidates of equal rank.
    for (std::size_t r = 0; r < N; ++r)
      if ((marks & rules_[r]) == rules_[r]) best_[r] = candidate;
    // A caller that returns on true yields the first full match in its list; a caller that ignores
    // the result yields the last.
    return (marks & rules_[0]) == rules_[0];
  }
  T* Best() const {
    for (T* c : best_)
      if (c != nullptr) return c;
    return nullptr;
  }

 private:
  // Held by reference, so the rule array has to outlive the ranking.
  const std::array<uint32_t, N>& rules_;
  std::array<T*, N> best_{};
};

// The marks that name and ID give.
uint32_t NameMarks(const std::string& idA, const std::string& nameA, const std::string& idB,
                   const std::string& nameB) {
  // mHasId and mHasName describe side A only, so the object being looked for must be passed first
  // and the candidate second.
  uint32_t m = 0;
  if (!IsBlankText(idA)) m |= mHasId;
  if (!IsBlankText(nameA)) m |= mHasName;
  if (idA == idB) m |= mSameId;
  if (nameA == nameB) m |= mSameName;
  if (idA.empty() || idB.empty()) m |= mNoIdClash;
  if (nameA.empty() || nameB.empty()) m |= mNoNameClash;
  return m;
}

// AnyPair reads Sheet->Naam straight after this test and depends on the null check for Sheet.
bool Usable(const TKardonObjectPresentatie* p) { return p != nullptr && !p->Deleted && p->Sheet != nullptr; }

// Some usable presentation of a and some of b lie on sheets of one name and agree.
template <class P, class Same>
bool AnyPair(const TKardonObject& a, const TKardonObject& b, Same same) {
  // Sheets are compared by name because each network has its own sheet objects. The casts pass
  // over presentations of another type than P. One agreeing pair is enough; an object without a
  // usable presentation agrees with nothing.
  for (const TKardonObjectPresentatie* pa : a.Presentaties) {
    if (!Usable(pa)) continue;
    for (const TKardonObjectPresentatie* pb : b.Presentaties) {
      if (!Usable(pb) || pa->Sheet->Naam != pb->Sheet->Naam) continue;
      const auto* x = dynamic_cast<const P*>(pa);
      const auto* y = dynamic_cast<const P*>(pb);
      if (x != nullptr && y != nullptr && same(*x, *y)) return true;
    }
  }
  return false;
}

template <class P>
bool SamePointPlace(const TKardonObject& a, const TKardonObject& b) {
  return AnyPair<P>(a, b, [](const P& x, const P& y) { return x.X == y.X && x.Y == y.Y; });
}

bool SameCorners(const std::vector<THoekPunt*>& a, const std::vector<THoekPunt*>& b) {
  // Keeps b[i] within range below. Two empty lists count as equal, and the same points in another
  // order do not.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i]->X != b[i]->X || a[i]->Y != b[i]->Y) return false;
  return true;
}

// A branch running the other way has its first and second corner lists swapped, so each list is
// held against the opposite one. The order of points within a list is not turned round.
bool SameCourse(const TTak& a, const TTak& b, bool reversed) {
  return AnyPair<TTakPresentatie>(a, b, [reversed](const TTakPresentatie& x, const TTakPresentatie& y) {
    return reversed ? SameCorners(x.FirstHoeken, y.SecHoeken) && SameCorners(x.SecHoeken, y.FirstHoeken)
                    : SameCorners(x.FirstHoeken, y.FirstHoeken) && SameCorners(x.SecHoeken, y.SecHoeken);
  });
}

bool SameThreeWindingPlace(const TDwTrafo& a, const TDwTrafo& b) {
  return AnyPair<TDwTrafoPresentatie>(a, b, [](const TDwTrafoPresentatie& x, const TDwTrafoPresentatie& y) {
    return x.Positie != nullptr && y.Positie != nullptr && x.Positie->X == y.Positie->X &&
           x.Positie->Y == y.Positie->Y;
  });
}

// Testing both directions makes the result independent of the argument order. For positive values
// the 1.2 bounds decide: 10 and 11 pass, while 10 and 8.2 fail, since 1.2 * 8.2 = 9.84 is below
// 10, although 8.2 lies above 0.8 * 10. Zero matches only zero.
bool VoltagesCompatible(double a, double b) { return 0.8 * a <= b && b <= 1.2 * a && 0.8 * b <= a && a <= 1.2 * b; }

// Nil has two meanings here, which used tells apart: the cache is inactive and the caller must
// search, or it is active and holds no counterpart, which is final.
template <class T>
T* FromCache(bool active, const std::unordered_map<const T*, T*>& found, const T* a, bool& used) {
  used = active;
  if (!active) return nullptr;
  const auto at = found.find(a);
  return at == found.end() ? nullptr : at->second;
}

// The separators keep keys apart that would otherwise run together: sheet "A1" with x = 2 and
// sheet "A" with x = 12, or the points 1,23 and 12,3.
std::string PlaceKey(const std::string& sheetName, int32_t x, int32_t y) {
  return sheetName + '\0' + std::to_string(x) + ',' + std::to_string(y);
}

}  // namespace

// Deleted objects are indexed too, so the finders still test for deletion. The buckets hold list
// positions and plain pointers, which go wrong as soon as the network's lists change.
struct TCounterpartIndex {
  struct TNodePairHash {
    std::size_t operator()(const std::pair<const TKnooppunt*, const TKnooppunt*>& p) const {
      // The factor makes the hash depend on the order of the pair; without it, the pairs (A, B)
      // and (B, A) would always collide.
      return std::hash<const void*>()(p.first) * 31u ^ std::hash<const void*>()(p.second);
    }
  };
  const TNetwerk* Network = nullptr;
  // Positions in the node list.
  std::unordered_map<std::string, std::vector<std::size_t>> NodesById, NodesByName, NodesByPlace;
  std::unordered_map<std::pair<const TKnooppunt*, const TKnooppunt*>, std::vector<TTak*>, TNodePairHash> BranchesByEnds;
  std::unordered_map<const TKardonObject*, std::vector<TSecundair*>> SecondariesByCarrier;

  // Every node that some rule can accept for a: one of a's ID, one of a's name, or one
  // drawn where a is; in the order of the node list.
  std::vector<TKnooppunt*> NodeCandidates(const TKnooppunt& a, const std::string& idA) const {
    std::vector<std::size_t> at;
    auto take = [&at](const auto& map, const std::string& key) {
      const auto found = map.find(key);
      if (found != map.end()) at.insert(at.end(), found->second.begin(), found->second.end());
    };
    // Blank IDs and names are in the maps as well, but no rule accepts a node on a blank text
    // without the same place, and the place look-up below finds those.
    if (!IsBlankText(idA)) take(NodesById, idA);
    if (!IsBlankText(a.Naam)) take(NodesByName, a.Naam);
    for (const TKardonObjectPresentatie* p : a.Presentaties) {
      const auto* np = dynamic_cast<const TKnooppuntPresentatie*>(p);
      if (np != nullptr && Usable(p)) take(NodesByPlace, PlaceKey(p->Sheet->Naam, np->X, np->Y));
    }
    // Restores node list order, which settles ties in the ranking, and drops nodes reached by
    // several keys. Position 4 by ID, 2 and 4 by name and 2 by place become 2, 4.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<TKnooppunt*> nodes;
    nodes.reserve(at.size());
    for (std::size_t i : at) nodes.push_back(Network->KnoopLijst[i]);
    return nodes;
  }
  const std::vector<TTak*>& BranchesFromTo(const TKnooppunt* from, const TKnooppunt* to) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<TTak*> none;
    const auto found = BranchesByEnds.find({from, to});
    return found == BranchesByEnds.end() ? none : found->second;
  }
  const std::vector<TSecundair*>& SecondariesOn(const TKardonObject* carrier) const {
    static const std::vector<TSecundair*> none;
    const auto found = SecondariesByCarrier.find(carrier);
    return found == SecondariesByCarrier.end() ? none : found->second;
  }
};

namespace {

const TCounterpartIndex* IndexFor(const TNetwerk& network) {
  // The index counts only for the very network object it was built from; a search in any other
  // network scans its lists.
  const TCounterpartIndex* index = CounterpartCache().Index.get();
  return index != nullptr && index->Network == &network ? index : nullptr;
}

// The branches worth testing for a branch from one node to another: all of them, or the
// index's bucket.
const std::vector<TTak*>& BranchCandidates(const TNetwerk& network, const TKnooppunt* from, const TKnooppunt* to) {
  const TCounterpartIndex* index = IndexFor(network);
  return index != nullptr ? index->BranchesFromTo(from, to) : network.TakLijst;
}

TKnooppunt* NodeCounterpart(const TNetwerk& network, const TKnooppunt* a) {
  if (a == nullptr) return nullptr;
  // While the node cache is active, the network argument is ignored and an absent node gives nil
  // without a search. The cache must therefore belong to the same network and be complete before
  // branches or elements are looked up.
  const TCounterpartCache& c = CounterpartCache();
  bool used = false;
  TKnooppunt* cached = FromCache(c.NodesActive, c.Nodes, a, used);
  return used ? cached : FindCounterpartNode(network, *a);
}

// The branch looked for always counts, deleted or not: an unplaced one (no live drawing)
// is the very branch whose counterpart placing after another network asks for.
int32_t CountBranches(const TKnooppunt* from, const TKnooppunt* to, uint8_t kind, const TTak* self = nullptr) {
  int32_t n = 0;
  if (from == nullptr) return 0;
  for (const TTak* b : from->FirstTakken)
    if (b->SecKnoop == to && GetBranchKindCode(b) == kind && (b == self || !IsBranchDeleted(b))) ++n;
  return n;
}

TTak* FirstBranch(const TNetwerk& network, const TKnooppunt* from, const TKnooppunt* to, uint8_t kind) {
  for (TTak* b : BranchCandidates(network, from, to))
    if (b->FirstKnoop == from && b->SecKnoop == to && GetBranchKindCode(b) == kind && !IsBranchDeleted(b)) return b;
  return nullptr;
}

TTak* BranchSearch(const TNetwerk& network, const TTak& a, bool reversed) {
  TKnooppunt* c1 = NodeCounterpart(network, a.FirstKnoop);
  TKnooppunt* c2 = NodeCounterpart(network, a.SecKnoop);
  TKnooppunt* from = reversed ? c2 : c1;
  TKnooppunt* to = reversed ? c1 : c2;
  const uint8_t kind = GetBranchKindCode(&a);
  const std::string idA = GetObjectIDText(&a);
  TRanking<TTak, 11> ranking(ObjectRules);
  for (TTak* b : BranchCandidates(network, from, to)) {
    // The end nodes are tested here because, without an index, the candidates are all branches of
    // the network.
    if (IsBranchDeleted(b) || GetBranchKindCode(b) != kind || b->FirstKnoop != from || b->SecKnoop != to) continue;
    uint32_t m = NameMarks(idA, a.Naam, GetObjectIDText(b), b->Naam);
    if (SameCourse(a, *b, reversed)) m |= mPlace;
    // Forward, the first full match ends the search. Reversed, the loop runs on, so the last of
    // several full matches wins.
    if (ranking.Offer(b, m) && !reversed) return b;
  }
  if (TTak* best = ranking.Best()) return best;
  if (c1 == nullptr || c2 == nullptr) return nullptr;
  if (!reversed) {
    // No mark fitted, so the position in the network decides: a must be the sole branch of its
    // kind between its nodes, and there must be exactly one live branch of that kind between the
    // counterparts. With two parallel branches on either side the choice would be arbitrary, so
    // the answer is nil.
    if (CountBranches(a.FirstKnoop, a.SecKnoop, kind, &a) == 1 && CountBranches(c1, c2, kind) == 1) {
      return FirstBranch(network, c1, c2, kind);
    }
    return nullptr;
  }
  if ((CountBranches(a.FirstKnoop, a.SecKnoop, kind, &a) == 1 && CountBranches(c2, c1, kind) == 1) ||
      (CountBranches(a.SecKnoop, a.FirstKnoop, kind, &a) == 1 && CountBranches(c1, c2, kind) == 1)) {
    // Looks from c2 to c1 whichever alternative held, so the result is nil if no live branch of
    // the kind runs that way.
    return FirstBranch(network, c2, c1, kind);
  }
  return nullptr;
}

int32_t CountThreeWindings(const TKnooppunt* a, const TKnooppunt* b, const TKnooppunt* c,
                           const TDwTrafo* self = nullptr) {
  int32_t n = 0;
  if (a == nullptr) return 0;
  for (const TDwTrafo* t : a->FirstDwTrafos)
    if (t->SecKnoop == b && t->ThirdKnoop == c && (t == self || !IsThreeWindingTransformerDeleted(t))) ++n;
  return n;
}

// The node must not be nil, unlike in the other two counts; FindCounterpartElement checks both
// nodes before calling.
int32_t CountElementsOfKind(const TKnooppunt* node, uint8_t kind, const TElement* self = nullptr) {
  int32_t n = 0;
  for (const TElement* e : node->ElementLijst)
    if (GetElementKindCode(e) == kind && (e == self || !IsElementDeleted(e))) ++n;
  return n;
}

}  // namespace

// One instance for the whole program: what a walk leaves in it steers every later finder call
// until it is cleared.
TCounterpartCache& CounterpartCache() {
  static TCounterpartCache cache;
  return cache;
}

void IndexCounterpartTarget(const TNetwerk& network) {
  auto index = std::make_shared<TCounterpartIndex>();
  index->Network = &network;
  for (std::size_t i = 0; i < network.KnoopLijst.size(); ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    index->NodesById[GetObjectIDText(n)].push_back(i);
    index->NodesByName[n->Naam].push_back(i);
    for (const TKardonObjectPresentatie* p : n->Presentaties) {
      const auto* np = dynamic_cast<const TKnooppuntPresentatie*>(p);
      if (np == nullptr || !Usable(p)) continue;
      auto& bucket = index->NodesByPlace[PlaceKey(p->Sheet->Naam, np->X, np->Y)];
      // Two presentations of a node at one place would list it twice. As i only rises, comparing
      // with the last entry is enough.
      if (bucket.empty() || bucket.back() != i) bucket.push_back(i);
    }
  }
  for (TTak* b : network.TakLijst) index->BranchesByEnds[{b->FirstKnoop, b->SecKnoop}].push_back(b);
  for (TSecundair* s : network.SecundairLijst) index->SecondariesByCarrier[s->KardonObject].push_back(s);
  // Installed only once complete, replacing any earlier index.
  CounterpartCache().Index = std::move(index);
}

TKnooppunt* FindCounterpartNode(const TNetwerk& network, const TKnooppunt& a) {
  const std::string idA = GetObjectIDText(&a);
  TRanking<TKnooppunt, 20> ranking(NodeRules);
  auto accepted = [&](TKnooppunt* b) {
    // These two exclude outright rather than lower the rank: a node of 20 is no candidate for one
    // of 10, even with the same ID and name.
    if (IsNodeDeleted(b) || !VoltagesCompatible(a.Unom, b->Unom)) return false;
    uint32_t m = NameMarks(idA, a.Naam, GetObjectIDText(b), b->Naam);
    if (a.Nr == b->Nr) m |= mSameNr;
    if (SamePointPlace<TKnooppuntPresentatie>(a, *b)) m |= mPlace;
    return ranking.Offer(b, m);
  };
  if (const TCounterpartIndex* index = IndexFor(network)) {
    for (TKnooppunt* b : index->NodeCandidates(a, idA))
      if (accepted(b)) return b;
  } else {
    for (TKnooppunt* b : network.KnoopLijst)
      if (accepted(b)) return b;
  }
  return ranking.Best();
}

TTak* FindCounterpartBranch(const TNetwerk& network, const TTak& a) { return BranchSearch(network, a, false); }

TTak* FindCounterpartBranchReversed(const TNetwerk& network, const TTak& a) {
  return BranchSearch(network, a, true);
}

TDwTrafo* FindCounterpartThreeWinding(const TNetwerk& network, const TDwTrafo& a) {
  TKnooppunt* c1 = NodeCounterpart(network, a.FirstKnoop);
  TKnooppunt* c2 = NodeCounterpart(network, a.SecKnoop);
  TKnooppunt* c3 = NodeCounterpart(network, a.ThirdKnoop);
  const std::string idA = GetObjectIDText(&a);
  TRanking<TDwTrafo, 11> ranking(ObjectRules);
  for (TDwTrafo* b : network.DwTrafoLijst) {
    // The windings must meet the counterparts in the same order; a transformer with two of its
    // nodes exchanged is not considered.
    if (IsThreeWindingTransformerDeleted(b) || b->FirstKnoop != c1 || b->SecKnoop != c2 || b->ThirdKnoop != c3) {
      continue;
    }
    uint32_t m = NameMarks(idA, a.Naam, GetObjectIDText(b), b->Naam);
    if (SameThreeWindingPlace(a, *b)) m |= mPlace;
    ranking.Offer(b, m);
  }
  if (TDwTrafo* best = ranking.Best()) return best;
  if (c1 == nullptr || c2 == nullptr || c3 == nullptr) return nullptr;
  // As with branches, only a sole transformer on both sides may pair without a mark. a itself
  // counts even when deleted, so an unplaced one can still be matched.
  if (CountThreeWindings(a.FirstKnoop, a.SecKnoop, a.ThirdKnoop, &a) != 1 || CountThreeWindings(c1, c2, c3) != 1) {
    return nullptr;
  }
  for (TDwTrafo* b : c1->FirstDwTrafos)
    if (b->SecKnoop == c2 && b->ThirdKnoop == c3 && !IsThreeWindingTransformerDeleted(b)) return b;
  return nullptr;
}

TElement* FindCounterpartElement(const TKnooppunt* c, const TElement& a) {
  if (c == nullptr) return nullptr;
  const uint8_t kind = GetElementKindCode(&a);
  const std::string idA = GetObjectIDText(&a);
  TRanking<TElement, 11> ranking(ObjectRules);
  for (TElement* b : c->ElementLijst) {
    if (IsElementDeleted(b) || b->Knooppunt != c || GetElementKindCode(b) != kind) continue;
    uint32_t m = NameMarks(idA, a.Naam, GetObjectIDText(b), b->Naam);
    if (SamePointPlace<TElementPresentatie>(a, *b)) m |= mPlace;
    ranking.Offer(b, m);
  }
  if (TElement* best = ranking.Best()) return best;
  // The last resort needs exactly one element of the kind at each node: one load against two of
  // them gives nil.
  if (a.Knooppunt == nullptr || CountElementsOfKind(a.Knooppunt, kind, &a) != 1 || CountElementsOfKind(c, kind) != 1) {
    return nullptr;
  }
  for (TElement* b : c->ElementLijst)
    if (GetElementKindCode(b) == kind && !IsElementDeleted(b)) return b;
  return nullptr;
}

TElement* FindCounterpartElementInNetwork(const TNetwerk& network, const TElement& a) {
  TKnooppunt* c = NodeCounterpart(network, a.Knooppunt);
  return c == nullptr ? nullptr : FindCounterpartElement(c, a);
}

TSecundair* FindCounterpartSecondary(const TNetwerk& network, const TSecundair& a) {
  // Works in two steps: find the counterpart of the object carrying a, then take the first live
  // secondary on it with the same side and kind. ID, name and place are not weighed.
  const TKardonObject* carrierA = a.KardonObject;
  if (carrierA == nullptr) return nullptr;
  TKnooppunt* c = NodeCounterpart(network, GetSecondaryNode(&a));
  const TCounterpartCache& cache = CounterpartCache();
  const TKardonObject* carrier = nullptr;
  bool used = false;
  switch (GetObjectKindCode(carrierA)) {
    case okKnooppunt:
      carrier = c;
      break;
    case okTak: {
      const auto* b = static_cast<const TTak*>(carrierA);
      carrier = FromCache(cache.BranchesActive, cache.Branches, b, used);
      // Searches forward only; a carrier branch that runs the other way in the target network
      // yields no counterpart.
      if (!used) carrier = FindCounterpartBranch(network, *b);
      break;
    }
    case okDwTrafo: {
      const auto* t = static_cast<const TDwTrafo*>(carrierA);
      carrier = FromCache(cache.ThreeWindingsActive, cache.ThreeWindings, t, used);
      if (!used) carrier = FindCounterpartThreeWinding(network, *t);
      break;
    }
    case okElement: {
      const auto* e = static_cast<const TElement*>(carrierA);
      carrier = FromCache(cache.ElementsActive, cache.Elements, e, used);
      if (!used) carrier = FindCounterpartElement(c, *e);
      break;
    }
    default:
      return nullptr;
  }
  if (carrier == nullptr) return nullptr;
  const TCounterpartIndex* index = IndexFor(network);
  const std::vector<TSecundair*>& candidates = index != nullptr ? index->SecondariesOn(carrier) : network.SecundairLijst;
  for (TSecundair* s : candidates) {
    if (IsSecondaryDeleted(s) || s->Zijde != a.Zijde || GetSecondaryKindCode(s) != GetSecondaryKindCode(&a)) {
      continue;
    }
    // Needed for the scan of the full list; in an index bucket it holds already.
    if (s->KardonObject == carrier) return s;
  }
  return nullptr;
}

TTekst* FindMatchingText(const TNetwerk& network, const TTekst& a) {
  for (TTekst* t : network.TekstLijst) {
    // Equal line counts keep the comparison below within both texts. Lines and place must both
    // agree; there is no weaker match.
    if (IsTextDeleted(t) || t->Tekst.Count() != a.Tekst.Count()) continue;
    bool same = true;
    for (int32_t i = 0; i < a.Tekst.Count() && same; ++i) same = t->Tekst[i] == a.Tekst[i];
    if (same && SamePointPlace<TTekstPresentatie>(a, *t)) return t;
  }
  return nullptr;
}

TKader* FindMatchingFrame(const TNetwerk& network, const TKader& a) {
  auto sameCorners = [&a](const TKader& f) {
    return AnyPair<TKaderPresentatie>(a, f, [](const TKaderPresentatie& x, const TKaderPresentatie& y) {
      return SameCorners(x.Hoeken, y.Hoeken);
    });
  };
  // A named frame prefers name plus corners and then settles for the name, so a frame that was
  // moved is still found. A nameless one needs the corners to agree, as a blank name identifies
  // nothing.
  const bool named = !IsBlankText(a.Naam);
  if (named) {
    for (TKader* f : network.KaderLijst)
      if (!IsFrameDeleted(f) && f->Naam == a.Naam && sameCorners(*f)) return f;
    for (TKader* f : network.KaderLijst)
      if (!IsFrameDeleted(f) && f->Naam == a.Naam) return f;
  }
  for (TKader* f : network.KaderLijst)
    if (!IsFrameDeleted(f) && f->Naam == a.Naam && sameCorners(*f)) return f;
  return nullptr;
}

TLegenda* FindMatchingLegend(const TNetwerk& network, const TLegenda& a) {
  for (TLegenda* l : network.LegendaLijst) {
    if (IsLegendDeleted(l) || l->Rijen != a.Rijen || l->Kolommen != a.Kolommen) continue;
    if (AnyPair<TLegendaPresentatie>(a, *l, [](const TLegendaPresentatie& x, const TLegendaPresentatie& y) {
          return x.X1 == y.X1 && x.Y1 == y.Y1 && x.X2 == y.X2 && x.Y2 == y.Y2;
        })) {
      return l;
    }
  }
  return nullptr;
}

TRailSysteem* FindMatchingRailSystem(const TNetwerk& network, const TRailSysteem& a) {
  // The counterparts of a's live nodes, found once.
  std::vector<TKnooppunt*> counterparts;
  // One live node without a counterpart rules out a match on nodes, leaving only the name.
  bool allFound = true;
  for (const TKnooppunt* n : a.Knooppunten) {
    if (IsNodeDeleted(n)) continue;
    TKnooppunt* c = NodeCounterpart(network, n);
    if (c == nullptr) allFound = false;
    counterparts.push_back(c);
  }
  const bool hasName = !IsBlankText(a.Naam);
  static constexpr std::array<uint32_t, 4> rules = {mHasName | mSameName | mPlace, mSameName | mPlace, mPlace,
                                                    mHasName | mSameName};
  TRanking<TRailSysteem, 4> ranking(rules);
  for (TRailSysteem* r : network.RailsysteemLijst) {
    if (r->Deleted) continue;
    uint32_t m = 0;
    if (hasName) m |= mHasName;
    if (r->Naam == a.Naam) m |= mSameName;
    // Without the test for an empty list, a rail system with no live nodes would match every other
    // one. The test runs one way: r may have extra nodes and still pass.
    bool all = allFound && !counterparts.empty();
    for (TKnooppunt* c : counterparts)
      if (all && std::find(r->Knooppunten.begin(), r->Knooppunten.end(), c) == r->Knooppunten.end()) all = false;
    if (all) m |= mPlace;  // here: every node's counterpart is among the rail system's nodes
    ranking.Offer(r, m);
  }
  return ranking.Best();
}

TGedrag* FindMatchingBehaviour(const TNetwerk& network, const TGedrag& a) {
  // The whole list is tried for an equal one before the name is considered, so an equal one late
  // in the list beats an earlier namesake.
  for (TGedrag* g : network.GedragLijst)
    if (!g->Deleted && SameLoadBehaviour(*g, a)) return g;
  return FindLoadBehaviourByName(network, a.Naam);
}

TGroei* FindMatchingGrowth(const TNetwerk& network, const TGroei& a) {
  for (TGroei* g : network.GroeiLijst)
    if (!g->Deleted && SameLoadGrowth(*g, a)) return g;
  return FindLoadGrowthByName(network, a.Naam);
}

TPatroon* FindMatchingPattern(const TNetwerk& network, const TPatroon& a) {
  for (TPatroon* p : network.PatroonLijst)
    if (!p->Deleted && SameLoadPattern(*p, a)) return p;
  return FindLoadPatternByName(network, a.Naam);
}

TSheet* FindMatchingSheet(const TNetwerk& network, const TSheet& a) {
  // The number outweighs the colour. For sheet "Net" with number 2 in red, a blue "Net" with
  // number 2 is chosen before a red "Net" with number 1. A blank name skips these steps.
  if (!IsBlankText(a.Naam)) {
    for (TSheet* s : network.SheetLijst)
      if (!s->Deleted && s->Naam == a.Naam && s->Kleur == a.Kleur && s->Nr == a.Nr) return s;
    for (TSheet* s : network.SheetLijst)
      if (!s->Deleted && s->Naam == a.Naam && s->Nr == a.Nr) return s;
    for (TSheet* s : network.SheetLijst)
      if (!s->Deleted && s->Naam == a.Naam && s->Kleur == a.Kleur) return s;
  }
  return FindSheetByName(network, a.Naam);
}

}  // namespace wexa
