/*
 * Builds the tables for the pick dialogs and turns the rows a user picks back into pointers to the
 * items behind them. A row function fills a TPickerRows with texts and an untyped item pointer per
 * row; PickOne or PickMany passes it to ShowPickerRows, which tidies the indices from the user
 * interface, and then looks up the items. Because the pointer loses its type on the way, a picker
 * must cast back to exactly the type its row function stored. The state kept between calls is the
 * hook record, which supplies the calculation moments.
 */
#include "core/editing/kiezers.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "core/attributes/rapportdefinities.h"
#include "core/calc/patronen.h"
#include "core/editing/verwijzingen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/referenties.h"
#include "core/model/texthelpers.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The case of the word is adapted, but the action text goes in as the caller gave it, so it must
// already be in the user's language.
std::string WordCaption(const std::string& word, const std::string& action) {
  return LowerCaseCapitalizeFirstLetter(word) + " " + action;
}

TPickerRows StartRows(std::string caption, bool multiple, std::vector<TPickerColumn> columns) {
  TPickerRows rows;
  rows.Caption = std::move(caption);
  rows.Multiple = multiple;
  rows.Columns = std::move(columns);
  return rows;
}

std::vector<TPickerColumn> NameColumn() { return {{Vertaal("Naam"), 300}}; }
std::vector<TPickerColumn> NameAndDescriptionColumns(int32_t width) {
  return {{Vertaal("Naam"), 150}, {Vertaal("Omschrijving"), width}};
}

// Compares addresses, not names: two items with the same name are told apart. The nulls and
// duplicates the in-use lists may hold do no harm here.
template <class T>
bool IsInUseList(const std::vector<const T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// One name row per item of a network list that is not deleted, nor in use when asked.
template <class T>
void AddNamedRows(TPickerRows& rows, const std::vector<T*>& list, const std::vector<const T*>* used) {
  // Expects no null in the list. The row keeps the address of the item itself, not a copy, so rows
  // must not outlive the items they show.
  for (T* item : list) {
    if (item->Deleted || (used != nullptr && IsInUseList(*used, static_cast<const T*>(item)))) continue;
    rows.Rows.push_back({{item->Naam}, item});
  }
}

template <class T>
void AddDescribedRows(TPickerRows& rows, const std::vector<T*>& list) {
  for (T* item : list)
    if (!item->Deleted) rows.Rows.push_back({{item->Naam, item->Omschrijving}, item});
}

// Gives null both on cancel and on OK without a row. The index needs no check here, because
// ShowPickerRows has already dropped those that do not exist.
void* PickOne(const TPickerRows& rows) {
  std::vector<int32_t> picked;
  if (!ShowPickerRows(rows, picked) || picked.empty()) return nullptr;
  return rows.Rows[static_cast<std::size_t>(picked.front())].Item;
}

// The result tells OK from cancel, not whether something was picked: OK with no row selected gives
// true and leaves chosen as it was. T must be the pointer type that the row function stored, since
// nothing checks the cast.
template <class T>
bool PickMany(const TPickerRows& rows, std::vector<T*>& chosen) {
  std::vector<int32_t> picked;
  if (!ShowPickerRows(rows, picked)) return false;
  for (int32_t i : picked) chosen.push_back(static_cast<T*>(rows.Rows[static_cast<std::size_t>(i)].Item));
  return true;
}

// Every element of every node and every cable, deleted ones included.
template <class Visit>
void ForEachLoadDataReferenceOfNetwork(const TNetwerk& network, Visit&& visit) {
  for (TKnooppunt* node : network.KnoopLijst)
    for (TElement* e : node->ElementLijst) ForEachLoadDataReference(*e, visit);
  // The kind is tested first because the cast to TKabel is valid for cables alone; other branches
  // are passed over.
  for (TTak* b : network.TakLijst)
    if (GetBranchKindCode(b) == tkKabel) ForEachLoadDataReference(*static_cast<TKabel*>(b), visit);
}

template <class T>
std::vector<const T*> CollectInUse(const TNetwerk& network) {
  std::vector<const T*> used;
  // The visitor is called with references to pointers of several types. The type test is made at
  // compile time, so for T = TGroei a pattern reference compiles to an empty body and only growth
  // pointers are collected.
  ForEachLoadDataReferenceOfNetwork(network, [&used](auto*& ref) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(ref)>, T*>) used.push_back(ref);
  });
  return used;
}

}  // namespace

bool ShowPickerRows(const TPickerRows& rows, std::vector<int32_t>& picked) {
  // The user interface gets texts without items. The row index is the one link between a line on
  // the screen and its item, so cells must keep the order of rows.Rows.
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.Rows.size());
  for (const TPickerRow& row : rows.Rows) cells.push_back(row.Cells);
  // The list works in both directions: it carries the initial selection in and the user's choice
  // out. That is why it is cleared on cancel, or the preselected row would look like a choice.
  picked = rows.Preselected;
  if (!UI().PickFromTable(rows.Caption, rows.Columns, cells, rows.Multiple, picked)) {
    picked.clear();
    return false;
  }
  // Only rows that exist, each once, in row order; one at most for a single pick.
  std::sort(picked.begin(), picked.end());
  // unique removes neighbouring equals only, hence the sort before it. With four rows, {4, 2, 2,
  // -1} becomes {-1, 2, 2, 4}, then {-1, 2, 4}, and the range test below leaves {2}.
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  std::erase_if(picked, [&rows](int32_t i) { return i < 0 || static_cast<std::size_t>(i) >= rows.Rows.size(); });
  // Comes after the range test, so that an invalid index cannot take the place of a valid one. For
  // a single pick {1, 3} becomes {1}: the topmost row wins.
  if (!rows.Multiple && picked.size() > 1) picked.resize(1);
  return true;
}

std::vector<const TGedrag*> CollectBehavioursInUse(const TNetwerk& network) { return CollectInUse<TGedrag>(network); }
std::vector<const TGroei*> CollectGrowthsInUse(const TNetwerk& network) { return CollectInUse<TGroei>(network); }
std::vector<const TPatroon*> CollectPatternsInUse(const TNetwerk& network) { return CollectInUse<TPatroon>(network); }

// Hands out a changeable reference to one shared record, created at the first call, so a hook set
// here holds for later pickers too.
TPickerHooks& PickerHooks() {
  static TPickerHooks hooks;
  return hooks;
}

TPickerRows GrowthToEditRows(const TNetwerk& network, const std::string& action, bool hideUsed) {
  TPickerRows rows = StartRows(WordCaption(GetLoadGrowthWord(), action), false, NameColumn());
  // The network is searched for references only when used items must be hidden. Otherwise the list
  // stays empty and the null pointer passed below turns the filter off.
  const auto used = hideUsed ? CollectGrowthsInUse(network) : std::vector<const TGroei*>{};
  AddNamedRows(rows, network.GroeiLijst, hideUsed ? &used : nullptr);
  return rows;
}

TPickerRows PatternToEditRows(const TNetwerk& network, const std::string& action, bool hideUsed) {
  TPickerRows rows = StartRows(WordCaption(GetLoadPatternWord(), action), false, NameColumn());
  // Follows the same route as the growth rows: a pattern still named by a deleted element or cable
  // counts as used and stays hidden when hideUsed is set.
  const auto used = hideUsed ? CollectPatternsInUse(network) : std::vector<const TPatroon*>{};
  AddNamedRows(rows, network.PatroonLijst, hideUsed ? &used : nullptr);
  return rows;
}

TPickerRows SelectionToEditRows(const TNetwerk& network, const std::string& action) {
  TPickerRows rows = StartRows(WordCaption(GetSelectionWord(), action), false, NameColumn());
  // The type is written out because the compiler cannot derive T from a bare nullptr argument.
  AddNamedRows<TSelectie>(rows, network.SelectieLijst, nullptr);
  return rows;
}

// Shows the nodes as the caller gives them, deleted ones included, so any filtering must be done
// beforehand. The first row is preselected, so pressing OK at once can yield a node; an empty list
// gets no preselection.
TPickerRows NeighbourNodeRows(const std::vector<TKnooppunt*>& nodes, const std::string& action) {
  TPickerRows rows = StartRows(Vertaal("Nevenknooppunt") + " " + action, false, NameColumn());
  for (TKnooppunt* n : nodes) rows.Rows.push_back({{n->Naam}, n});
  if (!rows.Rows.empty()) rows.Preselected = {0};
  return rows;
}

TPickerRows ObjectListRows(const std::vector<TKardonObject*>& objects, const std::string& caption) {
  TPickerRows rows = StartRows(caption, false, NameColumn());
  // The row holds a TKardonObject pointer, whatever the object really is. PickObjectFromList casts
  // back to that same base type, not to a derived one.
  for (TKardonObject* o : objects) rows.Rows.push_back({{DescribeObject(o, 1)}, o});
  if (!rows.Rows.empty()) rows.Preselected = {0};
  return rows;
}

// Allows several nodes, unlike the neighbour and object lists, but still starts with just the
// first row selected.
TPickerRows NodeListRows(const std::vector<TKnooppunt*>& nodes, const std::string& caption) {
  TPickerRows rows = StartRows(caption, true, {{Vertaal("Naam"), 300}, {Vertaal("Unom kV"), 60}});
  for (TKnooppunt* n : nodes) rows.Rows.push_back({{n->Naam, FormatFloatDecimals(0, false, n->Unom)}, n});
  if (!rows.Rows.empty()) rows.Preselected = {0};
  return rows;
}

TPickerRows ReportDefinitionRows(const std::string& action, bool withDefault, const std::string& currentName) {
  TPickerRows rows = StartRows(Vertaal("Rapport") + " " + action, false, NameColumn());
  for (TReport* r : ListAvailableReports(withDefault)) {
    // A single pick keeps the last row of the current name selected.
    if (r->Naam == currentName) rows.Preselected = {static_cast<int32_t>(rows.Rows.size())};
    rows.Rows.push_back({{r->Naam}, r});
  }
  return rows;
}

// The rows point into moments, so the caller must keep that vector alive and unchanged for as long
// as the rows are used.
TPickerRows PatternSituationTimeRows(const TNetwerk& network, const std::string& action, std::vector<double>& moments) {
  bool dated = false;
  moments.clear();
  // Without a hook moments stays empty and dated stays false: the table then has the Item column
  // and no rows.
  if (PickerHooks().CollectCalculationMoments) PickerHooks().CollectCalculationMoments(network, dated, moments);
  TPickerRows rows =
      StartRows(Vertaal("Profielsituatie") + " " + action, false, {{Vertaal(dated ? "Tijd" : "Item"), 300}});
  // Starts when moments is complete. Adding to the vector inside this loop could move its contents
  // and leave earlier rows with dangling pointers.
  for (std::size_t i = 0; i < moments.size(); ++i)
    rows.Rows.push_back({{FormatCalculationMomentText(moments[i])}, &moments[i]});
  return rows;
}

// Behaviours have no edit rows to build on here, so this table is made directly with multiple
// choice switched on.
TPickerRows BehaviourToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed) {
  TPickerRows rows = StartRows(WordCaption(GetLoadBehaviourWord(), action), true, NameColumn());
  const auto used = hideUsed ? CollectBehavioursInUse(network) : std::vector<const TGedrag*>{};
  AddNamedRows(rows, network.GedragLijst, hideUsed ? &used : nullptr);
  return rows;
}

// Takes over the edit table and changes nothing but the number of rows that may be picked. A
// change to the edit rows, such as another filter, therefore also shows up when deleting.
TPickerRows GrowthToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed) {
  TPickerRows rows = GrowthToEditRows(network, action, hideUsed);
  rows.Multiple = true;
  return rows;
}

TPickerRows PatternToDeleteRows(const TNetwerk& network, const std::string& action, bool hideUsed) {
  TPickerRows rows = PatternToEditRows(network, action, hideUsed);
  rows.Multiple = true;
  return rows;
}

TPickerRows SelectionToDeleteRows(const TNetwerk& network, const std::string& action) {
  TPickerRows rows = SelectionToEditRows(network, action);
  rows.Multiple = true;
  return rows;
}

// Lists what is not deleted, without an in-use filter; the same goes for scenarios and dynamic
// cases.
TPickerRows VariantToDeleteRows(const TNetwerk& network, const std::string& action) {
  TPickerRows rows = StartRows(WordCaption(GetVariantWord(), action), true, NameAndDescriptionColumns(220));
  AddDescribedRows(rows, network.VariantLijst);
  return rows;
}

TPickerRows ScenarioToDeleteRows(const TNetwerk& network, const std::string& action) {
  TPickerRows rows = StartRows(WordCaption(GetScenarioWord(), action), true, NameAndDescriptionColumns(220));
  AddDescribedRows(rows, network.ScenarioLijst);
  return rows;
}

TPickerRows DynamicCaseToDeleteRows(const TNetwerk& network, const std::string& action) {
  TPickerRows rows = StartRows(WordCaption(GetDynamicCaseWord(), action), true, NameAndDescriptionColumns(450));
  AddDescribedRows(rows, network.DynamischenLijst);
  return rows;
}

TGroei* PickGrowthToEdit(const TNetwerk& network, const std::string& action, bool hideUsed) {
  return static_cast<TGroei*>(PickOne(GrowthToEditRows(network, action, hideUsed)));
}
TPatroon* PickPatternToEdit(const TNetwerk& network, const std::string& action, bool hideUsed) {
  return static_cast<TPatroon*>(PickOne(PatternToEditRows(network, action, hideUsed)));
}
TSelectie* PickSelectionToEdit(const TNetwerk& network, const std::string& action) {
  return static_cast<TSelectie*>(PickOne(SelectionToEditRows(network, action)));
}
TKnooppunt* PickNeighbourNode(const std::vector<TKnooppunt*>& nodes, const std::string& action) {
  return static_cast<TKnooppunt*>(PickOne(NeighbourNodeRows(nodes, action)));
}
TKardonObject* PickObjectFromList(const std::vector<TKardonObject*>& objects, const std::string& caption) {
  return static_cast<TKardonObject*>(PickOne(ObjectListRows(objects, caption)));
}
bool PickNodeFromList(const std::vector<TKnooppunt*>& nodes, const std::string& caption,
                      std::vector<TKnooppunt*>& chosen) {
  return PickMany(NodeListRows(nodes, caption), chosen);
}
TReport* PickReportDefinition(const std::string& action, bool withDefault, const std::string& currentName) {
  return static_cast<TReport*>(PickOne(ReportDefinitionRows(action, withDefault, currentName)));
}
double PickPatternSituationTime(const TNetwerk& network, const std::string& action) {
  // Declared here because the chosen pointer refers to an entry of this vector. The value is read
  // in the return statement, before the vector is destroyed.
  std::vector<double> moments;
  const void* chosen = PickOne(PatternSituationTimeRows(network, action, moments));
  return chosen == nullptr ? 0 : *static_cast<const double*>(chosen);
}
// Like the other delete pickers, this one merely collects the choice; removing the items is left
// to the caller.
bool PickBehaviourToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                           std::vector<TGedrag*>& chosen) {
  return PickMany(BehaviourToDeleteRows(network, action, hideUsed), chosen);
}
bool PickGrowthToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                        std::vector<TGroei*>& chosen) {
  return PickMany(GrowthToDeleteRows(network, action, hideUsed), chosen);
}
bool PickPatternToDelete(const TNetwerk& network, const std::string& action, bool hideUsed,
                         std::vector<TPatroon*>& chosen) {
  return PickMany(PatternToDeleteRows(network, action, hideUsed), chosen);
}
bool PickSelectionToDelete(const TNetwerk& network, const std::string& action, std::vector<TSelectie*>& chosen) {
  return PickMany(SelectionToDeleteRows(network, action), chosen);
}
bool PickVariantToDelete(const TNetwerk& network, const std::string& action, std::vector<TVariant*>& chosen) {
  return PickMany(VariantToDeleteRows(network, action), chosen);
}
bool PickScenarioToDelete(const TNetwerk& network, const std::string& action, std::vector<TScenario*>& chosen) {
  return PickMany(ScenarioToDeleteRows(network, action), chosen);
}
bool PickDynamicCaseToDelete(const TNetwerk& network, const std::string& action,
                             std::vector<TDynamischenCasus*>& chosen) {
  return PickMany(DynamicCaseToDeleteRows(network, action), chosen);
}

}  // namespace wexa
