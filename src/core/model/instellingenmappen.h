// The folders of the program's own settings files on this machine. The settings module of
// the window logic finds and sets them at start-up; the layers below it read them to know
// which files are the program's own (a macro may not write them).
#pragma once

#include <string>
#include <vector>

#include "platform/envfile.h"

namespace wexa {

// Every folder is empty or ends in "/".
extern std::string StartFolder;         // options, views and reports files of the user
extern std::string SetFolder;           // the company-wide settings set file; may be empty
extern std::string StartFolderNotMade;  // the configured start folder that could not be made
extern std::string DesktopFolder;       // the desktop file and the password key
// Said once to the user (in the language of the texts, which is known only once the window
// is up) when the settings go into the current folder because the user's own folders could not
// be had: that folder, and the own folder that could not be made; empty otherwise.
extern std::string SettingsInCurrentFolder;
extern std::string SettingsOwnFolderNotMade;
// That folder for the whole run: there only the user's own settings files are read, since the
// folder may be a shared one where another user put files under the settings' names. Empty when
// the settings are in the user's own folders.
extern std::string SettingsFallbackFolder;
// The settings files passed over there, said once with the folder, each with what stood under
// its name (another user's file, a link, what is no regular file); empty when none was.
struct TPassedOverSettings {
  std::string Name;
  TOwnFile Found = TOwnFile::Other;
  bool operator==(const TPassedOverSettings&) const = default;
};
extern std::vector<TPassedOverSettings> SettingsPassedOver;

}  // namespace wexa
