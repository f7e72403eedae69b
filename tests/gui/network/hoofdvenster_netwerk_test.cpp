// The network window inside the program's main window: opened from a file, its ribbon
// commands forwarded to it and its state shown on the ribbon, pictured as a user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtCore/QHash>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include <filesystem>

#include "core/drawing/tekenbereik.h"
#include "core/model/netwerk.h"
#include "core/windows/network/openhulp.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/main/fkardon.h"
#include "gui/main/fzoomview.h"
#include "gui/objectdialoogtest.h"
#include "gui/network/fnetwerk.h"
#include "gui/ribbon/ribbon.h"
#include "core/windows/main/actiecatalogus.h"
#include "testmappen.h"
#include "testpaths.h"
#include "programmaopzet.h"

namespace wexa {
namespace hoofdvenster_netwerk_test {
namespace {

namespace fs = std::filesystem;

TEST(HoofdvensterNetwerk, TheExampleOpensInItsWindowAndTheRibbonDrivesIt) {
  // No person to answer the new node's property dialog: it is confirmed unchanged.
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
    // "Onthouden" is ticked while the results are remembered.
    v.MLF9Berekening(true);
    f.Ververs();
    QAction* onthouden = f.Actie("ResultatenOnthoudenAction");
    EXPECT_TRUE(onthouden->isCheckable());
    EXPECT_FALSE(onthouden->isChecked());
    EXPECT_TRUE(onthouden->isEnabled());
    onthouden->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.Net().SaveResultaten.Empty());
    EXPECT_TRUE(onthouden->isChecked());
    // Remembered again: still ticked, though a click on a ticked action unticks it first.
    onthouden->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(onthouden->isChecked());
    v.MEditMode();
    const QImage img = f.grab().toImage();
    const fs::path png = test::Schermafdrukken() / "hoofdvenster_netwerkvenster.png";
    fs::create_directories(png.parent_path());
    EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
    v.Modified = false;  // no close question
    f.close();
  });
}

// The zoom window shows the sheet around the mouse as it moves over the drawing, and after a
// command from the ribbon the keys go to the sheet again without a click.
TEST(HoofdvensterNetwerk, TheZoomWindowFollowsTheMouseAndKeysReturnToTheSheet) {
  programmaopzet::MetVoorbeeldInProgramma("zoom_focus_test", [](TKardonForm& f, TNetwerkForm& form) {
    f.activateWindow();
    QCoreApplication::processEvents();
    f.Actie("ZoomVensterAction")->trigger();
    TZoomViewForm* zoom = f.ZoomVenster();
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(zoom->isVisible());
    const auto getekend = programmaopzet::GetekendePixels;
    EXPECT_EQ(getekend(zoom->grab().toImage()), 0) << "blank before the mouse moved";
    // Over the first node of the sheet, where something is drawn.
    TNetwerkVenster& v = form.Venster();
    TKnooppuntPresentatie* np = nullptr;
    for (TKnooppunt* k : v.Netwerk()->KnoopLijst)
      for (TKardonObjectPresentatie* p : k->Presentaties)
        if (np == nullptr && p->Visible && p->Sheet == v.ActiveSheet) np = static_cast<TKnooppuntPresentatie*>(p);
    ASSERT_NE(np, nullptr);
    v.SetViewport(np->X, np->Y, 1);  // the node at the drawing's centre
    const QPointF midden = form.Tekening()->rect().center();
    QMouseEvent beweging(QEvent::MouseMove, midden, form.Tekening()->mapToGlobal(midden), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(form.Tekening(), &beweging);
    QCoreApplication::processEvents();
    const QImage gevolgd = zoom->grab().toImage();
    const fs::path plaatjes = test::Schermafdrukken();
    fs::create_directories(plaatjes);
    gevolgd.save(QString::fromStdString((plaatjes / "zoomvenster.png").string()));
    EXPECT_GT(getekend(gevolgd), 500) << "the zoom window stays blank";

    // Focus on the sheet tabs, then a ribbon command: the sheet has the keys again.
    zoom->close();
    f.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.isActiveWindow());
    form.Bladen()->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), form.Tekening());
    f.Actie("ZoomNetwerkAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.Tekening());
    form.Venster().Modified = false;
    f.close();
  });
}

// A network opened as a user opens it, without tiling or zooming afterwards: its window is
// maximised, its sheet fitted into that size and its labels clear of their symbols, in edit
// mode and after a load flow. The bundled examples and a generated network of 1,001 nodes.
TEST(HoofdvensterNetwerk, NetworksOpenMaximisedAndReadable) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path map = programmaopzet::MaakProgrammaMap("hoofdvenster_netwerk_maximaal");
  const std::string gegenereerd = openhulp::SchrijfGegenereerdNet(map);
  const fs::path voorbeelden = fs::path(testpaths::SourceDir()) / "examples";
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    QCoreApplication::processEvents();
    for (const std::string& bestand :
         {(voorbeelden / "lv-example.wnf").string(), (voorbeelden / "mv-example.wnf").string(), gegenereerd}) {
      const std::string naam = fs::path(bestand).stem().string();
      SCOPED_TRACE(naam);
      ASSERT_NE(f.OpenNetwerk(bestand, 0), nullptr);
      QCoreApplication::processEvents();
      QMdiSubWindow* sub = f.MdiArea()->subWindowList().at(0);
      auto* form = qobject_cast<TNetwerkForm*>(sub->widget());
      ASSERT_NE(form, nullptr);
      EXPECT_TRUE(sub->isMaximized());
      EXPECT_GE(sub->width(), f.MdiArea()->viewport()->width() - 2);
      TNetwerkVenster& v = form->Venster();
      EXPECT_EQ(v.DrawingWidth(), form->Tekening()->width());
      EXPECT_EQ(v.DrawingHeight(), form->Tekening()->height());
      EXPECT_GT(form->Tekening()->width(), 1000);
      for (const bool resultaat : {false, true}) {
        if (resultaat) v.MLF9Berekening(true);
        QCoreApplication::processEvents();
        // Fitted: the drawing's extent fills the window across one of its two directions.
        TPoint c{};
        TRect e{};
        ASSERT_TRUE(GetSheetDrawingExtent(v.Net(), v.ActiveSheet, resultaat, c, e, false, false, TTextsOf::Shown));
        const double z = v.ActiveSheet->NetwerkSheet.Z;
        EXPECT_GT(std::max((e.Right - e.Left) * z / v.DrawingWidth(), (e.Bottom - e.Top) * z / v.DrawingHeight()), 0.8);
        const openhulp::TLabelTelling t = openhulp::ControleerLabels(v.Net(), v.ActiveSheet);
        EXPECT_GT(t.Vrij, 0);
        const QImage img = f.grab().toImage();
        const fs::path png = test::Schermafdrukken() /
                             ("hoofdvenster_maximaal_" + naam + (resultaat ? "_loadflow" : "") + ".png");
        fs::create_directories(png.parent_path());
        EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
      }
      v.Modified = false;  // no close question
      sub->close();
      QCoreApplication::processEvents();
    }
    f.close();
  });
}

// The ribbon's common commands wear the desktop theme's standard icons; the network's own
// objects and calculations, which no standard icon names, have icons of their own.
TEST(HoofdvensterNetwerk, TheRibbonWearsTheDesktopsStandardIcons) {
  programmaopzet::ZorgVoorApplicatie();
  programmaopzet::MaakProgrammaMap("hoofdvenster_netwerk_iconen");
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    int standaard = 0;
    for (const TActieBeschrijving& b : ActieCatalogus()) {
      const std::string_view naam = StandaardIcoonNaam(b.Naam);
      if (naam.empty()) continue;
      const QString icoon = QString::fromLatin1(naam.data(), static_cast<qsizetype>(naam.size()));
      EXPECT_TRUE(QIcon::hasThemeIcon(icoon)) << b.Naam << ": " << icoon.toStdString();
      const QImage eigen = f.Actie(b.Naam)->icon().pixmap(32).toImage();
      EXPECT_EQ(eigen, QIcon::fromTheme(icoon).pixmap(32).toImage()) << b.Naam;
      ++standaard;
    }
    EXPECT_GE(standaard, 20);
    EXPECT_TRUE(StandaardIcoonNaam("NieuwKabelAction").empty());
    EXPECT_FALSE(f.Actie("NieuwKabelAction")->icon().isNull());
    f.resize(1400, 900);
    QCoreApplication::processEvents();
    const QImage img = f.grab().toImage();
    const fs::path png = test::Schermafdrukken() / "hoofdvenster_iconen.png";
    fs::create_directories(png.parent_path());
    EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
    f.close();
  });
}

}  // namespace
}  // namespace hoofdvenster_netwerk_test
}  // namespace wexa
