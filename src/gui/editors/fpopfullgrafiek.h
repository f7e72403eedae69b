// The large profile chart window ("Grafiek"): time profiles over date and time in one chart
// with a legend whose entries hide and show their series, saved as PNG or SVG and copied as a
// bitmap or as SVG. The series and axes come from the chart's logic in core.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QDialog>

#include "core/windows/editors/fpopfullgrafiek.h"

class QToolButton;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace wexa {

// The chart of the logic's series (the caller owns it): date-time along, values up.
QChart* MaakProfielGrafiek(TPopfullGrafiekLogica& logica);
// The chart drawn into a picture of that size.
QImage TekenProfielGrafiek(TPopfullGrafiekLogica& logica, QSize maat);

class TPopfullGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPopfullGrafiekForm(QWidget* parent = nullptr);
  static TPopfullGrafiekForm& Instance();

  void Clear() { logica_.Clear(); }
  void SetChartTitle(const std::string& titel) { logica_.SetChartTitle(titel); }
  void AddProfiel(const TProfiel& profiel) { logica_.AddProfiel(profiel); }
  // The chart built from what was added, then shown modally (or handed to the tests' runner).
  void Toon();
  TPopfullGrafiekLogica& Logica() { return logica_; }
  QChartView* View() const { return view_; }

  void SaveSpeedButtonClick();
  void CopyBMPSpeedButtonClick();
  void CopyEMFSpeedButtonClick();

 private:
  void Bouw();

  TPopfullGrafiekLogica logica_;
  QChartView* view_ = nullptr;
};

}  // namespace wexa
