// How a calculator window marks one input field after a recalculation: the calculators read
// every input as typed and tell the window which fields hold no number or lie out of range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

enum class TVeldToestand : uint8_t {
  Ongemoeid,     // not checked this time: the field keeps the colour it has
  Normaal,       // read and in range
  Ongeldig,      // no number (shown red)
  BuitenBereik,  // a number outside the accepted range (shown yellow)
};

// A whole number within min..max (both inclusive); value is set only when it is.
TVeldToestand ValidateIntegerField(std::string_view text, int32_t min, int32_t max, int32_t& value);
// A real within min..max (both inclusive); "," and "." both read as decimal point.
TVeldToestand ValidateRealField(std::string_view text, double min, double max, double& value);

class TCustomIniFile;

// The calculators' own files are ini files with [File] Type and Version. An existing file
// without the given Type (or one that cannot be read) is of another kind: the windows ask before
// they write into it.
bool IsOtherKindOfCalculatorFile(const std::string& path, std::string_view type);
// [File] Type must be `type` (else `geenBestand`, translated) and Version "1.0".
bool CheckCalculatorFileHeader(const TCustomIniFile& ini, std::string_view type, std::string_view geenBestand,
                               std::string& melding);

}  // namespace wexa
