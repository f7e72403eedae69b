#include "core/model/invoergrenzen.h"

#include <cstddef>

#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

std::string NaamSleutelFout(std::string_view naam) {
  if (naam.find_first_of("=\r\n") != std::string_view::npos)
    return Vertaal("Een naam mag geen \"=\" of regelovergang bevatten.");
  if (naam.starts_with(';')) return Vertaal("Een naam mag niet met \";\" beginnen.");
  if (Trim(naam) != naam) return Vertaal("Een naam mag niet met een spatie of stuurteken beginnen of eindigen.");
  std::size_t vervangen = 0;
  (void)Utf8ToCp1252(naam, &vervangen);
  if (vervangen != 0) return Vertaal("Een naam mag alleen tekens bevatten die het bestand kan bewaren.");
  return {};
}

}  // namespace wexa
