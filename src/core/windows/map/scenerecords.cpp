/*
 * Fills the scene's record arrays and supplies what the vertex builders share: the sine and cosine
 * tables, the colour conversion and the restart of a vertex buffer. An Add routine gets its slot
 * from Plaats, which appends or overwrites, and then writes the fields it was given; fields it
 * does not write keep what the slot held. Network and import lines also store a direction from
 * LineDirection, so that a builder can widen them without trigonometry. Records hold bare pointers
 * to model objects and do not own them, so LeegNetwerkRecords has to run before a network goes
 * away.
 */
#include "core/windows/map/scenerecords.h"

#include <cmath>
#include <numbers>

#include "core/windows/map/overlays.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Must stay the same type as the std::array in the header's declarations of arSin and arCos.
template <class T>
using Tabel = std::array<T, kHoekTabelMax + 1>;

// Entry i holds f(i / 5000), so neighbouring entries are 0.0002 radians apart. The last index,
// 31416, is 2 pi x 5000 = 31415.93 rounded up, so a full turn still has an entry.
template <class F>
Tabel<float> MaakTabel(F f) {
  Tabel<float> t{};
  for (int32_t i = 0; i <= kHoekTabelMax; ++i) t[static_cast<std::size_t>(i)] = static_cast<float>(f(i / 5000.0));
  return t;
}

std::size_t HoekIndex(double a) {
  const double i = std::nearbyint(5000 * a);
  // Written as a negated range test so that NaN, which fails both comparisons, throws as well. The
  // test has to come before the cast, which is undefined for values that do not fit.
  if (!(i >= 0 && i <= kHoekTabelMax)) throw std::out_of_range("angle table index");
  return static_cast<std::size_t>(i);
}
}  // namespace

// Returns the slot to fill. An append may resize Items, so a reference from an earlier call must
// not be kept across it. The slot is not reset: a new one starts with the record's defaults, an
// overwritten one keeps its old fields.
template <class T, int32_t Stap>
T& TSceneArray<T, Stap>::Plaats(int32_t index) {
  // The bound is the allocated length, not Count, so an index between the two is accepted. A
  // negative index other than -1 becomes a huge unsigned value and throws.
  if (index != -1) return Items.at(static_cast<std::size_t>(index));
  // The first append to an empty array makes 10000 default records and uses entry 0, leaving Count
  // at 1; Stations, with Stap 1, grows by one record each time.
  if (Count >= Length()) Items.resize(static_cast<std::size_t>(CheckedAdd(Length(), Stap)));
  T& t = Items.at(static_cast<std::size_t>(Count));
  Count = CheckedAdd(Count, 1);
  return t;
}

// Plaats is defined in this source file, so other files can link only against the instantiations
// listed here. A new record type, or another Stap, needs its own line.
template struct TSceneArray<TTakLine>;
template struct TSceneArray<TImportLine>;
template struct TSceneArray<TKnoopCircle>;
template struct TSceneArray<TImportPunt>;
template struct TSceneArray<T3DObject>;
template struct TSceneArray<TGeoPuntCircle>;
template struct TSceneArray<TMofCircle>;
template struct TSceneArray<TAansluitPunt>;
template struct TSceneArray<TPushpin>;
template struct TSceneArray<TStationVertex, 1>;
template struct TSceneArray<TCyclorama>;
template struct TSceneArray<THeatMapCircle>;
template struct TSceneArray<TTriangle>;
template struct TSceneArray<TTriangleLine>;
template struct TSceneArray<TPQAnimatiePunt>;
template struct TSceneArray<TOntlading>;
template struct TSceneArray<TMeasuredLine>;

void ColorToRGB(int64_t colour, uint8_t& r, uint8_t& g, uint8_t& b) {
  // The parameter is 64 bits wide so that -1 stays distinct from the 32-bit value 0xFFFFFFFF. Red
  // is the low byte: 0x00102030 gives r = 0x30, g = 0x20, b = 0x10.
  const uint32_t c = colour == -1 ? 0u : static_cast<uint32_t>(colour);
  r = static_cast<uint8_t>(c & 0xFF);
  g = static_cast<uint8_t>((c >> 8) & 0xFF);
  b = static_cast<uint8_t>((c >> 16) & 0xFF);
}

// Swaps red and blue on the way: colour 0x000000FF with alpha 128 becomes 0x80FF0000.
uint32_t SceneColour(uint32_t colour, uint8_t alpha) {
  uint8_t r, g, b;
  ColorToRGB(colour, r, g, b);
  return PackARGB(alpha, r, g, b);
}

const Tabel<float>& arSin() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language makes this initialisation happen once, even with several threads.
  static const Tabel<float> t = MaakTabel([](double a) { return std::sin(a); });
  return t;
}

const Tabel<float>& arCos() {
  static const Tabel<float> t = MaakTabel([](double a) { return std::cos(a); });
  return t;
}

// The angle comes from the slope alone, so a sloping piece gets the same direction whichever end
// comes first. From (0, 0) to (1, -1), atan gives -0.785, which the shift makes 5.498, index
// 27489, and so dx = -0.707 and dy = 0.707. A NaN coordinate ends in the exception of HoekIndex.
void LineDirection(float x1, float y1, float x2, float y2, float& dx, float& dy) {
  const double dX = static_cast<double>(x2) - x1, dY = static_cast<double>(y2) - y1;
  double a;
  if (dX != 0) a = std::atan(dY / dX);
  else a = dY >= 0 ? 3 * std::numbers::pi / 2 : std::numbers::pi / 2;
  while (a < 0) a += 2 * std::numbers::pi;
  const std::size_t i = HoekIndex(a);
  dx = arSin()[i];
  dy = arCos()[i];
}

void AddNetworkLines(TSceneArray<TTakLine>& lines, float x1, float y1, float x2, float y2, TKardonObject* object,
                     const TGeoSerie* geoSerie, TKabeldeel* kabelDeel, TKaartNetwerkVenster* venster, int32_t index) {
  // The colour is not set here: an appended line has colour 0 until someone fills it in, an
  // overwritten one keeps its own.
  TTakLine& l = lines.Plaats(index);
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
  l.KardonObject = object;
  l.GeoSerie = geoSerie;
  l.KabelDeel = kabelDeel;
  l.NetwerkForm = venster;
  LineDirection(x1, y1, x2, y2, l.dx, l.dy);
}

void AddImportLine(TSceneArray<TImportLine>& lines, float x1, float y1, float x2, float y2, TKMLImportObject* object,
                   TKMLOverlay* overlay, int32_t index) {
  TImportLine& l = lines.Plaats(index);
  l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
  l.KMLObject = object;
  l.KMLOverlay = overlay;
  LineDirection(x1, y1, x2, y2, l.dx, l.dy);
}

void AddKnoopCircle(TKaartScene& s, TKardonObject* object, TKaartNetwerkVenster* venster, float x, float y,
                    float circlewidth, int32_t index) {
  TKnoopCircle& k = s.KnoopCircles.Plaats(index);
  k.KardonObject = object;
  k.NetwerkForm = venster;
  k.x1 = x, k.y1 = y, k.circlewidth = circlewidth;
  // An overwritten circle loses its pointed mark, while x_org, y_org, angle and color stay as they
  // were.
  k.bPointed = false;
}

void AddGeopunt(TKaartScene& s, TKardonObject* object, TKabeldeel* kabelDeel, float x, float y, float circlewidth,
                TKaartNetwerkVenster* venster, int32_t index) {
  TGeoPuntCircle& g = s.Geopunten.Plaats(index);
  g.KardonObject = object;
  g.KabelDeel = kabelDeel;
  g.NetwerkForm = venster;
  g.x1 = x, g.y1 = y, g.circlewidth = circlewidth;
  g.bPointed = false;
}

void AddMofpunt(TKaartScene& s, TKardonObject* branch, TMof* mof, float x, float y, float circlewidth,
                TKaartNetwerkVenster* venster, int32_t index) {
  TMofCircle& m = s.Mofpunten.Plaats(index);
  m.KardonObject = branch;
  m.Mof = mof;
  m.NetwerkForm = venster;
  m.x1 = x, m.y1 = y, m.circlewidth = circlewidth;
}

void AddAansluitpunt(TKaartScene& s, TAansluiting* aansluiting, TKaartNetwerkVenster* venster, float x, float y,
                     float circlewidth, int32_t index) {
  TAansluitPunt& a = s.Aansluitpunten.Plaats(index);
  a.Aansluiting = aansluiting;
  a.NetwerkForm = venster;
  a.x1 = x, a.y1 = y, a.circlewidth = circlewidth;
}

void AddImportPunt(TKaartScene& s, TKMLImportObject* object, TKMLOverlay* overlay, float x, float y,
                   float circlewidth, int32_t index, int32_t tileSize, int32_t coordSysteem) {
  TImportPunt& p = s.ImportPunten.Plaats(index);
  p.KMLObject = object;
  p.KMLOverlay = overlay;
  p.x1 = x, p.y1 = y, p.circlewidth = circlewidth;
  // Only a new placemark gets a perimeter, so moving one by its index keeps its disc and does not
  // count it twice. The tileSize test also guards the division below.
  if (index == -1 && overlay && overlay->PmRadius > 0 && tileSize > 0) {
    // With PmRadius 100 and tileSize 200, the perimeter is 0.5 for coordSysteem 0 and 0.825 for
    // any other value.
    const double straal = coordSysteem == 0 ? overlay->PmRadius : overlay->PmRadius * 1.65;
    p.perimeter = static_cast<float>(straal / tileSize);
    s.gImportPerimeters = CheckedAdd(s.gImportPerimeters, 1);
  }
}

void Add3DObject(TKaartScene& s, uint32_t color1, uint32_t color2, float x, float y, float z, float circlewidth,
                 float barheight, float capheight, bool bCone, TKnooppunt* knooppunt, TKaartNetwerkVenster* venster) {
  // Bars can only be appended; to change the set, the array is emptied and filled again.
  T3DObject& o = s.DrieDObjects.Plaats(-1);
  o.color1 = color1, o.color2 = color2;
  o.x = x, o.y = y, o.z = z;
  o.circlewidth = circlewidth, o.barheight = barheight, o.capheight = capheight;
  o.bCone = bCone;
  o.Knooppunt = knooppunt;
  o.NetwerkForm = venster;
}

void AddPQAnimatiePunt(TKaartScene& s, int32_t volgnr, int32_t volgnr2, float x, float y, float circlewidth,
                       TKardonObject* object, char16_t pqType, int32_t index) {
  TPQAnimatiePunt& p = s.PQAnimatiePunten.Plaats(index);
  p.volgnr = volgnr, p.volgnr2 = volgnr2;
  p.x1 = x, p.y1 = y, p.circlewidth = circlewidth;
  p.KardonObject = object;
  p.PQType = pqType;
}

void AddOntlading(TSceneArray<TOntlading>& a, int32_t volgnr, float x1, float y1, float x2, float y2,
                  float ontlading, int32_t index) {
  TOntlading& o = a.Plaats(index);
  o.volgnr = volgnr;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  o.ontlading = ontlading;
}

void AddMeasuredLine(TSceneArray<TMeasuredLine>& a, uint32_t colour, double x1, double y1, double x2, double y2,
                     int32_t index) {
  TMeasuredLine& m = a.Plaats(index);
  m.color = colour;
  m.ProjX1 = x1, m.ProjY1 = y1, m.ProjX2 = x2, m.ProjY2 = y2;
}

void AddPushpin(TKaartScene& s, uint32_t colour, const std::string& naam, float x, float y) {
  TPushpin& p = s.PushPins.Plaats(-1);
  p.color = colour;
  p.Naam = naam;
  p.x = x, p.y = y;
}

void AddCyclorama(TKaartScene& s, const std::string& imageID, int32_t index, float X, float Y, float circlewidth) {
  TCyclorama& c = s.Cycloramas.Plaats(index);
  c.ImageID = imageID;
  c.X = X, c.Y = Y, c.circlewidth = circlewidth;
  // All three channels are equal, so this grey reads the same in either byte order. Overwriting an
  // entry sets it again but leaves ViewerID, Active and ViewDir alone.
  c.color = 0x808080;
}

void AddHeatMapCircle(TKaartScene& s, uint32_t color1, uint32_t color2, float x, float y, float circlewidth,
                      THeatMapType type, int32_t index) {
  THeatMapCircle& h = s.HeatMapCircles.Plaats(index);
  h.color1 = color1, h.color2 = color2;
  h.x = x, h.y = y, h.circlewidth = circlewidth;
  h.heatmaptype = type;
}

void AddTriangle(TSceneArray<TTriangle>& a, uint32_t colour, float x1, float y1, float x2, float y2, float x3,
                 float y3, int32_t index) {
  TTriangle& t = a.Plaats(index);
  t.color = colour;
  t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
}

void AddTriangleLine(TSceneArray<TTriangleLine>& a, uint32_t colour, float x1, float y1, float x2, float y2,
                     int32_t index) {
  TTriangleLine& t = a.Plaats(index);
  t.color = colour;
  t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2;
}

// Has to come before the first Append of a refill, since Count() divides by the stride set here:
// 560 bytes at stride 28 are 20 vertices. Clearing the vector keeps its capacity, so a refill of
// similar size need not allocate.
TVertexBytes& TSceneBuffers::Begin(TSceneBuffer b, TVertexFormaat formaat, uint32_t stride) {
  TVertexBytes& v = (*this)[b];
  v.Formaat = formaat;
  v.Stride = stride;
  v.Bytes.clear();
  // Raised before the new vertices are written, so an upload should wait until the builder is
  // done; one made halfway would store the new version with only part of the bytes.
  ++Versie.at(static_cast<std::size_t>(b));
  return v;
}

// Sets only the pointer; the coordinates of the new entry stay 0.
void AddStation(TKaartScene& s, TStation* station) { s.Stations.Plaats(-1).Station = station; }

void LeegNetwerkRecords(TKaartScene& s) {
  // The three line arrays share one type and can go through one loop; the others differ in type
  // and need a call each. Import, pushpin, station and panorama records are left alone.
  for (auto* a : {&s.TakLines, &s.UitklapLijnen, &s.PointedLines}) a->Leeg();
  s.KnoopCircles.Leeg();
  s.Geopunten.Leeg();
  s.Mofpunten.Leeg();
  s.Aansluitpunten.Leeg();
  s.DrieDObjects.Leeg();
  s.PQAnimatiePunten.Leeg();
  // These counters describe entries of the arrays just emptied and must drop to 0 with them.
  // gImportPerimeters stays, because ImportPunten is not emptied here.
  s.gPointedKnoopCircles = s.gPointedMofCircles = s.gPQAnimatiePuntenAan = 0;
}

}  // namespace wexa
