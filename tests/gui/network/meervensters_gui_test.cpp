// Several network windows in the main window: the zoom window lets go of a window that closes,
// the window list activates the window it names, a restored or cascaded window has room to work
// in, "Info" shows the network's table, and the drawing's menu prints a map sheet.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <QtGui/QTextDocument>

#include <filesystem>
#include <map>
#include <set>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/vrijgeven.h"
#include "core/model/netwerk.h"
#include "gui/main/fkardon.h"
#include "gui/main/fstringgrid.h"
#include "gui/main/fzoomview.h"
#include "gui/network/fnetwerk.h"
#include "gui/ribbon/ribbon.h"
#include "programmaopzet.h"
#include "testmappen.h"

namespace wexa {
namespace meervensters_gui_test {
namespace {

namespace fs = std::filesystem;

QMdiSubWindow* SubVan(TKardonForm& f, const TNetwerkVensterPoort* poort) {
  for (QMdiSubWindow* s : f.MdiArea()->subWindowList())
    if (auto* form = qobject_cast<TNetwerkForm*>(s->widget()); form && &form->Venster() == poort) return s;
  return nullptr;
}

constexpr auto Getekend = programmaopzet::GetekendePixels;

void Bewaar(const QImage& img, const std::string& naam) {
  const fs::path png = test::Schermafdrukken() / naam;
  fs::create_directories(png.parent_path());
  EXPECT_TRUE(img.save(QString::fromStdString(png.string())));
}

// Both examples open, the low-voltage one first; naStart gets their windows.
void MetTweeNetwerken(const std::string& map,
                      const std::function<void(TKardonForm&, TNetwerkVensterPoort*, TNetwerkVensterPoort*)>& naStart) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path m = programmaopzet::MaakProgrammaMap(map);
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    f.show();
    TNetwerkVensterPoort* lv = f.OpenNetwerk((m / "lv-example.wnf").string(), 0);
    TNetwerkVensterPoort* mv = f.OpenNetwerk((m / "mv-example.wnf").string(), 0);
    ASSERT_TRUE(lv && mv);
    QCoreApplication::processEvents();
    naStart(f, lv, mv);
    for (TNetwerkVensterPoort* p : f.NetwerkVensters())
      if (auto* v = dynamic_cast<TNetwerkVenster*>(p)) v->Modified = false;
    f.close();
  });
}

// The zoom window shows a network whose window then closes while the other stays open; painted
// again it shows nothing of the closed one (under the address sanitizer a freed network read
// here fails the test), and with no window left it is empty.
TEST(MeerVensters, TheZoomWindowNeverKeepsAClosedNetwork) {
  MetTweeNetwerken("meervensters_zoom", [](TKardonForm& f, TNetwerkVensterPoort* lv, TNetwerkVensterPoort* mv) {
    f.Actie("ZoomVensterAction")->trigger();
    TZoomViewForm* zoom = f.ZoomVenster();
    ASSERT_TRUE(zoom && zoom->isVisible());
    // The first network active: the zoom window follows it at once.
    f.MdiArea()->setActiveSubWindow(SubVan(f, lv));
    QCoreApplication::processEvents();
    EXPECT_EQ(zoom->Venster(), lv);
    // The mouse over its first node.
    auto* form = qobject_cast<TNetwerkForm*>(SubVan(f, lv)->widget());
    TNetwerkVenster& v = form->Venster();
    const TKnooppunt* k = v.Net().KnoopLijst.front();
    const auto* np = static_cast<const TKnooppuntPresentatie*>(k->Presentaties.front());
    v.SetViewport(np->X, np->Y, 1);
    const QPointF midden = form->Tekening()->rect().center();
    QMouseEvent beweging(QEvent::MouseMove, midden, form->Tekening()->mapToGlobal(midden), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(form->Tekening(), &beweging);
    QCoreApplication::processEvents();
    EXPECT_GT(Getekend(zoom->grab().toImage()), 20);
    // It closes; the other stays and becomes active.
    SubVan(f, lv)->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // gone, as after a turn of the loop
    ASSERT_EQ(f.NetwerkVensters().size(), 1u);
    EXPECT_NE(zoom->Venster(), lv);
    zoom->resize(600, 380);
    QCoreApplication::processEvents();
    const QImage na = zoom->grab().toImage();
    Bewaar(na, "zoomvenster_na_sluiten.png");
    EXPECT_TRUE(zoom->Venster() == mv || zoom->Venster() == nullptr);
    // The last one closes: the zoom window shows only its own background.
    dynamic_cast<TNetwerkVenster*>(mv)->Modified = false;
    SubVan(f, mv)->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(zoom->Venster(), nullptr);
    EXPECT_EQ(Getekend(zoom->grab().toImage()), 0);
  });
}

// The window list names the windows with the active one first; each entry activates the window
// it names. Restored or cascaded, a window keeps room to work in.
TEST(MeerVensters, TheWindowListActivatesTheNamedWindowAndRestoredWindowsAreUsable) {
  MetTweeNetwerken("meervensters_lijst", [](TKardonForm& f, TNetwerkVensterPoort* lv, TNetwerkVensterPoort* mv) {
    // The network opened last is active; the other was active before it.
    for (TNetwerkVensterPoort* eerst : {mv, lv, mv}) {
      f.MdiArea()->setActiveSubWindow(SubVan(f, eerst));
      QCoreApplication::processEvents();
      f.Ververs();
      ASSERT_EQ(f.ActiefVenster(), eerst);
      const std::string tweede = f.Actie("GoToChildAction2")->text().toStdString();
      TNetwerkVensterPoort* ander = eerst == lv ? mv : lv;
      EXPECT_EQ(tweede, ander->Caption());
      f.Actie("GoToChildAction2")->trigger();
      QCoreApplication::processEvents();
      EXPECT_EQ(f.ActiefVenster(), ander) << "chose " << tweede;
    }
    const QSize vlak = f.MdiArea()->viewport()->size();
    QMdiSubWindow* sub = f.MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub->isMaximized());
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_GE(sub->width(), vlak.width() / 2);
    EXPECT_GE(sub->height(), vlak.height() / 2);
    f.Actie("WindowCascade")->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* s : f.MdiArea()->subWindowList()) {
      EXPECT_FALSE(s->isMaximized());
      EXPECT_GE(s->width(), vlak.width() / 2);
      EXPECT_GE(s->height(), vlak.height() / 2);
      EXPECT_TRUE(f.MdiArea()->viewport()->rect().contains(s->geometry()));
    }
    Bewaar(f.grab().toImage(), "cascade.png");
  });
}

// With three networks open, whichever window is active lies on top after Cascade, Horizontaal
// or Verticaal, it is the one under the place where the windows overlap (after Cascade with
// every other window's title in sight), and the ribbon's zoom changes that window and no
// other; each window wears the program's icon.
TEST(MeerVensters, AfterArrangingTheActiveWindowIsOnTopAndTheRibbonActsOnIt) {
  programmaopzet::ZorgVoorApplicatie();
  const fs::path m = programmaopzet::MaakProgrammaMap("meervensters_voor");
  fs::copy_file(m / "lv-example.wnf", m / "lv-kopie.wnf");
  programmaopzet::DraaiProgramma([&](TKardonForm& f) {
    f.resize(1400, 900);
    f.show();
    std::vector<TNetwerkVensterPoort*> netten;
    for (const char* naam : {"lv-example.wnf", "mv-example.wnf", "lv-kopie.wnf"})
      netten.push_back(f.OpenNetwerk((m / naam).string(), 0));
    for (TNetwerkVensterPoort* n : netten) ASSERT_NE(n, nullptr);
    QCoreApplication::processEvents();
    auto zoom = [&](TNetwerkVensterPoort* n) {
      return dynamic_cast<TNetwerkVenster&>(*n).ActiveSheet->NetwerkSheet.Z;
    };
    for (const char* schikking : {"WindowCascade", "WindowTileHorizontal", "WindowTileVertical"})
      for (TNetwerkVensterPoort* actief : netten) {
        SCOPED_TRACE(std::string(schikking) + " " + actief->Caption());
        f.MdiArea()->setActiveSubWindow(SubVan(f, actief));
        QCoreApplication::processEvents();
        f.Actie(schikking)->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(f.ActiefVenster(), actief);
        EXPECT_EQ(f.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), SubVan(f, actief));
        const QPoint midden = SubVan(f, actief)->geometry().center();
        QWidget* daar = f.MdiArea()->viewport()->childAt(midden);
        EXPECT_TRUE(daar && SubVan(f, actief)->isAncestorOf(daar));
        // After Cascade the window worked in comes last, so each other window's title shows.
        if (std::string_view(schikking) == "WindowCascade")
          for (TNetwerkVensterPoort* n : netten) {
            QMdiSubWindow* sub = SubVan(f, n);
            QWidget* titel = f.MdiArea()->viewport()->childAt(QPoint(sub->geometry().center().x(), sub->y() + 4));
            EXPECT_TRUE(titel == sub || sub->isAncestorOf(titel)) << n->Caption();
          }
        std::vector<float> voor;
        for (TNetwerkVensterPoort* n : netten) voor.push_back(zoom(n));
        f.Actie("InzoomenAction")->trigger();
        for (size_t i = 0; i < netten.size(); ++i)
          EXPECT_EQ(zoom(netten[i]) != voor[i], netten[i] == actief) << netten[i]->Caption();
      }
    // The picture: the window opened first worked in, the others cascaded over it before.
    f.MdiArea()->setActiveSubWindow(SubVan(f, netten[0]));
    QCoreApplication::processEvents();
    f.Actie("WindowCascade")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.MdiArea()->subWindowList(QMdiArea::StackingOrder).last(), SubVan(f, netten[0]));
    // Each window's title bar wears the program's icon, not the toolkit's.
    const QImage programma = ProgrammaIcoon().pixmap(16).toImage();
    for (QMdiSubWindow* s : f.MdiArea()->subWindowList()) EXPECT_EQ(s->windowIcon().pixmap(16).toImage(), programma);
    Bewaar(f.grab().toImage(), "cascade_drie.png");
    for (TNetwerkVensterPoort* p : f.NetwerkVensters())
      if (auto* v = dynamic_cast<TNetwerkVenster*>(p)) v->Modified = false;
    f.close();
  });
}

// "Info" shows the object counts per kind and sheet of the active network in the table window.
TEST(MeerVensters, InfoShowsTheNetworksTable) {
  programmaopzet::MetVoorbeeldInProgramma("meervensters_info", [](TKardonForm& f, TNetwerkForm& form) {
    ASSERT_TRUE(f.Actie("FileInfoAction")->isEnabled());
    std::string titel;
    int rijen = 0;
    QStringList eersteKolom;
    int kopRegels = 0;
    bool kopSchuift = true;
    QTimer::singleShot(0, &f, [&] {
      QWidget* modaal = QApplication::activeModalWidget();
      ASSERT_NE(modaal, nullptr);
      titel = modaal->windowTitle().toStdString();
      if (auto* tabel = modaal->findChild<QTableView*>()) {
        const QAbstractItemModel* m = tabel->model();
        rijen = m->rowCount();
        for (int r = 0; r < rijen; ++r) eersteKolom << m->data(m->index(r, 0)).toString();
      }
      // The header lines above the table are all in sight, none behind a scroll bar.
      if (auto* kop = modaal->findChild<QPlainTextEdit*>()) {
        kopRegels = kop->document()->blockCount();
        kopSchuift = kop->verticalScrollBar()->maximum() > 0;
      }
      Bewaar(modaal->grab().toImage(), "info_netwerk.png");
      modaal->close();
    });
    f.Actie("FileInfoAction")->trigger();
    EXPECT_EQ(titel, "Info netwerk");
    EXPECT_GT(rijen, 0);
    EXPECT_TRUE(eersteKolom.contains("Knooppunten")) << eersteKolom.join(", ").toStdString();
    EXPECT_GE(kopRegels, 5);
    EXPECT_FALSE(kopSchuift);
    form.Venster().Modified = false;
    f.close();
  });
}

// The drawing's menu offers the map sheet under the right click when the sheet has a map-sheet
// grid there, named by its number; printing it writes a page.
TEST(MeerVensters, TheDrawingsMenuPrintsTheMapSheetUnderTheClick) {
  programmaopzet::MetVoorbeeldInProgramma("meervensters_kaartblad", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TSheet& blad = *v.ActiveSheet;
    const auto menuItem = [&form] {
      QMenu menu;
      form.VulContextMenu(menu);
      for (QAction* a : menu.actions())
        if (a->objectName() == "PMPrintKaartblad") return a->text().toStdString();
      return std::string();
    };
    blad.KaartBladBreedte = 0;
    v.WorldMouseRightDown = {100, 100};
    EXPECT_EQ(menuItem(), "") << "no grid, no item";
    blad.KaartBladBreedte = 200;
    blad.KaartBladHoogte = 100;
    blad.KaartBladRasterLinks = blad.KaartBladRasterBoven = 0;
    blad.KaartBladRasterBreedte = blad.KaartBladRasterHoogte = 4;
    blad.KaartBladNummering = 0;
    EXPECT_EQ(menuItem(), "Kaartblad afdrukken...");
    blad.KaartBladNummering = 2;
    blad.KaartBladNummerOffset = 100;
    EXPECT_EQ(menuItem(), "Kaartblad 101 afdrukken...");
    QPrinter printer(QPrinter::HighResolution);
    const fs::path pdf = test::RunMap() / "meervensters_kaartblad" / "kaartblad.pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(form.KaartbladAfdrukken(printer, v.WorldMouseRightDown, true));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    v.Modified = false;
    f.close();
  });
}

// With an unplaced node the drawing's menu holds the new node and the placing side by side,
// each saying what it does ("&Knooppunt..." and "&Knooppunt plaatsen..."): no two items of the
// menu read the same. The ribbon keeps its own short captions.
TEST(MeerVensters, TheDrawingsMenuSaysWhatEachItemDoes) {
  programmaopzet::MetVoorbeeldInProgramma("meervensters_menu", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TKnooppunt* los = CreateNode(v.Netwerk());
    los->Naam = "Zonder plaats";
    v.Netwerk()->KnoopLijst.push_back(los);
    f.Ververs();
    QMenu menu;
    form.VulContextMenu(menu);
    std::map<std::string, std::string> items;
    std::set<std::string> teksten;
    for (QAction* a : menu.actions()) {
      if (a->isSeparator()) continue;
      EXPECT_TRUE(teksten.insert(a->text().toStdString()).second) << "twice: " << a->text().toStdString();
      items[a->objectName().toStdString()] = a->text().toStdString();
    }
    EXPECT_EQ(items["NieuwKnooppuntAction"], "&Knooppunt...");
    EXPECT_EQ(items["PlaatsKnooppuntAction"], "&Knooppunt plaatsen...");
    EXPECT_EQ(items["NieuwTekstAction"], "&Tekst...");
    EXPECT_EQ(items["NieuwSelectieAction"], "&Selectie...");
    EXPECT_EQ(f.Actie("PlaatsKnooppuntAction")->text().toStdString(), "Knooppunt");
    menu.adjustSize();
    Bewaar(menu.grab().toImage(), "contextmenu_plaatsen.png");
    v.Netwerk()->KnoopLijst.pop_back();
    FreeNode(los);
    v.Modified = false;
    f.close();
  });
}

}  // namespace
}  // namespace meervensters_gui_test
}  // namespace wexa
