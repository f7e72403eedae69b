// The result charts on the bundled low-voltage example after a per-conductor load flow, opened
// through the network window's chart command and its real hook: rows sorted by name, a click on
// a row's band closing the window and selecting that node, the rows copied as text and a
// picture, printed; the reliability chart after a reliability run. Each window is painted into
// a picture under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtPrintSupport/QPrinter>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtWidgets/QGraphicsTextItem>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "core/model/calccontrol.h"
#include "core/model/complex.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/resultaatdiensten.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fgrafiek.h"
#include "gui/network/resultaatkoppeling.h"
#include "gui/schermafdruk.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

class Grafieken : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = test::RunMap() / ("fgrafiek_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(kopie.string(), 0));
    ouder = std::make_unique<QWidget>();
    KoppelResultaatDialogen(*v, ouder.get());
  }
  void TearDown() override {
    ouder.reset();
    v.reset();
    fs::remove_all(dir_);
  }
  void Reken(TBerekening soort) {
    ui.Strict = false;  // the run's own messages
    if (soort == b9LF) v->DoLF9Berekening(LF9ControlDefaults, ProgramOptions->Calc);
    else v->DoBetrouwbaarheidsBerekening(BetrouwbaarheidControlDefaults, ProgramOptions->Calc);
    ui.Strict = true;
    ui.Asked.clear();
    ASSERT_EQ(v->ActiveResultaat, soort);
  }
  // A left click on the viewport as the mouse gives it.
  static void Klik(QListView* view, QPoint p) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(p), view->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(view->viewport(), &e);
    }
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  std::unique_ptr<QWidget> ouder;
  fs::path dir_;
};

TEST_F(Grafieken, TheChartCommandSortsByNameAndAClickOnABandSelectsItsNode) {
  Reken(b9LF);
  v->MSelecteerAlles();
  TNetwerk& n = *v->Netwerk();
  TKardonObject* geklikt = nullptr;
  bool getoond = false;
  QTimer::singleShot(0, [&] {
    auto* f = ouder->findChild<TGrafiekForm*>();
    ASSERT_NE(f, nullptr);
    getoond = true;
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle().toStdString(), "Grafiek");
    f->Sorteer->setCurrentIndex(1);  // "op naam"
    f->VulGrafieken();
    EXPECT_FALSE(f->Saved->isEnabled()) << "nothing remembered yet";
    const TResultaatGrafiek& g = f->Grafiek(TGrafiekForm::Knooppunt);
    ASSERT_GE(g.Rijen.size(), 3u);
    for (size_t i = 1; i < g.Rijen.size(); ++i) EXPECT_LE(g.Rijen[i - 1].Label, g.Rijen[i].Label);
    EXPECT_EQ(g.Titel, "Knooppuntspanning");
    EXPECT_TRUE(f->PageControl->isTabVisible(TGrafiekForm::Tak));
    // A click on the label hits no bar: the window stays.
    QListView* view = f->View(TGrafiekForm::Knooppunt);
    const QRect rij = view->visualRect(view->model()->index(1, 0));
    Klik(view, QPoint(5, rij.center().y()));
    ASSERT_TRUE(f->isVisible());
    const TGrafiekBalk& band = g.Rijen[1].Balken[0];
    geklikt = g.Rijen[1].Object;
    const int x = GrafiekX(g, (band.Van + band.Tot) / 2, g.LabelBreedte, view->viewport()->width() - 12);
    Klik(view, QPoint(x, rij.center().y()));
    if (f->isVisible()) f->reject();
  });
  v->MGrafiekAlgemeen();
  ASSERT_TRUE(getoond);
  ASSERT_NE(geklikt, nullptr);
  int32_t geselecteerd = 0;
  for (TKnooppunt* k : n.KnoopLijst) geselecteerd += k->Selected ? 1 : 0;
  EXPECT_EQ(geselecteerd, 1);
  EXPECT_TRUE(geklikt->Selected);

  // The detail window on it paints its real page.
  bool detail = false;
  v->NetwerkDialogen.DetailInfo = [&](TNetwerk&, TSheet*, TBerekening soort, TWexaView, bool, TKardonObject*&) {
    detail = soort == b9LF;
    return false;
  };
  v->MDetailInfo();
  EXPECT_TRUE(detail);
}

TEST_F(Grafieken, EachPageOnScreenClipboardAndPaper) {
  Reken(b9LF);
  v->MSelecteerAlles();
  TGrafiekForm f;
  f.SetUp(v->Netwerk(), v->ActiveSheet, b9LF, true);
  f.Toon();
  const char* namen[] = {"grafiek_knooppunt", "grafiek_tak", "grafiek_element"};
  for (int p = TGrafiekForm::Element; p >= TGrafiekForm::Knooppunt; --p) {
    ASSERT_TRUE(f.PageControl->isTabVisible(p)) << p;
    f.PageControl->setCurrentIndex(p);
    const QImage img = schermafdruk::Schermafdruk(f, namen[p]);
    EXPECT_EQ(img.size(), f.size());
  }
  f.show();
  QCoreApplication::processEvents();
  const TResultaatGrafiek& g = f.Grafiek(TGrafiekForm::Knooppunt);
  ASSERT_FALSE(g.Rijen.empty());
  // The rows as text, the rows in view as a picture, all rows on paper.
  const QString tekst = f.Tekst();
  EXPECT_TRUE(tekst.startsWith(QString::fromStdString(g.Rijen[0].Label + "\t"))) << tekst.toStdString();
  EXPECT_EQ(tekst.count('\n'), static_cast<int>(g.Rijen.size()));
  const QImage beeld = f.Afbeelding();
  ASSERT_FALSE(beeld.isNull());
  EXPECT_EQ(beeld.width(), f.View(TGrafiekForm::Knooppunt)->viewport()->width());
  EXPECT_TRUE(beeld.save(QString::fromStdString((schermafdruk::Schermafdrukken() / "grafiek_kopie.png").string())));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir_ / "grafiek.pdf").string()));
  f.PrintOn(printer);
  EXPECT_GT(fs::file_size(dir_ / "grafiek.pdf"), 1000u);
  // The domain buttons widen the value axis in round steps.
  const double hoog = g.AsMax;
  f.AdjustBottomAxis(2);
  EXPECT_GT(f.Grafiek(TGrafiekForm::Knooppunt).AsMax, hoog);
  f.hide();
}

// The window is kept between openings: a tab that was hidden comes back with its room in the
// tab bar, and neither the tabs nor a long result entry change the window's size.
TEST_F(Grafieken, TheTabsAndTheWindowKeepTheirSizeOnReopening) {
  Reken(b9LF);
  v->MSelecteerAlles();
  TNetwerk& n = *v->Netwerk();
  TGrafiekForm f;
  const QSize maat = f.size();
  auto open = [&] {
    f.SetUp(&n, v->ActiveSheet, b9LF, false);
    f.Toon();
    f.show();
    QCoreApplication::processEvents();
  };
  open();
  const int volleBalk = f.PageControl->tabBar()->width();
  ASSERT_GE(volleBalk, f.PageControl->tabBar()->sizeHint().width());
  f.hide();
  // No node results: the node tab goes, the other two stay.
  for (TKnooppunt* k : n.KnoopLijst) k->Resultaten.Exclude(b9LF);
  open();
  EXPECT_FALSE(f.PageControl->isTabVisible(TGrafiekForm::Knooppunt));
  EXPECT_TRUE(f.PageControl->isTabVisible(TGrafiekForm::Tak));
  f.hide();
  for (TKnooppunt* k : n.KnoopLijst)
    if (k->LF9Result) k->Resultaten.Include(b9LF);
  open();
  EXPECT_TRUE(f.PageControl->isTabVisible(TGrafiekForm::Knooppunt));
  EXPECT_EQ(f.PageControl->tabBar()->width(), volleBalk) << "the three tabs side by side, no scroll arrows";
  for (int p = TGrafiekForm::Knooppunt; p <= TGrafiekForm::Element; ++p) {
    const QRect tab = f.PageControl->tabBar()->tabRect(p);
    EXPECT_GE(tab.width(), f.PageControl->tabBar()->fontMetrics().horizontalAdvance(f.PageControl->tabText(p))) << p;
  }
  EXPECT_EQ(f.size(), maat);
  for (int p = TGrafiekForm::Knooppunt; p <= TGrafiekForm::Element; ++p) EXPECT_EQ((p == 0 ? f.KnooppuntResultaat : p == 1 ? f.TakResultaat : f.ElementResultaat)->width(), 187);
  schermafdruk::Schermafdruk(f, "grafiek_heropend");
}

TEST_F(Grafieken, RememberedResultsAppearInSilverAfterTheNextRun) {
  Reken(b9LF);
  v->MSelecteerAlles();
  v->MResultatenOnthouden();
  TNetwerk& n = *v->Netwerk();
  ASSERT_TRUE(n.SaveResultaten.Contains(b9LF));
  Reken(b9LF);
  TGrafiekForm f;
  f.SetUp(&n, v->ActiveSheet, b9LF, false);
  f.Saved->setChecked(true);
  f.Toon();
  EXPECT_TRUE(f.Saved->isEnabled());
  int32_t zilver = 0;
  for (const TGrafiekRij& r : f.Grafiek(TGrafiekForm::Knooppunt).Rijen)
    for (const TGrafiekBalk& b : r.Balken) zilver += b.Rol == TBalkRol::Onthouden ? 1 : 0;
  EXPECT_EQ(zilver, static_cast<int32_t>(f.Grafiek(TGrafiekForm::Knooppunt).Rijen.size()));
  f.PageControl->setCurrentIndex(TGrafiekForm::Tak);
  schermafdruk::Schermafdruk(f, "grafiek_onthouden");
}

TEST_F(Grafieken, TheReliabilityChartPlotsTheSelectedObjects) {
  Reken(bB);
  v->MSelecteerAlles();
  TBetrouwbaarheidGrafiekForm eigen;
  eigen.SetUp(v->Netwerk(), v->ActiveSheet, false);
  eigen.Toon();
  ASSERT_FALSE(eigen.Grafieken().Knooppunt.Huidig.empty());
  EXPECT_TRUE(eigen.PageControl->isTabVisible(0));
  schermafdruk::Schermafdruk(eigen, "betrouwbaarheid_grafiek");
  // The axes' numbers in the value boxes' decimal sign.
  QStringList getallen;
  for (QChartView* view : eigen.findChildren<QChartView*>())
    if (view->isVisibleTo(&eigen))
      for (const QGraphicsItem* i : view->scene()->items())
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(i); t && t->isVisible()) getallen << t->toPlainText();
  EXPECT_TRUE(getallen.contains("0,005")) << getallen.join("|").toStdString();
  EXPECT_FALSE(getallen.contains("0.005")) << getallen.join("|").toStdString();
  if (v->NetwerkMode != nmResult) v->MResultMode();
  bool getoond = false;
  QTimer::singleShot(0, [&] {
    auto* f = ouder->findChild<TBetrouwbaarheidGrafiekForm*>();
    ASSERT_NE(f, nullptr);
    getoond = true;
    EXPECT_FALSE(f->Saved->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Grafieken().Knooppunt.Huidig.empty());
    f->reject();
  });
  v->MGrafiekDetails();
  EXPECT_TRUE(getoond);
}

// The example opens on its station sheet, which draws only the supply of the elements; the house
// connections are drawn on the streets sheet. The element chart shows the selected elements of
// the sheet it was opened on (of every sheet with "Van alle bladen"), each with the band of its
// conductor currents at the high voltage case.
TEST_F(Grafieken, TheElementChartShowsTheHouseConnectionsOfTheSheetWithTheirCurrents) {
  Reken(b9LF);
  TNetwerk& n = *v->Netwerk();
  TSheet* straten = nullptr;
  for (TSheet* b : n.SheetLijst)
    if (b->Naam == "Straten") straten = b;
  ASSERT_NE(straten, nullptr);
  TSheet* station = v->ActiveSheet;
  ASSERT_NE(station, straten);
  auto aansluitingen = [&](const TResultaatGrafiek& g) {
    int32_t aantal = 0;
    for (const TGrafiekRij& r : g.Rijen) {
      auto* e = dynamic_cast<TElement*>(r.Object);
      if (!e || GetElementKindCode(e) != ekAansluiting) continue;
      ++aantal;
      EXPECT_EQ(r.Label, e->Knooppunt->Naam + "." + e->Naam);
      const TLF9ElementResult& lf = *e->LF9Result;
      const double a = GetComplexModulus(lf.Ia[1]), b = GetComplexModulus(lf.Ib[1]), c = GetComplexModulus(lf.Ic[1]);
      if (r.Balken.empty()) {
        ADD_FAILURE() << r.Label;
        continue;
      }
      EXPECT_DOUBLE_EQ(r.Balken[0].Van, std::min({a, b, c})) << r.Label;
      EXPECT_DOUBLE_EQ(r.Balken[0].Tot, std::max({a, b, c})) << r.Label;
      EXPECT_GT(r.Balken[0].Tot, 0) << r.Label;
    }
    return aantal;
  };
  int32_t opStraten = 0;
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      opStraten += GetElementKindCode(e) == ekAansluiting && HasElementPresentationVisibleOnSheet(e, straten);
  ASSERT_GT(opStraten, 40);

  v->MSelecteerAlles();  // the station sheet
  v->ShowSheet(straten);
  v->MSelecteerAlles();
  int32_t gezien = 0, vanAlle = 0, vanStation = -1;
  QTimer::singleShot(0, [&] {
    auto* f = ouder->findChild<TGrafiekForm*>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->PageControl->isTabVisible(TGrafiekForm::Element));
    EXPECT_EQ(f->Grafiek(TGrafiekForm::Element).Titel, "Elementstroom");
    gezien = aansluitingen(f->Grafiek(TGrafiekForm::Element));
    f->PageControl->setCurrentIndex(TGrafiekForm::Element);
    schermafdruk::Schermafdruk(*f, "grafiek_element_straten");
    // The same window opened on the station sheet shows the streets' connections only when
    // asked for every sheet.
    f->SetUp(&n, station, b9LF, false);
    f->AlleBladen->setChecked(false);
    f->Toon();
    vanStation = aansluitingen(f->Grafiek(TGrafiekForm::Element));
    f->AlleBladen->click();
    vanAlle = aansluitingen(f->Grafiek(TGrafiekForm::Element));
    f->AlleBladen->setChecked(false);
    f->reject();
  });
  v->MGrafiekAlgemeen();
  EXPECT_EQ(gezien, opStraten);
  EXPECT_EQ(vanStation, 0);
  EXPECT_EQ(vanAlle, opStraten);
}

// The reliability chart on the streets sheet: the points of a page are a few series, one per
// colour with the remembered points in one more, and the list beside the chart names every
// current point in ascending frequency; a click on a point, current or remembered, chooses the
// line of its own object, a click on empty space nothing.
TEST_F(Grafieken, TheReliabilityChartDrawsFewSeriesAndAClickChoosesThePointsLine) {
  Reken(bB);
  TNetwerk& n = *v->Netwerk();
  for (TSheet* b : n.SheetLijst)
    if (b->Naam == "Straten") v->ShowSheet(b);
  v->MSelecteerAlles();
  v->MResultatenOnthouden();
  ASSERT_TRUE(n.SaveResultaten.Contains(bB));
  // One remembered duration moved above all others, so its silver circle stands apart.
  TKnooppunt* verschoven = nullptr;
  double hoogste = 0;
  for (TKnooppunt* k : n.KnoopLijst)
    if (k->Selected && k->SaveBetrouwbaarheidResult && k->BetrouwbaarheidResult) {
      hoogste = std::max(hoogste, k->BetrouwbaarheidResult->D);
      if (!verschoven && k->BetrouwbaarheidResult->F > 0) verschoven = k;
    }
  ASSERT_NE(verschoven, nullptr);
  verschoven->SaveBetrouwbaarheidResult->D = hoogste + 40;
  TBetrouwbaarheidGrafiekForm f;
  f.SetUp(&n, v->ActiveSheet, true);
  f.Saved->setChecked(true);
  f.Toon();
  f.show();
  QCoreApplication::processEvents();
  const TBetrouwbaarheidPagina& g = f.Pagina(0);
  ASSERT_GT(g.Huidig.size(), 20u);
  ASSERT_EQ(g.Onthouden.size(), g.Huidig.size());
  std::set<TColor> kleuren;
  for (const TBetrouwbaarheidPunt& p : g.Huidig) kleuren.insert(p.Kleur);
  // Per colour one series, one for the remembered points, one for the ring of the chosen point.
  EXPECT_EQ(f.View(0)->chart()->series().size(), static_cast<qsizetype>(kleuren.size() + 2));
  EXPECT_FALSE(f.View(0)->chart()->legend()->isVisible());
  QListView* legenda = f.Legenda(0);
  ASSERT_EQ(legenda->model()->rowCount(), static_cast<int>(g.Huidig.size()));
  for (size_t i = 0; i < g.Huidig.size(); ++i) {
    EXPECT_EQ(legenda->model()->index(static_cast<int>(i), 0).data().toString().toStdString(), g.Huidig[i].Label);
    if (i > 0) EXPECT_LE(g.Huidig[i - 1].F, g.Huidig[i].F);
  }
  // A point that no other object's point covers, clicked as the mouse gives it.
  auto klik = [&](QPoint p) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, QPointF(p), f.View(0)->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(f.View(0)->viewport(), &e);
    }
  };
  auto alleen = [&](const TBetrouwbaarheidPunt& p) {
    const QPoint q = f.Positie(0, p);
    for (const auto* lijst : {&g.Huidig, &g.Onthouden})
      for (const TBetrouwbaarheidPunt& r : *lijst)
        if (r.Object != p.Object && (f.Positie(0, r) - q).manhattanLength() < 16) return false;
    return true;
  };
  const TBetrouwbaarheidPunt* los = nullptr;
  for (const TBetrouwbaarheidPunt& p : g.Huidig)
    if (!los && p.F > 0 && p.Object != verschoven && alleen(p)) los = &p;
  ASSERT_NE(los, nullptr);
  klik(f.Positie(0, *los) + QPoint(2, -1));
  EXPECT_EQ(f.Gekozen(0), los->Object);
  EXPECT_EQ(legenda->currentIndex().data().toString().toStdString(), los->Label);
  schermafdruk::Schermafdruk(f, "betrouwbaarheid_gekozen");
  const TBetrouwbaarheidPunt* zilver = nullptr;
  for (const TBetrouwbaarheidPunt& p : g.Onthouden)
    if (p.Object == verschoven) zilver = &p;
  ASSERT_NE(zilver, nullptr);
  ASSERT_TRUE(alleen(*zilver));
  klik(f.Positie(0, *zilver));
  EXPECT_EQ(f.Gekozen(0), verschoven);
  // Empty space above every point keeps the choice.
  klik(QPoint(f.View(0)->viewport()->width() / 2, 5));
  EXPECT_EQ(f.Gekozen(0), verschoven);
  f.hide();
}

}  // namespace
}  // namespace wexa
