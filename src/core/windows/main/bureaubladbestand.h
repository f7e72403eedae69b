// The desktop file: what the user's last run left behind and the next run picks up (options
// set, recent networks and macros, window placements, display switches, custom colours, FTP
// upload settings), with the globals that hold it between start-up and the end of the program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/drawing/beeldinstellingen.h"
#include "platform/cp1252.h"
#include "platform/stringlist.h"

namespace wexa {

struct TRecentNetwork {
  std::string FileNaam;
  bool Pinned{};
  friend bool operator==(const TRecentNetwork&, const TRecentNetwork&) = default;
};

struct TWindowPlacement {
  int32_t Left{};
  int32_t Top{};
  int32_t Width{};
  int32_t Height{};
  bool Maximized{};
  bool FullMode{};  // the map window only
  friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

struct TFtpSettings {
  std::string Host;
  std::string UserName;
  std::string Password;  // in the clear in memory only: kept in the secret store, or the file holds it encrypted
  std::string Path;
  friend bool operator==(const TFtpSettings&, const TFtpSettings&) = default;
};

struct TFormSize {
  int32_t Width{};
  int32_t Height{};
  friend bool operator==(const TFormSize&, const TFormSize&) = default;
};

// The desktop globals (user-interface thread only).
extern double OnlineInfoDate;   // day number of the last showing of the online page
extern double CompanyInfoDate;  // day number of the last showing of the company information
extern bool IgnoreNoTypes;      // the user chose to ignore the warning that no types were read
extern std::string RecentView;
extern std::string RecentReport;
extern RDisplay DesktopDisplay;
extern std::vector<TRecentNetwork> RecentNetworks;  // most recent first
extern TStringList RecentMacros;
extern TStringList CustomColors;  // name=value lines
extern TWindowPlacement MainWindowPlacement;
extern TWindowPlacement RoutaraPlacement;
extern TFtpSettings FtpSettings;
// The name under which the desktop's secret store keeps the upload password; the desktop
// file then holds none.
inline constexpr const char* FtpWachtwoordNaam = "ftp-wachtwoord";
extern TFormSize ProtectionFormSize;

inline constexpr int MaxRecentNetworks = 15;

// DesktopFolder + "Wexa.dsk".
std::string DesktopFileName();
// Set by the reading when something stands under the desktop file's name that could not be
// read (a folder, a file closed to the user): the writer could not keep what it holds either,
// so the message of the reading says the file is not kept, and the end writes nothing.
extern bool DesktopFileUnread;
// Reads the desktop file into the globals (a missing file leaves them as they are) and
// remembers its name in DesktopDisplay.FileNaam. Sets the options set name of ProgramOptions
// when the options exist. A file that cannot be read is said in SettingsMessages.
void ReadDesktopFile();
void ReadDesktopFile(const std::string& fileName);
// Writes the globals into the desktop file, keeping sections and keys it does not know.
// Not Written when the file could not be written, the writer's cause then in Error (when
// known); the result names what the file holds with "?" for a character its code page lacks
// (a recent file's path, say).
TCodePageWrite WriteDesktopFile();
TCodePageWrite WriteDesktopFile(const std::string& fileName);
// Empties the globals (the end of the program).
void ReleaseDesktopGlobals();

// The FTP password as the desktop file holds it: protected with a key that only this user
// can read (kept in the user data folder, made on first use), so that the file alone does not
// give the password away. Unprotecting a value that was not protected this way gives the
// value itself, as older desktop files hold the password in plain text.
std::string ProtectDesktopPassword(const std::string& password, const std::string& keyFolder);
std::string UnprotectDesktopPassword(const std::string& stored, const std::string& keyFolder);

}  // namespace wexa
