/*
 * Lays out and draws one sheet of a network on a page, with margins, a frame and an optional
 * footer of five cells. TPlot::Setup stores what to plot and loads the footer contents;
 * PlotNetwerk then draws from that state and can be repeated, as it changes none of it. The
 * network and sheet are kept as pointers and must stay alive until the last PlotNetwerk. Footer
 * geometry is recalculated from the options at each plot, whereas the contents stay as Setup
 * loaded them. PdfPages separately lists the sheets and calculations that make up a document.
 */
#include "core/exchange/afdrukken.h"

#include <algorithm>
#include <filesystem>

#include "core/drawing/canvasprim.h"
#include "core/drawing/kadergeometrie.h"
#include "core/drawing/tekenannotaties.h"
#include "core/drawing/tekenbereik.h"
#include "core/drawing/tekendwtrafo.h"
#include "core/drawing/tekenelement.h"
#include "core/drawing/tekenknooppunt.h"
#include "core/drawing/tekensecundair.h"
#include "core/drawing/tekentak.h"
#include "core/drawing/tekstblok.h"
#include "core/drawing/tekstplaatsen.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/rekenrapporten.h"
#include "core/model/annotaties.h"
#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/gedeeld.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/numhelpers.h"
#include "core/model/options.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/model/texthelpers.h"
#include "platform/canvas.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/datetime.h"
#include "platform/envfile.h"
#include "platform/picture.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

// Shared by all plots. Setup copies the pointer into a cell of kind 1, so a later replacement
// shows only after the next Setup; without a logo the cell stays empty.
std::shared_ptr<const TPicture> TPlot::Logo;

// Draws in a fixed order in which later objects lie over earlier ones: frames, legends and texts
// at the bottom, then branches, three-winding transformers, nodes with their elements, and
// secondary objects on top. With all false only selected objects are drawn. Changing the order of
// the loops changes what covers what.
void DrawSheetObjects(const TDrawContext& context, const TNetwerk& net, const TSheet& sheet, bool all,
                      bool resultMode, TWexaView view, TTextsOf textsOf) {
  // Texts where the sheet's layout puts them, also when only the selection is drawn.
  const std::shared_ptr<const TSheetTextLayout> texts = SheetTextsOf(net, &sheet, resultMode, textsOf);
  // The context is copied to add the texts. It holds a bare pointer into the layout, so the shared
  // pointer above has to live until the last object is drawn.
  TDrawContext dc = context;
  dc.Texts = texts.get();
  // The lists may hold null entries; these are skipped here.
  auto takes = [all](const TKardonObject* o) { return o != nullptr && (all || o->Selected); };
  for (const TKader* f : net.KaderLijst)
    if (takes(f)) TekenKader(*f, &sheet, dc);
  for (const TLegenda* l : net.LegendaLijst)
    if (takes(l)) TekenLegenda(*l, &sheet, dc);
  for (const TTekst* t : net.TekstLijst)
    if (takes(t)) TekenTekstObject(*t, &sheet, dc);
  for (const TTak* b : net.TakLijst)
    if (takes(b)) TekenTak(*b, &sheet, dc, resultMode, false, view);
  for (const TDwTrafo* t : net.DwTrafoLijst)
    if (takes(t)) TekenDwTrafo(*t, &sheet, dc, resultMode);
  for (const TKnooppunt* n : net.KnoopLijst) {
    if (n == nullptr) continue;
    // An element is tested on its own selection, so a selected element is drawn even when its node
    // is not. The node follows its elements and lies over them.
    for (const TElement* e : n->ElementLijst)
      if (takes(e)) TekenElement(*e, &sheet, false, dc, resultMode, view);
    if (takes(n)) TekenKnooppunt(*n, &sheet, dc, resultMode, view);
  }
  for (const TSecundair* s : net.SecundairLijst)
    if (takes(s)) TekenSecundair(*s, &sheet, dc, resultMode, false);
}

namespace {

// Converts centimetres to device pixels, despite the name: 1 cm at 600 dpi is 10 * 600 / 25.4 =
// 236.2, so 236.
int32_t PlotMillimetres(double centimetres, int32_t dpi) { return RoundHalfEven<int32_t>(centimetres * 10 * dpi / 25.4); }

}  // namespace

// The page minus the four margins, in pixels. Right and bottom are measured from the page size, so
// margins larger than the page give an inverted rectangle.
TRect PlotMarginArea(const TOptions& o, int32_t pageWidth, int32_t pageHeight, int32_t dpi) {
  return {PlotMillimetres(o.Plot_MargeLinks, dpi), PlotMillimetres(o.Plot_MargeBoven, dpi),
          pageWidth - PlotMillimetres(o.Plot_MargeRechts, dpi), pageHeight - PlotMillimetres(o.Plot_MargeOnder, dpi)};
}

// A kleurMode of 1 or 2 is decisive; any other value follows the printer, giving 2 with colour and
// 1 without.
uint8_t PlotDrawingMode(int32_t kleurMode, bool colourPrinter) {
  return kleurMode == 1 || (kleurMode != 2 && !colourPrinter) ? 1 : 2;
}

// A line of 0.3 mm, 7 pixels at 600 dpi. At very low resolutions it would round to 0, hence the
// minimum of 1.
int32_t PlotFramePenWidth(int32_t dpi) { return std::max(1, RoundHalfEven<int32_t>(dpi * 0.3 / 25.4)); }

// Content kind 9 is the extra comment in FillFooterCell; the two numbers must stay equal. The
// footer options are indexed from 1 to 5.
bool FooterShowsExtraComment(const TOptions& o) {
  if (!o.Plot_Footer) return false;
  for (int i = 1; i <= 5; ++i)
    if (o.Plot_Footer_Item_Breedte[i] >= 1 && o.Plot_Footer_Item_Inhoud[i] == 9) return true;
  return false;
}

// Places the footer in the bottom right corner of the area. Example: an area 1000 wide with a
// footer width of 50 % and a ratio of 5 gives a footer from 500 to 1000, 100 high. Item widths 30,
// 30 and 50 then give cells 500-650, 650-800 and 800-1000, the last one cut off at 100 %.
TPlotFooterLayout PlotFooterLayout(const TOptions& o, const TRect& area) {
  TPlotFooterLayout l;
  const int32_t right = area.Right, bottom = area.Bottom;
  const int32_t left = right - RoundHalfEven<int32_t>((area.Right - area.Left) *
                                                      std::min(o.Plot_Footer_Breedte, 100) / 100.0);
  // Keeps the division below defined for a ratio of 0 when called without the check that Setup
  // makes.
  const int32_t ratio = std::max(1, o.Plot_Footer_BreedteOpHoogte);
  const int32_t height = (right - left) / ratio;
  l.Footer = {left, bottom - height, right, bottom};
  const int32_t width = right - left;
  int32_t running = 0;
  for (int i = 1; i <= 5; ++i) {
    // Both edges come from the running percentage and not from a rounded cell width, so
    // neighbouring cells share exactly the same edge and rounding errors do not add up.
    const int32_t cellLeft = left + RoundHalfEven<int32_t>(width * running / 100.0);
    running = std::min(100, running + o.Plot_Footer_Item_Breedte[i]);
    const int32_t cellRight = left + RoundHalfEven<int32_t>(width * running / 100.0);
    l.Cells[static_cast<std::size_t>(i - 1)] = {cellLeft, l.Footer.Top, cellRight, l.Footer.Bottom};
    // A cell starting at 100 % has no width left and is not drawn, even when its own percentage is
    // positive.
    l.Drawn[static_cast<std::size_t>(i - 1)] = o.Plot_Footer_Item_Breedte[i] >= 1 && cellLeft < cellRight;
  }
  return l;
}

namespace {

// A text file of a footer cell, read bounded; its lines in UTF-8 whatever the file's code.
bool LoadFooterText(const std::string& file, TStringList& lines) {
  try {
    const std::string bytes = ReadFileBytes(PathFromUtf8(file), std::uintmax_t(1) << 20);
    // Bytes that are not valid UTF-8 are taken as code page 1252, so plain older text files keep
    // their accented letters.
    lines.SetText(IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes));
    return true;
  } catch (const std::exception&) {
    return false;  // a missing or unreadable file leaves the cell empty
  }
}

std::string Label(const char* word) { return Vertaal(word) + ": "; }

// Prints the file name without its folder.
void AddNetworkLine(const TNetwerk& n, TStringList& lines) {
  lines.Add(Vertaal("Netwerk:") + " " + PathToUtf8(PathFromUtf8(n.FileNaam).filename()));
}
void AddDateLine(TStringList& lines) {
  // The clock is read once, so that date and time belong together around midnight.
  const double now = Now();
  lines.Add(Vertaal("Datum:") + " " + DateToText(now) + " " + TimeToText(now));
}
void AddLines(const TStringList& from, TStringList& lines) {
  for (int i = 0; i < from.Count(); ++i) lines.Add(from[i]);
}

// Fills one cell by content kind. Lines are appended, so the cell has to be empty beforehand;
// Setup sees to that with CleanUp. An unknown kind leaves the cell empty.
void FillFooterCell(const TNetwerk& n, const TSheet& sheet, TBerekening calculation, int32_t kind,
                    const std::string& file, TPlotFooterCell& cell) {
  TStringList& lines = cell.Lines;
  switch (kind) {
    case 1: cell.Picture = TPlot::Logo; break;
    case 2:
      try {
        // The file test can itself throw on an inaccessible path and therefore stands inside the
        // try.
        if (!IsBlankText(file) && std::filesystem::is_regular_file(PathFromUtf8(file))) {
          auto picture = std::make_shared<TPicture>(LoadPictureFile(PathFromUtf8(file), std::uintmax_t(64) << 20));
          if (!picture->Empty()) cell.Picture = std::move(picture);
        }
      } catch (const std::exception&) {
        cell.Picture.reset();  // a picture that cannot be loaded is left out
      }
      break;
    case 3:
      if (!IsBlankText(file)) LoadFooterText(file, lines);
      break;
    case 4: AddNetworkLine(n, lines); break;
    // Kinds 5, 6, 7 and 12 share the network and date lines; all but 5 add their own lines below
    // them.
    case 5:
    case 6:
    case 7:
    case 12:
      AddNetworkLine(n, lines);
      AddDateLine(lines);
      if (kind == 6)
        lines.Add(Vertaal("Programma:") + " " + std::string(ProductName) + " " + std::string(ProductVersionText));
      if (kind == 7) AddLines(n.Commentaar, lines);
      if (kind == 12) {
        const TNetwerkInstelling& s = n.Instelling;
        if (s.Jaar > 0) lines.Add(Label("Jaar") + std::to_string(s.Jaar));
        if (s.Variant != nullptr) lines.Add(Label("Variant") + s.Variant->Naam);
        if (s.Scenario != nullptr) lines.Add(Label("Scenario") + s.Scenario->Naam);
        // The variation date is printed only alongside a variant or scenario.
        if ((s.Variant != nullptr || s.Scenario != nullptr) && s.VariatieDatum >= 1)
          lines.Add(Label("Variatiedatum") + DateToText(s.VariatieDatum));
      }
      break;
    case 8: AddLines(n.Commentaar, lines); break;
    case 9: AddLines(n.ExtraCommentaar, lines); break;
    case 10:
      lines.Add(Label("Blad") + sheet.Naam);
      AddLines(sheet.Commentaar, lines);
      break;
    case 11:
      // Only a load-flow plot of type b9LF has lines here; for other calculations the cell stays
      // blank.
      if (calculation == b9LF) ReportLoadFlowInfo(n, lines);
      break;
    case 13: {
      const TNetwerkEigenschappen& p = n.Eigenschappen;
      const std::pair<const char*, const std::string*> items[] = {
          {"Klant", &p.Klant},     {"Plaats", &p.Plaats},   {"Regio", &p.Regio},
          {"Land", &p.Land},       {"Project", &p.Project}, {"Omschrijving", &p.Omschrijving},
          {"Versie", &p.Versie},   {"Status", &p.Status},   {"Door", &p.Door}};
      for (const auto& [word, value] : items)
        if (!value->empty()) lines.Add(Label(word) + *value);
      if (p.Datum > 0) lines.Add(Label("Datum") + DateToText(p.Datum));
      break;
    }
    default: break;
  }
}

TRect Inset(const TRect& r, int32_t d) { return {r.Left + d, r.Top + d, r.Right - d, r.Bottom - d}; }

// Draws the picture first and the text over it. The picture keeps its proportions and is centred:
// 200 x 100 in a cell of 400 x 100 gets scale min(2, 1) = 1 and runs from 100 to 300. textSize is
// a percentage of the cell height, before the drawing's dpi factor.
void DrawFooterCell(TCanvas& canvas, const TRect& cell, const TPlotFooterCell& content, int32_t textSize) {
  int32_t pw = 0, ph = 0;
  if (content.Picture && GetPictureSize(content.Picture.get(), pw, ph) && pw > 0 && ph > 0) {
    const double s = std::min(double(cell.Right - cell.Left) / pw, double(cell.Bottom - cell.Top) / ph);
    const TPixelRect r{RoundHalfEven<int32_t>((cell.Left + cell.Right - pw * s) / 2),
                       RoundHalfEven<int32_t>((cell.Top + cell.Bottom - ph * s) / 2),
                       RoundHalfEven<int32_t>((cell.Left + cell.Right + pw * s) / 2),
                       RoundHalfEven<int32_t>((cell.Top + cell.Bottom + ph * s) / 2)};
    canvas.StretchDraw(r, *content.Picture);
  }
  if (content.Lines.Empty()) return;
  int32_t points =
      std::max(1, RoundHalfEven<int32_t>(textSize * (cell.Bottom - cell.Top) / 100.0 * DrawingDpiFactor));
  SetCanvasFontName(canvas, "Arial", points);
  SetCanvasFontColor(canvas, clBlack);
  int32_t lineHeight = std::max(1, canvas.TextHeight("Wg"));
  // Lines that do not fit the cell at the chosen size are drawn smaller rather than cut off:
  // a title block that loses the end of the network's name or its last lines misleads.
  const int32_t cellWidth = cell.Right - cell.Left, cellHeight = cell.Bottom - cell.Top;
  // Each attempt measures again, because text width does not scale exactly with the font size. A
  // widest line of 200 in a cell of 150 gives fit 0.75, so 12 points become 9. The points - 1
  // bound forces progress, and after four attempts or at 1 point the remainder is clipped.
  for (int attempt = 0; attempt < 4 && points > 1; ++attempt) {
    int32_t widest = 0;
    for (int j = 0; j < content.Lines.Count(); ++j) widest = std::max(widest, canvas.TextWidth(content.Lines[j]));
    const double fit = std::min(widest > cellWidth ? double(cellWidth) / widest : 1.0,
                                lineHeight * content.Lines.Count() > cellHeight
                                    ? double(cellHeight) / (double(lineHeight) * content.Lines.Count())
                                    : 1.0);
    if (fit >= 1.0) break;
    points = std::max(1, std::min(points - 1, static_cast<int32_t>(points * fit)));
    SetCanvasFontName(canvas, "Arial", points);
    lineHeight = std::max(1, canvas.TextHeight("Wg"));
  }
  const TPixelRect clip{cell.Left, cell.Top, cell.Right, cell.Bottom};
  for (int j = 0; j < content.Lines.Count(); ++j) {
    const int32_t top = cell.Top + j * lineHeight;
    // Lines starting below the cell are skipped; a line that starts inside it is cut off by the
    // clip rectangle.
    if (top >= cell.Bottom) break;
    canvas.TextRect(clip, cell.Left, top, content.Lines[j]);
  }
}

}  // namespace

// Call before PlotNetwerk, and again when the network, the sheet or the footer contents change.
// Files and the date are read here, so repeated plots show the same footer.
void TPlot::Setup(const TNetwerk* network, const TSheet* sheet, TBerekening calculation, int32_t pageWidth,
                  int32_t pageHeight, int32_t dpi, bool heleBlad, bool resultMode, bool colourPrinter,
                  TWexaView view) {
  network_ = network;
  sheet_ = sheet;
  calculation_ = calculation;
  pageWidth_ = pageWidth;
  pageHeight_ = pageHeight;
  dpi_ = dpi;
  heleBlad_ = heleBlad;
  resultMode_ = resultMode;
  colourPrinter_ = colourPrinter;
  view_ = view;
  const TOptions& o = *ProgramOptions;
  footer_ = o.Plot_Footer && o.Plot_Footer_Breedte > 0 && o.Plot_Footer_BreedteOpHoogte > 0;
  // Cells from an earlier Setup may remain here, but PlotNetwerk does not look at them while
  // footer_ is false.
  if (!footer_) return;
  CleanUp();
  if (network == nullptr || sheet == nullptr) return;
  // Items of width below 1 are not drawn, so their files are not read either.
  for (int i = 1; i <= 5; ++i)
    if (o.Plot_Footer_Item_Breedte[i] >= 1)
      FillFooterCell(*network, *sheet, calculation, o.Plot_Footer_Item_Inhoud[i], o.Plot_Footer_Item_FileNaam[i],
                     cells_.at(static_cast<std::size_t>(i - 1)));
}

// Releases the cells' pictures and texts but not the shared Logo. A plot made afterwards still has
// its footer lines, with empty cells.
void TPlot::CleanUp() {
  for (TPlotFooterCell& c : cells_) {
    c.Picture.reset();
    c.Lines.Clear();
  }
}

// Uses the page size and dpi passed in, not those stored by Setup. Frame and footer are drawn
// first, then the sheet is scaled into the space that remains above the footer.
void TPlot::PlotNetwerk(TCanvas& canvas, int32_t pageWidth, int32_t pageHeight, int32_t dpi) const {
  if (network_ == nullptr || sheet_ == nullptr || ProgramOptions == nullptr) return;
  const TOptions& o = *ProgramOptions;
  TRect extent{};
  // This call gets the negated heleBlad_ and DrawSheetObjects the plain one: the extent must cover
  // the same objects that are drawn, otherwise scale and centring do not fit them.
  const bool found = GetSheetDrawingExtent(*network_, *sheet_, !heleBlad_, extent, resultMode_, TTextsOf::Finished);
  const uint8_t mode = PlotDrawingMode(o.Plot_KleurMode, colourPrinter_);
  TRect area = PlotMarginArea(o, pageWidth, pageHeight, dpi);
  // Kept for the outer frame, since area shrinks to the part above the footer.
  const TRect margins = area;
  SetCanvasPenColor(canvas, clBlack);
  SetCanvasPenStyle(canvas, psSolid);
  SetCanvasPenWidth(canvas, PlotFramePenWidth(dpi));
  SetCanvasBrushStyle(canvas, bsClear);
  if (footer_) {
    const TPlotFooterLayout l = PlotFooterLayout(o, area);
    area.Bottom = l.Footer.Top;
    // 0.15 mm is half the frame's line width, which keeps cell contents off the lines.
    const int32_t inset = RoundHalfEven<int32_t>(dpi * 0.15 / 25.4);
    for (int i = 1; i <= 5; ++i) {
      const auto k = static_cast<std::size_t>(i - 1);
      if (!l.Drawn[k]) continue;
      const TRect& cell = l.Cells[k];
      CanvasMoveTo(canvas, cell.Right, l.Footer.Top);
      CanvasLineTo(canvas, cell.Right, l.Footer.Bottom);
      DrawFooterCell(canvas, Inset(cell, inset), cells_[k], o.Plot_Footer_Item_TekstGrootte[i]);
    }
    // A filled brush would paint over the cells just drawn.
    SetCanvasBrushStyle(canvas, bsClear);
    CanvasRectangle(canvas, l.Footer.Left, l.Footer.Top, l.Footer.Right, l.Footer.Bottom);
  }
  CanvasRectangle(canvas, margins.Left, margins.Top, margins.Right, margins.Bottom);
  // Without anything to draw, the page still has its frame and footer.
  if (!found) return;
  // The percentage left free on each side: 10 gives a factor of 0.8. The limit of 40 leaves at
  // least 0.2, as 50 would reduce the scale to 0.
  const int32_t inner = std::clamp(o.Plot_BinnenMarge, 0, 40);
  // An extent without width or height, such as a single point, would otherwise divide by zero.
  const double ew = std::max(1, extent.Right - extent.Left), eh = std::max(1, extent.Bottom - extent.Top);
  const double scale = std::min((area.Right - area.Left) / ew, (area.Bottom - area.Top) / eh) * (1 - inner / 50.0);
  // The scale is already fixed, so widening the extent by about a fortieth per side does not
  // shrink the drawing.
  extent.Left -= (extent.Right - extent.Left) / 40;
  extent.Right += (extent.Right - extent.Left) / 40;
  extent.Top -= (extent.Bottom - extent.Top) / 40;
  extent.Bottom += (extent.Bottom - extent.Top) / 40;
  // Puts the scaled middle of the extent on the middle of the area: with middles 2000 and 500 and
  // scale 0.1, ox = 500 - 200 = 300.
  const int32_t ox = GetIntMidpoint(area.Left, area.Right) -
                     RoundHalfEven<int32_t>(GetIntMidpoint(extent.Left, extent.Right) * scale);
  const int32_t oy = GetIntMidpoint(area.Top, area.Bottom) -
                     RoundHalfEven<int32_t>(GetIntMidpoint(extent.Top, extent.Bottom) * scale);
  const TDrawContext dc{canvas, extent, mode, scale, ox, oy};
  DrawSheetObjects(dc, *network_, *sheet_, heleBlad_, resultMode_, view_, TTextsOf::Finished);
}

// Lists every sheet that is not deleted, first without results and then once more per calculation
// that has results. Two sheets and two such calculations give 2 + 4 = 6 pages.
std::vector<TPlotPage> PdfPages(const TNetwerk& network) {
  std::vector<TPlotPage> pages;
  auto addAll = [&](TBerekening kind, bool resultMode) {
    for (const TSheet* s : network.SheetLijst)
      if (s != nullptr && !s->Deleted) pages.push_back({s, kind, resultMode});
  };
  addAll(bGeen, false);
  // This order sets the order of the pages, grouped by calculation and not by sheet.
  for (const TBerekening kind : {bLS, b9LF, bWexa, bKRT, bSV, b9H, bFl, bNT, bMacro})
    if (network.Resultaten.Contains(kind)) addAll(kind, true);
  return pages;
}

}  // namespace wexa
