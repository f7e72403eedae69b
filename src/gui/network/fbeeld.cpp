/*
 * Builds and runs the dialog for the display settings, with the edit mode and the result mode side
 * by side on every page. Setup copies the caller's settings into the dialog and sets the controls,
 * and Getout lays the controls' state over that copy. Bewerk runs the whole round on the one kept
 * instance, so Setup has to come before each showing, or the controls would still show the
 * previous use.
 */
#include "gui/network/fbeeld.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/network/kleinedialogen.h"
#include "gui/calc/rekendialoog.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// Gives a reference into d, so what is written through it changes d itself; 0 is the edit mode and
// any other number the result mode.
TDisplayModus& Modus(RDisplay& d, int32_t m) { return m == 0 ? d.Edit : d.Result; }

// One radio group per mode side by side, under the headings of the two modes.
QWidget* Pagina(const char* titel, std::array<QButtonGroup*, 8>& groepen, int32_t wat,
                const std::array<std::vector<std::string>, 2>& items, QObject* eigenaar, bool koppen = true) {
  auto* pagina = new QWidget;
  auto* rij = new QHBoxLayout(pagina);
  for (int32_t m = 0; m < 2; ++m) {
    if (m == 1) {
      auto* lijn = new QFrame;
      lijn->setFrameShape(QFrame::VLine);
      lijn->setFrameShadow(QFrame::Sunken);
      rij->addWidget(lijn);
    }
    auto* kolom = new QVBoxLayout;
    if (koppen) kolom->addWidget(new QLabel(QT(m == 0 ? "Edit mode" : "Result mode")));
    auto* box = new QGroupBox(QT(titel));
    auto* lay = new QVBoxLayout(box);
    auto* groep = new QButtonGroup(eigenaar);
    for (size_t i = 0; i < items[size_t(m)].size(); ++i) {
      auto* r = new QRadioButton(QT(items[size_t(m)][i]));
      // The button's id is its place in the list, so the order of the items decides which number
      // is stored for a choice.
      groep->addButton(r, static_cast<int>(i));
      lay->addWidget(r);
    }
    kolom->addWidget(box);
    kolom->addStretch();
    rij->addLayout(kolom);
    // Four groups per mode, the edit mode's first: wat 2 of the result mode lands in 1 * 4 + 2 =
    // 6. Each wat from 0 to 3 must be used by one call, or a group stays unset.
    groepen[size_t(m * 4 + wat)] = groep;
  }
  return pagina;
}

std::vector<std::string> Lijst(std::span<const char* const> items) { return {items.begin(), items.end()}; }

void Kies(QButtonGroup* g, int32_t waarde) {
  // A setting the group does not hold leaves every button off, and comes back as it was.
  g->setExclusive(false);
  // An exclusive group refuses to uncheck its checked button, so without the switch around this
  // loop the previous choice would stay on when no id matches.
  for (QAbstractButton* b : g->buttons()) b->setChecked(g->id(b) == waarde);
  g->setExclusive(true);
}

// Without a checked button checkedId gives -1, and the earlier value is kept. If was is 9 and the
// group has ids 0 to 4, Kies turns every button off and 9 comes back here.
int32_t Gekozen(const QButtonGroup* g, int32_t was) { return g->checkedId() >= 0 ? g->checkedId() : was; }

}  // namespace

TBeeldForm::TBeeldForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Weergave"));
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget;
  lay->addWidget(Paginas);
  // The colour page holds the colour and its override.
  auto* kleur = new QWidget;
  auto* kleurLay = new QVBoxLayout(kleur);
  kleurLay->setContentsMargins(0, 0, 0, 0);
  kleurLay->addWidget(Pagina("Objectkleur", groepen_, 0, {BeeldKleurItems(0), BeeldKleurItems(1)}, this));
  // This box goes without the mode headings, since the colour box above it on the same page
  // already shows them.
  kleurLay->addWidget(Pagina("Objectkleur overrulen", groepen_, 1,
                             {Lijst(BeeldOverruleItems()), Lijst(BeeldOverruleItems())}, this, false));
  Paginas->addTab(kleur, QT("Kleur"));
  Paginas->addTab(Pagina("Objectstijl", groepen_, 2, {Lijst(BeeldStijlItems()), Lijst(BeeldStijlItems())}, this),
                  QT("Stijl"));
  Paginas->addTab(
      Pagina("Elementsymbool", groepen_, 3, {Lijst(BeeldSymboolItems()), Lijst(BeeldSymboolItems())}, this),
      QT("Symbool"));
  auto* zicht = new QWidget;
  auto* zichtLay = new QHBoxLayout(zicht);
  for (int32_t m = 0; m < 2; ++m) {
    auto* kolom = new QVBoxLayout;
    kolom->addWidget(new QLabel(QT(m == 0 ? "Edit mode" : "Result mode")));
    // The places 0, 1 and 2 are fixed: Setup and Getout reach the boxes by these numbers.
    auto& v = vakjes_[size_t(m)];
    v[0] = new QCheckBox(QT(m == 0 ? "Geen aansluitingen bij uitzoomen" : "Geen aansluitingen bij uitzoom"));
    v[1] = new QCheckBox(QT("Geleiderstreepjes"));
    v[2] = new QCheckBox(QT("Geen notities"));
    v[2]->setToolTip("Ctrl+Alt+N");
    for (QCheckBox* c : v) kolom->addWidget(c);
    kolom->addStretch();
    zichtLay->addLayout(kolom);
  }
  Paginas->addTab(zicht, QT("Zichtbaarheid"));
  lay->addWidget(AddCalcDialogButtons(this));
}

TBeeldForm& TBeeldForm::Instance() { return EnkelDialoog<TBeeldForm>(); }

std::function<bool(TBeeldForm&)>& TBeeldForm::Uitvoerder() { return DialoogUitvoerder<TBeeldForm>(); }

void TBeeldForm::Setup(const RDisplay& display) {
  // The whole record is kept, so that Getout can also give back the settings that have no control
  // here.
  display_ = display;
  for (int32_t m = 0; m < 2; ++m) {
    const TBeeldKeuze k = BeeldKeuzeVan(Modus(display_, m));
    // The order must follow the wat numbers given to Pagina: colour 0, override 1, style 2, symbol
    // 3.
    const int32_t waarden[] = {k.Kleur, k.Overrule, k.Stijl, k.Symbool};
    for (int32_t w = 0; w < 4; ++w) Kies(Groep(m, w), waarden[w]);
    vakjes_[size_t(m)][0]->setChecked(k.GeenAansluitingen);
    vakjes_[size_t(m)][1]->setChecked(k.Geleiderstreepjes);
    vakjes_[size_t(m)][2]->setChecked(k.GeenNotities);
  }
}

void TBeeldForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Each showing starts on OK, also when the kept dialog was last left on another control.
  if (auto* b = findChild<QDialogButtonBox*>()) b->button(QDialogButtonBox::Ok)->setFocus();
}

void TBeeldForm::Getout(RDisplay& display) const {
  display = display_;
  for (int32_t m = 0; m < 2; ++m) {
    TDisplayModus& d = Modus(display, m);
    // Starts from the stored choice, because Gekozen falls back on it for a group without a
    // checked button.
    TBeeldKeuze k = BeeldKeuzeVan(d);
    k.Kleur = Gekozen(Groep(m, 0), k.Kleur);
    k.Overrule = Gekozen(Groep(m, 1), k.Overrule);
    k.Stijl = Gekozen(Groep(m, 2), k.Stijl);
    k.Symbool = Gekozen(Groep(m, 3), k.Symbool);
    k.GeenAansluitingen = vakjes_[size_t(m)][0]->isChecked();
    k.Geleiderstreepjes = vakjes_[size_t(m)][1]->isChecked();
    k.GeenNotities = vakjes_[size_t(m)][2]->isChecked();
    BeeldKeuzeTerug(k, d);
  }
}

// True means that display was really changed; after a cancel, or an OK that changes nothing, it is
// left alone and the answer is false.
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
