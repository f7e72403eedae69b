// The network check's table in the shared table window: the example's findings shown, and a
// double-clicked row or the rows handed back with "Selecteren" reach the caller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <filesystem>

#include "core/exchange/rekenrapporten.h"
#include "core/windows/main/tabel.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/main/fstringgrid.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch directory, scripted user interface and default locale; the
// application and the example suite are set up once for all tests of the fixture.
class ControleTabel : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      // QApplication keeps references to argc and argv for as long as it lives, so these are
      // static and outlast this function.
      static int argc = 1;
      static char naam[] = "netwerkcontrole_gui_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's directory,
    // which TearDown removes whole.
    dir_ = test::RunMap() / ("netwerkcontrole_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    ui.Strict = false;
  }
  void TearDown() override { fs::remove_all(dir_); }

  TScriptedUserInterface ui;
  // Declared after ui because members are built in order and destroyed in reverse: the scope is
  // given a live ui and ends before it.
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  fs::path dir_;
};

TEST_F(ControleTabel, TheExamplesCheckTableHandsBackTheChosenRowsObjects) {
  // The window opens a copy in the scratch directory, so the example in the source tree is not the
  // file being worked on.
  const fs::path kopie = dir_ / "lv-example.wnf";
  fs::copy_file(fs::path(testpaths::SourceDir()) / "examples/lv-example.wnf", kopie);
  TNetwerkVenster v;
  ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
  TTabel tabel;
  BuildNetworkCheckTable(*v.Netwerk(), tabel);
  TStringGridForm g(nullptr);
  g.resize(1100, 500);
  g.VulTabel(tabel, 0);
  g.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(g.windowTitle().toStdString(), "Netwerkcontrole");
  const fs::path plaatjes = test::Schermafdrukken();
  fs::create_directories(plaatjes);
  EXPECT_TRUE(g.grab().toImage().save(QString::fromStdString((plaatjes / "netwerkcontrole.png").string())));

  // The rows that name an object, in grid order.
  const TTabelRaster& r = g.Model->Raster();
  // Holds row numbers of the source model; rows with a null object are skipped.
  std::vector<int> rijen;
  for (size_t i = 0; i < r.RijObjecten.size(); ++i)
    if (r.RijObjecten[i]) rijen.push_back(static_cast<int>(i));
  // Fatal, since rijen[0] and rijen[1] are read below.
  ASSERT_GE(rijen.size(), 2u) << "the example holds two connections with a poor power factor";
  ASSERT_FALSE(g.SelecterenButton->isHidden());
  // The grid shows the model through a filter, so a source row must be mapped to the filter's
  // index before the grid can use it.
  auto index = [&](int rij) { return g.Filter->mapFromSource(g.Model->index(rij, 0)); };

  // The second object row is used, so a handler that took the first one regardless would fail.
  emit g.Grid->doubleClicked(index(rijen[1]));
  EXPECT_EQ(g.DoubleClicked, r.RijObjecten[static_cast<size_t>(rijen[1])]);

  // Filling again drops the double-clicked object, so the button is tested from a fresh start.
  g.VulTabel(tabel, 0);
  EXPECT_EQ(g.DoubleClicked, nullptr);
  // Select without Clear adds to the selection, so the second pass keeps the first row.
  for (int rij : {rijen[0], rijen[1]})
    g.Grid->selectionModel()->select(index(rij), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  g.SelecterenButton->click();
  const std::vector<TKardonObject*> verwacht{r.RijObjecten[static_cast<size_t>(rijen[0])],
                                            r.RijObjecten[static_cast<size_t>(rijen[1])]};
  EXPECT_EQ(g.Selected, verwacht);
}

}  // namespace
}  // namespace wexa
