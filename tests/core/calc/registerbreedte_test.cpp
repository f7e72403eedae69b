// The width of the registers the wide kernels take: the processor's, capped by WEXA_REGISTERS,
// and why a width does not run, so that a skip names its true cause.
#include <gtest/gtest.h>

#include "core/calc/registerbreedte.h"

namespace wexa {
namespace {

constexpr TRegisters P = TRegisters::Plain, W256 = TRegisters::Wide256, W512 = TRegisters::Wide512;

TEST(Registers, TheVariableCapsTheProcessorsWidthAndNothingMore) {
  const struct {
    TRegisters processor;
    const char* asked;
    TRegisters width;
  } cases[] = {{W512, nullptr, W512}, {W512, "256", W256}, {W512, "plain", P}, {W256, "plain", P},
               {P, "256", P},         {W256, "512", W256}, {W256, "", W256}};
  for (const auto& c : cases)
    EXPECT_EQ(CapRegisters(c.processor, c.asked), c.width)
        << RegistersName(c.processor) << " " << (c.asked ? c.asked : "(none)");
}

TEST(Registers, AWidthThatDoesNotRunSaysWhetherTheProcessorOrTheVariableStopsIt) {
  const struct {
    TRegisters width, processor, capped;
    const char* why;
  } cases[] = {
      {W256, W256, W256, ""},
      {W256, W512, P, "WEXA_REGISTERS caps the registers at plain"},
      {W512, W512, W256, "WEXA_REGISTERS caps the registers at 256-bit"},
      {W512, W256, W256, "this processor runs no 512-bit registers"},
      {W512, W256, P, "this processor runs no 512-bit registers"},
      {W256, P, P, "this processor runs no 256-bit registers"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WhyRegistersDoNotRun(c.width, c.processor, c.capped), c.why)
        << RegistersName(c.width) << " on " << RegistersName(c.processor) << " capped at " << RegistersName(c.capped);
}

}  // namespace
}  // namespace wexa
