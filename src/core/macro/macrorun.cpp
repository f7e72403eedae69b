/*
 * Runs a macro line by line: a line is parsed into a command code with parameters and dispatched
 * to the method that carries it out. A file run works on its own copy of the network, whereas a
 * text macro works directly on the caller's network with a smaller set of commands and a budget
 * that several macros can share. The syntax check has to come first, because it fills Constructs
 * with the begin, middle and end lines of the blocks. Block commands steer by changing Pos, to
 * which the run loop then adds one, and Stack holds the blocks that are open. An error number
 * gives a message and the run goes on; a thrown TMacroStop ends it.
 */
#include "core/macro/macrorun.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/drawing/kleuren.h"
#include "core/editing/werkwaarden.h"
#include "core/macro/macrorun_intern.h"
#include "core/macro/macrowerkmap.h"
#include "core/model/aanmaken.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/netwerkkopie.h"
#include "core/model/options.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/model/vrijgeven.h"
#include "core/model/zoeken.h"
#include "platform/envfile.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

double MacroSteadySeconds() {
  // A steady clock does not jump when the system time is changed, so the time limits keep their
  // meaning. The value serves for differences only.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

namespace {

// The last scratch slot of a copied object names the object of the network the run was
// started on.
constexpr int macrorunSourceSlot = 3;

}  // namespace

TMacroRun::TMacroRun(TNetwerk& source, const TSheet* sheet, const TCalculationOptions& options, bool textMacro,
                     const TMacroHooks& hooks)
    : Source(source), Options(options), SheetArg(sheet), TextMacro(textMacro), Hooks(hooks),
      Random(std::random_device{}()) {
  // The function table gets callbacks that hold this, so it must not outlive the run, and the run
  // object must stay where it is while they can be called.
  Functions.Random = &Random;
  Functions.TextFileState = [this](int32_t slot, bool& eoln, bool& eof) {
    const TMacroTextFile& f = Files[static_cast<std::size_t>(slot)];
    // False for a slot that is closed or open for writing, since neither has a reading position.
    // At the end of the content eoln is reported together with eof, so a loop that reads to the
    // end of a line also stops on a last line without a line break.
    if (!f.Open || f.Writing) return false;
    eof = f.Pos >= f.Content.size();
    eoln = eof || f.Content[f.Pos] == '\n' || f.Content[f.Pos] == '\r';
    return true;
  };
  // A text macro gets no FileExists callback, so its expressions are not given this way to look at
  // the disk.
  if (!textMacro) Functions.FileExists = [this](const std::string& name) { return FileExists(name); };
  if (!source.FileNaam.empty()) Folder = std::filesystem::path(source.FileNaam).parent_path().string();
  if (!hooks.MacroFile.empty()) MacroFolder = std::filesystem::path(hooks.MacroFile).parent_path().string();
  if (ProgramOptions != nullptr) {
    MaxIterations = ProgramOptions->Macro_MaxIteraties;
    MaxTime = ProgramOptions->Macro_MaxTijd;
    // The option is in megabytes and the shift by 20 makes bytes of it: 512 becomes 536870912. The
    // widening to uintmax_t comes before the shift, which could overflow a 32-bit number. An
    // option below 1 leaves the default bound in place.
    if (ProgramOptions->Macro_MaxGeheugen >= 1) MaxHeldBytes = std::uintmax_t(ProgramOptions->Macro_MaxGeheugen) << 20;
    if (ProgramOptions->Macro_MaxMeldingen >= 1) MaxMessages = ProgramOptions->Macro_MaxMeldingen;
  }
}

// ---- limits ----

std::uintmax_t TMacroRun::HeldBytes() const {
  // An estimate made of running counters and sizes read on the spot. Code that stores text or
  // cells has to keep its own counter up to date, as AssignVariable does with VariableBytes, or
  // the memory bound will not see that growth.
  std::uintmax_t held = VariableBytes + TableBytes + OutputBytes + MessageBytes;
  if (Workbooks) held += Workbooks->HeldBytes();
  held += static_cast<std::uintmax_t>(TableCells) * sizeof(std::string);
  for (const TMacroTable& t : Tables) held += t.size() * sizeof(std::vector<std::string>);
  for (const TMacroTextFile& f : Files) held += f.Content.size();
  for (const TMacroFrame& f : Stack) held += f.ForList.size() * sizeof(TMacroObjectRef);
  held += OpenedNetworkBytes;
  for (const std::uintmax_t b : StoredBytes) held += b;
  return held;
}

std::uintmax_t TMacroRun::NetworkHeldBytes(const TNetwerk& n) {
  // An object with its presentations, texts, types and results takes some kilobytes; this
  // counts low, so that no run stops for less than it holds.
  constexpr std::uintmax_t PerObject = 2048;
  std::uintmax_t objects = n.KnoopLijst.size() + n.TakLijst.size() + n.DwTrafoLijst.size() + n.SecundairLijst.size() +
                           n.TekstLijst.size() + n.KaderLijst.size() + n.LegendaLijst.size();
  // Elements are counted through their nodes. Three nodes, two branches and four elements make 9
  // objects, thus 9 * 2048 = 18432 bytes.
  for (const TKnooppunt* k : n.KnoopLijst) objects += k->ElementLijst.size();
  return objects * PerObject;
}

TMacroStop TMacroRun::MemoryBoundReached() const {
  return TMacroStop{Vertaal("Maximaal geheugen van een macro (optie) bereikt") + " (" + std::to_string(MaxHeldBytes >> 20) +
                    " MB), " + Vertaal("uitvoering gestopt")};
}

void TMacroRun::MoveTimeLimitsOn(double since) {
  // Takes a wait out of the time used by moving the start forward. With a start at 100, a wait
  // from 110 and the present at 130, waited is 20 and the start becomes 120, so the time used
  // stays 10. A budget whose clock has not started, marked by a negative StartedAt, is left alone.
  const double waited = MacroSteadySeconds() - since;
  if (!(waited > 0)) return;
  StartTime += waited;
  if (Budget != nullptr && Budget->StartedAt >= 0) Budget->StartedAt += waited;
}

void TMacroRun::CheckLimits() {
  // The work counted towards the next check starts again here, before anything below can throw.
  PaceWork = 0;
  const double now = MacroSteadySeconds();
  if (TextMacro) {
    if (Budget != nullptr && now - Budget->StartedAt > Budget->Seconds) {
      // Stays set in the budget after this run, so a following macro that shares it is refused by
      // RunText before its first line.
      Budget->Exhausted = true;
      throw TMacroStop{Vertaal("Maximale uitvoeringstijd (1 s) bereikt.")};
    }
  } else {
    const double elapsed = now - StartTime;
    // A MaxTime below 1 switches the question off. Once the user has chosen to go on, AskedOnce
    // keeps it from returning, and the time limit no longer ends this run.
    if (!AskedOnce && MaxTime >= 1 && elapsed > MaxTime) {
      const std::string q = Vertaal("Maximale uitvoeringstijd (optie) bereikt.") + "\n" + Vertaal("Doorgaan?");
      // The stop without text is the sign of a cancellation by the user: RunFile then reports it
      // as cancelled and adds no message.
      if (UI().MessageDlg(q, TMsgDlgType::mtConfirmation, mbYesNo) != mrYes) throw TMacroStop{};
      AskedOnce = true;
    }
    // The progress window, shown after a second, is asked about now and then, not at every call.
    if (elapsed > 1.0 && now - LastUiCheck > 0.05) {
      LastUiCheck = now;
      if (!ProgressShown) {
        UI().BeginProgress(Vertaal("Uitvoeren"), 0, true);
        ProgressShown = true;
      }
      if (UI().ProgressCancelled()) throw TMacroStop{};
    }
  }
  // Holds for file runs and text macros alike. The bound itself may still be reached; one byte
  // more ends the run.
  if (HeldBytes() > MaxHeldBytes) throw MemoryBoundReached();
}

void TMacroRun::AddRunMessage(TStringList& messages, std::string text) {
  // With a maximum of 3 the third message is still added and the stop is thrown right after it.
  // From then on this test drops further messages, which is why the stop's own text is added to
  // the list directly by the run loops. The 32 bytes stand for the cost of an entry besides its
  // text.
  if (MessageCount >= MaxMessages) return;
  ++MessageCount;
  MessageBytes += text.size() + 32;
  messages.Add(std::move(text));
  if (MessageCount == MaxMessages)
    throw TMacroStop{Vertaal("... verdere meldingen weggelaten") + ", " + Vertaal("uitvoering gestopt")};
}

TMacroRun::~TMacroRun() {
  // The slots go first, with their files and stored networks, and the network after them. A text
  // macro does not own its network, which is the caller's, so OwnsNet keeps it from being freed
  // here.
  ResetSlots();
  if (OwnsNet && Net != nullptr) {
    ClearNetwork(*Net);
    FreeNetwork(Net);
  }
}

void TMacroRun::ResetSlots() {
  for (int32_t i = 1; i <= 9; ++i) CloseTextFile(i);
  FreeStoredNetworks();
  Workbooks.reset();
  for (TMacroTable& t : Tables) t.clear();
  TableCells = 0;
}

void TMacroRun::FreeStoredNetworks() {
  for (TNetwerk*& n : Stored) {
    if (n == nullptr) continue;
    ClearNetwork(*n);
    FreeNetwork(n);
    // Set to nil because this runs more than once in a file run, through ResetSlots at its end and
    // again in the destructor; the second time must find nothing to free.
    n = nullptr;
  }
  StoredBytes.fill(0);
}

TMacroGetContext TMacroRun::GetContext() const {
  // Built again for every read, so that it follows the run's present network, result kind and
  // power unit. It holds borrowed pointers and should not be kept beyond the call it is made for.
  TMacroGetContext c;
  c.Network = Net;
  c.Options = &Options;
  c.ProgramOptions = ProgramOptions;
  c.Sheet = MacroSheet;
  c.Kind = ResultKind;
  c.PowerUnit = PowerUnit;
  return c;
}

void TMacroRun::CreatePredefinedVariables(bool ownNetwork) {
  int32_t error = 0;
  AssignVariable("Network", 0, MacroObjectValue(MacroRef(Net)), error);
  AssignVariable("Thissheet", 0, MacroStringValue(SheetArg ? SheetArg->Naam : std::string()), error);
  AssignVariable("Options", 0, MacroObjectValue(MacroOptionsRef()), error);
  AssignVariable("System", 0, MacroObjectValue(MacroSystemRef()), error);
  // The sheet the getter sees has to belong to the network the run works on. A text macro uses the
  // caller's sheet itself; a file run needs the counterpart in its copy.
  MacroSheet = nullptr;
  if (SheetArg == nullptr) return;
  if (!ownNetwork) {
    MacroSheet = const_cast<TSheet*>(SheetArg);
    return;
  }
  // The counterpart is found by its position in the list, not by its name, so this relies on
  // CopyNetwork keeping the order of the sheets. With the sheet third in the source, the third of
  // the copy is taken.
  for (std::size_t i = 0; i < Source.SheetLijst.size(); ++i)
    if (Source.SheetLijst[i] == SheetArg && i < Net->SheetLijst.size()) MacroSheet = Net->SheetLijst[i];
}

void TMacroRun::Prepare() {
  Net = CreateNetwork();
  OwnsNet = true;
  // The order of the steps matters: the copy has to exist before its objects can be tied to their
  // originals, and the network settings are applied before the topology hooks work on it. A hook
  // that is not filled in is skipped.
  CopyNetwork(Source, *Net, true);
  ForEachRunObjectOf(*Net, [](TKardonObject& o) {
    o.DevObject[macrorunSourceSlot] = o.CopyObject;
    // A copied object slot would still name an object of the network the run must leave alone.
    for (int i = 1; i <= 3; ++i) o.MacroObject[i] = nullptr;
  });
  ApplyNetworkSetting(*Net);
  const TMacroTopologyHooks& t = Hooks.Topology;
  if (t.DetermineSupplyOrder) t.DetermineSupplyOrder(*Net);
  if (t.DetermineFlowDirections) t.DetermineFlowDirections(*Net);
  if (t.DetermineMeshes) t.DetermineMeshes(*Net);
}

bool TMacroRun::RunFile(const TStringList& lines, bool writeBack, TStringList& output, TStringList& messages,
                        TMacroRunReport* report) {
  // False comes back when the syntax check fails, before the source is touched; errors in lines
  // that were carried out are reported in messages while the result stays true. On a failed check
  // the faults go to the report if there is one.
  PowerUnit = MacroUnitKilo;
  WriteBack = writeBack;
  Output = &output;
  Lines = &lines;
  bool disallowed = false;
  std::vector<TMacroFault> faults;
  if (!CheckMacroSyntax(lines, disallowed, messages, Constructs, &faults)) {
    if (report) report->Faults = std::move(faults);
    return false;
  }
  if (Hooks.DebugReset) Hooks.DebugReset();
  // Colours of an earlier macro run are removed from the source first, so that they do not mix
  // with what this run writes back.
  if (writeBack) ClearResultColours(Source, bMacro);
  StartTime = MacroSteadySeconds();
  Prepare();
  CreatePredefinedVariables(true);
  const std::vector<bool> blocks = MarkMacroBlockComments(lines);
  bool cancelled = false;
  // Without a report the notes have no place of their own and join the messages.
  TStringList& notes = report != nullptr ? report->Notes : messages;
  const auto lineMessage = [&](int32_t line, const std::string& text, int32_t column) {
    AddRunMessage(messages, text);
    faults.push_back({line + 1, column});
  };
  // Pos is a member because block commands move it during Dispatch. The line number is copied
  // first, so that messages name the line that was carried out and not the one jumped to.
  for (Pos = 0; Pos < lines.Count(); ++Pos) {
    const int32_t line = Pos;
    int32_t column = 0;
    try {
      if (!blocks[static_cast<std::size_t>(line)] && !IsMacroCommentLine(lines[line])) {
        const TMacroStatement st = ParseMacroStatement(lines[line]);
        column = st.Column;
        int32_t error = 0;
        // Results already present are dropped before a new calculation starts, so that nothing of
        // an earlier one is left beside the new.
        if (IsMacroCalculationCommand(st.Code)) FreeAllResults(*Net, AllCalculationKinds);
        Changed = false;
        std::string thrown;
        // A file the line wrote in place of another that lets fewer users in is said, as a note:
        // the write went as asked.
        std::vector<std::string> narrowedNames;
        {
          // The guard has to live around Dispatch, and its names are read while it still exists.
          // The inner catch stores the text of an exception instead of reporting at once, so that
          // the names and the clean-up after a change are handled for a failed line too.
          const TNarrowedFiles narrowed;
          try {
            Dispatch(st, error);
          } catch (const std::exception& e) {
            thrown = e.what();
          }
          narrowedNames = narrowed.Names();
        }
        // Results belong to the network as it was, so a line that changed it makes them invalid.
        // This is done even when the line failed, because it may have changed something before the
        // failure.
        if (Changed) {
          FreeAllResults(*Net, AllCalculationKinds);
          ApplyNetworkSetting(*Net);
        }
        if (!thrown.empty())
          lineMessage(line,
                      CapitalizeFirstLetter(thrown) + " " + Vertaal("in uitvoering van regel") + " " +
                          std::to_string(line + 1) + ": " + lines[line],
                      st.Column);
        else if (error > 0)
          lineMessage(line, MacroLineMessage(error, "in uitvoering van regel", line, lines[line]), st.Column);
        // A command that goes on after a failing value reports every failure, not the first only.
        const std::vector<int32_t> more = std::move(MoreErrors);
        // Emptied before the messages are added, because AddRunMessage can throw; errors of this
        // line can then not turn up under another. LineNotes is treated in the same way.
        MoreErrors.clear();
        for (const int32_t e : more)
          lineMessage(line, MacroLineMessage(e, "in uitvoering van regel", line, lines[line]), st.Column);
        const std::vector<std::string> said = std::move(LineNotes);
        LineNotes.clear();
        for (const std::string& note : said) AddRunMessage(messages, note);
        for (const std::string& name : narrowedNames) AddRunMessage(notes, NarrowedFileText(name));
      }
      CheckLimits();
    } catch (const TMacroStop& stop) {
      // A stop from within the line or after it: the run ends here, cleaned up as at its end.
      MoreErrors.clear();
      LineNotes.clear();
      // An empty text means that the user cancelled, and no fault is recorded. Any other stop is
      // reported with its line, and its column when the line had been parsed, through messages.Add
      // so that the bound on messages cannot drop it.
      cancelled = stop.Message.empty();
      if (!stop.Message.empty()) {
        messages.Add(stop.Message + " " + Vertaal("in uitvoering van regel") + " " + std::to_string(line + 1) + ": " +
                     lines[line]);
        faults.push_back({line + 1, column});
      }
      break;
    }
  }
  if (ProgressShown) UI().EndProgress();
  // Reached after a stop as well: the workbooks are finished and open files closed before
  // ResetSlots clears them.
  FinishWorkbooks();
  // Files the macro left open are written now; a failure is reported, not lost.
  for (int32_t slot = 1; slot <= 9; ++slot) {
    // The path is copied before the close, so that the message can still name the file afterwards.
    const std::string path = Files[static_cast<std::size_t>(slot)].Path;
    if (Files[static_cast<std::size_t>(slot)].Open && !CloseTextFile(slot))
      messages.Add(CapitalizeFirstLetter(MacroMessageText(macroerr::OpenenBestand)) + ": " + path);
  }
  if (report) {
    report->Faults = std::move(faults);
    report->Cancelled = cancelled;
  }
  ResetSlots();
  return true;
}

void TMacroRun::RunText(const TStringList& lines, TBerekening kind, TMacroColourResult& colour, TStringList& display,
                        TStringList& messages, TTextMacroBudget& budget) {
  // Works on the caller's network without copying it. A macro with a syntax error or with commands
  // not allowed here ends before the budget's clock is started.
  PowerUnit = MacroUnitKilo;
  Lines = &lines;
  bool disallowed = false;
  if (!CheckMacroSyntax(lines, disallowed, messages, Constructs)) return;
  if (disallowed) {
    messages.Add(Vertaal("niet-toegestane commando's aanwezig"));
    return;
  }
  const std::string limitText = Vertaal("Maximale uitvoeringstijd (1 s) bereikt.");
  // A negative start marks an unused budget. The first macro starts its clock and later ones that
  // get the same budget go on with what is left of the time and the steps.
  if (budget.StartedAt < 0) budget.StartedAt = MacroSteadySeconds();
  if (budget.Exhausted) {
    messages.Add(limitText);
    return;
  }
  Budget = &budget;
  Net = &Source;
  OwnsNet = false;
  ResultKind = kind;
  // Zero switches off the bound per loop; in a text macro endless loops are ended by the budget's
  // steps and seconds instead.
  MaxIterations = 0;
  Colour = &colour;
  // Cleared before the first line, so a macro that sets no colour does not leave the result of a
  // previous one standing.
  colour.Set = false;
  CreatePredefinedVariables(false);
  const std::vector<bool> blocks = MarkMacroBlockComments(lines);
  for (Pos = 0; Pos < lines.Count(); ++Pos) {
    const int32_t line = Pos;
    try {
      if (!blocks[static_cast<std::size_t>(line)] && !IsMacroCommentLine(lines[line])) {
        const TMacroStatement st = ParseMacroStatement(lines[line]);
        int32_t error = 0;
        std::string thrown;
        try {
          DispatchText(st, error, display);
        } catch (const std::exception& e) {
          thrown = e.what();
        }
        if (!thrown.empty())
          AddRunMessage(messages, CapitalizeFirstLetter(thrown) + " " + Vertaal("in uitvoering van regel") + " " +
                                      std::to_string(line + 1) + ": " + lines[line]);
        else if (error > 0)
          AddRunMessage(messages, MacroLineMessage(error, "in uitvoering van regel", line, lines[line]));
      }
      // Comment lines count as steps too, as does each pass over a line in a loop. With Steps at
      // 1000, the 1001st line is still carried out and the run then stops.
      ++budget.StepsUsed;
      if (budget.StepsUsed > budget.Steps) {
        budget.Exhausted = true;
        throw TMacroStop{limitText};
      }
      CheckLimits();
    } catch (const TMacroStop& stop) {
      messages.Add(stop.Message);
      break;
    }
  }
}

// ---- variables ----

bool TMacroRun::FindVariable(std::string_view name, TTypedValue& value, int32_t& error) const {
  // Names are compared without regard to case. The value is copied out, so a later assignment does
  // not change what the caller holds; value is untouched when the name is unknown.
  for (const TVariabele& v : Variables)
    if (SameTextIgnoringCase(v.Naam, name)) {
      value = v.Value;
      return true;
    }
  error = macroerr::OnbekendeVariabele;
  return false;
}

namespace {

// The type of the variable decides, not that of the value. The operations are 0 assign, 1 add, 2
// multiply, 3 subtract and 4 divide. A number variable also accepts text that reads as a number:
// 10 with operation 3 and the text 2.5 becomes 7.5.
bool AssignToValue(TTypedValue& x, int32_t op, const TTypedValue& v, int32_t& error) {
  switch (x.ValueType) {
    case vReal: {
      double r = 0;
      if (v.ValueType == vReal) r = v.Real;
      else if (v.ValueType == vString && TryParseFloatText(Trim(v.Txt), r)) {
      } else {
        error = macroerr::Waardesoort;
        return false;
      }
      double result = x.Real;
      switch (op) {
        case 0: result = r; break;
        case 1: result = x.Real + r; break;
        case 2: result = x.Real * r; break;
        case 3: result = x.Real - r; break;
        case 4:
          if (r == 0) {
            error = macroerr::DelenDoorNul;
            return false;
          }
          result = x.Real / r;
          break;
        default: break;
      }
      // An overflow, such as 1e308 times 10, gives infinity. It is refused before x is written, so
      // the variable keeps its old number.
      if (!std::isfinite(result)) {
        error = macroerr::WaardeBuitenBereik;
        return false;
      }
      x.Real = result;
      return true;
    }
    case vString: {
      const std::string text = MacroValueText(v);
      switch (op) {
        case 0:
          x.Txt = text;
          return true;
        case 1:
          // Tested before the text is joined, so a loop that keeps doubling a text is refused
          // without first making the oversized result.
          if (x.Txt.size() + text.size() > MacroMaxTextBytes) {
            error = macroerr::WaardeBuitenBereik;
            return false;
          }
          x.Txt += text;
          return true;
        case 3:
          if (v.ValueType != vString) break;
          // Subtracting takes a text off the end: 'abc' minus 'bc' leaves 'a'. When the variable
          // does not end with that text it stays as it is, and this is no error.
          if (x.Txt.ends_with(text)) x.Txt.erase(x.Txt.size() - text.size());
          return true;
        default: break;
      }
      error = macroerr::OperatieVariabele;
      return false;
    }
    case vBoolean: case vSwitch: case vSupply:
      if (v.ValueType != x.ValueType) {
        error = macroerr::Waardesoort;
        return false;
      }
      // For the two-valued types adding is a logical or and multiplying a logical and; subtracting
      // and dividing are refused. The value has to be of exactly the same type, so a switch
      // position cannot be put in a boolean.
      if (op == 0) x.Bool = v.Bool;
      else if (op == 1) x.Bool = x.Bool || v.Bool;
      else if (op == 2) x.Bool = x.Bool && v.Bool;
      else {
        error = macroerr::OperatieVariabele;
        return false;
      }
      return true;
    case vObject:
      if (v.ValueType != vObject) {
        error = macroerr::Waardesoort;
        return false;
      }
      if (op != 0) {
        error = macroerr::OperatieVariabele;
        return false;
      }
      x.xObject = v.xObject;
      return true;
  }
  return false;
}

}  // namespace

void TMacroRun::AssignVariable(std::string_view name, int32_t op, const TTypedValue& value, int32_t& error) {
  error = 0;
  bool found = false;
  for (TVariabele& v : Variables)
    if (SameTextIgnoringCase(v.Naam, name)) {
      found = true;
      // The operation is done on a copy, so a failure leaves the variable as it was. The new size
      // is added before the old one is taken off, and the subtraction is limited to what is
      // counted, because an unsigned counter would wrap round below zero.
      TTypedValue x = v.Value;
      if (AssignToValue(x, op, value, error)) {
        VariableBytes += x.Txt.size();
        VariableBytes -= std::min<std::uintmax_t>(VariableBytes, v.Value.Txt.size());
        v.Value = std::move(x);
      }
    }
  if (found) return;
  if (Variables.size() >= MacroMaxVariables) {
    error = macroerr::WaardeBuitenBereik;
    return;
  }
  // A name not seen before becomes a variable of the value's type, and the operation is then
  // applied to its initial content. It is in the list before that, so the variable exists
  // afterwards even when the operation fails.
  TVariabele v;
  v.Naam = std::string(name);
  v.Value.ValueType = value.ValueType;
  Variables.push_back(std::move(v));
  VariableBytes += sizeof(TVariabele) + name.size();
  TTypedValue& x = Variables.back().Value;
  TTypedValue y = x;
  if (AssignToValue(y, op, value, error)) {
    VariableBytes += y.Txt.size();
    x = std::move(y);
  }
}

// ---- expressions ----

namespace {

// The first "(" and the last ")" outside apostrophes.
bool FindCallBrackets(std::string_view text, std::size_t& open, std::size_t& close) {
  open = std::string_view::npos;
  close = std::string_view::npos;
  // In F(G(1),')') the pair found is the one of F: the bracket of G comes after the first, the
  // quoted one is passed over and the last one closes. Nesting is not counted, because the caller
  // needs the outermost pair only.
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') inText = !inText;
    else if (!inText && c == '(' && open == std::string_view::npos) open = i;
    else if (!inText && c == ')') close = i;
  }
  return open != std::string_view::npos && close != std::string_view::npos && open < close;
}

}  // namespace

bool TMacroRun::ExtractBracketName(std::string_view text, std::string& rest, std::string& name, int32_t& error) {
  std::size_t open = 0;
  std::size_t close = 0;
  if (!FindCallBrackets(text, open, close)) {
    error = macroerr::AttribuutHaakjes;
    return false;
  }
  // What stands around the brackets is joined again: NODE('A').Name gives the rest NODE.Name and
  // the name A. Between the brackets a text or a variable holding a text is accepted; other
  // operands are refused.
  rest = std::string(text.substr(0, open)) + std::string(text.substr(close + 1));
  const std::string inside = Trim(text.substr(open + 1, close - open - 1));
  int32_t classError = 0;
  const TOperandKind kind = ClassifyMacroOperand(inside, classError);
  if (classError == 0 && kind == opString) {
    name = inside.size() >= 2 && inside.front() == '\'' && inside.back() == '\'' ? inside.substr(1, inside.size() - 2)
                                                                                 : inside;
    return true;
  }
  if (classError == 0 && kind == opVariable) {
    TTypedValue v;
    if (!FindVariable(inside, v, error)) return false;
    if (v.ValueType != vString) {
      error = macroerr::Waardesoort;
      return false;
    }
    name = v.Txt;
    return true;
  }
  error = macroerr::Naamsoort;
  return false;
}

bool TMacroRun::Evaluate(std::string_view rawText, TTypedValue& value, int32_t& error) {
  error = 0;
  // Every operand is work of the statement: a line of many nested calls stays within the limits.
  Pace(1 + rawText.size() / 256);
  // Evaluate calls itself for format parts and for the arguments of functions. The bound turns too
  // deep a nesting into an error before the program's stack runs out.
  if (Depth >= MacroMaxDepth) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  // The destructor lowers the depth on each way out, including the many early returns and a stop
  // thrown by Pace further down.
  struct TDepth {
    int32_t& d;
    explicit TDepth(int32_t& x) : d(x) { ++d; }
    ~TDepth() { --d; }
  } depthGuard(Depth);
  std::string text = Trim(rawText);
  // Format suffix: colons outside apostrophes, from the end.
  std::vector<std::string> pieces;
  {
    bool inText = false;
    std::size_t end = text.size();
    // Going backwards and inserting in front keeps the parts in written order: "x:8:2" gives the
    // parts "8" and "2" and leaves x, so width is 8 and decimals is 2. A colon within apostrophes
    // belongs to the text.
    for (std::size_t i = text.size(); i-- > 0;) {
      const char c = text[i];
      if (c == '\'') inText = !inText;
      else if (!inText && c == ':') {
        pieces.insert(pieces.begin(), text.substr(i + 1, end - i - 1));
        end = i;
      }
    }
    if (!pieces.empty()) text = Trim(text.substr(0, end));
  }
  int32_t width = -1;
  int32_t decimals = -1;
  if (!pieces.empty()) {
    if (pieces.size() > 2) {
      error = macroerr::OngeldigFormat;
      return false;
    }
    // The parts are full expressions, so a variable may give the width. The negative test comes
    // before the rounding, which would otherwise turn -0.4 into an accepted 0.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      TTypedValue p;
      if (!Evaluate(pieces[i], p, error)) return false;
      if (p.ValueType != vReal) {
        error = macroerr::Waardesoort;
        return false;
      }
      int32_t n = 0;
      if (p.Real < 0 || !RoundMacroInt(p.Real, n) || n > MacroMaxFormatWidth) {
        error = macroerr::OngeldigFormat;
        return false;
      }
      (i == 0 ? width : decimals) = n;
    }
  }
  int32_t classError = 0;
  const TOperandKind kind = ClassifyMacroOperand(text, classError);
  if (classError) {
    error = classError;
    return false;
  }
  TTypedValue v;
  switch (kind) {
    case opBoolean: v = MacroBoolValue(AsciiUpperCase(text) == "TRUE"); break;
    case opSwitch: v = MacroSwitchValue(AsciiUpperCase(text) == "CLOSED"); break;
    case opSupply: v = MacroSupplyValue(AsciiUpperCase(text) == "SUPPLY"); break;
    case opNil: v = MacroObjectValue({}); break;
    case opReal: {
      const double x = ReadRealLiteral(text, error);
      if (error) return false;
      v = MacroRealValue(x);
      break;
    }
    case opString:
      if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') v = MacroStringValue(text.substr(1, text.size() - 2));
      else v = MacroStringValue(text);
      break;
    // KIND('name').Attribute: the name is taken out, the rest gives the attribute id, and the
    // getter looks up the object by the kind in that id. No object reference is passed, which is
    // what makes it use the name.
    case opObjectAttribute: {
      std::string rest;
      std::string name;
      if (!ExtractBracketName(text, rest, name, error)) return false;
      const int32_t id = GetAttributeId(Trim(rest), error);
      if (id == 0) return false;
      if (!GetAttributeValue(GetContext(), id, &name, {}, v, error)) return false;
      break;
    }
    case opObject: {
      std::string rest;
      std::string name;
      if (!ExtractBracketName(text, rest, name, error)) return false;
      TMacroObjectRef o;
      if (!FindMacroObject(*Net, Trim(rest), name, o, error)) return false;
      v = MacroObjectValue(o);
      break;
    }
    // Here the variable already holds the object, so the attribute is looked up for that object's
    // own class and no name is needed.
    case opVariableAttribute: {
      const std::size_t dot = text.find('.');
      TTypedValue holder;
      if (!FindVariable(Trim(text.substr(0, dot)), holder, error)) return false;
      if (holder.ValueType != vObject) {
        error = macroerr::Waardesoort;
        return false;
      }
      const int32_t id = GetObjectAttributeId(text.substr(dot + 1), holder.xObject, error);
      if (id == 0) return false;
      if (!GetAttributeValue(GetContext(), id, nullptr, holder.xObject, v, error)) return false;
      break;
    }
    case opVariable:
      if (!FindVariable(text, v, error)) return false;
      break;
    case opFunction: {
      std::size_t open = 0;
      std::size_t close = 0;
      if (!FindCallBrackets(text, open, close)) {
        error = macroerr::AttribuutHaakjes;
        return false;
      }
      const std::string name = Trim(text.substr(0, open));
      const std::vector<std::string> argTexts = SplitMacroParameters(Trim(text.substr(open + 1, close - open - 1)));
      std::vector<TTypedValue> args;
      args.reserve(argTexts.size());
      std::size_t work = 0;
      // Arguments are evaluated from left to right and the first failure ends the call, before the
      // function itself is entered.
      for (const std::string& a : argTexts) {
        TTypedValue x;
        if (!Evaluate(a, x, error)) return false;
        work += x.Txt.size();
        args.push_back(std::move(x));
      }
      // A function goes through its texts (a search, a replacement): that is work of the line.
      Pace(1 + work / 256);
      if (!CallBuiltinFunction(name, args, v, error, Functions)) return false;
      break;
    }
  }
  // Formatting comes last, on the finished value, and the length test follows it because a width
  // can make the text longer. The caller's value is written after both, so a failure leaves it as
  // it was.
  if (!pieces.empty()) ApplyMacroFormat(v, width, decimals);
  if (v.ValueType == vString && v.Txt.size() > MacroMaxTextBytes) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  value = std::move(v);
  return true;
}

bool TMacroRun::EvaluateKind(std::string_view text, TValueType kind, TTypedValue& value, int32_t& error) {
  // When the kind is wrong, value has already been overwritten with the result; callers should not
  // use it after false.
  if (!Evaluate(text, value, error)) return false;
  if (value.ValueType != kind) {
    error = macroerr::Waardesoort;
    return false;
  }
  return true;
}

bool TMacroRun::EvaluateInt(std::string_view text, int32_t& value, int32_t& error) {
  TTypedValue v;
  if (!EvaluateKind(text, vReal, v, error)) return false;
  // The rounding reports whether the number fits, so a real beyond the range of int32_t becomes an
  // error and not an undefined conversion.
  if (!RoundMacroInt(v.Real, value)) {
    error = macroerr::NummerBuitenBereik;
    return false;
  }
  return true;
}

void TMacroRun::MacroAssign(std::string_view target, std::string_view valueText, int32_t op, int32_t& error) {
  TTypedValue v;
  // The value is worked out before the target is looked at, so an error in the expression leaves
  // the target untouched.
  if (!Evaluate(valueText, v, error)) return;
  SetMacroAttribute(target, op, v, error);
}

void TMacroRun::AssignLiteralText(std::string_view target, std::string text, int32_t& error) {
  // The text is turned into a literal and then takes the same way as a written expression, so its
  // type is decided by Evaluate and the usual rules for the target apply.
  MacroAssign(target, MacroLiteralOfText(NormaliseMacroNumberText(text)), 0, error);
}

// ---- control flow ----

int32_t TMacroRun::FindConstruct(TCondition kind, int32_t line) const {
  // A block is known by its kind and the line it begins on. For -1 the block commands do nothing,
  // and the run goes on with the next line.
  for (std::size_t i = 0; i < Constructs.size(); ++i)
    if (Constructs[i].Condition == kind && Constructs[i].Beginregel == line) return static_cast<int32_t>(i);
  return -1;
}

bool TMacroRun::Push(int32_t construct, int32_t& error) {
  // Also limits procedures that call themselves, since every call takes a frame.
  if (Stack.size() >= MacroMaxFrames) {
    error = macroerr::WaardeBuitenBereik;
    return false;
  }
  TMacroFrame f;
  f.Construct = construct;
  Stack.push_back(std::move(f));
  return true;
}

bool TMacroRun::Condition(const std::vector<std::string>& p, bool& result, int32_t& error) {
  result = false;
  const int32_t sign = ReadComparisonSign(p[1], error);
  if (error) return false;
  TTypedValue a;
  TTypedValue b;
  if (!Evaluate(p[0], a, error) || !Evaluate(p[2], b, error)) return false;
  // There is no conversion between types: comparing the number 1 with the text '1' is an error,
  // not unequal.
  if (a.ValueType != b.ValueType) {
    error = macroerr::Waardesoort;
    return false;
  }
  int cmp = 0;
  switch (a.ValueType) {
    case vBoolean: case vSwitch: case vSupply: cmp = static_cast<int>(a.Bool) - static_cast<int>(b.Bool); break;
    case vReal: cmp = a.Real < b.Real ? -1 : a.Real > b.Real ? 1 : 0; break;
    case vString: {
      // By UTF-16 code units, case-sensitive.
      std::u16string x;
      std::u16string y;
      for (const char32_t c : Utf8ToUtf32(a.Txt)) {
        // A character above U+FFFF is split into a surrogate pair: for U+1F600 the remainder is
        // 0xF600, which gives 0xD83D and 0xDE00. By these units it sorts before U+FF01, while a
        // comparison by code point would put it after.
        if (c >= 0x10000) { x.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10))); x.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))); }
        else x.push_back(static_cast<char16_t>(c));
      }
      for (const char32_t c : Utf8ToUtf32(b.Txt)) {
        if (c >= 0x10000) { y.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10))); y.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))); }
        else y.push_back(static_cast<char16_t>(c));
      }
      cmp = x < y ? -1 : x > y ? 1 : 0;
      break;
    }
    case vObject:
      // Objects can be equal or unequal but have no order; with the other signs the condition is
      // false, without an error.
      if (sign == 0) result = a.xObject == b.xObject;
      else if (sign == 1) result = !(a.xObject == b.xObject);
      return true;
  }
  switch (sign) {
    case 0: result = cmp == 0; break;
    case 1: result = cmp != 0; break;
    case 2: result = cmp < 0; break;
    case 3: result = cmp > 0; break;
    case 4: result = cmp <= 0; break;
    case 5: result = cmp >= 0; break;
    default: break;
  }
  return true;
}

void TMacroRun::If(const std::vector<std::string>& p, int32_t& error) {
  const int32_t c = FindConstruct(condIf, Pos);
  if (c < 0) return;
  bool holds = false;
  // A condition that fails leaves holds false, so the error is reported and the run goes on in the
  // ELSE part, or after the block when there is none.
  Condition(p, holds, error);
  const TConditional& k = Constructs[static_cast<std::size_t>(c)];
  if (holds) {
    // Pos stays on the IF line, so the next line is the first of the block. The jumps below land
    // on the ELSE or END line itself, which the run loop then steps over; END is therefore not
    // carried out, and for a skipped block no frame may be left on the stack.
    if (!Push(c, error)) Pos = k.Eindregel;
  } else if (k.Midregel != 0) {
    int32_t e2 = 0;
    if (Push(c, e2)) Pos = k.Midregel;
    else {
      error = e2;
      Pos = k.Eindregel;
    }
  } else {
    Pos = k.Eindregel;
  }
}

void TMacroRun::Else() {
  if (Stack.empty()) return;
  const TConditional& k = Constructs[static_cast<std::size_t>(Stack.back().Construct)];
  if (k.Condition == condIf) Pos = k.Eindregel - 1;
}

void TMacroRun::End() {
  if (Stack.empty()) return;
  const TMacroFrame& top = Stack.back();
  const TConditional& k = Constructs[static_cast<std::size_t>(top.Construct)];
  // What END does depends on the innermost open block. For the loops that it closes, Pos goes to
  // one before the first line, so the header is carried out again and decides about another pass;
  // the frame stays. A REPEAT is closed by Until and not here.
  switch (k.Condition) {
    case condIf: Stack.pop_back(); break;
    case condRepeat: break;
    case condProcedure:
      Pos = top.ReturnLine;
      Stack.pop_back();
      break;
    default: Pos = k.Beginregel - 1; break;
  }
}

void TMacroRun::While(const std::vector<std::string>& p, int32_t& error) {
  const int32_t c = FindConstruct(condWhile, Pos);
  if (c < 0) return;
  const TConditional& k = Constructs[static_cast<std::size_t>(c)];
  bool holds = false;
  Condition(p, holds, error);
  if (holds) {
    // The frame on top tells a return from END apart from a first arrival, so one frame serves all
    // passes and its count goes on.
    if (!TopIs(c) && !Push(c, error)) {
      Pos = k.Eindregel;
      return;
    }
    TMacroFrame& f = Stack.back();
    ++f.Count;
    // With a maximum of 100 the 101st pass is refused before its body runs. The frame is removed
    // and the loop left, so the error is reported once.
    if (MaxIterations > 0 && f.Count > MaxIterations) {
      error = macroerr::MaxIteraties;
      Stack.pop_back();
      Pos = k.Eindregel;
    }
    return;
  }
  if (TopIs(c)) Stack.pop_back();
  Pos = k.Eindregel;
}

void TMacroRun::Repeat() {
  const int32_t c = FindConstruct(condRepeat, Pos);
  if (c < 0) return;
  int32_t error = 0;
  if (!TopIs(c) && !Push(c, error)) return;
  // Until jumps back to before this line, so Count goes up once for each pass.
  ++Stack.back().Count;
}

void TMacroRun::Until(const std::vector<std::string>& p, int32_t& error) {
  if (Stack.empty()) return;
  const TMacroFrame& top = Stack.back();
  const TConditional& k = Constructs[static_cast<std::size_t>(top.Construct)];
  if (k.Condition != condRepeat) return;
  bool holds = false;
  const bool ok = Condition(p, holds, error);
  // The test is at the end of the pass: with a maximum of 5 the sixth pass has run when the error
  // is given. A condition that cannot be worked out ends the loop too, because going back would
  // repeat the same error.
  if (ok && MaxIterations > 0 && top.Count > MaxIterations) {
    error = macroerr::MaxIteraties;
    holds = true;
  }
  if (holds || !ok) Stack.pop_back();
  else Pos = k.Beginregel - 1;
}

void TMacroRun::Loop(const std::vector<std::string>& p, int32_t& error) {
  const int32_t c = FindConstruct(condLoop, Pos);
  if (c < 0) return;
  const TConditional& k = Constructs[static_cast<std::size_t>(c)];
  const auto fail = [&]() {
    if (TopIs(c)) Stack.pop_back();
    Pos = k.Eindregel;
  };
  // Start, stop and step are worked out again on each pass, so a body that changes the variables
  // in them changes the rest of the loop.
  TTypedValue start, stop, step;
  if (!EvaluateKind(p[1], vReal, start, error) || !EvaluateKind(p[2], vReal, stop, error) ||
      !EvaluateKind(p[3], vReal, step, error))
    return fail();
  int32_t classError = 0;
  if (ClassifyMacroOperand(p[0], classError) != opVariable || classError) {
    error = macroerr::Parametersoort;
    return fail();
  }
  TTypedValue current;
  // A missing loop variable is made as a number. One that exists has to be a number already,
  // because an assignment does not change a variable's type.
  int32_t ignored = 0;
  if (!FindVariable(p[0], current, ignored)) {
    AssignVariable(p[0], 0, MacroRealValue(0), error);
    if (error) return fail();
    current = MacroRealValue(0);
  }
  if (current.ValueType != vReal) {
    error = macroerr::Waardesoort;
    return fail();
  }
  // The sign of the step gives the direction. From 1 to 5 with step 2 the passes are 1, 3 and 5;
  // then 7 is out of range and the loop ends with the variable at 7.
  const auto inRange = [&](double v) { return step.Real >= 0 ? v <= stop.Real : v >= stop.Real; };
  if (TopIs(c)) {
    // The step is added to the variable's present value, so a body that changes the variable also
    // shifts the next pass.
    const double v = current.Real + step.Real;
    AssignVariable(p[0], 0, MacroRealValue(v), error);
    if (error) return fail();
    if (!inRange(v)) return fail();
    TMacroFrame& f = Stack.back();
    ++f.Count;
    if (MaxIterations > 0 && f.Count > MaxIterations) {
      error = macroerr::MaxIteraties;
      return fail();
    }
    return;
  }
  AssignVariable(p[0], 0, MacroRealValue(start.Real), error);
  if (error) return fail();
  // The start value has been assigned by now, so a loop without a single pass still leaves it in
  // the variable.
  if (!inRange(start.Real)) return fail();
  if (!Push(c, error)) return fail();
  Stack.back().Count = 1;
}

namespace {

void CollectOfKind(const std::vector<TKardonObject*>& objects, int32_t kind, std::vector<TMacroObjectRef>& list) {
  for (TKardonObject* o : objects)
    if (TestObjectPredicateNoSheet(o, 2) && IsObjectOfMacroKind(o, kind)) list.push_back(MacroRef(o));
}

}  // namespace

void TMacroRun::For(const std::vector<std::string>& p, bool selection, int32_t& error) {
  const int32_t c = FindConstruct(condFor, Pos);
  if (c < 0) return;
  const TConditional& k = Constructs[static_cast<std::size_t>(c)];
  const auto stop = [&]() {
    if (TopIs(c)) Stack.pop_back();
    Pos = k.Eindregel;
  };
  int32_t e1 = 0;
  int32_t e2 = 0;
  const TOperandKind kindForm = ClassifyMacroOperand(p[0], e1);
  const TOperandKind varForm = ClassifyMacroOperand(p[1], e2);
  // The two forms differ in the first parameter: for a selection it is a kind with a name in
  // brackets, which is classified as an object; otherwise it is a bare kind word, which has the
  // same form as a variable name.
  if (e2 || varForm != opVariable || (selection ? kindForm != opObject : (e1 || kindForm != opVariable))) {
    error = macroerr::Parametersoort;
    return stop();
  }
  std::string kindWord = p[0];
  std::string selectionName;
  if (selection) {
    std::string rest;
    if (!ExtractBracketName(p[0], rest, selectionName, error)) return stop();
    kindWord = Trim(rest);
  }
  const int32_t code = GetMacroObjectKind(kindWord);
  if (code == 0) {
    error = macroerr::OnbekendObjectsoort;
    return stop();
  }
  // The list is made once, on the first arrival, and kept in the frame. Objects that the body adds
  // or selects do not join a loop under way. The index starts at -1 because it is raised before
  // each use, the first included.
  if (!TopIs(c)) {
    if (!Push(c, error)) return stop();
    TMacroFrame& f = Stack.back();
    f.ListMade = true;
    f.ForIndex = -1;
    if (selection) {
      // All selections that bear the name are taken together and deleted ones are skipped. A name
      // that does not occur gives an empty list: the body is passed over without an error.
      for (const TSelectie* s : Net->SelectieLijst)
        if (!s->Deleted && s->Naam == selectionName) CollectOfKind(s->KardonObjecten, code, f.ForList);
    } else {
      std::vector<TKardonObject*> all;
      CollectObjectsByPredicate(*Net, nullptr, 2, false, true, AllElementKinds, AllBranchKinds, true,
                                AllSecondaryKinds, false, false, false, all);
      CollectOfKind(all, code, f.ForList);
      // Kinds 60 to 65 are not drawn objects, so the collection above yields none of them and they
      // are taken from the network's own lists.
      switch (code) {
        case 60: for (TGedrag* x : Net->GedragLijst) f.ForList.push_back(MacroRef(x)); break;
        case 61: for (TGroei* x : Net->GroeiLijst) f.ForList.push_back(MacroRef(x)); break;
        case 62: for (TSelectie* x : Net->SelectieLijst) f.ForList.push_back(MacroRef(x)); break;
        case 63: for (TSheet* x : Net->SheetLijst) f.ForList.push_back(MacroRef(x)); break;
        case 64: for (TVariant* x : Net->VariantLijst) f.ForList.push_back(MacroRef(x)); break;
        case 65: for (TScenario* x : Net->ScenarioLijst) f.ForList.push_back(MacroRef(x)); break;
        default: break;
      }
    }
  }
  TMacroFrame& f = Stack.back();
  ++f.ForIndex;
  if (f.ForIndex < static_cast<int32_t>(f.ForList.size())) {
    AssignVariable(p[1], 0, MacroObjectValue(f.ForList[static_cast<std::size_t>(f.ForIndex)]), error);
    if (error) stop();
    return;
  }
  stop();
}

void TMacroRun::Procedure() {
  // Met in sequence, a declaration is stepped over: Pos goes to its last line and the run
  // continues after that. The body is reached through Call.
  const int32_t c = FindConstruct(condProcedure, Pos);
  if (c >= 0) Pos = Constructs[static_cast<std::size_t>(c)].Eindregel;
}

void TMacroRun::Call(const std::vector<std::string>& p, int32_t& error) {
  for (std::size_t i = 0; i < Constructs.size(); ++i) {
    const TConditional& k = Constructs[i];
    if (k.Condition != condProcedure || !SameTextIgnoringCase(k.Naam, p[0])) continue;
    if (!Push(static_cast<int32_t>(i), error)) return;
    Stack.back().ReturnLine = Pos;
    Pos = k.Beginregel;
    return;
  }
  error = macroerr::ProcedureBestaatNiet;
}

void TMacroRun::AddSelectedToSelection(const std::vector<std::string>& p, int32_t& error) {
  TTypedValue name;
  if (!EvaluateKind(p[0], vString, name, error) || name.Txt.empty()) return;
  // The selection is looked up or made in the run's own copy of the network. An empty name does
  // nothing and gives no error.
  TSelectie* sel = FindStoredSelectionByName(*Net, name.Txt);
  if (sel == nullptr) {
    sel = CreateStoredSelection();
    sel->Naam = Utf8Left(name.Txt, 25);
    Net->SelectieLijst.push_back(sel);
  }
  std::vector<TKardonObject*> selected;
  CollectObjectsByPredicate(*Net, nullptr, 1, true, true, AllElementKinds, AllBranchKinds, true, AllSecondaryKinds,
                            true, true, true, selected);
  // Objects already in the selection are passed over, so that a repeated command does not give a
  // later FOR the same object twice.
  for (TKardonObject* o : selected)
    if (std::find(sel->KardonObjecten.begin(), sel->KardonObjecten.end(), o) == sel->KardonObjecten.end())
      sel->KardonObjecten.push_back(o);
}

// ---- dispatch ----

void TMacroRun::DispatchBlock(int32_t code, const std::vector<std::string>& p, int32_t& error) {
  // Shared by both sorts of run, so that blocks work the same in a text macro as in a file.
  switch (code) {
    case 11: For(p, true, error); break;
    case 12: For(p, false, error); break;
    case 13: While(p, error); break;
    case 14: If(p, error); break;
    case 15: Else(); break;
    case 16: Repeat(); break;
    case 17: Until(p, error); break;
    case 18: End(); break;
    case 19: Loop(p, error); break;
    case 82: Procedure(); break;
    case 83: Call(p, error); break;
    default: break;
  }
}

void TMacroRun::Dispatch(const TMacroStatement& st, int32_t& error) {
  const std::vector<std::string>& p = st.Params;
  const int32_t code = st.Code;
  switch (code) {
    case 0: SetPQS(p, error); break;
    // The operation follows from the code: 1 to 5 and 6 to 10 both become 0 to 4, so code 7 gives
    // 7 - 6 = 1, an addition.
    case 1: case 2: case 3: case 4: case 5: SelectionAssign(p[0], p[1], code - 1, error); break;
    case 6: case 7: case 8: case 9: case 10: MacroAssign(p[0], p[1], code - 6, error); break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 82: case 83:
      DispatchBlock(code, p, error);
      break;
    case 41: Debug(p, error); break;
    case 42: Text(p, error, *Output); break;
    case 43: break;
    case 53: Input(p, error); break;
    case 54: AddSelectedToSelection(p, error); break;
    case 39: Store(p, error); break;
    case 40: Restore(p, error); break;
    case 47: SaveNetwork(p, error); break;
    case 48: StoreNetwork(p, error); break;
    case 49: RestoreNetwork(p, error); break;
    case 50: ShowNetwork(p, error); break;
    case 51: OpenNetwork(p, error); break;
    case 52: ExportNetwork(p, error); break;
    case 73: TfOpen(p, false, error); break;
    case 74: TfOpen(p, true, error); break;
    case 75: TfRead(p, false, error); break;
    case 76: TfRead(p, true, error); break;
    case 77: TfWrite(p, false, error); break;
    case 78: TfWrite(p, true, error); break;
    case 79: TfClose(p, error); break;
    case 80: case 81: {
      // Without write-back the view commands have no effect. The source is marked as having macro
      // results only when something was really written to it.
      if (!WriteBack) break;
      bool wrote = false;
      View(p, code == 81, error, wrote);
      if (wrote) Source.Resultaten.Include(bMacro);
      break;
    }
    case 69: case 70: case 71: case 72: Topology(code, p, error); break;
    default:
      // The calculation test goes before the workbook ranges; a code that fits neither is passed
      // over without an error.
      if (IsMacroCalculationCommand(code)) Calculation(code, p, error);
      else if ((code >= 20 && code <= 38) || (code >= 44 && code <= 46)) Workbook(code, p, error);
      break;
  }
}

void TMacroRun::DispatchText(const TMacroStatement& st, int32_t& error, TStringList& display) {
  const std::vector<std::string>& p = st.Params;
  switch (st.Code) {
    case 0: SetPQS(p, error); break;
    case 6: case 7: case 8: case 9: case 10: {
      // A text macro runs on the caller's own network, so an assignment may go to a variable but
      // not to an attribute; other targets give an error. The value is evaluated first, as in
      // MacroAssign.
      TTypedValue v;
      if (!Evaluate(p[1], v, error)) break;
      int32_t classError = 0;
      const TOperandKind kind = ClassifyMacroOperand(p[0], classError);
      if (classError) error = classError;
      else if (kind == opVariable) AssignVariable(p[0], st.Code - 6, v, error);
      else error = macroerr::EersteParametersoort;
      break;
    }
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 82: case 83:
      DispatchBlock(st.Code, p, error);
      break;
    case 41: break;
    case 42:
      // Once either bound is reached further text is dropped without an error and the rest of the
      // macro still runs. The line added last is shortened separately, because one long line could
      // pass the byte bound by itself.
      if (display.Count() >= TextMacroMaxLines || display.Text().size() >= TextMacroMaxBytes) break;
      Text(p, error, display);
      if (display.Count() > 0 && display[display.Count() - 1].size() > TextMacroMaxBytes)
        display[display.Count() - 1] = Utf8Left(display[display.Count() - 1], TextMacroMaxBytes);
      break;
    case 43: TextResultColour(p, error); break;
    default: break;
  }
}

// ---- entry points ----

bool RunMacroLines(const TStringList& lines, TNetwerk& network, const TSheet* sheet, const TCalculationOptions& options,
                   bool writeBack, TStringList& output, TStringList& messages, const TMacroHooks& hooks,
                   TMacroRunReport* report) {
  // A fresh object for each run, so no variables, files or stored networks carry over; its
  // destructor frees the copy of the network.
  TMacroRun run(network, sheet, options, false, hooks);
  return run.RunFile(lines, writeBack, output, messages, report);
}

bool RunMacroFile(const std::string& fileName, TNetwerk& network, const TSheet* sheet,
                  const TCalculationOptions& options, bool writeBack, TStringList& output, TStringList& messages,
                  const TMacroHooks& hooks, TMacroRunReport* report) {
  TStringList lines;
  try {
    std::error_code ec;
    // With an error code the test itself does not throw. A folder or missing file is made to take
    // the same way as a failed read, so the caller gets one message for all of these and no
    // exception.
    if (!std::filesystem::is_regular_file(fileName, ec)) throw std::runtime_error("no file");
    lines.LoadFromFile(fileName, TTextEncoding::Auto);
  } catch (const std::exception&) {
    messages.Add(Vertaal("Macrobestand") + " " + fileName + " " + Vertaal("kan niet geopend worden."));
    return false;
  }
  // The hooks are copied because the caller's are const; the name of the file replaces whatever
  // stood in MacroFile.
  TMacroHooks withFile = hooks;
  withFile.MacroFile = fileName;
  return RunMacroLines(lines, network, sheet, options, writeBack, output, messages, withFile, report);
}

void RunTextMacro(const TStringList& lines, TNetwerk& network, const TSheet* sheet, TBerekening resultKind,
                  const TCalculationOptions& options, TMacroColourResult& colourResult, TStringList& displayLines,
                  TStringList& messages, TTextMacroBudget* budget) {
  // Static and declared outside the run, so the hooks exist for as long as anything could refer to
  // them. Without a budget from the caller the macro gets one of its own, which also outlives the
  // run.
  static const TMacroHooks noHooks;
  TTextMacroBudget own;
  TMacroRun run(network, sheet, options, true, noHooks);
  run.RunText(lines, resultKind, colourResult, displayLines, messages, budget ? *budget : own);
}

bool IsTextMacro(const TStringList& lines) {
  int32_t macroLines = 0;
  int32_t plain = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    if (IsMacroCommentLine(lines[i])) continue;
    const TMacroStatement st = ParseMacroStatement(lines[i]);
    // A line counts as macro when its command is recognised and allowed in a text macro, even if
    // something else in it is wrong, so a macro with a mistake is still taken for one. Comments
    // count for neither side. With two lines of each, or with no lines at all, the text is not a
    // macro.
    if (st.Error != macroerr::OnbekendCommando && st.Error != macroerr::VreemdeTekst && IsTextMacroCommand(st.Code))
      ++macroLines;
    else
      ++plain;
  }
  return macroLines > plain;
}

}  // namespace wexa
