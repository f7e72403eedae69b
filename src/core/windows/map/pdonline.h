// The PD-Online command of the map: the discharge film of one cable. The user picks a cable of
// the front network that names its measurement folder in a "PD-OL" remark and the measurement
// files in it; the walls then stand along a private copy of the cable, one row per day.
#pragma once

#include <string>
#include <vector>

namespace wexa {

class TKaartVenster;
struct TKabel;

// The cables of the front network that the map shows and that carry a "PD-OL" remark, in list
// order, with the texts of their pick-list rows ("name | node 1 | node 2").
struct TPDOnlineKeuze {
  std::vector<TKabel*> Kabels;
  std::vector<std::string> Rijen;
};
TPDOnlineKeuze PDOnlineKabels(const TKaartVenster& kaart);

// The handler of "PD-Online" (its check mark already toggled): on, the pick, the files and the
// film; off, or anything cancelled or unreadable, the film's data freed and the command off.
void OntladingsViewActnExecute(TKaartVenster& kaart);

}  // namespace wexa
