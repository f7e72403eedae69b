// The pattern sheet: header rows anywhere (recognised by their first cell) map the value
// columns F1..F1000; each data row updates the pattern of its name or adds one. And the
// scenario sheet: items of existing scenarios, one scenario per row or one per column.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/takken.h"
#include "platform/utf8.h"
#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "core/typelib/controle_netdata.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Fills load patterns and scenario items from two kinds of sheet. The pattern import walks all
// rows from the first, keeps the column map of the latest header row, builds a candidate in a
// buffer and lets CheckLoadPattern decide whether it is kept. The scenario import scans one
// header, chooses between two layouts, looks up the objects a row means and puts a value for them
// into the matching scenarios. Both register their changes through RecordInImportSession, and the
// place of that call relative to the change matters.
constexpr int32_t MaxPatternColumnIndex = 1000;

// Columns count from 1, so 0 means absent: Name stays 0 until a header row has been met, and Kind
// stays 0 when the header has no SORT column.
struct TPatternColumns {
  int32_t Name = 0;
  int32_t Kind = 0;
  std::vector<std::pair<int32_t, int32_t>> Values;  // value index, column
};

// A row whose first cell is one of these words is taken as a header, so a pattern with such a name
// cannot be imported.
bool IsPatternHeaderRow(const std::string& first) {
  const std::string upper = UpperCaseText(first);
  return upper == "NAME" || upper == "NAAM" || upper == "$NAME" || upper == "$NAAM";
}

// Collects the value columns in a table by value index, then lists them in rising index order
// whatever their order on the sheet. The header NAAM, SORT, F3, F1 gives Name 1, Kind 2 and the
// pairs (1, 4) and (3, 3).
TPatternColumns ReadPatternHeader(const TCellReader& reader, int32_t row) {
  TPatternColumns columns;
  columns.Name = 1;
  std::vector<int32_t> columnOf(MaxPatternColumnIndex + 1, 0);
  for (int32_t col = 2; col <= reader.Values().ColCount(); ++col) {
    TRowState state;
    const std::string upper = UpperCaseText(reader.Text(row, col, state));
    if (upper == "SORT") {
      columns.Kind = col;
      continue;
    }
    // The length test comes first because front() needs a non-empty string. A heading such as FOO
    // passes it but has no number after the F, so the column is ignored without an error.
    if (upper.size() < 2 || upper.front() != 'F') continue;
    int32_t index = 0;
    if (!TryParseIntegerText(upper.substr(1), index)) continue;
    // A value column beyond the pattern's columns is not silently taken as another one.
    if (index < 1 || index > MaxPatternColumnIndex) {
      reader.Fail(row, col, "\"" + upper + "\" " + Vertaal("is geen waardekolom (F1 tot F1000)"));
      continue;
    }
    // When a heading occurs twice, the rightmost column replaces the earlier one.
    columnOf[static_cast<std::size_t>(index)] = col;
  }
  for (int32_t k = 1; k <= MaxPatternColumnIndex; ++k)
    if (columnOf[static_cast<std::size_t>(k)] > 0) columns.Values.emplace_back(k, columnOf[static_cast<std::size_t>(k)]);
  return columns;
}

}  // namespace

void ImporteerProfielen(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  TPatternColumns columns;
  auto rowValues = std::make_unique<TPatroonType>();
  // Starts at row 1 because headers are found inside the loop. Each header row replaces the whole
  // column map, so one sheet can hold several blocks with different columns.
  for (int32_t row = 1; row <= values.RowCount(); ++row) {
    TRowState state;
    const std::string first = reader.Text(row, 1, state);
    if (state.Error || IsBlankText(first)) continue;
    if (IsPatternHeaderRow(first)) {
      columns = ReadPatternHeader(reader, row);
      continue;
    }
    // Rows above the first header have no column map yet; they are skipped and not counted.
    if (columns.Name == 0) continue;
    ++context.RecordsProcessed;

    // Two lengths apply: the pattern type keeps 30 characters, the pattern itself 25. A name of 28
    // characters is stored whole in the type but looked up by its first 25, so two names that
    // differ only after that point address the same pattern.
    const std::string naam = TakeLeftChars(first, 30);
    TPatroon* pattern = FindLoadPatternByName(context.Netwerk, TakeLeftChars(naam, 25));
    // An update starts from the pattern's own values, so that a value the sheet has no column
    // for keeps its value; a new pattern starts from the neutral pattern.
    if (pattern != nullptr && pattern->PatroonType != nullptr) {
      CopyLoadPatternType(*pattern->PatroonType, *rowValues);
    } else {
      *rowValues = TPatroonType{};
      rowValues->Soort = 250;
      for (int32_t k = 1; k <= PatroonWaardenCount; ++k) rowValues->f[k] = 1.0;
    }
    rowValues->Naam = naam;
    std::string text;
    if (columns.Kind > 0) {
      const int32_t kind = reader.Integer(row, columns.Kind, state, text);
      if (!text.empty()) {
        // The test has to precede the cast: 40000 does not fit in an int16_t and would come out as
        // another number. Fail is not given the row state, so the error flag is set by hand.
        if (kind < INT16_MIN || kind > INT16_MAX) {
          reader.Fail(row, columns.Kind, "\"" + text + "\" " + Vertaal("is geen geldig profielsoort"));
          state.Error = true;
        } else {
          rowValues->Soort = static_cast<int16_t>(kind);
        }
      }
    }
    // A value column's empty cell gives 0.
    for (const auto& [k, col] : columns.Values) rowValues->f[k] = reader.Real(row, col, state, text);
    if (state.Error) continue;

    std::string message;
    if (pattern != nullptr) {
      // The check works on the pattern itself, so the candidate is copied in for it and the old
      // values are put back afterwards. They must be back before the session records the pattern,
      // or the record would hold the new values as the old ones. Only then is the candidate copied
      // in for good.
      auto backup = std::make_unique<TPatroonType>();
      CopyLoadPatternType(*pattern->PatroonType, *backup);
      CopyLoadPatternType(*rowValues, *pattern->PatroonType);
      if (CheckLoadPattern(pattern, message, false, false)) {
        // The built-in default pattern is no part of the network and fails the check above.
        CopyLoadPatternType(*backup, *pattern->PatroonType);
        RecordInImportSession(context, uaEditPatroon, pattern);
        CopyLoadPatternType(*rowValues, *pattern->PatroonType);
        ++context.ObjectsUpdated;
      } else {
        CopyLoadPatternType(*backup, *pattern->PatroonType);
        context.ErrorList.Add(message + Vertaal("volgens rij") + " " + std::to_string(row) + ".");
      }
      continue;
    }
    TPatroon* added = CreateLoadPattern(&context.Netwerk);
    added->Naam = TakeLeftChars(naam, 25);
    CopyLoadPatternType(*rowValues, *added->PatroonType);
    // The new pattern is checked before it joins the network list, so a rejected one can be freed
    // without leaving a pointer behind in that list.
    if (!CheckLoadPattern(added, message, false, false)) {
      context.ErrorList.Add(message + Vertaal("volgens rij") + " " + std::to_string(row) + ".");
      FreeLoadPattern(added);
      continue;
    }
    context.Netwerk.PatroonLijst.push_back(added);
    RecordInImportSession(context, uaNieuwObject, added);
    ++context.ObjectsAdded;
  }
}

namespace {

// The values are positions in the ScenarioKeywords list, so the order of both must stay the same.
enum TScenarioColumn { scIdNaam, scSoort, scObjectNaam, scAttribuut, scWaarde, scDatum };

const std::vector<std::vector<std::string>>& ScenarioKeywords() {
  static const std::vector<std::vector<std::string>> groups = {
      {"$NAAM", "$NAME"},          {"OBJECTSOORT", "OBJECTSORT"}, {"OBJECTNAME", "OBJECTNAAM"},
      {"ATTRIBUTE", "ATTRIBUUT"}, {"VALUE", "WAARDE"},            {"DATE", "DATUM"}};
  return groups;
}

// The nodes, elements, branches and three-winding transformers of that kind word (case
// ignored) and that name, in list order.
std::vector<TKardonObject*> FindObjectsByKindWordAndName(const TNetwerk& network, const std::string& word,
                                                        const std::string& name) {
  std::vector<TKardonObject*> found;
  auto same = [&word](const std::string& kind) { return Utf8LowerCase(kind) == Utf8LowerCase(word); };
  for (TKnooppunt* n : network.KnoopLijst) {
    if (!IsNodeDeleted(n) && n->Naam == name && same(GetNodeWord())) found.push_back(n);
    // Elements are reached through their node, but the deleted test on the node does not guard
    // this loop; each element is judged by its own test.
    for (TElement* e : n->ElementLijst)
      if (!IsElementDeleted(e) && e->Naam == name && same(GetElementKindWordOf(e))) found.push_back(e);
  }
  for (TTak* b : network.TakLijst)
    if (!IsBranchDeleted(b) && b->Naam == name && same(GetBranchKindWordOf(b))) found.push_back(b);
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (!IsThreeWindingTransformerDeleted(t) && t->Naam == name && same(GetThreeWindingTransformerWord()))
      found.push_back(t);
  return found;
}

// The item of that day, object and attribute takes the value; else a new item.
void SetScenarioItem(TScenario& scenario, int32_t day, TKardonObject* object, int32_t attribute, double value) {
  // Day, object and attribute together form the key. Values 5 and then 8 for the same key leave
  // one item holding 8.
  for (TScenarioItem* item : scenario.Items) {
    if (item->Datum == day && item->KardonObject == object && item->Attribuut == attribute) {
      item->Waarde = value;
      return;
    }
  }
  auto* item = new TScenarioItem();
  item->Datum = day;
  item->KardonObject = object;
  item->Attribuut = attribute;
  item->Waarde = value;
  scenario.Items.push_back(item);
}

// One scenario column of the sheet: the heading ^Winter in column 5 gives Col 5 and Name Winter,
// which is compared with the scenario names.
struct TScenarioColumnOf {
  int32_t Col = 0;
  std::string Name;
};

}  // namespace

void ImporteerScenarioItems(const TWorksheet& worksheet, TImportContext& context) {
  const TSheetValues values(worksheet);
  if (values.RowCount() <= 1 && values.ColCount() <= 1) return;
  const TCellReader reader(values, &context.ErrorList);
  const TImportHeader header = ScanImportHeader(reader, ScenarioKeywords(), false, false);
  if (header.Failed) return;
  std::vector<TScenarioColumnOf> columns;
  for (int32_t col = 1; col <= values.ColCount() && columns.size() < MaxRemarkColumns; ++col) {
    TRowState state;
    const std::string text = reader.HeaderText(col, state);
    if (!text.empty() && text.front() == '^') columns.push_back({col, text.substr(1)});
  }
  // Exactly one layout must apply. A sheet with both a name column and ^ columns is refused, as is
  // a sheet with neither.
  const bool perRow = header.Has(scIdNaam) && columns.empty();
  const bool perColumn = !header.Has(scIdNaam) && !columns.empty();
  if (!perRow && !perColumn) {
    context.ErrorList.Add(Vertaal("Onjuiste header voor") + " " + GetScenarioPluralWord() + ".");
    return;
  }
  TNetwerk& network = context.Netwerk;
  // Each scenario an item goes into is recorded for undo before its first change.
  auto set = [&](TScenario& scenario, int32_t day, TKardonObject* object, int32_t attribute, double value) {
    RecordInImportSession(context, uaEditScenario, &scenario);
    SetScenarioItem(scenario, day, object, attribute, value);
    ++context.ObjectsAdded;
  };

  for (int32_t row = 2; row <= values.RowCount(); ++row) {
    std::string idNaam;
    if (perRow) {
      TRowState id;
      idNaam = reader.Text(row, header.Col(scIdNaam), id);
      if (id.Error || IsBlankText(idNaam)) continue;
    }
    ++context.RecordsProcessed;
    TRowState state;
    std::string text;
    const std::string soort = header.Has(scSoort) ? reader.Text(row, header.Col(scSoort), state) : "";
    const std::string naam = header.Has(scObjectNaam) ? reader.Text(row, header.Col(scObjectNaam), state) : "";
    const int32_t attribuut = header.Has(scAttribuut) ? reader.Integer(row, header.Col(scAttribuut), state, text) : 0;
    const double waarde = perRow && header.Has(scWaarde) ? reader.Real(row, header.Col(scWaarde), state, text) : 0;
    // Taken before the date and the ^ cells are read, which also have states of their own. It
    // therefore counts just the required cells: kind, object name, attribute and, with one
    // scenario per row, the value.
    const int32_t counted = state.Filled;
    TRowState dateState;
    const double datum = header.Has(scDatum) ? reader.DateTime(row, header.Col(scDatum), dateState, text) : 0;
    // Items are kept per day, so a time of day is cut off: 45000.75 becomes 45000. Without a date
    // column the day is 0.
    const auto day = static_cast<int32_t>(std::trunc(datum));
    std::vector<std::pair<std::string, double>> cells;
    TRowState columnState;
    for (const TScenarioColumnOf& c : columns) {
      // The text is kept beside the number so that an empty cell can be told from an entered 0.
      // The columns share one state, so a single bad cell rejects the whole row.
      std::string cellText;
      const double v = reader.Real(row, c.Col, columnState, cellText);
      cells.emplace_back(cellText, v);
    }
    const bool failed = state.Error || dateState.Error || columnState.Error;

    int32_t items = 0;
    // Four filled cells are required with one scenario per row, three with one per column, where
    // the values stand in the ^ columns. A row that falls short adds nothing, and an empty date
    // cell does not count as falling short.
    if (!failed && counted == (perRow ? 4 : 3)) {
      const std::vector<TKardonObject*> objects = FindObjectsByKindWordAndName(network, soort, naam);
      for (TScenario* scenario : network.ScenarioLijst) {
        if (scenario->Deleted) continue;
        if (perRow) {
          if (scenario->Naam != idNaam) continue;
          for (TKardonObject* o : objects) {
            set(*scenario, day, o, attribuut, waarde);
            ++items;
          }
          continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
          // Blank cells leave the scenario as it is, while a 0 is stored as a value. If two
          // columns carry the same scenario name, the later one overwrites the item of the
          // earlier.
          if (IsBlankText(cells[i].first) || columns[i].Name != scenario->Naam) continue;
          for (TKardonObject* o : objects) set(*scenario, day, o, attribuut, cells[i].second);
        }
      }
    }
    // One item per row is the normal result here. No match, a rejected row or an incomplete one
    // gives 0, and two scenarios of that name with two matching objects give 4; all of these are
    // reported.
    if (perRow && items != 1)
      context.WarningList.Add(std::to_string(items) + " " + Vertaal("scenario-items") + " " +
                              Vertaal("toegevoegd volgens rij") + " " + std::to_string(row) + ".");
  }
}

}  // namespace wexa
