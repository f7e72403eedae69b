// The logic of the validated numeric edit controls of the property dialogs:
// reading what the user typed (a point or a comma, or a simple expression of
// two operands such as 3*230), checking it against the limits, the text the
// control shows for a value, and the error texts. The widgets use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

// Outcome of checking the text of an edit control.
enum class TEditStatus : uint8_t {
  Unchanged = 0,  // the text is as the program wrote it; the value is within limits
  Changed = 1,    // the user changed the text; its value is within limits
  Invalid = 2,    // the text is not a valid number
  TooLarge = 3,   // the value is above Max
  TooSmall = 4,   // the value is below Min
};

// Error codes of the parsers: 0 success, 1 a text that is not a number,
// -1 division by zero, -2 not a whole number, -3 a whole number beyond 32 bits.
int32_t ParseEditDouble(std::string_view text, double& value);
int32_t ParseEditInteger(std::string_view text, int32_t& value);

// The text an edit shows for a real, with the program's decimal separator.
std::string FormatEditDouble(double value);

// The state of a real edit control apart from its text.
struct TDoubleEditState {
  double Value = 0.0;
  double Min = 0.0;
  double Max = 100000000.0;
  std::string SpeakingName;
};

struct TLongIntEditState {
  int32_t Value = 0;
  int32_t Min = 0;
  int32_t Max = 1000000;
  std::string SpeakingName;
};

// Evaluates the text of a control: an empty text is 0; a text changed by the
// user is parsed (commas and the decimal separator read as a point); an
// unchanged text stands for the stored value. value gets the evaluated value
// (for Invalid the stored one).
TEditStatus EvaluateDoubleEditText(const TDoubleEditState& state, std::string_view text, bool changedByUser,
                                   double& value);
TEditStatus EvaluateLongIntEditText(const TLongIntEditState& state, std::string_view text, bool changedByUser,
                                    int32_t& value);

// The message of an error report for a bad status, translated:
// "<name>: Ongeldige waarde." or the limit that was passed. name is the
// value's name as it is to be shown (already translated).
std::string DoubleEditErrorText(std::string_view name, TEditStatus status, const TDoubleEditState& state);
std::string LongIntEditErrorText(std::string_view name, TEditStatus status, const TLongIntEditState& state);

}  // namespace wexa
