// The per-conductor load flow against an independent nodal solution: a low-voltage feeder
// behind a Dyn5 transformer, its voltages from a dense solve of the same branch and source
// matrices, Kirchhoff's current law at every conductor of every node, and the power balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <complex>
#include <numbers>
#include <vector>

#include "core/calc/kabelmodel.h"
#include "core/calc/lfassemblage.h"
#include "core/calc/loadflow.h"
#include "core/calc/machinemodel.h"
#include "core/calc/model9.h"
#include "core/calc/trafomodel.h"
#include "core/calc/lfvelden.h"
#include "core/model/resultaten.h"
#include "lftestnet.h"
#include "platform/stringlist.h"
#include "core/model/predicaten.h"

namespace wexa {
namespace {

using lf_test::TLFNet;
using cplx = std::complex<double>;

cplx C(const TComplex& z) { return {z.re, z.im}; }

// A dense complex system A·x = b over node conductors (node index i, conductor c at
// 9·i + c - 1) and any extra unknowns, solved by Gaussian elimination with partial pivoting.
struct TDenseSystem {
  int n;
  std::vector<cplx> A, b;
  explicit TDenseSystem(int size) : n(size), A(static_cast<size_t>(size * size)), b(static_cast<size_t>(size)) {}
  cplx& a(int i, int j) { return A[static_cast<size_t>(i * n + j)]; }
  void Stamp(int p, int q, cplx y) {
    a(p, p) += y;
    a(q, q) += y;
    a(p, q) -= y;
    a(q, p) -= y;
  }
  std::vector<cplx> Solve() {
    std::vector<cplx> M = A, x = b;
    for (int k = 0; k < n; ++k) {
      int piv = k;
      for (int i = k + 1; i < n; ++i)
        if (std::abs(M[static_cast<size_t>(i * n + k)]) > std::abs(M[static_cast<size_t>(piv * n + k)])) piv = i;
      if (piv != k) {
        for (int j = 0; j < n; ++j) std::swap(M[static_cast<size_t>(k * n + j)], M[static_cast<size_t>(piv * n + j)]);
        std::swap(x[static_cast<size_t>(k)], x[static_cast<size_t>(piv)]);
      }
      const cplx d = M[static_cast<size_t>(k * n + k)];
      for (int i = k + 1; i < n; ++i) {
        const cplx f = M[static_cast<size_t>(i * n + k)] / d;
        if (f == cplx{}) continue;
        for (int j = k; j < n; ++j) M[static_cast<size_t>(i * n + j)] -= f * M[static_cast<size_t>(k * n + j)];
        x[static_cast<size_t>(i)] -= f * x[static_cast<size_t>(k)];
      }
    }
    for (int k = n - 1; k >= 0; --k) {
      cplx s = x[static_cast<size_t>(k)];
      for (int j = k + 1; j < n; ++j) s -= M[static_cast<size_t>(k * n + j)] * x[static_cast<size_t>(j)];
      x[static_cast<size_t>(k)] = s / M[static_cast<size_t>(k * n + k)];
    }
    return x;
  }
};

// The medium-voltage node (index 0) joins its N and PE, as the model numbers them.
int Eq(int node, int conductor) { return 9 * node + (node == 0 && conductor == 5 ? 4 : conductor) - 1; }

// The feeder: a 10 kV source whose star point is earthed at its node (so that the medium
// voltage side has a defined zero sequence: the delta primary gives it none), a Dyn5
// transformer whose secondary star point is joined to PE and earthed, three cables of 120,
// 80 and 60 m, single-phase loads on L1 (node 3) and L2 (node 4).
struct TFeeder {
  TLFNet t;
  TKnooppunt* mv = t.Node(10.0);
  TKnooppunt* lv = t.Node(0.4);
  TKnooppunt* k2 = t.Node(0.4);
  TKnooppunt* k3 = t.Node(0.4);
  TKnooppunt* k4 = t.Node(0.4);
  TNetvoeding* source = t.Source(mv, 10.5);
  TTrafo* trafo = t.Transformer(mv, lv);
  TKabel* c1 = t.Cable(lv, k2, 120);
  TKabel* c2 = t.Cable(k2, k3, 80);
  TKabel* c3 = t.Cable(k3, k4, 60);
  TBelasting* load3;
  TBelasting* load4;

  explicit TFeeder(TBelastingGedragSoort soort) {
    source->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    mv->Ra = 0.0;
    trafo->s_N_PE = true;
    trafo->s_PE_a = true;
    trafo->Ra = 0.5;
    load3 = t.Load(k3, soort, 0.012, 0.003, 0, 0);
    load4 = t.Load(k4, soort, 0, 0, 0.009, 0.002);
  }
  std::vector<TKnooppunt*> Nodes() const { return {mv, lv, k2, k3, k4}; }
};

// The feeder's nodal system from the branch and source models and the loads as
// admittances conj(S)/(Unom²/3) (loads given per phase in MW), every conductor with the
// model's diagonal seed; the medium-voltage star point solidly earthed.
TDenseSystem FeederSystem(const TFeeder& f, const std::vector<cplx>& loadY3, const std::vector<cplx>& loadY4) {
  TDenseSystem s(45);
  for (int k = 0; k < s.n; ++k) s.a(k, k) += C(DiagonalSeed);
  s.a(Eq(0, 5), Eq(0, 5)) += Ymax;
  const auto branch = [&s](const T22CY99& Y, int dim, int n1, int n2) {
    for (int r = 1; r <= dim; ++r)
      for (int c = 1; c <= dim; ++c) {
        s.a(Eq(n1, r), Eq(n1, c)) += C(Y[1][1][r][c]);
        s.a(Eq(n1, r), Eq(n2, c)) += C(Y[1][2][r][c]);
        s.a(Eq(n2, r), Eq(n1, c)) += C(Y[2][1][r][c]);
        s.a(Eq(n2, r), Eq(n2, c)) += C(Y[2][2][r][c]);
      }
  };
  const TCalculationOptions o = lf_test::TestOptions();
  T22CY99 Y{};
  int32_t dim = 0;
  BuildTransformerModel(*f.trafo, 1, Y, 0.0, dim);
  branch(Y, dim, 0, 1);
  const TKabel* cables[3] = {f.c1, f.c2, f.c3};
  for (int i = 0; i < 3; ++i) {
    Y = T22CY99{};
    BuildCableModel(*cables[i]->Kabeldelen[0]->Kabeltype, 1, Y, cables[i]->Kabeldelen[0]->Lengte, 0.4, o.Frequentie,
                    o.GeleiderTemperatuur, o.GeleiderTemperatuur, dim);
    branch(Y, dim, i + 1, i + 2);
  }
  RMachine m{};
  BuildStiffSourceModel(1, m, 10.0);
  const int eqs[4] = {Eq(0, 1), Eq(0, 2), Eq(0, 3), Eq(0, 4)};
  const double U = 10.5 * 1000 / std::numbers::sqrt3;
  const cplx E[4] = {std::polar(U, 0.0), std::polar(U, -2 * std::numbers::pi / 3),
                     std::polar(U, -4 * std::numbers::pi / 3), 0.0};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      s.a(eqs[r], eqs[c]) += C(m.CY44[r + 1][c + 1]);
      s.b[static_cast<size_t>(eqs[r])] += C(m.CY44[r + 1][c + 1]) * E[c];
    }
  for (int p = 0; p < 3; ++p) {
    s.Stamp(Eq(3, p + 1), Eq(3, 4), loadY3[static_cast<size_t>(p)]);
    s.Stamp(Eq(4, p + 1), Eq(4, 4), loadY4[static_cast<size_t>(p)]);
  }
  return s;
}

cplx StarAdmittance(double P, double Q, double UnomKV) { return cplx(P, -Q) / (UnomKV * UnomKV / 3.0); }

const TLF9Waarde& NodeVoltage(const TLF9KnoopResult& r, int c) {
  const TLF9Waarde* v[5] = {&r.Ua, &r.Ub, &r.Uc, &r.Un, &r.Upe};
  return *v[c - 1];
}

void ExpectVoltagesMatch(const TFeeder& f, const std::vector<cplx>& x, double relative) {
  const std::vector<TKnooppunt*> nodes = f.Nodes();
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(nodes[static_cast<size_t>(i)]->LF9Result, nullptr);
    for (int c = 1; c <= 5; ++c) {
      const cplx ref = x[static_cast<size_t>(Eq(i, c))];
      const cplx got = C(NodeVoltage(*nodes[static_cast<size_t>(i)]->LF9Result, c)[0]);
      EXPECT_LE(std::abs(got - ref), relative * std::max(std::abs(ref), 1.0))
          << "node " << i << " conductor " << c << ": " << got << " against " << ref;
    }
  }
}

bool RunFull(TFeeder& f, TStringList& errors, TStringList& warnings, TLF9RunStatus* status = nullptr) {
  return BerekenLF9(*f.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings, status);
}

TEST(LoadFlowFeeder, ConstantImpedanceMatchesIndependentNodalSolve) {
  TFeeder f(bgY);
  TStringList errors, warnings;
  TLF9RunStatus status;
  ASSERT_TRUE(RunFull(f, errors, warnings, &status)) << errors.Text();
  EXPECT_TRUE(status.Converged);
  const std::vector<cplx> y3 = {StarAdmittance(0.012, 0.003, 0.4), 0.0, 0.0};
  const std::vector<cplx> y4 = {0.0, StarAdmittance(0.009, 0.002, 0.4), 0.0};
  const std::vector<cplx> x = FeederSystem(f, y3, y4).Solve();
  ExpectVoltagesMatch(f, x, 1e-9);
}

const TLF9Waarde& ElementCurrent(const TLF9ElementResult& r, int c) {
  const TLF9Waarde* i[5] = {&r.Ia, &r.Ib, &r.Ic, &r.Inul, &r.Ipe};
  return *i[c - 1];
}
const TLF9Waarde& BranchCurrent(const TLF9TakResult& r, int side, int c) {
  const TLF9Waarde* i1[5] = {&r.I1a, &r.I1b, &r.I1c, &r.I1n, &r.I1pe};
  const TLF9Waarde* i2[5] = {&r.I2a, &r.I2b, &r.I2c, &r.I2n, &r.I2pe};
  return *(side == 1 ? i1 : i2)[c - 1];
}

// The sum of the currents leaving each conductor of the node into its branches, elements,
// earthing and the model's diagonal seed (a shunt of 1e-8 S on every conductor); conductors
// joined in the node are summed together.
std::vector<cplx> NodeCurrentSums(const TNetwerk& net, const TKnooppunt* node) {
  std::vector<cplx> sum(6);
  const auto slot = [node](int c) { return node->s_N_PE && c == 5 ? 4 : c; };
  for (const TTak* b : net.TakLijst) {
    for (int side = 1; side <= 2; ++side) {
      if ((side == 1 ? b->FirstKnoop : b->SecKnoop) != node) continue;
      for (int c = 1; c <= 5; ++c) sum[static_cast<size_t>(slot(c))] += C(BranchCurrent(*b->LF9Result, side, c)[0]);
    }
  }
  for (const TElement* e : node->ElementLijst)
    for (int c = 1; c <= 5; ++c) sum[static_cast<size_t>(slot(c))] += C(ElementCurrent(*e->LF9Result, c)[0]);
  sum[static_cast<size_t>(slot(5))] += C(node->LF9Result->Ie);
  for (int c = 1; c <= 5; ++c)
    if (slot(c) == c) sum[static_cast<size_t>(c)] += C(DiagonalSeed) * C(NodeVoltage(*node->LF9Result, c)[0]);
  return sum;
}

double LargestCurrent(const TNetwerk& net) {
  double m = 0;
  for (const TTak* b : net.TakLijst)
    for (int side = 1; side <= 2; ++side)
      for (int c = 1; c <= 3; ++c) m = std::max(m, std::abs(C(BranchCurrent(*b->LF9Result, side, c)[0])));
  return m;
}

// Re(V·conj(I)) summed over the four conductors of an element's node result.
double ElementActivePower(const TElement& e) {
  const TLF9ElementResult& r = *e.LF9Result;
  double P = 0;
  for (int c = 1; c <= 4; ++c) P += (C(NodeVoltage(*r.U, c)[0]) * std::conj(C(ElementCurrent(r, c)[0]))).real();
  return P;
}

class LoadFlowBalance : public testing::TestWithParam<TBelastingGedragSoort> {};

TEST_P(LoadFlowBalance, CurrentsBalanceAtEveryConductorAndPowerIsConserved) {
  TFeeder f(GetParam());
  TStringList errors, warnings;
  ASSERT_TRUE(RunFull(f, errors, warnings)) << errors.Text();
  const TNetwerk& net = *f.t.net;
  const double tolerance = 1e-9 * LargestCurrent(net) + 1e-6;
  for (const TKnooppunt* node : f.Nodes()) {
    const std::vector<cplx> sum = NodeCurrentSums(net, node);
    for (int c = 1; c <= 5; ++c) EXPECT_LE(std::abs(sum[static_cast<size_t>(c)]), tolerance) << node->Nr << " " << c;
  }
  const double Psource = -ElementActivePower(*f.source);
  const double Ploads = ElementActivePower(*f.load3) + ElementActivePower(*f.load4);
  double losses = 0;
  for (const TTak* b : net.TakLijst) losses += b->LF9Result->Pverlies;
  const cplx Vmv = C(f.mv->LF9Result->Un[0]);
  losses += std::norm(Vmv) * Ymax;  // the solid earthing of the medium-voltage star point
  EXPECT_GT(Ploads, 15000.0);
  EXPECT_GT(losses, 0.0);
  EXPECT_NEAR(Psource, Ploads + losses, 1e-6 * Psource);
}

INSTANTIATE_TEST_SUITE_P(Behaviours, LoadFlowBalance, testing::Values(bgY, bgS, bgI));

TEST(LoadFlowFeeder, ConstantPowerAgreesWithTightlyConvergedReference) {
  TFeeder f(bgS);
  TStringList errors, warnings;
  TLF9RunStatus status;
  ASSERT_TRUE(RunFull(f, errors, warnings, &status)) << errors.Text();
  EXPECT_TRUE(status.Converged);
  EXPECT_EQ(warnings.Count(), 0) << warnings.Text();
  // Fixed-point iteration on the admittances conj(S)/|U|², to a change below 1e-10 V.
  const double S3[3][2] = {{0.012, 0.003}, {0, 0}, {0, 0}};
  const double S4[3][2] = {{0, 0}, {0.009, 0.002}, {0, 0}};
  std::vector<cplx> y3(3), y4(3);
  for (int p = 0; p < 3; ++p) {
    y3[static_cast<size_t>(p)] = StarAdmittance(S3[p][0], S3[p][1], 0.4);
    y4[static_cast<size_t>(p)] = StarAdmittance(S4[p][0], S4[p][1], 0.4);
  }
  std::vector<cplx> x, previous;
  for (int pass = 0; pass < 200; ++pass) {
    x = FeederSystem(f, y3, y4).Solve();
    for (int p = 0; p < 3; ++p) {
      const double u3 = std::norm(x[static_cast<size_t>(Eq(3, p + 1))] - x[static_cast<size_t>(Eq(3, 4))]);
      const double u4 = std::norm(x[static_cast<size_t>(Eq(4, p + 1))] - x[static_cast<size_t>(Eq(4, 4))]);
      y3[static_cast<size_t>(p)] = cplx(S3[p][0], -S3[p][1]) * 1e6 / u3;
      y4[static_cast<size_t>(p)] = cplx(S4[p][0], -S4[p][1]) * 1e6 / u4;
    }
    double change = 0;
    for (size_t i = 0; i < x.size() && !previous.empty(); ++i) change = std::max(change, std::abs(x[i] - previous[i]));
    if (!previous.empty() && change < 1e-10) break;
    previous = x;
  }
  const std::vector<TKnooppunt*> nodes = f.Nodes();
  for (int i = 1; i < 5; ++i)
    for (int c = 1; c <= 5; ++c)
      EXPECT_LE(std::abs(C(NodeVoltage(*nodes[static_cast<size_t>(i)]->LF9Result, c)[0]) -
                         x[static_cast<size_t>(Eq(i, c))]),
                0.5)
          << i << " " << c;
}

TEST(LoadFlowFeeder, Dyn5PassesNoZeroSequenceAndTheNeutralCarriesTheReturn) {
  TFeeder f(bgY);
  TStringList errors, warnings;
  ASSERT_TRUE(RunFull(f, errors, warnings)) << errors.Text();
  const TLF9TakResult& r = *f.trafo->LF9Result;
  const cplx I1a = C(r.I1a[0]), I1b = C(r.I1b[0]), I1c = C(r.I1c[0]);
  EXPECT_GT(std::abs(I1a), 0.5);  // about 1 A on the primary for 21 kW of single-phase load
  EXPECT_LE(std::abs(I1a + I1b + I1c), 1e-9 * std::abs(I1a));
  const cplx phases = C(r.I2a[0]) + C(r.I2b[0]) + C(r.I2c[0]);
  EXPECT_GT(std::abs(phases), 50.0);
  EXPECT_LE(std::abs(C(r.I2n[0]) + phases), 1e-3 * std::abs(phases));
}


// Two networks made alike: one runs a series of moments on the model it keeps, the other a single
// quick run per moment. Cables come in two runs with a second transformer between them, and at
// two moments the loads are off, so that their entries fall away and come back.
struct TSeriesNet {
  TLFNet t;
  std::vector<TBelasting*> loads;
  TSeriesNet() {
    TKnooppunt* mv = t.Node(10.0);
    TNetvoeding* s = t.Source(mv, 10.5);
    s->s_N = true;
    mv->s_N_PE = true;
    mv->s_PE_a = true;
    TKnooppunt* bus = t.Node(0.4);
    TTrafo* tr = t.Transformer(mv, bus);
    tr->s_N_PE = true;
    tr->s_PE_a = true;
    TKnooppunt* prev = bus;
    for (int k = 1; k <= 8; ++k) {
      if (k == 5) {
        TKnooppunt* bus2 = t.Node(0.4);
        TTrafo* second = t.Transformer(mv, bus2);
        second->s_N_PE = true;
        second->s_PE_a = true;
        prev = bus2;
      }
      TKnooppunt* n = t.Node(0.4);
      t.Cable(prev, n, 40 + 5 * k);
      loads.push_back(t.Load(n, k % 2 == 0 ? bgS : bgI, 0.002 * k, 0.0005, 0.001, 0.0002, 0.0015, 0.0003));
      prev = n;
    }
  }
};

template <class R, class Fields>
void ExpectSameValues(const R* a, const R* b, const Fields& fields, const std::string& what) {
  ASSERT_EQ(a == nullptr, b == nullptr) << what;
  if (a == nullptr) return;
  for (const auto& f : fields)
    for (int k = -1; k <= 1; ++k) {
      const TComplex x = (a->*f)[k], y = (b->*f)[k];
      EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0) << what << " " << x.re << " " << y.re;
    }
}

TEST(LoadFlowSeries, EveryMomentGivesTheBitsOfASingleQuickRun) {
  TSeriesNet kept, single;
  TLF9Reeks reeks(*kept.t.net);
  const TCalculationOptions o = lf_test::TestOptions();
  std::vector<TLF9Waarde TLF9KnoopResult::*> nodeFields;
  for (const TLF9NodeQuantity& q : LF9NodeQuantities) nodeFields.push_back(q.Field);
  const std::vector<TLF9Waarde TLF9TakResult::*> branchFields(std::begin(LF9BranchCurrents1),
                                                              std::end(LF9BranchCurrents1));
  int moment = 0;
  for (const double load : {1.0, 0.7, 0.0, 0.0, 1.2, 0.9, 1.1}) {
    TStringList e1, e2;
    TLF9RunStatus s1, s2;
    ASSERT_TRUE(reeks.Bereken(nullptr, false, 0, 1.0, load, 1.0, 0.0, 0.0, 0, 0, 0, 1.0, 1, o, &e1, nullptr, &s1));
    ASSERT_TRUE(BerekenQuickLF9(*single.t.net, nullptr, false, 0, 1.0, load, 1.0, 0.0, 0.0, 0, 0, 0, 1.0, 1, o, &e2,
                                nullptr, &s2));
    EXPECT_EQ(s1.Passes, s2.Passes) << moment;
    EXPECT_EQ(s1.LastChange, s2.LastChange) << moment;
    const std::string at = "moment " + std::to_string(moment++);
    for (std::size_t n = 0; n < kept.t.net->KnoopLijst.size(); ++n)
      ExpectSameValues(kept.t.net->KnoopLijst[n]->QuickLF9Result, single.t.net->KnoopLijst[n]->QuickLF9Result,
                       nodeFields, at + " node " + std::to_string(n));
    for (std::size_t b = 0; b < kept.t.net->TakLijst.size(); ++b)
      ExpectSameValues(kept.t.net->TakLijst[b]->QuickLF9Result, single.t.net->TakLijst[b]->QuickLF9Result,
                       branchFields, at + " branch " + std::to_string(b));
  }
}

}  // namespace
}  // namespace wexa
