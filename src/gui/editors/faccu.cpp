#include "gui/editors/faccu.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"
#include "gui/numericedit.h"

namespace wexa {

TAccuForm::TAccuForm(QWidget* parent) : TElementForm(parent, "Accu") {
  TAccuDialoog& l = logica_;
  MaakKop(l.Frame);
  const auto pdc = [this] {
    logica_.PageControlChange(paginas_->currentIndex() == 0);
    k_.Toon();
  };
  QFormLayout* algemeen = RijenPagina("Algemeen en instelling");
  GetalRij(*algemeen, "Capaciteit", l.Capaciteit, "kWh");
  GetalRij(*algemeen, "C-rate", l.Crate, "/h");
  RadioRij(*algemeen, "Aansluiting", l.Aansluiting, [this] { logica_.AansluitingClick(); });
  GetalRij(*algemeen, "SoC", l.SoC, "%")->setToolTip(QT("State of charge"));
  GetalRij(*algemeen, "P", l.Pref, "kW", pdc);
  auto* dc = new QLabel;
  algemeen->addRow(QString(), dc);
  k_.Label(dc, l.PdcLabel);
  ProfielRij(*algemeen, k_, l.Frame.Profiel, "P-profiel", {}, false);
  GetalRij(*algemeen, "Q", l.Qref, "kvar");
  auto* q = LijstRij(*algemeen, "Q-profiel", l.QProfiel);
  k_.Zichtbaar(q, l.QProfiel);
  k_.Zichtbaar(algemeen->labelForField(q), l.QProfiel);
  QFormLayout* inverter = RijenPagina("Inverter");
  GetalRij(*inverter, "Pnom", l.InverterPnom, "kW");
  LijstRij(*inverter, "Oplaadrendementtype", l.Oplaad, [this] { logica_.OplaadRendementTypeComboBoxClick(); });
  LijstRij(*inverter, "Ontlaadrendementtype", l.Ontlaad, [this] { logica_.OntlaadRendementTypeComboBoxClick(); });
  TTakSchema* schema = SchakelingPagina("Schakeling", {});
  auto* fase = new QFormLayout;
  static_cast<QBoxLayout*>(schema->parentWidget()->layout())->insertLayout(1, fase);
  RadioRij(*fase, "Fase", l.Fase, [this, schema] {
    logica_.AansluitingClick();
    schema->update();
  });
  QFormLayout* harmonischen = RijenPagina("Harmonischen");
  HarmonischenRij(*harmonischen, l.Harmonischen, [this] { logica_.HarmonischenTypeComboBoxClick(); });
  connect(paginas_, &QTabWidget::currentChanged, this, [pdc](int) { pdc(); });
  GedeeldePaginas();
}

TModalResult TAccuForm::Bewerk(TNetwerk& netwerk, TAccu& element, TElementPresentatie* presentatie, bool editable) {
  TAccuForm& f = EnkelDialoog<TAccuForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
