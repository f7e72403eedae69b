// The few things the program's logic asks of a person: a message with buttons, a question,
// a text prompt, a pick from a list, a file or folder choice, a busy or progress report with
// cancel, and a status text. Core calls only this port; the windows implement it with Qt,
// batch mode answers without anyone there, and tests use the scripted fake (uifake.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wexa {

enum class TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message, as a set of bits.
enum TMsgDlgBtn : uint32_t {
  mbYes = 1u << 0,
  mbNo = 1u << 1,
  mbOK = 1u << 2,
  mbCancel = 1u << 3,
  mbAbort = 1u << 4,
  mbRetry = 1u << 5,
  mbIgnore = 1u << 6,
  mbAll = 1u << 7,
  mbNoToAll = 1u << 8,
  mbYesToAll = 1u << 9,
  mbHelp = 1u << 10,
  mbClose = 1u << 11,
};
using TMsgDlgButtons = uint32_t;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// The answer to a message or dialog.
enum TModalResult : int32_t {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrHelp = 9,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14,
};

// The answer a message gets from nobody: the first of OK, Cancel, No, Close, Ignore that the
// buttons offer, else the lowest button. Batch mode and tests without a script use it.
TModalResult DefaultMessageAnswer(TMsgDlgButtons buttons);
// The answer of a person who presses Escape (or closes the box): the first of Cancel, No,
// Close, Abort, No to all that the buttons offer; a box without one of those has only its own
// way out, the first of OK, Ignore, Yes and the others.
TModalResult EscapeMessageAnswer(TMsgDlgButtons buttons);
// The button Enter presses: the first of OK, Yes, Retry that the buttons offer, else the
// lowest button.
TModalResult EnterMessageAnswer(TMsgDlgButtons buttons);

// A file to choose. Filter is "Description|*.ext;*.ext2|Other|*.x" (the pairs of a file dialog).
struct TFileChoice {
  std::string Title;
  std::string Filter;
  int32_t FilterIndex = 1;       // 1-based, as chosen filters are counted
  std::string InitialDir;
  std::string FileName;          // proposed name; the chosen one comes back in the answer
  std::string DefaultExt;        // without the point; added when the user typed none
  bool MustExist = true;         // open: the file must exist
  bool ConfirmOverwrite = true;  // save: ask before replacing an existing file
  bool AllowMultiple = false;    // open: several files may be picked
  // save: why a name chosen may not be taken, for a message, before anything is asked of what
  // stands there; the dialog then asks again. Empty when it may.
  std::function<std::string(const std::string& path)> Refuse;
};

// A column of a pick from rows of several texts.
struct TPickColumn {
  std::string Caption;  // translated
  int32_t Width{};      // pixels
};

class TUserInterface {
 public:
  virtual ~TUserInterface();

  // A message with buttons; the answer is the button pressed (Escape gives Cancel or No).
  virtual TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                  int32_t helpContext = 0) = 0;
  // A text prompt: true with the edited value on OK, false (value untouched) on Cancel.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
  // A pick from a list: true with the 0-based indices picked (ascending), false on Cancel.
  // picked comes in as the initial selection.
  virtual bool PickFromList(const std::string& caption, const std::vector<std::string>& items, bool multiple,
                            std::vector<int32_t>& picked) = 0;
  // The same pick from rows of one text per column, under the columns' captions; an interface
  // that shows no columns gets each row as its texts joined by a tab.
  virtual bool PickFromTable(const std::string& caption, const std::vector<TPickColumn>& columns,
                             const std::vector<std::vector<std::string>>& rows, bool multiple,
                             std::vector<int32_t>& picked);
  // File and folder choices: true with the chosen path(s), false on Cancel.
  virtual bool ChooseOpenFile(const TFileChoice& choice, std::vector<std::string>& paths) = 0;
  virtual bool ChooseSaveFile(const TFileChoice& choice, std::string& path) = 0;
  virtual bool ChooseFolder(const std::string& title, std::string& folder) = 0;
  // A save choice that also tells which filter entry (1-based) was chosen; an interface that
  // cannot tell gives back the proposed one.
  virtual bool ChooseSaveFileFilter(const TFileChoice& choice, std::string& path, int32_t& filterIndex) {
    filterIndex = choice.FilterIndex;
    return ChooseSaveFile(choice, path);
  }

  // A text in the status bar of the active window (empty clears it).
  virtual void ShowStatus(const std::string& text) = 0;
  // The same with a longer form for the bar's tip, where what the bar shows short stands whole
  // (a file named by its full path); an interface without tips shows text.
  virtual void ShowStatusWithTip(const std::string& text, const std::string& /*tip*/) { ShowStatus(text); }
  // The busy cursor while short work runs without a progress window; nests.
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;

  // A long piece of work: the progress window with a text, a bar from 0 to max (max 0: no
  // bar) and, when cancellable, a cancel button. Work reports its position and polls
  // ProgressCancelled, which also lets the window stay responsive. Nests: only the outermost
  // Begin shows the window and only its End hides it.
  virtual void BeginProgress(const std::string& text, int32_t max, bool cancellable) = 0;
  virtual void StepProgress(int32_t position, const std::string& text) = 0;
  virtual bool ProgressCancelled() = 0;
  virtual void EndProgress() = 0;
  // A long run that passes through stages gives the bar a new maximum (the position stays as
  // the next Step sets it), and may show what it works on in a second, smaller line (empty
  // clears it). A window without that line ignores the detail.
  virtual void SetProgressMax(int32_t max) { (void)max; }
  virtual void SetProgressDetail(const std::string& text) { (void)text; }
};

// The interface in force: the one set last, else one that answers for nobody (messages to
// standard error with DefaultMessageAnswer, every choice cancelled, progress never cancelled).
TUserInterface& UI();
// Sets the interface in force (nullptr restores the one for nobody) and returns the one before.
// The caller keeps ownership; set it on the user-interface thread before work starts.
TUserInterface* SetUserInterface(TUserInterface* ui);

// Sets an interface for the life of a scope and puts the earlier one back after it.
class TUserInterfaceScope {
 public:
  explicit TUserInterfaceScope(TUserInterface& ui) : previous_(SetUserInterface(&ui)) {}
  ~TUserInterfaceScope() { SetUserInterface(previous_); }
  TUserInterfaceScope(const TUserInterfaceScope&) = delete;
  TUserInterfaceScope& operator=(const TUserInterfaceScope&) = delete;

 private:
  TUserInterface* previous_;
};

// Busy cursor for a scope.
class TBusyScope {
 public:
  TBusyScope() { UI().BeginBusy(); }
  ~TBusyScope() { UI().EndBusy(); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;
};

// Progress window for a scope: ends it on every way out, a throw included.
class TProgressScope {
 public:
  TProgressScope(const std::string& text, int32_t max, bool cancellable) { UI().BeginProgress(text, max, cancellable); }
  ~TProgressScope() { UI().EndProgress(); }
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
  void Step(int32_t position, const std::string& text = {}) { UI().StepProgress(position, text); }
  bool Cancelled() { return UI().ProgressCancelled(); }
};

}  // namespace wexa
