#include "core/windows/main/memolog.h"

#include <gtest/gtest.h>

#include "core/windows/main/gevarencurves.h"
#include "core/windows/main/selecteerlijst.h"

namespace wexa {
namespace memolog_test {
namespace {

TStringList Lijst(std::initializer_list<const char*> regels) {
  TStringList l;
  for (const char* r : regels) l.Add(r);
  return l;
}

TEST(CheckLog, RendersChecksItemsAndTexts) {
  TStringList uit;
  ASSERT_TRUE(RenderCheckLog(R"({"Kabels":{"Te lang":["k1","k2"],"Leeg":[]},"Kn\u00f6p":{"x":[3]}})", uit));
  EXPECT_EQ(uit.Lines(), (std::vector<std::string>{"Check log", " -Kabels", "   -Te lang [2]", "      -k1", "      -k2",
                                                   "   -Leeg [0]", " -Kn\xC3\xB6p", "   -x [1]", "      -3"}));
  TStringList ruw;  // characters beyond 7 bits in the text itself become question marks
  ASSERT_TRUE(RenderCheckLog("{\"Kn\xC3\xB6p\":{}}", ruw));
  EXPECT_EQ(ruw[1], " -Kn?p");
  for (const char* slecht : {"", "{", "[1]", R"({"a":1})", R"({"a":{"b":2}})"}) {
    TStringList l;
    EXPECT_FALSE(RenderCheckLog(slecht, l)) << slecht;
    EXPECT_TRUE(l.Empty());
  }
  TStringList l;
  EXPECT_FALSE(RenderCheckLog(std::string(40, '[') + std::string(40, ']'), l));
  EXPECT_FALSE(RenderCheckLog("{\"a\":{\"b\":[\"" + std::string(MaxCheckLogBytes, 'x') + "\"]}}", l));
}

TEST(CheckLog, OkKeepsEveryCheckingLine) {
  const TStringList lijst = Lijst({"Opmerking", R"(Checking={"A":{"b":["c"]}})", "checking={}", "Checking",
                                   "Checking=geen json", "slot"});
  const TMemoWeergave w = MemoWeergave(lijst);
  EXPECT_EQ(w.Regels.Lines(),
            (std::vector<std::string>{"Opmerking", "Check log", " -A", "   -b [1]", "      -c", "checking={}", "Checking",
                                      "Checking=geen json", "slot"}));
  EXPECT_EQ(w.Fouten.size(), 1u);
  // Untouched: OK gives back exactly the list.
  EXPECT_EQ(MemoNaOk(w, w.Regels), lijst);
  // An edit elsewhere keeps the log's line in its place.
  TStringList bewerkt = w.Regels;
  bewerkt[0] = "Nieuwe opmerking";
  bewerkt.Add("toegevoegd");
  TStringList na = MemoNaOk(w, bewerkt);
  EXPECT_EQ(na[1], R"(Checking={"A":{"b":["c"]}})");
  EXPECT_EQ(na[na.Count() - 1], "toegevoegd");
  // An edited log: the edit stays as text and the line is kept at the end.
  bewerkt = w.Regels;
  bewerkt[4] = "      -veranderd";
  na = MemoNaOk(w, bewerkt);
  EXPECT_EQ(na[4], "      -veranderd");
  EXPECT_EQ(na[na.Count() - 1], R"(Checking={"A":{"b":["c"]}})");
}

TEST(SelecteerLijst, HeaderClicksToggleAndDatesSortByValue) {
  int32_t s = 0;
  s = VolgendeSortering(s, 1);
  EXPECT_EQ(s, 3);
  s = VolgendeSortering(s, 1);
  EXPECT_EQ(s, 4);
  s = VolgendeSortering(s, 1);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(VolgendeSortering(s, 0), 1);

  const TSelecteerRij jan2025{"01-01-2025", {"b"}, 45658};
  const TSelecteerRij dec2024{"31-12-2024", {"A"}, 45657};
  EXPECT_LT(VergelijkSelecteerRijen(jan2025, dec2024, 1, false), 0);  // by text
  EXPECT_GT(VergelijkSelecteerRijen(jan2025, dec2024, 1, true), 0);   // by day number
  EXPECT_LT(VergelijkSelecteerRijen(jan2025, dec2024, 2, true), 0);
  EXPECT_LT(VergelijkSelecteerRijen({"a", {"01-01-2025"}, 9}, {"b", {"31-12-2024"}, 1}, 3, true), 0);  // other columns by text
  EXPECT_GT(VergelijkSelecteerRijen(jan2025, dec2024, 3, false), 0);  // "b" after "A": upper case first
  EXPECT_EQ(VergelijkSelecteerRijen(jan2025, dec2024, 15, false), 0);
  EXPECT_EQ(VergelijkSelecteerRijen(jan2025, {"x", {}, 0}, 3, false), 1);  // a missing sub-item is empty
  EXPECT_EQ(SelecteerBreedte(403, {100, 100}, 10), 403);
  EXPECT_EQ(SelecteerBreedte(403, {100, 100}, 50), 460);
  EXPECT_EQ(SelecteerBreedte(403, {300, 200}, 5), 560);
}

TEST(GevarenCurves, PreviewAxesSpanTheirDecades) {
  // 1 mA at the left of the plot, 10 A at its right; 10 s at the top, 10 ms at the bottom.
  EXPECT_EQ(GevarenPixel(1, 10000, 201, 97), (TPixel{25, 0}));
  EXPECT_EQ(GevarenPixel(10000, 10, 201, 97), (TPixel{201, 77}));
  EXPECT_EQ(GevarenCurveVanItem(9), GevarenCurveVanItem(7));
  EXPECT_EQ(GevarenCurves()[static_cast<size_t>(GevarenCurveVanItem(9))].Naam, "37 mA");
  EXPECT_EQ(GevarenCurves()[static_cast<size_t>(GevarenCurveVanItem(0))].Naam, "B");
  EXPECT_EQ(GevarenCurveVanItem(-1), -1);
  EXPECT_EQ(GevarenCurvePixels(GevarenCurves()[0], 201, 97).size(), 3u);
  EXPECT_EQ(GevarenCurvePixels(GevarenCurves()[4], 201, 97).size(), 19u);
  EXPECT_EQ(GevarenCurveItemVanCode("c2"), 4);
  EXPECT_EQ(GevarenCurveItemVanCode("onbekend"), -1);
  // At 50 Hz one period is 20 ms; at 60 Hz 1000/60.
  EXPECT_DOUBLE_EQ(PeriodesNaarMs(1, 50), 20);
  EXPECT_DOUBLE_EQ(PeriodesNaarMs(1, 60), 1000.0 / 60);
  EXPECT_DOUBLE_EQ(MsNaarPeriodes(20, 50), 1);
  EXPECT_EQ(LichaamsweerstandCurves()[1].WeerstandOhm[0], 10000);
}

}  // namespace
}  // namespace memolog_test
}  // namespace wexa
