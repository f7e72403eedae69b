// A planar Delaunay triangulation with its dual Voronoi points on the quad-edge structure:
// points go in one at a time inside one large triangle around a given rectangle, edge flips
// restore the empty-circle property after each insertion, and a point can be taken out
// again by cutting ears in order of their circle power. The orientation and in-circle tests
// are exact (a floating-point filter, then expansion arithmetic where the filter cannot
// decide), so a walk never circles on rounding, and every walk is bounded: a point outside
// the mesh, or a mesh broken by a fault, gives nothing rather than an endless loop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace wexa {

// Exact in sign; the value is the determinant rounded (near zero, an approximation of it
// with the right sign).
double Orient2D(double x1, double y1, double x2, double y2, double x3, double y3);
double InCircleDet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
// Strictly inside the triangle, whatever its orientation.
bool InTriangle(double x, double y, double x1, double y1, double x2, double y2, double x3, double y3);
double Distance2D(double x1, double y1, double x2, double y2);

inline constexpr double kNietGezet = -99999;

struct TVPoint {
  double FX = kNietGezet, FY = kNietGezet, FZ = kNietGezet;
  bool Foriginal = false;

  TVPoint() = default;
  TVPoint(double x, double y, double z) : FX(x), FY(y), FZ(z) {}
  TVPoint(double x, double y, double z, bool flag) : FX(x), FY(y), FZ(z), Foriginal(flag) {}
  double X() const { return FX; }
  double Y() const { return FY; }
  double Z() const { return FZ; }
  void CopyCoords(double x, double y, double z) { FX = x, FY = y, FZ = z; }
  void CopyCoords(double x, double y) { FX = x, FY = y, FZ = 0; }
  void CopyCoords(const TVPoint& p) { FX = p.FX, FY = p.FY, FZ = p.FZ; }
  double Orient(const TVPoint& p, const TVPoint& q) const { return Orient2D(FX, FY, p.FX, p.FY, q.FX, q.FY); }
  double InCircleDet(const TVPoint& p, const TVPoint& q, const TVPoint& r) const {
    return wexa::InCircleDet(FX, FY, p.FX, p.FY, q.FX, q.FY, r.FX, r.FY);
  }
  bool InCircle(const TVPoint& p, const TVPoint& q, const TVPoint& r) const { return InCircleDet(p, q, r) > 0; }
  double CirclePower(const TVPoint& p, const TVPoint& q, const TVPoint& r) const {
    return InCircleDet(p, q, r) / p.Orient(q, r);
  }
  double Distance2D(const TVPoint& p) const { return wexa::Distance2D(FX, FY, p.FX, p.FY); }
  double DistanceTo(double x, double y) const { return wexa::Distance2D(FX, FY, x, y); }
  double Distance3D(const TVPoint& p) const;
  bool IsInsideBox(double x1, double x2, double y1, double y2) const {
    return x1 <= FX && FX <= x2 && y1 <= FY && FY <= y2;
  }
  // The circumcentre of three counter-clockwise points (X and Y only); otherwise j's position.
  void CCircle(const TVPoint& i, const TVPoint& j, const TVPoint& k);
};

// One directed, oriented version of an edge; four of them, linked by R, make one edge.
struct TQuad {
  TQuad* R = nullptr;   // Rot
  TVPoint* V = nullptr; // Org
  TQuad* N = nullptr;   // Onext
  TQuad* Rot() const { return R; }
  TQuad* Sym() const { return R->R; }
  TQuad* Onext() const { return N; }
  TQuad* Oprev() const { return R->N->R; }
  TQuad* Lnext() const { return R->R->R->N->R; }
  TVPoint* Org() const { return V; }
  TVPoint* Dest() const { return Sym()->V; }
  void EndPoints(TVPoint* a, TVPoint* b) { V = a, Sym()->V = b; }
  double Length2d() const { return Org()->Distance2D(*Dest()); }
  double Length3d() const { return Org()->Distance3D(*Dest()); }
  // The dual edge is degenerate, or its end lies inside the circle through the edge's origin,
  // the dual's origin and the edge's end.
  bool Skeleton() const;
};

void Splice(TQuad* a, TQuad* b);

// Entries in ascending priority; equal priorities keep their insertion order.
class TPQueue {
 public:
  void insertElement(TQuad* object, double priority);
  TQuad* returnMinElement() const { return nodes_.empty() ? nullptr : nodes_.front().first; }
  TQuad* returnMaxElement() const { return nodes_.empty() ? nullptr : nodes_.back().first; }
  TQuad* removeMinElement();
  // nullptr when the object is not queued.
  TQuad* removeElement(TQuad* object);
  int32_t Size() const { return static_cast<int32_t>(nodes_.size()); }

 private:
  std::vector<std::pair<TQuad*, double>> nodes_;
};

class TMeshDelaunay {
 public:
  TMeshDelaunay(double x1, double x2, double y1, double y2, double z, double diskR);
  TMeshDelaunay(const TMeshDelaunay&) = delete;
  TMeshDelaunay& operator=(const TMeshDelaunay&) = delete;

  // The point that stands for (x, y): a new vertex, or with checkCollision an existing one
  // closer than twice the disk radius. A point exactly on an existing vertex is never
  // inserted twice (that vertex is returned). nullptr for a point not strictly inside the
  // enclosing triangle, or when the walk found no triangle.
  TVPoint* InsertPoint(double x, double y, double z, bool checkCollision);
  // An edge of the triangle holding (x, y) whose origin is the corner nearest it; nullptr
  // for a point outside the mesh (or a walk that would not end).
  TQuad* Walk(double x, double y);
  // An edge whose origin is the vertex nearest (x, y); nullptr as for Walk.
  TQuad* NearestDelaunayVertex(double x, double y);
  // An edge whose origin is the vertex; nullptr when the walk does not reach it.
  TQuad* WalkToMeshPoint(const TVPoint* p);
  // Removes the vertex nearest (x, y) (never a corner of the enclosing triangle); false when
  // nothing was removed.
  bool DeletePointDevillers(double x, double y);
  void Swap(TQuad* e);
  void UpdateVoronoi(TQuad* e);
  bool NotBigTrianglePoint(const TVPoint* p) const { return p != Pt0 && p != pt1 && p != pt2; }
  bool IsInsideBoundingBox(const TVPoint* p) const {
    return Fx1 < p->FX && p->FX < Fx2 && Fy1 < p->FY && p->FY < Fy2;
  }
  void GetMeshBoundingBox(double& x1, double& x2, double& y1, double& y2) const {
    x1 = Fx1, x2 = Fx2, y1 = Fy1, y2 = Fy2;
  }
  // Visits every inner edge once, walking away from the view point from the given edges
  // (the stack's first entry is worked first); reached vertices are reported to vertex.
  void WalkEdges(const std::vector<TQuad*>& start, const std::function<void(TQuad*)>& edge,
                 const std::function<void(TVPoint*)>& vertex = {}) const;
  void WalkEdges(const std::function<void(TQuad*)>& edge) const { WalkEdges({FTopQuad}, edge); }

  TQuad* TopQuad() const { return FTopQuad; }
  TQuad* LastQuad() const { return FLastQuad; }
  int32_t NumPoints() const { return FNumPoints; }
  double DiskRadius() const { return FDiskRadius; }
  const TVPoint& ViewPoint() const { return FViewPoint; }
  const TVPoint* Corner(int i) const { return i == 0 ? Pt0 : i == 1 ? pt1 : pt2; }
  int32_t EdgeCount() const { return static_cast<int32_t>(edges_.size() - vrijEdges_.size()); }

 private:
  struct TRand {
    TQuad q[4];
    TVPoint dual[2];
  };
  TQuad* MakeEdge(TVPoint* org, TVPoint* dest);
  void DeleteEdge(TQuad* e);
  void AddVoronoiVertices(TQuad* e);
  TVPoint* NewPoint(double x, double y, double z);
  void Legalize(TQuad* e);
  bool Collision(TQuad* e, double x, double y) const;
  int64_t WalkLimit() const { return 8 * static_cast<int64_t>(EdgeCount()) + 64; }

  std::deque<TRand> edges_;
  std::vector<TRand*> vrijEdges_;
  std::deque<TVPoint> points_;
  std::vector<TVPoint*> vrijPoints_;
  TVPoint FViewPoint;
  TQuad* FLastQuad = nullptr;
  TQuad* FTopQuad = nullptr;
  int32_t FNumPoints = 0;
  double Fx1 = 0, Fx2 = 0, Fy1 = 0, Fy2 = 0, FDiskRadius = 0;
  TVPoint* Pt0 = nullptr;
  TVPoint* pt1 = nullptr;
  TVPoint* pt2 = nullptr;
  TQuad *fe1 = nullptr, *fe2 = nullptr, *fe3 = nullptr;
  TVPoint vP1, vP2;
};

}  // namespace wexa
