// A macro run on any text, on the low-voltage example in a scratch folder of its own, with a
// small budget of iterations, time and memory. Whatever the text does, the run ends with its
// messages, writes nowhere but in that folder, and leaves the example as it was.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/macro/macrorun.h"
#include "core/model/options.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace wexa;
  fuzzsupport::InitializeProgram();
  ProgramOptions->Macro_MaxIteraties = 200;
  ProgramOptions->Macro_MaxTijd = 1;
  ProgramOptions->Macro_MaxGeheugen = 32;
  ProgramOptions->Macro_MaxMeldingen = 200;
  TNetwerk& network = fuzzsupport::ExampleNetwork();
  network.FileNaam = (fuzzsupport::ScratchFolder("macro") / "net.wnf").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  namespace fs = std::filesystem;
  const fs::path& dir = fuzzsupport::ScratchFolder("macro");
  TNetwerk& network = fuzzsupport::ExampleNetwork();
  TStringList lines;
  lines.SetText(std::string(reinterpret_cast<const char*>(data), size));
  TStringList output, messages;
  RunMacroLines(lines, network, nullptr, ProgramOptions->Calc, false, output, messages);
  // What the run wrote goes, so that every input finds the folder as the first did.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
  return 0;
}
