/*
 * Checks the rules that turn voltages, loadings and fault marks into levels, yes-or-no answers and
 * Dutch texts, and the results a main cable gathers from its cables. The numeric tests sit on both
 * sides of each limit, because whether the limit itself counts is the point that breaks easily.
 * Branches and fields there are created without a network or ends, since just their kind and their
 * results matter, and they are freed by hand. The test of the fault marks needs nodes and a branch
 * list, so it works on the round-trip network instead.
 */
#include "core/fileformat/spanningsniveaus.h"

#include <gtest/gtest.h>

#include "core/model/aanmaken.h"
#include "core/model/calcoptions.h"
#include "core/model/elementen.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

TEST(VoltageLevels, BoundariesBelongToTheHigherLevel) {
  // Pairs of a voltage and its level. The values 1.0, 35 and 110 already belong to the level that
  // starts there; 0 still gives level 1, and a negative voltage gives 0, which stands for no
  // level.
  const std::pair<double, int32_t> cases[] = {{0.4, 1}, {1.0, 2}, {10, 2}, {35, 3}, {110, 4}, {0, 1}, {-1, 0}};
  for (auto [u, level] : cases) EXPECT_EQ(ClassifyVoltageLevel(u), level) << u;
}

TEST(VoltageLevels, MonitorLimits) {
  TCalculationOptions o;
  o.Umax_MS = 1.1;
  o.Umaxmax_MS = 1.2;
  o.Umin_LS = 0.9;
  o.Bmax_Verbindingen = 80;
  o.Blaag_Trafos = 10;
  EXPECT_FALSE(MonitorVoltageAboveLimit(0, o, 11.0, 10));
  // The limits are factors of the nominal voltage, the last argument: 1.1 times 10 is 11, so 11.0
  // passes and 11.01 is too high.
  EXPECT_TRUE(MonitorVoltageAboveLimit(0, o, 11.01, 10));
  // With 1 as first argument the wider Umaxmax_MS applies: 1.2 times 10 is 12, and 11.5 stays
  // below it.
  EXPECT_FALSE(MonitorVoltageAboveLimit(1, o, 11.5, 10));
  EXPECT_TRUE(MonitorVoltageBelowLimit(0, o, 0.35, 0.4));
  // A negative nominal voltage has no level and so no limit to exceed.
  EXPECT_FALSE(MonitorVoltageAboveLimit(0, o, 5, -1));

  TLink* link = CreateLink(nullptr, nullptr, nullptr);
  TKabel* cable = CreateCable(nullptr, nullptr, nullptr);
  TTrafo* transformer = CreateTransformer(nullptr, nullptr, nullptr);
  TMeetveld* field = CreateMeasuringField(nullptr, nullptr, 1);
  // The link is not held to the 80 set for Bmax_Verbindingen: 100 is still accepted and 100.5 is
  // not, while the cable is already over its limit at 81.
  EXPECT_FALSE(MonitorLoadingAboveLimit(link, 0, o, 100));
  EXPECT_TRUE(MonitorLoadingAboveLimit(link, 0, o, 100.5));
  EXPECT_TRUE(MonitorLoadingAboveLimit(cable, 0, o, 81));
  EXPECT_FALSE(MonitorLoadingBelowLimit(link, o, -5));
  EXPECT_FALSE(MonitorLoadingBelowLimit(field, o, -5));
  EXPECT_TRUE(MonitorLoadingBelowLimit(transformer, o, 5));
  EXPECT_FALSE(MonitorLoadingAboveLimit(nullptr, 0, o, 1000));
  FreeLink(link);
  FreeCable(cable);
  FreeTransformer(transformer);
  FreeMeasuringField(field);
}

TEST(VoltageLevels, OverAndUnderVoltage) {
  EXPECT_TRUE(IsOverVoltage(254, 253));
  EXPECT_FALSE(IsOverVoltage(253, 253));
  // The voltage must lie strictly between the limit and twice the limit: 506 is exactly 2 times
  // 253 and no longer counts.
  EXPECT_FALSE(IsOverVoltage(506, 253));
  EXPECT_FALSE(IsOverVoltage(600, 253));
  EXPECT_TRUE(IsUnderVoltage(200, 207));
  EXPECT_FALSE(IsUnderVoltage(207, 207));
  // The lower side mirrors this: only values strictly between half the limit and the limit count,
  // and 103.5 is exactly half of 207. A dead node at 0 is therefore not reported as undervoltage.
  EXPECT_FALSE(IsUnderVoltage(103.5, 207));
  EXPECT_FALSE(IsUnderVoltage(0, 207));
}

TEST(FaultTexts, KindsSetsAndCodes) {
  std::string text = "x";
  FaultLocationKindText(TFaultSoort::fGeen, false, text);
  EXPECT_EQ(text, "");
  FaultLocationKindText(TFaultSoort::fGeen, true, text);
  EXPECT_EQ(text, "geen ");
  FaultLocationKindText(TFaultSoort::abc, true, text);
  EXPECT_EQ(text, "symmetrische ");
  FaultKindSetText({TFaultSoort::bc, TFaultSoort::a0}, false, text);
  // The texts follow a fixed order and not that of the braces: bc is given first, yet a0 comes out
  // in front.
  EXPECT_EQ(text, "fase a - aarde, fase b - fase c");
  FaultKindSetText({}, false, text);
  EXPECT_EQ(text, "");
  FaultKindText(TFaultSoort::a0b0c0, text);
  EXPECT_EQ(text, "a0-b0-c0");
  text = "blijft";
  FaultKindText(static_cast<TFaultSoort>(20), text);
  // A value outside the known kinds leaves the caller's string as it was, whereas the functions
  // above empty it.
  EXPECT_EQ(text, "blijft");
  EXPECT_TRUE(FaultKindSetsOverlap({TFaultSoort::ab, TFaultSoort::Oa}, {TFaultSoort::Oa}));
  EXPECT_FALSE(FaultKindSetsOverlap({TFaultSoort::ab}, {TFaultSoort::ac}));
}

TEST(FaultMarks, ClearedAndSelectedPerCalculation) {
  auto t = BuildRoundTripNetwork();
  TKnooppunt* node = t->nodes[0];
  TKabel* cable = CreateCable(&t->net, node, t->nodes[1]);
  t->net.TakLijst.push_back(cable);
  node->Storingen[bIEC] = 5;
  cable->Storingen[bIEC] = 5;
  cable->Storingen[bKRT] = 7;
  SelectFaultStates(t->net, bIEC);
  EXPECT_EQ(node->Storing, 5);
  // The mark is not simply copied for a branch: the 5 stored under bIEC shows as 2 on the cable,
  // while the node keeps its 5. Under bKRT the cable's 7 comes through unchanged.
  EXPECT_EQ(cable->Storing, 2);
  SelectFaultStates(t->net, bKRT);
  EXPECT_EQ(cable->Storing, 7);
  ClearFaultMarksOfCalculation(t->net, bKRT);
  EXPECT_EQ(cable->Storingen[bKRT], 0);
  EXPECT_EQ(cable->Storingen[bIEC], 5);
}

TEST(MainCable, ResultsFromItsCables) {
  THoofdkabel main;
  UpdateMainCableResults(main);
  // Without cables there is nothing to contradict it, so KortsluitVast is true.
  EXPECT_TRUE(main.KortsluitVast);
  EXPECT_TRUE(main.BelastinggraadMax.empty());
  TKabel* a = CreateCable(nullptr, nullptr, nullptr);
  TKabel* b = CreateCable(nullptr, nullptr, nullptr);
  for (TKabel* c : {a, b}) {
    c->Resultaten = {bLS, bKRT, bWexa};
    c->LSResult = new TLSTakResult();
    c->KortsluitResult = new TKortsluitTakResult();
    c->WexaResult = new TWexaTakResult();
    c->WexaResult->NOnveilig = 2;
  }
  a->LSResult->BelastinggraadMax = {10, 50, 30};
  b->LSResult->BelastinggraadMax = {20, 40, 30, 5, -3};
  a->KortsluitResult->KortsluitVast = true;
  b->KortsluitResult->KortsluitVast = false;
  main.Kabels = {a, b};
  UpdateMainCableResults(main);
  // The highest value per step over the cables, as long as the longest list: max(10, 20) is 20 and
  // max(50, 40) is 50. The maximum starts from 0, so the -3 that only b has becomes 0.
  EXPECT_EQ(main.BelastinggraadMax, (std::vector<float>{20, 50, 30, 5, 0}));
  EXPECT_EQ(main.NOnveilig, 4);
  EXPECT_FALSE(main.KortsluitVast);
  EXPECT_TRUE(main.Resultaten.Contains(bLS));
  FreeCable(a);
  FreeCable(b);
}

}  // namespace
}  // namespace wexa::fileformat_test
