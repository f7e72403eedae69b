// The options dialog as data: its page tree and, per control, the field of the options it
// edits, its kind, range, unit, readable name, items and the conversions between the stored
// and the shown value. The dialog fills its widgets from a working copy through this table,
// reads them back through it, marks the captions of options the settings set imposes, and
// derives the change flags the main window needs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace wexa {

struct TOptions;

enum class TOptieSoort : uint8_t {
  Vink,     // check box (B)
  Tekst,    // text edit (S)
  Map,      // folder edit with a browse button (S); warns when it names no folder
  Bestand,  // file edit with a browse button (S); warns when it names no file
  Reeel,    // value edit of a real (D), checked against Min..Max
  Geheel,   // value edit of a 32-bit integer (I), checked against Min..Max
  Spin,     // spin edit (I), clamped to Min..Max
  Lijst,    // drop-down list (I = item, -1 none); with Vuller its items come from the library (S = text)
  Radio,    // radio group (I = item, -1 none)
  Kleur,    // colour panel (K)
  Raster,   // grid (Rijen)
  Info,     // a text to read (S)
  Opschrift,  // a line of text of the page itself (its Caption), no option
};

// A value as a control holds it.
struct TOptieWaarde {
  bool B = false;
  int32_t I = -1;
  double D = 0;
  std::string S;
  uint32_t K = 0;
  std::vector<std::vector<std::string>> Rijen;
  friend bool operator==(const TOptieWaarde&, const TOptieWaarde&) = default;
};

struct TOptieControle {
  std::string Naam;     // the control's name, such as "BackupIntervalSpinEdit"
  std::string Pagina;   // the page path, such as "Editor/Algemeen"
  std::string Groep;    // the group box caption ("" none)
  std::string SubGroep;  // a group box within the group ("" none)
  std::string Caption;  // the label or own caption; in a table the row's caption
  std::string Kolom;    // in a group laid out as a table: the column's caption ("" not a table)
  bool NaastVorige = false;  // in the row of the control before it, after that one's unit
  TOptieSoort Soort = TOptieSoort::Vink;
  double Min = 0, Max = 0;
  std::string Eenheid;  // the unit or text after the control
  bool ValutaEenheid = false;  // the unit is the options' currency followed by Eenheid
  std::string LeesbareNaam;  // in the check messages; empty: the control's name
  // The hint of the control, as shown (translated), made at every showing; unset: none.
  std::function<std::string()> Hint;
  std::string GroepHint;  // the hint of the innermost group box that holds it
  // Folder and file edits: the browse button's caption ("" none), and a folder browser's title.
  std::string Knop = "Wijzigen...";
  std::string BladerCaption;
  std::vector<std::string> Items;  // lists, radio groups; grid column captions
  bool Verborgen = false;          // hidden in this product; still filled and read back
  bool NietMarkeren = false;
  bool Bewerkbaar = false;  // a list whose text may also be typed
  // A name that the network file keeps between apostrophes (an earthing-configuration set of a
  // node, the name of a growth or profile a new network is made with); of a grid its first
  // column. It cannot hold an apostrophe, which a save would give back as "_".
  bool NetwerkNaam = false;
  // A grid whose rows the options file keeps only under their name (its first cell).
  bool NaamNodig = false;
  std::function<void(const TOptions&, TOptieWaarde&)> Toon;
  std::function<void(const TOptieWaarde&, TOptions&)> Bewaar;
  // The fields whose keys mark the caption (any present marks it).
  std::function<std::vector<const void*>(TOptions&)> Velden;
  // Items of a list filled from the type library (with the stored name when it lacks it).
  std::function<std::vector<std::string>(const TOptions&)> Vuller;
};

struct TOptiePagina {
  std::string Pad;  // "Berekening/Aanrakingsveiligheid/Algemeen"
  int32_t HelpContext = 0;
  bool Verborgen = false;
};

const std::vector<TOptiePagina>& OptiePaginas();
// The page a page is part of (the longest page path before it followed by "/"; a caption
// may hold a "/" itself), empty for a top page; and the page's own caption.
std::string OuderPagina(const std::string& pad);
std::string PaginaCaption(const std::string& pad);
// Every control in the order the dialog fills and reads them.
const std::vector<TOptieControle>& OptieCatalogus();
const TOptieControle* ZoekOptieControle(const std::string& naam);

// The values of every control for the options (the dialog's showing).
std::vector<TOptieWaarde> OptieWaarden(const TOptions& opties);
// Stores the values into the options, control by control (the dialog's OK, after every check passed).
void BewaarOptieWaarden(const std::vector<TOptieWaarde>& waarden, TOptions& opties);

// The check of one value; empty when it passes, else the message (readable name, ": " and
// the reason with the limit). Value edits only.
std::string ControleerOptieWaarde(const TOptieControle& c, const TOptieWaarde& w);
// The check of a text the user types (a text, folder or file edit, an editable list, a grid's
// cells): empty when the options file can keep it, else the refusal ("<caption> bevat het teken
// "Ł" (U+0141), dat het bestand niet kan bewaren.", or "<caption> bevat quote(s)." for a name
// the network file keeps between apostrophes). A grid's first cell keys its row in the file: a
// name a key cannot hold ("Naam begint met het teken "[" (U+005B), dat het bestand daar niet
// kan bewaren."), a name a row before it has, and a row without a name the file would lose are
// refused too. In rij and kolom the grid's row and column of the refused cell.
std::string ControleerOptieTekst(const TOptieControle& c, const TOptieWaarde& w, int32_t* rij = nullptr,
                                 int32_t* kolom = nullptr);

// Whether the settings set holds a key of the control's option (its caption is underlined).
bool IsOptieGemarkeerd(const TOptieControle& c, TOptions& werk);

// The caption of the dialog: "Opties", with " [" name "]" for a named set.
std::string OptiesCaption(const std::string& naam);

// The unit shown after a control (translated): the currency of the options before it where
// the unit is a price.
std::string OptieEenheid(const TOptieControle& c, const TOptions& opties);

// The hint of the fault-resistance group: what each resistance limits the short-circuit
// power to, at 10 kV and at 0.4 kV, in the program's number format.
std::string FoutweerstandenHint();

// What the Info page says of the program: its file and the time that file was made, in UTC.
std::string ApplicatieInfo(const std::string& programma);

// The change flags of an OK. CalcChanged: any calculation option changed, so that results of
// the old options do not stay on screen.
struct TOptieVlaggen {
  bool TypeItemsChanged = false;
  bool ResultColorsChanged = false;
  bool DefaultObjectsChanged = false;
  bool CalcChanged = false;
};
TOptieVlaggen OptieVlaggen(const TOptions& voor, const TOptions& na);

// The type-protection pairs of the defaults pages: a list of types and the parallel list of
// their protections ("MV;LV" for transformers).
struct TTypeBeveiligingPagina {
  std::string Pagina;
  bool Transformator = false;
  std::function<std::vector<std::string>()> Typen;       // the type names of the check list
  std::function<std::vector<std::string>()> Beveiligingen;   // the protection list (MV list for transformers)
  std::function<std::vector<std::string>()> Beveiligingen2;  // transformers: the LV list
  std::function<std::pair<class TStringList*, class TStringList*>(TOptions&)> Lijsten;
};
const std::vector<TTypeBeveiligingPagina>& TypeBeveiligingPaginas();
// The stored protection of a type, or none.
int32_t PaarIndex(const TStringList& typen, const std::string& type);
// Sets (non-empty value) or removes (empty value, or ";" alone for transformers) the pair of a type.
void ZetPaar(TStringList& typen, TStringList& beveiligingen, const std::string& type, const std::string& waarde);

// The open-file dialogs of the dialog's browse buttons and footer file edits.
enum class TOptieBestandDialoog : uint8_t { Geen, Afbeelding, Tekst, Rtf, Excel };
// The dialog of a file edit's browse button by the control's name: the type files take the
// Excel dialog, the company information file the RTF dialog (which also offers the HTML and
// text files that window shows); any other file edit a dialog for any file (Geen).
TOptieBestandDialoog OptieBestandDialoogVan(const std::string& control);
// The dialog a mouse press in footer file edit tag (1..5) opens, by the content of that footer
// item: 2 ("afbeelding") the picture dialog, 3 ("tekstbestand") the text dialog; any other
// content, another button or a tag outside 1..5 none.
TOptieBestandDialoog VoettekstBestandDialoog(int32_t tag, int32_t inhoud, bool linkerKnop);
// The choice of the dialog, started in the folder part of the edit's text with its name part
// as the file name.
TFileChoice OptieBestandKeuze(TOptieBestandDialoog dialoog, const std::string& tekst);

}  // namespace wexa
