/*
 * Turns records of the program into the rows, choices and limits that small dialogs show, and
 * turns what comes back into records again. Most of it works in pairs: one function splits or
 * copies data out for the controls and its partner joins or writes it back, so a change to a
 * separator, an order or a table must be made on both sides. The tables are constant and no
 * function keeps state between calls, so what a dialog is working on lives with its caller.
 * Functions that can refuse input return false and put the reason in a string argument.
 */
#include "core/windows/network/kleinedialogen.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/editing/schikken.h"
#include "core/engineering/teksthulp.h"
#include "core/model/kopieren.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/texthelpers.h"
#include "core/typelib/controle_netdata.h"
#include "core/typelib/valuta.h"
#include "platform/stringlist.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace fs = std::filesystem;

// ---- Sheet dialog ----

namespace {

// Each row points to its own int32_t member of TSheet, so one loop can read, check and store all
// the fields through sheet.*Veld. The label is short because it stands on its page, while the
// error name must tell fields apart by itself: "Bladbreedte" on the page is "Kaartbladbreedte" in
// a message.
constexpr TSheetVeld kSheetVelden[] = {
    {"Algemeen", "Breedte", "rasterpunten", "Grof-rasterbreedte", &TSheet::GrofRasterBreedte, 40},
    {"Algemeen", "Hoogte", "rasterpunten", "Grof-rasterhoogte", &TSheet::GrofRasterHoogte, 25},
    {"Kaartbladraster", "Bladbreedte", "rasterpunten", "Kaartbladbreedte", &TSheet::KaartBladBreedte, 4000},
    {"Kaartbladraster", "Bladhoogte", "rasterpunten", "Kaartbladhoogte", &TSheet::KaartBladHoogte, 2500},
    {"Kaartbladraster", "Rasterbreedte", "bladen", "Kaartbladrasterbreedte", &TSheet::KaartBladRasterBreedte, 1000},
    {"Kaartbladraster", "Rasterhoogte", "bladen", "Kaartbladrasterhoogte", &TSheet::KaartBladRasterHoogte, 600},
    {"Kaartbladraster", "Rasteroffset links", "bladen", "Kaartbladrasteroffset links", &TSheet::KaartBladRasterLinks,
     1000},
    {"Kaartbladraster", "Rasteroffset boven", "bladen", "Kaartbladrasteroffset boven", &TSheet::KaartBladRasterBoven,
     600},
    {"Kaartbladraster", "Nummeroffset", "", "Nummeroffset", &TSheet::KaartBladNummerOffset, 1000},
};

// The position in this table is the stored numbering value: 0 is "geen", 1 "naar beneden", 2 "naar
// rechts". Reordering the captions would change the meaning of sheets already saved.
constexpr const char* kNummeringen[] = {"geen", "naar beneden", "naar rechts"};

}  // namespace

// The span looks straight into a constant table that lives as long as the program, so a caller may
// keep it.
std::span<const TSheetVeld> SheetVelden() { return kSheetVelden; }
std::span<const char* const> SheetNummeringen() { return kNummeringen; }

// Only the working copy is changed before the check, so a refused sheet can be corrected and
// offered again while the edited one still holds its old values.
bool SheetDialoogOk(TSheet& werk, TSheet& bewerkt, std::string& melding) {
  // The cut comes before the check, so that the name that is checked is the one that is copied.
  werk.Naam = Utf8Left(werk.Naam, 25);
  melding.clear();
  if (!CheckSheet(&werk, melding, false, true)) return false;
  CopySheet(werk, bewerkt);
  return true;
}

// ---- Scale dialog ----

namespace {
constexpr TSchaalVeld kSchaalVelden[] = {
    {"Middelpunt", "X", "X", -900000, 900000, nullptr},
    {"Middelpunt", "Y", "Y", -900000, 900000, nullptr},
    {"Factor", "X", "Factor X", -3, 3, &TSchaalFactoren::SchaalX},
    {"Factor", "Y", "Factor Y", -3, 3, &TSchaalFactoren::SchaalY},
    {"Extra", "Takgroottefactor", "Takgrootteschalingsfactor", 0.3, 3, &TSchaalFactoren::SchaalTakGrootte},
    {"Extra", "Elementgroottefactor", "Elementgrootteschalingsfactor", 0.3, 3, &TSchaalFactoren::SchaalElementGrootte},
    {"Extra", "Schakelaargroottefactor", "Schakelaargrootteschalingsfactor", 0.3, 3,
     &TSchaalFactoren::SchaalSecundairGrootte},
    {"Extra", "Tekstgroottefactor", "Tekstgrootteschalingsfactor", 0.3, 3, &TSchaalFactoren::SchaalTekstGrootte},
};
}  // namespace

std::span<const TSchaalVeld> SchaalVelden() { return kSchaalVelden; }

// ---- Hyperlink and variable dialogs ----

std::vector<TNaamWaarde> NaamWaardeRijen(const TStringList& regels) {
  std::vector<TNaamWaarde> rijen;
  rijen.reserve(static_cast<size_t>(regels.Count()) + 1);
  for (const std::string& r : regels.Lines()) {
    const size_t is = r.find('=');
    // A line without "=" is taken as a bare value with an empty name. NaamWaardeRegels writes it
    // back as "=value", which reads as the same row the next time.
    if (is == std::string::npos) rijen.push_back({"", Utf8Left(r, 1000)});
    else rijen.push_back({r.substr(0, is), Utf8Left(std::string_view(r).substr(is + 1), 1000)});
  }
  // The empty row gives the user a place to type a new pair; left empty, it is skipped by
  // NaamWaardeRegels.
  rijen.push_back({});
  return rijen;
}

void NaamWaardeRegels(const std::vector<TNaamWaarde>& rijen, TStringList& regels) {
  regels.Clear();
  for (const TNaamWaarde& r : rijen) {
    std::string naam = r.Naam;
    // Reading splits at the first "=", so one inside a name would move part of the name into the
    // value: name "a=b" with value "c" is written as "a b=c". The value may keep its own "="
    // signs.
    std::replace(naam.begin(), naam.end(), '=', ' ');
    // Trimming follows the replacement, so a name of nothing but "=" signs ends up empty.
    naam = Trim(naam);
    const std::string waarde = Trim(r.Waarde);
    if (!naam.empty() || !waarde.empty()) regels.Add(naam + "=" + waarde);
  }
}

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string Kleine(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Files a hyperlink may hand to the desktop: pictures and documents, never programs or scripts.
bool IsDocument(const fs::path& p) {
  // The entries must be lower case and start with the dot, because the file's extension is lowered
  // before an exact comparison: "plan.PDF" matches ".pdf".
  static const char* const kSoorten[] = {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".svg", ".tif", ".tiff", ".webp",
                                         ".pdf", ".txt", ".csv", ".rtf", ".doc", ".docx", ".odt", ".xls", ".xlsx",
                                         ".ods", ".ppt", ".pptx", ".odp", ".htm", ".html", ".dwg", ".dxf"};
  const std::string ext = Kleine(p.extension().string());
  return std::any_of(std::begin(kSoorten), std::end(kSoorten), [&](const char* s) { return ext == s; });
}

}  // namespace

// Tries web addresses first, then rules out other schemes, and treats what remains as a file path.
// On false, doel is empty and reden holds the text to show; on true, reden is empty.
bool HyperlinkTeOpenen(const std::string& locatie, std::string& doel, bool& isWebadres, std::string& reden) {
  const std::string l = Trim(locatie);
  doel.clear();
  isWebadres = false;
  reden.clear();
  if (l.empty()) {
    reden = Vertaal("Geen lokatie opgegeven.");
    return false;
  }
  // The lowered copy serves only to recognise the scheme. What is handed on comes from l, since
  // the path of an address or file can be case-sensitive.
  const std::string k = Kleine(l);
  if (k.rfind("http://", 0) == 0 || k.rfind("https://", 0) == 0) {
    // No blanks or control characters: the address is handed on as it stands.
    if (std::any_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) {
      reden = Vertaal("Ongeldig webadres") + ": " + l;
      return false;
    }
    doel = l;
    isWebadres = true;
    return true;
  }
  std::string pad = l;
  if (k.rfind("file://", 0) == 0) pad = l.substr(7);
  else if (l.find("://") != std::string::npos || k.rfind("mailto:", 0) == 0) {
    reden = Vertaal("Alleen webadressen (http, https) en bestaande documenten worden geopend") + ": " + l;
    return false;
  }
  // Locations written with backslashes become usable where only "/" separates folders.
  std::replace(pad.begin(), pad.end(), '\\', '/');
  std::error_code ec;
  const fs::file_status st = fs::status(pad, ec);
  // The error code keeps a missing or unreachable path from throwing; a folder is refused here as
  // well.
  if (ec || !fs::is_regular_file(st)) {
    reden = Vertaal("Bestand niet gevonden") + ": " + pad;
    return false;
  }
  const auto uitvoer = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // Both tests must pass: a listed extension does not help a file that has an execute bit for
  // owner, group or others.
  if (!IsDocument(pad) || (st.permissions() & uitvoer) != fs::perms::none) {
    reden = Vertaal("Alleen afbeeldingen en documenten worden geopend") + ": " + pad;
    return false;
  }
  doel = fs::absolute(pad, ec).string();
  // When no absolute path can be formed, the path that was just checked is used as it is.
  if (ec) doel = pad;
  return true;
}

// ---- Properties dialog ----

std::vector<THistorieRij> HistorieRijen(const TStringList& historie, const std::string& vandaag) {
  std::vector<THistorieRij> rijen;
  for (const std::string& regel : historie.Lines()) {
    THistorieRij r;
    std::string* velden[] = {&r.Wanneer, &r.Wie, &r.Wat};
    size_t begin = 0;
    for (std::string* v : velden) {
      const size_t tab = regel.find('\t', begin);
      *v = regel.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
      // A line with fewer than three fields leaves the rest empty: "x", a tab and "y" give Wanneer
      // "x", Wie "y" and an empty Wat.
      if (tab == std::string::npos) break;
      begin = tab + 1;
    }
    rijen.push_back(std::move(r));
  }
  rijen.push_back({vandaag, "", ""});
  return rijen;
}

void HistorieRegels(const std::vector<THistorieRij>& rijen, TStringList& historie) {
  historie.Clear();
  for (const THistorieRij& r : rijen) {
    // The date does not count, so the row that HistorieRijen adds for today disappears again
    // unless the user filled in something.
    if (IsBlankText(r.Wie) && IsBlankText(r.Wat)) continue;
    historie.Add(r.Wanneer + "\t" + r.Wie + "\t" + r.Wat);
  }
}

std::vector<std::string> BeschikbareKenmerken(const TNetwerk& netwerk) {
  std::vector<TKardonObject*> objecten;
  CollectObjectsByPredicate(netwerk, nullptr, 1, false, true, AllElementKinds, AllBranchKinds, true,
                            AllSecondaryKinds, true, true, true, objecten);
  TRemarkNameList namen;
  CollectRemarkNames(objecten, namen, false, false);
  std::vector<std::string> lijst;
  lijst.reserve(namen.size());
  for (const TRemarkName& n : namen) lijst.push_back(n.Naam);
  // Names that differ only in case compare as equal and keep the order in which they were
  // collected.
  std::stable_sort(lijst.begin(), lijst.end(),
                   [](const std::string& a, const std::string& b) { return CompareTextIgnoringCase(a, b) < 0; });
  return lijst;
}

// ---- Currency dialog ----

namespace {
constexpr const char* kValuta[] = {"EUR", "NLG", "BEF", "DEM", "LUF", "FRF", "IEP", "ATS",
                                   "ITL", "ESP", "PTE", "GRD", "FIM", "GBP", "DKK", "CHF",
                                   "NOK", "USD", "CAD", "HKD", "AUD", "NZD", "JPY", "anders"};
// The library's currency number of each item, so that the code does not hang on a caption.
constexpr int32_t kValutaNummer[] = {2, 7, 3, 9, 12, 5, 11, 13, 6, 10, 8, 4, 14, 19, 18, 16, 22, 24, 17, 20, 15, 23, 21};
// The position of "anders", which is also the number of entries in kValutaNummer, so it bounds the
// lookups below.
constexpr int32_t kAnders = 23;
}  // namespace

std::span<const char* const> ValutaItems() { return kValuta; }

std::string ValutaKeuze(int32_t item, const std::string& anders) {
  // An index outside the list, such as -1 for no choice, is treated like "anders".
  if (item < 0 || item >= kAnders) return anders;
  std::string code;
  ValutaCode(kValutaNummer[item], code);
  return code;
}

int32_t ValutaItem(const std::string& code) {
  for (int32_t i = 0; i < kAnders; ++i)
    if (SameTextIgnoringCase(ValutaKeuze(i, ""), code)) return i;
  // An empty code that matched nothing selects the first item, EUR; an unknown one selects
  // "anders".
  return code.empty() ? 0 : kAnders;
}

// ---- Display dialog ----

std::vector<std::string> BeeldKleurItems(int32_t modus) {
  // In mode 1 "Resultaat" comes first and shifts the rest by one: "Eigen" is item 0 in mode 0 and
  // item 1 in mode 1.
  std::vector<std::string> v;
  if (modus == 1) v.emplace_back("Resultaat");
  for (const char* k : {"Eigen", "Zwart", "Spanning", "Open schakelaar", "Eiland", "Maas", "Groep", "Richting",
                        "Gebied", "Meervoudige presentatie"})
    v.emplace_back(k);
  return v;
}

namespace {
constexpr const char* kOverrule[] = {"Nee", "Open schakelaar", "Eiland", "Maas", "Meervoudige presentatie"};
constexpr const char* kStijl[] = {"Eigen", "Open schakelaar"};
constexpr const char* kSymbool[] = {"Eigen", "Vermogen", "Stroom"};
}  // namespace

std::span<const char* const> BeeldOverruleItems() { return kOverrule; }
std::span<const char* const> BeeldStijlItems() { return kStijl; }
std::span<const char* const> BeeldSymboolItems() { return kSymbool; }

TBeeldKeuze BeeldKeuzeVan(const TDisplayModus& m) {
  // The values are matched by position with the members of TBeeldKeuze. Swapping two of the same
  // type would still compile and exchange their meaning.
  return {m.ObjectKleur,
          m.ObjectOverruleKleur,
          m.ObjectStijl,
          m.ObjectSymbool,
          m.Zichtbaarheid.GeenAansluitingen,
          m.Zichtbaarheid.Geleiderstreepjes,
          m.Zichtbaarheid.GeenNotities};
}

// Assigns only the fields that BeeldKeuzeVan reads, so m should be the full record whose other
// settings must survive.
void BeeldKeuzeTerug(const TBeeldKeuze& k, TDisplayModus& m) {
  m.ObjectKleur = k.Kleur;
  m.ObjectOverruleKleur = k.Overrule;
  m.ObjectStijl = k.Stijl;
  m.ObjectSymbool = k.Symbool;
  m.Zichtbaarheid.GeenAansluitingen = k.GeenAansluitingen;
  m.Zichtbaarheid.Geleiderstreepjes = k.Geleiderstreepjes;
  m.Zichtbaarheid.GeenNotities = k.GeenNotities;
}

// ---- Protection chart window size ----

TFormSize BeveiligingsVensterBeginMaat(const TFormSize& bewaard) {
  // One side of zero or less rejects the whole kept size: 800 by 0 gives 1200 by 900.
  if (bewaard.Width > 0 && bewaard.Height > 0) return bewaard;
  return {BeveiligingsVensterBreedte, BeveiligingsVensterHoogte};
}

bool IsAutomatischeVensterMaat(int32_t breedte, int32_t hoogte) {
  return breedte == BeveiligingsVensterBreedte && hoogte == BeveiligingsVensterHoogte;
}

// ---- Upload settings ----

bool FtpBeginBijHost(const std::string& host) { return IsBlankText(host); }

}  // namespace wexa
