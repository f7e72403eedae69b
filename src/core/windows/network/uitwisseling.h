// What the network window needs to hand a copy of its network to the outside: the name of the
// copy, a private temporary folder for it, and packing a large copy into a zip.
#pragma once

#include <cstdint>
#include <string>

namespace wexa {

// The caption made safe as the stem of a file name: its last path component without ".wnf",
// without control characters or path separators, not starting with a dot, at most 80 bytes;
// "Netwerk" when nothing is left. (Macros set captions, so a caption is outside input.)
std::string SafeCopyStem(const std::string& caption);

// The name of the copy mailed or uploaded at a moment (a local day number): the safe stem, a
// space, the days since 2000-01-01, "_", the whole seconds since midnight, ".wnf". Net1 at
// 2024-03-01 10:00:00 gives "Net1 8826_36000.wnf".
std::string NetworkCopyName(const std::string& caption, double moment);

// A folder only this user may enter, made on first use under the options' Dir_Temp (or the
// system's temporary folder) and removed with its contents when the program ends. Empty when
// it cannot be made.
std::string PrivateTempFolder();

// Packs one file, under its bare name and deflated, into a new zip; false with a message when
// it cannot (no half-written zip is left).
bool ZipOneFile(const std::string& file, const std::string& zip, std::string& message);

// Copies larger than this many bytes are mailed as a zip.
inline constexpr int64_t MailZipThreshold = 1000000;

}  // namespace wexa
