/*
 * Reads a network file into a TNetwerk owned by the window and shows it as a text summary and a
 * drawing of one sheet, chosen by tab. MOpenNetwerk and InitNieuwNetwerk replace the network and
 * then call Toon, which rebuilds tabs, text and drawing. TBladTekening only borrows the network
 * and sheet, so it must be given new pointers whenever the network is replaced. Each completed
 * paint stores its scale and offsets, with which mouse moves are turned into sheet positions.
 */
#include "gui/main/netwerkoverzicht.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

#include "core/drawing/symboolgeometrie.h"
#include "core/drawing/tekenblad.h"
#include "core/fileformat/openen.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerkkopie.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/actiestaat.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/main/fmemo.h"
#include "gui/qtekst.h"
#include "platform/errors.h"
#include "platform/stringlist.h"
#include "platform/ui.h"

namespace wexa {

namespace {
// A network with everything in it.
void VrijNetwerkGeheel(TNetwerk* n) {
  if (!n) return;
  ClearNetwork(*n);
  FreeNetwork(n);
}
}  // namespace

TBladTekening::TBladTekening(QWidget* parent) : QWidget(parent) {
  setObjectName("BladTekening");
  setMinimumSize(200, 150);
  // Without tracking Qt reports moves only while a button is held down.
  setMouseTracking(true);
}

// Reverses the mapping of the last drawing, pixel = sheet * zoom + offset: with zoom 0.5 and
// offset 40, pixel 140 is sheet position 200.
void TBladTekening::mouseMoveEvent(QMouseEvent* event) {
  if (MuisOpBlad && netwerk_ && blad_ && zoom_ > 0)
    MuisOpBlad(static_cast<int32_t>((event->position().x() - offX_) / zoom_),
               static_cast<int32_t>((event->position().y() - offY_) / zoom_));
}

void TBladTekening::Zet(const TNetwerk* netwerk, const TSheet* blad) {
  netwerk_ = netwerk;
  blad_ = blad;
  update();
}

void TBladTekening::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!netwerk_ || !blad_) return;
  // The box of the node symbols on the sheet, with a margin, fitted into the widget.
  bool iets = false;
  TRect box{};
  for (const TKnooppunt* k : netwerk_->KnoopLijst)
    for (const auto* p : k->Presentaties)
      if (p->Sheet == blad_) {
        TRect r;
        GetNodeSymbolRect(*static_cast<const TKnooppuntPresentatie*>(p), r);
        // The first rectangle starts the box; growing it from the zero box would always pull the
        // sheet's origin in.
        if (!iets) box = r;
        box = {std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
               std::max(box.Bottom, r.Bottom)};
        iets = true;
      }
  // Only node symbols count for the box, so a sheet without them stays white.
  if (!iets) return;
  const int marge = 40;
  // The tighter direction decides: a 600 by 400 widget and a 2000 by 1000 box give min(520 / 2000,
  // 320 / 1000) = 0.26. The max with 1 avoids dividing by zero for a flat box, and the lower limit
  // keeps the zoom positive for the divisions below.
  const double zoom = std::clamp(std::min(double(width() - 2 * marge) / std::max(1, box.Right - box.Left),
                                          double(height() - 2 * marge) / std::max(1, box.Bottom - box.Top)),
                                 0.001, 4.0);
  TSheetDrawing d;
  d.Network = netwerk_;
  d.Sheet = blad_;
  d.Zoom = zoom;
  // Puts the box's left edge on the margin: with zoom 0.26 and Left 100 the offset is 40 - 26 =
  // 14, and 100 * 0.26 + 14 = 40.
  d.OffsetX = marge - static_cast<int32_t>(zoom * box.Left);
  d.OffsetY = marge - static_cast<int32_t>(zoom * box.Top);
  // The visible area in sheet units, hence the divisions by zoom; on the right and at the bottom
  // it runs one margin past the widget.
  d.ViewBox = {static_cast<int32_t>(box.Left - marge / zoom), static_cast<int32_t>(box.Top - marge / zoom),
               static_cast<int32_t>(box.Left + width() / zoom), static_cast<int32_t>(box.Top + height() / zoom)};
  zoom_ = d.Zoom;
  offX_ = d.OffsetX;
  offY_ = d.OffsetY;
  TQtCanvas canvas(painter);
  DrawSheet(canvas, d);
}

TNetwerkOverzichtVenster::TNetwerkOverzichtVenster(TMemoForm* memo, QWidget* parent) : QWidget(parent), memo_(memo) {
  setObjectName("NetwerkOverzicht");
  // Closing destroys the window, and its destructor frees the network.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* lay = new QVBoxLayout(this);
  inhoud_ = new QLabel(this);
  inhoud_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  inhoud_->setTextFormat(Qt::PlainText);
  inhoud_->setMargin(12);
  inhoud_->setAutoFillBackground(true);
  QPalette pal = inhoud_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  inhoud_->setPalette(pal);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  // Having the splitter as parent puts the drawing in it at once, at place 0. The text added next
  // is place 1, so the stretch factor 3 belongs to the drawing.
  tekening_ = new TBladTekening(splitter);
  splitter->addWidget(inhoud_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 1);
  lay->addWidget(splitter, 1);
  bladen_ = new QTabBar(this);
  bladen_->setShape(QTabBar::RoundedSouth);
  lay->addWidget(bladen_);
  connect(bladen_, &QTabBar::currentChanged, this, [this](int i) {
    const TSheet* blad = nullptr;
    int n = 0;
    // Tabs exist only for sheets that are not deleted, so the tab number counts those alone: with
    // A, a deleted B and C, tab 1 is C. No match leaves blad null and the drawing blank.
    if (netwerk_)
      for (const TSheet* s : netwerk_->SheetLijst)
        if (!s->Deleted && n++ == i) blad = s;
    tekening_->Zet(netwerk_, blad);
  });
  resize(600, 400);
}

TNetwerkOverzichtVenster::~TNetwerkOverzichtVenster() {
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
  netwerk_ = nullptr;
}

TZoomBron TNetwerkOverzichtVenster::ZoomBron() const {
  // An empty source leaves the zoom window with just its background.
  if (!netwerk_ || tekening_->Netwerk() != netwerk_) return {};
  return {netwerk_, tekening_->Blad(), false, gvL};
}

std::string TNetwerkOverzichtVenster::Caption() const { return windowTitle().toStdString(); }
void TNetwerkOverzichtVenster::SetCaption(const std::string& caption) { setWindowTitle(QS(caption)); }

// Reads into a fresh network, so a refused file leaves the current one on show. An exception
// counts as a refusal, with its text added to the messages. Any result other than
// OpenNetworkFileRead shows the messages, unless meldingen is 0, but only a refusal returns false.
bool TNetwerkOverzichtVenster::MOpenNetwerk(const std::string& fileName, int32_t meldingen) {
  TNetwerk* n = CreateNetwork();
  TStringList berichten;
  int32_t code = OpenNetworkFileRefused;
  try {
    TBusyScope busy;
    code = OpenNetworkFile(*n, fileName, berichten);
  } catch (const std::exception& e) {
    berichten.Add(e.what());
    code = OpenNetworkFileRefused;
  }
  if (code != OpenNetworkFileRead && meldingen != 0 && memo_) {
    const std::string naam = std::filesystem::path(fileName).filename().string();
    memo_->ShowStrings(Vertaal("Fouten in") + " " + naam, berichten);
  }
  if (code == OpenNetworkFileRefused) {
    VrijNetwerkGeheel(n);
    return false;
  }
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
  netwerk_ = n;
  SetCaption(fileName);
  Toon();
  // Comes last, so the receiver finds the new network and caption in place. InitNieuwNetwerk does
  // not call it.
  if (Geopend) Geopend(this);
  return true;
}

void TNetwerkOverzichtVenster::InitNieuwNetwerk() {
  if (netwerk_) VrijNetwerkGeheel(netwerk_);
  netwerk_ = CreateNetwork();
  netwerk_->SheetLijst.push_back(CreateSheet(netwerk_));  // the caller lists a new sheet
  Toon();
}

void TNetwerkOverzichtVenster::Toon() {
  // The drawing may still point at the network just freed, so its pointers are cleared before
  // anything else.
  tekening_->Zet(nullptr, nullptr);
  {
    // Removing tabs changes the current one, and the handler would then look up old tab numbers in
    // the new network.
    QSignalBlocker blok(bladen_);
    while (bladen_->count() > 0) bladen_->removeTab(0);
  }
  if (!netwerk_) return;
  for (const TSheet* s : netwerk_->SheetLijst)
    if (!s->Deleted) bladen_->addTab(QS(s->Naam));
  int elementen = 0;
  // Elements are listed per node, so their total is a sum over the nodes.
  for (const TKnooppunt* k : netwerk_->KnoopLijst) elementen += static_cast<int>(k->ElementLijst.size());
  QStringList r;
  r << QS(netwerk_->FileNaam.empty() ? Vertaal("Nieuw netwerk") : netwerk_->FileNaam) << QString();
  r << QT("Bladen") + QString(": %1").arg(NotDeletedSheets());
  r << QT("Knooppunten") + QString(": %1").arg(netwerk_->KnoopLijst.size());
  r << QT("Takken") + QString(": %1").arg(netwerk_->TakLijst.size());
  r << QT("Elementen") + QString(": %1").arg(elementen);
  r << QT("Schakelaars en beveiligingen") + QString(": %1").arg(netwerk_->SecundairLijst.size());
  r << QT("Teksten") + QString(": %1").arg(netwerk_->TekstLijst.size());
  for (const std::string& c : netwerk_->Commentaar.Lines()) r << QS(c);
  inhoud_->setText(r.join('\n'));
  // If tab 0 is already current this sends no signal, so the loop below hands the first sheet that
  // is not deleted to the drawing itself.
  bladen_->setCurrentIndex(0);
  for (const TSheet* s : netwerk_->SheetLijst)
    if (!s->Deleted) {
      tekening_->Zet(netwerk_, s);
      break;
    }
}

void TNetwerkOverzichtVenster::FormActivate() {
  if (Geactiveerd) Geactiveerd();
}

void TNetwerkOverzichtVenster::RibbonStaat(TActieStaatSet& staat) const { staat["FileCloseActn"].Enabled = true; }

// Zero when there is no network.
int32_t TNetwerkOverzichtVenster::NotDeletedSheets() const {
  int32_t n = 0;
  if (netwerk_)
    for (const TSheet* s : netwerk_->SheetLijst) n += s->Deleted ? 0 : 1;
  return n;
}

}  // namespace wexa
