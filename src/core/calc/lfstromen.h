// Currents of the nine-conductor model from solved conductor voltages: the currents into a
// branch at both ends with the branch's own active loss, the current vector of an element,
// and the product and power of a four-conductor block. The load flow, the tap regulation,
// the spread solves and the fault studies all read currents through here.
#pragma once

#include <cstdint>

#include "core/calc/model9.h"
#include "core/calc/registerbreedte.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

// I1, I2: the currents flowing into the branch at its first and second end, conductors
// 1..CYdimensie (the rest zero), including what the loads and earthings lumped at the two
// ends take. Verlies: the active power taken by the branch's own series and shunt admittances
// (W), never that of its end loads. A split branch takes its first-end current from the first
// section and its second-end current from the second. V is indexed by equation number and
// V[0] must be zero (an absent conductor reads it).
void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1, T9Complex& I2,
                           double& Verlies);
// The same where the caller has read the voltages of the branch's conductors at its two ends
// already: U1[c] = V[VanK[c]] and U2[c] = V[NaarK[c]] for c = 1..CYdimensie at least.
void ComputeBranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1,
                           const T9Complex& U2, T9Complex& I1, T9Complex& I2, double& Verlies);

// ComputeBranchCurrents' I1 alone, bit for bit, at about half the work.
void ComputeFirstEndCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, T9Complex& I1);

namespace lfstromen_detail {
// The conductors 1..n that a branch's currents are taken over: its block dimension within 0..9.
int32_t BlockDimension(const TWexa9Branch& b);
// ComputeBranchCurrents with U1 and U2 read, the blocks' products summed in registers of the
// width given where the processor has them (else the widest it has below), or by the plain
// loops: every way gives the same bits. Without SecondEnd only I1, I2 and Verlies left zero.
void BranchCurrents(const TWexa9Branch& Branch, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2,
                    T9Complex& I1, T9Complex& I2, double& Verlies, TRegisters Width, bool SecondEnd = true);
}  // namespace lfstromen_detail

// The current into the element per conductor: its machine, load, PV and battery blocks times
// the voltages of its conductors, less the current it injects (Iinj). The wind and PV-potential
// blocks do not take part.
void ComputeElementVector(const TWexa9Element& Element, const TNodeComplexArray& V, T9Complex& I);

// The element kinds whose model element takes its current through ComputeElementVector (a
// house connection's current is that of its connection cable; the other kinds are never
// modelled by the load flow).
constexpr bool IsElementVectorKind(uint8_t kind) {
  return kind == ekNetvoeding || kind == ekSyngen || kind == ekASynGen || kind == ekASynMot || kind == ekBelasting ||
         kind == ekCondensator || kind == ekNultrafo || kind == ekAccu || kind == ekPV;
}

// r = Y·x for a 4x4 block.
void MultiplyBlock4(const TCY44& Y, const TComplex& x1, const TComplex& x2, const TComplex& x3, const TComplex& x4,
                    TComplex& r1, TComplex& r2, TComplex& r3, TComplex& r4);

// The complex power the block takes at the four voltages: sum of V·conj(Y·V).
TComplex BlockPower4(const TCY44& Y, const TComplex& V1, const TComplex& V2, const TComplex& V3, const TComplex& V4);

}  // namespace wexa
