/*
 * Checks the text helpers for network data with Dutch texts, from remark lines of the form
 * name=value to dates, units and phases. Objects and lists are filled by hand, passed to a helper,
 * and the result is compared with a literal. Many rules sit in tables of cases that stream their
 * input into the failure message, so a broken row can be found. The date parsing and trip time
 * tests first create a locale object, which has to stay alive during the helper calls.
 */
#include "core/engineering/teksthulp.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>

#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "platform/datetime.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

TStringList Lines(std::initializer_list<const char*> lines) {
  TStringList list;
  for (const char* l : lines) list.Add(l);
  return list;
}

std::vector<std::string> Of(const TStringList& list) { return list.Lines(); }

TEST(Particulars, ValuesByNameIgnoreMarkerCaseEmptyAndRepeats) {
  const TStringList p = Lines({"ID=12", "//id=13", "!ID=12", "ID=", "foto", " !! Id = 14 ", "IDX=9", "/ID=x"});
  // Marker, surrounding blanks and case do not count for the name, so " !! Id = 14 " matches. The
  // repeated 12 and the empty "ID=" add nothing, and IDX is a different name.
  EXPECT_EQ(GetRemarkValuesByName(p, "Id"), "12;13;14;x");
  EXPECT_EQ(GetRemarkValuesByName(p, "foto"), "");
  EXPECT_EQ(GetRemarkValuesByEitherName(p, "FP", "idx"), "9");
  EXPECT_EQ(GetRemarkValuesByEitherName(p, "ID", "idx"), "12;13;14;x");
  EXPECT_EQ(StripRemarkMarker("///ID"), "/ID");  // one marker only
}

TEST(Particulars, SetRemarkLine) {
  struct Case {
    const char* line;
    std::vector<std::string> expected;
  };
  // A name=value line acts on all lines of that name, marked ones included: "ID=5" replaces both
  // in place and so stands twice, and an empty value removes both. An unknown name is appended
  // unless its value is blank.
  const Case cases[] = {
      {"ID=", {"foto", "x=1"}},
      {"ID=5", {"ID=5", "foto", "ID=5", "x=1"}},
      {"!id=7", {"!id=7", "foto", "!id=7", "x=1"}},
      {"FOTO", {"ID=1", "foto", "//ID=2", "x=1"}},
      {"kleur=rood", {"ID=1", "foto", "//ID=2", "x=1", "kleur=rood"}},
      {"kleur=  ", {"ID=1", "foto", "//ID=2", "x=1"}},
  };
  for (const Case& c : cases) {
    TStringList p = Lines({"ID=1", "foto", "//ID=2", "x=1"});
    SetRemarkLine(p, c.line);
    EXPECT_EQ(Of(p), c.expected) << c.line;
  }
  TStringList p;
  AddUniqueString(p, "a", false);
  AddUniqueString(p, "A", false);
  // True makes the comparison case-sensitive, so "A" no longer counts as a repeat of "a".
  AddUniqueString(p, "A", true);
  EXPECT_EQ(Of(p), (std::vector<std::string>{"a", "A"}));
}

TEST(Particulars, ObjectTextsAndKindsWithoutParticulars) {
  TKnooppunt node;
  node.Bijzonderheden = Lines({"ID=P7", "zichtbaar=1", "FPLabel=L", "zichtbaar=0"});
  EXPECT_FALSE(IsMarkedVisible(&node));  // "1;0" is not "1"
  EXPECT_EQ(GetObjectIDText(&node), "P7");
  // The object's own ID goes before the ID remark, which serves only while the field is empty.
  node.ID = "K12";
  EXPECT_EQ(GetObjectIDText(&node), "K12");
  EXPECT_EQ(GetFPRemarkText(&node), "L");

  TKabel cable;
  cable.Bijzonderheden = Lines({"zichtbaar=1", "FP=a", "FPLabel=b"});
  EXPECT_TRUE(IsMarkedVisible(&cable));
  EXPECT_EQ(GetFPRemarkText(&cable), "a");

  TTekst text;
  // A TTekst has no remark list, so the helpers must answer false or an empty text on null.
  EXPECT_EQ(GetObjectParticulars(&text), nullptr);
  EXPECT_FALSE(IsMarkedVisible(&text));
  EXPECT_EQ(GetObjectIDText(nullptr), "");
  EXPECT_EQ(GetFPRemarkText(&text), "");
}

TEST(Particulars, EanCodes) {
  // Accepted is a text of 18 digits starting with 87; the others fail on their start, their length
  // of 17 and a letter.
  EXPECT_TRUE(IsEANCode("871234567890123456"));
  EXPECT_FALSE(IsEANCode("881234567890123456"));
  EXPECT_FALSE(IsEANCode("87123456789012345"));
  EXPECT_FALSE(IsEANCode("87123456789012345x"));
  TAansluiting hc;
  hc.Naam = "871234567890123456";
  hc.Bijzonderheden = Lines({"EAN=871111111111111111"});
  EXPECT_EQ(HouseConnectionEAN(hc), "871234567890123456");
  hc.Naam = "Kerkstraat 1";
  EXPECT_EQ(HouseConnectionEAN(hc), "871111111111111111");
}

TEST(Particulars, CollectNamesAndValues) {
  TKnooppunt node;
  node.Bijzonderheden = Lines({"Straat=Dorpsweg", "ID=1", "leeg=", "postcode=1234 AB"});
  TBelasting load;
  load.Knooppunt = &node;
  load.Bijzonderheden = Lines({"id=12345", "STRAAT=x", "tekst zonder naam"});
  TTekst text;
  std::vector<TKardonObject*> objects{&node, &load, &text};

  TRemarkNameList names;
  CollectRemarkNames(objects, names, true, false);
  // The number is the length of the longest value: ID gets 5 from "12345", and Straat keeps 8 from
  // "Dorpsweg" over 1 from "x". The first spelling met is kept.
  EXPECT_EQ(names, (TRemarkNameList{{"Straat", 8}, {"ID", 5}, {"postcode", 7}}));
  names.clear();
  CollectRemarkNames(objects, names, false, false);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(names[2], (TRemarkName{"leeg", 0}));
  // Address mode reads the node of each element, and only the address names.
  names.clear();
  CollectRemarkNames(objects, names, true, true);
  EXPECT_EQ(names, (TRemarkNameList{{"Straat", 8}, {"postcode", 7}}));

  TStringList values;
  CollectRemarkValuesByName(objects, "ID", values);  // case counts for the name
  EXPECT_EQ(Of(values), std::vector<std::string>{"1"});
  values.Clear();
  CollectAllRemarkValues(objects, values);
  EXPECT_EQ(Of(values), (std::vector<std::string>{"Dorpsweg", "1", "", "1234 AB", "12345", "x"}));
}

TEST(LinesAndNotes, TruncateWithEllipsis) {
  struct Case {
    int maxLines;
    bool keepLast;
    std::vector<std::string> expected;
  };
  // maxLines includes the ellipsis line: 3 leaves room for two text lines, one of them the last
  // when keepLast is set. With keepLast a maximum of 1 cannot hold both, so the list stays whole.
  const Case cases[] = {
      {3, false, {"1", "2", "......"}},
      {3, true, {"1", "......", "5"}},
      {5, true, {"1", "2", "3", "4", "5"}},
      {1, false, {"......"}},
      {2, true, {"......", "5"}},
      {0, false, {"1", "2", "3", "4", "5"}},  // no sound result: left alone
      {1, true, {"1", "2", "3", "4", "5"}},
  };
  for (const Case& c : cases) {
    TStringList l = Lines({"1", "2", "3", "4", "5"});
    TruncateLinesWithEllipsis(l, c.maxLines, c.keepLast);
    EXPECT_EQ(Of(l), c.expected) << c.maxLines << c.keepLast;
  }
}

TEST(LinesAndNotes, AppendLineAndMarkedParts) {
  std::string t;
  AppendTextLine(t, "a");
  AppendTextLine(t, "b");
  EXPECT_EQ(t, "a\r\nb");
  t += "\r\n";
  AppendTextLine(t, "c");
  EXPECT_EQ(t, "a\r\nb\r\nc");

  const std::string note = "Trafo@1:Transformer";
  EXPECT_EQ(GetMarkedPartOfText(note, 0), "Trafo");
  EXPECT_EQ(GetMarkedPartOfText(note, 1), "Transformer");
  EXPECT_EQ(GetMarkedPartOfText(note, 2), "");
  // "@digit:" sends the text after it to that part, and text before the first marker belongs to
  // part 0. Part 2 collects b and d here, while "@x:" has no digit and stays plain text.
  EXPECT_EQ(GetMarkedPartOfText("a@2:b@0:c@2:d@x:", 2), "bd@x:");
  EXPECT_EQ(GetMarkedPartOfText("a@2:b@0:c@2:d", 0), "ac");
  EXPECT_THROW(GetMarkedPartOfText(note, 10), std::out_of_range);
  EXPECT_THROW(GetMarkedPartOfText(note, -1), std::out_of_range);
}

TEST(NodeNames, NamesAndFields) {
  TKnooppunt n;
  n.Nr = 4;
  EXPECT_EQ(NodeNameText(n), "");
  // The name goes before the ID in parentheses, and only this variant falls back to the number in
  // square brackets.
  EXPECT_EQ(NodeNameOrNumberText(n), "[4]");
  n.ID = "A12";
  EXPECT_EQ(NodeNameText(n), "(A12)");
  n.Naam = "Station";
  EXPECT_EQ(NodeNameOrNumberText(n), "Station");
  EXPECT_EQ(JoinNodeFields(n, ", "), "");
  n.Velden = {{"V1"}, {"V2"}, {"v2"}};
  EXPECT_EQ(IndexOfNodeField(n, "v2"), 2);
  EXPECT_EQ(IndexOfNodeField(n, "V3"), -1);
  EXPECT_EQ(JoinNodeFields(n, ", "), "V1, V2, v2");
}

TEST(Dates, ParseDateText) {
  TScopedLocaleSettings dutch{DefaultLocaleSettings()};
  struct Case {
    const char* text;
    bool ok;
    int y, m, d;
  };
  // The month must follow the year, so "3 mei 2019" fails. A missing or zero day becomes 15 and a
  // day above 31 becomes 31, but April 31 is not corrected further. A bare year means its 31
  // December; 2031 is refused that way, although 2099 passes with a month.
  const Case cases[] = {
      {"3-5-2019", true, 2019, 5, 3},
      {"meting 3-5-2019 ochtend", true, 2019, 5, 3},
      {"2019 mei", true, 2019, 5, 15},
      {"2019 okt 3", true, 2019, 10, 3},
      {"2019 OKTOBER 40", true, 2019, 10, 31},
      {"2019 jan 0", true, 2019, 1, 15},
      {"week 2019 sept", true, 2019, 9, 15},
      {"3 mei 2019", false, 0, 0, 0},
      {"2019 april 31", false, 0, 0, 0},  // no such day: quietly no date
      {"1900 mei", false, 0, 0, 0},
      {"2099 dec 1", true, 2099, 12, 1},
      {"2030", true, 2030, 12, 31},
      {"2000", true, 2000, 12, 31},
      {"2031", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The -1 shows that a failed parse leaves the caller's date untouched.
    double date = -1;
    EXPECT_EQ(ParseDateText(c.text, date), c.ok) << c.text;
    if (c.ok)
      EXPECT_EQ(date, EncodeDate(c.y, c.m, c.d)) << c.text;
    else
      EXPECT_EQ(date, -1) << c.text;
  }
}

TEST(Dates, ValueWithUnit) {
  struct Case {
    const char* text;
    double value;
    int kind;
  };
  // Mega units are scaled to kilo: 1,5 mva gives 1500. The kind is 1 for var, 2 for A, 3 for VA, 4
  // for W and 0 for none. The unit needs a blank before it, so "250kVA" yields nothing, whereas "x
  // kVA" still yields its kind.
  const Case cases[] = {
      {"1,5 mva", 1500, 3}, {"400 kvar", 400, 1}, {"12", 0, 0},       {"2.5 Mvar", 2500, 1},
      {"30 kW", 30, 4},     {"0,2 MW", 200, 4},   {"160 A", 160, 2},   {"250 kVAm", 250, 3},
      {"250 kVA", 250, 3},  {"x kVA", 0, 3},      {"250kVA", 0, 0},
  };
  for (const Case& c : cases) {
    double v = -1;
    int32_t k = -1;
    ParseValueWithUnit(c.text, v, k);
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    EXPECT_EQ(k, c.kind) << c.text;
  }
}

TEST(Dates, SortDatedLines) {
  TScopedLocaleSettings dutch{DefaultLocaleSettings()};
  TStringList l = Lines({"5-3-2020=10 A", "geen datum=1 A", "1-3-2020=400 kVA", "5-3-2020=3 A", "5-3-2020=50 kvar"});
  TStringList unsortedUnits = l;
  // The undated line keeps its second place while the dated ones are sorted around it. With true,
  // equal dates are ordered by unit kind and then by value, so 50 kvar comes before 3 A and 10 A;
  // with false they come out in input order.
  SortDatedValueLines(l, true);
  EXPECT_EQ(Of(l), (std::vector<std::string>{"1-3-2020=400 kVA", "geen datum=1 A", "5-3-2020=50 kvar",
                                              "5-3-2020=3 A", "5-3-2020=10 A"}));
  SortDatedValueLines(unsortedUnits, false);
  EXPECT_EQ(Of(unsortedUnits), (std::vector<std::string>{"1-3-2020=400 kVA", "geen datum=1 A", "5-3-2020=10 A",
                                                          "5-3-2020=3 A", "5-3-2020=50 kvar"}));
  TStringList d = Lines({"2021", "2019 mei", "x", "2019 jan"});
  SortDateLines(d);
  EXPECT_EQ(Of(d), (std::vector<std::string>{"2019 jan", "2019 mei", "x", "2021"}));
}

TEST(Units, KnownUnitsSymbolsAndUnitsInNames) {
  EXPECT_TRUE(IsKnownUnitText("kvar"));
  EXPECT_TRUE(IsKnownUnitText("\u2030"));
  EXPECT_FALSE(IsKnownUnitText("KVAR"));
  // This set of units is separate from the symbol lookup below, which does know kA.
  EXPECT_FALSE(IsKnownUnitText("kA"));
  struct Sym {
    const char* unit;
    const char* symbol;
  };
  for (const Sym& s : {Sym{"kA", "I"}, Sym{"kV", "U"}, Sym{"MVA", "S"}, Sym{"W", "P"}, Sym{"MWh", "E"},
                       Sym{"kvarh", "Qt"}, Sym{"kVAr", "Q"}, Sym{"m/s", "v"}, Sym{"kw", ""}, Sym{"", ""}})
    EXPECT_EQ(GetQuantitySymbolOfUnit(s.unit), s.symbol) << s.unit;
  struct Name {
    const char* name;
    const char* unit;
  };
  // The unit is taken from closed round or square brackets and returned in one fixed spelling, so
  // kVAr becomes kvar. With two units the row expects kVA, not the kW that stands first.
  for (const Name& n : {Name{"Q (kVAr)", "kvar"}, Name{"Q [MVAr]", "Mvar"}, Name{"P (kW) / S (kVA)", "kVA"},
                        Name{"E (kWh)", "kWh"}, Name{"I [AMPERE]", "A"}, Name{"E (VAR_HOUR)", "varh"},
                        Name{"U (kV", ""}, Name{"Spanning", ""}, Name{"x (\u2030)", "\u2030"}})
    EXPECT_EQ(FindUnitInName(n.name), n.unit) << n.name;
}

TEST(ConnectionSizes, KindAndRating) {
  struct Case {
    const char* text;
    int kind;
    int rating;
  };
  // Kind and rating are judged apart: "2 x 25 A" has kind 0 but rating 25. In bare digits the
  // first is the kind and the rest the rating, so "380" gives 3 and 80.
  const Case cases[] = {
      {"3 x 25 A", 3, 25}, {"1x40A", 1, 40},    {"3*63", 3, 63},      {"125", 1, 25},     {"groot", 3, 0},
      {"16", 1, 6},        {"2 x 25 A", 0, 25}, {"3 x 16 A", 3, 16},  {"380", 3, 80},     {"1 * 35A", 1, 35},
      {"3x 1600 A", 3, 1600}, {"3 x 25  A", 3, 0}, {"Groot", 0, 0},  {"", 0, 0},         {"3 x 7 A", 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConnectionSizeKind(c.text), c.kind) << c.text;
    EXPECT_EQ(ConnectionFuseRating(c.text), c.rating) << c.text;
  }
}

TEST(DisplayTexts, TripTimeAndKinds) {
  TScopedLocaleSettings point{WithDecimalSeparator(DefaultLocaleSettings(), '.')};
  // The third argument is a duration: 0.5 + 1 ends at 1.50. A tiny one reads as a single moment
  // and 999.999 as open-ended.
  EXPECT_EQ(TripTimeText(true, 0.1, 0.0001), "op 0.10 s (0.00 s)");
  EXPECT_EQ(TripTimeText(false, 0.5, 999.999), "vanaf 0.50 s");
  EXPECT_EQ(TripTimeText(false, 0.5, 1), "van 0.50 tot 1.50 s");
  EXPECT_EQ(TripTimeText(true, 0, 2), "van 0.00 tot 2.00 s (2.00 s)");
  EXPECT_EQ(GetHouseConnectionKindText(asOV), "lichtmast");
  EXPECT_EQ(GetHouseConnectionKindText(asLP), "laadpunt");
  EXPECT_EQ(DwellingLoadClassText(0), "");
  EXPECT_EQ(DwellingLoadClassText(1246), "EV 2-onder-1-kap woning");
  EXPECT_EQ(DwellingLoadClassText(1000), "1000 kWh");
}

TEST(DisplayTexts, VoltsAndPhases) {
  // Low voltage is shown per phase: 400 / √3 = 230.9 becomes 231, and 50 / √3 = 28.87 becomes
  // 28.9. At 10 kV the value is not divided.
  EXPECT_EQ(ConvertKVToDisplayVolts(0.4), 231);
  EXPECT_DOUBLE_EQ(ConvertKVToDisplayVolts(0.05), 28.9);
  EXPECT_EQ(ConvertKVToDisplayVolts(10), 10000);
  // The level decides, not the value itself: at 0.4 kV the 28.87 becomes 29, and at 10 kV the 400
  // V is not divided by √3.
  EXPECT_EQ(ConvertKVToDisplayVoltsAtLevel(0.05, 0.4), 29);
  EXPECT_EQ(ConvertKVToDisplayVoltsAtLevel(0.4, 10), 400);
  EXPECT_DOUBLE_EQ(ConvertDisplayVoltsToKV(231, 0.4), 0.4);
  EXPECT_DOUBLE_EQ(ConvertDisplayVoltsToKV(28.9, 0.05), 0.0501);
  EXPECT_DOUBLE_EQ(ConvertDisplayVoltsToKV(10500, 10), 10.5);
  // Indices above 3 wrap around: 255 gives (255 - 1) mod 3 + 1 = 3, while 0 stays 0.
  for (auto [index, phase] : {std::pair{0, 0}, {1, 1}, {3, 3}, {4, 1}, {255, 3}})
    EXPECT_EQ(PhaseOfIndex(static_cast<uint8_t>(index)), phase) << index;
  // The results fit the house number plus the letter's place in the alphabet, modulo 3, with 0
  // read as 3: 12 + 2 = 14 gives 2. The digit in "1" adds nothing.
  EXPECT_EQ(PhaseFromHouseNumber(12, "b"), 2);
  EXPECT_EQ(PhaseFromHouseNumber(12, ""), 3);
  EXPECT_EQ(PhaseFromHouseNumber(12, "C-2"), 3);
  EXPECT_EQ(PhaseFromHouseNumber(1, "1"), 1);
  EXPECT_EQ(PhaseFromHouseNumber(-1, ""), 2);  // always a phase
  EXPECT_EQ(PhaseFromHouseNumber(2147483647, "z"), 3);  // no overflow
}

}  // namespace
}  // namespace wexa
