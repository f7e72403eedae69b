// The range of factors a load pattern type can give, as the validation of profile types
// tests it.
#pragma once

namespace wexa {

struct TPatroonType;

// The smallest and largest factor a profile type can give; both 1 for Soort 0. Day-type
// and week patterns (-180, -220) count their 168 hour values times their factors.
void PatternValueRange(const TPatroonType& type, double& smallest, double& largest);

}  // namespace wexa
