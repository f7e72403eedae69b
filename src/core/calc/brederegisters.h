// The 512-bit registers, for the few inner loops whose values are independent of each other:
// each lane makes the products and sums a plain loop makes for its own value, in the same order,
// so the results are the same to the bit whether the processor has the registers or not. A
// function that uses them carries WEXA_WIDE_REGISTERS and is called only where WideRegisters
// says the processor has them; with GCC such a function also forms no fused multiply-adds,
// which would change the bits of the products and sums.
#pragma once

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#define WEXA_HAS_WIDE_REGISTERS 1
#if defined(__clang__)
#define WEXA_WIDE_REGISTERS __attribute__((target("avx512f,avx512dq")))
#else
#define WEXA_WIDE_REGISTERS __attribute__((target("avx512f,avx512dq"), optimize("fp-contract=off")))
#endif

// Around the functions that use them: GCC's own 512-bit headers start some registers undefined
// on purpose.
#if defined(__clang__)
#define WEXA_WIDE_REGISTERS_BEGIN
#define WEXA_WIDE_REGISTERS_END
#else
#define WEXA_WIDE_REGISTERS_BEGIN                                                                  \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wuninitialized\"")          \
      _Pragma("GCC diagnostic ignored \"-Wmaybe-uninitialized\"")
#define WEXA_WIDE_REGISTERS_END _Pragma("GCC diagnostic pop")
#endif

namespace wexa {
inline const bool WideRegisters = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
}  // namespace wexa

#else

#define WEXA_HAS_WIDE_REGISTERS 0
namespace wexa {
inline constexpr bool WideRegisters = false;
}  // namespace wexa

#endif
