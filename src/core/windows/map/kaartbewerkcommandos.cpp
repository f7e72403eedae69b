/*
 * Carries out the edit commands of the map window. BewerkCommando picks a command by its item
 * name; the command looks up the front network window, tests its conditions and asks the user
 * where needed. Existing objects change between a ToBeChanged call, which may refuse, and the
 * matching Changed call; new objects are built first and freed again if the window refuses them.
 * Work that takes two sessions is joined from an undo marker taken inside the first. A route
 * request may run on a worker, so its answer is tested against the network again before it is
 * applied.
 */
#include "core/windows/map/kaartbewerkcommandos.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

#include "core/drawing/presentatiezoeken.h"
#include "core/editing/kiezers.h"
#include "core/editing/standaarden.h"
#include "core/editing/topologie.h"
#include "core/engineering/geo.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/geometry.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/predicaten.h"
#include "core/model/referenties.h"
#include "core/model/selectie.h"
#include "core/model/tellen.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/windows/map/antwoordwaarden.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/routaraopties.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace kdienst = kaartdienst;

namespace {

// The front network window and its network, or nothing.
struct TBwVoor {
  TKaartNetwerkVenster* w = nullptr;
  TNetwerk* n = nullptr;
  // A front window without a network counts as nothing, so callers test the whole struct and not w
  // alone.
  explicit operator bool() const { return w && n; }
};

TBwVoor BwVoorste(TKaartVenster& kaart) {
  TBwVoor v;
  if (!kaart.NetwerkVensters) return v;
  const auto vensters = kaart.NetwerkVensters();
  if (vensters.empty() || !vensters.front()) return v;
  v.w = vensters.front();
  v.n = v.w->Netwerk();
  return v;
}

// The ground point of the right press and its geographic coordinates (national grid as they
// are, WGS84 as longitude and latitude).
struct TBwPunt {
  double gx = 0, gy = 0, GX = 0, GY = 0;
};

// In coordinate system 1 the ground point is Mercator and is converted, with GY filled before GX
// in the argument order. In any other system the geographic pair is simply the ground pair.
TBwPunt BwGeoVan(const TKaartVenster& kaart, double gx, double gy) {
  TBwPunt p{gx, gy, gx, gy};
  if (kaart.Beeld.CoordSysteem == 1) ConvertMercatorToWGS84(p.GY, p.GX, gx, gy);
  return p;
}

TBwPunt BwDrukpunt(const TKaartVenster& kaart, double sx, double sy) {
  double gx = 0, gy = 0;
  kaart.Grondpunt(sx, sy, gx, gy);
  return BwGeoVan(kaart, gx, gy);
}

void BwHerteken(TKaartVenster& kaart) {
  kaart.BuildScene(false);
  kaart.Render();
  kaart.UpdateActions();
}

TTak* BwEnigeTak(const TNetwerk& n) {
  int32_t totaal = 0, geselecteerd = 0;
  TTak* t = nullptr;
  CountBranchesByPredicate(n, nullptr, 7, AllBranchKinds, totaal, geselecteerd, t);
  return t;
}

// The mask has one bit, that of ekAansluiting, so other element kinds are not counted. The cast
// gives null both when nothing was found and when the element is of another type.
TAansluiting* BwEnigeAansluiting(const TNetwerk& n) {
  int32_t totaal = 0, geselecteerd = 0;
  TElement* e = nullptr;
  CountElementsByPredicate(n, nullptr, 7, uint16_t(1u << ekAansluiting), totaal, geselecteerd, e);
  return dynamic_cast<TAansluiting*>(e);
}

TKnooppunt* BwEnigeKnoop(const TNetwerk& n, int32_t code) {
  int32_t totaal = 0, geselecteerd = 0;
  TKnooppunt* k = nullptr;
  CountNodesByPredicate(n, nullptr, code, totaal, geselecteerd, k);
  return k;
}

// A sheet position clamped to what a presentation holds; a value that is no number keeps the
// start value.
int32_t BwSchermWaarde(int32_t basis, double verschuiving) {
  if (!std::isfinite(verschuiving)) return basis;
  // Rounding and clamping happen in double because casting an out-of-range double to int32_t is
  // undefined. A start of 100 with a shift of 1e12 ends at INT_MAX.
  const double w = std::round(static_cast<double>(basis) + verschuiving);
  return static_cast<int32_t>(std::clamp(w, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The first presentation on the sheet that is not deleted decides: if it is no node presentation
// the result is null and the search does not go on.
TKnooppuntPresentatie* BwPresentatieOp(const TKnooppunt& k, const TSheet* blad) {
  for (TKardonObjectPresentatie* p : k.Presentaties)
    if (p && !p->Deleted && p->Sheet == blad) return dynamic_cast<TKnooppuntPresentatie*>(p);
  return nullptr;
}

// Where a node made at ground point g goes on the sheet: beside the nearest shown placed node
// of the sheet, scaled as the map is; the sheet's middle without one.
TPoint NewNodeSheetPosition(TKaartVenster& kaart, TKaartNetwerkVenster* w, const TNetwerk& n, const TSheet& blad,
                            double gx, double gy) {
  TPoint uit = blad.NetwerkSheet.M;
  const TZichtFilter f = kaart.Filter();
  const TKnooppunt* beste = nullptr;
  const TKnooppuntPresentatie* bp = nullptr;
  double afstand = 0;
  for (const TKnooppunt* k : n.KnoopLijst) {
    // A zero GX or GY marks a node without a geographic place; it has no ground point to measure
    // from.
    if (!k || k->GX == 0 || k->GY == 0 || !IsObjectShown(k, w, f)) continue;
    const TKnooppuntPresentatie* p = BwPresentatieOp(*k, &blad);
    if (!p) continue;
    const double a = std::hypot(gx - k->IX, gy - k->IY);
    // The strict comparison keeps the first node in list order when two are equally near.
    if (!beste || a < afstand) beste = k, bp = p, afstand = a;
  }
  if (!beste) return uit;
  // The shift on the ground is scaled by the neighbour's sheet position over the ground
  // coordinate. With gx 200, a neighbour at IX 150 and sheet X 400, the shift is 50 * 400 / 200 =
  // 100, so X becomes 500. A zero coordinate gives no shift, which avoids dividing by zero.
  uit.X = BwSchermWaarde(bp->X, gx != 0 ? (gx - beste->IX) * bp->X / gx : 0.0);
  // The sign is reversed because ground Y grows upwards and sheet Y downwards. With gy 400, IY 300
  // and sheet Y 200 the shift is -50, giving 150.
  uit.Y = BwSchermWaarde(bp->Y, gy != 0 ? -(gy - beste->IY) * bp->Y / gy : 0.0);
  return uit;
}

bool PMNieuwKnooppunt(TKaartVenster& kaart) {
  const TBwVoor v = BwVoorste(kaart);
  TSheet* blad = v ? const_cast<TSheet*>(v.w->ActiveSheet()) : nullptr;
  if (!v || !blad) return false;
  const TBwPunt g = BwDrukpunt(kaart, kaart.MouseRightDownX, kaart.MouseRightDownY);
  TKnooppunt* k = CreateNode(v.n);
  k->Revision = Now();
  k->GX = g.GX, k->GY = g.GY;
  k->IX = g.gx, k->IY = g.gy;
  // Asked for before the node gets its presentation: a node without one is passed over, so the new
  // node, at distance zero from its own point, cannot become its own neighbour.
  const TPoint plek = NewNodeSheetPosition(kaart, v.w, *v.n, *blad, g.gx, g.gy);
  TKnooppuntPresentatie* p = AddNodePresentation(k, blad, plek.X, plek.Y);
  // The first node made here takes the network window's own default.
  k->Unom = kaart.LastUnom > 0 ? kaart.LastUnom : 0.398;
  ApplyNodePresentationDefaults(*p);
  // Node and presentation are offered to the window together. On refusal the node is freed here
  // and LastUnom keeps its old value.
  if (!v.w->AddOneKardonObject(k, p)) {
    FreeNode(k);
    BwHerteken(kaart);
    return false;
  }
  // Read back from the node after the add, so the voltage it then holds becomes the default for
  // the next one.
  kaart.LastUnom = k->Unom;
  BwHerteken(kaart);
  return true;
}

// Makes a cable or a connection between the two nodes selected on the active sheet; without
// exactly such a pair nothing is made. Both kinds share the presentation and the hand-over to the
// window, and differ in their parts and in how they are freed.
bool PMNieuweTak(TKaartVenster& kaart, bool kabel) {
  const TBwVoor v = BwVoorste(kaart);
  TSheet* blad = v ? const_cast<TSheet*>(v.w->ActiveSheet()) : nullptr;
  TKnooppunt *a = nullptr, *b = nullptr;
  if (!v || !blad || !GetTwoSelectedNodes(*v.n, blad, a, b) || !a || !b) return false;
  if (kabel) {
    // The cable runs from the node nearer the supply.
    DetermineSupplyOrder(*v.n);
    // Volgnummer is read only after DetermineSupplyOrder has run. With a at 7 and b at 3 the two
    // swap; equal numbers keep the order of the selection.
    if (b->Volgnummer < a->Volgnummer) std::swap(a, b);
  }
  TTak* t = kabel ? static_cast<TTak*>(CreateCable(v.n, a, b)) : static_cast<TTak*>(CreateConnection(v.n, a, b));
  t->Revision = Now();
  TTakPresentatie* p = AddBranchPresentation(t, blad);
  // Both ends are tied to the node presentations on this same sheet, since a node can have
  // presentations on several sheets.
  p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(a, blad));
  p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(b, blad));
  ApplyBranchPresentationDefaults(*p);
  if (kabel) {
    auto* c = static_cast<TKabel*>(t);
    TKabeldeel* deel = AddCablePart(c, false);
    ApplyDefaultCableType(*deel, *c);
    // The starting length is the distance between the end nodes in whole units, 123.6 becoming
    // 124. A distance that is no finite number is stored as 0.
    const double l = std::round(GetCableEndNodesGeoDistance(c));
    deel->Lengte = std::isfinite(l) ? l : 0;
  } else {
    AddConnectionPart(static_cast<TVerbinding*>(t));
  }
  if (!v.w->AddOneKardonObject(t, p)) {
    if (kabel) FreeCable(static_cast<TKabel*>(t));
    else FreeConnection(static_cast<TVerbinding*>(t));
    BwHerteken(kaart);
    return false;
  }
  BwHerteken(kaart);
  return true;
}

// The neighbours of the node that have no geographic place, each once.
std::vector<TKnooppunt*> AddUnplacedNeighbours(const TKnooppunt& s) {
  std::vector<TKnooppunt*> uit;
  // The node can be the first or the second end of a branch, so both lists are walked and the
  // opposite end is offered. Parallel branches offer the same neighbour more than once, hence the
  // search before adding.
  auto voeg = [&](TKnooppunt* k) {
    if (k && k->GX == 0 && k->GY == 0 && std::find(uit.begin(), uit.end(), k) == uit.end()) uit.push_back(k);
  };
  for (const TTak* t : s.FirstTakken)
    if (t) voeg(t->SecKnoop);
  for (const TTak* t : s.SecTakken)
    if (t) voeg(t->FirstKnoop);
  return uit;
}

bool PMPlaatsKnooppunt(TKaartVenster& kaart) {
  const TBwVoor v = BwVoorste(kaart);
  if (!v) return false;
  std::vector<TKnooppunt*> kandidaten;
  // With a single node found, only its unplaced neighbours are offered; otherwise all unplaced
  // nodes of the network are.
  if (TKnooppunt* s = BwEnigeKnoop(*v.n, 0)) {
    kandidaten = AddUnplacedNeighbours(*s);
    if (kandidaten.empty()) {
      UI().MessageDlg(Vertaal("Geen ongeplaatste nevenknooppunten aanwezig."), TMsgDlgType::mtInformation, mbOK);
      return false;
    }
  } else {
    for (TKnooppunt* k : v.n->KnoopLijst)
      if (k && k->GX == 0 && k->GY == 0) kandidaten.push_back(k);
    if (kandidaten.empty()) {
      UI().MessageDlg(Vertaal("Geen ongeplaatste knooppunten aanwezig."), TMsgDlgType::mtInformation, mbOK);
      return false;
    }
  }
  std::vector<TKnooppunt*> gekozen;
  const std::string caption = LowerCaseCapitalizeFirstLetter(GetNodeWord()) + " " + Vertaal("plaatsen");
  bool veranderd = false;
  if (PickNodeFromList(kandidaten, caption, gekozen) && !gekozen.empty() &&
      v.w->GeografieExternalToBeChanged(gekozen.front())) {
    // One session over every node that is placed, so that its undo puts them all back.
    for (std::size_t i = 1; i < gekozen.size(); ++i) v.w->GeografieExternalAlsoChanged(gekozen[i]);
    const TBwPunt g = BwDrukpunt(kaart, kaart.MouseRightDownX, kaart.MouseRightDownY);
    // All chosen nodes get the same point, that of the right press. Geographic and ground
    // coordinates are set together so that the two pairs keep describing one place.
    for (TKnooppunt* k : gekozen) {
      k->GX = g.GX, k->GY = g.GY;
      k->IX = g.gx, k->IY = g.gy;
    }
    v.w->GeografieExternalChanged();
    veranderd = true;
  }
  BwHerteken(kaart);
  return veranderd;
}

bool PMPlaatskader(TKaartVenster& kaart) {
  const TBwVoor v = BwVoorste(kaart);
  if (!v) return false;
  const double x = kaart.MouseRightDownX, y = kaart.MouseRightDownY;
  // The frame is a square of 150 screen units with the press as its first corner: a press at (100,
  // 80) gives (100, 80), (250, 80), (250, 230) and (100, 230). Each corner is converted by itself,
  // so the size on the ground follows from the current view.
  const TBwPunt hoeken[4] = {BwDrukpunt(kaart, x, y), BwDrukpunt(kaart, x + 150, y),
                             BwDrukpunt(kaart, x + 150, y + 150), BwDrukpunt(kaart, x, y + 150)};
  std::vector<TKardonObject*> kandidaten;
  for (TKader* k : v.n->KaderLijst)
    if (k && k->GeoSeriesLijst.empty()) kandidaten.push_back(k);
  if (kandidaten.empty()) {
    UI().MessageDlg(Vertaal("Geen ongeplaatste kaders aanwezig."), TMsgDlgType::mtInformation, mbOK);
    return false;
  }
  const std::string caption = LowerCaseCapitalizeFirstLetter(GetFrameWord()) + " " + Vertaal("plaatsen");
  // The static cast holds because only TKader objects were put in the candidate list; a null pick
  // is caught by the next test.
  auto* kader = static_cast<TKader*>(PickObjectFromList(kandidaten, caption));
  bool veranderd = false;
  if (kader && v.w->GeografieExternalToBeChanged(kader)) {
    TGeoSerie serie;
    // The series holds plain pointers, so these points live on in the frame after the local series
    // has been moved into it.
    for (const TBwPunt& h : hoeken) serie.push_back(new TGeoPunt{h.GX, h.GY, h.gx, h.gy});
    kader->GeoSeriesLijst.push_back(std::move(serie));
    v.w->GeografieExternalChanged();
    veranderd = true;
  }
  BwHerteken(kaart);
  return veranderd;
}

std::string BwLengteTekst(double l) { return Vertaal("Lengte") + ": " + FormatFloatDecimals(1, false, l) + " m"; }

bool BwOvernemen(double l) {
  return UI().MessageDlg(BwLengteTekst(l) + "\r\n" + Vertaal("Overnemen") + "?", TMsgDlgType::mtConfirmation,
                         mbYesNo) == mrYes;
}

bool PMCalcTracee(TKaartVenster& kaart) {
  const TBwVoor v = BwVoorste(kaart);
  if (!v) return false;
  const TKaartBeeld& b = kaart.Beeld;
  if (TTak* t = BwEnigeTak(*v.n)) {
    auto* kabel = dynamic_cast<TKabel*>(t);
    auto* verbinding = dynamic_cast<TVerbinding*>(t);
    if (!kabel && !verbinding) return false;
    double l = 0;
    // The length comes from the first source that applies: the straight line between the end nodes
    // when there is no route at all, the series of the branch itself, or the routes of the cable
    // parts added up. Without a route and with an unplaced end node it stays 0.
    if (CountBranchGeoSeries(t) < 1) {
      const TKnooppunt *a = t->FirstKnoop, *z = t->SecKnoop;
      if (a && z && a->GX != 0 && a->GY != 0 && z->GX != 0 && z->GY != 0) l = MapDistance(b, a->IX, a->IY, z->IX, z->IY);
    } else if (!t->GeoSeriesLijst.empty()) {
      for (const TGeoSerie& s : t->GeoSeriesLijst) l += GeoSeriesLength(b, s);
    } else if (kabel) {
      for (const TKabeldeel* d : kabel->Kabeldelen)
        if (d) l += GeoSeriesLength(b, d->GeoSerie);
    }
    // A length can be taken over by a cable with parts or by a connection of exactly one part. A
    // connection of several parts gives no rule for dividing the total, so its length is only
    // shown.
    const bool deelbaar = kabel ? !kabel->Kabeldelen.empty() : verbinding->Verbindingdelen.size() == 1;
    if (!deelbaar) {
      UI().MessageDlg(BwLengteTekst(l), TMsgDlgType::mtInformation, mbOK);
      return false;
    }
    if (!BwOvernemen(l) || !v.w->ElektroExternalToBeChanged(t)) return false;
    if (kabel) {
      // Each part with a route of its own takes that route's length.
      for (TKabeldeel* d : kabel->Kabeldelen)
        if (d && !d->GeoSerie.empty()) d->Lengte = RoundToDecimalPlaces(0, GeoSeriesLength(b, d->GeoSerie));
    } else {
      // There is exactly one part here, so it takes the whole length, 87.6 becoming 88.
      verbinding->Verbindingdelen.front()->Lengte = std::round(l);
    }
    v.w->ElektroExternalChanged();
    BwHerteken(kaart);
    return true;
  }
  // Reached only when no single branch was found. The length is that of the element's own route
  // or, without one, the straight line to its node.
  TAansluiting* a = BwEnigeAansluiting(*v.n);
  if (!a) return false;
  double l = GeoSeriesLength(b, a->GeoSerie);
  if (a->GeoSerie.empty() && a->Knooppunt) l = MapDistance(b, a->IX, a->IY, a->Knooppunt->IX, a->Knooppunt->IY);
  if (!BwOvernemen(l) || !v.w->ElektroExternalToBeChanged(a)) return false;
  a->Lengte = std::round(l);
  v.w->ElektroExternalChanged();
  BwHerteken(kaart);
  return true;
}

bool PMSetGeoFromRoute(TKaartVenster& kaart) {
  std::optional<TTraceVerzoek> verzoek = TraceVerzoek(kaart);
  if (!verzoek) return false;
  const kdienst::TDienstInstellingen d = kdienst::DienstInstellingen(kaart.Opties);
  // Both paths below share this call. The settings are captured by value, so a worker thread does
  // not read the window's options. A missing service is thrown as an error and so ends up as a
  // failed request, like any other exception.
  auto vraag = [d](const kdienst::PlanParams& p, const std::atomic<bool>* afbreken) {
    auto transport = kdienst::MaakTransport(d);
    transport->Afbreken = afbreken;
    auto dienst = kdienst::OpenRoutingService(d, {}, transport);
    if (!dienst) throw kdienst::TDienstFout("Geen geldig adres voor de routedienst");
    return dienst->Plan(p);
  };
  TDienstWerker* werker = kaart.DienstWerker ? kaart.DienstWerker() : nullptr;
  // Without a worker the request blocks here and the result tells whether the cable was changed.
  if (!werker) {
    std::optional<kdienst::PlanResult> r;
    bool gelukt = true;
    try {
      r = vraag(verzoek->Params, nullptr);
    } catch (const std::exception&) {
      gelukt = false;
    }
    return TraceToepassen(kaart, *verzoek, r, gelukt);
  }
  // Off the user-interface thread; the answer is applied there when it comes.
  TKaartVenster* k = &kaart;
  // The request is copied into the task because the local one is gone when the task runs. The
  // window pointer is used only in the returned continuation, not during the request itself, and
  // must still be valid then.
  werker->Zet([vraag, verzoek = *verzoek, k](const std::atomic<bool>& afbreken) -> TDienstWerker::TVervolg {
    std::optional<kdienst::PlanResult> r;
    bool gelukt = true;
    try {
      r = vraag(verzoek.Params, &afbreken);
    } catch (const std::exception&) {
      gelukt = false;
    }
    // An aborted request returns no continuation, so neither a route nor a failure message
    // follows.
    if (afbreken) return nullptr;
    return [k, verzoek, r = std::move(r), gelukt] { TraceToepassen(*k, verzoek, r, gelukt); };
  });
  // True here means that the request was queued; the cable has not changed yet and the answer may
  // still be rejected.
  return true;
}

bool PMInlussen(TKaartVenster& kaart) {
  TKabel* c = kaart.InlusKabel;
  TKnooppunt* k = kaart.InlusKnpt;
  if (!c || !k || !c->FirstKnoop || !c->SecKnoop) return false;
  // The three voltages must be exactly equal. Comparing the first end with the other two is
  // enough: ends at 10 and 10 with a node at 0.4 are refused.
  if (c->FirstKnoop->Unom != c->SecKnoop->Unom || c->FirstKnoop->Unom != k->Unom) {
    UI().MessageDlg(Vertaal("Knooppuntspanningen zijn ongelijk"), TMsgDlgType::mtWarning, mbOK);
    return false;
  }
  return LoopInCable(kaart, c, k, kaart.InlusGX, kaart.InLusGY);
}

// The window still shows this network and the branch is still in it (an answer may come
// after the window closed or the cable went).
bool BwNogAanwezig(TKaartVenster& kaart, const TKaartNetwerkVenster* w, const TTak* t) {
  // The window and branch passed in may no longer exist, so they are compared as addresses and
  // never dereferenced; only windows from the current list are.
  if (!kaart.NetwerkVensters) return false;
  for (TKaartNetwerkVenster* v : kaart.NetwerkVensters())
    if (v == w && v->Netwerk())
      return std::find(v->Netwerk()->TakLijst.begin(), v->Netwerk()->TakLijst.end(), t) != v->Netwerk()->TakLijst.end();
  return false;
}

}  // namespace

double GeoSeriesLength(const TKaartBeeld& b, const TGeoSerie& serie) {
  double l = 0;
  for (std::size_t i = 1; i < serie.size(); ++i) {
    const TGeoPunt *p = serie[i - 1], *q = serie[i];
    // A point without positive internal coordinates has no place, and both segments that touch it
    // are left out rather than bridged. Of four points with the second unplaced, only the stretch
    // from the third to the fourth counts.
    if (p && q && p->IX > 0 && p->IY > 0 && q->IX > 0 && q->IY > 0) l += MapDistance(b, p->IX, p->IY, q->IX, q->IY);
  }
  return l;
}

// Returns the distance along the cable to the given point. The coordinates go in and out: near a
// route point they are moved onto it, otherwise they stay as given. The route itself may gain a
// point, so the caller must have the geography session open.
double FindLoopInPoint(TKaartVenster& kaart, TKabel& kabel, double& px, double& py) {
  const TKaartBeeld& b = kaart.Beeld;
  double D = 0, S = 0, mx = 0, my = 0;
  ConvertToMapCoordinates(b.CoordSysteem, mx, my, px, py);
  // The tolerance scales with mpix and shrinks as zz grows: with mpix 2 it is 6 for zz 0 and 3 for
  // zz 1.
  const double t = (1 - b.zz / 2) * 3 * b.mpix;
  for (TKabeldeel* deel : kabel.Kabeldelen) {
    if (!deel) continue;
    // S adds the stored part lengths and D the lengths measured on the map. A hit at the end of a
    // part returns S: with stored lengths 100 and 60, a point within 5 of the second part's end
    // gives 160.
    S += deel->Lengte;
    TGeoSerie& s = deel->GeoSerie;
    if (!s.empty() && s.back() && GeoDistance(b, px, py, s.back()->X, s.back()->Y) < 5) {
      px = s.back()->X, py = s.back()->Y;
      return S;
    }
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      const TGeoPunt *p0 = s[i], *p1 = s[i + 1];
      if (!p0 || !p1) continue;
      const double segment = MapDistance(b, p0->IX, p0->IY, p1->IX, p1->IY);
      // Tested before the segment itself, so a point within 1 of an existing route point reuses
      // that point and no near-duplicate is inserted.
      if (GeoDistance(b, px, py, p1->X, p1->Y) < 1) {
        px = p1->X, py = p1->Y;
        return D + segment;
      }
      if (IsPointNearSegment(mx, my, p0->IX, p0->IY, p1->IX, p1->IY, t)) {
        // The point lies on this segment: the distance runs to it, not to the segment's end.
        const double dx = p1->IX - p0->IX, dy = p1->IY - p0->IY, l2 = dx * dx + dy * dy;
        // The fraction of the segment at which the point projects, held between its ends. From (0,
        // 0) to (10, 0) a point at x 4 gives 0.4; a segment of zero length gives 0 instead of a
        // division by zero.
        const double f = l2 > 0 ? std::clamp(((mx - p0->IX) * dx + (my - p0->IY) * dy) / l2, 0.0, 1.0) : 0.0;
        const double deel0 = MapDistance(b, p0->IX, p0->IY, p0->IX + f * dx, p0->IY + f * dy);
        // A route point is added only inside the route, not on the segments at its ends.
        if (i > 0 && i + 2 < s.size()) {
          // With five route points, segments 1 and 2 qualify and segments 0 and 3 do not. The
          // point added is the given one, not its projection, and it goes between the two ends of
          // the segment. The loop is left right after, so the grown series is not walked further.
          const TBwPunt g = BwGeoVan(kaart, mx, my);
          s.insert(s.begin() + static_cast<std::ptrdiff_t>(i + 1), new TGeoPunt{g.GX, g.GY, mx, my});
        }
        return D + deel0;
      }
      D += segment;
    }
  }
  // Nothing was near enough: the result is the full measured length and the coordinates are
  // unchanged.
  return D;
}

bool LoopInCable(TKaartVenster& kaart, TKabel* kabel, TKnooppunt* knooppunt, double px, double py) {
  TKaartNetwerkVenster* w = kaart.OnTopNetwerkform;
  if (!w || !kabel || !knooppunt || !w->Netwerk()) return false;
  if (!w->GeografieExternalToBeChanged(kabel)) return false;
  // The marker is taken while the route session is open, so that joining from it later covers this
  // session and the split.
  const void* sessie = w->UndoMarker();
  // The series are put in order first, because the distance is added up from the first part
  // onwards.
  OrderBranchGeoSeries(kabel, false);
  const double d = FindLoopInPoint(kaart, *kabel, px, py);
  // The route session is closed before the split starts. The split gets px and py as
  // FindLoopInPoint left them, so it uses the same point that the distance belongs to.
  w->GeografieExternalChanged();
  const bool ok = w->GeoGrafischInlussen(kabel, px, py, d, knooppunt);
  if (ok) {
    w->JoinExternalSessions(sessie);  // the route and the split undo as one step
  } else {
    w->MEditUndo();  // the split was refused: the route goes back as it was
  }
  // Done after a split and after an undo alike, before the redraw reads the coordinates.
  ZetInterneCoordinaten(w->Netwerk(), kaart.Beeld.CoordSysteem);
  BwHerteken(kaart);
  return ok;
}

// Builds a request only for a single cable with parts whose end nodes both have valid RD
// coordinates. The request keeps bare pointers to window and cable, which must be tested again
// before the answer is applied.
std::optional<TTraceVerzoek> TraceVerzoek(TKaartVenster& kaart) {
  const TBwVoor v = BwVoorste(kaart);
  if (!v) return std::nullopt;
  auto* c = dynamic_cast<TKabel*>(BwEnigeTak(*v.n));
  if (!c || c->Kabeldelen.empty() || !c->FirstKnoop || !c->SecKnoop) return std::nullopt;
  const TKnooppunt &a = *c->FirstKnoop, &z = *c->SecKnoop;
  if (!IsValidRDCoordinate(a.GX, a.GY) || !IsValidRDCoordinate(z.GX, z.GY)) return std::nullopt;
  TTraceVerzoek r;
  r.Venster = v.w;
  r.Kabel = c;
  r.Params = kdienst::TweePuntVerzoek(kdienst::DienstInstellingen(kaart.Opties), a.GX, a.GY, z.GX, z.GY,
                                      kdienst::PlanMode::Optimal, kdienst::Modality::Pedestrian, false);
  return r;
}

bool TraceToepassen(TKaartVenster& kaart, const TTraceVerzoek& v, const std::optional<kdienst::PlanResult>& r,
                    bool gelukt) {
  if (!gelukt) {
    UI().MessageDlg(Vertaal("Geen route kunnen berekenen t.b.v. kabeltracé"), TMsgDlgType::mtInformation, mbOK);
    return false;
  }
  // Fewer than two points make no line; this ends without a message, unlike a failed request.
  if (!r || !r->Geometry || r->Geometry->size() < 2) return false;
  TKabel* c = v.Kabel;
  // The presence test must come first: the later conditions dereference the cable, which may have
  // been removed while the request ran.
  if (!BwNogAanwezig(kaart, v.Venster, c) || c->Kabeldelen.empty() || !c->Kabeldelen.front() || !c->FirstKnoop ||
      !c->SecKnoop)
    return false;
  // The course and its length are checked as the cable's dialog checks them before anything
  // changes: an answer cannot set what a user could not type.
  std::vector<TGeoPunt> punten;
  double l = 0;
  std::string reden;
  if (!KabelKoersUitRoute(kaart.Beeld, *c, *r->Geometry, punten, l, reden)) {
    UI().MessageDlg(reden, TMsgDlgType::mtError, mbOK);
    return false;
  }
  TKaartNetwerkVenster* w = v.Venster;
  if (!w->GeografieExternalToBeChanged(c)) return false;
  const void* sessie = w->UndoMarker();
  TGeoSerie& s = c->Kabeldelen.front()->GeoSerie;
  // The series owns its points, so the old ones are deleted before the list is cleared, and only
  // once the session has been granted. The new ones are separate copies because the checked points
  // are local.
  for (TGeoPunt* p : s) delete p;
  s.clear();
  for (const TGeoPunt& p : punten) s.push_back(new TGeoPunt(p));
  w->GeografieExternalChanged();
  // The length needs a session of its own, opened after the geography session has closed. If it is
  // refused, the new course stays, the old length is kept and the result is still true.
  if (w->ElektroExternalToBeChanged(c)) {
    c->Kabeldelen.front()->Lengte = l;
    w->ElektroExternalChanged();
    w->JoinExternalSessions(sessie);  // course and length undo as one step
  }
  BwHerteken(kaart);
  return true;
}

// This list must name the same items as BewerkCommando below; a new command has to be added to
// both.
bool IsBewerkCommando(std::string_view item) {
  return item == "PMNieuwKnooppunt" || item == "PMNieuwKabel" || item == "PMNieuwVerbinding" ||
         item == "PMPlaatsKnooppunt" || item == "PMPlaatskader" || item == "PMCalcTracee" ||
         item == "PMSetGeoFromRoute" || item == "PMInlussen";
}

// False means either an unknown item or a command that did not go through; IsBewerkCommando tells
// the two apart. The two items for a new cable and a new connection share one function and differ
// only in its flag.
bool BewerkCommando(TKaartVenster& kaart, std::string_view item) {
  if (item == "PMNieuwKnooppunt") return PMNieuwKnooppunt(kaart);
  if (item == "PMNieuwKabel") return PMNieuweTak(kaart, true);
  if (item == "PMNieuwVerbinding") return PMNieuweTak(kaart, false);
  if (item == "PMPlaatsKnooppunt") return PMPlaatsKnooppunt(kaart);
  if (item == "PMPlaatskader") return PMPlaatskader(kaart);
  if (item == "PMCalcTracee") return PMCalcTracee(kaart);
  if (item == "PMSetGeoFromRoute") return PMSetGeoFromRoute(kaart);
  if (item == "PMInlussen") return PMInlussen(kaart);
  return false;
}

}  // namespace wexa
