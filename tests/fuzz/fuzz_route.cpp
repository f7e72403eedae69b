// Routing and geocoding answers of any bytes, and what they do once read. A route becomes
// the course and length of a cable of the bundled geographic example, as the map's
// "Tracé m.b.v. routeberekening" makes them in both coordinate systems, or is refused with
// the reason; a course taken is saved, and the saved file opens without a message and saves
// again to the same bytes, so no answer can make a save the program would refuse. A search
// answer gives the labels and places the map would show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/antwoordwaarden.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartsoap.h"
#include "core/windows/map/kaartzoeken.h"
#include "fuzzsupport.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"

namespace {

using namespace wexa;

TKabel* CableOfTheExample() {
  for (TTak* t : fuzzsupport::ExampleNetwork().TakLijst)
    if (auto* c = dynamic_cast<TKabel*>(t); c && !c->Kabeldelen.empty() && c->FirstKnoop && c->SecKnoop) return c;
  __builtin_trap();
}

// Saved, opened and saved again: the two files are equal and the opening said nothing.
void SavesAndReopens(const TNetwerk& network) {
  const auto& dir = fuzzsupport::ScratchFolder("route");
  const std::string first = (dir / "eerste.wnf").string(), second = (dir / "tweede.wnf").string();
  TStringList messages;
  if (!SaveNetworkFile(network, first, FormatVersionCurrent, false, &messages)) __builtin_trap();
  TNetwerk* reopened = CreateNetwork();
  if (OpenNetworkFile(*reopened, first, messages) != OpenNetworkFileRead) __builtin_trap();
  if (!SaveNetworkFile(*reopened, second, FormatVersionCurrent, false, &messages)) __builtin_trap();
  ClearNetwork(*reopened);
  FreeNetwork(reopened);
  if (ReadFileBytes(first) != ReadFileBytes(second)) __builtin_trap();
}

void Route(const kaartdienst::PlanResult& r) {
  if (!r.Geometry || r.Geometry->size() < 2) return;
  TKabel& cable = *CableOfTheExample();
  for (const int32_t system : {0, 1}) {
    TKaartBeeld view;
    view.CoordSysteem = system;
    std::vector<TGeoPunt> course;
    double length = 0;
    std::string reason;
    if (!KabelKoersUitRoute(view, cable, *r.Geometry, course, length, reason)) {
      if (reason.empty()) __builtin_trap();
      continue;
    }
    for (const TGeoPunt& p : course)
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.IX) || !std::isfinite(p.IY)) __builtin_trap();
    if (system != 0) continue;
    // Taken into the cable as the command takes it, saved, and put back.
    TKabeldeel& part = *cable.Kabeldelen.front();
    TGeoSerie kept = std::move(part.GeoSerie);
    const double keptLength = part.Lengte;
    part.GeoSerie.clear();
    for (const TGeoPunt& p : course) part.GeoSerie.push_back(new TGeoPunt(p));
    part.Lengte = length;
    SavesAndReopens(fuzzsupport::ExampleNetwork());
    for (TGeoPunt* p : part.GeoSerie) delete p;
    part.GeoSerie = std::move(kept);
    part.Lengte = keptLength;
  }
}

void Search(const kaartdienst::GeocodeResult& r) {
  if (!r.Locations) return;
  for (const kaartdienst::Location& m : *r.Locations) {
    (void)EnkeleMatchLabel(m);
    (void)GekozenMatchLabel(m);
    (void)PostcodeMatchLabel(m);
    if (!m.Coordinate_) continue;
    double x = 0, y = 0;
    ConvertToMapCoordinates(0, x, y, m.Coordinate_->X, m.Coordinate_->Y);
    if (!std::isfinite(m.Coordinate_->X) || !std::isfinite(m.Coordinate_->Y)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return wexa::fuzzsupport::InitializeWithExample(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wexa::kaartdienst;
  const std::string_view xml(reinterpret_cast<const char*>(data), size);
  try {
    if (const auto r = LeesPlanResult(xml)) Route(*r);
  } catch (const TDienstFout& e) {
    if (std::string_view(e.what()).empty()) __builtin_trap();
  }
  try {
    if (const auto g = LeesGeocodeResult(xml)) Search(*g);
  } catch (const TDienstFout&) {
  }
  return 0;
}
