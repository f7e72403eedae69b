// The find dialog's logic (TZoekForm without widgets): the option boxes that keep one another
// consistent, the question about blanks around the search text, and the search, which clears
// the selection in scope and selects every object in scope whose names, IDs, type names,
// characteristics or other texts match, counting the objects and the sheets they show on.
#pragma once

#include <cstdint>
#include <string>

#include "core/attributes/zoektekst.h"

namespace wexa {

struct TNetwerk;
struct TSheet;

struct TZoekInstellingen {
  std::string Tekst;
  bool NaamEnID = true;
  bool Type = false;
  bool Overig = false;
  bool Bijzonderheden = false;
  bool Selectie = false;
  TZoekOpties Opties;
};

struct TZoekResultaat {
  int32_t NObjecten = 0;
  int32_t NSheets = 0;
  bool OpDezeSheet = false;
};

// Which of the option boxes can be used: "Precies identiek" without wildcards, "Heel woord"
// without wildcards and exact match and for a text of one word; a box that cannot is cleared.
struct TZoekOptieStaat {
  bool IdentiekAan = true;
  bool HeelWoordAan = true;
};
TZoekOptieStaat WerkZoekOptiesBij(const std::string& tekst, TZoekOpties& opties);

// The question to ask before searching a text with blanks at its start or end ("..."
// "verwijderen?"); empty when there are none or the text is blank.
std::string SpatieVraag(const std::string& tekst);

// The search: the selection in scope cleared, then every object in scope (mode 0 the sheet,
// 1 every sheet) with a matching text of a chosen group selected, and with "Selectie" the
// members in scope of every stored selection whose name matches.
TZoekResultaat ZoekEnSelecteer(TNetwerk& network, const TSheet* sheet, int32_t selectMode,
                               const TZoekInstellingen& instellingen);

}  // namespace wexa
