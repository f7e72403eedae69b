// The moment writer's floats into their series in the wide registers against the plain loop, for
// each width the processor has (the others run on an emulation of the registers in
// test_core_calc_emulatie).
#include <gtest/gtest.h>

#include "core/calc/lsschrijfkernen.h"
#include "core/calc/registerbreedte.h"
#include "core/calc/registerkernengevallen.h"

namespace wexa {
namespace {

class MomentWriterTest : public ::testing::TestWithParam<TRegisters> {};

TEST_P(MomentWriterTest, TheWideRegistersGiveThePlainLoopsBits) {
  const TRegisters width = GetParam();
  if (const std::string why = registerkernen_test::WhyWidthIsSkipped(width); !why.empty()) GTEST_SKIP() << why;
#if WEXA_HAS_WIDE_REGISTERS
  registerkernen_test::ExpectWriterLikePlain(
      [width](const lsschrijf_detail::TReeksRijen& r, registerkernen_test::TWritten& written) {
        if (width == TRegisters::Wide512)
          lsschrijf_wide::TSchrijver512::Schrijf(r, written);
        else
          lsschrijf_wide::TSchrijver256::Schrijf(r, written);
      });
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, MomentWriterTest, ::testing::Values(TRegisters::Wide256, TRegisters::Wide512),
                         [](const ::testing::TestParamInfo<TRegisters>& info) {
                           return registerkernen_test::WidthName(info.param);
                         });

}  // namespace
}  // namespace wexa
