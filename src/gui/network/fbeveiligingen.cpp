/*
 * Plots protection characteristics as time against current on two logarithmic axes and lets the
 * user edit characteristics of his own. Setup loads the network into the shared state grafiek_,
 * BuildCurves turns the ticked options into series there, and Teken makes a new QChart from it.
 * The view then paints marks, the custom legend and the voltage labels over that chart through
 * Chart1AfterDraw. Mouse events travel from the view to the Chart1 handlers, which change
 * grafiek_, Legenda or Marks and redraw or repaint. Edited characteristics stay working copies
 * until Sluiten or a confirmed close commits them.
 */
#include "gui/network/fbeveiligingen.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtGui/QClipboard>
#include <QtGui/QMouseEvent>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QGraphicsTextItem>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/texthelpers.h"
#include "core/protection/mlineinvoer.h"
#include "core/windows/network/kleinedialogen.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/network/fmlineinputbox.h"
#include "gui/numericedit.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "gui/print/afdrukbestand.h"
#include "platform/envfile.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace wexa {

TBeveiligingsView::TBeveiligingsView(TBeveiligingenForm* form) : QChartView(form), form_(form) {
  setRenderHint(QPainter::Antialiasing);
  // QChartView draws the band and zooms the axes itself, but it gets a press only where
  // Chart1MouseDown allows a zoom, or where the press falls on its own legend.
  setRubberBand(QChartView::RectangleRubberBand);
}

// Runs after the chart's items are painted, so what the form adds lies on top of the curves.
// Printing and copying go through the same painting and so carry it too.
void TBeveiligingsView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  // Values are turned into pixels by way of a series; with no curve in the chart there is nothing
  // to map with, and the form draws nothing.
  if (!Referentie) return;
  painter->save();
  form_->Chart1AfterDraw(*painter);
  painter->restore();
}

// The form decides first: Chart1MouseDown returns true only where a rubber band may start, and
// just then the press goes on to QChartView. In other cases it ends here, so that no band appears
// while a mark, curve or title is being handled.
void TBeveiligingsView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const bool legenda = !form_->Legenda.bCustomLegend && chart()->legend()->isVisible() &&
                       chart()->legend()->geometry().contains(p);
  // Before the window owns the legend, a press on it goes to the chart's own legend markers.
  legendaDruk_ = legenda && event->button() != Qt::RightButton;
  // The flag outlives the press because the matching release must take the same road; a legend
  // marker needs both to report a click.
  if (legendaDruk_) {
    QChartView::mousePressEvent(event);
    return;
  }
  if (form_->Chart1MouseDown(p.x(), p.y(), event->button())) QChartView::mousePressEvent(event);
  else event->accept();
}

// The form comes first, for lighting up legend items and dragging a mark; QChartView then
// stretches a rubber band that is under way.
void TBeveiligingsView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  form_->Chart1MouseMove(p.x(), p.y());
  QChartView::mouseMoveEvent(event);
}

void TBeveiligingsView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (legendaDruk_) {
    // The chart's own legend reports its item click on the release.
    legendaDruk_ = false;
    QChartView::mouseReleaseEvent(event);
    return;
  }
  // QChartView has to handle the release first, since that is what sets the zoomed ranges on the
  // axes. EindeZoom reads those ranges; called earlier it would find the old ones and take the
  // zoom for a mere click.
  if (form_->bZoom && event->button() == Qt::LeftButton) {
    QChartView::mouseReleaseEvent(event);
    form_->EindeZoom();
    return;
  }
  // Such a release is kept from QChartView, which would answer a right button by zooming out while
  // a rubber band is enabled.
  form_->Chart1MouseUp(p.x(), p.y(), event->button());
  event->accept();
}

void TBeveiligingsView::contextMenuEvent(QContextMenuEvent* event) {
  // The menu where the right press met no curve, mark, legend item or title.
  if (form_->MenuBijRechtsklik) form_->ChartMenu->exec(event->globalPos());
  // The flag belongs to one right press. Cleared here, it keeps a later context menu event without
  // such a press, for instance from the keyboard, from opening the menu.
  form_->MenuBijRechtsklik = false;
  event->accept();
}

void TBeveiligingsView::leaveEvent(QEvent* event) {
  form_->Chart1MouseLeave();
  QChartView::leaveEvent(event);
}

namespace {

// Makes an edit for an axis limit, owned by the given parent. The seven characters just hold the
// largest value, 1000000. The window size edits are made here as well and get wider bounds
// afterwards.
TDoubleEdit* Limietveld(QWidget* ouder, const char* naam, double waarde) {
  auto* e = new TDoubleEdit(ouder);
  e->SetMin(0.001);
  e->SetMax(1000000);
  e->SetSpeakingName(QT(naam));
  e->setMaxLength(7);
  e->WriteValue(waarde);
  e->setMaximumWidth(90);
  return e;
}

Qt::PenStyle AlsQtPen(TGrafiekPen p) {
  switch (p) {
    case TGrafiekPen::Streep: return Qt::DashLine;
    case TGrafiekPen::Punt: return Qt::DotLine;
    case TGrafiekPen::StreepPunt: return Qt::DashDotLine;
    case TGrafiekPen::StreepPuntPunt: return Qt::DashDotDotLine;
    // Also the answer for Doorgetrokken, which has no case of its own.
    default: return Qt::SolidLine;
  }
}

// Makes an axis without an owner; it passes to the chart when addAxis takes it. The lower limit
// must be above 0, which ZetLimiet sees to for typed limits.
QLogValueAxis* LogAs(const QString& titel, double min, double max) {
  auto* as = new QLogValueAxis();
  as->setBase(10);
  as->setLabelFormat("%.6g");
  // Between two powers of ten lie eight round values, such as 20, 30 up to 90 between 10 and 100.
  as->setMinorTickCount(8);
  as->setMinorGridLineColor(QColor(192, 192, 192));
  as->setTitleText(titel);
  as->setRange(min, max);
  return as;
}

}  // namespace

// The form is made at the first call, which needs a running QApplication, and is not deleted
// afterwards. Choices that Setup does not reset, such as line width, font size and hatching,
// therefore carry over to the next time it is opened.
TBeveiligingenForm& TBeveiligingenForm::Instance() {
  static TBeveiligingenForm* form = new TBeveiligingenForm();
  return *form;
}

// Widgets get their starting values before the signals are connected, so no handler runs on a
// half-built form. Keep that order when adding an option: a setChecked after its connect would
// already rebuild or draw.
TBeveiligingenForm::TBeveiligingenForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BeveiligingenForm");
  setWindowTitle(QT("Beveiligingen"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(790, 400);
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  Chart = new TBeveiligingsView(this);
  Paginas->addTab(Chart, QT("Grafiek"));

  // The user characteristics.
  auto* kar = new QWidget(this);
  auto* kl = new QGridLayout(kar);
  kl->addWidget(new QLabel(QT("Naam"), kar), 0, 0);
  Naam = new QComboBox(kar);
  Naam->setEditable(true);
  // Enter in the box must not add an item by itself. An item's index is also the index in
  // EditEigenKarakteristieken, and VoegKarakteristiekToe keeps the two lists equal.
  Naam->setInsertPolicy(QComboBox::NoInsert);
  Naam->setMaxVisibleItems(20);
  // Without a completer a typed name stays as typed and is not filled in to that of an existing
  // characteristic, which Bewerkte would then find instead.
  Naam->setCompleter(nullptr);
  Naam->lineEdit()->setMaxLength(30);
  kl->addWidget(Naam, 0, 1);
  Toevoegen = new QToolButton(kar);
  Toevoegen->setText("+");
  Toevoegen->setToolTip(QT("Karakteristiek toevoegen"));
  Verwijderen = new QToolButton(kar);
  Verwijderen->setText("-");
  Verwijderen->setToolTip(QT("Karakteristiek verwijderen"));
  kl->addWidget(Toevoegen, 0, 2);
  kl->addWidget(Verwijderen, 0, 3);
  kl->addWidget(new QLabel(QT("Unom"), kar), 1, 0);
  Unom = new TDoubleEdit(kar);
  Unom->SetMin(0.000001);
  Unom->SetMax(10000);
  Unom->SetSpeakingName(QT("Unom"));
  Unom->setMaxLength(10);
  Unom->WriteValue(10);
  kl->addWidget(Unom, 1, 1);
  kl->addWidget(new QLabel("kV", kar), 1, 2);
  VasteTijd = new QCheckBox(QT("vaste tijd karakteristiek"), kar);
  kl->addWidget(VasteTijd, 2, 1);
  Punten = new TRaster<QTableWidget>(19, 2, kar);
  Punten->setHorizontalHeaderLabels({QT("I (A)"), QT("t (s)")});
  Punten->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  kl->addWidget(Punten, 3, 0, 1, 4);
  auto* rechts = new QVBoxLayout();
  rechts->addWidget(new QLabel(QT("Te plotten karakteristieken"), kar));
  TePlotten = new QListWidget(kar);
  rechts->addWidget(TePlotten, 1);
  kl->addLayout(rechts, 0, 4, 4, 1);
  // They live with the open network: say so where they are made.
  auto* opmerking = new QLabel(QT("Eigen karakteristieken worden niet in het netwerkbestand opgeslagen."), kar);
  opmerking->setWordWrap(true);
  kl->addWidget(opmerking, 4, 0, 1, 5);
  kl->setColumnStretch(1, 1);
  kl->setColumnStretch(4, 1);
  Paginas->addTab(kar, QT("Karakteristieken"));
  lay->addWidget(Paginas, 1);

  // The display options.
  auto* opties = new QGroupBox(this);
  auto* ol = new QGridLayout(opties);
  auto vak = [&](const char* tekst, bool aan, int r, int k) {
    auto* c = new QCheckBox(QT(tekst), opties);
    c->setChecked(aan);
    ol->addWidget(c, r, k);
    return c;
  };
  Stroombeveiligingen = vak("Stroombeveiligingen", true, 0, 0);
  Aardfoutbeveiligingen = vak("Aardfoutbeveiligingen", false, 1, 0);
  Thermischebeveiligingen = vak("Thermische beveiligingen", false, 2, 0);
  ThermBelastbaarheid = vak("Thermische belastbaarheid (I²t)", false, 0, 1);
  MotorAanloop = vak("Motoraanloop", false, 1, 1);
  Inrush = vak("Inrushstromen", false, 2, 1);
  Kortsluitstromen = vak("Kortsluitstromen", false, 3, 1);
  // Reads as one phrase with the box and the unit beside it: "Bij 10 kV".
  ZelfdeSpanning = vak("Bij", true, 0, 2);
  Spanning = new QComboBox(opties);
  Spanning->setMinimumContentsLength(6);
  auto* sp = new QHBoxLayout();
  sp->addWidget(Spanning);
  sp->addWidget(new QLabel("kV", opties));
  ol->addLayout(sp, 0, 3);
  ZijdeLabel = new QLabel(QT("Zijde"), opties);
  Zijde = new QComboBox(opties);
  Zijde->addItems({QT("primaire (w1)"), QT("secundaire (w2)"), QT("tertiaire (w3)")});
  // No side is chosen until the user picks one; Opties then passes -1.
  Zijde->setCurrentIndex(-1);
  ol->addWidget(ZijdeLabel, 1, 2);
  ol->addWidget(Zijde, 1, 3);
  Arcering = vak("Arcering", true, 2, 2);
  UlabelsCheckBox = vak("Labels bij alle spanningen", false, 2, 3);
  ol->addWidget(new QLabel(QT("Kleur en stijl"), opties), 0, 4);
  KleurEnStijl = new QComboBox(opties);
  // The index of the chosen text is passed on as the option, so the order of these texts carries
  // their meaning: a new one in between would shift the ones after it.
  for (const char* t : {"beeldkleur, geen stijl", "beeldkleur, stijl", "kleur, geen stijl", "kleur, stijl",
                        "zwart, geen stijl", "zwart, stijl"})
    KleurEnStijl->addItem(QT(t));
  KleurEnStijl->setCurrentIndex(2);
  ol->addWidget(KleurEnStijl, 0, 5);
  ol->addWidget(new QLabel(QT("Dikte"), opties), 1, 4);
  Dikte = new QSpinBox(opties);
  Dikte->setRange(1, 5);
  Dikte->setValue(3);
  ol->addWidget(Dikte, 1, 5);
  ol->addWidget(new QLabel(QT("Lettergrootte"), opties), 2, 4);
  Lettergrootte = new QSpinBox(opties);
  Lettergrootte->setRange(5, 50);
  Lettergrootte->setValue(8);
  ol->addWidget(Lettergrootte, 2, 5);
  AutoGrenzen = vak("Automatische grafiekgrenzen", true, 0, 6);
  auto* gl = new QGridLayout();
  Imin = Limietveld(opties, "Imin", 10);
  Imax = Limietveld(opties, "Imax", 100000);
  Tmin = Limietveld(opties, "tmin", 0.01);
  Tmax = Limietveld(opties, "tmax", 1000);
  const std::pair<const char*, TDoubleEdit*> grenzen[] = {{"Imin", Imin}, {"Imax", Imax}, {"tmin", Tmin}, {"tmax", Tmax}};
  for (int i = 0; i < 4; ++i) {
    auto* naam = new QLabel(QT(grenzen[i].first), opties);
    auto* eenheid = new QLabel(i < 2 ? "A" : "s", opties);
    // Two limits to a row, three columns each. For tmax i is 3: row 3 / 2 = 1, and columns 3, 4
    // and 5 for name, edit and unit.
    gl->addWidget(naam, i / 2, (i % 2) * 3);
    gl->addWidget(grenzen[i].second, i / 2, (i % 2) * 3 + 1);
    gl->addWidget(eenheid, i / 2, (i % 2) * 3 + 2);
    // Name, edit and unit are kept together so that all three disappear while the limits are
    // automatic.
    limietVelden_.insert(limietVelden_.end(), {naam, grenzen[i].second, eenheid});
  }
  ol->addLayout(gl, 1, 6, 2, 1);
  // The window's size on a row of its own below the options.
  auto* vg = new QHBoxLayout();
  AutoVensterGrootte = new QCheckBox(QT("Automatische venstergrootte"), opties);
  vg->addWidget(AutoVensterGrootte);
  VensterHoogte = Limietveld(opties, "Vensterhoogte", BeveiligingsVensterHoogte);
  VensterBreedte = Limietveld(opties, "Vensterbreedte", BeveiligingsVensterBreedte);
  for (auto [label, e, rij] : {std::tuple{"Hoogte", VensterHoogte, 0}, std::tuple{"Breedte", VensterBreedte, 1}}) {
    // Replaces the bounds that Limietveld set for axis limits: a window size may be typed from 0
    // up.
    e->SetMin(0);
    e->SetMax(100000000);
    e->setMaxLength(10);
    e->setToolTip(QT(rij == 0 ? "Vensterhoogte" : "Vensterbreedte"));
    vg->addWidget(new QLabel(QT(label), opties));
    vg->addWidget(e);
    // Leaving the edit sizes the window; its resize shows the size it really got.
    connect(e, &QLineEdit::editingFinished, this, [this, e = e, rij = rij] {
      // The window's minimum of 790 by 400 still holds. With a window 600 high, a typed 100 gives
      // 400, and resizeEvent writes that 400 back into the edit.
      const int waarde = static_cast<int>(std::lround(e->ReadValue()));
      if (rij == 0) resize(width(), waarde);
      else resize(waarde, height());
    });
  }
  vg->addStretch(1);
  // Connected to clicked, which only the user's own click sends. The setChecked calls in
  // resizeEvent and in AutoVensterGrootteClick itself thus do not start another resize; the
  // toggled signal below does follow them.
  connect(AutoVensterGrootte, &QCheckBox::clicked, this, [this] { AutoVensterGrootteClick(); });
  // Typed sizes are open whenever the size is not automatic, also after a resize unchecked it.
  connect(AutoVensterGrootte, &QCheckBox::toggled, this, [this](bool aan) {
    VensterHoogte->setEnabled(!aan);
    VensterBreedte->setEnabled(!aan);
  });
  auto* knoppen = new QHBoxLayout();
  auto* afdrukken = new QPushButton(QT("Afdrukken..."), opties);
  auto* kopieren = new QPushButton(QT("Kopiëren"), opties);
  // Only "Sluiten" is ever the default button, and only on the chart's page.
  afdrukken->setAutoDefault(false);
  kopieren->setAutoDefault(false);
  MarksVerwijderen = new QToolButton(opties);
  MarksVerwijderen->setText(QT("Marks verwijderen"));
  MarksVerwijderen->setVisible(false);
  auto* sluiten = new QPushButton(QT("Sluiten"), opties);
  sluiten->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, sluiten);
  CloseButton = sluiten;
  knoppen->addWidget(afdrukken);
  knoppen->addWidget(kopieren);
  knoppen->addWidget(MarksVerwijderen);
  knoppen->addStretch(1);
  knoppen->addWidget(sluiten);
  ol->addLayout(knoppen, 3, 2, 1, 5);
  ol->addLayout(vg, 4, 0, 1, 7);
  lay->addWidget(opties);

  // Switching a kind off takes its marks with it.
  const std::pair<QCheckBox*, TBevKarakteristiekSoort> soorten[] = {
      {Stroombeveiligingen, bksStroom},       {Aardfoutbeveiligingen, bksAard},
      {Thermischebeveiligingen, bksThermisch}, {ThermBelastbaarheid, bksThermischeBelastbaarheid},
      {MotorAanloop, bksMotoraanloop},         {Inrush, bksInrush},
      {Kortsluitstromen, bksKortsluitstromen}};
  for (auto [vakje, soort] : soorten)
    connect(vakje, &QCheckBox::toggled, this, [this, soort = soort](bool aan) {
      if (!aan) RemoveMarks(grafiek_, soort);
      // The same rule stands in Setup, there with the flag of the network instead of the check
      // box; change both together.
      const bool zijde = grafiek_.bDwTrafosAanwezig && ThermBelastbaarheid->isChecked();
      ZijdeLabel->setVisible(zijde);
      Zijde->setVisible(zijde);
      // When Setup sets these boxes the call returns at once, because bouwt_ is set; it builds one
      // time at its end instead of once for each box.
      BuildCurves();
    });
  connect(ZelfdeSpanning, &QCheckBox::toggled, this, [this] { BuildCurves(); });
  // Hatching, line width and the limits only redraw: the user's titles, legend and marks stay.
  connect(Arcering, &QCheckBox::toggled, this, [this] { Teken(); });
  connect(AutoGrenzen, &QCheckBox::toggled, this, [this] { AutoGrenzenClick(); });
  connect(ZelfdeSpanning, &QCheckBox::toggled, this, [this](bool aan) {
    // The labels convert currents from the one voltage chosen, so they lose their meaning when
    // "Bij" goes off.
    if (!aan) UlabelsCheckBox->setChecked(false);
  });
  // Another voltage level or "Bij" changed: the side is chosen anew. Another side takes the
  // marks off the thermal capacity curves, which are drawn for the side chosen.
  connect(ZelfdeSpanning, &QCheckBox::clicked, this, [this] {
    Zijde->setCurrentIndex(-1);
    zijdeOud_ = -1;
  });
  connect(Spanning, &QComboBox::activated, this, [this](int i) {
    // Choosing the same voltage again must not throw away the side. The signal comes from the
    // user's choice alone, not from the setCurrentIndex in BuildCurves, so no rebuild starts
    // another.
    if (i == spanningOud_) return;
    spanningOud_ = i;
    Zijde->setCurrentIndex(-1);
    zijdeOud_ = -1;
    BuildCurves();
  });
  connect(Zijde, &QComboBox::activated, this, [this](int i) {
    // Picking the same side again leaves the marks and curves alone.
    if (i == zijdeOud_) return;
    zijdeOud_ = i;
    RemoveMarks(grafiek_, bksThermischeBelastbaarheid);
    BuildCurves();
  });
  connect(UlabelsCheckBox, &QCheckBox::toggled, this, [this] { Teken(); });
  connect(KleurEnStijl, &QComboBox::activated, this, [this] { BuildCurves(); });
  connect(Dikte, &QSpinBox::valueChanged, this, [this](int dikte) {
    // The width is written straight into the existing series, which spares a rebuild; Opties hands
    // the same width to the next one.
    for (TGrafiekSerie& serie : grafiek_.Series) serie.Dikte = dikte;
    Teken();
  });
  connect(Lettergrootte, &QSpinBox::valueChanged, this, [this] { Teken(); });
  for (TDoubleEdit* e : {Imin, Imax, Tmin, Tmax})
    connect(e, &QLineEdit::editingFinished, this, [this] {
      // Teken reads the four edits back through ZetLimiet. With automatic limits they only show
      // values, so leaving one has nothing to apply.
      if (!AutoGrenzen->isChecked()) Teken();
    });
  connect(afdrukken, &QPushButton::clicked, this, [this] { Afdrukken(); });
  connect(kopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
  // The chart's popup menu, its keys working wherever the focus is on the chart's page.
  ChartMenu = new QMenu(this);
  ChartAfdrukken = ChartMenu->addAction(QT("Afdrukken..."), this, [this] { Afdrukken(); });
  ChartAfdrukken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  ChartMenu->addSeparator();
  ChartKopieren = ChartMenu->addAction(QT("Kopiëren"), this, [this] { Kopieren(); });
  ChartKopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  for (QAction* a : {ChartAfdrukken, ChartKopieren}) {
    // A menu's action answers its keys just while the menu is open, unless it also belongs to a
    // widget of the window. Hence the window context here and the addAction on the form.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  // The points grid: Delete takes the selected rows out, its menu copies and pastes cells,
  // and Enter stays in the grid.
  Punten->installEventFilter(this);
  Punten->setContextMenuPolicy(Qt::CustomContextMenu);
  PuntenMenu = new QMenu(this);
  PuntenMenu->addAction(QT("Kopiëren"), this, [this] { KopieerPunten(); });
  PuntenMenu->addAction(QT("Plakken"), this, [this] { PlakPunten(); });
  connect(Punten, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PuntenMenu->exec(Punten->viewport()->mapToGlobal(p)); });
  Naam->installEventFilter(this);
  connect(MarksVerwijderen, &QToolButton::clicked, this, [this] {
    RemoveMarks(grafiek_, bksGeen);
    Teken();
  });
  connect(sluiten, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(Toevoegen, &QToolButton::clicked, this, [this] { VoegKarakteristiekToe(); });
  connect(Verwijderen, &QToolButton::clicked, this, [this] { VerwijderKarakteristiek(); });
  // Another characteristic fills the grid anew: a point typed there that is no number is said
  // first, and the grid stays with it.
  connect(Naam, &QComboBox::activated, this, [this](int i) {
    if (getoond_ >= 0 && i != getoond_ && OngeldigePuntRij() >= 0) {
      {
        const QSignalBlocker stil(Naam);
        // The box has already moved to the other item when this signal comes. It is set back
        // first, so that Bewerkte again finds the characteristic whose points the grid shows.
        Naam->setCurrentIndex(getoond_);
      }
      PuntenGeldig();
      return;
    }
    KiesKarakteristiek(i);
  });
  connect(Naam, &QComboBox::editTextChanged, this, [this](const QString& t) {
    // Emptying the name clears the editor for a new characteristic, but not while the grid holds a
    // point that is no number: that text would be lost unsaid.
    if (t.isEmpty() && OngeldigePuntRij() < 0) KiesKarakteristiek(-1);
  });
  connect(Unom, &QLineEdit::editingFinished, this, [this] {
    // For a name not yet added there is no working copy, and the voltage waits in the edit until
    // VoegKarakteristiekToe reads it.
    if (TEigenKarakteristiek* e = Bewerkte()) e->Unom = Unom->ReadValue();
  });
  connect(VasteTijd, &QCheckBox::toggled, this, [this](bool aan) {
    if (TEigenKarakteristiek* e = Bewerkte()) e->VasteTijd = aan;
  });
  // Sent for each changed cell. Code that fills or shortens the grid blocks the signal and calls
  // NeemPuntenOver itself where the points must be taken over.
  connect(Punten, &QTableWidget::cellChanged, this, [this] { NeemPuntenOver(); });
  connect(TePlotten, &QListWidget::itemChanged, this, [this] {
    // Row i of the list is working copy i. The double bound matters when the list and the copies
    // differ in length for a moment.
    for (int i = 0; i < TePlotten->count() && i < static_cast<int>(grafiek_.EditEigenKarakteristieken.size()); ++i)
      grafiek_.EditEigenKarakteristieken[i].Plotten = TePlotten->item(i)->checkState() == Qt::Checked;
  });
  // Back on the chart, it draws the working copies as they now are.
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
    // Enter in the characteristics' grid and edits must not close the window.
    CloseButton->setDefault(pagina == 0);
    // The shortcuts work across the whole window; left on, Ctrl+C on the characteristics' page
    // would copy the chart instead of what is selected there.
    ChartAfdrukken->setEnabled(pagina == 0);
    ChartKopieren->setEnabled(pagina == 0);
    if (pagina == 0) {
      // The curves of the user's own characteristics may have changed shape in the editor, so
      // marks set on them may no longer lie on the line.
      RemoveMarks(grafiek_, bksEigenKarakteristiek);
      BuildCurves();
    } else {
      VulTePlotten();
      // A characteristic still to be named is entered at the voltage the chart now shows,
      // unless the user typed another.
      if (Naam->currentText().isEmpty() && !Unom->isModified()) UnomVanGrafiek();
      // Moving the focus can take it from the name box, and eventFilter would answer that by
      // adding a characteristic or complaining about an empty name. The flag marks this move as
      // the program's own.
      naarPunten_ = true;
      Punten->setFocus();
      naarPunten_ = false;
    }
  });
  const TFormSize maat = BeveiligingsVensterBeginMaat(ProtectionFormSize);
  resize(maat.Width, maat.Height);
}

void TBeveiligingenForm::AutoVensterGrootteClick() {
  // Unticking changes no size; it just opens the two edits, through the toggled handler.
  if (!AutoVensterGrootte->isChecked()) return;
  // A maximized window does not take the standard size, so it returns to normal first.
  if (isMaximized()) showNormal();
  VensterHoogte->WriteValue(BeveiligingsVensterHoogte);
  VensterBreedte->WriteValue(BeveiligingsVensterBreedte);
  resize(width(), BeveiligingsVensterHoogte);
  resize(BeveiligingsVensterBreedte, BeveiligingsVensterHoogte);
  // The resize in between unchecked it.
  AutoVensterGrootte->setChecked(true);
}

void TBeveiligingenForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Until the constructor has made the size edits there is nothing to write to.
  if (!VensterHoogte) return;
  VensterHoogte->WriteValue(height());
  VensterBreedte->WriteValue(width());
  // This only takes the tick away. Dragging the window back to the standard size does not set it
  // again; clicking the box does.
  if (!IsAutomatischeVensterMaat(width(), height())) AutoVensterGrootte->setChecked(false);
}

void TBeveiligingenForm::hideEvent(QHideEvent* event) {
  // The constructor reads this size back when a form is made.
  ProtectionFormSize = {width(), height()};
  {
    // Unblocked, the change would have Teken build a new chart for a window that is going away.
    const QSignalBlocker stil(UlabelsCheckBox);
    UlabelsCheckBox->setChecked(false);
  }
  RemoveMarks(grafiek_, bksGeen);
  MarksVerwijderen->setVisible(false);
  QDialog::hideEvent(event);
}

// Loads a network and sheet and puts the form back to a known start: first page, automatic limits,
// no custom legend. The handlers of the widgets set here are held off by bouwt_ or by a blocker,
// so the curves are built a single time, at the end.
void TBeveiligingenForm::Setup(TNetwerk& netwerk, TSheet* sheet) {
  wexa::Setup(grafiek_, netwerk, sheet);
  // The chart's own legend again, and new marks black on white.
  Legenda = {};
  Marks = {};
  bZoom = bSeriesClicked = false;
  sluitBevestigd_ = false;
  // From here BuildCurves returns at once, also when called by the check boxes or by the change of
  // page below.
  bouwt_ = true;
  Naam->clear();
  for (const TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken) Naam->addItem(QS(e.Naam));
  Naam->setCurrentIndex(-1);
  const std::pair<QCheckBox*, bool> vlaggen[] = {
      {Stroombeveiligingen, grafiek_.bStroombeveiligingen}, {Aardfoutbeveiligingen, grafiek_.bAardfoutbeveiligingen},
      {Thermischebeveiligingen, grafiek_.bThermischebeveiligingen},
      {ThermBelastbaarheid, grafiek_.bThermischeBelastbaarheid}, {MotorAanloop, grafiek_.bMotoraanloop},
      {Inrush, grafiek_.bInrush}, {Kortsluitstromen, grafiek_.bKortsluitstromen}};
  for (auto [vakje, aan] : vlaggen) {
    // A kind that the network does not have is both off and disabled, so it cannot be switched on
    // for an empty result.
    vakje->setChecked(aan);
    vakje->setEnabled(aan);
  }
  const bool zijde = grafiek_.bDwTrafosAanwezig && grafiek_.bThermischeBelastbaarheid;
  ZijdeLabel->setVisible(zijde);
  Zijde->setVisible(zijde);
  {
    // The toggled signal would run AutoGrenzenClick, which draws from limits that are still to be
    // built. The limit edits are therefore hidden by hand just below.
    const QSignalBlocker stil(AutoGrenzen);
    AutoGrenzen->setChecked(true);
  }
  for (QWidget* w : limietVelden_) w->setVisible(false);
  Paginas->setCurrentIndex(0);
  VulTePlotten();
  bouwt_ = false;
  BuildCurves();
  // The editor starts at the chart's voltage, which the build above listed.
  KiesKarakteristiek(-1);
}

TBeveiligingsOpties TBeveiligingenForm::Opties() const {
  TBeveiligingsOpties o;
  o.Stroombeveiligingen = Stroombeveiligingen->isChecked();
  o.Aardfoutbeveiligingen = Aardfoutbeveiligingen->isChecked();
  o.Thermischebeveiligingen = Thermischebeveiligingen->isChecked();
  o.ThermischeBelastbaarheid = ThermBelastbaarheid->isChecked();
  o.Motoraanloop = MotorAanloop->isChecked();
  o.Inrush = Inrush->isChecked();
  o.Kortsluitstromen = Kortsluitstromen->isChecked();
  o.ZelfdeSpanning = ZelfdeSpanning->isChecked();
  // Passed as text, not as an index: a rebuild makes the list of voltages anew, and the same
  // voltage may then stand elsewhere. SpanningIndex tells where it ended up.
  o.Spanning = Spanning->currentText().toStdString();
  o.KleurEnStijl = KleurEnStijl->currentIndex();
  o.Dikte = Dikte->value();
  // The or binds before the question mark: if the box is visible or the flag is set, the index
  // counts, which is itself -1 while no side is chosen; otherwise -1. The flag is needed because
  // isVisible is false as long as the dialog is not shown.
  o.Zijde = Zijde->isVisible() || grafiek_.bDwTrafosAanwezig ? Zijde->currentIndex() : -1;
  return o;
}

// Rebuilds the series from the options, refreshes the voltage list and draws. The flag bouwt_ both
// stops calls from within and lets Setup hold rebuilding back; use Teken alone for changes that
// leave the curves as they are.
void TBeveiligingenForm::BuildCurves() {
  if (bouwt_) return;
  bouwt_ = true;
  // The options must be read before the voltage box is cleared below, as they take the chosen
  // voltage from its text.
  wexa::BuildCurves(grafiek_, Opties());
  Spanning->clear();
  for (const std::string& s : grafiek_.Spanningen) Spanning->addItem(QS(s));
  Spanning->setCurrentIndex(grafiek_.SpanningIndex);
  // The handlers of both boxes compare a choice with these, so they have to follow the list as it
  // now is.
  spanningOud_ = Spanning->currentIndex();
  zijdeOud_ = Zijde->currentIndex();
  // With exactly one voltage level there is nothing to choose, and the voltage controls are
  // disabled.
  const bool meer = grafiek_.Spanningen.size() != 1;
  ZelfdeSpanning->setEnabled(meer);
  Spanning->setEnabled(meer);
  UlabelsCheckBox->setEnabled(meer && ZelfdeSpanning->isChecked());
  // With typed limits the edits keep the user's values, and Teken puts those back into
  // grafiek_.Limieten.
  if (AutoGrenzen->isChecked()) ToonGrenzen(grafiek_.Limieten);
  bouwt_ = false;
  Teken();
}

void TBeveiligingenForm::ToonGrenzen(const TAsLimieten& l) {
  Imin->WriteValue(l.Imin);
  Imax->WriteValue(l.Imax);
  Tmin->WriteValue(l.Tmin);
  Tmax->WriteValue(l.Tmax);
}

// Switches between computed and typed limits. Going automatic computes them from the extremes of
// the last build; going to typed limits fills the edits from the axes. EindeZoom relies on the
// second way to keep a zoom.
void TBeveiligingenForm::AutoGrenzenClick() {
  const bool automatisch = AutoGrenzen->isChecked();
  for (QWidget* w : limietVelden_) w->setVisible(!automatisch);
  if (automatisch) {
    // The limits of the curves the last rebuild drew, without building them again.
    grafiek_.Limieten = AutomaticAxisLimits(grafiek_.AutoMinX, grafiek_.AutoMaxX, grafiek_.AutoMinY, grafiek_.AutoMaxY);
    ToonGrenzen(grafiek_.Limieten);
  } else {
    // The limits the axes show now (after a zoom the zoomed ones), to about three digits.
    TAsLimieten nu = grafiek_.Limieten;
    const QList<QAbstractAxis*> x = Chart->chart()->axes(Qt::Horizontal), y = Chart->chart()->axes(Qt::Vertical);
    const auto* ix = x.isEmpty() ? nullptr : qobject_cast<QLogValueAxis*>(x.front());
    const auto* ty = y.isEmpty() ? nullptr : qobject_cast<QLogValueAxis*>(y.front());
    auto drie = [](double v) {
      double r = 0;
      // If the rounded text cannot be read back or comes out as 0, the exact value stays, since a
      // logarithmic axis has no place for 0.
      return TryParseFloatText(FormatFloatThreeSignificant(6, v), r) && r > 0 ? r : v;
    };
    // Without both axes the limits in force stay as they are.
    if (ix && ty) nu = {drie(ix->min()), drie(ix->max()), drie(ty->min()), drie(ty->max()), nu.IFormaat};
    ToonGrenzen(nu);
  }
  if (!bouwt_) Teken();
}

// A typed limit of 0 or less has no place on a logarithmic axis: refused, and the edit shows the
// limit in force again.
void TBeveiligingenForm::ZetLimiet(TDoubleEdit* edit, double& limiet) {
  double v = 0;
  const bool getal = TryParseFloatText(edit->text().toStdString(), v);
  if (getal && v > 0) {
    limiet = v;
    return;
  }
  // Text that is no number is put back without a message; a number of 0 or less is explained
  // first.
  if (getal)
    UI().MessageDlg(Vertaal("De waarde moet groter dan 0 zijn (i.v.m. logaritmische schaal)!"), TMsgDlgType::mtError, mbOK);
  edit->WriteValue(limiet);
}

// Makes a whole new chart from grafiek_, Legenda and the display widgets, then swaps it in. A
// change made to the QChart itself is lost at the next call, so whatever must last belongs in that
// state. With typed limits the edits are checked and taken over first. Marks are not made here but
// painted by Chart1AfterDraw.
void TBeveiligingenForm::Teken() {
  if (!AutoGrenzen->isChecked()) {
    TAsLimieten& l = grafiek_.Limieten;
    ZetLimiet(Imin, l.Imin);
    ZetLimiet(Imax, l.Imax);
    ZetLimiet(Tmin, l.Tmin);
    ZetLimiet(Tmax, l.Tmax);
  }
  const TAsLimieten& l = grafiek_.Limieten;
  auto* chart = new QChart();
  ZetGrafiekGetallen(*chart);
  // The title may hold several lines.
  QStringList titel;
  for (const std::string& r : MemoRegels(grafiek_.Titel)) titel << QS(r).toHtmlEscaped();
  chart->setTitle(titel.join("<br>"));
  chart->setTitleBrush(QBrush(ToQColor(grafiek_.TitelKleur)));
  QFont letter = chart->titleFont();
  letter.setPointSize(Lettergrootte->value() + 2);
  chart->setTitleFont(letter);
  chart->legend()->setAlignment(Qt::AlignRight);
  const bool spanningsLabels = SpanningsLabelsAan();
  // The axis spans at least one decade: with Imin 100 and Imax 50 it runs from 100 to 1000.
  // EindeZoom and Chart1AfterDraw repeat this expression and must stay equal to it.
  auto* x = LogAs(spanningsLabels ? QString() : QS(grafiek_.StroomAsTitel), l.Imin, std::max(l.Imax, l.Imin * 10));
  auto* y = LogAs(QS(grafiek_.TijdAsTitel), l.Tmin, std::max(l.Tmax, l.Tmin * 10));
  if (spanningsLabels) {
    // The labels with a line per voltage level are drawn over the chart, in the room below it.
    x->setLabelsVisible(false);
    const int regels = static_cast<int>(grafiek_.Spanningen.size());
    QFont f = x->labelsFont();
    f.setPointSize(Lettergrootte->value());
    QMargins m = chart->margins();
    // One text line per voltage level: three levels with a line height of 15 pixels add 3 * 15 + 6
    // = 51 pixels below the plot.
    m.setBottom(m.bottom() + QFontMetrics(f).height() * regels + 6);
    chart->setMargins(m);
  }
  // The font size reaches the axes' titles and labels too.
  for (QLogValueAxis* as : {x, y}) {
    QFont f = as->titleFont();
    f.setPointSize(Lettergrootte->value());
    as->setTitleFont(f);
    QFont l = as->labelsFont();
    l.setPointSize(Lettergrootte->value());
    as->setLabelsFont(l);
  }
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  std::vector<QXYSeries*> qs;
  // The old chart is deleted below together with its series, so the pointer into it goes first.
  Chart->Referentie = nullptr;
  for (size_t i = 0; i < grafiek_.Series.size(); ++i) {
    const TGrafiekSerie& s = grafiek_.Series[i];
    QXYSeries* q = s.Puntserie ? static_cast<QXYSeries*>(new QScatterSeries()) : new QLineSeries();
    q->setName(QS(s.Titel));
    for (const TStroomTijdPunt& p : s.Punten) q->append(p.I, p.T);
    chart->addSeries(q);
    // A series can be attached to an axis only once both belong to the same chart, hence after
    // addAxis and addSeries.
    q->attachAxis(x);
    q->attachAxis(y);
    q->setColor(ToQColor(s.Kleur));
    if (!s.Puntserie) {
      QPen pen(q->color());
      pen.setWidth(s.Dikte);
      pen.setStyle(AlsQtPen(s.Pen));
      q->setPen(pen);
    } else {
      static_cast<QScatterSeries*>(q)->setMarkerSize(9);
    }
    // All curves share the two axes, so any of them can serve for mapping between values and
    // pixels; the first one is kept for that.
    if (!Chart->Referentie) Chart->Referentie = q;
    qs.push_back(q);
  }
  if (Arcering->isChecked()) {
    static constexpr Qt::BrushStyle kArcering[3] = {Qt::BDiagPattern, Qt::FDiagPattern, Qt::DiagCrossPattern};
    int n = 0;
    for (auto [a, b] : grafiek_.HatchSeriesIndices) {
      // The pairs are indexes into grafiek_.Series, and qs runs parallel to it. A pair with a
      // negative or too large index is passed over.
      if (a < 0 || b < 0 || static_cast<size_t>(std::max(a, b)) >= qs.size()) continue;
      auto* boven = new QLineSeries();
      auto* onder = new QLineSeries();
      // The area gets lines of its own with the same points, so the drawn curves keep their own
      // pens and legend items.
      boven->append(qs[a]->points());
      onder->append(qs[b]->points());
      auto* vlak = new QAreaSeries(boven, onder);
      vlak->setPen(Qt::NoPen);
      // The three patterns take turns, counted over the pairs really drawn: the fourth hatched
      // area looks like the first, apart from its colour.
      vlak->setBrush(QBrush(qs[a]->color(), kArcering[n++ % 3]));
      chart->addSeries(vlak);
      vlak->attachAxis(x);
      vlak->attachAxis(y);
      for (QLegendMarker* m : chart->legend()->markers(vlak)) m->setVisible(false);
    }
  }
  QFont legenda = chart->legend()->font();
  legenda.setPointSize(Lettergrootte->value());
  chart->legend()->setFont(legenda);
  PasLegendaAanSeries(Legenda, grafiek_.Series.size());
  QChart* oud = Chart->chart();
  Chart->setChart(chart);
  // QChartView does not delete the chart it is relieved of, so that is done here, after the new
  // one has taken its place.
  delete oud;
  const QList<QLegendMarker*> markers = chart->legend()->markers();
  // The hatched areas were added after all curves, so their markers come last. The first qs.size()
  // markers thus match the series by index, and the bound leaves out the areas.
  for (int i = 0; i < markers.size() && i < static_cast<int>(qs.size()); ++i) {
    QLegendMarker* m = markers[i];
    if (Legenda.bCustomLegend) {
      // The window draws the legend: the chart's own keeps its room but vanishes under it.
      m->setLabelBrush(Qt::transparent);
      m->setBrush(Qt::transparent);
      m->setPen(Qt::NoPen);
    } else {
      // Queued: the editor's answer redraws the chart, which must not go while its legend is
      // still handling the click.
      connect(
          m, &QLegendMarker::clicked, this,
          [this, i] {
            if (!Marks.bMarkClicked) LegendaItemBewerken(i);
          },
          Qt::QueuedConnection);
    }
  }
  MarksVerwijderen->setVisible(!grafiek_.Markeringen.empty());
}

void TBeveiligingenForm::Afdrukken() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!ChoosePrinter(printer, this)) return;
  PrintOnChosenPrinter(printer, [this](QPrinter& printed) {
    QPainter p;
    if (!p.begin(&printed)) {
      UI().MessageDlg(Vertaal("Afdrukken is niet gelukt."), TMsgDlgType::mtError, mbOK);
      return false;
    }
    // Rendering the view, not the chart alone, takes drawForeground along, so that marks, the
    // custom legend and voltage labels reach the paper as well.
    Chart->render(&p);
    return p.end();
  });
}

void TBeveiligingenForm::Kopieren() { QGuiApplication::clipboard()->setPixmap(Chart->grab()); }

// Compares the working copies with the network's own list by position. Empty entries in that list
// do not count: A, empty, B equals the copies A, B. A removed copy shows up as a difference on the
// way or as running out, an added one in the count at the end. The tick for plotting counts as a
// change too.
bool TBeveiligingenForm::EditsWijkenAf() const {
  const TNetwerk* n = grafiek_.ThisNetwerk;
  if (!n) return false;
  size_t i = 0;
  for (const TEigenKarakteristiek* e : n->EigenKarakteristiekLijst) {
    if (!e) continue;
    if (i >= grafiek_.EditEigenKarakteristieken.size()) return true;
    const TEigenKarakteristiek& w = grafiek_.EditEigenKarakteristieken[i++];
    if (w.Naam != e->Naam || w.Unom != e->Unom || w.VasteTijd != e->VasteTijd || w.I != e->I || w.T != e->T ||
        w.Plotten != e->Plotten)
      return true;
  }
  return i != grafiek_.EditEigenKarakteristieken.size();
}

// Sees a voltage that is typed but not yet taken over: the edit hands its value on when it is
// left, and the close box need not make that happen. Text that gives no usable value also counts
// as different.
bool TBeveiligingenForm::UnomWijktAf() {
  const TEigenKarakteristiek* e = Bewerkte();
  double u = 0;
  const TEditStatus status = Unom->EvaluateText(u);
  return e && ((status != TEditStatus::Unchanged && status != TEditStatus::Changed) || u != e->Unom);
}

bool TBeveiligingenForm::NeemUnomOver() {
  TEigenKarakteristiek* e = Bewerkte();
  // Without a characteristic in the editor there is nothing to take over, and that is no failure;
  // false means that the voltage was refused.
  if (!e) return true;
  if (!Unom->CheckValue()) return false;
  e->Unom = Unom->ReadValue();
  return true;
}

// Gives the first row, counted from 0, that is filled in but is not a point, or -1. A wholly empty
// row is fine. A row with 100 and an empty second cell is returned with column 1. The column is
// written only when a row is found.
int TBeveiligingenForm::OngeldigePuntRij(int* kolom) const {
  for (int r = 0; r < Punten->rowCount(); ++r) {
    bool gevuld = false;
    for (int k = 0; k < 2; ++k) {
      const QTableWidgetItem* cel = Punten->item(r, k);
      gevuld = gevuld || (cel && !cel->text().trimmed().isEmpty());
    }
    if (!gevuld) continue;
    for (int k = 0; k < 2; ++k) {
      double v = 0;
      const QTableWidgetItem* cel = Punten->item(r, k);
      // Both cells must hold a finite number, the same test NeemPuntenOver uses to accept a point.
      if (cel && TryParseFloatText(cel->text().toStdString(), v) && std::isfinite(v)) continue;
      if (kolom) *kolom = k;
      return r;
    }
  }
  return -1;
}

bool TBeveiligingenForm::PuntenGeldig() {
  int kolom = 0;
  const int r = OngeldigePuntRij(&kolom);
  if (r < 0) return true;
  // The row is shown, with the cursor on what is to be mended.
  Paginas->setCurrentIndex(1);
  Punten->setCurrentCell(r, kolom);
  Punten->setFocus();
  // Rows count from 0 in the code and from 1 in the message, as in the grid.
  UI().MessageDlg(DoubleEditErrorText(Vertaal("Punt") + " " + std::to_string(r + 1), TEditStatus::Invalid, {}),
                  TMsgDlgType::mtError, mbCancel);
  return false;
}

bool TBeveiligingenForm::InvoerGeldig() {
  // Whether or not the editor holds a characteristic: what is typed there is said before the
  // window goes, not dropped.
  if (!Unom->CheckValue()) return false;
  return PuntenGeldig();
}

void TBeveiligingenForm::Sluiten() {
  // Escape and "Sluiten" keep what the editor holds: a refused voltage or point keeps the window
  // open.
  if (!InvoerGeldig() || !NeemUnomOver()) return;
  // Reached only after both checks, so refused input leaves the network untouched.
  CommitEigenKarakteristieken(grafiek_);
  sluitBevestigd_ = true;
  accept();
}

void TBeveiligingenForm::reject() { Sluiten(); }

// The window's own close box asks before it drops edited characteristics, or what the editor
// holds that is no value (QDialog's own close would run reject, which is "Sluiten" here).
void TBeveiligingenForm::closeEvent(QCloseEvent* event) {
  // With nothing changed no question is asked, and this value closes the window without
  // committing.
  TModalResult antwoord = mrNo;
  double u = 0;
  const bool ongeldig = Unom->EvaluateText(u) == TEditStatus::Invalid || OngeldigePuntRij() >= 0;
  if (EditsWijkenAf() || UnomWijktAf() || ongeldig)
    antwoord = UI().MessageDlg(Vertaal("De eigen karakteristieken zijn gewijzigd. Wijzigingen bewaren?"),
                               TMsgDlgType::mtConfirmation, mbYesNoCancel);
  // If what was typed is refused, the yes becomes a cancel: the window stays and the user can mend
  // it.
  if (antwoord == mrYes && (!InvoerGeldig() || !NeemUnomOver())) antwoord = mrCancel;
  if (antwoord == mrYes) {
    CommitEigenKarakteristieken(grafiek_);
    sluitBevestigd_ = true;
    done(QDialog::Accepted);
  } else if (antwoord == mrNo) {
    grafiek_.bEigenKarakteristiekenGewijzigd = false;
    done(QDialog::Rejected);
  } else {
    event->ignore();
    return;
  }
  event->accept();
}

void TBeveiligingenForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  sluitBevestigd_ = false;
}

// Labels for other voltages need one chosen voltage to convert from and at least one other level
// to convert to.
bool TBeveiligingenForm::SpanningsLabelsAan() const {
  return UlabelsCheckBox && UlabelsCheckBox->isChecked() && ZelfdeSpanning->isChecked() &&
         grafiek_.Spanningen.size() > 1;
}

// Gives the pixel in the view for a point in amperes and seconds, rounded to whole pixels. Without
// a curve it returns an empty point, so callers that draw should not run then; drawForeground sees
// to that.
TPixelPoint TBeveiligingenForm::NaarScherm(TStroomTijdPunt p) const {
  if (!Chart->Referentie) return {};
  const QPointF s = Chart->chart()->mapToPosition(QPointF(p.I, p.T), Chart->Referentie);
  return {static_cast<int32_t>(std::lround(s.x())), static_cast<int32_t>(std::lround(s.y()))};
}

// Finds where a title was drawn: 0 is the chart's title, 1 that of the current axis, 2 that of the
// time axis. The result is empty if the title has no text or is not drawn, as with the current
// axis under voltage labels.
QRectF TBeveiligingenForm::TitelVak(int soort) const {
  QChart* c = Chart->chart();
  const QRectF plot = c->plotArea();
  // The chart draws its titles as text items: the one above the plot is the title, the one below
  // it the current axis's, the turned one left of it the time axis's.
  auto vlak = [](QString t) { return t.replace(QChar(0x2028), '\n').replace(QChar(0x2029), '\n').trimmed(); };
  QString gezocht;
  if (soort == 0) {
    QStringList r;
    for (const std::string& regel : MemoRegels(grafiek_.Titel)) r << QS(regel);
    gezocht = r.join('\n');
  } else {
    gezocht = soort == 1 ? QS(grafiek_.StroomAsTitel) : QS(grafiek_.TijdAsTitel);
    if (soort == 1 && SpanningsLabelsAan()) return {};
  }
  if (gezocht.trimmed().isEmpty()) return {};
  QList<QGraphicsItem*> open = c->childItems();
  while (!open.isEmpty()) {
    QGraphicsItem* item = open.takeFirst();
    // The children join the back of the queue, so the search covers items at any depth.
    open += item->childItems();
    auto* tekst = dynamic_cast<QGraphicsTextItem*>(item);
    if (!tekst || !tekst->isVisible() || vlak(tekst->toPlainText()) != vlak(gezocht)) continue;
    const QRectF r = tekst->sceneBoundingRect();
    // Titles may have the same text, so the place decides, with one pixel of slack. The time
    // axis's title is turned, which shows in a box taller than it is wide.
    const bool goed = soort == 0 ? r.bottom() <= plot.top() + 1
                      : soort == 1 ? r.top() >= plot.bottom() - 1
                                   : r.right() <= plot.left() + 1 && r.height() > r.width();
    if (goed) return r;
  }
  return {};
}

// Settles what a press hits, in this order: a mark, a legend item, a curve, an axis title, the
// chart's title. If it hit none of them, a right press readies the menu and a left press may start
// a zoom. Returns true just for that last case, upon which the view hands the press to QChartView.
bool TBeveiligingenForm::Chart1MouseDown(int32_t x, int32_t y, Qt::MouseButton knop) {
  const bool links = knop == Qt::LeftButton;
  const int32_t mark = MarkPress(Marks, grafiek_, x, y, links);
  bool legenda = false;
  if (mark < 0) {
    const int32_t p = LegendItemAt(Legenda, x, y);
    if (p >= 0) {
      legenda = true;
      LegendaItemBewerken(p);
    }
  }
  bSeriesClicked = false;
  iClickedSeries = iValueIndex = -1;
  for (size_t s = 0; s < grafiek_.Series.size(); ++s) {
    const int32_t k = SeriesPointAt(grafiek_.Series[s], [this](TStroomTijdPunt p) { return NaarScherm(p); }, x, y);
    if (k < 0) continue;
    bSeriesClicked = true;
    iClickedSeries = static_cast<int32_t>(s);
    iValueIndex = k;
    // The place of the press is kept because Chart1MouseUp sets the mark there, not where the
    // button is let go.
    Xclick_series = x;
    Yclick_series = y;
    CustomOnClickSeries(iClickedSeries, k, knop, false, x, y);
  }
  bool titel = false;
  if (mark < 0 && !legenda && !bSeriesClicked) {
    for (int soort : {1, 2}) {
      const QRectF r = TitelVak(soort);
      // After one title has been handled the other is skipped, so a press asks one question at
      // most. The chart may also have been replaced by then.
      if (titel || r.isEmpty() || !(x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom())) continue;
      titel = true;
      std::string tekst = soort == 1 ? grafiek_.StroomAsTitel : grafiek_.TijdAsTitel;
      if (UI().InputQuery(Vertaal(soort == 1 ? "X-astitel aanpassen" : "Y-astitel aanpassen"),
                          Vertaal(soort == 1 ? "Nieuwe X-astitel" : "Nieuwe Y-astitel"), tekst)) {
        (soort == 1 ? grafiek_.StroomAsTitel : grafiek_.TijdAsTitel) = tekst;
        Teken();
      }
    }
    const QRectF r = TitelVak(0);
    if (!titel && !r.isEmpty() && r.contains(QPointF(x, y))) {
      titel = true;
      TitelBewerken();
    }
  }
  MenuBijRechtsklik = knop == Qt::RightButton && mark < 0 && !legenda && !bSeriesClicked && !titel;
  // The rubber-band zoom, only from inside the plotted ranges.
  bZoom = false;
  if (mark >= 0 || legenda || bSeriesClicked || titel || !links) return false;
  const QPointF w = Chart->chart()->mapToValue(QPointF(x, y), Chart->Referentie);
  const TAsLimieten& l = grafiek_.Limieten;
  bZoom = Chart->Referentie && w.x() >= l.Imin && w.x() <= l.Imax && w.y() >= l.Tmin && w.y() <= l.Tmax;
  // The same flag tells mouseReleaseEvent to let QChartView finish the band and then to call
  // EindeZoom.
  return bZoom;
}

// Lights up legend items of the custom legend and moves a dragged mark. Both are painted in the
// foreground, so a repaint of the view is enough and the chart need not be made again.
void TBeveiligingenForm::Chart1MouseMove(int32_t x, int32_t y) {
  bool opnieuw = false;
  if (Legenda.bCustomLegend && !Marks.bMoveMark) {
    // Over a curve its legend item lights up; else the item under the mouse.
    int32_t onder = -1;
    for (size_t s = 0; s < grafiek_.Series.size() && onder < 0; ++s)
      if (SeriesPointAt(grafiek_.Series[s], [this](TStroomTijdPunt p) { return NaarScherm(p); }, x, y) >= 0)
        onder = static_cast<int32_t>(s);
    if (onder >= 0) {
      // Legend items can stand in another order than the series, so the index of the curve is
      // turned into a position in the legend.
      const int32_t p = LegendPositie(Legenda, onder);
      // Repaints only on a change; otherwise every move along a curve would paint the whole view
      // again.
      opnieuw = p != Legenda.iSelLegendItem || !Legenda.bSeriesSelected;
      Legenda.iSelLegendItem = p;
      Legenda.bSeriesSelected = true;
    } else {
      if (Legenda.bSeriesSelected) {
        Legenda.bSeriesSelected = false;
        Legenda.iSelLegendItem = -1;
        opnieuw = true;
      }
      // LegendHover stands before the or on purpose: behind it, the call would be skipped whenever
      // a repaint was already due.
      opnieuw = LegendHover(Legenda, x, y) || opnieuw;
    }
  }
  if (MarkMove(Marks, x, y)) opnieuw = true;
  if (opnieuw) Chart->viewport()->update();
}

void TBeveiligingenForm::Chart1MouseLeave() {
  // Nothing was lit, so leaving the view needs no repaint.
  if (Legenda.iSelLegendItem == -1) return;
  Legenda.iSelLegendItem = -1;
  Legenda.bSeriesSelected = false;
  Chart->viewport()->update();
}

// Ends a press. A release that belongs to a mark opens its editor and does not also count as a
// click on a curve; otherwise a click on a curve is passed on with the place and point of its
// press.
void TBeveiligingenForm::Chart1MouseUp(int32_t x, int32_t y, Qt::MouseButton knop) {
  bool sleepte = false;
  const int32_t i = MarkRelease(Marks, x, y, knop == Qt::LeftButton, sleepte);
  if (sleepte) {
    if (i >= 0) MarkBewerken(i);
  } else if (bSeriesClicked) {
    bSeriesClicked = false;
    CustomOnClickSeries(iClickedSeries, iValueIndex, knop, true, Xclick_series, Yclick_series);
  }
  Chart->viewport()->update();
}

// Called at the press and again at the release. A left button sets a mark at the release, a right
// button edits the legend item at the press; the other two combinations do nothing but repaint.
void TBeveiligingenForm::CustomOnClickSeries(int32_t s, int32_t k, Qt::MouseButton knop, bool bMouseUp, int32_t x,
                                             int32_t y) {
  // The right button edits the curve's legend item at the press; its release belongs to the
  // dialog that press opened.
  if (knop == Qt::RightButton && !bMouseUp) LegendaItemBewerken(LegendPositie(Legenda, s));
  if (knop == Qt::LeftButton && bMouseUp && Chart->Referentie) {
    // The mark gets its place both in values and in pixels; the values follow from the pixel at
    // the press.
    const QPointF w = Chart->chart()->mapToValue(QPointF(x, y), Chart->Referentie);
    if (AddMark(grafiek_, s, k, w.x(), w.y(), x, y, grafiek_.LaatsteMarkTekstKleur, grafiek_.LaatsteMarkAchtergrond))
      MarksVerwijderen->setVisible(true);
  }
  Chart->viewport()->update();
}

void TBeveiligingenForm::LegendaItemBewerken(int32_t p) {
  const int32_t n = static_cast<int32_t>(grafiek_.Series.size());
  if (p < 0 || p >= n) return;
  // With the custom legend a position may show any series: if LegendSeriesIndex holds 2 at
  // position 0, editing the first item changes the third curve. In the chart's own legend position
  // and index are equal.
  const int32_t s = Legenda.bCustomLegend ? Legenda.LegendSeriesIndex.at(p) : p;
  const TGrafiekSerie& serie = grafiek_.Series[s];
  const TColor lijn = serie.Kleur;
  const TColor tekst = Legenda.bCustomLegend ? Legenda.LegendFontColors.at(p) : 0;
  TMultiLineInputForm& f = TMultiLineInputForm::Instance();
  f.SetupLegendItem(p, n, serie.Titel, tekst, lijn, serie.Pen);
  if (!f.Uitvoeren()) return;
  int32_t regels = 1, q2 = p;
  std::string titel;
  TColor tekstKleur = 0, lijnKleur = 0;
  TGrafiekPen pen = TGrafiekPen::Doorgetrokken;
  // Gives back the new position in q2 next to texts and colours; PasLegendaItemAan gets it
  // together with the old position p.
  f.GetOutLegendItem(regels, titel, q2, tekstKleur, lijnKleur, pen);
  PasLegendaItemAan(Legenda, grafiek_, p, regels, titel, q2, tekstKleur, lijnKleur, pen);
  // Title, colour and line style sit in the QChart's series, so a repaint would not show the
  // change.
  Teken();
}

void TBeveiligingenForm::TitelBewerken() {
  // A press that picked up a mark lying over the title is meant for the mark.
  if (Marks.bMarkClicked) return;
  TMultiLineInputForm& f = TMultiLineInputForm::Instance();
  f.SetupPlotTitle(Vertaal("Grafiektitel aanpassen"), Vertaal("Nieuwe titel:"), MemoRegels(grafiek_.Titel),
                   grafiek_.TitelKleur);
  if (!f.Uitvoeren()) return;
  // The chosen colour is written straight into grafiek_ through the argument.
  const std::vector<std::string> regels = f.GetOutPlotTitle(grafiek_.TitelKleur);
  grafiek_.Titel.clear();
  // The lines A and B become A, a line break and B, with none at the end; MemoRegels takes them
  // apart again in Teken and TitelVak.
  for (size_t i = 0; i < regels.size(); ++i) grafiek_.Titel += (i ? "\r\n" : "") + regels[i];
  Teken();
}

// Edits a mark's text and colours, or removes it. The device behind the curve is looked up step by
// step with each index checked; if a step fails the dialog gets no device. There is no redraw
// here: Chart1MouseUp repaints the view afterwards.
void TBeveiligingenForm::MarkBewerken(int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= grafiek_.Markeringen.size()) return;
  const TGrafiekMarkering& m = grafiek_.Markeringen[i];
  const TSecundair* apparaat = nullptr;
  TBeveiligingSoort soort = bsGeen;
  bool stroom2 = false;
  if (m.Serie >= 0 && static_cast<size_t>(m.Serie) < grafiek_.Series.size()) {
    const TGrafiekSerie& s = grafiek_.Series[m.Serie];
    const TNetwerk* n = grafiek_.ThisNetwerk;
    if (n && s.SecundairAanwezig && s.SecundairLijstIndex >= 0 &&
        static_cast<size_t>(s.SecundairLijstIndex) < n->SecundairLijst.size())
      apparaat = n->SecundairLijst[s.SecundairLijstIndex];
    soort = s.BeveiligingSoort;
    stroom2 = s.Stroom2;
  }
  TMultiLineInputForm& f = TMultiLineInputForm::Instance();
  f.SetupMark(i, m.Tekst, m.TekstKleur, m.Achtergrond, apparaat, soort, stroom2);
  if (!f.Uitvoeren()) return;
  TColor tekstKleur = 0, achtergrond = 0xFFFFFF;
  bool weg = false;
  const std::string tekst = f.GetOutMarkText(tekstKleur, achtergrond, weg);
  // The reference m points into the list this call may shorten, so it must not be used from here
  // on.
  PasMarkAan(grafiek_, i, tekstKleur, achtergrond, tekst, weg);
  MarksVerwijderen->setVisible(!grafiek_.Markeringen.empty());
}

// Turns the ranges QChartView has just zoomed to into typed limits, so that they survive the next
// Teken, which makes new axes.
void TBeveiligingenForm::EindeZoom() {
  bZoom = false;
  const QList<QAbstractAxis*> x = Chart->chart()->axes(Qt::Horizontal), y = Chart->chart()->axes(Qt::Vertical);
  auto* ix = x.isEmpty() ? nullptr : qobject_cast<QLogValueAxis*>(x.front());
  auto* ty = y.isEmpty() ? nullptr : qobject_cast<QLogValueAxis*>(y.front());
  if (!ix || !ty) return;
  const TAsLimieten& l = grafiek_.Limieten;
  // The axes still have exactly the ranges Teken gave them, including its minimum of one decade.
  // Compared with the bare Imax, a plain click would pass for a zoom whenever that minimum
  // applies.
  if (ix->min() == l.Imin && ix->max() == std::max(l.Imax, l.Imin * 10) && ty->min() == l.Tmin &&
      ty->max() == std::max(l.Tmax, l.Tmin * 10))
    return;  // a click, no rubber band
  // The zoomed ranges become the typed limits: the handler of the automatic limits reads
  // them from the axes and redraws.
  if (AutoGrenzen->isChecked()) {
    // Unticking sends toggled, which runs AutoGrenzenClick.
    AutoGrenzen->setChecked(false);
  } else {
    const QSignalBlocker stil(AutoGrenzen);
    // The box is already unticked, so no signal would come, and the handler is called directly.
    AutoGrenzenClick();
  }
}

// Paints, in this order, the custom legend, the marks and the voltage labels, so that later ones
// lie over earlier ones. It works from the state at that moment, which is why a repaint is enough
// after a change to Marks or to the lit legend item.
void TBeveiligingenForm::Chart1AfterDraw(QPainter& painter) {
  // Drawn in the view's pixels, also when the view is rendered onto a printer or a PDF page.
  TQtCanvas canvas(painter, Chart->logicalDpiY());
  QChart* c = Chart->chart();
  canvas.SetFontName(Chart->font().family().toStdString());
  const TNaarScherm naar = [this](TStroomTijdPunt p) { return NaarScherm(p); };
  const TColor kader = FromQColor(c->legend()->borderColor());
  const int32_t letter = Lettergrootte->value();
  if (Legenda.bCustomLegend) {
    const QRectF r = c->legend()->geometry();
    const TPixelRect vak{static_cast<int32_t>(r.left()), static_cast<int32_t>(r.top()) + 4,
                         static_cast<int32_t>(r.right()) - 2, static_cast<int32_t>(r.bottom())};
    const QBrush achter = c->backgroundBrush();
    DrawCustomLegend(canvas, Legenda, grafiek_, vak, letter, Dikte->value(),
                     achter.style() == Qt::SolidPattern ? FromQColor(achter.color()) : 0xFFFFFF, kader);
  }
  if (Marks.bMoveMark) {
    const QRect v = Chart->viewport()->rect();
    // QRect counts its right and bottom edges as the last pixel inside: a view 800 wide has right
    // 799, and the added 1 makes it 800.
    PlaatsVersleepteMark(Marks, grafiek_, {v.left(), v.top(), v.right() + 1, v.bottom() + 1});
    DrawDraggedMark(canvas, grafiek_, Marks.iMarkMove, naar, kader);
    DrawMarks(canvas, grafiek_, naar, letter, kader, Marks.iMarkMove);
  } else {
    DrawMarks(canvas, grafiek_, naar, letter, kader);
  }
  if (SpanningsLabelsAan()) {
    double Uref = 0;
    TryParseFloatText(Spanning->currentText().toStdString(), Uref);
    std::vector<double> andere;
    for (size_t i = 0; i < grafiek_.Spanningen.size(); ++i) {
      // The chosen voltage is passed on its own as Uref, so only the other levels are gathered
      // here.
      if (static_cast<int32_t>(i) == Spanning->currentIndex()) continue;
      double u = 0;
      TryParseFloatText(grafiek_.Spanningen[i], u);
      andere.push_back(u);
    }
    const TAsLimieten& l = grafiek_.Limieten;
    const QRectF plot = c->plotArea();
    const QRectF lr = c->legend()->isVisible() ? c->legend()->geometry() : QRectF();
    const TPixelRect legenda = Legenda.bCustomLegend ? Legenda.NewRectLegend
                                                     : TPixelRect{static_cast<int32_t>(lr.left()), static_cast<int32_t>(lr.top()),
                                                                  static_cast<int32_t>(lr.right()), static_cast<int32_t>(lr.bottom())};
    // The currents are converted for the same range the axis has. For the horizontal place only X
    // counts, so any time on the axis would do. The labels start 4 pixels below the plot, in the
    // margin Teken left free.
    DrawSpanningsLabels(canvas, SpanningsLabels(l.Imin, std::max(l.Imax, l.Imin * 10), Uref, andere),
                        [this](double I) { return NaarScherm({I, grafiek_.Limieten.Tmin}).X; },
                        static_cast<int32_t>(plot.bottom()) + 4, legenda, letter);
  }
}

// Finds the working copy whose name is in the box, without regard to letter case: "motor" and
// "MOTOR" are the same one. Null means the name is not added yet. The pointer goes into a vector
// and is no longer valid after a characteristic is added or removed.
TEigenKarakteristiek* TBeveiligingenForm::Bewerkte() {
  const std::string naam = Utf8UpperCase(Naam->currentText().toStdString());
  for (TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken)
    if (Utf8UpperCase(e.Naam) == naam) return &e;
  return nullptr;
}

void TBeveiligingenForm::VulTePlotten() {
  // Without the blocker, making an item checkable would already send itemChanged. The handler
  // would then read the box as unticked and clear Plotten before the line below can use it.
  const QSignalBlocker stil(TePlotten);
  TePlotten->clear();
  for (const TEigenKarakteristiek& e : grafiek_.EditEigenKarakteristieken) {
    auto* item = new QListWidgetItem(QS(e.Naam), TePlotten);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.Plotten ? Qt::Checked : Qt::Unchecked);
  }
}

// Shows a characteristic in the editor; an index outside the list empties it for a new one. The
// signals are blocked, for otherwise the first cell set would have NeemPuntenOver replace the
// stored points with a half-filled grid.
void TBeveiligingenForm::KiesKarakteristiek(int index) {
  const QSignalBlocker stil(Punten);
  const QSignalBlocker stil2(VasteTijd);
  Punten->clearContents();
  // -1 means that the grid belongs to no characteristic yet, so the handler of the name box does
  // not hold on to it.
  getoond_ = -1;
  if (index < 0 || static_cast<size_t>(index) >= grafiek_.EditEigenKarakteristieken.size()) {
    if (Naam->currentIndex() >= 0 || index < 0) Naam->setCurrentIndex(-1);
    UnomVanGrafiek();
    VasteTijd->setChecked(false);
    Punten->setRowCount(19);
    return;
  }
  const TEigenKarakteristiek& e = grafiek_.EditEigenKarakteristieken[index];
  getoond_ = index;
  Naam->setCurrentIndex(index);
  Unom->WriteValue(e.Unom);
  VasteTijd->setChecked(e.VasteTijd);
  // Only whole points are shown, should the two lists differ in length.
  const size_t n = std::min(e.I.size(), e.T.size());
  // At least 19 rows, so there is room to type: 5 points give 19 rows, 25 points give 25.
  Punten->setRowCount(static_cast<int>(std::max<size_t>(19, n)));
  for (size_t k = 0; k < n; ++k) {
    Punten->setItem(static_cast<int>(k), 0, new QTableWidgetItem(QS(FormatFloatAuto(e.I[k]))));
    Punten->setItem(static_cast<int>(k), 1, new QTableWidgetItem(QS(FormatFloatAuto(e.T[k]))));
  }
}

// Sets the voltage edit to the one the chart shows; if that text is no number the edit keeps its
// value.
void TBeveiligingenForm::UnomVanGrafiek() {
  double u = 0;
  if (TryParseFloatText(Spanning->currentText().toStdString(), u)) Unom->WriteValue(u);
}

void TBeveiligingenForm::NeemPuntenOver() {
  TEigenKarakteristiek* e = Bewerkte();
  if (!e) return;
  e->I.clear();
  e->T.clear();
  for (int r = 0; r < Punten->rowCount(); ++r) {
    const QTableWidgetItem* a = Punten->item(r, 0);
    const QTableWidgetItem* b = Punten->item(r, 1);
    double I = 0, T = 0;
    if (a && b && TryParseFloatText(a->text().toStdString(), I) && TryParseFloatText(b->text().toStdString(), T) &&
        std::isfinite(I) && std::isfinite(T)) {
      e->I.push_back(I);
      e->T.push_back(T);
    }
  }
}

void TBeveiligingenForm::VoegKarakteristiekToe() {
  const std::string naam = Naam->currentText().toStdString();
  if (naam.empty()) {
    UI().MessageDlg(Vertaal("Naam van karakteristiek mag niet leeg zijn!") + "\r\n" + Vertaal("Vul de naam in."),
                    TMsgDlgType::mtError, mbOK);
    return;
  }
  if (Bewerkte()) return;  // a name differing only in letter case is the same characteristic
  if (!Unom->CheckValue()) return;  // said; nothing is added at another voltage
  TEigenKarakteristiek e;
  e.Naam = naam;
  e.Unom = Unom->ReadValue();
  e.VasteTijd = VasteTijd->isChecked();
  // It must be in the list, and its name in the box, before NeemPuntenOver runs, as that finds its
  // target by name. The new item goes to the end of both lists, which keeps the indexes equal.
  grafiek_.EditEigenKarakteristieken.push_back(e);
  Naam->addItem(QS(naam));
  Naam->setCurrentIndex(Naam->count() - 1);
  getoond_ = Naam->count() - 1;
  NeemPuntenOver();
  VulTePlotten();
}

// Removes the characteristic named in the box from the working copies and the name box, at the
// same index in both. A name that was not added yet is just cleared from the editor.
void TBeveiligingenForm::VerwijderKarakteristiek() {
  TEigenKarakteristiek* e = Bewerkte();
  int i = -1;
  if (e) {
    // The vector lies in one piece, so the difference of pointers is the index. It is taken before
    // erase, after which e no longer points to this characteristic.
    i = static_cast<int>(e - grafiek_.EditEigenKarakteristieken.data());
    grafiek_.EditEigenKarakteristieken.erase(grafiek_.EditEigenKarakteristieken.begin() + i);
    Naam->removeItem(i);
    VulTePlotten();
  }
  const int n = Naam->count();
  // The next one takes the place of the removed one. Of three, removing index 1 shows the former
  // third, now at 1; removing index 2 leaves two, so i equals n and index 1 is shown. With none
  // left, or none found, the editor is emptied.
  KiesKarakteristiek(n == 0 ? -1 : i == n ? i - 1 : i);
}

// ---- The points grid ----

void TBeveiligingenForm::KopieerPunten() {
  // The selected block as lines of cells separated by TAB.
  const QList<QTableWidgetSelectionRange> bereiken = Punten->selectedRanges();
  if (bereiken.isEmpty()) return;
  // Of several separate selections only the first is copied.
  const QTableWidgetSelectionRange& b = bereiken.front();
  QStringList regels;
  for (int r = b.topRow(); r <= b.bottomRow(); ++r) {
    QStringList cellen;
    for (int k = b.leftColumn(); k <= b.rightColumn(); ++k) {
      const QTableWidgetItem* item = Punten->item(r, k);
      cellen << (item ? item->text() : QString());
    }
    regels << cellen.join('\t');
  }
  // The last line is closed too; PlakPunten drops the empty line that follows from it.
  QGuiApplication::clipboard()->setText(regels.join("\r\n") + "\r\n");
}

// Pastes lines of cells separated by TAB, starting at the current cell or, if there is none, at
// the top left. Text goes in as it is, also when it is no number; the checks on points catch that
// later.
void TBeveiligingenForm::PlakPunten() {
  QString tekst = QGuiApplication::clipboard()->text();
  // The pair has to be replaced before the single return, or each line end of two characters would
  // become two lines.
  tekst.replace("\r\n", "\n").replace('\r', '\n');
  QStringList regels = tekst.split('\n');
  while (!regels.isEmpty() && regels.back().isEmpty()) regels.pop_back();
  if (regels.isEmpty()) return;
  const int r0 = std::max(0, Punten->currentRow()), k0 = std::max(0, Punten->currentColumn());
  // Rows that do not fit are added; columns beyond the two are left out.
  if (r0 + regels.size() > Punten->rowCount()) Punten->setRowCount(r0 + static_cast<int>(regels.size()));
  {
    // One NeemPuntenOver after the last cell replaces a call for each cell, which would read the
    // rows half pasted.
    const QSignalBlocker stil(Punten);
    for (int i = 0; i < regels.size(); ++i) {
      // An empty line in the middle still gives one empty cell, which clears the cell it lands on.
      const QStringList cellen = regels[i].split('\t');
      for (int j = 0; j < cellen.size() && k0 + j < Punten->columnCount(); ++j)
        Punten->setItem(r0 + i, k0 + j, new QTableWidgetItem(cellen[j].trimmed()));
    }
  }
  NeemPuntenOver();
}

void TBeveiligingenForm::VerwijderPuntRijen() {
  std::vector<int> rijen;
  for (const QModelIndex& i : Punten->selectionModel()->selectedIndexes()) rijen.push_back(i.row());
  std::sort(rijen.begin(), rijen.end());
  // A row selected across both columns comes up twice and must be removed once.
  rijen.erase(std::unique(rijen.begin(), rijen.end()), rijen.end());
  if (rijen.empty()) return;
  {
    const QSignalBlocker stil(Punten);
    // From the bottom up, so the numbers still to come stay right: with rows 2 and 5, removing 2
    // first would turn 5 into 4.
    for (auto r = rijen.rbegin(); r != rijen.rend(); ++r) Punten->removeRow(*r);
  }
  // The cursor on the first column where the first of them was.
  Punten->clearSelection();
  // If the last rows were removed, the cursor goes to the row that is now last.
  if (Punten->rowCount() > 0) Punten->setCurrentCell(std::min(rijen.front(), Punten->rowCount() - 1), 0);
  NeemPuntenOver();
}

bool TBeveiligingenForm::eventFilter(QObject* object, QEvent* event) {
  if (object == Punten && event->type() == QEvent::KeyPress) {
    const auto* toets = static_cast<QKeyEvent*>(event);
    if (toets->key() == Qt::Key_Delete) {  // a cell's own editor keeps its Delete
      VerwijderPuntRijen();
      return true;
    }
    // Enter ends a cell's edit (its editor has done so) and goes no further.
    if (toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter) return true;
  }
  if (object == Naam && event->type() == QEvent::FocusOut) {
    // Leaving the name box while there is no characteristic at all adds the one typed.
    const auto reden = static_cast<QFocusEvent*>(event)->reason();
    // The reasons listed are those of really going elsewhere. Opening the box's own list or
    // switching to another window has a different reason and adds nothing.
    const bool weg = reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason || reden == Qt::MouseFocusReason ||
                     reden == Qt::ShortcutFocusReason || reden == Qt::OtherFocusReason;
    // An empty name would bring a message, so a hidden window and the program's own move to the
    // grid are left out. Once there is a characteristic, the add button is the way to make
    // another.
    if (weg && !naarPunten_ && isVisible() && grafiek_.EditEigenKarakteristieken.empty()) VoegKarakteristiekToe();
  }
  return QDialog::eventFilter(object, event);
}

}  // namespace wexa
