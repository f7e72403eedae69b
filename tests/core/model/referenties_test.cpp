/*
 * Checks how network objects are named in text and found again: reference codes such as "B40.103",
 * section tags, count phrases, kind words and translated display names. Tests that need objects
 * build a small TestNetwerk, overwrite Nr or SubNr where the expected text depends on them, and
 * compare the returned string or pointer. Code lookups go both straight through the network and
 * through a TObjectNumberIndex, and the two must agree. The translation dictionary lives outside
 * the network, so the last test, which fills it, must also clear it.
 */
#include "core/model/referenties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/zoekindex.h"
#include "platform/vertaal.h"
#include "testnetwerk.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

// One object of every kind: nodes 1 and 2, the six branch kinds, a three-winding
// transformer, the fifteen element kinds at node 2, the five secondary kinds, a text, a
// frame and a legend.
std::vector<TKardonObject*> FillEveryKind(TestNetwerk& t) {
  std::vector<TKardonObject*> all;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* c = t.Node();
  all.insert(all.end(), {a, b, c});
  // Kind values start at 1 and include the count itself. The branches all run in parallel from a
  // to b.
  for (uint8_t k = 1; k <= BranchKindCount; ++k) all.push_back(t.Branch(k, a, b));
  all.push_back(t.ThreeWinding(a, b, c));
  for (uint8_t k = 1; k <= ElementKindCount; ++k) all.push_back(t.Element(k, b));
  // Index 3 is the branch of kind 1, because the three nodes take 0 to 2. Pushing anything earlier
  // would hang the secondaries on another carrier.
  for (uint8_t k = 1; k <= SecondaryKindCount; ++k) all.push_back(t.Secondary(k, all[3], 1));
  all.push_back(t.Text());
  all.push_back(t.Frame());
  all.push_back(t.Legend());
  return all;
}

TEST(ReferentiesTest, EveryObjectIsFoundAgainByItsReferenceCode) {
  TestNetwerk t;
  const std::vector<TKardonObject*> all = FillEveryKind(t);
  // Built only after FillEveryKind, so that the objects and their numbers are in place when the
  // index reads the network.
  const TObjectNumberIndex index(*t.net);
  for (TKardonObject* o : all) {
    const std::string code = GetObjectReferenceCode(o);
    EXPECT_NE(code, "?000");
    // Comparing pointers also catches two objects that share a code: the lookup returns one of
    // them, and the other fails here.
    EXPECT_EQ(FindObjectByReferenceCode(*t.net, code), o) << code;
    EXPECT_EQ(FindObjectByReferenceCode(index, code), o) << code;
  }
}

TEST(ReferentiesTest, ReferenceCodesOfTheKinds) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  n->Nr = 40;
  TElement* e = t.Element(ekBelasting, n);
  // An element is named by the number of its node and its own SubNr, so 40 and 103 give "B40.103".
  e->SubNr = 103;
  TTak* k = t.Branch(tkKabel, n, t.Node());
  k->Nr = 7;
  TSecundair* s = t.Secondary(skMeetveld, k, 1);
  // A negative number keeps its sign in the code and gives "%-3".
  s->Nr = -3;
  EXPECT_EQ(GetObjectReferenceCode(n), "N40");
  EXPECT_EQ(GetObjectReferenceCode(e), "B40.103");
  EXPECT_EQ(GetObjectReferenceCode(k), "K7");
  EXPECT_EQ(GetObjectReferenceCode(s), "%-3");
  EXPECT_EQ(GetObjectReferenceCode(nullptr), "?000");
  // An object type without a code of its own gets the same "?000" as a null pointer.
  THVDCVerbinding hvdc;
  EXPECT_EQ(GetObjectReferenceCode(&hvdc), "?000");
  TBelasting loose;  // an element without a node cannot be named
  EXPECT_EQ(GetObjectReferenceCode(&loose), "?000");
}

TEST(ReferentiesTest, ResolvingTheLetterAndNumberEdgeCases) {
  TestNetwerk t;
  TKnooppunt* n12 = t.Node();
  n12->Nr = 12;
  TKnooppunt* n4 = t.Node();
  n4->Nr = 4;
  TTak* k7 = t.Branch(tkKabel, n12, n4);
  k7->Nr = 7;
  TElement* g = t.Element(ekSyngen, n4);
  g->SubNr = 2;
  TElement* b = t.Element(ekBelasting, n12);
  b->SubNr = 1;

  // A null expected pointer means that the code must not resolve to an object.
  struct Case {
    const char* code;
    TKardonObject* expected;
  };
  // Spaces before a number are skipped ("N 12", "u 4. 2"), but one after it is refused ("N12 ").
  // Letter case does not matter, and both C and U lead to g, while L7 does not find cable 7. 65537
  // is 65536 + 1, so cutting it to 16 bits would wrongly reach B12.1; 2147483648 is one more than
  // an int32_t can hold. The literal with \xA9 is split because the hex escape would otherwise
  // swallow the digits 12.
  const Case cases[] = {
      {"N", nullptr},      {"", nullptr},       {"N12x", nullptr},  {"N12 ", nullptr},     {"B12", nullptr},
      {"B12.", nullptr},   {"Q5.1", nullptr},   {"^3", nullptr},    {"N 12", n12},         {"k7", k7},
      {"K7", k7},          {"L7", nullptr},     {"C4.2", g},        {"U4.2", g},           {"u 4. 2", g},
      {"B12.1", b},        {"B12.65537", nullptr}, {"N2147483648", nullptr}, {"N-", nullptr}, {"?000", nullptr},
      {"\xC3\xA9" "12", nullptr}, {"B.1", nullptr},
  };
  const TObjectNumberIndex index(*t.net);
  for (const Case& c : cases) {
    EXPECT_EQ(FindObjectByReferenceCode(*t.net, c.code), c.expected) << "'" << c.code << "'";
    EXPECT_EQ(FindObjectByReferenceCode(index, c.code), c.expected) << "'" << c.code << "'";
  }

  // The lookup does not filter on deletion: a node whose presentations are all marked deleted is
  // still found by its number.
  for (TKardonObjectPresentatie* p : n12->Presentaties) p->Deleted = true;
  EXPECT_EQ(FindObjectByReferenceCode(*t.net, "N12"), n12);
}

TEST(ReferentiesTest, SectionTags) {
  EXPECT_EQ(GetNodeSectionTag(), "[NODE]");
  EXPECT_EQ(GetBranchSectionTag(tkSpecialTrafo), "[SPECIAL TRANSFORMER]");
  EXPECT_EQ(GetElementSectionTag(ekASynMotGroep), "[ASYNCHRONOUS MOTORGROUP]");
  EXPECT_EQ(GetElementSectionTag(ekTrafoBel), "[TRANSFORMERLOAD]");
  EXPECT_EQ(GetElementSectionTag(ekNultrafo), "[ZIGZAGCOIL]");
  EXPECT_EQ(GetElementSectionTag(ekPV), "[PV]");
  EXPECT_EQ(GetSecondarySectionTag(skVerklikker), "[INDICATOR]");
  EXPECT_EQ(GetCableOVSectionTag(), "[CABLE PL]");
  EXPECT_EQ(GetLoadPatternSectionTag(), "[PROFILE]");
  // 0 and 7 lie just outside the six branch kinds and 255 is the largest uint8_t. An unknown kind
  // gives an empty string, not a tag.
  for (uint8_t bad : {uint8_t(0), uint8_t(7), uint8_t(255)}) {
    EXPECT_EQ(GetBranchSectionTag(bad), "");
    EXPECT_EQ(GetSecondarySectionTag(bad), "");
  }
  EXPECT_EQ(GetElementSectionTag(0), "");
  // The element kinds end at 15, so 16 is the first value past them.
  EXPECT_EQ(GetElementSectionTag(16), "");
}

TEST(ReferentiesTest, CountPhrases) {
  struct Case {
    std::string phrase;
    const char* expected;
  };
  // A count of 1 takes the singular and 0 or 2 the plural; -1 and -2 give singular and plural
  // without a number. The verb follows the count ("zijn" becomes "is"), but "spreken" is kept for
  // a fuse and dropped for a cable, and "Zijn" with a capital is not recognised. Kind 0 has an
  // empty word, which leaves two spaces in "3  zijn".
  const Case cases[] = {
      {FormatObjectCountPhrase(okKnooppunt, 1, "zijn"), "1 knooppunt is"},
      {FormatObjectCountPhrase(okKnooppunt, 0, "zijn"), "0 knooppunten zijn"},
      {FormatObjectCountPhrase(okSecundair, -1, "hebben"), "schakelaar/beveiliging heeft"},
      {FormatObjectCountPhrase(okSecundair, 2, "spreken"), "2 schakelaars/beveiligingen"},
      {FormatObjectCountPhrase(0, 3, "zijn"), "3  zijn"},
      {FormatElementCountPhrase(ekAansluiting, 4, "hebben"), "4 aansluitingen hebben"},
      {FormatElementCountPhrase(ekAccu, -2, ""), "accu's"},
      {FormatBranchCountPhrase(tkKabel, -2, "zijn"), "kabels zijn"},
      {FormatBranchCountPhrase(tkKabel, 1, "spreken"), "1 kabel"},
      {FormatBranchCountPhrase(tkLink, 2, "Zijn"), "2 links"},
      {FormatSecondaryCountPhrase(skSmeltVeiligheid, 1, "spreken"), "1 smeltveiligheid spreekt"},
      {FormatSecondaryCountPhrase(skSmeltVeiligheid, -2, "spreken"), "smeltveiligheden spreken"},
      {FormatSecondaryCountPhrase(skMeetveld, 0, "hebben"), "0 meetvelden hebben"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.phrase, c.expected);
}

TEST(ReferentiesTest, KindWordsAndFurtherWords) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  TElement* motor = t.Element(ekASynMotGroep, n);
  TElement* load = t.Element(ekBelasting, n);
  TElement* wind = t.Element(ekWindturbine, n);
  EXPECT_EQ(GetObjectKindWordOf(n), "knooppunt");
  EXPECT_EQ(GetObjectKindWordOf(motor), "asynchrone motorgroep");
  EXPECT_EQ(GetObjectKindWordOf(nullptr), "");
  // The short word leaves out "asynchrone", which the full kind word above includes.
  EXPECT_EQ(GetElementShortKindWord(motor), "motorgroep");
  EXPECT_EQ(GetElementShortKindWord(load), "belasting");
  EXPECT_EQ(GetMachineSymbolLetter(motor), "M");
  EXPECT_EQ(GetMachineSymbolLetter(wind), "W");
  // An element without a machine letter gives one space, not an empty string.
  EXPECT_EQ(GetMachineSymbolLetter(load), " ");
  EXPECT_EQ(GetElementKindPluralWord(ekPV), "PV's");
  EXPECT_EQ(GetBranchKindPluralWord(tkSpecialTrafo), "speciale transformatoren");
  EXPECT_EQ(GetSecondaryKindWord(6), "");
  EXPECT_EQ(GetProtectionKindWord(bsGeen), "");
  EXPECT_EQ(GetProtectionKindWord(bsAardDifferentiaal), "aardfoutdiff.");
  EXPECT_EQ(GetLoadModelWord(bgY), "constante weerstand");
  EXPECT_EQ(GetNodePreposition(n), "op");
  EXPECT_EQ(GetNodePreposition(load), "in");
  // Only the node gets "op" here; an element and a null pointer both fall back to "in".
  EXPECT_EQ(GetNodePreposition(nullptr), "in");
}

TEST(ReferentiesTest, OnlyBuiltInNamesAreTranslated) {
  // The odd translation "is." makes it visible that the verb of a count phrase is looked up as
  // well as the noun.
  SetTranslationDictionary({{"Wonen", "Living"}, {"knooppunt", "node"}, {"is", "is."}});
  TGedrag builtIn;
  // The number decides whether a name is translated: -4 and 0 count as built in, while 3 marks a
  // user's own name, which stays "Wonen" although the dictionary knows that word.
  builtIn.Nr = -4;
  builtIn.Naam = "Wonen";
  TGedrag user;
  user.Nr = 3;
  user.Naam = "Wonen";
  TGroei growth;
  growth.Nr = 0;
  growth.Naam = "Wonen";
  EXPECT_EQ(GetLoadBehaviourDisplayName(&builtIn), "Living");
  EXPECT_EQ(GetLoadBehaviourDisplayName(&user), "Wonen");
  EXPECT_EQ(GetLoadGrowthDisplayName(&growth), "Living");
  EXPECT_EQ(FormatObjectCountPhrase(okKnooppunt, 1, "zijn"), "1 node is.");
  // Section tags stay the same whatever the dictionary holds.
  EXPECT_EQ(GetNodeSectionTag(), "[NODE]");
  // The checks above are EXPECT, not ASSERT, so this line is reached even after a failure. Without
  // it, later tests in the same process would get "node" where they expect "knooppunt".
  ClearTranslationDictionary();
}

}  // namespace
}  // namespace wexa
