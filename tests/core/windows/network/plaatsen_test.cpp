// The network window's placing commands through the scripted user interface: where the
// objects land, the report of what stays unplaced, the list of what was placed, and one undo
// session that takes exactly the placing back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/attributes/rapportdefinities.h"
#include "core/editing/plaatsen.h"
#include "core/fileformat/formaatversies.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/predicaten.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/main/batch.h"
#include "core/windows/network/netwerkvenster.h"
#include "eigenmap.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"
#include "legevenster.h"

namespace wexa {
namespace plaatsen_test {
namespace {

using TAsk = TScriptedUserInterface::TAskKind;

// Runs the placing commands on the window v, with the answers to its dialogs queued in ui
// beforehand. It also catches the list of placed objects that the window would show.
class Plaatsen : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    // Lines are appended and never cleared here, so a test that looks at a second list has to
    // empty regels first.
    v->Omgeving.ToonTekst = [this](const std::string& c, const TStringList& l) {
      lijst = c;
      for (int32_t i = 0; i < l.Count(); ++i) regels.push_back(l[i]);
    };
    // The report begins with this caption, and VerwachtMelding compares the whole text.
    v->SetCaption("Net1");
  }
  // Links the cable to the lists of both end nodes but gives it no presentation, so it starts out
  // unplaced. It hides the base class's function of the same name, which can still be called by
  // its qualified name.
  TTak* Kabel(TKnooppunt* a, TKnooppunt* b) {
    TTak* t = CreateBranch(&N(), tkKabel, a, b);
    N().TakLijst.push_back(t);
    a->FirstTakken.push_back(t);
    b->SecTakken.push_back(t);
    return t;
  }
  // Null stands for a node without any presentation, so tests check the result before they read a
  // position from it.
  static TKnooppuntPresentatie* P(TKnooppunt* k) {
    return k->Presentaties.empty() ? nullptr : static_cast<TKnooppuntPresentatie*>(k->Presentaties.front());
  }
  // The report every placing command ends with.
  void VerwachtMelding(int32_t ongeplaatst) {
    // The check on empty guards the calls to back() below. A failing ASSERT leaves this helper
    // only, and the calling test carries on.
    ASSERT_FALSE(ui.Asked.empty());
    EXPECT_EQ(ui.Asked.back().Kind, TAsk::Message);
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtWarning);
    EXPECT_EQ(ui.Asked.back().Text, "Net1 bevat " + std::to_string(ongeplaatst) + " ongeplaatste objecten.");
  }
  // Starts from the design state with unused actions hidden and then lets the window fill in its
  // own, so the window's word on Enabled is the last.
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }

  std::string lijst;
  std::vector<std::string> regels;
};

TEST_F(Plaatsen, AllNeighboursRunDiagonallyFromTheRightClickAndUndoTakesThemBack) {
  TKnooppunt* a = Knoop("A", true, 400, 300);
  TKnooppunt* b = Knoop("B", false);
  TKnooppunt* c = Knoop("C", false);
  TKnooppunt* d = Knoop("D", false);
  TTak* ab = Kabel(a, b);
  Kabel(a, c);
  // This cable runs towards A where the other two leave it, so D is found only if branches are
  // followed in both directions.
  Kabel(d, a);
  v->NetworkChanged(8);
  // Cleared after the set-up, so that a later true can come only from the placing command.
  v->Modified = false;
  a->Selected = true;
  EXPECT_TRUE(Staat()["PlaatsAlleNevenKnooppuntenAction"].Enabled);
  v->WorldMouseRightDown = {100, 100};
  // With false as first argument all neighbours are placed without asking, with true the user
  // picks one. The 2 takes the right-click point as the start; the left-click test below passes 1.
  // Each next node lies 20 further in both directions: 100, 120, 140.
  v->MImexPlaatsNevenKnooppunt(false, 2);
  ASSERT_NE(P(b), nullptr);
  ASSERT_NE(P(c), nullptr);
  ASSERT_NE(P(d), nullptr);
  EXPECT_EQ((TPoint{P(b)->X, P(b)->Y}), (TPoint{100, 100}));
  EXPECT_EQ((TPoint{P(c)->X, P(c)->Y}), (TPoint{120, 120}));
  EXPECT_EQ((TPoint{P(d)->X, P(d)->Y}), (TPoint{140, 140}));
  EXPECT_FALSE(IsUnplaced(*ab));
  EXPECT_EQ(CountUnplacedObjects(N()), 0);
  EXPECT_TRUE(v->Modified);
  EXPECT_TRUE(b->Selected && c->Selected && d->Selected);
  // The selection passes from the node the command started at to the nodes it placed.
  EXPECT_FALSE(a->Selected);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_TRUE(ui.Asked.empty());

  v->MEditUndo(0);
  // Three nodes and three cables: the cables were drawn along with their nodes, so the one undo
  // session has to take them back too.
  EXPECT_EQ(CountUnplacedObjects(N()), 6);
  EXPECT_TRUE(IsUnplaced(*b) && IsUnplaced(*c) && IsUnplaced(*d) && IsUnplaced(*ab));
  EXPECT_FALSE(IsUnplaced(*a));
  v->MEditRedo(0);
  EXPECT_EQ(CountUnplacedObjects(N()), 0);
  EXPECT_EQ((TPoint{P(d)->X, P(d)->Y}), (TPoint{140, 140}));
}

TEST_F(Plaatsen, NeighboursWaitForExactlyOneSelectedNode) {
  TKnooppunt* a = Knoop("A", true, 400, 300);
  TKnooppunt* e = Knoop("E", true, 500, 300);
  TKnooppunt* b = Knoop("B", false);
  Kabel(a, b);
  v->NetworkChanged(8);
  a->Selected = e->Selected = true;
  EXPECT_FALSE(Staat()["PlaatsEenNevenKnooppuntAction"].Enabled);
  // The command is called although its button is disabled, since it has to check the selection
  // itself: no dialog, no undo session, no change.
  v->MImexPlaatsNevenKnooppunt(true, 0);
  EXPECT_TRUE(IsUnplaced(*b));
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_TRUE(ui.Asked.empty());

  // One selected: the picked neighbour is placed; a cancelled pick places nothing.
  e->Selected = false;
  ui.AnswerPick(false);
  v->MImexPlaatsNevenKnooppunt(true, 1);
  EXPECT_TRUE(IsUnplaced(*b));
  EXPECT_TRUE(v->UndoSessions.empty());
  // Answers are queued before the command that asks for them. The 0 picks the first entry of the
  // list, here B, the one unplaced neighbour.
  ui.AnswerPick(true, {0});
  // Places are rounded to the nearest multiple of 20, so 203 and 197 both become 200.
  v->WorldMouseLeftDown = {203, 197};
  v->MImexPlaatsNevenKnooppunt(true, 1);
  ASSERT_NE(P(b), nullptr);
  EXPECT_EQ((TPoint{P(b)->X, P(b)->Y}), (TPoint{200, 200}));
  EXPECT_EQ(ui.Asked.back().Text, "Nevenknooppunt plaatsen");
}

TEST_F(Plaatsen, UnplacingAtTheOriginReportsWhatIsLeftAndCanBeUndone) {
  TKnooppunt* a = Knoop("A", true, 0, 0);
  TKnooppunt* b = Knoop("B", true, 200, 200);
  v->NetworkChanged(8);
  v->Modified = false;
  ui.AnswerMessage(mrOk);
  v->MImexOnplaatsNulNul();
  VerwachtMelding(1);
  EXPECT_TRUE(IsUnplaced(*a));
  EXPECT_FALSE(IsUnplaced(*b));
  EXPECT_TRUE(v->Modified);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  // One undo object, node A: B was not at the origin and must not be drawn into the session.
  ASSERT_EQ(v->UndoSessions.front()->UndoObjects.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->UndoObjects.front()->HetObject.KardonObject(), a);
  v->MEditUndo(0);
  EXPECT_FALSE(IsUnplaced(*a));

  // Nothing at the origin: still the report, of what is unplaced, and no session.
  P(a)->X = 20;
  v->UndoSessions.clear();
  v->Modified = false;
  ui.AnswerMessage(mrOk);
  v->MImexOnplaatsNulNul();
  VerwachtMelding(0);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_FALSE(v->Modified);
}

// Takes the place of the calculation in the batch run and reports success at once, so the outcome
// of the run depends on reading the file and writing the report.
bool CalculatesNothing(TNetwerk&, TStringList&, TStringList&) { return true; }

// What the user deleted stays out of the file when the objects at the origin are unplaced
// afterwards, whatever places the unplaced objects then: a node deleted with its cable (batch
// mode then calculates the file), and a load deleted alone while its node, at the origin,
// becomes unplaced and is kept.
TEST_F(Plaatsen, WhatTheUserDeletedStaysOutOfTheFileAfterUnplacingAtTheOrigin) {
  namespace fs = std::filesystem;
  const test::TEigenMap eigen("onplaatsen");
  const fs::path& map = eigen.Path();
  const std::string bestand = (map / "net.wnf").string();
  const auto lees = [](const std::string& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The text comes back through a reference because ASSERT_TRUE needs a function that returns
  // void.
  const auto bewaar = [&](std::string& tekst) {
    TStringList m;
    ASSERT_TRUE(SaveNetworkFile(N(), bestand, FormatVersionCurrent, false, &m)) << m.Text();
    tekst = lees(bestand);
  };
  // Both commands end with a report, so each needs its own queued answer.
  const auto onplaatsEnPlaatsVervolg = [&] {
    ui.AnswerMessage(mrOk);
    v->MImexOnplaatsNulNul();
    ui.AnswerMessage(mrOk);
    v->MImexPlaatsOngeplaatsteVervolgObjecten();
  };
  TKnooppunt* a = Knoop("A", true, 0, 0);
  TKnooppunt* b = Knoop("B", true, 200, 200);
  a->Unom = b->Unom = 0.4;
  // Calls the base class's Kabel by its full name, because the fixture's own version hides it.
  testing_venster::TLegeVenster::Kabel(a, b)->Naam = "Kabel A-B";
  Element(ekBelasting, b)->Naam = "Last B";
  v->NetworkChanged(8);
  const auto verwijder = [&](TKardonObject& o) {
    o.Selected = true;
    ui.AnswerMessage(mrYes);  // not all of the sheet is in view
    v->MEditVerwijderGeselecteerd(1);
  };
  verwijder(*a);
  // The node is still read after its deletion: it stays in memory marked as deleted, which is why
  // unplacing and placing could bring it back into the file.
  ASSERT_TRUE(IsNodeDeleted(a));
  onplaatsEnPlaatsVervolg();
  std::string tekst;
  bewaar(tekst);
  // The quotes belong to the search. A bare A would also match inside other names and text.
  // Finding 'Last B' below shows that the file does hold what was kept.
  EXPECT_EQ(tekst.find("'A'"), std::string::npos) << tekst;
  EXPECT_EQ(tekst.find("'Kabel A-B'"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("'Last B'"), std::string::npos);
  // The stream is a temporary that is destroyed at the end of this statement, so the control file
  // is written and closed before the batch run reads it.
  std::ofstream((map / "run.ctl").string(), std::ios::binary)
      << "[FILES]\r\nnetwork=" << bestand << "\r\nresult=" << (map / "uit.txt").string()
      << "\r\n[OPTIONS]\r\ncalculation=LF\r\n";
  InitializeCalcRunSettings();
  // The batch run works with the global DefaultReport. The test puts in a report of its own and
  // afterwards frees it and restores the former pointer, so that other tests find the global as it
  // was.
  TReport* const vorige = DefaultReport;
  DefaultReport = CreateReport();
  TStringList meldingen;
  EXPECT_EQ(RunBatchWith((map / "run.ctl").string(), meldingen, &CalculatesNothing), BatchReportWritten)
      << meldingen.Text() << lees((map / "uit.txt").string());
  FreeReport(DefaultReport);
  DefaultReport = vorige;
  ReleaseCalcRunSettings();
  ReleaseBatchTexts();

  TKnooppunt* c = Knoop("C", true, 0, 0);
  c->Unom = 0.4;
  Element(ekBelasting, c)->Naam = "Last C";
  v->NetworkChanged(8);
  // Only the load is deleted this time. C itself loses its place at the origin, and since placing
  // the followers does not place nodes, it stays unplaced but must still be saved.
  verwijder(*c->ElementLijst.front());
  onplaatsEnPlaatsVervolg();
  EXPECT_TRUE(IsUnplaced(*c));
  bewaar(tekst);
  EXPECT_EQ(tekst.find("'Last C'"), std::string::npos) << tekst;
  EXPECT_NE(tekst.find("'C'"), std::string::npos);
  TStringList m;
  TNetwerk* terug = CreateNetwork();
  EXPECT_EQ(OpenNetworkFile(*terug, bestand, m), OpenNetworkFileRead) << m.Text();
  // B and C are left; A and the cable were deleted.
  EXPECT_EQ(terug->KnoopLijst.size(), 2u);
  EXPECT_TRUE(terug->TakLijst.empty());
  EXPECT_EQ(CountUnplacedObjects(*terug), 1);  // C alone
  ClearNetwork(*terug);
  FreeNetwork(terug);
}

TEST_F(Plaatsen, PlacingAllNodesListsThemAndOneUndoRemovesEveryPlace) {
  TKnooppunt* a = Knoop("A", true, 100, 100);
  TKnooppunt* b = Knoop("B", false);
  // C has no cable at all, so it shows that a node needs no drawn neighbour to get a place.
  TKnooppunt* c = Knoop("C", false);
  TKnooppunt* e = Knoop("E", true, 300, 100);
  Kabel(a, b);
  // Between two drawn nodes: only placing the followers draws it.
  TTak* ae = Kabel(a, e);
  v->NetworkChanged(8);
  ui.AnswerMessage(mrOk);
  v->MImexPlaatsOngeplaatsteKnooppunten();
  EXPECT_TRUE(IsUnplaced(*ae));
  EXPECT_FALSE(IsUnplaced(*b));
  EXPECT_FALSE(IsUnplaced(*c));
  EXPECT_EQ(lijst, "Geplaatste objecten");
  EXPECT_FALSE(regels.empty());
  // The one object left is the cable from A to E. The cable from A to B was drawn when B got its
  // place.
  VerwachtMelding(1);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  regels.clear();

  ui.AnswerMessage(mrOk);
  v->MImexPlaatsOngeplaatsteVervolgObjecten();
  EXPECT_EQ(CountUnplacedObjects(N()), 0);
  VerwachtMelding(0);
  EXPECT_FALSE(IsUnplaced(*ae));
  EXPECT_EQ(regels.size(), 1u);
  EXPECT_EQ(v->UndoSessions.size(), 2u);
  // The argument counts back from the newest session: 0 undoes one, 1 undoes two. That takes back
  // both the cable of the second command and the nodes of the first, while A, drawn from the
  // start, stays.
  v->MEditUndo(1);
  EXPECT_TRUE(IsUnplaced(*ae));
  EXPECT_TRUE(IsUnplaced(*b));
  EXPECT_TRUE(IsUnplaced(*c));
  EXPECT_FALSE(IsUnplaced(*a));
}

TEST_F(Plaatsen, AnotherNetworkGivesPlacesAndMovesTheSelectionBack) {
  TNetwerkVenster ander;
  ander.InitNieuwNetwerk();
  // Places are taken over by name, so the sheets of the two networks must be called the same, just
  // as the nodes are.
  ander.ActiveSheet->Naam = v->ActiveSheet->Naam;
  for (const char* naam : {"A", "B"}) {
    TKnooppunt* k = CreateNode(ander.Netwerk());
    k->Naam = naam;
    ander.Netwerk()->KnoopLijst.push_back(k);
    AddNodePresentation(k, ander.ActiveSheet, naam[0] == 'A' ? 240 : 480, 160);
  }
  TKnooppunt* a = Knoop("A", true, 40, 40);
  TKnooppunt* b = Knoop("B", false);
  v->NetworkChanged(8);
  ui.AnswerMessage(mrOk);
  v->MImexPlaatsOngeplaatstUitNetwerk(ander.Netwerk());
  VerwachtMelding(0);
  ASSERT_NE(P(b), nullptr);
  EXPECT_EQ((TPoint{P(b)->X, P(b)->Y}), (TPoint{480, 160}));
  // A also exists in the other network, at (240, 160), but it already had a place, and this
  // command fills in missing places only.
  EXPECT_EQ((TPoint{P(a)->X, P(a)->Y}), (TPoint{40, 40}));
  ASSERT_EQ(v->UndoSessions.size(), 1u);

  // The selected node moves to its counterpart's place, and undo puts it back.
  a->Selected = true;
  v->MEditHerplaatsVolgensNetwerk(ander.Netwerk());
  EXPECT_EQ((TPoint{P(a)->X, P(a)->Y}), (TPoint{240, 160}));
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  v->MEditUndo(0);
  EXPECT_EQ((TPoint{P(a)->X, P(a)->Y}), (TPoint{40, 40}));
  // Its own network is no other network.
  v->MEditHerplaatsVolgensNetwerk(v->Netwerk());
  // The undo above brought the count from two to one, so one here means that no session was added.
  EXPECT_EQ(v->UndoSessions.size(), 1u);
}

// One placing of an annotation. Verwacht is used in rows with a click only; rows without one are
// compared with the rounded centre of the view, so their zeros are never read.
struct TAnnotatieRij {
  const char* Soort;
  bool LinkerKlik;     // a left click was made at (61, 79) before the command
  TPoint Verwacht;     // the first corner or place
  TPoint Maat;         // width and height (0 for a text)
};

TEST_F(Plaatsen, TextsFramesAndLegendsLandAtTheClickOrTheViewCentre) {
  ProgramOptions->DefaultLegendaTekstGrootte = 8;
  const TAnnotatieRij rijen[] = {
      {"tekst", false, {0, 0}, {0, 0}},   {"tekst", true, {60, 80}, {0, 0}},
      {"kader", true, {60, 80}, {200, 200}}, {"legenda", false, {0, 0}, {400, 80}},
  };
  // The centre is rounded like a click, to multiples of 20: 333 becomes 340 and 251 becomes 260.
  v->ActiveSheet->NetwerkSheet.M = {333, 251};
  const TPoint centrum{340, 260};
  for (const TAnnotatieRij& r : rijen) {
    SCOPED_TRACE(std::string(r.Soort) + (r.LinkerKlik ? " click" : " centre"));
    const std::string soort = r.Soort;
    // The casts give the three branches of the conditional one common pointer type, without which
    // it would not compile.
    TKardonObject* o = soort == "tekst"   ? static_cast<TKardonObject*>(CreateText(&N()))
                       : soort == "kader" ? static_cast<TKardonObject*>(CreateFrame(&N()))
                                          : static_cast<TKardonObject*>(CreateLegend(&N()));
    if (soort == "tekst") N().TekstLijst.push_back(static_cast<TTekst*>(o));
    if (soort == "kader") N().KaderLijst.push_back(static_cast<TKader*>(o));
    if (soort == "legenda") N().LegendaLijst.push_back(static_cast<TLegenda*>(o));
    // The point (0, 0) stands for no click, and the command then falls back on the centre of the
    // view.
    v->WorldMouseLeftDown = r.LinkerKlik ? TPoint{61, 79} : TPoint{0, 0};
    const TPoint punt = r.LinkerKlik ? r.Verwacht : centrum;
    const size_t sessies = v->UndoSessions.size();
    ui.AnswerPick(true, {0});
    if (soort == "tekst") v->MImexPlaatsTekst(true);
    if (soort == "kader") v->MImexPlaatsKader(true);
    if (soort == "legenda") v->MImexPlaatsLegenda(true);
    std::string kop = soort;
    kop[0] = static_cast<char>(std::toupper(kop[0]));
    EXPECT_EQ(ui.Asked.back().Text, kop + " plaatsen");
    ASSERT_EQ(o->Presentaties.size(), 1u);
    EXPECT_FALSE(IsUnplaced(*o));
    EXPECT_TRUE(o->Selected);
    if (auto* t = dynamic_cast<TTekstPresentatie*>(o->Presentaties[0])) {
      EXPECT_EQ((TPoint{t->X, t->Y}), punt);
    } else if (auto* l = dynamic_cast<TLegendaPresentatie*>(o->Presentaties[0])) {
      EXPECT_EQ((TPoint{l->X1, l->Y1}), punt);
      EXPECT_EQ((TPoint{l->X2 - l->X1, l->Y2 - l->Y1}), r.Maat);
    } else {
      auto* k = static_cast<TKaderPresentatie*>(o->Presentaties[0]);
      ASSERT_FALSE(k->Hoeken.empty());
      // The box around all corners is compared, so the test does not depend on the order in which
      // the corners are stored.
      int32_t x1 = k->Hoeken[0]->X, y1 = k->Hoeken[0]->Y, x2 = x1, y2 = y1;
      for (const THoekPunt* h : k->Hoeken) {
        x1 = std::min(x1, h->X), y1 = std::min(y1, h->Y), x2 = std::max(x2, h->X), y2 = std::max(y2, h->Y);
      }
      EXPECT_EQ((TPoint{x1, y1}), punt);
      EXPECT_EQ((TPoint{x2 - x1, y2 - y1}), r.Maat);
    }
    ASSERT_EQ(v->UndoSessions.size(), sessies + 1);
    v->MEditUndo(0);
    EXPECT_TRUE(IsUnplaced(*o));
    // The redo leaves the object placed. In the next round the new object is thus the only
    // unplaced one of its kind and entry 0 of the pick list, and after the loop no text is left to
    // place.
    v->MEditRedo(0);
    EXPECT_FALSE(IsUnplaced(*o));
  }
  // Nothing left to place: the pick list is not shown and nothing changes.
  EXPECT_FALSE(Staat()["PlaatsTekstAction"].Enabled);
  const size_t gevraagd = ui.Asked.size();
  v->MImexPlaatsTekst(true);
  EXPECT_EQ(ui.Asked.size(), gevraagd);
}

}  // namespace
}  // namespace plaatsen_test
}  // namespace wexa
