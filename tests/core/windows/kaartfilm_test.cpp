// The map's films, their play control and the head-up display on plain events and bytes:
// presses step the film within its ends, the timers loop, the control's quads and highlight,
// PD-Online files read into day rows, the colours at the film's step, the scale bar, the
// legend and the pointed-object panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <fstream>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/resultaten.h"
#include "core/windows/map/kaartaanraak.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaarthud.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/scenebouw.h"
#include "kaartnepvenster.h"
#include "kaartscenenet.h"
#include "platform/datetime.h"
#include "testmappen.h"

namespace wexa {
namespace kaartfilm_test {
namespace {

using test::Kaart;
using test::Net;
namespace fs = std::filesystem;

template <class V>
V Vertex(const TVertexBytes& vb, std::size_t i) {
  V v;
  std::memcpy(&v, vb.Bytes.data() + i * sizeof(V), sizeof(V));
  return v;
}

// A map over one network window with the timer calls recorded.
struct Film : Kaart {
  Net net;
  test::TNepKaartVenster voor{net.n};
  std::vector<std::string> timers;
  TKaartFilm& f = kaart.Film;
  Film() {
    voor.Blad = net.blad;
    vensters = {&voor};
    Toon();
    f.ZetTimer = [this](bool o, bool aan, int32_t) { timers.push_back(std::string(o ? "O" : "P") + (aan ? "+" : "-")); };
  }
  void Rijen(int32_t n) {
    f.bOntladingen = true;
    f.OntladingsData.assign(static_cast<std::size_t>(n), TRowOntladingen{});
    for (int32_t i = 0; i < n; ++i) f.OntladingsData[static_cast<std::size_t>(i)].Dag = 46000 + i;
  }
  void Druk(int32_t x, int32_t y = 30) {
    TMuis m;
    m.X = x, m.Y = y;
    kaart.MouseDown(m);
  }
};

TEST(KaartFilm, PressesStepTheShownFilmWithinItsEnds) {
  // Discharge film of 20 days: skip back from 3 stops at 0, skip forward near the end at the
  // last row; x = 179 is skip back (the left button wins a shared bound).
  struct Geval {
    int32_t start, x, y, verwacht;
  };
  for (const Geval g : {Geval{3, 160, 30, 0}, {15, 260, 30, 19}, {5, 179, 30, 0}, {5, 180, 30, 4}, {5, 240, 30, 6},
                        {19, 240, 30, 19}, {5, 240, 12, 5}, {5, 140, 30, 5}}) {
    Film t;
    t.Rijen(20);
    t.f.FilmVolgNr = g.start;
    t.Druk(g.x, g.y);
    EXPECT_EQ(t.f.FilmVolgNr, g.verwacht) << g.start << " at " << g.x << ", " << g.y;
  }
  // A profile of steps 1..5: a skip of (5 - 1) div 10 = 0 steps; steps stop at the ends.
  Film p;
  p.f.bPatroon = true;
  p.f.PatroonMin = 1, p.f.PatroonMax = 5, p.f.PatroonIdx = 3;
  p.Druk(160);
  EXPECT_EQ(p.f.PatroonIdx, 3);
  p.Druk(240), p.Druk(240), p.Druk(240);
  EXPECT_EQ(p.f.PatroonIdx, 5);
  p.Druk(190), p.Druk(190), p.Druk(190), p.Druk(190), p.Druk(190);
  EXPECT_EQ(p.f.PatroonIdx, 1);
  // A route along nodes of one leg: step forward stays at 0.
  Film r;
  r.f.bRoute = true;
  r.kaart.Acties["KnptRouteActn"].Checked = true;
  r.f.MultiRoute = {TRouteBeen{1200, 300}};
  r.Druk(240);
  EXPECT_EQ(r.f.RouteIdx, 0);
  // Nothing shown: a press there is the map's, not the control's.
  Film leeg;
  EXPECT_FALSE(InPlayControl(leeg.f, 240, 30));
}

// A press on the shown play control both steps the film and goes on as any press: the net
// location under it is picked and a pan starts; its release is no click.
TEST(KaartFilm, APressOnThePlayControlGoesOnAsAnyPress) {
  Film t;
  t.Rijen(20);
  t.f.FilmVolgNr = 5;
  double gx, gy;
  t.kaart.Grondpunt(236, 26, gx, gy);  // its label box reaches right and down over the press
  auto st = std::make_unique<TStation>();
  st->Naam = "OS";
  st->X = gx, st->Y = gy;
  TStation* station = st.get();
  t.kaart.Netlocaties.Stations.push_back(std::move(st));
  const int32_t klikken = t.kaart.Klikken;
  t.Druk(240);
  EXPECT_EQ(t.f.FilmVolgNr, 6);
  EXPECT_EQ(t.kaart.KaartSelectedStation, station);
  EXPECT_TRUE(t.kaart.bStartDragMap);
  TMuis m;
  m.X = 240, m.Y = 30;
  t.kaart.MouseUp(m);  // released where it was pressed: no click
  EXPECT_EQ(t.kaart.Klikken, klikken);
  EXPECT_FALSE(t.kaart.bStartDragMap);
  // Pressed there and moved: the map pans.
  const double x0 = t.kaart.xx;
  t.Druk(240);
  m.X = 280, m.Y = 60;
  t.kaart.MouseMove(m);
  EXPECT_TRUE(t.kaart.bDraggingMap);
  EXPECT_NE(t.kaart.xx, x0);
  t.kaart.MouseUp(m);
  EXPECT_EQ(t.kaart.Klikken, klikken);
}

TEST(KaartFilm, PlayPauseAndTimersLoop) {
  Film t;
  t.Rijen(3);
  t.Druk(216);  // paused discharge film: it starts
  EXPECT_TRUE(t.f.TimerOntladingen);
  t.Druk(216);  // again: both stop
  EXPECT_FALSE(t.f.TimerOntladingen);
  EXPECT_FALSE(t.f.TimerPatroon);
  EXPECT_EQ(t.timers, (std::vector<std::string>{"O+", "O-"}));
  // The discharge timer loops over the rows.
  t.f.FilmVolgNr = 1;
  TimerOntladingenTimer(t.kaart);
  EXPECT_EQ(t.f.FilmVolgNr, 2);
  TimerOntladingenTimer(t.kaart);
  EXPECT_EQ(t.f.FilmVolgNr, 0);
  // The profile: play starts its timer, which walks to the last step and back to the first.
  Film p;
  p.f.bPatroon = true;
  p.f.PatroonMin = 1, p.f.PatroonMax = 2, p.f.PatroonIdx = 1;
  p.Druk(216);
  EXPECT_TRUE(p.f.TimerPatroon);
  TimerPatroonTimer(p.kaart);
  EXPECT_EQ(p.f.PatroonIdx, 2);
  TimerPatroonTimer(p.kaart);
  EXPECT_EQ(p.f.PatroonIdx, 1);
  // Without a network in front the timers show nothing and do not step.
  p.vensters.clear();
  TimerPatroonTimer(p.kaart);
  EXPECT_EQ(p.f.PatroonIdx, 1);
}

TEST(KaartFilm, ControlQuadsKnobAndHighlight) {
  Film t;
  t.Rijen(11);
  auto vb = [&]() -> const TVertexBytes& { return t.kaart.SceneRecords.Buffers[TSceneBuffer::PlayControl]; };
  auto knop = [&](int32_t quad) { return Vertex<TTexturedScreenVertex>(vb(), 6 * static_cast<std::size_t>(quad)); };
  const uint32_t geel = PackARGB(255, 255, 255, 0), grijs = PackARGB(255, 90, 90, 90);
  // First row: the knob at 124..128; last row at 304..308.
  BuildPlayControl(t.kaart, 0, 0);
  ASSERT_EQ(vb().Count(), 54u);
  EXPECT_FLOAT_EQ(knop(3).x, 124);
  EXPECT_FLOAT_EQ(Vertex<TTexturedScreenVertex>(vb(), 19).x, 128);
  t.f.FilmVolgNr = 10;
  BuildPlayControl(t.kaart, 0, 0);
  EXPECT_FLOAT_EQ(knop(3).x, 304);
  // The mouse at (179, 30): skip back (quad 8) is yellow, step back (quad 6) grey.
  EXPECT_TRUE(BuildPlayControl(t.kaart, 179, 30));
  EXPECT_EQ(knop(7).color, geel);
  EXPECT_EQ(knop(5).color, grijs);
  EXPECT_EQ(t.f.Gemarkeerd, TFilmKnop::SkipTerug);
  // A running film: at (216, 30) the pause button is yellow.
  t.f.TimerOntladingen = true;
  BuildPlayControl(t.kaart, 216, 30);
  EXPECT_EQ(t.f.Gemarkeerd, TFilmKnop::Pauze);
  EXPECT_EQ(knop(4).color, geel);
  // Both timers running: only play/pause can be highlighted.
  t.f.TimerPatroon = true;
  BuildPlayControl(t.kaart, 240, 30);
  EXPECT_FALSE(t.f.bDrawSelectedPlayControl);
  EXPECT_EQ(t.f.Gemarkeerd, TFilmKnop::Geen);
  // A film of one row, and a profile of one step, keep the knob at the start (no division by 0).
  Film een;
  een.Rijen(1);
  BuildPlayControl(een.kaart, 0, 0);
  EXPECT_FLOAT_EQ(Vertex<TTexturedScreenVertex>(een.kaart.SceneRecords.Buffers[TSceneBuffer::PlayControl], 18).x, 124);
  een.f.bOntladingen = false;
  een.f.bPatroon = true;
  een.f.PatroonMin = een.f.PatroonMax = een.f.PatroonIdx = 0;
  EXPECT_EQ(KnopPositie(een.kaart), 0);
  // The frame draws the control: four plain quads, the five buttons by their pictures.
  t.kaart.Render();
  int32_t knoppen = 0;
  for (const TTekenOproep& o : t.kaart.SceneRecords.Frame.Oproepen)
    if (o.Buffer == TSceneBuffer::PlayControl) knoppen += o.Beeld == TPuntBeeld::Iconen ? o.Aantal : 0;
  EXPECT_EQ(knoppen, 30);
}

TEST(KaartFilm, DischargeFilesIntoDayRows) {
  const fs::path map = test::RunMap() / "kaartfilm_test";
  fs::create_directories(map);
  auto schrijf = [&](const char* naam, const char* inhoud) {
    std::ofstream(map / naam) << inhoud;
    return (map / naam).string();
  };
  // Two files with the same day add per segment; the day between the first and the last has
  // no data; position 1 and value 1.0 are skipped; ";" separates fields, "," is a decimal.
  const std::string a = schrijf("a.txt", "kop\nDATE-TIME;TIME;POS;VAL;X\n01-03-2025;10:00;500;2,5;0\n"
                                         "01-03-2025;11:00;1;9;0\n01-03-2025;11:00;600;1.0;0\n\n");
  const std::string b = schrijf("b.txt", "RISKVALUE\n01-03-2025 12:00 510 1.5\n03-03-2025 12:00 0 4\n");
  Net net;
  TKnooppunt* k1 = net.Knoop(155000, 463000);
  TKnooppunt* k2 = net.Knoop(155010, 463000);
  auto* kabel = dynamic_cast<TKabel*>(net.Tak(2, k1, k2));
  ASSERT_NE(kabel, nullptr);
  if (kabel->Kabeldelen.empty()) AddCablePart(kabel, false);
  kabel->Kabeldelen[0]->Lengte = 10;
  TKaartFilm f;
  ASSERT_TRUE(LoadDischargeFiles(f, *kabel, {a, b}));
  EXPECT_EQ(f.SegmentCount, 5);  // 10 m: one segment per 2 m
  EXPECT_TRUE(f.bRiskLevel);
  ASSERT_EQ(f.OntladingsData.size(), 3u);
  EXPECT_EQ(f.OntladingsData[0].Dag, EncodeDate(2025, 3, 1));
  EXPECT_FLOAT_EQ(f.OntladingsData[0].Ontladingen[3], 4.0f);  // 500 and 510 of 1000: segment 3
  EXPECT_TRUE(f.OntladingsData[1].Ontladingen.empty());  // every entry of a day without data counts as -1
  EXPECT_FLOAT_EQ(f.OntladingsData[2].Ontladingen[1], 4.0f);
  EXPECT_NE(f.SelectedOntladingenTak, nullptr);
  // 3000 m: at most 1000 segments.
  kabel->Kabeldelen[0]->Lengte = 3000;
  TKaartFilm lang;
  ASSERT_TRUE(LoadDischargeFiles(lang, *kabel, {a}));
  EXPECT_EQ(lang.SegmentCount, 1000);
  // A bad date, a position past the cable's end and a missing file end the reading: false,
  // the rows read before stay.
  const std::string slecht = schrijf("c.txt", "DATE-TIME\n02-03-2025 1:00 100 2 0\n32-13-2025 1:00 100 2 0\n");
  const std::string voorbij = schrijf("d.txt", "DATE-TIME\n05-03-2025 1:00 1000 2 0\n");
  for (const std::vector<std::string>& bestanden :
       {std::vector<std::string>{a, slecht}, {a, voorbij}, {a, (map / "weg.txt").string()}}) {
    TKaartFilm g;
    EXPECT_FALSE(LoadDischargeFiles(g, *kabel, bestanden)) << bestanden.back();
    EXPECT_FALSE(g.OntladingsData.empty());
  }
  TKaartFilm niets;
  EXPECT_FALSE(LoadDischargeFiles(niets, *kabel, {schrijf("e.txt", "nothing here\n")}));
}

TEST(KaartFilm, CalendarTextsAndPatternValues) {
  EXPECT_EQ(FormatPatternValue(12.4), "12");
  EXPECT_EQ(FormatPatternValue(1000), "1000");
  EXPECT_EQ(FormatPatternValue(EncodeDate(2025, 3, 1) + 0.5), ShortTimeToText(0.5));
  EXPECT_EQ(MaandNaam(3), "Maart");
  EXPECT_EQ(DagNaam(DayOfWeekSundayFirst(EncodeDate(2025, 3, 1))), "Zaterdag");
  // The discharge film's date: month, year, day and weekday, centred over the box.
  Film t;
  t.Rijen(1);
  TVertexBytes vb;
  PlayControlTeksten(t.kaart, vb);
  int jaar, maand, dag;
  DecodeDate(46000, jaar, maand, dag);
  const std::string m = MaandNaam(maand);
  const std::size_t glyphen = m.size() + 4 + std::to_string(dag).size() + DagNaam(DayOfWeekSundayFirst(46000)).size();
  EXPECT_EQ(vb.Count(), 6 * glyphen);
  const auto eerste = Vertex<TTexturedScreenVertex>(vb, 0);
  EXPECT_FLOAT_EQ(eerste.y, 10);
  EXPECT_FLOAT_EQ(eerste.x, static_cast<float>((95 - std::lround(7.6 * static_cast<double>(m.size()))) / 2 + 8));
  // A route by nodes with one entry shows no figures; with two, five lines.
  Film r;
  r.f.bRoute = true;
  r.kaart.Acties["KnptRouteActn"].Checked = true;
  r.f.MultiRoute = {TRouteBeen{1500, 120}};
  TVertexBytes geen;
  PlayControlTeksten(r.kaart, geen);
  EXPECT_EQ(geen.Count(), 0u);
  r.f.MultiRoute.push_back(TRouteBeen{500, 60});
  PlayControlTeksten(r.kaart, geen);
  EXPECT_GT(geen.Count(), 0u);
}

TEST(KaartFilm, ColoursAndBarsFollowTheProfileStep) {
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  TKnooppunt* b = net.Knoop(155100, 463000);
  TTak* t = net.Tak(2, a, b);
  net.n->LFSubResultaat = sbLFp;
  net.n->LFResult = new TLFNetwerkResult();
  net.n->LFResult->ViewIndex = -1;
  for (TKnooppunt* k : {a, b}) net.LF(k, {0, 0.4f, 0.32f, 0.4f}, {true, true, true, false});
  net.LF(t, {0, 10, 120, 50}, {true, true, true, false});
  test::TNepKaartVenster voor(net.n);
  net.InResultaat(voor, bLF);
  Kaart k;
  k.vensters = {&voor};
  k.Toon();
  TKleurInvoer in = KleurInvoer(k.kaart);
  in.OnTop = &voor;
  in.ColorRange = in.ColorRangeU = in.ColorRangeLoad = true;
  in.MinPuValue = 0.8, in.MaxPuValue = 1.2;
  in.bPatroon = true;
  auto knoop = [&](int32_t stap) {
    in.PatroonIdx = stap;
    uint8_t r = 1, g = 2, bl = 3;
    NodeColour(in, a, &voor, r, g, bl);
    return PackARGB(255, r, g, bl);
  };
  // Step 1 at 1.0 pu is green; step 2 at 0.8 pu the low end; step 3 not calculated: the base.
  EXPECT_EQ(knoop(1), PackARGB(255, 89, 254, 62));
  EXPECT_EQ(knoop(2), PackARGB(255, 53, 66, 255));
  uint8_t r, g, bl;
  ColorToRGB(in.InactiefNetKleur, r, g, bl);
  EXPECT_EQ(knoop(3), PackARGB(255, r, g, bl));
  // The branch's loading at the step; the LF filter band outside the colour range.
  in.PatroonIdx = 2;
  uint8_t tr = 0, tg = 0, tb = 0;
  BranchColour(in, t, &voor, tr, tg, tb);
  uint8_t er = 0, eg = 0, eb = 0;
  ColorRangeColour(in, bLF, 1.2, er, eg, eb);
  EXPECT_EQ(PackARGB(255, tr, tg, tb), PackARGB(255, er, eg, eb));
  in.ColorRange = false;
  in.LFfilter = in.LFfilterI = true;
  BranchColour(in, t, &voor, tr, tg, tb);
  ColorToRGB(in.TakFilterKleurNiet, er, eg, eb);
  EXPECT_EQ(PackARGB(255, tr, tg, tb), PackARGB(255, er, eg, eb));
  // The cone stands at the film's step (0.8 pu: sqrt(0.2) x 3), one per node, and the
  // network's view index is set back after the build.
  k.kaart.Film.bPatroon = true;
  k.kaart.Film.PatroonIdx = 2;
  for (const char* n : {"DrieDgrafiekActn", "CalcResultActn"}) k.kaart.Acties[n].Enabled = k.kaart.Acties[n].Checked = true;
  Build3DObjects(k.kaart);
  ASSERT_EQ(k.kaart.SceneRecords.DrieDObjects.Count, 2);
  EXPECT_NEAR(k.kaart.SceneRecords.DrieDObjects[0].capheight, std::sqrt(0.2) * 3, 1e-5);
  EXPECT_EQ(net.n->LFResult->ViewIndex, -1);
}

TEST(SceneStaven, CustomerCountsAndCapacitiesStackFromTheGround) {
  Net net;
  TKnooppunt* a = net.Knoop(155000, 463000);
  auto* last = dynamic_cast<TBelasting*>(CreateElement(7, a));
  ASSERT_NE(last, nullptr);
  if (std::find(a->ElementLijst.begin(), a->ElementLijst.end(), last) == a->ElementLijst.end())
    a->ElementLijst.push_back(last);
  last->ForceUndeleted = true;
  last->_Closed = last->s_L1 = last->s_L2 = last->s_L3 = true;
  last->Kleinverbruikers = 100, last->Grootverbruikers = 2;
  last->PIR_Wind = 0.5, last->PIR_Zonnepanelen = 0.25;
  test::TNepKaartVenster voor(net.n);
  voor.Blad = net.blad;
  Kaart k;
  k.vensters = {&voor};
  k.Toon();
  const TKaartScene& s = k.kaart.SceneRecords;
  auto bouw = [&](const char* modus) {
    for (const char* n : {"NumbCustActn", "PIRActn", "LoadGenActn", "CalcResultActn"})
      k.kaart.Acties[n].Checked = std::string(n) == modus;
    k.kaart.Acties[modus].Enabled = true;
    Build3DObjects(k.kaart);
  };
  // Small consumers red at the bottom, no royal layer, large consumers blue on top.
  bouw("NumbCustActn");
  ASSERT_EQ(s.DrieDObjects.Count, 2);
  EXPECT_FLOAT_EQ(s.DrieDObjects[0].barheight, 0.5f);
  EXPECT_EQ(s.DrieDObjects[0].color1, SceneColour(0x0000FF, 100));
  EXPECT_FLOAT_EQ(s.DrieDObjects[1].z, 0.5f);
  EXPECT_EQ(s.DrieDObjects[1].color1, SceneColour(0xFF0000, 100));
  // Capacities: wind green under solar orange.
  bouw("PIRActn");
  ASSERT_EQ(s.DrieDObjects.Count, 2);
  EXPECT_EQ(s.DrieDObjects[0].color1, SceneColour(0x00A653, 100));
  EXPECT_FLOAT_EQ(s.DrieDObjects[1].z, 0.5f);
  EXPECT_EQ(s.DrieDObjects[1].color1, SceneColour(0x2095FF, 100));
}

TEST(KaartAanraak, PinchPanTiltRotateLockAndTheCompass) {
  Film t;
  TKaartVenster& k = t.kaart;
  auto gebaar = [&](TGebaarSoort soort, int32_t x, int32_t y, bool begin, bool eind, double hoek = 0, double afstand = 0) {
    TGebaar g;
    g.Soort = soort, g.X = x, g.Y = y, g.Begin = begin, g.Eind = eind, g.Hoek = hoek, g.Afstand = afstand;
    EXPECT_TRUE(PaintBoxGesture(k, g));
  };
  // A pinch of 5 pixels or less does not zoom; a wider one does.
  const double mpix = k.Beeld.mpix, zz = k.Beeld.zz;
  gebaar(TGebaarSoort::Zoom, 0, 0, true, false, 0, 100);
  gebaar(TGebaarSoort::Zoom, 0, 0, false, false, 0, 105);
  EXPECT_EQ(k.Beeld.mpix, mpix);
  EXPECT_EQ(k.Beeld.zz, zz);
  gebaar(TGebaarSoort::Zoom, 0, 0, false, false, 0, 140);
  EXPECT_TRUE(k.Beeld.mpix != mpix || k.Beeld.zz != zz);
  // A pan from the outer 1/25 of the width tilts, stopping at 1.5; x on the bound does not.
  const int32_t w = k.Beeld.Breedte;
  gebaar(TGebaarSoort::Pan, w / 25 - 1, 500, true, false);
  gebaar(TGebaarSoort::Pan, w / 25 - 1, 0, false, false);
  EXPECT_DOUBLE_EQ(k.angle_y, 1.5);
  gebaar(TGebaarSoort::Pan, w / 25 - 1, 0, false, true);
  EXPECT_FALSE(k.Aanraak.TiltTouch);
  const double xx = k.xx;
  gebaar(TGebaarSoort::Pan, w / 25, 300, true, false);
  EXPECT_FALSE(k.Aanraak.TiltTouch);
  gebaar(TGebaarSoort::Pan, w / 25 + 40, 300, false, false);
  EXPECT_NE(k.xx, xx);
  // Rotating past pi goes on at -pi; turns of 3 degrees or less change nothing.
  k.angle_z = 3.1;
  gebaar(TGebaarSoort::Draai, 0, 0, true, false);
  gebaar(TGebaarSoort::Draai, 0, 0, false, false, 0.05);
  EXPECT_DOUBLE_EQ(k.angle_z, 3.1);
  gebaar(TGebaarSoort::Draai, 0, 0, false, false, 0.1);
  EXPECT_NEAR(k.angle_z, 3.2 - 2 * M_PI, 1e-12);
  // After a two-finger tap panning no longer moves the map, until the next tap.
  gebaar(TGebaarSoort::TweeVingerTik, 0, 0, false, false);
  EXPECT_TRUE(k.LockTouch);
  const double vast = k.xx;
  gebaar(TGebaarSoort::Pan, 400, 300, true, false);
  gebaar(TGebaarSoort::Pan, 480, 300, false, false);
  EXPECT_EQ(k.xx, vast);
  gebaar(TGebaarSoort::TweeVingerTik, 0, 0, false, false);
  EXPECT_FALSE(k.LockTouch);
  // The compass: a click 30 pixels from it does nothing, 29 pixels sets the view flat.
  k.angle_y = 0.7;
  k.MouseOrgX = k.Beeld.Breedte - 50 + 30, k.MouseOrgY = 50;
  EXPECT_FALSE(CompassClick(k));
  EXPECT_EQ(k.angle_y, 0.7);
  k.MouseOrgX = k.Beeld.Breedte - 50 + 29;
  EXPECT_TRUE(CompassClick(k));
  EXPECT_EQ(k.angle_y, 0);
  EXPECT_EQ(k.angle_z, 0);
}

TEST(KaartHud, ScaleBarTargetsAndTexts) {
  // 100 metres measure 15 pixels: r = 100 (200 m would measure 30), q = 15, a tenth of the
  // 500 m bar is 50.
  TKaartBeeld b;
  b.CoordSysteem = 0;
  b.Breedte = 800, b.Hoogte = 600;
  b.mpix = 100.0 / 15 / 0.826;
  double L = 0;
  EXPECT_NEAR(ScaleBarSegment(b, 0, 8, L), 15, 1e-6);
  EXPECT_DOUBLE_EQ(L, 50);
  EXPECT_EQ(ScaleBarText(L), "500 m");
  // Metres up to 999, then kilometres.
  EXPECT_EQ(ScaleBarText(99.9), "999 m");
  EXPECT_EQ(ScaleBarText(100), "1 km");
  // Web maps: zoom 19 by the view height; above 19 (20, 21) as 19, so the bar stays put.
  for (auto [z, zz, doel] : {std::tuple{19, 1.2, 2.0}, {19, 0.0, 10.0}, {19, 1.95, 0.5}, {21, 0.0, 10.0},
                             {13, 0.0, 1000.0}, {4, 0.0, 1000000.0}})
    EXPECT_DOUBLE_EQ(ScaleBarTarget(z, zz), doel) << z << " " << zz;
}

// The scale bar measures the ground the camera shows at the centre of the view: a higher
// base or a tilt changes the metres a pixel covers, and the bar's length in metres over its
// pixels follows them. Looking straight down from the lowest base it is the flat view's bar.
TEST(KaartHud, TheScaleBarFollowsTheCameraHeightAndTilt) {
  Kaart k;
  k.Toon();
  TKaartVenster& v = k.kaart;
  // Ground metres per pixel at the centre of the view through the camera.
  auto grondPerPixel = [&] {
    const TKaartStand s = KaartStand(v);
    CBaseCamera cam;
    ZetKaartCamera(cam, s);
    double x1, y1, x2, y2;
    EXPECT_TRUE(ScreenToGround(cam.GetViewMatrix(), cam.GetProjMatrix(), s.Breedte, s.Hoogte, s.Breedte / 2.0 - 100,
                               s.Hoogte / 2.0, x1, y1));
    EXPECT_TRUE(ScreenToGround(cam.GetViewMatrix(), cam.GetProjMatrix(), s.Breedte, s.Hoogte, s.Breedte / 2.0 + 100,
                               s.Hoogte / 2.0, x2, y2));
    return std::hypot(x2 - x1, y2 - y1) * v.Beeld.TileSize * v.Beeld.mpix / 200;
  };
  auto balkPerPixel = [&] {
    double L = 0;
    const double q = ScaleBarSegment(v.Beeld, v.Beeld.zz, v.Beeld.zl, L, CameraSchaal(KaartStand(v)));
    EXPECT_GT(q, 0);
    return 10 * L / (5 * q);
  };
  double L0 = 0;
  const double q0 = ScaleBarSegment(v.Beeld, v.Beeld.zz, v.Beeld.zl, L0);
  struct Geval {
    double baseZ, kanteling, draai;
  };
  for (const Geval& g : {Geval{-2, 0, 0}, Geval{-2, 0.9, 0.5}, Geval{-12, 0, 0}, Geval{-20, 0.6, 0}, Geval{-20, 1.3, 2}}) {
    v.SceneStaat.BaseZ = g.baseZ;
    v.angle_y = g.kanteling;
    v.angle_z = g.draai;
    EXPECT_NEAR(balkPerPixel() / grondPerPixel(), 1, 0.01) << g.baseZ << " " << g.kanteling;
  }
  // Straight down from the lowest base: exactly the bar of the flat view.
  v.SceneStaat.BaseZ = -2;
  v.angle_y = v.angle_z = 0;
  EXPECT_EQ(CameraSchaal(KaartStand(v)), 1);
  // Ten times higher the bar's text says ten times more ground (500 m on the flat view's 50 m).
  v.SceneStaat.BaseZ = -20;
  double L = 0;
  const double q = ScaleBarSegment(v.Beeld, v.Beeld.zz, v.Beeld.zl, L, CameraSchaal(KaartStand(v)));
  EXPECT_NEAR((L / q) / (L0 / q0), (20 - v.Beeld.zz) / (2 - v.Beeld.zz), 0.01 * (L / q) / (L0 / q0));
  // Web maps: the target moves out by the levels the camera rose.
  v.Beeld.CoordSysteem = 1;
  const double f = CameraSchaal(KaartStand(v));
  double Lw0 = 0, Lw = 0;
  ScaleBarSegment(v.Beeld, 0, 10, Lw0);
  ScaleBarSegment(v.Beeld, 0, 10, Lw, f);
  EXPECT_GT(Lw, 4 * Lw0);
}

TEST(KaartHud, FrameLegendAndDrawCalls) {
  Film t;
  TKaartVenster& k = t.kaart;
  auto misc = [&](std::size_t i) { return Vertex<TScreenVertex>(k.SceneRecords.Buffers[TSceneBuffer::Misc], i); };
  auto kaderGetekend = [&] {
    const THudDelen d = BouwHud(k);
    k.Render();
    return std::any_of(k.SceneRecords.Frame.Oproepen.begin(), k.SceneRecords.Frame.Oproepen.end(),
                       [&](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::Misc && o.Eerste == d.Kader; });
  };
  // The frame: not outside edit mode; touch locked, drawn in blue all the same.
  EXPECT_FALSE(kaderGetekend());
  EXPECT_EQ(misc(0).color, PackARGB(156, 255, 0, 0));
  k.LockTouch = true;
  EXPECT_TRUE(kaderGetekend());
  EXPECT_EQ(misc(0).color, PackARGB(156, 0, 0, 255));
  // The legend: the bottom swatch for the low end, each value written.
  k.Acties["ColorRangeActn"].Enabled = k.Acties["ColorRangeActn"].Checked = true;
  k.Acties["ColorRangeUActn"].Enabled = k.Acties["ColorRangeUActn"].Checked = true;
  t.voor.Resultaat = bLF;
  k.SceneStaat.MinPuValue = 0.8, k.SceneStaat.MaxPuValue = 1.2;
  const THudDelen d = BouwHud(k);
  ASSERT_EQ(d.LegendaAantal, 17 * 6);
  const auto swatch = misc(static_cast<std::size_t>(d.Legenda + 6 + 1));
  EXPECT_EQ(swatch.color, PackARGB(150, 53, 66, 255));
  EXPECT_FLOAT_EQ(swatch.y, static_cast<float>(k.Beeld.Hoogte - 50));
  // A calculation kind without a scale: black swatches.
  t.voor.Resultaat = bIEC;
  EXPECT_EQ(misc(static_cast<std::size_t>(BouwHud(k).Legenda + 6)).color, PackARGB(150, 0, 0, 0));
}

TEST(KaartHud, PointedPanelsSizedPlacedAndMarked) {
  Film t;
  TKaartVenster& k = t.kaart;
  TKnooppunt* a = t.net.Knoop(155000, 463000);
  TKnooppunt* b = t.net.Knoop(155050, 463000);
  k.Beeld.Breedte = 1000, k.Beeld.Hoogte = 600;
  auto& w = k.Wijzen;
  // A node with an empty text: a panel 30 wide with its icon; near the bottom it opens 52 higher.
  w.PointedKnooppunt = a;
  k.MuisX = 100, k.MuisY = 300;
  BouwHud(k);
  EXPECT_EQ(w.PointedInfoWidth, 30);
  EXPECT_EQ(w.PointedInfoY, 316);
  EXPECT_EQ(k.SceneRecords.Buffers[TSceneBuffer::InfoIconen].Count(), 6u);
  k.MuisY = 570;
  BouwHud(k);
  EXPECT_EQ(w.PointedInfoY, 570 - 52 + 16);
  // Near the right edge it moves left by its width + 4 and 16 up.
  a->EditUpStrings.Add("Knooppunt met een lange naam");
  k.MuisX = 990, k.MuisY = 300;
  BouwHud(k);
  EXPECT_EQ(w.PointedInfoX, 990 - w.PointedInfoWidth - 4);
  EXPECT_EQ(w.PointedInfoY, 300 - 16 + 16);
  // Too wide for either side of the mouse: against the right edge, never beyond the left one.
  k.Beeld.Breedte = 300;
  k.MuisX = 150;
  BouwHud(k);
  ASSERT_GT(w.PointedInfoWidth, 150);
  EXPECT_EQ(w.PointedInfoX, 300 - w.PointedInfoWidth);
  k.Beeld.Breedte = 1000;
  // Line objects: a branch open at both sides gets two icons and two flags; a house
  // connection never a second flag; in result mode the end texts are the end nodes' results.
  w.PointedKnooppunt = nullptr;
  TTak* tak = t.net.Tak(2, a, b);
  tak->First_s_L1 = tak->First_s_L2 = tak->First_s_L3 = false;
  tak->Sec_s_L1 = tak->Sec_s_L2 = tak->Sec_s_L3 = false;
  TAansluiting* huis = CreateHouseConnection(b);
  if (std::find(b->ElementLijst.begin(), b->ElementLijst.end(), huis) == b->ElementLijst.end())
    b->ElementLijst.push_back(huis);
  huis->Knooppunt = b;
  b->ResultUpStrings.Add("231 V");
  t.voor.ResultMode = true;
  w.bTekenBlink = true;
  w.PointedKardonObjects = {TPointedKardonObject{tak}, TPointedKardonObject{huis}};
  k.MuisX = 100, k.MuisY = 100;
  BouwHud(k);
  EXPECT_EQ(w.PointedKardonObjects[0].Vlag1 + w.PointedKardonObjects[0].Vlag2, 2);
  EXPECT_EQ(w.PointedKardonObjects[1].Vlag2, 0);
  EXPECT_EQ(w.PointedKardonObjects[0].TextKnp2, "231 V");
  EXPECT_EQ(w.PointedKardonObjects[1].Icon2, 2);
  EXPECT_GE(w.PointedInfoWidth, 150);
  const std::size_t quads = k.SceneRecords.Buffers[TSceneBuffer::InfoIconen].Count() / 6;
  EXPECT_EQ(quads, 4u + 2u + (w.PointedKardonObjects[1].Vlag1 ? 1u : 0u));
  // A hundred pointed objects: 90 row backgrounds, a line for every one.
  w.PointedKardonObjects.assign(100, TPointedKardonObject{tak});
  const THudDelen d = BouwHud(k);
  EXPECT_EQ(d.RijenAantal, 90 * 6);
  EXPECT_EQ(k.SceneRecords.Buffers[TSceneBuffer::InfoLijnen].Count(), 100u * 6);
  // The row under the mouse is opaque white, the others shade to grey.
  w.nSelectedKardonObject = 2;
  const THudDelen e = BouwHud(k);
  EXPECT_EQ(Vertex<TScreenVertex>(k.SceneRecords.Buffers[TSceneBuffer::Misc], static_cast<std::size_t>(e.Rijen + 6)).color,
            PackARGB(255, 255, 255, 255));
  EXPECT_EQ(Vertex<TScreenVertex>(k.SceneRecords.Buffers[TSceneBuffer::Misc], static_cast<std::size_t>(e.Rijen + 1)).color,
            PackARGB(192, 156, 156, 156));
}

}  // namespace
}  // namespace kaartfilm_test
}  // namespace wexa
