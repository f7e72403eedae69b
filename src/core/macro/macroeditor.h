// The logic of the macro editor window: the file in the editor, opening, saving, closing
// with the question whether to save, the recent macros, block indent and running the text.
// The window binds its widgets to it; every question goes through the user-interface port.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/macro/macrorun.h"
#include "platform/ui.h"

namespace wexa {

struct TCalculationOptions;
class TStringList;

// The text in the editor, as the window holds it.
struct TMacroEditorText {
  std::function<std::string()> Get;
  std::function<void(const std::string&)> Set;
  std::function<bool()> Modified;
  std::function<void(bool)> SetModified;
};

// The most recent macros kept: the editor drops the oldest beyond these, and the desktop file
// reads back no more.
inline constexpr int MaxRecentMacros = 9;

class TMacroEditor {
 public:
  TMacroEditor(TMacroEditorText text, TStringList& recent);

  // The network to run on and its active sheet; none means the editor can edit but not run.
  void Setup(TNetwerk* network, const TSheet* sheet);
  bool CanRun() const { return network_ != nullptr; }

  // "Sluiten": asks to save a modified text; SluitenResult 6 closed, 2 cancelled, or the
  // saving result.
  void Close();
  void New() { Close(); }
  // Closes, then lets the user choose a file and opens it.
  void Open();
  // Reads a file into the editor; false with message when it cannot be read.
  bool OpenMacroFile(const std::string& fileName, std::string& message);
  void OpenRecent(const std::string& fileName);
  // "Opslaan" and "Opslaan als"; SavingResult 6 saved, 7 failed, 2 cancelled.
  void Save();
  void SaveAs();
  // Closing the window: true when it may close.
  bool CloseQuery();
  // Shows the window: reopens the file open when it was last closed.
  void Show();

  // Runs the editor's text on a copy of the network without write-back.
  bool Run(const TCalculationOptions& options, TStringList& output, TStringList& messages, TMacroRunReport& report,
           const TMacroHooks& hooks = {});

  // The caption: the file name without folder.
  std::string Caption() const;

  std::string FileNaam;
  std::string LastFileNaam;
  std::string InitialDir;
  TModalResult SavingResult = mrNone;
  TModalResult SluitenResult = mrNone;

 private:
  bool WriteTo(const std::string& fileName);
  void AddRecent(const std::string& fileName);

  TMacroEditorText text_;
  TStringList& recent_;
  TNetwerk* network_ = nullptr;
  const TSheet* sheet_ = nullptr;
};

// Indents the lines first..last (0-based) of a text by delta positions (3 or -3); a line
// gives up only the spaces it has.
std::string IndentMacroLines(const std::string& text, int32_t first, int32_t last, int32_t delta);

// The messages of a run as one box shows them: the lines from first on, at most a box full
// (each cut at a length that a box can show), then how many more follow, so that no box grows
// past the screen.
inline constexpr int32_t MacroMessagesShown = 50;
inline constexpr std::size_t MacroMessageLineChars = 300;
std::string MacroMessagesText(const TStringList& messages, int32_t first = 0);
// Shows what a run said: its messages as errors, a box full at a time, then its notes
// (TMacroRunReport::Notes, what went as asked but the user should know) the same way as
// warnings. A box that more follow offers "Alles", which shows all the rest at once, whole, in
// the scrolling text window that showText opens (captioned "Macromeldingen"); without one it
// goes on with the next box. "Annuleren" ends the reading of the errors, "OK" that of the notes.
using TToonTekst = std::function<void(const std::string& caption, const TStringList& lines)>;
void ShowMacroMessages(TUserInterface& ui, const TStringList& messages, const TStringList& notes,
                       const TToonTekst& showText = {});

}  // namespace wexa
