// The connectivity walk: depth first through closed sides of the branch kinds asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calc/lftestnet.h"
#include "core/calc/verbondenobjecten.h"
#include "core/model/aanmaken.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"

namespace wexa {
namespace {

// K1 -C1- K2 -C2- K3, K2 -C3- K4, and a transformer K3 -T- K5; a load at K2.
struct TWalkNet : lf_test::TLFNet {
  TKnooppunt* k[6] = {};
  TKabel *c1, *c2, *c3;
  TTrafo* t;
  TBelasting* load;
  TWalkNet() {
    for (int i = 1; i <= 5; ++i) {
      k[i] = Node(0.4);
      k[i]->Naam = "K" + std::to_string(i);
    }
    c1 = Named(Cable(k[1], k[2], 10), "C1");
    c2 = Named(Cable(k[2], k[3], 10), "C2");
    c3 = Named(Cable(k[2], k[4], 10), "C3");
    t = Add(CreateTransformer(net, k[3], k[5]));
    t->Naam = "T";
    load = Add(CreateLoad(k[2]), k[2]);
    load->Naam = "L";
    load->Closed = true;
  }
  static TKabel* Named(TKabel* c, const char* name) {
    c->Naam = name;
    return c;
  }
  std::vector<std::string> Walk(TKnooppunt* from, uint32_t mask, bool ignoreSwitches = false) {
    std::vector<TKardonObject*> list;
    CollectConnectedObjects(*net, from, mask, 1, list, ignoreSwitches);
    std::vector<std::string> names;
    for (TKardonObject* o : list) names.push_back(DescribeObject(o, 1));
    return names;
  }
};

TEST(ConnectedObjects, DepthFirstThroughClosedSidesOfTheKindsAsked) {
  TWalkNet net;
  const uint32_t cables = 1u << tkKabel;
  EXPECT_EQ(net.Walk(net.k[1], cables), (std::vector<std::string>{"K1", "C1", "K2", "L", "C2", "K3", "C3", "K4"}));
  // The transformer only when its kind is asked for, after the cables at K3 (list order).
  EXPECT_EQ(net.Walk(net.k[3], cables | (1u << tkTrafo)),
            (std::vector<std::string>{"K3", "C2", "K2", "L", "C1", "K1", "C3", "K4", "T", "K5"}));
  EXPECT_EQ(net.Walk(net.k[3], cables), (std::vector<std::string>{"K3", "C2", "K2", "L", "C1", "K1", "C3", "K4"}));
  // An open far side takes the cable but stops there; an open near side leaves it out; an
  // open element is left out unless switches are ignored.
  net.c2->SecClosed = false;
  net.c3->FirstClosed = false;
  net.load->Closed = false;
  EXPECT_EQ(net.Walk(net.k[1], cables), (std::vector<std::string>{"K1", "C1", "K2", "C2"}));
  EXPECT_EQ(net.Walk(net.k[1], cables, true),
            (std::vector<std::string>{"K1", "C1", "K2", "L", "C2", "K3", "C3", "K4"}));
}

}  // namespace
}  // namespace wexa
