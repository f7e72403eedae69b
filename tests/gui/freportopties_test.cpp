// The report options dialog: what showing loads, what OK stores and Cancel keeps, the
// controls that follow the destination, and a picture of it per destination.
#include "gui/freportopties.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <filesystem>

#include "core/attributes/rapportdefinities.h"
#include "testmappen.h"

namespace wexa {
namespace freportopties_test {
namespace {

// Qt allows one application object per process, so the first test makes it and later ones find it.
// QApplication keeps references to argc and argv, which is why they are static: locals would be
// gone once this function returns.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "freportopties_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Events are processed before returning, so the checks that follow see the form after its pending
// show and layout work.
void Show(TReportOptionsForm& f) {
  f.show();
  QCoreApplication::processEvents();
}

// Goes through the real button, so the form's own OK or Cancel handling runs. The box must hold
// the button asked for: button() returns null for one it lacks.
void Press(TReportOptionsForm& f, QDialogButtonBox::StandardButton which) {
  f.Buttons->button(which)->click();
  QCoreApplication::processEvents();
}

TEST(ReportOptionsForm, ShowLoadsOkStoresCancelKeeps) {
  EnsureApplication();
  // The options are one global shared by the tests, so each test starts from the defaults and puts
  // them back at its end.
  ReportOutputOptions = TReportOptions{};
  ReportOutputOptions.Doel = 1;
  ReportOutputOptions.Sortering = 2;
  ReportOutputOptions.Eigenschappen = true;
  TReportOptionsForm f;
  f.SetUp(false, false);
  Show(f);
  EXPECT_FALSE(f.SheetGroup->isEnabled());
  EXPECT_FALSE(f.ComplexGroup->isVisibleTo(&f));
  EXPECT_FALSE(f.RepeatTakCheckBox->isVisibleTo(&f));
  EXPECT_EQ(f.DoelRadioGroup->checkedId(), 1);
  EXPECT_EQ(f.SorteerRadioGroup->checkedId(), 2);
  EXPECT_TRUE(f.EigenschappenCheckBox->isChecked());
  // Orientation 0: neither is on, and OK keeps the 0.
  EXPECT_FALSE(f.WordStaandRadioButton->isChecked());
  EXPECT_FALSE(f.WordLiggendRadioButton->isChecked());
  Press(f, QDialogButtonBox::Ok);
  EXPECT_EQ(ReportOutputOptions.Word.PageOrientation, 0);
  EXPECT_EQ(ReportOutputOptions.Doel, 1);
  // Never set here, so the true comes from the defaults and has to survive an OK.
  EXPECT_TRUE(ReportOutputOptions.ComplexAsReal);  // the hidden group keeps its value

  // Cancel after changing everything leaves the options, and the next showing shows them.
  const TReportOptions before = ReportOutputOptions;
  Show(f);
  // Destination 2 against the stored 1, and sorting 4 against 2 below: a Cancel that stored
  // anything would show in the comparison.
  f.DoelRadioGroup->button(2)->setChecked(true);
  f.InhoudRadioGroup->button(1)->setChecked(true);
  f.SorteerRadioGroup->button(4)->setChecked(true);
  f.GrafischCheckBox->setChecked(true);
  f.CommentaarCheckBox->setChecked(true);
  f.ExcelLiggendRadioButton->setChecked(true);
  f.ExcelRasterlijnenCheckBox->setChecked(true);
  Press(f, QDialogButtonBox::Cancel);
  EXPECT_EQ(ReportOutputOptions, before);
  Show(f);
  // The same form object is shown again with the cancelled choices still made in it, so the 1
  // proves that showing reloads the controls.
  EXPECT_EQ(f.DoelRadioGroup->checkedId(), 1);
  EXPECT_FALSE(f.GrafischCheckBox->isChecked());
  EXPECT_FALSE(f.ExcelLiggendRadioButton->isChecked());

  // OK stores what was chosen.
  f.DoelRadioGroup->button(2)->setChecked(true);
  f.SheetRadioGroup->button(1)->setChecked(true);
  f.InhoudRadioGroup->button(1)->setChecked(true);
  f.ExcelLiggendRadioButton->setChecked(true);
  f.ExcelEenPaginaBreedCheckBox->setChecked(true);
  f.WordRasterlijnenCheckBox->setChecked(false);
  Press(f, QDialogButtonBox::Ok);
  EXPECT_EQ(ReportOutputOptions.Doel, 2);
  EXPECT_TRUE(ReportOutputOptions.AllSheets);
  EXPECT_TRUE(ReportOutputOptions.AllObjects);
  // ExcelLiggendRadioButton is stored as 2; 0 stands for neither button on, as checked for Word
  // above.
  EXPECT_EQ(ReportOutputOptions.Excel.PageOrientation, 2);
  EXPECT_TRUE(ReportOutputOptions.Excel.FitPageWidth);
  EXPECT_FALSE(ReportOutputOptions.Word.Tabellijnen);
  ReportOutputOptions = TReportOptions{};
}

TEST(ReportOptionsForm, TheDestinationRulesPicturesAndPagesAndEachIsPictured) {
  EnsureApplication();
  ReportOutputOptions = TReportOptions{};
  TReportOptionsForm f;
  f.SetUp(true, false);
  Show(f);
  const auto dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  // Indexed by the destination's button id, so the order must match the ids 0, 1 and 2.
  const char* files[] = {"rapportinstellingen_tekst.png", "rapportinstellingen_word.png",
                         "rapportinstellingen_excel.png"};
  for (int doel = 0; doel < 3; ++doel) {
    f.DoelRadioGroup->button(doel)->setChecked(true);
    QCoreApplication::processEvents();
    // Destination 0 has the pictures box off and pages 1 and 2 hidden; 1 shows only page 1 of the
    // two, and 2 only page 2.
    EXPECT_EQ(f.GrafischCheckBox->isEnabled(), doel != 0);
    EXPECT_EQ(f.PageControl->isTabVisible(1), doel == 1);
    EXPECT_EQ(f.PageControl->isTabVisible(2), doel == 2);
    EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString((dir / files[doel]).string())));
    // Looks for cut-off captions: a button whose hint is 120 wide passes from 118. Buttons on
    // hidden pages are skipped, as they may not have been laid out.
    for (const QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
      if (b->isVisible() && !b->text().isEmpty()) {
        EXPECT_GE(b->width(), b->sizeHint().width() - 2) << b->text().toStdString();
      }
    }
  }
  f.hide();
  ReportOutputOptions = TReportOptions{};
}

}  // namespace
}  // namespace freportopties_test
}  // namespace wexa
