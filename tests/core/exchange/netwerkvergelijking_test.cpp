// The network comparison: the bundled example against itself and against a copy with a node
// renamed and a cable part added, as exact text.
#include <gtest/gtest.h>

#include "core/editing/tegenhangers.h"
#include "core/exchange/netwerkvergelijking.h"
#include "core/model/aanmaken.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/takken.h"
#include "exporttesthulp.h"

namespace wexa {
namespace netwerkvergelijking_test {
namespace {

using namespace export_test;

// Copies the list into a vector, so that a failing comparison prints both sides line by line.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

// The eight lines of a comparison without differences, each title underlined to its own length.
// The empty line at index 5 closes the attribute section, so expected differences are inserted
// there.
const std::vector<std::string> Headers(const std::string& a, const std::string& b) {
  const std::string first = "Objecten in " + a + ", maar niet in " + b;
  const std::string second = "Objecten in " + b + ", maar niet in " + a;
  return {first, std::string(first.size(), '-'), "", "Attribuutverschillen", std::string(20, '-'), "", second,
          std::string(second.size(), '-')};
}

// One name is passed with its folder and the other without: the headers show only the file name.
TEST(NetworkComparison, IdenticalNetworksGiveOnlyTheHeaders) {
  TExample a(false), b(false);
  TStringList out;
  VergelijkNetwerk(*a.Net, *b.Net, "C:\\netten\\een.wnf", out, "twee.wnf");
  EXPECT_EQ(Lines(out), Headers("een.wnf", "twee.wnf"));
  EXPECT_FALSE(CounterpartCache().NodesActive);  // the records went with the walk
}

TEST(NetworkComparison, RenamedNodeAndAddedCablePart) {
  TExample a(false), b(false);
  TKnooppunt* renamed = nullptr;
  // The loop runs on after a match, so the last named node without elements is the one renamed.
  for (TKnooppunt* n : b.Net->KnoopLijst)
    if (!n->Naam.empty() && n->ElementLijst.empty()) renamed = n;
  ASSERT_NE(renamed, nullptr);
  renamed->Naam += "x";
  TKabel* cable = nullptr;
  // A cable away from the renamed node keeps the two changes on separate objects.
  for (TTak* t : b.Net->TakLijst)
    if (GetBranchKindCode(t) == tkKabel && t->FirstKnoop != renamed && t->SecKnoop != renamed)
      cable = static_cast<TKabel*>(t);
  ASSERT_NE(cable, nullptr);
  AddCablePart(cable, false)->Lengte = 5;
  TStringList out;
  VergelijkNetwerk(*a.Net, *b.Net, "een.wnf", out, "twee.wnf");
  std::vector<std::string> expected = Headers("een.wnf", "twee.wnf");
  // The difference lines carry the first network's descriptions, so the objects are looked up
  // there by number; the renamed node appears under its old name.
  std::string nodeA;
  for (TKnooppunt* n : a.Net->KnoopLijst)
    if (n->Nr == renamed->Nr) nodeA = DescribeObject(n, 7);
  std::string cableA;
  for (TTak* t : a.Net->TakLijst)
    if (GetBranchKindCode(t) == tkKabel && t->Nr == cable->Nr) cableA = DescribeObject(t, 7);
  // Nodes come before branches. The added part shows only as a changed number of parts; its length
  // gets no mention.
  expected.insert(expected.begin() + 5, {nodeA + ": Naam; ", cableA + ": aantal kabeldelen; "});
  EXPECT_EQ(Lines(out), expected) << out.Text();
}

}  // namespace
}  // namespace netwerkvergelijking_test
}  // namespace wexa
