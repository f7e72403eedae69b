// The WMS capabilities reader on any answer, in each of the spatial references the layer
// editor asks for: it must return or refuse, never crash, hang or expand an entity.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/windows/map/wmsoverlays.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  for (int keuze = 0; keuze < 3; ++keuze) {
    const TWMSLagen l = LeesWMSCapabilities(xml, WMSSrsVanKeuze(keuze));
    // Nothing read can be longer than the answer it came from.
    for (const TWMSLaag& laag : l.Lagen)
      if (laag.Titel.size() > size || laag.Naam.size() > size) __builtin_trap();
  }
  return 0;
}
