// The map's measure and route modes on plain mouse events over a small network in the national
// grid: the four switches, measured polylines, the lengths of the selection, and road routes
// asked of a routing service that a test server on 127.0.0.1 plays; also the provider's map
// images from a mapping service played the same way.
#include "core/windows/map/kaartroute.h"

#include <gtest/gtest.h>


#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>
#include <thread>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaartsoap.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/providerkaart.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/tegels.h"
#include "kaartnepvenster.h"
#include "kaartsoapnep.h"
#include "lusserver.h"
#include "platform/beeldcodec.h"
#include "platform/uifake.h"
#include "testmappen.h"

namespace wexa {
namespace kaartroute_test {
namespace {

namespace fs = std::filesystem;
using test::TLusServer;

const std::string& kNs = test::kKaartNs;
const std::string kFout = test::SoapFout("Token onbekend");
constexpr auto Antwoord = test::SoapAntwoord;

// The two markers of a route request, from and to.
std::vector<std::pair<double, double>> Punten(const std::string& verzoek) {
  std::vector<std::pair<double, double>> p;
  static const std::regex r("<X>([-0-9.]+)</X><Y>([-0-9.]+)</Y>");
  for (std::sregex_iterator i(verzoek.begin(), verzoek.end(), r), e; i != e; ++i)
    p.emplace_back(std::stod((*i)[1]), std::stod((*i)[2]));
  return p;
}

// A road route as a routing service would plan it: from A north, then east to B, one
// direction per corner; distance along it, 10 m/s.
std::string RouteAntwoord(const std::string& verzoek) {
  const auto p = Punten(verzoek);
  if (p.size() != 2) return kFout;
  const auto [ax, ay] = p[0];
  const auto [bx, by] = p[1];
  const double d = std::abs(by - ay) + std::abs(bx - ax);
  auto c = [](double x, double y) {
    return "<X>" + std::to_string(std::llround(x)) + "</X><Y>" + std::to_string(std::llround(y)) + "</Y>";
  };
  return Antwoord("Plan", "<PlanResult><Distance>" + std::to_string(d) + "</Distance><Time>" + std::to_string(d / 10) +
                              "</Time><Geometry><Coordinate>" + c(ax, ay) + "</Coordinate><Coordinate>" + c(ax, by) +
                              "</Coordinate><Coordinate>" + c(bx, by) + "</Coordinate></Geometry><Directions>"
                              "<Direction><AdviceText>Vertrek</AdviceText><Type>Route</Type><Distance>0</Distance>"
                              "<Time>0</Time><Coordinate>" + c(ax, ay) + "</Coordinate></Direction>"
                              "<Direction><AdviceText>Rechtsaf</AdviceText><Type>Route</Type><Distance>0</Distance>"
                              "<Time>0</Time><Coordinate>" + c(ax, by) + "</Coordinate></Direction></Directions>"
                              "</PlanResult>");
}

// Six nodes in the national grid, 40 m apart on a row, the first two joined by a cable over a
// route, the next two by a cable without one; a house connection with a route of its own.
class Route : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Strict = false;
    CreateProgramOptions();
    net = CreateNetwork();
    blad = CreateSheet(net);
    net->SheetLijst.push_back(blad);
    for (int i = 0; i < 6; ++i) {
      TKnooppunt* k = CreateNode(net);
      pres.push_back(AddNodePresentation(k, blad, 0, 0));
      net->KnoopLijst.push_back(k);
      k->Naam = "K" + std::to_string(i + 1);
      k->GX = 155000 + 40.0 * i;
      k->GY = 463000 + (i % 2) * 30.0;
      k->Unom = 0.4;
    }
    for (int i : {0, 2}) {
      TKabel* c = CreateCable(net, K(i), K(i + 1));
      TTakPresentatie* p = AddBranchPresentation(c, blad);
      p->FirstKnooppuntPresentatie = pres[static_cast<std::size_t>(i)];
      p->SecKnooppuntPresentatie = pres[static_cast<std::size_t>(i + 1)];
      net->TakLijst.push_back(c);
    }
    auto punt = [](double x, double y) {
      auto* p = new TGeoPunt;
      p->X = x, p->Y = y;
      return p;
    };
    // 30 m up, 40 m across: 70 m of route where the nodes lie 50 m apart.
    C(0)->GeoSeriesLijst.emplace_back();
    for (auto [x, y] : {std::pair{155000.0, 463000.0}, {155000.0, 463030.0}, {155040.0, 463030.0}})
      C(0)->GeoSeriesLijst.back().push_back(punt(x, y));
    aansluiting = CreateHouseConnection(K(5));
    static_cast<TElementPresentatie*>(AddElementPresentation(aansluiting, blad))->KnooppuntPresentatie = pres[5];
    K(5)->ElementLijst.push_back(aansluiting);
    aansluiting->GX = 155200, aansluiting->GY = 463050;
    for (auto [x, y] : {std::pair{155200.0, 463030.0}, {155200.0, 463042.0}, {155205.0, 463042.0}})
      aansluiting->GeoSerie.push_back(punt(x, y));
    venster = std::make_unique<test::TNepKaartVenster>(net);
    opties.CoordSysteem = 0;
    opties.DienstNamespace = kNs;
    opties.DienstToken = "abc";
    opties.DienstVerbindMs = 1000;
    opties.DienstTijdMs = 2000;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{venster.get()}; };
    kaart.Scene = &scene;
    kaart.StatusPanel = [this](int32_t panel, const std::string& t) { status[static_cast<std::size_t>(panel)] = t; };
    kaart.ZetCursor = [this](TKaartCursor c) { cursor = c; };
    kaart.Diensten = [this] { return &werker; };
    kaart.ToonPopup = [this](const TKaartPopup&) { ++popups; };
    kaart.PlanTour = [this](double x, double y) {
      ++tours;
      TTourPlanner planner;
      planner.Bestand.clear();
      return planner.PlanTour(*net, x, y);
    };
    kaart.FormShow(1000, 600);
    kaart.FalkMapAvailable = true;
    kaart.UpdateActions();
  }
  void TearDown() override {
    kaart.RemoveNetwork(venster.get());
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
  TKnooppunt* K(int i) const { return net->KnoopLijst.at(static_cast<std::size_t>(i)); }
  TKabel* C(int i) const { return static_cast<TKabel*>(net->TakLijst.at(static_cast<std::size_t>(i))); }
  TMuis Op(double gx, double gy, TMuisKnop knop = TMuisKnop::Links) const {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, gx, gy);
    TMuis m;
    m.X = static_cast<int32_t>(std::lround(sx));
    m.Y = static_cast<int32_t>(std::lround(sy));
    m.Knop = knop;
    return m;
  }
  // The ground point a click at that pixel gives.
  std::pair<double, double> Grond(const TMuis& m) const {
    double x, y;
    kaart.Grondpunt(m.X, m.Y, x, y);
    return {x, y};
  }
  void Klik(const TMuis& m) {
    kaart.MouseDown(m);
    kaart.MouseUp(m);
  }
  void Schakel(const char* actie) { ASSERT_TRUE(kaart.Uitvoeren(actie)) << actie; }
  // The routing answers taken in, as the window's timer does.
  void Antwoorden() {
    ASSERT_TRUE(werker.WachtTot(10000));
    for (auto& vervolg : werker.Haal()) vervolg();
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> l;
    for (int32_t i = 0; i < kaart.SceneRecords.PushPins.Count; ++i) l.push_back(kaart.SceneRecords.PushPins[i].Naam);
    return l;
  }
  const TPushpin& Pin(const std::string& naam) const {
    for (int32_t i = 0; i < kaart.SceneRecords.PushPins.Count; ++i)
      if (kaart.SceneRecords.PushPins[i].Naam == naam) return kaart.SceneRecords.PushPins[i];
    throw std::out_of_range(naam);
  }
  void Selecteer(std::initializer_list<int> knopen) {
    for (TKnooppunt* k : net->KnoopLijst) k->Selected = false;
    for (int i : knopen) K(i)->Selected = true;
  }

  TNetwerk* net = nullptr;
  TSheet* blad = nullptr;
  std::vector<TKnooppuntPresentatie*> pres;
  TAansluiting* aansluiting = nullptr;
  std::unique_ptr<test::TNepKaartVenster> venster;
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  TDienstWerker werker;
  std::array<std::string, 5> status;
  TKaartCursor cursor = TKaartCursor::Standaard;
  int popups = 0, tours = 0;
  TScriptedUserInterface ui;
  TUserInterfaceScope scope{ui};
};

TEST_F(Route, AtMostOneModeIsOnAndEachSaysItselfWithItsCursor) {
  Selecteer({0, 1, 2, 3});
  struct Modus {
    const char* actie;
    const char* status;
    TKaartCursor cursor;
  };
  const Modus modi[] = {{"MeasureModeDrawActn", "Opmeten mode", TKaartCursor::Meetkruis},
                        {"MeasureModeSelectActn", "Opmeten mode", TKaartCursor::Standaard},
                        {"KnptRouteActn", "Route mode: selecteer een vertrekpunt", TKaartCursor::Vraag},
                        {"ABRouteActn", "Route mode: selecteer startpunt", TKaartCursor::Vraag}};
  for (const Modus& eerst : modi)
    for (const Modus& dan : modi) {
      if (&eerst == &dan) continue;
      cursor = TKaartCursor::Standaard;
      Schakel(eerst.actie);
      EXPECT_EQ(status[2], eerst.status) << eerst.actie;
      EXPECT_EQ(cursor, eerst.cursor) << eerst.actie;
      Schakel(dan.actie);
      for (const Modus& m : modi) EXPECT_EQ(kaart.Acties[m.actie].Checked, &m == &dan) << eerst.actie << " > " << dan.actie;
      EXPECT_EQ(status[2], dan.status) << eerst.actie << " > " << dan.actie;
      Schakel(dan.actie);  // off again
      EXPECT_EQ(status[2], "") << dan.actie;
      EXPECT_EQ(cursor, TKaartCursor::Standaard) << dan.actie;
    }
  // Along nodes needs four selected nodes: with three it warns and stays off.
  Selecteer({0, 1, 2});
  ui.Asked.clear();
  Schakel("KnptRouteActn");
  EXPECT_FALSE(kaart.Acties["KnptRouteActn"].Checked);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Selecteer minimaal 4 knooppunten");
  EXPECT_EQ(ui.Asked[0].Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(status[2], "");
  // The default settings end the measuring as well.
  Schakel("MeasureModeDrawActn");
  Schakel("DefaultActn");
  EXPECT_FALSE(kaart.Acties["MeasureModeDrawActn"].Checked);
  EXPECT_EQ(status[2], "");
  // The ribbon runs them all now.
  for (const Modus& m : modi) EXPECT_TRUE(IsKaartActieGebouwd(m.actie)) << m.actie;
  EXPECT_TRUE(IsKaartActieGebouwd("ClearMeasuresActn"));
}

TEST_F(Route, MeasureClicksLayAPolylineWhoseLastSegmentARightClickTakesBack) {
  Schakel("MeasureModeDrawActn");
  const auto& lijnen = kaart.SceneRecords.MeasuredLines;
  EXPECT_FALSE(kaart.Acties["ClearMeasuresActn"].Enabled);
  const TMuis a = Op(155000, 463000), b = Op(155030, 463040), c = Op(155030, 463100);
  Klik(a);
  EXPECT_EQ(lijnen.Count, 1);  // the open line alone
  EXPECT_EQ(status[3], LengteTekst(0, -1));
  EXPECT_TRUE(kaart.Acties["ClearMeasuresActn"].Enabled);
  Klik(b);
  Klik(c);
  ASSERT_EQ(lijnen.Count, 3);
  auto lengte = [&](const TMuis& p, const TMuis& q) {
    const auto [x1, y1] = Grond(p);
    const auto [x2, y2] = Grond(q);
    return std::hypot(x2 - x1, y2 - y1);
  };
  EXPECT_NEAR(kaart.Route.MeasuredDistance, lengte(a, b) + lengte(b, c), 1e-9);
  EXPECT_NEAR(kaart.Route.MeasuredDistance, 110, 3);
  EXPECT_EQ(status[3], LengteTekst(kaart.Route.MeasuredDistance, -1));
  EXPECT_EQ(lijnen[2].ProjX1, lijnen[2].ProjX2);  // the open line has no length
  EXPECT_EQ(lijnen[0].color, PackARGB(255, 255, 255, 0));
  // The click measured: it selected nothing, although a node lies there, and opened no menu.
  EXPECT_FALSE(K(0)->Selected);
  // Right: the last segment goes, the line is open again at its start.
  Klik(Op(155300, 463300, TMuisKnop::Rechts));
  ASSERT_EQ(lijnen.Count, 2);
  EXPECT_NEAR(kaart.Route.MeasuredDistance, lengte(a, b), 1e-9);
  EXPECT_EQ(lijnen[1].ProjX1, Grond(b).first);
  EXPECT_EQ(lijnen[1].ProjX2, Grond(b).first);
  Klik(Op(155300, 463300, TMuisKnop::Rechts));
  ASSERT_EQ(lijnen.Count, 1);
  EXPECT_EQ(kaart.Route.MeasuredDistance, 0);
  EXPECT_EQ(lijnen[0].ProjX1, Grond(a).first);
  Klik(Op(155300, 463300, TMuisKnop::Rechts));  // only the open line: nothing
  EXPECT_EQ(lijnen.Count, 1);
  EXPECT_EQ(popups, 0);
  // At most 100 entries: the 100th click is the last one taken.
  for (int i = 0; i < 120; ++i) Klik(Op(155000 + i, 463000 + (i % 2) * 20));
  EXPECT_EQ(lijnen.Count, 100);
  // In the frame: hair lines over the measured buffer, two vertices a line.
  kaart.Render();
  const auto& o = kaart.SceneRecords.Frame.Oproepen;
  auto it = std::find_if(o.begin(), o.end(), [](const TTekenOproep& t) { return t.Buffer == TSceneBuffer::MeasuredHairLine; });
  ASSERT_NE(it, o.end());
  EXPECT_EQ(it->Aantal, 200);
  EXPECT_EQ(kaart.SceneRecords.Buffers[TSceneBuffer::MeasuredHairLine].Count(), 200u);
  // Off: the lines stay, "Wissen" goes grey; "Wissen" in the mode empties them.
  Schakel("MeasureModeDrawActn");
  EXPECT_EQ(lijnen.Count, 100);
  EXPECT_FALSE(kaart.Acties["ClearMeasuresActn"].Enabled);
  EXPECT_EQ(cursor, TKaartCursor::Standaard);
  Schakel("MeasureModeDrawActn");  // on again: a new measurement
  EXPECT_EQ(lijnen.Count, 0);
  Klik(a);
  Klik(b);
  Schakel("ClearMeasuresActn");
  EXPECT_EQ(lijnen.Count, 0);
  EXPECT_EQ(kaart.Route.MeasuredDistance, 0);
  EXPECT_EQ(status[3], "");
  EXPECT_FALSE(kaart.Acties["ClearMeasuresActn"].Enabled);
}

TEST_F(Route, SelectModeShowsTheLengthsOfTheSelectedLines) {
  // The cable's route (70 m), the cable without one (its nodes 50 m apart), the house
  // connection's route (12 + 5 m).
  C(0)->Selected = C(1)->Selected = true;
  aansluiting->Selected = true;
  Schakel("MeasureModeSelectActn");
  EXPECT_EQ(status[2], "Opmeten mode");
  EXPECT_EQ(status[3], LengteTekst(70 + 50 + 17, 0));
  // Pointing at the cable's route gives its part.
  kaart.Wijzen.SelectedAndPointedGeoSerie = &C(0)->GeoSeriesLijst.front();
  kaart.UpdateSelectedLength();
  EXPECT_EQ(status[3], LengteTekst(137, 70));
  // A route point without a coordinate lies nowhere and adds nothing.
  auto* leeg = new TGeoPunt;
  aansluiting->GeoSerie.push_back(leeg);
  kaart.UpdateSelectedLength();
  EXPECT_EQ(status[3], LengteTekst(137, 70));
  // Nothing selected: both zero; the mode off: the read-out goes.
  C(0)->Selected = C(1)->Selected = aansluiting->Selected = false;
  kaart.Wijzen.SelectedAndPointedGeoSerie = nullptr;
  kaart.UpdateSelectedLength();
  EXPECT_EQ(status[3], LengteTekst(0, 0));
  Schakel("MeasureModeSelectActn");
  EXPECT_EQ(status[3], "");
  status[3] = "x";
  kaart.UpdateSelectedLength();  // does nothing while the mode is off
  EXPECT_EQ(status[3], "x");
  // The read-out's form: metres up to 10 km.
  const std::string komma = FormatFloatDecimals(1, false, 0.5).substr(1, 1);
  struct Geval {
    double total, part;
    std::string tekst;
  };
  for (const Geval& g : {Geval{0, 0, "Totale lengte: 0" + komma + "0 m | Deellengte: 0" + komma + "0 m"},
                         Geval{10000, -1, "Totale lengte: 10000" + komma + "0 m"},
                         Geval{10000.1, -1, "Totale lengte: 10" + komma + "00 km"},
                         Geval{-1, 12.34, " | Deellengte: 12" + komma + "3 m"}})
    EXPECT_EQ(LengteTekst(g.total, g.part), g.tekst) << g.total;
}

TEST_F(Route, AToBAsksTheRoutingServiceAndShowsTheRouteStepByStep) {
  TLusServer server([](const std::string& v) { return RouteAntwoord(v); });
  opties.DienstServer = server.Adres;
  Schakel("ABRouteActn");
  Klik(Op(155010.4, 462990.6));
  EXPECT_EQ(Labels(), std::vector<std::string>{"Start"});
  EXPECT_EQ(status[2], "Route mode: selecteer eindpunt");
  EXPECT_EQ(cursor, TKaartCursor::Vraag);
  EXPECT_FALSE(K(0)->Selected);
  const TMuis eind = Op(155150, 463080);
  Klik(eind);
  EXPECT_EQ(cursor, TKaartCursor::Bezig);  // only while the service is asked
  Antwoorden();
  EXPECT_EQ(cursor, TKaartCursor::Standaard);
  // The request: the two rounded clicks, by car and fast, with the token.
  const auto verzoeken = server.Verzoeken();
  ASSERT_EQ(verzoeken.size(), 1u);
  const TKaartRoute& r = kaart.Route;
  EXPECT_NE(verzoeken[0].find("POST /6/nl-jacana/routing.asmx"), std::string::npos);
  EXPECT_NE(verzoeken[0].find("SOAPAction: \"" + kNs + "/Plan\""), std::string::npos);
  EXPECT_NE(verzoeken[0].find("<AuthenticationToken>abc</AuthenticationToken>"), std::string::npos);
  EXPECT_NE(verzoeken[0].find("<Modality>Car</Modality><PlanMode>Fast</PlanMode>"), std::string::npos);
  EXPECT_EQ(Punten(verzoeken[0]), (std::vector<std::pair<double, double>>{{r.StartRouteX, r.StartRouteY},
                                                                          {r.EndRouteX, r.EndRouteY}}));
  EXPECT_EQ(r.EndRouteX, std::lround(Grond(eind).first));
  // Shown: the route's line in cyan through its geometry, its ends and the first advice.
  ASSERT_TRUE(r.ABRoute);
  EXPECT_TRUE(kaart.Film.bRoute);
  EXPECT_EQ(status[2], "Route mode");
  EXPECT_EQ(kaart.Film.ABDirections, 2);
  const auto& lijnen = kaart.SceneRecords.MeasuredLines;
  ASSERT_EQ(lijnen.Count, 2);
  EXPECT_EQ(lijnen[0].color, PackARGB(255, 0, 255, 255));
  EXPECT_EQ(lijnen[1].ProjX2, r.EndRouteX);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Start", "Einde", "Vertrek"}));
  EXPECT_EQ(Pin("Einde").x, r.EndRouteX);
  EXPECT_EQ(Pin("Einde").color, 0xFFFF0000u);
  EXPECT_EQ(Pin("Start").color, 0xFF00FF00u);
  // The play control's step forward: the next advice at its corner.
  PlayControlPress(kaart, 240, 30);
  EXPECT_EQ(kaart.Film.RouteIdx, 1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Start", "Einde", "Rechtsaf"}));
  EXPECT_EQ(Pin("Rechtsaf").x, r.StartRouteX);
  EXPECT_EQ(Pin("Rechtsaf").y, r.EndRouteY);
  // The markers' texts lie in the frame's text layer: six vertices a letter.
  kaart.Render();
  const std::size_t metTeksten = kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count();
  // A third click asks nothing; switching the mode off takes the route away.
  Klik(Op(155300, 463300));
  EXPECT_EQ(server.Verzoeken().size(), 1u);
  Schakel("ABRouteActn");
  EXPECT_FALSE(kaart.Film.bRoute);
  EXPECT_FALSE(r.ABRoute);
  EXPECT_EQ(lijnen.Count, 0);
  EXPECT_TRUE(Labels().empty());
  kaart.Render();
  EXPECT_EQ(metTeksten - kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), 6u * (5 + 5 + 8));
}

// The first advice lies where the route starts: its label goes under "Start" instead of over it.
TEST_F(Route, TheFirstAdviceIsWrittenUnderTheStartLabel) {
  TLusServer server([](const std::string& v) { return RouteAntwoord(v); });
  opties.DienstServer = server.Adres;
  Schakel("ABRouteActn");
  Klik(Op(155010.4, 462990.6));
  Klik(Op(155150, 463080));
  Antwoorden();
  ASSERT_EQ(Labels(), (std::vector<std::string>{"Start", "Einde", "Vertrek"}));
  ASSERT_EQ(Pin("Vertrek").x, Pin("Start").x);
  ASSERT_EQ(Pin("Vertrek").y, Pin("Start").y);
  kaart.Render();
  // The markers' texts end the text layer: "Start", "Einde", "Vertrek", six vertices a letter.
  const TVertexBytes& vb = kaart.SceneRecords.Buffers[TSceneBuffer::Tekst];
  const std::size_t n = vb.Count(), eerste = n - 6 * (5 + 5 + 7);
  ASSERT_GE(n, 6u * 17);
  struct Vak {
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
  };
  auto vak = [&](std::size_t van, std::size_t letters) {
    Vak b;
    for (std::size_t i = van; i < van + 6 * letters; ++i) {
      TTreeVertex t;
      std::memcpy(&t, vb.Bytes.data() + i * sizeof(TTreeVertex), sizeof(TTreeVertex));
      b.x0 = std::min(b.x0, t.x), b.x1 = std::max(b.x1, t.x), b.y0 = std::min(b.y0, t.y), b.y1 = std::max(b.y1, t.y);
    }
    return b;
  };
  const Vak start = vak(eerste, 5), advies = vak(eerste + 6 * 10, 7);
  EXPECT_EQ(advies.x0, start.x0);  // the same column
  EXPECT_LE(advies.y1, start.y0);  // wholly below it
  EXPECT_LT(advies.y0, start.y0);
}

TEST(RouteLabels, MarkersAtOnePlaceTakeTheNextFreeLine) {
  struct Geval {
    std::vector<std::pair<double, double>> punten;
    std::vector<int32_t> regels;
  };
  for (const Geval& g : {Geval{{}, {}},
                         Geval{{{0, 0}, {100, 0}, {0, 100}}, {0, 0, 0}},           // apart
                         Geval{{{0, 0}, {0, 0}, {3, -2}}, {0, 1, 2}},               // one place
                         Geval{{{0, 0}, {50, 0}, {0, 0}, {50, 1}}, {0, 0, 1, 1}},   // two places
                         Geval{{{0, 0}, {0, 0}, {0, 0}}, {0, 1, 2}}}) {
    EXPECT_EQ(LabelRegels(g.punten, 10, 10), g.regels);
  }
}

TEST_F(Route, ARouteThatCannotBePlannedIsSaidAndEndsTheMode) {
  TLusServer fout([](const std::string&) { return kFout; });
  TLusServer stil([](const std::string&) { return std::string(); });
  TLusServer leeg([](const std::string&) { return Antwoord("Plan", ""); });
  struct Geval {
    std::string server, reden;
  };
  for (const Geval& g : {Geval{fout.Adres, "De kaartdienst meldt een fout: Token onbekend"},
                         Geval{stil.Adres, "Geen verbinding met de kaartdienst"},
                         Geval{leeg.Adres, "De routedienst gaf geen route."},
                         Geval{"https://kaartdiensten.invalid",
                               "De routedienst is niet ingesteld (Routara.ini, sectie Overig: DienstServer en DienstToken)."}}) {
    opties.DienstServer = g.server;
    ui.Asked.clear();
    Schakel("ABRouteActn");
    Klik(Op(155000, 463000));
    Klik(Op(155100, 463100));
    const auto begin = std::chrono::steady_clock::now();
    Antwoorden();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(8)) << g.server;
    ASSERT_EQ(ui.Asked.size(), 1u) << g.server;
    EXPECT_EQ(ui.Asked[0].Text.rfind("Geen route kunnen berekenen\n\n", 0), 0u) << ui.Asked[0].Text;
    EXPECT_NE(ui.Asked[0].Text.find(g.reden), std::string::npos) << ui.Asked[0].Text;
    EXPECT_EQ(ui.Asked[0].Text.find("abc"), std::string::npos);  // the token is never said
    EXPECT_FALSE(kaart.Acties["ABRouteActn"].Checked);
    EXPECT_FALSE(kaart.Film.bRoute);
    EXPECT_EQ(status[2], "");
    EXPECT_EQ(cursor, TKaartCursor::Standaard);
  }
  // An answer that comes after its mode was switched off is dropped.
  TLusServer traag([](const std::string& v) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return RouteAntwoord(v);
  });
  opties.DienstServer = traag.Adres;
  ui.Asked.clear();
  Schakel("ABRouteActn");
  Klik(Op(155000, 463000));
  Klik(Op(155100, 463100));
  Schakel("ABRouteActn");
  Antwoorden();
  EXPECT_FALSE(kaart.Route.ABRoute);
  EXPECT_FALSE(kaart.Film.bRoute);
  EXPECT_TRUE(ui.Asked.empty());
}

TEST_F(Route, AlongTheNodesTheTourIsOrderedAndEachLegAsked) {
  TLusServer server([](const std::string& v) { return RouteAntwoord(v); });
  opties.KnptTekstView = 1;  // nodes labelled by name
  opties.DienstServer = server.Adres;
  Selecteer({0, 1, 2, 3, 4});
  Schakel("KnptRouteActn");
  const TMuis start = Op(154950, 462950);
  Klik(start);
  EXPECT_EQ(status[2], "Route mode: berekenen...");
  Antwoorden();
  EXPECT_EQ(tours, 1);
  // A tour of the start and five nodes, back to the start: six legs, six requests, each from
  // one tour point to the next.
  const TKaartRoute& r = kaart.Route;
  ASSERT_EQ(r.RouteKnooplijst.size(), 7u);
  EXPECT_TRUE(r.RouteKnooplijst.front().IsStart() && r.RouteKnooplijst.back().IsStart());
  const auto verzoeken = server.Verzoeken();
  ASSERT_EQ(verzoeken.size(), 6u);
  for (std::size_t i = 0; i < verzoeken.size(); ++i) {
    const auto p = Punten(verzoeken[i]);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].first, std::round(r.RouteKnooplijst[i].GX));
    EXPECT_EQ(p[1].second, std::round(r.RouteKnooplijst[i + 1].GY));
  }
  ASSERT_EQ(r.MultiRoute.size(), 6u);
  EXPECT_TRUE(kaart.Film.bRoute);
  EXPECT_EQ(status[2], "Route mode");
  double som = 0;
  for (const auto& p : r.MultiRoute) som += std::round(p.Distance);
  EXPECT_EQ(kaart.Film.RouteTotDist, som);
  EXPECT_EQ(kaart.Film.RouteTotDist, std::round(kaart.Film.RouteTotDist));
  // The first leg: "Begin" at the click, its ends, its line.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Begin", "Start", "Einde"}));
  EXPECT_EQ(Pin("Begin").x, std::lround(Grond(start).first));
  EXPECT_EQ(kaart.SceneRecords.MeasuredLines.Count, 2);
  // Stepping shows the next leg; the branches are hidden while the mode is on.
  PlayControlPress(kaart, 240, 30);
  EXPECT_EQ(kaart.Film.RouteIdx, 1);
  EXPECT_EQ(Pin("Start").x, r.MultiRoute[1].Geometry->front().X);
  kaart.Render();
  for (const TTekenOproep& o : kaart.SceneRecords.Frame.Oproepen)
    EXPECT_TRUE(o.Buffer != TSceneBuffer::ThickLine && o.Buffer != TSceneBuffer::HairLine);
  // The node labels go too: the texts are the route's three labels, six vertices a letter.
  EXPECT_EQ(kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), 6u * (5 + 5 + 5));
  // Once the route is shown, clicks select again.
  Klik(Op(K(2)->IX, K(2)->IY));
  EXPECT_TRUE(K(2)->Selected);
  EXPECT_FALSE(K(0)->Selected);
  // Measuring switches the route off and discards it.
  Schakel("MeasureModeDrawActn");
  EXPECT_FALSE(kaart.Acties["KnptRouteActn"].Checked);
  EXPECT_FALSE(kaart.Film.bRoute);
  EXPECT_TRUE(r.MultiRoute.empty());
  EXPECT_EQ(status[2], "Opmeten mode");
  kaart.Render();
  EXPECT_GE(kaart.SceneRecords.Buffers[TSceneBuffer::Tekst].Count(), 6u * 2 * 6);  // the nodes' names again
}

TEST_F(Route, AlongTheNodesWithoutATourOrWithoutAnyLegNothingIsShown) {
  // No leg came back: the service answered every request without a route.
  TLusServer leeg([](const std::string&) { return Antwoord("Plan", ""); });
  opties.DienstServer = leeg.Adres;
  Selecteer({0, 1, 2, 3});
  Schakel("KnptRouteActn");
  Klik(Op(154950, 462950));
  Antwoorden();
  EXPECT_EQ(leeg.Verzoeken().size(), 5u);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Geen route kunnen berekenen");
  EXPECT_FALSE(kaart.Acties["KnptRouteActn"].Checked);
  EXPECT_FALSE(kaart.Film.bRoute);
  // Four selected of which only one has coordinates: no tour, the service is not asked.
  for (int i : {1, 2, 3}) K(i)->GX = K(i)->GY = 0;
  ui.Asked.clear();
  Schakel("KnptRouteActn");
  Klik(Op(154950, 462950));
  EXPECT_TRUE(werker.Klaar());
  EXPECT_EQ(leeg.Verzoeken().size(), 5u);
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "Geen route kunnen berekenen");
  EXPECT_FALSE(kaart.Acties["KnptRouteActn"].Checked);
}

TEST(ProviderKaart, MapImagesOfTheNationalGridComeFromTheMappingService) {
  TBeeldPixels beeld;
  beeld.Breedte = beeld.Hoogte = 500;
  beeld.Argb.assign(500u * 500u, 0xFF336699u);
  const std::string png = CodeerPng(beeld);
  TLusServer server([&](const std::string& v) {
    if (v.find("<X>155200</X>") != std::string::npos)
      return Antwoord("GetMap", "<GetMapResult><Image>" + kaartdienst::Base64(png) + "</Image><Scale>1</Scale></GetMapResult>");
    if (v.find("<X>156000</X>") != std::string::npos)
      return Antwoord("GetMap", "<GetMapResult><Image>QQ==</Image><Scale>1</Scale></GetMapResult>");
    if (v.find("<X>156800</X>") != std::string::npos) return std::string();  // silent
    return kFout;
  });
  TRZOptions o;
  o.CoordSysteem = 0;
  o.DienstServer = server.Adres;
  o.DienstNamespace = kNs;
  o.DienstToken = "abc";
  o.DienstVerbindMs = 500;
  o.DienstTijdMs = 800;
  const fs::path cache = test::RunMap() / "kaartroute_provider";
  fs::remove_all(cache);
  o.MapTileCache = cache.string();
  KoppelProviderKaart(o);
  ASSERT_TRUE(ProviderKaartBron());
  TKaartBeeld b;
  ZetTegelSchema(b, 0);
  std::vector<TMapUnit> units(4);
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i].Zoomlevel = 3;
    units[i].Scale = 1.6;
    units[i].Xmin = 155200 + 800.0 * double(i), units[i].Ymin = 463200.4;
  }
  const auto jobs = TegelOpdrachten(b, units, {0, 1, 2, 3}, o, 1);
  ASSERT_EQ(jobs.size(), 4u);
  std::vector<TTegelResultaat> uit;
  for (const TTegelOpdracht& j : jobs) uit.push_back(VoerTegelUit(j, 1 << 20, nullptr, 1000));
  // The request: the tile's corner, anchored bottom left, its level and size in pixels, PNG.
  const std::string eerste = server.Verzoeken().at(0);
  EXPECT_NE(eerste.find("POST /6/nl-jacana/mapping.asmx"), std::string::npos);
  EXPECT_NE(eerste.find("SOAPAction: \"" + kNs + "/GetMap\""), std::string::npos);
  EXPECT_NE(eerste.find("<parameters><AuthenticationToken>abc</AuthenticationToken><Coordinate><X>155200</X>"
                        "<Y>463200</Y></Coordinate><Anchor>BottomLeft</Anchor><ScaleIndex>3</ScaleIndex><Size>"
                        "<Width>500</Width><Height>500</Height><Unit>Pixel</Unit></Size><ImageType>Png8</ImageType>"
                        "<Copyright>false</Copyright></parameters>"),
            std::string::npos);
  // Only the whole image of the tile's size is cached; a one-byte image, a silent service and
  // a fault leave no file and count as asked (the failures that end the provider's map).
  EXPECT_TRUE(uit[0].Gelukt) << uit[0].Fout;
  EXPECT_TRUE(fs::exists(jobs[0].Pad));
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_FALSE(uit[i].Gelukt) << i;
    EXPECT_TRUE(uit[i].Gevraagd) << i;
    EXPECT_FALSE(fs::exists(jobs[i].Pad)) << i;
  }
  EXPECT_NE(uit[3].Fout.find("Token onbekend"), std::string::npos) << uit[3].Fout;
  // No service set, or another coordinate system: only what the caches hold.
  for (auto [adres, systeem] : {std::pair{std::string("https://kaartdiensten.invalid"), 0},
                                std::pair{std::string(""), 0}, std::pair{server.Adres, 1}}) {
    o.DienstServer = adres;
    o.CoordSysteem = systeem;
    KoppelProviderKaart(o);
    EXPECT_FALSE(ProviderKaartBron()) << adres << " " << systeem;
  }
  struct Host {
    const char* server;
    bool ingesteld;
  };
  for (const Host& h : {Host{"https://kaart.example.nl", true}, Host{"http://127.0.0.1:8080", true},
                        Host{"https://kaartdiensten.invalid", false}, Host{"https://a.invalid:443/x", false},
                        Host{"ftp://kaart.example.nl", false}, Host{"", false}, Host{"https://", false}}) {
    kaartdienst::TDienstInstellingen d;
    d.Server = h.server;
    EXPECT_EQ(IsDienstIngesteld(d), h.ingesteld) << h.server;
  }
}

}  // namespace
}  // namespace kaartroute_test
}  // namespace wexa
