/*
 * Walks UTF-8 text one character at a time and builds counting, cutting, searching, case mapping
 * and repair on that walk. WellFormedLength decides what a character is; Utf8NextBoundary and
 * Utf8DecodeAt both follow its answer and step one byte over anything malformed. CharRange turns
 * positions counted from 1 into byte ranges before a copy or a delete. Case mapping decodes to
 * code points, maps them and encodes the result with AppendUtf8. The functions share no state.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <cstring>

namespace wexa {

namespace utf8_detail {

bool IsCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed character at byte i, 0 when the bytes there are not one.
std::size_t WellFormedLength(std::string_view s, std::size_t i) {
  // Reading past the end gives 0, which is no continuation byte, so a character cut off by the end
  // of the text fails the tests below without a length check. The caller keeps i below s.size(),
  // because at the end that 0 would pass as a one-byte character.
  const auto at = [&](std::size_t k) -> unsigned char {
    return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
  };
  const unsigned char b = at(0);
  if (b < 0x80) return 1;
  // 0x80..0xBF only continue a character, and 0xC0 and 0xC1 could only begin overlong forms, so
  // lead bytes start at 0xC2.
  if (b >= 0xC2 && b <= 0xDF) return IsCont(at(1)) ? 2 : 0;
  if (b >= 0xE0 && b <= 0xEF) {
    const unsigned char b1 = at(1);
    // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
    // would encode a surrogate, U+D800..U+DFFF.
    const bool ok1 = b == 0xE0 ? (b1 >= 0xA0 && b1 <= 0xBF) : b == 0xED ? (b1 >= 0x80 && b1 <= 0x9F) : IsCont(b1);
    return ok1 && IsCont(at(2)) ? 3 : 0;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    const unsigned char b1 = at(1);
    // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
    // U+10FFFF.
    const bool ok1 = b == 0xF0 ? (b1 >= 0x90 && b1 <= 0xBF) : b == 0xF4 ? (b1 >= 0x80 && b1 <= 0x8F) : IsCont(b1);
    return ok1 && IsCont(at(2)) && IsCont(at(3)) ? 4 : 0;
  }
  return 0;
}

// Index from 1 and count as the program's texts use them, clamped to byte offsets.
void CharRange(std::string_view s, std::ptrdiff_t index, std::ptrdiff_t count, std::size_t& from, std::size_t& to) {
  // The clamps come before the cast, since a negative value would turn into a huge unsigned one.
  // In "één", index 2 and count 1 give from 2 and to 4.
  if (index < 1) index = 1;
  if (count < 0) count = 0;
  from = Utf8ByteOffset(s, static_cast<std::size_t>(index - 1));
  to = from;
  for (std::ptrdiff_t k = 0; k < count && to < s.size(); ++k) to = Utf8NextBoundary(s, to);
}

// In two of the ranges the capital has the even code, in the other two the odd one: 0x0101 gives
// 0x0100, but 0x013A gives 0x0139. Codes between the ranges, such as 0x0138, stay as they are.
char32_t UpperLatinExtA(char32_t c) {
  if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? c - 1 : c;
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) ? c : c - 1;
  return c;
}

char32_t LowerLatinExtA(char32_t c) {
  if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? c : c + 1;
  if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) ? c + 1 : c;
  return c;
}

// A bad byte reaches f as U+FFFD, so f has to return that value unchanged for the original byte to
// be copied through.
template <class F>
std::string MapChars(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t start = i;
    const char32_t c = Utf8DecodeAt(s, i);
    const char32_t m = f(c);
    if (m == c)
      out.append(s.substr(start, i - start));  // keeps bad bytes as they were
    else
      AppendUtf8(out, m);
  }
  return out;
}

// Where char is signed, bytes from 0x80 up are negative and would count as blanks without the
// cast, which would cut letters such as é.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

}  // namespace utf8_detail

// A malformed byte still moves the position by one, so each loop built on this function comes to
// an end.
std::size_t Utf8NextBoundary(std::string_view s, std::size_t i) {
  const std::size_t n = utf8_detail::WellFormedLength(s, i);
  return i + (n == 0 ? 1 : n);
}

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i = Utf8NextBoundary(s, i)) ++n;
  return n;
}

std::size_t Utf8ByteOffset(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t k = 0; k < n && i < s.size(); ++k) i = Utf8NextBoundary(s, i);
  return i;
}

std::string Utf8Left(std::string_view s, std::size_t n) { return std::string(s.substr(0, Utf8ByteOffset(s, n))); }

// Walks the text twice, once to count and once to find the cut. The test on n comes first because
// len - n would wrap around for a larger n.
std::string Utf8Right(std::string_view s, std::size_t n) {
  const std::size_t len = Utf8Length(s);
  if (n >= len) return std::string(s);
  return std::string(s.substr(Utf8ByteOffset(s, len - n)));
}

std::string Utf8Copy(std::string_view s, std::ptrdiff_t index, std::ptrdiff_t count) {
  std::size_t from = 0, to = 0;
  utf8_detail::CharRange(s, index, count, from, to);
  return std::string(s.substr(from, to - from));
}

std::size_t FindBytes(std::string_view s, std::string_view sub, std::size_t from) {
  if (from > s.size()) return std::string_view::npos;
  if (sub.empty()) return from;
  // The C library's search is the two-way algorithm: linear, in constant space.
  const void* hit = ::memmem(s.data() + from, s.size() - from, sub.data(), sub.size());
  return hit == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(hit) - s.data());
}

// The byte offset i and the character position pos move together. For "n" in "één" the hit is at
// byte 4; i goes 0, 2, 4 and pos 1, 2, 3, so the answer is 3. If i steps over the hit, the hit lay
// inside a character and the search goes on from i.
std::size_t Utf8Pos(std::string_view sub, std::string_view s, std::size_t from) {
  if (sub.empty()) return 0;
  if (from < 1) from = 1;
  std::size_t pos = from;
  std::size_t i = Utf8ByteOffset(s, from - 1);
  while (i < s.size()) {
    const std::size_t hit = FindBytes(s, sub, i);
    if (hit == std::string_view::npos) return 0;
    // Characters are counted up to the hit; a hit inside a character does not count.
    while (i < hit) {
      i = Utf8NextBoundary(s, i);
      ++pos;
    }
    if (i == hit) return pos;
  }
  return 0;
}

void Utf8Delete(std::string& s, std::ptrdiff_t index, std::ptrdiff_t count) {
  std::size_t from = 0, to = 0;
  utf8_detail::CharRange(s, index, count, from, to);
  s.erase(from, to - from);
}

// Keeps the payload bits of each byte and joins them, six per continuation byte: 0xC3 0xA9 gives
// (0x03 << 6) | 0x29 = 0xE9. A U+FFFD result may also come from a real U+FFFD in the text, so
// validity is asked of WellFormedLength, not read from the result.
char32_t Utf8DecodeAt(std::string_view s, std::size_t& i) {
  const std::size_t n = utf8_detail::WellFormedLength(s, i);
  const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  char32_t c = 0xFFFD;
  switch (n) {
    case 1: c = b(0); break;
    case 2: c = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F); break;
    case 3: c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F); break;
    case 4: c = ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F); break;
    default: break;
  }
  i += n == 0 ? 1 : n;
  return c;
}

// Surrogates and values above U+10FFFF have no UTF-8 form; replacing them first keeps what is
// appended well-formed.
void AppendUtf8(std::string& out, char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf8FromCodePoint(char32_t c) {
  std::string s;
  AppendUtf8(s, c);
  return s;
}

std::u32string Utf8ToUtf32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out += Utf8DecodeAt(s, i);
  return out;
}

std::string Utf32ToUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_detail::WellFormedLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Each bad byte becomes one U+FFFD, so Utf8Length gives the same number before and after, though
// the byte length grows by two for each replacement.
std::string RepairUtf8(std::string_view s) {
  if (IsValidUtf8(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_detail::WellFormedLength(s, i);
    if (n == 0) {
      AppendUtf8(out, 0xFFFD);
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

// Capitals lie at a fixed distance per block: 32 for Latin-1, Greek and the main Cyrillic letters,
// 80 for U+0450..U+045F. The division sign 0xF7 is left out because 32 lower is the multiplication
// sign, and the final sigma 0x3C2 because 0x3A2 is no letter.
char32_t UpperCaseChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) return utf8_detail::UpperLatinExtA(c);
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// 0x178 is handled before the Latin Extended-A range, where it would come back unchanged. The
// final sigma stays apart from the ordinary one, so comparisons treat them as different letters.
char32_t LowerCaseChar(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F) return utf8_detail::LowerLatinExtA(c);
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

std::string Utf8UpperCase(std::string_view s) { return utf8_detail::MapChars(s, UpperCaseChar); }
std::string Utf8LowerCase(std::string_view s) { return utf8_detail::MapChars(s, LowerCaseChar); }

// Works on bytes: those of a multi-byte character are 0x80 or higher and fall outside the range,
// so they stay intact.
std::string AsciiUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string AsciiLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Orders by the code points of the lowered characters, not by a language's sorting rules; a text
// that is the beginning of the other comes first. Bad bytes all decode to U+FFFD, so two different
// ones compare equal.
int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = LowerCaseChar(Utf8DecodeAt(a, i));
    const char32_t cb = LowerCaseChar(Utf8DecodeAt(b, j));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) { return CompareTextIgnoringCase(a, b) == 0; }

// Encodes a bad byte as U+FFFD, matching the comparison. Utf8LowerCase would not do here: it keeps
// bad bytes, and texts that compare equal would get different keys.
std::string TextKeyIgnoringCase(std::string_view s) {
  std::string key;
  key.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) AppendUtf8(key, LowerCaseChar(Utf8DecodeAt(s, i)));
  return key;
}

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && utf8_detail::IsTrimmed(s[i])) ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && utf8_detail::IsTrimmed(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

// The second loop stops at i, so a text of blanks alone gives an empty result and n - i cannot
// wrap.
std::string Trim(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n && utf8_detail::IsTrimmed(s[i])) ++i;
  while (n > i && utf8_detail::IsTrimmed(s[n - 1])) --n;
  return std::string(s.substr(i, n - i));
}

}  // namespace wexa
