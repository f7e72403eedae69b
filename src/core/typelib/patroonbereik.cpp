/*
 * Finds the smallest and largest factor in one pass over the values, with a second pass for the
 * two week kinds, whose later values scale the first 168.
 */
#include "core/typelib/patroonbereik.h"

#include <algorithm>
#include <cstdlib>

#include "core/model/types.h"

namespace wexa {

void PatternValueRange(const TPatroonType& type, double& smallest, double& largest) {
  if (type.Soort == 0) {
    smallest = largest = 1.0;
    return;
  }
  const int count = std::min(std::abs(static_cast<int>(type.Soort)), PatroonWaardenCount);
  const bool week = type.Soort == -180 || type.Soort == -220;
  const int hours = week ? std::min(168, count) : count;
  smallest = largest = type.f[1];
  for (int k = 1; k <= hours; ++k) {
    smallest = std::min(smallest, type.f[k]);
    largest = std::max(largest, type.f[k]);
  }
  if (!week) return;
  // The week factors scale the hour values: the extremes of the hours times each factor.
  const double h1 = smallest;
  const double h2 = largest;
  // Multiplies the fixed h1 and h2, because smallest and largest move during this loop and would
  // compound the factors.
  for (int k = 169; k <= count; ++k) {
    smallest = std::min(smallest, h1 * type.f[k]);
    largest = std::max(largest, h2 * type.f[k]);
  }
}

}  // namespace wexa
