// What the fuzz targets share: the program's globals made once, and a scratch folder of
// the process in which an input becomes the file that a reader opens by its path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/attributes/rapportdefinities.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "platform/stringlist.h"
#include "platform/workbook.h"
#include "platform/workbook_build.h"

namespace wexa::fuzzsupport {

// The globals start-up makes; they stay for the process's life.
inline void InitializeProgram() {
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  InitializeReportDefinitions();
}

// A folder of this process under the temporary folder, removed at the end of the process.
inline const std::filesystem::path& ScratchFolder(std::string_view target) {
  struct TFolder {
    std::filesystem::path Path;
    ~TFolder() {
      std::error_code ec;
      std::filesystem::remove_all(Path, ec);
    }
  };
  static TFolder folder{std::filesystem::temp_directory_path() /
                        ("wexa-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()))};
  std::filesystem::create_directories(folder.Path);
  return folder.Path;
}

// The bundled network the targets read into, opened once for the process.
inline TNetwerk& ExampleNetwork() {
  static TNetwerk* network = [] {
    TNetwerk* n = CreateNetwork();
    TStringList messages;
    OpenNetworkFile(*n, WEXA_FUZZ_NETWORK, messages);
    ApplyNetworkSetting(*n);
    return n;
  }();
  return *network;
}

// Start-up of a target that reads into the bundled network.
inline int InitializeWithExample() {
  InitializeProgram();
  ExampleNetwork();
  return 0;
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The workbook the builder holds, and the text of each of its cells, as the type library
// reads them.
inline void ReadEveryCell(TWorkbookBuilder& builder) {
  const TWorkbook book = builder.Finish();
  for (std::int32_t i = 0; i < book.SheetCount(); ++i) {
    const TWorksheet& sheet = book.Sheet(i);
    sheet.ForEachCell([&sheet](std::int32_t col, std::int32_t row, const TCellValue&) { (void)sheet.CellText(col, row); });
  }
}

}  // namespace wexa::fuzzsupport
