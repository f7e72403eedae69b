/*
 * Keeps the records and buffers of the marker layers up to date and hands out their draw calls.
 * OverlayOproepen is the entry for a frame: for the stations and the panorama points it refills
 * the buffer first and then adds calls, while the GPS discs must have been built beforehand by
 * BuildGPSMarker. StationTeksten reads the station records, not the list of net locations, so it
 * depends on the latest RebuildStations.
 */
#include "core/windows/map/overlaylagen.h"

#include <algorithm>

#include "core/windows/map/glyphen.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartpubliek.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/sceneprimitieven.h"

namespace wexa {

namespace {

// A colour ($00BBGGRR) with its red and blue bytes changing places, at an opacity.
uint32_t Omgewisseld(uint32_t kleur, uint8_t alfa) {
  // Red, $000000FF, comes out as blue: its 255 is passed on in the place of the blue byte.
  uint8_t r, g, b;
  ColorToRGB(kleur, r, g, b);
  return PackARGB(alfa, b, g, r);
}

}  // namespace

void AddExternalCyclorama(TKaartVenster& kaart, const std::string& imageID, double x, double y) {
  AddCyclorama(kaart.SceneRecords, imageID, -1, static_cast<float>(x), static_cast<float>(y), 0.005f);
  BuildPanoramaPoints(kaart);
}

void BuildPanoramaPoints(TKaartVenster& kaart) {
  TKaartScene& s = kaart.SceneRecords;
  TVertexBytes& vb = s.Buffers.Begin(TSceneBuffer::Cycloramas, fvfSceneVertex, sizeof(TSceneVertex));
  // An mpix of 0 or less is replaced by 1, so that the marker size below stays finite.
  const double mpix = kaart.Beeld.mpix > 0 ? kaart.Beeld.mpix : 1;
  const TCyclorama* actief = nullptr;
  auto schrijf = [&](const TCyclorama& c, bool tip, uint8_t alfa) {
    double ux, uy;
    CoordToMapUnits(kaart.Beeld, ux, uy, c.X, c.Y);
    AddPanoramaMarker(vb, tip, Omgewisseld(c.color, alfa), static_cast<float>(ux), static_cast<float>(uy),
                      static_cast<float>(c.circlewidth / mpix), c.ViewDir);
  };
  for (int32_t i = 0; i < s.Cycloramas.Count; ++i) {
    const TCyclorama& c = s.Cycloramas[i];
    if (c.Active) actief = &c;  // only the last active one is drawn, last and with its tip
    else schrijf(c, false, 150);
  }
  // Written after the others, so that it lies on top where markers overlap.
  if (actief) schrijf(*actief, true, 200);
}

// The records point at the stations of the list, so they have to be rebuilt after a station is
// removed and before they are used again. The pointed station is an index into these records.
void RebuildStations(TKaartVenster& kaart) {
  TKaartScene& s = kaart.SceneRecords;
  s.Stations.Leeg();
  for (TStation* st : kaart.Netlocaties.Getoond()) {
    if (s.Stations.Count >= MaxNetlocaties) break;
    AddStation(s, st);
  }
  FillStations(kaart, kaart.Wijzen.nPointedStation);
}

int32_t StationTeksten(const TKaartVenster& kaart, TVertexBytes& tekst) {
  const TKaartScene& s = kaart.SceneRecords;
  const TKaartBeeld& b = kaart.Beeld;
  float W, H;  // the natural glyph cell, made half again as large
  if (s.Stations.Count < 1 || !LabelCel(b, 1.5, W, H)) return 0;
  int32_t glyphen = 0;
  for (int32_t i = 0; i < s.Stations.Count; ++i) {
    const TStation* st = s.Stations[i].Station;
    if (!st) continue;
    double mx, my, ux, uy;
    ConvertToMapCoordinates(b.CoordSysteem, mx, my, st->X, st->Y);
    CoordToMapUnits(b, ux, uy, mx, my);
    // The text starts at the station's own point, the corner from which StationKader also lays out
    // the box.
    glyphen += AddText3D(tekst, st->Naam, PackARGB(255, 255, 255, 0), static_cast<float>(ux), static_cast<float>(uy),
                         0, W, H);
  }
  return glyphen;
}

void OverlayOproepen(TKaartVenster& kaart, std::vector<TTekenOproep>& oproepen, TOverlayStap stap) {
  TKaartScene& s = kaart.SceneRecords;
  auto oproep = [&](TSceneBuffer buf, TPrimitief soort, int32_t eerste, int32_t aantal) {
    TTekenOproep o;
    o.Buffer = buf, o.Soort = soort, o.Eerste = eerste, o.Aantal = aantal;
    oproepen.push_back(o);
  };
  switch (stap) {
    case TOverlayStap::Stations:
      // The boxes take their size in pixels: written anew for the view of this frame.
      RebuildStations(kaart);
      // Each box is two triangles, 6 vertices.
      if (s.Stations.Count >= 1) oproep(TSceneBuffer::Stations, TPrimitief::Driehoeken, 0, 6 * s.Stations.Count);
      break;
    case TOverlayStap::NaTeksten:
      BuildPanoramaPoints(kaart);
      // Every marker is a triangle fan of 20 vertices, and separate fans cannot share one call;
      // marker 2 starts at vertex 40.
      for (int32_t i = 0; i < s.Cycloramas.Count; ++i) oproep(TSceneBuffer::Cycloramas, TPrimitief::Waaier, 20 * i, 20);
      break;
    case TOverlayStap::GPS: {
      const int32_t idx = kaart.Publiek.GPSMarker.Idx;
      // The buffer must hold all five discs of 20 vertices before one is picked; Idx 0 to 4
      // selects the disc, so Idx 3 starts at vertex 60.
      if (!kaart.Publiek.GPSAan || idx < 0 || idx > 4 || s.Buffers[TSceneBuffer::GPSCircle].Count() < 100) break;
      oproep(TSceneBuffer::GPSCircle, TPrimitief::Waaier, 20 * idx, 20);
      // Set on the call just added; without a scene the disc is drawn without glow.
      oproepen.back().Gloed = kaart.Scene && kaart.Scene->Effecten();
      break;
    }
  }
}

}  // namespace wexa
