// The macro editor window on the offscreen platform: the questions when closing and
// saving, the recent macros, block indent, the completion list and a picture of it.
#include "gui/macro/fmacro.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtCore/QStringListModel>
#include <QtCore/QTimer>
#include <QtGui/QDropEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolBar>

#include <filesystem>

#include "core/fileformat/openen.h"
#include "core/macro/macrotaal.h"
#include "core/model/aanmaken.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/vrijgeven.h"
#include "core/windows/main/bureaubladbestand.h"
#include "gui/qtui.h"
#include "gui/schermafdruk.h"
#include "platform/envfile.h"
#include "platform/uifake.h"
#include "testmappen.h"
#include "testpaths.h"

namespace wexa {
namespace fmacro_test {
namespace {

namespace fs = std::filesystem;

void EnsureApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "fmacro_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

// Types the text into the widget, key by key.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(widget, &release);
  }
}

fs::path TestDir(const char* name) {
  const fs::path d = test::RunMap() / "fmacro" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The program set up for a run, and the bundled low-voltage example opened from a copy in
// its own folder; nil when it does not open.
TNetwerk* OpenExampleCopy(const char* folder) {
  EnsureApplication();
  InitializeModelGlobals();
  CreateProgramOptions();
  ProgramOptions->Macro_MaxTijd = 0;
  const fs::path dir = TestDir(folder);
  fs::copy_file(fs::path(testpaths::SourceDir()) / "examples" / "lv-example.wnf", dir / "lv-example.wnf");
  TNetwerk* net = CreateNetwork();
  TStringList messages;
  if (OpenNetworkFile(*net, (dir / "lv-example.wnf").string(), messages) == OpenNetworkFileRead) return net;
  FreeNetwork(net);
  return nullptr;
}

TEST(MacroForm, ClosingAsksToSaveAndCancelKeepsTheWindowOpen) {
  EnsureApplication();
  RecentMacros.Clear();
  const fs::path dir = TestDir("close");
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TMacroForm form;
  form.Setup(nullptr, nullptr);
  form.show();
  EXPECT_FALSE(form.RunAction->isEnabled());
  EXPECT_EQ(form.windowTitle().toStdString(), "Macro-editor");  // no macro yet, still a title
  TypeText(form.AdvMemo1, "TEXT(1)");
  ui.AnswerMessage(mrCancel);
  form.close();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(ui.Asked.back().Text, "Opslaan macro?");  // no name yet: no blank before the mark
  // Yes saves a new macro through the save dialog; cancelling that keeps the window too.
  ui.AnswerMessage(mrYes);
  ui.AnswerSaveFile(false);
  form.close();
  EXPECT_TRUE(form.isVisible());
  ui.AnswerMessage(mrYes);
  ui.AnswerSaveFile(true, (dir / "a.wmc").string());
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ReadFileBytes(dir / "a.wmc"), "TEXT(1)\r\n");
  EXPECT_EQ(RecentMacros.Lines(), std::vector<std::string>{(dir / "a.wmc").string()});
  // The saved file comes back on the next showing; No throws a change away.
  form.show();
  EXPECT_EQ(form.AdvMemo1->toPlainText().toStdString(), "TEXT(1)");
  EXPECT_EQ(form.windowTitle().toStdString(), "a.wmc");
  TypeText(form.AdvMemo1, "x");
  ui.AnswerMessage(mrNo);
  form.close();
  EXPECT_EQ(ui.Asked.back().Text, "Opslaan macro " + (dir / "a.wmc").string() + "?");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(ReadFileBytes(dir / "a.wmc"), "TEXT(1)\r\n");
  EXPECT_EQ(ui.Pending(), 0u);
}

TEST(MacroForm, RecentMacrosMoveToTheTopAndNeverRepeat) {
  EnsureApplication();
  RecentMacros.Clear();
  const fs::path dir = TestDir("recent");
  for (const char* n : {"a.wmc", "b.wmc"}) WriteFileAtomically(dir / n, "TEXT(1)\r\n");
  TScriptedUserInterface ui;
  const TUserInterfaceScope scope(ui);
  TMacroForm form;
  std::string message;
  ASSERT_TRUE(form.Editor().OpenMacroFile((dir / "a.wmc").string(), message));
  ASSERT_TRUE(form.Editor().OpenMacroFile((dir / "b.wmc").string(), message));
  ASSERT_TRUE(form.Editor().OpenMacroFile((dir / "a.wmc").string(), message));
  form.UpdateRecentItems();
  EXPECT_EQ(RecentMacros.Lines(), (std::vector<std::string>{(dir / "a.wmc").string(), (dir / "b.wmc").string()}));
  EXPECT_TRUE(form.OpenRecentActions[1]->isVisible());
  EXPECT_FALSE(form.OpenRecentActions[2]->isVisible());
  // Text the macro file cannot hold is refused, the file stays as it was.
  form.AdvMemo1->setPlainText(QString::fromUtf8("TEXT('\xe2\x82\xac \xe2\x88\x9a')"));
  ui.AnswerMessage(mrCancel);
  form.FileSaveAction->trigger();
  EXPECT_EQ(form.Editor().SavingResult, mrNo);
  EXPECT_EQ(ReadFileBytes(dir / "a.wmc"), "TEXT(1)\r\n");
  EXPECT_NE(ui.Asked.back().Text.find("\xe2\x88\x9a"), std::string::npos);
  form.AdvMemo1->setPlainText(QString::fromUtf8("TEXT('\xe2\x82\xac')"));
  form.FileSaveAction->trigger();
  EXPECT_EQ(ReadFileBytes(dir / "a.wmc"), "TEXT('\x80')\r\n");
}

TEST(MacroForm, CtrlIIndentsTheSelectedLines) {
  EnsureApplication();
  TMacroForm form;
  form.show();
  form.AdvMemo1->setPlainText("IF(1, =, 1)\nTEXT(1)\nTEXT(2)\nEND\nTEXT(3)");
  QTextCursor c(form.AdvMemo1->document()->findBlockByNumber(0));
  c.setPosition(form.AdvMemo1->document()->findBlockByNumber(2).position() + 2, QTextCursor::KeepAnchor);
  form.AdvMemo1->setTextCursor(c);
  EXPECT_EQ(form.IndentAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
  form.IndentAction->trigger();
  EXPECT_EQ(form.AdvMemo1->toPlainText().toStdString(), "   IF(1, =, 1)\n   TEXT(1)\n   TEXT(2)\nEND\nTEXT(3)");
  form.UnindentAction->trigger();
  EXPECT_EQ(form.AdvMemo1->toPlainText().toStdString(), "IF(1, =, 1)\nTEXT(1)\nTEXT(2)\nEND\nTEXT(3)");
}

TEST(MacroForm, CompletionAfterAKindAndHintsOfCommands) {
  EnsureApplication();
  TMacroForm form;
  form.show();
  TypeText(form.AdvMemo1, "SET(x, LINE.");
  const auto* model = qobject_cast<QStringListModel*>(form.AdvMemo1->Completer()->model());
  ASSERT_NE(model, nullptr);
  const QStringList entries = model->stringList();
  ASSERT_GE(entries.size(), 12);
  EXPECT_EQ(entries[0], "property Name: Text");
  EXPECT_EQ(entries[1], "property Sort: Text");
  EXPECT_EQ(entries[2], "property MainSort: Integer");
  EXPECT_TRUE(entries.contains("property Length: Real"));
  EXPECT_TRUE(entries.contains("property Ik1s: Real"));
  EXPECT_LT(entries.indexOf("property Length: Real"), entries.indexOf("property Result: Text"));
  EXPECT_EQ(form.AdvMemo1->toolTip().toStdString(), "Variabele/Object.Attribuut, Waarde");
  form.AdvMemo1->setPlainText("OBJECT.");
  form.AdvMemo1->moveCursor(QTextCursor::End);
  EXPECT_EQ(form.AdvMemo1->CompletionKind(), "OBJECT");
}

TEST(MacroForm, RunsOnTheExampleAndLooksRight) {
  const fs::path examples = fs::path(testpaths::SourceDir()) / "examples";
  TNetwerk* net = OpenExampleCopy("picture");
  ASSERT_NE(net, nullptr);
  TScriptedUserInterface ui;
  ui.Strict = false;
  const TUserInterfaceScope scope(ui);
  {
    TMacroForm form;
    form.SetCalculationOptions(ProgramOptions->Calc);
    form.Setup(net, net->SheetLijst.at(0));
    form.show();
    std::string message;
    ASSERT_TRUE(form.Editor().OpenMacroFile((examples / "lv-voltages.wmc").string(), message));
    EXPECT_TRUE(form.RunAction->isEnabled());
    form.Run();
    ASSERT_NE(form.ResultWindow, nullptr);
    EXPECT_EQ(form.ResultWindow->windowTitle(), "Macroresultaat");
    EXPECT_TRUE(form.ResultWindow->Memo->toPlainText().startsWith("Knooppunten onder 220 V: "));
    // A faulty line shows the message and puts the cursor on the fault.
    form.AdvMemo1->setPlainText("TEXT(1)\n  SETX(2)");
    form.Run();
    EXPECT_EQ(form.AdvMemo1->textCursor().blockNumber(), 1);
    EXPECT_EQ(form.AdvMemo1->textCursor().positionInBlock(), 2);
    EXPECT_EQ(ui.Asked.back().Text, "Onbekend commando in regel 2:   SETX(2)");
    ASSERT_TRUE(form.Editor().OpenMacroFile((examples / "lv-voltages.wmc").string(), message));
    form.resize(760, 520);
    QCoreApplication::processEvents();
    const QImage picture = form.grab().toImage();
    picture.save(QString::fromStdString((test::Schermafdrukken() / "macroform.png").string()));
    // The text reaches the picture: many pixels differ from the background.
    const QRgb background = picture.pixel(picture.width() - 5, picture.height() - 5);
    int ink = 0;
    for (int y = 0; y < picture.height(); y += 2)
      for (int x = 0; x < picture.width(); x += 2) ink += picture.pixel(x, y) != background;
    EXPECT_GT(ink, 2000);
    form.AdvMemo1->document()->setModified(false);
  }
  // The network the editor ran on has no results of the runs.
  EXPECT_FALSE(net->Resultaten.Contains(b9LF));
  EXPECT_FALSE(net->Resultaten.Contains(bMacro));
  ClearNetwork(*net);
  FreeNetwork(net);
  FreeProgramOptions();
}

TEST(MacroForm, SnippetPanelFollowsTheOptionAndHandsItsTextToTheEditor) {
  EnsureApplication();
  InitializeModelGlobals();
  CreateProgramOptions();
  TScriptedUserInterface ui;
  ui.Strict = false;
  const TUserInterfaceScope scope(ui);
  {
    TMacroForm form;
    form.show();
    ASSERT_TRUE(form.AdvCodeList1->isVisible());
    ASSERT_GE(form.AdvCodeList1->count(), 1);
    // Every example is a macro the syntax check accepts.
    for (int i = 0; i < form.AdvCodeList1->count(); ++i) {
      TStringList lines;
      lines.SetText(form.AdvCodeList1->SnippetText(i).toStdString());
      bool disallowed = false;
      TStringList messages;
      std::vector<TConditional> constructs;
      EXPECT_TRUE(CheckMacroSyntax(lines, disallowed, messages, constructs)) << messages.Text();
    }
    // A drop that does not come from the editor adds nothing.
    const int before = form.AdvCodeList1->count();
    QMimeData foreign;
    foreign.setText("TEXT('elders')");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.AdvCodeList1->viewport(), &drop);
    EXPECT_EQ(form.AdvCodeList1->count(), before);
    // A snippet taken from the editor's selection is dragged out as its whole text.
    form.AdvCodeList1->AddSnippet(QString("SET(x, 1)") + QChar(0x2029) + "TEXT(x)");
    ASSERT_EQ(form.AdvCodeList1->count(), before + 1);
    EXPECT_EQ(form.AdvCodeList1->item(before)->text(), "SET(x, 1)");
    QListWidgetItem* last = form.AdvCodeList1->item(before);
    std::unique_ptr<QMimeData> dragged(form.AdvCodeList1->mimeData({last}));
    EXPECT_EQ(dragged->text(), "SET(x, 1)\nTEXT(x)");
    // The editor takes a dropped snippet where it is dropped.
    form.AdvMemo1->setPlainText("END");
    const QPointF at = form.AdvMemo1->cursorRect(QTextCursor(form.AdvMemo1->document())).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.AdvMemo1->viewport(), &enter);
    QDropEvent onEditor(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.AdvMemo1->viewport(), &onEditor);
    EXPECT_EQ(form.AdvMemo1->toPlainText(), "SET(x, 1)\nTEXT(x)END");
    form.resize(960, 520);
    QCoreApplication::processEvents();
    form.grab().toImage().save(
        QString::fromStdString((test::Schermafdrukken() / "macroform-snippets.png").string()));
    form.AdvMemo1->document()->setModified(false);
    form.hide();
    ProgramOptions->Macro_CodeList = false;
    form.show();
    EXPECT_FALSE(form.AdvCodeList1->isVisible());
    form.AdvMemo1->document()->setModified(false);
  }
  FreeProgramOptions();
}

TEST(MacroForm, LaterHooksKeepTheCalculationsAndShowNetworkReachesTheMainWindow) {
  TNetwerk* net = OpenExampleCopy("shownetwork");
  ASSERT_NE(net, nullptr);
  TScriptedUserInterface ui;
  ui.Strict = false;
  const TUserInterfaceScope scope(ui);
  std::string caption;
  SetMacroShowNetworkHook([&](TNetwerk&, const std::string& text) { caption = text; });
  {
    TMacroForm form;
    ASSERT_TRUE(form.Hooks().Calculations.Kortsluiting);
    ASSERT_TRUE(form.Hooks().Calculations.Netbelasting);
    TMacroHooks later;
    bool debugged = false;
    later.DebugLine = [&](const std::string&) { debugged = true; };
    form.SetHooks(later);
    EXPECT_TRUE(form.Hooks().Calculations.Kortsluiting);
    EXPECT_TRUE(form.Hooks().Calculations.Netbelasting);
    EXPECT_TRUE(form.Hooks().Topology.Trace);
    EXPECT_TRUE(form.Hooks().ExportNetwork);
    form.SetCalculationOptions(ProgramOptions->Calc);
    form.Setup(net, net->SheetLijst.at(0));
    form.show();
    form.AdvMemo1->setPlainText("SHOWNETWORK('Uit de macro')\nDEBUG('klaar')");
    form.Run();
    EXPECT_EQ(caption, "Uit de macro");
    EXPECT_TRUE(debugged);
    form.AdvMemo1->document()->setModified(false);
  }
  SetMacroShowNetworkHook({});
  ClearNetwork(*net);
  FreeNetwork(net);
  FreeProgramOptions();
}

// A division by zero repeated 120 times, run in the editor window: what the run asked, with
// the answers given in turn (none: the answers of nobody, who cancels).
// After the run, `after` sees the window.
std::vector<TScriptedUserInterface::TAsked> RunDivisionLoop(TNetwerk* net,
                                                            std::initializer_list<TModalResult> answers = {},
                                                            const std::function<void(TMacroForm&)>& after = {}) {
  TScriptedUserInterface ui;
  ui.Strict = answers.size() > 0;
  for (TModalResult a : answers) ui.AnswerMessage(a);
  const TUserInterfaceScope scope(ui);
  TMacroForm form;
  form.SetCalculationOptions(ProgramOptions->Calc);
  form.Setup(net, net->SheetLijst.at(0));
  form.AdvMemo1->setPlainText("SET(i, 0)\nWHILE(i, <, 120)\nDIVIDE(x, 0)\nADD(i, 1)\nEND");
  form.Run();
  if (after) after(form);
  form.AdvMemo1->document()->setModified(false);
  EXPECT_EQ(ui.Pending(), 0u);
  return ui.Asked;
}

// An error repeated in a loop: one box with the first fifty messages and how many more there
// were; taller than the screen would leave, its text scrolls and its button stays on the screen.
TEST(MacroForm, TheMessagesOfALoopFitOneBoxOnTheScreen) {
  TNetwerk* net = OpenExampleCopy("meldingen");
  ASSERT_NE(net, nullptr);
  const auto asked = RunDivisionLoop(net);
  ASSERT_FALSE(asked.empty());
  const std::string text = asked.back().Text;
  const QStringList lines = QString::fromStdString(text).split('\n');
  ASSERT_EQ(lines.size(), 51);
  EXPECT_EQ(lines[0], "Delen door nul in uitvoering van regel 3: DIVIDE(x, 0)");
  EXPECT_EQ(lines[50], "... 70 meer");
  QWidget main;
  main.resize(600, 400);
  main.show();
  TQtUserInterface qt(&main, nullptr, nullptr);
  QRect box, knop, scherm;
  QTimer::singleShot(0, [&] {
    auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(b, nullptr);
    QCoreApplication::processEvents();
    box = b->frameGeometry();
    for (QAbstractButton* k : b->buttons()) knop |= QRect(k->mapToGlobal(QPoint(0, 0)), k->size());
    EXPECT_EQ(b->buttons().size(), 2);
    scherm = b->screen()->availableGeometry();
    // The text scrolls, from its first line.
    const auto* rol = b->findChild<QScrollArea*>();
    ASSERT_NE(rol, nullptr);
    EXPECT_EQ(rol->verticalScrollBar()->value(), 0);
    b->grab().toImage().save(QString::fromStdString((test::Schermafdrukken() / "macromeldingen.png").string()));
    b->reject();
  });
  // As the run shows it: more follow, so "Alles" stands beside "Annuleren".
  EXPECT_EQ(qt.MessageDlg(text, TMsgDlgType::mtError, mbCancel | mbAll), mrCancel);
  EXPECT_LE(box.height(), scherm.height());
  EXPECT_TRUE(scherm.contains(knop)) << knop.y() << " " << scherm.height();
  ClearNetwork(*net);
  FreeNetwork(net);
  FreeProgramOptions();
}

// The messages after the first fifty: "Alles" shows all the rest at once, whole, in one
// scrolling text window; "Annuleren" ends the reading without it.
TEST(MacroForm, AllesShowsTheRestOfTheMessagesInOneWindow) {
  TNetwerk* net = OpenExampleCopy("meldingen_alles");
  ASSERT_NE(net, nullptr);
  QStringList rest;
  QString caption;
  const auto read = RunDivisionLoop(net, {mrAll}, [&](TMacroForm& form) {
    ASSERT_NE(form.MessagesWindow, nullptr);
    EXPECT_TRUE(form.MessagesWindow->isVisible());
    caption = form.MessagesWindow->windowTitle();
    rest = form.MessagesWindow->Memo->toPlainText().split('\n', Qt::SkipEmptyParts);
    schermafdruk::Schermafdruk(*form.MessagesWindow, "macromeldingen_alles");
  });
  ASSERT_EQ(read.size(), 1u);
  const QStringList box = QString::fromStdString(read[0].Text).split('\n');
  ASSERT_EQ(box.size(), 51);
  EXPECT_EQ(box.back(), "... 70 meer");
  EXPECT_EQ(read[0].Buttons, mbCancel | mbAll);
  EXPECT_EQ(read[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(caption, "Macromeldingen");
  ASSERT_EQ(rest.size(), 70);
  for (const QString& l : rest) EXPECT_EQ(l.trimmed(), "Delen door nul in uitvoering van regel 3: DIVIDE(x, 0)");
  bool opened = true;
  EXPECT_EQ(RunDivisionLoop(net, {mrCancel}, [&](TMacroForm& form) { opened = form.MessagesWindow != nullptr; }).size(),
            1u);
  EXPECT_FALSE(opened);
  ClearNetwork(*net);
  FreeNetwork(net);
  FreeProgramOptions();
}

}  // namespace
}  // namespace fmacro_test
}  // namespace wexa
