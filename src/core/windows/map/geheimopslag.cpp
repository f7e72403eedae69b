/*
 * Gives the program one shared place to look up and save named secrets. The shared pointer starts
 * as null and gets the keyring once KiesGeheimOpslag finds one available, or whatever store a
 * caller passes to SetGeheimOpslag. The keyring class forwards to the platform's functions, while
 * the memory class works on a map.
 */
#include "core/windows/map/geheimopslag.h"

#include <atomic>

#include "platform/sleutelbos.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {
std::atomic<TGeheimOpslag*> Opslag{nullptr};
}

std::optional<std::string> TSleutelbosGeheimOpslag::Lees(const std::string& naam) { return SleutelbosLees(naam); }
bool TSleutelbosGeheimOpslag::Schrijf(const std::string& naam, const std::string& waarde) {
  return SleutelbosSchrijf(naam, waarde);
}

bool KiesGeheimOpslag(std::string& melding) {
  // Static because the shared pointer does not own its store, which must outlive this call.
  static TSleutelbosGeheimOpslag sleutelbos;
  static std::atomic<bool> gemeld{false};
  melding.clear();
  std::string waarom;
  if (SleutelbosBeschikbaar(waarom)) {
    SetGeheimOpslag(&sleutelbos);
    return true;
  }
  // Only the aerial photos' password has no other place: the FTP password goes encrypted into
  // the desktop file.
  if (!gemeld.exchange(true))
    melding = Vertaal("Geen sleutelbos beschikbaar: het wachtwoord van de luchtfoto's wordt alleen tijdens deze "
                      "sessie onthouden") +
              " (" + Vertaal(waarom) + ")";
  return false;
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
  // Counts accepted writes, removals included; a refused one has already returned.
  ++Schrijfbeurten;
  if (waarde.empty()) Waarden.erase(naam);
  else Waarden[naam] = waarde;
  return true;
}

}  // namespace wexa
