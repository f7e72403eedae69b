#include "core/windows/map/overlayschakelaar.h"

#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/overlays.h"

namespace wexa {

void ZetOverlayZichtbaar(TKaartVenster& venster, TKMLOverlay* kml, TWMSOverlay* wms, bool zichtbaar) {
  if (kml) kml->Visible = zichtbaar;
  if (wms) wms->Visible = zichtbaar;
  venster.Render();
}

}  // namespace wexa
