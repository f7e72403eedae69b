#include "core/calc/verbondenobjecten.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/model/dwtrafo.h"
#include "core/model/kardonobject.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// One side of a branch or winding at a node: the object, whether that side is closed and
// the far sides (node and closed) it leads to.
struct TSide {
  TKardonObject* Object;
  bool Closed;
  std::vector<std::pair<TKnooppunt*, bool>> Far;
};

constexpr uint32_t ThreeWindingBit = 1u << 3;

}  // namespace

void CollectConnectedObjects(const TNetwerk& network, TKnooppunt* start, uint32_t kindMask, int32_t predicate,
                             std::vector<TKardonObject*>& list, bool ignoreSwitches) {
  if (start == nullptr || !TestObjectPredicateNoSheet(start, predicate)) return;
  // The sides at every node, in list order: branches first, then three-winding transformers.
  std::unordered_map<const TKnooppunt*, std::vector<TSide>> sides;
  for (TTak* b : network.TakLijst) {
    const uint8_t kind = b == nullptr ? 32 : GetBranchKindCode(b);
    if (kind >= 32 || (kindMask & (1u << kind)) == 0) continue;
    sides[b->FirstKnoop].push_back({b, b->FirstClosed, {{b->SecKnoop, b->SecClosed}}});
    sides[b->SecKnoop].push_back({b, b->SecClosed, {{b->FirstKnoop, b->FirstClosed}}});
  }
  if ((kindMask & ThreeWindingBit) != 0) {
    for (TDwTrafo* t : network.DwTrafoLijst) {
      if (t == nullptr) continue;
      const std::pair<TKnooppunt*, bool> ends[3] = {
          {t->FirstKnoop, t->FirstClosed}, {t->SecKnoop, t->SecClosed}, {t->ThirdKnoop, t->ThirdClosed}};
      for (int i = 0; i < 3; ++i) {
        TSide side{t, ends[i].second, {}};
        for (int j = 0; j < 3; ++j)
          if (j != i) side.Far.push_back(ends[j]);
        sides[ends[i].first].push_back(side);
      }
    }
  }
  std::unordered_set<const TKardonObject*> taken;
  auto take = [&](TKardonObject* o) {
    if (!taken.insert(o).second) return false;
    list.push_back(o);
    return true;
  };
  // The path of the depth-first walk: a node, the next of its sides to follow and, while a
  // side is being followed, the next of that side's far nodes.
  struct TFrame {
    TKnooppunt* Node;
    std::size_t Next = 0;
    const TSide* Side = nullptr;
    std::size_t Far = 0;
  };
  std::vector<TFrame> path;
  auto enter = [&](TKnooppunt* node) {
    take(node);
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && (ignoreSwitches || e->Closed) && TestObjectPredicateNoSheet(e, predicate)) take(e);
    path.push_back({node});
  };
  enter(start);
  while (!path.empty()) {
    TFrame& frame = path.back();
    if (frame.Side != nullptr) {
      if (frame.Far >= frame.Side->Far.size()) {
        frame.Side = nullptr;
        continue;
      }
      const auto [far, closed] = frame.Side->Far[frame.Far++];
      if (far != nullptr && !taken.contains(far) && (ignoreSwitches || closed) &&
          TestObjectPredicateNoSheet(far, predicate))
        enter(far);  // may move the path: frame is not used after this
      continue;
    }
    const auto found = sides.find(frame.Node);
    if (found == sides.end() || frame.Next >= found->second.size()) {
      path.pop_back();
      continue;
    }
    const TSide& side = found->second[frame.Next++];
    if (!(ignoreSwitches || side.Closed) || !TestObjectPredicateNoSheet(side.Object, predicate)) continue;
    if (!take(side.Object)) continue;
    frame.Side = &side;
    frame.Far = 0;
  }
}

}  // namespace wexa
