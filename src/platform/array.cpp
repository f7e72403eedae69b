/*
 * Builds the message for a failed index check and throws: "index 10 outside 1..9".
 */
#include "platform/array.h"

#include <stdexcept>
#include <string>

namespace wexa {

void ThrowArrayIndex(int i, int lo, int hi) {
  throw std::out_of_range("index " + std::to_string(i) + " outside " + std::to_string(lo) + ".." +
                          std::to_string(hi));
}

}  // namespace wexa
