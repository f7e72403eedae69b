// Small sheets for the drawing tests: objects placed at given points on the first sheet
// through the model's creation services, and the one routine that fills the drawing
// attributes and visibility that the colouring of presentations sets before a redraw.
#pragma once

#include <cstdint>
#include <string>

#include "core/drawing/routering.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenblad.h"
#include "core/model/testnetwerk.h"
#include "platform/recordingcanvas.h"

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
  // The sheet point where the drawing at zoom 1 of the view box first writes the text (the
  // point the canvas is given, the text's top left); false when it writes it nowhere.
  bool DrawnAt(const std::string& text, bool resultMode, TPoint& at, TRect view = {-500, -500, 1000, 1000}) const {
    TSheetDrawing d;
    d.Network = net;
    d.Sheet = sheet;
    d.ViewBox = view;
    d.OffsetX = d.OffsetY = 500;
    d.ResultMode = resultMode;
    TRecordingCanvas canvas;
    DrawSheet(canvas, d);
    for (const TCanvasCall& c : canvas.Calls)
      if (c.Op == TCanvasOp::TextOut && c.Text == text) {
        at = {c.Points[0].X - 500, c.Points[0].Y - 500};
        return true;
      }
    return false;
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
