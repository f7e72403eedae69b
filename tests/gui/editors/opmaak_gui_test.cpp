// How the object dialogs lay out what a user reads and types: the cable's loads and ratings,
// every tab in sight (also a page that appears while the window is open), the popup chart on
// the screen, the measuring field's file names, Tab leaving a legend cell, the transformer's
// paste menu armed after a moment, and a frame's line style kept through saving.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>

#include "core/fileformat/openen.h"
#include "core/fileformat/testnetwerkbouw.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "editorsgui.h"
#include "gui/editors/beeldframe.h"
#include "gui/editors/fkabel.h"
#include "gui/editors/fkader.h"
#include "gui/editors/flegenda.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/frtak.h"
#include "gui/editors/fschakelaars.h"
#include "gui/editors/ftrafo.h"
#include "gui/network/programmaopzet.h"
#include "gui/toetsenbord.h"

namespace wexa {
namespace opmaak_gui_test {
namespace {

using editorsgui::TVoorbeeldNet;
using schermafdruk::Schermafdruk;

[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new editorsgui::TOmgeving);

using Opmaak = editorsgui::TVensterTest;

// Events handled for a while, as time passes for a person.
void Wacht(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Every shown tab of the window in sight: the tab bar has the room for all of them.
void AlleTabsInBeeld(TObjectForm& f, const std::string& naam) {
  QTabBar* tabs = f.Paginas()->tabBar();
  EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << naam;
  const QRect laatste = tabs->tabRect(tabs->count() - 1);
  EXPECT_LE(laatste.right(), tabs->width()) << naam;
}

TEST_F(Opmaak, TheCablesLoadsShowFiveRowsAndEachRatingStandsOnItsConductor) {
  TVoorbeeldNet net("lv-example.wnf");
  TKabel* c = net.Eerste<TKabel>(tkKabel);
  ASSERT_NE(c, nullptr);
  TKabelForm f;
  f.Vul(*c, static_cast<TTakPresentatie*>(c->Presentaties.at(0)), *net.n, true);
  f.show();
  QCoreApplication::processEvents();
  // The ratings of the phases and of the neutral, the same figure, told apart by where they stand
  // and by the conductor they name.
  auto* schema = f.findChild<TTakSchema*>();
  ASSERT_NE(schema, nullptr);
  const TSchemaMaten& m = schema->Maten();
  const struct {
    const char* label;
    int rij;
    const char* tekst;
  } ratings[] = {{"InomLabel", 1, "Inom L: 318 A"}, {"Inom_n_Label", 3, "Inom N: 318 A"}};
  for (const auto& r : ratings) {
    auto* l = f.findChild<QLabel*>(r.label);
    ASSERT_TRUE(l && l->isVisibleTo(&f)) << r.label;
    EXPECT_EQ(l->parentWidget(), schema);
    EXPECT_LT(l->geometry().bottom(), m.Y(r.rij)) << r.label;
    EXPECT_GT(l->geometry().top(), m.Y(r.rij - 1)) << r.label;
    EXPECT_EQ(l->text(), r.tekst);
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << r.label;
  }
  Schermafdruk(f, "opmaak_kabel_schakeling");
  f.Paginas()->setCurrentIndex(1);
  f.BelastingPaginas()->setCurrentIndex(0);
  f.show();
  QCoreApplication::processEvents();
  auto* lijst = f.findChild<QTableView*>("BelastingListView");
  ASSERT_NE(lijst, nullptr);
  EXPECT_GE(lijst->viewport()->height(), 5 * lijst->verticalHeader()->defaultSectionSize());
  EXPECT_FALSE(lijst->horizontalScrollBar()->isVisible());
  Schermafdruk(f, "opmaak_kabel_belasting");
  f.reject();
}

TEST_F(Opmaak, EveryTabStaysInSightAlsoWhenAPageAppears) {
  TVoorbeeldNet lv("lv-example.wnf");
  TTrafo* t = lv.Eerste<TTrafo>(tkTrafo);
  ASSERT_NE(t, nullptr);
  TTrafoForm trafo;
  trafo.Vul(*t, static_cast<TTakPresentatie*>(t->Presentaties.at(0)), *lv.n, true);
  trafo.show();
  QCoreApplication::processEvents();
  AlleTabsInBeeld(trafo, "transformator");
  // The paste menu opens only a moment after the window did.
  EXPECT_FALSE(trafo.MenuGewapend());
  Wacht(300);
  EXPECT_TRUE(trafo.MenuGewapend());
  trafo.reject();

  TVoorbeeldNet mv("mv-example.wnf");
  TVermogenSchakelaar* vs = nullptr;
  for (TSecundair* s : mv.n->SecundairLijst)
    if (GetSecondaryKindCode(s) == skVermogenSchakelaar) vs = static_cast<TVermogenSchakelaar*>(s);
  ASSERT_NE(vs, nullptr);
  TVermogenSchakelaarForm b;
  b.Vul(*vs, static_cast<TSecundairPresentatie*>(vs->Presentaties.at(0)), *mv.n, true);
  b.show();
  QCoreApplication::processEvents();
  // An own setting of the current protection and the earth-fault protection bring their pages.
  toetsenbord::Kies(b.findChild<QComboBox*>("StroomTypeComboBox"), 1);
  b.findChild<QCheckBox*>("AardfoutBeveiligingCheckBox")->click();
  QCoreApplication::processEvents();
  int zichtbaar = 0;
  for (int i = 0; i < b.Paginas()->count(); ++i) zichtbaar += b.Paginas()->isTabVisible(i) ? 1 : 0;
  EXPECT_GE(zichtbaar, 6);
  AlleTabsInBeeld(b, "vermogenschakelaar");
  Schermafdruk(b, "opmaak_vermogenschakelaar_tabs");
  b.reject();
}

TEST_F(Opmaak, ThePopupChartOpensAboveThePointerAndStaysOnTheScreen) {
  const QRect scherm(0, 0, 1600, 1000);
  const QSize maat(400, 300);
  const struct {
    QPoint muis, plek;
  } gevallen[] = {
      {{500, 600}, {500, 300}},    // room enough: its left edge at the pointer, its bottom at it
      {{1500, 600}, {1200, 300}},  // at the right edge: moved left until it fits
      {{500, 100}, {500, 0}},      // near the top: moved down to the top
      {{1599, 50}, {1200, 0}},     // the corner
  };
  for (const auto& g : gevallen)
    EXPECT_EQ(TPopupGrafiekForm::OpScherm(g.muis, maat, scherm), g.plek) << g.muis.x() << "," << g.muis.y();
  // A second screen to the right, and a window larger than the screen keeps its corner in sight.
  EXPECT_EQ(TPopupGrafiekForm::OpScherm({3150, 500}, maat, QRect(1600, 0, 1600, 1000)), QPoint(2800, 200));
  EXPECT_EQ(TPopupGrafiekForm::OpScherm({10, 10}, QSize(2000, 1200), scherm), QPoint(0, 0));
}

TEST_F(Opmaak, TheMeasuringFieldGivesTheFileNameTheRoom) {
  TVoorbeeldNet mv("mv-example.wnf");
  TKnooppunt* k = mv.n->KnoopLijst.at(0);
  auto* m = static_cast<TMeetveld*>(CreateSecondary(mv.n, skMeetveld, k, 0));
  mv.n->SecundairLijst.push_back(m);
  const std::string naam = "/home/netbeheer/metingen/2025/station-akkerweg/veld-3-stroom-per-kwartier.xlsx";
  m->Metingenbestanden.push_back({naam, "B,C"});
  TMeetveldForm f;
  f.Vul(*m, nullptr, *mv.n, true);
  auto* bestanden = f.findChild<QTableWidget*>("MetingenBestandenStringGrid");
  ASSERT_NE(bestanden, nullptr);
  f.Paginas()->setCurrentWidget(bestanden->parentWidget());
  f.resize(760, 480);
  Schermafdruk(f, "opmaak_meetveld_bestanden");
  f.show();
  QCoreApplication::processEvents();
  // The name column takes the room the narrow column of column names leaves.
  EXPECT_GT(bestanden->columnWidth(0), 3 * bestanden->columnWidth(1));
  EXPECT_GE(bestanden->columnWidth(1), bestanden->fontMetrics().horizontalAdvance("Kolom(men)"));
  f.reject();
}

TEST_F(Opmaak, TabLeavesALegendCellForTheNextAndIsNoPartOfItsText) {
  TVoorbeeldNet net("lv-example.wnf");
  TLegenda* legenda = CreateLegend(net.n);
  net.n->LegendaLijst.push_back(legenda);
  legenda->Rijen = 2;
  legenda->Kolommen = 2;
  TLegendaForm f;
  f.Setup(*legenda, nullptr, *net.n);
  f.show();
  f.activateWindow();
  f.Paginas()->setCurrentIndex(1);
  QCoreApplication::processEvents();
  QTableWidget* grid = f.CelGrid();
  grid->setFocus();
  grid->setCurrentCell(0, 0);
  grid->editItem(grid->item(0, 0) ? grid->item(0, 0) : (grid->setItem(0, 0, new QTableWidgetItem), grid->item(0, 0)));
  QCoreApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  for (const QChar c : QString("Kabel")) {
    QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(editor, &neer);
  }
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QApplication::sendEvent(editor, &tab);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->item(0, 0)->text(), "Kabel");
  EXPECT_EQ(grid->currentColumn(), 1);
  f.accept();
  ASSERT_EQ(f.result(), QDialog::Accepted);
  ASSERT_FALSE(legenda->Cellen.empty());
  ASSERT_EQ(legenda->Cellen.front()->Tekst.Count(), 1);
  EXPECT_EQ(legenda->Cellen.front()->Tekst[0], "Kabel");
}

// The frame dialog offers a line style and stores it: chosen, saved and read back.
TEST(OpmaakProgramma, AFramesLineStyleIsSavedAndReadBack) {
  programmaopzet::MetVoorbeeldInProgramma("opmaak_gui_test", [](TKardonForm& f, TNetwerkForm& form) {
    TNetwerkVenster& v = form.Venster();
    TNetwerk& n = *v.Netwerk();
    ASSERT_FALSE(n.KaderLijst.empty());
    TKader* kader = n.KaderLijst.front();
    TKardonObjectPresentatie* p = kader->Presentaties.at(0);
    ASSERT_EQ(p->Stijl, 0);
    DialoogUitvoerder<TKaderForm>() = [](TKaderForm& d) {
      d.Paginas()->setCurrentWidget(d.Gedeeld().PresentatieTab);
      TBeeldFrame& beeld = *d.Gedeeld().Beeld;
      EXPECT_TRUE(beeld.StijlComboBox->isVisibleTo(&d));
      beeld.StijlComboBox->setCurrentIndex(2);
      Schermafdruk(d, "opmaak_kader_stijl");
      d.accept();
      return d.result() == QDialog::Accepted;
    };
    EXPECT_TRUE(v.EditOneKardonObject(kader, p, true, true));
    DialoogUitvoerder<TKaderForm>() = nullptr;
    EXPECT_EQ(p->Stijl, 2);
    v.MBewaarNetwerk();
    ASSERT_TRUE(v.NetwerkBewaard);
    fileformat_test::TNetworkHolder terug;
    TStringList meldingen;
    ASSERT_NE(OpenNetworkFile(*terug, n.FileNaam, meldingen), OpenNetworkFileRefused);
    ASSERT_FALSE(terug->KaderLijst.empty());
    EXPECT_EQ(terug->KaderLijst.front()->Presentaties.at(0)->Stijl, 2);
    f.close();
  });
}

}  // namespace
}  // namespace opmaak_gui_test
}  // namespace wexa
