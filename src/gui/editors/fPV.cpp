/*
 * Builds the window of a PV element and ties its controls to the dialog logic the form holds. The
 * constructor lays out the pages once, with the Q and P controls of the inverter as tabs inside
 * the inverter page. Choices in the lists run handlers of the logic, and rows such as cos phi and
 * the curves are tied to controls of the logic that decide whether they show. Bewerk loads an
 * element into that logic through Open, which also refreshes the widgets and shows the form.
 */
#include "gui/editors/fPV.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/frelement.h"
#include "gui/editors/frtak.h"
#include "gui/numericedit.h"

namespace wexa {

namespace {

// A curve of five points in two columns, its input caption given.
QWidget* CurveRaster(TObjectForm& form, TKoppelingen& k, std::array<TGetalInvoer, 5>& in,
                     std::array<TGetalInvoer, 5>& uit, QLabel* inLabel, const char* uitLabel) {
  auto* w = new QWidget;
  auto* raster = new QGridLayout(w);
  raster->addWidget(inLabel, 0, 1);
  raster->addWidget(new QLabel(uitLabel), 0, 2);
  // Grid row 0 holds the captions, so point i sits in row i + 1: point 0 is numbered "1" and tied
  // to in[0] and uit[0].
  for (int i = 0; i < 5; ++i) {
    auto* a = new TDoubleEdit;
    auto* b = new TDoubleEdit;
    a->setMaxLength(10);
    b->setMaxLength(10);
    raster->addWidget(new QLabel(QString::number(i + 1)), i + 1, 0);
    raster->addWidget(a, i + 1, 1);
    raster->addWidget(b, i + 1, 2);
    k.Getal(a, in[static_cast<size_t>(i)]);
    k.Getal(b, uit[static_cast<size_t>(i)]);
  }
  (void)form;
  return w;
}

}  // namespace

TPVForm::TPVForm(QWidget* parent) : TElementForm(parent, "PV") {
  TPVDialoog& l = logica_;
  // The logic is a member of this class and does not exist yet while the base constructor runs, so
  // the head is made here and not there.
  MaakKop(l.Frame);
  QWidget* algemeen = NieuwePagina("Algemeen en instelling");
  auto* al = new QVBoxLayout(algemeen);
  auto* rijen = new QFormLayout;
  al->addLayout(rijen);
  GetalRij(*rijen, "Breedte", l.Breedtegraad, "° NB")->setToolTip(QT("Breedtegraad"));
  GetalRij(*rijen, "Lengte", l.Lengtegraad, "° OL")->setToolTip(QT("Lengtegraad"));
  GetalRij(*rijen, "Schaling", l.Schaling, "‰");
  ProfielRij(*rijen, k_, l.Frame.Profiel, "Profiel", {}, false);
  auto* panelen = new QGridLayout;
  panelen->addWidget(new QLabel(QT("Panelen")), 0, 0);
  panelen->addWidget(new QLabel(QT("Pnom (kWp)")), 0, 1);
  panelen->addWidget(new QLabel(QT("Oriëntatie (°)")), 0, 2);
  panelen->addWidget(new QLabel(QT("Helling (°)")), 0, 3);
  for (int i = 0; i < 3; ++i) {
    panelen->addWidget(new QLabel(QT("Set") + QString(" %1").arg(i + 1)), i + 1, 0);
    // The order must match the headings above: entry c lands in grid column c + 1, so the
    // orientation of set 2 (i = 1, c = 1) sits in row 2, column 2.
    TGetalInvoer* m[3] = {&l.Pnom[static_cast<size_t>(i)], &l.Orientatie[static_cast<size_t>(i)],
                          &l.Tilt[static_cast<size_t>(i)]};
    for (int c = 0; c < 3; ++c) {
      auto* e = new TDoubleEdit;
      e->setMaxLength(10);
      panelen->addWidget(e, i + 1, c + 1);
      k_.Getal(e, *m[c]);
    }
  }
  al->addLayout(panelen);
  al->addStretch();

  QWidget* inverter = NieuwePagina("Inverter");
  auto* il = new QVBoxLayout(inverter);
  auto* irijen = new QFormLayout;
  il->addLayout(irijen);
  GetalRij(*irijen, "Pnom", l.InverterPnom, "kW");
  LijstRij(*irijen, "Rend.type", l.Rendement, [this] { logica_.RendementTypeComboBoxClick(); });
  LijstRij(*irijen, "Soort", l.Fasig, [this] { logica_.FasigComboBoxClick(); });
  GetalRij(*irijen, "Uuit", l.Uuit, "V");
  auto* regelingen = new QTabWidget;
  QWidget* qpagina = new QWidget;
  auto* ql = new QFormLayout(qpagina);
  LijstRij(*ql, "Regeling", l.QTaktiek, [this] { logica_.QRegelingTaktiekComboBoxClick(); });
  auto* cos = GetalRij(*ql, "Cos phi", l.Cosref);
  // The edit and its caption are separate widgets, so each is tied to CosrefRij; otherwise the
  // caption would stay behind when the edit is hidden.
  k_.Zichtbaar(cos, l.CosrefRij);
  k_.Zichtbaar(ql->labelForField(cos), l.CosrefRij);
  auto* geen = new QCheckBox(QT("Geen P, dan geen Q"));
  geen->setToolTip(QT("Als geen P, dan geen Q"));
  ql->addRow(geen);
  k_.Vinkje(geen, l.GeenPgeenQ);
  auto* qIn = new QLabel;
  // The input caption of the Q curve is a label of the logic, so its text can change; the P curve
  // below has a fixed one.
  k_.Label(qIn, l.QInLabel);
  QWidget* qCurve = CurveRaster(*this, k_, l.QIn, l.QUit, qIn, "Q [pu]");
  ql->addRow(qCurve);
  k_.Zichtbaar(qCurve, l.QCurve);
  regelingen->addTab(qpagina, QT("Q-regeling"));
  QWidget* ppagina = new QWidget;
  auto* pl = new QFormLayout(ppagina);
  LijstRij(*pl, "Regeling", l.PTaktiek, [this] { logica_.PRegelingTaktiekComboBoxClick(); });
  QWidget* pCurve = CurveRaster(*this, k_, l.PIn, l.PUit, new QLabel("U [pu]"), "P [pu]");
  pl->addRow(pCurve);
  k_.Zichtbaar(pCurve, l.PCurve);
  regelingen->addTab(ppagina, QT("P-regeling"));
  il->addWidget(regelingen);

  TTakSchema* schema = SchakelingPagina("Schakeling", {});
  auto* fase = new QFormLayout;
  // SchakelingPagina puts the scheme at index 0 and a stretch after it, so index 1 places the
  // phase row directly under the scheme. The cast relies on that page having a box layout.
  static_cast<QBoxLayout*>(schema->parentWidget()->layout())->insertLayout(1, fase);
  RadioRij(*fase, "Fase", l.Fase, [this, schema] {
    logica_.FasigComboBoxClick();
    schema->update();
  });
  QFormLayout* harmonischen = RijenPagina("Harmonischen");
  HarmonischenRij(*harmonischen, l.Harmonischen, [this] { logica_.HarmonischenTypeComboBoxClick(); });
  GedeeldePaginas();
}

TModalResult TPVForm::Bewerk(TNetwerk& netwerk, TPV& element, TElementPresentatie* presentatie, bool editable) {
  TPVForm& f = EnkelDialoog<TPVForm>();
  return Open(f, f.logica_, element, presentatie, netwerk, editable);
}

}  // namespace wexa
