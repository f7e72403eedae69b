/*
 * Checks how ProfileToPattern folds dated points into the numbered slots of a repeating pattern,
 * whose layout Soort selects. SlotOf folds a profile of one point and reports where it landed,
 * which lets the first test tabulate moments against slots. The second test folds several points
 * at once and looks at averaging, old contents and the name.
 */
#include "core/calc/profielpatroon.h"

#include <gtest/gtest.h>

#include "core/model/gedeeld.h"
#include "core/model/types.h"
#include "platform/datetime.h"

namespace wexa {
namespace profielpatroon_test {
namespace {

// 1 March 2021 is a Monday.
double March2021(int day, int hour, int minute = 0) { return EncodeDate(2021, 3, day) + (hour * 60 + minute) / 1440.0; }

// The slot one point lands in: the only non-zero value of the folded pattern.
int32_t SlotOf(int16_t soort, double moment) {
  TProfiel p;
  p.Naam = "meting";
  p.t = {moment};
  p.f = {7};
  TPatroonType type;
  type.Soort = soort;
  ProfileToPattern(p, type);
  int32_t found = 0;
  for (int i = 1; i <= PatroonWaardenCount; ++i)
    if (type.f[i] != 0) {
      EXPECT_EQ(found, 0) << "a second slot " << i;
      EXPECT_EQ(type.f[i], 7);
      found = i;
    }
  // Stays 0 when the point landed in no slot, which the table uses for a refused kind or moment.
  return found;
}

TEST(ProfileToPattern, EachPointLandsInTheSlotItsMomentCloses) {
  struct TCase {
    int16_t soort;
    double moment;
    int32_t slot;
  };
  // A moment on a boundary belongs to the slot that ends there: at -24, 01:00 gives slot 1, 01:30
  // gives slot 2 and midnight gives slot 24. At -72, Saturday 12:00 is 24 + 12 = 36 and Monday
  // 00:00 still closes Sunday's last slot, 72.
  const TCase cases[] = {
      {-24, March2021(2, 1), 1},          {-24, March2021(2, 0), 24},       {-24, March2021(2, 0, 30), 24},
      {-24, March2021(2, 1, 30), 2},      {-24, March2021(2, 2, 30), 2},    {-96, March2021(2, 0, 15), 1},
      {-48, March2021(2, 23, 45), 48},    {-72, March2021(6, 12), 36},      {-72, March2021(1, 0), 72},
      {-72, March2021(6, 0), 24},         {-72, March2021(7, 1), 49},       {-144, March2021(3, 12, 30), 25},
      {-288, March2021(7, 23, 45), 287},  {-168, March2021(7, 23), 167},    {-168, March2021(1, 1), 1},
      {-168, March2021(1, 0), 168},       {-180, March2021(2, 1), 0},       {-24, EncodeDate(2009, 1, 1) + 0.5, 0},
      {-24, EncodeDate(2037, 1, 1) + 0.5, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(SlotOf(c.soort, c.moment), c.slot) << c.soort << " " << c.moment;
}

TEST(ProfileToPattern, SlotsAverageTheirPointsAndTheNameFallsBackOnTheQuantity) {
  TProfiel p;
  p.Grootheid = "P";
  p.t = {March2021(2, 5), March2021(3, 5), March2021(2, 6)};
  p.f = {2, 4, 5};
  TPatroonType type;
  type.Soort = -24;
  type.f[9] = 3;  // an old value goes
  ProfileToPattern(p, type);
  EXPECT_EQ(type.f[5], 3);
  EXPECT_EQ(type.f[6], 5);
  EXPECT_EQ(type.f[9], 0);
  EXPECT_EQ(type.Naam, "P");
  // The name is cut to 30 characters.
  p.Naam = std::string(40, 'x');
  ProfileToPattern(p, type);
  EXPECT_EQ(type.Naam, std::string(30, 'x'));
  EXPECT_EQ(p.f.size(), 3u);
}

}  // namespace
}  // namespace profielpatroon_test
}  // namespace wexa
