// The asynchronous motor dialog ("Asynchrone motor"): type, power set point, start, the phase of a one-phase motor, harmonics and flicker, profile and the shared pages.
#pragma once

#include "core/windows/editors/fasynmot.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TASynMotForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TASynMotForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TASynMot& element, TElementPresentatie* presentatie, bool editable);
  TASynMotDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TASynMotDialoog logica_;
};

}  // namespace wexa
