// The canvas layer on the recording canvas: change-only setters, the saved pen, and the
// program's own dash patterns, also when most of a line lies outside the canvas.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/drawing/canvasprim.h"
#include "platform/recordingcanvas.h"

namespace wexa {
namespace canvasprim_test {
namespace {

using Piece = std::pair<TPixelPoint, TPixelPoint>;

// The solid pieces a dashed line left: every LineTo drawn with the solid pen.
std::vector<Piece> DrawnPieces(const TRecordingCanvas& c) {
  std::vector<Piece> out;
  for (const TCanvasCall& call : c.Calls)
    if (call.Op == TCanvasOp::LineTo) {
      EXPECT_EQ(call.Pen.Style, psSolid);
      out.push_back({call.Points[0], call.Points[1]});
    }
  return out;
}

std::vector<Piece> Dashed(TPenStyle style, TPixelPoint from, TPixelPoint to, int32_t width,
                          TRecordingCanvas&& canvas = TRecordingCanvas(100000, 100000)) {
  canvas.SetPenStyle(style);
  canvas.SetPenWidth(width);
  CanvasMoveTo(canvas, from.X, from.Y);
  CanvasLineTo(canvas, to.X, to.Y);
  EXPECT_EQ(canvas.PenPos(), to);
  EXPECT_EQ(canvas.PenStyle(), style);
  return DrawnPieces(canvas);
}

TEST(OwnDashes, PatternsFollowTheirRules) {
  // 100 long, width 1: 20 periods, raised to 21 so that the line starts and ends with a dash.
  const auto dashes = Dashed(psDash, {0, 0}, {100, 0}, 1);
  ASSERT_EQ(dashes.size(), 11u);
  EXPECT_EQ(dashes.front(), (Piece{{0, 0}, {5, 0}}));
  EXPECT_EQ(dashes.back(), (Piece{{95, 0}, {100, 0}}));
  // Shorter than one dash: one solid piece.
  EXPECT_EQ(Dashed(psDash, {0, 0}, {9, 0}, 2), (std::vector<Piece>{{{0, 0}, {9, 0}}}));
  // A dotted line shorter than the pen still draws its unit up to the end.
  EXPECT_EQ(Dashed(psDot, {0, 0}, {2, 0}, 4), (std::vector<Piece>{{{0, 0}, {2, 0}}}));
  // Dots: one unit drawn, three skipped, ending on the end point: 10 long -> 13 units.
  const auto dots = Dashed(psDot, {0, 0}, {10, 0}, 1);
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_EQ(dots.back().second, (TPixelPoint{10, 0}));
  // Dash-dot: 40 % dash then a 10 % dot per period of 9 widths; the pen ends after a gap.
  const auto dashDot = Dashed(psDashDot, {0, 0}, {90, 0}, 1);
  ASSERT_EQ(dashDot.size(), 20u);
  EXPECT_EQ(dashDot[0], (Piece{{0, 0}, {4, 0}}));
  EXPECT_EQ(dashDot[1], (Piece{{6, 0}, {7, 0}}));  // 5.85 to 6.75
  EXPECT_EQ(Dashed(psDashDotDot, {0, 0}, {120, 0}, 1).size(), 30u);
}

TEST(OwnDashes, ClippedLineKeepsThePatternsPlaces) {
  // A long dotted cable across a large sheet, seen through a 200 x 100 window: the window
  // shows exactly the pieces of the whole pattern that reach it, and only those are drawn.
  for (TPenStyle style : {psDash, psDot, psDashDot, psDashDotDot}) {
    const TPixelPoint from{-400003, 50}, to{600001, 57};
    const auto whole = Dashed(style, from, to, 1);
    const auto seen = Dashed(style, from, to, 1, TRecordingCanvas(200, 100));
    std::vector<Piece> expected;
    for (const Piece& p : whole)
      if (std::max(p.first.X, p.second.X) >= -3 && std::min(p.first.X, p.second.X) <= 203) expected.push_back(p);
    EXPECT_EQ(seen, expected) << int(style);
    EXPECT_LT(seen.size(), 200u);
  }
}

TEST(CanvasLayer, PolygonsSettersAndSavedPen) {
  TRecordingCanvas c;
  c.SetBrushStyle(bsClear);
  c.SetPenStyle(psDash);
  const TPixelPoint two[] = {{0, 0}, {50, 0}};
  CanvasPolygon(c, two);
  for (const TCanvasCall& call : c.Calls) EXPECT_NE(call.Op, TCanvasOp::Polygon);
  EXPECT_EQ(DrawnPieces(c).back().second, (TPixelPoint{50, 0}));  // no closing segment
  c.Calls.clear();
  c.SetBrushStyle(bsSolid);
  const TPixelPoint three[] = {{0, 0}, {50, 0}, {0, 50}};
  CanvasPolygon(c, three);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Op, TCanvasOp::Polygon);
  EXPECT_EQ(c.Calls[0].Pen.Style, psDash);  // filled by the canvas with its own pen style

  SetCanvasLineStyle(c, 2);
  SetCanvasLineStyle(c, 5);
  EXPECT_EQ(c.PenStyle(), psDot);
  SetCanvasPenWidth(c, 0);
  EXPECT_EQ(c.PenWidth(), 1);
  SetCanvasFontName(c, "Arial", -3);
  EXPECT_EQ(c.FontSize(), 1);
  const int32_t before = c.RedundantWrites;
  SetCanvasPenColor(c, c.PenColor());
  SetCanvasFontName(c, c.FontName(), c.FontSize());
  EXPECT_EQ(c.RedundantWrites, before);  // the setters compare first

  c.SetPenColor(0x0000FF);
  SaveCanvasPen(c);
  c.SetPenColor(0x00FF00);
  c.SetPenWidth(7);
  SaveCanvasPen(c);
  c.SetPenColor(0xFF0000);
  RestoreCanvasPen(c);
  EXPECT_EQ(c.PenColor(), 0x00FF00u);  // the second save
  EXPECT_EQ(c.PenWidth(), 7);
}

}  // namespace
}  // namespace canvasprim_test
}  // namespace wexa
