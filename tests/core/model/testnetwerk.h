// A small network for the tests of the object services: each call makes one object
// through the creation services, adds it to its list (and the nodes' lists) and gives it
// one presentation on the first sheet, linked to the presentations it hangs on.
#pragma once

#include <cstdint>

#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/types.h"
#include "core/model/vrijgeven.h"

namespace wexa::model_testnet {

// Owns the network from construction to destruction. The pointers handed out by the helpers belong
// to it, so a test must not free them or use them after the fixture is gone.
struct TestNetwerk {
  TNetwerk* net = nullptr;
  TSheet* sheet = nullptr;  // the first sheet

  TestNetwerk() {
    net = CreateNetwork();
    // Needs net, and must run before the other helpers, which put their presentations on this
    // sheet.
    sheet = AddSheet();
  }
  ~TestNetwerk() {
    // The contents go first, as ClearNetwork still needs the network that FreeNetwork releases.
    ClearNetwork(*net);
    FreeNetwork(net);
  }
  // A copy would hold the same net, and both destructors would free it.
  TestNetwerk(const TestNetwerk&) = delete;
  TestNetwerk& operator=(const TestNetwerk&) = delete;

  // Returns the node's first presentation, or null for a null node or one without presentations.
  static TKnooppuntPresentatie* NodePresentation(TKnooppunt* node) {
    return node == nullptr || node->Presentaties.empty() ? nullptr
                                                         : static_cast<TKnooppuntPresentatie*>(node->Presentaties[0]);
  }

  // Does not change the sheet member, so objects made afterwards still appear on the first sheet.
  TSheet* AddSheet() {
    TSheet* s = CreateSheet(net);
    net->SheetLijst.push_back(s);
    return s;
  }

  TKnooppunt* Node() {
    TKnooppunt* n = CreateNode(net);
    net->KnoopLijst.push_back(n);
    // Ten times the number gives nodes different positions: number 3 is placed at 30.
    AddNodePresentation(n, sheet, 10 * n->Nr, 0);
    return n;
  }

  // Both nodes must be non-null, since their lists are written. They may be the same node, which
  // then holds the branch in both lists.
  TTak* Branch(uint8_t kind, TKnooppunt* first, TKnooppunt* second) {
    TTak* b = CreateBranch(net, kind, first, second);
    net->TakLijst.push_back(b);
    first->FirstTakken.push_back(b);
    second->SecTakken.push_back(b);
    TTakPresentatie* p = AddBranchPresentation(b, sheet);
    p->FirstKnooppuntPresentatie = NodePresentation(first);
    p->SecKnooppuntPresentatie = NodePresentation(second);
    return b;
  }

  // The argument order fixes the sides: a, b and c become first, second and third, each with its
  // own list.
  TDwTrafo* ThreeWinding(TKnooppunt* a, TKnooppunt* b, TKnooppunt* c) {
    TDwTrafo* t = CreateThreeWindingTransformer(net, a, b, c);
    net->DwTrafoLijst.push_back(t);
    a->FirstDwTrafos.push_back(t);
    b->SecDwTrafos.push_back(t);
    c->ThirdDwTrafos.push_back(t);
    TDwTrafoPresentatie* p = AddThreeWindingTransformerPresentation(t, sheet);
    p->FirstKnooppuntPresentatie = NodePresentation(a);
    p->SecKnooppuntPresentatie = NodePresentation(b);
    p->ThirdKnooppuntPresentatie = NodePresentation(c);
    return t;
  }

  // Elements are listed only at their node, not in a list of the network.
  TElement* Element(uint8_t kind, TKnooppunt* node) {
    TElement* e = CreateElement(kind, node);
    node->ElementLijst.push_back(e);
    AddElementPresentation(e, sheet)->KnooppuntPresentatie = NodePresentation(node);
    return e;
  }

  TSecundair* Secondary(uint8_t kind, TKardonObject* carrier, int8_t side) {
    TSecundair* s = CreateSecondary(net, kind, carrier, side);
    net->SecundairLijst.push_back(s);
    TSecundairPresentatie* p = AddSecondaryPresentation(s, sheet);
    // Without a carrier, or with one that has no presentation, the link is left as the creation
    // service set it.
    if (carrier != nullptr && !carrier->Presentaties.empty()) p->KardonObjectPresentatie = carrier->Presentaties[0];
    return s;
  }

  // Texts, like the frames and legends below, hang on no other object, so there is no presentation
  // to link.
  TTekst* Text() {
    TTekst* t = CreateText(net);
    net->TekstLijst.push_back(t);
    AddTextPresentation(t, sheet, 0, 0);
    return t;
  }

  TKader* Frame() {
    TKader* f = CreateFrame(net);
    net->KaderLijst.push_back(f);
    AddFramePresentation(f, sheet);
    return f;
  }

  TLegenda* Legend() {
    TLegenda* l = CreateLegend(net);
    net->LegendaLijst.push_back(l);
    AddLegendPresentation(l, sheet, 0, 0, 10, 10);
    return l;
  }
};

}  // namespace wexa::model_testnet
