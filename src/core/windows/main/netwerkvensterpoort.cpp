/*
 * Gives a command's method name from the same macro list that makes the enum, so both keep one
 * order; a value outside it throws std::out_of_range.
 */
#include "core/windows/main/netwerkvensterpoort.h"

#include <array>

namespace wexa {

TNetwerkVensterPoort::~TNetwerkVensterPoort() = default;

std::string_view CommandoNaam(TNetwerkCommando commando) {
  static constexpr std::array kNamen = {
#define WEXA_COMMANDO_NAAM(n) std::string_view(#n),
      WEXA_NETWERK_COMMANDOS(WEXA_COMMANDO_NAAM)
#undef WEXA_COMMANDO_NAAM
  };
  return kNamen.at(static_cast<size_t>(commando));
}

}  // namespace wexa
