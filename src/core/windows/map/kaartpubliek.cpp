/*
 * Changes what the map window shows on behalf of other windows, by writing into its SceneRecords
 * and Publiek state and then asking for a redraw. Route lines and panorama points are refilled
 * into their buffer or layer before Render, because the frame draws from those. The GPS marker and
 * the picture work over time: the calling function sets a flag and starts a timer, and a handler
 * run by that timer advances the marker or takes the picture.
 */
#include "core/windows/map/kaartpubliek.h"

#include <cmath>

#include "core/engineering/geo.h"
#include "core/model/netwerk.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/scenepoort.h"

namespace wexa {

namespace {

// Centres the view on a box of 200 by 200 map units around the rounded point: x = 1000.4 gives a
// box from 900 to 1100.
void PbZoomNaar(TKaartVenster& kaart, double x, double y) {
  const double rx = std::round(x), ry = std::round(y);
  kaart.ZoomToBox(rx - 100, rx + 100, ry - 100, ry + 100);
  kaart.Render();
}

void PbGPSTimer(TKaartVenster& kaart, bool aan) {
  // The flag is set even when the window has supplied no timer function.
  kaart.Publiek.GPSAan = aan;
  if (kaart.Publiek.GPSTimer) kaart.Publiek.GPSTimer(aan);
}

// A national-grid point in the map's own coordinates.
void PbVanRD(const TKaartVenster& kaart, double X, double Y, double& x, double& y) {
  x = X, y = Y;
  // Only system 1 needs the detour through latitude and longitude; in another system the grid
  // values pass through unchanged.
  if (kaart.Beeld.CoordSysteem != 1) return;
  double lat = 0, lon = 0;
  ConvertRDToWGS84(lat, lon, X, Y);
  ConvertWGS84ToMercator(x, y, lat, lon);
}

}  // namespace

void ShowRoute(TKaartVenster& kaart, const kaartdienst::PlanResult& route) {
  if (!kaart.Zichtbaar) return;
  TKaartScene& s = kaart.SceneRecords;
  s.MeasuredLines.Leeg();
  const uint32_t cyaan = PackARGB(255, 0, 255, 255);
  if (route.Geometry) {
    const std::vector<kaartdienst::Coordinate>& g = *route.Geometry;
    // Each segment joins a point to the one before it, so a geometry of 0 or 1 points draws
    // nothing.
    for (std::size_t i = 1; i < g.size() && i <= static_cast<std::size_t>(TKaartPubliek::kMaxRouteLijnen); ++i) {
      double x1, y1, x2, y2;
      PbVanRD(kaart, g[i - 1].X, g[i - 1].Y, x1, y1);
      PbVanRD(kaart, g[i].X, g[i].Y, x2, y2);
      AddMeasuredLine(s.MeasuredLines, cyaan, x1, y1, x2, y2, -1);
    }
  }
  // Also reached without a geometry, so the previous route leaves the buffer as well.
  BuildMeasuredLines(kaart);
  kaart.Render();
  kaart.UpdateActions();
}

void ClearRoute(TKaartVenster& kaart) {
  if (!kaart.Zichtbaar) return;
  // The route shares this list with the measuring mode, so a drawn measurement goes too.
  kaart.SceneRecords.MeasuredLines.Leeg();
  BuildMeasuredLines(kaart);
  kaart.Render();
  kaart.UpdateActions();
}

void ShowCoordinatesMarker(TKaartVenster& kaart, double X, double Y, const std::string& tekst) {
  double x = 0, y = 0;
  ConvertToMapCoordinates(kaart.Beeld.CoordSysteem, x, y, X, Y);
  AddLabelText(kaart, tekst, 0x00FFFF, x, y);  // yellow
  PbZoomNaar(kaart, x, y);
  kaart.UpdateActions();
}

void ShowGPSMarker(TKaartVenster& kaart, double X, double Y) {
  if (!kaart.Zichtbaar) return;
  TGPSMarker& m = kaart.Publiek.GPSMarker;
  // A zero in either coordinate stops the marker, not just (0, 0).
  if (X == 0 || Y == 0) {
    PbGPSTimer(kaart, false);  // no longer drawn from the next frame on
    return;
  }
  ConvertToMapCoordinates(kaart.Beeld.CoordSysteem, m.IX, m.IY, X, Y);
  m.Idx = 0;
  BuildGPSMarker(kaart, m);
  PbGPSTimer(kaart, true);
  PbZoomNaar(kaart, m.IX, m.IY);
}

void ClearGPSMarker(TKaartVenster& kaart) {
  if (!kaart.Zichtbaar) return;
  PbGPSTimer(kaart, false);
  kaart.Render();
}

void GPSTimerTimer(TKaartVenster& kaart) {
  if (!kaart.OnTopNetwerkform || !kaart.OnTopNetwerkform->Netwerk()) return;
  int32_t& i = kaart.Publiek.GPSMarker.Idx;
  // The step runs 0, 1, 2, 3, 4 and back to 0.
  i = i > 3 ? 0 : i + 1;
  kaart.Render();
}

void SaveBeeld(TKaartVenster& kaart, const std::string& bestand) {
  // A second call before the picture is taken replaces the file name; only the last one is
  // written.
  kaart.Publiek.SaveBeeldFileName = bestand;
  kaart.Publiek.SaveBeeldAan = true;
  if (kaart.Publiek.SaveBeeldTimer) kaart.Publiek.SaveBeeldTimer(true);
}

bool TimerSaveBeeldTimer(TKaartVenster& kaart, bool tegelsBezig) {
  TKaartPubliek& p = kaart.Publiek;
  if (!p.SaveBeeldAan || tegelsBezig) return false;
  // Cleared before writing, so a failed write is not tried again; the result is left in
  // LaatsteBeeldGelukt.
  p.SaveBeeldAan = false;
  if (p.SaveBeeldTimer) p.SaveBeeldTimer(false);
  // The last frame drawn; the caller may look at the outcome, no dialog is shown.
  std::string oorzaak;
  p.LaatsteBeeldGelukt = kaart.Scene && kaart.Scene->SlaBeeldOp(p.SaveBeeldFileName, oorzaak);
  return true;
}

bool SynchronizeCycloramas(TKaartVenster& kaart, const std::vector<TCyclorama>& punten) {
  TSceneArray<TCyclorama>& c = kaart.SceneRecords.Cycloramas;
  if (static_cast<int32_t>(punten.size()) != c.Count) return false;
  for (int32_t i = 0; i < c.Count; ++i) {
    TCyclorama& p = c[i];
    // Copies the whole record first, then overwrites its position with map coordinates.
    p = punten[static_cast<std::size_t>(i)];
    double x, y;
    PbVanRD(kaart, p.X, p.Y, x, y);
    p.X = static_cast<float>(x), p.Y = static_cast<float>(y);
  }
  if (kaart.Scene) kaart.Scene->RefillLayer(TSceneLaag::Markeringen, kaart.SceneRecords, kaart.Beeld);
  kaart.Render();
  return true;
}

void DoRemoveCyclorama(TKaartVenster& kaart, const TCyclorama& punt) {
  TSceneArray<TCyclorama>& c = kaart.SceneRecords.Cycloramas;
  for (int32_t i = 0; i < c.Count; ++i)
    if (c[i].ImageID == punt.ImageID) {
      // Constant-time removal: the order of the points changes, and only the first match goes.
      c[i] = c[c.Count - 1];
      --c.Count;
      break;
    }
  if (kaart.Scene) kaart.Scene->RefillLayer(TSceneLaag::Markeringen, kaart.SceneRecords, kaart.Beeld);
  kaart.Render();
}

}  // namespace wexa
