/*
 * Paints a sheet in one back-to-front pass over the network's object lists. The request's view,
 * mode and zoom are packed once, with the sheet's colour and text layout, into a context that the
 * object routines share. Nothing sorts by depth: the order of the loops is the depth, because
 * later strokes cover earlier ones.
 */
#include "core/drawing/tekenblad.h"

#include "core/drawing/raster.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekendwtrafo.h"
#include "core/drawing/tekenelement.h"
#include "core/drawing/tekenknooppunt.h"
#include "core/drawing/tekensecundair.h"
#include "core/drawing/tekentak.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"

namespace wexa {

void DrawSheet(TCanvas& canvas, const TSheetDrawing& d) {
  // Leaves early without touching *Texts or *TextsFinished, so a caller that may pass a null
  // network or sheet must initialise both.
  if (d.Network == nullptr || d.Sheet == nullptr) return;
  const TNetwerk& net = *d.Network;
  // Selected objects are drawn on screen in a colour that stands out from the sheet's, and
  // every text where the sheet's layout puts it: on screen the one shown while a window lays the
  // texts out beside its thread, on paper the finished one.
  bool finished = true;
  // Only Shown receives the flag; in modes 1 and 2 it keeps its initial true.
  const std::shared_ptr<const TSheetTextLayout> texts =
      d.Mode == 0 ? TSheetTextLayout::Shown(net, d.Sheet, d.ResultMode, &finished)
                  : TSheetTextLayout::For(net, d.Sheet, d.ResultMode);
  if (d.Texts != nullptr) *d.Texts = texts;
  if (d.TextsFinished != nullptr) *d.TextsFinished = finished;
  // The context gets a bare pointer, so the local shared pointer must stay in scope until the last
  // object is drawn.
  const TDrawContext dc{canvas, d.ViewBox, d.Mode, d.Zoom, d.OffsetX, d.OffsetY, d.Sheet->Kleur, texts.get()};
  if (d.Background) {
    SetCanvasBrushColor(canvas, d.Mode == 1 ? clWhite : d.Sheet->Kleur);
    SetCanvasBrushStyle(canvas, bsSolid);
    canvas.FillRect(canvas.VisibleArea());
  }
  SetCanvasPenMode(canvas, pmCopy);
  SetCanvasPenStyle(canvas, psSolid);
  // Undoes the solid brush of the background fill, so that closed shapes don't fill over what lies
  // beneath.
  SetCanvasBrushStyle(canvas, bsClear);
  if (d.Grids) {
    DrawFineGrid(dc);
    DrawCoarseGrid(dc, d.Sheet->GrofRasterBreedte, d.Sheet->GrofRasterHoogte);
    DrawMapSheetGrid(dc, d.Sheet->KaartBladBreedte, d.Sheet->KaartBladHoogte, d.Sheet->KaartBladRasterBreedte,
                     d.Sheet->KaartBladRasterHoogte, d.Sheet->KaartBladRasterLinks, d.Sheet->KaartBladRasterBoven,
                     d.Sheet->KaartBladNummering);
  }
  for (bool selected : {false, true})
    for (const TKader* f : net.KaderLijst)
      if (f != nullptr && f->Selected == selected) TekenKader(*f, d.Sheet, dc);
  for (bool selected : {false, true})
    for (const TLegenda* l : net.LegendaLijst)
      if (l != nullptr && l->Selected == selected) TekenLegenda(*l, d.Sheet, dc);
  for (bool selected : {false, true})
    for (const TTekst* t : net.TekstLijst)
      if (t != nullptr && t->Selected == selected) TekenTekstObject(*t, d.Sheet, dc);
  // Branches and transformers share one selection pass; with a pass for each list, a selected
  // branch would end up under an unselected transformer.
  for (bool selected : {false, true}) {
    for (const TTak* b : net.TakLijst)
      if (b != nullptr && b->Selected == selected) TekenTak(*b, d.Sheet, dc, d.ResultMode, false, d.View);
    for (const TDwTrafo* t : net.DwTrafoLijst)
      if (t != nullptr && t->Selected == selected) TekenDwTrafo(*t, d.Sheet, dc, d.ResultMode);
  }
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (n == nullptr) continue;
    for (bool selected : {false, true})
      for (const TElement* e : n->ElementLijst)
        if (e != nullptr && e->Selected == selected) TekenElement(*e, d.Sheet, false, dc, d.ResultMode, d.View);
    // A selected node is held back for the next loop, yet its elements are drawn here, so elements
    // of later nodes can't cover it.
    if (!n->Selected) TekenKnooppunt(*n, d.Sheet, dc, d.ResultMode, d.View);
  }
  for (const TKnooppunt* n : net.KnoopLijst)
    if (n != nullptr && n->Selected) TekenKnooppunt(*n, d.Sheet, dc, d.ResultMode, d.View);
  for (bool selected : {false, true})
    for (const TSecundair* s : net.SecundairLijst)
      if (s != nullptr && s->Selected == selected) TekenSecundair(*s, d.Sheet, dc, d.ResultMode, false);
}

}  // namespace wexa
