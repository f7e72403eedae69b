// The xlsx reader on any parts: the input lists the parts of a package, each as "@@",
// its name on one line and its content, and the target packs them into a valid zip
// container (which random bytes never are), so that mutations reach the XML readers.
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzsupport.h"
#include "platform/errors.h"
#include "platform/workbook.h"
#include "platform/workbook_build.h"

namespace {

struct TPart {
  std::string Name;
  std::string_view Content;
};

std::vector<TPart> SplitParts(std::string_view input) {
  std::vector<TPart> parts;
  std::size_t at = input.find("@@");
  while (at != std::string_view::npos && parts.size() < 64) {
    const std::size_t next = input.find("@@", at + 2);
    std::string_view entry = input.substr(at + 2, next == std::string_view::npos ? std::string_view::npos : next - at - 2);
    const std::size_t eol = entry.find('\n');
    if (eol != std::string_view::npos && eol > 0) parts.push_back({std::string(entry.substr(0, eol)), entry.substr(eol + 1)});
    at = next;
  }
  return parts;
}

// The package as the bytes of a zip file; empty when libzip refuses it.
std::string Pack(const std::vector<TPart>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  std::string bytes;
  if (!target) return bytes;
  zip_source_keep(target);
  zip_t* za = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  if (za) {
    for (const TPart& p : parts) {
      zip_source_t* s = zip_source_buffer(za, p.Content.data(), p.Content.size(), 0);
      const zip_int64_t index = s ? zip_file_add(za, p.Name.c_str(), s, ZIP_FL_OVERWRITE) : -1;
      if (index < 0) {
        if (s) zip_source_free(s);
        continue;
      }
      zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(za) != 0) zip_discard(za);
    if (zip_source_open(target) == 0) {
      char buf[65536];
      zip_int64_t n;
      while ((n = zip_source_read(target, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(n));
      zip_source_close(target);
    }
  }
  zip_source_free(target);
  zip_error_fini(&error);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string bytes = Pack(SplitParts(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (bytes.rfind("PK\x03\x04", 0) != 0) return 0;
  TWorkbookBuilder builder("fuzz.xlsx");
  try {
    ReadXlsxWorkbook(bytes, builder);
    fuzzsupport::ReadEveryCell(builder);
  } catch (const EWexaError&) {
  }
  return 0;
}
