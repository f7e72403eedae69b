// The network-file opener on any bytes: whatever the file holds, the opener ends with a
// code and messages, never a crash, a leak or an undefined operation.
#include <cstddef>
#include <cstdint>

#include "core/fileformat/openen.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "fuzzsupport.h"
#include "platform/stringlist.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto file = fuzzsupport::ScratchFolder("network") / "net.wnf";
  fuzzsupport::WriteInput(file, data, size);
  TNetwerk* network = CreateNetwork();
  TStringList messages;
  try {
    OpenNetworkFile(*network, file.string(), messages);
  } catch (const std::exception&) {
    // A throw that reaches the caller is shown as an error there: allowed, as long as it is clean.
  }
  ClearNetwork(*network);
  FreeNetwork(network);
  return 0;
}
