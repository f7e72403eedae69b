// The capacitor dialog ("Condensator"): reactive power, the connection, the passive filter and the shared pages.
#pragma once

#include "core/windows/editors/fcondensator.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TCondensatorForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TCondensatorForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TCondensator& element, TElementPresentatie* presentatie, bool editable);
  TCondensatorDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TCondensatorDialoog logica_;
};

}  // namespace wexa
