// The new-network wizard window driven as a user would: the general page, a direction that fails
// its test, one that passes, "Voltooien"; both pages painted into pictures.
#include "gui/network/fwizard.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/numericedit.h"
#include "gui/schermafdruk.h"
#include "platform/locale.h"
#include "platform/uifake.h"

namespace wexa {
namespace {

class WizardVenster : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    schermafdruk::ZorgVoorApplicatie();
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST_F(WizardVenster, ADirectionIsTestedAndTheWizardFinishes) {
  TWizardForm f;
  f.Reset();
  EXPECT_FALSE(f.VorigeKnop->isEnabled());
  EXPECT_FALSE(f.VolgendeKnop->isEnabled());
  ASSERT_GT(f.Trafotype->count(), 0);
  f.Trafotype->setCurrentIndex(f.Trafotype->findText("400 kVA 10/0,4 kV Dyn5"));
  f.Sk2nom->WriteValue(300);
  f.AantalRichtingen->setValue(1);
  EXPECT_TRUE(f.VolgendeKnop->isEnabled());
  // The overview picture beside the inputs; the lighting kind has no branch positions.
  EXPECT_TRUE(f.Overzicht->isVisibleTo(&f));
  EXPECT_TRUE(f.Overzicht->Takken());
  schermafdruk::Schermafdruk(f, "wizard_algemeen");
  f.Verlichting->setChecked(true);
  EXPECT_FALSE(f.Overzicht->Takken());
  schermafdruk::Schermafdruk(f, "wizard_algemeen_verlichting");
  f.Belasting->setChecked(true);
  EXPECT_TRUE(f.Overzicht->Takken());
  f.show();  // every showing starts on the general page
  f.Volgende();
  ASSERT_EQ(f.ActueleRichting(), 1);
  EXPECT_EQ(f.BelastingRijen[0].Naam->text(), "LS-A1");
  EXPECT_EQ(f.BelastingRijen[1].Naam->text(), "A1-A2");
  // A length without a cable type is refused and the page stays.
  f.BelastingRijen[0].Lengte->setText("100");
  f.BelastingRijen[0].Lengte->setModified(true);  // as typed
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(f.Voltooien());
  EXPECT_EQ(ui.Asked.back().Text, "Kabeltype of lengte niet ingevuld.");
  EXPECT_EQ(f.ActueleRichting(), 1);
  f.BelastingRijen[0].Kabeltype->setCurrentIndex(f.BelastingRijen[0].Kabeltype->findText("4x150 Al XLPE"));
  f.resize(1000, 900);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(
      QString::fromStdString((schermafdruk::Schermafdrukken() / "wizard_richting.png").string())));
  ASSERT_GT(f.BelastingRijen[0].Kabeltype->currentIndex(), 0);
  EXPECT_TRUE(f.Voltooien());
  EXPECT_EQ(f.result(), QDialog::Accepted);
  const TWizardGegevens& g = WizardGegevens();
  EXPECT_EQ(g.AantalRichtingen, 1);
  EXPECT_EQ(g.Belastingen[0][0].Lengte, 100);
  EXPECT_NE(g.Belastingen[0][0].Kabeltype, nullptr);
  // The tap list of the chosen type carries its voltage per tap.
  EXPECT_TRUE(f.Trapstand->currentText().contains(" V)"));
}

}  // namespace
}  // namespace wexa
