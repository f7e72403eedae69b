// The build and check messages of a network's comment: the counters, the codes once each,
// and a malformed, oversized, too deep or oddly shaped value counted as nothing with an error
// line instead of stopping the analysis.
#include "core/calc/knelpuntinvoer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/stringlist.h"

namespace wexa {
namespace knelpuntinvoer_test {
namespace {

TStringList Lines(std::initializer_list<std::string> lines) {
  TStringList l;
  for (const std::string& s : lines) l.Add(s);
  return l;
}

TEST(BuildMessages, TheWorkedExample) {
  TStringList errors;
  const TBuildMessages m = ParseBuildMessages(
      Lines({"Build errors=0", "Build warnings=3", "zomaar een regel",
             R"(Checking={"CONTROLE":{"Errors":["101 kabel zonder type","101 nog een"],"Warnings":["2x7 let op"]}})"}),
      &errors);
  EXPECT_EQ(m.BuildErrors, 0);
  EXPECT_EQ(m.BuildWarnings, 3);
  EXPECT_EQ(m.CheckErrors, 2);
  EXPECT_EQ(m.CheckWarnings, 1);
  EXPECT_EQ(m.Codes, "101; ");
  EXPECT_EQ(errors.Count(), 0) << errors.Text();
}

TEST(BuildMessages, BuildCodesAfterTheCheckReplaceItsCodes) {
  const TBuildMessages m = ParseBuildMessages(
      Lines({R"(Checking={"CONTROLE":{"Errors":["101 a"],"Warnings":["305 b","306 c"]}})", "Build codes=B1; B2; "}),
      nullptr);
  EXPECT_EQ(m.Codes, "B1; B2;");  // the value trimmed
  EXPECT_EQ(m.CheckWarnings, 2);
}

TEST(BuildMessages, BadValuesCountAsNothingWithAnErrorLine) {
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "[";
  for (int i = 0; i < 40; ++i) deep += "]";
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {"Build errors=veel", "Build errors is geen geheel getal"},
      {"Build warnings=99999999999999999999", "Build warnings is geen geheel getal"},
      {"Checking={\"CONTROLE\":{\"Errors\":[\"101\"", "is geen JSON"},
      {"Checking=[1,2]", "is geen JSON-object"},
      {"Checking={\"CONTROLE\":[]}", "heeft geen object CONTROLE"},
      {"Checking={\"CONTROLE\":{\"Errors\":\"101\"}}", "heeft geen lijst Errors"},
      {"Checking={\"CONTROLE\":{\"Errors\":[],\"Warnings\":7}}", "heeft geen lijst Warnings"},
      {"Checking={\"a\":" + deep + "}", "te diep"},
      {"Checking=\"" + std::string(MaxBuildCheckJsonBytes, 'x') + "\"", "te lang"},
  };
  for (const auto& c : cases) {
    TStringList errors;
    const TBuildMessages m = ParseBuildMessages(Lines({c.line}), &errors);
    EXPECT_EQ(m.BuildErrors + m.BuildWarnings + m.CheckErrors + m.CheckWarnings, 0) << c.error;
    EXPECT_EQ(m.Codes, "") << c.error;
    ASSERT_EQ(errors.Count(), 1) << c.error;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

TEST(BuildMessages, NonAsciiTextAndNonTextElements) {
  const TBuildMessages m = ParseBuildMessages(
      Lines({"Checking={\"CONTROLE\":{\"Errors\":[\"412 kabel één\", 4123, {\"x\":1}],\"Warnings\":[]}}"}), nullptr);
  EXPECT_EQ(m.CheckErrors, 3);
  EXPECT_EQ(m.Codes, "412; ");
}

TEST(BuildMessages, AppendUniqueCodeIgnoresCase) {
  std::string codes = "A1; ";
  AppendUniqueCode("a1", codes, false);
  EXPECT_EQ(codes, "A1; ");
  AppendUniqueCode("a1", codes, true);
  EXPECT_EQ(codes, "A1; a1; ");
  AppendUniqueCode("B2", codes, false);
  EXPECT_EQ(codes, "A1; a1; B2; ");
}

}  // namespace
}  // namespace knelpuntinvoer_test
}  // namespace wexa
