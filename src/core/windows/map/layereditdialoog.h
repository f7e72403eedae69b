// The overlay layer editor ("Overlay eigenschapen") as data: a KML file with its drawing
// settings, or one layer of a WMS server whose layers it can list from the server's
// capabilities, with a test address for a browser. The edited overlay changes only on OK.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/overlays.h"
#include "core/windows/map/wmsoverlays.h"

namespace wexa {

struct THttpAntwoord;

struct TLayerEditDialoog {
  int32_t Pagina = 0;  // 0 KML, 1 WMS
  std::string GroepCaption;
  int32_t MaxZoom = 10;
  // KML.
  std::string KMLFile;
  bool KMLFileEnabled = true;
  uint32_t Kleur = 0;
  int32_t Lijndikte = 0, Bolletjes = 20, Tekst = 20, KMLZoom = 1;
  bool KMLLoadOnInit = false;
  int32_t PmRadius = 0, PmAlpha = 128;
  // WMS.
  std::string ServerUrl;
  std::string LayerTekst;                 // the layer combo's text (a title)
  std::vector<std::string> LayerTitels;   // the combo's items
  std::vector<std::string> LayerNamen;    // parallel to the titles
  int32_t GekozenIndex = 0;
  int32_t ImageType = 0;
  bool Transparant = true;
  int32_t Alpha = 255;
  int32_t SRS = 0;  // 0 national grid, 1 WGS84, 2 web Mercator
  bool WMSLoadOnInit = false;
  int32_t WMSZoom = 1;
  // The field a failed check focuses ("KMLFile", "ServerUrl", "Layer"); empty after a pass.
  std::string FoutVeld;
  int32_t TileSize = 500;

  // Exactly one of the two is given.
  void SetUp(TKMLOverlay* kml, TWMSOverlay* wms, int32_t maxZoom, int32_t tileSize);
  bool TransparantEnabled() const { return ImageType == 0; }
  // The server address was edited: the layer list no longer holds.
  void ServerUrlGewijzigd();
  void LayerGekozen(int32_t index) { GekozenIndex = index; }
  // The capabilities request of the server in the field ("" when the field is empty).
  std::string CapabilitiesUrl() const;
  // The server's answer: the layer list filled (the first chosen), or the error said.
  bool LagenOntvangen(const THttpAntwoord& antwoord);
  // Both steps on the calling thread (the window does the request off its thread).
  bool HaalLagen();
  // The check of OK and test: the first failure said (OK button), its field in FoutVeld.
  bool Controleer();
  // Checked, the fields written into the overlay.
  bool OK();
  // The test request (after the check) and the lines shown with it.
  std::string TestUrl() const;
  bool Test(std::string& titel, std::vector<std::string>& regels);

 private:
  TKMLOverlay* kml_ = nullptr;
  TWMSOverlay* wms_ = nullptr;
  std::string LaagNaam() const;
};

// The map's settings file, as a refusal of a file name it cannot keep names it.
inline constexpr std::string_view KaartInstellingenWoorden = "het instellingenbestand van de kaart";
// Why the map's settings file cannot keep the KML file's path as chosen or typed (an apostrophe,
// with why, or a character the code page lacks); empty when it can.
std::string OnbewaarbareKMLBestandsnaamMelding(std::string_view pad);

}  // namespace wexa
