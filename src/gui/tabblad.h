// Showing and hiding tabs of a tab widget so that its tab bar keeps the size of its tabs.
#pragma once

#include <QtWidgets/QTabWidget>

namespace wexa {

// Shows or hides tab index. Only a change is passed on: Qt's tab bar forgets a pending
// relayout when a tab is set to the state it already has, and then shows the tabs that came
// back squeezed behind scroll arrows.
inline void ZetTabZichtbaar(QTabWidget* tabs, int index, bool zichtbaar) {
  if (tabs && index >= 0 && index < tabs->count() && tabs->isTabVisible(index) != zichtbaar)
    tabs->setTabVisible(index, zichtbaar);
}

}  // namespace wexa
