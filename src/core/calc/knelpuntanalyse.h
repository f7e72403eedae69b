// The bottleneck analysis: a low-voltage network calculated station by station (network
// loading, touch-voltage safety, voltage stiffness, short circuit), the values that show
// bottlenecks collected per transformer, busbar, main cable and connection, and written into
// a workbook beside the network file and, when asked, as rows into a database. A network whose
// outside builder or checker reported errors is not calculated.
//
// The run shows one progress window, "Station k van n"; a cancel takes effect after the
// station being calculated, and the calculations themselves show no windows of their own.
// The network is left as it was on every way out: the selection, the nodes switched off per
// station, the results of the four calculations freed; while it runs the network is marked
// busy so that its backup and the watch folder leave it alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wexa {

class TStringList;
struct TNetwerk;
struct TMyHoofdkabel;

struct TBottleneckDatabase {
  bool Write = false;             // rows into the database as well
  std::string CsId;               // written into the station rows
  std::string UdlFolder;          // the folder of "connection.udl"
  std::string DefaultConnection;  // when the data-link file names none (a setting; none built in)
};

// Appends error lines to errors and information lines to infos; warnings stays as it is (the
// calculations' warnings are dropped). True when the network was calculated.
bool RunBottleneckAnalysis(TNetwerk& network, TStringList& errors, TStringList& warnings, TStringList& infos,
                           const TBottleneckDatabase& database = {});

// ---- The station area and selections ----

// The stations other than k that a closed active branch joins to station k.
std::vector<int32_t> CollectNeighbourStations(const TNetwerk& network, int32_t k);
// Switches off (ForceDeleted) every active node outside station k and its neighbours that no
// active branch joins to them, then switches on both ends of the cables of the main cables
// that belong to them.
void RestrictToStationArea(TNetwerk& network, const std::vector<std::unique_ptr<TMyHoofdkabel>>& mains, int32_t k,
                           const std::vector<int32_t>& neighbours);
// Nodes: the busbars of station k (or, with allNodes, all its nodes); house connections: those
// on nodes of station k.
void SelectStationObjects(TNetwerk& network, int32_t k, bool allNodes);
// What the four calculations left on the main cable's cables and their faulted ends.
void CollectMainCableResults(const TNetwerk& network, TMyHoofdkabel& main);

}  // namespace wexa
