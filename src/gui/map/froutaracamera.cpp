// The map window's camera side: the shortcut keys of its commands, the frame timer of the
// flat north-up view, the 3D mouse (its worker and the 10 ms view timer) and touch, and the
// place the window opens at.
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPointingDevice>
#include <QtGui/QScreen>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QLabel>

#include <chrono>

#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/map/kaartcameracommandos.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvensterplaats.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/map/froutara.h"
#include "gui/map/glkaart.h"
#include "gui/qtekst.h"
#include "platform/hid.h"

namespace wexa {

std::function<std::unique_ptr<THidBron>()> TRoutaraForm::HidBron = [] { return MaakHidBron(); };

namespace {

QKeySequence Toets(std::string_view t) {
  // A lone "+" would read as the joint of two keys.
  if (t == "+") return QKeySequence(Qt::Key_Plus);
  return QKeySequence::fromString(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())),
                                  QKeySequence::PortableText);
}

}  // namespace

void TRoutaraForm::KoppelCamera() {
  for (const TKaartSneltoets& t : KaartSneltoetsen()) {
    QAction* a = Actie(std::string(t.Actie));
    if (!a) continue;
    QList<QKeySequence> toetsen{Toets(t.Toets)};
    if (!t.Toets2.empty()) toetsen.push_back(Toets(t.Toets2));
    a->setShortcuts(toetsen);
  }
  // The flat north-up view turns back on a frame timer, by the clock.
  vlakNoordTimer_ = new QTimer(this);
  vlakNoordTimer_->setInterval(15);
  connect(vlakNoordTimer_, &QTimer::timeout, this, [this] { VlakNoordStap(logica_); });
  logica_.Camera.Klok = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  logica_.Camera.AnimatieTimer = [this](bool aan) { aan ? vlakNoordTimer_->start() : vlakNoordTimer_->stop(); };
  logica_.Camera.NeemFocus = [this] {
    activateWindow();
    raise();
  };
  // A net location's network opened from its marker, in a new network window.
  logica_.OpenNetwerk = [this](const std::string& bestand) -> TKaartNetwerkVenster* {
    auto* w = KardonForm ? dynamic_cast<TNetwerkVenster*>(KardonForm->OpenNetwerk(bestand, 0)) : nullptr;
    if (!w) return nullptr;
    Vensters();  // its adapter made
    auto it = adapters_.find(w);
    return it == adapters_.end() ? nullptr : it->second.get();
  };
  // The 3D mouse's view step, every 10 ms while a device is open.
  muisTimer_ = new QTimer(this);
  muisTimer_->setInterval(10);
  connect(muisTimer_, &QTimer::timeout, this, [this] {
    DrieDMuisBerichten();
    if (Timer3DMouseTimer(logica_, assen3d_)) VraagTegels();
  });
}

// ---- The 3D mouse ----

void TRoutaraForm::StartDrieDMuis() {
  if (!muis3d_) {
    std::unique_ptr<THidBron> bron = HidBron ? HidBron() : nullptr;
    if (!bron) return;
    muis3d_ = std::make_unique<T3DMuisWerker>(std::move(bron));
    // From the worker's thread: the window takes the news on its own.
    muis3d_->Gewekt = [this] { QMetaObject::invokeMethod(this, [this] { DrieDMuisBerichten(); }, Qt::QueuedConnection); };
  }
  muis3d_->Start();
}

void TRoutaraForm::StopDrieDMuis() {
  if (muis3d_) muis3d_->Stop();  // the light off, the device closed
  muisTimer_->stop();
  assen3d_ = {};
}

void TRoutaraForm::DrieDMuisBerichten() {
  if (!muis3d_) return;
  const std::string status = Verwerk3DMuis(logica_, assen3d_, muis3d_->Haal());
  if (!status.empty()) panelen_[3]->setText(QS(status));
  const bool aan = muis3d_->Verbonden() && isVisible();
  if (aan && !muisTimer_->isActive()) muisTimer_->start();
  if (!aan) {
    muisTimer_->stop();
    assen3d_ = {};
  }
}

// ---- Touch ----

bool TRoutaraForm::AanraakEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      auto* t = static_cast<QTouchEvent*>(e);
      // A touchpad moves the pointer: it stays a mouse.
      if (t->device() && t->device()->type() != QInputDevice::DeviceType::TouchScreen) return false;
      // Each finger on the map from its place on the screen (the same for every receiver).
      std::vector<TAanraakPunt> punten;
      for (const QEventPoint& p : t->points()) {
        if (p.state() == QEventPoint::Released) continue;
        const QPointF q = Beeldvlak()->mapFromGlobal(p.globalPosition());
        punten.push_back({p.id(), q.x(), q.y()});
      }
      PasAanraakToe(aanraak_.Punten(punten, static_cast<int64_t>(t->timestamp())));
      e->accept();
      return true;
    }
    case QEvent::TouchCancel:
      PasAanraakToe(aanraak_.Afgebroken());
      e->accept();
      return true;
    default: return false;
  }
}

void TRoutaraForm::PasAanraakToe(const TAanraakUitkomst& u) {
  for (const TGebaar& g : u.Gebaren) PaintBoxGesture(logica_, g);
  if (u.Klik || u.RechtsKlik) {
    // A tap is a click of the mouse there, a finger held still one of the right button.
    TMuis m;
    m.X = u.KlikX, m.Y = u.KlikY;
    m.Knop = u.RechtsKlik ? TMuisKnop::Rechts : TMuisKnop::Links;
    logica_.MouseDown(m);
    logica_.MouseUp(m);
    WerkActiesBij();  // as after a click of the mouse
  }
  if (u.Gebaren.empty() && !u.Klik && !u.RechtsKlik) return;
  VraagTegels();
  Herteken();
}

// ---- Where the window opens ----

void TRoutaraForm::PlaatsVenster() {
  const QList<QScreen*> schermen = QGuiApplication::screens();
  const QRect scherm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
  // Without a stored place the window keeps its own size, in which its ribbon fits.
  const TKaartPlaats p = KaartVensterPlaats(RoutaraPlacement, MainWindowPlacement, static_cast<int32_t>(schermen.size()),
                                            scherm.width(), scherm.height(), 1000, 700);
  move(p.Left, p.Top);
  resize(p.Width, p.Height);
  if (p.Maximized) showMaximized();
  else show();
}

void TRoutaraForm::BewaarPlaats() {
  RoutaraPlacement.Maximized = isMaximized();
  RoutaraPlacement.Left = pos().x();
  RoutaraPlacement.Top = pos().y();
  RoutaraPlacement.Width = width();
  RoutaraPlacement.Height = height();
}

}  // namespace wexa
