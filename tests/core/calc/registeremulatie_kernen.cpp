// The wide kernels built on an emulation of the registers (registeremulatie.h) against the plain
// loops, so that every width runs on any processor: the branch currents, the rows of a
// factorisation side by side and the moment writer, each in 256- and 512-bit registers. The
// names of the cases say the width; the program says at its start which kernels it runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/calc/registerkernengevallen.h"
#include "core/calc/lfstromenkernen.h"
#include "core/calc/lsschrijfkernen.h"
#include "core/calc/sparselukernen.h"

namespace wexa {
namespace {

// Stops the build when the plain kernel names do not refer to the emulated types. Otherwise this
// program could test native kernels while its case names claim the emulation.
static_assert(std::is_same_v<lfstromen_wide::TSums512, emulated::lfstromen_wide::TSums512>,
              "the kernels of this program are those built on the emulation");

using registerkernen_test::TBranchCase;

// The width's kernel of each kind.
template <TRegisters Width>
struct TKernels;
// Ties a width to its three kernel types. The general template is declared but not defined, so
// asking for a width without a specialisation, such as Plain, fails to compile.
template <>
struct TKernels<TRegisters::Wide256> {
  using Sums = lfstromen_wide::TSums256;
  using Runs = sparselu_wide::TRuns256;
  using Writer = lsschrijf_wide::TSchrijver256;
};
template <>
struct TKernels<TRegisters::Wide512> {
  using Sums = lfstromen_wide::TSums512;
  using Runs = sparselu_wide::TRuns512;
  using Writer = lsschrijf_wide::TSchrijver512;
};

// The width is a template argument because the kernels are types, fixed when compiling. The shared
// check supplies the inputs, calls the lambda, and compares both currents and the loss with the
// plain loops.
template <TRegisters Width>
void BranchCurrents(const TBranchCase& c) {
  registerkernen_test::ExpectBranchCurrentsLikePlain(
      c, [](const TWexa9Branch& b, const TNodeComplexArray& V, const T9Complex& U1, const T9Complex& U2, T9Complex& I1,
            T9Complex& I2, double& loss) {
        lfstromen_detail::BranchCurrentsWith<typename TKernels<Width>::Sums>(b, V, U1, U2, I1, I2, loss);
      });
}

template <TRegisters Width>
void FactorisationRuns() {
  registerkernen_test::ExpectRunsLikeRows([](TSparseMatrix& m, const uint8_t* only) {
    // The solver's code has to be returned, since the check also compares it, for instance when a
    // row is singular. A null only means that all rows are factorised.
    return sparselu_detail::FactoriseRowsWith<typename TKernels<Width>::Runs>(m, only);
  });
}

template <TRegisters Width>
void MomentWriter() {
  registerkernen_test::ExpectWriterLikePlain(
      [](const lsschrijf_detail::TReeksRijen& r, registerkernen_test::TWritten& written) {
        // The writer reads and sets its marks through written, and the check compares those marks
        // as well as the series.
        TKernels<Width>::Writer::Schrijf(r, written);
      });
}

// Pairs each branch case with a width: 9 dimensions times 6 kinds times 2 widths makes 108 tests.
class EmulatedBranchCurrents : public ::testing::TestWithParam<std::tuple<TBranchCase, TRegisters>> {};

TEST_P(EmulatedBranchCurrents, TheWideRegistersGiveThePlainLoopsBits) {
  const auto [c, width] = GetParam();
  // Turns the run-time parameter into a template argument. Any value but Wide512 runs the 256-bit
  // kernel, so the suite should list these two widths alone.
  if (width == TRegisters::Wide512)
    BranchCurrents<TRegisters::Wide512>(c);
  else
    BranchCurrents<TRegisters::Wide256>(c);
}

INSTANTIATE_TEST_SUITE_P(EveryDimension, EmulatedBranchCurrents,
                         ::testing::Combine(::testing::ValuesIn(registerkernen_test::BranchCases()),
                                            ::testing::Values(TRegisters::Wide256, TRegisters::Wide512)),
                         [](const ::testing::TestParamInfo<std::tuple<TBranchCase, TRegisters>>& info) {
                           // Gives names such as Dim3Mirrored_512bit. Test names must be unique,
                           // and without the width both variants of a case would share one.
                           return registerkernen_test::BranchCaseName(std::get<0>(info.param)) + "_" +
                                  registerkernen_test::WidthName(std::get<1>(info.param));
                         });

// The factorisation and the writer loop over their own cases inside the check, so the width is the
// sole parameter.
class EmulatedKernels : public ::testing::TestWithParam<TRegisters> {};

TEST_P(EmulatedKernels, FactorisationRunsGiveTheBitsOfRowsOneByOne) {
  if (GetParam() == TRegisters::Wide512)
    FactorisationRuns<TRegisters::Wide512>();
  else
    FactorisationRuns<TRegisters::Wide256>();
}

TEST_P(EmulatedKernels, MomentWriterGivesThePlainLoopsBits) {
  if (GetParam() == TRegisters::Wide512)
    MomentWriter<TRegisters::Wide512>();
  else
    MomentWriter<TRegisters::Wide256>();
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, EmulatedKernels, ::testing::Values(TRegisters::Wide256, TRegisters::Wide512),
                         [](const ::testing::TestParamInfo<TRegisters>& info) {
                           return registerkernen_test::WidthName(info.param);
                         });

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Registers is the width in use on this processor, printed for information; the tests below run
  // both emulated widths whatever it says.
  std::printf("The branch currents, the rows of a factorisation side by side and the moment writer in 256- and "
              "512-bit registers, emulated lane by lane, against the plain loops (this processor runs %s natively)\n",
              wexa::RegistersName(wexa::Registers));
  // The result becomes the exit status, which is how a failed test reaches the caller.
  return RUN_ALL_TESTS();
}
