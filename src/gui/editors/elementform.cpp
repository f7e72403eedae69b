#include "gui/editors/elementform.h"

#include <algorithm>

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"

namespace wexa {

void TElementForm::MaakKop(TElementFrameLogica& frame) {
  frame_ = &frame;
  auto* lay = new QVBoxLayout(kop_);
  lay->setContentsMargins(0, 0, 0, 0);
  elementKop_ = new TElementKop(kop_);
  elementKop_->Koppel(k_, frame);
  lay->addWidget(elementKop_);
}

QFormLayout* TElementForm::RijenPagina(const char* titel) {
  QWidget* p = NieuwePagina(titel);
  auto* rijen = new QFormLayout(p);
  return rijen;
}

TTakSchema* TElementForm::SchakelingPagina(const char* titel, bool metN, std::function<void()> naKlik) {
  QWidget* p = NieuwePagina(titel);
  auto* lay = new QVBoxLayout(p);
  TTakSchema* schema = MaakElementSchema(p, k_, *frame_, metN, std::move(naKlik));
  lay->addWidget(schema);
  lay->addStretch();
  return schema;
}

void TElementForm::GedeeldePaginas(bool bijzonderheden, bool notitie, bool presentatie) {
  gedeeld_ = MaakGedeeldePaginas(frame_->Tabs, bijzonderheden, notitie, presentatie);
}

void TElementForm::ToonNaSetup(TElementPresentatie* werkPresentatie) {
  werkPresentatie_ = werkPresentatie;
  ToonGedeeldePaginas(gedeeld_, frame_->Tabs, werkPresentatie);
  k_.Toon();
}

void TElementForm::VoorOk() {
  if (werkPresentatie_ && gedeeld_.Beeld) gedeeld_.Beeld->GetOut(werkPresentatie_);
}

void TElementForm::showEvent(QShowEvent* event) {
  // Wide enough for every tab that is shown, none hidden behind scroll arrows.
  const int tabs = paginas_->tabBar()->sizeHint().width() + 48;
  if (width() < tabs) resize(tabs, height());
  setMinimumWidth(std::min(tabs, 1200));
  TObjectForm::showEvent(event);
  k_.Toon();
  if (elementKop_) elementKop_->NaamEdit()->setFocus();
}

}  // namespace wexa
