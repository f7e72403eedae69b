#include "core/exchange/bladkopie.h"

#include <algorithm>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenbereik.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/checked.h"

namespace wexa {

std::function<std::string(const TNetwerk&, const TSheet&, int32_t, bool, bool, TWexaView)> SheetPictureHook;

TSheetPictureGeometry SheetPictureGeometry(const TRect& extent, int32_t size) {
  TSheetPictureGeometry g;
  const int32_t w = std::max(1, extent.Right - extent.Left);
  const int32_t h = std::max(1, extent.Bottom - extent.Top);
  g.Zoom = std::min({static_cast<float>(size) / static_cast<float>(w), static_cast<float>(size) / static_cast<float>(h),
                     10.0f});
  g.Box = {extent.Left - w / 100 - 5, extent.Top - h / 100 - 5, extent.Right + w / 100 + 5,
           extent.Bottom + h / 100 + 5};
  const double z = g.Zoom;
  g.OffsetX = RoundHalfEven<int32_t>(-(g.Box.Left * z));
  g.OffsetY = RoundHalfEven<int32_t>(-(g.Box.Top * z));
  g.Width = RoundHalfEven<int32_t>((g.Box.Right - g.Box.Left) * z);
  g.Height = RoundHalfEven<int32_t>((g.Box.Bottom - g.Box.Top) * z);
  return g;
}

namespace {

template <class P>
const P* BladkopiePresentation(const TKardonObject& object, const TSheet& sheet) {
  for (const TKardonObjectPresentatie* p : object.Presentaties)
    if (p != nullptr && !p->Deleted && p->Sheet == &sheet) return dynamic_cast<const P*>(p);
  return nullptr;
}

void BladkopieAddCorners(TDrawingExtent& e, const std::vector<THoekPunt*>& corners) {
  for (const THoekPunt* c : corners)
    if (c != nullptr) e.AddPoint(c->X, c->Y);
}

void BladkopieAddNode(TDrawingExtent& e, const TKnooppuntPresentatie* p) {
  if (p != nullptr) e.AddPoint(p->X, p->Y);
}

}  // namespace

bool GetSheetDrawingExtent(const TNetwerk& network, const TSheet& sheet, bool onlySelected, TRect& extent) {
  TDrawingExtent e;
  auto takes = [onlySelected](const TKardonObject* o) { return o != nullptr && (!onlySelected || o->Selected); };
  for (const TKnooppunt* n : network.KnoopLijst) {
    if (n == nullptr) continue;
    const auto* np = BladkopiePresentation<TKnooppuntPresentatie>(*n, sheet);
    if (takes(n) && np != nullptr) {
      TRect symbol{};
      GetNodeSymbolRect(*np, symbol);
      e.AddRect(symbol);
    }
    for (const TElement* el : n->ElementLijst) {
      if (!takes(el)) continue;
      if (const auto* ep = BladkopiePresentation<TElementPresentatie>(*el, sheet)) {
        BladkopieAddNode(e, ep->KnooppuntPresentatie);
        TRect symbol{};
        GetElementSymbolRect(*el, *ep, symbol);
        e.AddRect(symbol);
      }
    }
  }
  for (const TTak* b : network.TakLijst) {
    if (!takes(b)) continue;
    if (const auto* p = BladkopiePresentation<TTakPresentatie>(*b, sheet)) {
      BladkopieAddNode(e, p->FirstKnooppuntPresentatie);
      BladkopieAddNode(e, p->SecKnooppuntPresentatie);
      BladkopieAddCorners(e, p->FirstHoeken);
      BladkopieAddCorners(e, p->SecHoeken);
    }
  }
  for (const TDwTrafo* t : network.DwTrafoLijst) {
    if (!takes(t)) continue;
    if (const auto* p = BladkopiePresentation<TDwTrafoPresentatie>(*t, sheet)) {
      if (p->Positie != nullptr) e.AddPoint(p->Positie->X, p->Positie->Y);
      BladkopieAddNode(e, p->FirstKnooppuntPresentatie);
      BladkopieAddNode(e, p->SecKnooppuntPresentatie);
      BladkopieAddNode(e, p->ThirdKnooppuntPresentatie);
      BladkopieAddCorners(e, p->FirstHoeken);
      BladkopieAddCorners(e, p->SecHoeken);
      BladkopieAddCorners(e, p->ThirdHoeken);
    }
  }
  for (const TTekst* t : network.TekstLijst)
    if (takes(t))
      if (const auto* p = BladkopiePresentation<TTekstPresentatie>(*t, sheet)) e.AddPoint(p->X, p->Y);
  for (const TKader* f : network.KaderLijst)
    if (takes(f))
      if (const auto* p = BladkopiePresentation<TKaderPresentatie>(*f, sheet)) BladkopieAddCorners(e, p->Hoeken);
  for (const TLegenda* l : network.LegendaLijst)
    if (takes(l))
      if (const auto* p = BladkopiePresentation<TLegendaPresentatie>(*l, sheet)) {
        e.AddPoint(p->X1, p->Y1);
        e.AddPoint(p->X2, p->Y2);
      }
  if (!e.Found) return false;
  extent = e.Rect;
  return true;
}

}  // namespace wexa
