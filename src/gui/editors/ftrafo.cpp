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
  TTrafoDialoog& l = l_;
  QWidget* trafo = NieuwePagina("Transformator");
  MaakTrafoPagina(trafo, l.Type, l.Tappen, [this, &l] { l.TrafotypeComboBoxClick(); },
                  {&l.SnomLabel, &l.Unom1Label, &l.Unom2Label, &l.SchakelingLabel, &l.TrapzijdeLabel,
                   &l.TrapgrootteLabel, &l.TraprangeLabel, &l.RegelbaarLabel, &l.UkLabel, &l.PkLabel, &l.PnulLabel,
                   &l.InulLabel, &l.Z0Label, &l.R0Label, &l.Ik2sLabel},
                  l.s_N_PE, l.s_PE_a, l.Ra);
  // The page's context menu pastes a type with its tap position and power; it is armed shortly
  // after the dialog opens.
  trafo->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* menu = new QMenu(this);
  QAction* plak = menu->addAction(QT("Typegegevens, trapstand en vermogen &plakken"));
  connect(plak, &QAction::triggered, this, [this, &l] {
    l.MAllesPlakkenClick();
    ToonGedeeld(l.W.EditPresentatie, l.W.ThisPresentatie != nullptr);
    k_.Toon();
  });
  connect(trafo, &QWidget::customContextMenuRequested, this,
          [trafo, menu](const QPoint& p) { menu->exec(trafo->mapToGlobal(p)); });
  QWidget* schakeling = NieuwePagina("Schakeling");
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

}  // namespace wexa
