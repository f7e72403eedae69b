// The printed pages of the medium-voltage example as a user makes them: printed through the
// window's print command on a printer as the main window makes one (at screen resolution),
// in edit mode and after the load flow, and the window's PDF of every sheet in both modes,
// read back by the poppler tools. No two printed lines of text run into each other. The
// pages are rendered under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/exchange/exporttesthulp.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace afdrukleesbaar_gui_test {
namespace {

namespace fs = std::filesystem;

using export_test::RunCommand;

struct TRegel {
  int Pagina;
  double X0, Y0, X1, Y1;  // points
  std::string Tekst;
};

// The printed lines of text with their boxes, as pdftotext reads them.
std::vector<TRegel> Regels(const fs::path& pdf) {
  const std::string xml = RunCommand("pdftotext -bbox-layout '" + pdf.string() + "' -");
  const std::regex regel(R"x(<line xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)x"),
      woord(R"x(>([^<]*)</word>)x");
  std::vector<TRegel> regels;
  int pagina = 0;
  bool open = false;
  std::istringstream in(xml);
  std::string r;
  while (std::getline(in, r)) {
    std::smatch m;
    if (r.find("<page ") != std::string::npos) ++pagina;
    if (std::regex_search(r, m, regel)) {
      regels.push_back({pagina, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), {}});
      open = true;
    } else if (open && std::regex_search(r, m, woord)) {
      regels.back().Tekst += (regels.back().Tekst.empty() ? "" : " ") + m[1].str();
    } else if (r.find("</line>") != std::string::npos) {
      open = false;
    }
  }
  return regels;
}

// The box pdftotext gives a line is the font's whole height, as high as the line pitch
// itself: lines stacked at the pitch may share a sliver of it, lines that run into each
// other share much more.
void ControleerRegels(const fs::path& pdf) {
  SCOPED_TRACE(pdf.filename().string());
  const std::vector<TRegel> regels = Regels(pdf);
  ASSERT_FALSE(regels.empty());
  for (size_t i = 0; i < regels.size(); ++i)
    for (size_t j = i + 1; j < regels.size(); ++j) {
      const TRegel &a = regels[i], &b = regels[j];
      if (a.Pagina != b.Pagina || a.X0 >= b.X1 || b.X0 >= a.X1) continue;
      const double gedeeld = std::min(a.Y1, b.Y1) - std::max(a.Y0, b.Y0);
      const double hoogte = std::min(a.Y1 - a.Y0, b.Y1 - b.Y0);
      EXPECT_LE(gedeeld, hoogte / 6) << "page " << a.Pagina << ": \"" << a.Tekst << "\" runs into \"" << b.Tekst
                                     << "\"";
    }
}

TEST(Afdruk, PrintedLinesOfTheExampleDoNotRunIntoEachOther) {
  if (!QApplication::instance()) {
    static int argc = 1;
    static char naam[] = "afdrukleesbaar_gui_test";
    static char* argv[] = {naam, nullptr};
    new QApplication(argc, argv);
  }
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TScriptedUserInterface ui;
    TUserInterfaceScope scope{ui};
    TScopedLocaleSettings locale{DefaultLocaleSettings()};
    ui.Strict = false;
    const fs::path dir = fs::path(testpaths::BinaryDir()) / ("afdrukleesbaar_" + std::to_string(getpid()));
    const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
    fs::create_directories(dir);
    fs::create_directories(plaatjes);
    const fs::path kopie = dir / "mv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("mv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    std::vector<fs::path> pdfs;
    {
      TNetwerkForm f(nullptr);
      f.resize(1600, 900);
      f.show();
      TNetwerkVenster& v = f.Venster();
      ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
      for (const bool resultaat : {false, true}) {
        if (resultaat) v.MLF9Berekening(true);
        QPrinter printer;  // as the main window makes it for its print dialog
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        pdfs.push_back(plaatjes / (std::string("afdruk_mv_") + (resultaat ? "loadflow" : "bewerken") + ".pdf"));
        printer.setOutputFileName(QString::fromStdString(pdfs.back().string()));
        v.MPlotNetwerk(&printer, 0, 0, true, true);
      }
      ASSERT_EQ(v.NetwerkMode, nmResult);
      pdfs.push_back(plaatjes / "afdruk_mv_pdf.pdf");
      ui.AnswerSaveFile(true, pdfs.back().string());
      v.MPDFNetwerk();
    }
    for (const fs::path& pdf : pdfs) {
      ASSERT_TRUE(fs::exists(pdf)) << pdf;
      ControleerRegels(pdf);
      RunCommand("pdftoppm -r 150 -png '" + pdf.string() + "' '" + (plaatjes / pdf.stem()).string() + "'");
    }
    fs::remove_all(dir);
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

}  // namespace
}  // namespace afdrukleesbaar_gui_test
}  // namespace wexa
