// Component types that exist without the type library: the installation cables from a
// house connection's meter cupboard to its PV and wind-turbine inverters, and the breaker
// type of charging-point connections made by the Excel import. Read-only; created on first
// use (safe from any thread) and never changed or freed.
#pragma once

namespace wexa {

struct TKabeltype;
struct TStroomType;

const TKabeltype& BuiltinCable1_5Cu();
const TKabeltype& BuiltinCable2_5Cu();
const TKabeltype& BuiltinCable4Cu();
const TKabeltype& BuiltinCable6Cu();
const TStroomType& BuiltinCurrentProtectionC80();

// The installation cable of a cross-section in mm²: below 2 the 1,5 mm² type, below 3 the
// 2,5, below 5 the 4, otherwise the 6 mm² type.
const TKabeltype& BuiltinInverterCableType(double Doorsnede);

}  // namespace wexa
