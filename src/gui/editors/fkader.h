// The frame's dialog window: name, text, picture and container, its geography, particulars,
// appearance with shape and fill, and the selections.
#pragma once

#include "core/windows/editors/annotatiedialogen.h"
#include "gui/editors/objectform.h"

class QPushButton;

namespace wexa {

class TKaderForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TKaderForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TKader& kader, TKaderPresentatie* presentatie);
  void Setup(TKader& kader, TKaderPresentatie* presentatie, TNetwerk& netwerk);
  TKaderDialoog& Logica() { return l_; }
  const TGedeeldePaginas& Gedeeld() const { return gedeeld_; }

 protected:
  void VoorOk() override;
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }

 private:
  TKaderDialoog l_;
  TGedeeldePaginas gedeeld_;
  QPushButton* opvulkleur_ = nullptr;
};

}  // namespace wexa
