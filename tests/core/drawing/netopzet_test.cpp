/*
 * Runs the import of short-circuit currents and the creation of default growths and patterns
 * against a small network built in memory. An import test gives nodes a source, writes a
 * tab-separated file in the fixture's own folder and lets LeesKortsluitvermogens turn currents
 * into powers. It then compares the returned count, the powers and the message list. The last test
 * fills the global ProgramOptions lists and looks at what reaches the network's own lists.
 */
#include "core/drawing/netopzet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/gedeeld.h"
#include "core/model/invoergrenzen.h"
#include "eigenmap.h"
#include "testpaths.h"
#include "labeltesthulp.h"

namespace wexa {
namespace netopzet_test {
namespace {

using labeltest::LabelTest;
using model_testnet::TestNetwerk;

class SetUpHelperTest : public LabelTest {
 protected:
  TestNetwerk t;
  const test::TEigenMap map{"netopzet"};
  const std::filesystem::path folder = map.Path();
  // The path is the same at every call within a test, so a later call overwrites the earlier file.
  // Binary mode keeps the \r\n pairs and single-byte characters as given, and the temporary stream
  // is closed before the name is returned, so the reader finds the full contents.
  std::string WriteFile(const std::string& bytes) {
    const std::string name = ShortCircuitCurrentFileName((folder / "net.wnf").string());
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
  }
  TNetvoeding* Source(TKnooppunt* node) {
    auto* s = static_cast<TNetvoeding*>(t.Element(ekNetvoeding, node));
    // The 1 marks a source as untouched: the tests compare with it to see whether the import wrote
    // a power.
    s->Sk2nom = 1;
    return s;
  }
};

TEST_F(SetUpHelperTest, ShortCircuitCurrentsBecomeSourcePowersByNameIdOrForAll) {
  TKnooppunt* a = t.Node();
  a->Naam = "A";
  a->Unom = 10;
  TNetvoeding* a1 = Source(a);
  TNetvoeding* a2 = Source(a);
  TKnooppunt* b = t.Node();
  b->Naam = "B";
  b->Unom = 10;
  TNetvoeding* bs = Source(b);
  TKnooppunt* cafe = t.Node();
  cafe->Naam = "Caf\u00e9";
  cafe->ID = "7";
  cafe->Unom = 0.4;
  TNetvoeding* cs = Source(cafe);
  TKnooppunt* anonymous = t.Node();
  anonymous->Unom = 10;
  TNetvoeding* none = Source(anonymous);
  TKnooppunt* zero = t.Node();
  zero->Naam = "Z";
  TNetvoeding* zs = Source(zero);  // Unom 0: no power can follow
  // The rows mix a decimal comma with a decimal point, carry a surplus column and write the é as
  // the single byte E9. B occurs twice and ends with the 20 kA of its second row. The last row has
  // neither name nor ID, and its 3 kA does not replace what the named rows gave.
  const std::string file = WriteFile(
      "A\t\t12,5\r\n"
      "B\t\tE5\r\n"
      "B\t\t20.0\textra\r\n"
      "Caf\xE9\t7\t1\r\n"
      "\t\t3\r\n");
  TStringList messages;
  // The count is of sources, not of rows or nodes: two at A, one at B and one at the café.
  EXPECT_EQ(LeesKortsluitvermogens(*t.net, file, messages), 4);
  EXPECT_NEAR(a1->Sk2nom, 216.506, 1e-3);  // 12.5 kA at 10 kV
  EXPECT_NEAR(a2->Sk2nom, 216.506, 1e-3);
  EXPECT_NEAR(bs->Sk2nom, std::sqrt(3.0) * 200, 1e-9);
  EXPECT_NEAR(cs->Sk2nom, std::sqrt(3.0) * 0.4, 1e-9);
  EXPECT_EQ(none->Sk2nom, 1);  // no name and no ID: never matched
  EXPECT_EQ(zs->Sk2nom, 1);
  // The node keeps the current as typed in the file, comma included.
  EXPECT_EQ(a->Bijzonderheden.Values("Ik\""), "12,5");
  EXPECT_EQ(messages.Count(), 5);  // four changes and the one passed over
}

// A power that the source dialog refuses (above 10^8 MVA, or none) is passed over with the
// file's message, so that no saved network holds what its reader refuses.
TEST_F(SetUpHelperTest, ACurrentWhosePowerTheSourceDialogRefusesIsPassedOver) {
  // The limit lies between the first two rows: sqrt(3) * 10 kV * 5773502 kA is about 99,999,988
  // MVA, and one kA more gives about 100,000,005.
  const struct {
    const char* current;  // kA at 10 kV
    bool taken;
  } cases[] = {{"5773502", true}, {"5773503", false}, {"1e300", false}, {"-5", false}, {"0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    TKnooppunt* a = t.Node();
    // The nodes of earlier rounds stay in the network, so the current is made part of the name to
    // let the file match this round's node alone.
    a->Naam = std::string("A") + c.current;
    a->Unom = 10;
    TNetvoeding* s = Source(a);
    TStringList messages;
    EXPECT_EQ(LeesKortsluitvermogens(*t.net, WriteFile(a->Naam + "\t\t" + c.current + "\r\n"), messages), c.taken ? 1 : 0);
    EXPECT_EQ(s->Sk2nom != 1, c.taken);
    EXPECT_LE(s->Sk2nom, KortsluitvermogenMaximum);
    if (!c.taken) EXPECT_EQ(messages.Lines(), std::vector<std::string>{"Kortsluitstroom overgeslagen bij " + a->Naam +
                                                                       ": Ik\"=" + c.current});
  }
  // The file of the medium-voltage example's source, with 1e300 kA.
  TKnooppunt* os = t.Node();
  os->Naam = "OS Rietveld 10 kV";
  os->Unom = 10;
  TNetvoeding* s = Source(os);
  std::ifstream fixture(std::string(testpaths::FixturesDir()) + "/hostile/kortsluitstromen-1e300.txt", std::ios::binary);
  TStringList messages;
  EXPECT_EQ(LeesKortsluitvermogens(*t.net, WriteFile(std::string(std::istreambuf_iterator<char>(fixture), {})), messages), 0);
  EXPECT_EQ(s->Sk2nom, 1);
  // This also catches a fixture that cannot be opened: the count of 0 and the power of 1 would
  // still hold then, but the message would be absent.
  EXPECT_EQ(messages.Lines(), std::vector<std::string>{"Kortsluitstroom overgeslagen bij OS Rietveld 10 kV: Ik\"=1e300"});
}

TEST_F(SetUpHelperTest, AMissingFileChangesNothingAndSaysNothing) {
  TKnooppunt* a = t.Node();
  a->Naam = "A";
  TNetvoeding* s = Source(a);
  TStringList messages;
  EXPECT_EQ(LeesKortsluitvermogens(*t.net, (folder / "nothing.txt").string(), messages), 0);
  EXPECT_EQ(messages.Count(), 0);
  EXPECT_EQ(s->Sk2nom, 1);
}

TEST_F(SetUpHelperTest, DefaultGrowthsOutsideTheCheckOrWithoutAPercentageAreLeftOut) {
  // Names and percentages pair up by position: Laag 2, Hoog 12, blank 1, and Kort with none. Only
  // the first pair becomes a growth.
  for (const char* n : {"Laag", "Hoog", " ", "Kort"}) ProgramOptions->Default_Groeinamen.Add(n);
  for (const char* p : {"2", "12", "1"}) ProgramOptions->Default_Groeipercentages.Add(p);
  for (const char* n : {"Woning", "Onbekend"}) ProgramOptions->Default_Patroonnamen.Add(n);
  ProgramOptions->Default_Patroontypenamen.Add("bestaat niet");
  const size_t growths = t.net->GroeiLijst.size();
  const size_t patterns = t.net->PatroonLijst.size();
  CreateDefaultGrowths(*t.net);
  CreateDefaultPatterns(*t.net);
  // An assertion that stops the test, because back() on an empty list is undefined.
  ASSERT_EQ(t.net->GroeiLijst.size(), growths + 1);
  EXPECT_EQ(t.net->GroeiLijst.back()->Naam, "Laag");
  EXPECT_EQ(t.net->GroeiLijst.back()->Groei[1], 2);
  EXPECT_EQ(t.net->PatroonLijst.size(), patterns);
}

}  // namespace
}  // namespace netopzet_test
}  // namespace wexa
