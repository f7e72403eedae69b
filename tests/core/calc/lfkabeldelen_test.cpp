// What the load flow takes of a cable and of the study setting: every part of a cable in
// series with its parallel count, and objects taken out by the variant left out.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calc/loadflow.h"
#include "core/model/resultaten.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using lf_test::TLFNet;

// Source, transformer, one cable to the end node with a load of 30 kW per phase there.
struct TEndNet {
  lf_test::TOneCableNet n{10.0, 200.0};
  TEndNet() {
    n.t.Load(n.end, bgY, 0.03, 0.005, 0.03, 0.005, 0.03, 0.005);
  }
  TKabeldeel& Part(int i) { return *n.cable->Kabeldelen.at(static_cast<size_t>(i)); }
  // Magnitude of the L1 voltage at the end node in V.
  double EndVoltage() {
    TStringList errors, warnings;
    EXPECT_TRUE(BerekenLF9(*n.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &errors, &warnings))
        << errors.Text();
    const TComplex u = n.end->LF9Result->Ua[0];
    return std::hypot(u.re, u.im);
  }
};

TEST(LoadFlowCable, EveryPartCountsInSeries) {
  TEndNet one;  // one part of 200 m
  TEndNet two;  // 50 m + 150 m of the same type
  two.Part(0).Lengte = 50.0;
  TKabeldeel* second = AddCablePart(two.n.cable, false);
  second->Lengte = 150.0;
  lf_test::SetLowVoltageCableType(*second->Kabeltype);
  const double u1 = one.EndVoltage();
  const double u2 = two.EndVoltage();
  EXPECT_NEAR(u1, u2, 1e-6);
  // And the second part really carries impedance: a short first part alone would lift the voltage.
  TEndNet shortOnly;
  shortOnly.Part(0).Lengte = 50.0;
  EXPECT_GT(shortOnly.EndVoltage(), u2 + 0.5);
}

TEST(LoadFlowCable, ParallelCablesOfAPartHalveItsImpedance) {
  TEndNet single;
  TEndNet doubled;
  doubled.Part(0).Parallel = 2;
  TEndNet twoCables;  // a second, equal cable between the same nodes
  twoCables.n.t.Cable(twoCables.n.lv, twoCables.n.end, 200.0);
  const double drop1 = 230.94 - single.EndVoltage();
  const double u2 = doubled.EndVoltage();
  EXPECT_NEAR(u2, twoCables.EndVoltage(), 1e-3);
  EXPECT_LT(230.94 - u2, drop1);
}

TEST(LoadFlowStudy, ObjectsTakenOutByTheVariantAreNotCalculated) {
  TEndNet plain;
  TEndNet withExtra;
  TBelasting* extra = withExtra.n.t.Load(withExtra.n.end, bgY, 0.05, 0.0, 0.05, 0.0, 0.05, 0.0);
  extra->VariantDeleted = true;
  EXPECT_NEAR(plain.EndVoltage(), withExtra.EndVoltage(), 1e-9);
}

}  // namespace
}  // namespace wexa
