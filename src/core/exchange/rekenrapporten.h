// The information reports of the reliability calculation, the network test and the harmonic
// load flow: the settings block of the network's last run of that kind and the report's own
// lines under the common header, shown read-only in the text window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace wexa {

struct TNetwerk;
struct TKardonObject;
class TStringList;

struct TTabel;

// ---- Network information ----

// The objects per kind, in total and per sheet that is not deleted, under the report header.
void BuildNetworkInfoTable(const TNetwerk& network, TTabel& table);
// Shows it in the table window ("Info netwerk") through ShowReportTable.
void ReportNetworkInfo(const TNetwerk& network);
// Set by the interactive program: shows the table modally in the table window.
extern std::function<void(TTabel& table)> ShowReportTable;

// ---- Reliability ----

// One set of totals: the number of objects and the sums of their results.
struct TReliabilityTotals {
  int32_t Count = 0;
  double F = 0, D = 0, Pmj = 0, P = 0, KVm = 0, NGE = 0;
};
// A group keeps the totals over all its objects and over its selected ones.
struct TReliabilityGroup {
  TReliabilityTotals All, Selected;
};
// Adds the object's reliability result (when it has one) to the group.
void AccumulateReliabilityResult(const TKardonObject& object, TReliabilityGroup& group);

// "Berekening  : betrouwbaarheid".
void ReportReliabilityCalculationInfo(const TNetwerk& network, TStringList& lines);
// The header, the block and the table of averages per object kind.
void BuildReliabilityReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info betrouwbaarheid".
void ReportReliabilityInfo(const TNetwerk& network);

// ---- Network test ----

// The tested connection, its new size and the application; nothing without a test result.
void ReportNetworkTestCalculationInfo(const TNetwerk& network, TStringList& lines);
// The header, the block and the five tables of the objects with a problem.
void BuildNetworkTestReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info nettoets".
void ReportNetworkTestInfo(const TNetwerk& network);

// ---- Voltage stiffness ----

struct TSpanningsVastheidKnoopResult;

// The test load of the last run: its set, the object of a single-object run and the powers.
void ReportStiffnessInfo(const TNetwerk& network, TStringList& lines);
// Two empty lines, the title and the three heading lines of the run's sub-kind.
void AppendStiffnessTableHeading(const TNetwerk& network, TStringList& lines, const std::string& title);
// One row: the largest changes as a test location and, for a single-object run, the changes
// that object's test load causes here.
void AppendStiffnessTableRow(const TNetwerk& network, TStringList& lines, const std::string& name, bool isLocation,
                             const TSpanningsVastheidKnoopResult& result, double unom);
void BuildStiffnessReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info spanningsvastheid".
void ReportStiffnessResultsInfo(const TNetwerk& network);

// ---- Harmonic load flow ----

// The norm and the four scaling percentages of the run; nothing without a run.
void ReportHarmonicsInfo(const TNetwerk& network, TStringList& lines);
void BuildHarmonicsReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info harmonischen".
void ReportHarmonicsResultsInfo(const TNetwerk& network);

}  // namespace wexa
