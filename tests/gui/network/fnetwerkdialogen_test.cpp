// The paste dialog on the bundled example: filled, chosen from,
// and painted into pictures under the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/voorbeeldsuite.h"
#include "gui/network/fnetwerkdialogen.h"
#include "gui/network/fsplitsen.h"
#include "gui/network/ftypeupdate.h"
#include "gui/numericedit.h"
#include "gui/toetsenbord.h"
#include <QtWidgets/QSlider>
#include "core/model/takken.h"
#include "core/model/types.h"
#include "platform/stringlist.h"
#include "platform/locale.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace fnetwerkdialogen_test {
namespace {

namespace fs = std::filesystem;

// Runs the network dialogs against a private copy of the bundled example network, some built
// directly and some opened through the hooks that KoppelNetwerkDialogen sets on the window. SetUp
// opens the copy in v before each test, so a test can add elements or alter types without
// affecting the next one. The directly built dialogs are filled by Setup, shown, compared with the
// model and read back through GetOut or accept; the hooked ones are answered by a scripted
// TPersoon while the call is running. Plaatje gives the path for the pictures saved along the way.
class NetwerkDialogenForm : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!QApplication::instance()) {
      // QApplication keeps using argc and argv for as long as it lives, so they are static. The
      // application is never deleted, and the check above keeps a second one from being made in
      // the same process.
      static int argc = 1;
      static char naam[] = "fnetwerkdialogen_test";
      static char* argv[] = {naam, nullptr};
      new QApplication(argc, argv);
    }
    voorbeeld_test::BeginVoorbeeldSuite();
  }
  static void TearDownTestSuite() { voorbeeld_test::EindVoorbeeldSuite(); }
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown removes whole.
    dir_ = test::RunMap() / ("fnetwerkdialogen_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const fs::path kopie = dir_ / "lv-example.wnf";
    // Without overwrite_existing, copy_file would throw on a copy left by an aborted run that had
    // the same process id.
    fs::copy_file(voorbeeld_test::VoorbeeldBestand("lv-example.wnf"), kopie, fs::copy_options::overwrite_existing);
    // A fatal failure in SetUp keeps the test body from running, so the tests use v.Netwerk() and
    // v.ActiveSheet without checking them again.
    ASSERT_TRUE(v.MOpenNetwerk(kopie.string(), 0));
    ASSERT_NE(v.ActiveSheet, nullptr);
  }
  void TearDown() override { fs::remove_all(dir_); }
  static fs::path Plaatje(const char* naam) {
    const fs::path p = test::Schermafdrukken();
    fs::create_directories(p);
    return p / naam;
  }

  // The example's first cable with a part.
  TKabel* EersteKabel() {
    // The kind is tested before the cast, and cables without parts are passed over, so a caller
    // may read Kabeldelen[0] once it has ruled out null.
    for (TTak* t : v.Netwerk()->TakLijst)
      if (GetBranchKindCode(t) == tkKabel && !static_cast<TKabel*>(t)->Kabeldelen.empty())
        return static_cast<TKabel*>(t);
    return nullptr;
  }

  // The order of these members matters: scope refers to ui, and v is built after the scope and the
  // locale are in place. Destruction runs the other way, so v goes while all three still exist.
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
  TNetwerkVenster v;
  fs::path dir_;
};

TEST_F(NetwerkDialogenForm, ThePasteDialogShowsItsTextAndGivesTheChoiceBack) {
  TPlakkenSpeciaalForm f;
  f.Setup("Plak element(en) aan geselecteerde knooppunten");
  EXPECT_EQ(f.Omschrijving->text().toStdString(), "Plak element(en) aan geselecteerde knooppunten");
  // Starts as true, so the first check fails if GetOut leaves its argument alone.
  bool geen = true;
  f.GetOut(geen);
  EXPECT_FALSE(geen);
  f.PlakGeenSelecties->setChecked(true);
  f.GetOut(geen);
  EXPECT_TRUE(geen);
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("plakdialoog.png").string())));
  // The window's hooks reach these dialogs once coupled.
  KoppelNetwerkDialogen(v, nullptr);
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.PlakDialoog));
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.BeveiligingenStandaardiseren));
  EXPECT_TRUE(static_cast<bool>(v.NetwerkDialogen.TypeUpdaten));
  EXPECT_TRUE(static_cast<bool>(v.BewerkDialogen.KabelSplitsen));
  EXPECT_TRUE(static_cast<bool>(v.BewerkDialogen.KnooppuntSplitsen));
}

// The rail-system and mutual-coupling dialogs through the window's hooks, as a person answers
// them: the focus starts in the first field, Enter confirms, Escape cancels, and only a
// confirmed change counts.
TEST_F(NetwerkDialogenForm, TheRailSystemAndCouplingDialogsAnswerEnterAndEscape) {
  using toetsenbord::TPersoon;
  using toetsenbord::TStap;
  TNetwerk& n = *v.Netwerk();
  // Nodes 0 and 1 form the rail system, and node 2 is the shared far end of both connections.
  ASSERT_GE(n.KnoopLijst.size(), 3u);
  TRailSysteem* rail = CreateRailSystem(&n);
  rail->Naam = "R1";
  rail->Knooppunten = {n.KnoopLijst[0], n.KnoopLijst[1]};
  n.RailsysteemLijst.push_back(rail);
  TVerbinding* v1 = CreateConnection(&n, n.KnoopLijst[0], n.KnoopLijst[2]);
  TVerbinding* v2 = CreateConnection(&n, n.KnoopLijst[1], n.KnoopLijst[2]);
  v1->Naam = "Verbinding Noord";
  v2->Naam = "Verbinding Zuid";
  n.TakLijst.push_back(v1);
  n.TakLijst.push_back(v2);
  TMutueel* m = CreateMutualCoupling();
  m->Verbinding1 = v1;
  m->Verbinding2 = v2;
  n.MutueelLijst.push_back(m);
  KoppelNetwerkDialogen(v, nullptr);
  // Returns an action that runs on the open dialog before the step's key is pressed. It captures
  // bare pointers, which is fine for the string literals passed here.
  const auto naam = [](const char* tekst, const char* plaatje) {
    return [tekst, plaatje](QWidget* w) {
      w->findChild<QLineEdit*>("NaamEdit")->setText(tekst);
      EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString(Plaatje(plaatje).string())));
    };
  };
  // The rows run in order on the same rail, so each builds on the last. The first stores "Rek A",
  // the second types "Rek B" but cancels, and the third confirms "Rek A" as it stands, which
  // returns false.
  const struct {
    TStap stap;
    bool ok;
    const char* naam;
  } railGevallen[] = {
      {{false, Qt::Key_Return, naam("Rek A", "railsysteem.png")}, true, "Rek A"},
      {{false, Qt::Key_Escape, naam("Rek B", "railsysteem_annuleren.png")}, false, "Rek A"},
      {{false, Qt::Key_Return}, false, "Rek A"},  // confirmed unchanged
  };
  for (const auto& g : railGevallen) {
    // The person has to exist before the hook is called, because the call returns only after the
    // dialog has been answered.
    TPersoon persoon({g.stap});
    EXPECT_EQ(v.NetwerkDialogen.Railsysteem(n, *rail, true), g.ok) << g.naam;
    EXPECT_TRUE(persoon.Klaar());
    EXPECT_EQ(persoon.Focus, "NaamEdit");
    EXPECT_EQ(rail->Naam, g.naam);
  }
  const auto waarden = [](double r, double x) {
    return [r, x](QWidget* w) {
      w->findChild<TDoubleEdit*>("R00Edit")->WriteValue(r);
      w->findChild<TDoubleEdit*>("X00Edit")->WriteValue(x);
      const QList<QLabel*> labels = w->findChildren<QLabel*>();
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                              [](const QLabel* l) { return l->text().contains("Verbinding Zuid"); }));
      EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString(Plaatje("mutuele_koppeling.png").string())));
    };
  };
  // 0.25 and 0.5 are exact in binary, so the values can be compared without a tolerance.
  TPersoon bevestig({{false, Qt::Key_Return, waarden(0.25, 0.5)}});
  EXPECT_TRUE(v.NetwerkDialogen.Mutueel(n, *m));
  EXPECT_EQ(bevestig.Focus, "R00Edit");
  EXPECT_EQ(m->R00, 0.25);
  EXPECT_EQ(m->X00, 0.5);
  // Types 1 in both fields and then cancels, so R00 must still hold the 0.25 confirmed before.
  TPersoon annuleer({{false, Qt::Key_Escape, waarden(1, 1)}});
  EXPECT_FALSE(v.NetwerkDialogen.Mutueel(n, *m));
  EXPECT_EQ(m->R00, 0.25);
  // Shown only: no OK, and nothing is written.
  TPersoon kijk({{false, Qt::Key_Return, [](QWidget* w) {
                   EXPECT_FALSE(w->findChild<QLineEdit*>("NaamEdit")->isEnabled());
                   EXPECT_TRUE(w->grab().toImage().save(QString::fromStdString(Plaatje("railsysteem_kijken.png").string())));
                 }},
                 {false, Qt::Key_Escape}});
  // The last argument is false here and true in the table above; with false the name field is
  // disabled.
  EXPECT_FALSE(v.NetwerkDialogen.Railsysteem(n, *rail, false));
  EXPECT_EQ(rail->Naam, "Rek A");
}

// The example's first cable and its busiest node in the split dialogs.
TEST_F(NetwerkDialogenForm, TheSplitDialogsShowTheCableAndTheRail) {
  TKabel* kabel = EersteKabel();
  ASSERT_NE(kabel, nullptr);
  // A second part, so that "Snap" has a boundary to go to.
  AddCablePart(kabel, false)->Lengte = 40;
  TKabelSplitForm k;
  k.Setup(kabel);
  k.show();
  QApplication::processEvents();
  // The expected range comes from the cable itself, so the checks hold whatever length the example
  // cable has.
  const TKabelSplitBereik b = KabelSplitBereik(*kabel);
  EXPECT_EQ(k.AfstandTrackBar->maximum(), b.Max);
  EXPECT_EQ(k.AfstandTrackBar->value(), b.Positie);
  EXPECT_TRUE(k.AfstandLabel->text().startsWith(QString::number(b.Positie) + " m "));
  EXPECT_EQ(k.Knooppunt1Label->text().toStdString(), kabel->FirstKnoop->Naam);
  // isVisible is true only once the dialog itself is shown, so this check has to follow show().
  EXPECT_EQ(k.SnapButton->isVisible(), kabel->Kabeldelen.size() > 1);
  EXPECT_TRUE(k.grab().toImage().save(QString::fromStdString(Plaatje("splitsen_kabel.png").string())));
  int32_t afstand = -1;
  k.GetOut(afstand);
  EXPECT_EQ(afstand, b.Positie);
  // Enter on a focused "Snap" snaps and splits nothing; on a focused "Annuleren" it cancels.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  // Begins at 0 so that a snap has to move the slider; the check against 0 below rules out a snap
  // that stays put.
  k.AfstandTrackBar->setValue(0);
  k.SnapButton->setFocus(Qt::TabFocusReason);
  QApplication::sendEvent(k.SnapButton, &enter);
  EXPECT_TRUE(k.isVisible());
  EXPECT_EQ(k.AfstandTrackBar->value(), SnapAfstand(KabelSnaps(*kabel), 0)) << "at the boundary of the two parts";
  EXPECT_NE(k.AfstandTrackBar->value(), 0);
  k.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->setFocus(Qt::BacktabFocusReason);
  QApplication::sendEvent(QApplication::focusWidget(), &enter);
  // Rejected is also the result a dialog starts with, so it is the visibility check that shows it
  // has closed.
  EXPECT_EQ(k.result(), QDialog::Rejected);
  EXPECT_FALSE(k.isVisible());

  TKnooppunt* knoop = nullptr;
  std::size_t meeste = 0;
  // The comparison is strict, so the first of equally busy nodes wins: totals of 2, 5 and 5 give
  // the second node. A node with nothing attached is never chosen, and knoop stays null if all are
  // empty.
  for (TKnooppunt* n : v.Netwerk()->KnoopLijst)
    if (const std::size_t t = n->FirstTakken.size() + n->SecTakken.size() + n->ElementLijst.size(); t > meeste) {
      meeste = t;
      knoop = n;
    }
  ASSERT_NE(knoop, nullptr);
  TKnooppuntSplitForm r;
  r.Setup(knoop, v.ActiveSheet);
  r.show();
  QApplication::processEvents();
  EXPECT_EQ(r.NaamLabel->text().toStdString(), knoop->Naam);
  EXPECT_EQ(r.AfstandTrackBar->value(), 50);
  EXPECT_TRUE(r.grab().toImage().save(QString::fromStdString(Plaatje("splitsen_knooppunt.png").string())));
}

// The example's cables with one type drifted from the library: counted, the details listed,
// and only the ticked row updated.
TEST_F(NetwerkDialogenForm, TheTypeUpdateDialogCountsListsAndUpdatesTheTickedRow) {
  TKabel* kabel = EersteKabel();
  ASSERT_NE(kabel, nullptr);
  // A reference to the part's own type, so the checks at the end see what the dialog wrote into
  // it.
  TKabeltype& eigen = *kabel->Kabeldelen[0]->Kabeltype;
  const double r = eigen.R;
  eigen.R = 2 * r;
  kabel->Selected = true;

  TUndoList undo;
  TStringList fouten;
  // A stale entry, to show that Setup empties the list it is given.
  fouten.Add("oud");
  TTypeUpdateForm f;
  std::vector<std::string> getoond;
  // Records the caption and number of lines instead of showing them, so one difference arrives as
  // "Verschillen:1".
  f.ToonTekst = [&](const std::string& caption, const TStringList& regels) {
    getoond.push_back(caption + ":" + std::to_string(regels.Count()));
  };
  f.Setup(v.Netwerk(), v.ActiveSheet, 0, &undo, &fouten);
  EXPECT_EQ(fouten.Count(), 0);
  f.show();
  QApplication::processEvents();
  EXPECT_GT(f.Aantallen[turKabels][0]->text().toInt(), 1);
  EXPECT_EQ(f.Aantallen[turKabels][3]->text(), "1");
  // The cable row can be ticked because it has a difference, but it starts unticked; the
  // transformer row cannot be ticked at all.
  EXPECT_TRUE(f.Update[turKabels]->isEnabled());
  EXPECT_FALSE(f.Update[turKabels]->isChecked());
  EXPECT_FALSE(f.Update[turTrafos]->isEnabled());
  ASSERT_EQ(f.Verschillen().size(), 1u);
  EXPECT_NE(f.Verschillen()[0].find(": "), std::string::npos);
  // The labels stand clear of each other: the dialog is as wide as its header texts.
  for (const auto& rij : f.Aantallen)
    for (QLabel* l : rij) EXPECT_GE(l->width(), l->sizeHint().width());
  EXPECT_TRUE(f.grab().toImage().save(QString::fromStdString(Plaatje("typeupdaten.png").string())));
  f.DetailButtonClick();
  EXPECT_EQ(getoond, std::vector<std::string>{"Verschillen:1"});
  f.Update[turKabels]->setChecked(true);
  f.accept();
  // Ticking the row and accepting undoes the doubling: an R of 0.2, raised to 0.4 above, would be
  // 0.2 again.
  EXPECT_DOUBLE_EQ(eigen.R, r);
  EXPECT_TRUE(kabel->Selected);
  EXPECT_EQ(fouten.Count(), 0) << fouten.Text();
}

}  // namespace
}  // namespace fnetwerkdialogen_test
}  // namespace wexa
