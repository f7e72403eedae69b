// The workbook reader on any file: an xlsx container or an xls compound document (the
// format is told by the content), read whole into sheets or refused with a message.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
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
    fuzzsupport::ReadEveryCell(builder);
  } catch (const EWexaError&) {
  }
  return 0;
}
