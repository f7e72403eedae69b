// The map window's pointing on a generated network of 50,000 nodes placed in the national
// grid (a 250 x 200 grid 25 m apart, each node joined by a cable with a route to its right
// neighbour, a house connection at every fifth node): one hover step and one click selection
// of a node, each as the mouse moves or clicks over the map zoomed to the whole network and
// zoomed in on a street. The index is built once after the scene; that build is measured apart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/kaartnepvenster.h"

namespace {

using namespace wexa;

constexpr int Breed = 250, Hoog = 200;

struct TKaart50k {
  TNetwerk* net;
  std::unique_ptr<test::TNepKaartVenster> venster;
  TRZOptions opties;
  TKaartVenster kaart{opties};

  TKaart50k() {
    CreateProgramOptions();
    net = CreateNetwork();
    TSheet* blad = CreateSheet(net);
    net->SheetLijst.push_back(blad);
    std::vector<TKnooppuntPresentatie*> pres;
    for (int j = 0; j < Hoog; ++j)
      for (int i = 0; i < Breed; ++i) {
        TKnooppunt* k = CreateNode(net);
        pres.push_back(AddNodePresentation(k, blad, i * 10, j * 10));
        net->KnoopLijst.push_back(k);
        k->Naam = "K" + std::to_string(net->KnoopLijst.size());
        k->GX = 150000 + 25.0 * i;
        k->GY = 460000 + 25.0 * j;
        if ((i + j) % 5 == 0) {
          TAansluiting* a = CreateHouseConnection(k);
          static_cast<TElementPresentatie*>(AddElementPresentation(a, blad))->KnooppuntPresentatie = pres.back();
          k->ElementLijst.push_back(a);
          a->GX = k->GX + 6, a->GY = k->GY + 8;
        }
        if (i == 0) continue;
        TKnooppunt* links = net->KnoopLijst[net->KnoopLijst.size() - 2];
        TKabel* c = CreateCable(net, links, k);
        TTakPresentatie* p = AddBranchPresentation(c, blad);
        p->FirstKnooppuntPresentatie = pres[pres.size() - 2];
        p->SecKnooppuntPresentatie = pres.back();
        net->TakLijst.push_back(c);
        c->GeoSeriesLijst.emplace_back();
        for (double f : {0.0, 0.5, 1.0}) {
          auto* g = new TGeoPunt;
          g->X = links->GX + 25 * f, g->Y = links->GY + (f == 0.5 ? 4 : 0);
          c->GeoSeriesLijst.back().push_back(g);
        }
      }
    venster = std::make_unique<test::TNepKaartVenster>(net);
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{venster.get()}; };
    kaart.FormShow(1920, 1080);
  }
  ~TKaart50k() {
    kaart.RemoveNetwork(venster.get());
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
  // Zoomed in: the view a few streets wide around the middle of the network.
  void Straat() { kaart.ZoomToBox(152900, 153300, 462400, 462600); }
  TMuis Op(double gx, double gy) const {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, gx, gy);
    TMuis m;
    m.X = static_cast<int32_t>(std::lround(sx));
    m.Y = static_cast<int32_t>(std::lround(sy));
    return m;
  }
};

TKaart50k& Kaart() {
  static TKaart50k k;
  return k;
}

// Zoomed out, node circles lie on top of each other: without fans there, so that every step
// walks all of them (the last one found stays pointed).
void Zoom(TKaart50k& k, int64_t straat) {
  k.opties.MofZoomLevel = straat ? 6 : -2;
  if (straat) k.Straat();
  else k.kaart.ZoomNetwerk();
}

// One hover step, alternating between a node and the middle of a cable's route four streets
// away (so that every step points anew, and no node fan stays open).
void BM_Hover(benchmark::State& state) {
  TKaart50k& k = Kaart();
  Zoom(k, state.range(0));
  const TKnooppunt* n = k.net->KnoopLijst[static_cast<std::size_t>(Breed * (Hoog / 2) + Breed / 2)];
  const TMuis op = k.Op(n->IX, n->IY), lijn = k.Op(n->IX + 112.5, n->IY + 4);
  k.kaart.Wijzen.Hover(op);  // the index is built at the first step
  if (!k.kaart.Wijzen.PointedKnooppunt) state.SkipWithError("no node pointed");
  k.kaart.Wijzen.Hover(lijn);
  // Zoomed out the nodes lie closer than the pick radius, so the nodes win there.
  if (state.range(0) && k.kaart.Wijzen.PointedKardonObjects.empty()) state.SkipWithError("no line pointed");
  bool wissel = false;
  for (auto _ : state) {
    k.kaart.Wijzen.Hover(wissel ? op : lijn);
    wissel = !wissel;
  }
  if (k.kaart.Wijzen.bZoomingKnooppunten) state.SkipWithError("a node fan stayed open");
  state.SetLabel(state.range(0) ? "street" : "whole network, no fans");
}
BENCHMARK(BM_Hover)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One click selection of a node: the press, the release, the selection of the node alone.
void BM_KlikSelectie(benchmark::State& state) {
  TKaart50k& k = Kaart();
  Zoom(k, state.range(0));
  const TKnooppunt* n = k.net->KnoopLijst[static_cast<std::size_t>(Breed * (Hoog / 2) + Breed / 3)];
  const TMuis op = k.Op(n->IX, n->IY);
  for (auto _ : state) {
    k.kaart.MouseDown(op);
    k.kaart.MouseUp(op);
  }
  if (!n->Selected) state.SkipWithError("the node was not selected");
  state.SetLabel(state.range(0) ? "street" : "whole network");
}
BENCHMARK(BM_KlikSelectie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The index over the scene after it was rebuilt (once per scene, at the first hover step).
void BM_IndexBouwen(benchmark::State& state) {
  TKaart50k& k = Kaart();
  k.kaart.ZoomNetwerk();
  for (auto _ : state) {
    k.kaart.Wijzen.SceneVeranderd();
    benchmark::DoNotOptimize(&k.kaart.Wijzen.KnoopIndex());
    benchmark::DoNotOptimize(&k.kaart.Wijzen.LijnIndex());
  }
}
BENCHMARK(BM_IndexBouwen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
