// The large profile chart's logic: line or points by the sampling, the mark size, the axis
// title from the quantities, the value format from the range, and colours that show on white.
#include "core/windows/editors/fpopfullgrafiek.h"

#include <gtest/gtest.h>

#include "core/model/gedeeld.h"

namespace wexa {
namespace {

// Checks the large profile chart's logic on made-up profiles. Profiel builds n samples, stap days
// apart from day 45000, with values running from 0 to 6 and round again; the tests shift some
// times to make the sampling irregular. AddProfiel settles line or points and the mark size,
// FormShow composes the axis title from the profiles added so far, and Clear empties both.
TProfiel Profiel(size_t n, double stap, const std::string& grootheid = "", const std::string& eenheid = "") {
  TProfiel p;
  p.Grootheid = grootheid;
  p.Eenheid = eenheid;
  for (size_t i = 0; i < n; ++i) {
    p.t.push_back(45000 + static_cast<double>(i) * stap);
    p.f.push_back(static_cast<double>(i % 7));
  }
  return p;
}

TEST(PopfullGrafiek, ARegularProfileIsALineAndOneWithAGapPoints) {
  const double kwartier = 1.0 / 96;
  TProfiel p = Profiel(200, kwartier);
  EXPECT_TRUE(IsRegularlySampled(p.t));
  // Moving the whole tail changes a single interval out of 199, the one between samples 99 and
  // 100, and that is enough.
  for (size_t i = 100; i < p.t.size(); ++i) p.t[i] += 8 * kwartier;  // one gap of two hours
  EXPECT_FALSE(IsRegularlySampled(p.t));
  // With fewer than two times there is no interval that could differ.
  EXPECT_TRUE(IsRegularlySampled({}));
  EXPECT_TRUE(IsRegularlySampled({45000}));

  TPopfullGrafiekLogica l;
  l.AddProfiel(Profiel(200, kwartier));
  TProfiel onregelmatig = Profiel(1500, kwartier);
  TProfiel klein = Profiel(800, kwartier);
  // Every tenth sample jumps half a day, 48 quarters, past its successors.
  for (TProfiel* q : {&onregelmatig, &klein})
    for (size_t i = 0; i < q->t.size(); i += 10) q->t[i] += 0.5;
  l.AddProfiel(onregelmatig);
  l.AddProfiel(klein);
  ASSERT_EQ(l.Series.size(), 3u);
  EXPECT_TRUE(l.Series[0].Lijn);
  EXPECT_FALSE(l.Series[1].Lijn);
  EXPECT_EQ(l.Series[1].MarkGrootte, 1);
  EXPECT_EQ(l.Series[2].MarkGrootte, 2);
}

TEST(PopfullGrafiek, TheAxisIsTitledByTheQuantitiesAndFormattedByTheRange) {
  TPopfullGrafiekLogica l;
  l.AddProfiel(Profiel(3, 1, "U", "V"));
  l.AddProfiel(Profiel(3, 1, "U", "V"));
  l.FormShow();
  EXPECT_EQ(l.AsTitel, "U (V)");
  l.AddProfiel(Profiel(3, 1, "U", "kV"));
  l.AddProfiel(Profiel(3, 1, "", "A"));
  l.FormShow();
  // The repeated U (V) appears once, and a profile without a quantity gives just its unit.
  EXPECT_EQ(l.AsTitel, "U (V), U (kV), (A)");
  EXPECT_EQ(WaardeFormaat(0.4), "#0.000");
  EXPECT_EQ(WaardeFormaat(3), "#0.00");
  EXPECT_EQ(WaardeFormaat(400), "#0");
  EXPECT_EQ(ZichtbareKleur(0xFFFFFF), 0u);
  // Colours hold blue in the high byte: 0x8B is 139, 0x3D is 61 and 0x48 is 72.
  EXPECT_EQ(ZichtbareKleur(0x00FFFF), 0x8B3D48u);  // RGB(72, 61, 139)
  EXPECT_EQ(ZichtbareKleur(0x123456), 0x123456u);
  l.Clear();
  EXPECT_TRUE(l.Series.empty() && l.AsTitel.empty() && l.GroothedenEnEenheden.empty());
}

}  // namespace
}  // namespace wexa
