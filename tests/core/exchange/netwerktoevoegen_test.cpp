// Adding another network: free numbers per list (one map for all branch kinds), selection
// of what arrived, one undo for all of it, and a full number range refused before anything
// moves.
#include <gtest/gtest.h>

#include <vector>

#include "core/editing/undo.h"
#include "core/exchange/netwerktoevoegen.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace netwerktoevoegen_test {
namespace {

using model_testnet::TestNetwerk;

std::vector<int32_t> NodeNumbers(const TNetwerk& n) {
  std::vector<int32_t> numbers;
  for (const TKnooppunt* k : n.KnoopLijst) numbers.push_back(k->Nr);
  return numbers;
}

TEST(AddFromNetwork, FreeNumbersSelectionAndOneUndo) {
  TestNetwerk target, source;
  for (int32_t nr : {1, 2, 5}) target.Node()->Nr = nr;
  target.Branch(tkKabel, target.net->KnoopLijst[0], target.net->KnoopLijst[1])->Nr = 7;
  target.net->KnoopLijst[0]->Selected = true;
  for (int i = 0; i < 3; ++i) source.Node()->Nr = i + 5;
  TTak* link = source.Branch(tkLink, source.net->KnoopLijst[0], source.net->KnoopLijst[1]);
  link->Nr = 7;
  TElement* load = source.Element(ekBelasting, source.net->KnoopLijst[2]);
  load->SubNr = 4;
  source.net->SheetLijst[0]->Naam = target.net->SheetLijst[0]->Naam = "Blad";
  source.Secondary(skSmeltVeiligheid, link, 1);

  TUndoList undo;
  BeginUndoSession(undo, uaNieuwObject, "Toevoegen van netwerk", *target.net, nullptr, nullptr);
  target.net->KnoopLijst[0]->Selected = false;
  std::string message;
  ASSERT_TRUE(AddFromNetwork(*target.net, *source.net, undo, message)) << message;
  EXPECT_EQ(NodeNumbers(*target.net), (std::vector<int32_t>{1, 2, 5, 3, 4, 6}));
  ASSERT_EQ(target.net->TakLijst.size(), 2u);
  EXPECT_EQ(target.net->TakLijst[1]->Nr, 1);  // 7 is a cable's, whatever the kind
  ASSERT_EQ(target.net->SheetLijst.size(), 2u);
  EXPECT_EQ(target.net->SheetLijst[1]->Naam, "Blad");  // two sheets of one name
  const TKnooppunt* added = target.net->KnoopLijst[5];
  ASSERT_EQ(added->ElementLijst.size(), 1u);
  EXPECT_EQ(added->ElementLijst[0]->SubNr, 4);
  EXPECT_TRUE(added->Selected && added->ElementLijst[0]->Selected && target.net->TakLijst[1]->Selected);
  EXPECT_FALSE(target.net->KnoopLijst[0]->Selected);
  ASSERT_EQ(target.net->SecundairLijst.size(), 1u);
  EXPECT_EQ(target.net->SecundairLijst[0]->KardonObject, target.net->TakLijst[1]);
  // The source keeps all it had.
  EXPECT_EQ(NodeNumbers(*source.net), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(source.net->SecundairLijst.size(), 1u);

  TUndoList redo;
  UndoLastSession(undo, 0, *target.net, target.sheet, 0, redo);
  EXPECT_EQ(NodeNumbers(*target.net), (std::vector<int32_t>{1, 2, 5}));
  EXPECT_EQ(target.net->TakLijst.size(), 1u);
  EXPECT_EQ(target.net->SheetLijst.size(), 1u);
  EXPECT_TRUE(target.net->SecundairLijst.empty());
  ClearUndoList(redo);
  ClearUndoList(undo);
}

TEST(AddFromNetwork, AFullRangeIsRefusedBeforeAnythingMoves) {
  TestNetwerk target, source;
  for (int32_t nr = 1; nr <= 999; ++nr) {
    TGroei* g = new TGroei();
    g->Nr = nr;
    target.net->GroeiLijst.push_back(g);
  }
  // A number far beyond the map's first length is marked, not written past its end.
  target.Node()->Nr = 250000;
  source.Node();
  source.net->GroeiLijst.push_back(new TGroei());
  TUndoList undo;
  std::string message;
  EXPECT_FALSE(AddFromNetwork(*target.net, *source.net, undo, message));
  EXPECT_EQ(message, "Te weinig vrije nummers voor belastinggroeien: 1 nodig, de hoogste is 999.");
  EXPECT_EQ(target.net->KnoopLijst.size(), 1u);
  EXPECT_EQ(target.net->GroeiLijst.size(), 999u);

  TNumberMap map;
  map.Limit = 4;
  map.Mark(2);
  map.Mark(300);
  EXPECT_EQ(map.TakeFreeNumber(), 1);
  EXPECT_EQ(map.TakeFreeNumber(), 3);
  EXPECT_EQ(map.TakeFreeNumber(), 0);
}

}  // namespace
}  // namespace netwerktoevoegen_test
}  // namespace wexa
