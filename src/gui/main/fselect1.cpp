/*
 * Shows a list of rows from which the user picks one or several. A caller empties the list, adds
 * the columns and then the rows, may sort and preselect, shows the dialog and reads back the
 * selected rows with their values. Each row carries its value and the index of its hint in the
 * item itself, so both move along when ApplySort reorders the rows. StartFill puts up a wait
 * cursor that showEvent, or otherwise the destructor, takes down.
 */
#include "gui/main/fselect1.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "platform/utf8.h"
#include "gui/qtekst.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr int kDataRol = Qt::UserRole;
constexpr int kHintRol = Qt::UserRole + 1;

TSelecteerRij RijVan(const QTreeWidgetItem* item) {
  TSelecteerRij r;
  r.Caption = item->text(0).toStdString();
  for (int c = 1; c < item->columnCount(); ++c) r.SubItems.push_back(item->text(c).toStdString());
  r.Data = item->data(0, kDataRol).toLongLong();
  return r;
}

}  // namespace

TSelecteerForm::TSelecteerForm(QWidget* parent) : QDialog(parent) {
  setObjectName("SelecteerForm");
  setWindowTitle("Selecteer");
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(403, 335);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 8, 8, 8);
  ListView = new QTreeWidget(this);
  ListView->setRootIsDecorated(false);
  ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView->header()->setSectionsClickable(true);
  // Qt's own sorting stays off; header clicks go to HeaderClicked, which orders the rows by
  // Sorting and Datums.
  ListView->setSortingEnabled(false);
  lay->addWidget(ListView);
  auto* knoppen = new QDialogButtonBox(this);
  QPushButton* ok = knoppen->addButton(QT("OK"), QDialogButtonBox::AcceptRole);
  knoppen->addButton(QT("Annuleren"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  lay->addWidget(knoppen);
  connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(ListView->header(), &QHeaderView::sectionClicked, this, &TSelecteerForm::HeaderClicked);
  connect(ListView, &QTreeWidget::itemSelectionChanged, this, &TSelecteerForm::SelectionChanged);
  auto* alles = new QAction(QT("Alles selecteren"), this);
  alles->setShortcut(QKeySequence("Ctrl+A"));
  // Adding the action to the dialog makes Ctrl+A work without the context menu being opened.
  addAction(alles);
  connect(alles, &QAction::triggered, ListView, &QTreeWidget::selectAll);
  connect(ListView, &QWidget::customContextMenuRequested, this, [this, alles](const QPoint& p) {
    QMenu m(this);
    m.addAction(alles);
    m.exec(ListView->viewport()->mapToGlobal(p));
  });
  ClearAll();
}

// A list that was filled but not shown would otherwise leave its wait cursor behind for the whole
// application.
TSelecteerForm::~TSelecteerForm() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void TSelecteerForm::ClearAll() {
  ListView->clear();
  ListView->setColumnCount(0);
  ListView->setHeaderLabels({});
  Sorting = 0;
  Datums = false;
  // Rows refer to hints_ by index, so both are emptied together.
  hints_.clear();
  widths_.clear();
  HelpContext = 0;
}

void TSelecteerForm::StartFill() {
  // Override cursors stack in Qt, so a second call must not push another: showEvent pops only one.
  if (!busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
}

void TSelecteerForm::AddColumn(const std::string& caption, int32_t width) {
  const int n = ListView->columnCount();
  ListView->setColumnCount(n + 1);
  ListView->headerItem()->setText(n, QS(caption));
  ListView->setColumnWidth(n, width);
  widths_.push_back(width);
}

// An index outside the list is clamped: with 5 rows, -3 becomes 0 and 99 becomes 5, which appends.
// The result is the row's place now; a later insertion or sort can move it.
int32_t TSelecteerForm::InsertItem(int32_t index, const std::string& caption, int64_t data, const std::string& hint) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, QS(caption));
  item->setData(0, kDataRol, QVariant::fromValue<qlonglong>(data));
  // -1 marks a row without a hint; the first hint gets 0.
  int32_t h = -1;
  if (!hint.empty()) {
    hints_.push_back(hint);
    h = static_cast<int32_t>(hints_.size()) - 1;
  }
  item->setData(0, kHintRol, h);
  index = std::clamp(index, 0, ListView->topLevelItemCount());
  ListView->insertTopLevelItem(index, item);
  return index;
}

int32_t TSelecteerForm::AddItem(const std::string& caption, int64_t data, const std::string& hint) {
  return InsertItem(ListView->topLevelItemCount(), caption, data, hint);
}

void TSelecteerForm::AddSubItem(int32_t item, const std::string& caption) {
  QTreeWidgetItem* it = ListView->topLevelItem(item);
  if (!it) return;
  // Finds the first column after the caption that has no text yet, so successive calls fill
  // columns 1, 2, 3 from left to right.
  int c = 1;
  while (c < it->columnCount() && !it->text(c).isNull()) ++c;
  it->setText(c, QS(caption));
}

bool TSelecteerForm::ItemPresent(int64_t data) const {
  for (int i = 0; i < ListView->topLevelItemCount(); ++i)
    if (ListView->topLevelItem(i)->data(0, kDataRol).toLongLong() == data) return true;
  return false;
}

void TSelecteerForm::Sort(int32_t columnIndex) {
  // Column 0 gives 1 and column 2 gives 5, so no column gives the 0 that ClearAll sets.
  Sorting = 2 * columnIndex + 1;
  ApplySort();
}

void TSelecteerForm::SetMultiSelect(bool multi) {
  ListView->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TSelecteerForm::SelectItem(int32_t index) {
  if (QTreeWidgetItem* it = ListView->topLevelItem(index)) {
    ListView->setCurrentItem(it);
    it->setSelected(true);
  }
}

int32_t TSelecteerForm::ItemCount() const { return ListView->topLevelItemCount(); }
// An index out of range gives 0, which a row may also carry as its value.
int64_t TSelecteerForm::ItemData(int32_t i) const {
  const QTreeWidgetItem* it = ListView->topLevelItem(i);
  return it ? it->data(0, kDataRol).toLongLong() : 0;
}
std::string TSelecteerForm::ItemCaption(int32_t i) const {
  const QTreeWidgetItem* it = ListView->topLevelItem(i);
  return it ? it->text(0).toStdString() : std::string();
}

std::vector<int32_t> TSelecteerForm::SelectedIndices() const {
  std::vector<int32_t> v;
  for (int i = 0; i < ListView->topLevelItemCount(); ++i)
    if (ListView->topLevelItem(i)->isSelected()) v.push_back(i);
  return v;
}

void TSelecteerForm::HeaderClicked(int column) {
  Sorting = VolgendeSortering(Sorting, column);
  ApplySort();
}

void TSelecteerForm::ApplySort() {
  // Taking a row out hands its ownership to this code, so each one must go back into the list. It
  // also loses its selection, so SelectItem belongs after Sort.
  std::vector<QTreeWidgetItem*> items;
  while (ListView->topLevelItemCount() > 0) items.push_back(ListView->takeTopLevelItem(0));
  // Rows that compare equal keep their present order.
  std::stable_sort(items.begin(), items.end(), [this](QTreeWidgetItem* a, QTreeWidgetItem* b) {
    return VergelijkSelecteerRijen(RijVan(a), RijVan(b), Sorting, Datums) < 0;
  });
  for (QTreeWidgetItem* it : items) ListView->addTopLevelItem(it);
}

void TSelecteerForm::SelectionChanged() {
  QTreeWidgetItem* it = ListView->currentItem();
  // The hint shown is that of the current row, and only while that row is selected; -1 clears the
  // tool tip.
  const int h = it && it->isSelected() ? it->data(0, kHintRol).toInt() : -1;
  if (h >= 0 && h < static_cast<int>(hints_.size())) {
    ListView->setToolTip(QS(hints_[static_cast<size_t>(h)]));
  } else {
    ListView->setToolTip({});
    QToolTip::hideText();
  }
}

void TSelecteerForm::showEvent(QShowEvent* event) {
  if (busy_) {
    QApplication::restoreOverrideCursor();
    busy_ = false;
  }
  const int breedte = SelecteerBreedte(width(), widths_, Utf8Length(windowTitle().toStdString()));
  // The dialog is only widened, so a larger size the user gave it stays.
  if (breedte > width()) resize(breedte, height());
  ListView->setToolTip({});
  ListView->setFocus();
  QDialog::showEvent(event);
}

}  // namespace wexa
