// The map mode's own settings: the object that holds them, the user file "Routara.ini" with
// the company-wide preset "Routara.set", the overlay entries and the mode's version text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/windows/map/overlays.h"
#include "platform/stringlist.h"

namespace wexa {

class TGeheimOpslag;

struct TRZOptions {
  std::string MapTileCache;
  std::string MapTileCache2;
  std::string WMSLayerCache;
  std::string FotoDataMap;
  std::string FotoDataMap2;
  int32_t CoordSysteem = 1;
  int32_t WGS84MapStyle = 0;
  double MinLat = -85, MaxLat = 85, MinLon = -180, MaxLon = 180;  // not stored
  uint32_t LaagKleur = 0x808080;
  uint32_t TekstKleur = 0;
  uint32_t InactiefNetKleur = 0x808080;
  uint32_t ZoekTekstKleur = 0x00FFFF;
  uint32_t TakFilterKleur = 0x008000, TakFilterKleurNiet = 0x0000FF;
  uint32_t KaderVlakKleur = 0x808080;
  uint32_t KnoopFilterKleur = 0x008000, KnoopFilterKleurNiet = 0x0000FF;
  int32_t Transparantie = 176;
  int32_t BolletjesGrootte = 60;
  int32_t MofGrootte = 20;
  int32_t StaafjesBreedte = 100, StaafjesHoogte = 100;
  int32_t PQAnimatieSize = 60;
  int32_t HeatMapSize = 80;
  int32_t Tekstgrootte = 65;
  int32_t TekstZoomLevel = 6;
  int32_t MofZoomLevel = 6;
  int32_t Lijndikte = 0;
  int32_t AntiAliasingLevel = 0;
  int32_t KnptTekstView = 0;
  bool KaderVlak = true;
  bool Fog = true;
  int32_t FogMode = 0;
  bool PerPixelLighting = true;
  bool Glow = true;
  int32_t FilmTimer = 600;
  double MouseOverMargeTak = 0;
  bool EditModeEnabled = true;
  bool DoraZiradezEnabled = true;
  bool PatroonModeEnabled = true;
  bool OntladingModeEnabled = false;
  // The years a PD-Online measurement may carry; a date outside them is a read error.
  int32_t PDOnlineEersteJaar = 1990, PDOnlineLaatsteJaar = 2100;
  bool FotosTonen = false;
  bool TileCaching = true;  // read only
  bool PanelVisible = true;
  bool PanelNetwerk = true, PanelKleurverloop = false, Panel3DGrafiek = false, PanelFilter = false,
       PanelKMLImport = false, PanelNetlocaties = false;
  TStringList LastBestanden;  // recent net-location files, oldest first
  TKMLOverlayList LastKMLOverlayList;
  TWMSOverlayList LastWMSOverlayList;
  std::string CycloMediaServerURL = DefaultCycloMediaServerURL;
  std::string CycloMediaUserName;
  // Kept in the secret store, never in a settings file (see SaveRZOptions).
  std::string CycloMediaPassword;
  std::string WMSServerPart = "/geodata/wms?";
  std::string WMSLayer = "NL_aerial_2019_10cm";
  std::string CycloMediaFlashAPI = DefaultCycloMediaFlashAPI;
  std::string RecordingWFSPart = "/recordings/wfs?";
  bool VazevUseProxy = false;
  std::string VazevProxy = "hostnaam:poort";
  // The slippy-tile server (scheme and host); empty: the public server of the style.
  std::string TegelServer;
  // Extra trusted certificates (a PEM file) for the tile, photo and overlay servers over
  // https, beside the system's; not stored, empty: the system's only.
  std::string CaBestand;
  // The map-data web services: host (scheme and host), target namespace, customer token (never
  // logged) and the time-outs of one call.
  std::string DienstServer = DefaultDienstServer;
  std::string DienstNamespace = DefaultDienstNamespace;
  std::string DienstToken;
  int32_t DienstVerbindMs = 5000, DienstTijdMs = 20000;
  // The service the options' connection test asks for the external address (JSON); blank:
  // not asked, the address shows as unknown.
  std::string IPDienst;
  bool GeenSetFile = false;        // read only
  bool HoofdkabelPointed = false;  // read only
  // The password was read from a settings file (an old plain value or a preset): the next
  // save moves it into the secret store and out of the user file.
  bool WachtwoordUitBestand = false;

  // Placeholders under a name that never resolves: the photo service is chosen in the options.
  static constexpr const char* DefaultCycloMediaServerURL = "https://fotodienst.invalid";
  static constexpr const char* DefaultDienstServer = "https://kaartdiensten.invalid";
  static constexpr const char* DefaultDienstNamespace = "http://kaartdiensten.invalid/developerservices/6";
  static constexpr const char* DefaultCycloMediaFlashAPI = "https://panoramaviewer.invalid/v31/api/viewer_api.swf";
};

// The settings in force.
extern TRZOptions RZGlobalOptions;
extern const std::string RZVersionText;  // "3.5.3"

// Where the settings files are looked for; empty entries are skipped.
struct TRZOptieMappen {
  std::string Werkmap;             // the user's settings folder (Routara.ini), ending in "/"
  std::string SetMap;              // the company settings-set folder
  std::string ProgrammaMap;        // the program's own folder
  std::string BedrijfsInfoBestand;  // the company information file of the options
  std::string TypeBestand;          // the first type library file of the options
};
// The folders of the running program (StartFolder, SetFolder, the program data folder, the
// options' company information and type library files).
TRZOptieMappen ProgrammaRZOptieMappen();

// Reads the user file and, unless it says NoSet, the first set file found, into options. The
// password comes from the store when no file names one.
void LoadRZOptions(TRZOptions& options, const TRZOptieMappen& mappen, TGeheimOpslag* opslag);
// mode 1 the user file (recent files and overlays too), 2 a set file.
void ReadRZOptionsFile(TRZOptions& options, const std::string& fileName, int32_t mode);
// Writes the user file with the overlays of the lists whose LoadOnInit is set; the password
// goes into the store (without a store it stays in memory only). Not Written when the file
// could not be written. What the file holds otherwise than given is in Lacking: "?" for what
// its code page lacks, "_" for an apostrophe in an overlay's file, address, layer title or
// layer name (under the overlay's section and key).
TCodePageWrite SaveRZOptions(TRZOptions& options, const std::string& werkmap, const TKMLOverlayList& kml,
                   const TWMSOverlayList& wms, TGeheimOpslag* opslag);
// The fields the options dialog edits.
void CopyRZOptions(const TRZOptions& source, TRZOptions& destination);

// The entries of the settings file; an apostrophe inside a text becomes "_".
std::string KMLOverlayToText(const TKMLOverlay& overlay);
std::string WMSOverlayToText(const TWMSOverlay& overlay);
// nullptr for an empty text.
std::unique_ptr<TKMLOverlay> ParseKMLOverlay(const std::string& text);
std::unique_ptr<TWMSOverlay> ParseWMSOverlay(const std::string& text);

// The name under which the store keeps the aerial-photo password.
inline constexpr const char* RZWachtwoordNaam = "wexa/Routara/CycloMediaPassword";

}  // namespace wexa
