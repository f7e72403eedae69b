// The tabs every object dialog shares: particulars, note, presentation and selections, shown
// by the options, filled at show and read at OK.
#pragma once

#include <string>

#include "core/windows/editors/bedieningen.h"
#include "core/windows/editors/frbijzonderheden.h"
#include "core/windows/editors/frselectie.h"

namespace wexa {

struct TGedeeldeTabs {
  // Fills the frames from the working copy's particulars and note and the object's selections
  // (the object itself, not the copy); the tabs follow the options. The particulars' links use
  // the name and ID edits and the type list (each may be nil).
  void Toon(const TStringList& bijzonderheden, const std::string& notitie, TKardonObject& object, TNetwerk& netwerk,
            bool presentatie, const TTekstVeld* naam, const TTekstVeld* id, const TKeuze* type, double revisie = 0);
  void Lees(TStringList& bijzonderheden, std::string& notitie) const;
  // The particulars and the note refused, on their page, when one holds a character the code
  // page lacks; true when they can be stored as typed.
  bool Bewaarbaar(TOkGang& ok) const;

  TBijzonderhedenFrameLogica Bijzonderheden;
  TSelectieFrameLogica Selecties;
  std::string Notitie;
  bool BijzonderhedenTab = true, NotitieTab = true, SelectieTab = true, PresentatieTab = true;
};

}  // namespace wexa
