/*
 * Runs the program's main window: it builds the ribbon actions, the MDI area, the status panels
 * and the timers, and passes each user choice on. An action first goes to the code that handles it
 * here; what is left becomes an opdracht for the active network window. Network windows are kept
 * as pairs of a widget and its poort, and callers outside the class work on them through the
 * callbacks of Haken. Ververs recomputes the complete state of actions, galleries and panels and
 * applies it, so code that changes windows or options ends with it. The options and the remembered
 * placement are applied at the first showing, and the start messages and files follow half a
 * second later.
 */
#include "gui/main/fkardon.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>

#include <algorithm>
#include <filesystem>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/doorsturing.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "core/windows/main/ribboncommandos.h"
#include "gui/bureaublad.h"
#include "gui/print/afdrukbestand.h"
#include "gui/main/fabout.h"
#include "gui/main/fcompany.h"
#include "gui/main/fconfig.h"
#include "gui/main/fintro.h"
#include "gui/main/fmemo.h"
#include "gui/main/fopties.h"
#include "gui/main/foptiesbestand.h"
#include "gui/main/fselect1.h"
#include "gui/main/fstringgrid.h"
#include "gui/main/fzoomview.h"
#include "gui/main/fkaart.h"
#include "gui/main/fonline.h"
#include "gui/main/netwerkoverzicht.h"
#include "gui/qtekst.h"
#include "gui/qtvertaling.h"
#include "gui/ribbon/ribbon.h"
#include "gui/voortgang.h"
#include "platform/clock.h"
#include "platform/envfile.h"
#include "platform/ui.h"

namespace wexa {

// The constructor sets this pointer and the destructor clears it, but only if it still points at
// the object being destroyed, so it is null before and after the life of the window.
TKardonForm* KardonForm = nullptr;

namespace {

// Minimum widths in pixels by panel index. A panel past the end of this list gets no minimum, and
// the constructor gives the last panel the stretch, so that one takes the space left over.
constexpr int kPanelBreedtes[] = {200, 80, 120, 120, 250};

// Gives the folder of a UTF-8 file name by way of a path object, so names with characters outside
// ASCII keep their meaning. For "net/a.wnf" it gives "net"; for a bare "a.wnf" it gives an empty
// text.
std::string MapVan(const std::string& bestand) { return PathToUtf8(PathFromUtf8(bestand).parent_path()); }

}  // namespace

// The order matters here: the actions exist before the ribbon that receives them, and the ribbon,
// panels and forms exist before ApplyLanguage and Ververs, which use them. The ribbon timer and
// the minute timer are only set up here; showEvent starts them.
TKardonForm::TKardonForm(TKardonKoppelingen koppelingen, TIntroForm* intro, QWidget* parent)
    : QMainWindow(parent), koppelingen_(std::move(koppelingen)), intro_(intro) {
  KardonForm = this;
  setObjectName("KardonForm");
  setWindowTitle(QS(ProductName));
  setWindowIcon(ProgrammaIcoon());
  resize(1280, 800);
  setAcceptDrops(true);
  MaakActies();
  ribbon_ = new TRibbon(acties_, this);
  setMenuWidget(ribbon_);
  mdi_ = new QMdiArea(this);
  mdi_->setObjectName("MdiArea");
  mdi_->setBackground(QColor(0xAB, 0xB7, 0xC7));
  setCentralWidget(mdi_);
  for (size_t i = 0; i < panelen_.size(); ++i) {
    panelen_[i] = new QLabel(this);
    panelen_[i]->setObjectName(QString("StatusPanel%1").arg(i));
    if (i < std::size(kPanelBreedtes)) panelen_[i]->setMinimumWidth(kPanelBreedtes[i]);
    statusBar()->addWidget(panelen_[i], i + 1 == panelen_.size() ? 1 : 0);
  }
  MemoForm = new TMemoForm(this);
  StringGridForm = new TStringGridForm(MemoForm, this);
  SelecteerForm = new TSelecteerForm(this);
  ProgressForm = new TProgressForm(this);

  ribbonTimer_ = new QTimer(this);
  ribbonTimer_->setSingleShot(true);
  ribbonTimer_->setInterval(500);
  companyTimer_ = new QTimer(this);
  companyTimer_->setInterval(60000);
  kr5Timer_ = new QTimer(this);
  kr5Timer_->setInterval(5000);
  statusMeldingTimer_ = new QTimer(this);
  statusMeldingTimer_->setSingleShot(true);
  statusMeldingTimer_->setInterval(30000);
  connect(statusMeldingTimer_, &QTimer::timeout, this, [this] { ToonStatusMelding({}); });
  connect(ribbonTimer_, &QTimer::timeout, this, &TKardonForm::RibbonTimerTimer);
  connect(companyTimer_, &QTimer::timeout, this, &TKardonForm::CompanyInfoTimerTimer);
  // Starting a running QTimer begins its interval anew, so the next tick comes five seconds after
  // this one has finished, however long opening networks took. The state is asked after the tick,
  // so a watch that ended during it also stops the timer.
  connect(kr5Timer_, &QTimer::timeout, this, [this] {
    if (ProgramOptions) Wachtmap.Tick(ProgramOptions->KR5_WachtRoot, ProgramOptions->Dir_NetwerkFiles, Haken());
    if (Wachtmap.Actief()) kr5Timer_->start();
    else kr5Timer_->stop();
  });
  // The text goes straight to the label and is painted at once by repaint, because during a longer
  // piece of work no event loop runs to paint it. This panel is left out in ZetStatusPanel and in
  // the last loop of Ververs for the same reason: its label is written here.
  Wachtmap.StatusMelder = [this](const std::string& s) {
    panelen_[WachtmapStatusPanel]->setText(QS(s));
    panelen_[WachtmapStatusPanel]->repaint();
  };
  // Qt sends a null window when no sub window is active any more, for instance when the program
  // loses the focus. The ribbon then keeps its state instead of being switched off.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    if (!w) return;
    for (auto& [widget, poort] : vensters_)
      if (w->widget() == widget) poort->FormActivate();
    Ververs();
  });
  connect(ribbon_, &TRibbon::GalerijGekozen, this, &TKardonForm::OnGalerij);
  connect(ribbon_, &TRibbon::ToggleGewijzigd, this, &TKardonForm::OnToggle);
  connect(ribbon_, &TRibbon::RecentGekozen, this, &TKardonForm::OnRecent);
  // The index comes from the list the ribbon was last given, so it is checked against the present
  // length before the pin is stored.
  connect(ribbon_, &TRibbon::RecentPin, this, [](int i, bool aan) {
    if (i >= 0 && static_cast<size_t>(i) < RecentNetworks.size()) RecentNetworks[static_cast<size_t>(i)].Pinned = aan;
  });

  // Creation: language, the folders of the file dialogs, the currency and the type library.
  ApplyLanguage();
  if (ProgramOptions) {
    openMap_ = ProgramOptions->Dir_NetwerkFiles;
    magazijnMap_ = ProgramOptions->Dir_MagazijnFiles;
    macroMap_ = ProgramOptions->Dir_MacroFiles;
  }
  LeesWebAdressen(ConfigurationFileName(), OnlineAdres, HomeAdres);
  Ververs();
}

TKardonForm::~TKardonForm() {
  // The network windows go with the MDI area, after this object's members: they must not call back.
  for (auto& [widget, poort] : vensters_) QObject::disconnect(widget, nullptr, this, nullptr);
  vensters_.clear();
  // A sub window that was closed earlier deleted itself and left a null QPointer in this list, and
  // deleting null does nothing. That is why entries can stay in the list after their window has
  // gone.
  for (QPointer<QMdiSubWindow>& s : subs_) delete s.data();
  if (KardonForm == this) KardonForm = nullptr;
}

// Makes one QAction for each catalogue entry, in the same order. The position is the link between
// the two: OnActie looks up the entry by it, Ververs the state, and Actie the QAction. An action
// added or left out in between would shift all that follow.
void TKardonForm::MaakActies() {
  const auto catalogus = ActieCatalogus();
  for (size_t i = 0; i < catalogus.size(); ++i) {
    const TActieBeschrijving& b = catalogus[i];
    auto* a = new QAction(this);
    a->setObjectName(QS(b.Naam));
    if (!b.Shortcut.empty()) {
      a->setShortcut(QKeySequence(QS(b.Shortcut)));
      // The main window and its network windows only: a window of its own in front (the map)
      // takes the same keys for its own commands.
      a->setShortcutContext(Qt::WindowShortcut);
    }
    a->setIcon(ActieIcoon(b.Naam, QT(b.Caption), static_cast<int>(b.Categorie), !AlleenAlsMenuKeuze(b.Naam)));
    addAction(a);
    connect(a, &QAction::triggered, this, [this, i] { OnActie(static_cast<int>(i)); });
    acties_.push_back(a);
  }
  // Ververs sets the check mark only on checkable actions, so an action whose state has a Checked
  // value must be in this list to show it. Qt flips the mark itself on a click; the next Ververs
  // puts it back to what the state says.
  for (std::string_view n : {"LViewAction", "NViewAction", "PEViewAction", "HViewAction", "ZoomVensterAction",
                             "BerekenenMonitoringDemoAction", "GoToChildAction1", "GoToChildAction2",
                             "GoToChildAction3", "GoToChildAction4", "GoToChildAction5",
                             "ResultatenOnthoudenAction"})
    Actie(n)->setCheckable(true);
}

QAction* TKardonForm::Actie(std::string_view naam) const {
  // The bounds check of at turns an index outside the list into an exception instead of a read
  // past the end.
  return acties_.at(static_cast<size_t>(ActieIndexVan(naam)));
}

// Gives the poorten with the most recently active window first. Qt lists the activation history
// with the latest window last, hence the walk backwards. After activating A, B and then C the
// result is C, B, A. The window list and the actions with a second network count on this order.
// Sub windows without an entry in vensters_ are left out.
std::vector<TNetwerkVensterPoort*> TKardonForm::NetwerkVensters() const {
  std::vector<TNetwerkVensterPoort*> r;
  const QList<QMdiSubWindow*> lijst = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
  for (auto it = lijst.rbegin(); it != lijst.rend(); ++it)
    for (const auto& [widget, poort] : vensters_)
      if ((*it)->widget() == widget) r.push_back(poort);
  return r;
}

TNetwerkVensterPoort* TKardonForm::ActiefVenster() const {
  QMdiSubWindow* w = mdi_->activeSubWindow();
  // While a window outside the MDI area has the focus, such as a dialog, Qt reports no active sub
  // window. The current one is then the window the user was working in, so commands still reach
  // it.
  if (!w) w = mdi_->currentSubWindow();
  if (!w) return nullptr;
  for (const auto& [widget, poort] : vensters_)
    if (w->widget() == widget) return poort;
  return nullptr;
}

// Finds the frame around a network window by comparing pointers only; v itself is not read. The
// result is null when v is not registered or its widget is no longer in the MDI area.
QMdiSubWindow* TKardonForm::SubVenster(TNetwerkVensterPoort* v) const {
  for (const auto& [widget, poort] : vensters_)
    if (poort == v)
      for (QMdiSubWindow* s : mdi_->subWindowList())
        if (s->widget() == widget) return s;
  return nullptr;
}

// Bundles making, closing and listing network windows as callbacks, so that code opening networks
// or changing options needs no knowledge of the MDI area. The callbacks hold this object's address
// and must not be kept longer than the main window lives.
TVensterHaken TKardonForm::Haken() {
  TVensterHaken h;
  h.Maak = [this]() -> TNetwerkVensterPoort* {
    std::pair<QWidget*, TNetwerkVensterPoort*> v;
    if (koppelingen_.NetwerkVenster) {
      v = koppelingen_.NetwerkVenster(mdi_);
    } else {
      auto* o = new TNetwerkOverzichtVenster(MemoForm);
      // The zoom window follows the mouse over the sheet, but is drawn only while it exists and is
      // visible.
      o->Tekening()->MuisOpBlad = [this, o](int32_t x, int32_t y) {
        if (zoom_ && zoom_->isVisible()) zoom_->DrawNetwork(o, x, y);
      };
      o->Geopend = [this](TNetwerkOverzichtVenster* venster) {
        UpdateRecentNetwerken(RecentNetworks, venster->Netwerk() ? venster->Caption() : std::string());
        if (QMdiSubWindow* s = SubVenster(venster)) s->setWindowTitle(QS(venster->Caption()));
        Ververs();
      };
      // The overview window is both the widget and its poort, so both halves of the pair point at
      // the same object.
      v = {o, o};
    }
    // Maak can return null, so callers test the result before using it. Without both halves
    // nothing is added to the MDI area or to the lists.
    if (!v.first || !v.second) return nullptr;
    QMdiSubWindow* sub = mdi_->addSubWindow(v.first);
    // Closing the frame deletes it together with the network widget. The widget's destroyed
    // signal, connected below, then takes the pair out of vensters_, so closing by the user needs
    // no other bookkeeping.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    subs_.emplace_back(sub);
    vensters_.push_back(v);
    connect(v.first, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    // When destroyed is sent, only the QObject part of the widget is left. Both pointers are
    // therefore captured beforehand and used here only for comparison. The pair is removed first,
    // so that no later lookup hands out a poort that is gone.
    connect(v.first, &QObject::destroyed, this, [this, w = v.first, poort = v.second] {
      std::erase_if(vensters_, [w](const auto& p) { return p.first == w; });
      VensterGesloten(poort);
    });
    // A network opens maximised; its sheet is fitted again once the window has that size.
    // Restored, it gets a size to work in rather than its widgets' smallest.
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates oud, Qt::WindowStates nieuw) {
      // Only the step from maximised to normal counts; minimising is left alone. In an area of
      // 1200 by 900 a window restored at less than 400 wide or 300 high gets 800 by 600, placed at
      // 200, 150. A larger restored window keeps its own size.
      if (!(oud & Qt::WindowMaximized) || (nieuw & (Qt::WindowMaximized | Qt::WindowMinimized))) return;
      const QSize vlak = mdi_->viewport()->size();
      if (sub->width() < vlak.width() / 3 || sub->height() < vlak.height() / 3) {
        const QSize g = NormaleVenstergrootte();
        sub->setGeometry((vlak.width() - g.width()) / 2, (vlak.height() - g.height()) / 2, g.width(), g.height());
      }
    });
    sub->showMaximized();
    return v.second;
  };
  h.Sluit = [this](TNetwerkVensterPoort* v) {
    if (QMdiSubWindow* s = SubVenster(v)) {
      QWidget* w = s->widget();
      // The pair is removed and the signals are cut before the delete. Otherwise the destroyed
      // handler would run as well and VensterGesloten would be called twice for one window.
      // CloseQuery is not asked here, so a caller that wants the user's consent must ask it
      // beforehand.
      std::erase_if(vensters_, [w](const auto& p) { return p.first == w; });
      QObject::disconnect(w, nullptr, this, nullptr);
      delete s;  // with its widget
    }
    // After the delete v may point at nothing, so it serves only as an identity. The call also
    // comes when no frame was found, so that the zoom window drops its pointer in that case too.
    VensterGesloten(v);
  };
  h.Vensters = [this] { return NetwerkVensters(); };
  h.Actief = [this] { return ActiefVenster(); };
  return h;
}

TNetwerkVensterPoort* TKardonForm::OpenNetwerk(const std::string& bestand, int32_t meldingen) {
  TNetwerkVensterPoort* v = OpenInNieuwVenster(Haken(), bestand, meldingen);
  Ververs();
  return v;
}

void TKardonForm::VensterGesloten(const TNetwerkVensterPoort* weg) {
  // The zoom window never keeps a window that is gone (its pointer is only compared here).
  if (zoom_) zoom_->Vergeet(weg);
  // The refresh waits for the event loop, because at this moment the window can still be halfway
  // through its destruction. With this object as context the call lapses if the main window goes
  // first.
  QTimer::singleShot(0, this, [this] { Ververs(); });
}

// Builds the state from the design state again at each call, lets each step adjust it, and only
// then applies it to the actions, the ribbon and the panels. Since nothing carries over by itself,
// whatever must survive has to be copied from staat_ before it is replaced. A call made during a
// refresh returns at once.
void TKardonForm::Ververs() {
  if (verversen_) return;
  verversen_ = true;
  TActieStaatSet s = HideUnusedActions(OntwerpStaat());
  if (ProgramOptions) {
    s = ApplyOptionsStaat(std::move(s), ProgramOptions->ToolsInWexa, ProgramOptions->ApplicationModes);
    s = ApplyAdressen(std::move(s), !IsBlankText(ProgramOptions->CompanyInfoFile),
                      !OnlinePaginaAdres(OnlineAdres, taal_).empty(), !VeiligWebAdres(HomeAdres).empty());
  }
  // NetwerkVensters puts the active window first, so its index is 0 as soon as there is a network
  // window, and -1 stands for none.
  s = PopulateChildWindows(std::move(s), VensterCaptions(Haken()), NetwerkVensters().empty() ? -1 : 0);
  // The static galleries; the network window sets what they may do.
  s.Element(TRibbonElement::Omtrek).Items = OmtrekGalerij();
  s.Element(TRibbonElement::Grootte).Items = GrootteGalerij();
  s.Element(TRibbonElement::Tekst).Items = TekstGalerij();
  s.Element(TRibbonElement::Jaar).Items = JaarGalerij();
  s.Element(TRibbonElement::View).Items = ViewGalerij();
  for (TRibbonElement e : {TRibbonElement::EditModeKleur, TRibbonElement::EditModeStijl, TRibbonElement::EditModeSymbool,
                           TRibbonElement::ResultModeKleur, TRibbonElement::ResultModeStijl,
                           TRibbonElement::ResultModeSymbool})
    s.Element(e).Items = DisplayGalerij(e);
  s.Element(TRibbonElement::Recent).Items = RecentItems(RecentNetworks);
  const std::string naam = ProgramOptions ? ProgramOptions->Naam : std::string();
  s.Element(TRibbonElement::DefOptiebestandSelecteren) = OptieSetKeuzeGalerij(StartFolder, naam);
  s.Element(TRibbonElement::DefOptiebestandVerwijderen) = OptieSetVerwijderGalerij(StartFolder, naam);
  // The panel texts and this context tab are set between refreshes and not computed here. Without
  // these copies each refresh would reset them to the design state.
  s.StatusPanelen = staat_.StatusPanelen;
  s.Context(TContextTab::VariatieTools) = staat_.Context(TContextTab::VariatieTools);
  // Actions whose window is built elsewhere stay off until it is wired.
  auto koppel = [&s](std::string_view n, bool er) {
    if (!er) s[n].Enabled = false;
  };
  koppel("TypeViewerAction", static_cast<bool>(koppelingen_.TypeViewer));
  koppel("DefineViewsAction", static_cast<bool>(koppelingen_.Views));
  koppel("DefineReportsAction", static_cast<bool>(koppelingen_.Rapporten));
  koppel("MacroEditorAction", static_cast<bool>(koppelingen_.MacroEditor));
  koppel("RoutaraAction", static_cast<bool>(koppelingen_.Routara));
  for (std::string_view n : {"DozevuZuvevovoAction", "OVAction", "FaseVolgordeAction", "KabelBelastbaarheidAction",
                             "BovengrondseLijnenAction", "VlamboogAction", "ZonnepaneelAction"})
    koppel(n, static_cast<bool>(koppelingen_.Rekenhulp));

  // The active window fills in what its network permits. Then the actions that take a second
  // network get the captions in the order of NetwerkVensters, with the index of the active window,
  // so that a tag can later be looked up in that same order.
  if (TNetwerkVensterPoort* actief = ActiefVenster()) {
    actief->RibbonStaat(s);
    const std::vector<TNetwerkVensterPoort*> vensters = NetwerkVensters();
    std::vector<std::string> captions;
    int aanroeper = -1;
    for (size_t i = 0; i < vensters.size(); ++i) {
      captions.push_back(vensters[i]->Caption());
      if (vensters[i] == actief) aanroeper = static_cast<int>(i);
    }
    s = AbleNetworkListActions(std::move(s), captions, aanroeper);
  } else {
    s = DisableNetworkItems(std::move(s));
  }
  s.StatusPanelen[WachtmapStatusPanel] = Wachtmap.StatusTekst();
  staat_ = std::move(s);

  // Actions, states and catalogue entries run in parallel by index. The captions go through the
  // translation here; the loop after this one sets the five window names again without it.
  for (size_t i = 0; i < acties_.size(); ++i) {
    const TActieStaat& a = staat_.Acties[i];
    QAction* q = acties_[i];
    q->setText(QT(a.Caption));
    q->setToolTip(QT(ActieCatalogus()[i].Hint));
    q->setEnabled(a.Enabled);
    q->setVisible(a.Visible);
    if (q->isCheckable()) q->setChecked(a.Checked);
    q->setData(a.Tag);
  }
  // The window list names windows by their captions, which are file names: shown as they are.
  for (int tag = 1; tag <= 5; ++tag) {
    const TActieStaat& a = staat_["GoToChildAction" + std::to_string(tag)];
    Actie("GoToChildAction" + std::to_string(tag))->setText(QS(a.Caption));
  }
  ribbon_->Toepassen(staat_);
  for (size_t p = 0; p < panelen_.size(); ++p)
    if (p != static_cast<size_t>(WachtmapStatusPanel)) ToonPanel(p);
  verversen_ = false;
}

// Ignores an index outside the panels, and also the Wachtmap panel, whose text comes from Wachtmap
// itself.
void TKardonForm::ZetStatusPanel(int i, const std::string& tekst) {
  if (i < 0 || i >= StatusPanelAantal || i == WachtmapStatusPanel) return;
  staat_.StatusPanelen[static_cast<size_t>(i)] = tekst;
  ToonPanel(static_cast<size_t>(i));
}

// Chooses what a panel shows. For the message panel the order is: its own text, then the temporary
// message, then the lasting one. With an empty panel text, "saved" as temporary and "read only" as
// lasting message it shows "saved", and "read only" once the timer has cleared the first. A tip is
// given only with the temporary message.
std::string TKardonForm::PanelTekst(size_t p, std::string* tip) const {
  const std::string& tekst = staat_.StatusPanelen[p];
  if (tip != nullptr) *tip = {};
  if (p != static_cast<size_t>(MeldingStatusPanel) || !tekst.empty()) return tekst;
  if (statusMelding_.empty()) return staat_.BlijvendeMelding;
  if (tip != nullptr) *tip = statusTip_;
  return statusMelding_;
}

void TKardonForm::ToonPanel(size_t p) {
  std::string tip;
  const std::string tekst = PanelTekst(p, &tip);
  panelen_[p]->setText(QS(tekst));
  // Whole, where the bar cuts it or names a file short.
  if (p == static_cast<size_t>(MeldingStatusPanel)) panelen_[p]->setToolTip(QS(tip.empty() ? tekst : tip));
}

// Each new text starts the 30 seconds again, so a message that follows another also gets its full
// time. An empty text clears the message at once, which is how the timer ends it, and the lasting
// message comes back.
void TKardonForm::ToonStatusMelding(const std::string& tekst, const std::string& tip) {
  statusMelding_ = tekst;
  statusTip_ = tip;
  if (!tekst.empty()) statusMeldingTimer_->start();
  ToonPanel(static_cast<size_t>(MeldingStatusPanel));
}

void TKardonForm::ZetBlijvendeMelding(const std::string& tekst) {
  staat_.BlijvendeMelding = tekst;
  ToonPanel(static_cast<size_t>(MeldingStatusPanel));
}

// Without options the choice gets -1 for the language option and is made from the system locale
// and the present language. The dictionary must be loaded before the ribbon translates its
// captions. Messages about it are added to SettingsMessages, which RibbonTimerTimer shows after
// the start.
void TKardonForm::ApplyLanguage() {
  const int32_t optie = ProgramOptions ? ProgramOptions->Taal : -1;
  const TTaal nieuw = KiesTaal(optie, SysteemLocale(), taal_);
  TStringList meldingen;
  ApplyDictionary(nieuw, ProgramDataFolder(), meldingen);
  ZetQtTaal(nieuw);
  taal_ = nieuw;
  for (const std::string& m : meldingen.Lines()) SettingsMessages.Add(m);
  ribbon_->VertaalCaptions();
}

void TKardonForm::ApplyOptions() {
  if (!ProgramOptions) return;
  const TOptions& o = *ProgramOptions;
  // At the first showing SetWatching is called only when the option differs from the present
  // state. On every later call it is called also with an unchanged value. This relies on showEvent
  // clearing eersteKeer_ only after ApplyOptions.
  if (o.KR5_Wachten != Wachtmap.Actief() || !eersteKeer_) Wachtmap.SetWatching(o.KR5_Wachten);
  // The timer follows what Wachtmap reports after the call, not the option, so it runs only when
  // watching really began.
  if (Wachtmap.Actief()) kr5Timer_->start();
    else kr5Timer_->stop();
  MemoForm->SetMarges(o.Plot_MargeBoven, o.Plot_MargeOnder, o.Plot_MargeLinks, o.Plot_MargeRechts);
  ApplyLanguage();
  Ververs();
  // The look: a silver status bar, and the window's own colour the ribbon's background a
  // little darker.
  statusBar()->setStyleSheet(
      "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F6F9, stop:1 #DCE1E7); "
      "border-top: 1px solid #B6BCC6; color: #2E3440; } "
      "QStatusBar QLabel { padding: 0 6px; border-right: 1px solid #C3C9D2; }");
  const QColor lint = ribbon_->palette().color(QPalette::Window);
  // The luminance function takes a colour as one number with red in the lowest byte. The ribbon
  // colour #F4F6F9, for example, goes in as 0xF9F6F4, and the result is taken apart in the same
  // order.
  const uint32_t donker = KleurMetLagereLuminantie(
      static_cast<uint32_t>(lint.red()) | (static_cast<uint32_t>(lint.green()) << 8) |
          (static_cast<uint32_t>(lint.blue()) << 16),
      HoofdvensterLuminantieVerlaging);
  const QColor kleur(static_cast<int>(donker & 0xFF), static_cast<int>((donker >> 8) & 0xFF),
                     static_cast<int>((donker >> 16) & 0xFF));
  mdi_->setBackground(kleur);
  if (koppelingen_.KaartKleur) koppelingen_.KaartKleur(kleur);
}

// Qt sends a show event each time the window appears again, for instance after it was minimised,
// so everything below the test is done only once.
void TKardonForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!eersteKeer_) return;
  std::vector<TRechthoek> schermen;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->availableGeometry();
    schermen.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  // The result is optional: without a usable placement the window keeps the size from the
  // constructor. The normal geometry is set before the maximised state, so that restoring the
  // window later returns to it.
  if (auto r = HerstelPlaatsing(MainWindowPlacement, schermen)) setGeometry(r->Left, r->Top, r->Width, r->Height);
  if (MainWindowPlacement.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
  ApplyOptions();
  eersteKeer_ = false;
  CompanyInfoTimerTimer();
  companyTimer_->start();
  if (intro_) intro_->hide();
  // The start messages and files wait for this timer, so that the main window is on the screen
  // before dialogs appear over it.
  ribbonTimer_->start();
}

// Runs once, as the timer is single-shot. First come the messages about the start folder and the
// settings, then the status text, then the question about object types, and only after that are
// the files opened. A file is thus opened with the warnings already seen.
void TKardonForm::RibbonTimerTimer() {
  if (!StartFolderNotMade.empty())
    UI().MessageDlg(Vertaal("De gewenste startmap") + "\n" + StartFolderNotMade + "\n" +
                        Vertaal("kon niet gemaakt worden.") + "\n" +
                        Vertaal("Probeer hem zelf te maken of neem contact op met de functioneel beheerder."),
                    TMsgDlgType::mtWarning, mbOK | mbHelp);
  if (!SettingsMessages.Empty()) {
    MemoForm->ShowStrings(Vertaal("Instellingen"), SettingsMessages);
    SettingsMessages.Clear();
  }
  // Once: the next start says it again. What was passed over first: the status bar cuts a long
  // text at its end, and the folders' paths are long.
  std::string status = SettingsPassedOverNote();
  const std::string bureaublad = PathToUtf8(PathFromUtf8(DesktopFileName()).filename());
  const bool overgeslagen = std::any_of(SettingsPassedOver.begin(), SettingsPassedOver.end(),
                                        [&](const TPassedOverSettings& p) { return p.Name == bureaublad; });
  if (overgeslagen) status += " " + Vertaal("Het bureaubladbestand wordt daarom ook niet bewaard.");
  // An unreadable one the settings' messages above said, with the same words.
  bureaubladNietBewaard_ = overgeslagen || DesktopFileUnread;
  SettingsPassedOver.clear();
  // Joins the parts with one space and skips empty ones, so no stray space appears at the start or
  // in the middle.
  const auto voegToe = [&status](const std::string& tekst) {
    if (!tekst.empty()) status += (status.empty() ? "" : " ") + tekst;
  };
  voegToe(BackupFolderTakenNote());
  if (!SettingsInCurrentFolder.empty()) {
    voegToe(Vertaal("De instellingen worden bewaard in de huidige map") + " " + SettingsInCurrentFolder + ": " +
            Vertaal("de eigen map") + " " + SettingsOwnFolderNotMade + " " + Vertaal("kon niet gemaakt worden."));
    SettingsInCurrentFolder.clear();
    SettingsOwnFolderNotMade.clear();
  }
  if (!status.empty()) UI().ShowStatus(status);
  // Choosing Ignore sets the flag, and with the flag set the test ends before the types are
  // counted. Any other answer leaves it false.
  if (!IgnoreNoTypes && CountTypeLibraryEntries() == 0)
    IgnoreNoTypes = UI().MessageDlg(Vertaal("Er zijn geen objecttypen ingelezen."), TMsgDlgType::mtWarning,
                                    mbOK | mbIgnore | mbHelp, 32) == mrIgnore;
  const std::vector<std::string> bestanden =
      StartBestanden(argumenten_, RecentNetworks, ProgramOptions ? ProgramOptions->Dir_NetwerkFiles : std::string());
  for (const std::string& b : bestanden) OpenNetwerk(b, 1);
  Ververs();
  // Called last, when the start files are open and the ribbon is up to date.
  if (NaStart) NaStart();
}

void TKardonForm::CompanyInfoTimerTimer() {
  // Runs at the first showing and then every minute. The date is set before the window is shown,
  // so a later tick compares with this moment and does not bring up the same file again.
  if (!ProgramOptions || !CompanyInfoNieuw(ProgramOptions->CompanyInfoFile, CompanyInfoDate)) return;
  CompanyInfoDate = Now();
  TCompanyInfoForm::Toon(this, ProgramOptions->CompanyInfoFile);
}

void TKardonForm::closeEvent(QCloseEvent* event) {
  // All windows are asked before anything is stored. One refusal cancels the whole close and
  // leaves the placement, the desktop file and the timers as they were.
  for (TNetwerkVensterPoort* v : NetwerkVensters())
    if (!v->CloseQuery()) {
      event->ignore();
      return;
    }
  // The normal geometry is the place the window returns to from maximised. With the current
  // geometry of a maximised window, restoring it in the next session would give a window as large
  // as the screen.
  const QRect g = normalGeometry();
  MainWindowPlacement.Left = g.x();
  MainWindowPlacement.Top = g.y();
  MainWindowPlacement.Width = g.width();
  MainWindowPlacement.Height = g.height();
  MainWindowPlacement.Maximized = isMaximized();
  // Where the start said the file is not kept, once, the end neither writes nor says anything
  // more; any other failure with the writer's cause, the file named once.
  if (!bureaubladNietBewaard_) {
    const TCodePageWrite bureaublad = WriteDesktopFile();
    // A file that could not be written and a file written with characters missing each give their
    // own warning. Neither stops the program from closing.
    if (!bureaublad.Written)
      UI().MessageDlg(WriteFailureText(Vertaal("Fout bij het schrijven naar"), DesktopFileName(), bureaublad.Error),
                      TMsgDlgType::mtWarning, mbOK);
    else if (const std::string melding = LackingCharactersText(DesktopFileName(), bureaublad); !melding.empty())
      UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  }
  kr5Timer_->stop();
  companyTimer_->stop();
  event->accept();
  emit Gesloten();
}

void TKardonForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TKardonForm::dropEvent(QDropEvent* event) {
  // The whole path of every dropped file, however long.
  for (const QUrl& u : event->mimeData()->urls())
    if (u.isLocalFile()) OpenNetwerk(u.toLocalFile().toStdString(), 1);
  event->acceptProposedAction();
}

// Hands the opdracht to the active window and then refreshes the ribbon, because a command can
// change what is possible. Without an active network window the opdracht is dropped silently.
void TKardonForm::Doorsturen(const TNetwerkOpdracht& opdracht) {
  if (TNetwerkVensterPoort* v = ActiefVenster()) {
    v->Commando(opdracht);
    Ververs();
  }
}

void TKardonForm::OnActie(int index) {
  const TActieBeschrijving& b = ActieCatalogus()[static_cast<size_t>(index)];
  const int32_t tag = staat_.Acties.at(static_cast<size_t>(index)).Tag;
  // Own actions go first; EigenActie returns false only for names it does not know, and these are
  // forwarded. Exceptions end here as a message, because Qt does not support letting them pass
  // through its event loop.
  try {
    if (EigenActie(b.Naam, tag)) return;
    if (auto o = DoorstuurOpdracht(b.Naam, tag)) {
      Doorsturen(*o);
    } else if (ActiefVenster()) {
      // The pseudo-monitor's file dialogs show only with a network to hand the files to.
      if (auto f = BestandenOpdracht(b.Naam)) Doorsturen(*f);
    }
  } catch (const std::exception& e) {
    UI().MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
  }
}

QSize TKardonForm::NormaleVenstergrootte() const {
  const QSize vlak = mdi_->viewport()->size();
  // Two thirds of the area, with a floor of 320 by 240: an area of 1200 by 900 gives 800 by 600,
  // and one of 400 by 300 gives 320 by 240.
  return {std::max(320, vlak.width() * 2 / 3), std::max(240, vlak.height() * 2 / 3)};
}

void TKardonForm::Cascade() {
  // Each window at the usable size, one title bar further down and right than the one before;
  // a window that would leave the area starts again at the top left. The window worked in comes
  // last, in front, so the title bar of every other window shows above it.
  const QSize grootte = NormaleVenstergrootte();
  const QSize vlak = mdi_->viewport()->size();
  const int stap = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 6;
  QMdiSubWindow* actief = mdi_->activeSubWindow();
  QList<QMdiSubWindow*> volgorde = mdi_->subWindowList(QMdiArea::CreationOrder);
  if (actief && volgorde.removeOne(actief)) volgorde.push_back(actief);
  int i = 0;
  for (QMdiSubWindow* s : volgorde) {
    if (s->isHidden()) continue;
    QPoint plek(i * stap, i * stap);
    // With an area of 1200 by 900, windows of 800 by 600 and a step of 30, the twelfth window
    // would reach 330 + 600 = 930 and so starts again at the top left. The counter goes back to 0
    // as well, so the next one is placed one step from there.
    if (plek.x() + grootte.width() > vlak.width() || plek.y() + grootte.height() > vlak.height()) {
      i = 0;
      plek = {0, 0};
    }
    s->showNormal();
    s->setGeometry(QRect(plek, grootte));
    s->raise();
    ++i;
  }
  HoudVoor(actief);
}

void TKardonForm::HoudVoor(QMdiSubWindow* actief) {
  // The window worked in stays the active one and lies on top, so the ribbon acts on the window
  // the user sees. Activating a window that is active already does not raise it: raised here.
  if (!actief) return;
  actief->raise();
  mdi_->setActiveSubWindow(actief);
}

void TKardonForm::TileHorizontal() {
  const auto lijst = mdi_->subWindowList();
  if (lijst.isEmpty()) return;
  QMdiSubWindow* actief = mdi_->activeSubWindow();
  // Whole division: three windows in a height of 900 get 300 each, and seven get 128 with 4 pixels
  // left free at the bottom. The list was tested for empty above, so this does not divide by zero.
  // TileVertical does the same with the width.
  const int h = mdi_->viewport()->height() / static_cast<int>(lijst.size());
  for (int i = 0; i < lijst.size(); ++i) {
    lijst[i]->showNormal();
    lijst[i]->setGeometry(0, i * h, mdi_->viewport()->width(), h);
  }
  HoudVoor(actief);
}

void TKardonForm::TileVertical() {
  const auto lijst = mdi_->subWindowList();
  if (lijst.isEmpty()) return;
  QMdiSubWindow* actief = mdi_->activeSubWindow();
  const int w = mdi_->viewport()->width() / static_cast<int>(lijst.size());
  for (int i = 0; i < lijst.size(); ++i) {
    lijst[i]->showNormal();
    lijst[i]->setGeometry(i * w, 0, w, mdi_->viewport()->height());
  }
  HoudVoor(actief);
}

// Returns true when the name belongs to this window, also when the user cancelled or nothing could
// be done. False would make OnActie try to forward it as a network command. A new action handled
// here therefore needs its own branch before the Dummy test.
bool TKardonForm::EigenActie(std::string_view n, int32_t tag) {
  TNetwerkVensterPoort* actief = ActiefVenster();
  if (n == "FileNewActn") {
    const bool ok = koppelingen_.Wizard && koppelingen_.Wizard();
    // The number is taken before the window is made, so the new window's own caption does not
    // count in it. The wizard runs earlier still: if it succeeds the window imports its result,
    // and if it is absent or cancelled the window starts with an empty network.
    const int32_t nummer = NextNetwerkNumber(VensterCaptions(Haken()));
    if (TNetwerkVensterPoort* v = Haken().Maak()) {
      v->SetCaption(NieuwVensterCaption(nummer));
      if (ok) {
        TNetwerkOpdracht o;
        o.Commando = TNetwerkCommando::MImporteer;
        v->Commando(o);
      } else {
        v->InitNieuwNetwerk();
      }
    }
    Ververs();
  } else if (n == "FileOpen") {
    TFileChoice c;
    c.Title = Vertaal("Open netwerk");
    c.Filter = Vertaal("Wexa-netwerkbestanden (*.wnf)|*.wnf");
    c.DefaultExt = "wnf";
    c.InitialDir = openMap_;
    c.AllowMultiple = true;
    std::vector<std::string> bestanden;
    if (!UI().ChooseOpenFile(c, bestanden)) return true;
    for (const std::string& b : bestanden) {
      // The next dialog opens in the folder of the file chosen last; with several files the last
      // one in the list decides.
      openMap_ = MapVan(b);
      OpenNetwerk(b, 1);
    }
  } else if (n == "FileCloseActn") {
    if (QMdiSubWindow* s = mdi_->activeSubWindow()) {
      if (actief && !actief->CloseQuery()) return true;
      s->close();
    }
  } else if (n == "FileExit") {
    close();
  } else if (n == "FilePrintSetup" || n == "FilePageSetup") {
    QPrinter printer;
    if (n == "FilePrintSetup") {
      QPrintDialog d(&printer, this);
      LeaveOutPrintingToFile(d);
      d.exec();
    } else {
      QPageSetupDialog(&printer, this).exec();
    }
  } else if (n == "FontEdit1") {
    QFontDialog::getFont(nullptr, font(), this);
  } else if (n == "PrintDlg" || n == "PrintPreviewDlg" || n == "PrintScreenDlg") {
    Afdrukken(n);
  } else if (n == "FileImporterenAction" || n == "EditRestore" || n == "BerekenenMacroAction" ||
             n == "ResultatenOpslaanAction" || n == "ResultatenOpenenAction" ||
             n == "EditGelijktijdigheidUitBestandAction" || n == "BerekenenFoutplaatslokalisatieAction") {
    BestandActie(n, tag);
  } else if (n.starts_with("NetwerkVergelijkenAction") || n.starts_with("NetwerkOvernemenAction") ||
             n.starts_with("NetwerkToevoegenAction")) {
    const std::vector<TNetwerkVensterPoort*> v = NetwerkVensters();
    // The tag is an index in the order of NetwerkVensters. With A active and then B and C, tag 2
    // means C, while tag 0 is A itself and is refused, as a network cannot be its own counterpart.
    if (!actief || tag < 0 || static_cast<size_t>(tag) >= v.size() || v[static_cast<size_t>(tag)] == actief) return true;
    TNetwerkOpdracht o;
    o.Commando = n.starts_with("NetwerkVergelijken")  ? TNetwerkCommando::MToolsVergelijkNetwerk
                 : n.starts_with("NetwerkOvernemen") ? TNetwerkCommando::MToolsOvernemenUitNetwerk
                                                      : TNetwerkCommando::MToolsToevoegenVanNetwerk;
    o.Ander = v[static_cast<size_t>(tag)];
    o.AnderCaption = o.Ander->Caption();
    Doorsturen(o);
  } else if (n == "PlaatsOngeplaatsVolgensAnderNetwerkAction" || n == "EditHerplaatsenObjectVolgensAnderNetwerkAction") {
    const std::vector<TNetwerkVensterPoort*> v = NetwerkVensters();
    // These two actions do not let the user pick the other network, so there must be exactly two.
    // The active one is first in the list, which makes v[1] the other.
    if (v.size() != 2) return true;
    TNetwerkOpdracht o;
    o.Commando = n.starts_with("Plaats") ? TNetwerkCommando::MImexPlaatsOngeplaatstUitNetwerk
                                         : TNetwerkCommando::MEditHerplaatsVolgensNetwerk;
    o.Ander = v[1];
    o.AnderCaption = o.Ander->Caption();
    Doorsturen(o);
  } else if (n.starts_with("GoToChildAction")) {
    // The entry is looked up in the list the ribbon shows: the windows, the active one first.
    const std::vector<TNetwerkVensterPoort*> v = NetwerkVensters();
    // These tags count from 1, unlike those of the network actions above: tag 1 is the active
    // window and tag 2 the one that was active before it.
    if (tag >= 1 && static_cast<size_t>(tag) <= v.size())
      if (QMdiSubWindow* s = SubVenster(v[static_cast<size_t>(tag - 1)])) mdi_->setActiveSubWindow(s);
  } else if (n == "WindowCascade") {
    Cascade();
  } else if (n == "WindowTileHorizontal") {
    TileHorizontal();
  } else if (n == "WindowTileVertical") {
    TileVertical();
  } else if (n == "OptiesAction") {
    Opties();
  } else if (n == "OptiesBestandSelecterenAction0") {
    if (!KiesOptieSet(Haken(), "")) Ververs();
    ApplyOptions();
  } else if (n == "OptiesBestandToevoegenAction") {
    TOptiesBestandForm f(this);
    if (f.exec() == QDialog::Accepted) VoegOptieSetToe(StartFolder, f.Naam());
    Ververs();
  } else if (n == "ConfigAction") {
    TConfiguratieForm f(this);
    f.exec();
  } else if (n == "InfoAction") {
    TAboutBox about(this);
    about.exec();
  } else if (n == "HelpAction") {
    Help(0);
  } else if (n == "HomePageAction") {
    OpenWebAdres(VeiligWebAdres(HomeAdres));
  } else if (n == "KardonOnlineAction") {
    if (!online_) online_ = new TOnlineForm(this, OnlineLader);
    OnlineInfoDate = Now();
    online_->CheckOrShow(true, OnlinePaginaAdres(OnlineAdres, WeergaveTaal(ProgramOptions ? ProgramOptions->Taal : -1,
                                                                            SysteemLocale())));
  } else if (n == "KardonCompanyAction") {
    if (ProgramOptions && !IsBlankText(ProgramOptions->CompanyInfoFile)) {
      // Setting the date here too keeps the minute timer from showing the same information again
      // shortly afterwards.
      CompanyInfoDate = Now();
      TCompanyInfoForm::Toon(this, ProgramOptions->CompanyInfoFile);
    }
  } else if (n == "KaartAction") {
    if (actief) {
      TNetwerkOpdracht o;
      o.Commando = TNetwerkCommando::MGeografieKaart;
      Doorsturen(o);
    } else if (koppelingen_.Kaart) {
      koppelingen_.Kaart(nullptr);
    } else {
      if (!kaart_) kaart_ = new TKaartForm(this);
      // Without a network the map window shows only the map. SetUp comes before exec because the
      // list is filled when the window is shown.
      kaart_->SetUp(nullptr, nullptr);
      kaart_->exec();
    }
  } else if (n == "RoutaraAction") {
    if (koppelingen_.Routara) koppelingen_.Routara();
  } else if (n == "TypeViewerAction") {
    if (koppelingen_.TypeViewer) koppelingen_.TypeViewer(NetwerkVensters());
  } else if (n == "DefineViewsAction") {
    // Every open network is told, not only the active one, since the views are shared by all of
    // them. A false result means nothing changed and spares them the work.
    if (koppelingen_.Views && koppelingen_.Views(actief))
      for (TNetwerkVensterPoort* v : NetwerkVensters()) v->ViewsChanged();
  } else if (n == "DefineReportsAction") {
    if (koppelingen_.Rapporten) koppelingen_.Rapporten();
  } else if (n == "MacroEditorAction") {
    if (koppelingen_.MacroEditor) koppelingen_.MacroEditor(actief);
  } else if (n == "ZoomVensterAction") {
    if (koppelingen_.ZoomVenster) {
      koppelingen_.ZoomVenster();
    } else {
      // Made on first use, also without a network; shown only with one.
      if (!zoom_) zoom_ = new TZoomViewForm(this);
      if (actief) zoom_->show();
    }
  } else if (n == "DozevuZuvevovoAction" || n == "OVAction" || n == "FaseVolgordeAction" ||
             n == "KabelBelastbaarheidAction" || n == "BovengrondseLijnenAction" || n == "VlamboogAction" ||
             n == "ZonnepaneelAction") {
    if (koppelingen_.Rekenhulp) koppelingen_.Rekenhulp(n);
  } else if (ActieCatalogus()[static_cast<size_t>(ActieIndexVan(n))].Categorie == TActieCategorie::Dummy) {
    // The drop-down group buttons carry no command of their own.
  } else {
    return false;
  }
  return true;
}

void TKardonForm::Afdrukken(std::string_view naam) {
  TNetwerkVensterPoort* actief = ActiefVenster();
  QPrinter printer;
  // The dialog offers the page turned the way the sheet (or the part of it shown) lies, so a
  // sheet wider than high prints landscape unless the user turns the page back.
  if (actief) {
    const QRect pagina = printer.pageLayout().fullRectPixels(printer.resolution());
    // The page size is passed in pixels at the printer's resolution, together with whether only
    // the visible part is meant. On true the orientation is simply reversed from what the printer
    // has now.
    if (actief->PaginaDraaien(naam == "PrintScreenDlg", pagina.width(), pagina.height(), printer.resolution()))
      printer.setPageOrientation(printer.pageLayout().orientation() == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                                             : QPageLayout::Portrait);
  }
  const bool selectie = actief && actief->SomeSelected();
  printer.setPrintRange(selectie ? QPrinter::Selection : QPrinter::AllPages);
  const bool gekozen = ChoosePrinter(printer, this, [&](QPrintDialog& d) {
    d.setWindowTitle(QT(naam == "PrintDlg" ? "Afdrukken" : naam == "PrintPreviewDlg" ? "Afdrukvoorbeeld"
                                                                                      : "Scherm afdrukken"));
    // Printing a selection can be chosen only when something is selected, and a page range only
    // for PrintDlg. The number of sheets is kept at 1 or more, so an empty network still gives the
    // dialog a valid range.
    d.setOption(QAbstractPrintDialog::PrintSelection, selectie);
    d.setOption(QAbstractPrintDialog::PrintPageRange, naam == "PrintDlg");
    if (actief && naam == "PrintDlg") {
      d.setMinMax(1, std::max(1, actief->NotDeletedSheets()));
      d.setFromTo(1, std::max(1, actief->NotDeletedSheets()));
    }
  });
  if (!gekozen || !actief) return;
  TNetwerkOpdracht o;
  // The printer is a local object of this method, so the command must be done with it before
  // Commando returns and may not keep the pointer.
  o.Printer = &printer;
  o.QuickStart = false;
  const bool heleBlad = printer.printRange() != QPrinter::Selection;
  if (naam == "PrintDlg") {
    o.Commando = TNetwerkCommando::MPlotNetwerk;
    // Pages 2 to 4 give the numbers 2 and 4; without a page range both are 0. Vlag stays true with
    // a page range and is false only for a selection, whereas in the other two cases it is true
    // only for all pages.
    if (printer.printRange() == QPrinter::PageRange) o.Getallen = {printer.fromPage(), printer.toPage()};
    else o.Getallen = {0, 0};
    o.Vlag = heleBlad;
  } else {
    o.Commando = naam == "PrintPreviewDlg" ? TNetwerkCommando::MPlotPreview : TNetwerkCommando::MPrintScreen;
    o.Vlag = printer.printRange() == QPrinter::AllPages;
    o.QuickStart.reset();
  }
  Doorsturen(o);
}

void TKardonForm::BestandActie(std::string_view n, int32_t /*tag*/) {
  TFileChoice c;
  TNetwerkOpdracht o;
  bool opslaan = false;
  if (n == "FileImporterenAction" || n == "EditGelijktijdigheidUitBestandAction") {
    c.DefaultExt = "xlsx";
    c.Filter = "Excel-bestanden (*.xls; *.xlsx; *.xlsm; *.xlsb)|*.xls;*.xlsx;*.xlsm;*.xlsb";
    c.Title = n == "FileImporterenAction" ? Vertaal("Open importbestand") : Vertaal("Open bestand");
    o.Commando = n == "FileImporterenAction" ? TNetwerkCommando::MImporteer
                                             : TNetwerkCommando::MEditGelijktijdigheidUitBestand;
  } else if (n == "EditRestore") {
    c.DefaultExt = "wnf";
    c.Filter = Vertaal("Wexa-netwerkbestandjes (*.wnf)|*.wnf");
    c.Title = Vertaal("Open netwerkfragment");
    c.InitialDir = magazijnMap_;
    o.Commando = TNetwerkCommando::MEditRestore;
    o.LinkerKnop = true;
  } else if (n == "BerekenenMacroAction") {
    c.DefaultExt = "wmc";
    c.Filter = Vertaal("Wexa macrobestanden (*.wmc)|*.wmc");
    c.Title = Vertaal("Voer macro uit");
    c.InitialDir = macroMap_;
    o.Commando = TNetwerkCommando::MMacro;
  } else if (n == "ResultatenOpslaanAction" || n == "ResultatenOpenenAction") {
    c.DefaultExt = "wrf";
    c.Filter = "Wexa-resultatenbestand (*.wrf)|*.wrf";
    opslaan = n == "ResultatenOpslaanAction";
    c.Title = Vertaal(opslaan ? "Resultaten opslaan" : "Resultaten inlezen");
    o.Commando = opslaan ? TNetwerkCommando::MResultatenOpslaan : TNetwerkCommando::MResultatenOpenen;
  } else {
    c.DefaultExt = "ffn";
    c.Filter = "*.ffn|*.ffn";
    c.Title = Vertaal("Open foutbestand");
    c.InitialDir = ProgramOptions ? ProgramOptions->KR5_WachtRoot : std::string();
    o.Commando = TNetwerkCommando::MFoutplaatsLokalisatie;
    o.QuickStart = false;
    o.Getallen = {1};
  }
  std::string gekozen;
  if (opslaan) {
    if (!UI().ChooseSaveFile(c, gekozen)) return;
  } else {
    std::vector<std::string> paden;
    if (!UI().ChooseOpenFile(c, paden) || paden.empty()) return;
    gekozen = paden.front();
  }
  // Of the start folders used here only the one for macros follows the user's choice; the one for
  // fragments stays as the options set it.
  if (n == "BerekenenMacroAction") macroMap_ = MapVan(gekozen);
  o.Bestanden = {gekozen};
  Doorsturen(o);
}

void TKardonForm::Opties() {
  if (!ProgramOptions) return;
  if (!opties_) {
    TBusyScope busy;
    opties_ = new TOptiesForm(this);
  }
  opties_->Setup();
  // Taken before the dialog runs, because the dialog changes the options themselves and the old
  // folders could not be found afterwards.
  const TOptieMappen voor = HuidigeOptieMappen();
  if (opties_->exec() != QDialog::Accepted) return;
  TOptieWijziging w;
  w.TypeItemsChanged = opties_->TypeItemsChanged;
  w.ResultColorsChanged = opties_->ResultColorsChanged;
  w.DefaultObjectsChanged = opties_->DefaultObjectsChanged || opties_->CalcChanged;
  ApplyOptions();
  NaOptiesDialoog(Haken(), voor, w);
  const TOptieMappen na = HuidigeOptieMappen();
  // Only a folder that was changed in the options replaces the remembered one. If the user had
  // browsed from folder A to folder B and left A in the options, the next file dialog still opens
  // in B.
  if (na.NetwerkMap != voor.NetwerkMap) openMap_ = na.NetwerkMap;
  if (na.MagazijnMap != voor.MagazijnMap) magazijnMap_ = na.MagazijnMap;
  if (na.MacroMap != voor.MacroMap) macroMap_ = na.MacroMap;
  Ververs();
}

// Turns a gallery choice into an opdracht. The items are read from staat_, the same state the
// ribbon was given, so the index fits them. The two option set galleries come first because they
// work without a network; everything after them needs an active window.
void TKardonForm::OnGalerij(TRibbonElement e, int index) {
  if (e == TRibbonElement::DefOptiebestandSelecteren || e == TRibbonElement::DefOptiebestandVerwijderen) {
    const auto& items = staat_.Element(e).Items;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    const std::string naam = items[static_cast<size_t>(index)].Soort == 1 ? items[static_cast<size_t>(index)].Label
                                                                          : std::string();
    if (e == TRibbonElement::DefOptiebestandSelecteren) {
      KiesOptieSet(Haken(), naam);
      if (!UnconvertedCostsCurrency.empty()) UnconvertedCostsCurrency.clear();
      ApplyOptions();
    } else {
      VerwijderOptieSet(StartFolder, naam);
    }
    Ververs();
    return;
  }
  if (!ActiefVenster()) return;
  TNetwerkOpdracht o;
  using C = TNetwerkCommando;
  const auto& items = staat_.Element(e).Items;
  // Null when the index points at no item. Some galleries then stop, others work from the index
  // alone, and for ModeResult it means the mode itself was chosen.
  const TGalerijItem* item = index >= 0 && static_cast<size_t>(index) < items.size() ? &items[static_cast<size_t>(index)]
                                                                                     : nullptr;
  switch (e) {
    case TRibbonElement::Omtrek:
      if (!item) return;
      // Category 1 is a line thickness. Otherwise Soort is the colour itself, and a negative value
      // opens the colour dialog.
      if (item->Categorie == 1) {
        o.Commando = C::MEditDikte;
        o.Getallen = {item->Soort};
      } else if (item->Soort < 0) {
        QColorDialog d(this);
        for (int i = 0; i < CustomColors.Count() && i < QColorDialog::customCount(); ++i) {
          bool ok = false;
          const uint v = QString::fromStdString(CustomColors.ValueFromIndex(i)).toUInt(&ok, 16);
          // An entry that is not a hexadecimal number is skipped and leaves that place in the
          // dialog as it was.
          if (ok) QColorDialog::setCustomColor(i, QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF));
        }
        if (d.exec() != QDialog::Accepted) return;
        CustomColors.Clear();
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
          const QColor k = QColorDialog::customColor(i);
          // Stored with red in the lowest byte: orange with red 255, green 128 and blue 0 in the
          // first place becomes "ColorA=80FF", and the loop above reads it back in the same way.
          // The list is replaced only after the dialog was accepted, so cancelling keeps the old
          // colours.
          CustomColors.Add("Color" + std::string(1, static_cast<char>('A' + i)) + "=" +
                           QString::number(k.red() | (k.green() << 8) | (k.blue() << 16), 16).toUpper().toStdString());
        }
        const QColor k = d.selectedColor();
        o.Commando = C::MEditKleur;
        o.Getallen = {k.red() | (k.green() << 8) | (k.blue() << 16)};
      } else {
        o.Commando = C::MEditKleur;
        o.Getallen = {item->Soort};
      }
      break;
    case TRibbonElement::Grootte:
      o.Commando = C::MEditGrootte;
      // The command counts sizes from 1, so the first item, index 0, sends 1.
      o.Getallen = {index + 1};
      break;
    case TRibbonElement::Tekst:
      if (!item) return;
      if (item->Categorie == 0) {
        o.Commando = C::MEditTekstGrootte;
        o.Getallen = {item->Soort};
      } else if (item->Categorie == 4) {
        o.Commando = C::MEditGeenTekst;
        o.Vlag = item->Soort == 0;
      } else {
        o.Commando = C::MEditTekstStijl;
        o.Getallen = {item->Categorie, item->Soort};
      }
      break;
    case TRibbonElement::Jaar:
    case TRibbonElement::Variant:
    case TRibbonElement::Scenario:
    case TRibbonElement::VariatieDatum:
      if (index < 0) return;
      o.Commando = e == TRibbonElement::Jaar      ? C::MKiesJaar
                   : e == TRibbonElement::Variant ? C::MKiesVariant
                   : e == TRibbonElement::Scenario ? C::MKiesScenario
                                                   : C::MKiesVariatietijd;
      o.Getallen = {index};
      break;
    case TRibbonElement::View:
      if (index < 0) return;
      // The first item has a command of its own without a number; the items after it send their
      // index, so the second one sends 1.
      if (index == 0) o.Commando = C::MViewLaagspanningsView;
      else {
        o.Commando = C::MViewView;
        o.Getallen = {index};
      }
      break;
    case TRibbonElement::EditModeKleur:
    case TRibbonElement::EditModeStijl:
    case TRibbonElement::EditModeSymbool:
    case TRibbonElement::ResultModeKleur:
    case TRibbonElement::ResultModeStijl:
    case TRibbonElement::ResultModeSymbool: {
      if (index < 0) return;
      // Indexed by the distance from EditModeKleur, so these six elements must stay consecutive
      // and in this order in the enum. EditModeSymbool, the third, gives 3 and ResultModeKleur,
      // the fourth, gives 11; the chosen index follows as the second number.
      static constexpr int32_t kKeuze[] = {1, 2, 3, 11, 12, 13};
      o.Commando = C::MDisplayAanpassen;
      o.Getallen = {kKeuze[static_cast<int>(e) - static_cast<int>(TRibbonElement::EditModeKleur)], index};
      break;
    }
    case TRibbonElement::ModeResult:
      if (!item) {
        o.Commando = C::MResultMode;
      } else {
        const int32_t code = ResultaatCodeVanItem(*item);
        // Code 0 means the item stands for no result to show, so nothing is sent.
        if (code == 0) return;
        o.Commando = C::MResultModeSelect;
        o.Getallen = {code};
      }
      break;
    default:
      return;
  }
  Doorsturen(o);
}

void TKardonForm::OnToggle(TRibbonElement e, bool aan) {
  if (!aan) {
    // Edit mode is left only by choosing result mode, and the other way round.
    Ververs();
    return;
  }
  TNetwerkOpdracht o;
  o.Commando = e == TRibbonElement::ModeEdit ? TNetwerkCommando::MEditMode : TNetwerkCommando::MResultMode;
  Doorsturen(o);
}

void TKardonForm::OnRecent(int index) {
  if (index < 0 || static_cast<size_t>(index) >= RecentNetworks.size()) return;
  // A copy, not a reference: opening a network updates the list of recent networks, which could
  // move or remove the entry while its name is still in use.
  const std::string bestand = RecentNetworks[static_cast<size_t>(index)].FileNaam;
  // For a missing file the user is asked first; with Ignore it is opened all the same, and any
  // other answer stops here.
  if (!FileExists(PathFromUtf8(bestand)) &&
      UI().MessageDlg(Vertaal("Netwerkbestand") + " " + bestand + " " + Vertaal("bestaat niet."), TMsgDlgType::mtError,
                      mbCancel | mbIgnore) != mrIgnore)
    return;
  OpenNetwerk(bestand, 1);
}

void TKardonForm::Help(int32_t context) {
  // The pages of the language the texts speak.
  const std::string pagina = HelpPagina(TekstTaal(taal_), ProgramDataFolder(), context);
  if (pagina.empty()) {
    UI().MessageDlg(Vertaal("Er is geen helpbestand gevonden."), TMsgDlgType::mtInformation, mbOK);
    return;
  }
  OpenHelpPagina(pagina);
}

void OpenHelpPagina(const std::string& pagina) {
  // The page name is captured by value, so the message still has it if the callback runs after
  // this function has returned.
  OpenOpBureaublad(pagina, [pagina] {
    UI().MessageDlg(Vertaal("Er is geen programma gevonden om de help te tonen. Het helpbestand staat in") + " " + pagina,
                    TMsgDlgType::mtInformation, mbOK);
  });
}

void TKardonForm::OpenWebAdres(const std::string& adres) {
  if (adres.empty()) return;
  const QUrl url(QS(adres), QUrl::StrictMode);
  // Only a well-formed https address goes to the browser; any other scheme is dropped without a
  // message. QUrl gives the scheme in lower case, so "HTTPS" passes too.
  if (url.isValid() && url.scheme() == "https") QDesktopServices::openUrl(url);
}

}  // namespace wexa
