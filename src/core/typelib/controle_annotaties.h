// The data checks of the presentation objects: texts, frames and legends. The message text
// starts afresh (empty when bare, else the object's description and ": ").
#pragma once

#include <string>

namespace wexa {

struct TTekst;
struct TKader;
struct TLegenda;

// A text needs a line that is not blank.
bool CheckText(TTekst* text, std::string& messages, bool bare);
bool CheckFrame(TKader* frame, std::string& messages, bool bare);
// Rows and columns 1..9; repair moves them into that range without a record.
bool CheckLegend(TLegenda* legend, std::string& messages, bool repair, bool bare);

}  // namespace wexa
