// The program's version text.
#include "platform/version.h"

namespace wexa {
const char* ProgramVersion() { return WEXA_VERSION; }
}  // namespace wexa
