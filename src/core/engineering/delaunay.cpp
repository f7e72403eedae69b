/*
 * Keeps a triangulated point mesh and the circumcentres of its triangles up to date while vertices
 * come and go. Orientation and in-circle signs steer everything: Walk uses them to find a triangle
 * from FLastQuad, InsertPoint splits that triangle and lets Legalize flip edges, and UpdateVoronoi
 * then rewrites the dual points around the new vertex. Removal runs the other way, flipping spokes
 * off a vertex until three are left to delete. Edges and points live in deques with free lists, so
 * pointers stay put while the mesh grows, and the flips relink records in place.
 */
#include "core/engineering/delaunay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wexa {

// ---- Exact predicates ----
namespace {

// A sum of doubles that do not overlap, smallest first, no zeros: the value is exact.
using TExpansie = std::vector<double>;

// Afterwards x is the rounded sum and y its rounding error, so x + y equals a + b exactly. Neither
// argument needs to be the larger one.
void TwoSum(double a, double b, double& x, double& y) {
  x = a + b;
  const double bv = x - a, av = x - bv;
  y = (a - av) + (b - bv);
}

// Adds one double to an expansion (Shewchuk's grow with zero elimination).
void Groei(TExpansie& e, double b) {
  TExpansie h;
  h.reserve(e.size() + 1);
  double q = b;
  for (double ei : e) {
    double x, y;
    TwoSum(q, ei, x, y);
    if (y != 0) h.push_back(y);
    q = x;
  }
  // A sum of zero keeps one part, {0}, so an expansion never becomes empty here.
  if (q != 0 || h.empty()) h.push_back(q);
  if (h.size() > 1 && h.back() == 0) h.pop_back();
  e = std::move(h);
}

TExpansie Som(TExpansie a, const TExpansie& b) {
  for (double x : b) Groei(a, x);
  return a;
}
TExpansie Neg(TExpansie a) {
  for (double& x : a) x = -x;
  return a;
}
// The difference a - b without rounding, as at most two parts; the exact branches start from these
// instead of from rounded differences.
TExpansie Verschil(double a, double b) {
  TExpansie e{a};
  Groei(e, -b);
  return e;
}
TExpansie Product(const TExpansie& a, const TExpansie& b) {
  TExpansie r{0.0};
  for (double x : a)
    for (double y : b) {
      const double p = x * y;
      // The fused multiply-add yields the rounding error of x * y, so p + fout is the full product
      // as long as nothing underflows or overflows.
      const double fout = std::fma(x, y, -p);
      Groei(r, fout);
      Groei(r, p);
    }
  return r;
}
double Waarde(const TExpansie& e) {
  double s = 0;
  for (double x : e) s += x;
  const double top = e.empty() ? 0 : e.back();
  // The largest part carries the sign; the rounded sum is kept when it agrees.
  return (s > 0) == (top > 0) && (s < 0) == (top < 0) ? s : top;
}

// Half the machine epsilon, 2^-53, is the largest relative error of one rounded operation. The two
// limits below multiply it into a bound on the error of the whole determinant.
constexpr double kEps = std::numeric_limits<double>::epsilon() / 2;
constexpr double kOrientGrens = (3 + 16 * kEps) * kEps;
constexpr double kCirkelGrens = (10 + 96 * kEps) * kEps;

}  // namespace

// Positive when the three points turn counter-clockwise, negative when clockwise, 0 when on one
// line. For (0,0), (1,0), (0,1) links is 0 and rechts is -1, which gives 1.
double Orient2D(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double links = (x1 - x3) * (y2 - y3), rechts = (x2 - x3) * (y1 - y3);
  const double det = links - rechts;
  // Beyond the error bound the rounded determinant has the right sign. The comparison is strict,
  // so two zero products also go on to the exact computation.
  if (std::abs(det) > kOrientGrens * (std::abs(links) + std::abs(rechts))) return det;
  const TExpansie d = Som(Product(Verschil(x1, x3), Verschil(y2, y3)), Neg(Product(Verschil(x2, x3), Verschil(y1, y3))));
  return Waarde(d);
}

// Positive when d lies inside the circle through a, b and c, provided these run counter-clockwise;
// for a clockwise triple the sign is reversed. With (1,0), (0,1), (-1,0) and d at (0,0) the result
// is 2.
double InCircleDet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
  const double bc1 = bdx * cdy, bc2 = cdx * bdy, al = adx * adx + ady * ady;
  const double ca1 = cdx * ady, ca2 = adx * cdy, bl = bdx * bdx + bdy * bdy;
  const double ab1 = adx * bdy, ab2 = bdx * ady, cl = cdx * cdx + cdy * cdy;
  const double det = al * (bc1 - bc2) + bl * (ca1 - ca2) + cl * (ab1 - ab2);
  const double perm = (std::abs(bc1) + std::abs(bc2)) * al + (std::abs(ca1) + std::abs(ca2)) * bl +
                      (std::abs(ab1) + std::abs(ab2)) * cl;
  if (std::abs(det) > kCirkelGrens * perm) return det;
  const TExpansie Adx = Verschil(ax, dx), Ady = Verschil(ay, dy), Bdx = Verschil(bx, dx), Bdy = Verschil(by, dy),
                  Cdx = Verschil(cx, dx), Cdy = Verschil(cy, dy);
  auto lift = [](const TExpansie& x, const TExpansie& y) { return Som(Product(x, x), Product(y, y)); };
  auto kruis = [](const TExpansie& a, const TExpansie& b, const TExpansie& c, const TExpansie& d) {
    return Som(Product(a, b), Neg(Product(c, d)));
  };
  const TExpansie d = Som(Som(Product(lift(Adx, Ady), kruis(Bdx, Cdy, Cdx, Bdy)),
                              Product(lift(Bdx, Bdy), kruis(Cdx, Ady, Adx, Cdy))),
                          Product(lift(Cdx, Cdy), kruis(Adx, Bdy, Bdx, Ady)));
  return Waarde(d);
}

bool InTriangle(double x, double y, double x1, double y1, double x2, double y2, double x3, double y3) {
  const double o = Orient2D(x1, y1, x2, y2, x3, y3);
  const double a = Orient2D(x1, y1, x2, y2, x, y), b = Orient2D(x2, y2, x3, y3, x, y),
               c = Orient2D(x3, y3, x1, y1, x, y);
  // A point on a side gives a zero and is rejected. A flat triangle contains nothing: its three
  // partial areas add up to zero, so they cannot all be negative.
  return o > 0 ? a > 0 && b > 0 && c > 0 : a < 0 && b < 0 && c < 0;
}

double Distance2D(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double TVPoint::Distance3D(const TVPoint& p) const {
  return std::sqrt((p.FX - FX) * (p.FX - FX) + (p.FY - FY) * (p.FY - FY) + (p.FZ - FZ) * (p.FZ - FZ));
}

void TVPoint::CCircle(const TVPoint& i, const TVPoint& j, const TVPoint& k) {
  // Points on one line would make d zero below, so they and clockwise triples get j's position
  // instead. FZ is left alone in both cases; callers set it where they need it.
  if (!(i.Orient(j, k) > 0)) {
    FX = j.FX, FY = j.FY;
    return;
  }
  // Relative to i, so large coordinates lose little.
  const double bx = j.FX - i.FX, by = j.FY - i.FY, cx = k.FX - i.FX, cy = k.FY - i.FY;
  const double d = 2 * (bx * cy - by * cx);
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  // For (0,0), (2,0), (0,2) d is 8 and both squared lengths are 4, which puts the centre at (1,1).
  FX = i.FX + (cy * b2 - by * c2) / d;
  FY = i.FY + (bx * c2 - cx * b2) / d;
}

bool TQuad::Skeleton() const {
  const TVPoint* a = R->Org();
  const TVPoint* b = R->Dest();
  if (std::abs(a->FX - b->FX) < 1e-9 && std::abs(a->FY - b->FY) < 1e-9) return true;
  return Org()->InCircle(*a, *Dest(), *b);
}

// Joins the rings of edges around two origins when they are separate and cuts them apart when they
// are one; the same call twice restores the links. The dual rings are exchanged along with them.
// alpha and beta must be read before the first swap, because they are found through N.
void Splice(TQuad* a, TQuad* b) {
  TQuad* alpha = a->N->R;
  TQuad* beta = b->N->R;
  std::swap(a->N, b->N);
  std::swap(alpha->N, beta->N);
}

// ---- Priority queue ----

void TPQueue::insertElement(TQuad* object, double priority) {
  auto it = std::upper_bound(nodes_.begin(), nodes_.end(), priority,
                             [](double p, const std::pair<TQuad*, double>& n) { return p < n.second; });
  nodes_.insert(it, {object, priority});
}

TQuad* TPQueue::removeMinElement() {
  if (nodes_.empty()) return nullptr;
  TQuad* q = nodes_.front().first;
  nodes_.erase(nodes_.begin());
  return q;
}

TQuad* TPQueue::removeElement(TQuad* object) {
  auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.first == object; });
  if (it == nodes_.end()) return nullptr;
  nodes_.erase(it);
  return object;
}

// ---- The mesh ----

TMeshDelaunay::TMeshDelaunay(double x1, double x2, double y1, double y2, double z, double diskR) {
  Fx1 = x1, Fx2 = x2, Fy1 = y1, Fy2 = y2;
  const double dx = x2 - x1, dy = y2 - y1, cx = x1 + dx / 2, cy = y1 + dy / 2;
  // The corners run counter-clockwise around the rectangle. For 0..10 by 0..10 they are (5,-15),
  // (25,15) and (-15,15). A rectangle without width or height gives a flat triangle, in which
  // InsertPoint accepts no point.
  Pt0 = NewPoint(cx, cy - 2 * dy, z);
  pt1 = NewPoint(cx + 2 * dx, cy + dy, z);
  pt2 = NewPoint(cx - 2 * dx, cy + dy, z);
  FViewPoint = TVPoint(0, pt1->FY + (pt1->FY - Pt0->FY) * 1000000, 0);
  fe1 = MakeEdge(Pt0, pt1);
  fe2 = MakeEdge(pt1, pt2);
  fe3 = MakeEdge(pt2, Pt0);
  // Links the sides at their shared corners so that Lnext runs fe1, fe2, fe3 with the inside on
  // the left, which is the side Walk tests.
  Splice(fe1->Sym(), fe2);
  Splice(fe2->Sym(), fe3);
  Splice(fe3->Sym(), fe1);
  const TVPoint F1(pt1->FX + (pt1->FX - pt2->FX) / 2 * 1000, Pt0->FY + (pt1->FY - Pt0->FY) / 2, kNietGezet);
  const TVPoint F2(pt2->FX + (pt1->FX - pt2->FX) / 2, Pt0->FY + (pt1->FY - Pt0->FY) * 100, kNietGezet);
  const TVPoint F3(pt2->FX - (pt1->FX - pt2->FX) / 2 * 1000, Pt0->FY + (pt1->FY - Pt0->FY) / 2, kNietGezet);
  for (auto [fe, F] : {std::pair{fe1, &F1}, std::pair{fe2, &F2}, std::pair{fe3, &F3}}) {
    AddVoronoiVertices(fe);
    // The outside of the mesh has no circumcentre, so the outer dual points get finite positions
    // far away. The inner ones all start at the centre of the enclosing triangle.
    fe->Rot()->Org()->CopyCoords(*F);
    TVPoint* c = fe->Rot()->Dest();
    c->CCircle(*fe->Org(), *fe->Dest(), *fe->Oprev()->Dest());
    c->FZ = kNietGezet;
  }
  FTopQuad = FLastQuad = fe2;
  FDiskRadius = diskR;
  vP1 = vP2 = TVPoint(0, 0, 0);
}

// Points freed by a removal are used again, so a pointer to a removed vertex may later stand for a
// different one.
TVPoint* TMeshDelaunay::NewPoint(double x, double y, double z) {
  TVPoint* p;
  if (!vrijPoints_.empty()) {
    p = vrijPoints_.back();
    vrijPoints_.pop_back();
  } else {
    p = &points_.emplace_back();
  }
  *p = TVPoint(x, y, z);
  return p;
}

TQuad* TMeshDelaunay::MakeEdge(TVPoint* org, TVPoint* dest) {
  TRand* r;
  if (!vrijEdges_.empty()) {
    r = vrijEdges_.back();
    vrijEdges_.pop_back();
  } else {
    r = &edges_.emplace_back();
  }
  TQuad* q = r->q;
  for (int i = 0; i < 4; ++i) q[i].R = &q[(i + 1) % 4];
  // A loose edge is alone in the ring of each of its ends, while its two dual records point at
  // each other because both sides are still the same face.
  q[0].N = &q[0], q[1].N = &q[3], q[2].N = &q[2], q[3].N = &q[1];
  q[0].V = org, q[2].V = dest;
  // The dual records own their two Voronoi points.
  r->dual[0] = r->dual[1] = TVPoint();
  q[1].V = &r->dual[0], q[3].V = &r->dual[1];
  return q;
}

void TMeshDelaunay::AddVoronoiVertices(TQuad* e) {
  *e->Rot()->Org() = TVPoint();
  *e->Rot()->Dest() = TVPoint();
}

// Unhooks both ends first, then frees the block; any of its four records may be passed. FLastQuad
// must already have been moved off the edge, since the links are cleared here.
void TMeshDelaunay::DeleteEdge(TQuad* e) {
  Splice(e, e->Oprev());
  Splice(e->Sym(), e->Sym()->Oprev());
  // The four records of an edge lie in one block, the first of them at its start.
  TQuad* eerste = e;
  for (TQuad* k = e->R; k != e; k = k->R) eerste = std::min(eerste, k, std::less<TQuad*>());
  auto* r = reinterpret_cast<TRand*>(eerste);
  for (TQuad& k : r->q) k.R = k.N = nullptr, k.V = nullptr;
  vrijEdges_.push_back(r);
}

TQuad* TMeshDelaunay::Walk(double x, double y) {
  TQuad* e = FLastQuad;
  TQuad* best = e;
  int count = 0;
  double bestDist = 1e8;
  bool gekozen = false;
  for (int64_t stap = 0, grens = WalkLimit(); count < 3; ++stap) {
    if (stap > grens) return nullptr;
    // With the point on the left or on the edge, the walk goes on around the same triangle, and
    // three such edges in a row prove that it holds the point. Otherwise it turns around the
    // origin and starts counting anew.
    if (Orient2D(e->Org()->FX, e->Org()->FY, e->Dest()->FX, e->Dest()->FY, x, y) >= 0) {
      ++count;
      const double d = e->Org()->DistanceTo(x, y);
      // gekozen lets the first edge of a triangle count even when its origin is 1e8 or further
      // away.
      if (d < bestDist || !gekozen) {
        if (d < bestDist) bestDist = d;
        best = e;
        gekozen = true;
      }
      e = e->Lnext();
    } else {
      e = e->Oprev();
      count = 0;
      bestDist = 1e8;
      gekozen = false;
    }
  }
  FLastQuad = best;
  return best;
}

// Looks only at e's origin and the direct neighbours of that vertex, not at the whole mesh. With a
// disk radius of 2.5, a vertex closer than 5 collides.
bool TMeshDelaunay::Collision(TQuad* e, double x, double y) const {
  const double D = 2 * FDiskRadius;
  if (e->Org()->DistanceTo(x, y) < D) return true;
  TQuad* q = e;
  do {
    if (q->Dest()->DistanceTo(x, y) < D) return true;
    q = q->Onext();
  } while (q != e);
  return false;
}

// Steps from vertex to vertex, each strictly nearer than the last. In a Delaunay mesh a vertex
// without a nearer neighbour is the nearest of all, so this local search is enough. Corners of the
// enclosing triangle can be the answer too.
TQuad* TMeshDelaunay::NearestDelaunayVertex(double x, double y) {
  TQuad* e = Walk(x, y);
  if (!e) return nullptr;
  for (int64_t stap = 0, grens = WalkLimit(); stap <= grens; ++stap) {
    double bestDist = e->Org()->DistanceTo(x, y);
    TQuad* best = e;
    bool beter = false;
    TQuad* q = e;
    do {
      const double d = q->Dest()->DistanceTo(x, y);
      if (d < bestDist) bestDist = d, best = q, beter = true;
      q = q->Onext();
    } while (q != e);
    if (!beter) return best;
    e = best->Sym();
  }
  return nullptr;
}

TQuad* TMeshDelaunay::WalkToMeshPoint(const TVPoint* p) {
  TQuad* e = FLastQuad;
  // The vertex is recognised by its address, not by its coordinates, so p must be a pointer into
  // this mesh.
  for (int64_t stap = 0, grens = WalkLimit(); e->Dest() != p; ++stap) {
    if (stap > grens) return nullptr;
    e = Orient2D(e->Org()->FX, e->Org()->FY, e->Dest()->FX, e->Dest()->FY, p->FX, p->FY) >= 0 ? e->Lnext()
                                                                                                 : e->Oprev();
  }
  return e->Sym();
}

TVPoint* TMeshDelaunay::InsertPoint(double x, double y, double z, bool checkCollision) {
  if (!std::isfinite(x) || !std::isfinite(y) ||
      !InTriangle(x, y, Pt0->FX, Pt0->FY, pt1->FX, pt1->FY, pt2->FX, pt2->FY))
    return nullptr;
  TQuad* e1 = Walk(x, y);
  if (!e1) return nullptr;
  if (checkCollision && Collision(e1, x, y)) {
    TQuad* n = NearestDelaunayVertex(x, y);
    return n ? n->Org() : e1->Org();
  }
  // A second vertex on the same spot would make triangles of no area.
  if (e1->Org()->FX == x && e1->Org()->FY == y) return e1->Org();
  TVPoint* P = NewPoint(x, y, z);
  ++FNumPoints;
  TQuad* e2 = e1->Lnext();
  TQuad* e3 = e2->Lnext();
  TQuad* f1 = MakeEdge(e1->Org(), P);
  TQuad* f2 = MakeEdge(e2->Org(), P);
  TQuad* f3 = MakeEdge(e3->Org(), P);
  // Each spoke is hung in at its corner just after the triangle's side, so it lies inside the
  // triangle. The two splices that follow join the three loose ends into one ring around P.
  Splice(f1, e1);
  Splice(f2, e2);
  Splice(f3, e3);
  Splice(f1->Sym(), f2->Sym());
  Splice(f2->Sym(), f3->Sym());
  AddVoronoiVertices(f1);
  AddVoronoiVertices(f2);
  AddVoronoiVertices(f3);
  // The old sides now lie opposite P and are the only edges that may break the empty-circle
  // property. They are tested after all three spokes are linked, because the test reads the
  // neighbouring corners.
  Legalize(e1);
  Legalize(e2);
  Legalize(e3);
  // If e1 was flipped it now ends in P itself; otherwise the spoke f1 follows it. Either way
  // q->Sym() starts at P, as UpdateVoronoi needs.
  TQuad* q = e1->Dest() == P ? e1 : e1->Onext();
  UpdateVoronoi(q->Sym());
  return P;
}

void TMeshDelaunay::Legalize(TQuad* e0) {
  // Depth first in the order of the recursive form, on an explicit stack: a point inside a
  // ring of many cocircular neighbours flips as many edges.
  std::vector<TQuad*> stapel{e0};
  while (!stapel.empty()) {
    TQuad* e = stapel.back();
    stapel.pop_back();
    // Tests the corner right of e against the circle through e's ends and the new point on its
    // left. A point on the edge itself also leads to a flip: (0,0) between (-1,0) and (1,0), with
    // (0,-1) opposite, gives 2. Sides of the enclosing triangle are never flipped, since the third
    // corner lies outside such a circle.
    if (!e->Dest()->InCircle(*e->Onext()->Dest(), *e->Org(), *e->Oprev()->Dest())) continue;
    Swap(e);
    // After the flip e ends in the new point, and these are the two far sides of the pair of
    // triangles, both with the new point on their left. The one pushed last is tested first.
    stapel.push_back(e->Onext()->Sym());
    stapel.push_back(e->Oprev());
  }
}

// Turns e counter-clockwise into the other diagonal of the quadrilateral around it. The record is
// kept, so pointers to e remain valid but now have other end points. The dual points are not
// touched; the caller has to refresh them.
void TMeshDelaunay::Swap(TQuad* e) {
  TQuad* a = e->Oprev();
  TQuad* b = e->Sym()->Oprev();
  Splice(e, a);
  Splice(e->Sym(), b);
  Splice(e, a->Lnext());
  Splice(e->Sym(), b->Lnext());
  e->EndPoints(a->Dest(), b->Dest());
}

void TMeshDelaunay::UpdateVoronoi(TQuad* e) {
  TQuad* q = e;
  do {
    vP1.CCircle(*q->Dest(), *q->Org(), *q->Oprev()->Dest());
    vP2.CCircle(*q->Org(), *q->Dest(), *q->Onext()->Dest());
    vP1.FZ = vP2.FZ = kNietGezet;
    q->Rot()->Org()->CopyCoords(vP1);
    q->Rot()->Dest()->CopyCoords(vP2);
    // The rim edge opposite the origin shares the triangle to the right of q. Only its dual point
    // on that side is rewritten, as the triangle beyond the rim did not change.
    TQuad* q2 = q->Sym()->Onext();
    TVPoint c;
    c.CCircle(*q2->Dest(), *q2->Org(), *q2->Oprev()->Dest());
    q2->Rot()->Org()->FX = c.FX, q2->Rot()->Org()->FY = c.FY;
    q = q->Onext();
  } while (q != e);
}

bool TMeshDelaunay::DeletePointDevillers(double x, double y) {
  TQuad* e = NearestDelaunayVertex(x, y);
  if (!e) return false;
  TVPoint* v = e->Org();
  if (!NotBigTrianglePoint(v)) return false;
  // Rates the ear formed by three successive neighbours of v: the squared radius of their circle
  // minus the squared distance from v to its centre. For (1,0), (0,1), (-1,0) around (0,0) that is
  // 1. Ears that do not turn counter-clockwise cannot be cut and sort last; the test also keeps
  // the divisor positive.
  auto prioriteit = [&](TQuad* q) {
    const TVPoint& s = *q->Oprev()->Dest();
    const TVPoint& p = *q->Dest();
    const TVPoint& t = *q->Onext()->Dest();
    return s.Orient(p, t) > 0 ? -v->CirclePower(s, p, t) : 99999999.0;
  };
  TPQueue queue;
  TQuad* q = e;
  do {
    queue.insertElement(q, prioriteit(q));
    q = q->Onext();
  } while (q != e);
  // Writes one circumcentre to the dual points of all three sides of the triangle to the right of
  // o, so that they agree.
  auto schrijfCentrum = [](TQuad* o) {
    TVPoint c;
    c.CCircle(*o->Dest(), *o->Org(), *o->Oprev()->Dest());
    for (TVPoint* d : {o->Rot()->Org(), o->Oprev()->Rot()->Dest(), o->Sym()->Onext()->Rot()->Org()})
      d->FX = c.FX, d->FY = c.FY;
  };
  // Each round flips one spoke away from v, until three remain. The limit is fixed at the start:
  // six spokes allow 6 * 6 + 16 = 52 rounds.
  for (int32_t ronde = 0, grens = queue.Size() * queue.Size() + 16; queue.Size() > 3; ++ronde) {
    if (ronde > grens) return false;
    q = queue.removeMinElement();
    // Both neighbours leave the queue before the flip, since Oprev and Onext of q lead elsewhere
    // afterwards. They return with new priorities because their ears have changed.
    TQuad* qp = queue.removeElement(q->Oprev());
    TQuad* qn = queue.removeElement(q->Onext());
    if (!qp || !qn) return false;
    Swap(q);
    schrijfCentrum(qp->Sym()->Oprev());
    queue.insertElement(qp, prioriteit(qp));
    queue.insertElement(qn, prioriteit(qn));
  }
  queue.removeMinElement();
  queue.removeMinElement();
  q = queue.removeMinElement();
  if (!q) return false;
  // This rim edge outlives the three spokes and has v's triangles on its right; once these merge
  // into one, it serves to write the new centre.
  TQuad* a = q->Sym()->Onext();
  for (TQuad* d : {q->Onext()->Onext(), q->Onext(), q}) {
    // Moves the starting edge of the next Walk to the rim before its record is freed.
    if (FLastQuad == d || FLastQuad == d->Sym()) FLastQuad = d->Sym()->Onext();
    DeleteEdge(d);
  }
  schrijfCentrum(a);
  *v = TVPoint();
  vrijPoints_.push_back(v);
  --FNumPoints;
  return true;
}

void TMeshDelaunay::WalkEdges(const std::vector<TQuad*>& start, const std::function<void(TQuad*)>& edge,
                              const std::function<void(TVPoint*)>& vertex) const {
  std::vector<TQuad*> stapel(start.begin(), start.end());
  const TVPoint& vp = FViewPoint;
  // The side of an edge the view point lies on: 1 left, 0 on its line, -1 right.
  auto links = [&](const TQuad* q) {
    const double o = Orient2D(q->Org()->FX, q->Org()->FY, q->Dest()->FX, q->Dest()->FY, vp.FX, vp.FY);
    return (o > 0) - (o < 0);
  };
  int64_t grens = 4 * static_cast<int64_t>(EdgeCount()) + 16;
  while (!stapel.empty()) {
    // Ends the walk silently when the bound runs out, so callers may then have seen only part of
    // the edges.
    if (--grens < 0) return;
    TQuad* e = stapel.back();
    stapel.pop_back();
    TQuad* l = e->Lnext();
    TQuad* m = l->Lnext();
    // Beyond a side of the enclosing triangle the loop runs clockwise, so the walk stops there
    // without reporting the edge.
    if (!(e->Org()->Orient(*l->Org(), *m->Org()) >= 0)) continue;
    edge(e);
    // A side with the view point on its inner side is an exit. With two exits the apex is reported
    // and l's side is worked first. With m as the only exit the triangle is also entered through
    // l, but from there the exit test fails, so m is not pushed twice.
    if (links(m) > 0) {
      if (links(l) >= 0) {
        if (vertex) vertex(l->Dest());
        stapel.push_back(m->Sym());
        stapel.push_back(l->Sym());
      } else {
        stapel.push_back(m->Sym());
      }
    }
  }
}

}  // namespace wexa
