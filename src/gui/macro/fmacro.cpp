/*
 * Binds the widgets of the macro window to a TMacroEditor, which reaches the text through four
 * callbacks on the memo. The memo is therefore made first; the highlighter, the callbacks and the
 * snippet list all hang on it. A command calls the editor object and then reads caption and recent
 * files back, so the window follows whatever the user chose or cancelled. A run gets a copy of the
 * hooks, and its result, messages and debug lines go to separate text windows. The snippets are
 * kept outside the widgets, so they outlast a window.
 */
#include "gui/macro/fmacro.h"
#include "gui/print/afdrukbestand.h"

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringListModel>
#include <QtGui/QCloseEvent>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

#include "core/calc/macroberekeningen.h"
#include "core/calc/netbelastingkoppeling.h"
#include "core/editing/koppelingen.h"
#include "core/exchange/netwerkwerkmap.h"
#include "core/macro/macrosyntaxtabellen.h"
#include "core/model/options.h"
#include "core/windows/main/bureaubladbestand.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fmacro_gui {

// fromStdString reads the bytes as UTF-8, so text from core has to be UTF-8.
QString FmQ(const std::string& s) { return QString::fromStdString(s); }
QString FmT(const char* dutch) { return FmQ(Vertaal(dutch)); }

// The style hint lets Qt fall back on another fixed-width font where this one is not installed.
// Indentation by spaces lines up only in such a font.
QFont FmFont() {
  QFont f("Liberation Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(10);
  return f;
}

}  // namespace fmacro_gui

using fmacro_gui::FmFont;
using fmacro_gui::FmQ;
using fmacro_gui::FmT;

// ---- highlighter ----

TMacroHighlighter::TMacroHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  // highlightBlock lowers the case of a word before it looks it up, so an entry in this list
  // matches only when it is in lower case here.
  TStringList words;
  MacroKeywordList(words);
  for (const std::string& w : words.Lines()) keywords_ << FmQ(w);
}

// Qt calls this per line and carries one number from line to line: 1 means that a block comment
// continues below, 0 that it does not. Within a line the keywords are coloured first, then the
// literals, then the comment; setFormat replaces the earlier format, so this order decides which
// colour wins.
void TMacroHighlighter::highlightBlock(const QString& text) {
  QTextCharFormat keyword;
  keyword.setFontWeight(QFont::Bold);
  keyword.setForeground(QColor(0, 0, 160));
  QTextCharFormat comment;
  comment.setForeground(QColor(0, 128, 0));
  comment.setFontItalic(true);
  QTextCharFormat literal;
  literal.setForeground(QColor(160, 0, 0));
  const QString trimmed = text.trimmed();
  // Block comments run from a line beginning with "(*" through a line ending with "*)".
  const bool inBlock = previousBlockState() == 1 || trimmed.startsWith("(*");
  // The line is coloured as a whole. Since the trimmed text is tested, indentation and trailing
  // spaces do not matter: "  (* kort *) " opens and closes on one line and leaves state 0.
  if (inBlock) {
    setFormat(0, static_cast<int>(text.size()), comment);
    setCurrentBlockState(trimmed.endsWith("*)") ? 0 : 1);
    return;
  }
  // The state of an earlier pass stays on a line until it is set again. Without this, a line that
  // once was inside a block comment would keep colouring the lines below it.
  setCurrentBlockState(0);
  static const QRegularExpression word("[A-Za-z_][A-Za-z0-9_]*");
  bool inText = false;
  int commentAt = -1;
  // Looks for the first "//" outside a literal. In "TEXT('a//b') // c" the pair at 7 and 8 is
  // skipped because the apostrophe at 5 opened a literal; the one at 10 closes it, and commentAt
  // becomes 13. A doubled apostrophe toggles twice and so leaves the state as it was.
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') inText = !inText;
    else if (!inText && i > 0 && text[i] == '/' && text[i - 1] == '/') {
      commentAt = i - 1;
      break;
    }
  }
  const int end = commentAt < 0 ? static_cast<int>(text.size()) : commentAt;
  // Searching just the part before the comment keeps keywords inside a comment out of the matches.
  auto it = word.globalMatch(text.left(end));
  while (it.hasNext()) {
    const auto m = it.next();
    if (keywords_.contains(m.captured().toLower())) setFormat(static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength()), keyword);
  }
  // Second pass over the apostrophes, now to colour. The format is set at the closing apostrophe,
  // so a literal still being typed has no colour yet, and a keyword within a closed literal loses
  // its bold face.
  inText = false;
  int start = -1;
  for (int i = 0; i < end; ++i)
    if (text[i] == '\'') {
      if (!inText) start = i;
      else setFormat(start, i - start + 1, literal);
      inText = !inText;
    }
  if (commentAt >= 0) setFormat(commentAt, static_cast<int>(text.size()) - commentAt, comment);
}

// ---- memo ----

TMacroMemo::TMacroMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setFont(FmFont());
  setLineWrapMode(QPlainTextEdit::NoWrap);
  model_ = new QStringListModel(this);
  completer_ = new QCompleter(model_, this);
  // The memo has no completer support of its own: setWidget ties the popup to it, and inserting
  // the chosen entry is left to InsertCompletion.
  completer_->setWidget(this);
  completer_->setCompletionMode(QCompleter::PopupCompletion);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  connect(completer_, qOverload<const QString&>(&QCompleter::activated), this, &TMacroMemo::InsertCompletion);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMacroMemo::ShowHint);
}

// Walks back from the "(" or "." over letters, digits and underscores. For "IF(NODE(" the last
// character is at 7 and the walk stops at 3, which gives "NODE"; "TEXT(k." gives "k". After
// "NODE('K1')." the character before the dot is ")", so the result is empty and no list opens.
QString TMacroMemo::CompletionKind() const {
  const QTextCursor c = textCursor();
  const QString line = c.block().text().left(c.positionInBlock());
  if (line.isEmpty() || (!line.endsWith('(') && !line.endsWith('.'))) return {};
  int i = static_cast<int>(line.size()) - 1;
  int start = i;
  while (start > 0 && (line[start - 1].isLetterOrNumber() || line[start - 1] == '_')) --start;
  return line.mid(start, i - start);
}

void TMacroMemo::keyPressEvent(QKeyEvent* event) {
  if (completer_->popup()->isVisible()) {
    // While the list is open the completer passes keys to the memo first and handles those the
    // memo leaves unaccepted. Ignoring these four lets it choose or close; handling them here
    // would put a line end or a tab in the text instead.
    switch (event->key()) {
      case Qt::Key_Enter: case Qt::Key_Return: case Qt::Key_Escape: case Qt::Key_Tab:
        event->ignore();
        return;
      default: break;
    }
  }
  // The key goes into the text first, because CompletionKind reads the text before the cursor and
  // must see the "(" or "." just typed.
  QPlainTextEdit::keyPressEvent(event);
  // This looks at the cursor's place and not at the key, so moving the cursor to just behind a "("
  // or "." can open the list as well.
  const QString kind = CompletionKind();
  if (kind.isEmpty()) {
    // Keys without text, such as the arrows, leave the list open, and so do letters and digits;
    // another character, such as a space, closes it.
    if (completer_->popup()->isVisible() && !event->text().isEmpty() && !event->text()[0].isLetterOrNumber())
      completer_->popup()->hide();
    return;
  }
  TStringList entries;
  MacroCompletionList(kind.toStdString(), entries);
  if (entries.Empty()) return;
  QStringList list;
  for (const std::string& e : entries.Lines()) list << FmQ(e);
  model_->setStringList(list);
  // An empty prefix makes the completer offer the whole list, whatever an earlier completion used
  // as its filter.
  completer_->setCompletionPrefix({});
  QRect r = cursorRect();
  // complete() takes the popup's width from this rectangle, and the cursor's own is far too
  // narrow, so the widest entry plus the scroll bar is used.
  r.setWidth(completer_->popup()->sizeHintForColumn(0) + completer_->popup()->verticalScrollBar()->sizeHint().width());
  completer_->complete(r);
}

void TMacroMemo::InsertCompletion(const QString& entry) {
  // "property Name: Type" puts Name in the text.
  QString name = entry;
  if (name.startsWith("property ")) name = name.mid(9);
  // For "property U: Double" the nine characters of the prefix are gone by now and the part before
  // the colon is "U". An entry without a colon passes whole.
  name = name.section(':', 0, 0);
  insertPlainText(name);
}

// The hint belongs to the first word of the line, wherever in the line the cursor stands. It runs
// on every cursor move, through the signal connected in the constructor.
void TMacroMemo::ShowHint() {
  const QString line = textCursor().block().text().trimmed();
  static const QRegularExpression head("^([A-Za-z0-9_]+)");
  const auto m = head.match(line);
  if (!m.hasMatch()) return;
  const std::string hint = MacroParameterHint(m.captured(1).toStdString());
  if (hint.empty()) {
    setToolTip({});
    return;
  }
  setToolTip(FmT(hint.c_str()));
  // The cursor also moves when text is set in a window that is not shown; a tip must not pop up
  // then.
  if (isVisible()) QToolTip::showText(mapToGlobal(cursorRect().bottomRight()), toolTip(), this);
}

// ---- code snippets ----

namespace {

// The item's own text is just the caption, so the full snippet needs a role of its own. Dragging
// and SnippetText read this role.
constexpr int SnippetRole = Qt::UserRole + 1;

// The examples the panel starts with.
const char* const exampleSnippets[] = {
    "FOR(NODE, k)\n  TEXT(k.NAME, ' ', k.U)\nEND",
    "LOADFLOW\nFOR(NODE, k)\n  VIEW(k, 'U=', k.U)\nEND",
    "IF(NODE('K1').U, <, 207)\n  TEXT('te lage spanning')\nELSE\n  TEXT('goed')\nEND",
    "SETPQS('k')\nMULTIPLY(LOAD('B1').PL, 1.1)",
    "LOOP(i, 1, 10, 1)\n  WRITE(0, 1, i, 1, i)\nEND",
    "TFOPENFORWRITE(1, 'uitvoer.csv', ';')\nTFWRITELN(1, Network.FILENAME)\nTFCLOSE(1)",
};

// What the list shows of a snippet: its first line that holds text.
QString SnippetCaption(const QString& text) {
  for (const QString& line : text.split('\n')) {
    const QString t = line.trimmed();
    if (!t.isEmpty()) return t;
  }
  return text.trimmed();
}

// The snippets live as long as the program: the one window shows them again on every opening.
QStringList& SessionSnippets() {
  // Filled once, at the first call. The caller gets a reference, and AddSnippet depends on that to
  // add to the shared list.
  static QStringList snippets = [] {
    QStringList list;
    for (const char* s : exampleSnippets) list << QString::fromUtf8(s);
    return list;
  }();
  return snippets;
}

}  // namespace

TMacroCodeList::TMacroCodeList(QWidget* editor, QWidget* parent) : QListWidget(parent), editor_(editor) {
  setObjectName("AdvCodeList1");
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // A drag to the editor has to copy, so that the snippet stays in the list.
  setDefaultDropAction(Qt::CopyAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setFont(FmFont());
  for (const QString& s : SessionSnippets()) {
    auto* item = new QListWidgetItem(SnippetCaption(s), this);
    item->setData(SnippetRole, s);
    item->setToolTip(s);
  }
}

void TMacroCodeList::AddSnippet(const QString& text) {
  // A selection of nothing but white space makes no snippet; it would have an empty caption.
  if (text.trimmed().isEmpty()) return;
  // The editor hands a selection over with paragraph separators for its line ends.
  QString snippet = text;
  snippet.replace(QChar(0x2029), '\n');
  auto* item = new QListWidgetItem(SnippetCaption(snippet), this);
  item->setData(SnippetRole, snippet);
  item->setToolTip(snippet);
  setCurrentItem(item);
  // The item above serves this list; this entry serves the next list that is constructed, which
  // fills itself from SessionSnippets.
  SessionSnippets() << snippet;
}

QString TMacroCodeList::SnippetText(int row) const {
  const QListWidgetItem* i = item(row);
  // item() gives null for a row outside the list, which becomes an empty text here.
  return i ? i->data(SnippetRole).toString() : QString();
}

QStringList TMacroCodeList::mimeTypes() const { return {"text/plain"}; }

// Replaces the item format of the base class by plain text, which a text editor accepts as an
// ordinary drop. The caller becomes owner of the returned object.
QMimeData* TMacroCodeList::mimeData(const QList<QListWidgetItem*>& items) const {
  auto* data = new QMimeData;
  if (!items.isEmpty()) data->setText(items.front()->data(SnippetRole).toString());
  return data;
}

// The source of a drag can be a child of the editor, such as its viewport, hence the walk up the
// parents. A drag from another program has no source object and is refused, and so is one that
// starts in this list, which does not lie under the editor.
bool TMacroCodeList::FromEditor(const QDropEvent* event) const {
  const QObject* source = event->source();
  while (source != nullptr && source != editor_) source = source->parent();
  return source != nullptr && event->mimeData()->hasText();
}

void TMacroCodeList::dragEnterEvent(QDragEnterEvent* event) {
  if (FromEditor(event)) event->acceptProposedAction();
  else event->ignore();
}

void TMacroCodeList::dragMoveEvent(QDragMoveEvent* event) {
  if (FromEditor(event)) event->acceptProposedAction();
  else event->ignore();
}

void TMacroCodeList::dropEvent(QDropEvent* event) {
  if (!FromEditor(event)) {
    event->ignore();
    return;
  }
  AddSnippet(event->mimeData()->text());
  // The editor removes the dragged text when a drag ends as a move. The copy is therefore set
  // explicitly and confirmed with accept(); acceptProposedAction() would put the proposed action
  // back.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

// ---- text windows ----

TMacroTextWindow::TMacroTextWindow(const QString& caption, QWidget* parent) : QDialog(parent) {
  setWindowTitle(caption);
  Memo = new QPlainTextEdit(this);
  Memo->setReadOnly(true);
  Memo->setFont(FmFont());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo);
  resize(520, 360);
}

// ---- the window ----

TMacroForm::TMacroForm(QWidget* parent) : QDialog(parent) {
  setObjectName("MacroForm");
  setModal(true);
  AdvMemo1 = new TMacroMemo(this);
  // The document owns the highlighter, so no pointer to it is kept.
  new TMacroHighlighter(AdvMemo1->document());
  TStringList* recent = &ownRecent_;
  recent = &RecentMacros;
  // The callbacks hold this window and its memo, so the editor object must not outlive the window;
  // editor_ is a member and goes before the child widgets do. Setting the text through
  // setPlainText also clears the undo history.
  TMacroEditorText text;
  text.Get = [this] { return AdvMemo1->toPlainText().toStdString(); };
  text.Set = [this](const std::string& s) { AdvMemo1->setPlainText(FmQ(s)); };
  text.Modified = [this] { return AdvMemo1->document()->isModified(); };
  text.SetModified = [this](bool m) { AdvMemo1->document()->setModified(m); };
  editor_ = std::make_unique<TMacroEditor>(std::move(text), *recent);
  if (ProgramOptions != nullptr) {
    // A copy taken at construction: later changes of the program options reach a run only through
    // SetCalculationOptions. The visibility of the snippet panel, by contrast, is read again at
    // every showing.
    options_ = ProgramOptions->Calc;
    SetDirOptie(ProgramOptions->Dir_MacroFiles);
  }
  Ribbon = new QToolBar(this);
  Ribbon->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Needs the toolbar, which it fills, and must come before the connections and UpdateEditCommands
  // below, which use the actions it makes.
  MakeActions();
  AdvCodeList1 = new TMacroCodeList(AdvMemo1, this);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(AdvMemo1);
  split->addWidget(AdvCodeList1);
  split->setStretchFactor(0, 1);
  split->setSizes({560, 200});
  AdvCodeList1->setVisible(ProgramOptions == nullptr || ProgramOptions->Macro_CodeList);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Ribbon);
  layout->addWidget(split, 1);
  resize(900, 520);
  connect(AdvMemo1, &QPlainTextEdit::modificationChanged, this, [this] { UpdateCaption(); });
  connect(AdvMemo1, &QPlainTextEdit::selectionChanged, this, &TMacroForm::UpdateEditCommands);
  connect(AdvMemo1, &QPlainTextEdit::undoAvailable, this, &TMacroForm::UpdateEditCommands);
  connect(AdvMemo1, &QPlainTextEdit::redoAvailable, this, &TMacroForm::UpdateEditCommands);
  // Made here and not on first use, unlike the result and messages windows, because the debug
  // hooks below use it without a null check.
  DebugWindow = new TMacroTextWindow(FmT("Debug"), this);
  DebugWindow->setModal(false);
  hooks_.Topology = EditingMacroTopologyHooks();
  ConnectCalculationMacroHooks(hooks_.Calculations);
  KoppelNetbelasting(hooks_.Calculations);
  hooks_.ExportNetwork = ExportNetworkForMacro;
  hooks_.DebugReset = [this] {
    DebugWindow->setWindowTitle(FmT("Debug"));
    DebugWindow->Memo->clear();
    DebugWindow->hide();
  };
  hooks_.DebugLine = [this](const std::string& line) {
    if (!DebugWindow->isVisible()) DebugWindow->show();
    DebugWindow->Memo->appendPlainText(FmQ(line));
    // The run is called directly from the window's thread, so an ordinary update would wait until
    // it returns. repaint() draws the line at once.
    DebugWindow->Memo->repaint();
  };
  UpdateCaption();
  UpdateEditCommands();
}

TMacroForm::~TMacroForm() = default;

void TMacroForm::MakeActions() {
  // Adding the action to the window itself is what makes its shortcut work without a toolbar
  // button; Indent and Unindent have none.
  const auto make = [this](const char* caption, const QKeySequence& keys, auto slot) {
    auto* a = new QAction(FmT(caption), this);
    if (!keys.isEmpty()) a->setShortcut(keys);
    connect(a, &QAction::triggered, this, slot);
    addAction(a);
    return a;
  };
  FileNewAction = make("Nieuw", QKeySequence::New, [this] { editor_->New(); UpdateCaption(); });
  FileOpenAction = make("Openen", QKeySequence::Open, [this] { editor_->Open(); UpdateCaption(); UpdateRecentItems(); });
  FileSaveAction = make("Opslaan", QKeySequence::Save, [this] { editor_->Save(); UpdateCaption(); UpdateRecentItems(); });
  FileSaveAs1 = make("Opslaan als", QKeySequence(), [this] { editor_->SaveAs(); UpdateCaption(); UpdateRecentItems(); });
  FileCloseAction = make("Sluiten", QKeySequence(), [this] { editor_->Close(); UpdateCaption(); });
  FileClose = make("Afsluiten", QKeySequence(), [this] { close(); });
  RunAction = make("Uitvoeren", QKeySequence(Qt::Key_F9), [this] { Run(); });
  PrintAction = make("Afdrukken", QKeySequence::Print, [this] {
    QPrinter printer;
    if (!ChoosePrinter(printer, this, [](QPrintDialog& dialog) { dialog.setWindowTitle(FmT("Afdrukken")); }))
      return;
    const bool selectionOnly = printer.printRange() == QPrinter::Selection;
    PrintOnChosenPrinter(printer, [&](QPrinter& p) { return PrintMacro(p, selectionOnly); });
  });
  SearchAction = make("Zoeken", QKeySequence::Find, [this] { Search(); });
  ReplaceAction = make("Vervangen", QKeySequence::Replace, [this] { Replace(); });
  HelpAction = make("Help", QKeySequence::HelpContents, [] {});
  // The edit commands get no shortcut here, as the memo already handles the usual keys for them
  // itself.
  AdvMemoCut1 = make("Knippen", QKeySequence(), [this] { AdvMemo1->cut(); });
  AdvMemoCopy1 = make("Kopiëren", QKeySequence(), [this] { AdvMemo1->copy(); });
  AdvMemoPaste1 = make("Plakken", QKeySequence(), [this] { AdvMemo1->paste(); });
  AdvMemoUndo1 = make("Ongedaan maken", QKeySequence(), [this] { AdvMemo1->undo(); });
  AdvMemoRedo1 = make("Opnieuw", QKeySequence(), [this] { AdvMemo1->redo(); });
  AdvMemoSelectAll1 = make("Alles selecteren", QKeySequence(), [this] { AdvMemo1->selectAll(); });
  DecreaseFontsizeAction = make("Kleiner", QKeySequence(), [this] { AdvMemo1->zoomOut(1); });
  IncreaseFontsizeAction = make("Groter", QKeySequence(), [this] { AdvMemo1->zoomIn(1); });
  IndentAction = make("Inspringen", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { Indent(3); });
  UnindentAction = make("Terugspringen", QKeySequence(Qt::CTRL | Qt::Key_U), [this] { Indent(-3); });
  RecentMenu = new QMenu(FmT("Onlangs geopend"), this);
  // The slots are made once and stay; UpdateRecentItems fills and hides them. The handler reads
  // the file name from the action at the moment of the click and passes a copy, so the refresh
  // afterwards may change the same action.
  for (std::size_t i = 0; i < OpenRecentActions.size(); ++i) {
    auto* a = new QAction(this);
    connect(a, &QAction::triggered, this, [this, a] {
      editor_->OpenRecent(a->data().toString().toStdString());
      UpdateCaption();
      UpdateRecentItems();
    });
    OpenRecentActions[i] = a;
    RecentMenu->addAction(a);
  }
  for (QAction* a : {FileNewAction, FileOpenAction, FileSaveAction, FileSaveAs1, FileCloseAction})
    Ribbon->addAction(a);
  auto* recentButton = new QToolButton(Ribbon);
  recentButton->setText(RecentMenu->title());
  recentButton->setMenu(RecentMenu);
  recentButton->setPopupMode(QToolButton::InstantPopup);
  Ribbon->addWidget(recentButton);
  Ribbon->addSeparator();
  for (QAction* a : {AdvMemoUndo1, AdvMemoRedo1, AdvMemoCut1, AdvMemoCopy1, AdvMemoPaste1, SearchAction, ReplaceAction})
    Ribbon->addAction(a);
  Ribbon->addSeparator();
  for (QAction* a : {RunAction, PrintAction, FileClose}) Ribbon->addAction(a);
}

void TMacroForm::Setup(TNetwerk* aNetwerk, TSheet* aSheet) {
  network_ = aNetwerk;
  editor_->Setup(aNetwerk, aSheet);
  RunAction->setEnabled(editor_->CanRun());
}

// The margins are in centimetres: PrintMacro multiplies by 10 and divides by 25.4 to get inches.
// The values are taken as given, without a range check.
void TMacroForm::SetMarges(double Boven, double Onder, double Links, double Rechts) {
  margeBoven_ = Boven;
  margeOnder_ = Onder;
  margeLinks_ = Links;
  margeRechts_ = Rechts;
}

void TMacroForm::SetDirOptie(const std::string& aInitialDir) { editor_->InitialDir = aInitialDir; }

void TMacroForm::UpdateCaption() {
  QString caption = FmQ(editor_->Caption());
  // A macro without a file yet: the window says what it is.
  if (caption.isEmpty()) caption = FmT("Macro-editor");
  if (AdvMemo1->document()->isModified()) caption += " *";
  setWindowTitle(caption);
}

void TMacroForm::UpdateRecentItems() {
  const TStringList& recent = RecentMacros;
  for (std::size_t i = 0; i < OpenRecentActions.size(); ++i) {
    QAction* a = OpenRecentActions[i];
    // Slots beyond the end of the list are hidden, and files beyond the last slot are not shown.
    // The text is for the eye; the data is what the click handler opens.
    const bool present = static_cast<int>(i) < recent.Count();
    a->setVisible(present);
    if (present) {
      a->setText(FmQ(recent[static_cast<int>(i)]));
      a->setData(FmQ(recent[static_cast<int>(i)]));
    }
  }
}

void TMacroForm::UpdateEditCommands() {
  const bool selection = AdvMemo1->textCursor().hasSelection();
  AdvMemoCut1->setEnabled(selection && !AdvMemo1->isReadOnly());
  AdvMemoCopy1->setEnabled(selection);
  AdvMemoPaste1->setEnabled(AdvMemo1->canPaste());
  AdvMemoUndo1->setEnabled(AdvMemo1->document()->isUndoAvailable());
  AdvMemoRedo1->setEnabled(AdvMemo1->document()->isRedoAvailable());
}

void TMacroForm::showEvent(QShowEvent* event) {
  AdvCodeList1->setVisible(ProgramOptions == nullptr || ProgramOptions->Macro_CodeList);
  RunAction->setEnabled(editor_->CanRun());
  editor_->Show();
  UpdateRecentItems();
  UpdateCaption();
  QDialog::showEvent(event);
}

// Does not call the base class, whose closeEvent goes through reject() and would ask the question
// a second time.
void TMacroForm::closeEvent(QCloseEvent* event) {
  if (editor_->CloseQuery()) event->accept();
  else event->ignore();
  UpdateCaption();
}

// Escape comes here without a close event, so the question about unsaved text has to be asked here
// too.
void TMacroForm::reject() {
  if (editor_->CloseQuery()) QDialog::reject();
  UpdateCaption();
}

// Works on whole lines, numbered from 0; without a selection first and last are the same line. The
// full text is replaced inside one edit block, so a single undo takes the indent back.
void TMacroForm::Indent(int delta) {
  QTextCursor c = AdvMemo1->textCursor();
  const int first = AdvMemo1->document()->findBlock(c.selectionStart()).blockNumber();
  const int last = AdvMemo1->document()->findBlock(c.selectionEnd()).blockNumber();
  const std::string text = IndentMacroLines(AdvMemo1->toPlainText().toStdString(), first, last, delta);
  c.beginEditBlock();
  c.select(QTextCursor::Document);
  c.insertText(FmQ(text));
  c.endEditBlock();
  // Keep the indented lines selected.
  QTextCursor sel(AdvMemo1->document()->findBlockByNumber(first));
  // A block's length counts its line separator: "END" has length 4, so the selection ends 3 past
  // the start, right behind the D.
  sel.setPosition(AdvMemo1->document()->findBlockByNumber(last).position() +
                      AdvMemo1->document()->findBlockByNumber(last).length() - 1,
                  QTextCursor::KeepAnchor);
  AdvMemo1->setTextCursor(sel);
}

// Line and column count from 1, while Qt counts from 0. The column is held within the line: column
// 10 in "END" becomes min(9, 3) = 3, the end of the line, and column 0 becomes its start. A line
// that does not exist leaves the cursor alone.
void TMacroForm::PutCursorAt(int line, int column) {
  const QTextBlock block = AdvMemo1->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  QTextCursor c(block);
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, std::max(0, std::min(column - 1, block.length() - 1)));
  AdvMemo1->setTextCursor(c);
  AdvMemo1->setFocus();
}

namespace {
// A static inside a function, so the hook can be set before any macro window exists.
TMacroShowNetworkHook& ShowNetworkHook() {
  static TMacroShowNetworkHook hook;
  return hook;
}
}  // namespace

void SetMacroShowNetworkHook(TMacroShowNetworkHook hook) { ShowNetworkHook() = std::move(hook); }

void TMacroForm::Run() {
  if (!editor_->CanRun()) return;
  TStringList output;
  TStringList messages;
  TMacroRunReport report;
  // A copy, so the program-wide ShowNetwork filled in below does not stay behind in hooks_. A hook
  // set through SetHooks goes first, and a program-wide one set later still counts at the next
  // run.
  TMacroHooks hooks = hooks_;
  if (!hooks.ShowNetwork) hooks.ShowNetwork = ShowNetworkHook();
  editor_->Run(options_, output, messages, report, hooks);
  raise();
  activateWindow();
  if (!messages.Empty() || !report.Notes.Empty()) {
    // The cursor goes to the first fault before the messages appear, so the place is already in
    // view behind them.
    if (!report.Faults.empty()) PutCursorAt(report.Faults.front().Line, report.Faults.front().Column);
    ShowMacroMessages(UI(), messages, report.Notes, [this](const std::string& caption, const TStringList& lines) {
      if (MessagesWindow == nullptr) MessagesWindow = new TMacroTextWindow(FmQ(caption), this);
      MessagesWindow->setWindowTitle(FmQ(caption));
      MessagesWindow->Memo->setPlainText(FmQ(lines.Text()));
      MessagesWindow->show();
      MessagesWindow->raise();
      MessagesWindow->activateWindow();
    });
  }
  // Output is shown even when there were messages. It comes last, so the result window ends up on
  // top.
  if (!output.Empty()) {
    if (ResultWindow == nullptr) ResultWindow = new TMacroTextWindow(FmT("Macroresultaat"), this);
    ResultWindow->setWindowTitle(FmT("Macroresultaat"));
    ResultWindow->Memo->setPlainText(FmQ(output.Text()));
    ResultWindow->show();
    ResultWindow->raise();
    ResultWindow->activateWindow();
  }
}

void TMacroForm::Search() {
  std::string what = lastSearch_.toStdString();
  if (!UI().InputQuery(Vertaal("Zoeken"), Vertaal("Zoeken"), what) || what.empty()) return;
  lastSearch_ = FmQ(what);
  // Searches from the cursor on and, when that finds nothing, once more from the start. The
  // message appears only after both have failed.
  if (!AdvMemo1->find(lastSearch_)) {
    QTextCursor c = AdvMemo1->textCursor();
    c.movePosition(QTextCursor::Start);
    AdvMemo1->setTextCursor(c);
    if (!AdvMemo1->find(lastSearch_))
      UI().MessageDlg(Vertaal("Document doorzocht. De zoektekst is niet gevonden."), TMsgDlgType::mtInformation, mbOK);
  }
}

void TMacroForm::Replace() {
  std::string what = lastSearch_.toStdString();
  std::string with;
  if (!UI().InputQuery(Vertaal("Vervangen"), Vertaal("Zoeken"), what) || what.empty()) return;
  // Cancelling stops here, but an empty replacement is accepted and deletes the matches.
  if (!UI().InputQuery(Vertaal("Vervangen"), Vertaal("Vervangen"), with)) return;
  lastSearch_ = FmQ(what);
  QTextCursor c = AdvMemo1->textCursor();
  c.movePosition(QTextCursor::Start);
  AdvMemo1->setTextCursor(c);
  int replaced = 0;
  // textCursor() returns a copy, but the edit block is counted in the document, so this begin and
  // the end below still pair up. One undo reverts all replacements.
  AdvMemo1->textCursor().beginEditBlock();
  // find() ignores case here and selects the match, which insertText then replaces, leaving the
  // cursor behind the new text. Replacing "a" by "aa" therefore ends, since inserted text is not
  // searched again.
  while (AdvMemo1->find(lastSearch_)) {
    AdvMemo1->textCursor().insertText(FmQ(with));
    ++replaced;
  }
  AdvMemo1->textCursor().endEditBlock();
  if (replaced == 0) UI().MessageDlg(Vertaal("Tekst niet gevonden."), TMsgDlgType::mtInformation, mbOK);
}

bool TMacroForm::PrintMacro(QPrinter& printer, bool selectionOnly) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const double dpiY = printer.logicalDpiY();
  const double dpiX = printer.logicalDpiX();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  // Centimetres to device pixels: a margin of 1 at 600 dpi is 1 * 10 * 600 / 25.4 = 236. The
  // margins count from the edge of the printable area, as the page size used below is that of the
  // paint rectangle.
  const int top = static_cast<int>(std::lround(margeBoven_ * 10 * dpiY / 25.4));
  const int bottom = page.height() - static_cast<int>(std::lround(margeOnder_ * 10 * dpiY / 25.4));
  const int left = static_cast<int>(std::lround(margeLinks_ * 10 * dpiX / 25.4));
  const int right = page.width() - static_cast<int>(std::lround(margeRechts_ * 10 * dpiX / 25.4));
  QFont font = FmFont();
  // Prints at the size the user zoomed the memo to. The metrics below are made for the printer,
  // since widths measured for the screen would break lines at the wrong place.
  font.setPointSizeF(AdvMemo1->font().pointSizeF());
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const int lineHeight = static_cast<int>(std::lround(metrics.height() * 1.1));
  // Text is drawn only when more than two lines fit between the margins and some width is left
  // between left and right.
  if (2 * lineHeight < bottom - top && left < right) {
    const QString text = selectionOnly ? AdvMemo1->textCursor().selectedText().replace(QChar(0x2029), '\n')
                                       : AdvMemo1->toPlainText();
    int y = top;
    // The line is taken by value because a line too wide for the page is shortened from its end
    // until it fits; it does not wrap.
    for (QString line : text.split('\n')) {
      // Tested before drawing, so a new page starts only when there is another line to put on it,
      // and the text does not end with a blank page.
      if (y + lineHeight > bottom) {
        printer.newPage();
        y = top;
      }
      while (!line.isEmpty() && metrics.horizontalAdvance(line) > right - left) line.chop(1);
      // drawText places the baseline at the given height; adding the ascent makes y the top of the
      // line.
      painter.drawText(left, y + metrics.ascent(), line);
      y += lineHeight;
    }
  }
  return painter.end();
}

}  // namespace wexa
