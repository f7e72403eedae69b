// How the variants of a network treat one object: absent, newly present, or not named.
#pragma once

#include <cstdint>

namespace wexa {

struct TKardonObject;
struct TNetwerk;

// -1 for an ordinary object that an item of a variant that is not deleted marks absent; 2 for
// a variant object that such an item marks present (the first such item decides); otherwise 1
// for a variant object and 0 for an ordinary one.
int32_t GetVariantStatus(const TKardonObject& object, const TNetwerk& network);

}  // namespace wexa
