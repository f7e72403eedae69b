#include "core/editing/splitsen.h"

#include <gtest/gtest.h>

#include "core/editing/werkwaarden.h"
#include "core/model/options.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace splitsen_test {
namespace {

// Two nodes drawn 200 units apart and a cable of the given parts between them, with the
// undo lists of the window.
struct Split : model_testnet::TestNetwerk {
  TKnooppunt* a = Node();
  TKnooppunt* b = Node();
  TKabel* cable = nullptr;
  TUndoList undo, redo;
  TTekenHaken hooks;
  std::vector<std::string> messages;
  TSplitCableResult r;

  explicit Split(std::vector<double> parts) {
    CreateProgramOptions();
    a->Unom = b->Unom = 0.4;
    NodePresentation(b)->X = 200;
    cable = static_cast<TKabel*>(Branch(tkKabel, a, b));
    for (double l : parts) {
      TKabeldeel* p = AddCablePart(cable, false);
      p->Lengte = l;
      p->Kabeltype->r_g = 0.2;
    }
  }
  ~Split() {
    ClearUndoList(undo);
    ClearUndoList(redo);
    FreeProgramOptions();
  }
  // A point east of a place in the middle of the country, in metres.
  static TGeoPunt* East(double x) {
    auto* p = new TGeoPunt();
    p->X = 155000 + x;
    p->Y = 463000;
    return p;
  }
  static TGeoSerie Series(std::initializer_list<double> xs) {
    TGeoSerie s;
    for (double x : xs) s.push_back(East(x));
    return s;
  }
  static std::vector<double> Xs(const TGeoSerie& s) {
    std::vector<double> out;
    for (const TGeoPunt* p : s) out.push_back(p->X - 155000);
    return out;
  }
  bool Run(double d) {
    BeginUndoSession(undo, uaSplitsTak, "Splitsen", *net, cable, cable);
    return SplitCable(*cable, nullptr, d, 0, 0, *net, r, messages, undo, hooks);
  }
  static std::vector<double> Parts(const TKabel* c) {
    std::vector<double> l;
    if (c != nullptr)
      for (const TKabeldeel* p : c->Kabeldelen) l.push_back(p->Lengte);
    return l;
  }
};

TEST(SplitCable, PartsAreDividedAtTheCut) {
  struct Case {
    std::vector<double> parts;
    double d;
    std::vector<double> first, second;
  };
  const Case cases[] = {
      {{40, 60}, 40.8, {40}, {60}},         // snapped to the joint between the parts
      {{100}, 30.5, {30}, {70}},            // halves to the even metre
      {{100}, 0, {}, {100}},                // only the second half
      {{100}, 100, {100}, {}},              // only the first half
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Split s(c.parts);
    ASSERT_TRUE(s.Run(c.d)) << (s.messages.empty() ? "" : s.messages[0]);
    EXPECT_EQ(Split::Parts(s.r.FirstHalf), c.first);
    EXPECT_EQ(Split::Parts(s.r.SecondHalf), c.second);
  }
}

TEST(SplitCable, LoadsAlongTheCableMoveToTheirHalf) {
  Split s({100});
  for (int16_t at : {25, 50, 75}) {
    s.cable->Belastingen.push_back(CreateCableLoad());
    s.cable->Belastingen.back()->Afstand = at;
  }
  ASSERT_TRUE(s.Run(50));
  ASSERT_EQ(s.r.FirstHalf->Belastingen.size(), 2u);
  EXPECT_EQ(s.r.FirstHalf->Belastingen[0]->Afstand, 50);
  EXPECT_EQ(s.r.FirstHalf->Belastingen[1]->Afstand, 100);
  ASSERT_EQ(s.r.SecondHalf->Belastingen.size(), 1u);
  EXPECT_EQ(s.r.SecondHalf->Belastingen[0]->Afstand, 50);
}

TEST(SplitCable, DrawingSwitchgearAndSelectionsFollowTheHalves) {
  Split s({100});
  TSecundair* fuse = s.Secondary(skSmeltVeiligheid, s.cable, 2);
  TSelectie* sel = CreateStoredSelection();
  s.net->SelectieLijst.push_back(sel);
  sel->KardonObjecten = {s.cable};
  ASSERT_TRUE(s.Run(30));
  EXPECT_TRUE(s.cable->Presentaties[0]->Deleted);
  auto* np = static_cast<TKnooppuntPresentatie*>(s.r.Knooppunt->Presentaties[0]);
  EXPECT_EQ(np->X, 100);  // midway between the drawn ends, whatever the distance
  EXPECT_EQ(s.r.SecondHalf->FirstKnoop, s.r.Knooppunt);
  EXPECT_EQ(fuse->KardonObject, s.r.SecondHalf);
  EXPECT_EQ(static_cast<TSecundairPresentatie*>(fuse->Presentaties[0])->KardonObjectPresentatie,
            s.r.SecondHalf->Presentaties[0]);
  EXPECT_EQ(sel->KardonObjecten.size(), 4u);
  // The old cable stays listed at its ends; the halves are there too.
  EXPECT_EQ(s.net->TakLijst.size(), 3u);
}

TEST(SplitCable, ARefusedSplitLeavesTheNetworkAsItWas) {
  Split s({100});
  EXPECT_FALSE(s.Run(0.4));  // the first half keeps no part
  EXPECT_EQ(s.messages.size(), 1u);
  EXPECT_EQ(s.net->KnoopLijst.size(), 2u);
  EXPECT_EQ(s.net->TakLijst.size(), 1u);
  EXPECT_FALSE(s.cable->Presentaties[0]->Deleted);
  EXPECT_EQ(s.a->FirstTakken.size(), 1u);
}

TEST(SplitCable, UndoBringsTheCableBackAndRedoTheHalves) {
  Split s({100});
  TSecundair* fuse = s.Secondary(skSmeltVeiligheid, s.cable, 2);
  ASSERT_TRUE(s.Run(30));
  ClearUndoList(s.redo);
  EXPECT_TRUE(UndoLastSession(s.undo, 0, *s.net, s.sheet, 0, s.redo));
  EXPECT_EQ(s.net->KnoopLijst.size(), 2u);
  EXPECT_EQ(s.net->TakLijst, (std::vector<TTak*>{s.cable}));
  EXPECT_EQ(s.a->FirstTakken, (std::vector<TTak*>{s.cable}));
  EXPECT_FALSE(s.cable->Presentaties[0]->Deleted);
  EXPECT_EQ(fuse->KardonObject, s.cable);
  EXPECT_TRUE(RedoLastSession(s.redo, 0, *s.net, s.sheet, 0, s.undo));
  EXPECT_EQ(s.net->KnoopLijst.back(), s.r.Knooppunt);
  EXPECT_EQ(fuse->KardonObject, s.r.SecondHalf);
  EXPECT_TRUE(s.cable->Presentaties[0]->Deleted);
}

TEST(SplitCable, AGivenNodeIsRecordedSoUndoRestoresItsDrawing) {
  Split s({100});
  TKnooppunt* given = s.Node();
  given->Unom = 0.4;
  auto* gp = s.NodePresentation(given);
  gp->X = 500;
  gp->Symbool = ksVerticaal;
  s.hooks.FindNearestNodePresentationOnSheet = [](const TKnooppunt& n, const TSheet*, int32_t, int32_t) {
    return n.Presentaties.empty() ? nullptr : static_cast<TKnooppuntPresentatie*>(n.Presentaties[0]);
  };
  BeginUndoSession(s.undo, uaSplitsTak, "Splitsen", *s.net, s.cable, s.cable);
  ASSERT_TRUE(SplitCable(*s.cable, given, 50, 0, 0, *s.net, s.r, s.messages, s.undo, s.hooks));
  EXPECT_EQ(gp->X, 100);
  EXPECT_EQ(gp->Symbool, ksDichteCirkel);
  UndoLastSession(s.undo, 0, *s.net, s.sheet, 0, s.redo);
  EXPECT_EQ(gp->X, 500);
  EXPECT_EQ(gp->Symbool, ksVerticaal);
  RedoLastSession(s.redo, 0, *s.net, s.sheet, 0, s.undo);
  EXPECT_EQ(gp->X, 100);
}

TEST(SplitCable, TheNewNodeTakesThePresentationDefaults) {
  Split s({100});
  ProgramOptions->DefaultKnoopKleur = 0xABCDEF;
  ProgramOptions->DefaultKnoopTekstGrootte = 9;
  ASSERT_TRUE(s.Run(30));
  auto* np = static_cast<TKnooppuntPresentatie*>(s.r.Knooppunt->Presentaties[0]);
  EXPECT_EQ(np->Kleur, 0xABCDEFu);
  EXPECT_EQ(np->TekstGrootte, 9);
  EXPECT_NE(np->Symbool, ksVerticaal);  // never a rail between two cable halves
}

TEST(SplitCable, TheGeographicLineIsCutWhereTheCutLies) {
  // Each case: the part's series (metres east), the cable's own series, the split distance,
  // then the expected series of each half and the node's place.
  struct Case {
    std::vector<double> part;
    std::vector<std::vector<double>> own;
    double d;
    std::vector<double> firstPart, secondPart;
    std::vector<std::vector<double>> firstOwn, secondOwn;
    double nodeX;
  };
  const Case cases[] = {
      // Between two points: a new point at the cut ends one half and starts the other.
      {{0, 50, 100}, {}, 30, {0, 30}, {30, 50, 100}, {}, {}, 30},
      // Within half a metre of a point: cut there.
      {{0, 50, 100}, {}, 50.4, {0, 50}, {50, 100}, {}, {}, 50},
      // Series of the cable itself, walked on from one to the next.
      {{}, {{0, 40}, {40, 100}}, 70, {}, {}, {{0, 40}, {40, 70}}, {{70, 100}}, 70},
      // Given in reverse: ordered from the first node before the walk.
      {{}, {{100, 40}, {40, 0}}, 20, {}, {}, {{0, 20}}, {{20, 40}, {40, 100}}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Split s({100});
    s.a->GX = 155000;
    s.b->GX = 155100;
    s.a->GY = s.b->GY = 463000;
    for (double x : c.part) s.cable->Kabeldelen[0]->GeoSerie.push_back(Split::East(x));
    for (const auto& own : c.own) {
      s.cable->GeoSeriesLijst.emplace_back();
      for (double x : own) s.cable->GeoSeriesLijst.back().push_back(Split::East(x));
    }
    ASSERT_TRUE(s.Run(c.d));
    EXPECT_EQ(Split::Xs(s.r.FirstHalf->Kabeldelen[0]->GeoSerie), c.firstPart);
    EXPECT_EQ(Split::Xs(s.r.SecondHalf->Kabeldelen[0]->GeoSerie), c.secondPart);
    std::vector<std::vector<double>> firstOwn, secondOwn;
    for (const auto& g : s.r.FirstHalf->GeoSeriesLijst) firstOwn.push_back(Split::Xs(g));
    for (const auto& g : s.r.SecondHalf->GeoSeriesLijst) secondOwn.push_back(Split::Xs(g));
    EXPECT_EQ(firstOwn, c.firstOwn);
    EXPECT_EQ(secondOwn, c.secondOwn);
    EXPECT_NEAR(s.r.Knooppunt->GX - 155000, c.nodeX, 1e-6);
    EXPECT_EQ(s.r.Knooppunt->GY, 463000);
    // The cable keeps its own line for undo.
    EXPECT_EQ(s.cable->GeoSeriesLijst.size(), c.own.size());
  }
}

TEST(SplitCable, WithoutAnyLineTheNodeLiesOnTheStraightLineBetweenTheEnds) {
  Split s({100});
  s.a->GX = 155000;
  s.b->GX = 155100;
  s.a->GY = s.b->GY = 463000;
  ASSERT_TRUE(s.Run(30));
  EXPECT_NEAR(s.r.Knooppunt->GX, 155030, 1e-6);
}

}  // namespace
}  // namespace splitsen_test
}  // namespace wexa
