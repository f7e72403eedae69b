#include "gui/network/fnetwerk.h"
#include "gui/network/schakelmenu.h"
#include "gui/network/afdrukorientatie.h"
#include "gui/editors/objectdialogen.h"

#include "gui/network/fpatroongrafiek.h"
#include "gui/print/bladafbeelding.h"
#include "gui/network/combikoppeling.h"

#include <functional>

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtGui/QWheelEvent>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGestureEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPinchGesture>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include "core/drawing/tekstblok.h"
#include "core/exchange/kaartbladen.h"
#include "core/model/netwerk.h"
#include "core/windows/main/actiecatalogus.h"
#include "core/windows/main/doorsturing.h"
#include "core/windows/main/hoofdvenster.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/windows/network/bladdiensten.h"
#include "core/model/calccontrol.h"
#include "core/model/options.h"
#include "gui/calc/faanrakingsveiligheid.h"
#include "gui/calc/fharmonischen.h"
#include "gui/calc/fkortsluiting.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/calc/fprelf.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/main/fkardon.h"
#include "gui/main/fmemo.h"
#include "gui/main/fzoomview.h"
#include "gui/print/afdrukken.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// How long the hand-over to the mail program may take before it counts as done: xdg-email
// returns once the mail program has the message, but some mail programs keep it waiting for
// as long as they run.
constexpr int kMailWachttijdMs = 10000;

// Hands the message to the desktop's mail program through xdg-email, started with an argument
// list (no shell). True only when xdg-email reports success, or is still busy with a mail
// program that has the message open; false when there is no xdg-email, it cannot start, or
// it ends with a failure (no mail program found among them).
bool StartMail(const std::string& onderwerp, const std::string& tekst, const std::string& bijlage) {
  const QString programma = QStandardPaths::findExecutable("xdg-email");
  if (programma.isEmpty()) return false;
  // xdg-email writes every line end of the body as CR LF itself: it gets bare line feeds.
  QString body = QS(tekst);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto* proces = new QProcess;
  proces->setProcessChannelMode(QProcess::ForwardedChannels);
  proces->setInputChannelMode(QProcess::ForwardedInputChannel);
  proces->start(programma, {"--utf8", "--subject", QS(onderwerp), "--body", body, "--attach", QS(bijlage)});
  if (!proces->waitForStarted()) {
    delete proces;
    return false;
  }
  TBusyScope bezig;
  if (!proces->waitForFinished(kMailWachttijdMs)) {
    // The mail program is open with the message and goes its own way; the process object goes
    // when it ends (never killing it).
    QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    return true;
  }
  const bool goed = proces->exitStatus() == QProcess::NormalExit && proces->exitCode() == 0;
  delete proces;
  return goed;
}

TMuisKnop KnopVan(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMuisKnop::Rechts;
    case Qt::MiddleButton: return TMuisKnop::Midden;
    default: return TMuisKnop::Links;
  }
}

TToetsen ToetsenVan(Qt::KeyboardModifiers m) {
  return {.Shift = m.testFlag(Qt::ShiftModifier), .Ctrl = m.testFlag(Qt::ControlModifier),
          .Alt = m.testFlag(Qt::AltModifier)};
}

TToets ToetsVan(int key) {
  switch (key) {
    case Qt::Key_F5: return TToets::F5;
    case Qt::Key_1: return TToets::Cijfer1;
    case Qt::Key_2: return TToets::Cijfer2;
    case Qt::Key_3: return TToets::Cijfer3;
    case Qt::Key_4: return TToets::Cijfer4;
    case Qt::Key_PageUp: return TToets::PageUp;
    case Qt::Key_PageDown: return TToets::PageDown;
    case Qt::Key_Up: return TToets::Omhoog;
    case Qt::Key_Down: return TToets::Omlaag;
    case Qt::Key_Left: return TToets::Links;
    case Qt::Key_Right: return TToets::Rechts;
    case Qt::Key_Minus: return TToets::Min;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return TToets::Is;
    case Qt::Key_0: return TToets::Nul;
    default: return TToets::Anders;
  }
}

int32_t Px(double v) { return static_cast<int32_t>(std::lround(v)); }

// Paints the pages on a device that takes new pages: a printer or a PDF writer.
template <class TApparaat>
bool TekenPaginas(TNetwerkVenster& v, TApparaat& apparaat, const std::vector<TAfdrukPagina>& paginas, bool kleur,
                  std::string& melding, const std::function<void(size_t)>& voorPagina = {}) {
  QPainter painter;
  // Before each page its layout may change (the page turned for its sheet).
  if (voorPagina && !paginas.empty()) voorPagina(0);
  if (!painter.begin(&apparaat)) {
    melding = Vertaal("Het apparaat kan niet beschreven worden.");
    return false;
  }
  const int32_t dpi = apparaat.logicalDpiY();
  for (size_t i = 0; i < paginas.size(); ++i) {
    if (i > 0 && voorPagina) voorPagina(i);
    const int32_t breedte = apparaat.width(), hoogte = apparaat.height();
    if (i > 0 && !apparaat.newPage()) {
      melding = Vertaal("Er kon geen nieuwe pagina gemaakt worden.");
      painter.end();
      return false;
    }
    painter.fillRect(0, 0, breedte, hoogte, Qt::white);
    TQtCanvas canvas(painter, PrintFontDpi);
    v.TekenPagina(canvas, paginas[i], breedte, hoogte, dpi, kleur);
  }
  return painter.end();
}

// The calculations' settings dialogs, made for each run: the control records carry what a
// dialog showed last time.
void KoppelRekendialogen(TRekenDiensten& r, QWidget* ouder) {
  r.LoadflowDialoog = [ouder](TLF9Control& c, const TNetwerk& n) {
    TPreLFForm f(ouder);
    f.Setup(c, n);
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(c);
    return true;
  };
  r.KortsluitDialoog = [ouder](TKRTControl& c, const TNetwerk&, const TKardonObject* enkel) {
    auto toon = [&c](auto& f) {
      f.Setup(c);
      if (f.exec() != QDialog::Accepted) return false;
      f.Getout(c);
      return true;
    };
    if (enkel) {
      TSingleNodeKortsluitingForm f(ouder);
      return toon(f);
    }
    TMultiNodeKortsluitingForm f(ouder);
    return toon(f);
  };
  r.AanrakingDialoog = [ouder](TWexaControl& c, const TNetwerk&, bool wandelend) {
    if (!ProgramOptions) return true;
    TAardingsveiligheidsForm f(ouder);
    f.Setup(c, wandelend, *ProgramOptions);
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(c);
    return true;
  };
  r.SpanningsvastheidDialoog = [ouder](TSVControl& c, const TNetwerk&) {
    TSpanningsvastheidForm f(ouder);
    f.Setup(c, ProgramOptions ? ProgramOptions->Calc : TCalculationOptions{});
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(c);
    return true;
  };
  r.NetbelastingDialoog = [ouder](TLSControl& c, const TNetwerk&, int32_t plan) {
    TPreLSForm f(ouder);
    f.Setup(c, plan);
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(c);
    return true;
  };
  r.HarmonischenDialoog = [ouder](THarmLFControl& c, const TNetwerk&) {
    THarmonischenLoadflowForm f(ouder);
    f.SetUp(c);
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(c);
    return true;
  };
  r.NettoetsDialoog = [ouder](TNetwerk& n, const TSheet* sheet, std::string& ean, std::string& waarde, bool& opw) {
    TNettoetsForm f(ouder);
    f.Setup(&n, sheet);
    if (f.exec() != QDialog::Accepted) return false;
    f.GetOut(ean, waarde, opw);
    return true;
  };
}

}  // namespace

// ---- The drawing area ----

TNetwerkTekening::TNetwerkTekening(TNetwerkVenster& venster, QWidget* parent)
    : QWidget(parent), venster_(venster), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setObjectName("NetwerkTekening");
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 150);
  grabGesture(Qt::PinchGesture);
}

void TNetwerkTekening::VolgBand() {
  TRect r{};
  if (venster_.RubberBand(r)) {
    band_->setGeometry(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)).normalized());
    band_->show();
  } else {
    band_->hide();
  }
}

void TNetwerkTekening::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  TQtCanvas canvas(painter);
  venster_.DrawNetwork(canvas);
}

void TNetwerkTekening::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  venster_.SetDrawingSize(width(), height());
}

void TNetwerkTekening::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPointF p = event->position();
  venster_.FormMouseDown(KnopVan(event->button()), ToetsenVan(event->modifiers()), Px(p.x()), Px(p.y()));
  VolgBand();
}

void TNetwerkTekening::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  venster_.FormMouseMove(ToetsenVan(event->modifiers()), Px(p.x()), Px(p.y()));
  VolgBand();
}

void TNetwerkTekening::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  venster_.FormMouseUp(KnopVan(event->button()), ToetsenVan(event->modifiers()), Px(p.x()), Px(p.y()));
  VolgBand();
}

void TNetwerkTekening::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (event->button() == Qt::LeftButton)
    venster_.FormDblClick(ToetsenVan(event->modifiers()), Px(p.x()), Px(p.y()));
  VolgBand();
}

void TNetwerkTekening::wheelEvent(QWheelEvent* event) {
  const QPointF p = event->position();
  if (venster_.FormMouseWheel(ToetsenVan(event->modifiers()), event->angleDelta().y(), Px(p.x()), Px(p.y())))
    event->accept();
  else
    QWidget::wheelEvent(event);
}

void TNetwerkTekening::keyPressEvent(QKeyEvent* event) {
  if (!venster_.FormKeyDown(ToetsVan(event->key()), ToetsenVan(event->modifiers()))) QWidget::keyPressEvent(event);
}

bool TNetwerkTekening::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    auto* g = static_cast<QGestureEvent*>(event);
    if (auto* pinch = static_cast<QPinchGesture*>(g->gesture(Qt::PinchGesture))) {
      const QPointF c = mapFromGlobal(pinch->centerPoint());
      // The gesture reports a scale; the logic wants a finger distance: any base will do.
      venster_.ZoomGesture(c.x(), c.y(), 100.0 * pinch->totalScaleFactor(), pinch->state() == Qt::GestureStarted);
      g->accept(pinch);
      return true;
    }
  }
  return QWidget::event(event);
}

// ---- The window ----

TNetwerkForm::TNetwerkForm(TKardonForm* main, QWidget* parent)
    : QWidget(parent), main_(main), venster_(std::make_unique<TNetwerkVenster>()) {
  setObjectName("Netwerkform");
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  tekening_ = new TNetwerkTekening(*venster_, this);
  lay->addWidget(tekening_, 1);
  bladen_ = new QTabBar(this);
  bladen_->setObjectName("TabControl");
  bladen_->setShape(QTabBar::RoundedSouth);
  bladen_->setExpanding(false);
  bladen_->setContextMenuPolicy(Qt::CustomContextMenu);
  lay->addWidget(bladen_);
  randTimer_ = new QTimer(this);
  randTimer_->setInterval(50);
  backupTimer_ = new QTimer(this);
  monitorTimer_ = new QTimer(this);
  monitorTimer_->setInterval(TNetwerkVenster::MonitorIntervalMs);

  TNetwerkVenster& v = *venster_;
  v.Blad = StandaardBladDiensten();
  // The property dialog of the object's kind.
  v.Dialogen.EditObject = [this](TNetwerk& n, TKardonObject& o, TKardonObjectPresentatie* p, bool editable, bool&) {
    return BewerkObject(this, n, o, p, editable);
  };
  if (main_) KoppelRekendialogen(v.Rekenen, main_);
  if (main_) KoppelCombiDialogen(v.Combi, main_);
  TVensterOmgeving& o = v.Omgeving;
  o.Herteken = [this] {
    VolgBladen();
    tekening_->update();
  };
  // Called on the thread that lays the texts out: the window logic takes the finished layout in
  // and the drawing, and the zoom window where it shows it, are painted anew on their own
  // thread. The layouts end with the window logic, before the drawing goes, and the call dies
  // with the drawing.
  o.TekstenKlaar = [this, tekening = tekening_] {
    QMetaObject::invokeMethod(
        tekening,
        [this, tekening] {
          venster_->TekstenGereed();
          tekening->update();
          if (TZoomViewForm* zoom = main_ ? main_->ZoomVenster() : nullptr; zoom && zoom->isVisible()) zoom->update();
        },
        Qt::QueuedConnection);
  };
  o.StatusPanel = [this](int32_t panel, const std::string& tekst) {
    if (main_) main_->ZetStatusPanel(panel, tekst);
  };
  // Only the active window's shows; another's is taken up when it becomes the active one.
  o.BlijvendeMelding = [this](const std::string& tekst) {
    if (main_ && main_->ActiefVenster() == venster_.get()) main_->ZetBlijvendeMelding(tekst);
  };
  o.StatusNu = [this] {
    if (main_) main_->StatusPanel(MeldingStatusPanel)->repaint();
  };
  o.Ververs = [this] {
    VolgBladen();
    if (main_) main_->Ververs();
    TerugNaarBlad();
  };
  o.RecentNetwerk = [](const std::string& bestand) { UpdateRecentNetwerken(RecentNetworks, bestand); };
  o.CaptionGezet = [this](const std::string& caption) { setWindowTitle(QS(caption)); };
  o.ToonTekst = [this](const std::string& caption, const TStringList& lines) {
    if (main_ && main_->MemoForm) main_->MemoForm->ShowStrings(caption, lines);
  };
  o.BewerkTekst = [this](const std::string& caption, TStringList& lines, const std::string& bevestig) {
    if (!main_ || !main_->MemoForm) return false;
    return main_->MemoForm->EditStringList(caption, bevestig, lines);
  };
  // What is pending is painted before a long run; no other event runs meanwhile.
  o.Verwerk = [this] { tekening_->repaint(); };
  o.RandScrollen = [this](bool aan) {
    if (aan) randTimer_->start();
    else randTimer_->stop();
  };
  o.Hint = [this](const std::string& tekst) {
    tekening_->setToolTip(QS(tekst));
    if (tekst.empty()) QToolTip::hideText();
  };
  o.ContextMenu = [this](int32_t x, int32_t y) { ToonContextMenu(x, y); };
  o.ZoomVenster = [this](TPoint w) {
    if (TZoomViewForm* zoom = main_ ? main_->ZoomVenster() : nullptr; zoom && zoom->isVisible())
      zoom->DrawNetwork(venster_.get(), w.X, w.Y);
  };
  // Told while the window logic is being destroyed: the pointer is compared, never followed.
  o.ZoomVensterWeg = [this, weg = venster_.get()] {
    if (TZoomViewForm* zoom = main_ ? main_->ZoomVenster() : nullptr) zoom->Vergeet(weg);
  };
  // Only the clipboard gets the picture: no file is left behind in a shared folder. The copy is
  // a command of the window's thread: its picture has the texts where the screen shows them.
  o.KopieerPlaatje = [](const TNetwerk& n, const TSheet& sheet, bool resultMode, TWexaView view) {
    const int32_t grootte = ProgramOptions && ProgramOptions->KopieGrootte > 0 ? ProgramOptions->KopieGrootte : 1000;
    CopySheetAsMetafile(grootte, n, sheet, false, resultMode, view, TTextsOf::Shown, std::string());
  };
  o.OptiesToegepast = [this] { ZetBackupTimer(); };
  o.PatroonGrafiek = [this] {
    if (!grafiek_) grafiek_ = new TPatroonGrafiekForm(this);
    grafiek_->SetUp(&venster_->Net(), venster_->ActiveSheet);
    grafiek_->Bouw();
    grafiek_->exec();
  };
  o.MonitorTimer = [this](bool aan) {
    if (aan) monitorTimer_->start();
    else monitorTimer_->stop();
  };
  // The exports' PDF writer, each page painted by the window in its own mode.
  o.SchrijfPdf = [this](const std::string& bestand, const std::vector<TAfdrukPagina>& paginas, std::string& melding) {
    // The window caption is the file name without its folders: a PDF handed on carries no path.
    const std::string titel = venster_->Caption();
    return WritePdfPages(bestand, titel, paginas.size(),
                         [&](TCanvas& c, size_t i, int32_t breedte, int32_t hoogte, int32_t dpi) {
                           venster_->TekenPagina(c, paginas[i], breedte, hoogte, dpi, true);
                         },
                         melding);
  };
  o.Afdrukken = [this](void* printer, const std::vector<TAfdrukPagina>& paginas, std::string& melding) {
    auto* p = static_cast<QPrinter*>(printer);
    if (!p) return false;
    p->setDocName(windowTitle());
    // With automatic orientation each page is turned when its sheet fits larger so; the
    // printer's own orientation comes back afterwards.
    const QPageLayout::Orientation eigen = p->pageLayout().orientation();
    std::function<void(size_t)> draai;
    if (ProgramOptions && ProgramOptions->Plot_AutoOrientatie)
      draai = [this, p, &paginas](size_t i) { KiesPaginaOrientatie(*venster_, *p, paginas[i]); };
    UsePrintResolution(*p);
    const bool ok = PrintOnChosenPrinter(
        *p, [&](QPrinter& op) { return TekenPaginas(*venster_, op, paginas, op.colorMode() == QPrinter::Color, melding, draai); },
        melding);
    p->setPageOrientation(eigen);
    return ok;
  };
  // The preview and the window's view on paper, the printer's own orientation back afterwards.
  o.Afdrukvoorbeeld = [this](void* printer, const std::vector<TAfdrukPagina>& paginas, std::string&) {
    auto* p = static_cast<QPrinter*>(printer);
    if (!p || paginas.empty() || !paginas.front().Sheet) return false;
    const TAfdrukPagina& pagina = paginas.front();
    const QPageLayout::Orientation eigen = p->pageLayout().orientation();
    if (ProgramOptions && ProgramOptions->Plot_AutoOrientatie) KiesPaginaOrientatie(*venster_, *p, pagina);
    // The preview's print button prints through PrintOnChosenPrinter.
    PrintPreview(this, *p, venster_->Net(), *pagina.Sheet, pagina.Resultaat, pagina.HeleBlad, pagina.Resultaat != bGeen,
                 venster_->WexaView, windowTitle());
    p->setPageOrientation(eigen);
    return true;
  };
  o.PrintScherm = [this](void* printer, const TRect& deel, bool heleBlad, std::string& melding) {
    auto* p = static_cast<QPrinter*>(printer);
    if (!p || !venster_->ActiveSheet) return false;
    const QPageLayout::Orientation eigen = p->pageLayout().orientation();
    if (ProgramOptions && ProgramOptions->Plot_AutoOrientatie) KiesSchermOrientatie(*p, deel);
    const bool ok = PrintOnChosenPrinter(
        *p,
        [&](QPrinter& op) {
          return PrintScreenOnPrinter(op, venster_->Net(), *venster_->ActiveSheet, deel, venster_->WexaView,
                                      venster_->NetwerkMode == nmResult, heleBlad, windowTitle());
        },
        melding);
    p->setPageOrientation(eigen);
    return ok;
  };
  o.Mail = StartMail;
  connect(randTimer_, &QTimer::timeout, this, [this] { venster_->BorderScrollTick(); });
  connect(monitorTimer_, &QTimer::timeout, this, [this] { venster_->MonitorTimerTimer(); });
  connect(backupTimer_, &QTimer::timeout, this, [this] {
    venster_->BackupTimerTimer();
    ZetBackupTimer();
  });
  connect(bladen_, &QTabBar::currentChanged, this, [this](int i) {
    if (!bladenVullen_) venster_->SelectTab(i);
  });
  connect(bladen_, &QTabBar::customContextMenuRequested, this, [this](const QPoint& p) {
    const int tab = bladen_->tabAt(p);
    if (tab >= 0 && tab != venster_->TabIndex()) venster_->SelectTab(tab);
    QMenu menu(this);
    QMenu* spring = menu.addMenu(QT("Naar gerelateerd blad gaan"));
    const std::vector<TSheet*> verwant = venster_->RelatedSheets();
    for (TSheet* s : verwant)
      spring->addAction(QS(s->Naam), this, [this, s] { venster_->ShowSheet(s); });
    spring->setEnabled(!verwant.empty());
    menu.addSeparator();
    const int i = venster_->TabIndex(), n = static_cast<int>(venster_->Tabs().size());
    if (i > 0) menu.addAction(QT("Tab verplaatsen naar links") + "\tShift+PgUp", this, [this] {
      venster_->MoveSheetTab(-1);
      VolgBladen();
    });
    if (i >= 0 && i < n - 1) menu.addAction(QT("Tab verplaatsen naar rechts") + "\tShift+PgDn", this, [this] {
      venster_->MoveSheetTab(1);
      VolgBladen();
    });
    menu.exec(bladen_->mapToGlobal(p));
  });
  ZetBackupTimer();
  resize(800, 600);
  // The sheet a file opens with is fitted into the drawing before the window is first shown:
  // the drawing must know its size by then.
  lay->activate();
  venster_->SetDrawingSize(tekening_->width(), tekening_->height());
}

TNetwerkForm::~TNetwerkForm() {
  randTimer_->stop();
  backupTimer_->stop();
  monitorTimer_->stop();
  if (KaartSluit) KaartSluit(venster_.get());
  // The logic's hooks point into this widget: none may run while it goes.
  venster_->Omgeving = {};
  venster_.reset();
}

void TNetwerkForm::VolgBladen() {
  const std::vector<TSheet*>& tabs = venster_->Tabs();
  bool gelijk = bladen_->count() == static_cast<int>(tabs.size());
  for (int i = 0; gelijk && i < bladen_->count(); ++i)
    gelijk = bladen_->tabText(i) == QS(tabs[static_cast<size_t>(i)]->Naam);
  bladenVullen_ = true;
  if (!gelijk) {
    while (bladen_->count() > 0) bladen_->removeTab(0);
    for (const TSheet* s : tabs) bladen_->addTab(QS(s->Naam));
  }
  if (bladen_->currentIndex() != venster_->TabIndex()) bladen_->setCurrentIndex(venster_->TabIndex());
  bladenVullen_ = false;
}

void TNetwerkForm::TerugNaarBlad() {
  // After a command, its confirmation or its dialog the keys go to the sheet again (undo,
  // the arrows, PgUp), unless the user is typing in a field of the main window.
  if (!isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  if (!window()->isActiveWindow()) return;
  QWidget* f = QApplication::focusWidget();
  const bool typt = f && (f->inherits("QLineEdit") || f->inherits("QAbstractSpinBox") ||
                          f->inherits("QTextEdit") || f->inherits("QPlainTextEdit") ||
                          (f->inherits("QComboBox") && f->property("editable").toBool()));
  if (f == tekening_ || (f && f->window() != window()) || typt) return;
  tekening_->setFocus(Qt::OtherFocusReason);
}

void TNetwerkForm::ToonContextMenu(int32_t x, int32_t y) {
  QMenu menu(this);
  VulContextMenu(menu);
  if (!menu.isEmpty()) menu.exec(tekening_->mapToGlobal(QPoint(x, y)));
}

void TNetwerkForm::VulContextMenu(QMenu& menu) {
  const std::vector<std::string> gedeeldeItems = main_ ? DrawingMenuActions(main_->Staat()) : std::vector<std::string>{};
  for (const std::string& naam : gedeeldeItems) {
    if (naam.empty()) {
      menu.addSeparator();
      continue;
    }
    QAction* gedeeld = main_->Actie(naam);
    // Items of the drawing place what they make at the right click, not at the last left one.
    const int32_t tag = gedeeld->data().toInt();
    const std::string_view eigen = PopupCaption(naam);
    const QString caption = eigen.empty() ? gedeeld->text() : QT(eigen);
    QAction* item = menu.addAction(gedeeld->icon(), caption, this, [this, naam, tag, gedeeld] {
      if (std::optional<TNetwerkOpdracht> o = DoorstuurOpdracht(naam, tag)) {
        o->LinkerKnop = false;
        venster_->Commando(*o);
      } else {
        gedeeld->trigger();
      }
    });
    item->setObjectName(QS(naam));
  }
  VoegSchakelItemsToe(menu, *venster_);
  // The map sheet under the right click, when the sheet has a map-sheet grid there.
  if (const TSheet* blad = venster_->ActiveSheet) {
    const TPoint punt = venster_->WorldMouseRightDown;
    const std::string caption = KaartbladMenuCaption(*blad, punt.X, punt.Y);
    if (!caption.empty()) {
      menu.addSeparator();
      QAction* a = menu.addAction(QS(caption), this, [this, punt] {
        QPrinter printer;
        const bool selectie = venster_->SomeSelected();
        if (!ChoosePrinter(printer, this, [selectie](QPrintDialog& d) {
              d.setWindowTitle(QT("Kaartblad afdrukken"));
              // "Alles" prints every object of the map sheet, "Selectie" only the selected ones.
              d.setOption(QAbstractPrintDialog::PrintSelection, selectie);
              d.setOption(QAbstractPrintDialog::PrintPageRange, false);
              d.setPrintRange(QAbstractPrintDialog::AllPages);
            }))
          return;
        KaartbladAfdrukken(printer, punt, printer.printRange() != QPrinter::Selection);
      });
      a->setObjectName("PMPrintKaartblad");
    }
  }
}

bool TNetwerkForm::KaartbladAfdrukken(QPrinter& printer, TPoint punt, bool alleObjecten) {
  if (!venster_->ActiveSheet) return false;
  TBusyScope busy;
  return PrintOnChosenPrinter(printer, [&](QPrinter& p) {
    return PrintMapSheetOnPrinter(p, venster_->Net(), *venster_->ActiveSheet, punt.X, punt.Y, venster_->WexaView,
                                  venster_->NetwerkMode == nmResult, alleObjecten, windowTitle());
  });
}

void TNetwerkForm::ZetBackupTimer() {
  const int32_t ms = venster_->BackupIntervalMs();
  if (ms <= 0) {
    backupTimer_->stop();
    return;
  }
  if (!backupTimer_->isActive() || backupTimer_->interval() != ms) backupTimer_->start(ms);
}

void TNetwerkForm::closeEvent(QCloseEvent* event) {
  if (venster_->SluitenGoedgekeurd() || venster_->CloseQuery()) event->accept();
  else event->ignore();
}

}  // namespace wexa
