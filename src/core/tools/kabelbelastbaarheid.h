// The cable ampacity calculator: converts a cable's rated current from the situation its rating
// holds for (the base) to the user's case by correction factors for temperature, soil thermal
// resistivity and depth, grouping in the ground and grouping on trays and ladders in the air.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/tools/rekenhulpveld.h"

namespace wexa {

// The window's inputs, as typed. Ligging 0 "ondergronds", 1 "bovengronds"; material 0 "XLPE",
// 1 "PVC", 2 "papier"; construction 1..6 as listed; sun 0 "nee", 1 black, 2 grey or red sheath.
struct TKabelbelastbaarheidInvoer {
  int32_t Ligging{0};
  int32_t Isolatiemateriaal{0};
  std::string BasisTemperatuur{"20"};
  std::string BasisDiepte{"100"};
  std::string BasisWarmteweerstand{"2,5"};
  std::string BasisInom{"0"};
  std::string BasisDiameter{"70"};
  std::string CasusTemperatuur{"20"};
  std::string CasusDiepte{"100"};
  std::string CasusWarmteweerstand{"2,5"};
  bool InBuis{false};
  std::string AantalCircuits{"1"};
  std::string OnderlingeAfstand{"7"};
  int32_t Constructie{1};
  std::string AantalBanen{"1"};
  int32_t Zoninstraling{0};
};

enum TKabelbelastbaarheidVeld : int32_t {
  kbvBasisTemperatuur,
  kbvBasisDiepte,
  kbvBasisWarmteweerstand,
  kbvBasisDiameter,
  kbvCasusTemperatuur,
  kbvCasusDiepte,
  kbvCasusWarmteweerstand,
  kbvAantalCircuits,
  kbvOnderlingeAfstand,
  kbvAantalBanen,
  kbvAantal
};

struct TKabelbelastbaarheidUitkomst {
  double Fb{0};  // base factor, 0 when an input failed
  double Fc{0};  // case factor, 0 when an input failed (never below 0)
  std::array<TVeldToestand, kbvAantal> Toestand{};
  bool FactorZichtbaar{false};
  std::string FactorTekst;  // Fc / Fb with 2 decimals
  std::string InomTekst;    // "<current> A", "0 A" without a result
};

// f(theta) of the laying (0 ground, 1 air) and material.
double CableTemperatureFactor(int32_t ligging, int32_t materiaal, double theta);
// Soil factor of a cable laid direct or in a pipe: resistivity K.m/W, depth cm, diameter mm.
double SoilFactor(bool inPipe, double rho, double depthCm, double diameterMm);
// Grouping in the ground of n circuits at s cm apart (1 for a single circuit).
double GroupingFactor(int32_t n, double spacingCm);
// Grouping on trays or ladders in the air: construction 1..6, trays 1..3, circuits 1..20.
double TrayFactor(int32_t circuits, int32_t trays, int32_t construction);

TKabelbelastbaarheidUitkomst BerekenKabelbelastbaarheid(const TKabelbelastbaarheidInvoer& invoer);

}  // namespace wexa
