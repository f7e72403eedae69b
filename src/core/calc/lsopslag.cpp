#include "core/calc/lsopslag.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/vertaal.h"

namespace wexa {

namespace {

std::size_t Reeksen(TLSSlotSoort s) {
  switch (s) {
    case TLSSlotSoort::Knoop:
    case TLSSlotSoort::Achter: return LSKnoopReeksen;
    case TLSSlotSoort::Tak: return LSTakReeksen;
    case TLSSlotSoort::Einde: return LSEindReeksen;
    case TLSSlotSoort::Element: return LSElementReeksen;
    case TLSSlotSoort::Trap: return 2;  // one series of pairs
    default: return 0;
  }
}

// The branch ends' region is always in memory: an end takes its slot only where its voltage is
// not its node's (an open end, a switch), so most of it is never written. In a block in a file
// the taps are kept in memory too: only transformers write them.
bool InHetBestand(int k, bool bestand) {
  return bestand && k != static_cast<int>(TLSSlotSoort::Einde) && k != static_cast<int>(TLSSlotSoort::Trap);
}

// The regions kept in memory beside the main block: the branch ends', and in a file the taps'.
bool Apart(int k, bool bestand) {
  return k == static_cast<int>(TLSSlotSoort::Einde) || (bestand && k == static_cast<int>(TLSSlotSoort::Trap));
}

// Floats from one series of a region to the next: the moments, in a file rounded up to whole
// windows.
std::size_t Stap(int k, std::size_t L, bool bestand) {
  if (!InHetBestand(k, bestand)) return L;
  const std::size_t W = TLSOpslag::VensterMomenten;
  return (L + W - 1) / W * W;
}

// The floats of a slot of L moments: its series, and for a branch end the bits of the moments at
// which it wrote its own values (two floats a word).
std::size_t SlotFloats(TLSSlotSoort s, std::size_t L, bool bestand) {
  const std::size_t n = Reeksen(s) * Stap(static_cast<int>(s), L, bestand);
  return s == TLSSlotSoort::Einde ? n + 2 * LSEindBitWoorden(L) : n;
}

std::size_t Slots(TLSSlotSoort s, const TLSOpslag::TAantallen& a) {
  switch (s) {
    case TLSSlotSoort::Knoop: return a.Knopen;
    case TLSSlotSoort::Tak: return a.Takken;
    case TLSSlotSoort::Einde: return 2 * a.Takken;
    case TLSSlotSoort::Element: return a.Elementen;
    case TLSSlotSoort::Achter: return a.Aansluitingen;
    case TLSSlotSoort::Trap: return a.Takken;
    default: return 0;
  }
}

constexpr std::size_t Pagina = 4096;

std::size_t OpPagina(std::size_t n) { return (n + Pagina - 1) / Pagina * Pagina; }

// The bytes of each region, page-aligned; 0 for all when the sizes overflow.
bool Regio(int32_t lengte, const TLSOpslag::TAantallen& a, bool bestand, std::size_t bytes[], std::size_t& total) {
  total = 0;
  const auto L = static_cast<std::size_t>(lengte > 0 ? lengte : 0);
  constexpr std::size_t max = std::numeric_limits<std::size_t>::max() / 4;
  for (int k = 0; k < static_cast<int>(TLSSlotSoort::Aantal); ++k) {
    const auto s = static_cast<TLSSlotSoort>(k);
    const std::size_t slots = Slots(s, a), per = SlotFloats(s, L, bestand);
    if (per != 0 && slots > max / per / sizeof(float)) return false;
    bytes[k] = OpPagina(slots * per * sizeof(float));
    if (bytes[k] > max - total) return false;
    total += bytes[k];
  }
  return true;
}

std::string Reden(int e) { return std::strerror(e); }

std::string GeenGeheugen(int e) {
  return Vertaal("Geen geheugen voor de resultaten van deze berekening") + ": " + Reden(e);
}

void* Anoniem(std::size_t bytes) {
  return mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
}

}  // namespace

std::size_t TLSOpslag::Grootte(int32_t Lengte, const TAantallen& Aantallen) {
  std::size_t bytes[static_cast<int>(TLSSlotSoort::Aantal)]{}, total = 0;
  if (!Regio(Lengte, Aantallen, false, bytes, total)) return std::numeric_limits<std::size_t>::max();
  return total - bytes[static_cast<int>(TLSSlotSoort::Einde)];
}

std::shared_ptr<TLSOpslag> TLSOpslag::Maak(int32_t Lengte, const TAantallen& Aantallen, bool InBestand,
                                           const std::string& Map, std::string& Fout) {
  std::size_t bytes[static_cast<int>(TLSSlotSoort::Aantal)]{}, total = 0;
  if (!Regio(Lengte, Aantallen, InBestand, bytes, total)) {
    Fout = Vertaal("De resultaten van deze berekening passen niet in het geheugen.");
    return nullptr;
  }
  std::shared_ptr<TLSOpslag> o(new TLSOpslag());
  o->lengte_ = static_cast<std::size_t>(Lengte > 0 ? Lengte : 0);
  o->bestand_ = InBestand;
  std::size_t apart = 0;  // the regions kept in memory beside the main block
  for (int k = 0; k < static_cast<int>(TLSSlotSoort::Aantal); ++k)
    if (Apart(k, InBestand)) apart += bytes[k];
  const std::size_t hoofd = total - apart;
  if (apart > 0) {
    void* p = Anoniem(apart);
    if (p == MAP_FAILED) {
      Fout = GeenGeheugen(errno);
      return nullptr;
    }
    o->einden_ = p;
    o->eindBytes_ = apart;
  }
  if (hoofd > 0 && !InBestand) {
    void* p = Anoniem(hoofd);
    if (p == MAP_FAILED) {
      Fout = GeenGeheugen(errno);
      return nullptr;
    }
    // No 2 MB pages: measured, the block's faults then cost more than they save (on a machine
    // whose memory is fragmented each one compacts memory first), and a 2 MB page takes the
    // room of the series around those written that no moment gives.
    o->basis_ = p;
    o->bytes_ = hoofd;
  } else if (hoofd > 0) {
    std::error_code ec;
    const std::filesystem::path map = Map.empty() ? std::filesystem::temp_directory_path(ec) : std::filesystem::path(Map);
    std::string sjabloon = (map / "wexa-netbelasting-XXXXXX").string();
    const int fd = mkstemp(sjabloon.data());  // mode 0600
    if (fd < 0) {
      Fout = Vertaal("Geen tijdelijk bestand voor de resultaten in") + " " + map.string() + ": " + Reden(errno);
      return nullptr;
    }
    // Nameless from now on: the space goes back when the mapping goes, whatever happens.
    unlink(sjabloon.c_str());
    // The space itself is taken now, so that a full disk is found before the run rather than as
    // a fault while the arrays are written.
    struct statvfs vrij {};
    const bool genoeg =
        fstatvfs(fd, &vrij) != 0 || static_cast<unsigned long long>(vrij.f_bavail) * vrij.f_frsize >= hoofd;
    const int ruimte = genoeg ? posix_fallocate(fd, 0, static_cast<off_t>(hoofd)) : ENOSPC;
    if (ruimte != 0) {
      close(fd);
      Fout = Vertaal("Te weinig ruimte voor de resultaten in") + " " + map.string() + " (" +
             std::to_string(hoofd / (1024 * 1024)) + " MB): " + Reden(ruimte);
      return nullptr;
    }
    void* p = mmap(nullptr, hoofd, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    const int e = errno;
    if (p == MAP_FAILED) {
      close(fd);
      Fout = GeenGeheugen(e);
      return nullptr;
    }
    // Kept open: windows are written into the file through it.
    o->bestandFd_ = fd;
    o->basis_ = p;
    o->bytes_ = hoofd;
  }
  auto* at = static_cast<char*>(o->basis_);
  auto* apartAt = static_cast<char*>(o->einden_);
  for (int k = 0; k < static_cast<int>(TLSSlotSoort::Aantal); ++k) {
    const auto s = static_cast<TLSSlotSoort>(k);
    TGebied& g = o->gebieden_[k];
    const bool hier = !Apart(k, InBestand);
    g.Begin = reinterpret_cast<float*>(hier ? at : apartAt);
    g.Slots = Slots(s, Aantallen);
    g.SlotFloats = SlotFloats(s, o->lengte_, InBestand);
    g.Stap = Stap(k, o->lengte_, InBestand);
    if (hier)
      at += bytes[k];
    else
      apartAt += bytes[k];
    // The series the writers look after: every region's but the branch ends' and the taps'.
    if (InHetBestand(k, true)) {
      g.EersteEenheid = static_cast<std::ptrdiff_t>(o->eenheden_);
      o->eenheden_ += g.Slots * Reeksen(s);
    }
  }
  o->beschreven_ = std::make_unique<std::atomic<uint8_t>[]>(o->eenheden_);
  o->stap_ = Stap(static_cast<int>(TLSSlotSoort::Knoop), o->lengte_, InBestand);
  return o;
}

TLSOpslag::~TLSOpslag() {
  SluitBuffers();
  if (basis_ != nullptr) munmap(basis_, bytes_);
  if (einden_ != nullptr) munmap(einden_, eindBytes_);
  if (bestandFd_ >= 0) close(bestandFd_);
}

TLSSlot TLSOpslag::Neem(TLSSlotSoort Soort) {
  const int k = static_cast<int>(Soort);
  if (k < 0 || k >= static_cast<int>(TLSSlotSoort::Aantal)) return {};
  TGebied& g = gebieden_[k];
  if (g.SlotFloats == 0) return {};
  const std::size_t slot = g.Volgend.fetch_add(1);
  if (slot >= g.Slots) return {};
  // A branch end keeps its series and bits together: few ends write, and those write all of them.
  if (Soort == TLSSlotSoort::Einde || Soort == TLSSlotSoort::Trap) return {g.Begin + slot * g.SlotFloats, lengte_};
  return {g.Begin + slot * g.Stap, g.Slots * g.Stap};
}

void TLSOpslag::NeemPaginas(std::vector<const float*> Reeksen, std::size_t Deel, std::size_t Delen) {
#if defined(MADV_POPULATE_WRITE)
  if (bestand_ || basis_ == nullptr || Delen == 0 || Deel >= Delen) return;
  // The series' pages as ranges in increasing order, those that touch joined.
  std::erase_if(Reeksen, [this](const float* p) { return EenheidVan(p) < 0; });
  std::sort(Reeksen.begin(), Reeksen.end());
  const auto pagina = [](std::uintptr_t a) { return a / Pagina * Pagina; };
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> stukken;
  for (const float* p : Reeksen) {
    const auto van = pagina(reinterpret_cast<std::uintptr_t>(p));
    const auto tot = pagina(reinterpret_cast<std::uintptr_t>(p + lengte_) + Pagina - 1);
    if (!stukken.empty() && van <= stukken.back().second)
      stukken.back().second = std::max(stukken.back().second, tot);
    else
      stukken.emplace_back(van, tot);
  }
  // This part's share of the bytes, from and to a 2 MB boundary.
  std::size_t alle = 0;
  for (const auto& [van, tot] : stukken) alle += tot - van;
  constexpr std::size_t Groot = std::size_t{2} << 20;
  const auto grens = [&](std::size_t deel) {
    std::size_t rest = alle / Delen * deel + std::min(deel, alle % Delen);
    for (const auto& [van, tot] : stukken) {
      if (rest < tot - van) return (van + rest + Groot - 1) / Groot * Groot;
      rest -= tot - van;
    }
    return std::numeric_limits<std::uintptr_t>::max();
  };
  const std::uintptr_t begin = Deel == 0 ? 0 : grens(Deel), end = grens(Deel + 1);
  for (const auto& [van, tot] : stukken) {
    const std::uintptr_t a = std::max(van, begin), b = std::min(tot, end);
    // Only a hint: where the system refuses, the writes take the pages as before.
    if (a < b) madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
  }
#else
  (void)Reeksen;
  (void)Deel;
  (void)Delen;
#endif
}

std::size_t TLSOpslag::VensterBytes() const { return eenheden_ * VensterMomenten * sizeof(float); }

void TLSOpslag::SluitBuffers() {
  for (const auto& v : vensters_)
    if (v->Buffer != nullptr) munmap(v->Buffer, VensterBytes());
  vensters_.clear();
}

bool TLSOpslag::OpenVensters(std::size_t Aantal, std::string& Fout) {
  if (!bestand_ || bestandFd_ < 0 || eenheden_ == 0 || Aantal == 0 || !vensters_.empty()) return false;
  const std::size_t bytes = VensterBytes();
  for (std::size_t k = 0; k < Aantal; ++k) {
    auto v = std::make_unique<TVenster>();
    void* p = Anoniem(bytes);
    if (p == MAP_FAILED) {
      Fout = GeenGeheugen(errno);
      SluitBuffers();
      return false;
    }
    v->Buffer = static_cast<float*>(p);
    v->Vuil = std::make_unique<std::atomic<uint8_t>[]>(eenheden_);
    vensters_.push_back(std::move(v));
  }
  schrijfFout_.clear();
  return true;
}

std::ptrdiff_t TLSOpslag::EenheidVan(const float* p) const {
  for (const TGebied& g : gebieden_) {
    if (g.EersteEenheid < 0 || g.Stap == 0 || p < g.Begin || p >= g.Begin + g.Slots * g.SlotFloats) continue;
    return g.EersteEenheid + (p - g.Begin) / static_cast<std::ptrdiff_t>(g.Stap);
  }
  return -1;
}

TLSOpslag::TVensterPlek TLSOpslag::Venster(std::size_t i, const std::atomic<bool>& Stop) {
  if (vensters_.empty() || i >= lengte_) return {};
  const std::size_t nummer = i / VensterMomenten;
  TVenster& v = *vensters_[nummer % vensters_.size()];
  if (v.Nummer.load(std::memory_order_acquire) != static_cast<int64_t>(nummer)) {
    std::unique_lock<std::mutex> lock(lock_);
    // An earlier window still holds the place until all its moments are in the file.
    while (v.Nummer.load() != static_cast<int64_t>(nummer)) {
      if (v.Nummer.load() < 0) {
        v.Nummer.store(static_cast<int64_t>(nummer));
        break;
      }
      if (Stop.load()) return {};
      vrij_.wait_for(lock, std::chrono::milliseconds(50));
    }
  }
  return {v.Buffer + i % VensterMomenten, v.Vuil.get()};
}

void TLSOpslag::Klaar(std::size_t i, std::size_t Momenten) {
  if (vensters_.empty() || i >= lengte_) return;
  const std::size_t nummer = i / VensterMomenten;
  TVenster& v = *vensters_[nummer % vensters_.size()];
  // A moment whose window was never taken (the run stopped while it waited) counts for none.
  if (v.Nummer.load() != static_cast<int64_t>(nummer)) return;
  const std::size_t alle = std::min(VensterMomenten, lengte_ - nummer * VensterMomenten);
  if (v.Gedaan.fetch_add(Momenten) + Momenten != alle) return;
  std::string fout;
  const bool goed = SchrijfVenster(v, fout);
  const std::lock_guard<std::mutex> lock(lock_);
  if (!goed && schrijfFout_.empty()) schrijfFout_ = fout;
  v.Nummer.store(-1);
  vrij_.notify_all();
}

bool TLSOpslag::SchrijfVenster(TVenster& v, std::string& Fout) {
  const std::size_t W = VensterMomenten;
  const auto nummer = static_cast<std::size_t>(v.Nummer.load());
  bool goed = true;
  for (std::size_t j = 0; j < eenheden_; ++j) {
    if (v.Vuil[j].load(std::memory_order_relaxed) == 0) continue;
    float* van = v.Buffer + j * W;
    // Whole pages: the series' window begins on a page of the file and takes W floats of it.
    const auto* data = reinterpret_cast<const char*>(van);
    std::size_t over = W * sizeof(float);
    auto plaats = static_cast<off_t>((j * stap_ + nummer * W) * sizeof(float));
    while (goed && over > 0) {
      const ssize_t n = pwrite(bestandFd_, data, over, plaats);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        Fout = Vertaal("De resultaten konden niet in het tijdelijke bestand worden geschreven") + ": " +
               Reden(n < 0 ? errno : EIO);
        goed = false;
        break;
      }
      data += n;
      over -= static_cast<std::size_t>(n);
      plaats += n;
    }
    std::memset(van, 0, W * sizeof(float));
    v.Vuil[j].store(0, std::memory_order_relaxed);
  }
  v.Gedaan.store(0);
  return goed;
}

bool TLSOpslag::SluitVensters(std::string& Fout) {
  if (vensters_.empty()) return true;
  for (const auto& v : vensters_) {
    if (v->Nummer.load() < 0) continue;
    std::string fout;
    if (!SchrijfVenster(*v, fout) && schrijfFout_.empty()) schrijfFout_ = fout;
    v->Nummer.store(-1);
  }
  SluitBuffers();
  Fout = schrijfFout_;
  return schrijfFout_.empty();
}

uint64_t MachineGeheugen() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
}

}  // namespace wexa
