/*
 * A settings dialog for the harmonic load flow, and a chart window that shows the spectra of
 * nodes, branches and elements on three tabs. The settings go in through SetUp and come back
 * through Getout, with accept holding the dialog open while a percentage is wrong. The chart
 * window only remembers its network, sheet and calculation kind in Setup; the spectra are
 * collected when it is shown and dropped when it is hidden. Setup must therefore precede showing,
 * and the network must stay alive while the window can redraw. Printing and copying both work on
 * the tab in front.
 */
#include "gui/calc/fharmonischen.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtSvg/QSvgGenerator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/calc/harmonischen.h"
#include "core/model/calcoptions.h"
#include "core/model/options.h"
#include "core/model/types.h"
#include "core/model/typelists.h"
#include "gui/calc/rekendialoog.h"
#include "gui/numericedit.h"
#include "gui/print/afdrukbestand.h"

namespace wexa {

namespace fharmonischen_detail {

// The range 0..150 set here is what accept tests through CheckValue. The 100 is only a starting
// value, which SetUp replaces.
TLongIntEdit* HarmonicPercentage(QWidget* owner, const char* speakingName) {
  auto* e = new TLongIntEdit(owner);
  e->SetMin(0);
  e->SetMax(150);
  e->setMaxLength(10);
  e->SetSpeakingName(CalcText(speakingName));
  e->WriteValue(100);
  return e;
}

QToolButton* PresetButton(QWidget* owner, const char* caption, const char* hint) {
  auto* b = new QToolButton(owner);
  b->setText(CalcText(caption));
  b->setToolTip(CalcText(hint));
  return b;
}

// Series i of a chart takes colour i mod 15 of this palette.
const QColor SeriesPalette[15] = {Qt::black,         QColor(0xFF0000), QColor(0x808080), QColor(0x000080),
                                  QColor(0xC0C0C0), QColor(0x0000FF), QColor(0x00FFFF), QColor(0x800080),
                                  QColor(0xFF00FF), QColor(0x008000), QColor(0x00FF00), QColor(0x008080),
                                  QColor(0x800000), QColor(0xFFFF00), Qt::white};

// The view takes ownership of the chart it is given, so the chart stays the same object and Clear
// only empties it.
QChartView* HarmonicChartView(QWidget* owner) {
  auto* view = new QChartView(new QChart(), owner);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(900, 420);
  return view;
}

// One bar set per object over the orders, grouped per order, each set half as wide as the
// room of an order divided by the number of objects (at least a tenth).
void FillHarmonicChart(QChart* chart, const THarmonicChartData& data, const char* title, const char* leftTitle) {
  chart->setTitle(CalcText(title));
  // The bars stand on a category per order; 99 order labels do not fit under them, so a value
  // axis over the same orders carries the labels (and the norm limits) and the categories hide.
  auto* orders = new QBarCategoryAxis(chart);
  // One category per order, in rising order. A bar set has no order numbers of its own: its first
  // value lands on the first category, its second on the next.
  for (int32_t h = FirstHarmonicOrder; h <= LastHarmonicOrder; ++h) orders->append(QString::number(h));
  auto* orderNumbers = new QValueAxis(chart);
  orderNumbers->setObjectName("orders");
  // A category reaches half a unit to either side of its centre, so the half units at both ends
  // line the two axes up: order 5 covers 4.5 to 5.5 and its label stands under the middle of its
  // bars.
  orderNumbers->setRange(FirstHarmonicOrder - 0.5, LastHarmonicOrder + 0.5);
  orderNumbers->setTickType(QValueAxis::TicksDynamic);
  // Counting ticks from 0 in steps of 5 puts the labels at 5, 10, 15 and so on, although the range
  // starts at a half.
  orderNumbers->setTickAnchor(0);
  orderNumbers->setTickInterval(5);
  orderNumbers->setLabelFormat("%d");
  orderNumbers->setTitleText(CalcText("Harmonische"));
  auto* values = new QValueAxis(chart);
  // Redraw finds the axes by these object names when it attaches the norm limits and raises the
  // maximum, so the names must match there.
  values->setObjectName("values");
  values->setTitleText(CalcText(leftTitle));
  values->setLabelFormat("%.4g");
  chart->addAxis(orders, Qt::AlignBottom);
  chart->addAxis(orderNumbers, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  orders->setVisible(false);
  const int32_t n = static_cast<int32_t>(data.Series.size());
  // The axes are already in place at this point, so limits can be attached even to a chart without
  // bars.
  if (n == 0) return;
  auto* bars = new QBarSeries(chart);
  double top = 0;
  for (int32_t i = 0; i < n; ++i) {
    auto* set = new QBarSet(QString::fromStdString(data.Series[static_cast<size_t>(i)].Title));
    set->setColor(SeriesPalette[i % 15]);
    set->setBorderColor(SeriesPalette[i % 15]);
    for (double y : data.Series[static_cast<size_t>(i)].Values) {
      set->append(y);
      top = std::max(top, y);
    }
    // The series takes ownership of the set, which was made without a parent.
    bars->append(set);
  }
  // The width applies to the whole group of an order, so the percentage of one set is multiplied
  // by the number of sets. Two sets at 25 percent give 0.5; twenty at 10 percent would give 2.0
  // and are held at 1.0, so that neighbouring orders do not overlap.
  bars->setBarWidth(std::min(1.0, n * HarmonicBarWidthPercent(n) / 100.0));
  chart->addSeries(bars);
  bars->attachAxis(orders);
  bars->attachAxis(values);
  // Leaves 5 percent of room above the highest bar: a top of 8 gives an axis to 8.4. When no value
  // is above zero the axis runs to 1, as a range from 0 to 0 could show nothing.
  values->setRange(0, top > 0 ? top * 1.05 : 1.0);
}

}  // namespace fharmonischen_detail

THarmonischenLoadflowForm::THarmonischenLoadflowForm(QWidget* parent) : QDialog(parent) {
  using namespace fharmonischen_detail;
  setWindowTitle(CalcText("Harmonische loadflow"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout();
  NormComboBox = new QComboBox(this);
  NormComboBox->setMaxVisibleItems(20);
  NormComboBox->setMinimumContentsLength(24);
  top->addRow(CalcText("Norm"), NormComboBox);
  layout->addLayout(top);
  // Says why the list offers no norm, or why the chosen one is gone, naming the type library.
  NormOntbreektLabel = new QLabel(this);
  NormOntbreektLabel->setWordWrap(true);
  NormOntbreektLabel->setHidden(true);
  layout->addWidget(NormOntbreektLabel);
  // This also fires while SetUp clears and refills the list, so the label passes through other
  // texts before SetUp sets the final one.
  connect(NormComboBox, &QComboBox::currentIndexChanged, this,
          [this] { ShowMissingNorm(NormComboBox->currentText().toStdString()); });

  auto* situation = new QGroupBox(CalcText("Belastingsituatie"), this);
  auto* s = new QHBoxLayout(situation);
  auto* edits = new QFormLayout();
  OpwekkingSchalingPercentageEdit = HarmonicPercentage(situation, "Opwekking");
  BelastingSchalingPercentageEdit = HarmonicPercentage(situation, "Belasting");
  PVSchalingPercentageEdit = HarmonicPercentage(situation, "PV");
  WindSchalingPercentageEdit = HarmonicPercentage(situation, "Wind");
  edits->addRow(CalcText("Opwekking") + " %", OpwekkingSchalingPercentageEdit);
  edits->addRow(CalcText("Belasting") + " %", BelastingSchalingPercentageEdit);
  edits->addRow(CalcText("PV") + " %", PVSchalingPercentageEdit);
  edits->addRow(CalcText("Wind") + " %", WindSchalingPercentageEdit);
  s->addLayout(edits);
  auto* presets = new QVBoxLayout();
  NachtSpeedButton = PresetButton(situation, "Nacht", "Preset: nacht");
  MiddagSpeedButton = PresetButton(situation, "Middag", "Preset: middag");
  AvondSpeedButton = PresetButton(situation, "Avond", "Preset: avond");
  OverigSpeedButton = PresetButton(situation, "...", "Overige presets");
  for (QToolButton* b : {NachtSpeedButton, MiddagSpeedButton, AvondSpeedButton, OverigSpeedButton}) {
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    presets->addWidget(b);
  }
  presets->addStretch();
  s->addLayout(presets);
  layout->addWidget(situation);
  // The numbers are rows of the preset table in the options. The buttons use 1, 3 and 4; row 2 and
  // the user's own rows 5 to 7 are reached through the menu.
  connect(NachtSpeedButton, &QToolButton::clicked, this, [this] { PresetClick(1); });
  connect(MiddagSpeedButton, &QToolButton::clicked, this, [this] { PresetClick(3); });
  connect(AvondSpeedButton, &QToolButton::clicked, this, [this] { PresetClick(4); });

  OverigePresetsPopupMenu = new QMenu(this);
  OchtendItem = OverigePresetsPopupMenu->addAction(CalcText("Ochtend"), this, [this] { PresetClick(2); });
  Eigen1Item = OverigePresetsPopupMenu->addAction(CalcText("Eigen 1"), this, [this] { PresetClick(5); });
  Eigen2Item = OverigePresetsPopupMenu->addAction(CalcText("Eigen 2"), this, [this] { PresetClick(6); });
  Eigen3Item = OverigePresetsPopupMenu->addAction(CalcText("Eigen 3"), this, [this] { PresetClick(7); });
  // The names are fetched again at every opening, so a preset renamed in the options in the
  // meantime shows correctly.
  connect(OverigSpeedButton, &QToolButton::clicked, this, [this] {
    PrepareOtherPresets();
    OverigePresetsPopupMenu->popup(QCursor::pos());
  });

  BelastingImpedantieCheckBox = new QCheckBox(CalcText("Belastingimpedantie meenemen"), this);
  layout->addWidget(BelastingImpedantieCheckBox);
  Buttons = AddCalcDialogButtons(this);
  layout->addWidget(Buttons);
}

void THarmonischenLoadflowForm::SetUp(const THarmLFControl& c) {
  OpwekkingSchalingPercentageEdit->WriteValue(c.Algemeen.OpwekkingSchalingsPercentage);
  BelastingSchalingPercentageEdit->WriteValue(c.Algemeen.BelastingSchalingsPercentage);
  PVSchalingPercentageEdit->WriteValue(c.Algemeen.PVSchalingsPercentage);
  WindSchalingPercentageEdit->WriteValue(c.Algemeen.WindSchalingsPercentage);
  BelastingImpedantieCheckBox->setChecked(c.BelastingImpedantieMeenemen);
  NormComboBox->clear();
  // The blank first entry stands for no norm. An empty name in the settings matches it in the
  // search below and selects index 0.
  NormComboBox->addItem(QString());
  for (const THarmonischenNormType* t : HarmonicsNormTypes)
    if (t != nullptr) NormComboBox->addItem(QString::fromStdString(t->Naam));
  // A norm that is no longer in the library selects nothing (and OK then writes none).
  int found = -1;
  for (int i = 0; i < NormComboBox->count(); ++i)
    if (NormComboBox->itemText(i).toStdString() == c.Norm) {
      found = i;
      break;
    }
  // Set explicitly even when nothing was found, because filling an empty list had already made its
  // first entry current.
  NormComboBox->setCurrentIndex(found);
  // With index -1 the signal handler sees an empty text. Calling again with the stored name lets
  // the message concern the norm that was asked for.
  ShowMissingNorm(c.Norm);
}

// An empty text from HarmonicsNormMissingText means there is nothing to report, and the label then
// takes no room in the layout.
void THarmonischenLoadflowForm::ShowMissingNorm(const std::string& norm) {
  const std::string text = HarmonicsNormMissingText(norm);
  NormOntbreektLabel->setText(QString::fromStdString(text));
  NormOntbreektLabel->setHidden(text.empty());
}

void THarmonischenLoadflowForm::Getout(THarmLFControl& c) const {
  c.Algemeen.OpwekkingSchalingsPercentage = OpwekkingSchalingPercentageEdit->ReadValue();
  c.Algemeen.BelastingSchalingsPercentage = BelastingSchalingPercentageEdit->ReadValue();
  c.Algemeen.PVSchalingsPercentage = PVSchalingPercentageEdit->ReadValue();
  c.Algemeen.WindSchalingsPercentage = WindSchalingPercentageEdit->ReadValue();
  c.BelastingImpedantieMeenemen = BelastingImpedantieCheckBox->isChecked();
  // Both the blank entry and an absent selection give an empty name, so a norm that was missing
  // from the library is not written back.
  c.Norm = NormComboBox->currentIndex() >= 0 ? NormComboBox->currentText().toStdString() : std::string();
}

// Takes the place of the plain accept. The check stops at the first field that fails, so later
// fields are tested only once that one is right.
void THarmonischenLoadflowForm::accept() {
  // A percentage that is no number or lies outside 0..150 keeps the dialog open.
  for (TLongIntEdit* e : {OpwekkingSchalingPercentageEdit, BelastingSchalingPercentageEdit, PVSchalingPercentageEdit,
                          WindSchalingPercentageEdit})
    if (!e->CheckValue()) return;
  QDialog::accept();
}

// Overwrites the four percentages and leaves the norm and the load impedance alone. Without
// options, or with a number outside 1..7, nothing changes.
void THarmonischenLoadflowForm::PresetClick(int p) {
  if (ProgramOptions == nullptr || p < 1 || p > 7) return;
  // Columns 1 to 4 of the row hold generation, load, PV and wind in that order; column 0 is not
  // read here.
  const auto& v = ProgramOptions->Calc.PresetPercentages[p];
  OpwekkingSchalingPercentageEdit->WriteValue(v[1]);
  BelastingSchalingPercentageEdit->WriteValue(v[2]);
  PVSchalingPercentageEdit->WriteValue(v[3]);
  WindSchalingPercentageEdit->WriteValue(v[4]);
}

// Gives the user's own presets their current names. One with an empty name is hidden, so an
// unnamed preset cannot be chosen from the menu.
void THarmonischenLoadflowForm::PrepareOtherPresets() {
  if (ProgramOptions == nullptr) return;
  const auto& names = ProgramOptions->Calc.PresetNamen;
  const struct {
    QAction* item;
    int preset;
  } own[] = {{Eigen1Item, 5}, {Eigen2Item, 6}, {Eigen3Item, 7}};
  for (const auto& o : own) {
    o.item->setText(QString::fromStdString(names[o.preset]));
    o.item->setVisible(!names[o.preset].empty());
  }
}

void THarmonischenLoadflowForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CalcOkButton(Buttons)->setFocus();
}

THarmonischenGrafiekForm::THarmonischenGrafiekForm(QWidget* parent) : QDialog(parent) {
  using namespace fharmonischen_detail;
  setWindowTitle(CalcText("Grafiek"));
  auto* layout = new QVBoxLayout(this);
  auto* tools = new QHBoxLayout();
  PrintSpeedButton = new QToolButton(this);
  PrintSpeedButton->setText(CalcText("Afdrukken..."));
  PrintSpeedButton->setToolTip(CalcText("Afdrukken"));
  KopieerSpeedButton = new QToolButton(this);
  KopieerSpeedButton->setText(CalcText("Kopiëren"));
  KopieerSpeedButton->setToolTip(CalcText("Kopiëren"));
  tools->addWidget(PrintSpeedButton);
  tools->addWidget(KopieerSpeedButton);
  tools->addStretch();
  layout->addLayout(tools);
  PageControl1 = new QTabWidget(this);
  KnooppuntChart = HarmonicChartView(PageControl1);
  TakChart = HarmonicChartView(PageControl1);
  ElementChart = HarmonicChartView(PageControl1);
  // The sheets are the chart views themselves, not containers around them. The copy and print
  // methods rely on this when they cast the current tab to a chart view.
  KnooppuntTabSheet = KnooppuntChart;
  TakTabSheet = TakChart;
  ElementTabSheet = ElementChart;
  PageControl1->addTab(KnooppuntChart, CalcText("Knooppunt"));
  PageControl1->addTab(TakChart, CalcText("Tak"));
  PageControl1->addTab(ElementChart, CalcText("Element"));
  layout->addWidget(PageControl1);
  CloseButton = new QPushButton(CalcText("Sluiten"), this);
  auto* bottom = new QHBoxLayout();
  bottom->addStretch();
  bottom->addWidget(CloseButton);
  layout->addLayout(bottom);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);  // Escape closes too
  connect(PrintSpeedButton, &QToolButton::clicked, this, &THarmonischenGrafiekForm::PrintActiveChart);
  connect(KopieerSpeedButton, &QToolButton::clicked, this, &THarmonischenGrafiekForm::CopyActiveChart);
  for (QChartView* v : {KnooppuntChart, TakChart, ElementChart}) {
    // With this policy a right click shows the actions added to the view itself. They act on the
    // current tab, which is the clicked view, since the other tabs are out of sight.
    v->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* print = new QAction(CalcText("Afdrukken..."), v);
    auto* separator = new QAction(v);
    separator->setSeparator(true);
    auto* copy = new QAction(CalcText("Kopiëren"), v);
    connect(print, &QAction::triggered, this, &THarmonischenGrafiekForm::PrintActiveChart);
    connect(copy, &QAction::triggered, this, &THarmonischenGrafiekForm::CopyActiveChart);
    v->addActions({print, separator, copy});
  }
}

// Stores the pointers without taking ownership and draws nothing. A window that is already visible
// keeps its old charts until Redraw runs.
void THarmonischenGrafiekForm::Setup(TNetwerk* network, const TSheet* sheet, TBerekening kind) {
  network_ = network;
  sheet_ = sheet;
  kind_ = kind;
}

void THarmonischenGrafiekForm::Clear() {
  for (QChartView* v : {KnooppuntChart, TakChart, ElementChart}) {
    QChart* c = v->chart();
    c->setTitle(QString());
    // The series go first, and are deleted by this call, so none is left attached to an axis when
    // the axes are removed.
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
      // Removing an axis hands its ownership to the caller, hence the delete. If the axes stayed,
      // each redraw would add three more beside them.
      c->removeAxis(a);
      delete a;
    }
  }
}

// Always starts from empty charts, so it can be called repeatedly. Without a network the charts
// simply stay empty.
void THarmonischenGrafiekForm::Redraw() {
  using namespace fharmonischen_detail;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Clear();
  if (network_ != nullptr) {
    const THarmonicChartData nodes = CollectHarmonicSpectra(*network_, sheet_, kind_, THarmonicChart::Node);
    const THarmonicChartData branches = CollectHarmonicSpectra(*network_, sheet_, kind_, THarmonicChart::Branch);
    const THarmonicChartData elements = CollectHarmonicSpectra(*network_, sheet_, kind_, THarmonicChart::Element);
    // The three flags come from the node data only, as the limits are drawn only in the node
    // chart.
    LS = nodes.LS;
    MS = nodes.MS;
    HS = nodes.HS;
    FillHarmonicChart(KnooppuntChart->chart(), nodes, "Harmonische spanningen", "U (%)");
    FillHarmonicChart(TakChart->chart(), branches, "Harmonische stromen", "I (A)");
    FillHarmonicChart(ElementChart->chart(), elements, "Harmonische stromen", "I (A)");
    // The limits of the run's norm, on the order numbers.
    QChart* c = KnooppuntChart->chart();
    const QColor colours[] = {Qt::red, Qt::blue, Qt::yellow};
    // Colours and flags are both indexed by Level - 1, so a level must lie in 1..3: level 2 is
    // drawn in blue and shown only when MS is set.
    const bool shown[] = {LS, MS, HS};
    // Grows only with limits that are visible. If the bars end the axis at 8.4 and the highest
    // visible limit is 10, the axis goes to 10.5; with no limit shown it stays 0 and the axis
    // keeps its range.
    double highestLimit = 0;
    for (const THarmonicNormMarkers& m : HarmonicNormMarkers(*network_)) {
      auto* s = new QScatterSeries(c);
      s->setName(QString::fromStdString(m.Title));
      s->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
      s->setMarkerSize(6);
      s->setColor(colours[m.Level - 1]);
      for (const auto& [x, y] : m.Points) s->append(x, y);
      // The series must belong to the chart before an axis can be attached to it. The category
      // axis is left out, because the points carry real order numbers as x.
      c->addSeries(s);
      for (QAbstractAxis* a : c->axes())
        if (a->objectName() == "orders" || a->objectName() == "values") s->attachAxis(a);
      s->setVisible(shown[m.Level - 1] && !m.Points.empty());
      if (s->isVisible())
        for (const auto& point : m.Points) highestLimit = std::max(highestLimit, point.second);
    }
    // The limits shown stand within the chart, also above the largest bar.
    for (QAbstractAxis* a : c->axes())
      if (auto* values = qobject_cast<QValueAxis*>(a); values != nullptr && values->objectName() == "values")
        values->setMax(std::max(values->max(), highestLimit * 1.05));
    // A tab whose data has no series is hidden, and returns at a later redraw that does find some.
    // The indexes follow the order in which the constructor added the tabs.
    PageControl1->setTabVisible(0, !nodes.Series.empty());
    PageControl1->setTabVisible(1, !branches.Series.empty());
    PageControl1->setTabVisible(2, !elements.Series.empty());
  }
  // Override cursors are stacked, so this must match the one set at the start, also when there was
  // no network.
  QGuiApplication::restoreOverrideCursor();
}

// Puts the chart on the clipboard in two forms, a vector drawing and a bitmap, so the receiving
// program can take the one it understands.
void THarmonischenGrafiekForm::CopyActiveChart() {
  auto* view = qobject_cast<QChartView*>(PageControl1->currentWidget());
  if (view == nullptr) return;
  QByteArray svg;
  QBuffer buffer(&svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view->size());
  // The view box equals the size in pixels, so one unit of the drawing is one pixel of the view
  // and nothing is scaled.
  generator.setViewBox(QRect(QPoint(0, 0), view->size()));
  generator.setTitle(windowTitle());
  {
    // The painter has its own block because the generator completes its output when painting ends.
    // Only after that may svg be read.
    QPainter painter(&generator);
    view->render(&painter);
  }
  auto* mime = new QMimeData();
  mime->setData("image/svg+xml", svg);
  mime->setImageData(view->grab().toImage());
  // The clipboard takes ownership of the data object, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(mime);
}

void THarmonischenGrafiekForm::PrintActiveChart() {
  auto* view = qobject_cast<QChartView*>(PageControl1->currentWidget());
  if (view == nullptr) return;
  QPrinter printer;
  // Set before the printer is chosen, so landscape is the starting point of that choice. If
  // ChoosePrinter returns false, nothing is printed.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!ChoosePrinter(printer, this)) return;
  // The drawing function reports failure when painting cannot begin or does not end properly.
  // Rendering fits the view to the page and keeps its proportions.
  PrintOnChosenPrinter(printer, [view](QPrinter& p) {
    QPainter painter;
    if (!painter.begin(&p)) return false;
    view->render(&painter);
    return painter.end();
  });
}

// Collects the data anew at each showing, so the charts follow the results the network holds at
// that moment.
void THarmonischenGrafiekForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Redraw();
}

// Releases the series and axes while the window is out of sight. The stored network and sheet stay
// set, so showing it again redraws the same selection.
void THarmonischenGrafiekForm::hideEvent(QHideEvent* event) {
  Clear();
  QDialog::hideEvent(event);
}

}  // namespace wexa
