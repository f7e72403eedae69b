/*
 * Shows the selected objects as editable tables, one tab per object kind, and hands the edits to
 * core functions that check and write them. Bewerk runs a showing: Setup stores the network, sheet
 * and undo list, Vul builds the catalogue and fills grid_, and accept passes grid_ to EditGridOK.
 * The models and cell editors work directly on the tables in grid_, so a change made outside
 * setData must be announced through the model's signals. The form is kept between showings, but
 * its rows are dropped after each.
 */
#include "gui/editors/feditgrid.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "core/attributes/attributen.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/locale.h"

namespace wexa {

namespace {

// The cell editor of a column by its value kind: numbers take only the characters of a
// number, switches and yes/no a list of their words, the rest plain text.
class TEditGridDelegate : public QStyledItemDelegate {
 public:
  // A reference and not a copy of the columns: the table is filled after construction, so the
  // value kind has to be looked up when an editor opens.
  TEditGridDelegate(const TEditGridBlad& blad, QObject* parent) : QStyledItemDelegate(parent), blad_(blad) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    const TAttribuutBeschrijving* d = blad_.Kolommen.at(static_cast<size_t>(i.column()));
    // A column may have no description; its cells are then edited as plain text.
    const char16_t soort = d ? d->Soort : AttrTekst;
    QStringList woorden;
    if (soort == AttrJaNee) woorden = {QT("ja"), QT("nee")};
    if (soort == AttrSchakelaar) woorden = {QT("in"), QT("uit")};
    if (soort == AttrSchakelaars) woorden = {QT("in"), QT("uit"), QT("i/u")};
    if (!woorden.isEmpty()) {
      auto* c = new QComboBox(parent);
      c->addItems(woorden);
      return c;
    }
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    auto* e = qobject_cast<QLineEdit*>(w);
    if (e && (soort == AttrAuto || soort == AttrVast || soort == AttrGeheel)) {
      // The minus comes first so that it stands for itself in the character class. The decimal
      // separator is added only when it is neither point nor comma, which are listed already. The
      // pattern limits characters and not their order: 1e-3 passes, but so does 1--3. A whole
      // number gets no point, comma or exponent.
      QString tekens = soort == AttrGeheel ? QStringLiteral("-+0-9") : QStringLiteral("-+0-9Ee.,");
      const QChar scheiding = QChar(CurrentLocale().DecimalSeparator);
      if (soort != AttrGeheel && !tekens.contains(scheiding)) tekens += QRegularExpression::escape(scheiding);
      e->setValidator(new QRegularExpressionValidator(QRegularExpression("[" + tekens + "]*"), e));
    }
    return w;
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
      // A text that is not among the words gives -1, and the list then opens on its first word.
      const int k = c->findText(i.data(Qt::EditRole).toString());
      c->setCurrentIndex(std::max(k, 0));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, i);
  }
  // Both branches end in the model's setData, which decides whether the row counts as modified.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override {
    if (auto* c = qobject_cast<QComboBox*>(editor)) {
      model->setData(i, c->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, i);
  }

 private:
  const TEditGridBlad& blad_;
};

}  // namespace

// ---- Model ----

int TEditGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table has no child rows, so a valid parent gives zero, as Qt expects; columnCount does
  // the same.
  return parent.isValid() ? 0 : static_cast<int>(blad_.Rijen.size());
}

int TEditGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(blad_.Kolommen.size());
}

QVariant TEditGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const TEditGridRij& rij = blad_.Rijen.at(static_cast<size_t>(index.row()));
  // Showing and editing use the same text, so an editor starts from exactly what the cell
  // displays.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QS(rij.Cellen.at(static_cast<size_t>(index.column())));
  if (role == Qt::BackgroundRole) {
    // The grey of a fixed column is tested first and so wins over the tint of a modified row.
    if (index.column() < blad_.Vast) return QColor(235, 235, 235);
    if (rij.Gewijzigd) return QColor(255, 250, 205);
  }
  return {};
}

// Stores an edited text in the table and marks its row. Text equal to the old counts as success
// without a mark, so opening and closing an editor leaves Gewijzigd as it was.
bool TEditGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || index.column() < blad_.Vast) return false;
  TEditGridRij& rij = blad_.Rijen.at(static_cast<size_t>(index.row()));
  const std::string tekst = value.toString().toStdString();
  std::string& cel = rij.Cellen.at(static_cast<size_t>(index.column()));
  if (tekst == cel) return true;
  cel = tekst;
  rij.Gewijzigd = true;
  // The signal covers the whole row, because the tint changes in all its editable cells and not
  // just in the one written.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  return true;
}

QVariant TEditGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QS(blad_.Koppen.at(static_cast<size_t>(section)));
  // Rows are numbered from 1 for the user, while the indexes count from 0.
  return section + 1;
}

Qt::ItemFlags TEditGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Fixed cells cannot be selected, so a range made by Selectie starts at column Vast or later,
  // and copying, pasting, sorting and replacing by selection leave them out.
  if (index.column() < blad_.Vast) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// The table has already been refilled when this runs; the empty reset only makes the view forget
// its selection and read everything again.
void TEditGridModel::Ververs() {
  beginResetModel();
  endResetModel();
}

// The rows go between the two reset calls, so the view never asks for a row that is no longer
// there. The columns and captions stay.
void TEditGridModel::Leeg() {
  beginResetModel();
  blad_.Rijen.clear();
  endResetModel();
}

// ---- Replace dialog ----

TVervangForm::TVervangForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Vervangen"));
  auto* lay = new QVBoxLayout(this);
  auto* rijen = new QFormLayout;
  ZoekEdit = new QLineEdit;
  ZoekEdit->setObjectName("ZoekEdit");
  VervangEdit = new QLineEdit;
  VervangEdit->setObjectName("VervangEdit");
  rijen->addRow(QT("Zoeken naar:"), ZoekEdit);
  rijen->addRow(QT("Vervangen door:"), VervangEdit);
  lay->addLayout(rijen);
  TItemForm::OkAnnuleren(*this, *lay);
  setMinimumWidth(320);
}

TVervangForm& TVervangForm::Instance() { return EnkelDialoog<TVervangForm>(); }

// The texts are kept between uses but the focus is not: it starts in the search text each time.
void TVervangForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ZoekEdit->setFocus();
}

// ---- The grid ----

TEditGridForm::TEditGridForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QT("Bewerken"));
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 8, 8, 8);
  tabs_ = new QTabWidget;
  tabs_->setObjectName("PageControl1");
  tabs_->setUsesScrollButtons(true);
  lay->addWidget(tabs_, 1);
  const auto& soorten = EditGridSoorten();
  // One number t joins the tab, its table and the entries in grids_ and modellen_. Vul hides tabs
  // without rows instead of removing them, which keeps these numbers equal. Model and delegate
  // hold references into grid_.Bladen, so the tables may be refilled but must stay where they are.
  for (size_t t = 0; t < soorten.size(); ++t) {
    auto* view = new TRaster<QTableView>;
    view->setObjectName(QS(std::string("Grid") + std::to_string(t)));
    auto* model = new TEditGridModel(grid_.Bladen[t], view);
    view->setModel(model);
    view->setItemDelegate(new TEditGridDelegate(grid_.Bladen[t], view));
    // A contiguous selection is one rectangle, which is what a TCelBereik can describe.
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->setTabKeyNavigation(true);
    view->verticalHeader()->setDefaultSectionSize(std::max(18, view->fontMetrics().height() + 4));
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    MaakMenu(view);
    grids_[t] = view;
    modellen_[t] = model;
    tabs_->addTab(view, QT(soorten[t].Caption));
  }
  ok_ = TItemForm::OkAnnuleren(*this, *lay)->button(QDialogButtonBox::Ok);
  resize(976, 650);
}

void TEditGridForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ok_->setFocus();
}

TEditGridForm::~TEditGridForm() = default;

TEditGridForm& TEditGridForm::Instance() { return EnkelDialoog<TEditGridForm>(); }

std::function<bool(TEditGridForm&)>& TEditGridForm::Uitvoerder() { return DialoogUitvoerder<TEditGridForm>(); }

void TEditGridForm::MaakMenu(QTableView* view) {
  view->setContextMenuPolicy(Qt::CustomContextMenu);
  // Makes an action whose key works only while the focus is in this view or its children, so every
  // tab can own actions with the same keys.
  const auto actie = [this, view](const char* tekst, QKeySequence toets, void (TEditGridForm::*wat)()) {
    auto* a = new QAction(QT(tekst), view);
    a->setShortcut(toets);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, wat);
    view->addAction(a);
    return a;
  };
  QAction* alles = actie("Alles kopiëren", {}, &TEditGridForm::AllesKopieren);
  QAction* kopieren = actie("Kopiëren", QKeySequence::Copy, &TEditGridForm::Kopieren);
  QAction* plakken = actie("Plakken", QKeySequence::Paste, &TEditGridForm::Plakken);
  QAction* sorteren = actie("Sorteren", {}, &TEditGridForm::Sorteren);
  QAction* vervangen = actie("Vervangen...", QKeySequence(Qt::CTRL | Qt::Key_H), &TEditGridForm::Vervangen);
  connect(view, &QWidget::customContextMenuRequested, this,
          [=, this](const QPoint& p) {
            QMenu menu(view);
            menu.addAction(alles);
            menu.addAction(kopieren);
            menu.addAction(plakken);
            menu.addSeparator();
            // Decided when the menu opens, since it depends on the selection at that moment.
            // Sorteren makes the same test for itself.
            sorteren->setEnabled(SorterenMogelijk());
            menu.addAction(sorteren);
            menu.addSeparator();
            menu.addAction(vervangen);
            menu.exec(view->viewport()->mapToGlobal(p));
          });
}

// Keeps only pointers, so the three objects must outlive the showing. It has to precede Vul, which
// does nothing without a network.
void TEditGridForm::Setup(TNetwerk& network, TSheet* sheet, TUndoList& undo) {
  network_ = &network;
  sheet_ = sheet;
  undo_ = &undo;
}

void TEditGridForm::Vul() {
  if (!network_) return;
  // Built at every showing: its captions and power units follow the options.
  BuildAttributeCatalogue(catalogus_);
  // The tables are filled before each model is reset below, so the views read the new rows and not
  // the old ones.
  VulEditGrid(catalogus_, *network_, sheet_, grid_);
  for (size_t t = 0; t < grids_.size(); ++t) {
    modellen_[t]->Ververs();
    const TEditGridBlad& blad = grid_.Bladen[t];
    tabs_->setTabVisible(static_cast<int>(t), !blad.Rijen.empty());
    // Widths set at an earlier showing are left alone, so what the user dragged is kept.
    if (breedtesGezet_) continue;
    // Wide enough for its values and, since a cut caption helps nobody, for its caption.
    const QFontMetrics kop = grids_[t]->horizontalHeader()->fontMetrics();
    for (size_t k = 0; k < blad.Kolommen.size(); ++k) {
      // Seven pixels per character plus a margin, with a minimum of 50. A column without
      // description counts as 25 characters: 25 * 7 + 8 = 183 pixels. A length of 5 gives 43 and
      // becomes 50, unless the caption needs more.
      const int32_t lengte = blad.Kolommen[k] ? blad.Kolommen[k]->Lengte : 25;
      const int tekst = kop.horizontalAdvance(QS(blad.Koppen[k])) + 16;
      grids_[t]->setColumnWidth(static_cast<int>(k), std::max({lengte * 7 + 8, 50, tekst}));
    }
  }
  // Set after the loop and not inside it, or only the first tab would get its widths.
  breedtesGezet_ = true;
}

// When EditGridOK succeeds the dialog closes as accepted. Otherwise fout decides: a table number
// of zero or more points at the refused cell, which is made current while the dialog stays open,
// and a negative number closes it as cancelled.
void TEditGridForm::accept() {
  if (!network_ || !undo_) return QDialog::reject();
  TCelPlaats fout;
  if (EditGridOK(grid_, *network_, sheet_, *undo_, fout)) return QDialog::accept();
  if (fout.Blad < 0) return QDialog::reject();  // cancelled while writing: all given back
  QTableView* view = grids_.at(static_cast<size_t>(fout.Blad));
  tabs_->setCurrentWidget(view);
  view->setFocus();
  const QModelIndex cel = modellen_[static_cast<size_t>(fout.Blad)]->index(fout.Rij, fout.Kolom);
  view->setCurrentIndex(cel);
  view->scrollTo(cel);
}

// Qt gives -1 when there is no current tab; 0 keeps the result usable as an index.
int TEditGridForm::ActieveTab() const { return std::max(tabs_->currentIndex(), 0); }

// Gives the rectangle around the selected cells of the active tab, edges included. Cells in rows 2
// to 4 and columns 3 to 5 give Boven 2, Onder 4, Links 3 and Rechts 5. Without a selection it
// returns false and leaves the range untouched.
bool TEditGridForm::Selectie(TCelBereik& b) const {
  const QModelIndexList lijst = grids_.at(static_cast<size_t>(ActieveTab()))->selectionModel()->selectedIndexes();
  if (lijst.isEmpty()) return false;
  // The range starts inside out, so the first cell sets all four edges.
  b = {INT32_MAX, INT32_MAX, -1, -1};
  for (const QModelIndex& i : lijst) {
    b.Links = std::min(b.Links, i.column());
    b.Rechts = std::max(b.Rechts, i.column());
    b.Boven = std::min(b.Boven, i.row());
    b.Onder = std::max(b.Onder, i.row());
  }
  return true;
}

void TEditGridForm::AllesKopieren() {
  // No range is passed, so this command does not depend on a selection.
  QGuiApplication::clipboard()->setText(QS(KopieerCellen(grid_.Bladen.at(static_cast<size_t>(ActieveTab())), nullptr)));
}

void TEditGridForm::Kopieren() {
  TCelBereik b;
  if (Selectie(b))
    QGuiApplication::clipboard()->setText(QS(KopieerCellen(grid_.Bladen.at(static_cast<size_t>(ActieveTab())), &b)));
}

void TEditGridForm::Plakken() {
  TCelBereik b;
  const size_t t = static_cast<size_t>(ActieveTab());
  // PlakCellen writes to the table without passing through setData, so the change is announced
  // here. The signal spans full rows because their tint may have changed too.
  if (Selectie(b) && PlakCellen(grid_.Bladen.at(t), b, QGuiApplication::clipboard()->text().toStdString()))
    emit modellen_[t]->dataChanged(modellen_[t]->index(b.Boven, 0),
                                   modellen_[t]->index(b.Onder, modellen_[t]->columnCount() - 1));
}

bool TEditGridForm::SorterenMogelijk() const {
  TCelBereik b;
  return Selectie(b) && KanSorteren(b);
}

void TEditGridForm::Sorteren() {
  TCelBereik b;
  if (!Selectie(b) || !KanSorteren(b)) return;
  const size_t t = static_cast<size_t>(ActieveTab());
  // The rows are reordered in place, so the view must be told before the sort as well as after it.
  emit modellen_[t]->layoutAboutToBeChanged();
  SorteerRijen(grid_.Bladen.at(t), b);
  emit modellen_[t]->layoutChanged();
}

void TEditGridForm::Vervangen() {
  TCelBereik b;
  // The selection is read first, so the replace dialog does not appear when there is nothing to
  // replace in.
  if (!Selectie(b)) return;
  TVervangForm& f = TVervangForm::Instance();
  if (!ToonDialoog(f)) return;
  const size_t t = static_cast<size_t>(ActieveTab());
  if (VervangInCellen(grid_.Bladen.at(t), b, f.ZoekEdit->text().toStdString(), f.VervangEdit->text().toStdString()))
    emit modellen_[t]->dataChanged(modellen_[t]->index(b.Boven, 0),
                                   modellen_[t]->index(b.Onder, modellen_[t]->columnCount() - 1));
}

bool TEditGridForm::Bewerk(TNetwerk& network, TSheet* sheet, TUndoList& undo) {
  TEditGridForm& f = Instance();
  f.Setup(network, sheet, undo);
  f.Vul();
  const auto& uitvoerder = Uitvoerder();
  const bool ok = uitvoerder ? uitvoerder(f) : f.exec() == QDialog::Accepted;
  // Nothing of this showing serves the next but the column widths.
  for (TEditGridModel* m : f.modellen_) m->Leeg();
  return ok;
}

}  // namespace wexa
