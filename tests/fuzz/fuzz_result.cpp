// The result file of the network loading on any bytes, read into the low-voltage example:
// whatever the file holds, its results are read or refused with messages. What was read is
// saved, read and saved again: the save must succeed (a reader that takes what its writer
// refuses is a finding), the file it wrote must read without an error, and the two saves
// must be equal, so that a value that moves at a save is a finding too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/calc/resultaatbestand.h"
#include "core/model/netwerkkopie.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::filesystem::path& dir = fuzzsupport::ScratchFolder("result");
  const auto file = dir / "net.wrf", first = dir / "eerste.wrf", second = dir / "tweede.wrf";
  fuzzsupport::WriteInput(file, data, size);
  TNetwerk& network = fuzzsupport::ExampleNetwork();
  TStringList errors, messages;
  if (ReadResultFile(network, nullptr, file.string(), errors, messages) == bLS) {
    std::string why;
    if (!SaveResultFile(network, first.string(), &why)) __builtin_trap();
    TStringList again, summary;
    if (ReadResultFile(network, nullptr, first.string(), again, summary) != bLS || !again.Empty()) __builtin_trap();
    if (!SaveResultFile(network, second.string(), &why)) __builtin_trap();
    if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
  }
  FreeAllResults(network, AllCalculationKinds);
  return 0;
}
