// The build and check messages of a network's comment: the counters, the codes once each,
// and a malformed, oversized, too deep or oddly shaped value counted as nothing with an error
// line instead of stopping the analysis. The station numbers, the main cables by ID with their
// station, and the identification texts.
#include "core/calc/knelpuntinvoer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace knelpuntinvoer_test {
namespace {

// Each argument becomes one entry, in the given order, so a test can spell out a network's comment
// line by line.
TStringList Lines(std::initializer_list<std::string> lines) {
  TStringList l;
  for (const std::string& s : lines) l.Add(s);
  return l;
}

// The line without a known key is skipped without an error. Both "101" texts count as errors but
// give one code, and "2x7 let op" counts as a warning without giving a code.
TEST(BuildMessages, TheWorkedExample) {
  TStringList errors;
  const TBuildMessages m = ParseBuildMessages(
      Lines({"Build errors=0", "Build warnings=3", "zomaar een regel",
             R"(Checking={"CONTROLE":{"Errors":["101 kabel zonder type","101 nog een"],"Warnings":["2x7 let op"]}})"}),
      &errors);
  EXPECT_EQ(m.BuildErrors, 0);
  EXPECT_EQ(m.BuildWarnings, 3);
  EXPECT_EQ(m.CheckErrors, 2);
  EXPECT_EQ(m.CheckWarnings, 1);
  EXPECT_EQ(m.Codes, "101; ");
  EXPECT_EQ(errors.Count(), 0) << errors.Text();
}

// Only the codes are replaced: the two warnings counted from the check stay. The call also shows
// that the error list may be null.
TEST(BuildMessages, BuildCodesAfterTheCheckReplaceItsCodes) {
  const TBuildMessages m = ParseBuildMessages(
      Lines({R"(Checking={"CONTROLE":{"Errors":["101 a"],"Warnings":["305 b","306 c"]}})", "Build codes=B1; B2; "}),
      nullptr);
  EXPECT_EQ(m.Codes, "B1; B2;");  // the value trimmed
  EXPECT_EQ(m.CheckWarnings, 2);
}

TEST(BuildMessages, BadValuesCountAsNothingWithAnErrorLine) {
  // The brackets balance, so this value is well-formed JSON and only its 40 levels of nesting can
  // get it refused.
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "[";
  for (int i = 0; i < 40; ++i) deep += "]";
  // Each line breaks one rule. The 20-digit number fits no 64-bit integer. The last value is a
  // valid JSON string whose two quotes put it 2 bytes over the limit; it must be reported as too
  // long, not as a value that is no object, so the length is judged first.
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {"Build errors=veel", "Build errors is geen geheel getal"},
      {"Build warnings=99999999999999999999", "Build warnings is geen geheel getal"},
      {"Checking={\"CONTROLE\":{\"Errors\":[\"101\"", "is geen JSON"},
      {"Checking=[1,2]", "is geen JSON-object"},
      {"Checking={\"CONTROLE\":[]}", "heeft geen object CONTROLE"},
      {"Checking={\"CONTROLE\":{\"Errors\":\"101\"}}", "heeft geen lijst Errors"},
      {"Checking={\"CONTROLE\":{\"Errors\":[],\"Warnings\":7}}", "heeft geen lijst Warnings"},
      {"Checking={\"a\":" + deep + "}", "te diep"},
      {"Checking=\"" + std::string(MaxBuildCheckJsonBytes, 'x') + "\"", "te lang"},
  };
  for (const auto& c : cases) {
    // A fresh list per case, so that the count of exactly one error line belongs to this case
    // alone.
    TStringList errors;
    const TBuildMessages m = ParseBuildMessages(Lines({c.line}), &errors);
    EXPECT_EQ(m.BuildErrors + m.BuildWarnings + m.CheckErrors + m.CheckWarnings, 0) << c.error;
    EXPECT_EQ(m.Codes, "") << c.error;
    ASSERT_EQ(errors.Count(), 1) << c.error;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

// Every element of the list counts as an error whatever its type, hence 3, but only the text
// element gives a code: the bare number 4123 and the object add none.
TEST(BuildMessages, NonAsciiTextAndNonTextElements) {
  const TBuildMessages m = ParseBuildMessages(
      Lines({"Checking={\"CONTROLE\":{\"Errors\":[\"412 kabel één\", 4123, {\"x\":1}],\"Warnings\":[]}}"}), nullptr);
  EXPECT_EQ(m.CheckErrors, 3);
  EXPECT_EQ(m.Codes, "412; ");
}

// With false, "a1" is taken as already present because of "A1"; with true it is appended beside
// it. Each code is followed by "; ", the last one too.
TEST(BuildMessages, AppendUniqueCodeIgnoresCase) {
  std::string codes = "A1; ";
  AppendUniqueCode("a1", codes, false);
  EXPECT_EQ(codes, "A1; ");
  AppendUniqueCode("a1", codes, true);
  EXPECT_EQ(codes, "A1; a1; ");
  AppendUniqueCode("B2", codes, false);
  EXPECT_EQ(codes, "A1; a1; B2; ");
}

TEST(MainCables, GroupedByIDWithoutRegardToCaseInTheMostFrequentStation) {
  lf_test::TLFNet n;
  TKnooppunt* a = n.Node(0.4);
  TKnooppunt* b = n.Node(0.4);
  TKnooppunt* c = n.Node(0.4);
  // The station numbers are set by hand here, so the grouping is tested apart from NumberStations.
  a->Voedingnabij = 2;
  b->Voedingnabij = 2;
  c->Voedingnabij = 3;
  TKabel* k1 = n.Cable(a, b, 10);  // ends in 2 and 2
  TKabel* k2 = n.Cable(b, c, 10);  // closed only at c: 3
  TKabel* k3 = n.Cable(c, b, 10);  // ends in 3 and 2: the first met wins the tie
  TKabel* loose = n.Cable(a, c, 10);  // no ID: not grouped
  // Opening the phases at b keeps b's number 2 out of the list. With this end closed the group
  // would collect 2, 2, 2, 3 instead of 2, 2, 3.
  k2->First_s_L1 = k2->First_s_L2 = k2->First_s_L3 = false;
  k1->Bijzonderheden.Add("ID=HK-1");
  k1->Bijzonderheden.Add("VerbindingID=V7");
  k1->Bijzonderheden.Add("Build=nieuw");
  k1->Notitie = "let op";
  k2->Bijzonderheden.Add("KabelID=hk-1");
  k2->Bijzonderheden.Add("check=gezien");
  k2->Bijzonderheden.Add("Opmerking=niet mee");
  k3->Bijzonderheden.Add("ID=HK-2");
  (void)loose;
  // A station number is used directly as index into this list, so slot 0 is an empty place and
  // station 2 is b, station 3 is c.
  std::vector<TKnooppunt*> points{nullptr, a, b, c};
  c->Bijzonderheden.Add("StationID=ST3");
  b->Bijzonderheden.Add("StationID=ST2");
  const auto mains = GroupMainCables(*n.net, points);
  ASSERT_EQ(mains.size(), 2u);
  const TMyHoofdkabel& m1 = *mains[0];
  // The group keeps the spelling of the first cable met; "hk-1" of the second cable only joins it.
  EXPECT_EQ(m1.ID, "HK-1");
  EXPECT_EQ(m1.Kabels, (std::vector<TKabel*>{k1, k2}));
  EXPECT_EQ(m1.VERBINDING_ID, "V7");
  // The note and the values of "Build" and "check" are joined cable by cable; the "Opmerking"
  // remark is left out.
  EXPECT_EQ(m1.Opmerkingen, "let op; nieuw; gezien; ");
  EXPECT_EQ(m1.Voedingnabijnummers, (std::vector<int32_t>{2, 2, 3}));
  // 2 occurs twice and 3 once, so station 2 wins and the ID comes from points[2], which is b.
  EXPECT_EQ(m1.Voedingnabijnummer, 2);
  EXPECT_EQ(m1.Station_ID, "ST2");
  EXPECT_TRUE(m1.Kortsluitvast);
  EXPECT_EQ(mains[1]->Voedingnabijnummer, 3);
  EXPECT_EQ(mains[1]->Station_ID, "ST3");

  // An empty list gives 0, the same number a node without supply gets. On a tie the value met
  // first wins, so the order in which cable ends are collected matters.
  EXPECT_EQ(GetMostFrequentInteger({}), 0);
  EXPECT_EQ(GetMostFrequentInteger({3, 2}), 3);
  EXPECT_EQ(GetMostFrequentInteger({1, 4, 4, 1, 4}), 4);
}

// NumberStations returns the feeding nodes by station number, with slot 0 empty, and leaves the
// number of each node and branch in its DevInt[1]. Here the node with the source becomes station
// 1, and the number passes through the transformer and the closed cable to the far node.
TEST(MainCables, StationNumbersOfNodesAndBranches) {
  lf_test::TLFNet n;
  TKnooppunt* mv = n.Node(10);
  TKnooppunt* lv = n.Node(0.4);
  TKnooppunt* end = n.Node(0.4);
  TKnooppunt* away = n.Node(0.4);
  n.Source(mv, 10);
  n.Transformer(mv, lv);
  TKabel* fed = n.Cable(lv, end, 100);
  TKabel* open = n.Cable(away, end, 100);
  // Opening the three phases at the fed end is enough to keep the number from passing on to the
  // other node.
  open->Sec_s_L1 = open->Sec_s_L2 = open->Sec_s_L3 = false;
  const std::vector<TKnooppunt*> points = NumberStations(*n.net);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], nullptr);
  EXPECT_EQ(points[1], mv);
  EXPECT_EQ(end->DevInt[1], 1);
  EXPECT_EQ(away->DevInt[1], 0);
  EXPECT_EQ(fed->DevInt[1], 1);
  EXPECT_EQ(open->DevInt[1], 0);  // its fed end is open, its closed end reaches nothing
}

TEST(IdentificationTexts, ConnectionCableEarthingAndStationIDs) {
  lf_test::TLFNet n;
  TKnooppunt* mv = n.Node(10);
  TKnooppunt* lv = n.Node(0.4);
  TKnooppunt* x = n.Node(0.4);
  TKnooppunt* y = n.Node(0.4);
  TTrafo* t = n.Transformer(mv, lv);
  TKabel* plain = n.Cable(lv, x, 10);
  TKabel* named = n.Cable(lv, y, 10);
  named->Bijzonderheden.Add("VerbindingID=AANSL-9");
  TAansluiting* h = n.Add(CreateHouseConnection(lv), lv);
  // Both cables leave the same node and the plain one was added first, so the "VerbindingID"
  // remark decides. Once the named cable's phases are open at that node, the choice falls back to
  // the plain one.
  EXPECT_EQ(FindConnectionCable(*h), named);
  named->First_s_L1 = named->First_s_L2 = named->First_s_L3 = false;
  EXPECT_EQ(FindConnectionCable(*h), plain);

  // All four combinations of the two switches; with both open the text is empty.
  const struct {
    bool pePe, peA;
    const char* text;
  } earthing[] = {{true, true, "TTN"}, {true, false, "TN"}, {false, true, "TT"}, {false, false, ""}};
  for (const auto& e : earthing) {
    h->s_PEh_PEh = e.pePe;
    h->s_PEh_a = e.peA;
    EXPECT_EQ(GetConnectionEarthingText(*h), e.text);
  }

  // With its own earthing switch open and its secondary PE closed, the transformer takes the text
  // of the low-voltage node, 2.5 Ohm. Once its own switch closes, its own 1 Ohm goes first,
  // although the node is still earthed.
  t->s_PE_a = false;
  t->Sec_s_PE = true;
  lv->s_PE_a = true;
  lv->Ra = 2.5;
  EXPECT_EQ(GetTransformerEarthingText(*t), FormatFloatAuto(2.5) + " Ohm");
  t->s_PE_a = true;
  t->Ra = 1;
  EXPECT_EQ(GetTransformerEarthingText(*t), "1 Ohm");
  lv->s_PE_a = false;
  EXPECT_EQ(GetNodeEarthingText(*lv), "");

  // The IDs are added from the least to the most preferred place: medium-voltage node, low-voltage
  // node, transformer. Earlier ones stay in place, so each new ID has to win over those already
  // there. A null node gives an empty text.
  EXPECT_EQ(GetTransformerStationID(t), "");
  mv->Bijzonderheden.Add("StationID=MS-1");
  EXPECT_EQ(GetTransformerStationID(t), "MS-1");
  lv->Bijzonderheden.Add("StationID=LS-1");
  EXPECT_EQ(GetTransformerStationID(t), "LS-1");
  t->Bijzonderheden.Add("StationID=T-1");
  EXPECT_EQ(GetTransformerStationID(t), "T-1");
  EXPECT_EQ(GetNodeStationID(nullptr), "");

  // Only the drawn symbol changes between the cases, so the answer rests on it alone: a horizontal
  // or vertical bar is a busbar, a circle or square is not.
  TKnooppuntPresentatie* drawn = lf_test::TLFNet::NodePresentation(lv);
  for (const auto& [symbol, busbar] : {std::pair{ksDichteCirkel, false}, std::pair{ksOpenVierkant, false},
                                       std::pair{ksHorizontaal, true}, std::pair{ksVerticaal, true}}) {
    drawn->Symbool = symbol;
    EXPECT_EQ(IsBusbarNode(*lv), busbar) << int(symbol);
  }
}

}  // namespace
}  // namespace knelpuntinvoer_test
}  // namespace wexa
