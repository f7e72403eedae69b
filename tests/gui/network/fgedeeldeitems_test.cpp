// The dialogs of sheets and stored selections: what each writes back on OK and leaves on
// Cancel, read-only without OK, their pictures under the build folder, and the window's
// new-sheet and edit-growth commands through the dialogs.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <filesystem>
#include <memory>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/editors/fgroei.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/numericedit.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace fgedeeldeitems_test {
namespace {

namespace fs = std::filesystem;

// Returns at once when the process already has a QApplication, since Qt allows a single one. argc,
// naam and argv are static because QApplication keeps referring to them for as long as it lives,
// and the object itself is never deleted.
void ZorgVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "fgedeeldeitems_test";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

class ItemDialogen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ZorgVoorApplicatie();
    InitializeModelGlobals();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  // The hook is static and outlives the fixture, so a lambda set by one test would still answer
  // the dialogs of the next.
  void TearDown() override { TItemForm::Uitvoerder() = nullptr; }
  static void Bewaar(QWidget& w, const char* naam) {
    const fs::path p = test::Schermafdrukken();
    fs::create_directories(p);
    // A form that was not shown has no laid-out size yet; adjustSize gives it the size its layout
    // asks for before it is grabbed.
    w.adjustSize();
    EXPECT_TRUE(w.grab().toImage().save(QString::fromStdString((p / naam).string())));
  }
  static bool OkZichtbaar(const TItemForm& f) { return !f.Knoppen()->button(QDialogButtonBox::Ok)->isHidden(); }

  // The scope holds a reference to ui, so ui is declared first and destroyed last.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// Enter in the shared dialog frame: in an edit, a box or an editable list (its text selected, as
// Tab leaves it) it is OK; on a focused button it presses that button, "Annuleren" included.
TEST_F(ItemDialogen, EnterIsOkAndOnAFocusedButtonPressesThatButton) {
  QDialog d;
  auto* lay = new QVBoxLayout(&d);
  auto* edit = new QLineEdit;
  auto* knop = new QPushButton("Weergave");
  // With auto default off, Qt's own key handling leaves Enter on this button to the dialog's
  // default button, which makes the "Weergave" row a real test of the shared frame.
  knop->setAutoDefault(false);
  auto* tool = new QToolButton;
  tool->setText("~");
  auto* vinkje = new QCheckBox("Symmetrisch");
  auto* lijst = new QComboBox;
  lijst->setEditable(true);
  lijst->addItems({"Veld 1", "Veld 2"});
  for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(knop), static_cast<QWidget*>(tool),
                     static_cast<QWidget*>(vinkje), static_cast<QWidget*>(lijst)})
    lay->addWidget(w);
  QDialogButtonBox* knoppen = TItemForm::OkAnnuleren(d, *lay);
  // Holds the last signal that came in. A button press that also closed the dialog would overwrite
  // its own text with "OK" or "Annuleren" and fail the comparison.
  std::string gedrukt;
  QObject::connect(knop, &QPushButton::clicked, [&] { gedrukt = "Weergave"; });
  QObject::connect(tool, &QToolButton::clicked, [&] { gedrukt = "~"; });
  QObject::connect(&d, &QDialog::accepted, [&] { gedrukt = "OK"; });
  QObject::connect(&d, &QDialog::rejected, [&] { gedrukt = "Annuleren"; });
  const struct {
    QWidget* focus;
    const char* verwacht;
  } gevallen[] = {{edit, "OK"},        {vinkje, "OK"},  {lijst, "OK"},
                  {knop, "Weergave"},  {tool, "~"},     {knoppen->button(QDialogButtonBox::Cancel), "Annuleren"}};
  for (const auto& g : gevallen) {
    gedrukt.clear();
    // The round before may have closed the dialog, and a hidden dialog cannot hold the focus. Each
    // round therefore shows and activates it again and lets the events run before the focus is
    // set.
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    g.focus->setFocus(Qt::TabFocusReason);
    if (g.focus == lijst) lijst->lineEdit()->selectAll();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Sent to the widget that really has the focus, from where Qt passes a key that is not
    // accepted on to the parents, up to the dialog.
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    EXPECT_EQ(gedrukt, g.verwacht);
  }
}

TEST_F(ItemDialogen, TheSheetDialogWritesNameAndColourOnlyOnOk) {
  TSheet sheet;
  sheet.Nr = 2;
  sheet.Naam = "Blad 2";
  sheet.Kleur = 0x00FFFFFF;
  {
    TSheetForm form;
    form.Setup(sheet, true);
    EXPECT_EQ(form.windowTitle().toStdString(), "Blad");
    EXPECT_EQ(form.NaamEdit()->maxLength(), 25);
    form.NaamEdit()->setText("Noord");
    form.ZetKleur(0x00C0FFC0);
    Bewaar(form, "blad_dialoog.png");
    // One form is first rejected and then accepted. After reject the sheet still has "Blad 2",
    // while the form keeps what was entered, so accept can write "Noord" and the new colour.
    form.reject();
    EXPECT_EQ(sheet.Naam, "Blad 2");
    form.accept();
    EXPECT_EQ(sheet.Naam, "Noord");
    EXPECT_EQ(sheet.Kleur, 0x00C0FFC0);
  }
}

TEST_F(ItemDialogen, TheWindowMakesANewSheetAndEditsAGrowthThroughTheDialogs) {
  auto v = std::make_unique<TNetwerkVenster>();
  v->InitNieuwNetwerk();
  KoppelGedeeldeItemDialogen(v->GedeeldeDialogen, nullptr);
  // Takes the place of the user in the dialog, and its result tells the command whether OK was
  // chosen. The proposed name is "Blad 2" because the new network already has one sheet.
  TItemForm::Uitvoerder() = [](TItemForm& form) {
    EXPECT_EQ(form.NaamEdit()->text().toStdString(), "Blad 2");
    form.NaamEdit()->setText("Zuid");
    form.accept();
    return form.result() == QDialog::Accepted;
  };
  v->MNieuwSheet();
  ASSERT_EQ(v->Net().SheetLijst.size(), 2u);
  EXPECT_EQ(v->ActiveSheet->Naam, "Zuid");
  // Cancelled: the growth stays as it was and no step is kept.
  TGroei* g = CreateLoadGrowth(v->Netwerk());
  g->Naam = "G";
  v->Netwerk()->GroeiLijst.push_back(g);
  // This hook is separate from the one TearDown clears, so the test empties it itself after the
  // command. The text goes into the dialog's own field, and g must not notice it.
  DialoogUitvoerder<TGroeiForm>() = [](TGroeiForm& form) {
    form.Logica().Naam.Tekst = "weg";
    form.reject();
    return false;
  };
  // Counted after the new sheet was made, so that only a step added by the cancelled edit would
  // change the number.
  const size_t sessies = v->UndoSessions.size();
  // The answer to the question which growth to edit must be queued before the command that asks
  // it.
  ui.AnswerPick(true, {0});
  v->MEditBelastinggroei();
  DialoogUitvoerder<TGroeiForm>() = nullptr;
  EXPECT_EQ(g->Naam, "G");
  EXPECT_EQ(v->UndoSessions.size(), sessies);
}

}  // namespace
}  // namespace fgedeeldeitems_test
}  // namespace wexa
