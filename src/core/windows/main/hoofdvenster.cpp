/*
 * Implements the main window's decisions as free functions that keep no state of their own. They
 * work on program-wide state: the options behind ProgramOptions, the translation dictionary and
 * the type library. Network windows are reached through the TVensterHaken callbacks, which the
 * functions here test before calling, and questions and warnings go through UI(). An options
 * change depends on order: HuidigeOptieMappen takes a snapshot before the change, the windows are
 * told next, and last the snapshot is compared to decide whether the type library must be read
 * again. Busy scopes close before a dialog opens.
 */
#include "core/windows/main/hoofdvenster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/typelists.h"
#include "core/typelib/meldingen.h"
#include "core/typelib/typebestanden.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "core/windows/main/optiesbestand.h"
#include "platform/cp1252.h"
#include "platform/envfile.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/stringlist.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

namespace {

// The message dialogs of the type library's message lists, shown through the port.
int32_t PoortDialoog(const std::string& text, TDialogKind kind, TDialogButtons buttons, int32_t help) {
  // Kinds without a case of their own show as information.
  TMsgDlgType type = TMsgDlgType::mtInformation;
  switch (kind) {
    case TDialogKind::Warning: type = TMsgDlgType::mtWarning; break;
    case TDialogKind::Error: type = TMsgDlgType::mtError; break;
    case TDialogKind::Confirmation: type = TMsgDlgType::mtConfirmation; break;
    default: break;
  }
  struct TPaar {
    TDialogButton Van;
    TMsgDlgBtn Naar;
    TModalResult Resultaat;
  };
  // The table is read in both directions: first to turn the asked buttons into a mask, then to
  // turn the dialog's result back into a button. With dbYes and dbNo asked, the mask is mbYes |
  // mbNo, and a result mrNo comes back as dbNo.
  static constexpr TPaar kParen[] = {{dbOk, mbOK, mrOk},          {dbCancel, mbCancel, mrCancel}, {dbYes, mbYes, mrYes},
                                     {dbNo, mbNo, mrNo},          {dbAbort, mbAbort, mrAbort},    {dbRetry, mbRetry, mrRetry},
                                     {dbIgnore, mbIgnore, mrIgnore}, {dbAll, mbAll, mrAll}};
  TMsgDlgButtons knoppen = 0;
  for (const TPaar& p : kParen)
    if (buttons & p.Van) knoppen |= p.Naar;
  const TModalResult r = UI().MessageDlg(text, type, knoppen, help);
  for (const TPaar& p : kParen)
    if (p.Resultaat == r) return static_cast<int32_t>(p.Van);
  // A result that has no row in the table comes back as 0.
  return 0;
}

// Runs from the cheapest test to the dearest. The normalised comparison equates "a/./b" and "a/b"
// even when the file does not exist; only the last test asks the file system and so sees through
// links. When that test fails with an error the files count as different.
bool ZelfdeBestand(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (PathFromUtf8(a).lexically_normal() == PathFromUtf8(b).lexically_normal()) return true;
  std::error_code ec;
  return fs::equivalent(PathFromUtf8(a), PathFromUtf8(b), ec);
}

// The error code overload makes an unreachable or missing path give false instead of an exception.
bool IsGewoonBestand(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::string Samenvoegen(const std::string& map, const std::string& naam) {
  if (map.empty()) return naam;
  return AppendFolderSeparator(map) + naam;
}

}  // namespace

// ---- Start-up and windows ----

std::vector<std::string> StartBestanden(const std::vector<std::string>& argumenten,
                                        const std::vector<TRecentNetwork>& recent, const std::string& netwerkMap) {
  // The order of the tests decides what an argument means: "#3" is a recent entry even if a file
  // of that name exists, and it ends the search even when the entry cannot be used.
  std::vector<std::string> bestanden;
  if (argumenten.empty()) return bestanden;
  const std::string& arg = argumenten.front();
  for (int n = 1; n <= 9; ++n)
    if (arg == "#" + std::to_string(n)) {
      // The size is tested before the index is used: "#3" with two recent networks gives an empty
      // list.
      if (static_cast<int>(recent.size()) >= n && IsGewoonBestand(PathFromUtf8(recent[static_cast<size_t>(n - 1)].FileNaam)))
        bestanden.push_back(recent[static_cast<size_t>(n - 1)].FileNaam);
      return bestanden;
    }
  if (IsGewoonBestand(PathFromUtf8(arg))) {
    bestanden.push_back(arg);
    return bestanden;
  }
  // A bare name in the networks folder; a name that leaves the folder is not one.
  if (!IsBlankText(netwerkMap) && arg.find('/') == std::string::npos && arg != ".." && arg != "." &&
      IsGewoonBestand(PathFromUtf8(Samenvoegen(netwerkMap, arg)))) {
    bestanden.push_back(Samenvoegen(netwerkMap, arg));
    return bestanden;
  }
  std::error_code ec;
  if (fs::is_directory(PathFromUtf8(arg), ec)) {
    std::vector<std::string> namen;
    // Stepping with an error code ends the loop on a read error without throwing; the names
    // gathered until then are kept.
    for (fs::directory_iterator it(PathFromUtf8(arg), ec), end; !ec && it != end; it.increment(ec)) {
      const std::string naam = PathToUtf8(it->path().filename());
      if (naam.empty() || naam[0] == '.') continue;  // hidden
      if (!HasTextSuffix(naam, std::string(NetworkFileExtension))) continue;
      // A separate error code, because the loop condition tests ec: one unreadable entry must not
      // end the whole listing.
      std::error_code ec2;
      if (!it->is_regular_file(ec2)) continue;
      namen.push_back(naam);
    }
    // A directory is listed in no defined order. The sort compares bytes, so capitals come before
    // small letters.
    std::sort(namen.begin(), namen.end());
    for (const std::string& n : namen) bestanden.push_back(Samenvoegen(arg, n));
  }
  return bestanden;
}

// Both the numbering and the captioning use this text, which is how NextNetwerkNumber recognises
// the windows captioned earlier.
std::string NieuwVensterCaption(int32_t nummer) { return Vertaal("Netwerk") + " " + std::to_string(nummer); }

// Gives the lowest free number, so gaps are filled: with "Netwerk 1" and "Netwerk 3" open the
// result is 2.
int32_t NextNetwerkNumber(const std::vector<std::string>& captions) {
  // The counter has 64 bits because a 32-bit one would overflow after INT32_MAX instead of ending
  // the loop.
  for (int64_t n = 1; n <= INT32_MAX; ++n) {
    const std::string kandidaat = NieuwVensterCaption(static_cast<int32_t>(n));
    if (std::none_of(captions.begin(), captions.end(),
                     [&](const std::string& c) { return SameTextIgnoringCase(c, kandidaat); }))
      return static_cast<int32_t>(n);
  }
  throw EWexaError("Geen vrij netwerknummer meer!");
}

std::vector<std::string> VensterCaptions(const TVensterHaken& haken) {
  std::vector<std::string> captions;
  if (!haken.Vensters) return captions;
  for (TNetwerkVensterPoort* v : haken.Vensters()) captions.push_back(v->Caption());
  return captions;
}

// The number is chosen before the window is made, so the new window's own caption plays no part in
// it. After a failed open the window is handed to Sluit and the caller gets nullptr, the same
// answer as when no window could be made.
TNetwerkVensterPoort* OpenInNieuwVenster(const TVensterHaken& haken, const std::string& bestand, int32_t meldingen) {
  if (!haken.Maak) return nullptr;
  const int32_t nummer = NextNetwerkNumber(VensterCaptions(haken));
  TNetwerkVensterPoort* venster = haken.Maak();
  if (venster == nullptr) return nullptr;
  venster->SetCaption(NieuwVensterCaption(nummer));
  if (!venster->MOpenNetwerk(bestand, meldingen)) {
    if (haken.Sluit) haken.Sluit(venster);
    return nullptr;
  }
  return venster;
}

// An existing entry is replaced, not just moved, so the list takes over the spelling of the path
// used last. An empty name changes nothing, and the list is not shortened here.
void UpdateRecentNetwerken(std::vector<TRecentNetwork>& recent, const std::string& bestand) {
  if (bestand.empty()) return;
  auto it = std::find_if(recent.begin(), recent.end(), [&](const TRecentNetwork& r) {
    return ZelfdeBestand(r.FileNaam, bestand);
  });
  TRecentNetwork item{bestand, false};
  if (it != recent.end()) {
    // The pin is copied before the erase, which makes the iterator invalid. A file new to the list
    // starts unpinned.
    item.Pinned = it->Pinned;
    recent.erase(it);
  }
  recent.insert(recent.begin(), item);
}

// The label shows the file name alone; the full path goes into the description, which tells files
// of the same name in different folders apart.
std::vector<TGalerijItem> RecentItems(const std::vector<TRecentNetwork>& recent) {
  std::vector<TGalerijItem> items;
  for (const TRecentNetwork& r : recent) {
    TGalerijItem i;
    i.Label = PathToUtf8(PathFromUtf8(r.FileNaam).filename());
    i.Beschrijving = r.FileNaam;
    i.Pinned = r.Pinned;
    items.push_back(std::move(i));
  }
  return items;
}

std::optional<TRechthoek> HerstelPlaatsing(const TWindowPlacement& p, const std::vector<TRechthoek>& schermen) {
  if (p.Width <= 0 || p.Height <= 0) return std::nullopt;
  TRechthoek r{p.Left, p.Top, p.Width, p.Height};
  // A maximised 0, 0, 1920, 1080 becomes 100, 100, 1720, 880. Neither size goes below 100, the
  // width that the visibility test below asks for.
  if (p.Maximized) r = {p.Left + 100, p.Top + 100, std::max(p.Width - 200, 100), std::max(p.Height - 200, 100)};
  // On a screen when at least a strip the size of a title bar of it is visible there.
  for (const TRechthoek& s : schermen) {
    // The overlap is computed in 64 bits, so that adding a stored position and size cannot
    // overflow. A window with Left 1850 on a screen 1920 wide shows only 70 pixels there, less
    // than 100, and does not count as visible on it.
    const int64_t x0 = std::max<int64_t>(r.Left, s.Left);
    const int64_t y0 = std::max<int64_t>(r.Top, s.Top);
    const int64_t x1 = std::min<int64_t>(int64_t(r.Left) + r.Width, int64_t(s.Left) + s.Width);
    const int64_t y1 = std::min<int64_t>(int64_t(r.Top) + r.Height, int64_t(s.Top) + s.Height);
    if (x1 - x0 >= 100 && y1 - y0 >= 30) return r;
  }
  return std::nullopt;
}

// ---- Language, help and pages ----

std::string SysteemLocale() {
  // A variable that is set but empty is passed over like one that is not set.
  for (const char* naam : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string v = EnvironmentVariable(naam);
    if (!v.empty()) return v;
  }
  return {};
}

namespace {
// Compares the two-letter language code only when it stands alone or is followed by a separator:
// "nl", "NL-be" and "nl_NL.UTF-8" match "nl", but "nld" does not. The language must be given in
// small letters.
bool LocaleIs(std::string_view locale, std::string_view taal) {
  return locale.size() >= 2 && AsciiLowerCase(locale.substr(0, 2)) == taal &&
         (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '-' || locale[2] == '@');
}
}  // namespace

// German is never the result here: option 2 gives English, whereas WeergaveTaal gives German for
// the same value.
TTaal KiesTaal(int32_t optieTaal, std::string_view locale, TTaal huidig) {
  switch (optieTaal) {
    case -1:
      return LocaleIs(locale, "nl") ? TTaal::Nederlands : TTaal::Engels;
    case 0:
      return TTaal::Nederlands;
    case 1:
    case 2:
      return TTaal::Engels;
    default:
      return huidig;
  }
}

// Differs from KiesTaal for values outside 0..2 as well: all of them follow the locale, and there
// is no current language to keep.
TTaal WeergaveTaal(int32_t optieTaal, std::string_view locale) {
  switch (optieTaal) {
    case 0:
      return TTaal::Nederlands;
    case 1:
      return TTaal::Engels;
    case 2:
      return TTaal::Duits;
    default:
      if (LocaleIs(locale, "de")) return TTaal::Duits;
      if (LocaleIs(locale, "nl")) return TTaal::Nederlands;
      return TTaal::Engels;
  }
}

// Each path without a usable dictionary clears the one in force, so that texts of an earlier
// language do not linger. Any language other than Dutch, German included, loads the English
// dictionary.
void ApplyDictionary(TTaal taal, const std::string& programmaMap, TStringList& meldingen) {
  if (taal == TTaal::Nederlands) {
    ClearTranslationDictionary();
    return;
  }
  const fs::path bestand = PathFromUtf8(programmaMap) / "Wexa_EN.dic";
  if (!FileExists(bestand)) {
    ClearTranslationDictionary();
    return;
  }
  std::vector<std::string> m;
  if (!LoadTranslationDictionary(bestand, m)) ClearTranslationDictionary();
  // The messages are passed on after a successful load too, not only after a failed one.
  for (const std::string& s : m) meldingen.Add(s);
}

// Looks at the dictionary in force at the moment of the call, so it has to be asked after
// ApplyDictionary to reflect a newly chosen language.
TTaal TekstTaal(TTaal gekozen) {
  return gekozen == TTaal::Nederlands || TranslationDictionaryInForce() ? gekozen : TTaal::Nederlands;
}

// German uses the English help folder. A context of 0 or less goes straight to the index page, as
// does a context without a page of its own.
std::string HelpPagina(TTaal taal, const std::string& programmaMap, int32_t helpContext) {
  const fs::path map = PathFromUtf8(programmaMap) / "help" / (taal == TTaal::Nederlands ? "nl" : "en");
  if (helpContext > 0) {
    const fs::path pagina = map / ("context-" + std::to_string(helpContext) + ".html");
    if (IsGewoonBestand(pagina)) return PathToUtf8(pagina);
  }
  const fs::path index = map / "index.html";
  return IsGewoonBestand(index) ? PathToUtf8(index) : std::string();
}

std::string IntroVersieTekst(TTaal taal) {
  return std::string(taal == TTaal::Nederlands ? "Versie " : "Version ") + std::string(ProductVersionText);
}

// Only status 1 has a text; any other value clears the line.
std::string IntroStatusTekst(TTaal taal, int32_t status) {
  if (status != 1) return {};
  switch (taal) {
    case TTaal::Nederlands: return "Types inlezen...";
    case TTaal::Duits: return "Typen einlesen...";
    default: return "Reading types...";
  }
}

std::string VeiligWebAdres(const std::string& adres) {
  const std::string a = Trim(adres);
  if (!HasTextPrefix(AsciiLowerCase(a), "https://") || a.size() <= 8) return {};
  // The bytes are taken as unsigned: as signed values those from 0x80 up would be negative and be
  // refused as control characters.
  for (unsigned char c : a)
    if (c <= ' ' || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\') return {};
  return a;
}

std::string OnlinePaginaAdres(const std::string& basisAdres, TTaal taal) {
  std::string basis = VeiligWebAdres(basisAdres);
  if (basis.empty()) return {};
  if (basis.back() != '/') basis += '/';
  std::string versie = std::to_string(ProductVersionMajor) + "." + std::to_string(ProductVersionMinor);
  // A release of 0 is left out of the name: 3, 2 and 0 give "3.2", while 3, 2 and 1 give "3.2.1".
  if (ProductVersionRelease > 0) versie += "." + std::to_string(ProductVersionRelease);
  const char* code = taal == TTaal::Nederlands ? "NL" : taal == TTaal::Duits ? "DE" : "EN";
  return basis + "online/" + std::string(ProductName) + "_" + versie + "_" + code + ".html";
}

bool CompanyInfoNieuw(const std::string& bestand, double laatstGetoond) {
  if (IsBlankText(bestand)) return false;
  const fs::path p = PathFromUtf8(bestand);
  if (!IsGewoonBestand(p)) return false;
  const std::optional<double> tijd = FileLastWriteDayNumber(p);
  // A file whose time cannot be read does not count as new, and neither does one with exactly the
  // time last shown.
  return tijd && *tijd > laatstGetoond;
}

// ---- Look ----

uint32_t KleurMetLagereLuminantie(uint32_t kleur, int32_t delta) {
  // The red channel is in the lowest byte. The colour goes to hue, saturation and luminance as
  // fractions of 1, the luminance is lowered, and the result is turned back into channels. For
  // grey 0xC8C8C8 and delta 25 the luminance goes from 188.2 to 163.2 of 240, which gives channels
  // of 173, or 0xADADAD.
  const double r = (kleur & 0xFF) / 255.0, g = ((kleur >> 8) & 0xFF) / 255.0, b = ((kleur >> 16) & 0xFF) / 255.0;
  const double hoog = std::max({r, g, b}), laag = std::min({r, g, b});
  const double l = (hoog + laag) / 2;
  double h = 0, s = 0;
  // For a grey all channels are equal, so hue and saturation stay 0 and the divisions by the
  // difference are skipped.
  if (hoog > laag) {
    const double d = hoog - laag;
    s = l > 0.5 ? d / (2 - hoog - laag) : d / (hoog + laag);
    // The hue is counted in sixths of the colour circle from red. Adding 6 when green is below
    // blue keeps it from going negative.
    if (hoog == r) h = (g - b) / d + (g < b ? 6 : 0);
    else if (hoog == g) h = (b - r) / d + 2;
    else h = (r - g) / d + 4;
    h /= 6;
  }
  const double nieuw = std::max(0.0, l * 240 - delta) / 240;
  auto kanaal = [](double v) { return static_cast<uint32_t>(std::clamp(std::nearbyint(v * 255), 0.0, 255.0)); };
  if (s == 0) {
    const uint32_t v = kanaal(nieuw);
    return v | (v << 8) | (v << 16);
  }
  const double q = nieuw < 0.5 ? nieuw * (1 + s) : nieuw + s - nieuw * s;
  const double p = 2 * nieuw - q;
  // Gives one channel from its place on the colour circle. The calls shift the hue by a third
  // either way, so t can fall just outside 0..1 and is wrapped first: hue 0 gives -1/3 for blue,
  // which becomes 2/3 and yields the lowest value p.
  auto tint = [p, q](double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  return kanaal(tint(h + 1.0 / 3)) | (kanaal(tint(h)) << 8) | (kanaal(tint(h - 1.0 / 3)) << 16);
}

// ---- Type library ----

void LeesTypeBibliotheek(bool ignoreNoTypes, int32_t geenTypenHelp) {
  // Problems are gathered while reading and shown together afterwards.
  TStringList meldingen;
  {
    TBusyScope busy;
    std::string f1, f2;
    ZoekTypeBestanden(f1, f2);
    try {
      LeesTypeBestanden(f1, f2, meldingen, StartFolder);
    } catch (const EWexaError& e) {
      // A failed read becomes one more message, so the defaults, the currency check and the
      // warning about missing types still follow.
      meldingen.Add(e.what());
    }
    SetAsynchronousMachineTypeDefaults();
  }
  ToonMeldingen(PoortDialoog, meldingen, TDialogKind::Warning, dbOk, 0);
  std::string valuta;
  CurrencyProblemText(valuta);
  if (!valuta.empty()) UI().MessageDlg(valuta, TMsgDlgType::mtWarning, mbOK);
  if (!ignoreNoTypes && CountTypeLibraryEntries() == 0)
    UI().MessageDlg(Vertaal("Er zijn geen objecttypen ingelezen."), TMsgDlgType::mtWarning, mbOK | mbHelp,
                    geenTypenHelp);
}

// ---- Options ----

TOptieMappen HuidigeOptieMappen() {
  // Without options there is an empty snapshot. The values are copied, so it stays valid when the
  // options are later changed or made anew.
  if (ProgramOptions == nullptr) return {};
  const TOptions& o = *ProgramOptions;
  return {o.TypeFile1, o.TypeFile2, o.Dir_NetwerkFiles, o.Dir_MagazijnFiles, o.Dir_MacroFiles};
}

namespace {

// Returns false when there is no active window, or no hook to ask for one, which tells the caller
// that nothing was refreshed.
bool ActiefVerversen(const TVensterHaken& haken) {
  TNetwerkVensterPoort* actief = haken.Actief ? haken.Actief() : nullptr;
  if (actief == nullptr) return false;
  actief->FormActivate();
  return true;
}

// The snapshot must date from before the change. Only the two type files count; a changed folder
// asks nothing.
void VraagTypenOpnieuw(const TOptieMappen& voor, TMsgDlgButtons knoppen, int32_t help) {
  const TOptieMappen na = HuidigeOptieMappen();
  if (voor.TypeFile1 == na.TypeFile1 && voor.TypeFile2 == na.TypeFile2) return;
  // Any answer other than yes leaves the library as it was read before.
  if (UI().MessageDlg(Vertaal("Objecttypenbestand(en) opnieuw inlezen?"), TMsgDlgType::mtConfirmation, knoppen, help) !=
      mrYes)
    return;
  LeesTypeBibliotheek(IgnoreNoTypes, 32);
}

void ValutaWaarschuwing() {
  if (UnconvertedCostsCurrency.empty() || ProgramOptions == nullptr) return;
  UI().MessageDlg(Vertaal("De kosten in de opties konden niet automatisch geconverteerd worden van") + " " +
                      UnconvertedCostsCurrency + " " + Vertaal("naar") + " " + ProgramOptions->Valuta + ".",
                  TMsgDlgType::mtWarning, mbOK);
}

// What the options file holds otherwise than the options: the characters its code page lacks,
// written as "?". The options of the session keep them.
void MeldOnbewaardeTekens(const std::string& bestand, const TCodePageWrite& geschreven) {
  const std::string melding = LackingCharactersText(bestand, geschreven);
  if (melding.empty()) return;
  UI().MessageDlg(melding + "\n" + Vertaal("In deze sessie gelden de opties zoals ze getypt zijn."),
                  TMsgDlgType::mtWarning, mbOK);
}

// No separator is put in between, so the start folder must already end with one.
std::string OptieSetBestand(const std::string& startMap, const std::string& naam) {
  return startMap + std::string(ProductName) + "_" + naam + ".ini";
}

}  // namespace

// The windows are told before the file is written, so a failed write does not hold the new options
// back from them; the user is then warned that the changes last for this session only.
bool NaOptiesDialoog(const TVensterHaken& haken, const TOptieMappen& voor, const TOptieWijziging& wijziging) {
  bool ververst = false;
  {
    TBusyScope busy;
    if (haken.Vensters)
      for (TNetwerkVensterPoort* v : haken.Vensters()) {
        if (wijziging.Groot()) v->OptiesBigChanged();
        else v->OptiesLittleChanged();
      }
    // Comes after the loop, so that the active window is activated when all windows have already
    // handled the change.
    ververst = ActiefVerversen(haken);
  }
  const TCodePageWrite geschreven = WriteOptionsFile();
  if (!geschreven.Written)
    UI().MessageDlg(WriteFailureText(Vertaal("Fout bij schrijven naar"), ProgramOptions->OptieFileNaam,
                                     geschreven.Error) +
                        ".\n" + Vertaal("De optiewijzigingen zijn echter wel van toepassing gedurende deze sessie."),
                    TMsgDlgType::mtWarning, mbOK | mbHelp, 788);
  else
    MeldOnbewaardeTekens(ProgramOptions->OptieFileNaam, geschreven);
  VraagTypenOpnieuw(voor, mbYes | mbNo | mbHelp, 32);
  return ververst;
}

std::vector<std::string> OptieSetNamen(const std::string& startMap) {
  std::vector<std::string> namen;
  const std::string prefix = std::string(ProductName) + "_";
  std::error_code ec;
  for (fs::directory_iterator it(PathFromUtf8(startMap), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string naam = PathToUtf8(it->path().filename());
    // Asks for at least one character between prefix and extension: with the prefix "Wexa_" the
    // name "Wexa_.ini" has 9 characters, exactly 5 + 4, and is skipped.
    if (naam.size() <= prefix.size() + 4 || !naam.starts_with(prefix) || !naam.ends_with(".ini")) continue;
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    // The reverse of OptieSetBestand: "Wexa_kantoor.ini" has 16 characters, and 16 - 5 - 4 leaves
    // the 7 of "kantoor".
    namen.push_back(naam.substr(prefix.size(), naam.size() - prefix.size() - 4));
  }
  std::sort(namen.begin(), namen.end());
  // Cut after sorting, so that the names and not the listing order decide which nine remain.
  if (namen.size() > 9) namen.resize(9);
  return namen;
}

TRibbonElementStaat OptieSetKeuzeGalerij(const std::string& startMap, const std::string& huidigeNaam) {
  TRibbonElementStaat g;
  g.Items.push_back(TGalerijItem{"Standaard"});
  g.Selected = 0;
  for (const std::string& n : OptieSetNamen(startMap)) {
    // The size before the item is added is the index it will get. When the current name is not
    // among the sets found, the selection stays on the first item.
    if (n == huidigeNaam) g.Selected = static_cast<int32_t>(g.Items.size());
    TGalerijItem i;
    i.Label = n;
    i.Soort = 1;  // a named set; its label is not translated
    g.Items.push_back(i);
  }
  return g;
}

TRibbonElementStaat OptieSetVerwijderGalerij(const std::string& startMap, const std::string& huidigeNaam) {
  TRibbonElementStaat g;
  for (const std::string& n : OptieSetNamen(startMap))
    if (n != huidigeNaam) {
      TGalerijItem i;
      i.Label = n;
      i.Soort = 1;
      g.Items.push_back(i);
    }
  // With no set left to delete the gallery is disabled.
  g.Enabled = !g.Items.empty();
  return g;
}

// The snapshot is taken first, because the options it is copied from are about to be made anew.
// The name is set between making and loading, as the load itself gets no argument that says which
// set is meant.
bool KiesOptieSet(const TVensterHaken& haken, const std::string& naam) {
  const TOptieMappen voor = HuidigeOptieMappen();
  bool ververst = false;
  {
    TBusyScope busy;
    CreateProgramOptions();
    ProgramOptions->Naam = naam;
    LoadProgramOptions();
    if (haken.Vensters)
      for (TNetwerkVensterPoort* v : haken.Vensters()) v->OptiesBigChanged();
    ververst = ActiefVerversen(haken);
  }
  ValutaWaarschuwing();
  VraagTypenOpnieuw(voor, mbYes | mbNo, 0);
  return ververst;
}

bool VerwijderOptieSet(const std::string& startMap, const std::string& naam) {
  if (UI().MessageDlg(Vertaal("Weet u zeker dat u optiesbestand") + " " + naam + " " + Vertaal("wilt verwijderen?"),
                      TMsgDlgType::mtConfirmation, mbYesNo) != mrYes)
    return false;
  const std::string bestand = OptieSetBestand(startMap, naam);
  std::error_code ec;
  // Removing a file that does not exist returns false without an error code; that too is reported
  // as a failure.
  if (!fs::remove(PathFromUtf8(bestand), ec) || ec) {
    UI().MessageDlg(Vertaal("Fout bij verwijderen van") + " " + bestand, TMsgDlgType::mtError, mbCancel);
    return false;
  }
  return true;
}

// Letters, digits, spaces, brackets, hyphens and underscores are allowed. Path separators and dots
// are not, so the name cannot point to another folder when OptieSetBestand makes a path of it.
std::string OptieSetNaamFout(const std::string& naam) {
  if (IsBlankText(naam)) return Vertaal("Naam niet ingevuld!");
  int fout = 0;
  for (unsigned char c : naam) {
    const bool goed = c == ' ' || c == '(' || c == ')' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
                      (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // A character of several bytes counts once: only its first byte is counted.
    if (!goed && (c & 0xC0) != 0x80) ++fout;
  }
  if (fout == 1) return Vertaal("Onjuist karakter in naam!");
  if (fout > 1) return Vertaal("Onjuiste karakters in naam!");
  return {};
}

// WriteOptionsFile takes no arguments, so the name and the file name are put into the options
// before it is called.
bool VoegOptieSetToe(const std::string& startMap, const std::string& naam) {
  TCodePageWrite geschreven;
  {
    TBusyScope busy;
    ProgramOptions->Naam = naam;
    ProgramOptions->OptieFileNaam = OptieSetBestand(startMap, naam);
    geschreven = WriteOptionsFile();
    std::error_code ec;
    const fs::path p = PathFromUtf8(ProgramOptions->OptieFileNaam);
    // Asked after the write, because a new set's file does not exist before it. When the status
    // cannot be read the set does not count as read-only.
    const auto rechten = fs::status(p, ec).permissions();
    ProgramOptions->ReadOnly = !ec && (rechten & fs::perms::owner_write) == fs::perms::none;
  }
  if (!geschreven.Written)
    UI().MessageDlg(
        WriteFailureText(Vertaal("Fout bij schrijven naar"), ProgramOptions->OptieFileNaam, geschreven.Error) + ".",
        TMsgDlgType::mtError, mbOK);
  else
    MeldOnbewaardeTekens(ProgramOptions->OptieFileNaam, geschreven);
  return geschreven.Written;
}

// ---- The configuration file dialog ----

void LeesConfiguratie(const std::string& bestand, std::string& start, std::string& set) {
  // Cleared first, so that a file that cannot be read does not leave the caller's old texts
  // standing.
  start.clear();
  set.clear();
  try {
    TMemIniFile ini(bestand);
    start = ini.ReadString("Directories", "Start", "");
    set = ini.ReadString("Directories", "Set", "");
  } catch (const EWexaError&) {
    // An unreadable file reads as empty; writing it back will report the problem.
  }
}

TCodePageWrite SchrijfConfiguratie(const std::string& bestand, const std::string& start, const std::string& set) {
  const std::string s = Trim(start);
  const std::string z = Trim(set);
  TCodePageWrite geschreven;
  // Avoids creating a file just to hold two empty values. When the file exists, empty values are
  // written, since that is how an earlier setting is removed.
  if (s.empty() && z.empty() && !FileExists(PathFromUtf8(bestand))) {
    geschreven.Written = true;
    return geschreven;
  }
  try {
    TMemIniFile ini(bestand);
    ini.WriteString("Directories", "Start", s);
    ini.WriteString("Directories", "Set", z);
    return ini.UpdateFile();
  } catch (const EWexaError& e) {
    // An exception while reading or writing is turned into the error text of the result, so the
    // caller has a single way to learn of a failure.
    geschreven.Error = e.what();
    return geschreven;
  }
}

void LeesWebAdressen(const std::string& bestand, std::string& online, std::string& home) {
  // Same pattern as LeesConfiguratie. The addresses are returned as they stand in the file;
  // VeiligWebAdres does the checking.
  online.clear();
  home.clear();
  try {
    TMemIniFile ini(bestand);
    online = ini.ReadString("Web", "Online", "");
    home = ini.ReadString("Web", "Home", "");
  } catch (const EWexaError&) {
    // Without a readable configuration file the pages are simply not offered.
  }
}

std::string MapBestaatNietWaarschuwing(const std::string& tekst) {
  if (IsBlankText(tekst)) return {};
  const std::string t = Trim(tekst);
  // The expanded folder is what gets tested, but the warning shows the text as typed, without the
  // surrounding spaces.
  if (DirectoryExists(PathFromUtf8(ExpandSettingsFolder(t)))) return {};
  return t + " " + Vertaal("bestaat niet.");
}

}  // namespace wexa
