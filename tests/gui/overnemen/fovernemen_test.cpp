// The take-over dialog: its caption from the two window captions, the kinds it leaves out,
// "Alles selecteren" reaching the hidden kinds as well, what the choices give the engine,
// Cancel, and a picture of it.
#include "gui/fovernemen.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "testmappen.h"

namespace wexa {
namespace fovernemen_test {
namespace {

void EnsureApplication() {
  if (QApplication::instance()) return;
  // Static because QApplication refers to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "fovernemen_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

TEST(OvernemenForm, CaptionHiddenKindsAndSelectAll) {
  EnsureApplication();
  TOvernemenForm f;
  // One path is written with slashes and the other with a drive and backslashes; the caption must
  // keep only the file name of either. The target comes before the source here, the reverse of
  // their order in the caption.
  f.Setup(nullptr, nullptr, "/home/netten/doel.wnf", "C:\\netten\\bron.wnf");
  f.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.windowTitle().toStdString(), "Overnemen uit bron.wnf in doel.wnf");
  for (QCheckBox* hidden : {f.SynmotCheckBox, f.AsynmotGroepCheckBox, f.WindturbineCheckBox, f.PVCheckBox,
                            f.TrafoBelCheckBox, f.SpoelCheckBox, f.VerbindingCheckBox, f.DwTrafoCheckBox,
                            f.LastschakelaarCheckBox, f.VerklikkerCheckBox, f.GedragCheckBox, f.RailsysteemCheckBox})
    EXPECT_FALSE(hidden->isVisible()) << hidden->text().toStdString();
  EXPECT_TRUE(f.AansluitingCheckBox->isVisible());
  EXPECT_TRUE(f.AlleObjecten());
  EXPECT_TRUE(f.AlleBladen());

  // Soorten gives the choices as they stand at the call, so this value stays empty when boxes are
  // ticked later and a new call is needed.
  TOvernemenSoorten none = f.Soorten();
  EXPECT_FALSE(none.Elementen[ekPV] || none.Knooppunt || none.Takken[tkKabel]);
  // Ticks the boxes of this group including the invisible ones, which is how ekPV and the other
  // hidden element kinds become chosen.
  TOvernemenForm::CheckAllIn(f.ElementenGroupBox, true);
  const TOvernemenSoorten all = f.Soorten();
  // The kind is cast to int for the failure text, since a uint8_t would be printed as a character.
  for (uint8_t kind = 1; kind <= 15; ++kind) EXPECT_TRUE(all.Elementen[kind]) << int(kind);
  EXPECT_FALSE(all.Takken[tkKabel]);  // another group's boxes stay
  // The first button of each radio group is the limited choice: after the clicks neither all
  // objects nor all sheets are asked for.
  f.InhoudRadioGroup->button(0)->click();
  f.SheetRadioGroup->button(0)->click();
  EXPECT_FALSE(f.AlleObjecten());
  EXPECT_FALSE(f.AlleBladen());
  TOvernemenForm::CheckAllIn(f.ElementenGroupBox, false);
  EXPECT_FALSE(f.Soorten().Elementen[ekSynMot]);

  f.Buttons->button(QDialogButtonBox::Cancel)->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST(OvernemenForm, Picture) {
  EnsureApplication();
  TOvernemenForm f;
  f.Setup(nullptr, nullptr, "voorbeeld.wnf", "voorbeeld kopie.wnf");
  // Two ticked boxes among unticked ones let the picture show both states.
  f.KabelCheckBox->setChecked(true);
  f.KnooppuntCheckBox->setChecked(true);
  f.show();
  QCoreApplication::processEvents();
  const std::filesystem::path dir = test::Schermafdrukken();
  std::filesystem::create_directories(dir);
  const QImage image = f.grab().toImage();
  EXPECT_GT(image.width(), 300);
  EXPECT_TRUE(image.save(QString::fromStdString((dir / "overnemen.png").string())));
  // No label is cut off: every check box shows its whole text.
  for (QCheckBox* box : f.findChildren<QCheckBox*>()) {
    // Hidden boxes get no place in the layout, so their width says nothing about cut-off text.
    if (!box->isVisible()) continue;
    // sizeHint is the width needed for the box with its whole text; a narrower box would cut it
    // off.
    EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
  }
}

}  // namespace
}  // namespace fovernemen_test
}  // namespace wexa
