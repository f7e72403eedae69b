// Symbol geometry, lookup, routing, default text places, rails, frames, secondary objects
// and legend cells, checked against worked numbers derived by hand from their rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/legendageometrie.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/rails.h"
#include "core/drawing/routering.h"
#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstposities.h"
#include "core/model/options.h"
#include "core/drawing/tekennet.h"

namespace wexa {
namespace geometrie_test {
namespace {

using drawing_testnet::TekenNetwerk;

// The presentation has no node or sheet behind it and goes back by value. That is enough for the
// symbol, outline and text place functions tested with it, which take the presentation itself.
TKnooppuntPresentatie NodeP(int32_t x, int32_t y, TKnooppuntSymbool symbol, int16_t size) {
  TKnooppuntPresentatie p;
  p.X = x;
  p.Y = y;
  p.Symbool = symbol;
  p.Grootte = size;
  return p;
}

// Copies the corner places in list order. A branch keeps two lists, each running from its own end
// towards the middle, so a whole route reads as FirstHoeken forwards and then SecHoeken backwards.
std::vector<TPoint> Corners(const std::vector<THoekPunt*>& list) {
  std::vector<TPoint> out;
  for (const THoekPunt* h : list) out.push_back({h->X, h->Y});
  return out;
}

// A size step is 10 to either side of the centre: a vertical rail of size 1 at y 105 runs from 95
// to 115. The connection stretch draws each end in to a multiple of 20 but never past the centre:
// 95 becomes 100, while 115 would become 100, beyond the centre, and stops at 105. Only the
// coordinate along the rail is drawn in, so x stays 50. The closed symbols' stretch is their
// centre, also off the grid.
TEST(NodeSymbolGeometry, BoxesAndConnectionStretches) {
  struct Case {
    TKnooppuntSymbool symbol;
    int32_t y;
    int16_t size;
    TRect box;
    TSegment stretch;
  } cases[] = {
      {ksVerticaal, 110, 1, {50, 100, 50, 120}, {50, 100, 50, 120}},  // both ends already on the grid
      {ksVerticaal, 105, 1, {50, 95, 50, 115}, {50, 100, 50, 105}},   // the lower end climbs back to the centre
      {ksVerticaal, -105, 1, {50, -115, 50, -95}, {50, -105, 50, -100}},  // negative multiples count
      {ksHorizontaal, 105, 2, {30, 105, 70, 105}, {40, 105, 60, 105}},
      {ksOpenRechthoek, 105, 2, {10, 85, 90, 125}, {50, 105, 50, 105}},
      {ksDichteCirkel, 105, 3, {20, 75, 80, 135}, {50, 105, 50, 105}},
  };
  for (const Case& c : cases) {
    const TKnooppuntPresentatie p = NodeP(50, c.y, c.symbol, c.size);
    TRect box;
    TSegment stretch;
    GetNodeSymbolRect(p, box);
    GetNodeConnectionRange(p, stretch);
    EXPECT_EQ(box, c.box) << int(c.symbol) << " at " << c.y;
    EXPECT_EQ(stretch, c.stretch) << int(c.symbol) << " at " << c.y;
  }
}

// Each offset runs from the node's centre to its outline in the direction of (tx, ty), for size 1,
// so 10 from centre to side. Toward (10, 100) the square is left through its bottom at y 10, where
// x is 10 * 10 / 100 = 1. Toward (30, 40), 50 away, the circle gives 10 * 30 / 50 = 6 and 8. The
// rectangle is twice as wide as high, hence 20 and 10. Toward the centre itself there is no
// direction, and the offset must be zero.
TEST(NodeSymbolGeometry, OutlineOffsets) {
  struct Case {
    TKnooppuntSymbool symbol;
    int32_t tx, ty;
    TPoint offset;
  } cases[] = {
      {ksOpenVierkant, 200, 0, {10, 0}},      // straight right: the side
      {ksOpenVierkant, 100, 100, {10, 10}},   // the diagonal itself takes the side rule
      {ksOpenVierkant, 10, 100, {1, 10}},     // below the diagonal: the bottom
      {ksOpenCirkel, 30, 40, {6, 8}},         // truncated toward zero
      {ksOpenDriehoek, 0, -50, {0, -10}},     // apex
      {ksOpenDriehoek, 50, 0, {5, 0}},        // right flank at the centre's height
      {ksOpenRuit, 0, 40, {0, 10}},
      {ksOpenRuit, 40, 40, {5, 5}},
      {ksOpenRechthoek, 100, 0, {20, 0}},
      {ksOpenRechthoek, 0, -100, {0, -10}},
      {ksOpenVierkant, 0, 0, {0, 0}},         // the centre itself
  };
  for (const Case& c : cases) {
    TPoint o;
    GetNodeOutlineOffset(NodeP(0, 0, c.symbol, 1), c.tx, c.ty, o);
    EXPECT_EQ(o, c.offset) << int(c.symbol) << " toward " << c.tx << "," << c.ty;
  }
}

// The along part follows the segment's direction (dx, dy) and the across part follows (-dy, dx),
// with y pointing down. On a segment going down, 10 along and 5 across therefore give (-5, 10).
// The end frame uses the same turn but counts from the second point: 100 + 10 = 110 on that
// segment. On a segment running left both parts change sign, which gives (-10, -5).
TEST(SegmentFrame, PointsTurnWithTheSegment) {
  TPoint p;
  GetPointInSegmentFrame(0, 0, 100, 0, 10, 0, 5, p);
  EXPECT_EQ(p, (TPoint{10, 5}));  // across points down on a segment to the right
  GetPointInSegmentFrame(0, 0, 0, 100, 10, 0, 5, p);
  EXPECT_EQ(p, (TPoint{-5, 10}));
  GetPointInSegmentFrame(0, 0, 0, 0, 10, 0, 0, p);
  EXPECT_EQ(p, (TPoint{10, 0}));  // a point segment takes +x
  GetPointInSegmentEndFrame(0, 0, 0, 100, 10, 5, p);
  EXPECT_EQ(p, (TPoint{-5, 110}));
  GetPointInSegmentEndFrame(100, 0, 0, 0, 10, 5, p);
  EXPECT_EQ(p, (TPoint{-10, -5}));
}

TEST(BranchGeometry, EndsMiddleAndRailSystems) {
  TekenNetwerk t;
  TKnooppunt* a = t.NodeAt(100, 100);
  TKnooppunt* b = t.NodeAt(300, 100);
  TTak* cable = t.Branch(tkKabel, a, b);
  TTakPresentatie* bp = TekenNetwerk::BranchPresentation(cable);
  TPoint e;
  EXPECT_FALSE(GetBranchEndPoint(*cable, *bp, 1, e));  // no corner points yet
  // The arguments are one end with its bend, then the other end with its bend. A bend of 0, 0
  // counts as none, as the straight middle segment at y 100 shows. The line proper begins 10 from
  // each node's centre, so it runs from 110 to 290.
  SetBranchCornerPoints(*bp, 100, 100, 0, 0, 300, 100, 0, 0);
  ASSERT_TRUE(GetBranchLineEndPoint(*cable, *bp, 1, e));
  EXPECT_EQ(e, (TPoint{110, 100}));
  TSegment m;
  ASSERT_TRUE(GetBranchMiddleSegment(*cable, *bp, m));
  EXPECT_EQ(m, (TSegment{110, 100, 290, 100}));
  TRect box;
  EXPECT_FALSE(GetBranchMiddleBox(*cable, *bp, box));  // cables have no middle symbol

  // Ends on different sheets: no middle segment, each end from its own list.
  TSheet* other = t.AddSheet();
  // Only the node's presentation changes sheet. The cable's corner points stay as they were, so
  // the refusal below comes from the sheets alone.
  TekenNetwerk::NodePresentation(b)->Sheet = other;
  EXPECT_FALSE(GetBranchMiddleSegment(*cable, *bp, m));

  // Two vertical rails of one system 80 apart: a line leaving the left rail to the right
  // attaches to the right rail and starts 10 further; one leaving left stays.
  TekenNetwerk r;
  TKnooppunt* left = r.NodeAt(100, 200, ksVerticaal, 4);
  TKnooppunt* right = r.NodeAt(180, 200, ksVerticaal, 4);
  // The link between a system and its rails has to be made in both directions, the system's
  // Knooppunten and each node's Railsysteem, and the system also has to be in the network's list.
  // The test does all three by hand.
  TRailSysteem* rs = CreateRailSystem(r.net);
  r.net->RailsysteemLijst.push_back(rs);
  rs->Knooppunten = {left, right};
  left->Railsysteem = right->Railsysteem = rs;
  TKnooppunt* east = r.NodeAt(400, 200);
  TKnooppunt* west = r.NodeAt(-100, 200);
  TTak* toEast = r.Branch(tkKabel, left, east);
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(toEast), 100, 200, 0, 0, 400, 200, 0, 0);
  ASSERT_TRUE(GetBranchEndPoint(*toEast, *TekenNetwerk::BranchPresentation(toEast), 1, e));
  EXPECT_EQ(e, (TPoint{180, 200}));
  ASSERT_TRUE(GetBranchLineEndPoint(*toEast, *TekenNetwerk::BranchPresentation(toEast), 1, e));
  EXPECT_EQ(e, (TPoint{190, 200}));
  // Its first end is also on the left rail, but it runs away from the right one. It therefore
  // keeps x 100, where toEast moved over to 180.
  TTak* toWest = r.Branch(tkKabel, left, west);
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(toWest), 100, 200, 0, 0, -100, 200, 0, 0);
  ASSERT_TRUE(GetBranchEndPoint(*toWest, *TekenNetwerk::BranchPresentation(toWest), 1, e));
  EXPECT_EQ(e, (TPoint{100, 200}));
  // The run is the same as that of toEast, so the different start, 180 against 190, comes from the
  // branch being a link with this RailVastheid.
  TTak* link = r.Branch(tkLink, left, east);
  static_cast<TLink*>(link)->RailVastheid = 2;
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(link), 100, 200, 0, 0, 400, 200, 0, 0);
  ASSERT_TRUE(GetBranchLineEndPoint(*link, *TekenNetwerk::BranchPresentation(link), 1, e));
  EXPECT_EQ(e, (TPoint{180, 200}));  // a rail link starts exactly on the rail

  // Span pieces: 80 apart leaves 60 between the clearances; 20 apart leaves nothing.
  std::vector<TLijnstuk> pieces;
  // The rails stand at x 100 and 180. Taking 10 off at each side leaves the piece from 110 to 170
  // at the asked height.
  BuildRailSpanPieces(*left, *TekenNetwerk::NodePresentation(left), 100, 200, pieces);
  EXPECT_EQ(pieces, (std::vector<TLijnstuk>{{{110, 200}, {170, 200}}}));
  TekenNetwerk::NodePresentation(right)->X = 120;
  // Emptied first, so that the check below tells of this call alone. With the rails at 100 and 120
  // the clearances meet at 110 and no length is left.
  pieces.clear();
  BuildRailSpanPieces(*left, *TekenNetwerk::NodePresentation(left), 100, 200, pieces);
  EXPECT_TRUE(pieces.empty());
}

// The segment's middle is (0, 100). The symbol reaches 20 to either side across the line and 30
// along it, and because the segment is vertical the longer measure goes into y: 100 - 30 = 70 to
// 100 + 30 = 130.
TEST(BranchGeometry, MiddleBoxOfTransformerSymbols) {
  TekenNetwerk t;
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(0, 200);
  TTak* trafo = t.Branch(tkTrafo, a, b);
  TTakPresentatie* bp = TekenNetwerk::BranchPresentation(trafo);
  bp->Grootte = 1;
  SetBranchCornerPoints(*bp, 0, 0, 0, 0, 0, 200, 0, 0);
  TRect box;
  ASSERT_TRUE(GetBranchMiddleBox(*trafo, *bp, box));
  EXPECT_EQ(box, (TRect{-20, 70, 20, 130}));  // U 20, h 10 along the vertical segment
}

TEST(Routing, WorkedRoutesAndPlaces) {
  // The options are a global object, so they are created and given their values before anything is
  // routed or placed. The expected routes and places below are worked out for these values.
  CreateProgramOptions();
  ProgramOptions->DefaultTakRichting = 0;
  ProgramOptions->DefaultKnoopSymbool = 3;
  ProgramOptions->DefaultElementRichting = 0;
  ProgramOptions->DefaultElementLengte = 2;
  {
    TekenNetwerk t;
    // The bend lies halfway in x, at (100 + 300) / 2 = 200. Each list ends on that x at its own
    // node's height, and the vertical piece between the two lists' last points joins them.
    TTak* b = t.RoutedBranch(tkKabel, t.NodeAt(100, 100), t.NodeAt(300, 220));
    EXPECT_EQ(Corners(TekenNetwerk::BranchPresentation(b)->FirstHoeken), (std::vector<TPoint>{{100, 100}, {200, 100}}));
    EXPECT_EQ(Corners(TekenNetwerk::BranchPresentation(b)->SecHoeken), (std::vector<TPoint>{{300, 220}, {200, 220}}));
    // These nodes are only 40 apart in x. The bend is not put between them at 120 but at 20, 80 to
    // the left of the first node.
    TTak* near = t.RoutedBranch(tkKabel, t.NodeAt(100, 100), t.NodeAt(140, 220));
    EXPECT_EQ(Corners(TekenNetwerk::BranchPresentation(near)->FirstHoeken), (std::vector<TPoint>{{100, 100}, {20, 100}}));
  }
  {
    // Two overlapping vertical rails with a free grid line: one horizontal segment.
    TekenNetwerk t;
    // The rails cover y 160 to 240 and 180 to 260, so they share 180 to 240. A single corner on
    // each side at equal heights means one level line. Which grid line is taken is left open by
    // the checks.
    TTak* b = t.RoutedBranch(tkKabel, t.NodeAt(100, 200, ksVerticaal, 4), t.NodeAt(400, 220, ksVerticaal, 4));
    const auto first = Corners(TekenNetwerk::BranchPresentation(b)->FirstHoeken);
    const auto sec = Corners(TekenNetwerk::BranchPresentation(b)->SecHoeken);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(sec.size(), 1u);
    EXPECT_EQ(first[0].Y, sec[0].Y);
  }
  {
    TekenNetwerk t;
    TDwTrafo* tr = t.ThreeWinding(t.NodeAt(0, 0), t.NodeAt(200, 0), t.NodeAt(100, 200));
    auto* tp = static_cast<TDwTrafoPresentatie*>(tr->Presentaties[0]);
    // The expected centre agrees with the mean of the three nodes, (100, 66.7), brought to the
    // grid of 20: (100, 60). The check on Positie stops the test before a null pointer would be
    // read.
    RouteThreeWindingPresentation(*tr, *tp, 0);
    ASSERT_NE(tp->Positie, nullptr);
    EXPECT_EQ(tp->Positie->X, 100);
    EXPECT_EQ(tp->Positie->Y, 60);
    EXPECT_FALSE(tp->FirstHoeken.empty());
    EXPECT_FALSE(tp->ThirdHoeken.empty());
  }
  {
    TekenNetwerk t;
    TKnooppunt* n = t.NodeAt(500, 300);
    TElement* e = t.Element(ekBelasting, n);
    // Offsets of 0, 0 ask for an automatic place. A half grid step goes up: 550 becomes 560 here,
    // and 450 becomes 460 for the next element.
    PlaceElementPresentation(*e, *TekenNetwerk::ElementPresentation(e), 0, 0);
    EXPECT_EQ(TekenNetwerk::ElementPresentation(e)->X, 560);  // sector 0: Snap(500 + 50)
    EXPECT_EQ(TekenNetwerk::ElementPresentation(e)->Y, 300);
    // Placed after e, which already stands to the right of the same node, so this one goes to the
    // left. Swapping the two placements would swap the expected values.
    TElement* f = t.Element(ekBelasting, n);
    PlaceElementPresentation(*f, *TekenNetwerk::ElementPresentation(f), -40, -40);  // not positive: automatic
    EXPECT_EQ(TekenNetwerk::ElementPresentation(f)->X, 460);                         // sector 8, left: Snap(450)
    TKnooppunt* rail = t.NodeAt(100, 100, ksVerticaal, 4);
    TElement* source = t.Element(ekNetvoeding, rail);
    TElement* load = t.Element(ekBelasting, rail);
    // On a vertical rail the source is expected at the left and the load at the right. Only the
    // side is checked, not the distance.
    PlaceElementPresentation(*source, *TekenNetwerk::ElementPresentation(source), 0, 0);
    PlaceElementPresentation(*load, *TekenNetwerk::ElementPresentation(load), 0, 0);
    EXPECT_LT(TekenNetwerk::ElementPresentation(source)->X, 100);
    EXPECT_GT(TekenNetwerk::ElementPresentation(load)->X, 100);
  }
  // Takes the global options away again, so that the values set above do not reach tests that run
  // later in the same program.
  FreeProgramOptions();
}

// B1 a rail at (100, 100), B2 one at (340, 140), both 80 long, and a cable between them as a
// drag of B2 down left it: level from B1 to 220, down, and on to B2. Where it runs through or
// along a symbol it keeps its line with the piece between its bends moved the fewest grid steps
// that keeps off every symbol, else takes the automatic route where that does; where none does,
// or where it ran clear (of all but what is its own), it stays as it was.
TEST(Routing, ALineThroughASymbolTakesARouteRoundIt) {
  const std::vector<TPoint> dragged{{100, 100}, {220, 100}, {220, 140}, {340, 140}};
  enum TOnTheWay { Nothing, House, NodeOnLast, NodeOnFirst, Wall, OwnFuse };
  const struct Case {
    const char* what;
    TOnTheWay on;
    std::vector<TPoint> route;
  } cases[] = {
      {"nothing on its way", Nothing, dragged},
      {"its own fuse on it", OwnFuse, dragged},
      {"a node's symbol with its edge on the last piece: the bend four steps on", NodeOnLast,
       {{100, 100}, {300, 100}, {300, 140}, {340, 140}}},
      {"a node's symbol on the first piece, which no bend moved clears: the automatic route", NodeOnFirst,
       {{100, 120}, {340, 120}}},
      {"a house connection on the bend and on the straight line: the bend two steps on", House,
       {{100, 100}, {260, 100}, {260, 140}, {340, 140}}},
      {"a rail across every way", Wall, dragged},
  };
  for (const Case& c : cases) {
    // Names the case in each failure message, as all cases share the same checks.
    SCOPED_TRACE(c.what);
    TekenNetwerk t;
    TKnooppunt* b1 = t.NodeAt(100, 100, ksVerticaal, 4);
    TKnooppunt* b2 = t.NodeAt(340, 140, ksVerticaal, 4);
    TTak* cable = t.Branch(tkKabel, b1, b2);
    TTakPresentatie* p = TekenNetwerk::BranchPresentation(cable);
    // Each end is given with its own bend: B1 with (220, 100), B2 with (220, 140). The piece
    // between the bends, at x 220, is the one that can be moved sideways in steps of 20.
    SetBranchCornerPoints(*p, 100, 100, 220, 100, 340, 140, 220, 140);
    // Touching a symbol's edge counts as being on it. The bend at 220 lies inside the symbol, at
    // 240 it still runs along the right edge, and 260 is the first clear place. The straight line
    // at y 120 would pass through the symbol too.
    if (c.on == House) t.ElementAt(ekAansluiting, b1, 180, 130);    // its symbol from (180, 110) to (240, 150)
    // The last piece, at y 140, runs along this symbol's upper edge. With the bend at 240 or 260
    // that piece still passes it, and at 280 the vertical piece comes down on it. At 300 the first
    // piece passes above, at y 100.
    if (c.on == NodeOnLast) t.NodeAt(280, 150, ksDichteCirkel, 1);  // from (270, 140) to (290, 160)
    // The first piece leaves B1 at y 100 along this symbol's lower edge, whatever x the bend has.
    // The straight line at y 120 lies on both rails and keeps clear of it.
    if (c.on == NodeOnFirst) t.NodeAt(120, 90, ksDichteCirkel, 1);  // from (110, 80) to (130, 100)
    if (c.on == Wall) t.NodeAt(200, 100, ksVerticaal, 10);          // from 0 to 200 at x 200
    // This symbol lies on the cable's own line, yet it belongs to the cable and must not count as
    // an obstacle.
    if (c.on == OwnFuse)
      static_cast<TSecundairPresentatie*>(t.Secondary(skSmeltVeiligheid, cable, 1)->Presentaties[0])->Grootte = 1;
    // The obstacles are taken from the network and the sheet, so the case's own symbol has to be
    // in place before this line.
    TRouteObstacles symbols(*t.net, t.sheet);
    // The result tells whether the route was changed. It is therefore false both where the line
    // was clear and where no way round was found.
    EXPECT_EQ(RouteBranchAroundSymbols(*t.net, *cable, *p, symbols), c.route != dragged);
    std::vector<TPoint> route = Corners(p->FirstHoeken);
    for (auto h = p->SecHoeken.rbegin(); h != p->SecHoeken.rend(); ++h) route.push_back({(*h)->X, (*h)->Y});
    EXPECT_EQ(route, c.route);
  }
}

// There are 16 sectors of 22.5 degrees, counted anticlockwise on screen from 0 at the right: 4 is
// up, 8 left, 12 down. A direction goes to the nearest one: (10, -60) is at about 80.5 degrees,
// 3.6 sectors, so 4. Two equal points have no direction and give -1.
TEST(Routing, DirectionSectors) {
  EXPECT_EQ(GetDirectionSector(0, 0, 10, -60), 4);
  EXPECT_EQ(GetDirectionSector(0, 0, -10, 1), 8);
  EXPECT_EQ(GetDirectionSector(5, 5, 5, 5), -1);
  EXPECT_EQ(GetDirectionSector(0, 0, 10, 10), 14);
  EXPECT_EQ(GetDirectionSector(0, 0, 0, 10), 12);
}

TEST(DefaultTextPlaces, WorkedOffsets) {
  TKnooppuntPresentatie circle = NodeP(0, 0, ksOpenCirkel, 3);
  SetDefaultNodeTextOffsets(circle, 3, false);
  EXPECT_EQ((TPoint{circle.UpStringsX, circle.UpStringsY}), (TPoint{24, -24}));
  TKnooppuntPresentatie vrail = NodeP(0, 0, ksVerticaal, 3), hrail = NodeP(0, 0, ksHorizontaal, 3);
  SetDefaultNodeTextOffsets(vrail, 0, false);
  SetDefaultNodeTextOffsets(hrail, 0, false);
  EXPECT_EQ((TPoint{vrail.UpStringsX, vrail.UpStringsY}), (TPoint{0, -40}));
  EXPECT_EQ((TPoint{hrail.UpStringsX, hrail.UpStringsY}), (TPoint{30, -5}));
  // X is left at 0 on purpose: a Y other than 0 is enough for the text to count as placed.
  circle.UpStringsX = 0;
  circle.UpStringsY = 7;
  SetDefaultNodeTextOffsets(circle, 3, false);
  EXPECT_EQ(circle.UpStringsY, 7);  // placed once: kept without force

  int32_t dx, dy;
  const TKnooppuntPresentatie point = NodeP(0, 0, ksOpenCirkel, 1);
  GetEndTextOffset(0, 0, 100, 0, 1, point, dx, dy);
  EXPECT_EQ((TPoint{dx, dy}), (TPoint{12, 6}));
  GetEndTextOffset(0, 0, 0, -100, 1, point, dx, dy);
  EXPECT_EQ((TPoint{dx, dy}), (TPoint{7, -12}));
  const TKnooppuntPresentatie rail = NodeP(0, 0, ksVerticaal, 2);
  // The line runs left and slightly up from a rail. The end text comes below it, and the text of a
  // secondary object on the same run gets the opposite y, so the two stand on different sides of
  // the line.
  GetEndTextOffset(0, 0, -100, -5, 1, rail, dx, dy);
  EXPECT_EQ((TPoint{dx, dy}), (TPoint{-15, 6}));
  GetSecondaryTextOffset(0, 0, -100, -5, 1, rail, dx, dy);
  EXPECT_EQ((TPoint{dx, dy}), (TPoint{-15, -6}));

  TekenNetwerk t;
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(200, 200);
  TTak* cable = t.Branch(tkKabel, a, b);
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(cable), 0, 0, 0, 0, 200, 200, 0, 0);
  SetDefaultBranchTextOffsets(*cable, *TekenNetwerk::BranchPresentation(cable), 3, true);
  EXPECT_EQ(TekenNetwerk::BranchPresentation(cable)->MidStringsX, 1);
  EXPECT_EQ(TekenNetwerk::BranchPresentation(cable)->MidStringsY, 1);
  TTak* trafo = t.Branch(tkTrafo, a, b);
  // Set before the offsets are asked for, since the text must clear the middle symbol. The 28 in x
  // and y agrees with a distance of 40 along the diagonal, 40 / 1.414 = 28.3, cut to a whole
  // number. The cable has no middle symbol and its text keeps an offset of 1.
  TekenNetwerk::BranchPresentation(trafo)->Grootte = 2;
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(trafo), 0, 0, 0, 0, 200, 200, 0, 0);
  SetDefaultBranchTextOffsets(*trafo, *TekenNetwerk::BranchPresentation(trafo), 3, true);
  EXPECT_EQ(TekenNetwerk::BranchPresentation(trafo)->MidStringsX, 28);
  EXPECT_EQ(TekenNetwerk::BranchPresentation(trafo)->MidStringsY, 28);

  TKader* frame = t.Frame();
  auto* fp = static_cast<TKaderPresentatie*>(frame->Presentaties[0]);
  fp->Dikte = 2;
  SetFrameRectangle(*fp, 0, 0, 100, 60);
  SetDefaultFrameTextOffsets(*frame, *fp, true);
  EXPECT_EQ((TPoint{fp->NaamX, fp->NaamY}), (TPoint{0, -35}));
}

TEST(Rails, PiecesFitAndSystemTests) {
  TekenNetwerk t;
  TKnooppunt* single = t.NodeAt(100, 100, ksVerticaal, 2);
  std::vector<TLijnstuk> pieces;
  // A rail outside any system is drawn one unit past its symbol at both ends: 80 to 120 becomes 79
  // to 121. The rail of a system below keeps 80 and 120.
  GetNodeRailSegments(*single, *TekenNetwerk::NodePresentation(single), pieces);
  EXPECT_EQ(pieces, (std::vector<TLijnstuk>{{{100, 79}, {100, 121}}}));

  // A rail of a system from 80 to 120 with lines at 100, then also at 90.
  TKnooppunt* rail = t.NodeAt(300, 100, ksVerticaal, 2);
  TRailSysteem* rs = CreateRailSystem(t.net);
  t.net->RailsysteemLijst.push_back(rs);
  // A system of a single rail is enough for the openings. The line at y 100 opens the rail from 90
  // to 110, which leaves a piece at either end.
  rs->Knooppunten = {rail};
  rail->Railsysteem = rs;
  TTak* first = t.Branch(tkKabel, rail, t.NodeAt(600, 100));
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(first), 300, 100, 0, 0, 600, 100, 0, 0);
  for (auto* p : first->Presentaties) p->Visible = true;
  pieces.clear();
  GetNodeRailSegments(*rail, *TekenNetwerk::NodePresentation(rail), pieces);
  EXPECT_EQ(pieces, (std::vector<TLijnstuk>{{{300, 80}, {300, 90}}, {{300, 110}, {300, 120}}}));
  // The opening of this line, 80 to 100, joins the earlier one of 90 to 110. Together they take
  // away everything from 80 to 110, so the upper piece disappears and only 110 to 120 remains.
  TTak* second = t.Branch(tkKabel, rail, t.NodeAt(600, 90));
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(second), 300, 90, 0, 0, 600, 90, 0, 0);
  for (auto* p : second->Presentaties) p->Visible = true;
  pieces.clear();
  GetNodeRailSegments(*rail, *TekenNetwerk::NodePresentation(rail), pieces);
  EXPECT_EQ(pieces, (std::vector<TLijnstuk>{{{300, 110}, {300, 120}}}));

  TKnooppunt* big = t.NodeAt(0, 1000, ksVerticaal, 10);
  // The rail of size 10 ends at y 1100, short of the element at 1150. The expected size of 16
  // brings its end to 1000 + 160 = 1160.
  TElement* e = t.ElementAt(ekBelasting, big, 40, 1150);
  (void)e;
  FitRailSizeToConnections(*big, *TekenNetwerk::NodePresentation(big));
  EXPECT_EQ(TekenNetwerk::NodePresentation(big)->Grootte, 16);

  TKnooppunt* changed = t.NodeAt(2000, 2000, ksOpenCirkel, 3);
  // The new symbol is written first and the old one is passed along, so the function sees both.
  // Going from a circle to a rail turns size 3 into 4, a half length of 40.
  TekenNetwerk::NodePresentation(changed)->Symbool = ksVerticaal;
  ApplyNodeSymbolChange(*changed, *TekenNetwerk::NodePresentation(changed), ksOpenCirkel, *t.net);
  EXPECT_EQ(TekenNetwerk::NodePresentation(changed)->Grootte, 4);

  for (TKnooppunt* n : t.net->KnoopLijst)
    for (auto* p : n->Presentaties) p->Visible = true;
  // Added after the loop above, so its presentation has to be made visible separately.
  TKnooppunt* circle = t.NodeAt(5000, 0);
  for (auto* p : circle->Presentaties) p->Visible = true;
  circle->Selected = true;
  EXPECT_FALSE(CanFormRailSystem(*t.net, t.sheet));
  // The circle leaves the selection first, so that the second check sees the rail alone. One
  // selected rail is enough to form a system.
  circle->Selected = false;
  single->Selected = true;
  EXPECT_TRUE(CanFormRailSystem(*t.net, t.sheet));
}

TEST(FrameGeometry, BoundsCentresAndInsideTests) {
  TekenNetwerk t;
  TKader* frame = t.Frame();
  auto* fp = static_cast<TKaderPresentatie*>(frame->Presentaties[0]);
  fp->Soort = ksRechtHoek;
  SetFrameRectangle(*fp, 0, 0, 100, 50);
  EXPECT_TRUE(IsPointInFrame(100, 50, frame, *fp));
  EXPECT_FALSE(IsPointInFrame(101, 50, frame, *fp));
  // The corners are unchanged and only the kind differs. A rectangle counts its right and lower
  // edges as inside, while a polygon counts its left edge but not its right one.
  fp->Soort = ksPolygoon;
  EXPECT_FALSE(IsPointInFrame(100, 25, frame, *fp));  // the right edge does not count
  EXPECT_TRUE(IsPointInFrame(0, 25, frame, *fp));

  TPoint c;
  // Odd sizes show the rounding: 101 / 2 gives 50 and 51 / 2 gives 25.
  SetFrameRectangle(*fp, 0, 0, 101, 51);
  GetFrameCentre(*fp, c);
  EXPECT_EQ(c, (TPoint{50, 25}));
  // This leaves one corner, at (0, 0), to which two are added. The average is 20 / 3 and 10 / 3,
  // cut to (6, 3).
  SetFramePoint(*fp, 0, 0);
  fp->Hoeken.push_back(new THoekPunt{10, 0});
  fp->Hoeken.push_back(new THoekPunt{10, 10});
  GetFrameCornerAverage(*fp, c);
  EXPECT_EQ(c, (TPoint{6, 3}));

  SetFrameRectangle(*fp, 0, 0, 100, 100);
  // The corners go round the rectangle, so the neighbours of number 2 are 1 and 3. The dragged
  // corner is moved first; then 1 takes over its X and 3 its Y, which keeps the sides upright and
  // level.
  THoekPunt* corner = fp->Hoeken[2];
  corner->X = 120;
  corner->Y = 80;
  KeepFrameRectangular(*fp, corner);
  EXPECT_EQ(fp->Hoeken[1]->X, 120);
  EXPECT_EQ(fp->Hoeken[3]->Y, 80);

  // A picture of 200 x 100 at 50 % grows the bounds by 50 and 25.
  static const uint8_t png[24] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   0,   200, 0,  0,  0,  100};
  frame->Picture.reset(new TPicture{TPictureFormat::Png, std::vector<uint8_t>(png, png + sizeof png)});
  fp->Soort = ksAfbeelding;
  fp->AfbeeldingGrootte = 50;
  // The picture at 50 % is 100 x 50, and half of that is added on every side of this rectangle: x
  // from 0 - 50 to 100 + 50, y from 0 - 25 to 40 + 25.
  SetFrameRectangle(*fp, 0, 0, 100, 40);
  TRect bounds;
  ASSERT_TRUE(GetFrameBounds(frame, *fp, bounds));
  EXPECT_EQ(bounds, (TRect{-50, -25, 150, 65}));

  // An ellipse touching a rectangle's edges lies inside it.
  TKader* outer = t.Frame();
  auto* op = static_cast<TKaderPresentatie*>(outer->Presentaties[0]);
  op->Soort = ksRechtHoek;
  SetFrameRectangle(*op, 0, 0, 100, 60);
  fp->Soort = ksEllips;
  SetFrameRectangle(*fp, 0, 0, 100, 60);
  // Both frames have the same rectangle, so this holds only if touching the outer edge counts as
  // inside, as it does for a rectangle.
  EXPECT_TRUE(IsFrameInFrame(frame, *fp, outer, *op));
}

TEST(LegendGeometry, MergedCellsAndInnerLines) {
  TekenNetwerk t;
  TLegenda* legend = t.Legend();
  legend->Rijen = 3;
  legend->Kolommen = 3;
  TLegendaPresentatie p;
  // The corners are given the wrong way round, and the cell boxes must still come out with left
  // before right and top before bottom.
  p.X1 = 300;
  p.Y1 = 300;
  p.X2 = 0;
  p.Y2 = 0;
  legend->Samenvoegingen.Add("A1:B2");
  // Neither this text nor the next is a range in the expected form for a legend of three columns.
  // The results below must hold with both in the list.
  legend->Samenvoegingen.Add("A1-B2");
  legend->Samenvoegingen.Add("AA1:B2");
  auto cell = [](int16_t r, int16_t c) {
    TLegendaCel cel;
    cel.Rij = r;
    cel.Kolom = c;
    return cel;
  };
  TRect rect;
  // Rows and columns count from 1 and a cell is 100 x 100 here. The first cell of a merged range
  // takes the whole area, 200 x 200, and the other three are not shown.
  ASSERT_TRUE(GetLegendCellRect(*legend, cell(1, 1), p, rect));
  EXPECT_EQ(rect, (TRect{0, 0, 200, 200}));
  for (auto [r, c] : {std::pair{1, 2}, {2, 1}, {2, 2}})
    EXPECT_FALSE(IsLegendCellShown(*legend, cell(int16_t(r), int16_t(c))));
  EXPECT_TRUE(IsLegendCellShown(*legend, cell(3, 3)));
  EXPECT_FALSE(IsLegendCellShown(*legend, cell(0, 1)));
  EXPECT_FALSE(IsLegendCellShown(*legend, cell(4, 1)));
  const TLegendInnerLines lines = GetLegendInnerLines(*legend);
  // Horizontal takes the row above the line and then the column; Vertical takes the column left of
  // the line and then the row. Both lines here fall inside A1:B2 and are left out, while the one
  // below row 2 in column 3 lies outside it and stays.
  EXPECT_FALSE(lines.Horizontal(1, 1));
  EXPECT_FALSE(lines.Vertical(1, 2));
  EXPECT_TRUE(lines.Horizontal(2, 3));

  // Lower-case letters, and a range widening the first cell over twelve columns of a
  // legend wider than the single-digit tables of old.
  TLegenda* wide = t.Legend();
  wide->Rijen = 2;
  wide->Kolommen = 12;
  // The letter l is the twelfth column, so this range covers the whole legend and its first cell
  // gets the full 1200 x 200.
  wide->Samenvoegingen.Add("a1:l2");
  p.X1 = 0;
  p.Y1 = 0;
  p.X2 = 1200;
  p.Y2 = 200;
  ASSERT_TRUE(GetLegendCellRect(*wide, cell(1, 1), p, rect));
  EXPECT_EQ(rect, (TRect{0, 0, 1200, 200}));
  const TLegendInnerLines wideLines = GetLegendInnerLines(*wide);
  EXPECT_FALSE(wideLines.Horizontal(1, 12));
  EXPECT_FALSE(wideLines.Vertical(11, 1));
}

TEST(SecondaryGeometry, SymbolBoxesAndClasses) {
  TekenNetwerk t;
  TKnooppunt* a = t.NodeAt(0, 0);
  TKnooppunt* b = t.NodeAt(400, 0);
  TTak* cable = t.Branch(tkKabel, a, b);
  SetBranchCornerPoints(*TekenNetwerk::BranchPresentation(cable), 0, 0, 0, 0, 400, 0, 0, 0);
  TSecundair* field = t.Secondary(skMeetveld, cable, 1);
  auto* fp = static_cast<TSecundairPresentatie*>(field->Presentaties[0]);
  fp->Grootte = 1;
  TRect r;
  EXPECT_FALSE(GetSecondarySymbolRect(*field, *fp, r));  // no transformer: no box
  // The box follows from this transformer: the line starts at x 10, 35 along gives 45, and 5 to
  // either side gives 40 to 50. Across the line it reaches from 0 to 35.
  static_cast<TMeetveld*>(field)->SpanningMeetTrafo.Aanwezig = true;
  ASSERT_TRUE(GetSecondarySymbolRect(*field, *fp, r));
  EXPECT_EQ(r, (TRect{40, 0, 50, 35}));  // 35 along from the line end at 10, 30 + 5 beside

  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, cable, 2);
  auto* up = static_cast<TSecundairPresentatie*>(fuse->Presentaties[0]);
  up->Grootte = 1;
  ASSERT_TRUE(GetSecondarySymbolRect(*fuse, *up, r));
  EXPECT_EQ(r.Right - r.Left, 20);
  EXPECT_EQ(r.Bottom - r.Top, 10);
  TPoint pos;
  // A cable has ends 1 and 2, so an object on side 3 has no place and the call must refuse.
  fuse->Zijde = 3;
  EXPECT_FALSE(GetSecondaryDrawPosition(*fuse, *up, pos));

  // A limit belongs to the class above it: 149.9 is still class 1 and 150 is class 2. NaN compares
  // as false with any limit and is expected in class 4.
  EXPECT_EQ(FaultIndicatorClassOfCurrent(149.9), 1);
  EXPECT_EQ(FaultIndicatorClassOfCurrent(150), 2);
  EXPECT_EQ(FaultIndicatorClassOfCurrent(499), 3);
  EXPECT_EQ(FaultIndicatorClassOfCurrent(std::numeric_limits<double>::quiet_NaN()), 4);
}

TEST(PresentationLookup, PassesAndNearest) {
  TekenNetwerk t;
  TSheet* other = t.AddSheet();
  TSheet* third = t.AddSheet();
  TKnooppunt* n = t.NodeAt(0, 0);
  EXPECT_EQ(FindPresentationOnSheet(nullptr, t.sheet), nullptr);
  auto* deleted = TekenNetwerk::NodePresentation(n);
  // A deleted presentation is still found on its own sheet when nothing better is there. For a
  // sheet without any, the lookup passes over it and returns the live one, though that was added
  // later. It does not count towards having several presentations either.
  deleted->Deleted = true;
  deleted->Visible = deleted->Present = false;
  TKnooppuntPresentatie* visible = AddNodePresentation(n, other, 500, 0);
  visible->Visible = visible->Present = true;
  EXPECT_EQ(FindPresentationOnSheet(n, t.sheet), deleted);
  EXPECT_EQ(FindPresentationOnSheetOrFirst(n, third), visible);
  EXPECT_FALSE(HasMultiplePresentations(n));
  TKnooppuntPresentatie* present = AddNodePresentation(n, other, 0, 0);
  present->Present = true;
  present->Visible = false;
  EXPECT_TRUE(HasMultiplePresentations(n));
  // A visible presentation far away wins over a present one that contains the point.
  EXPECT_EQ(FindNearestNodePresentationOnSheet(n, other, 0, 0), visible);
}

}  // namespace
}  // namespace geometrie_test
}  // namespace wexa
