/*
 * Turns KML text into placemark objects, and visible overlays into labels, lines, points and discs
 * on the map, or into risk marks on connections. LoadKML fetches the file and passes its text to
 * ParseKML, which walks the XML tree while TLezer collects placemarks; they join the overlay when
 * the whole walk is done. Drawing takes two steps in a fixed order: BuildImportOverlays fills the
 * scene's buffers and line counters, then KMLOproepen derives its draw calls from those counts.
 * SetOverlayRisk works on the same point arrays, split into rings at the separators the reader put
 * in.
 */
#include "core/windows/map/kmloverlay.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/engineering/geo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/editing/selecteren.h"
#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The -1 for a character that is no hexadecimal digit is what ReadKMLColor tests before it
// combines digits.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Folds ASCII letters without using the locale, so the bytes of a UTF-8 character pass unchanged.
// Element names are compared in this form, which makes the reader indifferent to their case.
std::string Hoofdletters(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// The text as the reader sees it: white space runs made one blank, none at either end.
std::string Normaal(std::string_view s) {
  std::string uit;
  bool wit = false;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // The blank is held back until a next visible character, so a trailing run is never written;
      // with nothing written yet it is not held at all, which drops a leading run. Coordinate
      // tuples on separate lines thus end up one blank apart, as Inhoud needs to split them.
      wit = !uit.empty();
      continue;
    }
    if (wit) uit += ' ';
    wit = false;
    uit += c;
  }
  return uit;
}

double Getal(std::string_view veld) {
  double v = 0;
  const char* b = veld.data();
  const char* e = b + veld.size();
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over.
  if (b != e && *b == '+') ++b;
  const auto [p, fout] = std::from_chars(b, e, v);
  // A field that is no number, or no finite one, reads as 0.
  if (fout != std::errc() || p != e || !std::isfinite(v)) return 0;
  return v;
}

// Collects placemarks from element starts, element ends and texts, which must come in document
// order. A text arrives with the name of its direct parent alone, so the flags remember which
// enclosing elements are open: a COLOR inside LINESTYLE means something else than one inside
// POLYSTYLE.
struct TLezer {
  TKMLOverlay& overlay;
  // 0 converts the coordinates to RD, any other value to Mercator.
  int32_t coordSysteem;
  // Finished placemarks, owned here until ParseKML moves them into the overlay.
  std::vector<std::unique_ptr<TKMLImportObject>> objecten;
  // The placemark being read. It is null outside one, and Inhoud then ignores the text, so a
  // folder's name or a shared style has no effect.
  std::unique_ptr<TKMLImportObject> huidig;
  bool collectie = false, buiten = false, binnen = false, icoon = false, lijnStijl = false, vlakStijl = false,
       lijn = false, punt = false;

  void Start(const std::string& n) {
    if (n == "GEOMETRYCOLLECTION" || n == "MULTIGEOMETRY") collectie = true;
    else if (n == "OUTERBOUNDARYIS") buiten = true;
    else if (n == "INNERBOUNDARYIS") binnen = true;
    else if (n == "ICONSTYLE") icoon = true;
    else if (n == "LINESTYLE") lijnStijl = true;
    else if (n == "POLYSTYLE") vlakStijl = true;
    else if (n == "LINESTRING") lijn = true;
    else if (n == "POINT") punt = true;
    else if (n == "PLACEMARK") huidig = std::make_unique<TKMLImportObject>();
  }
  void Eind(const std::string& n) {
    // A placemark's data ends with it: what follows (a later folder's name) is not its.
    if (n == "PLACEMARK") {
      if (huidig) objecten.push_back(std::move(huidig));
    } else if (n == "LINESTRING") lijn = false;
    else if (n == "POINT") punt = false;
    else if (n == "POLYSTYLE") vlakStijl = false;
    else if (n == "LINESTYLE") lijnStijl = false;
    else if (n == "ICONSTYLE") icoon = false;
    else if (n == "OUTERBOUNDARYIS") buiten = false;
    else if (n == "INNERBOUNDARYIS") binnen = false;
    else if (n == "GEOMETRYCOLLECTION" || n == "MULTIGEOMETRY") collectie = false;
  }
  // Can run more than once for one element, since a CDATA section splits its text into several
  // nodes: a later NAME replaces the former, while later COORDINATES are appended.
  void Inhoud(const std::string& n, const std::string& tekst) {
    if (!huidig || tekst.empty()) return;
    TKMLImportObject& o = *huidig;
    if (n == "NAME") {
      o.Naam = tekst;
    } else if (n == "COLOR") {
      // A colour that is no aabbggrr text keeps the one there was.
      const auto c = ReadKMLColor(tekst);
      if (!c) return;
      // A colour outside these three styles is dropped.
      if (lijnStijl) o.LineColor = *c;
      else if (vlakStijl) o.FillColor = *c;
      else if (icoon) o.IconColor = *c;
    } else if (n == "COORDINATES") {
      // The open elements pick the array, a line string going before the polygon boundaries and
      // those before a point. Coordinates under none of the four are skipped.
      TPointArray* doel = lijn ? &o.LinePoints
                          : buiten ? &o.OuterPolygonPoints
                          : binnen ? &o.InnerPolygonPoints
                          : punt   ? &o.PinPoints
                                   : nullptr;
      if (!doel) return;
      // Inside a collection a coordinate list starts with a separator, so several geometries can
      // share one array without being joined by a line or taken for one ring. Pin points get none,
      // which lets KMLTeksten use their first entry as a real position.
      if (collectie && doel != &o.PinPoints) doel->push_back({0, 0, true});
      std::string_view rest(tekst);
      while (!rest.empty()) {
        // At the last tuple spatie is npos: substr then takes all that is left, and rest becomes
        // empty, which ends the loop.
        const std::size_t spatie = rest.find(' ');
        const std::string_view tupel = rest.substr(0, spatie);
        rest = spatie == std::string_view::npos ? std::string_view{} : rest.substr(spatie + 1);
        if (tupel.empty()) continue;
        // KML writes longitude before latitude, then an optional height that is ignored:
        // 5.1,52.0,0 gives lon 5.1 and lat 52.0. A tuple without a comma keeps latitude 0.
        const std::size_t k1 = tupel.find(',');
        const double lon = Getal(tupel.substr(0, k1));
        double lat = 0;
        if (k1 != std::string_view::npos) {
          const std::string_view r = tupel.substr(k1 + 1);
          lat = Getal(r.substr(0, r.find(',')));
        }
        double x = 0, y = 0;
        if (coordSysteem == 0) ConvertWGS84ToRD(x, y, lat, lon);
        else ConvertWGS84ToMercator(x, y, lat, lon);
        // A result that is not finite would spoil later distances and clipping, so the point
        // becomes 0,0 but keeps its place in the array.
        if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0;
        doel->push_back({static_cast<float>(x), static_cast<float>(y), false});
      }
    }
  }
};

// The rings of a point array: the runs between separators.
std::vector<TPointArray> Ringen(const TPointArray& a) {
  // Starts with one empty ring and opens another only after a filled one, so a leading or doubled
  // separator yields no empty ring. Separator, A, B, C, separator, D, E, F gives two rings of
  // three points; an empty array gives no rings.
  std::vector<TPointArray> r(1);
  for (const TPointF& p : a) {
    if (p.CollectionSeparator) {
      if (!r.back().empty()) r.emplace_back();
    } else {
      r.back().push_back(p);
    }
  }
  if (r.back().empty()) r.pop_back();
  return r;
}

}  // namespace

// The alpha digits are checked but not returned: 80112233 holds blue 11, green 22 and red 33, and
// gives 0x00112233.
std::optional<uint32_t> ReadKMLColor(std::string_view t) {
  if (t.size() != 8) return std::nullopt;
  for (char c : t)
    if (Hex(c) < 0) return std::nullopt;
  // Runs after all eight characters have passed the check above, so Hex cannot return -1 here.
  auto byte = [&](std::size_t i) { return static_cast<uint32_t>(Hex(t[i]) * 16 + Hex(t[i + 1])); };
  return byte(6) | (byte(4) << 8) | (byte(2) << 16);
}

bool ParseKML(TKMLOverlay& overlay, std::string_view tekst, int32_t coordSysteem, std::string& melding) {
  // Checked here as well as in LoadKML, because this function also takes a text that did not come
  // from a file.
  if (tekst.size() > kMaxKMLGrootte) {
    melding = Vertaal("Het KML-bestand is te groot:") + " " + overlay.FileName;
    return false;
  }
  pugi::xml_document doc;
  // Character references and the five named ones are read; a document type is kept as a
  // node only to be refused below, and no entity it declares is ever expanded.
  const pugi::xml_parse_result r = doc.load_buffer(tekst.data(), tekst.size(), pugi::parse_default | pugi::parse_doctype);
  if (!r) {
    melding = Vertaal("Het KML-bestand kan niet gelezen worden:") + " " + overlay.FileName + " (" + r.description() +
              ", " + Vertaal("positie") + " " + std::to_string(r.offset) + ")";
    return false;
  }
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype) {
      melding = Vertaal("Het KML-bestand bevat een documenttype (DTD); dat wordt niet gelezen:") + " " +
                overlay.FileName;
      return false;
    }
  // Made after the last refusal, so the returns above leave the overlay untouched.
  TLezer lezer{overlay, coordSysteem};
  // Depth first without recursion: a deeply nested file cannot exhaust the stack.
  struct TStap {
    pugi::xml_node node;
    bool eind;
  };
  // An element is put on the stack twice: first for its start, and then, with eind set, for its
  // end.
  std::vector<TStap> stapel;
  for (pugi::xml_node n = doc.last_child(); n; n = n.previous_sibling()) stapel.push_back({n, false});
  while (!stapel.empty()) {
    const TStap s = stapel.back();
    stapel.pop_back();
    const pugi::xml_node n = s.node;
    if (n.type() == pugi::node_element) {
      const std::string naam = Hoofdletters(n.name());
      if (s.eind) {
        lezer.Eind(naam);
        continue;
      }
      lezer.Start(naam);
      // The end marker goes under the children, so it is popped after the whole subtree. The
      // children are pushed last to first so that they come off in document order: for a PLACEMARK
      // with NAME and POINT the stack holds end, POINT, NAME, and NAME is read first.
      stapel.push_back({n, true});
      for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) stapel.push_back({c, false});
    } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      lezer.Inhoud(Hoofdletters(n.parent().name()), Normaal(n.value()));
    }
  }
  for (auto& o : lezer.objecten) overlay.KMLObjects.push_back(std::move(o));
  return true;
}

bool LoadKML(TKMLOverlay& overlay, int32_t coordSysteem, std::string& melding) {
  std::error_code ec;
  const std::filesystem::path pad(overlay.FileName);
  if (overlay.FileName.empty() || !std::filesystem::is_regular_file(pad, ec)) {
    melding = Vertaal("Het KML-bestand bestaat niet:") + " " + overlay.FileName;
    return false;
  }
  // The error code is tested before the size, since a failed file_size returns a value that is no
  // size.
  const auto grootte = std::filesystem::file_size(pad, ec);
  if (ec || grootte > kMaxKMLGrootte) {
    melding = Vertaal("Het KML-bestand is te groot:") + " " + overlay.FileName;
    return false;
  }
  // Binary mode keeps the number of bytes read equal to the size asked for above. A file that has
  // become shorter in between fails the read and is refused.
  std::ifstream in(pad, std::ios::binary);
  std::string tekst(static_cast<std::size_t>(grootte), '\0');
  if (!in || !in.read(tekst.data(), static_cast<std::streamsize>(tekst.size()))) {
    melding = Vertaal("Het KML-bestand kan niet gelezen worden:") + " " + overlay.FileName;
    return false;
  }
  return ParseKML(overlay, tekst, coordSysteem, melding);
}

void SortKMLObjectsByDistance(std::vector<TKMLImportObject*>& list, int32_t first, int32_t last) {
  // Both bounds are inclusive, hence the + 1 below. An empty list arrives as first 0 and last -1
  // and returns here. DevDistance must have been filled in for the whole range, and no entry may
  // be null.
  if (first < 0 || last >= static_cast<int32_t>(list.size()) || first >= last) return;
  std::sort(list.begin() + first, list.begin() + last + 1,
            [](const TKMLImportObject* a, const TKMLImportObject* b) { return a->DevDistance < b->DevDistance; });
}

int32_t KMLTeksten(TKaartVenster& v, TVertexBytes& tekst) {
  if (v.KMLOverlayList.empty() || v.Acties.Aan("KnptRouteActn")) return 0;
  const TKaartBeeld& b = v.Beeld;
  double mx, my;
  // The middle of the view in map coordinates, from which the distances are measured.
  ScreenToMap(b, mx, my, b.Breedte / 2.0, b.Hoogte / 2.0);
  std::vector<TKMLImportObject*> kandidaten;
  for (const auto& ov : v.KMLOverlayList) {
    if (!ov || !ov->Visible || ov->TextSize < 1 || ov->Zoomlevel < b.zl) continue;
    for (const auto& o : ov->KMLObjects) {
      if (!o || o->PinPoints.empty() || o->Naam.empty()) continue;
      const TPointF& p = o->PinPoints.front();
      // The Dev fields are working values, written anew at each call. Colour and text size are
      // copied from the overlay because the sorted list mixes objects of several overlays and no
      // longer knows which one an object belongs to.
      o->DevDistance = std::hypot(p.x - mx, p.y - my);
      o->DevColor = ov->Color;
      o->DevTextSize = ov->TextSize;
      if (p.x >= v.TileMapXmin && p.x <= v.TileMapXmax && p.y >= v.TileMapYmin && p.y <= v.TileMapYmax)
        kandidaten.push_back(o.get());
    }
  }
  // Sorting before the limits apply means that the labels furthest from the centre are the ones
  // left out.
  SortKMLObjectsByDistance(kandidaten, 0, static_cast<int32_t>(kandidaten.size()) - 1);
  int32_t glyphen = 0, labels = 0;
  for (const TKMLImportObject* o : kandidaten) {
    if (labels++ >= kMaxKMLLabels) break;
    // A glyph quad takes six vertices, so a name of 10 characters needs room for 60. The test
    // comes before writing, so no name is cut off halfway.
    if (tekst.Count() + 6 * Utf8Length(o->Naam) > kMaxTekstVertices) break;
    float W, H;
    if (!LabelCel(b, 1 + o->DevTextSize / 240.0, W, H)) break;
    uint8_t r, g, bl;
    ColorToRGB(o->DevColor, r, g, bl);
    double ux, uy;
    CoordToMapUnits(b, ux, uy, o->PinPoints.front().x, o->PinPoints.front().y);
    glyphen += AddText3D(tekst, o->Naam, PackARGB(255, r, g, bl), static_cast<float>(ux), static_cast<float>(uy), 0, W, H);
  }
  return glyphen;
}

int32_t SetOverlayRisk(TKaartNetwerkVenster& venster, TNetwerk& netwerk, const TKMLOverlay& overlay, double Xmin,
                       double Ymin, double Xmax, double Ymax) {
  // The connections to mark, each once however many areas hold it.
  std::vector<TAansluiting*> te;
  for (const auto& o : overlay.KMLObjects) {
    // In an array read inside a collection entry 0 is a separator, so entry 1 is the one tested
    // against the box; with fewer than two entries there is nothing to test.
    if (o->OuterPolygonPoints.size() < 2) continue;
    const TPointF& p1 = o->OuterPolygonPoints[1];
    if (!(p1.x >= Xmin && p1.x <= Xmax && p1.y >= Ymin && p1.y <= Ymax)) continue;
    const auto buiten = Ringen(o->OuterPolygonPoints);
    const auto binnen = Ringen(o->InnerPolygonPoints);
    for (TKnooppunt* k : netwerk.KnoopLijst) {
      if (!k) continue;
      for (TElement* e : k->ElementLijst) {
        auto* a = dynamic_cast<TAansluiting*>(e);
        if (!a || std::find(te.begin(), te.end(), a) != te.end()) continue;
        const TPointF P{static_cast<float>(a->IX), static_cast<float>(a->IY), false};
        const bool in = std::any_of(buiten.begin(), buiten.end(), [&](const TPointArray& r) { return IsPointInPolygon(r, P); });
        const bool gat = std::any_of(binnen.begin(), binnen.end(), [&](const TPointArray& r) { return IsPointInPolygon(r, P); });
        // A hole counts within its own placemark: a connection in the hole of one area is still
        // marked when another placemark's area covers it.
        if (in && !gat) te.push_back(a);
      }
    }
  }
  if (te.empty()) {
    // With nothing to mark, the old selection is cleared and reported, and no change is announced
    // to the window.
    DeselectAllObjects(netwerk);
    venster.SelectedExternalChanged();
    return 0;
  }
  // A window that refuses the change keeps its selection too.
  if (!venster.ElektroExternalToBeChanged(te.front())) return -1;
  // The window hears of every connection before the first field is written, and
  // ElektroExternalChanged closes the series after the last one. Keep the writes between these
  // calls.
  for (std::size_t i = 1; i < te.size(); ++i) venster.ElektroExternalAlsoChanged(te[i]);
  DeselectAllObjects(netwerk);
  const std::string regel = "Risico=" + std::filesystem::path(overlay.FileName).filename().string();
  for (TAansluiting* a : te) {
    a->Risico = true;
    // The line is added once, so applying the same overlay again does not repeat it. Overlays with
    // different file names leave a line each.
    if (a->Bijzonderheden.IndexOf(regel) < 0) a->Bijzonderheden.Add(regel);
    a->Selected = true;
  }
  venster.ElektroExternalChanged();
  return static_cast<int32_t>(te.size());
}

void BuildImportOverlays(TKaartVenster& v) {
  TKaartScene& s = v.SceneRecords;
  s.ImportLines.Leeg();
  s.ImportPunten.Leeg();
  s.ImportTriangles.Leeg();
  // These counters become vertex counts in KMLOproepen, so they must restart together with the
  // lists they describe.
  s.gImportLinesHair = s.gImportLinesThick = s.gImportPerimeters = 0;
  const TKaartBeeld& b = v.Beeld;
  for (const auto& ov : v.KMLOverlayList) {
    if (!ov || !ov->Visible || ov->Zoomlevel < b.zl) continue;
    for (const auto& o : ov->KMLObjects) {
      for (const TPointArray* a : {&o->LinePoints, &o->OuterPolygonPoints, &o->InnerPolygonPoints})
        for (std::size_t i = 0; i + 1 < a->size(); ++i) {
          const TPointF& p = (*a)[i];
          const TPointF& q = (*a)[i + 1];
          // A separator at either end means the two points belong to different geometries, so no
          // line joins them.
          if (p.CollectionSeparator || q.CollectionSeparator) continue;
          if (!IsSegmentLongEnough(b, p.x, p.y, q.x, q.y)) continue;
          double x1, y1, x2, y2;
          if (!ClipSegmentToRect(x1, y1, x2, y2, p.x, p.y, q.x, q.y, v.TileMapXmin, v.TileMapYmin, v.TileMapXmax,
                                 v.TileMapYmax))
            continue;
          double u1, w1, u2, w2;
          CoordToMapUnits(b, u1, w1, x1, y1);
          CoordToMapUnits(b, u2, w2, x2, y2);
          AddImportLine(s.ImportLines, static_cast<float>(u1), static_cast<float>(w1), static_cast<float>(u2),
                        static_cast<float>(w2), o.get(), ov.get(), -1);
          // Uses the same Linewidth test as the buffer loop below. If the two differed, the draw
          // calls would ask for more or fewer vertices than a buffer holds.
          ++(ov->Linewidth != 0 ? s.gImportLinesThick : s.gImportLinesHair);
        }
      for (const TPointF& p : o->PinPoints) {
        if (p.CollectionSeparator || !(p.x >= v.TileMapXmin && p.x <= v.TileMapXmax && p.y >= v.TileMapYmin &&
                                       p.y <= v.TileMapYmax))
          continue;
        double ux, uy;
        CoordToMapUnits(b, ux, uy, p.x, p.y);
        AddImportPunt(s, o.get(), ov.get(), static_cast<float>(ux), static_cast<float>(uy), 1, -1, b.TileSize,
                      b.CoordSysteem);
      }
    }
  }
  // The buffers, in the order the frame draws them.
  TVertexBytes& dun = s.Buffers.Begin(TSceneBuffer::ImportHairLine, fvfSceneVertex, sizeof(TSceneVertex));
  TVertexBytes& dik = s.Buffers.Begin(TSceneBuffer::ImportThickLine, fvfSceneVertex, sizeof(TSceneVertex));
  // Below level 4 the divisor stays 4, which puts an upper limit on the line width.
  const double z = std::max(v.SceneStaat.zl_cont, 4.0);
  for (int32_t i = 0; i < s.ImportLines.Count; ++i) {
    TImportLine& l = s.ImportLines[i];
    l.color = SceneColour(l.KMLOverlay->Color, 192);
    if (l.KMLOverlay->Linewidth != 0) {
      // With Linewidth 8, TileSize 256, z 4 and zz 0 this is (1 + 5) / 256 / 4, about 0.0059; zz 1
      // would halve it.
      const auto w = static_cast<float>((l.KMLOverlay->Linewidth / 8.0 + 5) / b.TileSize / z * (1 - b.zz / 2));
      AddRectangleVertices(dik, l.color, l.x1, l.x2, l.y1, l.y2, l.dx, l.dy, w);
    } else {
      AddHairLine(dun, l.color, l.x1, l.x2, l.y1, l.y2, 0, 0);
    }
  }
  TVertexBytes& punten = s.Buffers.Begin(TSceneBuffer::Importpunten, fvfPointVertex, sizeof(TPointVertex));
  TVertexBytes& schijven = s.Buffers.Begin(TSceneBuffer::ImportPerimeter, fvfSceneVertex, sizeof(TSceneVertex));
  // Keeps the division for the disc size below away from zero and negative values.
  const double mpix = b.mpix > 0 ? b.mpix : 1;
  for (int32_t i = 0; i < s.ImportPunten.Count; ++i) {
    TImportPunt& p = s.ImportPunten[i];
    p.color = SceneColour(p.KMLOverlay->Color, 192);
    AddTexturedPoint(punten, p.color, p.circlewidth, p.x1, p.y1);
    if (p.perimeter > 0) {
      // Without the clamp the cast to eight bits would wrap, turning an alpha of 256 into 0.
      const uint32_t c = SceneColour(p.KMLOverlay->Color, static_cast<uint8_t>(std::clamp(p.KMLOverlay->PmAlpha, 0, 255)));
      BuildDisc(schijven, c, c, p.x1, p.y1, static_cast<float>(p.perimeter / mpix));
    }
  }
}

void KMLOproepen(const TKaartVenster& v, std::vector<TTekenOproep>& oproepen) {
  const TKaartScene& s = v.SceneRecords;
  if (v.Acties.Aan("KnptRouteActn")) return;
  // The returned reference points into the vector and is valid until the next call is appended, so
  // set extra fields at once.
  auto oproep = [&](TSceneBuffer buf, TPrimitief soort, int32_t eerste, int32_t aantal) -> TTekenOproep& {
    TTekenOproep& o = oproepen.emplace_back();
    o.Buffer = buf, o.Soort = soort, o.Eerste = eerste, o.Aantal = aantal;
    return o;
  };
  // A disc takes 20 vertices in the buffer, the number BuildDisc has to write. Each is drawn as a
  // fan of its own, because one fan over several discs would connect them: 60 vertices give fans
  // starting at 0, 20 and 40.
  const int32_t schijven = static_cast<int32_t>(s.Buffers[TSceneBuffer::ImportPerimeter].Count() / 20);
  // The placemarks' discs glow where the renderer offers the effects.
  const bool gloed = v.Scene && v.Scene->Effecten();
  for (int32_t i = 0; i < schijven; ++i)
    oproep(TSceneBuffer::ImportPerimeter, TPrimitief::Waaier, 20 * i, 20).Gloed = gloed;
  // A hair line has two vertices; a thick line has six, the two triangles of its rectangle.
  if (s.gImportLinesHair > 0) oproep(TSceneBuffer::ImportHairLine, TPrimitief::Lijnen, 0, 2 * s.gImportLinesHair);
  if (s.gImportLinesThick > 0) oproep(TSceneBuffer::ImportThickLine, TPrimitief::Driehoeken, 0, 6 * s.gImportLinesThick);
  if (s.ImportPunten.Count > 0) {
    // All points go out in one call with one maximum size, so the largest Pointsize among the
    // visible overlays sets it, with 4 as the least: sizes 3 and 9 give 9.
    int32_t grootte = 4;
    for (const auto& ov : v.KMLOverlayList)
      if (ov && ov->Visible) grootte = std::max(grootte, ov->Pointsize);
    TTekenOproep& o = oproep(TSceneBuffer::Importpunten, TPrimitief::Punten, 0, s.ImportPunten.Count);
    o.Beeld = TPuntBeeld::Cirkel;
    o.MaxPuntGrootte = static_cast<float>(grootte);
  }
}

}  // namespace wexa
