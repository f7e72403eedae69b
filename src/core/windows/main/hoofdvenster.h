// The main window's decisions that need no widget: the networks named on the command line,
// the numbering and opening of network windows, the recent networks, the restored window
// placement, the language and help pages, the online and company pages, reading the type
// library, and what follows a change of the options or of the options set. Windows are
// reached through TNetwerkVensterPoort and persons through the user-interface port.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/main/actiestaat.h"
#include "core/windows/main/bureaubladbestand.h"

namespace wexa {

class TNetwerkVensterPoort;
class TStringList;

// What the main window lets core do with its network windows.
struct TVensterHaken {
  // A new network window (an MDI child, not yet captioned); nullptr when none can be made.
  std::function<TNetwerkVensterPoort*()> Maak;
  // Closes a window without asking (a failed open).
  std::function<void(TNetwerkVensterPoort*)> Sluit;
  // The open windows in window order (the active one first) and the active one.
  std::function<std::vector<TNetwerkVensterPoort*>()> Vensters;
  std::function<TNetwerkVensterPoort*()> Actief;
};

// ---- Start-up and windows ----

// The network files the command line names, from its first argument alone: "#1".."#9" the
// entry of the recent list when that file exists; an existing file; a file of that name in
// the networks folder; every network file of a folder (in name order, regular files only).
std::vector<std::string> StartBestanden(const std::vector<std::string>& argumenten,
                                        const std::vector<TRecentNetwork>& recent, const std::string& netwerkMap);
// The first n for which no caption equals "Netwerk n" (translated, ignoring case).
int32_t NextNetwerkNumber(const std::vector<std::string>& captions);
std::string NieuwVensterCaption(int32_t nummer);
// Opens the file in a new network window captioned "Netwerk n"; the window is closed again
// when opening fails. Returns the window, or nullptr.
TNetwerkVensterPoort* OpenInNieuwVenster(const TVensterHaken& haken, const std::string& bestand, int32_t meldingen);
std::vector<std::string> VensterCaptions(const TVensterHaken& haken);

// Moves (or puts) the file to the front of the recent list, its pin moving with it; names
// are compared as the file system would (the same file under another spelling counts once).
void UpdateRecentNetwerken(std::vector<TRecentNetwork>& recent, const std::string& bestand);
std::vector<TGalerijItem> RecentItems(const std::vector<TRecentNetwork>& recent);

// The window placement to restore: the stored one when it lies (largely) on one of the
// screens, a maximised one shrunk by 100 at every side; none when it lies on no screen or
// has no size (then the designed size stays).
struct TRechthoek {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TRechthoek&, const TRechthoek&) = default;
};
std::optional<TRechthoek> HerstelPlaatsing(const TWindowPlacement& opgeslagen, const std::vector<TRechthoek>& schermen);

// ---- Language, help and pages ----

enum class TTaal : uint8_t { Nederlands, Engels, Duits };
// The system's language from LC_ALL, LC_MESSAGES and LANG (the first set), such as "nl_NL.UTF-8".
std::string SysteemLocale();
// The language of the dictionary and the help: -1 by the locale (Dutch for "nl", else
// English), 0 Dutch, 1 and 2 English; any other value keeps the current one.
TTaal KiesTaal(int32_t optieTaal, std::string_view locale, TTaal huidig);
// The display language of the intro and online windows: -1 by the locale (German "de",
// Dutch "nl", else English), 0..2 as given.
TTaal WeergaveTaal(int32_t optieTaal, std::string_view locale);
// Loads the dictionary of the language (Dutch needs none: the texts are Dutch). A missing
// English dictionary leaves the Dutch texts; problems go to messages.
void ApplyDictionary(TTaal taal, const std::string& programmaMap, TStringList& meldingen);
// The language the program's texts speak: the one chosen when its dictionary is in force, else
// Dutch, the texts' own (an English locale without the English dictionary shows Dutch texts).
TTaal TekstTaal(TTaal gekozen);
// The help page of the language: programmaMap + "help/nl/" or "help/en/", the page of the
// help context ("context-<n>.html") when it exists, else "index.html"; empty when neither exists.
std::string HelpPagina(TTaal taal, const std::string& programmaMap, int32_t helpContext);
// "Versie " / "Version " and the version, and the intro's status line 0 or 1.
std::string IntroVersieTekst(TTaal taal);
std::string IntroStatusTekst(TTaal taal, int32_t status);
// The online page of this version and language under the configured base address (https
// only); empty when no usable address is configured.
std::string OnlinePaginaAdres(const std::string& basisAdres, TTaal taal);
// A configured address that may be opened in the browser: https only, no spaces or
// control characters; empty otherwise.
std::string VeiligWebAdres(const std::string& adres);
// True when the company information file should be shown: set, existing, and changed
// after the day number last shown.
bool CompanyInfoNieuw(const std::string& bestand, double laatstGetoond);

// ---- Look ----

// A colour ($00BBGGRR) with its luminance on the 0..240 hue-luminance-saturation scale lowered
// by delta (not below 0), hue and saturation kept: the main window's colour is the ribbon's
// background lowered by 25.
uint32_t KleurMetLagereLuminantie(uint32_t kleur, int32_t delta);
inline constexpr int32_t HoofdvensterLuminantieVerlaging = 25;

// ---- Type library ----

// Reads the component type library as the options name it, shows its messages, the currency
// warning and, unless ignoreNoTypes, the warning that no types were read.
void LeesTypeBibliotheek(bool ignoreNoTypes, int32_t geenTypenHelp);

// ---- Options ----

// The option values the main window remembers across a change of options.
struct TOptieMappen {
  std::string TypeFile1, TypeFile2, NetwerkMap, MagazijnMap, MacroMap;
  friend bool operator==(const TOptieMappen&, const TOptieMappen&) = default;
};
TOptieMappen HuidigeOptieMappen();

struct TOptieWijziging {
  bool TypeItemsChanged = false;
  bool ResultColorsChanged = false;
  bool DefaultObjectsChanged = false;
  bool Groot() const { return TypeItemsChanged || ResultColorsChanged || DefaultObjectsChanged; }
};

// After the options dialog closed with OK: every window gets the big or little change hook,
// the active one refreshes the ribbon (true returned) or the network items must be disabled
// (false), the options file is written (a warning when it could not be), and after a change
// of the type files the user is asked whether to read them again.
bool NaOptiesDialoog(const TVensterHaken& haken, const TOptieMappen& voor, const TOptieWijziging& wijziging);

// The named options sets of the start folder: at most nine names of files "Wexa_<name>.ini"
// (prefix and extension compared with case), in name order.
std::vector<std::string> OptieSetNamen(const std::string& startMap);
// The selection gallery ("Standaard" first, the current set selected) and the deletion
// gallery (without "Standaard" and without the current set).
TRibbonElementStaat OptieSetKeuzeGalerij(const std::string& startMap, const std::string& huidigeNaam);
TRibbonElementStaat OptieSetVerwijderGalerij(const std::string& startMap, const std::string& huidigeNaam);
// Switches to the options set (empty name: the standard options): the options are made anew,
// read, every window gets the big change hook; the currency warning and the question about
// the type files follow. Returns whether the active window refreshed the ribbon.
bool KiesOptieSet(const TVensterHaken& haken, const std::string& naam);
// Asks, then deletes the set's file; false when the user said no or deleting failed (an
// error was shown).
bool VerwijderOptieSet(const std::string& startMap, const std::string& naam);
// The check of a new options set name: empty when valid, else the message.
std::string OptieSetNaamFout(const std::string& naam);
// Makes the current options the new named set and writes them; false (error shown) when the
// file could not be written.
bool VoegOptieSetToe(const std::string& startMap, const std::string& naam);

// ---- The configuration file dialog ----

// "Start" and "Set" of section "Directories" of the configuration file (empty when absent).
void LeesConfiguratie(const std::string& bestand, std::string& start, std::string& set);
// Writes them trimmed; nothing is written when both are empty and there is no file (Written
// then). Not Written when writing failed; the dialog refuses what the file cannot hold before.
TCodePageWrite SchrijfConfiguratie(const std::string& bestand, const std::string& start, const std::string& set);
// The web addresses of the home page and the online pages, section "Web", keys "Home" and
// "Online" of the configuration file (empty when absent; only https ones are ever opened).
void LeesWebAdressen(const std::string& bestand, std::string& online, std::string& home);
// The warning for a folder text that names no existing folder (environment references and a
// leading "~/" replaced, as the settings read it); empty when there is nothing to warn about.
std::string MapBestaatNietWaarschuwing(const std::string& tekst);

}  // namespace wexa
