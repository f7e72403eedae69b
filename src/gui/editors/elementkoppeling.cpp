#include "gui/editors/elementkoppeling.h"

#include "core/model/elementen.h"
#include "core/model/secundair.h"
#include "gui/editors/fbelasting.h"
#include "gui/editors/fnetvoeding.h"
#include "gui/editors/objectdialogen.h"

namespace wexa {

namespace {

// The dialog of a kind as the dispatcher calls it.
template <class F, class O, class P>
TObjectDialoog Dialoog() {
  return [](QWidget*, TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p, bool editable) {
    return F::Bewerk(n, static_cast<O&>(o), static_cast<P*>(p), editable);
  };
}

}  // namespace

void KoppelElementEnSchakelDialogen() {
  std::map<uint8_t, TObjectDialoog>& e = ElementDialogen();
  e[ekNetvoeding] = Dialoog<TNetvoedingForm, TNetvoeding, TElementPresentatie>();
  e[ekBelasting] = Dialoog<TBelastingForm, TBelasting, TElementPresentatie>();
}

}  // namespace wexa
