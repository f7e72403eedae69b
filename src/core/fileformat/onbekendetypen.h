// What a read says of an object whose type the type library does not know: the file keeps a
// type's name and a fixed set of its values, and what it does not keep a type takes from the
// library of that name; without one those fields keep what a new type holds, which may change
// a calculation (a breaker's switching time 0 in the protection chart and the short circuit).
#pragma once

#include <cstdint>

namespace wexa {

class TStringList;
struct TNetwerk;

// One message per object whose type of a kind with fields the file of that version does not
// keep is unknown to the library (the object, the type and those fields); a kind the library
// holds no types of at all says nothing (the start says the library is missing). At most
// MaxTypesNotInLibrarySaid are said, the rest counted in one line. Warnings: the read goes on.
void SayTypesNotInLibrary(const TNetwerk& network, int32_t version, TStringList& messages);
inline constexpr int32_t MaxTypesNotInLibrarySaid = 100;

}  // namespace wexa
