#include "core/tools/rekenhulpveld.h"

#include "core/model/texthelpers.h"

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
  if (!(v >= min && v <= max)) return TVeldToestand::BuitenBereik;
  value = v;
  return TVeldToestand::Normaal;
}

}  // namespace wexa
