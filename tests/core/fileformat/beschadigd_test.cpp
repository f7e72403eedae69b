// Damaged and hostile files open as far as they are sound: one message per dropped object
// or unknown line, the right code, and the sound objects intact.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <utility>
#include <fstream>
#include <string>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/fileformat/programmabestanden.h"
#include "core/model/annotaties.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

using ::testing::ElementsAreArray;

// One node as two lines, its #1 record and a #9 presentation record. The voltage is passed as text
// with a decimal comma, so that a case can put "x" there and spoil just that field.
std::string Node(const std::string& nr, const std::string& name, const std::string& unom = "0,4") {
  return "#1 " + nr + " 0 '" + name + "' '' '' " + unom +
         " 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
         "#9 1 0 0 11 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\n";
}

std::string Header() { return "W7.15\nNETWORK\n\n[SHEET]\n#1 1 'Blad' $00ffffff 0 0 0 0 0 0 0 0 0 0\n[]\n"; }

// One damaged file and what opening it must give. Code 0 is read in full, 2 is read in part and 1
// is refused. The messages are the complete list in the order they are given, and an empty list
// means that nothing may be said.
struct Damage {
  const char* name;
  std::string text;
  int32_t code;
  std::vector<std::string> messages;
  std::vector<int32_t> nodes;  // the numbers of the nodes read
};

// The cases damage one thing at a time and mostly put a sound object after it, to show that
// reading goes on: with a bad voltage in node 2, nodes 1 and 3 remain. Messages and code are
// separate matters. A stray record before the first object is reported and still gives code 0, and
// references to missing objects give code 0 without a word.
std::vector<Damage> Damages() {
  // 3 << 20 is 3145728 characters for a single field or word; the loop below adds 400000 surplus
  // fields to one record. Node 2, which carries them, must still be read.
  const std::string big(3 << 20, 'x');
  std::string manyFields;
  for (int i = 0; i < 400000; ++i) manyFields += "1 ";
  return {
      {"sound", Header() + "[NODE]\n" + Node("1", "A") + Node("2", "B") + "[]\n", 0, {}, {1, 2}},
      {"bad number",
       Header() + "[NODE]\n" + Node("1", "A") + Node("2", "B", "x") + Node("3", "C") + "[]\n",
       2,
       {"Knooppunt B () [2]: ongeldige numerieke waarde;"},
       {1, 3}},
      {"duplicate number",
       Header() + "[NODE]\n" + Node("1", "A") + Node("1", "B") + "[]\n",
       2,
       {"Knooppunt B () [1]: dubbel nummer;"},
       {1}},
      {"truncated line",
       Header() + "[NODE]\n" + Node("1", "A") + "#1 2 0 'B'\n" + Node("3", "C") + "[]\n",
       2,
       {"Knooppunt B () [2]: ongeldige numerieke waarde;"},
       {1, 3}},
      {"number out of range",
       Header() + "[NODE]\n" + Node("300000", "C") + Node("4", "D") + "[]\n",
       2,
       {"Knooppunt C [300000]: Nr te groot: 300000, maximaal 199999; "},
       {4}},
      {"unknown section",
       Header() + "[WINDTURBINE]\n#1 1 2 3\n[]\n[NODE]\n" + Node("1", "A") + "[]\n",
       2,
       {"Onbekende gegevens: [WINDTURBINE]", "Onbekende gegevens: #1"},
       {1}},
      {"lower-case tag without its closing line",
       Header() + "[node]\n" + Node("5", "E") + "[TEXT]\n#1 1 0\n#2 t\n[]\n",
       0,
       {},
       {5}},
      {"record before any object", Header() + "[NODE]\n#9 1 0 0\n" + Node("1", "A") + "[]\n", 0,
       {"[NODE]: regel 8 overgeslagen: #9 1 0 0"}, {1}},
      {"huge count of profile values",
       Header() + "[PROFILE]\n#1 1 'P' ''\n#2 30000 1 2 3\n[]\n",
       2,
       {"Profiel P [1]: ongeldige numerieke waarde;"},
       {}},
      {"built-in growth number",
       Header() + "[LOADGROWTH]\n#1 -1 'G' 2 E\n#1 3 'H' 1 l\n[]\n",
       2,
       {"Belastinggroei G [-1]: dubbel nummer;"},
       {}},
      {"text without lines",
       Header() + "[TEXT]\n#1 1 0\n#9 1 0 0 $00000000 10 'Arial' 0 0\n[]\n",
       2,
       {"Tekst [1]: Tekst leeg; "},
       {}},
      {"missing references",
       Header() + "[NODE]\n" + Node("1", "A") +
           "#9 0 0 0 11 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\n[]\n[SELECTION]\n#1 'S'\n"
           "#2 N1 N99 K5 B1 B1.1\n[]\n",
       0,
       {},
       {1}},
      {"lines of megabytes",
       Header() + "[NODE]\n" + Node("1", "A") + "#8 " + big + "\n#1 2 0 'B' '' '' 0,4 1 '' " +
           "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 " + manyFields + "\n[]\n" + "rommel " + big + "\n",
       2,
       {"Onbekende gegevens: ROMMEL"},
       {1, 2}},
      {"wrong version tag", "W7.99\nNETWORK\n", 1, {"Onjuiste netwerkversie: W7.99"}, {}},
      {"lower-case version tag", "w7.15\nNETWORK\n", 1, {"Onjuiste netwerkversie: w7.15"}, {}},
      {"long version tag", "W7.15-en-nog-wat\nNETWORK\n", 1, {"Onjuiste netwerkversie: W7.15-en-n"}, {}},
      {"empty file", "", 1, {"Onjuiste netwerkversie: "}, {}},
      {"no network line", "W7.15\nnetwork\n", 1, {"Geen netwerk."}, {}},
      // A file that ends after its header was cut short: it opens empty, and says so.
      {"older version", "W7.7a\nNETWORK\n", 2,
       {"Het netwerkbestand bevat na de kop geen gegevens; het is mogelijk afgebroken: %."}, {}},
      {"lines before the tag", "\n* opmerking\n   \nW7.15a\n\n* meer\nNETWORK extra velden\n[]\n", 0, {}, {}},
  };
}

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// output, not the contents of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedFile : public ::testing::TestWithParam<Damage> {};

// Writes the case's text to a file, opens it and compares code, messages, node numbers and the
// network's file name.
TEST_P(DamagedFile, OpensAsFarAsItIsSound) {
  const Damage& d = GetParam();
  // The current test's name includes the case's suffix, so each case asks for a folder name of its
  // own.
  TScratchFolder dir(std::string("damaged_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::string file = dir.File("net.wnf");
  // The temporary stream is closed at the end of this statement, so the bytes are on file before
  // the reader opens it. Binary mode keeps the line ends as the case spells them.
  std::ofstream(file, std::ios::binary) << d.text;
  TNetworkHolder net;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*net, file, messages), d.code) << messages.Text();
  // "%" in a message stands for the file's name.
  std::vector<std::string> expected = d.messages;
  for (std::string& m : expected)
    if (const std::size_t at = m.find('%'); at != std::string::npos) m.replace(at, 1, file);
  // Compares the whole list in order, so an extra, missing or swapped message fails too.
  EXPECT_THAT(messages.Lines(), ElementsAreArray(expected));
  std::vector<int32_t> nodes;
  for (const TKnooppunt* node : net->KnoopLijst) nodes.push_back(node->Nr);
  EXPECT_THAT(nodes, ElementsAreArray(d.nodes));
  // A refused file leaves the network without a name; one read in part does give it its name.
  EXPECT_EQ(net->FileNaam, d.code == 1 ? "" : file);
}

// These cases run under the suite name Damages/DamagedFile, which keeps them apart from the plain
// tests below that use the name DamagedFile without the fixture.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, ::testing::ValuesIn(Damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           // Test names may hold only letters, digits and underscores, so "bad
                           // number" becomes "bad_number". Two cases must not become equal by
                           // this, since GoogleTest requires unique names.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           // The cast above matters for bytes over 127: isalnum is undefined for
                           // negative values other than EOF.
                           return name;
                         });

// A file that cannot be opened gives the general message first and then the reason, together with
// the refusal code.
TEST(DamagedFile, AMissingFileIsRefusedWithBothMessages) {
  TNetworkHolder net;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*net, "/nonexistent/wexa/net.wnf", messages), OpenNetworkFileRefused);
  EXPECT_THAT(messages.Lines(),
              ElementsAreArray({"Fout bij openen /nonexistent/wexa/net.wnf.", "Het netwerk bestaat niet."}));
}

// The writers' check of the program's own files takes a file for a network exactly where the
// reader takes its version tag, whatever lines, blanks, quotes, line ends and bytes of no text
// come before it and whatever the file is called; where the head the check reads holds only
// lines the reader passes over, it takes the file for one.
TEST(DamagedFile, TheWritersCheckTakesAFileForANetworkWhereTheReaderDoes) {
  TScratchFolder dir("damaged_tag");
  const std::string file = dir.File("kopie.txt");
  // Writes the text to the one scratch file and returns two verdicts on it: whether the reader
  // accepted the version tag, and whether the check calls it a network.
  const auto judged = [&](const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    TNetworkHolder net;
    TStringList messages;
    OpenNetworkFile(*net, file, messages);
    // Only a first message about the version means that the tag was refused. A file that fails
    // later, with "Geen netwerk." for instance, still counts as accepted, which is why the code
    // returned by the open call is not used.
    const bool reader = messages.Count() == 0 || messages[0].rfind("Onjuiste netwerkversie", 0) != 0;
    const bool check = ProgramFileKindAt(file, OpenWritePlace(file)) == TProgramFileKind::Network;
    return std::pair{reader, check};
  };
  // Tags bare, quoted, indented, followed by other text or by a stray byte, and near misses such
  // as a short or lower-case one, mixed with blanks and comments.
  const char* pieces[] = {"", " ", "\t", "\x01", "*", "* opmerking", " *", "W7.15", "W7.7a", "'W7.15'", "\"W7.15\"",
                          "W7.15 rest", "W7.15\tx", " W7.15", "\tW7.15", "W7.1", "w7.15", "W7.15\x85",
                          "\xEF\xBB\xBFW7.15", "NETWORK", "[NODE]"};
  // The empty end joins a piece to the next one: "*" followed by "W7.15" becomes a comment line,
  // no tag.
  const char* ends[] = {"\r\n", "\n", "\r", "\n\r", ""};
  // The fixed seed lets a failing text come back on the next run of the same build.
  std::mt19937 random(125);
  int networks = 0;
  for (int i = 0; i < 400; ++i) {
    std::string text;
    // One to four pieces, as the remainder runs from 0 to 3. If the last end is empty, the NETWORK
    // line added below joins the last piece.
    for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
      text += std::string(pieces[random() % std::size(pieces)]) + ends[random() % std::size(ends)];
    text += "NETWORK\n[]\n";
    const auto [reader, check] = judged(text);
    EXPECT_EQ(check, reader) << ::testing::PrintToString(text);
    // Counts the texts the reader accepts. Without the bound after the loop, more than a tenth of
    // the 400, the comparison could pass on refusals alone.
    networks += reader;
  }
  EXPECT_GT(networks, 40);  // not only files that are none
  // Past the head: the comments before the tag, and a line the head cuts, however long.
  std::string comments;
  while (comments.size() <= NetworkTagHeadBytes) comments += "* opmerking\r\n";
  // The tag lies beyond the part the check reads, so the check judges by comments alone and must
  // say network.
  EXPECT_EQ(judged(comments + "W7.15\r\nNETWORK\r\n[]\r\n"), std::pair(true, true));
  // The one way in which the two may differ: with only skipped lines in its head the check says
  // network, though the reader goes on and finds no tag.
  EXPECT_EQ(judged(comments + "geen netwerk\r\n"), std::pair(false, true));
  // A first line longer than the head is no reason to say network when its start already cannot be
  // a tag.
  EXPECT_EQ(judged(std::string(NetworkTagHeadBytes + 10, 'x') + "\r\n"), std::pair(false, false));
  for (const std::string& line : {"W7.15 " + std::string(40, 'x'), "W7.15x" + std::string(40, 'x'),
                                 "'W7.15' " + std::string(40, 'x'), "'W7.15" + std::string(40, 'x')}) {
    for (const std::size_t before : {4u, 8u, 20u}) {
      SCOPED_TRACE(line.substr(0, 8) + " cut after " + std::to_string(before));
      // The comment line takes 2 + (head - before - 4) + 2 bytes, which is head - before. Exactly
      // the first 4, 8 or 20 bytes of the tag line thus fall within the head; with 4, that is
      // "W7.1" of "W7.15".
      std::string text = "* " + std::string(NetworkTagHeadBytes - before - 4, 'c') + "\r\n" + line + "\r\nNETWORK\r\n";
      const auto [reader, check] = judged(text);
      // Fails only if the reader accepts the file and the check does not.
      EXPECT_TRUE(check == reader || check) << "a network to the reader is one to the check";
      if (before >= 8) EXPECT_EQ(check, reader);  // the head holds more than the longest tag and one after it
    }
  }
}

// Looks inside the objects that are kept, where the cases above compare only node numbers and
// messages.
TEST(DamagedFile, WhatTheSoundPartsHold) {
  TScratchFolder dir("damaged_parts");
  const std::string file = dir.File("net.wnf");
  std::ofstream(file, std::ios::binary)
      << Header() << "[NODE]\n"
      << Node("1", "A")
      << "#9 0 0 0 11 $00000000 1 1 0 $00000000 10 'Arial' 0 0 0 0 0 0 0 0 0 0\n[]\n[SELECTION]\n#1 ''\n"
         "#2 N1 N99 X7\n#1 '  '\n[]\n[LOADGROWTH]\n#1 3 'H' 1 l\n#1 4 'K' 1\n[]\n[PROFILE]\n#1 2 'Q' ''\n#2 3 1 2\n"
         "#1 3 'R' ''\n#2 3 0,5 1 1,5\n[]\n";
  TNetworkHolder net;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*net, file, messages), OpenNetworkFilePartial);
  // Profile Q announces three values and holds two, so it is dropped with this one message. The
  // selection's unresolved references and the short growth record pass in silence.
  EXPECT_THAT(messages.Lines(), ElementsAreArray({"Profiel Q [2]: ongeldige numerieke waarde;"}));
  ASSERT_EQ(net->KnoopLijst.size(), 1u);
  const TKnooppunt& node = *net->KnoopLijst[0];
  ASSERT_EQ(node.Presentaties.size(), 2u);
  EXPECT_FALSE(node.Presentaties[0]->Deleted);
  // The second #9 record has 0 in its first field where the first has 1. Its presentation is kept
  // in the list, marked as deleted and unplaced, and not dropped.
  EXPECT_TRUE(node.Presentaties[1]->Deleted);
  EXPECT_TRUE(node.Presentaties[1]->Unplaced);
  ASSERT_EQ(net->SelectieLijst.size(), 2u);
  // An empty name and one of only blanks are both replaced by a name numbered after the
  // selection's place in the list.
  EXPECT_EQ(net->SelectieLijst[0]->Naam, "Selectie 1");
  EXPECT_EQ(net->SelectieLijst[1]->Naam, "Selectie 2");
  // Of N1, N99 and X7 only N1 leads to an object, and the selection points to the network's own
  // node, not to a copy.
  EXPECT_EQ(net->SelectieLijst[0]->KardonObjecten, std::vector<TKardonObject*>{net->KnoopLijst[0]});
  ASSERT_EQ(net->GroeiLijst.size(), 2u);
  // The kind comes from the last field: "l" gives linear growth, and a record without that field
  // falls back to exponential.
  EXPECT_EQ(net->GroeiLijst[0]->GroeiSoort, bgLineair);
  EXPECT_EQ(net->GroeiLijst[1]->GroeiSoort, bgExponentieel);
  ASSERT_EQ(net->PatroonLijst.size(), 1u);
  // Profile R holds 0,5 1 1,5, and its third value is found at index 3.
  EXPECT_EQ(net->PatroonLijst[0]->PatroonType->f[3], 1.5);
}

}  // namespace
}  // namespace wexa::fileformat_test
