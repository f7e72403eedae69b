#include "gui/map/froutara.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMdiArea>
#include <QtGui/QCursor>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <set>

#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/kaartcamera.h"
#include "core/windows/map/kaartdiensten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/providerkaart.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/scenepoort.h"
#include "core/windows/map/tegels.h"
#include "core/windows/network/netwerkvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/fstringgrid.h"
#include "gui/map/fkaarthelp.h"
#include "gui/map/fkaartpaneel.h"
#include "gui/map/flayeredit.h"
#include "gui/map/fnetlocatie.h"
#include "gui/map/froutaraopties.h"
#include "gui/map/frzinfo.h"
#include "gui/map/frzoek.h"
#include "gui/map/funomfilter.h"
#include "gui/map/glkaart.h"
#include "gui/map/glstuurprogramma.h"
#include "gui/map/platfilm.h"
#include "gui/map/kaartroutebeeld.h"
#include "gui/map/tegelbeeld.h"
#include "core/windows/map/kaarttegelstaat.h"
#include "gui/network/fnetwerk.h"
#include "gui/qtekst.h"
#include "gui/qtui.h"
#include "gui/ribbon/ribbon.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The picture of a tile on its way: the plain background with a light hatch, so a user sees
// which part of the map is still coming and which has no map at all (plain).
QImage TegelLaadBeeld(int grootte) {
  QImage img(grootte, grootte, QImage::Format_RGB32);
  img.fill(QColor(236, 236, 230));
  QPainter p(&img);
  p.setPen(QPen(QColor(212, 212, 204), 1));
  for (int d = -grootte; d < grootte; d += 16) p.drawLine(d, grootte, d + grootte, 0);
  return img;
}

// The picture of a tile its source cannot give (the provider's map given up, no photo
// service, not in the caches): the plain background crossed and framed, with the words, so it
// never reads as a tile still coming or as an empty stretch of map.
QImage TegelNietBeschikbaarBeeld(int grootte) {
  QImage img(grootte, grootte, QImage::Format_RGB32);
  img.fill(QColor(236, 236, 230));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(206, 178, 168), 3));
  p.drawRect(QRectF(6, 6, grootte - 12, grootte - 12));
  p.drawLine(QPointF(6, 6), QPointF(grootte - 6, grootte - 6));
  p.drawLine(QPointF(grootte - 6, 6), QPointF(6, grootte - 6));
  QFont f("Liberation Sans");
  f.setPixelSize(std::max(10, grootte / 18));
  p.setFont(f);
  const QString tekst = QT("Niet beschikbaar");
  const QRectF vak = QFontMetricsF(f).boundingRect(tekst).adjusted(-10, -6, 10, 6);
  const QRectF midden(QPointF(grootte / 2.0 - vak.width() / 2, grootte / 2.0 - vak.height() / 2), vak.size());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(236, 236, 230));
  p.drawRect(midden);
  p.setPen(QColor(150, 128, 120));
  p.drawText(midden, Qt::AlignCenter, tekst);
  return img;
}

QPointer<TRoutaraForm>& Venster() {
  static QPointer<TRoutaraForm> v;
  return v;
}

// The scene port of the flat view: the records are drawn by the window's own painter, so
// building and refilling only ask for a repaint.
class TVlakScene : public TScenePoort {
 public:
  explicit TVlakScene(QWidget* w) : w_(w) {}
  bool BuildScene(const TKaartScene&, const TKaartBeeld&) override {
    w_->update();
    return true;
  }
  void RefillLayer(TSceneLaag, const TKaartScene&, const TKaartBeeld&) override { w_->update(); }
  void Render(const TKaartScene&, const TKaartBeeld&, const std::vector<TMapUnit>&) override { w_->update(); }

 private:
  QWidget* w_;
};

QColor Kleur(uint32_t argb) { return QColor::fromRgba(argb); }

// A panel of the status bar in the width the window gives it; where the bar is short of
// room a panel gives up width down to its text, so the last panel's longer texts show whole.
class TStatusPaneel : public QLabel {
 public:
  TStatusPaneel(int breedte, QWidget* ouder) : QLabel(ouder), breedte_(breedte) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  void ZetBreedte(int breedte) {
    breedte_ = breedte;
    updateGeometry();
  }
  QSize sizeHint() const override { return {std::max(breedte_, QLabel::minimumSizeHint().width()), QLabel::sizeHint().height()}; }

 private:
  int breedte_;
};

// The category colour of an action's badge: view, edit, file.
int Categorie(std::string_view naam) {
  if (naam == "UndoActn" || naam == "RedoActn" || naam == "EditModeActn") return 1;
  if (naam == "FileOpen1" || naam == "SaveActn" || naam == "SaveAsActn" || naam == "CloseActn" ||
      naam == "RZExitActn" || naam == "BeeldOpslaanActn")
    return 0;
  if (naam.starts_with("Measure") || naam.ends_with("RouteActn") || naam == "ClearMeasuresActn") return 4;
  return 2;
}

// The commands the ribbon shows as buttons (on a tab, in the quick-access bar or the file menu):
// each says with an icon what it does. An entry of a button's own menu shows its text alone
// when it has none, never a letter badge.
std::set<std::string_view> KaartKnopActies() {
  const TRibbonIndeling& r = KaartRibbonIndeling();
  std::vector<int32_t> ids(r.ApplicatieMenu.begin(), r.ApplicatieMenu.end());
  ids.insert(ids.end(), r.SnelToegang.begin(), r.SnelToegang.end());
  for (const TRibbonTab& t : r.Tabs)
    for (const TRibbonGroep& g : t.Groepen)
      for (const TRibbonKnop& k : g.Knoppen) ids.push_back(k.ID);
  std::set<std::string_view> acties;
  for (int32_t id : ids)
    if (const TRibbonCommando* c = ZoekKaartRibbonKnop(id); c && c->Soort == TRibbonCommandoSoort::Actie)
      acties.insert(c->Doel);
  return acties;
}

}  // namespace

class TRoutaraForm::TBeeld : public QWidget {
 public:
  explicit TBeeld(TRoutaraForm* f) : QWidget(f), f_(f) {
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMinimumSize(200, 150);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    f_->Teken(p, rect());
  }
  bool event(QEvent* e) override {
    // Only touches go to the window: other events also come while the window is being taken
    // down (closing a window in its destructor deactivates this child), when it is no longer whole.
    const bool aanraking = e->type() == QEvent::TouchBegin || e->type() == QEvent::TouchUpdate ||
                           e->type() == QEvent::TouchEnd || e->type() == QEvent::TouchCancel;
    return (aanraking && f_->AanraakEvent(e)) || QWidget::event(e);
  }
  TMuis Muis(QMouseEvent* e) const {
    TMuis m;
    m.X = static_cast<int32_t>(e->position().x());
    m.Y = static_cast<int32_t>(e->position().y());
    m.Knop = e->button() == Qt::RightButton ? TMuisKnop::Rechts
             : e->button() == Qt::MiddleButton ? TMuisKnop::Midden
                                                : TMuisKnop::Links;
    m.Shift = e->modifiers() & Qt::ShiftModifier;
    m.Ctrl = e->modifiers() & Qt::ControlModifier;
    m.Alt = e->modifiers() & Qt::AltModifier;
    return m;
  }
  void mousePressEvent(QMouseEvent* e) override { f_->logica_.MouseDown(Muis(e)); }
  void mouseMoveEvent(QMouseEvent* e) override {
    f_->logica_.MouseMove(Muis(e));
    if (f_->logica_.bDraggingMap) f_->VraagTegels();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    f_->logica_.MouseUp(Muis(e));
    f_->VraagTegels();
    f_->WerkActiesBij();  // a click may change what the commands offer ("Wissen" of the measuring)
  }
  void leaveEvent(QEvent*) override {
    if (f_->logica_.Wijzen.bPopupWindow) return;
    f_->logica_.MouseLeave();
    f_->Herteken();
  }
  void wheelEvent(QWheelEvent* e) override {
    f_->logica_.MouseWheel(e->angleDelta().y());
    pos_ = e->position().toPoint();
    mods_ = e->modifiers();
    if (!f_->wielTimer_->isActive()) f_->wielTimer_->start();
    e->accept();
  }

 public:
  QPoint pos_;
  Qt::KeyboardModifiers mods_;

 private:
  TRoutaraForm* f_;
};

TRoutaraForm::TRoutaraForm(QWidget* parent) : QMainWindow(parent), logica_(RZGlobalOptions) {
  setWindowTitle(Vertaal("Routara").c_str());
  setWindowFlag(Qt::Window);
  beeld_ = new TBeeld(this);
  setCentralWidget(beeld_);
  scene_ = std::make_unique<TVlakScene>(beeld_);
  logica_.Scene = scene_.get();

  logica_.NetwerkVensters = [this] { return Vensters(); };
  logica_.StatusPanel = [this](int32_t panel, const std::string& t) {
    if (panel >= 0 && panel < static_cast<int32_t>(panelen_.size())) panelen_[static_cast<size_t>(panel)]->setText(QS(t));
  };
  logica_.TegelsNodig = [this] { VraagTegels(); };
  logica_.ToonPopup = [this](const TKaartPopup& p) { ToonPopup(p); };
  logica_.ToonUnomFilter = [this](std::vector<TUnomFilterRij>& r) { return TRZUnomFilterForm(r, this).exec() == QDialog::Accepted; };
  logica_.ToonNetlocatieDialoog = [this](TNetlocatieDialoog& d) { return TNetlocatieForm(d, this).exec() == QDialog::Accepted; };
  // The hover's redraws (the info panel, the pulsing lines, the Ctrl list) go to the view
  // that is shown: the 3D view covers the paint box and never repaints with it.
  logica_.Wijzen.Herteken = [this] { Herteken(); };
  logica_.Wijzen.LijstGewijzigd = [this] { Herteken(); };
  blinkTimer_ = new QTimer(this);
  blinkTimer_->setInterval(30);
  connect(blinkTimer_, &QTimer::timeout, this, [this] {
    // Touch locked, a touch acts as the mouse with Ctrl held.
    logica_.Wijzen.BlinkStap((QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) || logica_.LockTouch);
  });
  logica_.Wijzen.BlinkTimer = [this](bool aan) { aan ? blinkTimer_->start() : blinkTimer_->stop(); };
  // The node fan unfolds in 20 ms steps; the fireworks step every 10 ms, Escape stops them.
  auto* uitklap = new QTimer(this);
  uitklap->setInterval(20);
  connect(uitklap, &QTimer::timeout, this, [this] { TimerUitklappenTimer(logica_); });
  logica_.Wijzen.UitklapTimer = [uitklap](bool aan) { aan ? uitklap->start() : uitklap->stop(); };
  auto* vuurwerk = new QTimer(this);
  vuurwerk->setInterval(TVuurwerk::kInterval);
  connect(vuurwerk, &QTimer::timeout, this, [this] { ParticleTimerTimer(logica_); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setEnabled(false);
  connect(escape, &QShortcut::activated, this, [this] { FormShortCut(logica_, 27); });
  auto* pq = new QTimer(this);
  pq->setInterval(TPQAnimatie::kInterval);
  connect(pq, &QTimer::timeout, this, [this] { PQAnimatieTimerTimer(logica_); });
  logica_.PQAnimatie.Timer = [pq](bool aan) { aan ? pq->start() : pq->stop(); };
  logica_.Vuurwerk.Timer = [vuurwerk, escape](bool aan) {
    aan ? vuurwerk->start() : vuurwerk->stop();
    escape->setEnabled(aan);  // only while the fireworks run; otherwise Escape passes on
  };
  // Five panels; the first takes the width of its system's coordinates at each opening.
  for (int w : {160, 120, 200, 240, 250}) {
    auto* l = new TStatusPaneel(w, this);
    statusBar()->addWidget(l, panelen_.size() == 4 ? 1 : 0);
    panelen_.push_back(l);
  }
  MaakDrieDBeeld();
  logica_.HerstelBeeld = [this] { MaakDrieDBeeld(); };
  logica_.FotosOpnieuw = [this] {
    tegelStaat_.FotoFouten = 0;
    tegelStaat_.FotoFoutGemeld = false;
  };
  // The actions, one per command of the window, shown by the ribbon.
  std::vector<QAction*> lijst;
  const std::set<std::string_view> knoppen = KaartKnopActies();
  for (std::string_view naam : KaartActieNamen()) {
    const TActieStaat& st = logica_.Acties[naam];
    auto* a = new QAction(QS(Vertaal(st.Caption)), this);
    a->setObjectName(QS(std::string(naam)));
    a->setCheckable(IsKaartSchakelActie(naam));
    a->setIcon(ActieIcoon(naam, a->text(), Categorie(naam), knoppen.contains(naam)));
    if (naam == "HelpActn") a->setShortcut(QKeySequence(Qt::Key_F1));
    if (naam == "UndoActn") a->setShortcut(QKeySequence::Undo);
    if (naam == "RedoActn") a->setShortcut(QKeySequence::Redo);
    if (naam == "HalvorPromotionActn") a->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    addAction(a);
    connect(a, &QAction::triggered, this, [this, n = std::string(naam)] { Commando(n); });
    acties_.emplace(std::string(naam), a);
  }
  TRibbonBron bron;
  bron.Indeling = &KaartRibbonIndeling();
  bron.Zoek = [](int32_t id) { return ZoekKaartRibbonKnop(id); };
  bron.Actie = [this](const TRibbonCommando& c) -> QAction* {
    auto it = acties_.find(std::string(c.Doel));
    return c.Soort == TRibbonCommandoSoort::Actie && it != acties_.end() ? it->second : nullptr;
  };
  bron.AlleenMenu = [](const TRibbonCommando& c) { return c.Soort != TRibbonCommandoSoort::Actie; };
  bron.Modi = [](int32_t) { return std::vector<int32_t>{0}; };
  bron.StartTab = 1000;
  bron.Verkleinbaar = true;
  bron.RecentCaption = "Onlangs geopende netlocatiebestanden";
  ribbon_ = new TRibbon(std::move(bron), this);
  ribbon_->setObjectName("KaartRibbon");
  setMenuWidget(ribbon_);
  connect(ribbon_, &TRibbon::RecentGekozen, this, [this](int i) {
    const TOpdrachtVenster hier(this);
    // The list shows the newest first.
    logica_.RecentFileSelected(logica_.Opties.LastBestanden.Count() - 1 - i);
    WerkActiesBij();
  });
  // In full mode the window is the map alone.
  if (RoutaraPlacement.FullMode) {
    ribbon_->hide();
    statusBar()->hide();
    setWindowFlag(Qt::FramelessWindowHint);
  }
  // The side panel at the left; a double click on the status bar shows or hides it.
  paneel_ = new TKaartPaneelForm(logica_, this);
  paneelDok_ = new QDockWidget(QS(Vertaal("Paneel")), this);
  paneelDok_->setObjectName("PaneelDok");
  paneelDok_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  paneelDok_->setTitleBarWidget(new QWidget(paneelDok_));
  paneelDok_->setWidget(paneel_);
  addDockWidget(Qt::LeftDockWidgetArea, paneelDok_);
  paneelDok_->setVisible(!RoutaraPlacement.FullMode && logica_.Opties.PanelVisible);
  statusBar()->installEventFilter(this);
  connect(paneel_, &TKaartPaneelForm::Gewijzigd, this, [this] {
    Herteken();
    VraagTegels();
  });
  logica_.PaneelBijwerken = [this] { paneel_->Toon(); };
  // The overlays panel's editor and tree; the edit commands' service calls on the worker.
  logica_.ToonLayerEdit = [this](TKMLOverlay* kml, TWMSOverlay* wms) {
    return BewerkOverlay(this, kml, wms, logica_.Beeld.MaxZoomlevel, logica_.Beeld.TileSize);
  };
  logica_.OverlayBoomBijwerken = [this] { paneel_->BuildOverlayTree(); };
  logica_.StationBoomBijwerken = [this] { paneel_->BuildStationTree(); };
  // A station's network window closed from the map: it asks to save its changes itself.
  logica_.SluitNetwerk = [](TKaartNetwerkVenster* w) {
    auto* a = dynamic_cast<TKaartNetwerkAdapter*>(w);
    if (!a || !KardonForm) return;
    for (QMdiSubWindow* sub : KardonForm->MdiArea()->subWindowList())
      if (auto* f = dynamic_cast<TNetwerkForm*>(sub->widget()); f && &f->Venster() == &a->Venster()) {
        sub->close();
        return;
      }
  };
  logica_.DienstWerker = [this] { return &Diensten(); };
  // The display operations' timers: the GPS marker's pulse, the picture that waits for the tiles.
  auto* gps = new QTimer(this);
  gps->setInterval(TKaartPubliek::kGPSInterval);
  connect(gps, &QTimer::timeout, this, [this] { GPSTimerTimer(logica_); });
  logica_.Publiek.GPSTimer = [gps](bool aan) { aan ? gps->start() : gps->stop(); };
  auto* beeldTimer = new QTimer(this);
  beeldTimer->setInterval(TKaartPubliek::kSaveBeeldInterval);
  connect(beeldTimer, &QTimer::timeout, this, [this] { TimerSaveBeeldTimer(logica_, !TegelsKlaar()); });
  logica_.Publiek.SaveBeeldTimer = [beeldTimer](bool aan) { aan ? beeldTimer->start() : beeldTimer->stop(); };
  logica_.Sluiten = [this] { close(); };
  logica_.ToonHoofdvenster = [] {
    if (!KardonForm) return;
    KardonForm->raise();
    KardonForm->activateWindow();
    KardonForm->setFocus();
  };
  logica_.ToonHelp = [this] { ToonKaartHelp(this, ProgramDataFolder()); };
  logica_.ToonZoeken = [this] { ZoekLocatie(); };
  // The measure and route modes: the paint box's cursor, the service worker, the tour.
  logica_.ZetCursor = [this](TKaartCursor c) { beeld_->setCursor(KaartCursor(c)); };
  logica_.Diensten = [this] { return &Diensten(); };
  logica_.PlanTour = [this](double x, double y) { return PlanTour(x, y); };
  logica_.ToonOpties = [this] {
    TRoutaraOptiesDialoog d;
    if (gl_ && gl_->Beschikbaar()) d.ZetKwaliteiten({2, 4});  // every OpenGL 3.3 display offers these
    d.SetUp(logica_.Opties);
    TRoutaraOpties dialoog(d, this);
    dialoog.DienstBasis = [this] { return logica_.Opties.DienstServer; };
    if (dialoog.exec() != QDialog::Accepted) return false;
    d.OK(logica_.Opties);
    KoppelProviderKaart(logica_.Opties);  // another host or system
    return true;
  };
  KoppelCamera();
  WerkActiesBij();
  laadBeeld_ = TegelLaadBeeld(500);
  laadBeeld256_ = TegelLaadBeeld(256);
  nietBeschikbaarBeeld_ = TegelNietBeschikbaarBeeld(500);
  tegelTimer_ = new QTimer(this);
  tegelTimer_->setInterval(100);
  connect(tegelTimer_, &QTimer::timeout, this, &TRoutaraForm::VerwerkTegels);
  wielTimer_ = new QTimer(this);
  wielTimer_->setSingleShot(true);
  wielTimer_->setInterval(250);
  connect(wielTimer_, &QTimer::timeout, this, [this] {
    TMuis m;
    m.X = beeld_->pos_.x();
    m.Y = beeld_->pos_.y();
    m.Shift = beeld_->mods_ & Qt::ShiftModifier;
    m.Ctrl = beeld_->mods_ & Qt::ControlModifier;
    logica_.WheelStap(m);
    VraagTegels();
  });
  // The film timers the map logic starts and stops.
  for (bool ontladingen : {true, false}) {
    auto* t = new QTimer(this);
    connect(t, &QTimer::timeout, this, [this, ontladingen] {
      ontladingen ? TimerOntladingenTimer(logica_) : TimerPatroonTimer(logica_);
    });
    (ontladingen ? filmTimerOntladingen_ : filmTimerPatroon_) = t;
  }
  logica_.Film.ZetTimer = [this](bool ontladingen, bool aan, int32_t ms) {
    QTimer* t = ontladingen ? filmTimerOntladingen_ : filmTimerPatroon_;
    aan ? t->start(ms) : t->stop();
  };
  resize(1000, 700);
}

TRoutaraForm::~TRoutaraForm() {
  muis3d_.reset();  // its thread ends before the window's state goes
  logica_.Scene = nullptr;
  lader_.reset();  // the workers stop before the window's state goes
  diensten_.reset();
}

TRoutaraForm* TRoutaraForm::Instance(bool maken) {
  QPointer<TRoutaraForm>& v = Venster();
  if (!v && maken) {
    // The intro shows while the window is made, painted at once.
    auto* intro = new TRZIntroForm();
    intro->setAttribute(Qt::WA_DeleteOnClose);
    intro->show();
    intro->repaint();
    v = new TRoutaraForm(KardonForm);
  }
  return v.data();
}

std::vector<TKaartNetwerkVenster*> TRoutaraForm::Vensters() {
  std::vector<TKaartNetwerkVenster*> r;
  if (!KardonForm) return r;
  for (TNetwerkVensterPoort* p : KardonForm->NetwerkVensters()) {
    auto* v = dynamic_cast<TNetwerkVenster*>(p);
    if (!v || v == sluitend_) continue;
    auto& a = adapters_[v];
    if (!a) a = std::make_unique<TKaartNetwerkAdapter>(*v);
    r.push_back(a.get());
  }
  return r;
}

void TRoutaraForm::Open() {
  if (!logica_.SetUp(QDir::tempPath().toStdString() + "/")) return;
  // The view takes the multisampling of the settings just read.
  if (gl_ && gl_->MonstersGevraagd() != TGLKaart::Monsters(logica_.Opties.AntiAliasingLevel)) MaakDrieDBeeld();
  if (!lader_) lader_ = std::make_unique<TTegelLader>(2, 10000);
  // The provider's map images from the mapping service, counted anew at every opening.
  KoppelProviderKaart(logica_.Opties);
  tegelStaat_.KaartOpnieuw();
  static_cast<TStatusPaneel*>(panelen_[0])->ZetBreedte(logica_.Beeld.CoordSysteem == 0 ? 200 : 260);
  paneel_->LeesPanelen(logica_.Opties);
  paneel_->BuildStationTree();
  if (!isVisible()) PlaatsVenster();  // an open window stays where the user put it
  raise();
  {
    // What the showing says (a network the map cannot place) is said over the map, which the
    // window system may not have made active yet, and the map stays in front after it.
    const TOpdrachtVenster hier(this, true);
    logica_.FormShow(beeld_->width(), beeld_->height());
  }
  paneel_->Toon();
  paneel_->BuildOverlayTree();
  WerkActiesBij();
  VraagTegels();
  StartDrieDMuis();
  raise();
  activateWindow();
}

void TRoutaraForm::WerkActiesBij() {
  for (auto& [naam, a] : acties_) {
    const TActieStaat& st = logica_.Acties[naam];
    const bool gebouwd = IsKaartActieGebouwd(naam);
    a->setEnabled(st.Enabled && gebouwd);
    a->setVisible(st.Visible);  // a command the window hid is offered by no menu
    a->setChecked(st.Checked);
    a->setText(QS(Vertaal(st.Caption)));
  }
  ribbon_->KnopBreedtes();
  PaneelSchakelaars(logica_, logica_.Paneel);
  paneel_->Toon();
  // The recent net-location files, the newest first.
  std::vector<TGalerijItem> recent;
  const TStringList& l = logica_.Opties.LastBestanden;
  for (int32_t i = l.Count() - 1; i >= 0; --i) {
    TGalerijItem item;
    item.Label = std::filesystem::path(l[i]).filename().string();
    item.Beschrijving = l[i];
    recent.push_back(std::move(item));
  }
  ribbon_->ZetRecent(recent);
}

void TRoutaraForm::Commando(const std::string& naam) {
  // Its boxes open over the map, also after a file or options dialog that left no window active.
  const TOpdrachtVenster hier(this);
  if (!DienstCommando(naam)) logica_.Uitvoeren(naam);
  if (naam == "InfoActn") (new TRZAboutBox())->exec();
  VraagTegels();
  WerkActiesBij();
}

void TRoutaraForm::DoUpdate(bool c) {
  logica_.Zichtbaar = isVisible();
  logica_.DoUpdate(c);
}

void TRoutaraForm::RemoveNetwork(TNetwerkVenster* v) {
  sluitend_ = v;
  auto it = adapters_.find(v);
  logica_.Zichtbaar = isVisible();
  logica_.RemoveNetwork(it == adapters_.end() ? nullptr : it->second.get());
  sluitend_ = nullptr;
  if (it != adapters_.end()) adapters_.erase(it);
}

void TRoutaraForm::ZetPanelKleur(const QColor& kleur) {
  QPalette p = statusBar()->palette();
  p.setColor(QPalette::Window, kleur);
  statusBar()->setPalette(p);
  statusBar()->setAutoFillBackground(true);
}

QString TRoutaraForm::StatusTekst(int panel) const {
  return panel >= 0 && panel < static_cast<int>(panelen_.size()) ? panelen_[static_cast<size_t>(panel)]->text()
                                                                 : QString();
}

void TRoutaraForm::VraagTegels() {
  if (!lader_ || !isVisible()) return;
  std::vector<TTegelOpdracht> terug = lader_->Neem();
  for (const TTegelOpdracht& o : terug) onderweg_.remove(QString::fromStdString(o.Sleutel()));
  auto opdrachten = tegelStaat_.Opdrachten(logica_, std::move(terug));
  if (opdrachten.empty()) return;
  if (onderweg_.size() > 4000) onderweg_.clear();  // keys of units long gone; bounded
  for (const TTegelOpdracht& o : opdrachten)
    if (o.Soort != TTegelSoort::Overlay) onderweg_.insert(QString::fromStdString(o.Sleutel()));
  if (!tegelTimer_->isActive()) doorgangGeladen_ = doorgangMislukt_ = 0;  // a new pass
  lader_->Zet(std::move(opdrachten));
  tegelTimer_->start();
}

bool TRoutaraForm::TegelsKlaar() const { return !lader_ || (lader_->Klaar() && !tegelTimer_->isActive()); }

void TRoutaraForm::VerwerkTegels() {
  if (!lader_) return;
  bool nieuw = false;
  const bool kaartBeschikbaar = logica_.FalkMapAvailable;
  // Done is asked before the results are taken, so none that came meanwhile is left behind.
  const bool klaar = lader_->Klaar();
  for (TTegelResultaat& r : lader_->Haal()) {
    if (r.Soort != TTegelSoort::Overlay && onderweg_.remove(QString::fromStdString(r.Sleutel))) nieuw = true;
    if (r.Soort != TTegelSoort::Overlay && !r.Gelukt) {
      if (zonderBeeld_.size() > 4000) zonderBeeld_.clear();  // keys of units long gone; bounded
      zonderBeeld_.insert(QString::fromStdString(r.Sleutel));
    }
    tegelStaat_.Verwerk(logica_, r);
    if (!tegelStaat_.StatusTekst().empty()) panelen_[4]->setText(QS(tegelStaat_.StatusTekst()));
    if (r.Gelukt) {
      // A tile that comes takes back at once what an earlier pass said about having none.
      if (r.Soort != TTegelSoort::Overlay && panelen_[4]->text() == QS(TKaartTegelStaat::GeenTegels()))
        panelen_[4]->setText(vlakReden_);
      zonderBeeld_.remove(QString::fromStdString(r.Sleutel));
      tegels_.insert(QString::fromStdString(r.Sleutel), AlsQImage(std::move(r.Beeld)));
      ++geladen_, ++doorgangGeladen_;
      nieuw = true;
      continue;
    }
    ++mislukt_, ++doorgangMislukt_;
  }
  if (klaar) {
    tegelTimer_->stop();
    // The end of a pass clears its progress, not an error it ended on; once the tiles came,
    // why the view is flat still stands.
    if (const auto tekst = tegelStaat_.EindeDoorgang(doorgangGeladen_, doorgangMislukt_))
      panelen_[4]->setText(tekst->empty() ? vlakReden_ : QS(*tekst));
  }
  if (tegels_.size() > 4000) tegels_.clear();  // a bounded picture cache; the disk cache stays
  // The provider's map given up: the route commands, which need its service, go grey.
  if (kaartBeschikbaar != logica_.FalkMapAvailable) {
    logica_.UpdateActions();
    WerkActiesBij();
  }
  if (nieuw) {
    Herteken();
  }
}

TDienstWerker& TRoutaraForm::Diensten() {
  if (!diensten_) {
    diensten_ = std::make_unique<TDienstWerker>();
    dienstTimer_ = new QTimer(this);
    dienstTimer_->setInterval(50);
    connect(dienstTimer_, &QTimer::timeout, this, &TRoutaraForm::VerwerkDiensten);
  }
  dienstTimer_->start();
  return *diensten_;
}

void TRoutaraForm::VerwerkDiensten() {
  if (!diensten_) return;
  const bool klaar = diensten_->Klaar();
  auto vervolgen = diensten_->Haal();
  // An answer may be said in a box: over the map the user searched in, also when the search
  // dialog that just closed left no window active.
  const TOpdrachtVenster hier(this);
  for (auto& vervolg : vervolgen) vervolg();
  if (!vervolgen.empty()) WerkActiesBij();  // an answer may end a mode or enable a command
  if (klaar) dienstTimer_->stop();
  Herteken();
  VraagTegels();
}

TRoutarazoekForm* TRoutaraForm::ZoekDialoog() {
  if (!zoekForm_) zoekForm_ = new TRoutarazoekForm(this);
  return zoekForm_;
}

void TRoutaraForm::ZoekLocatie() {
  if (ZoekDialoog()->exec() == QDialog::Accepted) wexa::ZoekLocatie(logica_, Diensten(), zoekForm_->Velden);
  logica_.UpdateActions();
  VraagTegels();
  Herteken();
}

void TRoutaraForm::ZoekWissen() {
  wexa::ZoekWissen(logica_);
  Herteken();
}

std::optional<std::vector<TTourPunt>> TRoutaraForm::PlanTour(double startX, double startY) {
  const auto vensters = Vensters();
  if (vensters.empty() || !vensters.front()->Netwerk()) return std::nullopt;
  TTourPlanner planner;
  ZetTourRouteDienst(planner, kaartdienst::DienstInstellingen(logica_.Opties));
  auto tour = PlanTourMetVoortgang(planner, *vensters.front()->Netwerk(), startX, startY);
  if (tour && KardonForm && KardonForm->StringGridForm) {
    TTabel tabel = planner.TourTabel();
    KardonForm->StringGridForm->ShowTabel(tabel, 0);
  }
  return tour;
}

bool TRoutaraForm::DienstCommando(const std::string& actie) {
  if (actie == "ZoekenActn") ZoekLocatie();
  else if (actie == "ZoekClearActn") ZoekWissen();
  else return false;
  return true;
}

QWidget* TRoutaraForm::Beeldvlak() const { return beeld_; }

void TRoutaraForm::MaakDrieDBeeld() {
  // The 3D view over the paint box, when this display offers OpenGL; the box keeps the mouse.
  if (gl_) {
    // The view made before goes first, and with it what the logic asked of it.
    logica_.Scene = scene_.get();
    logica_.ScreenToGround = nullptr;
    delete gl_;
    gl_ = nullptr;
  }
  auto* gl = new TGLKaart(beeld_, logica_, [this](int32_t e) { return TegelVan(e); });
  gl->Overlays = [this](int32_t e) { return OverlayBeelden(logica_, tegels_, e); };
  if (gl->Fout().isEmpty()) {
    if (!beeld_->layout()) {
      auto* laag = new QVBoxLayout(beeld_);
      laag->setContentsMargins(0, 0, 0, 0);
    }
    beeld_->layout()->addWidget(gl);
    gl_ = gl;
    logica_.Scene = gl_;
    gl_->ContextGereed = [this] {
      HoudGLStuurprogrammaGeladen();  // for the leak check at the end, in a sanitizer build
      if (!gl_->Beschikbaar()) {
        // No context after all: back to the flat painter, with the reason.
        gl_->hide();
        logica_.Scene = scene_.get();
        logica_.ScreenToGround = nullptr;
        vlakReden_ = gl_->Fout();
        panelen_[4]->setText(vlakReden_);
      }
      logica_.UpdateActions();
      WerkActiesBij();
    };
    logica_.ScreenToGround = [this](double sx, double sy, double& x, double& y) {
      const TKaartBeeld& b = logica_.Beeld;
      const TSceneFrame& f = logica_.SceneRecords.Frame;
      double ux, uy;
      if (!wexa::ScreenToGround(f.View, f.Proj, b.Breedte, b.Hoogte, sx, sy, ux, uy)) {
        ScreenToMap(b, x, y, sx, sy);
        return;
      }
      const double e = b.TileSize * b.mpix;
      x = ux * e + b.OffsetX - b.MapX * e;
      y = uy * e + b.OffSetY - b.MapY * e;
    };
    if (beeld_->isVisible()) gl_->show();
  } else {
    vlakReden_ = gl->Fout();
    panelen_[4]->setText(vlakReden_);
    delete gl;
  }
  beeld_->update();
}

void TRoutaraForm::Herteken() {
  beeld_->update();
  if (gl_ && !gl_->isHidden()) gl_->update();
}

const QImage* TRoutaraForm::TegelVan(int32_t eenheid) const {
  const auto o = TegelOpdrachten(logica_.Beeld, logica_.MapUnits, {eenheid}, logica_.Opties, 0);
  return o.empty() ? nullptr : BeeldVan(o.front());
}

const QImage* TRoutaraForm::BeeldVan(const TTegelOpdracht& o) const {
  const QString sleutel = QString::fromStdString(o.Sleutel());
  if (auto it = tegels_.constFind(sleutel); it != tegels_.constEnd()) return &*it;
  if (onderweg_.contains(sleutel)) return o.Breedte > 256 ? &laadBeeld_ : &laadBeeld256_;
  // A national-grid map tile or an aerial photo that came back without an image is not
  // available; a web tile stays plain, the status bar saying why.
  const bool eigenBeeld = o.Soort == TTegelSoort::Foto || logica_.Beeld.CoordSysteem == 0;
  return eigenBeeld && zonderBeeld_.contains(sleutel) ? &nietBeschikbaarBeeld_ : nullptr;
}

void TRoutaraForm::Teken(QPainter& p, const QRect& r) {
  const TKaartBeeld& b = logica_.Beeld;
  p.fillRect(r, QColor(kEffenKaart[0], kEffenKaart[1], kEffenKaart[2]));
  const double e = b.TileSize * b.mpix;
  if (e <= 0) return;
  // A scene position in map units to the view.
  auto scherm = [&](double ux, double uy) {
    double sx, sy;
    MapToScreen(b, sx, sy, ux * e + b.OffsetX - b.MapX * e, uy * e + b.OffSetY - b.MapY * e);
    return QPointF(sx, sy);
  };
  // The tiles: each unit's quad from its south-west to its north-east corner.
  const std::vector<int32_t> alles = [&] {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < b.UnitsX * b.UnitsY; ++i) v.push_back(i);
    return v;
  }();
  const auto opdrachten = TegelOpdrachten(b, logica_.MapUnits, alles, logica_.Opties, 0);
  for (const TTegelOpdracht& o : opdrachten) {
    const QImage* beeld = BeeldVan(o);
    if (!beeld) continue;
    const TMapUnit& u = logica_.MapUnits.at(static_cast<size_t>(o.Eenheid));
    const QPointF zw = scherm(u.v[0].x, u.v[0].y), no = scherm(u.v[3].x, u.v[3].y);
    p.drawImage(QRectF(QPointF(zw.x(), no.y()), QPointF(no.x(), zw.y())), *beeld);
  }
  TekenWMSOverlays(p, logica_, tegels_, scherm);
  // The veil over the map.
  const int alfa = std::clamp(255 - logica_.Opties.Transparantie, 0, 255);
  if (!tegels_.isEmpty()) p.fillRect(r, QColor(128, 128, 128, alfa / 3));
  p.setRenderHint(QPainter::Antialiasing);
  const TKaartScene& s = logica_.SceneRecords;
  for (int32_t i = 0; i < s.TakLines.Count; ++i) {
    const TTakLine& l = s.TakLines[i];
    p.setPen(QPen(Kleur(l.color), 2));
    p.drawLine(scherm(l.x1, l.y1), scherm(l.x2, l.y2));
  }
  p.setPen(Qt::NoPen);
  for (int32_t i = 0; i < s.Aansluitpunten.Count; ++i) {
    const TAansluitPunt& a = s.Aansluitpunten[i];
    p.setBrush(Kleur(a.color));
    p.drawEllipse(scherm(a.x1, a.y1), 3, 3);
  }
  for (int32_t i = 0; i < s.KnoopCircles.Count; ++i) {
    const TKnoopCircle& k = s.KnoopCircles[i];
    p.setBrush(Kleur(k.color));
    p.drawEllipse(scherm(k.x1, k.y1), 5, 5);
  }
  // Map coordinates to the view: the measured lines, then the markers over them.
  const auto kaartpunt = [&](double x, double y) {
    double sx, sy;
    MapToScreen(b, sx, sy, x, y);
    return QPointF(sx, sy);
  };
  TekenMeetlijnen(p, logica_, kaartpunt);
  TekenZoekMarkers(p, logica_, kaartpunt);
  TekenWijzen(p);
  // The films' play control over the map, as the 3D view shows it.
  TekenPlayControlPlat(p, logica_);
}

void TRoutaraForm::TekenWijzen(QPainter& p) {
  const TKaartBeeld& b = logica_.Beeld;
  const TKaartWijzen& w = logica_.Wijzen;
  const TKaartScene& s = logica_.SceneRecords;
  const double e = b.TileSize * b.mpix;
  auto scherm = [&](double ux, double uy) {
    double sx, sy;
    MapToScreen(b, sx, sy, ux * e + b.OffsetX - b.MapX * e, uy * e + b.OffSetY - b.MapY * e);
    return QPointF(sx, sy);
  };
  const double pixel = (1 - b.zz / 2) * b.mpix;  // ground metres per pixel
  // Pointed lines pulse in their own width.
  if (w.bTekenBlink)
    for (int32_t i = 0; i < s.PointedLines.Count; ++i) {
      const TTakLine& l = s.PointedLines[i];
      const double breedte =
          i < static_cast<int32_t>(w.PointedLineWidths.size()) ? w.PointedLineWidths[static_cast<size_t>(i)] * e / pixel : 3;
      p.setPen(QPen(Kleur(l.color), std::max(2.0, breedte), Qt::SolidLine, Qt::RoundCap));
      p.drawLine(scherm(l.x1, l.y1), scherm(l.x2, l.y2));
    }
  // A node fan: the pointed circles on their way out from their common place, joined to it by
  // the spokes the unfold steps write.
  if (w.bZoomingKnooppunten) {
    if (w.bTekenUitklappen)
      for (int32_t i = 0; i < s.UitklapLijnen.Count; ++i) {
        const TTakLine& l = s.UitklapLijnen[i];
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(scherm(l.x1, l.y1), scherm(l.x2, l.y2));
      }
    for (int32_t i = std::max(0, s.KnoopCircles.Count - s.gPointedKnoopCircles); i < s.KnoopCircles.Count; ++i) {
      const TKnoopCircle& c = s.KnoopCircles[i];
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Kleur(c.color));
      p.drawEllipse(scherm(c.x1, c.y1), 6, 6);
    }
  } else {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::yellow, 2));
    for (int32_t i = std::max(0, s.KnoopCircles.Count - s.gPointedKnoopCircles); i < s.KnoopCircles.Count; ++i)
      p.drawEllipse(scherm(s.KnoopCircles[i].x1, s.KnoopCircles[i].y1), 8, 8);
  }
  // The rubber band.
  const QColor band = QColor::fromRgba(PackARGB(128, 78, 117, 206));
  if (logica_.bDrawSelectionRectangle) {
    p.setPen(QPen(band.darker(), 1));
    p.setBrush(band);
    p.drawRect(QRectF(QPointF(logica_.MouseOrgX, logica_.MouseOrgY), QPointF(logica_.MouseMoveX, logica_.MouseMoveY)));
  } else if (logica_.bDrawSelectionCircle) {
    p.setPen(QPen(band.darker(), 1));
    p.setBrush(band);
    const double r = std::hypot(logica_.MouseMoveX - logica_.MouseOrgX, logica_.MouseMoveY - logica_.MouseOrgY);
    p.drawEllipse(QPointF(logica_.MouseOrgX, logica_.MouseOrgY), r, r);
  }
  // The list of pointed objects (Ctrl) or the hint at the mouse; the 3D view draws its own panel.
  if (gl_ && gl_->Beschikbaar()) return;
  const QFontMetrics fm(font());
  if (w.bPopupWindow) {
    int breedte = 120;
    const auto rijen = w.LijstRijen();
    for (const std::string& r : rijen) breedte = std::max(breedte, fm.horizontalAdvance(QS(r)) + 16);
    logica_.Wijzen.PointedInfoWidth = breedte;
    for (int i = 0; i < static_cast<int>(rijen.size()); ++i) {
      const QRect rij(w.PointedInfoX, w.PointedInfoY + TKaartWijzen::kRijHoogte * i, breedte, TKaartWijzen::kRijHoogte);
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.setBrush(i + 1 == w.nSelectedKardonObject ? QColor(255, 245, 190) : QColor(255, 255, 255, 235));
      p.drawRect(rij);
      p.setPen(Qt::black);
      p.drawText(rij.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, QS(rijen[static_cast<size_t>(i)]));
    }
    return;
  }
  const std::string hint = w.Hint();
  if (hint.empty() || logica_.bDraggingMap || logica_.bDraggingKardonObject) return;
  const QRect vak = fm.boundingRect(QRect(0, 0, 400, 200), Qt::AlignLeft | Qt::TextWordWrap, QS(hint)).adjusted(-6, -4, 6, 4);
  QRect plek = vak.translated(w.PointedInfoX + 12 - vak.left(), w.PointedInfoY - vak.top());
  if (plek.right() > beeld_->width()) plek.moveRight(w.PointedInfoX - 4);
  if (plek.bottom() > beeld_->height()) plek.moveBottom(w.PointedInfoY - 20);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(255, 255, 225));
  p.drawRect(plek);
  p.setPen(Qt::black);
  p.drawText(plek.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::TextWordWrap, QS(hint));
}

void TRoutaraForm::ToonPopup(const TKaartPopup& popup) {
  QMenu menu(this);
  for (const TKaartMenuItem& i : popup.Items) {
    if (!i.Visible) continue;
    // Groups: the route items, the objects, the net locations.
    if ((i.Naam == "PMPlaatsKnooppunt" || i.Naam == "PMNieuwStation") && !menu.actions().isEmpty()) menu.addSeparator();
    QAction* a = menu.addAction(QS(i.Caption));
    a->setObjectName(QS(i.Naam));
    // Commands the window does not have yet stay greyed, never a silent no-op.
    a->setEnabled(i.Enabled && TKaartVenster::PopupCommandoGebouwd(i.Naam));
    if (i.Naam == "PMLuchtfotosTonen") {
      a->setCheckable(true);
      a->setChecked(logica_.Acties["FotosActn"].Checked);
    }
  }
  if (menu.actions().isEmpty()) return;
  QAction* gekozen = menu.exec(popup.Boom ? QCursor::pos() : beeld_->mapToGlobal(QPoint(popup.X, popup.Y)));
  if (gekozen) {
    logica_.PopupKeuze(gekozen->objectName().toStdString());
    VraagTegels();
    WerkActiesBij();  // the command may have changed what the ribbon offers ("Opslaan", "Opnieuw")
  }
}

bool TRoutaraForm::eventFilter(QObject* o, QEvent* e) {
  if (o == statusBar() && e->type() == QEvent::MouseButtonDblClick) {
    WisselPaneel();
    return true;
  }
  return QMainWindow::eventFilter(o, e);
}

void TRoutaraForm::WisselPaneel() {
  if (RoutaraPlacement.FullMode) return;
  paneelDok_->setVisible(!paneelDok_->isVisible());
  logica_.Opties.PanelVisible = paneelDok_->isVisible();
}

void TRoutaraForm::closeEvent(QCloseEvent* event) {
  if (!logica_.FormCloseQuery()) {
    event->ignore();
    return;
  }
  StopDrieDMuis();
  BewaarPlaats();
  paneel_->BewaarPanelen(logica_.Opties);
  logica_.FormClose(StartFolder);
  event->accept();  // hidden, kept for the next opening
}

void TRoutaraForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isVisible()) {
    logica_.Resize(beeld_->width(), beeld_->height());
    VraagTegels();
  }
}

void KoppelRoutara(TKardonKoppelingen& koppelingen) {
  koppelingen.Routara = [] { TRoutaraForm::Instance(true)->Open(); };
  koppelingen.KaartKleur = [](const QColor& kleur) {
    if (TRoutaraForm* f = TRoutaraForm::Instance(false)) f->ZetPanelKleur(kleur);
  };
  TNetwerkForm::KaartSluit = [](TNetwerkVenster* v) {
    if (TRoutaraForm* f = TRoutaraForm::Instance(false)) f->RemoveNetwork(v);
  };
}

}  // namespace wexa
