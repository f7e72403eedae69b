/*
 * Checks the network walks (supply order, nearest supply, meshes, route distances, traces, feeding
 * directions, protection groups) on small networks. Many tests let the code under test write its
 * results into the nodes and branches, then build a Graph from the same network and compare these
 * results with a slow but simple recalculation. The fixtures build their objects first and call
 * Apply last; a test that adds switchgear afterwards calls it again. Where a walk keeps its
 * previous result, a flag in the call forces a new one. Tests refer to nodes and branches by
 * creation order, so reordering a constructor changes what they check.
 */
#include "core/editing/topologie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <set>

#include "core/editing/eilanden.h"
#include "core/editing/werkwaarden.h"
#include "topologienet.h"

namespace wexa {
namespace topologie_test {
namespace {

using topologie_testnet::Net;

// ---- The oracle: plain graph algorithms over the conducting branches ----

struct Graph {
  std::vector<TKnooppunt*> nodes;
  std::map<const TKnooppunt*, std::size_t> index;
  struct Edge {
    std::size_t a, b;
    int64_t w;
    // Null for an edge that stands for a winding pair of a three-winding transformer; a test that
    // reads the branch has to skip those.
    const TTak* branch;
  };
  std::vector<Edge> edges;
  std::vector<bool> start;

  // Takes a snapshot: switching states, lengths and sources are read once, so a later change to
  // the network needs a new Graph.
  explicit Graph(const TNetwerk& net) {
    // All nodes get their index before any edge is made, since the map's operator[] would silently
    // give an unknown node index 0.
    for (TKnooppunt* n : net.KnoopLijst) {
      index[n] = nodes.size();
      nodes.push_back(n);
      start.push_back(NodeHasActiveSource(*n) || NodeHasControllingGenerator(*n));
    }
    for (const TTak* b : net.TakLijst) {
      if (!IsBranchConducting(*b)) continue;
      int64_t w = 1;
      // A cable weighs its length rounded to a whole number, taken from the first part only, the
      // one CableOf sets. A transformer weighs 10 and any other branch, such as a link, 1.
      if (GetBranchKindCode(b) == tkKabel) w = std::llround(static_cast<const TKabel*>(b)->Kabeldelen[0]->Lengte);
      if (GetBranchKindCode(b) == tkTrafo) w = 10;
      edges.push_back({index[b->FirstKnoop], index[b->SecKnoop], w, b});
    }
    for (const TDwTrafo* t : net.DwTrafoLijst) {
      // Each closed pair of windings is an edge of its own, so a transformer with all three pairs
      // closed becomes a triangle and crossing it once costs 10.
      if (IsThreeWindingPairClosed(*t, 1)) edges.push_back({index[t->FirstKnoop], index[t->SecKnoop], 10, nullptr});
      if (IsThreeWindingPairClosed(*t, 2)) edges.push_back({index[t->FirstKnoop], index[t->ThirdKnoop], 10, nullptr});
      if (IsThreeWindingPairClosed(*t, 3)) edges.push_back({index[t->SecKnoop], index[t->ThirdKnoop], 10, nullptr});
    }
  }

  // Component label per node, every edge but the skipped one.
  std::vector<int> Components(const Edge* skip = nullptr) const {
    // The value -1 marks a node not yet visited; labels count up from 0 in the order of the node
    // list.
    std::vector<int> comp(nodes.size(), -1);
    int c = 0;
    for (std::size_t s = 0; s < nodes.size(); ++s) {
      if (comp[s] >= 0) continue;
      std::deque<std::size_t> q = {s};
      comp[s] = c;
      while (!q.empty()) {
        const std::size_t u = q.front();
        q.pop_front();
        for (const Edge& e : edges) {
          // The edge is recognised by its address, so skip must point into this graph's own edges.
          // A parallel edge between the same nodes stays in use.
          if (&e == skip) continue;
          for (auto [x, y] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}}) {
            if (x == u && comp[y] < 0) {
              comp[y] = c;
              q.push_back(y);
            }
          }
        }
      }
      ++c;
    }
    return comp;
  }

  // A node is fed when its component holds at least one start node, wherever that lies; an
  // isolated node without a source is therefore unfed.
  std::vector<bool> Fed(const Edge* skip = nullptr) const {
    const std::vector<int> comp = Components(skip);
    std::set<int> fedComponents;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (start[i]) fedComponents.insert(comp[i]);
    std::vector<bool> fed(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) fed[i] = fedComponents.count(comp[i]) > 0;
    return fed;
  }

  // Weighted distances from one node (the node itself at 1), -1 where not reached.
  std::vector<int64_t> Dijkstra(std::size_t s) const {
    std::vector<int64_t> d(nodes.size(), -1);
    using Item = std::pair<int64_t, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    // Starting at 1 matches the numbering under test. In Radial, seen from the source: a 41, b 76,
    // d 88, c and e both 96.
    d[s] = 1;
    q.emplace(1, s);
    while (!q.empty()) {
      auto [du, u] = q.top();
      q.pop();
      // A node may be queued several times as shorter ways turn up; only the entry that still
      // equals its best distance is expanded.
      if (du != d[u]) continue;
      for (const Edge& e : edges) {
        for (auto [x, y] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}}) {
          if (x != u) continue;
          if (d[y] < 0 || d[y] > du + e.w) {
            d[y] = du + e.w;
            q.emplace(d[y], y);
          }
        }
      }
    }
    return d;
  }

  // Breadth-first count with the start at 1, which leaves 0 free to mean not reached.
  std::vector<int32_t> Hops(std::size_t s) const {
    std::vector<int32_t> d(nodes.size(), 0);
    std::deque<std::size_t> q = {s};
    d[s] = 1;
    while (!q.empty()) {
      const std::size_t u = q.front();
      q.pop_front();
      for (const Edge& e : edges)
        for (auto [x, y] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}})
          if (x == u && d[y] == 0) d[y] = d[u] + 1, q.push_back(y);
    }
    return d;
  }
};

// ---- The four fixtures ----

struct Fixture : Net {
  // The length set here is also the weight of the cable in Graph, so changing one can move the
  // nearest supply of a node.
  TKabel* CableOf(TKnooppunt* a, TKnooppunt* b, double length) {
    TKabel* c = Cable(a, b);
    c->Kabeldelen[0]->Lengte = length;
    return c;
  }
  void Apply() { ApplyNetworkSetting(*net); }
};

// Source - a - b - c, with a spur b - d - e.
struct Radial : Fixture {
  Radial() {
    TKnooppunt* s = NodeAt(0.4);
    Source(s);
    auto* a = NodeAt(0.4);
    auto* b = NodeAt(0.4);
    auto* c = NodeAt(0.4);
    auto* d = NodeAt(0.4);
    auto* e = NodeAt(0.4);
    CableOf(s, a, 40);
    CableOf(a, b, 35);
    CableOf(b, c, 20);
    CableOf(b, d, 12);
    CableOf(d, e, 8);
    Apply();
  }
};

// A ring r1..r5 fed at r1 and, through a second source, at r3; a spur r4 - r7 and a node
// without any connection.
struct Ring : Fixture {
  Ring() {
    auto* s1 = NodeAt(10);
    Source(s1);
    std::vector<TKnooppunt*> r;
    for (int i = 0; i < 5; ++i) r.push_back(NodeAt(10));
    auto* s2 = NodeAt(10);
    Source(s2);
    auto* spur = NodeAt(10);
    NodeAt(10);  // alone
    CableOf(s1, r[0], 100);
    // The modulo closes the ring, with lengths 50, 80, 110, 140 and 170. The fifth ring node then
    // lies 270 from both source nodes (100 + 170 and 20 + 110 + 140), so the ring contains a tie.
    for (int i = 0; i < 5; ++i) CableOf(r[i], r[(i + 1) % 5], 50.0 + 30 * i);
    CableOf(s2, r[2], 20);
    CableOf(r[3], spur, 70);
    Apply();
  }
};

// Two busbar sections in one rail system joined by a link; feeders leave both and meet in
// the field, closing a ring back into the station.
struct Station : Fixture {
  TKnooppunt* b1;
  TKnooppunt* b2;
  TTak* feeder;
  Station() {
    b1 = NodeAt(10);
    b2 = NodeAt(10);
    Source(b1);
    TRailSysteem* rail = CreateRailSystem(net);
    net->RailsysteemLijst.push_back(rail);
    // Membership is recorded on both sides, in the node and in the rail system's own list.
    for (TKnooppunt* b : {b1, b2}) {
      b->Railsysteem = rail;
      rail->Knooppunten.push_back(b);
    }
    Branch(tkLink, b1, b2);
    auto* f1 = NodeAt(10);
    auto* f2 = NodeAt(10);
    auto* g1 = NodeAt(10);
    feeder = CableOf(b1, f1, 300);
    CableOf(f1, f2, 200);
    CableOf(b2, g1, 250);
    CableOf(f2, g1, 150);
    Apply();
  }
};

// A source at 150 kV feeding 10 kV and 0.4 kV through a three-winding transformer, and a
// part of its own fed by a controlling generator.
struct ThreeWindingNet : Fixture {
  // Members are initialised in this order before the constructor body runs, so hv, mv and lv are
  // nodes 0 to 2 and exist when the transformer is made.
  TKnooppunt* hv = NodeAt(150);
  TKnooppunt* mv = NodeAt(10);
  TKnooppunt* lv = NodeAt(0.4);
  TDwTrafo* t = ThreeWinding(hv, mv, lv);
  ThreeWindingNet() {
    Source(hv);
    auto* m1 = NodeAt(10);
    auto* l1 = NodeAt(0.4);
    CableOf(mv, m1, 500);
    CableOf(lv, l1, 60);
    CableOf(l1, lv, 80);  // a parallel cable: a mesh of two
    auto* g = NodeAt(0.4);
    auto* h = NodeAt(0.4);
    // No source element stands in this part, so whether it counts as fed depends on
    // NodeHasControllingGenerator alone.
    TSyngen* gen = Generator(g);
    gen->Regeling = sgrU;
    gen->fPStatiek = 0.05;
    CableOf(g, h, 30);
    Apply();
  }
};

// Runs the check on each fixture in turn, newly built, so numbers and flags written for one do not
// reach the next. The trace text names the fixture in a failure.
template <class F>
void ForEachFixture(F&& check) {
  {
    SCOPED_TRACE("radial");
    Radial f;
    check(f);
  }
  {
    SCOPED_TRACE("ring with two sources");
    Ring f;
    check(f);
  }
  {
    SCOPED_TRACE("station with rail system and links");
    Station f;
    check(f);
  }
  {
    SCOPED_TRACE("three-winding transformer and a generator-fed part");
    ThreeWindingNet f;
    check(f);
  }
}

TEST(Topology, SupplyOrderAndGroupsFollowTheComponents) {
  ForEachFixture([](Fixture& f) {
    DetermineSupplyOrder(*f.net);
    Graph g(*f.net);
    const std::vector<int> comp = g.Components();
    const std::vector<bool> fed = g.Fed();
    std::set<int32_t> numbers;
    for (std::size_t i = 0; i < g.nodes.size(); ++i) {
      const TKnooppunt* n = g.nodes[i];
      // Outside the fed components the walk has to leave the unreached marks; the lone node of
      // Ring is such a case.
      if (!fed[i]) {
        EXPECT_EQ(n->Volgnummer, VolgnummerOnbereikt);
        EXPECT_EQ(n->VolgVia, nullptr);
        EXPECT_EQ(n->VoedingsgroepInt, 0);
        continue;
      }
      EXPECT_GT(n->VoedingsgroepInt, 0);
      EXPECT_TRUE(numbers.insert(n->Volgnummer).second) << "order numbers are unique";
      // Compares every pair of fed nodes both ways: one component means one group number, and
      // different components mean different numbers. Ring has two sources but one group.
      for (std::size_t j = 0; j < g.nodes.size(); ++j)
        if (fed[j]) EXPECT_EQ(comp[i] == comp[j], n->VoedingsgroepInt == g.nodes[j]->VoedingsgroepInt);
      if (n->VolgVia != nullptr) {
        // Reached through an object that joins it to a node numbered before it.
        if (GetObjectKindCode(n->VolgVia) == okDwTrafo) {
          EXPECT_LT(static_cast<const TDwTrafo*>(n->VolgVia)->Volgnummer, n->Volgnummer);
          continue;
        }
        ASSERT_EQ(GetObjectKindCode(n->VolgVia), okTak);
        auto* b = static_cast<const TTak*>(n->VolgVia);
        const TKnooppunt* other = b->FirstKnoop == n ? b->SecKnoop : b->FirstKnoop;
        EXPECT_LT(other->Volgnummer, n->Volgnummer);
        EXPECT_LT(b->Volgnummer, n->Volgnummer);
      } else {
        // Only a node with a supply of its own may be numbered without an object leading to it.
        EXPECT_TRUE(g.start[i]);
      }
    }
  });
}

TEST(Topology, NearestSupplyIsTheShortestWeightedDistanceEarlierPointOnTies) {
  ForEachFixture([](Fixture& f) {
    std::vector<TKnooppunt*> points;
    DetermineNearestSupply(*f.net, false, &points);
    Graph g(*f.net);
    ASSERT_FALSE(points.empty());
    // Slot 0 is kept empty, so Voedingnabij can be an index into this list while 0 means that no
    // supply reaches the node.
    EXPECT_EQ(points[0], nullptr);
    std::vector<std::vector<int64_t>> d;
    for (std::size_t p = 1; p < points.size(); ++p) d.push_back(g.Dijkstra(g.index[points[p]]));
    for (std::size_t i = 0; i < g.nodes.size(); ++i) {
      int16_t best = 0;
      int64_t bestDistance = 0;
      for (std::size_t p = 0; p < d.size(); ++p) {
        if (d[p][i] < 0) continue;
        // The strict comparison keeps the earlier point when distances are equal, and p + 1 turns
        // the index in d back into one in points.
        if (best == 0 || d[p][i] < bestDistance) best = static_cast<int16_t>(p + 1), bestDistance = d[p][i];
      }
      EXPECT_EQ(g.nodes[i]->Voedingnabij, best) << "node " << i;
    }
  });
}

TEST(Topology, MeshesAreTheBranchesWhoseLossLeavesBothEndsFed) {
  ForEachFixture([](Fixture& f) {
    DetermineMeshes(*f.net, true);
    Graph g(*f.net);
    const std::vector<bool> before = g.Fed();
    for (const Graph::Edge& e : g.edges) {
      if (e.branch == nullptr) continue;
      const std::vector<bool> after = g.Fed(&e);
      // Both ends must be fed with and without the branch. In Ring the cable from the first source
      // counts too, because the second source still feeds its far end, but the spur does not.
      const bool mesh = before[e.a] && before[e.b] && after[e.a] && after[e.b];
      EXPECT_EQ(e.branch->MaasBool, mesh) << e.branch->Nr;
    }
    EXPECT_TRUE(f.net->MaasStatusGezet);
  });
}

TEST(Topology, RouteDistancesAreHopsPlusOne) {
  ForEachFixture([](Fixture& f) {
    // Node 1 is not the source in any of the fixtures. In Radial it is a, giving a 1, s and b 2, c
    // and d 3, e 4; unreached nodes must read 0.
    TKnooppunt* from = f.net->KnoopLijst[1];
    DetermineRouteDistances(*f.net, from);
    Graph g(*f.net);
    const std::vector<int32_t> hops = g.Hops(g.index[from]);
    for (std::size_t i = 0; i < g.nodes.size(); ++i) EXPECT_EQ(g.nodes[i]->RouteInt, hops[i]);
  });
}

// The winding pairs form a triangle in Graph, but the comparison above skips them, so the
// transformer's own flag is checked here.
TEST(Topology, AThreeWindingTransformerFeedingARadialPartIsNoMesh) {
  ThreeWindingNet f;
  DetermineMeshes(*f.net, true);
  EXPECT_FALSE(f.t->MaasBool);
  // The two parallel cables behind it are.
  EXPECT_TRUE(f.net->TakLijst[1]->MaasBool);
  EXPECT_TRUE(f.net->TakLijst[2]->MaasBool);
}

TEST(Topology, ATraceThroughAFeederDoesNotComeBackIntoItsStation) {
  Station s;
  // The trace runs over f1, f2 and g1, whose other cable ends on b2. It must stop there, as b2
  // shares the rail system of b1.
  TraceThroughBranch(*s.net, s.b1, s.feeder, false, false);
  EXPECT_TRUE(s.b1->TraceBool);
  EXPECT_FALSE(s.b2->TraceBool);
  for (std::size_t i = 2; i < s.net->KnoopLijst.size(); ++i) EXPECT_TRUE(s.net->KnoopLijst[i]->TraceBool);
  // Without the feeder the whole network is reached from the busbar.
  TraceFromNode(*s.net, s.b1, false, false);
  EXPECT_TRUE(s.b2->TraceBool);
}

TEST(Topology, DownOnlyTracesDoNotClimbTransformers) {
  ThreeWindingNet f;
  TraceFromNode(*f.net, f.mv, true, false);
  EXPECT_FALSE(f.hv->TraceBool);
  EXPECT_TRUE(f.lv->TraceBool);
  // With the last argument true the trace does not go down through the transformer either. The
  // flag lv got from the previous trace must be cleared as well.
  TraceFromNode(*f.net, f.mv, true, true);
  EXPECT_FALSE(f.lv->TraceBool);
}

TEST(Topology, FeedingDirectionsNumberTheSmallestFeederFirst) {
  Radial f;
  f.net->KnoopLijst[2]->Functie = "onderstation";  // letter case differs: no station
  EXPECT_EQ(DetermineFlowDirections(*f.net, true), 1);
  EXPECT_EQ(f.net->KnoopLijst[0]->RichtingInt, 0);  // the station itself
  for (std::size_t i = 1; i < f.net->KnoopLijst.size(); ++i) EXPECT_EQ(f.net->KnoopLijst[i]->RichtingInt, 1);
  // Without the forcing flag the existing numbers are kept, which is reported as -1.
  EXPECT_EQ(DetermineFlowDirections(*f.net, false), -1);
  f.net->KnoopLijst[2]->Functie = "Onderstation";
  // b is now a station too: its two feeders (c, and d - e) are smaller than the source's.
  EXPECT_EQ(DetermineFlowDirections(*f.net, true), 4);
  EXPECT_EQ(f.net->KnoopLijst[3]->RichtingInt, 1);  // c: one node
  EXPECT_EQ(f.net->KnoopLijst[4]->RichtingInt, 2);  // d, e
}

TEST(Topology, ProtectionGroupsSplitAtFusesAndBreakers) {
  Radial f;
  TTak* sa = f.net->TakLijst[0];
  TTak* bd = f.net->TakLijst[3];
  auto* fuse = f.Secondary(skSmeltVeiligheid, sa, 1);
  auto* breaker = static_cast<TVermogenSchakelaar*>(f.Secondary(skVermogenSchakelaar, bd, 1));
  f.Apply();
  struct Case {
    bool protectionOnly;
    bool relay;
    bool breakerIsBoundary;
  };
  // When only protection counts, a breaker is a boundary only if it has a relay, here switched by
  // Stroom1; otherwise it always is one. The fuse separates in all three cases.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.protectionOnly << c.relay);
    breaker->Stroom1 = c.relay;
    DetermineProtectionGroups(*f.net, c.protectionOnly, true);
    auto group = [&](std::size_t i) { return f.net->KnoopLijst[i]->GroepInt; };
    EXPECT_NE(group(0), group(1));                // the fuse separates the source node
    EXPECT_EQ(sa->GroepInt, group(1));            // the cable takes its far node's group
    EXPECT_EQ(fuse->GroepInt, 0);
    // Nodes 3 and 4 are c and d, on either side of the breaker in b - d, so they share a group
    // exactly when it is no boundary.
    EXPECT_EQ(group(3) == group(4), !c.breakerIsBoundary);
    EXPECT_EQ(breaker->GroepInt, c.breakerIsBoundary ? 0 : group(2));
  }
  // Computed once per rule.
  EXPECT_EQ(DetermineProtectionGroups(*f.net, true, false), -1);
  // The last result was made for the other rule, so it is computed anew even without forcing.
  EXPECT_GT(DetermineProtectionGroups(*f.net, false, false), 0);
}

TEST(Topology, LongFeedersAndLargeNumbersNeedNoDeepCallStack) {
  Net n;
  // Long enough that a walk with one nested call per node could exhaust the stack. Graph is not
  // used here, since it scans all edges for every node.
  std::vector<TKnooppunt*> nodes = n.LongFeeder(200000);
  ApplyNetworkSetting(*n.net);
  DetermineSupplyOrder(*n.net);
  // Nodes and cables share one sequence from 1: 200000 nodes and 199999 cables make 399999 for the
  // last node.
  EXPECT_EQ(nodes.back()->Volgnummer, 2 * 200000 - 1);
  DetermineMeshes(*n.net, true);
  EXPECT_FALSE(n.net->TakLijst.back()->MaasBool);
  DetermineNearestSupply(*n.net, false, nullptr);
  EXPECT_EQ(nodes.back()->Voedingnabij, 1);
  TraceFromNode(*n.net, nodes.front(), false, false);
  EXPECT_TRUE(nodes.back()->TraceBool);
}

TEST(Topology, GroupNumbersBeyondTenThousandStillSelect) {
  Radial f;
  for (TKnooppunt* n : f.net->KnoopLijst) n->Presentaties[0]->Visible = true;
  // Nodes 0 to 2 share group 20000 and the rest have 12, so selecting node 0 must bring in node 2
  // but not node 3.
  for (std::size_t i = 0; i < f.net->KnoopLijst.size(); ++i) f.net->KnoopLijst[i]->GroepInt = i < 3 ? 20000 : 12;
  f.net->GroepStatusGezet = 1;  // valid: the selection keeps these numbers
  f.net->KnoopLijst[0]->Selected = true;
  SelectGroupInNetwork(*f.net);
  EXPECT_TRUE(f.net->KnoopLijst[2]->Selected);
  EXPECT_FALSE(f.net->KnoopLijst[3]->Selected);
}

}  // namespace
}  // namespace topologie_test
}  // namespace wexa
