/*
 * Lays lines of text out in sheet units around an anchor and writes them on a canvas. An offset
 * does two jobs: it moves the origin away from the anchor, and its sign and size choose whether
 * the text is centred on that origin, ends there or starts there. The block and segment painters
 * take their line boxes from the same helpers as the box queries, so a change to a helper moves
 * both the drawn text and the reported box. These painters test a line's estimated box against the
 * clip first, and only then measure the line on the canvas and place it in pixels by its measured
 * width. The slanted and cell painters work out their own positions.
 */
#include "core/drawing/tekstblok.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/model/geometry.h"
#include "platform/checked.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

// Shared by all painters through SetTextBlockFont, which reads it in print modes only; a value
// once set holds for every later print drawing until it is set or reset.
float DrawingDpiFactor = 1.0f;

// At 72 dpi the factor is 96 / 72 = 1.33, so a text of size 10 at zoom 1 gets a font size of 13.
void SetPrintScaleFromDpi(int32_t dpi) { DrawingDpiFactor = dpi > 0 ? 96.0f / static_cast<float>(dpi) : 1.0f; }
void ResetPrintScale() { DrawingDpiFactor = 1.0f; }

void SetTextBlockFont(const TDrawContext& dc, const TTextLook& look) {
  const double scale = IsPrintMode(dc.Mode) ? dc.Zoom * static_cast<double>(DrawingDpiFactor) : dc.Zoom;
  SetCanvasFontName(dc.Canvas, look.Font, RoundHalfEven<int32_t>(look.Size * scale));
  // In a mode other than 0, 1 and 2 neither branch runs and the canvas keeps the font colour it
  // had.
  if (dc.Mode == 1)
    SetCanvasFontColor(dc.Canvas, clBlack);
  else if (dc.Mode == 0 || dc.Mode == 2)
    SetCanvasFontColor(dc.Canvas, look.Colour);
  SetCanvasFontStyle(dc.Canvas, look.Style);
}

namespace {

// Counts characters, not bytes, so an accented letter is no wider than a plain one: four
// characters at size 10 give 10 x 1.3 x 4 = 52. The result needs no canvas and does not depend on
// the font or the zoom.
int32_t EstimatedWidth(int32_t size, const std::string& line) {
  return RoundHalfEven<int32_t>(size * TextCharWidthFactor * static_cast<double>(Utf8Length(line)));
}

// The whole distance is rounded once, so errors do not add up down a block: two lines of size 5
// are 15 units, where two separately rounded pitches of 7.5 would give 14 or 16. The line count
// may be negative or fractional, as StackedTop passes distances above the origin too.
int32_t Pitch(int32_t size, double lines) { return RoundHalfEven<int32_t>(lines * TextLineHeightFactor * size); }

// The box helpers and the painters both ask this one test; if they used different limits, a line
// would be written beside the box reported for it.
bool Centred(int32_t offset) { return std::abs(offset) <= 3; }

// The extent of a line of estimated width W placed by the offset d from x0: centred,
// ending at the anchor (d at most 0) or starting at it.
void AlignedExtent(int32_t x0, int32_t d, int32_t W, int32_t& lo, int32_t& hi) {
  // The halves are whole divisions, so an odd width loses a unit here: a width of 13 gives x0 - 6
  // to x0 + 6.
  if (Centred(d)) {
    lo = x0 - W / 2;
    hi = x0 + W / 2;
  } else if (d <= 0) {
    lo = x0 - W;
    hi = x0;
  } else {
    lo = x0;
    hi = x0 + W;
  }
}

// The top of line k of n stacked by the offset dy from y0 (centred, above or below).
int32_t StackedTop(int32_t y0, int32_t dy, int32_t k, int32_t n, int32_t size) {
  if (Centred(dy)) return y0 + Pitch(size, 2.0 * k - n) / 2;
  // Offsets of -3 to 3 are handled above, so this means -4 or less. The last line's bottom comes
  // to y0: two lines of size 10 start at y0 - 30 and y0 - 15.
  if (dy < 1) return y0 - Pitch(size, n - k);
  return y0 + Pitch(size, k);
}

// Writes each line that passes the clip test; the font is set before the first one.
class TBlockWriter {
 public:
  TBlockWriter(const TDrawContext& dc, const TTextLook& look) : dc_(dc), look_(look) {}
  bool Visible(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    return DoesPointPairBoxOverlapRect(left, top, right, bottom, dc_.Clip);
  }
  void Write(int32_t px, int32_t py, const std::string& text, double angle) {
    EnsureFont();
    DrawTextAngled(dc_.Canvas, px, py, text, angle);
  }
  int32_t Width(const std::string& text) {
    EnsureFont();
    return dc_.Canvas.TextWidth(text);
  }
  int32_t Height(const std::string& text) {
    EnsureFont();
    return dc_.Canvas.TextHeight(text);
  }

 private:
  // Called before measuring as well as before writing, because the measured size depends on the
  // canvas font. Setting it late leaves the canvas font untouched for a block with no visible
  // text.
  void EnsureFont() {
    if (fontSet_) return;
    SetTextBlockFont(dc_, look_);
    fontSet_ = true;
  }
  // Only references are held, so a writer must not outlive the context and look it was made with;
  // the painters keep it as a local for one block.
  const TDrawContext& dc_;
  const TTextLook& look_;
  bool fontSet_ = false;
};

}  // namespace

namespace {

// The box of line i of a block of n lines laid out by DrawTextBlock, the line W wide.
TRect BlockLineBox(int32_t W, int32_t i, int32_t n, int32_t B, bool upsideDown, int32_t x0, int32_t y0, int32_t dx,
                   int32_t dy, bool vertical) {
  const int32_t k = upsideDown ? n - 1 - i : i;
  const int32_t P = Pitch(B, 1);
  TRect r;
  if (!vertical) {
    AlignedExtent(x0, dx, W, r.Left, r.Right);
    r.Top = StackedTop(y0, dy, k, n, B);
    r.Bottom = r.Top + P;
  } else {
    // For vertical text the axes change roles: dy aligns each line along its length and dx stacks
    // the lines from left to right. The stacking uses i and not k, so the upside-down flag has no
    // effect here.
    AlignedExtent(y0, dy, W, r.Top, r.Bottom);
    r.Left = StackedTop(x0, dx, i, n, B);
    r.Right = r.Left + P;
  }
  return r;
}

// How the lines of a segment's block lie: level and centred over the middle, running upward along
// a vertical segment, or level beside a vertical segment.
enum TSegmentLineKind { slHorizontal, slUpward, slBeside };

// The estimated box of line i of a middle block laid out by DrawSegmentTextBlock.
TRect SegmentLineBox(int32_t W, int32_t i, int32_t n, int32_t B, bool upsideDown, int32_t x0, int32_t y0,
                     int32_t dx, int32_t dy, TSegmentLineKind kind) {
  const int32_t k = upsideDown ? n - 1 - i : i;
  const int32_t P = Pitch(B, 1);
  TRect r;
  if (kind == slHorizontal) {
    // Only dy matters for the layout here: the line is centred on x0 whatever dx is, though dx has
    // already moved x0 itself.
    r.Left = x0 - W / 2;
    r.Right = x0 + W / 2;
    r.Top = StackedTop(y0, dy, k, n, B);
    r.Bottom = r.Top + P;
  } else if (kind == slUpward) {
    // The mirror case: each line is centred on y0 whatever dy is, and dx decides on which side of
    // the segment the lines stack.
    r.Top = y0 - W / 2;
    r.Bottom = y0 + W / 2;
    r.Left = StackedTop(x0, dx, i, n, B);
    r.Right = r.Left + P;
  } else {
    AlignedExtent(x0, dx, W, r.Left, r.Right);
    // Beside a vertical segment the stack is centred on y0 for every dy, while dx chooses the
    // side.
    r.Top = y0 + Pitch(B, 2.0 * k - n) / 2;
    r.Bottom = r.Top + P;
  }
  return r;
}

TSegmentLineKind SegmentLineKind(int32_t x1, int32_t y1, int32_t x2, int32_t y2, bool vertical) {
  // Only a truly vertical segment uses the vertical flag. A slanted or level one, and one whose
  // two ends coincide, gets level text.
  if (!(x1 == x2 && y1 != y2)) return slHorizontal;
  return vertical ? slUpward : slBeside;
}

// The union of the boxes of the lines that hold text; false when none does.
template <class F>
bool UnionOfLineBoxes(const TStringList& lines, F box, TRect& rect) {
  bool any = false;
  for (int32_t i = 0; i < lines.Count(); ++i) {
    // An empty line adds no box but still takes up its row, since the others keep their index and
    // the count n includes it.
    if (lines[i].empty()) continue;
    const TRect r = box(lines[i], i);
    if (!any) {
      rect = r;
      any = true;
    } else {
      rect = {std::min(rect.Left, r.Left), std::min(rect.Top, r.Top), std::max(rect.Right, r.Right),
              std::max(rect.Bottom, r.Bottom)};
    }
  }
  return any;
}

}  // namespace

namespace {

// The width callback gets both the line and its index, so the same layout serves estimated widths,
// widths from the advance table and widths looked up in a list made beforehand.
template <class Width>
bool BlockBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t anchorX, int32_t anchorY, int32_t dx,
              int32_t dy, bool vertical, Width width, TRect& rect) {
  const int32_t n = lines.Count();
  const int32_t x0 = CheckedAdd(anchorX, dx), y0 = CheckedAdd(anchorY, dy);
  return UnionOfLineBoxes(
      lines,
      [&](const std::string& line, int32_t i) {
        return BlockLineBox(width(line, i), i, n, size, upsideDown, x0, y0, dx, dy, vertical);
      },
      rect);
}

// The origin is the segment's middle plus the offset. The middle is halved before the offset is
// added, exactly as in DrawSegmentTextBlock; another order could shift the box by a unit from the
// text.
template <class Width>
bool SegmentBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t x1, int32_t y1, int32_t x2,
                int32_t y2, int32_t dx, int32_t dy, bool vertical, Width width, TRect& rect) {
  const int32_t n = lines.Count();
  const int32_t x0 = CheckedAdd(CheckedAdd(x1, x2) / 2, dx);
  const int32_t y0 = CheckedAdd(CheckedAdd(y1, y2) / 2, dy);
  const TSegmentLineKind kind = SegmentLineKind(x1, y1, x2, y2, vertical);
  return UnionOfLineBoxes(
      lines,
      [&](const std::string& line, int32_t i) {
        return SegmentLineBox(width(line, i), i, n, size, upsideDown, x0, y0, dx, dy, kind);
      },
      rect);
}

// The advance of the printable ASCII characters in Liberation Sans, the metric stand-in of
// Arial (and of Helvetica), in thousandths of the font's size, from the space on.
constexpr int16_t SansAdvance[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,   // P to _
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,   // ` to o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p to ~

// Which width rule applies to a font: the advance table, one fixed advance, or the plain estimate.
enum TFontWidths { fwSans, fwMono, fwUnknown };

// The widths a stored font name is drawn with: the sans and serif stand-ins of Arial and Times
// (a serif line is no wider than a sans one), the mono one of Courier; of another font nothing
// is known.
TFontWidths FontWidthsOf(const std::string& font) {
  // Only ASCII capitals are lowered, so the match does not depend on a locale. The whole name must
  // match: "Arial" in any case is found, "Arial Narrow" is not and falls back to the estimate. An
  // empty name counts as sans.
  std::string f;
  for (const char c : font) f += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (f.empty() || f == "arial" || f == "liberation sans" || f == "helvetica" || f == "times new roman" ||
      f == "liberation serif")
    return fwSans;
  if (f == "courier new" || f == "liberation mono" || f == "courier") return fwMono;
  return fwUnknown;
}

}  // namespace

// "Ab" in Arial at size 10 has advances 667 + 556 = 1223, so 12.23 x 96 / 72 x 1.2 = 19.57,
// rounded up to 20; in bold it is 24. In an unknown font it is the estimate, 26.
int32_t GetDrawnLineWidth(const std::string& line, int32_t size, const std::string& font, int32_t style) {
  const TFontWidths widths = FontWidthsOf(font);
  if (widths == fwUnknown) return EstimatedWidth(size, line);
  // Thousandths of the font's size: per character its advance, a wide letter's where the
  // table has none (two for a character of the scripts written in squares).
  int64_t advance = 0;
  for (size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    // The lead byte tells how many bytes the UTF-8 character takes, so each character is counted
    // once. A sequence cut off at the end of the line steps past the size and simply ends the
    // loop.
    const size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (widths == fwMono)
      advance += 600;
    else if (c >= 32 && c < 127)
      advance += SansAdvance[c - 32];
    else
      advance += bytes >= 3 && c >= 0xE2 ? 1000 : 722;
    i += bytes;
  }
  // A text size is drawn at 96/72 of it in pixels per sheet unit; bold runs up to a fifth wider;
  // and at a zoom where the font's size in points or pixels rounds up, or its advances round up
  // to whole pixels, a line is up to a fifth longer still.
  const double bold = (style & 1) != 0 ? 1.2 : 1.0;
  return int32_t(std::ceil(double(advance) / 1000.0 * std::abs(double(size)) * 96.0 / 72.0 * bold * 1.2));
}

bool GetTextBlockBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t anchorX, int32_t anchorY,
                     int32_t dx, int32_t dy, bool vertical, TRect& rect) {
  return BlockBox(lines, size, upsideDown, anchorX, anchorY, dx, dy, vertical,
                  [&](const std::string& line, int32_t) { return EstimatedWidth(size, line); }, rect);
}

bool GetSegmentTextBlockBox(const TStringList& lines, int32_t size, bool upsideDown, int32_t x1, int32_t y1,
                            int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical, TRect& rect) {
  return SegmentBox(lines, size, upsideDown, x1, y1, x2, y2, dx, dy, vertical,
                    [&](const std::string& line, int32_t) { return EstimatedWidth(size, line); }, rect);
}

bool GetDrawnTextBlockBox(const TStringList& lines, const TTextLook& look, int32_t anchorX, int32_t anchorY,
                          int32_t dx, int32_t dy, bool vertical, TRect& rect) {
  return BlockBox(lines, look.Size, look.UpsideDown, anchorX, anchorY, dx, dy, vertical,
                  [&](const std::string& line, int32_t) { return GetDrawnLineWidth(line, look.Size, look.Font, look.Style); },
                  rect);
}

bool GetDrawnSegmentTextBlockBox(const TStringList& lines, const TTextLook& look, int32_t x1, int32_t y1, int32_t x2,
                                 int32_t y2, int32_t dx, int32_t dy, bool vertical, TRect& rect) {
  return SegmentBox(lines, look.Size, look.UpsideDown, x1, y1, x2, y2, dx, dy, vertical,
                    [&](const std::string& line, int32_t) { return GetDrawnLineWidth(line, look.Size, look.Font, look.Style); },
                    rect);
}

// The result has one entry per line, empty lines included, so that it can be indexed with the
// line's own number.
std::vector<int32_t> GetDrawnLineWidths(const TStringList& lines, const TTextLook& look) {
  std::vector<int32_t> widths(size_t(lines.Count()));
  for (int32_t i = 0; i < lines.Count(); ++i) widths[size_t(i)] = GetDrawnLineWidth(lines[i], look.Size, look.Font, look.Style);
  return widths;
}

// The widths must come from these same lines with the same size, font and style: they are indexed
// by line number without a check. The anchor, offset and direction may differ from call to call.
bool GetDrawnTextBlockBox(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                          int32_t anchorX, int32_t anchorY, int32_t dx, int32_t dy, bool vertical, TRect& rect) {
  return BlockBox(lines, look.Size, look.UpsideDown, anchorX, anchorY, dx, dy, vertical,
                  [&](const std::string&, int32_t i) { return widths[size_t(i)]; }, rect);
}

bool GetDrawnSegmentTextBlockBox(const TStringList& lines, const std::vector<int32_t>& widths, const TTextLook& look,
                                 int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical,
                                 TRect& rect) {
  return SegmentBox(lines, look.Size, look.UpsideDown, x1, y1, x2, y2, dx, dy, vertical,
                    [&](const std::string&, int32_t i) { return widths[size_t(i)]; }, rect);
}

int64_t GetTextBlockSpan(const TStringList& lines, int32_t size) {
  size_t longest = 0;  // bytes, never fewer than characters
  // Taking bytes avoids decoding the text and can only make the result larger. With two lines, the
  // longest 10 bytes, at size 10 it is 130 + 30 + 2 = 162.
  for (int32_t i = 0; i < lines.Count(); ++i) longest = std::max(longest, lines[i].size());
  const double s = std::abs(double(size));
  return int64_t(std::ceil(s * TextCharWidthFactor * double(longest))) +
         int64_t(std::ceil(s * TextLineHeightFactor * lines.Count())) + 2;
}

void DrawTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t anchorX,
                   int32_t anchorY, int32_t dx, int32_t dy, bool vertical) {
  const int32_t n = lines.Count();
  if (n == 0) return;
  const int32_t B = look.Size;
  const int32_t x0 = CheckedAdd(anchorX, dx), y0 = CheckedAdd(anchorY, dy);
  TBlockWriter out(dc, look);
  for (int32_t i = 0; i < n; ++i) {
    const std::string& line = lines[i];
    // The estimated box decides on clipping and gives the edges to write from; the measured width
    // TW then corrects the starting point in pixels, so that real text is centred or ends exactly
    // where the estimate was meant to.
    const TRect box = BlockLineBox(EstimatedWidth(B, line), i, n, B, look.UpsideDown, x0, y0, dx, dy, vertical);
    const int32_t left = box.Left, right = box.Right, top = box.Top, bottom = box.Bottom;
    if (!out.Visible(left, top, right, bottom)) continue;
    if (line.empty()) continue;
    const int32_t TW = out.Width(line);
    if (vertical) {
      // At 90 degrees a line is written from its lower end upward. Centred it starts half its
      // width below y0, before the anchor it starts at the box's bottom, and after the anchor it
      // starts TW below the top so that it ends there.
      if (Centred(dy))
        out.Write(dc.X(left), dc.Y(y0) + TW / 2, line, 90);
      else if (dy < 1)
        out.Write(dc.X(left), dc.Y(bottom), line, 90);
      else
        out.Write(dc.X(left), dc.Y(top) + TW, line, 90);
    } else if (look.UpsideDown) {
      // At 180 degrees the writing starts at the line's lower right corner and runs to the left,
      // hence the bottom edge and the added width.
      if (Centred(dx))
        out.Write(dc.X(x0) + TW / 2, dc.Y(bottom), line, 180);
      else if (dx < 1)
        out.Write(dc.X(right), dc.Y(bottom), line, 180);
      else
        out.Write(dc.X(left) + TW, dc.Y(bottom), line, 180);
    } else {
      if (Centred(dx))
        out.Write(dc.X(x0) - TW / 2, dc.Y(top), line, 0);
      else if (dx < 1)
        out.Write(dc.X(right) - TW, dc.Y(top), line, 0);
      else
        out.Write(dc.X(left), dc.Y(top), line, 0);
    }
  }
}

void DrawSegmentTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x1,
                          int32_t y1, int32_t x2, int32_t y2, int32_t dx, int32_t dy, bool vertical) {
  const int32_t n = lines.Count();
  if (n == 0) return;
  const int32_t B = look.Size;
  const int32_t x0 = CheckedAdd(CheckedAdd(x1, x2) / 2, dx);
  const int32_t y0 = CheckedAdd(CheckedAdd(y1, y2) / 2, dy);
  // Chosen once for the block, from the segment's ends and not from the text, and used for both
  // the boxes and the writing below.
  const TSegmentLineKind kind = SegmentLineKind(x1, y1, x2, y2, vertical);
  TBlockWriter out(dc, look);
  for (int32_t i = 0; i < n; ++i) {
    const std::string& line = lines[i];
    const TRect box = SegmentLineBox(EstimatedWidth(B, line), i, n, B, look.UpsideDown, x0, y0, dx, dy, kind);
    const int32_t left = box.Left, right = box.Right, top = box.Top, bottom = box.Bottom;
    if (!out.Visible(left, top, right, bottom) || line.empty()) continue;
    const int32_t TW = out.Width(line);
    if (kind == slUpward) {
      out.Write(dc.X(left), dc.Y(y0) + TW / 2, line, 90);
    } else if (kind == slHorizontal || Centred(dx)) {
      // Level text is centred for every dx; text beside a vertical segment only when dx is within
      // the centring limit.
      if (look.UpsideDown)
        out.Write(dc.X(x0) + TW / 2, dc.Y(bottom), line, 180);
      else
        out.Write(dc.X(x0) - TW / 2, dc.Y(top), line, 0);
    } else if (look.UpsideDown) {
      out.Write(dx < 1 ? dc.X(right) : dc.X(left) + TW, dc.Y(bottom), line, 180);
    } else {
      out.Write(dx < 1 ? dc.X(right) - TW : dc.X(left), dc.Y(top), line, 0);
    }
  }
}

void DrawSlantedTextBlock(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x,
                          int32_t y, int32_t dx, int32_t dy) {
  const int32_t n = lines.Count();
  if (n == 0) return;
  // The sine and cosine of 45 degrees: a length along or across the slant covers this share of it
  // on each axis.
  constexpr double c = 0.7071;
  const double B = look.Size;
  const int32_t x0 = CheckedAdd(x, dx), y0 = CheckedAdd(y, dy);
  // The step on each axis to a line m pitches further down the stack, which runs to the lower
  // right, square to the text. At size 10 one line is 11 and two are 21.
  auto D = [&](double m) { return RoundHalfEven<int32_t>(m * TextLineHeightFactor * B * c); };
  const int32_t band = RoundHalfEven<int32_t>(TextLineHeightFactor * B * c);
  TBlockWriter out(dc, look);
  for (int32_t i = 0; i < n; ++i) {
    const std::string& line = lines[i];
    const int32_t k = look.UpsideDown ? n - 1 - i : i;
    const double chars = static_cast<double>(Utf8Length(line));
    const int32_t E = RoundHalfEven<int32_t>(B * TextCharWidthFactor * chars * c);
    const int32_t E2 = RoundHalfEven<int32_t>(B * TextCharWidthFactor * chars / 2 * c);
    int32_t sx, sy, row;
    // Only the signs count here, without a centring limit, and 0 goes with the positive side. With
    // equal signs the block lies wholly to the upper left or lower right and its lines are centred
    // along the slant; with opposite signs the stack is centred and the lines end at the origin
    // (row 1) or start there (row 2).
    if (dx < 0 && dy < 0) {
      sx = x0 - D(n - k);
      sy = y0 - D(n - k);
      row = 0;
    } else if (dx < 0) {
      const int32_t m = RoundHalfEven<int32_t>((k - n / 2.0) * TextLineHeightFactor * B * c);
      sx = x0 + m;
      sy = y0 + m;
      row = 1;
    } else if (dy < 0) {
      const int32_t m = RoundHalfEven<int32_t>((k - n / 2.0) * TextLineHeightFactor * B * c);
      sx = x0 + m;
      sy = y0 + m;
      row = 2;
    } else {
      sx = x0 + D(k);
      sy = y0 + D(k);
      row = 3;
    }
    // The estimated start of the line, used only for the clip test. Going back along text that
    // rises to the right means going left and down, so x shrinks as y grows.
    int32_t tx = sx, ty = sy;
    if (row == 0 || row == 3) {
      tx -= E2;
      ty += E2;
    } else if (row == 1) {
      tx -= E;
      ty += E;
    }
    // From its start the line rises by E and reaches E to the right, and its thickness adds one
    // band to the right and downward; together these give the upright box around the slanted line.
    if (!out.Visible(tx, ty - E, tx + band + E, ty + band) || line.empty()) continue;
    const int32_t TW = out.Width(line);
    int32_t shiftX = 0, shiftY = 0;
    if (row == 0 || row == 3) {
      shiftX = -RoundHalfEven<int32_t>(TW / 2.0 * c);
      shiftY = RoundHalfEven<int32_t>(TW / 2.0 * c);
    } else if (row == 1) {
      shiftX = -RoundHalfEven<int32_t>(TW * c);
      shiftY = RoundHalfEven<int32_t>(TW * c);
    }
    // The shift repeats the step back of tx and ty, now with the measured width and in pixels, so
    // it is added after the conversion from sheet units.
    const int32_t px = dc.X(sx) + shiftX, py = dc.Y(sy) + shiftY;
    if (look.UpsideDown) {
      const int32_t TH = out.Height(line);
      const int32_t h = RoundHalfEven<int32_t>(TH * c), w = RoundHalfEven<int32_t>(TW * c);
      // Turned half round, the text must start at the opposite corner to cover the same strip: its
      // width takes that corner right and up, its height right and down. With TW 40 and TH 10, w
      // is 28 and h is 7, so the start moves 35 right and 21 up.
      out.Write(px + h + w, py + h - w, line, -135);
    } else {
      out.Write(px, py, line, 45);
    }
  }
}

void DrawCellText(const TDrawContext& dc, const TStringList& lines, const TTextLook& look, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2, int32_t mx, int32_t my) {
  // The cell is tested as a whole, so once it is in view every line is written, with no clip test
  // per line.
  if (!DoesPointPairBoxOverlapRect(x1, y1, x2, y2, dc.Clip)) return;
  SetTextBlockFont(dc, look);
  const TPixelRect cell{dc.X(x1), dc.Y(y1), dc.X(x2), dc.Y(y2)};
  const int32_t px = dc.X(CheckedAdd(x1, mx));
  for (int32_t j = 0; j < lines.Count(); ++j) {
    // The line's distance stays a fraction up to this call instead of going through Pitch: at size
    // 5 the second line lies 7.5 units down, not a rounded 8.
    const int32_t py = SheetToPixel(dc.OffsetY, dc.Zoom, look.Size * TextLineHeightFactor * j + y1 + my);
    dc.Canvas.TextRect(cell, px, py, lines[j]);
  }
}

}  // namespace wexa
