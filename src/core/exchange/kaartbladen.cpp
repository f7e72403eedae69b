/*
 * Divides a sheet into map cells of equal size and prints either one cell or a free view. A print
 * fits the target rectangle into the page margins, draws the objects, paints the margins white and
 * puts a frame around the area. For a map cell, names are then written where branches cross its
 * border, followed by arrows with the numbers of the adjoining cells. Geometry is in sheet units
 * until the scale and offsets of TPrintFit turn it into pixels. The order matters: text in the
 * margins must come after the white paint, and the arrows need the label boxes to be known.
 */
#include "core/exchange/kaartbladen.h"

#include <algorithm>

#include "core/drawing/canvasprim.h"
#include "core/drawing/raster.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/exchange/afdrukken.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "platform/canvas.h"
#include "platform/checked.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

int64_t CellWidth(const TSheet& s) { return int64_t(s.KaartBladBreedte) * DrawingGridStep; }
int64_t CellHeight(const TSheet& s) { return int64_t(s.KaartBladHoogte) * DrawingGridStep; }

// Rounds down where C++ division rounds towards zero, so cells left of or above the origin keep
// their full size. With b = 20, a = -1 gives -((1 + 19) / 20) = -1 and a = -21 gives -2. It needs
// b to be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

bool GetKaartbladRaster(const TSheet& s, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) {
  // A cell size below 1 means there is no grid; stopping here also keeps w and h from being zero
  // in the divisions, here and in GetKaartbladNummer.
  if (s.KaartBladBreedte < 1 || s.KaartBladHoogte < 1) return false;
  const int64_t w = CellWidth(s), h = CellHeight(s);
  const int64_t l = int64_t(s.KaartBladRasterLinks) * w;
  // A breadth of 0 lets the grid run on to the last whole cell within the limit: with a limit of
  // 1000 and w = 300 the right edge is 3 * 300 = 900. The left edge is a multiple of w too, so the
  // grid holds whole cells only.
  const int64_t r = s.KaartBladRasterBreedte == 0 ? (MapGridLimitX / w) * w : (int64_t(s.KaartBladRasterLinks) + s.KaartBladRasterBreedte) * w;
  const int64_t t = int64_t(s.KaartBladRasterBoven) * h;
  const int64_t b = s.KaartBladRasterHoogte == 0 ? (MapGridLimitY / h) * h : (int64_t(s.KaartBladRasterBoven) + s.KaartBladRasterHoogte) * h;
  auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  left = clamp(l);
  top = clamp(t);
  right = clamp(r);
  bottom = clamp(b);
  return true;
}

bool IsPointInKaartbladRaster(const TSheet& sheet, int32_t x, int32_t y) {
  int32_t l = 0, t = 0, r = 0, b = 0;
  return GetKaartbladRaster(sheet, l, t, r, b) && IsPointInWidenedBoxInt(x, y, l, t, r, b, 0);
}

bool GetKaartbladNummer(const TSheet& s, int32_t x, int32_t y, int32_t& number) {
  number = 0;
  // Numbering 1 runs down the columns and 2 along the rows; with any other value the cells have no
  // number, and the result is false with number 0.
  if (s.KaartBladNummering != 1 && s.KaartBladNummering != 2) return false;
  int32_t l = 0, t = 0, r = 0, b = 0;
  if (!GetKaartbladRaster(s, l, t, r, b) || !IsPointInWidenedBoxInt(x, y, l, t, r, b, 0)) return false;
  const int64_t w = CellWidth(s), h = CellHeight(s);
  const int64_t cols = (int64_t(r) - l) / w, rows = (int64_t(b) - t) / h;
  // The point has been tested against the grid, so these differences are not negative and plain
  // division rounds down.
  const int64_t col = (int64_t(x) - l) / w, row = (int64_t(y) - t) / h;
  // In a grid of 3 columns and 4 rows, the cell at col 1, row 2 gets n = 1 * 4 + 2 = 6 by column
  // and 2 * 3 + 1 = 7 by row. With offset 0 the numbers are then 7 and 8, since counting starts at
  // 1.
  const int64_t n = s.KaartBladNummering == 1 ? col * rows + row : row * cols + col;
  number = static_cast<int32_t>(std::clamp<int64_t>(int64_t(s.KaartBladNummerOffset) + 1 + n, INT32_MIN, INT32_MAX));
  return true;
}

std::string KaartbladMenuCaption(const TSheet& sheet, int32_t x, int32_t y) {
  // An empty caption tells the caller that the point lies on no map cell; inside the grid the
  // number is left out when the cells are not numbered.
  if (!IsPointInKaartbladRaster(sheet, x, y)) return {};
  int32_t number = 0;
  if (GetKaartbladNummer(sheet, x, y, number))
    return Vertaal("Kaartblad") + " " + std::to_string(number) + " " + Vertaal("afdrukken") + "...";
  return Vertaal("Kaartblad afdrukken...");
}

TRect KaartbladAt(const TSheet& s, int32_t x, int32_t y) {
  // At least 1, so that a sheet without a cell size does not divide by zero. The grid's borders
  // are not consulted: a point outside them gets a cell as well.
  const int64_t w = std::max<int64_t>(1, CellWidth(s)), h = std::max<int64_t>(1, CellHeight(s));
  const int64_t top = FloorDiv(y, h) * h, left = FloorDiv(x, w) * w;
  auto c = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return {c(left), c(top), c(left + w), c(top + h)};
}

TPrintFit FitPrintTarget(const TRect& margins, const TRect& target) {
  TPrintFit f;
  f.Area = margins;
  // An empty or reversed target counts as 1 unit, which keeps the divisions below finite.
  const double tw = std::max(1, target.Right - target.Left), th = std::max(1, target.Bottom - target.Top);
  const double sy = (margins.Bottom - margins.Top) / th, sx = (margins.Right - margins.Left) / tw;
  // The smaller scale wins so that the whole target fits, and the other direction is shrunk around
  // its middle. Margins of 2000 by 1000 with a target of 1000 by 1000 give sx = 2 and sy = 1: the
  // scale is 1 and the area runs from 500 to 1500 across.
  if (sy > sx) {
    f.Scale = sx;
    const int32_t h = RoundHalfEven<int32_t>(th * sx);
    f.Area.Top = GetIntMidpoint(margins.Top, margins.Bottom) - h / 2;
    f.Area.Bottom = f.Area.Top + h;
  } else {
    f.Scale = sy;
    const int32_t w = RoundHalfEven<int32_t>(tw * sy);
    f.Area.Left = GetIntMidpoint(margins.Left, margins.Right) - w / 2;
    f.Area.Right = f.Area.Left + w;
  }
  // The offsets bring the middle of the target onto the middle of the area. In that example, with
  // the target starting at 0, OffsetX is 1000 - 500 * 1 = 500.
  f.OffsetX = GetIntMidpoint(f.Area.Left, f.Area.Right) -
              RoundHalfEven<int32_t>(GetIntMidpoint(target.Left, target.Right) * f.Scale);
  f.OffsetY = GetIntMidpoint(f.Area.Top, f.Area.Bottom) -
              RoundHalfEven<int32_t>(GetIntMidpoint(target.Top, target.Bottom) * f.Scale);
  return f;
}

void LabelBorderCrossings(const TRect& box, TPoint p, TPoint q, const std::string& nearText,
                          const std::string& farText, std::vector<TBorderCrossing>& out) {
  // One end must lie more than this distance outside a border and the other more than this
  // distance inside, so a line that merely touches the border or runs along it gets no label.
  constexpr int32_t T = 20;
  struct TBorder {
    int32_t X1, Y1, X2, Y2;
    int32_t Angle;
    bool Enters, Leaves;
  };
  // With Top = 1000, a segment from Y 900 to 1100 enters through the top, as 900 < 980 and 1100 >
  // 1020. The angle tells DrawBorderLabel on which side of the box to write.
  const TBorder borders[] = {
      {box.Left, box.Top, box.Right, box.Top, 0, p.Y < box.Top - T && q.Y > box.Top + T,
       q.Y < box.Top - T && p.Y > box.Top + T},
      {box.Left, box.Bottom, box.Right, box.Bottom, 180, p.Y > box.Bottom + T && q.Y < box.Bottom - T,
       q.Y > box.Bottom + T && p.Y < box.Bottom - T},
      {box.Left, box.Top, box.Left, box.Bottom, 90, p.X < box.Left - T && q.X > box.Left + T,
       q.X < box.Left - T && p.X > box.Left + T},
      {box.Right, box.Top, box.Right, box.Bottom, 270, p.X > box.Right + T && q.X < box.Right - T,
       q.X > box.Right + T && p.X < box.Right - T},
  };
  // Entering crossings carry the text of the p side and leaving ones that of the q side, so a
  // label names the end that lies beyond the border. A segment right across the box can give one
  // of each.
  for (const bool entering : {true, false})
    for (const TBorder& b : borders) {
      if (entering ? !b.Enters : !b.Leaves) continue;
      int32_t x = 0, y = 0;
      // The flags compare a single coordinate with a border line; this call supplies the point and
      // can still reject the pair.
      if (IntersectSegmentLines(p.X, p.Y, q.X, q.Y, b.X1, b.Y1, b.X2, b.Y2, true, true, x, y))
        out.push_back({entering ? nearText : farText, x, y, b.Angle});
    }
}

namespace {

struct TPrintedTarget {
  TPrintFit Fit;
  uint8_t Mode;
};

// Page set-up, drawing, masking and frame shared by both commands.
TPrintedTarget PrintTarget(const TPrintPage& page, const TNetwerk& network, const TSheet& sheet, const TRect& target,
                           TWexaView view, bool resultMode, bool all) {
  const TOptions& o = *ProgramOptions;
  TCanvas& c = page.Canvas;
  const uint8_t mode = PlotDrawingMode(o.Plot_KleurMode, page.Colours > 2);
  // The fit is handed back with the mode, so that labels and arrows use the same scale and offsets
  // as the drawing.
  const TPrintFit fit = FitPrintTarget(PlotMarginArea(o, page.Width, page.Height, page.Dpi), target);
  const TDrawContext dc{c, target, mode, fit.Scale, fit.OffsetX, fit.OffsetY};
  DrawSheetObjects(dc, network, sheet, all, resultMode, view, TTextsOf::Finished);
  const TRect& a = fit.Area;
  // Objects can reach beyond the fitted area, so four white rectangles cover everything around it.
  // This has to follow the drawing and precede the frame and whatever the caller writes in the
  // margins.
  SetCanvasBrushColor(c, clWhite);
  SetCanvasBrushStyle(c, bsSolid);
  SetCanvasPenColor(c, clWhite);
  SetCanvasPenStyle(c, psSolid);
  SetCanvasPenWidth(c, 1);
  CanvasRectangle(c, 0, -1, page.Width, a.Top);
  CanvasRectangle(c, 0, a.Bottom, page.Width, page.Height + 1);
  CanvasRectangle(c, -1, 0, a.Left, page.Height);
  CanvasRectangle(c, a.Right, 0, page.Width + 1, page.Height);
  SetCanvasPenColor(c, clBlack);
  // The frame is 0.3 mm wide at any resolution: at 600 dpi, 600 * 0.3 / 25.4 is about 7.09, so 7
  // pixels.
  SetCanvasPenWidth(c, RoundHalfEven<int32_t>(page.Dpi * 0.3 / 25.4));
  SetCanvasBrushStyle(c, bsClear);
  CanvasMoveTo(c, a.Left, a.Top);
  CanvasLineTo(c, a.Left, a.Bottom);
  CanvasLineTo(c, a.Right, a.Bottom);
  CanvasLineTo(c, a.Right, a.Top);
  CanvasLineTo(c, a.Left, a.Top);
  return {fit, mode};
}

// Remembers in pixels where border labels were written, so that the numbers of adjoining cells can
// be moved clear of them.
class TLabelRects {
 public:
  void Add(const TRect& r) { rects_.push_back(r); }
  bool Overlap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return std::any_of(rects_.begin(), rects_.end(),
                       [&](const TRect& r) { return DoesPointPairBoxOverlapRect(x1, y1, x2, y2, r); });
  }

 private:
  std::vector<TRect> rects_;
};

void DrawBorderLabel(TCanvas& c, const TPrintedTarget& t, const TBorderCrossing& label, TColor colour, int32_t size,
                     TLabelRects& rects) {
  // At a small scale the size could round to 0; the font is kept at 1 or more.
  SetCanvasFontName(c, "Arial", std::max(1, RoundHalfEven<int32_t>(size * t.Fit.Scale * DrawingDpiFactor)));
  SetCanvasFontColor(c, t.Mode == 1 ? clBlack : colour);
  const int32_t X = SheetToPixel(t.Fit.OffsetX, t.Fit.Scale, label.X);
  const int32_t Y = SheetToPixel(t.Fit.OffsetY, t.Fit.Scale, label.Y);
  const int32_t w = c.TextWidth(label.Text), h = c.TextHeight(label.Text), w2 = w / 2;
  switch (label.Angle) {
    case 0:
      c.TextOut(X - w2, Y - h, label.Text);
      rects.Add({X - w2, Y - h, X + w2, Y});
      break;
    case 180:
      c.TextOut(X - w2, Y, label.Text);
      rects.Add({X - w2, Y, X + w2, Y + h});
      break;
    case 90:
      // Turned text swaps its measures: the height h lies across the page and the width w along
      // the border. With w = 40 and h = 10 at (100, 200), the text starts at (90, 220) and its box
      // is 90 to 100 by 180 to 220.
      DrawTextAngled(c, X - h, Y + w2, label.Text, 90);
      rects.Add({X - h, Y - w2, X, Y + w2});
      break;
    default:
      DrawTextAngled(c, X + h, Y - w2, label.Text, 270);
      rects.Add({X, Y - w2, X + h, Y + w2});
      break;
  }
}

void WalkCorners(const std::vector<THoekPunt*>& corners, const TRect& box, const std::string& nearText,
                 const std::string& farText, std::vector<TBorderCrossing>& out) {
  // A missing corner drops both segments it belongs to, and a list of fewer than two corners gives
  // nothing. The order of the corners sets which text counts as near.
  for (std::size_t i = 1; i < corners.size(); ++i)
    if (corners[i - 1] != nullptr && corners[i] != nullptr)
      LabelBorderCrossings(box, {corners[i - 1]->X, corners[i - 1]->Y}, {corners[i]->X, corners[i]->Y}, nearText,
                           farText, out);
}

void DrawNeighbours(TCanvas& c, const TPrintedTarget& t, const TSheet& sheet, int32_t x, int32_t y,
                    const TLabelRects& rects) {
  const double s = t.Fit.Scale;
  SetCanvasFontName(c, "Arial", std::max(1, RoundHalfEven<int32_t>(s * 30 * DrawingDpiFactor)));
  SetCanvasFontColor(c, clBlack);
  SetCanvasPenColor(c, clBlack);
  SetCanvasPenWidth(c, RoundHalfEven<int32_t>(s * 2));
  // The text height is the measure for the arrows, so they grow and shrink with the font and thus
  // with the print scale.
  const int32_t L = c.TextHeight("Gg");
  const TRect& a = t.Fit.Area;
  const int32_t cw = sheet.KaartBladBreedte * DrawingGridStep, ch = sheet.KaartBladHoogte * DrawingGridStep;
  // Draws the shaft up to the tip at (x1, y1), then a filled head from the tip and the two given
  // points. The brush is cleared again before the number is written, so the text gets no filled
  // background.
  auto arrow = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, TPixelPoint p2, TPixelPoint p3, int32_t tx,
                   int32_t ty, const std::string& n) {
    CanvasMoveTo(c, x0, y0);
    CanvasLineTo(c, x1, y1);
    SetCanvasBrushColor(c, clBlack);
    SetCanvasBrushStyle(c, bsSolid);
    const TPixelPoint tri[] = {{x1, y1}, p2, p3};
    CanvasPolygon(c, tri);
    SetCanvasBrushStyle(c, bsClear);
    c.TextOut(tx, ty, n);
  };
  int32_t number = 0;
  const int32_t www = c.TextWidth("WWW");
  // The adjoining cell is found by moving the point one cell height. Outside the grid, or without
  // numbering, there is no number and the arrow is left out.
  if (GetKaartbladNummer(sheet, x, y - ch, number)) {
    const std::string n = std::to_string(number);
    const int32_t w = c.TextWidth(n), h = c.TextHeight(n);
    int32_t px = GetIntMidpoint(a.Left, a.Right);
    const int32_t py = a.Top;
    // Starts in the middle of the frame and steps left by the width of "WWW" until no border label
    // is in the way. After 100 steps the number is drawn where it then stands, so the loop ends
    // even on a crowded border.
    for (int guard = 0; guard < 100 && rects.Overlap(px - w / 2, py - h, px + w / 2, py); ++guard) px -= www;
    arrow(px, py + L, px, py, {px - L / 2, py + L / 2}, {px + L / 2, py + L / 2}, px - w / 2, py - h, n);
  }
  if (GetKaartbladNummer(sheet, x, y + ch, number)) {
    const std::string n = std::to_string(number);
    const int32_t w = c.TextWidth(n), h = c.TextHeight(n);
    int32_t px = GetIntMidpoint(a.Left, a.Right);
    const int32_t py = a.Bottom;
    // The same search, with the box below the frame line, because the number of the lower cell is
    // written underneath it.
    for (int guard = 0; guard < 100 && rects.Overlap(px - w / 2, py, px + w / 2, py + h); ++guard) px -= www;
    arrow(px, py - L, px, py, {px - L / 2, py - L / 2}, {px + L / 2, py - L / 2}, px - w / 2, py, n);
  }
  if (GetKaartbladNummer(sheet, x - cw, y, number)) {
    const std::string n = std::to_string(number);
    // The blank is measured along with the number and leaves a gap between the number and the
    // frame.
    const int32_t w = c.TextWidth(n + " "), h = c.TextHeight(n);
    const int32_t px = a.Left;
    int32_t py = GetIntMidpoint(a.Top, a.Bottom);
    // Along the upright borders the search goes upwards, by two text heights a step.
    for (int guard = 0; guard < 100 && rects.Overlap(px - w, py - h / 2, px, py + h / 2); ++guard) py -= 2 * L;
    arrow(px + L, py, px, py, {px + L / 2, py + L / 2}, {px + L / 2, py - L / 2}, px - w, py - h / 2, n);
  }
  if (GetKaartbladNummer(sheet, x + cw, y, number)) {
    const std::string n = std::to_string(number);
    const int32_t w = c.TextWidth(" " + n), h = c.TextHeight(n);
    const int32_t px = a.Right;
    int32_t py = GetIntMidpoint(a.Top, a.Bottom);
    for (int guard = 0; guard < 100 && rects.Overlap(px, py - h / 2, px + w, py + h / 2); ++guard) py -= 2 * L;
    // The text starts one blank further on, matching the leading blank that was counted in w.
    arrow(px - L, py, px, py, {px - L / 2, py + L / 2}, {px - L / 2, py - L / 2}, px + c.TextWidth(" "), py - h / 2,
          n);
  }
}

}  // namespace

void PrintScreen(const TPrintPage& page, const TNetwerk& network, const TSheet& sheet, const TRect& view,
                 TWexaView conductorView, bool resultMode, bool allObjects) {
  // A free view has no adjoining cells and gets no border labels, so the returned fit is not
  // needed.
  PrintTarget(page, network, sheet, view, conductorView, resultMode, allObjects);
}

void PrintSheet(const TPrintPage& page, const TNetwerk& network, const TSheet& sheet, int32_t x, int32_t y,
                TWexaView conductorView, bool resultMode, bool allObjects) {
  const TRect box = KaartbladAt(sheet, x, y);
  const TPrintedTarget t = PrintTarget(page, network, sheet, box, conductorView, resultMode, allObjects);
  TLabelRects rects;
  for (const TTak* b : network.TakLijst) {
    if (b == nullptr || (!allObjects && !b->Selected)) continue;
    // A branch end without a node gives an empty name, so the lookup never follows a null pointer.
    const std::string first = b->FirstKnoop != nullptr ? b->FirstKnoop->Naam : std::string();
    const std::string second = b->SecKnoop != nullptr ? b->SecKnoop->Naam : std::string();
    for (const TKardonObjectPresentatie* kp : b->Presentaties) {
      const auto* p = dynamic_cast<const TTakPresentatie*>(kp);
      if (p == nullptr || !IsBranchPresentationVisibleOnSheet(p, &sheet)) continue;
      std::vector<TBorderCrossing> a, z;
      // Each list of corners is walked from its own end of the branch, so the near and far names
      // change places for the second one.
      WalkCorners(p->FirstHoeken, box, first, second, a);
      WalkCorners(p->SecHoeken, box, second, first, z);
      // The two lists do not share a corner: the piece between their last corners is a segment of
      // its own. It runs from the first side to the second, and its labels go with the first
      // side's colour.
      if (!p->FirstHoeken.empty() && !p->SecHoeken.empty() && p->FirstHoeken.back() != nullptr &&
          p->SecHoeken.back() != nullptr)
        LabelBorderCrossings(box, {p->FirstHoeken.back()->X, p->FirstHoeken.back()->Y},
                             {p->SecHoeken.back()->X, p->SecHoeken.back()->Y}, first, second, a);
      for (const TBorderCrossing& l : a) DrawBorderLabel(page.Canvas, t, l, p->TekenKleur1, p->TekstGrootte, rects);
      for (const TBorderCrossing& l : z) DrawBorderLabel(page.Canvas, t, l, p->TekenKleur2, p->TekstGrootte, rects);
    }
  }
  // Comes last because it needs the boxes of all border labels; called earlier, it would find
  // nothing to avoid.
  DrawNeighbours(page.Canvas, t, sheet, x, y, rects);
}

}  // namespace wexa
