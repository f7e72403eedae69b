// Wires the result commands of a network window to their dialogs: the time pick list, the
// export options, the case dialog in both its modes and the harmonics chart, each made on
// first use under the window and kept.
#pragma once

class QWidget;

namespace wexa {

class TNetwerkVenster;

void KoppelResultaatDialogen(TNetwerkVenster& venster, QWidget* ouder);

}  // namespace wexa
