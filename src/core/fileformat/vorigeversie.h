// Keeping the previous version of a network file before a save replaces it, also in a folder
// that others may write (a team folder, the system's temporary folder), where the backup's
// name may already stand for a file or a link of another user.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/envfile.h"

namespace wexa {

// What became of the previous version.
struct TVorigeVersie {
  std::string BewaardAls;  // where it was kept; empty when it could not be kept
  std::string Melding;     // for the user when it is not under the backup name; empty otherwise
  // The same as facts, for a caller that says them in words of its own:
  std::string Weigering;                    // what the caller's judgement said of the name it refused
  std::optional<EWriteError> NietVervangen;  // why the backup name itself could not be had, when it could not
  int NietGemaakt = 0;                      // the error that kept the previous version from being made at all
};

// The names the previous version of a file may be kept under, the backup name first, then the
// names of this user's own beside it ("<name> (<user>).~wnf", "<name> (<user> 2).~wnf", ...).
std::vector<std::filesystem::path> PreviousVersionNames(const std::filesystem::path& backup);

// Why the file that stands under entry in folder, a name the previous version would take, must
// stay as it is (for a message); empty when it may be replaced.
using TMayReplace = std::function<std::string(const TWriteFolder& folder, const std::string& entry)>;

// Keeps the file that place is written to under backup, a name beside the name as given
// (place.GivenFolder): a second name of the same file where the file system allows it (the
// save then gives the new file a name of its own), else a copy; a file reached through a link
// is copied, since a second name would name the link. Either is made whole under a hidden name
// beside it first and then renamed over the older backup, which stays until then. Nothing is
// ever written onto a name or through a link: a backup name that cannot be replaced (another
// user's file or link in a folder with the sticky bit, a folder) is left as it is, and the
// previous version goes to a name of this user's own beside it (PreviousVersionNames). Every
// step is taken in the folders the place holds open. Nothing, when the file is not there.
// mayReplace, when given, judges every file that stands under a name the previous version would
// replace, whichever name of the list it is: where it refuses one, nothing is kept (BewaardAls
// stays empty), Melding and Weigering hold its reason and NietVervangen why the backup name
// itself could not be had, when the name refused is another. A copy lets in no more readers
// than the file it copies (GiveAccessInPlaceOf).
TVorigeVersie KeepPreviousVersion(const TWritePlace& place, const std::filesystem::path& backup,
                                  const TMayReplace& mayReplace = {});
// The same for the file at path, its place judged now.
TVorigeVersie KeepPreviousVersion(const std::filesystem::path& path, const std::filesystem::path& backup,
                                  const TMayReplace& mayReplace = {});

}  // namespace wexa
