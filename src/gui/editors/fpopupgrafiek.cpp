/*
 * Draws a chart from a description of axes and series and shows it in a frameless window beside
 * the mouse pointer. Zet stores the description and swaps in the chart that MaakGrafiek makes of
 * it; ToonBijMuis then places the window and opens it, so Zet comes first. MaakGrafiek measures
 * the points before it makes the axes, because As needs the data range for the bounds that the
 * description leaves automatic.
 */
#include "gui/editors/fpopupgrafiek.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"

namespace wexa {

namespace {

// The value formats of the descriptions as printf formats.
QString Formaat(const std::string& f) {
  if (f == "#0.00") return "%.2f";
  // Six significant digits without trailing zeros: 0.5 shows as 0.5, where "%.2f" shows 0.50.
  if (f == "0.###") return "%.6g";
  return "%.0f";
}

// Makes an axis from its description; lo and hi are the bounds of the data and iets tells whether
// there were points at all. A fixed bound of the description goes before the data.
QAbstractAxis* As(const TGedeeldeGrafiekAs& as, double lo, double hi, bool iets) {
  if (as.Logaritmisch) {
    auto* a = new QLogValueAxis;
    a->setBase(10);
    // Eight minor ticks between two powers of ten mark 2 to 9 times the lower one.
    a->setMinorTickCount(8);
    a->setMinorGridLineVisible(true);
    a->setLabelFormat(Formaat(as.Formaat));
    a->setTitleText(QS(as.Titel));
    a->setRange(as.AutoMin ? lo : as.Min, as.AutoMax ? hi : as.Max);
    return a;
  }
  auto* a = new QValueAxis;
  a->setLabelFormat(Formaat(as.Formaat));
  a->setTitleText(QS(as.Titel));
  double min = as.AutoMin ? lo : as.Min, max = as.AutoMax ? hi : as.Max;
  // Without points the axis runs from 0 to 1, and a range without width gets a length of 1: points
  // that all lie at 5 give 5 to 6.
  if (!iets) min = 0, max = 1;
  if (max <= min) max = min + 1;
  a->setRange(min, max);
  if (as.AutoMin || as.AutoMax) a->applyNiceNumbers();
  // applyNiceNumbers may move both bounds, so a fixed one is put back afterwards.
  if (!as.AutoMin) a->setMin(as.Min);
  if (!as.AutoMax) a->setMax(as.Max);
  // The step is used when it cuts the range into at most 30 parts: 0 to 24 in steps of 2 gives 12,
  // but 0 to 100 in steps of 1 would give 100 and keeps Qt's own ticks. Anchor 0 puts the ticks on
  // multiples of the step.
  if (as.Stap > 0 && (a->max() - a->min()) / as.Stap <= 30) {
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(as.Stap);
  }
  a->setMinorTickCount(0);
  return a;
}

}  // namespace

QChart* MaakGrafiek(const TPopupGrafiek& g) {
  auto* chart = new QChart;
  ZetGrafiekGetallen(*chart);
  chart->setTitle(QS(g.Titel));
  chart->legend()->hide();
  double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
  bool iets = false;
  for (const TGedeeldeGrafiekSerie& s : g.Series)
    for (const TGrafiekPunt& p : s.Punten) {
      // The first point sets all four bounds, so the zeros they start with never widen the range.
      xlo = iets ? std::min(xlo, p.X) : p.X;
      xhi = iets ? std::max(xhi, p.X) : p.X;
      ylo = iets ? std::min(ylo, p.Y) : p.Y;
      yhi = iets ? std::max(yhi, p.Y) : p.Y;
      iets = true;
    }
  // The first series decides for the whole chart: when it asks for bars, it is the one series
  // drawn.
  const bool staven = !g.Series.empty() && g.Series.front().Staven;
  QAbstractAxis* y = As(g.Y, ylo, yhi, iets);
  chart->addAxis(y, Qt::AlignLeft);
  if (staven) {
    const TGedeeldeGrafiekSerie& s = g.Series.front();
    auto* set = new QBarSet(QString());
    set->setColor(ToQColor(s.Kleur));
    QStringList labels;
    for (const TGrafiekPunt& p : s.Punten) {
      *set << p.Y;
      // A bar stands at its category and not at its X value, so the bars are evenly spaced
      // whatever the distance between the X values. Labels and bar values are filled in the same
      // order to stay paired.
      labels << QString::number(p.X, 'f', 0);
    }
    auto* reeks = new QBarSeries;
    reeks->append(set);
    reeks->setBarWidth(0.1);
    chart->addSeries(reeks);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTitleText(QS(g.X.Titel));
    chart->addAxis(x, Qt::AlignBottom);
    reeks->attachAxis(x);
    reeks->attachAxis(y);
    return chart;
  }
  QAbstractAxis* x = As(g.X, xlo, xhi, iets);
  chart->addAxis(x, Qt::AlignBottom);
  for (const TGedeeldeGrafiekSerie& s : g.Series) {
    auto* lijn = new QLineSeries;
    QPen pen(ToQColor(s.Kleur));
    pen.setWidth(s.Dikte);
    lijn->setPen(pen);
    auto* punten = new QScatterSeries;
    punten->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    punten->setMarkerSize(3);
    punten->setColor(ToQColor(s.PuntKleur));
    punten->setBorderColor(ToQColor(s.PuntKleur));
    for (const TGrafiekPunt& p : s.Punten) {
      // A logarithmic axis has no place for 0 or less.
      if ((g.X.Logaritmisch && p.X <= 0) || (g.Y.Logaritmisch && p.Y <= 0)) continue;
      lijn->append(p.X, p.Y);
      punten->append(p.X, p.Y);
    }
    // The line goes in before its points, so that the markers are drawn on top of it.
    for (QXYSeries* r : {static_cast<QXYSeries*>(lijn), static_cast<QXYSeries*>(punten)}) {
      chart->addSeries(r);
      r->attachAxis(x);
      r->attachAxis(y);
    }
  }
  return chart;
}

TPopupGrafiekForm::TPopupGrafiekForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("PopupGrafiekForm");
  setModal(true);
  resize(478, 276);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  view_ = new QChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  // Mouse presses in a graphics view arrive at its viewport, so the filter that closes the window
  // has to sit there.
  view_->viewport()->installEventFilter(this);
  lay->addWidget(view_);
}

TPopupGrafiekForm& TPopupGrafiekForm::Instance() { return EnkelDialoog<TPopupGrafiekForm>(); }

void TPopupGrafiekForm::Zet(const TPopupGrafiek& grafiek) {
  grafiek_ = grafiek;
  QChart* oud = view_->chart();
  view_->setChart(MaakGrafiek(grafiek));
  delete oud;
}

QPoint TPopupGrafiekForm::OpScherm(const QPoint& muis, const QSize& maat, const QRect& scherm) {
  // QRect::right() is left + width - 1, hence the + 1. On a 1920 by 1040 screen at 0,0 a 478 by
  // 276 window with the mouse at 1800,100 gets x = min(1800, 1442) = 1442 and y = max(0, -176) =
  // 0. The outer max decides last, so a window that is too large keeps its top left corner on the
  // screen.
  const int x = std::max(scherm.left(), std::min(muis.x(), scherm.right() + 1 - maat.width()));
  const int y = std::max(scherm.top(), std::min(muis.y() - maat.height(), scherm.bottom() + 1 - maat.height()));
  return {x, y};
}

void TPopupGrafiekForm::ToonBijMuis() {
  const QPoint p = QCursor::pos();
  // The screen of the dialog it opens from, else the one under the pointer.
  const QWidget* dialoog = QApplication::activeModalWidget();
  QScreen* scherm = dialoog && dialoog != this ? dialoog->screen() : QGuiApplication::screenAt(p);
  if (!scherm) scherm = QGuiApplication::primaryScreen();
  move(scherm ? OpScherm(p, frameGeometry().size(), scherm->availableGeometry()) : QPoint(p.x(), p.y() - height()));
  ToonDialoog(*this);
}

bool TPopupGrafiekForm::eventFilter(QObject* watched, QEvent* event) {
  // Any mouse button closes the window, and the press goes no further, so the chart does not react
  // to it.
  if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace wexa
