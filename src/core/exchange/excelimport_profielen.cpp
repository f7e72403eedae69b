// The pattern sheet: header rows anywhere (recognised by their first cell) map the value
// columns F1..F1000; each data row updates the pattern of its name or adds one.
#include <memory>

#include "core/exchange/excelimport.h"
#include "core/exchange/excelimportblad.h"
#include "core/model/aanmaken.h"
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

constexpr int32_t MaxPatternColumnIndex = 1000;

struct TPatternColumns {
  int32_t Name = 0;
  int32_t Kind = 0;
  std::vector<std::pair<int32_t, int32_t>> Values;  // value index, column
};

bool IsPatternHeaderRow(const std::string& first) {
  const std::string upper = UpperCaseText(first);
  return upper == "NAME" || upper == "NAAM" || upper == "$NAME" || upper == "$NAAM";
}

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
    if (upper.size() < 2 || upper.front() != 'F') continue;
    int32_t index = 0;
    if (!TryParseIntegerText(upper.substr(1), index)) continue;
    // A value column beyond the pattern's columns is not silently taken as another one.
    if (index < 1 || index > MaxPatternColumnIndex) {
      reader.Fail(row, col, "\"" + upper + "\" " + Vertaal("is geen waardekolom (F1 tot F1000)"));
      continue;
    }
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
  for (int32_t row = 1; row <= values.RowCount(); ++row) {
    TRowState state;
    const std::string first = reader.Text(row, 1, state);
    if (state.Error || IsBlankText(first)) continue;
    if (IsPatternHeaderRow(first)) {
      columns = ReadPatternHeader(reader, row);
      continue;
    }
    if (columns.Name == 0) continue;
    ++context.RecordsProcessed;

    const std::string naam = TakeLeftChars(first, 30);
    TPatroon* pattern = FindLoadPatternByName(context.Netwerk, TakeLeftChars(naam, 25));
    // An update starts from the pattern's own values, so that an empty cell keeps its value;
    // a new pattern starts from the neutral pattern.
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
        if (kind < INT16_MIN || kind > INT16_MAX) {
          reader.Fail(row, columns.Kind, "\"" + text + "\" " + Vertaal("is geen geldig profielsoort"));
          state.Error = true;
        }
        rowValues->Soort = static_cast<int16_t>(kind);
      }
    }
    for (const auto& [k, col] : columns.Values) {
      const double v = reader.Real(row, col, state, text);
      if (!text.empty()) rowValues->f[k] = v;
    }
    if (state.Error) continue;

    std::string message;
    if (pattern != nullptr) {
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

}  // namespace wexa
