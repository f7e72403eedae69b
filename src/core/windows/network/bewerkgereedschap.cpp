// The rest of the network window's editing tools: representing the selection of another
// sheet, jumping to it, splitting a node or a transformer load, the object switching by hand
// finds, the page orientation of a print, the protection types a new fuse or breaker takes
// from the options' pairing lists, and the protection that follows a new generator or motor.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/drawing/symboolgeometrie.h"
#include "core/model/gedeeld.h"
#include "core/editing/selecteren.h"
#include "core/editing/splitsen.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/undo.h"
#include "core/engineering/belastingen.h"
#include "core/exchange/representeren.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/model/typecopy.h"
#include "core/model/types.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typezoeken.h"
#include "core/windows/main/actiestaat.h"
#include "core/model/alleobjecten.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/selectietelling.h"
#include "core/windows/network/splitsing.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// An empty text counts as blank too, since the search finds no position in it. A tab or other
// white space counts as content.
bool Blanco(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The protection type name the pairing lists give for a carrier; empty for carriers without
// a list.
std::string BeveiligingsNaam(const TKardonObject& drager, double unom) {
  // The name stays empty when the carrier has no type, or is of a kind not handled below. Callers
  // test it with Blanco and then fall back, so an empty name is an ordinary outcome and not an
  // error.
  std::string naam;
  if (GetObjectKindCode(&drager) == okTak) {
    const auto& t = static_cast<const TTak&>(drager);
    if (GetBranchKindCode(&t) == tkKabel) {
      // The first cable part decides. A cable made up of parts with different types is looked up
      // under the type of its first part alone.
      const auto& k = static_cast<const TKabel&>(t);
      if (!k.Kabeldelen.empty() && k.Kabeldelen.front()->Kabeltype)
        GetProtectionTypeNameForCableType(k.Kabeldelen.front()->Kabeltype->Naam, naam);
    } else if (GetBranchKindCode(&t) == tkTrafo) {
      // Of these lookups this one alone gets the voltage as well. Callers pass the Unom of the
      // node where the protection goes, so the two ends of one transformer can ask with different
      // voltages.
      const auto& tr = static_cast<const TTrafo&>(t);
      if (tr.TrafoType) GetProtectionTypeNameForTransformerType(tr.TrafoType->Naam, naam, unom);
    }
  } else if (GetObjectKindCode(&drager) == okElement) {
    const auto& e = static_cast<const TElement&>(drager);
    switch (GetElementKindCode(&e)) {
      case ekSyngen:
        if (const auto* t = static_cast<const TSyngen&>(e).SyngenType)
          GetProtectionTypeNameForSynchronousGeneratorType(t->Naam, naam);
        break;
      case ekASynGen:
        if (const auto* t = static_cast<const TASynGen&>(e).AsynGenType)
          GetProtectionTypeNameForAsynchronousGeneratorType(t->Naam, naam);
        break;
      case ekASynMot:
        if (const auto* t = static_cast<const TASynMot&>(e).AsynMotType)
          GetProtectionTypeNameForAsynchronousMotorType(t->Naam, naam);
        break;
      default: break;
    }
  }
  return naam;
}

}  // namespace

// ---- Representing and jumping to another sheet ----

void TNetwerkVenster::MEditRepresenteren(bool linkerKnop, int32_t tag) {
  if (EditBlockedInResultMode() || Rekent()) return;
  TNetwerk& n = *netwerk_;
  // Only a sheet the represent list can offer: another one, not deleted.
  if (!ActiveSheet || tag < 0 || static_cast<size_t>(tag) >= n.SheetLijst.size() ||
      n.SheetLijst[static_cast<size_t>(tag)] == ActiveSheet || n.SheetLijst[static_cast<size_t>(tag)]->Deleted) {
    // The tag is a position in SheetLijst, as MeervoudigStaat stores it in the represent actions.
    // The -1 it gives unused entries is refused here as well, before the list is indexed.
    Ververs();
    return;
  }
  const TSheet& bron = *n.SheetLijst[static_cast<size_t>(tag)];
  // The objects go to the place where the mouse button that opened the command went down, in world
  // coordinates.
  const TPoint punt = linkerKnop ? WorldMouseLeftDown : WorldMouseRightDown;
  // The session has to be open before RepresentObjects runs, because that call is given
  // UndoSessions to record in. The newest session is at the front, which is why the test and the
  // drop below look at position 0.
  BeginUndoSession(UndoSessions, uaNieuwPresentatie, Vertaal("Representeren"), n, nullptr, nullptr);
  ClearUndoList(RedoSessions);
  TStringList meldingen;
  RepresentObjects(n, bron, *ActiveSheet, punt.X, punt.Y, SelecteerScope(), meldingen, UndoSessions);
  // Nothing placed: no entry that undoes nothing.
  if (UndoSessions.front()->UndoObjects.empty()) DropUndoSession(UndoSessions, 0);
  NetworkChanged(5);
  DrawNetwork();
  // Messages come after the redraw, so whatever could be placed is already in view. Without a
  // ToonTekst hook they are dropped.
  if (meldingen.Count() > 0 && Omgeving.ToonTekst) Omgeving.ToonTekst(Vertaal("Fouten bij representeren"), meldingen);
  SelectedChanged(true, false);
  Ververs();
}

// The tag is a position in SheetLijst, the number SpringItems puts in its entries. It is tested
// again for range and deletion before use. The sheet is shown before the zoom, so that the zoom
// works on the sheet jumped to.
void TNetwerkVenster::PMJumpObjectClick(int32_t tag) {
  const TNetwerk& n = *netwerk_;
  if (tag >= 0 && static_cast<size_t>(tag) < n.SheetLijst.size() && !n.SheetLijst[static_cast<size_t>(tag)]->Deleted) {
    ShowSheet(n.SheetLijst[static_cast<size_t>(tag)]);
    MZoomGeselecteerd();
  }
  Ververs();
}

// ---- What the map window hands over ----

void TNetwerkVenster::SelectedExternalChanged() {
  // The selection has already been set elsewhere. This window just follows it: no object is
  // changed here and no undo session is opened.
  DrawNetwork();
  Ververs();
  SelectedChanged(true, true);
}

// Takes in a node or a branch made elsewhere. On false the object has not been put in any network
// list and no node refers to it, so it remains the caller's concern. On true the network lists
// hold it.
bool TNetwerkVenster::AddOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* p) {
  const uint8_t soort = object ? GetObjectKindCode(object) : 0;
  bool verbindingen = false;
  // The dialog is the last test, so the user is not asked about an object that would be refused
  // anyway. Without an EditObject dialog the object is taken in unasked.
  if (!ActiveSheet || Rekent() || (soort != okKnooppunt && soort != okTak) ||
      (Dialogen.EditObject && DialoogStap(*object, p, true, verbindingen) != mrOk)) {
    Ververs();
    return false;
  }
  // Each hook may be unset, and each needs a presentation to work on, so both are tested before
  // every call. An object without a presentation still enters the network.
  const TTekenHaken haken = DrawingHooks();
  if (soort == okKnooppunt) {
    auto* k = static_cast<TKnooppunt*>(object);
    netwerk_->KnoopLijst.push_back(k);
    if (p && haken.SetDefaultNodeTextOffsets) haken.SetDefaultNodeTextOffsets(*static_cast<TKnooppuntPresentatie*>(p));
  } else {
    auto* t = static_cast<TTak*>(object);
    netwerk_->TakLijst.push_back(t);
    // The route comes before the text offsets, so that the second hook is given the presentation
    // as routed.
    if (p && haken.RouteBranchPresentation) haken.RouteBranchPresentation(*t, *static_cast<TTakPresentatie*>(p));
    if (p && haken.SetDefaultBranchTextOffsets)
      haken.SetDefaultBranchTextOffsets(*t, *static_cast<TTakPresentatie*>(p));
    // A branch has to be known at its nodes as well as in TakLijst, by its first end in
    // FirstTakken and by its second in SecTakken. An end without a node is skipped.
    if (t->FirstKnoop) t->FirstKnoop->FirstTakken.push_back(t);
    if (t->SecKnoop) t->SecKnoop->SecTakken.push_back(t);
  }
  // Comes last, when the object is in its list and tied to its nodes.
  NieuwObjectAf(object, p, 8, "Nieuw");
  Ververs();
  return true;
}

// ---- Commands without effect in this build ----

void TNetwerkVenster::MEditVerschuiven() {
  if (!EditBlockedInResultMode()) Ververs();
}

void TNetwerkVenster::MEditUitvoegen() {
  if (!EditBlockedInResultMode()) Ververs();
}

// ---- Splitting a node or a transformer load ----

bool TNetwerkVenster::SplitsKnoopOfBelasting() {
  // True means the command has been dealt with, which includes a cancelled dialog, an invalid
  // distance and a refused split. False is kept for a selection that is neither one node that can
  // be split nor one transformer load.
  TNetwerk& n = *netwerk_;
  TKnooppunt* knoop = nullptr;
  TElement* element = nullptr;
  if (GetSingleSelectedNode(n, ActiveSheet, knoop) && CanSplitNode(*knoop, ActiveSheet)) {
    // The place of the cut as a percentage, strictly between 0 and 100. Both the dialog and the
    // plain question start from the middle.
    int32_t afstand = 50;
    if (BewerkDialogen.KnooppuntSplitsen) {
      // Cancelling returns before any undo session is opened, so there is nothing to drop.
      if (!BewerkDialogen.KnooppuntSplitsen(*knoop, ActiveSheet, afstand)) return true;
    } else {
      // Without a dialog of its own the cut is asked as a number, as for a cable.
      std::string waarde = std::to_string(afstand);
      if (!UI().InputQuery(Vertaal("Splitsen"), Vertaal("Afstand") + " (%)", waarde)) return true;
      double d = 0;
      // Zero marks unusable input. The bounds are tested before rounding: 33.5 becomes 34, while
      // 0.4 passes the bounds but rounds to 0 and is refused just below. 99.6 rounds to 100 and is
      // caught by the range test after this block.
      afstand = TryParseFloatAnySeparator(waarde, d) && std::isfinite(d) && d > 0 && d < 100
                    ? static_cast<int32_t>(std::lround(d))
                    : 0;
      if (afstand == 0) {
        UI().MessageDlg(Vertaal("Ongeldige afstand") + ": " + waarde, TMsgDlgType::mtError, mbCancel);
        return true;
      }
    }
    // Covers the value a dialog hands back as well as a typed one that was rounded up to 100.
    if (afstand <= 0 || afstand >= 100) {
      UI().MessageDlg(Vertaal("Ongeldige afstand") + ": " + std::to_string(afstand), TMsgDlgType::mtError, mbCancel);
      return true;
    }
    MeetLangsRail(*knoop, ActiveSheet);
    // Opened before the split, because SplitNode is handed UndoSessions to record in. If it
    // refuses, this same session, at position 0, is dropped again.
    BeginUndoSession(UndoSessions, uaSplitsKnooppunt, Vertaal("Splitsen"), n, knoop, nullptr);
    std::vector<std::string> berichten;
    TKnooppunt* nieuw = nullptr;
    if (SplitNode(*knoop, afstand, n, UndoSessions, berichten, nieuw)) {
      NetworkChanged(8);
      // The new node is marked without clearing the mark of the old one here. SelectedChanged
      // follows after the marks are set.
      if (nieuw) nieuw->Selected = true;
      DrawNetwork();
      SelectedChanged(true, false);
      // Done after a successful split, so a refused one leaves the redo steps in place.
      ClearUndoList(RedoSessions);
    } else {
      ShowMessagesInDialogs(UiMeldingDialoog(), TStringList(berichten), TDialogKind::Error, dbCancel);
      DropUndoSession(UndoSessions, 0);
    }
    return true;
  }
  if (GetSingleSelectedElement(n, ActiveSheet, element) && GetElementKindCode(element) == ekTrafoBel) {
    auto& belasting = static_cast<TTrafoBel&>(*element);
    // The same pattern as for the node: open the session, split, and drop the session at position
    // 0 if the split is refused.
    BeginUndoSession(UndoSessions, uaSplitsTrafoBel, Vertaal("Splitsen"), n, &belasting, nullptr);
    TSplitTransformerLoadResult uit;
    std::vector<std::string> berichten;
    if (SplitTransformerLoad(belasting, n, uit, UndoSessions, berichten, DrawingHooks())) {
      NetworkChanged(8);
      // The selection moves from the load to what the split produced: the transformer, the node
      // and every element on that node. Either result may be null and is then passed over.
      belasting.Selected = false;
      if (uit.Transformer) uit.Transformer->Selected = true;
      if (uit.Knooppunt) {
        uit.Knooppunt->Selected = true;
        for (TElement* e : uit.Knooppunt->ElementLijst) e->Selected = true;
      }
      DrawNetwork();
      SelectedChanged(true, false);
      ClearUndoList(RedoSessions);
    } else {
      // A refusal changed nothing; say why rather than leave the command silent.
      DropUndoSession(UndoSessions, 0);
      ShowMessagesInDialogs(UiMeldingDialoog(), TStringList(berichten), TDialogKind::Error, dbCancel);
    }
    return true;
  }
  // Nothing was touched, so the caller can still try another kind of selection, such as the single
  // cable that MeervoudigStaat also accepts for splitting.
  return false;
}

// ---- The object switching by hand finds ----

TKardonObject* TNetwerkVenster::SchakelDoel(TSecundair** secundair) const {
  // Cleared before the first return, so the caller does not read an old value when the target is
  // not a secondary object.
  if (secundair) *secundair = nullptr;
  if (!ActiveSheet) return nullptr;
  // A kind with two or more selected is passed over for the next.
  const TSelectieTelling t = TelSelectie(*netwerk_, ActiveSheet);
  // The order is branch, three-winding transformer, element, secondary object. With two branches
  // and one element selected, B is 2 and is passed over, E is 1, and the element is the target.
  if (t.B == 1) return t.Tak;
  if (t.D == 1) return t.Dw;
  if (t.E == 1) return t.El;
  if (t.S != 1 || !t.Sec) return nullptr;
  // For a secondary object the result is its carrier, and the object itself goes out through the
  // parameter. The carrier may be null, so a caller has to test the result.
  if (secundair) *secundair = t.Sec;
  return t.Sec->KardonObject;
}

// Works out which switching commands the menu offers and under which captions. Without a sheet or
// during a calculation the items keep their initial values.
TNetwerkVenster::TSchakelItems TNetwerkVenster::SchakelItems() const {
  TSchakelItems items;
  if (!ActiveSheet || Rekent()) return items;
  const TSelectieTelling t = TelSelectie(*netwerk_, ActiveSheet);
  const int32_t b = t.B, d = t.D, e = t.E, s = t.S;
  TTak* tak = t.Tak;
  TElement* el = t.El;
  TSecundair* sec = t.Sec;
  // Three-winding transformers are left out of this sum: one branch together with one of them
  // still offers isolating, though opening and closing then drop out. It is set before the view
  // test, so it holds in every view.
  items.Isoleren = b + e + s == 1;
  // Opening and closing only in the phase view, for one object that is not a three-winding
  // transformer; each is offered when some phase switch stands the other way.
  if (WexaView != gvL || b + d + e + s != 1 || d == 1) return items;
  // True stands for a closed phase switch. The list stays empty for a secondary object that is not
  // a breaker, or a breaker without a usable carrier side, and then neither opening nor closing is
  // offered.
  std::vector<bool> fasen;
  if (b == 1 && tak) {
    // Both ends count together. With the first end closed and the second open, the list holds
    // three of each and both commands are offered.
    fasen = {tak->First_s_L1, tak->First_s_L2, tak->First_s_L3, tak->Sec_s_L1, tak->Sec_s_L2, tak->Sec_s_L3};
    items.OpenenCaption = "Beide schakelaars &openen";
    items.SluitenCaption = "Beide schakelaars &sluiten";
  } else {
    if (e == 1 && el) {
      fasen = {el->s_L1, el->s_L2, el->s_L3};
    } else if (s == 1 && sec && GetSecondaryKindCode(sec) == skVermogenSchakelaar && sec->KardonObject) {
      // A breaker by the switches of its carrier's end.
      TKardonObject* drager = sec->KardonObject;
      if (GetObjectKindCode(drager) == okTak) {
        const auto* t = static_cast<const TTak*>(drager);
        // Zijde picks the end of the branch, 1 for the first and 2 for the second. An element has
        // one set of switches, so there side 1 alone is accepted.
        if (sec->Zijde == 1) fasen = {t->First_s_L1, t->First_s_L2, t->First_s_L3};
        if (sec->Zijde == 2) fasen = {t->Sec_s_L1, t->Sec_s_L2, t->Sec_s_L3};
      } else if (GetObjectKindCode(drager) == okElement && sec->Zijde == 1) {
        const auto* x = static_cast<const TElement*>(drager);
        fasen = {x->s_L1, x->s_L2, x->s_L3};
      }
    }
    items.OpenenCaption = "Schakelaar &openen";
    items.SluitenCaption = "Schakelaar &sluiten";
  }
  // One phase is enough for either answer: closed, open, closed offers both opening and closing,
  // while three closed phases offer opening alone.
  items.Openen = std::find(fasen.begin(), fasen.end(), true) != fasen.end();
  items.Sluiten = std::find(fasen.begin(), fasen.end(), false) != fasen.end();
  return items;
}

// Lists the other sheets on which the one selected object is drawn. With none or several visible
// selected objects on the active sheet the list is empty, because there would be no single object
// to jump to.
std::vector<TNetwerkVenster::TSpringItem> TNetwerkVenster::SpringItems() const {
  std::vector<TSpringItem> items;
  if (!ActiveSheet) return items;
  const TNetwerk& n = *netwerk_;
  TKardonObject* enkel = nullptr;
  int32_t aantal = 0;
  // The walk takes a network that is not const, hence the cast. The lambda itself changes no
  // object.
  VoorElkObject(const_cast<TNetwerk&>(n), [&](TKardonObject* o) {
    if (o->Selected && TestObjectVisibility(o, ActiveSheet, 0)) {
      ++aantal;
      enkel = o;
    }
  });
  if (aantal != 1) return items;
  // The limit of ten applies to the presentations looked at, including those skipped below, and so
  // also bounds the number of entries.
  for (size_t k = 0; k < enkel->Presentaties.size() && k < 10; ++k) {
    const TKardonObjectPresentatie* p = enkel->Presentaties[k];
    if (!p->Visible || !p->Sheet || IsPresentationOnSheet(p, ActiveSheet)) continue;
    const auto plek = std::find(n.SheetLijst.begin(), n.SheetLijst.end(), p->Sheet);
    if (plek == n.SheetLijst.end() || p->Sheet->Deleted) continue;
    // The position in SheetLijst goes along with the name, because PMJumpObjectClick finds the
    // sheet by that number and not by its name.
    items.push_back({p->Sheet->Naam, static_cast<int32_t>(plek - n.SheetLijst.begin())});
  }
  return items;
}

// ---- Page orientation ----

bool TNetwerkVenster::ViewPortAutoOrientatieRotate(const TRect& e, int32_t breedte, int32_t hoogte, int32_t dpiY) {
  const TOptions* o = ProgramOptions;
  // Turns a margin in centimetres into dots: at 600 dpi, 1 cm is 600 * 10 / 25.4 = 236.2, so 236.
  // The range is tested first, because converting a double that does not fit an integer is
  // undefined in C++. The 64-bit result leaves room for the subtractions below.
  auto marge = [&](double cm) {
    const double v = std::round(static_cast<double>(dpiY) * cm * 10 / 25.4);
    if (!std::isfinite(v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      throw std::overflow_error(Vertaal("Marge past niet op de pagina"));
    return static_cast<int64_t>(v);
  };
  const int64_t boven = marge(o ? o->Plot_MargeBoven : 0), onder = marge(o ? o->Plot_MargeOnder : 0);
  const int64_t links = marge(o ? o->Plot_MargeLinks : 0), rechts = marge(o ? o->Plot_MargeRechts : 0);
  // Converted to double before subtracting, so that far apart coordinates cannot overflow an
  // int32_t.
  const double w = static_cast<double>(e.Right) - e.Left, h = static_cast<double>(e.Bottom) - e.Top;
  // Without width or height there is no scale to compare: the page stays upright.
  if (w <= 0 || h <= 0) return false;
  // The largest scale at which the drawing fits within the margins, set by the tighter direction.
  // For a page of 2000 by 3000 without margins and a drawing of 400 by 200 this is min(5, 15) = 5.
  const double rechtop = std::min(static_cast<double>(breedte - rechts - links) / w,
                                  static_cast<double>(hoogte - onder - boven) / h);
  // Turning swaps the page sides, while each margin stays with its own side of the drawing. In the
  // same example this gives min(7.5, 10) = 7.5, so the page is turned.
  const double gedraaid = std::min(static_cast<double>(hoogte - rechts - links) / w,
                                   static_cast<double>(breedte - onder - boven) / h);
  // Equal scales keep the page upright, as with a square drawing and the same margin on all sides.
  return gedraaid > rechtop;
}

// Fetches the extent of what will be printed and leaves the choice to
// ViewPortAutoOrientatieRotate. Unless everything is printed, the selection alone is measured.
// Without a sheet, an extent service or a drawing the answer is upright.
bool TNetwerkVenster::AutoOrientatieRotate(const TSheet* sheet, bool printAlles, int32_t breedte, int32_t hoogte,
                                           int32_t dpiY) const {
  if (!sheet || !Blad.GetSheetDrawingExtent) return false;
  TPoint centrum{};
  TRect extent{};
  if (!Blad.GetSheetDrawingExtent(*netwerk_, sheet, NetwerkMode == nmResult, centrum, extent, !printAlles,
                                  TTextsOf::Finished))
    return false;
  return ViewPortAutoOrientatieRotate(extent, breedte, hoogte, dpiY);
}

// ---- Protection types of new fuses and breakers ----

void TNetwerkVenster::BeveiligingsTypeVolgensLijsten(TSecundair& s, const TKnooppunt& veldKnoop) const {
  // Replaces the type data of a new fuse or breaker by what the pairing list names for its
  // carrier. When the carrier, the name, the library type or the device's own type object is
  // lacking, the device keeps the type it had.
  if (!s.KardonObject) return;
  const std::string naam = BeveiligingsNaam(*s.KardonObject, veldKnoop.Unom);
  if (Blanco(naam)) return;
  if (GetSecondaryKindCode(&s) == skSmeltVeiligheid) {
    auto& f = static_cast<TSmeltVeiligheid&>(s);
    // A fuse type is looked up by name and voltage together, a breaker's current protection by
    // name alone. The data is copied into the type object the device already has, so the device
    // does not come to point into the library.
    if (const TSmeltveiligheidType* t = FindFuseTypeByNameAndUnom(naam, veldKnoop.Unom); t && f.SmeltveiligheidType)
      CopyFuseType(*t, *f.SmeltveiligheidType);
  } else if (GetSecondaryKindCode(&s) == skVermogenSchakelaar) {
    auto& b = static_cast<TVermogenSchakelaar&>(s);
    if (const TStroomType* t = FindCurrentProtectionTypeByName(naam); t && b.StroomType1)
      CopyCurrentProtectionType(*t, *b.StroomType1);
  }
}

// Adds a protection to a generator or motor that has just been placed. Other element kinds, and a
// machine without a node, are left as they are.
void TNetwerkVenster::BeveiligingNaMachine(TElement& machine) {
  const uint8_t soort = GetElementKindCode(&machine);
  if (soort != ekSyngen && soort != ekASynGen && soort != ekASynMot) return;
  TKnooppunt* knoop = machine.Knooppunt;
  if (!knoop) return;
  const std::string naam = BeveiligingsNaam(machine, knoop->Unom);
  // The node and the new machine form the field the protection goes in.
  knoop->Selected = true;
  // A breaker is chosen when the listed name is a known current protection type. Any other case, a
  // blank name included, gives a fuse.
  const bool schakelaar = !Blanco(naam) && FindCurrentProtectionTypeByName(naam) != nullptr;
  MNieuwSecundair(schakelaar ? skVermogenSchakelaar : skSmeltVeiligheid);
  // The node was marked just for the call above, which goes by the selection. The mark of the
  // machine is not set here, so it has to be there already.
  knoop->Selected = false;
}

// ---- Their states ----

void TNetwerkVenster::MeervoudigStaat(TActieStaatSet& s) const {
  // Counts the selection in one pass over the network and derives the state of each action from
  // those counts. It changes the action states alone, not the network.
  const TNetwerk& n = *netwerk_;
  const bool blad = ActiveSheet != nullptr && !Rekent();
  // Scope 1 stands for the whole network, anything else for the active sheet.
  const int32_t scope = SelecteerScope();
  // Selected objects per kind on the sheet (visible there) and in the network (visible on
  // some sheet): nodes, branches, three-winding transformers, elements, secondary objects,
  // texts, frames, legends.
  struct TTel {
    int32_t N = 0, B = 0, D = 0, E = 0, S = 0, Rest = 0;
    int32_t Alle() const { return N + B + D + E + S + Rest; }
  } op, in;
  bool ietsOpBlad = false;
  int32_t onthouden = 0;
  VoorElkObject(const_cast<TNetwerk&>(n), [&](TKardonObject* o) {
    // Counted before the test on Selected, because a remembered object need not be selected now.
    if (o->MemSelected) ++onthouden;
    const bool hier = ActiveSheet && TestObjectVisibility(o, ActiveSheet, 0);
    ietsOpBlad = ietsOpBlad || hier;
    if (!o->Selected) return;
    // The first round counts for the sheet, the second for the network. A selected cable drawn on
    // another sheet alone raises in.B and leaves op.B at 0.
    for (int i = 0; i < 2; ++i) {
      TTel& t = i == 0 ? op : in;
      if (i == 0 ? !hier : !TestObjectVisibility(o, nullptr, 1)) continue;
      switch (GetObjectKindCode(o)) {
        case okKnooppunt: ++t.N; break;
        case okTak: ++t.B; break;
        case okDwTrafo: ++t.D; break;
        case okElement: ++t.E; break;
        case okSecundair: ++t.S; break;
        default: ++t.Rest; break;
      }
    }
  });
  // The select actions follow the chosen scope. The edit actions further down use a fixed count
  // instead, whatever the scope is.
  const TTel& sc = scope == 1 ? in : op;
  auto zet = [&s](std::string_view naam, bool aan) { s[naam].Enabled = aan; };
  const TSelectieDialogen& sd = SelectieDialogen;
  zet("SelecteerBijzonderheidAction", blad && static_cast<bool>(sd.Bijzonderheden));
  zet("SelecteerNotitieAction", blad && static_cast<bool>(sd.Notities));
  zet("SelecteerTypeAction", blad && static_cast<bool>(sd.Type));
  zet("SelecteerGeavanceerdAction", blad && static_cast<bool>(sd.Geavanceerd));
  zet("SelecteerAangrenzendKnooppuntAction1", blad && sc.B + sc.D > 0);
  zet("SelecteerAangrenzendKnooppuntAction2", blad && sc.E > 0);
  zet("SelecteerAangrenzendTakAction1", blad && sc.N > 0);
  zet("SelecteerAangrenzendElementAction1", blad && sc.N > 0);
  zet("SelecteerAangrenzendTakAction2", blad && sc.N > 1);
  zet("SelecteerAangrenzendSecundairAction1", blad && sc.B + sc.D + sc.E > 0);
  zet("SelecteerAangrenzendSecundairAction2", blad && sc.S > 0);
  // The selections by fixed rule wait for the selection service; the feeding directions and area
  // follow the groups besides.
  const bool vasteRegels = blad && static_cast<bool>(sd.VasteRegels);
  for (std::string_view naam :
       {"SelecteerSpeciaalOpenSchakelaarAction", "SelecteerSpeciaalNetdeelgrensAction", "SelecteerSpeciaalMutueelAction",
        "SelecteerSpeciaalRevisieAction", "SelecteerSpeciaalDubbelIDAction", "SelecteerSpeciaalVerremeldingAction",
        "SelecteerSpeciaalAfstandbedieningAction", "SelecteerSpeciaalPmetingAction",
        "SelecteerSpeciaalTrafoBelMetOpwekkingAction", "SelecteerSpeciaalTrafoBelMetPVAction",
        "SelecteerSpeciaalNegatieveBelastingAction", "SelecteerSpeciaalNPEAction", "SelecteerSpeciaalAardelektrodeAction",
        "SelecteerSpeciaalHoofdHulpOvergangAction", "SelecteerSpeciaalRisicoAansluitingAction"})
    zet(naam, vasteRegels);
  const TOptions* o = ProgramOptions;
  // The options pointer is tested before the folder names are read, so without options these two
  // actions stay off.
  zet("SelecteerSpeciaalEenTiendeHertzMetingAction", vasteRegels && o && !o->Dir_EenTiendeHertzFiles.empty());
  zet("SelecteerSpeciaalMetAfbeeldingAction",
      vasteRegels && o && (!o->Dir_KnooppuntPictureFiles.empty() || !o->Dir_MeetveldPictureFiles.empty()));
  const bool richting = vasteRegels && sc.N + sc.B + sc.D + sc.E + sc.S > 0;
  for (std::string_view naam : {"SelecteerRichting0Action", "SelecteerRichting1Action", "SelecteerRichting2Action",
                                "SelecteerVoedingsgebiedAction", "SelecteerRichtingAction"})
    zet(naam, richting);
  // The trace starts at one node, element or switch, or at a field of a node and one branch.
  TKardonObject* drager = nullptr;
  TKnooppunt* veldKnoop = nullptr;
  int32_t zijde = 0;
  // Uses the counts of the sheet in either scope. FindSelectedField runs last, and just for one
  // node with one branch or three-winding transformer. Its three results are not used further on.
  const bool trace = blad && static_cast<bool>(sd.Geleiders) &&
                     ((op.E + op.S + op.N == 1 && op.B == 0 && op.D == 0) ||
                      (op.E == 0 && op.N == 1 && op.B + op.D == 1 &&
                       FindSelectedField(n, ActiveSheet, true, drager, veldKnoop, zijde)));
  zet("SelecteerTraceAction", trace);
  zet("SelecteerTraceLimitedAction", trace);
  // Back only where an earlier entry is another selection than the newest.
  const auto& historie = GeselecteerdHistorie;
  // Reads the newest entry, so the size test has to come first in the line below. The search
  // leaves out that newest entry: a history of A, A keeps the action off, while B, A turns it on.
  const auto anders = [&](const TSelectie* h) { return h->KardonObjecten != historie.back()->KardonObjecten; };
  zet("SelecteerVorigAction", historie.size() > 1 && std::any_of(historie.begin(), historie.end() - 1, anders));
  // The memorised selection.
  zet("MemSelectedRecallAction", onthouden > 0);
  zet("MemSelectedClearAction", onthouden > 0);
  zet("MemSelectedAddAction", ActiveSheet && (scope == 1 ? ietsOpBlad : op.Alle() > 0));
  // Reads the state set on the line above, so these two lines have to keep their order.
  zet("MemSelectedSubtractAction", s["MemSelectedAddAction"].Enabled && onthouden > 0);
  // Editing many objects: only with the editor that does it.
  const bool bewerk = blad;
  const TBewerkDialogen& bd = BewerkDialogen;
  // The collective editors go by the selection in the whole network, whereas editing one by one,
  // below, goes by what is visible on the sheet.
  zet("EditCollectiefObjectAction", bewerk && bd.Objecten && in.Alle() > 0);
  zet("EditCollectiefPresentatieAction", bewerk && bd.Presentaties && in.Alle() > 0);
  zet("EditCollectiefKnooppuntAction", bewerk && bd.Knooppunten && in.N > 0);
  zet("EditCollectiefTakAction", bewerk && bd.Takken && in.B + in.D > 0);
  zet("EditCollectiefElementAction", bewerk && bd.Elementen && in.E > 0);
  zet("EditCollectiefSecundairAction", bewerk && bd.Schakelaars && in.S > 0);
  zet("CollectiefActn", s["EditCollectiefPresentatieAction"].Enabled);
  zet("EditIndividueelAction", bewerk && bd.Individueel && op.N + op.B + op.D + op.E + op.S > 0);
  zet("BeeldAanpassenAction", static_cast<bool>(bd.Beeld));
  // Moving along a cable and taking a node out do nothing in this build.
  zet("EditVerschuivenAction", false);
  zet("EditUitvoegenAction", false);
  // Splitting: a cable, a node whose rail may be cut, or a transformer load.
  TTak* tak = nullptr;
  TKnooppunt* knoop = nullptr;
  TElement* element = nullptr;
  // The order of the tests matters: tak is null until GetSingleSelectedBranch has found a branch,
  // and GetBranchKindCode reads it after that. The two lines below work the same way.
  const bool kabel = blad && op.B == 1 && GetSingleSelectedBranch(n, ActiveSheet, tak) && GetBranchKindCode(tak) == tkKabel;
  const bool splitsKnoop =
      blad && op.N == 1 && GetSingleSelectedNode(n, ActiveSheet, knoop) && CanSplitNode(*knoop, ActiveSheet);
  const bool belasting = blad && op.E == 1 && GetSingleSelectedElement(n, ActiveSheet, element) &&
                         GetElementKindCode(element) == ekTrafoBel;
  // Exactly one candidate is required, so that it is clear what will be split. One cable together
  // with one transformer load gives 2 and turns the action off.
  zet("EditSplitsenAction", (kabel ? 1 : 0) + (splitsKnoop ? 1 : 0) + (belasting ? 1 : 0) == 1);
  // The represent list: the other sheets holding a selection, at most ten.
  size_t volgende = 0;
  for (size_t i = 0; i < n.SheetLijst.size() && volgende < 10; ++i) {
    const TSheet* sheet = n.SheetLijst[i];
    if (sheet->Deleted || sheet == ActiveSheet || !AnySelectedOnSheet(n, sheet)) continue;
    // Actions are numbered from 1 without gaps, while the tag holds the position in SheetLijst. If
    // sheet 0 is active, sheet 1 has no selection and sheet 2 has, RepresenteerAction1 gets tag 2.
    TActieStaat& a = s["RepresenteerAction" + std::to_string(++volgende)];
    a.Visible = true;
    a.Enabled = blad;
    a.Tag = static_cast<int32_t>(i);
    a.Caption = Vertaal("Geselecteerde objecten op blad");
    a.Caption.append(1, ' ').append(sheet->Naam);
  }
  // Entries left over are reset in full, since the state set may still hold a sheet from an
  // earlier call. MEditRepresenteren refuses the tag -1.
  for (size_t k = volgende + 1; k <= 10; ++k) {
    TActieStaat& a = s["RepresenteerAction" + std::to_string(k)];
    a.Visible = false;
    a.Enabled = false;
    a.Tag = -1;
    a.Caption = std::string(1, ' ');
  }
  zet("RepresenterenActn", volgende > 0 && blad);
}

}  // namespace wexa
