/*
 * Checks the edges of emptying, copying and freeing networks: what survives a clear, which cross
 * links are released, which results go and which calls are refused. Several tests take a ready
 * network from NetCopyBouw, whose destructor empties and frees it; others build a small or a very
 * large one by hand. Source and copy objects name each other through CopyObject, and that link
 * must not outlive the object it names. A test hands the networks it created itself to NetKopFree,
 * while the fixture's network is left to the fixture.
 */
#include "core/model/netwerkkopie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "platform/errors.h"
#include "netwerkkopiebouw.h"

namespace wexa {
namespace {

using model_netcopy::NetCopyBouw;

// Empties first and frees second, the same pair as in the fixture's destructor. The pointer comes
// by value, so the caller's variable still holds the old address afterwards and must not be used
// again.
void NetKopFree(TNetwerk* n) {
  ClearNetwork(*n);
  FreeNetwork(n);
}

// Holds a heap buffer of its own, so freeing the list through its TKS5InputItem pointers releases
// everything only if the derived destructor runs.
struct NetKopItem : TKS5InputItem {
  std::vector<int> data = std::vector<int>(8, 1);
};

// ---- Emptying ----

TEST(ClearNetwork, FreesEveryObjectAndKeepsWhatTheNetworkKeeps) {
  NetCopyBouw b;
  TNetwerk& n = *b.net;
  // The list is itself a heap object. Clearing removes its items but leaves the vector, so this
  // test has to delete it at the end.
  n.KS5InputLijst = new std::vector<TKS5InputItem*>{new NetKopItem(), new NetKopItem()};
  n.Cases.push_back(new TLFCase());
  n.HVDCLijst.push_back(new THVDCVerbinding());
  n.EigenKarakteristiekLijst.push_back(new TEigenKarakteristiek());
  n.SavedVersie = -2;
  n.ReadOptions.Sbase = 100.0;
  n.Eigenschappen.Gebruikers.Add("ontwerper");
  n.Eigenschappen.HistorieVragen = true;
  // Datum sits in the same record as the users and the history flag, yet it is among the cleared
  // fields: 45000.0 becomes 0.0 while its two neighbours stay.
  n.Eigenschappen.Datum = 45000.0;
  n.LFResult = new TLFNetwerkResult();
  // The network results hold plain pointers to objects that the clear frees. Since the results
  // themselves stay, these entries must be removed or they would dangle.
  n.LFResult->TroubleObjects1.push_back(b.kabel);
  n.LFResult->Control.StartendeMotoren.push_back(b.generator);
  n.KRTResult = new TKRTNetwerkResult();
  n.KRTResult->Control.SingleNodeKardonObject = b.mv;

  ClearNetwork(n);

  EXPECT_TRUE(n.SheetLijst.empty());
  EXPECT_TRUE(n.KnoopLijst.empty());
  EXPECT_TRUE(n.TakLijst.empty());
  EXPECT_TRUE(n.DwTrafoLijst.empty());
  EXPECT_TRUE(n.SecundairLijst.empty());
  EXPECT_TRUE(n.TekstLijst.empty());
  EXPECT_TRUE(n.KaderLijst.empty());
  EXPECT_TRUE(n.LegendaLijst.empty());
  EXPECT_TRUE(n.GedragLijst.empty());
  EXPECT_TRUE(n.PatroonLijst.empty());
  EXPECT_TRUE(n.MutueelLijst.empty());
  EXPECT_TRUE(n.VariantLijst.empty());
  EXPECT_TRUE(n.SelectieLijst.empty());
  EXPECT_TRUE(n.Cases.empty());
  EXPECT_TRUE(n.HVDCLijst.empty());
  EXPECT_TRUE(n.EigenKarakteristiekLijst.empty());
  ASSERT_NE(n.KS5InputLijst, nullptr);
  EXPECT_TRUE(n.KS5InputLijst->empty());
  EXPECT_TRUE(n.Commentaar.Empty());
  EXPECT_EQ(n.Eigenschappen.Klant, "");
  EXPECT_EQ(n.Eigenschappen.Datum, 0.0);
  EXPECT_EQ(n.FileNaam, "");
  EXPECT_EQ(n.Instelling.Jaar, 0);
  EXPECT_EQ(n.Instelling.Variant, nullptr);
  EXPECT_EQ(n.Instelling.Scenario, nullptr);
  // Kept.
  EXPECT_EQ(n.Valuta, "EUR");
  EXPECT_EQ(n.SavedVersie, -2);
  EXPECT_EQ(n.ReadOptions.Sbase, 100.0);
  // The one history line comes from the fixture, as do the currency and the bLF flag expected
  // here.
  EXPECT_EQ(n.Eigenschappen.Historie.Count(), 1);
  EXPECT_EQ(n.Eigenschappen.Gebruikers.Count(), 1);
  EXPECT_TRUE(n.Eigenschappen.HistorieVragen);
  EXPECT_TRUE(n.Resultaten.Contains(bLF));
  // The network results stay, without the objects that are gone.
  ASSERT_NE(n.LFResult, nullptr);
  EXPECT_TRUE(n.LFResult->TroubleObjects1.empty());
  EXPECT_TRUE(n.LFResult->Control.StartendeMotoren.empty());
  ASSERT_NE(n.KRTResult, nullptr);
  EXPECT_EQ(n.KRTResult->Control.SingleNodeKardonObject, nullptr);
  delete n.KS5InputLijst;
  // Set to null because the fixture's destructor clears the same network a second time and would
  // otherwise reach the deleted vector.
  n.KS5InputLijst = nullptr;
}

// A cleared network must be as good as a new one. Had the five nodes of the first copy stayed
// behind, the second copy would not end with the source's five.
TEST(ClearNetwork, AnEmptiedNetworkTakesACopyAgain) {
  NetCopyBouw b;
  TNetwerk* target = CreateNetwork();
  CopyNetwork(*b.net, *target, true);
  ClearNetwork(*target);
  CopyNetwork(*b.net, *target, true);
  EXPECT_EQ(target->KnoopLijst.size(), b.net->KnoopLijst.size());
  EXPECT_EQ(b.net->KnoopLijst[0]->CopyObject, target->KnoopLijst[0]);
  NetKopFree(target);
}

// Releasing works in one direction: the objects that the copy's links name lose their link back,
// while the copy's own links stay until the copy is emptied.
TEST(ClearNetwork, ReleasingTheLinksClearsThePartnersOnly) {
  NetCopyBouw b;
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*b.net, *copy, false);
  ReleaseNetworkCopyLinks(*copy);
  EXPECT_EQ(b.mv->CopyObject, nullptr);
  EXPECT_EQ(copy->KnoopLijst[0]->CopyObject, b.net->KnoopLijst[0]);
  ReleaseNetworkCopyLinks(*copy);  // nothing left to release
  NetKopFree(copy);
  EXPECT_EQ(b.net->KnoopLijst[0]->CopyObject, nullptr);
}

// ---- Results of a whole network ----

TEST(FreeAllResults, FreesOnlyTheGivenKindsEverywhere) {
  NetCopyBouw b;
  b.ls->LSResult = new TLSKnoopResult();
  b.ls->Resultaten.Include(bLS);
  b.eigen->LSResult = new TLSElementResult();
  // A result inside a result, reachable only through the outer one, so whatever frees the outer
  // one has to take this one along.
  b.eigen->LSResult->Uachter = new TLSKnoopResult();
  b.eigen->Resultaten.Include(bLS);
  b.kabel->LSResult = new TLSTakResult();
  b.kabel->Resultaten.Include(bLS);
  b.kabel->SaveLSResult = new TLSTakResult();
  b.kabel->SaveResultaten.Include(bLS);
  b.zekering->NettoetsResult = new TNettoetsSecundairResult();
  b.zekering->Resultaten.Include(bNT);
  b.net->LSResult = new TLSNetwerkResult();
  b.net->Resultaten.Include(bLS);

  // The set holds bLS only. The bLF result that the fixture puts on mv and the bNT result on the
  // fuse show that other kinds are left alone.
  FreeAllResults(*b.net, TBerekeningSet{bLS});

  EXPECT_EQ(b.ls->LSResult, nullptr);
  EXPECT_EQ(b.eigen->LSResult, nullptr);
  EXPECT_EQ(b.kabel->LSResult, nullptr);
  EXPECT_EQ(b.net->LSResult, nullptr);
  EXPECT_FALSE(b.kabel->Resultaten.Contains(bLS));
  EXPECT_FALSE(b.net->Resultaten.Contains(bLS));
  EXPECT_TRUE(b.net->Resultaten.Contains(bLF));
  EXPECT_NE(b.mv->LFResult, nullptr);  // another kind stays
  EXPECT_NE(b.zekering->NettoetsResult, nullptr);
  EXPECT_NE(b.kabel->SaveLSResult, nullptr);  // remembered results are freed apart

  FreeAllSavedResults(*b.net, TBerekeningSet{bLS});
  EXPECT_EQ(b.kabel->SaveLSResult, nullptr);
  EXPECT_FALSE(b.kabel->SaveResultaten.Contains(bLS));
}

// ---- Sheets: any number a file may hold ----

TEST(CopyNetwork, PresentationsLieOnTheSheetsOfTheSameNumber) {
  struct Case {
    int32_t first;
    int32_t second;
  };
  // Sheet numbers are free: zero, negative, far apart or the largest int32_t. A table indexed by
  // number could not serve these cases, so they pin down a lookup that works for any value.
  for (const Case c : {Case{3, 7}, Case{12000, 1}, Case{0, -4}, Case{2147483647, 9999}}) {
    TNetwerk* n = CreateNetwork();
    TSheet* a = CreateSheet(nullptr);
    a->Nr = c.first;
    TSheet* s = CreateSheet(nullptr);
    s->Nr = c.second;
    n->SheetLijst = {a, s};
    TTekst* t = CreateText(n);
    // The presentations go on in the opposite order of the sheets. For the case 3 and 7 the sheets
    // are listed as 3, 7 while the text lies on 7 and then 3, so pairing by position would swap
    // them.
    AddTextPresentation(t, s, 1, 1);
    AddTextPresentation(t, a, 2, 2);
    n->TekstLijst.push_back(t);
    TNetwerk* copy = CreateNetwork();
    CopyNetwork(*n, *copy, true);
    ASSERT_EQ(copy->SheetLijst.size(), 2u);
    const TTekst* ct = copy->TekstLijst.at(0);
    ASSERT_EQ(ct->Presentaties.size(), 2u);
    EXPECT_EQ(ct->Presentaties[0]->Sheet, copy->SheetLijst[1]) << c.first << " " << c.second;
    EXPECT_EQ(ct->Presentaties[1]->Sheet, copy->SheetLijst[0]);
    EXPECT_EQ(ct->Presentaties[0]->Sheet->Nr, c.second);
    NetKopFree(copy);
    NetKopFree(n);
  }
}

TEST(CopyNetwork, APresentationOnASheetOutsideTheNetworkGetsNoSheet) {
  TNetwerk* n = CreateNetwork();
  // Lives on the stack and is not in SheetLijst, so neither network owns it. The copy keeps the
  // presentation but gets null for its sheet instead of a pointer out of the network.
  TSheet elsewhere;
  TKnooppunt* k = CreateNode(n);
  AddNodePresentation(k, &elsewhere, 0, 0);
  n->KnoopLijst.push_back(k);
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*n, *copy, true);
  EXPECT_EQ(copy->KnoopLijst.at(0)->Presentaties.at(0)->Sheet, nullptr);
  NetKopFree(copy);
  NetKopFree(n);
}

// ---- Wrong calls copy nothing ----

TEST(CopyNetwork, WrongCallsThrowAndChangeNothing) {
  NetCopyBouw b;
  // A network cannot be copied onto itself.
  EXPECT_THROW(CopyNetwork(*b.net, *b.net, true), EWexaError);
  TNetwerk* copy = CreateNetwork();
  // The last argument picks the LLBool mark that selects the subset; 4 and -1 name no mark and are
  // refused.
  EXPECT_THROW(CopyNetworkFiltered(*b.net, *copy, true, 4), EWexaError);
  EXPECT_THROW(CopyNetworkFiltered(*b.net, *copy, true, -1), EWexaError);
  // The refusal comes before any work: the target is still empty and the source has no cross
  // links.
  EXPECT_TRUE(copy->KnoopLijst.empty());
  EXPECT_EQ(b.mv->CopyObject, nullptr);
  NetKopFree(copy);
}

// ---- The study setting names the copy's own variant, or none ----

TEST(CopyNetwork, StudySettingNamingNoVariantOfTheNetworkGivesNone) {
  NetCopyBouw b;
  TVariant stray;
  b.net->Instelling.Variant = &stray;
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*b.net, *copy, false);
  EXPECT_EQ(copy->Instelling.Variant, nullptr);
  // Variant and scenario are looked up separately, so a variant that is not found does not cost
  // the scenario.
  EXPECT_EQ(copy->Instelling.Scenario, copy->ScenarioLijst.at(0));
  // stray is declared after b and so is destroyed first. Without this line the fixture's
  // destructor would clear a network that names a variant already gone.
  b.net->Instelling.Variant = nullptr;
  NetKopFree(copy);
}

// ---- A large network: no fixed tables, no recursion ----

TEST(CopyNetwork, LargeNetworkCopiesWhole) {
  constexpr int kNodes = 20000;
  TNetwerk* n = CreateNetwork();
  TSheet* sheet = CreateSheet(nullptr);
  sheet->Nr = 25000;
  n->SheetLijst.push_back(sheet);
  TKnooppunt* previous = nullptr;
  // Builds one long chain in which each node is tied to the one before it. Code that followed
  // branches by recursion would go 20000 levels deep here.
  for (int i = 1; i <= kNodes; ++i) {
    TKnooppunt* k = CreateNode(nullptr);
    k->Nr = i;
    k->Unom = 0.4;
    AddNodePresentation(k, sheet, i, 0);
    n->KnoopLijst.push_back(k);
    TAansluiting* h = CreateHouseConnection(k);
    k->ElementLijst.push_back(h);
    // The first node has no predecessor, so there is one cable fewer than there are nodes: 19999,
    // which the calculation copy is checked against.
    if (previous != nullptr) {
      TKabel* c = CreateCable(nullptr, previous, k);
      c->Nr = i;
      AddCablePart(c, false);
      previous->FirstTakken.push_back(c);
      k->SecTakken.push_back(c);
      n->TakLijst.push_back(c);
    }
    previous = k;
  }
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(*n, *copy, true);
  TNetwerk* calc = CreateNetwork();
  CopyNetworkForCalculation(*n, *calc);
  ASSERT_EQ(copy->KnoopLijst.size(), static_cast<std::size_t>(kNodes));
  ASSERT_EQ(calc->TakLijst.size(), static_cast<std::size_t>(kNodes - 1));
  const TTak* last = copy->TakLijst.back();
  EXPECT_EQ(last->SecKnoop, copy->KnoopLijst.back());
  EXPECT_EQ(copy->KnoopLijst.back()->Presentaties.at(0)->Sheet, copy->SheetLijst.at(0));
  // The source goes first while two copies of it are alive, and the links of both have to be
  // cleared.
  NetKopFree(n);
  EXPECT_EQ(copy->KnoopLijst.back()->CopyObject, nullptr);
  EXPECT_EQ(calc->KnoopLijst.back()->CopyObject, nullptr);
  NetKopFree(copy);
  NetKopFree(calc);
}

TEST(CopyNetwork, PropertiesAndSettingsCopyEveryField) {
  TNetwerkEigenschappen s;
  s.Klant = "a";
  s.Plaats = "b";
  s.Regio = "c";
  s.Land = "d";
  s.Project = "e";
  s.Omschrijving = "f";
  s.Versie = "g";
  s.Status = "h";
  s.Door = "i";
  s.Datum = 45001.5;
  s.OnzichtbareKenmerken.Add("EAN");
  s.Historie.Add("regel");
  s.HistorieVragen = true;
  s.HistorieAltijd = true;
  s.Gebruikers.Add("jan");
  TNetwerkEigenschappen d;
  // An old line in the destination shows that the list is replaced: appending would leave "oud" in
  // front of "regel".
  d.Historie.Add("oud");
  CopyNetworkProperties(s, d);
  // Nine fields with one letter each, joined in order, so a field that is skipped or swapped
  // changes the string.
  EXPECT_EQ(d.Klant + d.Plaats + d.Regio + d.Land + d.Project + d.Omschrijving + d.Versie + d.Status + d.Door,
            "abcdefghi");
  EXPECT_EQ(d.Datum, 45001.5);
  EXPECT_EQ(d.OnzichtbareKenmerken, s.OnzichtbareKenmerken);
  EXPECT_EQ(d.Historie, s.Historie);
  EXPECT_EQ(d.Gebruikers, s.Gebruikers);
  EXPECT_TRUE(d.HistorieVragen && d.HistorieAltijd);

  TVariant v;
  TScenario sc;
  TNetwerkInstelling i{2031, &v, &sc, 20300101};
  TNetwerkInstelling j;
  // The bare settings copy takes the pointers as they are. Translating them to a copy's own
  // variant and scenario happens in CopyNetwork.
  CopyNetworkSettings(i, j);
  EXPECT_EQ(j.Jaar, 2031);
  EXPECT_EQ(j.Variant, &v);
  EXPECT_EQ(j.Scenario, &sc);
  EXPECT_EQ(j.VariatieDatum, 20300101);
}

}  // namespace
}  // namespace wexa
