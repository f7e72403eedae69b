// Handing a copy of the network to the outside: the copy's name from caption and moment, the
// caption made safe, the private folder, the zip, and the mail command with and without a mail
// program.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "core/model/aanmaken.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "core/windows/network/netwerkvenster.h"
#include "core/windows/network/uitwisseling.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/uifake.h"
#include "testpaths.h"

namespace wexa {
namespace uitwisseling_test {
namespace {

namespace fs = std::filesystem;

// These tests take the hand-out of a network copy apart step by step: first the functions that
// make a name, then the folder and the zip, and last the mail command that uses the name and the
// folder together. PrivateTempFolder links them, since it returns the same folder for the whole
// run: the zip test works in a subfolder of it and the mail test expects the attachment directly
// in it. The mail tests also need the model globals and program options, which the fixture creates
// before a window exists.
TEST(Kopienaam, DaysSince2000AndSecondsSinceMidnight) {
  struct TGeval {
    const char* Caption;
    double Moment;
    const char* Naam;
  };
  // 1 March 2024 is 8826 days after 1 January 2000: 24 years of 365 days, 6 leap days and 60 days
  // of 2024. Ten o'clock is 36000 seconds. The last row shows that seconds are cut off, not
  // rounded: 23:59:59.999 gives 86399.
  const TGeval gevallen[] = {
      {"Net1", EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0), "Net1 8826_36000.wnf"},
      {"Net1.wnf", EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0), "Net1 8826_36000.wnf"},
      {"Net1.WNF", EncodeDate(2000, 1, 1), "Net1 0_0.wnf"},
      {"a b", EncodeDate(2000, 1, 2) + EncodeTime(23, 59, 59, 999), "a b 1_86399.wnf"},
  };
  for (const TGeval& g : gevallen) EXPECT_EQ(NetworkCopyName(g.Caption, g.Moment), g.Naam) << g.Caption;
}

TEST(Kopienaam, ACaptionCannotLeaveTheFolderOrHideTheFile) {
  // Only what follows the last slash or backslash survives, so "net/" leaves nothing and falls
  // back to "Netwerk", just as "" and ".." do.
  const std::pair<const char*, const char*> gevallen[] = {
      {"../../etc/passwd", "passwd"}, {"..\\..\\x.wnf", "x"},  {".verborgen", "verborgen"},
      {"a\nb\tc", "a_b_c"},           {"", "Netwerk"},          {"..", "Netwerk"},
      {"a:b*c?", "a_b_c_"},           {"net/", "Netwerk"},
  };
  for (const auto& [in, uit] : gevallen) EXPECT_EQ(SafeCopyStem(in), uit) << in;
  const std::string lang(200, 'x');
  EXPECT_EQ(SafeCopyStem(lang).size(), 80u);
  std::string utf8;
  // Sixty characters but 120 bytes, so the limit of 80 is seen to count bytes. Each character
  // takes two, so an odd length would mean a split one.
  for (int i = 0; i < 60; ++i) utf8 += "\xC3\xA9";  // 120 bytes of e-acute
  const std::string kort = SafeCopyStem(utf8);
  EXPECT_LE(kort.size(), 80u);
  EXPECT_EQ(kort.size() % 2, 0u);  // never half a character
}

TEST(PriveMap, OnlyThisUserMayEnterIt) {
  const std::string map = PrivateTempFolder();
  ASSERT_FALSE(map.empty());
  struct stat st {};
  ASSERT_EQ(stat(map.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PrivateTempFolder(), map);  // one folder per run
}

TEST(Zip, OneFileUnderItsBareNameAndNothingHalfWritten) {
  const fs::path dir = fs::path(PrivateTempFolder()) / "zip";
  fs::create_directories(dir);
  const fs::path bron = dir / "net.wnf";
  // The temporary stream is closed at the end of this statement, so all 5000 bytes are on disk
  // before the zip is made.
  std::ofstream(bron) << std::string(5000, 'a');
  std::string melding;
  ASSERT_TRUE(ZipOneFile(bron.string(), (dir / "net.zip").string(), melding)) << melding;
  int fout = 0;
  zip_t* z = zip_open((dir / "net.zip").c_str(), ZIP_RDONLY, &fout);
  ASSERT_NE(z, nullptr);
  ASSERT_EQ(zip_get_num_entries(z, 0), 1);
  EXPECT_STREQ(zip_get_name(z, 0, 0), "net.wnf");
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
  EXPECT_EQ(st.size, 5000u);
  EXPECT_LT(st.comp_size, 200u);  // deflated
  zip_close(z);
  // A source that is not there: a message, and no zip.
  EXPECT_FALSE(ZipOneFile((dir / "weg.wnf").string(), (dir / "weg.zip").string(), melding));
  EXPECT_FALSE(melding.empty());
  EXPECT_FALSE(fs::exists(dir / "weg.zip"));
  EXPECT_FALSE(fs::exists(dir / "weg.zip.part"));
}

class Mail : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitializeModelGlobals();
    InitializeCalcRunSettings();
    CreateProgramOptions();
  }
  static void TearDownTestSuite() { FreeProgramOptions(); }
  TScriptedUserInterface ui;
  // Declared after ui because it refers to it; destruction runs in reverse, so the scope ends
  // while ui still exists.
  TUserInterfaceScope scope{ui};
};

TEST_F(Mail, TheCopyGoesToTheMailProgramOrTheUserIsToldWhereItIs) {
  TNetwerkVenster v;
  v.InitNieuwNetwerk();
  v.SetCaption("../Net1");
  // With the clock held still both mail commands produce the same file name, which the search for
  // the path in the message relies on.
  SetFixedClock(EncodeDate(2024, 3, 1) + EncodeTime(10, 0, 0));
  std::string bijlage, onderwerp;
  v.Omgeving.Mail = [&](const std::string& o, const std::string&, const std::string& b) {
    onderwerp = o;
    bijlage = b;
    return true;
  };
  v.MMailNetwerk();
  EXPECT_EQ(onderwerp, "Netwerkbestand");
  EXPECT_EQ(fs::path(bijlage).filename(), "Net1 8826_36000.wnf");
  EXPECT_EQ(fs::path(bijlage).parent_path(), fs::path(PrivateTempFolder()));
  EXPECT_GT(fs::file_size(bijlage), 100u);
  EXPECT_TRUE(ui.Asked.empty());
  // A mail program that returns false makes the command fall back to a message holding the path.
  v.Omgeving.Mail = [](const std::string&, const std::string&, const std::string&) { return false; };
  ui.AnswerMessage(mrOk);
  v.MMailNetwerk();
  ASSERT_EQ(ui.Asked.size(), 1u);
  EXPECT_NE(ui.Asked.back().Text.find(bijlage), std::string::npos);
  ReleaseClock();
}

}  // namespace
}  // namespace uitwisseling_test
}  // namespace wexa
