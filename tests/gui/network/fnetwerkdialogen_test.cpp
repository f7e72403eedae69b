// The paste dialog on the bundled example: filled, chosen from,
// and painted into pictures under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <filesystem>
#include <set>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerkdialogen.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace fnetwerkdialogen_test {
namespace {

namespace fs = std::filesystem;

class NetwerkDialogenForm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "fnetwerkdialogen_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = fs::path(testpaths::BinaryDir()) / ("fnetwerkdialogen_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    ASSERT_NE(v.ActiveSheet, nullptr);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static fs::path Plaatje(const char* naam) {
    const fs::path p = fs::path(testpaths::BinaryDir()) / "screenshots";
    fs::create_directories(p);
    return p / naam;
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerkVenster v;
  fs::path dir_;
};

TEST_F(NetwerkDialogenForm, ThePasteDialogShowsItsTextAndGivesTheChoiceBack) {
  TPlakkenSpeciaalForm f;
  f.Setup("Plak element(en) aan geselecteerde knooppunten");
  EXPECT_EQ(f.Omschrijving->text().toStdString(), "Plak element(en) aan geselecteerde knooppunten");
  bool geen = true;
  f.GetOut(geen);
  EXPECT_FALSE(geen);
  f.PlakGeenSelecties->setChecked(true);
  f.GetOut(geen);
  EXPECT_TRUE(geen);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("plakdialoog.png").string())));
  // The window's hooks reach these dialogs once coupled.
  KoppelNetwerkDialogen(v, nullptr);
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.PlakDialoog));
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.BeveiligingenStandaardiseren));
}

}  // namespace
}  // namespace fnetwerkdialogen_test
}  // namespace wexa
