/*
 * Draws text objects, frames, legends and note boxes on the canvas of the draw context. The object
 * drawers walk the presentations, skip what the sheet does not show, set pen and brush for the
 * drawing mode and hand their strings to the text block routines. Mode 0 replaces the colours of a
 * selected object, and mode 1 turns lines black and fills white. Pen, brush and font are shared
 * canvas state, so they are set before the shape or measurement that depends on them.
 */
#include "core/drawing/tekenannotaties.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/legendageometrie.h"
#include "core/drawing/tekstblok.h"
#include "core/model/annotaties.h"
#include "core/model/geometry.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "platform/checked.h"
#include "platform/stringlist.h"

namespace wexa {

// Unlike LineColourOf this keeps the object's own colour in mode 1, so text is not forced to black
// there.
TColor TextColourOf(const TDrawContext& dc, bool selected, TColor own) {
  return dc.Mode == 0 && selected ? SelectionColourOn(dc.Background) : own;
}

namespace {

// Mode 1 is tested first, so a selected object gets black lines there too.
TColor LineColourOf(const TDrawContext& dc, bool selected, TColor own) {
  if (dc.Mode == 1) return clBlack;
  return dc.Mode == 0 && selected ? SelectionColourOn(dc.Background) : own;
}

TTextLook LookOf(const TKardonObjectPresentatie& p, TColor colour) {
  return {colour, p.TekstGrootte, p.Lettertype, p.TekstStijl, p.TekstOpDeKop};
}

}  // namespace

void TekenTekstObject(const TTekst& text, const TSheet* sheet, const TDrawContext& dc) {
  for (const TKardonObjectPresentatie* p : text.Presentaties) {
    const auto* tp = static_cast<const TTekstPresentatie*>(p);
    if (!IsTextPresentationVisibleOnSheet(tp, sheet)) continue;
    if (text.Strings.Empty() || !dc.ShowsTextOfSize(tp->TekstGrootte)) continue;
    // The anchor goes 5 up and left and the offset of 5 brings it back, so a text at X 100 starts
    // at 100. The offset is there because its size and sign decide on which side of the anchor a
    // block lies.
    DrawTextBlock(dc, text.Strings, LookOf(*tp, TextColourOf(dc, text.Selected, tp->TekenTekstKleur)),
                  CheckedSub(tp->X, 5), CheckedSub(tp->Y, 5), 5, 5, false);
  }
}

void DrawFrameName(const TKader& frame, const TKaderPresentatie& presentation, const TDrawContext& dc) {
  if (IsBlankText(frame.Naam)) return;
  TStringList lines;
  lines.Add(frame.Naam);
  // The name hangs on the average of the corner points, whereas the frame's texts hang on its
  // centre; the two stored offsets are relative to different points.
  TPoint a;
  GetFrameCornerAverage(presentation, a);
  DrawTextBlock(dc, lines, LookOf(presentation, TextColourOf(dc, frame.Selected, presentation.TekenTekstKleur)), a.X,
                a.Y, presentation.NaamX, presentation.NaamY, false);
}

void DrawFrameTexts(const TKader& frame, const TKaderPresentatie& presentation, const TDrawContext& dc) {
  TPoint c;
  GetFrameCentre(presentation, c);
  DrawTextBlock(dc, frame.Strings, LookOf(presentation, TextColourOf(dc, frame.Selected, presentation.TekenTekstKleur)),
                c.X, c.Y, presentation.StringsX, presentation.StringsY, false);
}

void TekenKader(const TKader& frame, const TSheet* sheet, const TDrawContext& dc) {
  for (const TKardonObjectPresentatie* p : frame.Presentaties) {
    const auto* fp = static_cast<const TKaderPresentatie*>(p);
    if (!IsFramePresentationVisibleOnSheet(fp, sheet)) continue;
    TRect b;
    if (GetFrameBounds(&frame, *fp, b) && DoesPointPairBoxOverlapRect(b.Left, b.Top, b.Right, b.Bottom, dc.Clip)) {
      const TPixelRect pixels{dc.X(b.Left), dc.Y(b.Top), dc.X(b.Right), dc.Y(b.Bottom)};
      // The picture goes first so that the frame's outline is drawn over it.
      if (fp->Soort == ksAfbeelding && frame.Picture != nullptr && !frame.Picture->Empty())
        dc.Canvas.StretchDraw(pixels, *frame.Picture);
      SetCanvasPenColor(dc.Canvas, LineColourOf(dc, frame.Selected, fp->TekenKleur1));
      SetCanvasBrushColor(dc.Canvas, dc.Mode == 1 ? clWhite : fp->TekenKleur2);
      SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, fp->TekenDikte));
      SetCanvasLineStyle(dc.Canvas, fp->TekenStijl);
      // A picture frame is not filled even when Opvulling is set, since the rectangle drawn next
      // would cover the picture.
      const bool fill = fp->Opvulling && fp->Soort != ksAfbeelding;
      SetCanvasBrushStyle(dc.Canvas, fill ? bsSolid : bsClear);
      switch (fp->Soort) {
        case ksPolygoon: {
          std::vector<TPixelPoint> points;
          // Only a polygon follows its corner points; the other kinds are drawn from the bounds.
          for (const THoekPunt* h : fp->Hoeken) points.push_back(dc.P(h->X, h->Y));
          CanvasPolygon(dc.Canvas, points);
          break;
        }
        case ksEllips:
          CanvasEllipse(dc.Canvas, pixels.Left, pixels.Top, pixels.Right, pixels.Bottom);
          break;
        default:
          CanvasRectangle(dc.Canvas, pixels.Left, pixels.Top, pixels.Right, pixels.Bottom);
          break;
      }
      // The fill must not carry over to the text drawn next.
      SetCanvasBrushStyle(dc.Canvas, bsClear);
      if (!fp->GeenTekst) DrawFrameName(frame, *fp, dc);
    }
    // This stands outside the clip test of the bounds, because the offsets can place the texts
    // beyond the frame, where they may be in view while the frame is not.
    if (!frame.Strings.Empty() && dc.ShowsTextOfSize(fp->TekstGrootte)) DrawFrameTexts(frame, *fp, dc);
  }
}

void TekenLegenda(const TLegenda& legend, const TSheet* sheet, const TDrawContext& dc) {
  for (const TKardonObjectPresentatie* p : legend.Presentaties) {
    const auto* lp = static_cast<const TLegendaPresentatie*>(p);
    if (!IsLegendPresentationVisibleOnSheet(lp, sheet)) continue;
    if (!DoesPointPairBoxOverlapRect(lp->X1, lp->Y1, lp->X2, lp->Y2, dc.Clip)) continue;
    SetCanvasPenColor(dc.Canvas, LineColourOf(dc, legend.Selected, lp->TekenKleur1));
    SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, lp->TekenDikte));
    SetCanvasLineStyle(dc.Canvas, lp->TekenStijl);
    SetCanvasBrushStyle(dc.Canvas, bsClear);
    // GeenTekst hides the pictures in the cells as well as the texts; the outline and inner lines
    // are still drawn.
    if (!lp->GeenTekst) {
      const TColor colour = TextColourOf(dc, legend.Selected, lp->TekenTekstKleur);
      for (const TLegendaCel* cell : legend.Cellen) {
        TRect r;
        if (cell == nullptr || !GetLegendCellRect(legend, *cell, *lp, r)) continue;
        const TTextLook look{colour, cell->TekstGrootte, lp->Lettertype, lp->TekstStijl, false};
        DrawCellText(dc, cell->Strings, look, r.Left, r.Top, r.Right, r.Bottom, 4, 3);
        int32_t w, h;
        if (!GetPictureSize(cell->Picture.get(), w, h)) continue;
        // Half the line thickness, rounded up, keeps the picture off the cell's borders: a Dikte
        // of 3 insets it by 2.
        const int32_t inset = (lp->Dikte + 1) / 2;
        r = {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
        const double cw = double(r.Right) - r.Left, ch = double(r.Bottom) - r.Top;
        // The picture is scaled to fit with its proportions kept, and centred along the other
        // axis. A picture of 200 by 100 in a cell of 100 by 40 gives ratios 0.5 and 0.4, so the
        // height limits it and the width becomes 200 * 40 / 100 = 80.
        if (cw / w >= ch / h) {
          const int32_t width = RoundHalfEven<int32_t>(w * ch / h), mid = CheckedAdd(r.Left, r.Right) / 2;
          r.Left = mid - width / 2;
          r.Right = r.Left + width;
        } else {
          const int32_t height = RoundHalfEven<int32_t>(h * cw / w), mid = CheckedAdd(r.Top, r.Bottom) / 2;
          r.Top = mid - height / 2;
          r.Bottom = r.Top + height;
        }
        dc.Canvas.StretchDraw({dc.X(r.Left), dc.Y(r.Top), dc.X(r.Right), dc.Y(r.Bottom)}, *cell->Picture);
      }
    }
    // The two stored corners may be in any order; sorting them keeps the cell sizes below from
    // turning negative.
    const int32_t left = std::min(lp->X1, lp->X2), top = std::min(lp->Y1, lp->Y2);
    const int32_t right = std::max(lp->X1, lp->X2), bottom = std::max(lp->Y1, lp->Y2);
    CanvasRectangle(dc.Canvas, dc.X(left), dc.Y(top), dc.X(right), dc.Y(bottom));
    // Without rows or columns only the outline remains, and the divisions below are avoided.
    if (legend.Rijen <= 0 || legend.Kolommen <= 0) continue;
    const double cw = (double(right) - left) / legend.Kolommen, rh = (double(bottom) - top) / legend.Rijen;
    const TLegendInnerLines lines = GetLegendInnerLines(legend);
    // The pen runs along the whole line between two rows and is lifted over the columns where the
    // inner lines have no piece.
    for (int32_t r = 1; r < legend.Rijen; ++r) {
      const double y = top + r * rh;
      CanvasMoveTo(dc.Canvas, dc.X(left), dc.Y(y));
      for (int32_t c = 1; c <= legend.Kolommen; ++c) {
        const TPixelPoint to = dc.P(left + c * cw, y);
        if (lines.Horizontal(r, c))
          CanvasLineTo(dc.Canvas, to.X, to.Y);
        else
          CanvasMoveTo(dc.Canvas, to.X, to.Y);
      }
    }
    for (int32_t c = 1; c < legend.Kolommen; ++c) {
      // The position is rounded to whole sheet units before scaling: a width of 100 in three
      // columns puts the lines at 33 and 67.
      const int32_t x = CheckedAdd(left, RoundHalfEven<int32_t>(c * cw));
      CanvasMoveTo(dc.Canvas, dc.X(x), dc.Y(top));
      for (int32_t r = 1; r <= legend.Rijen; ++r) {
        const TPixelPoint to = dc.P(x, top + r * rh);
        if (lines.Vertical(c, r))
          CanvasLineTo(dc.Canvas, to.X, to.Y);
        else
          CanvasMoveTo(dc.Canvas, to.X, to.Y);
      }
    }
  }
}

void DrawNote(const TDrawContext& dc, const std::string& note, bool selected, const std::string& font,
              int32_t anchorX, int32_t anchorY, int32_t offsetX, int32_t offsetY) {
  if (note.empty() || !IsPointInRect(anchorX, anchorY, dc.Clip)) return;
  const TOptions& options = DrawingOptions();
  TColor fill = clLightYellow;
  if (dc.Mode == 1)
    fill = clWhite;
  else if (dc.Mode != 2 && selected)
    fill = clYellow;
  SetCanvasFontColor(dc.Canvas, clBlack);
  SetCanvasPenColor(dc.Canvas, dc.Mode == 1 ? clBlack : fill);
  SetCanvasBrushColor(dc.Canvas, fill);
  if (IsPrintMode(dc.Mode))
    SetCanvasPenWidth(dc.Canvas, RoundHalfEven<int32_t>((options.Plot_Dikker ? 3 : 2) * dc.Zoom));
  else
    SetCanvasPenWidth(dc.Canvas, PresentationPenWidth(dc.Mode, dc.Zoom, NoteLineWidth));
  SetCanvasPenStyle(dc.Canvas, psSolid);
  const int32_t size =
      IsPrintMode(dc.Mode) ? RoundHalfEven<int32_t>(NoteTextSize * dc.Zoom * DrawingDpiFactor) : NoteTextSize;
  // The font has to be set before the lines are measured, since the box takes its size from them.
  SetCanvasFontName(dc.Canvas, font, size);
  SetCanvasFontStyle(dc.Canvas, 0);
  std::vector<std::string> lines;
  // Only CR LF pairs split the note. The piece after the last pair is added even when empty, so
  // there is at least one line and a closing pair gives an empty last line.
  for (size_t start = 0;;) {
    const size_t end = note.find("\r\n", start);
    lines.push_back(note.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  int32_t w = 0, h = 0;
  for (const std::string& line : lines) {
    w = std::max(w, dc.Canvas.TextWidth(line));
    h = std::max(h, dc.Canvas.TextHeight(line));
  }
  const int32_t n = static_cast<int32_t>(lines.size());
  // Text sizes are in canvas pixels, so the box is shifted after the anchor has been converted. An
  // offset of at most 3 either way centres it, a lower one puts it wholly before the point, a
  // higher one after it. With two lines of 14 pixels, offsetY 0 moves it up by 14 and offsetY -20
  // by 28.
  int32_t px = dc.X(double(anchorX) + offsetX), py = dc.Y(double(anchorY) + offsetY);
  if (std::abs(offsetX) <= 3)
    px -= w / 2;
  else if (offsetX < 1)
    px -= w;
  if (std::abs(offsetY) <= 3)
    py -= h * n / 2;
  else if (offsetY < 1)
    py -= h * n;
  SetCanvasBrushStyle(dc.Canvas, bsSolid);
  CanvasRectangle(dc.Canvas, px, py, px + w, py + h * n);
  SetCanvasBrushStyle(dc.Canvas, bsClear);
  for (int32_t j = 0; j < n; ++j) DrawTextAngled(dc.Canvas, px, py + h * j, lines[size_t(j)], 0);
}

}  // namespace wexa
