// Network files of the older versions that the one reader and writer serve: what each
// version's file holds, what it cannot (and the data-loss check names), and files written
// by hand from the layouts of each version.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"
#include "netwerkvergelijk.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "testnetwerk_takken.h"
#include "testnetwerkbouw.h"

namespace wexa {
namespace oudeversies_test {
namespace {

constexpr int32_t CurrentFormatVersionForTests = 15;
using fileformat_test::BuildRoundTripNetwork;
using fileformat_test::TNetworkHolder;
using fileformat_test::TScratchFolder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One row per kind of data that a version's file cannot hold: the fields that then come
// back otherwise (as patterns of the recorded paths), the versions, and the line that the
// data-loss check must give for it.
struct TExpectedLoss {
  const char* fields;  // a regular expression over the recorded field paths
  int32_t newestVersionLosing;
  const char* line;
  int32_t oldestVersionLosing = 0;  // older versions lose it as part of a larger loss
};

const TExpectedLoss kExpectedLosses[] = {
    {R"(.*\b_?(Closed|FirstClosed|SecClosed)$)", 14, "- Schakelstanden van elementen en takken (zij worden gesloten)"},
    {R"(.*HarmonischenType\.(Percentages|Hoeken)\[(5[1-9]|[6-9][0-9]|100)\]$)", 14,
     "- Harmonischen van orde 51 tot en met 100"},
    {R"(Branch\[\d+\]\.Itoe$)", 14, "- Doorgaande foutstroom (Itoe) van de kabel"},
    {R"(.*Kabeldelen\[\d+\]\.(Parallel|Rf|Gselect|Jaar)$)", 14,
     "- Parallel, reductiefactor, belastbaarheidskeuze en jaar van de kabeldelen"},
    {R"(.*Kabeltype\.(R|X|TanDelta|R0|X0|Loopsnelheid)$)", 14,
     "- R, X, tan delta, R0, X0 en loopsnelheid van kabeltypen die de typebibliotheek niet kent"},
    {R"(Branch\[\d+\]\.(Beperkt|Inom|Ik1s)$)", 14, "- Begrensde belastbaarheid (Inom, Ik(1s)) van de link"},
    {R"(Branch\[\d+\]\.Trapstand_[bc]$)", 14, "- Trapstanden van fase b en c van de speciale transformator"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.(Qref|IsochroneRegeling)$)", 14,
     "- Qref en isochrone regeling van de synchrone generator"},
    {R"(Secondary\[\d+\]\.Aardtype1\.Naam$)", 14, "- Typenaam van de aardfoutbeveiliging van de vermogenschakelaar"},
    {R"(.*Qregeling\.Curve\.Output_pu\[\d\]$)", 14, "- Q-regelcurve van een omvormer zonder Pnom"},
    {R"(Branch\[\d+\]\.Laadpunten.*)", 13, "- Laadpunt in de kabel"},
    {R"(Branch\[\d+\]\.Kokens.*)", 13, "- Koken in de kabel"},
    {R"(Branch\[\d+\]\.SpanningsRegeling\.Soort$)", 13,
     "- Belastingafhankelijke spanningsregeling van de speciale transformator"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.PV\.Inverter\.Pregeling\..*)", 13, "- P-regeling van de aansluiting-PV"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.LaadpuntPotentieel\..*)", 13, "- Potentieel laadpunt in de aansluiting"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Laadpunt\.V$)", 14, "- Laadpunttype van de aansluiting"},
    {R"(Branch\[\d+\]\.Laadpunten\[\d+\]\.V$)", 14, "- Laadpunttype in de kabel", 14},
    {R"(Branch\[\d+\]\.SpanningsRegeling\.(Aanwezig|Aan|Meetzijde|Terugc|Pmin|Umin|Pmax|Umax)$)", 13,
     "- Aanwezig, aan, meetzijde, terugcompensatie en grenzen van de spanningsregeling van de speciale transformator"},
    {R"(Branch\[\d+\]\.SpanningsRegeling\.(EigenAanwezig|Status)$)", 13,
     "- Eigen spanningsregeling van de transformator die niet samengaat met status 1"},
    {R"(Variabelen.*)", 12, "- Variabelen van het netwerk"},
    {R"(Node\[\d+\]\.Bijzonderheden.*)", 12, "- Functie van het knooppunt"},
    {R"(Branch\[\d+\]\.TrafoType\.(Ki|Tau)$)", 12, "- Ki en Tau van het transformatortype"},
    {R"(.*(Stroomtype|StroomType1|Aardtype1)\.(Id|Igroot|Tgroot|Igroter|Tgroter|Igrootst|Tgrootst|Ilt|Ist|Alfa)$)", 12,
     "- Id en de instellingen van soort 41 van stroombeveiligingstypen"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Warmtepomp\..*)", 12,
     "- Soort, woningtype, woonoppervlakte en cos phi van de warmtepomp van de aansluiting (zij wordt een vermogen)"},
    {R"(Branch\[\d+\]\.(Warmtepompen|Belastingen).*)", 12, "- Warmtepompen in de kabel (zij worden belastingen)"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Risico$)", 11, "- Risico van de aansluiting"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Koken\..*)", 11, "- Koken van de aansluiting"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Opwekking\.PiektOmgekeerd$)", 11,
     "- 'Piekt omgekeerd' van de aansluiting en/of belasting"},
    {R"(Branch\[\d+\]\.TrafoType\.Regelbaar$)", 11, "- Regelbaar van het transformatortype"},
    {R"(Case\[\d+\]\.Options\.(Active\[215\]|LS_BedrijfstijdOpwekkingVerlies)$)", 11,
     "- Bedrijfstijd van de verliezen van de opwekking van berekeningsgevallen"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Inverter\.Pregeling\..*)", 11, "- P-regeling van de PV"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.Sk2nom$)", 11,
     "- Kortsluitvermogen van de netvoeding dat als stroom niet precies terugkomt"},
    {R"(Node\[\d+\]\.Element\[\d+\]\.(Belasting\.)?PiektOmgekeerd$)", 10,
     "- 'Piekt omgekeerd' van de aansluiting en/of belasting"},
    {R"(Secondary\[\d+\]\.VermogenSchakelaarType\..*)", 10, "- Vermogenschakelaartype"},
    {R"(Secondary\[\d+\]\.LastSchakelaarType\..*)", 10, "- Lastschakelaartype"},
};

// The path of a difference line "path: built <> read".
std::string DifferencePath(const std::string& difference) { return difference.substr(0, difference.find(": ")); }

class OlderVersionRoundTrip : public ::testing::TestWithParam<int32_t> {};

TEST_P(OlderVersionRoundTrip, LosesExactlyWhatTheCheckLists) {
  const int32_t version = GetParam();
  const int32_t code = version - CurrentFormatVersionForTests;
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TScratchFolder dir("older_" + std::to_string(version));
  fileformat_test::TObjectRoundTripNetwork built;
  const std::string first = dir.File("eerste.wnf");
  const std::string second = dir.File("tweede.wnf");
  ASSERT_TRUE(SaveNetworkFile(built.t->net, first, code, true));
  EXPECT_THAT(ReadFileBytes(first), ::testing::StartsWith("W7." + std::to_string(version) + "\r\nNETWORK\r\n"));

  TNetworkHolder reopened;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*reopened, first, messages), OpenNetworkFileRead) << messages.Text();
  EXPECT_THAT(messages.Lines(), IsEmpty());
  ASSERT_TRUE(SaveNetworkFile(*reopened, second, code, true));
  if (version >= 13) {
    EXPECT_EQ(fileformat_test::FirstDifferentLine(ReadFileBytes(first), ReadFileBytes(second)), "");
  } else {
    // A heat pump comes back as heat pumps of one kW of its power, which is then written
    // as such: from the second save on the file stays the same.
    TNetworkHolder again;
    EXPECT_EQ(OpenNetworkFile(*again, second, messages), OpenNetworkFileRead) << messages.Text();
    const std::string third = dir.File("derde.wnf");
    ASSERT_TRUE(SaveNetworkFile(*again, third, code, true));
    EXPECT_EQ(fileformat_test::FirstDifferentLine(ReadFileBytes(second), ReadFileBytes(third)), "");
  }

  TStringList lost;
  ListDataLostInOldFormat(built.t->net, code, lost);
  fileformat_test::StoreObjectNetworkAsTheFileKeepsIt(built.t->net);
  std::vector<std::string> expectedLines = {
      "De volgende gegevens zullen verloren gaan als u het netwerk in dit formaat opslaat:"};
  std::vector<bool> seen(std::size(kExpectedLosses), false);
  for (const std::string& difference :
       fileformat_test::RecordDifferences(fileformat_test::RecordNetwork(built.t->net),
                                          fileformat_test::RecordNetwork(*reopened), {".Picture"})) {
    const std::string path = DifferencePath(difference);
    bool listed = false;
    for (std::size_t i = 0; i < std::size(kExpectedLosses); ++i) {
      if (version > kExpectedLosses[i].newestVersionLosing || version < kExpectedLosses[i].oldestVersionLosing) continue;
      if (!std::regex_match(path, std::regex(kExpectedLosses[i].fields))) continue;
      listed = seen[i] = true;
    }
    EXPECT_TRUE(listed) << "lost without a row: " << difference;
  }
  // Two rows may name one line (a loss that grows in an older version).
  for (std::size_t i = 0; i < std::size(kExpectedLosses); ++i)
    if (seen[i] && std::find(expectedLines.begin(), expectedLines.end(), kExpectedLosses[i].line) == expectedLines.end())
      expectedLines.push_back(kExpectedLosses[i].line);
  EXPECT_THAT(lost.Lines(), ::testing::UnorderedElementsAreArray(expectedLines));
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderVersionRoundTrip, ::testing::Values(14, 13, 12, 11, 10));

// ---- Damaged files of each version ----

// The line cut just before its last number (a field that is no text in apostrophes and
// reads as a number); the line as it was when it has none.
std::string CutBeforeLastNumber(const std::string& line) {
  TVeldLezer fields(line);
  fields.NextField();  // the tag
  std::size_t cut = line.size();
  while (!fields.IsBlank()) {
    const std::size_t start = line.size() - fields.Rest().size();
    const std::string_view field = fields.NextField();
    bool invalid = false;
    TVeldLezer number(field);
    number.Real(invalid);
    if (!invalid && line[line.find_first_not_of(' ', start)] != '\'') cut = start;
  }
  return line.substr(0, cut);
}

// The record kinds whose main line ends in a number that feeds no flag: the switch flags of
// links and cables and the earthing transformer's last conductor switch (anything but "1" is
// open; its bay and type name then read empty), the house connection's geographic position
// (a bad one reads as 0), and the fields that a version's files may leave out: in W7.11 the
// load's peaks-reversed flag, in W7.10 the source's failure frequency and the circuit
// breaker's earth-fault flag.
bool CutWithoutMessage(std::string_view tag, int32_t version) {
  for (const std::string_view quiet : {"[LINK]", "[CABLE]", "[HOME]", "[ZIGZAGCOIL]"})
    if (tag == quiet) return true;
  if (version == 11) return tag == "[LOAD]";
  if (version == 10) return tag == "[SOURCE]" || tag == "[CIRCUIT BREAKER]";
  return false;
}

class OlderVersionDamage : public ::testing::TestWithParam<int32_t> {};

TEST_P(OlderVersionDamage, ACutRecordDropsItsObjectAndNothingElse) {
  const int32_t version = GetParam();
  TScopedLocaleSettings locale(DefaultLocaleSettings());
  TScratchFolder dir("older_damage_" + std::to_string(version));
  fileformat_test::TObjectRoundTripNetwork built;
  const std::string sound = dir.File("heel.wnf");
  ASSERT_TRUE(SaveNetworkFile(built.t->net, sound, version - CurrentFormatVersionForTests, false));
  TStringList lines;
  ASSERT_TRUE(LoadNetworkFileLines(lines, sound));
  const std::size_t nodes = built.t->net.KnoopLijst.size();
  std::string section;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const std::string line = lines[i];
    if (!line.empty() && line[0] == '[') {
      section = line;
      continue;
    }
    if (line.rfind("#1 ", 0) != 0 || section.empty()) continue;
    const std::string tag = section;
    section.clear();  // the first record of each section
    if (tag == "[NODE]" || tag == "[SELECTION]") continue;
    SCOPED_TRACE(tag + " " + line);
    TStringList damaged = lines;
    damaged[i] = CutBeforeLastNumber(line);
    const std::string file = dir.File("kapot.wnf");
    std::ofstream(file, std::ios::binary) << damaged.Text();
    TNetworkHolder net;
    TStringList messages;
    const int32_t code = OpenNetworkFile(*net, file, messages);
    EXPECT_EQ(net->KnoopLijst.size(), nodes);
    if (CutWithoutMessage(tag, version)) {
      EXPECT_EQ(code, OpenNetworkFileRead) << messages.Text();
      continue;
    }
    EXPECT_EQ(code, OpenNetworkFilePartial);
    EXPECT_THAT(messages.Lines(), ::testing::Contains(::testing::EndsWith("ongeldige numerieke waarde;")));
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderVersionDamage, ::testing::Values(14, 13, 12, 11, 10));

// ---- Files written by hand from the W7.14 layouts ----

std::string ReadBack(TNetwerk& net, const std::string& text, TScratchFolder& dir, int32_t& code,
                     std::vector<std::string>& messageLines) {
  const std::string file = dir.File("hand.wnf");
  std::ofstream(file, std::ios::binary) << text;
  TStringList messages;
  code = OpenNetworkFile(net, file, messages);
  messageLines = messages.Lines();
  return file;
}

// A W7.14 load whose spectrum record holds the orders 2 to 50: 49 percentages, then 49
// angles. The 50th order's angle is the last field.
std::string W714LoadFile(const std::string& extraSection) {
  std::string spectrum = "#3";
  for (int h = 2; h <= 50; ++h) spectrum += " " + std::to_string(h == 3 ? 20 : 0);
  for (int h = 2; h <= 50; ++h) spectrum += h == 50 ? " 45" : " 0";
  return "W7.14\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad' $00FFFFFF 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n"
         "[NODE]\r\n#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n"
         "#9 1 0 0 11 $00FF0000 4 4 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n\r\n"
         "W7.14a\r\n" +
         extraSection +
         "[LOAD]\r\n#1 1 1 0 'L' 1 1 1 1 '' 0,01 0,002 0 0 0 0 0 0 0 0 0 0 0 0 0 '' 0 0\r\n" +
         spectrum + "\r\n[]\r\n";
}

TEST(HandWrittenW7_14, ASpectrumOfFiftyOrdersAndUpperCaseColours) {
  TScratchFolder dir("hand14");
  TNetworkHolder net;
  int32_t code = -1;
  std::vector<std::string> messages;
  ReadBack(*net, W714LoadFile(""), dir, code, messages);
  EXPECT_EQ(code, OpenNetworkFileRead) << ::testing::PrintToString(messages);
  ASSERT_EQ(net->KnoopLijst.size(), 1u);
  const auto* p = static_cast<const TKnooppuntPresentatie*>(net->KnoopLijst[0]->Presentaties.at(0));
  EXPECT_EQ(p->Kleur, 0x00FF0000u);
  ASSERT_EQ(net->KnoopLijst[0]->ElementLijst.size(), 1u);
  const auto* load = static_cast<const TBelasting*>(net->KnoopLijst[0]->ElementLijst[0]);
  EXPECT_EQ(load->VariabelHarmonischenType->Percentages[3], 20);
  EXPECT_EQ(load->VariabelHarmonischenType->Percentages[51], 0);  // no angle read as a percentage
  EXPECT_EQ(load->VariabelHarmonischenType->Hoeken[50], 45);
  // Written again in W7.14 with colours in capitals (the spectrum's own layout is held by
  // the round trip above).
  const std::string text = BuildNetworkTextOfVersion(*net, 14);
  EXPECT_THAT(text, HasSubstr("#9 1 0 0 11 $00FF0000 "));
  EXPECT_THAT(BuildNetworkTextOfVersion(*net, 15), HasSubstr("#9 1 0 0 11 $00ff0000 "));
}

TEST(HandWrittenW7_14, ASpecialGeneratorSectionIsUnknown) {
  TScratchFolder dir("hand14_special");
  TNetworkHolder net;
  int32_t code = -1;
  std::vector<std::string> messages;
  ReadBack(*net, W714LoadFile("[SPECIAL GENERATOR]\r\n#1 1 2 0 'G'\r\n[]\r\n\r\n"), dir, code, messages);
  EXPECT_EQ(code, OpenNetworkFilePartial);
  EXPECT_THAT(messages, ElementsAre("Onbekende gegevens: [SPECIAL GENERATOR]", "Onbekende gegevens: #1"));
  ASSERT_EQ(net->KnoopLijst.size(), 1u);
  EXPECT_EQ(net->KnoopLijst[0]->ElementLijst.size(), 1u);  // the rest is read normally
}

TEST(HandWrittenW7_14, AnotherVersionsTagWordIsUnknownData) {
  TScratchFolder dir("hand14_tag");
  TNetworkHolder net;
  int32_t code = -1;
  std::vector<std::string> messages;
  ReadBack(*net, W714LoadFile("W7.13\r\n"), dir, code, messages);
  EXPECT_EQ(code, OpenNetworkFilePartial);
  EXPECT_THAT(messages, ElementsAre("Onbekende gegevens: W7.13"));
}

}  // namespace
}  // namespace oudeversies_test
}  // namespace wexa
