#include "core/calc/profielen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/testnetwerk.h"
#include "platform/datetime.h"

namespace wexa {
namespace {

double ProfileMomentAt(int y, int m, int d, int h, int n = 0) { return EncodeDate(y, m, d) + EncodeTime(h, n, 0); }

TProfiel MakeProfile(std::vector<double> t, std::vector<double> f, std::string unit = "") {
  TProfiel p;
  p.t = std::move(t);
  p.f = std::move(f);
  p.Eenheid = std::move(unit);
  return p;
}

TEST(ProfileValues, AtPointsAndBetweenClosePoints) {
  const double day = EncodeDate(2025, 2, 10);
  const TProfiel p = MakeProfile({ProfileMomentAt(2025, 2, 10, 10), ProfileMomentAt(2025, 2, 10, 12), ProfileMomentAt(2025, 2, 10, 15)}, {2, 4, 8});
  struct Case {
    double moment;
    double value;
    bool missing;
  };
  for (const Case c : {Case{0, 1, false}, Case{ProfileMomentAt(2025, 2, 10, 11), 3, false}, Case{ProfileMomentAt(2025, 2, 10, 12), 4, false},
                       Case{ProfileMomentAt(2025, 2, 10, 15), 8, false}, Case{ProfileMomentAt(2025, 2, 10, 13), 1, true},
                       Case{ProfileMomentAt(2025, 2, 10, 9), 1, true}, Case{ProfileMomentAt(2025, 2, 10, 16), 1, true}, Case{day, 1, true}}) {
    bool missing = !c.missing;
    EXPECT_NEAR(ProfielWaardeOpTijd(p, missing, c.moment), c.value, 1e-9) << c.moment;
    EXPECT_EQ(missing, c.missing) << c.moment;
  }
  bool missing = false;
  EXPECT_EQ(ProfielWaardeOpTijd(TProfiel{}, missing, 5), 1);
  EXPECT_TRUE(missing);
}

TEST(ProfileValues, PowerFromTheUnit) {
  TPatroon pattern;
  TPatroonType type;
  type.Soort = 2;
  type.f[1] = 0.5;
  type.f[2] = 0.25;
  pattern.PatroonType = &type;
  const double m = 2;  // a moment number: the pattern gives 0.25
  struct Case {
    const char* unit;
    double v;
    double expected;
  };
  // Pref 0.2 MW, Pnom 0.09, Snom 0.1, Unom 0.4 kV.
  for (const Case c : {Case{"", 2, 0.4}, Case{"MW", 2, 2}, Case{"kW", 50, 0.05}, Case{"W", 5e5, 0.5},
                       Case{"kW-", 50, -0.05}, Case{"MVA", 1, 0.9}, Case{"kVA", 100, 0.09}, Case{"VA-", 1e6, -0.9},
                       Case{"A", 100, std::sqrt(3.0) * 0.4 * 100 / 1000 * 0.9}, Case{"%", 50, 0.1},
                       Case{"procentpunt", 50, 0.045}, Case{"pu", 2, 0.18}, Case{"kWh", 7, 0.05},
                       Case{"%-", 7, 0.05}}) {
    const TProfiel p = MakeProfile({1, 2, 3}, {0, c.v, 0}, c.unit);
    EXPECT_NEAR(ProfileValueInUnit(&p, &pattern, 0.2, 0.09, 0.1, 0.4, m), c.expected, 1e-12) << c.unit;
  }
  const TProfiel amps = MakeProfile({2}, {100}, "A");
  EXPECT_NEAR(ProfileValueInUnit(&amps, &pattern, 0.2, 0.09, 0, 0.4, m), 0.069282032, 1e-9);
  EXPECT_NEAR(ProfileValueInUnit(nullptr, &pattern, 0.2, 0, 0, 0, m), 0.05, 1e-12);
  const TProfiel elsewhere = MakeProfile({50}, {9}, "MW");
  EXPECT_NEAR(ProfileValueInUnit(&elsewhere, &pattern, 0.2, 0, 0, 0, 1), 0.1, 1e-12);
  EXPECT_NEAR(ProfileValueInUnit(nullptr, nullptr, 0.2, 0, 0, 0, 1), 0.2, 1e-12);
}

TEST(ProfileValues, SortingKeepsMomentAndValueTogether) {
  TProfiel sorted = MakeProfile({1, 2, 2, 3}, {10, 20, 21, 30});
  SorteerProfielPunten(sorted);
  EXPECT_EQ(sorted.f, (std::vector<double>{10, 20, 21, 30}));
  TProfiel p = MakeProfile({3, 1, 2, 1}, {30, 10, 20, 11});
  SorteerProfielPunten(p);
  EXPECT_EQ(p.t, (std::vector<double>{1, 1, 2, 3}));
  EXPECT_EQ(p.f, (std::vector<double>{10, 11, 20, 30}));
}

TEST(ProfileValues, ReleasingFreesEachProfileOnceAndClearsEverySlot) {
  model_testnet::TestNetwerk n;
  TKnooppunt* node = n.Node();
  auto* shared = new TProfiel();
  auto* own = new TProfiel();
  auto* hc = static_cast<TAansluiting*>(n.Element(ekAansluiting, node));
  auto* trafoLoad = static_cast<TTrafoBel*>(n.Element(ekTrafoBel, node));
  auto* trafo = static_cast<TTrafo*>(n.Branch(tkTrafo, node, n.Node()));
  TElement* load = n.Element(ekBelasting, node);
  hc->Profiel = hc->SA.Profiel[1] = hc->SA.Profiel[2] = hc->Warmtepomp.Profiel = hc->PV.Profiel = shared;
  hc->Accu.Profiel = hc->Laadpunt.Profiel = hc->LaadpuntPotentieel.Profiel = hc->Windmolen.Profiel = shared;
  hc->Opwekking.Profiel = shared;
  trafoLoad->Opwekking.Profiel = own;
  trafo->TrapstandProfiel = shared;
  load->Profiel = own;
  VerwijderProfielen(*n.net);  // a double free would fail under the address sanitizer
  EXPECT_EQ(hc->Profiel, nullptr);
  EXPECT_EQ(hc->SA.Profiel[2], nullptr);
  EXPECT_EQ(hc->LaadpuntPotentieel.Profiel, nullptr);
  EXPECT_EQ(trafoLoad->Opwekking.Profiel, nullptr);
  EXPECT_EQ(trafo->TrapstandProfiel, nullptr);
  EXPECT_EQ(load->Profiel, nullptr);
}

// The moment at which the quarter-hour with entry e of the day ends.
double EntryEnd(int y, int m, int d, int e) { return EncodeDate(y, m, d) + e * 15.0 / 1440; }

TEST(Darkness, DaylightRunsOfTheReferenceDays) {
  struct Row {
    int month, day, first, last;
  };
  for (const Row r : {Row{1, 1, 35, 67}, Row{2, 1, 33, 70}, Row{3, 1, 30, 74}, Row{4, 1, 25, 77}, Row{5, 1, 21, 81},
                      Row{6, 1, 18, 84}, Row{6, 21, 17, 85}, Row{7, 1, 18, 85}, Row{8, 1, 20, 82}, Row{9, 1, 23, 78},
                      Row{10, 1, 27, 74}, Row{11, 1, 30, 69}, Row{12, 1, 34, 67}, Row{12, 31, 35, 67}}) {
    EXPECT_TRUE(IsDonkerOpTijd(EntryEnd(2025, r.month, r.day, r.first - 1))) << r.month << "-" << r.day;
    EXPECT_FALSE(IsDonkerOpTijd(EntryEnd(2025, r.month, r.day, r.first))) << r.month << "-" << r.day;
    EXPECT_FALSE(IsDonkerOpTijd(EntryEnd(2025, r.month, r.day, r.last))) << r.month << "-" << r.day;
    EXPECT_TRUE(IsDonkerOpTijd(EntryEnd(2025, r.month, r.day, r.last + 1))) << r.month << "-" << r.day;
  }
  EXPECT_FALSE(IsDonkerOpTijd(ProfileMomentAt(2025, 1, 1, 12)));
  EXPECT_TRUE(IsDonkerOpTijd(ProfileMomentAt(2025, 1, 1, 8, 30)));
  EXPECT_FALSE(IsDonkerOpTijd(ProfileMomentAt(2025, 1, 1, 8, 44)));
  EXPECT_TRUE(IsDonkerOpTijd(ProfileMomentAt(2024, 12, 31, 23, 45)));
  EXPECT_FALSE(IsDonkerOpTijd(std::nan("")));
}

TEST(Darkness, LeapYearsReadTheNextDayOfACommonYear) {
  for (int e = 0; e < 96; ++e)
    EXPECT_EQ(IsDonkerOpTijd(EntryEnd(2024, 3, 1, e)), IsDonkerOpTijd(EntryEnd(2025, 3, 2, e))) << e;
}

}  // namespace
}  // namespace wexa
