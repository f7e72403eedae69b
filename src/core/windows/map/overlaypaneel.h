// The overlays panel's commands: adding a KML file or a WMS layer through the overlay editor,
// editing, removing, showing and hiding one, marking the house connections inside a KML
// overlay's areas, and bringing back at the show the overlays the settings remember. A KML
// file that cannot be read leaves the overlay lists as they were and is said; a remembered
// overlay whose file cannot be read at the show is kept and written back at the close.
#pragma once

#include <cstdint>

#include "core/windows/map/overlays.h"

namespace wexa {

class TKaartVenster;

// What the panel's popup offers on a tree node: a root ("KML import", "WMS layer") or one
// overlay.
struct TOverlayMenu {
  bool Toevoegen = false, Bewerken = false, Verwijderen = false;
  bool RisicoZichtbaar = false;  // "Zet risico kenmerk", KML overlays only
  bool ZichtbaarZichtbaar = false, ZichtbaarAan = false;
};
TOverlayMenu OverlayMenu(const TKMLOverlay* kml, const TWMSOverlay* wms);

// A new overlay under the root (kml: "KML import", else "WMS layer"), through the editor;
// true when one was added.
bool OverlayToevoegen(TKaartVenster& kaart, bool kml);
// Exactly one of the two; true on OK.
bool OverlayBewerken(TKaartVenster& kaart, TKMLOverlay* kml, TWMSOverlay* wms);
// Without asking; true when it was in the window's lists.
bool OverlayVerwijderen(TKaartVenster& kaart, const TKMLOverlay* kml, const TWMSOverlay* wms);
// "Zet risico kenmerk" on the front network: the number of connections marked, said in a
// message; -1 without a front network or when its window refused the change.
int32_t OverlayRisico(TKaartVenster& kaart, const TKMLOverlay* kml);
// The settings' overlays joined to the window's lists (files already shown are skipped); the
// tree shown anew.
void RestoreOverlays(TKaartVenster& kaart);
// What the window holds in map coordinates of another system (the KML overlays' points, the
// search markers), from a showing before the coordinate system was switched, moved into the
// window's system, so that it lies over the same places.
void OverlaysNaarSysteem(TKaartVenster& kaart, int32_t van);
// The KML overlays to remember: the window's own and the ones kept from the settings that
// could not be read, each at its place in the settings.
TKMLOverlayList KMLOverlaysTeBewaren(const TKaartVenster& kaart);

}  // namespace wexa
