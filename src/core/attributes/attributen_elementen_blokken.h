// The kind blocks of the element catalogue (what each element kind adds between the head
// entries and the result groups) and the small conversions the element getters share. Used by
// the element attribute modules only.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

class TCatalogusBouwer;
struct TElement;

void AddSourceAttributes(TCatalogusBouwer& builder);
void AddSynchronousGeneratorAttributes(TCatalogusBouwer& builder);
void AddSynchronousMotorAttributes(TCatalogusBouwer& builder);
void AddAsynchronousGeneratorAttributes(TCatalogusBouwer& builder);
void AddAsynchronousMotorAttributes(TCatalogusBouwer& builder);
void AddMotorGroupAttributes(TCatalogusBouwer& builder);
void AddLoadAttributes(TCatalogusBouwer& builder);
void AddTransformerLoadAttributes(TCatalogusBouwer& builder);
void AddCapacitorAttributes(TCatalogusBouwer& builder);
void AddShuntCoilAttributes(TCatalogusBouwer& builder);
void AddEarthingTransformerAttributes(TCatalogusBouwer& builder);
void AddWindTurbineAttributes(TCatalogusBouwer& builder);
void AddBatteryAttributes(TCatalogusBouwer& builder);
void AddPVAttributes(TCatalogusBouwer& builder);
void AddHouseConnectionAttributes(TCatalogusBouwer& builder);
// The touch-voltage, short-circuit and voltage-stiffness groups of house connections.
void AddHouseConnectionResultGroups(TCatalogusBouwer& builder);

// A voltage in kV in volts by the element's node: from a 1 kV node times 1000, below it the
// phase voltage (times 1000 / √3). An element without a node gives the phase voltage.
double ElementVoltageInVolts(const TElement& element, double kV);
// The node's nominal voltage in kV; 0 without a node.
double ElementNodeUnom(const TElement& element);
// "geen", "eigen", "extern" for the earthing modes 0, 1, 2 (translated); empty otherwise.
std::string EarthingModeText(int32_t mode);
// The name of the element's pattern; empty without one.
std::string ElementPatternName(const TElement& element);
// The kilo- or mega-unit texts with "p" (peak power) or "h" (energy) behind them.
std::string PeakPowerUnitText();
std::string EnergyUnitText();

}  // namespace wexa
