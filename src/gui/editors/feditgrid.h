// The edit grid ("Bewerken"): the selected objects of the active sheet as tables, one tab per
// object kind, edited like a spreadsheet (cell editors by value kind, copy, paste, sort,
// replace) and written back on OK. The tables and every rule are core's (feditgrid in
// core/windows/editors); this window shows them in views and hands the user's actions over.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QPushButton;
QT_END_NAMESPACE

#include "core/attributes/attributen_catalogus.h"
#include "core/windows/editors/feditgrid.h"

class QAction;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace wexa {

// One tab's table as a Qt model: the fixed columns only shown, the other cells editable,
// rows with the modified mark tinted.
class TEditGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TEditGridModel(TEditGridBlad& blad, QObject* parent = nullptr) : QAbstractTableModel(parent), blad_(blad) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  const TEditGridBlad& Blad() const { return blad_; }
  // The table changed under the model (filled, pasted, sorted, replaced).
  void Ververs();
  // The rows dropped: nothing of one showing serves the next.
  void Leeg();

 private:
  TEditGridBlad& blad_;
};

// The replace dialog ("Vervangen"); kept, so both texts stay for the next use.
class TVervangForm : public QDialog {
  Q_OBJECT

 public:
  explicit TVervangForm(QWidget* parent = nullptr);
  static TVervangForm& Instance();
  QLineEdit* ZoekEdit;
  QLineEdit* VervangEdit;

 protected:
  void showEvent(QShowEvent* event) override;
};

class TEditGridForm : public QDialog {
  Q_OBJECT

 public:
  explicit TEditGridForm(QWidget* parent = nullptr);
  ~TEditGridForm() override;
  static TEditGridForm& Instance();

  void Setup(TNetwerk& network, TSheet* sheet, TUndoList& undo);
  // Builds the tables from the selection and shows the tabs that have rows.
  void Vul();
  // OK: checked and written back; a refused cell is selected on its tab and the dialog stays.
  void accept() override;

  QTabWidget* PageControl1() const { return tabs_; }
  QTableView* Grid(int tab) const { return grids_.at(static_cast<size_t>(tab)); }
  TEditGridModel* Model(int tab) const { return modellen_.at(static_cast<size_t>(tab)); }
  TEditGridGegevens& Gegevens() { return grid_; }
  // The context menu's commands on the active tab, for the menu and for tests.
  void AllesKopieren();
  void Kopieren();
  void Plakken();
  void Sorteren();
  void Vervangen();
  // Whether "Sorteren" is offered for the active tab's selection.
  bool SorterenMogelijk() const;
  QPushButton* OkButton() const { return ok_; }

  // Shows the grid for the network window; true on OK.
  static bool Bewerk(TNetwerk& network, TSheet* sheet, TUndoList& undo);
  // Tests fill and confirm the grid here instead of a person; unset, it is shown.
  static std::function<bool(TEditGridForm&)>& Uitvoerder();

 private:
  int ActieveTab() const;
  bool Selectie(TCelBereik& bereik) const;
  void MaakMenu(QTableView* view);

  TNetwerk* network_ = nullptr;
  TSheet* sheet_ = nullptr;
  TUndoList* undo_ = nullptr;
  TAttribuutCatalogus catalogus_;
  TEditGridGegevens grid_;
  bool breedtesGezet_ = false;  // the widths are set at the first showing only
  QTabWidget* tabs_ = nullptr;
  std::array<QTableView*, EditGridTabCount> grids_{};
  std::array<TEditGridModel*, EditGridTabCount> modellen_{};
  QPushButton* ok_ = nullptr;

 protected:
  // Every showing starts with the focus on OK, not where the last one left it (on "Annuleren",
  // say, where Enter would cancel).
  void showEvent(QShowEvent* event) override;
};

}  // namespace wexa
