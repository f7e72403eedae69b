/*
 * Checks which coordinates the map derives for placed objects, and which objects a map window then
 * shows. A small fixture builds a network on one sheet, and each test adds nodes and branches
 * before calling the code under test. The first test converts one network under two tile schemas
 * in turn. The second keeps one filter record and changes its switches step by step, so each
 * expectation depends on the settings left by the lines before it.
 */
#include <gtest/gtest.h>

#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/zichtbaarheid.h"
#include "kaartnepvenster.h"

namespace wexa {
namespace kaartzicht_test {
namespace {

struct Net {
  TNetwerk* n = CreateNetwork();
  // Must stay declared after n: members are initialised in declaration order, and this lambda
  // already uses the network.
  TSheet* blad = [this] {
    TSheet* s = CreateSheet(n);
    n->SheetLijst.push_back(s);
    return s;
  }();
  // gx and gy may be metres or degrees, longitude first; 0, 0 stands for a node without a place.
  // The sheet position is separate and stays 0, 0.
  TKnooppunt* Knoop(double gx, double gy, double unom) {
    TKnooppunt* k = CreateNode(n);
    n->KnoopLijst.push_back(k);
    AddNodePresentation(k, blad, 0, 0);
    k->GX = gx;
    k->GY = gy;
    k->Unom = unom;
    return k;
  }
  TTak* Tak(uint8_t soort, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = CreateBranch(n, soort, a, b);
    n->TakLijst.push_back(t);
    t->ForceUndeleted = true;  // no sheet drawing needed here
    // Closed at both ends by default, because the voltage filter puts a branch without a closed
    // switch under level 0.
    t->_FirstClosed = t->_SecClosed = true;
    return t;
  }
  ~Net() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
};

TEST(KaartZicht, InternalCoordinatesOfEveryPlacedPoint) {
  Net net;
  TKnooppunt* rd = net.Knoop(155000, 463000, 0.4);
  TKnooppunt* wgs = net.Knoop(5.38720621, 52.15517440, 0.4);
  TKnooppunt* los = net.Knoop(0, 0, 0.4);
  TKnooppunt* buiten = net.Knoop(155000, 700000, 0.4);
  auto* kabel = static_cast<TKabel*>(net.Tak(2, rd, wgs));
  TKabeldeel* deel = AddCablePart(kabel, false);
  deel->GeoSerie.push_back(new TGeoPunt{155100, 463100});
  kabel->Moffen.push_back(new TMof{});
  kabel->Moffen.back()->GeoPunt = new TGeoPunt{0, 463000, 7, 8};  // no position: kept
  kabel->Moffen.push_back(new TMof{});
  kabel->Moffen.back()->GeoPunt = new TGeoPunt{155050, 463050};
  TAansluiting* huis = CreateHouseConnection(rd);
  rd->ElementLijst.push_back(huis);
  huis->GX = 155010;
  huis->GY = 463010;
  huis->GeoSerie.push_back(new TGeoPunt{155005, 463005});

  ZetInterneCoordinaten(net.n, 0);
  EXPECT_EQ(rd->IX, 155000);
  EXPECT_EQ(rd->IY, 463000);
  EXPECT_NEAR(wgs->IX, 155000, 1);
  // Without a place, or outside the range of the grid as with y = 700000, a node gets -1. A joint
  // without a position instead keeps its old value, the 7 below.
  EXPECT_EQ(los->IX, -1);
  EXPECT_EQ(buiten->IY, -1);
  EXPECT_EQ(deel->GeoSerie[0]->IX, 155100);
  EXPECT_EQ(kabel->Moffen[0]->GeoPunt->IX, 7);
  EXPECT_EQ(kabel->Moffen[1]->GeoPunt->IY, 463050);
  EXPECT_EQ(huis->IX, 155010);
  EXPECT_EQ(huis->GeoSerie[0]->IY, 463005);
  ZetInterneCoordinaten(net.n, 1);
  double mx, my;
  // Takes latitude before longitude, the reverse of the order given to Knoop.
  ConvertWGS84ToMercator(mx, my, 52.15517440, 5.38720621);
  EXPECT_NEAR(rd->IX, mx, 2);
  EXPECT_DOUBLE_EQ(wgs->IY, my);
  EXPECT_EQ(rd->GX, 155000);  // the geographic fields are never touched
  ZetInterneCoordinaten(nullptr, 0);
}

TEST(KaartZicht, TheFrontNetworkAloneFollowsTheSwitchesAndTheVoltageFilter) {
  Net net;
  TKnooppunt* mv1 = net.Knoop(155000, 463000, 10);
  TKnooppunt* mv2 = net.Knoop(155100, 463000, 10);
  TKnooppunt* lv = net.Knoop(155200, 463000, 0.4);
  TKnooppunt* weg = net.Knoop(0, 0, 0.4);
  TTak* kabel = net.Tak(2, mv1, lv);
  TTak* trafo = net.Tak(3, mv1, lv);
  TTak* open = net.Tak(2, mv1, mv2);
  open->_FirstClosed = open->_SecClosed = false;
  TTak* zonderPlaats = net.Tak(2, weg, lv);
  TKaartBeeld beeld;
  ZetTegelSchema(beeld, 0);
  SetMapBounds(beeld, -85, 85, -180, 180);
  test::TNepKaartVenster voor(net.n), achter(net.n);
  std::array<TUnomFilterItem, 51> filter{};
  filter[1] = {10, true};
  filter[2] = {0.4, true};
  filter[3] = {0, true};
  TZichtFilter f;
  f.Beeld = &beeld;
  f.OnTopNetwerkform = &voor;
  // Held by pointer, so unchecking an entry below takes effect without setting it again.
  f.UnomFilter = &filter;

  EXPECT_TRUE(IsObjectShown(mv1, &voor, f));
  EXPECT_FALSE(IsObjectShown(weg, &voor, f));
  EXPECT_FALSE(IsObjectShown(zonderPlaats, &voor, f));
  // One end still has no place; the branch's own route point is enough to show it.
  zonderPlaats->GeoSeriesLijst.push_back({new TGeoPunt{155000, 463000}});  // a route of its own
  EXPECT_TRUE(IsObjectShown(zonderPlaats, &voor, f));
  // Every level checked: a cable between two levels still hides, a transformer shows.
  f.FilterUnom = true;
  EXPECT_FALSE(IsObjectShown(kabel, &voor, f));
  EXPECT_TRUE(IsObjectShown(trafo, &voor, f));
  EXPECT_TRUE(IsObjectShown(open, &voor, f));
  EXPECT_TRUE(IsObjectShown(kabel, &achter, f));  // a window behind ignores the filter
  filter[3].Checked = false;  // level 0: parts without a closed switch
  EXPECT_FALSE(IsObjectShown(open, &voor, f));
  // Hides the 10 kV node, while lv stays visible through the 0.4 entry.
  filter[1].Checked = false;
  EXPECT_FALSE(IsObjectShown(mv2, &voor, f));
  EXPECT_TRUE(IsObjectShown(lv, &voor, f));
  f.FilterUnom = false;
  EXPECT_TRUE(IsObjectShown(mv2, &voor, f));
  f.SelectionOnly = true;
  EXPECT_FALSE(IsObjectShown(mv2, &voor, f));
  mv2->Selected = true;
  EXPECT_TRUE(IsObjectShown(mv2, &voor, f));
  // lv is not selected, yet the window behind shows it: the selection switch binds only the front
  // window.
  EXPECT_TRUE(IsObjectShown(lv, &achter, f));
  f.SelectionOnly = false;
  f.ActiveTabsheet = true;  // the front window shows another sheet
  // mv2 has no presentation on this new sheet, so the front window drops it until Blad points back
  // to the fixture's sheet.
  voor.Blad = CreateSheet(net.n);
  net.n->SheetLijst.push_back(const_cast<TSheet*>(voor.Blad));
  EXPECT_FALSE(IsObjectShown(mv2, &voor, f));
  EXPECT_TRUE(IsObjectShown(mv2, &achter, f));
  voor.Blad = net.blad;
  EXPECT_TRUE(IsObjectShown(mv2, &voor, f));
}

}  // namespace
}  // namespace kaartzicht_test
}  // namespace wexa
