/*
 * Places the loads of a cable along its drawn line and draws a figure for each, or reports the box
 * such a figure takes. ForEachCableLoad does the shared work: it joins the corner points of both
 * cable ends into one chain of straight pieces, converts the percentage of a load into a distance
 * along that chain and hands the piece, the position and the figure to a callback. DrawCableLoads
 * and GetCableLoadBoxes differ in that callback, so sheet drawing and boxes agree on the
 * positions.
 */
#include "core/drawing/kabelbelastingen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/geometry.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// One straight stretch of the drawn line. Lengte is stored, not computed on demand, so Measure
// must run again whenever Van or Naar changes.
struct TCablePiece {
  TPoint Van;
  TPoint Naar;
  int32_t Lengte{};
};

void Measure(TCablePiece& p) { p.Lengte = GetPointDistanceRounded(p.Van.X, p.Van.Y, p.Naar.X, p.Naar.Y); }

enum class TLoadFigure { Load, Houses, Lighting, PV, HeatPump, ChargePoint, Cooking };

// L is the distance along the piece where the figure stands and s its size. The stem is drawn
// first, from the cable line outwards, and the shape follows at its end.
void DrawLoadFigure(const TDrawContext& dc, const TCablePiece& piece, int32_t L, int32_t s, TLoadFigure figure) {
  // Frame of the piece: across positive to the right of the direction on the screen, so
  // the symbols (negative across) stand on its left.
  auto at = [&](int32_t a, int32_t c) {
    TPoint p;
    GetPointInSegmentFrame(piece.Van.X, piece.Van.Y, piece.Naar.X, piece.Naar.Y, a, 0, c, p);
    return dc.P(p.X, p.Y);
  };
  auto polyline = [&](std::initializer_list<std::pair<int32_t, int32_t>> corners, bool closed) {
    std::vector<TPixelPoint> points;
    for (auto [a, c] : corners) points.push_back(at(a, c));
    if (closed)
      CanvasPolygon(dc.Canvas, points);
    else
      CanvasPolyline(dc.Canvas, points);
  };
  // The circle has its centre at three quarters of s from the line and radius s / 4, so it spans s
  // / 2 to s. That is why the stem for it runs to -h - 1, one unit past its near edge.
  auto circleWithCross = [&](bool cross) {
    TPoint m;
    GetPointInSegmentFrame(piece.Van.X, piece.Van.Y, piece.Naar.X, piece.Naar.Y, L, 0, -(3 * s / 4), m);
    const double r = s / 4.0;
    CanvasEllipse(dc.Canvas, dc.X(m.X - r), dc.Y(m.Y - r), dc.X(m.X + r), dc.Y(m.Y + r));
    if (!cross) return;
    // Makes the arms of the cross end on the circle: for s = 40 the radius is 10 and d is about
    // 7.07, and 7.07 both ways is a distance of 10.
    const double d = s / std::sqrt(32.0);
    CanvasMoveTo(dc.Canvas, dc.X(m.X - d), dc.Y(m.Y - d));
    CanvasLineTo(dc.Canvas, dc.X(m.X + d), dc.Y(m.Y + d));
    CanvasMoveTo(dc.Canvas, dc.X(m.X - d), dc.Y(m.Y + d));
    CanvasLineTo(dc.Canvas, dc.X(m.X + d), dc.Y(m.Y - d));
  };
  const TPixelPoint start = at(L, 0);
  CanvasMoveTo(dc.Canvas, start.X, start.Y);
  auto strokeTo = [&](int32_t c) {
    const TPixelPoint p = at(L, c);
    CanvasLineTo(dc.Canvas, p.X, p.Y);
  };
  // Whole-number fractions of the size: s = 40 gives q = 10, e = 5 and h = 20.
  const int32_t q = s / 4, e = s / 8, h = s / 2;
  switch (figure) {
    case TLoadFigure::Load:
      strokeTo(-s);
      polyline({{L - q, -h}, {L, -s}, {L + q, -h}}, false);
      break;
    case TLoadFigure::Houses:
      strokeTo(-h);
      polyline({{L - q, -h}, {L - q, -s}, {L, -(5 * s / 4)}, {L + q, -s}, {L + q, -h}}, true);
      break;
    case TLoadFigure::Lighting:
      strokeTo(-h - 1);
      circleWithCross(true);
      break;
    case TLoadFigure::PV:
      // With s = 40 the stem ends at 50 and the slanted bar runs from 40 to 60, so they meet in
      // the middle of the bar. The 6 * s / 4 here is the farthest reach of the figures, which
      // GetCableLoadBoxes relies on.
      strokeTo(-(5 * s / 4));
      polyline({{L - q, -s}, {L + q, -(6 * s / 4)}}, false);
      break;
    case TLoadFigure::HeatPump:
      strokeTo(-h - 1);
      circleWithCross(false);
      break;
    case TLoadFigure::ChargePoint:
      strokeTo(-h);
      polyline({{L - e, -h}, {L - e, -s}, {L + e, -s}, {L + e, -h}}, true);
      break;
    case TLoadFigure::Cooking:
      strokeTo(-h);
      polyline({{L - e, -h}, {L - e, -(3 * s / 4)}, {L + e, -(3 * s / 4)}, {L + e, -h}}, true);
      break;
  }
}

// Each load of the cable at its place: the piece of the drawn line it lies on, how far
// along that piece, and its figure.
template <class F>
void ForEachCableLoad(const TKabel& cable, const TTakPresentatie& presentation, bool preview, F&& at) {
  if (cable.Belastingen.empty() && cable.SAs.empty() && cable.OVs.empty() && cable.PVs.empty() &&
      cable.Warmtepompen.empty() && cable.Laadpunten.empty() && cable.Kokens.empty())
    return;
  const auto& first = presentation.FirstHoeken;
  const auto& sec = presentation.SecHoeken;
  // Both lists need a corner, because back() is taken from each below; from there on at least one
  // piece exists.
  if (first.empty() || sec.empty()) return;
  std::vector<TCablePiece> pieces;
  auto add = [&](const THoekPunt* a, const THoekPunt* b) {
    TCablePiece p{{a->X, a->Y}, {b->X, b->Y}, 0};
    Measure(p);
    pieces.push_back(p);
  };
  // SecHoeken is stored from the second end inwards, so it is walked backwards. Corners F0, F1 and
  // S0, S1 give the pieces F0-F1, F1-S1 and S1-S0.
  for (size_t i = 0; i + 1 < first.size(); ++i) add(first[i], first[i + 1]);
  add(first.back(), sec.back());
  for (size_t i = sec.size() - 1; i-- > 0;) add(sec[i + 1], sec[i]);

  // The offsets move the cable's ends to the outline of the nodes. They stay zero in a preview or
  // when an end has no node presentation.
  TPoint o1{}, o2{};
  if (!preview) {
    THoekPunt *p1, *p2, *p3;
    GetBranchCornerPoints(presentation, 1, p1, p2, p3);
    if (p2 != nullptr && presentation.FirstKnooppuntPresentatie != nullptr)
      GetNodeOutlineOffset(*presentation.FirstKnooppuntPresentatie, p2->X, p2->Y, o1);
    GetBranchCornerPoints(presentation, 2, p1, p2, p3);
    if (p2 != nullptr && presentation.SecKnooppuntPresentatie != nullptr)
      GetNodeOutlineOffset(*presentation.SecKnooppuntPresentatie, p2->X, p2->Y, o2);
  }
  // The end is moved before measuring, so that the margins and the total count the visible line.
  pieces.front().Van = {CheckedAdd(pieces.front().Van.X, o1.X), CheckedAdd(pieces.front().Van.Y, o1.Y)};
  Measure(pieces.front());
  const int32_t margin1 = std::min(pieces.front().Lengte, 70);
  pieces.back().Naar = {CheckedAdd(pieces.back().Naar.X, o2.X), CheckedAdd(pieces.back().Naar.Y, o2.Y)};
  Measure(pieces.back());
  const int32_t margin2 = std::min(pieces.back().Lengte, 70);
  int64_t total = 0;
  for (const TCablePiece& p : pieces) total += p.Lengte;
  // Two margins of 70 on a total of 1000 leave 1000 - 71 - 71 = 858. Then 0 percent lands at 71,
  // 50 percent at 429 + 71 = 500 and 100 percent at 929.
  const int64_t usable = total - (margin1 + 1) - (margin2 + 1);

  auto place = [&](int32_t afstand, TLoadFigure figure) {
    // When the margins use up the line, the loads all go to its middle: a single piece of 120 has
    // usable = 120 - 142 = -22, so K = 60.
    const int64_t K = usable < 1 ? total / 2 : RoundHalfEven<int64_t>(afstand * double(usable) / 100) + margin1 + 1;
    int64_t d = 0;
    for (const TCablePiece& piece : pieces) {
      // A piece owns its far end but not its near one, so a load exactly on a joint goes to the
      // earlier piece; the first test covers K = 0. A K beyond the total matches no piece and
      // draws nothing.
      if ((K == 0 && d == 0) || (d < K && K <= d + piece.Lengte)) {
        // Keeps the figure 2 units away from the corners. On a piece shorter than 4 the upper
        // limit wins: length 3 gives L = 1.
        int64_t L = std::max<int64_t>(K - d, 2);
        L = std::min<int64_t>(L, piece.Lengte - 2);
        at(piece, NarrowCast<int32_t>(L), figure);
        return;
      }
      d += piece.Lengte;
    }
  };
  // The test is on the sums of the phase values, so a load is skipped when both its P sum and its
  // Q sum are zero.
  for (const TKabelBelasting* b : cable.Belastingen)
    if (b->Pa + b->Pb + b->Pc + b->Pab + b->Pac + b->Pbc != 0 || b->Qa + b->Qb + b->Qc + b->Qab + b->Qac + b->Qbc != 0)
      place(b->Afstand, TLoadFigure::Load);
  // The other kinds appear when their count, or for PV their Pnom, is above zero.
  for (const TKabelSA* b : cable.SAs)
    if (b->Aantal > 0) place(b->Afstand, TLoadFigure::Houses);
  for (const TKabelOV* b : cable.OVs)
    if (b->Aantal > 0) place(b->Afstand, TLoadFigure::Lighting);
  for (const TKabelPV* b : cable.PVs)
    if (b->Pnom > 0) place(b->Afstand, TLoadFigure::PV);
  for (const TKabelWarmtepomp* b : cable.Warmtepompen)
    if (b->Aantal > 0) place(b->Afstand, TLoadFigure::HeatPump);
  for (const TKabelLaadpunt* b : cable.Laadpunten)
    if (b->Aantal > 0) place(b->Afstand, TLoadFigure::ChargePoint);
  for (const TKabelKoken* b : cable.Kokens)
    if (b->Aantal > 0) place(b->Afstand, TLoadFigure::Cooking);
}

}  // namespace

void DrawCableLoads(const TDrawContext& dc, const TKabel& cable, const TTakPresentatie& presentation, bool preview) {
  const int32_t s = CheckedMul(SymbolSizeUnit, preview ? 1 : presentation.Grootte);
  ForEachCableLoad(cable, presentation, preview, [&](const TCablePiece& piece, int32_t L, TLoadFigure figure) {
    // Clipping looks at the box of the line piece, not at that of the figure beside it.
    if (DoesPointPairBoxOverlapRect(piece.Van.X, piece.Van.Y, piece.Naar.X, piece.Naar.Y, dc.Clip))
      DrawLoadFigure(dc, piece, L, s, figure);
  });
}

// Appends to boxes without clearing it, and passes preview as false so that the positions match
// those on the sheet.
void GetCableLoadBoxes(const TKabel& cable, const TTakPresentatie& presentation, std::vector<TRect>& boxes) {
  const int32_t s = CheckedMul(SymbolSizeUnit, presentation.Grootte), q = s / 4;
  ForEachCableLoad(cable, presentation, false, [&](const TCablePiece& piece, int32_t L, TLoadFigure) {
    // Every figure stands within a quarter size either way along the line and one and a half
    // sizes to its left.
    TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    // All four corners are converted because a slanted piece turns the rectangle; r becomes the
    // upright box around the result. With s = 40 and L = 100 the corners lie at 90 and 110 along
    // the line and at 0 and -60 across it.
    for (const auto& [a, c] : {std::pair{L - q, 0}, {L + q, 0}, {L - q, -(3 * s / 2)}, {L + q, -(3 * s / 2)}}) {
      TPoint p;
      GetPointInSegmentFrame(piece.Van.X, piece.Van.Y, piece.Naar.X, piece.Naar.Y, a, 0, c, p);
      r = {std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X), std::max(r.Bottom, p.Y)};
    }
    boxes.push_back(r);
  });
}

}  // namespace wexa
