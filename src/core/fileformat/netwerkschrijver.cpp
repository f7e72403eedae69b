#include "core/fileformat/netwerkschrijver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/fileformat/formaatversies.h"
#include "core/model/kardonobject.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/locale.h"
#include "platform/stringlist.h"

namespace wexa {

namespace netwerkschrijver_detail {

// The text of FormatFloatAuto, made without building intermediate strings for the values
// that it writes in fixed notation (nearly all that a network holds); the others go to
// FormatFloatAuto itself. In those ranges the shared number text is the value rounded to
// the magnitude's decimals, with the zeros at the end of the fraction and a bare separator
// left off.
void AppendFloatAuto(std::string& out, double x) {
  if (x == 0) {
    out += '0';
    return;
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
    out.append(FormatFloatAuto(x));
    return;
  }
  // The shortest text that reads back as the value is, when it has no more decimals than
  // the magnitude allows, that value rounded to those decimals (the value lies within half
  // a unit of its last place of that text, far closer than half a step of the decimals);
  // otherwise the value is rounded to the decimals.
  char buffer[48];
  const double ax = std::fabs(x);
  auto r = std::to_chars(buffer, buffer + sizeof buffer, ax, std::chars_format::fixed);
  const char* point = std::find(buffer, r.ptr, '.');
  if (point != r.ptr && r.ptr - point - 1 > decimals)
    r = std::to_chars(buffer, buffer + sizeof buffer, ax, std::chars_format::fixed, decimals);
  std::size_t n = static_cast<std::size_t>(r.ptr - buffer);
  if (std::find(buffer, buffer + n, '.') != buffer + n) {
    while (buffer[n - 1] == '0') --n;
    if (buffer[n - 1] == '.') --n;
  }
  if (x < 0) out += '-';
  const char separator = CurrentLocale().DecimalSeparator;
  for (std::size_t i = 0; i < n; ++i) out += buffer[i] == '.' ? separator : buffer[i];
}

}  // namespace netwerkschrijver_detail

namespace netwerkschrijver_detail {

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

void TNetwerkSchrijver::Append(std::string_view text) {
  // Nearly every text of a network file is ASCII, which the code page holds as it is.
  if (netwerkschrijver_detail::IsAscii(text))
    bytes_.append(text);
  else
    bytes_.append(Utf8ToCp1252(text, &replaced_));
}

void TNetwerkSchrijver::WriteInteger(int64_t value) {
  if (value >= 0 && value <= 9) {  // most switches, kinds and offsets
    const char digit[2] = {static_cast<char>('0' + value), ' '};
    bytes_.append(digit, 2);
    return;
  }
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  bytes_.append(buffer, r.ptr);
  bytes_ += ' ';
}

void TNetwerkSchrijver::WriteReal(double value) {
  netwerkschrijver_detail::AppendFloatAuto(bytes_, value);
  bytes_ += ' ';
}

void TNetwerkSchrijver::WriteLineText(std::string_view text) {
  if (!netwerkschrijver_detail::HoldsLineBreakOrApostrophe(text, false)) return Append(text);
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  Append(line);
}

void TNetwerkSchrijver::WriteString(std::string_view text) {
  bytes_ += '\'';
  if (!netwerkschrijver_detail::HoldsLineBreakOrApostrophe(text, true)) {
    Append(text);
  } else {
    std::string s(text);
    for (char& c : s) c = c == '\'' ? '_' : (c == '\r' || c == '\n') ? ' ' : c;
    Append(s);
  }
  bytes_ += "' ";
}

void TNetwerkSchrijver::WriteFlag(bool value) {
  bytes_ += FileBooleanChar(value);
  bytes_ += ' ';
}

void TNetwerkSchrijver::WriteColour(uint32_t colour) {
  bytes_.append(FormatColourHex(colour, WritesUpperCaseColours(version_)));
  bytes_ += ' ';
}

void TNetwerkSchrijver::WriteRealPair(double x, double y) {
  netwerkschrijver_detail::AppendFloatAuto(bytes_, x);
  bytes_ += ' ';
  netwerkschrijver_detail::AppendFloatAuto(bytes_, y);
  bytes_ += "  ";
}

void TNetwerkSchrijver::WriteIntegerPair(int64_t x, int64_t y) {
  WriteInteger(x);
  WriteInteger(y);
  bytes_ += ' ';
}

void WriteKeyLine(TNetwerkSchrijver& out, std::string_view key, std::string_view value) {
  out.WriteText(key);
  out.WriteText("=");
  out.WriteLineText(value);
  out.EndLine();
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
  const char* Digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string s = "$00000000";
  for (int i = 8; i >= 1; --i) {
    s[static_cast<std::size_t>(i)] = Digits[colour & 0xF];
    colour >>= 4;
  }
  return s;
}

}  // namespace wexa
