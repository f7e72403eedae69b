// The 256- and 512-bit registers' operations in portable code, lane by lane (each arithmetic
// lane an IEEE operation of its own, as the processor's instructions round it), for a build of
// the wide kernels that runs on any processor: the operations the kernels use under their own
// names, from the SIMDe headers and, for the few those lack, from the shims below. A masked read
// or write touches the lanes its mask selects alone, as the processor's does (an address
// sanitizer sees any other), and a read or write past the cache checks the alignment the
// instruction needs.
#pragma once

#include <cassert>
#include <cstdint>
#include <cstring>

#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/avx512.h>

// The emulation's registers carry attributes that a template argument drops; the shims below
// take them by their bytes alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wignored-attributes"

namespace wexa::registeremulatie {

// The lanes of a register as an array of T, and back.
template <class T, class V>
struct TLanes {
  static constexpr int N = sizeof(V) / sizeof(T);
  T v[N];
  explicit TLanes(const V& r) { std::memcpy(v, &r, sizeof r); }
  TLanes() : v{} {}
  V Register() const {
    V r;
    std::memcpy(&r, v, sizeof r);
    return r;
  }
};

inline simde__m512d ZeroExtend(simde__m128d a) {
  TLanes<uint64_t, simde__m512d> r;
  std::memcpy(r.v, &a, sizeof a);
  return r.Register();
}

inline simde__m512d MoveDup(simde__m512d a) {
  TLanes<uint64_t, simde__m512d> r(a);
  for (int i = 0; i < 8; i += 2) r.v[i + 1] = r.v[i];
  return r.Register();
}

// Within each pair of lanes, lane i takes lane (i & ~1) + bit i of control.
inline simde__m512d Permute(simde__m512d a, int control) {
  const TLanes<uint64_t, simde__m512d> from(a);
  TLanes<uint64_t, simde__m512d> r;
  for (int i = 0; i < 8; ++i) r.v[i] = from.v[(i & ~1) + ((control >> i) & 1)];
  return r.Register();
}

inline simde__m128d Extract(simde__m512d a, int which) {
  const TLanes<uint64_t, simde__m512d> from(a);
  simde__m128d r;
  std::memcpy(&r, &from.v[2 * (which & 3)], sizeof r);
  return r;
}

template <class T, class V>
V MaskedLoad(unsigned mask, const void* p, V zero) {
  TLanes<T, V> r(zero);
  for (int i = 0; i < TLanes<T, V>::N; ++i)
    if ((mask >> i) & 1U) std::memcpy(&r.v[i], static_cast<const char*>(p) + i * sizeof(T), sizeof(T));
  return r.Register();
}

template <class T, class V>
void MaskedStore(void* p, unsigned mask, V a) {
  const TLanes<T, V> from(a);
  for (int i = 0; i < TLanes<T, V>::N; ++i)
    if ((mask >> i) & 1U) std::memcpy(static_cast<char*>(p) + i * sizeof(T), &from.v[i], sizeof(T));
}

inline simde__m512i MaskedGather(simde__m512i src, unsigned mask, simde__m512i offsets, const void* base, int scale) {
  const TLanes<int32_t, simde__m512i> at(offsets);
  TLanes<int32_t, simde__m512i> r(src);
  for (int i = 0; i < 16; ++i)
    if ((mask >> i) & 1U)
      std::memcpy(&r.v[i], static_cast<const char*>(base) + static_cast<std::ptrdiff_t>(at.v[i]) * scale, 4);
  return r.Register();
}

// A write past the cache, to an address on the register's width.
template <class V>
void Stream(void* p, V a) {
  assert(reinterpret_cast<std::uintptr_t>(p) % sizeof a == 0);
  std::memcpy(p, &a, sizeof a);
}

inline simde__mmask16 MaskedNotEqual(simde__mmask16 mask, simde__m512i a, simde__m512i b) {
  const TLanes<int32_t, simde__m512i> x(a), y(b);
  unsigned r = 0;
  for (int i = 0; i < 16; ++i)
    if (((mask >> i) & 1U) && x.v[i] != y.v[i]) r |= 1U << i;
  return static_cast<simde__mmask16>(r);
}

// Whether a & b has no bit set.
inline int TestZero(simde__m256i a, simde__m256i b) {
  const TLanes<uint64_t, simde__m256i> x(a), y(b);
  uint64_t any = 0;
  for (int i = 0; i < 4; ++i) any |= x.v[i] & y.v[i];
  return any == 0 ? 1 : 0;
}

}  // namespace wexa::registeremulatie

#pragma GCC diagnostic pop

// What the emulation lacks, where it does, and the writes past the cache with their check.
#if !defined(SIMDE_X86_AVX512F_NATIVE)
using __mmask8 = simde__mmask8;
using __mmask16 = simde__mmask16;
#endif
#ifndef _mm512_shuffle_f64x2
#define _mm512_shuffle_f64x2(a, b, control) simde_mm512_shuffle_f64x2(a, b, control)
#endif
#ifndef _mm512_zextpd128_pd512
#define _mm512_zextpd128_pd512(a) wexa::registeremulatie::ZeroExtend(a)
#endif
#ifndef _mm512_movedup_pd
#define _mm512_movedup_pd(a) wexa::registeremulatie::MoveDup(a)
#endif
#ifndef _mm512_permute_pd
#define _mm512_permute_pd(a, control) wexa::registeremulatie::Permute(a, control)
#endif
#ifndef _mm512_extractf64x2_pd
#define _mm512_extractf64x2_pd(a, which) wexa::registeremulatie::Extract(a, which)
#endif
#ifndef _mm512_maskz_loadu_pd
#define _mm512_maskz_loadu_pd(mask, p) \
  wexa::registeremulatie::MaskedLoad<uint64_t, simde__m512d>(mask, p, simde_mm512_setzero_pd())
#endif
#ifndef _mm512_mask_storeu_pd
#define _mm512_mask_storeu_pd(p, mask, a) wexa::registeremulatie::MaskedStore<uint64_t, simde__m512d>(p, mask, a)
#endif
#ifndef _mm512_maskz_loadu_epi32
#define _mm512_maskz_loadu_epi32(mask, p) \
  wexa::registeremulatie::MaskedLoad<int32_t, simde__m512i>(mask, p, simde_mm512_setzero_si512())
#endif
#ifndef _mm512_mask_storeu_epi32
#define _mm512_mask_storeu_epi32(p, mask, a) wexa::registeremulatie::MaskedStore<int32_t, simde__m512i>(p, mask, a)
#endif
#ifndef _mm512_mask_i32gather_epi32
#define _mm512_mask_i32gather_epi32(src, mask, offsets, base, scale) \
  wexa::registeremulatie::MaskedGather(src, mask, offsets, base, scale)
#endif
// The emulation's own finds a register zero where one of its halves is.
#undef _mm256_testz_si256
#define _mm256_testz_si256(a, b) wexa::registeremulatie::TestZero(a, b)
#undef _mm512_stream_si512
#define _mm512_stream_si512(p, a) wexa::registeremulatie::Stream(p, a)
#undef _mm256_stream_si256
#define _mm256_stream_si256(p, a) wexa::registeremulatie::Stream(p, a)
#ifndef _mm512_mask_cmpneq_epi32_mask
#define _mm512_mask_cmpneq_epi32_mask(mask, a, b) wexa::registeremulatie::MaskedNotEqual(mask, a, b)
#endif
