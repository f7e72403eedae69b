/*
 * Pins the exact Dutch texts that the description and caption functions build from a node, a
 * branch, an element, a secondary, a drawing object or a shared object. The fixture wires one
 * cable between two nodes, and the tests hang further stack objects on these through plain
 * pointers. Spaces, brackets and question marks are part of what is compared, so a small change in
 * how a text is put together shows up here. Tests often alter the fixture objects halfway, so the
 * order of the statements within a test matters; googletest builds a new fixture for each test, so
 * nothing carries over.
 */
#include "core/model/omschrijving.h"

#include <gtest/gtest.h>

#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {
namespace {

// The two nodes differ on purpose: station has an ID and a field name on its side of the cable,
// kast has neither, so optional parts can be seen both filled and left out. The cable only points
// at the nodes, which are members declared before it and therefore outlive it.
class Descriptions : public ::testing::Test {
 protected:
  Descriptions() {
    station.Nr = 12;
    station.Naam = "Station";
    station.ID = "A12";
    station.ShortNaam = "St";
    kast.Nr = 4;
    kast.Naam = "Kast 4";
    kast.ShortNaam = "K4";
    cable.Nr = 7;
    cable.Naam = "K1";
    cable.FirstKnoop = &station;
    cable.SecKnoop = &kast;
    cable.FirstVeld = "V1";
  }
  TKnooppunt station, kast;
  TKabel cable;
};

TEST_F(Descriptions, LongDescriptions) {
  EXPECT_EQ(DescribeNodeLong(&station), "knooppunt Station (A12) [12]");
  // The long text keeps its fixed places even when they are empty, which leaves two spaces and a
  // bare pair of parentheses. The caption drops empty parts instead.
  TKnooppunt empty;
  empty.Nr = 5;
  EXPECT_EQ(DescribeNodeLong(&empty), "knooppunt  () [5]");
  EXPECT_EQ(GetNodeCaption(&empty), "");
  empty.ID = "A12";
  EXPECT_EQ(GetNodeCaption(&empty), "(A12)");
  EXPECT_EQ(DescribeBranchLong(&cable), "kabel K1 [7]: Station - Kast 4");
  // An end without a node becomes a question mark, so the text still shows that the branch has two
  // ends.
  cable.SecKnoop = nullptr;
  EXPECT_EQ(DescribeBranchLong(&cable), "kabel K1 [7]: Station - ?");
  EXPECT_EQ(DescribeBranchLong(nullptr), " ?");
  EXPECT_EQ(DescribeNodeLong(nullptr), "knooppunt");

  // An element is numbered as node number, dot, SubNr: node 12 with SubNr 3 gives [12.3]. The dot
  // after the node name comes before the field name, which is empty here.
  TBelasting load;
  load.Knooppunt = &station;
  load.SubNr = 3;
  EXPECT_EQ(DescribeElementLong(&load), "belasting Station. [12.3]");
  load.Knooppunt = nullptr;
  EXPECT_EQ(DescribeElementLong(&load), "belasting ?. [?.3]");

  TSmeltVeiligheid fuse;
  fuse.Nr = 2;
  fuse.Naam = "F";
  fuse.KardonObject = &cable;
  fuse.Zijde = 2;
  // The fuse text contains the whole long text of its carrier, so the far node has to be back in
  // place first.
  cable.SecKnoop = &kast;
  EXPECT_EQ(DescribeSecondaryLong(&fuse), "smeltveiligheid F [2] in kabel K1 [7]: Station - Kast 4 aan zijde 2");
  // Side 0 drops the "aan zijde" part, and a missing carrier leaves the text ending in "in ".
  fuse.Zijde = 0;
  fuse.KardonObject = nullptr;
  EXPECT_EQ(DescribeSecondaryLong(&fuse), "smeltveiligheid F [2] in ");

  TDwTrafo d;
  d.Nr = 1;
  d.Naam = "D";
  d.FirstKnoop = &station;
  d.ThirdKnoop = &kast;
  EXPECT_EQ(DescribeThreeWindingTransformerLong(&d), "driewikkelingstransformator D [1]: Station - ? - Kast 4");
  TTekst text;
  text.Nr = 3;
  // Only the first line of a text object reaches its description.
  text.Tekst.Add("Regel 1");
  text.Tekst.Add("Regel 2");
  EXPECT_EQ(DescribeTextLong(&text), "tekst Regel 1 [3]");
  EXPECT_EQ(DescribeLegendLong(nullptr), "legenda ?");
  TLegenda legend;
  legend.Nr = 9;
  EXPECT_EQ(DescribeLegendLong(&legend), "legenda [9]");
}

// The flags add up from bits: 1 the kind word, 2 the name, 4 the ID, 8 the number, 16 the ends or
// the node, 32 the field name at those ends. Bit 64 depends on the object: a node shows its short
// name in braces, a secondary shows its carrier.
TEST_F(Descriptions, FlagDescriptions) {
  station.Bijzonderheden.Add("ID=P1");  // a node's own ID field wins
  // A cable takes its ID from the "ID=" line among its Bijzonderheden, so C9 appears once bit 4 is
  // set.
  cable.Bijzonderheden.Add("ID=C9");
  struct Case {
    const TKardonObject* object;
    uint8_t flags;
    const char* expected;
  };
  TBelasting load;
  load.Knooppunt = &station;
  load.SubNr = 3;
  load.Veld = "E1";
  TLastSchakelaar ls;
  ls.Nr = 5;
  ls.Naam = "LS";
  ls.KardonObject = &cable;
  ls.Zijde = 1;
  TMeetveld onNode;
  onNode.Nr = 6;
  onNode.KardonObject = &station;
  TTekst text;
  text.Nr = 3;
  text.Tekst.Add("Tekst");
  TKader frame;
  frame.Nr = 8;
  frame.Naam = "Wijk";
  // For example 2 + 16 + 32 on the cable gives the name, both ends and the field V1, but no kind
  // word. The far end has no field name and so gets no dot. The value 127 sets the seven bits
  // together. A text and a frame show their content or name even when bit 2 is off.
  const Case cases[] = {
      {&station, 1 + 2 + 4 + 8 + 64, "knooppunt Station (A12) {St} [12]"},
      {&kast, 1 + 4 + 64 + 8, "knooppunt {K4} [4]"},
      {&cable, 1 + 2 + 4 + 8 + 16, "kabel K1 (C9) [7] van Station naar Kast 4"},
      {&cable, 2 + 16 + 32, "K1 van Station.V1 naar Kast 4"},
      {&load, 8, "[12.3]"},
      {&load, 1 + 2 + 16 + 32, "belasting aan Station.E1"},
      {&ls, 127, "lastschakelaar LS [5] in kabel K1 aan Station.V1"},
      {&ls, 2 + 64, "LS in K1"},
      {&onNode, 1 + 16 + 64, "meetveld in knooppunt"},  // its side node is its carrier
      {&text, 1 + 8, "tekst Tekst [3]"},
      {&text, 0, "Tekst"},
      {&frame, 8, "Wijk [8]"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeObjectByFlags(c.object, c.flags, false), c.expected) << c.expected;
  // The last argument turns the first letter into a capital.
  EXPECT_EQ(DescribeObjectByFlags(&cable, 1, true), "Kabel");
  cable.SecKnoop = nullptr;
  EXPECT_EQ(DescribeObjectByFlags(&cable, 1 + 2 + 8 + 16, false), "kabel K1 [7] van Station naar ?");
  EXPECT_EQ(DescribeBranchByFlags(nullptr, 1), " ?");
  EXPECT_EQ(DescribeThreeWindingTransformerByFlags(nullptr, 1), "driewikkelingstransformator ?");
  EXPECT_EQ(DescribeTextByFlags(nullptr, 8), " ?");
  EXPECT_EQ(DescribeObjectByFlags(nullptr, 1, true), "");
}

TEST_F(Descriptions, AnyObjectAndShared) {
  TSheet sheet;
  sheet.Nr = 1;
  sheet.Naam = "Blad 1";
  EXPECT_EQ(DescribeAnyObjectByFlags(&sheet, 0, true), "Blad Blad 1");
  TGedrag g;
  g.Nr = -2;
  g.Naam = "Huis";
  EXPECT_EQ(DescribeAnyObjectByFlags(&g, 0, false), "belastingsgedrag Huis");
  EXPECT_EQ(DescribeLoadBehaviour(g), "Belastingsgedrag Huis [-2]");
  TMutueel m;
  EXPECT_EQ(DescribeAnyObjectByFlags(&m, 0, true), "Mutuele koppeling");
  EXPECT_EQ(DescribeAnyObjectByFlags(static_cast<const TKardonObject*>(&cable), 1 + 2, true), "Kabel K1");
  EXPECT_EQ(DescribeAnyObjectByFlags({}, 1, true), "");
  TVariant v;
  v.Naam = "2030";
  EXPECT_EQ(DescribeVariant(&v), "Variant 2030");
  EXPECT_EQ(DescribeVariant(nullptr), "Variant");
  EXPECT_EQ(DescribeCablePV(nullptr), "kabel-PV");
  TPatroon p;
  p.Nr = 3;
  // An empty name keeps its place here as well, hence the two spaces before the number.
  p.Naam = "";
  EXPECT_EQ(DescribeLoadPattern(p), "Profiel  [3]");
}

// Styles 1 and 2 leave out the kind word, 3 and up start with it, and the even ones from 4 write
// it with a capital. Styles 7 and 8 add the number. Style 9 gives an empty text.
TEST_F(Descriptions, Styles) {
  TBelasting load;
  load.Naam = "L";
  load.Knooppunt = &kast;
  TVerklikker fi;
  fi.Naam = "FI";
  fi.KardonObject = &cable;
  fi.Zijde = 1;
  TLegenda legend;
  legend.Nr = 2;
  struct Case {
    const TKardonObject* object;
    int style;
    const char* expected;
  };
  const Case cases[] = {
      {&cable, 1, "K1"},
      {&cable, 2, "K1: Station - Kast 4"},
      {&cable, 3, "kabel K1"},
      {&cable, 4, "Kabel K1"},
      {&cable, 5, "kabel K1: Station - Kast 4"},
      {&cable, 8, "Kabel K1 [7]: Station - Kast 4"},
      {&load, 2, "L aan Kast 4"},
      {&load, 6, "Belasting L aan Kast 4"},
      {&fi, 2, "FI in K1"},
      {&fi, 5, "kortsluitverklikker FI in kabel K1: Station - Kast 4"},
      {&station, 5, "knooppunt Station"},
      {&legend, 1, ""},
      {&legend, 3, "legenda"},
      {&legend, 7, "legenda [2]"},
      {&cable, 9, ""},
      {nullptr, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeObject(c.object, c.style), c.expected) << c.expected;
}

// The two secondaries carry each other, so following carriers to the end would never stop. Style 7
// goes one carrier deep and then breaks off after "in "; style 5 stops at the carrier itself.
TEST_F(Descriptions, SecondaryCarriedBySecondaryDoesNotLoop) {
  TMeetveld a, b;
  a.Naam = "A";
  b.Naam = "B";
  a.KardonObject = &b;
  b.KardonObject = &a;
  EXPECT_EQ(DescribeObject(&a, 7), "meetveld A [0] in meetveld B [0] in ");
  EXPECT_EQ(DescribeObject(&a, 5), "meetveld A in meetveld B");
  a.Naam.clear();
  b.Naam.clear();
  EXPECT_EQ(GetObjectCaption(&a, true), "meetveld");
}

// Duplicates are judged by their text without regard to case, and the first spelling stays: K1,
// k1, K1 becomes K1. Empty texts are not merged, so both unnamed nodes keep their place around
// Station.
TEST_F(Descriptions, Lists) {
  TKabel same;
  same.Naam = "k1";
  TKnooppunt unnamed1, unnamed2;
  const std::vector<TKardonObject*> objects{&cable, &same, &cable};
  EXPECT_EQ(DescribeObjectList(objects, 1, false), "K1; k1; K1");
  EXPECT_EQ(DescribeObjectList(objects, 1, true), "K1");
  EXPECT_EQ(DescribeObjectList({&unnamed1, &station, &unnamed2}, 1, true), "; Station; ");
  EXPECT_EQ(DescribeObjectList({}, 1, true), "");
}

TEST_F(Descriptions, Captions) {
  TKabel named;
  named.Naam = "A-B";
  EXPECT_EQ(GetObjectShortCaption(&named, 1), "A-B");
  // This writes through the cable into station and kast themselves, so the generator on kast
  // further down also shows S2.
  cable.FirstKnoop->ShortNaam = "S1";
  cable.SecKnoop->ShortNaam = "S2";
  EXPECT_EQ(GetObjectShortCaption(&cable, 1), "S1 - S2 - K1");
  EXPECT_EQ(GetObjectShortCaption(&cable, 3), "Kabel S1 - S2 - K1");
  // "Basis" stands in where there is no caption to show, both for a null object and for the
  // unnamed legend below.
  EXPECT_EQ(GetObjectShortCaption(nullptr, 1), "Basis");
  EXPECT_EQ(GetObjectShortCaption(nullptr, 2), "Basis");
  TLegenda legend;
  EXPECT_EQ(GetObjectShortCaption(&legend, 2), "legenda Basis");
  TSyngen gen;
  gen.Naam = "G";
  gen.Knooppunt = &kast;
  EXPECT_EQ(GetObjectShortCaption(&gen, 2), "generator S2 - G");
  EXPECT_EQ(GetObjectShortCaption(&gen, 4), "");

  TVerklikker fi;
  fi.KardonObject = &cable;
  // An unnamed secondary borrows the caption of its carrier behind an at sign.
  EXPECT_EQ(GetObjectCaption(&fi, true), "@K1");
  TKnooppunt n1, n2;
  TKabel unnamed;
  unnamed.FirstKnoop = &n1;
  unnamed.SecKnoop = &n2;
  // With true the kind word replaces an empty caption; with false the caption stays empty.
  EXPECT_EQ(GetObjectCaption(&unnamed, true), "kabel");
  EXPECT_EQ(GetObjectCaption(&unnamed, false), "");
  n2.ID = "X";
  EXPECT_EQ(GetObjectCaption(&unnamed, false), " - X");
  TBelasting load;
  load.Knooppunt = &station;
  EXPECT_EQ(GetObjectCaption(&load, true), "Station.");
  load.Knooppunt = nullptr;
  EXPECT_EQ(GetObjectCaption(&load, true), "belasting");
  TKnooppunt onlyShort;
  // A short name of only spaces counts as empty, so the ID is used.
  onlyShort.ShortNaam = "  ";
  onlyShort.ID = "I";
  EXPECT_EQ(GetObjectCaption(&onlyShort, true), "I");
  TTekst text;
  EXPECT_EQ(GetObjectCaption(&text, true), "tekst");
  EXPECT_EQ(GetObjectCaption(&legend, false), "");
  EXPECT_EQ(GetObjectCaption(nullptr, true), "");
}

}  // namespace
}  // namespace wexa
