#include "core/typelib/typewerkmap.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/typeblad.h"
#include "platform/checked.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"
#include "platform/workbook.h"

namespace wexa {

namespace typewerkmap_detail {

// Calls visit(list of the set, list in force) for each of the 32 lists.
template <class Library, class Visit>
void VisitListPairs(Library& l, Visit visit) {
  visit(l.CableTypes, wexa::CableTypes);
  visit(l.TransformerTypes, wexa::TransformerTypes);
  visit(l.SpecialTransformerTypes, wexa::SpecialTransformerTypes);
  visit(l.ChokeCoilTypes, wexa::ChokeCoilTypes);
  visit(l.ThreeWindingTransformerTypes, wexa::ThreeWindingTransformerTypes);
  visit(l.RailTypes, wexa::RailTypes);
  visit(l.SynchronousGeneratorTypes, wexa::SynchronousGeneratorTypes);
  visit(l.SynchronousMotorTypes, wexa::SynchronousMotorTypes);
  visit(l.AsynchronousGeneratorTypes, wexa::AsynchronousGeneratorTypes);
  visit(l.AsynchronousMotorTypes, wexa::AsynchronousMotorTypes);
  visit(l.EarthingTransformerTypes, wexa::EarthingTransformerTypes);
  visit(l.WindTurbineTypes, wexa::WindTurbineTypes);
  visit(l.LoadSwitchTypes, wexa::LoadSwitchTypes);
  visit(l.FuseTypes, wexa::FuseTypes);
  visit(l.CircuitBreakerTypes, wexa::CircuitBreakerTypes);
  visit(l.VoltageTransformerTypes, wexa::VoltageTransformerTypes);
  visit(l.CurrentTransformerTypes, wexa::CurrentTransformerTypes);
  visit(l.CurrentProtectionTypes, wexa::CurrentProtectionTypes);
  visit(l.VoltageProtectionTypes, wexa::VoltageProtectionTypes);
  visit(l.DistanceProtectionTypes, wexa::DistanceProtectionTypes);
  visit(l.LoadTypes, wexa::LoadTypes);
  visit(l.PublicLightingTypes, wexa::PublicLightingTypes);
  visit(l.ProfileTypes, wexa::ProfileTypes);
  visit(l.HarmonicsTypes, wexa::HarmonicsTypes);
  visit(l.HarmonicsNormTypes, wexa::HarmonicsNormTypes);
  visit(l.EfficiencyTypes, wexa::EfficiencyTypes);
  visit(l.LineConductorTypes, wexa::LineConductorTypes);
  visit(l.CableTypeAliases, wexa::CableTypeAliases);
  visit(l.TransformerTypeAliases, wexa::TransformerTypeAliases);
  visit(l.ChokeCoilTypeAliases, wexa::ChokeCoilTypeAliases);
  visit(l.RailTypeAliases, wexa::RailTypeAliases);
  visit(l.FuseTypeAliases, wexa::FuseTypeAliases);
}

// "D12 van blad CABLE": the cell and its sheet as the messages name them.
std::string CellPlace(const TWorksheet& sheet, int32_t column, int32_t row) {
  return KolomLetters(column + 1) + std::to_string(static_cast<int64_t>(row) + 1) + " " + Vertaal("van blad") + " " +
         sheet.Name();
}

void AddCellMessage(TStringList* messages, std::string_view head, const TWorksheet& sheet, int32_t column, int32_t row,
                    std::string_view tail = {}) {
  if (messages == nullptr) return;
  messages->Add(Vertaal(head) + " " + CellPlace(sheet, column, row) + std::string(tail));
}

// The integer of a cell: nothing for an empty cell (no message), the value, or nothing with
// a message for a text that is no integer or a number beyond 32 bits.
std::optional<int32_t> CellInteger(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages,
                                   bool& empty) {
  const std::string text = Trim(sheet.CellText(column, row));
  empty = text.empty();
  if (empty) return std::nullopt;
  if (!IsIntegerText(text)) {
    AddCellMessage(messages, "Geen geheel getal in cel", sheet, column, row);
    return std::nullopt;
  }
  int32_t value = 0;
  if (!TryParseIntegerText(text, value)) {
    AddCellMessage(messages, "Waarde buiten bereik in cel", sheet, column, row, ": " + text);
    return std::nullopt;
  }
  return value;
}

// The sheet names and their readers, tested in this order for every sheet.
struct TBladLezer {
  std::vector<std::string_view> Namen;
  std::function<void(const TWorksheet&, TTypeSheetContext&)> Lees;
};

std::vector<TBladLezer> SheetReaders() {
  const auto alias = [](std::vector<TAliasType*> TTypeLibrary::*list) {
    return [list](const TWorksheet& sheet, TTypeSheetContext& c) { ReadAliasSheet(sheet, c.Library.*list, c); };
  };
  return {
      {{"T_CABLE", "CABLE"}, ReadCableSheet},
      {{"T_TRAFO", "TRAFO"}, ReadTransformerSheet},
      {{"T_SPECIALTRAFO", "SPECIALTRAFO"}, ReadSpecialTransformerSheet},
      {{"T_COIL", "COIL"}, ReadChokeCoilSheet},
      {{"T_SG", "SG"}, ReadSynchronousGeneratorSheet},
      {{"T_ASG", "ASG"}, ReadAsynchronousGeneratorSheet},
      {{"T_ASM", "ASM"}, ReadAsynchronousMotorSheet},
      {{"T_ZIGZAG", "ZIGZAG"}, ReadEarthingTransformerSheet},
      {{"T_FUSE", "FUSE"}, ReadFuseSheet},
      {{"T_BREAKER", "BREAKER"}, ReadCircuitBreakerSheet},
      {{"SWITCH"}, ReadLoadSwitchSheet},
      {{"T_CURRENT", "CURRENT"}, ReadCurrentProtectionSheet},
      {{"T_VOLTAGE", "VOLTAGE"}, ReadVoltageProtectionSheet},
      {{"T_HARMONIC", "HARMONIC"}, ReadHarmonicsSheet},
      {{"T_PROFILE", "PROFILE"}, ReadProfileSheet},
      {{"HARMONIC NORM"}, ReadHarmonicsNormSheet},
      {{"T_LINECONDUCTOR", "LINECONDUCTOR"}, ReadLineConductorSheet},
      {{"EFFICIENCY"}, ReadEfficiencySheet},
      {{"T_LOAD", "LOAD"}, ReadLoadTypeSheet},
      {{"T_PL", "PL"}, ReadPublicLightingSheet},
      {{"CABLE ALIAS"}, alias(&TTypeLibrary::CableTypeAliases)},
      {{"TRAFO ALIAS"}, alias(&TTypeLibrary::TransformerTypeAliases)},
      {{"COIL ALIAS"}, alias(&TTypeLibrary::ChokeCoilTypeAliases)},
      {{"RAIL ALIAS"}, alias(&TTypeLibrary::RailTypeAliases)},
      {{"FUSE ALIAS"}, alias(&TTypeLibrary::FuseTypeAliases)},
  };
}

}  // namespace typewerkmap_detail

namespace twm = typewerkmap_detail;

TTypeLibrary::~TTypeLibrary() {
  Loaded.Items1.clear();
  Loaded.Items2.clear();
  twm::VisitListPairs(*this, [](auto& mine, auto&) {
    for (auto* entry : mine) delete entry;
    mine.clear();
  });
}

int32_t TTypeLibrary::CountEntries() const {
  std::size_t count = 0;
  twm::VisitListPairs(*this, [&count](const auto& mine, const auto&) { count += mine.size(); });
  count -= VoltageTransformerTypes.size() + CurrentTransformerTypes.size() + HarmonicsNormTypes.size() +
           LineConductorTypes.size();
  return NarrowCast<int32_t>(count);
}

void SwapWithTypeLibraryInForce(TTypeLibrary& library) {
  if (IsTypeLibraryFrozen())
    throw EWexaError(Vertaal("De typebibliotheek kan niet wijzigen terwijl een berekening loopt"));
  AdvanceTypeLibraryGeneration();
  twm::VisitListPairs(library, [](auto& mine, auto& global) { mine.swap(global); });
  std::swap(library.Loaded, LoadedTypeFiles);
}

// ---- Cell readers ----

double ReadCellReal(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, double def) {
  const TCellValue cell = sheet.Cell(column, row);
  // A number cell's text is the shortest text that reads back to its value, so a finite number
  // in the normal range is its value already: the round trip cost most of reading the library.
  // Zero, other numbers and every other cell still go by their text.
  if ((cell.Kind == TCellKind::Number || cell.Kind == TCellKind::Date) && std::isfinite(cell.Number) &&
      std::fabs(cell.Number) >= std::numeric_limits<double>::min())
    return cell.Number;
  const std::string text = Trim(WorkbookCellText(cell));
  if (text.empty()) return def;
  double value = 0;
  if (TryParseFloatText(text, value)) return value;
  twm::AddCellMessage(messages, "Geen getal in cel", sheet, column, row);
  return def;
}

int32_t ReadCellInteger(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def) {
  bool empty = false;
  return twm::CellInteger(sheet, column, row, messages, empty).value_or(def);
}

int32_t ReadCellIntegerInRange(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages, int32_t def,
                               int32_t lo, int32_t hi) {
  bool empty = false;
  const std::optional<int32_t> value = twm::CellInteger(sheet, column, row, messages, empty);
  if (!value) return def;
  if (*value < lo || *value > hi) {
    twm::AddCellMessage(messages, "Waarde buiten bereik in cel", sheet, column, row,
                        ": " + std::to_string(*value) + " (" + std::to_string(lo) + " .. " + std::to_string(hi) + ")");
    return def;
  }
  return *value;
}

bool ReadCellBoolean(const TWorksheet& sheet, int32_t column, int32_t row, TStringList* messages) {
  const std::string text = sheet.CellText(column, row);
  if (text.empty()) return false;
  bool error = false;
  const bool value = ParseBooleanWord(text, error);
  if (error) twm::AddCellMessage(messages, "Geen waarheidswaarde in cel", sheet, column, row);
  return value;
}

namespace typeblad {

std::string TypeNameText(std::string_view text, std::size_t width) {
  return Utf8Left(Cp1252ToUtf8(Utf8ToCp1252(text)), width);
}

void AddDuplicateMessage(TStringList* messages, std::string_view head, std::string_view name) {
  if (messages != nullptr) messages->Add(Vertaal(head) + " " + std::string(name) + " " + Vertaal("niet ingelezen."));
}

void AddRowFailureMessage(TStringList* messages, const TWorksheet& sheet, int32_t row, const char* what) {
  if (messages == nullptr) return;
  messages->Add(Vertaal("Rij") + " " + std::to_string(static_cast<int64_t>(row) + 1) + " " + Vertaal("van blad") + " " +
                sheet.Name() + " " + Vertaal("niet ingelezen:") + " " + what);
}

}  // namespace typeblad

// ---- The workbook ----

bool LeesTypeWerkmap(const std::string& file, TTypeLibrary& library, std::vector<TComponentType*>& items,
                     TStringList* messages) {
  if (!FileExists(PathFromUtf8(file))) {
    if (messages != nullptr) messages->Add(Vertaal("Typebestand niet gevonden:") + " " + file);
    return false;
  }
  std::optional<TWorkbook> opened;
  try {
    opened.emplace(TWorkbook::Open(PathFromUtf8(file)));
  } catch (const std::exception& e) {
    if (messages != nullptr) messages->Add(Vertaal("Typebestand niet gelezen:") + " " + e.what());
    return false;
  }
  const TWorkbook& workbook = *opened;
  TTypeSheetContext context{library, items, messages, ProgramOptions != nullptr ? ProgramOptions->Valuta : ""};
  const std::vector<twm::TBladLezer> readers = twm::SheetReaders();
  for (int32_t i = 0; i < workbook.SheetCount(); ++i) {
    const TWorksheet& sheet = workbook.Sheet(i);
    const std::string name = AsciiUpperCase(sheet.Name());
    for (const twm::TBladLezer& reader : readers) {
      bool selected = false;
      for (std::string_view n : reader.Namen) selected = selected || n == name;
      if (!selected) continue;
      try {
        reader.Lees(sheet, context);
      } catch (const std::exception& e) {
        if (messages != nullptr)
          messages->Add(Vertaal("Blad") + " " + sheet.Name() + " " + Vertaal("niet geheel ingelezen:") + " " +
                        e.what());
      }
    }
  }
  return true;
}

}  // namespace wexa
