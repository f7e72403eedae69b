/*
 * Edits a profile as two grids of numbers, with a chart beside them that follows the edits. The
 * texts live in the logic's rasters Waarden and Factoren; the grid models read and write them in
 * place and copy nothing. A typed cell reaches the chart through dataChanged, while changes made
 * outside the models, such as a paste, another type or another count, need Ververs and then
 * FillChart. Setup fills the logic first and the window after it. OK is left to the logic, which
 * can point at a faulty cell.
 */
#include "gui/editors/fpatroon.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QRegularExpressionValidator>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/qtekst.h"
#include "gui/raster.h"
#include "gui/print/afdrukbestand.h"
#include "platform/locale.h"

namespace wexa {

namespace {

// A cell takes only the characters of a number.
class TGetalCelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The validator restricts the characters, not the form of the number, so a half-typed 1e- can
  // still be entered on the way to 1e-3.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // The minus has to stay in front: between two other characters of the class it would denote
      // a range, as it does in 0-9.
      QString tekens = QStringLiteral("-+0-9Ee.,");
      const QChar scheiding = QChar(CurrentLocale().DecimalSeparator);
      // Point and comma are already accepted. Any other decimal separator is escaped, since it
      // ends up inside a character class.
      if (!tekens.contains(scheiding)) tekens += QRegularExpression::escape(scheiding);
      e->setValidator(new QRegularExpressionValidator(QRegularExpression("[" + tekens + "]*"), e));
    }
    return w;
  }
};

QTableView* MaakGrid(QAbstractItemModel* model, const char* naam) {
  auto* v = new TRaster<QTableView>;
  v->setObjectName(naam);
  v->setModel(model);
  v->setItemDelegate(new TGetalCelDelegate(v));
  // Kopieren copies the rectangle around the selected cells; with a contiguous selection that is
  // exactly the selection.
  v->setSelectionMode(QAbstractItemView::ContiguousSelection);
  v->setTabKeyNavigation(true);
  // A row is 4 pixels higher than the font, and at least 18: a font height of 16 gives 20, one of
  // 12 gives 18.
  v->verticalHeader()->setDefaultSectionSize(std::max(18, v->fontMetrics().height() + 4));
  v->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                     QAbstractItemView::AnyKeyPressed);
  return v;
}

TPatroonRaster& RasterVan(TPatroonDialoog& l, QTableView* grid, QTableView* waarden) {
  return grid == waarden ? l.Waarden : l.Factoren;
}

}  // namespace

// ---- Grid model ----

int TPatroonRasterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : raster_.Rijen(); }
// A valid parent is a cell, and cells have no children, so the count is 0 there.
int TPatroonRasterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : raster_.Kolommen();
}

// Cel takes the column first and counts from 1, while the index counts from 0: row 0, column 2 is
// Cel(3, 1). Gewijzigd does count from 0 and needs an entry for each row, as at() throws beyond
// its end.
QVariant TPatroonRasterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return QS(raster_.Cel(index.column() + 1, index.row() + 1));
  if (role == Qt::BackgroundRole && raster_.Gewijzigd.at(static_cast<size_t>(index.row()))) return QColor(255, 250, 205);
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

// Writes the text into the raster through a reference, without checking it as a number. An
// unchanged text succeeds without marking the row, so opening and leaving a cell does not colour
// it. The signal covers the whole row because its background changes along with the cell.
bool TPatroonRasterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  std::string& cel = raster_.Cel(index.column() + 1, index.row() + 1);
  const std::string tekst = value.toString().toStdString();
  if (tekst == cel) return true;
  cel = tekst;
  raster_.Gewijzigd.at(static_cast<size_t>(index.row())) = true;
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  return true;
}

QVariant TPatroonRasterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  const std::vector<std::string>& koppen = orientation == Qt::Horizontal ? raster_.Kolomkoppen : raster_.Rijkoppen;
  // There may be fewer headings than rows or columns; a section beyond them gets no text.
  return section >= 0 && section < static_cast<int>(koppen.size()) ? QS(koppen[static_cast<size_t>(section)]) : QVariant();
}

Qt::ItemFlags TPatroonRasterModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// A reset makes the view read the number of rows and columns again, which dataChanged would not.
// It also clears the selection and the current cell, and it emits no dataChanged, so the caller
// has to redraw the chart.
void TPatroonRasterModel::Ververs() {
  beginResetModel();
  endResetModel();
}

// ---- The editor ----

TPatroonForm::TPatroonForm(QWidget* parent) : TObjectForm(parent, "Profiel") {
  // This window does not use the tab pages; its content is placed in kop_.
  paginas_->hide();
  setSizeGripEnabled(true);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  TPatroonDialoog& l = logica_;
  auto* lay = new QHBoxLayout(kop_);
  lay->setContentsMargins(0, 0, 0, 0);
  auto* links = new QVBoxLayout;
  auto* rijen = new QFormLayout;
  auto* naam = new QLineEdit;
  naam->setObjectName("NaamEdit");
  rijen->addRow(QT("Naam"), naam);
  k_.Tekst(naam, l.Naam);
  auto* type = new QComboBox;
  type->setObjectName("PatroontypeComboBox");
  type->setEditable(true);
  type->setMaxVisibleItems(50);
  // The default completer of an editable combo box would complete a typed name to an entry of the
  // list.
  type->setCompleter(nullptr);
  type->lineEdit()->setMaxLength(30);
  rijen->addRow(QT("Type"), type);
  k_.Keuze(type, l.Patroontype, [this] {
    // Below 0 no entry of the list is chosen, so the grids are left as they are.
    if (logica_.Patroontype.Index < 0) return;
    logica_.PatroontypeComboBoxClick();
    Vul();
  });
  auto* soort = new QComboBox;
  soort->setObjectName("SoortComboBox");
  soort->setMaxVisibleItems(30);
  rijen->addRow(QT("Soort"), soort);
  k_.Keuze(soort, l.Soort, [this] {
    logica_.SoortComboBoxClick();
    Vul();
  });
  aantal_ = new QSpinBox;
  aantal_->setObjectName("AantalWaardenSpinEdit");
  aantal_->setRange(0, 250);
  aantalLabel_ = new QLabel(QT("Aantal waarden"));
  rijen->addRow(aantalLabel_, aantal_);
  // Passes on the text as it stands after each change, so the logic also gets an empty or
  // half-typed count. While Vul sets the number itself, vullen_ keeps it from coming back as an
  // edit.
  connect(aantal_, &QSpinBox::textChanged, this, [this](const QString& t) {
    if (vullen_) return;
    logica_.AantalWaardenChange(t.toStdString());
    waardenModel_->Ververs();
    FillChart();
  });
  links->addLayout(rijen);
  hoek_ = new QLabel;
  links->addWidget(hoek_);
  waardenModel_ = new TPatroonRasterModel(l.Waarden, this);
  waarden_ = MaakGrid(waardenModel_, "AdvStringGrid1");
  links->addWidget(waarden_, 1);
  factorenModel_ = new TPatroonRasterModel(l.Factoren, this);
  factoren_ = MaakGrid(factorenModel_, "AdvStringGrid2");
  // Limits the factors to three default row heights plus 8 pixels, so rows of 20 give 68 at most.
  // The remaining height goes to the values.
  factoren_->setMaximumHeight(3 * waarden_->verticalHeader()->defaultSectionSize() + 8);
  links->addWidget(factoren_);
  for (TPatroonRasterModel* m : {waardenModel_, factorenModel_})
    connect(m, &QAbstractItemModel::dataChanged, this, [this] { FillChart(); });
  MaakGridMenu(waarden_);
  MaakGridMenu(factoren_);
  lay->addLayout(links, 2);

  auto* rechts = new QVBoxLayout;
  chart_ = new QChart;
  ZetGrafiekGetallen(*chart_);
  chart_->legend()->hide();
  // The series are made once and refilled later. FillChart uses the same index in the logic's
  // Series, which must therefore hold at least 12 entries.
  for (int i = 0; i < 12; ++i) {
    auto* s = new QLineSeries;
    chart_->addSeries(s);
    series_.push_back(s);
  }
  auto* x = new QValueAxis;
  x->setTitleText("t");
  x->setLabelFormat("%.0f");
  auto* y = new QValueAxis;
  y->setTitleText("f");
  y->setLabelFormat("%.2f");
  chart_->addAxis(x, Qt::AlignBottom);
  chart_->addAxis(y, Qt::AlignLeft);
  // A series can be attached only to an axis the chart already has, so the axes are added first.
  for (QLineSeries* s : series_) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  chartView_ = new QChartView(chart_);
  chartView_->setObjectName("Chart1");
  chartView_->setMinimumSize(420, 320);
  chartView_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chartView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    QMenu menu(this);
    menu.addAction(QT("Afdrukken..."), this, [this] {
      QPrinter printer;
      // When no printer is chosen, nothing is printed.
      if (!ChoosePrinter(printer, this)) return;
      // The result tells whether the drawing succeeded: false when the painter cannot start on the
      // printer or cannot finish.
      PrintOnChosenPrinter(printer, [this](QPrinter& p) {
        QPainter painter;
        if (!painter.begin(&p)) return false;
        chartView_->render(&painter);
        return painter.end();
      });
    });
    menu.addSeparator();
    menu.addAction(QT("Kopiëren"), this, [this] {
      // On white, whatever the chart's own background.
      QImage beeld(chartView_->size(), QImage::Format_RGB32);
      beeld.fill(Qt::white);
      QPainter painter(&beeld);
      chartView_->render(&painter);
      QGuiApplication::clipboard()->setImage(beeld);
    });
    menu.addSeparator();
    QMenu* punten = menu.addMenu(QT("Punten"));
    punten->addAction(QT("Aan"), this, [this] { ZetPunten(true); });
    punten->addAction(QT("Uit"), this, [this] { ZetPunten(false); });
    menu.exec(chartView_->mapToGlobal(p));
  });
  rechts->addWidget(chartView_, 1);
  punten_ = new QCheckBox(QT("Punten"));
  punten_->setObjectName("PuntenCheckBox");
  punten_->setChecked(true);
  connect(punten_, &QCheckBox::toggled, this, [this](bool aan) { ZetPunten(aan); });
  rechts->addWidget(punten_);
  lay->addLayout(rechts, 3);
  k_.Toon([this] {
    aantal_->setVisible(logica_.Aantal.Zichtbaar);
    aantalLabel_->setVisible(logica_.Aantal.Zichtbaar);
  });
  resize(980, 640);
}

void TPatroonForm::MaakGridMenu(QTableView* grid) {
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  const auto actie = [this, grid](const char* tekst, QKeySequence toets, void (TPatroonForm::*wat)(QTableView*)) {
    auto* a = new QAction(QT(tekst), grid);
    a->setShortcut(toets);
    // Both grids have actions for the same copy and paste keys. Limited to the grid with the
    // focus, and the editors inside it, they do not clash; valid for the whole window they would
    // be ambiguous.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, [this, grid, wat] { (this->*wat)(grid); });
    grid->addAction(a);
    return a;
  };
  QAction* alles = actie("Alles kopiëren", {}, &TPatroonForm::AllesKopieren);
  QAction* kopieren = actie("Kopiëren", QKeySequence::Copy, &TPatroonForm::Kopieren);
  QAction* plakken = actie("Plakken", QKeySequence::Paste, &TPatroonForm::Plakken);
  connect(grid, &QWidget::customContextMenuRequested, this, [=](const QPoint& p) {
    QMenu menu(grid);
    menu.addActions({alles, kopieren, plakken});
    menu.exec(grid->viewport()->mapToGlobal(p));
  });
}

void TPatroonForm::AllesKopieren(QTableView* grid) {
  QGuiApplication::clipboard()->setText(QS(KopieerHeelRaster(RasterVan(logica_, grid, waarden_))));
}

// Finds the rectangle around the selected cells. The start values are beyond any cell, so the
// first one sets all four borders. The raster counts from 1: columns 1 to 2 and rows 0 to 3 of the
// grid are copied as 2, 1, 3, 4.
void TPatroonForm::Kopieren(QTableView* grid) {
  const QModelIndexList lijst = grid->selectionModel()->selectedIndexes();
  if (lijst.isEmpty()) return;
  int links = INT32_MAX, boven = INT32_MAX, rechts = -1, onder = -1;
  for (const QModelIndex& i : lijst) {
    links = std::min(links, i.column());
    rechts = std::max(rechts, i.column());
    boven = std::min(boven, i.row());
    onder = std::max(onder, i.row());
  }
  QGuiApplication::clipboard()->setText(
      QS(KopieerRaster(RasterVan(logica_, grid, waarden_), links + 1, boven + 1, rechts + 1, onder + 1)));
}

// Pastes from the first selected cell, the highest row first and the leftmost column within it. A
// selection dragged from row 4, column 2 up to row 1, column 1 thus starts at row 1, column 1,
// although the current cell is elsewhere. Without a current or selected cell it starts at the top
// left.
void TPatroonForm::Plakken(QTableView* grid) {
  QModelIndex cel = grid->currentIndex();
  const QModelIndexList lijst = grid->selectionModel()->selectedIndexes();
  for (const QModelIndex& i : lijst)
    if (!cel.isValid() || i.row() < cel.row() || (i.row() == cel.row() && i.column() < cel.column())) cel = i;
  if (!cel.isValid()) cel = grid->model()->index(0, 0);
  if (PlakInRaster(RasterVan(logica_, grid, waarden_), cel.column() + 1, cel.row() + 1,
                   QGuiApplication::clipboard()->text().toStdString())) {
    // The paste writes to the raster directly, past setData, so the view and the chart have to be
    // refreshed by hand.
    static_cast<TPatroonRasterModel*>(grid->model())->Ververs();
    FillChart();
  }
}

// Shows the grids, the count and the chart anew after the logic has changed the profile. The
// columns are sized after the models are reset, so that they are measured on the new texts.
void TPatroonForm::Vul() {
  vullen_ = true;
  aantal_->setValue(logica_.AantalWaarden);
  vullen_ = false;
  hoek_->setText(QS(logica_.Waarden.Hoek));
  waardenModel_->Ververs();
  factorenModel_->Ververs();
  factoren_->setVisible(logica_.Factoren.Zichtbaar);
  waarden_->resizeColumnsToContents();
  FillChart();
}

// Fills the series from the logic and fits the axes to the points. The first point sets both lo
// and hi; otherwise their starting value 0 would count as a point. The x axis runs from 0 to at
// least 1, so it keeps a width without points.
void TPatroonForm::FillChart() {
  const TPatroonEditorGrafiek g = logica_.Grafiek();
  double lo = 0, hi = 0, xHoog = 1;
  bool iets = false;
  for (size_t i = 0; i < series_.size(); ++i) {
    const TPatroonGrafiekSerie& s = g.Series[i];
    QList<QPointF> punten;
    for (const TGrafiekPunt& p : s.Punten) {
      punten.append({p.X, p.Y});
      lo = iets ? std::min(lo, p.Y) : p.Y;
      hi = iets ? std::max(hi, p.Y) : p.Y;
      xHoog = std::max(xHoog, p.X);
      iets = true;
    }
    series_[i]->replace(punten);
    series_[i]->setVisible(s.Actief);
    QPen pen(ToQColor(s.Kleur));
    pen.setWidth(1);
    series_[i]->setPen(pen);
    series_[i]->setPointsVisible(punten_->isChecked());
  }
  if (g.MinNul) lo = 0;
  if (g.MaxNul) hi = 0;
  // Equal values would leave the axis without height: with all points at 5 it becomes 5 to 6, and
  // with the margin of 5% on both sides 4.95 to 6.05. A side fixed at zero gets no margin, so
  // MinNul with a highest value of 6 gives 0 to 6.3. applyNiceNumbers then rounds the ends.
  if (hi <= lo) hi = lo + 1;
  const double rand = (hi - lo) * 0.05;
  auto* y = static_cast<QValueAxis*>(chart_->axes(Qt::Vertical).front());
  y->setRange(g.MinNul ? 0 : lo - rand, g.MaxNul ? 0 : hi + rand);
  y->applyNiceNumbers();
  static_cast<QValueAxis*>(chart_->axes(Qt::Horizontal).front())->setRange(0, xHoog);
}

// Serves both the menu and the check box. From the menu, setChecked may fire toggled and enter
// here a second time; the box then already has the value, so no further signal follows.
void TPatroonForm::ZetPunten(bool aan) {
  punten_->setChecked(aan);
  for (QLineSeries* s : series_) s->setPointsVisible(aan);
}

// The logic has to be filled before anything is shown. Toon covers the bound fields and Vul the
// rest: the grids, the count and the chart.
void TPatroonForm::Setup(TPatroon& patroon, bool editable) {
  logica_.Setup(patroon, editable);
  ZetEditable(editable);
  logica_.FormShow();
  k_.Toon();
  Vul();
  if (QWidget* naam = findChild<QLineEdit*>("NaamEdit")) naam->setFocus();
}

void TPatroonForm::Ok(TOkGang& ok) {
  logica_.OkButtonClick(ok);
  // A negative FoutRaster means there is no cell to point at. Otherwise 0 stands for the values
  // and any other number for the factors. Row and column count from 1, so row 3, column 2 becomes
  // index (2, 1), which gets the focus and is scrolled into view.
  if (logica_.FoutRaster < 0) return;
  QTableView* grid = logica_.FoutRaster == 0 ? waarden_ : factoren_;
  const QModelIndex cel = grid->model()->index(logica_.FoutRij - 1, logica_.FoutKolom - 1);
  grid->setFocus();
  grid->setCurrentIndex(cel);
  grid->scrollTo(cel);
}

// Returns true only for an OK on an editable profile; closing a read-only window with OK does not
// count as a change.
bool TPatroonForm::Bewerk(TPatroon& patroon, bool editable) {
  TPatroonForm& f = EnkelDialoog<TPatroonForm>();
  f.Setup(patroon, editable);
  return f.ToonAls(f) == mrOk && editable;
}

}  // namespace wexa
