// The network window's network-level edits (sheet, comment, hyperlinks, variables, type
// updates) and the study setting chosen in the ribbon: variants, scenarios, dates, year, and
// taking a variant over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/takken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "legevenster.h"
#include "platform/datetime.h"
#include "platform/stringlist.h"
#include "platform/uifake.h"

namespace wexa {
namespace netwerkdialogen_test {
namespace {

class NetwerkDialogen : public testing_venster::TLegeVenster {
 protected:
  void SetUp() override {
    TLegeVenster::SetUp();
    ui.Strict = true;
    ProgramOptions->EditVerhindering = false;
    a = Knoop("A", true, 100, 100);
    b = Knoop("B", true, 300, 100);
    c = Knoop("C", true, 300, 300);
    for (TKnooppunt* k : {a, b, c}) k->Unom = 0.4;
    v->Omgeving.ToonTekst = [this](const std::string& caption, const TStringList& regels) {
      tekstvenster.push_back(caption + ":" + std::to_string(regels.Count()));
    };
    v->NetworkChanged(8);
    v->Modified = false;
  }
  TVariant* Variant(const std::string& naam, bool deleted, std::vector<std::pair<int32_t, TKardonObject*>> items) {
    auto* var = new TVariant;
    var->Naam = naam;
    var->Deleted = deleted;
    for (auto [datum, o] : items) var->Items.push_back(new TVariantItem{datum, o, true, {}});
    N().VariantLijst.push_back(var);
    return var;
  }
  TActieStaatSet Staat() const {
    TActieStaatSet s = HideUnusedActions(OntwerpStaat());
    v->RibbonStaat(s);
    return s;
  }
  static std::vector<std::string> Labels(const TRibbonElementStaat& g) {
    std::vector<std::string> r;
    for (const TGalerijItem& i : g.Items) r.push_back(i.Label);
    return r;
  }

  TKnooppunt *a = nullptr, *b = nullptr, *c = nullptr;
  std::vector<std::string> tekstvenster;
};

// ---- Study setting ----

TEST_F(NetwerkDialogen, VariantsCountOnlyThoseNotDeletedAndTheDateGalleryFollowsTheChoice) {
  Variant("Weg", true, {{45000, a}});
  TVariant* tweede = Variant("Tweede", false, {{45100, a}, {45050, b}});
  TVariant* derde = Variant("Derde", false, {{45200, c}});
  TActieStaatSet s = Staat();
  EXPECT_EQ(Labels(s.Element(TRibbonElement::Variant)), (std::vector<std::string>{"Geen", "Tweede", "Derde"}));
  EXPECT_EQ(s.Element(TRibbonElement::Variant).Selected, 0);
  EXPECT_FALSE(s.Element(TRibbonElement::VariatieDatum).Enabled);
  EXPECT_FALSE(s["EditVariantOvernemenAction"].Enabled);

  v->Commando({.Commando = TNetwerkCommando::MKiesVariant, .Getallen = {1}});
  EXPECT_EQ(N().Instelling.Variant, tweede);
  s = Staat();
  EXPECT_EQ(s.Element(TRibbonElement::Variant).Selected, 1);
  EXPECT_TRUE(s["EditVariantOvernemenAction"].Enabled);
  const TRibbonElementStaat& d = s.Element(TRibbonElement::VariatieDatum);
  EXPECT_TRUE(d.Enabled);
  EXPECT_EQ(Labels(d), (std::vector<std::string>{"Alvorens", DateToText(45050), DateToText(45100)}));
  EXPECT_EQ(d.Selected, 0);

  v->Commando({.Commando = TNetwerkCommando::MKiesVariatietijd, .Getallen = {2}});
  EXPECT_EQ(N().Instelling.VariatieDatum, 45100);
  EXPECT_EQ(Staat().Element(TRibbonElement::VariatieDatum).Selected, 2);
  // An index beyond the dates is a fault that says so and changes nothing.
  ui.AnswerMessage(mrCancel);
  v->Commando({.Commando = TNetwerkCommando::MKiesVariatietijd, .Getallen = {3}});
  EXPECT_EQ(ui.Pending(), 0u);
  EXPECT_EQ(N().Instelling.VariatieDatum, 45100);

  // Another variant without that date: "Alvorens" is shown, the stored date stays.
  v->Commando({.Commando = TNetwerkCommando::MKiesVariant, .Getallen = {2}});
  EXPECT_EQ(N().Instelling.Variant, derde);
  EXPECT_EQ(Staat().Element(TRibbonElement::VariatieDatum).Selected, 0);
  EXPECT_EQ(N().Instelling.VariatieDatum, 45100);

  v->Commando({.Commando = TNetwerkCommando::MKiesVariant, .Getallen = {0}});
  EXPECT_EQ(N().Instelling.Variant, nullptr);
  s = Staat();
  EXPECT_FALSE(s.Element(TRibbonElement::VariatieDatum).Enabled);
  EXPECT_TRUE(s.Element(TRibbonElement::VariatieDatum).Items.empty());
  EXPECT_FALSE(s["EditVariantOvernemenAction"].Enabled);

  v->Commando({.Commando = TNetwerkCommando::MKiesJaar, .Getallen = {5}});
  EXPECT_EQ(N().Instelling.Jaar, 5);
}

TEST_F(NetwerkDialogen, TakingAVariantOverUpToDateZeroKeepsTheLaterItemsAndIsUndoneWhole) {
  a->Variant = true;  // comes with the variant
  TVariant* var = Variant("Uitbreiding", false, {{100, c}, {0, a}, {0, b}});
  var->Items[2]->Aanwezig = false;  // b goes
  N().Instelling.Variant = var;
  N().Instelling.VariatieDatum = 0;
  v->MEditVariantOvernemen();
  EXPECT_FALSE(a->Variant);
  EXPECT_TRUE(a->Selected);
  EXPECT_TRUE(b->Variant);
  EXPECT_FALSE(b->Selected);
  ASSERT_EQ(var->Items.size(), 1u);
  EXPECT_EQ(var->Items[0]->KardonObject, c);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Variant Uitbreiding overnemen");
  v->MEditUndo(0);
  EXPECT_TRUE(a->Variant);
  EXPECT_FALSE(b->Variant);
  EXPECT_EQ(N().Instelling.Variant->Items.size(), 3u);
}

// ---- The series of property dialogs ----

TEST_F(NetwerkDialogen, TheSeriesOfDialogsStopsAtTheCaptionStripAndKeepsWhatWasConfirmed) {
  std::vector<TKardonObject*> bewerkt;
  v->Dialogen.EditObject = [&](TNetwerk&, TKardonObject& o, TKardonObjectPresentatie*, bool, bool&) {
    bewerkt.push_back(&o);
    static_cast<TKnooppunt&>(o).Naam += "'";
    return mrOk;
  };
  // The mouse reaches the caption strip while the first dialog is open.
  v->NetwerkDialogen.CursorOpHoofdTitel = [&bewerkt] { return !bewerkt.empty(); };
  for (TKnooppunt* k : {a, b, c}) k->Selected = true;
  v->MEditParameters();
  ASSERT_EQ(bewerkt.size(), 1u);
  EXPECT_EQ(bewerkt[0], a);
  EXPECT_EQ(b->Naam, "B");
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Bewerken parameters");
  v->MEditUndo(0);
  EXPECT_EQ(a->Naam, "A");
}

// ---- Network-level lists and the sheet ----

TEST_F(NetwerkDialogen, CommentHyperlinksAndVariablesAreEditedInOneUndoStepAndACancelKeepsThem) {
  std::vector<std::string> gevraagd;
  bool ok = true;
  v->Omgeving.BewerkTekst = [&](const std::string& caption, TStringList& regels, const std::string&) {
    gevraagd.push_back(caption);
    regels.Add("nieuw=1");
    return ok;
  };
  const struct {
    TNetwerkCommando Commando;
    TStringList TNetwerk::*Lijst;
    const char* Caption;
    const char* Sessie;
  } rijen[] = {
      {TNetwerkCommando::MEditCommentaar, &TNetwerk::Commentaar, "Commentaar", "Bewerken commentaar"},
      {TNetwerkCommando::MEditHyperlinks, &TNetwerk::Hyperlinks, "Hyperlinks", "Bewerken hyperlinks"},
      {TNetwerkCommando::MEditVariabelen, &TNetwerk::Variabelen, "Variabelen", "Bewerken variabelen"},
  };
  for (const auto& r : rijen) {
    TStringList& lijst = N().*r.Lijst;
    lijst.Clear();
    lijst.Add("oud");
    ok = false;
    v->Commando({.Commando = r.Commando});
    EXPECT_EQ(lijst.Count(), 1) << r.Caption;
    EXPECT_TRUE(v->UndoSessions.empty()) << r.Caption;
    ok = true;
    v->Commando({.Commando = r.Commando});
    ASSERT_EQ(lijst.Count(), 2) << r.Caption;
    EXPECT_EQ(lijst[1], "nieuw=1");
    EXPECT_TRUE(v->Modified);
    ASSERT_EQ(v->UndoSessions.size(), 1u);
    EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, r.Sessie);
    v->MEditUndo(0);
    EXPECT_EQ(lijst.Count(), 1) << r.Caption;
    EXPECT_EQ(lijst[0], "oud");
    v->UndoSessions.clear();
    v->RedoSessions.clear();
    EXPECT_EQ(gevraagd.back(), r.Caption);
  }
  // A dialog of their own takes the place of the text window.
  int eigen = 0;
  v->NetwerkDialogen.Hyperlinks = [&eigen](TStringList&) { return ++eigen > 0; };
  v->MEditHyperlinks();
  EXPECT_EQ(eigen, 1);
}

TEST_F(NetwerkDialogen, TheSheetIsRenamedAndABadNameIsRefused) {
  const std::string oud = v->ActiveSheet->Naam;
  ui.AnswerInput(true, std::string(26, 'x'));
  ui.AnswerMessage(mrCancel);
  v->MEditSheet();
  EXPECT_EQ(v->ActiveSheet->Naam, oud);
  EXPECT_TRUE(v->UndoSessions.empty());
  ui.AnswerInput(true, "   ");
  ui.AnswerMessage(mrCancel);
  v->MEditSheet();
  EXPECT_EQ(v->ActiveSheet->Naam, oud);
  ui.AnswerInput(true, "  Wijk Noord ");
  v->MEditSheet();
  EXPECT_EQ(v->ActiveSheet->Naam, "Wijk Noord");
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(ui.Pending(), 0u);
  v->MEditUndo(0);
  EXPECT_EQ(v->ActiveSheet->Naam, oud);
  // The sheet dialog, once wired, edits the sheet instead of the prompt.
  v->GedeeldeDialogen.Sheet = [](TSheet& sheet, bool editable) {
    sheet.Naam = editable ? "Uit dialoog" : "?";
    return true;
  };
  v->MEditSheet();
  EXPECT_EQ(v->ActiveSheet->Naam, "Uit dialoog");
  EXPECT_EQ(ui.Pending(), 0u);
}

// Without a dialog OK of their own, a sheet name typed at the prompt and the comment typed in
// the text window: what the file cannot hold as typed (an apostrophe in the quoted name, a
// character the code page lacks) is said with the character; the name keeps the old one, the
// text window opens again on what was typed. The characters the code page holds pass.
TEST_F(NetwerkDialogen, ANameOrACommentTheFileCannotHoldIsSaidAndTheOldOneKept) {
  const std::string oud = v->ActiveSheet->Naam;
  const struct {
    const char* Naam;
    const char* Melding;  // empty: taken
  } namen[] = {
      {"Blad Ω", "Naam bevat het teken \"Ω\" (U+03A9), dat het bestand niet kan bewaren."},
      {"Łódź", "Naam bevat het teken \"Ł\" (U+0141), dat het bestand niet kan bewaren."},
      {"Blad 't Hof", "Naam bevat quote(s)."},
      {"Café € ë", ""},
  };
  for (const auto& n : namen) {
    ui.Asked.clear();
    ui.AnswerInput(true, n.Naam);
    if (*n.Melding) ui.AnswerMessage(mrCancel);
    v->MEditSheet();
    EXPECT_EQ(ui.Pending(), 0u) << n.Naam;
    if (*n.Melding) {
      ASSERT_EQ(ui.Asked.size(), 2u) << n.Naam;
      EXPECT_EQ(ui.Asked[1].Text, n.Melding);
      EXPECT_EQ(v->ActiveSheet->Naam, oud);
      EXPECT_TRUE(v->UndoSessions.empty()) << n.Naam;
    } else {
      EXPECT_EQ(v->ActiveSheet->Naam, n.Naam);
    }
  }

  std::vector<std::vector<std::string>> getoond;
  v->Omgeving.BewerkTekst = [&](const std::string&, TStringList& regels, const std::string&) {
    getoond.push_back(regels.Lines());
    // First a line the code page lacks a character of, then that line mended.
    if (getoond.size() == 1) regels.Add("Ra ≈ 0,5 Ω");
    else regels[regels.Count() - 1] = "Ra 0,5 ohm; € ë";
    return true;
  };
  N().Commentaar.Clear();
  N().Commentaar.Add("oud");
  ui.Asked.clear();
  ui.AnswerMessage(mrCancel);
  v->MEditCommentaar();
  EXPECT_EQ(ui.Pending(), 0u);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Commentaar bevat het teken \"≈\" (U+2248), dat het bestand niet kan bewaren.");
  ASSERT_EQ(getoond.size(), 2u);
  EXPECT_EQ(getoond[1], (std::vector<std::string>{"oud", "Ra ≈ 0,5 Ω"}));
  ASSERT_EQ(N().Commentaar.Count(), 2);
  EXPECT_EQ(N().Commentaar[1], "Ra 0,5 ohm; € ë");
}

TEST_F(NetwerkDialogen, TypeUpdatesAreBlockedInResultModeAndShowTheirProblemsAfterwards) {
  EXPECT_FALSE(Staat()["EditTypeUpdatenAction"].Enabled);
  int gevraagd = 0;
  bool ok = true;
  v->NetwerkDialogen.TypeUpdaten = [&](TNetwerk& n, TSheet*, TStringList& meldingen, TUndoList& undo, int32_t) {
    ++gevraagd;
    AddObjectToUndoSession(undo, 0, n, a, nullptr);
    a->Naam = "A2";
    meldingen.Add("type niet gevonden");
    return ok;
  };
  a->Selected = true;
  EXPECT_TRUE(Staat()["EditTypeUpdatenAction"].Enabled);
  ProgramOptions->EditVerhindering = true;
  v->NetwerkMode = nmResult;
  ui.AnswerMessage(mrCancel);
  v->MEditUpdateTypen();
  EXPECT_EQ(gevraagd, 0);
  EXPECT_EQ(ui.Asked.back().Text, "Bewerking geblokkeerd in Result mode.");
  ProgramOptions->EditVerhindering = false;
  v->NetwerkMode = nmEdit;
  v->MEditUpdateTypen();
  EXPECT_EQ(gevraagd, 1);
  EXPECT_EQ(tekstvenster, (std::vector<std::string>{"Fouten bij updaten:1"}));
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Updaten typen");
  v->MEditUndo(0);
  EXPECT_EQ(a->Naam, "A");
  ok = false;
  v->MEditUpdateTypen();
  EXPECT_TRUE(v->UndoSessions.empty());
}

TEST_F(NetwerkDialogen, CommandsWhoseDialogIsMissingAreNotOffered) {
  const TActieStaatSet s = Staat();
  for (const char* actie : {"FileEigenschappenAction", "FileCommentaarAction", "EditBeveiligingenStandaardiserenAction",
                            "EditRailsysteemAction", "EditMutueelAction", "EditZetPatroonSituatieAction",
                            "ResultatenDetailsAction", "SelecteerObjectAction", "EditPasteSpecial"})
    EXPECT_FALSE(s[actie].Enabled) << actie;
  EXPECT_TRUE(s["EditBladAction"].Enabled);
  EXPECT_TRUE(s["EditRestore"].Enabled);
  // Properties through their dialog: code 12 marks the network changed.
  v->NetwerkDialogen.Eigenschappen = [](TNetwerk& n, int32_t mode) {
    n.Eigenschappen.Klant = "Klant " + std::to_string(mode);
    return true;
  };
  EXPECT_TRUE(Staat()["FileEigenschappenAction"].Enabled);
  v->Commando({.Commando = TNetwerkCommando::MEditEigenschappen, .Getallen = {0}});
  EXPECT_EQ(N().Eigenschappen.Klant, "Klant 0");
  EXPECT_TRUE(v->Modified);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Bewerken eigenschappen");
}

// The rail system the selection points to and the couplings of two selected connections are
// edited through their dialogs, each confirmed change one step that undo takes back; a dialog
// that confirms nothing leaves no step.
TEST_F(NetwerkDialogen, RailSystemAndMutualCouplingEditsAreUndoneAndUnconfirmedOnesLeaveNoStep) {
  TRailSysteem* rail = CreateRailSystem(&N());
  rail->Naam = "R1";
  rail->Knooppunten = {a, b};
  a->Railsysteem = b->Railsysteem = rail;
  N().RailsysteemLijst.push_back(rail);
  TVerbinding* v1 = Tak(CreateConnection(&N(), a, c));
  TVerbinding* v2 = Tak(CreateConnection(&N(), b, c));
  TMutueel* m = CreateMutualCoupling();
  m->Verbinding1 = v1;
  m->Verbinding2 = v2;
  m->R00 = 0.1;
  N().MutueelLijst.push_back(m);
  bool bevestig = true;
  std::vector<bool> editable;
  v->NetwerkDialogen.Railsysteem = [&](TNetwerk&, TRailSysteem& r, bool mag) {
    editable.push_back(mag);
    if (bevestig) r.Naam = "Rek 1";
    return bevestig;
  };
  v->NetwerkDialogen.Mutueel = [&](TNetwerk&, TMutueel& k) {
    if (bevestig) k.X00 = 0.4;
    return bevestig;
  };
  EXPECT_FALSE(Staat()["EditRailsysteemAction"].Enabled);
  EXPECT_FALSE(Staat()["EditMutueelAction"].Enabled);
  // One node of the rail system selected points to it.
  a->Selected = true;
  EXPECT_TRUE(Staat()["EditRailsysteemAction"].Enabled);
  v->MEditRailsysteem();
  EXPECT_EQ(rail->Naam, "Rek 1");
  EXPECT_EQ(editable, std::vector<bool>{true});
  EXPECT_TRUE(v->Modified);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  EXPECT_EQ(v->UndoSessions[0]->LaatsteActie, "Bewerken");
  v->MEditUndo(0);
  EXPECT_EQ(rail->Naam, "R1");
  // The two coupled connections.
  for (TKnooppunt* k : N().KnoopLijst) k->Selected = false;
  v1->Selected = v2->Selected = true;
  EXPECT_FALSE(Staat()["EditRailsysteemAction"].Enabled);
  EXPECT_TRUE(Staat()["EditMutueelAction"].Enabled);
  v->MEditMutueel();
  EXPECT_EQ(m->X00, 0.4);
  ASSERT_EQ(v->UndoSessions.size(), 1u);
  v->MEditUndo(0);
  EXPECT_EQ(m->X00, 0);
  EXPECT_EQ(m->R00, 0.1);
  // Nothing confirmed: no step, nothing changed.
  bevestig = false;
  v->Modified = false;
  const size_t stappen = v->UndoSessions.size();
  v->MEditMutueel();
  v1->Selected = v2->Selected = false;
  a->Selected = true;
  v->MEditRailsysteem();
  EXPECT_EQ(v->UndoSessions.size(), stappen);
  EXPECT_FALSE(v->Modified);
  EXPECT_EQ(rail->Naam, "R1");
  // A right click on the rail system's bar opens the same dialog.
  bevestig = true;
  v->Blad.FindRailSystemAtPoint = [rail](TNetwerk&, const TSheet*, TPoint) { return rail; };
  v->FormMouseDown(TMuisKnop::Rechts, {}, 100, 100);
  EXPECT_EQ(rail->Naam, "Rek 1");
  EXPECT_EQ(v->UndoSessions.size(), stappen + 1);
}

}  // namespace
}  // namespace netwerkdialogen_test
}  // namespace wexa
