// The macro editor's own tables: the keywords it colours, the attributes it offers after
// an object kind name and the parameter hints of the commands.
#pragma once

#include <string>
#include <string_view>

namespace wexa {

class TStringList;

// The keywords to colour, in lower case.
void MacroKeywordList(TStringList& list);
// The entries "property Name: Type" offered after a kind name (any case); empty for an
// unknown word and for OBJECT.
void MacroCompletionList(std::string_view kind, TStringList& list);
// The parameter hint of a keyword written in capitals; empty when it has none.
std::string MacroParameterHint(std::string_view keyword);

}  // namespace wexa
