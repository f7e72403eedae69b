// The in-use lock of an open network file: a small file beside it naming the user, the host
// and the process that holds it, readable by every user of the folder. It is made whole in one
// step and only where there is none, so two windows (or two programs, of one user or of two)
// cannot both hold it. A lock whose process on this host has ended is stale and taken over, as
// is one that holds no holder, is older than a few seconds and that its maker does not hold
// open while it writes it; a lock of another user that this user may not read is held. The network file's own permissions are never touched.
#pragma once

#include <cstdint>
#include <string>

#include "core/fileformat/saveW715.h"  // SlotBestandNaam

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
  Versperd,  // a folder stands under the lock's name: no lock can be made, and it is left alone
};

// The holder as the messages name it: the user, and the host where it is known.
std::string SlotHouderNaam(const TSlotHouder& houder);
// Who this process is.
TSlotHouder EigenHouder();
// Takes the lock of the file, replacing a stale one.
TSlotUitkomst NeemSlot(const std::string& netwerkBestand, TSlotHouder& houder);
// Whether there is a lock file, and who holds it as far as it tells (a lock this user may not
// read: its owner alone). A folder under its name is no lock.
bool LeesSlot(const std::string& netwerkBestand, TSlotHouder& houder);
// Removes the lock when this process holds it; a lock of another holder stays.
void GeefSlotVrij(const std::string& netwerkBestand);

}  // namespace wexa
