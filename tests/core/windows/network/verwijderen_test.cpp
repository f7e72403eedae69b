// Deleting through the network window: the selection over two sheets (only here or
// everywhere), objects out of view, cut, the empty sheet, rail systems, mutual couplings, the
// shared items with their in-use filter, particulars, and undo back to the saved text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editing/undo.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "legevenster.h"

namespace wexa {
namespace verwijderen_test {
namespace {

// Each test builds a small network, runs a delete command on the window and checks the question
// asked, the Deleted flags and the undo steps. Deleting marks objects and leaves them in the
// network's lists, so pointers taken beforehand stay usable for the checks. Most of the tests save
// the network's text before the command and compare it after undo, which also catches changes that
// no separate check looks at. Answers must be scripted before the command that asks for them,
// because the question is handled inside the call.
class Verwijderen : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    // One test switches this on for itself, so each test starts with it off.
    ProgramOptions->EditVerhindering = false;
    v->SetViewport(0, 0, 1);  // shows (-400, -300) .. (400, 300)
  }
  std::string Tekst() { return BuildNetworkTextW7_15(N()); }
  TActieStaatSet Staat() const {
    TActieStaatSet s = OntwerpStaat();
    v->RibbonStaat(s);
    return s;
  }
  void Deselecteer() {
    for (TKnooppunt* k : N().KnoopLijst) k->Selected = false;
    for (TTak* t : N().TakLijst) t->Selected = false;
  }
  // A connection between two nodes drawn on the active sheet, the nodes left unselected.
  TTak* Verbinding(TKnooppunt* a, TKnooppunt* b) {
    // MNieuwTak takes its end nodes from the selection, so nothing but a and b may be selected
    // when it runs.
    Deselecteer();
    a->Selected = b->Selected = true;
    v->MNieuwTak(tkVerbinding);
    // A new branch is appended, so the last one in the list is the one just made.
    TTak* t = N().TakLijst.back();
    Deselecteer();
    return t;
  }
  // Index 0 is the newest step. With no steps at() throws, so a missing step shows up as a failed
  // test.
  std::string Caption0() const { return v->UndoSessions.at(0)->LaatsteActie; }
};

TEST_F(Verwijderen, ANodeOnTwoSheetsGoesOnlyHereWithYesAndEverywhereWithAll) {
  TKnooppunt* k = Knoop("Rail A", true, 0, 0);
  TKnooppunt* ander = Knoop("Rail B", true, 100, 0);
  v->AddNewSheet();
  TSheet* tweede = N().SheetLijst.back();
  // The same node gets a second presentation on the other sheet, while the first sheet stays the
  // active one. This is what makes the command ask.
  TKnooppuntPresentatie* daar = AddNodePresentation(k, tweede, 200, 200);
  v->RefreshSheetTabs();
  const std::string voor = Tekst();
  // Both answers start from the same network, because the undo at the end of the first round
  // restores it. Yes marks only the presentation on the active sheet, so the node lives on through
  // the other one; All marks both and the node counts as deleted.
  for (TModalResult antwoord : {mrYes, mrAll}) {
    SCOPED_TRACE(antwoord);
    k->Selected = true;
    ui.AnswerMessage(antwoord);
    v->MEditVerwijderGeselecteerd(1);
    // rfind with position 0 is a test on the beginning of the text; the description of the object
    // after the dash is left open.
    EXPECT_EQ(ui.Asked.back().Text.rfind("Onderstaand object heeft meerdere presentaties.\r\n"
                                         "Wilt u alleen de presentatie op dit blad verwijderen?\r\n\r\n- ",
                                         0),
              0u);
    EXPECT_EQ(ui.Asked.back().Buttons, mbYes | mbAll | mbCancel);
    EXPECT_TRUE(k->Presentaties.at(0)->Deleted);
    EXPECT_EQ(daar->Deleted, antwoord == mrAll);
    EXPECT_EQ(IsNodeDeleted(k), antwoord == mrAll);
    EXPECT_FALSE(k->Selected);
    EXPECT_FALSE(IsNodeDeleted(ander));
    // All touches two presentations but still makes a single step, so one undo brings both back.
    ASSERT_EQ(v->UndoSessions.size(), 1u);
    EXPECT_EQ(Caption0(), "Verwijderen");
    EXPECT_TRUE(v->Modified);
    v->MEditUndo(0);
    EXPECT_TRUE(v->UndoSessions.empty());
    EXPECT_EQ(Tekst(), voor);
    Deselecteer();
  }
}

// Out of view the user is asked first, in the words of the command; No leaves everything.
TEST_F(Verwijderen, ASelectionPartlyOutOfViewAsksFirstAndCutNamesItsStep) {
  struct Geval {
    int32_t Soort;
    const char* Vraag;
    const char* Stap;
  };
  for (const Geval& g : {Geval{1, "verwijderen", "Verwijderen"}, Geval{2, "knippen", "Knippen"}}) {
    SCOPED_TRACE(g.Stap);
    TKnooppunt* hier = Knoop("Hier", true, 0, 0);
    // Far outside the visible range of 400 by 300 around the origin, while the other node lies in
    // its middle.
    TKnooppunt* ver = Knoop("Ver", true, 5000, 5000);
    hier->Selected = ver->Selected = true;
    const std::string voor = Tekst();
    // No comes first because it must leave no step and no change, so that Yes then acts on the
    // untouched network and its step is the only one.
    for (TModalResult antwoord : {mrNo, mrYes}) {
      ui.AnswerMessage(antwoord);
      if (g.Soort == 2) v->MEditCut();
      else v->MEditVerwijderGeselecteerd(1);
      EXPECT_EQ(ui.Asked.back().Text, std::string("Niet alle geselecteerde objecten zijn nu zichtbaar.\r\nWilt u toch ") +
                                          g.Vraag + "?");
      EXPECT_EQ(ui.Asked.back().Buttons, mbYes | mbNo);
      EXPECT_EQ(IsNodeDeleted(ver), antwoord == mrYes);
      EXPECT_EQ(IsNodeDeleted(hier), antwoord == mrYes);
      EXPECT_EQ(v->UndoSessions.size(), antwoord == mrYes ? 1u : 0u);
    }
    EXPECT_EQ(Caption0(), g.Stap);
    v->MEditUndo(0);
    EXPECT_EQ(Tekst(), voor);
    // The restored nodes of the first round stay in the network during the second. Left selected,
    // they would be cut along with the new ones.
    Deselecteer();
  }
}

TEST_F(Verwijderen, AnInViewSelectionOfSinglePresentationsGoesWithoutAQuestionAndNothingSelectedDoesNothing) {
  TKnooppunt* a = Knoop("A", true, 0, 0);
  TKnooppunt* b = Knoop("B", true, 200, 0);
  TTak* verbinding = Verbinding(a, b);
  // Nothing selected: no step and no change (the script is strict: any question fails).
  v->Modified = false;
  v->MEditVerwijderGeselecteerd(1);
  // The one step present was made by Verbinding when it drew the connection; the delete without a
  // selection added none.
  EXPECT_TRUE(v->UndoSessions.size() == 1u && Caption0() == "Nieuw");
  EXPECT_FALSE(v->Modified);
  const std::string voor = Tekst();
  a->Selected = true;
  v->MEditVerwijderGeselecteerd(1);
  EXPECT_TRUE(ui.Asked.empty());
  EXPECT_TRUE(IsNodeDeleted(a));
  // The connection counts as deleted through its node without being touched itself.
  EXPECT_FALSE(verbinding->Presentaties.at(0)->Deleted);
  EXPECT_TRUE(IsBranchDeleted(verbinding));
  // Only the newest step is undone. The connection's own "Nieuw" step lies below it and stays,
  // which matches the text taken after drawing.
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Verwijderen, OnlyAnEmptySheetGoesAndTheOnlyOneLeavesNoActiveSheet) {
  TSheet* eerste = v->ActiveSheet;
  v->AddNewSheet();
  // Brings the tabs in line with the sheet list, so that tab 1 exists when it is selected further
  // on.
  v->RefreshSheetTabs();
  TSheet* tweede = N().SheetLijst.back();
  TKnooppunt* k = Knoop("K", true, 0, 0);
  v->NetworkChanged(5);  // the drawing's look marks what is present on the sheets
  EXPECT_FALSE(Staat()["VerwijderBladAction"].Enabled);
  // Called all the same, a sheet with objects is refused with a message.
  ui.AnswerMessage(mrCancel);
  v->MEditVerwijderSheet();
  EXPECT_EQ(ui.Asked.back().Text, "Alleen een leeg blad kan worden verwijderd.");
  EXPECT_FALSE(eerste->Deleted);
  // Neither the refused delete nor the setting up of the sheet and node has left a step, so the
  // counts below concern sheet deletions alone.
  EXPECT_TRUE(v->UndoSessions.empty());
  // The last tab deleted: the one before it becomes active.
  v->SelectTab(1);
  ASSERT_EQ(v->ActiveSheet, tweede);
  EXPECT_TRUE(Staat()["VerwijderBladAction"].Enabled);
  EXPECT_TRUE(Staat()["DeleteActn"].Enabled);
  v->MEditVerwijderSheet();
  EXPECT_TRUE(tweede->Deleted);
  EXPECT_EQ(v->ActiveSheet, eerste);
  EXPECT_EQ(v->Tabs().size(), 1u);
  EXPECT_EQ(Caption0(), "Verwijderen");
  // The step remembers the deleted sheet itself as its focus object.
  EXPECT_EQ(v->UndoSessions.at(0)->FocusObject, TUndoRef(tweede));
  // The only sheet, once empty, goes too and leaves the window without an active sheet.
  k->Presentaties.at(0)->Deleted = true;
  // The marks of what is present on the sheets date from before the node was removed; without this
  // call the sheet would still count as filled.
  v->NetworkChanged(5);
  EXPECT_TRUE(Staat()["VerwijderBladAction"].Enabled);
  v->MEditVerwijderSheet();
  EXPECT_TRUE(eerste->Deleted);
  EXPECT_EQ(v->ActiveSheet, nullptr);
  EXPECT_TRUE(v->Tabs().empty());
  EXPECT_FALSE(Staat()["VerwijderBladAction"].Enabled);
  // Index 1 is the older of the two sheet deletions. Undoing up to it takes the newer one along,
  // so both sheets and both tabs return.
  v->MEditUndo(1);
  EXPECT_FALSE(eerste->Deleted);
  EXPECT_FALSE(tweede->Deleted);
  EXPECT_EQ(v->Tabs().size(), 2u);
  EXPECT_NE(v->ActiveSheet, nullptr);
}

TEST_F(Verwijderen, TheRailSystemTheSelectionPointsToIsDeletedAndComesBack) {
  TKnooppunt* a = Knoop("A", true, 0, 0);
  TKnooppunt* b = Knoop("B", true, 0, 40);
  TRailSysteem* rail = CreateRailSystem(&N());
  rail->Naam = "R1";
  // The link is laid in both directions, from the rail system to its nodes and from each node back
  // to the rail system.
  rail->Knooppunten = {a, b};
  a->Railsysteem = b->Railsysteem = rail;
  N().RailsysteemLijst.push_back(rail);
  // One of its two nodes selected is not enough for the strict test.
  a->Selected = true;
  EXPECT_FALSE(Staat()["VerwijderRailsysteemAction"].Enabled);
  // The command makes the same test as the button: called while disabled, it leaves the rail
  // system and the undo list alone.
  v->MEditVerwijderRailsysteem();
  EXPECT_FALSE(rail->Deleted);
  EXPECT_TRUE(v->UndoSessions.empty());
  b->Selected = true;
  EXPECT_TRUE(Staat()["VerwijderRailsysteemAction"].Enabled);
  const std::string voor = Tekst();
  v->MEditVerwijderRailsysteem();
  EXPECT_TRUE(rail->Deleted);
  EXPECT_EQ(v->UndoSessions.at(0)->FocusObject, TUndoRef(rail));
  // Only the grouping goes; the nodes that belonged to it remain.
  EXPECT_FALSE(IsNodeDeleted(a));
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Verwijderen, MutualCouplingsOfTwoConnectionsGoEachInItsOwnStepAndNoneStillCountsAsAChange) {
  TKnooppunt* a = Knoop("A", true, 0, 0);
  TKnooppunt* b = Knoop("B", true, 200, 0);
  TTak* v1 = Verbinding(a, b);
  TTak* v2 = Verbinding(a, b);
  // Drawing the two connections left steps of their own. Clearing them lets the sizes below count
  // only the deletions.
  ClearUndoList(v->UndoSessions);
  v1->Selected = v2->Selected = true;
  EXPECT_FALSE(Staat()["VerwijderMutueelAction"].Enabled);
  // Cleared so that the next check can show the command setting it, even though there is no
  // coupling to delete and no step is made.
  v->Modified = false;
  v->MEditVerwijderMutueel();
  EXPECT_TRUE(v->Modified);
  EXPECT_TRUE(v->UndoSessions.empty());
  // One coupling runs from v1 to v2 and the other from v2 to v1, so the command has to find a pair
  // in either order.
  for (int i = 0; i < 2; ++i) {
    TMutueel* m = CreateMutualCoupling();
    m->Verbinding1 = static_cast<TVerbinding*>(i == 0 ? v1 : v2);
    m->Verbinding2 = static_cast<TVerbinding*>(i == 0 ? v2 : v1);
    N().MutueelLijst.push_back(m);
  }
  EXPECT_TRUE(Staat()["VerwijderMutueelAction"].Enabled);
  const std::string voor = Tekst();
  v->MEditVerwijderMutueel();
  EXPECT_TRUE(N().MutueelLijst[0]->Deleted && N().MutueelLijst[1]->Deleted);
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(Caption0(), "Verwijderen");
  // Each coupling has its own step, so index 1 is needed to undo both; index 0 would bring back
  // only the one deleted last.
  v->MEditUndo(1);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Verwijderen, AProfileInUseIsNotOfferedAndSeveralSelectionsGoInOneStep) {
  TKnooppunt* k = Knoop("K", true, 0, 0);
  std::vector<TPatroon*> profielen;
  for (const char* naam : {"Wonen", "Kantoor"}) {
    TPatroon* p = CreateLoadPattern(&N());
    p->Naam = naam;
    N().PatroonLijst.push_back(p);
    profielen.push_back(p);
  }
  TElement* aansluiting = CreateElement(ekAansluiting, k);
  // This load puts "Wonen" in use, and leaves "Kantoor" as the only profile that may be offered.
  aansluiting->Patroon = profielen[0];
  k->ElementLijst.push_back(aansluiting);
  for (const char* naam : {"S1", "S2", "S3"}) {
    TSelectie* s = CreateStoredSelection();
    s->Naam = naam;
    N().SelectieLijst.push_back(s);
  }
  EXPECT_TRUE(Staat()["VerwijderPatroonAction"].Enabled);
  EXPECT_TRUE(Staat()["VerwijderSelectieAction"].Enabled);
  EXPECT_FALSE(Staat()["VerwijderGroeiAction"].Enabled);
  const std::string voor = Tekst();

  // The picked index counts in the offered list, not in the network's list. With "Wonen" filtered
  // out, 0 means "Kantoor", which is profielen[1].
  ui.AnswerPick(true, {0});
  v->MEditVerwijderPatroon();
  EXPECT_EQ(ui.Asked.back().Text, "Profiel verwijderen");
  EXPECT_EQ(ui.Asked.back().Items, std::vector<std::string>{"Kantoor"});
  EXPECT_FALSE(profielen[0]->Deleted);
  EXPECT_TRUE(profielen[1]->Deleted);
  EXPECT_EQ(Caption0(), "Verwijderen");
  EXPECT_EQ(v->UndoSessions.at(0)->FocusObject, TUndoRef(profielen[1]));

  ui.AnswerPick(true, {0, 1, 2});
  v->MEditVerwijderSelectie();
  EXPECT_EQ(ui.Asked.back().Text, "Selectie verwijderen");
  for (TSelectie* s : N().SelectieLijst) EXPECT_TRUE(s->Deleted);
  // One step for the profile and one for the three selections together.
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(Caption0(), "Verwijderen meerdere selecties");
  // A step over several objects has no single one to focus on, unlike the step for one profile
  // above.
  EXPECT_TRUE(v->UndoSessions.at(0)->FocusObject.IsNil());
  // The three selections are still in the list, but deleted ones do not count for the button.
  EXPECT_FALSE(Staat()["VerwijderSelectieAction"].Enabled);

  // Cancelled or nothing chosen: no step.
  ui.AnswerPick(false);
  v->MEditVerwijderPatroon();
  ui.AnswerPick(true, {});
  v->MEditVerwijderPatroon();
  EXPECT_EQ(v->UndoSessions.size(), 2u);

  // Goes back over both steps, the selections and then the profile, to the text from before the
  // first deletion.
  v->MEditUndo(1);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Verwijderen, SharedItemsOfProfilesAndGrowthsAreRefusedInResultModeWithEditsBlocked) {
  TGroei* g = CreateLoadGrowth(&N());
  g->Naam = "G";
  N().GroeiLijst.push_back(g);
  // The refusal is tested with result mode and the edit block both on.
  v->NetwerkMode = nmResult;
  ProgramOptions->EditVerhindering = true;
  ui.AnswerMessage(mrCancel);
  v->MEditVerwijderBelastingGroei();
  EXPECT_EQ(ui.Asked.back().Text, "Bewerking geblokkeerd in Result mode.");
  EXPECT_FALSE(g->Deleted);
  EXPECT_TRUE(v->UndoSessions.empty());
}

TEST_F(Verwijderen, ParticularsGoThroughTheirDialogInOneStepKeptOnlyOnOk) {
  TKnooppunt* k = Knoop("K", true, 0, 0);
  k->Selected = true;
  EXPECT_FALSE(Staat()["VerwijderBijzonderhedenAction"].Enabled);  // no dialog wired
  int32_t modus = -1, scope = -1;
  TSheet* blad = nullptr;
  bool ok = false, verander = false;
  // The dialog is given the window's own undo list and opens the step itself. The window judges by
  // the result and by that list whether anything happened.
  v->GedeeldeDialogen.Bijzonderheden = [&](TNetwerk& n, TSheet* sheet, int32_t m, int32_t s, TUndoList& lijst) {
    modus = m;
    scope = s;
    blad = sheet;
    if (ok && verander) {
      BeginUndoSession(lijst, uaEditKardonObject, "Verwijderen bijzonderheid", n, nullptr, nullptr);
      // The node is added to the step before its name changes, so that the step holds the old name
      // for undo to put back.
      AddObjectToUndoSession(lijst, 0, n, k, nullptr);
      k->Naam = "veranderd";
    }
    return ok;
  };
  EXPECT_TRUE(Staat()["VerwijderBijzonderhedenAction"].Enabled);
  // Cancel, and an OK that deletes nothing: the undo list and the network as they were.
  for (bool metOk : {false, true}) {
    ok = metOk;
    v->MEditVerwijderBijzonderheid();
    EXPECT_EQ(modus, 2);
    EXPECT_EQ(scope, 0);
    EXPECT_EQ(blad, v->ActiveSheet);
    EXPECT_TRUE(v->UndoSessions.empty());
    EXPECT_FALSE(v->Modified);
  }
  const std::string voor = Tekst();
  verander = true;
  v->MEditVerwijderBijzonderheid();
  EXPECT_TRUE(v->Modified);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(Caption0(), "Verwijderen bijzonderheid");
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Verwijderen, TheMainWindowReachesTheseCommandsThroughTheDispatch) {
  using C = TNetwerkCommando;
  // Uitgevoerd is asked on the class, without a window. After this check of the list, two of the
  // commands are really sent through Commando.
  for (C c : {C::MEditVerwijderSheet, C::MEditVerwijderRailsysteem, C::MEditVerwijderMutueel,
              C::MEditVerwijderBelastingsGedrag, C::MEditVerwijderBelastingGroei, C::MEditVerwijderPatroon,
              C::MEditVerwijderSelectie, C::MEditVerwijderVariant, C::MEditVerwijderScenario,
              C::MEditVerwijderDynamischenCasus, C::MEditVerwijderBijzonderheid, C::MNieuwSheet, C::MNieuwSelectie,
              C::MEditSelectie, C::MNieuwBelastingGroei, C::MEditBelastinggroei, C::MNieuwPatroon, C::MEditPatroon,
              C::MNieuwBelastingsgedrag})
    EXPECT_TRUE(TNetwerkVenster::Uitgevoerd(c)) << CommandoNaam(c);
  v->AddNewSheet();
  v->RefreshSheetTabs();
  // The sheet command works on the active sheet, so the new one has to be selected first.
  v->SelectTab(1);
  TSheet* tweede = v->ActiveSheet;
  TNetwerkOpdracht o;
  o.Commando = C::MEditVerwijderSheet;
  v->Commando(o);
  EXPECT_TRUE(tweede->Deleted);
  // A variant picked through the dispatch goes too.
  TVariant* var = CreateVariant();
  var->Naam = "V1";
  N().VariantLijst.push_back(var);
  // The index for the pick list is scripted before the command is sent, and 0 is the only variant
  // there is.
  ui.AnswerPick(true, {0});
  o.Commando = C::MEditVerwijderVariant;
  v->Commando(o);
  EXPECT_EQ(ui.Asked.back().Text, "Variant verwijderen");
  EXPECT_TRUE(var->Deleted);
}

}  // namespace
}  // namespace verwijderen_test
}  // namespace wexa
