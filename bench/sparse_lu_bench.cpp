// Sparse complex LU on the admittance matrices of generated radial low-voltage
// networks of about 1,000, 10,000 and 100,000 nodes, built as the
// per-conductor model builds them, against SuiteSparse KLU when it was found.
// At the end a table gives both times per matrix and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/calc/denselu.h"
#include "core/calc/sparselu.h"

#ifdef WEXA_BENCH_WITH_KLU
#include <klu.h>
#endif

namespace {

using namespace wexa;

constexpr double LinkAdmittance = 1e5;  // a closed switch

// One admittance system in the model's entry layout (element 0 unused,
// entries 1..N the diagonal, then the stamps).
struct Network {
  int32_t N = 0;
  int32_t nodes = 0;
  TSparseComplexArray values{ComplexZero};
  TSparseIntegerArray rows{0}, cols{0};
  std::vector<int32_t> loadEntries;  // entries of the load admittances, changed per pass
  std::vector<TComplex> loadBase;    // their values as built
  TNodeComplexArray rhs;
  int32_t NNZ() const { return static_cast<int32_t>(values.size()) - 1; }
  void Add(int32_t r, int32_t c, TComplex v) {
    values.push_back(v);
    rows.push_back(r);
    cols.push_back(c);
  }
  void Stamp(int32_t p, int32_t q, TComplex y, bool isLoad = false) {
    values[p] += y;
    values[q] += y;
    if (isLoad) loadEntries.push_back(NNZ() + 1);
    Add(p, q, -y);
    if (isLoad) loadEntries.push_back(NNZ() + 1);
    Add(q, p, -y);
  }
};

using Block5 = std::array<std::array<TComplex, 5>, 5>;

// Series admittance per km of a four-core cable with screen (PE): the
// inverse of its symmetric impedance matrix.
Block5 CableAdmittancePerKm(double r, double x, double rn) {
  TComplexMatrix z(6, TComplexVector(6, ComplexZero)), y(6, TComplexVector(6, ComplexZero));
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) z[i][j] = i == j ? TComplex{i >= 4 ? rn : r, x} : TComplex{0.05, 0.6 * x};
  int32_t status = 0;
  InvertComplexMatrix(5, z, y, status);
  Block5 b{};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) b[i][j] = y[i + 1][j + 1];
  return b;
}

// A radial network: feeders that run on from the last node and branch now and
// then, cables of a few types and lengths, a fuse (own phase equations behind
// a closed switch) at every third cable start, loads from the phases to N,
// earthed PE at every fourth node and the source at node 0.
std::unique_ptr<Network> MakeRadialNetwork(int32_t nodes, uint32_t seed) {
  auto net = std::make_unique<Network>();
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  const Block5 types[] = {CableAdmittancePerKm(0.125, 0.08, 0.2), CableAdmittancePerKm(0.206, 0.08, 0.3),
                          CableAdmittancePerKm(0.32, 0.085, 0.4), CableAdmittancePerKm(0.64, 0.09, 0.8)};
  std::vector<std::array<int32_t, 5>> at(static_cast<std::size_t>(nodes));
  int32_t next = 0;
  for (auto& node : at)
    for (auto& k : node) k = ++next;
  struct Cable {
    int32_t parent, child, type;
    double km;
    std::array<int32_t, 5> from;
  };
  std::vector<Cable> cables;
  for (int32_t i = 1; i < nodes; ++i) {
    const int32_t parent = u(rng) < 0.75 ? i - 1 : std::uniform_int_distribution<int32_t>(std::max(0, i - 300), i - 1)(rng);
    Cable c{parent, i, static_cast<int32_t>(u(rng) * 4), 0.01 + 0.2 * u(rng), at[parent]};
    if (i % 3 == 0)
      for (int k = 0; k < 3; ++k) c.from[k] = ++next;
    cables.push_back(c);
  }
  net->N = next;
  net->nodes = nodes;
  for (int32_t i = 1; i <= next; ++i) net->Add(i, i, TComplex{0, 1e-8});
  for (const Cable& c : cables) {
    const std::array<int32_t, 5>* side[2] = {&c.from, &at[c.child]};
    const Block5& y = types[c.type];
    const double shunt = 2 * M_PI * 50 * 0.3e-6 * c.km / 2;  // half the capacitance at each end
    for (int a = 0; a < 5; ++a)
      for (int b = 0; b < 5; ++b) {
        TComplex ys = y[a][b] / c.km;
        for (int s = 0; s < 2; ++s)
          for (int t = 0; t < 2; ++t) {
            TComplex v = s == t ? ys : -ys;
            if (s == t && a == b) v += TComplex{0, shunt};
            net->Add((*side[s])[a], (*side[t])[b], v);
          }
      }
    for (int k = 0; k < 3; ++k)
      if (c.from[k] != at[c.parent][k]) net->Stamp(c.from[k], at[c.parent][k], {LinkAdmittance, 0});
  }
  for (int32_t i = 0; i < nodes; ++i) {
    if (u(rng) < 0.6)
      for (int ph = 0; ph < 3; ++ph) net->Stamp(at[i][ph], at[i][3], {0.02 * u(rng), -0.005 * u(rng)}, true);
    if (i % 4 == 0) net->values[at[i][4]] += TComplex{0.1, 0};  // earthing of PE
  }
  net->Stamp(at[0][3], at[0][4], {LinkAdmittance, 0});  // PEN at the source
  for (int ph = 0; ph < 4; ++ph) net->values[at[0][ph]] += TComplex{500, -2000};
  net->rhs.assign(static_cast<std::size_t>(next) + 1, ComplexZero);
  for (int ph = 0; ph < 3; ++ph) {
    const double angle = -2 * M_PI / 3 * ph;
    net->rhs[at[0][ph]] = TComplex{230 * std::cos(angle), 230 * std::sin(angle)} * TComplex{500, -2000};
  }
  return net;
}

Network& NetworkOf(int64_t nodes) {
  static std::map<int64_t, std::unique_ptr<Network>> cache;
  auto& n = cache[nodes];
  if (!n) n = MakeRadialNetwork(static_cast<int32_t>(nodes), 20240 + static_cast<uint32_t>(nodes));
  return *n;
}

// The pass-to-pass change of the load flow: load admittances renewed in place.
void RenewLoads(Network& net, int pass) {
  if (net.loadBase.empty())
    for (int32_t k : net.loadEntries) net.loadBase.push_back(net.values[k]);
  const double f = 1.0 + 0.01 * (pass % 7);
  for (std::size_t i = 0; i < net.loadEntries.size(); ++i) net.values[net.loadEntries[i]] = net.loadBase[i] * f;
}

void ReportSize(benchmark::State& state, const Network& net) {
  state.counters["equations"] = net.N;
  state.counters["entries"] = net.NNZ();
}

void BM_Wexa_Analyse_Factorise_Solve(benchmark::State& state) {
  Network& net = NetworkOf(state.range(0));
  TNodeComplexArray x;
  for (auto _ : state) {
    TSparseMatrix m;
    if (FactoriseerEnLos(m, net.N, net.NNZ(), net.values, net.rows, net.cols, net.rhs, x) != SolverOk) {
      state.SkipWithError("solver failed");
      break;
    }
    benchmark::DoNotOptimize(x.data());
  }
  ReportSize(state, net);
}

void BM_Wexa_Pass(benchmark::State& state) {
  Network& net = NetworkOf(state.range(0));
  TSparseMatrix m;
  TNodeComplexArray x;
  if (FactoriseerEnLos(m, net.N, net.NNZ(), net.values, net.rows, net.cols, net.rhs, x) != SolverOk)
    state.SkipWithError("solver failed");
  int64_t slots = 0;
  for (int32_t p = 1; p <= m.N; ++p) slots += m.SparseRowCount[p];
  int pass = 0;
  for (auto _ : state) {
    RenewLoads(net, ++pass);
    if (FactoriseerEnLos(m, net.N, net.NNZ(), net.values, net.rows, net.cols, net.rhs, x) != SolverOk) {
      state.SkipWithError("solver failed");
      break;
    }
    benchmark::DoNotOptimize(x.data());
  }
  ReportSize(state, net);
  state.counters["LU slots"] = static_cast<double>(slots);
}

#ifdef WEXA_BENCH_WITH_KLU
// The entries as a compressed-column matrix with duplicates summed, and the
// place of every entry in it, so that later passes scatter their values as our
// numeric fill does.
struct Csc {
  std::vector<int> Ap, Ai, place;
  std::vector<double> Ax;
  void Build(const Network& net) {
    // Counting sort by column, then by row within each column, duplicates summed.
    const int n = net.N;
    const int32_t nnz = net.NNZ();
    std::vector<int> colStart(static_cast<std::size_t>(n) + 2, 0), order(static_cast<std::size_t>(nnz));
    for (int32_t k = 1; k <= nnz; ++k) ++colStart[net.cols[k] + 1];
    for (int c = 1; c <= n + 1; ++c) colStart[c] += colStart[c - 1];
    {
      std::vector<int> rowStart(static_cast<std::size_t>(n) + 2, 0), byRow(static_cast<std::size_t>(nnz));
      for (int32_t k = 1; k <= nnz; ++k) ++rowStart[net.rows[k] + 1];
      for (int r = 1; r <= n + 1; ++r) rowStart[r] += rowStart[r - 1];
      for (int32_t k = 1; k <= nnz; ++k) byRow[rowStart[net.rows[k]]++] = k;
      std::vector<int> next(colStart.begin(), colStart.end() - 1);
      for (int32_t k : byRow) order[next[net.cols[k]]++] = k;  // by column, rows ascending
    }
    Ap.assign(static_cast<std::size_t>(n) + 1, 0);
    Ai.clear();
    Ai.reserve(static_cast<std::size_t>(nnz));
    place.assign(static_cast<std::size_t>(nnz) + 1, 0);
    for (int c = 1; c <= n; ++c) {
      int last = 0;
      for (int t = colStart[c]; t < colStart[c + 1]; ++t) {
        const int32_t k = order[t];
        if (t == colStart[c] || net.rows[k] != last) Ai.push_back(net.rows[k] - 1);
        last = net.rows[k];
        place[k] = static_cast<int>(Ai.size()) - 1;
      }
      Ap[c] = static_cast<int>(Ai.size());
    }
    Ax.assign(2 * Ai.size(), 0.0);
  }
  void Fill(const Network& net) {
    std::fill(Ax.begin(), Ax.end(), 0.0);
    for (int32_t k = 1; k <= net.NNZ(); ++k) {
      Ax[2 * place[k]] += net.values[k].re;
      Ax[2 * place[k] + 1] += net.values[k].im;
    }
  }
};

std::vector<double> KluRhs(const Network& net) {
  std::vector<double> b(2 * static_cast<std::size_t>(net.N));
  for (int32_t i = 1; i <= net.N; ++i) {
    b[2 * (i - 1)] = net.rhs[i].re;
    b[2 * (i - 1) + 1] = net.rhs[i].im;
  }
  return b;
}

// The analysis and first factorisation of one system.
struct KluSystem {
  Csc a;
  klu_common common;
  klu_symbolic* symbolic = nullptr;
  klu_numeric* numeric = nullptr;
  explicit KluSystem(const Network& net) {
    a.Build(net);
    a.Fill(net);
    klu_defaults(&common);
    symbolic = klu_analyze(net.N, a.Ap.data(), a.Ai.data(), &common);
    if (symbolic) numeric = klu_z_factor(a.Ap.data(), a.Ai.data(), a.Ax.data(), symbolic, &common);
  }
  ~KluSystem() {
    if (numeric) klu_z_free_numeric(&numeric, &common);
    if (symbolic) klu_free_symbolic(&symbolic, &common);
  }
  KluSystem(const KluSystem&) = delete;
  KluSystem& operator=(const KluSystem&) = delete;
  bool Solve(const Network& net, std::vector<double>& b) {
    b = KluRhs(net);
    return numeric && klu_z_solve(symbolic, numeric, net.N, 1, b.data(), &common);
  }
};

void BM_Klu_Analyse_Factorise_Solve(benchmark::State& state) {
  Network& net = NetworkOf(state.range(0));
  std::vector<double> b;
  for (auto _ : state) {
    KluSystem klu(net);
    if (!klu.Solve(net, b)) {
      state.SkipWithError("KLU failed");
      break;
    }
    benchmark::DoNotOptimize(b.data());
  }
  ReportSize(state, net);
}

void BM_Klu_Pass(benchmark::State& state) {
  Network& net = NetworkOf(state.range(0));
  KluSystem klu(net);
  std::vector<double> b;
  int pass = 0;
  for (auto _ : state) {
    RenewLoads(net, ++pass);
    klu.a.Fill(net);
    if (!klu.numeric || !klu_z_refactor(klu.a.Ap.data(), klu.a.Ai.data(), klu.a.Ax.data(), klu.symbolic, klu.numeric, &klu.common) ||
        !klu.Solve(net, b)) {
      state.SkipWithError("KLU failed");
      break;
    }
    benchmark::DoNotOptimize(b.data());
  }
  ReportSize(state, net);
  if (klu.numeric) state.counters["LU slots"] = static_cast<double>(klu.numeric->lnz + klu.numeric->unz);
}
#endif

// Collects the times and prints the comparison table after the runs. With
// repetitions the fastest repetition counts: on a shared machine the others
// mostly measure the neighbours.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
        const double t = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        const std::string name = r.run_name.function_name + "/" + r.run_name.args;
        const auto it = seconds_.find(name);
        if (it == seconds_.end() || t < it->second) seconds_[name] = t;
      }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %9s %12s %12s %8s\n", "case", "nodes", "wexa (ms)", "KLU (ms)", "ratio");
    for (const char* kind : {"Analyse_Factorise_Solve", "Pass"}) {
      double previous = 0;
      for (const char* nodes : {"1000", "10000", "100000"}) {
        char name[80];
        std::snprintf(name, sizeof name, "BM_Wexa_%s/%s", kind, nodes);
        const double ours = Find(name);
        std::snprintf(name, sizeof name, "BM_Klu_%s/%s", kind, nodes);
        const double klu = Find(name);
        std::printf("%-28s %9s %12.3f", kind, nodes, ours * 1e3);
        if (klu > 0)
          std::printf(" %12.3f %8.2f", klu * 1e3, ours / klu);
        else
          std::printf(" %12s %8s", "-", "-");
        if (previous > 0 && ours > 0) std::printf("   x%.1f for ten times the nodes", ours / previous);
        std::printf("\n");
        previous = ours;
      }
    }
  }

 private:
  double Find(const char* name) const {
    const auto it = seconds_.find(name);
    return it == seconds_.end() ? 0 : it->second;
  }
  std::map<std::string, double> seconds_;
};

}  // namespace

BENCHMARK(BM_Wexa_Analyse_Factorise_Solve)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wexa_Pass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#ifdef WEXA_BENCH_WITH_KLU
BENCHMARK(BM_Klu_Analyse_Factorise_Solve)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Klu_Pass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
#endif

int main(int argc, char** argv) {
  // Five repetitions unless the command line says otherwise (a later flag wins).
  std::vector<char*> args(argv, argv + argc);
  static char repetitions[] = "--benchmark_repetitions=5";
  args.insert(args.begin() + 1, repetitions);
  argc = static_cast<int>(args.size());
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
