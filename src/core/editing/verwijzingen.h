// The references objects hold to other objects of their network, each kind walked in one
// place: the load behaviours, growths and patterns of elements and cables (paste rewires
// them to the target network, the delete pickers find what is in use), and the nodes an
// object names besides its own ends (paste rewires them, a merge points them at the node
// that stays). visit gets each reference by reference, nil ones included, in a fixed order.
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

// The regulated node and the earthing nodes: visit(TKnooppunt*&).
template <class Visit>
void ForEachNodeReference(TKardonObject& object, Visit&& visit) {
  if (GetObjectKindCode(&object) == okTak) {
    auto& b = static_cast<TTak&>(object);
    if (GetBranchKindCode(&b) != tkTrafo) return;
    auto& t = static_cast<TTrafo&>(b);
    visit(t.SpanningsRegeling.RegelKnooppunt);
    visit(t.AardingsKnooppunt1);
    visit(t.AardingsKnooppunt2);
    return;
  }
  if (GetObjectKindCode(&object) != okElement) return;
  auto& e = static_cast<TElement&>(object);
  switch (GetElementKindCode(&e)) {
    case ekSyngen:
      visit(static_cast<TSyngen&>(e).RegelKnooppunt);
      visit(static_cast<TSyngen&>(e).AardingsKnooppunt);
      break;
    case ekSynMot:
      visit(static_cast<TSynMot&>(e).AardingsKnooppunt);
      break;
    case ekBelasting:
      visit(static_cast<TBelasting&>(e).AardingsKnooppunt);
      break;
    case ekCondensator:
      visit(static_cast<TCondensator&>(e).AardingsKnooppunt);
      break;
    case ekSpoel:
      visit(static_cast<TSpoel&>(e).AardingsKnooppunt);
      break;
    case ekNultrafo:
      visit(static_cast<TNultrafo&>(e).AardingsKnooppunt);
      break;
    default:
      break;
  }
}

}  // namespace wexa
