/*
 * Decides whether one object takes part in a calculation run; a null object or an unlisted Welke
 * is refused, and the Selected flag is tested before the predicate.
 */
#include "core/calc/rekenselectie.h"

#include "core/model/kardonobject.h"
#include "core/model/predicaten.h"

namespace wexa {

bool PassesCalculationSelection(const TKardonObject* Object, const TSheet* Sheet, uint8_t Welke) {
  if (Object == nullptr) return false;
  switch (Welke) {
    case 0: return TestObjectPredicate(Object, Sheet, 2);
    case 1: return Object->Selected && TestObjectPredicate(Object, Sheet, 2);
    case 2: return Object->Selected && Sheet != nullptr && TestObjectPredicate(Object, Sheet, 6);
    default: return false;
  }
}

}  // namespace wexa
