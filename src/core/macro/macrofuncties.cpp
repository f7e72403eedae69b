/*
 * Evaluates the built-in functions of the macro language, reads its literals and applies width and
 * decimals to values. CallBuiltinFunction looks up the family of a name, checks the number of
 * arguments and then their types, and computes the result itself or through the helpers for
 * numbers and cells. Failure is reported by a false or default return together with a macroerr
 * code in error. Success leaves error untouched, so a caller that judges by error must clear it
 * beforehand. Open text files, file existence and random numbers come in through the context.
 */
#include "core/macro/macrofuncties.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/macro/macrotaal.h"
#include "core/model/numhelpers.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"
#include "platform/workbook.h"

namespace wexa {

namespace {

// Both bounds are exact as doubles, so the test itself does not round. NaN fails both comparisons
// and is refused.
bool FitsInt32(double r) { return r >= -2147483648.0 && r <= 2147483647.0; }

std::size_t Utf16Length(std::string_view s) {
  std::size_t n = 0;
  // Characters from 0x10000 up take two UTF-16 units: a letter and an emoji such as U+1F600
  // together count 3.
  for (const char32_t c : Utf8ToUtf32(s)) n += c >= 0x10000 ? 2 : 1;
  return n;
}

bool macrofunctiesNumeric(const std::string& name, double x, double& r, int32_t& error, std::mt19937* random) {
  const auto domain = [&]() {
    error = macroerr::WaardeBuitenBereik;
    return false;
  };
  // Each branch tests its own domain before computing. CEIL and FLOOR must fit 32 bits, while
  // ROUND and TRUNC accept magnitudes below 9.2e18. A name without a branch returns false without
  // setting error, so a function added to this family needs one here.
  if (name == "ABS") r = std::fabs(x);
  else if (name == "ARCCOS") { if (x < -1 || x > 1) return domain(); r = std::acos(x); }
  else if (name == "ARCSIN") { if (x < -1 || x > 1) return domain(); r = std::asin(x); }
  else if (name == "ARCTAN") r = std::atan(x);
  else if (name == "CEIL") { r = std::ceil(x); if (!FitsInt32(r)) return domain(); }
  else if (name == "FLOOR") { r = std::floor(x); if (!FitsInt32(r)) return domain(); }
  else if (name == "COS") r = std::cos(x);
  else if (name == "SIN") r = std::sin(x);
  else if (name == "TAN") r = std::tan(x);
  else if (name == "EXP") r = std::exp(x);
  else if (name == "FRAC") r = x - std::trunc(x);
  else if (name == "LN") { if (x <= 0) return domain(); r = std::log(x); }
  else if (name == "LOG10") { if (x <= 0) return domain(); r = std::log10(x); }
  else if (name == "LOG2") { if (x <= 0) return domain(); r = std::log2(x); }
  else if (name == "PIF") r = x * 3.1415926535897932385;
  else if (name == "RAD") r = x * 0.017453292519943295769;
  else if (name == "GRAD") r = x * 57.295779513082320877;
  else if (name == "ROUND") { r = std::nearbyint(x); if (std::fabs(r) >= 9.2e18) return domain(); }
  else if (name == "TRUNC") { r = std::trunc(x); if (std::fabs(r) >= 9.2e18) return domain(); }
  else if (name == "SIGN") r = x > 0 ? 1 : x < 0 ? -1 : 0;
  else if (name == "SQR") r = x * x;
  else if (name == "SQRT") { if (x < 0) return domain(); r = std::sqrt(x); }
  else if (name == "NEG") r = -x;
  else if (name == "RANDOM") {
    int32_t n = 0;
    // The argument is rounded first: 2.5 becomes 2 under the default rounding mode, and the result
    // is then 0 or 1. Below 1 there is nothing to draw from.
    if (!RoundMacroInt(x, n) || n < 1 || random == nullptr) return domain();
    r = std::uniform_int_distribution<int32_t>(0, n - 1)(*random);
  } else return false;
  // Catches what the domain tests let through, such as EXP of 1000, which overflows to infinity.
  if (!std::isfinite(r)) return domain();
  return true;
}

bool macrofunctiesArithmetic(const std::string& name, double a, double b, double& r, int32_t& error) {
  if (name == "MAX") r = b >= a ? b : a;
  else if (name == "MIN") r = b <= a ? b : a;
  else if (name == "MID") r = (a + b) / 2;
  else if (name == "DIF") r = std::fabs(a - b);
  else if (name == "POWER") {
    // A negative base with a fractional exponent has no real result; pow would return NaN.
    if (a < 0 && b != std::trunc(b)) {
      error = macroerr::WaardeBuitenBereik;
      return false;
    }
    // Zero to a negative power is a division by zero and gets that error instead of the general
    // range error below.
    if (a == 0 && b < 0) {
      error = macroerr::DelenDoorNul;
      return false;
    }
    r = std::pow(a, b);
  } else if (name == "SUM") r = a + b;
  else if (name == "DIFFERENCE") r = a - b;
  else if (name == "PRODUCT") r = a * b;
  else if (name == "QUOTIENT" || name == "DIV" || name == "MOD") {
    if (b == 0) {
      error = macroerr::DelenDoorNul;
      return false;
    }
    // DIV cuts toward zero and MOD is what then remains, so MOD takes the sign of a: for -7 and 3
    // they give -2 and -1.
    if (name == "QUOTIENT") r = a / b;
    else if (name == "DIV") r = std::trunc(a / b);
    else r = a - std::trunc(a / b) * b;
  } else return false;
  if (!std::isfinite(r)) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  return true;
}

// The cell reference of a rounded row and column; false when they are no valid cell.
bool macrofunctiesCell(double row, double column, std::string& text, int32_t& error) {
  int32_t r = 0;
  int32_t c = 0;
  // Rounding comes before the test for 1, so a row of 0.6 counts as row 1 and 0.4 is refused.
  if (!RoundMacroInt(row, r) || !RoundMacroInt(column, c) || r < 1 || c < 1) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  const std::string letters = MacroColumnLetters(c);
  // An empty result means that the column has no letters, which makes it out of range.
  if (letters.empty()) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  text = letters + std::to_string(r);
  return true;
}

}  // namespace

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4. On
// false, result keeps its old value.
bool RoundMacroInt(double x, int32_t& result) {
  if (!std::isfinite(x)) return false;
  const double r = std::nearbyint(x);
  if (!FitsInt32(r)) return false;
  result = static_cast<int32_t>(r);
  return true;
}

std::string MacroColumnLetters(int32_t column) { return KolomLetters(column); }

bool CallBuiltinFunction(std::string_view rawName, const std::vector<TTypedValue>& args, TTypedValue& result,
                         int32_t& error, const TMacroFunctionContext& context) {
  const std::string name = AsciiUpperCase(Trim(rawName));
  const int32_t family = MacroFunctionFamily(name);
  // The number of arguments per family, indexed by the family number; entry 0 only fills the
  // place, since family 0 is refused first. A new family needs an entry here as well as a case
  // below.
  static constexpr int arity[17] = {0, 1, 1, 1, 2, 2, 2, 4, 1, 2, 3, 1, 1, 2, 3, 1, 2};
  if (family == 0) {
    error = macroerr::OnbekendeParametersoort;
    return false;
  }
  if (static_cast<int>(args.size()) != arity[family]) {
    error = macroerr::AantalFunctieParameters;
    return false;
  }
  // Indexes args without a bounds test, so it relies on the count check above and on each case
  // listing no more kinds than its arity.
  const auto expect = [&](std::initializer_list<TValueType> kinds) {
    std::size_t i = 0;
    for (const TValueType k : kinds) {
      if (args[i].ValueType != k) {
        error = macroerr::Waardesoort;
        return false;
      }
      ++i;
    }
    return true;
  };
  switch (family) {
    case 1: {
      if (!expect({vReal})) return false;
      double r = 0;
      if (!macrofunctiesNumeric(name, args[0].Real, r, error, context.Random)) return false;
      result = MacroRealValue(r);
      return true;
    }
    case 2: {
      if (!expect({vReal})) return false;
      if (name == "REALTOSTR") {
        result = MacroStringValue(MacroValueText(args[0]));
        return true;
      }
      int32_t code = 0;
      // Negative codes are refused because % would keep their sign. Larger ones wrap: 321 % 256 is
      // 65, which gives "A".
      if (!RoundMacroInt(args[0].Real, code) || code < 0) {
        error = macroerr::WaardeBuitenBereik;
        return false;
      }
      const char byte = static_cast<char>(code % 256);
      result = MacroStringValue(Cp1252ToUtf8(std::string_view(&byte, 1)));
      return true;
    }
    case 3: {
      if (!expect({vReal})) return false;
      int32_t slot = 0;
      bool eoln = true;
      bool eof = true;
      if (!RoundMacroInt(args[0].Real, slot) || slot < 1 || slot > 9 || !context.TextFileState ||
          !context.TextFileState(slot, eoln, eof)) {
        // A bad slot, a missing callback or a failed query is no error but reads as end of line
        // and end of file, so a loop that reads until the end stops. Both are set again because
        // the callback may have changed them before failing.
        eoln = eof = true;
      }
      result = MacroBoolValue(name == "TFEOLN" ? eoln : eof);
      return true;
    }
    case 4: {
      if (!expect({vReal, vReal})) return false;
      double r = 0;
      if (!macrofunctiesArithmetic(name, args[0].Real, args[1].Real, r, error)) return false;
      result = MacroRealValue(r);
      return true;
    }
    case 5: {
      if (!expect({vReal, vReal})) return false;
      std::string text;
      if (!macrofunctiesCell(args[0].Real, args[1].Real, text, error)) return false;
      result = MacroStringValue(text);
      return true;
    }
    case 6: {
      if (!expect({vReal, vReal})) return false;
      const double a = args[0].Real;
      const double b = args[1].Real;
      bool r = false;
      // Compares the doubles exactly, without tolerance: 0.1 + 0.2 is not EQ to 0.3.
      if (name == "GT") r = a > b;
      else if (name == "GE") r = a >= b;
      else if (name == "LT") r = a < b;
      else if (name == "LE") r = a <= b;
      else if (name == "EQ") r = a == b;
      else r = a != b;
      result = MacroBoolValue(r);
      return true;
    }
    case 7: {
      if (!expect({vReal, vReal, vReal, vReal})) return false;
      std::string first;
      std::string second;
      if (!macrofunctiesCell(args[0].Real, args[1].Real, first, error) ||
          !macrofunctiesCell(args[2].Real, args[3].Real, second, error))
        return false;
      // The corners are joined in the order given; they are not sorted.
      result = MacroStringValue(first + ":" + second);
      return true;
    }
    case 8: {
      if (!expect({vString})) return false;
      if (name == "UPPERCASE") result = MacroStringValue(AsciiUpperCase(args[0].Txt));
      else if (name == "LOWERCASE") result = MacroStringValue(AsciiLowerCase(args[0].Txt));
      else result = MacroStringValue(Trim(args[0].Txt));
      return true;
    }
    case 9: {
      if (!expect({vString, vReal})) return false;
      int32_t n = 0;
      // A count too large for 32 bits is no error here: a positive one becomes the largest count,
      // a negative one becomes 0 and gives an empty text.
      if (!RoundMacroInt(args[1].Real, n)) n = args[1].Real > 0 ? std::numeric_limits<int32_t>::max() : 0;
      if (n <= 0) result = MacroStringValue({});
      else if (name == "LEFTSTR") result = MacroStringValue(Utf8Left(args[0].Txt, static_cast<std::size_t>(n)));
      else result = MacroStringValue(Utf8Right(args[0].Txt, static_cast<std::size_t>(n)));
      return true;
    }
    case 10: {
      if (!expect({vString, vReal, vReal})) return false;
      int32_t start = 0;
      int32_t count = 0;
      // Unlike the count in the case above, a start or count outside 32 bits is an error here.
      if (!RoundMacroInt(args[1].Real, start) || !RoundMacroInt(args[2].Real, count)) {
        error = macroerr::WaardeBuitenBereik;
        return false;
      }
      result = MacroStringValue(Utf8Copy(args[0].Txt, start, count));
      return true;
    }
    case 11: {
      if (!expect({vString})) return false;
      if (name == "LENGTH") {
        result = MacroRealValue(static_cast<double>(Utf16Length(args[0].Txt)));
        return true;
      }
      const std::u32string chars = Utf8ToUtf32(args[0].Txt);
      double code = 0;
      // Only a text of exactly one character has a code; an empty or longer one gives 0.
      if (chars.size() == 1) {
        // The Windows-1252 byte has precedence: the euro sign gives 128, not its Unicode number
        // 8364. A character without such a byte, such as the Greek capital omega, gives its
        // Unicode number, 937.
        const int byte = chars[0] < 128 ? static_cast<int>(chars[0]) : Cp1252ByteOf(chars[0]);
        code = byte >= 0 ? byte : static_cast<double>(chars[0]);
      }
      result = MacroRealValue(code);
      return true;
    }
    case 12: {
      if (name == "ISREAL") {
        // Takes a real or a string, so the real is handled before expect, which would refuse it. A
        // string is true when it parses as a number.
        if (args[0].ValueType == vReal) {
          result = MacroBoolValue(true);
          return true;
        }
        if (!expect({vString})) return false;
        double v = 0;
        result = MacroBoolValue(TryParseFloatText(args[0].Txt, v));
        return true;
      }
      // Without the callback the function counts as unknown, and this is reported before the type
      // of the argument is looked at.
      if (!context.FileExists) {
        error = macroerr::OnbekendeParametersoort;
        return false;
      }
      if (!expect({vString})) return false;
      result = MacroBoolValue(context.FileExists(args[0].Txt));
      return true;
    }
    case 13: {
      if (!expect({vString, vString})) return false;
      result = MacroRealValue(static_cast<double>(Utf8Pos(args[0].Txt, args[1].Txt)));
      return true;
    }
    case 14: {
      if (!expect({vString, vString, vString})) return false;
      const std::string& s = args[0].Txt;
      const std::string& from = args[1].Txt;
      const std::string& to = args[2].Txt;
      std::string out;
      // An empty search text would be found at the same place forever, so the text goes through
      // unchanged.
      if (from.empty()) {
        out = s;
      } else {
        std::size_t pos = 0;
        while (true) {
          // The search resumes behind each hit in the source, so inserted text is not searched
          // again: replacing "aa" by "b" in "aaa" gives "ba".
          const std::size_t hit = FindBytes(s, from, pos);
          if (hit == std::string::npos) break;
          out.append(s, pos, hit - pos).append(to);
          pos = hit + from.size();
          // Stops a growing result early. The rest is still appended, but the size is already past
          // the limit, so the test below refuses it.
          if (out.size() > MacroMaxTextBytes) break;
        }
        out.append(s, pos, std::string::npos);
      }
      if (out.size() > MacroMaxTextBytes) {
        error = macroerr::WaardeBuitenBereik;
        return false;
      }
      result = MacroStringValue(std::move(out));
      return true;
    }
    case 15:
      if (!expect({vBoolean})) return false;
      result = MacroBoolValue(!args[0].Bool);
      return true;
    case 16: {
      if (!expect({vBoolean, vBoolean})) return false;
      const bool p = args[0].Bool;
      const bool q = args[1].Bool;
      // The remaining name gets exclusive or: true when the two differ.
      result = MacroBoolValue(name == "AND" ? (p && q) : name == "OR" ? (p || q) : (p != q));
      return true;
    }
    default:
      error = macroerr::OnbekendeParametersoort;
      return false;
  }
}

double ReadRealLiteral(std::string_view text, int32_t& error) {
  double v = 0;
  // The 0 returned on failure looks like a valid number; only error tells the two apart.
  if (!ReadMacroNumber(text, v)) {
    error = macroerr::TekstNaarWaarde;
    return 0;
  }
  return v;
}

namespace {
bool macrofunctiesWord(std::string_view text, const char* yes, const char* no, int32_t& error) {
  const std::string upper = AsciiUpperCase(text);
  if (upper == yes) return true;
  // Three outcomes in two values: the yes word gives true, the no word false, and anything else
  // false with error set. Case does not matter.
  if (upper != no) error = macroerr::TekstNaarWaarde;
  return false;
}
}  // namespace

bool ReadBooleanLiteral(std::string_view text, int32_t& error) { return macrofunctiesWord(text, "TRUE", "FALSE", error); }
bool ReadSwitchLiteral(std::string_view text, int32_t& error) { return macrofunctiesWord(text, "CLOSED", "OPEN", error); }
bool ReadSupplyLiteral(std::string_view text, int32_t& error) { return macrofunctiesWord(text, "SUPPLY", "ABSORB", error); }

int32_t ReadComparisonSign(std::string_view text, int32_t& error) {
  // The position in this list is the return value, "=" being 0 and ">=" 5, so reordering it
  // changes what callers receive.
  static constexpr const char* signs[6] = {"=", "<>", "<", ">", "<=", ">="};
  const std::string t = Trim(text);
  for (int32_t i = 0; i < 6; ++i)
    if (t == signs[i]) return i;
  error = macroerr::Vergelijkingsteken;
  return -1;
}

// A negative width or decimals means not given. A real stays a real only when its default text
// already equals the formatted one; otherwise it becomes a string, which CallBuiltinFunction then
// refuses where it expects a real.
void ApplyMacroFormat(TTypedValue& value, int32_t width, int32_t decimals) {
  if (value.ValueType != vReal) {
    std::string text = MacroValueText(value);
    // For other types decimals sets the trailing padding and width the leading padding, in that
    // order. The value ends as a string even when neither is given.
    if (decimals >= 0) text = PadWithTrailingSpaces(text, decimals);
    if (width >= 0) text = PadWithLeadingSpaces(text, width);
    value = MacroStringValue(std::move(text));
    return;
  }
  const double x = value.Real;
  if (width <= 0 && decimals < 0) return;
  // For negative decimals this cast gives a meaningless number, but d is used only in the branches
  // where decimals is 0 or more.
  const uint8_t d = static_cast<uint8_t>(std::min(decimals, 20));
  if (width <= 0) {
    // Rounding and formatting both start from x, so the text is not made from an already rounded
    // number. If the default text of r lacks, say, trailing zeros that the fixed text has, only
    // the string can keep them.
    const double r = RoundToDecimalPlaces(d, x);
    const std::string fixed = FormatFloatDecimals(d, false, x);
    if (FormatFloatAuto(r) != fixed) value = MacroStringValue(fixed);
    else value = MacroRealValue(r);
    return;
  }
  if (decimals < 0) {
    const std::string toWidth = FormatFloatAutoToWidth(width, x);
    if (FormatFloatAuto(x) != toWidth) value = MacroStringValue(toWidth);
    // With a width alone nothing is rounded: if the default text already matches, the value stays
    // as it was.
    return;
  }
  const double r = RoundToDecimalPlaces(d, x);
  const std::string toWidth = FormatFloatToWidth(width, d, x);
  if (FormatFloatAuto(r) != toWidth) value = MacroStringValue(toWidth);
  else value = MacroRealValue(r);
}

}  // namespace wexa
