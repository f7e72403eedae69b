// The pattern-time chart window ("Grafiek") of the network loading over time: the node voltages
// of the selected nodes at every computed step, with the voltage-limit lines; a choice of the
// quantity, an inverted value axis and markers on or off. Its data comes from core.
#pragma once

#include <QtWidgets/QDialog>

#include "core/windows/network/patroongrafiek.h"

class QCheckBox;
class QComboBox;
class QTabWidget;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace wexa {

class TPatroonGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPatroonGrafiekForm(QWidget* parent = nullptr);
  // The network and sheet charted; the charts are rebuilt from their results.
  void SetUp(const TNetwerk* netwerk, const TSheet* sheet);
  void Bouw();

  QTabWidget* Paginas;
  QComboBox* KnooppuntResultaat;
  QCheckBox* InverseY;
  QCheckBox* Punten;
  QChartView* Knooppuntverloop;
  const TPatroonGrafiek& Grafiek() const { return grafiek_; }

 private:
  void Teken();
  const TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TPatroonGrafiek grafiek_;
};

}  // namespace wexa
