/*
 * Fills the shown lines of text objects, frames and legend cells from their typed lines. Each
 * builder first asks the macro hooks whether the typed lines form a macro; if not, the lines are
 * copied, and otherwise the macro's output takes their place. Text objects and frames share one
 * routine that can also pass on a colour, while legend cells have their own loop. The hooks are
 * one shared set, to be filled before macros can run.
 */
#include "core/drawing/annotatieteksten.h"

#include "core/drawing/weergavetekst.h"
#include "core/model/annotaties.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// Both hooks must be set before the lines are tested; with either one missing, a macro is shown as
// plain text.
bool IsMacro(const TStringList& lines) {
  const TTextMacroHooks& hooks = TextMacroHooks();
  return hooks.IsTextMacro && hooks.RunTextMacro && hooks.IsTextMacro(lines);
}

// Runs the macro of the lines into output; true with colour when it chose one.
bool RunMacro(const TStringList& lines, const TNetwerk& network, TSheet* sheet, TBerekening kind,
              const TStringList& shown, TStringList& output, TColor& colour) {
  static const TCalculationOptions noOptions{};
  bool colourSet = false;
  TextMacroHooks().RunTextMacro(lines, network, sheet, kind,
                                ProgramOptions != nullptr ? ProgramOptions->Calc : noOptions, colourSet, colour, shown,
                                output);
  return colourSet;
}

// Text objects and frames fill their lines the same way.
void BuildTypedLines(TKardonObject& object, const TStringList& typed, TStringList& shown, const TNetwerk& network,
                     TBerekening kind) {
  shown.Clear();
  // Resets the colour of an earlier build, so it does not linger once the macro stops choosing
  // one.
  object.ResultKleur = static_cast<TColor>(-1);
  if (!IsMacro(typed)) {
    shown.AddStrings(typed);
    return;
  }
  TStringList output;
  TColor colour = 0;
  const bool colourSet = RunMacro(typed, network, FirstVisibleSheet(object), kind, shown, output, colour);
  // Printed lines take precedence over a colour: a macro that does both shows its text and leaves
  // ResultKleur at -1.
  if (output.Count() > 0) {
    shown.Clear();
    shown.AddStrings(output);
  } else if (colourSet) {
    object.ResultKleur = colour;
  }
}

}  // namespace

TTextMacroHooks& TextMacroHooks() {
  static TTextMacroHooks hooks;
  return hooks;
}

void BuildTextObjectTexts(TTekst& text, const TNetwerk& network, TBerekening kind) {
  BuildTypedLines(text, text.Tekst, text.Strings, network, kind);
}

void BuildFrameTexts(TKader& frame, const TNetwerk& network, TBerekening kind) {
  BuildTypedLines(frame, frame.Tekst, frame.Strings, network, kind);
}

void BuildLegendTexts(TLegenda& legend, const TNetwerk& network, TBerekening kind) {
  for (TLegendaCel* cell : legend.Cellen) {
    if (cell == nullptr) continue;
    cell->Strings.Clear();
    if (IsMacro(cell->Tekst)) {
      TStringList output;
      TColor colour = 0;
      // The colour and the returned flag are dropped here, so a macro that only chooses a colour
      // leaves the cell empty.
      RunMacro(cell->Tekst, network, FirstVisibleSheet(legend), kind, cell->Strings, output, colour);
      cell->Strings.AddStrings(output);
      continue;
    }
    for (int i = 0; i < cell->Tekst.Count(); ++i) {
      const std::string& line = cell->Tekst[i];
      if (HasTextSuffix(UpperCaseText(Trim(line)), ".BMP")) continue;  // a picture the cell draws
      cell->Strings.Add(line);
    }
  }
}

}  // namespace wexa
