/*
 * Tests the texts that describe protection settings in three lengths: one line, a short form and
 * separate lines. The tests fill type records by hand, attach them to a breaker, fuse, measuring
 * field or indicator through pointers, and ask for the text by function number. Comparison is
 * exact, down to double spaces and leading line breaks. SecondaryDisplayLines joins the type names
 * to the length its mode selects and appends the result to a list.
 */
#include "core/engineering/beveiligingtekst.h"

#include <gtest/gtest.h>

#include "core/model/secundair.h"
#include "core/model/types.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

class ProtectionTexts : public ::testing::Test {
 protected:
  // Numbers are written with the current decimal separator; this member holds it at a point for as
  // long as the fixture lives, so 0.3 does not become 0,3 under other regional settings.
  TScopedLocaleSettings point_{WithDecimalSeparator(DefaultLocaleSettings(), '.')};
};

// Up to three steps of current in A and time in s. A step whose current and time are both 0 is
// left out of the texts, but one with only a time still prints as 0 A. Callers may change
// InstellingSoort afterwards to read the same numbers as another kind.
TStroomType DefiniteTime(double I1, double t1, double I2, double t2, double I3 = 0, double t3 = 0) {
  TStroomType t;
  t.InstellingSoort = 1;
  t.Igroot = I1;
  t.Tgroot = t1;
  t.Igroter = I2;
  t.Tgroter = t2;
  t.Igrootst = I3;
  t.Tgrootst = t3;
  return t;
}

TEST_F(ProtectionTexts, CurrentTypesInThreeLengths) {
  struct Case {
    const char* what;
    TStroomType type;
    const char* oneLine;
    const char* shortText;
    const char* lines;
  };
  // The points are deliberately out of order. One line shows only the lowest and highest current,
  // 100 A and 1000 A, so the first point entered, 200 A, must not appear.
  TStroomType curve;
  curve.InstellingSoort = 0;
  curve.I[1] = 200;
  curve.t[1] = 10;
  curve.I[2] = 100;
  curve.t[2] = 100;
  curve.I[3] = 1000;
  curve.t[3] = 0.1;
  // For kind 11 the first step prints without its 0.5, while the second keeps its time of 0.05 s.
  TStroomType inverse = DefiniteTime(100, 0.5, 1000, 0.05);
  inverse.InstellingSoort = 11;
  // Without a first step the separate lines still begin with an empty line, so the second step
  // keeps its place.
  TStroomType inverseNoStart = inverse;
  inverseNoStart.Igroot = 0;
  // Kind 41 prints the first two currents without a time and the third with one; kind 31, with the
  // same numbers, prints the first current only.
  TStroomType startOnly = DefiniteTime(50, 1, 500, 1, 5000, 0.2);
  startOnly.InstellingSoort = 41;
  TStroomType hvFuse = startOnly;
  hvFuse.InstellingSoort = 31;
  TStroomType unknown = startOnly;
  unknown.InstellingSoort = 7;
  const Case cases[] = {
      {"definite", DefiniteTime(400, 0.3, 2000, 0), "400 A 0.3 s  2000 A", "400 A  0.3 s",
       "I>: 400 A  0.3 s\nI>>: 2000 A"},
      {"no tail at 1 ms", DefiniteTime(400, 0.001, 0, 0, 0, 0.5), "400 A  0 A 0.5 s", "400 A",
       "I>: 400 A\nI>>>: 0 A  0.5 s"},
      {"curve", curve, "100 A 100 s  1000 A 0.1 s", "100 A  100 s", "100 A  100 s\n1000 A  0.1 s"},
      {"inverse", inverse, "100 A  1000 A 0.05 s", "100 A", "I>: 100 A\nI>>: 1000 A  0.05 s"},
      {"inverse without start", inverseNoStart, "1000 A 0.05 s", "", "\nI>>: 1000 A  0.05 s"},
      {"start current", startOnly, "50 A", "50 A", "I>: 50 A\nI>>: 500 A\nI>>>: 5000 A  0.2 s"},
      {"hv fuse", hvFuse, "50 A", "50 A", "I>: 50 A"},
      {"unknown kind", unknown, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CurrentProtectionSettingText(&c.type), c.oneLine) << c.what;
    EXPECT_EQ(CurrentProtectionShortText(&c.type), c.shortText) << c.what;
    EXPECT_EQ(CurrentProtectionLinesText(&c.type, 0), c.lines) << c.what;
  }
  const TStroomType d = DefiniteTime(400, 0.3, 2000, 0);
  // The direction puts a letter before every line: v for 1, a for -1 and nothing for 0.
  EXPECT_EQ(CurrentProtectionLinesText(&d, 1), "v: I>: 400 A  0.3 s\nv: I>>: 2000 A");
  EXPECT_EQ(CurrentProtectionLinesText(&d, -1), "a: I>: 400 A  0.3 s\na: I>>: 2000 A");
  EXPECT_EQ(CurrentProtectionSettingText(nullptr), "");
}

TEST_F(ProtectionTexts, BreakerFunctions) {
  TVermogenSchakelaar b;
  EXPECT_EQ(CountProtectionFunctions(b), 0);
  TStroomType s1 = DefiniteTime(400, 0.3, 2000, 0);
  // An earth function shows text only for kind 1, so this type leaves function 3 empty although
  // the function is switched on.
  TStroomType earth11 = DefiniteTime(40, 1, 0, 0);
  earth11.InstellingSoort = 11;
  TStroomType earth1 = DefiniteTime(40, 1, 80, 0.5);
  TSpanningType u;
  u.Uklein = 0.36;
  u.Tklein = 2;
  u.Ugroot = 0.44;
  TDistantieType dist;
  dist.Kn = 0.8;
  dist.Knhoek = 30;
  // The indices are not the numbers in the text: t[3] belongs to zone 3 and prints as Z1, t[6]
  // prints as t4 and t[2] as t5. The one-line order is therefore 0.1, 0.4, 1.5, 3.
  dist.t[3] = 0.1;
  dist.t[4] = 0.4;
  dist.t[6] = 1.5;
  dist.t[2] = 3;
  dist.Zone[3].Aanwezig = true;
  dist.Zone[3].Karakteristiek = 'M';
  // Of these three values only the last, 2.5, is printed for characteristic M.
  dist.Zone[3].Instelling = {{1, 2, 2.5}};
  dist.Zone[4].Aanwezig = true;
  // This zone has no settings, so its line holds only the time of 0.4 s.
  dist.Zone[4].Karakteristiek = 'P';
  b.Stroom1 = true;
  b.StroomType1 = &s1;
  b.StroomRichting1 = 1;
  b.Aard1 = true;
  b.Aardtype1 = &earth11;
  b.Aard2 = true;
  b.Aardtype2 = &earth1;
  b.Spanning = true;
  b.SpanningType = &u;
  b.Distantie = true;
  b.DistantieType = &dist;
  // The values go in by position: 100 prints as I> and 300 as I>>. The time of 2 s appears only in
  // the separate lines, so a field added in the middle of the struct would shift them all.
  b.Thermisch = {true, 0, 0, 0, 100, 0, 0, 0, 300, 2, 0};
  b.Differentiaal.Aanwezig = true;
  b.Differentiaal.Type_.Naam = "Diff";
  b.Differentiaal.Type_.dIgroot = 0.2;
  struct Case {
    int function;
    const char* oneLine;
    const char* shortText;
    const char* lines;
  };
  const Case cases[] = {
      {1, "400 A 0.3 s  2000 A", "400 A  0.3 s", "v: I>: 400 A  0.3 s\nv: I>>: 2000 A"},
      {2, "", "", ""},  // switched off
      {3, "", "", ""},  // an earth type that is not definite time
      {4, "40 A 1 s  80 A 0.5 s", "40 A  1 s", "Ie: 40 A  1 s\nIe: 80 A  0.5 s"},
      {5, "0.36 kV 2 s  0.44 kV", "0.36 kV  2 s   0.44 kV", "\nU<: 0.36 kV  2 s\nU>: 0.44 kV"},
      {6, "0.1  0.4  1.5  3 s", "0.1 s", "\nKn: 0.8  30 \u00B0\nZ1: 2.5 Ohm  0.1 s\n0.4 s\nt4: 1.5 s  t5: 3 s"},
      {7, "", "", ""},
      {8, "100 A  300 A", "100 A", "I>: 100 A\nI>>: 300 A  2 s"},
      {9, "0.2 A", "0.2 A", "dI>: 0.2 A"},
      {10, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetSecondaryProtectionSettingText(&b, c.function), c.oneLine) << c.function;
    EXPECT_EQ(GetSecondaryProtectionShortText(&b, c.function), c.shortText) << c.function;
    EXPECT_EQ(GetSecondaryProtectionLinesText(&b, c.function), c.lines) << c.function;
  }
  // Functions 1, 3, 4, 5, 6, 8 and 9 are switched on. Number 3 counts although its text is empty,
  // so the count follows the switches and not the texts.
  EXPECT_EQ(CountProtectionFunctions(b), 7);
  // Adds functions 2, 7 and 10 without giving them any type.
  b.Stroom2 = b.Onbalans = b.AardDifferentiaal.Aanwezig = true;
  EXPECT_EQ(CountProtectionFunctions(b), 10);
  EXPECT_EQ(GetProtectionFunctionTypeName(b, 9), "Diff");
  EXPECT_EQ(GetProtectionFunctionShortTypeName(b, 9), "");
  // The thermal function is switched on and has settings, but no type name.
  EXPECT_EQ(GetProtectionFunctionTypeName(b, 8), "");
  EXPECT_EQ(GetProtectionFunctionTypeName(b, 2), "");  // no type
}

TEST_F(ProtectionTexts, FusesFieldsAndIndicators) {
  TSmeltVeiligheid fuse;
  EXPECT_EQ(GetSecondaryProtectionSettingText(&fuse, 1), "");
  TSmeltveiligheidType ft;
  // A fuse shows its curve by the outer points, as a current curve does, and only as function 1.
  ft.I[1] = 160;
  ft.t[1] = 1000;
  ft.I[2] = 2000;
  ft.t[2] = 0.01;
  fuse.SmeltveiligheidType = &ft;
  EXPECT_EQ(GetSecondaryProtectionSettingText(&fuse, 1), "160 A 1000 s  2000 A 0.01 s");
  EXPECT_EQ(GetSecondaryProtectionShortText(&fuse, 1), "160 A  1000 s");
  EXPECT_EQ(GetSecondaryProtectionLinesText(&fuse, 1), "160 A  1000 s\n2000 A  0.01 s");
  EXPECT_EQ(GetSecondaryProtectionSettingText(&fuse, 2), "");

  TMeetveld field;
  TStroomMeetTrafoType ct;
  ct.Overzetverhouding = "400/5";
  TSpanningMeetTrafoType vt;
  vt.Overzetverhouding = "10000/100";
  // Only the second place is filled, so an empty first place must not end the search or leave a
  // stray separator.
  field.StroomMeetTrafo[2] = {true, "", &ct};
  EXPECT_EQ(GetSecondaryProtectionSettingText(&field, 1), "400/5");
  EXPECT_EQ(GetSecondaryProtectionShortText(&field, 1), "");
  field.SpanningMeetTrafo = {true, "", &vt};
  // The voltage transformer comes first even though the current transformer was set earlier; the
  // ratios are separated by a semicolon on one line and by a line break in the long form.
  EXPECT_EQ(GetSecondaryProtectionSettingText(&field, 1), "10000/100; 400/5");
  EXPECT_EQ(GetSecondaryProtectionLinesText(&field, 1), "10000/100\n400/5");

  TVerklikker v;
  v.FaseStroom = 300;
  EXPECT_EQ(GetSecondaryProtectionSettingText(&v, 1), "300 A");
  // The slash appears only once there is an earth current as well.
  v.AardStroom = 40;
  EXPECT_EQ(GetSecondaryProtectionShortText(&v, 1), "300 A / 40 A");
  EXPECT_EQ(GetSecondaryProtectionLinesText(&v, 1), "300 A / 40 A");
  TLastSchakelaar ls;
  EXPECT_EQ(GetSecondaryProtectionSettingText(&ls, 1), "");
  EXPECT_EQ(GetSecondaryProtectionSettingText(nullptr, 1), "");
}

TEST_F(ProtectionTexts, DisplayLines) {
  TVermogenSchakelaar b;
  // The third step, 8000 A at 0.01 s, lets mode 3 show a line for each step and mode 2 all three
  // on one line.
  TStroomType s1 = DefiniteTime(400, 0.3, 2000, 0, 8000, 0.01);
  s1.Naam = "Relais";
  s1.ShortNaam = "R";
  TStroomType off = s1;
  off.Naam = "Uit";
  b.Stroom1 = true;
  b.StroomType1 = &s1;
  b.StroomType2 = &off;  // a type without its function switched on shows nothing
  struct Case {
    int mode;
    bool name, shortName;
    std::vector<std::string> expected;
  };
  // Mode 0 shows names only, 1 the short text, 2 the one-line text and 3 the separate lines. In
  // modes 1 and 2 the name and a colon precede the settings, while in mode 3 the name gets a line
  // of its own. With nothing to show the list stays empty, without a blank line.
  const Case cases[] = {
      {3, true, false, {"Relais", "I>: 400 A  0.3 s", "I>>: 2000 A", "I>>>: 8000 A  0.01 s"}},
      {2, true, true, {"Relais, R: 400 A 0.3 s  2000 A  8000 A 0.01 s"}},
      {1, false, true, {"R: 400 A  0.3 s"}},
      {1, false, false, {"400 A  0.3 s"}},
      {0, true, false, {"Relais"}},
      {0, false, false, {}},
  };
  for (const Case& c : cases) {
    TStringList lines;
    SecondaryDisplayLines(&b, c.name, c.shortName, c.mode, lines);
    EXPECT_EQ(lines.Lines(), c.expected) << c.mode << c.name << c.shortName;
  }
  TStringList kept;
  kept.Add("eerder");
  TVerklikker v;
  v.FaseStroom = 100;
  // Existing lines are kept and the new one goes after them. Asking for both names adds nothing
  // here, since the indicator yields only its setting.
  SecondaryDisplayLines(&v, true, true, 2, kept);
  EXPECT_EQ(kept.Lines(), (std::vector<std::string>{"eerder", "100 A"}));
}

TEST(ProtectionWords, DirectionsKindsAndSteps) {
  EXPECT_EQ(GetDirectionText(1), "voorwaarts");
  EXPECT_EQ(GetDirectionText(-1), "achterwaarts");
  EXPECT_EQ(GetDirectionText(0), "");
  EXPECT_EQ(BreakerCurveKindText(1), "vaste tijd");
  EXPECT_EQ(BreakerCurveKindText(15), "RI inverse");
  EXPECT_EQ(BreakerCurveKindText(32), "FR-fuse");
  EXPECT_EQ(BreakerCurveKindText(41), "");
  EXPECT_EQ(GetArcResistanceOfIndex(2), 0.1);
  // An index without a resistance gives 0 instead of an error.
  EXPECT_EQ(GetArcResistanceOfIndex(4), 0);
  std::string t;
  // A part of only spaces counts as empty, and the separator is placed only between two real
  // parts, so the text never starts with a comma.
  AppendTextPart(t, ", ", "  ");
  EXPECT_EQ(t, "");
  AppendTextPart(t, ", ", "a");
  AppendTextPart(t, ", ", "b");
  EXPECT_EQ(t, "a, b");
}

}  // namespace
}  // namespace wexa
