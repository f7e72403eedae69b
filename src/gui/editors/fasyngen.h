// The asynchronous generator dialog ("Asynchrone generator"): type, power set point with the percentage menu, profile, the three phases and the shared pages.
#pragma once

#include "core/windows/editors/fasyngen.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TASynGenForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TASynGenForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TASynGen& element, TElementPresentatie* presentatie, bool editable);
  TASynGenDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TASynGenDialoog logica_;
};

}  // namespace wexa
