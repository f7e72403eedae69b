// The network-file opener on any bytes: whatever the file holds, the opener ends with a
// code and messages, never a crash, a leak or an undefined operation.
#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wexa::fuzzsupport::InitializeProgram();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wexa::fuzzsupport::WithInputNetwork("network", data, size, [](wexa::TNetwerk&, int32_t) {});
  return 0;
}
