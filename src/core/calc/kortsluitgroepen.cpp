#include "core/calc/kortsluitgroepen.h"

#include <algorithm>
#include <numeric>

#include "core/calc/kortsluitfouten.h"
#include "core/calc/lfassemblage.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"

namespace wexa {

namespace kortsluitgroepen_detail {

bool NonZero(const TComplex& v) { return v.re != 0.0 || v.im != 0.0; }

// A branch's blocks among the entries: a cable's, with the conductors it carries from end to
// end (the cross block (1, 2) between its ends, of each half of a split cable); a
// transformer's, with the equations of its sides.
void AddBlocks(const TWexa9Branch& B, bool cable, TModelConductors& c) {
  if (B.BlockEntriesEnd > B.BlockEntriesFirst)
    c.Blocks.push_back({B.BlockEntriesFirst, B.BlockEntriesEnd, cable, B.VanK, B.NaarK});
  if (!cable) return;
  const int32_t dim = std::clamp(B.CYdimensie, 0, 9);
  const auto through = [&](const auto& cross, const T9Integer& K1, const T9Integer& K2) {
    for (int32_t i = 1; i <= dim; ++i)
      if (K1[i] >= 1 && K2[i] >= 1 && K1[i] != K2[i] && NonZero(cross(i))) c.Through.emplace_back(K1[i], K2[i]);
  };
  if (!B.Splitted) {
    through([&B](int32_t i) { return B._22CY99(1, 2, i, i); }, B.VanK, B.NaarK);
  } else if (B.Split_22CY99.size() >= 2) {
    for (size_t half = 0; half < 2; ++half)
      through([&](int32_t i) { return B.Split_22CY99[half][1][2][i][i]; }, half == 0 ? B.VanK : B.SplitK,
              half == 0 ? B.SplitK : B.NaarK);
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

constexpr uint8_t ReachesEarth = 1, HoldsSource = 2;

// Flattens the joined parents into groups, each with what its equations reach.
void Flatten(std::vector<uint32_t>& parent, const std::vector<uint8_t>& reach, TConductorGroups::TGrouping& g) {
  const std::size_t size = parent.size();
  for (std::size_t e = 0; e < size; ++e) parent[e] = Root(parent, static_cast<uint32_t>(e));
  g.Group = parent;
  g.Reach.assign(size, 0);
  for (std::size_t e = 1; e < size; ++e) g.Reach[g.Group[e]] |= reach[e];
}

// Whether a fault of the kind at K flows, with what(grouping, e) giving the group of an
// equation and what that group reaches. An equation below 1 stands for a conductor that is
// there and joined to nothing.
template <class What>
bool FaultFlowsWith(const std::vector<uint8_t>& neutral, const T9Integer& K, int32_t Kind, What what) {
  const auto known = [&](int32_t e) { return e >= 1 && static_cast<std::size_t>(e) < neutral.size(); };
  const auto live = [&](int32_t e) {
    return known(e) && neutral[static_cast<std::size_t>(e)] == 0 &&
           (what(TConductorGroups::Phase, e).second & HoldsSource) != 0;
  };
  const auto dead = [&](int32_t e) { return !known(e) || what(TConductorGroups::Series, e).second == 0; };
  const auto flows = [&](int32_t a, int32_t b) {
    if (!(live(a) || live(b)) || dead(a) || dead(b)) return false;
    const auto la = what(TConductorGroups::Loop, a), lb = what(TConductorGroups::Loop, b);
    return la.first == lb.first || ((la.second & ReachesEarth) != 0 && (lb.second & ReachesEarth) != 0);
  };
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

TModelConductors ModelConductorsOf(TNetwerk& Netwerk, int32_t N) {
  using namespace kortsluitgroepen_detail;
  TModelConductors c;
  TRoles roles{std::vector<uint8_t>(static_cast<std::size_t>(std::max(N, 0)) + 1, 0)};
  for (TKnooppunt* node : Netwerk.KnoopLijst) {
    if (node == nullptr) continue;
    if (const TWexa9Node* m = NodeModel(node)) roles.Mark9(m->K);
    for (TElement* e : node->ElementLijst) {
      const TWexa9Element* m = ElementModel(e);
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
                                   const std::vector<int32_t>& Driving, const TModelConductors* Conductors) {
  using namespace kortsluitgroepen_detail;
  const auto size = static_cast<std::size_t>(std::max(N, 0)) + 1;
  const std::size_t entries = EntryCount(Values, Rows, Cols, NNZ);
  const auto valid = [&](std::size_t i) {
    return Rows[i] >= 1 && Rows[i] <= N && Cols[i] >= 1 && Cols[i] <= N && NonZero(Values[i]);
  };
  // What each equation reaches by itself. A row reaches earth when it sums to more than its
  // seed, against the size of its entries: rounding leaves some units of 1e-16 of that size,
  // an earthing of 1 kOhm beside the 1e5 S of a closed switch still 1e-8.
  std::vector<uint8_t> reach(size, 0);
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
      if (GetComplexModulus(sum[r] - DiagonalSeed) > Earthed * magnitude[r]) reach[r] = ReachesEarth;
  }
  for (const int32_t e : Driving)
    if (e >= 1 && static_cast<std::size_t>(e) < size) reach[static_cast<std::size_t>(e)] |= HoldsSource;
  const TModelConductors none;
  const TModelConductors& c = Conductors != nullptr ? *Conductors : none;
  neutral_ = c.Neutral;
  neutral_.resize(size, 0);
  switches_ = c.Switches;

  std::vector<uint32_t> all(size);
  std::iota(all.begin(), all.end(), 0u);
  std::vector<uint32_t> parent[Kinds] = {all, all, all};
  const auto alongSeries = [&](uint32_t a, uint32_t b) {
    Unite(parent[Series], a, b);
    if (neutral_[a] == 0 && neutral_[b] == 0) Unite(parent[Phase], a, b);
  };
  auto block = c.Blocks.begin();
  auto sw = c.SwitchEntries.begin();
  for (std::size_t i = 1; i <= entries; ++i) {
    if (Rows[i] == Cols[i] || !valid(i)) continue;
    const auto r = static_cast<uint32_t>(Rows[i]), col = static_cast<uint32_t>(Cols[i]);
    Unite(all, r, col);
    while (sw != c.SwitchEntries.end() && static_cast<std::size_t>(*sw) < i) ++sw;
    if (sw != c.SwitchEntries.end() && static_cast<std::size_t>(*sw) == i) continue;  // joined below
    while (block != c.Blocks.end() && static_cast<std::size_t>(block->End) <= i) ++block;
    const bool in = block != c.Blocks.end() && static_cast<std::size_t>(block->First) <= i;
    if (in && block->Cable) {
      Unite(parent[Loop], r, col);  // its conductors end to end join the series path below
    } else if (in && AcrossWindings(*block, Rows[i], Cols[i])) {
      alongSeries(r, col);
    } else {
      alongSeries(r, col);
      Unite(parent[Loop], r, col);
    }
  }
  for (const auto& [a, b] : c.Through)
    if (a >= 1 && a <= N && b >= 1 && b <= N) alongSeries(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
  Flatten(all, reach, all_);
  // A phase group holds a source only through a phase: a source's star point drives no phase.
  std::vector<uint8_t> phaseReach = reach;
  for (std::size_t e = 1; e < size; ++e)
    if (neutral_[e] != 0) phaseReach[e] = 0;
  for (int32_t k = 0; k < Kinds; ++k) {
    Flatten(parent[k], k == Phase ? phaseReach : reach, base_[k]);
    for (const TModelConductors::TSwitch& s : switches_) {
      if (s.Van > N || s.Naar > N) continue;
      const auto a = static_cast<uint32_t>(s.Van), b = static_cast<uint32_t>(s.Naar);
      if (k != Phase || (neutral_[a] == 0 && neutral_[b] == 0)) Unite(parent[k], a, b);
    }
    Flatten(parent[k], k == Phase ? phaseReach : reach, closed_[k]);
  }
}

bool TConductorGroups::Floating(int32_t e) const {
  if (e < 1 || static_cast<std::size_t>(e) >= all_.Group.size()) return false;
  return (all_.Reach[all_.Group[static_cast<std::size_t>(e)]] & kortsluitgroepen_detail::ReachesEarth) == 0;
}

bool TConductorGroups::WayBack(int32_t a, int32_t b) const {
  using namespace kortsluitgroepen_detail;
  const TGrouping& s = closed_[Series];
  if (a < 1 || b < 1 || static_cast<std::size_t>(a) >= s.Group.size() || static_cast<std::size_t>(b) >= s.Group.size())
    return false;
  const uint32_t ga = s.Group[static_cast<std::size_t>(a)], gb = s.Group[static_cast<std::size_t>(b)];
  return ga == gb || ((s.Reach[ga] & ReachesEarth) != 0 && (s.Reach[gb] & ReachesEarth) != 0);
}

bool TConductorGroups::Live(int32_t e) const {
  const TGrouping& p = closed_[Phase];
  return e >= 1 && static_cast<std::size_t>(e) < p.Group.size() && neutral_[static_cast<std::size_t>(e)] == 0 &&
         (p.Reach[p.Group[static_cast<std::size_t>(e)]] & kortsluitgroepen_detail::HoldsSource) != 0;
}

bool TConductorGroups::Driven(const T9Integer& K) const { return Live(K[1]) || Live(K[2]) || Live(K[3]); }

bool TConductorGroups::FaultFlows(const T9Integer& K, int32_t Kind) const {
  return kortsluitgroepen_detail::FaultFlowsWith(neutral_, K, Kind, [this](int32_t k, int32_t e) {
    const TGrouping& g = closed_[k];
    const uint32_t group = g.Group[static_cast<std::size_t>(e)];
    return std::pair<uint32_t, uint8_t>{group, g.Reach[group]};
  });
}

bool TSwitchedGroups::FaultFlows(const T9Integer& K, int32_t Kind) {
  using namespace kortsluitgroepen_detail;
  const std::size_t size = g_.neutral_.size();
  if (++stamp_ == 0) {  // every stamp used: start again
    for (TJoined& j : j_) std::fill(j.Stamp.begin(), j.Stamp.end(), 0u);
    stamp_ = 1;
  }
  const auto find = [](TJoined& j, uint32_t x) {
    while (j.Parent[x] != x) x = j.Parent[x] = j.Parent[j.Parent[x]];
    return x;
  };
  const auto at = [&](int32_t k, uint32_t group) {
    TJoined& j = j_[k];
    if (j.Stamp[group] != stamp_) {
      j.Stamp[group] = stamp_;
      j.Parent[group] = group;
      j.Reach[group] = g_.base_[k].Reach[group];
    }
    return find(j, group);
  };
  for (int32_t k = 0; k < TConductorGroups::Kinds; ++k) {
    TJoined& j = j_[k];
    if (j.Parent.size() != size) {
      j.Parent.assign(size, 0);
      j.Stamp.assign(size, 0);
      j.Reach.assign(size, 0);
    }
  }
  for (const TModelConductors::TSwitch& s : g_.switches_) {
    if (s.P->Uit[s.Slot] || static_cast<std::size_t>(s.Van) >= size || static_cast<std::size_t>(s.Naar) >= size)
      continue;
    const bool phase = g_.neutral_[static_cast<std::size_t>(s.Van)] == 0 && g_.neutral_[static_cast<std::size_t>(s.Naar)] == 0;
    for (int32_t k = 0; k < TConductorGroups::Kinds; ++k) {
      if (k == TConductorGroups::Phase && !phase) continue;
      const std::vector<uint32_t>& base = g_.base_[k].Group;
      const uint32_t a = at(k, base[static_cast<std::size_t>(s.Van)]), b = at(k, base[static_cast<std::size_t>(s.Naar)]);
      if (a == b) continue;
      j_[k].Parent[a] = b;
      j_[k].Reach[b] |= j_[k].Reach[a];
    }
  }
  return FaultFlowsWith(g_.neutral_, K, Kind, [&](int32_t k, int32_t e) {
    const TConductorGroups::TGrouping& base = g_.base_[k];
    const uint32_t group = base.Group[static_cast<std::size_t>(e)];
    TJoined& j = j_[k];
    if (j.Stamp[group] != stamp_) return std::pair<uint32_t, uint8_t>{group, base.Reach[group]};
    const uint32_t root = find(j, group);
    return std::pair<uint32_t, uint8_t>{root, j.Reach[root]};
  });
}

}  // namespace wexa
