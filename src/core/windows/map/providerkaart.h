// The national grid's map images from the provider's mapping service, as the tile workers'
// source: one GetMap request per tile (its zoom level, size and south-west corner), asked on
// the worker with the service's time-outs and proxy. The workers cache only an answer that
// decodes to an image of the tile's size; six failures make the provider's map unavailable.
#pragma once

#include <string>

#include "core/windows/map/kaartberichten.h"
#include "core/windows/map/tegels.h"

namespace wexa {

struct TRZOptions;
namespace kaartdienst {
struct TDienstInstellingen;
}

// Whether the service host is one to ask: an http or https address whose host is not a
// placeholder under ".invalid".
bool IsDienstIngesteld(const kaartdienst::TDienstInstellingen& instellingen);
// The request of one tile: the token, the corner anchored bottom left, the zoom level as scale
// index, the size in pixels and an 8-bit PNG.
kaartdienst::MapParams ProviderKaartVerzoek(const std::string& token, const TProviderKaartVraag& vraag);
// The source over the mapping service; an answer without an image gives nothing, a failed
// call throws.
TProviderKaartBron MaakProviderKaartBron(const kaartdienst::TDienstInstellingen& instellingen);
// The source the settings ask for: the mapping service in the national grid when its host is
// set, else none (only what the caches hold is shown).
void KoppelProviderKaart(const TRZOptions& opties);

}  // namespace wexa
