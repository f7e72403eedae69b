// The drawing menu's items of switching by hand: open, close or isolate the one selected
// branch, three-winding transformer, element or protection, offered when there is one.
#pragma once

class QMenu;

namespace wexa {

class TNetwerkVenster;

void VoegSchakelItemsToe(QMenu& menu, TNetwerkVenster& venster);

}  // namespace wexa
