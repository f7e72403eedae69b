// The results of the per-conductor load flow: writing the solved voltages and currents onto
// every modelled node, element and branch (the quick results), the bounds of the statistical
// spread with the powers, loading degrees and supply flags derived from them, and for a full
// run the copy into the full results with the colouring and counting against the limits.
//
// Every voltage and current quantity (TLF9Waarde) reads [-1] lower bound, [0] value, [1] upper
// bound, [2] the sum of the complex squares of the spread solves; powers and loadings [-1..1].
#pragma once

#include <cstdint>
#include <span>

#include "core/calc/model9.h"
#include "core/engineering/solverarrays.h"

namespace wexa {

struct TNetwerk;
struct TKabel;
struct TKabelBelasting;
struct TKabelSA;
struct TKabelOV;
struct TLF9KnoopResult;
struct TLF9ElementResult;
struct TLF9TakResult;
class TLF9Waarde;
struct TLF9NodeQuantity;

// What a run makes of its quick results. Netbelasting: only what the network loading over time
// reads of a moment, each value as a full run makes it: no voltages against PE or between two
// auxiliary conductors, no records of the PV and wind nodes behind a house connection, no star
// and delta currents of elements and no power of a house connection (its loading is made).
// Momentwaarden: as Netbelasting, but a moment without spread makes quick results only of the
// elements LF9ElementNeedsRecord names and of the cables with loads along them (whose supply
// flags read their records); the moment's other values are read straight from the solution
// (LF9BranchMoment, LF9ElementMoment and the voltages by the model's equation numbers).
enum class TLF9Uitvoer : uint8_t { Volledig, Netbelasting, Momentwaarden };

// The node quantities a run of that output makes (and spreads and bounds).
std::span<const TLF9NodeQuantity> LF9NodeQuantitiesOf(TLF9Uitvoer Uitvoer);

// ---- Writing the solution ----

// Entry [0] of the 28 voltages from the voltages of the nine conductors K.
void FillLF9NodeResult(TLF9KnoopResult& R, const T9Integer& K, const TNodeComplexArray& V);
// The same for a four-conductor node (L1, L2, L3, N): no PE (voltages against earth are the
// phase voltages) and no auxiliary conductors.
void FillLF9Node4Result(TLF9KnoopResult& R, const T4Integer& K, const TNodeComplexArray& V);
// A fresh quick result (kind bQ9LF) on every modelled node, element and branch, with the value
// entries of the solution V. A quick result already there is cleared and written again in place
// (with the node results it owns).
void WriteLF9Results(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V,
                     TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig);
// For a run without spread (HasLF9SpreadGroups false, so every bound is its value): the
// results of WriteLF9Results and FinishLF9Results, made object by object, each object's model
// freed as soon as its results are done, so that the results take the room the model gives
// back; the network holds no model afterwards. KeepModel (a series of moments on one model):
// the model stays.
void WriteAndFinishLF9Results(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V,
                              bool KeepModel = false, TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig);

// ---- A moment's values straight from the solution ----

// What a moment without spread gives a branch, each value with the bits its quick result would
// hold: the currents into the branch at each end and the voltages of the end's conductors
// (1..9) with the moduli of the currents, the loss (W), the larger of the two end powers (kVA) and
// the loading degree (percent).
struct TLF9TakMoment {
  T9Complex I1{}, I2{};
  T9Complex U1{}, U2{};
  Array<double, 1, 9> Modulus1{}, Modulus2{};
  double Pverlies = 0;
  double S = 0;
  double Belastinggraad = 0;
};
void LF9BranchMoment(const TTak& Tak, const TWexa9Branch& Model, const TNodeComplexArray& V, TLF9TakMoment& M);
// Whether a branch end on Knoop with equation numbers K has its node's voltages at every moment
// (the node modelled with the same numbers; its quick result may still differ, by the earth
// current a node keeps and a branch end does not).
bool LF9EndHasNodeVoltages(const TKnooppunt* Knoop, const T9Integer& K);
// A branch whose moment values need its quick result: a cable with loads along it.
bool LF9BranchNeedsRecord(const TTak& Tak);

// What a moment without spread gives an element, each value with the bits its quick result
// would hold: the currents of its conductors (1..9; an element other than a house connection
// keeps those of 1..5, the others read zero) with their moduli, the voltages of the conductors at
// its node (1..9; of a house connection those at its cable's first end) and behind a house
// connection (Achter),
// the loss in a house connection's cable (W), the element's power (VA, of an element other than
// a house connection), the power of a house connection's battery (VA), the loading degree
// (percent), whether it starts or has an inverter off, and its supply flags (set by
// LF9ElementMomentSupply).
struct TLF9ElementMoment {
  T9Complex I{}, U{}, Uachter{};
  Array<double, 1, 9> Modulus{};
  bool Achter = false;
  double Pkabelverlies = 0;
  TComplex S{}, AccuS{};
  double Belastinggraad = 0;
  bool Starting = false, InverterUit = false, Ondervoed = false, Overvoed = false;
};
// Whether an element's moment values need its quick result: every element but a house
// connection with its model's nodes and one with a current vector (IsElementVectorKind).
bool LF9ElementNeedsRecord(const TElement& Element, const TWexa9Element& Model);
// The values of an element LF9ElementNeedsRecord does not name.
void LF9ElementMoment(const TElement& Element, const TWexa9Element& Model, int32_t Motorstatus,
                      const TNodeComplexArray& V, TLF9ElementMoment& M);

// The quick results a moment of the output Momentwaarden makes without spread, as
// WriteAndFinishLF9Results makes them with the model kept: those of the elements
// LF9ElementNeedsRecord names and of the branches LF9BranchNeedsRecord names.
void WriteAndFinishLF9MomentRecords(TNetwerk& Netwerk, int32_t Motorstatus, const TNodeComplexArray& V,
                                    TLF9Uitvoer Uitvoer);

// ---- Spread bounds and derived results ----

// With s the principal root of the spread sum and the ends X + s and X - s: the end of larger
// modulus; the point of the segment between them nearest to zero.
TComplex SpreadUpperBound(const TComplex& X, const TComplex& s);
TComplex SpreadLowerBound(const TComplex& X, const TComplex& s);
// Entries [-1] and [1] of one quantity from [0] and [2].
void ApplySpreadBounds(TLF9Waarde& Q);
void ApplyNodeSpreadBounds(TLF9KnoopResult& R);
// The bounds of every quick result, the star and delta currents, powers and loading degrees of
// elements and branches, and their supply flags. Runs while the model still exists.
void FinishLF9Results(TNetwerk& Netwerk, TLF9Uitvoer Uitvoer = TLF9Uitvoer::Volledig);

// ---- Supply flags ----

// Moduli against 0.8 and 1.2 of 1000·Unom/√3 (phase) or 1000·Unom (line); a modulus that is
// not a number is both low and high.
bool IsPhaseVoltageLow(const TComplex& U, double Unom);
bool IsPhaseVoltageHigh(const TComplex& U, double Unom);
bool IsLineVoltageLow(const TComplex& U, double Unom);
bool IsLineVoltageHigh(const TComplex& U, double Unom);

// The mean of the load-flow values of conductor c (1..9) at the cable's two ends; zero
// without quick results.
TComplex CableMidVoltage(const TKabel& Kabel, int32_t c);
TComplex CableMidVoltageDifference(const TKabel& Kabel, int32_t a, int32_t b);
bool IsCableLoadUndersupplied(const TKabel& Kabel, const TKabelBelasting& Load);
bool IsCableLoadOversupplied(const TKabel& Kabel, const TKabelBelasting& Load);
bool IsCableSAUndersupplied(const TKabel& Kabel, const TKabelSA& Load);
bool IsCableSAOversupplied(const TKabel& Kabel, const TKabelSA& Load);
bool IsCableLightingUndersupplied(const TKabel& Kabel, const TKabelOV& Load);
bool IsCableLightingOversupplied(const TKabel& Kabel, const TKabelOV& Load);
// Any load, load-type group or lighting along the cable.
bool IsCableUndersupplied(const TKabel& Kabel);
bool IsCableOversupplied(const TKabel& Kabel);

// The voltages an element's consumers and producers depend on: U.. of its node result,
// A.. of a house connection's back node.
struct TLF9VoltageChecks {
  bool Uan{}, Ubn{}, Ucn{}, Uab{}, Uac{}, Ubc{};
  bool Aan{}, Abn{}, Acn{}, Aab{}, Aac{}, Abc{};
  bool Ah1n{}, Ah2n{}, Ah3n{}, Ah4n{};
};
TLF9VoltageChecks GetElementVoltageChecks(const TElement& Element);
// Some checked voltage's lower bound is low (also: checked voltages but no quick result).
bool IsElementUndersupplied(const TElement& Element);
// Some checked voltage's upper bound is high (never without a quick result).
bool IsElementOversupplied(const TElement& Element);
// Ondervoed and Overvoed of an element's moment values, as the two above read them from its quick
// result; Checks: the element's GetElementVoltageChecks.
void LF9ElementMomentSupply(const TElement& Element, const TLF9VoltageChecks& Checks, TLF9ElementMoment& M);

// A branch end that holds its node's quick result: the node's own steps write and bound it.
bool IsNodeRecord(const TLF9KnoopResult* r, const TKnooppunt* node);

// ---- Full results ----

// An element's or a branch's result with the node results it owns; nil afterwards.
void FreeLF9ElementResult(TLF9ElementResult*& r);
void FreeLF9BranchResult(TLF9TakResult*& r);

void CopyLF9NodeResult(TLF9KnoopResult& Destination, const TLF9KnoopResult& Source);
// A full result (kind b9LF) copied from every quick result; a full result already there is
// freed first. Full and quick results share nothing.
void CopyQuickLF9Results(TNetwerk& Netwerk);
// The quick results of a run become the full results (kind b9LF) of their objects, which then
// hold no quick results (kind bQ9LF taken out); a full result already there is freed first.
// Nothing is copied: a full run keeps one set of results, not two.
void MoveQuickLF9Results(TNetwerk& Netwerk);
// Colours (ResultKleuren[b9LF]) and counts (in Netwerk.LF9Result, which must exist) the objects
// whose full results break the voltage limits of the options stored in that result, the
// loading limit or a protection's current, and the under- and oversupplied ones. Ushow picks
// the entry the voltages are judged by (-1, 0 or 1; other values count as 0).
void ColourLF9Results(TNetwerk& Netwerk, int32_t Ushow);

}  // namespace wexa
