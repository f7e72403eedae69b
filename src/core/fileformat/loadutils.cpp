#include "core/fileformat/loadutils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/engineering/secundairhulp.h"
#include "core/model/kardonobject.h"
#include "core/model/texthelpers.h"
#include "platform/locale.h"
#include "platform/numtext.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// ---- Line scanners ----

bool TakeNextDataLine(const TStringList& lines, int32_t& index, std::string_view& line) {
  const std::vector<std::string>& all = lines.Lines();
  while (index >= 0 && static_cast<std::size_t>(index) < all.size()) {
    const std::string& candidate = all[static_cast<std::size_t>(index)];
    ++index;
    // Trimming removes the characters 0..32 at both ends: the line is data when one of its
    // characters is above that and its first character is not "*".
    const bool blank =
        std::all_of(candidate.begin(), candidate.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
    if (!blank && candidate.front() != '*') {
      line = candidate;
      return true;
    }
  }
  return false;
}

bool TakeNextLine(const TStringList& lines, int32_t& index, std::string_view& line) {
  const std::vector<std::string>& all = lines.Lines();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size()) return false;
  line = all[static_cast<std::size_t>(index)];
  ++index;
  return true;
}

// ---- Fields ----

namespace loadutils_detail {

constexpr std::string_view OneBlank = " ";

// After a field: blanks skipped, then one TAB consumed; a TAB at the very end leaves the
// single blank that stands for one more, empty field.
std::string_view AfterField(std::string_view rest, std::size_t pos) {
  while (pos < rest.size() && rest[pos] == ' ') ++pos;
  if (pos >= rest.size()) return {};
  if (rest[pos] == '\t') return pos + 1 >= rest.size() ? OneBlank : rest.substr(pos + 1);
  return rest.substr(pos);
}

// 32-bit integers as the file writes them, with hexadecimal taken as the value's 32 bits.
bool ParseFileInteger(std::string_view text, int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return false;
  uint64_t m = 0;
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) return false;
    m = m * (hex ? 16u : 10u) + static_cast<uint64_t>(d);
    if (m > limit) return false;
  }
  const auto bits = static_cast<uint32_t>(m);
  value = static_cast<int32_t>(negative ? 0u - bits : bits);
  return true;
}

// Reals as the file writes them (digits, a sign, a point, a comma or the program's decimal
// separator, an exponent), converted without building strings; anything unusual goes to
// the platform's reader, which accepts the same texts.
bool ParseFileReal(std::string_view text, double& value) {
  char buffer[64];
  if (text.size() + 1 >= sizeof buffer) return TryParseFloatAnySeparator(text, value);
  const char separator = CurrentLocale().DecimalSeparator;
  std::size_t n = 0;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') buffer[n++] = '-';
    ++i;
  }
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      buffer[n++] = c;
    } else if ((c == '.' || c == ',' || c == separator) && !point) {
      if (digits == 0) buffer[n++] = '0';
      point = true;
      buffer[n++] = '.';
    } else {
      // An exponent, blanks or anything else: the platform's reader decides.
      return TryParseFloatAnySeparator(text, value);
    }
  }
  if (digits == 0) return false;
  const auto r = std::from_chars(buffer, buffer + n, value, std::chars_format::fixed);
  if (r.ec != std::errc() || r.ptr != buffer + n) return TryParseFloatAnySeparator(text, value);
  return true;
}

}  // namespace loadutils_detail

std::string_view TVeldLezer::NextField() {
  using loadutils_detail::AfterField;
  using loadutils_detail::OneBlank;
  if (++taken_ > MaxFieldsPerRecordLine) {
    overLimit_ = true;
    rest_ = {};
    return {};
  }
  std::size_t i = 0;
  while (i < rest_.size() && rest_[i] == ' ') ++i;
  if (i >= rest_.size()) {
    rest_ = {};
    return {};
  }
  const char first = rest_[i];
  if (first == '\t') {
    rest_ = i + 1 >= rest_.size() ? OneBlank : rest_.substr(i + 1);
    return {};
  }
  std::string_view field;
  std::size_t pos = 0;
  if (first == '\'') {
    const std::size_t c = rest_.find('\'', i + 1);
    if (c == std::string_view::npos) {
      pos = i + 1;
    } else {
      field = rest_.substr(i + 1, c - i - 1);
      pos = c + 1;
    }
  } else if (first == '[' || first == '"') {
    const std::size_t c = rest_.find(first == '[' ? ']' : '"', i + 1);
    if (c == std::string_view::npos) {
      field = rest_.substr(i, 1);
      pos = i + 1;
    } else {
      field = rest_.substr(i, c - i + 1);
      pos = c + 1;
    }
  } else {
    pos = i;
    while (pos < rest_.size() && rest_[pos] != ' ' && rest_[pos] != '\t') ++pos;
    field = rest_.substr(i, pos - i);
  }
  rest_ = AfterField(rest_, pos);
  return field;
}

bool TVeldLezer::IsBlank() const { return IsBlankText(rest_); }

int32_t TVeldLezer::Integer(bool& invalid) {
  const std::string_view field = NextField();
  int32_t v = 0;
  if (field.empty() || !loadutils_detail::ParseFileInteger(field, v)) {
    invalid = true;
    return 0;
  }
  return v;
}

void RaiseReadError(int32_t lineNumber, std::string_view field, std::string_view detail) {
  throw TReadError(Vertaal("regel") + " " + std::to_string(lineNumber) + ", " + Vertaal("veld") + " " +
                   std::string(field) + ": " + std::string(detail));
}

void TVeldLezer::CheckRange(int64_t value, int32_t low, int32_t high, int32_t field) const {
  if (!refuseOutOfRange_ || (value >= low && value <= high)) return;
  // The tag is not counted.
  throw TFieldRangeError{field > 0 ? field : taken_ - 1, std::to_string(value) + " " + Vertaal("ligt buiten het bereik") + " " +
                                         std::to_string(low) + " " + Vertaal("tot") + " " + std::to_string(high)};
}

int16_t TVeldLezer::ClampedSmallInt(bool& invalid) {
  return static_cast<int16_t>(std::clamp<int32_t>(Integer(invalid), -32768, 32767));
}

int8_t TVeldLezer::ClampedShortInt(bool& invalid) {
  return static_cast<int8_t>(std::clamp<int32_t>(Integer(invalid), -128, 127));
}

int16_t TVeldLezer::SmallInt(bool& invalid) {
  const int32_t v = Integer(invalid);
  CheckRange(v, -32768, 32767);
  return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767));
}

int8_t TVeldLezer::ShortInt(bool& invalid) {
  const int32_t v = Integer(invalid);
  CheckRange(v, -128, 127);
  return static_cast<int8_t>(std::clamp<int32_t>(v, -128, 127));
}

TColor TVeldLezer::Colour(bool& invalid) { return static_cast<TColor>(Integer(invalid)); }

double TVeldLezer::Real(bool& invalid) {
  const std::string_view field = NextField();
  double v = 0;
  if (field.empty() || !loadutils_detail::ParseFileReal(field, v)) {
    invalid = true;
    return 0.0;
  }
  return v;
}

bool TVeldLezer::Flag(bool& invalid) {
  const std::string_view field = NextField();
  bool v = false;
  if (field.empty() || !LookUpBooleanWord(field, v)) {
    invalid = true;
    return false;
  }
  return v;
}

bool TVeldLezer::One() { return NextField() == "1"; }

std::string TVeldLezer::Text(std::size_t maxChars) {
  const std::string_view field = NextField();
  return maxChars == std::string::npos ? std::string(field) : Utf8Left(field, maxChars);
}

int32_t TVeldLezer::IntegerOrZero() {
  bool ignored = false;
  return Integer(ignored);
}

double TVeldLezer::RealOrZero() {
  bool ignored = false;
  return Real(ignored);
}

int32_t RecordTagNumber(std::string_view tag) {
  if (tag.size() < 2 || tag.size() > 4 || tag[0] != '#' || tag[1] == '0') return 0;
  int32_t n = 0;
  for (std::size_t i = 1; i < tag.size(); ++i) {
    if (tag[i] < '0' || tag[i] > '9') return 0;
    n = n * 10 + (tag[i] - '0');
  }
  return n;
}

std::string_view TextAfterRecordTag(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
  if (i < line.size()) ++i;  // the one blank (or TAB) behind the tag
  return line.substr(i);
}

std::string UpperCaseKeyword(std::string_view text) { return AsciiUpperCase(text); }

// ---- Messages ----

bool TakeRecordOverLimit(TSectieLeesContext& context) {
  const bool overLimit = context.RecordOverLimit;
  context.RecordOverLimit = false;
  return overLimit;
}

void RejectReadObject(TSectieLeesContext& context, std::string message) {
  context.Messages.Add(std::move(message));
  context.ErrorFlag = true;
}

std::string ReadObjectMessage(std::string_view description, std::string_view reason) {
  std::string s(description);
  s += ": ";
  s += reason;
  return s;
}

// ---- Shared records ----

void ReadParticularsRecord(std::string_view line, TStringList& particulars) {
  std::string text = Trim(TextAfterRecordTag(line));
  if (!text.empty()) particulars.Add(std::move(text));
}

void ReadNoteRecord(std::string_view line, std::string& note) {
  const std::string_view text = TextAfterRecordTag(line);
  note.clear();
  note.reserve(text.size());
  for (const char c : text) {
    if (c == '\x14')
      note += "\r\n";
    else
      note += c;
  }
}

void ReadGeoPoints(TVeldLezer& fields, TGeoSerie& series, bool& invalid) {
  while (!fields.IsBlank()) {
    const double x = fields.Real(invalid);
    const double y = fields.Real(invalid);
    if (invalid) continue;  // the object is refused at its finishing step anyway
    auto* point = new TGeoPunt();
    point->X = x;
    point->Y = y;
    series.push_back(point);
  }
}

void ReadCornerPointGroups(TVeldLezer& fields, std::vector<THoekPunt*>* first, std::vector<THoekPunt*>* second,
                           std::vector<THoekPunt*>* third, bool& invalid) {
  int group = 0;
  while (!fields.IsBlank()) {
    const std::string_view field = fields.NextField();
    if (field == "#") {
      group = 1;
      continue;
    }
    if (field == "##") {
      group = 2;
      continue;
    }
    if (field == "###") {
      group = 3;
      continue;
    }
    if (group == 0) continue;
    int32_t x = 0;
    if (field.empty() || !loadutils_detail::ParseFileInteger(field, x)) {
      invalid = true;
      x = 0;
    }
    const int32_t y = fields.Integer(invalid);
    std::vector<THoekPunt*>* list = group == 1 ? first : group == 2 ? second : third;
    if (list == nullptr) continue;
    auto* point = new THoekPunt();
    point->X = SnapToDrawingGrid(x);
    point->Y = SnapToDrawingGrid(y);
    list->push_back(point);
  }
}

void ReadLineStyle(TVeldLezer& fields, TKardonObjectPresentatie& p, bool& invalid) {
  p.Kleur = fields.Colour(invalid);
  p.Dikte = fields.ShortInt(invalid);
  p.Stijl = fields.ShortInt(invalid);
}

void ReadTextStyle(TVeldLezer& fields, TKardonObjectPresentatie& p, bool& invalid) {
  p.TekstKleur = fields.Colour(invalid);
  p.TekstGrootte = fields.SmallInt(invalid);
  p.Lettertype = fields.Text();
  p.TekstStijl = fields.ShortInt(invalid);
}

void MarkUnplacedWithoutSheet(TKardonObjectPresentatie& presentation) {
  if (presentation.Sheet != nullptr) return;
  presentation.Deleted = true;
  presentation.Unplaced = true;
}

}  // namespace wexa
