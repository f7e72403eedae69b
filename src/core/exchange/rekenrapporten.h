// The information reports of the calculations (reliability, network test, network loading,
// stiffness, touch voltage, short circuit, a combined run, harmonic load flow): the settings
// block of the network's last run of that kind and the report's own lines under the common
// header, shown read-only in the text window. The header and the load-flow block also open
// the network report.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/meldingvormen.h"
#include "core/model/options.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
class TStringList;

struct TTabel;

// ---- Header and the load-flow block ----

// The lines of the header and the load-flow block, form by form; the writers below make them
// from these forms.
namespace rapportkop {
using namespace messageparts;
inline constexpr TMessagePart Report[] = {Words("Rapport     :"), " ", TextOrNone};
inline constexpr TMessagePart ReportShort[] = {Words("Rapport:"), " ", TextOrNone};
inline constexpr TMessagePart Program[] = {Words("Programma   :"), " ", Literal(ProductName), " ", Text};
inline constexpr TMessagePart ProgramShort[] = {Words("Programma:"), " ", Literal(ProductName), " ", Text};
inline constexpr TMessagePart Network[] = {Words("Netwerk     :"), " ", TextOrNone};
inline constexpr TMessagePart NetworkShort[] = {Words("Netwerk:"), " ", TextOrNone};
inline constexpr TMessagePart Date[] = {Words("Datum       :"), " ", Text};
inline constexpr TMessagePart DateShort[] = {Words("Datum:"), " ", Text};
inline constexpr TMessagePart Time[] = {Words("Tijd        :"), " ", Text};
inline constexpr TMessagePart TimeShort[] = {Words("Tijd:"), " ", Text};

inline constexpr TMessagePart LoadFlow[] = {Words("Berekening  : loadflow")};
inline constexpr TMessagePart Year[] = {Words("Jaar        :"), " ", Whole};
inline constexpr TMessagePart Generation[] = {Words("Opwekking   :"), " ", Value, " %"};
inline constexpr TMessagePart Load[] = {Words("Belasting   :"), " ", Value, " %"};
inline constexpr TMessagePart PV[] = {Words("PV          :"), " ", Value, " %"};
inline constexpr TMessagePart ProfileTime[] = {Words("Profieltijd :"), " ", Text};
inline constexpr TMessagePart ProfileItem[] = {Words("Profielitem :"), " ", Whole};
inline constexpr std::string_view SourceVoltageWords[] = {"laag", "gemiddeld", "hoog", ""};
inline constexpr TMessagePart SourceVoltage[] = {Words("Netvoeding  :"), " ", AnyWords(SourceVoltageWords)};
inline constexpr TMessagePart ShownVoltages[] = {Words("Spanningen  :"), " ", AnyWords(SourceVoltageWords)};
inline constexpr std::string_view LightingStates[] = {"Openbare verlichting: uit", "Openbare verlichting: aan",
                                                      "Openbare verlichting: ontsteken"};
inline constexpr TMessagePart Lighting[] = {AnyWords(LightingStates)};
inline constexpr std::string_view MotorStates[] = {"Sommige motoren     : uit", "Sommige motoren     : starten"};
inline constexpr TMessagePart Motors[] = {AnyWords(MotorStates)};
inline constexpr TMessagePart Umax[] = {"Umax                : ", Value, " V"};
inline constexpr TMessagePart Umin[] = {"Umin                : ", Value, " V"};
inline constexpr TMessagePart ThermalResistance[] = {Words("Warmteweerstand     :"), " ", Value, " Km/W"};
inline constexpr TMessagePart ConductorTemperature[] = {Words("Geleidertemperatuur :"), " ", Value, " \u00B0C"};
}  // namespace rapportkop

// The forms of the lines of the load-flow block that ReportLoadFlowInfo writes (its first line
// is rapportkop::LoadFlow).
std::vector<TMessageForm> LoadFlowInfoForms();

// The header block: "Programma   :" with product and version, an empty line, "Netwerk     :"
// with the network file's name without folder, "Datum       :" and "Tijd        :" (the short
// labels when compact).
void AppendReportHeader(const TNetwerk& network, TStringList& lines, bool compact);
// The settings of the network's last load flow, starting "Berekening  : loadflow"; nothing
// when the network holds no load-flow result.
void ReportLoadFlowInfo(const TNetwerk& network, TStringList& lines);
// Set by the interactive program: shows the lines read-only under the caption.
extern std::function<void(const std::string& caption, TStringList& lines)> ShowReportText;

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

// ---- Network loading over time ----

// The settings of the last network loading; nothing without one.
void ReportNetworkLoadInfo(const TNetwerk& network, TStringList& lines);
// The block, its warnings, the costs and the new cables grouped by their first part's type.
void BuildNetworkLoadReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info netbelasting".
void ReportNetworkLoadResultsInfo(const TNetwerk& network);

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

// ---- Touch voltage and short circuit ----

// The settings of the last touch-voltage run (with the walking house connection's sets when
// it walked the cables); nothing without a run.
void ReportTouchVoltageInfo(const TNetwerk& network, TStringList& lines);
// The header, the block, safe or unsafe per node and its house connections, and per cable
// when the run walked the cables.
void BuildTouchVoltageReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info aanrakingsveiligheid".
void ReportTouchVoltageResultsInfo(const TNetwerk& network);

// The fault kinds, arc resistances and limits of the last short-circuit run; nothing without one.
void ReportShortCircuitInfo(const TNetwerk& network, TStringList& lines);
// The header, the block and the tables of nodes, transformers, cables and house connections;
// a table without rows is left out.
void BuildShortCircuitReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info kortsluiting".
void ReportShortCircuitResultsInfo(const TNetwerk& network);

// ---- Combined run ----

// Two empty lines and the block of each of network loading, touch voltage, short circuit and
// stiffness that the network holds results of, in that order.
void ReportCombinedCalculationInfo(const TNetwerk& network, TStringList& lines);
// The header, those blocks and the node, branch and house-connection tables with one group of
// columns per calculation.
void BuildCalculationsReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info berekeningen".
void ReportCalculationsInfo(const TNetwerk& network);

// ---- Network check ----

// What the user chose in the shown check table: the double-clicked row's object (nil when
// none) and the objects of the selected rows.
struct TCheckTableChoice {
  TKardonObject* DoubleClicked = nullptr;
  std::vector<TKardonObject*> Selected;
};
// Set by the interactive program: shows the check table modally in the table window.
extern std::function<TCheckTableChoice(TTabel& table)> ShowCheckTable;

// Runs every check ("Netwerkcontrole": kind, message, object, name, type, value, reference
// per finding, in the order found). Brings the islands, conductor islands and meshes up to
// date on the network.
void BuildNetworkCheckTable(TNetwerk& network, TTabel& table);
// Builds the table, shows it and hands back the double-clicked object and appends the
// objects of the selected rows.
void CheckNetworkTable(TNetwerk& network, TKardonObject*& doubleClicked, std::vector<TKardonObject*>& selected);
// The same name, the same rail system that is not deleted, or b reached from a through
// transformers, choke coils and links (switches ignored).
bool IsSameStationNode(const TKnooppunt& a, const TKnooppunt& b);
// The node, its elements, and the branches of the kinds in the set (bit k for kind k) with
// the nodes beyond them, as far as they pass the predicate (and are closed, unless switches
// are ignored); three-winding transformers too when transformers are in the set. Every
// object once; walked with a list of its own, so a long chain never deepens the stack.
void CollectStationObjects(TKnooppunt* node, uint8_t branchKinds, int32_t predicateCode,
                           std::vector<TKardonObject*>& list, bool ignoreSwitches);

// ---- Harmonic load flow ----

// The norm and the four scaling percentages of the run; nothing without a run.
void ReportHarmonicsInfo(const TNetwerk& network, TStringList& lines);
void BuildHarmonicsReport(const TNetwerk& network, TStringList& lines);
// Shows it as "Info harmonischen".
void ReportHarmonicsResultsInfo(const TNetwerk& network);

}  // namespace wexa
