// Feeding directions: what each feeder leaving a station supplies.
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/engineering/objecttests.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/types.h"
#include "platform/checked.h"

namespace wexa {

using namespace topologie_hulp;

namespace {

// The name must match exactly, including upper and lower case.
bool IsStationFunction(const std::string& f) {
  for (std::string_view name : {"Onderstation", "Regelstation", "Schakelstation", "Hoofdstation",
                                "Transportverdeelstation"}) {
    if (f == name) return true;
  }
  return false;
}

}  // namespace

// Clearing the flag along with the numbers makes the next call without force compute them again.
void ResetFlowDirections(TNetwerk& network) {
  ForEachNetworkObject(network, [](TKardonObject* o) { o->RichtingInt = 0; });
  network.RichtingStatusGezet = false;
}

// Marks the station nodes, traces each feeder leaving them, and numbers the traced groups from
// small to large. Returns the number of groups, or -1 when the numbers were already set and force
// is false, in which case nothing changes.
int32_t DetermineFlowDirections(TNetwerk& network, bool force) {
  if (!force && network.RichtingStatusGezet) return -1;
  ResetFlowDirections(network);
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  std::vector<bool> station(count, false);
  // station has one entry per position in KnoopLijst, so a node for which Idx gives a negative
  // index is passed over.
  auto mark = [&](const TKnooppunt* n) {
    const std::ptrdiff_t i = Idx(network, n);
    if (i >= 0) station[static_cast<std::size_t>(i)] = true;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    if (n == nullptr || !IsNodeActive(n)) continue;
    int32_t total = 0;
    int32_t selected = 0;
    CountBranchesAtNode(n, total, selected);
    // A node with ten or more branches counts as a station even without a station function.
    if (total >= 10 || IsStationFunction(n->Functie)) station[i] = true;
  }
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || !IsBranchActive(b) || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
    const double u1 = b->FirstKnoop->Unom;
    const double u2 = b->SecKnoop->Unom;
    // The lower voltage side becomes a station when the transformer is closed there: at 150/10 the
    // node at 10. Equal voltages mark neither side, and step-up transformers are left out.
    if (GetBranchKindCode(b) == tkTrafo && !static_cast<const TTrafo*>(b)->Stepup) {
      if (IsBranchSideClosed(*b, 2) && u2 < u1) mark(b->SecKnoop);
      if (IsBranchSideClosed(*b, 1) && u1 < u2) mark(b->FirstKnoop);
    } else if (GetBranchKindCode(b) == tkSpecialTrafo) {
      const auto* st = static_cast<const TSpecialTrafo*>(b);
      const int tap = st->SpecialTrafoType != nullptr ? st->SpecialTrafoType->Tapzijde : 0;
      const int meet = st->SpanningsRegeling.Meetzijde;
      // Voltage regulation can mark a side as well: with the tap on side 1 and the measurement on
      // side 2, the second node is marked even at equal voltages. Without a type, tap is 0 and the
      // voltages alone decide.
      if (IsBranchSideClosed(*b, 2) && (u2 < u1 || (tap == 1 && meet == 2))) mark(b->SecKnoop);
      if (IsBranchSideClosed(*b, 1) && (u1 < u2 || (tap == 2 && meet == 1))) mark(b->FirstKnoop);
    }
  }
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (t == nullptr || !IsThreeWindingTransformerActive(t)) continue;
    const TKnooppunt* nodes[3] = {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop};
    const bool closed[3] = {t->_FirstClosed, t->_SecClosed, t->_ThirdClosed};
    for (int w = 0; w < 3; ++w) {
      if (!closed[w] || nodes[w] == nullptr) continue;
      // A winding counts when at least one other has a higher voltage: at 150/50/10 both the 50
      // and the 10 node are marked, if closed.
      bool lower = false;
      for (int o = 0; o < 3; ++o)
        if (o != w && nodes[o] != nullptr && nodes[w]->Unom < nodes[o]->Unom) lower = true;
      if (lower) mark(nodes[w]);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    if (n != nullptr && IsNodeActive(n) && NodeHasActiveSource(*n)) station[i] = true;
  }
  // Spreads the station mark over conducting links. Each pass carries it at least one link
  // further; a node marked at a later index is handled within the same pass, one at an earlier
  // index has to wait for the second.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!station[i]) continue;
      const TKnooppunt* n = network.KnoopLijst[i];
      for (const TTak* b : n->FirstTakken)
        if (b != nullptr && GetBranchKindCode(b) == tkLink && IsBranchConducting(*b)) mark(b->SecKnoop);
      for (const TTak* b : n->SecTakken)
        if (b != nullptr && GetBranchKindCode(b) == tkLink && IsBranchConducting(*b)) mark(b->FirstKnoop);
    }
  }

  std::vector<std::vector<TKardonObject*>> directions;
  // Collects what one feeder supplies. Only these three kinds of branch start a direction; links
  // and transformers do not.
  auto feeder = [&](TKnooppunt* s, TTak* b) {
    const uint8_t k = GetBranchKindCode(b);
    if ((k != tkVerbinding && k != tkKabel && k != tkSmoorSpoel) || !IsBranchActive(b)) return;
    // The trace leaves its marks in the network and the IsTraced tests below read them, so the
    // objects have to be gathered before the next feeder is traced.
    TraceThroughBranch(network, s, b, true, false);
    std::vector<TKardonObject*> objects;
    for (TKnooppunt* n : network.KnoopLijst) {
      // The station is kept out of its own feeder's group, and with it its elements; a feeder from
      // another station may still number them.
      if (n == nullptr || n == s || !IsNodeTraced(n)) continue;
      objects.push_back(n);
      for (TElement* e : n->ElementLijst)
        if (IsElementTraced(e, nullptr, nullptr)) objects.push_back(e);
    }
    for (TTak* x : network.TakLijst)
      if (IsBranchTraced(x, s, nullptr)) objects.push_back(x);
    for (TDwTrafo* t : network.DwTrafoLijst)
      if (IsThreeWindingTransformerTraced(t, s, nullptr)) objects.push_back(t);
    for (TSecundair* z : network.SecundairLijst)
      if (IsSecondaryTraced(z, s, nullptr, nullptr, nullptr, nullptr, nullptr)) objects.push_back(z);
    directions.push_back(std::move(objects));
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (!station[i]) continue;
    TKnooppunt* s = network.KnoopLijst[i];
    // Copies: a trace renumbers nothing, but keep the lists stable while walking them.
    const std::vector<TTak*> first = s->FirstTakken;
    const std::vector<TTak*> second = s->SecTakken;
    for (TTak* b : first)
      if (b != nullptr && IsBranchSideClosed(*b, 1)) feeder(s, b);
    for (TTak* b : second)
      if (b != nullptr && IsBranchSideClosed(*b, 2)) feeder(s, b);
  }
  // The exchange sort by size: among equal sizes the outcome depends on this exact order.
  for (std::size_t a = 0; a < directions.size(); ++a)
    for (std::size_t g = a + 1; g < directions.size(); ++g)
      if (directions[g].size() < directions[a].size()) std::swap(directions[a], directions[g]);
  // Small groups come first and the first number stays. An object reached by a feeder with 3
  // objects and by one with 40 gets the number of the smaller group. Numbers start at 1, because 0
  // means not numbered.
  for (std::size_t k = 0; k < directions.size(); ++k) {
    const auto number = NarrowCast<int16_t>(k + 1);
    for (TKardonObject* o : directions[k])
      if (o->RichtingInt == 0) o->RichtingInt = number;
  }
  network.RichtingStatusGezet = true;
  return NarrowCast<int32_t>(directions.size());
}

namespace {

// Numbers are computed only when not yet set, so repeated selections use the same directions.
// Every step then adds the directions next to those already marked.
void SelectSameDirection(TNetwerk& network, const TSheet* sheet, int32_t steps) {
  DetermineFlowDirections(network, false);
  SelectByNumber(
      network, sheet, [](const TKardonObject* o) { return o->RichtingInt; },
      [&](TMarks& marks) {
        for (int32_t step = 0; step < steps; ++step) {
          // New numbers are gathered apart and merged after the sweep, so a step reaches exactly
          // one neighbour further, whatever the order of the branches. Starting from 1, with
          // branches joining 1-2 and 2-3, the first step gives 1 and 2, the second adds 3.
          TMarks more;
          for (const TTak* b : network.TakLijst) {
            if (b == nullptr || !IsBranchActive(b) || b->FirstKnoop == nullptr || b->SecKnoop == nullptr) continue;
            const int16_t r1 = b->FirstKnoop->RichtingInt;
            const int16_t r2 = b->SecKnoop->RichtingInt;
            // Directions are neighbours when an active branch has differently numbered ends; an
            // end without a number joins nothing.
            if (r1 <= 0 || r2 <= 0 || r1 == r2) continue;
            if (marks.Get(r1)) more.Set(r2);
            if (marks.Get(r2)) more.Set(r1);
          }
          marks.Add(more);
        }
      });
}

}  // namespace

void SelectSameFeedingDirectionOnSheet(TNetwerk& network, const TSheet* sheet, int32_t steps) {
  SelectSameDirection(network, sheet, steps);
}

void SelectSameFeedingDirection(TNetwerk& network, int32_t steps) { SelectSameDirection(network, nullptr, steps); }

}  // namespace wexa
