// The type lists of the property dialogs: library types in passes (preferred first, each pass
// in library order, filtered by the kind's voltage window), then the object's own type
// appended as a private copy when no entry equals it, and the first equal entry chosen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/model/types.h"
#include "core/windows/editors/bedieningen.h"

namespace wexa {

// The private copies a list appends; they live until the list is filled again.
template <class T>
using TTypeKopieen = std::vector<std::unique_ptr<T>>;

// Every library type that passes the filter and is not listed yet.
template <class T>
void VoegTypenToe(TObjectLijst<T>& lijst, const std::vector<T*>& bibliotheek, const std::function<bool(const T&)>& filter,
                  const std::function<std::string(const T&)>& tekst) {
  for (T* t : bibliotheek) {
    if (!t || (filter && !filter(*t)) || lijst.IndexVan(t) >= 0) continue;
    lijst.Voeg(tekst(*t), t);
  }
}

// A copy of the own type at the end when no entry is equal to it.
template <class T>
void VoegEigenTypeToe(TObjectLijst<T>& lijst, const T& eigen, const std::function<bool(const T&, const T&)>& gelijk,
                      const std::function<std::string(const T&)>& tekst, TTypeKopieen<T>& kopieen) {
  for (T* t : lijst.Objecten)
    if (t && gelijk(*t, eigen)) return;
  kopieen.push_back(std::make_unique<T>(eigen));
  lijst.Voeg(tekst(eigen), kopieen.back().get());
}

// The lowest entry equal to the own type (none when none is).
template <class T>
int32_t GelijkeType(const TObjectLijst<T>& lijst, const T& eigen, const std::function<bool(const T&, const T&)>& gelijk) {
  for (size_t i = 0; i < lijst.Objecten.size(); ++i)
    if (lijst.Objecten[i] && gelijk(*lijst.Objecten[i], eigen)) return static_cast<int32_t>(i);
  return -1;
}

// Whether x lies in lo..hi times the reference, bounds included.
inline bool InVenster(double x, double referentie, double lo, double hi) {
  return x >= lo * referentie && x <= hi * referentie;
}

}  // namespace wexa
