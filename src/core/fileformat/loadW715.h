// The reader of network files of the current version "W7.15": the loop over section tags
// that hands every section to its reader (secties.h) with the read index in place.
#pragma once

#include <cstdint>
#include <string_view>

namespace wexa {

class TStringList;
struct TFormatVersion;
struct TNetwerk;

// Reads the lines (the whole file, tag and "NETWORK" included) into the network. Every
// dropped object and every line outside a known section adds one message line and sets
// errorFlag; nothing stops the read, and a file that ends inside a section says so (see
// above). Picture files named in the file are resolved against networkFolder and shared
// (afbeeldingen.h).
// Every section ends with its "[]" line. A section that runs to the end of the lines
// instead means the file was cut off: whatever followed is lost, and saving it again would
// lose it for good. This gives that message (naming the section and how many lines were
// read) and sets errorFlag.
void AddFileEndsEarlyMessage(std::string_view sectionTag, int32_t linesRead, TStringList& messages, bool& errorFlag);

void ReadNetworkW7_15(const TStringList& lines, TNetwerk& network, TStringList& messages, bool& errorFlag,
                      std::string_view networkFolder = {});

// The same loop for a file of any version the one reader serves: the version's tag words
// are passed over and its records read as its rows (formaatversies.h) say.
void ReadNetworkOfVersion(const TFormatVersion& version, const TStringList& lines, TNetwerk& network,
                          TStringList& messages, bool& errorFlag, std::string_view networkFolder);

}  // namespace wexa
