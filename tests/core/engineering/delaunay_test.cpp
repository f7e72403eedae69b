/*
 * Tests a Delaunay mesh by rebuilding its triangles from the edge walk and judging them by brute
 * force instead of relying on the mesh's own bookkeeping. Points go in through InsertPoint, some
 * come out again through DeletePointDevillers, and after such steps one shared checker recounts
 * edges and triangles and tries the vertices against the circles. Vertices are identified by
 * pointer, because InsertPoint hands back the existing vertex for a duplicate. Separate tests
 * cover the sign predicates, the Voronoi points reached through Rot, and the priority queue.
 */
#include "core/engineering/delaunay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

namespace wexa {
namespace {

using TDriehoek = std::array<const TVPoint*, 3>;

// The inner triangles as the view-point walk meets them, each edge checked to come once.
std::vector<TDriehoek> Driehoeken(const TMeshDelaunay& m, int32_t& bezocht, bool& dubbel) {
  std::set<std::pair<const TVPoint*, const TVPoint*>> randen;
  std::set<TDriehoek> gezien;
  std::vector<TDriehoek> uit;
  bezocht = 0;
  dubbel = false;
  m.WalkEdges([&](TQuad* e) {
    ++bezocht;
    const TVPoint* a = e->Org();
    const TVPoint* b = e->Dest();
    // An edge can be met from either end, so its key is ordered by address; std::less gives a
    // total order even for pointers into unrelated allocations.
    const auto k = std::less<const TVPoint*>()(a, b) ? std::pair{a, b} : std::pair{b, a};
    dubbel |= !randen.insert(k).second;
    TDriehoek t{e->Org(), e->Dest(), e->Lnext()->Dest()};
    std::sort(t.begin(), t.end());
    // The sorted copy only detects repeats, since a triangle is reached from several of its edges.
    // The stored one keeps the walk order, because sorting by address would lose the orientation
    // that the checker tests.
    if (gezien.insert(t).second) uit.push_back({e->Org(), e->Dest(), e->Lnext()->Dest()});
  });
  return uit;
}

// Checks the triangulation against brute force: every inner triangle counter-clockwise with
// no vertex strictly inside its circle, every inner edge once, and Euler's relation.
void ControleerDelaunay(const TMeshDelaunay& m, const std::vector<const TVPoint*>& punten) {
  int32_t bezocht = 0;
  bool dubbel = false;
  const auto drie = Driehoeken(m, bezocht, dubbel);
  EXPECT_FALSE(dubbel);
  // The three corners of the enclosing triangle count as vertices and the outside counts as one
  // face. An empty mesh gives V = 3, E = 3, F = 2, and 3 - 3 + 2 = 2.
  const int32_t V = m.NumPoints() + 3, E = m.EdgeCount(), F = static_cast<int32_t>(drie.size()) + 1;
  EXPECT_EQ(V - E + F, 2);
  EXPECT_EQ(bezocht, E - 2);  // all edges but the two lower sides of the enclosing triangle
  // With a triangular outline, n points inside give 2n + 1 triangles: 1 for an empty mesh, 3 after
  // one point, since each further point adds two.
  EXPECT_EQ(static_cast<int32_t>(drie.size()), 2 * m.NumPoints() + 1);
  std::vector<const TVPoint*> alle = punten;
  for (int i = 0; i < 3; ++i) alle.push_back(m.Corner(i));
  for (const TDriehoek& t : drie) {
    ASSERT_GT(t[0]->Orient(*t[1], *t[2]), 0);
    // Zero is accepted, so cocircular neighbours and the triangle's own corners pass; only a
    // vertex strictly inside fails. The counter-clockwise check has to come first, because the
    // sign of the determinant turns with the orientation.
    for (const TVPoint* p : alle)
      ASSERT_LE(t[0]->InCircleDet(*t[1], *t[2], *p), 0)
          << "(" << p->FX << ", " << p->FY << ") inside the circle of (" << t[0]->FX << ", " << t[0]->FY << ") ("
          << t[1]->FX << ", " << t[1]->FY << ") (" << t[2]->FX << ", " << t[2]->FY << ")";
  }
}

TEST(Delaunay, PredicatesAreExactWhereDoublesRoundAway) {
  // A point one unit in the last place off a long line is seen on its side.
  const double ulp = std::nextafter(1.0, 2.0) - 1.0;
  EXPECT_GT(Orient2D(0, 0, 1e8, 1e8, 0.5, 0.5 + ulp), 0);
  EXPECT_LT(Orient2D(0, 0, 1e8, 1e8, 0.5 + ulp, 0.5), 0);
  // The x values lie between the same two powers of two and so round alike, which leaves steps of
  // exactly (1, 1) and a true zero.
  EXPECT_EQ(Orient2D(12345678.9, 0.5, 12345679.9, 1.5, 12345680.9, 2.5), 0);
  // Cocircular grid points are on the circle, exactly.
  EXPECT_EQ(InCircleDet(0, 0, 1, 0, 1, 1, 0, 1), 0);
  EXPECT_EQ(InCircleDet(1e6, 1e6, 1e6 + 3, 1e6, 1e6 + 3, 1e6 + 4, 1e6, 1e6 + 4), 0);
  EXPECT_GT(InCircleDet(0, 0, 1, 0, 0, 1, 0.5, 0.5), 0);
  EXPECT_LT(InCircleDet(0, 0, 1, 0, 0, 1, 2, 2), 0);
  // Strictly inside, both orientations; an edge point is not inside.
  EXPECT_TRUE(InTriangle(0.2, 0.2, 0, 0, 1, 0, 0, 1));
  EXPECT_TRUE(InTriangle(0.2, 0.2, 0, 0, 0, 1, 1, 0));
  EXPECT_FALSE(InTriangle(0.5, 0, 0, 0, 1, 0, 0, 1));
  TVPoint c;
  c.CCircle(TVPoint(0, 0, 0), TVPoint(2, 0, 0), TVPoint(0, 2, 0));
  EXPECT_DOUBLE_EQ(c.FX, 1);
  EXPECT_DOUBLE_EQ(c.FY, 1);
  c.CCircle(TVPoint(0, 0, 0), TVPoint(1, 1, 0), TVPoint(2, 2, 0));  // collinear: the middle point
  EXPECT_EQ(c.FX, 1);
  // The circle through these points has its centre at (1, 1), so an FY of 2 can only come from the
  // second argument.
  c.CCircle(TVPoint(0, 0, 0), TVPoint(0, 2, 0), TVPoint(2, 0, 0));  // clockwise: the middle point
  EXPECT_EQ(c.FY, 2);
}

TEST(Delaunay, EmptyMeshAndTheEdgesOfFewPoints) {
  TMeshDelaunay m(0, 100, 0, 50, -1, 1);
  EXPECT_EQ(m.NumPoints(), 0);
  EXPECT_EQ(m.EdgeCount(), 3);
  ControleerDelaunay(m, {});
  // The far Voronoi points of the three sides.
  EXPECT_GT(m.TopQuad()->Rot()->Org()->FY, 1000);
  // One point, then two, then a third on the line of the first two.
  std::vector<const TVPoint*> p;
  // Checking after each insertion shows which step breaks the mesh; the third point lies on the
  // extension of an existing edge's line.
  for (auto [x, y] : {std::pair{10.0, 10.0}, {20.0, 20.0}, {30.0, 30.0}}) {
    p.push_back(m.InsertPoint(x, y, 0, false));
    ASSERT_NE(p.back(), nullptr);
    ControleerDelaunay(m, p);
  }
  EXPECT_EQ(m.NumPoints(), 3);
  // Outside the enclosing triangle: refused, the walk ends.
  EXPECT_EQ(m.InsertPoint(1e9, 1e9, 0, false), nullptr);
  EXPECT_EQ(m.InsertPoint(NAN, 1, 0, false), nullptr);
  EXPECT_EQ(m.Walk(1e9, -1e9), nullptr);
  EXPECT_EQ(m.NumPoints(), 3);
}

TEST(Delaunay, CollisionAndDuplicates) {
  TMeshDelaunay m(0, 100, 0, 100, -1, 1);
  TVPoint* a = m.InsertPoint(50, 50, 7, true);
  ASSERT_NE(a, nullptr);
  // Kept to show that a refused insertion leaves the edges alone as well as the point count.
  const int32_t randen = m.EdgeCount();
  // Closer than twice the disk radius: the existing vertex, nothing inserted.
  EXPECT_EQ(m.InsertPoint(51.5, 50, 8, true), a);
  EXPECT_EQ(m.NumPoints(), 1);
  EXPECT_EQ(m.EdgeCount(), randen);
  // Without the check a near point goes in; an exact duplicate never does.
  EXPECT_NE(m.InsertPoint(51.5, 50, 8, false), a);
  EXPECT_EQ(m.InsertPoint(50, 50, 9, false), a);
  EXPECT_EQ(m.NumPoints(), 2);
  // The later attempts carried 8 and 9; meeting an existing vertex must not overwrite its value.
  EXPECT_EQ(a->FZ, 7);
}

struct TPuntSet {
  const char* naam;
  std::vector<std::pair<double, double>> punten;
};

// Builds inputs that strain the predicates. The fixed seed gives the same sets at each call, so a
// failure can be repeated.
std::vector<TPuntSet> LastigeSets() {
  std::vector<TPuntSet> sets;
  std::mt19937 rng(1234);
  std::uniform_real_distribution<double> u(0, 1000);
  TPuntSet willekeurig{"random with duplicates", {}};
  for (int i = 0; i < 200; ++i) {
    willekeurig.punten.emplace_back(u(rng), u(rng));
    // Repeats the point at i = 0, 17, ..., 187, giving 12 exact duplicates among 212 entries.
    if (i % 17 == 0) willekeurig.punten.push_back(willekeurig.punten.back());
  }
  sets.push_back(willekeurig);
  TPuntSet lijn{"collinear runs", {}};
  for (int i = 0; i < 60; ++i) lijn.punten.emplace_back(100 + 10 * i, 500);
  // Rounding of 0.1 * 3 * i and 0.1 * 7 * i puts these points on or just beside a line of slope
  // 7/3, unlike the exact run on y = 500.
  for (int i = 0; i < 60; ++i) lijn.punten.emplace_back(0.1 * 3 * i + 1, 0.1 * 7 * i + 1);
  for (int i = 0; i < 40; ++i) lijn.punten.emplace_back(u(rng), 250);
  sets.push_back(lijn);
  TPuntSet rooster{"cocircular grid", {}};
  // The four corners of each grid cell share a circle, so either diagonal is a valid choice.
  // Shuffling keeps the insertion from running row by row.
  for (int i = 0; i < 15; ++i)
    for (int j = 0; j < 15; ++j) rooster.punten.emplace_back(100 + 50 * i, 100 + 50 * j);
  std::shuffle(rooster.punten.begin(), rooster.punten.end(), rng);
  sets.push_back(rooster);
  TPuntSet cirkel{"points on a circle and its centre", {}};
  for (int i = 0; i < 64; ++i) cirkel.punten.emplace_back(500 + 300 * std::cos(i * 0.098174770424681), 500 + 300 * std::sin(i * 0.098174770424681));
  cirkel.punten.emplace_back(500, 500);
  sets.push_back(cirkel);
  return sets;
}

TEST(Delaunay, EveryCircleStaysEmptyOnDegenerateInput) {
  for (const TPuntSet& set : LastigeSets()) {
    SCOPED_TRACE(set.naam);
    TMeshDelaunay m(0, 1000, 0, 1000, -1, 1);
    std::vector<const TVPoint*> punten;
    for (auto [x, y] : set.punten) {
      const TVPoint* p = m.InsertPoint(x, y, 0, false);
      ASSERT_NE(p, nullptr);
      // A duplicate returns a vertex already listed, so the list ends with distinct vertices and
      // its size can be compared with NumPoints.
      if (std::find(punten.begin(), punten.end(), p) == punten.end()) punten.push_back(p);
    }
    EXPECT_EQ(m.NumPoints(), static_cast<int32_t>(punten.size()));
    ControleerDelaunay(m, punten);
    // Deleting every other point keeps the triangulation Delaunay.
    std::vector<const TVPoint*> over;
    for (std::size_t i = 0; i < punten.size(); ++i) {
      if (i % 2 == 0) over.push_back(punten[i]);
    }
    // Coordinates are copied before the first deletion, so the loop never reads a vertex that it
    // has already removed.
    std::vector<std::pair<double, double>> weg;
    for (std::size_t i = 1; i < punten.size(); i += 2) weg.emplace_back(punten[i]->FX, punten[i]->FY);
    for (auto [x, y] : weg) ASSERT_TRUE(m.DeletePointDevillers(x, y)) << x << ", " << y;
    EXPECT_EQ(m.NumPoints(), static_cast<int32_t>(over.size()));
    // The survivors are read through pointers taken before the deletions, so deleting one vertex
    // must not move the others.
    ControleerDelaunay(m, over);
  }
}

TEST(Delaunay, VoronoiPointsAreTheCircumcentresOfBothSides) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(0, 1000);
  auto sets = LastigeSets();
  sets.push_back({"random", {}});
  for (int i = 0; i < 150; ++i) sets.back().punten.emplace_back(u(rng), u(rng));
  for (const TPuntSet& set : sets) {
    SCOPED_TRACE(set.naam);
    TMeshDelaunay m(0, 1000, 0, 1000, -1, 1);
    for (auto [x, y] : set.punten) m.InsertPoint(x, y, 0, true);
    int32_t getoetst = 0;
    m.WalkEdges([&](TQuad* e) {
      const TVPoint* a = e->Org();
      const TVPoint* b = e->Dest();
      // Triangles that touch a corner of the enclosing triangle are skipped; both neighbours of
      // the edge must consist of inserted points.
      if (!m.NotBigTrianglePoint(a) || !m.NotBigTrianglePoint(b) || !m.NotBigTrianglePoint(e->Onext()->Dest()) ||
          !m.NotBigTrianglePoint(e->Oprev()->Dest()))
        return;
      TVPoint links, rechts;
      links.CCircle(*a, *b, *e->Onext()->Dest());
      // The ends are swapped because the triangle on the right is counter-clockwise only when seen
      // from b to a, and CCircle falls back to its middle point for clockwise input.
      rechts.CCircle(*b, *a, *e->Oprev()->Dest());
      // Rot runs from the right face to the left one, so its Dest belongs to the left circle. The
      // tolerance grows with the coordinate, as flat triangles have distant centres.
      EXPECT_NEAR(e->Rot()->Dest()->FX, links.FX, 1e-6 * (1 + std::abs(links.FX)));
      EXPECT_NEAR(e->Rot()->Dest()->FY, links.FY, 1e-6 * (1 + std::abs(links.FY)));
      EXPECT_NEAR(e->Rot()->Org()->FX, rechts.FX, 1e-6 * (1 + std::abs(rechts.FX)));
      EXPECT_NEAR(e->Rot()->Org()->FY, rechts.FY, 1e-6 * (1 + std::abs(rechts.FY)));
      ++getoetst;
    });
    // Guards against a pass in which the filter above skipped nearly everything.
    EXPECT_GT(getoetst, 20);
  }
}

TEST(Delaunay, PriorityQueueKeepsInsertionOrderOnTies) {
  TQuad a, b, c;
  TPQueue q;
  q.insertElement(&a, 2);
  q.insertElement(&b, 1);
  q.insertElement(&c, 2);
  EXPECT_EQ(q.returnMinElement(), &b);
  // Of the two entries with key 2, the one inserted last is the maximum.
  EXPECT_EQ(q.returnMaxElement(), &c);
  // Removal goes by element and not by key: c has the same key and stays, and a second removal of
  // a finds nothing.
  EXPECT_EQ(q.removeElement(&a), &a);
  EXPECT_EQ(q.removeElement(&a), nullptr);
  EXPECT_EQ(q.removeMinElement(), &b);
  EXPECT_EQ(q.Size(), 1);
}

}  // namespace
}  // namespace wexa
