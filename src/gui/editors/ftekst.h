// The free text's dialog window: the lines, the text's own appearance (upside down, style,
// size, font, colour) and the selections.
#pragma once

#include "core/windows/editors/annotatiedialogen.h"
#include "gui/editors/objectform.h"

class QPushButton;

namespace wexa {

class TTekstForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TTekstForm(QWidget* parent = nullptr);
  static TModalResult Bewerk(TNetwerk& netwerk, TTekst& tekst, TTekstPresentatie* presentatie);
  void SetUp(TTekst& tekst, TTekstPresentatie* presentatie, TNetwerk& netwerk);
  TTekstDialoog& Logica() { return l_; }

 protected:
  void Ok(TOkGang& ok) override { l_.OkButtonClick(ok); }

 private:
  TTekstDialoog l_;
  TGedeeldePaginas gedeeld_;
  QPushButton* kleur_ = nullptr;
};

}  // namespace wexa
