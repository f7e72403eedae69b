// The program's version text, as the build gives it.
#pragma once
namespace wexa {
const char* ProgramVersion();
}  // namespace wexa
