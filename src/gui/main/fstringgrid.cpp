/*
 * Shows a table in a grid, with its description above, and lets the user sort, filter, delete,
 * copy, save and export. VulTabel turns the table into a TTabelRaster, which TTabelModel holds and
 * TTabelFilter passes on to the grid with the unwanted rows left out. Row numbers from the grid
 * are therefore the filter's and must go through mapToSource before they index the raster; columns
 * are the same in both. Commands that change the raster do so in place and then call Vernieuw.
 * Picked objects are left in DoubleClicked or Selected, for a caller to read after the dialog
 * closes.
 */
#include "gui/main/fstringgrid.h"

#include <algorithm>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QTextDocument>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <set>

#include "core/typelib/meldingen.h"
#include "gui/main/fmemo.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

}  // namespace

// The reset pair tells the filter and the grid to drop what they know of the old rows; the raster
// may only be swapped between the two calls.
void TTabelModel::Zet(TTabelRaster raster) {
  beginResetModel();
  raster_ = std::move(raster);
  endResetModel();
}

// For a raster already changed in place through Raster(): the empty reset makes the filter and the
// grid read it afresh.
void TTabelModel::Vernieuw() {
  beginResetModel();
  endResetModel();
}

int TTabelModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(raster_.Rijen.size());
}

int TTabelModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : raster_.Kolommen(); }

QVariant TTabelModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int r = index.row(), c = index.column();
  const bool kop = r < raster_.KopRijen;
  switch (role) {
    case Qt::DisplayRole:
      // at() throws on a row with fewer cells than Kolommen(), so rows must be filled out to full
      // width.
      return QString::fromStdString(raster_.Rijen.at(static_cast<size_t>(r)).at(static_cast<size_t>(c)));
    case Qt::TextAlignmentRole: {
      const TUitlijning u = raster_.CelUitlijning(c, r);
      const Qt::Alignment h = u == TUitlijning::Rechts ? Qt::AlignRight : u == TUitlijning::Links ? Qt::AlignLeft
                                                                                                 : Qt::AlignHCenter;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::FontRole:
      if (kop || c < raster_.VasteKolommen) {
        QFont f;
        // Bold marks the name row and, below the header rows, the fixed columns. With 2 header
        // rows and 1 fixed column, row 2 column 0 is bold, but row 0 column 0 only if NaamRij is
        // 0.
        f.setBold(r == raster_.NaamRij || (!kop && c < raster_.VasteKolommen));
        f.setItalic(r == raster_.EenheidRij);
        f.setUnderline(r == raster_.GroepRij);
        return f;
      }
      return {};
    case Qt::BackgroundRole:
      if (kop || c < raster_.VasteKolommen) return QColor(0xE8, 0xEC, 0xF2);
      return {};
    default:
      return {};
  }
}

// Takes source rows. Header rows pass under any filter, which keeps them on top with the same
// number in grid and raster; another row must match each filter exactly.
bool TTabelFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
  if (row < KopRijen) return true;
  for (const auto& [kolom, waarde] : Filters)
    if (sourceModel()->index(row, kolom, parent).data().toString() != waarde) return false;
  return true;
}

TStringGridForm::TStringGridForm(TMemoForm* memo, QWidget* parent) : QDialog(parent), memo_(memo) {
  setObjectName("StringGridForm");
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(900, 600);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(8, 8, 8, 8);
  auto* splitter = splitter_ = new QSplitter(Qt::Vertical, this);
  RichEdit = new QPlainTextEdit(splitter);
  RichEdit->setReadOnly(true);
  RichEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont vast("Courier New");
  vast.setStyleHint(QFont::Monospace);
  vast.setPointSize(9);
  RichEdit->setFont(vast);
  Grid = new QTableView(splitter);
  Model = new TTabelModel(this);
  Filter = new TTabelFilter(this);
  Filter->setSourceModel(Model);
  Grid->setModel(Filter);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LijstZonderTab(Grid);
  // A selection is thus one rectangle, which KopieTekst can copy row by row.
  Grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  Grid->horizontalHeader()->setSectionsMovable(true);
  Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->hide();  // the header rows are rows of the grid
  Grid->setContextMenuPolicy(Qt::CustomContextMenu);
  splitter->setStretchFactor(1, 1);
  lay->addWidget(splitter, 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch(1);
  SelecterenButton = new QPushButton(QT("Selecteren"), this);
  auto* annuleren = new QPushButton(QT("Annuleren"), this);
  annuleren->setProperty("cancelButton", true);
  knoppen->addWidget(SelecterenButton);
  knoppen->addWidget(annuleren);
  lay->addLayout(knoppen);
  connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
  connect(SelecterenButton, &QPushButton::clicked, this, &TStringGridForm::Selecteren);
  connect(Grid, &QWidget::customContextMenuRequested, this, &TStringGridForm::Menu);
  // A click on a header row sorts by its column (or, with the filter on, offers the column's values).
  connect(Grid, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (Filter->mapToSource(i).row() < Model->Raster().KopRijen) HeaderMenu(i.column());
  });
  connect(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    const int r = Filter->mapToSource(i).row();
    TKardonObject* o = Model->Raster().RijObjecten.at(static_cast<size_t>(r));
    if (o) {
      DoubleClicked = o;
      // Closes with the rejected result even though a row was picked, so a caller must look at
      // DoubleClicked instead.
      reject();
    }
  });
  auto* kopieer = new QAction(QT("Kopiëren"), this);
  kopieer->setShortcut(QKeySequence::Copy);
  Grid->addAction(kopieer);
  connect(kopieer, &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(KopieTekst(false)); });
}

void TStringGridForm::VulTabel(TTabel& tabel, int32_t helpContext) {
  // Only the address is kept, for the text and export commands, so the table must live as long as
  // they can be used.
  tabel_ = &tabel;
  HelpContext = helpContext;
  setWindowTitle(QString::fromStdString(tabel.Titel));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SelecterenButton->hide();
  RichEdit->clear();
  const int regels = tabel.Beschrijving.Count();
  RichEdit->setVisible(regels > 0);
  if (regels > 0) {
    QStringList l;
    for (const std::string& r : tabel.Beschrijving.Lines()) l << QString::fromStdString(r);
    RichEdit->setPlainText(l.join('\n'));
    // Room for the lines (nine at most, then it scrolls) in the font shown and half a line more
    // each side, with the frame, the document margin and a horizontal scroll bar that a wide
    // line brings.
    const int zichtbaar = std::min(regels, 9);
    // Three lines take 4 line spacings and twelve take 10, since at most 9 count and one is added
    // for the two half lines.
    const int hoogte = RichEdit->fontMetrics().lineSpacing() * (zichtbaar + 1) + 2 * RichEdit->frameWidth() +
                       2 * static_cast<int>(RichEdit->document()->documentMargin()) +
                       RichEdit->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, RichEdit);
    splitter_->setSizes({hoogte, std::max(height() - hoogte, 100)});
  }
  // Old filters name columns of the previous table and would hide rows of the new one.
  Filter->Filters.clear();
  FilterAan = false;
  TTabelRaster raster = VulRaster(tabel);
  // Set before Zet, because the model reset makes the filter judge rows anew and it needs the
  // header count by then.
  Filter->KopRijen = raster.KopRijen;
  const bool objecten = std::any_of(raster.RijObjecten.begin(), raster.RijObjecten.end(), [](auto* o) { return o; });
  Model->Zet(std::move(raster));
  Filter->Herfilter();
  Grid->clearSpans();
  for (const auto& s : Model->Raster().GroepCellen) Grid->setSpan(Model->Raster().GroepRij, s.Kolom, 1, s.Breedte);
  if (objecten) SelecterenButton->show();
  Grid->scrollToTop();
  Maat();
  QApplication::restoreOverrideCursor();
  DoubleClicked = nullptr;
  Selected.clear();
}

// Modal: the description is cleared only after the dialog closes, since the commands inside still
// read it. The caller's table has lost it afterwards.
void TStringGridForm::ShowTabel(TTabel& tabel, int32_t helpContext) {
  VulTabel(tabel, helpContext);
  exec();
  tabel.Beschrijving.Clear();
  RichEdit->clear();
}

void TStringGridForm::Maat() {
  Grid->resizeColumnsToContents();
  // Ten pixels of air on top of the fitted width: 80 becomes 90. Row heights are fitted after
  // that, to the final widths.
  for (int c = 0; c < Model->columnCount(); ++c) Grid->setColumnWidth(c, Grid->columnWidth(c) + 10);
  Grid->resizeRowsToContents();
}

std::vector<int32_t> TStringGridForm::KolomBreedtes() const {
  std::vector<int32_t> w;
  for (int c = 0; c < Model->columnCount(); ++c) w.push_back(Grid->columnWidth(c));
  return w;
}

void TStringGridForm::SorteerKolom(int kolom) {
  TTabelRaster& r = Model->Raster();
  // With 2 header rows and 10 rows in all, rows 2 to 9 are sorted and the header stays put.
  SorteerRijen(r, kolom, r.KopRijen, static_cast<int32_t>(r.Rijen.size()) - 1);
  Model->Vernieuw();
}

void TStringGridForm::SorteerSelectie() {
  const QModelIndexList sel = Grid->selectionModel()->selectedIndexes();
  if (sel.isEmpty()) return;
  int eerste = INT32_MAX, laatste = -1;
  for (const QModelIndex& i : sel) {
    const int r = Filter->mapToSource(i).row();
    eerste = std::min(eerste, r);
    laatste = std::max(laatste, r);
  }
  // The range is in raster rows, so rows the filter hides between the first and last selected one
  // are sorted too.
  SorteerRijen(Model->Raster(), sel.front().column(), eerste, laatste);
  Model->Vernieuw();
}

void TStringGridForm::VerwijderGeselecteerdeRijen() {
  std::set<int> rijen;
  for (const QModelIndex& i : Grid->selectionModel()->selectedIndexes()) rijen.insert(Filter->mapToSource(i).row());
  // From high to low, so the numbers still to do stay right: of rows 3 and 5, removing 3 first
  // would turn 5 into 4.
  for (auto it = rijen.rbegin(); it != rijen.rend(); ++it) VerwijderRijen(Model->Raster(), *it, *it);
  Model->Vernieuw();
}

void TStringGridForm::VerwijderGeselecteerdeKolommen() {
  std::set<int> kolommen;
  for (const QModelIndex& i : Grid->selectionModel()->selectedIndexes()) kolommen.insert(i.column());
  for (auto it = kolommen.rbegin(); it != kolommen.rend(); ++it) VerwijderKolommen(Model->Raster(), *it, *it);
  // Spans are kept by position and would cover other columns after the removal.
  Grid->clearSpans();
  Model->Vernieuw();
  Maat();
}

// Copies what the grid shows: rows hidden by the filter are left out, and alles includes the
// header rows. Otherwise it takes the smallest rectangle around the selection. Cells a, b over c,
// d become a, tab, b, line end, c, tab, d.
QString TStringGridForm::KopieTekst(bool alles) const {
  int r0 = 0, r1 = Filter->rowCount() - 1, c0 = 0, c1 = Filter->columnCount() - 1;
  if (!alles) {
    const QModelIndexList sel = Grid->selectionModel()->selectedIndexes();
    if (sel.isEmpty()) return {};
    r0 = c0 = INT32_MAX;
    r1 = c1 = -1;
    for (const QModelIndex& i : sel) {
      r0 = std::min(r0, i.row());
      r1 = std::max(r1, i.row());
      c0 = std::min(c0, i.column());
      c1 = std::max(c1, i.column());
    }
  }
  QStringList regels;
  for (int r = r0; r <= r1; ++r) {
    QStringList cellen;
    for (int c = c0; c <= c1; ++c) cellen << Filter->index(r, c).data().toString();
    regels << cellen.join('\t');
  }
  return regels.join("\r\n");
}

// Uses the whole raster, filtered rows included, unlike KopieTekst. Without a memo form nothing is
// shown.
void TStringGridForm::AlsTekstTonen() {
  TStringList regels;
  RasterAlsTekst(Model->Raster(), tabel_ ? tabel_->Beschrijving : TStringList(), KolomBreedtes(), regels);
  if (memo_) memo_->ShowStringList(windowTitle().toStdString(), regels);
}

TCodePageWrite TStringGridForm::OpslaanAls(const std::string& bestand) {
  return BewaarRasterAlsTekst(Model->Raster(), tabel_ ? tabel_->Beschrijving : TStringList(), bestand);
}

void TStringGridForm::Exporteren() {
  if (!TabelExportSchrijver) return;
  const QString bestand = QFileDialog::getSaveFileName(this, QT("Exporteren"), QString(), "Excel (*.xlsx)");
  if (bestand.isEmpty()) return;
  std::string fout;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = TabelExportSchrijver(
      MaakTabelExport(Model->Raster(), tabel_ ? tabel_->Beschrijving : TStringList(), windowTitle().toStdString()),
      bestand.toStdString(), fout);
  QApplication::restoreOverrideCursor();
  if (!ok) QMessageBox::critical(this, windowTitle(), QString::fromStdString(fout));
}

void TStringGridForm::Selecteren() {
  const QModelIndexList sel = Grid->selectionModel()->selectedIndexes();
  std::set<int> rijen;
  // A set, because each selected cell yields its row: three cells of one row must give one object.
  for (const QModelIndex& i : sel) rijen.insert(Filter->mapToSource(i).row());
  for (int r : rijen)
    if (TKardonObject* o = Model->Raster().RijObjecten.at(static_cast<size_t>(r))) Selected.push_back(o);
  reject();
}

void TStringGridForm::HeaderMenu(int kolom) {
  if (!FilterAan) {
    SorteerKolom(kolom);
    return;
  }
  QMenu m(this);
  m.addAction(QT("(Alle)"))->setData(QVariant());
  std::set<QString> waarden;
  // Offers the values of all raster rows below the header, also those now hidden, so a filter can
  // be switched to another value. The set sorts them and drops duplicates: b, a, b gives a, b.
  for (int r = Model->Raster().KopRijen; r < Model->rowCount(); ++r) waarden.insert(Model->index(r, kolom).data().toString());
  // An empty cell is shown as ( ), but the filter compares with the cell's own text.
  for (const QString& w : waarden) m.addAction(w.isEmpty() ? QString("( )") : w)->setData(w);
  QAction* gekozen = m.exec(QCursor::pos());
  if (!gekozen) return;
  // The (Alle) entry was given null data; it lifts the filter of this column and leaves those of
  // the others.
  if (gekozen->data().isNull()) Filter->Filters.erase(kolom);
  else Filter->Filters[kolom] = gekozen->data().toString();
  Filter->Herfilter();
}

void TStringGridForm::Menu(const QPoint& p) {
  const QModelIndexList sel = Grid->selectionModel()->selectedIndexes();
  std::set<int> kolommen, rijen;
  for (const QModelIndex& i : sel) {
    kolommen.insert(i.column());
    rijen.insert(i.row());
  }
  QMenu m(this);
  QAction* kopieren = m.addAction(QT("Kopiëren"));
  QAction* sorteren = m.addAction(QT("Sorteren"));
  sorteren->setEnabled(kolommen.size() == 1 && rijen.size() > 1);
  QAction* kolomSorteren = m.addAction(QT("Kolom sorteren"));
  kolomSorteren->setEnabled(kolommen.size() == 1);
  QAction* filterAan = m.addAction(QT("Filter aan"));
  QAction* filterUit = m.addAction(QT("Filter uit"));
  QMenu* alles = m.addMenu(QT("Alles"));
  QAction* allesKopieren = alles->addAction(QT("Kopiëren"));
  QAction* tekst = alles->addAction(QT("Als tekst tonen..."));
  QAction* opslaan = alles->addAction(QT("Opslaan als..."));
  QAction* exporteren = alles->addAction(QT("Exporteren..."));
  exporteren->setEnabled(static_cast<bool>(TabelExportSchrijver));
  QMenu* verwijderen = m.addMenu(QT("Verwijderen"));
  QAction* rijenWeg = verwijderen->addAction(QT("Rij(en)"));
  QAction* kolommenWeg = verwijderen->addAction(QT("Kolom(men)"));
  QAction* a = m.exec(Grid->viewport()->mapToGlobal(p));
  if (!a) return;
  if (a == kopieren) QGuiApplication::clipboard()->setText(KopieTekst(false));
  else if (a == sorteren) SorteerSelectie();
  else if (a == kolomSorteren && !kolommen.empty()) SorteerKolom(*kolommen.begin());
  else if (a == filterAan) FilterAan = true;
  else if (a == filterUit) {
    // Turning the filter on only changes what a header click does; turning it off also drops the
    // chosen values, which brings the hidden rows back.
    FilterAan = false;
    Filter->Filters.clear();
    Filter->Herfilter();
  } else if (a == allesKopieren) QGuiApplication::clipboard()->setText(KopieTekst(true));
  else if (a == tekst) AlsTekstTonen();
  else if (a == opslaan) {
    QFileDialog d(this, QT("Opslaan"), QString(), QT("Tekstbestand (*.txt)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets one: lijst becomes lijst.txt.
    d.setDefaultSuffix("txt");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const std::string bestand = d.selectedFiles().front().toStdString();
    const TCodePageWrite geschreven = OpslaanAls(bestand);
    // Three outcomes: not written gives an error, written with characters the file could not hold
    // gives a warning, and a full write stays silent.
    if (!geschreven.Written)
      QMessageBox::critical(this, windowTitle(), QString::fromStdString(geschreven.Error));
    else if (const std::string melding = LackingCharactersText(bestand, geschreven); !melding.empty())
      QMessageBox::warning(this, windowTitle(), QString::fromStdString(melding));
  } else if (a == exporteren) Exporteren();
  else if (a == rijenWeg) VerwijderGeselecteerdeRijen();
  else if (a == kolommenWeg) VerwijderGeselecteerdeKolommen();
}

}  // namespace wexa
