// Where the map window opens: its stored placement checked against the screen when there is
// only one (with more, the stored values stand), a window stored maximised restored to its
// size less a margin and then maximised, and a default place without a usable placement.
#pragma once

#include <cstdint>

namespace wexa {

struct TWindowPlacement;

struct TKaartPlaats {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Maximized = false;
  friend bool operator==(const TKaartPlaats&, const TKaartPlaats&) = default;
};

// kaart: the map window's stored placement; hoofd: the main window's (its stored width and
// height take part in the check). Without a usable placement: at 0, 0 with the default size.
TKaartPlaats KaartVensterPlaats(const TWindowPlacement& kaart, const TWindowPlacement& hoofd, int32_t monitoren,
                                int32_t monitorBreedte, int32_t monitorHoogte, int32_t standaardBreedte = 800,
                                int32_t standaardHoogte = 600);

}  // namespace wexa
