/*
 * Supplies the choices of the lighting window's lists and finds the earlier choice back in a
 * refilled one.
 */
#include "core/tools/verlichting.h"

#include "core/model/typelists.h"
#include "core/model/types.h"

namespace wexa {

std::vector<std::string> VerlichtingTypeNamen() {
  std::vector<std::string> namen;
  // Null entries are skipped, so positions here can differ from those in the library.
  for (const TOVType* t : PublicLightingTypes)
    if (t) namen.push_back(t->Naam);
  return namen;
}

std::vector<std::string> VerlichtingKabelNamen() {
  std::vector<std::string> namen;
  for (const TKabeltype* t : CableTypes)
    if (t) namen.push_back(t->Naam);
  return namen;
}

const std::vector<std::string>& VerlichtingGeleiders() {
  static const std::vector<std::string> geleiders{"L1", "L2", "L3", "h1", "h2", "h3", "h4"};
  return geleiders;
}

int32_t KeuzeNaVullen(const std::vector<std::string>& items, const std::string& vorige) {
  // An empty text counts as no choice, even if an item is empty.
  if (vorige.empty()) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == vorige) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace wexa
