// The choke coil dialog's window: the type with its summary, the switches of both ends with the
// reactor symbols, and the shared pages.
#pragma once

#include "core/windows/editors/takdialogen.h"
#include "gui/editors/ftak.h"

namespace wexa {

class TSmoorspoelForm : public TTakFormVan<TSmoorspoelDialoog, TSmoorSpoel> {
  Q_OBJECT

 public:
  explicit TSmoorspoelForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TSmoorSpoel& spoel, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TSmoorspoelForm>(netwerk, spoel, presentatie, editable);
  }

};

}  // namespace wexa
