/*
 * Lays out the choke coil window: a page with the type and five summary labels, a page with the
 * scheme of the switches, and then the shared pages. The logic l_ sits in a base that is
 * constructed before the window's own, so the controls can be tied to it here. Filling, showing
 * and OK are left to TTakFormVan.
 */
#include "gui/editors/fsmoorspoel.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

TSmoorspoelForm::TSmoorspoelForm(QWidget* parent) : TTakFormVan(parent, "Smoorspoel", 5) {
  TSmoorspoelDialoog& l = l_;
  TKoppelingen& k = k_;
  QWidget* spoel = NieuwePagina("Smoorspoel");
  auto* sLay = new QVBoxLayout(spoel);
  auto* type = new QComboBox;
  type->setObjectName("SmoorspoelTypeComboBox");
  type->setMaxVisibleItems(20);
  auto* rij = new QGridLayout;
  rij->addWidget(new QLabel(QT("Type")), 0, 0);
  rij->addWidget(type, 0, 1);
  sLay->addLayout(rij);
  k.Keuze(type, l.Type, [&l] { l.SmoorspoelTypeComboBoxClick(); });
  for (const TTekstLabel* m : {&l.UnomLabel, &l.RLabel, &l.XLabel, &l.InomLabel, &l.Ik2sLabel}) {
    auto* w = new QLabel;
    sLay->addWidget(w);
    k.Label(w, *m);
  }
  sLay->addStretch();
  QWidget* schakeling = NieuwePagina("Schakeling");
  new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  // A function instead of a fixed value, so that the scheme is asked from the logic at each call
  // and follows the object being edited.
  schema_->Inhoud = [&l] { return l.Schema(); };
  static_cast<QVBoxLayout*>(schakeling->layout())->addStretch();
  // Called after the two own pages, so that the shared pages are added behind them; true keeps the
  // size field of the appearance frame visible.
  MaakGedeeld(true);
  paginas_->setCurrentIndex(0);
}

}  // namespace wexa
