// Every reference an element or a cable holds to a load behaviour, growth or pattern of
// its network, in one place: paste rewires them to the target network, the delete pickers
// find what is in use. visit is called with a TGedrag*&, TGroei*& or TPatroon*& (nil ones
// included), in a fixed order.
#pragma once

#include "core/model/elementen.h"
#include "core/model/kardonobject.h"
#include "core/model/takken.h"

namespace wexa {

template <class Visit>
void ForEachLoadDataReference(TElement& element, Visit&& visit) {
  switch (GetElementKindCode(&element)) {
    case ekBelasting: {
      auto& e = static_cast<TBelasting&>(element);
      visit(e.Gedrag);
      visit(e.Groei);
      break;
    }
    case ekTrafoBel: {
      auto& e = static_cast<TTrafoBel&>(element);
      visit(e.Gedrag);
      visit(e.Groei);
      break;
    }
    case ekAansluiting: {
      auto& e = static_cast<TAansluiting&>(element);
      visit(e.Belasting.Groei);
      visit(e.SA.Groei);
      break;
    }
    default:
      break;
  }
  visit(element.Patroon);
  switch (GetElementKindCode(&element)) {
    case ekTrafoBel:
      // The generation of a transformer load has a pattern of its own as well.
      visit(static_cast<TTrafoBel&>(element).Opwekking.Patroon);
      break;
    case ekAansluiting: {
      auto& e = static_cast<TAansluiting&>(element);
      visit(e.SA.Patroon[1]);
      visit(e.SA.Patroon[2]);
      visit(e.Warmtepomp.Patroon);
      visit(e.Opwekking.Patroon);
      visit(e.PV.Patroon);
      visit(e.Windmolen.Patroon);
      visit(e.Laadpunt.Patroon);
      visit(e.Accu.Patroon);
      visit(e.LaadpuntPotentieel.Patroon);
      break;
    }
    case ekAccu:
      visit(static_cast<TAccu&>(element).Q_Patroon);
      break;
    default:
      break;
  }
}

template <class Visit>
void ForEachLoadDataReference(TKabel& c, Visit&& visit) {
  visit(c.PVPatroon);
  for (TKabelBelasting* l : c.Belastingen) {
    visit(l->Groei);
    visit(l->Patroon);
  }
  for (TKabelSA* l : c.SAs) {
    visit(l->Groei);
    visit(l->Patroon[1]);
    visit(l->Patroon[2]);
  }
  // Heat pumps and charge points along the cable name patterns as well.
  for (TKabelWarmtepomp* l : c.Warmtepompen) visit(l->Patroon);
  for (TKabelLaadpunt* l : c.Laadpunten) visit(l->Patroon);
}

}  // namespace wexa
