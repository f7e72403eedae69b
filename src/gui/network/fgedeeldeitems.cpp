#include "gui/network/fgedeeldeitems.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <string>
#include <utility>

#include "core/model/gedeeld.h"
#include "core/model/netwerk.h"
#include "core/model/types.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/editors/fgroei.h"
#include "gui/editors/fpatroon.h"
#include "gui/editors/fselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "platform/numtext.h"

namespace wexa {

// ---- Shared ----

TItemForm::TItemForm(QWidget* parent, const char* caption) : QDialog(parent) {
  setModal(true);
  setWindowTitle(QT(caption));
  auto* lay = new QVBoxLayout(this);
  rijen_ = new QFormLayout;
  lay->addLayout(rijen_);
  knoppen_ = OkAnnuleren(*this, *lay);
  setMinimumWidth(340);
}

QDialogButtonBox* TItemForm::OkAnnuleren(QDialog& dialoog, QBoxLayout& lay) {
  auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  knoppen->button(QDialogButtonBox::Ok)->setText(QT("OK"));
  knoppen->button(QDialogButtonBox::Cancel)->setText(QT("Annuleren"));
  lay.addWidget(knoppen);
  connect(knoppen, &QDialogButtonBox::accepted, &dialoog, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
  return knoppen;
}

TDoubleEdit* TItemForm::GetalRij(QFormLayout& rijen, const char* label, double waarde, double min, double max) {
  auto* e = new TDoubleEdit;
  e->SetMin(min);
  e->SetMax(max);
  e->SetSpeakingName(QT(label));
  e->WriteValue(waarde);
  rijen.addRow(QT(label), e);
  return e;
}

void TItemForm::AlleenKijken(QFormLayout& rijen, QDialogButtonBox& knoppen) {
  for (int i = 0; i < rijen.rowCount(); ++i)
    if (QLayoutItem* veld = rijen.itemAt(i, QFormLayout::FieldRole); veld && veld->widget())
      veld->widget()->setEnabled(false);
  knoppen.button(QDialogButtonBox::Ok)->hide();
  knoppen.button(QDialogButtonBox::Cancel)->setText(QT("Sluiten"));
}

void TItemForm::NaamRij(const std::string& naam) {
  naam_ = new QLineEdit(QS(naam));
  naam_->setMaxLength(25);
  rijen_->addRow(QT("Naam"), naam_);
}

void TItemForm::ZetEditable(bool editable) {
  editable_ = editable;
  if (!editable) AlleenKijken(*rijen_, *knoppen_);
}

void TItemForm::accept() {
  if (!editable_) return;  // only shown: nothing to confirm
  if (GetOut()) QDialog::accept();
}

bool TItemForm::Toon() { return ToonDialoog<TItemForm>(*this) && editable_; }

std::function<bool(TItemForm&)>& TItemForm::Uitvoerder() { return DialoogUitvoerder<TItemForm>(); }

// ---- Sheet ----

TSheetForm::TSheetForm(QWidget* parent) : TItemForm(parent, "Blad") {}

void TSheetForm::Setup(TSheet& sheet, bool editable) {
  sheet_ = &sheet;
  NaamRij(sheet.Naam);
  kleurKnop_ = new QPushButton;
  kleurKnop_->setObjectName("KleurKnop");
  rijen_->addRow(QT("Kleur"), kleurKnop_);
  ZetKleur(sheet.Kleur);
  connect(kleurKnop_, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(ToQColor(kleur_), this, QT("Kleur"));
    if (c.isValid()) ZetKleur(FromQColor(c));
  });
  ZetEditable(editable);
}

void TSheetForm::ZetKleur(TColor kleur) {
  kleur_ = kleur;
  QPixmap vlak(48, 16);
  vlak.fill(ToQColor(kleur));
  kleurKnop_->setIcon(QIcon(vlak));
  kleurKnop_->setIconSize(vlak.size());
}

bool TSheetForm::GetOut() {
  sheet_->Naam = naam_->text().toStdString();
  sheet_->Kleur = kleur_;
  return true;
}

// ---- Wiring ----

namespace {

// A hook that makes the dialog under parent, sets it up with the hook's arguments and shows it.
template <class TForm>
auto Toner(QWidget* parent) {
  return [parent](auto&&... argumenten) {
    TForm form(parent);
    form.Setup(std::forward<decltype(argumenten)>(argumenten)...);
    return form.Toon();
  };
}

}  // namespace

void KoppelGedeeldeItemDialogen(TNetwerkVenster::TGedeeldeItemDialogen& d, QWidget* parent) {
  d.Sheet = Toner<TSheetForm>(parent);
  d.Selectie = TSelectieForm::Bewerk;
  d.Groei = TGroeiForm::Bewerk;
  d.Patroon = TPatroonForm::Bewerk;
}

}  // namespace wexa
