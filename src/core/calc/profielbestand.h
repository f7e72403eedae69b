// Profile files of the network loading: reading a workbook or a semicolon-separated text file
// of moments and value columns into profiles, linking each profile by its name to the slots of
// the network's objects, and the time base of a profile run: the moments every profile in use
// has in common.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/berekening.h"

namespace wexa {

struct TNetwerk;
struct TProfiel;
class TStringList;
class TNetbelastingVoortgang;

using TProfielLijst = std::vector<std::unique_ptr<TProfiel>>;

// Puts the profile into the slots its name designates: "node.element.slot" (node and element
// by name with "*", the node also by ID; a part may be quoted), or a transformer's exact name.
// Returns the number of slots set; a slot that held another profile is overwritten.
int32_t KoppelProfielen(TNetwerk& Netwerk, TProfiel& Profiel);

// Reads the profile file (".xls*", ".csv", ".txt") and keeps every profile that some slot took
// in Gelezen (the caller owns them: slots are references). False when the file is missing or
// cannot be read, or has another extension; problems within the file are lines in the lists.
bool LeesProfielen(TNetwerk& Netwerk, const std::string& Bestand, TStringList& Errors, TStringList& Warnings,
                   TStringList& Meldingen, TNetbelastingVoortgang* Voortgang, TProfielLijst& Gelezen);

// Clears every profile slot of the network without freeing the profiles.
void LaatProfielenLos(TNetwerk& Netwerk);

// The moments of a profile run: those of the profile in use with the fewest points that every
// other profile in use has too, in time order (every profile in use is sorted on the way).
// False when an active object without profile follows a pattern that is neither constant nor
// tied to the calendar; the time base is built in either case.
bool BepaalProfielTijden(TNetwerk& Netwerk, TDatumTijdArray& Tijden, TStringList& Meldingen,
                         TNetbelastingVoortgang* Voortgang);
// Whether the profile's moments equal the base's one by one; the first difference is reported.
bool ControleerProfielSynchroon(const TProfiel& Profiel, const TDatumTijdArray& Basis, TStringList& Meldingen);

}  // namespace wexa
