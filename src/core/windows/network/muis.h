// The mouse buttons and modifier keys of the windows' plain input events.
#pragma once

#include <cstdint>

namespace wexa {

enum class TMuisKnop : uint8_t { Links, Rechts, Midden };
struct TToetsen {
  bool Shift = false, Ctrl = false, Alt = false;
};

}  // namespace wexa
