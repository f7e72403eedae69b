// The drawing menu's items of the window itself: switching by hand (open, close or isolate
// the one selected branch, element or protection, as its state allows) and jumping to another
// sheet on which the one selected object is drawn.
#pragma once

class QMenu;

namespace wexa {

class TNetwerkVenster;

void VoegSchakelItemsToe(QMenu& menu, TNetwerkVenster& venster);

}  // namespace wexa
