/*
 * Turns the visible WMS overlays into image jobs for the map units, and reads a server's
 * capabilities into a list of layers. BuildWMSOverlays has to run before OverlayOpdrachten, which
 * relies on the slots and flags it sets and makes no job without them. Each job gets its address
 * from WMSOverlayUrl, which expresses the unit's area in the overlay's own spatial reference.
 * Reading the capabilities stands apart from this and reports failure through Fout.
 */
#include "core/windows/map/wmsoverlays.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

#include "core/engineering/geo.h"
#include "core/windows/map/kaarteenheden.h"
#include "platform/http.h"
#include "platform/numtext.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

std::string Rond(double x) { return std::to_string(static_cast<long long>(std::nearbyint(x))); }
// The decimal sign is fixed as a point because the comma separates the values of a bounding box.
std::string Punt(double x, int decimalen) { return FormatFixed(x, decimalen, '.'); }

}  // namespace

std::string WMSBasisUrl(const std::string& serverUrl) {
  std::string u = Trim(serverUrl);
  if (u.empty() || u.back() != '?') u += '?';
  return u;
}

std::string WMSCapabilitiesUrl(const std::string& serverUrl) {
  return WMSBasisUrl(serverUrl) + "&SERVICE=WMS&VERSION=1.1.1&REQUEST=GETCAPABILITIES";
}

std::string WMSGetMapUrl(const std::string& serverUrl, const std::string& srs, const std::string& bbox,
                         int32_t imageType, const std::string& layer, int32_t tileSize, bool transparant) {
  const std::string t = std::to_string(tileSize);
  // Only the layer name is escaped here; srs and bbox go in as given, so callers pass values that
  // already fit in an address. WMSOverlayUrl passes fixed codes and formatted numbers.
  return WMSBasisUrl(serverUrl) + "&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetMap&SRS=" + srs + "&BBOX=" + bbox +
         "&FORMAT=" + (imageType == 1 ? "image/jpeg" : "image/png") + "&STYLES=&LAYERS=" + UrlEscape(layer) +
         "&WIDTH=" + t + "&HEIGHT=" + t + "&TRANSPARENT=" + (transparant ? "true" : "false");
}

std::string WMSOverlayUrl(const TWMSOverlay& o, const TKaartBeeld& b, const TMapUnit& u) {
  std::string srs, bbox;
  double links = 0, rechts = 0, onder = 0, boven = 0;
  // With CoordSysteem 1 the unit is a tile, whose edges in degrees come from its tile numbers;
  // otherwise the four stay 0 until they are derived from Xmin to Ymax below.
  if (b.CoordSysteem == 1) GetBoundingBoxTile(u.XTile, u.YTile, GetTMSZoom(u.Zoomlevel), links, rechts, onder, boven);
  if (o.CoordType == 0) {
    srs = "EPSG:28992";
    if (b.CoordSysteem == 0) {
      bbox = Rond(u.Xmin) + "," + Rond(u.Ymin) + "," + Rond(u.Xmax) + "," + Rond(u.Ymax);
    } else {
      double x1, y1, x2, y2;
      // Latitude goes in before longitude. The box is spanned by the converted lower left and
      // upper right corners.
      ConvertWGS84ToRD(x1, y1, onder, links);
      ConvertWGS84ToRD(x2, y2, boven, rechts);
      bbox = Punt(x1, 1) + "," + Punt(y1, 1) + "," + Punt(x2, 1) + "," + Punt(y2, 1);
    }
  } else {
    srs = "EPSG:4326";
    if (b.CoordSysteem == 0) {
      ConvertRDToWGS84(onder, links, u.Xmin, u.Ymin);
      ConvertRDToWGS84(boven, rechts, u.Xmax, u.Ymax);
    }
    // Longitude comes first, the axis order of WMS 1.1.1 for EPSG:4326; version 1.3.0 swaps it, so
    // this line and the version in the address belong together.
    bbox = Punt(links, 6) + "," + Punt(onder, 6) + "," + Punt(rechts, 6) + "," + Punt(boven, 6);
  }
  return WMSGetMapUrl(o.ServerURL, srs, bbox, o.ImageType, o.LayerName, b.TileSize, o.Transparant);
}

void BuildWMSOverlays(TWMSOverlayList& overlays, std::vector<TMapUnit>& units) {
  if (overlays.empty()) return;
  int32_t slot = 0;
  for (auto& o : overlays)
    if (o && o->Visible) o->Index = slot++;
  // Resets the flags of earlier passes too, so every image is requested again after a rebuild.
  // With only hidden overlays the list becomes empty.
  for (TMapUnit& u : units) u.OverlayNeedUpdate.assign(static_cast<std::size_t>(slot), true);
}

bool WMSOverlaysZichtbaar(const TWMSOverlayList& overlays) {
  return std::any_of(overlays.begin(), overlays.end(), [](const auto& o) { return o && o->Visible; });
}

std::vector<TTegelOpdracht> OverlayOpdrachten(const TKaartBeeld& b, const std::vector<TMapUnit>& units,
                                              const std::vector<TMapUnitIndex>& volgorde,
                                              const TWMSOverlayList& overlays, int32_t generatie) {
  std::vector<TTegelOpdracht> uit;
  // Rounds up: 5 units give 3, 4 give 2 and 1 gives 1. The empty case is split off because size()
  // - 1 would wrap around.
  const std::size_t helft = volgorde.empty() ? 0 : (volgorde.size() - 1) / 2 + 1;
  for (std::size_t p = 0; p < helft; ++p) {
    const int32_t i = volgorde[p].Index;
    if (i < 0 || static_cast<std::size_t>(i) >= units.size()) continue;
    const TMapUnit& u = units[static_cast<std::size_t>(i)];
    for (const auto& o : overlays) {
      if (!o || !o->Visible || o->Zoomlevel < b.zl || o->NrNotSuccess > 5) continue;
      // An overlay made visible after the last BuildWMSOverlays may have no slot, or an old one
      // out of range; it gets no job.
      if (o->Index < 0 || static_cast<std::size_t>(o->Index) >= u.OverlayNeedUpdate.size() ||
          !u.OverlayNeedUpdate[static_cast<std::size_t>(o->Index)])
        continue;
      TTegelOpdracht t;
      t.Eenheid = i;
      t.Generatie = generatie;
      t.Soort = TTegelSoort::Overlay;
      t.Slot = o->Index;
      t.Breedte = t.Hoogte = b.TileSize;
      t.Url = WMSOverlayUrl(*o, b, u);
      uit.push_back(std::move(t));
    }
  }
  return uit;
}

std::string WMSSrsVanKeuze(int32_t keuze) {
  switch (keuze) {
    case 1: return "EPSG:4326";
    case 2: return "EPSG:3857";
    default: return "EPSG:28992";
  }
}

TWMSLagen LeesWMSCapabilities(std::string_view xml, const std::string& srs) {
  TWMSLagen r;
  // Tested before parsing, so no tree is built for an answer over 4 MiB.
  if (xml.size() > MaxCapabilitiesBytes) {
    r.Fout = "capabilities too large";
    return r;
  }
  pugi::xml_document doc;
  // Without parse_doctype the declaration is skipped; entities other than the five of XML
  // and character references are left as they stand, never expanded or fetched.
  const unsigned opties = pugi::parse_default & ~static_cast<unsigned>(pugi::parse_doctype);
  const pugi::xml_parse_result p = doc.load_buffer(xml.data(), xml.size(), opties);
  if (!p) {
    r.Fout = std::string("capabilities unreadable: ") + p.description();
    return r;
  }
  // In pugixml a missing child yields an empty node whose children are empty too, so one test at
  // the end covers the whole chain.
  const pugi::xml_node top = doc.document_element().child("Capability").child("Layer");
  if (!top) {
    r.Fout = "no layers in the capabilities";
    return r;
  }
  // Depth first in document order, with an explicit stack bounded in depth.
  struct TStap {
    pugi::xml_node knoop;
    int diepte;
  };
  std::vector<TStap> stapel;
  auto duw = [&](pugi::xml_node ouder, int diepte) {
    std::vector<pugi::xml_node> kinderen;
    for (pugi::xml_node k : ouder.children("Layer")) kinderen.push_back(k);
    // Pushed in reverse so that the first child is popped first: for A and B, A comes off the
    // stack, then A's own children, and only then B.
    for (auto it = kinderen.rbegin(); it != kinderen.rend(); ++it) stapel.push_back({*it, diepte});
  };
  duw(top, 1);
  while (!stapel.empty()) {
    const TStap s = stapel.back();
    stapel.pop_back();
    // The layer itself must declare the box; one declared only by its parent does not count. The
    // comparison is exact, and the break keeps a layer with several matching boxes from entering
    // twice.
    for (pugi::xml_node bb : s.knoop.children("BoundingBox"))
      if (srs == bb.attribute("SRS").value()) {
        r.Lagen.push_back({Trim(s.knoop.child_value("Title")), Trim(s.knoop.child_value("Name"))});
        break;
      }
    // Children are visited even when their parent did not match. The top layer's children have
    // depth 1, so nothing below depth 64 is pushed.
    if (s.diepte < 64) duw(s.knoop, s.diepte + 1);
  }
  // Also reached when no layer matches srs: success with an empty list, not an error.
  r.Gelukt = true;
  return r;
}

}  // namespace wexa
