#include "core/fileformat/netwerkschrijver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "core/fileformat/formaatversies.h"
#include "core/model/kardonobject.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/locale.h"
#include "platform/stringlist.h"
#include "platform/vertaal.h"

namespace wexa {

namespace netwerkschrijver_detail {

// The text of FormatFloatAuto, made without building intermediate strings for the values
// that it writes in fixed notation (nearly all that a network holds); the others go to
// FormatFloatAuto itself. In those ranges the shared number text is the value rounded to
// the magnitude's decimals, with the zeros at the end of the fraction and a bare separator
// left off.
std::size_t FormatRealText(char* text, double x, std::string& other) {
  if (x == 0) {
    text[0] = '0';
    return 1;
  }
  int decimals = -1;
  if (x >= 1e-6 && x < 1e10) {
    decimals = x >= 1e8   ? 0
               : x >= 1e7 ? 1
               : x >= 1e6 ? 2
               : x >= 1e5 ? 3
               : x >= 1e4 ? 4
               : x >= 1e3 ? 5
               : x >= 100 ? 6
               : x >= 10  ? 7
                          : 8;
  } else if (x > -1e9 && x <= -1e-5) {
    decimals = x <= -1e7   ? 0
               : x <= -1e6 ? 1
               : x <= -1e5 ? 2
               : x <= -1e4 ? 3
               : x <= -1e3 ? 4
               : x <= -100 ? 5
               : x <= -10  ? 6
                           : 7;
  }
  if (decimals < 0) {
    other = FormatFloatAuto(x);
    return 0;
  }
  const double ax = std::fabs(x);
  const char separator = CurrentLocale().DecimalSeparator;
  std::size_t n = 0;
  if (x < 0) text[n++] = '-';
  // The shortest text that reads back as the value is, when it has no more decimals than
  // the magnitude allows, that value rounded to those decimals (the value lies within half
  // a unit of its last place of that text, far closer than half a step of the decimals);
  // otherwise the value is rounded to the decimals.
  // Most values were entered with a few decimals. Below 1e10 the integer M nearest
  // |x| 10^decimals and the power of ten are exact doubles, so M / 10^decimals rounds once,
  // as reading the text back does: when that gives |x|, M with its zeros at the end taken
  // off is that shortest text (no second integer of those decimals lies as close), and when
  // it does not, no text of at most those decimals reads back as the value.
  constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  const double scaled = std::nearbyint(ax * Powers[decimals]);
  if (scaled / Powers[decimals] == ax) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(scaled));
    std::size_t count = static_cast<std::size_t>(r.ptr - digits);
    std::size_t k = static_cast<std::size_t>(decimals);
    while (k > 0 && count > 1 && digits[count - 1] == '0') {
      --count;
      --k;
    }
    if (k == 0) {
      std::memcpy(text + n, digits, count);
      n += count;
    } else if (count <= k) {
      text[n++] = '0';
      text[n++] = separator;
      std::memset(text + n, '0', k - count);
      n += k - count;
      std::memcpy(text + n, digits, count);
      n += count;
    } else {
      std::memcpy(text + n, digits, count - k);
      n += count - k;
      text[n++] = separator;
      std::memcpy(text + n, digits + (count - k), k);
      n += k;
    }
    return n;
  }
  char buffer[48];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, ax, std::chars_format::fixed, decimals);
  std::size_t m = static_cast<std::size_t>(r.ptr - buffer);
  if (std::find(buffer, buffer + m, '.') != buffer + m) {
    while (buffer[m - 1] == '0') --m;
    if (buffer[m - 1] == '.') --m;
  }
  for (std::size_t i = 0; i < m; ++i) text[n++] = buffer[i] == '.' ? separator : buffer[i];
  return n;
}

}  // namespace netwerkschrijver_detail

namespace netwerkschrijver_detail {

// "$" and the eight hexadecimal digits into text[0..8].
void PutColourHex(char* text, uint32_t colour, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  text[0] = '$';
  for (int i = 8; i >= 1; --i) {
    text[i] = digits[colour & 0xF];
    colour >>= 4;
  }
}

bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  for (const char c : text) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

bool HoldsLineBreakOrApostrophe(std::string_view text, bool apostrophe) {
  for (const char c : text)
    if (c == '\r' || c == '\n' || (apostrophe && c == '\'')) return true;
  return false;
}

}  // namespace netwerkschrijver_detail

void TNetwerkSchrijver::Grow(std::size_t n) {
  // First the room reserved for the file, so that a small file clears no more than that;
  // then in steps, so that little room stands unused at the end; past the capacity the
  // string grows its capacity by its own rule.
  constexpr std::size_t Step = std::size_t{1} << 20;
  const std::size_t reserved = bytes_.capacity();
  bytes_.resize(used_ + n <= reserved ? reserved : used_ + std::max(n, Step));
}

const std::string& TNetwerkSchrijver::Bytes() const {
  bytes_.resize(used_);
  return bytes_;
}

std::string TNetwerkSchrijver::TakeBytes() {
  bytes_.resize(used_);
  std::string taken = std::move(bytes_);
  bytes_.clear();
  used_ = 0;
  return taken;
}

void TNetwerkSchrijver::Append(std::string_view text) {
  // Nearly every text of a network file is ASCII, which the code page holds as it is.
  if (netwerkschrijver_detail::IsAscii(text)) {
    Put(text.data(), text.size());
  } else {
    const std::size_t before = replaced_;
    const std::string converted = Utf8ToCp1252(text, &replaced_);
    Put(converted.data(), converted.size());
    if (replaced_ != before && lacking_.size() < LackingCharactersKept) NoteLackingCharacters(text);
  }
}

void TNetwerkSchrijver::NoteLackingCharacters(std::string_view text) {
  for (std::string& c : CharactersNotInCp1252(text)) {
    if (lacking_.size() >= LackingCharactersKept) return;
    if (std::none_of(lacking_.begin(), lacking_.end(), [&c](const TLackingCharacter& l) { return l.Character == c; }))
      lacking_.push_back({std::move(c), WhereNow()});
  }
}

std::string TNetwerkSchrijver::WhereNow() const {
  if (!std::holds_alternative<std::monostate>(object_))
    return DescribeAnyObjectByFlags(object_, dfKindWord | dfName | dfNumber, true);
  return objectText_.empty() ? section_ : objectText_;
}

void TNetwerkSchrijver::WriteInteger(int64_t value) {
  ++fields_;
  char* at = Room(24);
  if (value >= 0 && value <= 9) {  // most switches, kinds and offsets
    at[0] = static_cast<char>('0' + value);
    at[1] = ' ';
    used_ += 2;
    return;
  }
  char* const end = std::to_chars(at, at + 23, value).ptr;
  *end = ' ';
  used_ += static_cast<std::size_t>(end - at) + 1;
}

void TNetwerkSchrijver::WriteReal(double value) {
  if (!std::isfinite(value)) NoteReal(value);
  ++fields_;
  std::string other;
  char* at = Room(48);
  const std::size_t n = netwerkschrijver_detail::FormatRealText(at, value, other);
  if (n > 0) {
    at[n] = ' ';
    used_ += n + 1;
    return;
  }
  Put(other.data(), other.size());
  Put(" ", 1);
}

void TNetwerkSchrijver::WriteLineText(std::string_view text) {
  if (!netwerkschrijver_detail::HoldsLineBreakOrApostrophe(text, false)) return Append(text);
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Append(line);
}

void TNetwerkSchrijver::WriteString(std::string_view text) {
  ++fields_;
  Put("'", 1);
  if (!netwerkschrijver_detail::HoldsLineBreakOrApostrophe(text, true)) {
    Append(text);
  } else {
    std::string s(text);
    for (char& c : s) c = c == '\'' ? '_' : (c == '\r' || c == '\n') ? ' ' : c;
    Append(s);
  }
  Put("' ", 2);
}

void TNetwerkSchrijver::WriteFlag(bool value) {
  ++fields_;
  const char field[2] = {FileBooleanChar(value), ' '};
  Put(field, 2);
}

void TNetwerkSchrijver::WriteColour(uint32_t colour) {
  ++fields_;
  char* at = Room(10);
  netwerkschrijver_detail::PutColourHex(at, colour, WritesUpperCaseColours(version_));
  at[9] = ' ';
  used_ += 10;
}

void TNetwerkSchrijver::WriteRealPair(double x, double y) {
  WriteReal(x);
  WriteReal(y);
  Put(" ", 1);
}

void TNetwerkSchrijver::WriteIntegerPair(int64_t x, int64_t y) {
  WriteInteger(x);
  WriteInteger(y);
  Put(" ", 1);
}

void TNetwerkSchrijver::NoteReal(double value, std::string_view field) {
  if (std::isfinite(value) || nonFinite_) return;
  TNonFinite n;
  n.Value = value;
  n.Section = section_;
  if (const auto* object = std::get_if<const TKardonObject*>(&object_); object != nullptr && *object != nullptr)
    n.Object = DescribeObject(*object, 8);
  else if (!std::holds_alternative<std::monostate>(object_))
    n.Object = DescribeAnyObjectByFlags(object_, dfKindWord | dfName | dfNumber, true);
  else
    n.Object = objectText_;
  if (!field.empty()) {
    n.Field = field;
  } else {
    // The record tag of the line, and the field's place in it after the tag.
    const std::string_view line(bytes_.data() + lineStart_, used_ - lineStart_);
    n.Record = std::string(line.substr(0, line.find(' ')));
    n.Field = std::to_string(fields_ + 1);
  }
  nonFinite_ = std::move(n);
}

std::string TNetwerkSchrijver::NonFiniteMessage() const {
  if (!nonFinite_) return {};
  const TNonFinite& n = *nonFinite_;
  std::string m = Vertaal("Het netwerk is niet opgeslagen: een waarde is geen getal") + ": ";
  if (!n.Object.empty()) m += n.Object + ", ";
  m += n.Section;
  if (!n.Record.empty()) m += " " + n.Record;
  m += ", " + Vertaal("veld") + " " + n.Field + " (" +
       (std::isnan(n.Value) ? std::string("NaN") : n.Value > 0 ? std::string("+INF") : std::string("-INF")) + ").";
  return m;
}

void WriteKeyLine(TNetwerkSchrijver& out, std::string_view key, std::string_view value) {
  out.WriteText(key);
  out.WriteText("=");
  out.WriteLineText(value);
  out.EndLine();
}

void WriteRealKeyLine(TNetwerkSchrijver& out, std::string_view key, double value) {
  out.NoteReal(value, key);
  WriteKeyLine(out, key, FormatFloatAuto(value));
}

void WriteLineStyle(TNetwerkSchrijver& out, const TKardonObjectPresentatie& p) {
  out.WriteColour(p.Kleur);
  out.WriteInteger(p.Dikte);
  out.WriteInteger(p.Stijl);
}

void WriteTextStyle(TNetwerkSchrijver& out, const TKardonObjectPresentatie& p) {
  out.WriteColour(p.TekstKleur);
  out.WriteInteger(p.TekstGrootte);
  out.WriteString(p.Lettertype);
  out.WriteInteger(p.TekstStijl);
}

void WriteParticularsRecords(TNetwerkSchrijver& out, const TStringList& particulars) {
  for (const std::string& line : particulars.Lines()) {
    out.WriteText("#8 ");
    out.WriteLineText(line);
    out.EndLine();
  }
}

void WriteNoteRecord(TNetwerkSchrijver& out, const std::string& note) {
  if (note.empty()) return;
  std::string line = "#10 ";
  line.reserve(note.size() + 4);
  for (std::size_t i = 0; i < note.size(); ++i) {
    const char c = note[i];
    if (c == '\r' && i + 1 < note.size() && note[i + 1] == '\n') {
      line += '\x14';
      ++i;
    } else if (c == '\r' || c == '\n') {
      line += '\x14';
    } else {
      line += c;
    }
  }
  out.WriteLine(line);
}

void WriteGeoPointsRecord(TNetwerkSchrijver& out, const TGeoSerie& series) {
  if (series.empty()) return;
  out.WriteText("#7 ");
  for (const TGeoPunt* point : series) out.WriteRealPair(point->X, point->Y);
  out.EndLine();
}

void WriteGeoSeriesRecords(TNetwerkSchrijver& out, const std::vector<TGeoSerie>& seriesList) {
  for (const TGeoSerie& series : seriesList) {
    // W7.10 gives a series without points its line too.
    if (series.empty() && out.Version() < EmptyGeoSeriesLeftOutSince) out.WriteLine("#7 ");
    WriteGeoPointsRecord(out, series);
  }
}

void WriteCornerPoints(TNetwerkSchrijver& out, std::string_view mark, const std::vector<THoekPunt*>& corners) {
  out.WriteText(mark);
  out.WriteText(" ");
  for (const THoekPunt* corner : corners) out.WriteIntegerPair(corner->X, corner->Y);
}

std::string FormatColourHex(uint32_t colour, bool upperCase) {
  char text[9];
  netwerkschrijver_detail::PutColourHex(text, colour, upperCase);
  return std::string(text, 9);
}

}  // namespace wexa
