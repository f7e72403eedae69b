/*
 * Groups the shown net locations into a sorted tree and carries out the mouse actions on its
 * stations. NetwerkForm links a station to its open network window: OpenStationNetwork sets it,
 * and ToonStationBlad does nothing without it. Opening, closing and the popup run through
 * callbacks of the map window, each tested first because it may be unset.
 */
#include "core/windows/map/netlocatieboom.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/model/netwerk.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/netlocaties.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

std::string StationCaption(const TStation& s) { return s.Omschrijving + " (" + s.Naam + ")"; }

// The tree holds plain pointers into the list, so it must be rebuilt after a station is removed.
// Region codes are matched exactly: "Noord" and "noord" become two groups, which then sort as
// equals and keep their order of first appearance.
std::vector<TStationRegio> BuildStationTree(const TNetlocaties& lijst) {
  std::vector<TStationRegio> boom;
  for (TStation* s : lijst.Getoond()) {
    auto it = std::find_if(boom.begin(), boom.end(), [&](const TStationRegio& r) { return r.Caption == s->RegioCode; });
    // The iterator is taken from insert, because growing the vector can invalidate the old one.
    if (it == boom.end()) it = boom.insert(boom.end(), TStationRegio{s->RegioCode, {}});
    it->Stations.push_back(s);
  }
  const auto volgorde = [](const std::string& a, const std::string& b) { return Utf8LowerCase(a) < Utf8LowerCase(b); };
  std::stable_sort(boom.begin(), boom.end(),
                   [&](const TStationRegio& a, const TStationRegio& b) { return volgorde(a.Caption, b.Caption); });
  for (TStationRegio& r : boom)
    std::stable_sort(r.Stations.begin(), r.Stations.end(),
                     [&](const TStation* a, const TStation* b) { return volgorde(StationCaption(*a), StationCaption(*b)); });
  return boom;
}

bool ToggleStationNetwork(TKaartVenster& v, TStation& s) {
  // The window that shows the station's file (the last one when several do) is closed.
  TKaartNetwerkVenster* open = nullptr;
  // Files are compared by identity, so a path through a link also finds its window, while an empty
  // path matches none. Without the callback the list is empty and the station's network is opened.
  for (TKaartNetwerkVenster* w : v.NetwerkVensters ? v.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{})
    if (w && w->Netwerk() && ZelfdeNetwerkbestand(w->Netwerk()->FileNaam, s.KnfBestand)) open = w;
  if (open) {
    if (!v.SluitNetwerk) return false;
    v.SluitNetwerk(open);  // its going lets the stations go of it (RemoveNetwork)
    return true;
  }
  return OpenStationNetwork(v, s);
}

bool OpenStationNetwork(TKaartVenster& v, TStation& s) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(s.KnfBestand, ec)) {
    UI().MessageDlg(Vertaal("Netwerkbestand kan niet gevonden worden") + ": " + s.KnfBestand, TMsgDlgType::mtError, mbOK);
    return false;
  }
  TKaartNetwerkVenster* w = v.OpenNetwerk ? v.OpenNetwerk(s.KnfBestand) : nullptr;
  if (!w) return false;
  // Linked here so that a following ToonStationBlad finds the window, as a double click needs.
  s.NetwerkForm = w;
  // The new network on the map before the view fits it; other stations of its file link too.
  if (TNetwerk* n = w->Netwerk()) {
    ZetInterneCoordinaten(n, v.Beeld.CoordSysteem);
    BuildHVDCLinks(*n);
  }
  v.DoUpdate(false);
  if (v.StationBoomBijwerken) v.StationBoomBijwerken();
  return true;
}

bool ToonStationBlad(TKaartVenster& v, TStation& s) {
  TKaartNetwerkVenster* w = s.NetwerkForm;
  if (!w) return false;
  // The sheet is brought up before the map zooms to it.
  w->ShowSheetByName(s.TabbladNaam);
  w->Focus();
  if (v.Camera.NeemFocus) v.Camera.NeemFocus();  // the map keeps the keyboard
  v.ZoomToNetworkSheet(w, s.TabbladNaam);
  v.Render();
  return true;
}

void StationDubbelKlik(TKaartVenster& v, TStation& s) {
  // The result is not needed: after an opening the link is set and the sheet is shown, and without
  // a link the next call returns at once.
  ToggleStationNetwork(v, s);
  ToonStationBlad(v, s);
}

void StationBoomMenu(TKaartVenster& v, TStation& s) {
  if (!v.Acties.Aan("EditModeActn")) return;
  // The popup items carry just a name and a caption, so the station they concern is set before the
  // popup appears.
  v.KaartSelectedStation = &s;
  TKaartPopup p;
  p.Menu = "PopupMenu2";
  for (auto [naam, caption] : {std::pair{"PMNieuwStation", "Nieuwe netlocatie"},
                               {"PMEditStation", "Bewerk netlocatie"},
                               {"PMDeleteStation", "Verwijder netlocatie"}})
    p.Items.push_back({naam, Vertaal(caption)});
  // Comes after the loop, since the item must exist to be found by name.
  p["PMNieuwStation"].Enabled = false;
  p.Boom = true;
  if (v.ToonPopup) v.ToonPopup(p);
}

}  // namespace wexa
