/*
 * Checks the look-up tables that a network reader fills while it builds a network, and the
 * conversions for values from older formats. The tests enter objects by hand, or let a look-up
 * make them, and then ask for them again by number, by reference code, or as a pair of node number
 * and object. Most tests own a TNetwerkLeesIndexen; the old-format test works on one global set of
 * tables, which keeps its contents between calls until ClearReadTables empties it.
 */
#include "core/fileformat/leesindex.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/fileformat/loadutils.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/referenties.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

// The first request for sheet 12 makes the sheet, names it after its number and adds it to the
// network; the second returns the same pointer. Numbers 0 and 10000 give null and add nothing,
// which is why the network still holds one sheet at the end.
TEST(ReadIndex, SheetsNamedOnlyByAPresentationAreMadeOnce) {
  TNetworkHolder net;
  auto index = std::make_unique<TNetwerkLeesIndexen>();
  TSheet* twelve = GetOrCreateSheetInReadIndex(*index, *net, 12);
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(twelve->Nr, 12);
  EXPECT_EQ(twelve->Naam, "Blad 12");
  EXPECT_EQ(twelve->Kleur, SystemButtonFaceColour);
  EXPECT_EQ(GetOrCreateSheetInReadIndex(*index, *net, 12), twelve);
  EXPECT_EQ(GetOrCreateSheetInReadIndex(*index, *net, 0), nullptr);
  EXPECT_EQ(GetOrCreateSheetInReadIndex(*index, *net, 10000), nullptr);
  EXPECT_EQ(net->SheetLijst.size(), 1u);
  EXPECT_EQ(FindSheetInReadIndex(*index, 12), twelve);
}

// Nothing is entered here, so whatever is found comes with a new index: growth -15 and pattern 0,
// which must be the very object that DefaultLoadPattern returns. The other numbers must give null
// and not read outside a table.
TEST(ReadIndex, BuiltInGrowthsAndPatternAndTheRanges) {
  auto index = std::make_unique<TNetwerkLeesIndexen>();
  ASSERT_NE(FindGrowthInReadIndex(*index, -15), nullptr);
  EXPECT_EQ(FindGrowthInReadIndex(*index, -15)->Nr, -15);
  EXPECT_EQ(FindGrowthInReadIndex(*index, -6), nullptr);
  EXPECT_EQ(FindGrowthInReadIndex(*index, 1000), nullptr);
  EXPECT_EQ(FindPatternInReadIndex(*index, 0), DefaultLoadPattern());
  EXPECT_EQ(FindPatternInReadIndex(*index, -1), nullptr);
  EXPECT_EQ(FindNodeInReadIndex(*index, 0), nullptr);
  EXPECT_EQ(FindNodeInReadIndex(*index, 200000), nullptr);
  EXPECT_EQ(FindLoadSwitchInReadIndex(*index, 199999), nullptr);
}

TEST(ReadIndex, ReferenceCodesOfEveryKind) {
  TNetworkHolder net;
  auto index = std::make_unique<TNetwerkLeesIndexen>();
  TKnooppunt* node = CreateNode(net.net);
  net->KnoopLijst.push_back(node);
  EnterNodeInReadIndex(*index, node);
  TTak* cable = CreateCable(net.net, node, node);
  net->TakLijst.push_back(cable);
  EnterBranchInReadIndex(*index, cable);
  TElement* load = CreateLoad(node);
  node->ElementLijst.push_back(load);
  TSecundair* fuse = CreateFuse(net.net, cable, 1);
  net->SecundairLijst.push_back(fuse);
  EnterSecondaryInReadIndex(*index, fuse);
  TTekst* text = CreateText(net.net);
  net->TekstLijst.push_back(text);
  EnterTextInReadIndex(*index, text);

  // The load was never entered in the index itself, only added to the ElementLijst of its node.
  // Its code must still lead back to it, so the look-up has to go through the node. The node,
  // cable, fuse and text were each entered.
  for (TKardonObject* object : std::initializer_list<TKardonObject*>{node, cable, load, fuse, text})
    EXPECT_EQ(FindObjectByCodeInReadIndex(*index, GetObjectReferenceCode(object)), object)
        << GetObjectReferenceCode(object);
  EXPECT_EQ(FindObjectByCodeInReadIndex(*index, "B1"), nullptr);  // an element code needs "."
  EXPECT_EQ(FindObjectByCodeInReadIndex(*index, "N"), nullptr);
  EXPECT_EQ(FindObjectByCodeInReadIndex(*index, "Nx"), nullptr);
  EXPECT_EQ(FindObjectByCodeInReadIndex(*index, ""), nullptr);
  EXPECT_EQ(FindObjectByCodeInReadIndex(*index, "Q1"), nullptr);
}

// A field is registered as a node number with an object: the pair of 7 and transformer says
// nothing about 7 and other, nor about the protection or measuring registry. Freeing the field
// lists leaves the node table usable, because the regulated nodes are resolved after it.
TEST(ReadIndex, FieldRegistriesAndRegulatedNodes) {
  TNetworkHolder net;
  auto index = std::make_unique<TNetwerkLeesIndexen>();
  TKnooppunt* node = CreateNode(net.net);
  node->Nr = 7;
  net->KnoopLijst.push_back(node);
  EnterNodeInReadIndex(*index, node);
  auto* transformer = CreateTransformer(nullptr, nullptr, nullptr);
  net->TakLijst.push_back(transformer);
  // DevInt[1] carries the number of the regulated node until all nodes are read. Resolving turns 7
  // into a pointer and sets the field back to 0, also where no node is found, as for the 8 below.
  transformer->DevInt[1] = 7;
  auto* other = CreateTransformer(nullptr, nullptr, nullptr);
  net->TakLijst.push_back(other);
  other->DevInt[1] = 8;  // no node of that number was read

  EXPECT_FALSE(IsSwitchFieldInReadIndex(*index, 7, transformer));
  RegisterSwitchFieldInReadIndex(*index, 7, transformer);
  EXPECT_TRUE(IsSwitchFieldInReadIndex(*index, 7, transformer));
  EXPECT_FALSE(IsSwitchFieldInReadIndex(*index, 7, other));
  EXPECT_FALSE(IsProtectionFieldInReadIndex(*index, 7, transformer));
  RegisterMeasuringFieldInReadIndex(*index, 7, other);
  EXPECT_TRUE(IsMeasuringFieldInReadIndex(*index, 7, other));
  FreeReadIndexFieldLists(*index);
  EXPECT_FALSE(IsSwitchFieldInReadIndex(*index, 7, transformer));

  ResolveRegulatedNodesInReadIndex(*index, *net);
  EXPECT_EQ(transformer->SpanningsRegeling.RegelKnooppunt, node);
  EXPECT_EQ(transformer->DevInt[1], 0);
  EXPECT_EQ(other->SpanningsRegeling.RegelKnooppunt, nullptr);
  EXPECT_EQ(other->DevInt[1], 0);
}

TEST(OldFormatTables, TheGlobalTablesAndTheirLowerLoadSwitchRange) {
  TNetworkHolder net;
  // The tables are global, so entries left by another test in the same process could be found
  // here.
  ClearReadTables();
  auto* loadSwitch = CreateLoadSwitch(nullptr, nullptr, 1);
  loadSwitch->Nr = 150000;
  EnterSecondaryInReadIndex(OldFormatReadTables(), loadSwitch);
  EXPECT_EQ(FindLoadSwitchInReadTable(150000), nullptr);
  EXPECT_EQ(FindObjectByCodeInReadTable(GetObjectReferenceCode(loadSwitch)), nullptr);
  TSheet* sheet = GetOrCreateSheetInReadTable(*net, 3);
  EXPECT_EQ(FindSheetInReadTable(3), sheet);
  RegisterProtectionFieldInReadTable(3, loadSwitch);
  EXPECT_TRUE(IsProtectionFieldInReadTable(3, loadSwitch));
  ClearReadTables();
  EXPECT_EQ(FindSheetInReadTable(3), nullptr);
  EXPECT_FALSE(IsProtectionFieldInReadTable(3, loadSwitch));
  // The switch was never added to the network, and clearing the tables did not free it.
  FreeLoadSwitch(loadSwitch);

  TKnooppunt* node = CreateNode(net.net);
  node->Nr = 4;
  net->KnoopLijst.push_back(node);
  EnterNodeInReadIndex(OldFormatReadTables(), node);
  auto* transformer = CreateTransformer(nullptr, nullptr, nullptr);
  net->TakLijst.push_back(transformer);
  // The old tables take the node number from a real: 3.6 is rounded to 4, the node above; cutting
  // it off would look for node 3.
  transformer->DevReal[1] = 3.6;
  ResolveRegulatedNodes(*net);
  EXPECT_EQ(transformer->SpanningsRegeling.RegelKnooppunt, node);
  EXPECT_EQ(transformer->DevReal[1], 0);
  // The tables still point to a node of the network, which goes away with its holder at the end of
  // the test.
  ClearReadTables();
}

TEST(OldFormatConversions, ImpedanceOfTheOldestChokeCoils) {
  double r = 1, x = 1, inom = 1;
  ConvertOldImpedanceData(r, x, inom, 0, 4, 10, 10, false);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(x, 0);
  ConvertOldImpedanceData(r, x, inom, 1, 4, 10, 0, false);
  EXPECT_EQ(inom, 0);
  ConvertOldImpedanceData(r, x, inom, 0.4, 0.0001, 10, 0.4, false);  // Z below R
  EXPECT_EQ(x, 0);
  // The expected values can be checked by hand: r and x together have a magnitude of 7.0, equal to
  // 4 % of 10.5² / 0.63, and 0.63 / (√3 · 10.5) is 0.03464, which times 1000 rounds to 35. The
  // comparison is to a few units in the last place, so r and x must come out rounded to four
  // decimals.
  ConvertOldImpedanceData(r, x, inom, 0.63, 4, 6.5, 10.5, true);
  EXPECT_DOUBLE_EQ(r, 1.8056);
  EXPECT_DOUBLE_EQ(x, 6.7631);
  EXPECT_EQ(inom, 35);
}

TEST(OldFormatConversions, KindAndPhasesOfHouseConnections) {
  EXPECT_EQ(DeriveHouseConnectionKind(false, false, true, false, false, false, false, false, false, false), asOV);
  EXPECT_EQ(DeriveHouseConnectionKind(true, false, true, false, false, false, false, false, false, false), asCombi);
  EXPECT_EQ(DeriveHouseConnectionKind(true, false, false, false, false, false, false, false, false, false), asGebouw);
  EXPECT_EQ(DeriveHouseConnectionKind(false, false, false, false, true, false, false, false, false, false), asLP);

  TAansluiting* c = CreateHouseConnection(nullptr);
  c->Belasting.Aanwezig = true;
  c->Belasting.Pa = 1;
  c->Belasting.Qb = 2;
  EXPECT_EQ(DeriveHouseConnectionPhases(*c, 0, false, 0, 0), 4);
  EXPECT_EQ(c->Belasting.Pa, 1);  // three-phase: the per-phase values stay
  // With Pa gone only Qb is left, so the answer changes from 4 to 0 and the 2 moves from Qb to Q1.
  c->Belasting.Pa = 0;
  EXPECT_EQ(DeriveHouseConnectionPhases(*c, 0, false, 0, 0), 0);
  EXPECT_EQ(c->Belasting.Q1, 2);
  EXPECT_EQ(c->Belasting.Qb, 0);
  c->PV.Aanwezig = true;
  c->PV.Inverter.Fasen = 0;
  EXPECT_EQ(DeriveHouseConnectionPhases(*c, 0, false, 0, 0), 4);
  EXPECT_EQ(c->PV.Inverter.Fasen, 4);
  FreeHouseConnection(c);
}

}  // namespace
}  // namespace wexa::fileformat_test
