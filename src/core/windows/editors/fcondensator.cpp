/*
 * Ties the capacitor dialog's three edits to the working copy; the getters and setters reach
 * W.Edit only when called, so the constructor needs no capacitor yet.
 */
#include "core/windows/editors/fcondensator.h"

namespace wexa {

TCondensatorDialoog::TCondensatorDialoog() {
  tabel_.Getallen = {
      {&Q, "Q", 0, 100000000, TEenheid::Kilo, [this] { return W.Edit->Q; }, [this](double v) { W.Edit->Q = v; }},
      {&FilterFrequentie, "Frequentie", 0, 2500, TEenheid::Gelijk, [this] { return W.Edit->PassiefFilter.Frequentie; },
       [this](double v) { W.Edit->PassiefFilter.Frequentie = v; }},
      {&FilterKwaliteit, "Kwaliteit", 0, 100, TEenheid::Gelijk, [this] { return W.Edit->PassiefFilter.Kwaliteit; },
       [this](double v) { W.Edit->PassiefFilter.Kwaliteit = v; }},
  };
}

}  // namespace wexa
