// The network report as a document and as a workbook, read back by independent readers
// (python-docx, openpyxl), and the geometry of the sheet pictures they hold.
#include "core/exchange/rapportbestemmingen.h"

#include <gtest/gtest.h>

#include "core/attributes/rapportdefinities.h"
#include "core/calc/lftestnet.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/netwerkrapport.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "exporttesthulp.h"
#include "platform/testpng.h"
#include "platform/uifake.h"

namespace wexa {
namespace rapportbestemmingen_test {
namespace {

using namespace export_test;

// The script prints what it finds as JSON, which is parsed from its output. If it prints anything
// else, parse throws and the test fails there. The quotes keep a document path with spaces in one
// argument.
nlohmann::json ReadBackDocument(const fs::path& file) {
  const std::string script = (fs::path(testpaths::SourceDir()) / "tests" / "platform" / "leesdocument.py").string();
  return nlohmann::json::parse(RunCommand(Python() + " " + script + " '" + file.string() + "'"));
}

// Report options, definitions and hooks as a test needs them, put back afterwards.
struct TReportScopeGuard {
  // The definitions must exist before a test uses DefaultReport, so the guard is declared ahead of
  // the report call.
  TReportScopeGuard() { InitializeReportDefinitions(); }
  ~TReportScopeGuard() {
    FreeReportDefinitions();
    // The hooks set in the tests refer to local variables, so they must not outlive the test. The
    // destructor also runs when an ASSERT leaves the test early.
    OpenDocumentHook = nullptr;
    SheetPictureHook = nullptr;
  }
};

TEST(ReportDestinations, WordDocumentOfTheExampleHoldsHeaderPicturesAndTables) {
  TExample example(true);
  TReportScopeGuard guard;
  const fs::path dir = TestFolder();
  ProgramOptions->Dir_Temp = dir.string();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  int pictures = 0;
  // Stands in for the drawing of a sheet: it returns a small fixed picture and counts the calls,
  // so that the number of pictures in the document can be compared with the number asked for.
  SheetPictureHook = [&](const TNetwerk&, const TSheet&, int32_t size, bool, bool, TWexaView) {
    EXPECT_EQ(size, 1000);
    ++pictures;
    return testpng::Png(40, 20);
  };
  std::string opened;
  // Keeps the path instead of starting a program, and answers true as if the document had opened.
  // The path is how the test finds the file.
  OpenDocumentHook = [&](const std::string& f) {
    opened = f;
    return true;
  };
  // The value 1 leads to the Word document here; the workbook test below uses 2.
  ReportOutputOptions.Doel = 1;
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.Graphics = true;
  ReportOutputOptions.Word.PageOrientation = 2;
  ASSERT_TRUE(RapporteerNetwerk(*example.Net, nullptr, *DefaultReport, true, b9LF));
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(fs::path(opened).parent_path(), dir);
  EXPECT_EQ(fs::path(opened).extension(), ".docx");

  const auto doc = ReadBackDocument(opened);
  // The two sides number the orientation differently: the option set above is 2, while python-docx
  // reads landscape back as 1.
  EXPECT_EQ(doc.at("orientation"), 1);  // landscape
  EXPECT_EQ(doc.at("pictures"), pictures);
  EXPECT_GE(pictures, 1);
  // The header is one paragraph of lines joined by breaks, with the short labels.
  const std::string header = doc.at("paragraphs").at(0).at("text");
  EXPECT_EQ(header.rfind("Rapport: Wexa", 0), 0u) << header;
  EXPECT_NE(header.find("Netwerk: lv-example.wnf"), std::string::npos);
  EXPECT_GT(doc.at("paragraphs").at(0).at("breaks").get<int>(), 5);
  ASSERT_FALSE(doc.at("tables").empty());
  for (const auto& t : doc.at("tables")) {
    const int heading = t.at("heading_rows");
    EXPECT_TRUE(heading == 1 || heading == 2);
    EXPECT_TRUE(t.at("borders"));
    for (const auto& b : t.at("first_row_bold")) EXPECT_TRUE(b);
    if (heading == 2) {  // the units in italic (an empty unit has no text to carry it)
      bool italic = false;
      for (const auto& i : t.at("second_row_italic")) italic = italic || i.get<bool>();
      EXPECT_TRUE(italic);
    }
  }
  // The node table: one row per node of the example below its heading rows.
  std::size_t nodes = 0;
  // Empty places in the node list are not counted, as they give no row in the table.
  for (const TKnooppunt* n : example.Net->KnoopLijst) nodes += n != nullptr ? 1 : 0;
  bool found = false;
  // Writing i + 1 < size instead of i < size - 1 keeps the unsigned sum from wrapping when there
  // are no paragraphs. The last paragraph is not looked at.
  for (std::size_t i = 0; i + 1 < doc.at("paragraphs").size(); ++i)
    if (doc.at("paragraphs").at(i).at("text") == "Knooppunten") found = true;
  EXPECT_TRUE(found);
  const auto& first = doc.at("tables").at(0);
  // The node table is expected as the first one. With two heading rows, ten nodes would give
  // twelve rows.
  EXPECT_EQ(first.at("rows").get<std::size_t>(), nodes + first.at("heading_rows").get<std::size_t>());
  EXPECT_TRUE(ui.Asked.empty());
}

TEST(ReportDestinations, AWordTableOfFifteenHundredRowsIsWrittenWhole) {
  lf_test::TLFNet net;
  // The names run from K0 to K1499, so finding K1499 in the last row shows that the order was kept
  // and the end not cut off.
  for (int i = 0; i < 1500; ++i) net.Node(0.4)->Naam = "K" + std::to_string(i);
  CreateProgramOptions();
  TReportScopeGuard guard;
  const fs::path dir = TestFolder();
  ProgramOptions->Dir_Temp = dir.string();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  TReport* report = CreateReport();
  report->Naam = "Groot";
  // Only nodes get an attribute, so the document must hold exactly one table.
  report->Lijst(aoKnooppunt) = {102};
  TReportOptions options;
  options.AllObjects = true;
  std::string file;
  // The writer is called directly, with options of its own instead of the global ones. It passes
  // its output to the function given here, which builds the report into it, and the path comes
  // back in file.
  const bool ok = WriteWordReport(*net.net, nullptr, report->Naam, false, gvL, options,
                                  [&](TReportOutput& output) {
                                    BuildNetworkReport(*net.net, nullptr, report->Naam,
                                                       [&](TAttribuutObject kind) {
                                                         // The span only points into the report's own list,
                                                         // so the report may not be freed before the writing
                                                         // is done.
                                                         return std::span<const int32_t>(report->Lijst(kind));
                                                       },
                                                       bGeen, ReportSettingsFrom(options), output);
                                  },
                                  file);
  // The clean-up comes before the ASSERT, since a failing ASSERT returns at once and would skip
  // it.
  FreeReport(report);
  FreeProgramOptions();
  ASSERT_TRUE(ok);
  const auto doc = ReadBackDocument(file);
  ASSERT_EQ(doc.at("tables").size(), 1u);
  EXPECT_EQ(doc.at("tables").at(0).at("rows").get<int>() - doc.at("tables").at(0).at("heading_rows").get<int>(), 1500);
  EXPECT_EQ(doc.at("tables").at(0).at("last_row").at(0), "K1499");
  EXPECT_EQ(doc.at("orientation"), 0);  // left as the document's own
}

TEST(ReportDestinations, AFailingWriteStopsTheReportWithAMessage) {
  lf_test::TLFNet net;
  net.Node(0.4)->Naam = "K";
  CreateProgramOptions();
  TReportScopeGuard guard;
  const fs::path dir = TestFolder();
  // The folder er-niet is never made, so writing the document there has to fail.
  ProgramOptions->Dir_Temp = (dir / "er-niet").string();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  // One answer is ready for the one error message that is expected; the count of questions is
  // checked below.
  ui.AnswerMessage(mrCancel);
  bool opened = false;
  // The assignment both records the call and gives true as the answer. The hook must stay
  // uncalled, as there is no document to open.
  OpenDocumentHook = [&](const std::string&) { return opened = true; };
  ReportOutputOptions.Doel = 1;
  ReportOutputOptions.AllObjects = true;
  const bool ok = RapporteerNetwerk(*net.net, nullptr, *DefaultReport, false, bGeen);
  FreeProgramOptions();
  EXPECT_FALSE(ok);
  EXPECT_FALSE(opened);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtError);
  EXPECT_NE(ui.Asked[0].Text.find("er-niet"), std::string::npos) << ui.Asked[0].Text;
  // The failed write may leave no partial file behind and may not create the missing folder
  // either.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST(ReportDestinations, WorkbookOfTheExampleHasHeaderPictureAndKindSheets) {
  TExample example(true);
  TReportScopeGuard guard;
  const fs::path dir = TestFolder();
  ProgramOptions->Dir_Temp = dir.string();
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.AnswerMessage(mrNo);  // the offer to open the workbook from the temporary folder
  SheetPictureHook = [&](const TNetwerk&, const TSheet&, int32_t, bool, bool, TWexaView) {
    return testpng::Png(40, 20);
  };
  OpenDocumentHook = [](const std::string&) { return true; };
  ReportOutputOptions.Doel = 2;
  ReportOutputOptions.AllObjects = true;
  ReportOutputOptions.Graphics = true;
  ReportOutputOptions.Excel.PageOrientation = 2;
  ReportOutputOptions.Excel.FitPageWidth = true;
  ReportOutputOptions.Excel.Rasterlijnen = true;
  ASSERT_TRUE(RapporteerNetwerk(*example.Net, nullptr, *DefaultReport, true, b9LF));
  // No answer left over means that the offer to open the workbook was really made.
  ASSERT_EQ(ui.Pending(), 0u);
  fs::path file;
  // With the offer declined the path does not come through the hook, so the file is looked up in
  // the folder. The loop keeps the last entry, which is enough as long as the workbook is the only
  // one.
  for (const auto& e : fs::directory_iterator(dir)) file = e.path();
  ASSERT_EQ(file.extension(), ".xlsx");

  const auto book = ReadBackWorkbook(file, 4);
  const auto names = SheetNames(book);
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "_Netwerk");
  // Texts and numbers must be stored as values, so no cell may be read back as a formula.
  EXPECT_EQ(book.at("formulas"), 0);
  const auto& header = book.at("sheets").at(0);
  EXPECT_EQ(header.at("cells").at("A1").at("v"), "Rapport: Wexa");
  EXPECT_EQ(header.at("orientation"), "landscape");
  EXPECT_GE(book.at("drawings").get<int>(), 1);
  const auto& nodes = SheetNamed(book, "Knooppunten");
  // Freezing at A3 keeps the two heading rows in view; the first node stands in row 3, with a text
  // in its first column.
  EXPECT_EQ(nodes.at("freeze"), "A3");
  EXPECT_TRUE(nodes.at("gridlines"));
  EXPECT_EQ(nodes.at("orientation"), "landscape");
  EXPECT_TRUE(nodes.at("fit_page"));
  EXPECT_TRUE(nodes.at("cells").at("A1").at("b"));
  EXPECT_EQ(nodes.at("cells").at("A3").at("t"), "s");
}

TEST(SheetPicture, GeometryOfTheExtent) {
  struct Case {
    TRect Extent;
    int32_t Size;
    float Zoom;
    int32_t Width, Height, OffsetX, OffsetY;
  };
  // In the first case 1000 / 2000 gives zoom 0.5, so the drawing is 1000 by 250 and the margins of
  // 12.5 and 5 on both sides make it 1025 by 260. In the second 1000 / 10 would give 100, but zoom
  // stops at 10: 100 by 40 plus 50 on each side is 200 by 140. The offset is margin minus edge
  // times zoom, 50 - 100 * 10 = -950.
  const Case cases[] = {
      {{0, 0, 2000, 500}, 1000, 0.5f, 1025, 260, 12, 5},         // offset 12.5 rounds to the even 12
      {{100, 100, 110, 104}, 1000, 10.0f, 200, 140, -950, -950},  // a small object: at most 10
  };
  for (const Case& c : cases) {
    const TSheetPictureGeometry g = SheetPictureGeometry(c.Extent, c.Size);
    EXPECT_FLOAT_EQ(g.Zoom, c.Zoom);
    EXPECT_EQ(g.Width, c.Width);
    EXPECT_EQ(g.Height, c.Height);
    EXPECT_EQ(g.OffsetX, c.OffsetX);
    EXPECT_EQ(g.OffsetY, c.OffsetY);
  }
}

TEST(SheetPicture, ExtentOfTheSelectionTakesASelectedElementWithoutItsNode) {
  lf_test::TLFNet net;
  TKnooppunt* a = net.Node(0.4);
  TKnooppunt* b = net.Node(0.4);
  net.Cable(a, b, 10);
  TRect r;
  ASSERT_TRUE(GetSheetDrawingExtent(*net.net, *net.sheet, false, r, false, TTextsOf::Finished));
  // The third argument limits the extent to the selection. With nothing selected there is no
  // extent and the answer is false, although the sheet itself has a drawing.
  EXPECT_FALSE(GetSheetDrawingExtent(*net.net, *net.sheet, true, r, false, TTextsOf::Finished));
  b->Selected = true;
  ASSERT_TRUE(GetSheetDrawingExtent(*net.net, *net.sheet, true, r, false, TTextsOf::Finished));
  TRect symbol;
  GetNodeSymbolRect(*lf_test::TLFNet::NodePresentation(b), symbol);
  // The node's symbol and no more (the extent may widen by one unit).
  EXPECT_LE(r.Left, symbol.Left);
  EXPECT_LE(r.Top, symbol.Top);
  EXPECT_GE(r.Right, symbol.Right);
  EXPECT_GE(r.Bottom, symbol.Bottom);
  // The four checks above make every term zero or more, so they cannot cancel out. One unit on
  // each side gives exactly 4; including the unselected cable or the other node would go beyond
  // that.
  EXPECT_LE(symbol.Left - r.Left + r.Right - symbol.Right + symbol.Top - r.Top + r.Bottom - symbol.Bottom, 4);
}

}  // namespace
}  // namespace rapportbestemmingen_test
}  // namespace wexa
