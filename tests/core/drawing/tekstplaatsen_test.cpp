// Where the drawing puts the texts of switches that share a node: of two switches' texts whose
// default places overlap, one gives way to the other, the drawing and the hit
// test agree on that place, and a place the user chose stays; the end texts of eight cables
// leaving a rail from one point are placed apart, clear of the cables; and of cables leaving a
// rail side by side, too close for a text between them, each end text reads as its own
// cable's. What a block pays for lying on another grows with what it covers. A layout asked for
// after an edit is the layout made anew from the one before it, whatever else was kept of the
// layouts before it.
#include "core/drawing/tekstplaatsen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/drawing/goldenblad.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/tekennet.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstindeling.h"
#include "core/drawing/tekstposities.h"
#include "core/drawing/tekstwerker.h"
#include "core/drawing/tekstwerkhulp.h"
#include "core/editing/raaktest.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace tekstplaatsen_test {
namespace {

using drawing_testnet::TekenNetwerk;
using tekstwerk_test::ExpectSameLayout;
using tekstwerk_test::TGate;

void SetCorners(std::vector<THoekPunt*>& list, std::initializer_list<TPoint> points) {
  for (const TPoint& p : points) list.push_back(new THoekPunt{p.X, p.Y});
}

// A node at (0, 0) reached by a cable from above and left by one to the left, a switch at
// each end there (first the one of the cable from above): both switches' texts have their
// default place above and left of the node.
struct SwitchesAtOneNode : ::testing::Test {
  TekenNetwerk t;
  TSecundair *above{}, *left{};
  void SetUp() override {
    CreateProgramOptions();
    TKnooppunt* node = t.NodeAt(0, 0);
    TTak* down = t.Branch(tkKabel, t.NodeAt(0, -800), node);
    SetCorners(TekenNetwerk::BranchPresentation(down)->FirstHoeken, {{0, -800}});
    SetCorners(TekenNetwerk::BranchPresentation(down)->SecHoeken, {{0, 0}});
    TTak* away = t.Branch(tkKabel, node, t.NodeAt(-800, 0));
    SetCorners(TekenNetwerk::BranchPresentation(away)->FirstHoeken, {{0, 0}});
    SetCorners(TekenNetwerk::BranchPresentation(away)->SecHoeken, {{-800, 0}});
    above = Switch(down, 2, "SPP kabel 1");
    left = Switch(away, 1, "SPP kabel 2");
  }
  void TearDown() override { FreeProgramOptions(); }
  TSecundair* Switch(TTak* carrier, int8_t side, const std::string& name) {
    TSecundair* s = t.Secondary(skLastSchakelaar, carrier, side);
    s->ResultStrings.Add(name);
    s->ResultStrings.Add("I = 12 A");
    SetDefaultSecondaryTextOffsets(*s, *Presentation(s), true);
    return s;
  }
  static TSecundairPresentatie* Presentation(TSecundair* s) {
    return static_cast<TSecundairPresentatie*>(s->Presentaties[0]);
  }
  static TPoint Stored(TSecundair* s) { return {Presentation(s)->StringsX, Presentation(s)->StringsY}; }
  TPoint Place(TSecundair* s) const {
    TPoint place;
    EXPECT_TRUE(GetSecondaryTextPlace(*s, *Presentation(s), true, false, place,
                                      TSheetTextLayout::For(*t.net, t.sheet, true).get()));
    return place;
  }
  TRect BoxAt(TSecundair* s, const TPoint& place) const {
    TPoint pos;
    EXPECT_TRUE(GetSecondaryDrawPosition(*s, *Presentation(s), pos));
    TRect r{};
    EXPECT_TRUE(GetTextBlockBox(s->ResultStrings, Presentation(s)->TekstGrootte, false, pos.X, pos.Y, place.X,
                                place.Y, false, r));
    return r;
  }
  TRect Box(TSecundair* s) const { return BoxAt(s, Place(s)); }
};

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(SwitchesAtOneNode, OneSwitchsTextsGiveWayAndAreFoundWhereDrawn) {
  // At their default places the two would overlap: one of them moves, the other stays.
  ASSERT_TRUE(Overlap(BoxAt(above, Stored(above)), BoxAt(left, Stored(left))));
  EXPECT_NE(Place(above) == Stored(above), Place(left) == Stored(left));
  EXPECT_FALSE(Overlap(Box(above), Box(left)));
  // Drawn and found where they are placed.
  for (TSecundair* s : {above, left}) {
    TPoint pos;
    ASSERT_TRUE(GetSecondaryDrawPosition(*s, *Presentation(s), pos));
    const TRect box = Box(s);
    TPoint drawn;
    ASSERT_TRUE(t.DrawnAt(s->ResultStrings[0], true, drawn)) << s->ResultStrings[0];
    EXPECT_TRUE(drawn.X >= box.Left - 2 && drawn.X <= box.Right && drawn.Y >= box.Top - 2 && drawn.Y <= box.Bottom)
        << s->ResultStrings[0];
    const TPoint inside{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
    const TSheetHit hit = FindObjectAtPoint(*t.net, t.sheet, inside.X, 1, inside.Y, true);
    EXPECT_EQ(hit.Object, s) << s->ResultStrings[0];
    EXPECT_EQ(hit.Part, 1) << s->ResultStrings[0];
  }
}

TEST_F(SwitchesAtOneNode, APlaceTheUserChoseStaysEvenOnAnotherText) {
  // The earlier switch's texts dragged onto the later one's default place: neither moves.
  TPoint pos;
  ASSERT_TRUE(GetSecondaryDrawPosition(*above, *Presentation(above), pos));
  TPoint leftPos;
  ASSERT_TRUE(GetSecondaryDrawPosition(*left, *Presentation(left), leftPos));
  const TPoint onIt{Stored(left).X + leftPos.X - pos.X, Stored(left).Y + leftPos.Y - pos.Y + 1};
  Presentation(above)->StringsX = onIt.X;
  Presentation(above)->StringsY = onIt.Y;
  EXPECT_EQ(Place(above), onIt);
  EXPECT_NE(Place(left), Stored(left));  // it still gives way to the texts now lying on its place
  // And the later one moved by hand keeps that place though it lies on the earlier one.
  Presentation(left)->StringsX = onIt.X + pos.X - leftPos.X;
  Presentation(left)->StringsY = onIt.Y + pos.Y - leftPos.Y;
  EXPECT_EQ(Place(left), Stored(left));
  EXPECT_TRUE(Overlap(Box(above), Box(left)));
}

// A station rail with eight cables leaving it from its centre to nodes fanned out on its right,
// each with result texts at its rail end and in its middle at their default places: no two
// texts lie on each other or across a cable, and each stays within reach of its own end.
TEST(TextsAtARail, EightCablesFromOnePointKeepTheirEndTextsApart) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 30);
    std::vector<TTak*> kabels;
    for (int32_t i = 0; i < 8; ++i) {
      TTak* k = t.Branch(tkKabel, rail, t.NodeAt(600, -1400 + 400 * i));
      RouteBranchPresentation(*k, *TekenNetwerk::BranchPresentation(k), 2);  // centre to centre
      k->ResultFirstStrings.Add("IL1: " + std::to_string(100 + i) + " A");
      k->ResultFirstStrings.Add("IL2: 98 A");
      k->ResultFirstStrings.Add("IL3: 97 A");
      k->ResultMidStrings.Add("Kabel " + std::to_string(i + 1));
      k->ResultMidStrings.Add("45 m 4x150 Al");
      SetDefaultBranchTextOffsets(*k, *TekenNetwerk::BranchPresentation(k), 0, true);
      kabels.push_back(k);
    }
    // Where they are stored the end texts of neighbouring cables lie on each other.
    bool opElkaar = false;
    for (size_t i = 0; i + 1 < kabels.size(); ++i) {
      std::vector<TRect> a, b;
      GetBranchTextBoxes(*kabels[i], *TekenNetwerk::BranchPresentation(kabels[i]), true, false, a, nullptr);
      GetBranchTextBoxes(*kabels[i + 1], *TekenNetwerk::BranchPresentation(kabels[i + 1]), true, false, b, nullptr);
      opElkaar = opElkaar || Overlap(a.at(0), b.at(0));
    }
    ASSERT_TRUE(opElkaar);
    const auto layout = TSheetTextLayout::For(*t.net, t.sheet, true);
    std::vector<std::pair<size_t, TRect>> vakken;
    for (size_t i = 0; i < kabels.size(); ++i) {
      const TTakPresentatie& p = *TekenNetwerk::BranchPresentation(kabels[i]);
      // At their default places the end texts all start from the rail's centre.
      ASSERT_EQ(p.FirstHoeken.front()->X, 0);
      ASSERT_EQ(p.FirstHoeken.front()->Y, 0);
      std::vector<TRect> rs;
      GetBranchTextBoxes(*kabels[i], p, true, false, rs, layout.get());
      ASSERT_EQ(rs.size(), 2u);
      TBranchTextPlaces places;
      GetBranchTextPlaces(*kabels[i], p, true, false, places, layout.get());
      EXPECT_LE(std::abs(places.First.X) + std::abs(places.First.Y),
                GetTextMoveReach({p.FirstStringsX, p.FirstStringsY}, p.TekstGrootte, 0))
          << i;
      for (const TRect& r : rs) vakken.push_back({i, r});
    }
    for (size_t a = 0; a < vakken.size(); ++a) {
      for (size_t b = a + 1; b < vakken.size(); ++b)
        EXPECT_FALSE(Overlap(vakken[a].second, vakken[b].second)) << "cable " << vakken[a].first + 1 << " and "
                                                                  << vakken[b].first + 1;
      for (const TTak* k : kabels) {
        const TTakPresentatie& p = *TekenNetwerk::BranchPresentation(const_cast<TTak*>(k));
        const TPoint c0{p.FirstHoeken.front()->X, p.FirstHoeken.front()->Y},
            c1{p.SecHoeken.front()->X, p.SecHoeken.front()->Y};
        const TRect& r = vakken[a].second;
        bool door = false;
        for (int32_t s = 0; s <= 1000 && !door; ++s) {
          const double x = c0.X + (c1.X - c0.X) * s / 1000.0, y = c0.Y + (c1.Y - c0.Y) * s / 1000.0;
          door = x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
        }
        EXPECT_FALSE(door) << "a text of cable " << vakken[a].first + 1 << " (" << r.Left << "," << r.Top << ")-("
                           << r.Right << "," << r.Bottom << ") lies across the cable to " << c1.X << "," << c1.Y;
      }
    }
  }
  FreeProgramOptions();
}

// Three cables leaving a rail side by side, 20 units apart, the outer two turning up and down
// before the middle one turns up: between them there is no room for a text, above or below the
// bundle the middle cable's end texts would read as an outer one's. Each cable's end texts lie
// clear of every line and of the others', nearer its own cable than any other.
TEST(TextsAtARail, EndTextsOfCablesSideBySideReadAsTheirOwn) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    TKnooppunt* rail = t.NodeAt(0, 0, ksVerticaal, 3);
    const struct {
      int32_t Y, Bend, To;
    } lijnen[] = {{-20, 160, -600}, {0, 200, -300}, {20, 160, 600}};
    std::vector<TTak*> kabels;
    for (const auto& [y, bend, to] : lijnen) {
      TTak* k = t.Branch(tkKabel, rail, t.NodeAt(400, to));
      SetCorners(TekenNetwerk::BranchPresentation(k)->FirstHoeken, {{0, y}, {bend, y}});
      SetCorners(TekenNetwerk::BranchPresentation(k)->SecHoeken, {{400, to}, {bend, to}});
      k->ResultFirstStrings.Add("IL1: " + std::to_string(100 + y) + " A");
      k->ResultFirstStrings.Add("IL2: 98 A");
      k->ResultFirstStrings.Add("IL3: 97 A");
      SetDefaultBranchTextOffsets(*k, *TekenNetwerk::BranchPresentation(k), 0, true);
      kabels.push_back(k);
    }
    std::vector<std::vector<TSegment>> stukken;
    for (TTak* k : kabels) {
      const TTakPresentatie& p = *TekenNetwerk::BranchPresentation(k);
      const std::vector<TPoint> punten{{p.FirstHoeken[0]->X, p.FirstHoeken[0]->Y},
                                       {p.FirstHoeken[1]->X, p.FirstHoeken[1]->Y},
                                       {p.SecHoeken[1]->X, p.SecHoeken[1]->Y},
                                       {p.SecHoeken[0]->X, p.SecHoeken[0]->Y}};
      stukken.emplace_back();
      for (size_t i = 1; i < punten.size(); ++i)
        stukken.back().push_back({punten[i - 1].X, punten[i - 1].Y, punten[i].X, punten[i].Y});
    }
    const auto layout = TSheetTextLayout::For(*t.net, t.sheet, true);
    std::vector<TRect> vakken;
    for (TTak* k : kabels) {
      std::vector<TRect> rs;
      GetBranchTextBoxes(*k, *TekenNetwerk::BranchPresentation(k), true, false, rs, layout.get());
      ASSERT_EQ(rs.size(), 1u);
      vakken.push_back(rs[0]);
    }
    const auto afstand = [](const TRect& r, const std::vector<TSegment>& lijn) {
      double d = 1e300;
      for (const TSegment& s : lijn) d = std::min(d, tekstindeling::BoxDistance(r, s.X1, s.Y1, s.X2, s.Y2));
      return d;
    };
    for (size_t i = 0; i < vakken.size(); ++i) {
      const TRect& r = vakken[i];
      const std::string wie = "cable " + std::to_string(i + 1) + " (" + std::to_string(r.Left) + "," +
                              std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
                              std::to_string(r.Bottom) + ")";
      for (size_t j = i + 1; j < vakken.size(); ++j) EXPECT_FALSE(Overlap(r, vakken[j])) << wie;
      for (const std::vector<TSegment>& lijn : stukken)
        for (const TSegment& s : lijn)
          EXPECT_FALSE(tekstindeling::SegmentCrossesBox(r, s.X1, s.Y1, s.X2, s.Y2)) << wie;
      const double eigen = afstand(r, stukken[i]);
      for (size_t j = 0; j < stukken.size(); ++j)
        if (j != i) EXPECT_LT(eigen, afstand(r, stukken[j])) << wie << " and cable " << j + 1;
    }
  }
  FreeProgramOptions();
}

// Two copies of the sheet with every kind of object, one over the other, and a third far below
// them whose groups of blocks the edits leave as they were, with their names and results shown;
// after each of a run of edits the layout asked for (which takes what it kept of the layouts
// before) is in every block the layout made anew: a node moved a little and back, a name the
// same length but wider, a text in bold, a branch's corner moved, a node added beside another, a
// switch's texts hidden, a free text put where a node's texts stand.
// What a block pays for what it meets, each alone: touching another block costs less than a line
// drawn through it, a line less than lying on another block however little; once the search has
// done what it can, lying on another costs the more the more of the smaller of the two it
// covers, whichever of the two lies on the other. Blocks that only touch share nothing.
TEST(TextCosts, CoveringCostsMoreTheMoreItCoversAndMoreThanALineThrough) {
  using namespace tekstindeling;
  const TRect block{0, 0, 100, 60};
  const struct {
    TRect Other;
    const char* What;
  } covering[] = {
      {{99, 59, 140, 90}, "a corner"},
      {{90, 0, 150, 60}, "a strip"},
      {{50, 0, 150, 60}, "half"},
      {{0, 0, 100, 60}, "all of it"},
  };
  EXPECT_LT(CostTouching, CostLineThrough);
  for (const bool untangling : {false, true}) {
    EXPECT_EQ(CoveringCost(block, {100, 0, 160, 60}, untangling), 0) << "touching";
    int32_t less = CostLineThrough;
    for (const auto& c : covering) {
      SCOPED_TRACE(std::string(c.What) + (untangling ? ", untangling" : ""));
      const int32_t cost = CoveringCost(block, c.Other, untangling);
      EXPECT_EQ(cost, CoveringCost(c.Other, block, untangling));
      EXPECT_GT(cost, CostLineThrough);
      if (untangling) EXPECT_GT(cost, less);
      less = cost;
    }
  }
  // A smaller block wholly on it covers all there is of one of them.
  EXPECT_EQ(CoveringCost(block, {10, 5, 90, 55}, true), CoveringCost(block, block, true));
}

// The blocks near a place, as the search asks for them: every block whose box lies less than the
// gap from the place's comes once, however many cells of the index both reach into, also where
// they lie beyond its reach; none further off comes; and it stops where it is told to.
TEST(NearBlocks, EveryBlockWithinTheGapComesOnceAndNoOther) {
  using namespace tekstindeling;
  const TRect reach{0, 0, 1000, 600};
  const int32_t size = 80, gap = 20;
  // Boxes of the block's size and larger, some across the cells' edges, some past the reach's.
  std::vector<TRect> boxes;
  std::srand(7);
  for (int i = 0; i < 300; ++i) {
    const int32_t x = std::rand() % 1300 - 150, y = std::rand() % 900 - 150;
    boxes.push_back({x, y, x + 10 + std::rand() % 200, y + 10 + std::rand() % 120});
  }
  TNearBlocks near;
  near.Start(reach, size, gap);
  for (size_t i = 0; i < boxes.size(); ++i) near.Add(int32_t(100 + i), boxes[i]);
  near.Index();
  for (int k = 0; k < 200; ++k) {
    const int32_t x = std::rand() % 1200 - 100, y = std::rand() % 800 - 100;
    const TRect r{x, y, x + size, y + size / 2};
    SCOPED_TRACE(testing::Message() << "place " << x << "," << y);
    std::vector<int32_t> expected, met;
    for (size_t i = 0; i < boxes.size(); ++i) {
      const TRect& q = boxes[i];
      if (q.Left - r.Right < gap && r.Left - q.Right < gap && q.Top - r.Bottom < gap && r.Top - q.Bottom < gap)
        expected.push_back(int32_t(100 + i));
    }
    EXPECT_TRUE(near.All(r, [&](int32_t b, const TRect& q) {
      EXPECT_EQ(q, boxes[size_t(b - 100)]);
      met.push_back(b);
      return true;
    }));
    std::sort(met.begin(), met.end());
    EXPECT_EQ(met, expected);
    if (expected.size() < 2) continue;
    int32_t calls = 0;
    EXPECT_FALSE(near.All(r, [&](int32_t, const TRect&) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
  }
}

// The cells of the layout's grids a box touches: those its corners fall in, counted from the
// grid's corner by the cell's size, clamped to the grid, alike for cells of a power of two, which
// are shifted, and of any other size; boxes across the grid's edges, beyond it and the wrong way
// round.
TEST(CellGrid, ABoxTouchesTheCellsItsCornersFallIn) {
  using namespace tekstindeling;
  std::srand(5);
  for (const int32_t cell : {64, 128, 1024, 65, 96, 1000}) {
    const int32_t x0 = std::rand() % 2000 - 1000, y0 = std::rand() % 2000 - 1000, nx = 1 + std::rand() % 40,
                  ny = 1 + std::rand() % 40;
    const auto expected = [&](int64_t v, int64_t o, int32_t n) {
      const int64_t d = v - o;
      return int32_t(std::clamp<int64_t>(d >= 0 ? d / cell : -1, 0, n - 1));
    };
    for (int k = 0; k < 500; ++k) {
      const int32_t span = cell * (nx + 4);
      const TRect r{x0 + std::rand() % span - 2 * cell, y0 + std::rand() % span - 2 * cell,
                    x0 + std::rand() % span - 2 * cell, y0 + std::rand() % span - 2 * cell};
      SCOPED_TRACE(testing::Message() << "cell " << cell << " box " << r.Left << "," << r.Top << "," << r.Right << ","
                                      << r.Bottom);
      int32_t cx1, cy1, cx2, cy2;
      CellsOf(r, cell, x0, y0, nx, ny, cx1, cy1, cx2, cy2);
      EXPECT_EQ(cx1, expected(std::min(r.Left, r.Right), x0, nx));
      EXPECT_EQ(cx2, expected(std::max(r.Left, r.Right), x0, nx));
      EXPECT_EQ(cy1, expected(std::min(r.Top, r.Bottom), y0, ny));
      EXPECT_EQ(cy2, expected(std::max(r.Top, r.Bottom), y0, ny));
    }
  }
}

// A block's places as the search streams them: each offset of every frame once, the frame's
// steps along and across making a whole grid, the cheapest move first; of moves that cost the
// same, the first frame's first, then the place nearer along its frame, forward before back, then
// the one nearer across it, out before in. Frames along the sheet's axes, far apart, so that each
// place tells its frame and its steps; of several sizes, penalties and costs across, so that
// moves of different frames and steps cost the same.
TEST(PlaceStream, EveryPlaceComesOnceCheapestFirstInTheOrderOfItsFrameAndSteps) {
  using namespace tekstindeling;
  std::srand(11);
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    const int32_t count = 1 + std::rand() % MaxFrames;
    TFrame frames[MaxFrames];
    for (int32_t f = 0; f < count; ++f) {
      TFrame& fr = frames[f];
      fr.Base = {100000 * (f + 1), 0};
      fr.Ux = 1, fr.Uy = 0, fr.Vx = 0, fr.Vy = 1;
      fr.Back = std::rand() % 60, fr.Along = std::rand() % 60, fr.In = std::rand() % 30, fr.Out = std::rand() % 30;
      fr.Penalty = 2 * (std::rand() % 8);
      fr.AcrossCost = 10 + 5 * (std::rand() % 3);
    }
    TPlaceStream stream;
    stream.Start(frames, count, 2 + std::rand() % 2, 4 * (std::rand() % 5));
    struct TSeen {
      int32_t Move, Frame, Along, Across;
    };
    std::vector<TSeen> seen;
    TPoint o;
    int32_t move = 0;
    while (stream.Next(frames, o, move)) {
      const int32_t f = (o.X + 50000) / 100000 - 1;
      seen.push_back({move, f, o.X - frames[f].Base.X, o.Y});
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(stream.Count(), int64_t(seen.size()));
    // Nearer first, and of two as near, forward (out) first.
    const auto order = [](int32_t d) { return std::pair(std::abs(d), d < 0); };
    for (size_t k = 1; k < seen.size(); ++k) {
      const TSeen &a = seen[k - 1], &b = seen[k];
      SCOPED_TRACE(testing::Message() << "place " << k << " frame " << b.Frame << " at " << b.Along << "," << b.Across);
      EXPECT_LT(std::tuple(a.Move, a.Frame, order(a.Along), order(a.Across)),
                std::tuple(b.Move, b.Frame, order(b.Along), order(b.Across)));
    }
    // Every frame's steps along with every one of its steps across, once.
    for (int32_t f = 0; f < count; ++f) {
      std::vector<std::pair<int32_t, int32_t>> grid;
      std::vector<int32_t> along, across;
      for (const TSeen& p : seen)
        if (p.Frame == f) {
          grid.push_back({p.Along, p.Across});
          along.push_back(p.Along);
          across.push_back(p.Across);
        }
      for (std::vector<int32_t>* v : {&along, &across}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
      }
      std::sort(grid.begin(), grid.end());
      EXPECT_EQ(std::unique(grid.begin(), grid.end()), grid.end());
      EXPECT_EQ(grid.size(), along.size() * across.size());
    }
  }
}

// Lists of places growing side by side in one room, in a second and on the heap, emptied, moved
// from one to another and outliving the kept places whose room they grew in: each holds the
// places it was given in their order, and no two lists share room.
TEST(PlaceList, EachListHoldsItsOwnPlacesWhereverItsRoomLies) {
  using namespace tekstindeling;
  std::srand(5);
  constexpr size_t Lists = 24;
  std::vector<TPlaceList> lists(Lists);
  std::vector<std::vector<int32_t>> want(Lists);
  auto kept = std::make_unique<TKeptPlaces>();
  const auto other = std::make_shared<TPlaceRoom>();
  int32_t next = 0;
  const auto place = [](int32_t v) { return TPlace{{v, -v}, {v, v, v + 1, v + 1}, v}; };
  for (int step = 0; step < 20000; ++step) {
    const size_t i = size_t(std::rand()) % Lists;
    const int what = std::rand() % 100;
    if (what < 2) {
      lists[i].clear();
      want[i].clear();
    } else if (what < 4) {
      const size_t j = size_t(std::rand()) % Lists;
      if (j == i) continue;
      lists[i] = std::move(lists[j]);
      want[i] = std::move(want[j]);
      want[j].clear();
      ASSERT_TRUE(lists[j].empty());
    } else if (lists[i].empty()) {
      lists[i].push_back(place(next));
      want[i].push_back(next++);
    } else {
      const std::shared_ptr<TPlaceRoom>* room = i % 3 == 0 ? &kept->Room : i % 3 == 1 ? &other : nullptr;
      lists[i].Add(place(next), room, 1 + size_t(std::rand()) % 600);
      want[i].push_back(next++);
    }
  }
  // The room of the kept places lives on in the lists that hold it.
  kept.reset();
  std::vector<std::pair<const TPlace*, const TPlace*>> spans;
  for (size_t i = 0; i < Lists; ++i) {
    ASSERT_EQ(lists[i].size(), want[i].size());
    for (size_t k = 0; k < want[i].size(); ++k) {
      const TPlace& p = lists[i][k];
      ASSERT_EQ(p.Offset.X, want[i][k]);
      ASSERT_EQ(p.Box.Right, want[i][k] + 1);
      ASSERT_EQ(p.Move, want[i][k]);
      ASSERT_EQ(p.Cost, -1);
    }
    if (!want[i].empty()) spans.push_back({&lists[i][0], &lists[i][0] + want[i].size()});
  }
  std::sort(spans.begin(), spans.end());
  for (size_t k = 1; k < spans.size(); ++k) EXPECT_LE(spans[k - 1].second, spans[k].first);
}

// Where a block of cells may start on the cells no box holds, as the clearing asks: whether any
// such start lies in a block of cells, for blocks of every shape, along the raster's edges and
// partly or wholly beyond it, on a raster no whole number of squares a side and wider than a
// word; for blocks narrower and wider than a word, on a raster that is mostly held, as a crowded
// sheet's is, and on one with room. A start is free where the block from it lies within the
// raster and the count of what it holds is none.
TEST(Coverage, AFreeStartIsOneWhereTheBlockHoldsNothingHeld) {
  using namespace tekstindeling;
  for (const int32_t boxes : {60, 600}) {
    SCOPED_TRACE(testing::Message() << boxes << " boxes");
    TCoverage held;
    // 203 by 117 cells of 4 units.
    held.Start({0, 0, 811, 467}, 4);
    const int32_t nx = held.Columns(), ny = held.Rows();
    ASSERT_EQ(nx, 203);
    ASSERT_EQ(ny, 117);
    std::srand(11);
    for (int i = 0; i < boxes; ++i) {
      const int32_t x = std::rand() % 900 - 40, y = std::rand() % 520 - 30;
      held.AddReaching({x, y, x + 4 + std::rand() % 60, y + 4 + std::rand() % 24});
    }
    held.Sum();
    const size_t words = (size_t(nx) + 63) / 64;
    std::vector<uint64_t> bits(words * size_t(ny), 0);
    for (int32_t y = 0; y < ny; ++y)
      for (int32_t x = 0; x < nx; ++x)
        if (held.Count({x, y, x, y}) > 0) bits[size_t(y) * words + size_t(x) / 64] |= uint64_t(1) << (x % 64);
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 3}, std::pair{6, 4}, std::pair{70, 1}}) {
      std::vector<uint8_t> free(size_t(nx) * size_t(ny), 0);
      for (int32_t y = 0; y + h <= ny; ++y)
        for (int32_t x = 0; x + w <= nx; ++x) free[size_t(y) * nx + x] = held.Count({x, y, x + w - 1, y + h - 1}) == 0;
      TFreeStarts starts;
      starts.Make(bits, nx, ny, w, h);
      int32_t some = 0, none = 0;
      for (int k = 0; k < 6000; ++k) {
        const int32_t x = std::rand() % 230 - 15, y = std::rand() % 140 - 12;
        const int32_t across = k % 4 == 0 ? 0 : std::rand() % (k % 4 == 1 ? 40 : k % 4 == 2 ? 6 : 120);
        const int32_t down = k % 4 == 2 ? std::rand() % 40 : k % 4 == 3 ? std::rand() % 70 : std::rand() % 4;
        const TCellRect c{x, y, x + across, y + down};
        bool any = false;
        for (int32_t cy = std::max(c.Y1, 0); cy <= std::min(c.Y2, ny - 1); ++cy)
          for (int32_t cx = std::max(c.X1, 0); cx <= std::min(c.X2, nx - 1); ++cx) any = any || free[size_t(cy) * nx + cx];
        EXPECT_EQ(starts.Any(c), any) << w << " by " << h << " from " << x << "," << y << " to " << c.X2 << "," << c.Y2;
        (any ? some : none) += 1;
      }
      // Both answers are asked for many times; on the crowded raster a block wider than a word
      // starts nowhere.
      EXPECT_GT(some, w > 64 && boxes > 100 ? -1 : 100);
      EXPECT_GT(none, 100);
    }
  }
}

TEST(KeptPlaces, ALayoutAfterAnEditIsTheLayoutMadeAnewFromTheOneBefore) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::AddGoldenBlock(t, 100, 1000);
    drawing_testnet::AddGoldenBlock(t, 100, 4000);
    TKnooppunt* named = t.net->KnoopLijst.at(20);
    named->Naam = "iiiiii";
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    TKnooppunt* moved = t.net->KnoopLijst.at(5);
    TTak* bent = nullptr;
    for (TTak* b : t.net->TakLijst)
      if (bent == nullptr && !TekenNetwerk::BranchPresentation(b)->FirstHoeken.empty()) bent = b;
    ASSERT_NE(bent, nullptr);
    TElement* bold = nullptr;
    for (TKnooppunt* k : t.net->KnoopLijst)
      if (bold == nullptr && !k->ElementLijst.empty()) bold = k->ElementLijst.front();
    ASSERT_NE(bold, nullptr);
    const std::function<void()> edits[] = {
        [&] { TekenNetwerk::NodePresentation(moved)->X += 10; },
        [&] { named->Naam = "WWWWWW"; },
        [&] { bold->Presentaties[0]->TekstStijl = 1; },
        [&] { TekenNetwerk::BranchPresentation(bent)->FirstHoeken.front()->Y += 20; },
        [&] {
          const TKnooppuntPresentatie& p = *TekenNetwerk::NodePresentation(moved);
          TKnooppunt* beside = t.NodeAt(p.X + 40, p.Y + 30);
          beside->Naam = "Erbij";
          drawing_testnet::PlaceUnplacedTexts(*t.net);
        },
        [&] { t.net->SecundairLijst.front()->Presentaties[0]->GeenTekst = true; },
        [&] {
          // A free text where a node's texts stand now: nothing of that node changed.
          const auto now = TSheetTextLayout::Make(*t.net, t.sheet, false);
          const TSheetTextLayout::TEntry* e = nullptr;
          for (TKnooppunt* k : t.net->KnoopLijst)
            if (const TSheetTextLayout::TEntry* f = now->Find(TekenNetwerk::NodePresentation(k));
                e == nullptr && k != moved && f != nullptr && (f->WithBox & 1) != 0)
              e = f;
          ASSERT_NE(e, nullptr);
          TTekst* text = t.Text();
          text->Tekst.Add("Nieuwe tekst hier");
          text->Strings.Add("Nieuwe tekst hier");
          auto* tp = static_cast<TTekstPresentatie*>(text->Presentaties[0]);
          tp->X = e->Box[0].Left;
          tp->Y = e->Box[0].Top;
        },
        [&] { TekenNetwerk::NodePresentation(moved)->X -= 10; },
    };
    // Of each mode the layout asked for last, from which the next keeps the blocks that may stay.
    std::shared_ptr<const TSheetTextLayout> last[2];
    const auto same = [&](bool result, const std::string& after) {
      drawing_testnet::FillDrawingAttributes(*t.net, result);
      const auto asked = TSheetTextLayout::For(*t.net, t.sheet, result);
      const auto anew = TSheetTextLayout::Make(*t.net, t.sheet, result, false, last[result]);
      last[result] = asked;
      ASSERT_EQ(asked->Entries.size(), anew->Entries.size()) << after;
      for (size_t e = 0; e < anew->Entries.size(); ++e) {
        const auto& [p, a] = asked->Entries[e];
        const auto& [q, b] = anew->Entries[e];
        ASSERT_EQ(p, q) << after;
        EXPECT_EQ(a.WithBox, b.WithBox) << after << ", entry " << e;
        for (int32_t k = 0; k < TSheetTextLayout::MaxBlocks; ++k) {
          EXPECT_EQ(a.Offset[k], b.Offset[k]) << after << ", entry " << e << " block " << k;
          EXPECT_EQ(a.Box[k].Left, b.Box[k].Left) << after << ", entry " << e << " block " << k;
          EXPECT_EQ(a.Box[k].Right, b.Box[k].Right) << after << ", entry " << e << " block " << k;
          EXPECT_EQ(a.Box[k].Top, b.Box[k].Top) << after << ", entry " << e << " block " << k;
        }
      }
    };
    for (const bool result : {false, true}) {
      same(result, "first");
      for (size_t i = 0; i < std::size(edits); ++i) {
        edits[i]();
        same(result, (result ? "result mode, edit " : "edit mode, edit ") + std::to_string(i + 1));
        if (::testing::Test::HasFatalFailure()) break;
      }
    }
  }
  FreeProgramOptions();
}

// A window's layouts, made beside its thread: while the search is held back the screen gets at
// once the sheet's texts at their default places, and after an edit the last finished layout
// with the blocks of what moved carried along; the edit undone, the finished layout of the sheet
// as it was is there at once; a run of edits, each asked for on the screen while the search of
// the one before still waits, a presentation deleted among them, ends in the finished layout of
// the sheet as it is, which is the layout made anew from the last finished one and is what the
// drawing, printing and the tests are given.
TEST(TekstenBeside, TheScreenNeverWaitsAndTheFinishedLayoutIsTheLayoutMadeAnew) {
  CreateProgramOptions();
  {
    TekenNetwerk t;
    drawing_testnet::AddGoldenBlock(t, 100, 300);
    drawing_testnet::AddGoldenBlock(t, 100, 1000);
    drawing_testnet::PlaceUnplacedTexts(*t.net);
    drawing_testnet::FillDrawingAttributes(*t.net, true);
    std::atomic<int> ready{0};
    TGate gate;
    {
      TTextLayouts layouts(*t.net, [&] { ++ready; });
      TTextLayoutsSeam::BeforeSearch(layouts, [&] { gate.Pass(); });
      ASSERT_EQ(TTextLayouts::Of(*t.net), &layouts);
      gate.Hold();
      const auto first = TSheetTextLayout::Shown(*t.net, t.sheet, true);
      EXPECT_FALSE(TTextLayoutsSeam::Ready(layouts, t.sheet, true));
      for (const auto& [p, e] : first->Entries)
        for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b)
          if ((e.Laid & (1u << b)) != 0) EXPECT_EQ(e.Offset[b], e.Default[b]);
      gate.Open();
      const auto finished = TSheetTextLayout::For(*t.net, t.sheet, true);
      EXPECT_TRUE(TTextLayoutsSeam::Ready(layouts, t.sheet, true));
      EXPECT_EQ(TSheetTextLayout::Shown(*t.net, t.sheet, true), finished);
      ExpectSameLayout(*finished, *TSheetTextLayout::Make(*t.net, t.sheet, true), "first");
      EXPECT_GE(ready.load(), 1);

      // A node moved: its blocks stand where the finished layout had them, beside it where it
      // is now.
      TKnooppunt* moved = nullptr;
      const TSheetTextLayout::TEntry* was = nullptr;
      for (TKnooppunt* k : t.net->KnoopLijst)
        if (const auto* e = finished->Find(TekenNetwerk::NodePresentation(k));
            moved == nullptr && e != nullptr && (e->Laid & 1) != 0) {
          moved = k;
          was = e;
        }
      ASSERT_NE(moved, nullptr);
      gate.Hold();
      TekenNetwerk::NodePresentation(moved)->Y += 20;
      const auto carried = TSheetTextLayout::Shown(*t.net, t.sheet, true);
      EXPECT_FALSE(TTextLayoutsSeam::Ready(layouts, t.sheet, true));
      const TSheetTextLayout::TEntry* now = carried->Find(TekenNetwerk::NodePresentation(moved));
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->Offset[0], was->Offset[0]);
      EXPECT_EQ(now->Box[0].Top, was->Box[0].Top + 20);
      EXPECT_EQ(now->Box[0].Left, was->Box[0].Left);

      // The move undone while its search waits: the finished layout of the sheet as it was is
      // there at once.
      TekenNetwerk::NodePresentation(moved)->Y -= 20;
      EXPECT_TRUE(TTextLayoutsSeam::Ready(layouts, t.sheet, true));
      EXPECT_EQ(TSheetTextLayout::For(*t.net, t.sheet, true), finished);
      TekenNetwerk::NodePresentation(moved)->Y += 20;

      // More edits while the search waits, each shown at once; one deletes a presentation.
      TekenNetwerk::NodePresentation(moved)->X += 40;
      (void)TSheetTextLayout::Shown(*t.net, t.sheet, true);
      TElement* gone = nullptr;
      for (TKnooppunt* k : t.net->KnoopLijst)
        if (gone == nullptr && k != moved && !k->ElementLijst.empty()) {
          gone = k->ElementLijst.back();
          k->ElementLijst.pop_back();
        }
      ASSERT_NE(gone, nullptr);
      FreeElement(gone);
      (void)TSheetTextLayout::Shown(*t.net, t.sheet, true);
      TekenNetwerk::NodePresentation(moved)->Y -= 20;
      (void)TSheetTextLayout::Shown(*t.net, t.sheet, true);
      gate.Open();
      const auto last = TSheetTextLayout::For(*t.net, t.sheet, true);
      ExpectSameLayout(*last, *TSheetTextLayout::Make(*t.net, t.sheet, true, false, finished), "after the edits");
    }
    EXPECT_EQ(TTextLayouts::Of(*t.net), nullptr);
  }
  FreeProgramOptions();
}

}  // namespace
}  // namespace tekstplaatsen_test
}  // namespace wexa
