/*
 * Checks what the user types into a calculator field and recognises the calculators' own ini files
 * by their [File] section. The field checks parse into a local first, so the caller's variable
 * keeps its earlier content on a refusal.
 */
#include "core/tools/rekenhulpveld.h"

#include <filesystem>

#include "core/model/texthelpers.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/vertaal.h"

namespace wexa {

TVeldToestand ValidateIntegerField(std::string_view text, int32_t min, int32_t max, int32_t& value) {
  int32_t v = 0;
  if (!IsIntegerText(text) || !TryParseIntegerText(text, v)) return TVeldToestand::Ongeldig;
  if (v < min || v > max) return TVeldToestand::BuitenBereik;
  value = v;
  return TVeldToestand::Normaal;
}

TVeldToestand ValidateRealField(std::string_view text, double min, double max, double& value) {
  double v = 0;
  if (!TryParseFloatText(text, v)) return TVeldToestand::Ongeldig;
  // The negated test also refuses a NaN, for which both comparisons are false.
  if (!(v >= min && v <= max)) return TVeldToestand::BuitenBereik;
  value = v;
  return TVeldToestand::Normaal;
}

bool IsOtherKindOfCalculatorFile(const std::string& path, std::string_view type) {
  std::error_code fout;
  // With the error code given, a failed lookup does not throw but gives false, as for a new file.
  if (!std::filesystem::exists(path, fout)) return false;
  try {
    return TMemIniFile(path).ReadString("File", "Type", "") != type;
  } catch (const EWexaError&) {
    return true;
  }
}

bool CheckCalculatorFileHeader(const TCustomIniFile& ini, std::string_view type, std::string_view geenBestand,
                               std::string& melding) {
  if (ini.ReadString("File", "Type", "") != type) {
    melding = Vertaal(geenBestand);
    return false;
  }
  if (ini.ReadString("File", "Version", "") != "1.0") {
    melding = Vertaal("Verkeerde bestandsversie.");
    return false;
  }
  return true;
}

}  // namespace wexa
