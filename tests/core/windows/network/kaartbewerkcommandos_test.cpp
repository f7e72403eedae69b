// The edit popup's commands on the map over a real network window holding the bundled
// example: each change is one undo step there that puts everything back, and a window that
// refuses the change (the fake) leaves the network as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaartbewerkcommandos.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/network/kaartvoorbeeld.h"
#include "lusserver.h"
#include "testpaths.h"

namespace wexa {
namespace kaartbewerkcommandos_test {
namespace {

class BewerkCommandos : public voorbeeld_test::TKaartVoorbeeldTest {
 protected:
  // The edit popup opens only in edit mode, where its changes can be undone on the map.
  void SetUp() override {
    TKaartVoorbeeldTest::SetUp();
    ASSERT_TRUE(kaart.Uitvoeren("EditModeActn"));
  }
  TNetwerk& N() { return *v->Netwerk(); }
  // The right press at a ground point.
  void Druk(double gx, double gy) {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, gx, gy);
    kaart.MouseRightDownX = static_cast<int32_t>(std::lround(sx));
    kaart.MouseRightDownY = static_cast<int32_t>(std::lround(sy));
  }
  void Drukpunt(double& gx, double& gy) const { kaart.Grondpunt(kaart.MouseRightDownX, kaart.MouseRightDownY, gx, gy); }
  void Selecteer(std::initializer_list<TKardonObject*> objecten) {
    for (TKnooppunt* k : N().KnoopLijst) {
      k->Selected = false;
      for (TElement* e : k->ElementLijst) e->Selected = false;
    }
    for (TTak* t : N().TakLijst) t->Selected = false;
    for (TKardonObject* o : objecten) o->Selected = true;
  }
  TKnooppunt* KnoopNr(int32_t nr) {
    for (TKnooppunt* k : N().KnoopLijst)
      if (k->Nr == nr) return k;
    return nullptr;
  }
  // The first cable of one part between two placed nodes of equal voltage.
  TKabel* Kabel() {
    for (TTak* t : N().TakLijst)
      if (auto* c = dynamic_cast<TKabel*>(t); c && c->Kabeldelen.size() == 1 && c->FirstKnoop && c->SecKnoop &&
                                              c->FirstKnoop->Unom == c->SecKnoop->Unom &&
                                              c->FirstKnoop->IX != c->SecKnoop->IX)
        return c;
    return nullptr;
  }
  TKabel* KabelNr(int32_t nr) {
    for (TTak* t : N().TakLijst)
      if (auto* c = dynamic_cast<TKabel*>(t); c && c->Nr == nr) return c;
    return nullptr;
  }
  // A route of points at ground coordinates (national grid: geographic = internal).
  static TGeoSerie Route(std::initializer_list<std::pair<double, double>> punten) {
    TGeoSerie s;
    for (auto [x, y] : punten) s.push_back(new TGeoPunt{x, y, x, y, false});
    return s;
  }
  bool Ongedaan() { return kaart.Uitvoeren("UndoActn"); }
};

TEST_F(BewerkCommandos, ANewNodeLandsAtThePressAndGoesWithItsUndo) {
  const TKnooppunt* k0 = N().KnoopLijst.front();
  Druk(k0->IX + 30, k0->IY - 20);
  double gx, gy;
  Drukpunt(gx, gy);
  const std::size_t knopen = N().KnoopLijst.size(), sessies = v->UndoSessions.size();
  ASSERT_TRUE(kaart.PopupKeuze("PMNieuwKnooppunt"));
  ASSERT_EQ(N().KnoopLijst.size(), knopen + 1);
  const TKnooppunt* k = N().KnoopLijst.back();
  EXPECT_EQ(k->GX, gx);
  EXPECT_EQ(k->GY, gy);
  EXPECT_EQ(k->IX, gx);
  EXPECT_DOUBLE_EQ(k->Unom, 0.398);  // the network window's own default for the first one
  EXPECT_DOUBLE_EQ(kaart.LastUnom, 0.398);
  ASSERT_EQ(v->UndoSessions.size(), sessies + 1);
  // Beside the nearest placed node of the sheet, on the sheet.
  ASSERT_FALSE(k->Presentaties.empty());
  EXPECT_EQ(k->Presentaties.front()->Sheet, v->ActiveSheet);
  EXPECT_TRUE(kaart.Acties["UndoActn"].Enabled);
  ASSERT_TRUE(Ongedaan());
  EXPECT_EQ(N().KnoopLijst.size(), knopen);
}

TEST_F(BewerkCommandos, ANewCableRunsFromTheNodeNearerTheSupplyAtTheStraightLength) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  // The far end first in the selection; the cable runs from the other.
  TKnooppunt *bij = c->FirstKnoop, *ver = c->SecKnoop;
  Selecteer({ver, bij});
  const std::size_t takken = N().TakLijst.size();
  ASSERT_TRUE(kaart.PopupKeuze("PMNieuwKabel"));
  ASSERT_EQ(N().TakLijst.size(), takken + 1);
  auto* nieuw = dynamic_cast<TKabel*>(N().TakLijst.back());
  ASSERT_NE(nieuw, nullptr);
  EXPECT_LE(nieuw->FirstKnoop->Volgnummer, nieuw->SecKnoop->Volgnummer);
  ASSERT_EQ(nieuw->Kabeldelen.size(), 1u);
  EXPECT_EQ(nieuw->Kabeldelen[0]->Lengte, std::round(std::hypot(bij->GX - ver->GX, bij->GY - ver->GY)));
  ASSERT_TRUE(Ongedaan());
  EXPECT_EQ(N().TakLijst.size(), takken);
  // A connection has one part and no length.
  Selecteer({KnoopNr(bij->Nr), KnoopNr(ver->Nr)});
  ASSERT_TRUE(kaart.PopupKeuze("PMNieuwVerbinding"));
  auto* verbinding = dynamic_cast<TVerbinding*>(N().TakLijst.back());
  ASSERT_NE(verbinding, nullptr);
  ASSERT_EQ(verbinding->Verbindingdelen.size(), 1u);
  EXPECT_EQ(verbinding->Verbindingdelen[0]->Lengte, 0);
  // Without two selected nodes nothing is made.
  Selecteer({});
  EXPECT_FALSE(kaart.PopupKeuze("PMNieuwKabel"));
  EXPECT_EQ(N().TakLijst.size(), takken + 1);
}

// The fault mended: every node placed is in the one session, so its undo puts them all back.
TEST_F(BewerkCommandos, PlacedNodesAllGoBackWithOneUndo) {
  std::vector<int32_t> nrs;
  for (std::size_t i : {1u, 2u, 3u}) {
    TKnooppunt* k = N().KnoopLijst.at(i);
    k->GX = k->GY = 0;
    nrs.push_back(k->Nr);
  }
  Selecteer({});
  Druk(155100, 463050);
  double gx, gy;
  Drukpunt(gx, gy);
  ui.AnswerPick(true, {0, 2});
  const std::size_t sessies = v->UndoSessions.size();
  ASSERT_TRUE(kaart.PopupKeuze("PMPlaatsKnooppunt"));
  EXPECT_EQ(ui.Asked.back().Items.size(), 3u);  // the three unplaced nodes
  EXPECT_EQ(KnoopNr(nrs[0])->GX, gx);
  EXPECT_EQ(KnoopNr(nrs[2])->GY, gy);
  EXPECT_EQ(KnoopNr(nrs[1])->GX, 0);  // not chosen
  ASSERT_EQ(v->UndoSessions.size(), sessies + 1);
  EXPECT_EQ(v->UndoSessions.front()->LaatsteActie, "Geografisch bewerken");
  ASSERT_TRUE(Ongedaan());
  for (int32_t nr : nrs) {
    EXPECT_EQ(KnoopNr(nr)->GX, 0) << nr;
    EXPECT_EQ(KnoopNr(nr)->GY, 0) << nr;
  }
}

TEST_F(BewerkCommandos, PlacingNeighboursOfASelectedNodeAndNothingToPlace) {
  // Every neighbour placed: said, even when the selected node itself has no place.
  TKnooppunt* s = N().KnoopLijst.at(2);
  s->GX = s->GY = 0;
  Selecteer({s});
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMPlaatsKnooppunt"));
  EXPECT_EQ(ui.Asked.back().Text, "Geen ongeplaatste nevenknooppunten aanwezig.");
  Selecteer({});
  s->GX = 155000;
  s->GY = 463000;
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMPlaatsKnooppunt"));
  EXPECT_EQ(ui.Asked.back().Text, "Geen ongeplaatste knooppunten aanwezig.");
  // A cancelled pick changes nothing.
  s->GX = s->GY = 0;
  const std::size_t sessies = v->UndoSessions.size();
  ui.AnswerPick(false);
  EXPECT_FALSE(kaart.PopupKeuze("PMPlaatsKnooppunt"));
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  EXPECT_EQ(s->GX, 0);
}

TEST_F(BewerkCommandos, AFrameIsPlacedAsTheSquareUnderThePressAndGoesBack) {
  TKader* f = CreateFrame(&N());
  N().KaderLijst.push_back(f);
  const int32_t nr = f->Nr;
  int32_t plek = 0;  // among the unplaced frames
  for (TKader* k : N().KaderLijst) plek += k != f && k->GeoSeriesLijst.empty();
  Druk(155050, 463050);
  ui.AnswerPick(true, {plek});
  ASSERT_TRUE(kaart.PopupKeuze("PMPlaatskader"));
  ASSERT_EQ(f->GeoSeriesLijst.size(), 1u);
  const TGeoSerie& s = f->GeoSeriesLijst[0];
  ASSERT_EQ(s.size(), 4u);
  double x, y;
  kaart.Grondpunt(kaart.MouseRightDownX + 150, kaart.MouseRightDownY + 150, x, y);
  EXPECT_DOUBLE_EQ(s[2]->X, x);
  EXPECT_DOUBLE_EQ(s[2]->IY, y);
  EXPECT_GT(s[1]->X, s[0]->X);
  ASSERT_TRUE(Ongedaan());
  for (TKader* k : N().KaderLijst)
    if (k->Nr == nr) EXPECT_TRUE(k->GeoSeriesLijst.empty());
  // Every frame placed: said.
  for (TKader* k : N().KaderLijst) k->GeoSeriesLijst.push_back(Route({{1, 1}}));
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMPlaatskader"));
  EXPECT_EQ(ui.Asked.back().Text, "Geen ongeplaatste kaders aanwezig.");
}

TEST_F(BewerkCommandos, TheTraceLengthIsTakenOverPerCablePart) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  const double x0 = c->FirstKnoop->IX, y0 = c->FirstKnoop->IY;
  c->Kabeldelen[0]->GeoSerie = Route({{x0, y0}, {x0 + 30, y0}, {x0 + 30, y0 + 40}});
  Selecteer({c});
  ui.AnswerMessage(mrYes);
  ASSERT_TRUE(kaart.PopupKeuze("PMCalcTracee"));
  EXPECT_EQ(ui.Asked.back().Text, "Lengte: 70,0 m\r\nOvernemen?");
  EXPECT_EQ(c->Kabeldelen[0]->Lengte, 70);
  ASSERT_TRUE(Ongedaan());
  EXPECT_NE(KabelNr(c->Nr)->Kabeldelen[0]->Lengte, 70);
  // No: nothing changes, nothing to undo.
  c = KabelNr(c->Nr);
  Selecteer({c});
  const std::size_t sessies = v->UndoSessions.size();
  ui.AnswerMessage(mrNo);
  EXPECT_FALSE(kaart.PopupKeuze("PMCalcTracee"));
  EXPECT_EQ(v->UndoSessions.size(), sessies);
}

TEST_F(BewerkCommandos, TheTraceOfAConnectionWithTwoPartsIsOnlyShown) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  TVerbinding* t = CreateConnection(&N(), c->FirstKnoop, c->SecKnoop);
  AddConnectionPart(t)->Lengte = 3;
  AddConnectionPart(t)->Lengte = 4;
  TTakPresentatie* p = AddBranchPresentation(t, v->ActiveSheet);
  p->Present = p->Visible = true;
  N().TakLijst.push_back(t);
  c->FirstKnoop->FirstTakken.push_back(t);
  c->SecKnoop->SecTakken.push_back(t);
  Selecteer({t});
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMCalcTracee"));
  const double l = std::hypot(c->FirstKnoop->IX - c->SecKnoop->IX, c->FirstKnoop->IY - c->SecKnoop->IY);
  EXPECT_EQ(ui.Asked.back().Text, "Lengte: " + FormatFloatDecimals(1, false, l) + " m");
  EXPECT_EQ(ui.Asked.back().Type, TMsgDlgType::mtInformation);
  EXPECT_EQ(t->Verbindingdelen[0]->Lengte, 3);
}

TEST_F(BewerkCommandos, ACableLoopedIntoANodeIsOneUndoStep) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  const double x0 = c->FirstKnoop->IX, y0 = c->FirstKnoop->IY, x1 = c->SecKnoop->IX, y1 = c->SecKnoop->IY;
  c->Kabeldelen[0]->Lengte = std::round(std::hypot(x1 - x0, y1 - y0));
  // A straight route of two points: the first segment is also the last, so no point is added,
  // but the distance runs to the loop-in point.
  c->Kabeldelen[0]->GeoSerie = Route({{x0, y0}, {x1, y1}});
  TKnooppunt* k = nullptr;
  for (TKnooppunt* n : N().KnoopLijst)
    if (n != c->FirstKnoop && n != c->SecKnoop && n->Unom == c->FirstKnoop->Unom) k = n;
  ASSERT_NE(k, nullptr);
  kaart.OnTopNetwerkform = adapter.get();
  double px = (x0 + x1) / 2, py = (y0 + y1) / 2;
  const double d = FindLoopInPoint(kaart, *c, px, py);
  EXPECT_NEAR(d, std::hypot(x1 - x0, y1 - y0) / 2, 1e-6);
  EXPECT_EQ(c->Kabeldelen[0]->GeoSerie.size(), 2u);

  const int32_t nr = c->Nr;
  const std::size_t takken = N().TakLijst.size(), sessies = v->UndoSessions.size();
  kaart.InlusKabel = c;
  kaart.InlusKnpt = k;
  kaart.InlusGX = (x0 + x1) / 2;
  kaart.InLusGY = (y0 + y1) / 2;
  ASSERT_TRUE(kaart.PopupKeuze("PMInlussen"));
  EXPECT_GT(N().TakLijst.size(), takken);  // the two halves
  // Undone in one step: the cable as it was, without the halves.
  ASSERT_TRUE(Ongedaan());
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  TKabel* terug = KabelNr(nr);
  ASSERT_NE(terug, nullptr);
  EXPECT_EQ(terug->Kabeldelen.size(), 1u);
  EXPECT_EQ(terug->Kabeldelen[0]->GeoSerie.size(), 2u);
}

TEST_F(BewerkCommandos, LoopingInNeedsEqualVoltagesAndSnapsToRoutePoints) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  const double x0 = c->FirstKnoop->IX, y0 = c->FirstKnoop->IY;
  // Two parts; the first ends 40 m along.
  c->Kabeldelen[0]->Lengte = 40;
  c->Kabeldelen[0]->GeoSerie = Route({{x0, y0}, {x0 + 10, y0}, {x0 + 20, y0}, {x0 + 30, y0}, {x0 + 40, y0}});
  TKabeldeel* tweede = AddCablePart(c, false);
  tweede->Lengte = 25;
  tweede->GeoSerie = Route({{x0 + 40, y0}, {x0 + 60, y0}});
  struct TGeval {
    double x, y, d, px;
    std::size_t punten;  // of the first part afterwards
  };
  for (const TGeval& g : {TGeval{x0 + 37, y0, 40, x0 + 40, 5},      // within 5 m of the part's end: its length
                          TGeval{x0 + 20.5, y0, 20, x0 + 20, 5},    // within 1 m of a route point
                          TGeval{x0 + 15, y0 + 0.1, 15, x0 + 15, 6}, // inside the route: a point added
                          TGeval{x0 + 5, y0, 5, x0 + 5, 6}}) {       // on the first segment: none added
    double px = g.x, py = g.y;
    EXPECT_NEAR(FindLoopInPoint(kaart, *c, px, py), g.d, 0.2) << g.x - x0;
    EXPECT_NEAR(px, g.px, 0.2) << g.x - x0;
    EXPECT_EQ(c->Kabeldelen[0]->GeoSerie.size(), g.punten) << g.x - x0;
  }
  // Another voltage at the node: a warning and nothing changes.
  TKnooppunt* k = N().KnoopLijst.back();
  const double u = k->Unom;
  k->Unom = c->FirstKnoop->Unom * 2;
  kaart.InlusKabel = c;
  kaart.InlusKnpt = k;
  const std::size_t sessies = v->UndoSessions.size();
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMInlussen"));
  EXPECT_EQ(ui.Asked.back().Text, "Knooppuntspanningen zijn ongelijk");
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  k->Unom = u;
}

TEST_F(BewerkCommandos, ACourseFromTheRoutingServiceReplacesTheFirstPartsRouteAsOneStep) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  Selecteer({c});
  auto verzoek = TraceVerzoek(kaart);
  ASSERT_TRUE(verzoek);
  ASSERT_TRUE(verzoek->Params.Points);
  ASSERT_EQ(verzoek->Params.Points->size(), 2u);
  EXPECT_EQ(verzoek->Params.PlanMode_, kaartdienst::PlanMode::Optimal);
  EXPECT_EQ(verzoek->Params.Modality_, kaartdienst::Modality::Pedestrian);
  const double x0 = c->FirstKnoop->GX, y0 = c->FirstKnoop->GY;
  const double x1 = c->SecKnoop->GX, y1 = c->SecKnoop->GY;
  kaartdienst::PlanResult r;
  r.Geometry = std::vector<kaartdienst::Coordinate>{{x0, y0 + 30}, {x1, y1 + 30}};
  const double oud = c->Kabeldelen[0]->Lengte;
  const std::size_t sessies = v->UndoSessions.size();
  ASSERT_TRUE(TraceToepassen(kaart, *verzoek, r, true));
  ASSERT_EQ(c->Kabeldelen[0]->GeoSerie.size(), 4u);
  EXPECT_EQ(c->Kabeldelen[0]->GeoSerie[1]->Y, y0 + 30);
  EXPECT_EQ(c->Kabeldelen[0]->Lengte, std::round(30 + std::hypot(x1 - x0, y1 - y0) + 30));
  ASSERT_TRUE(Ongedaan());
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  EXPECT_TRUE(KabelNr(c->Nr)->Kabeldelen[0]->GeoSerie.empty());
  EXPECT_EQ(KabelNr(c->Nr)->Kabeldelen[0]->Lengte, oud);
  // A failed call is said and changes nothing; a route of one point changes nothing unsaid.
  c = KabelNr(c->Nr);
  Selecteer({c});
  verzoek = TraceVerzoek(kaart);
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(TraceToepassen(kaart, *verzoek, std::nullopt, false));
  EXPECT_EQ(ui.Asked.back().Text, "Geen route kunnen berekenen t.b.v. kabeltracé");
  r.Geometry->resize(1);
  EXPECT_FALSE(TraceToepassen(kaart, *verzoek, r, true));
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  // Through the command with the service out of reach: said, nothing changed, no hang.
  opties.DienstServer = "http://127.0.0.1:1";
  opties.DienstVerbindMs = opties.DienstTijdMs = 2000;
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMSetGeoFromRoute"));
  EXPECT_EQ(ui.Asked.back().Text, "Geen route kunnen berekenen t.b.v. kabeltracé");
  EXPECT_EQ(v->UndoSessions.size(), sessies);
  // End nodes without national-grid coordinates: no request at all.
  c->FirstKnoop->GX = 5.38;
  c->FirstKnoop->GY = 52.15;
  EXPECT_FALSE(TraceVerzoek(kaart));
}

// An answer whose numbers are none is refused by the reader; one whose course lies beyond
// what the cable's dialog accepts is refused by the command. Either way nothing changes.
TEST_F(BewerkCommandos, ARouteAnswerSetsOnlyWhatTheCableDialogAccepts) {
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  const double lengte = c->Kabeldelen[0]->Lengte;
  const std::size_t punten = c->Kabeldelen[0]->GeoSerie.size(), sessies = v->UndoSessions.size();
  std::ifstream in(std::string(testpaths::FixturesDir()) + "/hostile/route-not-finite.xml", std::ios::binary);
  const std::string antwoord{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  test::TLusServer server([&](const std::string&) { return test::TLusServer::Http(200, "text/xml", antwoord); });
  opties.DienstServer = server.Adres;
  Selecteer({c});
  ui.AnswerMessage(mrOk);
  EXPECT_FALSE(kaart.PopupKeuze("PMSetGeoFromRoute"));
  EXPECT_EQ(ui.Asked.back().Text, "Geen route kunnen berekenen t.b.v. kabeltracé");
  const auto verzoek = TraceVerzoek(kaart);
  ASSERT_TRUE(verzoek);
  const double x0 = c->FirstKnoop->GX, y0 = c->FirstKnoop->GY;
  using TKoers = std::vector<kaartdienst::Coordinate>;
  for (const auto& [koers, melding] :
       {std::pair{TKoers{{x0, y0}, {x0, 1e308}}, "buiten het bereik van coördinaten"},
        std::pair{TKoers{{x0, 300000}, {x0, 620000}, {x0, 300000}, {x0, 620000}},
                  "kabellengte buiten het bereik (1 - 1000000 m)"}}) {
    kaartdienst::PlanResult r;
    r.Geometry = koers;
    ui.AnswerMessage(mrOk);
    EXPECT_FALSE(TraceToepassen(kaart, *verzoek, r, true));
    EXPECT_NE(ui.Asked.back().Text.find(melding), std::string::npos) << ui.Asked.back().Text;
  }
  EXPECT_EQ(c->Kabeldelen[0]->GeoSerie.size(), punten);
  EXPECT_EQ(c->Kabeldelen[0]->Lengte, lengte);
  EXPECT_EQ(v->UndoSessions.size(), sessies);
}

// The same commands on a window that refuses every change.
class BewerkGeweigerd : public BewerkCommandos {
 protected:
  void SetUp() override {
    BewerkCommandos::SetUp();
    nep = std::make_unique<test::TNepKaartVenster>(v->Netwerk());
    nep->Blad = v->ActiveSheet;
    nep->Weiger = true;
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{nep.get()}; };
    kaart.OnTopNetwerkform = nep.get();
  }
  std::unique_ptr<test::TNepKaartVenster> nep;
};

TEST_F(BewerkGeweigerd, NothingChanges) {
  const std::size_t knopen = N().KnoopLijst.size(), takken = N().TakLijst.size();
  Druk(155010, 463010);
  EXPECT_FALSE(kaart.PopupKeuze("PMNieuwKnooppunt"));
  EXPECT_EQ(N().KnoopLijst.size(), knopen);  // made and freed again
  TKabel* c = Kabel();
  ASSERT_NE(c, nullptr);
  Selecteer({c->FirstKnoop, c->SecKnoop});
  EXPECT_FALSE(kaart.PopupKeuze("PMNieuwKabel"));
  EXPECT_EQ(N().TakLijst.size(), takken);
  TKnooppunt* k = N().KnoopLijst.at(1);
  k->GX = k->GY = 0;
  Selecteer({});
  ui.AnswerPick(true, {0});
  EXPECT_FALSE(kaart.PopupKeuze("PMPlaatsKnooppunt"));
  EXPECT_EQ(k->GX, 0);
  const double x0 = c->FirstKnoop->IX, y0 = c->FirstKnoop->IY;
  c->Kabeldelen[0]->GeoSerie = Route({{x0, y0}, {x0 + 30, y0}});
  const double lengte = c->Kabeldelen[0]->Lengte;
  Selecteer({c});
  ui.AnswerMessage(mrYes);
  EXPECT_FALSE(kaart.PopupKeuze("PMCalcTracee"));
  EXPECT_EQ(c->Kabeldelen[0]->Lengte, lengte);
  TKnooppunt* andere = nullptr;
  for (TKnooppunt* n : N().KnoopLijst)
    if (n != c->FirstKnoop && n != c->SecKnoop && n->Unom == c->FirstKnoop->Unom) andere = n;
  ASSERT_NE(andere, nullptr);
  kaart.InlusKabel = c;
  kaart.InlusKnpt = andere;
  kaart.InlusGX = x0 + 10;
  kaart.InLusGY = y0;
  EXPECT_FALSE(kaart.PopupKeuze("PMInlussen"));
  EXPECT_EQ(c->Kabeldelen[0]->GeoSerie.size(), 2u);
  EXPECT_EQ(N().TakLijst.size(), takken);
  for (const std::string& o : nep->Oproepen) EXPECT_NE(o, "Inlussen");
}

// Two nodes in a row: the second starts with the voltage the first one's dialog chose; with
// no placed node on the sheet a new node takes the sheet's middle.
TEST_F(BewerkCommandos, TheNextNodeStartsWithTheLastVoltageAtTheSheetsMiddle) {
  TNetwerk* n = CreateNetwork();
  TSheet* blad = CreateSheet(n);
  n->SheetLijst.push_back(blad);
  blad->NetwerkSheet.M = {400, 300};
  test::TNepKaartVenster nep(n);
  nep.Blad = blad;
  kaart.NetwerkVensters = [&] { return std::vector<TKaartNetwerkVenster*>{&nep}; };
  std::vector<TKnooppunt*> gemaakt;
  nep.BijToevoegen = [&](TKardonObject* o) {
    auto* k = static_cast<TKnooppunt*>(o);
    if (gemaakt.empty()) k->Unom = 10.5;  // chosen in the dialog
    gemaakt.push_back(k);
  };
  kaart.MouseRightDownX = 200;
  kaart.MouseRightDownY = 200;
  ASSERT_TRUE(kaart.PopupKeuze("PMNieuwKnooppunt"));
  ASSERT_TRUE(kaart.PopupKeuze("PMNieuwKnooppunt"));
  ASSERT_EQ(gemaakt.size(), 2u);
  EXPECT_DOUBLE_EQ(gemaakt[1]->Unom, 10.5);
  auto* p = dynamic_cast<TKnooppuntPresentatie*>(gemaakt[0]->Presentaties.at(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->X, 400);
  EXPECT_EQ(p->Y, 300);
  // The fake adds nothing to the network: the nodes are the test's.
  for (TKnooppunt* k : gemaakt) FreeNode(k);
  ClearNetwork(*n);
  FreeNetwork(n);
}

}  // namespace
}  // namespace kaartbewerkcommandos_test
}  // namespace wexa
