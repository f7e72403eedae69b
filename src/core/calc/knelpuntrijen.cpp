#include "core/calc/knelpuntrijen.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/calc/knelpuntinvoer.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/texthelpers.h"
#include "platform/cp1252.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntrijen_detail {

// Bytes of a UTF-16LE text (after its byte order mark) as UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string out;
  std::size_t i = 0;
  const auto unit = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[k]) | (static_cast<unsigned char>(bytes[k + 1]) << 8));
  };
  while (i + 1 < bytes.size()) {
    char32_t c = unit(i);
    i += 2;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < bytes.size() && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

void Add(TDbRow& row, const char* column, TDbValue value) { row.Columns.emplace_back(column, std::move(value)); }

}  // namespace knelpuntrijen_detail

std::string BottleneckTableName(const std::string& part) {
  return "\"IT.Specifiek.Keten.DozOveroza_LS::" + part + "\"";
}

TDbValue DbNull() { return {}; }
TDbValue DbNow() { return {TDbValue::TKind::Now}; }
TDbValue DbText(std::string text) { return {TDbValue::TKind::Text, 0, 0, std::move(text)}; }

TDbValue DbNumber(double value, int32_t decimals) {
  const double scale = std::pow(10.0, decimals);
  return {TDbValue::TKind::Number, 0, std::round(value * scale) / scale, {}};
}

TDbValue DbIdentifier(const std::string& text, TStringList* errors) {
  TDbValue v{TDbValue::TKind::Integer};
  if (!IsIntegerText(text)) return v;
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(first, text.data() + text.size(), n);
  if (ec == std::errc() && end == text.data() + text.size()) {
    v.Integer = n;
  } else if (errors != nullptr) {
    errors->Add("ID " + text + " past niet in een geheel getal van 64 bits; 0 geschreven");
  }
  return v;
}

TDbRow BuildStationRow(const TNetwerk& network, const TKnooppunt* feedingPoint, const std::string& csId,
                       const TBuildMessages& messages, bool calculated, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row{"REK_MSR", {}};
  const bool named = feedingPoint != nullptr && !network.SheetLijst.empty() && network.SheetLijst[0] != nullptr &&
                     network.SheetLijst[0]->Naam == feedingPoint->Naam;
  Add(row, "STATION_ID", DbIdentifier(GetNodeStationID(feedingPoint), errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  Add(row, "CS_ID", DbIdentifier(csId, errors));
  Add(row, "OPMERKING", named ? DbText(messages.Codes) : DbNull());
  const auto count = [&](int32_t n) { return TDbValue{TDbValue::TKind::Integer, named ? n : 0}; };
  Add(row, "BUILDER_WARNINGS", count(messages.BuildWarnings));
  Add(row, "BUILDER_ERRORS", count(messages.BuildErrors));
  Add(row, "CHECKER_WARNINGS", count(messages.CheckWarnings));
  Add(row, "CHECKER_ERRORS", count(messages.CheckErrors));
  Add(row, "BEREKEND", TDbValue{TDbValue::TKind::Integer, calculated ? 1 : 0});
  return row;
}

TDbRow BuildMainCableRow(const TMyHoofdkabel& cable, TStringList* errors) {
  using knelpuntrijen_detail::Add;
  TDbRow row{"REK_LS_KABEL", {}};
  Add(row, "ID", DbIdentifier(cable.ID, errors));
  Add(row, "OPMERKING", DbText(cable.Opmerkingen));
  Add(row, "LS_HLD_ID", DbIdentifier(cable.VERBINDING_ID, errors));
  Add(row, "STATION_ID", DbIdentifier(cable.Station_ID, errors));
  Add(row, "BEREKENINGSDATUM", DbNow());
  Add(row, "BELASTING", cable.HasLS ? DbNumber(cable.Belasting, 0) : DbNull());
  Add(row, "KORTSLUITTIJD", cable.HasKRT && cable.Storing ? DbNumber(cable.Tk, 3) : DbNull());
  Add(row, "KORTSLUITVAST", cable.HasKRT ? DbText(cable.Kortsluitvast ? "wel" : "niet") : DbNull());
  return row;
}

bool ReadDataLinkConnection(const std::string& folder, std::string& connection, std::string& error) {
  connection.clear();
  std::string path = folder;
  if (!path.empty() && path.back() != '/' && path.back() != '\\' && path.back() != ':') path += '/';
  path += "connection.udl";
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    error = "Kan het bestand niet lezen. UDL=" + path;
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    text = knelpuntrijen_detail::Utf16LeToUtf8(std::string_view(bytes).substr(2));
  else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    text = bytes.substr(3);
  else
    text = Cp1252ToUtf8(bytes);
  TStringList lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.Add(line);
  }
  TMemIniFile ini("");
  ini.SetStrings(lines);
  connection = ini.ReadString("oledb", "Provider", "");
  if (connection.empty()) {
    error = "Geen verbinding in het bestand. UDL=" + path;
    return false;
  }
  return true;
}

}  // namespace wexa
