// What the four result painters of the detail window share: the pen, text and symbol helpers
// over one canvas at one scale, the current-direction test, and the node
// voltage line that the node, branch and element pages write alike.
//
// A painter reads the model and writes nothing to it: the symbols of the drawing engine are
// drawn from a copy of the object's presentation moved to the page's place, so a painter that
// stops half-way leaves every presentation as it was. A result array shorter than the moment
// read throws std::out_of_range (vector::at), which the window's paint, copy and print catch,
// keeping what was drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/complex.h"
#include "core/model/kardonobject.h"
#include "core/windows/detail/detailinfo.h"

namespace wexa {

struct TKortsluitFaultsResult;

class TCanvas;
struct TDrawContext;

// -1, 0 or +1: 0 for |I| <= 0.05, otherwise the sign of Re((U / I) e^(-j45 deg)).
int32_t GetCurrentDirection(TComplex I, TComplex U);

// The node's Naam, else its ID between parentheses, else empty.
std::string NameOrIDText(const TKnooppunt* node);

// The voltage line of a node under the kind (bLF over profile moments in kV, bLS in V; the
// moment shown, or the range over all moments); empty for another kind or without results.
std::string DetailNodeVoltageText(const TNetwerk& network, const TKnooppunt& node, TBerekening kind);

// The switch flag the element's symbol is drawn with: closed, or standing at a node drawn as a
// rail system (on the sheet of its first presentation) while the classic rail switches are off.
bool DetailElementSwitchClosed(const TElement& element);

// One painter call's canvas, scale, origins and options.
class TDetailTekenaar {
 public:
  // tekstRechts, when given, takes the right edge (canvas pixels) of every text drawn.
  TDetailTekenaar(TCanvas& canvas, double scale, int32_t xOrigin, int32_t yOrigin, int32_t fontSize, bool inColour,
                  int32_t mode, const TSheet* sheet, TWexaView view, const TDetailPaintMetrics& metrics,
                  int32_t* tekstRechts = nullptr);

  TCanvas& Canvas;
  const double Scale;
  const int32_t XOrigin, YOrigin, FontSize;
  const bool InColour;
  const int32_t Mode;
  const TSheet* const Sheet;
  const TWexaView View;
  const TDetailPaintMetrics& M;
  int32_t* const TekstRechts;

  int32_t X(int32_t x) const { return ScaleCoord(x, XOrigin, Scale); }
  int32_t Y(int32_t y) const { return ScaleCoord(y, YOrigin, Scale); }
  int32_t PenBreedte(double breedte) const;  // Round(breedte x Scale)

  void Tekst(int32_t x, int32_t y, const std::string& text) const;
  void MoveTo(int32_t x, int32_t y) const;
  void LineTo(int32_t x, int32_t y) const;
  void Lijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
  void Ellips(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

  // Drawing styles 0 to 4: solid, dash, dot, dash-dot, dash-dot-dot; others leave the pen.
  void SetPenStyle(int32_t style) const;
  // The zigzag mark of a fault from (x, y) down to the left.
  void DrawFaultFlash(int32_t x, int32_t y) const;
  // A small vertical arrow whose head shows the sign of value (at the bottom when value > 0
  // differs from reverse); nothing for 0.
  void DrawFlowArrow(int32_t x, int32_t y, double value, bool reverse) const;
  void DrawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  // The element's symbol as the drawing engine draws it, placed at (x, y) at size 1.
  void DrawElementSymbol(const TElement& element, int32_t x, int32_t y) const;
  // A switchgear symbol standing on the line from (x, y) down (span 1) or up (span -1).
  void DrawSecundairSymbol(const TSecundair& secundair, int32_t x, int32_t y, int32_t span, int32_t size) const;
  // The line of a connection (branch line with its end states) from (x1, y1) to (x2, y2).
  void DrawVerbindingsLijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t state1, int32_t state2,
                           bool boundary) const;
  // A branch drawn by its kind between the two points.
  void DrawTakSymbool(const TTak& tak, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

  // The pen of an element or switchgear carrier: style, colour (the object's own when in
  // colour, else black) and width of its presentation.
  void ObjectPen(const TKardonObject& object) const;
  // The pen of a branch or switchgear symbol: the presentation's drawing style, colour and width.
  void TekenPen(const TKardonObjectPresentatie& p) const;
  // A node bar: solid, 4 wide, in the node's colour when in colour.
  void KnoopBalk(const TKnooppunt& node, int32_t x1, int32_t x2, int32_t y) const;

 private:
  TDrawContext Context() const;
};

// The branch page of a three-winding transformer: its windings, nodes and switchgear, and the
// nodes' load-flow voltages; it has no result rows of its own.
void PaintThreeWindingPage(const TDetailTekenaar& t, const TNetwerk& network, const TDwTrafo& transformer,
                           TBerekening kind);

// The clearing time, the network-safety verdict and, for a single fault, its type and the
// fault-current sequence, as the node and the house-connection pages write them: row 0 the
// time, 1 the verdict, 3 the fault type (after the fault's distance when afstand is set), 4 on
// the sequence.
void KortsluitVerloopRegels(const std::function<void(int32_t rij, const std::string& tekst)>& w,
                            const TKortsluitFaultsResult& r, bool afstand = false);

// The result object when the object holds results of the kind and the object is there.
template <class R>
const R* DetailResult(const TKardonObject* object, TBerekening kind, const R* result) {
  return HeeftDetailResultaat(object, kind) ? result : nullptr;
}

}  // namespace wexa
