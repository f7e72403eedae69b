// The 3D bars of the map by bar mode: which mode a set of checks chooses, delivered and
// consumed power beside each other, transformer loading up to the rating, the regions' load
// and fuel bars, and the reliability bar's second colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/resultaten.h"
#include "core/model/resultaten_overig.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/knoopstaven.h"
#include "kaartnepvenster.h"
#include "kaartscenenet.h"

namespace wexa {
namespace knoopstaven_test {
namespace {

using test::Kaart;
using test::Net;

// A network with elements and transformers joined to their nodes' lists, shown with bars on.
struct StaafNet {
  Net net;
  test::TNepKaartVenster voor{net.n};
  Kaart k;
  StaafNet() { k.vensters = {&voor}; }
  template <class E>
  E* Element(E* e, TKnooppunt* knoop) {
    e->ForceUndeleted = true;
    e->s_L1 = e->s_L2 = e->s_L3 = true;
    if (std::find(knoop->ElementLijst.begin(), knoop->ElementLijst.end(), e) == knoop->ElementLijst.end())
      knoop->ElementLijst.push_back(e);
    return e;
  }
  // A load-flow result of an element: P and Q as the calculation gives them (a load's positive).
  void ElementLF(TElement* e, float p, float q) {
    net.n->Resultaten.Include(bLF);
    e->LFResult = new TLFElementResult();
    e->LFResult->P = {p, p};
    e->LFResult->Q = {q, q};
    e->LFResult->S = {0, 0};
    e->LFResult->I = {0, 0};
    e->LFResult->Berekend = {true, true};
    e->Resultaten.Include(bLF);
  }
  TTak* Trafo(TKnooppunt* a, TKnooppunt* b) {
    TTak* t = net.Tak(3, a, b);
    if (std::find(a->FirstTakken.begin(), a->FirstTakken.end(), t) == a->FirstTakken.end()) a->FirstTakken.push_back(t);
    if (std::find(b->SecTakken.begin(), b->SecTakken.end(), t) == b->SecTakken.end()) b->SecTakken.push_back(t);
    return t;
  }
  const TKaartScene& Bouw(const char* modus) {
    k.Toon();
    k.kaart.Acties["DrieDgrafiekActn"].Checked = true;
    k.kaart.Acties["DrieDgrafiekActn"].Enabled = true;
    KiesStaafModusActie(k.kaart.Acties, modus);
    k.kaart.BuildScene(false);
    return k.kaart.SceneRecords;
  }
};

TEST(KnoopStaven, TheFirstCheckedModeChoosesAndTheRegionsReplaceAll) {
  struct Geval {
    std::vector<const char*> aan;
    TStaafModus verwacht;
  } gevallen[] = {
      {{}, TStaafModus::Geen},
      {{"PIRActn", "NumbCustActn"}, TStaafModus::Verbruikers},
      {{"LoadDistrTrafoActn", "HalvorLoadGenActn"}, TStaafModus::LevOpn},
      {{"CalcResultActn", "LoadGenActn"}, TStaafModus::Rekenresultaat},
      {{"CalcResultActn", "HalvorAreaLoadGenActn"}, TStaafModus::Gebieden},
  };
  for (const Geval& g : gevallen) {
    TKaartActies a;
    for (const char* n : g.aan) a[n].Checked = true;
    EXPECT_EQ(KiesStaafModus(a), g.verwacht) << g.aan.size();
  }
  // A mode that is off does not count.
  TKaartActies a;
  a["CalcResultActn"].Checked = a["PIRActn"].Checked = true;
  a["CalcResultActn"].Enabled = false;
  EXPECT_EQ(KiesStaafModus(a), TStaafModus::PIR);
  // Choosing one through the window unchecks the others.
  StaafNet s;
  s.k.Toon();
  s.k.kaart.Acties["CalcResultActn"].Checked = true;
  ASSERT_TRUE(s.k.kaart.Uitvoeren("NumbCustActn"));
  EXPECT_TRUE(s.k.kaart.Acties["NumbCustActn"].Checked);
  EXPECT_FALSE(s.k.kaart.Acties["CalcResultActn"].Checked);
  ASSERT_TRUE(s.k.kaart.Uitvoeren("NumbCustActn"));
  EXPECT_TRUE(s.k.kaart.Acties["NumbCustActn"].Checked);
}

TEST(KnoopStaven, DeliveryBesideTheNodeConsumptionOnItAcrossTheTransformer) {
  StaafNet s;
  TKnooppunt* mv = s.net.Knoop(155000, 463000, 10);
  TKnooppunt* lv = s.net.Knoop(155010, 463000, 0.4);
  TKnooppunt* hvdc = s.net.Knoop(155500, 463000, 10);
  s.Trafo(mv, lv);
  s.ElementLF(s.Element(CreateLoad(mv), mv), 2, 0.5f);             // 2 MW, 0.5 Mvar taken
  s.ElementLF(s.Element(CreateSynchronousGenerator(lv), lv), 3, 0);  // 3 MW delivered below
  s.ElementLF(s.Element(CreateLoad(hvdc), hvdc), 7, 0);
  hvdc->Bijzonderheden.Add("@HVDC=1");
  s.net.InResultaat(s.voor, bLF);
  const TKaartScene& sc = s.Bouw("HalvorLoadGenActn");
  std::vector<const T3DObject*> opMv;
  for (int32_t i = 0; i < sc.DrieDObjects.Count; ++i)
    if (sc.DrieDObjects[i].Knooppunt == mv) opMv.push_back(&sc.DrieDObjects[i]);
  ASSERT_EQ(opMv.size(), 3u);  // taken P, taken Q on top of it, delivered P beside
  double ux, uy, dx, dy;
  CoordToMapUnits(s.k.kaart.Beeld, ux, uy, mv->IX, mv->IY);
  CoordToMapUnits(s.k.kaart.Beeld, dx, dy, mv->IX + 25, mv->IY - 25);
  EXPECT_FLOAT_EQ(opMv[0]->barheight, 2);
  EXPECT_EQ(opMv[0]->color1, SceneColour(0x0000FF, 192));
  EXPECT_EQ(opMv[0]->color2, SceneColour(0x0000FF, 192));
  EXPECT_EQ(opMv[1]->color1, SceneColour(0x5B5BFF, 192));  // the reactive part on top in light red
  EXPECT_FLOAT_EQ(opMv[0]->x, static_cast<float>(ux));
  EXPECT_FLOAT_EQ(opMv[1]->z, 2);
  EXPECT_FLOAT_EQ(opMv[1]->barheight, 0.5f);
  EXPECT_FLOAT_EQ(opMv[2]->barheight, 3);
  EXPECT_EQ(opMv[2]->color1, SceneColour(0x008000, 192));
  EXPECT_FLOAT_EQ(opMv[2]->x, static_cast<float>(dx));
  EXPECT_FLOAT_EQ(opMv[2]->y, static_cast<float>(dy));
  // A node marked "@HVDC" counts nothing of its own.
  EXPECT_TRUE(std::none_of(sc.DrieDObjects.Items.begin(), sc.DrieDObjects.Items.begin() + sc.DrieDObjects.Count,
                           [&](const T3DObject& o) { return o.Knooppunt == hvdc; }));
}

TEST(KnoopStaven, TransformerLoadingUpToItsRating) {
  struct Geval {
    double skVA, snom;
    std::vector<float> hoogtes;
  } gevallen[] = {
      {250, 0.4, {0.025f, 0.015f}},  // loaded part, the room left on top in grey
      {500, 0.4, {0.05f}},           // over its rating: only the loaded part
  };
  for (const Geval& g : gevallen) {
    StaafNet s;
    TKnooppunt* a = s.net.Knoop(155000, 463000, 10);
    TKnooppunt* b = s.net.Knoop(155010, 463000, 0.4);
    TTak* t = s.Trafo(a, b);
    auto* trafo = static_cast<TTrafo*>(t);
    ASSERT_NE(trafo->TrafoType, nullptr);
    trafo->TrafoType->Snom = g.snom;
    t->LF9Result = new TLF9TakResult();
    t->LF9Result->S[0] = g.skVA;
    t->Resultaten.Include(b9LF);
    const TKaartScene& sc = s.Bouw("LoadDistrTrafoActn");
    std::vector<float> hoogtes;
    for (int32_t i = 0; i < sc.DrieDObjects.Count; ++i)
      if (sc.DrieDObjects[i].Knooppunt == a) hoogtes.push_back(sc.DrieDObjects[i].barheight);
    ASSERT_EQ(hoogtes.size(), g.hoogtes.size()) << g.skVA;
    for (std::size_t i = 0; i < hoogtes.size(); ++i) EXPECT_NEAR(hoogtes[i], g.hoogtes[i], 1e-6) << g.skVA;
    // Both nodes stand on the transformer: its low side too.
    EXPECT_EQ(sc.DrieDObjects.Count, 2 * static_cast<int32_t>(g.hoogtes.size()));
  }
}

TEST(KnoopStaven, RegionsStackTheirFuelsAndSkipTheUnplaced) {
  StaafNet s;
  TKnooppunt* a = s.net.Knoop(155000, 463000, 150);
  TKnooppunt* b = s.net.Knoop(157000, 465000, 150);
  TKnooppunt* verborgen = s.net.Knoop(0, 0, 20);  // placed through its transformer to a
  s.Trafo(verborgen, a);
  s.ElementLF(s.Element(CreateLoad(a), a), 40, 0);
  TElement* wind = s.Element(CreateSynchronousGenerator(b), b);
  wind->Bijzonderheden.Add("GenType=Wind");
  s.ElementLF(wind, 30, 0);
  TElement* anders = s.Element(CreateSynchronousGenerator(verborgen), verborgen);
  anders->Bijzonderheden.Add("GenType=wind");  // not the exact text: other
  s.ElementLF(anders, 10, 0);
  TElement* kolen = s.Element(CreateSynchronousGenerator(a), a);
  kolen->Bijzonderheden.Add("GenType=Lignite");
  s.ElementLF(kolen, 20, 0);
  auto* gebied = new TSelectie();
  gebied->Naam = "@Noord";
  gebied->KardonObjecten = {a, b, verborgen};
  auto* leeg = new TSelectie();
  leeg->Naam = "@Leeg";
  TKnooppunt* los = s.net.Knoop(0, 0, 20);
  leeg->KardonObjecten = {los};
  auto* gewoon = new TSelectie();
  gewoon->Naam = "Gewoon";
  gewoon->KardonObjecten = {a};
  s.net.n->SelectieLijst = {gebied, leeg, gewoon};
  s.net.InResultaat(s.voor, bLF);
  const TKaartScene& sc = s.Bouw("HalvorAreaLoadGenActn");
  ASSERT_EQ(sc.DrieDObjects.Count, 4);  // the load; coal, wind, other stacked
  // The centre of the three positions (the hidden node counts at a's place), cut to metres.
  const double mx = std::trunc((155000.0 * 2 + 157000) / 3), my = std::trunc((463000.0 * 2 + 465000) / 3);
  double ux, uy, gx, gy;
  CoordToMapUnits(s.k.kaart.Beeld, ux, uy, mx, my);
  CoordToMapUnits(s.k.kaart.Beeld, gx, gy, mx + 2500, my - 500);
  const T3DObject& last = sc.DrieDObjects[0];
  EXPECT_FLOAT_EQ(last.x, static_cast<float>(ux));
  EXPECT_FLOAT_EQ(last.y, static_cast<float>(uy));
  EXPECT_FLOAT_EQ(last.barheight, 20);  // 40 MW x 0.5
  EXPECT_FLOAT_EQ(last.circlewidth, 0.32f);
  EXPECT_EQ(last.color1, SceneColour(0x0000FF, 100));
  const std::pair<float, uint32_t> stapel[] = {{10, 0}, {15, 0x00A653}, {5, 0xFFFFFF}};
  float z = 0;
  for (int i = 0; i < 3; ++i) {
    const T3DObject& o = sc.DrieDObjects[i + 1];
    EXPECT_FLOAT_EQ(o.x, static_cast<float>(gx));
    EXPECT_FLOAT_EQ(o.barheight, stapel[i].first) << i;
    EXPECT_FLOAT_EQ(o.z, z) << i;
    EXPECT_EQ(o.color1, SceneColour(stapel[i].second, 100)) << i;
    EXPECT_EQ(o.Knooppunt, nullptr);
    z += stapel[i].first;
  }
}

TEST(KnoopStaven, ReliabilityTakesMagentaWhenTheWindowDoesNotColourObjects) {
  for (bool kleurt : {true, false}) {
    StaafNet s;
    TKnooppunt* a = s.net.Knoop(155000, 463000);
    a->BetrouwbaarheidResult = new TBetrouwbaarheidResult();
    a->BetrouwbaarheidResult->P = 0.02;
    a->Resultaten.Include(bB);
    s.net.InResultaat(s.voor, bB);
    s.voor.ObjectKleur = kleurt;
    const TKaartScene& sc = s.Bouw("CalcResultActn");
    ASSERT_EQ(sc.DrieDObjects.Count, 1);
    EXPECT_FLOAT_EQ(sc.DrieDObjects[0].barheight, 2);
    EXPECT_EQ(sc.DrieDObjects[0].color1, SceneColour(0x800000, 192));
    EXPECT_EQ(sc.DrieDObjects[0].color2, SceneColour(kleurt ? 0x800000 : 0xFF00FF, 192));
  }
}

}  // namespace
}  // namespace knoopstaven_test
}  // namespace wexa
