/*
 * A dialog around one plain-text editor that shows lines read only or lets the user edit a string
 * list, with opening, saving and printing of the text. Showing and editing both start in Vul,
 * which loads the text and resets the state left by an earlier use of the same window. A modal
 * edit reaches the caller's list only after the dialog is accepted, while the closing routes that
 * may lose text run through reject. Printing takes its lines from the editor and its font size
 * too, so what the user sets on screen carries over to paper.
 */
#include "gui/main/fmemo.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/model/texthelpers.h"
#include "core/windows/main/memolog.h"
#include "platform/errors.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

// The newline stands between lines and not after the last, so the editor shows no extra empty line
// at the end.
QString Tekst(const TStringList& regels) {
  QStringList l;
  for (const std::string& r : regels.Lines()) l << QString::fromStdString(r);
  return l.join('\n');
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Afronden(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// Each command is one QAction shared by menu, toolbar and buttons, so hiding OKAction and
// CancelAction removes them from menu and toolbar at once; only the button panel and the menu
// title need hiding separately.
TMemoForm::TMemoForm(QWidget* parent) : QDialog(parent) {
  setObjectName("MemoForm");
  setWindowTitle("MemoForm");
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  resize(992, 666);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  menu_ = new QMenuBar(this);
  lay->setMenuBar(menu_);
  auto* balk = new QToolBar(this);
  balk->setIconSize(QSize(16, 16));
  lay->addWidget(balk);
  RichEdit = new QPlainTextEdit(this);
  RichEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit->setTabChangesFocus(false);
  QFont vast("Courier New");
  vast.setStyleHint(QFont::Monospace);
  vast.setPointSize(9);
  RichEdit->setFont(vast);
  // The editor has the focus while the user types and would get Escape and Alt+O first; the filter
  // sees them before it does.
  RichEdit->installEventFilter(this);
  lay->addWidget(RichEdit, 1);
  panel_ = new QWidget(this);
  auto* pl = new QHBoxLayout(panel_);
  pl->addStretch(1);
  auto* okKnop = new QPushButton(QT("OK"), panel_);
  auto* cancelKnop = new QPushButton(QT("Annuleren"), panel_);
  cancelKnop->setProperty("cancelButton", true);
  pl->addWidget(okKnop);
  pl->addWidget(cancelKnop);
  lay->addWidget(panel_);

  // An empty toets leaves the action without a shortcut. Adding the action to the dialog itself
  // lets its shortcut work from the whole window.
  auto maak = [this](const char* caption, const char* hint, const char* toets) {
    auto* a = new QAction(QT(caption), this);
    a->setToolTip(QT(hint));
    if (*toets) a->setShortcut(QKeySequence(toets));
    addAction(a);
    return a;
  };
  QAction* openen = maak("Openen...", "Openen", "Ctrl+O");
  QAction* opslaan = maak("Opslaan als...", "Opslaan als", "");
  QAction* afdrukken = maak("Afdrukken...", "Afdrukken", "Ctrl+P");
  QAction* knippen = maak("Knippen", "Knippen", "Ctrl+X");
  QAction* kopieren = maak("Kopiëren", "Kopiëren", "Ctrl+C");
  QAction* plakken = maak("Plakken", "Plakken", "Ctrl+V");
  DecreaseFontsizeAction = maak("Kleiner", "Tekstgrootte kleiner", "");
  IncreaseFontsizeAction = maak("Groter", "Tekstgrootte groter", "");
  QAction* afsluiten = maak("Afsluiten", "Afsluiten", "");
  OKAction = maak("OK", "OK", "");
  CancelAction = maak("Annuleren", "Annuleren", "");
  // With widget context these shortcuts fire only when a widget holding the action has the focus,
  // so inside the editor Ctrl+X, Ctrl+C and Ctrl+V stay with its own key handling.
  for (QAction* a : {knippen, kopieren, plakken}) a->setShortcutContext(Qt::WidgetShortcut);

  QMenu* bestand = menu_->addMenu(QT("Bestand"));
  bestand->addAction(openen);
  bestand->addAction(opslaan);
  bestand->addSeparator();
  bestand->addAction(afdrukken);
  bestand->addSeparator();
  bestand->addAction(afsluiten);
  QMenu* bewerken = menu_->addMenu(QT("Bewerken"));
  bewerken->addActions({knippen, kopieren, plakken});
  QMenu* letter = menu_->addMenu(QT("Lettertype"));
  letter->addActions({IncreaseFontsizeAction, DecreaseFontsizeAction});
  QMenu* bevestigen = menu_->addMenu(QT("Bevestigen"));
  bevestigen->addActions({OKAction, CancelAction});
  bevestigenMenu_ = bevestigen->menuAction();
  balk->addActions({openen, opslaan});
  balk->addSeparator();
  balk->addAction(afdrukken);
  balk->addSeparator();
  balk->addActions({knippen, kopieren, plakken});
  balk->addSeparator();
  balk->addActions({DecreaseFontsizeAction, IncreaseFontsizeAction});
  balk->addSeparator();
  balk->addActions({OKAction, CancelAction});

  connect(openen, &QAction::triggered, this, &TMemoForm::Openen);
  connect(opslaan, &QAction::triggered, this, &TMemoForm::OpslaanAls);
  connect(afdrukken, &QAction::triggered, this, &TMemoForm::Afdrukken);
  connect(knippen, &QAction::triggered, RichEdit, &QPlainTextEdit::cut);
  connect(kopieren, &QAction::triggered, RichEdit, &QPlainTextEdit::copy);
  connect(plakken, &QAction::triggered, RichEdit, &QPlainTextEdit::paste);
  connect(DecreaseFontsizeAction, &QAction::triggered, this, [this] { Lettergrootte(-1); });
  connect(IncreaseFontsizeAction, &QAction::triggered, this, [this] { Lettergrootte(1); });
  // The call is virtual, so this arrives in TMemoForm::reject and can still ask about changes.
  connect(afsluiten, &QAction::triggered, this, &QDialog::reject);
  connect(OKAction, &QAction::triggered, this, [this] {
    sluitZonderVraag_ = true;
    accept();
  });
  // Calls the base class directly and so skips the question. CancelGedrukt lets a caller tell this
  // button from the other ways of closing, which also end as Rejected.
  connect(CancelAction, &QAction::triggered, this, [this] {
    CancelGedrukt = true;
    sluitZonderVraag_ = true;
    QDialog::reject();
  });
  connect(okKnop, &QPushButton::clicked, OKAction, &QAction::trigger);
  connect(cancelKnop, &QPushButton::clicked, CancelAction, &QAction::trigger);
}

// Margins are in centimetres; PrintLines converts them to printer dots.
void TMemoForm::SetMarges(double boven, double onder, double links, double rechts) {
  PrintMargeBoven = boven;
  PrintMargeOnder = onder;
  PrintMargeLinks = links;
  PrintMargeRechts = rechts;
}

TStringList TMemoForm::Regels() const {
  TStringList l;
  l.SetText(RichEdit->toPlainText().toStdString());
  return l;
}

// metOk chooses between editing a list and only showing lines. The flags at the end must be reset
// for each use: a sluitZonderVraag_ left true by an earlier OK would let the next edit close
// without asking.
void TMemoForm::Vul(const std::string& caption, bool metOk, const TStringList& regels) {
  setWindowTitle(QString::fromStdString(caption));
  OKAction->setVisible(metOk);
  CancelAction->setVisible(metOk);
  bevestigenMenu_->setVisible(metOk);
  panel_->setVisible(metOk);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RichEdit->clear();
  // Shown lines are read only; only an edit of a list (with OK) takes typing.
  RichEdit->setReadOnly(!metOk);
  RichEdit->setPlainText(Tekst(regels));
  QApplication::restoreOverrideCursor();
  QTextCursor c = RichEdit->textCursor();
  c.movePosition(QTextCursor::Start);
  RichEdit->setTextCursor(c);
  RichEdit->document()->setModified(false);
  RichEdit->setFocus();
  CancelGedrukt = false;
  sluitZonderVraag_ = false;
}

// A modeless window returns Rejected at once and keeps its text, since it is still on screen; a
// modal one is emptied after it closes.
int TMemoForm::Toon() {
  if (NietModaal) {
    show();
    return QDialog::Rejected;
  }
  const int r = exec();
  RichEdit->clear();
  return r;
}

// The file is loaded before any widget changes, so a failed load, or an empty file without
// ookLegeFile, leaves the window as it was.
void TMemoForm::ShowFile(const std::string& caption, const std::string& fileNaam, bool ookLegeFile) {
  TStringList regels;
  regels.LoadFromFile(fileNaam);  // throws to the caller
  if (!ookLegeFile && regels.Empty()) return;
  Vul(caption, false, regels);
  Toon();
}

void TMemoForm::ShowStrings(const std::string& caption, const TStringList& strings) {
  Vul(caption, false, strings);
  Toon();
}

// Edits the lines that MemoWeergave makes of lijst, after reporting each fault it found. On
// acceptance MemoNaOk builds the new list from that same view and the edited text; on every other
// outcome lijst stays untouched and the result is false.
bool TMemoForm::EditStringList(const std::string& caption, const std::string& bevestiging, TStringList& lijst) {
  const TMemoWeergave weergave = MemoWeergave(lijst);
  for (const std::string& f : weergave.Fouten)
    QMessageBox::critical(this, windowTitle(), QString::fromStdString(Vertaal(f)));
  Vul(caption, true, weergave.Regels);
  bevestigenMenu_->setText(QString::fromStdString(bevestiging));
  if (NietModaal) {
    show();
    return false;
  }
  const int r = exec();
  // Read before the clear below, which would otherwise leave nothing to store.
  const TStringList bewerkt = Regels();
  RichEdit->clear();
  if (r != QDialog::Accepted) return false;
  lijst = MemoNaOk(weergave, bewerkt);
  return true;
}

// A visible OKAction marks an edit. Cancel keeps the window open with its text, Yes ends as
// Accepted so that EditStringList stores the changes, and No falls through to a plain close.
// Cancel is the default button, so a stray Enter loses nothing.
void TMemoForm::reject() {
  // Closed by the close box, Escape in the text or "Afsluiten": a changed edit asks first.
  if (!sluitZonderVraag_ && OKAction->isVisible() && RichEdit->document()->isModified()) {
    const auto antwoord =
        QMessageBox::question(this, windowTitle(), QT("Wilt u de wijzigingen bewaren?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    if (antwoord == QMessageBox::Cancel) return;
    if (antwoord == QMessageBox::Yes) {
      accept();
      return;
    }
  }
  QDialog::reject();
}

// Escape with the focus outside the editor, say on a button, counts as Cancel and does not ask;
// inside the editor the event filter sends it to reject instead. Without a visible CancelAction
// the base class handles the key.
void TMemoForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !RichEdit->hasFocus() && CancelAction->isVisible()) {
    CancelAction->trigger();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Returning true keeps the key from the editor. Alt+O confirms only while OK is visible, and only
// with no other modifier held.
bool TMemoForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == RichEdit && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k->key() == Qt::Key_O && k->modifiers() == Qt::AltModifier && OKAction->isVisible()) {
      OKAction->trigger();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The test comes before the step, so size 6 still shrinks to 5 and 5 stays: from 9 the user can go
// down four times.
void TMemoForm::Lettergrootte(int delta) {
  QFont f = RichEdit->font();
  if (delta < 0 && f.pointSize() < 6) return;
  f.setPointSize(f.pointSize() + delta);
  RichEdit->setFont(f);
}

void TMemoForm::Openen() {
  const QString bestand =
      QFileDialog::getOpenFileName(this, QT("Openen"), QString(), QT("Tekstbestanden (*.txt)").append(";;*"));
  if (bestand.isEmpty()) return;
  // Loaded into a separate list first, so an error leaves the text in the editor alone.
  TStringList regels;
  try {
    regels.LoadFromFile(bestand.toStdString());
  } catch (const EWexaError& e) {
    QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    return;
  }
  RichEdit->setPlainText(Tekst(regels));
}

void TMemoForm::OpslaanAls() {
  QFileDialog d(this, QT("Opslaan"), QString(), QT("Tekstbestand (*.txt)"));
  d.setAcceptMode(QFileDialog::AcceptSave);
  // Added when the user types a name without an extension: "lijst" becomes "lijst.txt".
  d.setDefaultSuffix("txt");
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
  try {
    // In UTF-8: every character is written as it is.
    (void)Regels().SaveToFile(d.selectedFiles().front().toStdString(), TTextEncoding::Utf8, TLineBreak::Lf);
  } catch (const EWexaError& e) {
    QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
  }
}

// Returns the number of pages, or 0 when the painter cannot start or the margins leave too little
// room.
int TMemoForm::PrintLines(QPrinter& printer, const TStringList& regels) {
  QPainter p;
  if (!p.begin(&printer)) return 0;
  const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
  const QRect pagina = printer.pageLayout().fullRectPixels(printer.resolution());
  // Centimetres to dots by way of millimetres: 2 cm at 600 dpi is 2 * 10 * 600 / 25.4 = 472.4, so
  // 472.
  const int boven = Afronden(PrintMargeBoven * 10 * dpiY / 25.4);
  const int onderGrens = pagina.height() - Afronden(PrintMargeOnder * 10 * dpiY / 25.4);
  const int links = Afronden(PrintMargeLinks * 10 * dpiX / 25.4);
  const int rechtsGrens = pagina.width() - Afronden(PrintMargeRechts * 10 * dpiX / 25.4);
  QFont f(QFontDatabase::families().contains("Courier New") ? "Courier New" : "Courier");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(RichEdit->font().pointSize());
  p.setFont(f);
  // Measured for the printer, so that widths and heights are in its dots and not in screen pixels.
  const QFontMetrics fm(f, &printer);
  const int regelHoogte = Afronden(1.1 * fm.height());
  int paginas = 0;
  // Demands room for more than two lines, which also guarantees that a line fits at the top of
  // every new page. An empty list still counts as one page.
  if (2 * regelHoogte < onderGrens - boven && links < rechtsGrens) {
    paginas = 1;
    int y = boven;
    for (const std::string& r : regels.Lines()) {
      // A line that ends exactly on the limit still fits. With boven 100, onderGrens 430 and a
      // line height of 110, lines stand at 100, 210 and 320, and the fourth starts a new page.
      if (y + regelHoogte > onderGrens) {
        printer.newPage();
        ++paginas;
        y = boven;
      }
      // Cut, never wrapped.
      QString regel = QString::fromStdString(r);
      while (!regel.isEmpty() && fm.horizontalAdvance(regel) > rechtsGrens - links) regel.chop(1);
      // drawText takes the baseline, so the ascent is added to put the top of the line at y.
      p.drawText(links, y + fm.ascent(), regel);
      y += regelHoogte;
    }
  }
  p.end();
  return paginas;
}

void TMemoForm::Afdrukken() {
  QPrinter printer;
  // The print dialog offers the selection only when there is one.
  const bool selectie = RichEdit->textCursor().hasSelection();
  if (!ChoosePrinter(printer, this, [selectie](QPrintDialog& d) {
        d.setOption(QAbstractPrintDialog::PrintSelection, selectie);
      }))
    return;
  TStringList regels;
  if (printer.printRange() == QPrinter::Selection) {
    // Qt separates the lines of a selection with U+2029 instead of a newline; they become ordinary
    // line ends so that SplitOffFirstLine can take them off one by one.
    std::string rest = RichEdit->textCursor().selectedText().replace(QChar(0x2029), "\r\n").toStdString();
    while (!rest.empty()) regels.Add(SplitOffFirstLine(rest));
  } else {
    regels = Regels();
  }
  // A run that yields no pages is reported as false.
  PrintOnChosenPrinter(printer, [&](QPrinter& p) { return PrintLines(p, regels) > 0; });
}

}  // namespace wexa
