/*
 * Builds the earthing transformer dialog from the element form's standard parts and adds a type
 * list, whose choice goes to the logic.
 */
#include "gui/editors/fnultrafo.h"
#include "gui/numericedit.h"

#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frtak.h"

namespace wexa {

TNultrafoForm::TNultrafoForm(QWidget* parent) : TElementForm(parent, "Nulpuntstransformator") {
  TNultrafoDialoog& l = logica_;
  MaakKop(l.Frame);
  TTakSchema* schema = SchakelingPagina("Schakeling", {});
  auto* rijen = new QFormLayout;
  // The connection page already has its content, so the type row is inserted at position 0 to
  // stand above the schema. The cast requires that page to have a box layout.
  static_cast<QBoxLayout*>(schema->parentWidget()->layout())->insertLayout(0, rijen);
  LijstRij(*rijen, "Type", l.Type, [this] { logica_.NultrafoTypeComboBoxClick(); });
  GedeeldePaginas();
}

TModalResult TNultrafoForm::Bewerk(TNetwerk& netwerk, TNultrafo& element, TElementPresentatie* presentatie,
                                   bool editable) {
  TNultrafoForm& f = EnkelDialoog<TNultrafoForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
