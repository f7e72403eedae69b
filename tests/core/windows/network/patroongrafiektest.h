// Objects the pattern-time chart tests make chartable: named, selected and holding results of
// the network loading.
#pragma once

#include <string>

#include "core/model/berekening.h"

namespace wexa::patroongrafiek_hulp {

template <class T>
T* Gekozen(T* object, const std::string& naam) {
  object->Naam = naam;
  object->Selected = true;
  object->Resultaten.Include(bLS);
  return object;
}

}  // namespace wexa::patroongrafiek_hulp
