// Load patterns over moments: the pattern kinds and the tests on a pattern type, the rule that
// tells a moment number from a date-time, the inspection of the patterns the active objects
// use, the moments of a calculation over patterns with the weights of its steps, and the
// factor of a pattern at a moment with the range of its factors. Everything here reads only
// its arguments and may run in several threads at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TPatroonType;

// A moment of at most 1000 is a moment number indexing the values of a free pattern, a larger
// one a date-time; 0 is no moment. True also for a value that does not compare.
bool IsAboveThousand(double x);
// The moment number rounded to a whole number, or the date and time in the locale's short
// formats.
std::string FormatCalculationMomentText(double moment);

// |Soort| below 2, or the values f[1] .. f[|Soort|] all equal.
bool IsConstantPatternType(const TPatroonType& type);
// The twelve day, day-type and week kinds (-24, -48, -96, -72, -144, -288, -168, -180, -220,
// -864, -1728, -3456).
bool IsTimeRelatedPatternType(const TPatroonType& type);

// What kinds of pattern the active, switched-in elements and cables use. Returns false when
// varying free and varying time-related patterns are both used: those cannot be calculated
// together.
bool CheckLoadFlowProfiles(const TNetwerk& network, bool& VrijAanwezig, bool& VrijVarierendAanwezig,
                           bool& TijdGerelateerdAanwezig, bool& TijdgerelateerdVarierendAanwezig,
                           int32_t& MinVrijeItems, int32_t& MaxVrijeItems);

// The moments of a calculation over the patterns in use: moment numbers 1 .. the smallest free
// length for varying free patterns, date-times (Datumtijden true) for varying time-related ones
// around the study year (Jaar years from now), the single moment 1 when nothing varies.
// PatroonWeek and PatroonDag choose an ISO week and a day (1 Monday .. 7 Sunday; 0 for all),
// Uur one hour (0 for all), PatroonMaxPerUur 1 or 2 at most that many values per hour. Returns
// false, leaving both outputs alone, when free and time-related patterns both vary. Throws
// EWexaError when the study year has no such ISO week.
bool BuildPatternTimeBase(const TNetwerk& network, int32_t Jaar, int32_t PatroonWeek, int32_t PatroonDag,
                          int32_t Uur, int32_t PatroonMaxPerUur, std::vector<double>& ProfielTijden,
                          bool& Datumtijden);

// The weights in days of the steps of a series of moments; 0 where moments are no date-times,
// at most one hour.
double GetEdgeStepDuration(double later, double earlier);
double GetStepDuration(double previous, double current, double next);

// The slot (1 .. 3n) of a date-time in a block of three day types of n values each (working
// day, Saturday, Sunday), and the hour of the week (1 .. 168). A moment in the first period of
// a day falls on the last slot of the day before.
int32_t PatternDayTypeSlot(int32_t n, double t);
int32_t PatternWeekHourSlot(double t);

// The factor of the pattern at the moment; 1 with NotAvailable set when the pattern has no
// value there.
double GetPatternValueAtTime(const TPatroonType& type, bool& NotAvailable, double moment);
// The smallest and largest factor the pattern can give; both 1 for Soort 0. Week patterns with
// month or week factors (-180, -220) count their 168 hour values times those factors.
void PatternValueRange(const TPatroonType& type, double& minimum, double& maximum);

}  // namespace wexa
