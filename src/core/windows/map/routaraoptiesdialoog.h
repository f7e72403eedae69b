// The map mode's options dialog as data: the controls filled from a working copy of the
// settings, written back on OK, the folder check on leaving a folder field and the
// connection test of the web services.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/map/routaraopties.h"

namespace wexa {

struct TRoutaraOptiesDialoog {
  // The quality list: "0" and the sample counts the display offers.
  std::vector<std::string> Kwaliteiten{"0"};
  int32_t KwaliteitIndex = 0;
  bool bOnlyLevelOne = false;
  int32_t TekstZoomLevel = 6, MofZoomLevel = 6;
  bool KaderVlak = true, Fog = true;
  int32_t FogMode = 0;
  bool ViewKardon = true, ViewNaam = false, ViewID = false;
  uint32_t InactiefNetKleur = 0, ZoekTekstKleur = 0, KaderVlakKleur = 0;
  std::string MapTileCache, FotoDataMap, MapTileCache2, FotoDataMap2, WMSLayerCache;
  bool RD = false;  // national grid; else WGS84
  int32_t WGS84MapStyle = 0;
  double MouseOverMarge = 0;
  bool ExtraTab = false;  // the photo service tab: for the stored national grid only
  std::string ServerURL, UserName, PassWord, FlashAPI, RecordingWFS, WMSServer, WMSLayer;
  bool UseProxy = false;
  std::string Proxy;

  TRZOptions Werk;  // the working copy

  // The sample counts the display supports (2..16); fills the quality list.
  void ZetKwaliteiten(const std::vector<int32_t>& samples);
  // Copies the settings in force and fills the controls from them.
  void SetUp(const TRZOptions& inForce);
  // The controls into the working copy, then into the settings in force.
  void OK(TRZOptions& inForce);

  bool KwaliteitEnabled() const { return Kwaliteiten.size() > 1; }
  bool FogModeEnabled() const { return Fog; }
  bool ProxyEnabled() const { return RD; }
  bool KaartStijlEnabled() const { return !RD; }
};

// The message for a folder field left with a folder that does not exist; empty when it is
// blank or exists.
std::string MapBestaatNietTekst(const std::string& map);

// The connection test: the external address from the address service (blank: not asked),
// and whether the mapping and geocoding services answer 200 under the service base address
// (blank: not asked). The proxy, when given, carries the service requests.
struct TVerbindingsTest {
  std::string IPDienst, DienstBasis, Proxy;
  int32_t TijdMs = 8000;
};
std::string VerbindingsTestTekst(const TVerbindingsTest& test);

}  // namespace wexa
