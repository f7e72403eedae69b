// The map window's commands beyond the view and the files: default settings, help, the
// options dialog, closing, and the switches whose only work is a new scene.
#include <climits>

#include "core/windows/map/demoresultaten.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartroute.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/vlakken.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Views that default settings switch off through their handlers, then those only unchecked.
constexpr std::string_view kUitMetHandler[] = {"VlakkenActn",       "DrieDgrafiekActn",    "SelectionOnlyActn",
                                               "ActiveTabsheetActn", "FotosActn",           "MeasureModeDrawActn",
                                               "EditModeActn",      "ColorRangeActn",      "LFfilterActn",
                                               "PQViewActn"};
constexpr std::string_view kUitZonder[] = {"PatroonViewActn", "OntladingsViewActn", "KnptRouteActn"};

}  // namespace

TOptieStand OptieStand(const TRZOptions& o) {
  return {o.MapTileCache, o.CoordSysteem, o.AntiAliasingLevel, o.Fog, o.FogMode, o.InactiefNetKleur, o.KaderVlak,
          o.KaderVlakKleur, o.WGS84MapStyle, o.WMSLayer, o.CycloMediaServerURL, o.CycloMediaUserName,
          o.CycloMediaPassword};
}

void TKaartVenster::OptiesGewijzigd(const TOptieStand& oud) {
  const TOptieStand o = OptieStand(Opties);
  // Another cache or coordinate system takes a new start of the window.
  if (o.MapTileCache != oud.MapTileCache || o.CoordSysteem != oud.CoordSysteem) {
    UI().MessageDlg(Vertaal("Routara dient opnieuw te worden gestart") + ".", TMsgDlgType::mtInformation, mbOK);
    if (Sluiten) Sluiten();
    return;
  }
  // Each change that applies takes its effect (not only the first), so that no setting waits
  // for the next opening.
  bool raster = false;
  if (o.AntiAliasingLevel != oud.AntiAliasingLevel || o.Fog != oud.Fog || o.FogMode != oud.FogMode) {
    if (HerstelBeeld) HerstelBeeld();  // the view made anew with its multisampling and fog
    raster = true;
  }
  if (o.InactiefNetKleur != oud.InactiefNetKleur) BuildScene(false);
  if ((o.KaderVlak != oud.KaderVlak || o.KaderVlakKleur != oud.KaderVlakKleur) && Acties.Aan("VlakkenActn"))
    BuildVoronoi(*this);
  if (o.WGS84MapStyle != oud.WGS84MapStyle) raster = true;
  if (o.WMSLayer != oud.WMSLayer || o.CycloMediaServerURL != oud.CycloMediaServerURL ||
      o.CycloMediaUserName != oud.CycloMediaUserName || o.CycloMediaPassword != oud.CycloMediaPassword) {
    // Another photo service: the photos may be asked for again, and a failure said again.
    FotoTilesAvailable = Beeld.CoordSysteem == 0;
    if (FotosOpnieuw) FotosOpnieuw();
    raster = true;
  }
  if (raster) ResetTileGrid();
  Render();
  UpdateActions();
}

bool TKaartVenster::VensterCommando(std::string_view actie) {
  if (RouteCommando(*this, actie)) return true;  // the measure and route modes
  if (actie == "DefaultActn") {
    for (std::string_view n : kUitMetHandler) {
      if (!Acties[n].Checked) continue;
      // An action that is off cannot run its handler; its mark goes all the same.
      if (!Acties[n].Enabled || !IsKaartActieGebouwd(n) || !Uitvoeren(n)) Acties[n].Checked = false;
    }
    for (std::string_view n : kUitZonder) Acties[n].Checked = false;
    PaneelStandaard(*this, Paneel);
    if (PaneelBijwerken) PaneelBijwerken();
    const auto vensters = Vensters();
    if (!vensters.empty()) {
      ZoomNetwerk();
      BuildScene(false);
    } else {
      ZoomToBox(INT_MAX, -INT_MAX, INT_MAX, -INT_MAX);
    }
    Render();
    return true;
  }
  if (actie == "HelpActn") {
    if (ToonHelp) ToonHelp();
    return true;
  }
  if (actie == "RZOptiesActn") {
    const TOptieStand oud = OptieStand(Opties);
    if (!ToonOpties || !ToonOpties()) return true;
    OptiesGewijzigd(oud);
    return true;
  }
  if (actie == "HalvorPromotionActn") {
    const auto vensters = Vensters();
    std::string fout;
    if (!vensters.empty() && MaakDemoResultaten(*vensters.front(), fout) == TDemoUitkomst::Fout)
      UI().MessageDlg(Vertaal("Geen geheel getal:") + " " + fout, TMsgDlgType::mtError, mbOK);
    UpdateActions();
    if (Acties.Aan("DrieDgrafiekActn") || Acties.Aan("ColorRangeActn") || Acties.Aan("PQViewActn")) BuildScene(false);
    Render();
    return true;
  }
  if (actie == "ZoekenActn") {
    if (ToonZoeken) ToonZoeken();
    return true;
  }
  if (actie == "RZExitActn") {
    if (Sluiten) Sluiten();
    return true;
  }
  if (actie == "ColorRangeUActn" || actie == "ColorRangeLoadActn") {
    KleurBereikKeuze(*this, Paneel, actie == "ColorRangeUActn");
    if (PaneelBijwerken) PaneelBijwerken();
    return true;
  }
  if (actie == "LFfilterActn" || actie == "LFfilterUActn" || actie == "LFfilterIActn" || actie == "LoadGenActn" ||
      actie == "LoadDistrTrafoActn" || actie == "HeatMapActn") {
    PaneelSchakelaars(*this, Paneel);
    BuildScene(false);
    Render();
    if (PaneelBijwerken) PaneelBijwerken();
    return true;
  }
  return false;
}

}  // namespace wexa
