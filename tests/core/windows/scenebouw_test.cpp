// The map's 3D scene in core: primitives as bytes, colours from results, the camera and its
// ground picking, the networks into records and buffers, and the draw calls of a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"
#include "kaartnepvenster.h"
#include "kaartscenenet.h"

namespace wexa {
namespace scenebouw_test {
namespace {

template <class V>
V Vertex(const TVertexBytes& vb, std::size_t i) {
  V v;
  std::memcpy(&v, vb.Bytes.data() + i * sizeof(V), sizeof(V));
  return v;
}

TEST(ScenePrimitieven, ThickLinesDiscsAndBarsAsBytes) {
  // A line going up: dx = -1, dy = 0, so the offset (w dx, -w dy) lies to its left.
  TSceneArray<TTakLine> lijnen;
  AddNetworkLines(lijnen, 1, 1, 1, 3, nullptr, nullptr, nullptr, nullptr, -1);
  EXPECT_FLOAT_EQ(lijnen[0].dx, -1);
  EXPECT_NEAR(lijnen[0].dy, 0, 1e-4);
  TVertexBytes vb;
  AddRectangleVertices(vb, 0xC0112233, lijnen[0].x1, lijnen[0].x2, lijnen[0].y1, lijnen[0].y2, lijnen[0].dx,
                       lijnen[0].dy, 0.5f);
  ASSERT_EQ(vb.Bytes.size(), 168u);
  const float verwacht[6][2] = {{0.5f, 1}, {0.5f, 3}, {1.5f, 1}, {0.5f, 3}, {1.5f, 1}, {1.5f, 3}};
  for (std::size_t i = 0; i < 6; ++i) {
    const auto v = Vertex<TSceneVertex>(vb, i);
    EXPECT_NEAR(v.x, verwacht[i][0], 1e-4) << i;
    EXPECT_NEAR(v.y, verwacht[i][1], 1e-4) << i;
    EXPECT_EQ(v.color, 0xC0112233u);
    EXPECT_EQ(v.nz, 0);
  }
  // The disc: centre, 18 rim points clockwise from +y, the first rim point again.
  TVertexBytes disc;
  BuildDisc(disc, 0xFF0000FF, 0x00FF0000, 10, 20, 2);
  ASSERT_EQ(disc.Bytes.size(), 560u);
  EXPECT_EQ(Vertex<TSceneVertex>(disc, 0).color, 0xFF0000FFu);
  EXPECT_NEAR(Vertex<TSceneVertex>(disc, 1).y, 22, 1e-4);
  EXPECT_NEAR(Vertex<TSceneVertex>(disc, 10).y, 18, 1e-3);  // k = 9: 180 degrees
  EXPECT_EQ(std::memcmp(disc.Bytes.data() + 28, disc.Bytes.data() + 19 * 28, 28), 0);
  // A cone: 58 vertices, the cap centre moved by capheight, rim normals outwards.
  TVertexBytes bar;
  Add3DBar(bar, 0xFF00FF00, 0xFF808080, 5, 5, 0, 1, 2, 0.5f, true);
  ASSERT_EQ(bar.Bytes.size(), 1624u);
  EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(bar, 0).z, -2 + 0.5f);
  EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(bar, 0).nz, -1);
  EXPECT_NEAR(Vertex<TSceneVertex>(bar, 1).ny, 1, 1e-4);
  EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(bar, 20).z, 0);
  EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(bar, 21).z, -2);
  EXPECT_EQ(Vertex<TSceneVertex>(bar, 21).color, 0xFF808080u);
  EXPECT_EQ(std::memcmp(bar.Bytes.data() + 56 * 28, bar.Bytes.data() + 20 * 28, 56), 0);
  // A flat bar's cap normals all point up (negative z).
  TVertexBytes plat;
  Add3DBar(plat, 1, 2, 0, 0, 0, 1, 1, 0, false);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(Vertex<TSceneVertex>(plat, i).nz, -1) << i;
  // The discharge wall's alpha by the row: now, earlier, later.
  for (auto [rij, alfa] : {std::pair{5, 225u}, {4, 125u}, {6, 0u}}) {
    TVertexBytes w;
    AddDischargeWall(w, 1, rij, 5, 0, 1, 0, 0, 10, 20, 30);
    EXPECT_EQ(Vertex<TSceneVertex>(w, 0).color >> 24, alfa) << rij;
  }
  // The compass's red needle points up the screen at angle 0.
  TVertexBytes k;
  AddCompass(k, 100, 100, 0);
  ASSERT_EQ(k.Bytes.size(), 520u);
  EXPECT_FLOAT_EQ(Vertex<TScreenVertex>(k, 22).y, 70);
  EXPECT_EQ(Vertex<TScreenVertex>(k, 22).color, PackARGB(192, 255, 0, 0));
}

TEST(SceneKleuren, TheScaleRunsFromBlueThroughGreenToRed) {
  TKleurInvoer in;
  in.ColorRangeU = true;
  in.MinPuValue = 0, in.MaxPuValue = 70;
  struct Geval {
    double v;
    uint8_t r, g, b;
  };
  for (const Geval& c : {Geval{0, 53, 66, 255}, Geval{35, 89, 254, 62}, Geval{70, 249, 42, 79},
                         Geval{-5, 53, 66, 255}, Geval{99, 249, 42, 79}}) {
    uint8_t r = 1, g = 1, b = 1;
    ColorRangeColour(in, bLF, c.v, r, g, b);
    EXPECT_EQ(std::tuple(int(r), int(g), int(b)), std::tuple(int(c.r), int(c.g), int(c.b))) << c.v;
  }
  uint8_t r = 1, g = 1, b = 1;
  ColorRangeColour(in, bIEC, 10, r, g, b);  // no scale for this kind: unchanged
  EXPECT_EQ(r, 1);
  in.MaxPuValue = 0;  // an empty range is black
  ColorRangeColour(in, bLF, 0, r, g, b);
  EXPECT_EQ(std::tuple(int(r), int(g), int(b)), std::tuple(0, 0, 0));
}

TEST(KaartCamera, TextbookMatricesAndTheGroundPointBack) {
  const TMatrix4 v = MatrixLookAtLH({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
  const TMatrix4 eenheid = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(v[i], eenheid[i], 1e-6) << i;
  const TMatrix4 p = MatrixPerspectiveFovLH(3.1415927f / 2, 2, 1, 11);
  EXPECT_NEAR(p[5], 1, 1e-6);
  EXPECT_NEAR(p[0], 0.5, 1e-6);
  EXPECT_NEAR(p[10], 1.1, 1e-6);
  EXPECT_NEAR(p[11], 1, 1e-6);
  EXPECT_NEAR(p[14], -1.1, 1e-6);
  // Straight down, the point looked at is the centre of the paint box, and y runs up the screen.
  for (double tilt : {0.0, 0.3, 0.7, 1.0}) {
    for (double turn : {0.0, 1.2}) {
      TKaartStand s;
      s.LookX = 3.5, s.LookY = -2.25, s.zz = 0.4, s.angle_y = tilt, s.angle_z = turn;
      s.Breedte = 1000, s.Hoogte = 600, s.TileSize = 500;
      CBaseCamera cam;
      ZetKaartCamera(cam, s);
      double sx, sy;
      ASSERT_TRUE(ProjecteerPunt(cam.GetViewMatrix(), cam.GetProjMatrix(), 1000, 600, 3.5f, -2.25f, 0, sx, sy));
      EXPECT_NEAR(sx, 500, 1e-2);
      EXPECT_NEAR(sy, 300, 1e-2);
      for (auto [gx, gy] : {std::pair{3.6, -2.2}, {3.3, -2.4}, {3.9, -2.0}}) {
        ASSERT_TRUE(ProjecteerPunt(cam.GetViewMatrix(), cam.GetProjMatrix(), 1000, 600, float(gx), float(gy), 0, sx,
                                   sy));
        double x, y;
        ASSERT_TRUE(ScreenToGround(cam.GetViewMatrix(), cam.GetProjMatrix(), 1000, 600, sx, sy, x, y));
        EXPECT_NEAR(x, gx, 1e-4) << tilt << " " << turn;
        EXPECT_NEAR(y, gy, 1e-4) << tilt << " " << turn;
      }
      if (tilt == 0 && turn == 0) {
        ProjecteerPunt(cam.GetViewMatrix(), cam.GetProjMatrix(), 1000, 600, 3.5f, -2.0f, 0, sx, sy);
        EXPECT_LT(sy, 300);
      }
    }
  }
  // Fog only for a tilted view with the option on; the far range grows above 1800 pixels.
  TKaartStand s;
  float a = 0, e = 0;
  EXPECT_FALSE(KaartMist(s, true, 0, a, e));
  s.angle_y = 0.5;
  EXPECT_FALSE(KaartMist(s, false, 0, a, e));
  s.Hoogte = 1800;
  ASSERT_TRUE(KaartMist(s, true, 0, a, e));
  EXPECT_FLOAT_EQ(a, 3.75f);
  s.Hoogte = 1801;
  KaartMist(s, true, 1, a, e);
  EXPECT_NEAR(e, 5.0 * 500 / 256 * 1.5, 1e-4);
}

using test::Kaart;
using test::Net;

TEST(SceneBouw, NetworksIntoRecordsAndBuffers) {
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  TKnooppunt* b = net.Knoop(155100, 463000);
  TKnooppunt* c = net.Knoop(155100, 463080);
  TKnooppunt* weg = net.Knoop(0, 0);  // not placed: never drawn
  net.Tak(2, a, b);
  net.Tak(3, b, c);  // a transformer without a route is no line
  net.Tak(2, b, weg);
  TAansluiting* huis = CreateHouseConnection(c);
  if (std::find(c->ElementLijst.begin(), c->ElementLijst.end(), huis) == c->ElementLijst.end())
    c->ElementLijst.push_back(huis);
  huis->Knooppunt = c;
  huis->ForceUndeleted = true;
  huis->GX = 155110, huis->GY = 463090;
  test::TNepKaartVenster voor(net.n);
  voor.Blad = net.blad;
  Kaart k;
  k.opties.Lijndikte = 20;  // the settings' line width: thick lines from the first scene on
  // No window: an empty scene, still handed to the renderer.
  k.Toon();
  EXPECT_EQ(k.kaart.SceneRecords.KnoopCircles.Count, 0);
  EXPECT_EQ(k.kaart.OnTopNetwerkform, nullptr);
  EXPECT_GE(k.scene.Aantal("BuildScene"), 1);
  k.vensters = {&voor};
  k.kaart.DoUpdate(true);
  const TKaartScene& s = k.kaart.SceneRecords;
  EXPECT_EQ(s.KnoopCircles.Count, 3);
  EXPECT_EQ(s.TakLines.Count, 2);  // the cable and the house connection's line to its node
  EXPECT_EQ(s.Aansluitpunten.Count, 1);
  EXPECT_EQ(s.Buffers[TSceneBuffer::TextureCircle].Count(), 3u);
  EXPECT_EQ(s.Buffers[TSceneBuffer::ThickLine].Count(), 12u);
  EXPECT_EQ(s.Buffers[TSceneBuffer::Aansluitpunten].Count(), 1u);
  // The colours: the presentation colour in front, the selection colour when selected.
  EXPECT_EQ(s.KnoopCircles[0].color, SceneColour(0x800000, 192));
  b->Selected = true;
  k.kaart.DoUpdate(false);
  EXPECT_EQ(s.KnoopCircles[2].KardonObject, b);  // selected circles last
  EXPECT_EQ(s.KnoopCircles[2].color, SceneColour(0x0000FF, 192));
  // The same network in a window behind the front one: its records come first, inactive.
  test::TNepKaartVenster achter(net.n);
  k.vensters = {&voor, &achter};
  k.kaart.DoUpdate(false);
  ASSERT_EQ(s.KnoopCircles.Count, 6);
  EXPECT_EQ(s.KnoopCircles[0].NetwerkForm, &achter);
  EXPECT_EQ(s.KnoopCircles[0].color, SceneColour(k.opties.InactiefNetKleur, 192));
  EXPECT_EQ(s.KnoopCircles[5].NetwerkForm, &voor);
  // The line width track bar at 0: hair lines.
  k.kaart.SceneStaat.TrackBarLijndikte = 0;
  k.kaart.DoUpdate(false);
  EXPECT_EQ(s.Buffers[TSceneBuffer::HairLine].Count(), 8u);
  EXPECT_EQ(s.Buffers[TSceneBuffer::ThickLine].Count(), 0u);
}

TEST(SceneBouw, ResultColoursAndBarsAfterALoadFlow) {
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  TKnooppunt* b = net.Knoop(155100, 463000);
  TTak* t = net.Tak(2, a, b);
  net.LF(a, {0, 0.4f}, {true, true});
  net.LF(b, {0, 0.384f}, {true, true});
  net.LF(t, {0, 120}, {true, true});
  test::TNepKaartVenster voor(net.n);
  net.InResultaat(voor, bLF);
  Kaart k;
  k.vensters = {&voor};
  k.Toon();
  k.kaart.UpdateActions();
  for (const char* n : {"ColorRangeActn", "ColorRangeUActn", "DrieDgrafiekActn", "CalcResultActn"})
    k.kaart.Acties[n].Checked = true;
  k.kaart.Acties["ColorRangeUActn"].Enabled = k.kaart.Acties["ColorRangeActn"].Enabled = true;
  k.kaart.Acties["DrieDgrafiekActn"].Enabled = k.kaart.Acties["CalcResultActn"].Enabled = true;
  k.kaart.SceneStaat.MinPuValue = 0.8, k.kaart.SceneStaat.MaxPuValue = 1.2;
  k.kaart.BuildScene(false);
  const TKaartScene& s = k.kaart.SceneRecords;
  // 1.0 pu sits at i = 35 of the voltage scale: green; 0.96 pu is bluer.
  EXPECT_EQ(s.KnoopCircles[0].color, PackARGB(192, 89, 254, 62));
  EXPECT_NE(s.KnoopCircles[1].color, s.KnoopCircles[0].color);
  // The branch has no loading scale checked: the inactive colour under the colour range.
  EXPECT_EQ(s.TakLines[0].color, SceneColour(k.opties.InactiefNetKleur, 192));
  // One cone on the node 4 % below its nominal voltage, of cap height 0.6; none at 1.0 pu.
  ASSERT_EQ(s.DrieDObjects.Count, 1);
  EXPECT_EQ(s.DrieDObjects[0].Knooppunt, b);
  EXPECT_NEAR(s.DrieDObjects[0].capheight, 0.6, 1e-5);
  EXPECT_EQ(s.Buffers[TSceneBuffer::DrieDObject].Count(), 58u);
  // The bars are drawn in the frame, with depth, as one fan (a cone); not in the discharge film.
  k.kaart.Render();
  auto bars = [&] {
    return std::count_if(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                         [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::DrieDObject; });
  };
  EXPECT_EQ(bars(), 1);
  k.kaart.Film.bOntladingen = true;
  k.kaart.Render();
  EXPECT_EQ(bars(), 0);
}

TEST(SceneKleuren, TheVoltageFilterTestsTransformerLoadsAndAnHVDCLinkTakesItsLoadingColour) {
  Net net;
  TKnooppunt* k = net.Knoop(155000, 463000, 10);
  net.LF(k, {0, 10}, {true, true});  // the node itself right at its nominal voltage
  TTrafoBel* tb = CreateTransformerLoad(k);
  if (std::find(k->ElementLijst.begin(), k->ElementLijst.end(), tb) == k->ElementLijst.end())
    k->ElementLijst.push_back(tb);
  tb->LFTrafoBelResult = new TLFTrafoBelResult();
  tb->LFTrafoBelResult->Uls = {0, 0.34f};  // 85 % on the low side: outside the band
  tb->LFTrafoBelResult->Berekend = {true, true};
  test::TNepKaartVenster voor(net.n);
  net.InResultaat(voor, bLF);
  TKleurInvoer in;
  in.OnTop = &voor;
  in.LFfilter = in.LFfilterU = true;
  uint8_t r = 1, g = 1, b = 1;
  NodeColour(in, k, &voor, r, g, b);
  EXPECT_EQ(PackARGB(192, r, g, b), SceneColour(in.KnoopFilterKleurNiet, 192));
  tb->LFTrafoBelResult->Uls = {0, 0.4f};
  NodeColour(in, k, &voor, r, g, b);
  EXPECT_EQ(PackARGB(192, r, g, b), SceneColour(in.KnoopFilterKleur, 192));
  // An HVDC link under the loading scale: the larger end, 500 of 1000 MVA, is 0.5 on the scale.
  auto eind = [&](float s) {
    TElement* e = CreateLoad(k);
    if (std::find(k->ElementLijst.begin(), k->ElementLijst.end(), e) == k->ElementLijst.end())
      k->ElementLijst.push_back(e);
    e->LFResult = new TLFElementResult();
    e->LFResult->S = {0, s};
    e->LFResult->Berekend = {true, true};
    e->Resultaten.Include(bLF);
    return e;
  };
  THVDCVerbinding h;
  h.Element1 = eind(300), h.Element2 = eind(500), h.Snom = 1000;
  in = TKleurInvoer{};
  in.OnTop = &voor;
  in.ColorRange = in.ColorRangeLoad = true;
  in.MinPuValue = 0, in.MaxPuValue = 1;
  uint8_t vr = 1, vg = 1, vb = 1;
  ColorRangeColour(in, bLF, 0.5, vr, vg, vb);
  BranchColour(in, &h, &voor, r, g, b);
  EXPECT_EQ(std::tuple(int(r), int(g), int(b)), std::tuple(int(vr), int(vg), int(vb)));
  // Without a rating there is no loading: the inactive colour, as without a result.
  h.Snom = 0;
  BranchColour(in, &h, &voor, r, g, b);
  EXPECT_EQ(PackARGB(192, r, g, b), SceneColour(in.InactiefNetKleur, 192));
}

TEST(SceneFrame, VeilRouteAndChunks) {
  // Chunks of c items: exactly c is one call, c + 1 two, nothing none.
  EXPECT_EQ(Batches(5, 5), (std::vector<std::pair<int32_t, int32_t>>{{0, 5}}));
  EXPECT_EQ(Batches(6, 5), (std::vector<std::pair<int32_t, int32_t>>{{0, 5}, {5, 1}}));
  EXPECT_TRUE(Batches(0, 5).empty());
  Net net;
  TKnooppunt* vorige = nullptr;
  for (int i = 0; i < 10; ++i) {
    TKnooppunt* kn = net.Knoop(155000 + 20.0 * i, 463000);
    if (vorige) net.Tak(2, vorige, kn);
    vorige = kn;
  }
  test::TNepKaartVenster voor(net.n);
  voor.Blad = net.blad;
  Kaart k;
  k.opties.Lijndikte = 20;
  k.vensters = {&voor};
  k.Toon();
  const TSceneFrame& f = k.kaart.SceneRecords.Frame;
  auto oproepen = [&](TSceneBuffer b) {
    std::vector<TTekenOproep> r;
    for (const TTekenOproep& o : f.Oproepen)
      if (o.Buffer == b) r.push_back(o);
    return r;
  };
  // A primitive limit that makes thick-line chunks of exactly 9 items: the 9 lines in one call.
  k.kaart.SceneStaat.MaxPrimitiveCount = 60;
  k.kaart.Render();
  ASSERT_EQ(oproepen(TSceneBuffer::ThickLine).size(), 1u);
  EXPECT_EQ(oproepen(TSceneBuffer::ThickLine)[0].Aantal, 54);
  k.kaart.SceneStaat.MaxPrimitiveCount = 54;  // chunks of 8: two calls
  k.kaart.Render();
  ASSERT_EQ(oproepen(TSceneBuffer::ThickLine).size(), 2u);
  EXPECT_EQ(oproepen(TSceneBuffer::ThickLine)[1].Eerste, 48);
  // The veil: tiles drawn below 255, none at 255.
  for (auto [sluier, tegels] : {std::pair{0, true}, {255, false}}) {
    k.kaart.SceneStaat.TrackBarSluier = sluier;
    k.kaart.Render();
    EXPECT_EQ(f.Tegels, tegels) << sluier;
    EXPECT_EQ(f.Sluier, sluier);
  }
  // A black veil at the default settings' 130 where no tile came: the plain map under it, a
  // mid grey that black objects and white labels both stand out from; opaque, the veil alone.
  k.kaart.SceneStaat.SluierKleur = 0;
  k.kaart.SceneStaat.TrackBarSluier = 130;
  k.kaart.Render();
  EXPECT_EQ(f.Achtergrond, PackARGB(255, 236, 236, 230));
  EXPECT_EQ(f.SluierKleur, PackARGB(255, 0, 0, 0));
  const uint32_t grond = f.Grond;
  for (int schuif : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((grond >> schuif) & 0xFF), 236 * 125 / 255, 3) << schuif;
  k.kaart.SceneStaat.TrackBarSluier = 255;
  k.kaart.Render();
  EXPECT_EQ(f.Achtergrond, PackARGB(255, 0, 0, 0));
  EXPECT_EQ(f.Grond, f.Achtergrond);
  // A route along nodes hides the branches, not the nodes.
  k.kaart.Acties["KnptRouteActn"].Enabled = k.kaart.Acties["KnptRouteActn"].Checked = true;
  k.kaart.Render();
  EXPECT_TRUE(oproepen(TSceneBuffer::ThickLine).empty());
  EXPECT_FALSE(oproepen(TSceneBuffer::TextureCircle).empty());
  EXPECT_TRUE(oproepen(TSceneBuffer::TextureCircle)[0].Beeld == TPuntBeeld::Cirkel);
}

TEST(SceneBouw, VoltageLevelsAndHVDCLinks) {
  Net net;
  for (int i = 20; i >= 1; --i) net.Knoop(155000 + i, 463000, i);
  net.Knoop(155000, 463000, 3);      // a level met twice
  net.Knoop(0, 0, 150);              // only at an unplaced node: not listed
  std::array<TUnomFilterItem, 51> f{};
  EXPECT_FALSE(ZetSpanningsNiveaus(nullptr, f));
  ASSERT_TRUE(ZetSpanningsNiveaus(net.n, f));
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(f[i].Unom, i);
  EXPECT_EQ(f[21].Unom, 0);
  EXPECT_TRUE(f[21].Checked);
  EXPECT_EQ(f[22].Unom, -1);
  EXPECT_FALSE(f[22].Checked);
  // 60 levels and an HVDC link: 48 levels, then 450 and 0, within the 50 entries.
  Net groot;
  for (int i = 1; i <= 60; ++i) groot.Knoop(155000 + i, 463000, i);
  groot.n->HVDCLijst.push_back(new THVDCVerbinding);
  ASSERT_TRUE(ZetSpanningsNiveaus(groot.n, f));
  EXPECT_EQ(f[48].Unom, 48);
  EXPECT_EQ(f[49].Unom, 450);
  EXPECT_EQ(f[50].Unom, 0);
  // HVDC links from "@HVDC" particulars: a pair makes one link, a lone name none.
  Net hv;
  auto knoop = [&](const char* waarde, const char* snom) {
    TKnooppunt* k = hv.Knoop(155000, 463000);
    k->Bijzonderheden.Add(std::string("@HVDC=") + waarde);
    if (snom) k->Bijzonderheden.Add(std::string("Snom=") + snom);
    TElement* e = CreateLoad(k);
    if (std::find(k->ElementLijst.begin(), k->ElementLijst.end(), e) == k->ElementLijst.end())
      k->ElementLijst.push_back(e);
    return k;
  };
  TKnooppunt* n1 = knoop("NorNed 1", nullptr);
  TKnooppunt* n2 = knoop("NorNed 2", nullptr);
  knoop("Alleen", nullptr);
  TKnooppunt* b1 = knoop("BritNed", "1000");
  knoop("BritNed", nullptr);
  BuildHVDCLinks(*hv.n);
  ASSERT_EQ(hv.n->HVDCLijst.size(), 2u);
  const THVDCVerbinding* h = hv.n->HVDCLijst[0];
  EXPECT_EQ(h->Naam, "NorNed");
  EXPECT_EQ(h->Snom, 2000);
  EXPECT_EQ(h->Element1->Knooppunt, n1);
  EXPECT_EQ(h->Element2->Knooppunt, n2);
  EXPECT_EQ(hv.n->HVDCLijst[1]->Snom, 1000);
  EXPECT_EQ(hv.n->HVDCLijst[1]->Element1->Knooppunt, b1);
  BuildHVDCLinks(*hv.n);  // once per network
  EXPECT_EQ(hv.n->HVDCLijst.size(), 2u);
}

// Every character the files can hold has the cell of its byte in their code page (the names
// drawn on the map read as they are stored): "Š€Œ" three cells of their own, "Ł" the "?" the
// files hold in its place, never the "A" of its low byte.
TEST(SceneGlyphen, FontCellsAndTheBlurKernel) {
  struct Geval {
    char32_t code;
    int32_t cel;
  };
  for (const Geval& g : {Geval{U'A', 0x41}, Geval{U' ', 0x20}, Geval{U'\t', 0}, Geval{U'\u00C4', 0xC4},
                         Geval{U'\u00FC', 0xFC}, Geval{U'\u00A7', 0xA7}, Geval{U'\u0160', 0x8A}, Geval{U'\u20AC', 0x80},
                         Geval{U'\u0152', 0x8C}, Geval{U'\u017E', 0x9E}, Geval{U'\u0141', '?'}, Geval{U'\u03A9', '?'},
                         Geval{U'\u0081', 0}, Geval{U'\u007F', 0}})
    EXPECT_EQ(GlyphCel(g.code), g.cel) << int(g.code);
  const TGlyphRect r = GetGlyphRect(U'\u00C4');  // row 12, column 4
  EXPECT_FLOAT_EQ(r.uL, 4.0f / 16);
  EXPECT_FLOAT_EQ(r.vT, 12.0f / 16);
  EXPECT_FLOAT_EQ(r.uR, 5.0f / 16);
  EXPECT_FLOAT_EQ(r.vB, 13.0f / 16);
  // "Š€Œ" in the scene: three quads of three cells.
  TVertexBytes drie;
  drie.Formaat = fvfTekstVertex;
  drie.Stride = sizeof(TTreeVertex);
  EXPECT_EQ(AddText3D(drie, "\u0160\u20AC\u0152", 0xFF000000, 0, 0, 0, 1, -1), 3);
  // A text in the scene: "Äb" is two quads from cells 0xC4 and 0x62; a tab neither draws nor
  // advances, a space advances only.
  TVertexBytes t;
  t.Formaat = fvfTekstVertex;
  t.Stride = sizeof(TTreeVertex);
  EXPECT_EQ(AddText3D(t, "\xC3\x84\tb c", 0xFF000000, 1, 2, 0, 0.5f, -0.25f), 3);
  ASSERT_EQ(t.Count(), 18u);
  auto uv = [&](std::size_t i) {
    TTreeVertex v;
    std::memcpy(&v, t.Bytes.data() + i * sizeof(TTreeVertex), sizeof(v));
    return v;
  };
  EXPECT_FLOAT_EQ(uv(1).u, 4.0f / 16);                  // the top-left corner of cell 0xC4
  EXPECT_FLOAT_EQ(uv(1).v, 12.0f / 16 + 1.0f / 512);
  EXPECT_FLOAT_EQ(uv(7).u, 2.0f / 16);                  // cell 0x62: row 6, column 2
  EXPECT_FLOAT_EQ(uv(6).x, 1 + 0.625f * 0.5f);          // b right after the A, the tab skipped
  EXPECT_FLOAT_EQ(uv(12).x, 1 + 3 * 0.625f * 0.5f);     // c after the space
  EXPECT_FLOAT_EQ(uv(0).y, 2 - 0.25f);
  // The glow kernel: all 13 weights together make the multiplier, none is lost.
  const TBlurKernel k = GetGaussBlurSampleOffsets(400, 300, 3.0f, 1.0f, 1.5f);
  float som = 0;
  for (const auto& w : k.Weights) som += w[0];
  EXPECT_NEAR(som, 1, 1e-6);
  EXPECT_NEAR(k.Weights[6][0], 0.0865, 5e-5);  // the centre, (0, 0)
  for (std::size_t i : {0u, 4u, 8u, 12u}) EXPECT_NEAR(k.Weights[i][0], 0.0692, 5e-5) << i;  // axis ends
  EXPECT_FLOAT_EQ(k.Offsets[0][0], -2 * 1.5f / 400);
  EXPECT_FLOAT_EQ(k.Offsets[12][0], 2 * 1.5f / 400);
}

}  // namespace
}  // namespace scenebouw_test
}  // namespace wexa
