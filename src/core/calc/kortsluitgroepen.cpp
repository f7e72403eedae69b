#include "core/calc/kortsluitgroepen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "core/calc/denselu.h"
#include "core/calc/kortsluitfouten.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/machinemodel.h"
#include "core/calc/sparselu.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"

namespace wexa {

namespace kortsluitgroepen_detail {

bool NonZero(const TComplex& v) { return v.re != 0.0 || v.im != 0.0; }

// A cable end's own block is the series part with the end's capacitances added, the cross
// block the series part with its sign turned: their sum is the capacitance between two
// conductors there. Where the type gives none the sum is exactly zero, or rounding of a few
// units of 1e-16 of the series part where the parts were chained; a real one is some 1e-9 of
// it over 10 m of cable.
constexpr double ShuntShare = 1e-12;

// A branch's blocks among the entries: a cable's, with the conductors it carries from end to
// end (the cross block (1, 2) between its ends, of each half of a split cable) and the
// conductors its capacitances join at each end; a transformer's, with the equations of its
// sides.
void AddBlocks(const TWexa9Branch& B, bool cable, TModelConductors& c) {
  if (B.BlockEntriesEnd > B.BlockEntriesFirst)
    c.Blocks.push_back({B.BlockEntriesFirst, B.BlockEntriesEnd, cable, B.VanK, B.NaarK});
  if (!cable) return;
  const int32_t dim = std::clamp(B.CYdimensie, 0, 9);
  const auto part = [&](const auto& Y, const T9Integer& K1, const T9Integer& K2) {
    for (int32_t i = 1; i <= dim; ++i)
      if (K1[i] >= 1 && K2[i] >= 1 && K1[i] != K2[i] && NonZero(Y(1, 2, i, i))) c.Through.emplace_back(K1[i], K2[i]);
    for (int32_t end = 1; end <= 2; ++end) {
      const T9Integer& K = end == 1 ? K1 : K2;
      for (int32_t i = 1; i <= dim; ++i)
        for (int32_t j = i + 1; j <= dim; ++j) {
          if (K[i] < 1 || K[j] < 1 || K[i] == K[j]) continue;
          const TComplex own = Y(end, end, i, j), series = Y(end, 3 - end, i, j);
          const double scale = std::max(GetComplexModulus(own), GetComplexModulus(series));
          if (GetComplexModulus(own + series) > ShuntShare * scale) c.Shunts.emplace_back(K[i], K[j]);
        }
    }
  };
  if (!B.Splitted) {
    part([&B](int32_t p, int32_t q, int32_t i, int32_t j) { return B._22CY99(p, q, i, j); }, B.VanK, B.NaarK);
  } else if (B.Split_22CY99.size() >= 2) {
    for (size_t half = 0; half < 2; ++half) {
      const T22CY99& Y = B.Split_22CY99[half];
      part([&Y](int32_t p, int32_t q, int32_t i, int32_t j) { return Y[p][q][i][j]; }, half == 0 ? B.VanK : B.SplitK,
           half == 0 ? B.SplitK : B.NaarK);
    }
  }
}

// The closed conductors of a protection in its slots lo..hi, with their entries.
void AddSwitches(const TWexaProtection* P, int32_t lo, int32_t hi, TModelConductors& c) {
  if (P == nullptr) return;
  for (int32_t k = lo; k <= hi; ++k) {
    if (P->Uit[k] || P->Van[k] < 1 || P->Naar[k] < 1 || P->M[k][1] < 1) continue;
    c.Switches.push_back({P, k, P->Van[k], P->Naar[k]});
    for (int32_t m = 1; m <= 2; ++m)
      if (P->M[k][m] >= 1) c.SwitchEntries.push_back(P->M[k][m]);
  }
}

// A source, generator or motor that injects a current: the branches of its admittance block
// and the phases it drives.
void AddMachine(const TElement& e, TWexa9Element& model, double frequency, TModelConductors& c) {
  const uint8_t kind = GetElementKindCode(&e);
  if (kind != ekNetvoeding && kind != ekSyngen && kind != ekASynGen && kind != ekASynMot) return;
  TModelConductors::TMachine m;
  m.Model = &model;
  m.Sustains = kind == ekNetvoeding || kind == ekSyngen;
  if (kind == ekASynMot) m.Share = InductionMachineShare(static_cast<const TASynMot&>(e), frequency);
  if (kind == ekASynGen) m.Share = InductionMachineShare(static_cast<const TASynGen&>(e), frequency);
  const TWexa9Element& read = model;
  const TCY44& Y = read.Machine().CY44;
  int32_t phases = 0;
  for (int32_t p = 1; p <= 3; ++p)
    if (NonZero(Y[p][p])) {
      ++phases;
      m.Phase = p;
    }
  if (phases != 1) m.Phase = 0;
  for (int32_t i = 1; i <= 4; ++i)
    for (int32_t j = i + 1; j <= 4; ++j)
      if (model.K[i] >= 1 && model.K[j] >= 1 && model.K[i] != model.K[j] && NonZero(Y[i][j]))
        m.Branches.emplace_back(model.K[i], model.K[j]);
  bool drives = false;
  for (int32_t k = 1; k <= 4; ++k) {
    if (!NonZero(model.Iinj[k]) || model.K[k] < 1) continue;
    drives = true;
    if (k <= 3) m.Driving.push_back(model.K[k]);
  }
  if (!m.Sustains)
    for (int32_t i = 1; i <= 4; ++i)
      for (int32_t j = 1; j <= 4; ++j)
        if (i != j && model.K[i] != model.K[j] && read.Machine().M[i][j] >= 1) m.Entries.push_back(read.Machine().M[i][j]);
  std::sort(m.Entries.begin(), m.Entries.end());
  if (drives) c.Machines.push_back(std::move(m));
}

// The places an equation stands at in the model: bit 1 a phase or auxiliary conductor, bit 2
// a neutral or PE.
struct TRoles {
  std::vector<uint8_t> Of;
  template <class K>
  void Mark(const K& k, int32_t count, int32_t firstNeutral, int32_t lastNeutral) {
    for (int32_t c = 1; c <= count; ++c) {
      const int32_t e = k[c];
      if (e >= 1 && static_cast<std::size_t>(e) < Of.size())
        Of[static_cast<std::size_t>(e)] |= c >= firstNeutral && c <= lastNeutral ? 2 : 1;
    }
  }
  void Mark9(const T9Integer& k) { Mark(k, 9, 4, 5); }
  void MarkBranch(const TWexa9Branch& B) {
    Mark9(B.VanK);
    Mark9(B.NaarK);
    if (B.Splitted) Mark9(B.SplitK);
  }
};

// The entries 1..NNZ the lists hold.
std::size_t EntryCount(const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                       const TSparseIntegerArray& Cols, int32_t NNZ) {
  const auto last = [](const auto& list) { return list.empty() ? std::size_t{0} : list.size() - 1; };
  return std::min({static_cast<std::size_t>(std::max(NNZ, 0)), last(Values), last(Rows), last(Cols)});
}

uint32_t Root(std::vector<uint32_t>& g, uint32_t x) {
  while (g[x] != x) x = g[x] = g[g[x]];
  return x;
}

void Unite(std::vector<uint32_t>& g, uint32_t a, uint32_t b) { g[Root(g, a)] = Root(g, b); }

// Whether e is one of the first five conductors of an end, and which.
int32_t PositionIn(const T9Integer& K, int32_t e) {
  for (int32_t c = 1; c <= 5; ++c)
    if (K[c] == e) return c;
  return 0;
}

// Whether the entry (r, c) of a transformer's blocks joins its two sides through the windings
// (the PE it passes through excepted).
bool AcrossWindings(const TModelConductors::TBlock& b, int32_t r, int32_t c) {
  const auto across = [&](int32_t x, int32_t y) {
    const int32_t p = PositionIn(b.Van, x), q = PositionIn(b.Naar, y);
    return p != 0 && q != 0 && !(p == 5 && q == 5);
  };
  return across(r, c) || across(c, r);
}

// Whether the entry (r, c) of a transformer's blocks is a winding within one side: it joins a
// phase of the side to another conductor of it (not the link of its neutral and PE).
bool WindingWithinSide(const TModelConductors::TBlock& b, int32_t r, int32_t c) {
  const auto within = [&](const T9Integer& K) {
    const int32_t p = PositionIn(K, r), q = PositionIn(K, c);
    return p != 0 && q != 0 && (p <= 3 || q <= 3);
  };
  return within(b.Van) || within(b.Naar);
}

constexpr uint8_t ReachesEarth = 1, HoldsSource = 2;

// Flattens the joined parents into groups, each with what its equations reach.
void Flatten(std::vector<uint32_t>& parent, const std::vector<uint8_t>& reach, TConductorState::TGrouping& g) {
  const std::size_t size = parent.size();
  for (std::size_t e = 0; e < size; ++e) parent[e] = Root(parent, static_cast<uint32_t>(e));
  g.Group = parent;
  g.Reach.assign(size, 0);
  for (std::size_t e = 1; e < size; ++e) g.Reach[g.Group[e]] |= reach[e];
}

// The blocks that a depth-first search without recursion finds from Root, over the edges
// Admit lets it take (the others are not there), into w (BlockOf of each edge taken, from
// Blocks on; the vertices it reaches into the component of Root). w.Order and w.Low of the
// vertices it may reach are zero at the start.
template <class Admit>
void BlocksFrom(uint32_t Root, const std::vector<uint32_t>& Offsets, const std::vector<uint32_t>& Incident,
                const std::vector<uint32_t>& Adjacent, Admit admit, TBlockSearch& w, uint32_t& time,
                uint32_t& blocks) {
  constexpr uint32_t None = ~0u;
  std::vector<uint32_t>& order = w.Order;
  std::vector<uint32_t>& low = w.Low;
  const uint32_t component = w.ComponentOf[Root];
  order[Root] = low[Root] = ++time;
  w.Frames.clear();
  w.Pending.clear();
  w.Frames.push_back({Root, None, Offsets[Root]});
  while (!w.Frames.empty()) {
    TBlockSearch::TFrame& f = w.Frames.back();
    const uint32_t v = f.Vertex;
    if (f.Next < Offsets[v + 1]) {
      const uint32_t x = Adjacent[f.Next];
      const uint32_t e = Incident[f.Next++];
      if (e == f.Via || !admit(e)) continue;
      if (order[x] == 0) {
        w.Pending.push_back(e);
        order[x] = low[x] = ++time;
        w.ComponentOf[x] = component;
        w.Frames.push_back({x, e, Offsets[x]});
      } else if (order[x] < order[v]) {
        w.Pending.push_back(e);
        low[v] = std::min(low[v], order[x]);
      }
      continue;
    }
    const uint32_t via = f.Via;
    w.Frames.pop_back();
    if (w.Frames.empty()) break;
    const uint32_t u = w.Frames.back().Vertex;
    low[u] = std::min(low[u], low[v]);
    if (low[v] < order[u]) continue;
    // u cuts off what the search found below v: the edges met since it went down to v.
    for (;;) {
      const uint32_t e = w.Pending.back();
      w.Pending.pop_back();
      w.BlockOf[e] = blocks;
      if (e == via) break;
    }
    ++blocks;
  }
}

// The blocks of a graph, the parts of it in which every two edges lie on one loop (an edge on
// no loop is a block of its own), by a depth-first search without recursion: the block of
// every edge used (none, ~0u, for the others), and the component of every vertex (the first
// vertex the search met in it). Per vertex v its edges are those from Offsets[v] to
// Offsets[v + 1] in Incident, each with its other end beside it in Adjacent; Use[e] tells
// whether edge e is there.
uint32_t Blocks(const std::vector<uint32_t>& Offsets, const std::vector<uint32_t>& Incident,
                const std::vector<uint32_t>& Adjacent, const std::vector<uint8_t>& Use, TBlockSearch& w) {
  const std::size_t vertices = Offsets.size() - 1;
  w.BlockFrom.Base = w.ComponentFrom.Base = -1;
  w.BlockOf.assign(Use.size(), ~0u);
  w.ComponentOf.resize(vertices);
  std::iota(w.ComponentOf.begin(), w.ComponentOf.end(), 0u);
  w.Order.assign(vertices, 0);
  w.Low.resize(vertices);
  uint32_t time = 0, blocks = 0;
  for (uint32_t root = 0; root < vertices; ++root)
    if (w.Order[root] == 0)
      BlocksFrom(root, Offsets, Incident, Adjacent, [&](uint32_t e) { return Use[e] != 0; }, w, time, blocks);
  return blocks;
}

// Whether a fault of the kind at K flows, given what the groups say of a pair of its
// conductors. An equation below 1 stands for a conductor that is there and joined to nothing.
template <class Pair>
bool AnyPairOfTheFault(const T9Integer& K, int32_t Kind, Pair flows) {
  const TFaultLinks links = FaultKindLinks(Kind);
  int32_t joined[4];
  int32_t n = 0;
  const auto add = [&](int32_t e) {
    for (int32_t i = 0; i < n; ++i)
      if (joined[i] == e) return;
    if (n < 4) joined[n++] = e;
  };
  for (int32_t l = 0; l < links.Count; ++l) {
    const int32_t a = K[links.Links[l].A], b = K[links.Links[l].B];
    if (a == 0 || b == 0 || a == b) continue;
    add(a);
    add(b);
  }
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = i + 1; j < n; ++j)
      if (flows(joined[i], joined[j])) return true;
  return false;
}

}  // namespace kortsluitgroepen_detail

TModelConductors ModelConductorsOf(TNetwerk& Netwerk, int32_t N, double Frequency) {
  using namespace kortsluitgroepen_detail;
  TModelConductors c;
  TRoles roles{std::vector<uint8_t>(static_cast<std::size_t>(std::max(N, 0)) + 1, 0)};
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* m = NodeModel(node)) roles.Mark9(m->K);
    for (TElement* e : node->ElementLijst) {
      TWexa9Element* m = ElementModel(e);
      if (m == nullptr) continue;
      roles.Mark9(m->K);
      for (const TWexa9Node* own : {m->NodeVoor, m->NodeAchter})
        if (own != nullptr) roles.Mark9(own->K);
      for (const TWexa4Node* inverter : {m->NodePV, m->NodeWind})
        if (inverter != nullptr) roles.Mark(inverter->K, 4, 4, 4);
      if (m->Branch != nullptr) {
        roles.MarkBranch(*m->Branch);
        if (GetElementKindCode(e) == ekAansluiting) AddBlocks(*m->Branch, true, c);
      }
      AddSwitches(m->Prot, 0, 3, c);
      AddSwitches(m->HouseProt, 0, 3, c);
      AddMachine(*e, *m, Frequency, c);
    }
  }
  for (TTak* branch : Netwerk.TakLijst) {
    const TWexa9Branch* B = BranchModel(branch);
    if (B == nullptr) continue;
    roles.MarkBranch(*B);
    const uint8_t kind = GetBranchKindCode(branch);
    if (kind == tkKabel || kind == tkTrafo) AddBlocks(*B, kind == tkKabel, c);
    AddSwitches(B->FirstProt, 0, 3, c);
    AddSwitches(B->SecProt, 0, 3, c);
    AddSwitches(B->First_h_Prot, 1, 4, c);
    AddSwitches(B->Sec_h_Prot, 1, 4, c);
  }
  std::sort(c.Blocks.begin(), c.Blocks.end(),
            [](const TModelConductors::TBlock& a, const TModelConductors::TBlock& b) { return a.First < b.First; });
  std::sort(c.SwitchEntries.begin(), c.SwitchEntries.end());
  c.Neutral.resize(roles.Of.size());
  for (std::size_t e = 0; e < roles.Of.size(); ++e) c.Neutral[e] = roles.Of[e] == 2 ? 1 : 0;
  return c;
}

TConductorGroups::TConductorGroups(const TSparseComplexArray& Values, const TSparseIntegerArray& Rows,
                                   const TSparseIntegerArray& Cols, int32_t NNZ, int32_t N,
                                   const std::vector<int32_t>& Driving, const TModelConductors& c) {
  using namespace kortsluitgroepen_detail;
  const auto size = static_cast<std::size_t>(std::max(N, 0)) + 1;
  const std::size_t entries = EntryCount(Values, Rows, Cols, NNZ);
  const auto valid = [&](std::size_t i) {
    return Rows[i] >= 1 && Rows[i] <= N && Cols[i] >= 1 && Cols[i] <= N && NonZero(Values[i]);
  };
  // What each equation reaches by itself. A row reaches earth when it sums to more than its
  // seed, against the size of its entries: rounding leaves some units of 1e-16 of that size,
  // an earthing of 1 kOhm beside the 1e5 S of a closed switch still 1e-8.
  reach_.assign(size, 0);
  {
    std::vector<TComplex> sum(size, ComplexZero);
    std::vector<double> magnitude(size, 0.0);
    for (std::size_t i = 1; i <= entries; ++i) {
      if (!valid(i)) continue;
      const auto r = static_cast<std::size_t>(Rows[i]);
      sum[r] += Values[i];
      magnitude[r] += GetComplexModulus(Values[i]);
    }
    constexpr double Earthed = 1e-10;
    for (std::size_t r = 1; r < size; ++r)
      if (GetComplexModulus(sum[r] - DiagonalSeed) > Earthed * magnitude[r]) reach_[r] = ReachesEarth;
  }
  for (const int32_t e : Driving)
    if (e >= 1 && static_cast<std::size_t>(e) < size) reach_[static_cast<std::size_t>(e)] |= HoldsSource;
  neutral_ = c.Neutral;
  neutral_.resize(size, 0);
  switches_ = c.Switches;
  machines_ = c.Machines;
  for (const TModelConductors::TMachine& m : machines_)
    if (m.Sustains) sustained_.insert(sustained_.end(), m.Driving.begin(), m.Driving.end());

  // The edges, from the entries: a cable's blocks give way to its conductors end to end and
  // its capacitances; a transformer's are its windings within a side and across.
  std::vector<uint32_t> all(size);
  std::iota(all.begin(), all.end(), 0u);
  std::vector<int32_t> transformerOf(c.Blocks.size(), -1);
  for (std::size_t b = 0; b < c.Blocks.size(); ++b) {
    if (c.Blocks[b].Cable) continue;
    transformerOf[b] = static_cast<int32_t>(terminals_.size());
    std::vector<int32_t> phases;
    for (const T9Integer* K : {&c.Blocks[b].Van, &c.Blocks[b].Naar})
      for (int32_t p = 1; p <= 3; ++p)
        if ((*K)[p] >= 1 && (*K)[p] <= N && neutral_[static_cast<std::size_t>((*K)[p])] == 0) phases.push_back((*K)[p]);
    terminals_.push_back(std::move(phases));
  }
  struct TEdge {
    uint32_t A, B;
    uint8_t Kind;
    int32_t Owner;
  };
  std::vector<TEdge> edges;
  const auto edge = [&](int32_t a, int32_t b, uint8_t kind, int32_t owner = -1) {
    if (a < 0 || b < 0 || a > N || b > N || a == b) return;
    edges.push_back({static_cast<uint32_t>(std::min(a, b)), static_cast<uint32_t>(std::max(a, b)), kind, owner});
  };
  // The entries of the induction machines' blocks, with their machine.
  std::vector<std::pair<int32_t, int32_t>> windings;
  for (std::size_t m = 0; m < machines_.size(); ++m)
    for (const int32_t e : machines_[m].Entries) windings.emplace_back(e, static_cast<int32_t>(m));
  std::sort(windings.begin(), windings.end());
  auto block = c.Blocks.begin();
  auto sw = c.SwitchEntries.begin();
  auto winding = windings.begin();
  for (std::size_t i = 1; i <= entries; ++i) {
    if (Rows[i] == Cols[i] || !valid(i)) continue;
    Unite(all, static_cast<uint32_t>(Rows[i]), static_cast<uint32_t>(Cols[i]));
    while (sw != c.SwitchEntries.end() && static_cast<std::size_t>(*sw) < i) ++sw;
    if (sw != c.SwitchEntries.end() && static_cast<std::size_t>(*sw) == i) continue;  // from the switches below
    while (winding != windings.end() && static_cast<std::size_t>(winding->first) < i) ++winding;
    if (winding != windings.end() && static_cast<std::size_t>(winding->first) == i) {
      edge(Rows[i], Cols[i], eWindings, winding->second);
      continue;
    }
    while (block != c.Blocks.end() && static_cast<std::size_t>(block->End) <= i) ++block;
    const bool in = block != c.Blocks.end() && static_cast<std::size_t>(block->First) <= i;
    if (in && block->Cable) continue;  // its conductors and capacitances below
    if (!in) {
      edge(Rows[i], Cols[i], ePassive);
    } else if (AcrossWindings(*block, Rows[i], Cols[i])) {
      edge(Rows[i], Cols[i], eAcross);
    } else if (WindingWithinSide(*block, Rows[i], Cols[i])) {
      edge(Rows[i], Cols[i], eWinding, transformerOf[static_cast<std::size_t>(block - c.Blocks.begin())]);
    } else {
      edge(Rows[i], Cols[i], ePassive);
    }
  }
  Flatten(all, reach_, all_);
  for (const auto& [a, b] : c.Through) edge(a, b, ePassive);
  for (const auto& [a, b] : c.Shunts) edge(a, b, eShunt);
  for (std::size_t r = 1; r < size; ++r)
    if ((reach_[r] & ReachesEarth) != 0) edge(static_cast<int32_t>(r), 0, eEarth);
  for (std::size_t m = 0; m < machines_.size(); ++m)
    for (const auto& [a, b] : machines_[m].Branches)
      edge(a, b, machines_[m].Sustains ? eSource : eMachine, static_cast<int32_t>(m));
  for (std::size_t s = 0; s < switches_.size(); ++s)
    edge(switches_[s].Van, switches_[s].Naar, eSwitch, static_cast<int32_t>(s));
  // An entry and its mirror, and what several blocks add at one place, join once. The edges are
  // ordered by their lower end, counted into one run per equation, and each run by the rest of
  // the key: the key is the whole edge, so this is the order a sort by it gives.
  const auto key = [](const TEdge& e) { return std::tie(e.A, e.B, e.Kind, e.Owner); };
  {
    std::vector<uint32_t> at(size + 1, 0);
    for (const TEdge& e : edges) ++at[e.A + 1];
    std::partial_sum(at.begin(), at.end(), at.begin());
    std::vector<TEdge> ordered(edges.size());
    std::vector<uint32_t> next(at.begin(), at.end() - 1);
    for (const TEdge& e : edges) ordered[next[e.A]++] = e;
    for (std::size_t a = 0; a < size; ++a)
      if (at[a + 1] - at[a] > 1)
        std::sort(ordered.begin() + at[a], ordered.begin() + at[a + 1],
                  [&](const TEdge& x, const TEdge& y) { return key(x) < key(y); });
    edges.swap(ordered);
  }
  edges.erase(std::unique(edges.begin(), edges.end(), [&](const TEdge& x, const TEdge& y) { return key(x) == key(y); }),
              edges.end());

  // The groups along the series path and the phases without the switches, which every state
  // joins through those still closed; with the induction machines in the circuit, whose
  // windings join a three-phase one's phases through its star, and without them.
  const auto phaseEdge = [&](uint32_t a, uint32_t b) { return neutral_[a] == 0 && neutral_[b] == 0; };
  offsets_.assign(size + 1, 0);
  for (const TEdge& e : edges) {
    ++offsets_[e.A + 1];
    ++offsets_[e.B + 1];
  }
  for (int32_t gone = 0; gone < 2; ++gone) {
    std::vector<uint32_t> series(size), phase(size);
    std::iota(series.begin(), series.end(), 0u);
    std::iota(phase.begin(), phase.end(), 0u);
    for (const TEdge& e : edges) {
      if (e.Kind == ePassive || e.Kind == eWinding || e.Kind == eAcross || (e.Kind == eWindings && gone == 0))
        Unite(series, e.A, e.B);
      if ((e.Kind == ePassive || e.Kind == eWinding) && phaseEdge(e.A, e.B)) Unite(phase, e.A, e.B);
    }
    if (gone == 0)
      for (const TModelConductors::TMachine& m : machines_) {
        if (m.Sustains || m.Phase != 0) continue;
        const T9Integer& K = m.Model->K;
        for (int32_t p = 2; p <= 3; ++p)
          if (K[1] >= 1 && K[p] >= 1 && K[1] <= N && K[p] <= N && phaseEdge(static_cast<uint32_t>(K[1]), static_cast<uint32_t>(K[p])))
            Unite(phase, static_cast<uint32_t>(K[1]), static_cast<uint32_t>(K[p]));
      }
    for (std::size_t e = 0; e < size; ++e) {
      series[e] = Root(series, static_cast<uint32_t>(e));
      phase[e] = Root(phase, static_cast<uint32_t>(e));
    }
    base_[gone].Series = std::move(series);
    base_[gone].Phase = std::move(phase);
    // What each group reaches along the series path, which a state's groups join.
    TBase& b = base_[gone];
    b.SeriesReach.assign(size, 0);
    for (std::size_t e = 1; e < size; ++e) b.SeriesReach[b.Series[e]] |= reach_[e];
  }
  std::partial_sum(offsets_.begin(), offsets_.end(), offsets_.begin());
  incident_.resize(offsets_.back());
  std::vector<uint32_t> next(offsets_.begin(), offsets_.end() - 1);
  windings_.assign(terminals_.size(), {});
  adjacent_.resize(offsets_.back());
  kind_.resize(edges.size());
  owner_.resize(edges.size());
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const TEdge& e = edges[i];
    kind_[i] = e.Kind;
    owner_[i] = e.Owner;
    adjacent_[next[e.A]] = e.B;
    incident_[next[e.A]++] = static_cast<uint32_t>(i);
    adjacent_[next[e.B]] = e.A;
    incident_[next[e.B]++] = static_cast<uint32_t>(i);
    if (e.Kind == eWinding && e.Owner >= 0) windings_[static_cast<std::size_t>(e.Owner)].push_back(static_cast<uint32_t>(i));
    if (e.Kind == eSwitch) switchEdges_.push_back(static_cast<uint32_t>(i));
    if (e.Kind == eSource) sourceEdges_.push_back(static_cast<uint32_t>(i));
    if (e.Kind == eMachine) machineEdges_.push_back(static_cast<uint32_t>(i));
    if (e.Kind == eShunt) shuntEdges_.push_back(static_cast<uint32_t>(i));
  }
  // Every switch closed with the induction machines in the circuit; without them, the phases'
  // liveness is taken the first time a state of that way asks for it.
  TConductorWork work;
  const std::vector<uint8_t> closed(switches_.size(), 0);
  Evaluate(closed, false, first_, work);
  closedBlocks_[0] = work.Search.Count;
  EvaluateLoops(closed, false, first_, work);
  closedBlocks_[1] = work.LoopSearch.Count;
  LiveOf(base_[0].Phase, work.Live, base_[0].PhaseLive);
  gone_ = std::make_unique<TGoneSearch>();
  closedUse_ = std::make_unique<TClosedUse>();
}

void TConductorGroups::LiveOf(const std::vector<uint32_t>& Phase, const std::vector<uint8_t>& Live,
                              std::vector<uint8_t>& PhaseLive) {
  PhaseLive.assign(Phase.size(), 0);
  for (std::size_t e = 1; e < Phase.size(); ++e) PhaseLive[Phase[e]] |= Live[e];
}

const std::vector<uint8_t>& TConductorGroups::PhaseLive(bool Gone) const {
  if (!Gone || !gone_) return base_[Gone ? 1 : 0].PhaseLive;
  std::call_once(gone_->LiveOnce, [this] {
    TConductorWork work;
    TConductorState state;
    Evaluate(std::vector<uint8_t>(switches_.size(), 0), true, state, work);
    LiveOf(base_[1].Phase, work.Live, gone_->PhaseLive);
  });
  return gone_->PhaseLive;
}

const TConductorGroups::TClosedSearch& TConductorGroups::GoneSearch(bool Loops) const {
  std::call_once(gone_->Once, [this] {
    const std::vector<uint8_t> closed(switches_.size(), 0);
    std::vector<uint8_t> use;
    TBlockSearch search;
    for (int32_t loops = 0; loops < 2; ++loops) {
      InUse(closed, true, use);
      if (loops != 0)
        for (const uint32_t i : shuntEdges_) use[i] = 1;
      TClosedSearch& c = gone_->Closed[loops];
      c.Blocks = kortsluitgroepen_detail::Blocks(offsets_, incident_, adjacent_, use, search);
      c.BlockOf = std::move(search.BlockOf);
      c.ComponentOf = std::move(search.ComponentOf);
    }
  });
  return gone_->Closed[Loops ? 1 : 0];
}

void TConductorGroups::EvaluateSeries(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State,
                                      TConductorWork& Work) const {
  using namespace kortsluitgroepen_detail;
  const std::size_t size = neutral_.size();
  const std::vector<uint32_t>& baseSeries = base_[Gone ? 1 : 0].Series;
  std::vector<uint32_t>& series = Work.Series;
  series.resize(size);
  std::iota(series.begin(), series.end(), 0u);
  for (std::size_t s = 0; s < switches_.size(); ++s) {
    if (s < Open.size() && Open[s] != 0) continue;
    const auto a = static_cast<uint32_t>(switches_[s].Van), b = static_cast<uint32_t>(switches_[s].Naar);
    if (a >= size || b >= size) continue;
    Unite(series, baseSeries[a], baseSeries[b]);
  }
  // Each group reaches what the groups without the switches joined in it do; an equation's
  // group is asked for where needed.
  State.Series.Group.clear();
  State.Series.Reach.assign(size, 0);
  const std::vector<uint8_t>& baseReach = base_[Gone ? 1 : 0].SeriesReach;
  for (std::size_t g = 0; g < size; ++g)
    if (baseSeries[g] == g) State.Series.Reach[Root(series, static_cast<uint32_t>(g))] |= baseReach[g];
  State.Series.Joined.swap(series);
  State.SeriesTaken = true;
}

void TConductorGroups::Evaluate(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State,
                                TConductorWork& Work, bool Series) const {
  using namespace kortsluitgroepen_detail;
  const std::size_t size = neutral_.size();
  const auto isOpen = [&](std::size_t s) { return s < Open.size() && Open[s] != 0; };
  const std::vector<uint32_t>& basePhase = base_[Gone ? 1 : 0].Phase;

  // Along the phases (and the series path, where wanted): the groups without the switches,
  // joined through those still closed.
  {
    std::vector<uint32_t>& phase = Work.Phase;
    phase.resize(size);
    std::iota(phase.begin(), phase.end(), 0u);
    for (std::size_t s = 0; s < switches_.size(); ++s) {
      if (isOpen(s)) continue;
      const auto a = static_cast<uint32_t>(switches_[s].Van), b = static_cast<uint32_t>(switches_[s].Naar);
      if (a >= size || b >= size) continue;
      if (neutral_[a] == 0 && neutral_[b] == 0) Unite(phase, basePhase[a], basePhase[b]);
    }
    State.Gone = Gone;
    State.SeriesTaken = false;
    if (Series) EvaluateSeries(Open, Gone, State, Work);
  }

  // The loops of conductors, windings, links and earth electrodes, and the transformers
  // driven through them: a source's voltage drives the windings in a loop with it, and a
  // transformer whose windings one side drives passes it on to its other side's.
  std::vector<uint8_t>& use = Work.Use;
  InUse(Open, Gone, use);
  TBlockSearch& search = Work.Search;
  const uint32_t blocks = SearchBlocks(Open, Gone, false, use, search);
  const std::vector<uint32_t>& blockOf = search.BlockOf;
  std::vector<uint8_t>& driving = Work.Driving;
  driving.assign(blocks, 0);
  for (const uint32_t i : sourceEdges_)
    if (blockOf[i] < blocks) driving[blockOf[i]] = 1;
  // A loop through the neutral, the protective conductor or the earth alone carries no voltage:
  // a transformer is driven, and a machine fed, only where one of its phases is also live, along
  // the phases from a source that keeps its voltage or from a transformer so driven.
  std::vector<uint32_t>& phase = Work.Phase;
  std::vector<uint8_t>& liveGroup = Work.LiveGroup;
  liveGroup.assign(size, 0);
  const auto groupOf = [&](int32_t e) { return Root(phase, basePhase[static_cast<std::size_t>(e)]); };
  const auto isPhase = [&](int32_t e) {
    return e >= 1 && static_cast<std::size_t>(e) < size && neutral_[static_cast<std::size_t>(e)] == 0;
  };
  const auto anyLive = [&](const std::vector<int32_t>& conductors) {
    return std::any_of(conductors.begin(), conductors.end(),
                       [&](int32_t e) { return isPhase(e) && liveGroup[groupOf(e)] != 0; });
  };
  for (const int32_t e : sustained_)
    if (isPhase(e)) liveGroup[groupOf(e)] = 1;
  std::vector<uint8_t>& driven = Work.Driven;
  driven.assign(windings_.size(), 0);
  for (bool more = true; more;) {
    more = false;
    for (std::size_t t = 0; t < windings_.size(); ++t) {
      if (driven[t] != 0) continue;
      const auto& w = windings_[t];
      if (std::none_of(w.begin(), w.end(), [&](uint32_t i) { return driving[blockOf[i]] != 0; }) ||
          !anyLive(terminals_[t]))
        continue;
      driven[t] = 1;
      for (const uint32_t i : w) driving[blockOf[i]] = 1;
      for (const int32_t e : terminals_[t]) liveGroup[groupOf(e)] = 1;
      more = true;
    }
  }
  State.JoinedDirect.swap(search.ComponentOf);
  std::swap(State.JoinedDirectCopied, search.ComponentFrom);
  State.Fed.assign(machines_.size(), 0);
  for (std::size_t m = 0; m < machines_.size(); ++m)
    if (machines_[m].Sustains) State.Fed[m] = 1;
  for (const uint32_t i : machineEdges_) {
    if (blockOf[i] >= blocks || driving[blockOf[i]] == 0) continue;
    const auto m = static_cast<std::size_t>(owner_[i]);
    if (anyLive(machines_[m].Driving)) State.Fed[m] = 1;
  }

  // A phase is live from a source that keeps its voltage and from a driven transformer, and its
  // group holds a source; an equation's group is asked for where needed.
  {
    std::vector<uint8_t>& live = Work.Live;
    live.assign(size, 0);
    State.Phase.Group.clear();
    State.Phase.Reach.assign(size, 0);
    const auto holds = [&](int32_t e) {
      live[static_cast<std::size_t>(e)] = HoldsSource;
      State.Phase.Reach[Root(phase, basePhase[static_cast<std::size_t>(e)])] |= HoldsSource;
    };
    for (const int32_t e : sustained_)
      if (e >= 1 && static_cast<std::size_t>(e) < size && neutral_[static_cast<std::size_t>(e)] == 0) holds(e);
    for (std::size_t t = 0; t < terminals_.size(); ++t)
      if (driven[t] != 0)
        for (const int32_t e : terminals_[t]) holds(e);
    State.Phase.Joined.swap(phase);
  }

  State.Driven.swap(driven);
  // The loops without the capacitances.
  State.BlocksDirect.swap(search.BlockOf);
  std::swap(State.BlocksDirectCopied, search.BlockFrom);
  State.ThroughDirect.swap(driving);
  State.Loops = false;
}

void TConductorGroups::EvaluateLoops(const std::vector<uint8_t>& Open, bool Gone, TConductorState& State,
                                     TConductorWork& Work) const {
  using namespace kortsluitgroepen_detail;
  // The loops a fault can close, also through the capacitances, and those of them that pass
  // through a driving voltage.
  std::vector<uint8_t>& use = Work.Use;
  InUse(Open, Gone, use);
  for (const uint32_t i : shuntEdges_) use[i] = 1;
  TBlockSearch& search = Work.LoopSearch;
  const std::vector<uint32_t>& blockOf = search.BlockOf;
  const std::vector<uint8_t>& driven = State.Driven;
  const uint32_t loops = SearchBlocks(Open, Gone, true, use, search);
  std::vector<uint8_t>& through = Work.Driving;
  through.assign(loops, 0);
  const auto drives = [&](uint32_t i) {
    if (blockOf[i] < loops) through[blockOf[i]] = 1;
  };
  for (const uint32_t i : sourceEdges_) drives(i);
  for (std::size_t t = 0; t < windings_.size(); ++t)
    if (driven[t] != 0)
      for (const uint32_t i : windings_[t]) drives(i);
  State.Blocks.swap(search.BlockOf);
  std::swap(State.BlocksCopied, search.BlockFrom);
  State.Through.swap(through);
  State.Joined.swap(search.ComponentOf);
  std::swap(State.JoinedCopied, search.ComponentFrom);
  State.Loops = true;
}

uint32_t TConductorGroups::SearchBlocks(const std::vector<uint8_t>& Open, bool Gone, bool Loops,
                                        const std::vector<uint8_t>& Use, TBlockSearch& w) const {
  using namespace kortsluitgroepen_detail;
  // While the groups are being built, every search is whole.
  if (Gone && !gone_) return w.Count = Blocks(offsets_, incident_, adjacent_, Use, w);
  const TClosedSearch* gone = Gone ? &GoneSearch(Loops) : nullptr;
  const std::vector<uint32_t>& blockOf = gone ? gone->BlockOf : Loops ? first_.Blocks : first_.BlocksDirect;
  if (blockOf.empty()) return w.Count = Blocks(offsets_, incident_, adjacent_, Use, w);
  // A copy of the closed search, by putting back what an earlier search from it wrote where the
  // room holds that one.
  const int32_t base = (gone ? 2 : 0) + (Loops ? 1 : 0);
  const auto copy = [base](const std::vector<uint32_t>& from, std::vector<uint32_t>& to, TCopiedSearch& copied) {
    if (copied.Base == base && to.size() == from.size())
      for (const uint32_t i : copied.Written) to[i] = from[i];
    else
      to = from;
    copied.Base = base;
    copied.Written.clear();
  };
  copy(blockOf, w.BlockOf, w.BlockFrom);
  copy(gone ? gone->ComponentOf : Loops ? first_.Joined : first_.JoinedDirect, w.ComponentOf, w.ComponentFrom);
  const std::size_t vertices = offsets_.size() - 1;
  w.Order.resize(vertices);
  w.Low.resize(vertices);
  if (w.Seen.size() != vertices) w.Seen.assign(vertices, 0);
  w.Taken.clear();
  w.Split.clear();
  uint32_t time = 0, blocks = gone ? gone->Blocks : closedBlocks_[Loops ? 1 : 0];
  const auto walk = [&w] {
    if (++w.Walk == 0) {
      std::fill(w.Seen.begin(), w.Seen.end(), 0u);
      w.Walk = 1;
    }
    return w.Walk;
  };
  for (const uint32_t i : switchEdges_) {
    const auto s = static_cast<std::size_t>(owner_[i]);
    if (s >= Open.size() || Open[s] == 0) continue;
    w.BlockOf[i] = ~0u;
    w.BlockFrom.Written.push_back(i);
    const uint32_t b = blockOf[i];
    if (std::find(w.Taken.begin(), w.Taken.end(), b) != w.Taken.end()) continue;
    w.Taken.push_back(b);
    // The vertices of the block, then its blocks without the open switches, from each part it
    // falls into.
    const uint32_t stamp = walk();
    const auto root = static_cast<uint32_t>(switches_[s].Van);
    w.Met.assign(1, root);
    w.Seen[root] = stamp;
    // The search below writes the block of its edges and the component of its vertices alone.
    for (std::size_t m = 0; m < w.Met.size(); ++m) {
      const uint32_t v = w.Met[m];
      for (uint32_t k = offsets_[v]; k < offsets_[v + 1]; ++k) {
        if (blockOf[incident_[k]] != b) continue;
        w.BlockFrom.Written.push_back(incident_[k]);
        if (w.Seen[adjacent_[k]] != stamp) {
          w.Seen[adjacent_[k]] = stamp;
          w.Met.push_back(adjacent_[k]);
        }
      }
    }
    w.ComponentFrom.Written.insert(w.ComponentFrom.Written.end(), w.Met.begin(), w.Met.end());
    for (const uint32_t v : w.Met) w.Order[v] = 0;
    int32_t parts = 0;
    for (const uint32_t v : w.Met)
      if (w.Order[v] == 0) {
        ++parts;
        BlocksFrom(v, offsets_, incident_, adjacent_, [&](uint32_t e) { return Use[e] != 0 && blockOf[e] == b; }, w,
                   time, blocks);
      }
    if (parts > 1) w.Split.insert(w.Split.end(), w.Met.begin(), w.Met.end());
  }
  // A block that falls apart splits its component. Each part holds a vertex of such a block:
  // every part is walked, and given a component of its own, but the one part too large to
  // walk, which keeps the component's. Where two are, the whole graph is searched again.
  if (w.Split.empty()) return w.Count = blocks;
  const std::size_t most = vertices / 32 + 64;
  if (w.Walk > ~0u - static_cast<uint32_t>(w.Split.size()) - 2) {
    std::fill(w.Seen.begin(), w.Seen.end(), 0u);
    w.Walk = 0;
  }
  const uint32_t first = w.Walk + 1;
  auto component = static_cast<uint32_t>(vertices);
  bool large = false;
  for (const uint32_t from : w.Split) {
    if (w.Seen[from] >= first) continue;
    const uint32_t stamp = ++w.Walk;
    w.Part.assign(1, from);
    w.Seen[from] = stamp;
    // Whole; or it meets a vertex another walk met, which lies in the part too large to walk; or
    // it grows too large itself.
    enum { Whole, InLarge, Large } part = Whole;
    for (std::size_t m = 0; m < w.Part.size() && part == Whole; ++m) {
      const uint32_t v = w.Part[m];
      for (uint32_t k = offsets_[v]; k < offsets_[v + 1] && part == Whole; ++k) {
        const uint32_t x = adjacent_[k];
        if (Use[incident_[k]] == 0 || w.Seen[x] == stamp) continue;
        if (w.Seen[x] >= first) {
          part = InLarge;
        } else if (w.Part.size() >= most) {
          part = Large;
        } else {
          w.Seen[x] = stamp;
          w.Part.push_back(x);
        }
      }
    }
    if (part == Whole) {
      for (const uint32_t v : w.Part) w.ComponentOf[v] = component;
      w.ComponentFrom.Written.insert(w.ComponentFrom.Written.end(), w.Part.begin(), w.Part.end());
      ++component;
    } else if (part == Large) {
      if (large) return w.Count = Blocks(offsets_, incident_, adjacent_, Use, w);
      large = true;
    }
  }
  return w.Count = blocks;
}

void TConductorGroups::UsedWithEveryClosed(bool Gone, std::vector<uint8_t>& Use) const {
  uint8_t used[eSwitch + 1];
  for (int32_t k = 0; k <= eSwitch; ++k)
    used[k] = k != eShunt && k != eAcross && !(Gone && (k == eMachine || k == eWindings)) ? 1 : 0;
  Use.resize(kind_.size());
  for (std::size_t i = 0; i < kind_.size(); ++i) Use[i] = used[kind_[i]];
}

void TConductorGroups::InUse(const std::vector<uint8_t>& Open, bool Gone, std::vector<uint8_t>& Use) const {
  if (!closedUse_) {
    UsedWithEveryClosed(Gone, Use);
    for (const uint32_t i : switchEdges_) {
      const auto s = static_cast<std::size_t>(owner_[i]);
      if (s < Open.size() && Open[s] != 0) Use[i] = 0;
    }
    return;
  }
  TClosedUse& c = *closedUse_;
  std::call_once(c.Once, [this, &c] {
    // Each switch joins its two equations by one edge, if any (its mirror and repeats are one).
    c.EdgeOfSwitch.assign(switches_.size(), ~0u);
    for (const uint32_t i : switchEdges_) c.EdgeOfSwitch[static_cast<std::size_t>(owner_[i])] = i;
    for (const bool gone : {false, true}) UsedWithEveryClosed(gone, c.Use[gone ? 1 : 0]);
  });
  const std::vector<uint8_t>& closed = c.Use[Gone ? 1 : 0];
  Use.assign(closed.begin(), closed.end());
  const std::size_t switches = std::min(Open.size(), c.EdgeOfSwitch.size());
  for (std::size_t s = 0; s < switches; ++s)
    if (Open[s] != 0 && c.EdgeOfSwitch[s] != ~0u) Use[c.EdgeOfSwitch[s]] = 0;
}

bool TConductorGroups::Apart(const std::vector<uint32_t>& BlockOf, const std::vector<uint8_t>& Through, uint32_t a,
                             uint32_t b) const {
  if (a == b) return false;
  // Which of the two walks met an equation.
  std::unordered_map<uint32_t, uint8_t> met{{a, 0}, {b, 1}};
  std::vector<uint32_t> walks[2] = {{a}, {b}};
  std::size_t next[2] = {0, 0};
  for (;;)
    for (uint8_t side = 0; side < 2; ++side) {
      std::vector<uint32_t>& walk = walks[side];
      if (next[side] == walk.size()) return true;
      const uint32_t v = walk[next[side]++];
      for (uint32_t k = offsets_[v]; k < offsets_[v + 1]; ++k) {
        const uint32_t block = BlockOf[incident_[k]];
        if (block >= Through.size() || Through[block] != 0) continue;
        const auto [at, added] = met.emplace(adjacent_[k], side);
        if (added)
          walk.push_back(adjacent_[k]);
        else if (at->second != side)
          return false;
      }
    }
}

bool TConductorGroups::Floating(int32_t e) const {
  if (e < 1 || static_cast<std::size_t>(e) >= all_.Group.size()) return false;
  return (all_.Reach[all_.Group[static_cast<std::size_t>(e)]] & kortsluitgroepen_detail::ReachesEarth) == 0;
}

uint32_t TConductorGroups::GroupOf(const TConductorState& State, bool Series, std::size_t e) const {
  const TConductorState::TGrouping& g = Series ? State.Series : State.Phase;
  const TBase& b = base_[State.Gone ? 1 : 0];
  uint32_t x = (Series ? b.Series : b.Phase)[e];
  while (g.Joined[x] != x) x = g.Joined[x];
  return x;
}

bool TConductorGroups::WayBack(int32_t a, int32_t b) const {
  using namespace kortsluitgroepen_detail;
  const TConductorState::TGrouping& s = first_.Series;
  if (a < 1 || b < 1 || static_cast<std::size_t>(a) >= s.Reach.size() || static_cast<std::size_t>(b) >= s.Reach.size())
    return false;
  const uint32_t ga = GroupOf(first_, true, static_cast<std::size_t>(a));
  const uint32_t gb = GroupOf(first_, true, static_cast<std::size_t>(b));
  return ga == gb || ((s.Reach[ga] & ReachesEarth) != 0 && (s.Reach[gb] & ReachesEarth) != 0);
}

bool TConductorGroups::Live(int32_t e) const {
  const TConductorState::TGrouping& p = first_.Phase;
  return e >= 1 && static_cast<std::size_t>(e) < p.Reach.size() && neutral_[static_cast<std::size_t>(e)] == 0 &&
         (p.Reach[GroupOf(first_, false, static_cast<std::size_t>(e))] & kortsluitgroepen_detail::HoldsSource) != 0;
}

bool TConductorGroups::Driven(const T9Integer& K) const { return Live(K[1]) || Live(K[2]) || Live(K[3]); }

template <class TDead>
bool TConductorGroups::FaultFlowsWith(const TConductorState& State, const T9Integer& K, int32_t Kind,
                                      TDead dead) const {
  using namespace kortsluitgroepen_detail;
  const auto known = [&](int32_t e) { return e >= 1 && static_cast<std::size_t>(e) < neutral_.size(); };
  const auto live = [&](int32_t e) {
    return known(e) && neutral_[static_cast<std::size_t>(e)] == 0 &&
           (State.Phase.Reach[GroupOf(State, false, static_cast<std::size_t>(e))] & HoldsSource) != 0;
  };
  return AnyPairOfTheFault(K, Kind, [&](int32_t a, int32_t b) {
    if (!(live(a) || live(b)) || dead(a) || dead(b)) return false;
    const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
    // Between two phases the loop closes through no capacitance.
    const bool phases = neutral_[x] == 0 && neutral_[y] == 0;
    const std::vector<uint32_t>& joined = phases ? State.JoinedDirect : State.Joined;
    return joined[x] == joined[y] && Apart(phases ? State.BlocksDirect : State.Blocks,
                                           phases ? State.ThroughDirect : State.Through, static_cast<uint32_t>(a),
                                           static_cast<uint32_t>(b));
  });
}

bool TConductorGroups::FaultFlows(const TConductorState& State, const T9Integer& K, int32_t Kind) const {
  return FaultFlowsWith(State, K, Kind, [&](int32_t e) {
    return e < 1 || static_cast<std::size_t>(e) >= neutral_.size() ||
           State.Series.Reach[GroupOf(State, true, static_cast<std::size_t>(e))] == 0;
  });
}

bool TSwitchedGroups::Reaches(int32_t Grouping, int32_t e, uint8_t Wanted, bool Gone) {
  const TConductorGroups::TBase& b = g_.base_[Gone ? 1 : 0];
  const std::vector<uint32_t>& group = Grouping == 0 ? b.Series : b.Phase;
  const std::vector<uint8_t>& reach = Grouping == 0 ? b.SeriesReach : g_.PhaseLive(Gone);
  const TSwitchesOf& joins = Joins(Gone, Grouping);
  const uint32_t from = group[static_cast<std::size_t>(e)];
  if ((reach[from] & Wanted) != 0) return true;
  if (met_.size() != group.size()) met_.assign(group.size(), 0);
  if (++stamp_ == 0) {  // every stamp used: start again
    std::fill(met_.begin(), met_.end(), 0u);
    stamp_ = 1;
  }
  met_[from] = stamp_;
  walk_.assign(1, from);
  for (std::size_t m = 0; m < walk_.size(); ++m) {
    const uint32_t g = walk_[m];
    for (uint32_t k = joins.Offsets[g]; k < joins.Offsets[g + 1]; ++k) {
      const auto [sw, next] = joins.Next[k];
      const TModelConductors::TSwitch& s = g_.switches_[sw];
      if (s.P->Uit[s.Slot] || met_[next] == stamp_) continue;
      if ((reach[next] & Wanted) != 0) return true;
      met_[next] = stamp_;
      walk_.push_back(next);
    }
  }
  return false;
}

const TSwitchedGroups::TSwitchesOf& TSwitchedGroups::Joins(bool Gone, int32_t Grouping) {
  TSwitchesOf& joins = joins_[Gone ? 1 : 0][Grouping];
  if (!joins.Offsets.empty()) return joins;
  // The switches between the groups, along the phases those between two phases.
  const TConductorGroups::TBase& b = g_.base_[Gone ? 1 : 0];
  const std::vector<uint32_t>& group = Grouping == 0 ? b.Series : b.Phase;
  const std::size_t size = g_.neutral_.size();
  const std::vector<TModelConductors::TSwitch>& switches = g_.switches_;
  std::vector<std::pair<uint32_t, uint32_t>> ends;
  for (std::size_t s = 0; s < switches.size(); ++s) {
    const auto van = static_cast<std::size_t>(switches[s].Van), naar = static_cast<std::size_t>(switches[s].Naar);
    if (van >= size || naar >= size || (Grouping == 1 && (g_.neutral_[van] != 0 || g_.neutral_[naar] != 0))) continue;
    if (group[van] == group[naar]) continue;
    ends.emplace_back(group[van], static_cast<uint32_t>(s));
    ends.emplace_back(group[naar], static_cast<uint32_t>(s));
  }
  joins.Offsets.assign(size + 1, 0);
  for (const auto& [g, sw] : ends) ++joins.Offsets[g + 1];
  std::partial_sum(joins.Offsets.begin(), joins.Offsets.end(), joins.Offsets.begin());
  joins.Next.resize(ends.size());
  std::vector<uint32_t> at(joins.Offsets.begin(), joins.Offsets.end() - 1);
  for (const auto& [g, sw] : ends) {
    const TModelConductors::TSwitch& x = switches[sw];
    const uint32_t other = group[static_cast<std::size_t>(x.Van)] == g ? group[static_cast<std::size_t>(x.Naar)]
                                                                        : group[static_cast<std::size_t>(x.Van)];
    joins.Next[at[g]++] = {sw, other};
  }
  return joins;
}

bool TSwitchedGroups::MayFlow(const T9Integer& K, int32_t Kind, bool Gone) {
  using namespace kortsluitgroepen_detail;
  const std::size_t size = g_.neutral_.size();
  const auto known = [&](int32_t e) { return e >= 1 && static_cast<std::size_t>(e) < size; };
  const auto live = [&](int32_t e) {
    return known(e) && g_.neutral_[static_cast<std::size_t>(e)] == 0 && Reaches(1, e, HoldsSource, Gone);
  };
  const auto dead = [&](int32_t e) { return !known(e) || !Reaches(0, e, ReachesEarth | HoldsSource, Gone); };
  return AnyPairOfTheFault(K, Kind, [&](int32_t a, int32_t b) { return (live(a) || live(b)) && !dead(a) && !dead(b); });
}

bool TSwitchedGroups::FaultFlows(const T9Integer& K, int32_t Kind, bool Gone) {
  using namespace kortsluitgroepen_detail;
  if (!MayFlow(K, Kind, Gone)) return false;
  // A group along the series path reaches what a walk from it over the closed switches meets,
  // as the state's groups would join it.
  const std::size_t size = g_.neutral_.size();
  return g_.FaultFlowsWith(WithLoops(Gone), K, Kind, [&](int32_t e) {
    return e < 1 || static_cast<std::size_t>(e) >= size || !Reaches(0, e, ReachesEarth | HoldsSource, Gone);
  });
}

const TConductorState& TSwitchedGroups::Now(bool Gone) {
  TKept& k = Kept(Gone);
  if (!k.State.SeriesTaken) g_.EvaluateSeries(k.Open, Gone, k.State, work_);
  return k.State;
}

const TConductorState& TSwitchedGroups::WithLoops(bool Gone) {
  TKept& k = Kept(Gone);
  if (!k.State.Loops) g_.EvaluateLoops(k.Open, Gone, k.State, work_);
  return k.State;
}

TSwitchedGroups::TKept& TSwitchedGroups::Kept(bool Gone) {
  if (reading_ != TReading::Taken) {
    const std::vector<TModelConductors::TSwitch>& switches = g_.Switches();
    open_.resize(switches.size());
    // The protections lie apart in memory: each is asked into the cache a lead ahead of its turn.
    constexpr std::size_t Lead = 16;
    for (std::size_t s = 0; s < switches.size(); ++s) {
      if (s + Lead < switches.size()) __builtin_prefetch(&switches[s + Lead].P->Uit[switches[s + Lead].Slot]);
      open_[s] = switches[s].P->Uit[switches[s].Slot] ? 1 : 0;
    }
    if (reading_ == TReading::Wanted) reading_ = TReading::Taken;
  }
  ++clock_;
  for (TKept& k : kept_)
    if (k.Open == open_ && k.Gone == Gone) {
      k.Used = clock_;
      return k;
    }
  // A fault's states after a trip are mostly those of the faults at the places beside it.
  constexpr std::size_t Keep = 8;
  TKept* slot = nullptr;
  if (kept_.size() < Keep) {
    slot = &kept_.emplace_back();
  } else {
    slot = &*std::min_element(kept_.begin(), kept_.end(),
                              [](const TKept& a, const TKept& b) { return a.Used < b.Used; });
  }
  slot->Open = open_;
  slot->Gone = Gone;
  slot->Used = clock_;
  g_.Evaluate(open_, Gone, slot->State, work_, false);
  return *slot;
}

bool TStateSolver::BlockAtEquations(const std::vector<std::vector<TComplex>>& Rhs,
                                    std::vector<std::vector<TComplex>>& Out) {
  Out.resize(Rhs.size());
  for (std::size_t n = 0; n < Rhs.size(); ++n)
    if (!AtEquations(Rhs[n], Out[n])) return false;
  return true;
}

bool TStateSolver::Complete(TNodeComplexArray&) { return true; }

bool TStateSolver::Couplings(const std::vector<TAtEquations>&, const std::vector<TAtEquations>&, TComplexMatrix&) {
  return false;
}

bool TFactorsSolver::Along(const TAtEquations& At, bool Transposed, TAtEquations& Out) {
  at_.clear();
  for (const auto& [e, v] : At) at_.push_back(e);
  SparseReachedPositions(f_, at_.data(), static_cast<int32_t>(at_.size()), room_.Mark, path_);
  TComplex* W = room_.W.data();
  for (const auto& [e, v] : At) W[f_.SparsePosition[e]] += v;
  const bool finite = Transposed ? TransposedSubstituteRows(f_, path_, W) : ForwardSubstituteRows(f_, path_, W);
  Out.clear();
  for (const int32_t p : path_) {
    if (W[p].re != 0.0 || W[p].im != 0.0) Out.emplace_back(p, W[p]);
    W[p] = ComplexZero;
  }
  return finite;
}

bool TFactorsSolver::Couplings(const std::vector<TAtEquations>& Rhs, const std::vector<TAtEquations>& Readings,
                               TComplexMatrix& Out) {
  if (!f_.Factorised) return false;
  room_.Fit(f_.N);
  forward_.resize(Rhs.size());
  readings_.resize(Readings.size());
  for (std::size_t n = 0; n < Rhs.size(); ++n)
    if (!Along(Rhs[n], false, forward_[n])) return false;
  for (std::size_t m = 0; m < Readings.size(); ++m)
    if (!Along(Readings[m], true, readings_[m])) return false;
  // Each position reached, once, in increasing order; while the entries are placed, W holds at
  // each its place in that order (and is zero again after).
  std::vector<uint8_t>& mark = room_.Mark;
  if (mark.size() < static_cast<std::size_t>(f_.N) + 1) mark.resize(static_cast<std::size_t>(f_.N) + 1, 0);
  positions_.clear();
  for (const std::vector<TAtEquations>* lists : {&forward_, &readings_})
    for (const TAtEquations& list : *lists)
      for (const auto& [p, v] : list)
        if (mark[static_cast<std::size_t>(p)] == 0) {
          mark[static_cast<std::size_t>(p)] = 1;
          positions_.push_back(p);
        }
  std::sort(positions_.begin(), positions_.end());
  TComplex* W = room_.W.data();
  for (std::size_t k = 0; k < positions_.size(); ++k) {
    mark[static_cast<std::size_t>(positions_[k])] = 0;
    W[positions_[k]].re = static_cast<double>(k);
  }
  const auto place = [&](const std::vector<TAtEquations>& lists, std::vector<uint32_t>& at,
                         std::vector<TEntry>& entries) {
    at.assign(positions_.size() + 1, 0);
    std::size_t count = 0;
    for (const TAtEquations& list : lists) {
      count += list.size();
      for (const auto& [p, v] : list) ++at[static_cast<std::size_t>(W[p].re) + 1];
    }
    std::partial_sum(at.begin(), at.end(), at.begin());
    entries.resize(count);
    for (std::size_t i = 0; i < lists.size(); ++i)
      for (const auto& [p, v] : lists[i])
        entries[at[static_cast<std::size_t>(W[p].re)]++] = {static_cast<uint32_t>(i), v};
    // Each position's entries were placed from its start on: its start is where the one before ended.
    for (std::size_t k = positions_.size(); k > 0; --k) at[k] = at[k - 1];
    at[0] = 0;
  };
  place(forward_, forwardAt_, forwardEntries_);
  place(readings_, readingAt_, readingEntries_);
  for (const int32_t p : positions_) W[p] = ComplexZero;
  ZeroComplexMatrix(Out, std::max(Rhs.size(), Readings.size()));
  for (std::size_t k = 0; k < positions_.size(); ++k)
    for (uint32_t r = readingAt_[k]; r < readingAt_[k + 1]; ++r) {
      const TEntry& reading = readingEntries_[r];
      TComplex* row = Out[reading.Index + 1].data();
      for (uint32_t f = forwardAt_[k]; f < forwardAt_[k + 1]; ++f)
        row[forwardEntries_[f].Index + 1] += reading.Value * forwardEntries_[f].Value;
    }
  return true;
}

bool TFactorsSolver::Prepare(const std::vector<int32_t>& Equations) {
  if (!f_.Factorised) return false;
  equations_ = Equations;
  SparseReachedPositions(f_, equations_.data(), static_cast<int32_t>(equations_.size()), room_.Mark, room_.Path);
  room_.Fit(f_.N);
  return true;
}

bool TFactorsSolver::AtEquations(const std::vector<TComplex>& Rhs, std::vector<TComplex>& Out) {
  TComplex* W = room_.W.data();
  const auto at = [&](std::size_t i) { return static_cast<std::size_t>(f_.SparsePosition[equations_[i]]); };
  for (std::size_t i = 0; i < equations_.size(); ++i) W[at(i)] = Rhs[i];
  const bool finite = SubstituteOnPath(f_, room_.Path, W);
  Out.resize(equations_.size());
  for (std::size_t i = 0; i < equations_.size(); ++i) Out[i] = W[at(i)];
  for (const int32_t p : room_.Path) W[p] = ComplexZero;
  return finite;
}

namespace kortsluitgroepen_detail {

// V shaped as Base and holding its equations beyond F's, where it is another array.
void ShapedAs(const TSparseMatrix& F, const TNodeComplexArray& Base, TNodeComplexArray& V) {
  if (&V == &Base) return;
  V.resize(Base.size());
  if (!V.empty()) V[0] = Base[0];
  for (std::size_t e = static_cast<std::size_t>(F.N) + 1; e < Base.size(); ++e) V[e] = Base[e];
}

// A room left zero from its first `size` positions on as from the first: the positions of
// equations 1..N are 1..N, so a pass over those leaves each of them zero as it goes.
void LeftZero(const TSparseMatrix& F, std::size_t size, TNodeComplexArray& W) {
  const auto n = static_cast<std::size_t>(F.N) + 1;
  if (size < n)
    std::fill(W.begin(), W.begin() + static_cast<std::ptrdiff_t>(n), ComplexZero);
  else
    W[0] = ComplexZero;
}

}  // namespace kortsluitgroepen_detail

void TakeWhole(const TSparseMatrix& F, TNodeComplexArray& W, const TNodeComplexArray& Base, TNodeComplexArray& V) {
  using namespace kortsluitgroepen_detail;
  ShapedAs(F, Base, V);
  const std::size_t size = std::min(V.size(), static_cast<std::size_t>(F.N) + 1);
  for (std::size_t e = 1; e < size; ++e) {
    TComplex& w = W[static_cast<std::size_t>(F.SparsePosition[static_cast<int32_t>(e)])];
    V[e] = Base[e] + w;
    w = ComplexZero;
  }
  LeftZero(F, size, W);
}

void TakeWholeOfBoth(const TSparseMatrix& F, TNodeComplexArray& A, const TNodeComplexArray& Start,
                     TNodeComplexArray& Base, TNodeComplexArray& W, TNodeComplexArray& V) {
  using namespace kortsluitgroepen_detail;
  ShapedAs(F, Start, Base);
  ShapedAs(F, Base, V);
  const std::size_t size = std::min(V.size(), static_cast<std::size_t>(F.N) + 1);
  for (std::size_t e = 1; e < size; ++e) {
    const auto p = static_cast<std::size_t>(F.SparsePosition[static_cast<int32_t>(e)]);
    const TComplex b = Start[e] + A[p];
    Base[e] = b;
    V[e] = b + W[p];
    A[p] = W[p] = ComplexZero;
  }
  LeftZero(F, size, A);
  LeftZero(F, size, W);
}

void TakeWholeOnSolved(const TSparseMatrix& F, const TNodeComplexArray& Solved, TNodeComplexArray& Base,
                       TNodeComplexArray& W, TNodeComplexArray& V) {
  using namespace kortsluitgroepen_detail;
  ShapedAs(F, Base, V);
  const std::size_t size = std::min(V.size(), static_cast<std::size_t>(F.N) + 1);
  for (std::size_t e = 1; e < size; ++e) {
    const auto p = static_cast<std::size_t>(F.SparsePosition[static_cast<int32_t>(e)]);
    const TComplex b = Solved[p];
    Base[e] = b;
    V[e] = b + W[p];
    W[p] = ComplexZero;
  }
  LeftZero(F, size, W);
}

bool TFactorsSolver::SumWhole(const std::vector<TComplex>& Rhs, const TNodeComplexArray& Base, TNodeComplexArray& V) {
  TComplex* W = room_.W.data();
  for (std::size_t i = 0; i < equations_.size(); ++i) W[f_.SparsePosition[equations_[i]]] = Rhs[i];
  const bool finite = SubstituteFromPath(f_, room_.Path, W);
  TakeWhole(f_, room_.W, Base, V);
  return finite;
}

namespace kortsluitgroepen_detail {

// A state that starts where a share steps down starts on the new step, to the rounding of the
// time kept in the records.
constexpr double StepMargin = 1e-9;
// A machine's current is told from another by more than this (A), the precision a first state's
// fault current is taken to: a part of a state that the shares make below it is none.
constexpr double CurrentTolerance = 0.1;
// The protections' steps as the shares die down: each ends before a share is down to
// ProgressRatio of what it was at the step's start (judged at its smallest current, a step
// underrates the progress by about half of what the share loses in it), and from where the
// shares are down to ProgressFloor of what they were at the state's start, one step takes what
// is left (at most MostProgressSteps in all).
constexpr double ProgressRatio = 0.99;
constexpr double ProgressFloor = 0.02;
constexpr std::size_t MostProgressSteps = 256;

// Adds Part times the machine's injection to I.
void AddInjection(const TWexa9Element& model, TComplex part, TNodeComplexArray& I) {
  for (int32_t c = 1; c <= 9; ++c)
    if (model.K[c] >= 1 && static_cast<std::size_t>(model.K[c]) < I.size())
      I[static_cast<std::size_t>(model.K[c])] += model.Iinj[c] * part;
}

// The current of the sequence a machine runs on, from its phase currents: a three-phase machine's
// positive-sequence current, a single-phase machine's current.
TComplex Running(const TModelConductors::TMachine& m, const TComplex (&c)[4]) {
  if (m.Phase >= 1 && m.Phase <= 3) return c[m.Phase];
  static const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});
  return (c[1] + a * c[2] + a * a * c[3]) / 3.0;
}

// That current for the voltages V of the machine's conductors (1..4), drawn through its block.
TComplex RunningDrawn(const TModelConductors::TMachine& m, const TComplex (&V)[5]) {
  const TCY44& Y = m.Model->Machine().CY44;
  TComplex c[4] = {};
  for (int32_t i = 1; i <= 3; ++i)
    for (int32_t j = 1; j <= 4; ++j) c[i] += Y[i][j] * V[j];
  return Running(m, c);
}

}  // namespace kortsluitgroepen_detail

TFeedingMachines::TFeedingMachines(const TConductorGroups& Groups) : g_(Groups) {
  const std::vector<TModelConductors::TMachine>& machines = g_.Machines();
  for (std::size_t m = 0; m < machines.size(); ++m) {
    if (machines[m].Sustains) continue;
    order_.push_back(m);
    for (int32_t c = 1; c <= 4; ++c)
      if (machines[m].Model->K[c] >= 1) terminals_.push_back(machines[m].Model->K[c]);
  }
  std::sort(terminals_.begin(), terminals_.end());
  terminals_.erase(std::unique(terminals_.begin(), terminals_.end()), terminals_.end());
  gone_.assign(order_.size(), 0);
  held_.assign(order_.size(), ComplexOne);
}

void TFeedingMachines::Start(const TNodeComplexArray& Injections) {
  first_ = &Injections;
  std::fill(gone_.begin(), gone_.end(), 0);
  std::fill(held_.begin(), held_.end(), ComplexOne);
  feeding_ = order_.size();
}

double TFeedingMachines::Level(std::size_t k, double T) const {
  return g_.Machines()[order_[k]].Share.At(T + kortsluitgroepen_detail::StepMargin);
}

const TNodeComplexArray& TFeedingMachines::Injections(double T) {
  using namespace kortsluitgroepen_detail;
  const std::vector<TModelConductors::TMachine>& machines = g_.Machines();
  bool initial = true;
  for (std::size_t k = 0; k < order_.size() && initial; ++k) initial = gone_[k] == 0 && Level(k, T) == 1.0;
  if (initial) return *first_;
  // Each machine's driving current from its initial one to its level now, none once cut off.
  room_ = *first_;
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const double s = gone_[k] != 0 ? 0.0 : Level(k, T);
    const TComplex level = gone_[k] != 0 ? ComplexZero : TComplex{s, 0.0} + held_[k] * (1.0 - s);
    AddInjection(*machines[order_[k]].Model, level - ComplexOne, room_);
  }
  return room_;
}

bool TFeedingMachines::Settle(double T, TStateSolver& Solver, TNodeComplexArray& U, std::vector<TDecayStep>& Steps,
                              std::vector<TProgressStep>& Progress) {
  const bool decays = SettleState(T, Solver, U, Steps, Progress);
  // U whole on every way out, also where the state could not be settled.
  return Solver.Complete(U) && decays;
}

bool TFeedingMachines::SettleState(double T, TStateSolver& Solver, TNodeComplexArray& U,
                                   std::vector<TDecayStep>& Steps, std::vector<TProgressStep>& Progress) {
  using namespace kortsluitgroepen_detail;
  Steps.clear();
  Progress.clear();
  const std::vector<TModelConductors::TMachine>& machines = g_.Machines();
  const auto machine = [&](std::size_t k) -> const TModelConductors::TMachine& { return machines[order_[k]]; };
  const auto voltages = [&](std::size_t k, const auto& valueAt, TComplex (&V)[5]) {
    const TWexa9Element& model = *machine(k).Model;
    for (int32_t c = 1; c <= 4; ++c) V[c] = model.K[c] >= 1 ? valueAt(model.K[c]) : ComplexZero;
  };
  // The machines still fed: what drives them (their level, of their driving current g) and what
  // they draw of their running sequence beyond it.
  fed_.clear();
  level_.clear();
  driving_.clear();
  x_.assign(1, ComplexZero);
  equations_.clear();
  for (std::size_t k = 0; k < order_.size(); ++k) {
    if (gone_[k] != 0) continue;
    const T9Complex& Iinj = machine(k).Model->Iinj;
    const TComplex own[4] = {ComplexZero, Iinj[1], Iinj[2], Iinj[3]};
    const TComplex g = Running(machine(k), own);
    const double s = Level(k, T);
    const TComplex level = TComplex{s, 0.0} + held_[k] * (1.0 - s);
    TComplex V[5];
    voltages(k, [&](int32_t e) { return U[static_cast<std::size_t>(e)]; }, V);
    fed_.push_back(k);
    level_.push_back(level);
    driving_.push_back(g);
    x_.push_back(RunningDrawn(machine(k), V) - level * g);
    for (int32_t c = 1; c <= 4; ++c)
      if (machine(k).Model->K[c] >= 1) equations_.push_back(machine(k).Model->K[c]);
  }
  if (fed_.empty()) return false;
  std::sort(equations_.begin(), equations_.end());
  equations_.erase(std::unique(equations_.begin(), equations_.end()), equations_.end());
  if (!Solver.Prepare(equations_)) return false;
  // Per machine where each of its conductors 1..4 lies among the equations (None: it has none).
  constexpr std::size_t None = ~std::size_t{0};
  const auto index = [&](int32_t e) {
    return static_cast<std::size_t>(std::lower_bound(equations_.begin(), equations_.end(), e) - equations_.begin());
  };
  at_.resize(fed_.size());
  for (std::size_t n = 0; n < fed_.size(); ++n) {
    const TWexa9Element& model = *machine(fed_[n]).Model;
    for (int32_t c = 1; c <= 4; ++c) at_[n][static_cast<std::size_t>(c)] = model.K[c] >= 1 ? index(model.K[c]) : None;
  }
  // The right-hand side of the machines' driving currents, each times by[n].
  const auto injections = [&](const std::vector<TComplex>& by) {
    rhs_.assign(equations_.size(), ComplexZero);
    for (std::size_t n = 0; n < fed_.size(); ++n) {
      const TWexa9Element& model = *machine(fed_[n]).Model;
      for (int32_t c = 1; c <= 4; ++c) {
        const std::size_t at = at_[n][static_cast<std::size_t>(c)];
        if (at != None) rhs_[at] += model.Iinj[c] * by[n];
      }
    }
  };
  // What drives each of them once the shares have gone: the level at which it draws nothing of
  // its running sequence, every other at its own. A change c_n of machine n's level moves the
  // voltages by c_n times its response to its driving current, R_n: machine m then draws
  // g_m c_m less and its block R_n's running current more.
  const std::size_t M = fed_.size();
  std::vector<TComplex>& one = one_;
  ZeroComplexMatrix(system_, M);
  if (Solver.Couples()) {
    // Per machine its driving current, and what it draws of its running sequence: at its
    // terminals c_i = sum_j Y_ij V_j, of which Running takes (c_1 + a c_2 + a^2 c_3) / 3 (or its
    // phase's c).
    driven_.resize(M);
    drawn_.resize(M);
    const TComplex a = ComputeComplexExp({0.0, 2.0 * std::numbers::pi / 3.0});
    for (std::size_t n = 0; n < M; ++n) {
      const TModelConductors::TMachine& mn = machine(fed_[n]);
      const TWexa9Element& model = *mn.Model;
      const TCY44& Y = model.Machine().CY44;
      const TComplex weight[4] = {ComplexZero, mn.Phase == 0 ? TComplex{1.0 / 3.0, 0.0} : ComplexZero,
                                  mn.Phase == 0 ? a / 3.0 : ComplexZero, mn.Phase == 0 ? a * a / 3.0 : ComplexZero};
      driven_[n].clear();
      drawn_[n].clear();
      for (int32_t j = 1; j <= 4; ++j) {
        if (model.K[j] < 1) continue;
        driven_[n].emplace_back(model.K[j], model.Iinj[j]);
        TComplex w = ComplexZero;
        for (int32_t i = 1; i <= 3; ++i) w += (mn.Phase == i ? ComplexOne : weight[i]) * Y[i][j];
        drawn_[n].emplace_back(model.K[j], w);
      }
    }
    if (!Solver.Couplings(driven_, drawn_, couplings_)) return false;
    for (std::size_t m = 0; m < M; ++m)
      for (std::size_t n = 0; n < M; ++n)
        system_[m + 1][n + 1] = (m == n ? driving_[m] : ComplexZero) - couplings_[m + 1][n + 1];
  } else {
    unit_.resize(M);
    for (std::size_t n = 0; n < M; ++n) {
      one.assign(M, ComplexZero);
      one[n] = ComplexOne;
      injections(one);
      unit_[n] = rhs_;
    }
    if (!Solver.BlockAtEquations(unit_, responses_)) return false;
    for (std::size_t m = 0; m < M; ++m)
      for (std::size_t n = 0; n < M; ++n) {
        TComplex V[5];
        for (std::size_t c = 1; c <= 4; ++c) V[c] = at_[m][c] != None ? responses_[n][at_[m][c]] : ComplexZero;
        system_[m + 1][n + 1] = (m == n ? driving_[m] : ComplexZero) - RunningDrawn(machine(fed_[m]), V);
      }
  }
  int32_t status = 0;
  ZeroComplexMatrix(inverse_, M);
  InvertComplexMatrix(static_cast<int32_t>(M), system_, inverse_, status);
  if (status != 0) return false;
  std::vector<TComplex>& change = change_;
  change.assign(M, ComplexZero);
  for (std::size_t m = 0; m < M; ++m)
    for (std::size_t n = 0; n < M; ++n) change[m] += inverse_[m + 1][n + 1] * x_[n + 1];
  // A change that moves no machine's driving current by more than the tolerance moves nothing.
  const auto moves = [&](const std::vector<TComplex>& by) {
    double moved = 0.0;
    for (std::size_t n = 0; n < M; ++n) moved += GetComplexModulus(driving_[n] * by[n]);
    return moved > CurrentTolerance;
  };
  // The settled state; and the state at its start, with what the machines hold by then.
  std::vector<TComplex>& start = start_;
  start.assign(M, ComplexZero);
  bool shares = false;
  for (std::size_t n = 0; n < M; ++n) {
    const std::size_t k = fed_[n];
    const double s = Level(k, T);
    shares = shares || s > 0.0;
    const TComplex held = level_[n] + change[n];
    start[n] = (held - held_[k]) * (1.0 - s);
    held_[k] = held;
  }
  const bool settles = moves(change), starts = shares && moves(start);
  // The settled state is summed onto U in the pass that may complete U as well; every other way
  // reads U whole first.
  const bool onto = settles && !(starts && M == 1);
  if (!onto && !Solver.Complete(U)) return false;
  if (settles && starts && M == 1) {
    // Both are one machine's response to its driving current, each times its own change: that
    // response solved once, into room_ on top of U.
    room_ = U;
    one.assign(1, ComplexOne);
    injections(one);
    if (!Solver.AddWhole(rhs_, room_)) return false;
    for (std::size_t e = 1; e < U.size(); ++e) {
      const TComplex response = room_[e] - U[e];
      room_[e] = U[e] + change[0] * response;
      U[e] += start[0] * response;
    }
  } else {
    if (settles) {
      injections(change);
      if (!Solver.SumWhole(rhs_, U, room_)) return false;
    } else if (shares) {
      room_ = U;
    }
    if (starts) {
      injections(start);
      if (!Solver.AddWhole(rhs_, U)) return false;
    }
  }
  if (!shares) {
    // The settled state is the state throughout, and nothing reads room_ before it next holds a
    // state's injections: the two change places instead of a copy.
    if (settles) U.swap(room_);
    return false;
  }
  // The shares' part of U - Settled(): per machine its share times what of its driving current
  // it no longer holds once settled, which the steps weigh it by.
  std::vector<double>& weight = weight_;
  weight.assign(M, 0.0);
  double decaying = 0.0;
  for (std::size_t n = 0; n < M; ++n) {
    weight[n] = GetComplexModulus((ComplexOne - held_[fed_[n]]) * driving_[n]);
    decaying += weight[n] * Level(fed_[n], T);
  }
  if (!(decaying > CurrentTolerance)) return false;
  const auto share = [&](double t) {
    double sum = 0.0;
    for (std::size_t n = 0; n < M; ++n) sum += weight[n] * Level(fed_[n], t);
    return sum;
  };
  std::vector<double>& ends = ends_;
  ends.clear();
  for (const std::size_t k : fed_) {
    const TInductionShare& staircase = machine(k).Share;
    for (int32_t i = 0; i < staircase.Count; ++i)
      if (staircase.Steps[i].Until > T + StepMargin) ends.push_back(staircase.Steps[i].Until);
  }
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  double from = T;
  for (const double until : ends) {
    Steps.push_back({until - from, share(from) / decaying});
    from = until;
  }
  if (Steps.empty()) return false;
  shares_.clear();
  for (const std::size_t k : fed_) shares_.push_back(&machine(k).Share);
  DyingShareSteps(shares_, weight, T, decaying, Progress);
  return true;
}

bool TFeedingMachines::Stays() const {
  for (std::size_t k = 0; k < order_.size(); ++k)
    if (gone_[k] == 0 && g_.Machines()[order_[k]].Phase == 0) return true;
  return false;
}

const TNodeComplexArray& TFeedingMachines::Dropped() {
  dropped_ = *first_;
  for (const std::size_t k : order_) kortsluitgroepen_detail::AddInjection(*g_.Machines()[k].Model, {-1.0, 0.0}, dropped_);
  return dropped_;
}

void TFeedingMachines::DropFrom(TSparseComplexArray& Values, std::vector<int32_t>* Changed) const {
  for (const std::size_t k : order_) {
    const TWexa9Element& model = *g_.Machines()[k].Model;
    const RMachine& m = model.Machine();
    for (int32_t i = 1; i <= 4; ++i)
      for (int32_t j = 1; j <= 4; ++j) {
        const int32_t e = m.M[i][j];
        if (e < 1 || static_cast<std::size_t>(e) >= Values.size()) continue;
        // Its diagonal entries hold what other blocks add there too; an entry of its own off
        // the diagonal is its alone.
        if (model.K[i] == model.K[j] && e == model.K[i])
          Values[static_cast<std::size_t>(e)] -= m.CY44[i][j];
        else
          Values[static_cast<std::size_t>(e)] = ComplexZero;
        if (Changed != nullptr) Changed->push_back(e);
      }
  }
}

void DyingShareSteps(const std::vector<const TInductionShare*>& Shares, const std::vector<double>& Weights, double T,
                     double Decaying, std::vector<TProgressStep>& Steps) {
  using namespace kortsluitgroepen_detail;
  Steps.clear();
  // Machines of one type die down alike: each way of dying down once, weighed by all of them.
  std::vector<const TInductionShare*> shares;
  std::vector<double> weights;
  for (std::size_t n = 0; n < std::min(Shares.size(), Weights.size()); ++n) {
    if (!(Weights[n] > 0.0)) continue;
    const TInductionShare& own = *Shares[n];
    const auto alike = std::find_if(shares.begin(), shares.end(), [&](const TInductionShare* x) {
      if (x->Count != own.Count || !std::equal(std::begin(x->Values), std::end(x->Values), std::begin(own.Values)))
        return false;
      for (int32_t i = 0; i < own.Count; ++i)
        if (x->Steps[i].Until != own.Steps[i].Until || x->Steps[i].Level != own.Steps[i].Level) return false;
      return true;
    });
    if (alike != shares.end()) {
      weights[static_cast<std::size_t>(alike - shares.begin())] += Weights[n];
    } else {
      shares.push_back(&own);
      weights.push_back(Weights[n]);
    }
  }
  const std::size_t M = shares.size();
  const auto part = [&](double t, bool after) {
    double sum = 0.0;
    for (std::size_t n = 0; n < M; ++n) sum += weights[n] * shares[n]->Dying(t + StepMargin, after);
    return sum / Decaying;
  };
  double end = T;
  for (std::size_t n = 0; n < M; ++n) end = std::max(end, shares[n]->Ends());
  double from = T, at = part(T, true);
  const double almostGone = ProgressFloor * at;
  while (from < end) {
    // The fastest of the shares still dying down gives the step's length, up to the next moment
    // at which one of them changes how it does.
    double rate = 0.0, next = end;
    for (std::size_t n = 0; n < M; ++n) {
      const TInductionShare& own = *shares[n];
      if (!(own.Ends() > from + StepMargin)) continue;
      rate = std::max(rate, own.Rate(from + StepMargin));
      next = std::min(next, own.Next(from + StepMargin));
    }
    double until = next;
    if (rate > 0.0 && at > almostGone && Steps.size() + 1 < MostProgressSteps)
      until = std::min(next, from + std::log(1.0 / ProgressRatio) / rate);
    if (!(until > from)) until = next > from ? next : end;
    Steps.push_back({until - from, at, part(until, false)});
    from = until;
    at = part(from, true);
  }
}

void TFeedingMachines::AfterTrip(TSwitchedGroups& Switched) {
  if (feeding_ == 0) return;
  const std::vector<uint8_t>& fed = Switched.Fed();
  for (std::size_t k = 0; k < order_.size(); ++k)
    if (gone_[k] == 0 && fed[order_[k]] == 0) {
      gone_[k] = 1;
      --feeding_;
    }
}

}  // namespace wexa
