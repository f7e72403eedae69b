// The pattern-time chart of the network loading over time: per selected node, branch or
// element shown on the sheet, its evening and midday (or minimum and maximum) values at every
// computed step, with the time axis of the run's time kind and the node's voltage-limit lines.
// Pure data for the chart window, which only draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TSheet;

struct TGrafiekPunt {
  double X = 0, Y = 0;
};

struct TGrafiekReeks {
  std::string Titel;         // the object's name
  bool MarkeringOp = true;   // an upward triangle (a "min" array), else downward
  bool Lijn = true;          // joined by lines, else points only
  std::vector<TGrafiekPunt> Punten;
};

struct TGrafiekAs {
  std::string Titel;
  double Min = 0, Max = 0;
  double Stap = 1;
  bool DatumTijd = false;  // x values are day numbers
};

struct TPatroonGrafiek {
  TGrafiekAs Tijd;
  std::string WaardeTitel;
  std::vector<TGrafiekReeks> Reeksen;
  bool Iets = false;  // at least one node qualified: the page is shown
  // The voltage limits of the run (V), drawn as lines when the values lie near both.
  bool Grenslijnen = false;
  double Umin = 0, Umax = 0;
  // Loadings and currents on one side of 0: the value axis ends at 0 on that side.
  bool MinNul = false, MaxNul = false;
};

// The three captions of the node list for the network's time kind (empty texts for none).
std::vector<std::string> NodeChartEntries(const TNetwerk& network);

// The captions of the branch list (9 entries) and the element list (10 entries).
std::vector<std::string> BranchChartEntries(const TNetwerk& network);
std::vector<std::string> ElementChartEntries(const TNetwerk& network);

// The node chart for list entry 0 (evening / minimum), 1 (midday / maximum) or 2 (both).
// Throws std::out_of_range when a result array is shorter than the run's steps; the series
// added before stay in grafiek.
void BuildNodeChart(const TNetwerk& network, const TSheet* sheet, int32_t entry, TPatroonGrafiek& grafiek);
// The branch chart: loadings and the currents at both ends (a link that is not limited has no
// loading); a selected three-winding transformer with results shows the page but adds nothing.
void BuildBranchChart(const TNetwerk& network, const TSheet* sheet, int32_t entry, TPatroonGrafiek& grafiek);
// The element chart: loadings of the kinds that have one, currents of every element, the
// voltages behind house connections and the state of charge of batteries.
void BuildElementChart(const TNetwerk& network, const TSheet* sheet, int32_t entry, TPatroonGrafiek& grafiek);

// Whether the computed steps may be joined: date-time moments no more than 0.05 day apart,
// other moments one run without gaps.
bool CanConnectPoints(const std::vector<double>& moments, const std::vector<bool>& computed);
bool HasDateTimes(const std::vector<double>& moments);

}  // namespace wexa
