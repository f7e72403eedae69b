// Cut, copy and paste of the network window through the program's own clipboard.
#include "core/editing/klembord.h"
#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/model/elementen.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/selectie.h"
#include "core/model/tellen.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

void TNetwerkVenster::MEditCopy() {
  if (!ActiveSheet || Rekent()) return Ververs();
  CopySelectionToClipboardNetwork(*netwerk_, *ActiveSheet);
  if (Omgeving.KopieerPlaatje) Omgeving.KopieerPlaatje(*netwerk_, *ActiveSheet, NetwerkMode == nmResult, WexaView);
  Ververs();
}

void TNetwerkVenster::MEditCut() {
  if (EditBlockedInResultMode()) return;
  MEditCopy();
  MEditVerwijderGeselecteerd(2);
}

void TNetwerkVenster::MEditPaste(int32_t knop) {
  if (!ActiveSheet || Rekent() || EditBlockedInResultMode()) return Ververs();
  const TClipboard& klembord = ProgramClipboard();
  if ((knop != 0 && knop != 1) || DetermineClipboardContent(klembord) == ciGeen) return Ververs();
  TNetwerk& n = *netwerk_;
  // What the selection offers to attach to: a field, a transformer load, or nodes.
  TPasteTarget doel;
  const TPoint punt = knop == 0 ? WorldMouseLeftDown : WorldMouseRightDown;
  doel.X = punt.X;
  doel.Y = punt.Y;
  TKnooppunt* veldKnoop = nullptr;
  int32_t zijde = 0;
  if (FindSelectedField(n, ActiveSheet, false, doel.FieldCarrier, veldKnoop, zijde)) {
    doel.FieldSide = zijde;
  } else {
    TElement* e = nullptr;
    if (GetSingleSelectedElement(n, ActiveSheet, e) && GetElementKindCode(e) == ekTrafoBel) {
      doel.FieldCarrier = e;
      doel.FieldSide = 2;
    }
  }
  int32_t totaal = 0, knopen = 0;
  TKnooppunt* eerste = nullptr;
  CountNodesByPredicate(n, ActiveSheet, 8, totaal, knopen, eerste);
  if (knopen == 1) {
    doel.Node1 = eerste;
  } else if (knopen == 2) {
    GetTwoSelectedNodes(n, ActiveSheet, doel.Node1, doel.Node2);
  } else if (knopen == 3) {
    GetSelectedNodesOnSheet(n, ActiveSheet, doel.Node1, doel.Node2, doel.Node3);
  }
  DeselectObjects(n, ActiveSheet, ProgramOptions ? ProgramOptions->SelecteerMode : 0);
  BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Plakken"), n, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  std::vector<std::string> meldingen;
  PasteObjects(n, *ActiveSheet, doel, klembord, meldingen, UndoSessions, DrawingHooks());
  NetworkChanged(8);
  DrawNetwork();
  SelectedChanged(true, false);
  if (!meldingen.empty() && Omgeving.ToonTekst) {
    TStringList lijst;
    for (const std::string& m : meldingen) lijst.Add(m);
    Omgeving.ToonTekst(Vertaal("Fouten bij plakken"), lijst);
  }
  Ververs();
}

}  // namespace wexa
