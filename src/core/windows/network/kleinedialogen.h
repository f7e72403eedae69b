// The logic of the network window's small dialogs, kept apart from their widgets so that it
// is tested without a display: the sheet, scale, property, hyperlink, variable, currency,
// display and upload dialogs. Each widget shows the controls these tables describe and hands
// what the user typed to these functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/windows/main/bureaubladbestand.h"

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TSchaalFactoren;
class TStringList;

// ---- Sheet dialog ----

// One whole-number field of the sheet dialog: its page, label, unit after the edit, the
// name its error message uses and its upper bound (the lower is 0).
struct TSheetVeld {
  const char* Pagina;
  const char* Label;
  const char* Eenheid;
  const char* Naam;
  int32_t TSheet::*Veld;
  int32_t Max;
};
std::span<const TSheetVeld> SheetVelden();
// The numbering choices of the map-sheet grid, by KaartBladNummering.
std::span<const char* const> SheetNummeringen();
// OK of the sheet dialog on the working sheet, already filled from the controls: the name
// cut to 25 characters; when the sheet passes the sheet check it is copied into the edited
// sheet and true comes back, else the check's message and the edited sheet is untouched.
bool SheetDialoogOk(TSheet& werk, TSheet& bewerkt, std::string& melding);

// ---- Scale dialog ----

struct TSchaalVeld {
  const char* Groep;
  const char* Label;
  const char* Naam;  // for the error message
  double Min, Max;
  double TSchaalFactoren::*Factor;  // nil for the centre's X and Y
};
// Centre X and Y, then the six factors in the order the dialog reads them.
std::span<const TSchaalVeld> SchaalVelden();

// ---- Hyperlink and variable dialogs ----

struct TNaamWaarde {
  std::string Naam, Waarde;
};
// The grid rows of the lines: split at the first "=", the value cut to 1000 characters
// (whole characters), and one empty row at the end.
std::vector<TNaamWaarde> NaamWaardeRijen(const TStringList& regels);
// The lines of the rows: "=" in a name becomes a blank, both cells trimmed, a row with both
// empty left out.
void NaamWaardeRegels(const std::vector<TNaamWaarde>& rijen, TStringList& regels);

// A hyperlink's location as the dialog may open it: an http(s) address, or a picture or
// document file that exists. Anything else (another scheme, a program, a missing file) comes
// back false with the reason; the caller asks before opening what passes.
bool HyperlinkTeOpenen(const std::string& locatie, std::string& doel, bool& isWebadres, std::string& reden);

// ---- Properties dialog ----

struct THistorieRij {
  std::string Wanneer, Wie, Wat;
};
// The history grid below its header: one row per line, its fields up to each tab, and a new
// row with today's date.
std::vector<THistorieRij> HistorieRijen(const TStringList& historie, const std::string& vandaag);
// The history lines of the rows; a row with "Wie" and "Wat" both blank is left out.
void HistorieRegels(const std::vector<THistorieRij>& rijen, TStringList& historie);
// The distinct characteristic names of the network's objects that are not deleted, sorted
// ignoring case.
std::vector<std::string> BeschikbareKenmerken(const TNetwerk& netwerk);

// ---- Currency dialog ----

// The radio items: 23 currencies and "anders" last.
std::span<const char* const> ValutaItems();
// The code of the chosen item (from the library's currency numbers, not the caption); the
// typed text for "anders".
std::string ValutaKeuze(int32_t item, const std::string& anders);
// The item of a currency code, "anders" for one not listed.
int32_t ValutaItem(const std::string& code);

// ---- Display dialog ----

// The choices of each radio group of one mode (0 edit, 1 result); "Variant" never offered.
std::vector<std::string> BeeldKleurItems(int32_t modus);
std::span<const char* const> BeeldOverruleItems();
std::span<const char* const> BeeldStijlItems();
std::span<const char* const> BeeldSymboolItems();
// What the dialog lets the user change of one mode; everything else of the record comes
// back as it was given.
struct TBeeldKeuze {
  int32_t Kleur = 0, Overrule = 0, Stijl = 0, Symbool = 0;
  bool GeenAansluitingen = false, Geleiderstreepjes = false, GeenNotities = false;
};
TBeeldKeuze BeeldKeuzeVan(const TDisplayModus& modus);
void BeeldKeuzeTerug(const TBeeldKeuze& keuze, TDisplayModus& modus);

// ---- Protection chart window size ----

// The size the chart window is made at ("Automatische venstergrootte": 1200 by 900), and
// the size kept from its last closing when both its sides are known.
inline constexpr int32_t BeveiligingsVensterBreedte = 1200, BeveiligingsVensterHoogte = 900;
TFormSize BeveiligingsVensterBeginMaat(const TFormSize& bewaard);
// Whether a size is the automatic one; any other unchecks "Automatische venstergrootte".
bool IsAutomatischeVensterMaat(int32_t breedte, int32_t hoogte);

// ---- Upload settings ----

// Whether the dialog starts in "Host" (it is blank) rather than on OK.
bool FtpBeginBijHost(const std::string& host);

}  // namespace wexa
