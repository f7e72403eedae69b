// Showing and hiding one overlay of the map: the overlays panel's "Zichtbaar".
#pragma once

namespace wexa {

class TKaartVenster;
struct TKMLOverlay;
struct TWMSOverlay;

// Exactly one of kml and wms is given. Stores the flag and draws the map anew; the layers
// that draw overlays rebuild their data from the flag.
void ZetOverlayZichtbaar(TKaartVenster& venster, TKMLOverlay* kml, TWMSOverlay* wms, bool zichtbaar);

}  // namespace wexa
