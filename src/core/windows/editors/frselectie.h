// The selections tab of every object dialog: the network's stored selections with those that
// hold the object marked first, and the count of marked ones. The marks reach the selections
// only when the dialog's OK has passed every check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/kardonobject.h"

namespace wexa {

class TSelectieFrameLogica {
 public:
  struct TRegel {
    TSelectie* Selectie = nullptr;  // reference
    bool Gemarkeerd = false;
  };

  // Lists the selections that are not deleted: those holding the object first (in list
  // order), then the others; true when the object is in at least one.
  bool Setup(TKardonObject* object, TNetwerk& netwerk);
  // Adds the object to every marked selection that lacks it and takes it out of every other
  // listed one (its first occurrence).
  void SetSelecties(TKardonObject& object) const;
  // "in n selectie" for one, "in n selecties" otherwise.
  std::string AantalTekst() const;
  int32_t AantalGemarkeerd() const;

  std::vector<TRegel> Regels;
};

}  // namespace wexa
