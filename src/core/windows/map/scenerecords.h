// The map window's scene: one small record per drawn thing, in arrays with a used-entry count
// beside each, and the vertex layouts the buffers are written in. The layouts are byte
// formats (little-endian, IEEE singles) whose sizes and offsets the renderer relies on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/takken.h"

namespace wexa {

struct TKardonObject;
struct TKnooppunt;
struct TAansluiting;
struct TKabeldeel;
struct TMof;
struct TKMLOverlay;
struct TKMLImportObject;
struct TStation;
class TKaartNetwerkVenster;

// ---- Colours: 32-bit ARGB in the scene, $00BBGGRR in settings and the model ----
constexpr uint32_t PackARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
// -1 counts as black.
void ColorToRGB(int64_t colour, uint8_t& r, uint8_t& g, uint8_t& b);
// A model colour as scene colour with the given alpha.
uint32_t SceneColour(uint32_t colour, uint8_t alpha);

// ---- Vertex layouts ----
#pragma pack(push, 1)
struct TSceneVertex {  // XYZ, NORMAL, DIFFUSE
  float x, y, z, nx, ny, nz;
  uint32_t color;
};
struct TPointVertex {  // XYZ, PSIZE, DIFFUSE
  float x, y, z, size;
  uint32_t color;
};
struct TScreenVertex {  // XYZRHW, DIFFUSE
  float x, y, z, rhw;
  uint32_t color;
};
struct TTexturedScreenVertex {  // XYZRHW, DIFFUSE, TEX1
  float x, y, z, rhw;
  uint32_t color;
  float u, v;
};
struct TScreenQuadVertex {  // XYZRHW, TEX1
  float x, y, z, rhw, u, v;
};
#pragma pack(pop)
static_assert(sizeof(TSceneVertex) == 28 && offsetof(TSceneVertex, color) == 24);
static_assert(sizeof(TPointVertex) == 20 && offsetof(TPointVertex, color) == 16);
static_assert(sizeof(TScreenVertex) == 20 && offsetof(TScreenVertex, color) == 16);
static_assert(sizeof(TTexturedScreenVertex) == 28 && offsetof(TTexturedScreenVertex, u) == 20);
static_assert(sizeof(TScreenQuadVertex) == 24 && offsetof(TScreenQuadVertex, u) == 16);

// The flexible-vertex-format codes of the layouts, kept beside the bytes for the renderer.
enum TVertexFormaat : uint32_t {
  fvfSceneVertex = 0x52,
  fvfPointVertex = 0x62,
  fvfScreenVertex = 0x44,
  fvfTexturedScreenVertex = 0x144,
  fvfScreenQuadVertex = 0x104,
  fvfTekstVertex = 0x142,  // XYZ, DIFFUSE, TEX1: the scene's text quads (24 bytes)
};

// A vertex buffer as bytes: builders append whole vertices, the renderer uploads the bytes.
struct TVertexBytes {
  TVertexFormaat Formaat = fvfSceneVertex;
  uint32_t Stride = sizeof(TSceneVertex);
  std::vector<uint8_t> Bytes;
  template <class V>
  void Append(const V& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    Bytes.insert(Bytes.end(), p, p + sizeof(V));
  }
  std::size_t Count() const { return Stride ? Bytes.size() / Stride : 0; }
};

// ---- Sine and cosine tables: index Round(5000 a) for 0 <= a <= 2 pi ----
inline constexpr int32_t kHoekTabelMax = 31416;
const std::array<float, kHoekTabelMax + 1>& arSin();
const std::array<float, kHoekTabelMax + 1>& arCos();
// The direction of a line piece as the pair (sin a, cos a) of the tables; (dx, -dy) is then
// at right angles to the piece. A vertical piece going up, and one of zero length, get 3 pi / 2.
void LineDirection(float x1, float y1, float x2, float y2, float& dx, float& dy);

// ---- Scene records ----
struct TTakLine {
  TKardonObject* KardonObject{};
  const TGeoSerie* GeoSerie{};
  TKabeldeel* KabelDeel{};
  TKaartNetwerkVenster* NetwerkForm{};
  float x1{}, y1{}, x2{}, y2{}, dx{}, dy{};
  uint32_t color{};
};
struct TOntlading {
  float x1{}, y1{}, x2{}, y2{};
  int32_t volgnr{};
  float ontlading{};
};
struct TPQAnimatiePunt {
  TKardonObject* KardonObject{};
  float x1{}, y1{};
  char16_t PQType{};
  int32_t volgnr{}, volgnr2{};
  float circlewidth{};
};
struct TKnoopCircle {
  TKardonObject* KardonObject{};
  TKaartNetwerkVenster* NetwerkForm{};
  bool bPointed{};
  float x1{}, y1{}, x_org{}, y_org{}, circlewidth{}, angle{};
  uint32_t color{};
};
struct TGeoPuntCircle {
  TKardonObject* KardonObject{};
  TKaartNetwerkVenster* NetwerkForm{};
  TKabeldeel* KabelDeel{};
  bool bPointed{};
  float x1{}, y1{}, circlewidth{};
  uint32_t color{};
};
struct TMofCircle {
  TKardonObject* KardonObject{};
  TMof* Mof{};
  TKaartNetwerkVenster* NetwerkForm{};
  float x1{}, y1{}, circlewidth{};
  uint32_t color{};
};
struct TAansluitPunt {
  TAansluiting* Aansluiting{};
  TKaartNetwerkVenster* NetwerkForm{};
  float x1{}, y1{}, circlewidth{};
  uint32_t color{};
};
struct TTriangle {
  float x1{}, y1{}, x2{}, y2{}, x3{}, y3{};
  uint32_t color{};
};
struct TTriangleLine {
  float x1{}, y1{}, x2{}, y2{};
  uint32_t color{};
};
struct TCyclorama {
  std::string ImageID, ViewerID;
  float X{}, Y{}, circlewidth{};
  bool Active{};
  double ViewDir{};
  uint32_t color{};
};
enum class THeatMapType : uint8_t { hmCold, hmHot };
struct THeatMapCircle {
  float x{}, y{}, circlewidth{};
  uint32_t color1{}, color2{};
  THeatMapType heatmaptype{};
};
struct T3DObject {
  TKnooppunt* Knooppunt{};
  TKaartNetwerkVenster* NetwerkForm{};
  bool bCone{};
  float x{}, y{}, z{}, circlewidth{}, barheight{}, capheight{};
  uint32_t color1{}, color2{};
};
struct TMeasuredLine {
  uint32_t color{};
  double ProjX1{}, ProjY1{}, ProjX2{}, ProjY2{};
};
struct TImportLine {
  TKMLOverlay* KMLOverlay{};
  TKMLImportObject* KMLObject{};
  float x1{}, y1{}, x2{}, y2{}, dx{}, dy{};
  uint32_t color{};
};
struct TImportPunt {
  TKMLOverlay* KMLOverlay{};
  TKMLImportObject* KMLObject{};
  float x1{}, y1{}, circlewidth{}, perimeter{};
  uint32_t color{};
};
struct TPushpin {
  float x{}, y{};
  std::string Naam;
  uint32_t color{};
};
struct TParticlePosition {
  double IX{}, IY{};
};
struct TStationVertex {
  TStation* Station{};
  double x1{}, y1{}, x2{}, y2{};
};
struct TGPSMarker {
  double IX{}, IY{};
  int32_t Idx{};
};
struct TUnomFilterItem {
  double Unom = -1;
  bool Checked{};
};

// An array with its used-entry count: entries at and above Count are stale. Appending grows
// the array by Stap entries when it is full; arrays only grow until they are cleared.
template <class T, int32_t Stap = 10000>
struct TSceneArray {
  std::vector<T> Items;
  int32_t Count = 0;

  // index -1 appends; any other index is overwritten (bounds-checked), Count unchanged.
  T& Plaats(int32_t index);
  const T& operator[](int32_t i) const { return Items.at(static_cast<std::size_t>(i)); }
  T& operator[](int32_t i) { return Items.at(static_cast<std::size_t>(i)); }
  int32_t Length() const { return static_cast<int32_t>(Items.size()); }
  void Leeg() {
    Items.clear();
    Count = 0;
  }
};

// ---- The vertex buffers of the scene and the frame drawn from them ----
enum class TSceneBuffer : uint8_t {
  HairLine, ThickLine, TextureCircle, Geopunten, Mofpunten, Aansluitpunten, DrieDObject, KaderTriangle,
  Triangle, TriangleLine, HeatMap, ImportTriangle, Pushpin, Misc, Tekst,
  Stations, GPSCircle, MeasuredHairLine, ImportHairLine, ImportThickLine, Importpunten, ImportPerimeter,
  Uitklap, Deeltjes, PQPunten, Ontladingen,  // the fan's spokes, fireworks, power flow, discharge walls
  WijsLijnen,  // the pointed lines in their pulse width
  Cycloramas,  // the street-level panorama points
  // Screen layers: the play control, the screen texts, the lines and icons of the info panel.
  PlayControl, Tekst2D, InfoLijnen, InfoIconen,
  Aantal
};
struct TSceneBuffers {
  std::array<TVertexBytes, static_cast<std::size_t>(TSceneBuffer::Aantal)> B{};
  // Raised on every refill of a buffer, so a renderer uploads only what changed.
  std::array<uint32_t, static_cast<std::size_t>(TSceneBuffer::Aantal)> Versie{};
  TVertexBytes& operator[](TSceneBuffer b) { return B.at(static_cast<std::size_t>(b)); }
  const TVertexBytes& operator[](TSceneBuffer b) const { return B.at(static_cast<std::size_t>(b)); }
  // Empties the buffer for a refill in the given layout.
  TVertexBytes& Begin(TSceneBuffer b, TVertexFormaat formaat, uint32_t stride);
};

enum class TPrimitief : uint8_t { Punten, Lijnen, Driehoeken, Waaier, Strook };
// The pictures of the point layers; the renderer draws them itself.
enum class TPuntBeeld : uint8_t {
  Geen, Cirkel, CirkelHoog, Vierkant, VierkantHoog, Driehoek, Pushpin, Tekst,
  Vonk,    // a soft round spark, added to what lies under it
  Iconen,  // the player and panel pictures
};
// The cells of the icon picture, side by side in one row: the player's buttons, the info
// panel's end icons and flag, and a plain white cell.
enum TIcoon : uint8_t { icSkipTerug, icStapTerug, icSpeel, icPauze, icStapVooruit, icSkipVooruit, icKnoop,
                        icAansluiting, icVlag, icVlak, icAantal };
// One draw call of a frame: Aantal vertices from vertex Eerste of a buffer.
struct TTekenOproep {
  TSceneBuffer Buffer{};
  TPrimitief Soort{};
  int32_t Eerste = 0, Aantal = 0;
  TPuntBeeld Beeld = TPuntBeeld::Geen;
  float MaxPuntGrootte = 32;  // pixels
  bool Diepte = false;        // depth test (the 3D bars)
  bool Verlicht = false;      // lit by the camera's light (the 3D bars)
  bool Scherm = false;        // pre-transformed pixels (the head-up display)
  bool Gloed = false;         // drawn off screen and blurred onto the frame (glow), where effects exist
};
// The plain map where no tile is (red, green, blue), as the flat view paints it.
inline constexpr std::array<uint8_t, 3> kEffenKaart{236, 236, 230};
struct TSceneFrame {
  std::array<float, 16> View{}, Proj{}, ProjBars{};  // row-vector matrices, depth 0..1
  std::array<float, 3> Oog{};
  // What the frame is cleared to (ARGB): the plain map where no tile is, under the veil, or
  // the opaque veil when the tiles are hidden.
  uint32_t Achtergrond = 0xFF000000;
  uint32_t SluierKleur = 0xFF000000;  // the veil's colour (ARGB)
  uint8_t Sluier = 0;                 // veil opacity over the tiles
  // The ground as it shows where no tile is (the plain map under the veil): the fog's colour.
  uint32_t Grond = 0xFF000000;
  bool Tegels = true;
  bool Mist = false;
  float MistStart = 0, MistEind = 0;
  bool HeatMap = false;  // the heat-map pass on the HeatMap buffer
  std::vector<TTekenOproep> Oproepen;
};

// The scene of the map window: its record arrays, filled by the scene conversion and the
// interaction, read by the buffer builders.
struct TKaartScene {
  TSceneArray<TTakLine> TakLines, UitklapLijnen, PointedLines;
  TSceneArray<TImportLine> ImportLines;
  int32_t gImportLinesHair = 0, gImportLinesThick = 0;
  TSceneArray<TKnoopCircle> KnoopCircles;
  int32_t gPointedKnoopCircles = 0;
  TSceneArray<TImportPunt> ImportPunten;
  int32_t gImportPerimeters = 0;
  TSceneArray<T3DObject> DrieDObjects;
  TSceneArray<TGeoPuntCircle> Geopunten;
  TSceneArray<TMofCircle> Mofpunten;
  int32_t gPointedMofCircles = 0;
  TSceneArray<TAansluitPunt> Aansluitpunten;
  TSceneArray<TPushpin> PushPins;
  TSceneArray<TStationVertex, 1> Stations;
  TSceneArray<TCyclorama> Cycloramas;
  TSceneArray<THeatMapCircle> HeatMapCircles;
  TSceneArray<TTriangle> Triangles, ImportTriangles, KaderTriangles;
  TSceneArray<TTriangleLine> TriangleLines;
  TSceneArray<TPQAnimatiePunt> PQAnimatiePunten;
  int32_t gPQAnimatiePuntenAan = 0;
  TSceneArray<TOntlading> Ontladingen;
  TSceneArray<TMeasuredLine> MeasuredLines;
  std::array<TUnomFilterItem, 51> UnomFilter{};  // entries 1..50
  TSceneBuffers Buffers;
  TSceneFrame Frame;
};

// ---- Append routines: index -1 appends, another index overwrites that entry ----
void AddNetworkLines(TSceneArray<TTakLine>& lines, float x1, float y1, float x2, float y2, TKardonObject* object,
                     const TGeoSerie* geoSerie, TKabeldeel* kabelDeel, TKaartNetwerkVenster* venster, int32_t index);
void AddImportLine(TSceneArray<TImportLine>& lines, float x1, float y1, float x2, float y2, TKMLImportObject* object,
                   TKMLOverlay* overlay, int32_t index);
void AddKnoopCircle(TKaartScene& s, TKardonObject* object, TKaartNetwerkVenster* venster, float x, float y,
                    float circlewidth, int32_t index);
void AddGeopunt(TKaartScene& s, TKardonObject* object, TKabeldeel* kabelDeel, float x, float y, float circlewidth,
                TKaartNetwerkVenster* venster, int32_t index);
void AddMofpunt(TKaartScene& s, TKardonObject* branch, TMof* mof, float x, float y, float circlewidth,
                TKaartNetwerkVenster* venster, int32_t index);
void AddAansluitpunt(TKaartScene& s, TAansluiting* aansluiting, TKaartNetwerkVenster* venster, float x, float y,
                     float circlewidth, int32_t index);
// tileSize and coordSysteem size the perimeter disc of a new placemark.
void AddImportPunt(TKaartScene& s, TKMLImportObject* object, TKMLOverlay* overlay, float x, float y,
                   float circlewidth, int32_t index, int32_t tileSize, int32_t coordSysteem);
void Add3DObject(TKaartScene& s, uint32_t color1, uint32_t color2, float x, float y, float z, float circlewidth,
                 float barheight, float capheight, bool bCone, TKnooppunt* knooppunt, TKaartNetwerkVenster* venster);
void AddPQAnimatiePunt(TKaartScene& s, int32_t volgnr, int32_t volgnr2, float x, float y, float circlewidth,
                       TKardonObject* object, char16_t pqType, int32_t index);
void AddOntlading(TSceneArray<TOntlading>& a, int32_t volgnr, float x1, float y1, float x2, float y2,
                  float ontlading, int32_t index);
void AddMeasuredLine(TSceneArray<TMeasuredLine>& a, uint32_t colour, double x1, double y1, double x2, double y2,
                     int32_t index);
void AddPushpin(TKaartScene& s, uint32_t colour, const std::string& naam, float x, float y);
void AddCyclorama(TKaartScene& s, const std::string& imageID, int32_t index, float X, float Y, float circlewidth);
void AddHeatMapCircle(TKaartScene& s, uint32_t color1, uint32_t color2, float x, float y, float circlewidth,
                      THeatMapType type, int32_t index);
void AddTriangle(TSceneArray<TTriangle>& a, uint32_t colour, float x1, float y1, float x2, float y2, float x3,
                 float y3, int32_t index);
void AddTriangleLine(TSceneArray<TTriangleLine>& a, uint32_t colour, float x1, float y1, float x2, float y2,
                     int32_t index);
void AddStation(TKaartScene& s, TStation* station);

// Empties every record array that points into a network or its window (lines, circles,
// joints, connection points, geo points, bars, PQ points), so that no record outlives the
// network it was built from.
void LeegNetwerkRecords(TKaartScene& s);

}  // namespace wexa
