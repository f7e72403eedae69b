// The editing tools inside the program: the drawing's menu offering switching by hand on the
// selected cable (and taking it back by undo), the conductor choice of the trace and the edit
// grid of the selection, each pictured as a user sees it.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtPrintSupport/QPrinter>
#include <filesystem>
#include <string>

#include "core/editing/selecteren.h"
#include "core/fileformat/saveW715.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/programma.h"
#include "gui/main/fkardon.h"
#include "gui/main/programma.h"
#include "gui/network/afdrukorientatie.h"
#include "gui/network/fbeeld.h"
#include "gui/editors/feditgrid.h"
#include "gui/objectdialoogtest.h"
#include "gui/network/fgeleiders.h"
#include "gui/network/fnetwerk.h"
#include "gui/network/netwerkkoppeling.h"
#include "programmaopzet.h"
#include "testmappen.h"

namespace wexa {
namespace bewerkgereedschap_gui_test {
namespace {

namespace fs = std::filesystem;

fs::path Plaatje(const std::string& naam) {
  const fs::path png = test::Schermafdrukken() / naam;
  fs::create_directories(png.parent_path());
  return png;
}

// The first cable drawn on the active sheet.
TKabel* EersteKabel(TNetwerkVenster& v) {
  for (TTak* t : v.Netwerk()->TakLijst)
    if (GetBranchKindCode(t) == tkKabel && HasObjectPresentationVisibleOnSheet(t, v.ActiveSheet))
      return static_cast<TKabel*>(t);
  return nullptr;
}

void SelecteerAlleen(TNetwerkVenster& v, TKardonObject* o) {
  // Deselecting through the command would open the object dialog, which waits for a user.
  DeselectAllObjects(*v.Netwerk());
  o->Selected = true;
  v.SelectedChanged(true, false);
}

QAction* Item(QMenu& menu, const QString& tekst) {
  for (QAction* a : menu.actions())
    if (a->text() == tekst) return a;
  return nullptr;
}

TEST(BewerkgereedschapGui, TheMenuSwitchesTheSelectedCableAndTheDialogsOfTraceAndGridWork) {
  objectdialoogtest::TBevestigAlles bevestig;
  programmaopzet::MetVoorbeeldInProgramma("bewerkgereedschap_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TKabel* kabel = EersteKabel(v);
    ASSERT_NE(kabel, nullptr);

    // Nothing selected: no switching in the menu.
    {
      QMenu menu;
      form.VulContextMenu(menu);
      EXPECT_EQ(Item(menu, "&Isoleren"), nullptr);
    }
    SelecteerAlleen(v, kabel);
    f.Ververs();
    // The saved text holds the selection marks: compared with the cable selected.
    std::string voor = BuildNetworkTextW7_15(v.Net());
    QMenu menu;
    form.VulContextMenu(menu);
    QAction* isoleren = Item(menu, "&Isoleren");
    ASSERT_NE(isoleren, nullptr);
    // A cable with its switches closed is opened at both ends, not closed.
    EXPECT_NE(Item(menu, "Beide schakelaars &openen"), nullptr);
    EXPECT_EQ(Item(menu, "Beide schakelaars &sluiten"), nullptr);
    menu.adjustSize();
    EXPECT_TRUE(menu.grab().toImage().save(QString::fromStdString(Plaatje("contextmenu_schakelen.png").string())));
    isoleren->trigger();
    EXPECT_FALSE(kabel->First_s_L1);
    EXPECT_FALSE(kabel->Sec_s_N);
    EXPECT_TRUE(v.Modified);
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Isoleren in");
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);

    // The trace asks for its conductors in its own dialog.
    SelecteerAlleen(v, kabel->FirstKnoop);
    f.Ververs();
    ASSERT_TRUE(f.Actie("SelecteerTraceAction")->isEnabled());
    bool gevraagd = false;
    TGeleidersForm::Uitvoerder() = [&](TGeleidersForm& d) {
      gevraagd = true;
      d.Vakjes()[3]->setChecked(false);  // not the neutral
      d.adjustSize();
      EXPECT_TRUE(d.grab().toImage().save(QString::fromStdString(Plaatje("geleiders.png").string())));
      return true;
    };
    f.Actie("SelecteerTraceAction")->trigger();
    EXPECT_TRUE(gevraagd);
    EXPECT_TRUE(kabel->FirstKnoop->Selected);
    TGeleidersForm::Uitvoerder() = nullptr;

    // The edit grid renames the selected cable; one undo gives the name back.
    SelecteerAlleen(v, kabel);
    f.Ververs();
    voor = BuildNetworkTextW7_15(v.Net());
    ASSERT_TRUE(f.Actie("EditIndividueelAction")->isEnabled());
    TEditGridForm::Uitvoerder() = [&](TEditGridForm& d) {
      const int tab = d.PageControl1()->indexOf(d.Grid(1));  // the cable tab
      EXPECT_TRUE(d.PageControl1()->isTabVisible(tab));
      EXPECT_FALSE(d.PageControl1()->isTabVisible(0));
      TEditGridModel* m = d.Model(1);
      EXPECT_EQ(m->rowCount(), 1);
      EXPECT_TRUE(m->setData(m->index(0, 2), "Hernoemd", Qt::EditRole));
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    f.Actie("EditIndividueelAction")->trigger();
    EXPECT_EQ(kabel->Naam, "Hernoemd");
    ASSERT_FALSE(v.UndoSessions.empty());
    EXPECT_EQ(v.UndoSessions.front()->LaatsteActie, "Bewerken individueel");
    f.Actie("EditUndo")->trigger();
    EXPECT_EQ(BuildNetworkTextW7_15(v.Net()), voor);
    TEditGridForm::Uitvoerder() = nullptr;

    // The display dialog: a choice of edit mode's colour reaches the window and the desktop.
    ASSERT_TRUE(f.Actie("BeeldAanpassenAction")->isEnabled());
    TBeeldForm::Uitvoerder() = [&](TBeeldForm& d) {
      d.Groep(0, 0)->button(1)->setChecked(true);
      d.Vakjes(0)[2]->setChecked(true);  // no notes
      d.adjustSize();
      EXPECT_TRUE(d.grab().toImage().save(QString::fromStdString(Plaatje("weergave.png").string())));
      return true;
    };
    f.Actie("BeeldAanpassenAction")->trigger();
    EXPECT_EQ(v.Display.Edit.ObjectKleur, 1);
    EXPECT_TRUE(v.Display.Edit.Zichtbaarheid.GeenNotities);
    EXPECT_EQ(DesktopDisplay, v.Display);
    // Cancelled: nothing changes.
    TBeeldForm::Uitvoerder() = [](TBeeldForm& d) {
      d.Groep(0, 0)->button(2)->setChecked(true);
      return false;
    };
    f.Actie("BeeldAanpassenAction")->trigger();
    EXPECT_EQ(v.Display.Edit.ObjectKleur, 1);
    TBeeldForm::Uitvoerder() = nullptr;
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("bewerkgereedschap_venster.png").string())));

    // A printed sheet turns the page when it fits larger so, against the orientation the
    // previous sheet left.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    TRect extent{0, 0, 2000, 1000};
    v.Blad.GetSheetDrawingExtent = [&extent](const TNetwerk&, const TSheet*, bool, TPoint&, TRect& e, bool, TTextsOf) {
      e = extent;
      return true;
    };
    const TAfdrukPagina pagina{v.ActiveSheet, bGeen, true};
    KiesPaginaOrientatie(v, printer, pagina);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    KiesPaginaOrientatie(v, printer, pagina);  // wide on a wide page: stays
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    extent = {0, 0, 1000, 2000};
    KiesPaginaOrientatie(v, printer, pagina);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);

    v.Modified = false;  // no close question
    f.close();
  });
}

}  // namespace
}  // namespace bewerkgereedschap_gui_test
}  // namespace wexa
