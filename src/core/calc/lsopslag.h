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
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

  // The series of the nodes', branches' and elements' regions a float of the block belongs to
  // (numbered from 0 over those regions), -1 for any other float.
  std::ptrdiff_t EenheidVan(const float* p) const;
  // Whether series u was ever written into: one that never was holds zeros alone, so a zero need
  // not go into it, nor its value there be looked at (which would take the page). Set by every
  // writer of a series, from any thread.
  bool Beschreven(std::ptrdiff_t u) const { return beschreven_[u].load(std::memory_order_relaxed) != 0; }
  void ZetBeschreven(std::ptrdiff_t u) { beschreven_[u].store(1, std::memory_order_relaxed); }

  // Part Deel (0 .. Delen - 1) of the pages of the given series (each by its first float; those
  // outside the nodes', branches' and elements' regions are passed over) taken now, ready for
  // writing, in a block held in memory: the workers of a run each take their part before they
  // write their moments, instead of all of them faulting the same fresh pages in at once. The
  // parts split the pages by address, at whole 2 MB pages. Safe from several threads at once.
  void NeemPaginas(std::vector<const float*> Reeksen, std::size_t Deel, std::size_t Delen);

  // Windows: while the workers of a run write a block kept in a scratch file, the moments go
  // into windows of VensterMomenten moments in memory, each written into the file in one go once
  // all its moments are in (or when the windows are closed). Every series in the file then
  // begins at a multiple of that many moments, so a window of a series is whole pages of the
  // file: a worker never waits for a page to be read back, and no page is written twice.
  static constexpr std::size_t VensterMomenten = 1024;
  // Opens Aantal windows (nothing in a block held in memory), on a block as it was made, with
  // nothing written into it yet (a window starts all zero and puts only what was written into
  // it into the file); false with the reason in Fout.
  bool OpenVensters(std::size_t Aantal, std::string& Fout);
  bool VenstersOpen() const { return !vensters_.empty(); }
  // Where moment i is written while the windows are open: series j (EenheidVan) at Begin + j *
  // VensterMomenten in its window, which is taken for it first (waiting while an earlier window
  // still holds the place, until Stop says so: then no Begin). A series written into sets its
  // byte in Vuil.
  struct TVensterPlek {
    float* Begin = nullptr;
    std::atomic<uint8_t>* Vuil = nullptr;
  };
  TVensterPlek Venster(std::size_t i, const std::atomic<bool>& Stop);
  // Moments done in the window of moment i (written or not); the window goes into the file when
  // it has them all.
  void Klaar(std::size_t i, std::size_t Momenten);
  // Every window with moments into the file, and the windows closed; false with the reason in
  // Fout when the file could not be written.
  bool SluitVensters(std::string& Fout);

 private:
  TLSOpslag() = default;
  struct TVenster {
    float* Buffer = nullptr;                // Eenheden x VensterMomenten floats
    std::unique_ptr<std::atomic<uint8_t>[]> Vuil;  // per series: something was written into it
    std::atomic<int64_t> Nummer{-1};        // the window it holds, -1 for none (changed under lock_)
    std::atomic<std::size_t> Gedaan{0};
  };
  bool SchrijfVenster(TVenster& v, std::string& Fout);
  std::size_t VensterBytes() const;
  void SluitBuffers();  // the windows' memory given back, the windows gone
  std::vector<std::unique_ptr<TVenster>> vensters_;
  std::size_t eenheden_ = 0;  // series of the regions EenheidVan numbers; in a file the file's
  std::size_t stap_ = 0;      // floats from one series in the file to the next
  std::unique_ptr<std::atomic<uint8_t>[]> beschreven_;  // per series of EenheidVan
  int bestandFd_ = -1;
  std::mutex lock_;
  std::condition_variable vrij_;
  std::string schrijfFout_;   // under lock_
  struct TGebied {
    float* Begin = nullptr;
    std::size_t Slots = 0;
    std::size_t SlotFloats = 0;
    std::size_t Stap = 0;  // floats from one series of a slot to the same series of the next
    std::ptrdiff_t EersteEenheid = -1;  // the number of its first series, -1 outside EenheidVan
    std::atomic<std::size_t> Volgend{0};
  };
  TGebied gebieden_[static_cast<int>(TLSSlotSoort::Aantal)];
  void* basis_ = nullptr;  // every region but the branch ends'
  std::size_t bytes_ = 0;
  void* einden_ = nullptr;  // the branch ends, and in a block in a file the taps too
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
