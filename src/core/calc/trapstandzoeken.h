// The tap search of the network loading: which adjustable transformers take part, how many
// positions they have, the scores of a tried position (feeding flags, voltages outside the band
// and the distance from its middle) and which score is better.
#pragma once

#include <cstdint>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TTrafo;
struct TCalculationOptions;

// A score: the violation count, the violation sum and the deviation sum (V).
struct TTrapScore {
  int32_t Aantal = 1000;
  double Overschrijding = 100000000.0;
  double Afwijking = 100000000.0;
};

// The live two-winding transformers with both sides closed, no active voltage control and a
// tap range, in branch order (only with TrapstandenAanpassen); and the state of charge of
// every battery recorded in its first scratch real.
void VerzamelRegelTrafos(TNetwerk& Netwerk, bool TrapstandenAanpassen, std::vector<TTrafo*>& Lijst);
// The number of tap positions of the list together.
int32_t AantalTrapstanden(const std::vector<TTrafo*>& Lijst);

// The scores of moments Van .. Tot of a profile series, and of the maximum-load and the
// maximum-generation case of year index Index.
void BeoordeelProfielreeks(const TNetwerk& Netwerk, int32_t Van, int32_t Tot, double& Afwijking,
                           double& Overschrijding, int32_t& Aantal, const TCalculationOptions& Options);
void BeoordeelMaximaleBelasting(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options,
                                double& Afwijking, double& Overschrijding, int32_t& Aantal);
void BeoordeelMaximaleOpwekking(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options,
                                double& Afwijking, double& Overschrijding, int32_t& Aantal);

// Whether the new score beats the best (fewer violations; else a smaller violation sum; else,
// at a violation sum within 1 %, a smaller deviation sum); the best takes the new one when so.
bool IsBetereScore(const TTrapScore& Nieuw, TTrapScore& Beste);
bool BeterJaarScore(const TNetwerk& Netwerk, int32_t Index, const TCalculationOptions& Options, TTrapScore& Beste);
bool BeterProfielScore(const TNetwerk& Netwerk, int32_t Van, int32_t Tot, const TCalculationOptions& Options,
                       TTrapScore& Beste);

}  // namespace wexa
