// Validation of the entries of the component type library, one type kind at a time, as
// the type viewer's check command runs it. Each validator appends one message per failed
// check to a message text (which the caller has begun with the kind, the type's name and
// ": ") and returns false when any check failed. Protection types are validated by the
// protection settings checks instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/types.h"

namespace wexa {

// The bound that stands for no upper limit.
inline constexpr double TypeValidationNoLimit = 1e30;

// Check primitives; each returns true when the check passed. The caption is appended as
// given.
bool CheckTypeTextWithoutQuote(std::string_view text, std::string_view caption, std::string& messages);
bool CheckTypeRealInRange(std::string_view caption, std::string& messages, double value, double min, double max);
bool CheckTypeIntegerInRange(int64_t value, int64_t min, int64_t max, std::string& messages, std::string_view caption);
// Appends the text (already translated) and "; ", and marks the type invalid.
void AddTypeMessage(std::string& messages, std::string_view text, bool& valid);

bool ValidateCableType(const TKabeltype& type, std::string& messages);
bool ValidateTransformerType(const TTrafotype& type, std::string& messages);
bool ValidateSpecialTransformerType(const TSpecialTrafotype& type, std::string& messages);
bool ValidateChokeCoilType(const TSmoorSpoelType& type, std::string& messages);
bool ValidateThreeWindingTransformerType(const TDwTrafoType& type, std::string& messages);
// The lower bound of Qmax is Snom x the sine of the rated power factor; a Cosnom outside
// -1..1 (which its own check reports) counts as a sine of 0, so the bound is always a number.
bool ValidateSynchronousGeneratorType(const TSyngenType& type, std::string& messages);
bool ValidateSynchronousMotorType(const TSynMotType& type, std::string& messages);
bool ValidateAsynchronousGeneratorType(const TASyngenType& type, std::string& messages);
bool ValidateAsynchronousMotorType(const TASynMotType& type, std::string& messages);
bool ValidateWindTurbineType(const TWindturbineType& type, std::string& messages);
bool ValidateLoadSwitchType(const TLastSchakelaarType& type, std::string& messages);
bool ValidateFuseType(const TSmeltveiligheidType& type, std::string& messages);
bool ValidateCircuitBreakerType(const TVermogenSchakelaarType& type, std::string& messages);
bool ValidateProfileType(const TPatroonType& type, std::string& messages);

}  // namespace wexa
