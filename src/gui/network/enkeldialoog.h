// What the network window's small dialogs share: one instance made on first use and kept, so
// that it shows the last choice again, and a hook by which tests answer it in place of a
// person.
#pragma once

#include <QtWidgets/QDialog>

#include <functional>

namespace wexa {

template <class TDialoog>
TDialoog& EnkelDialoog() {
  static TDialoog* dialoog = new TDialoog();
  return *dialoog;
}

template <class TDialoog>
std::function<bool(TDialoog&)>& DialoogUitvoerder() {
  static std::function<bool(TDialoog&)> uitvoerder;
  return uitvoerder;
}

// Shown modally, or answered by the tests' hook when it is set; true on OK.
template <class TDialoog>
bool ToonDialoog(TDialoog& dialoog) {
  const auto& uitvoerder = DialoogUitvoerder<TDialoog>();
  return uitvoerder ? uitvoerder(dialoog) : dialoog.exec() == QDialog::Accepted;
}

}  // namespace wexa
