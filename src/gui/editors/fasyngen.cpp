#include "gui/editors/fasyngen.h"
#include "gui/numericedit.h"

#include <QtWidgets/QLabel>

#include "gui/editors/frelement.h"

namespace wexa {

TASynGenForm::TASynGenForm(QWidget* parent) : TElementForm(parent, "Asynchrone generator") {
  TASynGenDialoog& l = logica_;
  MaakKop(l.Frame);
  QFormLayout* instelling = RijenPagina("Instelling");
  TypeEnVermogen(*instelling, l.Type, [this] { logica_.ASyngenTypeComboBoxClick(); }, l.PnomLabel, l.UnomLabel, "P",
                 l.Pref, [this](int32_t tag) { logica_.PMClick(tag); });
  ProfielRij(*instelling, k_, l.Frame.Profiel, "Profiel");
  // Three phase conductors only: no neutral, no earthing.
  SchakelingPagina("Schakeling", {false, false, "A"});
  GedeeldePaginas();
}

TModalResult TASynGenForm::Bewerk(TNetwerk& netwerk, TASynGen& element, TElementPresentatie* presentatie,
                                  bool editable) {
  TASynGenForm& f = EnkelDialoog<TASynGenForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
