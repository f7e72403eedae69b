// The item pickers of the network window's commands: what to edit, delete, place or report
// with. Each picker is split in two: a pure function that gives its rows (caption, columns,
// one row per item with the item it stands for, the rows selected at the start), and the
// picker itself, which shows those rows through the pick-from-a-list service of the
// user-interface port and hands back the items chosen. Nothing here changes the network.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TKnooppunt;
struct TGedrag;
struct TGroei;
struct TPatroon;
struct TSelectie;
struct TVariant;
struct TScenario;
struct TDynamischenCasus;
struct TReport;

using TPickerColumn = TPickColumn;
struct TPickerRow {
  std::vector<std::string> Cells;  // one text per column
  void* Item{};                    // what the row stands for
};
struct TPickerRows {
  std::string Caption;
  bool Multiple{};
  std::vector<TPickerColumn> Columns;
  std::vector<TPickerRow> Rows;
  std::vector<int32_t> Preselected;  // row indices, ascending
};

// Shows the rows under their columns and gives the rows picked, ascending.
// False when the user cancelled.
bool ShowPickerRows(const TPickerRows& rows, std::vector<int32_t>& picked);

// The behaviours, growths and patterns some object names (duplicates and nils included).
// Deleted elements and cables count: undo can bring them back with their references.
std::vector<const TGedrag*> CollectBehavioursInUse(const TNetwerk& network);
std::vector<const TGroei*> CollectGrowthsInUse(const TNetwerk& network);
std::vector<const TPatroon*> CollectPatternsInUse(const TNetwerk& network);

// The calculation moments of the profiles the network's elements use, set by whoever wires
// the profile calculations in (dated: date-times rather than item numbers). Unset: none.
struct TPickerHooks {
  std::function<void(const TNetwerk&, bool& dated, std::vector<double>& moments)> CollectCalculationMoments;
};
TPickerHooks& PickerHooks();

// ---- Rows ----
TPickerRows GrowthToEditRows(const TNetwerk& network, const std::string& action, bool hideUsed);
TPickerRows PatternToEditRows(const TNetwerk& network, const std::string& action, bool hideUsed);
TPickerRows SelectionToEditRows(const TNetwerk& network, const std::string& action);
TPickerRows NeighbourNodeRows(const std::vector<TKnooppunt*>& nodes, const std::string& action);
TPickerRows ObjectListRows(const std::vector<TKardonObject*>& objects, const std::string& caption);
TPickerRows NodeListRows(const std::vector<TKnooppunt*>& nodes, const std::string& caption);
TPickerRows ReportDefinitionRows(const std::string& action, bool withDefault, const std::string& currentName);
// moments receives the moment of each row.
TPickerRows PatternSituationTimeRows(const TNetwerk& network, const std::string& action, std::vector<double>& moments);
TPickerRows BehaviourToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed);
TPickerRows GrowthToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed);
TPickerRows PatternToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed);
TPickerRows SelectionToDeleteRows(const TNetwerk& network, const std::string& action);
TPickerRows VariantToDeleteRows(const TNetwerk& network, const std::string& action);
TPickerRows ScenarioToDeleteRows(const TNetwerk& network, const std::string& action);
TPickerRows DynamicCaseToDeleteRows(const TNetwerk& network, const std::string& action);

// ---- Pickers: nil when cancelled or nothing chosen; the delete pickers append what was
// chosen to the caller's list (not cleared) and say whether the user pressed OK ----
TGroei* PickGrowthToEdit(const TNetwerk& network, const std::string& action, bool hideUsed);
TPatroon* PickPatternToEdit(const TNetwerk& network, const std::string& action, bool hideUsed);
TSelectie* PickSelectionToEdit(const TNetwerk& network, const std::string& action);
TKnooppunt* PickNeighbourNode(const std::vector<TKnooppunt*>& nodes, const std::string& action);
TKardonObject* PickObjectFromList(const std::vector<TKardonObject*>& objects, const std::string& caption);
bool PickNodeFromList(const std::vector<TKnooppunt*>& nodes, const std::string& caption,
                      std::vector<TKnooppunt*>& chosen);
TReport* PickReportDefinition(const std::string& action, bool withDefault, const std::string& currentName);
// The chosen moment, 0 when cancelled or nothing chosen.
double PickPatternSituationTime(const TNetwerk& network, const std::string& action);
bool PickBehaviourToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                           std::vector<TGedrag*>& chosen);
bool PickGrowthToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                        std::vector<TGroei*>& chosen);
bool PickPatternToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                         std::vector<TPatroon*>& chosen);
bool PickSelectionToDelete(const TNetwerk& network, const std::string& action, std::vector<TSelectie*>& chosen);
bool PickVariantToDelete(const TNetwerk& network, const std::string& action, std::vector<TVariant*>& chosen);
bool PickScenarioToDelete(const TNetwerk& network, const std::string& action, std::vector<TScenario*>& chosen);
bool PickDynamicCaseToDelete(const TNetwerk& network, const std::string& action,
                             std::vector<TDynamischenCasus*>& chosen);

}  // namespace wexa
