// The settings module: where the program keeps its settings on this machine, the
// configuration file beside the program, the order in which the settings files are read at
// start-up, and the backup files of the session that are deleted at the end.
//
// Places (Linux):
//   program data   <prefix>/share/wexa when the executable sits in <prefix>/bin and that folder
//                  exists, else the executable's own folder (the build tree): the configuration
//                  file Wexa.cfg, the bundled type library and shared definition files;
//   user settings  $XDG_CONFIG_HOME/wexa (default ~/.config/wexa): the options files and the
//                  user's views and reports files (StartFolder);
//   user data      $XDG_DATA_HOME/wexa (default ~/.local/share/wexa): the desktop file and the
//                  key that protects the stored FTP password.
// A "Start" folder in the configuration file takes the place of both user folders.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/model/instellingenmappen.h"

namespace wexa {

class TMemIniFile;
class TStringList;

// Module globals beside the settings folders (core/model/instellingenmappen.h).
// Messages about settings files that could not be read whole (a damaged file, a value out of
// range for its field), collected at start-up and at every later load; the interactive
// program shows them once its main window is up, batch mode writes them to standard error.
extern TStringList SettingsMessages;

// The program's own data folder (see above), ending in "/".
std::string ProgramDataFolder();
// $XDG_CONFIG_HOME/wexa/ and $XDG_DATA_HOME/wexa/ with their fallbacks under $HOME (a
// relative XDG value is ignored); empty when neither the variable nor HOME is set.
std::string UserConfigFolder();
std::string UserDataFolder();

// A folder as the configuration file names it: %NAME% environment references, and a leading
// "~/" for the home folder, replaced.
std::string ExpandSettingsFolder(const std::string& text);

// The configuration file: ProgramDataFolder() + "Wexa.cfg".
std::string ConfigurationFileName();
// Applies the configuration file (section "Directories", keys "Start" and "Set", with
// %NAME% environment references and a leading "~/" replaced) to the three texts.
void ReadConfigurationFile(const std::string& configurationFile, std::string& startFolder, std::string& setFolder,
                           std::string& startFolderNotMade);

// Sets the folders and reads, in this order, the configuration file, the desktop file, the
// options with the settings set, and the view and report definitions from the user's, the
// program's, the type library's and the company information's folders.
void InitSettings();
// When another user holds the folder "wexa-<uid>" of this user's crash copies in the shared
// backup folder of the options: where the copies go instead (a folder of the user's own there,
// made now, where the next start looks for them too), for the status bar. Empty otherwise.
std::string BackupFolderTakenNote();
// What the start says of the settings files passed over in the fallback folder, for the status
// bar: the names by what stood under them (another user's file, a link, no regular file); empty
// when none was. The batch run's lines for standard error, in English as its other messages.
std::string SettingsPassedOverNote();
std::vector<std::string> SettingsPassedOverLines();

// Deletes the session's backup files and releases the module's texts.
void FinalizeSettings();
// Deletes every file named in SessionBackupFiles; files that are gone or cannot be deleted
// are passed over.
void DeleteSessionBackupFiles();

// A settings file (options, desktop, views, reports) read from what was judged. In the folder
// the settings fell back to (SettingsFallbackFolder), which others may write, only a regular
// file of the user's own is read: what stands under the name is opened without following a
// link, judged on that descriptor and read from it, so that a file another user puts there at
// any moment is never taken in; anything else there is passed over and named in
// SettingsPassedOver. Elsewhere the file as it is. nullptr when there is nothing to read (not
// there, or passed over). Throws EWexaError naming the file when it cannot be read.
std::unique_ptr<TMemIniFile> ReadSettingsFile(const std::string& fileName);
// The same for a file the program writes back: an empty one of that name when there is nothing
// to read, so that nothing of another user's file there comes into the user's own.
std::unique_ptr<TMemIniFile> SettingsFileToWrite(const std::string& fileName);
// Runs just before a settings file is opened to be read, when set (a test puts a file there).
extern std::function<void(const std::string& fileName)> SettingsFileOpening;

// The folder of a file, ending in "/"; empty for a blank name or a name without folder part.
std::string FolderOfFile(const std::string& fileName);

// The candidate definition files of start-up for a file ending (such as "Views.ini"): the
// user's, the program's, the type library's and the company information's, each once.
void DefinitionFileCandidates(const std::string& ending, TStringList& files);

// Reads the component type library named by the options, or else the first Types.xlsx or
// Types.xls in the current folder and then in the program data folder (the bundled library),
// and completes its asynchronous machine types; problems are appended to messages.
void LoadTypeLibraryAtStart(TStringList& messages);

// "1" for true, "0" for false; the digit "1".."9" for 1..9 and "0" for anything else.
char BooleanDigit(bool b);
char SmallNumberDigit(int n);

}  // namespace wexa
