// The width of the registers the few wide inner loops take (the branch currents, the rows of a
// factorisation side by side and the moment writer): the widest the processor has, chosen once
// at start. Every width gives the plain loops' bits, so the choice changes the speed alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace wexa {

enum class TRegisters : uint8_t { Plain, Wide256, Wide512 };
inline constexpr int RegisterWidths = 3;

// The widest registers the processor has and its system keeps for each thread.
TRegisters DetectProcessorRegisters();
// Those at most at the width that Asked (WEXA_REGISTERS) names, "plain" or "256", so that a
// narrower path can be measured and checked on a processor that has a wider one. A name of a
// width the processor lacks asks for nothing more than it has; no name (null) caps nothing.
TRegisters CapRegisters(TRegisters Processor, const char* Asked);
inline const TRegisters ProcessorRegisters = DetectProcessorRegisters();
// The width the kernels take.
inline const TRegisters Registers = CapRegisters(ProcessorRegisters, std::getenv("WEXA_REGISTERS"));

// "plain", "256-bit", "512-bit".
const char* RegistersName(TRegisters Width);
// Why a kernel of that width does not run here: the processor lacks the registers, or
// WEXA_REGISTERS capped the width below them; empty when it runs.
std::string WhyRegistersDoNotRun(TRegisters Width, TRegisters Processor, TRegisters Capped);

// The kernels that take the wide registers, and the widths each has run with in this process
// (bit 1 << width), for a benchmark to say which path its figures are of.
enum class TRegisterKernel : uint8_t { BranchCurrents, FactorRuns, MomentWriter };
inline constexpr int RegisterKernels = 3;
inline std::atomic<uint8_t> RegistersRan[RegisterKernels]{};

// Read before it is set, so that the workers that run a kernel over and over share its line.
inline void NoteRegisters(TRegisterKernel Kernel, TRegisters Width) {
  std::atomic<uint8_t>& ran = RegistersRan[static_cast<int>(Kernel)];
  const auto bit = static_cast<uint8_t>(1U << static_cast<unsigned>(Width));
  if ((ran.load(std::memory_order_relaxed) & bit) == 0) ran.fetch_or(bit, std::memory_order_relaxed);
}

}  // namespace wexa
