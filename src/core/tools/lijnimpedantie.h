// The overhead-line impedance model: series impedances per km of circuits on common towers with
// their earth wires and the earth as return path (Carson), the earth wires eliminated (Kron) and
// each circuit transformed into symmetrical components; with the calculator's report texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TLijnGeleiderType;

struct TCircuit {
  std::string Naam;
  const TLijnGeleiderType* GeledeiderType{nullptr};
  // The conductor type's name as a file gave it when the library lacks that type: written
  // back as it stood, so that the file keeps it. Choosing a type replaces it.
  std::string OnbekendTypeNaam;
  int32_t AantalGeleiders{1};   // sub-conductors per phase
  double GeleiderAfstand{0};    // cm between neighbouring sub-conductors
  std::array<double, 3> X{};    // m, phases a, b, c
  std::array<double, 3> Y{};    // m above ground at the tower
  std::array<double, 3> Sag{};  // m
};

struct TAarddraad {
  std::string Naam;
  const TLijnGeleiderType* GeledeiderType{nullptr};
  std::string OnbekendTypeNaam;  // as with a circuit
  double X{0};
  double Y{0};
  double Sag{0};
};

// The most circuits and earth wires one calculation takes: more than towers carry, and the
// matrices, the report and the pre-check stay small.
inline constexpr std::size_t MaxLijnCircuits = 12;
inline constexpr std::size_t MaxLijnAarddraden = 6;
// Empty when the counts are within those bounds, else the message.
std::string LijnenAantalFout(std::size_t circuits, std::size_t aarddraden);

// Per-conductor input of the matrix builder, all of length n (circuit phases, then earth wires).
struct TLijnGeleiders {
  std::vector<double> x, y, s;     // m
  std::vector<double> R;           // Ohm/km
  std::vector<int32_t> count;      // sub-conductors
  std::vector<double> rext, rint;  // mm
  std::vector<double> spacing;     // mm
  std::vector<double> Lint;        // H/km
};

struct TLijnImpedanties {
  TComplexMatrix Zabc;  // Ohm/km, order 3 nc
  TComplexMatrix Z012;  // Ohm/km, order 3 nc
  std::vector<std::string> ZabcFaseNamen;
  std::vector<std::string> Z012SysteemNamen;
};

// Carson's earth-return terms P and Q of the parameter k at angle theta (radians): the complete
// series while it converges in its 25 terms, Carson's asymptotic expansion beyond.
void CarsonCorrection(double k, double theta, double& P, double& Q);
// GMR (mm) and relative permeability of a conductor from Lint (mH/km) and its diameters (mm).
void ConductorGMR(double Lint, double d_ext, double d_int, double& GMR, double& mu_r);
// The n x n impedance matrix (Ohm/km) at f Hz over earth of rho Ohm.m, zero-based. Throws
// EWexaError with the reason for two conductors in one place, a radius of 0 or a count outside 1..4.
void BuildLineImpedanceMatrix(int32_t n, double f, double rho, const TLijnGeleiders& g, TComplexMatrix& Z);
// Kron reduction onto the first np conductors. Throws EWexaError when the earth-wire block is singular.
void EliminateEarthWires(int32_t n, int32_t np, const TComplexMatrix& Z, TComplexMatrix& Zabc);
void PhaseToSequenceImpedances(int32_t nc, const TComplexMatrix& Zabc, TComplexMatrix& Z012);
std::string ComplexToText(TComplex z, int32_t decRe, int32_t decIm);

// The pre-check: one translated line per missing or impossible input, and one per place that
// holds more than one conductor; empty when it may calculate.
std::vector<std::string> LijnenVoorcontrole(const std::vector<TCircuit>& circuits,
                                            const std::vector<TAarddraad>& aarddraden);
TLijnGeleiders LijnGeleiders(const std::vector<TCircuit>& circuits, const std::vector<TAarddraad>& aarddraden);
// The whole calculation of the window; throws EWexaError with the reason when it cannot (also
// for more circuits or earth wires than the bounds above).
TLijnImpedanties BerekenLijnImpedanties(const std::vector<TCircuit>& circuits,
                                        const std::vector<TAarddraad>& aarddraden, double f, double rho);
std::vector<std::string> LijnenRapport(const std::vector<TCircuit>& circuits, const TLijnImpedanties& r);

}  // namespace wexa
