/*
 * Works out which part of the network each feeding point supplies and stores that as a number in
 * GebiedInt. BepaalGebieden clears the old numbers, then runs one trace hook at a time: from the
 * higher-voltage side of two-winding transformers, per winding pair of three-winding ones, and
 * from network sources. The hooks leave their result in the TraceBool marks of the nodes, shared
 * state that CollectTrace turns into an object list directly after each trace, before the next one
 * runs. The lists are then ordered by size and numbered from 1, and secondary objects follow last
 * because they copy their carrier's number.
 */
#include "core/drawing/gebieden.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/drawing/weergaveanalyses.h"
#include "core/engineering/objecttests.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

namespace {

// The objects one trace reached, in list order.
using TTraceObjects = std::vector<TKardonObject*>;

// Strictly lower nominal voltage; a comparison with a value that is not a number counts too.
bool IsLowerVoltage(const TKnooppunt* a, const TKnooppunt* b) {
  // The negated >= is deliberate: with a NaN on either side it yields true, where a plain < would
  // yield false. A missing node yields false.
  return a != nullptr && b != nullptr && !(a->Unom >= b->Unom);
}

bool IsReached(const TKnooppunt* node) { return node != nullptr && node->TraceBool && IsNodeActive(node); }

bool InService(const TDisplayAnalysisHooks& hooks, const TElement& e) {
  // A wired hook replaces the built-in test completely; the active and closed checks below are the
  // fallback.
  if (hooks.IsElementInServiceForTrace) return hooks.IsElementInServiceForTrace(e);
  return IsElementActive(&e) && IsElementClosed(e);
}

// The branch rule for one end pair: both ends reached and closed at an end that is not the
// start, or exactly one reached end, not the start, closed there.
bool PairIsMember(const TKnooppunt* a, bool closedA, const TKnooppunt* b, bool closedB, const TKnooppunt* start) {
  const bool ra = IsReached(a), rb = IsReached(b);
  if (ra && rb) return (closedA && a != start) || (closedB && b != start);
  if (ra) return a != start && closedA;
  if (rb) return b != start && closedB;
  return false;
}

// Reads the TraceBool marks as they stand at the moment of the call. A null start means that no
// node is left out.
TTraceObjects CollectTrace(const TNetwerk& network, const TKnooppunt* start, const TDisplayAnalysisHooks& hooks) {
  TTraceObjects objects;
  for (TKnooppunt* node : network.KnoopLijst) {
    // The start node lies on the feeding side, so neither it nor its elements belong to the area.
    if (node == nullptr || node == start || !IsReached(node)) continue;
    objects.push_back(node);
    for (TElement* e : node->ElementLijst)
      if (e != nullptr && InService(hooks, *e)) objects.push_back(e);
  }
  // The transformer that was traced through can become a member itself: with both ends reached, it
  // counts when its side away from the start is closed.
  for (TTak* b : network.TakLijst)
    if (b != nullptr && IsBranchActive(b) &&
        PairIsMember(b->FirstKnoop, IsBranchSideClosed(*b, 1), b->SecKnoop, IsBranchSideClosed(*b, 2), start))
      objects.push_back(b);
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
    const TKnooppunt* n[3] = {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    bool closed[3];
    for (int w = 0; w < 3; ++w) closed[w] = IsThreeWindingTransformerSideClosed(*t, w + 1);
    // One qualifying winding pair is enough, and the single if below adds the transformer once
    // even when several pairs qualify.
    const bool member = PairIsMember(n[0], closed[0], n[1], closed[1], start) ||
                        PairIsMember(n[0], closed[0], n[2], closed[2], start) ||
                        PairIsMember(n[1], closed[1], n[2], closed[2], start);
    if (member) objects.push_back(t);
  }
  return objects;
}

}  // namespace

void ResetGebieden(TNetwerk& network) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    node->GebiedInt = 0;
    for (TElement* e : node->ElementLijst)
      if (e != nullptr) e->GebiedInt = 0;
  }
  for (TTak* b : network.TakLijst)
    if (b != nullptr) b->GebiedInt = 0;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) t->GebiedInt = 0;
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr) s->GebiedInt = 0;
  // Dropping the flag makes the next BepaalGebieden call do the work again, even without force.
  network.GebiedStatusGezet = false;
}

void BepaalGebieden(TNetwerk& network, bool force, int32_t& count) {
  if (!force && network.GebiedStatusGezet) return;
  ResetGebieden(network);
  const TDisplayAnalysisHooks& hooks = DisplayAnalysisHooks();
  if (!hooks.TraceAcrossBranch || !hooks.TraceAcrossThreeWindingTransformer || !hooks.TraceFromElement) {
    // The reset has already run here, so the numbers are 0 and the flag is false; a later call
    // tries again.
    count = 0;
    return;
  }
  std::vector<TTraceObjects> traces;
  for (TTak* b : network.TakLijst) {
    const uint8_t kind = GetBranchKindCode(b);
    if ((kind != tkTrafo && kind != tkSpecialTrafo) || !IsBranchActive(b) || b->FirstKnoop == nullptr ||
        b->SecKnoop == nullptr)
      continue;
    // The trace runs from the higher to the lower voltage. With Unom 10 on the first node and 0.4
    // on the second, this test starts a trace and the mirrored one below does not; equal voltages
    // start none.
    if (IsBranchSideClosed(*b, 1) && IsLowerVoltage(b->SecKnoop, b->FirstKnoop)) {
      hooks.TraceAcrossBranch(network, *b->FirstKnoop, *b, false, true);
      traces.push_back(CollectTrace(network, b->FirstKnoop, hooks));
    }
    if (IsBranchSideClosed(*b, 2) && IsLowerVoltage(b->FirstKnoop, b->SecKnoop)) {
      hooks.TraceAcrossBranch(network, *b->SecKnoop, *b, false, true);
      traces.push_back(CollectTrace(network, b->SecKnoop, hooks));
    }
  }
  for (TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
    TKnooppunt* n[3] = {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    if (n[0] == nullptr || n[1] == nullptr || n[2] == nullptr) continue;
    // Per winding the two others, lower number first; the pair selector names which.
    static constexpr int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int w = 0; w < 3; ++w) {
      if (!IsThreeWindingTransformerSideClosed(*t, w + 1)) continue;
      for (int pair = 1; pair <= 2; ++pair) {
        // For the second winding (w = 1), pair 2 gives others[1][1] = 2, the third node. The hook
        // receives the pair number, not the node index.
        const int o = others[w][pair - 1];
        if (!IsLowerVoltage(n[o], n[w])) continue;
        hooks.TraceAcrossThreeWindingTransformer(network, *n[w], *t, false, true, pair);
        traces.push_back(CollectTrace(network, n[w], hooks));
      }
    }
  }
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr || GetElementKindCode(e) != ekNetvoeding || !InService(hooks, *e)) continue;
      hooks.TraceFromElement(network, *e, true, false);
      // A source feeds its own node as well, so null is passed and that node and its elements stay
      // in the list.
      traces.push_back(CollectTrace(network, nullptr, hooks));
    }
  }
  // This exact exchange sort fixes which of two equal traces comes first.
  for (size_t i = 0; i < traces.size(); ++i)
    for (size_t j = i + 1; j < traces.size(); ++j)
      if (traces[j].size() < traces[i].size()) std::swap(traces[i], traces[j]);
  // The cap keeps k + 1 within int16_t; objects found solely in traces beyond it keep 0.
  const size_t numbered = std::min<size_t>(traces.size(), std::numeric_limits<int16_t>::max());
  // Runs from small to large and writes where GebiedInt is still 0. If a trace of 4 objects lies
  // inside one of 20, those 4 keep the lower number and the other 16 get the higher one.
  for (size_t k = 0; k < numbered; ++k)
    for (TKardonObject* o : traces[k])
      if (o->GebiedInt == 0) o->GebiedInt = static_cast<int16_t>(k + 1);
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr) s->GebiedInt = s->KardonObject != nullptr ? s->KardonObject->GebiedInt : int16_t{0};
  count = static_cast<int32_t>(numbered);
  network.GebiedStatusGezet = true;
}

}  // namespace wexa
