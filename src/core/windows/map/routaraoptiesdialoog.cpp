/*
 * Holds the logic of the options dialog apart from its controls. ZetKwaliteiten fills the list of
 * anti-aliasing choices and has to run before SetUp, which looks the current level up in it. SetUp
 * copies the options into a working copy and spreads them over the dialog's fields; OK gathers
 * them again and hands them to the caller. Two further functions make the texts for a missing
 * folder and for the connection test.
 */
#include "core/windows/map/routaraoptiesdialoog.h"

#include <charconv>
#include <filesystem>

#include "platform/http.h"
#include "platform/vertaal.h"

namespace wexa {

// "0" is always offered; further levels appear only when 2 is among the samples. The outer loop
// sorts and the break removes duplicates: 8, 2, 4, 4, 32 gives "0", "2", "4", "8", as 32 lies
// beyond the range.
void TRoutaraOptiesDialoog::ZetKwaliteiten(const std::vector<int32_t>& samples) {
  Kwaliteiten = {"0"};
  bOnlyLevelOne = false;
  bool twee = false;
  for (int32_t s : samples) twee |= s == 2;
  if (!twee) return;
  for (int32_t n = 2; n <= 16; ++n)
    for (int32_t s : samples)
      if (s == n) {
        Kwaliteiten.push_back(std::to_string(n));
        break;
      }
}

void TRoutaraOptiesDialoog::SetUp(const TRZOptions& g) {
  CopyRZOptions(g, Werk);
  const TRZOptions& w = Werk;
  KwaliteitIndex = 0;
  // The remainder strips the 256 that OK adds for bOnlyLevelOne, so 260 selects "4". A level that
  // is not in the list falls back to the first entry.
  const std::string gezocht = std::to_string(w.AntiAliasingLevel % 256);
  for (size_t i = 0; i < Kwaliteiten.size(); ++i)
    if (Kwaliteiten[i] == gezocht) KwaliteitIndex = static_cast<int32_t>(i);
  TekstZoomLevel = w.TekstZoomLevel;
  MofZoomLevel = w.MofZoomLevel;
  KaderVlak = w.KaderVlak;
  Fog = w.Fog;
  FogMode = w.FogMode;
  ViewKardon = w.KnptTekstView == 0;
  // KnptTekstView packs two choices: 1 is the name, 2 the ID and 3 both, while 0 stands for
  // ViewKardon alone.
  ViewNaam = w.KnptTekstView == 1 || w.KnptTekstView == 3;
  ViewID = w.KnptTekstView == 2 || w.KnptTekstView == 3;
  InactiefNetKleur = w.InactiefNetKleur;
  ZoekTekstKleur = w.ZoekTekstKleur;
  KaderVlakKleur = w.KaderVlakKleur;
  MapTileCache = w.MapTileCache, FotoDataMap = w.FotoDataMap, MapTileCache2 = w.MapTileCache2;
  FotoDataMap2 = w.FotoDataMap2, WMSLayerCache = w.WMSLayerCache;
  RD = w.CoordSysteem == 0;
  WGS84MapStyle = w.WGS84MapStyle;
  MouseOverMarge = w.MouseOverMargeTak;
  ExtraTab = w.CoordSysteem == 0;
  ServerURL = w.CycloMediaServerURL, UserName = w.CycloMediaUserName, PassWord = w.CycloMediaPassword;
  FlashAPI = w.CycloMediaFlashAPI, RecordingWFS = w.RecordingWFSPart;
  WMSServer = w.WMSServerPart, WMSLayer = w.WMSLayer;
  UseProxy = w.VazevUseProxy;
  Proxy = w.VazevProxy;
}

void TRoutaraOptiesDialoog::OK(TRZOptions& g) {
  TRZOptions& w = Werk;
  // An index outside the list leaves the level that SetUp copied.
  if (KwaliteitIndex >= 0 && KwaliteitIndex < static_cast<int32_t>(Kwaliteiten.size())) {
    const std::string& t = Kwaliteiten[static_cast<size_t>(KwaliteitIndex)];
    int32_t n = 0;
    const auto [p, fout] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (fout == std::errc() && p == t.data() + t.size()) w.AntiAliasingLevel = n + (bOnlyLevelOne ? 256 : 0);
  }
  w.TekstZoomLevel = TekstZoomLevel;
  w.MofZoomLevel = MofZoomLevel;
  w.KaderVlak = KaderVlak;
  w.Fog = Fog;
  w.FogMode = FogMode;
  w.InactiefNetKleur = InactiefNetKleur;
  w.ZoekTekstKleur = ZoekTekstKleur;
  w.KaderVlakKleur = KaderVlakKleur;
  // ViewKardon wins over the other two. With none of the three chosen, no branch applies and the
  // earlier value stays.
  if (ViewKardon) w.KnptTekstView = 0;
  else if (ViewNaam && ViewID) w.KnptTekstView = 3;
  else if (ViewNaam) w.KnptTekstView = 1;
  else if (ViewID) w.KnptTekstView = 2;
  w.MapTileCache = MapTileCache, w.FotoDataMap = FotoDataMap, w.MapTileCache2 = MapTileCache2;
  w.FotoDataMap2 = FotoDataMap2, w.WMSLayerCache = WMSLayerCache;
  w.CoordSysteem = RD ? 0 : 1;
  w.WGS84MapStyle = WGS84MapStyle;
  w.MouseOverMargeTak = MouseOverMarge;
  w.CycloMediaServerURL = ServerURL, w.CycloMediaUserName = UserName, w.CycloMediaPassword = PassWord;
  w.CycloMediaFlashAPI = FlashAPI, w.RecordingWFSPart = RecordingWFS;
  w.WMSServerPart = WMSServer, w.WMSLayer = WMSLayer;
  w.VazevUseProxy = UseProxy;
  w.VazevProxy = Proxy;
  CopyRZOptions(w, g);
}

// An empty result means there is nothing to report; a blank folder counts as not filled in, not as
// missing.
std::string MapBestaatNietTekst(const std::string& map) {
  if (map.find_first_not_of(" \t") == std::string::npos) return {};
  std::error_code fout;
  if (std::filesystem::is_directory(map, fout)) return {};
  return Vertaal("Map") + " " + map + " " + Vertaal("bestaat niet.");
}

std::string VerbindingsTestTekst(const TVerbindingsTest& t) {
  std::string ip = Vertaal("onbekend");
  if (!t.IPDienst.empty()) {
    THttpVerzoek v;
    // An address that already has a query gets "&" instead of a second "?".
    v.Url = t.IPDienst + (t.IPDienst.find('?') == std::string::npos ? "?" : "&") + "format=json";
    v.TotaalMs = t.TijdMs;
    v.MaxBytes = 4096;
    const THttpAntwoord a = HttpVraag(v);
    if (a.Gelukt && a.Status == 200) ip = a.Body;
  }
  // Only status 200 counts as reachable. These requests use the given proxy, unlike the one for
  // the external address. Requests run one after another, so their time limits add up.
  auto bereikbaar = [&](const char* pad) {
    if (t.DienstBasis.empty()) return false;
    THttpVerzoek v;
    v.Url = t.DienstBasis + pad;
    v.Proxy = t.Proxy;
    v.TotaalMs = t.TijdMs;
    const THttpAntwoord a = HttpVraag(v);
    return a.Gelukt && a.Status == 200;
  };
  const bool mapping = bereikbaar("/6/nl-jacana/mapping.asmx");
  const bool geocoding = bereikbaar("/6/nl-jacana/geocoding.asmx");
  return Vertaal("Extern IP: ") + ip + "\r\n" + Vertaal("Toegang mapping service: ") +
         Vertaal(mapping ? "Ja" : "Nee") + "\r\n" + Vertaal("Toegang geocoding service: ") +
         Vertaal(geocoding ? "Ja" : "Nee");
}

}  // namespace wexa
