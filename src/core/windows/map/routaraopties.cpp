/*
 * Loads, layers and saves the map mode's settings, with one key table driving both directions.
 * LoadRZOptions reads the user file first and then lays at most one set file over it, both through
 * ReadRZOptionsFile, where a missing key leaves its field alone. SaveRZOptions writes back into
 * the same user file, but sends the password to the secret store. Overlays travel as single text
 * entries, whose writer and parser must agree on field order. CopyRZOptions carries the smaller
 * group of fields that the options dialog works on.
 */
#include "core/windows/map/routaraopties.h"

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <variant>

#include "core/model/options.h"
#include "core/model/texthelpers.h"
#include "core/model/tokenizer.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/geheimopslag.h"
#include "platform/errors.h"
#include "platform/inifile.h"
#include "platform/numtext.h"
#include "platform/utf8.h"

namespace wexa {

TRZOptions RZGlobalOptions;
const std::string RZVersionText = [] {
  const int major = 3, minor = 5, release = 3, build = 0;
  const std::string suffix;
  std::string t = std::to_string(major) + "." + std::to_string(minor);
  if (release > 0 || build > 0) t += "." + std::to_string(release);
  if (build > 0) t += "." + std::to_string(build);
  return t + suffix;
}();

namespace {

const char* const kDirectories = "Directories";
const char* const kWeergave = "Weergave";
const char* const kOverig = "Overig";
const char* const kRecent = "Recent Files";
const char* const kKML = "KML Overlays Loaded";
const char* const kWMS = "WMS Overlays Loaded";

// One key of the file: where it lives and which field it holds, in the file's order. Colours
// are kept apart from integers by their field type.
using TOptieVeld = std::variant<std::string TRZOptions::*, int32_t TRZOptions::*, uint32_t TRZOptions::*,
                           bool TRZOptions::*, double TRZOptions::*>;
// A row with AlleenLezen set is read like the others but passed over by SaveRZOptions, so a value
// put in the file by hand is not overwritten by the program.
struct TSleutel {
  const char* Sectie;
  const char* Naam;
  TOptieVeld Veld;
  bool AlleenLezen;
};

// The kind named in a row is not expanded: the declared type of the field selects the variant
// alternative, and with it the conversion used for reading and writing.
#define WEXA_RZ(sectie, naam, soort, veld, ro) {sectie, naam, &TRZOptions::veld, ro}
// The key texts are the file format and may differ from the field, as "WGS84Kaart" does for
// WGS84MapStyle. Renaming a field is harmless, but renaming a key makes existing files lose that
// setting. A new stored setting needs just a row here, plus a line in CopyRZOptions if the dialog
// edits it.
const TSleutel kSleutels[] = {
    WEXA_RZ(kDirectories, "MapTileCache", Tekst, MapTileCache, false),
    WEXA_RZ(kDirectories, "MapTileCache2", Tekst, MapTileCache2, false),
    WEXA_RZ(kDirectories, "WMSTileCache", Tekst, WMSLayerCache, false),
    WEXA_RZ(kDirectories, "FotoDataMap", Tekst, FotoDataMap, false),
    WEXA_RZ(kDirectories, "FotoDataMap2", Tekst, FotoDataMap2, false),
    WEXA_RZ(kWeergave, "CoordSysteem", Geheel, CoordSysteem, false),
    WEXA_RZ(kWeergave, "WGS84Kaart", Geheel, WGS84MapStyle, false),
    WEXA_RZ(kWeergave, "LaagKleur", Kleur, LaagKleur, false),
    WEXA_RZ(kWeergave, "TekstKleur", Kleur, TekstKleur, false),
    WEXA_RZ(kWeergave, "InactiefNetKleur", Kleur, InactiefNetKleur, false),
    WEXA_RZ(kWeergave, "ZoekTekstKleur", Kleur, ZoekTekstKleur, false),
    WEXA_RZ(kWeergave, "TakFilterKleur", Kleur, TakFilterKleur, false),
    WEXA_RZ(kWeergave, "TakFilterKleurNiet", Kleur, TakFilterKleurNiet, false),
    WEXA_RZ(kWeergave, "KaderVlakKleur", Kleur, KaderVlakKleur, false),
    WEXA_RZ(kWeergave, "KnoopFilterKleur", Kleur, KnoopFilterKleur, false),
    WEXA_RZ(kWeergave, "KnoopFilterKleurNiet", Kleur, KnoopFilterKleurNiet, false),
    WEXA_RZ(kWeergave, "Transparency", Geheel, Transparantie, false),
    WEXA_RZ(kWeergave, "BolletjesGrootte", Geheel, BolletjesGrootte, false),
    WEXA_RZ(kWeergave, "MofGrootte", Geheel, MofGrootte, false),
    WEXA_RZ(kWeergave, "StaafjesBreedte", Geheel, StaafjesBreedte, false),
    WEXA_RZ(kWeergave, "StaafjesHoogte", Geheel, StaafjesHoogte, false),
    WEXA_RZ(kWeergave, "PQAnimatieSize", Geheel, PQAnimatieSize, false),
    WEXA_RZ(kWeergave, "HeatMapSize", Geheel, HeatMapSize, false),
    WEXA_RZ(kWeergave, "Tekstgrootte", Geheel, Tekstgrootte, false),
    WEXA_RZ(kWeergave, "TekstZoomLevel", Geheel, TekstZoomLevel, false),
    WEXA_RZ(kWeergave, "MofZoomLevel", Geheel, MofZoomLevel, false),
    WEXA_RZ(kWeergave, "Lijndikte", Geheel, Lijndikte, false),
    WEXA_RZ(kWeergave, "AntiAliasingLevel", Geheel, AntiAliasingLevel, false),
    WEXA_RZ(kWeergave, "KnptTekstView", Geheel, KnptTekstView, false),
    WEXA_RZ(kWeergave, "KaderVlak", Logisch, KaderVlak, false),
    WEXA_RZ(kWeergave, "Fog", Logisch, Fog, false),
    WEXA_RZ(kWeergave, "FogMode", Geheel, FogMode, false),
    WEXA_RZ(kWeergave, "PerPixelLighting", Logisch, PerPixelLighting, false),
    WEXA_RZ(kWeergave, "Glow", Logisch, Glow, false),
    WEXA_RZ(kWeergave, "FilmTimer", Geheel, FilmTimer, false),
    WEXA_RZ(kWeergave, "MouseOverMargeTak", Reeel, MouseOverMargeTak, false),
    WEXA_RZ(kWeergave, "EditMode", Logisch, EditModeEnabled, false),
    WEXA_RZ(kWeergave, "DoraZiradez", Logisch, DoraZiradezEnabled, false),
    WEXA_RZ(kWeergave, "PatroonMode", Logisch, PatroonModeEnabled, false),
    WEXA_RZ(kWeergave, "OntladingMode", Logisch, OntladingModeEnabled, false),
    WEXA_RZ(kOverig, "PDOnlineEersteJaar", Geheel, PDOnlineEersteJaar, false),
    WEXA_RZ(kOverig, "PDOnlineLaatsteJaar", Geheel, PDOnlineLaatsteJaar, false),
    WEXA_RZ(kWeergave, "FotosTonen", Logisch, FotosTonen, false),
    WEXA_RZ(kOverig, "TileCaching", Logisch, TileCaching, true),
    WEXA_RZ(kWeergave, "PanelVisible", Logisch, PanelVisible, false),
    WEXA_RZ(kWeergave, "PanelNetwerk", Logisch, PanelNetwerk, false),
    WEXA_RZ(kWeergave, "PanelKleurverloop", Logisch, PanelKleurverloop, false),
    WEXA_RZ(kWeergave, "Panel3DGrafiek", Logisch, Panel3DGrafiek, false),
    WEXA_RZ(kWeergave, "PanelFilter", Logisch, PanelFilter, false),
    WEXA_RZ(kWeergave, "PanelKMLImport", Logisch, PanelKMLImport, false),
    WEXA_RZ(kWeergave, "PanelNetlocaties", Logisch, PanelNetlocaties, false),
    WEXA_RZ(kOverig, "CycloMediaServerURL", Tekst, CycloMediaServerURL, false),
    WEXA_RZ(kOverig, "CycloMediaUserName", Tekst, CycloMediaUserName, false),
    // CycloMediaPassword has its own handling below.
    WEXA_RZ(kOverig, "WMSServer", Tekst, WMSServerPart, false),
    WEXA_RZ(kOverig, "WMSLayer", Tekst, WMSLayer, false),
    WEXA_RZ(kOverig, "CycloMediaFlashAPI", Tekst, CycloMediaFlashAPI, false),
    WEXA_RZ(kOverig, "CycloMediaRecordingWFS", Tekst, RecordingWFSPart, false),
    WEXA_RZ(kOverig, "VazevUseProxy", Logisch, VazevUseProxy, false),
    WEXA_RZ(kOverig, "VazevProxy", Tekst, VazevProxy, false),
    WEXA_RZ(kOverig, "TileServer", Tekst, TegelServer, false),
    WEXA_RZ(kOverig, "DienstServer", Tekst, DienstServer, false),
    WEXA_RZ(kOverig, "DienstNamespace", Tekst, DienstNamespace, false),
    WEXA_RZ(kOverig, "DienstToken", Tekst, DienstToken, false),
    WEXA_RZ(kOverig, "DienstVerbindMs", Geheel, DienstVerbindMs, false),
    WEXA_RZ(kOverig, "DienstTijdMs", Geheel, DienstTijdMs, false),
    WEXA_RZ(kOverig, "IPService", Tekst, IPDienst, false),
    WEXA_RZ(kWeergave, "NoSet", Logisch, GeenSetFile, true),
    WEXA_RZ(kWeergave, "HoofdkabelPointed", Logisch, HoofdkabelPointed, true),
};
#undef WEXA_RZ

// The field's present value is passed as the default, so an absent key changes nothing. This is
// what lets a set file override only the keys it names and leave the user's other values standing.
void LeesSleutel(TRZOptions& o, const TCustomIniFile& ini, const TSleutel& s) {
  std::visit(
      [&](auto veld) {
        auto& v = o.*veld;
        using T = std::decay_t<decltype(v)>;
        // The branches must cover the alternatives of TOptieVeld; the last one takes whatever is
        // left, now double, so a new type needs its own branch before it. Colours pass through a
        // signed integer and are cast back, so 0xFFFFFFFF is held as -1 and returns unchanged.
        if constexpr (std::is_same_v<T, std::string>) v = ini.ReadString(s.Sectie, s.Naam, v);
        else if constexpr (std::is_same_v<T, int32_t>) v = ini.ReadInteger(s.Sectie, s.Naam, v);
        else if constexpr (std::is_same_v<T, uint32_t>)
          v = static_cast<uint32_t>(ini.ReadInteger(s.Sectie, s.Naam, static_cast<int32_t>(v)));
        else if constexpr (std::is_same_v<T, bool>) v = ini.ReadBool(s.Sectie, s.Naam, v);
        else v = ini.ReadFloat(s.Sectie, s.Naam, v);  // a point and a comma alike
      },
      s.Veld);
}

// The mirror of LeesSleutel: both must choose the same representation for a type, or a saved value
// would not come back as it was.
void SchrijfSleutel(const TRZOptions& o, TCustomIniFile& ini, const TSleutel& s) {
  std::visit(
      [&](auto veld) {
        const auto& v = o.*veld;
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) ini.WriteString(s.Sectie, s.Naam, v);
        else if constexpr (std::is_same_v<T, int32_t>) ini.WriteInteger(s.Sectie, s.Naam, v);
        else if constexpr (std::is_same_v<T, uint32_t>) ini.WriteInteger(s.Sectie, s.Naam, static_cast<int32_t>(v));
        else if constexpr (std::is_same_v<T, bool>) ini.WriteBool(s.Sectie, s.Naam, v);
        else ini.WriteString(s.Sectie, s.Naam, FormatGeneral(v, '.'));  // always a point
      },
      s.Veld);
}

std::string B(bool b) { return b ? "1" : "0"; }
// Takes the next field off the front of the text, so the order of calls matters. Anything other
// than "1" counts as false.
bool LeesB(std::string& regel) { return ReadNextField(regel) == "1"; }

// The error_code form keeps a bad path or a denied folder from throwing; such a candidate simply
// counts as absent, and so does a folder of that name.
bool BestaatBestand(const std::string& naam) {
  std::error_code ec;
  return !naam.empty() && std::filesystem::is_regular_file(naam, ec);
}

// Entries are numbered from 1 and reading ends at the first one that is absent or blank: with
// Overlay1, Overlay2 and Overlay4 in the file only two are loaded. LoadOnInit is set on what was
// read because the entry text does not carry it; without it the next save would drop the overlay.
template <class TLijst, class TParse>
void LeesOverlays(const TCustomIniFile& ini, const char* sectie, TLijst& lijst, TParse parse) {
  lijst.clear();
  for (int n = 1;; ++n) {
    auto overlay = parse(ini.ReadString(sectie, "Overlay" + std::to_string(n), ""));
    if (!overlay) break;
    overlay->LoadOnInit = true;
    lijst.push_back(std::move(overlay));
  }
}

// The texts of an overlay its entry holds between apostrophes.
std::vector<const std::string*> GequooteVelden(const TKMLOverlay& k) { return {&k.FileName}; }
// These lists must name the same fields that KMLOverlayToText and WMSOverlayToText put between
// apostrophes, or a replaced apostrophe would go unreported.
std::vector<const std::string*> GequooteVelden(const TWMSOverlay& w) { return {&w.ServerURL, &w.LayerTitle, &w.LayerName}; }

// The overlays loaded at the start, one entry each; an apostrophe in a text, which the entry
// writes as "_", is noted in quotes under its key.
template <class TLijst, class TTekst>
void SchrijfOverlays(TCustomIniFile& ini, const char* sectie, const TLijst& lijst, TTekst tekst, TCodePageWrite& quotes) {
  // The section is emptied first, since a shorter list would otherwise leave the higher-numbered
  // entries of the previous save behind.
  ini.EraseSection(sectie);
  int n = 0;
  for (const auto& o : lijst) {
    // Skipped overlays do not use up a number. Of three overlays with the second not marked, the
    // first and third become Overlay1 and Overlay2, which keeps the run without gaps that
    // LeesOverlays relies on.
    if (!o || !o->LoadOnInit) continue;
    const std::string sleutel = "Overlay" + std::to_string(++n);
    ini.WriteString(sectie, sleutel, tekst(*o));
    for (const std::string* veld : GequooteVelden(*o)) quotes.NoteQuoteMark(*veld, TTextPlace::Apostrophes, sectie, sleutel);
  }
}

}  // namespace

// Without program options the two file entries stay empty, and LoadRZOptions then looks only in
// the set and program folders.
TRZOptieMappen ProgrammaRZOptieMappen() {
  TRZOptieMappen m;
  m.Werkmap = StartFolder;
  m.SetMap = SetFolder;
  m.ProgrammaMap = ProgramDataFolder();
  if (ProgramOptions) {
    m.BedrijfsInfoBestand = ProgramOptions->CompanyInfoFile;
    m.TypeBestand = ProgramOptions->TypeFile1;
  }
  return m;
}

// Called for the user file and again for a set file on the same object, so it must not reset
// fields. Only mode 1 replaces the recent files and overlays; a set file leaves those lists as the
// user file made them.
void ReadRZOptionsFile(TRZOptions& o, const std::string& fileName, int32_t mode) {
  std::unique_ptr<TMemIniFile> bestand;
  try {
    bestand = std::make_unique<TMemIniFile>(fileName);
  } catch (const EWexaError&) {
    return;  // an unreadable file reads as empty: every field keeps its value
  }
  const TMemIniFile& ini = *bestand;
  if (mode == 1) {
    o.LastBestanden.Clear();
    // Unlike the overlays, a missing number does not end this loop; all ten are tried. Entries
    // with another extension than .nlf, in whatever case, are dropped, and the order of the file
    // is kept.
    for (int n = 1; n <= 10; ++n) {
      const std::string f = Trim(ini.ReadString(kRecent, "File" + std::to_string(n), ""));
      if (!f.empty() && AsciiUpperCase(std::filesystem::path(f).extension().string()) == ".NLF") o.LastBestanden.Add(f);
    }
  }
  for (const TSleutel& s : kSleutels) LeesSleutel(o, ini, s);
  // An old file may hold the password; it is taken as it stands and moved into the store at
  // the next save.
  const std::string wachtwoord = ini.ReadString(kOverig, "CycloMediaPassword", "");
  // An empty value is ignored, so a file without a password never wipes one that was already
  // loaded. The flag tells LoadRZOptions not to ask the store.
  if (!wachtwoord.empty()) {
    o.CycloMediaPassword = wachtwoord;
    o.WachtwoordUitBestand = true;
  }
  // Runs after the key table, so it corrects the value just read: a stored address containing
  // "mapi" gives way to the default, whichever of the two files it came from.
  if (o.CycloMediaFlashAPI.find("mapi") != std::string::npos) o.CycloMediaFlashAPI = TRZOptions::DefaultCycloMediaFlashAPI;
  if (mode == 1) {
    LeesOverlays(ini, kKML, o.LastKMLOverlayList, ParseKMLOverlay);
    LeesOverlays(ini, kWMS, o.LastWMSOverlayList, ParseWMSOverlay);
  }
}

// The order decides who wins: the user file, then the stored password if that file held none, and
// last the set file, whose keys override both, its password included. The flag is cleared first so
// that it speaks for this load only.
void LoadRZOptions(TRZOptions& o, const TRZOptieMappen& mappen, TGeheimOpslag* opslag) {
  o.WachtwoordUitBestand = false;
  ReadRZOptionsFile(o, mappen.Werkmap + "Routara.ini", 1);
  if (!o.WachtwoordUitBestand && opslag) {
    if (auto w = opslag->Lees(RZWachtwoordNaam)) o.CycloMediaPassword = *w;
  }
  // GeenSetFile is itself a key of the user file, so it can be tested only after that file has
  // been read.
  if (o.GeenSetFile) return;
  std::vector<std::string> kandidaten;
  if (!mappen.SetMap.empty()) kandidaten.push_back(mappen.SetMap + "Routara.set");
  if (!mappen.ProgrammaMap.empty()) kandidaten.push_back(mappen.ProgrammaMap + "Routara.set");
  // The folders of the company information file and the type file come last, behind the set folder
  // and the program folder. Only their folder is used; the files themselves are not opened here.
  for (const std::string* bestand : {&mappen.BedrijfsInfoBestand, &mappen.TypeBestand}) {
    const std::string map = FolderOfFile(*bestand);
    if (!map.empty()) kandidaten.push_back(map + "Routara.set");
  }
  // The first existing candidate ends the search, even if it sets few keys; set files are not
  // merged with each other.
  for (const std::string& k : kandidaten) {
    if (BestaatBestand(k)) {
      ReadRZOptionsFile(o, k, 2);
      break;
    }
  }
}

// Works on the existing file's contents, so keys not touched here, such as the read-only ones,
// survive the save. It changes the options only by clearing WachtwoordUitBestand.
TCodePageWrite SaveRZOptions(TRZOptions& o, const std::string& werkmap, const TKMLOverlayList& kml,
                             const TWMSOverlayList& wms, TGeheimOpslag* opslag) {
  std::unique_ptr<TMemIniFile> bestand;
  try {
    bestand = std::make_unique<TMemIniFile>(werkmap + "Routara.ini");
  } catch (const EWexaError& e) {
    TCodePageWrite niet;
    niet.Error = e.what();
    return niet;
  }
  TMemIniFile& ini = *bestand;
  ini.EraseSection(kRecent);
  const int32_t aantal = o.LastBestanden.Count();
  // Keeps the last ten, as the list runs from oldest to newest: with 13 entries, indexes 3 to 12
  // become File1 to File10. With ten or fewer the start is 0. The section was emptied above, so no
  // older numbers remain.
  for (int32_t i = std::max(0, aantal - 10), n = 1; i < aantal; ++i, ++n)
    ini.WriteString(kRecent, "File" + std::to_string(n), o.LastBestanden[i]);
  for (const TSleutel& s : kSleutels)
    if (!s.AlleenLezen) SchrijfSleutel(o, ini, s);
  // The password never goes into the file; a plain one left by an older file is taken out.
  ini.DeleteKey(kOverig, "CycloMediaPassword");
  // The flag goes down only when the store has accepted the password; with no store or a failed
  // write it stays up.
  if (opslag && opslag->Schrijf(RZWachtwoordNaam, o.CycloMediaPassword)) o.WachtwoordUitBestand = false;
  // The overlay dialog refuses an apostrophe in these texts; a layer's title or name from the
  // server, or an older file's entry, may still hold one: said with the write.
  TCodePageWrite quotes;
  SchrijfOverlays(ini, kKML, kml, KMLOverlayToText, quotes);
  SchrijfOverlays(ini, kWMS, wms, WMSOverlayToText, quotes);
  // Everything so far changed only the copy in memory; this call puts it on disk. The apostrophe
  // notes are added only after a successful write, since they describe what the file now holds.
  TCodePageWrite geschreven = ini.UpdateFile();
  if (geschreven.Written) geschreven.Add(quotes);
  return geschreven;
}

// The dialog uses this both ways: into its working copy when it opens and back to the caller at
// OK. A field missing here would stay at its default in the working copy, and an edit to it would
// never reach the caller. Settings outside the dialog, such as LaagKleur, are left out so that the
// caller's values remain.
void CopyRZOptions(const TRZOptions& s, TRZOptions& d) {
  d.MapTileCache = s.MapTileCache;
  d.FotoDataMap = s.FotoDataMap;
  d.MapTileCache2 = s.MapTileCache2;
  d.FotoDataMap2 = s.FotoDataMap2;
  d.WMSLayerCache = s.WMSLayerCache;
  d.CoordSysteem = s.CoordSysteem;
  d.WGS84MapStyle = s.WGS84MapStyle;
  d.InactiefNetKleur = s.InactiefNetKleur;
  d.ZoekTekstKleur = s.ZoekTekstKleur;
  d.KaderVlakKleur = s.KaderVlakKleur;
  d.KaderVlak = s.KaderVlak;
  d.TekstZoomLevel = s.TekstZoomLevel;
  d.KnptTekstView = s.KnptTekstView;
  d.MofZoomLevel = s.MofZoomLevel;
  d.AntiAliasingLevel = s.AntiAliasingLevel;
  d.Fog = s.Fog;
  d.FogMode = s.FogMode;
  d.MouseOverMargeTak = s.MouseOverMargeTak;
  d.CycloMediaServerURL = s.CycloMediaServerURL;
  d.CycloMediaUserName = s.CycloMediaUserName;
  d.CycloMediaPassword = s.CycloMediaPassword;
  d.CycloMediaFlashAPI = s.CycloMediaFlashAPI;
  d.RecordingWFSPart = s.RecordingWFSPart;
  d.WMSServerPart = s.WMSServerPart;
  d.WMSLayer = s.WMSLayer;
  d.VazevUseProxy = s.VazevUseProxy;
  d.VazevProxy = s.VazevProxy;
}

// The fields have no names in the entry, so their order is the format and must match
// ParseKMLOverlay. The colour is written as a signed number, which the parser casts back.
std::string KMLOverlayToText(const TKMLOverlay& k) {
  return QuoteWithApostrophes(k.FileName, true) + " " + B(k.Visible) + " " + std::to_string(static_cast<int32_t>(k.Color)) + " " +
         std::to_string(k.Linewidth) + " " + std::to_string(k.Pointsize) + " " + std::to_string(k.TextSize) + " " +
         std::to_string(k.PmRadius) + " " + std::to_string(k.PmAlpha) + " " + std::to_string(k.Zoomlevel);
}

// The title comes before the name, in the order ParseWMSOverlay reads them; swapping them in one
// place would silently exchange the two texts.
std::string WMSOverlayToText(const TWMSOverlay& w) {
  return QuoteWithApostrophes(w.ServerURL, true) + " " + QuoteWithApostrophes(w.LayerTitle, true) + " " + QuoteWithApostrophes(w.LayerName, true) + " " + B(w.Visible) + " " +
         B(w.Transparant) + " " + std::to_string(w.Alpha) + " " + std::to_string(w.ImageType) + " " +
         std::to_string(w.CoordType) + " " + std::to_string(w.Zoomlevel);
}

// Reads strictly by position from a copy that each call shortens. For 'a.kml' 1 255 2 3 4 5 6 7
// the overlay is visible, has colour 255, line width 2, point size 3, text size 4, radius 5, alpha
// 6 and zoom level 7. The nullptr for a blank text is what ends the loop in LeesOverlays.
std::unique_ptr<TKMLOverlay> ParseKMLOverlay(const std::string& text) {
  if (Trim(text).empty()) return nullptr;
  std::string r = text;
  auto k = std::make_unique<TKMLOverlay>();
  k->FileName = ReadNextField(r);
  k->Visible = LeesB(r);
  k->Color = static_cast<uint32_t>(ReadIntegerFieldOrZero(r));
  k->Linewidth = ReadIntegerFieldOrZero(r);
  k->Pointsize = ReadIntegerFieldOrZero(r);
  k->TextSize = ReadIntegerFieldOrZero(r);
  k->PmRadius = ReadIntegerFieldOrZero(r);
  k->PmAlpha = ReadIntegerFieldOrZero(r);
  k->Zoomlevel = ReadIntegerFieldOrZero(r);
  return k;
}

// Three texts, two flags and four numbers, in that order. A new field belongs at the end of both
// this and the writer, so that entries already in files keep their positions.
std::unique_ptr<TWMSOverlay> ParseWMSOverlay(const std::string& text) {
  if (Trim(text).empty()) return nullptr;
  std::string r = text;
  auto w = std::make_unique<TWMSOverlay>();
  w->ServerURL = ReadNextField(r);
  w->LayerTitle = ReadNextField(r);
  w->LayerName = ReadNextField(r);
  w->Visible = LeesB(r);
  w->Transparant = LeesB(r);
  w->Alpha = ReadIntegerFieldOrZero(r);
  w->ImageType = ReadIntegerFieldOrZero(r);
  w->CoordType = ReadIntegerFieldOrZero(r);
  w->Zoomlevel = ReadIntegerFieldOrZero(r);
  return w;
}

}  // namespace wexa
