// The checks of protection relay settings: current (phase, earth-fault and unbalance),
// voltage, distance and differential protection. The circuit-breaker check runs them for
// each relay it has switched on; the type viewer runs them on the library's types.
//
// Unlike the object checks these append to the message text and never start it afresh.
// Repairs go to the setting record given and are recorded in the log text.
#pragma once

#include <string>

namespace wexa {

struct TStroomType;
struct TSpanningType;
struct TDistantieType;
struct RDifferentiaalType;

bool CheckCurrentProtectionSettings(TStroomType& type, std::string& messages, bool repair, std::string& log);
// With unom (kV) above 0 the stages are also tested against it; 0 tests none of that.
bool CheckVoltageProtectionSettings(TSpanningType& type, std::string& messages, bool repair, std::string& log,
                                    double unom);
bool CheckDistanceProtectionSettings(TDistantieType& type, std::string& messages, bool repair, std::string& log);
bool CheckDifferentialProtectionSettings(RDifferentiaalType& settings, std::string& messages, bool repair,
                                         std::string& log);

}  // namespace wexa
