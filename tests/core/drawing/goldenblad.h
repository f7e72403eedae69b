// One sheet with every kind of drawn object: each node symbol, every branch kind (a cable
// with loads along it), every element kind with each house-connection kind and both
// transformer-load looks, every secondary kind, a two-rail system, a three-winding
// transformer, a text, each frame kind and a legend with a merged range. The drawing tests
// and the benchmark draw it (or many copies of it) through the whole-sheet routine.
#pragma once

#include <cstdint>

#include "core/drawing/routering.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekenattributen.h"
#include "core/drawing/tekennet.h"
#include "core/model/types.h"

namespace wexa::drawing_testnet {

// Places one block of the golden sheet with its origin at (x0, y0); about 90 objects.
inline void AddGoldenBlock(TekenNetwerk& t, int32_t x0, int32_t y0) {
  TKnooppunt* symbols[15];
  for (int s = 0; s < 15; ++s) {
    symbols[s] = t.NodeAt(x0 + 100 * s, y0, static_cast<TKnooppuntSymbool>(s), s < 2 ? 2 : 1);
    symbols[s]->Naam = "K" + std::to_string(s);
    symbols[s]->s_N_PE = true;
    symbols[s]->s_PE_a = s % 2 == 0;
  }
  symbols[3]->Unom = 10;  // one medium-voltage node among them
  // A branch of every kind from the first row to the second.
  const uint8_t kinds[] = {tkVerbinding, tkKabel, tkTrafo, tkSmoorSpoel, tkSpecialTrafo, tkLink};
  for (int k = 0; k < 6; ++k) {
    TKnooppunt* a = t.NodeAt(x0 + 200 * k, y0 + 200);
    TKnooppunt* b = t.NodeAt(x0 + 200 * k + 100, y0 + 500);
    TTak* branch = t.RoutedBranch(kinds[k], a, b);
    branch->Naam = "T" + std::to_string(k);
    branch->First_s_L1 = branch->First_s_L2 = branch->First_s_L3 = k != 1;
    branch->Sec_s_L1 = branch->Sec_s_L2 = branch->Sec_s_L3 = true;
    branch->Sec_s_L3 = k != 3;
    branch->Grens = k == 0;
    TekenNetwerk::BranchPresentation(branch)->Grootte = 1;
    if (kinds[k] == tkTrafo) {
      auto* trafo = static_cast<TTrafo*>(branch);
      if (trafo->TrafoType == nullptr) trafo->TrafoType = new TTrafotype;
      trafo->TrafoType->Schak1 = sD;
      trafo->TrafoType->Schak2 = sYN;
      trafo->N2 = 1;
      trafo->s_N_PE = trafo->s_PE_a = true;
      branch->Sec_s_N = true;
    }
    if (kinds[k] == tkSpecialTrafo) {
      auto* special = static_cast<TSpecialTrafo*>(branch);
      if (special->SpecialTrafoType == nullptr) special->SpecialTrafoType = new TSpecialTrafotype;
      special->SpecialTrafoType->Soort = stSpaarYN0;
      special->SpecialTrafoType->Unom1 = 10;
      special->SpecialTrafoType->Unom2 = 11;
    }
    if (kinds[k] == tkKabel) {
      auto* cable = static_cast<TKabel*>(branch);
      TKabelBelasting* load = CreateCableLoad();
      load->Afstand = 30;
      load->Pa = 0.01;
      cable->Belastingen.push_back(load);
      TKabelSA* houses = CreateCableSA();
      houses->Afstand = 60;
      houses->Aantal = 4;
      cable->SAs.push_back(houses);
      TKabelPV* pv = CreateCablePV();
      pv->Afstand = 80;
      pv->Pnom = 0.004;
      cable->PVs.push_back(pv);
      TekenNetwerk::BranchPresentation(branch)->TekenExtra = 2;
      TekenNetwerk::BranchPresentation(branch)->Stijl = 2;  // dotted
      // The cable carries every secondary kind at its ends.
      for (uint8_t s = skMeetveld; s <= skVerklikker; ++s) {
        TSecundair* secondary = t.Secondary(s, branch, s % 2 == 0 ? 1 : 2);
        secondary->Naam = "S" + std::to_string(s);
        TKardonObjectPresentatie* sp = secondary->Presentaties[0];
        sp->Grootte = 1;
        if (s == skMeetveld) static_cast<TMeetveld*>(secondary)->SpanningMeetTrafo.Aanwezig = true;
        if (s == skVermogenSchakelaar) static_cast<TVermogenSchakelaar*>(secondary)->Stroom1 = true;
      }
    }
  }
  // Every element kind around nodes of the third row.
  for (uint8_t kind = ekNetvoeding; kind <= ekPV; ++kind) {
    TKnooppunt* n = t.NodeAt(x0 + 150 * (kind - 1), y0 + 800);
    TElement* e = t.ElementAt(kind, n, x0 + 150 * (kind - 1), y0 + 860);
    e->Naam = "E" + std::to_string(kind);
    e->s_L1 = e->s_L2 = e->s_L3 = e->s_N = true;
    if (kind == ekBelasting) {
      auto* load = static_cast<TBelasting*>(e);
      load->Pa = 0.01;
      load->Pb = 0.02;
      load->_P = 0.5;  // a working value that drawing must leave alone
    }
    if (kind == ekTrafoBel) {
      auto* tl = static_cast<TTrafoBel*>(e);
      if (tl->TrafoType == nullptr) tl->TrafoType = new TTrafotype;
      tl->TrafoType->Schak1 = sY;
      tl->TrafoType->Schak2 = sYN;
      tl->TrafoType->Unom2 = 0.4;
      tl->Belasting._P = 0.2;
      tl->Opwekking._P = 0.1;
      tl->PV.Pnom = 0.05;
    }
  }
  // House connections of each kind on one node, and a second transformer load.
  TKnooppunt* street = t.NodeAt(x0, y0 + 1100);
  for (int soort = 0; soort < 4; ++soort) {
    auto* h = static_cast<TAansluiting*>(t.ElementAt(ekAansluiting, street, x0 + 60 * soort - 90, y0 + 1180));
    h->Soort = static_cast<TAansluitingSoort>(soort);
    h->s_L1 = h->s_L2 = h->s_L3 = h->s_N = h->s_PE = true;
    h->s_Nh_PEh = h->s_PEh_a = true;
    h->PV.Aanwezig = h->Belasting.Aanwezig = h->Windmolen.Aanwezig = h->Laadpunt.Aanwezig = true;
    h->Windmolen.Soort = int8_t(soort);
  }
  // Two rails of one rail system with a load on the first.
  TKnooppunt* rail1 = t.NodeAt(x0 + 800, y0 + 1100, ksVerticaal, 6);
  TKnooppunt* rail2 = t.NodeAt(x0 + 880, y0 + 1100, ksVerticaal, 6);
  TRailSysteem* rs = CreateRailSystem(t.net);
  t.net->RailsysteemLijst.push_back(rs);
  rs->Knooppunten = {rail1, rail2};
  rail1->Railsysteem = rail2->Railsysteem = rs;
  t.ElementAt(ekBelasting, rail1, x0 + 980, y0 + 1080)->Closed = true;
  t.RoutedBranch(tkKabel, rail2, t.NodeAt(x0 + 1200, y0 + 1140));
  // A three-winding transformer.
  TDwTrafo* tw = t.ThreeWinding(t.NodeAt(x0 + 1400, y0 + 900), t.NodeAt(x0 + 1600, y0 + 900),
                                t.NodeAt(x0 + 1500, y0 + 1100));
  RouteThreeWindingPresentation(*tw, *static_cast<TDwTrafoPresentatie*>(tw->Presentaties[0]), 0);
  tw->Presentaties[0]->Grootte = 1;
  tw->_FirstClosed = tw->_SecClosed = tw->_ThirdClosed = true;
  // A text, each frame kind, and a legend with a merged range.
  TTekst* text = t.Text();
  text->Tekst.Add("Golden sheet");
  auto* tp = static_cast<TTekstPresentatie*>(text->Presentaties[0]);
  tp->X = x0;
  tp->Y = y0 - 150;
  for (int soort = 0; soort < 4; ++soort) {
    TKader* f = t.Frame();
    f->Naam = "F" + std::to_string(soort);
    auto* fp = static_cast<TKaderPresentatie*>(f->Presentaties[0]);
    fp->Soort = static_cast<TKaderSoort>(soort);
    fp->Opvulling = soort == 1;
    fp->Opvulkleur = 0xF0E0C0;  // a light fill, so that the name stays readable
    SetFrameRectangle(*fp, x0 + 1700 + 200 * soort, y0, x0 + 1850 + 200 * soort, y0 + 100);
  }
  TLegenda* legend = t.Legend();
  legend->Rijen = 3;
  legend->Kolommen = 3;
  legend->Samenvoegingen.Add("A1:B1");
  for (int16_t r = 1; r <= 3; ++r)
    for (int16_t c = 1; c <= 3; ++c) {
      auto* cell = new TLegendaCel;
      cell->Rij = r;
      cell->Kolom = c;
      cell->TekstGrootte = 10;
      cell->Tekst.Add("R" + std::to_string(r) + "C" + std::to_string(c));
      legend->Cellen.push_back(cell);
    }
  auto* lp = static_cast<TLegendaPresentatie*>(legend->Presentaties[0]);
  lp->X1 = x0 + 1700;
  lp->Y1 = y0 + 300;
  lp->X2 = x0 + 2000;
  lp->Y2 = y0 + 450;
}

// Entered looks that differ from black, so that the print-in-black rule shows.
inline void ColourEverything(TNetwerk& net, TColor colour) {
  auto paint = [&](TKardonObject* o) {
    for (TKardonObjectPresentatie* p : o->Presentaties) {
      p->Kleur = p->TekstKleur = colour;
      if (p->Dikte == 0) p->Dikte = 1;
      if (p->TekstGrootte == 0) p->TekstGrootte = 10;
    }
  };
  for (TKnooppunt* n : net.KnoopLijst) {
    paint(n);
    for (TElement* e : n->ElementLijst) paint(e);
  }
  for (TTak* b : net.TakLijst) paint(b);
  for (TDwTrafo* t : net.DwTrafoLijst) paint(t);
  for (TSecundair* s : net.SecundairLijst) paint(s);
  for (TTekst* t : net.TekstLijst) paint(t);
  for (TKader* f : net.KaderLijst) paint(f);
  for (TLegenda* l : net.LegendaLijst) paint(l);
}

}  // namespace wexa::drawing_testnet
