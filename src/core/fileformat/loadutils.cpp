#include "core/fileformat/loadutils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/engineering/secundairhulp.h"
#include "core/model/kardonobject.h"
#include "core/model/texthelpers.h"
#include "core/typelib/meldingen.h"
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

// 32-bit integers as the file writes them, with hexadecimal taken as the value's 32 bits.
bool ParseFileInteger(std::string_view text, int32_t& value) {
  // The writer's own form first: an optional minus and at most nine decimal digits, which
  // hold no value outside the 32 bits; anything else goes the full way below.
  {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    if (p < end && end - p <= 9) {
      uint32_t m = 0;
      for (; p < end; ++p) {
        const auto d = static_cast<uint32_t>(static_cast<unsigned char>(*p) - '0');
        if (d > 9) break;
        m = m * 10 + d;
      }
      if (p == end) {
        value = negative ? -static_cast<int32_t>(m) : static_cast<int32_t>(m);
        return true;
      }
    }
  }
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
  // Nearly every real of a file has at most 15 digits and a few decimals: the digits as an
  // integer below 2^53 and the power of ten of the decimals are then both exact doubles, and
  // their quotient, rounded once, is the double nearest the text, which is what the full
  // reader gives.
  {
    constexpr double Powers[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr uint64_t ExactBelow = uint64_t{1} << 53;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint64_t m = 0;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    bool plain = true;
    for (; i < text.size() && plain; ++i) {
      const char c = text[i];
      if (c >= '0' && c <= '9') {
        if (m > ExactBelow / 10) {
          plain = false;
          break;
        }
        m = m * 10 + static_cast<uint64_t>(c - '0');
        ++digits;
        if (point) ++decimals;
      } else if (!point && (c == '.' || c == ',' || c == CurrentLocale().DecimalSeparator)) {
        point = true;
      } else {
        plain = false;
      }
    }
    if (plain && digits > 0 && m <= ExactBelow && decimals < std::size(Powers)) {
      const double v = static_cast<double>(m) / Powers[decimals];
      value = negative ? -v : v;
      return true;
    }
  }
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
  using loadutils_detail::OneBlank;
  if (++taken_ > MaxFieldsPerRecordLine) {
    overLimit_ = true;
    rest_ = {};
    return {};
  }
  // Every field of every line passes here: pointers rather than views keep the scan free
  // of the views' range checks.
  const char* p = rest_.data();
  const char* const end = p + rest_.size();
  while (p < end && *p == ' ') ++p;
  if (p >= end) {
    rest_ = {};
    return {};
  }
  const auto restFrom = [end](const char* from) {
    return std::string_view(from, static_cast<std::size_t>(end - from));
  };
  const char first = *p;
  if (first == '\t') {
    rest_ = p + 1 >= end ? OneBlank : restFrom(p + 1);
    return {};
  }
  std::string_view field;
  const char* after = nullptr;
  if (first == '\'' || first == '[' || first == '"') {
    const char close = first == '[' ? ']' : first;
    const auto* c = static_cast<const char*>(std::memchr(p + 1, close, static_cast<std::size_t>(end - p - 1)));
    if (first == '\'') {
      // An apostrophe that is not closed gives an empty field.
      if (c != nullptr) field = std::string_view(p + 1, static_cast<std::size_t>(c - p - 1));
      after = c != nullptr ? c + 1 : p + 1;
    } else {
      // Brackets and quotes stay with the field; one that is not closed is a field alone.
      field = std::string_view(p, c != nullptr ? static_cast<std::size_t>(c - p + 1) : 1);
      after = c != nullptr ? c + 1 : p + 1;
    }
  } else {
    const char* q = p;
    while (q < end && *q != ' ' && *q != '\t') ++q;
    field = std::string_view(p, static_cast<std::size_t>(q - p));
    after = q;
  }
  // After the field: blanks skipped, then one TAB consumed; a TAB at the very end leaves
  // the single blank that stands for one more, empty field.
  while (after < end && *after == ' ') ++after;
  if (after >= end)
    rest_ = {};
  else if (*after == '\t')
    rest_ = after + 1 >= end ? OneBlank : restFrom(after + 1);
  else
    rest_ = restFrom(after);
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
  // The writer's own forms first, without the word lookup.
  if (field.size() == 1 && (field[0] == '0' || field[0] == '1')) return field[0] == '1';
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
  // Every character takes at least one byte: a field of no more bytes than maxChars is whole.
  return field.size() <= maxChars ? std::string(field) : Utf8Left(field, maxChars);
}

std::string TVeldLezer::Text(std::string_view caption, std::size_t maxChars) {
  std::string text = Text(maxChars);
  if (text.find('\'') == std::string::npos) return text;
  std::string read = ReplaceApostrophesWithUnderscores(text);
  if (readAs_ != nullptr) readAs_->push_back(TTextReadAs{std::string(caption), std::move(text), read});
  return read;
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

void SayOfRecordLine(TSectieLeesContext& context, std::string_view object, bool skipped, std::string_view line,
                     std::vector<TTextReadAs>& readAs) {
  using namespace leesmeldingen;
  // Said of the object the record belongs to, or of the section ("[NODE]") before there is one.
  const bool ofObject = !object.empty();
  std::string_view who = object;
  if (!ofObject) {
    // The section's tag without its brackets, which the form has.
    who = context.Section;
    if (who.starts_with('[')) who.remove_prefix(1);
    if (who.ends_with(']')) who.remove_suffix(1);
  }
  if (skipped && ++context.PassedOver <= MaxPassedOverLinesSaid) {
    // A damaged line may be of any length: enough of it to find it.
    constexpr std::size_t Shown = 60;
    const std::string shown = Trim(Utf8Length(line) > Shown ? Utf8Left(line, Shown) + "..." : std::string(line));
    context.Messages.Add(
        SayForm(ofObject ? TMessageForm(LineSkipped) : TMessageForm(LineSkippedInSection),
                {who, std::to_string(context.Index), shown}));
  }
  for (const TTextReadAs& r : readAs) {
    if (++context.ReadAs > MaxPassedOverLinesSaid) continue;
    context.Messages.Add(SayForm(ofObject ? TMessageForm(ReadAs) : TMessageForm(ReadAsInSection),
                                 {who, Vertaal(r.Caption), r.Raw, r.Read}));
  }
  readAs.clear();
}

void SayPassedOverLinesLeft(TSectieLeesContext& context) {
  using namespace leesmeldingen;
  if (context.PassedOver > MaxPassedOverLinesSaid)
    context.Messages.Add(SayForm(MoreLinesSkipped, {std::to_string(context.PassedOver - MaxPassedOverLinesSaid)}));
  if (context.ReadAs > MaxPassedOverLinesSaid)
    context.Messages.Add(SayForm(MoreReadAs, {std::to_string(context.ReadAs - MaxPassedOverLinesSaid)}));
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
  p.Lettertype = fields.Text("Lettertype");
  p.TekstStijl = fields.ShortInt(invalid);
}

void MarkUnplacedWithoutSheet(TKardonObjectPresentatie& presentation) {
  if (presentation.Sheet != nullptr) return;
  presentation.Deleted = true;
  presentation.Unplaced = true;
}

}  // namespace wexa
