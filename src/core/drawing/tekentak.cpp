/*
 * Draws one branch, once for each of its presentations visible on the sheet, in the conductor view
 * asked for. TekenTak first reduces the switches at both ends to a state (0 open, 1 closed, 2
 * conductors differ) and sets the pen. The line then goes out either as one polyline or as first
 * side, middle segment and second side, where the middle carries the symbol of the kind.
 * Connections into rail systems are drawn along with the line; marks, cable loads, protections,
 * texts and notes come on top of it. The steps share the canvas pen, so their order decides the
 * colour and style each one gets.
 */
#include "core/drawing/tekentak.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/drawing/kabelbelastingen.h"
#include "core/drawing/markeringen.h"
#include "core/drawing/presentatiekleuren.h"
#include "core/drawing/rails.h"
#include "core/drawing/symboolframe.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/taklijn.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekenelement.h"
#include "core/drawing/tekensecundair.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstleiders.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/trafosymbolen.h"
#include "core/engineering/objecttests.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/gedeeld.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/typelib/typetesten.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// The switch flags of one branch end, copied out so that EndState can treat both ends alike; true
// means closed.
struct TEndFlags {
  bool L1, L2, L3, N, PE;
};

// Gives 1 when all four are closed, 0 when all are open and 2 for a mixture. Once the first three
// agree, comparing the fourth with one of them is enough: true, true, true, false gives 2.
int32_t AuxiliaryState(bool h1, bool h2, bool h3, bool h4) {
  if (!AreThreeFlagsEqual(h1, h2, h3) || h1 != h4) return 2;
  return h1 ? 1 : 0;
}

// Reduces one end to the state the line routines expect, looking only at the conductors of the
// given view. State 1 is also the answer where a view has nothing to switch, so that no open
// switch is shown there.
int32_t EndState(const TTak& b, int32_t end, TWexaView view) {
  const TEndFlags f = end == 1 ? TEndFlags{b.First_s_L1, b.First_s_L2, b.First_s_L3, b.First_s_N, b.First_s_PE}
                               : TEndFlags{b.Sec_s_L1, b.Sec_s_L2, b.Sec_s_L3, b.Sec_s_N, b.Sec_s_PE};
  switch (view) {
    case gvL:
      if (!AreThreeFlagsEqual(f.L1, f.L2, f.L3)) return 2;
      return f.L1 ? 1 : 0;
    case gvN:
      // At a node that is not low voltage the neutral flag is not looked at and the end counts as
      // closed.
      if (!IsLowVoltageNode(end == 1 ? b.FirstKnoop : b.SecKnoop)) return 1;
      return f.N ? 1 : 0;
    case gvPE:
      return f.PE ? 1 : 0;
    // The remaining views look at the auxiliary conductors, which only cables and links have here.
    // Other kinds count as closed.
    default: {
      const uint8_t kind = GetBranchKindCode(&b);
      if (kind == tkKabel) {
        const auto& c = static_cast<const TKabel&>(b);
        return end == 1 ? AuxiliaryState(c.First_s_H1, c.First_s_H2, c.First_s_H3, c.First_s_H4)
                        : AuxiliaryState(c.Sec_s_H1, c.Sec_s_H2, c.Sec_s_H3, c.Sec_s_H4);
      }
      if (kind == tkLink) {
        const auto& l = static_cast<const TLink&>(b);
        return end == 1 ? AuxiliaryState(l.First_s_H1, l.First_s_H2, l.First_s_H3, l.First_s_H4)
                        : AuxiliaryState(l.Sec_s_H1, l.Sec_s_H2, l.Sec_s_H3, l.Sec_s_H4);
      }
      return 1;
    }
  }
}

// Every piece starts with its own move, so the pieces need not join up or follow any order.
void DrawPieces(const TDrawContext& dc, const std::vector<TLijnstuk>& pieces) {
  for (const TLijnstuk& piece : pieces) {
    CanvasMoveTo(dc.Canvas, dc.X(piece.Van.X), dc.Y(piece.Van.Y));
    CanvasLineTo(dc.Canvas, dc.X(piece.Naar.X), dc.Y(piece.Naar.Y));
  }
}

// Continues the line from the branch's outermost corner point into the rails of a rail system. It
// does nothing when the end has no node, no node presentation, no corner point, or a rail that is
// not part of such a system.
void DrawRailSystemConnection(const TTak& branch, const TTakPresentatie& p, const TDrawContext& dc, int32_t end) {
  const TKnooppunt* node = end == 1 ? branch.FirstKnoop : branch.SecKnoop;
  const TKnooppuntPresentatie* np = end == 1 ? p.FirstKnooppuntPresentatie : p.SecKnooppuntPresentatie;
  // The flag is looked up by node rather than by end number: with both ends on the same node, one
  // closed end makes both count as closed.
  const bool closed = (node == branch.FirstKnoop && branch._FirstClosed) || (node == branch.SecKnoop && branch._SecClosed);
  if (node == nullptr || np == nullptr || !IsRailSystemRail(node, *np)) return;
  THoekPunt *f, *p2, *p3;
  GetBranchCornerPoints(p, end, f, p2, p3);
  if (f == nullptr) return;
  const bool asBranch = IsDrawnAsBranch(&branch), within = IsBranchWithinOneRailSystem(branch);
  std::vector<TLijnstuk> pieces;
  // Span pieces are only for a branch drawn as such that leaves its rail system. One that stays
  // within a single system, or is not drawn as a branch, gets pieces that depend on the branch and
  // its end.
  if (!asBranch || within)
    BuildRailBranchPieces(*node, *np, branch, p, end, f->X, f->Y, pieces);
  else
    BuildRailSpanPieces(*node, *np, f->X, f->Y, pieces);
  DrawPieces(dc, pieces);
  // A closed rail link is finished with its line pieces; the crossing circles are for the other
  // cases.
  if (IsRailLink(&branch) && closed) return;
  // The test passed along answers yes for every rail when the branch is drawn as such within one
  // system, for all rails but its own node when it is not drawn as a branch, and for none
  // otherwise.
  DrawRailCrossingCircles(dc, *node, *np, f->X, f->Y, closed || DrawingOptions().KlassiekeSchakelaarRailsysteem,
                          p.TekenStijl, [&](const TKnooppunt& r) { return (asBranch && within) || (!asBranch && &r != node); });
}

// Shows the cable's TekenSpecial value as a filled circle halfway along the middle segment: the
// size gives the radius and the sign picks the colour. Without anything attached along the cable,
// or with value 0, the plain line is drawn. The clip test uses the segment's box widened by the
// symbol size, and outside it nothing is drawn at all.
void DrawCableSpecialView(const TKabel& cable, const TTakPresentatie& p, const TDrawContext& dc, const TSegment& m,
                          int32_t m1, int32_t m2) {
  const int32_t widen = CheckedMul(SymbolSizeUnit, p.Grootte);
  if (!DoesPointPairBoxOverlapRect(std::min(m.X1, m.X2) - widen, std::min(m.Y1, m.Y2) - widen,
                                   std::max(m.X1, m.X2) + widen, std::max(m.Y1, m.Y2) + widen, dc.Clip))
    return;
  if ((cable.Belastingen.empty() && cable.SAs.empty() && cable.OVs.empty()) || p.TekenSpecial == 0) {
    DrawBranchLine(dc, m.X1, m.Y1, m.X2, m.Y2, m1, m2, p.FirstVlagOmgekeerd, p.SecVlagOmgekeerd, false, false);
    return;
  }
  const int32_t r = RoundHalfEven<int32_t>(std::fabs(p.TekenSpecial));
  const int32_t h = GetPointDistanceRounded(m.X1, m.Y1, m.X2, m.Y2) / 2;
  double cx, cy;
  GetPointInSegmentFrameReal(m.X1, m.Y1, m.X2, m.Y2, h, 0, 0, cx, cy);
  // Only mode 0 sets a fill colour, with selection going before the sign. In other modes the
  // circle is filled with the brush colour already on the canvas.
  if (dc.Mode == 0) {
    const TOptions& options = DrawingOptions();
    if (cable.Selected)
      SetCanvasBrushColor(dc.Canvas, SelectionColourOn(dc.Background));
    else
      SetCanvasBrushColor(dc.Canvas, p.TekenSpecial > 0 ? options.SpecialViewOpwekkingKleur
                                                        : options.SpecialViewBelastingKleur);
  }
  SetCanvasBrushStyle(dc.Canvas, bsSolid);
  CanvasEllipse(dc.Canvas, dc.X(cx - r), dc.Y(cy - r), dc.X(cx + r), dc.Y(cy + r));
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  TPoint a, b;
  // The line stops at the circle's edge on both sides. With length 100 and r = 20, h is 50 and
  // both points lie 30 from their own end, leaving 30 to 70 for the circle. The second point is
  // measured from the far end, hence the swapped coordinates.
  GetPointInSegmentFrame(m.X1, m.Y1, m.X2, m.Y2, h - r, 0, 0, a);
  GetPointInSegmentFrame(m.X2, m.Y2, m.X1, m.Y1, h - r, 0, 0, b);
  // Each half is drawn from its outer end inward, so the real switch state comes first and the end
  // at the circle gets 1, which keeps a switch symbol away from it.
  DrawBranchLine(dc, m.X1, m.Y1, a.X, a.Y, m1, 1, p.FirstVlagOmgekeerd, false, false, false);
  DrawBranchLine(dc, m.X2, m.Y2, b.X, b.Y, m2, 1, p.SecVlagOmgekeerd, false, false, false);
}

// In the neutral view a mark needs both neutralLink and nPE; peEarthed then decides between the
// full earth symbol and the bar. In the earth view peEarthed alone is enough, and other views get
// no mark.
void DrawMiddleEarthing(const TDrawContext& dc, const TSegment& m, TWexaView view, bool neutralLink, bool nPE,
                        bool peEarthed) {
  const int32_t x = CheckedAdd(m.X1, m.X2) / 2, y = CheckedAdd(m.Y1, m.Y2) / 2;
  if (view == gvN && neutralLink && nPE) {
    if (peEarthed)
      DrawEarthSymbol(dc, x, y);
    else
      DrawEarthBar(dc, x, y);
  } else if (view == gvPE && peEarthed) {
    DrawEarthSymbol(dc, x, y);
  }
}

// Draws the segment between the innermost corner points of both sides, with the symbol of the
// branch's kind. Transformers show their symbol only in the gvL view and become a plain line with
// an earthing mark elsewhere, whereas the choke coil keeps its symbol in every view. The casts
// rely on the kind code matching the class.
void DrawMiddleSegment(const TTak& branch, const TTakPresentatie& p, const TDrawContext& dc, TWexaView view,
                       const TSegment& m, int32_t m1, int32_t m2, TColor colour2) {
  const bool f1 = p.FirstVlagOmgekeerd, f2 = p.SecVlagOmgekeerd;
  auto plain = [&](bool boundary) { DrawBranchLine(dc, m.X1, m.Y1, m.X2, m.Y2, m1, m2, f1, f2, boundary, false); };
  switch (GetBranchKindCode(&branch)) {
    case tkVerbinding:
    case tkLink:
      plain(branch.Grens);
      break;
    case tkKabel:
      if (view == gvL) {
        DrawCableSpecialView(static_cast<const TKabel&>(branch), p, dc, m, m1, m2);
      } else {
        plain(false);
        if (view == gvPE && static_cast<const TKabel&>(branch).WoningAarding)
          DrawEarthSymbol(dc, CheckedAdd(m.X1, m.X2) / 2, CheckedAdd(m.Y1, m.Y2) / 2);
      }
      break;
    case tkTrafo: {
      const auto& t = static_cast<const TTrafo&>(branch);
      if (view == gvL) {
        // colour2 is passed along because the pen still holds the first side's colour at this
        // point.
        const TTransformerSymbol s = TransformerSymbolOf(branch, CheckedMul(p.Grootte, 2), colour2);
        DrawTransformerSymbol(dc, s, m.X1, m.Y1, m.X2, m.Y2, m1, m2, f1, f2, branch.Grens);
      } else {
        plain(false);
        DrawMiddleEarthing(dc, m, view, branch.Sec_s_N, t.s_N_PE, t.s_PE_a);
      }
      break;
    }
    case tkSmoorSpoel:
      DrawChokeCoilSymbol(dc, CheckedMul(p.Grootte, 2), m.X1, m.Y1, m.X2, m.Y2, m1, m2, f1, f2, branch.Grens, 1);
      break;
    case tkSpecialTrafo: {
      const auto& t = static_cast<const TSpecialTrafo&>(branch);
      if (view == gvL) {
        const TTransformerSymbol s = TransformerSymbolOf(branch, CheckedMul(p.Grootte, 2), colour2);
        DrawTransformerSymbol(dc, s, m.X1, m.Y1, m.X2, m.Y2, m1, m2, f1, f2, branch.Grens);
      } else {
        plain(false);
        DrawMiddleEarthing(dc, m, view, branch.Sec_s_N, t.s_N_PE, t.s_PE_a);
      }
      break;
    }
    default:
      break;
  }
}

// The note text has three parts: part 0 goes to the middle at the presentation's own offset, parts
// 1 and 2 to the ends. A part whose point or segment cannot be found is left out.
void DrawBranchNotes(const TTak& branch, const TTakPresentatie& p, const TDrawContext& dc) {
  TPoint mid;
  if (GetBranchMiddlePoint(branch, p, mid))
    DrawNote(dc, GetLanguagePartOfText(branch.Notitie, 0), branch.Selected, p.Lettertype, mid.X, mid.Y, p.NotitieX,
             p.NotitieY);
  for (int32_t end = 1; end <= 2; ++end) {
    TSegment s;
    if (!GetBranchEndSegment(branch, p, end, s)) continue;
    // The end notes stand 5 units off in each direction, with the sign taken from the run of the
    // segment. Equal coordinates give no direction, so plain 5 is used there and the note does not
    // land on the line.
    const int32_t dx = s.X1 == s.X2 ? 5 : 5 * GetStepDirection(s.X1, s.X2);
    const int32_t dy = s.Y1 == s.Y2 ? 5 : 5 * GetStepDirection(s.Y1, s.Y2);
    DrawNote(dc, GetLanguagePartOfText(branch.Notitie, end), branch.Selected, p.Lettertype, s.X1, s.Y1, dx, dy);
  }
}

}  // namespace

// Nothing carries over between presentations except canvas settings, so line style, pen width and
// colour are set anew at the start of each one.
void TekenTak(const TTak& branch, const TSheet* sheet, const TDrawContext& dc, bool resultMode, bool verticalTexts,
              TWexaView view) {
  const TOptions& options = DrawingOptions();
  const uint8_t kind = GetBranchKindCode(&branch);
  for (const TKardonObjectPresentatie* pp : branch.Presentaties) {
    const auto* p = static_cast<const TTakPresentatie*>(pp);
    if (!IsBranchPresentationVisibleOnSheet(p, sheet)) continue;
    const int32_t S1 = EndState(branch, 1, view), S2 = EndState(branch, 2, view);
    SetCanvasLineStyle(dc.Canvas, p->TekenStijl);
    int32_t width = PresentationPenWidth(dc.Mode, dc.Zoom, p->TekenDikte);
    // The result mark can only thicken the line; a presentation that is already wider keeps its
    // width.
    if (ShowsResultMark(dc.Mode, p->TekenExtra)) width = std::max(width, ResultMarkPenWidth);
    SetCanvasPenWidth(dc.Canvas, width);
    TColor colour1 = p->TekenKleur1, colour2 = p->TekenKleur2;
    if (dc.Mode == 0 && branch.Selected) colour1 = colour2 = SelectionColourOn(dc.Background);
    if (dc.Mode == 1) colour1 = colour2 = clBlack;
    SetCanvasPenColor(dc.Canvas, colour1);
    const auto& first = p->FirstHoeken;
    const auto& sec = p->SecHoeken;
    // The pen was just set to colour1, so this asks whether both halves have the same colour. Only
    // then can the whole route go out as one polyline; otherwise the pen has to change halfway.
    if ((kind == tkVerbinding || kind == tkLink) && GetCanvasPenColor(dc.Canvas) == colour2) {
      std::vector<TPoint> points;
      for (const THoekPunt* h : first) points.push_back({h->X, h->Y});
      // Both corner lists run from their node inward, so the second is added backwards: first A, B
      // and second D, C give A, B, C, D. The decrement inside the condition lets the unsigned
      // index stop at 0.
      for (size_t i = sec.size(); i-- > 0;) points.push_back({sec[i]->X, sec[i]->Y});
      TPoint e;
      // The outer points are replaced by the line's real end points where these can be found;
      // otherwise the corner points themselves remain.
      if (!points.empty() && GetBranchLineEndPoint(branch, *p, 1, e)) points.front() = e;
      if (!points.empty() && GetBranchLineEndPoint(branch, *p, 2, e)) points.back() = e;
      DrawBranchPolyline(dc, points, S1, S2, p->FirstVlagOmgekeerd, p->SecVlagOmgekeerd, branch.Grens, false);
      DrawRailSystemConnection(branch, *p, dc, 1);
      DrawRailSystemConnection(branch, *p, dc, 2);
    } else {
      // Draws the corner segments on one side. The outermost one carries the switch state and
      // comes from GetBranchEndSegment; the loop starts at corner 1 and draws the rest with state
      // 1. A side with three corners thus gives 0-1 with the switch and 1-2 without. With a single
      // corner there is only the rail connection.
      auto side = [&](int32_t end) {
        const auto& list = end == 1 ? first : sec;
        TSegment s;
        if (list.size() >= 2 && GetBranchEndSegment(branch, *p, end, s))
          DrawBranchLine(dc, s.X1, s.Y1, s.X2, s.Y2, end == 1 ? S1 : S2, 1,
                         end == 1 ? p->FirstVlagOmgekeerd : p->SecVlagOmgekeerd, false, branch.Grens, false);
        for (size_t i = 1; i + 1 < list.size(); ++i)
          DrawBranchSegmentLine(dc, *list[i], *list[i + 1], 1, 1, false, false, false);
        DrawRailSystemConnection(branch, *p, dc, end);
      };
      side(1);
      TSegment m;
      if (!first.empty() && !sec.empty() && GetBranchMiddleSegment(branch, *p, m)) {
        // With one corner on a side, the middle segment starts right at that end and has to show
        // its switch. With more corners side() has already drawn it, so 1 prevents a second
        // symbol.
        const int32_t m1 = first.size() == 1 ? S1 : 1, m2 = sec.size() == 1 ? S2 : 1;
        DrawMiddleSegment(branch, *p, dc, view, m, m1, m2, colour2);
      }
      // The colour changes only after the middle segment, which belongs to the first colour.
      SetCanvasPenColor(dc.Canvas, colour2);
      side(2);
    }
    // Determined again because the polyline path does not compute it. m may be used only when
    // middle is true.
    TSegment m;
    const bool middle = GetBranchMiddleSegment(branch, *p, m);
    // The marks hang on the bit with value 2, so TekenExtra 2 and 3 turn them on and 1 does not.
    if (kind == tkKabel && (p->TekenExtra & 2) != 0 && middle)
      DrawConductorMarks(dc, HasBranchPhaseConductorData(branch), HasBranchNeutralConductor(branch, 1),
                         HasBranchEarthConductorData(branch), HasBranchExtraConductorData(branch), m.X1, m.Y1, m.X2,
                         m.Y2);
    if (kind == tkKabel && view == gvL) {
      // The loads must not take over the dashes or dots of the cable's line style.
      SetCanvasPenStyle(dc.Canvas, psSolid);
      DrawCableLoads(dc, static_cast<const TKabel&>(branch), *p, false);
    }
    if (kind == tkKabel && view == gvH) {
      const auto& cable = static_cast<const TKabel&>(branch);
      for (int32_t end = 1; end <= 2; ++end) {
        TSegment s;
        if (!GetBranchEndSegment(branch, *p, end, s)) continue;
        SetCanvasPenStyle(dc.Canvas, psSolid);
        // These symbols use size step 1 and a pen that follows the zoom, independent of the
        // thickness and size chosen for the cable.
        SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>(dc.Zoom));
        const int32_t L = GetPointDistanceRounded(s.X1, s.Y1, s.X2, s.Y2);
        const TSmeltveiligheidType* fuse = end == 1 ? cable.First_h_Smeltveiligheidtype : cable.Sec_h_Smeltveiligheidtype;
        const TStroomType* current = end == 1 ? cable.First_h_Stroomtype : cable.Sec_h_Stroomtype;
        if (fuse != nullptr && !IsFuseTypeEmpty(*fuse)) DrawFuseSymbol(dc, 1, s, L);
        if (current != nullptr && !IsCurrentProtectionTypeEmpty(*current)) {
          TBreakerLook look;
          look.Stroom1 = true;
          // Side 0 folds the stem away: the single current mark lies along the cable, from 10 to
          // 20 on a segment of at least 15 long. The mark itself still depends on the protection
          // indicator option.
          DrawCircuitBreakerSymbol(dc, look, 0, 1, s, L);
        }
      }
    }
    // Storing 1 puts the fault mark in the middle and 2 puts one near each end; neither shows
    // outside result mode.
    if (resultMode) {
      TPoint mid;
      if (branch.Storing == 1 && GetBranchMiddlePoint(branch, *p, mid)) DrawFaultMarker(dc, mid.X, mid.Y);
      if (branch.Storing == 2) {
        DrawFaultMarkerNearEnd(dc, branch, *p, 1);
        DrawFaultMarkerNearEnd(dc, branch, *p, 2);
      }
    }
    // The option holds two digits: the tens must be at most 3 for marks to appear and the units
    // choose the triangle. Value 32 passes and gives 32 % 10 + 1 = 3, while 40 gives no marks.
    if (options.NetdeelgrensSymbool && branch.Grens && options.OpenSchakelaarSymbool / 10 <= 3) {
      for (int32_t end = 1; end <= 2; ++end) {
        // Only a fully open end is marked; state 2, with differing conductors, is not.
        if ((end == 1 ? S1 : S2) != 0) continue;
        TStringList lines;
        int32_t tx = 0, ty = 0, sx = 0, sy = 0;
        const bool reversed = end == 1 ? p->FirstVlagOmgekeerd : p->SecVlagOmgekeerd;
        // The end's own feeding goes first and the opposite one second, so the arguments swap
        // along with the end.
        GetBoundaryMarkPositions(branch, *p, end, reversed, end == 1 ? branch.FirstVoeding : branch.SecVoeding,
                                 end == 1 ? branch.SecVoeding : branch.FirstVoeding, lines, tx, ty, sx, sy);
        if (lines.Empty()) continue;  // no end segment: nothing to mark
        DrawWarningTriangle(dc, tx, ty, options.OpenSchakelaarSymbool % 10 + 1);
        const TTextLook look{TextColourOf(dc, branch.Selected, p->TekenKleur1), p->TekstGrootte, p->Lettertype, 0,
                             false};
        // The text block takes an offset from the triangle's point, hence the subtraction from the
        // absolute text position.
        DrawTextBlock(dc, lines, look, tx, ty, sx - tx, sy - ty, false);
      }
    }
    if (dc.ShowsTextOfSize(p->TekstGrootte) && !p->GeenTekst &&
        MayBranchTextsMeetRect(branch, *p, resultMode, dc.Clip, dc.Texts)) {
      // The places of all four text groups are determined in one go and then handed out, so ends,
      // middle and fault texts follow the same layout.
      TBranchTextPlaces places;
      GetBranchTextPlaces(branch, *p, resultMode, verticalTexts, places, dc.Texts);
      DrawBranchEndTexts(branch, *p, 1, places.First, dc, resultMode, verticalTexts);
      DrawBranchEndTexts(branch, *p, 2, places.Sec, dc, resultMode, verticalTexts);
      DrawBranchMiddleTexts(branch, *p, places.Mid, dc, resultMode, verticalTexts);
      DrawBranchFaultTexts(branch, *p, places.Fault, dc, resultMode);
      if (const auto* e = GetLaidOutEntry(dc.Texts, *p, resultMode, verticalTexts))
        DrawTextLeaders(dc, *e, TextColourOf(dc, branch.Selected, p->TekenTekstKleur));
    }
    // The notes are independent of GeenTekst and the text size test above.
    if (p->TekenNotitie && !branch.Notitie.empty()) DrawBranchNotes(branch, *p, dc);
  }
}

}  // namespace wexa
