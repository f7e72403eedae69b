// The macro editor window: write, open, save, print, search and run macros, with keyword
// colouring, attribute completion after "(" and "." and the parameter hints of commands.
// Its logic lives in core (core/macro/macroeditor.h); this file binds the widgets.
#pragma once

#include <QtGui/QSyntaxHighlighter>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/macro/macroeditor.h"
#include "core/macro/macrokoppelingen.h"
#include "core/model/calcoptions.h"
#include "platform/stringlist.h"

class QAction;
class QCompleter;
class QMenu;
class QPrinter;
class QStringListModel;
class QToolBar;

namespace wexa {

// Colours the keywords, the "//" comments and the "(*" ... "*)" blocks.
class TMacroHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit TMacroHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QStringList keywords_;
};

// The text of the editor, with the key handling of the completion and block indent.
class TMacroMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMacroMemo(QWidget* parent = nullptr);
  QCompleter* Completer() const { return completer_; }
  // The token before the cursor without its last character, when that is "(" or ".".
  QString CompletionKind() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InsertCompletion(const QString& entry);
  void ShowHint();
  QCompleter* completer_;
  QStringListModel* model_;
};

// The panel of code snippets beside the editor. Text dragged from the editor (and from no
// other widget) becomes a new snippet; a snippet dragged onto the editor drops its text there.
// The snippets of the examples are there from the start; those added last as long as the
// program runs.
class TMacroCodeList : public QListWidget {
  Q_OBJECT
 public:
  explicit TMacroCodeList(QWidget* editor, QWidget* parent = nullptr);
  void AddSnippet(const QString& text);
  QString SnippetText(int row) const;
  // What a drag of the items carries: the text of the first.
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool FromEditor(const QDropEvent* event) const;
  QWidget* editor_;
};

// A window that shows lines read-only ("Macroresultaat", "Debug").
class TMacroTextWindow : public QDialog {
  Q_OBJECT
 public:
  TMacroTextWindow(const QString& caption, QWidget* parent = nullptr);
  QPlainTextEdit* Memo;
};

// SHOWNETWORK in a run of the macro window: the main window connects this once to open a
// network window with a copy of the network. Unset, the command shows nothing.
using TMacroShowNetworkHook = std::function<void(TNetwerk&, const std::string& caption)>;
void SetMacroShowNetworkHook(TMacroShowNetworkHook hook);

class TMacroForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMacroForm(QWidget* parent = nullptr);
  ~TMacroForm() override;

  void Setup(TNetwerk* aNetwerk, TSheet* aSheet);
  void SetMarges(double Boven, double Onder, double Links, double Rechts);
  void SetDirOptie(const std::string& aInitialDir);
  // The calculation options a run works with (the program options' by default).
  void SetCalculationOptions(const TCalculationOptions& options) { options_ = options; }
  // Hooks the caller sets replace the window's own; those it leaves empty (the calculations,
  // topology and export the window connects itself) stay.
  void SetHooks(const TMacroHooks& hooks) { MergeMacroHooks(hooks_, hooks); }
  const TMacroHooks& Hooks() const { return hooks_; }

  // Prints the text on the printer within the margins; the selection only when asked.
  // False when the printer could not be written.
  bool PrintMacro(QPrinter& printer, bool selectionOnly);

  TMacroMemo* AdvMemo1;
  TMacroCodeList* AdvCodeList1;
  QToolBar* Ribbon;
  TMacroEditor& Editor() { return *editor_; }

  // The commands, for the ribbon layer.
  QAction* FileNewAction;
  QAction* FileOpenAction;
  QAction* FileSaveAction;
  QAction* FileSaveAs1;
  QAction* FileCloseAction;
  QAction* FileClose;
  QAction* RunAction;
  QAction* HelpAction;
  QAction* SearchAction;
  QAction* ReplaceAction;
  QAction* PrintAction;
  QAction* AdvMemoCut1;
  QAction* AdvMemoCopy1;
  QAction* AdvMemoPaste1;
  QAction* AdvMemoUndo1;
  QAction* AdvMemoRedo1;
  QAction* AdvMemoSelectAll1;
  QAction* DecreaseFontsizeAction;
  QAction* IncreaseFontsizeAction;
  QAction* IndentAction;
  QAction* UnindentAction;
  std::array<QAction*, 9> OpenRecentActions{};
  QMenu* RecentMenu;
  TMacroTextWindow* ResultWindow = nullptr;
  TMacroTextWindow* MessagesWindow = nullptr;  // the messages past the first box, after "Alles"
  TMacroTextWindow* DebugWindow = nullptr;

  void UpdateRecentItems();
  void UpdateEditCommands();
  void Run();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void MakeActions();
  void UpdateCaption();
  void Indent(int delta);
  void Search();
  void Replace();
  void PutCursorAt(int line, int column);

  std::unique_ptr<TMacroEditor> editor_;
  TStringList ownRecent_;
  TNetwerk* network_ = nullptr;
  TCalculationOptions options_{};
  TMacroHooks hooks_;
  double margeBoven_ = 1, margeOnder_ = 1, margeLinks_ = 1, margeRechts_ = 1;
  QString lastSearch_;
};

}  // namespace wexa
