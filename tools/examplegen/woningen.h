// The house connections of the low-voltage examples, as the connection dialog fills them:
// service cable and fuse by kind (a dwelling 3x25 A, a shop 3x50 A, a single-phase flat
// 1x40 A), TN-C-S at the meter, a yearly-use load type, and where there is one the PV on
// the roof or the compressor of a heat pump.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {
struct TKnooppunt;
struct TAansluiting;
}  // namespace wexa

namespace wexa::examplegen {

class TExampleBuilder;

// One house connection: its number in the street, the yearly use of its load type (kWh),
// the peak power of its panels (kWp, 0 for none), the phase of a single-phase connection
// (0: three-phase), whether it is a shop rather than a dwelling, and the power of a heat
// pump whose compressor starts now and then (kW, 0 for none).
struct THouse {
  int number;
  int kWh;
  double pvKWp = 0;
  int8_t phase = 0;
  bool business = false;
  double heatPumpKW = 0;
};

// The street a house stands in.
struct THouseStreet {
  const char* street;
  const char* postcode;
  const char* town;
  // The connections have their own earth electrode beside the PEN of the network (a
  // foundation electrode of newer houses), of this resistance in ohm; 0 for none.
  double houseRa = 0;
};

// An invented 18-digit connection code: country and grid-operator prefix, the area's digit,
// feeder, number.
std::string EanCode(int area, int feeder, int number);

// n in at least two digits ("07"), as the joints along a street are numbered.
std::string TwoDigits(int n);

// The house connection on the node (whose Unom is set), named by its address.
TAansluiting* AddHouse(TExampleBuilder& b, TKnooppunt* node, const THouseStreet& street, const std::string& ean,
                       const THouse& house);

}  // namespace wexa::examplegen
