/*
 * Checks which object, by pointer, comes back when a network is searched by number, name, kind,
 * sub number or side of an object, and when the answer is null. Each test fills its own
 * TestNetwerk first and searches it afterwards. The free functions get the network or its object
 * passed on each call, while TObjectNumberIndex is constructed from the network once its objects
 * are in place and has to give the same answers. Deletion counts differently per lookup: some
 * still find a deleted object, others skip it.
 */
#include "core/model/zoeken.h"

#include <gtest/gtest.h>

#include <string>

#include "core/model/zoekindex.h"
#include "testnetwerk.h"

namespace wexa {
namespace {

using model_testnet::TestNetwerk;

TEST(ZoekenTest, ByNumberFindsTheFirstOfTheListDeletedOnesIncluded) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TKnooppunt* twin = t.Node();
  twin->Nr = b->Nr;  // a second node of the same number is never found
  // A node has its deletion marked on its presentations, so all of them are flagged here; the
  // sheets further down carry a flag of their own.
  for (TKardonObjectPresentatie* p : b->Presentaties) p->Deleted = true;
  EXPECT_EQ(FindNodeByNumber(*t.net, b->Nr), b);
  EXPECT_EQ(FindNodeByNumber(*t.net, 99), nullptr);

  TTak* cable = t.Branch(tkKabel, a, b);
  TTak* link = t.Branch(tkLink, a, b);
  ASSERT_EQ(cable->Nr, link->Nr);  // numbered per branch kind
  EXPECT_EQ(FindBranchByKindAndNumber(*t.net, tkLink, link->Nr), link);
  EXPECT_EQ(FindBranchByKindAndNumber(*t.net, tkKabel, cable->Nr), cable);
  EXPECT_EQ(FindBranchByKindAndNumber(*t.net, tkTrafo, cable->Nr), nullptr);

  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, cable, 1);
  EXPECT_EQ(FindSecondaryByKindAndNumber(*t.net, skSmeltVeiligheid, fuse->Nr), fuse);
  EXPECT_EQ(FindSecondaryByKindAndNumber(*t.net, skMeetveld, fuse->Nr), nullptr);

  const TObjectNumberIndex index(*t.net);
  EXPECT_EQ(index.FindNode(b->Nr), b);
  EXPECT_EQ(index.FindBranch(tkLink, link->Nr), link);
  EXPECT_EQ(index.FindSecondary(skMeetveld, fuse->Nr), nullptr);
}

TEST(ZoekenTest, ElementsNeedBothKindAndSubNumber) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  TElement* load = t.Element(ekBelasting, n);
  TElement* pv = t.Element(ekPV, n);
  EXPECT_EQ(FindElementAtNode(n, ekPV, pv->SubNr), pv);
  // The null result relies on the load and the PV having different sub numbers although they hang
  // on the same node.
  EXPECT_EQ(FindElementAtNode(n, ekPV, load->SubNr), nullptr);
  EXPECT_EQ(FindElementAtNode(nullptr, ekPV, pv->SubNr), nullptr);
  // Adding 65536 leaves the low 16 bits unchanged, so a search that narrowed the number to 16 bits
  // would wrongly return the load.
  EXPECT_EQ(FindElementAtNode(n, ekBelasting, load->SubNr + 65536), nullptr);
  EXPECT_EQ(FindElementByNodeNumber(*t.net, ekBelasting, n->Nr, load->SubNr), load);
  EXPECT_EQ(FindElementByNodeNumber(*t.net, ekBelasting, n->Nr + 1, load->SubNr), nullptr);
  const TObjectNumberIndex index(*t.net);
  EXPECT_EQ(index.FindElement(ekPV, n->Nr, pv->SubNr), pv);
  EXPECT_EQ(index.FindElement(ekPV, n->Nr, load->SubNr), nullptr);
}

TEST(ZoekenTest, BuiltInsComeBeforeTheNetworksOwn) {
  TestNetwerk t;
  auto* own = new TGedrag();
  // Number and name both clash with the built-in behaviour, so either search would show it if the
  // network's own list came first.
  own->Nr = 0;
  own->Naam = "Default";
  t.net->GedragLijst.push_back(own);
  EXPECT_EQ(FindLoadBehaviourByNumber(*t.net, 0), DefaultLoadBehaviour());
  EXPECT_EQ(FindLoadBehaviourByName(*t.net, "Default"), DefaultLoadBehaviour());
  EXPECT_EQ(FindLoadBehaviourByNumber(*t.net, -4)->Naam, "Wonen");

  auto* pattern = new TPatroon();
  // Only the name clashes this time: the own pattern is hidden by name but stays reachable by its
  // number 1.
  pattern->Nr = 1;
  pattern->Naam = "Default";
  t.net->PatroonLijst.push_back(pattern);
  EXPECT_EQ(FindLoadPatternByName(*t.net, "Default"), DefaultLoadPattern());
  EXPECT_EQ(FindLoadPatternByNumber(*t.net, 0), DefaultLoadPattern());
  EXPECT_EQ(FindLoadPatternByNumber(*t.net, 1), pattern);

  TGroei* growth15 = FindLoadGrowthByNumber(*t.net, -15);
  ASSERT_NE(growth15, nullptr);
  EXPECT_EQ(growth15->Naam, "1,5 % per jaar");
  EXPECT_EQ(FindLoadGrowthByNumber(*t.net, -6), nullptr);
  EXPECT_EQ(FindLoadGrowthByName(*t.net, "1,5 % per jaar"), growth15);
}

TEST(ZoekenTest, ByNameCutsToTwentyFiveCharactersAndSkipsBlanksAndDeleted) {
  TestNetwerk t;
  TKnooppunt* n = t.Node();
  n->Naam = std::string(25, 'a');
  EXPECT_EQ(FindNodeByName(*t.net, std::string(30, 'a'), 0), n);
  // A name of 24 characters is a mere prefix of the stored 25 and does not match; only the excess
  // of a longer search name is dropped.
  EXPECT_EQ(FindNodeByName(*t.net, std::string(24, 'a'), 0), nullptr);
  EXPECT_EQ(FindNodeByName(*t.net, std::string(25, 'A'), 0), nullptr);  // case counts
  for (TKardonObjectPresentatie* p : n->Presentaties) p->Deleted = true;
  EXPECT_EQ(FindNodeByName(*t.net, n->Naam, 0), n);
  // With the last argument 1 a node whose presentations are all deleted is skipped; with 0, as
  // just above, it is still found.
  EXPECT_EQ(FindNodeByName(*t.net, n->Naam, 1), nullptr);

  TSheet* blankSheet = t.AddSheet();
  blankSheet->Naam = "  ";
  // The stored name equals the search text exactly, yet a name of spaces alone matches nothing.
  EXPECT_EQ(FindSheetByName(*t.net, "  "), nullptr);
  blankSheet->Naam = "Blad \xC3\xA9\xC3\xA9n";
  EXPECT_EQ(FindSheetByName(*t.net, "Blad \xC3\xA9\xC3\xA9n"), blankSheet);
  blankSheet->Deleted = true;
  EXPECT_EQ(FindSheetByName(*t.net, "Blad \xC3\xA9\xC3\xA9n"), nullptr);
  EXPECT_EQ(FindSheetByNumber(*t.net, blankSheet->Nr), blankSheet);
}

TEST(ZoekenTest, SecondaryAtObjectSide) {
  TestNetwerk t;
  TKnooppunt* a = t.Node();
  TKnooppunt* b = t.Node();
  TTak* cable = t.Branch(tkKabel, a, b);
  TSecundair* field = t.Secondary(skMeetveld, cable, 2);
  TSecundair* breaker = t.Secondary(skVermogenSchakelaar, cable, 2);
  TSecundair* fuse = t.Secondary(skSmeltVeiligheid, cable, 1);
  EXPECT_EQ(FindSecondaryAtObjectSide(*t.net, skMeetveld, cable, 2, 0), field);
  EXPECT_EQ(FindSecondaryAtObjectSide(*t.net, skMeetveld, cable, 1, 0), nullptr);
  // The measuring field was added first on the same side 2, so the protection search has to pass
  // over it to reach the breaker.
  EXPECT_EQ(FindProtectionAtObjectSide(*t.net, cable, 2, 1), breaker);
  EXPECT_EQ(FindProtectionAtObjectSide(*t.net, cable, 1, 1), fuse);
  for (TKardonObjectPresentatie* p : fuse->Presentaties) p->Deleted = true;
  EXPECT_EQ(FindProtectionAtObjectSide(*t.net, cable, 1, 1), nullptr);
  EXPECT_EQ(FindProtectionAtObjectSide(*t.net, cable, 1, 0), fuse);
  EXPECT_EQ(FindProtectionAtObjectSide(*t.net, nullptr, 1, 0), nullptr);
}

TEST(ZoekenTest, LegendCells) {
  TestNetwerk t;
  TLegenda* legend = t.Legend();
  TLegendaCel* c1 = AddLegendCell(legend);
  // The two cells mirror each other, (2, 3) and (3, 2), so a search that swapped row and column
  // would return the wrong one.
  c1->Rij = 2;
  c1->Kolom = 3;
  TLegendaCel* c2 = AddLegendCell(legend);
  c2->Rij = 3;
  c2->Kolom = 2;
  EXPECT_EQ(FindLegendCell(legend, 3, 2), c2);
  EXPECT_EQ(FindLegendCell(legend, 2, 2), nullptr);
  EXPECT_EQ(FindLegendCell(nullptr, 2, 3), nullptr);
  EXPECT_EQ(FindLegendByNumber(*t.net, legend->Nr), legend);
}

}  // namespace
}  // namespace wexa
