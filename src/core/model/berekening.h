// The calculation kinds, sub-kinds and fault kinds with which the whole program
// names its calculations, their sets, and the texts under which they are shown and stored.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace wexa {

// Calculation kinds. The ordinals are fixed: sets of kinds are stored as bit sets by
// ordinal, per-kind arrays of the model are indexed by them (0..45, see
// BerekeningArrayHigh) and the kinds are written to files by code.
enum TBerekening : uint8_t {
  bGeen = 0,
  bLF = 1,
  bMLF = 2,
  bALF = 3,
  bIEC = 4,
  bFA = 5,
  bKST = 6,
  bB = 7,
  bVsf = 8,
  bVsim = 9,
  bVSel = 10,
  bHlf = 11,
  bHsw = 12,
  bHtf = 13,
  bDyn = 14,
  bStab = 15,
  bIEC363 = 16,
  bArc = 17,
  bSD = 18,
  bBA = 19,
  bBMirvak = 20,
  bBDralen = 21,
  bSA = 22,
  bNO = 23,
  bLS = 24,
  bWexa = 25,
  bKRT = 26,
  bSV = 27,
  b9LF = 28,
  b9H = 29,
  bFl = 30,
  bMacro = 31,
  bKR5 = 32,
  bKS5 = 33,
  bKQ9 = 34,
  bGC = 35,
  bSS = 36,
  bMon = 37,
  bNT = 38,
  bQLF = 39,
  bQFA = 40,
  bQ9LF = 41,
  bQSV = 42,
};

inline constexpr int BerekeningCount = 43;  // bGeen .. bQSV
inline constexpr TBerekening BerekeningLast = bQSV;
// Upper bound of the per-kind arrays of the model (result colours, fault marks): they
// keep room for three kinds beyond the last one.
inline constexpr int BerekeningArrayHigh = 45;

// Calculation sub-kinds: which variant of a kind was run or is shown.
enum TSubBerekening : uint8_t {
  sbGeen = 0,
  sbLF = 1,
  sbLFrc = 2,
  sbLFms = 3,
  sbLFn1 = 4,
  sbLFn2 = 5,
  sbLFp = 6,
  sbLFg = 7,
  sbIECFFFmax = 8,
  sbIECFEmax = 9,
  sbIECFFmax = 10,
  sbIECFFEmax = 11,
  sbIECFFFmin = 12,
  sbIECFEmin = 13,
  sbIECFFmin = 14,
  sbIECFFEmin = 15,
  sbSVa = 16,
  sbSVs = 17,
  sbSVas = 18,
  sbKS51 = 19,
  sbKS52 = 20,
  sbKS53 = 21,
  sbKS5Ext = 22,
  sbBElf = 23,
  sbBEa = 24,
  sbLS = 25,
  sbLSdual = 26,
  sbLSperiode = 27,
  sbLSprofiel = 28,
};

inline constexpr int SubBerekeningCount = 29;

// Fault kinds, named by the conductors involved (a, b, c the phases, 0 earth); the
// names with a leading O form a second group. Scoped, because names such as `ab` would
// otherwise fill the whole namespace.
enum class TFaultSoort : uint8_t {
  fGeen = 0,
  a0,
  b0,
  c0,
  ab,
  ac,
  bc,
  ab0,
  ac0,
  bc0,
  abc,
  abc0,
  a0b0c0,
  Oa,
  Ob,
  Oc,
  Oab,
  Oac,
  Obc,
  Oabc,
};

inline constexpr int FaultSoortCount = 20;

// Events of dynamic study cases.
enum TDynamischenActie : uint8_t {
  daGeen,
  daKortsluitingMaken,
  daKortsluitingOpheffen,
  daSchakelaarOpenen,
  daSpanningsdip,
  daMotorStarten,
  daReferentieAanpassen,
  daSchakelaarSluiten,
};

enum TDynRefSoort : uint8_t { drGeen, drUref, drPref, drPFref, drQref };

enum TDynCloseBreakerSoort : uint8_t { cbGeen, cbA, cbB, cbC, cbAB, cbBC, cbAC, cbABC };

// Date-time values: days since 30 December 1899, the time of day as fraction.
using TDatumTijdArray = std::vector<double>;

// A set of enumeration values stored as bits by ordinal (bit n for ordinal n).
template <class E, int N>
struct TOrdinalSet {
  static_assert(N > 0 && N <= 64, "ordinal set holds at most 64 values");
  uint64_t Bits = 0;

  static constexpr uint64_t Mask(E e) {
    const int n = static_cast<int>(e);
    return (n >= 0 && n < N) ? (uint64_t{1} << n) : 0;
  }
  constexpr TOrdinalSet() = default;
  constexpr TOrdinalSet(std::initializer_list<E> values) {
    for (E e : values) Bits |= Mask(e);
  }
  static constexpr TOrdinalSet FromBits(uint64_t bits) {
    TOrdinalSet s;
    s.Bits = bits & AllBits();
    return s;
  }
  static constexpr uint64_t AllBits() { return N == 64 ? ~uint64_t{0} : (uint64_t{1} << N) - 1; }

  constexpr bool Contains(E e) const { return (Bits & Mask(e)) != 0; }
  constexpr void Include(E e) { Bits |= Mask(e); }
  constexpr void Exclude(E e) { Bits &= ~Mask(e); }
  constexpr bool Empty() const { return Bits == 0; }
  constexpr void Clear() { Bits = 0; }

  friend constexpr TOrdinalSet operator+(TOrdinalSet a, TOrdinalSet b) { return FromBits(a.Bits | b.Bits); }
  friend constexpr TOrdinalSet operator-(TOrdinalSet a, TOrdinalSet b) { return FromBits(a.Bits & ~b.Bits); }
  friend constexpr TOrdinalSet operator*(TOrdinalSet a, TOrdinalSet b) { return FromBits(a.Bits & b.Bits); }
  friend constexpr bool operator==(TOrdinalSet, TOrdinalSet) = default;
};

// Which kinds an object or network has results of.
using TBerekeningSet = TOrdinalSet<TBerekening, BerekeningCount>;
using TFaultSoortSet = TOrdinalSet<TFaultSoort, FaultSoortCount>;

// Every calculation kind from bLF to bQSV (bGeen left out): freeing an object with this
// set frees all its results.
inline constexpr TBerekeningSet AllCalculationKinds =
    TBerekeningSet::FromBits(TBerekeningSet::AllBits() & ~uint64_t{1});

// The Dutch display name of a kind, untranslated (callers pass it through Vertaal, except
// the two standard names of bIEC and bIEC363, which stand as they are). Empty for the
// kinds from bNT on and for an ordinal outside the enumeration.
std::string_view CalculationKindDutchName(TBerekening kind);
// True for the two kinds whose name is a standard's name and is never translated.
constexpr bool IsUntranslatedCalculationKindName(TBerekening kind) { return kind == bIEC || kind == bIEC363; }
// The code under which a kind is written to files; several kinds share a code. Empty for
// the kinds from bNT on and for an ordinal outside the enumeration.
std::string_view CalculationKindFileCode(TBerekening kind);
// The code under which a sub-kind is written to files; empty for sbGeen, sbLF, sbLS and
// for an ordinal outside the enumeration.
std::string_view SubCalculationKindFileCode(TSubBerekening sub);

}  // namespace wexa
