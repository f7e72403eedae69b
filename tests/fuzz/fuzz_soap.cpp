// The map-data services' answer reader on any text: read as each of the five results, and
// whatever was read written back as a request where its type allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/windows/map/kaartsoap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa::kaartdienst;
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  try {
    (void)LeesMapResult(xml);
  } catch (const TDienstFout&) {
  }
  try {
    (void)LeesScaleIndexResult(xml);
  } catch (const TDienstFout&) {
  }
  try {
    if (auto g = LeesGeocodeResult(xml); g && g->Locations && !g->Locations->empty()) {
      GeocodeParams p;
      p.Location_ = g->Locations->front();
      (void)SoapVerzoek("urn:x", p);
    }
  } catch (const TDienstFout&) {
  }
  try {
    if (auto r = LeesPlanResult(xml); r && r->Geometry) {
      PlanParams p;
      p.Points.emplace();
      for (const Coordinate& c : *r->Geometry) p.Points->push_back(Marker{Marker::Soort::Marker, c});
      (void)SoapVerzoek("urn:x", p);
    }
  } catch (const TDienstFout&) {
  }
  try {
    (void)LeesServiceInfo(xml);
  } catch (const TDienstFout&) {
  }
  (void)SoapFoutTekst(xml);
  return 0;
}
