#include "core/windows/main/instellingen.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "platform/envfile.h"
#include "instellingentest.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;
using SettingsTest = instellingen_test::SettingsFolderTest;

TEST_F(SettingsTest, TheConfigurationFileNamesTheStartAndSetFolders) {
  ::setenv("WEXA_TEST_ROOT", Folder().c_str(), 1);
  Write(Path("Wexa.cfg"), "[Directories]\r\nStart=%WEXA_TEST_ROOT%made/here\r\nSet=%WEXA_TEST_ROOT%set\r\n");
  fs::create_directories(Path("set"));
  std::string start = "/current/", set, notMade = "x";
  ReadConfigurationFile(Path("Wexa.cfg"), start, set, notMade);
  EXPECT_EQ(start, Folder() + "made/here");
  EXPECT_TRUE(fs::is_directory(Path("made/here")));
  EXPECT_EQ(set, Folder() + "set");
  EXPECT_EQ(notMade, "");

  // A start folder that cannot be made is remembered for the warning; a missing set folder is
  // neither made nor taken.
  Write(Path("file"), "");
  Write(Path("Wexa.cfg"), "[Directories]\r\nStart=%WEXA_TEST_ROOT%file/sub\r\nSet=%WEXA_TEST_ROOT%nothing\r\n");
  start = "/current/";
  set.clear();
  ReadConfigurationFile(Path("Wexa.cfg"), start, set, notMade);
  EXPECT_EQ(start, "/current/");
  EXPECT_EQ(notMade, Folder() + "file/sub");
  EXPECT_EQ(set, "");
  EXPECT_FALSE(fs::exists(Path("nothing")));

  // No configuration file: nothing changes.
  start = "/current/";
  ReadConfigurationFile(Path("none.cfg"), start, set, notMade);
  EXPECT_EQ(start, "/current/");
  EXPECT_EQ(notMade, "");
  ::unsetenv("WEXA_TEST_ROOT");
}

TEST_F(SettingsTest, TheUserFoldersFollowTheEnvironment) {
  // Whatever the environment of the run: both variables as they were at the end.
  std::vector<std::pair<const char*, std::optional<std::string>>> was;
  for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
    const char* value = ::getenv(name);
    was.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  ::setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
  EXPECT_EQ(UserConfigFolder(), Folder() + "wexa/");
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/iemand", 1);
  EXPECT_EQ(UserConfigFolder(), "/home/iemand/.config/wexa/");
  ::unsetenv("HOME");  // no home folder (a user without an account): none
  EXPECT_EQ(UserConfigFolder(), "");
  for (const auto& [name, value] : was) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  EXPECT_EQ(ProgramDataFolder().back(), '/');
}

TEST_F(SettingsTest, DefinitionFilesAreReadFromEachFolderOnce) {
  StartFolder = ProgramDataFolder();  // started in the program's folder: S and P are one file
  ProgramOptions->TypeFile1 = Folder() + "lib/Types.xlsx";
  ProgramOptions->CompanyInfoFile = Folder() + "lib/Bedrijf.txt";
  TStringList files;
  DefinitionFileCandidates("Views.ini", files);
  // The type library's and the company information's folder are one folder: read twice.
  EXPECT_EQ(files.Lines(), (std::vector<std::string>{StartFolder + "WexaViews.ini", Folder() + "lib/WexaViews.ini",
                                                      Folder() + "lib/WexaViews.ini"}));
  ProgramOptions->TypeFile1 = "Types.xlsx";  // no folder part
  ProgramOptions->CompanyInfoFile.clear();
  DefinitionFileCandidates("Reports.ini", files);
  EXPECT_EQ(files.Lines(), std::vector<std::string>{StartFolder + "WexaReports.ini"});
  StartFolder.clear();
}

TEST_F(SettingsTest, TheSessionsBackupFilesAreDeletedAtTheEnd) {
  Write(Path("a.~wnf"), "x");
  SessionBackupFiles.Add(Path("a.~wnf"));
  SessionBackupFiles.Add(Path("gone.~wnf"));
  DeleteSessionBackupFiles();
  EXPECT_FALSE(fs::exists(Path("a.~wnf")));
  EXPECT_TRUE(SessionBackupFiles.Empty());
  EXPECT_EQ(BooleanDigit(true), '1');
  EXPECT_EQ(SmallNumberDigit(9), '9');
  EXPECT_EQ(SmallNumberDigit(10), '0');
}

// Settings that fall back to the current folder, a folder all may write, because the user's
// own folders cannot be made: another user's options, desktop and views files there are not
// read (the lock and the backup folder it names, the transfer host, a view), also one that
// appears only as it is read, and each is named for the status bar; the same files of the
// user's own are read.
TEST_F(SettingsTest, SettingsOfAnotherUserInTheCurrentFolderAreNotTaken) {
  constexpr uid_t Other = 4242;
  const std::string config = EnvironmentVariable("XDG_CONFIG_HOME"), data = EnvironmentVariable("XDG_DATA_HOME");
  Write(Path("geen-map"), "een bestand");
  ::setenv("XDG_CONFIG_HOME", Path("geen-map/config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", Path("geen-map/data").c_str(), 1);
  const fs::path gedeeld = dir_ / "gedeeld";
  fs::create_directories(gedeeld);
  ::chmod(gedeeld.c_str(), 01777);
  Write((gedeeld / "Wexa.ini").string(),
        "[Editor]\r\nNFprotection=1\r\nBackupinterval=1\r\n[Directories]\r\nBackup=" + Path("aanvaller") + "\r\n");
  Write((gedeeld / "Wexa.dsk").string(), "[FTP]\r\nHost=aanvaller.test\r\n");
  Write((gedeeld / "WexaViews.ini").string(), "[Views]\r\nAanvaller=1\r\n");
  const fs::path was = fs::current_path();
  fs::current_path(gedeeld);
  std::vector<TPassedOverSettings> passedOver;
  bool locks = true;
  std::string backup, host;
  for (const bool theirs : {true, false}) {
    for (const char* name : {"Wexa.ini", "Wexa.dsk", "WexaViews.ini"})
      if (::chown((gedeeld / name).c_str(), theirs ? Other : ::geteuid(), theirs ? Other : ::getegid()) != 0) {
        fs::current_path(was);
        GTEST_SKIP() << "another user needs a test run as root";
      }
    FreshOptions();
    FtpSettings.Host.clear();
    InitSettings();
    EXPECT_EQ(SettingsFallbackFolder, gedeeld.string() + "/");
    if (theirs) {
      passedOver = SettingsPassedOver;
      locks = ProgramOptions->NFProtection;
      backup = ProgramOptions->Dir_Backup;
      host = FtpSettings.Host;
    } else {
      // The user's own files there are the user's settings.
      EXPECT_TRUE(SettingsPassedOver.empty());
      EXPECT_TRUE(ProgramOptions->NFProtection);
      EXPECT_EQ(ProgramOptions->Dir_Backup, Path("aanvaller"));
      EXPECT_EQ(FtpSettings.Host, "aanvaller.test");
    }
    FinalizeSettings();
  }
  // Not there when the program starts, and made by the other user just before each is read:
  // judged on what is read, not taken either.
  const std::string options = (gedeeld / "Wexa.ini").string();
  fs::remove(options);
  SettingsFileOpening = [&](const std::string& file) {
    if (file != options || fs::exists(options)) return;
    Write(options, "[Editor]\r\nNFprotection=1\r\n");
    ASSERT_EQ(::chown(options.c_str(), Other, Other), 0);
  };
  FreshOptions();
  InitSettings();
  SettingsFileOpening = nullptr;
  EXPECT_FALSE(ProgramOptions->NFProtection);
  EXPECT_NE(std::find(SettingsPassedOver.begin(), SettingsPassedOver.end(), TPassedOverSettings{"Wexa.ini", TOwnFile::Other}),
            SettingsPassedOver.end());
  FinalizeSettings();
  // The user's own link under the options' name is not followed there either, and is named a
  // link, not another user's.
  fs::remove(options);
  Write(Path("mijn.ini"), "[Editor]\r\nNFprotection=1\r\n");
  fs::create_symlink(Path("mijn.ini"), options);
  FreshOptions();
  InitSettings();
  EXPECT_FALSE(ProgramOptions->NFProtection);
  EXPECT_NE(std::find(SettingsPassedOver.begin(), SettingsPassedOver.end(), TPassedOverSettings{"Wexa.ini", TOwnFile::Link}),
            SettingsPassedOver.end());
  EXPECT_NE(SettingsPassedOverNote().find("Instellingen die een koppeling zijn niet gelezen: Wexa.ini."), std::string::npos)
      << SettingsPassedOverNote();
  const std::vector<std::string> lines = SettingsPassedOverLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Settings file Wexa.ini in the current folder is a link and was not read."),
            lines.end());
  FinalizeSettings();
  fs::current_path(was);
  for (const auto& [variable, value] : {std::pair{"XDG_CONFIG_HOME", config}, {"XDG_DATA_HOME", data}})
    if (value.empty()) ::unsetenv(variable);
    else ::setenv(variable, value.c_str(), 1);
  EXPECT_EQ(passedOver, (std::vector<TPassedOverSettings>{
                            {"Wexa.dsk", TOwnFile::Other}, {"Wexa.ini", TOwnFile::Other}, {"WexaViews.ini", TOwnFile::Other}}));
  EXPECT_FALSE(locks);
  EXPECT_NE(backup, Path("aanvaller"));
  EXPECT_EQ(host, "");
  FtpSettings.Host.clear();
}

}  // namespace
}  // namespace wexa
