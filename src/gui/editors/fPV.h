// The PV dialog ("PV"): site, scaling, profile and panel sets, the inverter with its controls, the connection, harmonics and the shared pages.
#pragma once

#include "core/windows/editors/fPV.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TPVForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TPVForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TPV& element, TElementPresentatie* presentatie, bool editable);
  TPVDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TPVDialoog logica_;
};

}  // namespace wexa
