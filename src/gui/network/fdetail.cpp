/*
 * Shows the details of one network object in a dialog, and copies or prints the panel drawn for
 * it. Setup hands the objects to info_, which holds the current page and object; clicks, tab
 * changes and the previous and next buttons go to info_ first, after which Ververs brings the
 * controls in line with it. Drawing on the screen, for the clipboard and on paper all ends in
 * info_.PaintPagina, with paper using its own scale, font size and colour mode. The window is kept
 * and reused, so Setup has to run before each Toon, and the object to edit is read after Toon
 * returned true.
 */
#include "gui/network/fdetail.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/options.h"
#include "core/windows/detail/detailtabellen.h"
#include "core/windows/main/tabel.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/main/fkardon.h"
#include "gui/main/fstringgrid.h"
#include "gui/network/enkeldialoog.h"
#include "gui/network/fdetailgrafiek.h"
#include "gui/print/afdrukken.h"
#include "gui/print/bladafbeelding.h"
#include "gui/network/fgedeeldeitems.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"
#include "core/drawing/tekstblok.h"

namespace wexa {

namespace {

// The starting size of the branch, element and switchgear panels. The width is also the minimum
// that paintEvent falls back to when the texts are short.
constexpr int PaneelBreedte = 265;
constexpr int PaneelHoogte = 394;

// The enum value doubles as the tab index, and PageControlChange casts the other way. The enum and
// the order in which the constructor adds the tabs must therefore stay equal.
int PaginaIndex(TDetailPagina p) { return static_cast<int>(p); }

}  // namespace

// ---- Panels ----

TDetailPaintBox::TDetailPaintBox(TDetailInfoForm& form, TDetailPagina pagina, QWidget* parent)
    : QWidget(parent), form_(form), pagina_(pagina) {
  // Qt no longer erases the background of an opaque widget, so paintEvent has to fill the whole
  // panel itself before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TDetailPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int rechts = form_.TekenPaneel(painter, pagina_);
  // A text that would run past the panel's edge widens the panel (a repaint follows); the node
  // panel has the width of its columns.
  if (pagina_ == TDetailPagina::Knooppunt) return;
  // Four pixels are kept free after the last text: a right edge of 300 gives a width of 304, while
  // 200 gives 204 and stays at 265. A panel widened for one object shrinks again for the next. The
  // comparison below ends the cycle, since a repaint with the same texts asks for the same width.
  const int nodig = std::max(PaneelBreedte, rechts + 4);
  if (width() != nodig) setFixedWidth(nodig);
}

void TDetailPaintBox::mousePressEvent(QMouseEvent* event) {
  form_.PaintBoxMouseDown(pagina_, event->button(), event->position().toPoint());
}

void TDetailPaintBox::contextMenuEvent(QContextMenuEvent* event) {
  // Setup clears popupAan_ and a press of any button in a panel sets it, so a menu request that
  // comes without such a press after Setup opens nothing.
  if (form_.popupAan_) form_.PopupMenu1->exec(event->globalPos());
}

// ---- Property sub-page ----

TEigenschapPaneel::TEigenschapPaneel(QWidget* parent) : QWidget(parent) { new QVBoxLayout(this); }

// Rebuilds the page from nothing on each call: the old labels go, then each visible block gets its
// own holder with a grid. Pointers to earlier labels are invalid afterwards.
void TEigenschapPaneel::Toon(const TEigenschapPagina& pagina) {
  pagina_ = pagina;
  auto* lay = static_cast<QVBoxLayout*>(layout());
  // A layout item does not own its widget, so both are deleted. For the stretch at the end
  // widget() is null, and deleting null does nothing.
  while (QLayoutItem* item = lay->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const TEigenschapBlok& blok : pagina.Blokken) {
    if (!blok.Zichtbaar) continue;
    QWidget* houder = nullptr;
    if (!blok.Titel.empty()) houder = new QGroupBox(QS(blok.Titel), this);
    else houder = new QWidget(this);
    auto* grid = new QGridLayout(houder);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    // A block without a title has no frame around it, so its grid drops the margins too.
    if (blok.Titel.empty()) grid->setContentsMargins(0, 0, 0, 0);
    int rij = 0;
    if (!blok.Kolommen.empty()) {
      for (size_t k = 0; k < blok.Kolommen.size(); ++k) {
        auto* kop = new QLabel(QS(blok.Kolommen[k]), houder);
        kop->setStyleSheet("font-weight: bold");
        // Column 0 belongs to the row captions, so heading k stands in column k + 1, above value k
        // of the rows.
        grid->addWidget(kop, rij, static_cast<int>(k) + 1);
      }
      ++rij;
    }
    for (const TEigenschapRij& r : blok.Rijen) {
      // A row with both parts hidden is skipped before rij is raised, so it leaves no gap in the
      // grid.
      if (!r.CaptionZichtbaar && !r.WaardeZichtbaar) continue;
      if (r.CaptionZichtbaar) grid->addWidget(new QLabel(QS(r.Caption), houder), rij, 0);
      if (r.WaardeZichtbaar) {
        for (size_t k = 0; k < r.Waarden.size(); ++k) {
          auto* w = new QLabel(QS(r.Waarden[k]), houder);
          w->setTextInteractionFlags(Qt::TextSelectableByMouse);
          grid->addWidget(w, rij, static_cast<int>(k) + 1);
        }
      }
      // The unit follows the row's own values: with two values in columns 1 and 2 it lands in
      // column 3. It depends only on its own text, so it also appears when the values are hidden.
      if (!r.Eenheid.empty())
        grid->addWidget(new QLabel(QS(r.Eenheid), houder), rij, static_cast<int>(r.Waarden.size()) + 1);
      ++rij;
    }
    // The stretch goes to a column past the last one used, which takes the spare width and keeps
    // the labels together at the left.
    grid->setColumnStretch(grid->columnCount(), 1);
    lay->addWidget(houder);
  }
  lay->addStretch(1);
}

// ---- The window ----

std::function<bool(TDetailInfoForm&)>& TDetailInfoForm::Uitvoerder() { return DialoogUitvoerder<TDetailInfoForm>(); }

bool TDetailInfoForm::Toon() { return ToonDialoog<TDetailInfoForm>(*this); }

TDetailInfoForm::TDetailInfoForm(QWidget* parent) : QDialog(parent) {
  setObjectName("DetailInfoForm");
  setWindowTitle(QT("Details"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  setMinimumSize(750, 518);
  resize(750, 518);
  auto* lay = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  lay->addWidget(PageControl, 1);

  // Node page: the panel scrolls sideways when it is wider than the page.
  KnooppuntScrollBox = new QScrollArea(PageControl);
  // The scroll area must not stretch the panel to its own size, because ZetKnooppuntMaat sets the
  // width from the node's columns.
  KnooppuntScrollBox->setWidgetResizable(false);
  KnooppuntScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The panel has to exist before the event filter is installed below, since the filter resizes
  // it.
  KnooppuntPaintBox = new TDetailPaintBox(*this, TDetailPagina::Knooppunt, KnooppuntScrollBox);
  KnooppuntScrollBox->setWidget(KnooppuntPaintBox);
  // The node panel takes the page's height whenever the page changes size.
  KnooppuntScrollBox->viewport()->installEventFilter(this);
  PageControl->addTab(KnooppuntScrollBox, QT("Knooppunt"));

  // Builds one page, with the panel at the left and the property tab beside it, and stores the
  // three controls in the members passed by reference. The tab's caption stays empty until
  // ToonEigenschappen fills it.
  auto pagina = [this](TDetailPaintBox*& box, QTabWidget*& sub, TEigenschapPaneel*& paneel, TDetailPagina p,
                       const char* caption) {
    auto* w = new QWidget(PageControl);
    auto* h = new QHBoxLayout(w);
    box = new TDetailPaintBox(*this, p, w);
    box->setFixedSize(PaneelBreedte, PaneelHoogte);
    h->addWidget(box, 0, Qt::AlignTop);
    sub = new QTabWidget(w);
    paneel = new TEigenschapPaneel(sub);
    sub->addTab(paneel, QString());
    h->addWidget(sub, 1);
    PageControl->addTab(w, QT(caption));
  };
  // These calls add the tabs after the node page, and their order gives the indices that are cast
  // to and from TDetailPagina.
  pagina(TakPaintBox, TakPageControl, TakEigenschappen, TDetailPagina::Tak, "Tak");
  pagina(ElementPaintBox, ElementPageControl, ElementEigenschappen, TDetailPagina::Element, "Element");
  pagina(SecundairPaintBox, SecundairPageControl, SecundairEigenschappen, TDetailPagina::Secundair,
         "Schakelaar en beveiliging");

  auto* paneel = new QHBoxLayout();
  auto knop = [this, paneel](const char* thema, QStyle::StandardPixmap icoon, const char* hint) {
    auto* b = new QToolButton(this);
    // The style's standard icon is the fallback for a desktop theme that lacks the named one.
    b->setIcon(QIcon::fromTheme(thema, style()->standardIcon(icoon)));
    b->setToolTip(QT(hint));
    b->setAutoRaise(true);
    paneel->addWidget(b);
    return b;
  };
  PrintSpeedButton = knop("document-print", QStyle::SP_DialogSaveButton, "Afdrukken");
  KopieerSpeedButton = knop("edit-copy", QStyle::SP_FileDialogDetailedView, "Kopiëren");
  VorigeSpeedButton = knop("go-previous", QStyle::SP_ArrowLeft, "Vorige");
  VolgendeSpeedButton = knop("go-next", QStyle::SP_ArrowRight, "Volgende");
  TrackBarHSize = new QSlider(Qt::Horizontal, this);
  TrackBarHSize->setRange(0, 120);
  TrackBarHSize->setPageStep(20);
  TrackBarHSize->setTickInterval(20);
  TrackBarHSize->setTickPosition(QSlider::TicksBelow);
  TrackBarHSize->setToolTip(QT("Horizontale zoom"));
  TrackBarHSize->setMaximumWidth(150);
  paneel->addWidget(TrackBarHSize);
  DetailButton = new QPushButton(QT("Details"), this);
  GrafiekButton = new QPushButton(QT("Grafiek"), this);
  paneel->addWidget(DetailButton);
  paneel->addWidget(GrafiekButton);
  paneel->addStretch(1);
  EditButton = new QPushButton(QT("Bewerken"), this);
  CloseButton = new QPushButton(QT("Sluiten"), this);
  TItemForm::EnterIsOk(*this, CloseButton);
  // Push buttons in a dialog are auto-default, so Enter could press one of these three; switching
  // that off keeps Enter away from them.
  EditButton->setAutoDefault(false);
  DetailButton->setAutoDefault(false);
  GrafiekButton->setAutoDefault(false);
  paneel->addWidget(EditButton);
  paneel->addWidget(CloseButton);
  lay->addLayout(paneel);

  PopupMenu1 = new QMenu(this);
  QMenu* print = PopupMenu1->addMenu(QT("Afdrukken"));
  // The lambda captures pt by value, so each menu entry keeps its own font size.
  for (int pt : {6, 8, 10, 12, 16, 20, 30, 50})
    connect(print->addAction(QString::number(pt) + " pt...."), &QAction::triggered, this, [this, pt] { PrintPanel(pt); });
  PopupMenu1->addSeparator();
  connect(PopupMenu1->addAction(QT("Kopiëren")), &QAction::triggered, this, [this] { CopyPanelToClipboard(); });

  // Copy and print also from the keyboard, whichever control has the focus.
  auto sneltoets = [this](QKeySequence toets, std::function<void()> doe) {
    auto* a = new QAction(this);
    a->setShortcut(toets);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(doe));
    // A shortcut only works once its action belongs to a widget; adding it to the window makes the
    // whole window its range.
    addAction(a);
  };
  sneltoets(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyPanelToClipboard(); });
  sneltoets(QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { CopyPanelToClipboard(); });
  sneltoets(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintPanel(10); });

  // Connected only now, because adding the first tab already emits currentChanged, and the handler
  // needs controls that did not exist then.
  connect(PageControl, &QTabWidget::currentChanged, this, &TDetailInfoForm::PageControlChange);
  connect(TrackBarHSize, &QSlider::valueChanged, this, &TDetailInfoForm::TrackBarHSizeChange);
  connect(PrintSpeedButton, &QToolButton::clicked, this, [this] { PrintPanel(10); });
  connect(KopieerSpeedButton, &QToolButton::clicked, this, [this] { CopyPanelToClipboard(); });
  connect(VorigeSpeedButton, &QToolButton::clicked, this, &TDetailInfoForm::VorigeSpeedButtonClick);
  connect(VolgendeSpeedButton, &QToolButton::clicked, this, &TDetailInfoForm::VolgendeSpeedButtonClick);
  connect(DetailButton, &QPushButton::clicked, this, &TDetailInfoForm::DetailButtonClick);
  connect(GrafiekButton, &QPushButton::clicked, this, &TDetailInfoForm::GrafiekButtonClick);
  connect(EditButton, &QPushButton::clicked, this, &TDetailInfoForm::EditButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  // Gives the logic a window height and zoom position before the first Setup, without waiting for
  // a resize event.
  info_.SetVensterMaat(height(), TrackBarHSize->value());
}

// Defined here, where QPrinter is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
TDetailInfoForm::~TDetailInfoForm() = default;

// Starts the window for another object. The logic takes the objects first, because the caption and
// everything Ververs shows are read from it.
void TDetailInfoForm::Setup(TNetwerk* aNetwerk, TSheet* aSheet, TKnooppunt* aKnooppunt, TKardonObject* aTak,
                            TElement* aElement, TSecundair* aSecundair, TBerekening aBerekening, TWexaView aWexaView,
                            bool EditMode) {
  popupAan_ = false;
  info_.Setup(aNetwerk, aSheet, aKnooppunt, aTak, aElement, aSecundair, aBerekening, aWexaView, EditMode);
  EditButton->setText(QS(info_.EditCaption()));
  Ververs();
}

void TDetailInfoForm::showEvent(QShowEvent* event) {
  info_.FormShow();
  CloseButton->setFocus();
  QDialog::showEvent(event);
}

void TDetailInfoForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  info_.SetVensterMaat(height(), TrackBarHSize->value());
  ZetKnooppuntMaat();
}

// The viewport can change size without the window doing so, for instance when a scroll bar
// appears, so resizeEvent alone is not enough. The event is passed on, and the scroll area still
// handles it.
bool TDetailInfoForm::eventFilter(QObject* object, QEvent* event) {
  if (object == KnooppuntScrollBox->viewport() && event->type() == QEvent::Resize) ZetKnooppuntMaat();
  return QDialog::eventFilter(object, event);
}

TDetailPaintBox* TDetailInfoForm::PaintBox(TDetailPagina pagina) const {
  switch (pagina) {
    case TDetailPagina::Knooppunt: return KnooppuntPaintBox;
    case TDetailPagina::Tak: return TakPaintBox;
    case TDetailPagina::Element: return ElementPaintBox;
    case TDetailPagina::Secundair: return SecundairPaintBox;
  }
  return KnooppuntPaintBox;
}

void TDetailInfoForm::ZetKnooppuntMaat() {
  // The width follows the columns of the node shown and the zoom bar; the height the page.
  const int hoogte = std::max(100, KnooppuntScrollBox->viewport()->height() - 5);
  // A viewport 400 high gives a panel of 395, and one of 90 gives the minimum of 100. A resize to
  // the same size causes no repaint, so the update is asked for separately.
  KnooppuntPaintBox->resize(info_.NodePanelWidth(), hoogte);
  KnooppuntPaintBox->update();
}

void TDetailInfoForm::Ververs() {
  // setCurrentIndex emits currentChanged when the page differs. The flag makes PageControlChange
  // ignore that signal, which would otherwise report the change back to info_ and call Ververs
  // again from within itself.
  bijwerken_ = true;
  PageControl->setCurrentIndex(PaginaIndex(info_.Pagina()));
  bijwerken_ = false;
  ToonEigenschappen();
  const TDetailKnoppen& k = info_.Knoppen();
  VorigeSpeedButton->setEnabled(k.VorigeEnabled);
  VolgendeSpeedButton->setEnabled(k.VolgendeEnabled);
  EditButton->setEnabled(k.EditEnabled);
  TrackBarHSize->setVisible(k.ZoomZichtbaar);
  DetailButton->setVisible(k.DetailZichtbaar);
  GrafiekButton->setVisible(k.GrafiekZichtbaar);
  ZetKnooppuntMaat();
  for (TDetailPagina p : {TDetailPagina::Tak, TDetailPagina::Element, TDetailPagina::Secundair}) PaintBox(p)->update();
}

// Fills only the property tab of the current page; the other pages keep their old labels until
// they are shown. An empty caption hides the whole tab widget, and the node page has none.
void TDetailInfoForm::ToonEigenschappen() {
  auto zet = [](QTabWidget* sub, TEigenschapPaneel* paneel, const TEigenschapPagina& pagina) {
    paneel->Toon(pagina);
    sub->setTabText(0, QS(pagina.Caption));
    sub->setVisible(!pagina.Caption.empty());
  };
  switch (info_.Pagina()) {
    case TDetailPagina::Tak: zet(TakPageControl, TakEigenschappen, ShowTakProperties(info_.ThisTakKardonObject)); break;
    case TDetailPagina::Element:
      zet(ElementPageControl, ElementEigenschappen, ShowElementProperties(info_.ThisElement));
      break;
    case TDetailPagina::Secundair:
      zet(SecundairPageControl, SecundairEigenschappen, ShowSecundairProperties(info_.ThisSecundair));
      break;
    case TDetailPagina::Knooppunt: break;
  }
}

// Handles a tab chosen by the user. Ververs afterwards sets the tab from info_.Pagina(), so the
// logic has the last word on which page is shown. Qt passes -1 when there is no current tab.
void TDetailInfoForm::PageControlChange(int index) {
  if (bijwerken_ || index < 0) return;
  info_.PageControlChange(static_cast<TDetailPagina>(index));
  Ververs();
}

// The zoom changes the width that NodePanelWidth returns, so only the node panel is resized and
// repainted.
void TDetailInfoForm::TrackBarHSizeChange(int positie) {
  info_.SetVensterMaat(height(), positie);
  ZetKnooppuntMaat();
}

void TDetailInfoForm::VorigeSpeedButtonClick() {
  // A false result means that there is nothing new to show, and the controls stay as they are.
  if (info_.VorigeSpeedButtonClick()) Ververs();
}

void TDetailInfoForm::VolgendeSpeedButtonClick() {
  if (info_.VolgendeSpeedButtonClick()) Ververs();
}

void TDetailInfoForm::EditButtonClick() {
  // The logic handles the click before the dialog closes, since the caller reads
  // GetToBeEditedKardonObject as soon as Toon returns true.
  info_.EditButtonClick();
  accept();
}

// Any button unlocks the popup menu, which is why the flag is set before the test on the left
// button. The point needs no conversion: the screen is drawn at scale 1, so pixels equal layout
// units.
void TDetailInfoForm::PaintBoxMouseDown(TDetailPagina pagina, Qt::MouseButton knop, QPoint punt) {
  popupAan_ = true;
  if (knop != Qt::LeftButton || pagina != info_.Pagina()) return;
  if (info_.PaintBoxMouseDown(punt.x(), punt.y()) != TDetailKlik::Niets) Ververs();
}

void TDetailInfoForm::DetailButtonClick() {
  std::vector<TDetailTabel> tabellen = DetailButtonTabellen(info_);
  for (TDetailTabel& t : tabellen) {
    // A hook that is set takes the table; otherwise the shared table window does. With neither
    // present the table is not shown.
    if (ToonTabel) ToonTabel(t.Tabel, t.HelpContext);
    else if (KardonForm && KardonForm->StringGridForm) KardonForm->StringGridForm->ShowTabel(t.Tabel, t.HelpContext);
  }
}

void TDetailInfoForm::GrafiekButtonClick() {
  // The network is dereferenced for each chart below, so without one nothing is done.
  if (!info_.ThisNetwerk) return;
  for (const TDetailGrafiekOpdracht& o : info_.GrafiekButtonClick())
    if (ToonGrafiek) ToonGrafiek(o, *info_.ThisNetwerk);
    else ToonDetailGrafiek(o, *info_.ThisNetwerk, this);
}

// ---- Painting, copying and printing ----

int TDetailInfoForm::TekenPaneel(QPainter& painter, TDetailPagina pagina) {
  TQtCanvas canvas(painter);
  canvas.SetBrushStyle(bsClear);
  // A painter that meets bad data stops; the window stays and shows what was drawn.
  try {
    // The screen's settings are scale 1, 8 pt text, in colour and mode 0; PrintPanelOn makes the
    // same call with the printer's values. The node panel's width is passed for every page.
    info_.PaintPagina(canvas, pagina, KnooppuntPaintBox->width(), 1.0, 0, 0, 8, true, 0);
  } catch (const std::exception&) {
  }
  return info_.TekstRechts;
}

// The size includes any widening by the last paintEvent, so a copy or print is as wide as the
// panel then shown.
QSize TDetailInfoForm::PanelMaat() const { return PaintBox(info_.Pagina())->size(); }

QByteArray TDetailInfoForm::PanelSvg() {
  QByteArray svg;
  const QSize maat = PanelMaat();
  // Draws the panel anew at its full size instead of grabbing the window, so parts of the node
  // panel scrolled out of view are included. The null pointer leaves out the PNG.
  RenderPicture(maat.width(), maat.height(), logicalDpiY(), QT("Details"),
                [this](QPainter& p) { TekenPaneel(p, info_.Pagina()); }, &svg, nullptr);
  return svg;
}

QImage TDetailInfoForm::PanelAfbeelding() {
  QByteArray png;
  const QSize maat = PanelMaat();
  RenderPicture(maat.width(), maat.height(), logicalDpiY(), QT("Details"),
                [this](QPainter& p) { TekenPaneel(p, info_.Pagina()); }, nullptr, &png);
  return QImage::fromData(png, "PNG");
}

void TDetailInfoForm::CopyPanelToClipboard() {
  QByteArray svg, png;
  const QSize maat = PanelMaat();
  RenderPicture(maat.width(), maat.height(), logicalDpiY(), QT("Details"),
                [this](QPainter& p) { TekenPaneel(p, info_.Pagina()); }, &svg, &png);
  SetPictureOnClipboard(svg, png);
}

// Returns a reference to one shared function, so an assignment to it replaces the print dialog for
// every later PrintPanel call.
std::function<bool(QPrinter&, QWidget*)>& TDetailInfoForm::PrinterKeuze() {
  static std::function<bool(QPrinter&, QWidget*)> keuze = [](QPrinter& printer, QWidget* ouder) {
    return ChoosePrinter(printer, ouder);
  };
  return keuze;
}

void TDetailInfoForm::PrintPanel(int32_t fontSize) {
  // At the printer's own resolution, not the screen's, so the panel's layout is as fine on
  // paper as its text; one printer for the window's life, so the dialog keeps its choices.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!PrinterKeuze()(*printer_, this)) return;
  PrintOnChosenPrinter(*printer_, [&](QPrinter& p) { return PrintPanelOn(p, fontSize); });
}

// At 96 dpi and 8 pt the result is 1; at 600 dpi and 10 pt it is 6000 / 768 = 7.8125. The cast
// comes first, so the whole product is computed in floating point.
double DetailPrintScale(int32_t dpi, int32_t fontSize) {
  // The screen's layout is 8 pt text at 96 pixels per inch with scale 1; on paper the layout
  // grows with the font, so rows keep their distance to the text at every size.
  return static_cast<double>(dpi) * fontSize / (8.0 * 96.0);
}

double DetailPrintFit(double panelWidth, double panelHeight, double scale, double pageWidth, double pageHeight) {
  // Written as "not greater than zero" so that NaN is caught as well. Margins that use up the
  // whole page also end here, and the panel then prints unshrunk.
  if (!(panelWidth > 0) || !(panelHeight > 0) || !(scale > 0) || !(pageWidth > 0) || !(pageHeight > 0)) return 1;
  // A panel of 265 by 394 at scale 7.8125 takes about 2070 by 3078 pixels; on a page of 4000 by
  // 2400 the height decides, and the factor is 2400 / 3078 = 0.78. The 1.0 in the list keeps a
  // small panel from being enlarged.
  return std::min({1.0, pageWidth / (panelWidth * scale), pageHeight / (panelHeight * scale)});
}

bool TDetailInfoForm::PrintPanelOn(QPrinter& printer, int32_t fontSize) {
  const int dpi = printer.resolution();
  // The print scale set here outlives this call, so each way out below has to pass
  // ResetPrintScale.
  SetPrintScaleFromDpi(dpi);
  const bool kleur = PrinterHasColours(printer);
  const double boven = ProgramOptions ? ProgramOptions->Plot_MargeBoven : 0;
  const double links = ProgramOptions ? ProgramOptions->Plot_MargeLinks : 0;
  // The option is in centimetres: times 10 gives millimetres, and dividing by 25.4 gives inches. A
  // margin of 1.5 at 600 dpi becomes 9000 / 25.4 = 354 pixels. Without ProgramOptions the margins
  // are zero.
  const int32_t y0 = static_cast<int32_t>(std::nearbyint(boven * 10 * dpi / 25.4));
  const int32_t x0 = static_cast<int32_t>(std::nearbyint(links * 10 * dpi / 25.4));
  const double scale = DetailPrintScale(dpi, fontSize);
  const int32_t mode = kleur ? 2 : 1;
  // The panel prints on one page: where it would run off, text and layout shrink together
  // until it fits between the margins (the same margin kept at the right and the bottom).
  const QRect pagina = printer.pageRect(QPrinter::DevicePixel).toRect();
  const QSize maat = PanelMaat();
  const double passen = DetailPrintFit(maat.width(), maat.height(), scale, pagina.width() - 2.0 * x0,
                                       pagina.height() - 2.0 * y0);
  printer.setDocName(QT("Detail"));
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    // The shift comes before the scaling, so the margins stay in whole printer pixels. In the
    // opposite order a factor of 0.5 would halve a margin of 354 to 177.
    painter.translate(x0, y0);
    painter.scale(passen, passen);
    TQtCanvas canvas(painter);
    canvas.SetBrushStyle(bsClear);
    const TDetailPagina p = info_.Pagina();
    // The element and switchgear pages are painted in colour on every printer; the other two only
    // where the printer has colours. The mode follows the printer alone.
    const bool inKleur = p == TDetailPagina::Element || p == TDetailPagina::Secundair || kleur;
    // An exception from the painter must not leave this method, or the page would not be ended
    // below and the print scale would stay set.
    try {
      info_.PaintPagina(canvas, p, KnooppuntPaintBox->width(), scale, 0, 0, fontSize, inKleur, mode);
    } catch (const std::exception&) {
    }
    printed = painter.end();
  }
  // Also reached when begin failed, so the screen does not go on with the printer's scale.
  ResetPrintScale();
  return printed;
}

// ---- Wiring ----

TDetailInfoForm& DetailInfoForm(QWidget* parent) {
  // The QPointer becomes null when the window is deleted together with its parent, and the next
  // call then makes a new one. While the window exists, the parent argument has no effect.
  static QPointer<TDetailInfoForm> form;
  if (!form) form = new TDetailInfoForm(parent ? parent->window() : nullptr);
  return *form;
}

void KoppelDetailVenster(TNetwerkVenster& venster, QWidget* parent) {
  // The hooks can outlive the parent widget. Each keeps its own copy of this guarded pointer,
  // which then reads null instead of dangling.
  QPointer<QWidget> ouder(parent);
  venster.NetwerkDialogen.DetailInfo = [ouder](TNetwerk& n, TSheet* sheet, TBerekening soort, TWexaView view,
                                               bool editMode, TKardonObject*& bewerken) {
    TDetailInfoForm& form = DetailInfoForm(ouder);
    // The command names no object, so all four are null and info_ works from the network and
    // sheet. The output bewerken is written only after Toon returned true.
    form.Setup(&n, sheet, nullptr, nullptr, nullptr, nullptr, soort, view, editMode);
    if (!form.Toon()) return false;
    bewerken = form.GetToBeEditedKardonObject();
    return true;
  };
  venster.Dialogen.DetailVenster = [ouder](TNetwerk& n, const TSheet* sheet, TWexaView view, TBerekening soort,
                                           TKardonObject& o, TKardonObject*& bewerken) {
    TDetailInfoForm& form = DetailInfoForm(ouder);
    TKnooppunt* k = nullptr;
    TKardonObject* t = nullptr;
    TElement* e = nullptr;
    TSecundair* s = nullptr;
    // The kind code decides which cast is valid, and exactly one of the four pointers is set.
    // Branches and okDwTrafo objects share the branch page, which takes the general TKardonObject.
    // Any other kind returns false without showing the window.
    switch (GetObjectKindCode(&o)) {
      case okKnooppunt: k = static_cast<TKnooppunt*>(&o); break;
      case okTak:
      case okDwTrafo: t = &o; break;
      case okElement: e = static_cast<TElement*>(&o); break;
      case okSecundair: s = static_cast<TSecundair*>(&o); break;
      default: return false;
    }
    // Setup takes a sheet that is not const, hence the cast. Edit mode is always off on this
    // route, while the details command above passes on its caller's choice.
    form.Setup(&n, const_cast<TSheet*>(sheet), k, t, e, s, soort, view, false);
    if (!form.Toon()) return false;
    bewerken = form.GetToBeEditedKardonObject();
    return true;
  };
}

}  // namespace wexa
