// The detail window's chart windows, drawn with Qt Charts from core's chart data: the phasors
// of a node, branch end or element ("Vector"), the rebuilt time signals ("Golf") and a cable's
// thermal limit ("Thermische belastbaarheid van kabel"). Each prints and copies its chart
// (SVG and PNG) from its context menu.
#pragma once

#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>

#include "core/windows/detail/detailgrafieken.h"
#include "core/windows/detail/detailinfo.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QMenu;
QT_END_NAMESPACE

namespace wexa {

// What the three windows share: the chart, its menu, copying and printing.
class TDetailGrafiekForm : public QDialog {
  Q_OBJECT
 public:
  QChartView* ChartView() const { return view_; }
  QChart* Chart() const;
  void CopyChartToClipboard();
  void PrintChart();
  // Shown modally, or answered by the tests' hook.
  bool Toon();
  static std::function<bool(TDetailGrafiekForm&)>& Uitvoerder();

 protected:
  TDetailGrafiekForm(QWidget* parent, const char* caption);
  void keyPressEvent(QKeyEvent* event) override;
  // Puts a new, empty chart in the view in place of the last showing's.
  QChart* NieuweChart();
  Qt::Alignment legendaPlaats_ = Qt::AlignTop;
  QChartView* view_;
  QMenu* menu_;
};

class TVectorForm : public TDetailGrafiekForm {
  Q_OBJECT
 public:
  explicit TVectorForm(QWidget* parent = nullptr);
  void SetUp(TKardonObject* aKardonObject, int32_t aZijde, TNetwerk* aNetwerk);
  const TVectorGrafiek& Grafiek() const { return grafiek_; }

 private:
  TVectorGrafiek grafiek_;
};

class TWaveForm : public TDetailGrafiekForm {
  Q_OBJECT
 public:
  explicit TWaveForm(QWidget* parent = nullptr);
  void SetUp(TKardonObject* aKardonObject, TNetwerk* aNetwerk);
  const TGolfGrafiek& Grafiek() const { return grafiek_; }

 private:
  TGolfGrafiek grafiek_;
};

class TKabelThermischForm : public TDetailGrafiekForm {
  Q_OBJECT
 public:
  explicit TKabelThermischForm(QWidget* parent = nullptr);
  void Setup(TKabel* aKabel);
  const TThermischeGrafiek& Grafiek() const { return grafiek_; }

 private:
  TThermischeGrafiek grafiek_;
};

// Opens the chart window a "Grafiek" press asks for (each made once under parent, kept).
void ToonDetailGrafiek(const TDetailGrafiekOpdracht& opdracht, TNetwerk& netwerk, QWidget* parent);

}  // namespace wexa
