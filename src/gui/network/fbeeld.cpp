#include "gui/network/fbeeld.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/ribboncommandos.h"
#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The details that can be left out or added, in both modes unless said otherwise.
struct TDetail {
  const char* Label;
  bool TZichtbaarheid::*Veld;
  bool AlleenBewerken;
};
constexpr TDetail Details[] = {
    {"Geen belastingen", &TZichtbaarheid::GeenBelastingen, false},
    {"Geen schakelaars en beveiligingen", &TZichtbaarheid::GeenSecundairen, false},
    {"Geen notities", &TZichtbaarheid::GeenNotities, false},
    {"Verschillijntjes", &TZichtbaarheid::DiffLijntjes, false},
    {"Externe aardingslijntjes", &TZichtbaarheid::ExterneAardingLijntjes, false},
    {"Alle variantobjecten", &TZichtbaarheid::AlleVariantObjecten, true},
    {"Geen aansluitingen", &TZichtbaarheid::GeenAansluitingen, true},
    {"Geleiderstreepjes", &TZichtbaarheid::Geleiderstreepjes, true},
};

TDisplayModus& Modus(RDisplay& d, int32_t m) { return m == 0 ? d.Edit : d.Result; }

}  // namespace

TBeeldForm::TBeeldForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Weergave"));
  auto* lay = new QVBoxLayout(this);
  auto* rij = new QHBoxLayout();
  static constexpr TRibbonElement Galerijen[2][3] = {
      {TRibbonElement::EditModeKleur, TRibbonElement::EditModeStijl, TRibbonElement::EditModeSymbool},
      {TRibbonElement::ResultModeKleur, TRibbonElement::ResultModeStijl, TRibbonElement::ResultModeSymbool}};
  static constexpr const char* Labels[] = {"Kleur", "Stijl", "Symbool"};
  for (int32_t m = 0; m < 2; ++m) {
    auto* groep = new QGroupBox(QT(m == 0 ? "Bewerkmodus" : "Resultaatmodus"));
    auto* form = new QFormLayout(groep);
    for (int32_t w = 0; w < 3; ++w) {
      auto* k = new QComboBox();
      // The items of the ribbon's gallery, in its order: an item's index is the setting.
      for (const TGalerijItem& item : DisplayGalerij(Galerijen[m][w])) k->addItem(QT(item.Label));
      form->addRow(QT(Labels[w]), k);
      keuzes_[static_cast<size_t>(m * 3 + w)] = k;
    }
    for (const TDetail& d : Details) {
      if (d.AlleenBewerken && m == 1) continue;
      auto* v = new QCheckBox(QT(d.Label));
      form->addRow(v);
      vakjes_[static_cast<size_t>(m)].push_back(v);
    }
    rij->addWidget(groep);
  }
  lay->addLayout(rij);
  lay->addWidget(AddCalcDialogButtons(this));
}

TBeeldForm& TBeeldForm::Instance() { return EnkelDialoog<TBeeldForm>(); }

std::function<bool(TBeeldForm&)>& TBeeldForm::Uitvoerder() { return DialoogUitvoerder<TBeeldForm>(); }

void TBeeldForm::Setup(const RDisplay& display) {
  display_ = display;
  for (int32_t m = 0; m < 2; ++m) {
    const TDisplayModus& d = Modus(display_, m);
    const int32_t waarden[] = {d.ObjectKleur, d.ObjectStijl, d.ObjectSymbool};
    for (int32_t w = 0; w < 3; ++w) {
      QComboBox* k = Keuze(m, w);
      // A setting the list does not hold stays as it is unless the user chooses another.
      k->setCurrentIndex(waarden[w] >= 0 && waarden[w] < k->count() ? waarden[w] : -1);
    }
    size_t i = 0;
    for (const TDetail& det : Details) {
      if (det.AlleenBewerken && m == 1) continue;
      vakjes_[static_cast<size_t>(m)][i++]->setChecked(d.Zichtbaarheid.*det.Veld);
    }
  }
}

void TBeeldForm::Getout(RDisplay& display) const {
  display = display_;
  for (int32_t m = 0; m < 2; ++m) {
    TDisplayModus& d = Modus(display, m);
    int32_t* velden[] = {&d.ObjectKleur, &d.ObjectStijl, &d.ObjectSymbool};
    for (int32_t w = 0; w < 3; ++w)
      if (Keuze(m, w)->currentIndex() >= 0) *velden[w] = Keuze(m, w)->currentIndex();
    size_t i = 0;
    for (const TDetail& det : Details) {
      if (det.AlleenBewerken && m == 1) continue;
      d.Zichtbaarheid.*det.Veld = vakjes_[static_cast<size_t>(m)][i++]->isChecked();
    }
  }
}

bool TBeeldForm::Bewerk(RDisplay& display) {
  TBeeldForm& f = Instance();
  f.Setup(display);
  const bool ok = ToonDialoog(f);
  if (!ok) return false;
  RDisplay nieuw;
  f.Getout(nieuw);
  if (nieuw == display) return false;
  display = nieuw;
  return true;
}

}  // namespace wexa
