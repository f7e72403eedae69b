/*
 * Changes the appearance of the selected objects and answers questions about the selection, as far
 * as it is visible on a given sheet. One walk over the network's lists serves all of them, handing
 * each object to a callback that filters on selection and visibility. The walk's order is
 * therefore also the order of the deletion lines.
 */
#include "core/drawing/selectievragen.h"

#include <functional>

#include "core/drawing/weergaveanalyses.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/predicaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// Every object of the network in the order the selection walks use: nodes each followed by
// their elements, branches, three-winding transformers, secondary objects, texts, frames,
// legends.
void ForEachObject(const TNetwerk& network, const std::function<void(TKardonObject&)>& visit) {
  // Elements are reached only through their node. The lists are iterated directly, so a callback
  // must not add or remove objects.
  for (TKnooppunt* node : network.KnoopLijst) {
    if (node == nullptr) continue;
    visit(*node);
    for (TElement* e : node->ElementLijst)
      if (e != nullptr) visit(*e);
  }
  for (TTak* b : network.TakLijst)
    if (b != nullptr) visit(*b);
  for (TDwTrafo* t : network.DwTrafoLijst)
    if (t != nullptr) visit(*t);
  for (TSecundair* s : network.SecundairLijst)
    if (s != nullptr) visit(*s);
  for (TTekst* t : network.TekstLijst)
    if (t != nullptr) visit(*t);
  for (TKader* f : network.KaderLijst)
    if (f != nullptr) visit(*f);
  for (TLegenda* l : network.LegendaLijst)
    if (l != nullptr) visit(*l);
}

// Setting 0 clears the bit, 1 sets it and another value leaves it: style 5 with bit 4 cleared
// becomes 1.
void SetBit(int8_t& style, int32_t setting, int8_t bit) {
  if (setting == 0) style = static_cast<int8_t>(style & ~bit);
  if (setting == 1) style = static_cast<int8_t>(style | bit);
}

}  // namespace

// Each setting has values that mean "leave as is": negative for colours and Stijl, where 0 is a
// real choice, and 0 or below for sizes and Dikte. Values are narrowed to the field's type, so
// Dikte has to fit in 8 bits.
void ApplyPresentationSettings(TNetwerk& network, const TSheet* sheet, int32_t kleur, int32_t grootte, int32_t dikte,
                               int32_t stijl, int32_t tekstKleur, int32_t tekstGrootte, int32_t vet, int32_t cursief,
                               int32_t onderstreept, int32_t geenTekst) {
  ForEachObject(network, [&](TKardonObject& o) {
    if (!o.Selected) return;
    const bool node = GetObjectKindCode(&o) == okKnooppunt;
    for (TKardonObjectPresentatie* p : o.Presentaties) {
      if (p == nullptr || !IsPresentationVisibleOnSheet(p, sheet)) continue;
      if (kleur >= 0) p->Kleur = static_cast<TColor>(kleur);
      if (grootte > 0) {
        // Nodes with a symbol up to ksHorizontaal keep their own Grootte. The kind is tested first
        // because the cast holds only for node presentations.
        const bool bar = node && static_cast<const TKnooppuntPresentatie*>(p)->Symbool <= ksHorizontaal;
        if (!bar) p->Grootte = static_cast<int16_t>(grootte);
      }
      if (dikte > 0) p->Dikte = static_cast<int8_t>(dikte);
      if (stijl >= 0) p->Stijl = static_cast<int8_t>(stijl);
      if (tekstKleur >= 0) p->TekstKleur = static_cast<TColor>(tekstKleur);
      if (tekstGrootte > 0) p->TekstGrootte = static_cast<int16_t>(tekstGrootte);
      SetBit(p->TekstStijl, vet, 1);
      SetBit(p->TekstStijl, cursief, 2);
      SetBit(p->TekstStijl, onderstreept, 4);
      if (geenTekst == 0 || geenTekst == 1) p->GeenTekst = geenTekst == 1;
    }
  });
}

TKardonObject* GetSingleSelectedObject(TNetwerk& network, const TSheet* sheet) {
  TKardonObject* found = nullptr;
  int count = 0;
  ForEachObject(network, [&](TKardonObject& o) {
    if (o.Selected && HasObjectPresentationVisibleOnSheet(&o, sheet)) {
      found = &o;
      ++count;
    }
  });
  // The walk keeps the last match, so only the count tells whether it was the sole one; none or
  // several give null.
  return count == 1 ? found : nullptr;
}

// Lists only objects with several presentations, and appends to the lines already there.
void ListSelectedForDeletion(const TNetwerk& network, const TSheet* sheet, TStringList& lines) {
  ForEachObject(network, [&](TKardonObject& o) {
    if (o.Selected && HasObjectPresentationVisibleOnSheet(&o, sheet) && ObjectHasMultiplePresentations(o))
      lines.Add("- " + DescribeObject(&o, 3));
  });
}

TKardonObject* GetSingleSelectedFaultObject(TNetwerk& network, const TSheet* sheet) {
  TKardonObject* found = nullptr;
  int count = 0;
  ForEachObject(network, [&](TKardonObject& o) {
    const uint8_t kind = GetObjectKindCode(&o);
    // Other kinds are passed over before counting, so a node selected together with a text still
    // counts as single.
    if (kind != okKnooppunt && kind != okTak && kind != okElement) return;
    if (o.Selected && HasObjectPresentationVisibleOnSheet(&o, sheet)) {
      found = &o;
      ++count;
    }
  });
  // The count is tested first because it guarantees that an object was found. It must also have
  // bFA among its results, and a branch or element additionally needs a zero Storingen[bFA]; a
  // node is exempt from that.
  if (count != 1 || !found->Resultaten.Contains(bFA)) return nullptr;
  if (GetObjectKindCode(found) != okKnooppunt && found->Storingen[bFA] != 0) return nullptr;
  return found;
}

}  // namespace wexa
