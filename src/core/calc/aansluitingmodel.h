// The house-connection model: everything behind the meter of one customer connection (dwelling
// load, other generation, load-type houses, public lighting, heat pump, charging point and its
// potential, cooking, PV, PV potential, wind turbine, battery with home energy management)
// turned into the load, inverter and battery records of its model element for one moment.
#pragma once

#include <cstdint>

#include "core/calc/model9.h"

namespace wexa {

struct TAansluiting;

// Fills Load, PV, Wind, Accu and (when the PV potential is present) PVpotentieel for the moment.
// Jaar: years of growth; OVstatus: public lighting 1 burning, 2 igniting, else off; the factors
// are those of the load-flow control; h the harmonic order (1 in the load flow). With Fasen 0
// the load-type count is spread over the phases and written into SA.AantalPerFase. A power that
// needs the node's voltage on a node without one throws EWexaError naming the connection.
void BuildHouseConnectionModel(TAansluiting& Aansluiting, int32_t Jaar, int32_t OVstatus, double GenFactor,
                               double LoadFactor, double PVFactor, double PVpotFactor, double LaadpuntPotFactor,
                               double Moment, double OVFactor, int32_t h, RLoad& Load, RPVW& PV, RPVW& Wind,
                               RAccu& Accu, RPVW& PVpotentieel);

// The connection's own phase (1..3) for single-phase parts: ((node number + SubNr) mod 3) + 1.
int32_t HouseConnectionOwnPhase(const TAansluiting& Aansluiting);
// Where the connection's PV and wind inverters feed (1..3 one phase, 4 three phases, 0
// nowhere): by the connection's Fasen, and for a three-phase connection with an inverter of at
// most 5.001 kW by the inverter's own Fasen.
int32_t HouseConnectionPVPlacement(const TAansluiting& Aansluiting);
int32_t HouseConnectionWindPlacement(const TAansluiting& Aansluiting);

// The delivered output (MW, Mvar) of the connection's PV at terminal voltage u (per unit), and
// the efficiency in percent it ran at; of its wind turbine likewise.
void HouseConnectionPVOutput(const TAansluiting& Aansluiting, double PVFactor, double Moment, double u, double& P,
                             double& Q, double& Rendement);
void HouseConnectionWindOutput(const TAansluiting& Aansluiting, double Moment, double u, double& P, double& Q);

// The state of charge (percent) above which the morning-empty battery regime empties the
// battery, per hour of the day.
inline constexpr Array<int32_t, 0, 23> MorningEmptySoCLimits{
    {{60, 55, 50, 45, 40, 30, 20, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 85, 90, 85, 80, 75, 70, 65}}};

}  // namespace wexa
