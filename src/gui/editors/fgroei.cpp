/*
 * Builds the load growth dialog as a single set of rows in the head, coupled to logica_, and runs
 * it for one growth.
 */
#include "gui/editors/fgroei.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>

#include "gui/qtekst.h"

namespace wexa {

TGroeiForm::TGroeiForm(QWidget* parent) : TObjectForm(parent, "Belastinggroei") {
  // One page of rows: the page control stands empty and hidden.
  paginas_->hide();
  auto* rijen = new QFormLayout(kop_);
  auto* naam = new QLineEdit;
  naam->setObjectName("NaamEdit");
  rijen->addRow(QT("Naam"), naam);
  k_.Tekst(naam, logica_.Naam);
  auto* soort = new QComboBox;
  soort->setObjectName("GroeiSoortComboBox");
  rijen->addRow(QT("Groeisoort"), soort);
  k_.Keuze(soort, logica_.GroeiSoort);
  GetalRij(*rijen, "Groei", logica_.Groei, "%/jaar");
  setMinimumWidth(320);
}

// Loads the logic first and refreshes the widgets after FormShow; a refresh before that would show
// the values of the previous growth, since the form is reused.
void TGroeiForm::Setup(TGroei& groei, bool editable) {
  logica_.Setup(groei, editable);
  ZetEditable(editable);
  logica_.FormShow();
  k_.Toon();
  if (QWidget* naam = findChild<QLineEdit*>("NaamEdit")) naam->setFocus();
}

bool TGroeiForm::Bewerk(TGroei& groei, bool editable) {
  TGroeiForm& f = EnkelDialoog<TGroeiForm>();
  f.Setup(groei, editable);
  // A showing that is not editable returns false even when closed with OK, so true means that an
  // editable growth was confirmed.
  return f.ToonAls(f) == mrOk && editable;
}

}  // namespace wexa
