// What the property dialogs of the element kinds share around the element frame: the working
// copies of the kind, the frame's common show and reading, the kind's numbers in one binding
// table (only a value the user typed goes back, so a converted or rounded display never changes
// stored data), and the end of OK: the kind's check, then the copy back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/model/types.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/frelement.h"
#include "core/windows/editors/objectdialoog.h"
#include "core/windows/editors/typelijsten.h"

namespace wexa {

// A type list of the dialogs: an optional head entry (an empty type standing for none), the
// library's preferred types that pass the filter, then its other ones, each by name; then the
// own type as a private copy when no entry equals it (only a named one when named is set);
// chosen: the first equal entry, else the head entry, else none.
template <class T>
void VulTypeLijst(TObjectLijst<T>& lijst, T* kop, const std::vector<T*>& bibliotheek,
                  const std::function<bool(const T&)>& filter, const T& eigen,
                  bool (*vergelijk)(const T&, const T&, std::string&), bool alleenMetNaam, TTypeKopieen<T>& kopieen) {
  lijst.Leeg();
  kopieen.clear();
  const auto naam = [](const T& t) { return t.Naam; };
  const auto gelijk = [vergelijk](const T& a, const T& b) {
    std::string verschil;
    return vergelijk(a, b, verschil);
  };
  if (kop) lijst.Voeg(kop->Naam, kop);
  for (const bool voorkeur : {true, false})
    VoegTypenToe<T>(lijst, bibliotheek, [&](const T& t) { return t.Voorkeur == voorkeur && (!filter || filter(t)); },
                    naam);
  if (!alleenMetNaam || !eigen.Naam.empty()) VoegEigenTypeToe<T>(lijst, eigen, gelijk, naam, kopieen);
  const int32_t gekozen = GelijkeType<T>(lijst, eigen, gelijk);
  lijst.Kies(gekozen >= 0 ? gekozen : (kop ? 0 : -1));
}

template <class K>
class TElementDialoog {
 public:
  using TObject = typename K::TObject;

  void Setup(TObject& element, TElementPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
    W.Setup(element, presentatie, netwerk, editable);
  }

  TWerkkopie<K> W;
  TElementFrameLogica Frame;

 protected:
  // The common show: field, name, switches, earthing, labels, the node; the profile list
  // (where the kind has one); the shared tabs, with the type list where given.
  void ToonFrame(bool profiel, const TKeuze* typeLijst) {
    Frame.ToonAlgemeen(*W.Edit);
    if (profiel) Frame.ToonProfiel(*W.Edit, *W.ThisNetwerk);
    Frame.ToonGedeeld(*W.Edit, *W.This, *W.ThisNetwerk, W.ThisPresentatie != nullptr, typeLijst);
    tabel_.Toon();
  }
  // The common reading of OK and the kind's numbers that were typed.
  void LeesFrame(TOkGang& ok) {
    Frame.LeesAlgemeen(*W.Edit, W.ThisPresentatie ? W.EditPresentatie : nullptr);
    tabel_.LeesTerug(ok);
  }
  // The node's nominal voltage (kV), 0 without a node.
  double KnoopUnom() const { return W.Edit && W.Edit->Knooppunt ? W.Edit->Knooppunt->Unom : 0.0; }

  TGetalTabel tabel_;
};

}  // namespace wexa
