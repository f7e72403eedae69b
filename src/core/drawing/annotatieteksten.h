// The shown lines of text objects, frames and legend cells: the typed lines as they stand, or,
// when they form a text macro, what the macro prints.
#pragma once

#include <functional>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

namespace wexa {

class TStringList;
struct TNetwerk;
struct TSheet;
struct TTekst;
struct TKader;
struct TLegenda;
struct TCalculationOptions;

// The macro language's part in the labels, set by whoever wires the macro interpreter in. Until
// then IsTextMacro is unset, so typed lines always show as text: a text macro comes from a
// network file and must only ever run through the interpreter's restricted command set (no
// file, shell, network or save action, no change to the network) within its time and size
// limits.
struct TTextMacroHooks {
  // True when the lines form a macro that passes the syntax check.
  std::function<bool(const TStringList& lines)> IsTextMacro;
  // Runs the macro and appends its output lines; sets colourSet and colour when it chose one.
  std::function<void(const TStringList& lines, const TNetwerk& network, TSheet* sheet, TBerekening kind,
                     const TCalculationOptions& options, bool& colourSet, TColor& colour, const TStringList& shown,
                     TStringList& output)>
      RunTextMacro;
  // Called once before the texts of one rebuild: the macros of one rebuild share one budget.
  std::function<void()> BeginTexts;
};
TTextMacroHooks& TextMacroHooks();

// Strings := the typed lines, or the macro's output (ResultKleur := a colour the macro chose
// when it printed nothing); ResultKleur is -1 otherwise.
void BuildTextObjectTexts(TTekst& text, const TNetwerk& network, TBerekening kind);
void BuildFrameTexts(TKader& frame, const TNetwerk& network, TBerekening kind);
// Per cell: the typed lines without those that name a ".bmp" picture, or the macro's output.
void BuildLegendTexts(TLegenda& legend, const TNetwerk& network, TBerekening kind);

}  // namespace wexa
