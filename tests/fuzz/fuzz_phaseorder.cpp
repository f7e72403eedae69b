// The phase-order tool's file on any bytes: read, written, read and written again
// (fuzzsupport::ReadWrittenTwice), so that a key that moves or changes at a save is a
// finding; then the tool's figures of what was read.
#include <cstddef>
#include <cstdint>

#include "core/tools/fasevolgorde.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const auto tool = fuzzsupport::ReadWrittenTwice<TFaseVolgorde>("phaseorder", data, size, ReadConfigFile, WriteConfigFile);
  if (!tool) return 0;
  for (const TFaseTrafo& t : tool->Trafo) {
    const TFaseUitkomst u = BerekenFasen(t);
    for (const int32_t k : u.HSKlok) (void)ClockText(k);
  }
  return 0;
}
