// Small networks for the topology tests: the shared test network with cables that carry a
// type with every conductor, sources, and long feeders built without presentations.
#pragma once

#include <cstdint>
#include <vector>

#include "core/model/testnetwerk.h"

namespace wexa::topologie_testnet {

struct Net : model_testnet::TestNetwerk {
  // A node at the given voltage (kV).
  TKnooppunt* NodeAt(double unom) {
    TKnooppunt* n = Node();
    n->Unom = unom;
    return n;
  }
  // A cable whose type has phase, neutral, earth and auxiliary conductors.
  TKabel* Cable(TKnooppunt* a, TKnooppunt* b) {
    auto* c = static_cast<TKabel*>(Branch(tkKabel, a, b));
    TKabeltype* t = AddCablePart(c, false)->Kabeltype;
    t->r_g = 0.2;
    t->x_g = 0.08;
    t->Nul = 1;
    t->r_a = 0.3;
    t->r_h = 0.4;
    return c;
  }
  TNetvoeding* Source(TKnooppunt* n) { return static_cast<TNetvoeding*>(Element(ekNetvoeding, n)); }
  TBelasting* Load(TKnooppunt* n) { return static_cast<TBelasting*>(Element(ekBelasting, n)); }
  TSyngen* Generator(TKnooppunt* n) { return static_cast<TSyngen*>(Element(ekSyngen, n)); }

  // A feeder of count nodes behind a source, joined by cables without
  // presentations (the objects are kept by ForceUndeleted), for networks too long to recurse.
  std::vector<TKnooppunt*> LongFeeder(int32_t count) {
    std::vector<TKnooppunt*> nodes;
    nodes.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      TKnooppunt* n = CreateNode(nullptr);
      n->ForceUndeleted = true;
      net->KnoopLijst.push_back(n);
      nodes.push_back(n);
      if (i == 0) {
        TElement* s = CreateElement(ekNetvoeding, n);
        s->ForceUndeleted = true;
        n->ElementLijst.push_back(s);
        continue;
      }
      auto* c = static_cast<TKabel*>(CreateBranch(nullptr, tkKabel, nodes[i - 1], n));
      c->ForceUndeleted = true;
      TKabeltype* t = AddCablePart(c, false)->Kabeltype;
      t->r_g = 0.2;
      net->TakLijst.push_back(c);
      nodes[i - 1]->FirstTakken.push_back(c);
      n->SecTakken.push_back(c);
    }
    return nodes;
  }
};

// A source at 150 kV feeding a 10 kV and a 0.4 kV node through one three-winding transformer.
struct ThreeWindingNet : Net {
  TKnooppunt* hv = NodeAt(150);
  TKnooppunt* mv = NodeAt(10);
  TKnooppunt* lv = NodeAt(0.4);
  TNetvoeding* source = Source(hv);
  TDwTrafo* t = ThreeWinding(hv, mv, lv);
};

}  // namespace wexa::topologie_testnet
