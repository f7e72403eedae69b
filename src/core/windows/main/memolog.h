// The text window's treatment of a "Checking" line (name "Checking", value JSON text): shown
// as a readable check log, while the line itself is what the list keeps.
#pragma once

#include <string>
#include <vector>

#include "platform/stringlist.h"

namespace wexa {

// The longest JSON value read for a check log (bytes) and the deepest nesting accepted.
inline constexpr size_t MaxCheckLogBytes = size_t(1) << 20;
inline constexpr int MaxCheckLogDiepte = 32;

// The lines "Check log", " -<check>", "   -<item> [n]" and "      -<text>" of a JSON object of
// objects of arrays. False (nothing added) for a value that is too long, not JSON or not of
// that shape.
bool RenderCheckLog(const std::string& json, TStringList& regels);

// What the text window shows for a list to edit, and how the edited lines go back.
struct TMemoWeergave {
  TStringList Regels;              // the lines as shown
  std::vector<std::string> Fouten;  // one message per check log that could not be shown
  struct TBlok {
    std::string Origineel;             // the "Checking" line
    std::vector<std::string> Weergave; // its rendered lines
  };
  std::vector<TBlok> Blokken;
};
// A check log that cannot be rendered is shown as its line, unchanged, with a message.
TMemoWeergave MemoWeergave(const TStringList& lijst);
// The list after OK: the edited lines, where each rendered check log that is still there
// unchanged becomes its "Checking" line again; a "Checking" line whose log was edited or
// removed is kept at the end, so no check result is lost through the window.
TStringList MemoNaOk(const TMemoWeergave& weergave, const TStringList& bewerkt);

}  // namespace wexa
