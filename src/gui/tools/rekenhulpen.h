// The stand-alone calculators of the main window's "Extra" commands: each window is made on
// first use, kept with its inputs until the program ends and shown modally. Their engines are in
// core/tools; what they share here is how a field shows its check and how a result is copied.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

namespace wexa {

struct TKardonKoppelingen;
enum class TVeldToestand : uint8_t;

// Red for no number, yellow for out of range, the normal colour otherwise; Ongemoeid leaves it.
void ToonVeldToestand(QLineEdit* veld, TVeldToestand toestand);
// A field with its unit (and perhaps a button) beside it, as one row of a form.
QWidget* VeldMetEenheid(QWidget* ouder, QWidget* veld, const QString& eenheid, QWidget* extra = nullptr);
// Shows or hides a row of a form: the field and the label the form gave it.
void ToonRij(QWidget* veld, bool zichtbaar);
// A context-menu entry "Kopiëren" on the window that puts its results on the clipboard as text.
void VoegResultaatKopierenToe(QWidget* venster);

// The lines in the program's text window (a report of a calculator).
void ToonTekstvenster(QWidget* ouder, const std::string& caption, const std::vector<std::string>& regels);

// Where a calculator file is to be saved: `gekozen`, or when empty the save dialog starting in the
// folder of `huidig`; then, for an existing file of another kind, the question `vraag`. Empty when
// the user cancelled or declined, so that nothing is written and the window stays as it is.
std::string KiesOpslagPad(QWidget* ouder, const std::string& gekozen, const std::string& huidig, const QString& titel,
                          std::string_view type, std::string_view vraag);

// The open dialog of a calculator file: empty when cancelled.
std::string KiesOpenPad(QWidget* ouder, const QString& titel);

// Opens the calculator of a main-window action; false for an action without one here.
bool OpenRekenhulp(std::string_view actie, QWidget* ouder);
// Wires the main window's calculator and wizard commands.
void KoppelRekenhulpen(TKardonKoppelingen& koppelingen);

}  // namespace wexa
