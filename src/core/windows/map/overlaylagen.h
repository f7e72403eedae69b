// The marker layers of the map beside the networks: the net locations' label boxes and names,
// the street-level panorama points and the GPS position, as records, vertex buffers and their
// place among the frame's draw calls.
#pragma once

#include <string>
#include <vector>

#include "core/windows/map/scenerecords.h"

namespace wexa {

class TKaartVenster;

// A street-level image position at (x, y) in map coordinates (the panorama viewer's), with
// circle width 0.005; the panorama buffer rebuilt.
void AddExternalCyclorama(TKaartVenster& kaart, const std::string& imageID, double x, double y);
// The panorama points: every point as a disc, the (last) active one last with its viewing tip;
// colours with red and blue swapped as the viewer gives them.
void BuildPanoramaPoints(TKaartVenster& kaart);
// One station record per shown net location, in list order, and their label boxes.
void RebuildStations(TKaartVenster& kaart);

// The layers' draw calls where the frame takes them: the station boxes after the point layers,
// the panorama points after the scene texts and measured lines, the GPS position (its pulse
// step of five discs, glowing where the renderer offers it) after the power flow.
enum class TOverlayStap : uint8_t { Stations, NaTeksten, GPS };
void OverlayOproepen(TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen, TOverlayStap stap);
// The station names into the scene text buffer (yellow, size 0.5); the number of glyphs.
int32_t StationTeksten(const TKaartVenster& kaart, TVertexBytes& tekst);

}  // namespace wexa
