#include "gui/network/fgeleiders.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

TGeleidersForm::TGeleidersForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Geleiders"));
  auto* lay = new QVBoxLayout(this);
  auto* groep = new QGroupBox(QT("Te volgen geleiders"));
  auto* raster = new QGridLayout(groep);
  static constexpr const char* Namen[] = {"L1", "L2", "L3", "N", "PE", "h1", "h2", "h3", "h4"};
  for (int i = 0; i < 9; ++i) {
    auto* v = new QCheckBox(QString::fromLatin1(Namen[i]));
    // The phases first on their own row, then the neutral and earth, then the auxiliaries.
    const int rij = i < 3 ? 0 : i < 5 ? 1 : 2;
    const int kolom = i < 3 ? i : i < 5 ? i - 3 : i - 5;
    raster->addWidget(v, rij, kolom);
    // The first opening follows the phase conductors only; later ones offer the last choice.
    v->setChecked(i < 3);
    vakjes_[static_cast<size_t>(i)] = v;
  }
  lay->addWidget(groep);
  knoppen_ = AddCalcDialogButtons(this);
  lay->addWidget(knoppen_);
}

void TGeleidersForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Enter confirms at once.
  CalcOkButton(knoppen_)->setFocus();
}

TGeleidersForm& TGeleidersForm::Instance() { return EnkelDialoog<TGeleidersForm>(); }

std::function<bool(TGeleidersForm&)>& TGeleidersForm::Uitvoerder() { return DialoogUitvoerder<TGeleidersForm>(); }

bool TGeleidersForm::Kies(std::array<bool, 9>& geleiders) {
  const bool ok = ToonDialoog(*this);
  if (!ok) return false;
  for (size_t i = 0; i < 9; ++i) geleiders[i] = vakjes_[i]->isChecked();
  return true;
}

}  // namespace wexa
