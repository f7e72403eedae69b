// The electric power of heat pumps, taken from built-in curves by heat-pump kind, dwelling type
// and living area, for house connections and the heat-pump loads along a cable, and the texts
// of heat-pump kinds and dwelling types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

struct TAansluiting;
struct TKabelWarmtepomp;
// Opaque declarations of the model's enumerations (kardonobject.h).
enum TWarmtepompsoort : uint8_t;
enum TWoningtype : uint8_t;

// MW for one dwelling of Area m². A kind or dwelling type outside its enumeration gives 0.
double GetHeatPumpPowerPerDwelling(TWarmtepompsoort Kind, TWoningtype Dwelling, double Area);
double CalcHeatPumpPower(TWarmtepompsoort Kind, TWoningtype Dwelling, double Area, double Number);
// 0 unless the connection's heat pump is switched on.
double GetHouseConnectionHeatPumpPower(const TAansluiting& Connection);
double GetCableHeatPumpLoadPower(const TKabelWarmtepomp& Load);
double GetCableHeatPumpPowerPerDwelling(const TKabelWarmtepomp& Load);

// A kind outside the enumeration leaves Text alone.
void GetHeatPumpKindText(TWarmtepompsoort Kind, std::string& Text);
// wpsGrond or wpsLucht when Text equals their (translated) text exactly, else wps1kW.
TWarmtepompsoort HeatPumpKindFromText(std::string_view Text);
// A dwelling type outside the enumeration leaves Text alone.
void GetDwellingTypeText(TWoningtype Dwelling, std::string& Text);

}  // namespace wexa
