/*
 * Turns the text of a numeric edit control into a checked value. One Evaluate template serves both
 * number types: it picks the value (0, the stored one or the parsed text), then holds that against
 * the limits of the state. The integer parser falls back on the real parser, so expressions work
 * in integer controls too. Nothing here changes the state; a caller gets the value and status back
 * and can pass the status on for a message.
 */
#include "core/model/numericedit.h"

#include <cmath>

#include "core/model/texthelpers.h"
#include "platform/numtext.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace numericedit_detail {

int32_t ParseOperand(std::string_view text, double& value) {
  value = 0;
  return TryParseFloatPoint(Trim(text), value) ? 0 : 1;
}

template <class T, class State>
TEditStatus Evaluate(const State& state, std::string_view text, bool changedByUser, T& value,
                     int32_t (*parse)(std::string_view, T&)) {
  // Set before parsing, so an Invalid result hands back the stored value; a value outside the
  // limits is handed back as it is.
  value = state.Value;
  if (text.empty()) {
    // The 0 still has to pass the limits: with Min 1 an emptied control gives TooSmall.
    value = 0;
  } else if (changedByUser) {
    T parsed{};
    if (parse(NormalizeDecimalSeparator(text), parsed) != 0) return TEditStatus::Invalid;
    value = parsed;
  }
  if (value < state.Min) return TEditStatus::TooSmall;
  if (value > state.Max) return TEditStatus::TooLarge;
  return changedByUser ? TEditStatus::Changed : TEditStatus::Unchanged;
}

std::string ErrorText(std::string_view name, TEditStatus status, const std::string& min, const std::string& max) {
  std::string s(name);
  s += ": ";
  switch (status) {
    case TEditStatus::TooLarge: return s + Vertaal("Waarde te groot. Maximaal") + " " + max + ".";
    case TEditStatus::TooSmall: return s + Vertaal("Waarde te klein. Minimaal") + " " + min + ".";
    // Any status other than the two limit cases ends here, so call this for a bad status only.
    default: return s + Vertaal("Ongeldige waarde.");
  }
}

}  // namespace numericedit_detail

// Tries the whole text as one number first, so 1e-3 or -5 is never split. Otherwise it cuts at the
// first operator: 3*230 gives 690 and 3*-2 gives -6. In 2-3-4 the right operand would be 3-4,
// which is no number, so the result is error 1.
int32_t ParseEditDouble(std::string_view text, double& value) {
  const std::string t = Trim(text);
  value = 0;
  if (TryParseFloatPoint(t, value)) return 0;
  value = 0;
  // An operator between two operands; a sign in front or in an exponent is none.
  std::size_t op = std::string::npos;
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    const char c = t[i];
    if ((c == '*' || c == '+' || c == '-' || c == '/') && t[i - 1] != 'E' && t[i - 1] != 'e') {
      op = i;
      break;
    }
  }
  if (op == std::string::npos) return 1;
  double left = 0, right = 0;
  if (const int32_t e = numericedit_detail::ParseOperand(std::string_view(t).substr(0, op), left)) return e;
  if (const int32_t e = numericedit_detail::ParseOperand(std::string_view(t).substr(op + 1), right)) return e;
  switch (t[op]) {
    case '*': value = left * right; break;
    case '+': value = left + right; break;
    case '-': value = left - right; break;
    default:
      if (right == 0) return -1;
      value = left / right;
      break;
  }
  return 0;
}

// The direct parse comes first; other texts go through the real parser, so 10/2 gives 5, while
// 10/4 gives 2.5 and error -2. On every error value is 0.
int32_t ParseEditInteger(std::string_view text, int32_t& value) {
  value = 0;
  if (TryParseInt32(Trim(text), value)) return 0;
  value = 0;
  double real = 0;
  if (const int32_t e = ParseEditDouble(text, real)) return e;
  const double whole = std::round(real);
  // Written as a negated test so that NaN fails as well; for an infinity the difference is NaN
  // too.
  if (!(std::fabs(real - whole) <= 0.001)) return -2;
  // Must precede the cast, which is undefined for a real outside the 32-bit range.
  if (whole < -2147483648.0 || whole > 2147483647.0) return -3;
  value = static_cast<int32_t>(whole);
  return 0;
}

std::string FormatEditDouble(double value) { return FormatFloatAuto(value); }

TEditStatus EvaluateDoubleEditText(const TDoubleEditState& state, std::string_view text, bool changedByUser,
                                   double& value) {
  return numericedit_detail::Evaluate<double>(state, text, changedByUser, value, ParseEditDouble);
}

TEditStatus EvaluateLongIntEditText(const TLongIntEditState& state, std::string_view text, bool changedByUser,
                                    int32_t& value) {
  return numericedit_detail::Evaluate<int32_t>(state, text, changedByUser, value, ParseEditInteger);
}

std::string DoubleEditErrorText(std::string_view name, TEditStatus status, const TDoubleEditState& state) {
  return numericedit_detail::ErrorText(name, status, FormatEditDouble(state.Min), FormatEditDouble(state.Max));
}

std::string LongIntEditErrorText(std::string_view name, TEditStatus status, const TLongIntEditState& state) {
  return numericedit_detail::ErrorText(name, status, std::to_string(state.Min), std::to_string(state.Max));
}

}  // namespace wexa
