// The synchronous generator dialog ("Synchrone generator"): type, power set point with the percentage menu, control mode, profile, connection and the shared pages.
#pragma once

#include "core/windows/editors/fsyngen.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TSynGenForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TSynGenForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TSyngen& element, TElementPresentatie* presentatie, bool editable);
  TSynGenDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TSynGenDialoog logica_;
};

}  // namespace wexa
