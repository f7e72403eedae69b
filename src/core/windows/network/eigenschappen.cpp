/*
 * Runs the property dialog of one object and then brings the rest of the network in line with the
 * edit. EditObjectStep notes the state the dialog may change, calls the editor and compares
 * afterwards. After mrOk, a node always goes through NodeDialogDone, a changed first node leads to
 * EndsSwapped, and a line that became thick leads to WidenSwitchgearOfThickLine. These helpers
 * change objects other than the edited one, so they take the undo list and add no entries of their
 * own when it is empty. The revision stamp and the answer on connections are worked out whatever
 * the dialog returned.
 */
#include "core/windows/network/eigenschappen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/engineering/teksthulp.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/model/types.h"
#include "core/drawing/rails.h"
#include "core/windows/editors/knoopconnecties.h"
#include "platform/clock.h"

namespace wexa {

namespace {

// What the revision stamp compares: the name and identity, and a cable's parts.
std::string Identiteit(TKardonObject& o) {
  // The separator keeps neighbouring fields apart: name "AB" with identity "C" would otherwise
  // give the same text as "A" with "BC", and the change would go unstamped.
  const std::string* naam = ObjectNaam(o);
  std::string s = (naam ? *naam : std::string()) + '\x1f' + GetObjectIDText(&o);
  // Parts count in their order, by length and type name; a part without a type adds an empty name.
  // Exchanging two unequal parts is therefore a change.
  if (GetObjectKindCode(&o) == okTak && GetBranchKindCode(static_cast<TTak*>(&o)) == tkKabel)
    for (const TKabeldeel* d : static_cast<TKabel&>(o).Kabeldelen)
      s += '\x1f' + FormatFloatAuto(d->Lengte) + ' ' + (d->Kabeltype ? d->Kabeltype->Naam : std::string());
  return s;
}

// An object without a presentation counts as thickness 0.
int8_t Dikte(const TKardonObjectPresentatie* p) { return p ? p->Dikte : 0; }

// Adds the branch only when it is not yet in the target list, so a branch that was already moved
// does not appear twice.
void MoveBetween(std::vector<TTak*>& van, std::vector<TTak*>& naar, TTak* t) {
  const auto it = std::find(van.begin(), van.end(), t);
  if (it != van.end()) van.erase(it);
  if (std::find(naar.begin(), naar.end(), t) == naar.end()) naar.push_back(t);
}

// The dialog made the other node the first: the network's back references and every
// presentation follow, and the switchgear on the cable keeps its physical end.
void EndsSwapped(TNetwerk& network, TTak& t, TUndoList& undo) {
  // FirstKnoop and SecKnoop already hold the new order here. When A-B became B-A, B still lists
  // the branch under SecTakken and A under FirstTakken, and these two calls exchange that.
  if (t.FirstKnoop) MoveBetween(t.FirstKnoop->SecTakken, t.FirstKnoop->FirstTakken, &t);
  if (t.SecKnoop) MoveBetween(t.SecKnoop->FirstTakken, t.SecKnoop->SecTakken, &t);
  // Everything a presentation keeps per end changes places together, so the drawn line stays where
  // it was while its first end is now the other node.
  for (TKardonObjectPresentatie* pp : t.Presentaties) {
    auto* p = static_cast<TTakPresentatie*>(pp);
    std::swap(p->FirstKnooppuntPresentatie, p->SecKnooppuntPresentatie);
    std::swap(p->FirstHoeken, p->SecHoeken);
    std::swap(p->FirstStringsX, p->SecStringsX);
    std::swap(p->FirstStringsY, p->SecStringsY);
  }
  // Side 1 becomes 2 and the reverse; any other side value is left alone. The entry is added
  // before the change, so that undo gets the old side.
  for (TSecundair* s : network.SecundairLijst) {
    if (s->KardonObject != &t || (s->Zijde != 1 && s->Zijde != 2)) continue;
    if (!undo.empty()) AddObjectToUndoSession(undo, 0, network, s, nullptr);
    s->Zijde = s->Zijde == 1 ? 2 : 1;
  }
}

// The symbol groups between which the lines and elements at a node are laid out anew: the
// vertical bar, the horizontal bar, and every other symbol.
int32_t SymboolGroep(uint8_t s) { return s == ksVerticaal ? 0 : s == ksHorizontaal ? 1 : 2; }

bool HeeftPresentatieOp(const TKardonObject* o, const TSheet* sheet) {
  for (const TKardonObjectPresentatie* p : o->Presentaties)
    if (p && p->Sheet == sheet) return true;
  return false;
}

// After the node dialog's OK: a symbol moved to another group re-lays what hangs on the node
// on that sheet (each of them recorded first), a rail fits its connections again, and the
// conductor maps the dialog changed are written into their cables and house connections.
void NodeDialogDone(TNetwerk& network, TKnooppunt& node, TKnooppuntPresentatie* p, uint8_t symbool,
                    TUndoList& undo) {
  // symbool is the symbol from before the dialog, p->Symbool the one it left. A change between two
  // symbols that are both neither bar stays within group 2 and re-lays nothing.
  if (p) {
    if (SymboolGroep(symbool) != SymboolGroep(p->Symbool)) {
      // Must run for all connected objects before ApplyNodeSymbolChange, or the undo entries would
      // hold the new layout. Objects not drawn on this sheet are skipped.
      auto noteer = [&](TKardonObject* o) {
        if (o && HeeftPresentatieOp(o, p->Sheet) && !undo.empty()) AddObjectToUndoSession(undo, 0, network, o, nullptr);
      };
      for (TTak* t : node.FirstTakken) noteer(t);
      for (TTak* t : node.SecTakken) noteer(t);
      for (const auto* lijst : {&node.FirstDwTrafos, &node.SecDwTrafos, &node.ThirdDwTrafos})
        for (TDwTrafo* t : *lijst) noteer(t);
      for (TElement* e : node.ElementLijst) noteer(e);
      ApplyNodeSymbolChange(node, *p, symbool, network);
    }
    // Done for either bar even when the symbol stayed the same, and after the re-layout because
    // the connections may have moved.
    if (p->Symbool == ksVerticaal || p->Symbool == ksHorizontaal) FitRailSizeToConnections(node, *p);
  }
  // Stands outside the test on p, so the conductor maps of a node without a presentation are
  // written back too.
  KnooppuntConnecties().SchrijfTerug(node, network, undo);
}

}  // namespace

// The result points into the object itself: writing through it renames the object, and it is valid
// only as long as the object lives.
std::string* ObjectNaam(TKardonObject& o) {
  switch (GetObjectKindCode(&o)) {
    case okKnooppunt: return &static_cast<TKnooppunt&>(o).Naam;
    case okTak: return &static_cast<TTak&>(o).Naam;
    case okDwTrafo: return &static_cast<TDwTrafo&>(o).Naam;
    case okElement: return &static_cast<TElement&>(o).Naam;
    case okSecundair: return &static_cast<TSecundair&>(o).Naam;
    case okKader: return &static_cast<TKader&>(o).Naam;
    default: return nullptr;
  }
}

void WidenSwitchgearOfThickLine(TNetwerk& network, const TKardonObjectPresentatie& presentation, TUndoList& undo) {
  for (TSecundair* s : network.SecundairLijst) {
    const uint8_t soort = GetSecondaryKindCode(s);
    const bool schakelaar = soort == skLastSchakelaar || soort == skVermogenSchakelaar;
    if (!schakelaar && soort != skSmeltVeiligheid) continue;
    for (TKardonObjectPresentatie* pp : s->Presentaties) {
      auto* p = static_cast<TSecundairPresentatie*>(pp);
      if (p->KardonObjectPresentatie != &presentation || p->Sheet != presentation.Sheet) continue;
      // Switchgear that is already large enough is passed over before an undo entry is made. For a
      // fuse only the thickness counts.
      if (p->Dikte >= 2 && (!schakelaar || p->Grootte >= 2)) continue;
      if (!undo.empty()) AddObjectToUndoSession(undo, 0, network, s, nullptr);
      // The maximum keeps larger values: thickness 1 with size 3 becomes 2 with 3.
      p->Dikte = std::max<int8_t>(p->Dikte, 2);
      if (schakelaar) p->Grootte = std::max<int16_t>(p->Grootte, 2);
    }
  }
}

TModalResult EditObjectStep(const TObjectEditor& editor, TNetwerk& network, TKardonObject& object,
                            TKardonObjectPresentatie* presentation, bool editable, TUndoList& undo,
                            bool& verbindingen) {
  if (!editor) return mrCancel;
  const uint8_t soort = GetObjectKindCode(&object);
  // The snapshots are copies taken before the editor runs, since it writes into this same object.
  const std::string identiteit = Identiteit(object);
  const bool variant = object.Variant;
  const int8_t dikte = Dikte(presentation);
  std::string functie;
  if (soort == okKnooppunt) functie = static_cast<TKnooppunt&>(object).Functie;
  TKnooppunt* eerste = soort == okTak ? static_cast<TTak&>(object).FirstKnoop : nullptr;
  const uint8_t symbool =
      soort == okKnooppunt && presentation ? static_cast<TKnooppuntPresentatie*>(presentation)->Symbool : 0;

  const TModalResult r = editor(network, object, presentation, editable);
  if (r == mrOk) {
    if (soort == okKnooppunt)
      NodeDialogDone(network, static_cast<TKnooppunt&>(object), static_cast<TKnooppuntPresentatie*>(presentation),
                     symbool, undo);
    if (soort == okTak && eerste && static_cast<TTak&>(object).FirstKnoop != eerste)
      EndsSwapped(network, static_cast<TTak&>(object), undo);
    // Only crossing the limit counts: 3 to 4 widens the switchgear, 4 to 5 does not, so a later
    // edit of a line that was already thick leaves its switchgear as it is.
    if ((soort == okTak || soort == okElement) && presentation && dikte <= 3 && presentation->Dikte > 3)
      WidenSwitchgearOfThickLine(network, *presentation, undo);
  }
  // Texts and legends carry no name to stamp.
  if (soort != okTekst && soort != okLegenda && Identiteit(object) != identiteit) object.Revision = Now();
  // This also runs after Cancel, and a branch or element then still answers true. The kinds under
  // default leave the caller's value untouched.
  switch (soort) {
    case okKnooppunt:
      verbindingen = object.Variant != variant || static_cast<TKnooppunt&>(object).Functie != functie;
      break;
    case okTak:
    case okElement: verbindingen = true; break;
    case okDwTrafo:
    case okSecundair: verbindingen = object.Variant != variant; break;
    default: break;
  }
  return r;
}

}  // namespace wexa
