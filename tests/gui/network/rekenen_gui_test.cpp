// The network window after the network loading, the harmonic load flow, flicker and
// reliability of the bundled low-voltage example: each leaves the window in result mode with
// the sheet drawn anew, painted into pictures under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>

#include <filesystem>

#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace rekenen_gui_test {
namespace {

namespace fs = std::filesystem;

class Runs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "rekenen_gui_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST_F(Runs, EachRunLeavesTheWindowShowingItsResults) {
  ui.Strict = false;  // whatever the engines warn about
  const fs::path dir = fs::path(testpaths::BinaryDir()) / ("rekenen_gui_" + std::to_string(getpid()));
  const fs::path plaatjes = fs::path(testpaths::BinaryDir()) / "screenshots";
  fs::create_directories(dir);
  fs::create_directories(plaatjes);
  const fs::path kopie = dir / "lv-example.wnf";
  fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
  {
    TNetwerkForm f(nullptr);
    // The size of a maximised window: the streets sheet fitted into it shows its texts.
    f.resize(1600, 1000);
    f.show();
    TNetwerkVenster& v = f.Venster();
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    f.Bladen()->setCurrentIndex(f.Bladen()->count() - 1);  // the streets
    QCoreApplication::processEvents();
    const QImage bewerken = f.grab().toImage();
    const std::pair<TBerekening, const char*> soorten[] = {
        {bLS, "netbelasting"}, {b9H, "harmonischen"}, {bFl, "flikker"}, {bB, "betrouwbaarheid"}, {bSV, "combi"}};
    for (const auto& [soort, naam] : soorten) {
      SCOPED_TRACE(naam);
      v.MEditMode();
      if (soort == bLS) v.MNetbelastingsBerekening(true);
      if (soort == b9H) v.MHarmonischen9Berekening(true);
      if (soort == bFl) v.MFlikkerBerekening();
      if (soort == bB) v.MBetrouwbaarheidsBerekening(true);
      if (soort == bSV) v.MCombiBerekening(true);  // its last part is the voltage stiffness
      EXPECT_EQ(v.NetwerkMode, nmResult);
      EXPECT_EQ(v.ActiveResultaat, soort);
      QCoreApplication::processEvents();
      const QImage img = f.grab().toImage();
      EXPECT_TRUE(img.save(QString::fromStdString((plaatjes / (std::string("netwerkvenster_") + naam + ".png")).string())));
      EXPECT_NE(img, bewerken);  // the results are drawn, not the edit mode
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace rekenen_gui_test
}  // namespace wexa
