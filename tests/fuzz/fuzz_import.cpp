// The workbook import on sheets written as text, as the import's fixtures are (importtekst.h).
// The sheets are saved as a workbook and imported into a copy of the low-voltage example,
// which is then saved and opened again (fuzzsupport::SavedNetworkReopens) and freed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/editing/undo.h"
#include "core/exchange/excelimport.h"
#include "core/model/aanmaken.h"
#include "core/model/vrijgeven.h"
#include "fuzzsupport.h"
#include "importtekst.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TWritableWorkbook book;
  try {
    fuzzsupport::SheetsFromText(text, book);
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
  fuzzsupport::SavedNetworkReopens(*copy, "import");
  undo.clear();
  ClearNetwork(*copy);
  FreeNetwork(copy);
  return 0;
}
