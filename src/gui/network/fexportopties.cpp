/*
 * Ties radio buttons and check boxes to the shared CurrentExportOptions. The constructor only
 * builds the controls; showEvent loads the options when the dialog appears and accept stores them.
 * Cancel therefore leaves the options alone, and choices abandoned that way are overwritten at the
 * next showing.
 */
#include "gui/network/fexportopties.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/exchange/excelexport.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Hands the two buttons back through a and b. Radio buttons with the same parent exclude one
// another, so a box per question keeps "Blad" and "Inhoud" independent.
QGroupBox* Keuze(QWidget* ouder, const char* titel, const char* nul, const char* een, QRadioButton*& a,
                 QRadioButton*& b) {
  auto* g = new QGroupBox(QT(titel), ouder);
  auto* l = new QVBoxLayout(g);
  a = new QRadioButton(QT(nul), g);
  b = new QRadioButton(QT(een), g);
  l->addWidget(a);
  l->addWidget(b);
  return g;
}

}  // namespace

TExportOptionsForm::TExportOptionsForm(QWidget* parent) : QDialog(parent) {
  setObjectName("ExportOptionsForm");
  setWindowTitle(QT("Exportinstellingen"));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Keuze(this, "Blad", "actieve", "alle", BladActief, BladAlle));
  lay->addWidget(Keuze(this, "Inhoud", "geselecteerde", "alles", InhoudGeselecteerd, InhoudAlles));
  GegevensGroupBox = new QGroupBox(QT("Gegevens"), this);
  auto* g = new QVBoxLayout(GegevensGroupBox);
  // The type and reliability data are never offered; the particulars only.
  BijzonderhedenCheckBox = new QCheckBox(QT("Bijzonderheden"), GegevensGroupBox);
  g->addWidget(BijzonderhedenCheckBox);
  lay->addWidget(GegevensGroupBox);
  auto* excel = new QGroupBox(QT("Excel"), this);
  auto* e = new QVBoxLayout(excel);
  OpslaanCheckBox = new QCheckBox(QT("Opslaan"), excel);
  SluitenCheckBox = new QCheckBox(QT("Sluiten"), excel);
  e->addWidget(OpslaanCheckBox);
  e->addWidget(SluitenCheckBox);
  lay->addWidget(excel);
  TItemForm::OkAnnuleren(*this, *lay);
}

void TExportOptionsForm::ToonGegevens(bool zichtbaar) {
  GegevensGroupBox->setVisible(zichtbaar);
  // Fits the dialog to what remains, so that hiding the group leaves no gap.
  adjustSize();
}

void TExportOptionsForm::showEvent(QShowEvent* event) {
  const TExportOptions& o = CurrentExportOptions;
  (o.AllSheets ? BladAlle : BladActief)->setChecked(true);
  (o.AllObjects ? InhoudAlles : InhoudGeselecteerd)->setChecked(true);
  BijzonderhedenCheckBox->setChecked(o.Bijzonderheden);
  OpslaanCheckBox->setChecked(o.Save);
  SluitenCheckBox->setChecked(o.Close);
  QDialog::showEvent(event);
}

void TExportOptionsForm::accept() {
  TExportOptions& o = CurrentExportOptions;
  // Reading one button of the pair is enough, since checking one clears the other.
  o.AllSheets = BladAlle->isChecked();
  o.AllObjects = InhoudAlles->isChecked();
  // Stored even while its group is hidden; the box then still holds the value loaded by showEvent,
  // so the option comes through unchanged.
  o.Bijzonderheden = BijzonderhedenCheckBox->isChecked();
  o.Save = OpslaanCheckBox->isChecked();
  o.Close = SluitenCheckBox->isChecked();
  QDialog::accept();
}

}  // namespace wexa
