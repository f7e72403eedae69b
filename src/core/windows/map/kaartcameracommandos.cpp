/*
 * Carries out the map window's camera commands on the window's own state and names its shortcut
 * keys. CameraCommando picks the function for an action; most of them change the tilt, base
 * height, zoom level or scene and then render. The turn back to a flat view is spread over time:
 * StartVlakNoord notes the start, and VlakNoordStap must then be called for each timer tick until
 * it returns false. The panorama viewer stands apart from that dispatch: PMOpenCycloramaClick
 * builds an address from a clicked point and hands it to the desktop.
 */
#include "core/windows/map/kaartcameracommandos.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "core/engineering/geo.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "core/windows/editors/poorten.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// A number with a point and two decimals, whatever the program's separator.
std::string TweeDecimalen(double x) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

// The common end of the animated and the immediate path. The angles become exactly 0 because
// StartVlakNoord compares them with 0 to recognise a flat view.
void VlakNoordKlaar(TKaartVenster& v) {
  TCameraStaat& c = v.Camera;
  if (c.VlakNoordLoopt && c.AnimatieTimer) c.AnimatieTimer(false);
  c.VlakNoordLoopt = false;
  v.angle_y = 0;
  v.angle_z = 0;
  v.Render();
}

// A map point to paint-box pixels as the view shows it: through the last frame's camera in
// the 3D view, flat otherwise.
bool OpScherm(const TKaartVenster& v, double x, double y, double& sx, double& sy) {
  // The matrices are those of the last drawn frame, so the answer fits what is on the screen even
  // if the view state has changed since.
  if (v.Scene && v.Scene->Ruimtelijk()) {
    double ux, uy;
    CoordToMapUnits(v.Beeld, ux, uy, x, y);
    const TSceneFrame& f = v.SceneRecords.Frame;
    return ProjecteerPunt(f.View, f.Proj, std::max(1, v.Beeld.Breedte), std::max(1, v.Beeld.Hoogte),
                          static_cast<float>(ux), static_cast<float>(uy), 0, sx, sy);
  }
  MapToScreen(v.Beeld, sx, sy, x, y);
  return true;
}

}  // namespace

// ---- Flat, north up ----

void StartVlakNoord(TKaartVenster& v) {
  TCameraStaat& c = v.Camera;
  // A view that is already flat also ends here, and is still rendered once.
  if (!c.AnimatieTimer || !c.Klok || (v.angle_y == 0 && v.angle_z == 0)) {
    VlakNoordKlaar(v);
    return;
  }
  c.StartY = v.angle_y;
  c.StartZ = v.angle_z;
  c.T0 = c.Klok();
  // A second command during the animation starts a fresh 0.4 s from the angles reached so far,
  // without starting the timer twice.
  if (!c.VlakNoordLoopt) c.AnimatieTimer(true);
  c.VlakNoordLoopt = true;
}

bool VlakNoordStap(TKaartVenster& v) {
  TCameraStaat& c = v.Camera;
  if (!c.VlakNoordLoopt) return false;
  const double t = c.Klok ? c.Klok() - c.T0 : TCameraStaat::kVlakNoordDuur;
  // Written as a negated comparison so that a NaN time also ends the animation. Without a clock t
  // equals the full duration and the view is flat at once.
  if (!(t < TCameraStaat::kVlakNoordDuur)) {
    VlakNoordKlaar(v);
    return false;
  }
  // Evenly in time, so a slow frame rate takes as long as a fast one.
  const double rest = 1 - std::max(0.0, t) / TCameraStaat::kVlakNoordDuur;
  v.angle_y = c.StartY * rest;
  v.angle_z = c.StartZ * rest;
  v.Render();
  return true;
}

// ---- Base height, objects, focus ----

void ZetBaseZ(TKaartVenster& v, int32_t stap) {
  // A step past either end has no effect: from -2, a step of +1 stays at -2.
  v.SceneStaat.BaseZ = std::clamp(v.SceneStaat.BaseZ + stap, -20.0, -2.0);
  v.Render();
}

void RedrawObjects(TKaartVenster& v) {
  if (v.TegelsNodig) v.TegelsNodig();  // the overlay images fetched again
  v.BuildScene(false);                 // with the imported overlays
  v.Render();
}

bool FocusNearestNetwork(TKaartVenster& v) {
  const auto vensters = v.NetwerkVensters ? v.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  const TZichtFilter f = v.Filter();
  const double mx = v.Beeld.Breedte / 2.0, my = v.Beeld.Hoogte / 2.0;
  TKaartNetwerkVenster* beste = nullptr;
  double afstand = 0;
  for (TKaartNetwerkVenster* w : vensters) {
    if (!w || !w->Netwerk()) continue;
    for (const TKnooppunt* k : w->Netwerk()->KnoopLijst) {
      // A node with both coordinates at -1 is not placed on the map and has no distance to
      // measure.
      if (!k || (k->IX == -1 && k->IY == -1) || !IsObjectShown(k, w, f)) continue;
      double sx, sy;
      if (!OpScherm(v, k->IX, k->IY, sx, sy)) continue;
      // Nodes up to 2 pixels outside the paint box still count as in view.
      if (sx < -2 || sy < -2 || sx > v.Beeld.Breedte + 2 || sy > v.Beeld.Hoogte + 2) continue;
      const double d = std::hypot(sx - mx, sy - my);
      // The first window wins a tie, as a stable sort by distance would give.
      if (!beste || d < afstand) beste = w, afstand = d;
    }
  }
  if (!beste) return false;
  beste->Focus();
  // Has to follow Focus, which would otherwise leave the keyboard with the network window.
  if (v.Camera.NeemFocus) v.Camera.NeemFocus();
  v.BuildScene(false);  // the network in front may have changed
  v.Render();
  return true;
}

// ---- Aerial photos ----

bool FotosActnExecute(TKaartVenster& v) {
  TKaartBeeld& b = v.Beeld;
  const int32_t oud = b.zl;
  // The check mark is read, not changed, so the caller must have toggled it first.
  if (v.Acties["FotosActn"].Checked) {
    v.Opties.FotosTonen = true;
    v.bFotosThisZoomlevel = false;
    if (b.zl == 1 && b.zz < 1.5 && !v.bFoto50) {
      // Rescales zz for the other level; the switch-off branch holds the inverse. Here 1.0 becomes
      // 0.4, and 0.4 * 0.625 + 0.75 gives 1.0 again.
      b.zz = b.zz * 1.6 - 1.2;
      b.zl = 0;
      v.bFoto50 = v.bFotosThisZoomlevel = true;
      v.bFoto10 = false;
    } else if (b.zl == 1 && b.zz >= 1.5 && !v.bFoto10) {
      // Stretches the upper part of level 1: 1.5 becomes -2 and 1.75 becomes 0.
      b.zz = b.zz * 8 - 14;
      b.zl = -1;
      v.bFoto10 = v.bFotosThisZoomlevel = true;
      v.bFoto50 = false;
    }
  } else {
    v.Opties.FotosTonen = false;
    if (b.zl == 0 && v.bFoto50) {
      b.zz = b.zz * 0.625 + 0.75;
      b.zl = 1;
    } else if (b.zl == -1 && v.bFoto10) {
      // The inverse of zz * 8 - 14, held at 1.95: 0 returns to 1.75, but 1.99 went in as 1.92 and
      // comes back as 1.95.
      b.zz = b.zz >= 1.6 ? 1.95 : b.zz * 0.125 + 1.75;
      b.zl = 1;
    }
    v.bFoto10 = v.bFoto50 = false;
  }
  // Without a change of level nothing is drawn here; only the option and the photo flags were set.
  if (b.zl == oud) return false;
  v.ResetTileGrid();
  v.Render();
  return true;
}

// ---- The panorama viewer ----

std::optional<TWebAdres> PanoramaKaartAdres(const TKaartVenster& v, double gx, double gy) {
  const std::string& host = KaartAdressen().PanoramaHost;
  if (IsBlankText(host)) return std::nullopt;
  double x = gx, y = gy;
  // Coordinates of another system than 1 go into the query unconverted, as national grid values.
  if (v.Beeld.CoordSysteem == 1) ConvertMercatorToRD(x, y);
  std::string q = TweeDecimalen(x) + ";" + TweeDecimalen(y) + ";EPSG:28992";
  return TWebAdres{"https", host, "/streetsmart", {{"q", q}}};
}

bool PMOpenCycloramaClick(TKaartVenster& v) {
  double gx, gy;
  // The point of the right press is used because the mouse has moved on to the menu item since.
  v.Grondpunt(v.MouseRightDownX, v.MouseRightDownY, gx, gy);
  const std::optional<TWebAdres> adres = PanoramaKaartAdres(v, gx, gy);
  if (!adres) {
    UI().MessageDlg(Vertaal("Het adres van de panoramaviewer is niet ingesteld."), TMsgDlgType::mtInformation, mbOK);
    return false;
  }
  const auto& open = EditorPoorten().OpenWebAdres;
  if (open && open(*adres)) return true;
  UI().MessageDlg(Vertaal("De panoramaviewer kon niet worden geopend."), TMsgDlgType::mtError, mbOK);
  return false;
}

// ---- Dispatch and keys ----

bool CameraCommando(TKaartVenster& v, std::string_view actie) {
  // True means that the action was recognised, not that anything changed: the results of
  // FocusNearestNetwork and FotosActnExecute are dropped.
  if (actie == "FlatNorthViewActn") StartVlakNoord(v);
  else if (actie == "IncreaseZbaseActn") ZetBaseZ(v, 1);
  else if (actie == "DecreaseZbaseActn") ZetBaseZ(v, -1);
  else if (actie == "RedrawObjectsActn") RedrawObjects(v);
  else if (actie == "SetActiveNetworkActn") FocusNearestNetwork(v);
  else if (actie == "FotosActn") FotosActnExecute(v);
  else return false;
  return true;
}

std::span<const TKaartSneltoets> KaartSneltoetsen() {
  // Static, because the returned span only points at the rows. The size must follow the number of
  // rows: a smaller one does not compile, a larger one leaves empty rows at the end.
  static constexpr std::array<TKaartSneltoets, 20> kToetsen = {{
      {"ZoomInActn", "+", "="},
      {"ZoomOutActn", "-"},
      {"ZoomNetwerkActn", "0"},
      {"ZoomSelectedActn", "9"},
      {"RZOptiesActn", "F11"},
      {"BeeldOpslaanActn", "Ctrl+B"},
      {"HelpActn", "F1"},
      {"ZoekenActn", "Ctrl+F"},
      {"UndoActn", "Ctrl+Z"},
      {"FileOpen1", "Ctrl+O"},
      {"SaveActn", "Ctrl+S"},
      {"RedrawMapActn", "F5"},
      {"FlatNorthViewActn", "F7"},
      {"IncreaseZbaseActn", "Shift+F12"},
      {"DecreaseZbaseActn", "Shift+F11"},
      {"FireWorksActn", "F3"},
      {"RedrawObjectsActn", "F4"},
      {"SetActiveNetworkActn", "F6"},
      {"ReturnKardonActn", "F10"},
      {"HalvorPromotionActn", "Ctrl+Alt+P"},
  }};
  return kToetsen;
}

}  // namespace wexa
