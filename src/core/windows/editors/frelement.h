// What the property dialogs of elements share (house connections included): the field and
// the name, the per-phase switch boxes with "Symmetrisch" and the pictures of an open or
// half-open connection, the earthing of the node as drawn, the conductor labels, the profile
// list, the node's name and voltage, the shared tabs (particulars, note, presentation,
// selections), the percentage menu and the common part of OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/gedeeldetabs.h"

namespace wexa {

class TElementFrameLogica {
 public:
  // Field, name, the switch boxes and "Symmetrisch", node earthing, labels, node name and
  // voltage (steps 1, 2, 4 to 7 and 10 of the common show).
  void ToonAlgemeen(const TElement& edit);
  // The profile list: the built-in default pattern and the network's patterns that are not
  // deleted, sorted by their text, the element's pattern chosen; shown by the options.
  void ToonProfiel(const TElement& edit, const TNetwerk& netwerk);
  // Particulars (with the name edit and the type list where given), note, presentation and
  // selection tabs by the options.
  void ToonGedeeld(TElement& edit, TElement& object, TNetwerk& netwerk, bool presentatie, const TKeuze* typeLijst);
  // The common reading of OK: field, name, switches, the chosen profile (an element keeps its
  // pattern when none is chosen), particulars and note; the presentation's line style 0.
  void LeesAlgemeen(TElement& edit, TElementPresentatie* presentatie) const;

  void SymmetrischClick();
  void L1Click();
  void ToonBeelden();
  // The phase of a one-phase connection (1..3), 0 for a three-phase one: the pictures follow.
  void ZetEenfasig(int32_t fase) {
    eenfaseFase_ = fase;
    ToonBeelden();
  }
  int32_t EenfaseFase() const { return eenfaseFase_; }
  // The percentage menu: tag percent of the rated active power in kW.
  static double Percentage(int32_t tag, double nominaalKW) { return nominaalKW * tag / 100.0; }

  TKeuze Veld;
  TTekstVeld Naam;
  TVinkje s_L1, s_L2, s_L3, s_N, Symmetrisch;
  TBediening OpenBeeld, HalfOpenBeeld;
  // The node's earthing: N to PE, the common PE bar, the electrode with its resistance.
  bool NPE = false, PEBalk = false, Elektrode = false;
  TTekstLabel RaLinks;
  std::array<TTekstLabel, 5> Letters;  // L1, L2, L3, N, PE or a, b, c, n, e
  TTekstLabel KnooppuntNaam, KnooppuntUnom;
  TObjectLijst<TPatroon> Profiel;

  TGedeeldeTabs Tabs;

 private:
  int32_t eenfaseFase_ = 0;
};

// The built-in default pattern and every pattern of the network that is not deleted, sorted by
// text; the entry of the pattern chosen (none when it is not listed).
void VulProfielLijst(TObjectLijst<TPatroon>& lijst, const TNetwerk& netwerk, const TPatroon* gekozen);
// The growths as the dialogs list them: the built-in ones from 5 % down to "Geen", then the
// network's that are not deleted, in list order; the entry of the growth chosen.
void VulGroeiLijst(TObjectLijst<TGroei>& lijst, const TNetwerk& netwerk, const TGroei* gekozen);
// Whether a profile list shows by ProfielenInFormulieren: 2 always, 1 when the pattern is not
// the built-in default, otherwise never.
bool ProfielZichtbaar(const TPatroon* patroon);

}  // namespace wexa
