// Tab in the grids of a window, so that a person at the keyboard always reaches its buttons.
// Qt's grids keep Tab to themselves: it walks their cells and starts again at the first after
// the last. A list of rows hands Tab on at once (the arrow keys move in it); a grid whose cells
// are filled in walks them with Tab, while moving and while editing, and hands Tab on after its
// last cell, Shift+Tab before its first.
#pragma once

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <utility>

namespace wexa {

inline void LijstZonderTab(QAbstractItemView* lijst) { lijst->setTabKeyNavigation(false); }

// A QTableView or QTableWidget whose Tab and Shift+Tab leave it at its ends.
template <class Basis>
class TRaster : public Basis {
 public:
  using Basis::Basis;

 protected:
  QModelIndex moveCursor(QAbstractItemView::CursorAction actie, Qt::KeyboardModifiers toetsen) override {
    const QModelIndex van = this->currentIndex();
    const QModelIndex naar = Basis::moveCursor(actie, toetsen);
    const bool vooruit = actie == QAbstractItemView::MoveNext;
    if ((!vooruit && actie != QAbstractItemView::MovePrevious) || !van.isValid() || !naar.isValid()) return naar;
    const auto plaats = [this](const QModelIndex& i) {
      return std::pair(this->verticalHeader()->visualIndex(i.row()), this->horizontalHeader()->visualIndex(i.column()));
    };
    // Past the last cell (before the first) the grid would start again: it lets go instead.
    if (vooruit ? plaats(naar) <= plaats(van) : plaats(naar) >= plaats(van)) return {};
    return naar;
  }
};

}  // namespace wexa
