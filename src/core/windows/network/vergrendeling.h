// The in-use lock of an open network file: a small file beside it naming the user, the host
// and the process that holds it. It is created exclusively, so two windows (or two programs)
// cannot both hold it; a lock whose process on this host has ended, or that cannot be read, is
// stale and taken over. The network file's own permissions are never touched.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

struct TSlotHouder {
  std::string Gebruiker;
  std::string Host;
  int64_t Proces = 0;
};

enum class TSlotUitkomst : uint8_t {
  Genomen,   // this process now holds the lock
  DoorAnder, // another live holder has it (named in the holder)
  Fout,      // the lock file could not be made (a read-only folder, ...)
};

// The lock file of a network file: ".<name>.lock" in the same folder.
std::string SlotBestandNaam(const std::string& netwerkBestand);
// Who this process is.
TSlotHouder EigenHouder();
// Takes the lock of the file, replacing a stale one.
TSlotUitkomst NeemSlot(const std::string& netwerkBestand, TSlotHouder& houder);
// The holder named in the lock file; false when there is none or it cannot be read.
bool LeesSlot(const std::string& netwerkBestand, TSlotHouder& houder);
// Removes the lock when this process holds it; a lock of another holder stays.
void GeefSlotVrij(const std::string& netwerkBestand);

}  // namespace wexa
