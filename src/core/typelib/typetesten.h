// Equality and emptiness tests of component types, and the count of a network's types
// that differ from the library type of the same name.
#pragma once

#include <cstdint>

#include "core/model/types.h"

namespace wexa {

struct TNetwerk;

// Equality: names exactly (case and blanks count), reals by RealsNearlyEqual; Voorkeur
// is never compared, nor a cable's TInom. A pattern compares Soort exactly and as many
// values as |Soort| (at most 3456).
bool CableTypesEqual(const TKabeltype& a, const TKabeltype& b);
bool AreLoadTypesEqual(const TBelastingType& a, const TBelastingType& b);
bool PatternTypesEqual(const TPatroonType& a, const TPatroonType& b);

// Emptiness: nothing was ever entered. A name is empty only when it has no characters;
// zero means exactly 0. The network-file writers leave empty embedded types out.
bool IsCableTypeEmpty(const TKabeltype& type);
bool IsFuseTypeEmpty(const TSmeltveiligheidType& type);
bool IsCurrentProtectionTypeEmpty(const TStroomType& type);
bool IsVoltageProtectionTypeEmpty(const TSpanningType& type);
bool IsHarmonicTypeEmpty(const THarmonischenType& type);

// The number of types of the network's objects (deleted ones included) that the library
// knows by name (and voltage) and that differ from that library type. A circuit breaker's
// relay types count at most once together. Objects that lack the node whose voltage
// would choose among the library's voltage classes are looked up by name alone.
int32_t CheckTypeDifferences(const TNetwerk& network);

}  // namespace wexa
