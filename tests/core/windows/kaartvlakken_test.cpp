// The map's areas, heat map and KML overlays in core: the cells of the house connections,
// the heat levels and discs, reading KML, marking connections inside an overlay's areas, and
// where their draw calls stand in a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>

#include "core/engineering/delaunay.h"
#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/resultaten.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"
#include "core/windows/map/vlakken.h"
#include "kaartnepvenster.h"
#include "testpaths.h"

namespace wexa {
namespace kaartvlakken_test {
namespace {

// A placed network in the national grid with house connections, shown in a map window.
struct Opstelling {
  TNetwerk* n = CreateNetwork();
  TSheet* blad = [this] {
    TSheet* s = CreateSheet(n);
    n->SheetLijst.push_back(s);
    return s;
  }();
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  test::TNepKaartVenster venster{n};
  Opstelling() {
    venster.Blad = blad;
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.Scene = &scene;
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{&venster}; };
  }
  ~Opstelling() {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  TKnooppunt* Knoop(double gx, double gy) {
    TKnooppunt* k = CreateNode(n);
    n->KnoopLijst.push_back(k);
    AddNodePresentation(k, blad, 0, 0)->TekenKleur1 = 0x800000;
    k->GX = gx, k->GY = gy, k->Unom = 0.4;
    return k;
  }
  TAansluiting* Huis(TKnooppunt* k, double gx, double gy) {
    TAansluiting* a = CreateHouseConnection(k);
    if (std::find(k->ElementLijst.begin(), k->ElementLijst.end(), a) == k->ElementLijst.end())
      k->ElementLijst.push_back(a);
    a->Knooppunt = k;
    a->ForceUndeleted = true;
    a->GX = gx, a->GY = gy;
    return a;
  }
  void Aan(const char* actie, bool aan = true) {
    kaart.Acties[actie].Enabled = true;
    kaart.Acties[actie].Checked = aan;
  }
  void Toon() { kaart.FormShow(1000, 600); }
};

// The colour of the area triangle that holds a point in map units; -1 for none.
int64_t VlakKleur(const TKaartScene& s, double x, double y) {
  for (int32_t i = 0; i < s.Triangles.Count; ++i) {
    const TTriangle& t = s.Triangles[i];
    if (InTriangle(x, y, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3)) return t.color;
  }
  return -1;
}

TEST(KaartHeatMap, LevelsRampsAndDiscs) {
  struct Geval {
    double v;
    int L;
  };
  for (const Geval& g : {Geval{0.96, 153}, {1.028, 153}, {0.85, 0}, {1.1, 0}, {1.0, 255}, {0.9, 0}})
    EXPECT_EQ(HeatLevel(g.v), g.L) << g.v;
  const auto koud = HeatMapRamp(THeatMapType::hmCold), heet = HeatMapRamp(THeatMapType::hmHot);
  EXPECT_EQ(koud[0], PackARGB(0, 255, 255, 255));
  EXPECT_EQ(koud[255], PackARGB(204, 92, 0, 255));
  EXPECT_EQ(heet[128], PackARGB(204, 255, 251, 0));
  EXPECT_EQ(heet[8] >> 24, 33u);  // halfway between columns 0 and 16

  Opstelling o;
  TKnooppunt* laag = o.Knoop(155000, 463000);
  TKnooppunt* nominaal = o.Knoop(155050, 463000);
  TKnooppunt* hoog = o.Knoop(155100, 463000);
  o.n->Resultaten.Include(bLF);
  for (auto [k, u] : {std::pair{laag, 0.384f}, {nominaal, 0.4f}, {hoog, 0.4112f}}) {
    k->LFResult = new TLFKnoopResult();
    k->LFResult->Umod = {0, u};
    k->LFResult->Berekend = {true, true};
    k->Resultaten.Include(bLF);
  }
  o.venster.ResultMode = true;
  o.venster.Resultaat = bLF;
  o.Toon();
  // Off, or out of result mode: no discs.
  o.kaart.BuildScene(false);
  EXPECT_EQ(o.kaart.SceneRecords.HeatMapCircles.Count, 0);
  o.Aan("HeatMapActn");
  o.kaart.BuildScene(false);
  const TKaartScene& s = o.kaart.SceneRecords;
  ASSERT_EQ(s.HeatMapCircles.Count, 2);  // none at nominal voltage
  EXPECT_EQ(s.HeatMapCircles[0].heatmaptype, THeatMapType::hmCold);
  EXPECT_EQ(s.HeatMapCircles[0].color1, PackARGB(255, 153, 153, 153));
  EXPECT_EQ(s.HeatMapCircles[0].color2, PackARGB(0, 153, 153, 153));
  EXPECT_EQ(s.HeatMapCircles[1].heatmaptype, THeatMapType::hmHot);
  EXPECT_EQ(s.Buffers[TSceneBuffer::HeatMap].Count(), 40u);
  // The frame runs the pass after the frames' triangles and before the areas and lines.
  BouwFrame(o.kaart);
  const auto& op = s.Frame.Oproepen;
  const auto hm = std::find_if(op.begin(), op.end(), [](const TTekenOproep& c) { return c.Buffer == TSceneBuffer::HeatMap; });
  ASSERT_NE(hm, op.end());
  EXPECT_EQ(hm->Aantal, 40);
  EXPECT_TRUE(s.Frame.HeatMap);
  EXPECT_TRUE(std::none_of(op.begin(), hm, [](const TTekenOproep& c) { return c.Buffer == TSceneBuffer::ThickLine; }));
  o.venster.ResultMode = false;
  o.kaart.BuildScene(false);
  EXPECT_EQ(o.kaart.SceneRecords.HeatMapCircles.Count, 0);
}

// During the profile film the discs stand at the film's step, and every tick moves them on.
TEST(KaartHeatMap, TheDiscsFollowTheProfileFilm) {
  Opstelling o;
  TKnooppunt* k = o.Knoop(155000, 463000);
  o.n->Resultaten.Include(bLF);
  o.n->LFSubResultaat = sbLFp;
  o.n->LFResult = new TLFNetwerkResult();
  o.n->LFResult->ViewIndex = 1;
  k->LFResult = new TLFKnoopResult();
  k->LFResult->Umod = {0.4f, 0.4f, 0.384f, 0.4112f};  // nominal, nominal, 4 % low, 2.8 % high
  k->LFResult->Berekend = {true, true, true, true};
  k->Resultaten.Include(bLF);
  o.venster.ResultMode = true;
  o.venster.Resultaat = bLF;
  o.Toon();
  o.Aan("HeatMapActn");
  o.kaart.BuildScene(false);
  const TKaartScene& s = o.kaart.SceneRecords;
  EXPECT_EQ(s.HeatMapCircles.Count, 0);  // the view step is at nominal voltage
  o.kaart.Film.PatroonMin = 1, o.kaart.Film.PatroonMax = 3;
  ZetPatroonFilm(o.kaart, true);
  EXPECT_EQ(s.HeatMapCircles.Count, 0);  // step 1
  TimerPatroonTimer(o.kaart);
  TimerPatroonTimer(o.kaart);  // shows step 2
  ASSERT_EQ(s.HeatMapCircles.Count, 1);
  EXPECT_EQ(s.HeatMapCircles[0].heatmaptype, THeatMapType::hmCold);
  EXPECT_EQ(s.HeatMapCircles[0].color1, PackARGB(255, 153, 153, 153));
  TimerPatroonTimer(o.kaart);  // step 3
  ASSERT_EQ(s.HeatMapCircles.Count, 1);
  EXPECT_EQ(s.HeatMapCircles[0].heatmaptype, THeatMapType::hmHot);
  // The film off: back at the view step.
  ZetPatroonFilm(o.kaart, false);
  EXPECT_EQ(s.HeatMapCircles.Count, 0);
}

TEST(KaartVlakken, CellsOfTheConnections) {
  Opstelling o;
  TKnooppunt* k = o.Knoop(155000, 463000);
  TAansluiting* a = o.Huis(k, 155000, 463000);
  TAansluiting* b = o.Huis(k, 155300, 463000);
  TAansluiting* c = o.Huis(k, 155150, 463250);
  TAansluiting* lantaarn = o.Huis(k, 155150, 462900);
  lantaarn->Soort = asOV;  // public lighting makes no area
  b->Selected = true;
  o.Toon();
  o.kaart.BuildScene(false);
  EXPECT_EQ(o.kaart.SceneRecords.Triangles.Count, 0);  // areas off
  o.Aan("VlakkenActn");
  o.kaart.BuildScene(false);
  const TKaartScene& s = o.kaart.SceneRecords;
  ASSERT_GT(s.Triangles.Count, 0);
  EXPECT_GT(s.TriangleLines.Count, 0);  // borders on by default
  EXPECT_EQ(s.Buffers[TSceneBuffer::Triangle].Count(), 3u * s.Triangles.Count);
  auto bij = [&](TAansluiting* h, double dx, double dy) {
    double x, y;
    CoordToMapUnits(o.kaart.Beeld, x, y, h->IX + dx, h->IY + dy);
    return VlakKleur(s, x, y);
  };
  // Each connection's cell holds the points nearer to it, in its colour: the selected one in
  // the selection colour at opacity 150, the others at 100; nothing for the lamp post.
  EXPECT_EQ(bij(b, -10, 4), PackARGB(150, 255, 0, 0));
  const int64_t ka = bij(a, 10, 4);
  ASSERT_NE(ka, -1);
  EXPECT_EQ(ka >> 24, 100);
  EXPECT_EQ(bij(c, 0, -10), ka);  // same presentation colour
  EXPECT_EQ(bij(a, -100, 0), -1);  // beyond the ring around them all
  // A second connection on a's spot shares its cell in the mean of both colours.
  TAansluiting* dubbel = o.Huis(k, 155000.5, 463000);
  dubbel->Selected = true;
  o.kaart.BuildScene(true);
  const uint32_t eigen = static_cast<uint32_t>(ka) & 0xFFFFFF;
  const uint32_t mengsel = PackARGB(100, (((eigen >> 16) & 0xFF) + 255) / 2, ((eigen >> 8) & 0xFF) / 2, (eigen & 0xFF) / 2);
  EXPECT_EQ(bij(a, 10, 4), mengsel);
  // With "Alleen selectie" the unselected ones are hidden: they bound cells but fill none.
  o.Aan("SelectionOnlyActn");
  o.kaart.BuildScene(false);
  EXPECT_EQ(bij(c, 0, -10), -1);
  EXPECT_NE(bij(b, -10, 4), -1);
  // Switched off again: nothing left, the buffers empty.
  o.Aan("VlakkenActn", false);
  o.kaart.BuildScene(false);
  EXPECT_EQ(s.Triangles.Count, 0);
  EXPECT_EQ(s.TriangleLines.Count, 0);
  EXPECT_EQ(s.Buffers[TSceneBuffer::Triangle].Count(), 0u);
}

// A KML text around three connections: a polygon with a hole, a second polygon over the
// first, a multi-line, a point, names inside and outside placemarks, good and short colours.
std::string KMLRond(double x0, double y0) {
  auto ll = [](double x, double y) {
    double lat, lon;
    ConvertRDToWGS84(lat, lon, x, y);
    char b[64];
    std::snprintf(b, sizeof b, "%.9f,%.9f,0", lon, lat);
    return std::string(b);
  };
  auto ring = [&](double x1, double y1, double x2, double y2) {
    return ll(x1, y1) + " " + ll(x2, y1) + " " + ll(x2, y2) + " " + ll(x1, y2) + " " + ll(x1, y1);
  };
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document><name>Document name</name>
<Placemark><name>Wijk</name><Style><LineStyle><color>ff0000ff</color></LineStyle><PolyStyle><color>fff</color></PolyStyle></Style>
<Polygon><outerBoundaryIs><LinearRing><coordinates>)" +
         ring(x0 - 100, y0 - 100, x0 + 100, y0 + 100) + R"(</coordinates></LinearRing></outerBoundaryIs>
<innerBoundaryIs><LinearRing><coordinates>)" +
         ring(x0 + 40, y0 - 20, x0 + 80, y0 + 20) + R"(</coordinates></LinearRing></innerBoundaryIs></Polygon></Placemark>
<Placemark><name>Kern</name><Polygon><outerBoundaryIs><LinearRing><coordinates>
  )" + ring(x0 - 20, y0 - 20, x0 + 20, y0 + 20) + R"(
</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>
<Placemark><name>Tracé</name><MultiGeometry><LineString><coordinates>)" +
         ll(x0 - 50, y0 - 50) + " " + ll(x0 - 50, y0 + 50) + R"(</coordinates></LineString><LineString><coordinates>)" +
         ll(x0 + 50, y0 - 50) + " " + ll(x0 + 50, y0 + 50) + R"(</coordinates></LineString></MultiGeometry></Placemark>
<Folder><name>Map na de laatste</name><Placemark><name>Kast</name><Point><coordinates>)" +
         ll(x0, y0) + R"(</coordinates></Point></Placemark></Folder>
</Document></kml>)";
}

TEST(KaartKML, ReadsPlacemarksAndRefusesWhatItMustNot) {
  TKMLOverlay ov;
  ov.FileName = "/tmp/wijk.kml";
  ov.Color = 0x00FF00;
  std::string melding;
  ASSERT_TRUE(ParseKML(ov, KMLRond(155000, 463000), 0, melding)) << melding;
  ASSERT_EQ(ov.KMLObjects.size(), 4u);
  const TKMLImportObject& wijk = *ov.KMLObjects[0];
  EXPECT_EQ(wijk.Naam, "Wijk");
  EXPECT_EQ(wijk.LineColor, 0x0000FFu);  // pure red
  EXPECT_EQ(wijk.FillColor, 0u);         // a short colour changes nothing
  EXPECT_EQ(wijk.OuterPolygonPoints.size(), 5u);
  EXPECT_EQ(wijk.InnerPolygonPoints.size(), 5u);
  EXPECT_NEAR(wijk.OuterPolygonPoints[0].x, 154900, 0.1);
  EXPECT_NEAR(wijk.OuterPolygonPoints[0].y, 462900, 0.1);
  const TKMLImportObject& trace = *ov.KMLObjects[2];
  EXPECT_EQ(trace.Naam, "Tracé");
  ASSERT_EQ(trace.LinePoints.size(), 6u);  // a separator before each string
  EXPECT_TRUE(trace.LinePoints[0].CollectionSeparator);
  EXPECT_TRUE(trace.LinePoints[3].CollectionSeparator);
  // A folder's name after a placemark stays out of it; the point is the last placemark's.
  EXPECT_EQ(ov.KMLObjects[3]->Naam, "Kast");
  EXPECT_EQ(ov.KMLObjects[1]->Naam, "Kern");
  EXPECT_EQ(ov.KMLObjects[3]->PinPoints.size(), 1u);

  // Refused, with a message, and the overlay as it was.
  struct Geval {
    const char* naam;
    std::string tekst;
  };
  const Geval slecht[] = {
      {"entity bomb", R"(<?xml version="1.0"?><!DOCTYPE kml [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;">]><kml><Placemark><name>&c;</name></Placemark></kml>)"},
      {"external entity", R"(<!DOCTYPE kml SYSTEM "file:///etc/passwd"><kml><Placemark/></kml>)"},
      {"broken", "<kml><Placemark><name>half"},
      {"no xml", "\x89PNG\r\n"},
  };
  for (const Geval& g : slecht) {
    std::string m;
    EXPECT_FALSE(ParseKML(ov, g.tekst, 0, m)) << g.naam;
    EXPECT_FALSE(m.empty()) << g.naam;
    EXPECT_EQ(ov.KMLObjects.size(), 4u) << g.naam;
  }
  std::string m;
  TKMLOverlay weg;
  weg.FileName = "/nonexistent/none.kml";
  EXPECT_FALSE(LoadKML(weg, 0, m));
  EXPECT_NE(m.find("none.kml"), std::string::npos);
  // Colours: eight hexadecimal digits or nothing.
  EXPECT_EQ(ReadKMLColor("ff00ff00"), 0x00FF00u);
  EXPECT_EQ(ReadKMLColor("7f123456"), 0x123456u);  // aabbggrr into $00BBGGRR
  EXPECT_FALSE(ReadKMLColor("ff00ff0"));
  EXPECT_FALSE(ReadKMLColor("ff00ff0g"));
  // Malformed numbers read as 0; the point is kept.
  TKMLOverlay nul;
  ASSERT_TRUE(ParseKML(nul, "<kml><Placemark><Point><coordinates>x,y nan,inf</coordinates></Point></Placemark></kml>", 1, m));
  EXPECT_EQ(nul.KMLObjects.at(0)->PinPoints.size(), 2u);
}

// Records the further objects of the open session.
class TSessieVenster : public test::TNepKaartVenster {
 public:
  using TNepKaartVenster::TNepKaartVenster;
  void ElektroExternalAlsoChanged(TKardonObject*) override { Oproepen.push_back("AlsoChanged"); }
};

TEST(KaartKML, OverlayRiskMarksTheConnectionsInsideOnce) {
  Opstelling o;
  TKnooppunt* k = o.Knoop(155000, 463000);
  TAansluiting* kern = o.Huis(k, 155000, 463000);   // in both areas
  TAansluiting* rand = o.Huis(k, 155090, 462950);   // in the outer one only
  TAansluiting* gat = o.Huis(k, 155060, 463000);    // in the hole
  TAansluiting* buiten = o.Huis(k, 155300, 463000);
  for (TAansluiting* a : {kern, rand, gat, buiten}) a->IX = a->GX, a->IY = a->GY;
  gat->Selected = true;
  TKMLOverlay ov;
  ov.FileName = "/data/kaart/wijk.kml";
  std::string m;
  ASSERT_TRUE(ParseKML(ov, KMLRond(155000, 463000), 0, m));
  TSessieVenster venster(o.n);
  EXPECT_EQ(SetOverlayRisk(venster, *o.n, ov, 0, 0, 1e7, 1e7), 2);
  EXPECT_TRUE(kern->Risico && rand->Risico);
  EXPECT_FALSE(gat->Risico || buiten->Risico);
  EXPECT_FALSE(gat->Selected);
  EXPECT_TRUE(kern->Selected && rand->Selected);
  EXPECT_EQ(kern->Bijzonderheden.Count(), 1);
  EXPECT_EQ(kern->Bijzonderheden[0], "Risico=wijk.kml");
  EXPECT_EQ(venster.Oproepen, (std::vector<std::string>{"ElektroToBeChanged", "AlsoChanged", "ElektroChanged"}));
  // Again: no second line. A box that holds no area's first point marks nothing.
  EXPECT_EQ(SetOverlayRisk(venster, *o.n, ov, 0, 0, 1e7, 1e7), 2);
  EXPECT_EQ(kern->Bijzonderheden.Count(), 1);
  EXPECT_EQ(SetOverlayRisk(venster, *o.n, ov, 0, 0, 10, 10), 0);
  // Refused by the window: nothing changes.
  kern->Risico = false;
  venster.Weiger = true;
  EXPECT_EQ(SetOverlayRisk(venster, *o.n, ov, 0, 0, 1e7, 1e7), -1);
  EXPECT_FALSE(kern->Risico);
}

TEST(KaartKML, OverlaysIntoTheSceneAndTheFrame) {
  Opstelling o;
  o.Knoop(155000, 463000);
  o.Toon();
  auto ov = std::make_unique<TKMLOverlay>();
  ov->FileName = "wijk.kml";
  ov->Color = 0x0000FF;
  ov->PmRadius = 30;
  std::string m;
  ASSERT_TRUE(ParseKML(*ov, KMLRond(155000, 463000), 0, m));
  TKMLOverlay* p = ov.get();
  o.kaart.KMLOverlayList.push_back(std::move(ov));
  o.kaart.BuildScene(false);
  const TKaartScene& s = o.kaart.SceneRecords;
  // Two rings of four sides, one of four, two strings of one: no line joins the strings.
  EXPECT_EQ(s.ImportLines.Count, 4 + 4 + 4 + 1 + 1);
  EXPECT_EQ(s.gImportLinesHair, s.ImportLines.Count);
  EXPECT_EQ(s.ImportPunten.Count, 1);
  EXPECT_EQ(s.Buffers[TSceneBuffer::ImportHairLine].Count(), 2u * s.ImportLines.Count);
  EXPECT_EQ(s.Buffers[TSceneBuffer::ImportPerimeter].Count(), 20u);
  EXPECT_EQ(s.ImportLines[0].color, PackARGB(192, 255, 0, 0));
  BouwFrame(o.kaart);
  auto telt = [&](TSceneBuffer b) {
    return std::count_if(s.Frame.Oproepen.begin(), s.Frame.Oproepen.end(),
                         [&](const TTekenOproep& c) { return c.Buffer == b; });
  };
  EXPECT_EQ(telt(TSceneBuffer::ImportHairLine), 1);
  EXPECT_EQ(telt(TSceneBuffer::Importpunten), 1);
  EXPECT_EQ(telt(TSceneBuffer::ImportPerimeter), 1);
  // Thick lines with a line width; nothing past the overlay's zoom level; a route hides them.
  p->Linewidth = 3;
  o.kaart.BuildScene(false);
  EXPECT_EQ(s.gImportLinesThick, s.ImportLines.Count);
  EXPECT_EQ(s.Buffers[TSceneBuffer::ImportThickLine].Count(), 6u * s.ImportLines.Count);
  o.Aan("KnptRouteActn");
  BouwFrame(o.kaart);
  EXPECT_EQ(telt(TSceneBuffer::ImportThickLine), 0);
  p->Zoomlevel = o.kaart.Beeld.zl - 1;
  o.kaart.BuildScene(false);
  EXPECT_EQ(s.ImportLines.Count, 0);
  EXPECT_EQ(s.ImportPunten.Count, 0);
}

// The placemarks' names lie on the map beside the node labels: at most 750, the nearest the
// view centre, in the overlay's colour; an overlay without a text size, hidden or past its
// zoom level shows none. Below zoom level 0 the house connections are labelled too, and the
// status bar says the zoom level.
TEST(KaartKML, ThePlacemarksNamesAreLabelledNearestFirst) {
  Opstelling o;
  TKnooppunt* k = o.Knoop(155000, 463000);
  TAansluiting* huis = o.Huis(k, 155010, 463010);
  huis->EditSymStrings.Add("Huis 7");
  k->EditUpStrings.Add("K");
  std::vector<std::string> status(5);
  o.kaart.StatusPanel = [&](int32_t i, const std::string& t) { status.at(static_cast<std::size_t>(i)) = t; };
  o.Toon();
  o.kaart.ZoomToBox(154800, 155200, 462800, 463200);
  auto ov = std::make_unique<TKMLOverlay>();
  ov->Color = 0x0000FF;  // red
  for (int i = 0; i < 760; ++i) {  // a spiral outwards from the centre: nearer first
    auto pm = std::make_unique<TKMLImportObject>();
    pm->Naam = "P";
    const double a = i * 0.3, r = 0.2 * i;
    double mx, my;
    ScreenToMap(o.kaart.Beeld, mx, my, o.kaart.Beeld.Breedte / 2.0, o.kaart.Beeld.Hoogte / 2.0);
    pm->PinPoints.push_back({static_cast<float>(mx + r * std::cos(a)), static_cast<float>(my + r * std::sin(a)), false});
    ov->KMLObjects.push_back(std::move(pm));
  }
  auto buiten = std::make_unique<TKMLImportObject>();  // outside the tiles
  buiten->Naam = "Ver";
  buiten->PinPoints.push_back({100000, 400000, false});
  ov->KMLObjects.push_back(std::move(buiten));
  TKMLOverlay* p = ov.get();
  o.kaart.KMLOverlayList.push_back(std::move(ov));
  TVertexBytes tekst;
  tekst.Stride = sizeof(TTreeVertex);
  EXPECT_EQ(KMLTeksten(o.kaart, tekst), 750);
  ASSERT_EQ(tekst.Count(), 6u * 750);
  TTreeVertex v;
  std::memcpy(&v, tekst.Bytes.data(), sizeof v);
  EXPECT_EQ(v.color, PackARGB(255, 255, 0, 0));
  // The farthest ten were dropped: every label lies within the 750th placemark's distance.
  const TPointF& laatste = p->KMLObjects[749]->PinPoints[0];
  double cx, cy, lx, ly;
  ScreenToMap(o.kaart.Beeld, cx, cy, o.kaart.Beeld.Breedte / 2.0, o.kaart.Beeld.Hoogte / 2.0);
  CoordToMapUnits(o.kaart.Beeld, cx, cy, cx, cy);
  CoordToMapUnits(o.kaart.Beeld, lx, ly, laatste.x, laatste.y);
  double verst = 0;
  for (std::size_t i = 0; i < tekst.Count(); i += 6) {
    std::memcpy(&v, tekst.Bytes.data() + i * sizeof v, sizeof v);
    verst = std::max(verst, std::hypot(v.x - cx, v.y - cy));
  }
  EXPECT_LT(verst, std::hypot(lx - cx, ly - cy) + 0.1);
  for (auto uit : std::vector<std::function<void()>>{[&] { p->TextSize = 0; }, [&] { p->Visible = false; },
                                                       [&] { p->Zoomlevel = o.kaart.Beeld.zl - 1; },
                                                       [&] { o.Aan("KnptRouteActn"); }}) {
    const int32_t ts = p->TextSize, zl = p->Zoomlevel;
    uit();
    TVertexBytes leeg;
    leeg.Stride = sizeof(TTreeVertex);
    EXPECT_EQ(KMLTeksten(o.kaart, leeg), 0);
    p->TextSize = ts, p->Zoomlevel = zl, p->Visible = true;
    o.Aan("KnptRouteActn", false);
  }
  // The frame holds the names among its scene texts, and the zoom level in the status bar.
  o.kaart.Render();
  EXPECT_GE(o.kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), 6u * 750);
  EXPECT_EQ(status[1], "Zoom:  " + FormatFloatDecimals(1, false, o.kaart.Beeld.zl));
  // House connections carry labels only below level 0 (the photo levels).
  o.kaart.KMLOverlayList.clear();
  o.opties.TekstZoomLevel = 20;
  o.kaart.Render();
  const std::size_t knopen = o.kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count();
  o.kaart.Beeld.zl = -1;
  o.kaart.Render();
  EXPECT_EQ(o.kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), knopen + 6u * 5);  // "Huis 7": five glyphs, the space only advances
  EXPECT_EQ(status[1], "Zoom:  " + FormatFloatDecimals(1, false, -1));
}

}  // namespace
}  // namespace kaartvlakken_test
}  // namespace wexa
