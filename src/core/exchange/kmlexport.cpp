/*
 * Builds a KML document of a network for a map viewer, with folders for nodes, connections,
 * branches, joints, frames and pins for open ends and protections. BuildKml appends the lines to a
 * list; SchrijfKML builds that list, turns it into Latin-1 bytes and writes the file. Each section
 * passes its objects through GeoObjectFilter, leaves out those without usable coordinates and
 * counts the placemarks it writes, and that count decides whether its folder appears. All
 * coordinates pass through one conversion to WGS84. The global ProgramOptions must be present,
 * since it steers the selection, the styles and the use of intermediate points.
 */
#include "core/exchange/kmlexport.h"

#include <charconv>
#include <cmath>

#include "core/drawing/kleuren.h"
#include "core/engineering/beveiligingtekst.h"
#include "core/engineering/geo.h"
#include "core/engineering/secundairhulp.h"
#include "core/exchange/excelautomatie.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/canvas.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Tells whether an object belongs in the export. Setting 0 leaves the choice to the sheet
// predicate, 1 takes selected objects whatever the sheet, and 2 takes selected objects but needs a
// sheet, so a null sheet then exports nothing. Any other setting matches nothing. A null object
// gives false, which is why the loops below call this before they read the object's fields.
bool GeoObjectFilter(const TKardonObject* object, const TSheet* sheet) {
  if (object == nullptr || ProgramOptions == nullptr) return false;
  switch (ProgramOptions->Geo_ObjectenWeergave) {
    case 0: return TestObjectPredicate(object, sheet, 2);
    case 1: return object->Selected && TestObjectPredicateNoSheet(object, 7);
    case 2: return object->Selected && sheet != nullptr && TestObjectPredicate(object, sheet, 8);
    default: return false;
  }
}

// Makes text fit for KML by substitution instead of entities: "A&B <1" becomes "AenB _1", and
// control characters such as tabs and line breaks also become underscores. Apply it before any
// markup or character reference is added, because it would damage those too.
std::string KmlEscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '&') out += "en";
    else if (c == '<' || (static_cast<unsigned char>(c) < 32)) out += '_';
    else out += c;
  }
  return out;
}

// KML wants colours as alpha, blue, green, red. The loop writes the low 24 bits from the highest
// hex digit down, so blue has to sit in the top byte and red in the lowest: 0x0000FF gives
// "ff0000FF", opaque red. The prefix "7f" is 127 of 255, about half transparent.
std::string KmlColour(TColor colour, bool halfTransparent) {
  static const char* hex = "0123456789ABCDEF";
  std::string s = halfTransparent ? "7f" : "ff";
  for (int shift = 20; shift >= 0; shift -= 4) s += hex[(colour >> shift) & 0xF];
  return s;
}

// Repairs invalid UTF-8 first, then writes code points up to 255 as one byte and higher ones as a
// decimal reference: the euro sign becomes "&#8364;". This must run after escaping, or the
// ampersand of the reference would itself be replaced.
std::string Utf8ToLatin1WithReferences(std::string_view text) {
  std::string out;
  const std::string valid = IsValidUtf8(text) ? std::string(text) : RepairUtf8(text);
  std::size_t i = 0;
  while (i < valid.size()) {
    const char32_t c = Utf8DecodeAt(valid, i);
    if (c <= 0xFF) out += static_cast<char>(c);
    else out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
  }
  return out;
}

// Escapes with real XML entities, so the reader gets the original text back. With forValue, double
// quotes are escaped as well and control characters become underscores; without it both pass
// through unchanged.
std::string EscapeXmlText(std::string_view text, bool forValue) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        if (forValue) out += "&quot;";
        else out += c;
        break;
      default: out += forValue && static_cast<unsigned char>(c) < 32 ? '_' : c;
    }
  }
  return out;
}

std::string GeoExportFileName(const std::string& caption, const std::string& extension) {
  // The search for a character other than a dot also fails on an empty base, so an empty name gets
  // the product name too. The extension is appended as given and must bring its own dot.
  std::string base = ExportFileBase(caption);
  // A name of dots alone would name a folder.
  if (base.find_first_not_of('.') == std::string::npos) base = std::string(ProductName);
  // The names are fixed, so they go where no other user can put a file or a link under them.
  return AppendFolderSeparator(PathToUtf8(PrivateFolderIn(PathFromUtf8(ExportTemporaryFolder())))) + base + extension;
}

namespace {

// A coordinate of exactly 0 stands for "not filled in". Both must be non-zero, so a point such as
// (0, 450000) counts as absent.
bool KmlPresent(double x, double y) { return x != 0 && y != 0; }

// Numbers with a decimal point whatever the program's separator.
std::string KmlNumber(double x) {
  // The formatted text may carry the locale's decimal comma. In KML a comma separates longitude,
  // latitude and altitude, so "5,1" would be read as two values.
  std::string s = FormatFloatAuto(x);
  const char sep = CurrentLocale().DecimalSeparator;
  for (char& c : s)
    if (c == sep) c = '.';
  return s;
}

std::string KmlScale(double x) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
  return std::string(buffer, r.ptr);
}

constexpr const char* PushpinIcon = "https://maps.google.com/mapfiles/kml/pushpin/wht-pushpin.png";

// Writes one document and is used once, through Write. The constructor dereferences
// ProgramOptions, so the caller must check it first. Network, sheet, options and line list are
// held by reference or pointer and must outlive the writer.
class TKmlWriter {
 public:
  TKmlWriter(const TNetwerk& n, const TSheet* s, bool resultMode, TStringList& lines)
      : net_(n), sheet_(s), result_(resultMode), o_(*ProgramOptions), lines_(lines) {}

  void Write() {
    lines_.Add("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    lines_.Add("<kml xmlns=\"http://earth.google.com/kml/2.1\">");
    Folder(LowerCaseCapitalizeFirstLetter(GetNodePluralWord()), [this] { Nodes(); });
    Folder(LowerCaseCapitalizeFirstLetter(GetElementKindPluralWord(13)), [this] { Connections(); });
    Folder(Vertaal("Takken"), [this] { Branches(); });
    if (o_.Geo_MoffenWeergave) Folder(Vertaal("Moffen"), [this] { Joints(); });
    Folder(GetFramePluralWord(), [this] { Frames(); });
    Folder(Vertaal("Open schakelaars en beveiligingen"), [this] { Pins(); });
    // The Document element is opened by the first folder that has content, so it may be closed
    // only if that happened. An export without placemarks holds just an empty kml element.
    if (document_) lines_.Add("</Document>");
    lines_.Add("</kml>");
  }

 private:
  // Runs body with lines_ temporarily empty, so its output can be kept or dropped as a whole. If
  // the placemark count did not rise, the output is discarded and no folder appears. A body must
  // therefore raise placemarks_ for what it writes, or its lines vanish. With no nodes but two
  // connections, the Nodes folder is dropped and the Document tag comes just before the
  // connections folder.
  template <class F>
  void Folder(const std::string& name, F body) {
    TStringList saved;
    std::swap(saved, lines_);
    const int before = placemarks_;
    body();
    TStringList folder;
    // These two swaps move the body's output into folder and put the earlier lines back. They come
    // before the count is tested, so the early return also leaves lines_ restored.
    std::swap(folder, lines_);
    std::swap(saved, lines_);
    if (placemarks_ == before) return;
    if (!document_) lines_.Add("<Document>");
    document_ = true;
    lines_.Add("<Folder><name>" + KmlEscapeText(name) + "</name>");
    for (int i = 0; i < folder.Count(); ++i) lines_.Add(folder[i]);
    lines_.Add("</Folder>");
  }

  std::string Coordinates(double x, double y, bool altitude = true) const {
    double lat = 0, lon = 0;
    // The correction is added in the network's own coordinate units, before the conversion. The
    // conversion yields latitude first, whereas KML expects longitude first, hence the swapped
    // order in the result.
    ConvertGeoPointToWGS84(lat, lon, x + o_.GoogleCorrectieX, y + o_.GoogleCorrectieY);
    return KmlNumber(lon) + "," + KmlNumber(lat) + (altitude ? ",0" : "");
  }

  std::string Description(const TStringList& text) const {
    std::string out;
    for (int i = 0; i < text.Count(); ++i) {
      // The separator goes between lines, not after the last one. It is added outside
      // KmlEscapeText, which would turn the "<" of the break into an underscore. Settings other
      // than 0 and 1 join the lines without anything between them.
      if (i > 0) out += o_.GoogleSeparator == 0 ? "<br />" : o_.GoogleSeparator == 1 ? "|" : "";
      out += KmlEscapeText(text[i]);
    }
    return out;
  }

  void NameAndDescription(const std::string& name, const TStringList& text) {
    lines_.Add("    <name>" + KmlEscapeText(name) + "</name>");
    // The empty Snippet keeps the viewer from showing the first lines of the description under the
    // name in its list of places.
    lines_.Add("    <description>" + Description(text) + "</description><Snippet></Snippet>");
  }

  TColor Colour(const TKardonObject* o) const { return GetPresentationDrawColour(o, sheet_, 1); }

  void IconStyle(double scale, TColor colour, const std::string& href) {
    lines_.Add("      <IconStyle>");
    lines_.Add("        <scale>" + KmlScale(scale) + "</scale>");
    lines_.Add("        <color>" + KmlColour(colour, false) + "</color>");
    lines_.Add("        <Icon>");
    // An icon address may contain an ampersand that has to survive, so this uses entities: "a&b"
    // is written as "a&amp;b", where KmlEscapeText would make it "aenb".
    lines_.Add("          <href>" + EscapeXmlText(href, true) + "</href>");
    lines_.Add("        </Icon>");
    lines_.Add("      </IconStyle>");
  }
  void LabelStyle() {
    lines_.Add("      <LabelStyle>");
    lines_.Add("        <scale>" + KmlScale(o_.GoogleLabelSchaling) + "</scale>");
    lines_.Add("      </LabelStyle>");
  }
  void LineStyle(TColor colour, int width) {
    lines_.Add("      <LineStyle>");
    lines_.Add("        <color>" + KmlColour(colour, false) + "</color>");
    lines_.Add("        <width>" + std::to_string(width) + "</width>");
    lines_.Add("      </LineStyle>");
  }
  void Point(double x, double y) {
    lines_.Add("    <Point>");
    lines_.Add("      <coordinates>" + Coordinates(x, y) + "</coordinates>");
    lines_.Add("    </Point>");
  }
  // A line string along the points; indent 5 for a series, 4 for a straight line.
  void LineString(const std::vector<std::pair<double, double>>& points, bool series) {
    lines_.Add(series ? "     <LineString>" : "    <LineString>");
    lines_.Add("      <coordinates>");
    for (const auto& [x, y] : points) lines_.Add("        " + Coordinates(x, y));
    lines_.Add("      </coordinates>");
    lines_.Add("    </LineString>");
  }
  // Drops null entries, so a series can hold entries and still yield no points. Callers test this
  // result for emptiness rather than the series itself.
  static std::vector<std::pair<double, double>> Points(const TGeoSerie& s) {
    std::vector<std::pair<double, double>> v;
    for (const TGeoPunt* p : s)
      if (p != nullptr) v.emplace_back(p->X, p->Y);
    return v;
  }

  void Nodes() {
    for (const TKnooppunt* n : net_.KnoopLijst) {
      // The filter must stay first: it rejects null, and only then may the coordinates be read.
      if (!GeoObjectFilter(n, sheet_) || !KmlPresent(n->GX, n->GY)) continue;
      ++placemarks_;
      lines_.Add("  <Placemark>");
      NameAndDescription(n->Naam, result_ ? n->ResultUpStrings : n->EditUpStrings);
      lines_.Add("    <Style>");
      IconStyle(o_.GoogleKnooppuntSchaling, Colour(n), o_.GoogleKnooppuntIcoon);
      LabelStyle();
      lines_.Add("    </Style>");
      Point(n->GX, n->GY);
      lines_.Add("  </Placemark>");
    }
  }

  void Connections() {
    for (const TKnooppunt* n : net_.KnoopLijst) {
      if (n == nullptr) continue;
      for (const TElement* e : n->ElementLijst) {
        // Kind 13 is what justifies the cast below. The filter is applied to the connection and
        // not to its node, so a connection can be exported while its node is left out.
        if (e == nullptr || GetElementKindCode(e) != 13 || !GeoObjectFilter(e, sheet_)) continue;
        const auto* a = static_cast<const TAansluiting*>(e);
        if (!KmlPresent(a->GX, a->GY)) continue;
        ++placemarks_;
        const TColor colour = Colour(a);
        lines_.Add("  <Placemark>");
        NameAndDescription(a->Naam, result_ ? a->ResultSymStrings : a->EditSymStrings);
        lines_.Add("    <Style>");
        IconStyle(o_.GoogleKnooppuntSchaling, colour, o_.GoogleKnooppuntIcoon);
        LabelStyle();
        LineStyle(colour, 3);
        lines_.Add("    </Style>");
        // The connection's own intermediate points win over a straight line from the node. With
        // neither those points nor node coordinates, only the point is written. A Placemark takes
        // a single geometry, so point and line together need a MultiGeometry around them.
        const bool series = o_.Geo_TussenpuntenWeergave && !Points(a->GeoSerie).empty();
        const bool line = series || KmlPresent(n->GX, n->GY);
        if (line) lines_.Add("    <MultiGeometry>");
        Point(a->GX, a->GY);
        if (series) LineString(Points(a->GeoSerie), true);
        else if (line) LineString({{n->GX, n->GY}, {a->GX, a->GY}}, false);
        if (line) lines_.Add("    </MultiGeometry>");
        lines_.Add("  </Placemark>");
      }
    }
  }

  // Collects the series that have at least one real point: those of the branch itself, then, for
  // kind 2, those of the cable parts. The kind check must precede the cast to TKabel.
  std::vector<TGeoSerie> BranchSeries(const TTak* b) const {
    std::vector<TGeoSerie> all;
    for (const TGeoSerie& s : b->GeoSeriesLijst)
      if (!Points(s).empty()) all.push_back(s);
    if (GetBranchKindCode(b) == 2)
      for (const TKabeldeel* part : static_cast<const TKabel*>(b)->Kabeldelen)
        if (part != nullptr && !Points(part->GeoSerie).empty()) all.push_back(part->GeoSerie);
    return all;
  }

  void Branches() {
    for (const TTak* b : net_.TakLijst) {
      if (!GeoObjectFilter(b, sheet_)) continue;
      const bool series = o_.Geo_TussenpuntenWeergave && CountBranchGeoSeries(b) > 0;
      const TKnooppunt* a = b->FirstKnoop;
      const TKnooppunt* z = b->SecKnoop;
      // A branch drawn from its series can do without nodes. The straight line cannot, and this
      // test is what allows the else branch below to dereference both ends unchecked.
      if (!series && (a == nullptr || z == nullptr || !KmlPresent(a->GX, a->GY) || !KmlPresent(z->GX, z->GY))) continue;
      ++placemarks_;
      lines_.Add("  <Placemark>");
      NameAndDescription(b->Naam, result_ ? b->ResultMidStrings : b->EditMidStrings);
      lines_.Add("    <Style>");
      LineStyle(Colour(b), 4);
      lines_.Add("    </Style>");
      if (series) {
        const auto all = BranchSeries(b);
        if (all.size() > 1) lines_.Add("    <MultiGeometry>");
        for (const TGeoSerie& s : all) LineString(Points(s), true);
        if (all.size() > 1) lines_.Add("    </MultiGeometry>");
      } else {
        LineString({{a->GX, a->GY}, {z->GX, z->GY}}, false);
      }
      lines_.Add("  </Placemark>");
    }
    for (const TDwTrafo* t : net_.DwTrafoLijst) {
      if (!GeoObjectFilter(t, sheet_) || !ThreeNodesPresent(t)) continue;
      ++placemarks_;
      lines_.Add("  <Placemark>");
      NameAndDescription(t->Naam, result_ ? t->ResultMidStrings : t->EditMidStrings);
      lines_.Add("    <Style>");
      LineStyle(Colour(t), 4);
      lines_.Add("    </Style>");
      // The first node is repeated as fourth point to close the triangle.
      LineString({{t->FirstKnoop->GX, t->FirstKnoop->GY},
                  {t->SecKnoop->GX, t->SecKnoop->GY},
                  {t->ThirdKnoop->GX, t->ThirdKnoop->GY},
                  {t->FirstKnoop->GX, t->FirstKnoop->GY}},
                 false);
      lines_.Add("  </Placemark>");
    }
  }

  // Also guards against null nodes, so callers may dereference all three once it returns true.
  static bool ThreeNodesPresent(const TDwTrafo* t) {
    for (const TKnooppunt* k : {t->FirstKnoop, t->SecKnoop, t->ThirdKnoop})
      if (k == nullptr || !KmlPresent(k->GX, k->GY)) return false;
    return true;
  }

  void Joints() {
    for (const TTak* b : net_.TakLijst) {
      // Null becomes kind 0, which the next line rejects before anything is read. Only kinds 1 and
      // 2 get past it, and the kind then picks the class to cast to. A joint takes its colour from
      // its branch.
      const uint8_t kind = b != nullptr ? GetBranchKindCode(b) : 0;
      if ((kind != 1 && kind != 2) || !GeoObjectFilter(b, sheet_)) continue;
      const auto& joints = kind == 2 ? static_cast<const TKabel*>(b)->Moffen : static_cast<const TVerbinding*>(b)->Moffen;
      for (const TMof* m : joints) {
        if (m == nullptr || m->GeoPunt == nullptr || !KmlPresent(m->GeoPunt->X, m->GeoPunt->Y)) continue;
        ++placemarks_;
        lines_.Add("  <Placemark>");
        lines_.Add("    <description>" + KmlEscapeText(m->Type_) + "</description><Snippet></Snippet>");
        lines_.Add("    <Style>");
        IconStyle(o_.GoogleMofSchaling, Colour(b), o_.GoogleMofIcoon);
        lines_.Add("    </Style>");
        Point(m->GeoPunt->X, m->GeoPunt->Y);
        lines_.Add("  </Placemark>");
      }
    }
  }

  void Frames() {
    for (const TKader* f : net_.KaderLijst) {
      if (!GeoObjectFilter(f, sheet_) || f->GeoSeriesLijst.empty()) continue;
      bool filled = false;
      TColor fill = clWhite;
      const TKaderPresentatie* shown = nullptr;
      // The first frame presentation visible on the sheet decides the fill, even if it says
      // unfilled. Presentations of another class fail the cast and the search goes on.
      for (const TKardonObjectPresentatie* p : f->Presentaties)
        if (p != nullptr && IsPresentationVisibleOnSheet(p, sheet_)) {
          shown = dynamic_cast<const TKaderPresentatie*>(p);
          if (shown != nullptr) break;
        }
      if (shown != nullptr) {
        filled = shown->Opvulling;
        fill = shown->Opvulkleur;
      } else {
        // With no visible presentation, any filled one that is not deleted will do. The loop does
        // not stop at the first, so with two of them the colour of the last is used.
        for (const TKardonObjectPresentatie* p : f->Presentaties) {
          const auto* kp = dynamic_cast<const TKaderPresentatie*>(p);
          if (kp == nullptr || kp->Deleted || !kp->Opvulling) continue;
          filled = true;
          fill = kp->Opvulkleur;
        }
      }
      ++placemarks_;
      lines_.Add("  <Placemark>");
      NameAndDescription(f->Naam, f->Strings);
      lines_.Add("    <Style>");
      LineStyle(Colour(f), 4);
      lines_.Add("      <PolyStyle>");
      lines_.Add("        <color>" + KmlColour(fill, true) + "</color>");
      lines_.Add("        <fill>1</fill>");
      lines_.Add("        <outline>0</outline>");
      lines_.Add("      </PolyStyle>");
      lines_.Add("    </Style>");
      const bool multi = f->GeoSeriesLijst.size() > 1;
      if (multi) lines_.Add("   <MultiGeometry>");
      for (const TGeoSerie& s : f->GeoSeriesLijst) {
        const auto points = Points(s);
        if (points.empty()) continue;
        // An unfilled frame is written as lines, so the polygon style above, which then still
        // holds white or the presentation's colour, has nothing to fill.
        if (!filled) {
          LineString(points, true);
          continue;
        }
        lines_.Add("    <Polygon>");
        lines_.Add("      <extrude>0</extrude>");
        lines_.Add("      <altitudeMode>clampToGround</altitudeMode>");
        lines_.Add("      <outerBoundaryIs>");
        lines_.Add("        <LinearRing>");
        lines_.Add("          <coordinates>");
        for (const auto& [x, y] : points) lines_.Add("            " + Coordinates(x, y, false));
        lines_.Add("          </coordinates>");
        lines_.Add("        </LinearRing>");
        lines_.Add("      </outerBoundaryIs>");
        lines_.Add("    </Polygon>");
      }
      if (multi) lines_.Add("   </MultiGeometry>");
      lines_.Add("  </Placemark>");
    }
  }

  // Absent coordinates are dropped here, so callers may leave x and y at 0 when they find no
  // position.
  void Pin(const std::string& name, TColor colour, double x, double y) {
    if (!KmlPresent(x, y)) return;
    ++placemarks_;
    lines_.Add("  <Placemark>");
    lines_.Add("    <name>" + KmlEscapeText(name) + "</name>");
    lines_.Add("    <Style>");
    IconStyle(o_.GoogleKnooppuntSchaling, colour, PushpinIcon);
    LabelStyle();
    lines_.Add("    </Style>");
    Point(x, y);
    lines_.Add("  </Placemark>");
  }

  void Pins() {
    const std::string open = ": open";
    for (const TTak* b : net_.TakLijst) {
      if (!GeoObjectFilter(b, sheet_)) continue;
      const bool series = o_.Geo_TussenpuntenWeergave && !b->GeoSeriesLijst.empty();
      // At least one source of position is needed: series on the branch or coordinates on both
      // nodes. Otherwise the branch gets no pins for its open ends.
      const bool ends = b->FirstKnoop != nullptr && b->SecKnoop != nullptr && KmlPresent(b->FirstKnoop->GX, b->FirstKnoop->GY) &&
                        KmlPresent(b->SecKnoop->GX, b->SecKnoop->GY);
      if (!series && !ends) continue;
      for (const int side : {1, 2}) {
        if (side == 1 ? b->FirstClosed : b->SecClosed) continue;
        double x = 0, y = 0;
        FindBranchEndGeoPoint(*b, side, x, y);
        // The suffix takes 6 characters, so a plain name of 25 characters just fits within 31 and
        // a longer one cuts into the suffix.
        Pin(Utf8Left(b->Naam + open, 31), Colour(b), x, y);
      }
    }
    for (const TDwTrafo* t : net_.DwTrafoLijst) {
      if (!GeoObjectFilter(t, sheet_) || !ThreeNodesPresent(t)) continue;
      const std::pair<bool, const TKnooppunt*> sides[] = {
          {t->_FirstClosed, t->FirstKnoop}, {t->_SecClosed, t->SecKnoop}, {t->_ThirdClosed, t->ThirdKnoop}};
      for (const auto& [closed, node] : sides)
        if (!closed) Pin(Utf8Left(t->Naam + open, 31), Colour(t), node->GX, node->GY);
    }
    for (const TSecundair* s : net_.SecundairLijst) {
      if (s == nullptr || IsSecondaryDeleted(s)) continue;
      const uint8_t kind = GetSecondaryKindCode(s);
      // Only kinds 3 and 4 get a pin. The carrier is tested with the filter, so a protection
      // follows the selection of the branch or transformer it sits on.
      if ((kind != 3 && kind != 4) || s->KardonObject == nullptr || !GeoObjectFilter(s->KardonObject, sheet_)) continue;
      const TKardonObject* carrier = s->KardonObject;
      double x = 0, y = 0;
      std::string carrierName;
      if (GetObjectKindCode(carrier) == okTak) {
        const auto* b = static_cast<const TTak*>(carrier);
        carrierName = b->Naam;
        // A side other than 1 or 2, or a missing node, leaves x and y at 0, and Pin then writes
        // nothing.
        FindBranchEndGeoPoint(*b, s->Zijde, x, y);
      } else if (GetObjectKindCode(carrier) == okDwTrafo) {
        carrierName = static_cast<const TDwTrafo*>(carrier)->Naam;
        if (const TKnooppunt* node = GetSecondaryNode(s)) {
          x = node->GX;
          y = node->GY;
        }
      } else {
        continue;  // protections on elements get no pin
      }
      // The cut at 27 applies to the carrier's name and colon only, so a long name does not push
      // out the setting text that follows.
      Pin(Utf8Left(carrierName + ": ", 27) + GetSecondaryProtectionSettingText(s, 1), Colour(carrier), x, y);
    }
  }

  const TNetwerk& net_;
  const TSheet* sheet_;
  bool result_;
  const TOptions& o_;
  TStringList& lines_;
  bool document_ = false;
  // Running total over all folders. Folder compares it before and after a body, so it must not be
  // reset in between.
  int placemarks_ = 0;
};

}  // namespace

// Finds where a branch end lies on the map. It starts from the node and, when intermediate points
// are shown, moves to the nearest series end close to that node, so a pin lands on the drawn line.
// If the side is not 1 or 2 or the node is null, x and y keep the caller's values, so set them
// beforehand.
void FindBranchEndGeoPoint(const TTak& b, int32_t side, double& x, double& y) {
  const TKnooppunt* end = side == 1 ? b.FirstKnoop : side == 2 ? b.SecKnoop : nullptr;
  if (end == nullptr) return;
  x = end->GX;
  y = end->GY;
  const TKnooppunt* other = side == 1 ? b.SecKnoop : b.FirstKnoop;
  // The straight distance between the nodes sets the tolerance. Without a second node it is 0, no
  // point can then be nearer than that, and the node's own position stands.
  const double L = other != nullptr ? std::hypot(end->GX - other->GX, end->GY - other->GY) : 0;
  if (ProgramOptions == nullptr || !ProgramOptions->Geo_TussenpuntenWeergave) return;
  const TGeoPunt* best = nullptr;
  double bestDistance = 0;
  auto consider = [&](const TGeoSerie& s) {
    if (s.empty()) return;
    // Both ends of a series are tried, since its direction need not match the branch.
    for (const TGeoPunt* p : {s.front(), s.back()}) {
      if (p == nullptr) continue;
      const double d = std::hypot(p->X - end->GX, p->Y - end->GY);
      // A candidate must lie within a tenth of the node distance. With nodes at (1000, 1000) and
      // (1400, 1300) that distance is 500 and the limit 50: a series end at (1030, 1000)
      // qualifies, one at (1010, 1000) then replaces it, and one at (1060, 1000) is refused. On a
      // tie the first found stays.
      if (d < 0.1 * L && (best == nullptr || d < bestDistance)) {
        best = p;
        bestDistance = d;
      }
    }
  };
  for (const TGeoSerie& s : b.GeoSeriesLijst) consider(s);
  if (GetBranchKindCode(&b) == 2)
    for (const TKabeldeel* part : static_cast<const TKabel&>(b).Kabeldelen)
      if (part != nullptr) consider(part->GeoSerie);
  if (best != nullptr) {
    x = best->X;
    y = best->Y;
  }
}

// Throws when the options are missing, before the writer would dereference them. Lines are
// appended, so pass an empty list if the XML declaration has to come first.
void BuildKml(const TNetwerk& network, const TSheet* sheet, bool resultMode, TStringList& lines) {
  if (ProgramOptions == nullptr) throw EWexaError(Vertaal("De opties ontbreken."));
  TKmlWriter(network, sheet, resultMode, lines).Write();
}

// Returns false on any standard exception, whether from building or from writing. The whole
// document is built in memory first, so a failure while building leaves an existing file
// untouched.
bool SchrijfKML(const TNetwerk& network, const TSheet* sheet, bool resultMode, const std::string& fileName) {
  try {
    TStringList lines;
    BuildKml(network, sheet, resultMode, lines);
    std::string bytes;
    // The conversion comes last, on finished lines, and must match the ISO-8859-1 encoding that
    // the XML declaration states.
    for (int i = 0; i < lines.Count(); ++i) bytes += Utf8ToLatin1WithReferences(lines[i]) + "\r\n";
    WriteFileAtomically(PathFromUtf8(fileName), bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace wexa
