/*
 * Picks the language of the intro window and composes the version lines from RZVersionText,
 * translating the word directly for the intro and through Vertaal for the about box.
 */
#include "core/windows/map/kaartinfo.h"

#include "core/windows/map/routaraopties.h"
#include "platform/vertaal.h"

namespace wexa {

TTaal RZIntroTaal(int32_t optieTaal, std::string_view locale) {
  if (optieTaal < -1 || optieTaal > 2) return TTaal::Nederlands;
  return WeergaveTaal(optieTaal, locale);
}

std::string RZIntroVersie(TTaal taal) { return (taal == TTaal::Nederlands ? "Versie " : "Version ") + RZVersionText; }

std::string RZInfoVersie() { return Vertaal("Versie") + " " + RZVersionText; }

}  // namespace wexa
