// The link dialog's window: the switches of all conductors of both ends, the auxiliary ones
// on a low-voltage link, and the shared pages.
#pragma once

#include "core/windows/editors/takdialogen.h"
#include "gui/editors/ftak.h"

namespace wexa {

class TLinkForm : public TTakFormVan<TLinkDialoog, TLink> {
  Q_OBJECT

 public:
  explicit TLinkForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TLink& link, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TLinkForm>(netwerk, link, presentatie, editable);
  }

};

}  // namespace wexa
