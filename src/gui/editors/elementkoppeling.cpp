/*
 * Fills the two dispatcher tables of the object dialogs, one for elements and one for switchgear,
 * with a function per kind code. Each function casts the general object and presentation to the
 * types of its kind and hands them to the static Bewerk of the matching form. The entries are set
 * by assignment, so calling this again writes the same functions over the old ones.
 */
#include "gui/editors/elementkoppeling.h"

#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "gui/editors/fPV.h"
#include "gui/editors/faccu.h"
#include "gui/editors/fasyngen.h"
#include "gui/editors/fasynmot.h"
#include "gui/editors/fbelasting.h"
#include "gui/editors/fcondensator.h"
#include "gui/editors/fnetvoeding.h"
#include "gui/editors/fnultrafo.h"
#include "gui/editors/fschakelaars.h"
#include "gui/editors/fsyngen.h"
#include "gui/editors/objectdialogen.h"

namespace wexa {

namespace {

// The dialog of a kind as the dispatcher calls it.
template <class F, class O, class P>
TObjectDialoog Dialoog() {
  // The casts are not checked at run time: the kind code an entry is stored under must match the
  // real type of the objects passed with it. A null presentation stays null through its cast, and
  // the parent widget is not used.
  return [](QWidget*, TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p, bool editable) {
    return F::Bewerk(n, static_cast<O&>(o), static_cast<P*>(p), editable);
  };
}

}  // namespace

void KoppelElementEnSchakelDialogen() {
  std::map<uint8_t, TObjectDialoog>& e = ElementDialogen();
  e[ekNetvoeding] = Dialoog<TNetvoedingForm, TNetvoeding, TElementPresentatie>();
  e[ekBelasting] = Dialoog<TBelastingForm, TBelasting, TElementPresentatie>();
  e[ekSyngen] = Dialoog<TSynGenForm, TSyngen, TElementPresentatie>();
  e[ekASynGen] = Dialoog<TASynGenForm, TASynGen, TElementPresentatie>();
  e[ekASynMot] = Dialoog<TASynMotForm, TASynMot, TElementPresentatie>();
  e[ekCondensator] = Dialoog<TCondensatorForm, TCondensator, TElementPresentatie>();
  e[ekNultrafo] = Dialoog<TNultrafoForm, TNultrafo, TElementPresentatie>();
  e[ekAccu] = Dialoog<TAccuForm, TAccu, TElementPresentatie>();
  e[ekPV] = Dialoog<TPVForm, TPV, TElementPresentatie>();
  std::map<uint8_t, TObjectDialoog>& s = SecundairDialogen();
  s[skMeetveld] = Dialoog<TMeetveldForm, TMeetveld, TSecundairPresentatie>();
  s[skLastSchakelaar] = Dialoog<TLastSchakelaarForm, TLastSchakelaar, TSecundairPresentatie>();
  s[skSmeltVeiligheid] = Dialoog<TSmeltveiligheidForm, TSmeltVeiligheid, TSecundairPresentatie>();
  s[skVermogenSchakelaar] = Dialoog<TVermogenSchakelaarForm, TVermogenSchakelaar, TSecundairPresentatie>();
}

}  // namespace wexa
