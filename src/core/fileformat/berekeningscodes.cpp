#include "core/fileformat/berekeningscodes.h"

#include "core/fileformat/loadutils.h"
#include "platform/vertaal.h"

namespace wexa {

void GetCalculationKindText(TBerekening kind, std::string& text) {
  const std::string_view name = CalculationKindDutchName(kind);
  if (name.empty()) return;
  text = IsUntranslatedCalculationKindName(kind) ? std::string(name) : Vertaal(name);
}

void GetCalculationKindFileCode(TBerekening kind, std::string& code) {
  const std::string_view fileCode = CalculationKindFileCode(kind);
  if (!fileCode.empty()) code = std::string(fileCode);
}

TBerekening ParseCalculationKindFileCode(std::string_view code) {
  // The codes in the order of their kinds; a code that two kinds share decides for the later
  // one, except that "FL" stands for flicker (its later kind, fault location, never results).
  const std::string upper = UpperCaseKeyword(code);
  if (upper == "FL") return bFl;
  TBerekening found = bGeen;
  for (int k = bLF; k < BerekeningCount; ++k) {
    const auto kind = static_cast<TBerekening>(k);
    if (kind == bKR5) continue;
    const std::string_view fileCode = CalculationKindFileCode(kind);
    if (!fileCode.empty() && fileCode == upper) found = kind;
  }
  return found;
}

void GetSubCalculationFileCode(TSubBerekening sub, std::string& code) {
  code = std::string(SubCalculationKindFileCode(sub));
}

TSubBerekening ParseSubCalculationFileCode(std::string_view code) {
  const std::string upper = UpperCaseKeyword(code);
  if (upper.empty()) return sbGeen;
  for (int k = 0; k < SubBerekeningCount; ++k) {
    const auto sub = static_cast<TSubBerekening>(k);
    if (SubCalculationKindFileCode(sub) == upper) return sub;
  }
  return sbGeen;
}

}  // namespace wexa
