/*
 * Turns the map-service settings into a tile source that the map's workers can call, or withdraws
 * that source. KoppelProviderKaart decides which, with IsDienstIngesteld judging the host, and
 * installs the callable from MaakProviderKaartBron. Each tile question then runs through that
 * callable, which builds the request with ProviderKaartVerzoek and hands back the image bytes.
 */
#include "core/windows/map/providerkaart.h"

#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/routaraopties.h"

namespace wexa {

namespace kdienst = kaartdienst;

// Only an address that starts with one of the two schemes yields a host; otherwise it stays empty
// and the answer is false. Port, path, query and fragment are cut off first, so the placeholder
// ending is compared with the bare host.
bool IsDienstIngesteld(const kdienst::TDienstInstellingen& d) {
  std::string host;
  for (const char* schema : {"https://", "http://"})
    if (d.Server.rfind(schema, 0) == 0) host = d.Server.substr(std::char_traits<char>::length(schema));
  host = host.substr(0, host.find_first_of(":/?#"));
  constexpr std::string_view kPlaatshouder = ".invalid";
  if (host.empty()) return false;
  return !(host.size() >= kPlaatshouder.size() &&
           host.compare(host.size() - kPlaatshouder.size(), kPlaatshouder.size(), kPlaatshouder) == 0);
}

kdienst::MapParams ProviderKaartVerzoek(const std::string& token, const TProviderKaartVraag& v) {
  kdienst::MapParams p;
  p.AuthenticationToken = token;
  p.Coordinate_ = kdienst::Coordinate{static_cast<double>(v.X), static_cast<double>(v.Y)};
  p.Anchor_ = kdienst::Anchor::BottomLeft;
  p.ScaleIndex = v.ScaleIndex;
  p.Size_ = kdienst::Size{static_cast<double>(v.Breedte), static_cast<double>(v.Hoogte), kdienst::Unit::Pixel};
  p.ImageType_ = kdienst::ImageType::Png8;
  return p;
}

TProviderKaartBron MaakProviderKaartBron(const kdienst::TDienstInstellingen& d) {
  // The settings are captured by value: the source outlives KoppelProviderKaart, and later option
  // changes reach it only through a new call there.
  return [d](const TProviderKaartVraag& v, const std::atomic<bool>* afbreken) -> std::optional<std::string> {
    // Its own transport per call: the workers ask at the same time, each breakable alone.
    auto transport = kdienst::MaakTransport(d, true);
    transport->Afbreken = afbreken;
    auto dienst = kdienst::OpenMappingService(d, {}, transport);
    if (!dienst) throw kdienst::TDienstFout("Geen geldig adres voor de kaartdienst: " + d.Server);
    const std::optional<kdienst::MapResult> r = dienst->GetMap(ProviderKaartVerzoek(d.Token, v));
    if (!r || !r->Image) return std::nullopt;
    return r->Image;
  };
}

void KoppelProviderKaart(const TRZOptions& opties) {
  const kdienst::TDienstInstellingen d = kdienst::DienstInstellingen(opties);
  ZetProviderKaartBron(opties.CoordSysteem == 0 && IsDienstIngesteld(d) ? MaakProviderKaartBron(d)
                                                                         : TProviderKaartBron{});
}

}  // namespace wexa
