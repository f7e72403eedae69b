// The panel "Netlocaties" of the map window: the net locations as a tree by region, and what
// its nodes do: a click shows the station's sheet in its open network, a double click opens
// or closes that network, a right click in edit mode offers to edit or delete the station.
#pragma once

#include <string>
#include <vector>

namespace wexa {

class TKaartVenster;
struct TNetlocaties;
struct TStation;

// One region of the tree with its stations, both in alphabetical order of their captions.
struct TStationRegio {
  std::string Caption;  // the region code
  std::vector<TStation*> Stations;
};

// The shown stations grouped by region.
std::vector<TStationRegio> BuildStationTree(const TNetlocaties& lijst);
// A station's caption in the tree: "Omschrijving (Naam)".
std::string StationCaption(const TStation& station);

// Opens the station's network in a new network window, or closes the window that shows it
// (the network window asks to save its changes itself). A file that does not exist is said.
// True when something was opened or closed.
bool ToggleStationNetwork(TKaartVenster& venster, TStation& station);
// The station's network opened in a new network window and put on the map (a file that does
// not exist is said); true when it opened.
bool OpenStationNetwork(TKaartVenster& venster, TStation& station);
// A click on the station: when its network is open, that window shows the station's sheet,
// the map takes the focus back and zooms to the sheet. False when its network is not open.
bool ToonStationBlad(TKaartVenster& venster, TStation& station);
// A double click: the network opened or closed, then what a click does.
void StationDubbelKlik(TKaartVenster& venster, TStation& station);
// The right-button release on a station in edit mode: the edit popup with only its station
// items (new shown but greyed), for this station.
void StationBoomMenu(TKaartVenster& venster, TStation& station);

}  // namespace wexa
