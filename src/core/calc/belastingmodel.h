// Load records of the nine-conductor model: the value of a load curve at a moment, the model of
// the load element, the record helpers of loads, inverters and batteries, the harmonic
// adjustment, and the block builders that turn a record into its admittance block.
#pragma once

#include <array>
#include <cstdint>

#include "core/calc/model9.h"
#include "core/calc/modelfout.h"
#include "core/engineering/aansluitvermogens.h"

namespace wexa {

struct TBelasting;
struct TElement;
struct TKnooppunt;
struct TKabel;
struct TKardonObject;
struct TPatroon;
struct TPatroonType;
struct TProfiel;

// ---- Load curves ----

// The value of an object's load curve at the moment: the profile's value when a profile is
// given, else the pattern's factor. Moment 0, and a moment without a value, give 1. An object
// without a pattern type counts as a constant pattern (factor 1).
double ProfileOrPatternValue(const TProfiel* Profiel, const TPatroonType* PatroonType, double Moment);
// The same for a pattern object (nil: no pattern).
double ProfileOrPatternObjectValue(const TProfiel* Profiel, const TPatroon* Patroon, double Moment);

// ---- Admittances from powers ----

// Numerator / Divisor, where the divisor comes from the nominal voltage of Object's node (U² / 3,
// U², U × 1000 ...). An exactly zero numerator gives exact zero whatever the divisor. A divisor
// that is not a positive number throws EWexaError naming Object (a node without nominal
// voltage), as does a result that is not a finite number (unusable load data): such data must
// stop the calculation with a clear message rather than put Inf or NaN into the matrix.
TComplex LoadAdmittanceFromPower(TComplex Numerator, double Divisor, const TKardonObject* Object);
// Unom² / 3 and Unom², the divisors of star and delta admittances (Unom in kV, powers in MW).
constexpr double StarDivisor(double Unom) { return Unom * Unom / 3.0; }
constexpr double DeltaDivisor(double Unom) { return Unom * Unom; }
// The per-unit voltage base of Object's node: throws as above when Unom is not a positive number.
double CheckedNodeVoltage(double Unom, const TKardonObject* Object);
// The node an element belongs to; throws EWexaError naming the element when it has none.
const TKnooppunt& ElementNode(const TElement& Element);

// Lamps of a lamp type of LampUnom kV hang between two phases of a node of NodeUnom kV when
// their voltage is at least 0.8 of it; a lamp voltage of exactly 0.8 × NodeUnom counts as
// reaching it, whatever the rounding of the product.
// True for a power that is generation: negative, or not a number.
inline bool IsGeneratedPower(double P) { return !(P >= 0); }

// ---- The ten connections of a load record ----

// A connection of an RLoad: its three behaviour entries, its two working entries and the two
// conductors it lies between. In the order a, b, c, h1, h2, h3, h4, ab, ac, bc.
struct TLoadConnection {
  TGedragComplex RLoad::*Y;
  TGedragActComplex RLoad::*Act;
  int32_t P;
  int32_t Q;
  bool BetweenPhases;
};
inline constexpr TLoadConnection LoadConnections[10] = {
    {&RLoad::Ya, &RLoad::Ya_act, gcL1, gcN, false},    {&RLoad::Yb, &RLoad::Yb_act, gcL2, gcN, false},
    {&RLoad::Yc, &RLoad::Yc_act, gcL3, gcN, false},    {&RLoad::Yh1, &RLoad::Yh1_act, 6, gcN, false},
    {&RLoad::Yh2, &RLoad::Yh2_act, 7, gcN, false},     {&RLoad::Yh3, &RLoad::Yh3_act, 8, gcN, false},
    {&RLoad::Yh4, &RLoad::Yh4_act, 9, gcN, false},     {&RLoad::Yab, &RLoad::Yab_act, gcL1, gcL2, true},
    {&RLoad::Yac, &RLoad::Yac_act, gcL1, gcL3, true},  {&RLoad::Ybc, &RLoad::Ybc_act, gcL2, gcL3, true},
};

// One of the six power pairs of a load given per connection (MW, Mvar) with the connection it
// fills: three from a phase to N, three between two phases.
struct TPowerPair {
  TGedragComplex RLoad::*Y;
  double P;
  double Q;
  bool Delta;
};
// The pairs Pa/Qa, Pb/Qb, Pc/Qc, Pab/Qab, Pac/Qac, Pbc/Qbc of any load part that has them.
template <class Part>
std::array<TPowerPair, 6> SixPowerPairs(const Part& p) {
  return {{{&RLoad::Ya, p.Pa, p.Qa, false},
           {&RLoad::Yb, p.Pb, p.Qb, false},
           {&RLoad::Yc, p.Pc, p.Qc, false},
           {&RLoad::Yab, p.Pab, p.Qab, true},
           {&RLoad::Yac, p.Pac, p.Qac, true},
           {&RLoad::Ybc, p.Pbc, p.Qbc, true}}};
}

// ---- Load element ----

// Fills the admittances and working entries of the load element's record for the moment:
// growth after Jaar years times the node's simultaneity factor times the load curve, the
// generation factor for generating connections (the load factor with PiektOmgekeerd) and the
// load factor for the others, at the node's nominal voltage, into the load's behaviour.
void BuildElementLoadModel(const TBelasting& Load, int32_t Jaar, int32_t h, double GenFactor, double LoadFactor,
                           double Moment, RLoad& Record);

// ---- Record helpers ----

// All three behaviour entries of the ten connections become zero (the working entries stay).
void ClearLoadAdmittances(RLoad& Record);
// The working entries of bgI and bgS take the behaviour entries.
void CopyLoadActualAdmittances(RLoad& Record);
// Inverter: no output, not in operation, switch-off voltage 0, efficiency 100 %.
void InitInverterRecord(RPVW& Record);
// The working admittances: the nominal ones when in operation, else zero.
void ActivateInverterRecord(RPVW& Record);
void InitBatteryRecord(RAccu& Record);
void ActivateBatteryRecord(RAccu& Record);

// ---- Harmonics ----

// Keeps the resistance of 1 / y and multiplies its reactance by h; exact zero stays.
void ScaleReactanceByHarmonic(TComplex& y, int32_t h);
void ApplyHarmonicToLoad(RLoad& Record, int32_t h);
void ScaleInverterRecordForHarmonic(RPVW& Record, int32_t h);
void ScaleBatteryRecordForHarmonic(RAccu& Record, int32_t h);

// ---- Blocks ----

// Adds y between conductors p and q: +y on both diagonals, -y on both off-diagonals. An exact
// zero is not stamped.
void StampInverterAdmittance(TComplex y, int32_t p, int32_t q, TCY44& Block);
// Which of the nine conductors a cable carries for its end loads: the phases by their data, the
// neutral by the first side, the auxiliary conductors by their data (PE is never stamped).
Array<bool, 1, 9> CableLoadConductors(const TKabel& Kabel);

// Rebuilds CY99 from the working entries plus the constant-admittance entry of every connection;
// Gestempeld then holds the positions stamped, (P, P), (P, Q), (Q, P) and (Q, Q) of each connection
// stamped (an exact zero is not). These two builders are the only writers of a record's block but
// for the zeroing of positions without a matrix entry, so the block is zero everywhere else.
void BuildLoadBlock(RLoad& Record);
// The same for a record at a cable end, on the conductors the cable carries.
void BuildCableLoadBlock(const TKabel& Kabel, RLoad& Record);
// Rebuilds CY44 from the working admittances, phase to N.
void BuildInverterBlock(RPVW& Record);
void BuildBatteryBlock(RAccu& Record);

}  // namespace wexa
