// What the bottleneck analysis reads before it calculates: the build and check messages that
// an outside network builder and checker leave in the network's comment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wexa {

class TStringList;

// The longest "Checking" value read (bytes) and the deepest nesting accepted: the comment
// comes from a file, and a value beyond either counts as none.
inline constexpr std::size_t MaxBuildCheckJsonBytes = std::size_t(1) << 20;
inline constexpr int MaxBuildCheckJsonDepth = 32;

struct TBuildMessages {
  int32_t BuildErrors = 0;
  int32_t BuildWarnings = 0;
  int32_t CheckErrors = 0;
  int32_t CheckWarnings = 0;
  std::string Codes;  // the message codes, each followed by "; "
};

// Appends code and "; " to codes, unless always is false and codes already holds the code
// (compared without regard to case).
void AppendUniqueCode(const std::string& code, std::string& codes, bool always);

// The lines "Build errors=<n>", "Build warnings=<n>", "Build codes=<text>" and
// "Checking=<JSON>" of the comment, where the JSON holds an object "CONTROLE" with the arrays
// "Errors" and "Warnings" of message texts that begin with a three-digit code. A value that is
// not an integer, or a JSON value that is too long, too deep, malformed or of another shape,
// counts as 0 (no codes) and adds a line to errors.
TBuildMessages ParseBuildMessages(const TStringList& comment, TStringList* errors);

}  // namespace wexa
