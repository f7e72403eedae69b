// The attribute catalogues of all object kinds together, one tree per kind that a report
// definition lists: what the report definition editor shows and what the network report, the
// edit grid, the network comparison and the advanced selection look descriptions up in.
#pragma once

#include <array>
#include <cstdint>

#include "core/attributes/attributen.h"

namespace wexa {

struct TAttribuutCatalogus {
  std::array<TAttribuutBoom, AttribuutObjectCount> Bomen;

  TAttribuutBoom& Boom(TAttribuutObject kind) { return Bomen.at(kind); }
  const TAttribuutBoom& Boom(TAttribuutObject kind) const { return Bomen.at(kind); }
};

// Builds the trees that the report definition editor fills: nodes; links, cables,
// transformers, special transformers and choke coils; texts and frames; fuses, load switches,
// circuit breakers and measuring fields; growths, patterns and main cables. Of the element
// kinds the editor fills sources, synchronous and asynchronous generators, asynchronous
// motors, loads, capacitors, earthing transformers, house connections, batteries and PV; their
// trees come from the element family's builder, which this calls once that family is in. The
// trees of connections, three-winding transformers, synchronous motors, motor groups,
// transformer loads, shunt coils, wind turbines, behaviours and fault indicators stay empty,
// so those kinds list nothing. Captions and unit texts (kVA or MVA, the currency) are fixed
// when this runs: build again after the options change.
void BuildAttributeCatalogue(TAttribuutCatalogus& catalogue);

// The description of an attribute number of a kind; nullptr when the kind's tree has none.
const TAttribuutBeschrijving* FindAttributeDescription(const TAttribuutCatalogus& catalogue, TAttribuutObject kind,
                                                       int32_t number);

}  // namespace wexa
