// The pattern-time chart window ("Grafiek") of the network loading over time: the node voltages
// (with the voltage-limit lines), the branch and the element quantities of the selected objects
// at every computed step, one page each, a page shown only when something qualifies for it; a
// choice of the quantity per page, an inverted value axis and markers on or off. Its data comes
// from core.
#pragma once

#include <QtGui/QImage>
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

// A 9-pixel triangle, point up or down, for a series' points (light marker).
QImage DriehoekMarkering(const QColor& kleur, bool op);

class TPatroonGrafiekForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPatroonGrafiekForm(QWidget* parent = nullptr);
  // The network and sheet charted; the lists are captioned for the run's time kind.
  void SetUp(const TNetwerk* netwerk, const TSheet* sheet);
  // Rebuilds the three charts from the results, hiding the pages with nothing to show.
  void Bouw();

  // The pages, in order.
  enum TPagina : int { Knooppunt = 0, Tak = 1, Element = 2 };
  QTabWidget* Paginas;
  QComboBox* KnooppuntResultaat;
  QComboBox* TakResultaat;
  QComboBox* ElementResultaat;
  QCheckBox* InverseY;
  QCheckBox* Punten;
  QChartView* Knooppuntverloop;
  QChartView* Takverloop;
  QChartView* Elementverloop;
  const TPatroonGrafiek& Grafiek(int pagina = Knooppunt) const { return grafiek_[pagina]; }

 private:
  QComboBox* Lijst(int pagina) const;
  QChartView* View(int pagina) const;
  void BouwPagina(int pagina);
  void Teken(int pagina);
  void PaginaGewisseld();
  const TNetwerk* netwerk_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TPatroonGrafiek grafiek_[3];
};

}  // namespace wexa
