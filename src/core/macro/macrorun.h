// Running macros: a macro file or the lines of the editor on a private copy of a network,
// and the short text macros that texts, frames and legends carry, on the shown network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/macro/macrokoppelingen.h"
#include "core/macro/macrotaal.h"
#include "core/model/berekening.h"
#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

struct TAansluiting;
struct TCalculationOptions;

// What a run hands back besides the output and the messages.
struct TMacroRunReport {
  std::vector<TMacroFault> Faults;  // where each message points, in message order
  bool Cancelled = false;           // ended by the time-limit question or the progress window
  // Notes of what went as asked but the user should know: a file written in place of another
  // that fewer users may read or write. A run without a report puts them among its messages.
  TStringList Notes;
};

// Runs the lines on a private copy of the network. With write-back, VIEW and VIEWCOLOR put
// their lines and colours on the objects of the network itself (macro results); nothing
// else of the network changes. TEXT lines go to output, messages (syntax faults, or one
// line per failing statement) to messages. False when the check failed and nothing ran.
bool RunMacroLines(const TStringList& lines, TNetwerk& network, const TSheet* sheet, const TCalculationOptions& options,
                   bool writeBack, TStringList& output, TStringList& messages, const TMacroHooks& hooks = {},
                   TMacroRunReport* report = nullptr);
// Reads a macro file (a byte-order mark is honoured, else CP1252) and runs it. A file that
// cannot be read gives "Macrobestand <name> kan niet geopend worden." and false.
bool RunMacroFile(const std::string& fileName, TNetwerk& network, const TSheet* sheet,
                  const TCalculationOptions& options, bool writeBack, TStringList& output, TStringList& messages,
                  const TMacroHooks& hooks = {}, TMacroRunReport* report = nullptr);

// One budget of time and steps for all text macros of one redraw.
struct TTextMacroBudget {
  double Seconds = 1.0;
  int64_t Steps = 200000;
  // Filled in by the first run that uses the budget.
  double StartedAt = -1;
  int64_t StepsUsed = 0;
  bool Exhausted = false;
};

// The colour a text macro gives its text.
struct TMacroColourResult {
  bool Set = false;
  TColor Colour = 0;
};

// Caps on what one text macro shows.
inline constexpr int32_t TextMacroMaxLines = 200;
inline constexpr std::size_t TextMacroMaxBytes = 16384;

// Runs a text macro on the network itself with the restricted command set; nothing in the
// network changes. TEXT lines go to displayLines. A macro with another command is refused
// with "niet-toegestane commando's aanwezig". When the budget runs out the run stops with
// "Maximale uitvoeringstijd (1 s) bereikt.". Without a budget the macro has one of its own.
void RunTextMacro(const TStringList& lines, TNetwerk& network, const TSheet* sheet, TBerekening resultKind,
                  const TCalculationOptions& options, TMacroColourResult& colourResult, TStringList& displayLines,
                  TStringList& messages, TTextMacroBudget* budget = nullptr);
// Whether the lines of a text are a macro: more lines parse as text-macro commands than not.
bool IsTextMacro(const TStringList& lines);

// Sets the present flag of a house connection's load: true when any of its power values is
// not 0. Returns the new flag.
bool UpdateConnectionLoadPresent(TAansluiting& connection);

}  // namespace wexa
