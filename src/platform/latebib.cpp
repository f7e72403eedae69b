/*
 * Loads the first shared library in a list of names that dlopen accepts, then looks up functions
 * in it by name. The first failed load's message stays in fout_ unless a later name succeeds.
 */
#include "platform/latebib.h"

#include <dlfcn.h>

namespace wexa {

TLateBibliotheek::TLateBibliotheek(std::initializer_list<const char*> namen) {
  for (const char* naam : namen) {
    // Local: its names serve only the functions bound here, never another library's calls.
    handle_ = ::dlopen(naam, RTLD_NOW | RTLD_LOCAL);
    if (handle_ != nullptr) {
      fout_.clear();
      return;
    }
    if (fout_.empty()) {
      const char* waarom = ::dlerror();
      fout_ = waarom != nullptr ? waarom : std::string(naam) + ": not loadable";
    }
  }
}

void* TLateBibliotheek::Zoek(const char* naam) {
  if (handle_ == nullptr) return nullptr;
  ::dlerror();
  void* f = ::dlsym(handle_, naam);
  // A message already in fout_ is kept, so the first missing function is the one reported.
  if (f == nullptr && fout_.empty()) {
    const char* waarom = ::dlerror();
    fout_ = waarom != nullptr ? waarom : std::string(naam) + ": not found";
  }
  return f;
}

}  // namespace wexa
