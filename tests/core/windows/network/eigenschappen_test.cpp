// The property dialogs through the window: the step around an editor (revision stamp, swapped
// ends, widened switchgear), one object from the mouse with its undo session and change
// code, the selection walked dialog after dialog, and a new object that takes what its
// dialog gave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/editing/undo.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/options.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/network/eigenschappen.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/clock.h"
#include "platform/recordingcanvas.h"
#include "vensteropzet.h"

namespace wexa {
namespace eigenschappen_test {
namespace {

using vensteropzet::Venster;

// Checks what the window does around an object's dialog: which object it opens, whether it may be
// edited, and what happens to the model, the undo list and Modified afterwards. The fixture's
// EditObject callback takes the place of every dialog; it notes the object, applies the test's
// wijzig and returns antwoord. Tests set those two, start the dialog by a direct call, a command
// or the mouse, and then compare the network and the undo sessions. The clock stands still at this
// moment, so a revision stamp can be compared exactly.
constexpr double Moment = 45000.5;

// Two nodes at (0, 0) and (200, 0) with a cable from a to b, a fuse on its side 1 and a text.
// Everything is made directly in the model, so each test starts with no dialog shown.
class Eigenschappen : public Venster {
 protected:
  void SetUp() override {
    Venster::SetUp();
    // Set before the network is made, so that nothing in it is stamped with the real time.
    SetFixedClock(Moment);
    v->InitNieuwNetwerk();
    n = v->Netwerk();
    a = Knoop(0, 0);
    b = Knoop(200, 0);
    kabel = CreateCable(n, a, b);
    // The cable has to be known in three places: the network's list and the first and second lists
    // of its end nodes. The test with swapped ends checks that these node lists follow the cable.
    n->TakLijst.push_back(kabel);
    a->FirstTakken.push_back(kabel);
    b->SecTakken.push_back(kabel);
    kp = AddBranchPresentation(kabel, v->ActiveSheet);
    kp->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
    kp->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(b->Presentaties[0]);
    zekering = CreateFuse(n, kabel, 1);
    n->SecundairLijst.push_back(zekering);
    zp = AddSecondaryPresentation(zekering, v->ActiveSheet);
    // Ties the drawn fuse to the drawn cable. This link is how a change of the cable's line can
    // reach the fuse.
    zp->KardonObjectPresentatie = kp;
    tekst = CreateText(n);
    n->TekstLijst.push_back(tekst);
    AddTextPresentation(tekst, v->ActiveSheet, 0, 100);
    // Building the network was done behind the window's back, so it is told here with the code for
    // changed connections. Modified is cleared after that, because the tests read it.
    v->NetworkChanged(8);
    v->Modified = false;
    v->Dialogen.EditObject = [this](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie* p, bool editable,
                                    bool&) {
      // The object is noted before the change and the change is made whatever the answer is. A
      // test can therefore have a dialog that alters the object and is then cancelled.
      getoond.push_back(&o);
      bewerkbaar.push_back(editable);
      if (wijzig) wijzig(o, p);
      return antwoord;
    };
  }
  void TearDown() override {
    // A clock left fixed would give later tests this moment as well.
    ReleaseClock();
    Venster::TearDown();
  }
  // The view at zoom 1 around (0, 0); a press within 10 units of it hits node a.
  void NodeAUnderTheCentre() {
    v->SetViewport(0, 0, 1);
    v->Blad.FindObjectAtPoint = [this](TNetwerk&, const TSheet*, TPoint w, bool, double, THitInfo& hit) {
      // The window point (400, 300) is sheet point (0, 0) here and hits; (100, 100) becomes (-300,
      // -200) and misses.
      if (std::abs(w.X) > 10 || std::abs(w.Y) > 10) return false;
      hit.Object = a;
      hit.Presentatie = a->Presentaties[0];
      return true;
    };
  }
  // Gives the node a presentation on the active sheet and then puts it in the network's list. That
  // presentation is the node's first, which is why the tests can use Presentaties[0].
  TKnooppunt* Knoop(int32_t x, int32_t y) {
    TKnooppunt* k = CreateNode(n);
    AddNodePresentation(k, v->ActiveSheet, x, y);
    n->KnoopLijst.push_back(k);
    return k;
  }

  TNetwerk* n = nullptr;
  TKnooppunt *a = nullptr, *b = nullptr;
  TKabel* kabel = nullptr;
  TTakPresentatie* kp = nullptr;
  TSmeltVeiligheid* zekering = nullptr;
  TSecundairPresentatie* zp = nullptr;
  TTekst* tekst = nullptr;
  TModalResult antwoord = mrOk;
  // Empty unless a test sets it; the dialog then changes nothing and just gives its answer.
  std::function<void(TKardonObject&, TKardonObjectPresentatie*)> wijzig;
  std::vector<TKardonObject*> getoond;
  std::vector<bool> bewerkbaar;
};

// The change and the answer are separate columns because they have separate effects. The stamp
// follows the change, while the session and Modified follow the answer: a node renamed and then
// cancelled is stamped but leaves no session and no Modified.
struct TBewerkRij {
  const char* Naam;
  int Object;  // 0 node a, 1 the cable, 2 the fuse, 3 the text
  bool Hernoem;
  TModalResult Antwoord;
  bool Gestempeld;
  int Sessies;
  bool Modified;
};

TEST_F(Eigenschappen, OneObjectsDialogStampsConfirmsOrDropsItsSession) {
  const TBewerkRij rijen[] = {
      {"node renamed, OK", 0, true, mrOk, true, 1, true},
      {"node unchanged, Cancel", 0, false, mrCancel, false, 0, false},
      {"node renamed, Cancel", 0, true, mrCancel, true, 0, false},
      {"cable renamed, OK", 1, true, mrOk, true, 1, true},
      {"fuse renamed, OK", 2, true, mrOk, true, 1, true},
      {"text, OK: no name to stamp", 3, false, mrOk, false, 1, true},
  };
  for (const TBewerkRij& r : rijen) {
    SCOPED_TRACE(r.Naam);
    TKardonObject* objecten[] = {a, kabel, zekering, tekst};
    TKardonObject* o = objecten[r.Object];
    o->Revision = 0;
    // The name of the previous row must go, or setting the same text again would be no change and
    // give no stamp. The text object has no name, so the pointer can be null.
    if (std::string* naam = ObjectNaam(*o)) naam->clear();
    ClearUndoList(v->UndoSessions);
    v->Modified = false;
    antwoord = r.Antwoord;
    wijzig = [&](TKardonObject& x, TKardonObjectPresentatie*) {
      // Dereferences without a check, so a row may ask for a rename only for an object that has a
      // name; the text's row does not.
      if (r.Hernoem) *ObjectNaam(x) = "Nieuwe naam";
    };
    // The return value says whether the dialog ended with OK, not whether anything was changed.
    EXPECT_EQ(v->EditOneKardonObject(o, FindPresentationPresentOnSheet(o, v->ActiveSheet), true, true),
              r.Antwoord == mrOk);
    EXPECT_EQ(o->Revision, r.Gestempeld ? Moment : 0);
    ASSERT_EQ(static_cast<int>(v->UndoSessions.size()), r.Sessies);
    if (r.Sessies) {
      EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Bewerken");
    }
    EXPECT_EQ(v->Modified, r.Modified);
  }
}

TEST_F(Eigenschappen, ARenameUndoesAndTheNodeChangeCodeFollowsItsFunction) {
  wijzig = [](TKardonObject& x, TKardonObjectPresentatie*) { static_cast<TKnooppunt&>(x).Naam = "Rail A"; };
  // Used as a marker for the change code: it survives a change that leaves the connections alone
  // and is cleared by one that counts as a change of them.
  n->MaasStatusGezet = true;
  ASSERT_TRUE(v->EditOneKardonObject(a, a->Presentaties[0], true, true));
  EXPECT_EQ(a->Naam, "Rail A");
  EXPECT_TRUE(n->MaasStatusGezet);  // code 6 leaves the topology as it was
  v->MEditUndo(0);
  EXPECT_EQ(a->Naam, "");
  // A changed function counts as a change of connections: code 8.
  wijzig = [](TKardonObject& x, TKardonObjectPresentatie*) { static_cast<TKnooppunt&>(x).Functie = "Rail"; };
  ASSERT_TRUE(v->EditOneKardonObject(a, a->Presentaties[0], true, true));
  EXPECT_FALSE(n->MaasStatusGezet);
}

TEST_F(Eigenschappen, SwappedEndsKeepTheFuseOnItsPhysicalEnd) {
  // Kept from before the swap: it belongs to the cable's first end now and must be found at the
  // second end afterwards.
  auto* pa = a->Presentaties[0];
  wijzig = [&](TKardonObject& x, TKardonObjectPresentatie*) {
    auto& t = static_cast<TTak&>(x);
    // The dialog swaps nothing but the two node pointers. The node lists, the ends of the
    // presentation and the side of the fuse must be brought in line by the window: the fuse stays
    // at node a, which has become the second end, so its side goes from 1 to 2.
    std::swap(t.FirstKnoop, t.SecKnoop);
  };
  ASSERT_TRUE(v->EditOneKardonObject(kabel, kp, true, true));
  EXPECT_EQ(kabel->FirstKnoop, b);
  EXPECT_EQ(b->FirstTakken, std::vector<TTak*>{kabel});
  EXPECT_TRUE(b->SecTakken.empty());
  EXPECT_EQ(a->SecTakken, std::vector<TTak*>{kabel});
  EXPECT_TRUE(a->FirstTakken.empty());
  EXPECT_EQ(kp->SecKnooppuntPresentatie, pa);
  EXPECT_EQ(zekering->Zijde, 2);
  // Undone as a whole: the fuse is back at side 1.
  v->MEditUndo(0);
  EXPECT_EQ(zekering->Zijde, 1);
}

TEST_F(Eigenschappen, AThickLineWidensTheSwitchgearOnIt) {
  // The cable starts at 3 and its dialog makes it 4; the fuse on it must then go from 1 to 2. Only
  // the cable's presentation is touched by the dialog, so the fuse's change comes from the window
  // and has to be in the same undo step.
  kp->Dikte = 3;
  zp->Dikte = 1;
  zp->Grootte = 1;
  wijzig = [](TKardonObject&, TKardonObjectPresentatie* p) { p->Dikte = 4; };
  ASSERT_TRUE(v->EditOneKardonObject(kabel, kp, true, true));
  EXPECT_EQ(zp->Dikte, 2);
  EXPECT_EQ(zp->Grootte, 1);  // a fuse keeps its size
  v->MEditUndo(0);
  EXPECT_EQ(zp->Dikte, 1);
}

TEST_F(Eigenschappen, ParametersWalkTheSelectionInOneSession) {
  // Nothing selected: no dialog, no session.
  v->MEditParameters();
  EXPECT_TRUE(getoond.empty());
  EXPECT_TRUE(v->UndoSessions.empty());
  // The dialogs are expected as nodes, then the cable, then the text, whatever order the flags are
  // set in. The fuse is not selected and gets no dialog.
  a->Selected = b->Selected = tekst->Selected = kabel->Selected = true;
  v->NetwerkMode = nmResult;
  ProgramOptions->EditVerhindering = true;
  // Adds to the name even where the dialog was opened read only, since the callback does not look
  // at that flag. This gives the single session three names to bring back.
  wijzig = [](TKardonObject& x, TKardonObjectPresentatie*) {
    if (std::string* naam = ObjectNaam(x)) *naam += "*";
  };
  v->MEditParameters();
  // Switched off before the checks, because the option is shared and a failed ASSERT would leave
  // the test before reaching a later line.
  ProgramOptions->EditVerhindering = false;
  EXPECT_EQ(getoond, (std::vector<TKardonObject*>{a, b, kabel, tekst}));
  // Read-only in result mode with the option set, except for the text.
  EXPECT_EQ(bewerkbaar, (std::vector<bool>{false, false, false, true}));
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Bewerken parameters");
  v->MEditUndo(0);
  // Joining the three names checks them at once: one star left on any of them would make the
  // result differ from empty.
  EXPECT_EQ(a->Naam + b->Naam + kabel->Naam, "");
}

TEST_F(Eigenschappen, ANewNodeTakesWhatItsDialogGaveAndACancelAddsNothing) {
  const size_t knopen = n->KnoopLijst.size();
  // The cancelled attempt comes first, so the single session counted at the end can only belong to
  // the accepted one.
  antwoord = mrCancel;
  v->MNieuwKnooppunt(true);
  EXPECT_EQ(n->KnoopLijst.size(), knopen);
  EXPECT_TRUE(v->UndoSessions.empty());
  antwoord = mrOk;
  wijzig = [](TKardonObject& x, TKardonObjectPresentatie*) {
    auto& k = static_cast<TKnooppunt&>(x);
    k.Naam = "Verdeelkast 7";
    // A value set in the dialog must reach the window's LastUnom as well as the new node.
    k.Unom = 10.5;
  };
  v->MNieuwKnooppunt(true);
  ASSERT_EQ(n->KnoopLijst.size(), knopen + 1);
  EXPECT_EQ(n->KnoopLijst.back()->Naam, "Verdeelkast 7");
  EXPECT_DOUBLE_EQ(v->LastUnom, 10.5);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
}

TEST_F(Eigenschappen, ADoubleClickOpensTheDialogOfTheObjectUnderThePointer) {
  NodeAUnderTheCentre();
  v->FormDblClick({}, 100, 100);  // empty space
  EXPECT_TRUE(getoond.empty());
  v->FormDblClick({}, 400, 300);
  EXPECT_EQ(getoond, std::vector<TKardonObject*>{a});
  EXPECT_EQ(v->UndoSessions.size(), 1u);
}

// In result mode a right press shows the object: in the detail window when there is one,
// else in its own dialog, read only; with Ctrl it is edited as in edit mode.
TEST_F(Eigenschappen, ARightPressInResultModeShowsTheObjectReadOnlyWithoutADetailWindow) {
  NodeAUnderTheCentre();
  // Result mode is set by hand, without a calculation, because the mouse handling under test
  // depends on the mode.
  v->NetwerkMode = nmResult;
  v->FormMouseDown(TMuisKnop::Rechts, {}, 400, 300);
  v->FormMouseUp(TMuisKnop::Rechts, {}, 400, 300);
  EXPECT_EQ(getoond, std::vector<TKardonObject*>{a});
  EXPECT_EQ(bewerkbaar, std::vector<bool>{false});
  // Only looked at: the results and the mode stay, no undo entry.
  EXPECT_EQ(v->NetwerkMode, nmResult);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);
  int detail = 0;
  // Once this callback is wired the same press must go to it. It names no object to edit and
  // returns false, so no property dialog may follow.
  v->Dialogen.DetailVenster = [&](TNetwerk&, const TSheet*, TWexaView, TBerekening, TKardonObject&,
                                  TKardonObject*&) {
    ++detail;
    return false;
  };
  v->FormMouseDown(TMuisKnop::Rechts, {}, 400, 300);
  v->FormMouseUp(TMuisKnop::Rechts, {}, 400, 300);
  EXPECT_EQ(detail, 1);
  EXPECT_EQ(getoond.size(), 1u);  // the detail window instead of the dialog
  v->NetwerkMode = nmEdit;
}

// ---- Dragging switchgear ----

TEST_F(Eigenschappen, AMeasuringFieldSlidesAlongItsBarAndAFuseStays) {
  auto* bar = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
  // A vertical bar makes the field slide along Y, which is why the drags below move the pointer in
  // that direction only.
  bar->Symbool = ksVerticaal;
  bar->Grootte = 4;  // 80 long: the field may lie from -35 to 45
  TSecundair* veld = CreateMeasuringField(n, a, 0);
  n->SecundairLijst.push_back(veld);
  auto* vp = AddSecondaryPresentation(veld, v->ActiveSheet);
  vp->KardonObjectPresentatie = bar;
  v->SetViewport(0, 0, 1);
  // The callback reads this variable by reference and reports a hit at any point, so changing it
  // is enough to put another object under the pointer.
  THitInfo raak;
  v->Blad.FindObjectAtPoint = [&raak](TNetwerk&, const TSheet*, TPoint, bool, double, THitInfo& hit) {
    hit = raak;
    return true;
  };
  // A whole drag from press to release. At zoom 1 a pointer step of dy is the same step on the
  // sheet, so the expected positions can be read from the argument.
  const auto sleep = [this](int32_t dy) {
    v->FormMouseDown(TMuisKnop::Links, {}, 400, 300);
    v->FormMouseMove({}, 400, 300 + dy);
    v->FormMouseUp(TMuisKnop::Links, {}, 400, 300 + dy);
  };
  raak = {.Object = veld, .Presentatie = vp};
  const int32_t tekst = vp->StringsY;
  sleep(40);
  EXPECT_EQ(vp->Afstand, 40);
  EXPECT_EQ(vp->StringsY, tekst + 40);  // its texts go along
  // From 40 a step of 100 would reach 140, but the bar ends at 45. The texts must follow the
  // field's real move, so they end 45 from their start and not 140.
  sleep(100);
  EXPECT_EQ(vp->Afstand, 45);  // the end of the bar
  EXPECT_EQ(vp->StringsY, tekst + 45);
  EXPECT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Slepen");
  // A fuse does not move: nothing recorded.
  ClearUndoList(v->UndoSessions);
  // The same drag on a fuse must leave its distance and its side as they were, and must not leave
  // an empty session behind.
  raak = {.Object = zekering, .Presentatie = zp};
  const int32_t afstand = zp->Afstand;
  const bool zijde = zp->Overzijde;
  sleep(60);
  EXPECT_EQ(zp->Afstand, afstand);
  EXPECT_EQ(zp->Overzijde, zijde);
  EXPECT_TRUE(v->UndoSessions.empty());
}

// ---- Creation commands ----

using Aanmaken = Eigenschappen;

// Makes the given objects the whole selection among nodes, their elements and branches; an empty
// list just clears those. Switchgear and texts are not cleared here, so a test that selects them
// must do that itself.
void Selecteer(TNetwerk& n, std::initializer_list<TKardonObject*> objecten) {
  for (TKnooppunt* k : n.KnoopLijst) {
    k->Selected = false;
    for (TElement* e : k->ElementLijst) e->Selected = false;
  }
  for (TTak* t : n.TakLijst) t->Selected = false;
  for (TKardonObject* o : objecten) o->Selected = true;
}

TEST_F(Aanmaken, EveryElementKindGoesOnTheSelectedNodeAfterItsDialog) {
  struct TRij {
    TNetwerkCommando Commando;
    uint8_t Soort;
  };
  using C = TNetwerkCommando;
  const TRij rijen[] = {
      {C::MNieuwNetvoeding, ekNetvoeding},   {C::MNieuwSyngen, ekSyngen},       {C::MNieuwSynMot, ekSynMot},
      {C::MNieuwAsyngen, ekASynGen},         {C::MNieuwAsynMot, ekASynMot},     {C::MNieuwAsynMotGroep, ekASynMotGroep},
      {C::MNieuwBelasting, ekBelasting},     {C::MNieuwTrafoBelasting, ekTrafoBel}, {C::MNieuwCondensator, ekCondensator},
      {C::MNieuwSpoel, ekSpoel},             {C::MNieuwNulpuntstrafo, ekNultrafo}, {C::MNieuwWindturbine, ekWindturbine},
      {C::MNieuwPV, ekPV},                   {C::MNieuwAansluiting, ekAansluiting}, {C::MNieuwAccu, ekAccu},
  };
  for (const TRij& r : rijen) {
    SCOPED_TRACE(static_cast<int>(r.Soort));
    EXPECT_TRUE(TNetwerkVenster::Uitgevoerd(r.Commando));
    // Needed in each round, since the previous one ends with the new element or its fuse in view
    // and the node no longer the selection to build on.
    Selecteer(*n, {a});
    ClearUndoList(v->UndoSessions);  // the list keeps only so many sessions
    // The node keeps the elements of earlier rows, so its count is taken anew each time. The
    // session count is zero because the undo list was just cleared.
    const size_t voor = a->ElementLijst.size(), sessies = 0;
    // Cancelled: nothing added, nothing recorded.
    antwoord = mrCancel;
    // The same command is given twice per row, first with a dialog that cancels and then with one
    // that accepts, so that the difference is the answer alone.
    v->Commando({.Commando = r.Commando, .LinkerKnop = true});
    EXPECT_EQ(a->ElementLijst.size(), voor);
    EXPECT_EQ(v->UndoSessions.size(), sessies);
    antwoord = mrOk;
    v->Commando({.Commando = r.Commando, .LinkerKnop = true});
    ASSERT_EQ(a->ElementLijst.size(), voor + 1);
    TElement* e = a->ElementLijst.back();
    EXPECT_EQ(GetElementKindCode(e), r.Soort);
    // A generator or motor is followed by the protection in its field, a step of its own.
    const bool machine = r.Soort == ekSyngen || r.Soort == ekASynGen || r.Soort == ekASynMot;
    // For these three kinds the last dialog shown is that of the fuse, which hangs on the new
    // element, and there are two sessions. The other kinds, ekSynMot and ekASynMotGroep among
    // them, expect one dialog and one session.
    if (machine) {
      ASSERT_EQ(GetObjectKindCode(getoond.back()), okSecundair);
      // This local hides the fixture's fuse of the same name. The cast relies on the kind check
      // just above it, which ends the test if the object is something else.
      const auto* zekering = static_cast<const TSecundair*>(getoond.back());
      EXPECT_EQ(GetSecondaryKindCode(zekering), skSmeltVeiligheid);
      EXPECT_EQ(zekering->KardonObject, e);
      EXPECT_FALSE(a->Selected);
    } else {
      EXPECT_EQ(getoond.back(), e);
      EXPECT_TRUE(e->Selected);
    }
    EXPECT_EQ(v->UndoSessions.size(), sessies + (machine ? 2 : 1));
  }
  // One undo takes the last element away again.
  const size_t voor = a->ElementLijst.size();
  // One step is enough because the last row, ekAccu, is not followed by a fuse with a session of
  // its own.
  v->MEditUndo(0);
  EXPECT_EQ(a->ElementLijst.size(), voor - 1);
}

TEST_F(Aanmaken, SwitchgearGoesInTheSelectedFieldAndAMeasuringFieldAlsoOnANode) {
  using C = TNetwerkCommando;
  // Nothing selected: nothing made.
  Selecteer(*n, {});
  // Already counts the fuse made by the fixture, so the expected numbers are relative to it.
  const size_t voor = n->SecundairLijst.size();
  v->Commando({.Commando = C::MNieuwLastSchakelaar});
  EXPECT_EQ(n->SecundairLijst.size(), voor);
  // The field of the cable at node b: its second end.
  Selecteer(*n, {b, kabel});
  // Cable and node together name a field. The cable runs from a to b, so with b selected the
  // switch must land on side 2.
  v->Commando({.Commando = C::MNieuwLastSchakelaar});
  ASSERT_EQ(n->SecundairLijst.size(), voor + 1);
  TSecundair* s = n->SecundairLijst.back();
  EXPECT_EQ(GetSecondaryKindCode(s), skLastSchakelaar);
  EXPECT_EQ(s->KardonObject, kabel);
  EXPECT_EQ(s->Zijde, 2);
  EXPECT_EQ(static_cast<TSecundairPresentatie*>(s->Presentaties.at(0))->KardonObjectPresentatie, kp);
  // A measuring field with only a node selected sits on the node.
  Selecteer(*n, {a});
  // Without a cable there is no end to choose, so the field hangs on the node itself with side 0.
  v->Commando({.Commando = C::MNieuwMeetveld});
  ASSERT_EQ(n->SecundairLijst.size(), voor + 2);
  EXPECT_EQ(n->SecundairLijst.back()->KardonObject, a);
  EXPECT_EQ(n->SecundairLijst.back()->Zijde, 0);
  // A fuse refuses a lone node.
  v->Commando({.Commando = C::MNieuwSmeltveiligheid});
  EXPECT_EQ(n->SecundairLijst.size(), voor + 2);
}

TEST_F(Aanmaken, AFrameAndALegendArePlacedAtTheClickOnTheGrid) {
  v->SetViewport(0, 0, 1);
  Klik(413, 327);  // empty space: sheet point (13, 27)
  v->Commando({.Commando = TNetwerkCommando::MNieuwKader, .LinkerKnop = true});
  ASSERT_EQ(n->KaderLijst.size(), 1u);
  const auto* kp2 = static_cast<TKaderPresentatie*>(n->KaderLijst[0]->Presentaties.at(0));
  ASSERT_FALSE(kp2->Hoeken.empty());
  // Starting at the opposite limits lets the first corner set both values, and no order of the
  // corners has to be assumed.
  int32_t minX = INT32_MAX, maxX = INT32_MIN;
  for (const THoekPunt* h : kp2->Hoeken) {
    minX = std::min(minX, h->X);
    maxX = std::max(maxX, h->X);
  }
  EXPECT_EQ(minX, 20);
  EXPECT_EQ(maxX, 220);
  // Given without a new click, so the legend uses the point of the frame's click and its X also
  // goes from 13 to 20.
  v->Commando({.Commando = TNetwerkCommando::MNieuwLegenda, .LinkerKnop = true});
  ASSERT_EQ(n->LegendaLijst.size(), 1u);
  const auto* lp = static_cast<TLegendaPresentatie*>(n->LegendaLijst[0]->Presentaties.at(0));
  EXPECT_EQ(lp->X1, 20);
  EXPECT_GT(lp->X2, lp->X1);
  EXPECT_EQ(v->UndoSessions.size(), 2u);
}

TEST_F(Aanmaken, AligningThreeNodesPutsThemOnTheSnappedMeanAndUndoes) {
  TKnooppunt* c = Knoop(400, 0);
  // The mean is 370 / 3, about 123.3, which the grid brings to 120.
  const int32_t ys[] = {100, 120, 150};
  TKnooppunt* drie[] = {a, b, c};
  // Written straight into the presentations, so that moving the nodes apart leaves no session and
  // the alignment's session is the first.
  for (int i = 0; i < 3; ++i) static_cast<TKnooppuntPresentatie*>(drie[i]->Presentaties[0])->Y = ys[i];
  Selecteer(*n, {a, b, c});
  v->Commando({.Commando = TNetwerkCommando::MEditUitlijnen, .Getallen = {1}});
  for (TKnooppunt* k : drie) EXPECT_EQ(static_cast<TKnooppuntPresentatie*>(k->Presentaties[0])->Y, 120);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Uitlijnen");
  EXPECT_TRUE(v->Modified);
  v->MEditUndo(0);
  // Each node must get its own old height back, which shows that the session kept three separate
  // values.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<TKnooppuntPresentatie*>(drie[i]->Presentaties[0])->Y, ys[i]);
}

}  // namespace
}  // namespace eigenschappen_test
}  // namespace wexa
