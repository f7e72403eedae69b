#include "core/calc/lsopslag.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "eigenmap.h"

namespace wexa {
namespace {

// The value a test writes into series u at moment i; series u % 5 == 0 stay zero.
float Waarde(std::ptrdiff_t u, std::size_t i) {
  return u % 5 == 0 ? 0.0f : static_cast<float>(u) * 10000.0f + static_cast<float>(i) + 0.5f;
}

struct TBlok {
  std::shared_ptr<TLSOpslag> o;
  std::vector<TLSSlot> slots;  // every node's and branch's slot
  std::vector<std::size_t> reeksen;
  explicit TBlok(int32_t lengte, bool inBestand) {
    TLSOpslag::TAantallen a;
    a.Knopen = 7;
    a.Takken = 6;
    std::string fout;
    static const test::TEigenMap map("lsopslag");
    o = TLSOpslag::Maak(lengte, a, inBestand, map.Path().string(), fout);
    if (o == nullptr) throw std::runtime_error(fout);
    for (std::size_t k = 0; k < a.Knopen; ++k) {
      slots.push_back(o->Neem(TLSSlotSoort::Knoop));
      reeksen.push_back(LSKnoopReeksen);
    }
    for (std::size_t k = 0; k < a.Takken; ++k) {
      slots.push_back(o->Neem(TLSSlotSoort::Tak));
      reeksen.push_back(LSTakReeksen);
    }
  }
  // Every series of the slots, by its number in the block.
  std::vector<std::pair<std::ptrdiff_t, const float*>> Reeksen() const {
    std::vector<std::pair<std::ptrdiff_t, const float*>> all;
    for (std::size_t s = 0; s < slots.size(); ++s)
      for (std::size_t q = 0; q < reeksen[s]; ++q) all.emplace_back(o->EenheidVan(slots[s].Reeks(q)), slots[s].Reeks(q));
    return all;
  }
};

// Every series of the nodes and branches has a number of its own, the same for each of its
// floats; a branch end's floats have none.
TEST(LSOpslagEenheden, EachSeriesItsOwnNumberInMemoryAndInAFile) {
  for (const bool inBestand : {false, true}) {
    TBlok b(1500, inBestand);
    std::set<std::ptrdiff_t> seen;
    for (const auto& [u, p] : b.Reeksen()) {
      ASSERT_GE(u, 0);
      EXPECT_TRUE(seen.insert(u).second) << u;
      EXPECT_EQ(b.o->EenheidVan(p + 1499), u);
    }
    const TLSSlot end = b.o->Neem(TLSSlotSoort::Einde);
    ASSERT_NE(end.Begin, nullptr);
    EXPECT_EQ(b.o->EenheidVan(end.Begin), -1);
  }
}

// Workers that write chunks of moments out of order through two windows of a block in a file
// leave every series as writing them straight in would: the windows go into the file as they
// fill, the last partial one when they are closed, and series that stay zero are never written.
TEST(LSOpslagVensters, MomentsOfSeveralWorkersReachTheFileAsWritten) {
  constexpr std::size_t L = 3 * TLSOpslag::VensterMomenten + 300, Brok = 100, W = TLSOpslag::VensterMomenten;
  TBlok b(static_cast<int32_t>(L), true);
  std::string fout;
  ASSERT_TRUE(b.o->OpenVensters(2, fout)) << fout;
  const auto reeksen = b.Reeksen();
  std::atomic<std::size_t> volgend{0};
  std::atomic<bool> stop{false};
  const auto werk = [&] {
    for (std::size_t c = volgend.fetch_add(1); c * Brok < L; c = volgend.fetch_add(1))
      for (std::size_t i = c * Brok; i < std::min(L, (c + 1) * Brok); ++i) {
        const TLSOpslag::TVensterPlek plek = b.o->Venster(i, stop);
        ASSERT_NE(plek.Begin, nullptr);
        for (const auto& [u, p] : reeksen) {
          const float x = Waarde(u, i);
          if (x == 0.0f) continue;
          plek.Begin[static_cast<std::size_t>(u) * W] = x;
          plek.Vuil[u].store(1);
        }
        b.o->Klaar(i, 1);
      }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) threads.emplace_back(werk);
  for (std::thread& t : threads) t.join();
  ASSERT_TRUE(b.o->SluitVensters(fout)) << fout;
  EXPECT_FALSE(b.o->VenstersOpen());
  std::size_t wrong = 0;
  for (const auto& [u, p] : reeksen)
    for (std::size_t i = 0; i < L; ++i) {
      const float x = Waarde(u, i);
      if (std::memcmp(&p[i], &x, sizeof x) != 0) ++wrong;
    }
  EXPECT_EQ(wrong, 0u);
}

// A worker that waits for a window an unfinished earlier one still holds gives up when the run
// stops, and closing the windows still puts what was written into the file.
TEST(LSOpslagVensters, AWaitForAWindowEndsWhenTheRunStops) {
  TBlok b(static_cast<int32_t>(3 * TLSOpslag::VensterMomenten), true);
  std::string fout;
  ASSERT_TRUE(b.o->OpenVensters(1, fout));
  const std::ptrdiff_t u = b.o->EenheidVan(b.slots[0].Reeks(0));
  std::atomic<bool> stop{false};
  const TLSOpslag::TVensterPlek first = b.o->Venster(0, stop);
  ASSERT_NE(first.Begin, nullptr);
  first.Begin[static_cast<std::size_t>(u) * TLSOpslag::VensterMomenten] = 7.0f;
  first.Vuil[u].store(1);
  b.o->Klaar(0, 1);
  std::atomic<bool> gaveUp{false};
  std::thread later([&] { gaveUp = b.o->Venster(TLSOpslag::VensterMomenten, stop).Begin == nullptr; });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  stop.store(true);
  later.join();
  EXPECT_TRUE(gaveUp);
  ASSERT_TRUE(b.o->SluitVensters(fout)) << fout;
  EXPECT_EQ(b.slots[0].Reeks(0)[0], 7.0f);
  EXPECT_EQ(b.slots[0].Reeks(0)[1], 0.0f);
}

// Whether the page at p is in memory.
bool InMemory(const void* p) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  unsigned char in = 0;
  void* at = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) / page * page);
  return mincore(at, page, &in) == 0 && (in & 1) != 0;
}

// The system takes pages ahead when asked (and does not back every page with 2 MB of them).
bool TakesPagesAhead() {
  std::ifstream thp("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(thp, modes);
  if (modes.find("[always]") != std::string::npos) return false;
#if defined(MADV_POPULATE_WRITE)
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  void* p = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return false;
  const bool taken = madvise(p, page, MADV_POPULATE_WRITE) == 0;
  munmap(p, page);
  return taken;
#else
  return false;
#endif
}

// The parts of three workers together take every page of the series given, still zero, and no
// page that lies wholly in a series not given (which no moment writes, and which takes no memory).
TEST(LSOpslagPaginas, TheWorkersPartsTakeThePagesOfTheSeriesGivenAndNoOther) {
  if (!TakesPagesAhead()) GTEST_SKIP() << "the system takes no pages ahead";
  TBlok b(40000, false);
  std::vector<const float*> given, other;
  for (const auto& [u, p] : b.Reeksen()) (u % 3 == 0 ? other : given).push_back(p);
  std::vector<std::thread> workers;
  for (std::size_t k = 0; k < 3; ++k) workers.emplace_back([&b, &given, k] { b.o->NeemPaginas(given, k, 3); });
  for (std::thread& t : workers) t.join();
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / sizeof(float);
  std::size_t missing = 0, taken = 0;
  for (const float* p : given)
    for (std::size_t i = 0; i < 40000; i += page) missing += InMemory(p + i) ? 0 : 1;
  for (const float* p : other)
    for (std::size_t i = 2 * page; i + 2 * page < 40000; i += page) taken += InMemory(p + i) ? 1 : 0;
  EXPECT_EQ(missing, 0u);
  EXPECT_EQ(taken, 0u);
  for (const float* p : given) EXPECT_EQ(p[39999], 0.0f);
}

}  // namespace
}  // namespace wexa
