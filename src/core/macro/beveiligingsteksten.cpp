/*
 * Reduces each step of a protection's reaction to one governing phase value and writes it with a
 * fixed number of decimals. The four formatters differ only in the lambda they hand to JoinSteps,
 * which walks the steps in list order and glues the pieces together. An empty list gives an empty
 * text, the same as the null list the fault formatter accepts.
 */
#include "core/macro/beveiligingsteksten.h"

#include "core/engineering/trappenfasen.h"
#include "core/model/numhelpers.h"
#include "core/model/texthelpers.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::string Fixed(int32_t decimals, double x) { return FormatFloatDecimals(decimals, false, x); }

// Joins the pieces of all steps with "; ".
template <class Step, class Piece>
std::string JoinSteps(const std::vector<Step>& steps, Piece piece) {
  std::string text;
  for (const Step& s : steps) {
    // Tests the text so far instead of an index, so no separator leads or trails.
    if (!text.empty()) text += "; ";
    text += piece(s);
  }
  return text;
}

}  // namespace

std::string FormatProtectionFaultSequences(const std::vector<TProtectionFaultStep>* steps) {
  if (steps == nullptr) return {};
  return JoinSteps(*steps, [](const TProtectionFaultStep& s) {
    std::string piece = Fixed(2, GetMax3Double(s.IaKA, s.IbKA, s.IcKA)) + " kA";
    if (s.Tripped) {
      std::string phases;
      // Each phase has a byte of its own in the flags: a trip of a and c gives 0x10001.
      PhaseFlagsText(phases, (s.TripA ? 0x1u : 0u) | (s.TripB ? 0x100u : 0u) | (s.TripC ? 0x10000u : 0u));
      piece += " " + Vertaal("op") + " " + Fixed(3, s.TripTime) + " s (" + phases + ")";
    }
    return piece;
  });
}

std::string FormatProtectionVoltageSequences(const std::vector<TProtectionVoltageStep>& steps) {
  return JoinSteps(steps, [](const TProtectionVoltageStep& s) {
    // Complex voltages have no order, so the moduli are compared.
    const double u = GetMin3Double(GetComplexModulus(s.Ua), GetComplexModulus(s.Ub), GetComplexModulus(s.Uc));
    return Fixed(3, u) + " kV * " + Fixed(3, s.Time) + " s";
  });
}

std::string FormatProtectionCurrentPairSequences(const std::vector<TProtectionCurrentPairStep>& steps) {
  return JoinSteps(steps, [](const TProtectionCurrentPairStep& s) {
    return Fixed(0, GetMax3Double(s.Ia1, s.Ib1, s.Ic1)) + "/" + Fixed(0, GetMax3Double(s.Ia2, s.Ib2, s.Ic2)) +
           " A * " + Fixed(3, s.Time) + " s";
  });
}

std::string FormatProtectionCurrentSequences(const std::vector<TProtectionCurrentStep>& steps) {
  return JoinSteps(steps, [](const TProtectionCurrentStep& s) {
    return Fixed(0, GetMax3Double(s.Ia, s.Ib, s.Ic)) + " A * " + Fixed(3, s.Time) + " s";
  });
}

}  // namespace wexa
