// Cut, copy and paste of the network window through the program's own clipboard.
#include "core/drawing/nieuweplaatsen.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/drawing/weergaveteksten.h"
#include "core/editing/klembord.h"
#include "core/editing/selecteren.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/model/netwerk.h"
#include "core/windows/main/actiestaat.h"
#include "core/windows/network/netwerkvenster.h"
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
  if (!ActiveSheet || Rekent()) return Ververs();
  {
    TActieStaatSet staat = OntwerpStaat();
    RibbonStaat(staat);
    if (PlakMogelijkheden(staat).AlleenSpeciaalPlakken) return MEditPasteSpecial();
  }
  if (EditBlockedInResultMode()) return Ververs();
  const TClipboard& klembord = ProgramClipboard();
  if ((knop != 0 && knop != 1) || DetermineClipboardContent(klembord) == ciGeen) return Ververs();
  TNetwerk& n = *netwerk_;
  // What the selection offers to attach to: a field, a transformer load, or nodes.
  int32_t knopen = 0;
  TPasteTarget doel = PlakDoel(knop == 0 ? WorldMouseLeftDown : WorldMouseRightDown, true, knopen);
  // Objects pasted as a whole at the point go beside what is drawn there: the click that
  // selected what was copied also set the point, and a copy on top of the original could not
  // be told from it.
  const TTekenHaken haken = DrawingHooks();
  // The clipboard's objects with the texts they will show, so that where they go leaves room
  // for those too (a load's name and values beyond its arrow).
  if (klembord.Netwerk != nullptr && View != nullptr)
    BuildDisplayTexts(*klembord.Netwerk, *View, ActiveResultaat, true, false, Display);
  TRect omvang;
  if (GetPastedExtent(klembord, doel, omvang)) {
    const TPoint vrij =
        FindFreeRectPlace(n, *TSheetTextLayout::Shown(n, ActiveSheet, NetwerkMode == nmResult), omvang, doel.X, doel.Y);
    doel.X = vrij.X;
    doel.Y = vrij.Y;
  }
  DeselectObjects(n, ActiveSheet, SelecteerScope());
  BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal("Plakken"), n, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  std::vector<std::string> meldingen;
  PasteObjects(n, *ActiveSheet, doel, klembord, meldingen, UndoSessions, haken);
  NetworkChanged(8);
  DrawNetwork();
  SelectedChanged(true, false);
  MeldRegels(Vertaal("Fouten bij plakken"), meldingen);
  Ververs();
}

}  // namespace wexa
