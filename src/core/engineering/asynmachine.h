// Model of an asynchronous machine (motor, motor group or generator) from the
// nameplate data of its type: the check of its load points against a circle
// diagram, the two parameters of its equivalent circuit, and its 4x4 admittance.
#pragma once

#include <cstdint>

#include "core/engineering/solverarrays.h"

namespace wexa {

// One load point of a machine type: relative power, cos phi, efficiency in %.
struct TAsynLoadPoint {
  double p = 0;
  double cos = 0;
  double eta = 0;
};
using TAsynLoadPoints = Array<TAsynLoadPoint, 1, 5>;

// FitAsynchronousMachineLoadPoints statuses.
inline constexpr uint8_t AsynFitAccepted = 0;
inline constexpr uint8_t AsynFitPoor = 1;        // coefficient of determination below 0.98 (or not a number)
inline constexpr uint8_t AsynFitTooFewPoints = 2;  // fewer than three points with p > 0

// Fits the load points (point 1 the nominal one unless a later point has p = 1)
// as a straight line W = -|Y|² of X = -|Y| sin phi. Pnom in the solvers' per-unit
// power, U relative. With status 2 only NominalPower and NominalCos are written.
void FitAsynchronousMachineLoadPoints(bool IsGenerator, double& NominalPower, double& NominalCos, double Pnom,
                                      double U, const TAsynLoadPoints& Points, double& SlopeYX, double& SlopeXY,
                                      double& InterceptYX, double& InterceptXY, double& Fit, uint8_t& Status);

// The per-unit rotor resistance r and leakage reactance x of the equivalent
// circuit that draws the nominal current and gives the nominal torque at the
// nominal speed. P in MW, U in kV, Efficiency and BreakdownTorque in %, Speed in
// rpm, Frequency in Hz (the calculation options' network frequency).
// Returns false, with r = x = 0, when the data cannot describe a machine
// (speed not positive or so high that it rounds to no pole pair, 6000 rpm and
// more at 50 Hz; power, voltage, cos phi, efficiency or breakdown torque not
// positive; cos phi above 1).
[[nodiscard]] bool AsynchronousMachineImpedances(bool SinglePhase, bool IsGenerator, double& r, double P, double U,
                                                 double Efficiency, double CosPhi, double Speed,
                                                 double BreakdownTorque, double& x, double Frequency = 50.0);

// The machine's admittance over L1, L2, L3, N (siemens) at the terminal
// voltages Ua, Ub, Uc, Un (volts), its slip and its rotor copper loss (W).
// P is the working power and Pnom the nominal power (MW); r and x come from
// AsynchronousMachineImpedances with the same data and frequency. A single-phase
// machine sits between phase Phase (1..3) and N; another Phase gives a zero block.
// Returns false, with Y zero and Slip = PCuRotor = 0, when the data cannot
// describe a machine (as above, or x outside 0..1) or the result is not finite.
[[nodiscard]] bool BuildAsynchronousMachineAdmittance(bool SinglePhase, int32_t Phase, bool IsGenerator, double P,
                                                      double Pnom, double U, double Efficiency, double CosPhi,
                                                      double Speed, double BreakdownTorque, double r, double x,
                                                      const TComplex& Ua, const TComplex& Ub, const TComplex& Uc,
                                                      const TComplex& Un, TCY44& Y, double& Slip, double& PCuRotor,
                                                      double Frequency = 50.0);

}  // namespace wexa
