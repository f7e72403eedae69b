/*
 * Converts doubles to text and text to numbers. The formatters take rounded digits from
 * std::to_chars and place the separator themselves; the overloads without a separator argument
 * pass on the one in CurrentLocale. FormatCurrency starts from FormatFixed of the absolute value,
 * written with a point, and adds grouping, symbol and sign afterwards. The readers check the whole
 * text by hand, return false for what they refuse, and write the caller's value only on success.
 */
#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>

#include "platform/locale.h"

namespace wexa {

namespace numtext_detail {

// The 15 (or `digits`) significant digits of ax > 0 and its decimal exponent.
void SignificantDigits(double ax, int digits, std::string& d, int& e) {
  // The scientific text is taken apart: 12345.6 with 5 digits gives "1.2346e+04", so d is "12346"
  // and e is 4. A carry from rounding is already in the exponent: 9.99 with 2 digits gives
  // "1.0e+01", so d is "10" and e is 1.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, digits - 1);
  const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t epos = s.find('e');
  d.clear();
  for (char c : s.substr(0, epos))
    if (c != '.') d += c;
  e = std::atoi(std::string(s.substr(epos + 1)).c_str());
}

std::string NonFinite(double x) {
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

// Only 1 to 9 count against it, so a separator in the text does not matter.
bool AllZeroDigits(std::string_view s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

void SetSeparator(std::string& s, char sep) {
  for (char& c : s)
    if (c == '.') c = sep;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^14, each exact.
constexpr double PowersOfTen[15] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads sign, base prefix and digits in that order, so "-$1F" is -31 while "$-1F" is refused. A
// prefix without digits after it fails too.
template <class T>
bool ParseInteger(std::string_view text, T& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  // Magnitude in the unsigned type, then bounded by the signed range.
  using U = std::make_unsigned_t<T>;
  // The negative range reaches one further than the positive one: for 32 bits the limit is
  // 2147483648 after a minus and 2147483647 otherwise.
  const U limit = negative ? static_cast<U>(static_cast<U>(std::numeric_limits<T>::max()) + 1)
                           : static_cast<U>(std::numeric_limits<T>::max());
  U m = 0;
  for (; i < text.size(); ++i) {
    const int v = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (v < 0) return false;
    // Tested before multiplying, so m cannot wrap. For 32 bits and a positive number with m at
    // 214748364, a next digit 7 gives (2147483647 - 7) / 10 = 214748364 and passes; an 8 gives
    // 214748363 and fails.
    if (m > (limit - static_cast<U>(v)) / static_cast<U>(base)) return false;
    m = static_cast<U>(m * static_cast<U>(base) + static_cast<U>(v));
  }
  // The subtraction is done unsigned, because the magnitude of the lowest value does not fit the
  // signed type.
  value = negative ? static_cast<T>(U(0) - m) : static_cast<T>(m);
  return true;
}

}  // namespace numtext_detail

std::string FormatScientific(double x, int significant, char sep) {
  using namespace numtext_detail;
  if (!std::isfinite(x)) return NonFinite(x);
  if (significant < 1) significant = 1;
  if (significant > 17) significant = 17;
  std::string d;
  int e = 0;
  // Zero has no first significant digit to find, so its digits are filled in with exponent 0:
  // three significant digits give 0.00E+0.
  if (x == 0) {
    d.assign(static_cast<std::size_t>(significant), '0');
  } else {
    SignificantDigits(std::fabs(x), significant, d, e);
  }
  std::string s;
  // Negative zero is written without a sign.
  if (std::signbit(x) && x != 0) s += '-';
  s += d[0];
  if (d.size() > 1) {
    s += sep;
    s.append(d, 1, std::string::npos);
  }
  s += 'E';
  s += e < 0 ? '-' : '+';
  s += std::to_string(std::abs(e));
  return s;
}

std::string FormatScientific(double x, int significant) {
  return FormatScientific(x, significant, CurrentLocale().DecimalSeparator);
}

std::string FormatFixed(double x, int decimals, char sep) {
  using namespace numtext_detail;
  if (!std::isfinite(x)) return NonFinite(x);
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  // The sign is kept apart until the digits are known, because rounding can turn a small negative
  // value into zeros.
  const double ax = std::fabs(x);
  std::string body;
  if (ax == 0) {
    body = "0";
    if (decimals > 0) body += '.' + std::string(static_cast<std::size_t>(decimals), '0');
  } else if (decimals <= 14 && ax < PowersOfTen[14 - decimals]) {
    // Below 10^(14 - decimals) the 15 significant digits end at most at 10^(14 - decimals)
    // itself: the fixed text below, without finding them first.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, decimals);
    body.assign(buf, r.ptr);
  } else {
    std::string d;
    int e = 0;
    SignificantDigits(ax, 15, d, e);
    // Sixteen or more digits before the separator cannot be backed by 15 significant ones. The
    // test uses the rounded exponent, so a value that rounds up to 1E+15 goes this way too.
    if (e >= 15) return FormatScientific(x, 15, sep);
    // Digits before the point plus decimals fit in 15, so rounding at the last decimal is no finer
    // than the 15 digits. 1.5E12 with 2 decimals lands here: 12 + 1 + 2 = 15.
    if (e + 1 + decimals <= 15) {
      char buf[64];
      const auto r = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::fixed, decimals);
      body.assign(buf, r.ptr);
    } else if (e >= 0) {
      // More decimals are asked than the 15 digits cover. 1234567890123.456 with 4 decimals has e
      // = 12 and digits 123456789012346: 13 go before the point, "46" remains and is padded to
      // "4600". The resize only lengthens here.
      const auto ie = static_cast<std::size_t>(e);
      body = d.substr(0, ie + 1);
      std::string frac = d.substr(ie + 1);
      frac.resize(static_cast<std::size_t>(decimals), '0');
      if (!frac.empty()) body += '.' + frac;
    } else {
      // The value is below 1, so -e - 1 zeros stand between the point and the first digit. 0.05
      // with 18 decimals has e = -2: one zero, the 15 digits, then two padding zeros.
      std::string frac(static_cast<std::size_t>(-e - 1), '0');
      frac += d;
      frac.resize(static_cast<std::size_t>(decimals), '0');
      body = "0";
      if (!frac.empty()) body += '.' + frac;
    }
  }
  // Judged on the rounded text: -0.004 with 2 decimals becomes "0.00" and gets no minus.
  if (std::signbit(x) && !AllZeroDigits(body)) body.insert(body.begin(), '-');
  // The body is built with a point throughout and converted once, here.
  SetSeparator(body, sep);
  return body;
}

std::string FormatFixed(double x, int decimals) { return FormatFixed(x, decimals, CurrentLocale().DecimalSeparator); }

std::string FormatGeneral(double x, char sep) {
  using namespace numtext_detail;
  if (!std::isfinite(x)) return NonFinite(x);
  if (x == 0) return "0";
  std::string d;
  int e = 0;
  // Fifteen digits hide the binary noise of a double: 0.1 + 0.2 yields a 3 and fourteen zeros, and
  // dropping the zeros leaves 0.3.
  SignificantDigits(std::fabs(x), 15, d, e);
  while (d.size() > 1 && d.back() == '0') d.pop_back();
  std::string s = x < 0 ? "-" : "";
  // The exponent is the one after rounding. 0.0001 has e = -4 and stays fixed; 0.00001 becomes
  // 1E-5, and 1E15 is the first power of ten in E notation.
  if (e >= 15 || e < -4) {
    s += d[0];
    if (d.size() > 1) {
      s += sep;
      s.append(d, 1, std::string::npos);
    }
    s += 'E';
    if (e < 0) s += '-';
    s += std::to_string(std::abs(e));
  } else if (e >= 0) {
    const auto ie = static_cast<std::size_t>(e);
    // Zeros that were stripped from d may belong to the whole part: 1200 has d = "12" and e = 3,
    // so the whole part is padded back to four digits.
    std::string whole = d.substr(0, std::min(d.size(), ie + 1));
    whole.resize(ie + 1, '0');
    s += whole;
    if (d.size() > ie + 1) {
      s += sep;
      s.append(d, ie + 1, std::string::npos);
    }
  } else {
    s += '0';
    s += sep;
    // 0.00123 has d = "123" and e = -3, so two zeros come before the digits.
    s.append(static_cast<std::size_t>(-e - 1), '0');
    s += d;
  }
  return s;
}

std::string FormatGeneral(double x) { return FormatGeneral(x, CurrentLocale().DecimalSeparator); }

std::string FormatCurrency(double x, int decimals) {
  const TLocaleSettings& loc = CurrentLocale();
  // A point is asked for whatever the settings are, so that the text can be split below; the
  // program's separators go in afterwards.
  std::string n = FormatFixed(std::fabs(x), decimals, '.');
  // An amount that rounds to zero takes the positive layout: -0.001 with 2 decimals shows no
  // minus.
  const bool negative = x < 0 && !numtext_detail::AllZeroDigits(n);
  // An E means that FormatFixed fell back to scientific notation, which cannot be grouped.
  if (n.find('E') == std::string::npos) {
    const std::size_t point = n.find('.');
    std::string whole = n.substr(0, point);
    std::string grouped;
    for (std::size_t k = 0; k < whole.size(); ++k) {
      // A separator goes in where the digits still to come are a multiple of three: for 1234567 at
      // k = 1 (six left) and k = 4 (three left).
      if (k > 0 && (whole.size() - k) % 3 == 0) grouped += loc.ThousandSeparator;
      grouped += whole[k];
    }
    if (point != std::string::npos) grouped += loc.DecimalSeparator + n.substr(point + 1);
    n = grouped;
  }
  const std::string& c = loc.CurrencyString;
  if (!negative) {
    switch (loc.CurrencyFormat) {
      case 0: return c + n;
      case 1: return n + c;
      case 3: return n + " " + c;
      // Format 2 comes here.
      default: return c + " " + n;
    }
  }
  switch (loc.NegCurrFormat) {
    case 0: return "(" + c + n + ")";
    case 1: return "-" + c + n;
    case 2: return c + "-" + n;
    case 3: return c + n + "-";
    case 4: return "(" + n + c + ")";
    case 5: return "-" + n + c;
    case 6: return n + "-" + c;
    case 7: return n + c + "-";
    case 8: return "-" + n + " " + c;
    case 9: return "-" + c + " " + n;
    case 10: return n + " " + c + "-";
    case 11: return c + " " + n + "-";
    case 13: return n + "- " + c;
    case 14: return "(" + c + " " + n + ")";
    case 15: return "(" + n + " " + c + ")";
    // Format 12, the program's default, comes here.
    default: return c + " -" + n;
  }
}

bool TryParseFloatPoint(std::string_view text, double& value) {
  using numtext_detail::IsDigit;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++intDigits;
  const std::size_t intEnd = i;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++fracDigits;
  }
  // "5." and ".5" are accepted; a lone sign or point is not.
  if (intDigits + fracDigits == 0) return false;
  const std::size_t mantissaEnd = i;
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
    if (i >= n || !IsDigit(text[i])) return false;
    while (i < n && IsDigit(text[i])) {
      // The exponent stops growing at six digits, so a long run of digits cannot overflow the
      // long, while the result stays far outside the range of a double. The remaining digits are
      // still consumed.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (expNegative) exponent = -exponent;
  }
  if (i != n) return false;
  // from_chars takes no "+" and needs a digit before a point.
  std::string clean;
  if (negative) clean += '-';
  if (intDigits == 0) clean += '0';
  clean.append(text.substr(mantissaStart, mantissaEnd - mantissaStart));
  clean += 'e';
  clean += std::to_string(exponent);
  double v = 0;
  const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Decimal order of the first non-zero digit decides between overflow and underflow.
    long order = 0;
    bool found = false;
    for (std::size_t k = mantissaStart; k < intEnd; ++k)
      if (text[k] != '0') {
        // "1500" gives order 3, the power of ten of its first digit.
        order = static_cast<long>(intEnd - k) - 1;
        found = true;
        break;
      }
    if (!found)
      for (std::size_t k = intEnd + 1; k < mantissaEnd; ++k)
        if (text[k] != '0') {
          // "0.002" gives order -3: the distance from the point to the first non-zero digit.
          order = -static_cast<long>(k - intEnd);
          found = true;
          break;
        }
    // from_chars reports both ends of the range with the same error. 1e400 has 0 + 400 > 0 and
    // fails; 1e-400 has -400 and reads as zero with its sign kept.
    if (found && order + exponent > 0) return false;
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return false;
  value = v;
  return true;
}

std::string ToPointDecimal(std::string_view text) {
  const char sep = CurrentLocale().DecimalSeparator;
  std::string s(text);
  // Grouped numbers are not understood: "1,234.5" becomes "1.234.5", which the reader refuses at
  // the second point.
  for (char& c : s)
    if (c == ',' || c == sep) c = '.';
  return s;
}

bool TryParseFloatAnySeparator(std::string_view text, double& value) {
  // A number text of ordinary length is mapped on the stack: readers of large files call this
  // for every field.
  char mapped[64];
  if (text.size() > sizeof mapped) return TryParseFloatPoint(ToPointDecimal(text), value);
  const char sep = CurrentLocale().DecimalSeparator;
  // This must stay the same mapping as in ToPointDecimal, or the result would depend on the length
  // of the text.
  for (std::size_t i = 0; i < text.size(); ++i) mapped[i] = text[i] == ',' || text[i] == sep ? '.' : text[i];
  return TryParseFloatPoint(std::string_view(mapped, text.size()), value);
}

bool TryParseInt32(std::string_view text, int32_t& value) { return numtext_detail::ParseInteger(text, value); }
bool TryParseInt64(std::string_view text, int64_t& value) { return numtext_detail::ParseInteger(text, value); }

}  // namespace wexa
