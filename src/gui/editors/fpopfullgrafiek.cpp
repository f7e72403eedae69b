/*
 * Turns the time profiles held by the chart's logic into a Qt chart, shows it in a window or draws
 * it into a picture, and exports it. MaakProfielGrafiek does the building: it passes the colours
 * Qt picked to the logic, lets FormShow run, and then takes colours, axis title, number format and
 * range from the logic. Bouw puts that chart in the view just before the window opens, while
 * TekenProfielGrafiek draws the same chart without a window. Saving and copying render the view as
 * it stands, so a series hidden through the legend is left out of the result.
 */
#include "gui/editors/fpopfullgrafiek.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <cmath>

#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"
#include "platform/locale.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// Day numbers from 30 December 1899 as milliseconds since 1970 (day 25569).
double MSecs(double dag) { return (dag - 25569.0) * 86400000.0; }

// The Qt format of a value format of the logic.
QString LabelFormaat(const std::string& formaat) {
  // The characters after the point count as decimals: "0.00" has length 4 and its point at 1, so 4
  // - 1 - 1 = 2 gives "%.2f". A format without a point gives "%.0f".
  const size_t punt = formaat.find('.');
  const int decimalen = punt == std::string::npos ? 0 : static_cast<int>(formaat.size() - punt - 1);
  return QString("%.%1f").arg(decimalen);
}

void Teken(QChart& chart, QPaintDevice& apparaat, QSize maat) {
  QGraphicsScene scene;
  chart.resize(maat);
  scene.addItem(&chart);
  QPainter painter(&apparaat);
  painter.setRenderHint(QPainter::Antialiasing);
  // Source and target are the same rectangle, so one scene unit becomes one pixel.
  scene.render(&painter, QRectF(QPointF(0, 0), maat), QRectF(QPointF(0, 0), maat));
  painter.end();
  // A scene deletes the items it still holds. Taking the chart out first leaves it with its owner,
  // who would otherwise delete it a second time.
  scene.removeItem(&chart);
}

}  // namespace

QChart* MaakProfielGrafiek(TPopfullGrafiekLogica& l) {
  auto* chart = new QChart;
  ZetGrafiekGetallen(*chart);
  chart->setTitle(QS(l.Titel));
  auto* x = new QDateTimeAxis;
  x->setTitleText("t");
  x->setFormat("dd-MM-yyyy HH:mm");
  auto* y = new QValueAxis;
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (TProfielSerie& s : l.Series) {
    QXYSeries* serie = nullptr;
    if (s.Lijn) {
      auto* lijn = new QLineSeries;
      lijn->setPointsVisible(true);
      lijn->setMarkerSize(2.0 * s.MarkGrootte);
      serie = lijn;
    } else {
      auto* punten = new QScatterSeries;
      punten->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
      // MarkGrootte counts as half a marker: 3 gives 7 here and 6 on a line.
      punten->setMarkerSize(2.0 * s.MarkGrootte + 1);
      punten->setBorderColor(Qt::transparent);
      serie = punten;
    }
    serie->setName(QS(s.Titel));
    QList<QPointF> punten;
    punten.reserve(static_cast<qsizetype>(s.T.size()));
    // F must hold at least as many values as T, since the loop runs over T and takes F at the same
    // index.
    for (size_t i = 0; i < s.T.size(); ++i) punten.append({MSecs(s.T[i]), s.F[i]});
    serie->replace(punten);
    // The chart gives a series its theme colour when it is added, and attachAxis needs both series
    // and axis to be in the chart, so this comes before both.
    chart->addSeries(serie);
    serie->attachAxis(x);
    serie->attachAxis(y);
    // The colour the chart gave it, made visible on white.
    s.Kleur = FromQColor(serie->color());
    s.KleurGezet = true;
  }
  // Runs after the loop, when all series have their Kleur; what the logic holds afterwards is what
  // the chart shows.
  l.FormShow();
  for (size_t i = 0; i < l.Series.size(); ++i) {
    // The loop above added one QXYSeries for each logic series in the same order, so index i names
    // the same series on both sides and the cast holds.
    auto* serie = static_cast<QXYSeries*>(chart->series().at(static_cast<qsizetype>(i)));
    serie->setColor(ToQColor(l.Series[i].Kleur));
  }
  y->setTitleText(QS(l.AsTitel));
  y->setLabelFormat(LabelFormaat(l.Formaat));
  if (l.Max > l.Min) {
    // Leaves 2% of the span free on both sides: 0 to 50 becomes -1 to 51, which applyNiceNumbers
    // then widens to round bounds. With Max equal to Min no range is set here.
    const double rand = (l.Max - l.Min) * 0.02;
    y->setRange(l.Min - rand, l.Max + rand);
    y->applyNiceNumbers();
  }
  // A legend entry hides and shows its series.
  for (QLegendMarker* m : chart->legend()->markers())
    QObject::connect(m, &QLegendMarker::clicked, m, [m] {
      m->series()->setVisible(!m->series()->isVisible());
      // Qt hides a marker together with its series. It is shown again, with its text struck out,
      // so that a second click can bring the series back.
      m->setVisible(true);
      QFont f = m->font();
      f.setStrikeOut(!m->series()->isVisible());
      m->setFont(f);
    });
  return chart;
}

QImage TekenProfielGrafiek(TPopfullGrafiekLogica& l, QSize maat) {
  QImage beeld(maat, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  // The chart has no view to own it here, so the pointer deletes it once the picture is drawn.
  std::unique_ptr<QChart> chart(MaakProfielGrafiek(l));
  Teken(*chart, beeld, maat);
  return beeld;
}

TPopfullGrafiekForm::TPopfullGrafiekForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Grafiek"));
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* lay = new QVBoxLayout(this);
  view_ = new QChartView(new QChart);
  view_->setObjectName("Chart1");
  view_->setRenderHint(QPainter::Antialiasing);
  lay->addWidget(view_, 1);
  auto* paneel = new QHBoxLayout;
  const auto knop = [this, paneel](const char* hint, const char* tekst, void (TPopfullGrafiekForm::*wat)()) {
    auto* b = new QToolButton;
    b->setText(QT(tekst));
    b->setToolTip(QT(hint));
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, wat);
    paneel->addWidget(b);
  };
  knop("Kopiëren als meta file", "SVG", &TPopfullGrafiekForm::CopyEMFSpeedButtonClick);
  knop("Kopiëren als bitmap", "Bitmap", &TPopfullGrafiekForm::CopyBMPSpeedButtonClick);
  knop("Opslaan", "Opslaan", &TPopfullGrafiekForm::SaveSpeedButtonClick);
  paneel->addStretch();
  auto* sluiten = new QPushButton(QT("Sluiten"));
  connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
  paneel->addWidget(sluiten);
  lay->addLayout(paneel);
  resize(1000, 640);
}

TPopfullGrafiekForm& TPopfullGrafiekForm::Instance() { return EnkelDialoog<TPopfullGrafiekForm>(); }

void TPopfullGrafiekForm::Bouw() {
  // setChart gives the view the new chart and returns ownership of the old one to the caller, so
  // the old one is fetched first and deleted after the swap.
  QChart* oud = view_->chart();
  view_->setChart(MaakProfielGrafiek(logica_));
  delete oud;
}

void TPopfullGrafiekForm::Toon() {
  Bouw();
  ToonDialoog(*this);
}

void TPopfullGrafiekForm::SaveSpeedButtonClick() {
  TFileChoice keuze;
  keuze.Title = Vertaal("Grafiek opslaan");
  keuze.Filter = "PNG (*.png)|*.png|SVG (*.svg)|*.svg";
  keuze.DefaultExt = "png";
  keuze.MustExist = false;
  std::string pad;
  int32_t filter = 1;
  if (!UI().ChooseSaveFileFilter(keuze, pad, filter)) return;
  TBusyScope bezig;
  const QSize maat = view_->size();
  // The picture is made in memory and written whole: a full disk or a crash never leaves half
  // of it in place of an older one.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool gemaakt = true;
  // The filter number counts from 1, so 2 is the SVG entry of keuze.Filter; other values give PNG.
  if (filter == 2) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(maat);
    svg.setViewBox(QRect(QPoint(0, 0), maat));
    // Declared after svg, the painter is destroyed before it at the end of this block, which
    // completes the SVG in bytes before the write below.
    QPainter painter(&svg);
    view_->render(&painter);
  } else {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    view_->render(&painter);
    painter.end();
    gemaakt = beeld.save(&buffer, "PNG");
  }
  std::string oorzaak;
  try {
    // When the PNG encoding failed nothing is written, and the message appears without a cause; a
    // failed write adds the text of its exception.
    if (gemaakt) WriteFileAtomically(PathFromUtf8(pad), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  } catch (const std::exception& e) {
    gemaakt = false;
    oorzaak = std::string("\r\n") + e.what();
  }
  if (!gemaakt)
    UI().MessageDlg(Vertaal("Het bestand kan niet geschreven worden.") + " " + pad + oorzaak, TMsgDlgType::mtError, mbOK);
}

void TPopfullGrafiekForm::CopyBMPSpeedButtonClick() {
  TBusyScope bezig;
  QImage beeld(view_->size(), QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before the view is drawn over it.
  beeld.fill(Qt::white);
  QPainter painter(&beeld);
  view_->render(&painter);
  painter.end();
  QGuiApplication::clipboard()->setImage(beeld);
}

void TPopfullGrafiekForm::CopyEMFSpeedButtonClick() {
  TBusyScope bezig;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(view_->size());
  svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
  {
    // The inner block ends the painter, and with it the SVG, before bytes is handed to the
    // clipboard data.
    QPainter painter(&svg);
    view_->render(&painter);
  }
  auto* data = new QMimeData;
  data->setData("image/svg+xml", bytes);
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace wexa
