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
#include "gui/qtekst.h"
#include "platform/datetime.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// A local day number (days since 30 December 1899) as the axis's milliseconds since the epoch.
qreal AlsMs(double dag) {
  int j = 0, m = 0, d = 0, u = 0, mi = 0, se = 0, ms = 0;
  DecodeDateTime(dag, j, m, d, u, mi, se, ms);
  return static_cast<qreal>(QDateTime(QDate(j, m, d), QTime(u, mi, se, ms)).toMSecsSinceEpoch());
}

// A triangle marker, up or down, drawn once and used as the series' light marker.
QImage Driehoek(const QColor& kleur, bool op) {
  QImage img(9, 9, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kleur);
  p.setPen(kleur.darker());
  const QPolygonF d = op ? QPolygonF({{4.5, 0.5}, {8.5, 8.5}, {0.5, 8.5}}) : QPolygonF({{0.5, 0.5}, {8.5, 0.5}, {4.5, 8.5}});
  p.drawPolygon(d);
  return img;
}

}  // namespace

TPatroonGrafiekForm::TPatroonGrafiekForm(QWidget* parent) : QDialog(parent) {
  setObjectName("PatroonGrafiekForm");
  setWindowTitle(QT("Grafiek"));
  auto* lay = new QVBoxLayout(this);
  Paginas = new QTabWidget(this);
  Knooppuntverloop = new QChartView(this);
  Knooppuntverloop->setRenderHint(QPainter::Antialiasing);
  Knooppuntverloop->setRubberBand(QChartView::RectangleRubberBand);
  Paginas->addTab(Knooppuntverloop, QT("Knooppunt"));
  lay->addWidget(Paginas, 1);
  auto* paneel = new QHBoxLayout();
  paneel->addWidget(new QLabel(QT("Weergave"), this));
  KnooppuntResultaat = new QComboBox(this);
  paneel->addWidget(KnooppuntResultaat);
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
  connect(KnooppuntResultaat, &QComboBox::currentIndexChanged, this, [this] { Bouw(); });
  connect(InverseY, &QCheckBox::toggled, this, [this] { Teken(); });
  connect(Punten, &QCheckBox::toggled, this, [this] { Teken(); });
  resize(1268, 845);
}

void TPatroonGrafiekForm::SetUp(const TNetwerk* netwerk, const TSheet* sheet) {
  netwerk_ = netwerk;
  sheet_ = sheet;
  const int keuze = std::max(0, KnooppuntResultaat->currentIndex());
  QSignalBlocker blok(KnooppuntResultaat);
  KnooppuntResultaat->clear();
  if (netwerk_)
    for (const std::string& s : NodeChartEntries(*netwerk_)) KnooppuntResultaat->addItem(QS(s));
  KnooppuntResultaat->setCurrentIndex(std::min(keuze, KnooppuntResultaat->count() - 1));
}

void TPatroonGrafiekForm::Bouw() {
  grafiek_ = {};
  if (netwerk_) {
    try {
      BuildNodeChart(*netwerk_, sheet_, KnooppuntResultaat->currentIndex(), grafiek_);
    } catch (const std::out_of_range& e) {
      UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
    }
  }
  Paginas->setTabVisible(0, grafiek_.Iets);
  Teken();
}

void TPatroonGrafiekForm::Teken() {
  auto* chart = new QChart();
  chart->setTitle(QT("Knooppuntverloop"));
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->setAlignment(Qt::AlignRight);
  QAbstractAxis* tijd = nullptr;
  if (grafiek_.Tijd.DatumTijd) {
    auto* as = new QDateTimeAxis();
    as->setFormat("dd-MM HH:mm");
    as->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AlsMs(grafiek_.Tijd.Min))),
                 QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(AlsMs(grafiek_.Tijd.Max))));
    tijd = as;
  } else {
    auto* as = new QValueAxis();
    as->setLabelFormat("%.0f");
    as->setRange(grafiek_.Tijd.Min, grafiek_.Tijd.Max);
    as->setMinorTickCount(4);
    tijd = as;
  }
  tijd->setTitleText(QS(grafiek_.Tijd.Titel));
  auto* waarde = new QValueAxis();
  waarde->setTitleText(QS(grafiek_.WaardeTitel));
  waarde->setLabelFormat("%.0f");
  waarde->setReverse(InverseY->isChecked());
  chart->addAxis(tijd, Qt::AlignBottom);
  chart->addAxis(waarde, Qt::AlignLeft);
  double laag = 1e300, hoog = -1e300;
  int nummer = 0;
  for (const TGrafiekReeks& r : grafiek_.Reeksen) {
    QXYSeries* s = r.Lijn ? static_cast<QXYSeries*>(new QLineSeries()) : new QScatterSeries();
    s->setName(QS(r.Titel));
    for (const TGrafiekPunt& p : r.Punten) {
      s->append(grafiek_.Tijd.DatumTijd ? AlsMs(p.X) : p.X, p.Y);
      laag = std::min(laag, p.Y);
      hoog = std::max(hoog, p.Y);
    }
    chart->addSeries(s);
    s->attachAxis(tijd);
    s->attachAxis(waarde);
    // White and yellow from the palette would vanish on white paper.
    QColor kleur = s->color();
    if (kleur == QColor(255, 255, 255)) kleur = Qt::black;
    if (kleur == QColor(255, 255, 0)) kleur = QColor(72, 61, 139);
    s->setColor(kleur);
    if (!r.Lijn || Punten->isChecked()) s->setLightMarker(Driehoek(kleur, r.MarkeringOp));
    if (auto* sc = qobject_cast<QScatterSeries*>(s)) sc->setMarkerSize(9);
    ++nummer;
  }
  if (grafiek_.Grenslijnen) {
    laag = std::min(laag, grafiek_.Umin);
    hoog = std::max(hoog, grafiek_.Umax);
    const std::pair<double, TColor> lijnen[] = {{grafiek_.Umax, ProgramOptions ? ProgramOptions->HoogKleur : 0x0000FF},
                                                {grafiek_.Umin, ProgramOptions ? ProgramOptions->LaagKleur : 0xFF0000}};
    for (const auto& [u, kleur] : lijnen) {
      auto* l = new QLineSeries();
      const double x0 = grafiek_.Tijd.DatumTijd ? AlsMs(grafiek_.Tijd.Min) : grafiek_.Tijd.Min;
      const double x1 = grafiek_.Tijd.DatumTijd ? AlsMs(grafiek_.Tijd.Max) : grafiek_.Tijd.Max;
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
    const double marge = std::max(1.0, (hoog - laag) * 0.05);
    waarde->setRange(std::floor(laag - marge), std::ceil(hoog + marge));
  }
  QChart* oud = Knooppuntverloop->chart();
  Knooppuntverloop->setChart(chart);
  delete oud;
}

}  // namespace wexa
