#include "core/calc/netbelastingkoppeling.h"

#include <gtest/gtest.h>

#include "core/calc/netbelastingtestnet.h"
#include "core/macro/macrorun.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/resultaten.h"
#include "platform/stringlist.h"

namespace wexa {
namespace netbelastingkoppeling_test {
namespace {

// NETLOAD of a macro runs the real calculation on the macro's copy; the user's network keeps
// no result of it.
TEST(NetbelastingKoppeling, NetloadOfAMacroRunsTheNetworkLoading) {
  CreateProgramOptions();
  ProgramOptions->Macro_MaxTijd = 0;
  ls_test::TLSNet net;
  TMacroHooks hooks;
  KoppelNetbelasting(hooks.Calculations);
  TStringList lines, output, messages;
  lines.SetText("NETLOAD(0, 0, FALSE, '')\nTEXT(Network.RESULT)\nNETLOAD(0, 4, FALSE, '')");
  EXPECT_TRUE(RunMacroLines(lines, *net.t.net, nullptr, lf_test::TestOptions(), false, output, messages, hooks));
  FreeProgramOptions();
  ASSERT_EQ(output.Count(), 1) << messages.Text();
  EXPECT_EQ(output[0], "NET");
  ASSERT_EQ(messages.Count(), 1) << messages.Text();
  EXPECT_NE(messages[0].find("regel 3"), std::string::npos) << messages[0];
  EXPECT_FALSE(net.t.net->Resultaten.Contains(bLS));
}

}  // namespace
}  // namespace netbelastingkoppeling_test
}  // namespace wexa
