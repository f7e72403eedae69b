// The pattern-time chart's branch and element pages on results the test fills (a year period
// of a cable, a link and two elements): each page shown only with something to chart, the list
// of the page shown alone visible, loadings reaching 0 on the value axis; the pages painted
// into pictures under the build folder.
#include <gtest/gtest.h>

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabWidget>

#include <cmath>
#include <filesystem>
#include <tuple>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "gui/network/fpatroongrafiek.h"
#include "core/windows/network/patroongrafiektest.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace fpatroongrafiek_test {
namespace {

namespace fs = std::filesystem;

// Builds a small network in memory, with two nodes on one sheet and hand-filled period results,
// and checks which pages and series the pattern-time chart derives from it. Each test gets a fresh
// network, adds either branches or elements, and only then hands network and sheet to the form and
// has it build. No calculation runs, so every expected count or axis limit follows from the
// figures filled in here. The application and the program options are shared by the whole suite
// and must exist before the first network or form.
class Grafiek : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
      // static and outlast this function. Qt allows one application object per process, hence the
      // check before it.
      static int argc = 1;
      static char naam[] = "fpatroongrafiek_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    InitializeModelGlobals();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  void SetUp() override {
    n = CreateNetwork();
    blad = CreateSheet(n);
    n->SheetLijst.push_back(blad);
    n->LSSubResultaat = sbLSperiode;
    n->LSResult = new TLSNetwerkResult();
    n->LSResult->Control.Jaar = 10;
    // One flag per year, 0 up to and including Jaar: 11 flags for a last year of 10, the same
    // length as the series from Reeks.
    n->LSResult->Berekend.assign(11, true);
    a = CreateNode(n);
    b = CreateNode(n);
    n->KnoopLijst = {a, b};
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  // Values growing over the years from start by step.
  static std::vector<float> Reeks(double start, double stap) {
    std::vector<float> v;
    // The sine makes the line wavy rather than straight, by at most 3 either way. Reeks(40, 3)
    // gives 40 in year 0, about 45.5 in year 1 and about 68.4 in year 10.
    for (int j = 0; j <= 10; ++j) v.push_back(static_cast<float>(start + stap * j + 3 * std::sin(j)));
    return v;
  }
  void Takken() {
    // The first entry is spelled out as a tuple to fix the element type; the braced ones after it
    // convert to that type.
    for (auto [soort, naam, start] : {std::tuple{tkKabel, "Kabel Dorpsstraat", 40.0}, {tkKabel, "Kabel Kerkpad", 55.0},
                                      {tkLink, "Link station", 0.0}}) {
      TTak* t = patroongrafiek_hulp::Gekozen(CreateBranch(n, soort, a, b), naam);
      AddBranchPresentation(t, blad);
      n->TakLijst.push_back(t);
      t->LSResult = new TLSTakResult();
      // The link gets filled series just as the cables do, so its absence from the loading chart
      // cannot come from missing data.
      t->LSResult->BelastinggraadMax = Reeks(start, 3);
      t->LSResult->BelastinggraadMin = Reeks(start / 2, 2);
      t->LSResult->I1max = Reeks(start * 2 + 20, 6);
      t->LSResult->I1min = Reeks(start + 10, 3);
      t->LSResult->I2max = t->LSResult->I1max;
      t->LSResult->I2min = t->LSResult->I1min;
    }
  }
  void Elementen() {
    for (auto [soort, naam] : {std::pair{ekAansluiting, "Dorpsstraat 12"}, {ekAccu, "Buurtbatterij"}}) {
      TElement* e = patroongrafiek_hulp::Gekozen(CreateElement(soort, a), naam);
      AddElementPresentation(e, blad);
      a->ElementLijst.push_back(e);
      e->LSResult = new TLSElementResult();
      e->LSResult->BelastinggraadMax = Reeks(30, 4);
      e->LSResult->BelastinggraadMin = Reeks(10, 2);
      e->LSResult->Imax = Reeks(20, 2);
      e->LSResult->Imin = Reeks(5, 1);
      // Both elements get a state of charge and voltages, whatever their kind. The chart itself
      // has to pick the battery for one and the house connection for the other.
      e->LSResult->SoC = Reeks(20, 6);
      e->LSResult->Uachter = new TLSKnoopResult();
      // The lowest voltage falls to about 214.4 in year 10 (228 - 12 - 1.6), which stays above the
      // 200 the axis test asks for.
      e->LSResult->Uachter->Umin = Reeks(228, -1.2);
      e->LSResult->Uachter->Umax = Reeks(234, -0.5);
    }
  }
  static fs::path Plaatjes() {
    const fs::path p = test::Schermafdrukken();
    fs::create_directories(p);
    return p;
  }
  static void Bewaar(TPatroonGrafiekForm& f, const char* naam) {
    f.show();
    // Lets pending layout and paint events run, so that the picture shows the form as laid out.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((Plaatjes() / naam).string())));
  }
  static double AsMin(QChartView* v) {
    const auto assen = v->chart()->axes(Qt::Vertical);
    // Without a vertical axis the result is -1, which fails both the check for 0 and the check for
    // more than 200. The cast relies on the first vertical axis being a value axis.
    return assen.empty() ? -1 : static_cast<QValueAxis*>(assen.front())->min();
  }

  TScriptedUserInterface ui;
  // Declared after ui because it refers to it: members are destroyed in reverse order, so the
  // scope ends while ui still exists.
  TUserInterfaceScope scope{ui};
  TNetwerk* n = nullptr;
  TSheet* blad = nullptr;
  TKnooppunt *a = nullptr, *b = nullptr;
};

TEST_F(Grafiek, OnlyPagesWithSomethingToChartShowAndEachShowsItsOwnList) {
  Takken();
  TPatroonGrafiekForm f;
  f.resize(1000, 650);
  f.SetUp(n, blad);
  f.Bouw();
  // The two nodes exist but carry no results, so their page stays hidden.
  EXPECT_FALSE(f.Paginas->isTabVisible(TPatroonGrafiekForm::Knooppunt));
  EXPECT_TRUE(f.Paginas->isTabVisible(TPatroonGrafiekForm::Tak));
  EXPECT_FALSE(f.Paginas->isTabVisible(TPatroonGrafiekForm::Element));
  EXPECT_EQ(f.Paginas->currentIndex(), TPatroonGrafiekForm::Tak);
  // isVisible is true only once all parent widgets are shown, so the form must be shown before the
  // lists are compared.
  f.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.TakResultaat->isVisible());
  EXPECT_FALSE(f.KnooppuntResultaat->isVisible());
  EXPECT_EQ(f.TakResultaat->count(), 9);
  // The link that is not limited has no loading: two cables, two series.
  EXPECT_EQ(f.Grafiek(TPatroonGrafiekForm::Tak).Reeksen.size(), 2u);
  EXPECT_EQ(AsMin(f.Takverloop), 0);  // loadings of 40 % and more: the axis starts at 0
  f.TakResultaat->setCurrentIndex(6);  // evening and midday loadings
  // Two series for each of the two cables; the link is still left out.
  EXPECT_EQ(f.Grafiek(TPatroonGrafiekForm::Tak).Reeksen.size(), 4u);
  Bewaar(f, "patroongrafiek_tak.png");
}

TEST_F(Grafiek, TheElementPageChartsVoltagesBehindHouseConnectionsAndTheStateOfCharge) {
  Elementen();
  TPatroonGrafiekForm f;
  f.resize(1000, 650);
  f.SetUp(n, blad);
  // Chosen before Bouw, so the first build already charts the voltages.
  f.ElementResultaat->setCurrentIndex(8);
  f.Bouw();
  EXPECT_TRUE(f.Paginas->isTabVisible(TPatroonGrafiekForm::Element));
  EXPECT_EQ(f.Paginas->currentIndex(), TPatroonGrafiekForm::Element);
  ASSERT_EQ(f.Grafiek(TPatroonGrafiekForm::Element).Reeksen.size(), 2u);  // the house connection only
  EXPECT_GT(AsMin(f.Elementverloop), 200);  // voltages keep their own axis
  Bewaar(f, "patroongrafiek_element_spanning.png");
  f.ElementResultaat->setCurrentIndex(9);
  // A fatal check, because the next line indexes the first series.
  ASSERT_EQ(f.Grafiek(TPatroonGrafiekForm::Element).Reeksen.size(), 1u);  // the battery
  EXPECT_EQ(f.Grafiek(TPatroonGrafiekForm::Element).Reeksen[0].Titel, "Buurtbatterij");
  Bewaar(f, "patroongrafiek_element_soc.png");
}

}  // namespace
}  // namespace fpatroongrafiek_test
}  // namespace wexa
