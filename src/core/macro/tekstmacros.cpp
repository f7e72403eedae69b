#include "core/macro/tekstmacros.h"

#include "core/drawing/annotatieteksten.h"
#include "core/macro/macrorun.h"
#include "core/model/netwerk.h"
#include "platform/stringlist.h"

namespace wexa {

namespace {

// The budget of the rebuild in progress; texts are built on the user-interface thread only.
TTextMacroBudget& RebuildBudget() {
  static TTextMacroBudget budget;
  return budget;
}

}  // namespace

void ConnectTextMacros() {
  TTextMacroHooks& hooks = TextMacroHooks();
  hooks.BeginTexts = [] { RebuildBudget() = TTextMacroBudget{}; };
  hooks.IsTextMacro = [](const TStringList& lines) { return IsTextMacro(lines); };
  hooks.RunTextMacro = [](const TStringList& lines, const TNetwerk& network, TSheet* sheet, TBerekening kind,
                          const TCalculationOptions& options, bool& colourSet, TColor& colour, const TStringList&,
                          TStringList& output) {
    TMacroColourResult result;
    TStringList messages;
    // The text-macro command set reads only: the run leaves the network as it was.
    RunTextMacro(lines, const_cast<TNetwerk&>(network), sheet, kind, options, result, output, messages,
                 &RebuildBudget());
    // A macro that stopped shows why, where its output would have stood.
    if (output.Count() == 0) output.AddStrings(messages);
    colourSet = result.Set;
    if (result.Set) colour = result.Colour;
  };
}

}  // namespace wexa
