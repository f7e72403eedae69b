/*
 * Puts the rows held by one TTypeViewer on screen, a table per page, and passes the user's choices
 * back to it. The dialog owns the viewer; each page's table model keeps only a reference and a
 * page number and copies no rows. After every change of the viewer's contents the models must be
 * told through Ververs, which Vul does for all pages and KolomKlik for one. Showing the window
 * calls the viewer's Toon and then Vul; hiding it calls Verberg. Slow work runs in an inner block
 * with the hourglass, which closes before a message box or the memo opens.
 */
#include "gui/tabblad.h"
#include "gui/tools/ftypeviewer.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <exception>

#include "core/model/typelists.h"
#include "core/typelib/meldingen.h"
#include "core/windows/network/vensterberichten.h"
#include "gui/main/fkardon.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/main/fmemo.h"
#include "gui/network/enkeldialoog.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {

// The hourglass while the viewer works.
class TZandloper {
 public:
  // Qt stacks override cursors, so each set needs exactly one restore. The destructor gives it,
  // also when an exception leaves the block, and copying is barred because a copy would restore
  // twice.
  TZandloper() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TZandloper() { QGuiApplication::restoreOverrideCursor(); }
  TZandloper(const TZandloper&) = delete;
  TZandloper& operator=(const TZandloper&) = delete;
};

}  // namespace

// The viewer must outlive the use of the model, since only a reference is kept.
TTypeTabelModel::TTypeTabelModel(const TTypeViewer& viewer, int page, QObject* parent)
    : QAbstractTableModel(parent), viewer_(viewer), page_(page) {}

// A valid parent means a cell, and cells of a table have no children, hence 0. The count is read
// from the viewer at each call, so it follows a new fill at once, while the view learns of it only
// through Ververs.
int TTypeTabelModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(viewer_.Rijen(page_).size());
}

int TTypeTabelModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0
                          : static_cast<int>(TypePaginaIndelingen()[static_cast<std::size_t>(page_)].Kolommen.size());
}

// Row and text are both checked against their current sizes, so a row with fewer texts than the
// page has columns gives blank cells at its end: with 5 columns and 3 texts, columns 3 and 4 stay
// empty.
QVariant TTypeTabelModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto& rows = viewer_.Rijen(page_);
  if (index.row() >= static_cast<int>(rows.size())) return {};
  const auto& texts = rows[static_cast<std::size_t>(index.row())].Teksten;
  if (index.column() >= static_cast<int>(texts.size())) return {};
  return QS(texts[static_cast<std::size_t>(index.column())]);
}

// Row numbers count from 1. Column titles come from the same page layout that columnCount uses, so
// the two agree.
QVariant TTypeTabelModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const auto& cols = TypePaginaIndelingen()[static_cast<std::size_t>(page_)].Kolommen;
  if (section < 0 || section >= static_cast<int>(cols.size())) return {};
  return QS(cols[static_cast<std::size_t>(section)].Kop);
}

// The rows have already changed when this is called; the empty reset makes the view drop what it
// knew and ask for counts and texts again. A reset also clears the view's selection.
void TTypeTabelModel::Ververs() {
  beginResetModel();
  endResetModel();
}

// Builds one table and model per page in the order of the page numbers. That order is relied on
// later: tab index, lijsten_, modellen_ and the viewer's page number are the same p. No rows are
// loaded here; showEvent does that.
TTypeViewForm::TTypeViewForm(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QT("Type-viewer"));
  resize(976, 650);
  auto* lay = new QVBoxLayout(this);
  paginas_ = new QTabWidget;
  paginas_->setUsesScrollButtons(true);
  for (int p = 0; p < TypePaginaCount; ++p) {
    const TTypePaginaIndeling& indeling = TypePaginaIndelingen()[static_cast<std::size_t>(p)];
    auto* lijst = new QTableView;
    auto* model = new TTypeTabelModel(viewer_, p, lijst);
    // The model goes in before the column widths, because the header has no sections to resize
    // until it knows the columns.
    lijst->setModel(model);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LijstZonderTab(lijst);
    lijst->setShowGrid(true);
    lijst->verticalHeader()->hide();
    lijst->verticalHeader()->setDefaultSectionSize(lijst->fontMetrics().height() + 6);
    QHeaderView* kop = lijst->horizontalHeader();
    kop->setSectionsClickable(true);
    kop->setHighlightSections(false);
    kop->setDefaultSectionSize(50);
    // A layout width of 0 or less leaves the column at the default of 50 set above.
    for (int c = 0; c < static_cast<int>(indeling.Kolommen.size()); ++c)
      if (const int b = indeling.Kolommen[static_cast<std::size_t>(c)].Breedte; b > 0) kop->resizeSection(c, b);
    // The page number is captured by value, as the loop variable is gone by the time of a click.
    // Qt's own sorting stays off; the viewer sorts its rows.
    connect(kop, &QHeaderView::sectionClicked, this, [this, p](int c) { KolomKlik(p, c); });
    paginas_->addTab(lijst, QT(indeling.Tab));
    lijsten_[static_cast<std::size_t>(p)] = lijst;
    modellen_[static_cast<std::size_t>(p)] = model;
  }
  lay->addWidget(paginas_, 1);

  auto* paneel = new QHBoxLayout;
  auto* label = new QLabel(QT("Types"));
  bron_ = new QComboBox;
  bron_->setMaxVisibleItems(20);
  bron_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  bron_->setMinimumContentsLength(30);
  label->setBuddy(bron_);
  // The activated signal comes only from a choice by the user. Vul can therefore clear and refill
  // the box without setting off KiesBron, which would call Vul again.
  connect(bron_, qOverload<int>(&QComboBox::activated), this, [this](int i) { KiesBron(i); });
  auto* autosize = new QPushButton(QT("Auto breedte"));
  inlezen_ = new QPushButton(QT("Opnieuw inlezen"));
  auto* controleren = new QPushButton(QT("Controleren"));
  auto* exporteren = new QPushButton(QT("Exporteren"));
  auto* sluiten = new QPushButton(QT("Sluiten"));
  // Buttons in a dialog are auto-default unless told otherwise, and would compete with the close
  // button for the Enter key.
  for (QPushButton* b : {autosize, inlezen_, controleren, exporteren}) b->setAutoDefault(false);
  TItemForm::EnterIsOk(*this, sluiten);  // Enter closes, or presses the focused button
  connect(autosize, &QPushButton::clicked, this, [this] { AutosizeButtonClick(); });
  connect(inlezen_, &QPushButton::clicked, this, [this] { InlezenButtonClick(); });
  connect(controleren, &QPushButton::clicked, this, [this] { ControlerenButtonClick(); });
  connect(exporteren, &QPushButton::clicked, this, [this] { ExportButtonClick(); });
  connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
  paneel->addWidget(label);
  paneel->addWidget(bron_);
  paneel->addStretch(1);
  for (QPushButton* b : {autosize, inlezen_, controleren, exporteren, sluiten}) paneel->addWidget(b);
  lay->addLayout(paneel);
  setTabOrder(bron_, autosize);
  setTabOrder(autosize, inlezen_);
  setTabOrder(inlezen_, controleren);
  setTabOrder(controleren, exporteren);
  setTabOrder(exporteren, sluiten);
  sluiten->setFocus();
}

TTypeViewForm& TTypeViewForm::Instance() { return EnkelDialoog<TTypeViewForm>(); }

// The viewer is brought up to date before Vul, which only copies its state to the widgets.
void TTypeViewForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  {
    TZandloper z;
    viewer_.Toon();
  }
  Vul();
}

void TTypeViewForm::hideEvent(QHideEvent* event) {
  viewer_.Verberg();
  QDialog::hideEvent(event);
}

// Brings every widget in line with the viewer: source list, caption, read button, tables, tabs and
// sort arrows. Called after each change that can touch more than one page.
void TTypeViewForm::Vul() {
  const std::vector<std::string> bronnen = viewer_.Bronnen();
  bron_->clear();
  for (const std::string& b : bronnen) bron_->addItem(QS(b));
  bron_->setCurrentIndex(viewer_.GekozenBron());
  // The caption names the source shown: the type files, a network or "Alle netwerken".
  const int gekozen = viewer_.GekozenBron();
  // An index outside the list gives an empty name, so the caption ends in "()" instead of reading
  // past the list.
  const std::string bron = gekozen >= 0 && static_cast<std::size_t>(gekozen) < bronnen.size() ? bronnen[gekozen] : "";
  setWindowTitle(QT("Type-viewer") + " (" + QS(bron) + ")");
  inlezen_->setEnabled(viewer_.InlezenMogelijk());
  for (int p = 0; p < TypePaginaCount; ++p) {
    modellen_[static_cast<std::size_t>(p)]->Ververs();
    // A page without types loses its tab; it returns when a later source fills its list.
    ZetTabZichtbaar(paginas_, p, !viewer_.Lijsten()[static_cast<std::size_t>(p)].empty());
    // The sort state packs column and direction in one number: 0 is unsorted, 2c+1 is column c
    // ascending and 2c+2 descending. State 5 gives (5-1)/2 = column 2 ascending, state 6 gives
    // column 2 descending.
    const int32_t s = viewer_.SortState(p);
    QHeaderView* kop = lijsten_[static_cast<std::size_t>(p)]->horizontalHeader();
    kop->setSortIndicatorShown(s > 0);
    if (s > 0) kop->setSortIndicator((s - 1) / 2, s % 2 == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
}

void TTypeViewForm::KiesBron(int index) {
  {
    TZandloper z;
    viewer_.KiesBron(index);
  }
  Vul();
}

// The viewer decides the new order and direction; the arrow is then set from its state. Other
// pages keep their rows and sort, so only this model is reset.
void TTypeViewForm::KolomKlik(int page, int column) {
  viewer_.KolomKlik(page, column);
  modellen_[static_cast<std::size_t>(page)]->Ververs();
  const int32_t s = viewer_.SortState(page);
  QHeaderView* kop = lijsten_[static_cast<std::size_t>(page)]->horizontalHeader();
  kop->setSortIndicatorShown(true);
  kop->setSortIndicator((s - 1) / 2, s % 2 == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Sizes the columns of the page in front only. The cast gives null when there is no current page,
// and nothing happens then.
void TTypeViewForm::AutosizeButtonClick() {
  TZandloper z;
  if (auto* lijst = qobject_cast<QTableView*>(paginas_->currentWidget())) lijst->resizeColumnsToContents();
}

// A failure while reading becomes one more message after those already gathered. Vul runs in
// either case, so the tables show whatever the viewer holds afterwards, and the messages come
// last, over the refreshed window.
void TTypeViewForm::InlezenButtonClick() {
  if (!viewer_.InlezenMogelijk()) return;
  TStringList meldingen;
  try {
    TZandloper z;
    viewer_.Inlezen(meldingen);
  } catch (const std::exception& e) {
    meldingen.Add(e.what());
  }
  Vul();
  if (meldingen.Count() > 0) ToonMeldingen(UiMeldingDialoog(), meldingen, TDialogKind::Warning, dbOk, 0);
}

// Checks the lists of all pages, not just the one in front. The outcome goes to the main window's
// memo, also when no errors were found; without that memo nothing is shown.
void TTypeViewForm::ControlerenButtonClick() {
  TStringList fouten;
  {
    TZandloper z;
    CheckTypeLists(viewer_.Lijsten(), fouten);
  }
  if (KardonForm && KardonForm->MemoForm) KardonForm->MemoForm->ShowStringList("Fouten in types", fouten);
}

// Failure arrives in two ways, a false result or an exception, and both end in an error box.
// Success gives no message here.
void TTypeViewForm::ExportButtonClick() {
  try {
    bool gestart = false;
    {
      TZandloper z;
      gestart = ExportTypeLists(viewer_.Lijsten());
    }
    if (!gestart) UI().MessageDlg(Vertaal("Het werkboek kon niet worden gemaakt."), TMsgDlgType::mtError, mbCancel);
  } catch (const std::exception& e) {
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbCancel);
  }
}

}  // namespace wexa
