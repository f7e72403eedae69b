#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/knoopstaven.h"
#include "core/windows/map/ontladingen.h"
#include "core/windows/map/pdonline.h"
#include "core/windows/map/kmloverlay.h"
#include "core/windows/map/overlaybuffers.h"
#include "core/windows/map/overlaypaneel.h"
#include "core/windows/map/vlakken.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "core/engineering/geo.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/predicaten.h"
#include "core/model/calccontrol.h"
#include "core/model/resultaten.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "core/typelib/meldingen.h"
#include "core/windows/main/instellingen.h"
#include "core/windows/map/geheimopslag.h"
#include "core/windows/map/interncoordinaten.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/routepunten.h"
#include "core/windows/map/scenepoort.h"
#include "platform/envfile.h"
#include "platform/numtext.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

constexpr double kGeenMin = 2147483647.0, kGeenMax = -2147483647.0;

bool MapBestaat(const std::string& map) {
  std::error_code ec;
  return !map.empty() && std::filesystem::is_directory(map, ec);
}

// Whether a cache setting is a default the program chose in the temporary folder: the folder
// itself (earlier versions) or a folder "wexa-..." of the user's own in it.
bool IsStandaardCache(const std::string& instelling, const std::string& tempMap, const char* naam) {
  if (instelling == tempMap + naam) return true;
  namespace fs = std::filesystem;
  const auto map = [](const fs::path& p) { return (p / "x").lexically_normal().parent_path(); };
  const fs::path p = PathFromUtf8(instelling);
  return PathToUtf8(p.filename()) == naam && PathToUtf8(p.parent_path().filename()).starts_with("wexa-") &&
         map(p.parent_path().parent_path()) == map(PathFromUtf8(tempMap));
}

// A cache folder: the setting when it exists, else the default in the user's own folder of
// the temporary folder (where no other user can make it, or links in it, first), made when
// missing. The message of a setting that no longer exists is only for a folder the user chose:
// the default gone with a cleaned temporary folder is made anew without a word. A default kept
// in the settings is found anew each time, as its folder may have gone with a cleaned temporary
// folder and have been made since by another user; that of earlier versions, in the shared
// temporary folder itself, moves to the user's own.
void CacheMap(std::string& instelling, const std::string& tempMap, const char* naam, const char* melding) {
  std::string standaard = tempMap + naam;
  try {
    standaard = PathToUtf8(PrivateFolderIn(PathFromUtf8(tempMap)) / naam);
  } catch (const std::exception&) {
    // No temporary folder to be had: the cache is made where it always was, or not at all.
  }
  if (IsStandaardCache(instelling, tempMap, naam)) instelling = standaard;
  if (!instelling.empty() && MapBestaat(instelling)) return;
  if (!instelling.empty() && instelling != standaard) UI().MessageDlg(Vertaal(melding), TMsgDlgType::mtInformation, mbOK);
  instelling = standaard;
  std::error_code ec;
  std::filesystem::create_directories(instelling, ec);
}

struct TObjectKader {
  double xmin = kGeenMin, xmax = kGeenMax, ymin = kGeenMin, ymax = kGeenMax;
  void Voeg(double x, double y) {
    if (x == -1 && y == -1) return;  // not placed
    xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  }
};

// The placed points of a branch's route: its own series, or a cable's parts' when it has none.
void VoegRoute(TObjectKader& k, const TTak* t) {
  auto voeg = [&](const TGeoSerie& s) {
    for (const TGeoPunt* p : s)
      if (p && p->X != 0 && p->Y != 0) k.Voeg(p->IX, p->IY);
  };
  for (const TGeoSerie& s : t->GeoSeriesLijst) voeg(s);
  if (!t->GeoSeriesLijst.empty()) return;
  if (const auto* kabel = dynamic_cast<const TKabel*>(t))
    for (const TKabeldeel* d : kabel->Kabeldelen)
      if (d) voeg(d->GeoSerie);
}

// Every object of the network that a selection can hold.
template <class Fn>
void ElkObject(const TNetwerk& n, Fn&& fn) {
  for (TKnooppunt* k : n.KnoopLijst) {
    if (!k) continue;
    fn(k);
    for (TElement* e : k->ElementLijst)
      if (e) fn(e);
  }
  auto lijst = [&](const auto& objecten) {
    for (auto* o : objecten)
      if (o) fn(o);
  };
  lijst(n.TakLijst), lijst(n.DwTrafoLijst), lijst(n.SecundairLijst);
  lijst(n.TekstLijst), lijst(n.KaderLijst), lijst(n.LegendaLijst);
}

// The file dialogs of net-location files.
TFileChoice NetlocatieKeuze(const char* titel) {
  TFileChoice keuze;
  keuze.DefaultExt = "nlf";
  keuze.Filter = Vertaal("Netlocatiebestanden (*.nlf)|*.nlf");
  keuze.Title = Vertaal(titel);
  return keuze;
}

// A save of the net locations that failed, with the write's cause.
std::string NetlocatieSchrijfFout(const std::string& pad, const std::string& waarom) {
  return WriteFailureText(Vertaal("Fout bij schrijven naar"), pad, waarom);
}

}  // namespace

TKaartVenster::TKaartVenster(TRZOptions& opties) : Opties(opties) {
  InsertRoutePoint = [this](TKardonObject* o, double sx, double sy) { return wexa::InsertRoutePoint(*this, o, sx, sy); };
  DeleteRoutePoint = [this](TKardonObject* o, double sx, double sy) { return wexa::DeleteRoutePoint(*this, o, sx, sy); };
  UpdateSelectedLength = [this] { wexa::UpdateSelectedLength(*this); };
  Film.ShowRouteStep = [this] { wexa::ShowRouteStep(*this); };
  UpdateActions();
}

std::vector<TKaartNetwerkVenster*> TKaartVenster::Vensters() const {
  return NetwerkVensters ? NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
}

void TKaartVenster::Status(int32_t panel, const std::string& tekst) const {
  if (StatusPanel) StatusPanel(panel, tekst);
}

// ---- Lifecycle ----

bool TKaartVenster::SetUp(const std::string& tempMap) {
  if (AlreadySetup) return true;
  LoadRZOptions(Opties, ProgrammaRZOptieMappen(), GeheimOpslag());
  ZetTegelSchema(Beeld, Opties.CoordSysteem == 0 ? 0 : 1);
  FalkMapAvailable = FotoTilesAvailable = Beeld.CoordSysteem == 0;
  CacheMap(Opties.MapTileCache, tempMap, "MapTileCache",
           "De ingestelde directory naar de lokale cache t.b.v. de kaarttegels is niet (meer) toegankelijk");
  CacheMap(Opties.FotoDataMap, tempMap, "FotoTileCache",
           "De ingestelde directory naar de lokale cache t.b.v. de fototegels is niet (meer) toegankelijk");
  SetMapBounds(Beeld, Opties.MinLat, Opties.MaxLat, Opties.MinLon, Opties.MaxLon);
  TheNetlocatieBestand.clear();
  if (!Opties.LastBestanden.Empty()) {
    const std::string laatste = Opties.LastBestanden[Opties.LastBestanden.Count() - 1];
    const bool zeg = laatste != NetlocatiesNietGelezen;
    NetlocatiesNietGelezen = LoadNetlocatieFile(laatste, zeg) ? std::string() : laatste;
  }
  for (std::string_view n : {"OntladingsViewActn", "PatroonViewActn", "KnptRouteActn"}) Acties[n].Checked = false;
  StopFilms(Film);
  if (Opties.FilmTimer > 0) Film.TimerPatroonMs = Opties.FilmTimer;
  Acties["LoadDistrTrafoActn"].Visible = false;
  for (std::string_view n : {"LoadGenActn", "ColorRangeUActn", "LFfilterIActn", "LFfilterUActn", "PQViewPActn"})
    Acties[n].Checked = true;
  AlreadySetup = true;
  UpdateActions();
  return true;
}

void TKaartVenster::FormShow(int32_t breedte, int32_t hoogte) {
  Zichtbaar = true;
  BuitenKaartGemeld = nullptr;
  bDraggingMap = bDraggingStation = bDrawSelectionRectangle = bWheel = false;
  bNetlocatieConfigChanged = false;
  Beeld.Breedte = std::max(1, breedte);
  Beeld.Hoogte = std::max(1, hoogte);
  angle_y = angle_z = 0;
  // Each showing starts the camera afresh: at its base height, with no flat-view animation left.
  SceneStaat.BaseZ = -2;
  if (Camera.VlakNoordLoopt && Camera.AnimatieTimer) Camera.AnimatieTimer(false);
  Camera.VlakNoordLoopt = false;
  // The side panel from the settings before the first scene is built: the scene is made in
  // the line width the panel then shows, so the first frame holds what later frames hold.
  InitPanelControls(*this, Paneel);
  MaakTegelRaster(Beeld, MapUnits, MapUnitIndexes);
  if (GetoondSysteem >= 0 && GetoondSysteem != Beeld.CoordSysteem) {
    OverlaysNaarSysteem(*this, GetoondSysteem);
    Status(0, "");  // the mouse's last point, read in the other system's numbers
  }
  GetoondSysteem = Beeld.CoordSysteem;
  RestoreOverlays(*this);  // the overlays the settings remember
  for (TKaartNetwerkVenster* v : Vensters()) {
    ZetInterneCoordinaten(v->Netwerk(), Beeld.CoordSysteem);
    if (v->Netwerk()) BuildHVDCLinks(*v->Netwerk());
  }
  ZoomNetwerk();
  UpdateActions();
}

void TKaartVenster::Resize(int32_t breedte, int32_t hoogte) {
  if (breedte == Beeld.Breedte && hoogte == Beeld.Hoogte) return;
  Beeld.Breedte = std::max(1, breedte);
  Beeld.Hoogte = std::max(1, hoogte);
  MaakTegelRaster(Beeld, MapUnits, MapUnitIndexes);
  if (Zichtbaar) ResetTileGrid();
}

bool TKaartVenster::FormCloseQuery() {
  if (!bNetlocatieConfigChanged) return true;
  const TModalResult r = UI().MessageDlg(Vertaal("Wilt u de wijzigingen in de netlocaties opslaan?"),
                                         TMsgDlgType::mtConfirmation, mbYesNoCancel);
  if (r == mrCancel) return false;
  if (r != mrYes) return true;
  std::string pad = TheNetlocatieBestand;
  if (pad.empty() && !UI().ChooseSaveFile(NetlocatieKeuze("Netlocatiebestand opslaan"), pad)) return true;
  std::string waarom;
  if (SaveNetlocatieFile(pad, &waarom)) return true;
  // The user decides: go on with the changes left unsaved, or stay and save them elsewhere.
  return UI().MessageDlg(NetlocatieSchrijfFout(pad, waarom) + ".\n" +
                             Vertaal("Doorgaan zonder de wijzigingen in de netlocaties op te slaan?"),
                         TMsgDlgType::mtWarning, mbYesNo) == mrYes;
}

void TKaartVenster::FormClose(const std::string& werkmap) {
  Zichtbaar = false;
  AlreadySetup = false;
  StopFilms(Film);  // no film steps a hidden window
  Acties["PatroonViewActn"].Checked = false;
  Wijzen.Vergeet();
  // Every record of the networks, the bars and PQ points too: a hidden window keeps none.
  LeegNetwerkRecords(SceneRecords);
  SceneRecords.MeasuredLines.Leeg();
  const TCodePageWrite geschreven = SaveRZOptions(Opties, werkmap, KMLOverlaysTeBewaren(*this), WMSOverlayList, GeheimOpslag());
  if (!geschreven.Written)
    UI().MessageDlg(WriteFailureText(Vertaal("Fout bij schrijven naar"), werkmap + "Routara.ini", geschreven.Error) + ".",
                    TMsgDlgType::mtError, mbOK);
  else if (const std::string melding = LackingCharactersText(werkmap + "Routara.ini", geschreven); !melding.empty())
    UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
}

// ---- Actions ----

void TKaartVenster::UpdateActions() {
  TKaartActieInvoer in;
  const auto vensters = Vensters();
  TKaartNetwerkVenster* voor = vensters.empty() ? nullptr : vensters.front();
  in.NetwerkVenster = voor != nullptr;
  in.VoorsteHeeftNetwerk = voor && voor->Netwerk();
  if (in.VoorsteHeeftNetwerk) {
    const TZichtFilter f = Filter();
    const TNetwerk& n = *voor->Netwerk();
    auto geselecteerd = [&](const auto& lijst) {
      return std::any_of(lijst.begin(), lijst.end(),
                         [&](const TKardonObject* o) { return o && o->Selected && IsObjectShown(o, voor, f); });
    };
    in.GeselecteerdGetoond = geselecteerd(n.KnoopLijst) || geselecteerd(n.TakLijst);
    in.InResultMode = voor->InResultMode();
    in.ActiveResultaat = voor->ActiveResultaat();
    in.CanUndo = voor->CanUndo();
    in.CanRedo = voor->CanRedo();
    // The time steps a profile film can run through.
    if (n.LFResult && n.LFSubResultaat == sbLFp)
      in.PatroonTijden = static_cast<int32_t>(n.LFResult->Control.PatroonTijden.size());
    if (n.LSResult && n.LSSubResultaat == sbLSprofiel)
      in.ProfielTijden = static_cast<int32_t>(n.LSResult->Control.ProfielTijden.size());
  }
  in.CoordSysteem = Beeld.CoordSysteem;
  in.FotosTonen = Opties.FotosTonen;
  in.EditModeEnabled = Opties.EditModeEnabled;
  in.PatroonModeEnabled = Opties.PatroonModeEnabled;
  in.OntladingModeEnabled = Opties.OntladingModeEnabled;
  in.FilmLoopt = Film.bOntladingen || Film.bPatroon;
  in.FalkMapAvailable = FalkMapAvailable;
  in.Pushpins = SceneRecords.PushPins.Count;
  in.MeasuredLines = SceneRecords.MeasuredLines.Count;
  in.NetlocatieBestand = !TheNetlocatieBestand.empty();
  in.NetlocatieGewijzigd = bNetlocatieConfigChanged;
  in.SceneRenderer = Scene && Scene->Beschikbaar() && Scene->Ruimtelijk();
  in.CouldEnableEffects = in.SceneRenderer && Scene->Effecten();
  TKaartActieUitvoer uit = wexa::UpdateActions(Acties, in);
  Acties = std::move(uit.Acties);
  // The result's range bounds the voltage colour bars; the scale keeps following their positions.
  if (uit.KleurBereik) ZetSpanningsBereik(*this, Paneel, uit.KleurBereik->first, uit.KleurBereik->second);
  Opties.FotosTonen = uit.FotosTonen;
  Film.PatroonMin = uit.PatroonMin;
  Film.PatroonMax = uit.PatroonMax;
  Film.PatroonIdx = std::clamp(Film.PatroonIdx, Film.PatroonMin, std::max(Film.PatroonMin, Film.PatroonMax));
  // A discharge film whose command went off (no network, no renderer) stops.
  if (Film.bOntladingen && !Acties["OntladingsViewActn"].Checked) {
    Film.bOntladingen = false;
    ZetOntladingenTimer(Film, false);
  }
  // A profile film whose result went away stops.
  if (Film.bPatroon && !Acties["PatroonViewActn"].Enabled) {
    Acties["PatroonViewActn"].Checked = false;
    Film.bPatroon = false;
    if (Film.TimerPatroon && Film.ZetTimer) Film.ZetTimer(false, false, Film.TimerPatroonMs);
    Film.TimerPatroon = false;
  }
}

// ---- The view ----

void TKaartVenster::Grondpunt(double sx, double sy, double& x, double& y) const {
  if (ScreenToGround) ScreenToGround(sx, sy, x, y);
  else ScreenToMap(Beeld, x, y, sx, sy);
}

bool TKaartVenster::KanInzoomen() const {
  const int32_t laagste = Beeld.CoordSysteem == 0 ? (Opties.FotosTonen ? -1 : 1) : 0;
  return Beeld.zl > laagste || Beeld.zz < 1.95;
}

bool TKaartVenster::SetZoom(double stap) {
  double& zz = Beeld.zz;
  int32_t& zl = Beeld.zl;
  if (zz > 0.0001 && zl <= 1) {
    for (int i = 0; i < 10; ++i) zz += zz <= 1 ? stap / 20 : zz <= 1.8 ? stap / 50 : stap / 100;
  } else {
    zz += stap;
  }
  if (zl >= Beeld.MaxZoomlevel && zz < -2) zz = -2;
  const int32_t oud = zl;
  const bool fotos = Beeld.CoordSysteem == 0 && Opties.FotosTonen;
  if (zz > 0) {
    if (!fotos) {
      const int32_t laagste = Beeld.CoordSysteem == 0 ? 1 : 0;
      if (zl > laagste) {
        zz -= 2;
        zl -= 1;
      } else if (zz > 1.95) {
        zz = 1.95;
      }
    } else if (zl >= 2) {
      zz -= 2;
      zl -= 1;
      bFoto10 = bFoto50 = bFotosThisZoomlevel = false;
    } else if (zl == 1) {
      zz = -1.9;
      zl = 0;
      bFoto50 = bFotosThisZoomlevel = true;
    } else if (zl == 0) {
      if (zz >= 1.2) {
        zz = -2;
        zl = -1;
        bFoto50 = false;
        bFoto10 = bFotosThisZoomlevel = true;
      }
    } else if (zz > 1.95) {
      zz = 1.95;
    }
  }
  if (zz < -2 && zl < Beeld.MaxZoomlevel) {
    if (Beeld.CoordSysteem == 0) {
      if (zl == -1) {
        bFoto10 = false;
        bFoto50 = bFotosThisZoomlevel = true;
        zz = 1.9;
      } else {
        zz += 2;
        bFoto50 = bFotosThisZoomlevel = false;
        if (zl != 0) bFoto10 = false;
      }
    } else {
      zz += 2;
    }
    zl += 1;
  }
  if (zl != oud) {
    ResetTileGrid();
    return true;
  }
  return false;
}

int32_t TKaartVenster::EenheidIndex(int32_t c, int32_t r) const {
  const int32_t sc = (c + MapFirstIndexX) % Beeld.UnitsX, sr = (r + MapFirstIndexY) % Beeld.UnitsY;
  return Beeld.UnitsY * sc + sr;
}

void TKaartVenster::ZetEenheid(TMapUnit& u, int32_t x, int32_t y) {
  const double e = Beeld.mpix * Beeld.TileSize;
  if (Beeld.CoordSysteem == 0) {
    u.Xmin = (x + Beeld.MapX - Beeld.UnitOffX1) * e + rasterOrgX_;
    u.Xmax = (x + Beeld.MapX - Beeld.UnitOffX2) * e + rasterOrgX_;
    u.Ymin = (y + Beeld.MapY - Beeld.UnitOffY1) * e + rasterOrgY_;
    u.Ymax = (y + Beeld.MapY - Beeld.UnitOffY2) * e + rasterOrgY_;
  } else {
    u.XTile = x - Beeld.UnitOffX1 + XTileMid;
    u.YTile = YTileMid + Beeld.UnitOffY1 - y;
  }
  u.Zoomlevel = Beeld.zl;
  u.Scale = Beeld.mpix;
  u.NeedUpdate = true;
  u.WMSLoading = u.MapLoading = false;
  u.Foto = Opties.FotosTonen && bFotosThisZoomlevel && Beeld.CoordSysteem == 0;
  u.OverlayNeedUpdate.assign(u.OverlayNeedUpdate.size(), true);
}

void TKaartVenster::ZichtbareRechthoek() {
  const TKaartBeeld& b = Beeld;
  if (b.UnitsX <= 0 || b.UnitsY <= 0) return;
  const TMapUnit& eerste = MapUnits.at(static_cast<std::size_t>(EenheidIndex(0, 0)));
  const TMapUnit& laatste = MapUnits.at(static_cast<std::size_t>(EenheidIndex(b.UnitsX - 1, b.UnitsY - 1)));
  if (b.CoordSysteem == 0) {
    TileMapXmin = eerste.Xmin, TileMapYmin = eerste.Ymin, TileMapXmax = laatste.Xmax, TileMapYmax = laatste.Ymax;
    return;
  }
  XTileL = eerste.XTile, YTileB = eerste.YTile, XTileR = laatste.XTile, YTileT = laatste.YTile;
  const int32_t z = GetTMSZoom(b.zl);
  double la, lo;
  GetOrgLatLonTile(XTileL, YTileT - 1, z, la, lo);
  ConvertWGS84ToMercator(TileMapXmin, TileMapYmax, la, lo);
  GetOrgLatLonTile(XTileR + 1, YTileB, z, la, lo);
  ConvertWGS84ToMercator(TileMapXmax, TileMapYmin, la, lo);
}

void TKaartVenster::ResetTileGrid() {
  TKaartBeeld& b = Beeld;
  b.OffsetX += b.TileSize * b.UnitShiftX * b.mpix;
  b.OffSetY -= b.TileSize * b.UnitShiftY * b.mpix;
  b.mpix = bFoto10 ? 0.1 : bFoto50 ? 0.5 : GetMpix(b, b.zl);
  xx = yy = 0;
  b.MapX = b.MapY = MapFirstIndexX = MapFirstIndexY = 0;
  b.UnitShiftX = b.UnitShiftY = 0;
  const double e = b.TileSize * b.mpix;
  double ox, oy;
  if (b.CoordSysteem == 0) {
    ox = rasterOrgX_ = std::floor(b.OffsetX / e) * e;
    oy = rasterOrgY_ = std::floor(b.OffSetY / e) * e;
  } else {
    double lat, lon;
    ConvertMercatorToWGS84(lat, lon, b.OffsetX, b.OffSetY);
    const int32_t z = GetTMSZoom(b.zl);
    GetXYTile(lat, lon, z, XTileMid, YTileMid);
    double la, lo;
    GetOrgLatLonTile(XTileMid, YTileMid, z, la, lo);  // the tile's south-west corner
    ConvertWGS84ToMercator(ox, oy, la, lo);
  }
  b.TileGridOffsetX = (b.OffsetX - ox) / e;
  b.TileGridOffsetY = (b.OffSetY - oy) / e;
  if (MapUnits.size() < static_cast<std::size_t>(b.UnitsX) * static_cast<std::size_t>(b.UnitsY) + 2)
    MaakTegelRaster(b, MapUnits, MapUnitIndexes);
  for (int32_t y = 0; y < b.UnitsY; ++y)
    for (int32_t x = 0; x < b.UnitsX; ++x) {
      const int32_t i = b.UnitsY * x + y;
      SetTileQuad(b, MapUnits, i, x, y);
      ZetEenheid(MapUnits.at(static_cast<std::size_t>(i)), x, y);
    }
  ZichtbareRechthoek();
  // Loading order: nearest the view centre first.
  for (int32_t x = 0; x < b.UnitsX; ++x)
    for (int32_t y = 0; y < b.UnitsY; ++y) {
      auto& idx = MapUnitIndexes.at(static_cast<std::size_t>(b.UnitsY * x + y));
      idx.Index = b.UnitsY * x + y;
      idx.Afstand = std::hypot(x - b.UnitOffX1 + 0.5, y - b.UnitOffY1 + 0.5);
    }
  std::stable_sort(MapUnitIndexes.begin(), MapUnitIndexes.end(),
                   [](const TMapUnitIndex& a, const TMapUnitIndex& c) { return a.Afstand < c.Afstand; });
  if (TegelsNodig) TegelsNodig();
  // The scene is laid out on the new grid: lines pointed on the old one lie elsewhere now.
  Wijzen.ClearPointedObjects();
  BuildScene(false);
  ZoomStatus();  // every change of level passes here, also before the first frame
}

void TKaartVenster::HerplaatsKolom(int32_t kolom) {
  for (int32_t r = 0; r < Beeld.UnitsY; ++r) {
    const int32_t i = EenheidIndex(kolom, r);
    SetTileQuad(Beeld, MapUnits, i, kolom, r);
    ZetEenheid(MapUnits.at(static_cast<std::size_t>(i)), kolom, r);
  }
}

void TKaartVenster::HerplaatsRij(int32_t rij) {
  for (int32_t c = 0; c < Beeld.UnitsX; ++c) {
    const int32_t i = EenheidIndex(c, rij);
    SetTileQuad(Beeld, MapUnits, i, c, rij);
    ZetEenheid(MapUnits.at(static_cast<std::size_t>(i)), c, rij);
  }
}

void TKaartVenster::GotoPosition(double dx, double dy) {
  TKaartBeeld& b = Beeld;
  xx += dx;
  yy += dy;
  b.UnitShiftX += dx;
  b.UnitShiftY -= dy;
  if (b.UnitsX <= 0 || b.UnitsY <= 0) return;
  double west = -10, oost = 10, noord = 55, zuid = 40;
  if (b.CoordSysteem == 1) {
    const int32_t z = GetTMSZoom(b.zl);
    GetOrgLatLonTile(XTileL, YTileT - 1, z, noord, west);
    GetOrgLatLonTile(XTileR + 1, YTileB, z, zuid, oost);
  }
  const double e = b.TileSize * b.mpix;
  bool verschoven = false;
  // A whole tile passed: the column (or row) that fell off one side is laid out on the other.
  if (b.UnitShiftX > 1 && Opties.MaxLon > oost) {
    b.MapX += 1;
    b.OffsetX += e;
    XTileMid += 1;
    MapFirstIndexX = (MapFirstIndexX + 1) % b.UnitsX;
    b.UnitShiftX -= 1;
    HerplaatsKolom(b.UnitsX - 1);
    verschoven = true;
  } else if (b.UnitShiftX < 0 && Opties.MinLon < west) {
    b.MapX -= 1;
    b.OffsetX -= e;
    XTileMid -= 1;
    MapFirstIndexX = (MapFirstIndexX + b.UnitsX - 1) % b.UnitsX;
    b.UnitShiftX += 1;
    HerplaatsKolom(0);
    verschoven = true;
  }
  if (b.UnitShiftY > 1 && Opties.MinLat < zuid) {
    b.MapY -= 1;
    b.OffSetY -= e;
    YTileMid += 1;
    MapFirstIndexY = (MapFirstIndexY + b.UnitsY - 1) % b.UnitsY;
    b.UnitShiftY -= 1;
    HerplaatsRij(0);
    verschoven = true;
  } else if (b.UnitShiftY < 0 && Opties.MaxLat > noord) {
    b.MapY += 1;
    b.OffSetY += e;
    YTileMid -= 1;
    MapFirstIndexY = (MapFirstIndexY + 1) % b.UnitsY;
    b.UnitShiftY += 1;
    HerplaatsRij(b.UnitsY - 1);
    verschoven = true;
  }
  if (verschoven) {
    ZichtbareRechthoek();
    if (TegelsNodig) TegelsNodig();
  }
}

void TKaartVenster::ZoomToBox(double xmin, double xmax, double ymin, double ymax) {
  TKaartBeeld& b = Beeld;
  const bool leeg = xmin == kGeenMin && xmax == kGeenMax && ymin == kGeenMin && ymax == kGeenMax;
  xmin = std::max(xmin, b.XKaartmin), xmax = std::min(xmax, b.XKaartmax);
  ymin = std::max(ymin, b.YKaartmin), ymax = std::min(ymax, b.YKaartmax);
  const bool fotos = b.CoordSysteem == 0 && Opties.FotosTonen;
  double f = 0.1;
  if (leeg) {
    b.zl = b.MaxZoomlevel;
    if (b.CoordSysteem == 0) ConvertWGS84ToRD(b.OffsetX, b.OffSetY, 52.156, 5.389);
    else ConvertWGS84ToMercator(b.OffsetX, b.OffSetY, 52.156, 5.389);
  } else {
    f = std::max({(ymax - ymin) / std::max(1, b.Hoogte), (xmax - xmin) / std::max(1, b.Breedte), 0.1});
    int32_t niveau = b.MaxZoomlevel;
    for (int32_t z = fotos ? -1 : 1; z <= b.MaxZoomlevel; ++z)
      if (f < GetMpix(b, z)) {
        niveau = z;
        break;
      }
    b.zl = std::min(niveau, b.MaxZoomlevel);
    b.OffsetX = (xmin + xmax) / 2;
    b.OffSetY = (ymin + ymax) / 2;
  }
  xx = yy = b.zz = 0;
  zz_prev = 10;
  b.MapX = b.MapY = MapFirstIndexX = MapFirstIndexY = 0;
  b.UnitShiftX = b.UnitShiftY = 0;
  b.mpix = GetMpix(b, b.zl);
  bFoto10 = bFoto50 = bFotosThisZoomlevel = false;
  const double r = (1 - f / b.mpix) * 2;
  double g;
  if (leeg) {
    g = 0;  // nothing to fit: the whole map at the outermost level
  } else if (!fotos) {
    g = std::clamp(r - 0.2, -2.0, 1.9);
  } else {
    g = b.zl == -1 ? std::min(r - 2.2, 1.5) : std::min(r - 1.2, 0.0);
    g = std::max(g, -2.0);
    if (b.zl == -1) bFoto10 = bFotosThisZoomlevel = true;
    if (b.zl == 0) bFoto50 = bFotosThisZoomlevel = true;
    if (bFoto10) b.mpix = 0.1;
    if (bFoto50) b.mpix = 0.5;
  }
  if (!SetZoom(g)) ResetTileGrid();
}

void TKaartVenster::ZoomNetwerk() {
  const auto vensters = Vensters();
  ZoomToNetworkSheet(vensters.empty() ? nullptr : vensters.front(), "");
}

void TKaartVenster::ZoomToNetworkSheet(TKaartNetwerkVenster* v, const std::string& bladNaam) {
  TObjectKader k;
  if (v && v->Netwerk()) {
    const TNetwerk& net = *v->Netwerk();
    const TSheet* blad = v->ActiveSheet();
    for (const TSheet* b : net.SheetLijst)
      if (b && !bladNaam.empty() && b->Naam == bladNaam) {
        blad = b;
        break;
      }
    MeldBuitenKaart(net);
    // A window without a sheet (none drawn yet) gives its whole network.
    const TZichtFilter f = Filter();
    for (const TKnooppunt* n : net.KnoopLijst)
      if (n && n->GX != 0 && n->GY != 0 && (!blad || HasNodePresentationOnSheet(n, blad)) && IsObjectShown(n, v, f))
        k.Voeg(n->IX, n->IY);
    for (const TTak* t : net.TakLijst)
      if (t && (!blad || HasBranchPresentationOnSheet(t, blad)) && IsObjectShown(t, v, f) && CountBranchGeoSeries(t) > 0)
        VoegRoute(k, t);
  }
  ZoomToBox(k.xmin, k.xmax, k.ymin, k.ymax);
}

void TKaartVenster::MeldBuitenKaart(const TNetwerk& net) {
  if (BuitenKaartGemeld == &net) return;
  // Nodes with coordinates, none of which the map's systems can place (outside the national
  // grid and the map's WGS84 bounds): the view shows nothing of the network, and says why.
  bool metCoordinaten = false;
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (!n || (n->GX == 0 && n->GY == 0)) continue;
    if (n->IX != -1 || n->IY != -1) return;
    metCoordinaten = true;
  }
  if (!metCoordinaten) return;
  BuitenKaartGemeld = &net;
  const std::string naam = std::filesystem::path(PathFromUtf8(net.FileNaam)).filename().string();
  UI().MessageDlg(Vertaal("De coördinaten van het netwerk") + (naam.empty() ? "" : " " + naam) + " " +
                      Vertaal("liggen buiten het gebied van de kaart; het netwerk kan niet op de kaart worden getoond."),
                  TMsgDlgType::mtInformation, mbOK);
}

void TKaartVenster::ZoomSelected() {
  const auto vensters = Vensters();
  TObjectKader k;
  if (!vensters.empty() && vensters.front()->Netwerk()) {
    TKaartNetwerkVenster* v = vensters.front();
    const TZichtFilter f = Filter();
    for (const TKnooppunt* n : v->Netwerk()->KnoopLijst) {
      if (!n) continue;
      if (n->Selected && n->GX != 0 && n->GY != 0 && IsObjectShown(n, v, f)) k.Voeg(n->IX, n->IY);
      for (const TElement* e : n->ElementLijst)
        if (auto* a = dynamic_cast<const TAansluiting*>(e); a && a->Selected && IsObjectShown(a, v, f)) {
          if (a->GeoSerie.empty() && a->GX != 0 && a->GY != 0) k.Voeg(a->IX, a->IY);
          for (const TGeoPunt* p : a->GeoSerie)
            if (p && p->X != 0 && p->Y != 0) k.Voeg(p->IX, p->IY);
        }
    }
    for (const TTak* t : v->Netwerk()->TakLijst) {
      if (!t || !t->Selected || !IsObjectShown(t, v, f)) continue;
      if (CountBranchGeoSeries(t) == 0) {
        for (const TKnooppunt* n : {t->FirstKnoop, t->SecKnoop})
          if (n && n->GX != 0 && n->GY != 0) k.Voeg(n->IX, n->IY);
      }
      VoegRoute(k, t);
    }
    for (const TKader* kader : v->Netwerk()->KaderLijst)
      if (kader && kader->Selected && IsObjectShown(kader, v, f))
        for (const TGeoSerie& s : kader->GeoSeriesLijst)
          for (const TGeoPunt* p : s)
            if (p) k.Voeg(p->IX, p->IY);
  }
  ZoomToBox(k.xmin, k.xmax, k.ymin, k.ymax);
}

// ---- Scene ----

TZichtFilter TKaartVenster::Filter() const {
  TZichtFilter f;
  f.Beeld = &Beeld;
  f.OnTopNetwerkform = OnTopNetwerkform;
  f.SelectionOnly = Acties.Aan("SelectionOnlyActn");
  f.ActiveTabsheet = Acties.Aan("ActiveTabsheetActn");
  f.FilterUnom = Acties.Aan("FilterUnomActn");
  f.UnomFilter = &SceneRecords.UnomFilter;
  return f;
}

void TKaartVenster::BuildScene(bool bUpdateInterneCoordinaten) {
  const auto vensters = Vensters();
  TKaartNetwerkVenster* voor = vensters.empty() ? nullptr : vensters.front();
  if (voor != OnTopNetwerkform) SpanningsNiveausGezet = false;
  OnTopNetwerkform = voor;
  if (bUpdateInterneCoordinaten && OnTopNetwerkform && OnTopNetwerkform->Netwerk()) {
    ZetInterneCoordinaten(OnTopNetwerkform->Netwerk(), Beeld.CoordSysteem);
    BuildHVDCLinks(*OnTopNetwerkform->Netwerk());
    SpanningsNiveausGezet = false;
  }
  if (!SpanningsNiveausGezet && OnTopNetwerkform)
    SpanningsNiveausGezet = ZetSpanningsNiveaus(OnTopNetwerkform->Netwerk(), SceneRecords.UnomFilter);
  // The pointed circles are swapped to the end of their layer; put them back before the
  // records are made again, and let the pointing index know its scene is new.
  Wijzen.ResetPointedCircles();
  Wijzen.SceneVeranderd();
  SceneRecords.gPointedKnoopCircles = 0;
  BouwNetwerkRecords(*this, vensters);
  FillSceneBuffers(*this);
  BuildVoronoi(*this);
  BuildHeatMap(*this);
  BuildImportOverlays(*this);
  if (Publiek.GPSAan) BuildGPSMarker(*this, Publiek.GPSMarker);  // its place follows the grid
  PQNaSceneBouw(*this);
  // The discharge walls along the measured cable while its film is on.
  if (Film.bOntladingen) BuildDischargeSegments(*this);
  if (Scene) Scene->BuildScene(SceneRecords, Beeld);
}

void TKaartVenster::Render() {
  BouwFrame(*this);
  if (Scene) Scene->Render(SceneRecords, Beeld, MapUnits);
  ZoomStatus();
}

void TKaartVenster::ZoomStatus() const { Status(1, Vertaal("Zoom:  ") + FormatFloatDecimals(1, false, Beeld.zl)); }

// ---- Mouse (the gestures are in kaartmuis.cpp) ----

void TKaartVenster::MouseWheel(int32_t delta) {
  if (bWheel) aWheelDelta += delta;
  else aWheelDelta = delta, bWheel = true;
}

void TKaartVenster::WheelStap(const TMuis& p) {
  bWheel = false;
  const int32_t delta = std::clamp(aWheelDelta, -720, 720);
  for (int i = 0; i < 10; ++i) {
    if (p.Shift) {
      angle_y = std::clamp(angle_y + delta / 120.0 * 0.125 / 10, 0.0, 1.5);
    } else if (p.Ctrl) {
      angle_z -= delta / 120.0 * 0.125 / 10;
      if (angle_z > M_PI) angle_z -= 2 * M_PI;
      if (angle_z < -M_PI) angle_z += 2 * M_PI;
    } else {
      const double d = Beeld.mpix <= 150 ? 720 : 420;
      double mx, my, cx, cy;
      Grondpunt(p.X, p.Y, mx, my);
      Grondpunt(Beeld.Breedte / 2, Beeld.Hoogte / 2, cx, cy);
      const double f0 = (1 - Beeld.zz / 2) * Beeld.mpix;
      SetZoom(delta / d / 10);
      const double f1 = (1 - Beeld.zz / 2) * Beeld.mpix;
      const double e = Beeld.TileSize * Beeld.mpix;
      GotoPosition((1 - f1 / f0) * (mx - cx) / e, (1 - f1 / f0) * (my - cy) / e);
    }
    Render();
  }
}

// ---- From the network windows ----

void TKaartVenster::LinkStationsToNetworks() {
  // Every update links them: each name made absolute once, not once for every pair.
  const std::vector<TStation*> stations = Netlocaties.Getoond();
  std::vector<std::string> sleutels;
  sleutels.reserve(stations.size());
  for (const TStation* s : stations) sleutels.push_back(NetwerkbestandSleutel(s->KnfBestand));
  for (TKaartNetwerkVenster* v : Vensters()) {
    if (!v->Netwerk()) continue;
    const std::string venster = NetwerkbestandSleutel(v->Netwerk()->FileNaam);
    if (venster.empty()) continue;
    for (std::size_t i = 0; i < stations.size(); ++i)
      if (sleutels[i] == venster) stations[i]->NetwerkForm = v;
  }
  if (StationBoomBijwerken) StationBoomBijwerken();
}

void TKaartVenster::DoUpdate(bool bUpdateInterneCoordinaten) {
  if (!Zichtbaar) return;
  // What was pointed may have changed or gone (a calculation, an edit): pointed again at the
  // mouse's next move.
  Wijzen.ClearPointedObjects();
  Wijzen.PointedKnooppunt = nullptr;
  Wijzen.PointedMof = nullptr;
  if (Acties.Aan("MeasureModeSelectActn") && UpdateSelectedLength) UpdateSelectedLength();
  LinkStationsToNetworks();
  UpdateActions();
  BuildScene(bUpdateInterneCoordinaten);
  Render();
}

void TKaartVenster::RemoveNetwork(TKaartNetwerkVenster* venster) {
  SpanningsNiveausGezet = false;
  if (OnTopNetwerkform == venster) OnTopNetwerkform = nullptr;
  Wijzen.Vergeet();  // what is pointed may belong to the closing network
  BuitenKaartGemeld = nullptr;
  SelectedEditKardonObject = nullptr;
  SelectedGeopunt = SelectedGeopuntConnected = nullptr;
  InlusKabel = nullptr;
  InlusKnpt = nullptr;
  // No station keeps the window, also while the map is hidden.
  for (const auto& s : Netlocaties.Stations)
    if (s->NetwerkForm == venster) s->NetwerkForm = nullptr;
  if (StationBoomBijwerken) StationBoomBijwerken();
  // The scene's records may point into the closing window's network.
  if (!Zichtbaar) {
    LeegNetwerkRecords(SceneRecords);
    return;
  }
  UpdateActions();
  BuildScene(false);
  Render();
}

// ---- Commands ----

bool TKaartVenster::LoadNetlocatieFile(std::string bestand, bool zeg) {
  if (AsciiUpperCase(std::filesystem::path(bestand).extension().string()) != ".NLF") {
    if (zeg)
      UI().MessageDlg(Vertaal("Alleen netwerklocatie bestanden (*.nlf) kunnen worden geopend."), TMsgDlgType::mtError,
                      mbCancel);
    return false;
  }
  TNetlocaties nieuw;
  std::string waarom;
  const int32_t n = ReadNetlocaties(nieuw, bestand, &Beeld, &waarom);
  if (n < 1) {
    // Which file, and why: the remembered one may be gone, or named in characters the map's
    // settings could not keep.
    const std::string lead = Vertaal("Geen netlocaties kunnen inlezen");
    if (zeg)
      UI().MessageDlg((waarom.find(bestand) != std::string::npos ? lead + ": " + waarom
                                                                  : lead + " " + Vertaal("uit") + " " + bestand + ": " + waarom) +
                          ".",
                      TMsgDlgType::mtError, mbOK);
    TheNetlocatieBestand.clear();
    UpdateActions();
    if (StationBoomBijwerken) StationBoomBijwerken();
    return false;
  }
  Netlocaties = std::move(nieuw);
  bNetlocatieConfigChanged = false;  // the stations are the file's
  KaartSelectedStation = nullptr;
  LinkStationsToNetworks();
  TheNetlocatieBestand = bestand;
  AddToRecentFiles(Opties.LastBestanden, bestand);
  UpdateActions();
  Render();
  return true;
}

bool TKaartVenster::RecentFileSelected(int32_t index) {
  if (index < 0 || index >= Opties.LastBestanden.Count()) return false;
  const std::string bestand = Opties.LastBestanden[index];
  std::error_code ec;
  if (!std::filesystem::is_regular_file(bestand, ec)) {
    UI().MessageDlg(Vertaal("Bestand bestaat niet of is in gebruik."), TMsgDlgType::mtError, mbCancel);
    return false;
  }
  // Another file replaces the stations: changed ones are saved or let go first.
  return FormCloseQuery() && LoadNetlocatieFile(bestand);
}

bool TKaartVenster::SaveNetlocatieFile(const std::string& bestand, std::string* waarom) {
  const TCodePageWrite geschreven = WriteNetlocaties(Netlocaties, bestand);
  if (!geschreven.Written) {
    if (waarom) *waarom = geschreven.Error;
    return false;
  }
  // The dialog refuses what the file cannot hold; a station from elsewhere is named here.
  const auto station = [this](const TLackingText& t) {
    int32_t n = 0;
    if (!TryParseInt32(t.Key, n) || n < 1 || n > static_cast<int32_t>(Netlocaties.Stations.size())) return std::string();
    const TStation& s = *Netlocaties.Stations[static_cast<std::size_t>(n - 1)];
    return Vertaal("Netlocatie") + " " + s.Omschrijving + " (" + s.Naam + ")";
  };
  if (const std::string melding = LackingCharactersText(bestand, geschreven, station); !melding.empty())
    UI().MessageDlg(melding, TMsgDlgType::mtWarning, mbOK);
  AddToRecentFiles(Opties.LastBestanden, bestand);
  TheNetlocatieBestand = bestand;
  bNetlocatieConfigChanged = false;
  UpdateActions();
  return true;
}

bool TKaartVenster::Uitvoeren(std::string_view actie) {
  const TActieStaat* s = nullptr;
  try {
    s = &Acties[actie];
  } catch (const std::out_of_range&) {
    return false;
  }
  if (!s->Enabled) return false;
  if (actie == "ColorRangeUActn" || actie == "ColorRangeLoadActn") {
    // A radio pair: the one chosen is on, the other off.
    Acties["ColorRangeUActn"].Checked = actie == "ColorRangeUActn";
    Acties["ColorRangeLoadActn"].Checked = actie == "ColorRangeLoadActn";
  } else if (IsStaafModusActie(actie)) {
    // The bar modes are one radio group: the one chosen is checked, the others not.
    KiesStaafModusActie(Acties, actie);
  } else if (IsKaartSchakelActie(actie)) {
    Acties[actie].Checked = !Acties[actie].Checked;
  }
  if (actie == "EditModeActn") Status(2, Acties[actie].Checked ? Vertaal("Edit mode") : std::string());
  const auto vensters = Vensters();
  TKaartNetwerkVenster* voor = vensters.empty() ? nullptr : vensters.front();
  // A view moved by a key or command leaves the mouse where it was, over another place of the
  // map: what was pointed is no longer under it.
  if (actie == "ZoomInActn" || actie == "ZoomOutActn" || actie == "FlatNorthViewActn" ||
      actie == "IncreaseZbaseActn" || actie == "DecreaseZbaseActn")
    Wijzen.ClearPointedObjects();
  if (actie == "ZoomInActn" || actie == "ZoomOutActn") {
    for (int i = 0; i < 10; ++i)
      if (!SetZoom(actie == "ZoomInActn" ? 0.1 : -0.1)) Render();
  } else if (actie == "ZoomNetwerkActn") {
    ZoomNetwerk();
    Render();
  } else if (actie == "ZoomSelectedActn") {
    ZoomSelected();
    Render();
  } else if (actie == "UndoActn" || actie == "RedoActn") {
    if (!voor) return false;
    // A drag undone puts the positions back and leaves the selection as it was (the
    // network window's undo selects what it restored).
    TNetwerk* n = voor->Netwerk();
    const bool sleep = actie == "UndoActn" && n && sleepSessie_ && voor->UndoMarker() == sleepSessie_;
    std::unordered_set<const TKardonObject*> gekozen;
    if (sleep) ElkObject(*n, [&](TKardonObject* o) { if (o->Selected) gekozen.insert(o); });
    actie == "UndoActn" ? voor->MEditUndo() : voor->MEditRedo();
    if (sleep) {
      // Only the objects the network holds now are touched.
      ElkObject(*n, [&](TKardonObject* o) { o->Selected = gekozen.contains(o); });
      sleepSessie_ = nullptr;
      voor->SelectedExternalChanged();
    }
    ZetInterneCoordinaten(voor->Netwerk(), Beeld.CoordSysteem);
    BuildScene(false);
    Render();
  } else if (actie == "PQViewActn" || actie == "PQViewPActn" || actie == "PQViewQActn") {
    // Active and reactive power are one radio group: the one chosen is checked, the other not.
    if (actie != "PQViewActn") {
      Acties[actie].Checked = true;
      Acties[actie == "PQViewPActn" ? "PQViewQActn" : "PQViewPActn"].Checked = false;
    }
    PQViewGewijzigd(*this);
  } else if (actie == "FireWorksActn") {
    StartVuurwerk(*this);
  } else if (actie == "BeeldOpslaanActn") {
    TFileChoice keuze;
    keuze.DefaultExt = "bmp";
    keuze.Filter = Vertaal("BMP bestand (*.bmp)|*.bmp");
    keuze.Title = Vertaal("Beeld opslaan");
    std::string pad;
    if (!UI().ChooseSaveFile(keuze, pad)) return true;
    // A picture that could not be taken is said as well as one that could not be written, with
    // the writer's cause of the latter.
    std::string oorzaak;
    if (Scene && Scene->SlaBeeldOp(pad, oorzaak))
      UI().MessageDlg(Vertaal("De afbeelding is opgeslagen."), TMsgDlgType::mtInformation, mbOK);
    else if (oorzaak.empty())
      UI().MessageDlg(Vertaal("Fout bij het opslaan van de afbeelding."), TMsgDlgType::mtError, mbOK);
    else
      UI().MessageDlg(Vertaal("Fout bij het opslaan van de afbeelding") + " " + pad + ": " + oorzaak,
                      TMsgDlgType::mtError, mbOK);
  } else if (actie == "SelectionOnlyActn" || actie == "ActiveTabsheetActn" || actie == "FilterUnomActn" ||
             actie == "EditModeActn" || actie == "DrieDgrafiekActn" || actie == "ColorRangeActn" ||
             actie == "CalcResultActn" ||
             actie == "VlakkenActn" || actie == "HeatMapActn" ||
             // the bar modes without side-panel controls of their own
             actie == "NumbCustActn" || actie == "PIRActn" || actie == "HalvorLoadGenActn" ||
             actie == "HalvorAreaLoadGenActn") {
    BuildScene(false);
    Render();
  } else if (actie == "PatroonViewActn") {
    // The two films are exclusive: the discharge film stops and frees its data.
    if (Acties["PatroonViewActn"].Checked && Acties["OntladingsViewActn"].Checked) {
      Acties["OntladingsViewActn"].Checked = false;
      OntladingsViewActnExecute(*this);
    }
    ZetPatroonFilm(*this, Acties["PatroonViewActn"].Checked);
  } else if (actie == "OntladingsViewActn") {
    OntladingsViewActnExecute(*this);
  } else if (actie == "SetFilterUnomActn") {
    std::vector<TUnomFilterRij> rijen = UnomFilterSetup(SceneRecords.UnomFilter);
    if (ToonUnomFilter && ToonUnomFilter(rijen)) {
      UnomFilterZet(SceneRecords.UnomFilter, UnomFilterGetOut(rijen));
      Acties["FilterUnomActn"].Checked = true;  // the levels set are the filter in force
      BuildScene(false);
      Render();
    }
  } else if (actie == "RedrawMapActn") {
    ResetTileGrid();
    Render();
  } else if (actie == "CloseActn") {
    // Changed stations are saved or let go first; Cancel, or a save that failed, keeps them.
    if (!FormCloseQuery()) return true;
    Netlocaties.Stations.clear();
    KaartSelectedStation = nullptr;
    Wijzen.nPointedStation = -1;
    TheNetlocatieBestand.clear();
    bNetlocatieConfigChanged = false;
    if (StationBoomBijwerken) StationBoomBijwerken();
    Render();
  } else if (actie == "SaveActn" || actie == "SaveAsActn") {
    std::string pad = TheNetlocatieBestand;
    if (actie == "SaveAsActn" || pad.empty()) {
      TFileChoice keuze = NetlocatieKeuze("Netlocatiebestand opslaan");
      if (actie == "SaveAsActn" && !pad.empty()) {
        keuze.InitialDir = std::filesystem::path(pad).parent_path().string();
        keuze.FileName = std::filesystem::path(pad).filename().string();
      }
      if (!UI().ChooseSaveFile(keuze, pad)) pad.clear();
    }
    std::string waarom;
    if (!pad.empty() && !SaveNetlocatieFile(pad, &waarom))
      UI().MessageDlg(NetlocatieSchrijfFout(pad, waarom) + ".", TMsgDlgType::mtError, mbOK);
  } else if (actie == "FileOpen1") {
    TFileChoice keuze = NetlocatieKeuze("Open netlocatiebestand");
    std::vector<std::string> paden;
    if (UI().ChooseOpenFile(keuze, paden) && !paden.empty() && FormCloseQuery()) LoadNetlocatieFile(paden.front());
  } else if (actie == "ReturnKardonActn") {
    if (ToonHoofdvenster) ToonHoofdvenster();  // back to the schematic editor: the main window
  } else if (!CameraCommando(*this, actie)) {
    VensterCommando(actie);
  }
  UpdateActions();
  return true;
}

}  // namespace wexa
