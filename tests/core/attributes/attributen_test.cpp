/*
 * Checks the attribute catalogue from tree to shown text. Builders fill trees of descriptions, a
 * description's letter, width and decimals turn a value into a trimmed and a sized text, and the
 * comparison sorts values by kind. Further tests cover the shared text helpers, the columns made
 * from object characteristics and the choice of entries listed for a calculation. The formatting
 * tests lean on global program options, the complex-as-real flag and the decimal comma, which
 * their fixture sets up anew for each test; the tests without a fixture run without that set-up.
 */
#include "core/attributes/attributen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/attributes/attribuuttest.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "platform/errors.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

using namespace attributen_test;

// ---- Trees ----

TEST(AttributeTree, NodesFollowGroupsInIndexOrderAndFindTheFirstOfANumber) {
  TAttribuutBoom tree;
  // The third argument says how the second is read: true puts the new node under that node, false
  // beside it. Without a node the entry lands at the top level.
  VoegAttribuutToe(tree, nullptr, false, 101, "Nummer", AttrGeheel, 5, 0, "", bGeen, {});
  TAttribuutKnoop* header = VoegAttribuutToe(tree, nullptr, false, 0, "Loadflow", AttrGroep, 0, 0, "", b9LF, {});
  TAttribuutKnoop* ul1 = VoegAttribuutToe(tree, header, true, 221, "UL1", AttrVast, 7, 1, "V", b9LF, {});
  // A sibling of a child joins the child's group, at its end.
  VoegAttribuutToe(tree, ul1, false, 222, "UL2", AttrVast, 7, 1, "V", b9LF, {});
  // A second 101 is accepted, since numbers need not be unique within a tree.
  VoegAttribuutToe(tree, nullptr, false, 101, "Tweede", AttrTekst, 5, 0, "", bGeen, {});
  // A sibling of a top-level node goes to the end of the top level.
  VoegAttribuutToe(tree, header, false, 102, "Naam", AttrTekst, 25, 0, "", bGeen, {});

  // The walk goes depth first: 221 and 222 follow their header 0 before the next top-level node.
  // The last 102 was added beside the header, yet comes after the second 101.
  EXPECT_EQ(NumbersInOrder(tree), (std::vector<int32_t>{101, 0, 221, 222, 101, 102}));
  EXPECT_EQ(tree.Count(), 6);
  // The unit is added to the node text in brackets; an entry with an empty unit, such as 102,
  // shows its bare name.
  EXPECT_EQ(ul1->Tekst, "UL1 [V]");
  EXPECT_EQ(FindTreeNodeByCode(tree, 102)->Tekst, "Naam");
  EXPECT_EQ(FindTreeNodeByCode(tree, 101)->Beschrijving.Naam, "Nummer");
  // Group headers carry number 0 here, so a search for 0 yields a header, not an attribute.
  EXPECT_EQ(FindTreeNodeByCode(tree, 0), header);
  EXPECT_EQ(FindTreeNodeByCode(tree, 999), nullptr);
}

TEST(AttributeTree, DescriptionListKeepsKnownNumbersInArrayOrder) {
  TAttribuutBoom tree;
  BuildGrowthAttributeTree(tree);
  // The null entry must be gone after filling: the list is replaced, not appended to, or the size
  // below would be 4.
  std::vector<const TAttribuutBeschrijving*> list{nullptr};
  const int32_t numbers[] = {301, 999, 101, 301};
  // Of 301, 999, 101, 301 the unknown 999 is skipped without leaving a gap and the repeated 301 is
  // kept, which gives three entries.
  FillDescriptionList(list, tree, numbers);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->Roepnummer, 301);
  EXPECT_EQ(list[1]->Roepnummer, 101);
  // This compares pointers: both entries for 301 refer to one description object.
  EXPECT_EQ(list[0], list[2]);
  FillDescriptionList(list, tree, {});
  EXPECT_TRUE(list.empty());
}

TEST(AttributeTree, RebuildingLeavesExactlyTheBuildersEntries) {
  TAttribuutBoom tree;
  BuildFrameAttributeTree(tree);
  // Building over a tree that already holds another kind's entries, and then over its own, must
  // give the same result as building into an empty one.
  BuildGrowthAttributeTree(tree);
  BuildGrowthAttributeTree(tree);
  EXPECT_EQ(NumbersInOrder(tree), (std::vector<int32_t>{101, 102, 107, 301}));
  ClearAttributeTree(tree);
  EXPECT_TRUE(tree.Empty());
  EXPECT_EQ(tree.Count(), 0);
}

TEST(AttributeTree, AParentOfAnotherTreeIsRefused) {
  TAttribuutBoom a, b;
  TAttribuutKnoop* header = VoegAttribuutToe(a, nullptr, false, 0, "Groep", AttrGroep, 0, 0, "", bGeen, {});
  EXPECT_THROW(VoegAttribuutToe(b, header, true, 101, "x", AttrTekst, 1, 0, "", bGeen, {}), EWexaError);
  // The refusal comes before anything is inserted, so the target tree is unchanged after the
  // exception.
  EXPECT_TRUE(b.Empty());
}

TEST(AttributeTree, BuilderPutsItemsUnderTheirGroupWithTheGroupsCalculation) {
  TAttribuutBoom tree;
  // The builder keeps a current group, so the order of calls decides where an item lands. Groep
  // opens a new group at the top level even from within a subgroup, SubGroep nests one inside the
  // current group, and Boven returns to the top level.
  TCatalogusBouwer b(tree);
  b.Item(101, "Nummer", AttrGeheel, 5);
  b.Groep("Kabeldeel");
  b.Auto(161, "Lengte", "m");
  b.SubGroep("Kabeltype");
  b.Item(171, "Typenaam", AttrTekst, 45);
  b.Groep("Netbelasting", bLS);
  b.Item(202, "I1,avond", AttrVast, 5, 0, "A", SubLS);
  b.Boven();
  b.Item(999, "Los", AttrTekst, 3);

  const TAttribuutKnoop* typeName = FindTreeNodeByCode(tree, 171);
  ASSERT_NE(typeName->Ouder, nullptr);
  EXPECT_EQ(typeName->Ouder->Beschrijving.Naam, "Kabeltype");
  EXPECT_EQ(typeName->Ouder->Ouder->Beschrijving.Naam, "Kabeldeel");
  const TAttribuutBeschrijving& i1 = FindTreeNodeByCode(tree, 202)->Beschrijving;
  // The item names no calculation itself; bLS comes from its group, while the set of sub-results
  // is given per item.
  EXPECT_EQ(i1.Berekening, bLS);
  EXPECT_EQ(i1.SubBerekeningen, SubLS);
  // Auto takes no width argument, so the entry gets the common width for doubles.
  EXPECT_EQ(FindTreeNodeByCode(tree, 161)->Beschrijving.Lengte, DoubleAttributeWidth);
  EXPECT_EQ(FindTreeNodeByCode(tree, 999)->Ouder, nullptr);
  // Boven also drops the group's calculation; otherwise this loose item would still carry bLS.
  EXPECT_EQ(FindTreeNodeByCode(tree, 999)->Beschrijving.Berekening, bGeen);
  // The four are 101, Kabeldeel, Netbelasting and 999; Kabeltype is nested and does not count.
  EXPECT_EQ(tree.TopNodes().size(), 4u);
}

// ---- Formatting ----

struct FormatCase {
  const char* what;
  char16_t letter;
  const char* caption;
  // The column is at least as wide as its caption: width 4 under the 16 characters of
  // "Aanrakingsveilig" still gives 16.
  int32_t width;
  int32_t decimals;
  std::function<void(TAttribuutWaarde&)> fill;
  // The full text, without regard to the column width.
  const char* trimmed;
  // The text fitted to the column: words are padded on the right, numbers and dates on the left.
  // Characteristics, headers and unknown letters give an empty text without padding.
  const char* sized;
};

class AttributeFormat : public AttribuutTest {};

TEST_F(AttributeFormat, EachLetterGivesItsTexts) {
  // Widths count characters, not bytes: the three-character accented text takes five bytes in
  // UTF-8 and is cut after two characters. For 12345.678 in width 5, "12345,68" and "12345,7" are
  // too long, so the decimals drop to none and "12346" fits. Dates are day numbers, with 0
  // standing for no date.
  const FormatCase cases[] = {
      {"text cut to the column", AttrTekst, "Naam", 5, 0, [](auto& v) { v.StringValue = "Abcdefgh"; }, "Abcdefgh",
       "Abcde"},
      {"text padded", AttrTekst, "Naam", 6, 0, [](auto& v) { v.StringValue = "Ab"; }, "Ab", "Ab    "},
      {"text cut by characters", AttrTekst, "X", 2, 0, [](auto& v) { v.StringValue = "\u00C9\u00E9n"; },
       "\u00C9\u00E9n", "\u00C9\u00E9"},
      {"integer", AttrGeheel, "Nr", 5, 0, [](auto& v) { v.IntegerValue = -42; }, "-42", "  -42"},
      {"fixed decimals", AttrVast, "U", 6, 1, [](auto& v) { v.RealValue = 230.94; }, "230,9", " 230,9"},
      {"fixed, too wide: fewer decimals", AttrVast, "U", 5, 2, [](auto& v) { v.RealValue = 12345.678; },
       "12345,68", "12346"},
      {"automatic precision", AttrAuto, "Ra", 10, 0, [](auto& v) { v.RealValue = 0.5; }, "0,5", "       0,5"},
      {"caption wider than the column", AttrJaNee, "Aanrakingsveilig", 4, 0, [](auto& v) { v.BoolValue = true; }, "ja",
       "ja              "},
      {"switch", AttrSchakelaar, "sn1", 3, 0, [](auto& v) { v.BoolValue = false; }, "uit", "uit"},
      {"three-way switch", AttrSchakelaars, "s1", 3, 0, [](auto& v) { v.IntegerValue = 2; }, "i/u", "i/u"},
      {"three-way switch out of range", AttrSchakelaars, "s1", 3, 0, [](auto& v) { v.IntegerValue = 3; }, "", "   "},
      {"date", AttrDatum, "Revisie", 10, 0, [](auto& v) { v.RealValue = 45000; }, "15-3-2023", " 15-3-2023"},
      {"no date", AttrDatum, "Revisie", 10, 0, [](auto& v) { v.RealValue = 0; }, "", "          "},
      {"complex", AttrComplex, "Z", 10, 1, [](auto& v) { v.ComplexValue = {3, -4}; }, "3,0-j4,0", "  3,0-j4,0"},
      {"characteristics", AttrKenmerken, "Bijzonderheden", 60, 0, [](auto& v) { v.StringValue = "a"; }, "", ""},
      {"header", AttrGroep, "Loadflow", 0, 0, [](auto& v) { v.StringValue = "a"; }, "", ""},
      {"unknown letter", u'Q', "Q", 5, 0, [](auto& v) { v.StringValue = "a"; }, "", ""},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.what);
    TAttribuutWaarde v;
    ResetAttributeValue(v);
    c.fill(v);
    FormatAttributeValue(v, MaakAttribuutBeschrijving(1, c.caption, c.letter, c.width, c.decimals, "", bGeen, {}));
    EXPECT_EQ(v.TrimmedString, c.trimmed);
    EXPECT_EQ(v.SizedString, c.sized);
    // An empty text does not mean a missing value: a zero date or an unknown letter leaves the
    // value available.
    EXPECT_TRUE(v.Available);
  }
}

TEST_F(AttributeFormat, KindAndShownRealFollowTheLetter) {
  // One value passes through all the formats in turn, so the order matters: the last check relies
  // on the kind left by the date format before it.
  TAttribuutWaarde v;
  v.RealValue = 2.3456;
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "P", AttrVast, 6, 2, "", bGeen, {}));
  EXPECT_EQ(v.Soort, asReal);
  // The shown real is rounded to the description's decimals, 2.3456 to 2.35, whereas automatic
  // precision keeps the value as it is.
  EXPECT_DOUBLE_EQ(v.FormattedRealValue, 2.35);
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "P", AttrAuto, 10, 0, "", bGeen, {}));
  EXPECT_DOUBLE_EQ(v.FormattedRealValue, 2.3456);
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "P", AttrSchakelaar, 3, 0, "", bGeen, {}));
  EXPECT_EQ(v.Soort, asBoolean);
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "P", AttrDatum, 3, 0, "", bGeen, {}));
  EXPECT_EQ(v.Soort, asDate);
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "P", AttrKenmerken, 3, 0, "", bGeen, {}));
  EXPECT_EQ(v.Soort, asDate) << "an 'M' entry leaves the kind as it was";
}

TEST_F(AttributeFormat, TooWideFixedValueEndsInExponentForm) {
  TAttribuutWaarde v;
  // Nine digits do not fit in six positions even without decimals, so dropping decimals is not
  // enough. The exponent form must still fill the column exactly.
  v.RealValue = 123456789;
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "U", AttrVast, 6, 1, "", bGeen, {}));
  EXPECT_EQ(v.TrimmedString, "123456789,0");
  EXPECT_EQ(v.SizedString.size(), 6u);
  EXPECT_NE(v.SizedString.find('E'), std::string::npos);
}

TEST_F(AttributeFormat, ComplexFormsFollowTheOption) {
  const auto shown = [](const char* form) {
    // This changes the global option and does not put it back; the fixture creates new options for
    // the next test.
    ProgramOptions->ComplexFormat = form;
    TAttribuutWaarde v;
    v.ComplexValue = {1.25, 2};
    FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "Z", AttrComplex, 10, 2, "", bGeen, {}));
    return v.TrimmedString;
  };
  EXPECT_EQ(shown("a+jb"), "1,25+j2,00");
  EXPECT_EQ(shown("a+ib"), "1,25+i2,00");
  EXPECT_EQ(shown("a+bj"), "1,25+2,00j");
  EXPECT_EQ(shown("a+bi"), "1,25+2,00i");
  // An unknown form falls back to a+jb.
  EXPECT_EQ(shown("polar"), "1,25+j2,00");
}

TEST_F(AttributeFormat, ComplexAsRealShowsTheModulusInHalfTheWidth) {
  FormatComplexAsReal = true;
  TAttribuutWaarde v;
  v.ComplexValue = {3, -4};
  const TAttribuutBeschrijving d = MaakAttribuutBeschrijving(1, "Z", AttrComplex, 10, 1, "", bGeen, {});
  // Formatting writes back into the value: the modulus, the root of 9 + 16, is stored as its real
  // value and the kind turns from complex to real.
  FormatAttributeValue(v, d);
  EXPECT_EQ(v.Soort, asReal);
  EXPECT_DOUBLE_EQ(v.RealValue, 5);
  EXPECT_EQ(v.TrimmedString, "5,0");
  // The column of 10 is halved to 5 here, and the mark for a missing value below is padded to the
  // same 5.
  EXPECT_EQ(v.SizedString, "  5,0");
  v.Available = false;
  v.NotAvailableString = "-";
  FormatAttributeValue(v, d);
  EXPECT_EQ(v.SizedString, "-    ");
}

TEST_F(AttributeFormat, NotAvailableShowsTheMarkAndKeepsTheKind) {
  TAttribuutWaarde v;
  ResetAttributeValue(v);
  v.Soort = asInteger;
  EXPECT_FALSE(SetAttributeAvailable(false, v));
  // The return value is just the condition passed in, not the state of the value, which an earlier
  // false keeps unavailable.
  EXPECT_TRUE(SetAttributeAvailable(true, v));
  EXPECT_FALSE(v.Available) << "availability is never set back";
  v.NotAvailableString = "> 10";
  v.RealValue = 12;
  FormatAttributeValue(v, MaakAttribuutBeschrijving(245, "tmax", AttrVast, 6, 3, "s", bWexa, {}));
  EXPECT_EQ(v.TrimmedString, "> 10");
  // The mark replaces the number 12 and is padded on the right like a text, though the letter is a
  // numeric one.
  EXPECT_EQ(v.SizedString, "> 10  ");
  EXPECT_EQ(v.Soort, asInteger);
}

TEST_F(AttributeFormat, NumbersUseTheProgramsDecimalSeparator) {
  // Lies on top of the fixture's decimal comma until the end of this test.
  TScopedLocaleSettings point(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  TAttribuutWaarde v;
  v.RealValue = 230.94;
  FormatAttributeValue(v, MaakAttribuutBeschrijving(1, "U", AttrVast, 6, 1, "", bGeen, {}));
  EXPECT_EQ(v.TrimmedString, "230.9");
}

// ---- Comparison ----

TAttribuutWaarde Value(TAttribuutSoort kind, std::function<void(TAttribuutWaarde&)> fill, bool available = true) {
  TAttribuutWaarde v;
  ResetAttributeValue(v);
  // These values are not formatted first, so the kind that the comparison goes by has to be set by
  // hand.
  v.Soort = kind;
  fill(v);
  v.Available = available;
  return v;
}

TEST_F(AttributeFormat, ComparisonOrdersByKindWithMissingValuesFirst) {
  const auto real = [](double x) { return Value(asReal, [=](auto& v) { v.RealValue = x; }); };
  const auto text = [](const char* s) { return Value(asString, [=](auto& v) { v.StringValue = s; }); };
  const auto complex = [](double re, double im) { return Value(asComplex, [=](auto& v) { v.ComplexValue = {re, im}; }); };
  const auto missing = [](const char* mark) { return Value(asReal, [=](auto& v) { v.NotAvailableString = mark; }, false); };
  struct Case {
    const char* what;
    TAttribuutWaarde a, b;
    int32_t expected;
  };
  // Reals count as equal when they agree in nine significant digits: 123456.7891 and 123456.7894
  // first differ in the tenth, 123456.789 and 123456.79 in the ninth. Complex values go by
  // modulus, so 3+j4 equals 5. Text goes by UTF-16 units: U+1F600 starts with D83D, which is below
  // FF21 although its code point is higher.
  const Case cases[] = {
      {"both missing, whatever the marks", missing("> 10"), missing(""), 0},
      {"missing first", missing(""), real(-1e30), -1},
      {"available after missing", real(0), missing("\u00BB"), 1},
      {"reals shown alike are equal", real(123456.7891), real(123456.7894), 0},
      {"reals shown differently", real(123456.789), real(123456.79), -1},
      {"ordinal text", text("a"), text("B"), 1},
      {"equal text", text("Kabel"), text("Kabel"), 0},
      {"16-bit characters: a surrogate sorts below U+FF21", text("\uFF21"), text("\U0001F600"), 1},
      {"integers", Value(asInteger, [](auto& v) { v.IntegerValue = 3; }), Value(asInteger, [](auto& v) { v.IntegerValue = 5; }), -1},
      {"false before true", Value(asBoolean, [](auto& v) { v.BoolValue = false; }), Value(asBoolean, [](auto& v) { v.BoolValue = true; }), -1},
      {"complex by modulus, equal", complex(3, 4), complex(5, 0), 0},
      {"complex by modulus, smaller", complex(1, 0), complex(0, 2), -1},
      {"complex by modulus, larger", complex(0, 2), complex(1, 0), 1},
      {"dates", Value(asDate, [](auto& v) { v.RealValue = 45001; }), Value(asDate, [](auto& v) { v.RealValue = 45000; }), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(VergelijkAttribuutWaarden(c.a, c.b), c.expected);
  }
}

TEST_F(AttributeFormat, SortingPutsValuesThatAreNotAvailableFirst) {
  std::vector<TAttribuutWaarde> values;
  for (double x : {3.0, 1.0, 2.0}) values.push_back(Value(asReal, [=](auto& v) { v.RealValue = x; }));
  values.push_back(Value(asReal, [](auto& v) { v.RealValue = 0; }, false));
  std::stable_sort(values.begin(), values.end(),
                   [](const auto& a, const auto& b) { return VergelijkAttribuutWaarden(a, b) < 0; });
  EXPECT_FALSE(values[0].Available);
  EXPECT_EQ(values[1].RealValue, 1);
  EXPECT_EQ(values[3].RealValue, 3);
  // Negating the comparison reverses the whole order, so values that are not available move from
  // the front to the end.
  std::stable_sort(values.begin(), values.end(),
                   [](const auto& a, const auto& b) { return -VergelijkAttribuutWaarden(a, b) < 0; });
  EXPECT_EQ(values[0].RealValue, 3);
  EXPECT_FALSE(values[3].Available);
}

TEST(AttributeLists, SameStringListsComparesLinesWithCase) {
  TStringList a, b;
  a.Add("Regel");
  b.Add("Regel");
  EXPECT_TRUE(SameStringLists(a, b));
  b[0] = "regel";
  EXPECT_FALSE(SameStringLists(a, b));
  b[0] = "Regel";
  // An extra line counts as a difference even when it is empty.
  b.Add("");
  EXPECT_FALSE(SameStringLists(a, b));
}

// ---- Shared texts ----

TEST(AttributeTexts, SwitchAndConductorTexts) {
  EXPECT_EQ(CombinedSwitchState(true, true, true, true), 1);
  EXPECT_EQ(CombinedSwitchState(false, false, false, false), 0);
  // 2 stands for a mixed state, the value that the three-way switch letter shows as "i/u".
  EXPECT_EQ(CombinedSwitchState(true, false, true, true), 2);
  // The dash joins the conductors that are set and is not a range: h2 is off here.
  EXPECT_EQ(AuxiliaryConductorFlagsText(true, false, true, false), "h1-h3");
  EXPECT_EQ(AuxiliaryConductorFlagsText(false, false, false, false), "");
  EXPECT_EQ(SwitchStateText(-1), "");
  EXPECT_EQ(JaNeeText(false), "nee");
  EXPECT_EQ(InUitText(true), "in");
}

TEST(AttributeTexts, ConductorMappingListsOnlyDeviatingPositions) {
  struct Case {
    std::vector<int8_t> conductors;
    const char* text;
  };
  // Each value is the conductor at that position, and a position holding its own number is left
  // out. In the third case position 4 holds 0, giving "n-" with nothing after the dash, position 5
  // holds 4, giving "s-N", and positions 6 and 9 hold 9 and 6. A list shorter than nine is
  // accepted.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, ""},
      {{2, 1, 3, 4, 5, 6, 7, 8, 9}, "f1-L2; f2-L1"},
      {{1, 2, 3, 0, 4, 9, 7, 8, 6}, "n-; s-N; ha1-h4; ha4-h1"},
      {{3, 2, 5}, "f1-L3; f3-PE"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConductorMappingText(c.conductors), c.text);
}

TEST(AttributeTexts, ParticularsLeaveHiddenNamesOutUnlessMarked) {
  TNetwerkEigenschappen properties;
  properties.OnzichtbareKenmerken.Add("geheim");
  TStringList lines;
  // The hidden name matches without regard to case, so "Geheim=2" is dropped while the leading "!"
  // lets "Geheim=1" through. The "//" mark is stripped, a blank line vanishes, a line without a
  // name shows its value alone, and a name without a value keeps its colon.
  for (const char* line : {"Kleur = rood", "!Geheim=1", "Geheim=2", "  losse regel ", "=alleen waarde", "//Opmerking=x",
                           "   ", "leeg="})
    lines.Add(line);
  EXPECT_EQ(ParticularsText(lines, properties), "Kleur: rood; Geheim: 1; losse regel; alleen waarde; Opmerking: x; leeg: ");
}

TEST(AttributeTexts, NoteAndSelectionNames) {
  // Only the pair CR LF becomes a space; a lone LF or CR stays.
  EXPECT_EQ(NoteText("a\r\nb\nc\r"), "a b\nc\r");
  TNetwerk* network = CreateNetwork();
  TKnooppunt* node = CreateNode(network);
  network->KnoopLijst.push_back(node);
  for (const char* name : {"Eerste", "Weg", "Derde", "Zonder"}) {
    TSelectie* s = CreateStoredSelection();
    s->Naam = name;
    // "Zonder" is left out because it does not hold the node, "Weg" because it is deleted although
    // it does.
    if (std::string(name) != "Zonder") s->KardonObjecten.push_back(node);
    s->Deleted = std::string(name) == "Weg";
    network->SelectieLijst.push_back(s);
  }
  EXPECT_EQ(SelectionNamesText(node, *network), "Eerste; Derde");
  ClearNetwork(*network);
  FreeNetwork(network);
}

TEST_F(AttributeFormat, CharacteristicColumnsStandForTheNamesThatCarryAValue) {
  TNetwerk* network = CreateNetwork();
  TKnooppunt* a = CreateNode(network);
  TKnooppunt* b = CreateNode(network);
  network->KnoopLijst = {a, b};
  a->Bijzonderheden.Add("Kleur=rood");
  a->Bijzonderheden.Add("Leeg=");
  // Differs from the first object's "Kleur" in case and by the mark, yet shares its column, which
  // keeps the spelling met first.
  b->Bijzonderheden.Add("!kleur=donkerblauw");
  b->Bijzonderheden.Add("Eigenaar=net");
  const std::vector<TAttribuutBeschrijving> columns = MakeCharacteristicDescriptions({a, b});
  // "Leeg" gets no column, since neither object has a value for it.
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].Roepnummer, RemarkAttributeNumber);
  EXPECT_EQ(columns[0].Naam, "Kleur");
  // The width follows the longest value, the 11 characters of "donkerblauw", not the 5 of the
  // name.
  EXPECT_EQ(columns[0].Lengte, 11);
  EXPECT_EQ(columns[1].Naam, "Eigenaar");
  TAttribuutWaarde v;
  // The getter must look up the line by the column's name, here again ignoring case and the mark.
  KnooppuntAttribuutWaarde(*b, columns[0], *network, v);
  EXPECT_EQ(v.TrimmedString, "donkerblauw");
  EXPECT_EQ(v.SizedString, "donkerblauw");
  KnooppuntAttribuutWaarde(*a, columns[1], *network, v);
  // This object has no "Eigenaar", so the column stays blank over the 8 characters of its name,
  // which is longer than the value "net".
  EXPECT_EQ(v.SizedString, "        ");
  ClearNetwork(*network);
  FreeNetwork(network);
}

TEST(AttributeListing, ResultEntriesFollowTheCalculationAndItsSubResult) {
  TNetwerk network;
  network.LSSubResultaat = sbLS;
  const TAttribuutBeschrijving data = MaakAttribuutBeschrijving(102, "Naam", AttrTekst, 25, 0, "", bGeen, {});
  const TAttribuutBeschrijving viewed = MaakAttribuutBeschrijving(201, "U", AttrVast, 5, 0, "V", bLS, SubLS);
  const TAttribuutBeschrijving extreme = MaakAttribuutBeschrijving(211, "Umin", AttrVast, 5, 0, "V", bLS, SubLSx);
  // An empty set of sub-results sets no further condition: the entry is listed whenever its
  // calculation is the one asked for.
  const TAttribuutBeschrijving loadFlow = MaakAttribuutBeschrijving(221, "UL1", AttrVast, 7, 1, "V", b9LF, {});
  // An entry that belongs to no calculation is plain data and is listed under a calculation too.
  EXPECT_TRUE(IsAttributeListedForCalculation(data, network, b9LF));
  EXPECT_TRUE(IsAttributeListedForCalculation(viewed, network, bLS));
  EXPECT_FALSE(IsAttributeListedForCalculation(extreme, network, bLS));
  EXPECT_FALSE(IsAttributeListedForCalculation(loadFlow, network, bLS));
  EXPECT_TRUE(IsAttributeListedForCalculation(loadFlow, network, b9LF));
  // The sub-result is read from the network at each call, so the same description is now listed
  // without being rebuilt.
  network.LSSubResultaat = sbLSprofiel;
  EXPECT_TRUE(IsAttributeListedForCalculation(extreme, network, bLS));
}

}  // namespace
}  // namespace wexa
