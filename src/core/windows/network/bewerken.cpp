// The editing commands of the network window: new nodes, branches, elements and texts;
// deleting the selection; undo and redo; splitting a cable and merging two nodes; selecting
// all or the inverse. Each follows one order: check, dialog, undo session, change, change
// code, redraw, the selection recorded, the ribbon refreshed.
#include <cmath>

#include "core/drawing/kadergeometrie.h"
#include "core/drawing/nieuweplaatsen.h"
#include "core/drawing/presentatiezoeken.h"
#include "core/drawing/routering.h"
#include "core/drawing/selectievragen.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekenblad.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/editing/kiezers.h"
#include "core/editing/selecteren.h"
#include "core/editing/splitsen.h"
#include "core/editing/standaarden.h"
#include "core/editing/tekenhaken.h"
#include "core/editing/topologie.h"
#include "core/editing/verplaatsen.h"
#include "core/engineering/geo.h"
#include "core/engineering/secundairhulp.h"
#include "core/attributes/rapportdefinities.h"
#include "core/exchange/netwerkrapport.h"
#include "core/model/aanmaken.h"
#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/selectie.h"
#include "core/model/takken.h"
#include "core/model/tellen.h"
#include "core/model/vrijgeven.h"
#include "core/typelib/meldingen.h"
#include "platform/checked.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/vensterberichten.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// Picks the free function that matches the object's real kind, because the caller holds just a
// base pointer. Meant for an object that no list of the network or of a node refers to yet.
void VrijObject(TKardonObject* o) {
  switch (GetObjectKindCode(o)) {
    case okKnooppunt: FreeNode(static_cast<TKnooppunt*>(o)); break;
    case okTak: FreeBranch(static_cast<TTak*>(o)); break;
    case okElement: FreeElement(static_cast<TElement*>(o)); break;
    case okSecundair: FreeSecondary(static_cast<TSecundair*>(o)); break;
    case okTekst: FreeText(static_cast<TTekst*>(o)); break;
    case okKader: FreeFrame(static_cast<TKader*>(o)); break;
    case okLegenda: FreeLegend(static_cast<TLegenda*>(o)); break;
    default: break;
  }
}

}  // namespace

// The right button gives the point of its last press. The left button gives its last press if both
// coordinates are above zero, otherwise the point M of the active sheet; with no sheet either, the
// result is (0, 0).
TPoint TNetwerkVenster::PlaatsPunt(bool linkerKnop, bool snapKlik) const {
  TPoint p{};
  bool klik = false;
  if (!linkerKnop) {
    p = WorldMouseRightDown;
    klik = true;
  } else if (WorldMouseLeftDown.X > 0 && WorldMouseLeftDown.Y > 0) {
    p = WorldMouseLeftDown;
    klik = true;
  } else if (ActiveSheet) {
    p = ActiveSheet->NetwerkSheet.M;
  }
  // The fallback point is snapped to the grid whatever the caller asks; a real click is snapped
  // only when snapKlik is set, so a text can stand exactly where the user clicked.
  if (snapKlik || !klik) p = {SnapToDrawingGrid(p.X), SnapToDrawingGrid(p.Y)};
  return p;
}

// The dialog of the new object; true on OK. Without the editors every dialog answers OK.
static bool NieuwDialoog(TNetwerkVenster& v, TEigenschapDialogen& d, TKardonObject* o, TKardonObjectPresentatie* p) {
  if (!d.EditObject) return true;
  bool verbindingen = false;
  return v.DialoogStap(*o, p, true, verbindingen) == mrOk;
}

// Call this before the object goes into a list of the network or of a node: on cancel it is freed
// here, and a list holding it would keep a dangling pointer. After false the caller must return at
// once, as object and presentation can no longer be used.
bool TNetwerkVenster::NieuwBevestigd(TKardonObject* object, TKardonObjectPresentatie* p) {
  if (NieuwDialoog(*this, Dialogen, object, p)) return true;
  VrijObject(object);
  Ververs();
  return false;
}

// Scope 1 makes the selection commands work on the whole network instead of the active sheet.
// Without program options the scope is 0.
int32_t SelecteerScope() { return ProgramOptions ? ProgramOptions->SelecteerMode : 0; }

// The shared tail of the commands for new objects. The object must be confirmed, complete and in
// its lists by now. The caller's code tells NetworkChanged how far the change reaches: 8 for
// nodes, branches and elements, 7 for protection, 6 for measuring fields and load switches, 5 for
// texts, frames and legends.
void TNetwerkVenster::NieuwObjectAf(TKardonObject* object, TKardonObjectPresentatie*, uint8_t code,
                                    const std::string& caption) {
  // Deselecting comes before selecting the new object; the other way round the new object would
  // lose its mark as well.
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  object->Selected = true;
  BeginUndoSession(UndoSessions, uaNieuwObject, Vertaal(caption), *netwerk_, object, nullptr);
  // A new edit makes the undone steps unusable, since they were recorded against the network as it
  // was before this object came.
  ClearUndoList(RedoSessions);
  NetworkChanged(code);
  DrawNetwork();
  SelectedChanged(true, false);
}

void TNetwerkVenster::MNieuwKnooppunt(bool linkerKnop) {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  const TPoint punt = PlaatsPunt(linkerKnop, true);
  TKnooppunt* k = CreateNode(netwerk_);
  // A new node starts with the voltage of the node placed before it; 0.398 serves as long as no
  // voltage above zero is remembered.
  k->Unom = LastUnom > 0 ? LastUnom : 0.398;
  TKnooppuntPresentatie* p = AddNodePresentation(k, ActiveSheet, punt.X, punt.Y);
  if (ProgramOptions) ApplyNodeEarthingSetByName(*k, ProgramOptions->Wexa_DefaultKnooppuntConfiguratie);
  ApplyNodePresentationDefaults(*p);
  if (!NieuwBevestigd(k, p)) return;
  // Not on what is drawn there already: a click on a node to select it also sets the point,
  // and a node dropped on it could no longer be told from it. With a node selected the new one
  // goes beside it, with room for the cable the user will draw between the two and its texts.
  TNodeBeside naast{nullptr, nullptr, 10, 1};
  TKnooppunt* gekozen = nullptr;
  // The neighbour counts only when exactly one node is selected and it has a presentation on this
  // sheet; otherwise a null pointer goes to the search and the place is judged without a
  // neighbour.
  if (GetSingleSelectedNode(*netwerk_, ActiveSheet, gekozen)) {
    naast.Node = gekozen;
    naast.Presentation = static_cast<const TKnooppuntPresentatie*>(FindPresentationOnSheet(gekozen, ActiveSheet));
    // Without program options the text size 10 and thickness 1 set above stay in force for the
    // reserved cable room.
    if (ProgramOptions) {
      naast.BranchTextSize = ProgramOptions->DefaultTakTekstGrootte;
      naast.BranchThickness = ProgramOptions->DefaultTakDikte;
    }
  }
  // The layout is taken before the node enters KnoopLijst, so the new node is not among the things
  // it has to keep clear of.
  const auto getoond = TSheetTextLayout::Shown(*netwerk_, ActiveSheet, NetwerkMode == nmResult);
  const TPoint vrij =
      FindFreeNodePlace(*netwerk_, *getoond, *p, p->X, p->Y, naast.Presentation != nullptr ? &naast : nullptr);
  p->X = vrij.X;
  p->Y = vrij.Y;
  // Taken after the dialog, so a voltage the user changed there carries over to the next new node.
  // A cancelled node never gets this far and leaves the remembered value alone.
  LastUnom = k->Unom;
  netwerk_->KnoopLijst.push_back(k);
  const TTekenHaken haken = DrawingHooks();
  // Text offsets come after the final position is set. The hook may be empty, in which case the
  // texts keep the offsets they have.
  if (haken.SetDefaultNodeTextOffsets) haken.SetDefaultNodeTextOffsets(*p);
  NieuwObjectAf(k, p, 8, "Nieuw");
  Ververs();
}

// Draws a branch between exactly two selected nodes. Which node becomes the first end is settled
// before the branch is created, because the end presentations and the branch lists of both nodes
// follow from that order.
void TNetwerkVenster::MNieuwTak(uint8_t soort) {
  TKnooppunt *a = nullptr, *b = nullptr;
  if (!ActiveSheet || Rekent() || !GetTwoSelectedNodes(*netwerk_, ActiveSheet, a, b)) {
    Ververs();
    return;
  }
  // These kinds have a fixed direction; other kinds keep the nodes in the order the selection gave
  // them. A cable, reactor or link runs from the lower Volgnummer to the higher. A transformer
  // does so only between equal voltages; otherwise its higher voltage comes first, so nodes of 0.4
  // and 10 give a = 10 and b = 0.4.
  if (soort == tkKabel || soort == tkSmoorSpoel || soort == tkLink || soort == tkTrafo || soort == tkSpecialTrafo) {
    // The tolerance is relative, so a rounding difference does not count as another voltage:
    // around 10 it is 1e-9. Two nodes at zero compare as equal, because the test is "at most" and
    // not "less than".
    const bool gelijk = std::fabs(a->Unom - b->Unom) <= 1e-10 * std::max(std::fabs(a->Unom), std::fabs(b->Unom));
    if ((soort != tkTrafo && soort != tkSpecialTrafo) || gelijk) {
      // The supply order is determined anew just before Volgnummer is compared, so the numbers fit
      // the network as it is now.
      DetermineSupplyOrder(*netwerk_);
      if (b->Volgnummer < a->Volgnummer) std::swap(a, b);
    }
    if ((soort == tkTrafo || soort == tkSpecialTrafo) && a->Unom < b->Unom) std::swap(a, b);
  }
  TTak* t = CreateBranch(netwerk_, soort, a, b);
  if (!t) {
    Ververs();
    return;
  }
  TTakPresentatie* p = AddBranchPresentation(t, ActiveSheet);
  // The branch is drawn between the presentations its end nodes have on this same sheet, so both
  // are looked up after the possible swap of a and b.
  p->FirstKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(a, ActiveSheet));
  p->SecKnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(b, ActiveSheet));
  ApplyBranchPresentationDefaults(*p);
  if (soort == tkKabel) {
    auto* kabel = static_cast<TKabel*>(t);
    // A new cable starts with one part, of the default type, so the dialog opens on a cable that
    // already has something to edit. Its length is the geographical distance between the end
    // nodes, rounded to whole metres: 123.4 becomes 123.
    TKabeldeel* deel = AddCablePart(kabel, false);
    ApplyDefaultCableType(*deel, *kabel);
    deel->Lengte = std::nearbyint(GetCableEndNodesGeoDistance(kabel));
  } else if (soort == tkVerbinding) {
    AddConnectionPart(static_cast<TVerbinding*>(t));
  } else if (soort == tkTrafo) {
    SetDefaultTransformerValues(*static_cast<TTrafo*>(t));
  } else if (soort == tkSpecialTrafo) {
    SetDefaultSpecialTransformerValues(*static_cast<TSpecialTrafo*>(t));
  }
  if (!NieuwBevestigd(t, p)) return;
  // The branch is registered in three places that must agree: the network's list, FirstTakken of
  // its first node and SecTakken of its second. This waits for the OK, so a cancelled branch
  // leaves no trace in the nodes.
  netwerk_->TakLijst.push_back(t);
  a->FirstTakken.push_back(t);
  b->SecTakken.push_back(t);
  const TTekenHaken haken = DrawingHooks();
  // Routing goes first, so that the text offsets are set on a branch whose course is known.
  if (haken.RouteBranchPresentation) haken.RouteBranchPresentation(*t, *p);
  if (haken.SetDefaultBranchTextOffsets) haken.SetDefaultBranchTextOffsets(*t, *p);
  NieuwObjectAf(t, p, 8, "Nieuw");
  Ververs();
}

// Adds an element to the one selected node. The node, not the network, holds the element in its
// list. linkerKnop here also decides how the place is found: by a search beside the node, or at
// the point of the right click.
void TNetwerkVenster::MNieuwElement(uint8_t soort, bool linkerKnop) {
  TKnooppunt* k = nullptr;
  if (!ActiveSheet || Rekent() || !GetSingleSelectedNode(*netwerk_, ActiveSheet, k)) {
    Ververs();
    return;
  }
  TElement* e = CreateElement(soort, k);
  if (!e) {
    Ververs();
    return;
  }
  TElementPresentatie* p = AddElementPresentation(e, ActiveSheet);
  p->KnooppuntPresentatie = static_cast<TKnooppuntPresentatie*>(FindPresentationOnSheet(k, ActiveSheet));
  ApplyElementPresentationDefaults(*p);
  // Defaults are filled in before the dialog, so the user sees and can change them there.
  if (soort == ekNetvoeding) SetDefaultSourceValues(*static_cast<TNetvoeding*>(e));
  if (soort == ekAansluiting) {
    SetDefaultConnectionValues(*static_cast<TAansluiting*>(e));
    ApplyDefaultConnectionTypes(*static_cast<TAansluiting*>(e));
  }
  if (!NieuwBevestigd(e, p)) return;
  // What the sheet shows before the element comes: its place from the ribbon is the one beside
  // the node where it reads best as its own among what is drawn, room for its texts after a
  // calculation included.
  const std::shared_ptr<const TSheetTextLayout> getekend =
      linkerKnop ? TSheetTextLayout::Shown(*netwerk_, ActiveSheet, NetwerkMode == nmResult) : nullptr;
  // Must follow the taking of the layout above; the element would otherwise be among the things it
  // has to avoid.
  k->ElementLijst.push_back(e);
  const TTekenHaken haken = DrawingHooks();
  // From the ribbon beside the node; from the menu where the right click was.
  if (haken.PlaceElementPresentation) {
    // The layout was made under this same condition, so the pointer is filled whenever it is used
    // here.
    if (linkerKnop)
      PlaceNewElementPresentation(*getekend, *netwerk_, *e, *p);
    else
      haken.PlaceElementPresentation(*e, *p, WorldMouseRightDown.X, WorldMouseRightDown.Y);
  }
  if (haken.SetDefaultElementTextOffsets) haken.SetDefaultElementTextOffsets(*e, *p);
  NieuwObjectAf(e, p, 8, "Nieuw");
  // Comes last, when the element is in its node's list, selected, and recorded in an undo session.
  BeveiligingNaMachine(*e);
  Ververs();
}

// Places a text without snapping the click. An empty text list or selection makes no difference:
// only a sheet and no running calculation are needed.
void TNetwerkVenster::MNieuwTekst(bool linkerKnop) {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  const TPoint punt = PlaatsPunt(linkerKnop, false);
  TTekst* t = CreateText(netwerk_);
  TTekstPresentatie* p = AddTextPresentation(t, ActiveSheet, punt.X, punt.Y);
  if (!NieuwBevestigd(t, p)) return;
  netwerk_->TekstLijst.push_back(t);
  NieuwObjectAf(t, p, 5, "Nieuwe");
  Ververs();
}

// Finds a carrier first, then creates the object on it. The carrier is normally the selected
// field, with its side; zijde 0 stands for the node itself and an element always uses side 2.
void TNetwerkVenster::MNieuwSecundair(uint8_t soort) {
  TKardonObject* drager = nullptr;
  TKnooppunt* knoop = nullptr;
  int32_t zijde = 0;
  // The order of these tests matters: the selection is searched only when there is a sheet, no
  // calculation runs and the kind lies in the range from skMeetveld to skVermogenSchakelaar.
  bool gevonden = ActiveSheet && !Rekent() && soort >= skMeetveld && soort <= skVermogenSchakelaar &&
                  FindSelectedField(*netwerk_, ActiveSheet, false, drager, knoop, zijde);
  if (!gevonden && ActiveSheet && !Rekent() && soort == skMeetveld) {
    // A measuring field also goes on one selected node, or on one selected element.
    TElement* e = nullptr;
    if (GetSingleSelectedNode(*netwerk_, ActiveSheet, knoop)) {
      drager = knoop;
      zijde = 0;
      gevonden = true;
    } else if (GetSingleSelectedElement(*netwerk_, ActiveSheet, e)) {
      drager = e;
      zijde = 2;
      gevonden = true;
    }
  }
  // A field that already holds such an object would be saved into a file its reader refuses.
  if (!gevonden || !drager || (zijde != 0 && !CanPlaceSecondary(soort, drager, zijde, *netwerk_))) {
    Ververs();
    return;
  }
  TSecundair* s = CreateSecondary(netwerk_, soort, drager, static_cast<int8_t>(zijde));
  if (!s) {
    Ververs();
    return;
  }
  TSecundairPresentatie* p = AddSecondaryPresentation(s, ActiveSheet);
  p->KardonObjectPresentatie = FindPresentationOnSheet(drager, ActiveSheet);
  ApplySecondaryPresentationDefaults(*p);
  // A measuring field on an element comes here without a node, and then there are no node data to
  // base a protection type on.
  if (knoop) BeveiligingsTypeVolgensLijsten(*s, *knoop);
  if (!NieuwBevestigd(s, p)) return;
  netwerk_->SecundairLijst.push_back(s);
  const TTekenHaken haken = DrawingHooks();
  if (haken.SetDefaultSecondaryTextOffsets) haken.SetDefaultSecondaryTextOffsets(*s, *p);
  // Protection changes the protection groups; a measuring field or switch only the data.
  const bool beveiliging = soort == skSmeltVeiligheid || soort == skVermogenSchakelaar;
  NieuwObjectAf(s, p, beveiliging ? 7 : 6, "Nieuw");
  Ververs();
}

// A new frame starts as a square of 200 by 200 with one corner at the chosen point: from (300,
// 400) it reaches (500, 600). The dialog and later editing can change it.
void TNetwerkVenster::MNieuwKader(bool linkerKnop) {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  const TPoint punt = PlaatsPunt(linkerKnop, true);
  TKader* k = CreateFrame(netwerk_);
  TKaderPresentatie* p = AddFramePresentation(k, ActiveSheet);
  SetFrameRectangle(*p, punt.X, punt.Y, CheckedAdd(punt.X, 200), CheckedAdd(punt.Y, 200));
  ApplyFramePresentationDefaults(*p);
  if (!NieuwBevestigd(k, p)) return;
  netwerk_->KaderLijst.push_back(k);
  NieuwObjectAf(k, p, 5, "Nieuw");
  Ververs();
}

void TNetwerkVenster::MNieuwLegenda(bool linkerKnop) {
  if (!ActiveSheet || Rekent()) {
    Ververs();
    return;
  }
  const TPoint punt = PlaatsPunt(linkerKnop, true);
  // The legend's box scales with its text size: 50 times as wide and 10 times as high. Size 10
  // gives 500 by 100. A size of zero or less in the options would give an empty box, so 10
  // replaces it.
  const int32_t grootte = ProgramOptions && ProgramOptions->DefaultLegendaTekstGrootte > 0
                              ? ProgramOptions->DefaultLegendaTekstGrootte
                              : 10;
  TLegenda* l = CreateLegend(netwerk_);
  TLegendaPresentatie* p = AddLegendPresentation(l, ActiveSheet, punt.X, punt.Y, CheckedAdd(punt.X, CheckedMul(50, grootte)),
                                                 CheckedAdd(punt.Y, CheckedMul(10, grootte)));
  ApplyLegendPresentationDefaults(*p);
  if (!NieuwBevestigd(l, p)) return;
  netwerk_->LegendaLijst.push_back(l);
  NieuwObjectAf(l, p, 5, "Nieuw");
  Ververs();
}

// ---- Deleting ----

namespace {

// Deletes the presentations on the sheet of every selected object (everywhere: on every
// sheet), recording each in the newest session of the list.
void VerwijderGeselecteerdePresentaties(TNetwerk& n, const TSheet* sheet, bool overal, TUndoList& lijst) {
  // The order decides how the objects follow each other in the undo session: secondary objects and
  // branches come before the nodes they belong to, and a node's elements just before the node
  // itself.
  std::vector<TKardonObject*> volgorde;
  for (TSecundair* s : n.SecundairLijst) volgorde.push_back(reinterpret_cast<TKardonObject*>(s));
  for (TTak* t : n.TakLijst) volgorde.push_back(t);
  for (TDwTrafo* d : n.DwTrafoLijst) volgorde.push_back(reinterpret_cast<TKardonObject*>(d));
  for (TKnooppunt* k : n.KnoopLijst) {
    for (TElement* e : k->ElementLijst) volgorde.push_back(e);
    volgorde.push_back(k);
  }
  for (TTekst* t : n.TekstLijst) volgorde.push_back(t);
  for (TKader* k : n.KaderLijst) volgorde.push_back(reinterpret_cast<TKardonObject*>(k));
  for (TLegenda* l : n.LegendaLijst) volgorde.push_back(reinterpret_cast<TKardonObject*>(l));
  for (TKardonObject* o : volgorde) {
    if (!o->Selected) continue;
    bool iets = false;
    // Nothing is freed or taken out of a list here. A presentation is recorded and then marked
    // Deleted, in that order, so that the session is given its state from before the deletion.
    for (TKardonObjectPresentatie* p : o->Presentaties)
      if (IsPresentationVisibleOnSheet(p, sheet)) {
        AddObjectToUndoSession(lijst, 0, n, p, o);
        p->Deleted = true;
        iets = true;
      }
    o->Selected = false;
    // Deleting everywhere reaches only objects that lost a presentation on this sheet. With
    // presentations on sheets A, B and C and A active, the first loop takes A and this one B and
    // C; the check on Deleted keeps A from being recorded twice.
    if (overal && iets)
      for (TKardonObjectPresentatie* p : o->Presentaties)
        if (!IsPresentationDeleted(p)) {
          AddObjectToUndoSession(lijst, 0, n, p, o);
          p->Deleted = true;
        }
  }
}

}  // namespace

// The value 2 means cutting, other values deleting. Within this method the difference lies only in
// the wording of the questions and of the undo step. Both questions come before the session is
// opened, so a refusal leaves network and undo list as they were.
void TNetwerkVenster::MEditVerwijderGeselecteerd(int32_t verwijderenOfKnippen) {
  const bool knippen = verwijderenOfKnippen == 2;
  if (EditBlockedInResultMode() || !ActiveSheet || Rekent()) return;
  // Nothing selected here: no empty undo step, and the results stay.
  if (!AnySelectedOnSheet(*netwerk_, ActiveSheet)) return Ververs();
  const std::string werkwoord = Vertaal(knippen ? "knippen" : "verwijderen");
  // Part of the selection lies out of view: the user may not see everything that goes.
  if (ActiveSheet->NetwerkSheet.Z > 0 && !AllSelectedInRect(*netwerk_, ActiveSheet, ZichtbaarDeel()) &&
      UI().MessageDlg(Vertaal("Niet alle geselecteerde objecten zijn nu zichtbaar.") + "\r\n" + Vertaal("Wilt u toch") +
                          " " + werkwoord + "?",
                      TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return Ververs();
  TStringList lijst;
  // Collects the selected objects with more than one presentation; with none of them the second
  // question is skipped and the deletion stays on this sheet.
  ListSelectedForDeletion(*netwerk_, ActiveSheet, lijst);
  bool overal = false;
  if (lijst.Count() > 0) {
    TStringList vraag;
    vraag.Add(Vertaal(lijst.Count() == 1 ? "Onderstaand object heeft meerdere presentaties."
                                         : "Onderstaande objecten hebben meerdere presentaties."));
    vraag.Add(Vertaal("Wilt u alleen de presentatie op dit blad") + " " + werkwoord + "?");
    vraag.Add("");
    for (int i = 0; i < lijst.Count(); ++i) vraag.Add(lijst[i]);
    // Yes deletes on this sheet, All on every sheet. Any other answer, closing the dialog
    // included, stops the command.
    const int32_t antwoord =
        ShowMessagesInDialogs(UiMeldingDialoog(), vraag, TDialogKind::Confirmation, dbYes | dbAll | dbCancel);
    if (antwoord != dbYes && antwoord != dbAll) {
      DrawNetwork();
      Ververs();
      return;
    }
    overal = antwoord == dbAll;
  }
  {
    // The block ends the busy state before the window is redrawn. The session must be open before
    // the deletion, which records into the newest one.
    TBusyScope busy;
    BeginUndoSession(UndoSessions, uaVerwijderPresentatie, Vertaal(knippen ? "Knippen" : "Verwijderen"), *netwerk_,
                     nullptr, nullptr);
    ClearUndoList(RedoSessions);
    VerwijderGeselecteerdePresentaties(*netwerk_, ActiveSheet, overal, UndoSessions);
    NetworkChanged(8);
  }
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

// ---- Undo and redo ----

void TNetwerkVenster::HerhaalSessies(bool ongedaan, int32_t tot) {
  // One body serves both directions: the sessions are taken from one list, while the other
  // receives what is needed to go back again.
  TUndoList& van = ongedaan ? UndoSessions : RedoSessions;
  TUndoList& naar = ongedaan ? RedoSessions : UndoSessions;
  if (EditBlockedInResultMode()) return;
  // A position the list does not hold undoes nothing.
  if (Rekent() || tot < 0 || static_cast<size_t>(tot) >= van.size()) return Ververs();
  DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope());
  const bool resultaten = ongedaan ? UndoLastSession(van, tot, *netwerk_, ActiveSheet, SelecteerScope(), naar)
                                   : RedoLastSession(van, tot, *netwerk_, ActiveSheet, SelecteerScope(), naar);
  RefreshSheetTabs();
  // The step may have changed which sheets there are, so the active sheet is read again from the
  // refreshed tabs and is null when no tab is chosen. Everything below relies on this new pointer.
  ActiveSheet = tabIndex_ >= 0 ? tabs_[static_cast<size_t>(tabIndex_)] : nullptr;
  // The undo step reports whether the change touches the results; if so the heavy code 8 is
  // passed, otherwise 5, as for a new text.
  NetworkChanged(resultaten ? 8 : 5);
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

void TNetwerkVenster::MEditUndo(int32_t tot) { HerhaalSessies(true, tot); }
void TNetwerkVenster::MEditRedo(int32_t tot) { HerhaalSessies(false, tot); }

// ---- Split and merge ----

void TNetwerkVenster::MEditSplitsen() {
  if (EditBlockedInResultMode() || Rekent()) return;
  TTak* tak = nullptr;
  // Exactly one selected branch that is a cable is cut at a distance; any other selection on a
  // sheet goes to SplitsKnoopOfBelasting.
  if (ActiveSheet && GetSingleSelectedBranch(*netwerk_, ActiveSheet, tak) && GetBranchKindCode(tak) == tkKabel) {
    auto* kabel = static_cast<TKabel*>(tak);
    double lengte = 0;
    // The distance is measured along the whole cable, so the lengths of its parts are added up.
    // The proposal is half of that, rounded down: parts of 100 and 25 m give 62.
    for (const TKabeldeel* d : kabel->Kabeldelen) lengte += d->Lengte;
    std::string waarde = FormatFixed(std::floor(lengte / 2), 0);
    double afstand = 0;
    bool gelezen = true;
    if (BewerkDialogen.KabelSplitsen) {
      int32_t meters = static_cast<int32_t>(std::floor(lengte / 2));
      if (!BewerkDialogen.KabelSplitsen(*kabel, meters)) {
        Ververs();
        return;
      }
      // The text is kept in step with the chosen number, because the error message below shows it.
      waarde = std::to_string(meters);
      afstand = meters;
    } else {
      // Without a dialog of its own the distance is asked as a number.
      if (!UI().InputQuery(Vertaal("Splitsen"), Vertaal("Afstand") + " (m)", waarde)) {
        Ververs();
        return;
      }
      gelezen = TryParseFloatAnySeparator(waarde, afstand);
    }
    // The ends themselves are no place to cut: no cable part of 0 m.
    if (!gelezen || !std::isfinite(afstand) || afstand <= 0 || afstand >= lengte) {
      UI().MessageDlg(Vertaal("Ongeldige afstand") + ": " + waarde, TMsgDlgType::mtError, mbCancel);
      Ververs();
      return;
    }
    afstand = std::nearbyint(afstand);
    // The session has to exist before the cut, since SplitCable records its changes in the undo
    // list. If the cut is refused the session is dropped again, so no empty step remains.
    BeginUndoSession(UndoSessions, uaSplitsTak, Vertaal("Splitsen"), *netwerk_, kabel, nullptr);
    TSplitCableResult uit;
    std::vector<std::string> berichten;
    if (SplitCable(*kabel, nullptr, afstand, 0, 0, *netwerk_, uit, berichten, UndoSessions, DrawingHooks())) {
      // The cable gains a node and two halves: connections changed, so the topology is redone.
      NetworkChanged(8);
      // The selection moves from the cable to the new node before SelectedChanged records it.
      kabel->Selected = false;
      if (uit.Knooppunt) uit.Knooppunt->Selected = true;
      DrawNetwork();
      SelectedChanged(true, false);
      ClearUndoList(RedoSessions);
      // The new node is named in its own dialog, a step of its own to undo.
      if (uit.Knooppunt) EditOneKardonObject(uit.Knooppunt, FindPresentationOnSheet(uit.Knooppunt, ActiveSheet), true, true);
    } else {
      ShowMessagesInDialogs(UiMeldingDialoog(), TStringList(berichten), TDialogKind::Error, dbCancel);
      DropUndoSession(UndoSessions, 0);
    }
  } else if (ActiveSheet) {
    SplitsKnoopOfBelasting();
  }
  Ververs();
}

// Merges exactly two selected nodes; with another selection it only refreshes the window.
void TNetwerkVenster::MEditSamenvoegen() {
  if (EditBlockedInResultMode() || Rekent()) return;
  TKnooppunt *a = nullptr, *b = nullptr;
  if (ActiveSheet && GetTwoSelectedNodes(*netwerk_, ActiveSheet, a, b)) {
    ClearUndoList(RedoSessions);
    BeginUndoSession(UndoSessions, uaEditKardonObject, Vertaal("Samenvoegen"), *netwerk_, nullptr, nullptr);
    // Both nodes are recorded before MergeNodes changes them. The merge gets the same undo list
    // for whatever else it alters, so one undo step takes back the whole merge.
    AddObjectToUndoSession(UndoSessions, 0, *netwerk_, a, nullptr);
    AddObjectToUndoSession(UndoSessions, 0, *netwerk_, b, nullptr);
    std::vector<std::string> berichten;
    if (MergeNodes(*a, *b, *netwerk_, UndoSessions, berichten, DrawingHooks())) {
      NetworkChanged(8);
      DrawNetwork();
      SelectedChanged(true, false);
    } else {
      // A refused merge removes its own session, the newest, before the reasons are shown.
      DropUndoSession(UndoSessions, 0);
      ShowMessagesInDialogs(UiMeldingDialoog(), TStringList(berichten), TDialogKind::Error, dbCancel);
    }
  }
  Ververs();
}

// ---- Selection ----

void TNetwerkVenster::MSelecteerAlles() {
  if (SelecteerScope() == 1) SelectAllInNetwork(*netwerk_);
  else if (ActiveSheet) SelectAllOnSheet(*netwerk_, ActiveSheet);
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

void TNetwerkVenster::MSelecteerInverse() {
  if (SelecteerScope() == 1) InvertSelectionInNetwork(*netwerk_);
  else if (ActiveSheet) InvertSelectionOnSheet(*netwerk_, ActiveSheet);
  DrawNetwork();
  SelectedChanged(true, false);
  Ververs();
}

// When a selection dialog is available it takes over the command. Otherwise the selection is
// cleared, with a redraw only if something was in fact deselected.
void TNetwerkVenster::MDeSelecteerObject() {
  if (NetwerkDialogen.SelecteerObject) return SelecteerObjectDialoog(false);
  if (DeselectObjects(*netwerk_, ActiveSheet, SelecteerScope())) {
    DrawNetwork();
    SelectedChanged(true, false);
  }
  Ververs();
}

// Makes a report by the quick way, with the recent or default definition and no questions, or by
// letting the user pick one and set the options. Everything after that is common to both.
void TNetwerkVenster::MRapporteerNetwerk(bool quickStart) {
  if (Rekent()) return;
  TReport* rapport = nullptr;
  if (quickStart) {
    rapport = ZoekReportOfDefault(RecentReport);
  } else {
    rapport = PickReportDefinition(Vertaal("kiezen"), true, RecentReport);
    DrawNetwork();
    if (!rapport) return Ververs();
    // Remembered before the options are asked, so the choice of report survives a cancel in the
    // options dialog.
    RecentReport = rapport->Naam;
    if (NetwerkDialogen.RapportOpties) {
      if (!NetwerkDialogen.RapportOpties(CountSheets(*netwerk_) > 1)) return Ververs();
      DrawNetwork();
    }
  }
  if (!rapport) return Ververs();
  // A null sheet stands for all sheets. The selection test below follows it, looking for selected
  // objects in the whole network or just on this sheet.
  const TSheet* blad = ReportOutputOptions.AllSheets ? nullptr : ActiveSheet;
  // A report of the selected objects with nothing selected would be a header and nothing else.
  if (!ReportOutputOptions.AllObjects) {
    if (!IetsGeselecteerd(blad == nullptr)) {
      UI().MessageDlg(Vertaal(blad ? "Er zijn op dit blad geen objecten geselecteerd." : "Er zijn geen objecten geselecteerd.") +
                          "\r\n" + Vertaal("Selecteer eerst de objecten van het rapport, of kies bij Inhoud \"alles\"."),
                      TMsgDlgType::mtInformation, mbOK);
      return Ververs();
    }
  }
  bool goed = false;
  TCodePageWrite tekstbestand;
  {
    TBusyScope busy;
    goed = RapporteerNetwerk(*netwerk_, blad, *rapport, NetwerkMode == nmResult, ActiveResultaat, WexaView, nullptr,
                             &tekstbestand);
  }
  // Only destination 0 with a file name filled in counts as a file. This decides whether a failure
  // names the file and its write error, and whether lacking characters are looked for afterwards.
  const bool bestand = ReportOutputOptions.Doel == 0 && !ReportOutputOptions.TxtFileNaam.empty();
  if (!goed) {
    UI().MessageDlg(bestand ? WriteFailureText(Vertaal("Fout bij het schrijven naar"), ReportOutputOptions.TxtFileNaam,
                                               tekstbestand.Error)
                            : Vertaal("Fout bij het schrijven naar") + " " + Vertaal("rapport"),
                    TMsgDlgType::mtError, mbCancel);
  } else if (bestand) {
    // A text that reached the report another way than the network's dialogs (its file's name).
    if (const std::string melding = LackingCharactersText(ReportOutputOptions.TxtFileNaam, tekstbestand); !melding.empty())
      UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  }
  Ververs();
}

}  // namespace wexa
