// Building the nine-conductor model of a network (one model object per modelled node,
// branch and element, the equation numbers of every conductor, the parts of house
// connections and, on request, the protections) and freeing it again; splitting a cable's
// model at a fault location.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace wexa {

struct TNetwerk;
struct TKabel;
struct TKnooppunt;
struct TElement;
struct TTak;

// Element kind sets: bit k stands for element kind k (as IsElementKindInSet reads them).
constexpr uint16_t ElementKindSet(std::initializer_list<uint8_t> kinds) {
  uint16_t set = 0;
  for (uint8_t k : kinds)
    if (k >= 1 && k <= 15) set = static_cast<uint16_t>(set | (1u << k));
  return set;
}
// What each calculation models: the per-conductor load flow, the harmonic load flow and
// touch-voltage safety; the short circuit; voltage stiffness; flicker.
inline constexpr uint16_t ModelElementsLoadFlow = ElementKindSet({1, 2, 4, 5, 7, 9, 11, 13, 14, 15});
inline constexpr uint16_t ModelElementsShortCircuit = ElementKindSet({1, 2, 4, 5, 9, 11, 13});
inline constexpr uint16_t ModelElementsVoltageStiffness = ElementKindSet({1, 11, 13});
inline constexpr uint16_t ModelElementsFlicker = ElementKindSet({1, 5, 7, 11, 13});

// Builds the model: N becomes the number of equations (0: nothing modelled). With
// AlleenDitBlad only objects whose first LLBool flag is set take part. WarmteWeerstand is
// the soil thermal resistivity for the cable ratings. All blocks are zero afterwards. The
// caller must call VrijGeleidermodel on every path out of its run; when the build itself
// throws (an equation count beyond 32 bits, no memory) it has freed what it made.
void BouwGeleidermodel(TNetwerk& Netwerk, bool AlleenDitBlad, uint16_t ElementSoorten, bool MetBeveiligingen,
                       double WarmteWeerstand, int32_t& N);

// Frees every model object of the network and clears the first DevObject slot of every
// object.
void VrijGeleidermodel(TNetwerk& Netwerk);
// Frees the model object of one node, element or branch and clears its slot, for a run that
// is done with that object while others still need theirs; nothing for an object without one.
void VrijObjectModel(TKnooppunt& Knoop);
void VrijObjectModel(TElement& Element);
void VrijObjectModel(TTak& Tak);

// Splits the cable's model at Fractie of its length from the first end: the first split
// gives the split point nine new equation numbers N + 1 .. N + 9; a later one only moves
// the point. Nothing happens for a cable without a model.
void SplitCableModel(TKabel& Kabel, int32_t& N, double Fractie);
// Joins a split cable again; its nine numbers are given back when they are the last ones.
void UnsplitCableModel(TKabel& Kabel, int32_t& N);

}  // namespace wexa
