/*
 * Works out where a leader runs and in what colour, draws the leaders of one entry and finds the
 * leader near a point. A leader is the path From, Bend, To in sheet units; bit b of Tied says
 * whether Leader[b] counts. DrawTextLeaders turns these points into canvas positions through the
 * draw context, skips leaders outside the clip, and puts the pen and brush settings it read at the
 * start back at the end.
 */
#include "core/drawing/tekstleiders.h"

#include <algorithm>
#include <cmath>

#include "platform/checked.h"

namespace wexa {

namespace {

// Projects the point on the segment and clamps the foot to its ends, so past an end the distance
// is to that end. A segment of no length, as From to Bend in a straight leader, takes t = 0 and
// does not divide by zero.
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
      // Ranges 0..10 and 4..20 share 4..10, so both ends get 7 and the leader runs square to this
      // axis; the 64-bit sum cannot overflow.
      a = b = int32_t((int64_t(std::max(a1, b1)) + std::min(a2, b2)) / 2);
    }
  };
  TPoint from, to;
  nearest(r.Left, r.Right, t.Left, t.Right, from.X, to.X);
  nearest(r.Top, r.Bottom, t.Top, t.Bottom, from.Y, to.Y);
  // Bend equal to From marks a leader of one piece: DrawTextLeaders then leaves out the line to
  // the bend.
  return {from, from, to};
}

TColor GetTextLeaderColour(TColor text, TColor background, uint8_t mode) {
  // Half way from the text's colour to the paper's: in black print a mid grey.
  if (mode == 1) {
    text = clBlack;
    background = clWhite;
  }
  const auto mix = [&](int32_t shift) {
    const int32_t a = int32_t((text >> shift) & 0xFF), b = int32_t((background >> shift) & 0xFF);
    // The 1 rounds a half up: 0 and 255 give 128.
    return TColor(uint32_t((a + b + 1) / 2) << shift);
  };
  return mix(0) | mix(8) | mix(16);
}

void DrawTextLeaders(const TDrawContext& dc, const TSheetTextLayout::TEntry& entry, TColor colour) {
  if (entry.Tied == 0) return;
  TCanvas& canvas = dc.Canvas;
  const TColor pen = GetCanvasPenColor(canvas), brush = canvas.BrushColor();
  const int32_t width = GetCanvasPenWidth(canvas);
  const TPenStyle style = canvas.PenStyle();
  const TBrushStyle fill = GetCanvasBrushStyle(canvas);
  const TColor light = GetTextLeaderColour(colour, dc.Background, dc.Mode);
  const int32_t w = std::max(1, RoundHalfEven<int32_t>(dc.Zoom / 2));
  // The dot at the object: a sheet unit and a half across, and no less than the pen's width
  // either side of the line's end.
  const int32_t dot = std::max(2 * w, RoundHalfEven<int32_t>(dc.Zoom * 1.5));
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
    if ((entry.Tied & (1u << b)) == 0) continue;
    const TSheetTextLayout::TEntry::TLeader& l = entry.Leader[b];
    const TRect r = GetTextLeaderBounds(l);
    if (r.Right < dc.Clip.Left || r.Left > dc.Clip.Right || r.Bottom < dc.Clip.Top || r.Top > dc.Clip.Bottom) continue;
    SetCanvasPenColor(canvas, light);
    SetCanvasPenWidth(canvas, w);
    SetCanvasPenStyle(canvas, psDash);
    CanvasMoveTo(canvas, dc.X(l.From.X), dc.Y(l.From.Y));
    if (!(l.Bend == l.From)) CanvasLineTo(canvas, dc.X(l.Bend.X), dc.Y(l.Bend.Y));
    CanvasLineTo(canvas, dc.X(l.To.X), dc.Y(l.To.Y));
    SetCanvasPenStyle(canvas, psSolid);
    SetCanvasPenWidth(canvas, 1);
    SetCanvasBrushColor(canvas, light);
    SetCanvasBrushStyle(canvas, bsSolid);
    // At zoom 2 the dot is 3 and half is 1, so the ellipse runs from x - 1 to x + 2 and keeps its
    // full width though 3 is odd.
    const int32_t x = dc.X(l.To.X), y = dc.Y(l.To.Y), half = dot / 2;
    CanvasEllipse(canvas, x - half, y - half, x - half + dot, y - half + dot);
  }
  SetCanvasBrushStyle(canvas, fill);
  SetCanvasBrushColor(canvas, brush);
  SetCanvasPenStyle(canvas, style);
  SetCanvasPenWidth(canvas, width);
  SetCanvasPenColor(canvas, pen);
}

int32_t FindTextLeaderAt(const TSheetTextLayout::TEntry& entry, int32_t x, int32_t y, double k) {
  for (int32_t b = 0; b < TSheetTextLayout::MaxBlocks; ++b) {
    if ((entry.Tied & (1u << b)) == 0) continue;
    const TSheetTextLayout::TEntry::TLeader& l = entry.Leader[b];
    // The lowest block number within reach wins, not the nearest leader.
    if (PointToSegment(x, y, l.From, l.Bend) <= k || PointToSegment(x, y, l.Bend, l.To) <= k) return b;
  }
  return -1;
}

}  // namespace wexa
