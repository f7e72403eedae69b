// The load growth dialog ("Belastinggroei"): name, growth kind and rate, tied to its logic.
#pragma once

#include "core/windows/editors/fgroei.h"
#include "gui/editors/objectform.h"

namespace wexa {

class TGroeiForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TGroeiForm(QWidget* parent = nullptr);
  // The dialog of the growth, shown modally; true when OK wrote it back.
  static bool Bewerk(TGroei& groei, bool editable);
  void Setup(TGroei& groei, bool editable);
  TGroeiDialoog& Logica() { return logica_; }

 protected:
  void Ok(TOkGang& ok) override { logica_.OkButtonClick(ok); }

 private:
  TGroeiDialoog logica_;
};

}  // namespace wexa
