// The harmonic load-flow dialog: the norm list from the type library with its empty first
// item, a norm that no longer exists, a library without norms named under the list, the
// presets that fill only the four percentages, the named own presets, the round trip through
// Getout, and its pictures.
#include "gui/calc/fharmonischen.h"

#include <gtest/gtest.h>

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <filesystem>
#include <string>
#include <vector>

#include "../../core/calc/lftestnet.h"
#include "core/model/calcoptions.h"
#include "core/model/resultaten.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "gui/numericedit.h"
#include "testmappen.h"

namespace wexa {
namespace fharmonischen_test {
namespace {

// Creates the QApplication on the first call and returns at once when one exists, so each test can
// call it in any order. argc and argv are static because QApplication keeps referring to them as
// long as it lives; the object itself is not deleted here.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "fharmonischen_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Two norms in the type library for one test.
struct TNorms {
  // Appends, so with an empty list beforehand EN 50160 is entry 0 and IEC 61000-2-2 entry 1. The
  // tests count on these positions, both in the combo box and when they set limits on an entry.
  TNorms() {
    for (const char* n : {"EN 50160", "IEC 61000-2-2"}) {
      auto* t = new THarmonischenNormType();
      t->Naam = n;
      HarmonicsNormTypes.push_back(t);
    }
  }
  // Empties the whole global list, not just these two entries, so the next test starts without
  // norms. A test may also clear the list earlier itself.
  ~TNorms() { ClearTypeList(HarmonicsNormTypes); }
};

// The four percentages all differ, so a value that ends up in the wrong field on the way through
// the dialog shows.
THarmLFControl Control(const char* norm) {
  THarmLFControl c;
  c.Norm = norm;
  c.BelastingImpedantieMeenemen = true;
  c.Algemeen.OpwekkingSchalingsPercentage = 100;
  c.Algemeen.BelastingSchalingsPercentage = 90;
  c.Algemeen.PVSchalingsPercentage = 80;
  c.Algemeen.WindSchalingsPercentage = 70;
  return c;
}

TEST(HarmonicDialog, NormListAndRoundTrip) {
  EnsureApplication();
  const TNorms norms;
  // The empty item takes index 0, which moves the norms up by one: IEC 61000-2-2, entry 1 of the
  // library, is expected at 2. A name the library lacks selects nothing (-1) and comes out as an
  // empty norm.
  const struct {
    const char* norm;
    int index;
    const char* out;
  } cases[] = {{"IEC 61000-2-2", 2, "IEC 61000-2-2"}, {"", 0, ""}, {"verdwenen norm", -1, ""}};
  for (const auto& c : cases) {
    THarmonischenLoadflowForm f;
    f.SetUp(Control(c.norm));
    ASSERT_EQ(f.NormComboBox->count(), 3);
    EXPECT_EQ(f.NormComboBox->itemText(0), QString());
    EXPECT_EQ(f.NormComboBox->currentIndex(), c.index) << c.norm;
    THarmLFControl out;
    f.Getout(out);
    EXPECT_EQ(out.Norm, c.out) << c.norm;
    EXPECT_TRUE(out.BelastingImpedantieMeenemen);
    EXPECT_EQ(out.Algemeen.BelastingSchalingsPercentage, 90);
    EXPECT_EQ(out.Algemeen.WindSchalingsPercentage, 70);
  }
  // A norm the library has: nothing to say under the list.
  {
    THarmonischenLoadflowForm f;
    f.SetUp(Control("EN 50160"));
    EXPECT_TRUE(f.NormOntbreektLabel->isHidden());
  }
  // Without norms in the library only the empty item is offered, and the dialog says which
  // library lacks them.
  ClearTypeList(HarmonicsNormTypes);
  // The expected sentence quotes this global file name, so the old value is kept and put back at
  // the end of the test.
  const std::string before = LoadedTypeFiles.FileNaam1;
  LoadedTypeFiles.FileNaam1 = "/netten/Eigen typen.xlsx";
  // A new form, set up after the list was cleared. The norm asked for can no longer be found, so
  // Getout gives an empty one.
  THarmonischenLoadflowForm f;
  f.SetUp(Control("EN 50160"));
  EXPECT_EQ(f.NormComboBox->count(), 1);
  EXPECT_FALSE(f.NormOntbreektLabel->isHidden());
  EXPECT_EQ(f.NormOntbreektLabel->text().toStdString(),
            "Het objecttypenbestand \"/netten/Eigen typen.xlsx\" bevat geen harmonischennormen: de knooppunten "
            "worden niet aan een norm getoetst.");
  THarmLFControl out;
  f.Getout(out);
  EXPECT_EQ(out.Norm, "");

  // As the user sees it: the sentence whole, below the list and above the load situation.
  f.show();
  // Lets Qt handle the pending show and layout events; before that the geometries measured below
  // need not be final.
  QCoreApplication::processEvents();
  const QRect label = f.NormOntbreektLabel->geometry();
  EXPECT_TRUE(f.rect().contains(label));
  // The height the text needs depends on the width it gets to wrap in, so the label is measured at
  // its actual width.
  EXPECT_GE(label.height(), f.NormOntbreektLabel->heightForWidth(label.width()));
  // The lower edge of the list is converted to form coordinates, as the list may sit inside
  // another widget. The label's own geometry is relative to its parent, so these comparisons take
  // the label to be a direct child of the form.
  EXPECT_GE(label.top(), f.NormComboBox->mapTo(&f, QPoint(0, f.NormComboBox->height())).y());
  const auto* situation = f.findChild<QGroupBox*>();
  ASSERT_NE(situation, nullptr);
  EXPECT_LE(label.bottom(), situation->geometry().top());
  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((dir / "harmonischen_zonder_normen.png").string())));
  LoadedTypeFiles.FileNaam1 = before;
}

TEST(HarmonicDialog, PresetsFillOnlyThePercentages) {
  EnsureApplication();
  // The options are global and may already exist from another test; only a set made here is freed
  // at the end.
  const bool made = ProgramOptions == nullptr;
  if (made) CreateProgramOptions();
  auto& calc = ProgramOptions->Calc;
  // Each preset and field gets its own number: preset 3, field 2 becomes 32. A wrong preset or two
  // swapped fields therefore cannot give the expected result.
  for (int p = 1; p <= 7; ++p)
    for (int k = 1; k <= 4; ++k) calc.PresetPercentages[p][k] = 10 * p + k;
  // Names 5 to 7 belong to the three own presets; the empty one in the middle is there to check
  // that its menu item is hidden.
  calc.PresetNamen[5] = "Zomer";
  calc.PresetNamen[6] = "";
  calc.PresetNamen[7] = "Winter";
  const TNorms norms;
  THarmonischenLoadflowForm f;
  f.SetUp(Control("EN 50160"));
  // Each case has either a button or a menu item, the other being null. The cases run on the same
  // form, so every preset must overwrite the percentages of the one before.
  const struct {
    QToolButton* button;
    QAction* item;
    int preset;
  } cases[] = {{f.NachtSpeedButton, nullptr, 1}, {f.MiddagSpeedButton, nullptr, 3}, {f.AvondSpeedButton, nullptr, 4},
               {nullptr, f.OchtendItem, 2},      {nullptr, f.Eigen1Item, 5},        {nullptr, f.Eigen3Item, 7}};
  for (const auto& c : cases) {
    if (c.button != nullptr) c.button->click();
    else c.item->trigger();
    THarmLFControl out;
    f.Getout(out);
    EXPECT_EQ(out.Algemeen.OpwekkingSchalingsPercentage, 10 * c.preset + 1) << c.preset;
    EXPECT_EQ(out.Algemeen.BelastingSchalingsPercentage, 10 * c.preset + 2) << c.preset;
    EXPECT_EQ(out.Algemeen.PVSchalingsPercentage, 10 * c.preset + 3) << c.preset;
    EXPECT_EQ(out.Algemeen.WindSchalingsPercentage, 10 * c.preset + 4) << c.preset;
    EXPECT_EQ(out.Norm, "EN 50160");
    EXPECT_TRUE(out.BelastingImpedantieMeenemen);
  }
  f.PrepareOtherPresets();
  EXPECT_EQ(f.Eigen1Item->text(), "Zomer");
  EXPECT_TRUE(f.Eigen1Item->isVisible());
  EXPECT_FALSE(f.Eigen2Item->isVisible());
  EXPECT_TRUE(f.Eigen3Item->isVisible());
  if (made) FreeProgramOptions();
}

TEST(HarmonicDialog, OutOfRangeKeepsTheDialogOpenAndItsPicture) {
  EnsureApplication();
  const TNorms norms;
  THarmonischenLoadflowForm f;
  f.SetUp(Control("EN 50160"));
  f.show();
  QCoreApplication::processEvents();
  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((dir / "harmonischen_dialoog.png").string())));
  std::vector<std::string> reports;
  // Collects the messages instead of showing them. The lambda refers to the local vector, so the
  // presenter has to be reset before this test returns.
  SetNumericEditErrorPresenter([&](QWidget*, const QString& m) { reports.push_back(m.toStdString()); });
  f.WindSchalingPercentageEdit->setText("151");
  // QLineEdit::setText clears the modified flag, so the flag has to be set after the text, not
  // before.
  f.WindSchalingPercentageEdit->setModified(true);  // as typed
  f.accept();
  // Rejected is also the result of a dialog that has not been closed yet, so only together with
  // the visibility check below does this show that accept was refused.
  EXPECT_EQ(f.result(), QDialog::Rejected);  // still open
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(reports.size(), 1u);
  // The limit itself is allowed: 151 was refused, 150 closes the dialog.
  f.WindSchalingPercentageEdit->setText("150");
  f.WindSchalingPercentageEdit->setModified(true);
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  SetNumericEditErrorPresenter(nullptr);
}

// Nodes with a harmonic spectrum of their own: the fifth and seventh at the given percentages.
TKnooppunt* SpectrumNode(lf_test::TLFNet& t, const char* name, double unom, double p5, double p7) {
  // Percentages are turned into volts against the fundamental U1: 230 V for a node below 1 kV,
  // otherwise unom in volts. At 0.4 kV, 4 percent gives 9.2 V. All phase and line fundamentals are
  // equal, and Uan and Uab get the same harmonics, so either gives the same percentage.
  TKnooppunt* n = t.Node(unom);
  n->Naam = name;
  n->Selected = true;
  n->Resultaten.Include(b9H);
  n->H9Result = new TH9KnoopResult();
  TH9KnoopResult& r = *n->H9Result;
  const double U1 = unom < 1 ? 230.0 : unom * 1000.0;
  r.Uan_lf = r.Ubn_lf = r.Ucn_lf = r.Uab_lf = r.Uac_lf = r.Ubc_lf = {U1, 0.0};
  r.Uan[5] = r.Uab[5] = {U1 * p5 / 100.0, 0.0};
  r.Uan[7] = r.Uab[7] = {U1 * p7 / 100.0, 0.0};
  return n;
}

TEST(HarmonicChartWindow, SeriesPerSelectedObjectTabsAndNormLimits) {
  EnsureApplication();
  const TNorms norms;
  // The first index picks the voltage level (1 for the low-voltage series, 2 for the
  // medium-voltage one), the second the harmonic order. The 20.0 belongs to a series that stays
  // hidden here, and would show in the axis if hidden limits were counted.
  HarmonicsNormTypes[0]->Umax[1][5] = 6.0;
  HarmonicsNormTypes[0]->Umax[1][7] = 9.0;  // above every bar
  HarmonicsNormTypes[0]->Umax[2][5] = 20.0;
  lf_test::TLFNet t;
  SpectrumNode(t, "K1", 0.4, 4.0, 3.0);
  SpectrumNode(t, "K2", 0.4, 7.0, 1.0);
  // Its 9 percent bars would be the largest, but an unselected node must not get a bar set; the
  // count of 2 below checks that.
  SpectrumNode(t, "niet geselecteerd", 0.4, 9.0, 9.0)->Selected = false;
  t.net->HarmLFResult = new THarmLFNetwerkResult();
  // The chart takes the norm from the control stored with the results, so this has to be filled
  // before Setup.
  t.net->HarmLFResult->Control.Norm = "EN 50160";

  THarmonischenGrafiekForm f;
  f.Setup(t.net, t.sheet, b9H);
  f.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.PageControl1->isTabVisible(0));
  EXPECT_FALSE(f.PageControl1->isTabVisible(1));  // no branch selected
  EXPECT_FALSE(f.PageControl1->isTabVisible(2));
  EXPECT_TRUE(f.LS);
  EXPECT_FALSE(f.MS);
  QChart* c = f.KnooppuntChart->chart();
  QBarSeries* bars = nullptr;
  std::vector<QScatterSeries*> limits;
  for (QAbstractSeries* s : c->series()) {
    if (auto* b = qobject_cast<QBarSeries*>(s)) bars = b;
    if (auto* l = qobject_cast<QScatterSeries*>(s)) limits.push_back(l);
  }
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->count(), 2);
  EXPECT_EQ(bars->barSets()[0]->label(), "K1");
  // The bars start at the second harmonic, so order n is at index n - 2: the fifth is at index 3.
  EXPECT_NEAR(bars->barSets()[1]->at(5 - 2), 7.0, 1e-9);
  EXPECT_EQ(bars->barSets()[1]->color(), QColor(0xFF0000));
  // The width grows with the number of nodes shown: two nodes at 25 percent each fill half of a
  // category.
  EXPECT_NEAR(bars->barWidth(), 2 * 25 / 100.0, 1e-9);
  ASSERT_EQ(limits.size(), 3u);
  EXPECT_EQ(limits[0]->name(), "EN 50160, LS");
  EXPECT_EQ(limits[0]->count(), 2);
  EXPECT_TRUE(limits[0]->isVisible());
  EXPECT_FALSE(limits[1]->isVisible());  // no medium-voltage node shown
  EXPECT_FALSE(limits[2]->isVisible());  // no points at all
  // The axis reaches the limits shown, above the largest bar, and no further than that.
  QValueAxis* values = nullptr;
  // The chart has more than one axis; the value axis is recognised by its object name.
  for (QAbstractAxis* a : c->axes())
    if (a->objectName() == "values") values = qobject_cast<QValueAxis*>(a);
  ASSERT_NE(values, nullptr);
  // The highest visible limit is 9.0 at the seventh harmonic, while the largest bar is 7.0, so an
  // axis fitted to the bars alone could cut off that limit.
  EXPECT_GE(values->max(), 9.0);
  EXPECT_LT(values->max(), 20.0);

  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((dir / "harmonischen_grafiek.png").string())));
  f.CopyActiveChart();
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->data("image/svg+xml").startsWith("<?xml"));
  EXPECT_TRUE(copied->hasImage());

  // Nothing selected: every tab hidden.
  for (TKnooppunt* n : t.net->KnoopLijst) n->Selected = false;
  // The selection flags were changed directly on the nodes, so the form has to be told to read
  // them again.
  f.Redraw();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.PageControl1->isTabVisible(i)) << i;
  f.hide();
  // The chart itself outlives hiding the window, but its series are gone by now, so the series
  // pointers collected above must not be used from here on.
  EXPECT_TRUE(c->series().isEmpty());
}

}  // namespace
}  // namespace fharmonischen_test
}  // namespace wexa
