/*
 * Turns a system clock moment into a local day number and gives it out as the current time, unless
 * a fixed value stands in for it. The flag and the value are the only shared state, and since the
 * date is cut from Now(), fixing the clock fixes both.
 */
#include "platform/clock.h"

#include <atomic>
#include <cmath>
#include <ctime>

#include "platform/datetime.h"

namespace wexa {

namespace clock_detail {
std::atomic<bool> fixed{false};
std::atomic<double> fixedValue{0.0};
}  // namespace clock_detail

double SystemTimeToDayNumber(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
  auto secs = static_cast<std::time_t>(ms / 1000);
  long long rest = ms % 1000;
  // The remainder takes the sign of ms, so a moment before 1970 borrows a second: -1 ms becomes
  // secs -1 with rest 999.
  if (rest < 0) {
    rest += 1000;
    --secs;
  }
  std::tm tm{};
  localtime_r(&secs, &tm);
  double date = 0, time = 0;
  if (!TryEncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, date)) return 0.0;
  // A leap second (tm_sec 60) is counted as the last millisecond of the minute.
  const int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;
  TryEncodeTime(tm.tm_hour, tm.tm_min, sec, tm.tm_sec > 59 ? 999 : static_cast<int>(rest), time);
  return ComposeDateTime(date, time);
}

double Now() {
  if (clock_detail::fixed.load()) return clock_detail::fixedValue.load();
  return SystemTimeToDayNumber(std::chrono::system_clock::now());
}

double Today() { return std::trunc(Now()); }

void SetFixedClock(double dayNumber) {
  // Stored before the flag, so a reader that sees the flag also finds this value.
  clock_detail::fixedValue.store(dayNumber);
  clock_detail::fixed.store(true);
}

void ReleaseClock() { clock_detail::fixed.store(false); }

}  // namespace wexa
