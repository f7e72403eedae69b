#include "core/model/tokenizer.h"

#include <algorithm>
#include <bitset>
#include <istream>
#include <limits>

#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/utf8.h"

namespace wexa {

namespace tokenizer_detail {

// Each thread has its own delimiters: a reader in one thread that adds the
// comma must not split the lines that another thread reads at the same time.
struct Delimiters {
  std::bitset<256> set;
  int32_t count = 1;
  Delimiters() { set.set('\t'); }
};

Delimiters& Mine() {
  thread_local Delimiters d;
  return d;
}

bool IsDelimiter(char32_t c) {
  if (c > 255) return false;
  const Delimiters& d = Mine();
  if (d.count < 2) return c == '\t';
  return d.set.test(c);
}

// The character at byte i and the byte just after it.
char32_t CharAt(std::string_view s, std::size_t i, std::size_t& next) {
  next = i;
  return Utf8DecodeAt(s, next);
}

}  // namespace tokenizer_detail

void AddFieldDelimiter(char32_t ch) {
  auto& d = tokenizer_detail::Mine();
  d.set.set(ch & 0xFF);
  ++d.count;
}

void RemoveFieldDelimiter(char32_t ch) {
  auto& d = tokenizer_detail::Mine();
  d.set.reset(ch & 0xFF);
  --d.count;
}

TFieldDelimiterGuard::TFieldDelimiterGuard(char32_t ch) : ch_(ch) { AddFieldDelimiter(ch_); }
TFieldDelimiterGuard::~TFieldDelimiterGuard() { RemoveFieldDelimiter(ch_); }

std::string ReadNextField(std::string& line) {
  using tokenizer_detail::CharAt;
  using tokenizer_detail::IsDelimiter;
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size()) {
    line.clear();
    return {};
  }
  std::size_t next = 0;
  const char32_t first = CharAt(line, i, next);
  if (IsDelimiter(first)) {
    line = next >= line.size() ? std::string(" ") : line.substr(next);
    return {};
  }
  std::string field;
  std::size_t pos = 0;  // where scanning goes on after the field
  const auto closing = [&](char close) { return line.find(close, i + 1); };
  if (first == '\'') {
    const std::size_t c = closing('\'');
    if (c == std::string::npos) {
      pos = i + 1;
    } else {
      field = line.substr(i + 1, c - i - 1);
      pos = c + 1;
    }
  } else if (first == '[' || first == '"') {
    const std::size_t c = closing(first == '[' ? ']' : '"');
    if (c == std::string::npos) {
      field = line.substr(i, 1);
      pos = i + 1;
    } else {
      field = line.substr(i, c - i + 1);
      pos = c + 1;
    }
  } else {
    pos = i;
    while (pos < line.size()) {
      const char32_t c = CharAt(line, pos, next);
      if (c == ' ' || IsDelimiter(c)) break;
      pos = next;
    }
    field = line.substr(i, pos - i);
  }
  while (pos < line.size() && line[pos] == ' ') ++pos;
  if (pos >= line.size()) {
    line.clear();
  } else if (IsDelimiter(CharAt(line, pos, next))) {
    line = next >= line.size() ? std::string(" ") : line.substr(next);
  } else {
    line.erase(0, pos);
  }
  return field;
}

double ReadFloatField(std::string& line, bool& error) {
  const std::string field = ReadNextField(line);
  double v = 0;
  if (field.empty() || !TryParseFloatPoint(NormalizeDecimalSeparator(field), v)) {
    error = true;
    return 0.0;
  }
  return v;
}

double ReadFloatFieldOrZero(std::string& line) {
  bool error = false;
  return ReadFloatField(line, error);
}

int32_t ReadIntegerField(std::string& line, bool& error) {
  const std::string field = ReadNextField(line);
  int32_t v = 0;
  if (field.empty() || !TryParseInt32(field, v)) {
    error = true;
    return 0;
  }
  return v;
}

int32_t ReadIntegerFieldOrZero(std::string& line) {
  bool error = false;
  return ReadIntegerField(line, error);
}

int16_t ReadSmallIntField(std::string& line, bool& error) {
  return static_cast<int16_t>(std::clamp<int32_t>(ReadIntegerField(line, error), -32768, 32767));
}

int8_t ReadShortIntField(std::string& line, bool& error) {
  return static_cast<int8_t>(std::clamp<int32_t>(ReadIntegerField(line, error), -128, 127));
}

bool ReadBooleanField(std::string& line, bool& error) {
  const std::string field = ReadNextField(line);
  bool v = false;
  if (field.empty() || !LookUpBooleanWord(field, v)) {
    error = true;
    return false;
  }
  return v;
}

bool ReadNextDataLine(std::istream& in, std::string& line, TTextEncoding encoding) {
  std::string raw;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line = encoding == TTextEncoding::Cp1252 ? Cp1252ToUtf8(raw) : raw;
    if (!Trim(line).empty() && line[0] != '*') return true;
  }
  return false;
}

std::string SplitOffField(std::string& text, char32_t separator, char32_t quote) {
  std::size_t after = 0;
  const std::size_t at = FindSeparatorOutsideQuotes(text, separator, quote, after);
  if (at == std::string::npos) {
    std::string all = std::move(text);
    text.clear();
    return all;
  }
  std::string field = StripQuoteCharacter(std::string_view(text).substr(0, at), quote);
  text.erase(0, after);
  return field;
}

}  // namespace wexa
