// The WMS overlay layers of the map: their slots in the map units, the GetMap addresses of
// their images (every value from outside percent-encoded), the overlay jobs for the tile
// workers, and the reading of a server's capabilities into the layers it offers.
// Capabilities are read bounded: a document type declaration is skipped, no entity is
// expanded and nothing outside the answer is loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/overlays.h"
#include "core/windows/map/tegels.h"

namespace wexa {

struct TKaartBeeld;
struct TMapUnit;
struct TMapUnitIndex;

// The server's address ready for parameters: trimmed, with "?" unless it ends in one.
std::string WMSBasisUrl(const std::string& serverUrl);
std::string WMSCapabilitiesUrl(const std::string& serverUrl);
// A GetMap address of one image of tileSize by tileSize.
std::string WMSGetMapUrl(const std::string& serverUrl, const std::string& srs, const std::string& bbox,
                         int32_t imageType, const std::string& layer, int32_t tileSize, bool transparant);
// The address of an overlay's image over one map unit, in the spatial reference of the overlay.
std::string WMSOverlayUrl(const TWMSOverlay& overlay, const TKaartBeeld& beeld, const TMapUnit& unit);

// Gives every visible overlay a slot (its Index, counted in list order) and every map unit
// one "needs an image" flag per slot, all set; hidden overlays get none and keep their Index.
void BuildWMSOverlays(TWMSOverlayList& overlays, std::vector<TMapUnit>& units);
// Some overlay is visible (only then is anything fetched).
bool WMSOverlaysZichtbaar(const TWMSOverlayList& overlays);
// The overlay jobs of the view: the nearer half of the units, per visible overlay whose
// zoom level reaches the window's and that has not failed more than five times this pass.
std::vector<TTegelOpdracht> OverlayOpdrachten(const TKaartBeeld& beeld, const std::vector<TMapUnit>& units,
                                              const std::vector<TMapUnitIndex>& volgorde,
                                              const TWMSOverlayList& overlays, int32_t generatie);

// One layer a server offers.
struct TWMSLaag {
  std::string Titel, Naam;
  friend bool operator==(const TWMSLaag&, const TWMSLaag&) = default;
};
struct TWMSLagen {
  bool Gelukt = false;
  std::vector<TWMSLaag> Lagen;
  std::string Fout;  // why nothing could be read
};
inline constexpr std::size_t MaxCapabilitiesBytes = std::size_t(4) << 20;
// The spatial reference of the editor's choice: 0 national grid, 1 WGS84, 2 web Mercator.
std::string WMSSrsVanKeuze(int32_t keuze);
// The layers below the capability's top layer, at any depth (up to 64 levels), that declare a
// bounding box in srs, in document order.
TWMSLagen LeesWMSCapabilities(std::string_view xml, const std::string& srs);

}  // namespace wexa
