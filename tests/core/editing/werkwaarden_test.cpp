/*
 * Checks how the underscored working values are derived from the entered values, load growth,
 * variant items and scenario items. The Study fixture puts one variant, one scenario and one
 * growth in a network; a test adds dated items, picks year, date, variant or scenario in the
 * network's settings, applies them and reads the result. Applying starts again from the entered
 * values, so a test can change a setting and apply again. The last group covers the helpers that
 * sort, index, collect and copy items.
 */
#include "core/editing/werkwaarden.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/editing/eilanden.h"
#include "platform/checked.h"
#include "topologienet.h"

namespace wexa {
namespace {

using topologie_testnet::Net;

// The variant and scenario are in the network's lists but not active; a test has to select them in
// Instelling before their items count.
struct Study : Net {
  TVariant* variant = CreateVariant();
  TScenario* scenario = CreateScenario();
  TGroei* growth = CreateLoadGrowth(net);
  Study() {
    net->VariantLijst.push_back(variant);
    net->ScenarioLijst.push_back(scenario);
    net->GroeiLijst.push_back(growth);
    growth->Schaling[0] = 1.0;
    // Ten percent exponential growth gives a factor 1.1 after one year and 1.1 × 1.1 = 1.21 after
    // two.
    growth->Groei[1] = 10;
    growth->GroeiSoort = bgExponentieel;
  }
  // An item with the same date, object and code is updated in place, so calling this twice does
  // not give two items.
  void Item(int32_t date, TKardonObject* object, int32_t code, double value) {
    AddOrUpdateScenarioItem(*scenario, date, object, code, value, "");
  }
  // The list holds raw pointers, so the items are deleted before it is emptied.
  void ClearItems() {
    for (TScenarioItem* i : scenario->Items) delete i;
    scenario->Items.clear();
  }
  // Appends without sorting, so a test can offer items out of date order.
  void Present(int32_t date, TKardonObject* object, bool present) {
    variant->Items.push_back(new TVariantItem{date, object, present, ""});
  }
};

TEST(WorkingValues, WithoutScenarioWorkingValuesAreEnteredValuesAndLoadsGrow) {
  Study s;
  TKnooppunt* node = s.Node();
  node->G = 0.8;
  TBelasting* load = s.Load(node);
  load->Groei = s.growth;
  load->P = 2;
  load->Q = 1;
  auto* trafoLoad = static_cast<TTrafoBel*>(s.Element(ekTrafoBel, node));
  trafoLoad->Groei = s.growth;
  trafoLoad->Belasting.P = 1;
  trafoLoad->Opwekking.P = 3;
  trafoLoad->Trapstand = 4;
  auto* trafo = static_cast<TTrafo*>(s.Branch(tkTrafo, node, s.Node()));
  trafo->Trapstand = -2;
  trafo->FirstClosed = false;
  TDwTrafo* t3 = s.ThreeWinding(node, s.Node(), s.Node());
  t3->ThirdClosed = false;
  t3->Trapstand_i = 5;
  // Two years of growth turn P = 2 into 2.42 and Q = 1 into 1.21.
  s.net->Instelling.Jaar = 2;
  ApplyNetworkSetting(*s.net);
  EXPECT_DOUBLE_EQ(node->_G, 0.8);
  EXPECT_DOUBLE_EQ(load->_P, 2 * 1.21);
  EXPECT_DOUBLE_EQ(load->_Q, 1.21);
  EXPECT_DOUBLE_EQ(trafoLoad->Belasting._P, 1.21);
  EXPECT_DOUBLE_EQ(trafoLoad->Opwekking._P, 3);  // generation does not grow
  EXPECT_EQ(trafoLoad->_Trapstand, 4);
  EXPECT_EQ(trafo->_Trapstand, -2);
  EXPECT_FALSE(trafo->_FirstClosed);
  EXPECT_FALSE(t3->_ThirdClosed);
  EXPECT_EQ(t3->_Trapstand_i, 5);
  // Study year 0 still applies the growth's scaling.
  s.growth->Schaling[0] = 0.5;
  // With no years of growth only the scaling is left: 2 × 0.5 = 1.
  s.net->Instelling.Jaar = 0;
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(load->_P, 1);
}

TEST(WorkingValues, VariantItemsDecidePresenceUpToTheVariationDate) {
  Study s;
  TKnooppunt* node = s.Node();
  TBelasting* load = s.Load(node);
  TKnooppunt* extra = s.Node();
  extra->Variant = true;
  // The later item is entered first, so the result depends on dates and not on the order of entry.
  s.Present(20, load, true);
  s.Present(10, load, false);
  s.Present(0, extra, true);
  ApplyVariantPresence(*s.net);
  EXPECT_FALSE(load->VariantDeleted);  // no active variant: the Variant flags alone
  EXPECT_TRUE(extra->VariantDeleted);
  s.net->Instelling.Variant = s.variant;
  struct Case {
    int32_t date;
    bool loadAbsent;
  };
  // The last item dated on or before the variation date decides. At 5 no load item applies yet, at
  // 15 the one of day 10 removes the load, and at 20 the one of that same day brings it back.
  for (const Case c : {Case{5, false}, Case{15, true}, Case{20, false}, Case{99, false}}) {
    s.net->Instelling.VariatieDatum = c.date;
    ApplyVariantPresence(*s.net);
    EXPECT_EQ(load->VariantDeleted, c.loadAbsent) << c.date;
    EXPECT_FALSE(extra->VariantDeleted) << c.date;  // dated 0: applies even before every change
  }
  EXPECT_EQ(s.variant->Items[0]->Datum, 0);  // the items stay sorted
}

TEST(WorkingValues, ScenarioItemsActInDateOrderOnWhatTheEarlierLeft) {
  Study s;
  TBelasting* load = s.Load(s.Node());
  load->Groei = s.growth;
  load->P = 1;
  s.net->Instelling.Jaar = 1;
  s.net->Instelling.Scenario = s.scenario;
  // Code 16 multiplies: 1 × 2 × 3 = 6, and the year's growth makes it 6.6.
  s.Item(30, load, 16, 3);
  s.Item(10, load, 16, 2);
  s.net->Instelling.VariatieDatum = 40;
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(load->_P, 6 * 1.1);
  // Code 11 sets the power and drops both the earlier factor and the growth. Day 10 doubles, day
  // 20 sets 0.5 and day 30 triples that to 1.5.
  s.Item(20, load, 11, 0.5);
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(load->_P, 1.5);
  // The factor of day 30 is now in the future, so the 0.5 of day 20 stands.
  s.net->Instelling.VariatieDatum = 25;
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(load->_P, 0.5);
  // No item applies any more and the entered value with growth returns, 1 × 1.1. Nothing of the
  // earlier runs is left behind.
  s.net->Instelling.VariatieDatum = 0;
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(load->_P, 1.1);
}

TEST(WorkingValues, SwitchAndTapItems) {
  Study s;
  TKnooppunt* a = s.Node();
  auto* trafo = static_cast<TTrafo*>(s.Branch(tkTrafo, a, s.Node()));
  trafo->TrafoType->Tapmin = 5;
  trafo->TrafoType->Tapmax = -5;  // listed the wrong way round: the range still holds
  auto* special = static_cast<TSpecialTrafo*>(s.Branch(tkSpecialTrafo, a, s.Node()));
  special->SpecialTrafoType->Tapmin = 1;
  special->SpecialTrafoType->Tapmax = 9;
  TDwTrafo* t3 = s.ThreeWinding(a, s.Node(), s.Node());
  t3->DwTrafotype->tapmin_u = -3;
  t3->DwTrafotype->tapmax_u = 3;
  s.net->Instelling.Scenario = s.scenario;
  struct Case {
    double value;
    int16_t tap;
  };
  // Halves round to the even tap, so 2.5 gives 2 and 3.5 gives 4. Values outside the range stop at
  // its ends: 12 becomes 5 and -40 becomes -5.
  for (const Case c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{12, 5}, Case{-40, -5}}) {
    s.Item(0, trafo, 11, c.value);
    ApplyWorkingValues(*s.net);
    EXPECT_EQ(trafo->_Trapstand, c.tap) << c.value;
    s.ClearItems();
  }
  // One item sets all three taps of this transformer, each limited to 9.
  s.Item(0, special, 11, 12);
  // For a three-winding transformer code 11 acts on the tap with suffix u, limited here to -3.
  s.Item(0, t3, 11, -7);
  s.Item(0, t3, 2, 0.5);  // neither 0 nor 1: the switch stays
  // Codes 2 and 3 address the second and third switch; 0 opens.
  s.Item(0, t3, 3, 0);
  // On a node code 11 sets the factor _G, which stops at 10.
  s.Item(0, a, 11, 12);
  ApplyWorkingValues(*s.net);
  EXPECT_EQ(special->_Trapstand, 9);
  EXPECT_EQ(special->_Trapstand_b, 9);
  EXPECT_EQ(special->_Trapstand_c, 9);
  EXPECT_EQ(t3->_Trapstand_u, -3);
  EXPECT_TRUE(t3->_SecClosed);
  EXPECT_FALSE(t3->_ThirdClosed);
  EXPECT_DOUBLE_EQ(a->_G, 10);
}

// The same code means different things for different kinds: 13 is a wind speed for the turbine but
// a number of running machines for the motor group. The items go in together and are applied once,
// and each element is then checked on its own.
TEST(WorkingValues, PowerItemsByElementKind) {
  Study s;
  TKnooppunt* node = s.Node();
  s.net->Instelling.Scenario = s.scenario;
  auto* trafoLoad = static_cast<TTrafoBel*>(s.Element(ekTrafoBel, node));
  trafoLoad->TrafoType->Snom = 0.4;
  TBelasting* load = s.Load(node);
  load->P = 3;
  load->Q = 4;
  TBelasting* negative = s.Load(node);
  TSyngen* generator = s.Generator(node);
  auto* wind = static_cast<TWindturbine*>(s.Element(ekWindturbine, node));
  auto* battery = static_cast<TAccu*>(s.Element(ekAccu, node));
  battery->Capaciteit = 2;
  battery->Crate = 0.5;
  battery->Pref = 0;
  battery->Qref = 1;
  auto* group = static_cast<TASynMotGroep*>(s.Element(ekASynMotGroep, node));
  group->Aantal = 4;
  auto* capacitor = static_cast<TCondensator*>(s.Element(ekCondensator, node));
  // The value is a fraction of the rated power: 0.5 × 0.4 = 0.2.
  s.Item(0, trafoLoad, 14, 0.5);
  // Code 17 sets the apparent power and keeps the ratio of P to Q. The pair (3, 4) has size 5, so
  // a size of 10 gives (6, 8).
  s.Item(0, load, 17, 10);
  // A load accepts a negative power, while the same value on the generator below ends at 0.
  s.Item(0, negative, 11, -2);
  s.Item(0, generator, 11, -2);
  s.Item(0, generator, 21, 2);
  s.Item(0, generator, 22, 1);
  // The wind speed is limited to 35.
  s.Item(0, wind, 13, 50);
  s.Item(0, battery, 14, 1.5);
  // Seven machines are asked for, but the group has four, so four run.
  s.Item(0, group, 13, 7);
  s.Item(0, group, 14, 2);
  s.Item(0, capacitor, 12, -1);
  ApplyWorkingValues(*s.net);
  EXPECT_DOUBLE_EQ(trafoLoad->Belasting._P, 0.2);  // no power factor yet: pure active power
  EXPECT_DOUBLE_EQ(trafoLoad->Belasting._Q, 0);
  EXPECT_DOUBLE_EQ(load->_P, 6);
  EXPECT_DOUBLE_EQ(load->_Q, 8);
  EXPECT_DOUBLE_EQ(negative->_P, -2);
  EXPECT_DOUBLE_EQ(generator->_Pref, 0);
  EXPECT_EQ(generator->_Regeling, sgrU);
  EXPECT_TRUE(generator->_IsochroneRegeling);
  EXPECT_DOUBLE_EQ(wind->_Windsnelheid, 35);
  EXPECT_DOUBLE_EQ(battery->_Pref, 0);  // the pair (0, 1) is purely reactive
  EXPECT_DOUBLE_EQ(battery->_Qref, 1.5);
  EXPECT_EQ(group->_AantalIn, 4);
  EXPECT_DOUBLE_EQ(group->_Bref, 100);
  EXPECT_DOUBLE_EQ(capacitor->_Q, 0);
}

TEST(WorkingValues, ATapThatDoesNotFitStopsTheRestOfTheScenario) {
  Study s;
  TKnooppunt* a = s.Node();
  auto* trafo = static_cast<TTrafo*>(s.Branch(tkTrafo, a, s.Node()));
  TBelasting* load = s.Load(a);
  load->P = 1;
  s.net->Instelling.Scenario = s.scenario;
  s.net->Instelling.VariatieDatum = 5;
  // A value this large does not fit a 16-bit tap and throws; it is not limited to the tap range as
  // 12 and -40 were in the test above.
  s.Item(1, trafo, 11, 1e6);
  s.Item(2, load, 11, 5);
  EXPECT_THROW(ApplyWorkingValues(*s.net), ERangeError);
  // The entered power had already been copied when the exception came, and the item of day 2 was
  // never reached.
  EXPECT_DOUBLE_EQ(load->_P, 1);
}

TEST(WorkingValues, ItemsOnObjectsWithoutWorkingValuesChangeNothing) {
  Study s;
  TKnooppunt* a = s.Node();
  TKabel* cable = s.Cable(a, s.Node());
  TSecundair* fuse = s.Secondary(skSmeltVeiligheid, cable, 1);
  s.net->Instelling.Scenario = s.scenario;
  // Opening switch 1 through the fuse must not reach the cable that carries it.
  s.Item(0, fuse, 1, 0);
  s.Item(0, cable, 11, 3);
  // An item without an object is passed over.
  s.Item(0, nullptr, 1, 0);
  ApplyWorkingValues(*s.net);
  EXPECT_TRUE(cable->_FirstClosed);
}

TEST(WorkingValues, ApplyingResetsTheIslands) {
  Study s;
  TKnooppunt* a = s.Node();
  s.Source(a);
  // The islands follow from the working values, so applying a setting makes them outdated and they
  // have to be determined again.
  DetermineIslands(*s.net, true);
  ASSERT_TRUE(s.net->EilandStatusGezet);
  ApplyNetworkSetting(*s.net);
  EXPECT_FALSE(s.net->EilandStatusGezet);
}

TEST(VariantsAndScenarios, ExchangeSortLeavesEqualDatesReversed) {
  TVariant v;
  TKnooppunt b1, b2, a;
  // The first place is compared with each later one. The item of date 1 swaps with b1 at the
  // front, which lands behind b2, so equal dates do not keep their order.
  v.Items = {new TVariantItem{2, &b1, true, ""}, new TVariantItem{2, &b2, true, ""}, new TVariantItem{1, &a, true, ""}};
  SortVariantItemsByDate(v);
  EXPECT_EQ(v.Items[0]->KardonObject, &a);
  EXPECT_EQ(v.Items[1]->KardonObject, &b2);
  EXPECT_EQ(v.Items[2]->KardonObject, &b1);
  for (TVariantItem* i : v.Items) delete i;
}

// Indexes start at 1 and count only what is not deleted. Zero, a negative index and one past the
// end give null.
TEST(VariantsAndScenarios, IndexSkipsDeletedOnes) {
  Study s;
  TVariant* second = CreateVariant();
  s.net->VariantLijst.push_back(second);
  s.variant->Deleted = true;
  EXPECT_EQ(GetVariantByIndex(*s.net, 1), second);
  EXPECT_EQ(GetVariantByIndex(*s.net, 2), nullptr);
  EXPECT_EQ(GetVariantByIndex(*s.net, 0), nullptr);
  EXPECT_EQ(GetScenarioByIndex(*s.net, 1), s.scenario);
  EXPECT_EQ(GetScenarioByIndex(*s.net, -1), nullptr);
}

TEST(VariantsAndScenarios, DatesAreCollectedOnce) {
  Study s;
  TKnooppunt* a = s.Node();
  s.Present(5, a, true);
  s.Present(3, a, false);
  s.Present(5, a, false);
  // Date 0 stands for the starting situation and is not collected as a date of change.
  s.Item(0, a, 11, 1);
  s.Item(7, a, 11, 1);
  s.Item(7, a, 11, 2);
  // The list may already hold dates; 3 is not added a second time and 5 is added once.
  std::vector<int32_t> dates{3};
  CollectVariantDates(*s.variant, dates);
  EXPECT_EQ(dates, (std::vector<int32_t>{3, 5}));
  dates.clear();
  CollectScenarioDates(*s.scenario, dates);
  EXPECT_EQ(dates, (std::vector<int32_t>{7}));
  EXPECT_EQ(s.scenario->Items.size(), 2u);  // the same date, object and attribute updated
  EXPECT_DOUBLE_EQ(s.scenario->Items[1]->Waarde, 2);
}

// The result is 0 for a base object that no item removes, -1 for one that an item removes, 1 for a
// variant object without items and 2 for one that an item adds.
TEST(VariantsAndScenarios, VariantStateOfAnObject) {
  Study s;
  TKnooppunt* base = s.Node();
  TKnooppunt* added = s.Node();
  added->Variant = true;
  TKnooppunt* plain = s.Node();
  EXPECT_EQ(GetObjectVariantState(base, *s.net), 0);
  EXPECT_EQ(GetObjectVariantState(added, *s.net), 1);
  s.Present(1, base, true);  // decides nothing for a base object
  s.Present(2, base, false);
  s.Present(1, added, true);
  EXPECT_EQ(GetObjectVariantState(base, *s.net), -1);
  EXPECT_EQ(GetObjectVariantState(added, *s.net), 2);
  EXPECT_EQ(GetObjectVariantState(plain, *s.net), 0);
  // Items of a deleted variant no longer count.
  s.variant->Deleted = true;
  EXPECT_EQ(GetObjectVariantState(base, *s.net), 0);
}

TEST(VariantsAndScenarios, ItemsAreCopiedToANewObjectOnce) {
  Study s;
  TKnooppunt* a = s.Node();
  TKnooppunt* b = s.Node();
  s.Present(4, a, false);
  s.Present(6, b, true);
  s.Item(3, a, 11, 1.5);
  CopyVariantItemsToObject(a, a, *s.variant);  // appended items are not visited again
  CopyVariantItemsToObject(a, b, *s.variant);
  CopyScenarioItemsToObject(a, b, *s.scenario);
  // Two items to start with, one more from copying a onto itself, and then two for b because a has
  // two by now: 5 in all.
  ASSERT_EQ(s.variant->Items.size(), 5u);
  EXPECT_EQ(s.variant->Items[2]->KardonObject, a);
  EXPECT_EQ(s.variant->Items[3]->KardonObject, b);
  EXPECT_EQ(s.variant->Items[3]->Datum, 4);
  EXPECT_FALSE(s.variant->Items[3]->Aanwezig);
  ASSERT_EQ(s.scenario->Items.size(), 2u);
  EXPECT_EQ(s.scenario->Items[1]->KardonObject, b);
  EXPECT_EQ(s.scenario->Items[1]->Attribuut, 11);
  EXPECT_DOUBLE_EQ(s.scenario->Items[1]->Waarde, 1.5);
}

}  // namespace
}  // namespace wexa
