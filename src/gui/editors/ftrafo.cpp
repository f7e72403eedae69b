/*
 * Builds the window of the transformer dialog on top of the common branch form: pages for the
 * type, the switching scheme and the voltage regulation, followed by reliability and the shared
 * pages. The widgets work on the logic object l_, whose methods are hooked in as handlers. The
 * type page also has a paste menu, which showEvent disarms and arms again at each showing.
 */
#include "gui/editors/ftrafo.h"

#include <QtCharts/QChartView>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtCore/QTimer>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frbijzonderheden.h"
#include "gui/editors/frtak.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

TTrafoForm::TTrafoForm(QWidget* parent) : TTakFormVan(parent, "Transformator", 5) {
  // l is another name for l_, so the lambdas that capture it by reference stay valid after the
  // constructor has returned.
  TTrafoDialoog& l = l_;
  QWidget* trafo = NieuwePagina("Transformator");
  MaakTrafoPagina(trafo, l.Type, l.Tappen, [&l] { l.TrafotypeComboBoxClick(); },
                  {&l.SnomLabel, &l.Unom1Label, &l.Unom2Label, &l.SchakelingLabel, &l.TrapzijdeLabel,
                   &l.TrapgrootteLabel, &l.TraprangeLabel, &l.RegelbaarLabel, &l.UkLabel, &l.PkLabel, &l.PnulLabel,
                   &l.InulLabel, &l.Z0Label, &l.R0Label, &l.Ik2sLabel},
                  l.s_N_PE, l.s_PE_a, l.Ra);
  // The page's context menu pastes a type with its tap position and power; it is armed 200 ms
  // after the dialog opens, so a right click still on its way then opens nothing.
  trafo->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(this);
  QAction* plak = menu->addAction(QT("Typegegevens, trapstand en vermogen &plakken"));
  // A menu action bypasses the bindings. The logic takes the pasted data first, then the shared
  // pages and the tied widgets are shown again from it.
  connect(plak, &QAction::triggered, this, [this, &l] {
    l.MAllesPlakkenClick();
    ToonGedeeld(l.W.EditPresentatie, l.W.ThisPresentatie != nullptr);
    k_.Toon();
  });
  // The signal gives the position relative to the page, while exec wants screen coordinates.
  connect(trafo, &QWidget::customContextMenuRequested, this, [this, trafo, menu](const QPoint& p) {
    if (menuGewapend_) menu->exec(trafo->mapToGlobal(p));
  });
  QWidget* schakeling = NieuwePagina("Schakeling");
  // The page needs its vertical layout from the start: the cast further down relies on that type
  // to add the stretch.
  new QVBoxLayout(schakeling);
  MaakSchema(schakeling);
  schema_->Inhoud = [&l] { return l.Schema(); };
  static_cast<QVBoxLayout*>(schakeling->layout())->addStretch();
  QWidget* regeling = NieuwePagina("Spanningsregeling");
  grafiek_ = MaakRegeling(regeling, l.Regeling, [&l] { l.CompounderingDrieProcentClick(); });
  MaakBetrouwbaarheid(l.Faalfrequentie, l.BetrouwbaarheidTab);
  MaakGedeeld(true);
  paginas_->setCurrentIndex(0);
}

void TTrafoForm::showEvent(QShowEvent* event) {
  TTakFormVan::showEvent(event);
  menuGewapend_ = false;
  // With the form as its context the timer is dropped when the form is destroyed, so the lambda
  // cannot touch a dead object.
  QTimer::singleShot(200, this, [this] { menuGewapend_ = true; });
}

}  // namespace wexa
