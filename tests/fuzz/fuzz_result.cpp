// The result file of the network loading on any bytes, read into the low-voltage example:
// whatever the file holds, its results are read or refused with messages, and freed again.
#include <cstddef>
#include <cstdint>

#include "core/calc/resultaatbestand.h"
#include "core/model/netwerkkopie.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto file = fuzzsupport::ScratchFolder("result") / "net.wrf";
  fuzzsupport::WriteInput(file, data, size);
  TNetwerk& network = fuzzsupport::ExampleNetwork();
  TStringList errors, messages;
  ReadResultFile(network, nullptr, file.string(), errors, messages);
  FreeAllResults(network, AllCalculationKinds);
  return 0;
}
