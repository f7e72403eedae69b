/*
 * Builds the capacitor dialog from rows coupled to logica_ and opens the one kept form for a given
 * capacitor.
 */
#include "gui/editors/fcondensator.h"
#include "gui/numericedit.h"

#include <QtWidgets/QLabel>

namespace wexa {

TCondensatorForm::TCondensatorForm(QWidget* parent) : TElementForm(parent, "Condensator") {
  TCondensatorDialoog& l = logica_;
  MaakKop(l.Frame);
  QFormLayout* algemeen = RijenPagina("Algemeen");
  GetalRij(*algemeen, "Q", l.Q, "kvar");
  SchakelingPagina("Schakeling", {});
  QFormLayout* harmonischen = RijenPagina("Harmonischen");
  harmonischen->addRow(new QLabel(QT("Filter")));
  GetalRij(*harmonischen, "Frequentie", l.FilterFrequentie, "Hz");
  // The quality has no unit, so the unit argument is left to its default.
  GetalRij(*harmonischen, "Kwaliteit", l.FilterKwaliteit);
  GedeeldePaginas();
}

TModalResult TCondensatorForm::Bewerk(TNetwerk& netwerk, TCondensator& element, TElementPresentatie* presentatie,
                                      bool editable) {
  // The form is reused for each capacitor; Open gets its logic along with the element to edit.
  TCondensatorForm& f = EnkelDialoog<TCondensatorForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
