// The dialogs of the result commands on the bundled low-voltage example after its network
// loading along the bundled profile: the time pick list (its calculated moments, its columns,
// the chosen step), the case dialog storing and choosing, and the export options; each
// painted into a picture under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <filesystem>
#include <memory>

#include "core/calc/patronen.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/exchange/excelexport.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/casustooltip.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/resultaatdiensten.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fcasus.h"
#include "gui/network/fexportopties.h"
#include "gui/network/fnetwerk.h"
#include "gui/network/fviewtijd.h"
#include "gui/network/resultaatkoppeling.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace resultaatdialogen_gui_test {
namespace {

namespace fs = std::filesystem;

class Dialogen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      static int argc = 1;
      static char naam[] = "resultaatdialogen_gui_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    dir_ = test::RunMap() / ("resultaatdialogen_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    v = std::make_unique<TNetwerkVenster>();
    ASSERT_TRUE(v->MOpenNetwerk(kopie.string(), 0));
    ui.Strict = false;  // the run's own messages
    v->DoNetbelastingsBerekening(voorbeeld_test::ProfielNetbelasting(), ProgramOptions->Calc);
    ui.Strict = true;
    ui.Asked.clear();
    ASSERT_EQ(v->ActiveResultaat, bLS);
    ASSERT_NE(v->Net().LSResult, nullptr);
  }
  void TearDown() override {
    v.reset();
    fs::remove_all(dir_);
  }
  static void Bewaar(QWidget& w, const char* naam) {
    const fs::path p = test::Schermafdrukken();
    fs::create_directories(p);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString((p / naam).string())));
  }

  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  std::unique_ptr<TNetwerkVenster> v;
  fs::path dir_;
};

TEST_F(Dialogen, ThePickListShowsTheCalculatedMomentsInColumnsAndGivesTheChosenStep) {
  TNetwerk& n = *v->Netwerk();
  n.LSResult->Berekend[1] = false;  // a moment that failed is not offered
  size_t berekend = 0;
  for (bool b : n.LSResult->Berekend) berekend += b ? 1 : 0;
  TSelecteerViewtijdForm f;
  f.Setup(&n, bLS);
  f.resize(520, 320);
  f.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(static_cast<size_t>(f.ListBox1->count()), berekend);
  EXPECT_EQ(f.ListBox1->item(0)->text().toStdString(), FormatCalculationMomentText(n.LSResult->Control.ProfielTijden[0]));
  EXPECT_EQ(f.ListBox1->item(1)->text().toStdString(), FormatCalculationMomentText(n.LSResult->Control.ProfielTijden[2]));
  EXPECT_EQ(f.Kolommen(), ViewtijdKolommen(f.ListBox1->width()));
  EXPECT_GE(f.Kolommen(), 4);
  Bewaar(f, "tijd_selecteren.png");
  EXPECT_EQ(f.GetOut(), -1);  // nothing chosen yet
  f.ListBox1->setCurrentRow(1);
  EXPECT_EQ(f.GetOut(), 2);
  f.resize(200, 320);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.Kolommen(), 1);
  f.hide();
  // Another kind has no steps: the list stays empty.
  f.Setup(&n, bKRT);
  f.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.ListBox1->count(), 0);
  EXPECT_EQ(f.GetOut(), -1);
}

// At the keyboard: Enter in the list chooses the selected case as OK does, Escape cancels.
TEST_F(Dialogen, TheCaseDialogTakesEnterAsOkAndEscapeAsCancel) {
  TNetwerk& n = *v->Netwerk();
  BewaarCasus(n, MaakCasus(n, bLS, "Ochtend", 46001.25));
  TCasusForm f;
  const auto druk = [&f](int toets) {
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(f.ListView, &neer);
  };
  f.Setup(&n, bLS, 2);
  f.show();
  QCoreApplication::processEvents();
  f.ListView->setFocus();
  f.ListView->setCurrentItem(f.ListView->topLevelItem(0));
  druk(Qt::Key_Return);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.SelectedCase, n.Cases[0]);
  f.Setup(&n, bLS, 2);
  f.show();
  QCoreApplication::processEvents();
  f.ListView->setFocus();
  druk(Qt::Key_Escape);
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(f.SelectedCase, nullptr);
  EXPECT_EQ(n.Cases.size(), 1u);
}

TEST_F(Dialogen, TheCaseDialogAddsRenamesDeletesAndChoosesOnlyOnOk) {
  TNetwerk& n = *v->Netwerk();
  BewaarCasus(n, MaakCasus(n, bLS, "Ochtend", 46001.25));
  TCasusForm f;
  // Storing: a new row for the shown results, its name open for typing.
  f.Setup(&n, bLS, 1);
  f.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(f.ListView->topLevelItemCount(), 2);
  EXPECT_TRUE(f.AddButton->isEnabled());
  EXPECT_EQ(f.ListView->topLevelItem(0)->text(0), "Ochtend");
  EXPECT_EQ(f.ListView->topLevelItem(1)->text(0), "");
  EXPECT_FALSE(f.ListView->topLevelItem(1)->text(1).isEmpty());
  f.ListView->topLevelItem(1)->setText(0, "Avond");
  Bewaar(f, "casus_bewaren.png");
  // Cancel: the network as it was, the new case gone.
  f.reject();
  ASSERT_EQ(n.Cases.size(), 1u);
  EXPECT_EQ(n.Cases[0]->Naam, "Ochtend");
  f.Setup(&n, bLS, 1);
  f.show();
  QCoreApplication::processEvents();
  f.ListView->topLevelItem(1)->setText(0, "Avond");
  f.accept();
  EXPECT_TRUE(f.Gewijzigd());
  ASSERT_EQ(n.Cases.size(), 2u);
  EXPECT_EQ(n.Cases[1]->Naam, "Avond");
  // Choosing: nothing added; a deleted row frees its case on OK, the selected row is chosen.
  f.Setup(&n, bLS, 2);
  f.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(f.ListView->topLevelItemCount(), 2);
  EXPECT_FALSE(f.DeleteButton->isEnabled());
  EXPECT_TRUE(f.ListView->toolTip().isEmpty());
  f.ListView->topLevelItem(0)->setSelected(true);
  EXPECT_TRUE(f.DeleteButton->isEnabled());
  Bewaar(f, "casus_kiezen.png");
  // The selected case's settings are the list's tooltip: the period of the network loading first.
  const QString tip = f.ListView->toolTip();
  EXPECT_EQ(tip.toStdString(), CasusTooltip(*n.Cases[0], n.Valuta));
  EXPECT_TRUE(tip.startsWith("Periode: ")) << tip.toStdString();
  QToolTip::showText(f.ListView->mapToGlobal(QPoint(40, 40)), tip, f.ListView);
  QCoreApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) Bewaar(*w, "casus_tooltip.png");
  QToolTip::hideText();
  f.DeleteButtonClick();
  ASSERT_EQ(f.ListView->topLevelItemCount(), 1);
  f.ListView->topLevelItem(0)->setSelected(true);
  TCalcCase* avond = n.Cases[1];
  f.accept();
  EXPECT_TRUE(f.Gewijzigd());
  EXPECT_EQ(f.SelectedCase, avond);
  ASSERT_EQ(n.Cases.size(), 1u);
  EXPECT_EQ(n.Cases[0], avond);
  // Choosing without a selection, nothing touched: no case, no change.
  f.Setup(&n, bLS, 2);
  f.show();
  QCoreApplication::processEvents();
  f.accept();
  EXPECT_EQ(f.SelectedCase, nullptr);
  EXPECT_FALSE(f.Gewijzigd());
  // Wired into the window, the case commands are offered.
  KoppelResultaatDialogen(*v, nullptr);
  TActieStaatSet s = HideUnusedActions(OntwerpStaat());
  v->RibbonStaat(s);
  EXPECT_TRUE(s["ResultatenCasusBewarenAction"].Enabled);
  EXPECT_TRUE(s["BerekenenCasusAction"].Enabled);
  EXPECT_TRUE(s["ViewtijdSelectAction"].Enabled);
  EXPECT_TRUE(s["ResultatenExporterenAction"].Enabled);
}

TEST_F(Dialogen, TheExportOptionsShowAndKeepTheChoicesWithoutTheNetworkDataForResults) {
  const TExportOptions eerder = CurrentExportOptions;
  CurrentExportOptions.AllSheets = true;
  CurrentExportOptions.AllObjects = false;
  CurrentExportOptions.Save = true;
  CurrentExportOptions.SaveAsFileNaam = "vast.xlsx";
  TExportOptionsForm f;
  f.ToonGegevens(false);
  f.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.GegevensGroupBox->isVisible());
  EXPECT_TRUE(f.BladAlle->isChecked());
  EXPECT_TRUE(f.InhoudGeselecteerd->isChecked());
  EXPECT_TRUE(f.OpslaanCheckBox->isChecked());
  Bewaar(f, "exportinstellingen_resultaten.png");
  f.BladActief->setChecked(true);
  f.SluitenCheckBox->setChecked(true);
  f.accept();
  EXPECT_FALSE(CurrentExportOptions.AllSheets);
  EXPECT_TRUE(CurrentExportOptions.Close);
  EXPECT_EQ(CurrentExportOptions.SaveAsFileNaam, "vast.xlsx");
  CurrentExportOptions = eerder;
}

TEST_F(Dialogen, TheWindowDrawsTheMomentSteppedToAndTheWholeRangeAgain) {
  ui.Strict = false;  // the summary of each shown moment
  TNetwerkForm f(nullptr);
  // The size of a maximised window: the streets sheet fitted into it shows its texts.
  f.resize(1600, 1000);
  f.show();
  TNetwerkVenster& w = f.Venster();
  ASSERT_TRUE(w.MOpenNetwerk((dir_ / "lv-example.wnf").string(), 0));
  f.Bladen()->setCurrentIndex(f.Bladen()->count() - 1);  // the streets
  w.DoNetbelastingsBerekening(voorbeeld_test::ProfielNetbelasting(), ProgramOptions->Calc);
  ASSERT_EQ(w.ActiveResultaat, bLS);
  // Each picture once the window lays its texts out no further.
  const auto gezet = [&] {
    QCoreApplication::processEvents();
    (void)TSheetTextLayout::For(w.Net(), w.ActiveSheet, true);
    return f.grab().toImage();
  };
  const QImage bereik = gezet();
  // The evening peak of the profile: its moment drawn, then back to the whole range.
  for (int k = 0; k < 76; ++k) w.MResultModeViewTijdSelect(2);
  EXPECT_EQ(w.Net().LSResult->ViewIndex, 76 - 1);
  const QImage moment = gezet();
  Bewaar(f, "netwerkvenster_netbelasting_moment.png");
  w.MResultModeViewTijdSelect(1);
  EXPECT_EQ(gezet(), bereik);
  EXPECT_NE(moment, bereik);
}

}  // namespace
}  // namespace resultaatdialogen_gui_test
}  // namespace wexa
