// The bundled examples saved in every version the program writes and cut after their lines,
// opened as batch mode opens its network: none opens as a whole network (code 0), and each
// says why. A cut inside a section says that the file ends early, one between sections
// that it lacks its closing line, one after the head that nothing follows it (both that it
// may be cut off); one after the tag line is no network file. In the
// current version the file is cut after every line; the older versions write the same
// frame around records of their own, and are cut after every line that is no record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/windows/main/batch.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "testnetwerkbouw.h"
#include "testpaths.h"

namespace wexa::fileformat_test {
namespace {

class CutExample : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(StartWithBundledLibrary(), 0); }
  static void TearDownTestSuite() { TearDownBundledLibrary(); }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

TEST_P(CutExample, EveryLineBoundaryCutIsSaid) {
  TScratchFolder dir(std::string("cut_") + GetParam());
  TNetworkHolder example;
  TStringList messages;
  ASSERT_EQ(OpenNetworkFile(*example, std::string(testpaths::SourceDir()) + "/examples/" + GetParam(), messages),
            OpenNetworkFileRead);
  const std::string saved = dir.File("saved.wnf");
  const std::string cut = dir.File("cut.wnf");
  for (int32_t version = FormatVersionCurrent; version >= FormatVersionOldest; --version) {
    ASSERT_TRUE(SaveNetworkFile(*example, saved, version, false));
    const std::string whole = ReadFileBytes(saved);
    std::vector<std::size_t> lineEnds;
    for (std::size_t i = 0; i + 1 < whole.size(); ++i)
      if (whole[i] == '\n') lineEnds.push_back(i + 1);
    for (const std::size_t end : lineEnds) {
      const std::size_t begin = whole.rfind('\n', end - 2) + 1;
      if (version != FormatVersionCurrent && whole[begin] == '#') continue;
      std::ofstream(cut, std::ios::binary | std::ios::trunc) << whole.substr(0, end);
      TNetworkHolder net;
      TStringList said;
      const int32_t code = OpenNetworkFile(*net, cut, said);
      // Cut after its tag line, the file is no network file; every later cut opens what
      // it holds and says that the file ends early or may be cut off.
      bool saysCut = false;
      for (const std::string& m : said.Lines())
        saysCut = saysCut || m.find("eindigt voortijdig") != std::string::npos ||
                  m.find("mogelijk afgebroken") != std::string::npos;
      if (begin == 0 ? code == OpenNetworkFileRefused : code == OpenNetworkFilePartial && saysCut) continue;
      ADD_FAILURE() << FormatVersionName(version) << " cut after byte " << end << " opens with code " << code
                    << " and " << said.Text();
    }
    TNetworkHolder net;
    TStringList said;
    EXPECT_EQ(OpenNetworkFile(*net, saved, said), OpenNetworkFileRead) << said.Text();
  }
}

// Batch mode with calculation=NONE: the example cut before [NODE] (an empty network) and
// before [FUSE] (no fuse, text or frame) stops with the reader's message in its result file,
// where the whole example is read and left uncalculated.
TEST_F(CutExample, BatchModeStopsAtACutFile) {
  TScratchFolder dir("cut_batch");
  const std::string whole = ReadFileBytes(std::string(testpaths::SourceDir()) + "/examples/lv-example.wnf");
  const std::string control = dir.File("run.ctl");
  const std::string result = dir.File("uit.txt");
  std::ofstream(control, std::ios::binary) << "[FILES]\r\nnetwork=" << dir.File("net.wnf") << "\r\nresult=" << result
                                           << "\r\n[OPTIONS]\r\ncalculation=NONE\r\n";
  for (const char* before : {"[NODE]", "[FUSE]", ""}) {
    SCOPED_TRACE(before);
    const std::size_t at = *before ? whole.find(std::string("\r\n") + before + "\r\n") + 2 : whole.size();
    std::ofstream(dir.File("net.wnf"), std::ios::binary | std::ios::trunc) << whole.substr(0, at);
    TStringList messages;
    const int status = RunBatch(control, messages);
    if (*before) {
      EXPECT_EQ(status, BatchNetworkNotLoaded) << messages.Text();
      EXPECT_THAT(ReadFileBytes(result), ::testing::HasSubstr("het is mogelijk afgebroken"));
    } else {
      EXPECT_EQ(status, BatchNotCalculated) << messages.Text();
      EXPECT_EQ(ReadFileBytes(result), "");
    }
  }
  ReleaseBatchTexts();
}

INSTANTIATE_TEST_SUITE_P(Bundled, CutExample, ::testing::Values("lv-example.wnf", "mv-example.wnf", "lv-geo-example.wnf"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           if (name == "lv-geo-example.wnf") return std::string("Geographic");
                           return std::string(name[0] == 'l' ? "LowVoltage" : "MediumVoltage");
                         });

}  // namespace
}  // namespace wexa::fileformat_test
