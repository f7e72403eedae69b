#include "gui/map/glstuurprogramma.h"

#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define WEXA_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WEXA_LEAK_CHECK 1
#endif

#ifdef WEXA_LEAK_CHECK
#include <dlfcn.h>
#include <link.h>
#endif

namespace wexa {

#ifdef WEXA_LEAK_CHECK
namespace {

// The driver's modules among those loaded: Mesa's GLX library and the DRI drivers.
int VoegStuurprogrammaToe(dl_phdr_info* info, size_t, void* data) {
  const char* naam = info->dlpi_name;
  if (naam && *naam && (std::strstr(naam, "/dri/") || std::strstr(naam, "libGLX_mesa") || std::strstr(naam, "libgallium")))
    static_cast<std::vector<std::string>*>(data)->emplace_back(naam);
  return 0;
}

}  // namespace
#endif

std::vector<std::string> HoudGLStuurprogrammaGeladen() {
  std::vector<std::string> gehouden;
#ifdef WEXA_LEAK_CHECK
  std::vector<std::string> geladen;
  dl_iterate_phdr(VoegStuurprogrammaToe, &geladen);
  // A second handle that is never closed, opened as "never unload": the module stays until the
  // process ends, whatever the window system closes.
  for (const std::string& pad : geladen)
    if (dlopen(pad.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) gehouden.push_back(pad);
#endif
  return gehouden;
}

bool IsLekcontroleBuild() {
#ifdef WEXA_LEAK_CHECK
  return true;
#else
  return false;
#endif
}

}  // namespace wexa
