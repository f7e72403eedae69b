// Printing and pictures on real devices: the PDF of the example's sheets in edit and result
// mode (pages and footer text read back by the poppler tools), the sheet picture as SVG
// (read back by the SVG renderer) and PNG, the copy's file, and a picture of the preview.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtPrintSupport/QPrinter>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolBar>
#include <QtGui/QAction>
#include <QtCore/QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <tuple>
#include <fstream>

#include "core/drawing/tekenattributen.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/exporttesthulp.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/print/afdrukken.h"
#include "gui/print/bladafbeelding.h"
#include "gui/print/exportkoppeling.h"
#include "gui/print/fpreview.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "proces.h"

namespace wexa {
namespace afdrukken_gui_test {
namespace {

using namespace export_test;

void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "afdrukken_gui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

const TSheet* FirstSheet(const TNetwerk& n) {
  for (const TSheet* s : n.SheetLijst)
    if (s != nullptr && !s->Deleted) return s;
  return nullptr;
}

TEST(PrintDevices, PdfOfTwoSheetsInEditAndResultMode) {
  EnsureApplication();
  TExample example(true);
  drawing_testnet::FillDrawingAttributes(*example.Net);
  TSheet* second = CreateSheet(example.Net);
  second->Naam = "Tweede";
  example.Net->SheetLijst.push_back(second);
  std::size_t sheets = 0;
  for (const TSheet* s : example.Net->SheetLijst) sheets += s != nullptr && !s->Deleted;
  TOptions& o = *ProgramOptions;
  o.Plot_Footer = true;
  o.Plot_Footer_Breedte = 60;
  o.Plot_Footer_BreedteOpHoogte = 6;
  o.Plot_Footer_Item_Breedte[1] = 100;
  o.Plot_Footer_Item_Inhoud[1] = 6;
  o.Plot_Footer_Item_TekstGrootte[1] = 20;
  const fs::path dir = TestFolder();
  const std::string file = (dir / "net.pdf").string();
  std::vector<std::pair<TBerekening, bool>> modes;
  ASSERT_TRUE(ExportNetworkPdf(*example.Net, file, [&](TBerekening k, bool r) { modes.emplace_back(k, r); }));
  EXPECT_EQ(modes, (std::vector<std::pair<TBerekening, bool>>{{bGeen, false}, {b9LF, true}}));
  EXPECT_FALSE(fs::exists(file + ".part"));
  const std::string info = RunCommand("pdfinfo '" + file + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")));
  EXPECT_EQ(std::stoul(m[1]), 2 * sheets);
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+)")));
  EXPECT_GT(std::stod(m[1]), std::stod(m[2]));  // landscape
  EXPECT_NE(info.find("lv-example.wnf"), std::string::npos);  // the title
  const std::string text = RunCommand("pdftotext '" + file + "' -");
  EXPECT_NE(text.find("Netwerk: lv-example.wnf"), std::string::npos) << text;
  EXPECT_NE(text.find("Programma: Wexa"), std::string::npos);

  // A file that cannot be written is reported and leaves nothing behind.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.AnswerMessage(mrCancel);
  EXPECT_FALSE(ExportNetworkPdf(*example.Net, (dir / "er-niet" / "net.pdf").string(), {}));
  EXPECT_EQ(ui.Asked.size(), 1u);
}

// The one PDF writer of the exports and the network window: a file is replaced only by a
// complete PDF; a name that cannot be written gives the reason and leaves what was there.
TEST(PrintDevices, PdfPagesReplaceAFileOnlyWhenComplete) {
  EnsureApplication();
  const fs::path dir = TestFolder();
  const fs::path file = dir / "vervang.pdf";
  { std::ofstream(file) << "oud"; }
  std::vector<std::tuple<std::size_t, int32_t, int32_t, int32_t>> painted;
  const TPdfPagePainter paint = [&](TCanvas& canvas, std::size_t i, int32_t w, int32_t h, int32_t dpi) {
    painted.emplace_back(i, w, h, dpi);
    canvas.TextOut(100, 100, "Pagina " + std::to_string(i + 1));
  };
  std::string reason;
  ASSERT_TRUE(WritePdfPages(file.string(), "titel", 3, paint, reason)) << reason;
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(std::get<0>(painted[2]), 2u);
  EXPECT_GT(std::get<1>(painted[0]), std::get<2>(painted[0]));  // landscape
  EXPECT_EQ(std::get<3>(painted[0]), 300);
  const std::string info = RunCommand("pdfinfo '" + file.string() + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(m[1], "3");
  EXPECT_NE(RunCommand("pdftotext '" + file.string() + "' -").find("Pagina 3"), std::string::npos);
  // A folder in the way: no PDF, the reason, the folder as it was, no temporary file left.
  fs::create_directories(dir / "map.pdf");
  reason.clear();
  EXPECT_FALSE(WritePdfPages((dir / "map.pdf").string(), "titel", 1, paint, reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_TRUE(fs::is_directory(dir / "map.pdf"));
  // No pages: nothing written, and said so.
  reason.clear();
  EXPECT_FALSE(WritePdfPages((dir / "leeg.pdf").string(), "titel", 0, paint, reason));
  EXPECT_FALSE(reason.empty());
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_TRUE(e.path().filename() == "vervang.pdf" || e.path().filename() == "map.pdf") << e.path();
}

// The PDF named where another user made a link to a file of this user's, in a folder all may
// write (as the temporary folder), or below a folder the other user put there as a link to a
// folder of this user's: the toolkit's writer would follow either; it is refused with the
// reason, and the file the link leads to stays as it was. The same in a group's folder, which
// the system's own guard of links leaves alone, and for the sheet picture's file.
TEST(PrintDevices, APdfIsNotWrittenThroughAnotherUsersLinkInASharedFolder) {
  EnsureApplication();
  const fs::path dir = TestFolder();
  const fs::path prive = dir / "prive";
  fs::create_directories(prive);
  const fs::path notities = prive / "notities.pdf";
  const TPdfPagePainter paint = [](TCanvas& canvas, std::size_t, int32_t, int32_t, int32_t) {
    canvas.TextOut(100, 100, "Pagina");
  };
  TExample example(true);
  drawing_testnet::FillDrawingAttributes(*example.Net);
  const TSheet* sheet = FirstSheet(*example.Net);
  ASSERT_NE(sheet, nullptr);
  for (const mode_t mode : {mode_t(01777), mode_t(02775)}) {
    for (const bool map : {false, true}) {
      SCOPED_TRACE(std::string(map ? "a folder on the way" : "the name") + ", mode " + std::to_string(mode));
      const fs::path gedeeld = dir / ("gedeeld" + std::to_string(mode));
      fs::remove_all(gedeeld);
      fs::create_directories(gedeeld);
      ::chmod(gedeeld.c_str(), mode);
      { std::ofstream(notities) << "mijn notities"; }
      { std::ofstream(prive / "notities.svg") << "mijn tekening"; }
      const fs::path koppeling = gedeeld / (map ? "map" : "notities.pdf");
      if (map) fs::create_directory_symlink(prive, koppeling);
      else fs::create_symlink(notities, koppeling);
      if (::lchown(koppeling.c_str(), test::AndereGebruiker, test::AndereGebruiker) != 0)
        GTEST_SKIP() << "a link of another user needs a test run as root";
      const fs::path doel = map ? koppeling / "notities.pdf" : koppeling;
      std::string reason;
      EXPECT_FALSE(WritePdfPages(doel.string(), "titel", 1, paint, reason));
      EXPECT_EQ(reason.rfind("een koppeling van een andere gebruiker in een map die anderen mogen schrijven", 0), 0u)
          << reason;
      if (map) EXPECT_TRUE(CopySheetAsMetafile(300, *example.Net, *sheet, true, false, gvL, TTextsOf::Shown,
                                               (koppeling / "notities.emf").string()));
      for (const auto& [file, text] : {std::pair{notities, "mijn notities"}, {prive / "notities.svg", "mijn tekening"}}) {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
      }
      EXPECT_TRUE(fs::is_symlink(koppeling));
      EXPECT_EQ(std::distance(fs::directory_iterator(gedeeld), fs::directory_iterator()), 1);
      EXPECT_EQ(std::distance(fs::directory_iterator(prive), fs::directory_iterator()), 2);
    }
  }
}

TEST(PrintDevices, SheetPictureAsSvgAndPngAndTheCopysFile) {
  EnsureApplication();
  TExample example(true);
  drawing_testnet::FillDrawingAttributes(*example.Net);
  const TSheet* sheet = FirstSheet(*example.Net);
  ASSERT_NE(sheet, nullptr);
  TRect extent;
  ASSERT_TRUE(GetSheetDrawingExtent(*example.Net, *sheet, false, extent, false, TTextsOf::Finished));
  const TSheetPictureGeometry g = SheetPictureGeometry(extent, 1000);
  QByteArray svg, png;
  ASSERT_TRUE(RenderSheetPicture(1000, *example.Net, *sheet, true, false, gvL, TTextsOf::Finished, &svg, &png));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, g.Width, g.Height));
  const QImage image = QImage::fromData(png, "PNG");
  EXPECT_EQ(image.size(), QSize(g.Width, g.Height));
  int drawn = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 100);
  // The picture holds its labels whole: nothing dark is cut at its border.
  int randDonker = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y : {0, 1, image.height() - 2, image.height() - 1}) randDonker += qGray(image.pixel(x, y)) < 128;
  for (int y = 0; y < image.height(); ++y)
    for (int x : {0, 1, image.width() - 2, image.width() - 1}) randDonker += qGray(image.pixel(x, y)) < 128;
  EXPECT_EQ(randDonker, 0);
  image.save(QString::fromStdString((test::Schermafdrukken() / "bladkopie.png").string()));

  const fs::path dir = TestFolder();
  const std::string emf = (dir / "Wexa.emf").string();
  ASSERT_TRUE(CopySheetAsMetafile(300, *example.Net, *sheet, true, false, gvL, TTextsOf::Shown, emf));
  EXPECT_TRUE(fs::exists(dir / "Wexa.svg"));
  EXPECT_FALSE(fs::exists(dir / "Wexa.svg.part"));
  // Nothing selected: no picture and no file.
  fs::remove(dir / "Wexa.svg");
  EXPECT_FALSE(CopySheetAsMetafile(300, *example.Net, *sheet, false, false, gvL, TTextsOf::Shown, emf));
  EXPECT_FALSE(fs::exists(dir / "Wexa.svg"));
}

// The network window's page painter draws the page with its frame within the margins.
TEST(PrintDevices, ThePagePainterOfTheWindowDrawsTheFramedPage) {
  EnsureApplication();
  TExample example(false);
  drawing_testnet::FillDrawingAttributes(*example.Net);
  ProgramOptions->Plot_Footer = false;
  ProgramOptions->Plot_MargeLinks = 1;
  QImage image(1169, 827, QImage::Format_RGB32);  // A4 landscape at 100 dots per inch
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    PlotPage(canvas, *example.Net, FirstSheet(*example.Net), bGeen, image.width(), image.height(), 100, true, false,
             true, gvL);
  }
  const int left = 39;  // 1 cm at 100 dots per inch
  bool frame = false;
  for (int x = left - 1; x <= left + 1; ++x) frame = frame || image.pixel(x, image.height() / 2) != qRgb(255, 255, 255);
  EXPECT_TRUE(frame);
  int drawn = 0;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = left + 5; x < image.width() - 60; x += 3) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(drawn, 200);
}

TEST(PrintDevices, PreviewOfTheExample) {
  EnsureApplication();
  TExample example(true);
  drawing_testnet::FillDrawingAttributes(*example.Net);
  InstallExportHooks();
  ProgramOptions->Plot_Footer = true;
  ProgramOptions->Plot_Footer_Breedte = 50;
  ProgramOptions->Plot_Footer_BreedteOpHoogte = 5;
  ProgramOptions->Plot_Footer_Item_Breedte[1] = 40;
  ProgramOptions->Plot_Footer_Item_Inhoud[1] = 1;
  ProgramOptions->Plot_Footer_Item_Breedte[2] = 60;
  ProgramOptions->Plot_Footer_Item_Inhoud[2] = 6;
  ProgramOptions->Plot_Footer_Item_TekstGrootte[2] = 20;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageOrientation(QPageLayout::Landscape);
  TPreviewForm& form = TPreviewForm::Instance();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  form.Setup(example.Net, FirstSheet(*example.Net), b9LF, page.width(), page.height(), printer.resolution(), true,
             true, true, gvL);
  EXPECT_TRUE(form.Plot().FooterCell(1).Picture != nullptr);  // the logo
  auto dialog = form.MakeDialog(printer);
  EXPECT_EQ(dialog->windowTitle(), "Afdrukvoorbeeld");
  dialog->show();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  // The preview shows the one page that printing the sheet writes.
  auto* voorbeeld = dialog->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(voorbeeld, nullptr);
  EXPECT_EQ(voorbeeld->pageCount(), 1);
  const QImage shot = dialog->grab().toImage();
  const auto dir = test::Schermafdrukken();
  fs::create_directories(dir);
  EXPECT_TRUE(shot.save(QString::fromStdString((dir / "afdrukvoorbeeld.png").string())));
  dialog->hide();
  // Its print button prints on the printer chosen before, without asking again.
  const fs::path pdf = TestFolder() / "voorbeeld.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  bool gevraagd = false;
  QObject wacht;  // a question that never comes leaves no timer behind for the tests after this one
  QTimer::singleShot(3000, &wacht, [&] {
    if (QWidget* w = QApplication::activeModalWidget(); w != nullptr && w != dialog.get()) {
      gevraagd = true;
      w->close();
    }
  });
  QAction* afdrukken = dialog->findChild<QToolBar*>()->actions().last();
  afdrukken->trigger();
  EXPECT_FALSE(gevraagd);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_TRUE(std::regex_search(RunCommand("pdfinfo '" + pdf.string() + "'"), std::regex("Pages:\\s+1\\s")));
  form.CleanUp();
  EXPECT_TRUE(form.Plot().FooterCell(1).Picture == nullptr);
  TPlot::Logo.reset();
  OpenDocumentHook = nullptr;
  SheetPictureHook = nullptr;
}

}  // namespace
}  // namespace afdrukken_gui_test
}  // namespace wexa
