// The bundled example networks, each built in code through the model's creation services
// with private copies of the type library in force (the bundled Types.xlsx).
#pragma once

namespace wexa {
struct TNetwerk;
}

namespace wexa::examplegen {

// A low-voltage network: a 10 kV infeed, a 400 kVA 10/0.4 kV station with its LV rail,
// five fused cable feeders along five streets with 52 house connections (some with PV,
// two single-phase, a bakery and two heat pumps that switch) and a fast charger, on the
// sheets "Station" and "Straten". TN-C-S: the star point earthed in the station, the PEN of
// the four-core cables earthed again at the feeder ends and halfway along the longer ones,
// split into N and PE at every connection; one street's houses have their own electrode.
// The caller owns the network (ClearNetwork, then FreeNetwork).
TNetwerk* BuildLowVoltageExample();

// A small medium-voltage network: a 10 kV substation rail whose two circuit breakers with
// overcurrent relays feed a ring of five cables through four ring-main units, open at one
// of them, with three 10/0.4 kV transformers (star point earthed, TN-C-S rails) and their
// low-voltage loads: districts, a fast charger and a cold store's compressor.
TNetwerk* BuildMediumVoltageExample();

// A low-voltage network placed in the national grid: a 400 kVA station with three feeders
// along the streets of a village, their cables routed with points at the bends, and 30
// house connections at the houses' places, on one sheet that draws the network as it lies.
TNetwerk* BuildGeographicExample();

}  // namespace wexa::examplegen
