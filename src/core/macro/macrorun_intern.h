// The state of one macro run and the handlers that work on it. Every run has its own
// state, so a text macro drawn while a file run waits for the user leaves that run alone.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/macro/macrofuncties.h"
#include "core/macro/macroobjecten.h"
#include "core/macro/macrorun.h"
#include "core/macro/macrotaal.h"
#include "core/macro/macrowaarde.h"
#include "core/model/calcoptions.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "platform/envfile.h"
#include "platform/stringlist.h"

namespace wexa {

// Every node with its elements, branch, three-winding transformer and secondary object.
template <class F>
void ForEachRunObjectOf(TNetwerk& network, F f) {
  for (TKnooppunt* node : network.KnoopLijst) {
    f(static_cast<TKardonObject&>(*node));
    for (TElement* e : node->ElementLijst) f(static_cast<TKardonObject&>(*e));
  }
  for (TTak* b : network.TakLijst) f(static_cast<TKardonObject&>(*b));
  for (TDwTrafo* t : network.DwTrafoLijst) f(static_cast<TKardonObject&>(*t));
  for (TSecundair* s : network.SecundairLijst) f(static_cast<TKardonObject&>(*s));
}

class TMacroWorkbooks;

struct TVariabele {
  std::string Naam;
  TTypedValue Value;
};

// One block the run is inside. Loop state belongs to the entry, so every call of a
// procedure has loops of its own.
struct TMacroFrame {
  int32_t Construct = -1;  // index into the constructs
  int32_t Count = 0;
  bool ListMade = false;
  std::vector<TMacroObjectRef> ForList;
  int32_t ForIndex = -1;
  int32_t ReturnLine = -1;  // procedures: the line of the CALL
};

// A text file slot. What a macro writes goes to a new file that replaces the target when
// the slot closes, so an existing file is never left half written.
struct TMacroTextFile {
  bool Open = false;
  bool Writing = false;
  std::string Path;
  std::shared_ptr<const TWritePlace> Place;  // written: where, judged at the opening
  std::string Separator;
  bool SchrijfRegel = false;
  std::string Content;   // read: the whole file (UTF-8); write: what was written so far
  std::size_t Pos = 0;   // read position
  // The end of the line being read (its CR or LF, or the end of the text) and the position
  // it was found from: a line is searched once however many fields are read from it.
  std::size_t LineFrom = std::string::npos;
  std::size_t LineEnd = 0;
};

// Why a run ends within a statement: the time limit answered "No", the progress window
// cancelled, or what the run holds reached its bound. It is no error of the line: the run
// stops, cleans up as at its end, and says why (an empty text when the user ended it).
struct TMacroStop {
  std::string Message;
};

using TMacroTable = std::vector<std::vector<std::string>>;

// Limits on a run's structures.
inline constexpr int32_t MacroMaxDepth = 64;           // nested operands
inline constexpr std::size_t MacroMaxFrames = 1000;    // nested blocks and calls
inline constexpr std::size_t MacroMaxTableCells = 4000000;
inline constexpr int32_t MacroMaxTableRow = 100000;
inline constexpr int32_t MacroMaxTableColumn = 1000;
inline constexpr std::uintmax_t MacroMaxReadBytes = 64u << 20;
inline constexpr std::size_t MacroMaxVariables = 100000;
// What one run may hold (texts, table and workbook cells, files, output, messages) and how
// many messages it collects, when the options do not say (Macro_MaxGeheugen in MB,
// Macro_MaxMeldingen).
inline constexpr int32_t MacroDefaultMaxMegabytes = 128;
inline constexpr int32_t MacroDefaultMaxMessages = 10000;

// Seconds of the steady clock, which the run's time limits go by.
double MacroSteadySeconds();

// What a command writes: a text file (TFOPENFORWRITE), a workbook (the spreadsheet commands,
// EXPORTNETWORK) or a network file (SAVENETWORK).
enum class TMacroWrite : std::uint8_t { Text, Workbook, Network };

// Why a macro's command that writes what may not write the file at place (judged through its
// folder), for the run's messages; empty when it may. chosen: the user chose the file in the
// dialog. *byChoice, when given, tells whether the refusal is the one that a choice lifts (an
// existing network that SAVENETWORK would save over).
std::string MacroWriteRefusal(const TWritePlace& place, TMacroWrite what, bool chosen, bool* byChoice = nullptr);

class TMacroRun {
 public:
  TMacroRun(TNetwerk& source, const TSheet* sheet, const TCalculationOptions& options, bool textMacro,
            const TMacroHooks& hooks);
  ~TMacroRun();
  TMacroRun(const TMacroRun&) = delete;
  TMacroRun& operator=(const TMacroRun&) = delete;

  // ---- the run ----
  bool RunFile(const TStringList& lines, bool writeBack, TStringList& output, TStringList& messages,
               TMacroRunReport* report);
  void RunText(const TStringList& lines, TBerekening kind, TMacroColourResult& colour, TStringList& display,
               TStringList& messages, TTextMacroBudget& budget);

  // ---- expressions and variables ----
  bool Evaluate(std::string_view text, TTypedValue& value, int32_t& error);
  bool EvaluateKind(std::string_view text, TValueType kind, TTypedValue& value, int32_t& error);
  bool EvaluateInt(std::string_view text, int32_t& value, int32_t& error);
  bool FindVariable(std::string_view name, TTypedValue& value, int32_t& error) const;
  void AssignVariable(std::string_view name, int32_t op, const TTypedValue& value, int32_t& error);
  bool ExtractBracketName(std::string_view text, std::string& rest, std::string& name, int32_t& error);
  TMacroGetContext GetContext() const;

  // ---- assignment to a target (variable or attribute) ----
  void MacroAssign(std::string_view target, std::string_view valueText, int32_t op, int32_t& error);
  void SetMacroAttribute(std::string_view target, int32_t op, const TTypedValue& value, int32_t& error);
  void AssignLiteralText(std::string_view target, std::string text, int32_t& error);
  void SelectionAssign(std::string_view target, std::string_view valueText, int32_t op, int32_t& error);

  // ---- paths ----
  // One rule for the files a macro reads and writes: a relative name starts in the network's
  // folder; the file, with "..", symbolic links and an absolute name resolved, must lie in
  // the network's folder or the macro's folder, else the user chooses it in a dialog. A file
  // read must be a regular file. A file written there that is hidden (a name with a dot in
  // front, below the folder), that lies in the home folder when that is the folder allowing it
  // or directly in it, that lies in a folder the shell takes programs from, or that is there
  // with an execute bit is also written only where the user chooses. A file written is never
  // the network's own file, its backup and previous versions, its lock, the running macro, a
  // type-library file or the options file (RefusedWriteTarget), nor the file of any network
  // open in a window, nor a file of the program's kinds (networks, their previous versions,
  // locks, net locations, settings, macros) but the kind the command writes: a workbook of a
  // spreadsheet command, a network of SAVENETWORK, which saves over one that is there only
  // where the user chooses (WriteRefusal). The resolved path, or empty when refused or
  // cancelled; a refusal puts a message naming the path into the line's messages.
  std::string ResolveReadPath(const std::string& name);
  // The same for writing, as the place judged: its folder is held until the write, which goes
  // there through TWritePlaceHold of the place; Given is the resolved path.
  std::shared_ptr<const TWritePlace> ResolveWritePlace(const std::string& name, TMacroWrite what);
  bool RefusedWriteTarget(const std::filesystem::path& target);
  bool FileExists(const std::string& name) const;

  // ---- limits within statements ----
  // Called in the loops of a statement with the work done: every so often the run's limits
  // are looked at, as between statements. Throws TMacroStop when the run must end.
  void Pace(std::size_t work = 1) {
    PaceWork += work;
    if (PaceWork >= 1024) CheckLimits();
  }
  // The time limit (the question of a file run, the budget of a text macro), the progress
  // window and the bound of what the run holds. Throws TMacroStop when the run must end.
  void CheckLimits();
  // What the run holds of texts, table and workbook cells, files, output, messages and the
  // networks it opened or stored (bytes).
  std::uintmax_t HeldBytes() const;
  // What a network held in memory takes, by its objects.
  static std::uintmax_t NetworkHeldBytes(const TNetwerk& network);
  // The stop of a run past its bound of memory.
  TMacroStop MemoryBoundReached() const;
  // A message of the run; beyond the bound of messages the run stops (TMacroStop).
  void AddRunMessage(TStringList& messages, std::string text);
  // Counts a text going to the output or the debug window.
  void CountOutput(std::size_t bytes) { OutputBytes += bytes + 32; }

  // ---- state ----
  TNetwerk& Source;
  TNetwerk* Net = nullptr;  // the run's network
  bool OwnsNet = false;
  TCalculationOptions Options;
  const TSheet* SheetArg = nullptr;
  TSheet* MacroSheet = nullptr;
  bool TextMacro = false;
  bool WriteBack = false;
  const TMacroHooks& Hooks;
  TBerekening ResultKind = bGeen;
  int32_t PowerUnit = MacroUnitKilo;
  int32_t MaxIterations = 0;
  std::vector<TVariabele> Variables;
  std::vector<TConditional> Constructs;
  std::vector<TMacroFrame> Stack;
  const TStringList* Lines = nullptr;
  int32_t Pos = 0;
  bool Changed = false;
  std::array<TNetwerk*, 10> Stored{};
  std::array<std::uintmax_t, 10> StoredBytes{};
  std::uintmax_t OpenedNetworkBytes = 0;  // the run's network when OPENNETWORK read it
  std::array<TMacroTextFile, 10> Files;
  std::array<TMacroTable, 10> Tables;
  std::size_t TableCells = 0;
  std::unique_ptr<TMacroWorkbooks> Workbooks;
  TStringList* Output = nullptr;
  TMacroColourResult* Colour = nullptr;
  std::mt19937 Random;
  TMacroFunctionContext Functions;
  int32_t Depth = 0;
  // Errors of a line beyond the first (commands that go on after a failing value).
  std::vector<int32_t> MoreErrors;
  std::string Folder;  // the source network's folder; empty when it has no file
  std::string MacroFolder;  // the running macro's folder; empty when it has no file
  // Messages of the line beyond its error (a refused path, named).
  std::vector<std::string> LineNotes;

  // ---- limits ----
  // Runs ask, a dialog of the run's own that waits on the user (a file to choose, a value to
  // type), and moves the run's time limits on by the time it took: that time is the user's,
  // not the macro's.
  template <class Ask>
  auto WaitOnUser(Ask ask) {
    struct TMoveOn {
      TMacroRun& Run;
      double From;
      ~TMoveOn() { Run.MoveTimeLimitsOn(From); }
    } moveOn{*this, MacroSteadySeconds()};
    return ask();
  }
  void MoveTimeLimitsOn(double since);
  double StartTime = 0;
  bool AskedOnce = false;
  int32_t MaxTime = 20;
  bool ProgressShown = false;
  double LastUiCheck = 0;
  TTextMacroBudget* Budget = nullptr;  // text macros
  std::size_t PaceWork = 0;
  std::uintmax_t MaxHeldBytes = std::uintmax_t(MacroDefaultMaxMegabytes) << 20;
  int32_t MaxMessages = MacroDefaultMaxMessages;
  int32_t MessageCount = 0;
  std::uintmax_t MessageBytes = 0;
  std::uintmax_t VariableBytes = 0;
  std::uintmax_t TableBytes = 0;  // texts of the table cells
  std::uintmax_t OutputBytes = 0;

 private:
  void Prepare();
  void Dispatch(const TMacroStatement& st, int32_t& error);
  void DispatchText(const TMacroStatement& st, int32_t& error, TStringList& display);
  void DispatchBlock(int32_t code, const std::vector<std::string>& p, int32_t& error);
  void ResetSlots();
  void CreatePredefinedVariables(bool ownNetwork);

 public:
  // ---- control flow ----
  int32_t FindConstruct(TCondition kind, int32_t line) const;
  bool Condition(const std::vector<std::string>& p, bool& result, int32_t& error);
  void If(const std::vector<std::string>& p, int32_t& error);
  void Else();
  void End();
  void While(const std::vector<std::string>& p, int32_t& error);
  void Repeat();
  void Until(const std::vector<std::string>& p, int32_t& error);
  void Loop(const std::vector<std::string>& p, int32_t& error);
  void For(const std::vector<std::string>& p, bool selection, int32_t& error);
  void Procedure();
  void Call(const std::vector<std::string>& p, int32_t& error);
  void AddSelectedToSelection(const std::vector<std::string>& p, int32_t& error);
  bool TopIs(int32_t construct) const { return !Stack.empty() && Stack.back().Construct == construct; }
  bool Push(int32_t construct, int32_t& error);

  // ---- commands ----
  void SetPQS(const std::vector<std::string>& p, int32_t& error);
  void Text(const std::vector<std::string>& p, int32_t& error, TStringList& to);
  void Debug(const std::vector<std::string>& p, int32_t& error);
  void TextResultColour(const std::vector<std::string>& p, int32_t& error);
  void TfOpen(const std::vector<std::string>& p, bool write, int32_t& error);
  void TfWrite(const std::vector<std::string>& p, bool line, int32_t& error);
  void TfRead(const std::vector<std::string>& p, bool line, int32_t& error);
  void TfClose(const std::vector<std::string>& p, int32_t& error);
  bool CloseTextFile(int32_t slot);
  bool TableCell(const std::vector<std::string>& p, int32_t& slot, int32_t& row, int32_t& column, int32_t& error);
  void Store(const std::vector<std::string>& p, int32_t& error);
  void Restore(const std::vector<std::string>& p, int32_t& error);
  void Calculation(int32_t code, const std::vector<std::string>& p, int32_t& error);
  void View(const std::vector<std::string>& p, bool colour, int32_t& error, bool& wrote);
  void Input(const std::vector<std::string>& p, int32_t& error);
  void OpenNetwork(const std::vector<std::string>& p, int32_t& error);
  void SaveNetwork(const std::vector<std::string>& p, int32_t& error);
  void StoreNetwork(const std::vector<std::string>& p, int32_t& error);
  void RestoreNetwork(const std::vector<std::string>& p, int32_t& error);
  void ShowNetwork(const std::vector<std::string>& p, int32_t& error);
  void ExportNetwork(const std::vector<std::string>& p, int32_t& error);
  void Topology(int32_t code, const std::vector<std::string>& p, int32_t& error);
  void Workbook(int32_t code, const std::vector<std::string>& p, int32_t& error);
  // At the end of a file run: offers to save book 0 when it holds what the macro wrote.
  void FinishWorkbooks();
  void FreeStoredNetworks();
  void ReplaceRunNetwork(TNetwerk* fresh, const std::vector<std::pair<TKardonObject*, TKardonObject*>>* map);
};

// Normalises a number text read from a cell, table or file: when it holds only digits,
// signs, "E", "e", "." and the locale's separator, the separator becomes ".".
std::string NormaliseMacroNumberText(std::string_view text);
// A text read from outside as a macro literal: words, numbers, quoted texts and NIL stay,
// anything else is put between apostrophes.
std::string MacroLiteralOfText(std::string_view text);

}  // namespace wexa
