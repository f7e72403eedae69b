// The moment writer's floats into their series (lstijdstip.cpp): rows of moments, a float of
// every series in each, go into the series' arrays by the plain loop or, for rows of consecutive
// moments, sixteen moments of a series at a time in the wide registers. Every way leaves the
// arrays with the same bits and marks the same series written.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/calc/brederegisters.h"

namespace wexa::lsschrijf_detail {

// Row k holds the float of series s at Rijen[k * Breedte + s]; series s goes into Doel[s], row k
// at moment Index[k].
struct TReeksRijen {
  float* const* Doel;
  std::size_t Reeksen;
  const float* Rijen;
  std::size_t Breedte;
  const std::size_t* Index;
  std::size_t Aantal;  // the rows
};

// Each array is a line of its own far from the others: its line is asked for some arrays ahead,
// so that the look at the value there does not wait for it.
inline constexpr std::size_t Vooruit = 16;

// The plain loop. A value that is already there, to the bit, is not written again, and a zero
// goes into no series that was never written into (Beschreven.Beschreven(s) false; such a series
// holds zeros alone, in pages that take no memory until touched): a series that stays zero never
// touches them. Its first value that is not zero marks it (Beschreven.ZetBeschreven(s)).
template <class Beschreven>
void SchrijfReeksen(const TReeksRijen& r, Beschreven& b) {
  const std::size_t eerste = r.Index[0], laatste = r.Index[r.Aantal - 1];
  for (std::size_t s = 0; s < r.Reeksen; ++s) {
    if (s + Vooruit < r.Reeksen) {
      __builtin_prefetch(r.Doel[s + Vooruit] + eerste, 1);
      __builtin_prefetch(r.Doel[s + Vooruit] + laatste, 1);
    }
    float* d = r.Doel[s];
    const float* v = r.Rijen + s;
    bool beschreven = b.Beschreven(s);
    for (std::size_t k = 0; k < r.Aantal; ++k) {
      const float x = v[k * r.Breedte];
      if (!beschreven) {
        if (std::bit_cast<uint32_t>(x) == 0) continue;
        b.ZetBeschreven(s);
        beschreven = true;
      }
      float& at = d[r.Index[k]];
      if (std::bit_cast<uint32_t>(at) != std::bit_cast<uint32_t>(x)) at = x;
    }
  }
}

// Whether the wide writers take the rows: consecutive moments, and rows whose floats a
// register's lanes reach by 32-bit offsets.
inline bool Opeenvolgend(const TReeksRijen& r) {
  if (r.Aantal == 0 || r.Breedte > static_cast<std::size_t>(INT32_MAX) / 16) return false;
  for (std::size_t k = 1; k < r.Aantal; ++k)
    if (r.Index[k] != r.Index[0] + k) return false;
  return true;
}

}  // namespace wexa::lsschrijf_detail

#if WEXA_HAS_WIDE_REGISTERS
namespace wexa {
inline namespace WEXA_REGISTERS_VARIANT {
namespace lsschrijf_wide {

using lsschrijf_detail::TReeksRijen;
using lsschrijf_detail::Vooruit;

WEXA_WIDE_REGISTERS_BEGIN

// SchrijfReeksen for rows of consecutive moments (Opeenvolgend), sixteen moments of a series at a
// time: a series that was never written into takes nothing while its sixteen values are zero;
// from its first sixteen that hold a value, every value whose bits differ from those there goes
// in. (The zeros before its first value then find zeros there.)
struct TSchrijver512 {
  template <class Beschreven>
  WEXA_REGISTERS_512 static void Schrijf(const TReeksRijen& r, Beschreven& b) {
    const std::size_t rows = r.Aantal, first = r.Index[0];
    const auto nf = static_cast<int32_t>(r.Breedte);
    const __m512i rowsApart = _mm512_mullo_epi32(
        _mm512_set1_epi32(nf), _mm512_set_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    for (std::size_t s = 0; s < r.Reeksen; ++s) {
      if (s + Vooruit < r.Reeksen) {
        __builtin_prefetch(r.Doel[s + Vooruit] + first, 1);
        __builtin_prefetch(r.Doel[s + Vooruit] + first + rows - 1, 1);
      }
      auto* d = reinterpret_cast<int32_t*>(r.Doel[s] + first);
      const auto* v = reinterpret_cast<const int32_t*>(r.Rijen + s);
      bool beschreven = b.Beschreven(s);
      for (std::size_t k = 0; k < rows; k += 16) {
        const __mmask16 lanes = rows - k >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1U << (rows - k)) - 1);
        const __m512i x = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), lanes, rowsApart, v + k * r.Breedte, 4);
        const bool values = _mm512_mask_test_epi32_mask(lanes, x, x) != 0;
        if (!beschreven) {
          if (!values) continue;
          b.ZetBeschreven(s);
          beschreven = true;
        }
        // Sixteen moments holding a value fill a whole line: it goes in without being read first
        // (the values the line held either are those or go), and past the cache, which the next
        // line of this series is far from.
        if (values && lanes == 0xFFFF && reinterpret_cast<std::uintptr_t>(d + k) % 64 == 0) {
          _mm512_stream_si512(reinterpret_cast<__m512i*>(d + k), x);
          continue;
        }
        const __m512i at = _mm512_maskz_loadu_epi32(lanes, d + k);
        _mm512_mask_storeu_epi32(d + k, _mm512_mask_cmpneq_epi32_mask(lanes, at, x), x);
      }
    }
    // The lines written past the cache reach memory before anything after this reads them.
    _mm_sfence();
  }
};

// The same with the sixteen moments in two 256-bit registers; the last moments, fewer than
// sixteen, one at a time.
struct TSchrijver256 {
  // The lanes of x whose bits differ from those at p into p, and only those.
  WEXA_REGISTERS_256 static void ZetAnders(float* p, __m256i x) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const auto same = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(at, x))));
    const unsigned changed = ~same & 0xFFU;
    if (changed == 0xFFU) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), x);
    } else if (changed != 0) {
      alignas(32) float lanes[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), x);
      for (unsigned c = changed; c != 0; c &= c - 1) p[std::countr_zero(c)] = lanes[std::countr_zero(c)];
    }
  }

  template <class Beschreven>
  WEXA_REGISTERS_256 static void Schrijf(const TReeksRijen& r, Beschreven& b) {
    const std::size_t rows = r.Aantal, first = r.Index[0];
    const auto nf = static_cast<int32_t>(r.Breedte);
    const __m256i rowsApart = _mm256_mullo_epi32(_mm256_set1_epi32(nf), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    for (std::size_t s = 0; s < r.Reeksen; ++s) {
      if (s + Vooruit < r.Reeksen) {
        __builtin_prefetch(r.Doel[s + Vooruit] + first, 1);
        __builtin_prefetch(r.Doel[s + Vooruit] + first + rows - 1, 1);
      }
      float* d = r.Doel[s] + first;
      const float* v = r.Rijen + s;
      bool beschreven = b.Beschreven(s);
      std::size_t k = 0;
      for (; k + 16 <= rows; k += 16) {
        const auto* from = reinterpret_cast<const int*>(v + k * r.Breedte);
        const __m256i x0 = _mm256_i32gather_epi32(from, rowsApart, 4);
        const __m256i x1 = _mm256_i32gather_epi32(from + 8 * r.Breedte, rowsApart, 4);
        const __m256i any = _mm256_or_si256(x0, x1);
        const bool values = _mm256_testz_si256(any, any) == 0;
        if (!beschreven) {
          if (!values) continue;
          b.ZetBeschreven(s);
          beschreven = true;
        }
        if (values && reinterpret_cast<std::uintptr_t>(d + k) % 64 == 0) {
          _mm256_stream_si256(reinterpret_cast<__m256i*>(d + k), x0);
          _mm256_stream_si256(reinterpret_cast<__m256i*>(d + k + 8), x1);
          continue;
        }
        ZetAnders(d + k, x0);
        ZetAnders(d + k + 8, x1);
      }
      if (k == rows) continue;
      float x[16];
      bool values = false;
      for (std::size_t j = 0; k + j < rows; ++j) {
        x[j] = v[(k + j) * r.Breedte];
        values = values || std::bit_cast<uint32_t>(x[j]) != 0;
      }
      if (!beschreven && !values) continue;
      if (!beschreven) b.ZetBeschreven(s);
      for (std::size_t j = 0; k + j < rows; ++j)
        if (std::bit_cast<uint32_t>(d[k + j]) != std::bit_cast<uint32_t>(x[j])) d[k + j] = x[j];
    }
    _mm_sfence();
  }
};

WEXA_WIDE_REGISTERS_END

}  // namespace lsschrijf_wide
}  // namespace WEXA_REGISTERS_VARIANT
}  // namespace wexa
#endif
