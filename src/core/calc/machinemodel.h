// Network sources, synchronous and asynchronous machines, shunt capacitors and earthing
// transformers in the nine-conductor model: a 4x4 admittance block over L1, L2, L3 and the
// element's star point. Impedance models give the subtransient or locked-rotor impedance
// (fault studies, a starting motor); operating models give the admittance at the
// load-flow operating point.
//
// Every routine clears the block first. Data that give no finite admittance (no type, a
// node voltage, rated power or power factor of 0) throw EWexaError naming the
// element. Frequency is the calculation options' network frequency.
#pragma once

#include <cstdint>

#include "core/model/complex.h"

namespace wexa {

struct RMachine;
struct TKardonObject;
struct TNetvoeding;
struct TSyngen;
struct TASynGen;
struct TASynMot;
struct TCondensator;
struct TNultrafo;

// A source of 1000 MVA at the node voltage Unom (kV); Eigenaar names it in an error.
void BuildStiffSourceModel(int32_t h, RMachine& Machine, double Unom, const TKardonObject* Eigenaar = nullptr);
void BuildNetworkSourceModel(const TNetvoeding& Source, int32_t h, RMachine& Machine);

void BuildSyngenFaultModel(const TSyngen& Generator, int32_t h, RMachine& Machine);
// The starting admittance at the operating point: P from the profile or pattern times the
// generation factor; Q from the power factor (Cosref, or the type's Cosnom under voltage
// control), or the set reactive power Qref times the generation factor under Q control.
void BuildSyngenLoadModel(const TSyngen& Generator, RMachine& Machine, double GenFactor, double Moment);

void BuildAsyngenFaultModel(const TASynGen& Generator, int32_t h, RMachine& Machine);
// The operating block at nominal balanced voltages of the type; slip and rotor loss are not
// kept.
void BuildAsyngenLoadModel(const TASynGen& Generator, RMachine& Machine, double GenFactor, double Moment,
                           double Frequency);
// The operating block at the conductor voltages Va, Vb, Vc (volts, star point at 0).
void AsyncGeneratorOperatingBlock(const TASynGen& Generator, TComplex Va, TComplex Vb, double GenFactor,
                                  double Moment, TComplex Vc, RMachine& Machine, double& Slip, double& PCuRotor,
                                  double Frequency);

// The locked-rotor block; a single-phase motor sits between its Fase and its star point
// (a Fase outside 1..3 gives a zero block).
void BuildAsynmotFaultModel(const TASynMot& Motor, int32_t h, RMachine& Machine);
void BuildAsynmotLoadModel(const TASynMot& Motor, RMachine& Machine, double LoadFactor, double Moment,
                           double Frequency);
void AsyncMotorOperatingBlock(const TASynMot& Motor, TComplex Va, TComplex Vb, double LoadFactor, double Moment,
                              TComplex Vc, TComplex Vn, RMachine& Machine, double& Slip, double& PCuRotor,
                              double Frequency);

void BuildCapacitorModel(const TCondensator& Capacitor, int32_t h, RMachine& Machine, double Frequency);
void BuildEarthingTransformerModel(const TNultrafo& Transformer, int32_t h, RMachine& Machine);

// An induction motor's or generator's share of a fault current as it dies down from the moment
// the fault arises, in units of its initial share, as a staircase: from the end of the step
// before (0 for the first), Steps[k].Level until Steps[k].Until (s); nothing after the last. The
// share carries none of the steady-state current and dies down within some tens of
// milliseconds. Its values are those at IEC 60909-0's minimum time delays of 0.02, 0.05, 0.10
// and 0.25 s (the initial share, 1, at the start), each held from where it gives the heat of the
// share since the delay before to where it gives that up to the next, and the value at 0.25 s for
// as long as the share's tail after it gives; so the staircase heats a conductor or melts a fuse
// as the dying share does, delay by delay. The share itself from the type's equivalent circuit
// where it gives one of a single cage (it dies down with the short-circuit time constant of the
// rotor), else from the standard's factors of the breaking current at those delays.
struct TInductionShare {
  struct TStep {
    double Until = 0.0, Level = 0.0;
  };
  TStep Steps[6]{};
  int32_t Count = 0;
  // The share at t s from the fault's start: the level of the step that holds t (the later
  // one where t is a step's end), 0 after the last.
  double At(double t) const;
  // When the share is gone (s from the fault's start); 0 for none.
  double Ends() const { return Count > 0 ? Steps[Count - 1].Until : 0.0; }
  // The share itself as it dies down, whose heat the staircase gives: its values at the start and
  // at the delays, exponentially between them and after the last as between the last two (straight
  // down to a value of 0), until the staircase ends. At t, and after t where t is that end
  // (After); and how fast it dies down relatively at t (1/s), going on from t.
  double Values[5] = {1.0, 0.0, 0.0, 0.0, 0.0};
  double Dying(double t, bool After = true) const;
  double Rate(double t) const;
  // The next moment after t at which the way it dies down changes (a delay, or its end).
  double Next(double t) const;
};
TInductionShare InductionMachineShare(const TASynMot& Motor, double Frequency);
TInductionShare InductionMachineShare(const TASynGen& Generator, double Frequency);

// How long the initial share, held, gives the heat of the dying one (s): the time integral of
// the square of the share, the staircase's as the share's.
double InductionMachineShareDuration(const TASynMot& Motor, double Frequency);
double InductionMachineShareDuration(const TASynGen& Generator, double Frequency);

// Per-unit R and X on the model's base power at the element's node voltage.
void NetworkSourceImpedance(const TNetvoeding& Source, double& R, double& X);
void SyngenImpedance(const TSyngen& Generator, double& R, double& X);
void AsyngenImpedance(const TASynGen& Generator, double& R, double& X);
void AsynmotImpedance(const TASynMot& Motor, double& R, double& X);
// r and x per unit on the machine's rating (Ur kV, Snom MVA) to the base at Un (kV).
void MachineImpedanceOnSystemBase(double& R, double& X, double Un, double Ur, double Snom, double r, double x);

}  // namespace wexa
