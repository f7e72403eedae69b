/*
 * Copies one overlay, KML or WMS, into plain dialog fields and writes them back together once they
 * pass the checks. SetUp comes first, because it picks the overlay and the page that the later
 * calls work on. For WMS, the server's answer fills two parallel lists of titles and names, and
 * GekozenIndex points into both; saving and testing turn that index into the layer to request. OK
 * and Test both go through Controleer, so a refusal leaves the overlay as it was.
 */
#include "core/windows/map/layereditdialoog.h"

#include <algorithm>
#include <filesystem>

#include "core/engineering/geo.h"
#include "core/typelib/meldingen.h"
#include "core/windows/editors/bedieningen.h"
#include "platform/envfile.h"
#include "platform/http.h"
#include "platform/numtext.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Keeps a plain pointer to the overlay, which must stay alive until OK. When both are passed, the
// KML overlay wins and wms_ becomes null.
void TLayerEditDialoog::SetUp(TKMLOverlay* kml, TWMSOverlay* wms, int32_t maxZoom, int32_t tileSize) {
  kml_ = kml;
  wms_ = kml ? nullptr : wms;
  MaxZoom = maxZoom;
  TileSize = tileSize;
  FoutVeld.clear();
  if (kml_) {
    GroepCaption = "KML import";
    Pagina = 0;
    KMLFile = kml_->FileName;
    KMLFileEnabled = kml_->FileName.empty();  // an existing overlay keeps its file
    Kleur = kml_->Color;
    Lijndikte = kml_->Linewidth;
    Bolletjes = kml_->Pointsize;
    Tekst = kml_->TextSize;
    PmRadius = kml_->PmRadius;
    PmAlpha = kml_->PmAlpha;
    KMLLoadOnInit = kml_->LoadOnInit;
    // The inner max keeps the upper bound at 1 or more, since clamp needs its bounds in order.
    // With MaxZoom 10, a stored 14 becomes 10 and a stored 0 becomes 1.
    KMLZoom = std::clamp(kml_->Zoomlevel, 1, std::max(1, MaxZoom));
  } else if (wms_) {
    GroepCaption = "WMS layer";
    Pagina = 1;
    LayerTekst = wms_->LayerTitle;
    LayerTitels = {wms_->LayerTitle};
    // Without fetched names the index is not used, so the layer name stored in the overlay stays
    // in force until a server list arrives.
    LayerNamen.clear();
    GekozenIndex = 0;
    ServerUrl = wms_->ServerURL;
    ImageType = wms_->ImageType;
    SRS = wms_->CoordType;
    Transparant = wms_->Transparant;
    Alpha = wms_->Alpha;
    WMSLoadOnInit = wms_->LoadOnInit;
    WMSZoom = std::clamp(wms_->Zoomlevel, 1, std::max(1, MaxZoom));
  }
}

// Emptying LayerTekst makes Controleer refuse until a layer is chosen or typed again. GekozenIndex
// may keep its old value, because it is not used while LayerNamen is empty.
void TLayerEditDialoog::ServerUrlGewijzigd() {
  LayerTitels.clear();
  LayerNamen.clear();
  LayerTekst.clear();
}

std::string TLayerEditDialoog::CapabilitiesUrl() const {
  return Trim(ServerUrl).empty() ? std::string() : WMSCapabilitiesUrl(ServerUrl);
}

// The old lists go before the answer is judged, so a failure leaves no layers of an earlier
// request. A readable answer without layers still returns true and leaves LayerTekst alone.
bool TLayerEditDialoog::LagenOntvangen(const THttpAntwoord& a) {
  LayerTitels.clear();
  LayerNamen.clear();
  TWMSLagen l;
  if (a.Gelukt && a.Status == 200) l = LeesWMSCapabilities(a.Body, WMSSrsVanKeuze(SRS));
  if (!l.Gelukt) {
    UI().MessageDlg(Vertaal("Geen response van WMS dienst ontvangen"), TMsgDlgType::mtError, mbCancel);
    return false;
  }
  // Title and name are added in pairs, so one index finds both.
  for (const TWMSLaag& laag : l.Lagen) {
    LayerTitels.push_back(laag.Titel);
    LayerNamen.push_back(laag.Naam);
  }
  if (!LayerTitels.empty()) {
    LayerTekst = LayerTitels.front();
    GekozenIndex = 0;
  }
  return true;
}

bool TLayerEditDialoog::HaalLagen() {
  const std::string url = CapabilitiesUrl();
  // An empty address ends here without a message; other failures are reported by LagenOntvangen.
  if (url.empty()) return false;
  THttpVerzoek v;
  v.Url = url;
  v.MaxBytes = MaxCapabilitiesBytes;
  // The calling thread waits here, so both times, in milliseconds, limit how long it can hang: 5
  // seconds and 20 seconds.
  v.VerbindMs = 5000;
  v.TotaalMs = 20000;
  return LagenOntvangen(HttpVraag(v));
}

bool TLayerEditDialoog::Controleer() {
  FoutVeld.clear();
  // Returns false itself, so a check can report and leave in one return statement.
  auto fout = [&](const char* tekst, const char* veld) {
    UI().MessageDlg(Vertaal(tekst), TMsgDlgType::mtError, mbOK);
    FoutVeld = veld;
    return false;
  };
  // An overlay loaded at the start is kept in the map's settings file, in its code page and
  // between apostrophes: a character it lacks would come back as "?", an apostrophe as "_",
  // another file, server or layer. Another is kept nowhere, and takes what it is given (a
  // server's layer title as the server gives it).
  auto bewaarbaar = [&](const std::string& melding, const char* veld) {
    // An empty message means that the text can be kept.
    if (melding.empty()) return true;
    UI().MessageDlg(melding, TMsgDlgType::mtError, mbOK);
    FoutVeld = veld;
    return false;
  };
  if (Pagina == 0) {
    if (Trim(KMLFile).empty()) return fout("Geen bestand ingevuld", "KMLFile");
    std::error_code ec;
    // With the error code this call does not throw; a path that cannot be examined is reported as
    // a file that does not exist.
    if (!std::filesystem::is_regular_file(PathFromUtf8(KMLFile), ec)) return fout("Bestand bestaat niet", "KMLFile");
    // The name is tested only when it could be edited and the overlay loads at the start. A fixed
    // name from an existing overlay passes.
    return !KMLFileEnabled || !KMLLoadOnInit || bewaarbaar(OnbewaarbareKMLBestandsnaamMelding(KMLFile), "KMLFile");
  }
  if (Trim(ServerUrl).empty()) return fout("Geen server URL ingevuld", "ServerUrl");
  if (Trim(LayerTekst).empty()) return fout("Geen layer ingevuld of gekozen", "Layer");
  // The && stops after a refused address, so one message is shown and FoutVeld keeps the first
  // field.
  return !WMSLoadOnInit ||
         (bewaarbaar(OnbewaarbaarMelding(ServerUrl, "Server URL", TTextPlace::Apostrophes), "ServerUrl") &&
          bewaarbaar(OnbewaarbaarMelding(LayerTekst, "Layer", TTextPlace::Apostrophes), "Layer"));
}

std::string OnbewaarbareKMLBestandsnaamMelding(std::string_view pad) {
  return OnbewaarbareBestandsnaamMelding(pad, "Bestand", TTextPlace::Apostrophes, KaartInstellingenWoorden);
}

bool TLayerEditDialoog::OK() {
  if (!Controleer()) return false;
  if (kml_) {
    kml_->Color = Kleur;
    kml_->Linewidth = Lijndikte;
    kml_->Pointsize = Bolletjes;
    kml_->TextSize = Tekst;
    kml_->FileName = KMLFile;
    kml_->LoadOnInit = KMLLoadOnInit;
    kml_->Zoomlevel = KMLZoom;
    kml_->PmRadius = PmRadius;
    kml_->PmAlpha = PmAlpha;
  } else if (wms_) {
    wms_->ServerURL = Trim(ServerUrl);
    wms_->LayerTitle = LayerTekst;
    // The server is asked by name, not by the title shown. The index is tested for a negative
    // value before the cast, which would turn -1 into a huge number.
    if (!LayerNamen.empty() && GekozenIndex >= 0 && static_cast<std::size_t>(GekozenIndex) < LayerNamen.size())
      wms_->LayerName = LayerNamen[static_cast<std::size_t>(GekozenIndex)];
    else if (Trim(wms_->LayerName).empty())
      wms_->LayerName = Trim(LayerTekst);  // a layer typed by hand is asked for by that name
    wms_->ImageType = ImageType;
    wms_->Transparant = Transparant;
    wms_->CoordType = std::clamp(SRS, 0, 1);
    wms_->Alpha = Alpha;
    wms_->LoadOnInit = WMSLoadOnInit;
    wms_->Zoomlevel = WMSZoom;
  }
  return true;
}

// Finds the layer name for a test without writing to the overlay, so an address can be tried
// before OK.
std::string TLayerEditDialoog::LaagNaam() const {
  if (!LayerNamen.empty() && GekozenIndex >= 0 && static_cast<std::size_t>(GekozenIndex) < LayerNamen.size())
    return LayerNamen[static_cast<std::size_t>(GekozenIndex)];
  if (wms_ && !Trim(wms_->LayerName).empty()) return wms_->LayerName;
  return LayerTekst;
}

std::string TLayerEditDialoog::TestUrl() const {
  std::string srs, bbox;
  if (SRS == 1) {
    // The two corners span one kilometre in the national grid, from 155000, 463000 to 156000,
    // 464000, and are converted to degrees here.
    double lat1, lon1, lat2, lon2;
    ConvertRDToWGS84(lat1, lon1, 155000, 463000);
    ConvertRDToWGS84(lat2, lon2, 156000, 464000);
    srs = "EPSG:4326";
    // Each corner gives longitude first. The decimal mark is fixed as a point, because commas
    // separate the four numbers.
    bbox = FormatFixed(lon1, 6, '.') + "," + FormatFixed(lat1, 6, '.') + "," + FormatFixed(lon2, 6, '.') + "," +
           FormatFixed(lat2, 6, '.');
  } else {
    srs = "EPSG:28992";
    bbox = "155000,463000,156000,464000";
  }
  return WMSGetMapUrl(ServerUrl, srs, bbox, ImageType, LaagNaam(), TileSize, Transparant);
}

bool TLayerEditDialoog::Test(std::string& titel, std::vector<std::string>& regels) {
  // After a refusal titel and regels keep what the caller had in them.
  if (!Controleer()) return false;
  titel = Vertaal("Testinformatie voor de opgegeven WMS dienst");
  regels = {Vertaal("De onderstaande HTTP request dient t.b.v. het testen van de opgegeven WMS dienst"),
            Vertaal("Plak deze regel in de adresbalk van een webbrowser"),
            "",
            TestUrl(),
            "",
            Vertaal("Als alles goed is dient een afbeelding (rond Amersfoort) uit de opgegeven WMS dienst te "
                    "worden teruggegeven")};
  return true;
}

}  // namespace wexa
