/*
 * Turns chart data from core into Qt Charts windows that are shown modally. ToonDetailGrafiek
 * picks the window by kind and calls its setup, which fetches the data into grafiek_, has
 * NieuweChart put an empty chart in the view, and adds the axes before the series; Toon then runs
 * the dialog. The base class owns the view, so copying and printing draw whatever the last setup
 * left there.
 */
#include "gui/network/fdetailgrafiek.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/model/takken.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/network/enkeldialoog.h"
#include "gui/print/bladafbeelding.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"

namespace wexa {

namespace {

// The axis comes back without a range or an owner; the chart takes ownership once the caller
// passes it to addAxis.
QValueAxis* Waardeas(const std::string& titel, const char* formaat) {
  auto* as = new QValueAxis();
  as->setTitleText(QS(titel));
  as->setLabelFormat(formaat);
  return as;
}

// The order matters: Qt attaches an axis only when both series and axis already belong to the same
// chart, so the caller must have added x and y first. The chart owns the series from here on.
void Hang(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(serie);
  serie->attachAxis(x);
  serie->attachAxis(y);
}

}  // namespace

// ---- Shared ----

std::function<bool(TDetailGrafiekForm&)>& TDetailGrafiekForm::Uitvoerder() {
  return DialoogUitvoerder<TDetailGrafiekForm>();
}

bool TDetailGrafiekForm::Toon() { return ToonDialoog<TDetailGrafiekForm>(*this); }

TDetailGrafiekForm::TDetailGrafiekForm(QWidget* parent, const char* caption) : QDialog(parent) {
  setWindowTitle(QT(caption));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(640, 520);
  auto* lay = new QVBoxLayout(this);
  // The view starts with an empty chart of its own, so Chart() has something to return before the
  // first setup.
  view_ = new QChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  lay->addWidget(view_, 1);
  auto* sluiten = new QPushButton(QT("Annuleren"), this);
  sluiten->setDefault(true);
  connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
  lay->addWidget(sluiten, 0, Qt::AlignRight);
  menu_ = new QMenu(this);
  connect(menu_->addAction(QT("Afdrukken...")), &QAction::triggered, this, [this] { PrintChart(); });
  connect(menu_->addAction(QT("Kopiëren")), &QAction::triggered, this, [this] { CopyChartToClipboard(); });
  // With this policy the view emits a signal instead of handling the right click itself. The point
  // arrives in the view's coordinates, hence the mapping before the menu opens.
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(view_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { menu_->exec(view_->mapToGlobal(p)); });
}

QChart* TDetailGrafiekForm::Chart() const { return view_->chart(); }

QChart* TDetailGrafiekForm::NieuweChart() {
  // A chart of its own for every showing: axes removed from a chart that has been drawn
  // leave their labels and titles in its scene, over those of the next showing.
  auto* chart = new QChart();
  ZetGrafiekGetallen(*chart);
  chart->setBackgroundBrush(Qt::white);
  chart->setAnimationOptions(QChart::NoAnimation);
  // Read anew for each chart, so a derived window can choose its legend side in its constructor.
  chart->legend()->setAlignment(legendaPlaats_);
  // setChart releases the previous chart to the caller, so it is fetched before the swap and
  // deleted after it. Its series and axes go with it: pointers to them must not be kept across
  // showings.
  QChart* oud = view_->chart();
  view_->setChart(chart);
  delete oud;
  return chart;
}

void TDetailGrafiekForm::keyPressEvent(QKeyEvent* event) {
  // The modifiers must equal Ctrl exactly, so Ctrl+Shift+C goes on to QDialog, as do Escape and
  // the other keys it handles.
  if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) {
    CopyChartToClipboard();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDetailGrafiekForm::CopyChartToClipboard() {
  QByteArray svg, png;
  const QSize maat = view_->size();
  // The target rectangle has the view's own size, so the picture keeps the proportions seen on
  // screen.
  RenderPicture(maat.width(), maat.height(), logicalDpiY(), windowTitle(),
                [this, maat](QPainter& p) { view_->render(&p, QRectF(QPointF(0, 0), maat)); }, &svg, &png);
  SetPictureOnClipboard(svg, png);
}

void TDetailGrafiekForm::PrintChart() {
  QPrinter printer;
  if (!ChoosePrinter(printer, this)) return;
  PrintOnChosenPrinter(printer, [this](QPrinter& p) {
    QPainter painter;
    if (!painter.begin(&p)) return false;
    // render keeps the aspect ratio by default, so the chart is fitted into the printable area
    // without being stretched.
    view_->render(&painter, QRectF(p.pageRect(QPrinter::DevicePixel)));
    return painter.end();
  });
}

// ---- Phasors ----

TVectorForm::TVectorForm(QWidget* parent) : TDetailGrafiekForm(parent, "Vector") {}

void TVectorForm::SetUp(TKardonObject* aKardonObject, int32_t aZijde, TNetwerk* aNetwerk) {
  // Without a network an empty struct replaces the previous data, so nothing of the last showing
  // remains.
  grafiek_ = aNetwerk ? VectorGrafiek(aKardonObject, aZijde, *aNetwerk) : TVectorGrafiek{};
  QChart* chart = NieuweChart();
  chart->setTitle(QS(grafiek_.Titel));
  const double a = grafiek_.A;
  auto* x = Waardeas(grafiek_.AsX, "%.0f");
  auto* y = Waardeas(grafiek_.AsY, "%.0f");
  // The same half-width both ways puts the origin in the middle of the plot.
  x->setRange(-a, a);
  y->setRange(-a, a);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // The two axes through the origin, grey and dash-dotted, out of the legend.
  for (bool horizontaal : {false, true}) {
    auto* as = new QLineSeries();
    // With a = 100 the first pass draws (0, -100) to (0, 100), the second (-100, 0) to (100, 0).
    as->append(horizontaal ? QPointF(-a, 0) : QPointF(0, -a));
    as->append(horizontaal ? QPointF(a, 0) : QPointF(0, a));
    as->setPen(QPen(Qt::gray, 1, Qt::DashDotDotLine));
    Hang(chart, as, x, y);
    // The legend has a marker for a series only once that is in the chart, so hiding comes after
    // Hang. A line series has exactly one.
    chart->legend()->markers(as).front()->setVisible(false);
  }
  // Head size follows the axis range, not the arrow's length, so short and long arrows get equal
  // heads.
  const double kop = a / 25;
  for (const TVectorPijl& p : grafiek_.Pijlen) {
    const QColor kleur = ToQColor(p.Kleur);
    auto* schacht = new QLineSeries();
    schacht->setName(QS(p.Label));
    schacht->setPen(QPen(kleur, 2));
    const double dx = p.Naar.re - p.Van.re, dy = p.Naar.im - p.Van.im;
    const double lengte = std::hypot(dx, dy);
    schacht->append(p.Van.re, p.Van.im);
    schacht->append(p.Naar.re, p.Naar.im);
    Hang(chart, schacht, x, y);
    // A zero phasor has no direction and would divide by zero below; it gets no head but keeps its
    // legend entry.
    if (lengte > 0) {
      // The arrow head: two short strokes back from the tip.
      const double ux = dx / lengte, uy = dy / lengte;
      auto* punt = new QLineSeries();
      punt->setPen(QPen(kleur, 2));
      // For an arrow from (0, 0) to (100, 0) with a = 100, kop is 4 and the direction (1, 0): the
      // strokes run from (96, -2) to the tip and back to (96, 2).
      punt->append(p.Naar.re - kop * (ux - uy / 2), p.Naar.im - kop * (uy + ux / 2));
      punt->append(p.Naar.re, p.Naar.im);
      punt->append(p.Naar.re - kop * (ux + uy / 2), p.Naar.im - kop * (uy - ux / 2));
      Hang(chart, punt, x, y);
      chart->legend()->markers(punt).front()->setVisible(false);
    }
  }
}

// ---- Waveforms ----

TWaveForm::TWaveForm(QWidget* parent) : TDetailGrafiekForm(parent, "Golf") {}

void TWaveForm::SetUp(TKardonObject* aKardonObject, TNetwerk* aNetwerk) {
  grafiek_ = aNetwerk ? GolfGrafiek(aKardonObject, *aNetwerk) : TGolfGrafiek{};
  QChart* chart = NieuweChart();
  chart->setTitle(QS(grafiek_.Titel));
  auto* x = Waardeas(grafiek_.AsX, "%.1f");
  x->setRange(0, 100);
  auto* y = Waardeas(grafiek_.AsY, "%.2f");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // Starting both at zero keeps the zero line in view: values between 2 and 5 give a range of 0 to
  // 5.
  double laag = 0, hoog = 0;
  for (const TGolfSerie& s : grafiek_.Series) {
    // Inactive series are left out before the extremes are taken, so they don't stretch the axis
    // either.
    if (!s.Actief) continue;
    auto* serie = new QLineSeries();
    serie->setName(QS(s.Titel));
    serie->setPen(QPen(ToQColor(s.Kleur), 1));
    serie->setUseOpenGL(false);
    QList<QPointF> punten;
    punten.reserve(static_cast<qsizetype>(s.Waarden.size()));
    for (size_t i = 0; i < s.Waarden.size(); ++i) {
      // Ten samples go into one unit of x: sample 250 lands at 25.0, and sample 1000 reaches the
      // right edge at 100.
      punten.append(QPointF(static_cast<double>(i) / 10.0, s.Waarden[i]));
      laag = std::min(laag, s.Waarden[i]);
      hoog = std::max(hoog, s.Waarden[i]);
    }
    // Handing over all points at once gives one update instead of one per point.
    serie->replace(punten);
    Hang(chart, serie, x, y);
  }
  // With no active series, or all values zero, the ends coincide and no range is set.
  // applyNiceNumbers then rounds the ends to tidy tick values.
  if (hoog > laag) y->setRange(laag, hoog);
  y->applyNiceNumbers();
}

// ---- Thermal limit ----

TKabelThermischForm::TKabelThermischForm(QWidget* parent)
    : TDetailGrafiekForm(parent, "Thermische belastbaarheid van kabel") {
  legendaPlaats_ = Qt::AlignBottom;
}

void TKabelThermischForm::Setup(TKabel* aKabel) {
  grafiek_ = aKabel ? ThermischeGrafiek(*aKabel) : TThermischeGrafiek{};
  QChart* chart = NieuweChart();
  chart->setTitle(QS(grafiek_.Titel));
  // A logarithmic axis needs limits above zero; the ranges used below span three decades of
  // current and five of time.
  auto logas = [](const char* titel, const char* formaat, double van, double tot) {
    auto* as = new QLogValueAxis();
    as->setBase(10);
    as->setTitleText(QS(titel));
    as->setLabelFormat(formaat);
    as->setRange(van, tot);
    // Eight ticks between two powers of ten, one for each multiple from 2 to 9.
    as->setMinorTickCount(8);
    as->setMinorGridLinePen(QPen(Qt::gray, 1, Qt::DotLine));
    return as;
  };
  auto* x = logas("I (A)", "%.6g", 10, 10000);
  auto* y = logas("t (s)", "%.6g", 0.01, 1000);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  auto* serie = new QLineSeries();
  serie->setName(QS(grafiek_.SerieTitel));
  serie->setPen(QPen(Qt::red, 2));
  for (const auto& [i, t] : grafiek_.Punten) serie->append(i, t);
  Hang(chart, serie, x, y);
}

// ---- Opening ----

void ToonDetailGrafiek(const TDetailGrafiekOpdracht& o, TNetwerk& netwerk, QWidget* parent) {
  // The forms outlive the call, but their parent may delete them; QPointer then turns null and the
  // next call makes a new one. A kept form stays with the parent it was first given.
  static QPointer<TVectorForm> vector;
  static QPointer<TWaveForm> golf;
  static QPointer<TKabelThermischForm> thermisch;
  switch (o.Soort) {
    case TDetailGrafiekSoort::Vector:
      if (!vector) vector = new TVectorForm(parent);
      vector->SetUp(o.Object, o.Zijde, &netwerk);
      vector->Toon();
      break;
    case TDetailGrafiekSoort::Golf:
      if (!golf) golf = new TWaveForm(parent);
      golf->SetUp(o.Object, &netwerk);
      golf->Toon();
      break;
    case TDetailGrafiekSoort::Thermisch:
      // Both kinds are checked before the cast to TKabel, and the branch kind only after the
      // object proved a branch. Anything else opens no window.
      if (GetObjectKindCode(o.Object) != okTak || GetBranchKindCode(static_cast<TTak*>(o.Object)) != tkKabel) break;
      if (!thermisch) thermisch = new TKabelThermischForm(parent);
      thermisch->Setup(static_cast<TKabel*>(o.Object));
      thermisch->Toon();
      break;
  }
}

}  // namespace wexa
