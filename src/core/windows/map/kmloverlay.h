// KML overlays: reading a KML file's placemarks (line strings, polygon rings, points, names
// and style colours) into an overlay, marking the house connections inside an overlay's
// areas, and turning the visible overlays into the scene's import lines, points and discs.
// The reader takes the file as data only: no document type, no entity is read or expanded,
// and the size is bounded; a file that cannot be read leaves the overlay as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/overlays.h"
#include "core/windows/map/scenerecords.h"

namespace wexa {

struct TNetwerk;
class TKaartNetwerkVenster;
class TKaartVenster;

inline constexpr std::size_t kMaxKMLGrootte = 64u << 20;

// A KML colour aabbggrr as a model colour ($00BBGGRR); nothing for a text that is not eight
// hexadecimal digits.
std::optional<uint32_t> ReadKMLColor(std::string_view text);

// Reads the overlay's FileName and appends its placemarks. False, with a message and the
// overlay unchanged, for a file that does not exist, is too large or is no readable KML.
bool LoadKML(TKMLOverlay& overlay, int32_t coordSysteem, std::string& melding);
// The same on a text in memory (the file's contents).
bool ParseKML(TKMLOverlay& overlay, std::string_view tekst, int32_t coordSysteem, std::string& melding);

void SortKMLObjectsByDistance(std::vector<TKMLImportObject*>& list, int32_t first, int32_t last);
// The names of the visible overlays' placemarks whose first point lies in the tile area, at
// most 750 of them nearest the view centre, in their overlay's colour and text size; none
// while a route along nodes is shown. Returns the glyph quads written.
int32_t KMLTeksten(TKaartVenster& venster, TVertexBytes& tekst);
inline constexpr int32_t kMaxKMLLabels = 750;

// Marks the house connections inside the areas of the overlay's placemarks (outside their
// holes) whose first outer point lies in the box: each one selected, Risico set and one
// "Risico=<file>" line in its particulars, all in one undo session of the network window.
// The number of connections marked; -1 when the window refused the change.
int32_t SetOverlayRisk(TKaartNetwerkVenster& venster, TNetwerk& netwerk, const TKMLOverlay& overlay, double Xmin,
                       double Ymin, double Xmax, double Ymax);

// The visible overlays into the import lines and points and their buffers.
void BuildImportOverlays(TKaartVenster& venster);
// The draw calls of the overlays (lines, discs, points), appended to the frame's calls.
void KMLOproepen(const TKaartVenster& venster, std::vector<TTekenOproep>& oproepen);

}  // namespace wexa
