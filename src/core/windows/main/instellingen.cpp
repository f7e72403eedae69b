/*
 * Settles where the settings live on this machine and reads the settings files found there.
 * InitSettings fills the shared folder texts in a fixed order: the user's own folders, then what
 * the configuration file puts in their place, then the notes for a fallback, and after that the
 * files themselves. ReadSettingsFile compares with SettingsFallbackFolder, so that text has to be
 * settled before a settings file is read. Files it refuses collect in SettingsPassedOver, from
 * which the status bar note and the batch lines are built.
 */
#include "core/windows/main/instellingen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/optiesbestand.h"
#include "core/windows/main/rapportbestand.h"
#include "core/windows/main/weergavebestand.h"
#include "platform/envfile.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

TStringList SettingsMessages;

namespace instellingen_detail {

// The link names the running executable, so the result does not depend on how the program was
// started. When it cannot be read the current folder stands in, and if that fails too the path is
// empty.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

// An empty path stays an empty text, so callers can test for "no folder" with empty().
std::string FolderText(const std::filesystem::path& folder) {
  return folder.empty() ? std::string() : AppendFolderSeparator(PathToUtf8(folder));
}

// $NAME/wexa when NAME holds an absolute folder, else $HOME/fallback/wexa.
std::string XdgFolder(const char* variable, const char* fallback) {
  const std::string value = EnvironmentVariable(variable);
  if (!value.empty() && value.front() == '/') return FolderText(PathFromUtf8(value) / "wexa");
  const std::string home = EnvironmentVariable("HOME");
  // Empty means that no place is known at all; InitSettings then names $HOME, instead of a folder,
  // as what was lacking.
  if (home.empty()) return {};
  return FolderText(PathFromUtf8(home) / fallback / "wexa");
}

// Success is judged by looking for the directory afterwards, not by the error code, so a folder
// that another process made in the meantime counts as made.
bool MakeFolder(const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path path = PathFromUtf8(folder);
  if (DirectoryExists(path)) return true;
  std::filesystem::create_directories(path, ec);
  return DirectoryExists(path);
}

std::string CurrentFolder() {
  std::error_code ec;
  return FolderText(std::filesystem::current_path(ec));
}

}  // namespace instellingen_detail

// Environment references, and "~/" for the home folder as everywhere on this system.
std::string ExpandSettingsFolder(const std::string& text) {
  // The references go first, so a variable whose value begins with "~/" is expanded as well.
  std::string folder = ReplaceEnvironmentReferences(text);
  if (folder == "~" || folder.rfind("~/", 0) == 0) {
    const std::string home = EnvironmentVariable("HOME");
    // substr(1) keeps the slash: with HOME "/home/u", "~/net" becomes "/home/u/net". A text such
    // as "~jan/net" does not match and stays as it is, as does "~/net" when HOME is not set.
    if (!home.empty()) folder = home + folder.substr(1);
  }
  return folder;
}

std::function<void(const std::string& fileName)> SettingsFileOpening;

std::unique_ptr<TMemIniFile> ReadSettingsFile(const std::string& fileName) {
  if (IsBlankText(fileName)) return nullptr;
  // The hook runs before the path is looked at, so a file it puts there is the one that gets
  // judged.
  if (SettingsFileOpening) SettingsFileOpening(fileName);
  const std::filesystem::path path = PathFromUtf8(fileName);
  // SettingsFallbackFolder is empty unless InitSettings had to settle for the current folder, so
  // in a normal session files are opened by name here.
  if (SettingsFallbackFolder.empty() || !IsSameFile(FolderOfFile(fileName), SettingsFallbackFolder)) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    return std::make_unique<TMemIniFile>(fileName);
  }
  std::string bytes;
  const TOwnFile found = ReadOwnFileBytes(path, bytes, TMemIniFile::MaxFileBytes);
  if (found == TOwnFile::Missing) return nullptr;
  // The ini is built from the bytes already judged. Opening the file again by name could find
  // something else standing there by then.
  if (found == TOwnFile::Read) return std::make_unique<TMemIniFile>(fileName, bytes);
  const TPassedOverSettings passed{PathToUtf8(path.filename()), found};
  // The same file can be asked for more than once in a session. Name and finding are compared
  // together, so it is listed again only when something different was found under the name.
  if (std::find(SettingsPassedOver.begin(), SettingsPassedOver.end(), passed) == SettingsPassedOver.end())
    SettingsPassedOver.push_back(passed);
  return nullptr;
}

std::unique_ptr<TMemIniFile> SettingsFileToWrite(const std::string& fileName) {
  std::unique_ptr<TMemIniFile> ini = ReadSettingsFile(fileName);
  // Passing empty contents makes the ini without reading the file that was passed over. An
  // exception from ReadSettingsFile goes through to the caller, so an unreadable file does not
  // turn into an empty one here.
  return ini ? std::move(ini) : std::make_unique<TMemIniFile>(fileName, std::string());
}

std::string FolderOfFile(const std::string& fileName) {
  if (IsBlankText(fileName)) return {};
  return instellingen_detail::FolderText(PathFromUtf8(fileName).parent_path());
}

std::string ProgramDataFolder() {
  using namespace instellingen_detail;
  const std::filesystem::path exe = ExecutableFolder();
  if (exe.filename() == "bin") {
    const std::filesystem::path shared = exe.parent_path() / "share" / "wexa";
    if (DirectoryExists(shared)) return FolderText(shared);
  }
  return FolderText(exe);
}

std::string UserConfigFolder() { return instellingen_detail::XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string UserDataFolder() { return instellingen_detail::XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string ConfigurationFileName() { return ProgramDataFolder() + std::string(ProductName) + ".cfg"; }

// The caller passes the defaults in startFolder and setFolder, and only a usable entry overwrites
// them; startFolderNotMade is reset on each call. A Start folder is created when it is absent,
// while a Set folder must already exist or the entry is ignored.
void ReadConfigurationFile(const std::string& configurationFile, std::string& startFolder, std::string& setFolder,
                           std::string& startFolderNotMade) {
  using namespace instellingen_detail;
  startFolderNotMade.clear();
  if (!FileExists(PathFromUtf8(configurationFile))) return;
  std::unique_ptr<TMemIniFile> ini;
  try {
    ini = std::make_unique<TMemIniFile>(configurationFile);
  } catch (const std::exception& e) {
    // A damaged configuration file does not stop the start: the message is kept for later and the
    // defaults stay in force.
    SettingsMessages.Add(e.what());
    return;
  }
  const std::string start = ExpandSettingsFolder(ini->ReadString("Directories", "Start", ""));
  const std::string set = ExpandSettingsFolder(ini->ReadString("Directories", "Set", ""));
  if (!start.empty()) {
    if (MakeFolder(start)) {
      startFolder = start;
    } else {
      startFolderNotMade = start;
    }
  }
  if (!set.empty() && DirectoryExists(PathFromUtf8(set))) setFolder = set;
}

void DefinitionFileCandidates(const std::string& ending, TStringList& files) {
  using namespace instellingen_detail;
  files.Clear();
  const std::string product(ProductName);
  // The names are joined without a separator, so StartFolder must already end in one, and without
  // looking whether the files exist.
  const std::string s = StartFolder + product + ending;
  const std::string p = ProgramDataFolder() + product + ending;
  files.Add(s);
  if (!IsSameFile(s, p)) files.Add(p);
  // The remaining two folders come from option values, so before there are options only the first
  // two names can be given.
  if (ProgramOptions == nullptr) return;
  const std::string typeFolder = FolderOfFile(ProgramOptions->TypeFile1);
  if (!typeFolder.empty()) {
    const std::string t = typeFolder + product + ending;
    if (!IsSameFile(t, s) && !IsSameFile(t, p)) files.Add(t);
  }
  const std::string companyFolder = FolderOfFile(ProgramOptions->CompanyInfoFile);
  if (!companyFolder.empty()) {
    const std::string c = companyFolder + product + ending;
    if (!IsSameFile(c, s) && !IsSameFile(c, p)) files.Add(c);
  }
}

void InitSettings() {
  using namespace instellingen_detail;
  // The current folder is the starting value, so that StartFolder is usable even when no user
  // folder can be made.
  StartFolder = CurrentFolder();
  SetFolder.clear();
  SettingsInCurrentFolder.clear();
  SettingsOwnFolderNotMade.clear();
  SettingsFallbackFolder.clear();
  SettingsPassedOver.clear();
  // The user's own folders; the current folder only when they cannot be had.
  const std::string config = UserConfigFolder();
  const bool configMade = !config.empty() && MakeFolder(config);
  if (configMade) StartFolder = config;
  // The desktop file goes along with the settings unless a data folder of its own can be had
  // below.
  DesktopFolder = StartFolder;
  const std::string data = UserDataFolder();
  const bool dataMade = !data.empty() && MakeFolder(data);
  if (dataMade) DesktopFolder = data;
  // The copy carries the present StartFolder in. If it comes back unchanged, the configuration
  // file named no other folder that could be used; if it differs, it replaces the data folder too.
  std::string configured = StartFolder;
  ReadConfigurationFile(ConfigurationFileName(), configured, SetFolder, StartFolderNotMade);
  if (configured != StartFolder) {
    StartFolder = configured;
    DesktopFolder = configured;
  } else if (!configMade) {
    // Files of the user's own (options, the parsed type library, perhaps the recent networks)
    // then lie in a folder that may be a shared project folder: the user is told where.
    SettingsInCurrentFolder = StartFolder;
    SettingsOwnFolderNotMade = config.empty() ? std::string("$HOME") : config;
    // Set only when neither the user's own folder nor a configured one could be had. From here on
    // ReadSettingsFile judges what it finds in this folder before taking it in.
    SettingsFallbackFolder = AppendFolderSeparator(StartFolder);
  }
  // Folders from the configuration file may lack the closing separator, and file names are made
  // below by plain joining.
  StartFolder = AppendFolderSeparator(StartFolder);
  SetFolder = AppendFolderSeparator(SetFolder);
  DesktopFolder = AppendFolderSeparator(DesktopFolder);
  ReadDesktopFile();
  // The options must be loaded before the definition files, because DefinitionFileCandidates takes
  // the type library's and the company information's folders from them.
  LoadProgramOptions();
  TStringList files;
  DefinitionFileCandidates("Views.ini", files);
  for (int i = 0; i < files.Count(); ++i) ReadViewsFile(files[i]);
  DefinitionFileCandidates("Reports.ini", files);
  for (int i = 0; i < files.Count(); ++i) ReadReportsFile(files[i]);
}

void LoadTypeLibraryAtStart(TStringList& messages) {
  std::error_code ec;
  const std::filesystem::path current = std::filesystem::current_path(ec);
  const std::string typeFile1 = ProgramOptions != nullptr ? ProgramOptions->TypeFile1 : std::string();
  const std::string typeFile2 = ProgramOptions != nullptr ? ProgramOptions->TypeFile2 : std::string();
  std::string file1, file2;
  ZoekTypeBestandenIn(typeFile1, typeFile2, current, PathFromUtf8(ProgramDataFolder()), file1, file2);
  // Without a library there are no types to complete, so the machine defaults are skipped as well.
  if (file1.empty() && file2.empty()) return;
  // The parsed workbooks are kept beside the settings: reading them anew is most of a start.
  LeesTypeBestanden(file1, file2, messages, StartFolder);
  SetAsynchronousMachineTypeDefaults();
}

// Groups the names by finding, one sentence for each kind that occurs: "a.ini" and "b.ini" of
// another user share one sentence ending in "a.ini, b.ini.". The order of the table decides the
// order of the sentences.
std::string SettingsPassedOverNote() {
  std::string note;
  const std::pair<TOwnFile, const char*> kinds[] = {
      {TOwnFile::Other, "Instellingen van een andere gebruiker niet gelezen:"},
      {TOwnFile::Link, "Instellingen die een koppeling zijn niet gelezen:"},
      {TOwnFile::NotRegular, "Instellingen die geen gewoon bestand zijn niet gelezen:"}};
  for (const auto& [kind, text] : kinds) {
    std::string names;
    for (const TPassedOverSettings& p : SettingsPassedOver)
      if (p.Found == kind) names += (names.empty() ? "" : ", ") + p.Name;
    if (!names.empty()) note += (note.empty() ? "" : " ") + Vertaal(text) + " " + names + ".";
  }
  return note;
}

std::vector<std::string> SettingsPassedOverLines() {
  // One line per entry in the order of finding, where the status bar note groups them.
  std::vector<std::string> lines;
  for (const TPassedOverSettings& p : SettingsPassedOver) {
    const char* what = p.Found == TOwnFile::Link         ? "is a link"
                       : p.Found == TOwnFile::NotRegular ? "is no regular file"
                                                          : "is another user's";
    lines.push_back("Settings file " + p.Name + " in the current folder " + what + " and was not read.");
  }
  return lines;
}

std::string BackupFolderTakenNote() {
  if (ProgramOptions == nullptr || IsBlankText(ProgramOptions->Dir_Backup)) return {};
  const std::filesystem::path map = PathFromUtf8(ProgramOptions->Dir_Backup);
  const std::filesystem::path eigen = map / ("wexa-" + std::to_string(::geteuid()));
  // lstat does not follow a link, so a link under this name counts as taken even when it points to
  // a folder of the user's own. For user id 1000 the name is "wexa-1000".
  struct stat st {};
  // Not there yet: the first copy makes it, the user's own.
  if (::lstat(eigen.c_str(), &st) != 0 || (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())) return {};
  // When the backup folder itself comes back, the taken name plays no part and there is nothing to
  // tell.
  if (ExistingPrivateFolderIn(map) == map) return {};
  // Why before where: the status bar cuts a long text at its end.
  const std::string waarom = Vertaal("de map") + " " + PathToUtf8(eigen.filename()) + " " +
                             Vertaal("is van een andere gebruiker");
  try {
    // This call can fail, and then the note gives the cause of the failure instead of a new place.
    const std::filesystem::path daar = PrivateFolderIn(map);
    if (daar == eigen || daar == map) return {};
    return CapitalizeFirstLetter(waarom) + "; " + Vertaal("de reservekopieën gaan naar") + " " + PathToUtf8(daar);
  } catch (const std::exception& e) {
    return Vertaal("Reservekopie mislukt") + " (" + WriteFailureCause(e) + "; " + waarom + "): " + PathToUtf8(map);
  }
}

void DeleteSessionBackupFiles() {
  for (int i = 0; i < SessionBackupFiles.Count(); ++i) {
    std::error_code ec;
    std::filesystem::remove(PathFromUtf8(SessionBackupFiles[i]), ec);
  }
  // The list is emptied even when a file could not be removed, so a second call does not try
  // again.
  SessionBackupFiles.Clear();
}

void FinalizeSettings() {
  DeleteSessionBackupFiles();
  StartFolder.clear();
  SetFolder.clear();
  StartFolderNotMade.clear();
  DesktopFolder.clear();
  SettingsInCurrentFolder.clear();
  SettingsFallbackFolder.clear();
  SettingsPassedOver.clear();
  SettingsMessages.Clear();
}

char BooleanDigit(bool b) { return b ? '1' : '0'; }
// Only 1 to 9 fit in one character: 7 gives '7', while 10 and -1 give '0'.
char SmallNumberDigit(int n) { return n >= 1 && n <= 9 ? static_cast<char>('0' + n) : '0'; }

}  // namespace wexa
