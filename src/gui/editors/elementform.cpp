/*
 * Builds the parts that the element dialogs have in common and ties their widgets to the dialog's
 * logic through k_. A derived window calls MaakKop first, because the scheme page, the shared
 * pages and ToonNaSetup all read the frame pointer it stores; after that it adds its own pages and
 * rows. When a dialog opens, ToonNaSetup remembers the working presentation and refreshes the
 * widgets. On OK, VoorOk writes the appearance page back into that same presentation.
 */
#include "gui/editors/elementform.h"

#include <algorithm>

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"
#include "gui/qtekst.h"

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

TTakSchema* TElementForm::SchakelingPagina(const char* titel, const TElementSchemaVorm& vorm,
                                           std::function<void()> naKlik) {
  QWidget* p = NieuwePagina(titel);
  auto* lay = new QVBoxLayout(p);
  TTakSchema* schema = MaakElementSchema(p, k_, *frame_, vorm, std::move(naKlik));
  lay->addWidget(schema);
  lay->addStretch();
  return schema;
}

QComboBox* TElementForm::LijstRij(QFormLayout& rijen, const char* label, TKeuze& lijst, std::function<void()> bijKeuze) {
  auto* c = new QComboBox;
  // The object name is built from the raw label and not from QT(label): "Type" gives
  // "TypeComboBox". Two rows with the same label therefore share a name.
  c->setObjectName(QString::fromUtf8(label) + "ComboBox");
  c->setMaxVisibleItems(20);
  rijen.addRow(QT(label), c);
  k_.Keuze(c, lijst, std::move(bijKeuze));
  return c;
}

void TElementForm::PercentageMenu(QFormLayout& rijen, std::function<void(int32_t)> kies) {
  auto* knop = new QToolButton;
  knop->setText("%");
  knop->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(knop);
  // Ten entries, 100 down to 10. Each action holds its own copy of kies and tag, since both the
  // loop variable and the parameter are gone by the time an entry is chosen.
  for (int32_t tag = 100; tag >= 10; tag -= 10)
    menu->addAction(QString("%1 %").arg(tag), this, [this, kies, tag] {
      kies(tag);
      k_.Toon();
    });
  knop->setMenu(menu);
  // The empty caption keeps the button in the field column, in line with the edit above it.
  rijen.addRow(QString(), knop);
}

void TElementForm::TypeEnVermogen(QFormLayout& rijen, TKeuze& type, std::function<void()> bijType,
                                  TTekstLabel& nominaal1, TTekstLabel& nominaal2, const char* vermogen, TGetalInvoer& p,
                                  std::function<void(int32_t)> kies) {
  LijstRij(rijen, "Type", type, std::move(bijType));
  for (TTekstLabel* nominaal : {&nominaal1, &nominaal2}) {
    auto* label = new QLabel;
    rijen.addRow(label);
    k_.Label(label, *nominaal);
  }
  GetalRij(rijen, vermogen, p, "kW");
  PercentageMenu(rijen, std::move(kies));
}

void TElementForm::HarmonischenRij(QFormLayout& rijen, TObjectLijst<THarmonischenType>& lijst,
                                   std::function<void()> bijKeuze) {
  // GrafiekLijstRij would name the list "TypeComboBox", the name that LijstRij gives a "Type" row,
  // so it gets a name of its own here.
  GrafiekLijstRij<THarmonischenType>(
      rijen, k_, lijst, "Type", [](const THarmonischenType& t) { TPopupGrafiekForm::Instance().SetUpHarmonischen(t); },
      std::move(bijKeuze))
      ->setObjectName("HarmonischenTypeComboBox");
}

QWidget* TElementForm::RadioRij(QFormLayout& rijen, const char* label, TKeuze& lijst, std::function<void()> bijKeuze) {
  auto* w = new QWidget;
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  std::vector<QAbstractButton*> knoppen;
  // The buttons are made once, from the items present now, so the logic must have filled the list
  // before this call. Button order is item order.
  for (const std::string& item : lijst.Items) {
    auto* b = new QRadioButton(QS(item));
    lay->addWidget(b);
    knoppen.push_back(b);
  }
  lay->addStretch();
  rijen.addRow(*label ? QT(label) : QString(), w);
  k_.Radio(knoppen, lijst, std::move(bijKeuze));
  // The caption goes with its buttons.
  k_.Zichtbaar(w, lijst);
  // An empty caption makes no label widget, and labelForField then returns null.
  if (QWidget* kop = rijen.labelForField(w)) k_.Zichtbaar(kop, lijst);
  return w;
}

void TElementForm::GedeeldePaginas(bool bijzonderheden, bool notitie, bool presentatie) {
  gedeeld_ = MaakGedeeldePaginas(frame_->Tabs, bijzonderheden, notitie, presentatie);
}

void TElementForm::ToonNaSetup(TElementPresentatie* werkPresentatie) {
  werkPresentatie_ = werkPresentatie;
  ToonGedeeldePaginas(gedeeld_, frame_->Tabs, werkPresentatie);
  k_.Toon();
}

// Without a presentation (the dialog was opened with null) or without an appearance page there is
// nothing to write back, so both are tested.
void TElementForm::VoorOk() {
  if (werkPresentatie_ && gedeeld_.Beeld) gedeeld_.Beeld->GetOut(werkPresentatie_);
}


}  // namespace wexa
