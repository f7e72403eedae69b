// The type viewer window: the component types of the type files or of the open networks on
// one page per kind, sortable by any column, checked and exported. Made on first use and
// kept, so that the column widths, the active page and the sort of each page stay.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtWidgets/QDialog>

#include <array>
#include <string>

#include "core/typelib/typeviewer.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QTableView;

namespace wexa {

struct TNetwerk;

// The rows of one page of the viewer, as the viewer holds them.
class TTypeTabelModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TTypeTabelModel(const TTypeViewer& viewer, int page, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // The viewer's rows changed (another fill or a sort).
  void Ververs();

 private:
  const TTypeViewer& viewer_;
  int page_;
};

class TTypeViewForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTypeViewForm(QWidget* parent = nullptr);
  static TTypeViewForm& Instance();

  void AddNetwerk(const std::string& caption, const TNetwerk* network) { viewer_.AddNetwerk(caption, network); }
  // True when the type files were read again during the last showing.
  bool OpnieuwIngelezen() const { return viewer_.OpnieuwIngelezen; }

  const TTypeViewer& Viewer() const { return viewer_; }
  QTabWidget* Paginas() const { return paginas_; }
  QTableView* Lijst(int page) const { return lijsten_[static_cast<std::size_t>(page)]; }
  QComboBox* TypesComboBox() const { return bron_; }
  QPushButton* InlezenButton() const { return inlezen_; }

  void KiesBron(int index);
  void KolomKlik(int page, int column);
  void AutosizeButtonClick();
  void InlezenButtonClick();
  void ControlerenButtonClick();
  void ExportButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Vul();

  TTypeViewer viewer_;
  QTabWidget* paginas_ = nullptr;
  std::array<QTableView*, TypePaginaCount> lijsten_{};
  std::array<TTypeTabelModel*, TypePaginaCount> modellen_{};
  QComboBox* bron_ = nullptr;
  QPushButton* inlezen_ = nullptr;
  bool bezig_ = false;
};

}  // namespace wexa
