// Models whose data give no admittance (a zero impedance, a zero rated power, values that
// are not numbers) stop the calculation with an EWexaError that names the object, instead
// of solving with infinite or undefined values; the calculation turns it into an error line.
#pragma once

#include <string>
#include <string_view>

#include "core/engineering/solverarrays.h"

namespace wexa {

struct TKardonObject;

namespace modelfout {
// The problems a run names when a value stops being a number.
inline constexpr const char* NotFiniteAdmittance = "de gegevens geven geen eindige admittantie";
inline constexpr const char* NotFiniteSource = "de bronspanning is geen eindig getal";
inline constexpr const char* NotFiniteVoltage = "de berekende spanning is geen eindig getal";
}  // namespace modelfout

// Throws EWexaError: «<the object>: <problem>», the problem a Dutch text translated here.
[[noreturn]] void ThrowModelDataError(const TKardonObject* Object, std::string_view Problem);
// The same for a model without an object of its own, named by the caller.
[[noreturn]] void ThrowModelDataErrorFor(const std::string& Description, std::string_view Problem);

// Whether (or else throw, naming the object) every entry of the leading dim conductors of
// the blocks is a finite number.
bool AreBranchBlocksFinite(const T22CY99& Y, int dim);
void CheckBranchBlocksFinite(const T22CY99& Y, int dim, const TKardonObject* object);
void CheckBlockFinite(const TCY44& Y, const TKardonObject* object);

}  // namespace wexa
