#include "core/calc/knelpuntinvoer.h"

#include <nlohmann/json.hpp>

#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace knelpuntinvoer_detail {

void AddError(TStringList* errors, const std::string& line) {
  if (errors != nullptr) errors->Add(line);
}

// The JSON reader takes bytes; every character beyond ASCII becomes one "?".
std::string AsciiOnly(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = Utf8DecodeAt(s, i);
    out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return out;
}

int32_t IntegerValue(const std::string& name, const std::string& value, TStringList* errors) {
  int32_t n = 0;
  if (!TryParseIntegerText(value, n)) AddError(errors, "Commentaar: " + name + " is geen geheel getal; 0 genomen");
  return n;
}

// The number of messages of one array and their codes; false when the member is not an array.
bool ReadMessages(const nlohmann::json& controle, const char* member, int32_t& count, std::string& codes) {
  const auto it = controle.find(member);
  if (it == controle.end()) return true;
  if (!it->is_array()) return false;
  count = static_cast<int32_t>(it->size());
  for (const nlohmann::json& e : *it) {
    const std::string text = e.is_string() ? e.get<std::string>() : e.dump();
    const std::string code = Utf8Left(text, 3);
    if (IsIntegerText(code)) AppendUniqueCode(code, codes, false);
  }
  return true;
}

void ReadChecking(const std::string& value, TBuildMessages& m, TStringList* errors) {
  const auto bad = [&](const char* why) { AddError(errors, std::string("Commentaar: Checking ") + why + "; genegeerd"); };
  if (value.size() > MaxBuildCheckJsonBytes) return bad("is te lang");
  bool tooDeep = false;
  const nlohmann::json::parser_callback_t guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MaxBuildCheckJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  const nlohmann::json doc = nlohmann::json::parse(AsciiOnly(value), guard, false);
  if (tooDeep) return bad("is te diep genest");
  if (doc.is_discarded()) return bad("is geen JSON");
  if (!doc.is_object()) return bad("is geen JSON-object");
  const auto controle = doc.find("CONTROLE");
  if (controle == doc.end()) return;
  if (!controle->is_object()) return bad("heeft geen object CONTROLE");
  int32_t errorsCount = 0, warningsCount = 0;
  std::string codes = m.Codes;
  if (!ReadMessages(*controle, "Errors", errorsCount, codes)) return bad("heeft geen lijst Errors");
  if (!ReadMessages(*controle, "Warnings", warningsCount, codes)) return bad("heeft geen lijst Warnings");
  m.CheckErrors = errorsCount;
  m.CheckWarnings = warningsCount;
  m.Codes = codes;
}

}  // namespace knelpuntinvoer_detail

void AppendUniqueCode(const std::string& code, std::string& codes, bool always) {
  if (!always && TextKeyIgnoringCase(codes).find(TextKeyIgnoringCase(code)) != std::string::npos) return;
  codes += code + "; ";
}

TBuildMessages ParseBuildMessages(const TStringList& comment, TStringList* errors) {
  using namespace knelpuntinvoer_detail;
  TBuildMessages m;
  for (int i = 0; i < comment.Count(); ++i) {
    std::string name, value;
    if (!SplitNameValue(comment[i], name, value)) continue;
    name = Trim(name);
    value = Trim(value);
    if (name == "Build errors") m.BuildErrors = IntegerValue(name, value, errors);
    else if (name == "Build warnings") m.BuildWarnings = IntegerValue(name, value, errors);
    else if (name == "Build codes") m.Codes = value;
    else if (name == "Checking") ReadChecking(value, m, errors);
  }
  return m;
}

}  // namespace wexa
