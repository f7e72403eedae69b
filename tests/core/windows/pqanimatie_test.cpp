// The power-flow animation points: spacing by zoom and voltage, the signed speed of the flow,
// points along a cable numbered in the power's direction and lit in turn by the timer.
#include "core/windows/map/pqanimatie.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "core/model/netwerkkopie.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "kaartnepvenster.h"

namespace wexa {
namespace pqanimatie_test {
namespace {

TEST(PQAnimatie, SpacingByZoomAndVoltage) {
  struct Geval {
    int32_t zl;
    double mpix, unom;
    int32_t coord, r;
  } gevallen[] = {
      {5, 12.8, 10, 0, 102},    // 12.8 x 40 / 5 = 102.4
      {5, 12.8, 150, 0, 205},   // high voltage: 12.8 x 80 / 5 = 204.8
      {7, 50, 0.4, 0, 714},     // level 6 and up: mpix x 100 / zl
      {2, 3.2, 0.4, 0, 2},      // low voltage, national grid: 1.6 rounds to 2
      {2, 3.2, 0.4, 1, 5},      // web Mercator: 4.8
      {2, 0.5, 0.4, 0, 1},      // 0.25 would never end the walk: at least 1
      {0, 1, 0.4, 0, 2},
      {0, 1, 10, 0, 10},
      {-1, 1, 10, 0, 5},
      {-1, 1, 0.2, 0, 1},
  };
  for (const Geval& g : gevallen)
    EXPECT_EQ(PQAfstand(g.zl, g.mpix, g.unom, g.coord), g.r) << g.zl << " " << g.unom << " " << g.coord;
}

// Two 10 kV nodes 1000 m apart in the national grid, joined by a cable with load-flow results.
class PQ : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    net = CreateNetwork();
    blad = CreateSheet(net);
    net->SheetLijst.push_back(blad);
    for (int i = 0; i < 2; ++i) {
      TKnooppunt* k = CreateNode(net);
      pres.push_back(AddNodePresentation(k, blad, 0, 0));
      net->KnoopLijst.push_back(k);
      k->GX = 155000 + 1000.0 * i, k->GY = 463000;
      k->IX = k->GX, k->IY = k->GY;
      k->Unom = 10;
    }
    kabel = CreateCable(net, net->KnoopLijst[0], net->KnoopLijst[1]);
    TTakPresentatie* p = AddBranchPresentation(kabel, blad);
    p->FirstKnooppuntPresentatie = pres[0];
    p->SecKnooppuntPresentatie = pres[1];
    net->TakLijst.push_back(kabel);
    kabel->_FirstClosed = kabel->_SecClosed = true;
    kabel->Resultaten.Include(bLF);
    kabel->LFResult = new TLFTakResult;
    Stroom(5, -4.9);
    venster = std::make_unique<test::TNepKaartVenster>(net);
    venster->ResultMode = true;
    venster->Resultaat = bLF;
    opties.CoordSysteem = 0;
    ZetTegelSchema(kaart.Beeld, 0);
    SetMapBounds(kaart.Beeld, opties.MinLat, opties.MaxLat, opties.MinLon, opties.MaxLon);
    kaart.NetwerkVensters = [this] { return std::vector<TKaartNetwerkVenster*>{venster.get()}; };
    kaart.PQAnimatie.Timer = [this](bool aan) { timer = aan; };
    kaart.FormShow(800, 600);
    kaart.ZoomToBox(154900, 156100, 462500, 463500);
    kaart.Acties["PQViewPActn"].Checked = true;
    kaart.Acties["PQViewActn"].Checked = true;
    kaart.Acties["PQViewActn"].Enabled = true;
  }
  void TearDown() override {
    kaart.RemoveNetwork(venster.get());
    ClearNetwork(*net);
    FreeNetwork(net);
    FreeProgramOptions();
  }
  void Stroom(float p1, float p2, float q1 = 0, float q2 = 0) {
    kabel->LFResult->P1 = {0, p1};
    kabel->LFResult->P2 = {0, p2};
    kabel->LFResult->Q1 = {0, q1};
    kabel->LFResult->Q2 = {0, q2};
  }
  double R() const { return PQAfstand(kaart.Beeld.zl, kaart.Beeld.mpix, 10, 0); }
  // The ground x of point i.
  double X(int32_t i) const {
    const TPQAnimatiePunt& p = kaart.SceneRecords.PQAnimatiePunten[i];
    const double e = kaart.Beeld.TileSize * kaart.Beeld.mpix;
    return p.x1 * e + kaart.Beeld.OffsetX - kaart.Beeld.MapX * e;
  }
  TNetwerk* net = nullptr;
  TSheet* blad = nullptr;
  std::vector<TKnooppuntPresentatie*> pres;
  TKabel* kabel = nullptr;
  std::unique_ptr<test::TNepKaartVenster> venster;
  TRZOptions opties;
  TKaartVenster kaart{opties};
  bool timer = false;
};

TEST_F(PQ, TheFlowFactorBySignAndSize) {
  EXPECT_NEAR(PQFlowFactor(kabel, u'P', bLF, 1), 4.9 / 20, 1e-6);  // forward, the smaller end over 20
  Stroom(-80, 81, 3, -2.5);
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', bLF, 1), -1);  // backward, clamped to 1
  EXPECT_NEAR(PQFlowFactor(kabel, u'Q', bLF, 1), 2.5 / 7, 1e-6);
  Stroom(5, 4);
  EXPECT_EQ(PQFlowFactor(kabel, u'P', bLF, 1), 0);  // both ends above the threshold: no flow
  EXPECT_EQ(PQFlowFactor(kabel, u'P', bLF, 7), 0);  // a step that was not calculated
  Stroom(0.0001f, -0.0001f);
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', bLF, 1), 0);
  // Low voltage: the speed stays within 0.1..1.
  net->KnoopLijst[0]->Unom = 0.4;
  Stroom(0.01f, -0.01f);
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', bLF, 1), 0.1);
  Stroom(5, -5);
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', bLF, 1), 1);
  // Network loading: the signs of the end currents, at a fixed speed.
  kabel->LSResult = new TLSTakResult;
  kabel->LSResult->I1max = {-20};
  kabel->LSResult->I2max = {19};
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', bLS, 0), -0.1);
  EXPECT_EQ(PQFlowFactor(kabel, u'Q', bLS, 0), 0);
}

TEST_F(PQ, PointsAlongTheCableInThePowersDirection) {
  BuildPQAnimation(kaart);
  const TKaartScene& s = kaart.SceneRecords;
  const double r = R();
  ASSERT_GE(r, 1);
  const auto n = static_cast<int32_t>(std::ceil(1000 / r));  // 0, r, 2r, ... below 1000
  ASSERT_EQ(s.PQAnimatiePunten.Count, n);
  EXPECT_TRUE(timer);
  // Forward: from the first node, numbered 1, 2, 3 in turn (the second colour every 27th).
  for (int32_t i = 0; i < n; ++i) {
    EXPECT_NEAR(X(i), 155000 + r * i, 1e-2) << i;
    EXPECT_EQ(s.PQAnimatiePunten[i].volgnr, i % 3 + 1);
    EXPECT_EQ(s.PQAnimatiePunten[i].volgnr2, i % 27 + 1);
    EXPECT_EQ(s.PQAnimatiePunten[i].PQType, u'P');
  }
  EXPECT_NEAR(s.PQAnimatiePunten[0].circlewidth, 0.245, 1e-6);
  // Backward: the numbering starts at the second node's end.
  Stroom(-5, 4.9);
  BuildPQAnimation(kaart);
  ASSERT_EQ(s.PQAnimatiePunten.Count, n);
  EXPECT_NEAR(X(0), 155000 + r * (n - 1), 1e-2);
  EXPECT_NEAR(X(n - 1), 155000, 1e-2);
  // Reactive power leaves out both ends.
  Stroom(-5, 4.9, 1, -1);
  ASSERT_TRUE(kaart.Uitvoeren("PQViewQActn"));
  EXPECT_FALSE(kaart.Acties["PQViewPActn"].Checked);
  ASSERT_EQ(s.PQAnimatiePunten.Count, n - 2);
  EXPECT_NEAR(X(0), 155000 + r, 1e-2);
  EXPECT_EQ(s.PQAnimatiePunten[0].PQType, u'Q');
  // No points with an open end, or without a result of the kind shown.
  kabel->_SecClosed = false;
  BuildPQAnimation(kaart);
  EXPECT_EQ(s.PQAnimatiePunten.Count, 0);
  kabel->_SecClosed = true;
  venster->Resultaat = bLS;
  BuildPQAnimation(kaart);
  EXPECT_EQ(s.PQAnimatiePunten.Count, 0);
}

TEST_F(PQ, TheTimerLightsThePointsInTurn) {
  BuildPQAnimation(kaart);
  const TKaartScene& s = kaart.SceneRecords;
  const int32_t n = s.PQAnimatiePunten.Count;
  ASSERT_GE(n, 4);
  for (int tik = 1; tik <= 30; ++tik) {
    PQAnimatieTimerTimer(kaart);
    const TPQAnimatie& pq = kaart.PQAnimatie;
    EXPECT_EQ(pq.PQstep, (tik - 1) % 3 + 1);
    EXPECT_EQ(pq.PQstep2, (tik - 1) % 27 + 1);
    // Every point of this step is written once: those of the first counter in yellow, the one
    // of the second counter in orange (also when it is of the first counter too).
    int32_t verwacht = 0, tweede = 0;
    for (int32_t i = 0; i < n; ++i) {
      verwacht += s.PQAnimatiePunten[i].volgnr2 == pq.PQstep2 || s.PQAnimatiePunten[i].volgnr == pq.PQstep;
      tweede += s.PQAnimatiePunten[i].volgnr2 == pq.PQstep2;
    }
    ASSERT_EQ(s.gPQAnimatiePuntenAan, verwacht);
    const TVertexBytes& vb = s.Buffers[TSceneBuffer::PQPunten];
    ASSERT_EQ(vb.Count(), static_cast<std::size_t>(verwacht));
    const auto* v = reinterpret_cast<const TPointVertex*>(vb.Bytes.data());
    int32_t oranje = 0;
    for (int32_t i = 0; i < verwacht; ++i) {
      EXPECT_TRUE(v[i].color == PackARGB(192, 255, 255, 0) || v[i].color == PackARGB(192, 255, 127, 0));
      oranje += v[i].color == PackARGB(192, 255, 127, 0);
    }
    EXPECT_EQ(oranje, tweede);
    EXPECT_GE(tweede, pq.PQstep2 <= n ? 1 : 0);
  }
  BouwFrame(kaart);
  const auto& o = s.Frame.Oproepen;
  EXPECT_TRUE(std::any_of(o.begin(), o.end(), [](const TTekenOproep& t) { return t.Buffer == TSceneBuffer::PQPunten; }));
  // Off: the timer stops and the points go.
  ASSERT_TRUE(kaart.Uitvoeren("PQViewActn"));
  EXPECT_FALSE(timer);
  EXPECT_EQ(s.PQAnimatiePunten.Count, 0);
}

// The nine-conductor load flow: the end powers' real parts for P, imaginary parts for Q, at a
// fixed speed; only the three moments its arrays hold are read; the profile film's step
// stands in for the view step.
TEST_F(PQ, NineConductorEndPowersAndTheFilmStep) {
  kabel->LF9Result = new TLF9TakResult;
  kabel->Resultaten.Include(b9LF);
  for (int32_t k = -1; k <= 1; ++k) {
    kabel->LF9Result->S1[k] = TComplex{-30, 4};
    kabel->LF9Result->S2[k] = TComplex{29.5, -3.9};
  }
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'P', b9LF, 1), -0.1);  // delivered at the second end
  EXPECT_DOUBLE_EQ(PQFlowFactor(kabel, u'Q', b9LF, 0), 0.1);
  EXPECT_EQ(PQFlowFactor(kabel, u'P', b9LF, 2), 0);
  EXPECT_EQ(PQFlowFactor(kabel, u'P', b9LF, -2), 0);
  kabel->LF9Result->S1[1] = kabel->LF9Result->S2[1] = TComplex{0, 0};
  EXPECT_EQ(PQFlowFactor(kabel, u'P', b9LF, 1), 0);
  kabel->LF9Result->S1[1] = TComplex{-30, 4};
  kabel->LF9Result->S2[1] = TComplex{29.5, -3.9};
  venster->Resultaat = b9LF;
  BuildPQAnimation(kaart);
  const TKaartScene& s = kaart.SceneRecords;
  ASSERT_GT(s.PQAnimatiePunten.Count, 2);
  // Numbered from the second node's end.
  EXPECT_GT(X(0), X(s.PQAnimatiePunten.Count - 1));
  EXPECT_FLOAT_EQ(s.PQAnimatiePunten[0].circlewidth, 0.1f);

  // A profile of network loading: the film's step, not the view step, chooses the moment.
  venster->Resultaat = bLS;
  net->LSSubResultaat = sbLSprofiel;
  net->LSResult = new TLSNetwerkResult;
  net->LSResult->ViewIndex = 0;
  net->Resultaten.Include(bLS);
  kabel->Resultaten.Include(bLS);
  kabel->LSResult = new TLSTakResult;
  kabel->LSResult->I1max = {0, 20};
  kabel->LSResult->I2max = {0, -19};
  BuildPQAnimation(kaart);
  EXPECT_EQ(s.PQAnimatiePunten.Count, 0);  // step 0 carries nothing
  kaart.Film.bPatroon = true;
  kaart.Film.PatroonIdx = 1;
  BuildPQAnimation(kaart);
  EXPECT_GT(s.PQAnimatiePunten.Count, 2);
  EXPECT_LT(X(0), X(s.PQAnimatiePunten.Count - 1));
  kaart.Film.bPatroon = false;
}

}  // namespace
}  // namespace pqanimatie_test
}  // namespace wexa
