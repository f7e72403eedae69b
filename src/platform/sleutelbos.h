// The desktop's secret service (the keyring, through libsecret): secrets stored under a name
// of the program's own schema. Reachable only when the session has a bus and a keyring with
// a default collection; every call then may wait for the desktop (to unlock the keyring).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wexa {

// Whether a keyring answers, asked at most once per process and never for longer than
// maxMs; waarom tells why not: a Dutch text of the program's own, to pass through the
// translation lookup, or the message of the library that refused.
bool SleutelbosBeschikbaar(std::string& waarom, int32_t maxMs = 3000);
// The secret under the name; nothing when there is none or the keyring refused.
std::optional<std::string> SleutelbosLees(const std::string& naam);
// Stores the secret (an empty value removes it); false when the keyring refused.
bool SleutelbosSchrijf(const std::string& naam, const std::string& waarde);

}  // namespace wexa
