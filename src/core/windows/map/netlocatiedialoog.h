// The net-location dialog ("Netlocatie"): a station's fields as the dialog shows them, filled
// from a station (or for a new one from the place clicked and the active network), checked
// on OK with the first failure said and its field named, then written into the station.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/map/netlocaties.h"

namespace wexa {

struct TNetwerk;

struct TNetlocatieDialoog {
  std::string Caption;
  std::string Omschrijving, Naam, Regio, Netwerkbestand, TabbladNaam;
  double X = 0, Y = 0;
  uint32_t Kleur = 0xFF0000;
  std::vector<std::string> Tabbladen;  // the sheet names offered
  // The field a failed check focuses ("Omschrijving", "Naam", "Regio", "X", "Y",
  // "Netwerkbestand", "Tabblad"); empty when the check passed.
  std::string FoutVeld;

  // station nullptr: a new one at (x, y), for the active network (nullptr for none).
  void SetUp(TStation* station, TNetlocaties& lijst, double x, double y, const TNetwerk* actief);
  // Checks in the dialog's order, then every text for a character the file cannot keep there
  // (what its code page lacks, an apostrophe or double quote where the file quotes with it);
  // the first failure is said (OK button) and false returned. On success the fields go into the
  // station, a new one is added to the list.
  bool OK();
  // "..." : the open dialog from the file in the field, else the network folder; a file whose
  // path the net-location file cannot hold is refused.
  void Bladeren();

 private:
  TStation* station_ = nullptr;
  TNetlocaties* lijst_ = nullptr;
};

}  // namespace wexa
