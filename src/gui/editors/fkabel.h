// The low-voltage cable dialog's window: type, length, switches of nine conductors with their
// maps and auxiliary protections, seven pages of loads and generation along the cable,
// geography and the shared pages.
#pragma once

#include "core/windows/editors/kabeldialoog.h"
#include "gui/editors/ftak.h"

namespace wexa {

class TKabelForm : public TTakFormVan<TKabelDialoog, TKabel> {
  Q_OBJECT

 public:
  explicit TKabelForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TKabel& kabel, TTakPresentatie* presentatie, bool editable) {
    return BewerkMet<TKabelForm>(netwerk, kabel, presentatie, editable);
  }
  QTabWidget* BelastingPaginas() const { return belastingPaginas_; }

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void MaakBelastingPagina(QWidget* p);
  void MaakItemPaginas();
  QTabWidget* belastingPaginas_ = nullptr;
};

}  // namespace wexa
