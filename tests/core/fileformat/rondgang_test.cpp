// Every network of the tree saved in every version the program writes and opened again, as
// a property: the bundled examples, the fixture networks and the fuzz seeds, each as read
// and with every branch, element and switch deleted (a drawing of nodes only). The file
// opens with code 0 and no message, saving what was read gives the very same bytes again,
// and in the current version the reopened network equals the saved one field by field.
// The older versions hold less than the model has: there the same bytes on the next save
// show that the network came back as far as the version holds it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "netwerkvergelijk.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "testnetwerkbouw.h"
#include "testpaths.h"

namespace wexa::fileformat_test {
namespace {

// The network files of the tree. The two fixtures that name pictures are left out: their
// pictures lie beside them only in the tests that make them.
std::vector<std::string> NetworkFiles() {
  const std::string source = testpaths::SourceDir();
  std::vector<std::string> files;
  for (const std::string& folder :
       {source + "/examples", source + "/tests/fixtures/vast", source + "/tests/fixtures/hostile",
        source + "/tests/fuzz/seeds/network", source + "/tests/fuzz/seeds/protection"})
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".wnf" && name != "network-1.wnf" && name != "network-2.wnf")
        files.push_back(entry.path().string());
    }
  std::sort(files.begin(), files.end());
  return files;
}

class EveryNetwork : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(StartWithBundledLibrary(), 0); }
  static void TearDownTestSuite() { TearDownBundledLibrary(); }
  TScopedLocaleSettings locale{DefaultLocaleSettings()};
};

// The messages of an opening but those of types the library lacks, which the file said at its
// own opening too (a fixture names types of its own).
std::vector<std::string> BesidesTypesNotInTheLibrary(const TStringList& messages) {
  std::vector<std::string> rest;
  for (const std::string& m : messages.Lines())
    if (m.find("\" staat niet in de typebibliotheek; ") == std::string::npos) rest.push_back(m);
  return rest;
}

TEST_F(EveryNetwork, ReopensAsWrittenInEveryVersion) {
  const std::vector<std::string> files = NetworkFiles();
  ASSERT_GT(files.size(), 20u);
  TScratchFolder dir("every_network");
  const std::string first = dir.File("eerste.wnf");
  const std::string second = dir.File("tweede.wnf");
  for (const std::string& file : files)
    for (const bool nodesOnly : {false, true}) {
      TNetworkHolder source;
      TStringList ignored;
      // What a damaged fixture still gives is what the program would save of it.
      if (OpenNetworkFile(*source, file, ignored) == OpenNetworkFileRefused) continue;
      if (nodesOnly) DeleteBranchesElementsAndSwitches(*source);
      for (int32_t version = FormatVersionCurrent; version >= FormatVersionOldest; --version) {
        SCOPED_TRACE(std::filesystem::path(file).filename().string() + (nodesOnly ? ", nodes only" : "") + ", " +
                     FormatVersionName(version));
        TStringList messages;
        ASSERT_TRUE(SaveNetworkFile(*source, first, version, false, &messages)) << messages.Text();
        TNetworkHolder reopened;
        EXPECT_EQ(OpenNetworkFile(*reopened, first, messages), OpenNetworkFileRead);
        EXPECT_THAT(BesidesTypesNotInTheLibrary(messages), ::testing::IsEmpty());
        messages.Clear();
        ASSERT_TRUE(SaveNetworkFile(*reopened, second, version, false, &messages)) << messages.Text();
        EXPECT_EQ(FirstDifferentLine(ReadFileBytes(first), ReadFileBytes(second)), "");
        if (version != FormatVersionCurrent) continue;
        // A network of nodes only still holds the objects deleted from it, which no file
        // holds: there the network read from the first file is what was saved, and the
        // second file must give it back.
        TNetworkHolder again;
        if (nodesOnly) {
          EXPECT_EQ(OpenNetworkFile(*again, second, messages), OpenNetworkFileRead);
          EXPECT_THAT(BesidesTypesNotInTheLibrary(messages), ::testing::IsEmpty());
        }
        // Listing the differences costs far more than finding that there are none.
        const TFieldRecord saved = RecordNetwork(nodesOnly ? *reopened : *source),
                           read = RecordNetwork(nodesOnly ? *again : *reopened);
        if (saved != read) EXPECT_THAT(RecordDifferences(saved, read, {".Picture"}), ::testing::IsEmpty());
      }
    }
}

}  // namespace
}  // namespace wexa::fileformat_test
