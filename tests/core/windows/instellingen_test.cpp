#include "core/windows/main/instellingen.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/model/options.h"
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
  const char* oldConfig = ::getenv("XDG_CONFIG_HOME");
  const std::string keep = oldConfig != nullptr ? oldConfig : "";
  ::setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
  EXPECT_EQ(UserConfigFolder(), Folder() + "wexa/");
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
  const char* home = ::getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(UserConfigFolder(), std::string(home) + "/.config/wexa/");
  }
  if (oldConfig != nullptr) {
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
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

}  // namespace
}  // namespace wexa
