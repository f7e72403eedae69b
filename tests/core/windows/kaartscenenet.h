// A small placed network in the national grid and a map window over it with the recording
// scene, for the scene tests.
#pragma once

#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "kaartnepvenster.h"

namespace wexa::test {

// A small placed network in the national grid, with one window in front of another.
struct Net {
  TNetwerk* n = CreateNetwork();
  TSheet* blad = [this] {
    TSheet* s = CreateSheet(n);
    n->SheetLijst.push_back(s);
    return s;
  }();
  TKnooppunt* Knoop(double gx, double gy, double unom = 0.4) {
    TKnooppunt* k = CreateNode(n);
    n->KnoopLijst.push_back(k);
    AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;
    k->GX = gx, k->GY = gy, k->Unom = unom;
    return k;
  }
  TTak* Tak(uint8_t soort, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = CreateBranch(n, soort, a, b);
    n->TakLijst.push_back(t);
    AddBranchPresentation(t, blad)->TekenKleur1 = 0x404040;
    t->ForceUndeleted = true;
    t->_FirstClosed = t->_SecClosed = true;
    return t;
  }
  // Load-flow results over moments.
  void LF(TKnooppunt* k, std::vector<float> umod, std::vector<bool> berekend) {
    n->Resultaten.Include(bLF);
    k->LFResult = new TLFKnoopResult();
    k->LFResult->Umod = std::move(umod);
    k->LFResult->Berekend = std::move(berekend);
    k->Resultaten.Include(bLF);
  }
  void LF(TTak* t, std::vector<float> belastinggraad, std::vector<bool> berekend) {
    n->Resultaten.Include(bLF);
    t->LFResult = new TLFTakResult();
    t->LFResult->Belastinggraad = std::move(belastinggraad);
    t->LFResult->Berekend = std::move(berekend);
    t->Resultaten.Include(bLF);
  }
  // A window over this network showing a result.
  void InResultaat(TNepKaartVenster& v, TBerekening b) const {
    v.Blad = blad;
    v.ResultMode = true;
    v.Resultaat = b;
  }
  ~Net() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

struct Kaart {
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  std::vector<TKaartNetwerkVenster*> vensters;
  Kaart() {
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.NetwerkVensters = [this] { return vensters; };
  }
  void Toon() { kaart.FormShow(1000, 600); }
};

}  // namespace wexa::test
