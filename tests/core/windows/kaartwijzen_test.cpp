// Pointing, clicking, rubber bands and the edit press of the map window on a small network in
// the national grid, with plain mouse events.
#include "core/windows/map/kaartwijzen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <tuple>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/kaartzoeken.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenepoort.h"
#include "kaartnepvenster.h"
#include "platform/uifake.h"

namespace wexa {
namespace kaartwijzen_test {
namespace {

TEST(KaartIndex, FindsWhatABruteForceWalkFindsAlsoAfterSwaps) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> plek(0, 50), lengte(-3, 3);
  std::vector<TKaartIndex::TVak> vakken;
  for (int i = 0; i < 3000; ++i) {
    const float x = plek(gen), y = plek(gen);
    // Points, short segments and a few very long ones (kept aside by the index).
    const float dx = i % 3 == 0 ? 0 : lengte(gen) * (i % 97 == 1 ? 15 : 1), dy = i % 3 == 0 ? 0 : lengte(gen);
    vakken.push_back({std::min(x, x + dx), std::min(y, y + dy), std::max(x, x + dx), std::max(y, y + dy)});
  }
  TKaartIndex index;
  index.Bouw(vakken);
  auto bruut = [&](double x, double y, double r) {
    std::vector<int32_t> r2;
    for (int32_t i = 0; i < static_cast<int32_t>(vakken.size()); ++i) {
      const auto& v = vakken[static_cast<std::size_t>(i)];
      if (x >= v.x1 - r && x <= v.x2 + r && y >= v.y1 - r && y <= v.y2 + r) r2.push_back(i);
    }
    return r2;
  };
  std::vector<int32_t> gevonden;
  for (int ronde = 0; ronde < 2; ++ronde) {
    for (int q = 0; q < 300; ++q) {
      const double x = plek(gen) * 1.2 - 5, y = plek(gen) * 1.2 - 5, r = q % 10 == 0 ? 12 : 0.4;
      index.Zoek(x, y, r, gevonden);
      ASSERT_EQ(gevonden, bruut(x, y, r)) << x << "," << y << " r " << r;
    }
    // The records swap places: the index follows.
    for (int s = 0; s < 500; ++s) {
      const auto a = static_cast<int32_t>(gen() % vakken.size()), b = static_cast<int32_t>(gen() % vakken.size());
      index.Wissel(a, b);
      std::swap(vakken[static_cast<std::size_t>(a)], vakken[static_cast<std::size_t>(b)]);
    }
  }
  // All on one spot, and empty.
  TKaartIndex eenPlek;
  eenPlek.Bouw(std::vector<TKaartIndex::TVak>(50, TKaartIndex::TVak{1, 1, 1, 1}));
  eenPlek.Zoek(1, 1, 0, gevonden);
  EXPECT_EQ(gevonden.size(), 50u);
  TKaartIndex leeg;
  leeg.Bouw({});
  leeg.Zoek(0, 0, 100, gevonden);
  EXPECT_TRUE(gevonden.empty());
}

TEST(KaartWijzen, MainCablesByNameThenByRemark) {
  TKabel a, b;
  a.Naam = b.Naam = "K1";
  EXPECT_TRUE(IsSameMainCable(&a, &b));
  b.Naam = "K2";
  EXPECT_FALSE(IsSameMainCable(&a, &b));
  a.Naam = b.Naam = " ";
  a.Bijzonderheden.Add("Hoofdleiding=H7");
  b.Bijzonderheden.Add("ID=H7");
  EXPECT_TRUE(IsSameMainCable(&a, &b));
  b.Bijzonderheden.Clear();
  EXPECT_FALSE(IsSameMainCable(&a, &b));
}

// Nodes on a row 40 m apart (and one exactly on the second), a cable with a route between the
// first two, a second cable over the same route, and a house connection.
class Kaart : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    net = CreateNetwork();
    blad = CreateSheet(net);
    net->SheetLijst.push_back(blad);
    for (int i = 0; i < 4; ++i) {
      TKnooppunt* k = CreateNode(net);
      knoopPres.push_back(AddNodePresentation(k, blad, 0, 0));
      net->KnoopLijst.push_back(k);
      k->Naam = "K" + std::to_string(i + 1);
      k->GX = 155000 + 40.0 * std::min(i, 1) + 40.0 * std::max(0, i - 2);
      k->GY = 463000;
      k->Unom = 0.4;
    }
    for (int i = 0; i < 2; ++i) {
      TKabel* c = CreateCable(net, net->KnoopLijst[0], net->KnoopLijst[1]);
      TTakPresentatie* p = AddBranchPresentation(c, blad);
      p->FirstKnooppuntPresentatie = knoopPres[0];
      p->SecKnooppuntPresentatie = knoopPres[1];
      c->Naam = "C" + std::to_string(i + 1);
      net->TakLijst.push_back(c);
      c->GeoSeriesLijst.emplace_back();
      for (auto [x, y] : {std::pair{155000.0, 463000.0}, {155020.0, 463030.0}, {155040.0, 463000.0}}) {
        auto* p = new TGeoPunt;
        p->X = x, p->Y = y;
        c->GeoSeriesLijst.back().push_back(p);
      }
    }
    aansluiting = CreateHouseConnection(net->KnoopLijst[3]);
    static_cast<TElementPresentatie*>(AddElementPresentation(aansluiting, blad))->KnooppuntPresentatie = knoopPres[3];
    net->KnoopLijst[3]->ElementLijst.push_back(aansluiting);
    aansluiting->GX = 155080, aansluiting->GY = 463060;
    venster = std::make_unique<test::TNepKaartVenster>(net);
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{venster.get()}; };
    kaart.Scene = &scene;
    kaart.ToonPopup = [this](const TKaartPopup& p) { popups.push_back(p); };
    kaart.Wijzen.BlinkTimer = [this](bool aan) { blinkt = aan; };
    kaart.FormShow(1000, 600);
  }
  void TearDown() override {
    kaart.RemoveNetwork(venster.get());
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
  TMuis Op(double gx, double gy, TMuisKnop knop = TMuisKnop::Links) const {
    double sx, sy;
    MapToScreen(kaart.Beeld, sx, sy, gx, gy);
    TMuis m;
    m.X = static_cast<int32_t>(std::lround(sx));
    m.Y = static_cast<int32_t>(std::lround(sy));
    m.Knop = knop;
    return m;
  }
  TMuis Op(const TKnooppunt* k, TMuisKnop knop = TMuisKnop::Links) const { return Op(k->IX, k->IY, knop); }
  void Klik(TMuis m) {
    kaart.MouseDown(m);
    kaart.MouseUp(m);
  }
  void Hover(TMuis m) { kaart.MouseMove(m); }
  int Oproepen(const std::string& wat) const {
    return static_cast<int>(std::count(venster->Oproepen.begin(), venster->Oproepen.end(), wat));
  }
  TKnooppunt* K(int i) const { return net->KnoopLijst.at(static_cast<std::size_t>(i)); }
  TKabel* C(int i) const { return static_cast<TKabel*>(net->TakLijst.at(static_cast<std::size_t>(i))); }

  TNetwerk* net = nullptr;
  TSheet* blad = nullptr;
  std::vector<TKnooppuntPresentatie*> knoopPres;
  TAansluiting* aansluiting = nullptr;
  std::unique_ptr<test::TNepKaartVenster> venster;
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TOpnameScene scene;
  std::vector<TKaartPopup> popups;
  bool blinkt = false;
};

TEST_F(Kaart, HoverPointsANodeANodeFanOrTheLinesUnderTheMouse) {
  TKaartWijzen& w = kaart.Wijzen;
  ASSERT_LE(kaart.Beeld.zl, opties.MofZoomLevel);
  Hover(Op(K(0)));
  EXPECT_EQ(w.PointedKnooppunt, K(0));
  EXPECT_FALSE(w.bZoomingKnooppunten);
  EXPECT_NE(w.Hint().find("K1"), std::string::npos);
  // Two nodes on one spot unfold into a fan; the circles gather at the end of the array.
  Hover(Op(K(1)));
  EXPECT_TRUE(w.bZoomingKnooppunten);
  EXPECT_EQ(w.PointedKnooppunt, nullptr);
  const TKaartScene& s = kaart.SceneRecords;
  ASSERT_EQ(s.gPointedKnoopCircles, 2);
  for (int32_t i = s.KnoopCircles.Count - 2; i < s.KnoopCircles.Count; ++i) EXPECT_TRUE(s.KnoopCircles[i].bPointed);
  // The fan's first circle lies straight above the centre.
  Hover(Op(w.MousePointX, w.MousePointY + w.nDistance));
  EXPECT_NE(w.PointedKnooppunt, nullptr);
  // Far away the fan closes; at the next step the middle of the cables' route is pointed.
  Hover(Op(155020, 463030));
  EXPECT_FALSE(w.bZoomingKnooppunten);
  EXPECT_TRUE(w.PointedKardonObjects.empty());
  TMuis daarnaast = Op(155020, 463030);
  ++daarnaast.Y;
  Hover(daarnaast);
  EXPECT_FALSE(w.bZoomingKnooppunten);
  ASSERT_EQ(w.PointedKardonObjects.size(), 2u);  // both cables run there
  EXPECT_TRUE(blinkt);
  EXPECT_EQ(s.PointedLines.Count, 4);  // two pieces each
  // The pulse swells and shrinks; Ctrl shows the list, whose rows name the cables.
  w.BlinkStap(false);
  const float breed = w.PointedLineWidths.at(0);
  EXPECT_GT(breed, 0);
  // The frame draws them, over the branches, in their widths of the step.
  BouwFrame(kaart);
  const auto& oproepen = s.Frame.Oproepen;
  const auto wijs = std::find_if(oproepen.begin(), oproepen.end(),
                                 [](const TTekenOproep& o) { return o.Buffer == TSceneBuffer::WijsLijnen; });
  ASSERT_NE(wijs, oproepen.end());
  EXPECT_EQ(wijs->Aantal, 6 * s.PointedLines.Count);
  EXPECT_EQ(s.Buffers[TSceneBuffer::WijsLijnen].Count(), static_cast<std::size_t>(6 * s.PointedLines.Count));
  EXPECT_LT(std::find_if(oproepen.begin(), oproepen.end(),
                         [](const TTekenOproep& o) {
                           return o.Buffer == TSceneBuffer::HairLine || o.Buffer == TSceneBuffer::ThickLine;
                         }),
            wijs);
  w.BlinkStap(true);
  EXPECT_TRUE(w.bPopupWindow);
  EXPECT_GT(w.PointedLineWidths.at(0), breed);
  ASSERT_EQ(w.LijstRijen().size(), 2u);
  EXPECT_NE(w.LijstRijen()[1].find("C2"), std::string::npos);
  // Hovering the second row marks it; only its lines pulse.
  w.PointedInfoWidth = 200;
  TMuis rij;
  rij.X = w.PointedInfoX + 10;
  rij.Y = w.PointedInfoY + TKaartWijzen::kRijHoogte + 10;
  kaart.MouseMove(rij);
  EXPECT_EQ(w.nSelectedKardonObject, 2);
  w.BlinkStap(true);
  EXPECT_GT(w.PointedLineWidths.at(2), w.PointedLineWidths.at(0));
  // A left press on the row flips that cable's selection and tells the network window.
  kaart.MouseDown(rij);
  EXPECT_TRUE(C(1)->Selected);
  EXPECT_FALSE(C(0)->Selected);
  EXPECT_EQ(Oproepen("SelectedChanged"), 1);
  // Without Ctrl the list closes at the next step and the blink stops.
  w.BlinkStap(false);
  EXPECT_FALSE(w.bPopupWindow);
  EXPECT_FALSE(blinkt);
}

// A pointed cable's pulse band goes when the view moves without the mouse (by a key, "0", F7,
// a search, or the update after a calculation), also when the mouse left the map first: a band
// kept would stand where the view has moved on and no line lies.
TEST_F(Kaart, ThePulseBandGoesWhenTheViewMovesWithoutTheMouse) {
  TKaartWijzen& w = kaart.Wijzen;
  const TKaartScene& s = kaart.SceneRecords;
  const auto banden = [&] {
    BouwFrame(kaart);
    const auto& o = s.Frame.Oproepen;
    return std::count_if(o.begin(), o.end(), [](const TTekenOproep& r) { return r.Buffer == TSceneBuffer::WijsLijnen; });
  };
  const std::pair<const char*, std::function<void()>> gevallen[] = {
      {"- met de muis van de kaart", [&] { kaart.MouseLeave(); kaart.Uitvoeren("ZoomOutActn"); }},
      {"-", [&] { kaart.Uitvoeren("ZoomOutActn"); }},
      {"+", [&] { kaart.Uitvoeren("ZoomInActn"); }},
      {"0", [&] { kaart.Uitvoeren("ZoomNetwerkActn"); }},
      {"F7", [&] { kaart.Uitvoeren("FlatNorthViewActn"); }},
      {"zoeken", [&] { ShowTextAtPosition(kaart, "Kerkpad 3", 155060, 463010); }},
      {"berekening", [&] { kaart.DoUpdate(false); }},
  };
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.first);
    kaart.ZoomNetwerk();
    // The middle of the cables' route, reached by a move (a step to it from beside it).
    TMuis op = Op(155020, 463030);
    ++op.Y;
    TMuis ernaast = op;
    ++ernaast.X;
    Hover(ernaast);
    Hover(op);
    ASSERT_EQ(w.PointedKardonObjects.size(), 2u);
    w.BlinkStap(false);
    ASSERT_TRUE(w.bTekenBlink);
    ASSERT_GT(s.Buffers[TSceneBuffer::WijsLijnen].Count(), 0u);
    ASSERT_GT(banden(), 0);
    geval.second();
    EXPECT_FALSE(w.bTekenBlink);
    EXPECT_FALSE(blinkt);
    EXPECT_EQ(s.Buffers[TSceneBuffer::WijsLijnen].Count(), 0u);
    EXPECT_EQ(banden(), 0);
    EXPECT_TRUE(w.PointedKardonObjects.empty());
  }
}

// A network whose coordinates the map cannot place (outside the national grid and the map's
// bounds) is said once when the map shows it, and not again at "0"; a placed one says nothing.
TEST_F(Kaart, ANetworkTheMapCannotPlaceIsSaidOnceWhenShown) {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  kaart.FormShow(1000, 600);
  kaart.Uitvoeren("ZoomNetwerkActn");
  EXPECT_TRUE(ui.Asked.empty());
  net->FileNaam = "/netten/elders.wnf";
  for (TKnooppunt* k : net->KnoopLijst) k->GX = 900000, k->GY = 9000000;
  ui.AnswerMessage(mrOk);
  kaart.FormShow(1000, 600);
  kaart.Uitvoeren("ZoomNetwerkActn");
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_EQ(ui.Asked[0].Text, "De coördinaten van het netwerk elders.wnf liggen buiten het gebied van de kaart; het "
                              "netwerk kan niet op de kaart worden getoond.");
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST_F(Kaart, AboveTheSleeveLevelTheLastNodeFoundStaysPointedAndStationsWin) {
  TKaartWijzen& w = kaart.Wijzen;
  opties.MofZoomLevel = kaart.Beeld.zl - 1;
  Hover(Op(K(1)));
  EXPECT_FALSE(w.bZoomingKnooppunten);
  EXPECT_TRUE(w.PointedKnooppunt == K(1) || w.PointedKnooppunt == K(2));
  // A station on the node, its label box over it: only the station is pointed.
  auto st = std::make_unique<TStation>();
  st->X = K(1)->GX, st->Y = K(1)->GY;
  kaart.Netlocaties.Stations.push_back(std::move(st));
  Hover(Op(155200, 463200));
  TMuis opBeide = Op(K(1));
  opBeide.X += 2, opBeide.Y += 2;
  Hover(opBeide);
  EXPECT_EQ(w.nPointedStation, 0);
  EXPECT_EQ(w.PointedKnooppunt, nullptr);
  EXPECT_EQ(kaart.SceneRecords.gPointedKnoopCircles, 0);
}

// A net location answers over the whole of its label box (8 pixels a letter and 4 more wide,
// 16 high, to the right of and below its point) and nowhere beside it, whatever size the
// "Stations" slider gives the node discs; the hover and the press find the same one.
TEST_F(Kaart, ANetLocationIsFoundOverItsWholeLabelBox) {
  auto st = std::make_unique<TStation>();
  st->Naam = "KERK";
  st->X = 155200, st->Y = 463200;
  TStation* station = st.get();
  kaart.Netlocaties.Stations.push_back(std::move(st));
  const TMuis hoek = Op(155200, 463200, TMuisKnop::Rechts);
  for (int32_t bolletjes : {5, 63}) {
    kaart.TrackBarBolletjes = bolletjes;
    for (auto [dx, dy, binnen] : {std::tuple{2, 2, true}, {18, 8, true}, {34, 14, true}, {-3, 8, false},
                                  {18, -3, false}, {39, 8, false}, {18, 19, false}}) {
      TMuis m = hoek;
      m.X += dx, m.Y += dy;
      Hover(m);
      EXPECT_EQ(kaart.Wijzen.nPointedStation, binnen ? 0 : -1) << bolletjes << ": " << dx << "," << dy;
      kaart.MouseDown(m);
      EXPECT_EQ(kaart.KaartSelectedStation, binnen ? station : nullptr) << bolletjes << ": " << dx << "," << dy;
      kaart.MouseUp(m);
    }
  }
}

TEST_F(Kaart, ClicksSelectNodesOverlappingBranchesAndOpenDialogs) {
  // Left on a node selects it alone; on the route both cables under it; empty ground clears,
  // unless Ctrl is held.
  Klik(Op(K(3)));
  EXPECT_TRUE(K(3)->Selected);
  Klik(Op(155020, 463030));
  EXPECT_FALSE(K(3)->Selected);
  EXPECT_TRUE(C(0)->Selected && C(1)->Selected);
  TMuis leeg = Op(155200, 463200);
  leeg.Ctrl = true;
  Klik(leeg);
  EXPECT_TRUE(C(0)->Selected);
  Klik(Op(155200, 463200));
  EXPECT_FALSE(C(0)->Selected || C(1)->Selected);
  EXPECT_GE(Oproepen("SelectedChanged"), 3);
  // The house connection is hit on its own place.
  Klik(Op(155080, 463060));
  EXPECT_TRUE(aansluiting->Selected);
  // A right click on a node opens its dialog; in result mode the details come first and
  // Cancel there opens nothing, Ctrl goes straight to the dialog.
  Klik(Op(K(3), TMuisKnop::Rechts));
  EXPECT_EQ(Oproepen("Edit"), 1);
  venster->ResultMode = true;
  int details = 0;
  bool ok = false;
  venster->Details = [&](TKardonObject* o) { return ++details, ok ? o : nullptr; };
  Klik(Op(K(3), TMuisKnop::Rechts));
  EXPECT_EQ(details, 1);
  EXPECT_EQ(Oproepen("Edit"), 1);
  ok = true;
  Klik(Op(K(3), TMuisKnop::Rechts));
  EXPECT_EQ(Oproepen("Edit"), 2);
  TMuis ctrl = Op(K(3), TMuisKnop::Rechts);
  ctrl.Ctrl = true;
  Klik(ctrl);
  EXPECT_EQ(details, 2);
  EXPECT_EQ(Oproepen("Edit"), 3);
  EXPECT_TRUE(venster->Bewerkbaar);
  // Options that forbid editing in result mode open the dialog after the details read only.
  ProgramOptions->EditVerhindering = true;
  Klik(Op(K(3), TMuisKnop::Rechts));
  EXPECT_EQ(details, 3);
  EXPECT_EQ(Oproepen("Edit"), 4);
  EXPECT_FALSE(venster->Bewerkbaar);
  ProgramOptions->EditVerhindering = false;
  // A right click on nothing: the background menu, its photo item only in the national grid.
  EXPECT_TRUE(popups.empty());
  Klik(Op(155200, 463200, TMuisKnop::Rechts));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].Menu, "PopupMenu3");
  EXPECT_TRUE(popups[0]["PMLuchtfotosTonen"].Enabled);
  EXPECT_FALSE(popups[0]["PMOpenCyclorama"].Enabled);
}

TEST_F(Kaart, RubberBandsSelectZoomOrReplace) {
  auto band = [&](TMuis a, TMuis b, bool shift, bool ctrl, bool alt) {
    a.Shift = b.Shift = shift;
    a.Ctrl = b.Ctrl = ctrl;
    a.Alt = b.Alt = alt;
    kaart.MouseDown(a);
    kaart.MouseMove(b);
    kaart.MouseUp(b);
  };
  // Ctrl: a box round the first node adds it and the cables whose route crosses the box.
  K(3)->Selected = true;
  band(Op(154990, 462990), Op(155010, 463010), false, true, false);
  EXPECT_TRUE(K(0)->Selected && K(3)->Selected);
  EXPECT_TRUE(C(0)->Selected);
  EXPECT_EQ(kaart.Klikken, 0);
  // Ctrl+Shift replaces the selection.
  band(Op(155070, 462990), Op(155090, 463070), true, true, false);
  EXPECT_FALSE(K(0)->Selected || C(0)->Selected);
  EXPECT_TRUE(K(3)->Selected && aansluiting->Selected);
  // Alt: a circle selects nodes only, strictly inside.
  band(Op(155000, 463000), Op(155030, 463000), false, false, true);
  EXPECT_TRUE(K(0)->Selected);
  EXPECT_FALSE(K(1)->Selected);
  EXPECT_NEAR(kaart.CircleRadius, 30, 2);
  // Shift alone only zooms.
  const int32_t zl = kaart.Beeld.zl;
  for (TKnooppunt* k : net->KnoopLijst) k->Selected = false;
  band(Op(154900, 462900), Op(155900, 463900), true, false, false);
  EXPECT_FALSE(K(0)->Selected);
  EXPECT_NE(kaart.Beeld.zl, zl);
}

TEST_F(Kaart, EditModeDragsRoutePointsAndAltClicksEditTheSelectedRoute) {
  kaart.Acties["EditModeActn"].Checked = true;
  // Cable 1 alone selected: its route point is dragged, in one undo session.
  C(0)->Selected = true;
  kaart.DoUpdate(false);
  kaart.Zichtbaar = true;
  TGeoPunt* midden = C(0)->GeoSeriesLijst[0][1];
  kaart.MouseDown(Op(midden->IX, midden->IY));
  kaart.MouseUp(Op(midden->IX, midden->IY));
  EXPECT_EQ(Oproepen("GeografieToBeChanged"), 0);  // a press alone: no session
  // That was a click, which selected both cables on the route; the first alone again.
  C(1)->Selected = false;
  C(0)->Selected = true;
  TMuis a = Op(midden->IX, midden->IY);
  kaart.MouseDown(a);
  TMuis b = Op(155025, 463040);
  kaart.MouseMove(b);
  ++b.X;
  kaart.MouseMove(b);
  kaart.MouseUp(b);
  EXPECT_EQ(Oproepen("GeografieToBeChanged"), 1);
  EXPECT_GT(midden->X, 155020);
  EXPECT_DOUBLE_EQ(midden->IX, midden->X);
  // An Alt press asks the route editing of the single selected cable, and starts no drag.
  std::vector<TKardonObject*> gevraagd;
  kaart.InsertRoutePoint = [&](TKardonObject* o, double, double) { return gevraagd.push_back(o), true; };
  TMuis alt = Op(155010, 463015);
  alt.Alt = true;
  const int32_t klikken = kaart.Klikken;
  Klik(alt);
  ASSERT_EQ(gevraagd.size(), 1u);
  EXPECT_EQ(gevraagd[0], C(0));
  EXPECT_TRUE(kaart.bClickedGeopunt);
  EXPECT_EQ(kaart.Klikken, klikken);  // no click, no drag
  // Two cables selected: no single one, so nothing is asked.
  C(1)->Selected = true;
  Klik(alt);
  EXPECT_EQ(gevraagd.size(), 1u);
}

TEST_F(Kaart, TheEditPopupFollowsTheSelection) {
  kaart.Acties["EditModeActn"].Checked = true;
  venster->Blad = blad;
  K(0)->Selected = K(3)->Selected = true;
  kaart.MouseDown(Op(155200, 463200, TMuisKnop::Rechts));
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].Menu, "PopupMenu2");
  EXPECT_TRUE(popups[0]["PMNieuwKabel"].Enabled);
  EXPECT_TRUE(popups[0]["PMNieuwStation"].Enabled);
  EXPECT_FALSE(popups[0]["PMEditStation"].Enabled);
  EXPECT_FALSE(popups[0]["PMInlussen"].Enabled);
  // One node and one cable selected, the press on the cable's route: looping in is offered.
  K(0)->Selected = false;
  C(0)->Selected = true;
  TKabeldeel* deel = AddCablePart(C(0), false);
  deel->GeoSerie.push_back(new TGeoPunt{155000, 463000, 155000, 463000});
  deel->GeoSerie.push_back(new TGeoPunt{155040, 463000, 155040, 463000});
  kaart.MouseDown(Op(155020, 463000, TMuisKnop::Rechts));
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_FALSE(popups[1]["PMNieuwKabel"].Enabled);
  EXPECT_TRUE(popups[1]["PMCalcTracee"].Visible);
  EXPECT_FALSE(popups[1]["PMNieuwStation"].Visible);
  EXPECT_TRUE(popups[1]["PMInlussen"].Enabled);
  EXPECT_EQ(kaart.InlusKnpt, K(3));
  EXPECT_TRUE(kaart.PopupKeuze("PMInlussen"));
  EXPECT_EQ(Oproepen("Inlussen"), 1);
}

TEST_F(Kaart, TheVoltageFilterDialogListsTheLevelsAndWritesTheMarksBack) {
  auto& f = kaart.SceneRecords.UnomFilter;
  for (auto [i, u] : {std::pair{1, 0.4}, {2, 10.0}, {3, 450.0}, {4, 0.0}}) f[static_cast<std::size_t>(i)] = {u, true};
  const auto rijen = UnomFilterSetup(f);
  ASSERT_EQ(rijen.size(), 4u);
  EXPECT_EQ(rijen[0].Tekst, FormatFloatAuto(0.4) + " kV");  // in the decimal separator in force
  EXPECT_EQ(rijen[2].Tekst, "HVDC");
  EXPECT_EQ(rijen[3].Tekst, "Uit bedrijf");
  EXPECT_EQ(UnomFilterGetOut(rijen), "1111");
  // Cancel changes nothing; OK with the 10 kV row unchecked writes that mark back and
  // switches the filter on.
  kaart.Acties["FilterUnomActn"].Checked = false;
  kaart.ToonUnomFilter = [](std::vector<TUnomFilterRij>&) { return false; };
  EXPECT_TRUE(kaart.Uitvoeren("SetFilterUnomActn"));
  EXPECT_TRUE(f[2].Checked);
  EXPECT_FALSE(kaart.Acties["FilterUnomActn"].Checked);
  kaart.ToonUnomFilter = [](std::vector<TUnomFilterRij>& r) { return r.at(1).Checked = false, true; };
  EXPECT_TRUE(kaart.Uitvoeren("SetFilterUnomActn"));
  EXPECT_FALSE(f[2].Checked);
  EXPECT_TRUE(f[1].Checked && f[3].Checked && f[4].Checked);
  EXPECT_TRUE(kaart.Acties["FilterUnomActn"].Checked);
}

}  // namespace
}  // namespace kaartwijzen_test
}  // namespace wexa
