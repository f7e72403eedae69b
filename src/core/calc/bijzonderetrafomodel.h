// The special transformers in the nine-conductor model: three single-phase units in star
// with a tap each (stSpaarYN0asym), the regulator whose added voltage turns with its tap
// (stRelo), and the regulating transformer with a neutral common to both sides and
// tap-dependent short-circuit and zero-sequence data (stAxa). Other kinds add no admittance.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TSpecialTrafo;

// Clears the four blocks, fills conductors 1..5 for the three kinds with a construction and
// sets Dim = 5, at harmonic order h. A transformer without type, or whose data give no
// finite admittance (a rated power or winding voltage of 0, a tap outside an stRelo's
// range, a zero-sequence impedance below its resistance), throws EWexaError
// naming it.
void BuildSpecialTransformerModel(const TSpecialTrafo& Trafo, int32_t h, T22CY99& Y, int32_t& Dim);

// y0 + (y1 - y0)(x - x0)/(x1 - x0); 0 when x1 = x0.
double InterpolateLinear(double x, double x0, double x1, double y0, double y1);

}  // namespace wexa
