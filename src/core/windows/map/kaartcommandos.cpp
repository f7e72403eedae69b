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
    const int32_t systeem = Beeld.CoordSysteem;
    if (!ToonOpties || !ToonOpties()) return true;
    const int32_t nieuw = Opties.CoordSysteem == 0 ? 0 : 1;
    if (nieuw != systeem) {
      // Another coordinate system: a new tile scheme, grid and internal coordinates.
      ZetTegelSchema(Beeld, nieuw);
      FalkMapAvailable = FotoTilesAvailable = nieuw == 0;
      SetMapBounds(Beeld, Opties.MinLat, Opties.MaxLat, Opties.MinLon, Opties.MaxLon);
      MaakTegelRaster(Beeld, MapUnits, MapUnitIndexes);
      for (TKaartNetwerkVenster* v : Vensters()) ZetInterneCoordinaten(v->Netwerk(), nieuw);
      ZoomNetwerk();
    } else {
      ResetTileGrid();
    }
    BuildScene(false);
    Render();
    if (TegelsNodig) TegelsNodig();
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
