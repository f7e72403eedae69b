// The drawing engine's layer over the canvas port: change-only setters and getters of pen,
// brush and font, one saved pen and brush, the program's own dash patterns, rotated text,
// the line-width rule of presentations and the sheet-to-pixel conversion that every drawer
// shares. A sheet point (x, y) lies at pixel (offsetX + Round(zoom x x), offsetY +
// Round(zoom x y)), rounded halves to even; a result beyond 32 bits is an error.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/model/kardonobject.h"
#include "platform/canvas.h"

namespace wexa {

struct THoekPunt;
struct TOptions;

// The options the drawers read: the program's options, or all-default options when the
// program made none (tests and tools that draw without settings).
const TOptions& DrawingOptions();

// ---- Setters: each writes only when the canvas's current value differs ----
void SetCanvasPenMode(TCanvas& canvas, TPenMode mode);
void SetCanvasPenStyle(TCanvas& canvas, TPenStyle style);
// Line-style codes 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; any other code
// leaves the pen style as it is.
void SetCanvasLineStyle(TCanvas& canvas, int32_t lineStyleCode);
void SetCanvasPenWidth(TCanvas& canvas, int32_t width);  // 0 or less becomes 1
void SetCanvasPenColor(TCanvas& canvas, TColor color);
void SetCanvasBrushStyle(TCanvas& canvas, TBrushStyle style);
void SetCanvasBrushColor(TCanvas& canvas, TColor color);
// The name when it differs (exact comparison), then the size (0 or less becomes 1).
void SetCanvasFontName(TCanvas& canvas, const std::string& name, int32_t size);
void SetCanvasFontColor(TCanvas& canvas, TColor color);
// Bits 1 bold, 2 italic, 4 underline; other bits are ignored.
void SetCanvasFontStyle(TCanvas& canvas, int32_t flags);
void SetCanvasBrushColorFromPen(TCanvas& canvas);

int32_t GetCanvasPenWidth(const TCanvas& canvas);
TColor GetCanvasPenColor(const TCanvas& canvas);
TColor GetCanvasFontColor(const TCanvas& canvas);
TBrushStyle GetCanvasBrushStyle(const TCanvas& canvas);

// One saved pen (colour, mode, style, width) and one saved brush (colour, style) for the
// whole program; a second save overwrites the first. Drawing runs on one thread only.
void SaveCanvasPen(const TCanvas& canvas);
void RestoreCanvasPen(TCanvas& canvas);
void SaveCanvasBrush(const TCanvas& canvas);
void RestoreCanvasBrush(TCanvas& canvas);

// ---- Shapes in pixels ----
// True when the pen style is one of the dashed styles, which the engine draws itself.
bool UsesOwnDashPattern(const TCanvas& canvas);
void CanvasMoveTo(TCanvas& canvas, int32_t x, int32_t y);
// A line from the pen position, dashed by the own pattern for a dashed pen. Only the
// pieces that reach the canvas's visible area are drawn, each exactly where the whole
// pattern puts it; the pen ends at (x, y).
void CanvasLineTo(TCanvas& canvas, int32_t x, int32_t y);
void CanvasPolyline(TCanvas& canvas, std::span<const TPixelPoint> points);
// With a dashed pen and a brush that is not solid: the dashed outline only (closed from
// three points on); otherwise the canvas's filled polygon.
void CanvasPolygon(TCanvas& canvas, std::span<const TPixelPoint> points);
void CanvasRectangle(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void CanvasEllipse(TCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawSelectionRectangle(TCanvas& canvas, TPixelPoint corner, TPixelPoint opposite);
// One line of text with its reference corner at (x, y), rotated counter-clockwise by angle
// degrees; nothing for an empty text. At angle 0 the current brush gives the background.
void DrawTextAngled(TCanvas& canvas, int32_t x, int32_t y, const std::string& text, double angle);

// ---- Sheet units to pixels ----
int32_t SheetToPixel(int32_t offset, double zoom, double coordinate);
TPixelPoint SheetToPixelPoint(int32_t offsetX, int32_t offsetY, double zoom, double x, double y);
void SheetToScreenPoint(int32_t offsetX, int32_t offsetY, TPixelPoint& point, double x, double y, double zoom);
void CornerToPoint(const THoekPunt& corner, TPoint& point);

// The pixel width of a presentation line of the given thickness: in drawing modes 1 and 2
// Round(zoom x thickness), or Round(2 x zoom) for thickness 1 with the option Plot_Dikker;
// on screen Round(zoom x thickness), with the option DikkerHouden at least
// (thickness + 1) div 2.
int32_t PresentationPenWidth(uint8_t drawingMode, double zoom, int32_t thickness);
// Drawing modes 1 and 2 are printed output.
inline bool IsPrintMode(uint8_t drawingMode) { return drawingMode == 1 || drawingMode == 2; }

// The colour a selected object is drawn in on screen: the option GeselecteerdKleur, unless it
// hardly differs from the colour under it (white on a white sheet), which would hide the
// selection; then one that stands out from that colour.
TColor SelectionColourOn(TColor background);

class TSheetTextLayout;

// What every drawer is given besides its object: the canvas, the clip rectangle in sheet
// units (the visible part of the sheet, widened by the caller), the drawing mode (0 screen,
// 1 printed in black, 2 printed in colour and exports), the zoom and the pixel offsets; the
// colour drawn under the objects, and where a whole sheet is drawn, the places of its texts.
struct TDrawContext {
  TCanvas& Canvas;
  TRect Clip;
  uint8_t Mode;
  double Zoom;
  int32_t OffsetX;
  int32_t OffsetY;
  TColor Background = clWhite;
  const TSheetTextLayout* Texts = nullptr;

  int32_t X(double x) const { return SheetToPixel(OffsetX, Zoom, x); }
  int32_t Y(double y) const { return SheetToPixel(OffsetY, Zoom, y); }
  TPixelPoint P(double x, double y) const { return {X(x), Y(y)}; }
  // Texts are drawn in print always, on screen only when they would be more than 2 pixels high.
  bool ShowsTextOfSize(int32_t textSize) const { return IsPrintMode(Mode) || textSize * Zoom > 2.0; }
};

}  // namespace wexa
