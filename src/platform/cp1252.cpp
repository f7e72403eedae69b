/*
 * Converts text between UTF-8 and code page 1252, and finds, replaces and reports the characters a
 * file cannot hold. One scanner, NextCharacterNotKept, decides for a given place what is refused,
 * and the listing, first-character and replacing functions all step through the text with it.
 * Writers convert through AppendLineAsCp1252, which notes losses in a TCodePageWrite;
 * LackingCharactersText then turns those notes into the message for the user.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/utf8.h"
#include "platform/vertaal.h"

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
  // The extra eighth is only a guess at the growth, as a byte from 0x80 up takes two or three
  // bytes in UTF-8; the string still grows when needed.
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
      // The mask holds the top bit of each of the eight bytes, so a nonzero result means at least
      // one is not ASCII. The break leaves end at the start of that group, and the byte loop below
      // finds the exact place and also handles the last few bytes.
      if ((w & 0x8080808080808080ULL) != 0) break;
    }
    while (end < n && static_cast<unsigned char>(p[end]) < 0x80) ++end;
    out.append(p + i, end - i);
    if (end == n) break;
    const auto b = static_cast<unsigned char>(p[end]);
    // Only 0x80 to 0x9F need the table: 0x80 gives U+20AC, while 0xE9 is already its own code
    // point U+00E9.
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
  // The table also holds the codes of the undefined bytes, so U+0081 goes back to 0x81. U+0080 is
  // not in it and gives -1, because byte 0x80 belongs to U+20AC.
  for (int k = 0; k < 32; ++k)
    if (cp1252_detail::kHigh[k] == c) return 0x80 + k;
  return -1;
}

std::string FirstCharacterNotInCp1252(std::string_view text) { return FirstCharacterNotKept(text, TTextPlace::Lines); }

std::vector<std::string> CharactersNotInCp1252(std::string_view text) { return CharactersNotKept(text, TTextPlace::Lines); }

char QuoteMarkOf(TTextPlace place) {
  switch (place) {
    case TTextPlace::Apostrophes:
    case TTextPlace::QuotedLines: return '\'';
    case TTextPlace::DoubleQuotes: return '"';
    default: return 0;
  }
}

namespace cp1252_detail {

// What Trim takes off a text's ends (the settings reader trims every line and every key).
bool IsTrimmedByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The next character from i on that the place does not keep, i moved past it and start, when
// given, set to where it begins; empty at the end.
std::string NextCharacterNotKept(std::string_view text, std::size_t& i, TTextPlace place,
                                 std::size_t* start = nullptr) {
  // The two places that keep lines apart accept line breaks; in the others a break is refused
  // wherever it stands.
  const bool oneLine = place != TTextPlace::Lines && place != TTextPlace::QuotedLines;
  const bool key = place == TTextPlace::Key;
  const char quote = QuoteMarkOf(place);
  while (i < text.size()) {
    const std::size_t from = i;
    if (start) *start = from;
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      ++i;
      if ((oneLine && (c == '\r' || c == '\n')) || (quote != 0 && c == quote)) return std::string(1, c);
      // What the settings reader takes from a line before its key, or trims off it.
      const bool end = from == 0 || i == text.size();
      // i is already past c here, so i == text.size() means that c is the last character. In the
      // key " a b" the first blank is refused and the inner one passes.
      if (key && (c == '=' || (from == 0 && (c == '[' || c == ';')) || (end && IsTrimmedByte(c))))
        return std::string(1, c);
      continue;
    }
    const char32_t u = Utf8DecodeAt(text, i);
    // A real U+FFFD takes three bytes in UTF-8, so an advance of one byte marks a damaged byte.
    // Both come back as the same three-byte text and therefore count as one character in a list
    // without duplicates.
    const bool damaged = u == 0xFFFD && i - from == 1;
    if (damaged) return Utf8FromCodePoint(0xFFFD);
    if (Cp1252ByteOf(u) < 0) return std::string(text.substr(from, i - from));
  }
  return {};
}

}  // namespace cp1252_detail

std::vector<std::string> CharactersNotKept(std::string_view text, TTextPlace place) {
  std::vector<std::string> found;
  for (std::size_t i = 0;;) {
    // i carries the position from call to call, and the empty string marks the end, as a refused
    // character has at least one byte.
    std::string c = cp1252_detail::NextCharacterNotKept(text, i, place);
    if (c.empty()) return found;
    if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(std::move(c));
  }
}

std::string FirstCharacterNotKept(std::string_view text, TTextPlace place) {
  std::size_t i = 0;
  return cp1252_detail::NextCharacterNotKept(text, i, place);
}

TWhereNotKept WhereNotKept(std::string_view text, std::string_view character, TTextPlace place) {
  // A character of more than one byte is refused for lacking in the code page, which does not
  // depend on its position.
  if (place != TTextPlace::Key || character.size() != 1) return TWhereNotKept::Anywhere;
  const char c = character[0];
  if (c == '[' || c == ';') return TWhereNotKept::AtStart;
  // Line breaks also count as trimmed bytes, so they must be sorted out first: a key refuses them
  // in the middle too.
  if (c == '\r' || c == '\n' || !cp1252_detail::IsTrimmedByte(c)) return TWhereNotKept::Anywhere;
  // For a blank, "a " gives AtEnd and " a" gives AtStart; with blanks at both ends the start wins,
  // matching the first one found.
  return !text.empty() && text.front() == c ? TWhereNotKept::AtStart : TWhereNotKept::AtEnd;
}

std::string KeptAs(std::string_view text, TTextPlace place, std::vector<std::string>* found) {
  std::string kept;
  std::size_t from = 0;
  for (std::size_t i = 0, start = 0;;) {
    const std::string c = cp1252_detail::NextCharacterNotKept(text, i, place, &start);
    if (c.empty()) break;
    // Copies the accepted stretch between the previous refused character and this one. Between
    // apostrophes, "it's" followed by a line feed becomes "it_s?".
    kept.append(text.substr(from, start - from));
    kept += c.size() == 1 && c[0] == QuoteMarkOf(place) ? '_' : '?';
    from = i;
    if (found && std::find(found->begin(), found->end(), c) == found->end()) found->push_back(c);
  }
  kept.append(text.substr(from));
  return kept;
}

std::string ShownCharacter(std::string_view character) {
  std::size_t i = 0;
  const char32_t c = character.empty() ? 0 : Utf8DecodeAt(character, i);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  if (c < 0x20 || c == 0x7F) return code;
  return "\"" + std::string(character) + "\" (" + code + ")";
}

void TCodePageWrite::Note(TLackingText text) {
  // A full list drops the text and only records that there was more, so the eleventh text sets
  // More.
  if (Lacking.size() >= LackingKept) {
    More = true;
    return;
  }
  Lacking.push_back(std::move(text));
}

void TCodePageWrite::NoteLacking(std::string_view text, int32_t line) {
  std::vector<std::string> found = CharactersNotKept(text, TTextPlace::Line);
  if (!found.empty()) Note({line, {}, {}, std::move(found)});
}

void TCodePageWrite::NoteQuoteMark(std::string_view text, TTextPlace place, std::string_view section,
                                   std::string_view key) {
  const char quote = QuoteMarkOf(place);
  if (quote == 0 || text.find(quote) == std::string_view::npos) return;
  const std::string mark(1, quote);
  // Two fields of one entry are one text to the user: its key.
  if (!Lacking.empty()) {
    TLackingText& last = Lacking.back();
    // Only the last entry is compared, so fields of one entry are merged only when noted directly
    // after each other. The "_" test keeps quote marks out of an entry whose characters were
    // written as "?".
    if (last.Section == section && last.Key == key && last.WrittenAs == "_") {
      if (std::find(last.Characters.begin(), last.Characters.end(), mark) == last.Characters.end())
        last.Characters.push_back(mark);
      return;
    }
  }
  Note({0, std::string(section), std::string(key), {mark}, "_"});
}

void TCodePageWrite::Add(const TCodePageWrite& other) {
  // Going through Note keeps the limit: with 7 texts here and 5 in other, 3 are added and More is
  // set. Written, Error and Failure are not taken over.
  for (const TLackingText& t : other.Lacking) Note(t);
  More = More || other.More;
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

std::string LackingCharactersText(std::string_view file, const TCodePageWrite& write,
                                  const std::function<std::string(const TLackingText&)>& name) {
  if (write.Lacking.empty()) return {};
  // One part for each character written in the place of those it names: "?" first.
  std::vector<std::string> writtenAs{"?"};
  for (const TLackingText& t : write.Lacking)
    if (std::find(writtenAs.begin(), writtenAs.end(), t.WrittenAs) == writtenAs.end()) writtenAs.push_back(t.WrittenAs);
  std::string parts;
  for (const std::string& as : writtenAs) {
    std::string list;
    for (const TLackingText& t : write.Lacking) {
      if (t.WrittenAs != as) continue;
      std::string where = name ? name(t) : std::string();
      if (where.empty())
        where = !t.Key.empty() || !t.Section.empty() ? "[" + t.Section + "] " + t.Key
                                                     : Vertaal("regel") + " " + std::to_string(t.Line);
      std::string characters;
      for (const std::string& c : t.Characters) characters += (characters.empty() ? "" : ", ") + ShownCharacter(c);
      // Trim removes the blank left behind the section when the key is empty.
      list += (list.empty() ? "" : "; ") + Trim(where) + " " + characters;
    }
    // The "?" group is always tried first, so it comes out empty when only quote marks were
    // replaced.
    if (list.empty()) continue;
    const std::string lead = as == "?" ? Vertaal("als vraagteken:") : Vertaal("als") + " \"" + as + "\":";
    parts += (parts.empty() ? "" : "; " + Vertaal("en") + " ") + lead + " " + list;
  }
  parts += write.More ? "; ..." : ".";
  return std::string(file) + " " + Vertaal("kan deze tekens niet bewaren; het bevat ze") + " " + parts;
}

std::string WriteFailureText(std::string_view lead, std::string_view file, std::string_view cause) {
  // The test for an empty name is needed because an empty string is found in every cause, which
  // would drop the lead.
  if (!file.empty() && cause.find(file) != std::string_view::npos) return std::string(cause);
  std::string text = std::string(lead) + " " + std::string(file);
  if (!cause.empty()) text += ": " + std::string(cause);
  return text;
}

void AppendLineAsCp1252(std::string& out, std::string_view line, int32_t number, TCodePageWrite& write) {
  std::size_t replaced = 0;
  // out may already hold earlier lines with their line ends, so only the bytes from here on may be
  // changed.
  const std::size_t from = out.size();
  AppendUtf8AsCp1252(out, line, &replaced);
  // Looked up in the source because line breaks are valid in the code page: the conversion keeps
  // them and does not count them in replaced.
  const bool breaks = line.find_first_of("\r\n") != std::string_view::npos;
  if (breaks)
    for (std::size_t i = from; i < out.size(); ++i)
      if (out[i] == '\r' || out[i] == '\n') out[i] = '?';
  if (replaced != 0 || breaks) write.NoteLacking(line, number);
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
  // Adds to the caller's count, so one counter can run over several calls but must be initialised
  // first.
  if (replaced) *replaced += bad;
}

}  // namespace wexa
