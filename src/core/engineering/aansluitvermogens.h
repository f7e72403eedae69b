// The powers and currents of what a house connection bundles behind its node (load, generation,
// load-type connections, public lighting, cooking, heat pump, charge point, PV, wind turbine,
// battery), the conductors it occupies, the total load along a cable, and the power every
// element kind delivers to its node.
#pragma once

#include <cstdint>

namespace wexa {

struct TAansluiting;
struct TKabel;
struct TElement;

// Which parts of a house connection take part in its phase currents, in this order: the factor
// 1 instead of the node's load factor G, then the parts. A part takes part only when it is
// asked for here and present in the connection.
struct THouseConnectionParts {
  bool FactorOne{};
  bool Load{};
  bool SA{};  // the load-type connections
  bool PublicLighting{};
  bool ChargePoint{};
  bool HeatPump{};
  bool Cooking{};
  bool Generation{};
  bool PV{};
  bool WindTurbine{};
  bool Battery{};
};

// Phase and neutral currents (A) of the chosen parts at the Unom of the connection's node, signed
// as PhaseCurrentsFromPowers signs them. Throws EWexaError for a connection without a node.
void CalcHouseConnectionPhaseCurrents(const TAansluiting& Connection, double& I1, double& I2, double& I3,
                                      double& IN, const THouseConnectionParts& Parts);
// Net active and reactive power (MW, Mvar) of the parts present; a consumer counts positive.
double HouseConnectionPower(const TAansluiting& Connection);
double HouseConnectionReactivePower(const TAansluiting& Connection);
int32_t GetHouseConnectionSACount(const TAansluiting& Connection);
// The conductor set the connection occupies (bits 1 L1, 2 L2, 4 L3, 32..256 h1..h4).
uint16_t HouseConnectionPhase(const TAansluiting& Connection);
uint16_t GetHouseConnectionConductorSet(int32_t Phase, int32_t Fasen, int32_t SACount, bool OVPresent, bool OVStar,
                                        int32_t OVCount, int32_t OVFasen);

// Total P (MW), respectively Q (Mvar), of the loads along a cable.
double CableLoadsActivePower(const TKabel& Cable);
double CableLoadsReactivePower(const TKabel& Cable);
int32_t CableSACount(const TKabel& Cable);

// The power (MW, Mvar) an element delivers to its node; a consumer gives negative values. Nil and
// kinds without power give 0. Throws EWexaError when a load or house connection has no node.
void ElementPower(const TElement* Element, double& P, double& Q);

// Lamps whose rated voltage reaches 0.8 times the node's hang between two phases; the
// small tolerance keeps 0.32 kV lamps on a 0.4 kV node between phases despite rounding.
inline bool AreLampsBetweenPhases(double LampUnom, double NodeUnom) {
  return LampUnom >= 0.8 * NodeUnom * (1 - 1e-12);
}

}  // namespace wexa
