/*
 * Builds the parts that the branch windows have in common and ties them through k_ to the logic
 * objects handed in by reference. A derived window calls the Maak functions from its constructor
 * in the order its pages should appear. Later, ToonGedeeld fills the shared pages from the working
 * presentation and SchrijfPresentatie writes the appearance frame back to it before OK.
 */
#include "gui/editors/ftak.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/fpopupgrafiek.h"
#include "gui/editors/frtak.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"

namespace wexa {

// The frame is used here already, for the header, so the caller's logic must be fully constructed
// before this base. The scheme has no parent yet; it gets one in MaakSchema.
TTakForm::TTakForm(QWidget* parent, const char* caption, TTakFrameLogica& frame, int rijen)
    : TObjectForm(parent, caption), frame_(frame) {
  naamFocus_ = true;
  auto* lay = new QVBoxLayout(kop_);
  lay->setContentsMargins(0, 0, 0, 0);
  takKop_ = new TTakKop(kop_);
  lay->addWidget(takKop_);
  takKop_->Koppel(k_, frame_);
  schema_ = new TTakSchema(rijen);
  resize(800, 640);
}

// Puts the scheme at the top of the page. A vertical layout that is already there is kept, so
// widgets added earlier end up below the scheme; otherwise a new one is made.
void TTakForm::MaakSchema(QWidget* pagina) {
  auto* lay = qobject_cast<QVBoxLayout*>(pagina->layout());
  if (!lay) lay = new QVBoxLayout(pagina);
  schema_->setParent(pagina);
  lay->insertWidget(0, schema_);
  schema_->Koppel(k_, frame_);
}

// Fills gedeeld_, which ToonGedeeld and SchrijfPresentatie rely on, so it must have run before
// either is called. Without presentatieGrootte the size label and edit still exist but are hidden.
void TTakForm::MaakGedeeld(bool presentatieGrootte) {
  gedeeld_ = MaakGedeeldePaginas(frame_.Tabs);
  if (!presentatieGrootte) {
    gedeeld_.Beeld->GrootteLabel->hide();
    gedeeld_.Beeld->GrootteEdit->hide();
  }
}

// The working presentation is passed on only when the object has a presentation; otherwise the
// shared pages get null, even if werkPresentatie points somewhere.
void TTakForm::ToonGedeeld(TTakPresentatie* werkPresentatie, bool presentatie) {
  ToonGedeeldePaginas(gedeeld_, frame_.Tabs, presentatie ? werkPresentatie : nullptr);
}

void TTakForm::SchrijfPresentatie(TTakPresentatie* werkPresentatie, bool presentatie) {
  if (presentatie) gedeeld_.Beeld->GetOut(werkPresentatie);
}

// The left column with the ticks, set points and both kinds of control is always made; the node
// list, the chart and the two buttons only when r.Trafo is set. Without it the result is null and
// drieProcent is not used. The chart and the Q button keep a reference to r, so r must live as
// long as the window.
QChartView* TTakForm::MaakRegeling(QWidget* pagina, TRegelingLogica& r, std::function<void()> drieProcent) {
  TKoppelingen& k = k_;
  auto* lay = new QHBoxLayout(pagina);
  auto* links = new QVBoxLayout;
  auto* aanwezig = new QCheckBox(QT("Aanwezig"));
  aanwezig->setObjectName("SpanningsRegelingAanwezigCheckBox");
  auto* aan = new QCheckBox(QT("Aan"));
  aan->setObjectName("SpanningsRegelingAanCheckBox");
  links->addWidget(aanwezig);
  links->addWidget(aan);
  k.Vinkje(aan, r.AanVinkje);
  auto* vorm = new QFormLayout;
  if (r.Trafo) {
    auto* knoop = new QComboBox;
    knoop->setObjectName("RegelKnooppuntComboBox");
    vorm->addRow(QT("Ander") + " " + QT("knooppunt"), knoop);
    k.Keuze(knoop, r.RegelKnooppunt);
  }
  GetalRij(*vorm, "Uset", r.Uset, "V")->setToolTip(QT("Setpointspanning geregelde knooppunt"));
  GetalRij(*vorm, "Uband", r.Uband, "V")->setToolTip(QT("Dode bandspanning geregelde knooppunt"));
  links->addLayout(vorm);
  auto* comp = new QRadioButton(QT("Compoundering"));
  auto* last = new QRadioButton(QT("Belastingafhankelijk"));
  QChartView* grafiek = nullptr;
  auto* cVorm = new QFormLayout;
  cVorm->addRow(comp);
  GetalRij(*cVorm, "Rc", r.Rc, "Ohm")->setToolTip(QT("Reëel deel van de compounderingsimpedantie "));
  GetalRij(*cVorm, "Xc", r.Xc, "Ohm")->setToolTip(QT("Reactief deel van de compounderingsimpedantie "));
  auto* terug = new QCheckBox(QT("Ook bij teruglevering"));
  cVorm->addRow(terug);
  links->addLayout(cVorm);
  auto* bVorm = new QFormLayout;
  bVorm->addRow(last);
  GeheelRij(*bVorm, "Pmin", r.Pmin, "%");
  GetalRij(*bVorm, "Umin", r.Umin, "V");
  GeheelRij(*bVorm, "Pmax", r.Pmax, "%");
  GetalRij(*bVorm, "Umax", r.Umax, "V");
  links->addLayout(bVorm);
  links->addStretch();
  lay->addLayout(links);
  if (r.Trafo) {
    auto* rechts = new QVBoxLayout;
    grafiek = new QChartView;
    grafiek->setObjectName("UregelingChart");
    grafiek->setMinimumSize(320, 240);
    grafiek->setRenderHint(QPainter::Antialiasing);
    rechts->addWidget(grafiek, 1);
    auto* knoppen = new QHBoxLayout;
    auto* drie = new QPushButton("3 %");
    drie->setToolTip(QT("Compounderingspercentage: spanningsverhoging bij nominaal transformatorvermogen"));
    auto* preset = new QPushButton("Q");
    preset->setToolTip(QT("Quensel-preset"));
    knoppen->addWidget(drie);
    knoppen->addWidget(preset);
    knoppen->addStretch();
    rechts->addLayout(knoppen);
    lay->addLayout(rechts, 1);
    // The preset changes fields in the logic only, so Toon has to follow to bring the new values
    // into the edits and redraw the chart. The function is copied into the handler because the
    // parameter is gone by the time of a click.
    connect(drie, &QPushButton::clicked, this, [this, drieProcent] {
      drieProcent();
      k_.Toon();
    });
    connect(preset, &QPushButton::clicked, this, [this, &r] {
      r.QuenselClick();
      k_.Toon();
    });
    k.Zichtbaar(grafiek, r.Aanwezig.Aan);
    // The chart follows what the edits hold whenever the page is shown again.
    k.Toon([grafiek, &r] {
      // setChart hands the previous chart back to the caller, so it is deleted here, or each
      // refresh would leave one behind. It is deleted only after the swap, while the view no
      // longer uses it.
      QChart* oud = grafiek->chart();
      grafiek->setChart(MaakGrafiek(r.Grafiek()));
      delete oud;
    });
  }
  k.Vinkje(aanwezig, r.Aanwezig, [&r] { r.AanwezigClick(); });
  // The two buttons stand in separate forms, but this call makes them one choice on r.Soort, with
  // compounding first.
  k.Radio({comp, last}, r.Soort);
  k.Vinkje(terug, r.Terugc);
  return grafiek;
}

// Lays out a transformer page from top to bottom: type and tap choice, the summary, and the
// earthing ticks with Ra beside them. Everything is tied to the fields the caller passes, so the
// same page can serve different transformer logics.
void TTakForm::MaakTrafoPagina(QWidget* pagina, TKeuze& type, TTapLijst& tappen, std::function<void()> bijType,
                               const std::vector<const TTekstLabel*>& labels, TVinkje& nPe, TVinkje& peA,
                               TGetalInvoer& ra) {
  TKoppelingen& k = k_;
  auto* lay = new QVBoxLayout(pagina);
  auto* vorm = new QFormLayout;
  auto* t = new QComboBox;
  t->setObjectName("TypeComboBox");
  t->setMaxVisibleItems(20);
  vorm->addRow(QT("Type"), t);
  k.Keuze(t, type, std::move(bijType));
  auto* tap = new QComboBox;
  tap->setObjectName("TrapstandComboBox");
  vorm->addRow(QT("Trapstand"), tap);
  k.Keuze(tap, tappen.Lijst);
  lay->addLayout(vorm);
  auto* samenvatting = new QGroupBox;
  auto* sLay = new QGridLayout(samenvatting);
  int i = 0;
  for (const TTekstLabel* m : labels) {
    auto* w = new QLabel;
    // Fills the grid in two columns, row by row: labels 0 and 1 go to row 0, labels 2 and 3 to row
    // 1, and with five labels the last stands alone at the left of row 2.
    sLay->addWidget(w, i / 2, i % 2);
    k.Label(w, *m);
    ++i;
  }
  lay->addWidget(samenvatting);
  auto* aarding = new QHBoxLayout;
  auto* a1 = new QCheckBox(QT("Nul-PE-koppeling"));
  a1->setObjectName("s_N_PE_CheckBox");
  auto* a2 = new QCheckBox(QT("Aardelektrode"));
  a2->setObjectName("s_PE_a_CheckBox");
  aarding->addWidget(a1);
  aarding->addWidget(a2);
  k.Vinkje(a1, nPe);
  k.Vinkje(a2, peA);
  auto* raVorm = new QFormLayout;
  GetalRij(*raVorm, "Ra", ra, "Ohm");
  aarding->addLayout(raVorm);
  aarding->addStretch();
  lay->addLayout(aarding);
  lay->addStretch();
}

// Adds rows 3 to 5 to the grid of the header that the constructor made. Both handlers are called
// without a test, so neither may be empty.
QHBoxLayout* TTakForm::MaakKabelKop(TKeuze& type, TKeuze& kort, TGetalInvoer& lengte, std::function<void()> bijType,
                                    std::function<void()> bijKort, int zichtbaar, QWidget* filter) {
  QGridLayout* r = takKop_->Raster();
  auto* typeKeuze = new QComboBox;
  typeKeuze->setObjectName("KabelTypeComboBox");
  typeKeuze->setMaxVisibleItems(zichtbaar);
  auto* kortKeuze = new QComboBox;
  kortKeuze->setObjectName("KabelShortTypeComboBox");
  // The short list shows two entries fewer than the full one, 18 when zichtbaar is 20, so
  // zichtbaar must be above 2.
  kortKeuze->setMaxVisibleItems(zichtbaar - 2);
  r->addWidget(new QLabel(QT("Type")), 3, 0);
  r->addWidget(typeKeuze, 3, 1, 1, 4);
  r->addWidget(new QLabel(QT("Type (kort)")), 4, 0);
  // With a filter the short type covers columns 1 to 3 and the filter takes column 4; without one
  // it covers 1 to 4, in line with the type above.
  r->addWidget(kortKeuze, 4, 1, 1, filter ? 3 : 4);
  if (filter) r->addWidget(filter, 4, 4);
  auto* lengteEdit = new TDoubleEdit;
  lengteEdit->setObjectName("LengteEdit");
  lengteEdit->setMaxLength(10);
  r->addWidget(new QLabel(QT("Lengte")), 5, 0);
  auto* rij = new QHBoxLayout;
  rij->addWidget(lengteEdit);
  rij->addWidget(new QLabel("m"));
  r->addLayout(rij, 5, 1, 1, 4);
  // The scheme is repainted after the logic has handled the new type, so that it draws the changed
  // state; the short type below does the same.
  k_.Keuze(typeKeuze, type, [this, bijType] {
    bijType();
    schema_->update();
  });
  k_.Keuze(kortKeuze, kort, [this, bijKort] {
    bijKort();
    schema_->update();
  });
  k_.Getal(lengteEdit, lengte);
  return rij;
}

void TTakForm::MaakBetrouwbaarheid(TGetalInvoer& faalfrequentie, const bool& zichtbaar) {
  QWidget* betr = NieuwePagina("Betrouwbaarheid");
  auto* rijen = new QFormLayout(betr);
  GetalRij(*rijen, "Faalfrequentie", faalfrequentie, "/ jaar");
  // The page is made whatever zichtbaar says; whether its tab shows is left to k_.
  k_.Tab(paginas_, betr, zichtbaar);
}

}  // namespace wexa
