// The shared table window (TStringGridForm): a TTabel in a grid to sort, filter, copy, trim,
// view as text, save or export, and to hand objects of chosen rows back to the caller.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QDialog>

#include <map>
#include <vector>

#include "core/windows/main/tabel.h"

class QPlainTextEdit;
class QSplitter;
class QPushButton;
class QTableView;

namespace wexa {

class TMemoForm;

// The grid of the shown table as a model; header rows come first.
class TTabelModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TTabelModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void Zet(TTabelRaster raster);
  TTabelRaster& Raster() { return raster_; }
  const TTabelRaster& Raster() const { return raster_; }
  void Vernieuw();
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  TTabelRaster raster_;
};

// Header rows always pass; data rows pass when every column filter matches exactly.
class TTabelFilter : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  std::map<int, QString> Filters;
  int KopRijen = 0;
  void Herfilter() { invalidateFilter(); }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
};

class TStringGridForm : public QDialog {
  Q_OBJECT

 public:
  explicit TStringGridForm(TMemoForm* memo, QWidget* parent = nullptr);

  // Fills the window from the table and shows it modally; afterwards DoubleClicked and
  // Selected hold what the user handed back.
  void ShowTabel(TTabel& tabel, int32_t helpContext);
  // Fills without showing (tests and screenshots).
  void VulTabel(TTabel& tabel, int32_t helpContext);

  TKardonObject* DoubleClicked = nullptr;
  std::vector<TKardonObject*> Selected;
  int32_t HelpContext = 0;

  QPlainTextEdit* RichEdit;
  QTableView* Grid;
  QPushButton* SelecterenButton;
  TTabelModel* Model;
  TTabelFilter* Filter;
  bool FilterAan = false;

  // The commands of the grid's menu, also for tests.
  void SorteerKolom(int kolom);             // all data rows
  void SorteerSelectie();                   // the selected rows by the selected column
  void VerwijderGeselecteerdeRijen();
  void VerwijderGeselecteerdeKolommen();
  void AlsTekstTonen();
  TCodePageWrite OpslaanAls(const std::string& bestand);
  QString KopieTekst(bool alles) const;
  std::vector<int32_t> KolomBreedtes() const;

 private:
  void Menu(const QPoint& p);
  void HeaderMenu(int kolom);
  void Selecteren();
  void Exporteren();
  void Maat();
  TMemoForm* memo_;
  QSplitter* splitter_;
  TTabel* tabel_ = nullptr;
};

}  // namespace wexa
