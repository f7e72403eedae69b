/*
 * Checks the global run settings for each calculation, the cases that store a copy of such
 * settings, and the removal of references to model objects that are about to disappear. Settings
 * and cases point to nodes and motors without owning them, so ForgetCalcReferences has to clear
 * those pointers before they dangle. One form of it works on the global settings and another on a
 * single case. The fixture initializes the globals before each of its tests and releases them
 * afterwards.
 */
#include "core/model/calccontrol.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "platform/clock.h"

namespace wexa {
namespace calccontrol_test {

class RunSettings : public ::testing::Test {
 protected:
  // The clock has to be fixed first: initialization puts the current time in
  // LF9ControlDefaults.PatroonTijd, and StartValues expects exactly 45000.5 there.
  void SetUp() override {
    SetFixedClock(45000.5);
    InitializeCalcRunSettings();
  }
  // Undoes SetUp in reverse order, so that neither the global settings nor the fixed clock leaks
  // into the next test.
  void TearDown() override {
    ReleaseCalcRunSettings();
    ReleaseClock();
  }
};

TEST_F(RunSettings, StartValues) {
  const TLFControl& lf = LFControlDefaults;
  EXPECT_TRUE(lf.Algemeen.TrafoRegelingen);
  EXPECT_TRUE(lf.Algemeen.ShuntRegelingen);
  EXPECT_EQ(lf.Algemeen.OpwekkingSchalingsPercentage, 100);
  EXPECT_EQ(lf.Algemeen.WindSchalingsPercentage, 100);
  EXPECT_EQ(lf.Extra, sbLF);
  EXPECT_EQ(lf.Cosphi, 0.95);
  EXPECT_EQ(lf.Startende, 1);
  EXPECT_EQ(lf.Uitvallende, 1);
  EXPECT_EQ(lf.UitvallendeDivisor, 0);

  EXPECT_FALSE(BetrouwbaarheidControlDefaults.Onderhoud);
  // The shared Algemeen block does not start the same everywhere: transformer control is on for
  // load flow and off here, while the scaling percentages stay at 100.
  EXPECT_FALSE(BetrouwbaarheidControlDefaults.Algemeen.TrafoRegelingen);
  EXPECT_EQ(BetrouwbaarheidControlDefaults.Algemeen.PVSchalingsPercentage, 100);

  EXPECT_TRUE(HarmLFControlDefaults.BelastingImpedantieMeenemen);
  EXPECT_TRUE(HarmLFControlDefaults.Norm.empty());
  EXPECT_FALSE(HarmLFControlDefaults.Algemeen.ShuntRegelingen);
  EXPECT_EQ(HarmLFControlDefaults.Algemeen.BelastingSchalingsPercentage, 100);

  EXPECT_EQ(LSControlDefaults.Jaar, 20);
  EXPECT_EQ(LSControlDefaults.Soort, sbLS);
  EXPECT_TRUE(LSControlDefaults.TrapstandenAanpassen);

  EXPECT_EQ(WexaControlDefaults.WandelendeKnooppuntConfiguratie, 1);
  EXPECT_EQ(WexaControlDefaults.WandelendeAansluitingBeveiligingSet, 1);
  EXPECT_EQ(WexaControlDefaults.SingleNodeKardonObject, nullptr);

  EXPECT_EQ(KRTControlDefaults.Afstand, 50);
  // The comparison itself is the expected value: entries 0 and 1 are on, and 2 to 19 are off.
  for (int i = 0; i <= 19; ++i) EXPECT_EQ(KRTControlDefaults.SluitingArray[i], i <= 1) << i;
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(KRTControlDefaults.BoogweerstandArray[i], i == 0) << i;

  EXPECT_EQ(SVControlDefaults.Soort, sbSVas);
  EXPECT_EQ(SVControlDefaults.Setje, 1);

  const TLF9Control& lf9 = LF9ControlDefaults;
  EXPECT_EQ(lf9.OpwekkingSchalingsPercentage, 100);
  EXPECT_EQ(lf9.BelastingSchalingsPercentage, 100);
  EXPECT_EQ(lf9.PVSchalingsPercentage, 100);
  EXPECT_EQ(lf9.OVSchalingsPercentage, 100);
  // Unlike the other scaling percentages, this one starts at 0.
  EXPECT_EQ(lf9.PVpotentieelSchalingsPercentage, 0);
  EXPECT_EQ(lf9.PatroonTijd, 45000.5);
  EXPECT_EQ(lf9.PatroonItem, 1);
  EXPECT_EQ(lf9.OVstatus, 1);
  EXPECT_EQ(lf9.Motorstatus, 1);

  // Initialization gives these settings no values beyond those of a default-constructed object.
  EXPECT_TRUE(KS5ControlDefaults == TKS5Control{});
}

TEST_F(RunSettings, FreedObjectsLeaveTheRunSettings) {
  auto node = std::make_unique<TKnooppunt>();
  auto motor = std::make_unique<TASynMot>();
  auto other = std::make_unique<TASynMot>();
  IECControlDefaults.SingleNodeKnooppunt = node.get();
  WexaControlDefaults.SingleNodeKardonObject = node.get();
  KRTControlDefaults.SingleNodeKardonObject = motor.get();
  SVControlDefaults.SingleNodeKardonObject = other.get();
  // The motor is listed twice, to show that every occurrence is removed and not just the first.
  LFControlDefaults.StartendeMotoren = {motor.get(), other.get(), motor.get()};
  LFControlDefaults.UitvallendeObjecten = {node.get()};

  ForgetCalcReferences(node.get());
  EXPECT_EQ(IECControlDefaults.SingleNodeKnooppunt, nullptr);
  EXPECT_EQ(WexaControlDefaults.SingleNodeKardonObject, nullptr);
  EXPECT_TRUE(LFControlDefaults.UitvallendeObjecten.empty());
  // Forgetting the node must leave references to other objects alone.
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, motor.get());

  ForgetCalcReferences(motor.get());
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, nullptr);
  ASSERT_EQ(LFControlDefaults.StartendeMotoren.size(), 1u);
  EXPECT_EQ(LFControlDefaults.StartendeMotoren[0], other.get());
  EXPECT_EQ(SVControlDefaults.SingleNodeKardonObject, other.get());

  // A null argument changes nothing; the remaining reference must still be there.
  ForgetCalcReferences(nullptr);
  EXPECT_EQ(SVControlDefaults.SingleNodeKardonObject, other.get());
}

TEST_F(RunSettings, AWorkerThreadLeavesTheRunSettingsAlone) {
  auto motor = std::make_unique<TASynMot>();
  KRTControlDefaults.SingleNodeKardonObject = motor.get();
  // The same call on another thread has no effect on the global settings; the later call on the
  // test's own thread does clear the pointer.
  std::thread worker([&] { ForgetCalcReferences(motor.get()); });
  // Joining first makes sure the worker has finished, so the read below does not race with it.
  worker.join();
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, motor.get());
  ForgetCalcReferences(motor.get());
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, nullptr);
}

TEST(CalcCases, NewCasesGiveNoOption) {
  const TKRTCase c;
  EXPECT_TRUE(c.Naam.empty());
  EXPECT_EQ(c.Datum, 0.0);
  EXPECT_EQ(c.Berekening, bGeen);
  // Options are numbered from 1 to 300, so the loop covers them without index 0.
  for (int n = 1; n <= 300; ++n) EXPECT_FALSE(c.CalculationOptions.Active[n]) << n;
  EXPECT_FALSE(c.Control.SluitingArray[0]);
  const TKQ9Case kq9;
  EXPECT_FALSE(kq9.Control.Uren[25]);
  // Uren also counts from 1: 25 is a valid index, while 0 throws.
  EXPECT_THROW((void)kq9.Control.Uren[0], std::out_of_range);
}

TEST(CalcCases, FreeingACaseLeavesTheObjectsItNames) {
  auto motor = std::make_unique<TASynMot>();
  auto* lfCase = new TLFCase;
  lfCase->Naam = "Motorstart";
  lfCase->Control.StartendeMotoren = {motor.get()};
  lfCase->Control.PatroonTijden = {45000.0, 45000.25};
  // Freeing goes through a base pointer, so the derived part, with its lists of motors and times,
  // must be destroyed as well.
  TCalcCase* asBase = lfCase;
  FreeCalculationCase(asBase);  // the sanitizers check that everything it owned is gone
  // A null case is accepted and needs no check by the caller.
  FreeCalculationCase(nullptr);
  EXPECT_EQ(motor->SubNr, 0);  // the motor is still there
}

TEST(CalcCases, ACaseForgetsAFreedObject) {
  auto node = std::make_unique<TKnooppunt>();
  auto motor = std::make_unique<TASynMot>();
  // The casts below depend on this order, and static_cast does not check the type at run time, so
  // a change here means changing the indexes too. The plain TCalcCase at the end has no Control
  // and shows that such a case is handled as well.
  std::unique_ptr<TCalcCase> cases[] = {std::make_unique<TLFCase>(), std::make_unique<TIECCase>(),
                                        std::make_unique<TWexaCase>(), std::make_unique<TKRTCase>(),
                                        std::make_unique<TSVCase>(),   std::make_unique<TCalcCase>()};
  static_cast<TLFCase&>(*cases[0]).Control.UitvallendeObjecten = {node.get(), motor.get()};
  static_cast<TIECCase&>(*cases[1]).Control.SingleNodeKnooppunt = node.get();
  static_cast<TWexaCase&>(*cases[2]).Control.SingleNodeKardonObject = node.get();
  static_cast<TKRTCase&>(*cases[3]).Control.SingleNodeKardonObject = node.get();
  static_cast<TSVCase&>(*cases[4]).Control.SingleNodeKardonObject = motor.get();
  for (auto& c : cases) ForgetCalcReferences(*c, node.get());
  // Only the node leaves the list. The motor stays here and in the TSVCase, because it was not the
  // object being forgotten.
  EXPECT_EQ(static_cast<TLFCase&>(*cases[0]).Control.UitvallendeObjecten,
            std::vector<TKardonObject*>{motor.get()});
  EXPECT_EQ(static_cast<TIECCase&>(*cases[1]).Control.SingleNodeKnooppunt, nullptr);
  EXPECT_EQ(static_cast<TWexaCase&>(*cases[2]).Control.SingleNodeKardonObject, nullptr);
  EXPECT_EQ(static_cast<TKRTCase&>(*cases[3]).Control.SingleNodeKardonObject, nullptr);
  EXPECT_EQ(static_cast<TSVCase&>(*cases[4]).Control.SingleNodeKardonObject, motor.get());
}

TEST(CalcControls, CopiesAreValues) {
  TLSControl a;
  a.ProfielTijden = {1.0, 2.0};
  a.Jaren = {2024, 2025};
  a.ProfielBestand = "profiel.csv";
  // The copy has its own vectors and strings, so the changes to b below must not reach a.
  TLSControl b = a;
  b.Jaren.push_back(2026);
  b.ProfielBestand += "x";
  EXPECT_EQ(a.Jaren.size(), 2u);
  EXPECT_EQ(a.ProfielBestand, "profiel.csv");
  EXPECT_FALSE(a == b);
}

}  // namespace calccontrol_test
}  // namespace wexa
