/*
 * Checks the tidying of cable courses, from the geometry of one corner up to a whole network. A
 * course is kept as two corner lists, each running from its own node inwards, and the middle
 * segment joins their last corners. The angle cosine comes first, then the simplifying of one
 * list, then the tidying of both lists of a branch together with its nodes. The last tests go over
 * the network, where the drag marks choose which presentations are tidied and which texts return
 * to their places.
 */
#include "core/editing/opruimen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

#include "core/drawing/tekennet.h"
#include "core/editing/hoekpunten.h"
#include "core/editing/slepen.h"
#include "core/model/options.h"

namespace wexa {
namespace opruimen_test {
namespace {

using drawing_testnet::TekenNetwerk;
using hoekpunten::Points;
using hoekpunten::Pt;
using hoekpunten::SetCorners;

// The cosine follows from the three distances, each rounded to a whole number. For the right angle
// these are 10, 10 and 14, giving (100 + 100 - 196) / 200 = 0.02 instead of 0. A neighbour on the
// vertex has distance 0, which cannot be divided by; the answer is then 1, the same as for turning
// back.
TEST(CornerTidying, AngleCosines) {
  struct Case {
    Pt v, a, b;
    double cosine;
  } cases[] = {
      {{0, 0}, {10, 0}, {0, 10}, 0.02},     // right angle, the diagonal rounded to 14
      {{0, 0}, {-10, 0}, {10, 0}, -1.0},    // straight on
      {{0, 0}, {10, 0}, {20, 0}, 1.0},      // turning back
      {{0, 0}, {0, 0}, {10, 0}, 1.0},       // a neighbour on the vertex
      {{0, 0}, {30, 0}, {30, 40}, 0.6},     // 3-4-5 triangle: 30 and 50 about the vertex
      {{20, 0}, {0, 0}, {21, 40}, -0.015625},  // distances rounded: 20, 40, 45
  };
  for (const Case& c : cases) {
    const THoekPunt v{c.v.x, c.v.y}, a{c.a.x, c.a.y}, b{c.b.x, c.b.y};
    EXPECT_NEAR(GetCornerAngleCosine(v, a, b), c.cosine, 1e-3) << c.v.x << "," << c.v.y;
  }
}

// Corners with a cosine near -1 or 1 go, the others stay. In the spike the distances about (40, 0)
// are 40, 40 and 1, giving 3199 / 3200, so it goes; the slightly skewed bend at (20, 0) gives
// -0.015625 and stays. The first and last place survive, also when the list shrinks to one corner.
TEST(CornerTidying, SimplifyDropsDuplicatesStraightBendsAndSpikes) {
  struct Case {
    std::vector<Pt> in, out;
  } cases[] = {
      {{{0, 0}, {0, 0}, {0, 40}}, {{0, 0}, {0, 40}}},
      {{{0, 0}, {0, 20}, {0, 40}}, {{0, 0}, {0, 40}}},
      {{{0, 0}, {20, 0}, {21, 40}}, {{0, 0}, {20, 0}, {21, 40}}},
      {{{0, 0}, {40, 0}, {0, 1}}, {{0, 0}, {0, 1}}},                       // a spike turning back
      {{{0, 0}, {0, 20}, {0, 40}, {40, 40}}, {{0, 0}, {0, 40}, {40, 40}}},  // the bend stays
      {{{5, 5}}, {{5, 5}}},
      {{}, {}},
      {{{0, 0}, {0, 0}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<THoekPunt*> list;
    SetCorners(list, c.in);
    SimplifyCornerPoints(list);
    EXPECT_EQ(Points(list), c.out);
    // The list holds raw pointers, so what is left after simplifying must be released by hand.
    FreeCornerPoints(list);
  }
}

// The network is a member, so it is built before SetUp and destroyed after TearDown: its
// constructor and destructor run outside the lifetime of the options made here.
struct BranchTidying : ::testing::Test {
  TekenNetwerk t;
  void SetUp() override { CreateProgramOptions(); }
  void TearDown() override { FreeProgramOptions(); }
  TTakPresentatie* Cable(TKnooppunt* a, TKnooppunt* b, const std::vector<Pt>& first, const std::vector<Pt>& sec) {
    TTakPresentatie* p = TekenNetwerk::BranchPresentation(t.Branch(tkKabel, a, b));
    SetCorners(p->FirstHoeken, first);
    SetCorners(p->SecHoeken, sec);
    return p;
  }
};

// The corner (0, 20) lies within the rail's stretch, so the stub from (0, 0) along the rail is not
// needed and the cable can start at (0, 20).
TEST_F(BranchTidying, ACornerDraggedOntoItsRailBecomesTheConnection) {
  TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 4);  // connection stretch y -40 .. 40
  TKnooppunt* far = t.NodeAt(200, 20);
  TTakPresentatie* p = Cable(rail, far, {{0, 0}, {0, 20}}, {{200, 20}});
  TidyBranchCorners(*p);
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 20}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 20}}));
}

// The first list already ends at (200, 20), on the stretch of the far rail. That corner replaces
// (200, -20) as the connection there and leaves the first list, so the course does not run up and
// down along the rail.
TEST_F(BranchTidying, APathThatReachedTheFarRailIsFoldedOntoIt) {
  TKnooppunt* a = t.NodeAt(0, 0, ksVerticaal, 4);
  TKnooppunt* b = t.NodeAt(200, 0, ksVerticaal, 4);
  TTakPresentatie* p = Cable(a, b, {{0, 0}, {100, 0}, {100, 20}, {200, 20}}, {{200, -20}});
  TidyBranchCorners(*p);
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 0}, {100, 0}, {100, 20}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 20}}));
}

TEST_F(BranchTidying, TheMiddleSegmentJoinsStraightAndDoubleCorners) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(200, 100);
  // Last corners on one spot: the second list loses its copy, then the straight run along
  // the middle loses the first list's last corner.
  TTakPresentatie* p = Cable(a, b, {{0, 0}, {100, 0}, {100, 50}}, {{200, 100}, {100, 100}, {100, 50}});
  // Without the copy the second list ends at (100, 100). The corner (100, 50) then lies straight
  // between (100, 0) and (100, 100), and goes too.
  TidyBranchCorners(*p);
  EXPECT_EQ(Points(p->FirstHoeken), (std::vector<Pt>{{0, 0}, {100, 0}}));
  EXPECT_EQ(Points(p->SecHoeken), (std::vector<Pt>{{200, 100}, {100, 100}}));
  // On two sheets the lists are not joined.
  b->Presentaties[0]->Sheet = t.AddSheet();
  // Both lists end at (100, 0) again, a double corner that would be dropped if the two nodes were
  // on one sheet.
  TTakPresentatie* q = Cable(a, b, {{0, 0}, {100, 0}}, {{200, 100}, {100, 100}, {100, 0}});
  TidyBranchCorners(*q);
  EXPECT_EQ(q->SecHoeken.size(), 3u);
}

// Both cables have the same superfluous corner (0, 20), so their sizes, 3 against 4, show which of
// them was tidied.
TEST_F(BranchTidying, OnlyDraggedPresentationsUnlessAll) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(0, 400);
  TTakPresentatie* dragged = Cable(a, b, {{0, 0}, {0, 20}, {0, 40}, {40, 40}}, {{0, 400}});
  TTakPresentatie* still = Cable(a, b, {{0, 0}, {0, 20}, {0, 40}, {40, 40}}, {{0, 400}});
  TDwTrafo* tr = t.ThreeWinding(a, b, t.NodeAt(400, 0));
  auto* tp = static_cast<TDwTrafoPresentatie*>(tr->Presentaties[0]);
  tp->Positie->X = 100;
  tp->Positie->Y = 0;
  SetCorners(tp->FirstHoeken, {{0, 0}, {50, 0}, {100, 0}});
  // Marks are cleared first, so that the one set next is the only one and the transformer counts
  // as not dragged.
  ClearDragMarks(*t.net);
  dragged->Slepen = true;
  TidyCornerPoints(*t.net, false);
  EXPECT_EQ(dragged->FirstHoeken.size(), 3u);
  EXPECT_EQ(still->FirstHoeken.size(), 4u);
  EXPECT_EQ(tp->FirstHoeken.size(), 3u);
  TidyCornerPoints(*t.net, true);
  EXPECT_EQ(still->FirstHoeken.size(), 3u);
  // The side's straight run and its last corner on the centre go.
  EXPECT_EQ(Points(tp->FirstHoeken), (std::vector<Pt>{{0, 0}}));
}

// The value 999 is a marker: an offset that still holds it was not reset. Both elements are
// dragged, but only the first has a node that is dragged along, and its text keeps the offset it
// had.
TEST_F(BranchTidying, TextsOfWhatMovesWithoutItsNodeGoBackToTheirPlaces) {
  TKnooppunt* a = t.NodeAt(0, 0);
  TElement* withNode = t.ElementAt(ekBelasting, a, 0, 60);
  TKnooppunt* b = t.NodeAt(400, 0);
  TElement* alone = t.ElementAt(ekBelasting, b, 400, 60);
  for (TElement* e : {withNode, alone}) {
    TElementPresentatie* p = TekenNetwerk::ElementPresentation(e);
    p->FirstStringsX = p->FirstStringsY = 999;
    p->Slepen = true;
  }
  a->Presentaties[0]->Slepen = true;
  ResetDraggedTextOffsets(*t.net);
  EXPECT_EQ(TekenNetwerk::ElementPresentation(withNode)->FirstStringsX, 999);
  EXPECT_NE(TekenNetwerk::ElementPresentation(alone)->FirstStringsX, 999);
}

}  // namespace
}  // namespace opruimen_test
}  // namespace wexa
