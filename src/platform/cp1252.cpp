#include "platform/cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/utf8.h"

namespace wexa {

namespace cp1252_detail {

// Characters of the bytes 0x80..0x9F; the undefined bytes keep their own code.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace cp1252_detail

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    // ASCII, nearly all of a network file, is the same in both and goes over by whole runs,
    // found eight bytes at a time.
    std::size_t end = i;
    for (std::uint64_t w = 0; end + 8 <= n; end += 8) {
      std::memcpy(&w, p + end, 8);
      if ((w & 0x8080808080808080ULL) != 0) break;
    }
    while (end < n && static_cast<unsigned char>(p[end]) < 0x80) ++end;
    out.append(p + i, end - i);
    if (end == n) break;
    const auto b = static_cast<unsigned char>(p[end]);
    if (b < 0xA0)
      AppendUtf8(out, cp1252_detail::kHigh[b - 0x80]);
    else
      AppendUtf8(out, b);
    i = end + 1;
  }
  return out;
}

int Cp1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int k = 0; k < 32; ++k)
    if (cp1252_detail::kHigh[k] == c) return 0x80 + k;
  return -1;
}

namespace cp1252_detail {

// The next character from i on that the code page cannot hold, i moved past it; empty at the end.
std::string NextCharacterNotInCp1252(std::string_view text, std::size_t& i) {
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    const char32_t c = Utf8DecodeAt(text, i);
    const bool damaged = c == 0xFFFD && i - start == 1;
    if (damaged) return Utf8FromCodePoint(0xFFFD);
    if (Cp1252ByteOf(c) < 0) return std::string(text.substr(start, i - start));
  }
  return {};
}

}  // namespace cp1252_detail

std::string FirstCharacterNotInCp1252(std::string_view text) {
  std::size_t i = 0;
  return cp1252_detail::NextCharacterNotInCp1252(text, i);
}

std::vector<std::string> CharactersNotInCp1252(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0;;) {
    std::string c = cp1252_detail::NextCharacterNotInCp1252(text, i);
    if (c.empty()) return found;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(std::move(c));
  }
}

std::string ShownCharacter(std::string_view character) {
  std::size_t i = 0;
  const char32_t c = character.empty() ? 0 : Utf8DecodeAt(character, i);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return "\"" + std::string(character) + "\" (" + code + ")";
}

void TCodePageWrite::NoteLacking(std::string_view text, int32_t line) {
  std::vector<std::string> found = CharactersNotInCp1252(text);
  if (found.empty()) return;
  if (Lacking.size() >= LackingKept) {
    More = true;
    return;
  }
  Lacking.push_back({line, {}, {}, std::move(found)});
}

std::vector<std::string> TCodePageWrite::Characters() const {
  std::vector<std::string> all;
  for (const TLackingText& t : Lacking)
    for (const std::string& c : t.Characters)
      if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
  return all;
}

std::string Utf8ToCp1252(std::string_view text, std::size_t* replaced) {
  std::string out;
  out.reserve(text.size());
  AppendUtf8AsCp1252(out, text, replaced);
  return out;
}

void AppendUtf8AsCp1252(std::string& out, std::string_view text, std::size_t* replaced) {
  std::size_t bad = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = Utf8DecodeAt(text, i);
    // A decoded U+FFFD from a single bad byte is damage, not the character itself.
    const bool damaged = c == 0xFFFD && i - start == 1;
    const int b = damaged ? -1 : Cp1252ByteOf(c);
    if (b < 0) {
      out += '?';
      ++bad;
    } else {
      out += static_cast<char>(static_cast<unsigned char>(b));
    }
  }
  if (replaced) *replaced += bad;
}

}  // namespace wexa
