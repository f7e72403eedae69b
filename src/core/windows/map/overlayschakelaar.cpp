#include "core/windows/map/overlayschakelaar.h"

#include "core/windows/map/kaarttegelstaat.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/overlays.h"

namespace wexa {

void ZetOverlayZichtbaar(TKaartVenster& venster, TKMLOverlay* kml, TWMSOverlay* wms, bool zichtbaar) {
  if (kml) {
    kml->Visible = zichtbaar;
    venster.BuildScene(false);  // the KML layers hold only the visible overlays
  }
  if (wms) {
    wms->Visible = zichtbaar;
    // A layer shown again is fetched anew; a hidden one is simply not drawn.
    if (zichtbaar) TKaartTegelStaat::BouwWMSOverlays(venster);
  }
  venster.Render();
}

}  // namespace wexa
