// The printed pages of the medium-voltage example as a user makes them: printed through the
// window's print command on a printer as the main window makes one (at screen resolution),
// in edit mode and after the load flow, and the window's PDF of every sheet in both modes,
// read back by the poppler tools. No two printed lines of text run into each other. The
// pages are rendered under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtWidgets/QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "afdrukregels.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace afdrukleesbaar_gui_test {
namespace {

namespace fs = std::filesystem;

using afdrukregels::ControleerRegels;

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
    const fs::path dir = test::RunMap() / ("afdrukleesbaar_" + std::to_string(getpid()));
    const fs::path plaatjes = test::Schermafdrukken();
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
        pdfs.push_back(plaatjes / (std::string("afdruk_mv_") + (resultaat ? "loadflow" : "bewerken") + ".pdf"));
        afdrukregels::DrukAf(v, pdfs.back());
      }
      ASSERT_EQ(v.NetwerkMode, nmResult);
      pdfs.push_back(plaatjes / "afdruk_mv_pdf.pdf");
      ui.AnswerSaveFile(true, pdfs.back().string());
      v.MPDFNetwerk();
    }
    for (const fs::path& pdf : pdfs) {
      ASSERT_TRUE(fs::exists(pdf)) << pdf;
      ControleerRegels(pdf);
      afdrukregels::Render(pdf);
    }
    fs::remove_all(dir);
  }
  voorbeeld_test::EindVoorbeeldSuite();
}

}  // namespace
}  // namespace afdrukleesbaar_gui_test
}  // namespace wexa
