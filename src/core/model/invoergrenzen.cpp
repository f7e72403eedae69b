/*
 * Tests a name against the rules for a key and returns the translated message of the first broken
 * rule, empty when none is.
 */
#include "core/model/invoergrenzen.h"

#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

std::string NaamSleutelFout(std::string_view naam) {
  if (naam.find_first_of("=\r\n") != std::string_view::npos)
    return Vertaal("Een naam mag geen \"=\" of regelovergang bevatten.");
  if (naam.starts_with(';')) return Vertaal("Een naam mag niet met \";\" beginnen.");
  if (Trim(naam) != naam) return Vertaal("Een naam mag niet met een spatie of stuurteken beginnen of eindigen.");
  if (const std::string teken = FirstCharacterNotInCp1252(naam); !teken.empty())
    return Vertaal("Een naam mag het teken") + " " + ShownCharacter(teken) + " " +
           Vertaal("niet bevatten: het bestand kan het niet bewaren.");
  // An empty name gets here too, so a caller that needs one must test for that itself.
  return {};
}

}  // namespace wexa
