// The wire form of the map-data service messages: SOAP 1.1, document/literal with wrapper
// elements, every element qualified with the services' one target namespace. Requests are
// written by hand; answers are read with pugixml, which loads nothing from outside and
// expands no entity of its own; an answer with a document type declaration is refused.
// Every failure to read an answer throws TDienstFout with a message for the user.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/windows/map/kaartberichten.h"

namespace wexa::kaartdienst {

// A failed service call: no connection, an HTTP error, a SOAP fault or an unreadable answer.
class TDienstFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The service could not be reached at all (no connection, a time-out, broken off).
class TDienstOnbereikbaar : public TDienstFout {
 public:
  using TDienstFout::TDienstFout;
  TDienstOnbereikbaar(const std::string& melding, std::string reden) : TDienstFout(melding), Reden(std::move(reden)) {}
  // Why, in the transport's own sentence alone (without the library's detail); may be empty.
  std::string Reden;
};

// Whole request envelopes. ns: the target namespace.
std::string SoapVerzoek(std::string_view ns, const MapParams& p);
std::string SoapVerzoek(std::string_view ns, const ScaleIndexParams& p);
std::string SoapVerzoek(std::string_view ns, const GeocodeParams& p);
std::string SoapVerzoek(std::string_view ns, const PlanParams& p);
std::string SoapServiceInformationVerzoek(std::string_view ns);

// The result of an answer envelope; nullopt when the answer holds no result element.
// A SOAP fault throws with its fault text, anything unreadable with a plain message.
std::optional<MapResult> LeesMapResult(std::string_view xml);
std::optional<ScaleIndexResult> LeesScaleIndexResult(std::string_view xml);
std::optional<GeocodeResult> LeesGeocodeResult(std::string_view xml);
std::optional<PlanResult> LeesPlanResult(std::string_view xml);
std::optional<ServiceInfo> LeesServiceInfo(std::string_view xml);

// The SOAP fault text of an answer, or nullopt when it is no readable fault (an HTTP error
// answer may still carry one).
std::optional<std::string> SoapFoutTekst(std::string_view xml);

std::string Base64(std::string_view bytes);
// Throws TDienstFout on a character outside the alphabet.
std::string VanBase64(std::string_view tekst);

}  // namespace wexa::kaartdienst
