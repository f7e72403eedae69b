// Printing to a file (the print dialog's PDF printer) from the network window's print commands:
// the file goes through the program's writer. Another user's link under the name, in a folder
// all may write with the sticky bit and in a group's folder without it, is refused with its
// cause and the file it leads to keeps its bytes; a new file and the user's own file are
// written whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>

#include <filesystem>
#include <fstream>
#include <string>

#include "afdrukregels.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerk.h"
#include "gui/print/afdrukbestand.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "gui/schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace afdrukbestand_gui_test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Ander = 4242;

std::string Inhoud(const fs::path& p) { return ReadFileBytes(p); }

bool HeelPdf(const fs::path& p) {
  const std::string b = Inhoud(p);
  return b.rfind("%PDF-", 0) == 0 && b.find("%%EOF", b.size() > 64 ? b.size() - 64 : 0) != std::string::npos;
}

// What the user meets after a print command of the window to the file: the messages asked.
std::string Gevraagd(const TScriptedUserInterface& ui) {
  std::string tekst;
  for (const auto& a : ui.Asked) tekst += a.Text + "\n";
  return tekst;
}

TEST(PrintToFile, GoesThroughTheProgramsWriterFromEveryPrintCommand) {
  schermafdruk::ZorgVoorApplicatie();
  voorbeeld_test::BeginVoorbeeldSuite();
  {
    TScriptedUserInterface ui;
    TUserInterfaceScope scope{ui};
    TScopedLocaleSettings locale{DefaultLocaleSettings()};
    ui.Strict = false;
    const fs::path dir = fs::path(testpaths::BinaryDir()) / ("afdrukbestand_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prive");
    ::chmod((dir / "prive").c_str(), 0700);
    const fs::path notities = dir / "prive" / "notes.txt";
    const fs::path kopie = dir / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie);
    TNetwerkForm f(nullptr);
    f.resize(1200, 800);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    for (const bool scherm : {false, true}) {
      SCOPED_TRACE(scherm ? "print screen" : "print");
      // A new file, then over the user's own file: written whole.
      const fs::path nieuw = dir / (scherm ? "scherm.pdf" : "plan.pdf");
      afdrukregels::DrukAf(v, nieuw, scherm);
      EXPECT_TRUE(HeelPdf(nieuw));
      std::ofstream(nieuw) << "eerder";
      afdrukregels::DrukAf(v, nieuw, scherm);
      EXPECT_TRUE(HeelPdf(nieuw));
      EXPECT_EQ(Gevraagd(ui), "");
      // Another user's link to the user's notes in a shared folder.
      for (const mode_t modus : {mode_t(01777), mode_t(02775)}) {
        SCOPED_TRACE(modus);
        ui.Asked.clear();
        std::ofstream(notities, std::ios::trunc) << "NOTES";
        const fs::path gedeeld = dir / ("gedeeld_" + std::to_string(modus));
        fs::create_directories(gedeeld);
        ::chmod(gedeeld.c_str(), modus);
        const fs::path koppeling = gedeeld / "plan2.pdf";
        fs::remove(koppeling);
        fs::create_symlink(notities, koppeling);
        if (::lchown(koppeling.c_str(), Ander, Ander) != 0) GTEST_SKIP() << "a link of another user needs a test run as root";
        afdrukregels::DrukAf(v, koppeling, scherm);
        EXPECT_TRUE(Inhoud(notities) == "NOTES") << "the notes were written over";
        EXPECT_TRUE(fs::is_symlink(koppeling));
        EXPECT_NE(Gevraagd(ui).find("een koppeling van een andere gebruiker"), std::string::npos) << Gevraagd(ui);
        for (const auto& e : fs::directory_iterator(gedeeld)) EXPECT_EQ(e.path(), koppeling);
      }
      ui.Asked.clear();
    }
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

// A print that says it printed nothing leaves the file as it was, and the printer keeps the
// file name the dialog gave it.
TEST(PrintToFile, APrintOfNothingLeavesTheFileAsItWas) {
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("afdrukbestand_niets_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path pdf = dir / "oud.pdf";
  std::ofstream(pdf) << "oud";
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  std::string reden;
  EXPECT_FALSE(PrintOnChosenPrinter(printer, [](QPrinter&) { return false; }, reden));
  EXPECT_EQ(reden, "");
  EXPECT_EQ(Inhoud(pdf), "oud");
  EXPECT_EQ(printer.outputFileName().toStdString(), pdf.string());
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path(), pdf);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace afdrukbestand_gui_test
}  // namespace wexa
