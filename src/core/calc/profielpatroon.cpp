#include "core/calc/profielpatroon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/model/gedeeld.h"
#include "core/model/types.h"
#include "platform/checked.h"
#include "platform/datetime.h"
#include "platform/utf8.h"

namespace wexa {

namespace profielpatroon_detail {

// The moment in whole milliseconds: its day and its time of day, so that a moment meant to lie
// on or half-way between slot boundaries is exactly there and not a hair beside it, and the day
// always agrees with the time of day.
struct TDagMoment {
  double Dag = 0;
  double MsVanDag = 0;
  explicit TDagMoment(double moment) {
    const double ms = std::round(moment * 86400000.0);
    Dag = std::floor(ms / 86400000.0);
    MsVanDag = ms - Dag * 86400000.0;
  }
  // n times the time of day, rounded to the nearest whole number, halves to the even one.
  int32_t Slot(int32_t n) const { return static_cast<int32_t>(RoundHalfEvenValue(n * MsVanDag / 86400000.0)); }
  int WeekDag() const { return IsoDayOfWeek(Dag); }
};

// Moments from 6 July 2009 up to and including 21 November 2036 count.
constexpr double EersteMoment = 40000;
constexpr double LaatsteMoment = 50000;
constexpr int32_t MaxGemiddeldeSlots = 288;

}  // namespace profielpatroon_detail

int32_t DagtypeSlot(int32_t n, double Moment) {
  const profielpatroon_detail::TDagMoment m(Moment);
  int32_t r = m.Slot(n);
  if (r == n) r = 0;
  switch (m.WeekDag()) {
    case 1: return r > 0 ? r : 3 * n;
    case 6: return n + r;
    case 7: return 2 * n + r;
    default: return r > 0 ? r : n;
  }
}

int32_t WeekuurSlot(double Moment) {
  const profielpatroon_detail::TDagMoment m(Moment);
  int32_t h = m.Slot(24);
  if (h == 24) h = 0;
  const int32_t s = (m.WeekDag() - 1) * 24 + h;
  return s == 0 ? 168 : s;
}

void ProfileToPattern(const TProfiel& Profiel, TPatroonType& PatroonType) {
  using namespace profielpatroon_detail;
  for (int i = 1; i <= PatroonWaardenCount; ++i) PatroonType.f[i] = 0;
  std::array<int32_t, MaxGemiddeldeSlots + 1> count{};
  PatroonType.Naam = Utf8Left(Profiel.Naam.empty() ? Profiel.Grootheid : Profiel.Naam, 30);
  const std::size_t points = std::min(Profiel.t.size(), Profiel.f.size());
  for (std::size_t k = 0; k < points; ++k) {
    const double m = Profiel.t[k];
    if (!(m >= EersteMoment && m <= LaatsteMoment)) continue;
    int32_t slot = 0;
    switch (PatroonType.Soort) {
      case -24:
      case -48:
      case -96: {
        const int32_t n = -PatroonType.Soort;
        slot = TDagMoment(m).Slot(n);
        if (slot == 0) slot = n;
        break;
      }
      case -72: slot = DagtypeSlot(24, m); break;
      case -144: slot = DagtypeSlot(48, m); break;
      case -288: slot = DagtypeSlot(96, m); break;
      case -168: slot = WeekuurSlot(m); break;
      default: break;
    }
    if (slot <= 0) continue;
    PatroonType.f[slot] += Profiel.f[k];
    ++count[static_cast<std::size_t>(slot)];
  }
  for (int32_t s = 1; s <= MaxGemiddeldeSlots; ++s)
    if (count[static_cast<std::size_t>(s)] > 1) PatroonType.f[s] /= count[static_cast<std::size_t>(s)];
}

}  // namespace wexa
