// Meshes: the branches and three-winding transformers whose loss leaves every fed node they
// connect fed.
#include <cstddef>
#include <vector>

#include "core/editing/eilanden.h"
#include "core/editing/topologie.h"
#include "core/editing/topologiehulp.h"
#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"

namespace wexa {

using namespace topologie_hulp;

namespace {

// An undirected graph on positions in KnoopLijst. An edge is known by its number, not by its two
// nodes, so parallel branches stay apart. A branch from a node to itself is entered once in that
// node's neighbours.
struct TMaasGraaf {
  struct Edge {
    std::size_t a, b;
  };
  std::vector<Edge> edges;
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> adj;  // (neighbour, edge)
  explicit TMaasGraaf(std::size_t n) : adj(n) {}
  std::size_t Add(std::size_t a, std::size_t b) {
    edges.push_back({a, b});
    const std::size_t id = edges.size() - 1;
    adj[a].emplace_back(b, id);
    if (a != b) adj[b].emplace_back(a, id);
    return id;
  }
};

// Fed nodes (reached from an active node with a source or a controlling generator) over
// the edges not disabled.
std::vector<bool> FedNodes(const TMaasGraaf& g, const std::vector<bool>& start, const std::vector<bool>& disabled) {
  // Floods outward from each start node not reached yet. A node is marked when it is put on the
  // stack, so it gets there at most once and loops in the network end by themselves. The disabled
  // list needs an entry for each edge of the graph.
  std::vector<bool> fed(g.adj.size(), false);
  std::vector<std::size_t> todo;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (!start[i] || fed[i]) continue;
    fed[i] = true;
    todo.push_back(i);
    while (!todo.empty()) {
      const std::size_t u = todo.back();
      todo.pop_back();
      for (auto [v, e] : g.adj[u]) {
        if (disabled[e] || fed[v]) continue;
        fed[v] = true;
        todo.push_back(v);
      }
    }
  }
  return fed;
}

}  // namespace

// Clears the status as well as the marks, so the next DetermineMeshes computes again even when not
// forced.
void ResetMeshes(TNetwerk& network) {
  for (TTak* b : network.TakLijst)
    if (b != nullptr) b->MaasBool = false;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) t->MaasBool = false;
  network.MaasStatusGezet = false;
}

// Builds a graph of the closed connections, finds which nodes are fed, then judges branches
// through one bridge search and transformers by flooding again without them. Without force, an
// earlier result that is still flagged as valid is kept.
void DetermineMeshes(TNetwerk& network, bool force) {
  if (!force && network.MaasStatusGezet) return;
  SetListIndices(network);
  const std::size_t count = network.KnoopLijst.size();
  TMaasGraaf g(count);
  constexpr std::size_t None = static_cast<std::size_t>(-1);
  std::vector<std::size_t> branchEdge(network.TakLijst.size(), None);
  for (std::size_t k = 0; k < network.TakLijst.size(); ++k) {
    const TTak* b = network.TakLijst[k];
    // A branch that does not conduct gets no edge, keeps None in branchEdge and so ends up
    // unmarked.
    if (b == nullptr || !IsBranchConducting(*b)) continue;
    const std::ptrdiff_t i = Idx(network, b->FirstKnoop);
    const std::ptrdiff_t j = Idx(network, b->SecKnoop);
    if (i >= 0 && j >= 0) branchEdge[k] = g.Add(static_cast<std::size_t>(i), static_cast<std::size_t>(j));
  }
  std::vector<std::vector<std::size_t>> transformerEdges(network.DwTrafoLijst.size());
  for (std::size_t k = 0; k < network.DwTrafoLijst.size(); ++k) {
    const TDwTrafo* t = network.DwTrafoLijst[k];
    if (t == nullptr) continue;
    // The order must match the pair numbers passed below as p + 1: 1 is first-second, 2
    // first-third and 3 second-third. A transformer can thus give up to three edges.
    const TKnooppunt* pairs[3][2] = {{t->FirstKnoop, t->SecKnoop}, {t->FirstKnoop, t->ThirdKnoop},
                                     {t->SecKnoop, t->ThirdKnoop}};
    for (int p = 0; p < 3; ++p) {
      if (!IsThreeWindingPairClosed(*t, p + 1)) continue;
      const std::ptrdiff_t i = Idx(network, pairs[p][0]);
      const std::ptrdiff_t j = Idx(network, pairs[p][1]);
      if (i >= 0 && j >= 0)
        transformerEdges[k].push_back(g.Add(static_cast<std::size_t>(i), static_cast<std::size_t>(j)));
    }
  }
  std::vector<bool> start(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const TKnooppunt* n = network.KnoopLijst[i];
    start[i] = n != nullptr && IsNodeActive(n) && (NodeHasActiveSource(*n) || NodeHasControllingGenerator(*n));
  }
  std::vector<bool> none(g.edges.size(), false);
  const std::vector<bool> fedBefore = FedNodes(g, start, none);

  // A branch's loss leaves both its fed nodes fed unless it is a bridge with all supplies on
  // one side: one depth-first pass finds the bridges and counts the supplies beyond each,
  // instead of labelling the network again for every branch.
  std::vector<int32_t> disc(count, 0), low(count, 0), supplies(count, 0);
  std::vector<std::size_t> parentEdge(count, None);
  std::vector<int32_t> componentSupplies(count, 0);
  std::vector<std::size_t> root(count, None);
  std::vector<bool> bridge(g.edges.size(), false);
  std::vector<std::size_t> below(g.edges.size(), None);  // the child side of a tree edge
  int32_t time = 0;
  struct Frame {
    std::size_t node;
    std::size_t next;
  };
  // The search keeps its own stack of nodes and next neighbours, so a long feeder cannot exhaust
  // the call stack as recursion might.
  std::vector<Frame> stack;
  for (std::size_t r = 0; r < count; ++r) {
    if (disc[r] != 0) continue;
    disc[r] = low[r] = ++time;
    root[r] = r;
    supplies[r] = start[r] ? 1 : 0;
    stack.push_back({r, 0});
    while (!stack.empty()) {
      Frame& f = stack.back();
      const std::size_t u = f.node;
      if (f.next < g.adj[u].size()) {
        // The position is advanced before a neighbour is pushed: push_back can move the frames,
        // after which f may no longer be used. The values u, v and e are copies and stay valid.
        const auto [v, e] = g.adj[u][f.next++];
        // Compares edges, not nodes. A second branch parallel to the one just followed is
        // therefore not skipped; it lowers low, and neither of the two counts as a bridge.
        if (e == parentEdge[u]) continue;
        if (disc[v] == 0) {
          disc[v] = low[v] = ++time;
          parentEdge[v] = e;
          root[v] = r;
          supplies[v] = start[v] ? 1 : 0;
          below[e] = v;
          stack.push_back({v, 0});
        } else if (disc[v] < low[u]) {
          low[u] = disc[v];
        }
        continue;
      }
      stack.pop_back();
      if (!stack.empty()) {
        const std::size_t p = stack.back().node;
        if (low[u] < low[p]) low[p] = low[u];
        supplies[p] += supplies[u];
        // Nothing below u reaches p or earlier by another way, so this edge is a bridge. In a
        // chain A-B-C with numbers 1, 2, 3, low of C is 3, above 2: a bridge. An extra branch C-A
        // brings low of C and B down to 1, and no bridge is left.
        if (low[u] > disc[p]) bridge[parentEdge[u]] = true;
      }
    }
    // The total is kept at the root alone; other nodes find it through root.
    componentSupplies[r] = supplies[r];
  }
  for (std::size_t k = 0; k < network.TakLijst.size(); ++k) {
    TTak* b = network.TakLijst[k];
    if (b == nullptr) continue;
    b->MaasBool = false;
    const std::size_t e = branchEdge[k];
    if (e == None) continue;
    const auto [i, j] = g.edges[e];
    if (!fedBefore[i] || !fedBefore[j]) continue;
    if (!bridge[e]) {
      b->MaasBool = true;
    } else {
      // Both sides of a bridge need a supply of their own. With 3 supplies in the component and 1
      // beyond the bridge, 2 remain and the branch is marked; with all 3 beyond, 0 remain and it
      // is not.
      const int32_t beyond = supplies[below[e]];
      b->MaasBool = beyond > 0 && componentSupplies[root[i]] - beyond > 0;
    }
  }
  for (std::size_t k = 0; k < network.DwTrafoLijst.size(); ++k) {
    TDwTrafo* t = network.DwTrafoLijst[k];
    if (t == nullptr) continue;
    t->MaasBool = false;
    bool candidate = false;
    for (std::size_t e : transformerEdges[k])
      if (fedBefore[g.edges[e].a] && fedBefore[g.edges[e].b]) candidate = true;
    if (!candidate) continue;
    // Losing a transformer takes away all its edges at once, which the search for single bridges
    // cannot answer, so the network is flooded again without them. The candidate test above saves
    // that work where no closed pair joins two fed nodes.
    std::vector<bool> disabled(g.edges.size(), false);
    for (std::size_t e : transformerEdges[k]) disabled[e] = true;
    const std::vector<bool> fed = FedNodes(g, start, disabled);
    t->MaasBool = true;
    for (const TKnooppunt* n : {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop}) {
      const std::ptrdiff_t i = Idx(network, n);
      // Just the nodes that were fed before count; a side that was already dead does not keep the
      // transformer from being marked.
      if (i >= 0 && fedBefore[static_cast<std::size_t>(i)] && !fed[static_cast<std::size_t>(i)]) t->MaasBool = false;
    }
  }
  network.MaasStatusGezet = true;
}

namespace {

// Adds to the selection and clears nothing. The meshes are not forced, so a result already present
// is reused. A null sheet means the whole network, and the predicate code changes along with it.
void SelectMeshes(TNetwerk& network, const TSheet* sheet) {
  DetermineMeshes(network, false);
  const int32_t code = sheet != nullptr ? 8 : 7;
  for (TTak* b : network.TakLijst)
    if (b != nullptr && b->MaasBool && TestBranchPredicate(b, sheet, code)) b->Selected = true;
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr && t->MaasBool && TestThreeWindingTransformerPredicate(t, sheet, code)) t->Selected = true;
}

}  // namespace

void SelectMeshesOnSheet(TNetwerk& network, const TSheet* sheet) { SelectMeshes(network, sheet); }
void SelectMeshesInNetwork(TNetwerk& network) { SelectMeshes(network, nullptr); }

}  // namespace wexa
