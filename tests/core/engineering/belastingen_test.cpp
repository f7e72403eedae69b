/*
 * Tests the calculations on loads: phase and neutral currents, power sums and balance, reactive
 * power, growth, the power of a number of connections, and the names paired with a type. A load
 * takes its voltage from the node it points to and a cable load gets it as an argument, yet both
 * must give the same currents. The name lookups read lists in the global ProgramOptions, so tests
 * that need it create it first and free it afterwards. Powers are in MW and Mvar and voltages in
 * kV, except where a function name says kW.
 */
#include "core/engineering/belastingen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/errors.h"

namespace wexa {
namespace {

// 10 kW on one phase of a 0.4 kV node: 3 × 0.01 / (√3 × 0.0004).
const double kSinglePhaseCurrent = 3 * 0.01 / (std::sqrt(3.0) * 0.0004);

// The powers belong to phases a, b and c and to the delta branch a-b; the currents are what those
// powers must give, in A.
struct PhaseCase {
  const char* name;
  double Pa, Qa, Pb, Qb, Pc, Qc, Pab, Qab;
  double I1, I2, I3, IN;
};

TEST(LoadCurrents, PhaseCurrentsOfSingleAndTwoPhaseLoads) {
  const double I = kSinglePhaseCurrent;
  // 10 kW at 400 / √3 = 230.9 V is 43.3 A. For active power on one phase the neutral current has
  // the opposite sign of the phase current; three equal phases cancel to 0.
  const PhaseCase cases[] = {
      {"L1", 0.01, 0, 0, 0, 0, 0, 0, 0, I, 0, 0, -I},
      {"L2", 0, 0, 0.01, 0, 0, 0, 0, 0, 0, I, 0, -I},
      {"L3", 0, 0, 0, 0, 0.01, 0, 0, 0, 0, 0, I, -I},
      // Generation on L1: the phase current turns negative, the neutral current does not.
      {"L1 generation", -0.01, 0, 0, 0, 0, 0, 0, 0, -I, 0, 0, I},
      // A purely reactive load gives unsigned currents.
      {"L1 reactive", 0, 0.01, 0, 0, 0, 0, 0, 0, I, 0, 0, I},
      {"L1 capacitive", 0, -0.01, 0, 0, 0, 0, 0, 0, I, 0, 0, I},
      {"balanced", 0.01, 0, 0.01, 0, 0.01, 0, 0, 0, I, I, I, 0},
      // Between L1 and L2: 10 kW at line voltage gives 25 A in both phases and none in N.
      {"L1-L2", 0, 0, 0, 0, 0, 0, 0.01, 0, 25, 25, 0, 0},
  };
  for (const PhaseCase& c : cases) {
    TKnooppunt node;
    node.Unom = 0.4;
    TBelasting load;
    load.Knooppunt = &node;
    load.Pa = c.Pa;
    load.Qa = c.Qa;
    load.Pb = c.Pb;
    load.Qb = c.Qb;
    load.Pc = c.Pc;
    load.Qc = c.Qc;
    load.Pab = c.Pab;
    load.Qab = c.Qab;
    double I1 = 0, I2 = 0, I3 = 0, IN = 0;
    LoadPhaseValues(load, I1, I2, I3, IN);
    EXPECT_NEAR(I1, c.I1, 1e-9) << c.name;
    EXPECT_NEAR(I2, c.I2, 1e-9) << c.name;
    EXPECT_NEAR(I3, c.I3, 1e-9) << c.name;
    EXPECT_NEAR(IN, c.IN, 1e-9) << c.name;

    // The same powers on a cable load, which has no node here; the voltage in kV stands between
    // the second and third current in the call.
    TKabelBelasting along;
    along.Pa = c.Pa;
    along.Qa = c.Qa;
    along.Pb = c.Pb;
    along.Qb = c.Qb;
    along.Pc = c.Pc;
    along.Qc = c.Qc;
    along.Pab = c.Pab;
    along.Qab = c.Qab;
    double J1 = 0, J2 = 0, J3 = 0, JN = 0;
    CableLoadPhaseCurrents(along, J1, J2, 0.4, J3, JN);
    // Compared with the node load's result and not with the table, to within a few units in the
    // last place, so the two routes cannot drift apart.
    EXPECT_DOUBLE_EQ(J1, I1) << c.name;
    EXPECT_DOUBLE_EQ(J2, I2);
    EXPECT_DOUBLE_EQ(J3, I3);
    EXPECT_DOUBLE_EQ(JN, IN);
  }
}

TEST(LoadCurrents, NodeWithoutVoltageGivesNoCurrentInsteadOfInfinity) {
  TKnooppunt node;  // Unom 0, as a file may hold it
  TBelasting load;
  load.Knooppunt = &node;
  load.Pa = 0.01;
  load.Qbc = 0.002;
  // Starting from -1 proves that the zeros below were written and not merely left over.
  double I1 = -1, I2 = -1, I3 = -1, IN = -1;
  LoadPhaseValues(load, I1, I2, I3, IN);
  EXPECT_EQ(I1, 0);
  EXPECT_EQ(I2, 0);
  EXPECT_EQ(I3, 0);
  EXPECT_EQ(IN, 0);
  EXPECT_EQ(LoadAverageCurrent(load), 0);
}

TEST(LoadCurrents, LoadWithoutNodeIsAnError) {
  TBelasting load;
  double I1 = 0, I2 = 0, I3 = 0, IN = 0;
  // A missing node raises an error, whereas a node without voltage quietly gives zero current.
  EXPECT_THROW(LoadPhaseValues(load, I1, I2, I3, IN), EWexaError);
}

TEST(LoadSums, SumsBalanceAndApparentPower) {
  TKnooppunt node;
  node.Unom = 0.4;
  TBelasting load;
  load.Knooppunt = &node;
  load.Pa = load.Pb = load.Pc = 0.01;
  load.Qa = load.Qb = load.Qc = 0.002;
  EXPECT_TRUE(IsLoadBalanced(load));
  // The average follows from the total apparent power: 3 × 0.010198 MVA / (√3 × 0.4 kV) = 44.2 A.
  EXPECT_NEAR(LoadAverageCurrent(load), std::hypot(0.01, 0.002) * 3 / (std::sqrt(3.0) * 0.0004), 1e-9);
  // 0.0100999 lies 0.999 % above the other phases and still passes; 0.0102 is 2 % above and does
  // not.
  load.Pb = 0.0100999;  // within 1 %
  EXPECT_TRUE(IsLoadBalanced(load));
  load.Pb = 0.0102;
  EXPECT_FALSE(IsLoadBalanced(load));
  load.Pb = 0.01;
  load.Qab = 0.001;  // an unbalanced delta part
  EXPECT_FALSE(IsLoadBalanced(load));
  load.Qab = 0;

  // Delta power counts in the sum: 3 × 0.01 in star plus 0.03 between a and b gives 0.06, while Q
  // stays 3 × 0.002 = 0.006.
  load.Pab = 0.03;
  EXPECT_NEAR(GetLoadPhaseSumP(load), 0.06, 1e-15);
  EXPECT_NEAR(GetLoadPhaseSumQ(load), 0.006, 1e-15);
  EXPECT_NEAR(LoadApparentPower(load), std::hypot(0.06, 0.006), 1e-15);
  // Writes each total to two fields, P with _P and Q with _Q, which must stay equal.
  SetLoadPQFromPhaseValues(load);
  EXPECT_NEAR(load.P, 0.06, 1e-15);
  EXPECT_EQ(load._P, load.P);
  EXPECT_NEAR(load.Q, 0.006, 1e-15);
  EXPECT_EQ(load._Q, load.Q);

  TBelasting generation;
  // Apparent power takes its sign from the active power: √(0.03² + 0.04²) = 0.05, reported as
  // -0.05 because P is negative, even with Q positive.
  generation.Pa = -0.03;
  generation.Qa = 0.04;
  EXPECT_NEAR(LoadApparentPower(generation), -0.05, 1e-15);
}

TEST(LoadSums, ReactivePowerFromCosPhi) {
  struct Case {
    double P, cos, Q;
  };
  // Q = P · tan phi, so 2 × 0.6 / 0.8 = 1.5, and a negative P or a negative cos phi turns the
  // sign. A cos phi of 0 gives a finite 100 for P = 1 instead of a division by zero, and a value
  // above 1 gives 0.
  const Case cases[] = {{1, 0, 100},    {2, 0.8, 1.5},  {2, -0.8, -1.5}, {2, 1, 0},
                        {2, -1, 0},     {2, 1.2, 0},    {-2, 0.8, -1.5}, {0, 0, 0}};
  for (const Case& c : cases) EXPECT_NEAR(CalcReactivePowerFromCosPhi(c.P, c.cos), c.Q, 1e-12) << c.P << " " << c.cos;
  EXPECT_EQ(CalcReactivePowerFromCosPhi(1, std::nan("")), 0);
  EXPECT_NEAR(SinPhiFromCosPhi(0.6), 0.8, 1e-15);
  EXPECT_EQ(SinPhiFromCosPhi(1.1), 0);
}

TEST(LoadSums, GrowthFactor) {
  struct Case {
    TGroeiSoort kind;
    double growth, scaling;
    int32_t years;
    double factor;
  };
  // Exponential growth compounds: 1.02³ = 1.0612. Linear growth adds up: 2 × (1 + 2 × 0.10) = 2.4,
  // while -50 % over three years would reach -0.5 and is held at 0.
  const Case cases[] = {
      {bgExponentieel, 2, 1, 3, 1.02 * 1.02 * 1.02},
      {bgLineair, -50, 1, 3, 0},  // never below 0
      {bgLineair, 10, 2, 2, 2.4},
      {bgExponentieel, 5, 1.5, 0, 1.5},   // no years: the scaling alone
      {bgExponentieel, 5, 1.5, -4, 1.5},
  };
  for (const Case& c : cases) {
    TGroei g;
    g.GroeiSoort = c.kind;
    // The growth goes in entry 1 but the scaling in entry 0.
    g.Groei[1] = c.growth;
    g.Schaling[0] = c.scaling;
    EXPECT_NEAR(GetLoadGrowthFactor(g, c.years), c.factor, 1e-12) << c.growth << " " << c.years;
  }
}

// The two components differ only in the sign of the yearly use and in cos phi, so their active
// powers must mirror each other.
TBelastingType HouseholdType() {
  TBelastingType t;
  t.JaarVerbruik[1] = 3000;
  t.Beta[1] = 2;
  t.Alfa[1] = 0.5;
  t.Cosinus[1] = 0.9;
  t.JaarVerbruik[2] = -3000;  // a component that generates
  t.Beta[2] = 2;
  t.Alfa[2] = 0.5;
  // Here 0 switches reactive power off, unlike in CalcReactivePowerFromCosPhi, where it gives 100
  // for P = 1.
  t.Cosinus[2] = 0;  // no reactive power
  return t;
}

TEST(LoadTypePower, PowerOfConnectionsInKiloAndMega) {
  const TBelastingType t = HouseholdType();
  // The root term gives 2 × √12000 = 219.089 and the linear term 4 × 0.5 × 3 = 6. The root grows
  // more slowly than the number of connections, so power per connection falls as connections are
  // added.
  const double kW = std::sqrt(3000.0 * 4) * 2 + 4 * 0.5 * 0.001 * 3000;  // 225.089 kW for 4 connections
  double P = 0, Q = 0;
  CalcLoadTypePowerKW(&t, 1, 4, P, Q);
  EXPECT_NEAR(P, kW, 1e-9);
  EXPECT_NEAR(Q, std::sqrt(1 - 0.81) * kW / 0.9, 1e-9);
  EXPECT_NEAR(GetLoadTypeActivePowerKW(&t, 1, 4), kW, 1e-9);
  double Pm = 0, Qm = 0;
  CalcSAPower(&t, 1, 4, Pm, Qm);
  EXPECT_NEAR(Pm, kW / 1000, 1e-12);  // MW and Mvar
  EXPECT_NEAR(Qm, Q / 1000, 1e-12);
  CalcSAPower(&t, 2, 4, Pm, Qm);
  // The size of the yearly use goes under the root and its sign returns in the result; a root of
  // the negative value itself would give NaN.
  EXPECT_NEAR(Pm, -kW / 1000, 1e-12);
  EXPECT_EQ(Qm, 0);
  CalcLoadTypeProportionalPower(&t, 1, 4, P, Q);
  // The proportional power keeps only the linear term, hence 6 of the 225.089 kW.
  EXPECT_NEAR(P, 6, 1e-12);
  EXPECT_NEAR(Q, std::sqrt(0.19) * 6 / 0.9, 1e-12);

  // The display unit does not change the units of the calculation.
  CreateProgramOptions();
  ProgramOptions->Eenheden = 'k';
  double Pk = 0, Qk = 0;
  CalcSAPower(&t, 1, 4, Pk, Qk);
  EXPECT_NEAR(Pk, kW / 1000, 1e-12);
  // The options are global, so they are freed here to keep the 'k' setting out of later tests.
  FreeProgramOptions();
}

TEST(LoadTypePower, NoTypeNoCountAndBadIndex) {
  const TBelastingType t = HouseholdType();
  double P = 1, Q = 1;
  CalcSAPower(nullptr, 1, 4, P, Q);
  EXPECT_EQ(P, 0);
  EXPECT_EQ(Q, 0);
  for (int32_t n : {0, -3}) {
    // Set back to 1 each round, or the zeros of the previous call would satisfy the checks.
    P = Q = 1;
    CalcSAPower(&t, 1, n, P, Q);
    EXPECT_EQ(P, 0);
    EXPECT_EQ(Q, 0);
  }
  // A component index outside the range throws, whereas a missing type or a count of zero or less
  // simply gives no power.
  EXPECT_THROW(CalcLoadTypePowerKW(&t, 3, 4, P, Q), std::out_of_range);
  EXPECT_THROW(CalcLoadTypePowerKW(&t, 0, 4, P, Q), std::out_of_range);
}

// Each type list is paired with a second list by position: the name found at some index selects
// the entry at the same index in the other list. Both must therefore be filled in the same order.
class TypeLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    TOptions& o = *ProgramOptions;
    for (const char* s : {"K1", "K2"}) o.LS_KB_Kabeltypen.Add(s);
    for (const char* s : {"F-K1", "F-K2"}) o.LS_KB_Beveiligingtypen.Add(s);
    for (const char* s : {"T1", "T2", "T3"}) o.LS_TB_Trafotypen.Add(s);
    // A transformer entry can hold two names, medium voltage before the semicolon and low voltage
    // after it.
    for (const char* s : {"MV-1;LV-1", "ONE", "MV-3;"}) o.LS_TB_Beveiligingtypen.Add(s);
    o.LS_SGB_Syngentypen.Add("G");
    o.LS_SGB_Beveiligingtypen.Add("F-G");
    o.LS_ASGB_Asyngentypen.Add("AG");
    o.LS_ASGB_Beveiligingtypen.Add("F-AG");
    o.LS_ASMB_Asynmottypen.Add("AM");
    o.LS_ASMB_Asynmottypen.Add("AM2");  // its paired entry is missing
    o.LS_ASMB_Beveiligingtypen.Add("F-AM");
    o.LS_SAP_Belastingtypen.Add("Woning");
    o.LS_SAP_Groeien.Add("Groei W");
    o.LS_SAP_Profielen1.Add("Profiel 1");
    o.LS_SAP_Profielen2.Add("Profiel 2");
  }
  void TearDown() override { FreeProgramOptions(); }
};

TEST_F(TypeLookups, PairedNames) {
  // The old text shows that a lookup without a result clears its output instead of leaving it
  // alone.
  std::string text = "old";
  GetProtectionTypeNameForCableType("K2", text);
  EXPECT_EQ(text, "F-K2");
  GetProtectionTypeNameForCableType("k2", text);  // exact comparison
  EXPECT_EQ(text, "");
  GetProtectionTypeNameForSynchronousGeneratorType("G", text);
  EXPECT_EQ(text, "F-G");
  GetProtectionTypeNameForAsynchronousGeneratorType("AG", text);
  EXPECT_EQ(text, "F-AG");
  GetProtectionTypeNameForAsynchronousMotorType("AM", text);
  EXPECT_EQ(text, "F-AM");
  text = "old";
  GetProtectionTypeNameForAsynchronousMotorType("AM2", text);
  EXPECT_EQ(text, "");
  GetSAPGrowth("Woning", text);
  EXPECT_EQ(text, "Groei W");
  GetProfileNameForLoadType("Woning", 1, text);
  EXPECT_EQ(text, "Profiel 1");
  GetProfileNameForLoadType("Woning", 2, text);
  EXPECT_EQ(text, "Profiel 2");
  GetProfileNameForLoadType("Woning", 3, text);
  EXPECT_EQ(text, "");
  GetSAPGrowth("Bedrijf", text);
  EXPECT_EQ(text, "");
}

TEST_F(TypeLookups, TransformerProtectionsByVoltageSide) {
  struct Case {
    const char* type;
    double Unom;
    const char* text;
  };
  // The voltage in kV selects the side, and 1 kV itself still counts as low voltage. An entry
  // without a semicolon serves both sides, and an empty part such as T3's gives an empty text.
  const Case cases[] = {{"T1", 10, "MV-1"}, {"T1", 0.4, "LV-1"}, {"T1", 1, "LV-1"}, {"T2", 10, "ONE"},
                        {"T2", 0.4, "ONE"}, {"T3", 0.4, ""},     {"T3", 10, "MV-3"}, {"T9", 10, ""}};
  for (const Case& c : cases) {
    std::string text = "old";
    GetProtectionTypeNameForTransformerType(c.type, text, c.Unom);
    EXPECT_EQ(text, c.text) << c.type << " " << c.Unom;
  }
}

TEST(TypeLookupsWithoutOptions, GiveEmptyTexts) {
  // Makes sure no options exist, whichever test ran before; the lookup must then clear its output
  // without reading any list.
  FreeProgramOptions();
  std::string text = "old";
  GetProtectionTypeNameForCableType("K1", text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace wexa
