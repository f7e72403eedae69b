// The arc-flash calculator after the empirical model of IEEE 1584-2002 (the Lee method above
// 15 kV): arcing current, arc resistance and power, incident energy at a working distance and
// the distance at which a given energy is reached.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

// Installation types: 0 "openlucht", 1 "schakelinstallatie", 2 "motorveld", 3 "kabel".
struct TVlamboogInvoer {
  std::string Unom{"0"};             // kV
  int32_t Type{0};
  bool Geaard{false};
  std::string GeleiderAfstand{"0"};  // mm
  std::string Stroom{"0"};           // bolted fault current, kA
  std::string Tijd{"0"};             // arc duration, s
  std::string PersoonAfstand{"1"};   // mm
  std::string Energie{"5"};          // J/cm2
  std::string RX{"0"};
};

struct TVlamboogUitkomst {
  // Numbers behind the texts; NaN where the text is empty.
  double Ia{}, Rarc{}, Parc{}, EJ{}, Ecal{}, Afstand{};
  std::string Iarc, RarcTekst, ParcTekst, EnergieTekst, EnergieTekst2, AfstandTekst;
  bool LaagOfMiddenspanning{true};  // V <= 15 kV: type, gap and earthing apply and are shown
  bool DefaultMogelijk{false};      // the Unom text reads as a number
};

TVlamboogUitkomst BerekenVlamboog(const TVlamboogInvoer& invoer);
// The typical conductor gap (mm) of an installation type at V kV.
double DefaultGeleiderAfstand(double V, int32_t type);
// The report of the inputs and results; texts in Dutch, the caller translates the words.
std::vector<std::string> VlamboogRapport(const TVlamboogInvoer& invoer, const TVlamboogUitkomst& uitkomst,
                                         const std::vector<std::string>& typeNamen);

}  // namespace wexa
