/*
 * Checks how a load's powers become admittances and how those are stamped into conductor matrices.
 * A model test sets powers on a load at a 0.4 kV node, builds its record and compares the result
 * with hand-worked numbers. Block tests fill working admittances themselves and look at single
 * matrix positions. Powers are in MW and voltages in kV, so admittances come out in siemens.
 * Values pass from the built entries to the working ones, the _act fields, and from there into the
 * block; constant admittance has no such copy and is stamped from its built entry.
 */
#include "core/calc/belastingmodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "belastingtesthulp.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa {
namespace {

using belastingtest::ExpectComplexNear;
using belastingtest::ExpectZero;
using belastingtest::kDelta04;
using belastingtest::kStar04;

// The load points at the node inside the same fixture, so a copied fixture would still refer to
// the original's node. Build takes its arguments in another order than BuildElementLoadModel:
// factors and moment first, then year and harmonic order, so that the ones a test rarely sets can
// be left out.
struct LoadFixture {
  TKnooppunt node;
  TBelasting load;
  RLoad record{};
  LoadFixture() {
    belastingtest::MakeLowVoltageNode(node);
    node.Naam = "Kast 4";
    load.Knooppunt = &node;
    load.Naam = "Bakkerij";
  }
  void Build(double gen = 1, double lf = 1, double moment = 0, int32_t jaar = 0, int32_t h = 1) {
    BuildElementLoadModel(load, jaar, h, gen, lf, moment, record);
  }
};

// A star connection divides by Unom² / 3 and a delta connection by Unom²: 1 / 0.05333 = 18.75 and
// 1 / 0.16 = 6.25. Consumed reactive power gives a negative imaginary part, here -0.4 / 0.05333 =
// -7.5.
TEST(ElementLoadModel, PowersBecomeStarAndDeltaAdmittancesAtNominalVoltage) {
  LoadFixture f;
  f.load.GedragSoort = bgS;
  f.load.Pa = 1;
  f.load.Pab = 1;
  f.load.Pb = 0.3;
  f.load.Qb = 0.4;
  f.Build();
  ExpectComplexNear(f.record.Ya[bgS], {18.75, 0}, 1e-12, "Pa = 1 at 0.4 kV");
  ExpectComplexNear(f.record.Yab[bgS], {6.25, 0}, 1e-12, "Pab = 1 at 0.4 kV");
  ExpectComplexNear(f.record.Yb[bgS], {0.3 / kStar04, -0.4 / kStar04}, 1e-12, "inductive Qb");
  ExpectZero(f.record.Yc[bgS]);
  ExpectZero(f.record.Ya[bgI]);
  ExpectZero(f.record.Ya[bgY]);
  for (TComplex y : f.record.Yh1) ExpectZero(y, "no auxiliary conductors");
}

TEST(ElementLoadModel, BehaviourChoosesTheEntryAndOnlyTheVoltageDependentOnesAreCopied) {
  for (TBelastingGedragSoort b : {bgI, bgS, bgY}) {
    LoadFixture f;
    f.load.GedragSoort = b;
    f.load.Pc = 0.002;
    f.Build();
    // The loop relies on the three behaviours having consecutive values from bgI to bgY. The two
    // entries without the chosen behaviour must be exactly zero, or the load would count twice.
    for (int k = bgI; k <= bgY; ++k) {
      if (k == b)
        ExpectComplexNear(f.record.Yc[k], {0.002 / kStar04, 0}, 1e-12);
      else
        ExpectZero(f.record.Yc[k]);
    }
    // Tolerance 0, because the working entry is a plain copy at the fundamental. For bgY both
    // sides are zero.
    ExpectComplexNear(f.record.Yc_act[bgI], f.record.Yc[bgI], 0);
    ExpectComplexNear(f.record.Yc_act[bgS], f.record.Yc[bgS], 0);
  }
}

// The sign of each connection's own power picks its factor, so one load can use both. Normally L1
// gets -18.75 × 0.5 = -9.375 and L2 18.75 × 2 = 37.5; with the peak reversed they become -37.5 and
// 9.375.
TEST(ElementLoadModel, GenerationAndLoadFactorsArePerConnectionAndSwapWithReversedPeak) {
  struct Case {
    bool reversed;
    double ya;
    double yb;
  };
  // Pa generates (-1 MW), Pb consumes (+1 MW); generation factor 0.5, load factor 2.
  const Case cases[] = {{false, -18.75 * 0.5, 18.75 * 2}, {true, -18.75 * 2, 18.75 * 0.5}};
  for (const Case& c : cases) {
    LoadFixture f;
    f.load.GedragSoort = bgI;
    f.load.Pa = -1;
    f.load.Pb = 1;
    f.load.PiektOmgekeerd = c.reversed;
    f.Build(0.5, 2);
    EXPECT_NEAR(f.record.Ya[bgI].re, c.ya, 1e-12) << c.reversed;
    EXPECT_NEAR(f.record.Yb[bgI].re, c.yb, 1e-12) << c.reversed;
  }
}

TEST(ElementLoadModel, GrowthSimultaneityAndCurveScaleTheLoad) {
  LoadFixture f;
  TGroei groei;
  groei.Schaling[0] = 1;
  groei.Groei[1] = 10;  // % per year, exponential
  f.load.Groei = &groei;
  f.node.G = 0.5;
  belastingtest::TestPattern pattern({1.0, 0.8});
  f.load.Patroon = &pattern.Patroon;
  f.load.GedragSoort = bgS;
  f.load.Pa = 0.01;
  // Moment 2 in year 2. Two years of 10 % give 1.1² = 1.21, the node contributes 0.5 and the
  // pattern's second value 0.8, so 0.1875 S becomes 0.09075 S.
  f.Build(1, 1, 2, 2);
  EXPECT_NEAR(f.record.Ya[bgS].re, 0.01 / kStar04 * 1.21 * 0.5 * 0.8, 1e-12);

  // A profile, when present, takes the place of the pattern.
  TProfiel profiel;
  profiel.t = {1, 2, 3};
  profiel.f = {0.1, 0.25, 0.4};
  // The pattern stays attached, so the result shows precedence: a factor of 0.25, neither 0.8 nor
  // the product of both.
  f.load.Profiel = &profiel;
  f.Build(1, 1, 2, 2);
  EXPECT_NEAR(f.record.Ya[bgS].re, 0.01 / kStar04 * 1.21 * 0.5 * 0.25, 1e-12);
}

TEST(ElementLoadModel, NodeWithoutNominalVoltageStopsWithTheLoadNamed) {
  LoadFixture f;
  f.node.Unom = 0;
  f.load.Pa = 0.01;
  belastingtest::ExpectDataErrorNaming([&] { f.Build(); }, "Bakkerij");
  // Without power there is nothing to divide: the load is simply empty.
  LoadFixture empty;
  empty.node.Unom = 0;
  EXPECT_NO_THROW(empty.Build());
  BuildLoadBlock(empty.record);
  for (const auto& row : empty.record.CY99)
    for (TComplex y : row) ExpectZero(y);
}

// The value 3 lies just past the last behaviour and would index beyond the entries of the record.
TEST(ElementLoadModel, UnusableBehaviourIsARangeError) {
  LoadFixture f;
  f.load.GedragSoort = static_cast<TBelastingGedragSoort>(3);
  f.load.Pa = 0.01;
  EXPECT_THROW(f.Build(), std::out_of_range);
}

// An admittance between two conductors adds to both diagonals and subtracts at both crossings.
// Indices 1 to 3 are the phases, 4 is N, 5 PE, and the auxiliary conductors start at 6. N collects
// the star and the auxiliary connection: (2 - j1) + j3 = 2 + j2.
TEST(LoadBlocks, ConnectionsAreStampedBetweenTheirConductors) {
  RLoad r{};
  const TComplex ya{2, -1};
  const TComplex yab{0.5, 0};
  const TComplex yh1{0, 3};
  r.Ya_act[bgS] = ya;
  r.Yab[bgY] = yab;
  r.Yh1_act[bgI] = yh1;
  // Behaviour entries that are not working entries do not stamp directly.
  r.Ya[bgS] = {99, 99};
  BuildLoadBlock(r);
  ExpectComplexNear(r.CY99[1][1], ya + yab, 1e-15, "L1 diagonal");
  ExpectComplexNear(r.CY99[1][4], -ya, 1e-15, "L1-N");
  ExpectComplexNear(r.CY99[4][1], -ya, 1e-15, "N-L1");
  ExpectComplexNear(r.CY99[1][2], -yab, 1e-15, "L1-L2");
  ExpectComplexNear(r.CY99[2][2], yab, 1e-15, "L2 diagonal");
  ExpectComplexNear(r.CY99[4][4], ya + yh1, 1e-15, "N diagonal");
  ExpectComplexNear(r.CY99[6][4], -yh1, 1e-15, "H1-N");
  ExpectComplexNear(r.CY99[6][6], yh1, 1e-15, "H1 diagonal");
  ExpectZero(r.CY99[5][5], "PE");
  ExpectZero(r.CY99[3][3], "L3");

  // A rebuild starts from zero.
  r.Ya_act[bgS] = ComplexZero;
  r.Yab[bgY] = ComplexZero;
  r.Yh1_act[bgI] = ComplexZero;
  BuildLoadBlock(r);
  for (const auto& row : r.CY99)
    for (TComplex y : row) ExpectZero(y);
}

// A block built again over an earlier one is, bit for bit, the block a fresh record builds from
// the same admittances, and it holds values only at the positions it says it stamped (the
// matrix updates between passes take those alone).
TEST(LoadBlocks, ARebuiltBlockIsAFreshOneAndHoldsValuesOnlyWhereItStamped) {
  struct TStep {
    TComplex a, b, ab, h4;
  };
  // The steps make connections appear, move and vanish, so leftovers of an earlier step would
  // show. The fourth is wholly empty. The fifth holds negative zeros, which must count as no
  // admittance at all.
  const TStep steps[] = {
      {{2, -1}, {}, {0.5, 0}, {}}, {{}, {0, 1.5}, {}, {}}, {{1, 1}, {}, {}, {0.25, -0.5}}, {{}, {}, {}, {}},
      {{-0.0, 0.0}, {3, 0}, {0, -0.0}, {}}};
  RLoad reused{};
  for (const TStep& s : steps) {
    RLoad fresh{};
    for (RLoad* r : {&reused, &fresh}) {
      r->Ya_act[bgS] = s.a;
      r->Yb_act[bgI] = s.b;
      r->Yab[bgY] = s.ab;
      r->Yh4_act[bgS] = s.h4;
      BuildLoadBlock(*r);
    }
    // A byte comparison also tells -0.0 from 0.0, which an ordinary equality would accept.
    EXPECT_EQ(std::memcmp(&reused.CY99, &fresh.CY99, sizeof reused.CY99), 0);
    EXPECT_EQ(reused.Gestempeld.Bits[0], fresh.Gestempeld.Bits[0]);
    EXPECT_EQ(reused.Gestempeld.Bits[1], fresh.Gestempeld.Bits[1]);
    for (int32_t i = 1; i <= 9; ++i)
      for (int32_t j = 1; j <= 9; ++j) {
        const TComplex y = reused.CY99[i][j];
        // Bit j - 1 of a row's mask stands for column j. Only unmarked positions are checked here;
        // a marked one may hold whatever value its connections add up to.
        const bool stamped = ((reused.Gestempeld.Row(i) >> (j - 1)) & 1u) != 0;
        if (!stamped) EXPECT_TRUE(y.re == 0.0 && y.im == 0.0 && !std::signbit(y.re) && !std::signbit(y.im)) << i << "," << j;
      }
  }
  // The last step stamped only phase b to N.
  EXPECT_EQ(reused.Gestempeld.Row(2), (1u << 1) | (1u << 3));
  // L1 had only negative zeros in this step, so its row must stay unmarked.
  EXPECT_EQ(reused.Gestempeld.Row(1), 0u);
}

using CableFixture = belastingtest::TestCable;

// One record is built for three cables in turn, so what is dropped depends on the cable type and
// not on the record. Without a neutral the star connections have no return conductor and
// disappear, while L2-L3 does not need one. H2 is stamped only when the type has a resistance r_h.
TEST(LoadBlocks, CableWithoutNeutralKeepsOnlyItsPhaseToPhaseStamps) {
  RLoad r{};
  r.Ya_act[bgS] = {1, 0};
  r.Ybc_act[bgI] = {0.25, 0};
  r.Yh2_act[bgI] = {0.5, 0};

  CableFixture withNeutral;
  BuildCableLoadBlock(withNeutral.cable, r);
  ExpectComplexNear(r.CY99[1][4], {-1, 0}, 0, "neutral present");
  ExpectZero(r.CY99[7][7], "no auxiliary conductor data");

  CableFixture noNeutral;
  noNeutral.type.Nul = 0;
  BuildCableLoadBlock(noNeutral.cable, r);
  ExpectZero(r.CY99[1][1], "L1-N dropped");
  ExpectZero(r.CY99[4][4], "N");
  ExpectComplexNear(r.CY99[2][3], {-0.25, 0}, 0, "L2-L3 stays");
  ExpectComplexNear(r.CY99[3][3], {0.25, 0}, 0, "L3 diagonal");

  CableFixture aux;
  aux.type.r_h = 0.3;
  BuildCableLoadBlock(aux.cable, r);
  ExpectComplexNear(r.CY99[7][4], {-0.5, 0}, 0, "H2-N on a cable with auxiliary conductors");
}

// The built admittances reach the block by way of the activation, so after a change of aan both
// the activation and the block are run again. With two phases in operation N collects (-1 + j0.5)
// + (-2) = -3 + j0.5.
TEST(LoadBlocks, InverterAndBatteryBlocksUseTheWorkingAdmittancesOnly) {
  RPVW pv{};
  InitInverterRecord(pv);
  EXPECT_EQ(pv.InverterRendement, 100);
  pv.Ya = {-1, 0.5};
  pv.Yc = {-2, 0};
  pv.aan = false;
  ActivateInverterRecord(pv);
  BuildInverterBlock(pv);
  for (const auto& row : pv.CY44)
    for (TComplex y : row) ExpectZero(y, "an inverter out of operation stamps nothing");
  pv.aan = true;
  ActivateInverterRecord(pv);
  BuildInverterBlock(pv);
  ExpectComplexNear(pv.CY44[1][1], {-1, 0.5}, 0);
  ExpectComplexNear(pv.CY44[3][4], {2, 0}, 0);
  ExpectComplexNear(pv.CY44[4][4], {-3, 0.5}, 0);
  ExpectZero(pv.CY44[2][2]);

  RAccu accu{};
  accu.Yb = {0.1, -0.1};
  ActivateBatteryRecord(accu);
  BuildBatteryBlock(accu);
  ExpectComplexNear(accu.CY44[2][4], {-0.1, 0.1}, 0);
  ExpectComplexNear(accu.CY44[4][4], {0.1, -0.1}, 0);
}

// The admittance is inverted, its reactance multiplied by the order and the result inverted back:
// 0.5 + j0.5 becomes 0.5 + j2.5, whose squared modulus is 6.5.
TEST(Harmonics, ReactanceOfTheEquivalentImpedanceScalesWithTheOrder) {
  TComplex y{1, -1};  // impedance 0.5 + j0.5
  ScaleReactanceByHarmonic(y, 5);
  ExpectComplexNear(y, {0.5 / 6.5, -2.5 / 6.5}, 1e-12);
  EXPECT_NEAR(y.re, 0.076923, 1e-6);
  EXPECT_NEAR(y.im, -0.384615, 1e-6);
  // Zero has no impedance to invert, so it must come back as zero and not as a division by zero.
  TComplex zero = ComplexZero;
  ScaleReactanceByHarmonic(zero, 5);
  ExpectZero(zero);
  TComplex once{1, -1};
  ScaleReactanceByHarmonic(once, 1);
  ExpectComplexNear(once, {1, -1}, 1e-15);

  // A load built at order 5 carries the scaled admittance in its working entry too.
  LoadFixture f;
  f.load.GedragSoort = bgS;
  f.load.Pa = 1;
  f.load.Qa = 1;
  // The last argument is the order. Scaling comes after the conversion from power: 18.75 - j18.75
  // becomes about 1.44 - j7.21.
  f.Build(1, 1, 0, 0, 5);
  TComplex expected{18.75, -18.75};
  ScaleReactanceByHarmonic(expected, 5);
  ExpectComplexNear(f.record.Ya[bgS], expected, 1e-12);
  ExpectComplexNear(f.record.Ya_act[bgS], expected, 1e-12);
}

TEST(LoadCurves, ProfileBeforePatternAndNoPatternCountsAsConstant) {
  belastingtest::TestPattern pattern({0.5, 0.7});
  TProfiel profiel;
  profiel.t = {1, 2};
  profiel.f = {0.2, 0.3};
  EXPECT_DOUBLE_EQ(ProfileOrPatternValue(nullptr, pattern.Type.get(), 2), 0.7);
  EXPECT_DOUBLE_EQ(ProfileOrPatternValue(&profiel, pattern.Type.get(), 2), 0.3);
  // Moments count from 1, so moment 0 selects no value and the factor is 1. Build uses moment 0 by
  // default, which leaves the other tests free of any curve.
  EXPECT_DOUBLE_EQ(ProfileOrPatternValue(nullptr, pattern.Type.get(), 0), 1.0);
  EXPECT_DOUBLE_EQ(ProfileOrPatternValue(nullptr, nullptr, 2), 1.0);
  EXPECT_DOUBLE_EQ(ProfileOrPatternObjectValue(nullptr, nullptr, 2), 1.0);
  // A moment the profile does not cover gives 1.
  EXPECT_DOUBLE_EQ(ProfileOrPatternValue(&profiel, pattern.Type.get(), 7), 1.0);
}

}  // namespace
}  // namespace wexa
