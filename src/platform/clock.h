// The program's clock as day numbers, which tests can fix at a chosen moment.
#pragma once

#include <chrono>

namespace wexa {

// The current local date and time as a day number (days since 30 December 1899).
double Now();
// The current local date (whole days).
double Today();

// From now on Now() gives dayNumber until ReleaseClock(); for tests.
void SetFixedClock(double dayNumber);
void ReleaseClock();

// A moment of the system clock as a local day number.
double SystemTimeToDayNumber(std::chrono::system_clock::time_point t);

}  // namespace wexa
