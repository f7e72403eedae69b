/*
 * Supplies the numbers behind splitting a cable or a node. For a cable it derives the slider
 * range, the boundaries between parts, the boundary nearest to a position and the distance text,
 * all without changing the cable. For a node, MeetLangsRail finds the rail drawn on the sheet,
 * walks over branches, three-winding transformers and elements, and turns each connection point
 * into a percentage. That percentage is also written into the connected objects, so this
 * measurement does change the network's scratch data.
 */
#include "core/windows/network/splitsing.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/drawing/symboolgeometrie.h"
#include "core/engineering/impedanties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

TKabelSplitBereik KabelSplitBereik(const TKabel& kabel) {
  TKabelSplitBereik b;
  b.Lengte = GetCableLength(kabel);
  // Adding 0.99 before cutting off rounds up: 12.3 becomes 13.29 and then 13, while 12 stays 12. A
  // length that is zero, negative or not finite gives an empty range, which also keeps the cast
  // valid.
  b.Max = std::isfinite(b.Lengte) && b.Lengte > 0 ? static_cast<int32_t>(b.Lengte + 0.99) : 0;
  b.Pagina = b.Max / 20;
  b.Positie = b.Max / 2;
  return b;
}

std::vector<double> KabelSnaps(const TKabel& kabel) {
  std::vector<double> snaps;
  double c = 0;
  // Stops before the last part, whose end is the end of the cable. Parts of 100, 50 and 30 m give
  // 100 and 150.
  for (std::size_t i = 0; i + 1 < kabel.Kabeldelen.size(); ++i) {
    c += kabel.Kabeldelen[i]->Lengte;
    snaps.push_back(c);
  }
  return snaps;
}

int32_t SnapAfstand(const std::vector<double>& snaps, int32_t positie) {
  if (snaps.empty()) return positie;
  std::size_t beste = 0;
  // The strict comparison lets the earlier boundary win: with 10 and 20 and position 15, both lie
  // 5 away and 10 stays.
  for (std::size_t i = 1; i < snaps.size(); ++i)
    if (std::abs(snaps[i] - positie) < std::abs(snaps[beste] - positie)) beste = i;
  return static_cast<int32_t>(std::nearbyint(snaps[beste]));
}

std::string KabelAfstandTekst(int32_t positie, double lengte) {
  return std::to_string(positie) + " m " + Vertaal("van") + " " + FormatFloatAuto(lengte) + " m";
}

std::vector<TRailAansluiting> MeetLangsRail(TKnooppunt& k, const TSheet* sheet) {
  std::vector<TRailAansluiting> getekend;
  const TKnooppuntPresentatie* np = nullptr;
  for (const TKardonObjectPresentatie* p : k.Presentaties)
    if (!p->Deleted && p->Sheet == sheet) np = static_cast<const TKnooppuntPresentatie*>(p);
  if (!np) return getekend;
  TRect box{};
  GetNodeSymbolRect(*np, box);
  const bool verticaal = np->Symbool == ksVerticaal;
  const double lengte = verticaal ? box.Bottom - box.Top : box.Right - box.Left;
  // Horizontal rails are measured from the right: a box from 100 to 300 and a point at 250 give
  // (300 - 250) * 100 / 200 = 25. A rail without length gives no number, which neem then leaves
  // out of the list.
  auto maat = [&](TPoint punt) {
    if (lengte <= 0) return std::numeric_limits<double>::quiet_NaN();
    return (verticaal ? punt.Y - box.Top : box.Right - punt.X) * 100.0 / lengte;
  };
  // Leaving to the right of the drawing: right of a vertical rail, above a horizontal one
  // (whose right end is drawn at the top).
  auto rechts = [&](TPoint van, TPoint naar) { return verticaal ? van.X < naar.X : van.Y < naar.Y; };
  auto neem = [&](auto* o, const TKardonObjectPresentatie* p, TPoint punt, TPoint richting) {
    o->DevReal[1] = maat(punt);
    if (std::isfinite(o->DevReal[1]))
      getekend.push_back({o, o->Naam, o->DevReal[1], rechts(punt, richting), p->Visible});
  };
  const double geen = std::numeric_limits<double>::quiet_NaN();
  auto meetTak = [&](TTak* t, int32_t eind) {
    // Cleared first, so that a value from an earlier measurement cannot pass for a place on this
    // rail.
    t->DevReal[1] = geen;
    for (TKardonObjectPresentatie* p : t->Presentaties) {
      auto* tp = static_cast<TTakPresentatie*>(p);
      TPoint punt{};
      // Only the presentation whose own end is tied to this rail counts; the same branch may be
      // drawn elsewhere too.
      if (p->Deleted || (eind == 1 ? tp->FirstKnooppuntPresentatie : tp->SecKnooppuntPresentatie) != np ||
          !GetBranchEndPoint(*t, *tp, eind, punt))
        continue;
      THoekPunt *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
      GetBranchCornerPoints(*tp, eind, p1, p2, p3);
      // The side follows from the second corner point, else from the first; with neither, the
      // direction equals the point itself and Rechts becomes false.
      const TPoint richting = p2 ? TPoint{p2->X, p2->Y} : p1 ? TPoint{p1->X, p1->Y} : punt;
      neem(t, p, punt, richting);
    }
  };
  for (TTak* t : k.FirstTakken) meetTak(t, 1);
  for (TTak* t : k.SecTakken) meetTak(t, 2);
  auto meetDw = [&](std::vector<TDwTrafo*>& lijst, int32_t wikkeling) {
    for (TDwTrafo* d : lijst) {
      d->DevReal[1] = geen;
      for (TKardonObjectPresentatie* p : d->Presentaties) {
        auto* dp = static_cast<TDwTrafoPresentatie*>(p);
        TPoint punt{};
        if (p->Deleted || GetThreeWindingNodePresentation(*dp, wikkeling) != np ||
            !GetThreeWindingEndPoint(*d, *dp, wikkeling, punt))
          continue;
        THoekPunt *p1 = nullptr, *p2 = nullptr, *p3 = nullptr;
        GetThreeWindingCornerPoints(*dp, wikkeling, p1, p2, p3);
        // Without a second corner point the transformer's own position shows the side.
        const TPoint richting = p2 ? TPoint{p2->X, p2->Y} : dp->Positie ? TPoint{dp->Positie->X, dp->Positie->Y} : punt;
        neem(d, p, punt, richting);
      }
    }
  };
  meetDw(k.FirstDwTrafos, 1);
  meetDw(k.SecDwTrafos, 2);
  meetDw(k.ThirdDwTrafos, 3);
  for (TElement* e : k.ElementLijst) {
    e->DevReal[1] = geen;
    for (TKardonObjectPresentatie* p : e->Presentaties) {
      auto* ep = static_cast<TElementPresentatie*>(p);
      if (p->Deleted || ep->KnooppuntPresentatie != np) continue;
      TPoint punt{};
      GetElementConnectionPoint(*e, *ep, punt);
      neem(e, p, punt, TPoint{ep->X, ep->Y});
    }
  }
  return getekend;
}

}  // namespace wexa
