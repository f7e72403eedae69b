/*
 * Checks the figures derived for network branches against fixed numbers: impedance totals, nominal
 * currents and power, thermal withstand, soil-dependent ratings and joint counts. Most tests build
 * types and parts, hang them on a branch by pointer and then query it. Since only pointers are
 * held, a later change to a type or part shows up in the next answer, and some tests rely on that.
 * Impedances are summed over the parts, while a rating is that of the weakest part and starts from
 * a high limit when nothing restricts it.
 */
#include "core/engineering/impedanties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/model/dwtrafo.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {
namespace {

// Parts and types live on the stack of the test; the cable only refers to them and its
// destructor frees nothing, so the vectors are simply left to go out of scope.
TKabeltype FirstType() {
  // Resistance, reactance and capacitance are per km. R and X hold at TR = 20 degrees and 50 Hz,
  // so an uncorrected sum at 50 Hz uses them unchanged.
  TKabeltype t;
  t.R = 0.2;
  t.X = 0.1;
  t.C = 0.5;
  t.TanDelta = 0.002;
  t.R0 = 0.8;
  t.X0 = 0.4;
  t.C0 = 0.3;
  t.Prijs = 5;
  t.Ik1s = 10;
  t.Inom0 = 300;
  t.TR = 20;
  t.TIk1s = 250;
  t.Frequentie = 50;
  return t;
}

// Lower than FirstType in both Inom0 and Ik1s, so this type sets the limits of a mixed cable. TR
// is the same, so one temperature factor serves both parts.
TKabeltype SecondType() {
  TKabeltype t;
  t.R = 0.4;
  t.X = 0.12;
  t.C = 0.2;
  t.TanDelta = 0.001;
  t.R0 = 1.6;
  t.X0 = 0.5;
  t.C0 = 0.1;
  t.Prijs = 3;
  t.Ik1s = 8;
  t.Inom0 = 200;
  t.TR = 20;
  t.TIk1s = 250;
  t.Frequentie = 50;
  return t;
}

// Gselect keeps its default, which selects the Inom0 column, and Rf = 1 leaves that rating
// unscaled. The part stores the pointer, so the type has to outlive it.
TKabeldeel Part(TKabeltype* type, double length, int32_t parallel) {
  TKabeldeel p;
  p.Kabeltype = type;
  p.Lengte = length;
  p.Parallel = parallel;
  p.Rf = 1;
  return p;
}

// The cases fit a linear rise of 0.004 per degree around 20 degrees, applied to both temperatures:
// 150 gives 1 + 0.004 × 130 = 1.52. Going back from 70 to 20 must divide by 1.2, not multiply by
// 0.8, so that a correction there and back cancels out.
TEST(BranchImpedances, TemperatureCorrection) {
  struct Case {
    double T, Tref, factor;
  };
  const Case cases[] = {{20, 20, 1.0}, {70, 20, 1.2}, {20, 70, 1 / 1.2}, {150, 20, 1.52}, {-10, 20, 0.88}};
  for (const Case& c : cases) {
    EXPECT_NEAR(TemperatureCorrectionFactor(c.T, c.Tref), c.factor, 1e-12) << c.T << " " << c.Tref;
    EXPECT_NEAR(CorrectResistanceForTemperature(c.T, c.Tref, 2.0), 2.0 * c.factor, 1e-12);
  }
  // Only the conductor part of the zero-sequence resistance is corrected.
  EXPECT_NEAR(CorrectZeroSequenceResistance(70, 20, 1.0, 3.0), 3.2, 1e-12);
}

// Sums over no parts are 0, but the ratings stay at their starting limits of 10000 and 1000, from
// which parts can only lower them. The withstand is then 1000² × 1 s = 1000000. The marker
// temperature 999 must also cope with having no type to read a temperature from, and the joint
// count must not drop to -1.
TEST(BranchImpedances, CableWithoutPartsHasNoLimits) {
  TKabel cable;
  const TCableTotals s = SumCableParts(cable, true, 50, 999, 1);
  for (double v : {s.Lengte, s.Prijs, s.R, s.X, s.C, s.D, s.R0, s.X0, s.C0, s.D0}) EXPECT_EQ(v, 0);
  EXPECT_EQ(GetCableTotalByKey(cable, false, "INOM_", 50, 0, 1), 10000);
  EXPECT_EQ(GetCableTotalByKey(cable, false, "IK1S", 50, 0, 1), 1000);
  double first = 0, sec = 0;
  GetBranchNominalCurrents(&cable, 1, first, sec, 1);
  EXPECT_EQ(first, 10000);
  EXPECT_EQ(sec, 10000);
  EXPECT_EQ(BranchThermalWithstand(&cable), 1000000);
  EXPECT_EQ(GetCableJointCount(cable), 0);
}

TEST(BranchImpedances, MultiPartCableWithParallelConductors) {
  TKabeltype t1 = FirstType(), t2 = SecondType();
  TKabeldeel p1 = Part(&t1, 1000, 2), p2 = Part(&t2, 500, 1);
  TKabel cable;
  cable.Kabeldelen = {&p1, &p2};
  // With correction off, the temperature argument of 0 has no effect; correcting to 0 degrees
  // would have multiplied R by 0.92.
  const TCableTotals s = SumCableParts(cable, false, 50, 0, 1);
  EXPECT_DOUBLE_EQ(s.Lengte, 1500);
  EXPECT_DOUBLE_EQ(s.Prijs, 11500);  // the price counts every parallel cable
  EXPECT_NEAR(s.R, 0.3, 1e-12);      // 0.2 / 2 over 1 km + 0.4 over 0.5 km
  EXPECT_NEAR(s.X, 0.11, 1e-12);
  EXPECT_NEAR(s.C, 1.1, 1e-12);  // capacitances add up over parallel cables
  // D is not a ratio but the sum of C × TanDelta per part: 1.0 × 0.002 + 0.1 × 0.001 = 0.0021. D0
  // does the same with C0: 0.6 × 0.002 + 0.05 × 0.001.
  EXPECT_NEAR(s.D, 0.0021, 1e-12);
  EXPECT_NEAR(s.R0, 1.2, 1e-12);
  EXPECT_NEAR(s.X0, 0.45, 1e-12);
  EXPECT_NEAR(s.C0, 0.65, 1e-12);
  EXPECT_NEAR(s.D0, 0.00125, 1e-12);
  EXPECT_DOUBLE_EQ(s.Inom, 200);  // the parallel count does not enter the rating
  EXPECT_DOUBLE_EQ(s.Ik1s, 8);    // 2 × 10 for the first part, 8 for the second
  // The square of the lowest one-second current, 8² × 1 s.
  EXPECT_DOUBLE_EQ(BranchThermalWithstand(&cable), 64);
  EXPECT_DOUBLE_EQ(GetCableLength(cable), 1500);
  EXPECT_EQ(GetCableJointCount(cable), 1);

  // Corrected to 70 degrees (factor 1.2 on the conductor resistances).
  const TCableTotals hot = SumCableParts(cable, true, 50, 70, 1);
  EXPECT_NEAR(hot.R, 0.36, 1e-12);
  // Per part the cold R is taken out of R0 and the hot R put back, then parallel count and length
  // apply: 0.84 / 2 + 1.68 × 0.5 = 1.26. Scaling all of R0 would give 1.44.
  EXPECT_NEAR(hot.R0, (0.8 - 0.2 + 0.24) / 2 + (1.6 - 0.4 + 0.48) * 0.5, 1e-12);
  EXPECT_NEAR(hot.X, s.X, 1e-15);
}

// Parallel divides R and X, so a count of 0 would make them infinite and -1 would turn them
// negative. Both must give the same impedances and short-circuit current as a count of 1.
TEST(BranchImpedances, PartWithoutParallelCablesCountsAsOne) {
  TKabeltype t = FirstType();
  TKabeldeel single = Part(&t, 1000, 1);
  TKabel reference;
  reference.Kabeldelen = {&single};
  const TCableTotals expected = SumCableParts(reference, true, 50, 70, 1);
  for (int32_t parallel : {0, -1}) {
    TKabeldeel p = Part(&t, 1000, parallel);
    TKabel cable;
    cable.Kabeldelen = {&p};
    const TCableTotals s = SumCableParts(cable, true, 50, 70, 1);
    for (double v : {s.Prijs, s.R, s.X, s.C, s.D, s.R0, s.X0, s.C0, s.D0, s.Ik1s}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(s.R, expected.R) << parallel;
    EXPECT_DOUBLE_EQ(s.X0, expected.X0);
    EXPECT_DOUBLE_EQ(s.C, expected.C);
    EXPECT_DOUBLE_EQ(s.Ik1s, expected.Ik1s);
    double rating = 0;
    EXPECT_EQ(WeakestCablePart(cable, rating), &p);
    EXPECT_DOUBLE_EQ(rating, 300);
  }
}

// Passing 999 as temperature asks for the permissible short-circuit temperature of the types. The
// lowest one over all parts applies to the whole cable, as 250 and 200 give 200, with 150 as the
// floor. Each case compares the marker with the same call at an explicit temperature.
TEST(BranchImpedances, MarkerTemperatureUsesTheLowestShortCircuitTemperature) {
  struct Case {
    double tik1s1, tik1s2, temperature;
  };
  // A permissible temperature of 150 or lower counts as 150.
  const Case cases[] = {{120, 250, 150}, {160, 250, 160}, {250, 200, 200}, {0, 0, 150}};
  for (const Case& c : cases) {
    TKabeltype t1 = FirstType(), t2 = SecondType();
    t1.TIk1s = c.tik1s1;
    t2.TIk1s = c.tik1s2;
    TKabeldeel p1 = Part(&t1, 1000, 2), p2 = Part(&t2, 500, 1);
    TKabel cable;
    cable.Kabeldelen = {&p1, &p2};
    EXPECT_NEAR(SumCableParts(cable, true, 50, 999, 1).R, SumCableParts(cable, true, 50, c.temperature, 1).R, 1e-12)
        << c.tik1s1 << " " << c.tik1s2;
  }
  // The loop only compares two calls with each other; this pins the absolute value. 120 is raised
  // to 150, which gives the factor 1.52.
  TKabeltype t1 = FirstType();
  t1.TIk1s = 120;
  TKabeldeel p1 = Part(&t1, 1000, 1);
  TKabel cable;
  cable.Kabeldelen = {&p1};
  EXPECT_NEAR(SumCableParts(cable, true, 50, 999, 1).R, 0.2 * 1.52, 1e-12);
}

TEST(BranchImpedances, ReactanceFollowsTheFrequency) {
  struct Case {
    double typeFrequency, frequency, x;
  };
  // X scales with network frequency over type frequency, so 60 to 50 Hz gives 0.1 × 50 / 60. A
  // type frequency of 0 means unknown and leaves X as it is, which also avoids a division by zero.
  const Case cases[] = {{0, 50, 0.1}, {50, 50, 0.1}, {60, 50, 0.1 * 50 / 60}, {50, 60, 0.12}};
  for (const Case& c : cases) {
    TKabeltype t = FirstType();
    t.Frequentie = c.typeFrequency;
    TKabeldeel p = Part(&t, 1000, 1);
    TKabel cable;
    cable.Kabeldelen = {&p};
    const TCableTotals s = SumCableParts(cable, false, c.frequency, 0, 1);
    EXPECT_NEAR(s.X, c.x, 1e-12) << c.typeFrequency << " " << c.frequency;
    EXPECT_NEAR(s.X0, 0.4, 1e-12);  // no frequency scaling of the zero sequence
  }
}

// Keys match regardless of case, but the underscore in "inom_" counts: "INOM" is unknown. An
// unknown key gives 0 without any error, so a misspelt key looks like a real zero total.
TEST(BranchImpedances, TotalsByKey) {
  TKabeltype t1 = FirstType(), t2 = SecondType();
  TKabeldeel p1 = Part(&t1, 1000, 2), p2 = Part(&t2, 500, 1);
  TKabel cable;
  cable.Kabeldelen = {&p1, &p2};
  struct Case {
    const char* key;
    double value;
  };
  const Case cases[] = {{"lengte", 1500}, {"Prijs", 11500}, {"R", 0.3},   {"x", 0.11},    {"C", 1.1},
                        {"D", 0.0021},   {"r0", 1.2},      {"X0", 0.45}, {"c0", 0.65},   {"D0", 0.00125},
                        {"inom_", 200},  {"IK1S", 8},      {"Z", 0},     {"INOM", 0},    {"", 0}};
  for (const Case& c : cases) EXPECT_NEAR(GetCableTotalByKey(cable, false, c.key, 50, 0, 1), c.value, 1e-12) << c.key;
}

TEST(BranchImpedances, CableTypeRatingAtSoilResistivity) {
  TKabeltype t;
  t.Inom0 = 250;
  t.G1 = 1;
  t.Inom1 = 200;
  t.G2 = 2.5;
  t.Inom2 = 150;
  const auto F = CableTypeGFactor;
  EXPECT_DOUBLE_EQ(F(1), 1.5);
  struct Case {
    double G, rating;
  };
  const Case cases[] = {
      {1, 200},
      {2.5, 150},
      {1.5, 177.6044111299099},  // between the points, in the space of I / F(g)
      {3, 135.0634621093227},    // above the last point: scaled from it
      {0.7, 225.96593591873975}, // below the first point: scaled from it
      {-1, 250},                 // no factor below 0: the base rating
  };
  for (const Case& c : cases) EXPECT_NEAR(GetCableTypeInomAtG(t, c.G), c.rating, 1e-9) << c.G;

  // G equal to an unused resistivity of 0 matches it exactly; a third point makes 0 unmatched.
  EXPECT_EQ(GetCableTypeInomAtG(t, 0), 0);
  TKabeltype three = t;
  three.G3 = 4;
  three.Inom3 = 100;
  EXPECT_DOUBLE_EQ(GetCableTypeInomAtG(three, 0), 250);
  // A resistivity close to 0 lies far below the first point, and scaling from that point must
  // still give a finite rating.
  EXPECT_TRUE(std::isfinite(GetCableTypeInomAtG(three, 1e-300)));

  TKabeltype none;
  none.Inom0 = 321;
  none.Inom1 = 100;  // a rating without resistivity takes no part
  EXPECT_DOUBLE_EQ(GetCableTypeInomAtG(none, 1.3), 321);

  // Points at one resistivity merge into their mean.
  TKabeltype twice;
  twice.G1 = 1;
  twice.Inom1 = 200;
  twice.G2 = 1;
  twice.Inom2 = 100;
  // The merged point is (200 + 100) / 2 = 150 at resistivity 1. Resistivity 2 lies above it, so
  // the rating is scaled by the ratio of the two factors.
  EXPECT_NEAR(GetCableTypeInomAtG(twice, 2), 150 * F(2) / F(1), 1e-9);
}

// The rating compared is the selected column times Rf. If the part with Gselect 7 were not
// skipped, its 300 × 0.1 = 30 would win every comparison here.
TEST(BranchImpedances, WeakestPart) {
  TKabeltype t1 = FirstType(), t2 = FirstType();
  TKabeldeel p1 = Part(&t1, 100, 1), p2 = Part(&t2, 100, 1), p3 = Part(&t2, 100, 1);
  p3.Gselect = 7;  // no rating column: skipped
  p3.Rf = 0.1;
  TKabel cable;
  cable.Kabeldelen = {&p1, &p2, &p3};
  double rating = 0;
  EXPECT_EQ(WeakestCablePart(cable, rating), &p1);  // a tie keeps the earlier part
  EXPECT_DOUBLE_EQ(rating, 300);
  p2.Rf = 0.5;
  EXPECT_EQ(WeakestCablePart(cable, rating), &p2);
  EXPECT_DOUBLE_EQ(rating, 150);

  TKabeltype strong = FirstType();
  // A rating above the starting limit of 10000 never lowers it, so no part is reported as weakest
  // and callers must expect a null result.
  strong.Inom0 = 20000;
  TKabeldeel p4 = Part(&strong, 100, 1);
  TKabel unlimited;
  unlimited.Kabeldelen = {&p4};
  EXPECT_EQ(WeakestCablePart(unlimited, rating), nullptr);
  EXPECT_DOUBLE_EQ(rating, 10000);
}

// Unlike cable types, connection parts hold R and X for the whole part: 0.01 at length 10 is not
// multiplied by the length. The hot total is 2 × 0.01 × 1.2 = 0.024.
TEST(BranchImpedances, ConnectionTotalsAndRatingIndex) {
  TVerbindingdeel a, b;
  a.Lengte = 10;
  a.R = 0.01;
  a.R0 = 0.03;
  a.X = 0.02;
  a.Inom1 = 400;
  a.Inom2 = 500;
  a.Inom3 = 600;
  a.Ik1s = 20;
  a.TR = 20;
  a.TIk1s = 250;
  b = a;
  b.Inom2 = 450;
  b.Ik1s = 15;
  TKnooppunt node;
  node.Unom = 0.4;
  TVerbinding connection;
  connection.FirstKnoop = &node;
  connection.Verbindingdelen = {&a, &b};
  const TConnectionTotals s = ConnectionPartTotals(connection, true, 2, 70);
  EXPECT_DOUBLE_EQ(s.Lengte, 20);
  EXPECT_NEAR(s.R, 0.024, 1e-12);
  EXPECT_NEAR(s.R0, 2 * (0.03 - 0.01 + 0.012), 1e-12);
  EXPECT_DOUBLE_EQ(s.Inom_, 450);
  // The key names its own column, so the index argument of 1 does not matter here.
  EXPECT_DOUBLE_EQ(GetConnectionTotalByKey(connection, false, 1, "inom3", 0), 600);
  EXPECT_DOUBLE_EQ(GetConnectionTotalByKey(connection, false, 1, "IK1S", 0), 15);
  EXPECT_DOUBLE_EQ(GetConnectionTotalByKey(connection, false, 1, "D", 0), 0);  // not a connection key
  EXPECT_DOUBLE_EQ(BranchThermalWithstand(&connection), 225);

  double first = 0, sec = 0;
  // The index is 1-based and picks one of three ratings, each the lowest over the parts. Index 4
  // has no column and gives 0, not the unlimited 10000. Power follows from the voltage of the
  // first node: √3 × 400 × 0.4 / 1000 ≈ 0.277.
  for (int32_t index : {1, 2, 3, 4}) {
    const double expected = index == 1 ? 400 : index == 2 ? 450 : index == 3 ? 600 : 0;
    GetBranchNominalCurrents(&connection, index, first, sec, 1);
    EXPECT_DOUBLE_EQ(first, expected) << index;
    EXPECT_DOUBLE_EQ(sec, expected);
    EXPECT_NEAR(GetBranchNominalPower(&connection, index, 1), std::sqrt(3.0) * expected * 0.4 / 1000, 1e-12);
  }
}

// An unrestricted link reports the same high limits as an empty cable; its own Inom and Ik1s count
// only once Beperkt is set.
TEST(BranchImpedances, LinksChokesAndTransformers) {
  TLink link;
  double first = 0, sec = 0;
  GetBranchNominalCurrents(&link, 1, first, sec, 1);
  EXPECT_EQ(first, 10000);
  EXPECT_EQ(BranchThermalWithstand(&link), 1000.0 * 1000.0);
  link.Beperkt = true;
  link.Inom = 630;
  link.Ik1s = 12;
  GetBranchNominalCurrents(&link, 1, first, sec, 1);
  EXPECT_EQ(sec, 630);
  EXPECT_EQ(BranchThermalWithstand(&link), 144);

  TSmoorSpoelType chokeType;
  chokeType.Inom = 100;
  chokeType.Ik2s = 3;
  TSmoorSpoel choke;
  choke.SmoorSpoelType = &chokeType;
  GetBranchNominalCurrents(&choke, 1, first, sec, 1);
  EXPECT_EQ(first, 100);
  // Chokes and transformers are rated for two seconds, so the withstand is Ik2s² × 2: 9 × 2 = 18
  // here and 25 × 2 = 50 for the transformer below.
  EXPECT_EQ(BranchThermalWithstand(&choke), 18);

  TTrafotype type;
  type.Snom = 0.4;
  type.Unom1 = 10;
  type.Unom2 = 0.4;
  type.Ik2s = 5;
  TTrafo trafo;
  trafo.TrafoType = &type;
  GetBranchNominalCurrents(&trafo, 1, first, sec, 1);
  EXPECT_NEAR(first, 400 / (std::sqrt(3.0) * 10), 1e-9);
  EXPECT_NEAR(sec, 400 / (std::sqrt(3.0) * 0.4), 1e-9);
  EXPECT_DOUBLE_EQ(GetBranchNominalPower(&trafo, 1, 1), 0.4);
  trafo.Snom_ = 0.63;  // the transformer's own rating goes first
  EXPECT_DOUBLE_EQ(GetBranchNominalPower(&trafo, 1, 1), 0.63);
  EXPECT_EQ(BranchThermalWithstand(&trafo), 50);
  // A winding without voltage has no known nominal current, not an infinite one.
  type.Unom2 = 0;
  GetBranchNominalCurrents(&trafo, 1, first, sec, 1);
  EXPECT_GT(first, 0);
  EXPECT_EQ(sec, 0);

  TTrafo untyped;
  // A transformer without a type gives 0, not the unlimited value. The call before left a current
  // above 0 in first, so this also shows that the outputs are overwritten.
  GetBranchNominalCurrents(&untyped, 1, first, sec, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(BranchThermalWithstand(&untyped), 0);
  GetBranchNominalCurrents(nullptr, 1, first, sec, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(BranchThermalWithstand(nullptr), 0);
}

// The transformer's own Snom2_ of 30 goes before the 25 of the type, and the unset windings fall
// back to the type. A winding number outside 1 to 3 gives 0.
TEST(BranchImpedances, ThreeWindingSnom) {
  TDwTrafoType type;
  type.Snom1 = 40;
  type.Snom2 = 25;
  type.Snom3 = 15;
  TDwTrafo dw;
  dw.DwTrafotype = &type;
  dw.Snom2_ = 30;
  EXPECT_EQ(GetThreeWindingTransformerSnom(&dw, 1), 40);
  EXPECT_EQ(GetThreeWindingTransformerSnom(&dw, 2), 30);
  EXPECT_EQ(GetThreeWindingTransformerSnom(&dw, 3), 15);
  EXPECT_EQ(GetThreeWindingTransformerSnom(&dw, 4), 0);
  EXPECT_EQ(GetThreeWindingTransformerSnom(&dw, 0), 0);
}

// Without listed joints, three parts imply the two joints between them. Listed joints are counted
// by entry, so the same object four times makes 4.
TEST(BranchImpedances, JointCount) {
  TKabeldeel p1, p2, p3;
  TMof m1;
  TKabel cable;
  cable.Kabeldelen = {&p1, &p2, &p3};
  EXPECT_EQ(GetCableJointCount(cable), 2);
  cable.Moffen = {&m1, &m1, &m1, &m1};
  EXPECT_EQ(GetCableJointCount(cable), 4);
  cable.Kabeldelen.clear();
  cable.Moffen.clear();
}

}  // namespace
}  // namespace wexa
