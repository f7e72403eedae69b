// The load pattern editor ("Profiel"): name, profile type and kind above the grid of values
// (and the factors of the kinds that have them), the chart of what the cells hold beside them,
// tied to the pattern dialog's logic.
#pragma once

#include <QtCore/QAbstractTableModel>

#include "core/windows/editors/fpatroon.h"
#include "gui/editors/objectform.h"

class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTableView;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QLineSeries;
QT_END_NAMESPACE

namespace wexa {

// A grid of the pattern dialog as a Qt model; an edited cell marks its row.
class TPatroonRasterModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TPatroonRasterModel(TPatroonRaster& raster, QObject* parent) : QAbstractTableModel(parent), raster_(raster) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  void Ververs();

 private:
  TPatroonRaster& raster_;
};

class TPatroonForm : public TObjectForm {
  Q_OBJECT

 public:
  explicit TPatroonForm(QWidget* parent = nullptr);
  // The dialog of the pattern, shown modally; true when OK wrote it back.
  static bool Bewerk(TPatroon& patroon, bool editable);
  void Setup(TPatroon& patroon, bool editable);
  TPatroonDialoog& Logica() { return logica_; }
  QTableView* WaardenGrid() const { return waarden_; }
  QTableView* FactorenGrid() const { return factoren_; }
  QChart* Grafiek() const { return chart_; }
  QCheckBox* PuntenCheckBox() const { return punten_; }
  // The grids' menus on a grid: all, the selection, or paste at its current cell.
  void AllesKopieren(QTableView* grid);
  void Kopieren(QTableView* grid);
  void Plakken(QTableView* grid);
  // The chart drawn again from the cells.
  void FillChart();

 protected:
  void Ok(TOkGang& ok) override;

 private:
  void Vul();
  void ZetPunten(bool aan);
  void MaakGridMenu(QTableView* grid);

  TPatroonDialoog logica_;
  TPatroonRasterModel* waardenModel_ = nullptr;
  TPatroonRasterModel* factorenModel_ = nullptr;
  QTableView* waarden_ = nullptr;
  QTableView* factoren_ = nullptr;
  QLabel* hoek_ = nullptr;
  QSpinBox* aantal_ = nullptr;
  QLabel* aantalLabel_ = nullptr;
  QChart* chart_ = nullptr;
  QChartView* chartView_ = nullptr;
  QCheckBox* punten_ = nullptr;
  std::vector<QLineSeries*> series_;
  bool vullen_ = false;
};

}  // namespace wexa
