/*
 * Builds a form for entering a row of lights, their inrush current, conductor, cable type and
 * spacing. The conductor list is filled once in the constructor, while the two type lists stay
 * empty until showEvent calls FormShow, which fills them again at each showing.
 */
#include "gui/tools/fov.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>

#include "core/tools/verlichting.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/tools/rekenhulpen.h"

namespace wexa {

namespace {

TLongIntEdit* Geheel(int32_t max, int32_t tekens, const char* naam) {
  auto* e = new TLongIntEdit;
  e->SetMin(0);
  e->SetMax(max);
  e->setMaxLength(tekens);
  e->SetSpeakingName(QT(naam));
  return e;
}

TDoubleEdit* Reeel(double max, const char* naam) {
  auto* e = new TDoubleEdit;
  e->SetMin(0);
  e->SetMax(max);
  e->SetSpeakingName(QT(naam));
  return e;
}

// The minimum width in characters keeps the list from being narrow while it is still empty.
QComboBox* Lijst() {
  auto* c = new QComboBox;
  c->setMaxVisibleItems(25);
  c->setMinimumContentsLength(24);
  return c;
}

// The chosen text is read before clear, which drops it. The items are added in the order of the
// vector, so the index from KeuzeNaVullen fits both.
void Vul(QComboBox* c, const std::vector<std::string>& items) {
  const std::string vorige = c->currentText().toStdString();
  c->clear();
  for (const std::string& i : items) c->addItem(QS(i));
  c->setCurrentIndex(KeuzeNaVullen(items, vorige));
}

}  // namespace

TOVForm::TOVForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Verlichting") + "  (under construction)");
  auto* f = new QFormLayout(this);
  AantalEdit = Geheel(100, 3, "Aantal");
  OVtypeComboBox = Lijst();
  InschakelStroomEdit = Reeel(100, "Inschakelpiekstoom");
  InschakelTijdEdit = Geheel(1000, 4, "Inschakeltijd");
  GeleiderComboBox = new QComboBox;
  // FormShow does not fill this list again.
  for (const std::string& g : VerlichtingGeleiders()) GeleiderComboBox->addItem(QS(g));
  KabeltypeComboBox = Lijst();
  IntervalEdit = Reeel(100, "Tussenafstand");
  f->addRow(QT("Aantal"), AantalEdit);
  f->addRow(QT("OV-type"), OVtypeComboBox);
  f->addRow(QT("met inschakelpiekstroom"), VeldMetEenheid(this, InschakelStroomEdit, QT("A gedurende")));
  // An empty caption, because this row continues the one above: current "A gedurende" time.
  f->addRow(QString(), VeldMetEenheid(this, InschakelTijdEdit, QS("µs")));
  f->addRow(QT("op geleider"), GeleiderComboBox);
  f->addRow(QT("van kabeltype"), KabeltypeComboBox);
  f->addRow(QT("om de"), VeldMetEenheid(this, IntervalEdit, QS("m")));
}

void TOVForm::FormShow() {
  Vul(OVtypeComboBox, VerlichtingTypeNamen());
  Vul(KabeltypeComboBox, VerlichtingKabelNamen());
}

void TOVForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

}  // namespace wexa
