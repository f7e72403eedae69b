// The house-connection dialog window on a connection of the low-voltage example and on the
// round-trip network's connection that carries every part: what each page shows, pictured; the
// part boxes bring their pages; a window opened read-only or without the map mode.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include "core/fileformat/testnetwerk_takken.h"
#include "core/model/elementen.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/vrijgeven.h"
#include "editorsgui.h"
#include "gui/editors/faansluiting.h"
#include "gui/editors/objectdialogen.h"
#include "gui/numericedit.h"

namespace wexa {
namespace aansluiting_gui_test {
namespace {

using editorsgui::ElkePagina;
using editorsgui::TVoorbeeldNet;
using schermafdruk::Schermafdruk;

// The tests take a connection from a network, fill the one dialog window with Vul, and compare its
// widgets, found by object name or through the form's accessors, with the model. The last two
// arguments of Vul say whether the window may be edited and whether the map mode is on. The final
// test goes through BewerkObject instead, with an object that has no dialog. The environment is
// registered here, during static initialisation, because googletest must know it before the tests
// run; googletest also deletes it.
[[maybe_unused]] ::testing::Environment* const omgeving =
    ::testing::AddGlobalTestEnvironment(new editorsgui::TOmgeving);

using AansluitingVenster = editorsgui::TVensterTest;

// Walks the nodes in list order and each node's elements, and returns the first connection whose
// name matches; an empty name matches any connection. The kind code is checked before the cast,
// since the list holds elements of other kinds too. The result is nullptr when nothing matches, so
// callers assert on it first.
TAansluiting* EersteAansluiting(TNetwerk& n, const std::string& naam = {}) {
  for (TKnooppunt* k : n.KnoopLijst)
    for (TElement* e : k->ElementLijst)
      if (GetElementKindCode(e) == ekAansluiting && (naam.empty() || e->Naam == naam))
        return static_cast<TAansluiting*>(e);
  return nullptr;
}

// The at() call throws on an element without presentations instead of reading past the end.
TElementPresentatie* Eerste(TElement* e) { return static_cast<TElementPresentatie*>(e->Presentaties.at(0)); }

TEST_F(AansluitingVenster, AConnectionOfTheLowVoltageExampleShowsItsDataOnEveryPage) {
  TVoorbeeldNet net("lv-example.wnf");
  ASSERT_TRUE(net.geopend);
  TAansluiting* a = EersteAansluiting(*net.n);
  ASSERT_NE(a, nullptr);
  TAansluitingForm& f = EnkelDialoog<TAansluitingForm>();
  f.Vul(*a, Eerste(a), *net.n, true, false);
  EXPECT_EQ(f.windowTitle(), "Aansluiting");
  EXPECT_EQ(f.findChild<QLineEdit*>("NaamEdit")->text().toStdString(), a->Naam);
  EXPECT_EQ(f.findChild<QLineEdit*>("AdresEdit")->text().toStdString(), a->Adres);
  EXPECT_EQ(f.findChild<QComboBox*>("KabeltypeComboBox")->currentText().toStdString(), a->Kabeltype->Naam);
  EXPECT_EQ(f.findChild<QComboBox*>("AansluitwaardeComboBox")->currentText().toStdString(), a->Aansluitwaarde);
  EXPECT_EQ(f.findChild<QComboBox*>("BeveiligingtypeComboBox")->currentText().toStdString(),
            a->Smeltveiligheidtype->Naam);
  // Without the map mode there is no panorama button.
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == "Cyclorama") EXPECT_TRUE(b->isHidden());
  ElkePagina(f, "aansluiting", QSize(900, 640));
  f.accept();
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(AansluitingVenster, EveryPartBehindTheMeterHasItsPage) {
  fileformat_test::TObjectRoundTripNetwork rond;
  TNetwerk& n = rond.t->net;
  TAansluiting* a = EersteAansluiting(n, "Dorpsstraat 1");
  ASSERT_NE(a, nullptr);
  TAansluitingForm& f = EnkelDialoog<TAansluitingForm>();
  f.Vul(*a, Eerste(a), n, true, true);
  // The isHidden call looks at the button's own state; isVisible would also be false when merely
  // its page or window is not shown.
  for (QPushButton* b : f.findChildren<QPushButton*>())
    if (b->text() == "Cyclorama") EXPECT_FALSE(b->isHidden());
  f.Paginas()->setCurrentIndex(1);
  QTabWidget* delen = f.DeelPaginas();
  // Every part the connection holds has its page; those it does not hold are hidden.
  const TAansluitingDialoog& l = f.Logica();
  // The part code d indexes Deel directly, but the tab's position is looked up through its page,
  // so the two orders need not agree.
  for (int32_t d = 0; d < adAantal; ++d)
    EXPECT_EQ(delen->isTabVisible(delen->indexOf(f.DeelPagina(d))), l.Deel[static_cast<size_t>(d)].Aan) << d;
  for (int i = 0; i < delen->count(); ++i) {
    if (!delen->isTabVisible(i)) continue;
    delen->setCurrentIndex(i);
    Schermafdruk(f, "aansluiting_deel_" + std::to_string(i), QSize(900, 640));
  }
  // The cable from the inverter to the meter box names itself over its fields.
  for (int32_t d : {adPV, adWindmolen}) {
    // The search starts at the part's own page because both parts use the same object names; from
    // the whole form it could find the other part's field.
    SCOPED_TRACE(d);
    auto* doorsnede = f.DeelPagina(d)->findChild<QComboBox*>("DoorsnedeComboBox");
    auto* lengte = f.DeelPagina(d)->findChild<QLineEdit*>("mm², lengte");
    ASSERT_TRUE(doorsnede && lengte);
    EXPECT_EQ(doorsnede->toolTip().toStdString(), "Doorsnede van de aansluitkabel");
    EXPECT_EQ(lengte->toolTip().toStdString(), "Lengte van de aansluitkabel");
  }
  // A part switched on brings its page to the front, switched off it hides it again.
  auto* wind = f.findChild<QCheckBox*>("WindmolenCheckBox");
  ASSERT_NE(wind, nullptr);
  // Each click toggles the box, so a box that starts on is first switched off. Starting on, it
  // goes off, on, off; starting off, it goes on, off. Either way the click before the
  // currentWidget check switches the part on.
  const bool was = wind->isChecked();
  if (was) wind->click();
  wind->click();
  EXPECT_EQ(delen->currentWidget(), f.DeelPagina(adWindmolen));
  wind->click();
  EXPECT_FALSE(delen->isTabVisible(delen->indexOf(f.DeelPagina(adWindmolen))));
  f.reject();
}

TEST_F(AansluitingVenster, AReadOnlyWindowOffersOnlyClosing) {
  TVoorbeeldNet net("lv-example.wnf");
  TAansluiting* a = EersteAansluiting(*net.n);
  ASSERT_NE(a, nullptr);
  const std::string naam = a->Naam;
  TAansluitingForm& f = EnkelDialoog<TAansluitingForm>();
  f.Vul(*a, Eerste(a), *net.n, false, false);
  EXPECT_TRUE(f.Knoppen()->button(QDialogButtonBox::Ok)->isHidden());
  // Setting the text from code works even on a read-only field, so there is a change that accept
  // could wrongly carry into the model.
  f.findChild<QLineEdit*>("NaamEdit")->setText("x");
  // The result is set to a known value first, so an Accepted left from earlier use of the window
  // cannot be mistaken for the outcome of this accept.
  f.setResult(QDialog::Rejected);
  f.accept();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(a->Naam, naam);
  f.reject();
  // Undoes the read-only state that Vul set above.
  f.ZetEditable(true);
}

TEST_F(AansluitingVenster, AKindWithoutADialogSaysSoAndChangesNothing) {
  TVoorbeeldNet net("lv-example.wnf");
  TKnooppunt* k = net.n->KnoopLijst.at(0);
  TSecundair* verklikker = CreateSecondary(net.n, skVerklikker, k, 1);
  // With Strict off, a message without a prepared answer is recorded in Asked, where the test
  // reads it back.
  ui.Strict = false;
  EXPECT_EQ(BewerkObject(nullptr, *net.n, *verklikker, nullptr, true), mrCancel);
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Dit object heeft geen eigenschappenvenster.");
  // The test made this object itself and frees it while the network it was created in still
  // exists.
  FreeSecondary(verklikker);
}

}  // namespace
}  // namespace aansluiting_gui_test
}  // namespace wexa
