// examplegen: writes the bundled example networks, built through the program's creation
// services with the bundled type library and saved by the program's writer. Every file is
// opened again afterwards and must read without a single message.
// Usage: examplegen <Types.xlsx> <output folder>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/fileformat/openen.h"
#include "core/fileformat/saveW715.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/typelists.h"
#include "core/typelib/typebestanden.h"
#include "examplegen/examplebuilder.h"
#include "examplegen/examples.h"
#include "platform/cp1252.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace {

using namespace wexa;

using examplegen::TOwnedNetwork;

std::string JoinLines(const TStringList& lines) {
  std::string text;
  for (int32_t i = 0; i < lines.Count(); ++i) text += "  " + lines[i] + "\n";
  return text;
}

// Saves the network as the program does, then reads the file back as the program would
// open it; anything the reader has to say means the example is not right.
void WriteExample(TOwnedNetwork network, const std::filesystem::path& file) {
  const std::filesystem::path backup = std::filesystem::path(file).replace_extension(".~wnf");
  const bool hadBackup = std::filesystem::exists(backup);
  TStringList messages;
  if (!SaveNetworkFile(*network, file.string(), FormatVersionCurrent, true, &messages))
    throw std::runtime_error("could not write " + file.string() + "\n" + JoinLines(messages));
  // The writer keeps the previous file as its backup; a generated file needs none.
  if (!hadBackup) std::filesystem::remove(backup);

  TOwnedNetwork read(CreateNetwork());
  TStringList readMessages;
  const int32_t code = OpenNetworkFile(*read, file.string(), readMessages);
  if (code != OpenNetworkFileRead || readMessages.Count() != 0)
    throw std::runtime_error("reading " + file.string() + " back gives code " + std::to_string(code) + "\n" +
                             JoinLines(readMessages));
  // What was read must be saved as the very same file, or a user who opens an example and
  // saves it without a change would see it change.
  std::ifstream in(file, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string again = Utf8ToCp1252(BuildNetworkTextW7_15(*read));
  if (again != written) {
    std::filesystem::path resaved = file;
    resaved += ".resaved";
    std::ofstream(resaved, std::ios::binary) << again;
    throw std::runtime_error(file.string() + " saves differently once read back; see " + resaved.string());
  }
  int32_t elements = 0;
  for (const TKnooppunt* n : read->KnoopLijst) elements += static_cast<int32_t>(n->ElementLijst.size());
  std::cout << file.filename().string() << ": " << read->KnoopLijst.size() << " nodes, " << read->TakLijst.size()
            << " branches, " << elements << " elements, " << read->SecundairLijst.size() << " switches and fuses\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: examplegen <Types.xlsx> <output folder>\n";
    return 2;
  }
  int result = 0;
  // The program's start: the model's shared objects, the run settings and the options.
  InitializeModelGlobals();
  InitializeCalcRunSettings();
  CreateProgramOptions();
  try {
    // The files are written as a program with its default regional settings writes them.
    TScopedLocaleSettings locale(DefaultLocaleSettings());
    TStringList messages;
    LeesTypeBestanden(argv[1], "", messages);
    SetAsynchronousMachineTypeDefaults();
    if (messages.Count() != 0 || CountTypeLibraryEntries() == 0)
      throw std::runtime_error(std::string("the type library ") + argv[1] + " did not read cleanly\n" +
                               JoinLines(messages));

    const std::filesystem::path folder = argv[2];
    WriteExample(TOwnedNetwork(examplegen::BuildLowVoltageExample()), folder / "lv-example.wnf");
    WriteExample(TOwnedNetwork(examplegen::BuildMediumVoltageExample()), folder / "mv-example.wnf");
    WriteExample(TOwnedNetwork(examplegen::BuildGeographicExample()), folder / "lv-geo-example.wnf");
  } catch (const std::exception& e) {
    std::cerr << "examplegen: " << e.what() << "\n";
    result = 1;
  }
  ClearTypeLibrary();
  FreeProgramOptions();
  ReleaseCalcRunSettings();
  return result;
}
