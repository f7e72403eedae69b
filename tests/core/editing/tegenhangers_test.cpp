// The index a walk over a whole network builds for the counterpart finders: with it every
// finder gives exactly what its scan of the lists gives, also among nodes that share names,
// IDs and places, parallel branches and several secondaries on one carrier.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/editing/tegenhangers.h"
#include "core/model/testnetwerk.h"

namespace wexa {
namespace tegenhangers_test {
namespace {

using model_testnet::TestNetwerk;

// A network full of look-alikes, drawn from a fixed sequence.
struct LookAlikes : TestNetwerk {
  explicit LookAlikes(uint32_t seed) : state_(seed) {
    static const char* names[] = {"", "K1", "K2", "K3", " "};
    static const char* ids[] = {"", "A", "B"};
    for (int i = 0; i < 80; ++i) {
      TKnooppunt* n = Node();
      n->Naam = names[Next() % 5];
      n->ID = ids[Next() % 3];
      n->Unom = Next() % 4 == 0 ? 10 : 0.4;
      n->Nr = static_cast<int32_t>(Next() % 40);
      auto* p = NodePresentation(n);
      p->X = static_cast<int32_t>(Next() % 4) * 10;
      p->Y = static_cast<int32_t>(Next() % 3) * 10;
    }
    const auto& nodes = net->KnoopLijst;
    for (int i = 0; i < 120; ++i) {
      TKnooppunt* a = nodes[Next() % 12];
      TKnooppunt* b = nodes[Next() % 12];
      if (a == b) continue;
      TTak* t = Branch(Next() % 3 == 0 ? tkLink : tkKabel, a, b);
      t->Naam = names[Next() % 3];
      if (Next() % 2 == 0) Secondary(skSmeltVeiligheid, t, static_cast<int8_t>(1 + Next() % 2));
      if (Next() % 4 == 0) Secondary(skSmeltVeiligheid, t, 1);
    }
  }
  uint32_t Next() {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) & 0x7fff;
  }

 private:
  uint32_t state_;
};

struct Found {
  std::vector<const TKnooppunt*> Nodes;
  std::vector<const TTak*> Branches, Reversed;
  std::vector<const TSecundair*> Secondaries;
  bool operator==(const Found&) const = default;
};

Found FindAll(const TNetwerk& a, const TNetwerk& b) {
  Found f;
  for (const TKnooppunt* n : a.KnoopLijst) f.Nodes.push_back(FindCounterpartNode(b, *n));
  for (const TTak* t : a.TakLijst) {
    f.Branches.push_back(FindCounterpartBranch(b, *t));
    f.Reversed.push_back(FindCounterpartBranchReversed(b, *t));
  }
  for (const TSecundair* s : a.SecundairLijst) f.Secondaries.push_back(FindCounterpartSecondary(b, *s));
  return f;
}

TEST(CounterpartIndex, GivesWhatTheScansGive) {
  for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
    LookAlikes a(seed), b(seed + 1);
    CounterpartCache().Clear();
    const Found scanned = FindAll(*a.net, *b.net);
    IndexCounterpartTarget(*b.net);
    const Found indexed = FindAll(*a.net, *b.net);
    CounterpartCache().Clear();
    EXPECT_TRUE(scanned == indexed) << "seed " << seed;
    int found = 0;
    for (const TKnooppunt* n : scanned.Nodes) found += n != nullptr;
    EXPECT_GT(found, 0) << "seed " << seed;  // the networks do share counterparts
  }
}

TEST(CounterpartIndex, ServesOnlyTheNetworkItWasBuiltFor) {
  TestNetwerk a, b, c;
  TKnooppunt* n = a.Node();
  n->Naam = "K1";
  TKnooppunt* inB = b.Node();
  inB->Naam = "K1";
  TKnooppunt* inC = c.Node();
  inC->Naam = "K1";
  IndexCounterpartTarget(*b.net);
  EXPECT_EQ(FindCounterpartNode(*b.net, *n), inB);
  EXPECT_EQ(FindCounterpartNode(*c.net, *n), inC);
  CounterpartCache().Clear();
  EXPECT_EQ(CounterpartCache().Index, nullptr);
}

}  // namespace
}  // namespace tegenhangers_test
}  // namespace wexa
