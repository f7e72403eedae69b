// The map window's logic: the view over the tile grid (zoom, pan, the grid itself), the
// mouse gestures on plain events (pan, click, the geographic drag of a node or house
// connection under one undo session), the updates from the network windows, the net
// locations and the window's commands. No widgets: the window shows what this holds, draws
// through the scene port and asks the user through the user-interface port.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/windows/map/kaartaanraak.h"
#include "core/windows/map/kaartacties.h"
#include "core/windows/map/kaartcameracommandos.h"
#include "core/windows/map/kaartfilm.h"
#include "core/windows/map/kaarteenheden.h"
#include "core/windows/map/kaartpaneel.h"
#include "core/windows/map/kaartpubliek.h"
#include "core/windows/map/kaartroute.h"
#include "core/windows/map/kaartwijzen.h"
#include "core/windows/map/netlocatiedialoog.h"
#include "core/windows/map/netlocaties.h"
#include "core/windows/map/overlays.h"
#include "core/windows/map/pqanimatie.h"
#include "core/windows/map/unomfilter.h"
#include "core/windows/map/scenebouw.h"
#include "core/windows/map/scenerecords.h"
#include "core/windows/map/waaiervuurwerk.h"
#include "core/windows/map/zichtbaarheid.h"
#include "core/windows/network/muis.h"

namespace wexa {

struct TRZOptions;
struct TNetwerk;
struct TKardonObject;
class TKaartNetwerkVenster;
class TScenePoort;
class TDienstWerker;

struct TMuis : TToetsen {
  int32_t X = 0, Y = 0;
  TMuisKnop Knop = TMuisKnop::Links;
};

// A popup menu the window shows at a paint-box point: its items by name, in order.
struct TKaartMenuItem {
  std::string Naam, Caption;
  bool Visible = true, Enabled = true;
};
struct TKaartPopup {
  std::string Menu;  // "PopupMenu2" (edit), "PopupMenu3" (background)
  int32_t X = 0, Y = 0;
  bool Boom = false;  // asked for on the net-location tree: shown at the mouse, not at X, Y
  std::vector<TKaartMenuItem> Items;
  TKaartMenuItem& operator[](std::string_view naam);  // an unknown name throws std::out_of_range
  const TKaartMenuItem& operator[](std::string_view naam) const;
};

// The settings whose change the window acts on after the options dialog.
struct TOptieStand {
  std::string MapTileCache;
  int32_t CoordSysteem, AntiAliasingLevel;
  bool Fog;
  int32_t FogMode;
  uint32_t InactiefNetKleur;
  bool KaderVlak;
  uint32_t KaderVlakKleur;
  int32_t WGS84MapStyle;
  std::string WMSLayer, CycloMediaServerURL, CycloMediaUserName, CycloMediaPassword;
};
TOptieStand OptieStand(const TRZOptions& opties);

class TKaartVenster {
 public:
  explicit TKaartVenster(TRZOptions& opties);
  TKaartVenster(const TKaartVenster&) = delete;
  TKaartVenster& operator=(const TKaartVenster&) = delete;

  // ---- What the window is given ----
  // The open network windows, the front one first.
  std::function<std::vector<TKaartNetwerkVenster*>()> NetwerkVensters;
  TScenePoort* Scene = nullptr;
  std::function<void(int32_t panel, const std::string& tekst)> StatusPanel;
  // The grid was laid out anew or moved: the tiles of its units are wanted.
  std::function<void()> TegelsNodig;
  // The 3D view's ground point under a pixel; unset, the flat view's.
  std::function<void(double sx, double sy, double& x, double& y)> ScreenToGround;
  // A network file to open in a new network window (net locations); the window or nullptr.
  std::function<TKaartNetwerkVenster*(const std::string& bestand)> OpenNetwerk;
  std::function<void(TKaartNetwerkVenster*)> SluitNetwerk;
  // A popup menu to show; the window calls PopupKeuze with the item chosen.
  std::function<void(const TKaartPopup&)> ToonPopup;
  // A route point inserted into or deleted from the object's route at a paint-box point;
  // true when the route changed (the scene's route-point editing).
  std::function<bool(TKardonObject*, double sx, double sy)> InsertRoutePoint, DeleteRoutePoint;
  // Shows the voltage filter dialog modally over its rows; true for OK.
  std::function<bool(std::vector<TUnomFilterRij>&)> ToonUnomFilter;
  // Shows the net-location dialog modally; true for OK (the dialog's OK check passed).
  std::function<bool(TNetlocatieDialoog&)> ToonNetlocatieDialoog;
  // The lengths of the selected objects summed anew (measure-select mode).
  std::function<void()> UpdateSelectedLength;
  // The window's own commands: the help pages, closing the window, the options dialog (true
  // for OK), and the side panel showing the settings anew.
  std::function<void()> ToonHelp, Sluiten, PaneelBijwerken;
  std::function<bool()> ToonOpties;
  // The 3D view made anew (its multisampling and fog are taken when it is made); the photo
  // service's failures forgotten (another service was set).
  std::function<void()> HerstelBeeld, FotosOpnieuw;
  // The main window activated and given the focus ("Schema editor").
  std::function<void()> ToonHoofdvenster;
  // The net-location tree shown anew from the stations (after a load, an edit, a network
  // opened or closed).
  std::function<void()> StationBoomBijwerken;
  // The location search (its dialog and the geocoding service); unset, "Locatie" stays greyed.
  std::function<void()> ToonZoeken;
  // Measuring and routes (kaartroute.cpp): the paint box's cursor, the worker the routing
  // requests run on (unset: they run on the calling thread), and the round trip along the
  // selected nodes of the front network from a start point (national-grid metres), with its
  // progress, Cancel and table; nullopt when there is none.
  std::function<void(TKaartCursor)> ZetCursor;
  std::function<TDienstWerker*()> Diensten;
  std::function<std::optional<std::vector<TTourPunt>>(double x, double y)> PlanTour;

  // ---- Lifecycle ----
  // Reads the settings (once per opening), lays out the tile scheme and bounds, the cache
  // folders and the last net-location file. tempMap ends in "/".
  bool SetUp(const std::string& tempMap);
  // Shown: the internal coordinates of every network, the grid and the view on the front network.
  void FormShow(int32_t breedte, int32_t hoogte);
  // Asks to save changed net locations; false keeps the window open. A save that fails says
  // why and asks whether to go on without saving (true) or stay (false).
  bool FormCloseQuery();
  // Hidden: the scene emptied, the settings written (a failure is said).
  void FormClose(const std::string& werkmap);
  void Resize(int32_t breedte, int32_t hoogte);

  // ---- State ----
  TRZOptions& Opties;
  TKaartBeeld Beeld;
  std::vector<TMapUnit> MapUnits;
  std::vector<TMapUnitIndex> MapUnitIndexes;
  TKaartScene SceneRecords;
  TSceneStaat SceneStaat;
  TKaartActies Acties;
  bool AlreadySetup = false;
  bool Zichtbaar = false;
  bool FalkMapAvailable = false, FotoTilesAvailable = false;
  TWMSOverlayList WMSOverlayList;  // the WMS layers over the map, in panel order
  double xx = 0, yy = 0, zz_prev = 0, angle_y = 0, angle_z = 0;
  int32_t MapFirstIndexX = 0, MapFirstIndexY = 0;
  double TileMapXmin = 0, TileMapXmax = 0, TileMapYmin = 0, TileMapYmax = 0;
  int32_t XTileMid = 0, YTileMid = 0, XTileL = 0, XTileR = 0, YTileT = 0, YTileB = 0;
  bool bFoto10 = false, bFoto50 = false, bFotosThisZoomlevel = false;
  int32_t TrackBarBolletjes = 50;
  TKaartNetwerkVenster* OnTopNetwerkform = nullptr;
  std::array<TUnomFilterItem, 51>& UnomFilter = SceneRecords.UnomFilter;
  // The KML overlays over the map, in drawing order.
  TKMLOverlayList KMLOverlayList;
  // The coordinate system of what the last showing left in map coordinates (-1 before any).
  int32_t GetoondSysteem = -1;
  TKaartFilm Film;        // the films and their play control
  bool LockTouch = false;  // touch input locked: the frame shows blue
  int32_t MuisX = -1, MuisY = -1;  // the mouse over the view, -1 when it is not
  TAanraakStaat Aanraak;           // the touch gestures in progress
  bool SpanningsNiveausGezet = false;
  // The network last told that the map cannot place its coordinates (once per showing).
  const TNetwerk* BuitenKaartGemeld = nullptr;
  TKaartPaneel Paneel;  // the side panel's sliders and swatches
  TKaartRoute Route;    // the measured lines' length and the planned routes
  // The camera commands: the flat north-up animation and the hooks it needs.
  TCameraStaat Camera;

  // Gesture flags.
  int32_t MouseOrgX = 0, MouseOrgY = 0, MouseMoveX = 0, MouseMoveY = 0;
  bool bStartDragMap = false, bDraggingMap = false;
  bool bStartSelectionRectangle = false, bDrawSelectionRectangle = false;
  bool bStartSelectionCircle = false, bDrawSelectionCircle = false;
  bool bStartDragStation = false, bDraggingStation = false;
  bool bStartDragKardonObject = false, bDraggingKardonObject = false;
  bool bWheel = false;
  int32_t aWheelDelta = 0;
  bool bStartDragGeopunt = false, bDraggingGeopunt = false, bClickedGeopunt = false;
  double CircleRadius = 0;
  int32_t MouseRightDownX = 0, MouseRightDownY = 0;
  TKardonObject* SelectedEditKardonObject = nullptr;
  TGeoPunt* SelectedGeopunt = nullptr;
  TGeoPunt* SelectedGeopuntConnected = nullptr;
  TKabel* InlusKabel = nullptr;
  TKnooppunt* InlusKnpt = nullptr;
  double InlusGX = 0, InLusGY = 0;
  TStation* KaartSelectedStation = nullptr;
  int32_t Klikken = 0;  // releases taken as clicks

  // ---- Edit-mode commands (kaartbewerkcommandos.cpp) ----
  double LastUnom = 0;  // the nominal voltage of the last node made here; the next one starts with it
  // The worker that runs the commands' service calls off this thread; unset, they run here.
  std::function<TDienstWerker*()> DienstWerker;

  // ---- Overlays panel (overlaypaneel.cpp) ----
  // The overlay editor, shown modally for exactly one of the two; true for OK.
  std::function<bool(TKMLOverlay*, TWMSOverlay*)> ToonLayerEdit;
  // The panel's tree shown anew from the overlay lists.
  std::function<void()> OverlayBoomBijwerken;
  // Overlays of the settings whose files could not be read at the show, with their places among
  // the settings' entries: kept and written back at the close.
  TKMLOverlayList KMLNietGeladen;
  std::vector<std::size_t> KMLNietGeladenPlaats;

  // ---- Display operations for other windows (kaartpubliek.cpp) ----
  TKaartPubliek Publiek;

  // Net locations.
  TNetlocaties Netlocaties;
  std::string TheNetlocatieBestand;
  bool bNetlocatieConfigChanged = false;
  // The remembered file that gave no stations at an opening of the window, said then: the next
  // openings try it without a word, until it gives them.
  std::string NetlocatiesNietGelezen;

  // ---- The view ----
  void UpdateActions();
  bool SetZoom(double stap);
  void GotoPosition(double dx, double dy);
  void ResetTileGrid();
  void ZoomToBox(double xmin, double xmax, double ymin, double ymax);
  void ZoomNetwerk();   // the front network's shown objects
  // The shown, placed objects of one sheet of a network window (the sheet of that name, else
  // its active one); without a window the default view.
  void ZoomToNetworkSheet(TKaartNetwerkVenster* venster, const std::string& bladNaam);
  void ZoomSelected();  // its selected shown objects
  // Says once per showing that the network's coordinates lie where the map cannot place them.
  void MeldBuitenKaart(const TNetwerk& net);
  void Grondpunt(double sx, double sy, double& x, double& y) const;
  // The zoom level in force and whether it can go further.
  bool KanInzoomen() const;
  // The continuous zoom level (the scale bar's).
  double ZlCont() const;
  // The node pick radius in ground units; loslaten: the release's (click tests).
  double PickRadius(bool loslaten) const;
  // The index among the shown stations of the one whose marker holds a ground point (the
  // last one wins), or -1.
  int32_t StationOnder(double gx, double gy) const;

  // ---- Mouse ----
  TKaartWijzen Wijzen{*this};
  TVuurwerk Vuurwerk;
  TPQAnimatie PQAnimatie;
  void MouseDown(const TMuis& m);
  void MouseMove(const TMuis& m);
  void MouseUp(const TMuis& m);
  // The mouse left the view: nothing is pointed any more (a Ctrl list that shows stays).
  void MouseLeave();
  // Collected notches (the window's timer ends the collection and calls WheelStap).
  void MouseWheel(int32_t delta);
  void WheelStap(const TMuis& positie);

  // ---- From the network windows ----
  void DoUpdate(bool bUpdateInterneCoordinaten);
  void RemoveNetwork(TKaartNetwerkVenster* venster);

  // ---- Scene ----
  void BuildScene(bool bUpdateInterneCoordinaten);
  void Render();
  TZichtFilter Filter() const;

  // ---- Commands ----
  // Runs an action's handler (a checking action has toggled its mark first); false for an
  // action that is off or unknown.
  bool Uitvoeren(std::string_view actie);
  // A popup item chosen; false for one whose command this window does not have.
  bool PopupKeuze(std::string_view item);
  static bool PopupCommandoGebouwd(std::string_view item);
  // The commands beyond the view and the files (kaartcommandos.cpp): default settings, help,
  // options, exit, the layers that only rebuild the scene; false when none ran.
  bool VensterCommando(std::string_view actie);
  // What the options dialog changed takes effect (oud: the settings before it).
  void OptiesGewijzigd(const TOptieStand& oud);
  // The object dialog of a right click: the details window first in result mode (without Ctrl).
  void OpenObjectDialoog(TKardonObject* object, bool ctrl);
  // The path is taken by value: callers pass an entry of the recent list, which the load
  // reorders. When the file gives no stations, the user is told which and why, unless zeg is
  // false.
  bool LoadNetlocatieFile(std::string bestand, bool zeg = true);
  // A file of the recent list chosen (0 = the oldest): loaded when it exists, else said.
  bool RecentFileSelected(int32_t index);
  // Writes the stations into the file, says what it holds otherwise than given, and makes it
  // the current file; false when it could not be written, why then in waarom (when given).
  bool SaveNetlocatieFile(const std::string& bestand, std::string* waarom = nullptr);

 private:
  TKardonObject* ZoekObject(double gx, double gy, bool ookAansluitingen) const;
  void DragKardonObject(double gx, double gy);
  void DragGeoPoint(double gx, double gy);
  void DragMap(int32_t x, int32_t y);
  void EditPress(const TMuis& m, double gx, double gy);
  void EditPopup(const TMuis& m, double gx, double gy);
  void RubberBand(const TMuis& m);
  bool RubberBandRelease(const TMuis& m);
  // The click release: the four tests, the object dialogs and the background popup; true
  // when the selection changed.
  bool Klik(const TMuis& m);
  bool ClickNodeCircles(const TMuis& m, double gx, double gy, double sx, double sy, bool& gewijzigd);
  bool ClickBranchLines(const TMuis& m, double sx, double sy, bool& gewijzigd);
  bool ClickHouseConnections(const TMuis& m, double gx, double gy, bool& gewijzigd);
  bool ClickFrames(const TMuis& m, double gx, double gy, bool& gewijzigd);
  // The undo session of an edit press: opened once, just before the first drag step writes.
  bool OpenGeoSessie();
  void Status(int32_t panel, const std::string& tekst) const;
  void ZoomStatus() const;  // status panel 1: the zoom level
  void ZetEenheid(TMapUnit& u, int32_t kolom, int32_t rij);
  // The storage index of the unit at grid column c, row r (the grid is a ring).
  int32_t EenheidIndex(int32_t c, int32_t r) const;
  void HerplaatsKolom(int32_t kolom);
  void HerplaatsRij(int32_t rij);
  void ZichtbareRechthoek();
  double rasterOrgX_ = 0, rasterOrgY_ = 0;  // national grid: the tile corner of the last layout
  void LinkStationsToNetworks();
  std::vector<TKaartNetwerkVenster*> Vensters() const;
  bool sessieOpen_ = false;  // the geographic undo session of the current drag
  const void* sleepSessie_ = nullptr;  // the undo session the last drag opened
};

}  // namespace wexa
