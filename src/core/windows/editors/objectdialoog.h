// The lifecycle every property dialog of a network object shares, once over the kind's
// traits: a private working copy of the object and of its presentation made when the dialog
// is made, Setup copying the object in, the OK pass ending in the kind's data check and the
// copy back (object, presentation, then the selections), and the working copies freed with
// the dialog. Cancel leaves the object as it was.
#pragma once

#include <string>

#include "core/model/annotaties.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/gedeeldetabs.h"

namespace wexa {

// The traits of a kind: its object and presentation classes, and how they are made, copied
// (without presentations, a full copy) and freed, and the kind's data check without repair
// and without the object's name in front of the messages.
// The node's working copy borrows the node's branch and element lists while the dialog is
// open (so that its check sees what is connected) and gives them back before it is freed.
struct TKnooppuntSoort {
  using TObject = TKnooppunt;
  using TPresentatie = TKnooppuntPresentatie;
  static TObject* Maak();
  static void Kopieer(const TObject& van, TObject& naar);
  static void Vrij(TObject* o);
  static void KopieerPresentatie(const TPresentatie& van, TPresentatie& naar);
  static void VrijPresentatie(TPresentatie* p);
  static bool Controleer(TObject& o, std::string& meldingen);
  // The lists of the node edited, lent to the working copy.
  static void Leen(const TObject& van, TObject& naar);
};

#define WEXA_DIALOOG_SOORT(NAAM, OBJECT, PRESENTATIE)                                  \
  struct NAAM {                                                                        \
    using TObject = OBJECT;                                                            \
    using TPresentatie = PRESENTATIE;                                                  \
    static TObject* Maak();                                                            \
    static void Kopieer(const TObject& van, TObject& naar);                            \
    static void Vrij(TObject* o);                                                      \
    static void KopieerPresentatie(const TPresentatie& van, TPresentatie& naar);       \
    static void VrijPresentatie(TPresentatie* p);                                      \
    static bool Controleer(TObject& o, std::string& meldingen);                        \
  };
WEXA_DIALOOG_SOORT(TKabelSoort, TKabel, TTakPresentatie)
WEXA_DIALOOG_SOORT(TLinkSoort, TLink, TTakPresentatie)
WEXA_DIALOOG_SOORT(TSmoorspoelSoort, TSmoorSpoel, TTakPresentatie)
WEXA_DIALOOG_SOORT(TTrafoSoort, TTrafo, TTakPresentatie)
WEXA_DIALOOG_SOORT(TSpecialTrafoDialoogSoort, TSpecialTrafo, TTakPresentatie)
WEXA_DIALOOG_SOORT(TNetvoedingSoort, TNetvoeding, TElementPresentatie)
WEXA_DIALOOG_SOORT(TSyngenSoort, TSyngen, TElementPresentatie)
WEXA_DIALOOG_SOORT(TASynGenSoort, TASynGen, TElementPresentatie)
WEXA_DIALOOG_SOORT(TASynMotSoort, TASynMot, TElementPresentatie)
WEXA_DIALOOG_SOORT(TBelastingSoort, TBelasting, TElementPresentatie)
WEXA_DIALOOG_SOORT(TCondensatorSoort, TCondensator, TElementPresentatie)
WEXA_DIALOOG_SOORT(TNultrafoSoort, TNultrafo, TElementPresentatie)
WEXA_DIALOOG_SOORT(TAansluitingDialoogSoort, TAansluiting, TElementPresentatie)
WEXA_DIALOOG_SOORT(TAccuSoort, TAccu, TElementPresentatie)
WEXA_DIALOOG_SOORT(TPVSoort, TPV, TElementPresentatie)
WEXA_DIALOOG_SOORT(TSmeltVeiligheidSoort, TSmeltVeiligheid, TSecundairPresentatie)
WEXA_DIALOOG_SOORT(TVermogenSchakelaarSoort, TVermogenSchakelaar, TSecundairPresentatie)
WEXA_DIALOOG_SOORT(TLastSchakelaarSoort, TLastSchakelaar, TSecundairPresentatie)
WEXA_DIALOOG_SOORT(TMeetveldSoort, TMeetveld, TSecundairPresentatie)
WEXA_DIALOOG_SOORT(TTekstSoort, TTekst, TTekstPresentatie)
WEXA_DIALOOG_SOORT(TKaderDialoogSoort, TKader, TKaderPresentatie)
WEXA_DIALOOG_SOORT(TLegendaSoort, TLegenda, TLegendaPresentatie)
#undef WEXA_DIALOOG_SOORT

// The working copies of one dialog and the steps of their life.
template <class K>
class TWerkkopie {
 public:
  using TObject = typename K::TObject;
  using TPresentatie = typename K::TPresentatie;

  TWerkkopie() : Edit(K::Maak()), EditPresentatie(new TPresentatie) {}
  ~TWerkkopie() {
    K::VrijPresentatie(EditPresentatie);
    K::Vrij(Edit);
  }
  TWerkkopie(const TWerkkopie&) = delete;
  TWerkkopie& operator=(const TWerkkopie&) = delete;

  // The object, its presentation on the active sheet (nil: none) and its network; the object
  // and presentation are copied into the working copies.
  void Setup(TObject& object, TPresentatie* presentatie, TNetwerk& netwerk, bool editable) {
    This = &object;
    ThisPresentatie = presentatie;
    ThisNetwerk = &netwerk;
    Editable = editable;
    K::Kopieer(object, *Edit);
    if (presentatie) K::KopieerPresentatie(*presentatie, *EditPresentatie);
  }

  // The end of the OK pass: the presentation's font refused when it holds an apostrophe, and the
  // particulars, the note and the lines of a text, frame or legend when one holds a character
  // the file cannot; when nothing refused, the kind's check on the working copy; when it passes,
  // the copy back of object and presentation and the selections' marks. A failed check shows
  // its messages and keeps the dialog open.
  void RondAf(TOkGang& ok, TGedeeldeTabs& tabs);
  // The copy back alone (for dialogs whose own check comes between).
  void KopieerTerug() {
    K::Kopieer(*Edit, *This);
    if (ThisPresentatie) K::KopieerPresentatie(*EditPresentatie, *ThisPresentatie);
  }

  TObject* This = nullptr;
  TObject* Edit = nullptr;
  TPresentatie* ThisPresentatie = nullptr;
  TPresentatie* EditPresentatie = nullptr;
  TNetwerk* ThisNetwerk = nullptr;
  bool Editable = true;
};

// The check of a working copy in the OK pass: its messages in an error box on failure.
bool ControleerWerkkopie(bool geslaagd, const std::string& meldingen, TOkGang& ok);
// The lines of a text, frame or legend cell of a working copy refused when one holds a
// character the code page lacks, with the character named.
bool VrijeTekstenBewaarbaar(TOkGang& ok, const TKardonObject& object);
void ZetSelecties(TSelectieFrameLogica* selecties, TKardonObject& object);

template <class K>
void TWerkkopie<K>::RondAf(TOkGang& ok, TGedeeldeTabs& tabs) {
  // The font is typed or picked on the presentation page and stored between apostrophes.
  if (ThisPresentatie) ok.ZonderQuote(EditPresentatie->Lettertype, "Lettertype");
  if (ok.Ok()) tabs.Bewaarbaar(ok);
  if (ok.Ok()) VrijeTekstenBewaarbaar(ok, *Edit);
  if (!ok.Ok()) return;
  std::string meldingen;
  const bool geslaagd = K::Controleer(*Edit, meldingen);
  if (!ControleerWerkkopie(geslaagd, meldingen, ok)) return;
  KopieerTerug();
  ZetSelecties(&tabs.Selecties, *This);
}

}  // namespace wexa
