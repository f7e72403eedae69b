/*
 * Shows the particulars of an object as an editable grid of two columns, with cutting, copying,
 * pasting, browsing and moving of rows. The cells live in the frame's logic: the model reads and
 * writes them there and keeps no copy. Toon must supply the logic first; until then the grid is
 * empty and the commands do nothing. Commands that change cells work on the logic and then call
 * Ververs, which resets the model because the number of rows may have changed.
 */
#include "gui/editors/frbijzonderheden.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/windows/editors/frbijzonderheden.h"
#include "core/windows/editors/poorten.h"
#include "gui/qtekst.h"
#include "gui/raster.h"

namespace wexa {

class TBijzonderhedenModel : public QAbstractTableModel {
 public:
  TBijzonderhedenModel(QObject* parent) : QAbstractTableModel(parent) {}
  // The logic is swapped between the begin and end of a reset, so the view drops its old indexes
  // before it asks for rows of the new one.
  void Zet(TBijzonderhedenFrameLogica* logica) {
    beginResetModel();
    logica_ = logica;
    endResetModel();
  }
  void Ververs() {
    beginResetModel();
    endResetModel();
  }
  // A valid parent is a cell, and cells of a table have no children, hence 0 rows; the same goes
  // for the columns.
  int rowCount(const QModelIndex& p) const override { return p.isValid() || !logica_ ? 0 : logica_->Aantal(); }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 2; }
  QVariant data(const QModelIndex& i, int role) const override {
    // Display and edit role give the same text, so an editor opens with what the cell shows.
    if (!logica_ || !i.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QS(logica_->Cel(i.row(), i.column()));
  }
  bool setData(const QModelIndex& i, const QVariant& v, int role) override {
    if (!logica_ || !i.isValid() || role != Qt::EditRole) return false;
    logica_->ZetCel(i.row(), i.column(), v.toString().toStdString());
    emit dataChanged(i, i);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
  }
  QVariant headerData(int s, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Vertical) return s + 1;
    return s == 0 ? QT("Kenmerk") : QT("Waarde");
  }

 private:
  TBijzonderhedenFrameLogica* logica_ = nullptr;
};

TBijzonderhedenFrame::TBijzonderhedenFrame(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  grid_ = new TRaster<QTableView>(this);
  grid_->setObjectName("AdvStringGrid1");
  model_ = new TBijzonderhedenModel(this);
  grid_->setModel(model_);
  // The selection is one rectangle, which is what lets Blok describe it by two corners.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setColumnWidth(0, 150);
  grid_->setColumnWidth(1, 158);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->setSectionsMovable(true);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->installEventFilter(this);
  lay->addWidget(grid_, 1);
  // A refusal of the particulars brings the grid itself into focus.
  setFocusProxy(grid_);

  menu_ = new QMenu(this);
  auto actie = [this](const char* tekst, QKeySequence toets, void (TBijzonderhedenFrame::*f)()) {
    QAction* a = menu_->addAction(QT(tekst));
    // An action with a key is also added to the grid, so that the key works while the menu is
    // closed. The actions without one are reached through the menu.
    if (!toets.isEmpty()) {
      a->setShortcut(toets);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      grid_->addAction(a);
    }
    connect(a, &QAction::triggered, this, f);
  };
  actie("Knippen", QKeySequence::Cut, &TBijzonderhedenFrame::PMKnippenClick);
  actie("Kopiëren", QKeySequence::Copy, &TBijzonderhedenFrame::PMKopierenClick);
  actie("Plakken", QKeySequence::Paste, &TBijzonderhedenFrame::PMPlakkenClick);
  menu_->addSeparator();
  actie("Alles kopiëren", {}, &TBijzonderhedenFrame::PMAllesKopierenClick);
  actie("Alles plakken", {}, &TBijzonderhedenFrame::PMAllesPlakkenClick);
  menu_->addSeparator();
  actie("Bladeren...", {}, &TBijzonderhedenFrame::MBrowseClick);
  actie("Ga naar", {}, &TBijzonderhedenFrame::MGoClick);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (menuGewapend_) menu_->popup(grid_->viewport()->mapToGlobal(p));
  });
  connect(grid_->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int van, int naar) {
    if (!logica_) return;
    // The logic moves the row itself, so the header's own move is undone; otherwise the row would
    // appear moved twice. Dragging row 0 to 2 calls VerplaatsRij(0, 2) and then moves the section
    // from 2 back to 0. The blocker keeps that second move from calling this handler again.
    logica_->VerplaatsRij(van, naar);
    QHeaderView* h = grid_->verticalHeader();
    const QSignalBlocker blok(h);
    h->moveSection(naar, van);
    Ververs();
  });

  auto* onder = new QHBoxLayout;
  auto* ga = new QToolButton(this);
  ga->setText("-->");
  ga->setToolTip(QT("Ga naar"));
  connect(ga, &QToolButton::clicked, this, &TBijzonderhedenFrame::MGoClick);
  auto* blader = new QToolButton(this);
  blader->setText("...");
  blader->setToolTip(QT("Bladeren"));
  connect(blader, &QToolButton::clicked, this, &TBijzonderhedenFrame::MBrowseClick);
  revisieKop_ = new QLabel(QT("Revisie:"), this);
  revisie_ = new QLabel(this);
  revisie_->setObjectName("RevisieLabel");
  onder->addWidget(ga);
  onder->addWidget(blader);
  onder->addStretch();
  onder->addWidget(revisieKop_);
  onder->addWidget(revisie_);
  lay->addLayout(onder);
}

// Keeps a pointer to the logic, which must therefore stay alive while the frame is used with it.
void TBijzonderhedenFrame::Toon(TBijzonderhedenFrameLogica& logica) {
  logica_ = &logica;
  model_->Zet(&logica);
  grid_->resizeRowsToContents();
  revisieKop_->setVisible(logica.Revisie.Zichtbaar);
  revisie_->setVisible(logica.Revisie.Zichtbaar);
  revisie_->setText(QS(logica.Revisie.Tekst));
  // A right click still on its way when the dialog opened does not open the menu.
  menuGewapend_ = false;
  // The menu is armed after one second. With this as context the timer does nothing once the frame
  // is gone.
  QTimer::singleShot(1000, this, [this] { menuGewapend_ = true; });
}

// The reset also clears the selection and the current cell, so callers take the block or row they
// need beforehand.
void TBijzonderhedenFrame::Ververs() {
  model_->Ververs();
  grid_->resizeRowsToContents();
}

int TBijzonderhedenFrame::HuidigeRij() const {
  const QModelIndex i = grid_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

namespace {

// The block of selected cells, or the current cell.
bool Blok(QTableView* grid, int& r1, int& k1, int& r2, int& k2) {
  // Gives the corners of the selection, both included: cells (2,1) and (3,1) give rows 2 to 3 and
  // column 1 to 1. Without a selection or current cell it returns false and leaves the four
  // numbers unset, so callers must not use them then.
  const QModelIndexList s = grid->selectionModel()->selectedIndexes();
  if (s.isEmpty()) {
    const QModelIndex i = grid->currentIndex();
    if (!i.isValid()) return false;
    r1 = r2 = i.row();
    k1 = k2 = i.column();
    return true;
  }
  r1 = r2 = s.front().row();
  k1 = k2 = s.front().column();
  for (const QModelIndex& i : s) {
    r1 = std::min(r1, i.row());
    r2 = std::max(r2, i.row());
    k1 = std::min(k1, i.column());
    k2 = std::max(k2, i.column());
  }
  return true;
}

}  // namespace

void TBijzonderhedenFrame::PMKopierenClick() {
  int r1, k1, r2, k2;
  if (logica_ && Blok(grid_, r1, k1, r2, k2)) SchrijfKlembord(logica_->KopieerCellen(r1, k1, r2, k2));
}

void TBijzonderhedenFrame::PMKnippenClick() {
  int r1, k1, r2, k2;
  if (!logica_ || !Blok(grid_, r1, k1, r2, k2)) return;
  // The cells go to the clipboard before they are wiped, since afterwards their text is gone.
  SchrijfKlembord(logica_->KopieerCellen(r1, k1, r2, k2));
  logica_->WisCellen(r1, k1, r2, k2);
  Ververs();
}

void TBijzonderhedenFrame::PMPlakkenClick() {
  int r1, k1, r2, k2;
  if (!logica_ || !Blok(grid_, r1, k1, r2, k2)) return;
  // Only the top left corner of the block is passed on, as the place where pasting starts.
  logica_->PlakCellen(r1, k1, LeesKlembord());
  Ververs();
}

void TBijzonderhedenFrame::PMAllesKopierenClick() {
  if (logica_) SchrijfKlembord(logica_->KopieerAlles());
}

void TBijzonderhedenFrame::PMAllesPlakkenClick() {
  if (!logica_) return;
  logica_->PlakAlles(LeesKlembord());
  Ververs();
}

void TBijzonderhedenFrame::MBrowseClick() {
  if (!logica_) return;
  // Without a current cell the row passed is -1.
  logica_->MBrowse(HuidigeRij());
  Ververs();
}

void TBijzonderhedenFrame::MGoClick() {
  if (logica_) logica_->MGo(HuidigeRij());
}

bool TBijzonderhedenFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress && logica_) {
    auto* k = static_cast<QKeyEvent*>(event);
    const int rij = HuidigeRij();
    // Arrow down on the last row adds a row; Insert adds one after the current row.
    if ((k->key() == Qt::Key_Down && rij == logica_->Aantal() - 1 && rij >= 0) || k->key() == Qt::Key_Insert) {
      logica_->VoegRijIn(rij);
      Ververs();
      // Ververs has cleared the current cell, so its column is -1 here and becomes 0: the cursor
      // lands in the first column of the new row.
      grid_->setCurrentIndex(model_->index(rij + 1, std::max(0, grid_->currentIndex().column())));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wexa
