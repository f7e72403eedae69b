// The branches, elements and secondary objects of the round-trip network: every kind that
// the file holds, with awkward values (apostrophes in names and free texts, two-line notes,
// colours with the high bit, halves, switches open at branch ends and elements, a second
// sheet), built so that the data checks pass them as they are.
#pragma once

#include <string>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {

// The objects of these sections, for the tests that look at one of them.
struct TRoundTripObjects {
  // These pointers are shortcuts to objects that also hang in the lists of the network, so they
  // are valid only as long as that network lives. They are null until the builder below has run.
  TLink* link = nullptr;
  TKabel* cable = nullptr;
  TKabel* plainCable = nullptr;
  TTrafo* transformer = nullptr;
  TSpecialTrafo* specialTransformer = nullptr;
  TSmoorSpoel* coil = nullptr;
  TBelasting* load = nullptr;
  TSyngen* generator = nullptr;
  TAansluiting* threePhaseHome = nullptr;
  TAansluiting* singlePhaseHome = nullptr;
  TVermogenSchakelaar* breaker = nullptr;
};

namespace testnetwerk_takken {

// Hangs a finished branch in the network and at both its end nodes, and draws it on the first
// sheet. Both ends must be set and already have a presentation on that sheet, because the branch
// presentation is linked to theirs. The order of the calls is the order in the branch list.
inline void PlaceBranch(TRoundTripNetwork& t, TTak* b, int bends) {
  t.net.TakLijst.push_back(b);
  b->FirstKnoop->FirstTakken.push_back(b);
  b->SecKnoop->SecTakken.push_back(b);
  TTakPresentatie* p = AddBranchPresentation(b, t.sheet1);
  p->FirstKnooppuntPresentatie = t.NodePresentation(b->FirstKnoop, t.sheet1);
  p->SecKnooppuntPresentatie = t.NodePresentation(b->SecKnoop, t.sheet1);
  // The highest bit is set, so a reader that passes the colour through a signed number would be
  // found out.
  p->Kleur = 0x80FF00FFu;
  p->Dikte = 2;
  p->Stijl = 1;
  p->Grootte = 3;
  p->TekstKleur = 0x00102030u;
  p->TekstGrootte = 8;
  p->Lettertype = "Courier New";
  p->TekstStijl = 5;
  p->GeenTekst = true;
  // Label offsets are odd numbers off the grid of 20 on purpose: a reader that snapped them would
  // change them.
  p->FirstStringsX = -7;
  p->FirstStringsY = 13;
  p->SecStringsX = 21;
  p->SecStringsY = -3;
  p->MidStringsX = 1;
  p->MidStringsY = 2;
  p->StoringStringsX = -40;
  p->StoringStringsY = 40;
  p->NotitieX = 9;
  p->NotitieY = -9;
  p->SecVlagOmgekeerd = true;
  for (int i = 0; i < bends; ++i) {
    auto* c = new THoekPunt();
    // Corners do lie on multiples of 20, so snapping leaves them alone. With two bends they are
    // (100, -60) and (120, -60).
    c->X = 20 * i + 100;
    c->Y = -60;
    p->FirstHoeken.push_back(c);
  }
  // The second end gets one corner whatever the number of bends, so that both corner lists of the
  // branch are filled.
  auto* c = new THoekPunt();
  c->X = 400;
  c->Y = 140;
  p->SecHoeken.push_back(c);
}

inline void FillBranchBase(TTak& b, const std::string& name) {
  // A quarter is exact in binary, so the value can come back from text without a rounding
  // difference.
  b.Revision = 45200.25;
  b.Naam = name;
  b.FirstVeld = "Veld 1";
  b.SecVeld = "Veld 2";
  b.Faalfrequentie = 0.0125;
  // The apostrophes stand in free text here, which the comparison expects back unchanged, unlike
  // those in names.
  b.Bijzonderheden.Add("Eigenaar=Net 'Noord'");
  b.Notitie = "Eerste regel\r\nTweede regel";
  // One switch is turned off and the others keep their defaults, so a reader that mixes up the
  // positions shows itself.
  b.Sec_s_PE = false;
  // One outline of two points; the coordinates end in halves and quarters, which are exact in
  // binary.
  b.GeoSeriesLijst.resize(1);
  for (auto [x, y] : {std::pair{155000.5, 463000.25}, {155010.75, 463020.5}}) {
    auto* g = new TGeoPunt();
    g->X = x;
    g->Y = y;
    b.GeoSeriesLijst[0].push_back(g);
  }
}

// Hangs an element at the node it was created for, fills the common fields and draws it on the
// first sheet. It returns the same pointer with its own type, so that the caller can go on with
// the fields of that kind. The node must already have a presentation on the first sheet.
template <class E>
E* PlaceElement(TRoundTripNetwork& t, E* e, const std::string& name) {
  e->Revision = 45300.5;
  e->Naam = name;
  e->Veld = "Veld 1";
  e->Bijzonderheden.Add("EAN=871234");
  e->Knooppunt->ElementLijst.push_back(e);
  TElementPresentatie* p = AddElementPresentation(e, t.sheet1);
  p->KnooppuntPresentatie = t.NodePresentation(e->Knooppunt, t.sheet1);
  // The place follows from the node number and the element's SubNr and stays on the grid of 20:
  // node 3 with SubNr 1 gives (60, 140).
  p->X = 20 * e->Knooppunt->Nr;
  p->Y = 120 + 20 * e->SubNr;
  p->Kleur = 0xFF000012u;
  p->Grootte = 2;
  p->Dikte = 3;
  p->Stijl = 2;
  p->TekstKleur = 0x00ABCDEFu;
  p->TekstGrootte = 7;
  p->Lettertype = "Arial";
  p->TekstStijl = 1;
  p->TekstOpDeKop = true;
  p->FirstStringsX = 3;
  p->FirstStringsY = -4;
  p->SymStringsX = 5;
  p->SymStringsY = -6;
  p->NotitieX = 7;
  p->NotitieY = -8;
  p->VlagOmgekeerd = true;
  return e;
}

// Does the same for a secondary object, which goes into the network's own list and not into one of
// its carrier. The carrier must have been placed before, or there is no presentation to link to.
template <class S>
S* PlaceSecondary(TRoundTripNetwork& t, S* s, const std::string& name) {
  s->Revision = 45400.75;
  s->Naam = name;
  s->Standaardiseerbaar = false;
  t.net.SecundairLijst.push_back(s);
  TSecundairPresentatie* p = AddSecondaryPresentation(s, t.sheet1);
  // A carrier may be drawn on several sheets, as the load below is. The secondary object is drawn
  // on the first sheet, so it has to be linked to the carrier's presentation there.
  for (TKardonObjectPresentatie* carrier : s->KardonObject->Presentaties)
    if (carrier->Sheet == t.sheet1) p->KardonObjectPresentatie = carrier;
  p->Afstand = 30;
  p->Overzijde = true;
  p->Kleur = 0x80000005u;
  p->Grootte = 2;
  p->Dikte = 1;
  p->Stijl = 3;
  p->TekstKleur = 0x00FEDCBAu;
  p->TekstGrootte = 6;
  p->Lettertype = "Times New Roman";
  p->TekstStijl = 2;
  p->StringsX = -11;
  p->StringsY = 12;
  p->NotitieX = 13;
  p->NotitieY = -14;
  return s;
}

// Looks up a built-in growth by its number and returns the shared object itself, not a copy.
// Callers must not change it, and an unknown number gives nullptr.
inline TGroei* BuiltInGrowth(int32_t nr) {
  for (TGroei* g : BuiltInLoadGrowths())
    if (g->Nr == nr) return g;
  return nullptr;
}

inline void SetEfficiency(TRendementType& t, const std::string& name, double top) {
  t.Naam = name;
  // The arrays are used from index 1. With a top of 97.5 the outputs rise as 92.5, 95, 95.83,
  // 96.25 and 96.5 for inputs from 0.2 to 1.
  for (int k = 1; k <= 5; ++k) {
    t.Input[k] = 0.2 * k;
    t.Output[k] = top - 5.0 / k;
  }
}

inline void SetSpectrum(THarmonischenType& t, const std::string& name) {
  t.Naam = name;
  // Just a few entries are filled, far apart and up to index 99, so that a shift by one or a list
  // cut short is noticed. The angle at 99 has no percentage beside it.
  t.Percentages[3] = 4.5;
  t.Percentages[5] = 2.25;
  t.Hoeken[3] = -120;
  t.Hoeken[99] = 0.5;
}

inline void FillCableType(TKabeltype& t, const std::string& name) {
  t.Naam = name;
  t.ShortNaam = "4x150Al";
  t.Unom = 0.4;
  t.Prijs = 25.5;
  t.R = 0.206;
  t.X = 0.08;
  t.C = 0.75;
  t.TanDelta = 0.001;
  t.R0 = 0.8;
  t.X0 = 0.32;
  t.C0 = 0.5;
  // The currents fall, 270, 260, 240, 200, while the G values beside them rise, 1, 1.2, 2.5, so
  // the table stays in a consistent order.
  t.Inom0 = 270;
  t.G1 = 1;
  t.Inom1 = 260;
  t.G2 = 1.2;
  t.Inom2 = 240;
  t.G3 = 2.5;
  t.Inom3 = 200;
  t.Ik1s = 14.1;
  t.TInom = 70;
  t.TIk1s = 160;
  t.Loopsnelheid = 160;
  t.r_g = 0.21;
  t.x_g = 0.7;
  t.r_gg_n = 0.05;
  t.x_gg_n = 0.6;
  t.r_a = 0.1;
  t.x_a = 0.65;
  t.r_h = 1.5;
  t.x_h = 0.8;
  t.r_ha = 0.05;
  t.x_ha = 0.55;
  t.Inom_a = 100;
  t.Ik1s_a = 5;
  t.Inom_h = 50;
  t.Ik1s_h = 2;
  t.Nul = 1.5;
}

inline void FillFuseType(TSmeltveiligheidType& t, const std::string& name, double inom) {
  t.Naam = name;
  // The cast drops decimals from the short name: 160 gives "gG160".
  t.ShortNaam = "gG" + std::to_string(static_cast<int>(inom));
  t.Unom = 0.4;
  t.Inom = inom;
  for (int k = 1; k <= 4; ++k) {
    // Currents rise while times fall, as a melting curve does: for 160 the points are 320, 640,
    // 960 and 1280 with times 100, 25, 11.1 and 6.25.
    t.I[k] = inom * 2 * k;
    t.t[k] = 100.0 / (k * k);
  }
}

inline void FillRelayType(TStroomType& t, const std::string& name) {
  t.Naam = name;
  t.ShortNaam = "NI 0,5";
  t.Inom = 400;
  t.InstellingSoort = 11;
  // The three current steps rise, 1.25, 5, 10, and the times fall, 0.5 to 0.05. A caller that
  // needs two relays to differ changes a field after this call.
  t.Igroot = 1.25;
  t.Igroter = 5;
  t.Tgroter = 0.5;
  t.Igrootst = 10;
  t.Tgrootst = 0.05;
  t.m = 0.1;
  t.Id = 20;
}

}  // namespace testnetwerk_takken

// Adds the objects to a network that FillSharedSections has filled; nodes 0..2 are the
// low-voltage nodes and 3, 4 the medium-voltage nodes of that network.
inline TRoundTripObjects AddBranchElementAndSecondaryObjects(TRoundTripNetwork& t) {
  using namespace testnetwerk_takken;
  TRoundTripObjects o;
  TNetwerk& net = t.net;
  // The at() calls throw when the shared sections have not made their five nodes, so a wrong order
  // of calls stops here and not later on a bad pointer.
  TKnooppunt* station = t.nodes.at(0);
  TKnooppunt* kast1 = t.nodes.at(1);
  TKnooppunt* kast2 = t.nodes.at(2);
  TKnooppunt* msRail = t.nodes.at(3);
  TKnooppunt* msVeld = t.nodes.at(4);
  // Two extra nodes give the special transformer and the coil an end of their own. They must exist
  // before the branches are placed, which look up the presentations of their ends.
  TKnooppunt* msOut = AddRoundTripNode(t, "MS-uit", 10);
  TKnooppunt* kast3 = AddRoundTripNode(t, "Kast 3", 0.4);

  // ---- Branches, in the order of the sections ----
  o.link = CreateLink(&net, msRail, msVeld);
  FillBranchBase(*o.link, "Koppeling 'A'");
  // The switch and its twin with the underscore get the same value, here and at the other open
  // objects below, so that the two do not contradict each other.
  o.link->SecClosed = o.link->_SecClosed = false;  // an open point
  o.link->First_s_H2 = false;
  o.link->Beperkt = true;
  o.link->Inom = 630;
  o.link->Ik1s = 16;
  PlaceBranch(t, o.link, 2);

  // This cable carries one of each kind of object a cable can hold in this builder: part, loads,
  // street lighting, panels, heat pump, charge point and cooking, besides a fuse at one end and a
  // relay at the other.
  o.cable = CreateCable(&net, station, kast1);
  FillBranchBase(*o.cable, "Kabel 'Noord'");
  o.cable->FirstClosed = o.cable->_FirstClosed = false;
  o.cable->Nieuw = true;
  o.cable->WoningAarding = true;
  o.cable->WoningRa = 25.5;
  o.cable->PVSchaling = 800;
  // The pattern is the one object of the shared sections, referred to from many places, so it has
  // to come back as a reference and not as a copy per user.
  o.cable->PVPatroon = t.pattern;
  o.cable->Itoe = 250;
  o.cable->First_k[4] = 0;
  o.cable->Sec_k[9] = -1;
  o.cable->Sec_s_H3 = false;
  // AddCablePart already hangs the part in the cable, so unlike the loads below it needs no
  // push_back.
  TKabeldeel* part = AddCablePart(o.cable, false);
  part->Lengte = 125.5;
  part->Parallel = 2;
  part->Rf = 0.9;
  part->Gselect = 1;
  part->Jaar = "1998";
  FillCableType(*part->Kabeltype, "4x150Al 'VVMvKas'");
  for (auto [x, y] : {std::pair{5.125, 52.5}, {5.25, 52.625}}) {
    auto* g = new TGeoPunt();
    g->X = x;
    g->Y = y;
    part->GeoSerie.push_back(g);
  }
  // The first end gets just a fuse and the second just a relay, so a reader that swaps the ends is
  // caught.
  FillFuseType(*o.cable->First_h_Smeltveiligheidtype, "NH 160 gG", 160);
  FillRelayType(*o.cable->Sec_h_Stroomtype, "Relais 'NI'");
  TKabelBelasting* load = CreateCableLoad();
  load->Afstand = 25;
  load->G = 0.5;
  load->Pa = 0.001;
  load->Qa = 0.0005;
  load->Pbc = 0.002;
  load->Qbc = -0.0001;
  load->GedragSoort = bgY;
  load->Groei = t.growth;
  load->Patroon = t.pattern;
  o.cable->Belastingen.push_back(load);
  TKabelSA* sa = CreateCableSA();
  sa->Afstand = 60;
  sa->Aantal = 12;
  sa->Fasen = 4;
  sa->Groei = t.growth;
  sa->Patroon[2] = t.pattern;
  sa->Belastingtype->Naam = "Woning 'klein'";
  for (int k = 1; k <= 2; ++k) {
    sa->Belastingtype->Cosinus[k] = 0.95;
    // The two entries differ, 3500.5 and 7001, so that an exchange of them shows.
    sa->Belastingtype->JaarVerbruik[k] = 3500.5 * k;
    sa->Belastingtype->Alfa[k] = 0.25;
    sa->Belastingtype->Beta[k] = 0.125;
  }
  o.cable->SAs.push_back(sa);
  TKabelOV* ov = CreateCableOV();
  ov->Afstand = 75;
  ov->Aantal = 4;
  ov->Fasen = 2;
  ov->OVType->Naam = "LED 40W";
  ov->OVType->Unom = 0.23;
  ov->OVType->Inom = 0.2;
  ov->OVType->Iontsteek = 0.5;
  ov->OVType->Cosnom = 0.9;
  o.cable->OVs.push_back(ov);
  TKabelPV* pv = CreateCablePV();
  pv->Aantal = 3;
  pv->Pnom = 0.004;
  pv->Fasen = 1;
  o.cable->PVs.push_back(pv);
  TKabelWarmtepomp* heatPump = CreateCableHeatPump();
  heatPump->Aantal = 2;
  heatPump->Soort = wpsLucht;
  heatPump->Woningtype = wtAppartement;
  heatPump->Patroon = t.pattern;
  o.cable->Warmtepompen.push_back(heatPump);
  TKabelLaadpunt* charge = CreateCableChargePoint();
  charge->Aantal = 1;
  charge->P = 0.011;
  charge->V = 3;
  o.cable->Laadpunten.push_back(charge);
  TKabelKoken* cooking = CreateCableCooking();
  cooking->Aantal = 5;
  cooking->P = 0.0025;
  o.cable->Kokens.push_back(cooking);
  PlaceBranch(t, o.cable, 1);

  // The counterpart of the full cable: a name, one part and defaults for the rest, to show that
  // unset fields survive too. The fuse and one of the load switches are placed on it further down.
  o.plainCable = CreateCable(&net, kast1, kast2);
  o.plainCable->Naam = "Kabel 2";
  AddCablePart(o.plainCable, false)->Lengte = 40;
  // Index 0 is the part made on the line above; without that call this would read past an empty
  // list.
  o.plainCable->Kabeldelen[0]->Kabeltype->Naam = "4x50Al";
  PlaceBranch(t, o.plainCable, 1);

  o.transformer = CreateTransformer(&net, msVeld, station);
  FillBranchBase(*o.transformer, "Trafo 1");
  TTrafotype& tt = *o.transformer->TrafoType;
  tt.Naam = "400 kVA Dyn5";
  tt.ShortNaam = "400kVA";
  tt.Snom = 0.4;
  tt.Uk = 4;
  tt.Pk = 4.6;
  tt.Pnul = 0.61;
  tt.Inul = 0.5;
  tt.R0 = 0.005;
  tt.Z0 = 0.018;
  tt.Ik2s = 16;
  tt.Tapgrootte = 0.25;
  // The tap range runs from 1 to 5 around 3, and the Trapstand of 4 lies inside it but off the
  // nominal tap, so a fall back to the default is visible.
  tt.Tapmin = 1;
  tt.Tapnom = 3;
  tt.Tapmax = 5;
  tt.Ki = 0.5;
  tt.Tau = 2.5;
  tt.Regelbaar = true;
  o.transformer->Trapstand = 4;
  o.transformer->s_N_PE = true;
  o.transformer->Ra = 0.5;
  TTrafoSpanningsRegeling& r = o.transformer->SpanningsRegeling;
  r.EigenAanwezig = true;
  r.Status = 1;
  // The regulated node is not an end of this transformer, so the reference has to be stored by
  // itself and cannot be derived from the branch.
  r.RegelKnooppunt = kast2;
  r.Uset = 0.41;
  r.Uband = 0.005;
  r.Rc = 0.01;
  r.Xc = 0.02;
  PlaceBranch(t, o.transformer, 1);

  o.specialTransformer = CreateSpecialTransformer(&net, msRail, msOut);
  FillBranchBase(*o.specialTransformer, "Booster");
  TSpecialTrafotype& st = *o.specialTransformer->SpecialTrafoType;
  st.Naam = "Relo 10 kV";
  st.ShortNaam = "Relo";
  st.Soort = stRelo;
  st.Snom = 5;
  st.Ukmin = 0.5;
  st.Uknom = 0.75;
  st.Ukmax = 1;
  st.Pkmin = 2;
  st.Pknom = 3;
  st.Pkmax = 4;
  st.Pnul = 1;
  st.Inul = 0.25;
  st.R0URonom = 0.5;
  st.Z0RUkmax = 1.5;
  st.Ik2s = 12.5;
  st.Tapgrootte = 0.1;
  st.Tapmin = -8;
  st.Tapnom = 0;
  st.Tapmax = 8;
  o.specialTransformer->Trapstand = 2;
  // Three different tap positions, one of them negative, all within the range from -8 to 8 set
  // above.
  o.specialTransformer->Trapstand_b = 3;
  o.specialTransformer->Trapstand_c = -1;
  o.specialTransformer->SpanningsRegeling.Uset = 10.25;
  o.specialTransformer->SpanningsRegeling.Uband = 0.1;
  PlaceBranch(t, o.specialTransformer, 1);

  o.coil = CreateChokeCoil(&net, kast2, kast3);
  FillBranchBase(*o.coil, "Spoel");
  TSmoorSpoelType& ct = *o.coil->SmoorSpoelType;
  ct.Naam = "Spoel 0,4 kV";
  ct.ShortNaam = "Sp04";
  ct.Inom = 400;
  ct.R = 0.01;
  ct.X = 0.1;
  ct.R0 = 0.02;
  ct.X0 = 0.2;
  ct.R2 = 0.01;
  ct.X2 = 0.1;
  ct.Ik2s = 10;
  PlaceBranch(t, o.coil, 1);

  // ---- Elements, per node in the order of the sections ----
  TNetvoeding* source = PlaceElement(t, CreateSource(msRail), "Net 'TenneT'");
  // Uref lies between Umin and Umax, which keeps the source acceptable to checks on the order of
  // the three.
  source->Uref = 10.5;
  source->Umin = 10;
  source->Umax = 11;
  source->Sk2nom = 250.5;
  source->Faalfrequentie = 0.1;
  source->Patroon = t.pattern;

  o.generator = PlaceElement(t, CreateSynchronousGenerator(kast1), "WKK");
  o.generator->Pref = 0.1;
  o.generator->Regeling = sgrQ;
  // The Qref of 0.025 falls within the limits of -0.05 and 0.075 set on the type below.
  o.generator->Qref = 0.025;
  o.generator->IsochroneRegeling = true;
  o.generator->Cosref = 0.9;
  o.generator->Uref = 0.41;
  o.generator->SyngenType->Naam = "Gen 150 kVA";
  o.generator->SyngenType->Snom = 0.15;
  o.generator->SyngenType->Qmin = -0.05;
  o.generator->SyngenType->Qmax = 0.075;
  o.generator->Closed = o.generator->_Closed = false;

  TASynGen* asynGen = PlaceElement(t, CreateAsynchronousGenerator(kast1), "Windmolen");
  asynGen->Pref = 0.05;
  asynGen->AsynGenType->Naam = "AG 55 kW";
  asynGen->AsynGenType->Pnom = 0.055;

  TASynMot* motor = PlaceElement(t, CreateAsynchronousMotor(kast2), "Pomp");
  motor->Fase = 2;
  motor->Pmech = 0.0225;
  motor->IaInom = 6.5;
  motor->ta = 1.5;
  motor->InschakelFrequentie = 3;
  motor->AsynMotType->Naam = "AM 22 kW";
  motor->AsynMotType->Pmnom = 0.022;
  SetSpectrum(*motor->HarmonischenType, "Motor 6-puls");

  o.load = PlaceElement(t, CreateLoad(station), "Bedrijf 'De Smid'");
  o.load->Pa = 0.01;
  o.load->Qa = 0.002;
  o.load->Pb = 0.0125;
  o.load->Pab = 0.005;
  o.load->Qbc = -0.001;
  o.load->GedragSoort = bgS;
  // Unlike the other loads, which use the network's own growth, this one refers to a built-in
  // growth by a negative number, so both ways of naming a growth occur.
  o.load->Groei = BuiltInGrowth(-15);
  o.load->Patroon = t.pattern;
  o.load->InschakelFrequentie = 0.5;
  o.load->PiektOmgekeerd = true;
  SetSpectrum(*o.load->VariabelHarmonischenType, "Kantoor");
  o.load->Closed = o.load->_Closed = false;
  // A second presentation on the second sheet, where its node has one too.
  TElementPresentatie* second = AddElementPresentation(o.load, t.sheet2);
  // The presentation has to be linked to the node's presentation on the same second sheet; the one
  // on the first sheet was made by PlaceElement.
  second->KnooppuntPresentatie = t.NodePresentation(station, t.sheet2);
  second->X = 140;
  second->Y = 260;
  second->Kleur = 0x80000001u;

  TCondensator* capacitor = PlaceElement(t, CreateShuntCapacitor(kast2), "C-bank");
  capacitor->Q = -0.05;
  capacitor->PassiefFilter.Frequentie = 225;
  capacitor->PassiefFilter.Kwaliteit = 40;

  TNultrafo* zigzag = PlaceElement(t, CreateEarthingTransformer(msVeld), "Nulpunt");
  zigzag->NulTrafoType->Naam = "ZN 10 kV";
  zigzag->NulTrafoType->R0 = 5.5;
  zigzag->NulTrafoType->X0 = 30;

  // A three-phase connection with every part, and a single-phase one with a few.
  TAansluiting* home = PlaceElement(t, CreateHouseConnection(kast1), "Dorpsstraat 1");
  o.threePhaseHome = home;
  home->Adres = "Dorpsstraat 1";
  home->Postcode = "1234 AB";
  // The apostrophe is the first character of the value, the hardest place for a field that is
  // itself set in apostrophes.
  home->Woonplaats = "'s-Hertogenbosch";
  home->k[2] = 3;
  home->k[3] = 2;
  home->s_Nh_PEh = true;
  home->s_PEh_a = true;
  home->Ra = 33.5;
  home->Aardingsconfiguratie = "TN-S";
  home->Lengte = 17.5;
  FillCableType(*home->Kabeltype, "4x10Cu 'huis'");
  FillFuseType(*home->Smeltveiligheidtype, "gG 35", 35);
  home->Stroomtype->Naam.clear();  // a house with a fuse has no relay as well
  home->Fasen = 4;
  home->Soort = asGebouw;
  home->Aansluitwaarde = "3 x 35 A";
  home->Iaardlek = 0.3;
  home->Risico = true;
  // The position equals the first point of the outline below, so the two agree.
  home->GX = 155001.5;
  home->GY = 463002.25;
  for (auto [x, y] : {std::pair{155001.5, 463002.25}, {155003, 463004}}) {
    auto* g = new TGeoPunt();
    g->X = x;
    g->Y = y;
    home->GeoSerie.push_back(g);
  }
  home->Patroon = t.pattern;
  TAansluitingBelasting& b = home->Belasting;
  // Each part of a connection has its own Aanwezig flag beside its values. The flag is set along
  // with the values, so that the part counts as present.
  b.Aanwezig = true;
  b.Groei = t.growth;
  b.GedragSoort = bgI;
  b.Pa = 0.001;
  b.Qa = 0.0002;
  b.Pc = 0.0015;
  b.Qab = 0.0001;
  b.PiektOmgekeerd = true;
  b.InschakelFrequentie = 2;
  home->SA.Aanwezig = true;
  home->SA.Aantal = 2;
  home->SA.Patroon[1] = t.pattern;
  home->SA.Belastingtype->Naam = "Woning";
  home->SA.Belastingtype->JaarVerbruik[1] = 3000;
  home->SA.Belastingtype->Cosinus[1] = 0.95;
  home->SA.Belastingtype->Cosinus[2] = 1;
  home->Koken.Aanwezig = true;
  home->Koken.P = 0.0035;
  home->OV.Aanwezig = true;
  home->OV.Fasen = 1;
  home->OV.OVtype->Naam = "Mast LED";
  home->OV.OVtype->Unom = 0.23;
  home->OV.OVtype->Inom = 0.1;
  home->OV.OVtype->Cosnom = 0.95;
  home->Warmtepomp.Aanwezig = true;
  // A fraction on purpose: a reader that takes this number for a whole one would lose the half.
  home->Warmtepomp.Aantal = 1.5;
  home->Warmtepomp.Woningtype = wtHoekWoning;
  home->Laadpunt.Aanwezig = true;
  home->Laadpunt.P = 0.011;
  home->Laadpunt.V = 7;
  home->LaadpuntPotentieel.Aanwezig = true;
  home->LaadpuntPotentieel.P = 0.0074;
  TAansluitingOpwekking& g = home->Opwekking;
  g.Aanwezig = true;
  g.GedragSoort = bgS;
  // Here a negative power stands in one phase and a reactive power in another, so sign and phase
  // are both tested.
  g.Pb = -0.001;
  g.Qc = 0.0003;
  g.InschakelFrequentie = 1;
  home->PV.Aanwezig = true;
  home->PV.Schaling = 900;
  // Only the second panel is filled, so its index has to survive next to panels left at their
  // defaults.
  home->PV.Paneel[2].Pnom = 0.0015;
  home->PV.Inverter.Pnom = 0.005;
  home->PV.Inverter.Fasen = 3;
  home->PV.Inverter.Uuit = 0.253;
  home->PV.Inverter.Pregeling.Taktiek = 1;
  home->PV.Inverter.Qregeling.Taktiek = 2;
  home->PV.Inverter.Qregeling.Cosref = 0.95;
  home->PV.Kabel.Lengte = 12.5;
  SetEfficiency(*home->PV.Inverter.RendementType, "Omvormer 5 kW", 97.5);
  home->PVpotentieel.Aanwezig = true;
  home->PVpotentieel.Paneel.Pnom = 0.003;
  home->PVpotentieel.Uuit = 0.25;
  home->Windmolen.Aanwezig = true;
  home->Windmolen.Snom = 0.0025;
  home->Windmolen.Soort = 3;
  home->Windmolen.Inverter.Pnom = 0.0025;
  home->Windmolen.Inverter.Fasen = 2;
  SetEfficiency(*home->Windmolen.Inverter.RendementType, "Wind omvormer", 95);
  home->Accu.Aanwezig = true;
  home->Accu.Capaciteit = 0.01;
  home->Accu.Soort = 2;
  home->Accu.Pref = 0.0025;
  home->Accu.Inverter.Pnom = 0.005;
  home->Accu.Inverter.Cosref = 0.98;
  SetEfficiency(*home->Accu.Inverter.OplaadRendementType, "Laden", 96);
  SetEfficiency(*home->Accu.Inverter.OntlaadRendementType, "Ontladen", 94);
  home->HEMS.Aanwezig = true;
  home->HEMS.Regime = hrVelmarZomer;
  home->HEMS.Parameter[1] = 80;
  home->HEMS.Parameter[2] = 0.5;

  TAansluiting* flat = PlaceElement(t, CreateHouseConnection(kast2), "Flat 3");
  o.singlePhaseHome = flat;
  flat->Fasen = 2;
  flat->Soort = asLP;
  flat->Kabeltype->Naam = "2x6Cu";
  flat->Kabeltype->ShortNaam = "2x6Cu";
  flat->Lengte = 8;
  flat->Belasting.Aanwezig = true;
  // The single-phase connection uses P1 and Q1, where the three-phase one above fills the fields
  // per phase.
  flat->Belasting.P1 = 0.0023;
  flat->Belasting.Q1 = 0.0004;
  flat->Opwekking.Aanwezig = true;
  flat->Opwekking.P1 = -0.0015;
  flat->Closed = flat->_Closed = false;

  TAccu* battery = PlaceElement(t, CreateBattery(kast2), "Buurtbatterij");
  battery->Eenfasig = true;
  battery->Fase = 3;
  battery->Pref = 0.05;
  battery->Qref = -0.01;
  battery->SoC = 75;
  battery->_SoC = 75;
  battery->Patroon = t.pattern;
  battery->Capaciteit = 0.2;
  // The numbers agree with each other: 0.2 times 0.25 is 0.05, the Pref above, which also stays
  // under the 0.1 of the inverter.
  battery->Crate = 0.25;
  battery->Soort = 1;
  battery->Inverter.Pnom = 0.1;
  SetEfficiency(*battery->Inverter.OplaadRendementType, "Accu laden", 97);
  SetEfficiency(*battery->Inverter.OntlaadRendementType, "Accu ontladen", 96.5);
  SetSpectrum(*battery->HarmonischenType, "Omvormer");

  TPV* solar = PlaceElement(t, CreatePV(station), "Zonnedak 'school'");
  solar->Fase = 1;
  solar->Schaling = 1100;
  solar->Patroon = t.pattern;
  solar->Breedtegraad = 52.5;
  solar->Lengtegraad = 6.125;
  // Panels 1 and 3 are touched, each in a different field, and panel 2 is left alone.
  solar->Paneel[1].Pnom = 0.05;
  solar->Paneel[3].Helling = 12.5;
  solar->Inverter.Pnom = 0.045;
  solar->Inverter.Uuit = 0.253;
  solar->Inverter.Pregeling.Taktiek = 1;
  solar->Inverter.Qregeling.GeenPgeenQ = false;
  SetEfficiency(*solar->Inverter.RendementType, "Omvormer 50 kW", 98);

  // ---- Secondary objects, in the order of the sections ----
  TMeetveld* field = PlaceSecondary(t, CreateMeasuringField(&net, o.cable, 1), "Meting 'K1'");
  field->SpanningMeetTrafo.Aanwezig = true;
  field->SpanningMeetTrafo.Functie = "U L1-N";
  field->StroomMeetTrafo[2].Aanwezig = true;
  field->StroomMeetTrafo[2].Functie = "I N";
  // The value holds both a further "=" and apostrophes, so the line must be kept as free text and
  // not be split into fields.
  field->Metingen.Add("URL=http://meter.local/1?a='b'");
  field->Metingen.Add("IDMeting=17");
  field->Metingenbestanden.push_back({"metingen.csv", "Kolom A"});
  field->Metingenbestanden.push_back({"tweede.csv", "B"});
  PlaceSecondary(t, CreateMeasuringField(&net, station, 0), "Rail meting")->SpanningMeetTrafo.Aanwezig = true;
  PlaceSecondary(t, CreateMeasuringField(&net, o.load, 1), "Klantmeting")->StroomMeetTrafo[1].Aanwezig = true;

  TSmeltVeiligheid* fuse = PlaceSecondary(t, CreateFuse(&net, o.plainCable, 1), "Zekering");
  FillFuseType(*fuse->SmeltveiligheidType, "NH2 250", 250);
  fuse->Notitie = "Vervangen\r\nin 2020";

  o.breaker = PlaceSecondary(t, CreateCircuitBreaker(&net, o.transformer, 1), "Vermogensschakelaar");
  TVermogenSchakelaarType& bt = *o.breaker->VermogenSchakelaarType;
  bt.Naam = "VS 630 A";
  bt.ShortNaam = "VS630";
  bt.Unom = 10;
  bt.Inom = 630;
  bt.Ikthermisch = 16;
  bt.Tthermisch = 1;
  o.breaker->Stroom1 = true;
  FillRelayType(*o.breaker->StroomType1, "Fase 'NI'");
  o.breaker->Aard1 = true;
  FillRelayType(*o.breaker->Aardtype1, "Aard NI");
  // Differs from the phase relay, which keeps 1.25, so that an exchange of the two relay types is
  // noticed.
  o.breaker->Aardtype1->Igroot = 1.5;
  o.breaker->Spanning = true;
  TSpanningType& vt = *o.breaker->SpanningType;
  vt.Naam = "U< U>";
  vt.ShortNaam = "UU";
  vt.Unom = 10;
  // The limits lie in order around Unom, 5, 8, 10, 11, 12, and the outer ones have the shorter
  // times.
  vt.Uklein = 8;
  vt.Tklein = 2;
  vt.Ukleiner = 5;
  vt.Tkleiner = 0.5;
  vt.Ugroot = 11;
  vt.Tgroot = 2;
  vt.Ugroter = 12;
  vt.Tgroter = 0.25;

  TLastSchakelaar* loadSwitch = PlaceSecondary(t, CreateLoadSwitch(&net, o.link, 2), "Lastscheider");
  TLastSchakelaarType& lt = *loadSwitch->LastSchakelaarType;
  lt.Naam = "LS 400 A";
  lt.ShortNaam = "LS400";
  lt.Unom = 10;
  lt.Inom = 400;
  lt.Ikthermisch = 12.5;
  lt.Tthermisch = 1;
  // A fuse and a load switch may share a field.
  TLastSchakelaar* shared = PlaceSecondary(t, CreateLoadSwitch(&net, o.plainCable, 1), "Scheider");
  shared->LastSchakelaarType->Naam = "LS 250 A";
  shared->LastSchakelaarType->Unom = 0.4;
  shared->LastSchakelaarType->Inom = 250;
  return o;
}

// The shared sections of the round-trip network with these objects and the stored cases.
struct TObjectRoundTripNetwork {
  // The network is held by pointer so that it keeps its address when this struct is moved; the
  // objects made with a pointer to it and the shortcuts below stay valid.
  std::unique_ptr<TRoundTripNetwork> t = std::make_unique<TRoundTripNetwork>();
  TRoundTripObjects objects;
  TObjectRoundTripNetwork() {
    // The order matters: the second call uses the nodes, sheets, growth and pattern that the first
    // one makes.
    FillSharedSections(*t);
    objects = AddBranchElementAndSecondaryObjects(*t);
    AddRoundTripCases(*t);
  }
};

// What the file keeps in another form than the model had it, done to the built objects so
// that they can be compared with the reopened ones: an apostrophe in a name or type name
// travels as "_" (the field syntax has no escape).
inline void StoreObjectsAsTheFileKeepsThem(TNetwerk& net) {
  // Replaces one character by one other, so lengths stay the same and a second run changes
  // nothing: "Kabel 'Noord'" becomes "Kabel _Noord_".
  const auto plain = [](std::string& s) {
    for (char& c : s)
      if (c == '\'') c = '_';
  };
  // Only the fields that the builder above gives an apostrophe need to be handled here, besides
  // the object names. Whoever adds an apostrophe to another name field must add that field here as
  // well, or the comparison fails. Notes and particulars are free lines and keep theirs.
  for (TTak* b : net.TakLijst) {
    plain(b->Naam);
    if (auto* c = dynamic_cast<TKabel*>(b)) {
      for (TKabeldeel* part : c->Kabeldelen) plain(part->Kabeltype->Naam);
      plain(c->First_h_Smeltveiligheidtype->Naam);
      plain(c->Sec_h_Stroomtype->Naam);
      for (TKabelSA* sa : c->SAs) plain(sa->Belastingtype->Naam);
    }
  }
  for (TKnooppunt* n : net.KnoopLijst)
    for (TElement* e : n->ElementLijst) {
      plain(e->Naam);
      if (auto* h = dynamic_cast<TAansluiting*>(e)) {
        plain(h->Kabeltype->Naam);
        plain(h->Woonplaats);
      }
    }
  for (TSecundair* s : net.SecundairLijst) {
    plain(s->Naam);
    if (auto* b = dynamic_cast<TVermogenSchakelaar*>(s)) plain(b->StroomType1->Naam);
  }
}

// The built network as the file keeps it: names with "_" for apostrophes, a node's function
// as a particulars line.
inline void StoreObjectNetworkAsTheFileKeepsIt(TNetwerk& net) {
  StoreObjectsAsTheFileKeepsThem(net);
  for (TKnooppunt* node : net.KnoopLijst) {
    // A node without a function gets no line; otherwise an empty "Functie=" would appear that the
    // reopened network does not have.
    if (node->Functie.empty()) continue;
    // The line is built before the field is cleared, as it takes its text from it. Because the
    // field is empty afterwards, a second run adds no second line.
    node->Bijzonderheden.Add("Functie=" + node->Functie);
    node->Functie.clear();
  }
}


}  // namespace wexa::fileformat_test
