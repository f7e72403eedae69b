// The branches, elements and secondary objects of a network saved, opened and saved again:
// the two files are byte-identical, the reopened network equals the built one field by field,
// and what the user switched off stays switched off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/knooppunt.h"
#include "netwerkvergelijk.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "testnetwerk_takken.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

using TBuiltNetwork = TObjectRoundTripNetwork;

// Opens a file that must open without any message.
void OpenCleanly(TNetwerk& net, const std::string& file) {
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(net, file, messages), OpenNetworkFileRead) << messages.Text();
  EXPECT_EQ(messages.Count(), 0) << messages.Text();
}

class ObjectRoundTrip : public ::testing::TestWithParam<char> {};

TEST_P(ObjectRoundTrip, SaveOpenSaveKeepsEveryStoredField) {
  TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), GetParam()));
  TScratchFolder dir(std::string("objecten_") + (GetParam() == ',' ? "komma" : "punt"));
  TBuiltNetwork built;
  const std::string first = dir.File("eerste.wnf");
  const std::string second = dir.File("tweede.wnf");
  ASSERT_TRUE(SaveNetworkFile(built.t->net, first, 0, true));

  TNetworkHolder reopened;
  OpenCleanly(*reopened, first);
  ASSERT_TRUE(SaveNetworkFile(*reopened, second, 0, true));
  EXPECT_EQ(FirstDifferentLine(ReadFileBytes(first), ReadFileBytes(second)), "");

  StoreObjectNetworkAsTheFileKeepsIt(built.t->net);
  EXPECT_THAT(RecordDifferences(RecordNetwork(built.t->net), RecordNetwork(*reopened), {".Picture"}),
              ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, ObjectRoundTrip, ::testing::Values(',', '.'));

TEST(ObjectRoundTrip, AFileWrittenWithCommasReadsTheSameWithPoints) {
  TScratchFolder dir("objecten_scheiding");
  TBuiltNetwork built;
  const std::string file = dir.File("komma.wnf");
  {
    TScopedLocaleSettings comma(WithDecimalSeparator(DefaultLocaleSettings(), ','));
    ASSERT_TRUE(SaveNetworkFile(built.t->net, file, 0, false));
  }
  TScopedLocaleSettings point(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  TNetworkHolder reopened;
  OpenCleanly(*reopened, file);
  StoreObjectNetworkAsTheFileKeepsIt(built.t->net);
  EXPECT_THAT(RecordDifferences(RecordNetwork(built.t->net), RecordNetwork(*reopened), {".Picture"}),
              ::testing::IsEmpty());
}

// A branch switched off at one end and an element switched off come back switched off,
// with their working copies alike.
TEST(ObjectRoundTrip, WhatTheUserSwitchedOffStaysSwitchedOff) {
  TScratchFolder dir("objecten_schakelstanden");
  TBuiltNetwork built;
  const std::string file = dir.File("open.wnf");
  ASSERT_TRUE(SaveNetworkFile(built.t->net, file, 0, false));
  TNetworkHolder reopened;
  OpenCleanly(*reopened, file);
  const auto branch = [&](const TTak* original) -> const TTak& {
    for (const TTak* b : reopened->TakLijst)
      if (GetBranchKindCode(b) == GetBranchKindCode(original) && b->Nr == original->Nr) return *b;
    throw std::runtime_error("branch not reopened");
  };
  const auto element = [&](const TElement* original) -> const TElement& {
    for (const TKnooppunt* n : reopened->KnoopLijst)
      for (const TElement* e : n->ElementLijst)
        if (n->Nr == original->Knooppunt->Nr && e->SubNr == original->SubNr &&
            GetElementKindCode(e) == GetElementKindCode(original))
          return *e;
    throw std::runtime_error("element not reopened");
  };
  const TRoundTripObjects& o = built.objects;
  EXPECT_TRUE(branch(o.link).FirstClosed);
  EXPECT_FALSE(branch(o.link).SecClosed);
  EXPECT_FALSE(branch(o.link)._SecClosed);
  EXPECT_FALSE(branch(o.cable).FirstClosed);
  EXPECT_TRUE(branch(o.cable).SecClosed);
  EXPECT_TRUE(branch(o.transformer).FirstClosed && branch(o.transformer).SecClosed);
  EXPECT_FALSE(element(o.load).Closed);
  EXPECT_FALSE(element(o.load)._Closed);
  EXPECT_FALSE(element(o.generator).Closed);
  EXPECT_FALSE(element(o.singlePhaseHome).Closed);
  EXPECT_TRUE(element(o.threePhaseHome).Closed);
}

// The efficiency curves a new PV installation, battery and house connection are made with keep
// their names through a save and a reopen in every version the program writes.
TEST(ObjectRoundTrip, TheDefaultEfficiencyCurvesKeepTheirNames) {
  TRoundTripNetwork t;
  t.sheet1 = AddRoundTripSheet(t, "Blad 1", 0x00FFFFFF);
  TKnooppunt* node = AddRoundTripNode(t, "K1", 0.4);
  testnetwerk_takken::PlaceElement(t, CreatePV(node), "PV");
  testnetwerk_takken::PlaceElement(t, CreateBattery(node), "Accu");
  TAansluiting* home = testnetwerk_takken::PlaceElement(t, CreateHouseConnection(node), "Huis");
  home->Kabeltype->Naam = "4x10 Cu";
  home->PV.Aanwezig = home->Windmolen.Aanwezig = home->Accu.Aanwezig = true;
  const auto names = [](const TNetwerk& net) {
    std::vector<std::string> n;
    for (const TElement* e : net.KnoopLijst.at(0)->ElementLijst) {
      if (const auto* pv = dynamic_cast<const TPV*>(e)) n.push_back(pv->Inverter.RendementType->Naam);
      if (const auto* a = dynamic_cast<const TAccu*>(e))
        n.insert(n.end(), {a->Inverter.OplaadRendementType->Naam, a->Inverter.OntlaadRendementType->Naam});
      if (const auto* h = dynamic_cast<const TAansluiting*>(e))
        n.insert(n.end(), {h->PV.Inverter.RendementType->Naam, h->Windmolen.Inverter.RendementType->Naam,
                           h->Accu.Inverter.OplaadRendementType->Naam});
    }
    std::sort(n.begin(), n.end());  // the file's sections decide the order of the elements
    return n;
  };
  const std::vector<std::string> made = {"", "0,1 pu: 93 %; 1 pu: 97 %", "0,1 pu: 93 %; 1 pu: 97 %",
                                         "0,1..1 pu: 95 %", "0,1..1 pu: 95 %", "100 %"};
  ASSERT_EQ(names(t.net), made);
  for (int32_t code = FormatVersionCurrent; code >= FormatVersionOldest; --code) {
    SCOPED_TRACE(FormatVersionName(code));
    TScratchFolder dir("rendementnamen");
    const std::string file = dir.File("net.wnf");
    ASSERT_TRUE(SaveNetworkFile(t.net, file, code, true));
    TNetworkHolder reopened;
    OpenCleanly(*reopened, file);
    EXPECT_EQ(names(*reopened), made);
  }
}

// A synchronous generator's control letter is read in either case: "u" voltage control, "c" cos
// phi control, "q" reactive-power control (the letter this program writes for it); another
// letter leaves a new generator's cos phi control, without a message.
TEST(ObjectRoundTrip, TheGeneratorsControlLetterInEitherCase) {
  TRoundTripNetwork t;
  t.sheet1 = AddRoundTripSheet(t, "Blad 1", 0x00FFFFFF);
  TKnooppunt* node = AddRoundTripNode(t, "K1", 0.4);
  TSyngen* g = testnetwerk_takken::PlaceElement(t, CreateSynchronousGenerator(node), "G");
  g->Pref = 0.123;
  g->Regeling = sgrU;
  TScratchFolder dir("regelletter");
  const std::string file = dir.File("net.wnf");
  ASSERT_TRUE(SaveNetworkFile(t.net, file, 0, false));
  const std::string text = ReadFileBytes(file);
  const std::regex letter("( 0[,.]123 )U ");
  ASSERT_TRUE(std::regex_search(text, letter));
  const std::pair<const char*, TSynGenRegeling> cases[] = {{"u", sgrU}, {"c", sgrCos}, {"q", sgrQ}, {"X", sgrCos}};
  for (const auto& [written, read] : cases) {
    SCOPED_TRACE(written);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text, letter, std::string("$1") + written + " ");
    TNetworkHolder reopened;
    OpenCleanly(*reopened, file);
    const auto* r = dynamic_cast<const TSyngen*>(reopened->KnoopLijst.at(0)->ElementLijst.at(0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Regeling, read);
  }
}

}  // namespace
}  // namespace wexa::fileformat_test
