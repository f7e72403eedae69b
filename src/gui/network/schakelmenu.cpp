/*
 * Appends the switching actions and a submenu of sheets to a menu, as the window reports them at
 * that moment. The actions hold the window by reference, so it must still exist when one is
 * triggered.
 */
#include "gui/network/schakelmenu.h"

#include <QtWidgets/QMenu>

#include "core/windows/network/netwerkvenster.h"
#include "gui/qtekst.h"

namespace wexa {

void VoegSchakelItemsToe(QMenu& menu, TNetwerkVenster& venster) {
  using H = TNetwerkVenster::TSchakelHandeling;
  const TNetwerkVenster::TSchakelItems items = venster.SchakelItems();
  struct TItem {
    bool Zichtbaar;
    std::string Caption;
    H Handeling;
  };
  const TItem lijst[] = {{items.Openen, items.OpenenCaption, H::Openen},
                         {items.Sluiten, items.SluitenCaption, H::Sluiten},
                         {items.Isoleren, "&Isoleren", H::Isoleren}};
  bool eerste = true;
  for (const TItem& i : lijst) {
    if (!i.Zichtbaar) continue;
    // Separates these items from earlier entries, once, and not at all in an empty menu or when no
    // item is visible.
    if (eerste && !menu.isEmpty()) menu.addSeparator();
    eerste = false;
    // Copied for the lambda, since the list is gone by the time the action fires.
    const H h = i.Handeling;
    const std::string caption = i.Caption;
    menu.addAction(QT(caption), &menu, [&venster, h, caption] { venster.SchakelHandmatig(h, caption); });
  }
  // The other sheets on which the one selected object is drawn.
  const std::vector<TNetwerkVenster::TSpringItem> spring = venster.SpringItems();
  if (spring.empty()) return;
  QMenu* sub = menu.addMenu(QT("Naar object op blad"));
  for (const TNetwerkVenster::TSpringItem& s : spring) {
    const int32_t tag = s.Tag;
    sub->addAction(QS(s.Caption), &menu, [&venster, tag] { venster.PMJumpObjectClick(tag); });
  }
}

}  // namespace wexa
