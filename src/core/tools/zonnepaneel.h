// The solar panel calculator: the irradiance on a panel at the place, orientation, tilt and
// local moment the user types, by the sun model the calculations use for solar generation.
#pragma once

#include <array>
#include <string>

#include "core/tools/rekenhulpveld.h"

namespace wexa {

struct TZonnepaneelInvoer {
  std::string Breedtegraad{"52"};
  std::string Lengtegraad{"5"};
  std::string Orientatie{"180"};  // compass degrees, 180 faces south
  std::string Helling{"30"};      // degrees from the horizontal
  double Moment{0};               // local date and clock time, days since 1899-12-30
};

struct TZonnepaneelUitkomst {
  std::array<TVeldToestand, 4> Toestand{};  // latitude, longitude, orientation, tilt
  bool Geldig{false};
  double Instraling{0};  // W/m2
  std::string Tekst;     // the irradiance with 0 decimals, the caller adds the unit
  // The place typed is no position of the model (a latitude or longitude of 0): the irradiance
  // is that of 52 N, 5 E.
  bool PlaatsVervangen{false};
};

TZonnepaneelUitkomst BerekenZonnepaneel(const TZonnepaneelInvoer& invoer);

}  // namespace wexa
