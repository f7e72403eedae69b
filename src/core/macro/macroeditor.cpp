/*
 * Carries out the file commands of the macro editor on a text that it reaches only through the
 * callbacks in text_. The commands report through fields instead of return values: Save and SaveAs
 * set SavingResult, and Close sets SluitenResult, taking over SavingResult when the user chose to
 * save. Open, OpenRecent and CloseQuery call Close first and go on only when SluitenResult is
 * mrYes. FileNaam names the file behind the text and is empty for a text without one. The free
 * functions at the end cut a run's messages into boxes and indent blocks of lines.
 */
#include "core/macro/macroeditor.h"

#include <algorithm>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

// The recent list is held by reference, so it must outlive the editor. The callbacks in text are
// called without a test, and an empty std::function throws when called.
TMacroEditor::TMacroEditor(TMacroEditorText text, TStringList& recent) : text_(std::move(text)), recent_(recent) {}

// Both pointers are kept, not owned: they must stay valid until the next Setup. A null network
// makes Run return false.
void TMacroEditor::Setup(TNetwerk* network, const TSheet* sheet) {
  network_ = network;
  sheet_ = sheet;
}

std::string TMacroEditor::Caption() const { return FileNaam.empty() ? std::string() : fs::path(FileNaam).filename().string(); }

void TMacroEditor::AddRecent(const std::string& fileName) {
  // Runs backwards so that a deletion does not shift the entries still to be compared. A file
  // already listed thus moves to the front instead of appearing twice.
  for (int i = recent_.Count() - 1; i >= 0; --i)
    if (recent_[i] == fileName) recent_.Delete(i);
  recent_.Insert(0, fileName);
  while (recent_.Count() > MaxRecentMacros) recent_.Delete(recent_.Count() - 1);
}

// An unmodified text, or the answer No, goes straight to the clearing at the end and gives mrYes.
// Cancel leaves text and file name as they were.
void TMacroEditor::Close() {
  if (text_.Modified()) {
    const TModalResult answer =
        UI().MessageDlg(Vertaal("Opslaan macro") + (FileNaam.empty() ? "" : " " + FileNaam) + "?",
                        TMsgDlgType::mtConfirmation, mbYesNoCancel);
    if (answer == mrCancel) {
      SluitenResult = mrCancel;
      return;
    }
    if (answer == mrYes) {
      Save();
      // Only a successful save clears the editor. A failed write (mrNo) or a cancelled file choice
      // (mrCancel) keeps the text and becomes the closing result, which stops the caller.
      if (SavingResult == mrYes) {
        text_.Set({});
        text_.SetModified(false);
        FileNaam.clear();
      }
      SluitenResult = SavingResult;
      return;
    }
  }
  text_.Set({});
  text_.SetModified(false);
  FileNaam.clear();
  SluitenResult = mrYes;
}

// Does not ask about a modified text, so callers run Close first. The file is read completely
// before the editor is touched: on failure the old text and FileNaam remain.
bool TMacroEditor::OpenMacroFile(const std::string& fileName, std::string& message) {
  TStringList lines;
  try {
    std::error_code ec;
    // With the error code the test itself does not throw, and a folder or missing file gets the
    // same message path as a failed read.
    if (!fs::is_regular_file(fileName, ec)) throw std::runtime_error(Vertaal("Bestand") + " " + fileName + " " + Vertaal("niet te openen."));
    lines.LoadFromFile(fileName, TTextEncoding::Auto);
  } catch (const std::exception& e) {
    message = e.what();
    return false;
  }
  std::string text;
  for (int i = 0; i < lines.Count(); ++i) text += (i ? "\n" : "") + lines[i];
  text_.Set(text);
  // Comes after Set, so that the text just read counts as unmodified whatever Set did to the flag.
  text_.SetModified(false);
  FileNaam = fileName;
  AddRecent(fileName);
  return true;
}

void TMacroEditor::Open() {
  Close();
  if (SluitenResult != mrYes) return;
  TFileChoice choice;
  choice.Title = Vertaal("Open macro");
  choice.Filter = Vertaal("Wexa-macrobestanden (*.wmc)") + "|*.wmc";
  choice.DefaultExt = "wmc";
  choice.InitialDir = InitialDir;
  std::vector<std::string> paths;
  // Close has already emptied the editor, so backing out here leaves it empty.
  if (!UI().ChooseOpenFile(choice, paths) || paths.empty()) return;
  std::string message;
  if (!OpenMacroFile(paths[0], message)) UI().MessageDlg(message, TMsgDlgType::mtError, mbOK);
}

void TMacroEditor::OpenRecent(const std::string& fileName) {
  Close();
  if (SluitenResult != mrYes) return;
  std::string message;
  // A file that cannot be read keeps its place in the recent list, since only a successful read
  // reorders it.
  if (!OpenMacroFile(fileName, message)) UI().MessageDlg(message, TMsgDlgType::mtError, mbOK);
}

// Leaves FileNaam, the modified flag and SavingResult to the callers. The character check comes
// before the file is opened for writing, so a refused text leaves an existing file as it was.
bool TMacroEditor::WriteTo(const std::string& fileName) {
  const std::string text = text_.Get();
  if (const std::vector<std::string> outside = CharactersNotInCp1252(text); !outside.empty()) {
    // Saved as they are, these characters would come back as question marks.
    std::string shown;
    for (const std::string& c : outside) shown += (shown.empty() ? "" : ", ") + ShownCharacter(c);
    UI().MessageDlg(Vertaal("De macro bevat tekens die een macrobestand niet kan bevatten:") + " " + shown + ".",
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  TStringList lines;
  lines.SetText(text);
  try {
    (void)lines.SaveToFile(fileName, TTextEncoding::Cp1252, TLineBreak::CrLf);  // nothing lacking: refused above
  } catch (const std::exception& e) {
    UI().MessageDlg(Vertaal("Bestand") + " " + fileName + " " + Vertaal("niet te openen.") + " " + WriteFailureCause(e),
                    TMsgDlgType::mtError, mbCancel);
    return false;
  }
  return true;
}

void TMacroEditor::Save() {
  if (FileNaam.empty()) {
    // SaveAs sets SavingResult itself, so nothing is left to do here.
    SaveAs();
    return;
  }
  if (!WriteTo(FileNaam)) {
    SavingResult = mrNo;
    return;
  }
  text_.SetModified(false);
  SavingResult = mrYes;
  AddRecent(FileNaam);
}

void TMacroEditor::SaveAs() {
  TFileChoice choice;
  choice.Title = Vertaal("Opslaan macro");
  choice.Filter = Vertaal("Wexa-macrobestand (*.wmc)") + "|*.wmc";
  choice.DefaultExt = "wmc";
  choice.InitialDir = FileNaam.empty() ? InitialDir : fs::path(FileNaam).parent_path().string();
  choice.MustExist = false;
  std::string path;
  if (!UI().ChooseSaveFile(choice, path) || path.empty()) {
    SavingResult = mrCancel;
    return;
  }
  // The new name is taken over only after the write succeeded; otherwise the editor would point at
  // a file that does not hold its text.
  if (!WriteTo(path)) {
    SavingResult = mrNo;
    return;
  }
  FileNaam = path;
  // Needed when CloseQuery saves a text without a name: it copied the empty FileNaam beforehand,
  // and Close clears FileNaam right after this.
  LastFileNaam = path;
  text_.SetModified(false);
  SavingResult = mrYes;
  AddRecent(path);
}

bool TMacroEditor::CloseQuery() {
  // Must come before Close, which clears FileNaam; Show reads the copy.
  LastFileNaam = FileNaam;
  Close();
  return SluitenResult == mrYes;
}

// Drops the present text without asking. A last file that is gone or unreadable gives an empty
// editor and no message.
void TMacroEditor::Show() {
  text_.Set({});
  FileNaam.clear();
  std::error_code ec;
  if (!LastFileNaam.empty() && fs::is_regular_file(LastFileNaam, ec)) {
    std::string ignored;
    OpenMacroFile(LastFileNaam, ignored);
  }
  text_.SetModified(false);
}

bool TMacroEditor::Run(const TCalculationOptions& options, TStringList& output, TStringList& messages,
                       TMacroRunReport& report, const TMacroHooks& hooks) {
  if (network_ == nullptr) return false;
  TStringList lines;
  // Runs what stands in the editor, saved or not.
  lines.SetText(text_.Get());
  const TBusyScope busy;
  // The macro's own file is never written by its run, and its folder is one it may use.
  TMacroHooks withFile = hooks;
  // Without a file name the MacroFile that came with hooks stays in force.
  if (!FileNaam.empty()) withFile.MacroFile = FileNaam;
  return RunMacroLines(lines, *network_, sheet_, options, false, output, messages, withFile, &report);
}

std::string MacroMessagesText(const TStringList& messages, int32_t first) {
  std::string text;
  const int32_t end = std::min<int32_t>(messages.Count(), std::max(first, 0) + MacroMessagesShown);
  for (int32_t i = std::max(first, 0); i < end; ++i) {
    if (!text.empty()) text += "\n";
    const std::string& line = messages[i];
    text += Utf8Length(line) > MacroMessageLineChars ? Utf8Left(line, MacroMessageLineChars) + "..." : line;
  }
  if (messages.Count() > end) text += "\n... " + std::to_string(messages.Count() - end) + " " + Vertaal("meer");
  return text;
}

namespace {

// The lines a box full at a time, as boxes of type that close with close.
void ShowInBoxes(TUserInterface& ui, const TStringList& messages, TMsgDlgType type, TMsgDlgButtons close,
                 const TToonTekst& showText) {
  for (int32_t first = 0; first < messages.Count(); first += MacroMessagesShown) {
    const bool more = messages.Count() > first + MacroMessagesShown;
    const TModalResult answer = ui.MessageDlg(MacroMessagesText(messages, first), type, more ? close | mbAll : close);
    if (!more || answer != mrAll) return;
    if (showText) {
      TStringList rest;
      // With 120 messages, "Alles" in the first box passes the 70 lines from index 50 on.
      for (int32_t i = first + MacroMessagesShown; i < messages.Count(); ++i) rest.Add(messages[i]);
      showText(Vertaal("Macromeldingen"), rest);
      return;
    }
  }
}

}  // namespace

void ShowMacroMessages(TUserInterface& ui, const TStringList& messages, const TStringList& notes,
                       const TToonTekst& showText) {
  // The two lists are independent: cancelling the errors still shows the notes, and an empty list
  // shows no box.
  ShowInBoxes(ui, messages, TMsgDlgType::mtError, mbCancel, showText);
  ShowInBoxes(ui, notes, TMsgDlgType::mtWarning, mbOK, showText);
}

std::string IndentMacroLines(const std::string& text, int32_t first, int32_t last, int32_t delta) {
  TStringList lines;
  lines.SetText(text);
  // The join below puts breaks only between lines, so a closing break has to be remembered and
  // added back.
  const bool endsWithBreak = !text.empty() && text.back() == '\n';
  for (int32_t i = std::max(first, 0); i <= last && i < lines.Count(); ++i) {
    std::string& l = lines[i];
    if (delta > 0) {
      l.insert(0, static_cast<std::size_t>(delta), ' ');
    } else {
      // Counts only leading spaces: with delta -3 a line with two loses two, and a tab stops the
      // count.
      std::size_t n = 0;
      while (n < static_cast<std::size_t>(-delta) && n < l.size() && l[n] == ' ') ++n;
      l.erase(0, n);
    }
  }
  std::string out;
  for (int i = 0; i < lines.Count(); ++i) out += (i ? "\n" : "") + lines[i];
  if (endsWithBreak) out += "\n";
  return out;
}

}  // namespace wexa
