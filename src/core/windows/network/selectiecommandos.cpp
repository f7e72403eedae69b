// The network window's selection commands over the topology (isolated parts, meshes,
// protection groups, routes, the supply route), the alignment and layout reset of the
// selection, and the network's information table.
#include "core/editing/geleidereilanden.h"
#include "core/editing/schikken.h"
#include "core/editing/selecteren.h"
#include "core/editing/topologie.h"
#include "core/editing/undo.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/selectie.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

bool InHetNetwerk() { return ProgramOptions && ProgramOptions->SelecteerMode == 1; }

bool Zichtbaar(const TKardonObject* o, const TSheet* sheet, bool netwerk) {
  if (netwerk) return GetFirstVisibleSheet(o) != nullptr;
  for (const TKardonObjectPresentatie* p : o->Presentaties)
    if (IsPresentationVisibleOnSheet(p, sheet)) return true;
  return false;
}

// The selected nodes and elements in node-list order, each node followed by its elements.
std::vector<TKardonObject*> GeselecteerdeKnopenEnElementen(TNetwerk& n, const TSheet* sheet, bool netwerk) {
  std::vector<TKardonObject*> lijst;
  for (TKnooppunt* k : n.KnoopLijst) {
    if (k->Selected && Zichtbaar(k, sheet, netwerk)) lijst.push_back(k);
    for (TElement* e : k->ElementLijst)
      if (e->Selected && Zichtbaar(e, sheet, netwerk)) lijst.push_back(e);
  }
  return lijst;
}

void WisRouteBuitenSelectie(TNetwerk& n) {
  for (TKnooppunt* k : n.KnoopLijst)
    if (!k->Selected) k->RouteInt = 0;
}

}  // namespace

void TNetwerkVenster::SelectieAf() {
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

void TNetwerkVenster::MSelecteerEiland() {
  if (!ActiveSheet || Rekent()) return Ververs();
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  if (InHetNetwerk()) SelectConductorIslandsInNetwork(*netwerk_, false);
  else SelectConductorIslandsOnSheet(*netwerk_, ActiveSheet, false);
  SelectieAf();
}

void TNetwerkVenster::MSelecteerMaas() {
  if (!ActiveSheet || Rekent()) return Ververs();
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  DetermineMeshes(*netwerk_, false);
  if (InHetNetwerk()) SelectMeshesInNetwork(*netwerk_);
  else SelectMeshesOnSheet(*netwerk_, ActiveSheet);
  SelectieAf();
}

void TNetwerkVenster::MSelecteerGroep() {
  if (!ActiveSheet || Rekent()) return Ververs();
  if (InHetNetwerk()) SelectGroupInNetwork(*netwerk_);
  else SelectGroupOnSheet(*netwerk_, ActiveSheet);
  SelectieAf();
}

void TNetwerkVenster::MSelecteerRoute() {
  if (!ActiveSheet || Rekent()) return Ververs();
  const bool netwerk = InHetNetwerk();
  const std::vector<TKardonObject*> twee = GeselecteerdeKnopenEnElementen(*netwerk_, ActiveSheet, netwerk);
  if (twee.size() != 2) return SelectieAf();
  DeselectObjects(*netwerk_, ActiveSheet, netwerk ? 1 : 0);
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
  if (GetSingleSelectedNode(*netwerk_, ActiveSheet, k)) start = k;
  else if (GetSingleSelectedElement(*netwerk_, ActiveSheet, e)) start = e;
  if (!start) return SelectieAf();
  DeselectObjects(*netwerk_, ActiveSheet, InHetNetwerk() ? 1 : 0);
  if (InHetNetwerk()) SelectSupplyRoute(*netwerk_, start);
  else FindSupplyRoute(*netwerk_, ActiveSheet, start);
  WisRouteBuitenSelectie(*netwerk_);
  SelectieAf();
}

void TNetwerkVenster::MInfoNetwerk() {
  ReportNetworkInfo(*netwerk_);
  Ververs();
}

void TNetwerkVenster::MEditUitlijnen(int32_t richting) {
  if (!ActiveSheet || Rekent() || EditBlockedInResultMode()) return Ververs();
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
  ResetSelectedLayout(*netwerk_, ActiveSheet, alles == 1, UndoSessions);
  NetworkChanged(10);
  DrawNetwork();
  Ververs();
}

}  // namespace wexa
