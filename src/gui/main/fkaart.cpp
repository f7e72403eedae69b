/*
 * Shows a map picture with the network drawn into it, to zoom, save, copy or print. SetUp comes
 * first; each show then fills the list and loads a map through KiesKaart, which has TekenNetwerk
 * draw in beeld_ and ToonBeeld put that on the label. beeld_ stays at full size and z_ scales just
 * the label, so the outputs do not depend on the zoom. Drawing also stores each node's pixel in
 * the network, where Hint looks it up under the mouse.
 */
#include "gui/main/fkaart.h"

#include <QtCore/QBuffer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/drawing/kleuren.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/omschrijving.h"
#include "core/model/options.h"
#include "core/model/takken.h"
#include "core/windows/main/kaartachtergrond.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"
#include "platform/envfile.h"

namespace wexa {

namespace {
// One source for the display setting, so preselection, drawing and hints use the same one.
int32_t Weergave() { return ProgramOptions ? ProgramOptions->Geo_ObjectenWeergave : 0; }
}  // namespace

TKaartForm::TKaartForm(QWidget* parent) : QDialog(parent) {
  setObjectName("KaartForm");
  setWindowTitle(QT("Kaart"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(992, 706);
  auto* lay = new QVBoxLayout(this);
  scroll_ = new QScrollArea(this);
  image_ = new QLabel(scroll_);
  // Zooming resizes the label and lets it stretch its pixmap.
  image_->setScaledContents(true);
  // Without tracking, moves would arrive only with a button pressed, and no hint would show.
  image_->setMouseTracking(true);
  image_->installEventFilter(this);
  image_->setContextMenuPolicy(Qt::CustomContextMenu);
  scroll_->setWidget(image_);
  // Catches the wheel beside the picture too, where the label is smaller than the view.
  scroll_->viewport()->installEventFilter(this);
  lay->addWidget(scroll_, 1);
  auto* onder = new QHBoxLayout;
  onder->addWidget(new QLabel(QT("Kaart"), this));
  KaartComboBox = new QComboBox(this);
  KaartComboBox->setMaxVisibleItems(30);
  KaartComboBox->setMinimumWidth(240);
  onder->addWidget(KaartComboBox);
  onder->addStretch(1);
  auto* sluiten = new QPushButton(QT("Sluiten"), this);
  sluiten->setDefault(true);
  onder->addWidget(sluiten);
  lay->addLayout(onder);
  connect(sluiten, &QPushButton::clicked, this, &QDialog::reject);
  // activated follows a choice by the user, not setCurrentIndex; VulEnKies therefore calls
  // KiesKaart itself.
  connect(KaartComboBox, &QComboBox::activated, this, &TKaartForm::KiesKaart);
  connect(image_, &QWidget::customContextMenuRequested, this, &TKaartForm::Menu);
}

// Keeps both pointers without owning them, so they must stay valid while the window is in use.
// Without a network the bare map is shown.
void TKaartForm::SetUp(TNetwerk* netwerk, TSheet* blad) {
  netwerk_ = netwerk;
  blad_ = blad;
}

void TKaartForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  VulEnKies();
}

void TKaartForm::hideEvent(QHideEvent* event) {
  // Frees the picture while the window is hidden; the next show loads it again.
  beeld_ = QImage();
  image_->clear();
  image_->resize(scroll_->viewport()->size() - QSize(4, 4));
  QDialog::hideEvent(event);
}

void TKaartForm::VulEnKies() {
  KaartComboBox->clear();
  kaarten_ = ProgramOptions ? KaartenInLijst(ProgramOptions->Kaarten) : std::vector<const TKaart*>{};
  // Row i belongs to kaarten_[i]; KiesKaart depends on that order.
  for (const TKaart* k : kaarten_) KaartComboBox->addItem(QS(k->Naam));
  const int32_t keuze = VoorgeselecteerdeKaart(kaarten_, netwerk_, blad_, Weergave());
  KaartComboBox->setCurrentIndex(keuze);
  KiesKaart(keuze);
}

void TKaartForm::KiesKaart(int index) {
  z_ = 1;
  // No selection gives index -1, as with an empty list.
  if (index < 0 || static_cast<size_t>(index) >= kaarten_.size()) return;
  const TKaart& kaart = *kaarten_[static_cast<size_t>(index)];
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QImage plaatje(QS(kaart.FileNaam));
  QApplication::restoreOverrideCursor();
  if (plaatje.isNull()) {
    QMessageBox::critical(this, windowTitle(), QT("Kan de kaart niet laden:") + " " + QS(kaart.FileNaam));
    return;
  }
  // QPainter cannot draw on a picture with a colour table, so every map is brought to plain RGB
  // first.
  beeld_ = plaatje.convertToFormat(QImage::Format_RGB32);
  // Before ToonBeeld, which copies beeld_ to the label.
  if (netwerk_ && KaartKanTekenen(kaart)) TekenNetwerk(kaart);
  ToonBeeld();
  // Starts just past the middle: a bar with maximum 400 is set to 210.
  for (QScrollBar* s : {scroll_->horizontalScrollBar(), scroll_->verticalScrollBar()})
    s->setValue((s->maximum() + 20) / 2);
}

// Draws in the picture itself, branches first so that the node circles lie on top.
void TKaartForm::TekenNetwerk(const TKaart& kaart) {
  QPainter p(&beeld_);
  p.setRenderHint(QPainter::Antialiasing);
  const int32_t w = beeld_.width(), h = beeld_.height();
  auto pixel = [&](double x, double y) { return MapCoordinateToPixel(kaart, w, h, x, y); };
  // A coordinate of exactly 0 counts as not filled in, even if the other one is set.
  auto heeftPlaats = [](const TKnooppunt* k) { return k && k->GX != 0 && k->GY != 0; };
  for (TTak* t : netwerk_->TakLijst) {
    if (!IsBranchShownOnMap(t, blad_, Weergave())) continue;
    p.setPen(QPen(ToQColor(GetPresentationDrawColour(t, blad_, 1)), 2));
    // Set once a series of at least two points has been drawn. Otherwise a straight line joins the
    // end nodes, provided both have a place.
    bool getekend = false;
    if (ProgramOptions && ProgramOptions->Geo_TussenpuntenWeergave)
      for (TGeoSerie& serie : t->GeoSeriesLijst) {
        QPolygon lijn;
        for (TGeoPunt* g : serie) {
          const TKaartPixel q = pixel(g->X, g->Y);
          g->IX = q.X;
          g->IY = q.Y;
          lijn << QPoint(q.X, q.Y);
        }
        if (lijn.size() > 1) {
          p.drawPolyline(lijn);
          getekend = true;
        }
      }
    if (!getekend && heeftPlaats(t->FirstKnoop) && heeftPlaats(t->SecKnoop)) {
      const TKaartPixel a = pixel(t->FirstKnoop->GX, t->FirstKnoop->GY);
      const TKaartPixel b = pixel(t->SecKnoop->GX, t->SecKnoop->GY);
      p.drawLine(a.X, a.Y, b.X, b.Y);
    }
  }
  p.setPen(QPen(Qt::black, 1));
  for (TKnooppunt* k : netwerk_->KnoopLijst) {
    if (!heeftPlaats(k) || !IsNodeShownOnMap(k, blad_, Weergave())) continue;
    const TKaartPixel q = pixel(k->GX, k->GY);
    // Pixels of the unscaled picture, written into the network object; drawing another map
    // replaces them.
    k->IX = q.X;
    k->IY = q.Y;
    p.setBrush(ToQColor(GetPresentationDrawColour(k, blad_, 1)));
    p.drawEllipse(QPoint(q.X, q.Y), 5, 5);
  }
}

void TKaartForm::ToonBeeld() {
  image_->setPixmap(QPixmap::fromImage(beeld_));
  image_->resize(static_cast<int>(beeld_.width() * z_), static_cast<int>(beeld_.height() * z_));
}

bool TKaartForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && !beeld_.isNull()) {
    auto* wiel = static_cast<QWheelEvent*>(event);
    if (wiel->modifiers() & Qt::ControlModifier) {
      QScrollBar* hs = scroll_->horizontalScrollBar();
      QScrollBar* vs = scroll_->verticalScrollBar();
      const QSize vak = scroll_->viewport()->size();
      // The picture point in the middle of the view, kept in place by the zoom. With bar 300, view
      // 800 and scale 1, mx is 700; at scale 2 the bar becomes 700 * 2 - 400 = 1000.
      const double mx = (hs->value() + vak.width() / 2.0) / z_, my = (vs->value() + vak.height() / 2.0) / z_;
      z_ = VolgendeKaartSchaal(z_, wiel->angleDelta().y(),
                               KleinsteKaartSchaal(beeld_.width(), beeld_.height(), vak.width(), vak.height()));
      // Resizes the label first, since the bars clamp a new value to the range that follows from
      // its size.
      ToonBeeld();
      hs->setValue(static_cast<int>(mx * z_ - vak.width() / 2.0));
      vs->setValue(static_cast<int>(my * z_ - vak.height() / 2.0));
      // Handled here, so the scroll area does not scroll as well; a wheel without Ctrl does go on
      // to it.
      return true;
    }
  }
  if (watched == image_ && event->type() == QEvent::MouseMove)
    Hint(static_cast<QMouseEvent*>(event)->position().toPoint());
  return QDialog::eventFilter(watched, event);
}

void TKaartForm::Hint(const QPoint& p) {
  if (!netwerk_ || z_ <= 0 || p.x() <= 0 || p.y() <= 0) return;
  // Back to unscaled pixels: at scale 2 the mouse at 250 means 125, which finds nodes with IX from
  // 120 to 130. The margin of 5 equals the radius of the drawn circle.
  const int x = static_cast<int>(std::nearbyint(p.x() / z_)), y = static_cast<int>(std::nearbyint(p.y() / z_));
  QStringList regels;
  for (const TKnooppunt* k : netwerk_->KnoopLijst)
    if (k->GX != 0 && k->GY != 0 && IsNodeShownOnMap(k, blad_, Weergave()) && std::abs(k->IX - x) <= 5 &&
        std::abs(k->IY - y) <= 5)
      regels << QS(DescribeObject(k, 2));
  const QString tekst = regels.join('\r');
  // A changed text first takes the old tip away; an unchanged one is left standing.
  if (tekst.isEmpty() || tekst != hintTekst_) QToolTip::hideText();
  hintTekst_ = tekst;
  if (!tekst.isEmpty()) QToolTip::showText(image_->mapToGlobal(p), tekst, image_);
}

void TKaartForm::Menu(const QPoint& p) {
  QMenu m(this);
  QAction* opslaan = m.addAction(QT("Opslaan als..."));
  QAction* afdrukken = m.addAction(QT("Afdrukken..."));
  QAction* kopieren = m.addAction(QT("Kopiëren"));
  for (QAction* a : {opslaan, afdrukken, kopieren}) a->setEnabled(!beeld_.isNull());
  // Null when the menu is dismissed, which matches none of the branches below.
  QAction* a = m.exec(image_->mapToGlobal(p));
  if (a == opslaan) {
    QFileDialog d(this, QT("Opslaan als"), QString(), "Bitmap (*.bmp)");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix("bmp");
    if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty()) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Made in memory and written whole, never half a picture in place of an older one.
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      bool ok = beeld_.save(&buffer, "BMP");
      QString oorzaak;
      // Caught here, so that the wait cursor is restored and the cause can be added to the
      // message.
      try {
        if (ok)
          WriteFileAtomically(PathFromUtf8(d.selectedFiles().front().toStdString()),
                              std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      } catch (const std::exception& e) {
        ok = false;
        oorzaak = "\n" + QString::fromUtf8(e.what());
      }
      QApplication::restoreOverrideCursor();
      if (!ok)
        QMessageBox::critical(this, windowTitle(), QT("Fout bij het schrijven naar") + " " + d.selectedFiles().front() + oorzaak);
    }
  } else if (a == kopieren) {
    QGuiApplication::clipboard()->setImage(beeld_);
  } else if (a == afdrukken) {
    QPrinter printer;
    if (!ChoosePrinter(printer, this)) return;
    PrintOnChosenPrinter(printer, [this](QPrinter& p) {
      QPainter pp;
      if (!pp.begin(&p)) return false;
      const QRect pagina = pp.viewport();
      QSize maat = beeld_.size();
      // The largest size that fits the page in proportion: 2000 x 1000 on a page of 1000 x 1400
      // becomes 1000 x 500. Small pictures are enlarged likewise.
      maat.scale(pagina.size(), Qt::KeepAspectRatio);
      pp.drawImage(QRect(QPoint(0, 0), maat), beeld_);
      return pp.end();
    });
  }
}

}  // namespace wexa
