/*
 * Composes the synchronous generator window from the row and page helpers of TElementForm, each
 * tied to a field of logica_. Bewerk opens the single window of this kind on the given element.
 */
#include "gui/editors/fsyngen.h"
#include "gui/numericedit.h"

#include <QtWidgets/QLabel>

#include "gui/editors/frelement.h"

namespace wexa {

// The logic is a member and is constructed only after the base, so it is tied to the header here
// with MaakKop and not handed to the base constructor.
TSynGenForm::TSynGenForm(QWidget* parent) : TElementForm(parent, "Synchrone generator") {
  TSynGenDialoog& l = logica_;
  MaakKop(l.Frame);
  QFormLayout* instelling = RijenPagina("Instelling");
  // The handlers capture this and call the logic when they run; the tag passed to PMClick tells
  // which entry was chosen.
  TypeEnVermogen(*instelling, l.Type, [this] { logica_.SynGenTypeComboBoxClick(); }, l.SnomLabel, l.UnomLabel, "P",
                 l.Pref, [this](int32_t tag) { logica_.PMClick(tag); });
  RadioRij(*instelling, "", l.Regeling, [this] { logica_.RadioButtonClick(); });
  GetalRij(*instelling, "cos phi", l.CosRef)->setToolTip(QT("Arbeidsfactor"));
  GetalRij(*instelling, "U", l.Uref, "V");
  ProfielRij(*instelling, k_, l.Frame.Profiel, "Profiel");
  SchakelingPagina("Schakeling", {true, true, "G"});
  GedeeldePaginas();
}

TModalResult TSynGenForm::Bewerk(TNetwerk& netwerk, TSyngen& element, TElementPresentatie* presentatie, bool editable) {
  TSynGenForm& f = EnkelDialoog<TSynGenForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
