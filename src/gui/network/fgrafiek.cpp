/*
 * Draws a network's calculation results in two dialogs: one with rows of values per node, branch
 * and element, and one that scatters outage duration against frequency beside a legend. In both,
 * SetUp stores the network and the options and Toon then fills the window, so SetUp goes first.
 * The results live in the form's grafieken_, which is rebuilt as a whole when a choice changes;
 * pages, delegate, axis and legend models just hold pointers into it and have to be given them
 * again or reset after a refill. Screen, clipboard and printer use the same drawing: TekenGrafiek
 * and its row and axis parts for the rows, a rendering of the page widget for the scatter.
 */
#include "gui/tabblad.h"
#include "gui/network/fgrafiek.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtCore/QAbstractListModel>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/model/netwerk.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/grafiekgetallen.h"
#include "gui/network/fpatroongrafiek.h"
#include "gui/print/bladafbeelding.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"

namespace wexa {

// The rows of a page for its list: a member of the page, a class the header names, so it is
// not in this file's anonymous namespace.
namespace fgrafiek_detail {

class TGrafiekModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // The form refills its charts in place, so g is often the same address as before. The reset is
  // what makes the view ask for the row count again and drop indexes and selection of the old
  // rows.
  void Zet(const TResultaatGrafiek* g) {
    beginResetModel();
    g_ = g;
    endResetModel();
  }
  // A valid parent is itself a row, and rows of a flat list have no children, so it gets 0.
  // Without a chart the list is empty as well.
  int rowCount(const QModelIndex& ouder) const override {
    return ouder.isValid() || !g_ ? 0 : static_cast<int>(g_->Rijen.size());
  }
  // The delegate paints the rows from the chart itself; the text given here serves the tooltip and
  // the view's search by typing. An index past the end gives an empty value, not a read outside
  // Rijen.
  QVariant data(const QModelIndex& i, int rol) const override {
    if (!g_ || !i.isValid() || i.row() >= static_cast<int>(g_->Rijen.size())) return {};
    if (rol == Qt::DisplayRole || rol == Qt::ToolTipRole) return QS(g_->Rijen[static_cast<size_t>(i.row())].Label);
    return {};
  }

 private:
  // Borrowed from the form, which owns the chart; null until the first Zet.
  const TResultaatGrafiek* g_ = nullptr;
};

}  // namespace fgrafiek_detail

namespace {

// The chart's row font: the labels are shortened to fit in its measure.
void ZetFont(TCanvas& c) {
  // Measuring, screen, clipboard and print all set their font here. A font set in just one of them
  // would make the measured label widths differ from the drawn ones.
  c.SetFontName("Tahoma");
  c.SetFontSize(8);
}

// Measures label texts in the row font on a screen-resolution device.
class TMaat {
 public:
  // One pixel is enough, as the canvas is asked for text widths and nothing is drawn on it.
  TMaat() : beeld_(1, 1, QImage::Format_ARGB32), painter_(&beeld_), canvas_(painter_) { ZetFont(canvas_); }
  int32_t operator()(const std::string& t) { return canvas_.TextWidth(t); }

 private:
  // The order of these three matters: the painter opens on the image and the canvas on the
  // painter, and they are destroyed in reverse, so the painter ends while its image still exists.
  QImage beeld_;
  QPainter painter_;
  TQtCanvas canvas_;
};

// Paints a row straight from the chart, using the index for its row number alone. It holds the
// address of the page's chart pointer, not the chart, so it follows a later Zet without being
// told.
class TRijDelegate : public QStyledItemDelegate {
 public:
  TRijDelegate(const TResultaatGrafiek* const* g, QObject* ouder) : QStyledItemDelegate(ouder), g_(g) {}
  void paint(QPainter* p, const QStyleOptionViewItem& optie, const QModelIndex& i) const override {
    if (!*g_) return;
    p->save();
    // Filled before the row is drawn, and lightened so that labels and values stay readable on top
    // of it.
    if (optie.state & QStyle::State_Selected) p->fillRect(optie.rect, optie.palette.highlight().color().lighter(170));
    TQtCanvas canvas(*p);
    ZetFont(canvas);
    const QRect r = optie.rect;
    // QRect's right and bottom are the last pixels inside, while the canvas rectangle ends one
    // past them: a row from 0 with a width of 300 has right() 299 and is passed on as 300.
    TekenGrafiekRij(canvas, **g_, i.row(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    p->restore();
  }
  // The height has to be GrafiekRijHoogte, because copying divides the viewport height by it to
  // find how many rows are in view. The width is just a hint.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {200, GrafiekRijHoogte}; }

 private:
  const TResultaatGrafiek* const* g_;
};

// The value axis under the rows, as wide as the rows' viewport so both map values alike.
class TAsWidget : public QWidget {
 public:
  TAsWidget(const TResultaatGrafiek* const* g, QListView* view, QWidget* ouder)
      : QWidget(ouder), g_(g), view_(view) {
    setMinimumHeight(44);
    setAutoFillBackground(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!*g_) return;
    TQtCanvas canvas(p);
    ZetFont(canvas);
    // The left edge of the rows' viewport in this widget's own coordinates. Taking start and width
    // from the viewport, not from this widget, keeps the axis in line with the rows when a
    // vertical scroll bar narrows them.
    const int x0 = mapFromGlobal(view_->viewport()->mapToGlobal(QPoint(0, 0))).x();
    TekenGrafiekAs(canvas, **g_, {x0, 2, x0 + view_->viewport()->width(), height()});
  }

 private:
  const TResultaatGrafiek* const* g_;
  QListView* view_;
};

// A flat button of the bottom panel, its text also its hint.
QToolButton* PlatteKnop(QWidget* ouder, QHBoxLayout* paneel, const char* tekst) {
  auto* b = new QToolButton(ouder);
  b->setText(QT(tekst));
  b->setToolTip(QT(tekst));
  b->setAutoRaise(true);
  paneel->addWidget(b);
  return b;
}

// "Sluiten" at the right end of the bottom panel, the default and the cancel button.
QPushButton* Sluitknop(QDialog* ouder, QHBoxLayout* paneel) {
  // The stretch goes in before the button and takes up the spare width, which pushes the button to
  // the right.
  paneel->addStretch(1);
  auto* b = new QPushButton(QT("Sluiten"), ouder);
  TItemForm::EnterIsOk(*ouder, b);
  // Closing goes through reject, the same way out as Escape.
  QObject::connect(b, &QPushButton::clicked, ouder, &QDialog::reject);
  paneel->addWidget(b);
  return b;
}

}  // namespace

// One page: the chart's title, its rows and its value axis.
class TGrafiekPagina : public QWidget {
 public:
  explicit TGrafiekPagina(QWidget* ouder) : QWidget(ouder) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);
    Titel = new QLabel(this);
    Titel->setAlignment(Qt::AlignHCenter);
    QFont f = Titel->font();
    f.setBold(true);
    Titel->setFont(f);
    lay->addWidget(Titel);
    View = new QListView(this);
    // Lets the view measure one row and use that for all of them, which keeps long lists quick; it
    // holds because sizeHint is the same for each row.
    View->setUniformItemSizes(true);
    View->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Scrolling by whole rows keeps a complete row at the top, which is where a copied picture
    // starts.
    View->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    View->setFrameShape(QFrame::NoFrame);
    View->setModel(&Model);
    // The address of G is handed over, so G has to stay a member of the page for as long as the
    // view and the axis paint.
    View->setItemDelegate(new TRijDelegate(&G, View));
    View->setContextMenuPolicy(Qt::CustomContextMenu);
    lay->addWidget(View, 1);
    As = new TAsWidget(&G, View, this);
    lay->addWidget(As);
  }
  // g may be a chart without rows but not null, since its title is read here. G is set before the
  // updates because delegate and axis read it when they repaint.
  void Zet(const TResultaatGrafiek* g) {
    G = g;
    Model.Zet(g);
    Titel->setText(QS(g->Titel));
    View->viewport()->update();
    As->update();
  }
  // For a change of the axis range alone: it repaints without resetting the model, so selection
  // and scroll position stay as they were.
  void Ververs() {
    View->viewport()->update();
    As->update();
  }
  const TResultaatGrafiek* G = nullptr;
  fgrafiek_detail::TGrafiekModel Model;
  QLabel* Titel;
  QListView* View;
  QWidget* As;
};

TGrafiekForm::TGrafiekForm(QWidget* parent) : QDialog(parent) {
  setObjectName("GrafiekForm");
  setWindowTitle(QT("Grafiek"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* lay = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  const char* tabs[] = {"Knooppunt", "Tak", "Element"};
  // The page constants are at once the index in paginas_ and the position of the tab, so the tabs
  // have to be added in this order.
  for (int p = Knooppunt; p <= Element; ++p) {
    paginas_[p] = new TGrafiekPagina(PageControl);
    PageControl->addTab(paginas_[p], QT(tabs[p]));
    QListView* v = paginas_[p]->View;
    // Mouse events arrive at the viewport and key presses at the view itself, so the filter is
    // needed on both.
    v->viewport()->installEventFilter(this);
    v->installEventFilter(this);
    connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& pos) {
      QMenu menu(this);
      menu.addAction(QT("Afdrukken..."), this, [this] { Afdrukken(); });
      menu.addSeparator();
      menu.addAction(QT("Kopiëren als metafile"), this, [this] { KopieerAlsMetafile(); });
      menu.addAction(QT("Kopiëren als bitmap"), this, [this] { KopieerAlsBitmap(); });
      menu.exec(v->viewport()->mapToGlobal(pos));
    });
  }
  lay->addWidget(PageControl, 1);

  auto* paneel = new QHBoxLayout();
  connect(PlatteKnop(this, paneel, "Afdrukken"), &QToolButton::clicked, this, [this] { Afdrukken(); });
  connect(PlatteKnop(this, paneel, "Kopiëren"), &QToolButton::clicked, this, [this] { KopieerAlsMetafile(); });
  AlleBladen = new QCheckBox(QT("Van alle bladen"), this);
  AlleBladen->setLayoutDirection(Qt::RightToLeft);
  paneel->addWidget(AlleBladen);
  paneel->addWidget(new QLabel(QT("Weergave"), this));
  KnooppuntResultaat = new QComboBox(this);
  TakResultaat = new QComboBox(this);
  ElementResultaat = new QComboBox(this);
  for (int p = Knooppunt; p <= Element; ++p) {
    // A fixed width: a long entry may not widen the window at the next opening.
    Lijst(p)->setFixedWidth(187);
    paneel->addWidget(Lijst(p));
    // activated comes from a choice by the user, not from setCurrentIndex, so filling the lists by
    // code does not set off a refill.
    connect(Lijst(p), &QComboBox::activated, this, [this] { VulGrafieken(); });
  }
  paneel->addWidget(new QLabel(QT("Sortering"), this));
  Sorteer = new QComboBox(this);
  // The position in this list is passed on as the sort order, with "geen" as 0. Moving or
  // inserting an entry changes what the later ones mean to the code that sorts.
  for (const char* s : {"geen", "op naam", "op ID", "op tracé", "op resultaat (1)", "op resultaat (2)", "op resultaat (3)"})
    Sorteer->addItem(QT(s));
  paneel->addWidget(Sorteer);
  connect(Sorteer, &QComboBox::activated, this, [this] { VulGrafieken(); });
  Marks = new QCheckBox(QT("Marks"), this);
  Saved = new QCheckBox(QT("Onthouden"), this);
  for (QCheckBox* c : {AlleBladen, Marks, Saved}) {
    c->setLayoutDirection(Qt::RightToLeft);
    // clicked, unlike toggled, is not sent by setChecked, so Toon can clear a box without filling
    // the charts twice.
    connect(c, &QCheckBox::clicked, this, [this] { VulGrafieken(); });
  }
  paneel->addWidget(Marks);
  paneel->addWidget(Saved);
  paneel->addWidget(new QLabel(QT("Domein"), this));
  for (auto [tekst, tag] : {std::pair{"<<", -2}, {"<", -1}, {">", 1}, {">>", 2}}) {
    auto* b = new QPushButton(QS(tekst), this);
    // Push buttons in a dialog are auto-default and would take over the default role once focused;
    // this leaves it with the close button.
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
    // A structured binding cannot be captured by a lambda in every C++ standard, so the tag is
    // copied into a plain variable first.
    const int32_t t = tag;
    connect(b, &QPushButton::clicked, this, [this, t] { AdjustBottomAxis(t); });
    paneel->addWidget(b);
  }
  CloseButton = Sluitknop(this, paneel);
  lay->addLayout(paneel);
  // Connected after the lists are made: adding the first tab already sends currentChanged, and
  // PaginaGewisseld would then reach for lists that do not exist yet.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { PaginaGewisseld(); });
  resize(1268, 845);
}

TGrafiekForm::~TGrafiekForm() = default;

QComboBox* TGrafiekForm::Lijst(int p) const {
  return p == Knooppunt ? KnooppuntResultaat : p == Tak ? TakResultaat : ElementResultaat;
}

QListView* TGrafiekForm::View(int p) const { return paginas_[p]->View; }

const TResultaatGrafiek& TGrafiekForm::Grafiek(int p) const {
  return p == Knooppunt ? grafieken_.Knooppunt : p == Tak ? grafieken_.Tak : grafieken_.Element;
}

// Null when there is no current page or its tab is hidden, as it is for a chart without rows.
// Copying, printing and moving the axis all take null as nothing to do.
const TResultaatGrafiek* TGrafiekForm::ActiveChart() const {
  const int p = PageControl->currentIndex();
  if (p < 0 || !PageControl->isTabVisible(p)) return nullptr;
  return &Grafiek(p);
}

void TGrafiekForm::SetUp(TNetwerk* netwerk, const TSheet* sheet, TBerekening soort, bool resultaatKleuren) {
  netwerk_ = netwerk;
  sheet_ = sheet;
  soort_ = soort;
  resultaatKleuren_ = resultaatKleuren;
  // Forgets the object picked in an earlier showing, so it is not taken for a new pick.
  clicked_ = nullptr;
}

// Each list keeps the entry whose text is offered again, else takes the first.
void TGrafiekForm::VulLijsten() {
  for (int p = Knooppunt; p <= Element; ++p) {
    QComboBox* lijst = Lijst(p);
    // Read before clear() empties the list. The text is kept, not the index, because the entries
    // depend on the kind of calculation: a text that was third and is now first moves from index 2
    // to 0.
    const QString oud = lijst->currentText();
    QSignalBlocker blok(lijst);
    lijst->clear();
    if (netwerk_) {
      const std::vector<std::string> t = p == Knooppunt ? KnooppuntResultaatLijst(*netwerk_, soort_)
                                         : p == Tak     ? TakResultaatLijst(*netwerk_, soort_)
                                                        : ElementResultaatLijst(*netwerk_, soort_);
      for (const std::string& s : t) lijst->addItem(QS(s));
    }
    const int i = lijst->findText(oud);
    lijst->setCurrentIndex(i >= 0 ? i : lijst->count() > 0 ? 0 : -1);
  }
}

// Prepares the contents and does not open the window itself. The lists come first and the Saved
// box next, because VulGrafieken reads both.
void TGrafiekForm::Toon() {
  VulLijsten();
  const bool aanwezig = netwerk_ && netwerk_->SaveResultaten.Contains(soort_);
  Saved->setEnabled(aanwezig);
  // The box can be enabled and still lose its tick: it is enabled when saved results of this kind
  // exist, but keeps its tick only if OnthoudenMogelijk agrees too.
  if (!aanwezig || !OnthoudenMogelijk(*netwerk_, soort_)) Saved->setChecked(false);
  VulGrafieken();
  CloseButton->setFocus();
}

void TGrafiekForm::VulGrafieken() {
  // Emptied in place, so the pages' pointers keep their address while the rows behind them are
  // gone. Each page is therefore given its chart again below, before control returns to the event
  // loop and anything repaints.
  grafieken_ = {};
  if (netwerk_) {
    TGrafiekKeuze k;
    k.Knooppunt = KnooppuntResultaat->currentIndex();
    k.Tak = TakResultaat->currentIndex();
    k.Element = ElementResultaat->currentIndex();
    // An index of -1, nothing chosen, becomes 0, no sorting. The three result lists pass their -1
    // on unchanged.
    k.Sortering = std::max(0, Sorteer->currentIndex());
    k.Marks = Marks->isChecked();
    k.Onthouden = Saved->isEnabled() && Saved->isChecked();
    k.AlleBladen = AlleBladen->isChecked();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    TMaat maat;
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // free function.
    wexa::VulGrafieken(*netwerk_, sheet_, soort_, resultaatKleuren_, k,
                       [&maat](const std::string& t) { return maat(t); }, grafieken_);
    QGuiApplication::restoreOverrideCursor();
  }
  for (int p = Knooppunt; p <= Element; ++p) {
    paginas_[p]->Zet(&Grafiek(p));
    ZetTabZichtbaar(PageControl, p, !Grafiek(p).Rijen.empty());
  }
  // Hiding tabs can change the current page, so the visible list is set again at the end.
  PaginaGewisseld();
}

// The three result lists sit side by side in the panel; the one of the current page is shown. With
// no current page all three are hidden.
void TGrafiekForm::PaginaGewisseld() {
  const int actief = PageControl->currentIndex();
  for (int p = Knooppunt; p <= Element; ++p) Lijst(p)->setVisible(p == actief);
}

void TGrafiekForm::Ververs() {
  for (TGrafiekPagina* p : paginas_) p->Ververs();
}

void TGrafiekForm::AdjustBottomAxis(int32_t tag) {
  const int p = PageControl->currentIndex();
  if (!ActiveChart()) return;
  // Picked out by hand because Grafiek() gives a const reference and the range is changed here.
  // The new range lasts until the next VulGrafieken builds the charts afresh.
  TResultaatGrafiek& g = p == Knooppunt ? grafieken_.Knooppunt : p == Tak ? grafieken_.Tak : grafieken_.Element;
  if (PasAsAan(g.AsMin, g.AsMax, tag)) Ververs();
}

void TGrafiekForm::KlikOp(int pagina, const QPoint& pos) {
  QListView* v = View(pagina);
  const QModelIndex i = v->indexAt(pos);
  if (!i.isValid()) return;
  const TResultaatGrafiek& g = Grafiek(pagina);
  const int links = g.LabelBreedte, rechts = v->viewport()->width() - 12;
  const double w = GrafiekWaarde(g, pos.x(), links, rechts);
  // The value of two pixels, as the margin for hitting something. If the axis runs from 0 to 1000
  // over 500 pixels, this is 2 * 1000 / 500 = 4. A view too narrow to leave a value area gets 0,
  // which avoids a division by zero.
  const double marge = rechts > links ? 2.0 * (GrafiekWaarde(g, rechts, links, rechts) - GrafiekWaarde(g, links, links, rechts)) / (rechts - links) : 0;
  // A click on the label part just selects the row and does not close the window.
  if (pos.x() < links) return;
  if (TKardonObject* o = GrafiekObjectBij(g, i.row(), w, marge)) {
    // Stored before closing. A pick closes with reject just like the close button, so clicked_ is
    // what tells the two apart.
    clicked_ = o;
    reject();
  }
}

// A mouse release is handled and then passed on, so the list still does its own selecting. The
// copy key is kept back, because the list would otherwise put the text of its current row alone on
// the clipboard.
bool TGrafiekForm::eventFilter(QObject* object, QEvent* event) {
  for (int p = Knooppunt; p <= Element; ++p) {
    QListView* v = View(p);
    if (object == v->viewport() && event->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton) KlikOp(p, m->position().toPoint());
    }
    if (object == v && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(Tekst());
      return true;
    }
  }
  return QDialog::eventFilter(object, event);
}

QString TGrafiekForm::Tekst() const {
  const int p = PageControl->currentIndex();
  if (!ActiveChart()) return {};
  std::vector<int32_t> rijen;
  for (const QModelIndex& i : View(p)->selectionModel()->selectedRows()) rijen.push_back(i.row());
  // Selected rows come in no promised order; sorted, they are copied in the order of the chart.
  // Rows 7 and 2 give 2, 7.
  std::sort(rijen.begin(), rijen.end());
  // Nothing selected means the whole chart.
  if (rijen.empty())
    for (int32_t i = 0; i < static_cast<int32_t>(ActiveChart()->Rijen.size()); ++i) rijen.push_back(i);
  return QS(GrafiekAlsTekst(*ActiveChart(), rijen));
}

// The active chart with the rows now in view, at the page's size.
void TGrafiekForm::RenderActief(QByteArray* svg, QByteArray* png) {
  const TResultaatGrafiek* g = ActiveChart();
  if (!g) return;
  QListView* v = View(PageControl->currentIndex());
  const QModelIndex boven = v->indexAt(QPoint(1, 1));
  const int32_t eerste = boven.isValid() ? boven.row() : 0;
  const int32_t aantal = std::max(1, v->viewport()->height() / GrafiekRijHoogte);
  // The 80 pixels are for what is drawn besides the rows, and PrintOn subtracts the same number,
  // so change them together. With rows of 20 pixels and a viewport of 430, aantal is 21 and the
  // picture 21 * 20 + 80 = 500 high.
  const int32_t w = v->viewport()->width(), h = std::max(120, aantal * GrafiekRijHoogte + 80);
  RenderPicture(w, h, logicalDpiY(), QS(g->Titel),
                [&](QPainter& p) {
                  TQtCanvas c(p);
                  ZetFont(c);
                  TekenGrafiek(c, *g, {0, 0, w, h}, eerste, aantal);
                },
                svg, png);
}

void TGrafiekForm::KopieerAlsMetafile() {
  QByteArray svg, png;
  RenderActief(&svg, &png);
  // Empty when there is no active chart, and the clipboard then keeps what it had.
  if (!svg.isEmpty()) SetPictureOnClipboard(svg, png);
}

void TGrafiekForm::KopieerAlsBitmap() {
  QByteArray png;
  RenderActief(nullptr, &png);
  if (!png.isEmpty()) SetPictureOnClipboard({}, png);
}

QImage TGrafiekForm::Afbeelding() {
  QByteArray png;
  RenderActief(nullptr, &png);
  // Without an active chart png stays empty and the result is a null image.
  return QImage::fromData(png, "PNG");
}

void TGrafiekForm::Afdrukken() {
  if (!ActiveChart()) return;
  QPrinter printer;
  if (ChoosePrinter(printer, this)) PrintOnChosenPrinter(printer, [this](QPrinter& p) { return PrintOn(p); });
}

bool TGrafiekForm::PrintOn(QPrinter& printer) {
  const TResultaatGrafiek* g = ActiveChart();
  if (!g) return false;
  // Set before the painter begins, since the print job takes its name when it starts.
  printer.setDocName(QS(g->Titel));
  QPainter p;
  if (!p.begin(&printer)) return false;
  // Drawn at screen pixels scaled to the page, so rows and labels keep their proportions.
  const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
  // At 600 dots per inch the scale is 6.25, so a printable width of 4800 dots becomes 768 units to
  // draw in.
  const double schaal = printer.resolution() / 96.0;
  const int32_t w = static_cast<int32_t>(pagina.width() / schaal), h = static_cast<int32_t>(pagina.height() / schaal);
  const int32_t perPagina = std::max(1, (h - 80) / GrafiekRijHoogte);
  const int32_t totaal = static_cast<int32_t>(g->Rijen.size());
  p.scale(schaal, schaal);
  // Takes perPagina rows a page: 100 rows at 48 a page start at 0, 48 and 96, the last with 4. The
  // lower bound of 1 gives a chart without rows one page too.
  for (int32_t eerste = 0; eerste < std::max(totaal, 1); eerste += perPagina) {
    // The painter already begins on the first page, so a new one is asked for from the second on.
    // The scale set above stays in force across pages.
    if (eerste > 0) printer.newPage();
    TQtCanvas c(p);
    ZetFont(c);
    TekenGrafiek(c, *g, {0, 0, w, h}, eerste, std::min(perPagina, totaal - eerste));
  }
  return p.end();
}

// ---- The reliability chart ----

namespace {

// The legend beside a reliability chart: one line per current point in ascending frequency,
// its triangle in the point's colour. An item view, so thousands of lines scroll and only
// those in view are painted.
class TLegendaModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  // Null is allowed and empties the list; Vul uses that to let go of the points before replacing
  // them.
  void Zet(const std::vector<TBetrouwbaarheidPunt>* punten) {
    beginResetModel();
    punten_ = punten;
    endResetModel();
  }
  int rowCount(const QModelIndex& ouder) const override {
    return ouder.isValid() || !punten_ ? 0 : static_cast<int>(punten_->size());
  }
  QVariant data(const QModelIndex& i, int rol) const override {
    if (!punten_ || !i.isValid() || i.row() >= static_cast<int>(punten_->size())) return {};
    const TBetrouwbaarheidPunt& p = (*punten_)[static_cast<size_t>(i.row())];
    if (rol == Qt::DisplayRole || rol == Qt::ToolTipRole) return QS(p.Label);
    if (rol == Qt::DecorationRole) {
      // Each colour's triangle is made once and kept, also across Zet, since it depends on the
      // colour alone. The map is mutable because data() is const.
      auto gevonden = iconen_.find(p.Kleur);
      if (gevonden == iconen_.end())
        gevonden = iconen_.emplace(p.Kleur, QPixmap::fromImage(DriehoekMarkering(ToQColor(p.Kleur), true))).first;
      return gevonden->second;
    }
    return {};
  }

 private:
  const std::vector<TBetrouwbaarheidPunt>* punten_ = nullptr;
  mutable std::map<TColor, QPixmap> iconen_;
};

}  // namespace

TBetrouwbaarheidGrafiekForm::TBetrouwbaarheidGrafiekForm(QWidget* parent) : QDialog(parent) {
  setObjectName("BetrouwbaarheidGrafiekForm");
  setWindowTitle(QT("Grafiek"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* lay = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  for (int i = 0; i < 3; ++i) {
    auto* pagina = new QWidget(PageControl);
    auto* rij = new QHBoxLayout(pagina);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    auto* v = new QChartView(new QChart(), pagina);
    v->setRenderHint(QPainter::Antialiasing);
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& pos) {
      QMenu menu(this);
      menu.addAction(QT("Afdrukken..."), this, [this] { Afdrukken(); });
      menu.addSeparator();
      menu.addAction(QT("Kopiëren"), this, [this] { Kopieer(); });
      menu.exec(v->mapToGlobal(pos));
    });
    v->viewport()->installEventFilter(this);
    rij->addWidget(v, 1);
    auto* legenda = new QListView(pagina);
    auto* model = new TLegendaModel(legenda);
    legenda->setModel(model);
    legenda->setUniformItemSizes(true);
    legenda->setSelectionMode(QAbstractItemView::SingleSelection);
    legenda->setFrameShape(QFrame::NoFrame);
    legenda->setFixedWidth(190);
    // Connected after setModel, which gives the view a new selection model; a connection to the
    // earlier one would never hear of a chosen line.
    connect(legenda->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, i](const QModelIndex& index) { Markeer(i, index.row()); });
    rij->addWidget(legenda);
    views_[i] = v;
    legendas_[i] = legenda;
    PageControl->addTab(pagina, QT(i == 0 ? "Knooppunt" : i == 1 ? "Tak" : "Element"));
  }
  lay->addWidget(PageControl, 1);
  auto* paneel = new QHBoxLayout();
  connect(PlatteKnop(this, paneel, "Afdrukken"), &QToolButton::clicked, this, [this] { Afdrukken(); });
  connect(PlatteKnop(this, paneel, "Kopiëren"), &QToolButton::clicked, this, [this] { Kopieer(); });
  Saved = new QCheckBox(QT("Opgeslagen"), this);
  Saved->setLayoutDirection(Qt::RightToLeft);
  connect(Saved, &QCheckBox::clicked, this, [this] { Vul(); });
  paneel->addWidget(Saved);
  CloseButton = Sluitknop(this, paneel);
  lay->addLayout(paneel);
  resize(976, 650);
}

void TBetrouwbaarheidGrafiekForm::SetUp(TNetwerk* netwerk, const TSheet* sheet, bool resultaatKleuren) {
  netwerk_ = netwerk;
  sheet_ = sheet;
  resultaatKleuren_ = resultaatKleuren;
}

void TBetrouwbaarheidGrafiekForm::Toon() {
  const bool mag = netwerk_ && BetrouwbaarheidOpgeslagenMogelijk(*netwerk_);
  Saved->setEnabled(mag);
  // Cleared before Vul, which reads the box to decide whether remembered points are included.
  if (!mag) Saved->setChecked(false);
  Vul();
  for (int i = 0; i < 3; ++i) ZetTabZichtbaar(PageControl, i, !Pagina(i).Huidig.empty() || !Pagina(i).Onthouden.empty());
  CloseButton->setFocus();
}

const TBetrouwbaarheidPagina& TBetrouwbaarheidGrafiekForm::Pagina(int pagina) const {
  return pagina == 0 ? grafieken_.Knooppunt : pagina == 1 ? grafieken_.Tak : grafieken_.Element;
}

void TBetrouwbaarheidGrafiekForm::Vul() {
  // The legends read the points: let go of them before they are replaced.
  for (QListView* l : legendas_) static_cast<TLegendaModel*>(l->model())->Zet(nullptr);
  grafieken_ = {};
  if (netwerk_) {
    TMaat maat;
    VulBetrouwbaarheidGrafieken(*netwerk_, sheet_, resultaatKleuren_, Saved->isChecked(),
                                [&maat](const std::string& t) { return maat(t); }, grafieken_);
  }
  for (int i = 0; i < 3; ++i) Teken(i);
}

// Builds a whole new chart at each call and swaps it in, so no series or axis of an earlier fill
// is left behind.
void TBetrouwbaarheidGrafiekForm::Teken(int pagina) {
  const TBetrouwbaarheidPagina& g = Pagina(pagina);
  auto* chart = new QChart();
  ZetGrafiekGetallen(*chart);
  chart->setTitle(QT("Niet-beschikbaarheid"));
  chart->setBackgroundBrush(Qt::white);
  chart->legend()->hide();  // the list beside the chart names the points
  auto* x = new QValueAxis();
  x->setTitleText(QT("Niet-beschikbaarheidsfrequentie (/jaar)"));
  x->setLabelFormat("%.4g");
  x->setMinorTickCount(0);
  auto* y = new QValueAxis();
  y->setTitleText(QT("Niet-beschikbaarheidsduur per gebeurtenis (minuten)"));
  y->setLabelFormat("%.1f");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // The series has to be in the chart before its axes are attached; Qt Charts refuses an axis for
  // a series that belongs to no chart.
  auto voegToe = [&](QScatterSeries* s) {
    chart->addSeries(s);
    s->attachAxis(x);
    s->attachAxis(y);
  };
  double xmax = 0, ymax = 0;
  // The remembered points first, so the current triangles are drawn over them.
  if (!g.Onthouden.empty()) {
    auto* s = new QScatterSeries();
    s->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    s->setMarkerSize(7);
    s->setColor(ToQColor(GrafiekZilver));
    s->setBorderColor(QColor(128, 128, 128));
    QList<QPointF> punten;
    punten.reserve(static_cast<qsizetype>(g.Onthouden.size()));
    for (const TBetrouwbaarheidPunt& p : g.Onthouden) {
      punten.append(QPointF(p.F, p.D));
      xmax = std::max(xmax, p.F);
      ymax = std::max(ymax, p.D);
    }
    // All points are set in one call, so the chart is notified once and not for each point.
    s->replace(punten);
    voegToe(s);
  }
  // The current points as one series per colour: a few series however many points, each
  // point a triangle in its object's colour.
  std::map<TColor, QList<QPointF>> perKleur;
  for (const TBetrouwbaarheidPunt& p : g.Huidig) {
    perKleur[p.Kleur].append(QPointF(p.F, p.D));
    xmax = std::max(xmax, p.F);
    ymax = std::max(ymax, p.D);
  }
  for (const auto& [kleur, punten] : perKleur) {
    auto* s = new QScatterSeries();
    const QColor k = ToQColor(kleur);
    s->setColor(k);
    // Qt Charts draws this image at each point in place of the marker shape. It is made the same
    // way as the legend's icon, so the two look alike.
    s->setLightMarker(DriehoekMarkering(k, true));
    s->setMarkerSize(9);
    s->replace(punten);
    voegToe(s);
  }
  // The point of the legend's chosen line, ringed.
  auto* gekozen = new QScatterSeries();
  gekozen->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  gekozen->setMarkerSize(16);
  gekozen->setColor(Qt::transparent);
  gekozen->setBorderColor(Qt::black);
  // Added last so that the ring lies over the points. It starts empty and Markeer fills it.
  voegToe(gekozen);
  gekozen_[pagina] = gekozen;
  // A tenth is added so the outermost point stays off the edge: a largest value of 0.5 gives 0.55,
  // which applyNiceNumbers then widens to round ticks. With nothing above zero the range is 0 to
  // 1, as an axis needs some length.
  x->setRange(0, xmax > 0 ? xmax * 1.1 : 1);
  y->setRange(0, ymax > 0 ? ymax * 1.1 : 1);
  x->applyNiceNumbers();
  y->applyNiceNumbers();
  // setChart does not delete the chart it replaces, so the old one is fetched first and deleted
  // afterwards, together with its series. By then gekozen_ already points to the new ring.
  QChart* oud = views_[pagina]->chart();
  views_[pagina]->setChart(chart);
  delete oud;
  static_cast<TLegendaModel*>(legendas_[pagina]->model())->Zet(&g.Huidig);
}

void TBetrouwbaarheidGrafiekForm::Markeer(int pagina, int rij) {
  QScatterSeries* s = gekozen_[pagina];
  if (!s) return;
  const std::vector<TBetrouwbaarheidPunt>& punten = Pagina(pagina).Huidig;
  // A row of -1 means the legend has no current line, and the ring is removed.
  if (rij < 0 || static_cast<size_t>(rij) >= punten.size()) s->clear();
  else s->replace(QList<QPointF>{QPointF(punten[static_cast<size_t>(rij)].F, punten[static_cast<size_t>(rij)].D)});
}

// Legend row and index in Huidig are the same number. No current line gives row -1 and so null.
TKardonObject* TBetrouwbaarheidGrafiekForm::Gekozen(int pagina) const {
  const int rij = legendas_[pagina]->currentIndex().row();
  const std::vector<TBetrouwbaarheidPunt>& punten = Pagina(pagina).Huidig;
  return rij >= 0 && static_cast<size_t>(rij) < punten.size() ? punten[static_cast<size_t>(rij)].Object : nullptr;
}

QPoint TBetrouwbaarheidGrafiekForm::Positie(int pagina, const TBetrouwbaarheidPunt& punt) const {
  QChartView* v = views_[pagina];
  QChart* c = v->chart();
  // From values to chart, to scene, to pixels of the view. No series is named, so Qt Charts goes
  // by the first one; any would do, as they share both axes, and the ring series makes sure there
  // is one.
  return v->mapFromScene(c->mapToScene(c->mapToPosition(QPointF(punt.F, punt.D))));
}

void TBetrouwbaarheidGrafiekForm::KlikOp(int pagina, const QPoint& positie) {
  const TBetrouwbaarheidPagina& g = Pagina(pagina);
  // The nearest point within a few pixels; a current point before a remembered one, which
  // stands for its own object.
  auto dichtste = [&](const std::vector<TBetrouwbaarheidPunt>& punten) -> const TBetrouwbaarheidPunt* {
    const TBetrouwbaarheidPunt* beste = nullptr;
    // Squared distances are compared, which saves the root: 49 stands for 7 pixels. A point 3 and
    // 4 pixels away gives 25 and is taken, a later one 2 and 1 away gives 5 and replaces it. On a
    // tie the later point wins.
    int32_t afstand = 7 * 7;
    for (const TBetrouwbaarheidPunt& p : punten) {
      const QPoint d = Positie(pagina, p) - positie;
      const int32_t kwadraat = d.x() * d.x() + d.y() * d.y();
      if (kwadraat <= afstand) {
        afstand = kwadraat;
        beste = &p;
      }
    }
    return beste;
  };
  const TBetrouwbaarheidPunt* p = dichtste(g.Huidig);
  if (!p) p = dichtste(g.Onthouden);
  if (!p) return;
  // Choosing the legend line is enough, because its currentChanged calls Markeer, which draws the
  // ring. A remembered point leads to the current point of the same object, so the ring goes
  // there; if the object has no current point, nothing changes.
  for (size_t i = 0; i < g.Huidig.size(); ++i)
    if (g.Huidig[i].Object == p->Object) {
      const QModelIndex index = legendas_[pagina]->model()->index(static_cast<int>(i), 0);
      legendas_[pagina]->setCurrentIndex(index);
      legendas_[pagina]->scrollTo(index);
      return;
    }
}

bool TBetrouwbaarheidGrafiekForm::eventFilter(QObject* object, QEvent* event) {
  // The press is passed on after the hit test, so the chart view still gets it.
  if (event->type() == QEvent::MouseButtonPress)
    for (int i = 0; i < 3; ++i)
      if (object == views_[i]->viewport()) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton) KlikOp(i, m->position().toPoint());
      }
  return QDialog::eventFilter(object, event);
}

QChartView* TBetrouwbaarheidGrafiekForm::View(int pagina) const { return views_[pagina]; }
QListView* TBetrouwbaarheidGrafiekForm::Legenda(int pagina) const { return legendas_[pagina]; }

QImage TBetrouwbaarheidGrafiekForm::Afbeelding() {
  QWidget* pagina = PageControl->currentWidget();
  // Takes the page as it is on screen, chart and legend together.
  return pagina ? pagina->grab().toImage() : QImage();
}

void TBetrouwbaarheidGrafiekForm::Kopieer() {
  QWidget* pagina = PageControl->currentWidget();
  if (!pagina || !PageControl->isTabVisible(PageControl->currentIndex())) return;
  QByteArray svg, png;
  const QSize maat = pagina->size();
  RenderPicture(maat.width(), maat.height(), logicalDpiY(), QT("Niet-beschikbaarheid"),
                [pagina](QPainter& p) { pagina->render(&p); }, &svg, &png);
  SetPictureOnClipboard(svg, png);
}

void TBetrouwbaarheidGrafiekForm::Afdrukken() {
  if (!PageControl->isTabVisible(PageControl->currentIndex())) return;
  QPrinter printer;
  if (ChoosePrinter(printer, this)) PrintOnChosenPrinter(printer, [this](QPrinter& p) { return PrintOn(p); });
}

bool TBetrouwbaarheidGrafiekForm::PrintOn(QPrinter& printer) {
  QWidget* pagina = PageControl->currentWidget();
  // A page without a size would make the scale below divide by zero.
  if (!pagina || pagina->width() <= 0 || pagina->height() <= 0) return false;
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The chart and its legend as on screen, scaled to fill the page.
  const QRectF vlak = printer.pageRect(QPrinter::DevicePixel);
  // The smaller ratio fits both ways and keeps the proportions: a page of 4800 by 7000 dots and a
  // widget of 960 by 600 give 5 and about 11.7, so 5 is used.
  const double schaal = std::min(vlak.width() / pagina->width(), vlak.height() / pagina->height());
  p.scale(schaal, schaal);
  pagina->render(&p);
  return p.end();
}

}  // namespace wexa
