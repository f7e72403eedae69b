/*
 * Assembles the special transformer dialog from the page builders of its base form, all working on
 * the logic in l_.
 */
#include "gui/editors/fbijzondertrafo.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

TSpecialTrafoForm::TSpecialTrafoForm(QWidget* parent) : TTakFormVan(parent, "Speciale transformator", 5) {
  TSpecialTrafoDialoog& l = l_;
  QWidget* trafo = NieuwePagina("Transformator");
  MaakTrafoPagina(trafo, l.Type, l.Tappen, [&l] { l.SpecialTrafoTypeComboBoxClick(); },
                  {&l.SoortLabel, &l.SnomLabel, &l.Unom1Label, &l.Unom2Label}, l.s_N_PE, l.s_PE_a, l.Ra);
  auto* wissel = new QToolButton(takKop_->Midden());
  wissel->setText("< >");
  wissel->setToolTip(QT("Knooppunten verwisselen"));
  wissel->setObjectName("VerwisselenSpeedButton");
  (new QVBoxLayout(takKop_->Midden()))->addWidget(wissel);
  // The refresh has to follow the exchange, since the click itself changes only the logic and not
  // the widgets.
  connect(wissel, &QToolButton::clicked, this, [this, &l] {
    l.VerwisselenSpeedButtonClick();
    k_.Toon();
  });
  QWidget* schakeling = NieuwePagina("Schakeling");
  new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  // MaakSchema has to run first, because it sets schema_. The scheme gets its content from the
  // logic through this function.
  schema_->Inhoud = [&l] { return l.Schema(); };
  // The cast holds because this page was given a QVBoxLayout above; another layout there would
  // break it.
  static_cast<QVBoxLayout*>(schakeling->layout())->addStretch();
  MaakRegeling(NieuwePagina("Spanningsregeling"), l.Regeling, {});
  MaakBetrouwbaarheid(l.Faalfrequentie, l.BetrouwbaarheidTab);
  MaakGedeeld(true);
  paginas_->setCurrentIndex(0);
}

}  // namespace wexa
