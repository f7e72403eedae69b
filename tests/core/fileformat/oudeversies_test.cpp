// Network files of the older versions that the one reader and writer serve: what each
// version's file holds, what it cannot (and the data-loss check names), and files written
// by hand from the layouts of each version.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/calc/loadflow.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/fileformat/formaatversies.h"
#include "testpaths.h"
#include "core/fileformat/gegevensverlies.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/fileformat/secties.h"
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

// The object round-trip network saved as a file of the version, with its lines.
struct TOlderVersionFile {
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TScratchFolder dir;
  fileformat_test::TObjectRoundTripNetwork built;
  std::string sound;
  TStringList lines;
  TOlderVersionFile(const std::string& name, int32_t version) : dir(name + std::to_string(version)) {
    sound = dir.File("heel.wnf");
    EXPECT_TRUE(SaveNetworkFile(built.t->net, sound, version - CurrentFormatVersionForTests, false));
    EXPECT_TRUE(LoadNetworkFileLines(lines, sound));
  }
};

class OlderVersionDamage : public ::testing::TestWithParam<int32_t> {};

TEST_P(OlderVersionDamage, ACutRecordDropsItsObjectAndNothingElse) {
  const int32_t version = GetParam();
  TOlderVersionFile older("older_damage_", version);
  ASSERT_FALSE(HasFailure());
  TScratchFolder& dir = older.dir;
  const TStringList& lines = older.lines;
  fileformat_test::TObjectRoundTripNetwork& built = older.built;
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

// ---- Fields behind a version's layout ----

// Every main line of the object sections (and a cable's part lines) in a file of the
// version, with a field or three more behind it, reads as without them: a "0" would
// otherwise switch the object off, a "7" or an "x" drop it.
class OlderVersionTrailingFields : public ::testing::TestWithParam<int32_t> {};

TEST_P(OlderVersionTrailingFields, AreIgnoredWithoutAMessage) {
  TOlderVersionFile older("older_trailing_", GetParam());
  ASSERT_FALSE(HasFailure());
  const TStringList& lines = older.lines;
  TNetworkHolder plain;
  TStringList messages;
  ASSERT_EQ(OpenNetworkFile(*plain, older.sound, messages), OpenNetworkFileRead) << messages.Text();
  const fileformat_test::TFieldRecord expected = fileformat_test::RecordNetwork(*plain);

  // The record kinds, all at once: a section and the tag of its lines that get the fields.
  std::vector<std::pair<std::string, std::string>> kinds = {{"[NODE]", "#1 "}, {"[CABLE]", "#2 "}};
  for (const TSectionReader& reader : ObjectSectionReaders()) kinds.emplace_back(reader.Tag, "#1 ");
  for (const char* extra : {" 0", " 7", " x", " 0 7 x"}) {
    SCOPED_TRACE(extra);
    TStringList changed = lines;
    std::string current;
    for (int32_t i = 0; i < changed.Count(); ++i) {
      std::string line = changed[i];
      if (!line.empty() && line[0] == '[') current = line;
      for (const auto& [section, tag] : kinds) {
        if (current != section || line.rfind(tag, 0) != 0) continue;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        changed[i] = line + extra;
      }
    }
    const std::string file = older.dir.File("meer.wnf");
    std::ofstream(file, std::ios::binary) << changed.Text();
    TNetworkHolder read;
    EXPECT_EQ(OpenNetworkFile(*read, file, messages), OpenNetworkFileRead) << messages.Text();
    EXPECT_THAT(fileformat_test::RecordDifferences(expected, fileformat_test::RecordNetwork(*read)), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderVersionTrailingFields, ::testing::Values(14, 13, 12, 11, 10));

// ---- A file whose tag names another version ----

// The node voltages of the load flow, one line per node, or the reason it gave none.
std::string LoadFlowVoltages(TNetwerk& net) {
  TLF9Control control = LF9ControlDefaults;
  control.PatroonTijd = 45306.5;
  TStringList errors, warnings;
  if (!BerekenLF9(net, net.SheetLijst.empty() ? nullptr : net.SheetLijst.front(), control, ProgramOptions->Calc,
                  &errors, &warnings))
    return "no load flow: " + errors.Text();
  std::string text;
  char line[160];
  for (const TKnooppunt* n : net.KnoopLijst) {
    const TLF9KnoopResult* r = n->LF9Result;
    if (r == nullptr) {
      text += n->Naam + ": none\n";
      continue;
    }
    std::snprintf(line, sizeof line, "%s: %.6f %.6f %.6f\n", n->Naam.c_str(), std::hypot(r->Ua[0].re, r->Ua[0].im),
                  std::hypot(r->Ub[0].re, r->Ub[0].im), std::hypot(r->Uc[0].re, r->Uc[0].im));
    text += line;
  }
  return text;
}

// The fields read that are neither what the body holds nor what the tag's version keeps of it.
std::vector<std::string> FieldsReadWrong(const fileformat_test::TFieldRecord& read,
                                         const fileformat_test::TFieldRecord& asTag,
                                         const fileformat_test::TFieldRecord& body) {
  const auto value = [](const fileformat_test::TFieldRecord& r, const std::string& path) {
    const auto at = r.find(path);
    return at == r.end() ? std::string("(absent)") : at->second;
  };
  std::vector<std::string> wrong;
  for (const auto* record : {&read, &asTag})
    for (const auto& [path, ignored] : *record) {
      if (record == &asTag && read.count(path) != 0) continue;
      if (path.find(".Picture") != std::string::npos) continue;
      const std::string v = value(read, path);
      if (v != value(asTag, path) && v != value(body, path))
        wrong.push_back(path + ": " + v + " (body " + value(body, path) + ", as the tag's version " + value(asTag, path) + ")");
    }
  return wrong;
}

class MistaggedFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(fileformat_test::StartWithBundledLibrary(), 0); }
  static void TearDownTestSuite() { fileformat_test::TearDownBundledLibrary(); }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// Bodies written by the writers of five versions, each tagged as ten versions: the file is
// read as the tag's version holds the body, or it says it cannot be. A version the
// program writes is read as the body's network saved in that version reads; an older one
// at least with the same objects, switch states and load flow.
TEST_F(MistaggedFiles, ReadRightOrWithAMessage) {
  TScratchFolder dir("mistagged");
  for (const char* example : {"lv-example.wnf", "mv-example.wnf"}) {
    TNetworkHolder original;
    TStringList messages;
    ASSERT_EQ(OpenNetworkFile(*original, std::string(testpaths::SourceDir()) + "/examples/" + example, messages),
              OpenNetworkFileRead);
    for (const int32_t body : {15, 14, 13, 12, 11}) {
      const std::string bodyText = BuildNetworkTextOfVersion(*original, body);
      const std::string bodyFile = dir.File("body.wnf");
      std::ofstream(bodyFile, std::ios::binary) << bodyText;
      TNetworkHolder truth;
      ASSERT_EQ(OpenNetworkFile(*truth, bodyFile, messages), OpenNetworkFileRead) << messages.Text();
      const std::string truthFlow = LoadFlowVoltages(*truth);
      const fileformat_test::TFieldRecord truthRecord = fileformat_test::RecordNetwork(*truth);
      for (const int32_t tag : {15, 14, 13, 12, 11, 10, 9, 8, 7, 5}) {
        // From W7.12 on the source's short-circuit field holds a power where it held a
        // current, and a house connection's line its risk flag where it held the position,
        // in a line one field longer: such a body under an older tag cannot be told from a
        // file of that version with one field more behind its lines.
        if (tag == body || (body >= SourceShortCircuitPowerSince && tag < SourceShortCircuitPowerSince)) continue;
        SCOPED_TRACE(std::string(example) + ": a W7." + std::to_string(body) + " body tagged W7." + std::to_string(tag));
        const std::string file = dir.File("mistagged.wnf");
        std::ofstream(file, std::ios::binary) << "W7." + std::to_string(tag) + bodyText.substr(bodyText.find("\r\n"));
        TNetworkHolder read;
        TStringList said;
        const int32_t code = OpenNetworkFile(*read, file, said);
        if (code != OpenNetworkFileRead || said.Count() > 0) continue;  // it says so
        if (tag >= OldestWrittenFormatVersion) {
          const std::string asTag = dir.File("as-tag.wnf");
          std::ofstream(asTag, std::ios::binary) << BuildNetworkTextOfVersion(*truth, tag);
          TNetworkHolder expected;
          ASSERT_EQ(OpenNetworkFile(*expected, asTag, messages), OpenNetworkFileRead) << messages.Text();
          EXPECT_THAT(FieldsReadWrong(fileformat_test::RecordNetwork(*read), fileformat_test::RecordNetwork(*expected),
                                      truthRecord),
                      IsEmpty());
        } else {
          EXPECT_EQ(LoadFlowVoltages(*read), truthFlow);
        }
      }
    }
  }
}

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
