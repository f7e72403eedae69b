// Folding a time profile into a time-related load pattern: every point between 2009 and 2036
// adds to the slot of the day, day type or week that its moment closes, and each slot becomes
// the average of its points. A moment marks the end of its slot, rounded to the nearest slot
// boundary.
#pragma once

#include <cstdint>

namespace wexa {

struct TProfiel;
struct TPatroonType;

// Fills Naam and f of the pattern type by its Soort (-24, -48, -96 per day; -72, -144, -288
// per day type; -168 per hour of the week); any other kind leaves every value 0.
void ProfileToPattern(const TProfiel& Profiel, TPatroonType& PatroonType);

// The slot 1 .. 3n of a moment in n slots per day for working days, Saturday and Sunday.
int32_t DagtypeSlot(int32_t n, double Moment);
// The hour of the week 1 .. 168, Monday 01:00 being 1 and Monday 00:00 168.
int32_t WeekuurSlot(double Moment);

}  // namespace wexa
