// What every calculated moment of the network loading over time contributes to the
// network-loading results of nodes, branches and elements: the values of a profile time step
// (with the battery states of charge), and the maximum-load and maximum-generation cases of a
// year with the loss energy and cost over the planning period. Everything here writes only the
// network it is given, so worker threads may run it at once, each on its own copy.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/engineering/solverarrays.h"
#include "core/model/complex.h"

namespace wexa {

struct TNetwerk;
struct TKnooppunt;
struct TTak;
struct TKabel;
struct TElement;
struct TLSKnoopResult;
struct TLSTakResult;
struct TLSElementResult;
struct TCalculationOptions;
class TLSOpslag;
class TLF9Reeks;

// Position 0 holds no node; each node's Voedingnabij indexes its nearest feeding node.
using TVoedingLijst = std::vector<TKnooppunt*>;

// The smaller of two voltages, ignoring those at or below the threshold (the smallest positive
// of the two when both are).
double MinimumBovenDrempel(double Waarde, double Huidig, double Drempel);
// |I|, signed by the direction of the power: positive when the angle of U/I lies between -45
// and 135 degrees. Currents of at most 0.05 A, and a zero voltage, give |I|.
double GerichteStroom(TComplex I, TComplex U);

// New network-loading results of Lengte zeroed moments (with the end voltages of a branch and
// the voltages behind a house connection), replacing any the object had; bLS is added. With a
// block of the run (of Lengte moments) the arrays are slots of it, and a branch end writes only
// the moments at which its voltage is not its node's, until VoltooiLSEinden.
TLSKnoopResult* MaakLSKnoopResult(TKnooppunt& Knooppunt, int32_t Lengte,
                                  const std::shared_ptr<TLSOpslag>& Opslag = nullptr);
TLSTakResult* MaakLSTakResult(TTak& Tak, int32_t Lengte, const std::shared_ptr<TLSOpslag>& Opslag = nullptr);
TLSElementResult* MaakLSElementResult(TElement& Element, int32_t Lengte,
                                      const std::shared_ptr<TLSOpslag>& Opslag = nullptr);
// At the end of a run whose results took a block: every branch end that wrote no moment of its
// own shows its node's arrays, every other holds its node's values at the moments it did not
// write. Nothing reads a branch end's arrays before this.
void VoltooiLSEinden(TNetwerk& Netwerk);

// The sum over the cable's parts of length times the price of the part's type.
double KabelInvesteringskosten(const TKabel& Kabel);

// Puts every battery (and house-connection battery) back at the state of charge recorded in
// the first scratch real when the run began.
void HerstelLaadtoestanden(TNetwerk& Netwerk);

// The loss energy (kWh) and loss cost of a power P (W) held for Duur days; one rule for the
// moments as they are stored and for totals summed again after a worker run.
double StapVerliesenergie(float P, double Duur);
double StapVerlieskosten(float P, double Duur, double PrijsKWh);

// One profile moment at position Index of arrays of Lengte moments. Tellen: a counting run
// (energies, costs and moment counts add up); battery states advance in every run. InBron: the
// network is a worker's copy and the moment goes straight into the results of the objects it
// was copied from, which must hold them already; several workers may so write different
// moments at once. Nothing is then summed or counted (the run does that over all moments
// afterwards), and what holds the last moment's value (Starting, Kinvestering) is written at
// the last moment only.
void VerwerkTijdstip(TNetwerk& Netwerk, int32_t Index, int32_t Lengte, const TCalculationOptions& Options,
                     const TVoedingLijst& VoedingLijst, bool Tellen, double Duur, bool InBron = false);

// The moments of a series, each as VerwerkTijdstip stores it, written a few moments at a time:
// a moment's values go into a row of a small buffer in the order of the objects, and every
// RijenPerSchrijfbeurt moments (and at Schrijf) the rows go into the per-moment arrays, each
// array receiving its run of moments at once. The objects are those the first moment calculated;
// a later moment that calculated others is written as VerwerkTijdstip writes it (the rows before
// it go first, and the objects are gathered again). Nothing reaches the arrays before Schrijf or
// a full buffer (the sums and counts are made as each moment is); Schrijf before reading them.
class TLSMomentSchrijver {
 public:
  // 64 moments: a series' run of them fills four cache lines of its array and one word of a
  // flag series, so that its lines are fetched once for so many moments.
  static constexpr int32_t RijenPerSchrijfbeurt = 64;
  TLSMomentSchrijver(TNetwerk& Netwerk, int32_t Lengte, const TCalculationOptions& Options,
                     const TVoedingLijst& VoedingLijst, bool Tellen, bool InBron = false);
  ~TLSMomentSchrijver();
  TLSMomentSchrijver(const TLSMomentSchrijver&) = delete;
  TLSMomentSchrijver& operator=(const TLSMomentSchrijver&) = delete;

  // Reeks: the series that calculated the moment. Where it made quick results only of the objects
  // whose values need them (TLF9Reeks::Oplossing), the other objects it calculated are read from
  // its solution with their models. Nil, or a moment with quick results of every object: every
  // value from quick results.
  void Verwerk(int32_t Index, double Duur, const TLF9Reeks* Reeks = nullptr);
  void Schrijf();
  // The run's block the arrays live in, for a writer into results it did not make (InBron),
  // said before the first moment: a zero then goes into no series of it that was never written
  // into. While the block's windows are open (TLSOpslag::OpenVensters) the moments go through
  // them; Stop ends a wait for a window: the run has failed, and what was not yet written stays
  // so. Werker, of Werkers (1 or more): in a block held in memory, once this writer has its first
  // moment, it takes its part of the pages of the series that moment gives a value
  // (TLSOpslag::NeemPaginas), before any of its moments go in.
  void InBlok(TLSOpslag& Opslag, const std::atomic<bool>& Stop, std::size_t Werker = 0, std::size_t Werkers = 1);
  // A moment not written (its step failed) is done for its window all the same.
  void Overgeslagen(int32_t Index);

 private:
  struct TStaat;
  std::unique_ptr<TStaat> staat_;
};

// The two extreme cases of year offset Jaar at position Index of arrays of Lengte years.
// Telwijze 0 sums nothing, 1 adds this year's discounted terms, 2 sets the period totals.
void VerwerkMaximaleBelasting(TNetwerk& Netwerk, int32_t Jaar, int32_t Index, const TCalculationOptions& Options,
                              const TVoedingLijst& VoedingLijst, int32_t Telwijze, int32_t Lengte);
void VerwerkMaximaleOpwekking(TNetwerk& Netwerk, int32_t Jaar, int32_t Index, const TCalculationOptions& Options,
                              const TVoedingLijst& VoedingLijst, int32_t Telwijze, int32_t Lengte);

// The cost of one year of a loss of P watts; the energy of years 0 .. n of a loss that is P in
// year n and grows with the square of the load (Groei percent a year); the present value of the
// yearly costs of years 0 .. n at Rente percent.
double JaarlijkseVerlieskosten(double PrijsKWh, double PrijsKW, double Uren, double P);
double VerliesenergiePeriode(int32_t n, double Groei, double Uren, double P);
double ContanteVerlieskosten(int32_t n, double Rente, double Groei, double PrijsKWh, double PrijsKW, double Uren,
                             double P);
// The mean growth percentage of the live loads, house-connection loads and cable loads.
double GemiddeldeBelastingGroei(const TNetwerk& Netwerk);

}  // namespace wexa
