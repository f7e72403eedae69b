// The workbook import on sheets written as text, as the import's fixtures are: a line "@name"
// begins a sheet, every other line is a row of cells separated by tabs, and a cell that reads
// as a number is a number. The sheets are saved as a workbook and imported into a copy of the
// low-voltage example, which is freed afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/editing/undo.h"
#include "core/exchange/excelimport.h"
#include "core/model/aanmaken.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "fuzzsupport.h"
#include "platform/workbookwriter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TWritableWorkbook book;
  TWritableSheet* sheet = nullptr;
  int32_t row = 0;
  try {
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(at, end - at);
      at = end + 1;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.starts_with("@")) {
        sheet = &book.AddSheet(std::string(line.substr(1)));
        row = 0;
        continue;
      }
      if (sheet == nullptr) continue;
      int32_t col = 0;
      for (std::size_t from = 0; from <= line.size() && col < 64;) {
        std::size_t tab = line.find('\t', from);
        if (tab == std::string_view::npos) tab = line.size();
        const std::string cell(line.substr(from, tab - from));
        double x = 0;
        if (TryParseFloatText(cell, x)) sheet->SetNumber(col, row, x);
        else if (!cell.empty()) sheet->SetText(col, row, cell);
        ++col;
        from = tab + 1;
      }
      ++row;
    }
    if (book.SheetCount() == 0) return 0;
    book.Save(fuzzsupport::ScratchFolder("import") / "import.xlsx");
  } catch (const std::exception&) {
    return 0;  // sheets the workbook cannot hold are no import
  }
  TNetwerk* copy = CreateNetwork();
  CopyNetwork(fuzzsupport::ExampleNetwork(), *copy, true);
  TUndoList undo;
  BeginUndoSession(undo, uaEditKardonObject, "Importeren", *copy, nullptr, nullptr);
  TStringList errors, warnings, summary, changes;
  ImporteerExcel((fuzzsupport::ScratchFolder("import") / "import.xlsx").string(), *copy, nullptr, undo, errors, warnings,
                 summary, changes);
  undo.clear();
  ClearNetwork(*copy);
  FreeNetwork(copy);
  return 0;
}
