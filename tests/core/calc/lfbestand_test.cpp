// A network built in code, saved and opened again, calculates to the same voltages: nothing
// the load flow needs is lost in the file, branches placed without corner points included.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/calc/loadflow.h"
#include "core/editing/werkwaarden.h"
#include "core/fileformat/openen.h"
#include "core/fileformat/savenetwerk.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerkkopie.h"
#include "core/model/predicaten.h"
#include "core/model/resultaten.h"
#include "core/model/vrijgeven.h"
#include "eigenmap.h"
#include "lftestnet.h"
#include "platform/stringlist.h"

namespace wexa {
namespace {

// Magnitude of the first phase voltage. LF9Result is read without a check, so the load flow must
// have run on the node's network first.
double L1Voltage(const TKnooppunt& node) {
  const TComplex u = node.LF9Result->Ua[0];
  return std::hypot(u.re, u.im);
}

// Both networks run with the same control and options, so a difference in voltage can only come
// from saving or reading.
TEST(LoadFlowFile, ReopenedNetworkCalculatesTheSame) {
  lf_test::TOneCableNet n{10.0, 200.0};
  n.t.Load(n.end, bgY, 0.03, 0.005, 0.03, 0.005, 0.03, 0.005);
  ASSERT_TRUE(n.cable->Presentaties.size() == 1);
  const test::TEigenMap dir("lfbestand");
  const std::string file = (dir.Path() / "net.wnf").string();
  TStringList messages;
  ASSERT_TRUE(SaveNetworkFile(*n.t.net, file, 0, false, &messages)) << messages.Text();

  TNetwerk* reopened = CreateNetwork();
  TStringList readMessages;
  EXPECT_EQ(OpenNetworkFile(*reopened, file, readMessages), 0);
  // A return code of 0 is not enough: reading must not leave any message either.
  EXPECT_TRUE(readMessages.Empty()) << readMessages.Text();
  ApplyNetworkSetting(*reopened);
  // A branch that came back marked as deleted is reported here by its number, before the voltages
  // are compared.
  for (const TTak* b : reopened->TakLijst) EXPECT_FALSE(IsBranchDeleted(b)) << b->Nr;

  TStringList e1, w1, e2, w2;
  ASSERT_TRUE(BerekenLF9(*n.t.net, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &e1, &w1)) << e1.Text();
  ASSERT_TRUE(BerekenLF9(*reopened, nullptr, lf_test::TestControl(), lf_test::TestOptions(), &e2, &w2)) << e2.Text();
  // Nodes are paired by their position in the list, so the sizes must match before the loop
  // indexes both.
  ASSERT_EQ(reopened->KnoopLijst.size(), n.t.net->KnoopLijst.size());
  for (size_t i = 0; i < reopened->KnoopLijst.size(); ++i)
    EXPECT_NEAR(L1Voltage(*reopened->KnoopLijst[i]), L1Voltage(*n.t.net->KnoopLijst[i]), 1e-6) << "node " << i;
  // Two networks without voltage would also agree, so the far end must really be supplied.
  EXPECT_GT(L1Voltage(*n.end), 200.0);

  ClearNetwork(*reopened);
  FreeNetwork(reopened);
}

}  // namespace
}  // namespace wexa
