// The earthing transformer dialog ("Nulpuntstransformator"): the connection with the type and the shared pages.
#pragma once

#include "core/windows/editors/fnultrafo.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TNultrafoForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TNultrafoForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TNultrafo& element, TElementPresentatie* presentatie, bool editable);
  TNultrafoDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TNultrafoDialoog logica_;
};

}  // namespace wexa
