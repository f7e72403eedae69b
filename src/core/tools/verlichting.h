// The public-lighting window: the choices of its lists from the type library, and the
// choice kept across a refill of a list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

// The names of the library's public-lighting types and cable types, in library order.
std::vector<std::string> VerlichtingTypeNamen();
std::vector<std::string> VerlichtingKabelNamen();
// The conductors a lighting row may hang on.
const std::vector<std::string>& VerlichtingGeleiders();
// The index of the item whose text is the one chosen before the refill; -1 without it.
int32_t KeuzeNaVullen(const std::vector<std::string>& items, const std::string& vorige);

}  // namespace wexa
