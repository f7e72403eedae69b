// The dialogs of the network window's combined calculation and background map, made for
// each use: the control records carry what the combined dialog showed last time.
#pragma once

class QWidget;

namespace wexa {

struct TCombiDiensten;

void KoppelCombiDialogen(TCombiDiensten& c, QWidget* ouder);

}  // namespace wexa
