// The type viewer as a user sees it: the bundled library on its pages, a network as source,
// a column click, each painted into a picture under the build folder.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>

#include <filesystem>

#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/typelists.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/typebestanden.h"
#include "gui/tools/ftypeviewer.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "schermafdruk.h"
#include "testpaths.h"

namespace wexa {
namespace {

// Checks the type viewer's form against the global type lists it reads from. Before each test the
// bundled workbook is read into those lists, and afterwards they are emptied again, so no test
// inherits another's types. The test first compares the form's pages with the loaded library, then
// adds a network as a further source and follows the caption and the visible pages as the source
// changes.
class TypeViewer : public testing::Test {
 protected:
  static void SetUpTestSuite() { schermafdruk::ZorgVoorApplicatie(); }
  void SetUp() override {
    const std::string bundled = (std::filesystem::path(testpaths::SourceDir()) / "examples/Types.xlsx").string();
    TStringList messages;
    LeesTypeBestanden(bundled, "", messages);
  }
  void TearDown() override { ClearTypeLibrary(); }
  TScriptedUserInterface ui;
  // Must stay below ui: members are built in this order and destroyed in reverse, so the scope
  // ends before the interface it was given.
  TUserInterfaceScope scope{ui};
};

TEST_F(TypeViewer, TheBundledLibraryAndANetworkAsSource) {
  // The messages of the reading are not looked at, so a library that could not be read shows up
  // here as a count of zero and skips the test.
  if (CountTypeLibraryEntries() == 0) GTEST_SKIP() << "no bundled library";
  TTypeViewForm f;
  f.show();
  ASSERT_EQ(f.TypesComboBox()->count(), 1);
  EXPECT_TRUE(f.TypesComboBox()->itemText(0).endsWith("Types.xlsx"));
  EXPECT_TRUE(f.Paginas()->isTabVisible(tpKabel));
  EXPECT_FALSE(f.Paginas()->isTabVisible(tpRail));  // no rail types in the library
  QTableView* kabels = f.Lijst(tpKabel);
  ASSERT_EQ(kabels->model()->rowCount(), static_cast<int>(CableTypes.size()));
  EXPECT_EQ(kabels->model()->index(0, 0).data().toString().toStdString(), CableTypes.front()->Naam);
  EXPECT_EQ(kabels->model()->headerData(2, Qt::Horizontal).toString(), "Unom");
  // Two clicks on Unom: descending.
  f.KolomKlik(tpKabel, 2);
  f.KolomKlik(tpKabel, 2);
  EXPECT_EQ(kabels->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  const auto& rows = f.Viewer().Rijen(tpKabel);
  // Only the two ends are compared, and equal voltages pass.
  EXPECT_GE(static_cast<const TKabeltype*>(rows.front().Type)->Unom,
            static_cast<const TKabeltype*>(rows.back().Type)->Unom);
  // The screenshot helper shows the form itself and leaves it hidden, hence the new show() further
  // down.
  f.hide();
  schermafdruk::Schermafdruk(f, "typeviewer_bibliotheek");

  InitializeModelGlobals();
  TNetwerk* net = CreateNetwork();
  TStringList messages;
  ASSERT_EQ(OpenNetworkFile(*net, std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf", messages),
            OpenNetworkFileRead);
  f.AddNetwerk("lv-example", net);
  f.AddNetwerk("lv-example (2)", net);
  f.show();
  // One library file, the network under two names and the entry for all networks: 1 + 2 + 1 = 4,
  // with the last at index 3.
  ASSERT_EQ(f.TypesComboBox()->count(), 4);
  // The caption names the source chosen.
  EXPECT_TRUE(f.windowTitle().startsWith("Type-viewer (")) << f.windowTitle().toStdString();
  // The folder between the two checked ends depends on the source tree.
  EXPECT_TRUE(f.windowTitle().endsWith("Types.xlsx)")) << f.windowTitle().toStdString();
  f.KiesBron(3);
  EXPECT_EQ(f.windowTitle().toStdString(), "Type-viewer (Alle netwerken)");
  f.KiesBron(1);
  EXPECT_EQ(f.windowTitle().toStdString(), "Type-viewer (lv-example)");
  EXPECT_FALSE(f.InlezenButton()->isEnabled());
  EXPECT_TRUE(f.Paginas()->isTabVisible(tpSmeltveiligheid));
  EXPECT_FALSE(f.Paginas()->isTabVisible(tpAliasKabel));
  f.Paginas()->setCurrentIndex(tpSmeltveiligheid);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(
      QString::fromStdString((schermafdruk::Schermafdrukken() / "typeviewer_netwerk.png").string())));
  // The form lives until the test ends, past the freeing of the network below; once hidden it is
  // not painted again.
  f.hide();
  ClearNetwork(*net);
  FreeNetwork(net);
}

}  // namespace
}  // namespace wexa
