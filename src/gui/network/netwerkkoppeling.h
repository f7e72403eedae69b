// Wires the network window into the main window: each open network gets a TNetwerkForm.
#pragma once

namespace wexa {

struct TKardonKoppelingen;
struct TNetwerk;
struct TSheet;
class TMacroForm;

void KoppelNetwerkVenster(TKardonKoppelingen& koppelingen);

// Shows the macro editor modally on the network and sheet (both nil: files only); the editor
// is made once, under the main window.
void OpenMacroEditor(TNetwerk* netwerk, TSheet* sheet);
// The editor once made, else nil.
TMacroForm* MacroEditorVenster();

}  // namespace wexa
