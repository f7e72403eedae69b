// The workbook reader on any file: an xlsx container or an xls compound document (the
// format is told by the content), read whole into sheets or refused with a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "platform/workbook.h"
#include "platform/workbook_build.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TWorkbookBuilder builder("fuzz");
  try {
    if (bytes.rfind("PK\x03\x04", 0) == 0)
      ReadXlsxWorkbook(bytes, builder);
    else
      ReadXlsWorkbook(bytes, builder);
    const TWorkbook book = builder.Finish();
    // Every cell of every sheet, as the type library reads them.
    for (std::int32_t i = 0; i < book.SheetCount(); ++i) {
      const TWorksheet& sheet = book.Sheet(i);
      sheet.ForEachCell([&sheet](std::int32_t col, std::int32_t row, const TCellValue&) { (void)sheet.CellText(col, row); });
    }
  } catch (const EWexaError&) {
  }
  return 0;
}
