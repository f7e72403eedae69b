// The network window's selection commands over the topology (isolated parts, meshes,
// protection groups, routes, the supply route), the alignment and layout reset of the
// selection, a bend in a line, and the network's information table.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/editing/geleidereilanden.h"
#include "core/editing/schikken.h"
#include "core/editing/selecteren.h"
#include "core/editing/slepen.h"
#include "core/editing/topologie.h"
#include "core/editing/undo.h"
#include "core/exchange/rekenrapporten.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Mode 1 makes the whole network the scope of a selection command; any other mode, or missing
// options, means the active sheet alone. The commands pass the same choice to DeselectObjects as 1
// or 0.
bool InHetNetwerk() { return ProgramOptions && ProgramOptions->SelecteerMode == 1; }

// In network scope the sheet is ignored and one sheet that shows the object is enough. In sheet
// scope at least one presentation must be visible on the given sheet.
bool Zichtbaar(const TKardonObject* o, const TSheet* sheet, bool netwerk) {
  if (netwerk) return GetFirstVisibleSheet(o) != nullptr;
  for (const TKardonObjectPresentatie* p : o->Presentaties)
    if (IsPresentationVisibleOnSheet(p, sheet)) return true;
  return false;
}

// The selected nodes and elements in node-list order, each node followed by its elements.
std::vector<TKardonObject*> GeselecteerdeKnopenEnElementen(const TNetwerk& n, const TSheet* sheet, bool netwerk) {
  std::vector<TKardonObject*> lijst;
  for (TKnooppunt* k : n.KnoopLijst) {
    // Node and elements are tested separately, so a selected element still enters the list when
    // its node is unselected or hidden.
    if (k->Selected && Zichtbaar(k, sheet, netwerk)) lijst.push_back(k);
    for (TElement* e : k->ElementLijst)
      if (e->Selected && Zichtbaar(e, sheet, netwerk)) lijst.push_back(e);
  }
  return lijst;
}

// Resets RouteInt on the nodes that the route just selected did not take in. It reads the Selected
// flags, so it has to run after the route selection and before the drawing.
void WisRouteBuitenSelectie(TNetwerk& n) {
  for (TKnooppunt* k : n.KnoopLijst)
    if (!k->Selected) k->RouteInt = 0;
}

}  // namespace

// Common ending of the selection commands: the network is drawn first, then the change of
// selection is announced and the window refreshed. Commands stopped by their opening guard call
// Ververs alone.
void TNetwerkVenster::SelectieAf() {
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

void TNetwerkVenster::MSelecteerEiland() {
  if (!ActiveSheet || Rekent()) return Ververs();
  // The old selection has to go before the search, because the test at the end takes whatever is
  // still selected as an island that was found.
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  if (InHetNetwerk()) SelectConductorIslandsInNetwork(*netwerk_, false);
  else SelectConductorIslandsOnSheet(*netwerk_, ActiveSheet, false);
  SelectieAf();
  // An empty selection alone would look as if the command did nothing.
  if (!IetsGeselecteerd(InHetNetwerk()))
    UI().MessageDlg(Vertaal("Er zijn geen eilanden: elk deel van het netwerk wordt gevoed."),
                    TMsgDlgType::mtInformation, mbOK);
}

void TNetwerkVenster::MSelecteerMaas() {
  if (!ActiveSheet || Rekent()) return Ververs();
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  // The meshes are worked out again on every call, before either selection function picks from
  // them, so an edit made since the last call is taken into account.
  DetermineMeshes(*netwerk_, false);
  if (InHetNetwerk()) SelectMeshesInNetwork(*netwerk_);
  else SelectMeshesOnSheet(*netwerk_, ActiveSheet);
  SelectieAf();
  if (!IetsGeselecteerd(InHetNetwerk()))
    UI().MessageDlg(Vertaal("Er zijn geen mazen: het netwerk is radiaal."), TMsgDlgType::mtInformation, mbOK);
}

void TNetwerkVenster::MSelecteerGroep() {
  if (!ActiveSheet || Rekent()) return Ververs();
  // Nothing is deselected beforehand, unlike in the neighbouring commands: the current selection
  // is the starting point from which the group is found.
  if (InHetNetwerk()) SelectGroupInNetwork(*netwerk_);
  else SelectGroupOnSheet(*netwerk_, ActiveSheet);
  SelectieAf();
}

void TNetwerkVenster::MSelecteerRoute() {
  if (!ActiveSheet || Rekent()) return Ververs();
  const bool netwerk = InHetNetwerk();
  // The two ends are collected while their Selected flags still stand; after the deselection below
  // they could no longer be found.
  const std::vector<TKardonObject*> twee = GeselecteerdeKnopenEnElementen(*netwerk_, ActiveSheet, netwerk);
  // A route needs exactly two ends. With one or three objects selected the command stops here and
  // leaves the selection as it was.
  if (twee.size() != 2) return SelectieAf();
  DeselectObjects(*netwerk_, ActiveSheet, netwerk ? 1 : 0);
  // The ends come in node-list order, not in the order of clicking: if the node clicked second
  // stands earlier in KnoopLijst, it becomes twee[0].
  if (netwerk) SelectRoute(*netwerk_, twee[0], twee[1]);
  else SelectRouteOnSheet(*netwerk_, ActiveSheet, twee[0], twee[1]);
  WisRouteBuitenSelectie(*netwerk_);
  SelectieAf();
}

void TNetwerkVenster::MSelecteerVoedingsRoute() {
  if (!ActiveSheet || Rekent()) return Ververs();
  // The start is looked for on the active sheet whatever the scope.
  TKnooppunt* k = nullptr;
  TElement* e = nullptr;
  TKardonObject* start = nullptr;
  // A single selected node takes precedence; an element is tried only when there is no such node.
  if (GetSingleSelectedNode(*netwerk_, ActiveSheet, k)) start = k;
  else if (GetSingleSelectedElement(*netwerk_, ActiveSheet, e)) start = e;
  // Without one clear start the existing selection is kept, since the deselection comes only after
  // this test.
  if (!start) return SelectieAf();
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  if (InHetNetwerk()) SelectSupplyRoute(*netwerk_, start);
  else FindSupplyRoute(*netwerk_, ActiveSheet, start);
  WisRouteBuitenSelectie(*netwerk_);
  SelectieAf();
}

namespace {

// The grid point nearest to p on the segment a-b.
TPoint OpSegment(const THoekPunt& a, const THoekPunt& b, TPoint p) {
  // The differences are taken in double, so that the products below cannot overflow the integer
  // coordinates.
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  const double l2 = dx * dx + dy * dy;
  // Projects p on the line as a fraction t of the segment. With a = (0,0), b = (100,0) and p =
  // (30,40), t is 3000 / 10000 = 0.3 and the point (30,0) before snapping. Coinciding corners
  // would divide by zero, so they give t = 0, which is a.
  double t = l2 > 0 ? ((double(p.X) - a.X) * dx + (double(p.Y) - a.Y) * dy) / l2 : 0;
  // Keeps the point between the corners: a click beyond b with t = 1.3 ends on b itself.
  t = std::clamp(t, 0.0, 1.0);
  // X and Y are snapped separately, so on a slanting segment the grid point can lie slightly
  // beside the line.
  return {SnapToDrawingGrid(static_cast<int32_t>(std::lround(a.X + t * dx))),
          SnapToDrawingGrid(static_cast<int32_t>(std::lround(a.Y + t * dy)))};
}

// Inserts a corner between two neighbouring corners of a list or, for the two last corners
// of a branch's two ends (its middle piece), at the end of the first; false when they are
// not neighbours.
bool VoegHoekIn(std::vector<THoekPunt*>& eerste, std::vector<THoekPunt*>* tweede, THoekPunt* h1, THoekPunt* h2,
                THoekPunt* nieuw) {
  // The second list is optional: a branch passes the corners of both its ends, a frame has one
  // list and passes null.
  for (std::vector<THoekPunt*>* lijst : {&eerste, tweede}) {
    if (!lijst) continue;
    // Written as i + 1 < size, so that an empty list is skipped; size() - 1 would wrap around to a
    // huge number there.
    for (size_t i = 0; i + 1 < lijst->size(); ++i) {
      THoekPunt* a = (*lijst)[i];
      THoekPunt* b = (*lijst)[i + 1];
      // The hit may name the two corners in either order.
      if ((a == h1 && b == h2) || (a == h2 && b == h1)) {
        // In a list A, B, C with a hit on B-C, i is 1 and the new corner goes in at index 2,
        // giving A, B, new, C.
        lijst->insert(lijst->begin() + static_cast<std::ptrdiff_t>(i + 1), nieuw);
        return true;
      }
    }
  }
  if (tweede && !eerste.empty() && !tweede->empty()) {
    // The middle piece lies in neither list: it joins the last corners of both. With A, B in the
    // first, D, C in the second and a hit on B-C, the first becomes A, B, new, and the line runs
    // A, B, new, C, D.
    const bool midden = (eerste.back() == h1 && tweede->back() == h2) || (eerste.back() == h2 && tweede->back() == h1);
    if (midden) {
      eerste.push_back(nieuw);
      return true;
    }
  }
  return false;
}

// Where a bend goes for a click: the grid point on the segment of the branch or frame the hit
// found, unless that point is one of the segment's corners already.
std::optional<TPoint> KnikPunt(const THitInfo& hit, TPoint klik) {
  // A hit can lack corners, for instance when it is not on a line piece; all four pointers are
  // used further on by this function or by MEditKnik.
  if (!hit.Object || !hit.Presentatie || !hit.Hoek1 || !hit.Hoek2) return std::nullopt;
  const uint8_t soort = GetObjectKindCode(hit.Object);
  // Only these two kinds have corner lists that MEditKnik can extend; its casts rely on this test.
  if (soort != okTak && soort != okKader) return std::nullopt;
  const TPoint punt = OpSegment(*hit.Hoek1, *hit.Hoek2, klik);
  const auto opHoek = [&punt](const THoekPunt* h) { return h->X == punt.X && h->Y == punt.Y; };
  // A click near a corner may snap onto it, and a second corner at the same place would add a
  // piece without length.
  if (opHoek(hit.Hoek1) || opHoek(hit.Hoek2)) return std::nullopt;
  return punt;
}

}  // namespace

void TNetwerkVenster::SelectieCommandoStaat(TActieStaatSet& s) const {
  // Stands first in each condition below, so that the active sheet is not used when there is none
  // and nothing is looked up during a calculation.
  const bool blad = ActiveSheet != nullptr && !Rekent();
  const TNetwerk& n = *netwerk_;
  s["SelecteerEilandAction"].Enabled = blad;
  s["SelecteerMaasAction"].Enabled = blad;
  s["SelecteerGroepAction"].Enabled = blad && IetsGeselecteerd(InHetNetwerk());
  // The same count of two that MSelecteerRoute demands, taken from the same list.
  s["SelecteerRouteAction"].Enabled =
      blad && GeselecteerdeKnopenEnElementen(n, ActiveSheet, InHetNetwerk()).size() == 2;
  TKnooppunt* k = nullptr;
  TElement* e = nullptr;
  s["SelecteerVoedingsRouteAction"].Enabled =
      blad && (GetSingleSelectedNode(n, ActiveSheet, k) || GetSingleSelectedElement(n, ActiveSheet, e));
  THitInfo hit;
  // Repeats the hit test and KnikPunt of MEditKnik at the place of the last left press, so the
  // action is offered where a bend can be put. A change to the conditions there belongs here too.
  s["EditKnikkenAction"].Enabled =
      blad && Blad.FindObjectAtPoint &&
      Blad.FindObjectAtPoint(*netwerk_, ActiveSheet, WorldMouseLeftDown, NetwerkMode == nmResult,
                             ActiveSheet->NetwerkSheet.Z, hit) &&
      KnikPunt(hit, WorldMouseLeftDown);
}

void TNetwerkVenster::MEditKnik() {
  if (!ActiveSheet || Rekent() || EditBlockedInResultMode() || !Blad.FindObjectAtPoint) return Ververs();
  THitInfo hit;
  const TPoint klik = WorldMouseLeftDown;
  if (!Blad.FindObjectAtPoint(*netwerk_, ActiveSheet, klik, NetwerkMode == nmResult, ActiveSheet->NetwerkSheet.Z, hit))
    return Ververs();
  // Decided before anything is touched: a click that gives no bend leaves the picked presentations
  // and the undo list alone.
  const std::optional<TPoint> plek = KnikPunt(hit, klik);
  if (!plek) return Ververs();
  const TPoint punt = *plek;
  const uint8_t soort = GetObjectKindCode(hit.Object);
  UnpickAllPresentations(*netwerk_);
  hit.Presentatie->Picked = true;
  // The session is opened while the corners are still unchanged; the insertion comes after it.
  BeginUndoSession(UndoSessions, uaEditPickedPresentatie, Vertaal("Knikken"), *netwerk_, hit.Object, hit.Presentatie);
  // The new corner belongs to this method until VoegHoekIn returns true; from then on the corner
  // list holds it.
  auto* nieuw = new THoekPunt{punt.X, punt.Y};
  bool ingevoegd = false;
  if (soort == okTak) {
    auto* p = static_cast<TTakPresentatie*>(hit.Presentatie);
    ingevoegd = VoegHoekIn(p->FirstHoeken, &p->SecHoeken, hit.Hoek1, hit.Hoek2, nieuw);
  } else {
    auto* p = static_cast<TKaderPresentatie*>(hit.Presentatie);
    ingevoegd = VoegHoekIn(p->Hoeken, nullptr, hit.Hoek1, hit.Hoek2, nieuw);
  }
  if (ingevoegd) {
    DrawNetwork();
    // The redo steps are dropped only once the bend is really in, so a failed attempt costs the
    // user nothing.
    ClearUndoList(RedoSessions);
  } else {
    // Nothing took the corner, so it is freed here and the session opened above is withdrawn,
    // which avoids an undo step without effect.
    delete nieuw;
    DropUndoSession(UndoSessions, 0);
  }
  Ververs();
}

void TNetwerkVenster::MInfoNetwerk() {
  ReportNetworkInfo(*netwerk_);
  Ververs();
}

void TNetwerkVenster::MEditUitlijnen(int32_t richting) {
  if (!ActiveSheet || Rekent() || EditBlockedInResultMode()) return Ververs();
  // The session starts without an object or presentation; AlignSelection gets the undo list along
  // with the selection. MEditHerplaats works the same way.
  BeginUndoSession(UndoSessions, uaEditPresentatie, Vertaal("Uitlijnen"), *netwerk_, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  AlignSelection(*netwerk_, ActiveSheet, richting, UndoSessions);
  NetworkChanged(10);
  DrawNetwork();
  Ververs();
}

void TNetwerkVenster::MEditHerplaats(int32_t alles) {
  if (!ActiveSheet || Rekent() || EditBlockedInResultMode()) return Ververs();
  BeginUndoSession(UndoSessions, uaEditPresentatie, Vertaal("Herplaatsen"), *netwerk_, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  // Only the value 1 asks for the full reset; any other number is passed on as false.
  ResetSelectedLayout(*netwerk_, ActiveSheet, alles == 1, UndoSessions);
  NetworkChanged(10);
  DrawNetwork();
  Ververs();
}

}  // namespace wexa
