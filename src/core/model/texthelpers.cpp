/*
 * Builds, tests, cuts, splits, quotes and parses UTF-8 texts, and formats numbers, durations,
 * dates and file facts for display. The functions keep no state of their own; number and date
 * texts follow CurrentLocale, and a few functions read the environment or the file system. Widths,
 * counts and positions are mostly in characters, while cutting works on byte offsets, so the
 * helpers in texthelpers_detail and the Utf8 functions translate between the two. Small functions
 * are the base of larger ones: the field splitters end in StripQuoteCharacter, the width formats
 * in FitNumberToWidth, the lenient parsers in the strict ones. Parsers report failure by a false
 * result or by setting an error flag.
 */
#include "core/model/texthelpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/checked.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/numtext.h"
#include "platform/utf8.h"

namespace wexa {

namespace texthelpers_detail {

std::size_t Chars(std::string_view s) { return Utf8Length(s); }
// A negative count becomes 0 here; cast directly it would wrap to a huge size.
std::size_t Count(int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Calls f(byte offset, character) for every character.
template <class F>
void ForEachChar(std::string_view s, F f) {
  for (std::size_t i = 0; i < s.size();) {
    // Utf8DecodeAt moves i past the character, so the loop has no step of its own. The middle
    // argument for f is the byte length, which lets callers copy the original bytes instead of
    // encoding the character again.
    const std::size_t at = i;
    const char32_t c = Utf8DecodeAt(s, i);
    f(at, i - at, c);
  }
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace texthelpers_detail

// ---- Building, padding and case ----

std::string MakeRepeatedChar(char32_t ch, int32_t n) {
  const std::string one = Utf8FromCodePoint(ch);
  std::string s;
  for (std::size_t k = 0; k < texthelpers_detail::Count(n); ++k) s += one;
  return s;
}

std::string MakeSpaces(int32_t n) { return std::string(texthelpers_detail::Count(n), ' '); }
std::string MakeDashes(int32_t n) { return std::string(texthelpers_detail::Count(n), '-'); }

std::string PadWithLeadingSpaces(std::string_view text, int32_t width) {
  const std::size_t len = texthelpers_detail::Chars(text);
  const std::size_t w = texthelpers_detail::Count(width);
  return len >= w ? std::string(text) : std::string(w - len, ' ') + std::string(text);
}

std::string PadWithTrailingSpaces(std::string_view text, int32_t width) {
  const std::size_t len = texthelpers_detail::Chars(text);
  const std::size_t w = texthelpers_detail::Count(width);
  return len >= w ? std::string(text) : std::string(text) + std::string(w - len, ' ');
}

std::string TakeLeftChars(std::string_view text, int32_t n) { return Utf8Left(text, texthelpers_detail::Count(n)); }

std::string FitTextToWidth(std::string_view text, int32_t width) {
  // Padding comes before cutting, so the result has the exact width both ways: with width 5, "abc"
  // gets two spaces and "abcdef" becomes "abcde".
  return TakeLeftChars(PadWithTrailingSpaces(text, width), width);
}

std::string CapitalizeFirstLetter(std::string_view text) {
  std::string s(text);
  // Only ASCII a to z is raised, by the fixed distance of 32 between the cases; a text starting
  // with an accented letter stays as it is.
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 32);
  return s;
}

// The lowering has to come first, or it would undo the capital.
std::string LowerCaseCapitalizeFirstLetter(std::string_view text) { return CapitalizeFirstLetter(AsciiLowerCase(text)); }

std::string UpperCaseText(std::string_view text) { return AsciiUpperCase(text); }

std::string FormatIntRightAligned(int64_t value, int32_t width) {
  return PadWithLeadingSpaces(std::to_string(value), width);
}

std::string FormatIntZeroPadded(int64_t value, int32_t width) {
  std::string s = std::to_string(value);
  const std::size_t w = texthelpers_detail::Count(width);
  if (s.size() < w) s.insert(0, w - s.size(), '0');
  return s;
}

std::string FormatIntOrIntPair(int64_t a, int64_t b) {
  // Equal values are written once: 3 and 3 give "3", 3 and 5 give "3 & 5".
  return a == b ? std::to_string(a) : std::to_string(a) + " & " + std::to_string(b);
}

char BooleanToDigitChar(bool flag) { return flag ? '1' : '0'; }

// ---- Tests and searches ----

bool IsBlankText(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool HasTextPrefix(std::string_view text, std::string_view prefix) {
  // An empty prefix counts as absent, not as a match; HasTextSuffix keeps the same rule.
  return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

bool HasTextSuffix(std::string_view text, std::string_view suffix) {
  return !suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The result is a 1-based character position, with 0 for not found. The byte offset from rfind is
// turned into characters by measuring the text before it: "a" in "banana" is at byte 5, so the
// result is 6.
int32_t FindLastSubstring(std::string_view sub, std::string_view text) {
  if (sub.empty() || sub.size() > text.size()) return 0;
  const std::size_t at = text.rfind(sub);
  if (at == std::string_view::npos) return 0;
  return static_cast<int32_t>(Utf8Length(text.substr(0, at)) + 1);
}

int32_t CountCharacter(char32_t ch, std::string_view text) {
  int32_t n = 0;
  texthelpers_detail::ForEachChar(text, [&](std::size_t, std::size_t, char32_t c) { n += c == ch; });
  return n;
}

char32_t GetFirstCharacter(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  return Utf8DecodeAt(text, i);
}

// ---- Cutting and changing ----

std::string DeleteFirstChars(std::string_view text, int32_t n) {
  return std::string(text.substr(Utf8ByteOffset(text, texthelpers_detail::Count(n))));
}

std::string DeleteLastChars(std::string_view text, int32_t n) {
  const std::size_t len = Utf8Length(text);
  const std::size_t k = texthelpers_detail::Count(n);
  // The comparison also guards the subtraction, since len - k would wrap when k is larger than
  // len.
  return k >= len ? std::string() : Utf8Left(text, len - k);
}

std::string RemovePrefixIfPresent(std::string_view text, std::string_view prefix) {
  return HasTextPrefix(text, prefix) ? std::string(text.substr(prefix.size())) : std::string(text);
}

std::string RemoveSuffixIfPresent(std::string_view text, std::string_view suffix) {
  return HasTextSuffix(text, suffix) ? std::string(text.substr(0, text.size() - suffix.size())) : std::string(text);
}

std::string GetTextBeforeCharacter(std::string_view text, char32_t ch) {
  const std::size_t at = text.find(Utf8FromCodePoint(ch));
  // When the character is absent, at is npos and substr returns the whole text.
  return std::string(text.substr(0, at));
}

std::string GetTextAfterLastCharacter(std::string_view text, char32_t ch) {
  const std::string c = Utf8FromCodePoint(ch);
  const std::size_t at = text.rfind(c);
  return at == std::string_view::npos ? std::string(text) : std::string(text.substr(at + c.size()));
}

std::string GetTextAfterEquals(std::string_view text) {
  const std::size_t at = text.find('=');
  // The first equals sign decides, so "a=b=c" gives "b=c"; without one the whole text is returned.
  return at == std::string_view::npos ? std::string(text) : std::string(text.substr(at + 1));
}

// Returns the text up to the first CR LF and leaves the rest in text, so repeated calls walk
// through the lines. A lone LF does not end a line. An empty text gives an empty line, so the
// caller has to test text itself to know when to stop.
std::string SplitOffFirstLine(std::string& text) {
  const std::size_t at = text.find("\r\n");
  std::string line;
  if (at == std::string::npos) {
    line = std::move(text);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    text.clear();
  } else {
    line = text.substr(0, at);
    text.erase(0, at + 2);
  }
  return line;
}

std::string ReplaceCharacter(std::string_view text, char32_t oldChar, char32_t newChar) {
  // An ASCII character is only ever its own byte, so a text without that byte stays as it
  // is, bad bytes included; names are checked for apostrophes by the hundred thousand.
  if (oldChar < 0x80 && text.find(static_cast<char>(oldChar)) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  // Characters that are not replaced are copied as their original bytes.
  texthelpers_detail::ForEachChar(text, [&](std::size_t at, std::size_t n, char32_t c) {
    if (c == oldChar)
      AppendUtf8(out, newChar);
    else
      out.append(text.substr(at, n));
  });
  return out;
}

std::string DeleteCharacter(std::string_view text, char32_t ch) {
  std::string out;
  out.reserve(text.size());
  texthelpers_detail::ForEachChar(text, [&](std::size_t at, std::size_t n, char32_t c) {
    if (c != ch) out.append(text.substr(at, n));
  });
  return out;
}

std::string ReplaceApostrophesWithUnderscores(std::string_view text) { return ReplaceCharacter(text, '\'', '_'); }

std::string ReplaceDigitsWithNines(std::string_view text) {
  std::string s(text);
  // Going byte by byte is enough, because the bytes of a multi-byte UTF-8 character are never
  // ASCII digits.
  for (char& c : s)
    if (texthelpers_detail::IsAsciiDigit(c)) c = '9';
  return s;
}

std::string AppendFolderSeparator(std::string_view path) {
  // An empty path stays empty; adding the separator would turn it into the root folder.
  if (path.empty() || path.back() == '/') return std::string(path);
  return std::string(path) + "/";
}

std::string AppendUnlessBlank(std::string_view text, std::string_view suffix) {
  return IsBlankText(text) ? std::string() : std::string(text) + std::string(suffix);
}

std::string GetFirstNonEmptyString3(std::string_view a, std::string_view b, std::string_view c) {
  return std::string(!a.empty() ? a : !b.empty() ? b : c);
}

// Text before the first marker is part 0, and a marker "@d:" starts part d. For "Ja@1:Yes@2:Oui"
// and part 1, the marker at offset 2 sets current to 1 and start to 5, and the marker at offset 8
// closes the piece "Yes". Pieces with the same number are joined, and a part that does not occur
// gives an empty text.
std::string GetLanguagePartOfText(std::string_view text, int32_t part) {
  std::string out;
  int32_t current = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool marker = i + 2 < text.size() && text[i] == '@' && text[i + 1] >= '0' && text[i + 1] <= '9' &&
                        text[i + 2] == ':';
    if (!marker) continue;
    if (current == part) out.append(text.substr(start, i - start));
    current = text[i + 1] - '0';
    start = i + 3;
    // Together with the loop's own step this continues at start, directly behind the colon.
    i += 2;
  }
  // The last piece has no marker behind it, so it is added here.
  if (current == part && start <= text.size()) out.append(text.substr(start));
  return out;
}

std::string JoinTwoTexts(std::string_view a, std::string_view b, std::string_view separator, std::string_view prefix,
                         std::string_view suffix) {
  const bool blankA = IsBlankText(a), blankB = IsBlankText(b);
  // Prefix and suffix appear only around real content; with two blank texts the result is empty.
  // The separator likewise needs both texts to be non-blank.
  if (blankA && blankB) return {};
  std::string s(prefix);
  if (blankA) {
    s += b;
  } else if (blankB) {
    s += a;
  } else {
    s += a;
    s += separator;
    s += b;
  }
  s += suffix;
  return s;
}

// ---- Quoting ----

std::string QuoteWithApostrophes(std::string_view text, bool replaceInner) {
  return "'" + (replaceInner ? ReplaceApostrophesWithUnderscores(text) : std::string(text)) + "'";
}

std::string QuoteWithDoubleQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string StripQuoteCharacter(std::string_view text, char32_t quote) {
  // Quote 0 means that no quoting is used, here and in the splitting functions.
  if (quote == 0) return std::string(text);
  const std::string q = Utf8FromCodePoint(quote);
  // The length test keeps a text that is one single quote, which would otherwise match as prefix
  // and suffix at once. One outer pair is removed; quotes further inside stay.
  if (Utf8Length(text) > 1 && text.size() >= 2 * q.size() && HasTextPrefix(text, q) && HasTextSuffix(text, q))
    return std::string(text.substr(q.size(), text.size() - 2 * q.size()));
  return std::string(text);
}

std::string StripDoubleQuotes(std::string_view text) { return StripQuoteCharacter(text, '"'); }

// ---- Name=value and splitting ----

bool SplitNameValue(std::string_view text, std::string& name, std::string& value) {
  const std::size_t at = text.find('=');
  if (at == std::string_view::npos) {
    // Without an equals sign the whole text counts as the value, and false tells the caller that
    // there was no name.
    name.clear();
    value = Trim(text);
    return false;
  }
  name = Trim(text.substr(0, at));
  value = Trim(text.substr(at + 1));
  return true;
}

// Returns the byte offset of the first separator outside quotes and sets after to the offset just
// behind it. If there is none, the result is npos and after is the text size. An unclosed quote
// hides every separator that follows it.
std::size_t FindSeparatorOutsideQuotes(std::string_view text, char32_t separator, char32_t quote, std::size_t& after) {
  bool inside = false;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    const char32_t c = Utf8DecodeAt(text, i);
    if (quote != 0 && c == quote) {
      inside = !inside;
    } else if (c == separator && !inside) {
      after = i;
      return at;
    }
  }
  after = text.size();
  return std::string_view::npos;
}

bool SplitAtFirstSeparator(std::string_view text, char32_t separator, char32_t quote, std::string& left,
                           std::string& right) {
  // Both results are emptied before text is read, so text must not be a view into left or right.
  // Without a separator they stay empty and the result is false.
  left.clear();
  right.clear();
  std::size_t after = 0;
  const std::size_t at = FindSeparatorOutsideQuotes(text, separator, quote, after);
  if (at == std::string_view::npos) return false;
  left = StripQuoteCharacter(text.substr(0, at), quote);
  right = StripQuoteCharacter(text.substr(after), quote);
  return true;
}

// Splits the whole text over a fixed number of fields: with separator ';' and quote '"', the text
// a;"b;c";d gives a, b;c and d. Surplus parts are dropped and surplus fields are emptied, so no
// old content remains. The text must not view into the fields, which are written while it is still
// being read.
void SplitQuotedFields(std::string_view text, char32_t separator, char32_t quote, std::span<std::string> fields) {
  std::size_t index = 0;
  std::string field;
  bool inside = false;
  const auto store = [&] {
    // The index keeps rising past the last field, so that surplus parts are skipped instead of
    // overwriting it.
    if (index < fields.size()) fields[index] = StripQuoteCharacter(field, quote);
    ++index;
    field.clear();
  };
  texthelpers_detail::ForEachChar(text, [&](std::size_t at, std::size_t n, char32_t c) {
    if (quote != 0 && c == quote) {
      inside = !inside;
      // The quotes stay in the field until store strips them, so only a pair around the entire
      // field disappears; x"y" keeps its quotes.
      field.append(text.substr(at, n));
    } else if (c == separator && !inside) {
      store();
    } else {
      field.append(text.substr(at, n));
    }
  });
  // The last field has no separator behind it; an empty text thus still yields one empty field.
  store();
  for (; index < fields.size(); ++index) fields[index].clear();
}

void SplitByString(std::string_view text, std::string_view separator, std::span<std::string> fields) {
  std::size_t index = 0, start = 0;
  // An empty separator would be found at every position without moving start, so the loop would
  // not end; the whole text then goes to the first field.
  if (!separator.empty()) {
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
      if (index < fields.size()) fields[index] = std::string(text.substr(start, at - start));
      ++index;
      start = at + separator.size();
    }
  }
  if (index < fields.size()) fields[index] = std::string(text.substr(start));
  ++index;
  for (; index < fields.size(); ++index) fields[index].clear();
}

// ---- Booleans and numbers ----

bool LookUpBooleanWord(std::string_view word, bool& value) {
  if (word == "1") {
    value = true;
    return true;
  }
  const std::string up = AsciiUpperCase(word);
  if (up == "TRUE" || up == "WAAR" || up == "WAHR") {
    value = true;
    return true;
  }
  if (word == "0" || up == "FALSE" || up == "ONWAAR" || up == "UNWAHR") {
    value = false;
    return true;
  }
  return false;
}

bool ParseBooleanWord(std::string_view text, bool& error) {
  const std::string t = Trim(text);
  bool value = false;
  if (t.empty() || !LookUpBooleanWord(t, value)) {
    // The flag is only set, never cleared, so one flag can collect the errors of several parses;
    // the caller has to start it at false. ParseIntegerText and ParseFloatText work the same way.
    error = true;
    return false;
  }
  return value;
}

// Stricter than LookUpBooleanWord: the digits and the German words are refused, and surrounding
// spaces are not trimmed here.
bool TryParseBooleanWord(std::string_view text, bool& value) {
  if (SameTextIgnoringCase(text, "true") || SameTextIgnoringCase(text, "waar")) {
    value = true;
    return true;
  }
  if (SameTextIgnoringCase(text, "false") || SameTextIgnoringCase(text, "onwaar")) {
    value = false;
    return true;
  }
  return false;
}

bool TryParseIntegerText(std::string_view text, int32_t& value) {
  if (TryParseInt32(text, value)) return true;
  // On failure the value is 0 whatever the parser left in it, which ParseIntegerText relies on for
  // its result.
  value = 0;
  return false;
}

int32_t ParseIntegerText(std::string_view text, bool& error) {
  int32_t v = 0;
  if (!TryParseIntegerText(Trim(text), v)) error = true;
  return v;
}

int32_t ParseIntegerOrZero(std::string_view text) {
  bool error = false;
  return ParseIntegerText(text, error);
}

// Checks the form only: an optional sign and at least one digit. The size is not tested, so a true
// result does not mean that the number fits in 32 bits.
bool IsIntegerText(std::string_view text) {
  if (text.empty()) return false;
  const bool sign = text[0] == '+' || text[0] == '-';
  if (!sign && !texthelpers_detail::IsAsciiDigit(text[0])) return false;
  if (sign && text.size() == 1) return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (!texthelpers_detail::IsAsciiDigit(text[i])) return false;
  return true;
}

std::string NormalizeDecimalSeparator(std::string_view text) { return ToPointDecimal(text); }

double ParseFloatText(std::string_view text, bool& error) {
  double v = 0;
  if (!TryParseFloatPoint(NormalizeDecimalSeparator(Trim(text)), v)) {
    error = true;
    return 0.0;
  }
  return v;
}

double ParseFloatOrZero(std::string_view text) {
  bool error = false;
  return ParseFloatText(text, error);
}

bool TryParseFloatText(std::string_view text, double& value) {
  // A text that starts with the exponent letter has no digits before it and is refused before the
  // parser sees it.
  if (!text.empty() && (text[0] == 'E' || text[0] == 'e')) {
    value = 0;
    return false;
  }
  if (TryParseFloatAnySeparator(text, value)) return true;
  value = 0;
  return false;
}

bool IsFloatText(std::string_view text) {
  double v = 0;
  return TryParseFloatText(text, v);
}

bool IsParenthesizedNumber(std::string_view text) {
  const std::string t = Trim(text);
  // The size test comes first because front and back need a non-empty text, and a single bracket
  // cannot be a pair.
  if (t.size() < 2 || t.front() != '(' || t.back() != ')') return false;
  return IsFloatText(Trim(std::string_view(t).substr(1, t.size() - 2)));
}

// ---- Number texts ----

std::string StripTrailingFractionZeros(std::string_view text) {
  // The text must use the current locale's decimal separator, as otherwise no fraction is
  // recognised and the zeros stay.
  const char sep = CurrentLocale().DecimalSeparator;
  std::string out, held;
  bool inFraction = false;
  for (char c : text) {
    if (c == sep) {
      // The separator and the zeros after it are held back until it is clear whether they matter.
      // A digit 1 to 9 releases them, while an exponent or the end of the text drops them. With a
      // point, "1.05" stays whole, "5.000" becomes "5" and "1.2300E+05" becomes "1.23E+05", since
      // zeros in the exponent are no longer in the fraction.
      held = std::string(1, c);
      inFraction = true;
    } else if (inFraction && c == '0') {
      held += c;
    } else if (c >= '1' && c <= '9') {
      out += held;
      held.clear();
      out += c;
    } else if (c == '+' || c == '-' || c == 'E' || c == 'e') {
      held.clear();
      inFraction = false;
      out += c;
    } else {
      out += c;
    }
  }
  return out;
}

// Chooses the decimals by magnitude so that the text takes about ten characters, then strips the
// zeros: 123.456 is written with 6 decimals and shortened to 123.456. Values too large or too
// small for that become scientific.
std::string FormatFloatAuto(double x) {
  if (x == 0) return "0";
  const auto fixed = [&](int decimals) { return StripTrailingFractionZeros(FormatFixed(x, decimals)); };
  const auto scientific = [&](int first) {
    std::string s;
    // Tries up to three precisions, from first down, and stops at the first text of at most ten
    // characters. If none fits, the shortest attempt is returned although it is longer.
    for (int p = first; p >= first - 2; --p) {
      s = StripTrailingFractionZeros(FormatScientific(x, p));
      if (Utf8Length(s) <= 10) break;
    }
    return s;
  };
  if (x >= 1e-6 && x < 1e10) {
    const int d = x >= 1e8 ? 0 : x >= 1e7 ? 1 : x >= 1e6 ? 2 : x >= 1e5 ? 3 : x >= 1e4 ? 4 : x >= 1e3 ? 5
                : x >= 100 ? 6 : x >= 10 ? 7 : 8;
    return fixed(d);
  }
  if (x > 0) return scientific(7);
  // The minus sign takes one of the ten places, so the limits and the number of decimals differ
  // from those for positive values: -123.456 gets 5 decimals where 123.456 gets 6.
  if (x > -1e9 && x <= -1e-5) {
    const int d = x <= -1e7 ? 0 : x <= -1e6 ? 1 : x <= -1e5 ? 2 : x <= -1e4 ? 3 : x <= -1e3 ? 4 : x <= -100 ? 5
                : x <= -10 ? 6 : 7;
    return fixed(d);
  }
  return scientific(6);
}

namespace texthelpers_detail {
// The two scientific fall-backs of the width formats, then the padding.
std::string FitNumberToWidth(std::string s, int32_t width, double x) {
  if (static_cast<int32_t>(Utf8Length(s)) > width) s = FormatScientific(x, width - 4);
  if (static_cast<int32_t>(Utf8Length(s)) > width) s = FormatScientific(x, width - 5);
  // Padding never cuts, so a number that fits in neither scientific form comes out wider than
  // asked.
  return PadWithLeadingSpaces(s, width);
}
}  // namespace texthelpers_detail

std::string FormatFloatAutoToWidth(int32_t width, double x) {
  return texthelpers_detail::FitNumberToWidth(FormatFloatAuto(x), width, x);
}

std::string FormatFloatToWidth(int32_t width, int32_t decimals, double x) {
  // Decimals are dropped one at a time until the text fits, each time rounding x itself and not
  // the previous text. For 123.456, width 5 and 3 decimals this goes 123.456, 123.46, 123.5.
  std::string s = FormatFloatDecimals(decimals, false, x);
  while (static_cast<int32_t>(Utf8Length(s)) > width && decimals > 0) s = FormatFloatDecimals(--decimals, false, x);
  return texthelpers_detail::FitNumberToWidth(s, width, x);
}

std::string FormatFloatDecimals(int32_t decimals, bool keepSignificant, double x) {
  // Zero and non-finite values are kept out because their logarithm is unusable. For small values
  // at most one decimal is added: 0.004 has k = -2, so 2 decimals become 3 and the text is 0.004
  // instead of 0.00.
  if (keepSignificant && x != 0 && std::isfinite(x)) {
    const double k = std::trunc(std::log10(std::fabs(x)));
    if (k >= -6 && k <= 0 && decimals <= -k) ++decimals;
  }
  return FormatFixed(x, decimals);
}

std::string FormatFloatThreeSignificant(int32_t maxDecimals, double x) {
  int32_t decimals = maxDecimals;
  if (std::fabs(x) >= 1e-10 && std::isfinite(x)) {
    const int32_t k = static_cast<int32_t>(std::trunc(std::log10(std::fabs(x))));
    // The digits before the decimal separator count too: 12.34 has k = 1 and gets one decimal,
    // 1234 has k = 3 and gets none. The result never exceeds maxDecimals.
    decimals = std::min(maxDecimals, std::max(0, 2 - k));
  }
  return FormatFloatDecimals(decimals, false, x);
}

std::string FormatFloatCoarse(double x) {
  const double a = std::fabs(x);
  if (a >= 0.5) {
    // Beyond the 64-bit range the whole-number text is the fixed text.
    if (a < 9.2e18) return std::to_string(RoundHalfEven<int64_t>(x));
    return FormatFixed(x, 0);
  }
  if (a < 0.05) return "0";
  return FormatFloatDecimals(1, false, x);
}

int32_t GetDisplayDecimalsForMagnitude(double x) {
  const double a = std::fabs(x);
  return a >= 100 ? 0 : a >= 1 ? 1 : 2;
}

std::string FormatHoursMinutes(double hours) {
  // A negative duration is written as its size with a minus sign in front.
  const std::string sign = hours < 0 ? "-" : "";
  const double a = std::fabs(hours);
  double whole = std::trunc(a);
  double minutes = RoundHalfEvenValue((a - whole) * 60);
  // Rounding can produce 60 minutes, which must carry to the hour: 1.995 hours gives 59.7, rounded
  // to 60, and is written as 2:00 and not 1:60.
  if (minutes >= 60) {
    minutes = 0;
    whole += 1;
  }
  return sign + FormatFixed(whole, 0, '.') + ":" + FormatIntZeroPadded(static_cast<int64_t>(minutes), 2);
}

std::string FormatCurrencyWhole(double x) { return FormatCurrency(RoundHalfEvenValue(x), 0); }

std::string FormatComplexText(int32_t reDecimals, int32_t imDecimals, double re, double im) {
  // The sign of the imaginary part goes before the j, so its size is formatted without sign: 3 and
  // -4 with no decimals give 3-j4.
  return FormatFloatDecimals(reDecimals, false, re) + (im >= 0 ? "+j" : "-j") +
         FormatFloatDecimals(imDecimals, false, std::fabs(im));
}

// Swaps day and month in a day-first date and keeps everything else: "05-12-2023 9:30" becomes
// "12-05-2023 9:30" when the separators are '-' and ':'. A text that matches no pattern is
// returned unchanged. A second call swaps back whenever both numbers are at most 12.
std::string SwapDayAndMonthInDateText(std::string_view text) {
  const TLocaleSettings& loc = CurrentLocale();
  const char S = loc.DateSeparator, T = loc.TimeSeparator;
  std::string result(text);
  if (std::count(text.begin(), text.end(), S) < 2) return result;
  // The mask has the same length as the text, with digits as 9 and letters as X, so comparing it
  // with a pattern checks the whole layout at once.
  std::string mask(text);
  for (char& c : mask) {
    if (c >= '0' && c <= '9')
      c = '9';
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
      c = 'X';
  }
  struct Pattern {
    const char* mask;
    // Positions are 1-based and inclusive, which is why substr below uses from - 1 and to - from +
    // 1.
    int dayFrom, dayTo, monthFrom, monthTo, yearFrom, yearTo;
  };
  static constexpr Pattern patterns[] = {{"99S99S9999", 1, 2, 4, 5, 7, 10},
                                         {"99S9S9999", 1, 2, 4, 4, 6, 9},
                                         {"9S99S9999", 1, 1, 3, 4, 6, 9},
                                         {"9S9S9999", 1, 1, 3, 3, 5, 8}};
  static constexpr const char* tails[] = {" 9T99",  " 99T99",  " 9T99T99",  " 99T99T99",
                                          "  9T99", "  99T99", "  9T99T99", "  99T99T99"};
  const auto timeCount = std::count(text.begin(), text.end(), T);
  const bool withTime = timeCount == 1 || timeCount == 2;
  // Fills the locale's separators in for the placeholders S and T.
  const auto concrete = [&](std::string m) {
    for (char& c : m) c = c == 'S' ? S : c == 'T' ? T : c;
    return m;
  };
  const auto number = [&](int from, int to) {
    // Runs only after the mask has matched, so std::stoi gets one to four digits and cannot throw.
    return std::stoi(std::string(text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1))));
  };
  for (const Pattern& p : patterns) {
    std::vector<std::string> candidates;
    if (withTime)
      for (const char* tail : tails) candidates.push_back(concrete(std::string(p.mask) + tail));
    else
      candidates.push_back(concrete(p.mask));
    for (const std::string& m : candidates) {
      if (m != mask) continue;
      const int day = number(p.dayFrom, p.dayTo), month = number(p.monthFrom, p.monthTo),
                year = number(p.yearFrom, p.yearTo);
      // The month limit leaves a text such as 12-31-2023 alone, because 31 cannot be the month.
      // The day is not checked against the length of the month.
      if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1901 || year > 2100) continue;
      const auto piece = [&](int from, int to) {
        return std::string(text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
      };
      return piece(p.monthFrom, p.monthTo) + piece(p.dayTo + 1, p.monthFrom - 1) + piece(p.dayFrom, p.dayTo) +
             std::string(text.substr(static_cast<std::size_t>(p.monthTo)));
    }
  }
  return result;
}

// ---- Environment, addresses and files ----

std::string ReplaceEnvironmentReferences(std::string_view text) {
  if (text.find('%') == std::string_view::npos) return std::string(text);
  std::vector<std::string> names;
  // The names are collected from the original text before anything is replaced, at most ten with
  // repeats included. Percent signs are paired from the left, and one without a partner ends the
  // search.
  for (std::size_t open = text.find('%'); open != std::string_view::npos && names.size() < 10;) {
    const std::size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) break;
    names.emplace_back(text.substr(open + 1, close - open - 1));
    open = text.find('%', close + 1);
  }
  std::string s(text);
  for (const std::string& name : names) {
    // The case mapping keeps the byte length of every character, so offsets in
    // the lower-cased text are offsets in the text itself.
    const std::string key = Utf8LowerCase("%" + name + "%");
    const std::string value = EnvironmentVariableIgnoringCase(name);
    // Made anew for each name, because the previous replacement may have shifted the offsets.
    const std::string lower = Utf8LowerCase(s);
    std::string out;
    std::size_t start = 0;
    // The search runs in the lowered copy and the pieces come from s. Inserted values are not
    // searched in the same round, so a value that holds its own reference cannot cause an endless
    // loop.
    for (std::size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, start)) {
      out.append(s, start, at - start);
      out += value;
      start = at + key.size();
    }
    out.append(s, start, std::string::npos);
    s = std::move(out);
  }
  return s;
}

void SplitStreetHouseNumber(std::string_view address, std::string& street, int32_t& number, std::string& addition) {
  std::string text = Trim(address);
  {
    std::string once;
    for (std::size_t i = 0; i < text.size(); ++i) {
      once += text[i];
      if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') ++i;
    }
    text = std::move(once);
  }
  // These defaults remain when no house number is found: the whole address as street, number 0 and
  // no addition.
  street = text;
  number = 0;
  addition.clear();
  const std::size_t last = text.rfind(' ');
  if (last == std::string::npos) return;
  // With last at 0, last - 1 would wrap and rfind would find the same space again.
  const std::size_t prev = last == 0 ? std::string::npos : text.rfind(' ', last - 1);
  const std::string lastWord = text.substr(last + 1);
  const std::string prevWord = prev == std::string::npos ? std::string() : text.substr(prev + 1, last - prev - 1);
  int32_t n = 0;
  // The word before the last is tried first: "Dorpsstraat 12 A" gives 12 with addition A. Next the
  // last word as a whole, as in "Dorpsstraat 12", and finally its leading digits, so "Dorpsstraat
  // 12bis" gives 12 with addition bis.
  if (!prevWord.empty() && TryParseIntegerText(prevWord, n)) {
    number = n;
    street = text.substr(0, prev);
    addition = lastWord;
    return;
  }
  if (lastWord.empty()) return;
  if (TryParseIntegerText(lastWord, n)) {
    number = n;
    street = text.substr(0, last);
    return;
  }
  std::size_t digits = 0;
  while (digits < lastWord.size() && texthelpers_detail::IsAsciiDigit(lastWord[digits])) ++digits;
  if (digits > 0 && TryParseIntegerText(lastWord.substr(0, digits), n)) {
    number = n;
    street = text.substr(0, last);
    addition = lastWord.substr(digits);
  }
}

bool ArePostcodesEqual(std::string_view a, std::string_view b) {
  const std::string x = DeleteCharacter(a, ' '), y = DeleteCharacter(b, ' ');
  // Spaces and case do not matter, so "1234 AB" equals "1234ab". The length test makes two empty
  // or incomplete codes unequal, even when their texts agree.
  return Utf8Length(x) == 6 && SameTextIgnoringCase(x, y);
}

int64_t GetFileSizeBytes(std::string_view fileName) {
  const auto size = FileSizeBytes(PathFromUtf8(fileName));
  // 0 stands both for an empty file and for a size that could not be read.
  return size ? static_cast<int64_t>(*size) : 0;
}

bool IsSameFile(std::string_view name1, std::string_view name2) {
  if (name1.empty() || name2.empty()) return false;
  if (name1 == name2) return true;
  const std::filesystem::path p1 = PathFromUtf8(name1), p2 = PathFromUtf8(name2);
  std::error_code ec;
  // With the error code, a missing file does not throw; the comparison then goes on with the file
  // names below.
  if (std::filesystem::equivalent(p1, p2, ec) && !ec) return true;
  // A copy of the file elsewhere counts as the same file when name, time stamp and size agree.
  if (!SameTextIgnoringCase(PathToUtf8(p1.filename()), PathToUtf8(p2.filename()))) return false;
  const auto t1 = FileLastWriteDayNumber(p1), t2 = FileLastWriteDayNumber(p2);
  const auto s1 = FileSizeBytes(p1), s2 = FileSizeBytes(p2);
  // All four values must be present before they are compared, so a file whose time or size cannot
  // be read never counts as the same here.
  return t1 && t2 && s1 && s2 && *t1 == *t2 && *s1 == *s2;
}

std::vector<std::string> SplitTabFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t begin = 0;
  for (;;) {
    const size_t tab = line.find('\t', begin);
    // Empty fields are kept, so there is one field more than there are tabs; an empty line gives
    // one empty field.
    fields.push_back(line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin));
    if (tab == std::string::npos) return fields;
    begin = tab + 1;
  }
}

}  // namespace wexa
