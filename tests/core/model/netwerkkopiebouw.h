// A network built through the creation services only, with an object of nearly every kind
// and the references between them, for the tests of copying and emptying networks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace wexa::model_netcopy {

// Builds its network in the constructor and frees it in the destructor. The named pointers are
// borrowed views of objects that net owns, so they dangle once the network is cleared. Tests rely
// on the exact counts and positions made here, such as five nodes and three blocking entries;
// adding an object means checking their expectations too.
struct NetCopyBouw {
  TNetwerk* net = nullptr;
  // Copies point at this very member, so it must not be read through a copy after the fixture has
  // been destroyed.
  TProfiel profiel;  // profiles are not network objects: shared by source and copies
  TSheet* blad1 = nullptr;
  TSheet* blad2 = nullptr;
  TGedrag* gedrag = nullptr;
  TGroei* groei = nullptr;
  TPatroon* patroon = nullptr;
  TRailSysteem* rail = nullptr;
  TKnooppunt* mv = nullptr;
  TKnooppunt* mv2 = nullptr;
  TKnooppunt* ls = nullptr;
  TKnooppunt* lsEind = nullptr;
  TKnooppunt* huis = nullptr;
  TNetvoeding* voeding = nullptr;
  TBelasting* wonen = nullptr;
  TBelasting* eigen = nullptr;
  TAansluiting* aansluiting = nullptr;
  TPV* pv = nullptr;
  TCondensator* condensator = nullptr;
  TSyngen* generator = nullptr;
  TTrafo* trafo = nullptr;
  TKabel* kabel = nullptr;
  TKabel* huiskabel = nullptr;
  TVerbinding* lijn1 = nullptr;
  TVerbinding* lijn2 = nullptr;
  TDwTrafo* dwtrafo = nullptr;
  TMeetveld* meetveld = nullptr;
  TSmeltVeiligheid* zekering = nullptr;
  TVermogenSchakelaar* schakelaar1 = nullptr;
  TVermogenSchakelaar* schakelaar2 = nullptr;
  TTekst* tekst = nullptr;
  TKader* kader = nullptr;
  TLegenda* legenda = nullptr;
  TVariant* variant = nullptr;
  TScenario* scenario = nullptr;
  TDynamischenCasus* casus = nullptr;
  TSelectie* selectie = nullptr;
  TMutueel* koppeling = nullptr;

  // The order matters: shared records come first, then nodes, elements, branches and secondaries,
  // and last the lists that name them. Each step uses pointers made by the earlier ones.
  NetCopyBouw() {
    net = CreateNetwork();
    blad1 = Blad("Overzicht");
    blad2 = Blad("Detail");
    gedrag = CreateLoadBehaviour(net);
    gedrag->Naam = "Eigen gedrag";
    gedrag->ConstP = 40;
    net->GedragLijst.push_back(gedrag);
    groei = CreateLoadGrowth(net);
    groei->Naam = "Eigen groei";
    groei->Groei[1] = 2.5;
    net->GroeiLijst.push_back(groei);
    patroon = CreateLoadPattern(net);
    patroon->Naam = "Eigen patroon";
    patroon->PatroonType->f[7] = 0.5;
    net->PatroonLijst.push_back(patroon);
    rail = CreateRailSystem(net);
    rail->Naam = "Rail A";
    net->RailsysteemLijst.push_back(rail);

    mv = Knoop("MS", 10.0, 100, 100);
    mv->Railsysteem = rail;
    // The membership is held on both sides, the node naming its system and the system listing its
    // nodes, and both are set by hand.
    rail->Knooppunten.push_back(mv);
    mv2 = Knoop("MS2", 10.0, 300, 100);
    ls = Knoop("LS", 0.4, 100, 300);
    lsEind = Knoop("LS eind", 0.4, 100, 500);
    huis = Knoop("Huis", 0.4, 200, 500);
    // The detail sheet shows the low-voltage side as well.
    AddNodePresentation(ls, blad2, 10, 10);
    AddNodePresentation(lsEind, blad2, 10, 200);

    // The second presentations of ls and lsEind have to exist by now. Element gives an element one
    // presentation for each that its node has at that moment, so wonen at ls gets two and voeding
    // at mv gets one.
    voeding = Element(CreateSource(mv));
    wonen = Element(CreateLoad(ls));
    wonen->Gedrag = BuiltInLoadBehaviours().at(4);  // "Wonen", Nr -4
    wonen->AardingsKnooppunt = mv;
    eigen = Element(CreateLoad(ls));
    eigen->Gedrag = gedrag;
    eigen->Groei = groei;
    eigen->Patroon = patroon;
    eigen->Profiel = &profiel;
    aansluiting = Element(CreateHouseConnection(lsEind));
    aansluiting->SA.Patroon[1] = patroon;
    aansluiting->Belasting.Groei = groei;
    aansluiting->PV.Patroon = patroon;
    aansluiting->GeoSerie.push_back(new TGeoPunt{155000.0, 463000.0, 0, 0, false});
    // A second connection at the same node, kept in no member, so lsEind has two elements of one
    // kind that a copy must keep apart.
    Element(CreateHouseConnection(lsEind));
    pv = Element(CreatePV(lsEind));
    condensator = Element(CreateShuntCapacitor(ls));
    generator = Element(CreateSynchronousGenerator(mv));
    // mv comes before ls in KnoopLijst, so this reference points ahead to a later node, while
    // wonen at ls points back to mv. A copy has to get both directions right.
    generator->RegelKnooppunt = ls;

    trafo = Tak(CreateTransformer(net, mv, ls));
    trafo->Naam = "T1 10/0,4 kV";
    trafo->TrafoType->Snom = 0.4;
    trafo->SpanningsRegeling.RegelKnooppunt = ls;
    trafo->AardingsKnooppunt2 = ls;
    trafo->TrapstandProfiel = &profiel;

    kabel = Tak(CreateCable(net, ls, lsEind));
    kabel->Naam = "Kabel 1";
    // Two parts with different lengths and types, 120.0 and 80.0, so a copy that mixes up their
    // order shows.
    TKabeldeel* deel1 = AddCablePart(kabel, false);
    deel1->Lengte = 120.0;
    deel1->Kabeltype->Naam = "4x150Al";
    deel1->GeoSerie.push_back(new TGeoPunt{1.0, 2.0, 0, 0, false});
    TKabeldeel* deel2 = AddCablePart(kabel, false);
    deel2->Lengte = 80.0;
    deel2->Kabeltype->Naam = "4x95Al";
    auto* last = CreateCableLoad();
    last->Groei = groei;
    last->Patroon = patroon;
    last->Pa = 0.002;
    kabel->Belastingen.push_back(last);
    auto* sa = CreateCableSA();
    // Uses slot 2, while the house connection fills slot 1, so together they cover both pattern
    // slots.
    sa->Patroon[2] = patroon;
    sa->Aantal = 12;
    kabel->SAs.push_back(sa);
    kabel->OVs.push_back(CreateCableOV());
    auto* wp = CreateCableHeatPump();
    wp->Patroon = patroon;
    kabel->Warmtepompen.push_back(wp);
    kabel->PVPatroon = patroon;
    auto* mof = new TMof();
    mof->Type_ = "Krimpmof";
    mof->GeoPunt = new TGeoPunt{5.0, 6.0, 0, 0, false};
    kabel->Moffen.push_back(mof);
    // GeoSeriesLijst is a list of series, so an empty series is added first and the point goes
    // into that one.
    kabel->GeoSeriesLijst.emplace_back();
    kabel->GeoSeriesLijst.back().push_back(new TGeoPunt{7.0, 8.0, 0, 0, false});

    huiskabel = Tak(CreateCable(net, lsEind, huis));
    lijn1 = Tak(CreateConnection(net, mv, mv2));
    AddConnectionPart(lijn1)->Omschrijving = "Bovengronds";
    // A second line between the same two nodes gives the coupling below its two partners, and lets
    // a subset take one of them without the other.
    lijn2 = Tak(CreateConnection(net, mv, mv2));
    koppeling = CreateMutualCoupling();
    koppeling->Verbinding1 = lijn1;
    koppeling->Verbinding2 = lijn2;
    koppeling->X00 = 0.3;
    net->MutueelLijst.push_back(koppeling);

    dwtrafo = CreateThreeWindingTransformer(net, mv, mv2, ls);
    // The Tak helper registers two ends, so the three-winding transformer is entered by hand in
    // the network and in one list at each of its three nodes.
    net->DwTrafoLijst.push_back(dwtrafo);
    mv->FirstDwTrafos.push_back(dwtrafo);
    mv2->SecDwTrafos.push_back(dwtrafo);
    ls->ThirdDwTrafos.push_back(dwtrafo);
    auto* dp = AddThreeWindingTransformerPresentation(dwtrafo, blad1);
    // Presentation 0 of a node is the one Knoop put on blad1, the sheet that dp lies on as well.
    dp->FirstKnooppuntPresentatie = NodePres(mv, 0);
    dp->SecKnooppuntPresentatie = NodePres(mv2, 0);
    dp->ThirdKnooppuntPresentatie = NodePres(ls, 0);
    dp->FirstHoeken.push_back(new THoekPunt{1, 2, false, {}});
    // Names itself as master, so the copy must name the copy and not fall back to the source.
    dwtrafo->SpanningsRegeling.MasterDwTrafo = dwtrafo;

    // Secondaries come after the branches, because each is tied to the first presentation of the
    // branch that carries it.
    meetveld = Secundair(CreateMeasuringField(net, trafo, 2), BranchPres(trafo, 0));
    // The element was made before the measuring field existed, so its reference is filled in
    // afterwards.
    pv->Inverter.Pregeling.Meetveld = meetveld;
    condensator->ActiefFilter.Meetveld = meetveld;
    zekering = Secundair(CreateFuse(net, kabel, 1), BranchPres(kabel, 0));
    schakelaar1 = Secundair(CreateCircuitBreaker(net, trafo, 1), BranchPres(trafo, 0));
    schakelaar2 = Secundair(CreateCircuitBreaker(net, kabel, 2), BranchPres(kabel, 0));
    // Carried by an element instead of a branch and given no carrier presentation, which covers
    // the null case of that link.
    Secundair(CreateFaultIndicator(net, eigen, 1), nullptr);
    schakelaar1->Blokkeer = true;
    // Each entry holds SubIndex, the blocking breaker and BlokkeerSubIndex. The middle one names
    // the breaker itself; when a subset leaves out schakelaar2, entries 1 and 3 go and only {2,
    // itself, 1} remains.
    schakelaar1->BlokkeerBeveiligingen = {{1, schakelaar2, 2}, {2, schakelaar1, 1}, {3, schakelaar2, 3}};
    schakelaar1->Reserve = true;
    schakelaar1->ReserveSchakelaars = {schakelaar2};
    // Holds another breaker and the breaker itself, so a subset copy can lose the first and still
    // keep the second.
    schakelaar1->MeeneemSchakelaars = {schakelaar2, schakelaar1};
    schakelaar1->Differentiaal.AndereMeetpunten = {schakelaar2, meetveld};
    schakelaar1->AardDifferentiaal.AnderMeetpunt = schakelaar2;

    tekst = CreateText(net);
    tekst->Tekst.Add("Station Noord");
    AddTextPresentation(tekst, blad1, 5, 5);
    AddTextPresentation(tekst, blad2, 6, 6);
    net->TekstLijst.push_back(tekst);
    kader = CreateFrame(net);
    kader->Naam = "Wijk";
    kader->Picture.reset(new TPicture{TPictureFormat::Png, {0x89, 'P', 'N', 'G'}});
    auto* kp = AddFramePresentation(kader, blad1);
    kp->Hoeken.push_back(new THoekPunt{0, 0, false, {}});
    kp->Hoeken.push_back(new THoekPunt{50, 50, false, {}});
    net->KaderLijst.push_back(kader);
    legenda = CreateLegend(net);
    AddLegendCell(legenda)->Tekst.Add("Kabels");
    AddLegendCell(legenda)->Picture.reset(new TPicture{TPictureFormat::Png, {1, 2, 3}});
    AddLegendPresentation(legenda, blad2, 0, 0, 100, 50);
    net->LegendaLijst.push_back(legenda);

    variant = CreateVariant();
    variant->Naam = "Uitbreiding";
    // The three items name a branch, a node and an element. A subset without the cable keeps the
    // last two in this order.
    variant->Items.push_back(new TVariantItem{20240101, kabel, true, "nieuw"});
    variant->Items.push_back(new TVariantItem{20240101, mv2, false, "weg"});
    variant->Items.push_back(new TVariantItem{20250101, wonen, true, ""});
    net->VariantLijst.push_back(variant);
    scenario = CreateScenario();
    scenario->Items.push_back(new TScenarioItem{20240101, eigen, 12, 0.5, ""});
    net->ScenarioLijst.push_back(scenario);
    net->Instelling.Jaar = 2030;
    net->Instelling.Variant = variant;
    net->Instelling.Scenario = scenario;
    casus = CreateDynamicCase();
    auto* gebeurtenis = new TDynamischenGebeurtenis();
    gebeurtenis->KardonObject = schakelaar1;
    gebeurtenis->CloseBreakerSoort = cbAB;
    casus->Gebeurtenissen.push_back(gebeurtenis);
    net->DynamischenLijst.push_back(casus);
    selectie = CreateStoredSelection();
    selectie->Naam = "Keuze";
    // Five objects of five kinds, so the copy has to find partners for nodes, branches, elements,
    // secondaries and texts.
    selectie->KardonObjecten = {mv, kabel, aansluiting, zekering, tekst};
    net->SelectieLijst.push_back(selectie);

    net->Commentaar.Add("Ontwerp");
    net->Eigenschappen.Klant = "Netbeheer";
    net->Eigenschappen.Historie.Add("2024: aangelegd");
    net->Valuta = "EUR";
    net->FileNaam = "/netten/noord.wnf";
    // Results of the source never come along.
    mv->LFResult = new TLFKnoopResult();
    mv->Resultaten.Include(bLF);
    // Sets the flag on the network as well, so an empty result set in a copy proves that it was
    // left behind.
    net->Resultaten.Include(bLF);
  }

  // Clearing also releases the cross links of copies that are still alive, which is why the
  // fixture may go before them.
  ~NetCopyBouw() {
    if (net != nullptr) {
      ClearNetwork(*net);
      FreeNetwork(net);
    }
  }
  // A copied fixture would own the same net, and the second destructor would free it again.
  NetCopyBouw(const NetCopyBouw&) = delete;
  NetCopyBouw& operator=(const NetCopyBouw&) = delete;

  TSheet* Blad(const char* naam) {
    TSheet* s = CreateSheet(net);
    s->Naam = naam;
    net->SheetLijst.push_back(s);
    return s;
  }
  TKnooppunt* Knoop(const char* naam, double unom, int32_t x, int32_t y) {
    TKnooppunt* k = CreateNode(net);
    k->Naam = naam;
    k->Unom = unom;
    k->Bijzonderheden.Add("Bouwjaar=1998");
    // Becomes presentation 0 of the node, on blad1. The branch helper and the three-winding
    // transformer count on that index.
    AddNodePresentation(k, blad1, x, y);
    net->KnoopLijst.push_back(k);
    return k;
  }
  // The downcast holds because a node's presentations are added through AddNodePresentation only;
  // at() throws when the index does not exist.
  static TKnooppuntPresentatie* NodePres(TKnooppunt* k, std::size_t i) {
    return static_cast<TKnooppuntPresentatie*>(k->Presentaties.at(i));
  }
  static TTakPresentatie* BranchPres(TTak* t, std::size_t i) { return static_cast<TTakPresentatie*>(t->Presentaties.at(i)); }
  // Expects a freshly created element whose Knooppunt is set, and enters it in that node's list.
  // It returns the concrete type, so the result can go straight into a typed member.
  template <class E>
  E* Element(E* e) {
    e->Knooppunt->ElementLijst.push_back(e);
    // One presentation beside each presentation of the node.
    for (std::size_t i = 0; i < e->Knooppunt->Presentaties.size(); ++i) {
      TElementPresentatie* p = AddElementPresentation(e, e->Knooppunt->Presentaties[i]->Sheet);
      p->KnooppuntPresentatie = NodePres(e->Knooppunt, i);
    }
    return e;
  }
  // Enters a branch in three places, the network and the lists of its two end nodes, and draws it
  // on blad1 between their first presentations. Both end nodes must already have one.
  template <class B>
  B* Tak(B* b) {
    net->TakLijst.push_back(b);
    b->FirstKnoop->FirstTakken.push_back(b);
    b->SecKnoop->SecTakken.push_back(b);
    TTakPresentatie* p = AddBranchPresentation(b, blad1);
    p->FirstKnooppuntPresentatie = NodePres(b->FirstKnoop, 0);
    p->SecKnooppuntPresentatie = NodePres(b->SecKnoop, 0);
    p->FirstHoeken.push_back(new THoekPunt{3, 4, false, {}});
    return b;
  }
  // Registers the secondary and ties its presentation to the given one of its carrier, which may
  // be null.
  template <class S>
  S* Secundair(S* s, TKardonObjectPresentatie* carrierPresentation) {
    net->SecundairLijst.push_back(s);
    TSecundairPresentatie* p = AddSecondaryPresentation(s, blad1);
    p->KardonObjectPresentatie = carrierPresentation;
    return s;
  }
};

}  // namespace wexa::model_netcopy
