/*
 * Paints the grids and the crosshair straight onto the canvas it is given. The grids are laid out
 * in multiples of DrawingGridStep, limited by dc.Clip and converted from sheet units to pixels
 * through dc, while the crosshair takes its position as canvas coordinates. Each function tests
 * its own option first and leaves the canvas untouched when that is off; otherwise it sets its pen
 * before it draws.
 */
#include "core/drawing/raster.h"

#include <algorithm>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/options.h"

namespace wexa {

namespace {
void GridPen(TCanvas& canvas) {
  SetCanvasPenColor(canvas, DrawingOptions().GridKleur);
  SetCanvasPenWidth(canvas, 1);
}
}  // namespace

void DrawFineGrid(const TDrawContext& dc) {
  if (!DrawingOptions().FijnRaster || dc.Zoom < 0.25) return;
  GridPen(dc.Canvas);
  const int64_t S = DrawingGridStep;
  // The + 1 begins past the edge of the view: with Top at exactly 2 steps, the first row of dots
  // is at step 3.
  for (int64_t l = dc.Clip.Top / S + 1; l <= dc.Clip.Bottom / S; ++l)
    for (int64_t i = dc.Clip.Left / S + 1; i <= dc.Clip.Right / S; ++i) {
      const TPixelPoint p = dc.P(double(i * S), double(l * S));
      dc.Canvas.MoveTo(p.X, p.Y);
      dc.Canvas.LineTo(p.X + 1, p.Y);
    }
}

void DrawCoarseGrid(const TDrawContext& dc, int32_t width, int32_t height) {
  if (!DrawingOptions().GrofRaster || dc.Zoom < 0.1 || width <= 0 || height <= 0) return;
  GridPen(dc.Canvas);
  // Width and height count grid steps. They are widened before multiplying so that the spacing is
  // computed in 64 bits, and the test above keeps zero out of the divisions below.
  const int64_t a = int64_t(width) * DrawingGridStep, b = int64_t(height) * DrawingGridStep;
  for (int64_t f = dc.Clip.Top / b; f <= dc.Clip.Bottom / b; ++f)
    for (int64_t i = dc.Clip.Left / a; i <= dc.Clip.Right / a; ++i) {
      const TPixelPoint p = dc.P(double(i * a), double(f * b));
      CanvasEllipse(dc.Canvas, p.X - 1, p.Y - 1, p.X + 2, p.Y + 2);
    }
}

void DrawMapSheetGrid(const TDrawContext& dc, int32_t width, int32_t height, int32_t columns, int32_t rows,
                      int32_t firstColumn, int32_t firstRow, int32_t) {
  if (!DrawingOptions().KaartBladRaster || width <= 0 || height <= 0) return;
  GridPen(dc.Canvas);
  SetCanvasLineStyle(dc.Canvas, 0);
  const int64_t S = DrawingGridStep, W = width * S, H = height * S;
  auto line = [&](double x1, double y1, double x2, double y2) {
    CanvasMoveTo(dc.Canvas, dc.X(x1), dc.Y(y1));
    CanvasLineTo(dc.Canvas, dc.X(x2), dc.Y(y2));
  };
  int64_t lastRow = MapGridLimitY / H;
  if (rows != 0) lastRow = std::min<int64_t>(lastRow, int64_t(firstRow) + rows);
  const double xEnd = columns == 0 ? double(MapGridLimitX) : double((int64_t(firstColumn) + columns) * W);
  for (int64_t w = firstRow; w <= lastRow; ++w) {
    const int64_t y = w * H;
    if (dc.Clip.Top <= y && y <= dc.Clip.Bottom) line(double(firstColumn * W), double(y), xEnd, double(y));
  }
  int64_t lastColumn = MapGridLimitX / W;
  if (columns != 0) lastColumn = std::min<int64_t>(lastColumn, int64_t(firstColumn) + columns);
  const double yEnd = rows == 0 ? double(MapGridLimitY) : double((int64_t(firstRow) + rows) * H);
  for (int64_t g = firstColumn; g <= lastColumn; ++g) {
    const int64_t x = g * W;
    if (dc.Clip.Left <= x && x <= dc.Clip.Right) line(double(x), double(firstRow * H), double(x), yEnd);
  }
}

void DrawCrosshair(TCanvas& canvas, int32_t x, int32_t y) {
  if (!DrawingOptions().Kruisdraden) return;
  SetCanvasPenWidth(canvas, 1);
  SetCanvasPenStyle(canvas, psDot);
  SetCanvasPenColor(canvas, clBlack);
  CanvasMoveTo(canvas, 0, y);
  CanvasLineTo(canvas, 2600, y);
  CanvasMoveTo(canvas, x, 0);
  CanvasLineTo(canvas, x, 2000);
}

}  // namespace wexa
