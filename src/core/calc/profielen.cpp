/*
 * Looks up a profile's value at a moment, turns it into active power, and handles the profiles
 * attached to a network. ProfileValueInUnit passes the value found by ProfielWaardeOpTijd to
 * PowerFromUnit and uses the load pattern when either yields nothing. The lookup is a binary
 * search, so points that may be out of order must go through SorteerProfielPunten first.
 * VerwijderProfielen reaches its profiles through ForEachProfielSlot. IsDonkerOpTijd stands apart
 * and works from two fixed daylight tables.
 */
#include "core/calc/profielen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/calc/patronen.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "platform/datetime.h"

namespace wexa {

double ProfielWaardeOpTijd(const TProfiel& profile, bool& missing, double moment) {
  missing = false;
  // Moment 0 skips the points and does not count as missing, so ProfileValueInUnit still converts
  // the 1 instead of turning to the pattern.
  if (moment == 0) return 1;
  const std::vector<double>& t = profile.t;
  const std::vector<double>& f = profile.f;
  const std::size_t n = std::min(t.size(), f.size());
  // i := the number of points before the moment (a binary search; the moments ascend).
  std::size_t lo = 0;
  std::size_t hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (t[mid] < moment)
      lo = mid + 1;
    else
      hi = mid;
  }
  const std::size_t i = lo;
  // Of several points with the same moment the first one counts: for moments 1, 2, 2, 3 and moment
  // 2 the search ends with i = 1.
  if (i < n && t[i] == moment) return f[i];
  missing = true;
  if (i == 0 || i == n) return 1;
  const double before = t[i - 1];
  const double after = t[i];
  // A gap of two hours still counts as close; 0.0835 day is a little over.
  if (!(before < moment && moment < after) || !(after - before < 0.0835)) return 1;
  missing = false;
  // Each neighbour is weighted by the distance to the other one: 2 at 10.00 and 4 at 10.04 give
  // (0.03 × 2 + 0.01 × 4) / 0.04 = 2.5 at 10.01.
  return ((after - moment) * f[i - 1] + (moment - before) * f[i]) / (after - before);
}

namespace profielen_detail {

// The power in MW for the unit, or false for a unit outside the table.
bool PowerFromUnit(const std::string& unit, double v, double ref, double p, double s, double u, double& power) {
  // The nominal power factor, which turns apparent power and current into active power; a nominal
  // apparent power of 0 gives factor 1 instead of a division by zero.
  const double apparent = s != 0 ? p / s : 1.0;
  struct TUnit {
    const char* name;
    double factor;  // MW per unit
    bool apparentPower;
  };
  static constexpr TUnit units[] = {
      {"MW", 1.0, false},   {"kW", 1e-3, false},  {"W", 1e-6, false},
      {"MVA", 1.0, true},   {"kVA", 1e-3, true},  {"VA", 1e-6, true},
  };
  if (unit.empty()) {
    power = ref * v;
    return true;
  }
  // The length test keeps a lone "-" from shrinking to an empty name. "kW-" with 5 becomes "kW"
  // with sign -1, so the result is -0.005 MW.
  const bool generation = unit.size() > 1 && unit.back() == '-';
  const std::string base = generation ? unit.substr(0, unit.size() - 1) : unit;
  const double sign = generation ? -1.0 : 1.0;
  for (const TUnit& entry : units) {
    if (base != entry.name) continue;
    power = sign * v * entry.factor * (entry.apparentPower ? apparent : 1.0);
    return true;
  }
  if (base == "A") {
    // kV times A gives kVA, hence the division by 1000: 100 A at 10 kV is about 1.732 MVA before
    // the power factor.
    power = sign * std::sqrt(3.0) * u * v / 1000 * apparent;
    return true;
  }
  // The relative units below have no generation form: "%-" ends here and the caller takes the
  // pattern.
  if (generation) return false;
  if (unit == "%") {
    power = v * ref / 100;
    return true;
  }
  // This percentage is of the nominal power, whereas "%" is of the reference: 50 with ref 2 and p
  // 4 gives 2 MW here and 1 MW there.
  if (unit == "procentpunt") {
    power = v * p / 100;
    return true;
  }
  if (unit == "pu") {
    power = v * p;
    return true;
  }
  return false;
}

}  // namespace profielen_detail

double ProfileValueInUnit(const TProfiel* profile, const TPatroon* pattern, double Pref, double Pnom, double Snom,
                          double Unom, double moment) {
  if (profile != nullptr) {
    bool missing = false;
    const double v = ProfielWaardeOpTijd(*profile, missing, moment);
    double power = 0;
    if (!missing && profielen_detail::PowerFromUnit(profile->Eenheid, v, Pref, Pnom, Snom, Unom, power)) return power;
  }
  if (pattern == nullptr || pattern->PatroonType == nullptr) return Pref;
  bool notAvailable = false;
  return Pref * GetPatternValueAtTime(*pattern->PatroonType, notAvailable, moment);
}

void SorteerProfielPunten(TProfiel& profile) {
  const std::size_t n = std::min(profile.t.size(), profile.f.size());
  if (std::is_sorted(profile.t.begin(), profile.t.begin() + static_cast<std::ptrdiff_t>(n))) return;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorting indices lets one permutation move both arrays: moments 3, 1, 2 give order 1, 2, 0.
  // Stability decides which of several equal moments ProfielWaardeOpTijd returns.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return profile.t[a] < profile.t[b]; });
  std::vector<double> t(n), f(n);
  for (std::size_t k = 0; k < n; ++k) {
    t[k] = profile.t[order[k]];
    f[k] = profile.f[order[k]];
  }
  std::copy(t.begin(), t.end(), profile.t.begin());
  std::copy(f.begin(), f.end(), profile.f.begin());
}

// The callback gets the slot itself by reference and may replace the pointer. It is also called
// for empty slots, so it must handle null, and it can meet one profile several times. The casts
// rely on the kind code matching the object's type.
void ForEachProfielSlot(TNetwerk& network, const std::function<void(TProfiel*&)>& slot) {
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    for (TElement* e : node->ElementLijst) {
      if (e == nullptr) continue;
      slot(e->Profiel);
      if (GetElementKindCode(e) == ekTrafoBel) slot(static_cast<TTrafoBel*>(e)->Opwekking.Profiel);
      if (GetElementKindCode(e) != ekAansluiting) continue;
      auto* hc = static_cast<TAansluiting*>(e);
      slot(hc->SA.Profiel[1]);
      slot(hc->SA.Profiel[2]);
      slot(hc->Warmtepomp.Profiel);
      slot(hc->Opwekking.Profiel);
      slot(hc->PV.Profiel);
      slot(hc->Windmolen.Profiel);
      slot(hc->Accu.Profiel);
      slot(hc->Laadpunt.Profiel);
      slot(hc->LaadpuntPotentieel.Profiel);
    }
  }
  for (TTak* branch : network.TakLijst)
    if (branch != nullptr && GetBranchKindCode(branch) == tkTrafo) slot(static_cast<TTrafo*>(branch)->TrapstandProfiel);
}

void VerwijderProfielen(TNetwerk& network) {
  std::vector<TProfiel*> profiles;
  std::set<const TProfiel*> seen;
  ForEachProfielSlot(network, [&](TProfiel*& slot) {
    // Slots may share a profile, so the set admits each pointer to the delete list once, and
    // freeing waits until every slot is cleared. The profiles must come from new and have no other
    // owner; those held by a TProfielLijst would be freed twice.
    if (slot != nullptr && seen.insert(slot).second) profiles.push_back(slot);
    slot = nullptr;
  });
  for (TProfiel* p : profiles) delete p;
}

namespace profielen_detail {

// Per day of a common year (0 = 1 January) the first and the last daylight quarter-hour of the
// day, counted as entries within the day: entry e covers the quarter-hour that ends e × 15
// minutes after midnight. Derived from sunrise and sunset at 52° N 4.5° E in standard time
// and fitted to the quarter-hour grid; every other entry of the year is dark.
constexpr std::array<uint8_t, 365> DaylightFirst{
    35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 34, 34, 34, 34, 34, 34,
    34, 34, 34, 34, 34, 34, 34, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 32, 32, 32,
    32, 32, 32, 32, 32, 32, 32, 31, 31, 31, 31, 31, 31, 31, 31, 30, 30, 30, 30, 30,
    30, 30, 30, 29, 29, 29, 29, 29, 29, 28, 28, 28, 28, 28, 28, 27, 27, 27, 27, 27,
    27, 26, 26, 26, 26, 26, 26, 25, 25, 25, 25, 25, 25, 25, 24, 24, 24, 24, 24, 24,
    24, 23, 23, 23, 23, 23, 23, 23, 23, 22, 22, 22, 22, 22, 22, 22, 21, 21, 21, 21,
    21, 21, 21, 21, 20, 20, 20, 20, 20, 20, 20, 20, 20, 19, 19, 19, 19, 19, 19, 19,
    19, 19, 19, 19, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 17, 17,
    17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 18, 18, 18,
    18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 19, 19, 19, 19, 19, 19, 19,
    19, 19, 19, 19, 19, 19, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 21, 21,
    21, 21, 21, 21, 21, 21, 21, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 23, 23,
    23, 23, 23, 23, 23, 23, 23, 24, 24, 24, 24, 24, 24, 24, 24, 25, 25, 25, 25, 25,
    25, 25, 26, 26, 26, 26, 26, 26, 26, 26, 27, 27, 27, 27, 27, 27, 27, 27, 27, 28,
    28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 29, 29, 29, 29, 29, 29, 29, 29, 29, 29,
    30, 30, 30, 30, 30, 30, 30, 30, 31, 31, 31, 31, 31, 31, 31, 32, 32, 32, 32, 32,
    32, 32, 33, 33, 33, 33, 33, 33, 33, 33, 34, 34, 34, 34, 34, 34, 34, 34, 34, 34,
    34, 34, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35, 35,
    35, 35, 35, 35, 35,
};
constexpr std::array<uint8_t, 365> DaylightLast{
    67, 67, 67, 67, 67, 67, 67, 67, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68, 69, 69,
    69, 69, 69, 69, 69, 69, 69, 70, 70, 70, 70, 70, 70, 70, 70, 71, 71, 71, 71, 71,
    71, 71, 72, 72, 72, 72, 72, 72, 72, 73, 73, 73, 73, 73, 73, 73, 74, 74, 74, 74,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 76, 76, 76, 76, 76,
    76, 76, 76, 76, 76, 77, 77, 77, 77, 77, 77, 77, 77, 77, 78, 78, 78, 78, 78, 78,
    78, 78, 79, 79, 79, 79, 79, 79, 79, 80, 80, 80, 80, 80, 80, 80, 80, 81, 81, 81,
    81, 81, 81, 81, 81, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 83, 83, 83, 83, 83,
    83, 83, 83, 83, 83, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84, 85,
    85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 85,
    85, 85, 85, 85, 85, 85, 85, 85, 85, 85, 84, 84, 84, 84, 84, 84, 84, 84, 84, 84,
    83, 83, 83, 83, 83, 83, 83, 83, 83, 82, 82, 82, 82, 82, 82, 82, 82, 81, 81, 81,
    81, 81, 81, 81, 81, 80, 80, 80, 80, 80, 80, 80, 80, 79, 79, 79, 79, 79, 79, 79,
    78, 78, 78, 78, 78, 78, 78, 77, 77, 77, 77, 77, 77, 77, 77, 76, 76, 76, 76, 76,
    76, 76, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 74, 74, 74, 74, 73, 73, 73, 73,
    73, 73, 72, 72, 72, 72, 72, 72, 71, 71, 71, 71, 71, 71, 70, 70, 70, 70, 70, 70,
    70, 69, 69, 69, 69, 69, 69, 69, 69, 69, 68, 68, 68, 68, 68, 68, 68, 68, 68, 68,
    68, 68, 68, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67,
    67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67, 67,
    67, 67, 67, 67, 67,
};

constexpr int32_t QuarterHoursInYear = 35040;

}  // namespace profielen_detail

bool IsDonkerOpTijd(double moment) {
  using namespace profielen_detail;
  if (!std::isfinite(moment) || moment < -693593 || moment > 2958465) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
  DecodeDateTime(moment, year, month, day, hour, minute, second, msec);
  const int32_t dayOfYear = static_cast<int32_t>(EncodeDate(year, month, day) - EncodeDate(year, 1, 1)) + 1;
  // Seconds are left out, so 08:30:59 still counts as 08:30 and belongs to the quarter-hour that
  // ends there.
  const int32_t minuteOfYear = (dayOfYear - 1) * 1440 + hour * 60 + minute;
  int32_t k = (minuteOfYear + 14) / 15;  // the quarter-hour that ends at or after the minute
  // A leap year reads the next calendar day of a common year from 29 February on, and its last
  // day the last day of the table.
  if (k > QuarterHoursInYear) k -= 96;
  const int32_t d = k / 96;
  const int32_t e = k % 96;
  // The last quarter-hour of a day is entry 0 of the next: 31 December 23:50 gives k = 35040 and d
  // = 365, one past the table, and is dark.
  if (d >= static_cast<int32_t>(DaylightFirst.size())) return true;
  // Both table entries are themselves daylight. On 1 January, where the first is 35, 08:30 gives e
  // = 34 and is dark, while 08:31 gives e = 35 and is light.
  return e < DaylightFirst[static_cast<std::size_t>(d)] || e > DaylightLast[static_cast<std::size_t>(d)];
}

}  // namespace wexa
