#include "core/calc/lsopslag.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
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

// The floats of a slot of L moments: its series, and for a branch end the bits of the moments at
// which it wrote its own values (two floats a word).
std::size_t SlotFloats(TLSSlotSoort s, std::size_t L) {
  const std::size_t n = Reeksen(s) * L;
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
bool Regio(int32_t lengte, const TLSOpslag::TAantallen& a, std::size_t bytes[], std::size_t& total) {
  total = 0;
  const auto L = static_cast<std::size_t>(lengte > 0 ? lengte : 0);
  constexpr std::size_t max = std::numeric_limits<std::size_t>::max() / 4;
  for (int k = 0; k < static_cast<int>(TLSSlotSoort::Aantal); ++k) {
    const auto s = static_cast<TLSSlotSoort>(k);
    const std::size_t slots = Slots(s, a), per = SlotFloats(s, L);
    if (per != 0 && slots > max / per / sizeof(float)) return false;
    bytes[k] = OpPagina(slots * per * sizeof(float));
    if (bytes[k] > max - total) return false;
    total += bytes[k];
  }
  return true;
}

std::string Reden(int e) { return std::strerror(e); }

// The branch ends' region is always in memory: an end takes its slot only where its voltage is
// not its node's (an open end, a switch), so most of it is never written.
bool InHetBestand(int k) { return k != static_cast<int>(TLSSlotSoort::Einde); }

void* Anoniem(std::size_t bytes) {
  return mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
}

}  // namespace

std::size_t TLSOpslag::Grootte(int32_t Lengte, const TAantallen& Aantallen) {
  std::size_t bytes[static_cast<int>(TLSSlotSoort::Aantal)]{}, total = 0;
  if (!Regio(Lengte, Aantallen, bytes, total)) return std::numeric_limits<std::size_t>::max();
  return total - bytes[static_cast<int>(TLSSlotSoort::Einde)];
}

std::shared_ptr<TLSOpslag> TLSOpslag::Maak(int32_t Lengte, const TAantallen& Aantallen, bool InBestand,
                                           const std::string& Map, std::string& Fout) {
  std::size_t bytes[static_cast<int>(TLSSlotSoort::Aantal)]{}, total = 0;
  if (!Regio(Lengte, Aantallen, bytes, total)) {
    Fout = Vertaal("De resultaten van deze berekening passen niet in het geheugen.");
    return nullptr;
  }
  std::shared_ptr<TLSOpslag> o(new TLSOpslag());
  o->lengte_ = static_cast<std::size_t>(Lengte > 0 ? Lengte : 0);
  o->bestand_ = InBestand;
  const std::size_t einden = bytes[static_cast<int>(TLSSlotSoort::Einde)];
  const std::size_t hoofd = total - einden;
  if (einden > 0) {
    void* p = Anoniem(einden);
    if (p == MAP_FAILED) {
      Fout = Vertaal("Geen geheugen voor de resultaten van deze berekening") + ": " + Reden(errno);
      return nullptr;
    }
    o->einden_ = p;
    o->eindBytes_ = einden;
  }
  if (hoofd > 0 && !InBestand) {
    void* p = Anoniem(hoofd);
    if (p == MAP_FAILED) {
      Fout = Vertaal("Geen geheugen voor de resultaten van deze berekening") + ": " + Reden(errno);
      return nullptr;
    }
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
    close(fd);
    if (p == MAP_FAILED) {
      Fout = Vertaal("Geen geheugen voor de resultaten van deze berekening") + ": " + Reden(e);
      return nullptr;
    }
    o->basis_ = p;
    o->bytes_ = hoofd;
  }
  auto* at = static_cast<char*>(o->basis_);
  for (int k = 0; k < static_cast<int>(TLSSlotSoort::Aantal); ++k) {
    const auto s = static_cast<TLSSlotSoort>(k);
    TGebied& g = o->gebieden_[k];
    g.Begin = reinterpret_cast<float*>(InHetBestand(k) ? at : static_cast<char*>(o->einden_));
    g.Slots = Slots(s, Aantallen);
    g.SlotFloats = SlotFloats(s, o->lengte_);
    if (InHetBestand(k)) at += bytes[k];
  }
  return o;
}

TLSOpslag::~TLSOpslag() {
  if (basis_ != nullptr) munmap(basis_, bytes_);
  if (einden_ != nullptr) munmap(einden_, eindBytes_);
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
  return {g.Begin + slot * lengte_, g.Slots * lengte_};
}

uint64_t MachineGeheugen() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(size);
}

}  // namespace wexa
