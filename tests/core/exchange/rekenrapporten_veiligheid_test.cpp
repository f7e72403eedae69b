// The touch-voltage, short-circuit and combined reports: the literal lines of the blocks, the
// verdicts per object, which tables and column groups appear, and their cells.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/engineering/trappenfasen.h"
#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rapporttestnet.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/aanmaken.h"
#include "core/model/berekening.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"

namespace wexa {
namespace rekenrapporten_veiligheid_test {
namespace {

// The lines in front of the text of the Build functions. ReportShortCircuitInfo writes its block
// without them, so the tests of that block count from 0.
constexpr int HeaderLines = 5;

int Find(const TStringList& lines, const std::string& text, int from = 0) {
  return rapport_test::FindLine(lines, text, from);
}

// Serves checks that a line is absent, or that leave its end open; Find matches whole lines and
// would miss a line that goes on after the label.
bool StartsAny(const TStringList& lines, const std::string& start) {
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i].starts_with(start)) return true;
  return false;
}

// Turns the out parameter into a return value, so that the text can be used inside an expected
// line. The index is the one used in SluitingArray and SluitingIndex.
std::string FaultText(int i) {
  std::string t;
  GetConductorFaultTypeText(i, t);
  return t;
}

// The station network with touch-voltage results of a run over every node.
struct TTouchNet {
  // The order of declaration counts: the cable is built in n, and end is read from the cable.
  lf_test::TLFNet n;
  TKabel* cable = rapport_test::BuildStationNetwork(n, "Eind", "K1", 100);
  TKnooppunt* end = cable->SecKnoop;
  TTouchNet() {
    auto* r = new TWexaNetwerkResult();
    // Codes that the report turns into words: touch way 12 is one hand and two feet, fault phase 5
    // is PE. The network gets its result and the bWexa flag, but no object does, so each test
    // decides which rows appear.
    r->CalculationOptions.AV_Aanraakwijze = 12;
    r->CalculationOptions.AV_Foutfase = 5;
    r->CalculationOptions.AV_Schoeiselweerstand = 1000;
    r->CalculationOptions.AV_Boogweerstand = 0.1;
    r->CalculationOptions.AV_UaRmCurve = 50;
    r->CalculationOptions.AV_ItgCurve = "c1, 5 S";
    r->CalculationOptions.AV_ItgRisicoCurve = "eigen curve";
    r->CalculationOptions.AV_GeleiderTemperatuurDikkekabel = 20;
    r->CalculationOptions.AV_GeleiderTemperatuurDunnekabel = 70;
    n.net->WexaResult = r;
    n.net->Resultaten.Include(bWexa);
  }
  TStringList Report() {
    TStringList lines;
    BuildTouchVoltageReport(*n.net, lines);
    return lines;
  }
};

// The object named in Control gives the Foutplaats line, and the resolution of 10 is then left
// out. The heading of the node table is written although no node has a result, while the cable
// table is absent altogether.
TEST(TouchVoltageReport, TheBlockOfASingleLocationRun) {
  TTouchNet t;
  t.n.net->WexaResult->Control.SingleNodeKardonObject = t.end;
  t.n.net->WexaResult->CalculationOptions.AV_KabelResolutie = 10;  // a single location never walks
  const TStringList lines = t.Report();
  const std::string expected[] = {
      "",
      "Berekening  : aanrakingsveiligheid",
      "",
      "Foutplaats  : " + DescribeObject(t.end, 5),
      "",
      "Aanraakwijze                           : één hand - twee voeten",
      "Foutfase                               : PE",
      "Schoeiselweerstand                     : 1000 Ohm",
      "Boogweerstand                          : " + FormatFloatAuto(0.1) + " Ohm",
      "Aanraakspanning-lichaamsweerstand-curve: 50 %",
      "Gevarencurve                           : C1 en t < 5 s",
      "Risicogevarencurve                     : eigen curve",
      "Geleidertemperatuur",
      "- dikke kabel             : 20 \u00B0C",
      "- dunne kabel             : 70 \u00B0C",
      "",
      "",
      "knooppuntnaam        " + PadWithTrailingSpaces(GetNodeWord(), 15) + " " +
          PadWithTrailingSpaces(GetElementKindWord(ekAansluiting), 15),
      "-------------------- --------------- ---------------"};
  ASSERT_GE(lines.Count(), HeaderLines + static_cast<int>(std::size(expected))) << lines.Text();
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(lines[HeaderLines + static_cast<int>(i)], expected[i]) << i;
  EXPECT_FALSE(StartsAny(lines, "Kabelresolutie"));
  EXPECT_FALSE(StartsAny(lines, "kabelnaam"));
}

// Values outside the known ones are not treated alike: touch way 13 drops its line, phase 0 keeps
// the line without a conductor, and percentile 7 leaves the bare label. The curve text is read
// without regard to case, and its first part picks the quantity: 66 V gives Uf, 25 V gives Ua and
// 37 mA gives Im.
TEST(TouchVoltageReport, TouchWaysConductorsAndCurvesByTheirSetting) {
  struct TCase {
    int32_t touch;
    uint8_t phase;
    int32_t percentile;
    const char* curve;
    const char* touchLine;  // nil: no line
    const char* phaseLine;
    const char* percentileLine;
    const char* curveLine;
  } cases[] = {
      {11, 1, 5, "5 S", "Aanraakwijze                           : één hand - één voet",
       "Foutfase                               : L1", "Aanraakspanning-lichaamsweerstand-curve: 5 %",
       "Gevarencurve                           : t < 5 s"},
      {22, 9, 95, "66 v, 5 s", "Aanraakwijze                           : twee handen - twee voeten",
       "Foutfase                               : h4", "Aanraakspanning-lichaamsweerstand-curve: 95 %",
       "Gevarencurve                           : Uf < 66 V of t < 5 s"},
      {13, 0, 7, "37 mA, 5 s", nullptr, "Foutfase                               : ",
       "Aanraakspanning-lichaamsweerstand-curve:", "Gevarencurve                           : Im < 37 mA of t < 5 s"},
      {11, 4, 50, "25 V, 5 s", "Aanraakwijze                           : één hand - één voet",
       "Foutfase                               : N", "Aanraakspanning-lichaamsweerstand-curve: 50 %",
       "Gevarencurve                           : Ua < 25 V of t < 5 s"},
  };
  for (const TCase& c : cases) {
    TTouchNet t;
    TCalculationOptions& o = t.n.net->WexaResult->CalculationOptions;
    o.AV_Aanraakwijze = c.touch;
    o.AV_Foutfase = c.phase;
    o.AV_UaRmCurve = c.percentile;
    o.AV_ItgCurve = c.curve;
    TStringList lines;
    ReportTouchVoltageInfo(*t.n.net, lines);
    EXPECT_EQ(StartsAny(lines, "Aanraakwijze"), c.touchLine != nullptr) << c.touch;
    // A null text means that no line is expected. Passing it to Find would build a std::string
    // from a null pointer, which is undefined.
    if (c.touchLine != nullptr) {
      EXPECT_NE(Find(lines, c.touchLine), -1) << c.touch;
    }
    // Find compares whole lines, so the space after the colon for phase 0 and the missing one for
    // percentile 7 are checked as well.
    EXPECT_NE(Find(lines, c.phaseLine), -1) << lines.Text();
    EXPECT_NE(Find(lines, c.percentileLine), -1) << lines.Text();
    EXPECT_NE(Find(lines, c.curveLine), -1) << lines.Text();
  }
}

// A node gets a row through its own result or through that of a house connection on it. The end
// node has only the second, so its first verdict is blank: 15 columns and a separator make the 16
// spaces before onveilig.
TEST(TouchVoltageReport, NodesAndTheirHouseConnections) {
  TTouchNet t;
  TKnooppunt* lv = t.cable->FirstKnoop;
  // The end node has no result of its own; its one house connection is unsafe in front of the meter.
  TAansluiting* unsafe = t.n.Add(CreateHouseConnection(t.end), t.end);
  unsafe->Resultaten.Include(bWexa);
  unsafe->WexaVoorResult = new TWexaKnoopResult();
  unsafe->WexaVoorResult->Veilig = false;
  // The station node is safe; its house connection has no front and no back result: safe.
  lv->Resultaten.Include(bWexa);
  lv->WexaResult = new TWexaKnoopResult();
  lv->WexaResult->Veilig = true;
  TAansluiting* bare = t.n.Add(CreateHouseConnection(lv), lv);
  bare->Resultaten.Include(bWexa);
  const TStringList lines = t.Report();
  EXPECT_NE(Find(lines, PadWithTrailingSpaces("Eind", 20) + " " + std::string(16, ' ') + "onveilig"), -1)
      << lines.Text();
  EXPECT_NE(Find(lines, PadWithTrailingSpaces("LS-rail", 20) + " " + PadWithTrailingSpaces("veilig", 15) + " veilig"),
            -1)
      << lines.Text();
  EXPECT_FALSE(StartsAny(lines, "MS-rail"));  // no result, no counted house connection
}

// A resolution of 5 without a single object makes this a walking run, which adds the resolution,
// the node configuration and the connection configuration to the block, and the cable table after
// the nodes. A cable's verdict comes from a count: 2 in NOnveilig gives onveilig.
TEST(TouchVoltageReport, AWalkingRunListsItsSetsAndTheCables) {
  TTouchNet t;
  TWexaNetwerkResult& r = *t.n.net->WexaResult;
  r.CalculationOptions.AV_KabelResolutie = 5;
  r.Control.WandelendeKnooppuntConfiguratie = 2;
  r.Control.WandelendeAansluitingAardingConfiguratie = 1;
  r.Control.WandelendeAansluitingKabelSet = 3;
  r.Control.WandelendeAansluitingBeveiligingSet = 1;
  t.cable->Resultaten.Include(bWexa);
  t.cable->WexaResult = new TWexaTakResult();
  t.cable->WexaResult->NOnveilig = 2;
  const TStringList lines = t.Report();
  EXPECT_NE(Find(lines, "Kabelresolutie                         : 5 m"), -1) << lines.Text();
  EXPECT_TRUE(StartsAny(lines, "Knooppuntconfiguratie                  :  (geen nul-aarde-koppeling; geen aardelektrode)"))
      << lines.Text();
  EXPECT_NE(Find(lines, "Aansluitingsconfiguratie"), -1);
  EXPECT_NE(Find(lines, "- aarding                              :  (geen nul-aarde-koppeling; geen "
                        "mantel-aarde-koppeling; geen aardelektrode)"),
            -1)
      << lines.Text();
  const int cables = Find(lines, "kabelnaam            aanrakingsveiligheid");
  ASSERT_NE(cables, -1) << lines.Text();
  EXPECT_EQ(lines[cables + 1], "-------------------- -----------------------");
  EXPECT_EQ(lines[cables + 2], PadWithTrailingSpaces("K1", 20) + " onveilig");

  // A configuration number outside its set ends the block after the resolution.
  r.Control.WandelendeKnooppuntConfiguratie = 6;
  const TStringList cut = t.Report();
  EXPECT_NE(Find(cut, "Kabelresolutie                         : 5 m"), -1);
  // The resolution line is still there, so this shows where the block was cut and not that the
  // whole block is missing.
  EXPECT_FALSE(StartsAny(cut, "Knooppuntconfiguratie"));
}

// The station network with short-circuit results.
struct TFaultNet {
  lf_test::TLFNet n;
  TKabel* cable = rapport_test::BuildStationNetwork(n, "Eind", "K1", 100);
  TKnooppunt* end = cable->SecKnoop;
  TFaultNet() {
    // Switches on fault kinds 1 and 19 and two arc resistances. The report prints the resistances
    // by value: index 0 is 0 and index 2 is 0.1 Ohm. No single object is named, so the block
    // describes a run over the whole network.
    auto* r = new TKRTNetwerkResult();
    r->Control.SluitingArray[1] = true;
    r->Control.SluitingArray[19] = true;
    r->Control.BoogweerstandArray[0] = true;
    r->Control.BoogweerstandArray[2] = true;
    r->CalculationOptions.Kortsluiting_GeleiderTemperatuurDikkekabel = 20;
    r->CalculationOptions.Kortsluiting_GeleiderTemperatuurDunnekabel = 80;
    n.net->KRTResult = r;
    n.net->Resultaten.Include(bKRT);
  }
  // Makes the node a fault location, through the mark in Storingen, and gives it a result. The
  // pointer is overwritten without a look at its old value, so call this once per node.
  void NodeResult(TKnooppunt* node, bool safe, double Tk) {
    node->Resultaten.Include(bKRT);
    node->Storingen[bKRT] = 1;
    node->KortsluitResult = new TKortsluitFaultsResult();
    node->KortsluitResult->Netveilig = safe;
    node->KortsluitResult->Tk = Tk;
  }
  // Whether the cable is short-circuit proof and whether the network is safe sit in two results.
  // Both are attached whatever faultLocation is, so the mark in Storingen alone decides whether
  // the network safety shows.
  void CableResult(bool proof, bool faultLocation, bool safe) {
    cable->Resultaten.Include(bKRT);
    cable->KortsluitResult = new TKortsluitTakResult();
    cable->KortsluitResult->KortsluitVast = proof;
    cable->Storingen[bKRT] = faultLocation ? 1 : 0;
    cable->KortsluitFaultsResult = new TKortsluitFaultsResult();
    cable->KortsluitFaultsResult->Netveilig = safe;
  }
};

// The cable resolution and the maximum fault time have no line as long as they are not set, which
// the exact line count checks.
TEST(ShortCircuitReport, TheBlockOfARunOverEveryObject) {
  TFaultNet t;
  TStringList lines;
  ReportShortCircuitInfo(*t.n.net, lines);
  const std::string expected[] = {"Berekening  : kortsluiting",
                                  "",
                                  "Foutsoort(en)    : " + FaultText(1) + ", " + FaultText(19),
                                  "Boogweerstand(en): 0, " + FormatFloatAuto(0.1) + " Ohm",
                                  "Geleidertemperatuur",
                                  "- dikke kabel  : 20 \u00B0C",
                                  "- dunne kabel  : 80 \u00B0C"};
  ASSERT_EQ(lines.Count(), static_cast<int>(std::size(expected))) << lines.Text();
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(lines[static_cast<int>(i)], expected[i]) << i;

  // Once set, the two values come in at 4 and 5, between the arc resistances and the conductor
  // temperatures.
  t.n.net->KRTResult->CalculationOptions.Kortsluiting_KabelResolutie = 10;
  t.n.net->KRTResult->CalculationOptions.Kortsluiting_MaxFoutTijd = 2.5;
  TStringList more;
  ReportShortCircuitInfo(*t.n.net, more);
  EXPECT_EQ(more[4], "Kabelresolutie   : 10 m");
  EXPECT_EQ(more[5], "Maximale fouttijd: " + FormatFloatAuto(2.5) + " s");
}

// With a single object the index fields take over from the arrays: kinds 1 and 19 are still
// switched on, but the line names kind 16 alone. The labels are singular then, and resistance
// index 3 reads as 1 Ohm.
TEST(ShortCircuitReport, TheBlockOfASingleCable) {
  TFaultNet t;
  TKRTControl& c = t.n.net->KRTResult->Control;
  c.SingleNodeKardonObject = t.cable;
  c.Afstand = 40;
  c.SluitingIndex = 16;
  c.BoogweerstandIndex = 3;
  TStringList lines;
  ReportShortCircuitInfo(*t.n.net, lines);
  ASSERT_GE(lines.Count(), 6);
  EXPECT_EQ(lines[2], "Eén kabel        : " + DescribeObject(t.cable, 2));
  EXPECT_EQ(lines[3], "Afstand          : 40 %");
  EXPECT_EQ(lines[4], "Foutsoort        : " + FaultText(16));
  EXPECT_EQ(lines[5], "Boogweerstand    : 1 Ohm");
}

// Offsets count from the heading of the node table: heading, dashes, row and empty line are 0 to
// 3, the cable table has its heading at 4 and its row at 6, and one closing line at 7 makes nodes
// + 8.
TEST(ShortCircuitReport, OnlyTablesWithRowsAndNetworkSafetyOnlyAtFaultLocations) {
  TFaultNet t;
  t.NodeResult(t.end, true, 0.2);
  t.CableResult(false, false, true);
  TStringList lines;
  BuildShortCircuitReport(*t.n.net, lines);
  const int nodes = Find(lines, PadWithTrailingSpaces(GetNodeWord(), 20) + " netveilig");
  ASSERT_NE(nodes, -1) << lines.Text();
  EXPECT_EQ(lines[nodes + 1], "-------------------- -------------");
  EXPECT_EQ(lines[nodes + 2], PadWithTrailingSpaces("Eind", 20) + " ja");
  EXPECT_EQ(lines[nodes + 3], "");
  // No transformer results: no transformer table and no empty line for it.
  EXPECT_EQ(lines[nodes + 4], PadWithTrailingSpaces(GetBranchKindWord(tkKabel), 20) + " kortsluitvast netveilig");
  EXPECT_EQ(lines[nodes + 6], PadWithTrailingSpaces("K1", 20) + " nee          ");  // not a fault location
  EXPECT_EQ(lines.Count(), nodes + 8);

  // Only the mark changes, as the result with Netveilig was there before. The same row now has its
  // second cell, padded to 13 columns like the first.
  t.cable->Storingen[bKRT] = 1;
  TStringList again;
  BuildShortCircuitReport(*t.n.net, again);
  EXPECT_EQ(again[nodes + 6], PadWithTrailingSpaces("K1", 20) + " " + PadWithTrailingSpaces("nee", 13) + " " +
                                 PadWithTrailingSpaces("ja", 13));
}

// Both results are on the network at once, so the kind that is passed has to pick the block. The
// source returns an empty list for every object kind, because the attribute tables play no part
// here.
TEST(NetworkReport, ATouchVoltageOrShortCircuitReportCarriesThatRunsBlock) {
  TFaultNet t;
  t.n.net->WexaResult = new TWexaNetwerkResult();
  t.n.net->Resultaten.Include(bWexa);
  const TReportListSource none = [](TAttribuutObject) { return std::span<const int32_t>(); };
  for (const auto& [kind, first] : {std::pair{bWexa, "Berekening  : aanrakingsveiligheid"},
                                    std::pair{bKRT, "Berekening  : kortsluiting"}}) {
    TStringList lines;
    BuildNetworkReportText(*t.n.net, nullptr, "Proef", none, kind, TTextReportSettings{}, lines);
    EXPECT_NE(Find(lines, first), -1) << lines.Text();
  }
}

TEST(CombinedReport, NetworkLoadingAloneGivesNameAndLoadingColumns) {
  lf_test::TLFNet n;
  TKabel* cable = rapport_test::BuildStationNetwork(n, "Eind", "K1", 100);
  TAansluiting* hc = n.Add(CreateHouseConnection(cable->SecKnoop), cable->SecKnoop);
  hc->Naam = "HA1";
  n.net->Resultaten.Include(bLS);
  n.net->LSResult = new TLSNetwerkResult();
  // Step 1 is the second entry of each list. The node therefore shows 221.4 as 221 and 236.6 as
  // 237, rounded to whole volts, and not the 200 and 240 of step 0.
  n.net->LSResult->ViewIndex = 1;
  TKnooppunt* end = cable->SecKnoop;
  end->Resultaten.Include(bLS);
  end->LSResult = new TLSKnoopResult();
  end->LSResult->Umin = {200, 221.4f};
  end->LSResult->Umax = {240, 236.6f};
  cable->Resultaten.Include(bLS);
  cable->LSResult = new TLSTakResult();
  cable->LSResult->BelastinggraadMax = {10, 87.2f};
  cable->LSResult->BelastinggraadMin = {1};  // the step lies beyond this list: no values
  TStringList lines;
  BuildCalculationsReport(*n.net, lines);
  ASSERT_GT(lines.Count(), HeaderLines + 2);
  EXPECT_EQ(lines[HeaderLines + 2], "Berekening  : netbelasting");
  const int nodes = Find(lines, "KNOOPPUNTEN");
  ASSERT_NE(nodes, -1) << lines.Text();
  EXPECT_EQ(lines[nodes + 1], "naam" + std::string(17, ' ') + " Uavond Umiddag ");
  EXPECT_EQ(lines[nodes + 2], std::string(21, ' ') + "      V       V ");
  EXPECT_EQ(lines[nodes + 3], "-------------------- ------- ------- ");
  // A node without a result keeps its row, with 16 blanks for two cells of 7 columns and the space
  // after each.
  EXPECT_EQ(lines[nodes + 4], PadWithTrailingSpaces("MS-rail", 21) + std::string(16, ' '));
  EXPECT_EQ(lines[nodes + 6], PadWithTrailingSpaces("Eind", 21) + "    221     237 ");
  const int branches = Find(lines, "TAKKEN");
  ASSERT_NE(branches, -1);
  EXPECT_EQ(lines[branches + 1],
            std::string("naam                 van                  naar                 soort         ") +
                "   B,avond    B,middag ");
  // The values start at column 77, after three names of 20 and a kind of 13, each with a space.
  // The 23 blanks are cells of 10 and 11 with their spaces: the maximum list does hold 87.2 for
  // this step, but a step missing from one list blanks both cells.
  EXPECT_EQ(lines[branches + 5].substr(77), std::string(23, ' '));  // the cable's step lies beyond one list
  const int connections = Find(lines, UpperCaseText(GetElementKindPluralWord(ekAansluiting)));
  ASSERT_NE(connections, -1);
  // House connections have no loading columns, so their table has no line of units and its first
  // row comes at 3 instead of 4.
  EXPECT_EQ(lines[connections + 1], "naam                 aan                  ");
  EXPECT_EQ(lines[connections + 2], "-------------------- -------------------- ");
  EXPECT_EQ(lines[connections + 3], PadWithTrailingSpaces("HA1", 20) + " " + PadWithTrailingSpaces("Eind", 20) + " ");
  EXPECT_EQ(lines.Count(), connections + 4);
}

TEST(CombinedReport, ShortCircuitColumnsDeletedObjectsAndStiffnessKinds) {
  TFaultNet t;
  // The lists follow the order in which BuildStationNetwork adds objects: node 0 is MS-rail, and
  // branch 0 is the transformer, ahead of the cable.
  TKnooppunt* mv = t.n.net->KnoopLijst[0];
  t.NodeResult(t.end, false, 1000);
  t.NodeResult(mv, true, 0.125);
  t.CableResult(true, true, false);
  TTak* transformer = t.n.net->TakLijst[0];
  transformer->Resultaten.Include(bKRT);
  transformer->Storingen[bKRT] = 1;
  transformer->KortsluitResult = new TKortsluitTakResult();
  transformer->KortsluitResult->KortsluitVast = true;
  transformer->KortsluitFaultsResult = new TKortsluitFaultsResult();  // never shown for a non-cable
  t.n.net->Resultaten.Include(bSV);
  t.n.net->SVSubResultaat = sbSVs;
  TStringList lines;
  BuildCalculationsReport(*t.n.net, lines);
  const int nodes = Find(lines, "KNOOPPUNTEN");
  ASSERT_NE(nodes, -1) << lines.Text();
  EXPECT_EQ(lines[nodes + 1], "naam" + std::string(22, ' ') + "tk  netveilig ");  // no stiffness columns for sbSVs
  EXPECT_EQ(lines[nodes + 2], std::string(21, ' ') + "      s            ");
  EXPECT_EQ(lines[nodes + 4], PadWithTrailingSpaces("MS-rail", 21) + FormatFloatToWidth(7, 3, 0.125) + " " + std::string(8, ' ') + "ja ");
  // A Tk of 1000 is replaced by a mark, where 0.125 is printed with three decimals. The mark is
  // one character but two bytes in UTF-8, so byte positions after it run one ahead of the columns.
  EXPECT_EQ(lines[nodes + 6], PadWithTrailingSpaces("Eind", 21) + "  \u00BB     " + std::string(7, ' ') + "nee ");
  const int branches = Find(lines, "TAKKEN");
  ASSERT_NE(branches, -1);
  const std::string& trafoRow = lines[branches + 4];
  EXPECT_EQ(trafoRow.substr(77), std::string(22, ' ') + "ja ") << trafoRow;
  const std::string& cableRow = lines[branches + 5];
  // Network safety comes first here, in 10 columns, and short-circuit proof second, in 13; the
  // table of the short-circuit report has them the other way round. The transformer row above
  // leaves the first cell blank even though that branch has a mark and a fault result.
  EXPECT_EQ(cableRow.substr(77), std::string(7, ' ') + "nee " + std::string(11, ' ') + "ja ") << cableRow;

  t.end->ForceDeleted = true;
  t.cable->ForceDeleted = true;
  TStringList without;
  BuildCalculationsReport(*t.n.net, without);
  // The node and the cable each take one row with them; the headings and the rows of the other
  // objects stay.
  EXPECT_EQ(without.Count(), lines.Count() - 2);
  EXPECT_FALSE(StartsAny(without, "Eind "));
}

// The kind sbSVas gives the two impedance columns, where sbSVs in the test above gives none.
TEST(CombinedReport, StiffnessColumnOfTheTestLocations) {
  lf_test::TLFNet n;
  TKabel* cable = rapport_test::BuildStationNetwork(n, "Eind", "K1", 100);
  n.net->Resultaten.Include(bSV);
  n.net->SVSubResultaat = sbSVas;
  TKnooppunt* end = cable->SecKnoop;
  end->Resultaten.Include(bSV);
  end->Storingen[bSV] = 1;
  end->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult();
  end->SpanningsVastheidResult->Zcircuit = {0.3, 0.4};
  TStringList lines;
  BuildCalculationsReport(*n.net, lines);
  const int nodes = Find(lines, "KNOOPPUNTEN");
  ASSERT_NE(nodes, -1);
  EXPECT_EQ(lines[nodes + 1], "naam" + std::string(17, ' ') + "Zcircuit  Zretour ");
  EXPECT_EQ(lines[nodes + 3], "-------------------- -------- -------- ");
  // The magnitude of 0.3 and 0.4 is 0.5. The row ends after this cell, with no text under Zretour.
  EXPECT_EQ(lines[nodes + 6], PadWithTrailingSpaces("Eind", 21) + FormatFloatToWidth(8, 3, 0.5) + " ");
}

}  // namespace
}  // namespace rekenrapporten_veiligheid_test
}  // namespace wexa
