/*
 * Checks who owns what in the network model by building objects with nearly every owned field
 * filled and then freeing them. The VrijTest helpers allocate results from the inside out,
 * VrijTestFullNetwork hangs them on a network, and VrijTestEmpty takes that network apart before
 * FreeNetwork releases the rest. Much of the checking is indirect: a missed delete shows up as a
 * leak, and a delete through a mere reference as a double free or a use after free. The smaller
 * tests pin down freeing by calculation kind, the clearing of pointers and the removal of freed
 * objects from the global run settings.
 */
#include "core/model/vrijgeven.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/calccontrol.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"

namespace wexa {
namespace {

// ---- Results with everything they can own ----

TLF9KnoopResult* VrijTestLF9Node() { return new TLF9KnoopResult(); }

// Works for the node, branch and element load flow results because all three have NminXItems,
// whose entries are owned pointers, and Berekend. A result type without either member fails to
// compile here.
template <class R>
R* VrijTestLF() {
  auto* r = new R();
  r->NminXItems.push_back(new TNminXItem());
  r->Berekend.assign(3, true);
  return r;
}

// Three levels of ownership: the result holds a fault, which holds two sequences. Two of them make
// a free that stops after the first entry show up as a leak.
TKortsluitFaultsResult* VrijTestFaults() {
  auto* r = new TKortsluitFaultsResult();
  auto* fault = new TKortsluitFaultResult();
  fault->Sequenties.push_back(new TKortsluitFaultSequentie());
  fault->Sequenties.push_back(new TKortsluitFaultSequentie());
  r->Results.push_back(fault);
  return r;
}

TKortsluitTakResult* VrijTestShortCircuitBranch() {
  auto* r = new TKortsluitTakResult();
  auto* one = new TKortsluit1TakResult();
  one->Sequenties.push_back(new TKortsluitTakSequentie());
  r->Results.push_back(one);
  return r;
}

TWexaKnoopResult* VrijTestWexaNode() {
  auto* r = new TWexaKnoopResult();
  r->Situaties.push_back(new TWexaSituatie());
  return r;
}

TBetrouwbaarheidResult* VrijTestReliability() {
  auto* r = new TBetrouwbaarheidResult();
  r->BItems.push_back(new TBetrouwbaarheidsItem());
  r->BItems.push_back(new TBetrouwbaarheidsItem());
  return r;
}

TMacroResult* VrijTestMacro() {
  auto* r = new TMacroResult();
  r->Strings.Add("regel");
  return r;
}

// Each field gets an object of its own, also where types match, as with LF9Result, QuickLF9Result
// and SaveLF9Result. Sharing one object between two fields would make FreeNode delete it twice.
void VrijTestNodeResults(TKnooppunt* n) {
  n->LFResult = VrijTestLF<TLFKnoopResult>();
  n->BetrouwbaarheidResult = VrijTestReliability();
  n->LSResult = new TLSKnoopResult();
  n->WexaResult = VrijTestWexaNode();
  n->KortsluitResult = VrijTestFaults();
  n->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult();
  n->LF9Result = VrijTestLF9Node();
  n->H9Result = new TH9KnoopResult();
  n->FlikkerResult = new TFlikkerKnoopResult();
  n->NettoetsResult = new TNettoetsKnoopResult();
  n->MonitorResult = new TMonitorKnoopResult();
  n->MacroResult = VrijTestMacro();
  n->QuickLF9Result = VrijTestLF9Node();
  n->SaveLFResult = VrijTestLF<TLFKnoopResult>();
  n->SaveBetrouwbaarheidResult = VrijTestReliability();
  n->SaveLSResult = new TLSKnoopResult();
  n->SaveLF9Result = VrijTestLF9Node();
  n->SaveH9Result = new TH9KnoopResult();
  n->Resultaten = AllCalculationKinds;
  // Names just the five kinds that have a Save field above, so that set and pointers agree when
  // the saved results are freed by kind.
  n->SaveResultaten = {bLF, bB, bLS, b9LF, b9H};
}

// A branch result owns a node result for each end, so freeing it has to go one level deeper than
// for a node.
TLSTakResult* VrijTestLSBranch() {
  auto* r = new TLSTakResult();
  r->U1 = new TLSKnoopResult();
  r->U2 = new TLSKnoopResult();
  return r;
}

TLF9TakResult* VrijTestLF9Branch() {
  auto* r = new TLF9TakResult();
  r->U1 = VrijTestLF9Node();
  r->U2 = VrijTestLF9Node();
  return r;
}

// KortsluitResult and KortsluitFaultsResult are separate trees here, and both have to be released
// with the branch.
void VrijTestBranchResults(TTak* t) {
  t->LFResult = VrijTestLF<TLFTakResult>();
  t->BetrouwbaarheidResult = VrijTestReliability();
  t->LSResult = VrijTestLSBranch();
  t->WexaResult = new TWexaTakResult();
  t->WexaResult->KabelSituaties.push_back(new TWexaKabelSituatie());
  t->KortsluitResult = VrijTestShortCircuitBranch();
  t->KortsluitFaultsResult = VrijTestFaults();
  t->LF9Result = VrijTestLF9Branch();
  t->H9Result = new TH9TakResult();
  t->NettoetsResult = new TNettoetsTakResult();
  t->MonitorResult = new TMonitorTakResult();
  t->MacroResult = VrijTestMacro();
  t->QuickLF9Result = VrijTestLF9Branch();
  t->SaveLFResult = VrijTestLF<TLFTakResult>();
  t->SaveBetrouwbaarheidResult = VrijTestReliability();
  t->SaveLSResult = VrijTestLSBranch();
  t->SaveLF9Result = VrijTestLF9Branch();
  t->SaveH9Result = new TH9TakResult();
  t->Resultaten = AllCalculationKinds;
}

// Only a house gets Uachter, Upv and Uwind; for the other kinds these fields stay as the
// constructor leaves them, so the free code meets both forms.
TLF9ElementResult* VrijTestLF9Element(bool house) {
  auto* r = new TLF9ElementResult();
  r->U = VrijTestLF9Node();
  if (house) {
    r->Uachter = VrijTestLF9Node();
    r->Upv = VrijTestLF9Node();
    r->Uwind = VrijTestLF9Node();
  }
  return r;
}

void VrijTestElementResults(TElement* e) {
  // Also guards the static_cast further down. That cast isn't checked at run time, so it may only
  // be reached for an element whose kind is ekAansluiting.
  const bool house = GetElementKindCode(e) == ekAansluiting;
  e->LFResult = VrijTestLF<TLFElementResult>();
  e->BetrouwbaarheidResult = VrijTestReliability();
  e->LSResult = new TLSElementResult();
  e->LSResult->Uachter = new TLSKnoopResult();
  e->LF9Result = VrijTestLF9Element(house);
  e->KortsluitResult = new TKortsluitElementResult();
  auto* one = new TKortSluit1ElementResult();
  one->Sequenties.push_back(new TKortsluitElementSequentie());
  e->KortsluitResult->Results.push_back(one);
  e->H9Result = new TH9ElementResult();
  e->FlikkerResult = new TFlikkerElementResult();
  e->NettoetsResult = new TNettoetsElementResult();
  e->MonitorResult = new TMonitorElementResult();
  e->MacroResult = VrijTestMacro();
  e->QuickLF9Result = VrijTestLF9Element(house);
  e->SaveLFResult = VrijTestLF<TLFElementResult>();
  e->SaveBetrouwbaarheidResult = VrijTestReliability();
  e->SaveLSResult = new TLSElementResult();
  e->SaveLSResult->Uachter = new TLSKnoopResult();
  // Unlike LF9Result and QuickLF9Result, this one gets no nested node results, so freeing has to
  // cope with a bare result as well.
  e->SaveLF9Result = new TLF9ElementResult();
  e->SaveH9Result = new TH9ElementResult();
  if (house) {
    auto* h = static_cast<TAansluiting*>(e);
    h->WexaVoorResult = VrijTestWexaNode();
    h->WexaAchterResult = VrijTestWexaNode();
    h->KortsluitFaultsResult = VrijTestFaults();
    h->KortsluitTakResult = VrijTestShortCircuitBranch();
    h->SpanningsVastheidResult = new TSpanningsVastheidKnoopResult();
  }
  e->Resultaten = AllCalculationKinds;
}

void VrijTestSecondaryResults(TSecundair* s) {
  s->KortsluitResult = new TKortsluitSecundairResult();
  auto* one = new TKortsluit1SecundairResult();
  one->Sequenties.push_back(new TKortsluitSecundairSequentie());
  s->KortsluitResult->Results.push_back(one);
  s->NettoetsResult = new TNettoetsSecundairResult();
  s->MacroResult = VrijTestMacro();
}

// The network owns the results but not someObject, which TroubleObjects1 merely names. One caller
// passes a node on the stack, so deleting through that list would fail at once.
void VrijTestNetworkResults(TNetwerk* net, TKardonObject* someObject) {
  net->LFResult = new TLFNetwerkResult();
  net->LFResult->TroubleObjects1.push_back(someObject);
  net->BetrouwbaarheidResult = new TBetrouwbaarheidNetwerkResult();
  net->HarmLFResult = new THarmLFNetwerkResult();
  net->LSResult = new TLSNetwerkResult();
  net->LSResult->Warnings.Add("let op");
  net->WexaResult = new TWexaNetwerkResult();
  net->KRTResult = new TKRTNetwerkResult();
  net->SVResult = new TSVNetwerkResult();
  net->LF9Result = new TLF9NetwerkResult();
  net->NettoetsResult = new TNettoetsNetwerkResult();
  net->Resultaten = AllCalculationKinds;
}

// Allocates two new points on each call, and whoever stores the series owns them. Storing one
// returned series in two places would free its points twice.
TGeoSerie VrijTestGeoSerie() { return TGeoSerie{new TGeoPunt(), new TGeoPunt()}; }

// A network with an object of every kind, each with everything it can own.
TNetwerk* VrijTestFullNetwork() {
  TNetwerk* net = CreateNetwork();
  TSheet* sheet = CreateSheet(net);
  net->SheetLijst.push_back(sheet);

  TKnooppunt* n1 = CreateNode(net);
  net->KnoopLijst.push_back(n1);
  TKnooppunt* n2 = CreateNode(net);
  net->KnoopLijst.push_back(n2);
  TKnooppunt* n3 = CreateNode(net);
  net->KnoopLijst.push_back(n3);
  n1->Unom = 10.0;
  n2->Unom = 0.4;
  n3->Unom = 0.4;
  // Presentations refer to the sheet but belong to the object they are added to. Nothing in this
  // file frees them separately, so FreeNode and its counterparts have to.
  for (TKnooppunt* n : net->KnoopLijst) {
    AddNodePresentation(n, sheet, 1, 2);
    VrijTestNodeResults(n);
  }

  // Kinds count from 1 and list indexes from 0, so kind k lands at index k - 1. The lookups by
  // ekAansluiting - 1 and ekASynMot - 1 depend on every kind being added here, once and in order.
  for (uint8_t kind = 1; kind <= ElementKindCount; ++kind) {
    TElement* e = CreateElement(kind, n2);
    n2->ElementLijst.push_back(e);
    AddElementPresentation(e, sheet);
    VrijTestElementResults(e);
  }
  static_cast<TAansluiting*>(n2->ElementLijst[ekAansluiting - 1])->GeoSerie = VrijTestGeoSerie();

  // Each branch is named in three lists: TakLijst, FirstTakken of n2 and SecTakken of n3.
  // VrijTestEmpty frees it through TakLijst only, so FreeNode must leave the branches in the
  // node's lists alone.
  for (uint8_t kind = 1; kind <= BranchKindCount; ++kind) {
    TTak* t = CreateBranch(net, kind, n2, n3);
    net->TakLijst.push_back(t);
    n2->FirstTakken.push_back(t);
    n3->SecTakken.push_back(t);
    TTakPresentatie* p = AddBranchPresentation(t, sheet);
    p->FirstHoeken.push_back(new THoekPunt());
    p->SecHoeken.push_back(new THoekPunt());
    t->GeoSeriesLijst.push_back(VrijTestGeoSerie());
    VrijTestBranchResults(t);
  }
  // Index 0 holds branch kind 1 and index 1 holds kind 2, which the casts take for TVerbinding and
  // TKabel. The casts are unchecked, so renumbering the kinds or changing the loop above would
  // break them silently.
  auto* connection = static_cast<TVerbinding*>(net->TakLijst[0]);
  AddConnectionPart(connection);
  // The joint brings a point of its own, so freeing the branch has to delete both the TMof and the
  // TGeoPunt inside it.
  connection->Moffen.push_back(new TMof{"", "", 0.0, new TGeoPunt()});
  auto* cable = static_cast<TKabel*>(net->TakLijst[1]);
  AddCablePart(cable, false)->GeoSerie = VrijTestGeoSerie();
  AddCablePart(cable, true);
  cable->Moffen.push_back(new TMof{"", "", 0.0, new TGeoPunt()});
  // One object in each of the cable's own lists, from Belastingen to Kokens. Nothing else in the
  // network names them, so one that FreeBranch skips is a leak.
  cable->Belastingen.push_back(CreateCableLoad());
  cable->SAs.push_back(CreateCableSA());
  cable->OVs.push_back(CreateCableOV());
  cable->PVs.push_back(CreateCablePV());
  cable->Warmtepompen.push_back(CreateCableHeatPump());
  cable->Laadpunten.push_back(CreateCableChargePoint());
  cable->Kokens.push_back(CreateCableCooking());

  TDwTrafo* dw = CreateThreeWindingTransformer(net, n1, n2, n3);
  net->DwTrafoLijst.push_back(dw);
  TDwTrafoPresentatie* dwp = AddThreeWindingTransformerPresentation(dw, sheet);
  dwp->ThirdHoeken.push_back(new THoekPunt());
  dw->MonitorResult = new TMonitorDwTrafoResult();
  dw->MacroResult = VrijTestMacro();

  for (uint8_t kind = 1; kind <= SecondaryKindCount; ++kind) {
    TSecundair* s = CreateSecondary(net, kind, cable, 1);
    net->SecundairLijst.push_back(s);
    AddSecondaryPresentation(s, sheet);
    VrijTestSecondaryResults(s);
  }
  // Index 3 is secondary kind 4, again an unchecked cast that depends on the order of the loop.
  // The breaker then lists itself in MeeneemSchakelaars, so a FreeSecondary that deleted the
  // entries would delete the breaker a second time.
  auto* breaker = static_cast<TVermogenSchakelaar*>(net->SecundairLijst[3]);
  breaker->MeeneemSchakelaars.push_back(breaker);
  breaker->Differentiaal.AndereMeetpunten.push_back(net->SecundairLijst[0]);

  TTekst* text = CreateText(net);
  net->TekstLijst.push_back(text);
  AddTextPresentation(text, sheet, 0, 0);
  TKader* frame = CreateFrame(net);
  net->KaderLijst.push_back(frame);
  frame->Picture.reset(new TPicture(PictureFromBytes("\x89PNG\r\n\x1a\n")));
  frame->GeoSeriesLijst.push_back(VrijTestGeoSerie());
  AddFramePresentation(frame, sheet)->Hoeken.push_back(new THoekPunt());
  TLegenda* legend = CreateLegend(net);
  net->LegendaLijst.push_back(legend);
  AddLegendCell(legend)->Picture.reset(new TPicture());
  AddLegendPresentation(legend, sheet, 0, 0, 1, 1);

  // From here on many objects only point at others: the selection, rail system and variant item at
  // n1, the coupling at the connection, the HVDC link and the case at elements of n2. Freeing them
  // must not free what they name.
  TSelectie* selection = CreateStoredSelection();
  selection->KardonObjecten.push_back(n1);
  net->SelectieLijst.push_back(selection);
  net->GedragLijst.push_back(CreateLoadBehaviour(net));
  net->GroeiLijst.push_back(CreateLoadGrowth(net));
  net->PatroonLijst.push_back(CreateLoadPattern(net));
  TMutueel* coupling = CreateMutualCoupling();
  coupling->Verbinding1 = connection;
  net->MutueelLijst.push_back(coupling);
  TDynamischenCasus* dynamicCase = CreateDynamicCase();
  dynamicCase->Gebeurtenissen.push_back(new TDynamischenGebeurtenis());
  net->DynamischenLijst.push_back(dynamicCase);
  TRailSysteem* rails = CreateRailSystem(net);
  rails->Knooppunten.push_back(n1);
  net->RailsysteemLijst.push_back(rails);
  TVariant* variant = CreateVariant();
  variant->Items.push_back(new TVariantItem{1, n1, true, ""});
  net->VariantLijst.push_back(variant);
  // A second pointer to the variant, next to the owning one in VariantLijst. VrijTestEmpty resets
  // Instelling after freeing the variants so that it doesn't keep a dangling pointer.
  net->Instelling.Variant = variant;
  TScenario* scenario = CreateScenario();
  scenario->Items.push_back(new TScenarioItem());
  net->ScenarioLijst.push_back(scenario);
  net->EigenKarakteristiekLijst.push_back(new TEigenKarakteristiek());
  auto* hvdc = new THVDCVerbinding();
  hvdc->Element1 = n2->ElementLijst[0];
  net->HVDCLijst.push_back(hvdc);
  auto* lfCase = new TLFCase();
  lfCase->Control.StartendeMotoren.push_back(n2->ElementLijst[ekASynMot - 1]);
  net->Cases.push_back(lfCase);
  // Two allocations with different ends: VrijTestEmpty deletes the items and clears the vector,
  // while the vector itself stays for FreeNetwork, as do the network results set on the next line.
  net->KS5InputLijst = new std::vector<TKS5InputItem*>{new TKS5InputItem()};
  VrijTestNetworkResults(net, n1);
  return net;
}

// Empties a network with the free operations, in the order the network's owner does.
void VrijTestEmpty(TNetwerk* net) {
  for (TKS5InputItem* item : *net->KS5InputLijst) delete item;
  net->KS5InputLijst->clear();
  for (TCalcCase* c : net->Cases) FreeCalculationCase(c);
  net->Cases.clear();
  for (TSelectie* s : net->SelectieLijst) FreeStoredSelection(s);
  net->SelectieLijst.clear();
  for (TDwTrafo* t : net->DwTrafoLijst) FreeThreeWindingTransformer(t);
  net->DwTrafoLijst.clear();
  for (TTak* t : net->TakLijst) FreeBranch(t);
  net->TakLijst.clear();
  for (TKnooppunt* n : net->KnoopLijst) {
    // FreeNode doesn't free the node's elements, so they have to go first, while the node still
    // holds the list that names them.
    for (TElement* e : n->ElementLijst) FreeElement(e);
    FreeNode(n);
  }
  net->KnoopLijst.clear();
  for (TTekst* t : net->TekstLijst) FreeText(t);
  net->TekstLijst.clear();
  for (TKader* k : net->KaderLijst) FreeFrame(k);
  net->KaderLijst.clear();
  for (TLegenda* l : net->LegendaLijst) FreeLegend(l);
  net->LegendaLijst.clear();
  for (TSheet* s : net->SheetLijst) FreeSheet(s);
  net->SheetLijst.clear();
  for (TGedrag* g : net->GedragLijst) FreeLoadBehaviour(g);
  net->GedragLijst.clear();
  for (TGroei* g : net->GroeiLijst) FreeLoadGrowth(g);
  net->GroeiLijst.clear();
  for (TPatroon* p : net->PatroonLijst) FreeLoadPattern(p);
  net->PatroonLijst.clear();
  for (TMutueel* m : net->MutueelLijst) FreeMutualCoupling(m);
  net->MutueelLijst.clear();
  for (TDynamischenCasus* d : net->DynamischenLijst) FreeDynamicCase(d);
  net->DynamischenLijst.clear();
  for (TSecundair* s : net->SecundairLijst) FreeSecondary(s);
  net->SecundairLijst.clear();
  for (TRailSysteem* r : net->RailsysteemLijst) FreeRailSystem(r);
  net->RailsysteemLijst.clear();
  for (TVariant* v : net->VariantLijst) FreeVariant(v);
  net->VariantLijst.clear();
  for (TScenario* s : net->ScenarioLijst) FreeScenario(s);
  net->ScenarioLijst.clear();
  for (THVDCVerbinding* h : net->HVDCLijst) delete h;
  net->HVDCLijst.clear();
  for (TEigenKarakteristiek* k : net->EigenKarakteristiekLijst) delete k;
  net->EigenKarakteristiekLijst.clear();
  net->Instelling = TNetwerkInstelling{};
}

// Leak detection runs over the whole test program: a leak here fails the run.
TEST(Vrijgeven, AWholeNetworkOfEveryKindFreesExactlyWhatItOwns) {
  TNetwerk* net = VrijTestFullNetwork();
  // KnoopLijst[1] is n2, which carries one element of each kind. The three counts fail when a kind
  // is added, a reminder to look again at the fixed indexes in VrijTestFullNetwork.
  EXPECT_EQ(net->KnoopLijst[1]->ElementLijst.size(), 15u);
  EXPECT_EQ(net->TakLijst.size(), 6u);
  EXPECT_EQ(net->SecundairLijst.size(), 5u);
  VrijTestEmpty(net);
  FreeNetwork(net);
}

TEST(Vrijgeven, ResultsOfChosenKindsOnly) {
  TKnooppunt* n = CreateNode(nullptr);
  VrijTestNodeResults(n);
  delete n->H9Result;  // leave one kind of the set with an empty field
  n->H9Result = nullptr;
  // Covers a kind with a result and a kind whose field is already null. Both must leave
  // Resultaten, while other kinds such as bLF and bKRT stay, and SaveLSResult survives because
  // saved results have a call of their own.
  FreeNodeResults(n, TBerekeningSet{bLS, b9H});
  EXPECT_EQ(n->LSResult, nullptr);
  EXPECT_FALSE(n->Resultaten.Contains(bLS));
  EXPECT_FALSE(n->Resultaten.Contains(b9H));
  EXPECT_NE(n->LFResult, nullptr);
  EXPECT_NE(n->SaveLSResult, nullptr);
  EXPECT_TRUE(n->Resultaten.Contains(bLF));
  EXPECT_TRUE(n->Resultaten.Contains(bKRT));
  FreeNodeSavedResults(n, TBerekeningSet{bLS});
  EXPECT_EQ(n->SaveLSResult, nullptr);
  EXPECT_FALSE(n->SaveResultaten.Contains(bLS));
  EXPECT_TRUE(n->SaveResultaten.Contains(bLF));
  FreeNode(n);
}

TEST(Vrijgeven, NetworkResultsOfOneKind) {
  TNetwerk* net = CreateNetwork();
  // Lives on the stack and is declared before the results that name it, so it is still there when
  // FreeNetwork runs at the end of the test.
  TKnooppunt node;
  VrijTestNetworkResults(net, &node);
  net->SaveResultaten = {bLF, bLS};
  // On a network the kind b9H stands for HarmLFResult, where on a node it stands for H9Result.
  FreeNetworkOwnResults(net, TBerekeningSet{b9H});
  EXPECT_EQ(net->HarmLFResult, nullptr);
  EXPECT_FALSE(net->Resultaten.Contains(b9H));
  EXPECT_NE(net->LFResult, nullptr);
  // No saved result objects were created here, so what is checked is the set: {bLF, bLS} becomes
  // {bLF}.
  FreeNetworkOwnSavedResults(net, TBerekeningSet{bLS});
  EXPECT_EQ(net->SaveResultaten, (TBerekeningSet{bLF}));
  FreeNetwork(net);
}

TEST(Vrijgeven, ReliabilityResultWithItemsAndEmptyField) {
  TBetrouwbaarheidResult* r = VrijTestReliability();
  // The pointer goes in by reference: the call deletes the result with its items and sets r to
  // null. That makes the second call, now with null, a no-op instead of a double free.
  FreeReliabilityResult(r);
  EXPECT_EQ(r, nullptr);
  FreeReliabilityResult(r);
  auto* empty = new TBetrouwbaarheidResult();
  FreeReliabilityResult(empty);
  EXPECT_EQ(empty, nullptr);
}

TEST(Vrijgeven, ReferencesOutliveWhatNamesThem) {
  TKnooppunt* node = CreateNode(nullptr);
  node->Unom = 0.4;
  TElement* load = CreateLoad(node);
  node->ElementLijst.push_back(load);
  TKabel* cable = CreateCable(nullptr, node, node);
  node->FirstTakken.push_back(cable);
  TVermogenSchakelaar* other = CreateCircuitBreaker(nullptr, cable, 2);
  TVermogenSchakelaar* breaker = CreateCircuitBreaker(nullptr, cable, 1);
  breaker->MeeneemSchakelaars.push_back(other);
  breaker->ReserveSchakelaars.push_back(other);
  breaker->Differentiaal.AndereMeetpunten.push_back(other);
  TSelectie* selection = CreateStoredSelection();
  selection->KardonObjecten.push_back(node);
  TRailSysteem* rails = CreateRailSystem(nullptr);
  rails->Knooppunten.push_back(node);

  // The breaker names the other breaker in three lists, and the selection and rail system both
  // name the node. Freeing these holders first and then reading from other shows that the named
  // objects were left alone.
  FreeSecondary(breaker);
  FreeStoredSelection(selection);
  FreeRailSystem(rails);
  EXPECT_EQ(other->KardonObject, cable);  // still alive (ASan would object otherwise)
  // The node goes before its element and before the cable that has it at both ends, so FreeElement
  // and FreeBranch later run with pointers to a node that is gone and must not read through them.
  FreeNode(node);
  EXPECT_EQ(load->SubNr, 1);  // the element outlives its node until the caller frees it
  FreeElement(load);
  FreeSecondary(other);
  FreeBranch(cable);
}

TEST(Vrijgeven, FreedObjectsLeaveTheRunSettings) {
  // The control defaults are global, so this call and ReleaseCalcRunSettings at the end bracket
  // the test to keep its pointers out of later ones.
  InitializeCalcRunSettings();
  TKnooppunt* node = CreateNode(nullptr);
  TElement* motor = CreateAsynchronousMotor(node);
  TElement* keep = CreateAsynchronousMotor(node);
  LFControlDefaults.StartendeMotoren = {motor, keep};
  LFControlDefaults.UitvallendeObjecten = {node};
  KRTControlDefaults.SingleNodeKardonObject = node;
  WexaControlDefaults.SingleNodeKardonObject = motor;

  // Freeing an object also takes it out of the global defaults: the list {motor, keep} becomes
  // {keep}, and a single pointer to the object becomes null. Without this, a later calculation
  // would start from a dangling pointer.
  FreeElement(motor);
  EXPECT_EQ(LFControlDefaults.StartendeMotoren, (std::vector<TKardonObject*>{keep}));
  EXPECT_EQ(WexaControlDefaults.SingleNodeKardonObject, nullptr);
  FreeNode(node);
  EXPECT_TRUE(LFControlDefaults.UitvallendeObjecten.empty());
  EXPECT_EQ(KRTControlDefaults.SingleNodeKardonObject, nullptr);
  // Neither motor was added to the node's ElementLijst, and keep outlives the node, so it is freed
  // by hand here. Removing the last entry leaves the list empty.
  FreeElement(keep);
  EXPECT_TRUE(LFControlDefaults.StartendeMotoren.empty());
  ReleaseCalcRunSettings();
}

// There is nothing to compare: the test passes if no call crashes. The last call asks for every
// kind, so the null check has to come before the set is looked at.
TEST(Vrijgeven, NilFreesNothing) {
  FreeBranch(nullptr);
  FreeElement(nullptr);
  FreeSecondary(nullptr);
  FreeNetwork(nullptr);
  FreeNodeResults(nullptr, AllCalculationKinds);
}

}  // namespace
}  // namespace wexa
