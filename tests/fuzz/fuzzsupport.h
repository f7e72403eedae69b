// What the fuzz targets share: the program's globals made once, and a scratch folder of
// the process in which an input becomes the file that a reader opens by its path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/attributes/rapportdefinities.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "eigenmap.h"
#include "platform/envfile.h"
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
  static const test::TEigenMap folder("fuzz-" + std::string(target));
  return folder.Path();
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

// A network file of the input's bytes opened into a network of its own, handed to use with
// the opener's code, and freed. A throw that reaches the caller is shown as an error there:
// allowed, as long as it is clean.
template <class Use>
void WithInputNetwork(std::string_view target, const std::uint8_t* data, std::size_t size, Use use) {
  const auto file = ScratchFolder(target) / "net.wnf";
  WriteInput(file, data, size);
  TNetwerk* network = CreateNetwork();
  TStringList messages;
  try {
    const int32_t code = OpenNetworkFile(*network, file.string(), messages);
    use(*network, code);
  } catch (const std::exception&) {
  }
  ClearNetwork(*network);
  FreeNetwork(network);
}

// A reader of the form (path, value, message) and a writer of the form (path, value) giving
// what it wrote, on the input's bytes: read, or refused with a message; what was read written
// into a file of its own, read and written again. What it wrote it must read, and the two
// writes must be equal, so that a field that moves at a save is a finding; what the first write
// held as "?" the second holds as it reads. Gives the second reading, or nothing when the input
// was refused or the writer refused it with a message.
template <class T, class Read, class Write>
std::optional<T> ReadWrittenTwice(std::string_view target, const std::uint8_t* data, std::size_t size, Read read,
                                  Write write) {
  const std::filesystem::path& dir = ScratchFolder(target);
  const auto file = dir / "invoer.txt", first = dir / "eerste.txt", second = dir / "tweede.txt";
  WriteInput(file, data, size);
  T value{};
  std::string message;
  if (!read(file.string(), value, message)) {
    if (message.empty()) __builtin_trap();  // a refusal says why
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::remove(first, ec);
  std::filesystem::remove(second, ec);
  const TCodePageWrite once = write(first.string(), value);
  if (!once.Written) {
    if (once.Error.empty()) __builtin_trap();
    return std::nullopt;
  }
  T again{};
  if (!read(first.string(), again, message)) __builtin_trap();
  const TCodePageWrite twice = write(second.string(), again);
  if (!twice.Written || !twice.Lacking.empty()) __builtin_trap();
  if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
  return again;
}

// The network saved as the program saves it and opened again: the save succeeds, the file
// opens with code 0 and no message, and it gives the same text again. Anything else is a
// finding: a path into the model took what the file cannot hold as it was.
inline void SavedNetworkReopens(const TNetwerk& network, std::string_view target) {
  const auto file = ScratchFolder(target) / "bewaard.wnf";
  if (!SaveNetworkFile(network, file.string(), FormatVersionCurrent, false)) __builtin_trap();
  TNetwerk* again = CreateNetwork();
  TStringList messages;
  const bool same = OpenNetworkFile(*again, file.string(), messages) == OpenNetworkFileRead && messages.Empty() &&
                    BuildNetworkTextW7_15(*again) == BuildNetworkTextW7_15(network);
  ClearNetwork(*again);
  FreeNetwork(again);
  if (!same) __builtin_trap();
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
