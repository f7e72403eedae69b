#include "core/calc/registerbreedte.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace wexa {

TRegisters DetectProcessorRegisters() {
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
  return width;
}

TRegisters CapRegisters(TRegisters Processor, const char* Asked) {
  if (Asked != nullptr && std::strcmp(Asked, "plain") == 0) return TRegisters::Plain;
  if (Asked != nullptr && std::strcmp(Asked, "256") == 0) return std::min(Processor, TRegisters::Wide256);
  return Processor;
}

std::string WhyRegistersDoNotRun(TRegisters Width, TRegisters Processor, TRegisters Capped) {
  if (Width <= Capped) return {};
  if (Width > Processor) return std::string("this processor runs no ") + RegistersName(Width) + " registers";
  return std::string("WEXA_REGISTERS caps the registers at ") + RegistersName(Capped);
}

const char* RegistersName(TRegisters Width) {
  switch (Width) {
    case TRegisters::Wide256: return "256-bit";
    case TRegisters::Wide512: return "512-bit";
    default: return "plain";
  }
}

}  // namespace wexa
