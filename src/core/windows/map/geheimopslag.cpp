#include "core/windows/map/geheimopslag.h"

#include <atomic>

namespace wexa {

namespace {
std::atomic<TGeheimOpslag*> Opslag{nullptr};
}

TGeheimOpslag* GeheimOpslag() { return Opslag.load(); }
void SetGeheimOpslag(TGeheimOpslag* opslag) { Opslag.store(opslag); }

std::optional<std::string> TGeheugenGeheimOpslag::Lees(const std::string& naam) {
  if (Weigert) return std::nullopt;
  auto it = Waarden.find(naam);
  if (it == Waarden.end()) return std::nullopt;
  return it->second;
}

bool TGeheugenGeheimOpslag::Schrijf(const std::string& naam, const std::string& waarde) {
  if (Weigert) return false;
  ++Schrijfbeurten;
  if (waarde.empty()) Waarden.erase(naam);
  else Waarden[naam] = waarde;
  return true;
}

}  // namespace wexa
