/*
 * Draws quantities of nodes, branches and elements over time as three Qt charts on three tabs.
 * SetUp borrows the network and sheet pointers and refills the quantity lists with their signals
 * blocked, so Bouw has to follow before the charts show the new data. Per page, core fills
 * grafiek_[p], the tab is shown or hidden and Teken draws it. A new choice in a list rebuilds its
 * own page, while the two check boxes redraw all three from the data kept in grafiek_.
 */
#include "gui/network/fpatroongrafiek.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QDateTime>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <stdexcept>

#include "core/model/options.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/qtekst.h"
#include "platform/datetime.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// A local day number (days since 30 December 1899) as the axis's milliseconds since the epoch.
qreal AlsMs(double dag) {
  int j = 0, m = 0, d = 0, u = 0, mi = 0, se = 0, ms = 0;
  // QDateTime takes the parts as local time, and fromMSecsSinceEpoch in Teken goes back to local
  // time, so the axis shows the clock time held in dag. A dag of 1.25 is 31 December 1899, 06:00.
  DecodeDateTime(dag, j, m, d, u, mi, se, ms);
  return static_cast<qreal>(QDateTime(QDate(j, m, d), QTime(u, mi, se, ms)).toMSecsSinceEpoch());
}

}  // namespace

// A triangle marker, up or down, drawn once and used as the series' light marker.
QImage DriehoekMarkering(const QColor& kleur, bool op) {
  QImage img(9, 9, QImage::Format_ARGB32);
  // A new QImage has uninitialised pixels; without the fill the area round the triangle would show
  // noise.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kleur);
  p.setPen(kleur.darker());
  const QPolygonF d = op ? QPolygonF({{4.5, 0.5}, {8.5, 8.5}, {0.5, 8.5}}) : QPolygonF({{0.5, 0.5}, {8.5, 0.5}, {4.5, 8.5}});
  p.drawPolygon(d);
  return img;
}

TPatroonGrafiekForm::TPatroonGrafiekForm(QWidget* parent) : QDialog(parent) {
  setObjectName("PatroonGrafiekForm");
  setWindowTitle(QT("Grafiek"));
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  auto maakView = [this](const char* tab) {
    auto* v = new QChartView(this);
    v->setRenderHint(QPainter::Antialiasing);
    v->setRubberBand(QChartView::RectangleRubberBand);
    Paginas->addTab(v, QT(tab));
    return v;
  };
  // The tabs must be added in the order of TPagina: the same number serves as tab index, as index
  // in grafiek_ and as argument of Lijst and View.
  Knooppuntverloop = maakView("Knooppunt");
  Takverloop = maakView("Tak");
  Elementverloop = maakView("Element");
  lay->addWidget(Paginas, 1);
  auto* paneel = new QHBoxLayout();
  paneel->addWidget(new QLabel(QT("Weergave"), this));
  KnooppuntResultaat = new QComboBox(this);
  TakResultaat = new QComboBox(this);
  ElementResultaat = new QComboBox(this);
  ElementResultaat->setMaxVisibleItems(10);
  for (int p = Knooppunt; p <= Element; ++p) {
    QComboBox* lijst = Lijst(p);
    lijst->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    paneel->addWidget(lijst);
    connect(lijst, &QComboBox::currentIndexChanged, this, [this, p] { BouwPagina(p); });
  }
  InverseY = new QCheckBox(QT("Inverse Y-as"), this);
  Punten = new QCheckBox(QT("Punten"), this);
  Punten->setChecked(true);
  paneel->addWidget(InverseY);
  paneel->addWidget(Punten);
  paneel->addStretch(1);
  auto* sluiten = new QPushButton(QT("Sluiten"), this);
  sluiten->setDefault(true);
  connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
  paneel->addWidget(sluiten);
  lay->addLayout(paneel);
  auto tekenAlle = [this] {
    for (int p = Knooppunt; p <= Element; ++p) Teken(p);
  };
  // These boxes change only the drawing, so core is not asked again. The connections come after
  // setChecked(true), which would otherwise draw during construction.
  connect(InverseY, &QCheckBox::toggled, this, tekenAlle);
  connect(Punten, &QCheckBox::toggled, this, tekenAlle);
  connect(Paginas, &QTabWidget::currentChanged, this, [this] { PaginaGewisseld(); });
  resize(1268, 845);
  PaginaGewisseld();
}

QComboBox* TPatroonGrafiekForm::Lijst(int p) const {
  return p == Knooppunt ? KnooppuntResultaat : p == Tak ? TakResultaat : ElementResultaat;
}

QChartView* TPatroonGrafiekForm::View(int p) const {
  return p == Knooppunt ? Knooppuntverloop : p == Tak ? Takverloop : Elementverloop;
}

void TPatroonGrafiekForm::SetUp(const TNetwerk* netwerk, const TSheet* sheet) {
  netwerk_ = netwerk;
  sheet_ = sheet;
  // The lists keep their chosen entries from one showing to the next, captioned anew.
  for (int p = Knooppunt; p <= Element; ++p) {
    QComboBox* lijst = Lijst(p);
    const int keuze = std::max(0, lijst->currentIndex());
    // Without the blocker, clear and the first addItem would each send currentIndexChanged and run
    // BouwPagina on a half-filled list.
    QSignalBlocker blok(lijst);
    lijst->clear();
    if (netwerk_) {
      const std::vector<std::string> namen = p == Knooppunt ? NodeChartEntries(*netwerk_)
                                             : p == Tak     ? BranchChartEntries(*netwerk_)
                                                            : ElementChartEntries(*netwerk_);
      for (const std::string& naam : namen) lijst->addItem(QS(naam));
    }
    // A choice past the new end falls back to the last entry: 4 in a list of three becomes 2, and
    // an empty list gives -1.
    lijst->setCurrentIndex(std::min(keuze, lijst->count() - 1));
  }
}

void TPatroonGrafiekForm::Bouw() {
  for (int p = Knooppunt; p <= Element; ++p) BouwPagina(p);
  PaginaGewisseld();
}

void TPatroonGrafiekForm::BouwPagina(int p) {
  TPatroonGrafiek& g = grafiek_[p];
  // Discards the data of the previous build, so that without a network the page is drawn from a
  // default TPatroonGrafiek.
  g = {};
  if (netwerk_) {
    const int32_t keuze = Lijst(p)->currentIndex();
    try {
      if (p == Knooppunt) BuildNodeChart(*netwerk_, sheet_, keuze, g);
      if (p == Tak) BuildBranchChart(*netwerk_, sheet_, keuze, g);
      if (p == Element) BuildElementChart(*netwerk_, sheet_, keuze, g);
    } catch (const std::out_of_range& e) {
      UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
    }
  }
  Paginas->setTabVisible(p, g.Iets);
  Teken(p);
}

// Only the list of the page shown is visible.
void TPatroonGrafiekForm::PaginaGewisseld() {
  const int actief = Paginas->currentIndex();
  // The second test covers a current index that names a hidden tab. Bouw calls this after
  // BouwPagina, since a tab can change visibility without currentChanged being sent.
  for (int p = Knooppunt; p <= Element; ++p) Lijst(p)->setVisible(p == actief && Paginas->isTabVisible(p));
}

void TPatroonGrafiekForm::Teken(int pagina) {
  const TPatroonGrafiek& g = grafiek_[pagina];
  auto* chart = new QChart();
  ZetGrafiekGetallen(*chart);
  chart->setTitle(QT(pagina == Knooppunt ? "Knooppuntverloop" : pagina == Tak ? "Takverloop" : "Elementverloop"));
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->setAlignment(Qt::AlignRight);
  QAbstractAxis* tijd = nullptr;
  if (g.Tijd.DatumTijd) {
    auto* as = new QDateTimeAxis();
    as->setFormat("dd-MM HH:mm");
    as->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AlsMs(g.Tijd.Min))),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AlsMs(g.Tijd.Max))));
    tijd = as;
  } else {
    auto* as = new QValueAxis();
    as->setLabelFormat("%.0f");
    as->setRange(g.Tijd.Min, g.Tijd.Max);
    // Years and items tick at whole steps while they are few enough to read.
    if (g.Tijd.Stap > 0 && (g.Tijd.Max - g.Tijd.Min) / g.Tijd.Stap <= 20) {
      // Years 2020 to 2040 with Stap 1 make 20 intervals and still tick per year; up to 2041 they
      // would take the other branch. Anchor 0 puts the ticks at multiples of Stap.
      as->setTickType(QValueAxis::TicksDynamic);
      as->setTickAnchor(0);
      as->setTickInterval(g.Tijd.Stap);
    } else {
      as->setMinorTickCount(4);
    }
    tijd = as;
  }
  tijd->setTitleText(QS(g.Tijd.Titel));
  auto* waarde = new QValueAxis();
  waarde->setTitleText(QS(g.WaardeTitel));
  waarde->setLabelFormat("%.0f");
  waarde->setReverse(InverseY->isChecked());
  chart->addAxis(tijd, Qt::AlignBottom);
  chart->addAxis(waarde, Qt::AlignLeft);
  // These start values are the wrong way round on purpose: without a point or limit line laag
  // stays above hoog, and the value axis is then left alone.
  double laag = 1e300, hoog = -1e300;
  int nummer = 0;
  for (const TGrafiekReeks& r : g.Reeksen) {
    QXYSeries* s = r.Lijn ? static_cast<QXYSeries*>(new QLineSeries()) : new QScatterSeries();
    s->setName(QS(r.Titel));
    for (const TGrafiekPunt& p : r.Punten) {
      s->append(g.Tijd.DatumTijd ? AlsMs(p.X) : p.X, p.Y);
      laag = std::min(laag, p.Y);
      hoog = std::max(hoog, p.Y);
    }
    // This has to come first: the chart gives the series its theme colour on adding, which is read
    // below, and attachAxis works only when series and axis belong to the same chart.
    chart->addSeries(s);
    s->attachAxis(tijd);
    s->attachAxis(waarde);
    // White and yellow from the palette would vanish on white paper.
    QColor kleur = s->color();
    if (kleur == QColor(255, 255, 255)) kleur = Qt::black;
    if (kleur == QColor(255, 255, 0)) kleur = QColor(72, 61, 139);
    s->setColor(kleur);
    // Scatter series carry the triangles regardless of the Punten box, which affects line series
    // only.
    if (!r.Lijn || Punten->isChecked()) s->setLightMarker(DriehoekMarkering(kleur, r.MarkeringOp));
    s->setMarkerSize(r.Lijn ? 7 : 9);
    ++nummer;
  }
  if (g.Grenslijnen) {
    laag = std::min(laag, g.Umin);
    hoog = std::max(hoog, g.Umax);
    const std::pair<double, TColor> lijnen[] = {{g.Umax, ProgramOptions ? ProgramOptions->HoogKleur : 0x0000FF},
                                                {g.Umin, ProgramOptions ? ProgramOptions->LaagKleur : 0xFF0000}};
    for (const auto& [u, kleur] : lijnen) {
      auto* l = new QLineSeries();
      const double x0 = g.Tijd.DatumTijd ? AlsMs(g.Tijd.Min) : g.Tijd.Min;
      const double x1 = g.Tijd.DatumTijd ? AlsMs(g.Tijd.Max) : g.Tijd.Max;
      l->append(x0, u);
      l->append(x1, u);
      QPen pen(ToQColor(kleur));
      pen.setWidth(2);
      l->setPen(pen);
      chart->addSeries(l);
      l->attachAxis(tijd);
      l->attachAxis(waarde);
      for (QLegendMarker* m : chart->legend()->markers(l)) m->setVisible(false);
    }
  }
  if (laag <= hoog) {
    // Five percent of the span, but at least 1: values 0 to 200 give -10 to 210, and a flat line
    // at 50 gives 49 to 51 rather than an empty range.
    const double marge = std::max(1.0, (hoog - laag) * 0.05);
    // Loadings and currents on one side of 0 reach 0 on that side.
    waarde->setRange(g.MinNul ? 0.0 : std::floor(laag - marge), g.MaxNul ? 0.0 : std::ceil(hoog + marge));
    waarde->applyNiceNumbers();
  }
  QChartView* view = View(pagina);
  QChart* oud = view->chart();
  // setChart hands ownership of the previous chart back to the caller, so it is deleted after the
  // swap. On the first call that is the empty chart the view made for itself.
  view->setChart(chart);
  delete oud;
}

}  // namespace wexa
