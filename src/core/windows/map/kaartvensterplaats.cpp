#include "core/windows/map/kaartvensterplaats.h"

#include <algorithm>
#include <cstdint>

#include "core/windows/main/bureaubladbestand.h"

namespace wexa {

TKaartPlaats KaartVensterPlaats(const TWindowPlacement& kaart, const TWindowPlacement& hoofd, int32_t monitoren,
                                int32_t monitorBreedte, int32_t monitorHoogte, int32_t standaardBreedte,
                                int32_t standaardHoogte) {
  int64_t breedte = kaart.Width, hoogte = kaart.Height;
  if (monitoren == 1) {
    // A place off the one screen counts as none.
    if (kaart.Left < 0 || kaart.Left > monitorBreedte || int64_t{kaart.Left} + hoofd.Width < 0) breedte = 0;
    if (kaart.Top > monitorHoogte || int64_t{kaart.Top} + hoofd.Height < 0) hoogte = 0;
  }
  if (breedte < 1 || hoogte < 1) return {0, 0, standaardBreedte, standaardHoogte, false};
  if (!kaart.Maximized) return {kaart.Left, kaart.Top, kaart.Width, kaart.Height, false};
  // The size it restores to; a stored size too small for the margin keeps the default size.
  if (breedte <= 200 || hoogte <= 200) return {0, 0, standaardBreedte, standaardHoogte, true};
  auto binnen = [](int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)); };
  return {binnen(int64_t{kaart.Left} + 100), binnen(int64_t{kaart.Top} + 100), binnen(breedte - 200),
          binnen(hoogte - 200), true};
}

}  // namespace wexa
