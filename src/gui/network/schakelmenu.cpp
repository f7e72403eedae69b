#include "gui/network/schakelmenu.h"

#include <QtWidgets/QMenu>

#include "core/windows/network/netwerkvenster.h"
#include "gui/qtekst.h"

namespace wexa {

void VoegSchakelItemsToe(QMenu& menu, TNetwerkVenster& venster) {
  if (!venster.SchakelDoel() || venster.Rekent()) return;
  using H = TNetwerkVenster::TSchakelHandeling;
  struct TItem {
    const char* Caption;
    H Handeling;
  };
  if (!menu.isEmpty()) menu.addSeparator();
  for (const TItem& i : {TItem{"Schakelaar &openen", H::Openen}, TItem{"Schakelaar &sluiten", H::Sluiten},
                         TItem{"&Isoleren", H::Isoleren}}) {
    const H h = i.Handeling;
    menu.addAction(QT(i.Caption), &menu, [&venster, h] { venster.SchakelHandmatig(h); });
  }
}

}  // namespace wexa
