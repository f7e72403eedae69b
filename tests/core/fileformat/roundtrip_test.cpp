// A network with every kind the file holds, saved, opened and saved again: the two files
// are byte-identical and every stored field comes back as it was built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/knooppunt.h"
#include "netwerkvergelijk.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "testnetwerkbouw.h"

namespace wexa::fileformat_test {
namespace {

// What the file keeps in another place than the model had it, done to the built network
// so that it can be compared with the reopened one.
void StoreAsTheFileKeepsIt(TNetwerk& net) {
  for (TKnooppunt* node : net.KnoopLijst) {
    if (node->Functie.empty()) continue;
    node->Bijzonderheden.Add("Functie=" + node->Functie);  // the function travels as a particulars line
    node->Functie.clear();
  }
}

// Fields that no file holds and that a reopened network has as new objects have them.
std::vector<std::string> FieldsNotKept() {
  std::vector<std::string> fields = ObjectSectionFieldsNotKept();
  fields.insert(fields.end(), {".Picture"});
  return fields;
}

class RoundTrip : public ::testing::TestWithParam<char> {};

TEST_P(RoundTrip, SaveOpenSaveGivesTheSameFileAndEveryField) {
  TScopedLocaleSettings locale(WithDecimalSeparator(DefaultLocaleSettings(), GetParam()));
  TScratchFolder dir(std::string("roundtrip_") + (GetParam() == ',' ? "comma" : "point"));
  auto built = BuildRoundTripNetwork();
  const std::string first = dir.File("eerste.wnf");
  const std::string second = dir.File("tweede.wnf");
  ASSERT_TRUE(SaveNetworkFile(built->net, first, 0, true));

  TNetworkHolder reopened;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*reopened, first, messages), OpenNetworkFileRead) << messages.Text();
  ASSERT_TRUE(SaveNetworkFile(*reopened, second, 0, true));
  EXPECT_EQ(FirstDifferentLine(ReadFileBytes(first), ReadFileBytes(second)), "");

  TNetworkHolder again;
  EXPECT_EQ(OpenNetworkFile(*again, second, messages), OpenNetworkFileRead) << messages.Text();
  EXPECT_THAT(RecordDifferences(RecordNetwork(*reopened), RecordNetwork(*again)), ::testing::IsEmpty());

  StoreAsTheFileKeepsIt(built->net);
  EXPECT_THAT(RecordDifferences(RecordNetwork(built->net), RecordNetwork(*reopened), FieldsNotKept()),
              ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, RoundTrip, ::testing::Values(',', '.'));

TEST(RoundTrip, AFileWrittenWithCommasReadsTheSameWithPoints) {
  TScratchFolder dir("separators");
  auto built = BuildRoundTripNetwork();
  const std::string file = dir.File("komma.wnf");
  {
    TScopedLocaleSettings comma(WithDecimalSeparator(DefaultLocaleSettings(), ','));
    ASSERT_TRUE(SaveNetworkFile(built->net, file, 0, false));
  }
  TScopedLocaleSettings point(WithDecimalSeparator(DefaultLocaleSettings(), '.'));
  TNetworkHolder reopened;
  TStringList messages;
  EXPECT_EQ(OpenNetworkFile(*reopened, file, messages), OpenNetworkFileRead) << messages.Text();
  StoreAsTheFileKeepsIt(built->net);
  EXPECT_THAT(RecordDifferences(RecordNetwork(built->net), RecordNetwork(*reopened), FieldsNotKept()),
              ::testing::IsEmpty());
}

}  // namespace
}  // namespace wexa::fileformat_test
