#include "core/calc/registerbreedte.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace wexa {

TRegisters DetectRegisters() {
  TRegisters width = TRegisters::Plain;
#if defined(WEXA_REGISTERS_EMULATED)
  // A build whose kernels all run on the emulation of the registers has every width.
  width = TRegisters::Wide512;
#elif defined(__GNUC__) && defined(__x86_64__)
  // This runs among the program's static constructors, which may come before the detection's
  // own: it is asked to run first. The features are those the system also saves the registers
  // of (the detection looks at what the system enabled, not only at the processor).
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) width = TRegisters::Wide256;
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq")) width = TRegisters::Wide512;
#endif
  if (const char* asked = std::getenv("WEXA_REGISTERS")) {
    if (std::strcmp(asked, "plain") == 0) width = TRegisters::Plain;
    if (std::strcmp(asked, "256") == 0) width = std::min(width, TRegisters::Wide256);
  }
  return width;
}

const char* RegistersName(TRegisters Width) {
  switch (Width) {
    case TRegisters::Wide256: return "256-bit";
    case TRegisters::Wide512: return "512-bit";
    default: return "plain";
  }
}

}  // namespace wexa
