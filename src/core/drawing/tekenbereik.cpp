#include "core/drawing/tekenbereik.h"

#include <cmath>
#include <cstdlib>

#include "core/model/geometry.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

constexpr double LineHeightFactor = 1.5;
constexpr double CharWidthFactor = 0.75;
constexpr double Diagonal = 0.7071;
constexpr int32_t CentredOffset = 3;

int32_t R(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Height H and width W of a block; false when all its lines are blank.
bool BlockSize(const TStringList& lines, int32_t size, double& h, double& w) {
  bool any = false;
  size_t longest = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    any = any || !IsBlankText(lines[i]);
    longest = std::max(longest, Utf8Length(lines[i]));
  }
  if (!any) return false;
  h = lines.Count() * size * LineHeightFactor;
  w = static_cast<double>(longest) * size * CharWidthFactor;
  return true;
}

// One axis placed from anchor a by the offset rule.
void PlaceAxis(int32_t a, int32_t offset, double extent, int32_t& from, int32_t& to) {
  const int32_t e = R(extent);
  if (std::abs(offset) <= CentredOffset) {
    from = a - e / 2;
    to = a + e / 2;
  } else if (offset < 0) {
    from = a - e;
    to = a;
  } else {
    from = a;
    to = a + e;
  }
}

}  // namespace

void TDrawingExtent::AddPoint(int32_t x, int32_t y) {
  if (!Found) {
    Rect = TRect{x - 1, y - 1, x + 1, y + 1};
    Found = true;
    return;
  }
  ExtendRectToPoint(x, y, Rect);
}

void TDrawingExtent::AddRect(const TRect& r) {
  AddPoint(r.Left, r.Top);
  AddPoint(r.Right, r.Bottom);
}

bool GetTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x, int32_t y, int32_t ox,
                      int32_t oy, TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  PlaceAxis(x + ox, ox, vertical ? h : w, rect.Left, rect.Right);
  PlaceAxis(y + oy, oy, vertical ? w : h, rect.Top, rect.Bottom);
  return true;
}

bool GetMidTextBlockRect(const TStringList& lines, int32_t size, bool vertical, int32_t x1, int32_t y1, int32_t x2,
                         int32_t y2, int32_t ox, int32_t oy, TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  const int32_t ax = (x1 + x2) / 2 + ox;
  const int32_t ay = (y1 + y2) / 2 + oy;
  if (x1 == x2 && y1 != y2) {
    PlaceAxis(ay, 0, vertical ? w : h, rect.Top, rect.Bottom);
    PlaceAxis(ax, ox, vertical ? h : w, rect.Left, rect.Right);
  } else {
    PlaceAxis(ax, 0, w, rect.Left, rect.Right);
    PlaceAxis(ay, oy, h, rect.Top, rect.Bottom);
  }
  return true;
}

bool GetSlantedTextBlockRect(const TStringList& lines, int32_t size, int32_t x, int32_t y, int32_t ox, int32_t oy,
                             TRect& rect) {
  double h = 0, w = 0;
  if (!BlockSize(lines, size, h, w)) return false;
  const int32_t ax = x + ox, ay = y + oy;
  const double c = Diagonal;
  if (ox < 0 && oy < 0) {
    rect = {ax - R(h * c) - R(w / 2 * c), ay - R(h * c) - R(w / 2 * c), ax + R(w / 2 * c), ay + R(w / 2 * c)};
  } else if (ox < 0) {
    rect = {ax - R(h / 2 * c) - R(w * c), ay - R(h / 2 * c), ax + R(h / 2 * c), ay + R(h / 2 * c) + R(w * c)};
  } else if (oy < 0) {
    rect = {ax - R(h / 2 * c), ay - R(h / 2 * c) - R(w * c), ax + R(h / 2 * c) + R(w * c), ay + R(h / 2 * c)};
  } else {
    rect = {ax - R(w / 2 * c), ay - R(w / 2 * c), ax + R(h * c) + R(w / 2 * c), ay + R(h * c) + R(w / 2 * c)};
  }
  return true;
}

bool IsSideTextVertical(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t ox, int32_t oy, bool middle) {
  if (ProgramOptions == nullptr || !ProgramOptions->VerticaleTeksten) return false;
  if (x1 != x2 || y1 == y2) return false;
  return std::abs(ox) < 10 && (middle || std::abs(oy) < 40);
}

}  // namespace wexa
