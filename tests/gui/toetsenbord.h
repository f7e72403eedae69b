// A person at the keyboard for the GUI tests: while a window is shown modally, each step waits
// for the window it expects in front (a message box or not), makes it the active window as a
// click would, may do something there first (type, choose), and presses one key in the widget
// that has the focus, as the key would arrive from the keyboard. What the message boxes said
// and which widget had the focus when the first key came are kept. When the steps are done, a
// window still in front is closed (so a dialog that should have closed shows as cancelled), and
// a window that never comes ends the wait, so a test cannot hang.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <functional>
#include <string>
#include <vector>

// The window system's way in for a mouse event, as the platform delivers one.
void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                         Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace wexa::toetsenbord {

inline QString TekstVan(int toets) {
  switch (toets) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Tab: return "\t";
    default: return {};
  }
}

// Presses a key in a widget as the keyboard would: to the focused widget, the unhandled key
// travelling up to its window. The key comes through the event loop, so that what it opens
// (a message box) runs in a loop of its own while the person goes on.
inline void Druk(QWidget* doel, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QCoreApplication::postEvent(doel, new QKeyEvent(QEvent::KeyPress, toets, mod, TekstVan(toets)));
  QCoreApplication::postEvent(doel, new QKeyEvent(QEvent::KeyRelease, toets, mod, TekstVan(toets)));
}

// Text typed into an edit that has the focus, over what it held, key by key.
inline void Typ(QLineEdit* e, const QString& tekst) {
  e->setFocus(Qt::TabFocusReason);
  e->selectAll();
  for (const QChar c : tekst) {
    QKeyEvent neer(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &neer);
  }
}

// A click on a button as the mouse gives it, through the window system: the press gives the
// button the focus (taking it from the edit that had it) while the button is held down, the
// release clicks.
inline void Klik(QAbstractButton* knop) {
  static int tijd = 1000;
  QWidget* venster = knop->window();
  QWindow* w = venster->windowHandle();
  const QPointF binnen(knop->mapTo(venster, knop->rect().center()));
  const QPointF globaal = venster->mapToGlobal(binnen);
  tijd += 1000;  // never a double click
  qt_handleMouseEvent(w, binnen, globaal, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                      tijd);
  qt_handleMouseEvent(w, binnen, globaal, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                      tijd + 100);
}

// Shift+Tab pressed until the focus is on the button, as a person walks back to it; false when
// it is not reached within the dialog's fields.
inline bool TerugNaar(QWidget* knop) {
  for (int i = 0; i < 100 && QApplication::focusWidget() != knop; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    QKeyEvent neer(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(focus, &neer);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(focus, &los);
  }
  return QApplication::focusWidget() == knop;
}

// An entry chosen in a list as a click would choose it.
inline void Kies(QComboBox* c, int index) {
  c->setCurrentIndex(index);
  Q_EMIT c->activated(index);
}

struct TStap {
  bool Melding = false;  // the key goes to a message box (else to any other window in front)
  int Toets = Qt::Key_Escape;  // 0: no key (what Eerst does is the step, a click say)
  std::function<void(QWidget* venster)> Eerst = {};
};

// Enter on a message box, noting the window the box was opened over.
inline TStap OkOpMelding(QWidget*& ouder) {
  TStap s;
  s.Melding = true;
  s.Toets = Qt::Key_Return;
  s.Eerst = [&ouder](QWidget* w) { ouder = w->parentWidget(); };
  return s;
}

class TPersoon : public QObject {
 public:
  explicit TPersoon(std::vector<TStap> stappen) : stappen_(std::move(stappen)) {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { Tik(); });
    timer_.start();
  }
  // Every step taken.
  bool Klaar() const { return volgende_ == stappen_.size(); }
  // The texts of the message boxes a key went to, in order; "onverwacht: " and the text of one
  // that came when no step was waiting for a box.
  std::vector<std::string> Meldingen;
  // The object name of the widget that had the focus when the first step came, and its window
  // (only compared, never used).
  std::string Focus;
  const QWidget* Venster = nullptr;

 private:
  void Tik() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    auto* box = qobject_cast<QMessageBox*>(w);
    const bool verwacht = volgende_ < stappen_.size() && (box != nullptr) == stappen_[volgende_].Melding;
    if (!verwacht) {
      // Nothing more to press here (once the last key had its time), or the awaited window does
      // not come.
      if (++geduld_ > (volgende_ >= stappen_.size() ? 40 : 400)) {
        if (box) Meldingen.push_back("onverwacht: " + box->text().toStdString());
        geduld_ = 0;
        w->close();
      }
      return;
    }
    // Keys and focus changes reach only the active window, as on a desktop.
    if (QApplication::activeWindow() != w) {
      w->activateWindow();
      return;
    }
    if (box) Meldingen.push_back(box->text().toStdString());
    const TStap& stap = stappen_[volgende_++];
    geduld_ = 0;
    if (volgende_ == 1) Venster = w;
    if (volgende_ == 1 && w->focusWidget()) Focus = w->focusWidget()->objectName().toStdString();
    if (stap.Eerst) stap.Eerst(w);
    if (stap.Toets) Druk(w->focusWidget() ? w->focusWidget() : w, stap.Toets);
  }

  std::vector<TStap> stappen_;
  size_t volgende_ = 0;
  int geduld_ = 0;
  QTimer timer_;
};

}  // namespace wexa::toetsenbord
