// Network files made to hurt: cut off anywhere, records far larger than any network holds,
// and pictures named many times or endless. Each ends in a clear message (or none where the
// file is sound), with the memory it costs bounded by the reader's own limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/editing/plaatsen.h"
#include "core/fileformat/afbeeldingen.h"
#include "core/fileformat/loadutils.h"
#include "core/fileformat/onbekendetypen.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "netwerkvergelijk.h"
#include "testnetwerkbouw.h"
#include "testpaths.h"

namespace wexa {
namespace vijandig_test {
namespace {

using fileformat_test::StartWithBundledLibrary;
using fileformat_test::TearDownBundledLibrary;
using fileformat_test::TNetworkHolder;
using fileformat_test::TScratchFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The lines as a file holds them, each ended by CR LF.
std::string Joined(const TStringList& lines) {
  std::string text;
  for (const std::string& line : lines.Lines()) text += line + "\r\n";
  return text;
}

struct TOpened {
  int32_t code = -1;
  std::vector<std::string> messages;
};

TOpened Open(TNetwerk& net, const std::string& file) {
  TStringList messages;
  TOpened r;
  r.code = OpenNetworkFile(net, file, messages);
  r.messages = messages.Lines();
  return r;
}

// The program's start, as the bundled examples need it: options and the bundled library.
class HostileNetworkFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(StartWithBundledLibrary(), 0); }
  static void TearDownTestSuite() { TearDownBundledLibrary(); }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

std::string Header() { return "W7.15\r\nNETWORK\r\n\r\n[SHEET]\r\n#1 1 'Blad' $00ffffff 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n"; }

// ---- Cut-off files ----

// The last line of a text that is not blank, without its line end.
std::string LastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of("\r\n");
  if (end == std::string::npos) return {};
  const std::size_t begin = text.rfind('\n', end);
  return text.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin == std::string::npos ? 0 : begin + 1));
}

// The tag of the last section that a text opens.
std::string LastSectionTag(const std::string& text) {
  std::string tag;
  for (std::size_t at = text.find("\n["); at != std::string::npos; at = text.find("\n[", at + 1))
    if (text.compare(at + 1, 2, "[]") != 0) tag = text.substr(at + 1, text.find_first_of("\r\n", at + 1) - at - 1);
  return tag;
}

// Where a cut falls decides what the reader says: after a section's "[]" the file lacks the
// closing line its top promises; a tag cut in two is no tag it knows; anywhere inside a
// section it must say that the file ends early.
TEST_F(HostileNetworkFile, ACutInsideASectionSaysTheFileEndsEarly) {
  const std::string whole = FileBytes(std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf");
  TScratchFolder dir("cut");
  const std::string file = dir.File("cut.wnf");
  // In every section: after its tag, in the middle of and after its first line, in the
  // middle of and after its "[]", and after the blank line that follows.
  std::vector<std::size_t> cuts;
  std::vector<std::size_t> lineEnds;  // the position after each line
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (whole[i] == '\n') lineEnds.push_back(i + 1);
  for (std::size_t k = 3; k + 2 < lineEnds.size(); ++k) {
    const std::size_t begin = lineEnds[k - 1];
    const std::string line = whole.substr(begin, lineEnds[k] - begin);
    const bool tag = line.front() == '[' && line.rfind("[]", 0) != 0;
    if (tag) {
      cuts.push_back(lineEnds[k]);
      cuts.push_back(lineEnds[k] + (lineEnds[k + 1] - lineEnds[k]) / 2);
      cuts.push_back(lineEnds[k + 1]);
    } else if (line.rfind("[]", 0) == 0) {
      cuts.push_back(begin + 1);
      cuts.push_back(lineEnds[k]);
      cuts.push_back(lineEnds[k + 1]);
    }
  }
  int sectionEnds = 0;
  int inside = 0;
  for (const std::size_t cut : cuts) {
    const std::string text = whole.substr(0, cut);
    const std::string last = LastLine(text);
    WriteBytes(file, text);
    TNetworkHolder net;
    const TOpened r = Open(*net, file);
    SCOPED_TRACE("cut after byte " + std::to_string(cut) + ", last line '" + last + "'");
    if (last == "[]") {
      ++sectionEnds;
      EXPECT_EQ(r.code, OpenNetworkFilePartial);
      EXPECT_THAT(r.messages, ElementsAre("Het netwerkbestand houdt op na sectie " + LastSectionTag(text) +
                                          ", zonder zijn slotregel; het is mogelijk afgebroken."));
      continue;
    }
    ++inside;
    EXPECT_EQ(r.code, OpenNetworkFilePartial);
    if (last.front() == '[' && last.back() != ']')
      EXPECT_THAT(r.messages, Contains(HasSubstr("Onbekende gegevens: [")));
    else
      EXPECT_THAT(r.messages, Contains(HasSubstr("Het netwerkbestand eindigt voortijdig in sectie [")));
  }
  EXPECT_GT(sectionEnds, 0);
  EXPECT_GT(inside, sectionEnds);
  // The whole file still opens as it always did.
  WriteBytes(file, whole);
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFileRead);
  EXPECT_THAT(r.messages, IsEmpty());
}

TEST_F(HostileNetworkFile, TheEarlyEndNamesTheSectionAndTheLinesRead) {
  TScratchFolder dir("cut_message");
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, Header() + "[FRAME]\r\n#1 1 0 'F1' 0 ''\r\n#2 Kader\r\n");
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFilePartial);
  EXPECT_THAT(r.messages,
              ElementsAre("Het netwerkbestand eindigt voortijdig in sectie [FRAME]; ingelezen is wat tot en met "
                          "regel 9 staat."));
  // What was read is there, for the user to judge before saving.
  ASSERT_EQ(net->KaderLijst.size(), 1u);
  EXPECT_THAT(net->KaderLijst[0]->Tekst.Lines(), ElementsAre("Kader"));
}

// ---- Records of any size ----

std::string Points(int pairs) {
  std::string s;
  s.reserve(static_cast<std::size_t>(pairs) * 4);
  for (int i = 0; i < pairs; ++i) s += "0 0 ";
  return s;
}

struct TLongRecord {
  const char* name;
  int pairs;
  bool kept;
};

// The fixed fields of a frame's presentation line take 21 of the 250000 fields.
const TLongRecord kLongRecords[] = {
    {"corner points within the bound", 124000, true},
    {"corner points past the bound", 125000, false},
    {"ten megabytes of corner points", 2500000, false},
};

class LongRecord : public HostileNetworkFile, public ::testing::WithParamInterface<TLongRecord> {};

TEST_P(LongRecord, IsReadWholeOrRefusedWithItsMessage) {
  const TLongRecord& c = GetParam();
  TScratchFolder dir("long_record");
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, Header() + "[FRAME]\r\n#1 1 0 'F1' 0 ''\r\n#2 Kader\r\n"
                              "#9 1 0 -3 9  1 $fffffffe 50 $000000ff 2 1 $00abcdef 8 'Arial' 4 1 0 15 -25  # " +
                       Points(c.pairs) + "\r\n#1 2 0 'F2' 0 ''\r\n#2 Tweede\r\n[]\r\n");
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  std::vector<int32_t> frames;
  for (const TKader* f : net->KaderLijst) frames.push_back(f->Nr);
  if (c.kept) {
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    EXPECT_THAT(r.messages, IsEmpty());
    ASSERT_THAT(frames, ElementsAre(1, 2));
    const auto* p = static_cast<const TKaderPresentatie*>(net->KaderLijst[0]->Presentaties.at(0));
    EXPECT_EQ(p->Hoeken.size(), static_cast<std::size_t>(c.pairs));
  } else {
    EXPECT_EQ(r.code, OpenNetworkFilePartial);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_THAT(r.messages[0], HasSubstr("F1"));
    EXPECT_THAT(r.messages[0], HasSubstr(": regel met meer dan 250000 velden;"));
    EXPECT_THAT(frames, ElementsAre(2));  // the next frame is not blamed
  }
}

INSTANTIATE_TEST_SUITE_P(Records, LongRecord, ::testing::ValuesIn(kLongRecords),
                         [](const ::testing::TestParamInfo<TLongRecord>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(HostileNetworkFile, TheFieldBoundFallsOnTheObjectOfItsLineOnly) {
  // A node's free fields, a sheet line and a growth line past the bound: the node is
  // refused, the sheet and the growth read fixed fields only and stay, and nothing after
  // them is blamed.
  std::string many;
  for (int i = 0; i < 260000; ++i) many += "a ";
  TScratchFolder dir("field_bound");
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, "W7.15\r\nNETWORK\r\n[SHEET]\r\n#1 1 'Blad' $00ffffff 0 0 0 0 0 0 0 0 0 0 " + many +
                       "\r\n#1 2 'Twee' $00ffffff 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n[LOADGROWTH]\r\n#1 3 'H' 1 L " + many +
                       "\r\n#1 4 'K' 1 E\r\n[]\r\n[NODE]\r\n"
                       "#1 1 0 'A' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n#3 " +
                       many + "\r\n#1 2 0 'B' '' '' 0,4 1 '' 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\r\n[]\r\n");
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFilePartial);
  EXPECT_THAT(r.messages, ElementsAre("Knooppunt A () [1]: regel met meer dan 250000 velden;"));
  EXPECT_EQ(net->SheetLijst.size(), 2u);
  EXPECT_EQ(net->GroeiLijst.size(), 2u);
  ASSERT_EQ(net->KnoopLijst.size(), 1u);
  EXPECT_EQ(net->KnoopLijst[0]->Nr, 2);
}

// ---- Pictures ----

std::string PngBytes(std::size_t size) {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  bytes.resize(size, '\0');
  return bytes;
}

std::string FixtureFile(const char* name) { return std::string(testpaths::FixturesDir()) + "/hostile/" + name; }

TEST_F(HostileNetworkFile, OnePictureNamedBySixtyFramesIsReadOnceAndShared) {
  TScratchFolder dir("shared_picture");
  const std::string file = dir.File("network-1.wnf");
  std::filesystem::copy_file(FixtureFile("network-1.wnf"), file);
  WriteBytes(dir.File("big60.png"), PngBytes(6 << 20));
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFileRead);
  EXPECT_THAT(r.messages, IsEmpty());
  ASSERT_EQ(net->KaderLijst.size(), 60u);
  std::set<const TPicture*> pictures;
  for (const TKader* f : net->KaderLijst) pictures.insert(f->Picture.get());
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_NE(*pictures.begin(), nullptr);
  EXPECT_EQ((*pictures.begin())->Data.size(), std::size_t(6) << 20);
}

TEST_F(HostileNetworkFile, AnEndlessFileNamedAsPictureGivesNone) {
  TScratchFolder dir("endless_picture");
  const std::string file = dir.File("network-2.wnf");
  std::filesystem::copy_file(FixtureFile("network-2.wnf"), file);
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFileRead);
  EXPECT_THAT(r.messages, ElementsAre("Afbeelding weggelaten: /proc/self/pagemap (geen leesbare afbeelding)"));
  ASSERT_EQ(net->KaderLijst.size(), 20u);
  for (const TKader* f : net->KaderLijst) {
    EXPECT_EQ(f->Picture, nullptr);
    EXPECT_EQ(f->Afbeelding, "/proc/self/pagemap");  // kept, and written back as it was
  }
}

TEST_F(HostileNetworkFile, AnEndlessFileAsNetworkFileIsRefused) {
  TNetworkHolder net;
  const TOpened r = Open(*net, "/proc/self/pagemap");
  EXPECT_EQ(r.code, OpenNetworkFileRefused);
  EXPECT_THAT(r.messages, Contains(HasSubstr("/proc/self/pagemap")));
}

TEST_F(HostileNetworkFile, PicturesPastTheBoundAreLeftOutWithOneMessageEach) {
  ProgramOptions->AfbeeldingenLimiet = 1;
  TScratchFolder dir("picture_bound");
  for (const char* name : {"a.png", "b.png", "c.png"}) WriteBytes(dir.File(name), PngBytes(400 << 10));
  std::string text = Header() + "[FRAME]\r\n";
  int nr = 0;
  for (const char* name : {"a.png", "b.png", "c.png", "a.png", "c.png"})
    text += "#1 " + std::to_string(++nr) + " 0 'F' 0 '" + name + "'\r\n";
  text += "[]\r\n[LEGEND]\r\n#1 1 0 1 2\r\n#3 1 1 10\r\n#4 c.bmp\r\n#3 1 2 10\r\n#4 a.bmp\r\n[]\r\n";
  WriteBytes(dir.File("c.bmp"), "BM" + std::string(400 << 10, '\0'));
  WriteBytes(dir.File("a.bmp"), "BM" + std::string(40, '\0'));
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, text);
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  ProgramOptions->AfbeeldingenLimiet = DefaultNetworkPicturesMegabytes;
  EXPECT_EQ(r.code, OpenNetworkFilePartial);
  const std::string tail = " (de afbeeldingen van het netwerk samen zijn groter dan 1 MB)";
  EXPECT_THAT(r.messages, ElementsAre("Afbeelding weggelaten: c.png" + tail, "Afbeelding weggelaten: c.bmp" + tail));
  const auto& frames = net->KaderLijst;
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_NE(frames[0]->Picture, nullptr);
  EXPECT_NE(frames[1]->Picture, nullptr);
  EXPECT_EQ(frames[2]->Picture, nullptr);
  EXPECT_EQ(frames[3]->Picture, frames[0]->Picture);
  EXPECT_EQ(frames[4]->Picture, nullptr);
  EXPECT_EQ(frames[2]->Afbeelding, "c.png");  // the name stays, so a save keeps it
  const auto& cells = net->LegendaLijst.at(0)->Cellen;
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->Picture, nullptr);
  EXPECT_NE(cells[1]->Picture, nullptr);  // a small one still fits
}


// Files cut off right after a section's "[]": the example as the program saves it, in every
// version it writes, cut before [NODE] (an empty network) and before [FUSE] (no fuse, text or
// frame). Each opens with what it holds and says where it stops. The same cuts of the file as
// an older build wrote it, without the promise of a closing line, cannot be told from whole
// networks of that build and open as they always did; an older file is said to be cut only
// where it lacks the [SHEET] that every writer writes (the geographic example of an older
// build, cut after its [COMMENT]).
TEST_F(HostileNetworkFile, AFileCutAtASectionEndSaysWhereItStops) {
  TNetworkHolder example;
  ASSERT_EQ(Open(*example, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf").code, OpenNetworkFileRead);
  const struct {
    const char* before;
    std::size_t nodes;
  } cuts[] = {{"[NODE]", 0}, {"[FUSE]", 29}};
  TScratchFolder dir("cut_at_section_end");
  const std::string file = dir.File("net.wnf");
  for (int32_t version = FormatVersionCurrent; version >= FormatVersionOldest; --version) {
    ASSERT_TRUE(SaveNetworkFile(*example, file, version, false));
    const std::string whole = FileBytes(file);
    for (const auto& c : cuts) {
      SCOPED_TRACE(FormatVersionName(version) + ", cut before " + c.before);
      const std::size_t at = whole.find(std::string("\r\n") + c.before + "\r\n");
      ASSERT_NE(at, std::string::npos);
      const std::string cut = whole.substr(0, at + 2);
      WriteBytes(file, cut);
      TNetworkHolder net;
      const TOpened r = Open(*net, file);
      EXPECT_EQ(r.code, OpenNetworkFilePartial);
      EXPECT_THAT(r.messages, ElementsAre("Het netwerkbestand houdt op na sectie " + LastSectionTag(cut) +
                                          ", zonder zijn slotregel; het is mogelijk afgebroken."));
      EXPECT_EQ(net->KnoopLijst.size(), c.nodes);
      EXPECT_TRUE(net->SecundairLijst.empty());
      EXPECT_TRUE(net->TekstLijst.empty());
      std::string older = cut;
      const std::string promise = "*ENDS WITH *END\r\n\r\n";
      ASSERT_NE(older.find(promise), std::string::npos);
      older.erase(older.find(promise), promise.size());
      WriteBytes(file, older);
      TNetworkHolder old;
      const TOpened o = Open(*old, file);
      EXPECT_EQ(o.code, OpenNetworkFileRead);
      EXPECT_THAT(o.messages, IsEmpty());
      EXPECT_EQ(old->KnoopLijst.size(), c.nodes);
    }
  }
  TNetworkHolder net;
  const TOpened r = Open(*net, FixtureFile("network-cut-after-comment.wnf"));
  EXPECT_EQ(r.code, OpenNetworkFilePartial);
  EXPECT_THAT(r.messages, ElementsAre("Het netwerkbestand heeft geen sectie [SHEET], die elk netwerkbestand heeft; "
                                      "het is mogelijk afgebroken."));
  EXPECT_TRUE(net->KnoopLijst.empty());
}

// Networks of nodes only, as an older build of the program saved them (without the closing
// line): the example with every branch, element and switch deleted, one station node with
// its bays, and the example's node section alone. Each is a drawing under way and opens
// without a message; so do the program's own saves of it in every version it writes, and
// those of the example with everything but its nodes deleted.
TEST_F(HostileNetworkFile, ANetworkOfNodesOnlyOpensWithoutAMessage) {
  const struct {
    std::string file;
    std::size_t nodes;
  } cases[] = {{FixtureFile("network-nodes-only.wnf"), 29},
               {FixtureFile("network-one-node.wnf"), 1},
               {FixtureFile("network-cut-after-nodes.wnf"), 29},
               {std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf", 29}};
  TScratchFolder dir("nodes_only");
  const std::string saved = dir.File("net.wnf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TNetworkHolder net;
    const TOpened r = Open(*net, c.file);
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    EXPECT_THAT(r.messages, IsEmpty());
    fileformat_test::DeleteBranchesElementsAndSwitches(*net);
    for (int32_t version = FormatVersionCurrent; version >= FormatVersionOldest; --version) {
      SCOPED_TRACE(FormatVersionName(version));
      ASSERT_TRUE(SaveNetworkFile(*net, saved, version, false));
      TNetworkHolder again;
      const TOpened a = Open(*again, saved);
      EXPECT_EQ(a.code, OpenNetworkFileRead);
      EXPECT_THAT(a.messages, IsEmpty());
      EXPECT_EQ(again->KnoopLijst.size(), c.nodes);
      EXPECT_TRUE(again->TakLijst.empty());
    }
  }
}

// Objects the drawing has no place for are kept by a save with everything that hangs on them,
// and come back unplaced, field by field: a node whose presentation names sheet 0 (with its
// cables, transformer and switches), a cable whose presentation does (with its two switches),
// and a network without any drawing, as an export of a geographic system writes one.
TEST_F(HostileNetworkFile, UnplacedObjectsComeBackAfterASave) {
  const std::string example = std::string(testpaths::SourceDir()) + "/examples/mv-example.wnf";
  TScratchFolder dir("unplaced");
  std::string undrawn;
  TStringList lines;
  lines.SetText(FileBytes(example));
  for (const std::string& line : lines.Lines())
    if (!line.starts_with("#9")) undrawn += line + "\r\n";
  WriteBytes(dir.File("zonder-tekening.wnf"), undrawn);
  TNetworkHolder whole;
  ASSERT_EQ(Open(*whole, example).code, OpenNetworkFileRead);
  const auto counts = [](const TNetwerk& n) {
    std::size_t elements = 0;
    for (const TKnooppunt* k : n.KnoopLijst) elements += k->ElementLijst.size();
    return std::vector<std::size_t>{n.KnoopLijst.size(), n.TakLijst.size(), elements, n.SecundairLijst.size(),
                                    n.TekstLijst.size(), n.KaderLijst.size(), n.LegendaLijst.size()};
  };
  std::size_t everyObject = 0;
  for (const std::size_t n : counts(*whole)) everyObject += n;
  const struct {
    std::string file;
    int32_t unplaced;
  } cases[] = {{FixtureFile("network-node-on-sheet-0.wnf"), 8},
               {FixtureFile("network-cable-on-sheet-0.wnf"), 3},
               {dir.File("zonder-tekening.wnf"), static_cast<int32_t>(everyObject)}};
  const std::string saved = dir.File("net.wnf");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TNetworkHolder net;
    ASSERT_EQ(Open(*net, c.file).code, OpenNetworkFileRead);
    EXPECT_EQ(CountUnplacedObjects(*net), c.unplaced);
    EXPECT_EQ(counts(*net), counts(*whole));
    ASSERT_TRUE(SaveNetworkFile(*net, saved, FormatVersionCurrent, false));
    TNetworkHolder again;
    const TOpened r = Open(*again, saved);
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    EXPECT_THAT(r.messages, IsEmpty());
    EXPECT_EQ(CountUnplacedObjects(*again), c.unplaced);
    EXPECT_THAT(fileformat_test::RecordDifferences(fileformat_test::RecordNetwork(*net),
                                                   fileformat_test::RecordNetwork(*again)),
                IsEmpty());
  }
}

// An element the user unplaced at the origin while its node stays placed reads back unplaced
// in every version, not placed at the origin of its node's sheet.
TEST_F(HostileNetworkFile, AnElementUnplacedBesideItsPlacedNodeComesBackUnplaced) {
  TScratchFolder dir("unplaced_element");
  TNetworkHolder net;
  ASSERT_EQ(Open(*net, std::string(testpaths::SourceDir()) + "/examples/mv-example.wnf").code, OpenNetworkFileRead);
  TElement* load = nullptr;
  for (TKnooppunt* k : net->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (e->Naam == "Wijk Molenweg") load = e;
  ASSERT_NE(load, nullptr);
  ASSERT_EQ(load->Presentaties.size(), 1u);
  auto* p = static_cast<TElementPresentatie*>(load->Presentaties[0]);
  p->X = p->Y = 0;
  UnplaceObjectsAtOrigin(*net);
  ASSERT_TRUE(IsUnplaced(*load));
  ASSERT_EQ(CountUnplacedObjects(*net), 1);
  for (int32_t version = FormatVersionCurrent; version >= FormatVersionOldest; --version) {
    SCOPED_TRACE(FormatVersionName(version));
    ASSERT_TRUE(SaveNetworkFile(*net, dir.File("net.wnf"), version, false));
    TNetworkHolder again;
    const TOpened r = Open(*again, dir.File("net.wnf"));
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    EXPECT_THAT(r.messages, IsEmpty());
    EXPECT_EQ(CountUnplacedObjects(*again), 1);
    for (const TKnooppunt* k : again->KnoopLijst)
      for (const TElement* e : k->ElementLijst)
        if (e->Naam == "Wijk Molenweg") {
          EXPECT_TRUE(IsUnplaced(*e));
          EXPECT_FALSE(IsUnplaced(*k));
        }
  }
}

// A text is written between apostrophes, every apostrophe in it as "_": a file that holds one
// (an unquoted field) reads it as a save gives it back and says so, naming the object, the
// field and both forms; a save then changes nothing more. The bay, a house connection's place
// and a node presentation's font of the reproducers.
TEST_F(HostileNetworkFile, ATextWithAnApostropheIsSaidAtReadingAndSavedAsRead) {
  const struct {
    const char* file;
    const char* message;
    std::string (*value)(const TNetwerk&);
  } cases[] = {
      {"network-bay-apostrophe.wnf", "Knooppunt OS Rietveld 10 kV (OS-RTV-10) [1]: Veld \"Veld'3\" bevat quote(s); "
                                     "gelezen als \"Veld_3\".",
       [](const TNetwerk& n) { return n.KnoopLijst.front()->Velden.front().Naam; }},
      {"network-address-apostrophe.wnf", ": Woonplaats \"R'ietveld\" bevat quote(s); gelezen als \"R_ietveld\".",
       [](const TNetwerk& n) {
         for (const TKnooppunt* k : n.KnoopLijst)
           for (const TElement* e : k->ElementLijst)
             if (e->Naam == "Akkerweg 1") return static_cast<const TAansluiting*>(e)->Woonplaats;
         return std::string();
       }},
      {"network-font-apostrophe.wnf", ": Lettertype \"Ar'ial\" bevat quote(s); gelezen als \"Ar_ial\".",
       [](const TNetwerk& n) { return n.KnoopLijst.front()->Presentaties.front()->Lettertype; }},
  };
  TScratchFolder dir("apostrophes");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TNetworkHolder net;
    const TOpened r = Open(*net, FixtureFile(c.file));
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_THAT(r.messages[0], HasSubstr(c.message));
    const std::string read = c.value(*net);
    EXPECT_EQ(read.find('\''), std::string::npos) << read;
    ASSERT_TRUE(SaveNetworkFile(*net, dir.File("net.wnf"), FormatVersionCurrent, false));
    TNetworkHolder again;
    const TOpened s = Open(*again, dir.File("net.wnf"));
    EXPECT_EQ(s.code, OpenNetworkFileRead);
    EXPECT_THAT(s.messages, IsEmpty());
    EXPECT_EQ(c.value(*again), read);
    EXPECT_THAT(fileformat_test::RecordDifferences(fileformat_test::RecordNetwork(*net),
                                                   fileformat_test::RecordNetwork(*again), {".Picture"}),
                IsEmpty());
  }
}

// ---- Types the library lacks ----

// A type the library does not know opens with the values the file keeps and, for what the file
// does not keep, those of a new type: said at opening with the object, the type and those
// fields. The mv-example with the type of one of its breakers renamed: the breaker's switching
// time is 0, the other breaker of the type keeps the library's; so for a relay and a motor.
TEST_F(HostileNetworkFile, ATypeTheLibraryLacksIsSaidWithTheFieldsOfANewType) {
  TScratchFolder dir("unknown_types");
  const std::string example = FileBytes(std::string(testpaths::SourceDir()) + "/examples/mv-example.wnf");
  const std::string rest = "\" staat niet in de typebibliotheek; wat het bestand er niet van bewaart, heeft de waarde van "
                           "een nieuw type: ";
  const struct {
    const char* name;
    const char* renamed;
    std::string message;
  } cases[] = {
      {"'VS 12 kV 630 A 20 kA'", "'VS 12 kV 630 A 25 kA'",
       "Vermogenschakelaartype \"VS 12 kV 630 A 25 kA" + rest + "Schakeltijd, Ikmaak, Ikbreek, Ikdynamisch."},
      {"'MS relais DT 400/2000 A'", "'MS relais DT 400/2500 A'",
       "Stroombeveiligingstype \"MS relais DT 400/2500 A" + rest +
           "Toutput, Uproportioneel, Afval, Treset, Resetmethode."},
      {"'ASM 0,4 kV 55 kW 4p IE3'", "'ASM 0,4 kV 55 kW 4p IE4'",
       "Motortype \"ASM 0,4 kV 55 kW 4p IE4" + rest +
           "AanloopKoppel, KipToerental, J, k0, k1, k2, DubbeleKooi, EigenParam, MotorStart, de "
           "koppelkarakteristieken en het vervangingsschema (Rs, Xsl, Xm, Rr, Xrl, Rr2, Xr2l)."},
  };
  {
    TNetworkHolder net;
    const TOpened r = Open(*net, std::string(testpaths::SourceDir()) + "/examples/mv-example.wnf");
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    EXPECT_THAT(r.messages, IsEmpty());
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = example;
    const std::size_t at = text.find(c.name);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view(c.name).size(), c.renamed);
    WriteBytes(dir.File("net.wnf"), text);
    TNetworkHolder net;
    const TOpened r = Open(*net, dir.File("net.wnf"));
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    ASSERT_EQ(r.messages.size(), 1u)
      << ::testing::PrintToString(r.messages);
    EXPECT_THAT(r.messages[0], ::testing::EndsWith(": " + c.message));
  }
  std::string text = example;
  text.replace(text.find("'VS 12 kV 630 A 20 kA'"), 22, "'VS 12 kV 630 A 25 kA'");
  WriteBytes(dir.File("net.wnf"), text);
  TNetworkHolder net;
  Open(*net, dir.File("net.wnf"));
  std::vector<const TVermogenSchakelaarType*> types;
  for (const TSecundair* s : net->SecundairLijst)
    if (GetSecondaryKindCode(s) == skVermogenSchakelaar)
      types.push_back(static_cast<const TVermogenSchakelaar*>(s)->VermogenSchakelaarType);
  ASSERT_GE(types.size(), 2u);
  EXPECT_EQ(types[0]->Naam, "VS 12 kV 630 A 25 kA");
  EXPECT_EQ(types[0]->Schakeltijd, 0);
  EXPECT_EQ(types[0]->Ikbreek, 0);
  EXPECT_EQ(types[0]->Inom, types[1]->Inom);  // what the file keeps
  EXPECT_GT(types[1]->Schakeltijd, 0);
}

// Before the current version a cable type kept its impedance only through the library: a file
// of W7.14 says the cable whose type the library lacks, W7.15 keeps it and says nothing. Past
// a hundred such objects the rest are counted.
TEST_F(HostileNetworkFile, ACableTypeTheLibraryLacksIsSaidInTheVersionsThatDoNotKeepIt) {
  TScratchFolder dir("unknown_cable_types");
  TNetworkHolder net;
  ASSERT_EQ(Open(*net, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf").code, OpenNetworkFileRead);
  int32_t kabels = 0, zekeringen = 0;
  for (TTak* b : net->TakLijst)
    if (GetBranchKindCode(b) == tkKabel) {
      static_cast<TKabel*>(b)->Kabeldelen.at(0)->Kabeltype->Naam = "Kabel " + std::to_string(++kabels);
      break;
    }
  for (TKnooppunt* k : net->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && !static_cast<TAansluiting*>(e)->Smeltveiligheidtype->Naam.empty())
        static_cast<TAansluiting*>(e)->Smeltveiligheidtype->Naam = "Zekering " + std::to_string(++zekeringen);
  ASSERT_EQ(kabels, 1);
  ASSERT_GT(zekeringen, 20);
  for (const int32_t version : {FormatVersionCurrent, -1}) {
    SCOPED_TRACE(version);
    ASSERT_TRUE(SaveNetworkFile(*net, dir.File("net.wnf"), version, false));
    TNetworkHolder again;
    const TOpened r = Open(*again, dir.File("net.wnf"));
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    const auto cable = std::count_if(r.messages.begin(), r.messages.end(), [](const std::string& m) {
      return m.find("Kabeltype \"Kabel 1\" staat niet in de typebibliotheek; wat het bestand er niet van bewaart, "
                    "heeft de waarde van een nieuw type: R, X, tan delta, R0, X0, loopsnelheid.") != std::string::npos;
    });
    EXPECT_EQ(cable, version == FormatVersionCurrent ? 0 : 1);
    EXPECT_EQ(r.messages.size(), static_cast<size_t>(zekeringen + cable));
  }
  // A hundred said, the rest counted: so many more fuses, in the network's own fields.
  TKnooppunt* rek = nullptr;
  for (TKnooppunt* k : net->KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (!rek && GetElementKindCode(e) == ekAansluiting) rek = k;
  ASSERT_NE(rek, nullptr);
  while (zekeringen <= MaxTypesNotInLibrarySaid + 20) {
    TAansluiting* a = CreateHouseConnection(rek);
    a->Naam = "Extra " + std::to_string(zekeringen);
    a->Smeltveiligheidtype->Naam = "Zekering " + std::to_string(++zekeringen);
    rek->ElementLijst.push_back(a);
  }
  ASSERT_GT(zekeringen, MaxTypesNotInLibrarySaid);
  ASSERT_TRUE(SaveNetworkFile(*net, dir.File("net.wnf"), FormatVersionCurrent, false));
  TNetworkHolder again;
  const TOpened r = Open(*again, dir.File("net.wnf"));
  ASSERT_EQ(r.messages.size(), static_cast<size_t>(MaxTypesNotInLibrarySaid) + 1)
      << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.messages.back(), "Nog " + std::to_string(zekeringen - MaxTypesNotInLibrarySaid) +
                                   " objecten met een type dat de typebibliotheek niet kent.");
}

// The same for every text field the examples hold: the first of each on its kind of line
// written unquoted with an apostrophe. Each is said, and what was read comes back from a save
// unchanged and without a word.
TEST_F(HostileNetworkFile, EveryTextFieldWithAnApostropheIsSaidAndComesBackAsRead) {
  TScratchFolder dir("every_apostrophe");
  for (const char* example : {"mv-example", "lv-example"}) {
    SCOPED_TRACE(example);
    TStringList lines;
    lines.SetText(FileBytes(std::string(testpaths::SourceDir()) + "/examples/" + example + ".wnf"));
    std::set<std::string> kinds;
    std::vector<std::string> texts;
    std::string section;
    for (int32_t i = 0; i < lines.Count(); ++i) {
      const std::string line = lines[i];
      if (line.starts_with("[")) section = line;
      if (!line.starts_with("#")) continue;
      const std::string tag = line.substr(0, line.find(' '));
      std::string changed;
      std::size_t from = 0;
      int32_t field = 0;
      for (std::size_t open; (open = line.find('\'', from)) != std::string::npos; ++field) {
        const std::size_t close = line.find('\'', open + 1);
        if (close == std::string::npos) break;
        changed += line.substr(from, open - from);
        from = close + 1;
        if (!kinds.insert(section + tag + " " + std::to_string(field)).second) {
          changed += line.substr(open, close + 1 - open);
          continue;
        }
        std::string text;
        for (const char ch : line.substr(open + 1, close - open - 1))
          if (ch != ' ') text += ch;
        text.insert(text.empty() ? 0 : 1, "x'");
        changed += text;
        texts.push_back(text);
      }
      lines[i] = changed + line.substr(from);
    }
    ASSERT_GT(texts.size(), 40u);
    WriteBytes(dir.File("net.wnf"), Joined(lines));
    TNetworkHolder net;
    const TOpened r = Open(*net, dir.File("net.wnf"));
    for (const std::string& text : texts)
      EXPECT_THAT(r.messages, Contains(HasSubstr("\"" + text.substr(0, 25) + "\" bevat quote(s); gelezen als \"")))
          << text;
    ASSERT_TRUE(SaveNetworkFile(*net, dir.File("saved.wnf"), FormatVersionCurrent, false));
    TNetworkHolder again;
    const TOpened s = Open(*again, dir.File("saved.wnf"));
    EXPECT_EQ(s.code, OpenNetworkFileRead);
    // A type name read otherwise names a type the library lacks: said again at every opening.
    for (const std::string& m : s.messages)
      EXPECT_THAT(m, ::testing::AnyOf(::testing::StartsWith("Afbeelding weggelaten: "),
                                      HasSubstr("\" staat niet in de typebibliotheek; ")));
    EXPECT_THAT(fileformat_test::RecordDifferences(fileformat_test::RecordNetwork(*net),
                                                   fileformat_test::RecordNetwork(*again), {".Picture"}),
                IsEmpty());
  }
}

// A line an object section does not know, or one before the section's first object, is passed
// over as the format asks, and said with its object (or section) and its number: nothing of
// the file is left out without a word.
TEST_F(HostileNetworkFile, ALinePassedOverInASectionIsSaid) {
  const std::string example = std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf";
  TStringList lines;
  lines.SetText(FileBytes(example));
  const auto after = [&](const std::string& start) {
    for (int32_t i = 0; i < lines.Count(); ++i)
      if (lines[i].starts_with(start)) return i + 1;
    return -1;
  };
  const struct {
    std::string after;  // the line is put behind the first line that begins so
    std::string line;
    std::string said;
  } cases[] = {
      {"[NODE]", "#9 1 0 0", "[NODE]: regel "},
      {"#1 2 45306 'LS-rek Akkerweg'", "garbage line", "Knooppunt LS-rek Akkerweg"},
      {"#1 2 45306 'LS-rek Akkerweg'", "#99 1 2", "Knooppunt LS-rek Akkerweg"},
      {"#1 3 1 45306 'Akkerweg 1'", "#12x 1 2 3", "Akkerweg 1"},
      {"#1 3 1 45306 'Akkerweg 1'", "X12", "Akkerweg 1"},
  };
  TScratchFolder dir("passed_over");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const int32_t at = after(c.after);
    ASSERT_GT(at, 0) << c.after;
    TStringList changed = lines;
    changed.Insert(at, c.line);
    WriteBytes(dir.File("net.wnf"), Joined(changed));
    TNetworkHolder net;
    const TOpened r = Open(*net, dir.File("net.wnf"));
    EXPECT_EQ(r.code, OpenNetworkFileRead);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_THAT(r.messages[0], HasSubstr(c.said));
    EXPECT_THAT(r.messages[0], HasSubstr("regel " + std::to_string(at + 1) + " overgeslagen: " + c.line));
  }
  // A file of many such lines gives the first hundred, then how many more.
  TStringList changed = lines;
  for (int32_t i = 0; i < MaxPassedOverLinesSaid + 50; ++i) changed.Insert(after("[NODE]"), "X" + std::to_string(i));
  WriteBytes(dir.File("net.wnf"), Joined(changed));
  TNetworkHolder net;
  const TOpened r = Open(*net, dir.File("net.wnf"));
  EXPECT_EQ(r.code, OpenNetworkFileRead);
  ASSERT_EQ(r.messages.size(), static_cast<std::size_t>(MaxPassedOverLinesSaid) + 1);
  EXPECT_EQ(r.messages.back(), "Nog 50 regels in secties overgeslagen.");

  // So do the texts read otherwise: every object's name written unquoted with an apostrophe.
  TStringList quoted = lines;
  int32_t names = 0;
  for (int32_t i = 0; i < quoted.Count(); ++i) {
    std::string line = quoted[i];
    const std::size_t open = line.find(" '");
    if (!line.starts_with("#1 ") || open == std::string::npos || line.find('\'', open + 2) == std::string::npos) continue;
    const std::size_t close = line.find('\'', open + 2);
    std::string name = line.substr(open + 2, close - open - 2);
    std::erase(name, ' ');
    line.replace(open + 1, close - open, "x'" + name);
    quoted[i] = line;
    ++names;
  }
  ASSERT_GT(names, MaxPassedOverLinesSaid);
  WriteBytes(dir.File("net.wnf"), Joined(quoted));
  TNetworkHolder many;
  const TOpened m = Open(*many, dir.File("net.wnf"));
  const auto readAs = std::count_if(m.messages.begin(), m.messages.end(),
                                    [](const std::string& t) { return t.find("\" bevat quote(s); gelezen als \"") != std::string::npos; });
  EXPECT_EQ(readAs, MaxPassedOverLinesSaid);
  EXPECT_THAT(m.messages, Contains("Nog " + std::to_string(names - MaxPassedOverLinesSaid) +
                                   " teksten met quote(s) gelezen zoals een opslag ze teruggeeft (met \"_\")."));
}

// What opening leaves out is said: a file cut right after its header opens as an empty
// network with a message, and every picture that the drawing will lack is named once.
TEST_F(HostileNetworkFile, WhatOpeningLeavesOutIsSaid) {
  TScratchFolder dir("left_out");
  const std::string bare = dir.File("kop.wnf");
  WriteBytes(bare, "W7.15\r\nNETWORK\r\n\r\n");
  TNetworkHolder empty;
  const TOpened cut = Open(*empty, bare);
  EXPECT_EQ(cut.code, OpenNetworkFilePartial);
  EXPECT_THAT(cut.messages,
              ElementsAre("Het netwerkbestand bevat na de kop geen gegevens; het is mogelijk afgebroken: " + bare + "."));

  WriteBytes(dir.File("kapot.png"), "geen afbeelding");
  std::string text = Header() + "[FRAME]\r\n";
  int nr = 0;
  for (const char* name : {"weg.png", "sub\\weg.png", "kapot.png", "weg.png"})
    text += "#1 " + std::to_string(++nr) + " 0 'F' 0 '" + name + "'\r\n";
  text += "[]\r\n";
  const std::string file = dir.File("net.wnf");
  WriteBytes(file, text);
  TNetworkHolder net;
  const TOpened r = Open(*net, file);
  EXPECT_EQ(r.code, OpenNetworkFileRead);  // nothing of the network is lost: the names stay
  EXPECT_THAT(r.messages, ElementsAre("Afbeelding weggelaten: weg.png (bestand niet gevonden)",
                                      "Afbeelding weggelaten: sub\\weg.png (bestand niet gevonden)",
                                      "Afbeelding weggelaten: kapot.png (geen leesbare afbeelding)"));
  ASSERT_EQ(net->KaderLijst.size(), 4u);
  EXPECT_EQ(net->KaderLijst[1]->Afbeelding, "sub\\weg.png");
}

}  // namespace
}  // namespace vijandig_test
}  // namespace wexa
