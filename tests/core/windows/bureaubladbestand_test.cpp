/*
 * Tests for saving and loading the desktop file, a text file with sections in INI style that holds
 * process-wide settings. Most tests fill the globals or write a file by hand, call
 * WriteDesktopFile or ReadDesktopFile, and then check the text on disk, the globals or both.
 * Between a write and a read they call ReleaseDesktopGlobals, so that what is compared comes from
 * storage and not from memory. The remaining checks cover file permissions, the encrypted and
 * stored forms of the FTP password, and a write that is refused.
 */
#include "core/windows/main/bureaubladbestand.h"

#include <gtest/gtest.h>

#include "core/model/options.h"
#include "core/windows/map/geheimopslag.h"
#include "instellingentest.h"

namespace wexa {
namespace {

namespace fs = std::filesystem;

class DesktopFileTest : public instellingen_test::SettingsFolderTest {
 protected:
  // The settings are globals and outlive the fixture object, so values set by one test would
  // otherwise still be there when the next one starts.
  void TearDown() override {
    ReleaseDesktopGlobals();
    instellingen_test::SettingsFolderTest::TearDown();
  }
};

TEST_F(DesktopFileTest, WhatIsWrittenComesBackAtTheNextStart) {
  ProgramOptions->Naam = "proef";
  // The half is exact in binary floating point, so the round trip can be compared with plain
  // equality.
  OnlineInfoDate = 45000.5;
  IgnoreNoTypes = true;
  RecentView = "Mijn view";
  RecentReport = "Mijn rapport";
  RecentNetworks = {{"/n/a.wnf", false}, {"/n/b.wnf", true}};
  RecentMacros.Add("/m/x.wmc");
  // Two things are tried here: the spaces around the equals sign are gone after reading
  // (ColorA=FFFFFF), and the entry without an equals sign does not come back at all.
  CustomColors.Add("ColorA = FFFFFF");
  CustomColors.Add("no equals sign");
  MainWindowPlacement = {10, 20, 800, 600, true, false};
  RoutaraPlacement = {1, 2, 3, 4, false, true};
  FtpSettings = {"ftp.example.org", "piet", "geheim wachtwoord", "/upload"};
  ProtectionFormSize = {640, 480};
  DesktopDisplay.Edit.ObjectKleur = 3;
  DesktopDisplay.Edit.Zichtbaarheid.GeenNotities = true;
  DesktopDisplay.Result.Zichtbaarheid.Geleiderstreepjes = true;
  const std::string file = Path("data/Wexa.dsk");
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  const std::string text = Read(file);
  // The search is for one word of the password, so even a readable fragment would fail the test.
  EXPECT_EQ(text.find("geheim"), std::string::npos) << "the password is never in the clear";
  // Pins the layout: CRLF line ends, numbering from 1, and all File keys ahead of the Pinned keys,
  // with 0 or 1 for the flag.
  EXPECT_NE(text.find("File1=/n/a.wnf\r\nFile2=/n/b.wnf\r\nPinned1=0\r\nPinned2=1\r\n"), std::string::npos);

  // Without this reset the expectations below could be met by the values assigned above, even if
  // reading did nothing.
  ReleaseDesktopGlobals();
  FreshOptions();
  ReadDesktopFile(file);
  EXPECT_EQ(ProgramOptions->Naam, "proef");
  EXPECT_EQ(OnlineInfoDate, 45000.5);
  EXPECT_TRUE(IgnoreNoTypes);
  EXPECT_EQ(RecentView, "Mijn view");
  EXPECT_EQ(RecentReport, "Mijn rapport");
  EXPECT_EQ(RecentNetworks, (std::vector<TRecentNetwork>{{"/n/a.wnf", false}, {"/n/b.wnf", true}}));
  EXPECT_EQ(RecentMacros.Lines(), std::vector<std::string>{"/m/x.wmc"});
  EXPECT_EQ(CustomColors.Lines(), std::vector<std::string>{"ColorA=FFFFFF"});
  EXPECT_EQ(MainWindowPlacement, (TWindowPlacement{10, 20, 800, 600, true, false}));
  EXPECT_EQ(RoutaraPlacement, (TWindowPlacement{1, 2, 3, 4, false, true}));
  EXPECT_EQ(FtpSettings, (TFtpSettings{"ftp.example.org", "piet", "geheim wachtwoord", "/upload"}));
  EXPECT_EQ(ProtectionFormSize, (TFormSize{640, 480}));
  // The object colour is written but not taken back; the visibility switches are.
  EXPECT_EQ(DesktopDisplay.Edit.ObjectKleur, 0);
  EXPECT_TRUE(DesktopDisplay.Edit.Zichtbaarheid.GeenNotities);
  EXPECT_TRUE(DesktopDisplay.Result.Zichtbaarheid.Geleiderstreepjes);
  // Reading also records which file the display settings came from.
  EXPECT_EQ(DesktopDisplay.FileNaam, file);
}

// It names the FTP host and user and the recent networks: readable by the user alone, also when
// an earlier version left it readable by all.
TEST_F(DesktopFileTest, TheDesktopFileIsTheUsersAlone) {
  const std::string file = Path("data/Wexa.dsk");
  // The status is fetched anew at each call, so the same lambda serves before and after the second
  // write.
  const auto mode = [&] { return fs::status(file).permissions() & fs::perms::all; };
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
  // Widens the mode to 0644 on a file that already exists; the second write has to bring it back
  // to 0600, not just set it on creation.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  EXPECT_EQ(mode(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopFileTest, PinnedNetworksBeyondTheFifteenthMoveForward) {
  // Twenty networks, of which only number 17 is pinned. In the file number 15 is missing and
  // number 17 stands at File16.
  for (int i = 1; i <= 20; ++i) RecentNetworks.push_back({"/n/" + std::to_string(i) + ".wnf", i == 17});
  const std::string file = Path("Wexa.dsk");
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  const std::string text = Read(file);
  EXPECT_EQ(text.find("/n/15.wnf"), std::string::npos);
  EXPECT_NE(text.find("File16=/n/17.wnf\r\n"), std::string::npos);
  ReleaseDesktopGlobals();
  ReadDesktopFile(file);
  EXPECT_EQ(RecentNetworks.size(), 15u);  // File16 is not read back
}

TEST_F(DesktopFileTest, ABlankSetNameErasesTheIniSectionAndKeepsForeignKeys) {
  const std::string file = Path("Wexa.dsk");
  Write(file, "[Ini]\r\nFile=oud\r\n[Mine]\r\nKey=1\r\n");
  // A single space counts as blank, so the existing [Ini] section has to go, while [Mine], which
  // the program does not know, stays as it was.
  ProgramOptions->Naam = " ";
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  const std::string text = Read(file);
  EXPECT_EQ(text.find("[Ini]"), std::string::npos);
  EXPECT_NE(text.find("[Mine]\r\nKey=1\r\n"), std::string::npos);
}

TEST_F(DesktopFileTest, AnOlderPlainPasswordIsStillRead) {
  const std::string file = Path("Wexa.dsk");
  // The password is stored as plain text here, and the OnlineInfo value cannot be parsed; it gives
  // 0 and does not stop the rest from being read.
  Write(file, "[FTP]\r\nHost=h\r\nPassword=plain old\r\n[General]\r\nOnlineInfo=not a number\r\n");
  ReadDesktopFile(file);
  EXPECT_EQ(FtpSettings.Password, "plain old");
  EXPECT_EQ(OnlineInfoDate, 0);
}

TEST_F(DesktopFileTest, AProtectedPasswordNeedsTheUsersKey) {
  // Protecting a password also creates the key file in the given folder, which the permission
  // check at the end relies on.
  const std::string stored = ProtectDesktopPassword("s3cret", Folder() + "keys");
  EXPECT_NE(stored, "s3cret");
  EXPECT_EQ(UnprotectDesktopPassword(stored, Folder() + "keys"), "s3cret");
  EXPECT_EQ(UnprotectDesktopPassword(stored, Folder() + "other"), "");  // no key: no password
  // This call is there to put a different key in other2. Without it the next line would only
  // repeat the case of a missing key.
  ASSERT_EQ(ProtectDesktopPassword("x", Folder() + "other2").empty(), false);
  EXPECT_EQ(UnprotectDesktopPassword(stored, Folder() + "other2"), "");  // another key
  EXPECT_EQ(fs::status(Path("keys/wexa-password.key")).permissions() & fs::perms::all, fs::perms::owner_read |
                                                                                          fs::perms::owner_write);
}

// With the desktop's secret store the upload password stays out of the file; an older file's
// password is moved into the store at the next write, and a refusing store falls back to the
// file's encrypted form, never the clear text.
TEST_F(DesktopFileTest, TheUploadPasswordGoesToTheSecretStoreWhenThereIsOne) {
  TGeheugenGeheimOpslag opslag;
  SetGeheimOpslag(&opslag);
  const std::string file = Path("data/Wexa.dsk");
  // The store is still empty at this point, so the first read has to take the password from the
  // file.
  Write(file, "[FTP]\r\nHost=h\r\nPassword=plain old\r\n");
  ReadDesktopFile(file);
  EXPECT_EQ(FtpSettings.Password, "plain old");
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  EXPECT_EQ(Read(file).find("Password"), std::string::npos);
  EXPECT_EQ(opslag.Waarden[FtpWachtwoordNaam], "plain old");
  // The file no longer has a Password key, so after this reset the value can only come from the
  // store.
  ReleaseDesktopGlobals();
  ReadDesktopFile(file);
  EXPECT_EQ(FtpSettings.Password, "plain old");

  // From here the store refuses, while it still holds "plain old" from the earlier write. A new
  // password makes it visible which of the two comes back.
  opslag.Weigert = true;
  FtpSettings.Password = "nieuw geheim";
  ASSERT_TRUE(WriteDesktopFile(file).Written);
  const std::string tekst = Read(file);
  EXPECT_NE(tekst.find("Password="), std::string::npos);
  EXPECT_EQ(tekst.find("nieuw geheim"), std::string::npos);
  // Detaching the store leaves the file's encrypted form as the only source for the last read. It
  // also has to happen before opslag, a local variable, goes out of scope.
  SetGeheimOpslag(nullptr);
  ReleaseDesktopGlobals();
  ReadDesktopFile(file);
  EXPECT_EQ(FtpSettings.Password, "nieuw geheim");
}

// Another user's link under the desktop file's name in a folder all may write: the file is not
// written through it, and the writer's cause comes back to be said.
TEST_F(DesktopFileTest, AWriteTheWriterRefusesGivesItsCause) {
  // Mode 01777 is that of a shared temporary folder: everyone may create entries, and the sticky
  // bit keeps users from removing each other's.
  const fs::path shared = Path("gedeeld");
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 01777);
  Write(Path("notes.txt"), "NOTES");
  fs::create_symlink(Path("notes.txt"), shared / "Wexa.dsk");
  // lchown changes the owner of the link itself, not of notes.txt behind it. Giving a file to
  // another user takes root rights, so without them the test is skipped.
  if (::lchown((shared / "Wexa.dsk").c_str(), 4242, 4242) != 0) GTEST_SKIP() << "another user needs a test run as root";
  const TCodePageWrite written = WriteDesktopFile((shared / "Wexa.dsk").string());
  const std::string& why = written.Error;
  EXPECT_FALSE(written.Written);
  EXPECT_NE(why.find("een koppeling van een andere gebruiker"), std::string::npos) << why;
  // The link's target must be unchanged, which shows that the refusal came before anything was
  // written through it.
  EXPECT_EQ(Read(Path("notes.txt")), "NOTES");
}

}  // namespace
}  // namespace wexa
