/*
 * Checks a name the user gives a definition, and finds a free one from a base name. Both compare
 * without regard to case, so "Net" and "NET" are the same name.
 */
#include "core/windows/main/definitielijst.h"

#include <algorithm>

#include "core/typelib/meldingen.h"
#include "platform/utf8.h"

namespace wexa {

bool IsGeldigeDefinitieNaam(const std::string& naam, const std::vector<std::string>& andere, std::string& melding) {
  if (Trim(naam).empty()) {
    melding = Vertaal("Geef een naam op.");
    return false;
  }
  if (std::string fout = UnkeptCharacterRefusal(Vertaal("Naam"), naam, TTextPlace::Key); !fout.empty()) {
    melding = fout;
    return false;
  }
  // andere must not hold the definition's own present name, or keeping it would be refused.
  for (const std::string& a : andere)
    if (SameTextIgnoringCase(a, naam)) {
      melding = Vertaal("Deze naam bestaat al.");
      return false;
    }
  return true;
}

std::string VrijeDefinitieNaam(const std::string& basis, const std::vector<std::string>& andere) {
  auto bezet = [&andere](const std::string& n) {
    return std::any_of(andere.begin(), andere.end(), [&n](const std::string& a) { return SameTextIgnoringCase(a, n); });
  };
  std::string naam = basis;
  // Numbering starts at 2: with "View" and "View 2" taken the result is "View 3".
  for (int i = 2; bezet(naam); ++i) naam = basis + " " + std::to_string(i);
  return naam;
}

}  // namespace wexa
