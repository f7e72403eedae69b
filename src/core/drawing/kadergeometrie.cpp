/*
 * Computes where frames lie, what lies inside them and how their corner list changes. The corner
 * points in Hoeken are the shared state: bounds and centre derive from the box around them, and a
 * picture frame adds the picture size that GetPictureSize reads from the file header. The
 * containment tests build on those bounds, and IsFrameInFrame reduces a frame to a few points that
 * it passes to IsPointInFrame. The setters replace or adjust the corners; the rectangle order
 * written by SetFrameRectangle is the one KeepFrameRectangular expects.
 */
#include "core/drawing/kadergeometrie.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/geometry.h"
#include "platform/checked.h"
#include "platform/picture.h"

namespace wexa {

namespace {

// The presentation owns its corners, so pointers to old THoekPunt objects are invalid after this
// call. The new points arrive as values and may have been computed from the old corners.
void ReplaceCorners(TKaderPresentatie& presentation, std::initializer_list<TPoint> points) {
  for (THoekPunt* h : presentation.Hoeken) delete h;
  presentation.Hoeken.clear();
  for (const TPoint& p : points) {
    auto* h = new THoekPunt;
    h->X = p.X;
    h->Y = p.Y;
    presentation.Hoeken.push_back(h);
  }
}

// Leaves box untouched when there are no corners, so a caller that ignores the result must
// initialise it first.
bool CornerBox(const TKaderPresentatie& presentation, TRect& box) {
  if (presentation.Hoeken.empty()) return false;
  box = {presentation.Hoeken[0]->X, presentation.Hoeken[0]->Y, presentation.Hoeken[0]->X, presentation.Hoeken[0]->Y};
  for (const THoekPunt* h : presentation.Hoeken) ExtendRectToPoint(h->X, h->Y, box);
  return true;
}

// Image header readers: the size an image file says it has, read without decoding it.
uint32_t BigEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  // The caller must have checked that at + bytes fits in b, as the index is not tested. The bytes
  // 01 2C give 1 * 256 + 44 = 300.
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}
// Same precondition as BigEndian, with the lowest byte first: 2C 01 gives 300.
uint32_t LittleEndian(std::string_view b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}

bool JpegSize(std::string_view b, uint32_t& w, uint32_t& h) {
  // Skips the two-byte start-of-image marker.
  size_t i = 2;
  // The width ends at i + 8, so this bound covers every read in the loop.
  while (i + 9 < b.size()) {
    if (static_cast<uint8_t>(b[i]) != 0xFF) return false;
    const uint8_t marker = static_cast<uint8_t>(b[i + 1]);
    // Extra FF bytes may pad the space before a marker; stepping one byte keeps the last FF as its
    // start.
    if (marker == 0xFF) {
      ++i;
      continue;
    }
    const uint32_t length = BigEndian(b, i + 2, 2);
    // C0 to CF are the frame headers that carry the size, except C4, C8 and CC, which have other
    // uses. After the marker come the length (2 bytes), the precision (1), the height and the
    // width, hence i + 5 and i + 7.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      h = BigEndian(b, i + 5, 2);
      w = BigEndian(b, i + 7, 2);
      return true;
    }
    // The length counts its own two bytes, so a smaller value is malformed. A segment of length 16
    // at i = 2 puts the next marker at 20.
    if (length < 2) return false;
    i += 2 + length;
  }
  return false;
}

// The number of an attribute such as width="120px" in the svg element; 0 when absent.
double SvgAttribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Demands white space before the name, so that stroke-width="2" is not taken for width.
    const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                      tag[at - 1] == '\r');
    size_t p = at + name.size();
    // Moves the search on before any continue; otherwise the same hit would be found forever.
    at = p;
    if (!wordStart) continue;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && tag[p] == ' ') ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    ++p;
    // strtod needs a terminated string, which a view into the file does not give, hence the short
    // copy. It stops at the unit, so 120px yields 120.
    const std::string value(tag.substr(p, std::min<size_t>(32, tag.size() - p)));
    return std::strtod(value.c_str(), nullptr);
  }
  return 0;
}

bool SvgSize(std::string_view b, uint32_t& w, uint32_t& h) {
  const size_t start = b.find("<svg");
  if (start == std::string_view::npos) return false;
  const size_t end = b.find('>', start);
  if (end == std::string_view::npos) return false;
  const std::string_view tag = b.substr(start, end - start);
  double width = SvgAttribute(tag, "width"), height = SvgAttribute(tag, "height");
  // If either attribute is unusable, both sizes come from the viewBox, so that width and height
  // share one source.
  if (width <= 0 || height <= 0) {
    const size_t vb = tag.find("viewBox");
    if (vb == std::string_view::npos) return false;
    const size_t q = tag.find_first_of("\"'", vb);
    if (q == std::string_view::npos) return false;
    const std::string numbers(tag.substr(q + 1, std::min<size_t>(80, tag.size() - q - 1)));
    char* p = nullptr;
    // The first two numbers are the origin and are read just to move p past them: "0 0 640 480"
    // gives 640 by 480.
    std::strtod(numbers.c_str(), &p);
    std::strtod(p, &p);
    width = std::strtod(p, &p);
    height = std::strtod(p, &p);
  }
  // Written as a negated whole so that NaN is refused too; the upper limit keeps the casts below
  // in range.
  if (!(width > 0 && height > 0 && width < 1e6 && height < 1e6)) return false;
  w = static_cast<uint32_t>(width + 0.5);
  h = static_cast<uint32_t>(height + 0.5);
  return true;
}

}  // namespace

// Writes width and height on success alone; on false the caller's values stay as they were.
bool GetPictureSize(const TPicture* picture, int32_t& width, int32_t& height) {
  if (picture == nullptr || picture->Empty()) return false;
  const std::string_view b(reinterpret_cast<const char*>(picture->Data.data()), picture->Data.size());
  uint32_t w = 0, h = 0;
  bool ok = false;
  switch (picture->Format) {
    case TPictureFormat::Png:
      // Width and height are the big-endian fields at offsets 16 and 20, so 24 bytes must be
      // present.
      ok = b.size() >= 24;
      if (ok) {
        w = BigEndian(b, 16, 4);
        h = BigEndian(b, 20, 4);
      }
      break;
    case TPictureFormat::Gif:
      ok = b.size() >= 10;
      if (ok) {
        w = LittleEndian(b, 6, 2);
        h = LittleEndian(b, 8, 2);
      }
      break;
    case TPictureFormat::Bmp:
      ok = b.size() >= 26;
      if (ok) {
        w = LittleEndian(b, 18, 4);
        // A negative height in a BMP means that the rows are stored top-down; the size is its
        // absolute value.
        h = static_cast<uint32_t>(std::abs(static_cast<int32_t>(LittleEndian(b, 22, 4))));
      }
      break;
    case TPictureFormat::Jpeg:
      ok = JpegSize(b, w, h);
      break;
    case TPictureFormat::Svg:
      ok = SvgSize(b, w, h);
      break;
    default:
      break;
  }
  // A size beyond a million units is no picture anyone placed on a sheet.
  if (!ok || w == 0 || h == 0 || w > 1000000 || h > 1000000) return false;
  width = static_cast<int32_t>(w);
  height = static_cast<int32_t>(h);
  return true;
}

bool GetFrameBounds(const TKader* frame, const TKaderPresentatie& presentation, TRect& bounds) {
  if (!CornerBox(presentation, bounds)) return false;
  int32_t w, h;
  if (presentation.Soort == ksAfbeelding && frame != nullptr && GetPictureSize(frame->Picture.get(), w, h)) {
    const int64_t a = presentation.AfbeeldingGrootte;
    // Dividing by 200 combines the percentage with the halving per side: a width of 300 at
    // AfbeeldingGrootte 50 adds 75 left and 75 right, 150 in total. The product is formed in 64
    // bits to avoid overflow.
    const int32_t dx = NarrowCast<int32_t>(int64_t(w) * a / 200), dy = NarrowCast<int32_t>(int64_t(h) * a / 200);
    bounds = {CheckedSub(bounds.Left, dx), CheckedSub(bounds.Top, dy), CheckedAdd(bounds.Right, dx),
              CheckedAdd(bounds.Bottom, dy)};
  }
  return true;
}

void GetFrameCentre(const TKaderPresentatie& presentation, TPoint& centre) {
  // The zeroed box makes the centre (0, 0) for a frame without corners.
  TRect box{};
  CornerBox(presentation, box);
  centre = {CheckedAdd(box.Left, box.Right) / 2, CheckedAdd(box.Top, box.Bottom) / 2};
}

void GetFrameCornerAverage(const TKaderPresentatie& presentation, TPoint& average) {
  average = {0, 0};
  if (presentation.Hoeken.empty()) return;
  // 64-bit sums keep many large coordinates from overflowing before the division.
  int64_t sx = 0, sy = 0;
  for (const THoekPunt* h : presentation.Hoeken) {
    sx += h->X;
    sy += h->Y;
  }
  const auto n = static_cast<int64_t>(presentation.Hoeken.size());
  average = {static_cast<int32_t>(sx / n), static_cast<int32_t>(sy / n)};
}

bool IsPointInFrame(int32_t x, int32_t y, const TKader* frame, const TKaderPresentatie& presentation) {
  switch (presentation.Soort) {
    case ksPolygoon: {
      const auto& h = presentation.Hoeken;
      // Counts the edges to the right of the point; an odd number means inside. In a square from 0
      // to 10, the point (5, 5) passes the edge at x = 10 but not the one at x = 0, so inside
      // flips once.
      bool inside = false;
      for (size_t i = 0; i < h.size(); ++i) {
        const THoekPunt* a = h[i == 0 ? h.size() - 1 : i - 1];
        const THoekPunt* b = h[i];
        // One end of the edge counts and the other does not, so a corner shared by two edges is
        // not counted twice on a line passing through it. Horizontal edges fail both tests, which
        // also rules out dividing by zero.
        if ((a->Y <= y && y < b->Y) || (b->Y <= y && y < a->Y)) {
          const double cross =
              a->X + static_cast<double>(int64_t(b->X - int64_t(a->X)) * (int64_t(y) - a->Y)) / (double(b->Y) - a->Y);
          if (x < cross) inside = !inside;
        }
      }
      return inside;
    }
    case ksEllips: {
      TRect b;
      return GetFrameBounds(frame, presentation, b) && IsPointInEllipse(x, y, b.Left, b.Top, b.Right, b.Bottom);
    }
    case ksAfbeelding:
    case ksRechtHoek: {
      TRect b;
      // The borders belong to the frame on all four sides.
      return GetFrameBounds(frame, presentation, b) && b.Left <= x && x <= b.Right && b.Top <= y && y <= b.Bottom;
    }
    default:
      return false;
  }
}

// Tests points, not edges: the corners of a polygon, the four extreme points of an ellipse, or the
// corners of the bounds for rectangles and pictures.
bool IsFrameInFrame(const TKader* a, const TKaderPresentatie& pa, const TKader* b, const TKaderPresentatie& pb) {
  switch (pa.Soort) {
    case ksPolygoon:
      // Without this check the loop would not run and an empty polygon would count as inside.
      if (pa.Hoeken.empty()) return false;
      for (const THoekPunt* h : pa.Hoeken)
        if (!IsPointInFrame(h->X, h->Y, b, pb)) return false;
      return true;
    case ksEllips: {
      TRect r;
      if (!GetFrameBounds(a, pa, r)) return false;
      const int32_t mx = CheckedAdd(r.Left, r.Right) / 2, my = CheckedAdd(r.Top, r.Bottom) / 2;
      return IsPointInFrame(mx, r.Top, b, pb) && IsPointInFrame(mx, r.Bottom, b, pb) &&
             IsPointInFrame(r.Left, my, b, pb) && IsPointInFrame(r.Right, my, b, pb);
    }
    case ksAfbeelding:
    case ksRechtHoek: {
      TRect r;
      if (!GetFrameBounds(a, pa, r)) return false;
      return IsPointInFrame(r.Left, r.Top, b, pb) && IsPointInFrame(r.Right, r.Top, b, pb) &&
             IsPointInFrame(r.Right, r.Bottom, b, pb) && IsPointInFrame(r.Left, r.Bottom, b, pb);
    }
    default:
      return false;
  }
}

// The order runs around the rectangle, so neighbours in the list share an X or a Y.
void SetFrameRectangle(TKaderPresentatie& presentation, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ReplaceCorners(presentation, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

void SetFramePoint(TKaderPresentatie& presentation, int32_t x, int32_t y) { ReplaceCorners(presentation, {{x, y}}); }

void SetFrameSizeFromContents(const TKader& frame, TKaderPresentatie& presentation, bool force) {
  TRect box{};
  const bool corners = CornerBox(presentation, box);
  // A box that is flat in either direction counts as having no size.
  const bool sized = corners && box.Left != box.Right && box.Top != box.Bottom;
  if (sized && !force) return;
  TPoint centre{};
  if (corners) GetFrameCentre(presentation, centre);
  int32_t pw = 0, ph = 0;
  if (presentation.Soort == ksAfbeelding && frame.Picture && GetPictureSize(frame.Picture.get(), pw, ph) && pw > 0 &&
      ph > 0) {
    // The picture is drawn around the outline's box; one point leaves exactly the picture.
    SetFramePoint(presentation, centre.X, centre.Y);
    return;
  }
  // Reached with force when there is no readable picture: an outline that already has a size is
  // kept.
  if (sized) return;
  const TStringList& lines = frame.Strings.Empty() ? frame.Tekst : frame.Strings;
  TRect text{};
  if (!GetTextBlockRect(lines, presentation.TekstGrootte, false, centre.X, centre.Y, 0, 0, text)) return;
  constexpr int32_t clearance = 20;  // one drawing-grid step
  // Including the centre in the minimum and maximum keeps it inside the new outline, wherever the
  // text box lies.
  SetFrameRectangle(presentation, SnapToDrawingGrid(CheckedSub(std::min(text.Left, centre.X), clearance)),
                    SnapToDrawingGrid(CheckedSub(std::min(text.Top, centre.Y), clearance)),
                    SnapToDrawingGrid(CheckedAdd(std::max(text.Right, centre.X), clearance)),
                    SnapToDrawingGrid(CheckedAdd(std::max(text.Bottom, centre.Y), clearance)));
}

// The corner must be one of the list and already hold its new position. If corner 0 moves, corner
// 1 takes its Y and corner 3 its X, while the opposite corner 2 stays put. Corners past the fourth
// have no effect on others.
void KeepFrameRectangular(TKaderPresentatie& presentation, const THoekPunt* moved) {
  auto& h = presentation.Hoeken;
  const auto it = std::find(h.begin(), h.end(), moved);
  if (it == h.end() || moved == nullptr) return;
  const size_t i = static_cast<size_t>(it - h.begin());
  auto setY = [&](size_t k, int32_t v) {
    // The check lets lists with fewer than four corners pass without an index out of range.
    if (k < h.size()) h[k]->Y = v;
  };
  auto setX = [&](size_t k, int32_t v) {
    if (k < h.size()) h[k]->X = v;
  };
  switch (i) {
    case 0:
      setY(1, moved->Y);
      setX(3, moved->X);
      break;
    case 1:
      setY(0, moved->Y);
      setX(2, moved->X);
      break;
    case 2:
      setX(1, moved->X);
      setY(3, moved->Y);
      break;
    case 3:
      setX(0, moved->X);
      setY(2, moved->Y);
      break;
    default:
      break;
  }
}

// Puts the new corner directly before p2. For the closing edge p2 is the first corner, so the new
// one goes to the front, which leaves the ring in the same order.
bool InsertFrameBend(TKaderPresentatie& presentation, const THoekPunt* p1, const THoekPunt* p2, int32_t x, int32_t y) {
  if (p1 == nullptr || p2 == nullptr) return false;
  auto& h = presentation.Hoeken;
  const auto at = std::find(h.begin(), h.end(), p2);
  if (at == h.end()) return false;
  const int32_t d = GetPointDistanceRounded(p1->X, p1->Y, x, y);
  const int32_t e = GetPointDistanceRounded(p1->X, p1->Y, p2->X, p2->Y);
  TPoint q;
  // The distance from p1 to the given point sets the place along the edge, and the bend stands a
  // quarter of the edge length to the side: 50 units for an edge of 200.
  GetPointInSegmentFrame(p1->X, p1->Y, p2->X, p2->Y, d, 0, e / 4, q);
  auto* corner = new THoekPunt;
  corner->X = SnapToDrawingGrid(q.X);
  corner->Y = SnapToDrawingGrid(q.Y);
  h.insert(at, corner);
  return true;
}

// Gives the first two corners in list order whose X matches exactly. Pointers without a match are
// null, and a third match is ignored.
void FindFrameCornersAtX(const TKaderPresentatie& presentation, int32_t x, THoekPunt*& first, THoekPunt*& second) {
  first = second = nullptr;
  for (THoekPunt* h : presentation.Hoeken)
    if (h->X == x) {
      if (first == nullptr)
        first = h;
      else if (second == nullptr)
        second = h;
    }
}

void FindFrameCornersAtY(const TKaderPresentatie& presentation, int32_t y, THoekPunt*& first, THoekPunt*& second) {
  first = second = nullptr;
  for (THoekPunt* h : presentation.Hoeken)
    if (h->Y == y) {
      if (first == nullptr)
        first = h;
      else if (second == nullptr)
        second = h;
    }
}

}  // namespace wexa
