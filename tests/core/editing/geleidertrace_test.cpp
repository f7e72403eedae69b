/*
 * Follows chosen conductors through a small cable network and checks the marks in WexaTrace, or
 * the selection made from them. A trace can start at a node, an element or a secondary object. The
 * working values must be current first: Crossed applies them in its constructor, and tests that
 * add a load or a fuse apply them again.
 */
#include "core/editing/geleidertrace.h"

#include <gtest/gtest.h>

#include "core/editing/werkwaarden.h"
#include "topologienet.h"

namespace wexa {
namespace geleidertrace_test {
namespace {

using topologie_testnet::Net;

TGeleiderBooleanArray Only(std::initializer_list<int32_t> conductors) {
  TGeleiderBooleanArray a{};
  for (int32_t c : conductors) a[c] = true;
  return a;
}

// a - b - c along cables at 0.4 kV and a - d; the cable a - b lands its L1 on L2 at b.
struct Crossed : Net {
  // Members are initialised in this order, so the nodes exist before the cables that join them.
  TKnooppunt* a = NodeAt(0.4);
  TKnooppunt* b = NodeAt(0.4);
  TKnooppunt* c = NodeAt(0.4);
  TKabel* ab = Cable(a, b);
  TKabel* bc = Cable(b, c);
  TKnooppunt* d = NodeAt(0.4);
  TKabel* side = Cable(a, d);
  Crossed() {
    // Conductor 1 from a arrives on 2 at b, and the straight cable bc carries it on as 2 to c.
    ab->Sec_k[1] = 2;
    ab->Sec_k[2] = 1;
    ApplyNetworkSetting(*net);
  }
};

TEST(ConductorTrace, ACrossedCableCarriesTheTraceOnAnotherConductor) {
  Crossed n;
  DetermineConductorTrace(*n.net, n.a, n.ab, Only({1}));
  EXPECT_TRUE(n.a->WexaTrace[1]);
  EXPECT_TRUE(n.b->WexaTrace[2]);
  EXPECT_FALSE(n.b->WexaTrace[1]);
  EXPECT_TRUE(n.c->WexaTrace[2]);
  EXPECT_TRUE(n.ab->WexaTrace[1]);
  // The start's other branch is not marked from the start's side.
  for (int32_t c = 1; c <= 9; ++c) EXPECT_FALSE(n.side->WexaTrace[c]) << c;
  // Without a starting branch the trace leaves a along its other cable too.
  DetermineConductorTrace(*n.net, n.a, nullptr, Only({1}));
  EXPECT_TRUE(n.side->WexaTrace[1]);
}

TEST(ConductorTrace, ALoadCarriesNoEarthConductor) {
  Crossed n;
  TElement* load = n.Load(n.a);
  ApplyNetworkSetting(*n.net);
  // Conductor 5 is dropped at the load, so nothing is left to trace; with {3, 5} only 3 goes on.
  TraceConductorsFromElementInNetwork(*n.net, load, Only({5}));
  for (int32_t c = 1; c <= 9; ++c) EXPECT_FALSE(n.c->WexaTrace[c]) << c;
  TraceConductorsFromElementInNetwork(*n.net, load, Only({3, 5}));
  EXPECT_TRUE(n.c->WexaTrace[3]);
  EXPECT_FALSE(n.c->WexaTrace[5]);
}

TEST(ConductorTrace, FromASwitchOnACableItsOwnNodeIsNotSelected) {
  Crossed n;
  for (TKnooppunt* x : {n.a, n.b, n.c}) x->Presentaties[0]->Visible = true;
  for (TTak* x : {static_cast<TTak*>(n.ab), static_cast<TTak*>(n.bc)}) x->Presentaties[0]->Visible = true;
  TSecundair* fuse = n.Secondary(skSmeltVeiligheid, n.bc, 1);
  ApplyNetworkSetting(*n.net);
  TraceConductorsFromSecondaryOnSheet(*n.net, n.sheet, fuse, Only({1, 2, 3}));
  EXPECT_FALSE(n.b->Selected);
  EXPECT_TRUE(n.bc->Selected);
  EXPECT_TRUE(n.c->Selected);
}

}  // namespace
}  // namespace geleidertrace_test
}  // namespace wexa
