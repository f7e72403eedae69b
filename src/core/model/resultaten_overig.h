// Result objects of short circuit, touch-voltage safety, voltage stiffness, reliability,
// network test, flicker, the live measurement monitor and macro output. References to
// model objects (fault places, acting protections) are never owned; lists marked owned
// are created with their result and freed with it, items included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/berekening.h"
#include "core/model/calccontrol.h"
#include "core/model/calcoptions.h"
#include "core/model/complex.h"
#include "core/model/kardonobject.h"
#include "platform/array.h"
#include "platform/blokpool.h"
#include "platform/stringlist.h"

namespace wexa {

// The nine conductors as a set (ordinals 0..8).
enum TWexaGeleider : uint8_t { gL1, gL2, gL3, gN, gPE, gH1, gH2, gH3, gH4 };
using TWexaGeleiderSet = TOrdinalSet<TWexaGeleider, 9>;

// ---- Short circuit (bKRT) ----

// A short circuit leaves a record per network state of every fault on every element, branch and
// switch, tens of millions in a large run: those records are allocated in blocks
// (platform/blokpool.h), 48 and 16 bytes where the heap took 64 and 32. They stay aggregates,
// which a base class would not leave them, so they declare the pool's operators themselves. The
// lists of each object's states in a fault, mostly of one or two, come from the pool too (16
// bytes where the heap took 32).

// The states of one object in one fault, in order (owned by the per-fault result).
template <class T>
using TStateList = std::vector<T*, TListAllocator<T*>>;

struct TKortsluitFaultSequentie {
  float AbsT{};
  float Ifout{};
  float BevdTuit{};
  float BevTuit{};
  float BevI{};
  float BevU{};
  TWexaGeleiderSet BevUit{};
  TWexaGeleiderSet BevSign{};
  TKardonObject* BevObject{};  // reference: the protection that acts
  // The fault's loop closes in this state (it carries a fault current, however small).
  bool Gesloten{};
};

struct TKortsluitFaultResult {
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
  std::vector<TKortsluitFaultSequentie*> Sequenties;  // owned
  float Tk{};
  // No source drives the place: none of its phases is live.
  bool Ongevoed{};
};

struct TKortsluitFaultsResult {
  std::vector<TKortsluitFaultResult*> Results;  // owned
  double Tk{};
  bool Netveilig{};
};

struct TKortsluitTakSequentie {
  Array<float, 1, 2> I{};
  Array<float, 1, 2> Inul{};
  Array<float, 1, 2> Ia{};
  Array<float, 1, 2> Ih{};
  float dt{};
  TKardonObject* BevObject{};  // reference
  WEXA_POOLED_OPERATORS
};

// A fault's result on one object (TKortsluit1TakResult and its kin below) comes from the record
// pool: past the places kept in detail, the run frees the details of the first ones together,
// millions of small records at 10k nodes, which the heap would hold unjoined until its next large
// request, then join one by one, a cache miss each (about a third of a second).
struct TKortsluit1TakResult {
  TKardonObject* FoutObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
  float IkIkT{};
  float InInT{};
  float IaIaT{};
  float IhIhT{};
  TStateList<TKortsluitTakSequentie> Sequenties;  // owned
  WEXA_POOLED_OPERATORS
};

struct TKortsluitTakResult {
  float IkIkTmax{};
  float InInTmax{};
  double IaIaTmax{};
  float IhIhTmax{};
  bool KortsluitVast{};
  std::vector<TKortsluit1TakResult*> Results;  // owned
  float IkIkT{};
  TKardonObject* FoutObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
  float InInT{};
  TKardonObject* FoutObject_n{};  // reference
  uint8_t SluitingIndex_n{};
  uint8_t BoogweerstandIndex_n{};
  int32_t Afstand_n{};
  float IaIaT{};
  TKardonObject* FoutObject_a{};  // reference
  uint8_t SluitingIndex_a{};
  uint8_t BoogweerstandIndex_a{};
  int32_t Afstand_a{};
  float IhIhT{};
  TKardonObject* FoutObject_h{};  // reference
  uint8_t SluitingIndex_h{};
  uint8_t BoogweerstandIndex_h{};
  int32_t Afstand_h{};
};

struct TKortsluitElementSequentie {
  float I{};
  float dt{};
  WEXA_POOLED_OPERATORS
};

struct TKortSluit1ElementResult {
  TKardonObject* FoutObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
  TStateList<TKortsluitElementSequentie> Sequenties;  // owned
  WEXA_POOLED_OPERATORS
};

struct TKortsluitElementResult {
  std::vector<TKortSluit1ElementResult*> Results;  // owned
};

struct TKortsluitSecundairSequentie {
  float I{};
  float dt{};
  WEXA_POOLED_OPERATORS
};

struct TKortsluit1SecundairResult {
  TKardonObject* FoutObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
  float IkIkT{};
  TStateList<TKortsluitSecundairSequentie> Sequenties;  // owned
  WEXA_POOLED_OPERATORS
};

struct TKortsluitSecundairResult {
  float IkIkTmax{};
  bool KortsluitVast{};
  std::vector<TKortsluit1SecundairResult*> Results;  // owned
  float IkIkT{};
  TKardonObject* FoutObject{};  // reference
  uint8_t SluitingIndex{};
  uint8_t BoogweerstandIndex{};
  int32_t Afstand{};
};

// ---- Touch-voltage safety (bWexa) ----

struct TWexaSituatie {
  float AbsT{};
  float Ifout{};
  double Ufout{};
  float Zfout{};
  float Umens{};
  float Rmens{};
  float Imens{};
  float PureTmax{};
  float Voelgraadbijdrage{};
  float BevdTuit{};
  float BevTuit{};
  float BevI{};
  float BevU{};
  TWexaGeleiderSet BevUit{};
  TWexaGeleiderSet BevSign{};
  TKardonObject* BevObject{};  // reference
};

struct TWexaKnoopResult {
  TKardonObject* AnderFoutObject{};  // reference
  std::vector<TWexaSituatie*> Situaties;  // owned
  double Voelgraad{};
  float Tvrij{};
  bool Veilig{};
  int32_t NOnderbreking{};
  int32_t NOnderbreekVeilig{};
};

struct TWexaKabelSituatie {
  float OpLengte{};
  float Ifout{};
  double Ufout{};
  float Zfout{};
  float Umens{};
  float Rmens{};
  float Imens{};
  float PureTmax{};
  float BevTuit{};
  bool Veilig{};
};

struct TWexaTakResult {
  int32_t NOnveilig{};
  std::vector<TWexaKabelSituatie*> KabelSituaties;  // owned
};

// ---- Voltage stiffness (bSV) ----

struct TSpanningsVastheidKnoopResult {
  double dUL1Nmax{};
  double dUL2Nmax{};
  double dUL3Nmax{};
  double UNmax{};
  double dUL1L2max{};
  double dUL1L3max{};
  double dUL2L3max{};
  double dUL1N{};
  double dUL2N{};
  double dUL3N{};
  double UN{};
  double dUL1L2{};
  double dUL1L3{};
  double dUL2L3{};
  TComplex Zcircuit{};
  TComplex ZL1L2{};
  TComplex ZL1L3{};
  TComplex ZL2L3{};
  TComplex ZL1{};
  TComplex ZL2{};
  TComplex ZL3{};
};

// ---- Reliability (bB) ----

struct TBetrouwbaarheidsItem {
  int8_t Soort{};
  TKardonObject* fObject{};  // reference
  TKardonObject* bObject{};  // reference
  double F{};
  double Pmj{};
  int8_t Fase{};
  int16_t Tsignaleren{};
  int16_t Tstoringsploeg{};
  int16_t Tlokaliseren{};
  int16_t Tisoleren{};
  int16_t Tinschakelen{};
  int16_t Tomschakelen{};
  int16_t Tafhandelen{};
};

struct TBetrouwbaarheidResult {
  int32_t Groep{};
  double F{};
  double D{};
  double Pmj{};
  double P{};
  double NGE{};
  double GVm{};
  double RVm{};
  double KVm{};
  std::vector<TBetrouwbaarheidsItem*> BItems;  // owned
};

// ---- Network test (bNT): values before and after the change tested ----

struct TNettoetsKnoopResult {
  float Umin_voor{};
  float Umax_voor{};
  float Umin_na{};
  float Umax_na{};
  bool SpanningsProbleemMin{};
  bool SpanningsProbleemMax{};
};

struct TNettoetsTakResult {
  float BelastinggraadMax_voor{};
  float BelastinggraadMin_voor{};
  float BelastinggraadMax_na{};
  float BelastinggraadMin_na{};
  bool BelastinggraadProbleemMax{};
  bool BelastinggraadProbleemMin{};
};

struct TNettoetsElementResult {
  double Imax_voor{};
  double Imin_voor{};
  double Umin_voor{};
  double Umax_voor{};
  double Imax_na{};
  double Imin_na{};
  double Umin_na{};
  double Umax_na{};
  double BelastinggraadMax_na{};
  double BelastinggraadMin_na{};
  bool SpanningsProbleemMax{};
  bool SpanningsProbleemMin{};
  bool BelastinggraadProbleemMax{};
  bool BelastinggraadProbleemMin{};
};

struct TNettoetsSecundairResult {
  double Imax_voor{};
  double Imin_voor{};
  double Imax_na{};
  double Imin_na{};
  bool OverstroomProbleemMax{};
  bool OverstroomProbleemMin{};
};

// ---- Protection assessment of another grid operator (bBDralen), secondary objects ----

struct TBeveiligingDralenResult {
  double BevIgroot{};   // A, setting of the first current stage found by the assessment
  double BevIgroter{};  // A, setting of the second stage
  double U{};           // kV
  double I{};           // A
  double Belastinggraad{};     // %
  double Imax{};               // A
  double Belastinggraadmax{};  // %
};

// ---- Short circuit to IEC 60909 (bIEC), secondary objects ----

struct TIECSecundairResult {
  double Ia_A{};
  double Ib_A{};
  double Ic_A{};
  double Tmax{};  // s, switch-off time of the protection
};

// ---- Flicker (bFl) ----

struct TFlikkerKnoopResult {
  double dUmaxperc{};
  double Plt3{};
};

struct TFlikkerElementResult {
  double dUfn{};
  double dUff{};
  double dUmaxperc{};
  double Pst3{};
};

// ---- Live measurement monitor (bMon) ----

struct TMonitorKnoopResult {
  double Ua{};
  double Ub{};
  double Uc{};
};

struct TMonitorTakResult {
  double I1a{};
  double I1b{};
  double I1c{};
  double I2a{};
  double I2b{};
  double I2c{};
};

struct TMonitorDwTrafoResult {
  double I1a{};
  double I1b{};
  double I1c{};
  double I2a{};
  double I2b{};
  double I2c{};
  double I3a{};
  double I3b{};
  double I3c{};
};

struct TMonitorElementResult {
  double Ia{};
  double Ib{};
  double Ic{};
};

// ---- Macro output (bMacro) ----

struct TMacroResult {
  TStringList Strings;  // owned: the lines a macro wrote for the object
};

// ---- Network-level results ----

struct TKRTNetwerkResult {
  TKRTControl Control{};
  TCalculationOptions CalculationOptions{};
};

struct TWexaNetwerkResult {
  TWexaControl Control{};
  TCalculationOptions CalculationOptions{};
};

struct TSVNetwerkResult {
  TSVControl Control{};
  TCalculationOptions CalculationOptions{};
};

struct TBetrouwbaarheidNetwerkResult {
  TBetrouwbaarheidControl Control{};
  TCalculationOptions CalculationOptions{};
};

// The network test keeps the options but no control record.
struct TNettoetsNetwerkResult {
  std::string EAN;
  std::string NieuweAansluitwaarde;
  bool Opwekking{};
  TCalculationOptions CalculationOptions{};
};

}  // namespace wexa
