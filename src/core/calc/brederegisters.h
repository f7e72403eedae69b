// The 256- and 512-bit registers, for the few inner loops whose values are independent of each
// other: each lane makes the products and sums a plain loop makes for its own value, in the same
// order, so the results are the same to the bit whatever registers the processor has. A function
// that uses them carries WEXA_REGISTERS_256 or WEXA_REGISTERS_512 and is called only where
// Registers (registerbreedte.h) says the processor has them. Such a function forms no fused
// multiply-adds, which would change the bits of the products and sums: its target does not
// include them, and with GCC it is also compiled without contraction, for a build whose own
// target has them. (Clang contracts only within one expression, and the intrinsics are calls.)
//
// The kernels' code lies in the namespace WEXA_REGISTERS_VARIANT, so that a build of them on an
// emulation of the registers (WEXA_REGISTERS_EMULATED names the header that provides it; a test
// program of the kernels uses one to run every width on any processor) lives beside the native
// one in a program.
#pragma once

#include "core/calc/registerbreedte.h"

#if defined(WEXA_REGISTERS_EMULATED)
#include WEXA_REGISTERS_EMULATED

#define WEXA_HAS_WIDE_REGISTERS 1
#define WEXA_REGISTERS_VARIANT emulated
#define WEXA_REGISTERS_256
#define WEXA_REGISTERS_512
#define WEXA_WIDE_REGISTERS_BEGIN
#define WEXA_WIDE_REGISTERS_END

#elif defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>

#define WEXA_HAS_WIDE_REGISTERS 1
#define WEXA_REGISTERS_VARIANT native
#if defined(__clang__)
#define WEXA_REGISTERS_256 __attribute__((target("avx2")))
#define WEXA_REGISTERS_512 __attribute__((target("avx512f,avx512dq")))
#else
#define WEXA_REGISTERS_256 __attribute__((target("avx2"), optimize("fp-contract=off")))
#define WEXA_REGISTERS_512 __attribute__((target("avx512f,avx512dq"), optimize("fp-contract=off")))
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

#else

#define WEXA_HAS_WIDE_REGISTERS 0
#define WEXA_REGISTERS_VARIANT native

#endif

#if WEXA_HAS_WIDE_REGISTERS
namespace wexa {
inline namespace WEXA_REGISTERS_VARIANT {
WEXA_WIDE_REGISTERS_BEGIN

// The complex products a·b lane by lane, each part rounded as MultiplyComplex rounds it (its two
// products, then their difference or sum): a holds complexes (re, im, re, im ...), bRe (b.re,
// b.re) and bIm (b.im, b.im) of each lane's b.
WEXA_REGISTERS_512 inline __m512d Products512(__m512d a, __m512d bRe, __m512d bIm) {
  constexpr __mmask8 Real = 0x55;  // the real parts' lanes
  const __m512d p1 = _mm512_mul_pd(a, bRe);                           // (a.re b.re, a.im b.re)
  const __m512d p2 = _mm512_mul_pd(_mm512_permute_pd(a, 0x55), bIm);  // (a.im b.im, a.re b.im)
  return _mm512_mask_sub_pd(_mm512_add_pd(p1, p2), Real, p1, p2);
}
WEXA_REGISTERS_256 inline __m256d Products256(__m256d a, __m256d bRe, __m256d bIm) {
  const __m256d p1 = _mm256_mul_pd(a, bRe);
  const __m256d p2 = _mm256_mul_pd(_mm256_permute_pd(a, 0x5), bIm);
  return _mm256_addsub_pd(p1, p2);  // the real parts' lanes p1 - p2, the imaginary ones p1 + p2
}

WEXA_WIDE_REGISTERS_END
}  // namespace WEXA_REGISTERS_VARIANT
}  // namespace wexa
#endif
