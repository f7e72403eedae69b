#include "gui/editors/fasynmot.h"
#include "gui/numericedit.h"

#include <QtWidgets/QLabel>

#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"

namespace wexa {

TASynMotForm::TASynMotForm(QWidget* parent) : TElementForm(parent, "Asynchrone motor") {
  TASynMotDialoog& l = logica_;
  MaakKop(l.Frame);
  QFormLayout* instelling = RijenPagina("Instelling");
  TypeEnVermogen(*instelling, l.Type, [this] { logica_.AsynMotTypeComboBoxClick(); }, l.PnomLabel, l.UnomLabel, "Pas",
                 l.Pref, [this](int32_t tag) { logica_.PMClick(tag); });
  GetalRij(*instelling, "Ia/Inom", l.IaInom);
  ProfielRij(*instelling, k_, l.Frame.Profiel, "Profiel");
  TTakSchema* schema = SchakelingPagina("Schakeling", {true, false, "M"});
  auto* rijen = new QFormLayout;
  static_cast<QBoxLayout*>(schema->parentWidget()->layout())->insertLayout(1, rijen);
  RadioRij(*rijen, "Fase", l.Fase, [this, schema] {
    logica_.UpdatePhaseChoice();
    schema->update();
  });
  QFormLayout* kwaliteit = RijenPagina("Power quality");
  HarmonischenRij(*kwaliteit, l.Harmonischen, [this] { logica_.HarmonischenTypeComboBoxClick(); });
  GetalRij(*kwaliteit, "Inschakelfrequentie", l.InschakelFrequentie, "keer per minuut");
  GedeeldePaginas();
}

TModalResult TASynMotForm::Bewerk(TNetwerk& netwerk, TASynMot& element, TElementPresentatie* presentatie,
                                  bool editable) {
  TASynMotForm& f = EnkelDialoog<TASynMotForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
