// The network window's logic: one open network with its active sheet, display settings,
// edit and result mode, undo lists, selection history, mouse state and file lock; the state
// dispatcher NetworkChanged through which every command reports what it changed; the sheet
// view (zoom, scroll, tabs) and its drawing on a canvas; the mouse, keys and wheel; the file,
// calculation and editing commands. No widget: the host is reached through TVensterOmgeving
// and a person through the user-interface port, so every command runs in tests.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/windows/network/muis.h"
#include "core/windows/main/bureaubladbestand.h"
#include "core/editing/undo.h"
#include "core/model/berekening.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "core/windows/network/combidiensten.h"
#include "core/windows/network/netwerkdialogen.h"
#include "core/windows/network/netwerktools.h"
#include "core/windows/network/resultaatdiensten.h"
#include "core/windows/network/vensterdiensten.h"

namespace wexa {

class TTextLayouts;

class TCanvas;
class TStringList;
struct TFd;
struct TView;
struct TSelectie;
struct TLF9Control;
struct TKRTControl;
struct TWexaControl;
struct TSVControl;
struct TLSControl;
struct THarmLFControl;
struct TBetrouwbaarheidControl;
struct TCalculationOptions;
struct TRunRegels;
struct TKabel;
struct TSchaalFactoren;
struct TSelectieTelling;

enum TPaintmode : uint8_t { pmGeen, pmRectSelect, pmRectZoom, pmSleep, pmSize, pmWachtOpRectZoom, pmPan };
enum TSizeCoordinaat : uint8_t { X1, Y1, X2, Y2 };
enum TNetwerkMode : uint8_t { nmEdit, nmResult };

// Mouse buttons and the keys held with them.

// Keys the window handles.
enum class TToets : uint8_t {
  F5, Cijfer1, Cijfer2, Cijfer3, Cijfer4, PageUp, PageDown, Omhoog, Omlaag, Links, Rechts, Min, Is, Nul, Anders
};

// The status panels the window fills.
inline constexpr int32_t PanelCoordinaten = 0;
inline constexpr int32_t PanelZoom = 1;
inline constexpr int32_t PanelMuis = 4;
inline constexpr int32_t PanelSelectie = 5;

// The text of the selected cable and house-connection lengths: "120 m kabel en 35 m
// aansluitkabel van 3 aansluitingen geselecteerd op dit blad"; empty when both are 0.
std::string SelectedLengthsText(double kabel, double aansluiting, int32_t aantal);

// The items of the drawing's context menu on empty space, as action names of the shared
// catalogue, each shown when its action is visible and enabled in the state; an empty name
// separates groups (never first, last or twice in a row).
std::vector<std::string> DrawingMenuActions(const TActieStaatSet& staat);

// The zoom as shown in the status bar: one decimal below 1 %, else none, then " %".
std::string ZoomPercentageText(double z);
// What the status bar says of a finished layout of the shown sheet with so many blocks away from
// their objects (their names as their first lines), for as long as they stand so: how many, and
// that scaling the drawing or showing fewer values gives them room; empty for none.
std::string TextsAwayText(int32_t away);

// One printed page: a sheet in edit mode (bGeen) or showing a kind of results, whole or only
// its selected objects.
struct TAfdrukPagina {
  TSheet* Sheet = nullptr;
  TBerekening Resultaat = bGeen;
  bool HeleBlad = true;
  friend bool operator==(const TAfdrukPagina&, const TAfdrukPagina&) = default;
};

// Where selection commands act by the options: 0 the active sheet, 1 every sheet.
int32_t SelecteerScope();

// Counts a busy span of the window (a run, a print job), so that nothing else touches the
// network meanwhile.
struct TBezigTeller {
  explicit TBezigTeller(int32_t& n) : n_(n) { ++n_; }
  ~TBezigTeller() { --n_; }
  TBezigTeller(const TBezigTeller&) = delete;
  TBezigTeller& operator=(const TBezigTeller&) = delete;
  int32_t& n_;
};

class TNetwerkVenster : public TNetwerkVensterPoort {
 public:
  TNetwerkVenster();
  ~TNetwerkVenster() override;
  TNetwerkVenster(const TNetwerkVenster&) = delete;
  TNetwerkVenster& operator=(const TNetwerkVenster&) = delete;

  TVensterOmgeving Omgeving;
  TBladDiensten Blad;
  TEigenschapDialogen Dialogen;
  TRekenDiensten Rekenen;
  TAfdrukDiensten Afdruk;

  // ---- The main window's interface ----
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  bool MOpenNetwerk(const std::string& fileName, int32_t meldingen) override;
  void InitNieuwNetwerk() override;
  // The network the new-network wizard describes (the main window's import after the wizard),
  // with the options' currency and default growths and profiles, as a new network gets them.
  void ImportWizard();
  void NieuwNetwerkOpzet();
  bool CloseQuery() override;
  // The last close question was answered so that the window may close, and nothing changed
  // since: closing the widget then asks no second time.
  bool SluitenGoedgekeurd() const { return sluitenGoedgekeurd_; }
  void OptiesBigChanged() override;
  void OptiesLittleChanged() override;
  void ViewsChanged() override;
  void FormActivate() override;
  void RibbonStaat(TActieStaatSet& staat) const override;
  void Commando(const TNetwerkOpdracht& opdracht) override;
  TNetwerk* Netwerk() override { return netwerk_; }
  int32_t NotDeletedSheets() const override;
  bool SomeSelected() const override;
  TZoomBron ZoomBron() const override;
  bool PaginaDraaien(bool scherm, int32_t breedte, int32_t hoogte, int32_t dpiY) const override;
  // Something is selected on the active sheet, or with heleNetwerk on any sheet.
  bool IetsGeselecteerd(bool heleNetwerk) const;
  // A copy of the window's display settings (the map window's scenes are built with them).
  RDisplay GetDisplay() const { return Display; }

  const TNetwerk& Net() const { return *netwerk_; }
  // Whether the window carries out a command (the others wait for their subsystems).
  static bool Uitgevoerd(TNetwerkCommando commando);

  // ---- State (10.101) ----
  void NetworkChanged(uint8_t code);
  void ShowSelectedLengths();
  void MEditMode();
  void MResultMode();
  void SetWexaView(TWexaView view);
  void MViewTransportView();
  void MViewDistributieView();
  void MViewLaagspanningsView();
  void MViewView(int32_t nummer);
  // Closing: the lock released, the lists and the network freed (the destructor calls it).
  void FormDestroy();

  TNetwerkMode NetwerkMode = nmEdit;
  TBerekening ActiveBerekening = bLS;
  TBerekening ActiveResultaat = bGeen;
  TWexaView WexaView = gvL;
  TView* View = nullptr;
  RDisplay Display{};
  TSheet* ActiveSheet = nullptr;
  bool Modified = false;
  bool BackupModified = false;
  bool NetwerkBewaard = false;
  int32_t NFProtection = 0;
  double LastUnom = 0;
  bool OpeningNetwork = false;
  bool CombiBerekend = false, CombiWexaBerekend = false, CombiKRTBerekend = false, CombiSVBerekend = false;
  std::string LastMacroFileName;
  int32_t LastZoomedObjectIndex = 0;
  TUndoList UndoSessions, RedoSessions;
  std::vector<TSelectie*> GeselecteerdHistorie;  // owned

  // ---- Command helpers (10.106) ----
  bool EditBlockedInResultMode();
  void SelectedChanged(bool addToHistory, bool noMapUpdate);

  // ---- Sheet view (10.102) ----
  void SetDrawingSize(int32_t width, int32_t height);
  int32_t DrawingWidth() const { return width_; }
  int32_t DrawingHeight() const { return height_; }
  // Paints the active sheet on the canvas (the host calls it from its paint event).
  void DrawNetwork(TCanvas& canvas);
  // Asks the host to paint.
  void DrawNetwork();
  // Called on the window's thread when a finished layout of the texts waits to be drawn (the
  // host, told by TekstenKlaar): a fit made while the texts were being laid out is made again
  // where nobody has moved the view since.
  void TekstenGereed();
  void ZoomChanged();
  void ZoomBy(double factor);
  void ZoomAboutPoint(int32_t x, int32_t y, double factor);
  void ZoomToRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void ZoomToExtent(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cx, int32_t cy);
  void SetViewport(int32_t mx, int32_t my, double zoom);
  void DefaultViewport();
  void ScrollHorizontal(int32_t pixels);
  void ScrollVertical(int32_t pixels);
  void ScrollBy(int32_t dx, int32_t dy);
  void MZoomIn();
  void MZoomOut();
  void MZoomCorner(int32_t corner);
  // The whole sheet, or its selection, fitted into the window, with the texts as the screen
  // shows them now; fitted again when their finished layout arrives (TekstenGereed) while
  // nobody has moved the view since.
  void MZoomFull();
  void MZoomWindow();
  void MZoomGeselecteerd();
  void MZoomVolgendGeselecteerd();
  void MZoomGeselecteerdVolgendeBlad();
  TPoint WorldPoint(int32_t x, int32_t y) const;
  // The pixel of the sheet origin in the window for the active sheet's centre and zoom.
  TPoint SheetOffset() const;

  // The sheet tabs: the sheets shown, in order, and the selected one (-1 none).
  const std::vector<TSheet*>& Tabs() const { return tabs_; }
  int32_t TabIndex() const { return tabIndex_; }
  void FillSheetTabs();
  void RefreshSheetTabs();
  void AddNewSheet();
  void SelectTab(int32_t index);  // selects the tab and runs TabControlChange
  void TabControlChange();
  void ShowSheet(TSheet* sheet);
  void ShowSheetByName(const std::string& name);
  void MoveSheetTab(int32_t direction);
  // The sheets on which objects of the active sheet also appear (at most 20).
  std::vector<TSheet*> RelatedSheets() const;

  // ---- Mouse, keys and wheel (10.103, 10.104) ----
  void FormMouseDown(TMuisKnop knop, TToetsen toetsen, int32_t x, int32_t y);
  void FormMouseMove(TToetsen toetsen, int32_t x, int32_t y);
  void FormMouseUp(TMuisKnop knop, TToetsen toetsen, int32_t x, int32_t y);
  bool FormKeyDown(TToets toets, TToetsen toetsen);
  bool FormMouseWheel(TToetsen toetsen, int32_t wheelDelta, int32_t x, int32_t y);
  // One tick of the border-scroll timer while a drag holds the pointer at the border.
  void BorderScrollTick();
  void ZoomGesture(double x, double y, double afstand, bool begin);
  void PanGesture(int32_t x, int32_t y, bool begin);
  TPaintmode Paintmode = pmGeen;
  bool Moved = false;
  TPoint MouseLeftDown{}, MouseRightDown{}, WorldMouseLeftDown{}, WorldMouseRightDown{}, ScreenPunt{}, WorldPunt{};
  int8_t HorizontalBorderScrolling = 0, VerticalBorderScrolling = 0;
  THitInfo Active;
  TKardonObject* HintedKardonObject = nullptr;
  // The rubber band of a rectangle selection or zoom, in pixels, while it is shown.
  bool RubberBand(TRect& r) const;

  // ---- Files (10.110) ----
  void MShowNetwerk(TNetwerk& netwerk, const std::string& caption);
  void MBewaarNetwerk();
  void MBewaarAlsNetwerk();
  // The backup timer: its interval in ms (0: off), and one tick.
  int32_t BackupIntervalMs() const;
  void BackupTimerTimer();
  // The copy this window writes: the first backup name of its network, or a further one when
  // a copy of another run of the program (left by a crash, or another window's) holds it.
  std::string BackupFileName() const;

  // ---- Calculations (10.112) ----
  void MLF9Berekening(bool quickStart);
  void DoLF9Berekening(TLF9Control control, TCalculationOptions options);
  void MLastBerekening();
  void MKortsluitBerekening(bool quickStart);
  void DoKortsluitBerekening(TKRTControl control, TCalculationOptions options);
  void MWexaBerekening(bool quickStart);
  void DoWexaBerekening(TWexaControl control, TCalculationOptions options);
  void MSpanningsVastheidBerekening(bool quickStart);
  void DoSpanningsVastheidBerekening(TSVControl control, TCalculationOptions options);
  void MNetbelastingsBerekening(bool quickStart);
  void DoNetbelastingsBerekening(TLSControl control, TCalculationOptions options);
  void MHarmonischen9Berekening(bool quickStart);
  void DoHarmonischen9Berekening(THarmLFControl control, TCalculationOptions options);
  void MFlikkerBerekening();
  void DoFlikkerBerekening(TCalculationOptions options);
  void MBetrouwbaarheidsBerekening(bool quickStart);
  void DoBetrouwbaarheidsBerekening(TBetrouwbaarheidControl control, TCalculationOptions options);
  void MNettoets();
  void DoNettoets(std::string ean, std::string aansluitwaarde, bool opwekking, TCalculationOptions options);
  // A run is busy: no edit, run, backup or monitor tick may touch the network meanwhile.
  bool Rekent() const { return rekent_ > 0; }

  // ---- Editing ----
  void MNieuwKnooppunt(bool linkerKnop);
  void MNieuwTak(uint8_t soort);
  void MNieuwElement(uint8_t soort, bool linkerKnop);
  void MNieuwTekst(bool linkerKnop);
  // A measuring field, load switch, fuse or breaker in the selected field (a measuring field
  // also on one selected node or element).
  void MNieuwSecundair(uint8_t soort);
  void MNieuwKader(bool linkerKnop);
  void MNieuwLegenda(bool linkerKnop);
  // 1 deletes, 2 cuts (the same, worded as a cut).
  void MEditVerwijderGeselecteerd(int32_t verwijderenOfKnippen = 1);
  // The selection of the active sheet into the program's clipboard (and its picture onto the
  // system clipboard); cut deletes it afterwards; paste puts the clipboard's content at the
  // last left (0) or right (1) click, attached to the selected nodes or field.
  void MEditCopy();
  void MEditCut();
  void MEditPaste(int32_t knop);
  void MEditUndo(int32_t tot);
  void MEditRedo(int32_t tot);
  void MEditSplitsen();
  void MEditSamenvoegen();
  void MSelecteerAlles();
  void MSelecteerInverse();
  void MDeSelecteerObject();
  // The parts no feeding reaches, the meshes, the groups of the selection, the route between
  // two selected nodes or elements, and the route from one to its feeding.
  void MSelecteerEiland();
  void MSelecteerMaas();
  void MSelecteerGroep();
  void MSelecteerRoute();
  void MSelecteerVoedingsRoute();
  // The selected nodes on one line (1 horizontal, 2 vertical); the selection's default
  // layout (1: shapes and places too, 0: only its texts).
  void MEditUitlijnen(int32_t richting);
  void MEditHerplaats(int32_t alles);
  // The objects per kind and sheet in the table window.
  void MInfoNetwerk();
  // A bend on the segment of the branch or frame at the last left click, on the grid.
  void MEditKnik();
  // Which of these commands have something to start from: the group a selection, the route two
  // selected nodes or elements, the feeding route one, the bend a segment at the last click.
  void SelectieCommandoStaat(TActieStaatSet& staat) const;
  // The network report: with quickStart by the report last chosen, else by one the user
  // picks, after the report options dialog; to text, a document or a workbook.
  void MRapporteerNetwerk(bool quickStart);

  // ---- Property dialogs ----
  // The dialog step of the object's kind (Dialogen.EditObject with what the window does
  // around it); verbindingen tells the caller to send code 8 rather than 6.
  TModalResult DialoogStap(TKardonObject& object, TKardonObjectPresentatie* p, bool editable, bool& verbindingen);
  // The property dialog of one object on a presentation: with its own undo session when
  // addUndoSessie, the change code and redraw on OK; true when the user confirmed.
  bool EditOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* p, bool addUndoSessie, bool editable);
  // One dialog after another for the selected objects drawn on the active sheet, in one
  // undo session.
  void MEditParameters();
  // A double click of the left button: the property dialog of the object under the pointer.
  void FormDblClick(TToetsen toetsen, int32_t x, int32_t y);

  // ---- Printing and PDF ----
  // The edit mode of every sheet that is not deleted, then the same for each kind of result
  // the network holds.
  std::vector<TAfdrukPagina> PdfPaginas() const;
  // Sheets van..tot (numbered from 1 over those not deleted), or the active sheet for 0, 0,
  // in the mode shown.
  std::vector<TAfdrukPagina> PrintPaginas(int32_t van, int32_t tot, bool heleBlad) const;
  // Paints one page of breedte x hoogte device pixels at dpi, switching the mode it shows.
  void TekenPagina(TCanvas& canvas, const TAfdrukPagina& pagina, int32_t breedte, int32_t hoogte, int32_t dpi,
                   bool kleur);
  void MPDFNetwerk();
  // Prints the pages on the printer the main window's dialog chose; without quickStart the
  // footer's extra comment is asked first when the footer shows it.
  void MPlotNetwerk(void* printer, int32_t van, int32_t tot, bool heleBlad, bool quickStart = false);
  // The active sheet (or its selection) in the print preview, printed from there.
  void MPlotPreview(void* printer, bool heleBlad);
  // What the window shows of the active sheet, on one page.
  void MPrintScreen(void* printer, bool heleBlad);

  // The detail chart over the steps of the network loading, when its results are shown.
  void MGrafiekDetails();

  // ---- Monitor ----
  // 0 stops the monitoring demo's timer, 1 starts it, 2 toggles it; a start does one cycle.
  void MMonitoring(int32_t status);
  // One cycle of simulated values shown as the results bMon (the timer's tick).
  void MonitorTimerTimer();
  bool MonitorLoopt() const { return monitorLoopt_; }
  static constexpr int32_t MonitorIntervalMs = 5000;
  std::mt19937 MonitorRandom{std::random_device{}()};

  // ---- Exchange ----
  // A copy of the network in a private temporary folder, handed to the mail program.
  void MMailNetwerk();
  // A copy uploaded to the FTP server of the settings, over TLS unless the options allow
  // plain FTP; the local copy is removed afterwards.
  void MFTPNetwerk();

  // ---- Tools: other networks, macros, protection ----
  TNetwerkToolsDiensten Tools;
  // Lists the differences with the other network in the text window; neither changes.
  void MToolsVergelijkNetwerk(TNetwerk& other, const std::string& otherCaption);
  void MToolsOvernemenUitNetwerk(TNetwerk& other, TSheet* otherSheet, const std::string& otherCaption);
  void MToolsToevoegenVanNetwerk(TNetwerk& other, const std::string& otherCaption);
  // Runs a macro file on a copy of the network; its view results come back to this one.
  void MMacro(const std::string& fileName);
  // Updates the network from a workbook in one undo step (errors, warnings and changes shown).
  void MImporteer(const std::string& fileName);
  // Writes the network's data to a workbook after the export options (on OK only).
  void MExporteerNetwerk();
  void MEditMacro();
  void MBeveiligingTools();
  // Writes each node's and branch's feeding-direction number into its note.
  void MTruukje();

  // ---- Combined calculation, stored cases, bottleneck analysis, geography ----
  TCombiDiensten Combi;
  void MCombiBerekening(bool quickStart);
  void DoCombiBerekening(TLSControl ls, bool wexaBerekenen, TWexaControl wexa, TKRTControl krt, TSVControl sv,
                         TCalculationOptions options);
  void MCasusBerekening();
  void MKnelpuntenAnalyse();
  // Shows the harmonics dialog on its program-wide record; this program has no run behind it.
  void MHarmonischenLoadflowBerekening(bool quickStart);
  void MGeografieKaart();
  void MGeografieGoogleEarth();
  void MGeografieNaarExcel();
  // The map window announces an edit of an object's geographic or electrical data (false:
  // refused while a run is busy, change nothing) and confirms it afterwards.
  bool GeografieExternalToBeChanged(TKardonObject* object);
  void GeografieExternalChanged();
  bool ElektroExternalToBeChanged(TKardonObject* object);
  void ElektroExternalChanged();
  // Loops the cable into the node at afstand metres from its first node, cut at the map
  // point (gx, gy); each half gains a part from that point to the node. False after the
  // split's messages, with nothing changed.
  bool GeoGrafischInlussen(TKabel* kabel, double gx, double gy, double afstand, TKnooppunt* knooppunt);

  // ---- Network check ----
  // Shows the check table; its chosen rows become the selection, a double-clicked row's
  // object is selected and zoomed to, on another sheet when it is not on this one.
  void MControleerNetwerk();
  // Shows the tab with the most of these (selected) objects visible and zooms to them.
  void ZoomBladMetMeesteGeselecteerd(const std::vector<TKardonObject*>& geselecteerd);

 private:
  // The new object's dialog; on Cancel the object is freed and false returned.
  bool NieuwBevestigd(TKardonObject* object, TKardonObjectPresentatie* p);
  // The end of a selection command: redraw, the history and the ribbon.
  void SelectieAf();
  void NieuwObjectAf(TKardonObject* object, TKardonObjectPresentatie* p, uint8_t code, const std::string& caption);
  TPoint PlaatsPunt(bool linkerKnop, bool snapKlik) const;
  void Ververs();
  void Status(int32_t panel, const std::string& tekst);
  void UpdateRoutaraWindow(bool coordinaten);
  void NaOpenenNetwerk(const std::string& fileName, bool meldingen);
  void ZetVergrendeling(const std::string& fileName, bool meldingen);
  void VrijVergrendeling();
  bool SchrijfNetwerk(const std::string& fileName, int32_t versie, bool verifieer = true);
  // What a file of the version cannot hold of the network (an older version's missing kinds, a
  // character the code page lacks) shown before a save, with OK and Annuleren; true when nothing
  // would be lost or the user answers OK.
  bool VerliesAanvaard(int32_t versie);
  // Saves the copy for mail or upload in the private temporary folder; false after its message.
  bool SchrijfKopie(std::string& bestand);
  // Before a run: the kind becomes the active calculation, every result goes (code 4), the
  // ribbon follows, a sheet shown in result mode is drawn anew, the repeat action shows
  // pressed when asked, and what is pending is painted before the run holds the thread.
  void BeginRun(TBerekening soort, bool rekenKnop);
  // The run step every calculation shares: the kind's results cleared, the engine called with
  // fresh message lists, result mode on success, the messages shown.
  void DoeBerekening(TBerekening soort, bool* combi, const std::function<bool(TStringList*, TStringList*)>& engine);
  // The same with the rules of a kind that differs (information lines, how a failure shows,
  // what the network test records); the engine gets errors, warnings and information.
  void DoeBerekening(TBerekening soort, bool* combi, const TRunRegels& regels,
                     const std::function<bool(TStringList*, TStringList*, TStringList*)>& engine);
  // Shows a kind of results (bGeen: edit mode) without freeing or redrawing anything.
  void ToonResultaatSoort(TBerekening soort);
  // Undoes (or redoes) the newest sessions up to index tot, moving them to the other list.
  void HerhaalSessies(bool ongedaan, int32_t tot);
  void ToonWaarschuwingen(const TStringList& lines, TMsgDlgType type, const std::string& caption);
  void MoveMove(TToetsen toetsen, int32_t x, int32_t y);
  void DragStep(TPoint w);
  void DragSecondaryStep(TPoint w, TPoint d);
  void SizeStep(TPoint w);
  void BeginDragSession(TUndoAction actie, const std::string& caption, TUndoRef object, TUndoRef info);
  void MZoomSheet(int32_t index);
  // Fits the active sheet and remembers the view it got, so that a resize before anybody
  // moves it fits the sheet again.
  void PasBladIn();
  // Fits the active sheet or its selection; false when it draws nothing there.
  bool Pas(bool selectie);
  // The texts of the sheets laid out beside the window's thread, made once the host is told
  // when a layout is finished; nil before.
  TTextLayouts* Teksten();
  // While printing or an export waits on the window's thread for a finished layout (wacht),
  // the hourglass and the status bar say that the texts are being laid out.
  void TekstenWachten(bool wacht);
  std::unique_ptr<TTextLayouts> teksten_;
  bool tekstenGemeld_ = false;  // that they cannot be laid out beside was said
  // How many blocks stand away from their objects in the finished layout last painted, which the
  // status bar says for as long as they do.
  int32_t tekstenWeg_ = 0;
  const TSheet* tekstenWegBlad_ = nullptr;  // the sheet of that layout
  void TekstenWeg(int32_t weg);
  TSheet* passend_ = nullptr;
  float passendZ_ = 0;
  TPoint passendM_{};
  // A fit whose texts were still being laid out, and the view it gave.
  struct TWachtendePassing {
    TSheet* Blad = nullptr;
    float Z = 0;
    TPoint M{};
    bool Selectie = false;
  } wachtendePassing_;
  TNetwerk* netwerk_ = nullptr;
  std::string caption_;
  std::vector<TSheet*> tabs_;
  int32_t tabIndex_ = -1;
  int32_t width_ = 800, height_ = 600;
  int32_t rekent_ = 0;
  bool bandZichtbaar_ = false;
  bool sluitenGoedgekeurd_ = false;
  bool monitorLoopt_ = false;
  TPoint gestureVorig_{};
  double gestureAfstand_ = 0;
  std::string slotBestand_;  // the network file whose lock this window holds
  bool koppelingBijOpenen_ = false;  // the network's file was a symbolic link when it was opened or saved as
  // The network's file as it was seen when it was opened or last saved: another program that
  // replaces or changes it meanwhile is noticed before a save writes over its work.
  struct TBestandStand {
    bool Bekend = false;
    uint64_t Apparaat = 0, Inode = 0;
    // Bytes; the last change of the content and of the file itself (which no program can set
    // back), in nanoseconds.
    int64_t Grootte = 0, Tijd = 0, Status = 0;
    bool operator==(const TBestandStand&) const = default;
  };
  TBestandStand bestandStand_;
  static TBestandStand StandVan(const std::string& pad);
  // False when another program wrote the file at pad since this window read or saved it and
  // the user, asked, keeps that file as it is.
  bool MagAndermansVersieVervangen(const std::string& pad);
  // The backup copy this window has made its own in this run, and the first name of the
  // network it was taken for (a new name after save-as takes a copy of its own).
  std::string backupBestand_, backupVoor_;
  // Takes the backup name of this window for this run; empty with the reason in fout.
  std::string NeemBackupBestand(std::string& fout);
  // When the backup folder holds a copy of this network that is newer than the file and that
  // no window of this run wrote, asks whether to open it; the name to read: the file's own, or
  // one of the chosen copy held open in gekozenKopie, which the caller keeps until it has read.
  std::string KiesAchtergelatenKopie(const std::string& fileName, TFd& gekozenKopie);
  TSizeCoordinaat sizeCoordinaat_ = X1, fixedUp_ = X1;
  int32_t fixedCoordinaat_ = 0, deltaUp_ = 0;
  TRect sizeRect_{};
  int32_t laatsteX_ = 0, laatsteY_ = 0;
  TToetsen laatsteToetsen_{};

  // ---- Placing unplaced objects ----
  // Each records one undo session of what it placed or unplaced, so that it can be undone.
 public:
  void MImexOnplaatsNulNul();
  void MImexPlaatsOngeplaatstUitNetwerk(TNetwerk* ander);
  void MImexPlaatsOngeplaatsteKnooppunten();
  void MImexPlaatsOngeplaatsteVervolgObjecten();
  void MEditHerplaatsVolgensNetwerk(TNetwerk* ander);
  void MImexSelecteerPlaatsknooppunten();
  // linkerKnop: at the last left click (the view centre before any), else the right click.
  void MImexPlaatsKnooppunt(bool linkerKnop);
  // methode 0 the first unplaced neighbour of the one selected node, 1 one picked, 2 all.
  void MImexPlaatsNevenKnooppunt(bool linkerKnop, int32_t methode);
  void MImexPlaatsTekst(bool linkerKnop);
  void MImexPlaatsKader(bool linkerKnop);
  void MImexPlaatsLegenda(bool linkerKnop);
  // The enabled state of the placing actions.
  void PlaatsenStaat(TActieStaatSet& staat) const;

 private:
  bool PlaatsenMag() const;
  void MeldOngeplaatst();
  void PlaatsenAf(bool veranderd, uint8_t code, bool selectie);
  void PlaatsLijst(const std::string& caption, const std::function<void(std::vector<TKardonObject*>&)>& plaats);
  void PlaatsKnopenVanaf(const std::vector<TKnooppunt*>& knopen, bool linkerKnop);
  void PlaatsAnnotatie(const std::vector<TKardonObject*>& kandidaten, const std::string& soort, bool linkerKnop);

  // ---- Editing tools ----
 public:
  // The look of the selected presentations visible on the active sheet; one undo session.
  void MEditKleur(int32_t kleur);
  void MEditGrootte(int32_t grootte);
  void MEditDikte(int32_t dikte);
  void MEditStijl(int32_t stijl);
  void MEditTekstGrootte(int32_t grootte);
  // Each 1 on, 0 off, -1 left as it is.
  void MEditTekstStijl(int32_t vet, int32_t cursief, int32_t onderstreept);
  void MEditGeenTekst(bool geenTekst);
  // Item 1, 2, 3: the object colour, style, symbol of edit mode; 11, 12, 13 of result mode.
  void MDisplayAanpassen(int32_t item, int32_t waarde);
  void MNotitieWeergaveToggelen();
  // The drawing's menu: the one selected branch, else three-winding transformer, else element,
  // else protection (at its carrier's end) opened, closed or isolated.
  enum class TSchakelHandeling : uint8_t { Openen, Sluiten, Isoleren };
  void SchakelHandmatig(TSchakelHandeling handeling);
  void MEditOverplaatsen();
  // The lines of the object's text block under the mouse (part as the hit test gives it),
  // joined by CR LF, empty lines left out.
  static std::string ObjectDisplayText(const TKardonObject& object, int32_t part, bool resultMode);
  // The enabled state of the look galleries, the display choices and moving.
  void GereedschapStaat(TActieStaatSet& staat) const;
  // What the search dialog found and selected.
  struct TZoekUitkomst {
    int32_t NObjecten = 0, NSheets = 0;
    bool OpDezeSheet = false;
  };
  // The dialogs of the scale and search commands, set by whoever wires them; unset, their
  // commands do nothing.
  struct TGereedschapDialogen {
    // Starts at the snapped click point; gives the centre and factors, false on cancel.
    std::function<bool(int32_t& mx, int32_t& my, TSchaalFactoren& factoren)> Schalen;
    // Selects what it finds in the scope; false on cancel.
    std::function<bool(TNetwerk&, const TSheet*, int32_t scope, TZoekUitkomst&)> Zoeken;
  };
  TGereedschapDialogen GereedschapDialogen;
  void MEditSchaal(bool linkerKnop);
  void MSelecteerZoeken();
  // The report after a search; empty when the search zooms to its one object instead.
  static std::string ZoekRapport(const TZoekUitkomst& uitkomst, TMsgDlgType& soort);

 private:
  struct TUiterlijk {
    int32_t Kleur = -1, Grootte = -1, Dikte = -1, Stijl = -1, TekstGrootte = -1;
    int32_t Vet = -1, Cursief = -1, Onderstreept = -1, GeenTekst = -1;
  };
  void PasUiterlijkAan(const std::string& caption, const TUiterlijk& uiterlijk);
  // The display changed: recoloured (the texts rebuilt too), kept for the desktop, redrawn.
  void DisplayToegepast(bool teksten);

  // ---- Selection without a dialog ----
 public:
  // Back to the selection before the newest of the history.
  void MSelecteerVorig();
  // The memorised selection: the selected objects in scope added to it or taken from it,
  // selected again in place of the selection, or forgotten.
  void BAddToMemSelected();
  void BSubtractFromMemSelected();
  void BRecallMemSelected();
  void BClearMemSelected();

 private:
  void OnthoudSelectie(bool toevoegen);

  // ---- Selecting through dialogs, editing many objects, representing, print orientation ----
 public:
  // The dialogs of other subsystems these commands open, set by whoever wires them; a
  // command whose dialog is unset does nothing and its action stays disabled. Each selects
  // (or records its changes in undo session 0 of the list it is given) and answers true on OK.
  struct TSelectieDialogen {
    // The nine conductors a trace follows, L1 to L3, N, PE, h1 to h4.
    std::function<bool(std::array<bool, 9>& geleiders)> Geleiders;
    std::function<bool(TNetwerk&, const TSheet*, int32_t scope, bool& dubbelGeklikt)> Bijzonderheden;
    std::function<bool(TNetwerk&, const TSheet*, int32_t scope, bool& dubbelGeklikt)> Notities;
    std::function<bool(TNetwerk&, const TSheet*, int32_t scope)> Type;
    std::function<bool(TNetwerk&, const TSheet*, int32_t scope, bool& dubbelGeklikt)> Geavanceerd;
    // The selections by fixed rule, by their code 1..21 (the selection service of its subsystem).
    std::function<void(TNetwerk&, const TSheet*, int32_t scope, int32_t wat)> VasteRegels;
  };
  TSelectieDialogen SelectieDialogen;
  struct TBewerkDialogen {
    std::function<bool(TNetwerk&, TSheet*, TUndoList&)> Individueel;
    std::function<bool(TNetwerk&, TSheet*, int32_t scope, TUndoList&)> Objecten;
    // Nodes, branches, elements and switches; problems appended to the messages.
    using TLijstDialoog = std::function<bool(TNetwerk&, TSheet*, TStringList& meldingen, TUndoList&, int32_t scope)>;
    TLijstDialoog Knooppunten, Takken, Elementen, Schakelaars;
    std::function<bool(TNetwerk&, TSheet*, TUndoList&)> Presentaties;
    // The display settings of the window; true on OK with them changed.
    std::function<bool(RDisplay&)> Beeld;
    // Where to cut the rail of the node, in percent of its length from the top of a vertical
    // rail or the right end of a horizontal one (offered at 50).
    std::function<bool(TKnooppunt&, const TSheet*, int32_t& afstand)> KnooppuntSplitsen;
    // Where to cut the cable, in whole metres from its first node (offered halfway).
    std::function<bool(TKabel&, int32_t& afstand)> KabelSplitsen;
  };
  TBewerkDialogen BewerkDialogen;
  void MSelecteerBijzonderheden();
  void MSelecteerNotities();
  void MSelecteerType();
  void MSelecteerGeavanceerd();
  // wat: 11 the nodes of the selected branches, 12 of the selected elements, 21 the branches
  // at selected nodes, 22 between them, 31 the elements of selected nodes, 41 the switches in
  // selected objects, 42 the objects of selected switches.
  void MSelecteerAangrenzend(int32_t wat);
  void MSelecteerSpeciaal(int32_t wat);
  // The chosen conductors followed from the one selected node (towards the selected branch),
  // else element, else switch; limited changes nothing.
  void MSelecteerTrace(bool limited);
  void MEditIndividual();
  void MEditMultipleObject();
  void MEditMultipleKnooppunt();
  void MEditMultipleTak();
  void MEditMultipleElement();
  void MEditMultipleSecundair();
  void MEditMultipleBeeld();
  void MBeeldAanpassen();
  // New presentations on the active sheet, at the click point, for the selected objects of
  // the sheet with index tag in the sheet list.
  void MEditRepresenteren(bool linkerKnop, int32_t tag);
  // Shows the sheet with index tag and zooms to its selection.
  void PMJumpObjectClick(int32_t tag);
  void MEditVerschuiven();
  void MEditUitvoegen();
  // Whether switching by hand finds an object to switch (the drawing's menu offers it then).
  TKardonObject* SchakelDoel(TSecundair** secundair = nullptr) const;
  // The same with the undo caption of the menu item that asked for it (" in" appended).
  void SchakelHandmatig(TSchakelHandeling handeling, const std::string& caption);
  // The drawing menu's switching items for the selection: opening and closing with their
  // captions (a branch both ends at once), isolating.
  struct TSchakelItems {
    bool Openen = false, Sluiten = false, Isoleren = false;
    std::string OpenenCaption, SluitenCaption;
  };
  TSchakelItems SchakelItems() const;
  // The other sheets on which the one selected object is drawn: caption and sheet index.
  struct TSpringItem {
    std::string Caption;
    int32_t Tag = 0;
  };
  std::vector<TSpringItem> SpringItems() const;
  // Whether the sheet (or its selection) fits a page of breedte x hoogte pixels at dpiY
  // better turned by 90 degrees, the options' margins kept free.
  bool AutoOrientatieRotate(const TSheet* sheet, bool printAlles, int32_t breedte, int32_t hoogte, int32_t dpiY) const;
  static bool ViewPortAutoOrientatieRotate(const TRect& extent, int32_t breedte, int32_t hoogte, int32_t dpiY);
  // The enabled state of these commands and of the represent list.
  void MeervoudigStaat(TActieStaatSet& staat) const;
  // The map window changed the selection: redrawn and recorded, the map not told back.
  void SelectedExternalChanged();
  // A node or branch the map window built with its presentation, added after its property
  // dialog as one undo step; false (nothing added, the object still the caller's) on cancel,
  // for other kinds, or while a run is busy.
  bool AddOneKardonObject(TKardonObject* object, TKardonObjectPresentatie* presentatie);

 private:
  // The end of a selection dialog's OK: redraw, zoom when it was closed by a double click.
  void DialoogSelectieAf(bool zoom);
  // One collective editor: its session open while it runs, kept on OK with the change code
  // and messages, dropped on cancel.
  void Collectief(const std::string& caption, TUndoAction actie, uint8_t code, bool blokkeer,
                  const std::string& meldingCaption, const std::function<bool(TStringList&)>& dialoog);
  using TLijstDialoog = TBewerkDialogen::TLijstDialoog;
  void CollectiefMetMeldingen(const TLijstDialoog& dialoog, const std::string& caption, uint8_t code,
                              const std::string& meldingCaption);
  // The type of a new fuse or breaker by the options' pairing lists for its carrier.
  void BeveiligingsTypeVolgensLijsten(TSecundair& s, const TKnooppunt& veldKnoop) const;
  // Splitting a node whose rail may be cut, else a transformer load; false when neither is
  // the selection.
  bool SplitsKnoopOfBelasting();
  // After a new generator or motor: a fuse, or a breaker when its paired type exists, in the
  // machine's field.
  void BeveiligingNaMachine(TElement& machine);
  // ---- Fragments, the paste dialog, details, object selection, network-level dialogs ----
 public:
  TNetwerkDialoogDiensten NetwerkDialogen;
  // Paste through the dialog that tells where the clipboard's content would go; with the
  // content of one node's elements or one secondary object, onto every selected node or field.
  void MEditPasteSpecial();
  // The selection of the active sheet written as a fragment file in a chosen version; the
  // network does not change.
  void MEditStore();
  // A fragment file pasted at the last left (0) or right (1) click in one undo session; a
  // file that cannot be read changes nothing and says why.
  void MEditRestore(int32_t knop, const std::string& fileNaam);
  void MDetailInfo();
  // The object selection dialog, selecting or deselecting.
  void MSelecteerObject();
  void PMEditCutClick() { MEditCut(); }
  void PMEditCopyClick() { MEditCopy(); }
  void PMEditPasteClick() { MEditPaste(1); }
  // Whether paste and the paste through its dialog are possible for the clipboard's content
  // and the selection, and whether only the dialog's is (then a paste goes there).
  struct TPlakMogelijk {
    bool Plakken = false, MetKeuze = false, AlleenSpeciaalPlakken = false;
  };
  TPlakMogelijk PlakMogelijkheden(const TActieStaatSet& staat) const;
  // The text the paste dialog shows and whether to paste into every selected target.
  std::string PlakKeuzeOmschrijving(const TActieStaatSet& staat, bool& alleDoelen) const;

  void MEditSheet();
  void MEditRailsysteem();
  // One undo session around a dialog: kept, with the change code, a redraw and an empty redo
  // list, when the dialog confirmed a change; dropped otherwise.
  void BewerkInSessie(TUndoAction actie, const std::string& caption, const TUndoRef& focus, uint8_t code,
                      const std::function<bool()>& dialoog);
  void MEditMutueel();
  // mode 0 from the menu, 1 from the save commands' history questions.
  void MEditEigenschappen(int32_t mode);
  void MEditCommentaar();
  void MEditHyperlinks();
  void MEditVariabelen();
  void MEditUpdateTypen();
  void MEditStandaardiseerBeveiligingen();
  void MViewHerteken();
  // The loads set to a moment of the profiles, one undo session.
  void MEditZetPatroonSituatie();
  // The active variant's items up to the variation date made part of the network.
  void MEditVariantOvernemen();
  // The study setting: the n-th variant or scenario not deleted (0 none), the date of the
  // date gallery's index (0 "Alvorens"), the study year.
  void MKiesVariant(int32_t variantNummer);
  void MKiesScenario(int32_t scenarioNummer);
  void MKiesVariatietijd(int32_t datumIndex);
  void MKiesJaar(int32_t jaar);
  // The dates of the active variant's and scenario's items, ascending, each once.
  std::vector<int32_t> VariatieDatums() const;
  // The ribbon state of these commands and the study-setting galleries (t: the selection on
  // the active sheet counted).
  void FragmentenStaat(TActieStaatSet& staat, const TSelectieTelling& t) const;

 private:
  // The same with the selection on the active sheet counted already.
  TPlakMogelijk PlakMogelijkheden(const TActieStaatSet& staat, const TSelectieTelling& t) const;
  // What the selection on the active sheet offers a paste at the point: a field (or, with
  // trafoBelasting, a selected transformer load), the selected nodes; their number in knopen.
  TPasteTarget PlakDoel(TPoint punt, bool trafoBelasting, int32_t& knopen) const;
  // The lines in the text window under the caption (a message without it); none, nothing.
  void MeldRegels(const std::string& caption, const TStringList& meldingen);
  void MeldRegels(const std::string& caption, const std::vector<std::string>& meldingen);
  void SelecteerObjectDialoog(bool selecteren);
  std::string magazijnMap_;  // the folder the store dialog shows next
  // A study-setting choice: set, then code 9, redraw, the map window.
  void InstellingGekozen(const std::function<void()>& zet);
  // One network-level list edited through its dialog in one undo session; veld names the list
  // when a line is refused.
  void BewerkNetwerkLijst(TUndoAction actie, const std::string& caption, const char* veld, TStringList& lijst,
                          const std::function<bool(TStringList&)>& dialoog);
  void BewerkMetTypeDialoog(TUndoAction actie, const std::string& caption, const std::string& foutCaption,
                            const std::function<bool(TStringList&)>& dialoog);

  // ---- Result modes, stored results and cases ----
 public:
  TResultaatDiensten ResultaatDiensten;
  // Shows the results of the kind the result-mode number names (another number keeps the kind).
  void MResultModeSelect(int32_t tag);
  // The time step shown: 1 the whole range, 2 the next calculated step, 3 the previous one,
  // 4 one picked from the list.
  void MResultModeViewTijdSelect(int32_t actie);
  void MResultatenOnthouden();
  void MResultatenExporteren();
  void MCasusBewaren();
  // The case dialog changed the network's cases: the network counts as changed.
  void CasussenGewijzigd();
  // The result file of the network loading: written (only while its results are shown), or
  // read with its messages; a failed read leaves the network's results as they were.
  void MResultatenOpslaan(const std::string& fileName);
  void MResultatenOpenen(const std::string& fileName);
  // The text report and the charts of the shown results.
  void MInfoBerekening();
  void MGrafiekAlgemeen();
  // The enabled state of the result actions, the time element and the result-mode gallery
  // (n, b, d, e: the selected nodes, branches, three-winding transformers and elements on the
  // active sheet).
  void ResultatenStaat(TActieStaatSet& staat, int32_t n, int32_t b, int32_t d, int32_t e) const;

 private:
  // Result mode of the shown kind: its texts, colours and fault states, drawn.
  void ToonActiefResultaat();
  // Selects the object a chart named and shows it, on another sheet when it is not on this one.
  void ToonGekliktObject(TKardonObject* object);

  // ---- Deleting sheets, rail systems, couplings and shared items; new and edited sheets,
  // stored selections, growths and profiles ----
 public:
  // The empty active sheet (a sheet with objects on it is refused), the one rail system the
  // selection points to, the mutual couplings of the two selected connections.
  void MEditVerwijderSheet();
  void MEditVerwijderRailsysteem();
  void MEditVerwijderMutueel();
  // The shared items picked from a list; behaviours, growths and profiles in use are not listed.
  void MEditVerwijderBelastingsGedrag();
  void MEditVerwijderBelastingGroei();
  void MEditVerwijderPatroon();
  void MEditVerwijderSelectie();
  void MEditVerwijderVariant();
  void MEditVerwijderScenario();
  void MEditVerwijderDynamischenCasus();
  // Particulars removed from the objects of the active sheet through the particulars dialog.
  void MEditVerwijderBijzonderheid();
  void MNieuwSheet();
  void MNieuwSelectie();
  void MEditSelectie();
  void MNieuwBelastingGroei();
  void MEditBelastinggroei();
  void MNieuwPatroon();
  void MEditPatroon();
  void MNieuwBelastingsgedrag();
  // The dialogs of these items, set by whoever wires them; a command whose dialog is unset is
  // disabled and does nothing. Each edits a working copy of the item, writes it back only on
  // OK and says whether OK was pressed; without editable it offers no OK.
  struct TGedeeldeItemDialogen {
    std::function<bool(TSheet&, bool editable)> Sheet;
    // opElkBlad and opDitBlad hold the selected objects visible on any sheet and on the active
    // sheet, which the dialog may offer as the selection's contents; nieuw: not yet in the network.
    std::function<bool(TSelectie&, const TSelectie& opElkBlad, const TSelectie& opDitBlad, bool nieuw, bool editable)>
        Selectie;
    std::function<bool(TGroei&, bool editable)> Groei;
    std::function<bool(TPatroon&, bool editable)> Patroon;
    // The particulars dialog in mode 2 (remove) over scope 0 (the active sheet); at its first
    // change it opens a session at the head of the list and records there every object it
    // changes. True on OK.
    std::function<bool(TNetwerk&, TSheet*, int32_t modus, int32_t scope, TUndoList&)> Bijzonderheden;
  };
  TGedeeldeItemDialogen GedeeldeDialogen;
  // The enabled state of these commands; n, b, des and tfl count the selected nodes, branches,
  // three-winding transformers + elements + secondaries, and texts + frames + legends on the sheet.
  void VerwijderenStaat(TActieStaatSet& staat, int32_t n, int32_t b, int32_t des, int32_t tfl) const;
  void GedeeldeItemsStaat(TActieStaatSet& staat) const;
  // A shared item with its deleted flag.
  struct TTeVerwijderen {
    TUndoRef Item;
    bool* Deleted = nullptr;
  };

 private:
  // The items deleted in one session of the kind, captioned for one or for many.
  void VerwijderGekozen(const std::vector<TTeVerwijderen>& items, TUndoAction actie, const std::string& meervoud);
  // The rectangle of the active sheet shown in the window (world coordinates).
  TRect ZichtbaarDeel() const;
  // The footer's extra comment edited before printing when the footer shows it; false when
  // the user cancelled (nothing is printed then).
  bool ExtraCommentaarGevraagd();
  // A print job with the window busy meanwhile, the mode it showed back afterwards and the
  // failure it reports shown.
  void AfdrukOpdracht(const std::function<bool(std::string& melding)>& opdracht);
};

}  // namespace wexa
