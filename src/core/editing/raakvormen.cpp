/*
 * Decides whether a point hits a text, a note or a symbol by testing it against boxes computed
 * from the same anchors, offsets and sizes as the shapes. Straight text is taken line by line:
 * AlongRange gives the extent in the reading direction, AcrossRange the slot of the line, and
 * InBox judges the two together. For symbols on a segment the point is first turned into the
 * segment's own frame, so that a box at any angle becomes an upright one. No state is kept between
 * calls.
 */
#include "core/editing/raakvormen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

constexpr double HitCharWidthFactor = 0.75;
constexpr double HitLineHeightFactor = 1.5;
constexpr int32_t HitCentredOffset = 3;
constexpr double NoteHitTextSize = 10;
// The sine and cosine of 45 degrees to four digits: it projects a length along a slanted line onto
// either axis.
constexpr double HitSlant = 0.7071;
// Added on all four sides of a switchgear box, whatever the symbol's size, so that small symbols
// stay easy to hit.
constexpr int64_t SwitchgearMargin = 5;

// Coordinates are worked in 64 bits, so that offsets far out on the sheet cannot overflow.
int64_t Rnd(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// Corners may come in any order, which callers that mirror a box with a negative sign rely on.
// Bounds count as inside, so even a box without thickness can be hit.
bool InBox(int64_t px, int64_t py, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t margin = 0) {
  return px >= std::min(x1, x2) - margin && px <= std::max(x1, x2) + margin && py >= std::min(y1, y2) - margin &&
         py <= std::max(y1, y2) + margin;
}

// Along the text: centred, after or before the anchor by the offset.
void AlongRange(int64_t a, int32_t offset, int64_t extent, int64_t& from, int64_t& to) {
  // The anchor a already contains the offset; here the offset only picks the case. With a = 100
  // and extent 30, offset 0 gives 85..115, offset 10 gives 100..130 and offset -10 gives 70..100.
  if (std::abs(offset) <= HitCentredOffset) {
    from = a - extent / 2;
    to = a + extent / 2;
  } else if (offset > 0) {
    from = a;
    to = a + extent;
  } else {
    from = a - extent;
    to = a;
  }
}

// Across the lines: where line k of n, each h high, lies.
void AcrossRange(int64_t a, int32_t offset, double h, int32_t k, int32_t n, int64_t& from, int64_t& to) {
  if (std::abs(offset) <= HitCentredOffset)
    from = a + Rnd(h * (2 * k - n)) / 2;
  else if (offset > 0)
    from = a + Rnd(h * k);
  else
    from = a - Rnd(h * (n - k));
  // The end follows from the rounded start, so every line of a block has the same thickness.
  to = from + Rnd(h);
}

int64_t LineWidth(const std::string& line, int32_t size) {
  return Rnd(size * HitCharWidthFactor * static_cast<double>(Utf8Length(line)));
}

// How one block is laid out: whether its lines run as columns, and whether each axis follows
// its offset or is centred whatever the offset.
struct TBlockLayout {
  bool Columns{};
  bool CentreAlong{};
  bool CentreAcross{};
};

// Tests the lines one at a time, since each has its own width; the space beside a short line is no
// hit. x0 and y0 already include the offset, while ox and oy only choose the side. Passing 0
// instead forces centring on that axis. In columns the axes swap roles: the text extends along y
// and the lines advance along x.
bool IsPointInLaidOutBlock(int64_t px, int64_t py, int64_t x0, int64_t y0, int32_t ox, int32_t oy,
                           const TBlockLayout& layout, bool upsideDown, const TStringList& lines, int32_t size) {
  const int32_t n = lines.Count();
  const double h = size * HitLineHeightFactor;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t w = LineWidth(lines[i], size);
    int64_t x1, x2, y1, y2;
    if (layout.Columns) {
      AlongRange(y0, layout.CentreAlong ? 0 : oy, w, y1, y2);
      AcrossRange(x0, layout.CentreAcross ? 0 : ox, h, i, n, x1, x2);
    } else {
      const int32_t k = upsideDown ? n - 1 - i : i;
      AlongRange(x0, layout.CentreAlong ? 0 : ox, w, x1, x2);
      AcrossRange(y0, layout.CentreAcross ? 0 : oy, h, k, n, y1, y2);
    }
    if (InBox(px, py, x1, y1, x2, y2)) return true;
  }
  return false;
}

// Uses the sine of the angle between the line and the vector to the point. For the line (0,
// 0)-(10, 0) and point (3, 4) the distance is 5 and the sine 0.8, which gives 4. A point on (x1,
// y1) has distance 0, so its result is 0 whatever the angles are.
int64_t SignedDistance(int64_t px, int64_t py, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const float theta = static_cast<float>(GetVectorAngle(double(x2 - x1), double(y2 - y1)));
  const float phi = static_cast<float>(GetVectorAngle(double(px - x1), double(py - y1)));
  const double d = std::nearbyint(std::hypot(double(px - x1), double(py - y1)));
  return Rnd(std::sin(double(phi) - double(theta)) * d);
}

// The point in the frame of the segment from (x1, y1) toward (x2, y2): u along it, v across;
// d is the point's rounded distance from (x1, y1).
void TurnIntoSegment(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t d, int64_t& u,
                     int64_t& v) {
  // One operand is made double before subtracting, so the differences cannot overflow 32 bits. For
  // a segment running along x from (0, 0), point (3, 4) with d = 5 becomes u = 3, v = 4.
  const float theta = static_cast<float>(GetVectorAngle(double(x2) - x1, double(y2) - y1));
  const float phi = static_cast<float>(GetVectorAngle(double(px) - x1, double(py) - y1));
  const double a = double(phi) - double(theta);
  u = Rnd(std::cos(a) * d);
  v = Rnd(std::sin(a) * d);
}

// The switchgear frame: h the distance of the point from where the symbol sits, len the
// carrier segment's length, (u, v) the turned point.
struct TSwitchgearFrame {
  int32_t h{};
  int64_t len{};
  int64_t u{};
  int64_t v{};
  // h has to be set before the body runs, as the turn uses it as the length of the vector.
  TSwitchgearFrame(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
      : h(GetPointDistanceRounded(x1, y1, px, py)), len(GetPointDistanceRounded(x1, y1, x2, y2)) {
    TurnIntoSegment(px, py, x1, y1, x2, y2, h, u, v);
  }
  bool In(int64_t u1, int64_t u2, int64_t v1, int64_t v2) const {
    return InBox(u, v, u1, v1, u2, v2, SwitchgearMargin);
  }
};

}  // namespace

bool IsPointInTextBlock(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, bool vertical,
                        bool upsideDown, const TStringList& lines, int32_t size) {
  return IsPointInLaidOutBlock(px, py, int64_t(ax) + ox, int64_t(ay) + oy, ox, oy, {vertical, false, false},
                               upsideDown, lines, size);
}

bool IsPointInSingleLineText(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy,
                             const std::string& text, int32_t size) {
  TStringList lines;
  lines.Add(text);
  return IsPointInTextBlock(px, py, ax, ay, ox, oy, false, false, lines, size);
}

bool IsPointInMiddleTextBlock(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ox,
                              int32_t oy, bool vertical, bool upsideDown, const TStringList& lines, int32_t size) {
  // The midpoint is summed in 64 bits, so two far coordinates of the same sign cannot overflow;
  // halving an odd sum drops the fraction.
  const int64_t x0 = (int64_t(x1) + x2) / 2 + ox, y0 = (int64_t(y1) + y2) / 2 + oy;
  TBlockLayout layout;
  // A segment of zero length also lands here. Columns stays false, so the vertical flag has no
  // effect in this case.
  if (x1 != x2 || y1 == y2) {
    layout.CentreAlong = true;  // centred along the line whatever the offset
  } else if (vertical) {
    layout.Columns = true;
    layout.CentreAlong = true;
  } else {
    layout.CentreAcross = true;  // beside the vertical line, centred on its midpoint
  }
  return IsPointInLaidOutBlock(px, py, x0, y0, ox, oy, layout, upsideDown, lines, size);
}

bool IsPointInSlantedTextBlock(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, bool upsideDown,
                               const TStringList& lines, int32_t size) {
  const int32_t n = lines.Count();
  const double H = size * HitLineHeightFactor, c = HitSlant, half = n / 2.0;
  const int64_t x0 = int64_t(ax) + ox, y0 = int64_t(ay) + oy;
  // (sx, sy) is the upper left corner of a line's strip. The text runs from it by (+w, -w) and the
  // line's thickness by (+h, +h), so later slots shift right and down.
  for (int32_t i = 0; i < n; ++i) {
    const double len = size * HitCharWidthFactor * static_cast<double>(Utf8Length(lines[i]));
    const int32_t k = upsideDown ? n - 1 - i : i;
    int64_t sx, sy;
    // The signs of the offsets pick the placement, without the centring zone of straight text.
    // Both non-negative: the lines step away from the anchor, each centred along its length. With
    // size 10 and four characters, len is 30 and the start moves 11 left and 11 down.
    if (ox >= 0 && oy >= 0) {
      sx = x0 + Rnd(k * H * c) - Rnd(len / 2 * c);
      sy = y0 + Rnd(k * H * c) + Rnd(len / 2 * c);
    } else if (ox >= 0) {
      // The text starts at the anchor and rises away from it, with the lines spread evenly to both
      // sides.
      sx = x0 + Rnd((k - half) * H * c);
      sy = y0 + Rnd((k - half) * H * c);
    } else if (oy >= 0) {
      // The mirrored case: the start moves back by the full length, so the text ends at the
      // anchor.
      sx = x0 + Rnd((k - half) * H * c) - Rnd(len * c);
      sy = y0 + Rnd((k - half) * H * c) + Rnd(len * c);
    } else {
      // Counting n - k slots back puts the lower edge of the last slot at the anchor.
      sx = x0 - Rnd((n - k) * H * c) - Rnd(len / 2 * c);
      sy = y0 - Rnd((n - k) * H * c) + Rnd(len / 2 * c);
    }
    const int64_t w = Rnd(len * c), h = Rnd(H * c);
    // The upright box limits the ends, but its corners stick out beyond the slanted strip. The two
    // distances cut them off: the point must lie below the upper edge and above the lower one.
    // Points that round to distance 0 from an edge miss.
    if (InBox(px, py, sx, sy - w, sx + h + w, sy + h) && SignedDistance(px, py, sx, sy, sx + w, sy - w) > 0 &&
        SignedDistance(px, py, sx + h, sy + h, sx + h + w, sy + h - w) < 0)
      return true;
  }
  return false;
}

int32_t GetSignedDistanceToLine(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return static_cast<int32_t>(SignedDistance(px, py, x1, y1, x2, y2));
}

bool IsPointInNoteText(int32_t px, int32_t py, int32_t ax, int32_t ay, int32_t ox, int32_t oy, double zoom,
                       const std::string& note) {
  // A zoom that is not positive has no size on screen to keep.
  if (note.empty() || !(zoom > 0)) return false;
  // The note is one box: the longest line sets the width and the number of lines the height. A
  // trailing CR LF adds an empty last line, which still counts for the height.
  int32_t n = 0;
  int64_t w = 0;
  for (size_t start = 0;;) {
    const size_t end = note.find("\r\n", start);
    const std::string line = note.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Dividing by the zoom keeps the box constant on screen: at zoom 0.5 a line of six characters
    // is 60 sheet units wide and two lines are 64 high.
    w = std::max(w, Rnd(NoteHitTextSize * 0.5 / zoom * static_cast<double>(Utf8Length(line))));
    ++n;
    if (end == std::string::npos) break;
    start = end + 2;
  }
  const int64_t h = Rnd(n * (NoteHitTextSize * 1.6 / zoom));
  int64_t x1, x2, y1, y2;
  AlongRange(int64_t(ax) + ox, ox, w, x1, x2);
  AlongRange(int64_t(ay) + oy, oy, h, y1, y2);
  return InBox(px, py, x1, y1, x2, y2);
}

bool IsPointOnElementSymbol(int32_t px, int32_t py, const TElement& element, const TElementPresentatie& presentation,
                            int32_t margin) {
  int64_t r = int64_t(presentation.Grootte) * SymbolSizeUnit;
  int64_t k = GetElementSymbolLengthFactor(element);
  // A non-zero TekenSpecial replaces both the half width and the length factor that follow from
  // the size and the element.
  if (presentation.TekenSpecial != 0) {
    k = 2;
    r = std::abs(Rnd(presentation.TekenSpecial));
  }
  TSegment s;
  GetElementEndPoints(element, presentation, s);
  const int32_t d1 = GetPointDistanceRounded(s.X1, s.Y1, px, py);
  const int32_t d2 = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  if (d1 >= k * r + d2) return false;
  int64_t u, v;
  TurnIntoSegment(px, py, s.X1, s.Y1, s.X2, s.Y2, d1, u, v);
  // Along the line, u runs from 0 to d2 and only the margin gives it width. The symbol follows
  // from d2 on, r to either side, without the margin.
  return InBox(u, v, 0, 0, d2, 0, margin) || InBox(u, v, d2, -r, d2 + k * r, r);
}

bool IsPointOnBranchMiddleSymbol(int32_t px, int32_t py, const TTak& branch, const TTakPresentatie& presentation) {
  const uint8_t kind = GetBranchKindCode(&branch);
  if (kind != tkTrafo && kind != tkSpecialTrafo && kind != tkSmoorSpoel) return false;
  TSegment s;
  if (!GetBranchMiddleSegment(branch, presentation, s)) return false;
  const int32_t d1 = GetPointDistanceRounded(s.X1, s.Y1, px, py);
  const int32_t d2 = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
  if (d1 >= d2) return false;
  int64_t u, v;
  TurnIntoSegment(px, py, s.X1, s.Y1, s.X2, s.Y2, d1, u, v);
  const int64_t g = int64_t(presentation.Grootte) * SymbolSizeUnit;
  // The symbol is centred on the middle segment: with d2 = 200 and g = 20 a transformer covers
  // 70..130 and a choke coil 80..120.
  const int64_t length = (kind == tkSmoorSpoel ? 2 : 3) * g;
  return InBox(u, v, (d2 - length) / 2, -g, (d2 + length) / 2, g);
}

bool IsPointOnFuseSymbol(int32_t px, int32_t py, int32_t size, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t s = size;
  if (GetPointDistanceRounded(x1, y1, px, py) >= 10 * s + 40) return false;
  const TSwitchgearFrame f(px, py, x1, y1, x2, y2);
  // The centre lies 10 * s + 30 along the carrier, 50 for size 2, but on a shorter carrier it is
  // held at the end.
  const int64_t c = std::min(10 * s + 30, f.len);
  return f.In(c - 10 * s, c + 10 * s, -5 * s, 5 * s);
}

bool IsPointOnLoadSwitchSymbol(int32_t px, int32_t py, int32_t size, bool hasMakingCapacity, bool disconnector,
                               int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t s = size;
  if (GetPointDistanceRounded(x1, y1, px, py) >= 5 * s + 15) return false;
  const TSwitchgearFrame f(px, py, x1, y1, x2, y2);
  const int64_t c = std::min<int64_t>(f.len, 15);
  // A disconnector without making capacity is a thin bar: 5 to each side along the carrier at any
  // size, while its height across still grows with s.
  const int64_t half = disconnector && !hasMakingCapacity ? 5 : 5 * s;
  return f.In(c - half, c + half, -5 * s, 5 * s);
}

bool IsPointOnCircuitBreakerSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t relays, int32_t x1,
                                   int32_t y1, int32_t x2, int32_t y2) {
  const int64_t s = size;
  if (GetPointDistanceRounded(x1, y1, px, py) >= 30 * s + 15) return false;
  const TSwitchgearFrame f(px, py, x1, y1, x2, y2);
  const int64_t c = std::min<int64_t>(f.len, 15);
  // Relays lengthen the box on one side only. With size 2 and two relays R is 10, so v runs
  // -10..20, or -20..10 on the other side. Multiplying before halving keeps the loss to less than
  // one unit.
  const int64_t R = int64_t(relays) * s * 5 / 2;
  return otherSide ? f.In(c - 5 * s, c + 5 * s, -5 * s - R, 5 * s) : f.In(c - 5 * s, c + 5 * s, -5 * s, 5 * s + R);
}

bool IsPointOnFaultIndicatorSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t currentClass,
                                   int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t s = size;
  if (GetPointDistanceRounded(x1, y1, px, py) >= 30 * s + 25) return false;
  const TSwitchgearFrame f(px, py, x1, y1, x2, y2);
  const int64_t c = std::min<int64_t>(f.len, 25);
  const int64_t sign = otherSide ? -1 : 1;
  // The box starts 10 * s off the carrier and grows 5 * s per class. Class 0 leaves no thickness,
  // so only the margin can be hit. On the other side the bounds come in descending order, which
  // InBox sorts.
  return f.In(c - 5 * s / 2, c + 5 * s / 2, sign * 10 * s, sign * 5 * s * (int64_t(currentClass) + 2));
}

bool IsPointOnMeasuringFieldSymbol(int32_t px, int32_t py, int32_t size, bool otherSide, int32_t distance,
                                   bool voltageTransformer, bool currentTransformer1, bool currentTransformer2,
                                   int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t s = size, sign = otherSide ? -1 : 1;
  if (GetPointDistanceRounded(x1, y1, px, py) >= int64_t(distance) + 35 + 40 * s) return false;
  const TSwitchgearFrame f(px, py, x1, y1, x2, y2);
  // c moves outward as parts are found present. With size 2, distance 0 and a long carrier, the
  // voltage transformer is centred at 35, the first current transformer at 55 and the second at
  // 75. An absent part leaves its place to the next.
  int64_t c = std::min(int64_t(distance) + 35, f.len);
  if (voltageTransformer) {
    if (f.In(c - 5 * s, c + 5 * s, sign * 10 * s, sign * 35 * s)) return true;
    c = std::min(int64_t(distance) + 35 + 10 * s, f.len);
  }
  if (currentTransformer1) {
    if (f.In(c - 5 * s, c + 5 * s, -sign * 5 * s, sign * 15 * s)) return true;
    c += 10 * s;
  }
  return currentTransformer2 && f.In(c - 5 * s, c + 5 * s, -sign * 5 * s, sign * 15 * s);
}

}  // namespace wexa
