#include "core/drawing/tekstleiders.h"

#include <algorithm>
#include <cmath>

#include "platform/checked.h"

namespace wexa {

namespace {

double PointToSegment(double px, double py, const TPoint& a, const TPoint& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a.X + t * dx), py - (a.Y + t * dy));
}

}  // namespace

TRect GetTextLeaderBounds(const TSheetTextLayout::TEntry::TLeader& l) {
  return {std::min({l.From.X, l.Bend.X, l.To.X}), std::min({l.From.Y, l.Bend.Y, l.To.Y}),
          std::max({l.From.X, l.Bend.X, l.To.X}), std::max({l.From.Y, l.Bend.Y, l.To.Y})};
}

TSheetTextLayout::TEntry::TLeader GetStraightTextLeader(const TRect& r, const TRect& t) {
  // The nearest points of the two boxes along an axis: where they overlap along it, the middle
  // of what they share.
  const auto nearest = [](int32_t a1, int32_t a2, int32_t b1, int32_t b2, int32_t& a, int32_t& b) {
    if (a2 < b1) {
      a = a2;
      b = b1;
    } else if (b2 < a1) {
      a = a1;
      b = b2;
    } else {
      a = b = int32_t((int64_t(std::max(a1, b1)) + std::min(a2, b2)) / 2);
    }
  };
  TPoint from, to;
  nearest(r.Left, r.Right, t.Left, t.Right, from.X, to.X);
  nearest(r.Top, r.Bottom, t.Top, t.Bottom, from.Y, to.Y);
  return {from, from, to};
}

void DrawTextLeaders(const TDrawContext& dc, const TSheetTextLayout::TEntry& entry, TColor colour) {
  if (entry.Tied == 0) return;
  TCanvas& canvas = dc.Canvas;
  const TColor pen = GetCanvasPenColor(canvas);
  const int32_t width = GetCanvasPenWidth(canvas);
  const TPenStyle style = canvas.PenStyle();
  SetCanvasPenColor(canvas, dc.Mode == 1 ? clBlack : colour);
  SetCanvasPenWidth(canvas, std::max(1, RoundHalfEven<int32_t>(dc.Zoom / 2)));
  SetCanvasPenStyle(canvas, psSolid);
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
    if ((entry.Tied & (1u << b)) == 0) continue;
    const TSheetTextLayout::TEntry::TLeader& l = entry.Leader[b];
    const TRect r = GetTextLeaderBounds(l);
    if (r.Right < dc.Clip.Left || r.Left > dc.Clip.Right || r.Bottom < dc.Clip.Top || r.Top > dc.Clip.Bottom) continue;
    CanvasMoveTo(canvas, dc.X(l.From.X), dc.Y(l.From.Y));
    if (!(l.Bend == l.From)) CanvasLineTo(canvas, dc.X(l.Bend.X), dc.Y(l.Bend.Y));
    CanvasLineTo(canvas, dc.X(l.To.X), dc.Y(l.To.Y));
  }
  SetCanvasPenStyle(canvas, style);
  SetCanvasPenWidth(canvas, width);
  SetCanvasPenColor(canvas, pen);
}

int32_t FindTextLeaderAt(const TSheetTextLayout::TEntry& entry, int32_t x, int32_t y, double k) {
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
    if ((entry.Tied & (1u << b)) == 0) continue;
    const TSheetTextLayout::TEntry::TLeader& l = entry.Leader[b];
    if (PointToSegment(x, y, l.From, l.Bend) <= k || PointToSegment(x, y, l.Bend, l.To) <= k) return b;
  }
  return -1;
}

}  // namespace wexa
