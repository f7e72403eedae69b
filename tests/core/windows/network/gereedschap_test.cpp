// The network window's editing tools: switching by hand (which object, which conductors,
// undo), the look of the selection, the display of notes, and the text under the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/editing/schikken.h"
#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "legevenster.h"

namespace wexa {
namespace gereedschap_test {
namespace {

using H = TNetwerkVenster::TSchakelHandeling;

// Fixture that puts three nodes on the empty window's active sheet, joined by kabel (A to B) and
// tweede (B to C), with a connection at B and a fuse on kabel. Each test starts with these
// switches closed, nothing recorded as modified and direct pointers into the model, so it can
// select objects, call a command on v and read the effect from the model and from v->UndoSessions.
class Gereedschap : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    TSheet* s = v->ActiveSheet;
    a = Knoop("A", true, 100, 100);
    b = Knoop("B", true, 300, 100);
    c = Knoop("C", true, 300, 300);
    kabel = Tak(a, b);
    tweede = Tak(b, c);
    aansluiting = static_cast<TAansluiting*>(Element(ekAansluiting, b));
    // The 2 stands for the second end of kabel, the side of B. The fuse row of the switching table
    // depends on it, because it expects only that end to open.
    zekering = CreateFuse(&N(), kabel, 2);
    N().SecundairLijst.push_back(zekering);
    AddSecondaryPresentation(zekering, s);
    SluitAlles();
    v->NetworkChanged(8);
    // Cleared as the last step so that nothing done during set-up counts as a change; the refused
    // move relies on this when it expects Modified to be false.
    v->Modified = false;
  }
  TKabel* Tak(TKnooppunt* van, TKnooppunt* naar) { return Kabel(van, naar); }
  // Writes the flags straight into the model, bypassing the window, so it records no undo session
  // and can reset the switches between table rows. Of the H switches it closes First_s_H1 and
  // Sec_s_H4, the two that Eind reports.
  void SluitAlles() {
    for (TKabel* t : {kabel, tweede}) {
      for (bool* s : {&t->First_s_L1, &t->First_s_L2, &t->First_s_L3, &t->First_s_N, &t->First_s_PE, &t->Sec_s_L1,
                      &t->Sec_s_L2, &t->Sec_s_L3, &t->Sec_s_N, &t->Sec_s_PE, &t->First_s_H1, &t->Sec_s_H4})
        *s = true;
    }
    TAansluiting& e = *aansluiting;
    e.s_L1 = e.s_L2 = e.s_L3 = e.s_N = e.s_PE = e.s_Hh = true;
  }
  // Adds to the selection without clearing what was selected before; a test that needs a fresh
  // selection has to deselect first.
  void Selecteer(std::initializer_list<TKardonObject*> objecten) {
    for (TKardonObject* o : objecten) o->Selected = true;
  }
  // The switches of a cable end as "L1 L2 L3 N PE" with 1 for closed.
  static std::string Eind(const TKabel& t, bool eerste) {
    // The text has a sixth character: H1 for the first end, H4 for the second. An opened end reads
    // 000111, with only the phases open, and an isolated end reads 000000.
    auto z = [](bool b) { return b ? '1' : '0'; };
    return eerste ? std::string{z(t.First_s_L1), z(t.First_s_L2), z(t.First_s_L3), z(t.First_s_N), z(t.First_s_PE),
                                z(t.First_s_H1)}
                  : std::string{z(t.Sec_s_L1), z(t.Sec_s_L2), z(t.Sec_s_L3), z(t.Sec_s_N), z(t.Sec_s_PE),
                                z(t.Sec_s_H4)};
  }
  // Builds the action states afresh from the design-time set and lets the window fill them in, so
  // call it again after each change of selection.
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  std::string Aansluiting() const {
    const TAansluiting& e = *aansluiting;
    auto z = [](bool b) { return b ? '1' : '0'; };
    return {z(e.s_L1), z(e.s_L2), z(e.s_L3), z(e.s_N), z(e.s_PE), z(e.s_Hh)};
  }

  TKnooppunt *a{}, *b{}, *c{};
  TKabel *kabel{}, *tweede{};
  TAansluiting* aansluiting{};
  TSecundair* zekering{};
};

TEST_F(Gereedschap, SwitchingByHandFindsItsTargetAndSwitchesTheRightConductors) {
  struct TRij {
    const char* Naam;
    H Handeling;
    // Selection 1 holds two branches and one element. The branches are then left alone and the
    // connection is switched, which is why both cable columns stay 111111 in those rows.
    int Selectie;  // 0 the cable, 1 both cables and the connection, 2 the fuse, 3 nothing
    const char *KabelEerste, *KabelTweede, *Aansluiting;
  } rijen[] = {
      {"a cable opened", H::Openen, 0, "000111", "000111", "111111"},
      {"a cable isolated", H::Isoleren, 0, "000000", "000000", "111111"},
      {"two branches pass over to the element", H::Openen, 1, "111111", "111111", "000111"},
      {"a house connection isolated", H::Isoleren, 1, "111111", "111111", "000000"},
      {"a fuse on the second end", H::Openen, 2, "111111", "000111", "111111"},
      {"nothing selected", H::Openen, 3, "111111", "111111", "111111"},
  };
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Naam);
    SluitAlles();
    for (TKardonObject* o : std::initializer_list<TKardonObject*>{a, b, c, kabel, tweede, aansluiting, zekering})
      o->Selected = false;
    if (r.Selectie == 0) Selecteer({kabel});
    if (r.Selectie == 1) Selecteer({kabel, tweede, aansluiting});
    if (r.Selectie == 2) Selecteer({zekering});
    // Emptied for each row, so that the count below is exactly the number of sessions this one
    // command made.
    v->UndoSessions.clear();
    v->Modified = false;
    v->SchakelHandmatig(r.Handeling);
    EXPECT_EQ(Eind(*kabel, true), r.KabelEerste);
    EXPECT_EQ(Eind(*kabel, false), r.KabelTweede);
    EXPECT_EQ(Aansluiting(), r.Aansluiting);
    // Checked before the row without a selection is skipped: there too Modified is expected to be
    // set, although no session is made.
    EXPECT_TRUE(v->Modified);
    EXPECT_EQ(v->UndoSessions.size(), r.Selectie == 3 ? 0u : 1u);
    if (r.Selectie == 3) continue;
    v->MEditUndo(0);
    EXPECT_EQ(Eind(*kabel, true), "111111");
    EXPECT_EQ(Eind(*kabel, false), "111111");
    EXPECT_EQ(Aansluiting(), "111111");
  }
  // The session is named after the menu item.
  Selecteer({kabel});
  // The last row left nothing selected and no sessions, so kabel is the only target and front() is
  // the session of this call.
  v->SchakelHandmatig(H::Sluiten);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Schakelaar sluiten in");
}

TEST_F(Gereedschap, AnElementMovesToTheOtherSelectedNodeAndBackByUndo) {
  EXPECT_FALSE(Staat()["EditOverplaatsenAction"].Enabled);
  Selecteer({b, c, aansluiting});
  EXPECT_TRUE(Staat()["EditOverplaatsenAction"].Enabled);
  // Refused by the move itself: its message, the network as it was and no session.
  aansluiting->Lengte = 0;
  ui.AnswerMessage(mrCancel);
  v->MEditOverplaatsen();
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_EQ(aansluiting->Knooppunt, b);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);

  // Only the length differs from the refused attempt; the selection still stands. The connection
  // hangs on B, so of the two selected nodes C is the destination.
  aansluiting->Lengte = 15;
  v->MEditOverplaatsen();
  EXPECT_EQ(aansluiting->Knooppunt, c);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Overplaatsen");
  EXPECT_TRUE(v->Modified);
  v->MEditUndo(0);
  EXPECT_EQ(aansluiting->Knooppunt, b);
  // The undo has to restore the nodes' element lists as well as the element's own pointer, without
  // leaving a duplicate at B or a remnant at C.
  ASSERT_EQ(b->ElementLijst.size(), 1u);
  EXPECT_TRUE(c->ElementLijst.empty());
}

TEST_F(Gereedschap, TheLookOfTheSelectionChangesInOneSessionThatUndoes) {
  EXPECT_FALSE(Staat().Element(TRibbonElement::Omtrek).Enabled);
  TKardonObjectPresentatie* p = kabel->Presentaties[0];
  TKardonObjectPresentatie* q = tweede->Presentaties[0];
  const int8_t dikte = p->Dikte, andere = q->Dikte;
  Selecteer({kabel});
  EXPECT_TRUE(Staat().Element(TRibbonElement::Omtrek).Enabled);
  v->MEditDikte(4);
  EXPECT_EQ(p->Dikte, 4);
  EXPECT_EQ(q->Dikte, andere);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Bewerken dikte");
  v->MEditUndo(0);
  EXPECT_EQ(p->Dikte, dikte);

  // Nothing is selected anew: kabel has to be still selected after the undo, and p still has to be
  // its presentation.
  v->MEditGeenTekst(true);
  EXPECT_TRUE(p->GeenTekst);
  EXPECT_FALSE(q->GeenTekst);
}

TEST_F(Gereedschap, NotesSwapInBothModesAndReachTheDesktop) {
  // The modes start with opposite values, so a command that changed only one of them, or made both
  // equal, would fail here.
  v->Display.Edit.Zichtbaarheid.GeenNotities = true;
  v->Display.Result.Zichtbaarheid.GeenNotities = false;
  v->MNotitieWeergaveToggelen();
  EXPECT_FALSE(v->Display.Edit.Zichtbaarheid.GeenNotities);
  EXPECT_TRUE(v->Display.Result.Zichtbaarheid.GeenNotities);
  EXPECT_EQ(DesktopDisplay, v->Display);
  EXPECT_TRUE(v->UndoSessions.empty());

  v->MDisplayAanpassen(12, 3);
  EXPECT_EQ(v->Display.Result.ObjectStijl, 3);
  // The whole record is kept for comparison, so the second call may not alter any display setting,
  // not just the object style.
  const RDisplay voor = v->Display;
  v->MDisplayAanpassen(4, 9);
  EXPECT_EQ(v->Display, voor);
}

TEST_F(Gereedschap, ScalingAboutTheSnappedRightClickUndoesAndFactorsOfOneRecordNothing) {
  EXPECT_FALSE(Staat()["EditSchalenAction"].Enabled);
  TPoint gezien{};
  double factor = 2;
  // Stands in for the dialog: it notes the centre it is offered and returns the factor. That
  // factor is captured by reference, so setting it to 1 further on changes the next answer.
  v->GereedschapDialogen.Schalen = [&](int32_t& mx, int32_t& my, TSchaalFactoren& f) {
    gezien = {mx, my};
    f.SchaalX = f.SchaalY = factor;
    return true;
  };
  Selecteer({c});
  EXPECT_TRUE(Staat()["EditSchalenAction"].Enabled);
  auto* p = static_cast<TKnooppuntPresentatie*>(c->Presentaties[0]);
  v->WorldMouseRightDown = {109, 92};
  v->MEditSchaal(false);
  EXPECT_EQ(gezien, (TPoint{100, 100}));
  // The click at (109, 92) snaps to (100, 100), and C lies at (300, 300). With factor 2 each
  // coordinate becomes 100 + 2 * (300 - 100) = 500.
  EXPECT_EQ((TPoint{p->X, p->Y}), (TPoint{500, 500}));
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Schalen");
  v->MEditUndo(0);
  EXPECT_EQ((TPoint{p->X, p->Y}), (TPoint{300, 300}));
  factor = 1;
  v->MEditSchaal(false);
  EXPECT_TRUE(v->UndoSessions.empty());
}

TEST_F(Gereedschap, TheSearchReportsWhatItFoundOrZoomsToItsOneObject) {
  struct TRij {
    // The outcome holds the number of objects, the number of sheets and whether something was
    // found on the current sheet. One object on this sheet gives an empty text, since the window
    // zooms to it instead of reporting.
    TNetwerkVenster::TZoekUitkomst Uitkomst;
    const char* Tekst;
    TMsgDlgType Soort;
  } rijen[] = {
      {{0, 0, false}, "Niets gevonden.", TMsgDlgType::mtWarning},
      {{1, 1, true}, "", TMsgDlgType::mtInformation},
      {{1, 1, false}, "1 Object geselecteerd op 1 blad, maar niet op dit blad.", TMsgDlgType::mtInformation},
      {{3, 2, true}, "3 Objecten geselecteerd op 2 bladen.", TMsgDlgType::mtInformation},
  };
  for (const TRij& r : rijen) {
    TMsgDlgType soort{};
    EXPECT_EQ(TNetwerkVenster::ZoekRapport(r.Uitkomst, soort), r.Tekst);
    EXPECT_EQ(soort, r.Soort);
  }
  // The stub selects B itself and reports other counts, so the message must come from the outcome
  // and the selection must survive it.
  v->GereedschapDialogen.Zoeken = [&](TNetwerk&, const TSheet*, int32_t, TNetwerkVenster::TZoekUitkomst& u) {
    b->Selected = true;
    u = {3, 2, false};
    return true;
  };
  ui.AnswerMessage(mrOk);
  v->MSelecteerZoeken();
  EXPECT_EQ(ui.Asked.back().Text, "3 Objecten geselecteerd op 2 bladen, maar niet op dit blad.");
  EXPECT_TRUE(b->Selected);
}

TEST_F(Gereedschap, TheTextUnderTheMouseJoinsTheLinesOfItsBlock) {
  // Removes the lines these blocks already held, so that the expected texts consist only of what
  // is added below.
  for (TStringList* l : {&a->EditUpStrings, &kabel->EditMidStrings, &kabel->ResultFirstStrings, &kabel->StoringStrings})
    l->Clear();
  a->EditUpStrings.Add("");
  EXPECT_EQ(TNetwerkVenster::ObjectDisplayText(*a, 0, false), "");
  kabel->EditMidStrings.Add("NA 150");
  kabel->EditMidStrings.Add("");
  kabel->EditMidStrings.Add("120 m");
  kabel->ResultFirstStrings.Add("12 A");
  kabel->StoringStrings.Add("fout");
  struct TRij {
    // Parts 0 and 3 both give the middle block, whose blank line is dropped when joining. Part 4
    // has text only with Resultaat true, and part 5 gives none.
    int32_t Part;
    bool Resultaat;
    const char* Tekst;
  } rijen[] = {{0, false, "NA 150\r\n120 m"}, {3, false, "NA 150\r\n120 m"}, {1, true, "12 A"},
               {4, false, ""},                {4, true, "fout"},             {5, false, ""}};
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Part);
    EXPECT_EQ(TNetwerkVenster::ObjectDisplayText(*kabel, r.Part, r.Resultaat), r.Tekst);
  }
}

}  // namespace
}  // namespace gereedschap_test
}  // namespace wexa
