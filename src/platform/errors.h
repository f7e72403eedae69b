// The exception that stands for "this should not happen": it carries the
// program's own (Dutch) message and is shown at the command, batch or dialog
// boundary, never crashing the program.
#pragma once

#include <stdexcept>
#include <string>

namespace wexa {

struct EWexaError : std::runtime_error {
  explicit EWexaError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace wexa
