// The per-moment arrays of one run of the network loading over time, in one block for the whole
// run: per object kind a region of slots, a slot holding the series of one object's result. In a
// region the same series of every slot lie together (the first series of all slots, then the
// second, ...), so that a quantity no moment gives (a conductor the network does not have) lies
// in pages of its own; a branch end's series and bits lie together in its slot. A result takes
// the next free slot of its kind and shows its series there; the block lives as long as any
// result that shows it. The block comes zeroed from the system and pages never written take no
// memory. A run whose arrays would exceed a share of the machine's memory
// keeps them in a scratch file in the temporary folder instead, mapped into memory; the file has
// no name from the start, so it goes when the block goes, however the program ends.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace wexa {

// The series of each kind of slot.
inline constexpr std::size_t LSKnoopReeksen = 8;
inline constexpr std::size_t LSEindReeksen = 6;
inline constexpr std::size_t LSTakReeksen = 17;
inline constexpr std::size_t LSElementReeksen = 12;

// The words of the bits of L moments behind the series of a branch end's slot.
inline constexpr std::size_t LSEindBitWoorden(std::size_t L) { return (L + 63) / 64; }

// Trap: the tap positions of a branch, one pair of 32-bit integers (two floats' room) a moment.
enum class TLSSlotSoort : int { Knoop, Tak, Einde, Element, Achter, Trap, Aantal };

// A slot: series q (Lengte floats) begins at Begin + q * Stap; nil Begin for no slot.
struct TLSSlot {
  float* Begin = nullptr;
  std::size_t Stap = 0;
  float* Reeks(std::size_t q) const { return Begin + q * Stap; }
};

class TLSOpslag {
 public:
  // The most slots of each kind the run takes.
  struct TAantallen {
    std::size_t Knopen = 0, Takken = 0, Elementen = 0, Aansluitingen = 0;
  };

  // The bytes the arrays of a run of Lengte moments take at most (without the branch ends', which
  // few ends write).
  static std::size_t Grootte(int32_t Lengte, const TAantallen& Aantallen);
  // The block, in memory or (InBestand) in a scratch file in Map; nil with the reason in Fout when
  // the space cannot be had.
  static std::shared_ptr<TLSOpslag> Maak(int32_t Lengte, const TAantallen& Aantallen, bool InBestand,
                                         const std::string& Map, std::string& Fout);
  ~TLSOpslag();
  TLSOpslag(const TLSOpslag&) = delete;
  TLSOpslag& operator=(const TLSOpslag&) = delete;

  // The next free slot of a kind (a branch end's series one after another, then its
  // LSEindBitWoorden words of bits, 8-aligned), without Begin when every slot of that kind is
  // taken. Safe from several threads at once.
  TLSSlot Neem(TLSSlotSoort Soort);
  // The run gives no moment a spread (said before any result takes a slot): the minimum series of
  // a branch or an element then hold their maximum's values at every moment, and show them.
  void ZetZonderSpreiding(bool Zonder) { zonderSpreiding_ = Zonder; }
  bool ZonderSpreiding() const { return zonderSpreiding_; }
  std::size_t Lengte() const { return lengte_; }
  std::size_t Bytes() const { return bytes_; }
  bool InBestand() const { return bestand_; }

 private:
  TLSOpslag() = default;
  struct TGebied {
    float* Begin = nullptr;
    std::size_t Slots = 0;
    std::size_t SlotFloats = 0;
    std::atomic<std::size_t> Volgend{0};
  };
  TGebied gebieden_[static_cast<int>(TLSSlotSoort::Aantal)];
  void* basis_ = nullptr;  // every region but the branch ends'
  std::size_t bytes_ = 0;
  void* einden_ = nullptr;
  std::size_t eindBytes_ = 0;
  std::size_t lengte_ = 0;
  bool bestand_ = false;
  bool zonderSpreiding_ = false;
};

// The share of the machine's memory (percent) above which a run's arrays go to a scratch file;
// the memory the machine has (bytes, 0 when unknown).
inline constexpr int32_t StandaardLSGeheugenAandeel = 50;
uint64_t MachineGeheugen();

}  // namespace wexa
