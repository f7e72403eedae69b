// The source dialog ("Netvoeding"): voltage band, short-circuit level and its alternative
// display, the connection, the profile with its voltage, reliability and the shared pages.
#pragma once

#include "core/windows/editors/fnetvoeding.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TNetvoedingForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TNetvoedingForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TNetvoeding& bron, TElementPresentatie* presentatie, bool editable);
  TNetvoedingDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TNetvoedingDialoog logica_;
};

}  // namespace wexa
