#include "core/model/nummering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/vrijgeven.h"

namespace wexa {
namespace {

// A network whose lists the test fills by hand; it frees what it holds.
struct NummeringNet {
  TNetwerk* net = CreateNetwork();
  ~NummeringNet() {
    for (TKnooppunt* n : net->KnoopLijst) {
      for (TElement* e : n->ElementLijst) FreeElement(e);
      FreeNode(n);
    }
    for (TTak* t : net->TakLijst) FreeBranch(t);
    for (TSecundair* s : net->SecundairLijst) FreeSecondary(s);
    net->KnoopLijst.clear();
    net->TakLijst.clear();
    net->SecundairLijst.clear();
    FreeNetwork(net);
  }
  TKnooppunt* Node(int32_t nr) {
    TKnooppunt* n = CreateNode(nullptr);
    n->Nr = nr;
    net->KnoopLijst.push_back(n);
    return n;
  }
};

TEST(Nummering, LowestFreeNodeNumber) {
  struct Row {
    std::vector<int32_t> taken;
    int32_t expected;
  };
  const Row rows[] = {
      {{}, 1},          {{1, 2, 3}, 4},  {{2, 5}, 1},     {{1000}, 1},
      {{0, -3, 1}, 2},  {{1, 1, 2}, 3},  {{3, 2, 1, 5}, 4},
  };
  for (const Row& row : rows) {
    NummeringNet n;
    for (int32_t nr : row.taken) n.Node(nr);
    std::unique_ptr<TKnooppunt, void (*)(TKnooppunt*)> fresh(CreateNode(n.net), &FreeNode);
    EXPECT_EQ(fresh->Nr, row.expected);
  }
}

TEST(Nummering, RenumberingAnObjectInItsListMayKeepItsNumber) {
  NummeringNet n;
  n.Node(1);
  TKnooppunt* two = n.Node(2);
  n.Node(4);
  AssignFreeNodeNumber(*n.net, *two);
  EXPECT_EQ(two->Nr, 2);
  TKnooppunt* high = n.Node(90);
  AssignFreeNodeNumber(*n.net, *high);
  EXPECT_EQ(high->Nr, 3);
}

TEST(Nummering, BranchesAndSecondariesAreNumberedPerKind) {
  NummeringNet n;
  for (int i = 0; i < 3; ++i) n.net->TakLijst.push_back(CreateConnection(n.net, nullptr, nullptr));
  EXPECT_EQ(n.net->TakLijst[2]->Nr, 3);
  TKabel* cable = CreateCable(n.net, nullptr, nullptr);
  n.net->TakLijst.push_back(cable);
  EXPECT_EQ(cable->Nr, 1);
  TTrafo* trafo = CreateTransformer(n.net, nullptr, nullptr);
  n.net->TakLijst.push_back(trafo);
  EXPECT_EQ(trafo->Nr, 1);

  n.net->SecundairLijst.push_back(CreateFuse(n.net, cable, 1));
  n.net->SecundairLijst.push_back(CreateFuse(n.net, cable, 2));
  TSecundair* breaker = CreateCircuitBreaker(n.net, cable, 1);
  n.net->SecundairLijst.push_back(breaker);
  EXPECT_EQ(n.net->SecundairLijst[1]->Nr, 2);
  EXPECT_EQ(breaker->Nr, 1);
}

// The lowest free number as the list itself says, read whole.
int32_t LowestFreeByReading(const std::vector<TTak*>& list, uint8_t kind) {
  std::vector<int32_t> held;
  for (const TTak* b : list)
    if (b != nullptr && GetBranchKindCode(b) == kind) held.push_back(b->Nr);
  for (int32_t n = 1;; ++n)
    if (std::find(held.begin(), held.end(), n) == held.end()) return n;
}

// The numbers the network keeps between calls follow its list through what the program
// does to it: objects appended, removed from anywhere, put back in the middle, the list
// turned round or emptied, an object in it renumbered. After every change a new object of
// each kind gets the number the whole list gives.
TEST(Nummering, KeptNumbersFollowTheListThroughItsChanges) {
  NummeringNet n;
  std::vector<TTak*>& list = n.net->TakLijst;
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  const uint8_t kinds[] = {tkKabel, tkLink, tkTrafo};
  for (int step = 0; step < 600; ++step) {
    const uint8_t kind = kinds[next(3)];
    switch (next(8)) {
      case 0: case 1: case 2:  // created and appended, as every editing command does
        list.push_back(CreateBranch(n.net, kind, nullptr, nullptr));
        break;
      case 3:  // removed from anywhere
        if (!list.empty()) {
          const auto at = list.begin() + next(static_cast<uint32_t>(list.size()));
          FreeBranch(*at);
          list.erase(at);
        }
        break;
      case 4:  // the last one removed
        if (!list.empty()) {
          FreeBranch(list.back());
          list.pop_back();
        }
        break;
      case 5: {  // put back in the middle with a number of its own, as undo does
        TTak* back = CreateBranch(nullptr, kind, nullptr, nullptr);
        back->Nr = static_cast<int32_t>(1 + next(40));
        list.insert(list.begin() + next(static_cast<uint32_t>(list.size() + 1)), back);
        break;
      }
      case 6:  // renumbered in its list
        if (!list.empty()) AssignFreeBranchNumber(*n.net, *list[next(static_cast<uint32_t>(list.size()))]);
        break;
      default:
        if (next(10) == 0) {
          for (TTak* b : list) FreeBranch(b);
          list.clear();
        } else {
          std::reverse(list.begin(), list.end());
        }
    }
    for (const uint8_t k : kinds) {
      const std::unique_ptr<TTak, void (*)(TTak*)> probe(CreateBranch(n.net, k, nullptr, nullptr), &FreeBranch);
      ASSERT_EQ(probe->Nr, LowestFreeByReading(list, k)) << "step " << step << ", kind " << int(k);
    }
  }
}

TEST(Nummering, ElementsShareOneNumberRangePerNode) {
  NummeringNet n;
  TKnooppunt* node = n.Node(1);
  node->ElementLijst.push_back(CreateLoad(node));
  node->ElementLijst.push_back(CreateSource(node));
  EXPECT_EQ(node->ElementLijst[0]->SubNr, 1);
  EXPECT_EQ(node->ElementLijst[1]->SubNr, 2);
  TElement* loose = CreateLoad(nullptr);
  EXPECT_EQ(loose->SubNr, 0);
  AssignFreeElementSubNumber(*loose);
  EXPECT_EQ(loose->SubNr, 0);
  FreeElement(loose);
}

}  // namespace
}  // namespace wexa
