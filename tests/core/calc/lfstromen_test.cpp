// The branch currents summed in the wide registers against the plain loops: the same bits for
// every block dimension and register width the processor has (the others run on an emulation
// of the registers in test_core_calc_emulatie), with conductors missing at an end, blocks that
// mirror their ends, values of every kind and a branch split in two.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/calc/lfstromen.h"
#include "core/calc/registerbreedte.h"
#include "core/calc/registerkernengevallen.h"

namespace wexa {
namespace {

using registerkernen_test::TBranchCase;

class BranchCurrentsTest : public ::testing::TestWithParam<std::tuple<TBranchCase, TRegisters>> {};

TEST_P(BranchCurrentsTest, TheWideRegistersGiveThePlainLoopsBits) {
  const TBranchCase c = std::get<0>(GetParam());
  const TRegisters width = std::get<1>(GetParam());
  if (const std::string why = registerkernen_test::WhyWidthIsSkipped(width); !why.empty()) GTEST_SKIP() << why;
  registerkernen_test::ExpectBranchCurrentsLikePlain(
      c, [width](const TWexa9Branch& b, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2,
                 T9Complex& I1, T9Complex& I2, double& loss) {
        lfstromen_detail::BranchCurrents(b, V, U1, U2, I1, I2, loss, width);
      });
}

// The first end's currents alone, in every width, are those both ends' give there.
TEST(BranchCurrents, TheFirstEndAloneGivesTheBitsOfBoth) {
  for (const TBranchCase& c : registerkernen_test::BranchCases())
    for (const TRegisters width : {TRegisters::Plain, TRegisters::Wide256, TRegisters::Wide512}) {
      if (!registerkernen_test::WhyWidthIsSkipped(width).empty()) continue;
      SCOPED_TRACE(registerkernen_test::BranchCaseName(c) + "_" +
                   (width == TRegisters::Plain ? std::string("plain") : registerkernen_test::WidthName(width)));
      registerkernen_test::ExpectBranchCurrentsLikePlain(
          c, [width](const TWexa9Branch& b, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2,
                     T9Complex& I1, T9Complex& I2, double& loss) {
            T9Complex unused;
            double none = 0.0;
            lfstromen_detail::BranchCurrents(b, V, U1, U2, I1, unused, none, width, false);
            EXPECT_EQ(none, 0.0);
            // The second end and the loss as the plain loops give them, which the first end's
            // currents are compared beside.
            lfstromen_detail::BranchCurrents(b, V, U1, U2, unused, I2, loss, TRegisters::Plain);
          });
    }
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<TBranchCase, TRegisters>>& info) {
  return registerkernen_test::BranchCaseName(std::get<0>(info.param)) + "_" +
         registerkernen_test::WidthName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryDimension, BranchCurrentsTest,
                         ::testing::Combine(::testing::ValuesIn(registerkernen_test::BranchCases()),
                                            ::testing::Values(TRegisters::Wide256, TRegisters::Wide512)),
                         NameOf);

}  // namespace
}  // namespace wexa
