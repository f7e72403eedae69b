// How the GUI tests answer the object dialogs without a person: OK pressed on what the dialog
// shows, as a person who changes nothing would.
#pragma once

#include <QtWidgets/QLineEdit>

#include "gui/editors/objectform.h"

namespace wexa::objectdialoogtest {

// Text typed into an edit as a person would: its edit signal follows.
inline void Typ(QLineEdit* e, const QString& tekst) {
  e->setFocus();
  e->setText(tekst);
  e->setModified(true);
  Q_EMIT e->textEdited(tekst);
}

// True when the dialog took the OK (nothing refused).
inline bool BevestigOngewijzigd(TObjectForm& f) {
  f.setResult(QDialog::Rejected);
  f.accept();
  return f.result() == QDialog::Accepted;
}

// Every object dialog answered so while it lives.
struct TBevestigAlles {
  TBevestigAlles() { TObjectForm::Uitvoerder() = BevestigOngewijzigd; }
  ~TBevestigAlles() { TObjectForm::Uitvoerder() = nullptr; }
};

}  // namespace wexa::objectdialoogtest
