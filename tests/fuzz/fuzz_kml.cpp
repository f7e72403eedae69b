// The KML reader on any text, in both coordinate systems: placemarks read or a message given,
// then the colours read and the objects sorted by a distance.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/kmloverlay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa;
  const std::string_view tekst(reinterpret_cast<const char*>(data), size);
  for (int32_t stelsel : {0, 1}) {
    TKMLOverlay ov;
    ov.FileName = "fuzz.kml";
    std::string melding;
    if (!ParseKML(ov, tekst, stelsel, melding) && melding.empty()) __builtin_trap();
    std::vector<TKMLImportObject*> lijst;
    for (const auto& o : ov.KMLObjects) {
      o->DevDistance = o->PinPoints.empty() ? 0 : o->PinPoints[0].x;
      lijst.push_back(o.get());
    }
    SortKMLObjectsByDistance(lijst, 0, static_cast<int32_t>(lijst.size()) - 1);
  }
  (void)ReadKMLColor(tekst.substr(0, 8));
  return 0;
}
