// The load dialog ("Belasting"): the six power rows with behaviour, growth and profile, the
// connection with the currents the load draws, power quality and the shared pages.
#pragma once

#include "core/windows/editors/fbelasting.h"
#include "gui/editors/elementform.h"

namespace wexa {

class TBelastingFrame;

class TBelastingForm : public TElementForm {
  Q_OBJECT

 public:
  explicit TBelastingForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TBelasting& last, TElementPresentatie* presentatie, bool editable);
  TBelastingDialoog& Logica() { return logica_; }
  TBelastingFrame* Waarden() const { return waarden_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TBelastingDialoog logica_;
  TBelastingFrame* waarden_ = nullptr;
};

}  // namespace wexa
