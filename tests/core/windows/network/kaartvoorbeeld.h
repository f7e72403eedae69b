// The map window over a real network window holding the bundled example, whose nodes the
// fixture places on a line in the national grid (the example has no coordinates).
#pragma once

#include <cmath>
#include <memory>

#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/network/voorbeeldvenster.h"

namespace wexa::voorbeeld_test {

class TKaartVoorbeeldTest : public TVoorbeeldVensterTest {
 protected:
  void SetUp() override {
    TVoorbeeldVensterTest::SetUp();
    int i = 0;
    for (TKnooppunt* k : v->Netwerk()->KnoopLijst) {
      k->GX = 155000 + 25.0 * i;
      k->GY = 463000 + 10.0 * (i % 3);
      ++i;
    }
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
    adapter = std::make_unique<TKaartNetwerkAdapter>(*v);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{adapter.get()}; };
    kaart.Scene = &scene;
    kaart.FormShow(800, 600);
  }
  void Scherm(const TKnooppunt* k, int32_t& x, int32_t& y) const {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, k->IX, k->IY);
    x = static_cast<int32_t>(std::lround(sx));
    y = static_cast<int32_t>(std::lround(sy));
  }
  TRZOptions opties;
  TKaartVenster kaart{opties};
  std::unique_ptr<TKaartNetwerkAdapter> adapter;
  TOpnameScene scene;
};

}  // namespace wexa::voorbeeld_test
