// The map mode's version lines: in its about box and on its intro window.
#pragma once

#include <string>
#include <string_view>

#include "core/windows/main/hoofdvenster.h"

namespace wexa {

// The intro's language from the program option: -1 by the locale (German, Dutch, else
// English), 0 to 2 as given; any other value keeps Dutch, the window's own.
TTaal RZIntroTaal(int32_t optieTaal, std::string_view locale);
// "Versie 3.5.3" in Dutch, "Version 3.5.3" in the other two.
std::string RZIntroVersie(TTaal taal);
// The about box's line: the translated word "Versie" and the version.
std::string RZInfoVersie();

}  // namespace wexa
