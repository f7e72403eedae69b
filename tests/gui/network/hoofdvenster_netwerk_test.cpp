// The network window inside the program's main window: opened from a file, its ribbon
// commands forwarded to it and its state shown on the ribbon, pictured as a user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <filesystem>

#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/main/fkardon.h"
#include "gui/network/feigenschap.h"
#include "gui/objectdialoogtest.h"
#include "gui/network/fnetwerk.h"
#include "testpaths.h"
#include "programmaopzet.h"

namespace wexa {
namespace hoofdvenster_netwerk_test {
namespace {

namespace fs = std::filesystem;

TEST(HoofdvensterNetwerk, TheExampleOpensInItsWindowAndTheRibbonDrivesIt) {
  // No person to answer the new node's property dialog: it is confirmed unchanged.
  TEigenschapForm::Uitvoerder() = [](TEigenschapForm&) { return mrOk; };
  objectdialoogtest::TBevestigAlles bevestig;
  programmaopzet::MetVoorbeeldInProgramma("hoofdvenster_netwerk_test", [](TKardonForm& f, TNetwerkForm& form) {
    f.Actie("ZoomNetwerkAction")->trigger();  // fitted anew into the larger window
    QCoreApplication::processEvents();
    EXPECT_EQ(f.MdiArea()->subWindowList().at(0)->windowTitle().toStdString(), "lv-example.wnf");
    TNetwerkVenster& v = form.Venster();
    const size_t knopen = v.Net().KnoopLijst.size();
    // A new node from the ribbon, at the view centre: the window is modified and may undo.
    EXPECT_FALSE(f.Actie("EditUndo")->isEnabled());
    f.Actie("NieuwKnooppuntAction")->trigger();
    EXPECT_EQ(v.Net().KnoopLijst.size(), knopen + 1);
    EXPECT_TRUE(v.Modified);
    EXPECT_TRUE(f.Actie("EditUndo")->isEnabled());
    f.Actie("EditUndo")->trigger();
    EXPECT_FALSE(f.Actie("EditUndo")->isEnabled());
    EXPECT_TRUE(f.Actie("EditRedo")->isEnabled());
    // The zoom reaches the status bar.
    EXPECT_FALSE(f.StatusPanel(1)->text().isEmpty());
    const QImage img = f.grab().toImage();
    const fs::path png = fs::path(testpaths::BinaryDir()) / "screenshots" / "hoofdvenster_netwerkvenster.png";
    fs::create_directories(png.parent_path());
    EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
    v.Modified = false;  // no close question
    f.close();
  });
  TEigenschapForm::Uitvoerder() = nullptr;
}

}  // namespace
}  // namespace hoofdvenster_netwerk_test
}  // namespace wexa
