/*
 * Puts the legend logic on screen: a page with the counts and merges, a page with the cell grid,
 * and the shared pages. The cell texts live in l_, and the grid is a view of them: an edit goes to
 * the logic through CellValidate, after which k_.Toon() runs ToonGrid to copy the cells back into
 * the items. Filling the grid fires the same signals as typing in it, so vullen_ is set during a
 * fill and the grid's handlers then return at once. Setup has to run before the window is shown.
 */
#include "gui/editors/flegenda.h"

#include <algorithm>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include "gui/editors/beeldframe.h"
#include "gui/editors/frselectie.h"
#include "gui/network/enkeldialoog.h"
#include "gui/numericedit.h"
#include "gui/qtekst.h"
#include "gui/raster.h"

namespace wexa {

namespace {

// A legend cell holds lines: it is edited in a plain text editor, Enter starting a new line.
// Tab is no text of a cell: it leaves the cell for the next one (Shift+Tab the one before).
class TCelRegels : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QPlainTextEdit(parent);
    e->setFrameStyle(0);
    e->setTabChangesFocus(true);
    return e;
  }
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int toets = static_cast<QKeyEvent*>(event)->key();
      // The standard filter leaves Tab to a plain text editor, so it is caught here. The text is
      // committed before the editor closes, otherwise the edit would be lost. Shift+Tab arrives as
      // Key_Backtab, not as Tab with a modifier.
      if (auto* editor = qobject_cast<QWidget*>(object); editor && (toets == Qt::Key_Tab || toets == Qt::Key_Backtab)) {
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, toets == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    static_cast<QPlainTextEdit*>(editor)->setPlainText(i.data(Qt::EditRole).toString());
  }
  // Writing to the model makes the table emit itemChanged, and that is how the text reaches
  // CellValidate. Lines are separated by a single \n here.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override {
    model->setData(i, static_cast<QPlainTextEdit*>(editor)->toPlainText(), Qt::EditRole);
  }
};

}  // namespace

TLegendaForm::TLegendaForm(QWidget* parent) : TObjectForm(parent, "Legenda") {
  TLegendaDialoog& l = l_;
  TKoppelingen& k = k_;
  kop_->hide();
  QWidget* algemeen = NieuwePagina("Algemeen");
  auto* aLay = new QFormLayout(algemeen);
  const auto maat = [this] {
    // A change of rows or columns outside the show fills the grid anew.
    if (l_.SettingUp) return;
    l_.FillCellGrid();
  };
  TLongIntEdit* rijen = GeheelRij(*aLay, "Aantal rijen", l.Rijen, "", {}, maat);
  rijen->setObjectName("RijenSpinEdit");
  GeheelRij(*aLay, "Aantal kolommen", l.Kolommen, "", {}, maat)->setObjectName("KolommenSpinEdit");
  auto* samen = new QPlainTextEdit;
  samen->setObjectName("SamenvoegingMemo");
  samen->setLineWrapMode(QPlainTextEdit::NoWrap);
  aLay->addRow(QT("Samenvoegingen"), samen);
  k.Memo(samen, l.Samenvoegingen);

  QWidget* cel = NieuwePagina("Cel");
  auto* cLay = new QVBoxLayout(cel);
  grid_ = new TRaster<QTableWidget>;
  grid_->setObjectName("CelAdvStringGrid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  // ZetMaten divides the viewport over the cells, and a scroll bar would take part of the space
  // being divided.
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setWordWrap(true);
  grid_->setItemDelegate(new TCelRegels(grid_));
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  cLay->addWidget(grid_, 1);
  // The text size is handled first, while the logic still has the old cell selected; after
  // SelectCell it would concern the new one. Qt gives the row before the column, the logic takes
  // the column first. A row or column of -1 means there is no current cell.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int rij, int kolom) {
    if (vullen_ || rij < 0 || kolom < 0) return;
    l_.CelTekstGrootteExit();
    l_.SelectCell(kolom, rij);
    k_.Toon();
  });
  // Also fires when ToonGrid sets a text, hence the test of vullen_. The Toon afterwards brings
  // the item in line with what the logic holds.
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (vullen_) return;
    l_.CellValidate(item->column(), item->row(), item->text().toStdString());
    k_.Toon();
  });
  auto* onder = new QFormLayout;
  GeheelRij(*onder, "Tekstgrootte", l.CelTekstGrootte, "", [this] { l_.CelTekstGrootteExit(); })
      ->setObjectName("CelTekstGrootteEdit");
  auto* bladeren = new QPushButton(QT("Bladeren..."));
  bladeren->setObjectName("BrowseButton");
  onder->addRow(bladeren);
  cLay->addLayout(onder);
  connect(bladeren, &QPushButton::clicked, this, [this] {
    l_.BrowseButtonClick();
    k_.Toon();
  });
  k.Toon([this] { ToonGrid(); });

  gedeeld_ = MaakGedeeldePaginas(l.Tabs, false, false, true, true);
  TBeeldFrame& beeld = *gedeeld_.Beeld;
  beeld.GrootteLabel->hide();
  beeld.GrootteEdit->hide();
  beeld.TekstOpDeKopCheckBox->hide();
  // A cell without a size of its own shows the appearance's text size.
  connect(beeld.TekstGrootteEdit, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int g) { l_.StandaardTekstGrootte = g; });
  // A page that has not been in front may not have its final size yet, so the cell sizes are
  // worked out again when a tab comes forward.
  connect(paginas_, &QTabWidget::currentChanged, this, [this] { ZetMaten(); });
  // Every showing starts on the general page with the rows focused.
  startVeld_ = rijen;
  resize(520, 440);
}

TModalResult TLegendaForm::Bewerk(TNetwerk& netwerk, TLegenda& legenda, TLegendaPresentatie* presentatie) {
  TLegendaForm& f = EnkelDialoog<TLegendaForm>();
  f.Setup(legenda, presentatie, netwerk);
  return f.ToonAls(f);
}

// The presentation may be null, in which case the shared pages get no appearance to show. The
// final Toon comes after vullen_ is cleared, because ToonGrid sets and clears that flag itself and
// would end an outer fill too early.
void TLegendaForm::Setup(TLegenda& legenda, TLegendaPresentatie* presentatie, TNetwerk& netwerk) {
  l_.Setup(legenda, presentatie, netwerk);
  // The logic first: the shared pages show its selections of this opening.
  l_.FormShow();
  vullen_ = true;
  ToonGedeeldePaginas(gedeeld_, l_.Tabs, presentatie ? l_.W.EditPresentatie : nullptr);
  vullen_ = false;
  k_.Toon();
}

// Runs the text size handler for a size whose edit was not left before OK, then reads the
// appearance page back into the edited presentation, if there is one.
void TLegendaForm::VoorOk() {
  l_.CelTekstGrootteExit();
  if (l_.W.ThisPresentatie) gedeeld_.Beeld->GetOut(l_.W.EditPresentatie);
}

// Takes the number of columns from the first row and reads that many cells in each row, so the
// rows of Cellen must be equally long. No rows means no columns either. Existing items are kept
// and written only where their text differs.
void TLegendaForm::ToonGrid() {
  const int rijen = static_cast<int>(l_.Cellen.size());
  const int kolommen = rijen ? static_cast<int>(l_.Cellen[0].size()) : 0;
  vullen_ = true;
  if (grid_->rowCount() != rijen) grid_->setRowCount(rijen);
  if (grid_->columnCount() != kolommen) grid_->setColumnCount(kolommen);
  for (int r = 0; r < rijen; ++r)
    for (int c = 0; c < kolommen; ++c) {
      QString t = QS(l_.Cellen[static_cast<size_t>(r)][static_cast<size_t>(c)]);
      // The items hold \n between lines, as the cell editor returns it. Without this step a text
      // with \r\n would never equal its edited form.
      t.replace("\r\n", "\n");
      QTableWidgetItem* item = grid_->item(r, c);
      if (!item) grid_->setItem(r, c, item = new QTableWidgetItem);
      if (item->text() != t) item->setText(t);
    }
  // The selected cell may lie outside a grid that has just shrunk: with CelRij 5 and 3 rows left,
  // row 2 becomes current. vullen_ is still set, so this move is not reported back to the logic.
  if (rijen && kolommen && (grid_->currentRow() != l_.CelRij || grid_->currentColumn() != l_.CelKolom))
    grid_->setCurrentCell(std::min(l_.CelRij, rijen - 1), std::min(l_.CelKolom, kolommen - 1));
  vullen_ = false;
  ZetMaten();
}

// Gives the cells equal shares in whole pixels, keeping 4 back: a viewport 404 wide with 3 columns
// gives 400 / 3 = 133 each. Without rows or columns the loops do not run, so there is no division
// by zero.
void TLegendaForm::ZetMaten() {
  const int rijen = grid_->rowCount(), kolommen = grid_->columnCount();
  const QSize ruimte = grid_->viewport()->size();
  for (int c = 0; c < kolommen; ++c) grid_->setColumnWidth(c, (ruimte.width() - 4) / kolommen);
  for (int r = 0; r < rijen; ++r) grid_->setRowHeight(r, (ruimte.height() - 4) / rijen);
}

void TLegendaForm::resizeEvent(QResizeEvent* event) {
  TObjectForm::resizeEvent(event);
  ZetMaten();
}

}  // namespace wexa
