// The property dialogs of the network window: one object from the mouse or a double click,
// the selection one dialog after another, and the step around every dialog.
#include "core/editing/undo.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/network/eigenschappen.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Annotations take their own route in EditOneKardonObject: they stay editable when result mode
// blocks other objects, and a confirmed edit reports 5 to NetworkChanged.
bool IsAnnotatie(uint8_t soort) { return soort == okTekst || soort == okKader || soort == okLegenda; }

}  // namespace

TModalResult TNetwerkVenster::DialoogStap(TKardonObject& o, TKardonObjectPresentatie* p, bool editable,
                                          bool& verbindingen) {
  // Reset before the first return, so a caller also reads false when no editor is installed; that
  // case counts as a cancel.
  verbindingen = false;
  if (!Dialogen.EditObject) return mrCancel;
  bool gemeld = false;  // the editor's own word that connections changed
  // Adapts the dialog callback to the editor type by adding gemeld. It holds a reference to that
  // local, so it must not outlive this call.
  const TObjectEditor editor = [this, &gemeld](TNetwerk& n, TKardonObject& object, TKardonObjectPresentatie* q,
                                               bool bewerkbaar) {
    return Dialogen.EditObject(n, object, q, bewerkbaar, gemeld);
  };
  const TModalResult r = EditObjectStep(editor, *netwerk_, o, p, editable, UndoSessions, verbindingen);
  // Either source is enough: the step's own finding or the editor's word.
  verbindingen = verbindingen || gemeld;
  // Only a confirmed node dialog updates LastUnom; the kind test is also what makes the
  // static_cast valid.
  if (r == mrOk && GetObjectKindCode(&o) == okKnooppunt) LastUnom = static_cast<TKnooppunt&>(o).Unom;
  return r;
}

// Runs one dialog and refreshes the window. With addUndoSessie it owns a whole undo session;
// without it the caller, such as MEditParameters, must already have one open and clears the redo
// list itself. True means the dialog ended with OK.
bool TNetwerkVenster::EditOneKardonObject(TKardonObject* o, TKardonObjectPresentatie* p, bool addUndoSessie,
                                          bool editable) {
  if (!o || Rekent()) return false;
  const uint8_t soort = GetObjectKindCode(o);
  // Opened before the dialog, because undo needs the object as it was before the edit.
  if (addUndoSessie) BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Bewerken"), *netwerk_, o, nullptr);
  bool verbindingen = false;
  const bool ok = DialoogStap(*o, p, IsAnnotatie(soort) || editable, verbindingen) == mrOk;
  if (ok) {
    // The annotation test comes first: a text gives 5 whatever the flag says, a node gives 8 when
    // its connections changed and 6 otherwise.
    NetworkChanged(IsAnnotatie(soort) ? 5 : (verbindingen ? 8 : 6));
    DrawNetwork();
    if (addUndoSessie) ClearUndoList(RedoSessions);
  } else if (addUndoSessie) {
    // Index 0 is the session begun above. Dropping it leaves no empty undo step after a cancel,
    // and the redo list stays usable.
    DropUndoSession(UndoSessions, 0);
  }
  Ververs();
  return ok;
}

// Edits the selected objects in turn under one shared undo session, so the whole series is undone
// as one step.
void TNetwerkVenster::MEditParameters() {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  const bool editable = !(NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering);
  BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Bewerken parameters"), *netwerk_, nullptr, nullptr);
  bool gewijzigd = false, gestopt = false;
  // The lambda cannot break the loops below, so gestopt stays set and turns the remaining visits
  // into quick returns. The cursor is tested before the selection, thus also at objects that get
  // no dialog.
  const auto bezoek = [&](TKardonObject* o) {
    // The user ends the series by resting the mouse on the main window's caption strip.
    if (gestopt || (NetwerkDialogen.CursorOpHoofdTitel && NetwerkDialogen.CursorOpHoofdTitel())) {
      gestopt = true;
      return;
    }
    if (!o->Selected) return;
    TKardonObjectPresentatie* p = FindPresentationPresentOnSheet(o, ActiveSheet);
    if (!p || !p->Visible) return;
    // The object joins the session before its dialog and leaves it again on cancel. With three
    // selected objects and OK on only one, the session ends up holding just that one.
    AddObjectToUndoSession(UndoSessions, 0, *netwerk_, o, nullptr);
    if (EditOneKardonObject(o, p, false, editable)) gewijzigd = true;
    else RemoveObjectFromUndoSession(UndoSessions, 0, o);
  };
  // The loops use indexes and read size() again at each step, because dialogs run in between and
  // an iterator would not survive a list that grows.
  TNetwerk& n = *netwerk_;
  // Each node with its elements right after it, then the other lists in their order.
  for (size_t i = 0; i < n.KnoopLijst.size(); ++i) {
    TKnooppunt* k = n.KnoopLijst[i];
    bezoek(k);
    for (size_t j = 0; j < k->ElementLijst.size(); ++j) bezoek(k->ElementLijst[j]);
  }
  for (size_t i = 0; i < n.TakLijst.size(); ++i) bezoek(n.TakLijst[i]);
  for (size_t i = 0; i < n.DwTrafoLijst.size(); ++i) bezoek(n.DwTrafoLijst[i]);
  for (size_t i = 0; i < n.SecundairLijst.size(); ++i) bezoek(n.SecundairLijst[i]);
  for (size_t i = 0; i < n.TekstLijst.size(); ++i) bezoek(n.TekstLijst[i]);
  for (size_t i = 0; i < n.KaderLijst.size(); ++i) bezoek(n.KaderLijst[i]);
  for (size_t i = 0; i < n.LegendaLijst.size(); ++i) bezoek(n.LegendaLijst[i]);
  // Redo is given up only when at least one dialog was confirmed; otherwise the empty session goes
  // and redo remains.
  if (gewijzigd) ClearUndoList(RedoSessions);
  else DropUndoSession(UndoSessions, 0);
  Ververs();
}

void TNetwerkVenster::FormDblClick(TToetsen, int32_t x, int32_t y) {
  // An IsActief callback that is not set counts as active.
  if ((Omgeving.IsActief && !Omgeving.IsActief()) || !ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return;
  if (Rekent() || !Blad.FindObjectAtPoint) return;
  // The press before it may have begun a drag that never moved.
  Paintmode = pmGeen;
  THitInfo hit;
  if (!Blad.FindObjectAtPoint(*netwerk_, ActiveSheet, WorldPoint(x, y), NetwerkMode == nmResult,
                              ActiveSheet->NetwerkSheet.Z, hit) ||
      !hit.Object)
    return;
  // The same block as in MEditParameters: it needs both result mode and the option, and without
  // ProgramOptions nothing is blocked. Annotations still open for editing.
  const bool blokkeer = NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering;
  EditOneKardonObject(hit.Object, hit.Presentatie, true, !blokkeer);
}

}  // namespace wexa
