/*
 * Draws a three-winding transformer as three overlapping circles with a line from each winding's
 * corner points, plus rail connections, fault marks, texts and notes. For each visible
 * presentation it first derives a switch state, a colour and an arrival point at the symbol per
 * winding. The arrival points then decide how the circles are arranged and which winding's colour
 * each one takes, so they must be known before anything is drawn. Arrays per winding are indexed 1
 * to 3, with slot 0 as filler.
 */
#include "core/drawing/tekendwtrafo.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/drawing/markeringen.h"
#include "core/drawing/rails.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekstblok.h"
#include "core/model/dwtrafo.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

namespace {

// Any number other than 1 or 2 means the third winding; callers keep w within 1..3.
bool WindingClosed(const TDwTrafo& t, int32_t w) {
  return w == 1 ? t._FirstClosed : (w == 2 ? t._SecClosed : t._ThirdClosed);
}

// The list runs from the node to the transformer: the caller replaces its front by the line's end
// at the node and measures the symbol's side from its back.
const std::vector<THoekPunt*>& Corners(const TDwTrafoPresentatie& p, int32_t w) {
  return w == 1 ? p.FirstHoeken : (w == 2 ? p.SecHoeken : p.ThirdHoeken);
}

// Sets no pen colour itself, so the caller selects the winding's colour first. Does nothing unless
// the winding's node is a rail of a rail system.
void DrawThreeWindingRailConnection(const TDwTrafo& t, const TDwTrafoPresentatie& p, const TDrawContext& dc,
                                    int32_t w) {
  const TKnooppunt* node = GetThreeWindingNode(t, w);
  const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(p, w);
  if (node == nullptr || np == nullptr || !IsRailSystemRail(node, *np)) return;
  bool closed = false;
  // Windings on the same rail share its circles: with windings 1 and 2 on one node, 1 open and 2
  // closed, the connection of winding 1 also counts as closed.
  for (int32_t k = 1; k <= 3 && !closed; ++k) closed = GetThreeWindingNode(t, k) == node && WindingClosed(t, k);
  THoekPunt *f, *p2, *p3;
  GetThreeWindingCornerPoints(p, w, f, p2, p3);
  if (f == nullptr) return;
  std::vector<TLijnstuk> pieces;
  BuildRailSpanPieces(*node, *np, f->X, f->Y, pieces);
  for (const TLijnstuk& piece : pieces) {
    CanvasMoveTo(dc.Canvas, dc.X(piece.Van.X), dc.Y(piece.Van.Y));
    CanvasLineTo(dc.Canvas, dc.X(piece.Naar.X), dc.Y(piece.Naar.Y));
  }
  // With the classic option the circles are passed as closed, since TekenDwTrafo then gives the
  // open state to the line instead.
  DrawRailCrossingCircles(dc, *node, *np, f->X, f->Y, closed || DrawingOptions().KlassiekeSchakelaarRailsysteem,
                          p.TekenStijl);
}

}  // namespace

void TekenDwTrafo(const TDwTrafo& transformer, const TSheet* sheet, const TDrawContext& dc, bool resultMode) {
  const TOptions& options = DrawingOptions();
  for (const TKardonObjectPresentatie* pp : transformer.Presentaties) {
    const auto* p = static_cast<const TDwTrafoPresentatie*>(pp);
    // Everything below is placed relative to Positie, so a presentation without one is skipped.
    if (!IsThreeWindingTransformerPresentationVisibleOnSheet(p, sheet) || p->Positie == nullptr) continue;
    int32_t state[4];
    for (int32_t w = 1; w <= 3; ++w) {
      const TKnooppuntPresentatie* np = GetThreeWindingNodePresentation(*p, w);
      // An open winding on a rail gets state 1 when the classic option is off, because the rail's
      // crossing circles then carry its open state.
      if (WindingClosed(transformer, w))
        state[w] = 1;
      else if (options.KlassiekeSchakelaarRailsysteem)
        state[w] = 0;
      else
        state[w] = np != nullptr && IsRailSystemRail(GetThreeWindingNode(transformer, w), *np) ? 1 : 0;
    }
    SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, p->TekenDikte));
    SetCanvasLineStyle(dc.Canvas, p->TekenStijl);
    TColor colour[4] = {0, p->TekenKleur1, p->TekenKleur2, p->TekenKleur3};
    for (int32_t w = 1; w <= 3; ++w) {
      // The selection colour is for the screen only; in mode 2 a selected transformer keeps its
      // own winding colours.
      if (dc.Mode == 0 && transformer.Selected) colour[w] = SelectionColourOn(dc.Background);
      if (dc.Mode == 1) colour[w] = clBlack;
    }
    // g is the radius of a circle and C the distance its centre is moved out along an axis.
    const double g = double(CheckedMul(p->Grootte, SymbolSizeUnit)), C = g / 2;
    const double px = p->Positie->X, py = p->Positie->Y;
    // Where each winding arrives at the symbol; a winding without corner points arrives
    // nowhere and takes no part in the choice of circle colours.
    double ex[4], ey[4];
    bool arrives[4] = {false, false, false, false};
    int32_t left = 0, right = 0, above = 0, below = 0;
    for (int32_t w = 1; w <= 3; ++w) {
      ex[w] = px;
      ey[w] = py;
      const auto& list = Corners(*p, w);
      if (list.empty()) continue;
      arrives[w] = true;
      const THoekPunt* q = list.back();
      const bool sameX = q->X == p->Positie->X, sameY = q->Y == p->Positie->Y;
      // A last corner on the centre itself, or on neither axis through it, gives no side: the line
      // runs to the centre and counts for none of the four directions.
      if (sameX == sameY) continue;
      // A circle moved out by C reaches 3g/2 from the centre, and the line stops one unit inside
      // that: for g = 20 the reach is 30 and the edge 29.
      const double edge = 3 * g / 2 - 1;
      if (sameY) {
        if (q->X < p->Positie->X) {
          ex[w] = px - edge;
          ++left;
        } else {
          ex[w] = px + edge;
          ++right;
        }
      } else if (q->Y < p->Positie->Y) {
        ey[w] = py - edge;
        ++above;
      } else {
        ey[w] = py + edge;
        ++below;
      }
    }
    // The arrangement follows the busier axis. With arrivals from the left, above and below, h = 1
    // and v = 2, so one circle goes left and two stand at the right, above each other. With left,
    // right and below, h = 2 and v = 1, so one circle goes below and two lie side by side above
    // it.
    const int32_t h = left + right, v = above + below;
    double centres[3][2];
    if (h <= v && right <= left)
      centres[0][0] = -C, centres[0][1] = 0, centres[1][0] = C / 2, centres[1][1] = -C, centres[2][0] = C / 2,
      centres[2][1] = C;
    else if (h <= v)
      centres[0][0] = C, centres[0][1] = 0, centres[1][0] = -C / 2, centres[1][1] = -C, centres[2][0] = -C / 2,
      centres[2][1] = C;
    else if (above > below)
      centres[0][0] = 0, centres[0][1] = -C, centres[1][0] = -C, centres[1][1] = C / 2, centres[2][0] = C,
      centres[2][1] = C / 2;
    else
      centres[0][0] = 0, centres[0][1] = C, centres[1][0] = -C, centres[1][1] = -C / 2, centres[2][0] = C,
      centres[2][1] = -C / 2;
    for (const auto& centre : centres) {
      const double cx = px + centre[0], cy = py + centre[1];
      // The strict comparison lets the lower winding number win a tie, and two circles may take
      // the same winding. With g = 20 and arrivals at (-29, 0) and (0, -29), the circle at (-10,
      // 0) takes the left one. If no winding arrives, the colour of winding 1 is used.
      int32_t nearest = 0;
      double best = 0;
      for (int32_t w = 1; w <= 3; ++w) {
        if (!arrives[w]) continue;
        const double d = GetPointDistance(cx, cy, ex[w], ey[w]);
        if (nearest == 0 || d < best) {
          nearest = w;
          best = d;
        }
      }
      SetCanvasPenColor(dc.Canvas, nearest == 0 ? colour[1] : colour[nearest]);
      CanvasEllipse(dc.Canvas, dc.X(cx - g), dc.Y(cy - g), dc.X(cx + g), dc.Y(cy + g));
    }
    for (int32_t w = 1; w <= 3; ++w) {
      const auto& list = Corners(*p, w);
      if (!list.empty()) {
        SetCanvasPenColor(dc.Canvas, colour[w]);
        std::vector<TPoint> points;
        for (const THoekPunt* c : list) points.push_back({c->X, c->Y});
        TPoint e;
        if (GetThreeWindingLineEndPoint(transformer, *p, w, e)) points.front() = e;
        // An odd g gives half units: for g = 5 the edge is 6.5, so from px = 10 the left arrival
        // 3.5 becomes 4 and the right one 16.5 becomes 16.
        points.push_back({RoundHalfEven<int32_t>(ex[w]), RoundHalfEven<int32_t>(ey[w])});
        DrawBranchPolyline(dc, points, state[w], 1, false, false, false, false);
      }
      DrawThreeWindingRailConnection(transformer, *p, dc, w);
    }
    if (resultMode) {
      // Storing 1 marks the symbol and 3 marks the winding ends; other values draw no mark here.
      if (transformer.Storing == 1) DrawFaultMarker(dc, p->Positie->X, p->Positie->Y);
      if (transformer.Storing == 3)
        for (int32_t w = 1; w <= 3; ++w) DrawFaultMarkerNearEnd(dc, transformer, *p, w);
    }
    const TTextLook look{TextColourOf(dc, transformer.Selected, p->TekenTekstKleur), p->TekstGrootte, p->Lettertype,
                         p->TekstStijl, p->TekstOpDeKop};
    if (dc.ShowsTextOfSize(p->TekstGrootte) && !p->GeenTekst) {
      const TStringList* edit[4] = {nullptr, &transformer.EditFirstStrings, &transformer.EditSecStrings,
                                    &transformer.EditThirdStrings};
      const TStringList* result[4] = {nullptr, &transformer.ResultFirstStrings, &transformer.ResultSecStrings,
                                      &transformer.ResultThirdStrings};
      const int32_t dxs[4] = {0, p->FirstStringsX, p->SecStringsX, p->ThirdStringsX};
      const int32_t dys[4] = {0, p->FirstStringsY, p->SecStringsY, p->ThirdStringsY};
      for (int32_t w = 1; w <= 3; ++w) {
        TPoint e;
        if (!GetThreeWindingEndPoint(transformer, *p, w, e)) continue;
        TSegment s;
        // The segment is read only after the call has succeeded, so the order of these conditions
        // matters.
        const bool upDown =
            GetThreeWindingConnectionSegment(transformer, *p, w, s) && s.X1 == s.X2 && s.Y1 != s.Y2;
        // Text turns vertical only beside a vertical segment and while its offset stays under half
        // a grid step sideways and two steps up or down; moved further, it is written
        // horizontally.
        const bool vertical = options.VerticaleTeksten && upDown && std::abs(dxs[w]) < DrawingGridStep / 2 &&
                              std::abs(dys[w]) < 2 * DrawingGridStep;
        DrawTextBlock(dc, resultMode ? *result[w] : *edit[w], look, e.X, e.Y, dxs[w], dys[w], vertical);
      }
      DrawTextBlock(dc, resultMode ? transformer.ResultMidStrings : transformer.EditMidStrings, look, p->Positie->X,
                    p->Positie->Y, p->MidStringsX, p->MidStringsY, false);
    }
    if (p->TekenNotitie && !transformer.Notitie.empty()) {
      // Part 0 of the note belongs to the symbol and parts 1 to 3 to the windings. Notes stand
      // outside the GeenTekst test, so switching texts off doesn't stop them.
      DrawNote(dc, GetLanguagePartOfText(transformer.Notitie, 0), transformer.Selected, p->Lettertype, p->Positie->X,
               p->Positie->Y, p->NotitieX, p->NotitieY);
      for (int32_t w = 1; w <= 3; ++w) {
        TSegment s;
        if (!GetThreeWindingEndSegment(transformer, *p, w, s)) continue;
        // Shifts the note off the winding's end in the direction of the segment; on an axis where
        // the segment doesn't move, the shift is a plain 5. From (100, 40) to (100, 80), dx is 5
        // and dy follows the step from 40 to 80.
        const int32_t dx = s.X1 == s.X2 ? 5 : 5 * GetStepDirection(s.X1, s.X2);
        const int32_t dy = s.Y1 == s.Y2 ? 5 : 5 * GetStepDirection(s.Y1, s.Y2);
        DrawNote(dc, GetLanguagePartOfText(transformer.Notitie, w), transformer.Selected, p->Lettertype, s.X1, s.Y1,
                 dx, dy);
      }
    }
  }
}

}  // namespace wexa
