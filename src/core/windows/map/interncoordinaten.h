// The internal coordinates of a network: every geographic position converted once into the
// map window's coordinate system and kept in the objects' IX, IY, so that the scene, hit tests
// and route editing never convert again. -1 marks a position valid in neither system.
#pragma once

#include <cstdint>

namespace wexa {

struct TNetwerk;

void ZetInterneCoordinaten(TNetwerk* netwerk, int32_t coordSysteem);

}  // namespace wexa
