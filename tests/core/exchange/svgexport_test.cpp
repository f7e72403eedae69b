// The HTML drawing of a small sheet byte for byte against its golden file, parsed as XML;
// colours, dashes, bars and text lines as the drawing needs them; the geographic export
// command's two files and its question before replacing one.
#include "core/exchange/svgexport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "core/calc/lftestnet.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/options.h"
#include "exporttesthulp.h"
#include "platform/uifake.h"
#include "proces.h"

namespace wexa {
namespace svgexport_test {
namespace {

using namespace export_test;

void Show(TKardonObjectPresentatie* p, TColor colour, int8_t thickness) {
  p->Visible = true;
  p->Present = true;
  p->TekenKleur1 = colour;
  p->TekenDikte = thickness;
}

struct TSvgNet {
  lf_test::TLFNet Net;
  TSvgNet() {
    Net.net->FileNaam = "/ergens/klein & fijn.wnf";
    TKnooppunt* a = Net.Node(0.4);
    a->Naam = "A";
    a->EditUpStrings.Add("A <rail>");
    TKnooppunt* b = Net.Node(0.4);
    TKnooppunt* c = Net.Node(0.4);
    auto* pa = lf_test::TLFNet::NodePresentation(a);
    auto* pb = lf_test::TLFNet::NodePresentation(b);
    auto* pc = lf_test::TLFNet::NodePresentation(c);
    pa->X = 100, pa->Y = 100, pa->Symbool = ksHorizontaal;
    pb->X = 300, pb->Y = 100, pb->Symbool = ksDichtVierkant;
    pc->X = 300, pc->Y = 300, pc->Symbool = ksDichtVierkant;
    pb->GeenTekst = pc->GeenTekst = true;
    Show(pa, 0x0000FF, 3);
    Show(pb, 0xFF000000u | 8, 1);  // the system's window text colour
    Show(pc, 0x00FF00, 1);
    TKabel* open = Net.Cable(a, b, 10);
    open->FirstClosed = open->_FirstClosed = true;
    open->SecClosed = open->_SecClosed = false;
    open->Sec_s_L1 = open->Sec_s_L2 = open->Sec_s_L3 = false;
    open->EditMidStrings.Add("Kabel 1");
    TKabel* closed = Net.Cable(b, c, 10);
    closed->FirstClosed = closed->SecClosed = closed->_FirstClosed = closed->_SecClosed = true;
    auto corners = [](TKabel* k, int x1, int y1, int x2, int y2) {
      auto* p = static_cast<TTakPresentatie*>(k->Presentaties.at(0));
      p->FirstHoeken = {new THoekPunt{x1, y1}};
      p->SecHoeken = {new THoekPunt{x2, y2}};
      p->GeenTekst = k->EditMidStrings.Empty();
      Show(p, 0x000000, 2);
    };
    corners(open, 100, 100, 300, 100);
    corners(closed, 300, 100, 300, 300);
    TNetvoeding* source = Net.Source(c, 0.4);
    source->Closed = true;
    auto* ps = static_cast<TElementPresentatie*>(source->Presentaties.at(0));
    ps->X = 300, ps->Y = 360, ps->SymStringsX = 20;
    source->EditSymStrings.Add("een");
    source->EditSymStrings.Add("twee");
    source->EditSymStrings.Add("drie");
    Show(ps, 0x808080, 1);
  }
};

TEST(SvgExport, SmallSheetMatchesItsGoldenFileAndParses) {
  CreateProgramOptions();
  TSvgNet n;
  const fs::path file = TestFolder() / "klein.html";
  const bool ok = SchrijfSVG(*n.Net.net, *n.Net.sheet, false, file.string());
  FreeProgramOptions();
  ASSERT_TRUE(ok);
  const std::string bytes = ReadFileText(file);
  const fs::path golden = fs::path(testpaths::SourceDir()) / "tests" / "fixtures" / "golden" / "exports" / "klein.html";
  EXPECT_EQ(bytes, ReadFileText(golden)) << "written: " << file;
  // The drawing itself is well-formed XML.
  const std::size_t from = bytes.find("<svg"), to = bytes.find("</svg>");
  ASSERT_NE(to, std::string::npos);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(bytes.substr(from, to + 6 - from).c_str()));
  const auto lines = doc.select_nodes("/svg/line");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(std::string(lines[0].node().attribute("style").value()).find("stroke-dasharray: 5 2"), std::string::npos);
  EXPECT_EQ(std::string(lines[1].node().attribute("style").value()).find("dasharray"), std::string::npos);
  EXPECT_EQ(doc.select_nodes("/svg/rect").size(), 2u);  // the bar is a line
  // The element's three lines, 20 pixels apart.
  const pugi::xml_node one = doc.select_node("/svg/text[. = 'een']").node();
  const pugi::xml_node two = doc.select_node("/svg/text[. = 'twee']").node();
  const pugi::xml_node three = doc.select_node("/svg/text[. = 'drie']").node();
  EXPECT_EQ(two.attribute("y").as_int() - one.attribute("y").as_int(), 20);
  EXPECT_EQ(three.attribute("y").as_int() - two.attribute("y").as_int(), 20);
}

TEST(SvgExport, ColoursAndAnEmptySheet) {
  EXPECT_EQ(SvgColour(0x0000FF), "ff0000");
  EXPECT_EQ(SvgColour(0x123456), "563412");
  EXPECT_EQ(SvgColour(0xFF000005u), "ffffff");  // the window background
  CreateProgramOptions();
  lf_test::TLFNet net;
  TStringList lines;
  BuildSvgPage(*net.net, *net.sheet, false, lines);
  FreeProgramOptions();
  ASSERT_EQ(lines.Count(), 10);
  EXPECT_EQ(lines[6], "<svg id=\"svgelem\" xmlns=\"http://www.w3.org/2000/svg\" width=\"0px\" height=\"0px\" version=\"1.1\">");
  EXPECT_EQ(lines[7], "</svg>");
}

// The geographic command run on a small network with the scripted user interface; the files
// it hands to the program that shows them.
struct TGeoExport {
  TSvgNet n;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  std::vector<std::string> opened;
  TGeoExport() {
    OpenDocumentHook = [this](const std::string& f) {
      opened.push_back(f);
      return true;
    };
  }
  ~TGeoExport() { OpenDocumentHook = nullptr; }
  bool Run() { return GeographicExportCommand(*n.Net.net, *n.Net.sheet, false, "net/1.wnf"); }
};

TEST(SvgExport, TheGeographicCommandWritesBothFilesAndAsksBeforeReplacing) {
  CreateProgramOptions();
  const fs::path dir = TestFolder();
  ProgramOptions->Dir_Temp = dir.string();
  TGeoExport x;
  auto& ui = x.ui;
  auto& opened = x.opened;
  EXPECT_TRUE(x.Run());
  EXPECT_TRUE(fs::exists(dir / "net_1.wnf.kml"));
  EXPECT_TRUE(fs::exists(dir / "net_1.wnf.html"));
  ASSERT_EQ(opened.size(), 1u);
  ui.AnswerMessage(mrNo);  // keep the existing file
  EXPECT_FALSE(x.Run());
  EXPECT_EQ(opened.size(), 1u);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(ui.Asked[0].Text.find("bestaat al."), std::string::npos);
  FreeProgramOptions();
}

// Another user's links in a shared temporary folder (mode 1777, as TMPDIR) under the names the
// export writes, and in place of the program's own folder there: nothing is written through
// them, and the files they lead to stay as they were.
TEST(SvgExport, TheGeographicCommandWritesNothingThroughLinksInASharedTemporaryFolder) {
  CreateProgramOptions();
  const fs::path dir = TestFolder();
  const fs::path shared = dir / "tmp";
  const fs::path victim = dir / "eigen";
  fs::create_directories(shared);
  fs::create_directories(victim / "map");
  ::chmod(shared.c_str(), 01777);
  std::ofstream(victim / "notes.txt") << "notes";
  std::ofstream(victim / "settings.ini") << "[a]\r\nb=1\r\n";
  const std::pair<std::string, fs::path> links[] = {{"net_1.wnf.html", victim / "notes.txt"},
                                                    {"net_1.wnf.kml", victim / "settings.ini"},
                                                    {"wexa-" + std::to_string(::geteuid()), victim / "map"}};
  for (const auto& [name, target] : links) {
    fs::create_symlink(target, shared / name);
    // another user's, where the test may make it so
    (void)::lchown((shared / name).c_str(), test::AndereGebruiker, test::AndereGebruiker);
  }
  const char* before = std::getenv("TMPDIR");
  const std::string kept = before ? before : "";
  ::setenv("TMPDIR", shared.c_str(), 1);
  std::vector<std::string> opened;
  {
    TGeoExport x;
    EXPECT_TRUE(x.Run());
    EXPECT_TRUE(x.ui.Asked.empty());  // nothing of this user's stood under the name
    opened = x.opened;
  }
  if (before) ::setenv("TMPDIR", kept.c_str(), 1);
  else ::unsetenv("TMPDIR");
  FreeProgramOptions();
  ASSERT_EQ(opened.size(), 1u);
  const fs::path folder = fs::path(opened[0]).parent_path();
  EXPECT_EQ(folder.parent_path(), shared);
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(fs::exists(folder / "net_1.wnf.html"));
  std::ifstream notes(victim / "notes.txt"), settings(victim / "settings.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "notes");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), "[a]\r\nb=1\r\n");
  EXPECT_TRUE(fs::is_empty(victim / "map"));
  for (const auto& [name, target] : links) EXPECT_TRUE(fs::is_symlink(shared / name)) << name;
}

}  // namespace
}  // namespace svgexport_test
}  // namespace wexa
