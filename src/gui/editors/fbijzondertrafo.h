// The special transformer dialog's window: type, tap position, earthing, the switches, the
// exchange of both nodes, the reduced voltage regulation page, reliability and the shared pages.
#pragma once

#include "core/windows/editors/takdialogen.h"
#include "gui/editors/ftak.h"

namespace wexa {

class TSpecialTrafoForm : public TTakFormVan<TSpecialTrafoDialoog, TSpecialTrafo> {
  Q_OBJECT

 public:
  explicit TSpecialTrafoForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TSpecialTrafo& trafo, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TSpecialTrafoForm>(netwerk, trafo, presentatie, editable);
  }

};

}  // namespace wexa
