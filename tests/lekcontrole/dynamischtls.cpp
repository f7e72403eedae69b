// The leak check at the end of a program whose thread holds a thread-local block of an opened
// library that malloc placed 16 bytes past a page boundary, the block holding the only pointer to
// an object: the check must neither die in its tracer nor report that object. Given "lek", a
// thread that has ended drops an object of 77 bytes, which the check must report.
// Usage: dynamischtls <library> [lek]. Exit code 77 when no block came to lie at such a place.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using TBlok = void** (*)();
TBlok blok = nullptr;
std::atomic<bool> geplaatst{false};

// Allocates blocks of the size of the library's until the next one starts a page, so that the
// library's block (allocated on first use) most likely lands 16 bytes past it.
__attribute__((noinline)) std::vector<void*> VulTotPagina() {
  std::vector<void*> vulling;
  for (int i = 0; i < 512; ++i) {
    void* p = malloc(16);
    vulling.push_back(p);
    if (((reinterpret_cast<uintptr_t>(p) + 32) & 0xfff) == 0x10) break;
  }
  return vulling;
}

// The block of this thread, which gets the only pointer to an object of 40 bytes.
__attribute__((noinline)) bool Vul() {
  void** b = blok();
  b[0] = malloc(40);
  if ((reinterpret_cast<uintptr_t>(b) & 0xfff) == 0x10) return true;
  free(b[0]);
  b[0] = nullptr;
  return false;
}

// Overwrites the stack the calls above left, so that no copy of the pointer stays on it.
__attribute__((noinline)) void Wis() {
  volatile char stapel[8192];
  memset(const_cast<char*>(stapel), 0, sizeof stapel);
}

void* Probeer(void*) {
  std::vector<void*> vulling = VulTotPagina();
  const bool raak = Vul();
  for (void* p : vulling) free(p);
  vulling = {};
  if (!raak) return nullptr;
  Wis();
  geplaatst = true;
  for (;;) pause();  // alive at the check, its block with it
}

std::atomic<void*> weg{nullptr};

void* Lek(void*) {
  weg = malloc(77);
  weg = nullptr;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* bibliotheek = dlopen(argv[1], RTLD_NOW);
  if (!bibliotheek) {
    fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  blok = reinterpret_cast<TBlok>(dlsym(bibliotheek, "wexa_tls_blok"));
  if (!blok) return 2;
  for (int i = 0; i < 200 && !geplaatst; ++i) {
    pthread_t t;
    if (pthread_create(&t, nullptr, Probeer, nullptr) != 0) return 2;
    while (!geplaatst && pthread_tryjoin_np(t, nullptr) != 0) usleep(100);
    if (geplaatst) pthread_detach(t);
  }
  if (argc > 2 && strcmp(argv[2], "lek") == 0) {
    pthread_t t;
    if (pthread_create(&t, nullptr, Lek, nullptr) != 0 || pthread_join(t, nullptr) != 0) return 2;
  }
  if (!geplaatst) {
    fprintf(stderr, "no thread-local block came to lie 16 bytes past a page boundary\n");
    return 77;
  }
  fprintf(stderr, "a thread-local block lies 16 bytes past a page boundary\n");
  return 0;
}
