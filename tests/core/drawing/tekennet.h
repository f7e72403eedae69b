// Small sheets for the drawing tests: objects placed at given points on the first sheet
// through the model's creation services, and the one routine that fills the drawing
// attributes and visibility that the colouring of presentations sets before a redraw.
#pragma once

#include <cstdint>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/model/testnetwerk.h"

namespace wexa::drawing_testnet {

struct TekenNetwerk : model_testnet::TestNetwerk {
  TKnooppunt* NodeAt(int32_t x, int32_t y, TKnooppuntSymbool symbol = ksDichteCirkel, int16_t size = 1) {
    TKnooppunt* n = Node();
    TKnooppuntPresentatie* p = NodePresentation(n);
    p->X = x;
    p->Y = y;
    p->Symbool = symbol;
    p->Grootte = size;
    n->Unom = 0.4;
    return n;
  }
  static TTakPresentatie* BranchPresentation(TTak* b) { return static_cast<TTakPresentatie*>(b->Presentaties[0]); }
  static TElementPresentatie* ElementPresentation(TElement* e) {
    return static_cast<TElementPresentatie*>(e->Presentaties[0]);
  }
  // A branch with the automatic route.
  TTak* RoutedBranch(uint8_t kind, TKnooppunt* a, TKnooppunt* b) {
    TTak* t = Branch(kind, a, b);
    RouteBranchPresentation(*t, *BranchPresentation(t), 0);
    return t;
  }
  TElement* ElementAt(uint8_t kind, TKnooppunt* node, int32_t x, int32_t y) {
    TElement* e = Element(kind, node);
    TElementPresentatie* p = ElementPresentation(e);
    p->X = x;
    p->Y = y;
    p->Grootte = 1;
    return e;
  }
};

}  // namespace wexa::drawing_testnet
