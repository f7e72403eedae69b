// What the property dialogs of cables, links, choke coils, transformers and special
// transformers share: the headers of both end nodes, the field choice of each end, the name,
// the per-conductor switch boxes of both ends with "Symmetrisch" and the pictures of an open
// or half-open end, the earthing of the end nodes, the conductor letters, the shared tabs
// (particulars, note, presentation, selections) and the common part of OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/takken.h"
#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/gedeeldetabs.h"

namespace wexa {

// Conductors of a branch end's switch boxes: L1, L2, L3, N, PE.
enum TGeleiderVak : uint8_t { vkL1, vkL2, vkL3, vkN, vkPE };

struct TEindSchakelaars {
  std::array<TVinkje, 5> Vak;   // L1, L2, L3, N, PE; hidden where the dialog has none
  TBediening OpenBeeld;         // none of L1, L2, L3 closed
  TBediening HalfOpenBeeld;     // some but not all closed
};

// The earthing of an end node as the scheme shows it.
struct TEindAarding {
  bool Koppeling = false;   // N bonded to PE
  bool Elektrode = false;   // PE to an earth electrode
  bool Verbinding = false;  // the joining piece
  TTekstLabel Ra;           // "<Ra> Ohm"
};

class TTakFrameLogica {
 public:
  // The name and voltage of each end node: a node below 1 kV by its phase voltage in whole volts,
  // another by its line voltage.
  void ToonKoppen(const TTak& tak);
  // The field names of each end node, the branch's field as the text; shown when there is one.
  void ToonVelden(const TTak& tak);
  // The boxes from the switch states, "Symmetrisch" when L1..L3 agree at both ends.
  void ToonSchakelaars(const TTak& tak);
  void LeesSchakelaars(TTak& tak) const;
  // The earthing marks of both ends; a transformer's first side shows its electrode alone.
  void ToonAarding(const TTak& tak, bool eersteZonderKoppeling);
  // "L1".."PE" for a second node below 1 kV, else "a".."e"; the first-side letters likewise.
  void ToonLetters(const TTak& tak);
  // The particulars (with the name edit and, for typed kinds, the type list), note, selections
  // and presentation tabs by the options; the particulars show the revision date where the
  // dialog gives one (0: none).
  void ToonGedeeld(TTak& edit, TTak& object, TNetwerk& netwerk, bool presentatie, const TKeuze* typeLijst,
                   double revisie = 0);
  // The common reading of OK: fields, name and the shared tabs; the presentation's line style
  // becomes 0 (the appearance frame has written the presentation before).
  void LeesGedeeld(TTak& edit, TTakPresentatie* presentatie) const;

  void SymmetrischClick();
  // The L1 box of an end was clicked: the disabled L2 and L3 boxes follow it.
  void L1Click(int32_t eind);
  void SchakelaarClick(int32_t eind) { ToonBeelden(eind); }
  void ToonBeelden(int32_t eind);

  TTekstLabel FirstKnoopNaam, SecKnoopNaam, FirstKnoopUnom, SecKnoopUnom;
  TKeuze Veld1, Veld2;
  TTekstVeld Naam;
  std::array<TEindSchakelaars, 2> Einden;  // first, second
  TVinkje Symmetrisch;
  std::array<TEindAarding, 2> Aarding;
  std::array<TTekstLabel, 5> Letters;       // L1, L2, L3, N, PE by the second node
  std::array<TTekstLabel, 4> EersteLetters; // L1, L2, L3, PE of a transformer's first side

  TGedeeldeTabs Tabs;
};

// The voltage label of a node: phase volts in whole volts below 1 kV, line volts otherwise,
// followed by " V".
std::string KnooppuntSpanningTekst(const TKnooppunt* knooppunt);
// The conductor letters by a node's voltage.
const char* GeleiderLetter(bool laagspanning, int32_t geleider /* 0..4 */);

}  // namespace wexa
