// New and edited sheets, stored selections, growths and profiles through the window's dialog
// hooks: an item enters its list only on OK as one undo step, an edit keeps its step only on
// OK, a cancelled new sheet gives its number back, and in result mode with edits blocked the
// dialog only shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/editing/undo.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "legevenster.h"

namespace wexa {
namespace gedeeldeitems_test {
namespace {

// Starts from the nearly empty window of TLegeVenster with editing allowed; a test that wants
// edits blocked sets that itself. The hooks in GedeeldeDialogen play the user's part in the
// dialogs.
class GedeeldeItems : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    ProgramOptions->EditVerhindering = false;
    ProgramOptions->DefaultSheetKleur = 0x00C0FFC0;
  }
  // The network as it would be saved. Comparing this text before an action and after its undo
  // catches any leftover in the network that the separate checks don't look at.
  std::string Tekst() { return BuildNetworkTextW7_15(N()); }
  // Builds a new state on each call, so it reflects the hooks and lists as they are at that
  // moment; a state kept from earlier does not follow later changes.
  TActieStaatSet Staat() const {
    TActieStaatSet s = OntwerpStaat();
    v->RibbonStaat(s);
    return s;
  }
  // Index 0 is the latest undo step. With no steps, at() throws and the test fails instead of
  // reading past the end.
  std::string Caption0() const { return v->UndoSessions.at(0)->LaatsteActie; }
};

TEST_F(GedeeldeItems, ACancelledNewSheetLeavesItsNumberForTheNextWhichBecomesActive) {
  EXPECT_FALSE(Staat()["NieuwBladAction"].Enabled);  // no dialog wired
  std::vector<int32_t> nummers;
  bool ok = false;
  // ok is captured by reference, so one hook plays Cancel first and OK later. It renames the sheet
  // in both cases, which shows that changes made before a Cancel leave no trace.
  v->GedeeldeDialogen.Sheet = [&](TSheet& s, bool editable) {
    EXPECT_TRUE(editable);
    EXPECT_EQ(s.Kleur, 0x00C0FFC0);
    nummers.push_back(s.Nr);
    s.Naam = "Bovenstad";
    return ok;
  };
  EXPECT_TRUE(Staat()["NieuwBladAction"].Enabled);
  const std::string voor = Tekst();
  TSheet* eerste = v->ActiveSheet;
  v->MNieuwSheet();
  EXPECT_EQ(N().SheetLijst.size(), 1u);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_EQ(v->ActiveSheet, eerste);
  ok = true;
  v->MNieuwSheet();
  ASSERT_EQ(nummers.size(), 2u);
  // The first number belongs to the cancelled sheet and the second to the accepted one; equal
  // numbers show that the cancelled one was handed out again.
  EXPECT_EQ(nummers[0], nummers[1]);
  ASSERT_EQ(N().SheetLijst.size(), 2u);
  TSheet* nieuw = N().SheetLijst.back();
  EXPECT_EQ(nieuw->Naam, "Bovenstad");
  EXPECT_EQ(v->ActiveSheet, nieuw);
  EXPECT_EQ(v->Tabs().size(), 2u);
  EXPECT_TRUE(v->Modified);
  EXPECT_EQ(Caption0(), "Nieuw");
  v->MEditUndo(0);
  EXPECT_EQ(N().SheetLijst.size(), 1u);
  // Undo must also turn the active sheet back, since the sheet that was active has just left the
  // list.
  EXPECT_EQ(v->ActiveSheet, eerste);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(GedeeldeItems, ANewSelectionIsOfferedTheCurrentSelectionAndEnteringItIsOneStep) {
  TKnooppunt* hier = Knoop("Hier", true, 0, 0);
  // Made without a place on the first sheet and then presented on the added one, so the two offers
  // to the dialog differ.
  TKnooppunt* elders = Knoop("Elders", false);
  v->AddNewSheet();
  AddNodePresentation(elders, N().SheetLijst.back(), 0, 0);
  // Counts the dialog calls, and the hook acts by number: 1 is a new selection cancelled with
  // nothing selected, 2 a new one accepted, 3 an edit cancelled, 4 an edit accepted.
  int32_t keer = 0;
  v->GedeeldeDialogen.Selectie = [&](TSelectie& s, const TSelectie& opElk, const TSelectie& opDit, bool nieuw,
                                     bool editable) {
    ++keer;
    EXPECT_TRUE(editable);
    if (keer == 1) {
      // Nothing selected: the dialog still opens, with empty offers.
      EXPECT_TRUE(nieuw);
      EXPECT_TRUE(opElk.KardonObjecten.empty() && opDit.KardonObjecten.empty());
      return false;
    }
    if (keer == 2) {
      EXPECT_TRUE(nieuw);
      // opElk offers the selected objects of all sheets, here both nodes, while opDit leaves out
      // elders, which stands on the added sheet.
      EXPECT_EQ(opElk.KardonObjecten, (std::vector<TKardonObject*>{hier, elders}));
      EXPECT_EQ(opDit.KardonObjecten, std::vector<TKardonObject*>{hier});
      s.Naam = "Wijk";
      s.KardonObjecten = opDit.KardonObjecten;
      return true;
    }
    EXPECT_FALSE(nieuw);
    EXPECT_EQ(s.Naam, "Wijk");
    // As the dialog works on a copy, only OK (the second edit) writes.
    if (keer == 4) s.KardonObjecten = opElk.KardonObjecten;
    return keer == 4;
  };
  v->MNieuwSelectie();
  EXPECT_TRUE(N().SelectieLijst.empty());
  // Taken after the cancelled attempt and before the accepted one, so it is the text that two undo
  // steps must restore.
  const std::string voor = Tekst();
  hier->Selected = elders->Selected = true;
  v->MNieuwSelectie();
  ASSERT_EQ(N().SelectieLijst.size(), 1u);
  TSelectie* s = N().SelectieLijst[0];
  EXPECT_EQ(s->KardonObjecten, std::vector<TKardonObject*>{hier});
  EXPECT_EQ(Caption0(), "Nieuwe");
  EXPECT_TRUE(Staat()["EditSelectieAction"].Enabled);
  // Edited: Cancel drops its step, OK keeps it; undo gives the contents back.
  for (int i = 0; i < 2; ++i) {
    ui.AnswerPick(true, {0});
    v->MEditSelectie();
    EXPECT_EQ(ui.Asked.back().Text, "Selectie bewerken");
  }
  // One step for creating and one for the accepted edit. Had the cancelled edit kept its step,
  // there would be three.
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(Caption0(), "Bewerken");
  EXPECT_EQ(s->KardonObjecten.size(), 2u);
  v->MEditUndo(0);
  // The pointer s is still used after the undo: the edit is reversed in the same selection object,
  // not in a replacement.
  EXPECT_EQ(s->KardonObjecten, std::vector<TKardonObject*>{hier});
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(GedeeldeItems, NewGrowthsAndProfilesEnterOnOkWithTheirDefaultsAndCancelFreesThem) {
  bool ok = false;
  // The checks at the top see the growth as the window made it, before the hook writes to it. They
  // run on both the cancelled and the accepted call, so a cancelled item must not spoil the
  // defaults of the next.
  v->GedeeldeDialogen.Groei = [&](TGroei& g, bool editable) {
    EXPECT_TRUE(editable);
    EXPECT_EQ(g.Schaling[0], 1.0);
    EXPECT_EQ(g.GroeiSoort, bgExponentieel);
    g.Naam = "Groei 2%";
    g.Groei[1] = 2;
    return ok;
  };
  v->GedeeldeDialogen.Patroon = [&](TPatroon& p, bool editable) {
    EXPECT_TRUE(editable);
    EXPECT_EQ(p.PatroonType->Soort, 250);
    EXPECT_EQ(p.PatroonType->f[1], 1.0);
    // The values are counted from 1, so the last one sits at index PatroonWaardenCount itself;
    // checking both ends shows that the filling reaches the last.
    EXPECT_EQ(p.PatroonType->f[PatroonWaardenCount], 1.0);
    p.Naam = "Wonen";
    return ok;
  };
  const std::string voor = Tekst();
  v->MNieuwBelastingGroei();
  v->MNieuwPatroon();
  EXPECT_TRUE(N().GroeiLijst.empty() && N().PatroonLijst.empty());
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(Staat()["EditGroeiAction"].Enabled);
  ok = true;
  v->MNieuwBelastingGroei();
  v->MNieuwPatroon();
  ASSERT_EQ(N().GroeiLijst.size(), 1u);
  ASSERT_EQ(N().PatroonLijst.size(), 1u);
  EXPECT_EQ(N().GroeiLijst[0]->Groei[1], 2);
  EXPECT_EQ(N().PatroonLijst[0]->Naam, "Wonen");
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(Caption0(), "Nieuw");
  TActieStaatSet s = Staat();
  EXPECT_TRUE(s["EditGroeiAction"].Enabled && s["EditPatroonAction"].Enabled && s["EditTrendsActn"].Enabled);
  // The argument is the index of the oldest step to take back. With two steps, 1 undoes the
  // profile and then the growth in one call, and the text is that of the start again.
  v->MEditUndo(1);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(GedeeldeItems, EditingAGrowthInResultModeWithEditsBlockedOnlyShowsIt) {
  TGroei* g = CreateLoadGrowth(&N());
  g->Naam = "G";
  g->Groei[1] = 1.5;
  // Entered straight into the list, past the window's commands, so there is no undo step yet and
  // later counts start from zero.
  N().GroeiLijst.push_back(g);
  std::vector<bool> editables;
  v->GedeeldeDialogen.Groei = [&](TGroei& groei, bool editable) {
    editables.push_back(editable);
    if (editable) groei.Groei[1] = 3;
    // The window may not rely on the dialog's answer here: with editable false, even an OK must
    // not record a step or drop the results.
    return true;  // a dialog that reports OK all the same
  };
  const std::string voor = Tekst();
  v->NetwerkMode = nmResult;
  // Blocking needs both settings together: result mode and this option. Below, the mode is still
  // nmResult but the option is off, and the same command edits.
  ProgramOptions->EditVerhindering = true;
  ui.AnswerPick(true, {0});
  v->MEditBelastinggroei();
  EXPECT_EQ(ui.Asked.back().Text, "Belastinggroei bewerken");
  EXPECT_EQ(editables, std::vector<bool>{false});
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_EQ(v->NetwerkMode, nmResult);
  // Editable again: the edit is one step that frees the results, and undo gives it back.
  ProgramOptions->EditVerhindering = false;
  ui.AnswerPick(true, {0});
  v->MEditBelastinggroei();
  EXPECT_EQ(g->Groei[1], 3);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(Caption0(), "Bewerken");
  // The accepted edit takes the window out of result mode, since results worked out with the old
  // growth no longer fit the network.
  EXPECT_EQ(v->NetwerkMode, nmEdit);
  v->MEditUndo(0);
  EXPECT_EQ(g->Groei[1], 1.5);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(GedeeldeItems, EditingAProfileWithoutProfilesShowsAnEmptyListAndDoesNothing) {
  int32_t keer = 0;
  // Would report OK if it were called, so keer staying 0 shows that the window stopped at the
  // empty list and not at a cancelled dialog.
  v->GedeeldeDialogen.Patroon = [&](TPatroon&, bool) { return ++keer > 0; };
  ui.AnswerPick(false);
  v->MEditPatroon();
  EXPECT_EQ(ui.Asked.back().Text, "Profiel bewerken");
  EXPECT_TRUE(ui.Asked.back().Items.empty());
  EXPECT_EQ(keer, 0);
  EXPECT_TRUE(v->UndoSessions.empty());
}

}  // namespace
}  // namespace gedeeldeitems_test
}  // namespace wexa
