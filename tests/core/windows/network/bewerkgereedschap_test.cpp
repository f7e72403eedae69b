// The network window's selections by adjacency and trace, the editing of many objects
// through their dialogs, representing another sheet's selection, splitting a transformer
// load, the text style of the gallery, the protection types of new fuses and breakers and the
// protection after a new machine, undo positions, and the page orientation of a print. Every
// edit's undo gives back the network's saved text.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/fileformat/saveW715.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/vrijgeven.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/typelists.h"
#include "core/model/types.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/aangrenzend.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/splitsing.h"
#include "platform/stringlist.h"
#include "legevenster.h"

namespace wexa {
namespace bewerkgereedschap_test {
namespace {

using C = TNetwerkCommando;

// A - B - C in a line on the active sheet with cables, a house connection at B, a fuse at
// the second end of the first cable, and a node D drawn only on a second sheet.
class Bewerkgereedschap : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    a = Knoop("A", true, 100, 100);
    b = Knoop("B", true, 300, 100);
    c = Knoop("C", true, 500, 100);
    ab = Kabel(a, b);
    bc = Kabel(b, c);
    aansluiting = Element(ekAansluiting, b);
    zekering = CreateFuse(&N(), ab, 2);
    N().SecundairLijst.push_back(zekering);
    AddSecondaryPresentation(zekering, v->ActiveSheet);
    tweede = CreateSheet(&N());
    tweede->Naam = "Tweede";
    N().SheetLijst.push_back(tweede);
    d = CreateNode(&N());
    d->Naam = "D";
    N().KnoopLijst.push_back(d);
    AddNodePresentation(d, tweede, 40, 40);
    for (TKabel* k : {ab, bc})
      for (bool* s : {&k->First_s_L1, &k->First_s_L2, &k->First_s_L3, &k->First_s_N, &k->First_s_PE, &k->Sec_s_L1,
                      &k->Sec_s_L2, &k->Sec_s_L3, &k->Sec_s_N, &k->Sec_s_PE})
        *s = true;
    v->NetworkChanged(8);
    v->Modified = false;
  }
  void Selecteer(std::initializer_list<TKardonObject*> objecten) {
    for (TKardonObject* o : Alle()) o->Selected = false;
    for (TKardonObject* o : objecten) o->Selected = true;
  }
  std::vector<TKardonObject*> Alle() { return {a, b, c, d, ab, bc, aansluiting, zekering}; }
  // The selection as the names of what is selected, in the order of Alle.
  std::string Geselecteerd() {
    static const char* namen[] = {"A", "B", "C", "D", "ab", "bc", "aansl", "zek"};
    std::string r;
    const std::vector<TKardonObject*> alle = Alle();
    for (size_t i = 0; i < alle.size(); ++i)
      if (alle[i]->Selected) r += (r.empty() ? "" : " ") + std::string(namen[i]);
    return r;
  }
  TActieStaatSet Staat() {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  std::string Tekst() { return BuildNetworkTextW7_15(N()); }

  TKnooppunt *a{}, *b{}, *c{}, *d{};
  TKabel *ab{}, *bc{};
  TElement* aansluiting{};
  TSmeltVeiligheid* zekering{};
  TSheet* tweede{};
};

TEST_F(Bewerkgereedschap, AdjacentObjectsGrowTheSelectionOneStepInScope) {
  struct TRij {
    std::initializer_list<TKardonObject*> Voor;
    int32_t Code;
    int32_t Scope;
    const char* Na;
  };
  const TRij rijen[] = {
      {{ab}, 11, 0, "A B ab"},
      {{aansluiting}, 12, 0, "B aansl"},
      {{b}, 21, 0, "B ab bc"},
      {{b}, 22, 0, "B"},
      {{a, b}, 22, 0, "A B ab"},
      {{b}, 31, 0, "B aansl"},
      {{ab}, 41, 0, "ab zek"},
      {{zekering}, 42, 0, "ab zek"},
      // One step only: the nodes of the branch do not go on to their other branches.
      {{bc}, 11, 0, "B C bc"},
      // An unknown code selects nothing.
      {{b}, 13, 0, "B"},
  };
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Code);
    Selecteer(r.Voor);
    SelectAdjacent(N(), v->ActiveSheet, r.Scope, r.Code);
    EXPECT_EQ(Geselecteerd(), r.Na);
    // Twice is once.
    SelectAdjacent(N(), v->ActiveSheet, r.Scope, r.Code);
    EXPECT_EQ(Geselecteerd(), r.Na);
  }
  // Through the window, recorded in the history and enabled by the counts.
  Selecteer({});
  EXPECT_FALSE(Staat()["SelecteerAangrenzendKnooppuntAction1"].Enabled);
  Selecteer({ab});
  EXPECT_TRUE(Staat()["SelecteerAangrenzendKnooppuntAction1"].Enabled);
  EXPECT_FALSE(Staat()["SelecteerAangrenzendTakAction1"].Enabled);
  const size_t historie = v->GeselecteerdHistorie.size();
  v->Commando({.Commando = C::MSelecteerAangrenzend, .Getallen = {11}});
  EXPECT_EQ(Geselecteerd(), "A B ab");
  EXPECT_EQ(v->GeselecteerdHistorie.size(), historie + 1);
  EXPECT_TRUE(v->UndoSessions.empty());
}

// The selections that start from what is selected are offered only with their start: the
// group with anything, the feeding route with one node or element, the route with two; the
// zooms to the selection with a selection on the sheet, or on any sheet.
TEST_F(Bewerkgereedschap, SelectionsFromTheSelectionAreOfferedOnlyWithTheirStart) {
  const auto aan = [this](std::initializer_list<TKardonObject*> gekozen) {
    Selecteer(gekozen);
    const TActieStaatSet s = Staat();
    std::string r;
    for (const char* naam : {"SelecteerGroepAction", "SelecteerVoedingsRouteAction", "SelecteerRouteAction",
                             "ZoomGeselecteerdBladAction", "ZoomGeselecteerdVolgendeBladAction"})
      r += s[naam].Enabled ? "1" : "0";
    return r;
  };
  EXPECT_EQ(aan({}), "00000");
  EXPECT_EQ(aan({a}), "11011");
  EXPECT_EQ(aan({aansluiting}), "11011");
  EXPECT_EQ(aan({a, c}), "10111");
  EXPECT_EQ(aan({d}), "00001");  // only on the second sheet
}

// The display lists and the view list tick what is in force, so a choice shows.
TEST_F(Bewerkgereedschap, TheDisplayAndViewListsTickTheChoiceInForce) {
  v->MDisplayAanpassen(1, 3);
  v->MDisplayAanpassen(12, 1);
  const TActieStaatSet s = Staat();
  EXPECT_EQ(s.Element(TRibbonElement::EditModeKleur).Selected, 3);
  EXPECT_EQ(s.Element(TRibbonElement::ResultModeStijl).Selected, 1);
  EXPECT_EQ(s.Element(TRibbonElement::EditModeSymbool).Selected, v->Display.Edit.ObjectSymbool);
  EXPECT_EQ(s.Element(TRibbonElement::View).Selected, 0);  // the low-voltage view
}

TEST_F(Bewerkgereedschap, TheTraceFollowsTheChosenConductorsFromItsStart) {
  // Cables carry phases only with a type that has phase data.
  for (TKabel* k : {ab, bc}) AddCablePart(k, false)->Kabeltype->r_g = 0.2;
  // No dialog, or its cancel: nothing changes.
  Selecteer({a, c});
  v->MSelecteerTrace(false);
  EXPECT_EQ(Geselecteerd(), "A C");
  bool antwoord = false;
  std::array<bool, 9> gevraagd{};
  v->SelectieDialogen.Geleiders = [&](std::array<bool, 9>& g) {
    g = {true, true, true, false, false, false, false, false, false};
    gevraagd = g;
    return antwoord;
  };
  EXPECT_FALSE(Staat()["SelecteerTraceAction"].Enabled);
  v->MSelecteerTrace(false);
  EXPECT_EQ(Geselecteerd(), "A C");
  antwoord = true;
  // Two nodes: the selection is cleared and nothing is traced.
  v->MSelecteerTrace(false);
  EXPECT_EQ(Geselecteerd(), "");
  // One node and one branch of it: only in that branch's direction.
  Selecteer({b, bc});
  EXPECT_TRUE(Staat()["SelecteerTraceAction"].Enabled);
  v->Commando({.Commando = C::MSelecteerTrace, .Vlag = true});
  EXPECT_TRUE(c->Selected);
  EXPECT_TRUE(bc->Selected);
  EXPECT_FALSE(a->Selected);
  EXPECT_FALSE(ab->Selected);
  // One node alone: every direction.
  Selecteer({b});
  v->MSelecteerTrace(false);
  EXPECT_TRUE(a->Selected);
  EXPECT_TRUE(c->Selected);
  EXPECT_TRUE(gevraagd[0]);
  EXPECT_TRUE(v->UndoSessions.empty());
}

TEST_F(Bewerkgereedschap, TheMenuOffersSwitchingAsTheSelectedObjectStands) {
  for (bool* s : {&aansluiting->s_L1, &aansluiting->s_L2, &aansluiting->s_L3}) *s = true;
  TVermogenSchakelaar* vs = CreateCircuitBreaker(&N(), bc, 1);
  N().SecundairLijst.push_back(vs);
  AddSecondaryPresentation(vs, v->ActiveSheet);
  struct TRij {
    std::initializer_list<TKardonObject*> Selectie;
    std::function<void()> Zet;
    TWexaView View;
    const char* Items;  // o open, s close, i isolate, then the open caption
  };
  const TRij rijen[] = {
      {{}, {}, gvL, ""},
      {{a}, {}, gvL, ""},
      {{ab}, {}, gvL, "o i Beide schakelaars &openen"},
      {{ab}, [&] { ab->Sec_s_L2 = false; }, gvL, "o s i Beide schakelaars &openen"},
      {{ab},
       [&] { ab->First_s_L1 = ab->First_s_L2 = ab->First_s_L3 = ab->Sec_s_L1 = ab->Sec_s_L2 = ab->Sec_s_L3 = false; },
       gvL, "s i"},
      {{ab}, {}, gvN, "i"},
      {{ab, bc}, {}, gvL, ""},
      {{aansluiting}, {}, gvL, "o i Schakelaar &openen"},
      {{zekering}, {}, gvL, "i"},  // only a breaker switches by its carrier's end
      {{vs}, {}, gvL, "o i Schakelaar &openen"},
      {{vs}, [&] { bc->First_s_L3 = false; }, gvL, "o s i Schakelaar &openen"},
  };
  for (const TRij& r : rijen) {
    vs->Selected = false;  // not one of Alle
    Selecteer(r.Selectie);
    for (bool* s : {&ab->First_s_L1, &ab->First_s_L2, &ab->First_s_L3, &ab->Sec_s_L1, &ab->Sec_s_L2, &ab->Sec_s_L3,
                    &bc->First_s_L3})
      *s = true;
    if (r.Zet) r.Zet();
    v->WexaView = r.View;
    const TNetwerkVenster::TSchakelItems items = v->SchakelItems();
    std::string tekst;
    auto voeg = [&](bool aan, const char* t) {
      if (aan) tekst += (tekst.empty() ? "" : " ") + std::string(t);
    };
    voeg(items.Openen, "o");
    voeg(items.Sluiten, "s");
    voeg(items.Isoleren, "i");
    if (items.Openen) tekst += " " + items.OpenenCaption;
    EXPECT_EQ(tekst, r.Items) << r.Selectie.size();
  }
  v->WexaView = gvL;
  // The undo entry carries the item's caption without its mark.
  Selecteer({ab});
  v->SchakelHandmatig(TNetwerkVenster::TSchakelHandeling::Openen, "Beide schakelaars &openen");
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Beide schakelaars openen in");
  EXPECT_FALSE(ab->Sec_s_L1);
}

TEST_F(Bewerkgereedschap, TheMenuJumpsToTheOtherSheetsOfTheOneSelectedObject) {
  AddNodePresentation(d, v->ActiveSheet, 700, 100);
  v->RefreshSheetTabs();
  v->NetworkChanged(5);
  Selecteer({d});
  const std::vector<TNetwerkVenster::TSpringItem> items = v->SpringItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Caption, "Tweede");
  EXPECT_EQ(items[0].Tag, 1);
  Selecteer({d, a});
  EXPECT_TRUE(v->SpringItems().empty());
  Selecteer({d});
  v->PMJumpObjectClick(items[0].Tag);
  EXPECT_EQ(v->ActiveSheet, tweede);
  // Drawn on no other sheet: nothing to jump to.
  Selecteer({a});
  EXPECT_TRUE(v->SpringItems().empty());
}

TEST_F(Bewerkgereedschap, TheMapWindowsNodeAndCableComeInAsOneStepEach) {
  const std::string voor = Tekst();
  TModalResult antwoord = mrCancel;
  v->Dialogen.EditObject = [&](TNetwerk&, TKardonObject&, TKardonObjectPresentatie*, bool, bool&) { return antwoord; };
  TKnooppunt* e = CreateNode(&N());
  e->Naam = "E";
  TKnooppuntPresentatie* ep = AddNodePresentation(e, v->ActiveSheet, 500, 300);
  // Cancelled: nothing added, the node still the caller's.
  EXPECT_FALSE(v->AddOneKardonObject(e, ep));
  EXPECT_EQ(Tekst(), voor);
  EXPECT_TRUE(v->UndoSessions.empty());
  // A text is no kind the map window adds.
  antwoord = mrOk;
  TTekst* tekst = CreateText(&N());
  EXPECT_FALSE(v->AddOneKardonObject(tekst, nullptr));
  FreeText(tekst);
  ASSERT_TRUE(v->AddOneKardonObject(e, ep));
  EXPECT_TRUE(e->Selected);
  EXPECT_FALSE(a->Selected);
  TKabel* ce = CreateCable(&N(), c, e);
  TTakPresentatie* cp = AddBranchPresentation(ce, v->ActiveSheet);
  cp->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(c->Presentaties[0]);
  cp->SecKnooppuntPresentatie = ep;
  ASSERT_TRUE(v->AddOneKardonObject(ce, cp));
  EXPECT_EQ(c->FirstTakken.back(), ce);
  EXPECT_EQ(e->SecTakken.back(), ce);
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Nieuw");
  v->MEditUndo(1);
  Selecteer({});
  EXPECT_EQ(Tekst(), voor);
  // The map's own selection is recorded, and not sent back to it.
  int32_t kaart = 0;
  v->Omgeving.KaartBijwerken = [&](bool) { ++kaart; };
  const size_t historie = v->GeselecteerdHistorie.size();
  b->Selected = true;
  v->SelectedExternalChanged();
  EXPECT_EQ(v->GeselecteerdHistorie.size(), historie + 1);
  EXPECT_EQ(kaart, 0);
}

TEST_F(Bewerkgereedschap, ACollectiveEditorKeepsOneSessionOnOkAndNoneOnCancel) {
  const std::string voor = Tekst();
  bool antwoord = false;
  int32_t gezienScope = -1;
  v->BewerkDialogen.Takken = [&](TNetwerk& n, TSheet*, TStringList& meldingen, TUndoList& undo, int32_t scope) {
    gezienScope = scope;
    AddObjectToUndoSession(undo, 0, n, ab, nullptr);
    ab->Naam = "veranderd";
    meldingen.Add("bc niet veranderd");
    return antwoord;
  };
  std::vector<std::string> getoond;
  v->Omgeving.ToonTekst = [&](const std::string& caption, const TStringList&) { getoond.push_back(caption); };
  Selecteer({ab});
  EXPECT_TRUE(Staat()["EditCollectiefTakAction"].Enabled);
  EXPECT_FALSE(Staat()["EditCollectiefKnooppuntAction"].Enabled);
  // Cancel: the session is dropped (the dialog's change is its own to take back).
  v->MEditMultipleTak();
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_TRUE(getoond.empty());
  ab->Naam.clear();
  antwoord = true;
  v->Commando({.Commando = C::MEditMultipleTak});
  EXPECT_EQ(gezienScope, 0);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Bewerken takken collectief");
  EXPECT_EQ(getoond, std::vector<std::string>{"Fouten bij collectief takken bewerken"});
  EXPECT_TRUE(v->Modified);
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);

  // Blocked in result mode, except the presentations' editor.
  ProgramOptions->EditVerhindering = true;
  v->NetwerkMode = nmResult;
  ui.AnswerMessage(mrCancel);
  v->MEditMultipleTak();
  EXPECT_EQ(ui.Asked.back().Text, "Bewerking geblokkeerd in Result mode.");
  EXPECT_TRUE(v->UndoSessions.empty());
  bool presentaties = false;
  v->BewerkDialogen.Presentaties = [&](TNetwerk&, TSheet*, TUndoList&) { return presentaties = true; };
  v->MEditMultipleBeeld();
  EXPECT_TRUE(presentaties);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Bewerken presentaties collectief");
  ProgramOptions->EditVerhindering = false;
  v->NetwerkMode = nmEdit;
}

TEST_F(Bewerkgereedschap, AnEditorThatIsNotThereLeavesItsActionDisabledAndDoesNothing) {
  Selecteer({a, ab});
  const TActieStaatSet s = Staat();
  for (const char* naam : {"EditCollectiefObjectAction", "EditCollectiefKnooppuntAction", "EditIndividueelAction",
                           "SelecteerTypeAction", "SelecteerSpeciaalOpenSchakelaarAction", "SelecteerRichting0Action",
                           "BeeldAanpassenAction", "EditVerschuivenAction"})
    EXPECT_FALSE(s[naam].Enabled) << naam;
  const std::string voor = Tekst();
  for (C c : {C::MEditMultipleObject, C::MEditIndividual, C::MSelecteerType, C::MSelecteerSpeciaal,
              C::MBeeldAanpassen, C::MEditVerschuiven, C::MEditUitvoegen}) {
    EXPECT_TRUE(TNetwerkVenster::Uitgevoerd(c));
    v->Commando({.Commando = c, .Getallen = {1}});
  }
  EXPECT_EQ(Tekst(), voor);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_EQ(Geselecteerd(), "A ab");
}

TEST_F(Bewerkgereedschap, SelectionDialogsZoomOnlyWhenClosedByADoubleClick) {
  bool dubbel = false;
  int32_t gezien = -1;
  v->SelectieDialogen.Notities = [&](TNetwerk&, const TSheet*, int32_t scope, bool& dubbelGeklikt) {
    gezien = scope;
    c->Selected = true;
    dubbelGeklikt = dubbel;
    return true;
  };
  int32_t zooms = 0;
  v->Blad.GetSheetDrawingExtent = [&](const TNetwerk&, const TSheet*, bool, TPoint&,
      TRect&, bool geselecteerd, TTextsOf) {
    zooms += geselecteerd ? 1 : 0;
    return false;
  };
  ProgramOptions->SelecteerMode = 1;
  EXPECT_TRUE(Staat()["SelecteerNotitieAction"].Enabled);
  const size_t historie = v->GeselecteerdHistorie.size();
  v->MSelecteerNotities();
  EXPECT_EQ(gezien, 1);
  EXPECT_EQ(zooms, 0);
  dubbel = true;
  v->MSelecteerNotities();
  EXPECT_EQ(zooms, 1);
  EXPECT_TRUE(c->Selected);
  EXPECT_EQ(v->GeselecteerdHistorie.size(), historie + 2);
  ProgramOptions->SelecteerMode = 0;
}

TEST_F(Bewerkgereedschap, RepresentingPutsTheOtherSheetsSelectionHereAndUndoTakesItAway) {
  // The list offers only other sheets holding a selection.
  EXPECT_FALSE(Staat()["RepresenteerAction1"].Visible);
  d->Selected = true;
  const TActieStaatSet s = Staat();
  EXPECT_TRUE(s["RepresenteerAction1"].Visible);
  EXPECT_TRUE(s["RepresenteerAction1"].Enabled);
  EXPECT_EQ(s["RepresenteerAction1"].Tag, 1);
  EXPECT_EQ(s["RepresenteerAction1"].Caption, "Geselecteerde objecten op blad Tweede");
  EXPECT_FALSE(s["RepresenteerAction2"].Visible);
  EXPECT_EQ(s["RepresenteerAction2"].Tag, -1);

  const std::string voor = Tekst();
  v->WorldMouseRightDown = {600, 300};
  v->Commando({.Commando = C::MEditRepresenteren, .LinkerKnop = false, .Getallen = {1}});
  ASSERT_EQ(d->Presentaties.size(), 2u);
  EXPECT_EQ(d->Presentaties[1]->Sheet, v->ActiveSheet);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Representeren");
  v->MEditUndo(0);
  EXPECT_EQ(Tekst(), voor);
  // The active sheet itself, or a sheet the list does not hold, is no source.
  for (int32_t tag : {0, 2, -1}) v->MEditRepresenteren(false, tag);
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Bewerkgereedschap, ElevenOtherSheetsWithASelectionFillTheTenRepresentActions) {
  std::vector<TSheet*> bladen;
  for (int i = 0; i < 10; ++i) {
    TSheet* s = CreateSheet(&N());
    s->Naam = "Blad" + std::to_string(i);
    N().SheetLijst.push_back(s);
    AddNodePresentation(d, s, 0, 0);
  }
  d->Selected = true;
  const TActieStaatSet s = Staat();
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(s["RepresenteerAction" + std::to_string(k)].Visible);
    EXPECT_EQ(s["RepresenteerAction" + std::to_string(k)].Tag, k);
  }
  EXPECT_EQ(s["RepresenteerAction10"].Caption, "Geselecteerde objecten op blad Blad8");
}

TEST_F(Bewerkgereedschap, TheTextGalleryChangesOneStyleAndLeavesTheOthers) {
  // The style is the sum of 1 bold, 2 italic, 4 underlined.
  TKardonObjectPresentatie* p = ab->Presentaties[0];
  p->TekstStijl = 2;
  Selecteer({ab});
  struct TRij {
    std::vector<int32_t> Getallen;
    int8_t Stijl;
  };
  const TRij rijen[] = {
      {{1, 1}, 3},  // bold on
      {{2, 0}, 1},  // italic off
      {{3, 1}, 5},  // underlined on
      {{1, 0}, 4},  // bold off
      // Forms it does not know change nothing.
      {{4, 1}, 4}, {{1, 2}, 4}, {{0, 0}, 4}, {{1}, 4},
  };
  for (const TRij& r : rijen) {
    v->Commando({.Commando = C::MEditTekstStijl, .Getallen = r.Getallen});
    EXPECT_EQ(p->TekstStijl, r.Stijl) << r.Getallen.size();
  }
  ASSERT_EQ(v->UndoSessions.size(), 4u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Bewerken tekststijl");
  v->MEditUndo(3);
  EXPECT_EQ(p->TekstStijl, 2);
}

TEST_F(Bewerkgereedschap, AnUndoPositionBeyondTheListUndoesNothing) {
  Selecteer({ab});
  v->MEditDikte(3);
  v->MEditDikte(4);
  ASSERT_EQ(v->UndoSessions.size(), 2u);
  v->MEditUndo(2);
  EXPECT_EQ(v->UndoSessions.size(), 2u);
  EXPECT_EQ(ab->Presentaties[0]->Dikte, 4);
  v->MEditRedo(0);
  EXPECT_EQ(v->UndoSessions.size(), 2u);
  v->MEditUndo(1);
  EXPECT_TRUE(v->UndoSessions.empty());
  EXPECT_EQ(v->RedoSessions.size(), 2u);
}

// The cable dialog's slider and snaps: the length rounded up to whole metres, a page of a
// twentieth, halfway to start; a boundary rounds half to even, a tie goes to the earlier one.
TEST(KabelSplitsing, TheSliderRangeAndTheSnaps) {
  struct TGeval {
    std::vector<double> delen;
    int32_t max, pagina, positie;
  };
  for (const TGeval& g : {TGeval{{12.3}, 13, 0, 6}, TGeval{{12}, 12, 0, 6}, TGeval{{30, 20.5}, 51, 2, 25}}) {
    TKabel k;
    for (double l : g.delen) {
      k.Kabeldelen.push_back(new TKabeldeel);
      k.Kabeldelen.back()->Lengte = l;
    }
    const TKabelSplitBereik b = KabelSplitBereik(k);
    EXPECT_EQ(b.Max, g.max);
    EXPECT_EQ(b.Pagina, g.pagina);
    EXPECT_EQ(b.Positie, g.positie);
    EXPECT_EQ(KabelSnaps(k).size(), g.delen.size() - 1);
    for (TKabeldeel* d : k.Kabeldelen) delete d;
    k.Kabeldelen.clear();
  }
  EXPECT_EQ(SnapAfstand({}, 7), 7);
  EXPECT_EQ(SnapAfstand({7.5}, 3), 8);
  EXPECT_EQ(SnapAfstand({6.5}, 3), 6);
  EXPECT_EQ(SnapAfstand({10, 20}, 15), 10);
  EXPECT_EQ(SnapAfstand({10, 20}, 16), 20);
  EXPECT_EQ(KabelAfstandTekst(6, 12), "6 m van 12 m");
}

// With the cable dialog wired no number is asked: it is offered half the length and its
// answer is checked like a typed one.
TEST_F(Bewerkgereedschap, TheCableDialogGivesTheDistanceWithoutANumberPrompt) {
  TKnooppunt* a = Knoop("A", true, 100, 100);
  TKnooppunt* b = Knoop("B", true, 300, 100);
  a->Unom = b->Unom = 0.4;
  TKabel* k = Kabel(a, b);
  if (k->Kabeldelen.empty()) AddCablePart(k, false);
  k->Kabeldelen[0]->Lengte = 10;
  v->NetworkChanged(8);
  v->MDeSelecteerObject();
  k->Selected = true;
  int32_t gegeven = -1, terug = 10;
  v->BewerkDialogen.KabelSplitsen = [&](TKabel& gekozen, int32_t& afstand) {
    EXPECT_EQ(&gekozen, k);
    gegeven = afstand;
    afstand = terug;
    return true;
  };
  ui.AnswerMessage(mrCancel);
  v->MEditSplitsen();  // at the far end: refused
  EXPECT_EQ(gegeven, 5);
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_TRUE(v->UndoSessions.empty());
  terug = 4;
  const std::size_t knopen = N().KnoopLijst.size();
  v->MEditSplitsen();
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Splitsen");
  ASSERT_EQ(N().KnoopLijst.size(), knopen + 1);
  EXPECT_TRUE(N().KnoopLijst.back()->Selected);
}

TEST_F(Bewerkgereedschap, SplittingARailGivesTheConnectionsBelowTheCutANewNode) {
  TKnooppunt* r = Knoop("R", true, 700, 300);
  auto* rp = static_cast<TKnooppuntPresentatie*>(r->Presentaties[0]);
  rp->Symbool = ksVerticaal;
  rp->Grootte = 5;
  TKnooppunt* boven = Knoop("Boven", true, 900, 260);
  TKnooppunt* onder = Knoop("Onder", true, 900, 340);
  TKabel* kb = Kabel(r, boven);
  TKabel* ko = Kabel(onder, r);
  // Routed, so that each line meets the rail at its own height.
  const TTekenHaken haken = DrawingHooks();
  ASSERT_TRUE(haken.RouteBranchPresentation);
  for (TKabel* k : {kb, ko}) haken.RouteBranchPresentation(*k, *static_cast<TTakPresentatie*>(k->Presentaties[0]));
  // As the split dialog draws them: each line where it meets the rail, both to the right.
  const std::vector<TRailAansluiting> langs = MeetLangsRail(*r, v->ActiveSheet);
  ASSERT_EQ(langs.size(), 2u);
  EXPECT_EQ(langs[0].Object, kb);
  EXPECT_EQ(langs[0].Naam, kb->Naam);
  EXPECT_NEAR(langs[0].Procent, 10, 1);
  EXPECT_EQ(langs[1].Object, ko);
  EXPECT_NEAR(langs[1].Procent, 90, 1);
  for (const TRailAansluiting& a : langs) EXPECT_TRUE(a.Rechts && a.Zichtbaar);
  v->NetworkChanged(8);
  v->MDeSelecteerObject();
  r->Selected = true;
  EXPECT_TRUE(Staat()["EditSplitsenAction"].Enabled);
  const std::string voor = Tekst();
  // Without a dialog of its own the cut is asked as a number: cancelled, or not a percentage
  // within the rail, nothing changes.
  ui.AnswerInput(false);
  v->MEditSplitsen();
  for (const char* fout : {"abc", "0", "100", "-5"}) {
    ui.AnswerInput(true, fout);
    ui.AnswerMessage(mrCancel);
    v->MEditSplitsen();
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError) << fout;
  }
  EXPECT_EQ(Tekst(), voor);
  ui.AnswerInput(true, "50");
  v->MEditSplitsen();
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_NE(ko->SecKnoop, r);
  v->MEditUndo(0);
  v->MDeSelecteerObject();
  r->Selected = true;
  EXPECT_EQ(Tekst(), voor);
  int32_t snede = 0;
  v->BewerkDialogen.KnooppuntSplitsen = [&](TKnooppunt& k, const TSheet*, int32_t& afstand) {
    EXPECT_EQ(&k, r);
    EXPECT_EQ(afstand, 50);
    afstand = snede;
    return true;
  };
  // A cut outside the rail is refused before anything changes.
  ui.AnswerMessage(mrCancel);
  v->MEditSplitsen();
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
  EXPECT_EQ(Tekst(), voor);
  EXPECT_TRUE(v->UndoSessions.empty());
  snede = 50;
  v->MEditSplitsen();
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Splitsen");
  EXPECT_EQ(kb->FirstKnoop, r);
  ASSERT_NE(ko->SecKnoop, r);
  EXPECT_TRUE(ko->SecKnoop->Selected);
  v->MEditUndo(0);
  v->MDeSelecteerObject();
  r->Selected = true;
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Bewerkgereedschap, SplittingATransformerLoadIsOneStepThatUndoes) {
  TElement* e = Element(ekTrafoBel, c);
  auto* last = static_cast<TTrafoBel*>(e);
  v->NetworkChanged(8);
  const std::string voor = Tekst();
  const size_t knopen = N().KnoopLijst.size();
  Selecteer({});
  e->Selected = true;
  EXPECT_TRUE(Staat()["EditSplitsenAction"].Enabled);
  ui.AnswerMessage(mrCancel);
  v->MEditSplitsen();
  if (N().KnoopLijst.size() == knopen) {
    // Refused by the split (a type without the data it needs): said, and nothing changed.
    EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtError);
    EXPECT_TRUE(v->UndoSessions.empty());
  } else {
    ASSERT_EQ(v->UndoSessions.size(), 1u);
    EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Splitsen");
    EXPECT_FALSE(last->Selected);
    v->MEditUndo(0);
  }
  EXPECT_EQ(Tekst(), voor);
}

TEST_F(Bewerkgereedschap, ThePageTurnsForTheSheetsDrawingExtent) {
  TRect extent{0, 0, 2000, 1000};
  bool getekend = true, alleenSelectie = false;
  v->Blad.GetSheetDrawingExtent = [&](const TNetwerk&, const TSheet*, bool, TPoint&,
      TRect& e, bool geselecteerd, TTextsOf) {
    alleenSelectie = geselecteerd;
    e = extent;
    return getekend;
  };
  EXPECT_TRUE(v->AutoOrientatieRotate(v->ActiveSheet, true, 2480, 3508, 300));
  EXPECT_FALSE(alleenSelectie);
  EXPECT_TRUE(v->AutoOrientatieRotate(v->ActiveSheet, false, 2480, 3508, 300));
  EXPECT_TRUE(alleenSelectie);
  EXPECT_FALSE(v->AutoOrientatieRotate(nullptr, true, 2480, 3508, 300));
  getekend = false;
  EXPECT_FALSE(v->AutoOrientatieRotate(v->ActiveSheet, true, 2480, 3508, 300));
  // The page the print dialog is offered with: turned for the whole sheet's drawing.
  getekend = true;
  EXPECT_TRUE(v->PaginaDraaien(false, 2480, 3508, 300));
  EXPECT_FALSE(alleenSelectie);
  EXPECT_FALSE(v->PaginaDraaien(false, 3508, 2480, 300));
}

// ---- Protection types from the options' pairing lists ----

class Beveiligingstypen : public Bewerkgereedschap {
 protected:
  void SetUp() override {
    Bewerkgereedschap::SetUp();
    zekeringType = new TSmeltveiligheidType();
    zekeringType->Naam = "NH 100";
    zekeringType->Unom = 0.4;
    zekeringType->Inom = 100;
    FuseTypes.push_back(zekeringType);
    relais = new TStroomType();
    relais->Naam = "Relais A";
    relais->Inom = 250;
    CurrentProtectionTypes.push_back(relais);
    TOptions& o = *ProgramOptions;
    o.LS_KB_Kabeltypen.Clear();
    o.LS_KB_Kabeltypen.Add("Kabel X");
    o.LS_KB_Beveiligingtypen.Clear();
    o.LS_KB_Beveiligingtypen.Add("NH 100");
    o.LS_SGB_Syngentypen.Clear();
    o.LS_SGB_Syngentypen.Add("G1");
    o.LS_SGB_Beveiligingtypen.Clear();
    o.LS_SGB_Beveiligingtypen.Add("Relais A");
    for (TKnooppunt* k : {a, b, c}) k->Unom = 0.4;
    AddCablePart(bc, false)->Kabeltype->Naam = "Kabel X";
    v->Dialogen.EditObject = [this](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
      getoond.push_back(&o);
      if (GetObjectKindCode(&o) == okElement && GetElementKindCode(static_cast<TElement*>(&o)) == ekSyngen)
        static_cast<TSyngen&>(o).SyngenType->Naam = syngenType;
      const TModalResult r = antwoorden.empty() ? mrOk : antwoorden.front();
      if (!antwoorden.empty()) antwoorden.erase(antwoorden.begin());
      return r;
    };
  }
  void TearDown() override {
    std::erase(FuseTypes, zekeringType);
    std::erase(CurrentProtectionTypes, relais);
    delete zekeringType;
    delete relais;
    for (TStringList* l : {&ProgramOptions->LS_KB_Kabeltypen, &ProgramOptions->LS_KB_Beveiligingtypen,
                           &ProgramOptions->LS_SGB_Syngentypen, &ProgramOptions->LS_SGB_Beveiligingtypen})
      l->Clear();
  }
  TSmeltveiligheidType* zekeringType{};
  TStroomType* relais{};
  std::vector<TKardonObject*> getoond;
  std::vector<TModalResult> antwoorden;
  std::string syngenType = "G1";
};

TEST_F(Beveiligingstypen, ANewFuseOnACableTakesThePairedFuseType) {
  Selecteer({c, bc});
  v->MNieuwSecundair(skSmeltVeiligheid);
  auto* f = static_cast<TSmeltVeiligheid*>(N().SecundairLijst.back());
  ASSERT_NE(f, zekering);
  EXPECT_EQ(f->SmeltveiligheidType->Naam, "NH 100");
  EXPECT_EQ(f->SmeltveiligheidType->Inom, 100);
  // A breaker finds no current protection of that name: it keeps its own. (The field holds
  // one protection: the fuse goes first.)
  v->MEditUndo(0);
  Selecteer({c, bc});
  v->MNieuwSecundair(skVermogenSchakelaar);
  ASSERT_EQ(GetSecondaryKindCode(N().SecundairLijst.back()), skVermogenSchakelaar);
  auto* s = static_cast<TVermogenSchakelaar*>(N().SecundairLijst.back());
  EXPECT_NE(s->StroomType1->Naam, "NH 100");
  // The other cable's part type is in no list.
  Selecteer({a, ab});
  v->MNieuwSecundair(skSmeltVeiligheid);
  EXPECT_NE(static_cast<TSmeltVeiligheid*>(N().SecundairLijst.back())->SmeltveiligheidType->Naam, "NH 100");
}

TEST_F(Beveiligingstypen, ATransformersPairedEntryGivesTheNameForTheFieldsVoltage) {
  auto* hs = new TSmeltveiligheidType();
  hs->Naam = "HS 25";
  hs->Unom = 10;
  FuseTypes.push_back(hs);
  ProgramOptions->LS_TB_Trafotypen.Add("T 400");
  ProgramOptions->LS_TB_Beveiligingtypen.Add("HS 25;NH 100");
  TKnooppunt* h = Knoop("H", true, 100, 300);
  h->Unom = 10;
  TTrafo* t = CreateTransformer(&N(), h, a);
  N().TakLijst.push_back(t);
  h->FirstTakken.push_back(t);
  a->SecTakken.push_back(t);
  TTakPresentatie* p = AddBranchPresentation(t, v->ActiveSheet);
  p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(h->Presentaties[0]);
  p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(a->Presentaties[0]);
  t->TrafoType->Naam = "T 400";
  // Above 1 kV the first name, else the second.
  for (auto [knoop, naam] : {std::pair{h, "HS 25"}, std::pair{a, "NH 100"}}) {
    for (TKardonObject* o : Alle()) o->Selected = false;
    h->Selected = false;
    knoop->Selected = true;
    t->Selected = true;
    v->MNieuwSecundair(skSmeltVeiligheid);
    t->Selected = false;
    auto* f = static_cast<TSmeltVeiligheid*>(N().SecundairLijst.back());
    EXPECT_EQ(f->KardonObject, t);
    EXPECT_EQ(f->SmeltveiligheidType->Naam, naam);
  }
  std::erase(FuseTypes, hs);
  delete hs;
  ProgramOptions->LS_TB_Trafotypen.Clear();
  ProgramOptions->LS_TB_Beveiligingtypen.Clear();
}

TEST_F(Beveiligingstypen, AGeneratorIsFollowedByABreakerOrAFuseInItsField) {
  struct TRij {
    const char* Type;
    uint8_t Beveiliging;
  };
  // Paired with an existing current protection: a breaker with it; not in the list: a fuse.
  for (const TRij& r : {TRij{"G1", skVermogenSchakelaar}, TRij{"G2", skSmeltVeiligheid}}) {
    SCOPED_TRACE(r.Type);
    syngenType = r.Type;
    Selecteer({a});
    const size_t sessies = v->UndoSessions.size(), secundair = N().SecundairLijst.size();
    v->Commando({.Commando = C::MNieuwSyngen, .LinkerKnop = true});
    TElement* g = a->ElementLijst.back();
    ASSERT_EQ(GetElementKindCode(g), ekSyngen);
    ASSERT_EQ(N().SecundairLijst.size(), secundair + 1);
    TSecundair* s = N().SecundairLijst.back();
    EXPECT_EQ(GetSecondaryKindCode(s), r.Beveiliging);
    EXPECT_EQ(s->KardonObject, g);
    EXPECT_EQ(s->Zijde, 1);
    if (r.Beveiliging == skVermogenSchakelaar) {
      EXPECT_EQ(static_cast<TVermogenSchakelaar*>(s)->StroomType1->Naam, "Relais A");
    }
    EXPECT_FALSE(a->Selected);
    EXPECT_EQ(v->UndoSessions.size(), sessies + 2);
  }
  // Cancelling the protection's dialog keeps the generator.
  Selecteer({a});
  antwoorden = {mrOk, mrCancel};
  const size_t elementen = a->ElementLijst.size(), secundair = N().SecundairLijst.size();
  v->MNieuwElement(ekSyngen, true);
  EXPECT_EQ(a->ElementLijst.size(), elementen + 1);
  EXPECT_EQ(N().SecundairLijst.size(), secundair);
  EXPECT_FALSE(a->Selected);
}

// ---- Page orientation ----

TEST(PaginaOrientatie, TheDrawingTurnsWhenItFitsLargerTurned) {
  InitializeModelGlobals();
  CreateProgramOptions();
  ProgramOptions->Plot_MargeBoven = ProgramOptions->Plot_MargeOnder = 1;
  ProgramOptions->Plot_MargeLinks = ProgramOptions->Plot_MargeRechts = 1;
  struct TRij {
    TRect Extent;
    bool Draaien;
  };
  // A4 upright at 300 dpi.
  const TRij rijen[] = {
      {{0, 0, 2000, 1000}, true},   // twice as wide as high
      {{0, 0, 1000, 2000}, false},  // twice as high as wide
      {{0, 0, 1000, 1000}, false},  // a square fits best upright
      {{5, 5, 5, 900}, false},      // no width: upright
      {{0, 7, 900, 7}, false},      // no height: upright
  };
  for (const TRij& r : rijen) {
    SCOPED_TRACE(r.Extent.Right);
    EXPECT_EQ(TNetwerkVenster::ViewPortAutoOrientatieRotate(r.Extent, 2480, 3508, 300), r.Draaien);
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace bewerkgereedschap_test
}  // namespace wexa
