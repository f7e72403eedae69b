// The battery dialog ("Accu"): storage and set points with their profiles, the inverter and its efficiency curves, the connection, harmonics and the shared pages.
#pragma once

#include "core/windows/editors/faccu.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TAccuForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TAccuForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TAccu& element, TElementPresentatie* presentatie, bool editable);
  TAccuDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TAccuDialoog logica_;
};

}  // namespace wexa
