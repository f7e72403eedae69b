// What other windows show on the map: a route, a labelled coordinate, the GPS marker, a
// picture taken once the tiles are in, and the panorama points.
#include <gtest/gtest.h>

#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/kaartnepvenster.h"
#include "core/windows/map/kaartpubliek.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "platform/uifake.h"

namespace wexa {
namespace kaartpubliek_test {
namespace {

// Scene that also records picture requests. A save succeeds exactly when Oorzaak is empty, so a
// test picks the outcome by setting or clearing that string.
class TBeeldScene : public TOpnameScene {
 public:
  bool SlaBeeldOp(const std::string& pad, std::string& oorzaak) override {
    // The path is recorded before the outcome is decided, so a failed write counts as an attempt
    // too.
    Beelden.push_back(pad);
    oorzaak = Oorzaak;
    return Oorzaak.empty();
  }
  std::vector<std::string> Beelden;
  std::string Oorzaak;  // set: the write fails with it
};

// Fixture with a map window over one fake network window. The timer hooks only log their switching
// in timers. Nothing ticks by itself, so each test calls the timer handlers directly and decides
// when a tick happens.
class KaartPubliek : public testing::Test {
 protected:
  void SetUp() override {
    n = CreateNetwork();
    nep = std::make_unique<test::TNepKaartVenster>(n);
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, -85, 85, -180, 180);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{nep.get()}; };
    kaart.Scene = &scene;
    kaart.Publiek.GPSTimer = [this](bool aan) { timers.push_back(aan ? "gps aan" : "gps uit"); };
    kaart.Publiek.SaveBeeldTimer = [this](bool aan) { timers.push_back(aan ? "beeld aan" : "beeld uit"); };
    kaart.FormShow(800, 600);
    kaart.BuildScene(false);
  }
  void TearDown() override {
    ClearNetwork(*n);
    FreeNetwork(n);
  }
  // Builds a route of points one unit apart in x at a fixed y. Geometry is set even for zero
  // points, so Route(0) is an empty route and not a result without geometry.
  static kaartdienst::PlanResult Route(std::size_t punten) {
    kaartdienst::PlanResult r;
    r.Geometry.emplace();
    for (std::size_t i = 0; i < punten; ++i) r.Geometry->push_back({155000.0 + double(i), 463000.0});
    return r;
  }
  TNetwerk* n = nullptr;
  std::unique_ptr<test::TNepKaartVenster> nep;
  // Must stay declared before kaart, whose initializer takes it; members are initialised in
  // declaration order.
  TRZOptions opties;
  TKaartVenster kaart{opties};
  TBeeldScene scene;
  std::vector<std::string> timers;
};

// Saving the picture says the writer's cause when the file could not be written.
TEST_F(KaartPubliek, APictureThatCannotBeWrittenSaysWhy) {
  TScriptedUserInterface ui;
  TUserInterfaceScope scope(ui);
  ui.Strict = false;
  scene.Oorzaak = "een koppeling van een andere gebruiker in een map die anderen mogen schrijven";
  kaart.Acties["BeeldOpslaanActn"].Enabled = true;  // as in the 3D view
  // Only the save dialog gets a scripted answer; the outcome is read back from the last message
  // asked.
  ui.AnswerSaveFile(true, "/team/kaart.bmp");
  EXPECT_TRUE(kaart.Uitvoeren("BeeldOpslaanActn"));
  ASSERT_FALSE(ui.Asked.empty());
  EXPECT_EQ(ui.Asked.back().Text, "Fout bij het opslaan van de afbeelding /team/kaart.bmp: " + scene.Oorzaak);
  // With the cause cleared the same path now succeeds, which gives the other message.
  scene.Oorzaak.clear();
  kaart.Acties["BeeldOpslaanActn"].Enabled = true;
  ui.AnswerSaveFile(true, "/team/kaart.bmp");
  EXPECT_TRUE(kaart.Uitvoeren("BeeldOpslaanActn"));
  EXPECT_EQ(ui.Asked.back().Text, "De afbeelding is opgeslagen.");
}

TEST_F(KaartPubliek, ARouteReplacesTheMeasuredLinesUpToItsLimit) {
  struct TGeval {
    std::size_t punten;
    int32_t lijnen;
  };
  // A route of n points gives n - 1 lines: 3 points make 2, while 0 or 1 point makes none. At
  // 10001 points that would be 10000, but the count stops at 9999, and 10500 points end there as
  // well.
  for (const TGeval& g : {TGeval{0, 0}, TGeval{1, 0}, TGeval{3, 2}, TGeval{10001, 9999}, TGeval{10500, 9999}}) {
    ShowRoute(kaart, Route(g.punten));
    EXPECT_EQ(kaart.SceneRecords.MeasuredLines.Count, g.lijnen) << g.punten;
  }
  EXPECT_EQ(kaart.SceneRecords.MeasuredLines[0].color, PackARGB(255, 0, 255, 255));
  EXPECT_EQ(kaart.SceneRecords.MeasuredLines[0].ProjX1, 155000);
  ClearRoute(kaart);
  EXPECT_EQ(kaart.SceneRecords.MeasuredLines.Count, 0);
  // Hidden: nothing.
  kaart.Zichtbaar = false;
  // The route was just cleared, so a count of 0 shows that this call added nothing; when visible,
  // three points gave two lines.
  ShowRoute(kaart, Route(3));
  EXPECT_EQ(kaart.SceneRecords.MeasuredLines.Count, 0);
}

TEST_F(KaartPubliek, TheGPSMarkerPulsesInFiveStepsAndStopsAtZero) {
  const double x = kaart.Beeld.OffsetX, y = kaart.Beeld.OffSetY;
  // An x of 0 means no position: the timer is switched off and the view does not move, even though
  // y is filled in.
  ShowGPSMarker(kaart, 0, 463000);
  EXPECT_EQ(kaart.Beeld.OffsetX, x);  // the view stays
  EXPECT_EQ(kaart.Beeld.OffSetY, y);
  EXPECT_EQ(timers, std::vector<std::string>{"gps uit"});
  ShowGPSMarker(kaart, 155000, 463000);
  EXPECT_TRUE(kaart.Publiek.GPSAan);
  EXPECT_EQ(kaart.Publiek.GPSMarker.IX, 155000);
  EXPECT_NEAR(kaart.Beeld.OffsetX, 155000, 1);  // zoomed to it
  EXPECT_GT(kaart.SceneRecords.Buffers[TSceneBuffer::GPSCircle].Count(), 0u);
  // No front window with a network: the step stays.
  kaart.OnTopNetwerkform = nullptr;
  GPSTimerTimer(kaart);
  EXPECT_EQ(kaart.Publiek.GPSMarker.Idx, 0);
  kaart.OnTopNetwerkform = nep.get();
  std::vector<int32_t> stappen;
  // Six ticks for five steps: the index runs 1, 2, 3, 4, wraps to 0 and goes on with 1, so the
  // sixth tick proves that the pulse continues after the wrap.
  for (int i = 0; i < 6; ++i) {
    GPSTimerTimer(kaart);
    stappen.push_back(kaart.Publiek.GPSMarker.Idx);
  }
  EXPECT_EQ(stappen, (std::vector<int32_t>{1, 2, 3, 4, 0, 1}));
  ClearGPSMarker(kaart);
  EXPECT_FALSE(kaart.Publiek.GPSAan);
}

TEST_F(KaartPubliek, ThePictureWaitsForTheTilesAndIsTakenOnce) {
  SaveBeeld(kaart, "/tmp/eerste.png");
  SaveBeeld(kaart, "/tmp/tweede.png");  // before the picture: the name is replaced
  // With true the handler holds back: no picture is taken and the request stays pending for the
  // next tick.
  EXPECT_FALSE(TimerSaveBeeldTimer(kaart, true));
  EXPECT_TRUE(scene.Beelden.empty());
  EXPECT_TRUE(TimerSaveBeeldTimer(kaart, false));
  // The request was used up by the previous tick, so a further tick takes no second picture.
  EXPECT_FALSE(TimerSaveBeeldTimer(kaart, false));
  EXPECT_EQ(scene.Beelden, std::vector<std::string>{"/tmp/tweede.png"});
  EXPECT_TRUE(kaart.Publiek.LaatsteBeeldGelukt);
  // Each request switches the timer on, also when it replaces a pending one. Only the tick that
  // takes the picture switches it off; the waiting tick and the one after it leave it alone.
  EXPECT_EQ(timers, (std::vector<std::string>{"beeld aan", "beeld aan", "beeld uit"}));
}

TEST_F(KaartPubliek, PanoramaPointsAreReplacedOnlyAllAtOnceAndRemovedByIdentifier) {
  for (const char* id : {"a", "b", "c"}) AddCyclorama(kaart.SceneRecords, id, -1, 1, 2, 0.005f);
  TSceneArray<TCyclorama>& c = kaart.SceneRecords.Cycloramas;
  std::vector<TCyclorama> nieuw(2);
  // Two points against the three held: the call is refused and the old points stay as they were.
  EXPECT_FALSE(SynchronizeCycloramas(kaart, nieuw));
  EXPECT_EQ(c[0].ImageID, "a");
  nieuw.resize(3);
  // The identifiers become p, q and r.
  for (int i = 0; i < 3; ++i) nieuw[std::size_t(i)].ImageID = std::string(1, char('p' + i)), nieuw[std::size_t(i)].X = 155000;
  EXPECT_TRUE(SynchronizeCycloramas(kaart, nieuw));
  EXPECT_EQ(c[1].ImageID, "q");
  EXPECT_EQ(c[1].X, 155000);
  TCyclorama weg;
  weg.ImageID = "p";
  DoRemoveCyclorama(kaart, weg);
  ASSERT_EQ(c.Count, 2);
  // The last point fills the gap: p, q, r without p becomes r, q. Order is not kept, so an index
  // into the array does not survive a removal.
  EXPECT_EQ(c[0].ImageID, "r");
  EXPECT_EQ(c[1].ImageID, "q");
  weg.ImageID = "P";  // case counts
  DoRemoveCyclorama(kaart, weg);
  EXPECT_EQ(c.Count, 2);
}

// Unlike a route, the pin is added while the window is hidden, and the view moves to it as well.
TEST_F(KaartPubliek, ALabelledCoordinateIsShownAlsoWhileHidden) {
  kaart.Zichtbaar = false;
  ShowCoordinatesMarker(kaart, 155000, 463000, "Meetpunt");
  ASSERT_EQ(kaart.SceneRecords.PushPins.Count, 1);
  EXPECT_EQ(kaart.SceneRecords.PushPins[0].Naam, "Meetpunt");
  EXPECT_EQ(kaart.SceneRecords.PushPins[0].color, PackARGB(255, 255, 255, 0));
  EXPECT_NEAR(kaart.Beeld.OffsetX, 155000, 1);
}

}  // namespace
}  // namespace kaartpubliek_test
}  // namespace wexa
