// A person at the keyboard for the GUI tests: while a window is shown modally, each step waits
// for the window it expects in front (a message box or not) and presses one key in the widget
// that has the focus there, as the key would arrive from the keyboard. What the message boxes
// said is kept. A window that never comes is closed after a while, so a test cannot hang.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

namespace wexa::toetsenbord {

struct TStap {
  bool Melding = false;  // the key goes to a message box (else to any other window in front)
  int Toets = Qt::Key_Escape;
};

inline QString TekstVan(int toets) {
  switch (toets) {
    case Qt::Key_Return: return "\r";
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Tab: return "\t";
    default: return {};
  }
}

// Presses a key in a widget as the keyboard would: to the focused widget, the unhandled key
// travelling up to its window.
inline void Druk(QWidget* doel, int toets, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent neer(QEvent::KeyPress, toets, mod, TekstVan(toets));
  QApplication::sendEvent(doel, &neer);
  QKeyEvent op(QEvent::KeyRelease, toets, mod, TekstVan(toets));
  QApplication::sendEvent(doel, &op);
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
  // The texts of the message boxes a key went to, in order.
  std::vector<std::string> Meldingen;
  // The window the first step went to.
  QWidget* Venster = nullptr;

 private:
  void Tik() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (volgende_ >= stappen_.size() || ++geduld_ > 2000) {
      // Nothing more to press, or the awaited window never came: the test must not hang.
      if (geduld_ > 2000 || volgende_ >= stappen_.size()) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) Meldingen.push_back("onverwacht: " + box->text().toStdString());
        w->close();
      }
      return;
    }
    // Keys and focus changes reach only the active window, as on a desktop.
    if (QApplication::activeWindow() != w) {
      w->activateWindow();
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(w);
    const TStap stap = stappen_[volgende_];
    if ((box != nullptr) != stap.Melding) return;
    if (box) Meldingen.push_back(box->text().toStdString());
    if (!Venster) Venster = w;
    geduld_ = 0;
    ++volgende_;
    QWidget* doel = w->focusWidget() ? w->focusWidget() : w;
    Druk(doel, stap.Toets);
  }

  std::vector<TStap> stappen_;
  size_t volgende_ = 0;
  int geduld_ = 0;
  QTimer timer_;
};

}  // namespace wexa::toetsenbord
