// The medium-voltage cable dialog's window: type, length, the phase and earth switches of both
// ends with the conductor drawing and a preview of the cable, and the shared pages.
#pragma once

#include "core/windows/editors/mskabeldialoog.h"
#include "gui/editors/ftak.h"

namespace wexa {

class TMSKabelForm : public TTakFormVan<TMSKabelDialoog, TKabel> {
  Q_OBJECT

 public:
  explicit TMSKabelForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TKabel& kabel, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TMSKabelForm>(netwerk, kabel, presentatie, editable);
  }

};

}  // namespace wexa
