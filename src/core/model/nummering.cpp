#include "core/model/nummering.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/errors.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The lowest number from 1 that no other entry of the list (accepted by sameGroup) holds.
// With C entries at most C of the C + 10 candidates are taken, so one is always free
// unless the candidates are cut off by the number type (maxNumber).
template <class T, class SameGroup>
int64_t NummeringLowestFree(const std::vector<T*>& list, const T* self, SameGroup sameGroup, int64_t maxNumber,
                            int64_t (*numberOf)(const T&)) {
  const int64_t limit = static_cast<int64_t>(list.size()) + 10;
  std::vector<bool> taken(static_cast<std::size_t>(limit) + 1, false);
  for (const T* other : list) {
    if (other == nullptr || other == self || !sameGroup(*other)) continue;
    const int64_t n = numberOf(*other);
    if (n >= 1 && n <= limit) taken[static_cast<std::size_t>(n)] = true;
  }
  for (int64_t n = 1; n <= limit && n <= maxNumber; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return n;
  return 0;
}

template <class T>
int64_t NummeringNr(const T& object) {
  return object.Nr;
}

struct NummeringAll {
  template <class T>
  bool operator()(const T&) const {
    return true;
  }
};

template <class T, class SameGroup = NummeringAll>
void NummeringAssign(const std::vector<T*>& list, T& object, std::string_view message, SameGroup sameGroup = {}) {
  const int64_t n = NummeringLowestFree<T>(list, &object, sameGroup, std::numeric_limits<int32_t>::max(), &NummeringNr<T>);
  if (n == 0) throw EWexaError(Vertaal(message));
  object.Nr = static_cast<int32_t>(n);
}

int64_t NummeringSubNr(const TElement& element) { return element.SubNr; }

}  // namespace

void AssignFreeSheetNumber(const TNetwerk& network, TSheet& sheet) {
  NummeringAssign(network.SheetLijst, sheet, "Geen vrij bladnummer meer!");
}

void AssignFreeNodeNumber(const TNetwerk& network, TKnooppunt& node) {
  NummeringAssign(network.KnoopLijst, node, "Geen vrij knooppuntnummer meer!");
}

void AssignFreeBranchNumber(const TNetwerk& network, TTak& branch) {
  const uint8_t kind = GetBranchKindCode(&branch);
  NummeringAssign(network.TakLijst, branch, "Geen vrij taknummer meer!",
                  [kind](const TTak& other) { return GetBranchKindCode(&other) == kind; });
}

void AssignFreeThreeWindingTransformerNumber(const TNetwerk& network, TDwTrafo& transformer) {
  NummeringAssign(network.DwTrafoLijst, transformer, "Geen vrij driewikkelingstrafonummer meer!");
}

void AssignFreeElementSubNumber(TElement& element) {
  if (element.Knooppunt == nullptr) {
    element.SubNr = 0;
    return;
  }
  // SubNr is 16-bit: a node with more elements than that can hold has no number left.
  const int64_t n = NummeringLowestFree<TElement>(element.Knooppunt->ElementLijst, &element, NummeringAll{},
                                                  std::numeric_limits<int16_t>::max(), &NummeringSubNr);
  if (n == 0) throw EWexaError(Vertaal("Geen vrij elementsubnummer meer!"));
  element.SubNr = static_cast<int16_t>(n);
}

void AssignFreeTextNumber(const TNetwerk& network, TTekst& text) {
  NummeringAssign(network.TekstLijst, text, "Geen vrij tekstnummer meer!");
}

void AssignFreeLoadBehaviourNumber(const TNetwerk& network, TGedrag& behaviour) {
  NummeringAssign(network.GedragLijst, behaviour, "Geen vrij gedragnummer meer!");
}

void AssignFreeLoadGrowthNumber(const TNetwerk& network, TGroei& growth) {
  NummeringAssign(network.GroeiLijst, growth, "Geen vrij groeinummer meer!");
}

void AssignFreeLoadPatternNumber(const TNetwerk& network, TPatroon& pattern) {
  NummeringAssign(network.PatroonLijst, pattern, "Geen vrij patroonnummer meer!");
}

void AssignFreeFrameNumber(const TNetwerk& network, TKader& frame) {
  NummeringAssign(network.KaderLijst, frame, "Geen vrij kadernummer meer!");
}

void AssignFreeLegendNumber(const TNetwerk& network, TLegenda& legend) {
  NummeringAssign(network.LegendaLijst, legend, "Geen vrij legendanummer meer!");
}

void AssignFreeSecondaryNumber(const TNetwerk& network, TSecundair& secondary) {
  const uint8_t kind = GetSecondaryKindCode(&secondary);
  NummeringAssign(network.SecundairLijst, secondary, "Geen vrij secundairnummer meer!",
                  [kind](const TSecundair& other) { return GetSecondaryKindCode(&other) == kind; });
}

void AssignFreeRailSystemNumber(const TNetwerk& network, TRailSysteem& railSystem) {
  NummeringAssign(network.RailsysteemLijst, railSystem, "Geen vrij railsysteemnummer meer!");
}

}  // namespace wexa
