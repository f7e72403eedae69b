// Values for tests that fill every field of a record: a field gets a value that depends
// on a seed and on the field's place, so that two records filled with different seeds
// differ in every field.
#pragma once

#include <cstdint>
#include <string>

#include "platform/array.h"

namespace wexa::model_testvalues {

inline void SetTestValue(double& v, int seed, int k) { v = seed * 1000.0 + k + 0.25; }
inline void SetTestValue(bool& v, int seed, int) { v = seed % 2 == 1; }
inline void SetTestValue(int8_t& v, int seed, int k) { v = static_cast<int8_t>((seed * 37 + k) % 100); }
inline void SetTestValue(uint8_t& v, int seed, int k) { v = static_cast<uint8_t>((seed * 37 + k) % 200); }
inline void SetTestValue(int16_t& v, int seed, int k) { v = static_cast<int16_t>(seed * 300 + k); }
inline void SetTestValue(int32_t& v, int seed, int k) { v = seed * 100000 + k; }
inline void SetTestValue(char& v, int seed, int) { v = static_cast<char>('A' + seed); }
inline void SetTestValue(std::string& v, int seed, int k) { v = std::to_string(seed) + "-" + std::to_string(k); }
template <class T, int Lo, int Hi>
void SetTestValue(Array<T, Lo, Hi>& v, int seed, int k) {
  for (int i = Lo; i <= Hi; ++i) SetTestValue(v[i], seed, k * 1000 + i);
}

}  // namespace wexa::model_testvalues
