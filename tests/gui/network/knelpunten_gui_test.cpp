// The bottleneck analysis from the network window of the running program: the command is
// offered for the bundled example, runs it under one progress and leaves its workbook beside
// the network file, with the lines of the run shown afterwards.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <filesystem>
#include <string>

#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/network/fnetwerk.h"
#include "platform/uifake.h"
#include "programmaopzet.h"

namespace wexa {
namespace knelpunten_gui_test {
namespace {

namespace fs = std::filesystem;

TEST(KnelpuntenVenster, TheCommandRunsTheExampleAndWritesItsWorkbook) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap("knelpunten_gui_test");
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    ASSERT_NE(f.OpenNetwerk((map / "lv-example.wnf").string(), 0), nullptr);
    auto* form = qobject_cast<TNetwerkForm*>(f.MdiArea()->subWindowList().at(0)->widget());
    ASSERT_NE(form, nullptr);
    QCoreApplication::processEvents();
    QAction* actie = f.Actie("BerekenenKnelpuntenAnalyseAction");
    ASSERT_NE(actie, nullptr);
    EXPECT_TRUE(actie->isEnabled());
    {
      TScriptedUserInterface ui;
      ui.Strict = false;  // the lists shown afterwards are confirmed
      TUserInterfaceScope scope(ui);
      actie->trigger();
      ASSERT_FALSE(ui.ProgressTexts.empty());
      EXPECT_EQ(ui.ProgressTexts.front(), "Knelpuntenanalyse");
      EXPECT_EQ(ui.ProgressDepth, 0);
      std::string getoond;
      for (const auto& a : ui.Asked) getoond += a.Text + "\n";
      EXPECT_NE(getoond.find("Rappport opgeslagen als " + (map / "lv-example.xlsx").string()), std::string::npos)
          << getoond;
    }
    EXPECT_TRUE(fs::exists(map / "lv-example.xlsx"));
    EXPECT_FALSE(form->Venster().Net().Bezig);
    form->Venster().Modified = false;  // no close question
    f.close();
  });
}

}  // namespace
}  // namespace knelpunten_gui_test
}  // namespace wexa
