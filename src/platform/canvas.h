// The drawing canvas that the drawing engine paints on: integer device pixels with y down,
// fixed rules for where a shape's pixels end (below), pen, brush and font state that can be
// read back, and colours as $00BBGGRR. The Qt canvas (gui) paints on any Qt paint device; the
// recording canvas (recordingcanvas.h) logs the calls for tests.
//
// Pixel rules every implementation keeps:
//   - LineTo draws from the pen position to the point, leaving out the point itself, and
//     moves the pen there.
//   - Rectangle, Ellipse, Pie and Arc take a bounding box whose right and bottom edge lie
//     just outside the shape; with both corners on one point Ellipse leaves a dot of the
//     pen's width.
//   - Pie and Arc run counter-clockwise (as seen on the screen) from the radial through
//     (x3, y3) to the radial through (x4, y4).
//   - TextOut places the top-left corner of the text cell at the point; with a solid brush
//     the cell gets the brush colour behind the text, with a clear brush none. Rotated text
//     turns counter-clockwise about that corner and never has a background.
//   - Font sizes are in points: the pixel height is size x the device's dots per inch / 72.
//   - Dashed pen styles are drawn as solid lines by the canvas; the engine's own dash code
//     (core/drawing/canvasprim.h) breaks lines into dashes before they get here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wexa {

struct TPicture;

using TColor = uint32_t;  // $00BBGGRR

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clLightYellow = 0x80FFFF;

// Pen styles in the order the stored line-style codes use.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// Pen modes; only copy is drawn, the others are kept and read back.
enum TPenMode : uint8_t { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmXor = 10 };
enum TBrushStyle : uint8_t { bsSolid, bsClear };
// Font style bits.
inline constexpr uint8_t fsBold = 1;
inline constexpr uint8_t fsItalic = 2;
inline constexpr uint8_t fsUnderline = 4;

struct TPixelPoint {
  int32_t X{};
  int32_t Y{};
  friend bool operator==(const TPixelPoint&, const TPixelPoint&) = default;
};

// Left and top inside, right and bottom just outside.
struct TPixelRect {
  int32_t Left{};
  int32_t Top{};
  int32_t Right{};
  int32_t Bottom{};
  friend bool operator==(const TPixelRect&, const TPixelRect&) = default;
};

class TCanvas {
 public:
  virtual ~TCanvas();

  // Pen.
  virtual void SetPenColor(TColor color) = 0;
  virtual TColor PenColor() const = 0;
  virtual void SetPenWidth(int32_t width) = 0;  // pixels; 0 or less is drawn 1 wide
  virtual int32_t PenWidth() const = 0;
  virtual void SetPenStyle(TPenStyle style) = 0;
  virtual TPenStyle PenStyle() const = 0;
  virtual void SetPenMode(TPenMode mode) = 0;
  virtual TPenMode PenMode() const = 0;
  // Brush.
  virtual void SetBrushColor(TColor color) = 0;
  virtual TColor BrushColor() const = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;
  virtual TBrushStyle BrushStyle() const = 0;
  // Font. A name is kept as given; the device may draw it with a metric stand-in.
  virtual void SetFontName(const std::string& name) = 0;
  virtual const std::string& FontName() const = 0;
  virtual void SetFontSize(int32_t points) = 0;
  virtual int32_t FontSize() const = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual TColor FontColor() const = 0;
  virtual void SetFontStyle(uint8_t styleBits) = 0;
  virtual uint8_t FontStyle() const = 0;

  // Lines and shapes, in device pixels.
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  virtual void LineTo(int32_t x, int32_t y) = 0;
  virtual TPixelPoint PenPos() const = 0;
  virtual void Polyline(std::span<const TPixelPoint> points) = 0;
  virtual void Polygon(std::span<const TPixelPoint> points) = 0;
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  virtual void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                   int32_t y4) = 0;
  // The rectangle filled with the brush colour, no outline.
  virtual void FillRect(const TPixelRect& rect) = 0;

  // Text, UTF-8.
  virtual void TextOut(int32_t x, int32_t y, const std::string& text) = 0;
  // Rotated counter-clockwise by angle degrees about (x, y); no background.
  virtual void TextOutAngled(int32_t x, int32_t y, const std::string& text, double angle) = 0;
  // Text at (x, y) cut off at the rectangle's edges.
  virtual void TextRect(const TPixelRect& rect, int32_t x, int32_t y, const std::string& text) = 0;
  virtual int32_t TextWidth(const std::string& text) = 0;
  virtual int32_t TextHeight(const std::string& text) = 0;

  // A picture stretched into the rectangle. A picture that cannot be decoded draws nothing.
  virtual void StretchDraw(const TPixelRect& rect, const TPicture& picture) = 0;

  // The device pixels that can show anything; drawing outside them is wasted.
  virtual TPixelRect VisibleArea() const = 0;
};

}  // namespace wexa
