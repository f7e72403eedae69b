// The mouse, keys, wheel and touch of the network window, as a state machine over plain
// events: a press chooses the interaction (Paintmode), moves carry it out, the release ends
// it. A drag records one undo session on its first effective step. Border scrolling runs
// from the host's timer (BorderScrollTick) rather than a loop inside the move handler.
#include <algorithm>
#include <cmath>

#include "core/drawing/secundairgeometrie.h"
#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/editing/selecteren.h"
#include "core/engineering/secundairhulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/network/netwerkvenster.h"
#include "platform/checked.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// In this mode a plain left press pans and the wheel zooms without a modifier; otherwise these
// need Alt and Ctrl. Without ProgramOptions the answer is false.
bool MuisModus1() { return ProgramOptions && ProgramOptions->MuisMode == 1; }

// Adds d to the text block or note of a presentation that the part code names.
void VerschuifTekstBlok(TKardonObjectPresentatie* p, uint8_t soort, int32_t part, TPoint d) {
  auto schuif = [&](int32_t& x, int32_t& y) {
    x = CheckedAdd(x, d.X);
    y = CheckedAdd(y, d.Y);
  };
  // A part number has a meaning per kind: 3 is the upper text of a node, the middle text of a
  // branch and the note of an element. Any other number moves nothing. DragStep relies on the same
  // numbering for its undo caption and for ZetOpGetekendePlaats.
  switch (soort) {
    case okKnooppunt: {
      auto* k = static_cast<TKnooppuntPresentatie*>(p);
      if (part == 3) schuif(k->UpStringsX, k->UpStringsY);
      else if (part == 4) schuif(k->StoringStringsX, k->StoringStringsY);
      else if (part == 5) schuif(k->NotitieX, k->NotitieY);
      break;
    }
    case okTak: {
      auto* t = static_cast<TTakPresentatie*>(p);
      if (part == 1) schuif(t->FirstStringsX, t->FirstStringsY);
      else if (part == 2) schuif(t->SecStringsX, t->SecStringsY);
      else if (part == 3) schuif(t->MidStringsX, t->MidStringsY);
      else if (part == 4) schuif(t->StoringStringsX, t->StoringStringsY);
      else if (part == 5) schuif(t->NotitieX, t->NotitieY);
      break;
    }
    case okDwTrafo: {
      auto* t = static_cast<TDwTrafoPresentatie*>(p);
      if (part == 1) schuif(t->FirstStringsX, t->FirstStringsY);
      else if (part == 2) schuif(t->SecStringsX, t->SecStringsY);
      else if (part == 3) schuif(t->ThirdStringsX, t->ThirdStringsY);
      else if (part == 4) schuif(t->MidStringsX, t->MidStringsY);
      else if (part == 5) schuif(t->NotitieX, t->NotitieY);
      break;
    }
    case okElement: {
      auto* e = static_cast<TElementPresentatie*>(p);
      if (part == 1) schuif(e->FirstStringsX, e->FirstStringsY);
      else if (part == 2) schuif(e->SymStringsX, e->SymStringsY);
      else if (part == 3) schuif(e->NotitieX, e->NotitieY);
      break;
    }
    case okSecundair: {
      auto* s = static_cast<TSecundairPresentatie*>(p);
      if (part == 1) schuif(s->StringsX, s->StringsY);
      else if (part == 2) schuif(s->NotitieX, s->NotitieY);
      break;
    }
    case okKader: {
      auto* k = static_cast<TKaderPresentatie*>(p);
      if (part == 1) schuif(k->NaamX, k->NaamY);
      else if (part == 2) schuif(k->StringsX, k->StringsY);
      break;
    }
    default: break;
  }
}

// A block still at its default offset may be drawn elsewhere, clear of the object's other
// blocks. Before it is dragged its offset becomes the place it is drawn at, so the block moves
// on from where the user sees it instead of jumping back by what the drawing had moved it.
void ZetOpGetekendePlaats(const TNetwerk& netwerk, TKardonObject* object, TKardonObjectPresentatie* p, uint8_t soort,
                          int32_t part, bool resultMode) {
  const auto zet = [](int32_t& x, int32_t& y, const TPoint& plaats) {
    x = plaats.X;
    y = plaats.Y;
  };
  // The shared pointer has to live until the end of the function, because t merely borrows the
  // layout.
  const std::shared_ptr<const TSheetTextLayout> teksten = TSheetTextLayout::Shown(netwerk, p->Sheet, resultMode);
  const TSheetTextLayout* t = teksten.get();
  switch (soort) {
    case okKnooppunt: {
      auto* k = static_cast<TKnooppuntPresentatie*>(p);
      // Notes are left out here and in the other cases; they move on from their stored offset.
      // Three-winding transformers and frames have no case at all and do the same.
      if (part != 3 && part != 4) break;
      TNodeTextPlaces places;
      GetNodeTextPlaces(*static_cast<TKnooppunt*>(object), *k, resultMode, false, places, t);
      if (part == 3) zet(k->UpStringsX, k->UpStringsY, places.Up);
      else zet(k->StoringStringsX, k->StoringStringsY, places.Fault);
      break;
    }
    case okTak: {
      auto* b = static_cast<TTakPresentatie*>(p);
      if (part < 1 || part > 4) break;
      TBranchTextPlaces places;
      GetBranchTextPlaces(*static_cast<TTak*>(object), *b, resultMode, false, places, t);
      if (part == 1) zet(b->FirstStringsX, b->FirstStringsY, places.First);
      else if (part == 2) zet(b->SecStringsX, b->SecStringsY, places.Sec);
      else if (part == 3) zet(b->MidStringsX, b->MidStringsY, places.Mid);
      else zet(b->StoringStringsX, b->StoringStringsY, places.Fault);
      break;
    }
    case okElement: {
      auto* e = static_cast<TElementPresentatie*>(p);
      if (part != 1 && part != 2) break;
      TElementTextPlaces places;
      GetElementTextPlaces(*static_cast<TElement*>(object), *e, resultMode, false, places, t);
      if (part == 1) zet(e->FirstStringsX, e->FirstStringsY, places.First);
      else zet(e->SymStringsX, e->SymStringsY, places.Sym);
      break;
    }
    case okSecundair: {
      auto* s = static_cast<TSecundairPresentatie*>(p);
      TPoint place;
      // When no place is found the stored offsets stay as they are.
      if (part == 1 && GetSecondaryTextPlace(*static_cast<TSecundair*>(object), *s, resultMode, false, place, t))
        zet(s->StringsX, s->StringsY, place);
      break;
    }
    default: break;
  }
}

// The numbers must agree with the note branches in VerschuifTekstBlok. The result selects the undo
// caption and has no effect on what moves.
bool IsNotitieDeel(uint8_t soort, int32_t part) {
  return (part == 5 && (soort == okKnooppunt || soort == okTak || soort == okDwTrafo)) ||
         (part == 3 && soort == okElement) || (part == 2 && soort == okSecundair);
}

}  // namespace

// Call this before the first change of a drag, so that the session is opened on the state to
// return to. Setting Moved makes the later steps skip it, which keeps one drag to one undo
// session. The redo list is emptied because a new edit makes it invalid.
void TNetwerkVenster::BeginDragSession(TUndoAction actie, const std::string& caption, TUndoRef object,
                                       TUndoRef info) {
  BeginUndoSession(UndoSessions, actie, caption, *netwerk_, object, info);
  ClearUndoList(RedoSessions);
  Moved = true;
  NetworkChanged(10);
}

// Orders the two corners, since the pointer may have gone up or left: a press at (100, 80) and a
// pointer at (40, 120) give the rectangle (40, 80) to (100, 120). When no band is shown r is left
// unchanged.
bool TNetwerkVenster::RubberBand(TRect& r) const {
  if (!bandZichtbaar_ || (Paintmode != pmRectSelect && Paintmode != pmRectZoom)) return false;
  r = {std::min(MouseLeftDown.X, ScreenPunt.X), std::min(MouseLeftDown.Y, ScreenPunt.Y),
       std::max(MouseLeftDown.X, ScreenPunt.X), std::max(MouseLeftDown.Y, ScreenPunt.Y)};
  return true;
}

// Works in a fixed order: find what is under the pointer, update the selection, then let the left
// button choose a Paintmode or the right button open a dialog or menu. The left branch changes no
// geometry; it stores the starting points that MoveMove and its steps count from.
void TNetwerkVenster::FormMouseDown(TMuisKnop knop, TToetsen t, int32_t x, int32_t y) {
  // The negated comparison also turns away a Z that is not a number, which "Z <= 0" would let
  // through.
  if ((Omgeving.IsActief && !Omgeving.IsActief()) || !ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return;
  if (Rekent()) return;
  const TPoint w = WorldPoint(x, y);
  const bool links = knop == TMuisKnop::Links, rechts = knop == TMuisKnop::Rechts;
  if (links) {
    MouseLeftDown = {x, y};
    WorldMouseLeftDown = w;
  } else if (rechts) {
    MouseRightDown = {x, y};
    WorldMouseRightDown = w;
  }
  // The window was waiting for a zoom rectangle: a left press starts it and a right press cancels
  // the wait. Selection and hit testing are skipped.
  if (Paintmode == pmWachtOpRectZoom) {
    if (links) {
      ScreenPunt = MouseLeftDown;
      Moved = false;
      Paintmode = pmRectZoom;
      bandZichtbaar_ = true;
    } else if (rechts) {
      Paintmode = pmGeen;
      Status(PanelMuis, {});
    }
    Ververs();
    return;
  }
  // Another press during an interaction starts nothing new; the interaction goes on until the left
  // button is released.
  if (Paintmode != pmGeen) {
    Ververs();
    return;
  }
  TNetwerk& n = *netwerk_;
  const bool modus1 = MuisModus1();
  // These are the presses that pan, and they leave the selection alone. For the left button the
  // condition must match the one that sets pmPan below. Without mode 1, a right press with Alt
  // also skips the test and so ends at the context menu, even above an object.
  const bool geenTest = (!modus1 && t.Alt) || (modus1 && links && !t.Shift && !t.Ctrl && !t.Alt);
  // Clears the previous hit, so that no later step can work on an object from an earlier press.
  Active = {};
  TRailSysteem* rail = nullptr;
  bool geraakt = false;
  if (!geenTest) {
    THitInfo hit;
    if (Blad.FindObjectAtPoint && Blad.FindObjectAtPoint(n, ActiveSheet, w, NetwerkMode == nmResult,
                                                         ActiveSheet->NetwerkSheet.Z, hit) && hit.Object) {
      Active = hit;
      geraakt = true;
    } else if (Blad.FindRailSystemAtPoint) {
      rail = Blad.FindRailSystemAtPoint(n, ActiveSheet, w);
    }
    if (geraakt) {
      TKardonObject* o = Active.Object;
      // With a modifier the left button toggles the object, while the right button can only add
      // it, so a right click does not undo a selection.
      if (t.Shift || t.Ctrl) {
        if (links) o->Selected = !o->Selected;
        else if (rechts && !o->Selected) o->Selected = true;
        DrawNetwork();
        SelectedChanged(true, false);
      } else if (!o->Selected) {
        DeselectObjects(n, ActiveSheet, SelecteerScope());
        o->Selected = true;
        DrawNetwork();
        SelectedChanged(true, false);
      }
    } else if (rail) {
      // A rail system is selected through its nodes, limited to those with a visible, undeleted
      // presentation on this sheet. With Shift or Ctrl each of these nodes toggles separately on a
      // left press.
      if (!t.Shift && !t.Ctrl) DeselectObjects(n, ActiveSheet, SelecteerScope());
      for (TKnooppunt* k : n.KnoopLijst) {
        if (k->Railsysteem != rail) continue;
        bool zichtbaar = false;
        for (const TKardonObjectPresentatie* p : k->Presentaties)
          zichtbaar = zichtbaar || (p->Sheet == ActiveSheet && p->Visible && !p->Deleted);
        if (!zichtbaar) continue;
        if ((t.Shift || t.Ctrl) && links) k->Selected = !k->Selected;
        else k->Selected = true;
      }
      DrawNetwork();
      SelectedChanged(true, false);
    } else if (links && !t.Shift && !t.Ctrl) {
      if (DeselectObjects(n, ActiveSheet, SelecteerScope())) {
        DrawNetwork();
        SelectedChanged(true, false);
      }
    }
  }
  if (links) {
    ScreenPunt = MouseLeftDown;
    WorldPunt = WorldMouseLeftDown;
    Moved = false;
    const uint8_t soort = geraakt ? GetObjectKindCode(Active.Object) : okGeen;
    const int32_t part = Active.Part;
    // The order of these tests sets the priority: panning, then the Shift and Ctrl bands, then the
    // ban on dragging, and only then sizing or dragging. Shift or Ctrl on an object has therefore
    // already toggled it above and still starts a band here.
    if ((!modus1 && t.Alt) || (modus1 && !t.Shift && !t.Ctrl && !t.Alt)) {
      Paintmode = pmPan;
    } else if (t.Shift) {
      Paintmode = pmRectZoom;
      bandZichtbaar_ = true;
    } else if (t.Ctrl || !geraakt) {
      Paintmode = pmRectSelect;
      bandZichtbaar_ = true;
    } else if (ProgramOptions && ProgramOptions->SleepVerhindering) {
      // With dragging blocked the press has still selected the object, but moves will do nothing
      // to it.
      Paintmode = pmGeen;
    } else if (soort == okKnooppunt && (part == 1 || part == 2)) {
      auto* p = static_cast<TKnooppuntPresentatie*>(Active.Presentatie);
      Paintmode = pmSize;
      // This rectangle becomes the range in which the grabbed end may move. Part 1 keeps the
      // stretch from its near edge outwards and part 2 the stretch on the other side, so the end
      // cannot be pulled inside the rectangle. The bounds of 2000000000 still fit in an int32_t.
      TRect r{};
      if (Blad.ExtendRectByNode) Blad.ExtendRectByNode(*static_cast<TKnooppunt*>(Active.Object), ActiveSheet, r);
      else GetNodeSymbolRect(*p, r);
      const bool verticaal = p->Symbool == 0;
      // Ten times Grootte is half the length of the bar, with the position in the middle. With Y =
      // 200 and Grootte = 4 the bar runs from 160 to 240; grabbing part 1 makes 240 the fixed
      // coordinate.
      const int32_t lengte = CheckedMul(p->Grootte, 10);
      int32_t& up = verticaal ? p->UpStringsY : p->UpStringsX;
      if (verticaal) {
        if (part == 1) {
          r.Bottom = r.Top;
          r.Top = -2000000000;
          sizeCoordinaat_ = Y1;
          fixedCoordinaat_ = CheckedAdd(p->Y, lengte);
        } else {
          r.Top = r.Bottom;
          r.Bottom = 2000000000;
          sizeCoordinaat_ = Y2;
          fixedCoordinaat_ = CheckedSub(p->Y, lengte);
        }
      } else {
        if (part == 1) {
          r.Right = r.Left;
          r.Left = -2000000000;
          sizeCoordinaat_ = X1;
          fixedCoordinaat_ = CheckedAdd(p->X, lengte);
        } else {
          r.Left = r.Right;
          r.Right = 2000000000;
          sizeCoordinaat_ = X2;
          fixedCoordinaat_ = CheckedSub(p->X, lengte);
        }
      }
      sizeRect_ = r;
      // Remembers how far the upper text lies from the nearer end of the bar, so that it can
      // follow that end. An offset of -50 at a half length of 40 gives deltaUp_ = -10; SizeStep
      // turns this into -70 once the half length is 60.
      if (up < -2) {
        fixedUp_ = verticaal ? Y1 : X1;
        deltaUp_ = CheckedAdd(up, lengte);
      } else if (up >= 3) {
        fixedUp_ = verticaal ? Y2 : X2;
        deltaUp_ = CheckedSub(up, lengte);
      } else {
        // Names the other axis on purpose: none of the text branches in SizeStep then matches.
        fixedUp_ = verticaal ? X1 : Y1;  // the block stays where it is
      }
    } else if (soort == okKader && part >= 3 && part <= 6) {
      Paintmode = pmSize;
      // Parts 3 to 6 become the enumeration values 0 to 3, so this depends on the order in which
      // TSizeCoordinaat is declared.
      sizeCoordinaat_ = static_cast<TSizeCoordinaat>(part - 3);
    } else if ((soort == okLegenda && part >= 1 && part <= 4) || (soort == okKader && Active.Hoek1 && !Active.Hoek2)) {
      // A corner is grabbed here, so sizeCoordinaat_ is not set; SizeStep goes by Active.Part and
      // Active.Hoek1 instead.
      Paintmode = pmSize;
    } else {
      Paintmode = pmSleep;
    }
  } else if (rechts && geraakt) {
    TKardonObject* o = Active.Object;
    const uint8_t soort = GetObjectKindCode(o);
    const bool blokkeer = NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering;
    bool bewerken = true;
    // In result mode a right press shows results, and Ctrl asks for the editor instead. A
    // secondary object without results of the active kind goes to the editor straight away.
    if (NetwerkMode == nmResult && !t.Ctrl) {
      const bool secundairZonder = soort == okSecundair && !o->Resultaten.Contains(ActiveResultaat);
      if (!secundairZonder) {
        bewerken = false;
        TKardonObject* teBewerken = nullptr;
        if (!Dialogen.DetailVenster) {
          // Without a detail window the press still shows the object: its dialog, read only,
          // only looked at, so the results and the undo list stay as they are.
          bool verbindingen = false;
          if (Dialogen.EditObject) Dialogen.EditObject(n, *o, Active.Presentatie, false, verbindingen);
        } else if (Dialogen.DetailVenster(n, ActiveSheet, WexaView, ActiveResultaat, *o, teBewerken) && teBewerken) {
          // The detail window may name another object to edit, so its presentation on this sheet
          // has to be looked up again. The last undeleted one is taken, and it stays null when
          // there is none.
          TKardonObjectPresentatie* p = nullptr;
          for (TKardonObjectPresentatie* q : teBewerken->Presentaties)
            if (q->Sheet == ActiveSheet && !q->Deleted) p = q;
          Active.Object = teBewerken;
          Active.Presentatie = p;
          bewerken = true;
        }
      }
    }
    if (bewerken && Active.Object) {
      const bool editable = GetObjectKindCode(Active.Object) != okSecundair || !blokkeer;
      EditOneKardonObject(Active.Object, Active.Presentatie, true, editable);
    }
  } else if (rechts && rail) {
    // The rail system under the click, read-only in result mode when editing is blocked there.
    if (NetwerkDialogen.Railsysteem) {
      const bool editable = !(NetwerkMode == nmResult && ProgramOptions && ProgramOptions->EditVerhindering);
      BewerkInSessie(uaEditRailsysteem, Vertaal("Bewerken"), rail, 8,
                     [&] { return NetwerkDialogen.Railsysteem(*netwerk_, *rail, editable); });
    }
  } else if (rechts) {
    if (Omgeving.ContextMenu) Omgeving.ContextMenu(x, y);
  }
  Ververs();
}

void TNetwerkVenster::FormMouseMove(TToetsen t, int32_t x, int32_t y) {
  if ((Omgeving.IsActief && !Omgeving.IsActief()) || !ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return;
  // Kept for BorderScrollTick, which has no mouse event of its own.
  laatsteX_ = x;
  laatsteY_ = y;
  laatsteToetsen_ = t;
  // Waits for Moved, so that pressing an object close to the border does not make the sheet
  // scroll.
  if (Paintmode == pmSleep && Moved) {
    // The border zone is 50 pixels wide: in a window 800 wide, x = 751 scrolls right, x = 750 does
    // not, and x = 49 scrolls left.
    const int8_t h = x > width_ - 50 ? 10 : (x <= 49 ? -10 : 0);
    const int8_t v = y > height_ - 50 ? 10 : (y <= 49 ? -10 : 0);
    const bool was = HorizontalBorderScrolling != 0 || VerticalBorderScrolling != 0;
    HorizontalBorderScrolling = h;
    VerticalBorderScrolling = v;
    const bool nu = h != 0 || v != 0;
    // The host hears about its timer when scrolling starts or stops, not on every move.
    if (nu != was && Omgeving.RandScrollen) Omgeving.RandScrollen(nu);
  } else {
    // The host is not told here; the next BorderScrollTick finds both directions zero and switches
    // the timer off.
    HorizontalBorderScrolling = VerticalBorderScrolling = 0;
  }
  MoveMove(t, x, y);
}

void TNetwerkVenster::BorderScrollTick() {
  if (HorizontalBorderScrolling == 0 && VerticalBorderScrolling == 0) {
    if (Omgeving.RandScrollen) Omgeving.RandScrollen(false);
    return;
  }
  // The drag ended or the sheet went away while the timer was still running.
  if (Paintmode != pmSleep || !ActiveSheet) {
    HorizontalBorderScrolling = VerticalBorderScrolling = 0;
    if (Omgeving.RandScrollen) Omgeving.RandScrollen(false);
    return;
  }
  // Scroll first, then replay the last mouse position: the pointer stands still on the screen, but
  // it now lies over another point of the sheet, and DragStep turns that difference into movement.
  ScrollBy(HorizontalBorderScrolling, VerticalBorderScrolling);
  MoveMove(laatsteToetsen_, laatsteX_, laatsteY_);  // the dragged objects follow the sheet
}

// Shared by real mouse moves and border scrolling. It does not check the sheet itself; both
// callers do so first.
void TNetwerkVenster::MoveMove(TToetsen, int32_t x, int32_t y) {
  const TPoint w = WorldPoint(x, y);
  Status(PanelCoordinaten, "X: " + std::to_string(w.X) + ", Y: " + std::to_string(w.Y));
  if (Omgeving.ZoomVenster) Omgeving.ZoomVenster(w);
  // Hints appear while no interaction is running, so a drag is not slowed by searching for
  // objects.
  if (Paintmode == pmGeen && Blad.FindObjectAtPoint) {
    THitInfo hit;
    const bool geraakt =
        Blad.FindObjectAtPoint(*netwerk_, ActiveSheet, w, NetwerkMode == nmResult, ActiveSheet->NetwerkSheet.Z, hit) &&
        hit.Object;
    // The old hint is removed as soon as the pointer leaves its object or reaches another one,
    // before the new text is given.
    if (!geraakt || hit.Object != HintedKardonObject) {
      if (Omgeving.Hint) Omgeving.Hint({});
    }
    HintedKardonObject = geraakt ? hit.Object : nullptr;
    if (geraakt && Omgeving.Hint) Omgeving.Hint(DescribeObjectByFlags(hit.Object, 0xFF, true));
  }
  switch (Paintmode) {
    case pmRectSelect:
    case pmRectZoom:
      // For a band Moved just records that the pointer moved; no undo session is opened, since
      // nothing in the network changes.
      Moved = true;
      ScreenPunt = {x, y};
      DrawNetwork();
      break;
    case pmSleep: DragStep(w); break;
    case pmSize: SizeStep(w); break;
    case pmPan:
      // The sheet scrolls against the pointer: going from x = 100 to 110 asks for -10. ScreenPunt
      // then takes the new position, so each move adds its own distance.
      ScrollBy(ScreenPunt.X - x, ScreenPunt.Y - y);
      ScreenPunt = {x, y};
      break;
    default: break;
  }
}

// Compares the pointer with WorldPunt, the point up to which the drag has been carried out, and
// applies the difference after snapping. A hit on part 0 moves the object itself; any other part
// moves one text block or note.
void TNetwerkVenster::DragStep(TPoint w) {
  if (!Active.Object || !Active.Presentatie) return;
  const uint8_t soort = GetObjectKindCode(Active.Object);
  const TPoint ruw{CheckedSub(w.X, WorldPunt.X), CheckedSub(w.Y, WorldPunt.Y)};
  if (Active.Part != 0) {
    const TPoint d{SnapToFineGrid(ruw.X), SnapToFineGrid(ruw.Y)};
    // Until the snapped distance is non-zero nothing is recorded, so a click with a slight tremble
    // leaves no undo session.
    if (d.X == 0 && d.Y == 0) return;
    if (!Moved) {
      const std::string caption = IsNotitieDeel(soort, Active.Part) ? "Slepen notitie"
                                  : (soort == okKader && Active.Part == 1) ? "Slepen naam"
                                                                           : "Slepen tekst";
      BeginDragSession(uaEditPresentatie, Vertaal(caption), Active.Presentatie, Active.Object);
      // Comes after the session is opened, so that undo also restores the offset the block had
      // before it was fixed at its drawn place.
      ZetOpGetekendePlaats(*netwerk_, Active.Object, Active.Presentatie, soort, Active.Part,
                           NetwerkMode == nmResult);
    }
    VerschuifTekstBlok(Active.Presentatie, soort, Active.Part, d);
    DrawNetwork();
    // Advances by the snapped step and not to the pointer. If 23 units snap to 20, the remaining 3
    // count towards the next step and slow movements are not lost.
    WorldPunt = {CheckedAdd(WorldPunt.X, d.X), CheckedAdd(WorldPunt.Y, d.Y)};
    return;
  }
  const TPoint d{SnapToDrawingGrid(ruw.X), SnapToDrawingGrid(ruw.Y)};
  if (d.X == 0 && d.Y == 0) return;
  if (soort == okSecundair) {
    DragSecondaryStep(w, d);
    return;
  }
  if (!Blad.MoveDraggedBy) return;
  if (!Moved) {
    // The steps of BeginDragSession are written out here because marking has to come before the
    // undo session and preparation after it. Keep that order: the session is opened on the marked
    // network.
    if (Blad.MarkForDrag) Blad.MarkForDrag(*netwerk_, ActiveSheet, Active);
    BeginUndoSession(UndoSessions, uaEditPickedPresentatie, Vertaal("Slepen"), *netwerk_, Active.Object,
                     Active.Presentatie);
    ClearUndoList(RedoSessions);
    if (Blad.PrepareDrag) Blad.PrepareDrag(*netwerk_, ActiveSheet, Active);
    Moved = true;
    NetworkChanged(10);
  }
  Blad.MoveDraggedBy(*netwerk_, d);
  // Repeated at each step, as the text offsets are to follow the new positions during the drag as
  // well.
  if (ProgramOptions && ProgramOptions->DefaultPosities && Blad.ResetDefaultTextOffsets)
    Blad.ResetDefaultTextOffsets(*netwerk_);
  DrawNetwork();
  WorldPunt = {CheckedAdd(WorldPunt.X, d.X), CheckedAdd(WorldPunt.Y, d.Y)};
}

// Takes both the pointer and the snapped step: the pointer decides the side, the step decides how
// far the object slides along a node.
void TNetwerkVenster::DragSecondaryStep(TPoint w, TPoint d) {
  auto* o = static_cast<TSecundair*>(Active.Object);
  auto* p = static_cast<TSecundairPresentatie*>(Active.Presentatie);
  const uint8_t s = GetSecondaryKindCode(o);
  // Fuses and load-break switches stay where they are; the others only change side on a
  // branch, or slide along a node's bar.
  if ((s == skMeetveld || s == skVermogenSchakelaar || s == skVerklikker) && o->KardonObject) {
    const int32_t afstand = GetOffsetFromSecondaryLine(*o, *p, w.X, w.Y);
    // The sign of the distance to the line tells on which side the pointer is.
    const bool overzijde = afstand < 0;
    const bool opKnoop = GetObjectKindCode(o->KardonObject) == okKnooppunt;
    // On a branch nothing happens until the pointer crosses the line, so the undo session also
    // starts only then. On a node every snapped step counts, because the object can slide.
    if (overzijde != p->Overzijde || opKnoop) {
      if (!Moved) BeginDragSession(uaEditPresentatie, Vertaal("Slepen"), p, o);
      p->Overzijde = overzijde;
      if (opKnoop && p->KardonObjectPresentatie) {
        const auto* k = static_cast<const TKnooppuntPresentatie*>(p->KardonObjectPresentatie);
        const bool verticaal = k->Symbool == ksVerticaal;
        const int32_t lengte = CheckedMul(int32_t{k->Grootte}, 20);
        const int32_t oud = p->Afstand;
        // Twenty times Grootte is the full length of the bar, so Grootte = 4 allows -35 to 45. The
        // inner std::max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow.
        p->Afstand = std::clamp(CheckedAdd(p->Afstand, verticaal ? d.Y : d.X), -35, std::max(-35, lengte - 35));
        int32_t& tekst = verticaal ? p->StringsY : p->StringsX;
        // The text moves by the distance that is left after clamping, so it stays beside the
        // object when the end of the bar is reached.
        tekst = CheckedAdd(tekst, CheckedSub(p->Afstand, oud));
      }
      DrawNetwork();
    }
  }
  WorldPunt = {CheckedAdd(WorldPunt.X, d.X), CheckedAdd(WorldPunt.Y, d.Y)};
}

// A node is sized from the pointer's absolute position against the fixed end stored at the press.
// Legends and frames instead add up snapped steps from WorldPunt, as DragStep does.
void TNetwerkVenster::SizeStep(TPoint w) {
  if (!Active.Object || !Active.Presentatie) return;
  const uint8_t soort = GetObjectKindCode(Active.Object);
  if (soort == okKnooppunt) {
    auto* p = static_cast<TKnooppuntPresentatie*>(Active.Presentatie);
    const bool langsX = sizeCoordinaat_ == X1 || sizeCoordinaat_ == X2;
    // Movement across the bar cannot change its length and must not open an undo session.
    if ((langsX && w.X == WorldPunt.X) || (!langsX && w.Y == WorldPunt.Y)) return;
    if (!Moved) BeginDragSession(uaEditPresentatie, Vertaal("Verlengen"), p, Active.Object);
    w.X = std::clamp(w.X, sizeRect_.Left, sizeRect_.Right);
    w.Y = std::clamp(w.Y, sizeRect_.Top, sizeRect_.Bottom);
    // The length from the fixed end to the pointer, divided by 20, is the new Grootte. With the
    // fixed end at 240 and the pointer at 120, Y1 gives 6.
    double g = 0;
    switch (sizeCoordinaat_) {
      case Y1: g = (fixedCoordinaat_ - double(w.Y)) / 20; break;
      case Y2: g = (double(w.Y) - fixedCoordinaat_) / 20; break;
      case X1: g = (fixedCoordinaat_ - double(w.X)) / 20; break;
      case X2: g = (double(w.X) - fixedCoordinaat_) / 20; break;
    }
    int32_t half = RoundHalfEven<int32_t>(g);
    // The smallest size is 2, and an odd result goes up by one: 5 becomes 6, 3 becomes 4.
    if (half < 3) half = 2;
    half += half % 2;  // up to a multiple of 2
    p->Grootte = static_cast<int16_t>(std::min<int32_t>(half, INT16_MAX));
    const int32_t lengte = CheckedMul(half, 10);
    // The position is the middle of the bar, so it has to move as well or the fixed end would
    // shift. With 240 fixed and a half length of 60 the middle comes at 180, before snapping to
    // the grid.
    switch (sizeCoordinaat_) {
      case Y1: p->Y = SnapToDrawingGrid(CheckedSub(fixedCoordinaat_, lengte)); break;
      case Y2: p->Y = SnapToDrawingGrid(CheckedAdd(fixedCoordinaat_, lengte)); break;
      case X1: p->X = SnapToDrawingGrid(CheckedSub(fixedCoordinaat_, lengte)); break;
      case X2: p->X = SnapToDrawingGrid(CheckedAdd(fixedCoordinaat_, lengte)); break;
    }
    const bool verticaal = p->Symbool == 0;
    // Puts the upper text back at its remembered distance from the end it belongs to. This
    // concerns the end chosen at the press for the text, which need not be the end being dragged.
    if (verticaal && fixedUp_ == Y1) p->UpStringsY = CheckedSub(deltaUp_, lengte);
    else if (verticaal && fixedUp_ == Y2) p->UpStringsY = CheckedAdd(lengte, deltaUp_);
    else if (!verticaal && fixedUp_ == X1) p->UpStringsX = CheckedSub(deltaUp_, lengte);
    else if (!verticaal && fixedUp_ == X2) p->UpStringsX = CheckedAdd(lengte, deltaUp_);
    DrawNetwork();
    WorldPunt = w;
    return;
  }
  const TPoint ruw{CheckedSub(w.X, WorldPunt.X), CheckedSub(w.Y, WorldPunt.Y)};
  TPoint d{SnapToDrawingGrid(ruw.X), SnapToDrawingGrid(ruw.Y)};
  if (soort == okLegenda) {
    if (d.X == 0 && d.Y == 0) return;
    if (!Moved) BeginDragSession(uaEditPresentatie, Vertaal("Vervormen"), Active.Presentatie, Active.Object);
    auto* l = static_cast<TLegendaPresentatie*>(Active.Presentatie);
    // Parts 1 to 4 are the corners (X1, Y1), (X2, Y1), (X1, Y2) and (X2, Y2). A corner changes
    // just its own two coordinates, and the neighbouring corners follow because they share these.
    switch (Active.Part) {
      case 1: l->X1 = CheckedAdd(l->X1, d.X); l->Y1 = CheckedAdd(l->Y1, d.Y); break;
      case 2: l->X2 = CheckedAdd(l->X2, d.X); l->Y1 = CheckedAdd(l->Y1, d.Y); break;
      case 3: l->X1 = CheckedAdd(l->X1, d.X); l->Y2 = CheckedAdd(l->Y2, d.Y); break;
      case 4: l->X2 = CheckedAdd(l->X2, d.X); l->Y2 = CheckedAdd(l->Y2, d.Y); break;
      default: break;
    }
  } else if (soort == okKader) {
    const bool rand = Active.Part >= 3 && Active.Part <= 6;
    // An edge moves at right angles to itself. The other direction is cleared before the test for
    // zero, so sliding along the edge neither changes anything nor opens an undo session.
    if (rand) {
      if (sizeCoordinaat_ == X1 || sizeCoordinaat_ == X2) d.Y = 0;
      else d.X = 0;
    }
    if (d.X == 0 && d.Y == 0) return;
    if (!Moved) BeginDragSession(uaEditPresentatie, Vertaal("Vervormen"), Active.Presentatie, Active.Object);
    auto* kp = static_cast<TKaderPresentatie*>(Active.Presentatie);
    if (!rand && Active.Hoek1 && kp->Soort == ksRechtHoek) {
      // The corners beside the grabbed one follow, so that the outline stays a rectangle.
      const TPoint oud{Active.Hoek1->X, Active.Hoek1->Y};
      // Matches on the old coordinates of the grabbed corner, which were copied before it moves.
      // In a rectangle from (0, 0) to (100, 50), moving (0, 0) by (10, 5) takes (0, 50) to (10,
      // 50) and (100, 0) to (100, 5).
      for (THoekPunt* h : kp->Hoeken) {
        if (h == Active.Hoek1) continue;
        if (h->X == oud.X) h->X = CheckedAdd(h->X, d.X);
        if (h->Y == oud.Y) h->Y = CheckedAdd(h->Y, d.Y);
      }
    }
    // An edge is held by two corners and both move; for a single corner the second entry is null
    // and is skipped.
    for (THoekPunt* h : {Active.Hoek1, rand ? Active.Hoek2 : nullptr})
      if (h) {
        h->X = CheckedAdd(h->X, d.X);
        h->Y = CheckedAdd(h->Y, d.Y);
      }
  } else {
    return;
  }
  DrawNetwork();
  WorldPunt = {CheckedAdd(WorldPunt.X, d.X), CheckedAdd(WorldPunt.Y, d.Y)};
}

// Finishes what Paintmode started, so Paintmode is reset only after the branches that read it.
// Releasing another button just refreshes the window and leaves a running interaction alone.
void TNetwerkVenster::FormMouseUp(TMuisKnop knop, TToetsen, int32_t x, int32_t y) {
  if ((Omgeving.IsActief && !Omgeving.IsActief()) || !ActiveSheet) return;
  if (knop == TMuisKnop::Links) {
    const TPoint w = WorldPoint(x, y);
    if (Paintmode == pmRectSelect || Paintmode == pmRectZoom) {
      // Hidden before any redraw below, as RubberBand reports a band for as long as this is true.
      bandZichtbaar_ = false;
      Status(PanelMuis, {});
      const double dx = double(x) - MouseLeftDown.X, dy = double(y) - MouseLeftDown.Y;
      // Separates a click from a band by the distance on the screen. A shift of (6, 8) is 10
      // pixels and counts as a band; (6, 7) rounds to 9 and counts as a click.
      const int64_t afstand = std::llround(std::sqrt(dx * dx + dy * dy));
      if (Paintmode == pmRectSelect) {
        if (afstand > 9 && Blad.SelectInRectangle && Blad.SelectInRectangle(*netwerk_, ActiveSheet, WorldMouseLeftDown, w)) {
          DrawNetwork();
          SelectedChanged(true, false);
        } else {
          DrawNetwork();  // the band goes
        }
      } else if (afstand > 9) {
        ZoomToRect(WorldMouseLeftDown.X, WorldMouseLeftDown.Y, w.X, w.Y);
      } else {
        // A click without a band does not change the scale here; it makes the clicked point the
        // sheet's M.
        ActiveSheet->NetwerkSheet.M = w;
        ZoomChanged();
      }
    } else if (Paintmode == pmSleep && Moved && Active.Part == 0 && Active.Object) {
      // Text blocks and notes need no tidying; elements and secondary objects slide along.
      const uint8_t soort = GetObjectKindCode(Active.Object);
      if (soort != okElement && soort != okSecundair) {
        if (Blad.TidyAfterDrag) Blad.TidyAfterDrag(*netwerk_, ActiveSheet, Active);
        if (ProgramOptions && ProgramOptions->DefaultPosities && Blad.ResetDefaultTextOffsets)
          Blad.ResetDefaultTextOffsets(*netwerk_);
      }
      DrawNetwork();
    } else if (Paintmode == pmSize && Moved) {
      if (Active.Object && GetObjectKindCode(Active.Object) == okKader && Blad.TidyAfterResize)
        Blad.TidyAfterResize(*netwerk_, ActiveSheet, Active);
      DrawNetwork();
    }
    Paintmode = pmGeen;
    // The drag may end with the pointer still in the border zone, so the host's timer has to be
    // stopped here.
    if (HorizontalBorderScrolling != 0 || VerticalBorderScrolling != 0) {
      HorizontalBorderScrolling = VerticalBorderScrolling = 0;
      if (Omgeving.RandScrollen) Omgeving.RandScrollen(false);
    }
  }
  Ververs();
}

// Returns true when the key was dealt with, even if it had no effect. The modifiers must match
// exactly: Ctrl with Shift, for example, matches none of the groups and returns false.
bool TNetwerkVenster::FormKeyDown(TToets toets, TToetsen t) {
  const bool geen = !t.Shift && !t.Ctrl && !t.Alt;
  const bool shift = t.Shift && !t.Ctrl && !t.Alt;
  const bool ctrl = t.Ctrl && !t.Shift && !t.Alt;
  const int32_t n = static_cast<int32_t>(tabs_.size());
  if (geen) {
    switch (toets) {
      case TToets::F5: DrawNetwork(); return true;
      case TToets::Cijfer1: MZoomCorner(1); return true;
      case TToets::Cijfer2: MZoomCorner(2); return true;
      case TToets::Cijfer3: MZoomCorner(3); return true;
      case TToets::Cijfer4: MZoomCorner(4); return true;
      case TToets::PageUp:
        // On the first tab nothing is selected, but the key still counts as handled; PageDown does
        // the same on the last tab.
        if (tabIndex_ > 0) SelectTab(tabIndex_ - 1);
        return true;
      case TToets::PageDown:
        if (tabIndex_ >= 0 && tabIndex_ < n - 1) SelectTab(tabIndex_ + 1);
        return true;
      case TToets::Omhoog: ScrollVertical(-10); return true;
      case TToets::Omlaag: ScrollVertical(10); return true;
      case TToets::Links: ScrollHorizontal(-10); return true;
      case TToets::Rechts: ScrollHorizontal(10); return true;
      default: return false;
    }
  }
  if (shift) {
    // Without a sheet z is 0, which fails both zoom conditions below, so these keys then do
    // nothing.
    const float z = ActiveSheet ? ActiveSheet->NetwerkSheet.Z : 0.f;
    switch (toets) {
      case TToets::Omhoog: ScrollVertical(-100); return true;
      case TToets::Omlaag: ScrollVertical(100); return true;
      case TToets::Links: ScrollHorizontal(-100); return true;
      case TToets::Rechts: ScrollHorizontal(100); return true;
      case TToets::Min:
        // The bounds are tested before the step of one percent: zooming out stops at about 0.001
        // and zooming in stops once z reaches 4.
        if (z > 0.00101f) ZoomBy(0.99);
        return true;
      case TToets::Is:
        if (z > 0 && z < 4) ZoomBy(1.01);
        return true;
      case TToets::PageUp: MoveSheetTab(-1); return true;
      case TToets::PageDown: MoveSheetTab(1); return true;
      default: return false;
    }
  }
  if (ctrl && (toets == TToets::Nul || toets == TToets::Min || toets == TToets::Is)) {
    return true;  // the time range of results over time, which this window does not show yet
  }
  return false;
}

// Returns false for combinations it does not use, so that the caller can tell them apart from
// handled ones.
bool TNetwerkVenster::FormMouseWheel(TToetsen t, int32_t delta, int32_t x, int32_t y) {
  if (!ActiveSheet || !(ActiveSheet->NetwerkSheet.Z > 0)) return false;
  const TPoint p = WorldPoint(x, y);
  const double z = ActiveSheet->NetwerkSheet.Z;
  const bool zoom = MuisModus1() || (t.Ctrl && !t.Shift && !t.Alt);
  // Each event scales by the square root of 2 whatever the size of delta, so two events double the
  // scale and one in each direction cancel out. The point under the pointer is passed along as the
  // centre of the zoom.
  if (zoom) {
    if (delta > 0) ZoomAboutPoint(p.X, p.Y, std::sqrt(2.0));
    else if (delta < 0) ZoomAboutPoint(p.X, p.Y, 1 / std::sqrt(2.0));
    return true;
  }
  if (!t.Shift && !t.Ctrl && !t.Alt) {
    // The distance follows the square root of the scale, so scrolling slows down on a sheet that
    // is zoomed out: delta 120 at z = 0.25 gives a scroll of -60.
    ScrollVertical(-RoundHalfEven<int32_t>(std::sqrt(z) * delta));
    return true;
  }
  if (t.Shift && !t.Ctrl && !t.Alt) {
    ScrollHorizontal(-RoundHalfEven<int32_t>(delta * std::sqrt(z)));
    return true;
  }
  return false;
}

// Each call compares the finger distance with that of the previous call. The first call, or one
// without a usable earlier distance, just stores it, which also avoids dividing by zero.
void TNetwerkVenster::ZoomGesture(double x, double y, double afstand, bool begin) {
  if (begin || gestureAfstand_ <= 0) {
    gestureAfstand_ = afstand;
    return;
  }
  // A change of 3 or less is taken as unsteady fingers and does not zoom.
  if (std::fabs(afstand - gestureAfstand_) > 3 && ActiveSheet && ActiveSheet->NetwerkSheet.Z > 0) {
    const TNetwerkSheet& v = ActiveSheet->NetwerkSheet;
    const TPoint o = SheetOffset();
    // The point of the sheet between the fingers, found by undoing the offset and the scale.
    const double px = (x - o.X) / v.Z, py = (y - o.Y) / v.Z;
    const double f = afstand / gestureAfstand_;
    // Moves M so that this point stays under the fingers. With px = 100, M.X = 60 and f = 2 the
    // new value is 80: the distance to the point drops from 40 to 20, which at double scale is
    // equally long on the screen.
    SetViewport(RoundHalfEven<int32_t>(px - (px - v.M.X) / f), RoundHalfEven<int32_t>(py - (py - v.M.Y) / f),
                v.Z * f);
  }
  gestureAfstand_ = afstand;
}

// The first call of a gesture just stores the position. Later calls scroll against the movement,
// so going from x = 100 to 90 asks for +10 and the sheet follows the fingers.
void TNetwerkVenster::PanGesture(int32_t x, int32_t y, bool begin) {
  if (!begin && (x != gestureVorig_.X || y != gestureVorig_.Y)) ScrollBy(gestureVorig_.X - x, gestureVorig_.Y - y);
  gestureVorig_ = {x, y};
}

}  // namespace wexa
