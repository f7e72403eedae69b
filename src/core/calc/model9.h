// The nine-conductor calculation model: the objects one calculation run hangs on the
// network's nodes, branches and elements (first DevObject slot), with their equation
// numbers, admittance blocks and the matrix entry index of every block entry.
//
// Conductor positions everywhere in the model: 1 L1, 2 L2, 3 L3, 4 N, 5 PE, 6..9 H1..H4
// (four-conductor blocks: L1, L2, L3 and N or the star point). An equation number 0 means
// the conductor is absent (nothing is stamped for it); equal numbers mean joined conductors.
// A matrix entry index 0 means nothing was stamped for that block entry.
//
// The records are plain data, zero at creation; every operation on them lives in the
// builder and the branch and element models. The result quantities the load flow writes
// from this model keep the entries -1..2 of their result classes (lower bound, value, upper
// bound, spread sum) in calculation code too.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engineering/solverarrays.h"
#include "core/model/kardonobject.h"
#include "platform/array.h"

namespace wexa {

// ---- Fixed arrays (checked on every access) ----

using T9Integer = Array<int32_t, 1, 9>;       // equation number per conductor
using T9Complex = Array<TComplex, 1, 9>;      // one complex value per conductor
using T99Integer = Array<T9Integer, 1, 9>;    // matrix entry index per entry of a 9x9 block
using T4Integer = Array<int32_t, 1, 4>;       // equation numbers of L1, L2, L3, N
using T4Complex = Array<TComplex, 1, 4>;
using T44Integer = Array<T4Integer, 1, 4>;    // matrix entry index per entry of a 4x4 block
using T04Integer = Array<int32_t, 0, 4>;      // protection conductors: [0] N, [1..4] phases or H1..H4

// One admittance per load behaviour (bgI, bgS, bgY), and the two voltage-dependent ones.
using TGedragComplex = Array<TComplex, bgI, bgY>;
using TGedragActComplex = Array<TComplex, bgI, bgS>;

// Conductor positions by name.
inline constexpr int32_t gcL1 = 1;
inline constexpr int32_t gcL2 = 2;
inline constexpr int32_t gcL3 = 3;
inline constexpr int32_t gcN = 4;
inline constexpr int32_t gcPE = 5;
inline constexpr int32_t gcH1 = 6;
inline constexpr int32_t gcH4 = 9;

// The admittance of an ideal connection (a closed switch, a solid earthing, a pass-through
// conductor), siemens; a resistance below 1 / Ymax counts as such a connection.
inline constexpr double Ymax = 100000.0;
inline constexpr TComplex YmaxComplex{Ymax, 0.0};

struct TWexaProtectionSituation;

// The range errors of the branch blocks, kept out of line and cold so that the checked
// accessors below stay small enough to inline; each throws std::out_of_range.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBlockDimension(int32_t dim);
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBlockSide();
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBlockConductor(int32_t c);
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBeyondBlockDimension(int32_t c, int32_t dim);
[[noreturn, gnu::cold, gnu::noinline]] void ThrowBlockRow(int32_t i);

// The four blocks of a branch laid out as T22CY99 ([row side][column side][row][column], side 1
// the first end, 2 the second), kept only at the dimension the branch's model fills: a block
// entry (a, b, i, j) takes a place for conductors i, j up to the dimension, and a conductor
// beyond it has no place (it reads zero and refuses a value). A five-conductor branch thus
// keeps 100 entries where the full layout has 324. A branch whose second end mirrors the
// first exactly ((2, 2) equal to (1, 1) and (2, 1) to (1, 2), as a cable of one type has it)
// keeps the two blocks of the first end only; a write into such an array gives it all four
// blocks first, so every entry stays its own. Every index is checked.
template <class T>
class TBranchBlockArray {
 public:
  int32_t Dimension() const { return dim_; }
  bool Mirrored() const { return mirrored_; }
  // The entries as they are kept, one after another, for a reader to fetch ahead.
  const T* Entries() const { return v_.data(); }
  std::size_t EntryCount() const { return v_.size(); }
  // dim (0..9) conductors, every entry zero.
  void Reset(int32_t dim) { Size(dim, false); }
  // dim conductors with the second end mirroring the first, every entry zero; the first
  // end's blocks are filled through FirstEnd.
  void ResetMirrored(int32_t dim) { Size(dim, true); }
  // Row i of block (1, b) of a mirrored array, for filling it.
  T* FirstEnd(int32_t b, int32_t i) {
    if (!mirrored_ || b < 1 || b > 2) [[unlikely]]
      ThrowBlockSide();
    if (i < 1 || i > dim_) [[unlikely]]
      ThrowBlockRow(i);
    return v_.data() + Place(1, b, i, 1);
  }
  T operator()(int32_t a, int32_t b, int32_t i, int32_t j) const {
    CheckSides(a, b);
    CheckConductor(i);
    CheckConductor(j);
    if (i > dim_ || j > dim_) return T{};
    return v_[Place(a, b, i, j)];
  }
  T& operator()(int32_t a, int32_t b, int32_t i, int32_t j) {
    CheckSides(a, b);
    CheckConductor(i);
    CheckConductor(j);
    if (i > dim_ || j > dim_) [[unlikely]]
      ThrowBeyondBlockDimension(i > dim_ ? i : j, dim_);
    if (mirrored_) [[unlikely]]
      Unmirror();
    return v_[Place(a, b, i, j)];
  }
  // Row i (1..dimension) of block (a, b): the entries of columns 1..dimension one after another.
  const T* Row(int32_t a, int32_t b, int32_t i) const {
    CheckSides(a, b);
    if (i < 1 || i > dim_) [[unlikely]]
      ThrowBlockRow(i);
    return v_.data() + Place(a, b, i, 1);
  }

 private:
  static void CheckSides(int32_t a, int32_t b) {
    if (a < 1 || a > 2 || b < 1 || b > 2) [[unlikely]]
      ThrowBlockSide();
  }
  static void CheckConductor(int32_t c) {
    if (c < 1 || c > 9) [[unlikely]]
      ThrowBlockConductor(c);
  }
  void Size(int32_t dim, bool mirrored) {
    if (dim < 0 || dim > 9) [[unlikely]]
      ThrowBlockDimension(dim);
    dim_ = dim;
    mirrored_ = mirrored;
    v_.assign(static_cast<size_t>((mirrored ? 2 : 4) * dim * dim), T{});
  }
  // The block a side pair is kept in: 0 (1, 1), 1 (1, 2), 2 (2, 1), 3 (2, 2); mirrored, the
  // second end's blocks are those of the first.
  int32_t Block(int32_t a, int32_t b) const { return mirrored_ ? (a == b ? 0 : 1) : (a - 1) * 2 + (b - 1); }
  size_t Place(int32_t a, int32_t b, int32_t i, int32_t j) const {
    return static_cast<size_t>((Block(a, b) * dim_ + (i - 1)) * dim_ + (j - 1));
  }
  void Unmirror() {
    const auto block = static_cast<size_t>(dim_) * static_cast<size_t>(dim_);
    std::vector<T> full(4 * block);
    const auto put = [&](size_t to, size_t from) {
      std::copy(v_.begin() + static_cast<std::ptrdiff_t>(from * block),
                v_.begin() + static_cast<std::ptrdiff_t>((from + 1) * block),
                full.begin() + static_cast<std::ptrdiff_t>(to * block));
    };
    put(0, 0);
    put(1, 1);
    put(2, 1);
    put(3, 0);
    v_.swap(full);
    mirrored_ = false;
  }
  int32_t dim_ = 0;
  bool mirrored_ = false;
  std::vector<T> v_;
};
// A branch's admittances (siemens) and the matrix entry index of each of them.
using TBranchBlocks = TBranchBlockArray<TComplex>;
using TBranchBlockEntries = TBranchBlockArray<int32_t>;

// The leading dim conductors of the full blocks Y.
void AssignBranchBlocks(TBranchBlocks& Blocks, const T22CY99& Y, int32_t dim);

// ---- Records ----

// Positions (i, j) of a 9x9 block, as bits (i - 1) * 9 + (j - 1) of two words.
struct TBlockPositions {
  uint64_t Bits[2]{};
  constexpr void Add(int32_t i, int32_t j) {
    const int32_t b = (i - 1) * 9 + (j - 1);
    Bits[b / 64] |= uint64_t{1} << (b % 64);
  }
  // visit(i, j) for every position held, in row order.
  template <class Visit>
  constexpr void ForEach(Visit visit) const {
    for (int w = 0; w < 2; ++w)
      for (uint64_t bits = Bits[w]; bits != 0; bits &= bits - 1) {
        const int b = w * 64 + std::countr_zero(bits);
        visit(b / 9 + 1, b % 9 + 1);
      }
  }
  // The columns of row i (1..9) held, bit j - 1 for column j.
  constexpr uint32_t Row(int32_t i) const {
    const int32_t b = (i - 1) * 9;
    const uint64_t bits = b >= 64 ? Bits[1] >> (b - 64) : (Bits[0] >> b) | (b > 55 ? Bits[1] << (64 - b) : 0);
    return static_cast<uint32_t>(bits & 0x1FF);
  }
};

// A load's 9x9 block and its admittances (loads, house connections, the two ends of a
// cable with loads along it).
struct RLoad {
  TCY99 CY99{};
  T99Integer M{};
  // The positions the block's builder last stamped (BuildLoadBlock, BuildCableLoadBlock): CY99 is
  // zero at every other position.
  TBlockPositions Gestempeld{};
  // From phase a, b, c and from H1..H4 to N, and between two phases, at nominal voltage.
  TGedragComplex Ya{};
  TGedragComplex Yb{};
  TGedragComplex Yc{};
  TGedragComplex Yh1{};
  TGedragComplex Yh2{};
  TGedragComplex Yh3{};
  TGedragComplex Yh4{};
  TGedragComplex Yab{};
  TGedragComplex Yac{};
  TGedragComplex Ybc{};
  // The working admittances of the constant-current and constant-power parts, renewed per pass.
  TGedragActComplex Ya_act{};
  TGedragActComplex Yb_act{};
  TGedragActComplex Yc_act{};
  TGedragActComplex Yh1_act{};
  TGedragActComplex Yh2_act{};
  TGedragActComplex Yh3_act{};
  TGedragActComplex Yh4_act{};
  TGedragActComplex Yab_act{};
  TGedragActComplex Yac_act{};
  TGedragActComplex Ybc_act{};
};

// A source's or machine's 4x4 block.
struct RMachine {
  TCY44 CY44{};
  T44Integer M{};
  double Slip{};      // fraction
  double PCuRotor{};  // rotor copper loss
  // Working values of a synchronous generator's voltage regulation; the load flow keeps the
  // reactive power of the previous pass in Q1.
  double U0{};
  double U1{};
  double Q0{};
  double Q1{};
};

// An inverter's 4x4 block (PV, wind).
struct RPVW {
  TCY44 CY44{};
  T44Integer M{};
  TComplex Ya{};  // phase to N at the present operating point
  TComplex Yb{};
  TComplex Yc{};
  double Uuit{};  // kV between phases; 0 = no overvoltage switch-off
  bool aan{};     // in operation
  TComplex Ya_act{};  // what is stamped: the above when aan, else 0
  TComplex Yb_act{};
  TComplex Yc_act{};
  double InverterRendement{};  // percent
};

// A battery's 4x4 block.
struct RAccu {
  TCY44 CY44{};
  T44Integer M{};
  TComplex Ya{};
  TComplex Yb{};
  TComplex Yc{};
  TComplex Ya_act{};
  TComplex Yb_act{};
  TComplex Yc_act{};
};

// A record of an element model that only some kinds of element fill (the machine, inverter
// and battery blocks): made on the first access for writing, read as the cleared record until
// then, so that an element holds room only for the records its kind uses.
template <class T>
class TElementRecord {
 public:
  TElementRecord() = default;
  explicit TElementRecord(const T& cleared) : cleared_(&cleared) {}
  bool Present() const { return p_ != nullptr; }
  const T& Get() const { return p_ ? *p_ : *cleared_; }
  T& Get() {
    if (!p_) p_ = std::make_unique<T>(*cleared_);
    return *p_;
  }
  // Back to the cleared record, its room given back.
  void Clear() { p_.reset(); }

 private:
  inline static const T Zero{};
  const T* cleared_ = &Zero;
  std::unique_ptr<T> p_;
};

// The cleared inverter record: no output, full efficiency.
const RPVW& ClearedInverterRecord();

// ---- Model objects ----

// A node of the network: all nine conductors (numbers may coincide).
struct TWexa9Node {
  T9Integer K{};
  T9Complex CY{};  // shunt admittance of each conductor to remote earth, siemens
};

// The four-conductor node of a house connection's PV or wind inverter.
struct TWexa4Node {
  T4Integer K{};
  T4Complex CY{};
};

// A switching protection between a node side and a branch or element side. A closed
// conductor c is Ymax between Van[c] and Naar[c].
struct TWexaProtection {
  TKardonObject* WexaObject{};                   // reference: the fuse, breaker, cable or house connection
  TSmeltveiligheidType* SmeltveiligheidType{};   // reference, nil when there is none
  TStroomType* StroomType{};                     // reference, nil when there is none
  TSpanningType* SpanningType{};                 // reference, nil when there is none
  double Ie{};  // residual-current trip current, A; above 0 the neutral is switched too
  double Te{};  // its trip time, s
  bool Driefasig{};
  T04Integer Van{};   // node side: [1..3] L1..L3 and [0] N, or [1..4] H1..H4
  T04Integer Naar{};  // branch or element side, same slots, numbers of their own
  int32_t N{};        // the neutral at the protection's place (node side)
  Array<Array<int32_t, 1, 2>, 0, 4> M{};  // entry indices of (Van,Naar) and (Naar,Van) per conductor
  Array<bool, 0, 4> Uit{};                 // opened by a trip
  std::vector<TWexaProtectionSituation*> Situations;  // owned
};

// One state of a protection during a fault sequence (filled by the fault engines).
struct TWexaProtectionSituation {
  Array<double, 0, 4> Stroom{};
  Array<double, 1, 4> Spanning{};
  Array<double, 0, 4> k{};
  Array<double, 0, 4> dTuit_I{};
  Array<double, 1, 4> dTuit_U{};
  Array<double, 0, 4> dTuit{};
  Array<double, 1, 4> Everwarming_eind{};
  Array<Array<double, 1, 3>, 0, 4> v_I{};
  Array<Array<double, 1, 3>, 0, 4> Positie_eind_I{};
  Array<Array<double, 1, 2>, 1, 4> v_U{};
  Array<Array<double, 1, 2>, 1, 4> Positie_eind_U{};
};

// The earthing admittances at the two ends of a branch, per conductor.
struct TEndEarthings {
  T9Complex First{};
  T9Complex Sec{};
};

// A modelled branch of any kind (and a house connection's cable).
struct TWexa9Branch {
  T9Integer VanK{};   // conductors at the first end (behind a protection there)
  T9Integer NaarK{};  // at the second end
  int32_t AardK{};    // transformers: where the earthing resistance meets remote earth; 0 none
  TWexaProtection* FirstProt{};     // owned
  TWexaProtection* SecProt{};       // owned
  TWexaProtection* First_h_Prot{};  // owned; cables: the H1..H4 protection at the first end
  TWexaProtection* Sec_h_Prot{};    // owned
  // The branch's four admittance blocks and the entry index of each of their entries, at the
  // dimension CYdimensie.
  TBranchBlocks _22CY99;
  TBranchBlockEntries M22;
  // The entries [BlockEntriesFirst, BlockEntriesEnd) that the last assembly appended for the
  // blocks (both halves of a split cable), so that a reader of the matrix can tell what they
  // join: a cable's couplings between its cores, a transformer's windings between its sides.
  int32_t BlockEntriesFirst{};
  int32_t BlockEntriesEnd{};
  // Leading conductors the blocks fill and later code reads: 9 or 5; 0 for a connection.
  int32_t CYdimensie{};
  double Inom{};    // phase conductors, A
  double Inom_n{};  // neutral
  double Inom_a{};  // protective earth
  double Inom_h{};  // auxiliary conductors
  // Loads along a cable, lumped at the first and the second end; none (nil) on a branch without
  // loads along it, which is as an all-zero record.
  std::unique_ptr<RLoad> FirstLoad;
  std::unique_ptr<RLoad> SecLoad;
  // House earthings along a cable, lumped at the first and the second end; none (nil) on a
  // branch without them, which is as all zero.
  std::unique_ptr<TEndEarthings> EndEarthings;
  // The blocks stand as an assembly that keeps them built them (a cable's or a connection
  // cable's, which no moment of a series changes); a fresh model has none.
  bool BlocksKept{};
  bool Splitted{};
  double SplitFractie{};  // of the length from the first end
  T9Integer SplitK{};
  // When split: [0] first end to the split point, [1] split point to the second end.
  std::vector<T22CY99> Split_22CY99;
};

// The blocks of a house connection's cables to its inverters: [0] PV, [1] wind.
struct TInverterCableBlocks {
  std::array<T22CY99, 2> Y{};
  std::array<bool, 2> Built{};
};

// A modelled element. Slots 5..9 of K are 0 except for house connections.
struct TWexa9Element {
  T9Integer K{};
  TWexaProtection* Prot{};        // owned
  TWexa9Node* NodeVoor{};         // owned; house connection: house end of its cable
  TWexa9Node* NodeAchter{};       // owned; behind the main protection
  TWexa4Node* NodePV{};           // owned
  TWexa4Node* NodeWind{};         // owned
  TWexa9Branch* Branch{};         // owned; the connection cable, VanK network side, NaarK NodeVoor
  TWexaProtection* HouseProt{};   // owned; between NodeVoor and NodeAchter
  double MachinePnom{};
  RLoad Load{};
  T9Complex Iinj{};  // injected current per conductor, A
  // A house connection's cables to its PV and wind inverters as an assembly that keeps blocks
  // built them; none until then.
  std::unique_ptr<TInverterCableBlocks> InverterCables;

  // The records only some kinds fill; each reads as its cleared record until written.
  RMachine& Machine() { return machine_.Get(); }
  const RMachine& Machine() const { return machine_.Get(); }
  RPVW& PV() { return pv_.Get(); }
  const RPVW& PV() const { return pv_.Get(); }
  RPVW& Wind() { return wind_.Get(); }
  const RPVW& Wind() const { return wind_.Get(); }
  RAccu& Accu() { return accu_.Get(); }
  const RAccu& Accu() const { return accu_.Get(); }
  RPVW& PVpotentieel() { return pvPotentieel_.Get(); }
  const RPVW& PVpotentieel() const { return pvPotentieel_.Get(); }
  TElementRecord<RMachine>& MachineRecord() { return machine_; }
  TElementRecord<RPVW>& PVRecord() { return pv_; }
  TElementRecord<RPVW>& WindRecord() { return wind_; }
  TElementRecord<RAccu>& AccuRecord() { return accu_; }
  TElementRecord<RPVW>& PVpotentieelRecord() { return pvPotentieel_; }
  const TElementRecord<RMachine>& MachineRecord() const { return machine_; }
  const TElementRecord<RPVW>& PVRecord() const { return pv_; }
  const TElementRecord<RAccu>& AccuRecord() const { return accu_; }

 private:
  TElementRecord<RMachine> machine_;
  TElementRecord<RPVW> pv_{ClearedInverterRecord()};
  TElementRecord<RPVW> wind_{ClearedInverterRecord()};
  TElementRecord<RAccu> accu_;
  TElementRecord<RPVW> pvPotentieel_{ClearedInverterRecord()};
};

// The model object of a network object, nil when it has none.
TWexa9Node* NodeModel(const TKnooppunt* node);
TWexa9Branch* BranchModel(const TTak* branch);
TWexa9Element* ElementModel(const TElement* element);

}  // namespace wexa
