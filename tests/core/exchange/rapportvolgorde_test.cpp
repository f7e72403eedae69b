/*
 * Builds the network text report in memory and checks the order of the node rows and the
 * protection-group column. A Definition holds attribute numbers per object kind and hands them to
 * BuildNetworkReportText through a callback; Report returns the finished lines, and Find gives the
 * title line from which rows are counted. The program options are created before the network is
 * filled and freed after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/attributes/attributen.h"
#include "core/exchange/netwerkrapport.h"
#include "core/exchange/rapporttestnet.h"
#include "core/model/options.h"
#include "platform/stringlist.h"

namespace wexa {
namespace rapportvolgorde_test {
namespace {

struct Definition {
  std::map<TAttribuutObject, std::vector<int32_t>> Lists;
  // The callback captures this and returns spans into the vectors of Lists, so the Definition must
  // outlive the source and keep its lists unchanged meanwhile. A kind without a list gives an
  // empty span.
  TReportListSource Source() const {
    return [this](TAttribuutObject kind) {
      const auto it = Lists.find(kind);
      return it == Lists.end() ? std::span<const int32_t>() : std::span<const int32_t>(it->second);
    };
  }
};

class ReportOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateProgramOptions();
    rapport_test::BuildStationNetwork(net_, "Kast", "Kabel A", 100);
    // The far end first in the list: only the supply order puts it last.
    std::swap(net_.net->KnoopLijst[0], net_.net->KnoopLijst[2]);
  }
  void TearDown() override { FreeProgramOptions(); }
  std::vector<std::string> Report(const Definition& d, int32_t sortering) {
    TTextReportSettings s;
    s.AllObjects = true;
    s.Sortering = sortering;
    TStringList lines;
    BuildNetworkReportText(*net_.net, nullptr, "Proef", d.Source(), bGeen, s, lines);
    return lines.Lines();
  }
  static int Find(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
  lf_test::TLFNet net_;
};

TEST_F(ReportOrder, AlongTheNetworkFollowsTheSupplyOrder) {
  Definition d;
  d.Lists[aoKnooppunt] = {102};
  struct Case {
    int32_t sortering;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{0, {"Kast", "LS-rail", "MS-rail"}}, Case{3, {"MS-rail", "LS-rail", "Kast"}}}) {
    const auto lines = Report(d, c.sortering);
    const int title = Find(lines, "KNOOPPUNTEN");
    ASSERT_GE(title, 0);
    // The first row is five lines below the title. Comparing the name as a prefix leaves the
    // padding and the value of column 102 out of the check.
    for (std::size_t i = 0; i < c.names.size(); ++i)
      EXPECT_EQ(lines.at(title + 5 + static_cast<int>(i)).substr(0, c.names[i].size()), c.names[i]) << c.sortering;
  }
}

TEST_F(ReportOrder, TheGroupColumnShowsTheProtectionGroup) {
  Definition d;
  d.Lists[aoNetvoeding] = {132};
  const auto lines = Report(d, 0);
  const int title = Find(lines, "NETVOEDINGEN");
  ASSERT_GE(title, 0);
  EXPECT_NE(lines.at(title + 5).find('1'), std::string::npos) << lines.at(title + 5);
  EXPECT_EQ(net_.net->GroepStatusGezet, 1);
}

}  // namespace
}  // namespace rapportvolgorde_test
}  // namespace wexa
