// What the network window asks of the rest of the program: its host widget (repaint, status
// panels, the main window's ribbon), the sheet services of hit testing and dragging, the
// property dialogs and the calculation dialogs and engines. Each is a set of hooks, set by
// whoever wires the window; a hook left unset makes its command do nothing (or, for the
// property dialogs, answer OK unchanged), so the window logic runs in tests without widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/tekenbereik.h"
#include "core/model/berekening.h"
#include "core/model/kardonobject.h"
#include "platform/ui.h"

namespace wexa {

class TStringList;
struct TLF9Control;
struct TKRTControl;
struct TWexaControl;
struct TSVControl;
struct TLSControl;
struct THarmLFControl;
struct TCalculationOptions;
struct TRailSysteem;
struct TNetwerk;
struct TSheet;
struct TAfdrukPagina;
struct TFtpSettings;
struct TFtpUpload;
struct TUndoSession;
class TCanvas;

// What a hit test found at a sheet point.
struct THitInfo {
  TKardonObject* Object = nullptr;
  TKardonObjectPresentatie* Presentatie = nullptr;
  // 0 the symbol or line itself; the other codes name a text block, a note, a bar end, a
  // frame edge or a legend corner, by the object's kind.
  int32_t Part = 0;
  THoekPunt* Hoek1 = nullptr;
  THoekPunt* Hoek2 = nullptr;
};

// The window's host: the widget that shows it and the main window around it.
struct TVensterOmgeving {
  std::function<void()> Herteken;                              // the sheet must be painted anew
  // Set, the window lays the texts of its sheets out beside its thread and draws the last
  // layout meanwhile; called on the layout's own thread when a finished layout waits to be
  // painted (the host paints anew on its own thread).
  std::function<void()> TekstenKlaar;
  std::function<void(int32_t panel, const std::string&)> StatusPanel;  // main window's status bar
  std::function<void()> StatusNu;  // the status bar's message painted now: the thread waits after it
  // What the window says in the status bar for as long as it holds, or nothing now (shown where
  // no other status text stands; the ribbon state carries it too).
  std::function<void(const std::string&)> BlijvendeMelding;
  std::function<void()> Ververs;        // the main window applies the ribbon state of its active window
  std::function<bool()> IsActief;       // this window is the active child (unset: it is)
  std::function<void(const std::string& bestand)> RecentNetwerk;  // add to the recent networks
  std::function<void(const std::string& caption)> CaptionGezet;
  // The text window: shows lines; or lets them be edited and confirmed (true on confirm).
  std::function<void(const std::string& caption, const TStringList& lines)> ToonTekst;
  std::function<bool(const std::string& caption, TStringList& lines, const std::string& bevestig)> BewerkTekst;
  std::function<void(bool coordinaten)> KaartBijwerken;  // the map window follows the network
  std::function<void(bool ingedrukt)> RekenKnop;         // the repeat action shown pressed
  std::function<void()> Verwerk;                         // paint what is pending before a long run
  std::function<void(bool aan)> RandScrollen;            // start or stop the border-scroll timer
  std::function<void(const std::string& tekst)> Hint;    // the hint of the object under the mouse
  // The zoom window, when it is shown, follows the sheet point under the mouse; on activation
  // the window shows itself there around (0, 0). ZoomVensterWeg: the window goes, so the zoom
  // window lets go of it.
  std::function<void(TPoint wereld)> ZoomVenster;
  std::function<void()> ZoomVensterWeg;
  std::function<void(int32_t x, int32_t y)> ContextMenu;  // the drawing's menu at a client pixel
  std::function<void()> OptiesToegepast;                  // new options: the backup timer follows
  std::function<void(bool aan)> MonitorTimer;             // the monitoring demo's timer on or off
  std::function<void()> PatroonGrafiek;                   // the chart of the network loading, modal
  // The selection of the sheet as a picture on the system clipboard (result colours in result
  // mode), its texts where the screen shows them, never waited for.
  std::function<void(const TNetwerk&, const TSheet&, bool resultMode, TWexaView)> KopieerPlaatje;
  // Opens a new mail with the attachment for the user to address and send; false when no
  // mail program could be started.
  std::function<bool(const std::string& onderwerp, const std::string& tekst, const std::string& bijlage)> Mail;
  // Writes the pages into a PDF file (whole or not at all), painting each through the window's
  // TekenPagina; false with a message.
  std::function<bool(const std::string& bestand, const std::vector<TAfdrukPagina>&, std::string& melding)> SchrijfPdf;
  // Prints the pages on the printer the main window's dialog chose (its own printer object).
  std::function<bool(void* printer, const std::vector<TAfdrukPagina>&, std::string& melding)> Afdrukken;
  // Shows the pages in the print preview for that printer, printed from there when the user
  // asks; false with a message when the printing failed (a closed preview is no failure).
  std::function<bool(void* printer, const std::vector<TAfdrukPagina>&, std::string& melding)> Afdrukvoorbeeld;
  // Prints the part of the active sheet the window shows (sheet units) on one page, all its
  // objects or only the selected ones.
  std::function<bool(void* printer, const TRect& deel, bool heleBlad, std::string& melding)> PrintScherm;
};

// Hit testing, rectangle selection, sheet extents and the drag of objects on a sheet.
struct TBladDiensten {
  std::function<bool(TNetwerk&, const TSheet*, TPoint, bool resultMode, double zoom, THitInfo&)> FindObjectAtPoint;
  std::function<TRailSysteem*(TNetwerk&, const TSheet*, TPoint)> FindRailSystemAtPoint;
  std::function<bool(TNetwerk&, const TSheet*, TPoint, TPoint)> SelectInRectangle;
  // The extent of what the sheet draws (of the selection only), with its texts where the layout
  // asked for puts them, and the centre of its nodes.
  std::function<bool(const TNetwerk&, const TSheet*, bool resultMode, TPoint& centre, TRect& extent,
                     bool onlySelected, TTextsOf texts)>
      GetSheetDrawingExtent;
  std::function<bool(const TNetwerk&, const TKardonObject*, const TSheet*, bool resultMode, TRect& extent, TTextsOf)>
      GetObjectExtentOnSheet;
  // A drag of objects: what moves is marked before the undo session records it, the drag
  // prepared after, moved by whole grid steps and tidied when the button comes up.
  std::function<void(TNetwerk&, const TSheet*, const THitInfo&)> MarkForDrag;
  std::function<void(TNetwerk&, const TSheet*, const THitInfo&)> PrepareDrag;
  std::function<void(TNetwerk&, TPoint delta)> MoveDraggedBy;
  std::function<void(TNetwerk&, const TSheet*, const THitInfo&)> TidyAfterDrag;
  // A frame's outline tidied after one of its edges or corners was dragged.
  std::function<void(TNetwerk&, const TSheet*, const THitInfo&)> TidyAfterResize;
  // Text blocks put back at their default places after a move (the option DefaultPosities).
  std::function<void(TNetwerk&)> ResetDefaultTextOffsets;
  // The rectangle a bar end may move in: the bar with the connections on it.
  std::function<void(const TKnooppunt&, const TSheet*, TRect&)> ExtendRectByNode;
};

// The property dialog of an object's kind on one of its presentations. Until the editors
// exist every dialog answers OK and changes nothing, so a new object keeps its defaults.
// verbindingen: the dialog changed connections or the variant.
struct TEigenschapDialogen {
  std::function<TModalResult(TNetwerk&, TKardonObject&, TKardonObjectPresentatie*, bool editable,
                             bool& verbindingen)>
      EditObject;
  // The details window of an object's results; true on OK, with the object it names for
  // editing (or nil).
  std::function<bool(TNetwerk&, const TSheet*, TWexaView, TBerekening, TKardonObject&, TKardonObject*& bewerken)>
      DetailVenster;
  // The FTP dialog: host, user name, password and path, shown filled and written back; true
  // on OK. Unset, the settings stand as they are.
  std::function<bool(TFtpSettings&)> FtpDialoog;
  // The upload itself; unset, UploadFtp.
  std::function<bool(const std::string& bestand, const TFtpUpload&, std::string& melding)> FtpUpload;
};

// The settings dialogs and engines of the calculations. A dialog fills itself from the record
// (and the network), is shown and writes back; true on OK. An unset dialog runs the command as
// on a quick start; an unset engine is the program's own.
struct TRekenDiensten {
  // Fills the dialog from the record and the network, shows it and writes it back; true on OK.
  // Unset: the command runs as on a quick start.
  std::function<bool(TLF9Control&, const TNetwerk&)> LoadflowDialoog;
  // Unset: BerekenLF9.
  std::function<bool(TNetwerk&, const TSheet*, const TLF9Control&, const TCalculationOptions&, TStringList* errors,
                     TStringList* warnings)>
      LF9;
  // The single-object form when enkel is set, else the multi-object form.
  std::function<bool(TKRTControl&, const TNetwerk&, const TKardonObject* enkel)> KortsluitDialoog;
  std::function<bool(TWexaControl&, const TNetwerk&, bool wandelendeAansluiting)> AanrakingDialoog;
  std::function<bool(TSVControl&, const TNetwerk&)> SpanningsvastheidDialoog;
  std::function<bool(TNetwerk&, const TSheet*, const TKRTControl&, const TCalculationOptions&, TStringList*,
                     TStringList*)>
      Kortsluiting;
  std::function<bool(TNetwerk&, const TSheet*, const TWexaControl&, const TCalculationOptions&, TStringList*,
                     TStringList*)>
      Aanraking;
  std::function<bool(TNetwerk&, const TSheet*, const TSVControl&, const TCalculationOptions&, TStringList*,
                     TStringList*)>
      Spanningsvastheid;
  // The network loading: its dialog (with the plan period of the options) and engine (unset:
  // BerekenNetbelasting, which shows its own run window).
  std::function<bool(TLSControl&, const TNetwerk&, int32_t planperiode)> NetbelastingDialoog;
  std::function<bool(TNetwerk&, const TSheet*, const TLSControl&, const TCalculationOptions&, TStringList& errors,
                     TStringList& warnings, TStringList& info)>
      Netbelasting;
  // The harmonic load flow: its dialog, and the engine run after the quick load flow (unset:
  // BerekenHarmonischen).
  std::function<bool(THarmLFControl&, const TNetwerk&)> HarmonischenDialoog;
  std::function<bool(TNetwerk&, const THarmLFControl&, const TCalculationOptions&, TStringList* messages,
                     TStringList* warnings)>
      Harmonischen;
  // Flicker (unset: RunFlicker) and reliability (unset: RunReliability in its run window).
  std::function<bool(TNetwerk&, const TCalculationOptions&, TStringList* errors, TStringList* warnings)> Flikker;
  std::function<bool(TNetwerk&, TStringList* lines)> Betrouwbaarheid;
  // The network test's dialog, filled from the network and the sheet: the connection code, the
  // new connection size and whether it concerns generation; true on OK. Unset, the test is not
  // offered. Its engine (unset: RunNetworkTest) records its changes into undo[0].
  std::function<bool(TNetwerk&, const TSheet*, std::string& ean, std::string& aansluitwaarde, bool& opwekking)>
      NettoetsDialoog;
  std::function<bool(TNetwerk&, const std::string& ean, const std::string& aansluitwaarde, bool opwekking,
                     const TCalculationOptions&, std::vector<std::unique_ptr<TUndoSession>>& undo,
                     TStringList& errors, TStringList& warnings)>
      Nettoets;
};

// The print preview's page painter: one page of a sheet at a resolution, with the margins,
// footer and colour mode of the options. Unset, the window fits the sheet into the page.
struct TAfdrukDiensten {
  std::function<void(TCanvas&, const TNetwerk&, const TSheet*, TBerekening soort, int32_t breedte, int32_t hoogte,
                     int32_t dpi, bool heleBlad, bool resultMode, bool kleur, TWexaView view)>
      PlotPagina;
};

}  // namespace wexa
