/*
 * Draws sheets on a device that Qt can paint on: a printer, or a PDF built in memory. Before the
 * painter opens, a printer job raises the resolution and, where the sheet calls for it, sets the
 * orientation; the page is then measured in pixels and a canvas goes to the drawing routines of
 * core. PlotPageOnCanvas serves both sheet printing and the PDF export, while the window view and
 * the map sheet go through PrintScreen and PrintSheet. The print scale lives outside the canvas,
 * so it is set just before drawing and reset right after.
 */
#include "gui/print/afdrukken.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrinter>

#include <optional>
#include <string_view>
#include <vector>

#include "core/drawing/tekstblok.h"
#include "core/exchange/afdrukken.h"
#include "core/exchange/kaartbladen.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "core/windows/network/opennetwerken.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/print/fpreview.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"
#include "platform/envfile.h"
#include "platform/ui.h"
#include "platform/utf8.h"
#include "platform/vertaal.h"

namespace wexa {

bool PrinterHasColours(const QPrinter& printer) { return printer.colorMode() == QPrinter::Color; }

void UsePrintResolution(QPrinter& printer) {
  constexpr int Least = 600;
  if (printer.resolution() < Least) printer.setResolution(Least);
}

namespace {

// Callers use only the width and height: the painter's origin already lies at the corner of the
// area inside the margins, so adding the rectangle's own offset would shift the drawing twice.
QRect PrintPageRect(QPagedPaintDevice& device, int dpi) { return device.pageLayout().paintRectPixels(dpi); }

// The order counts: Setup gives the plot its network, sheet and page size, PlotNetwerk draws with
// them while the print scale is set, and the reset keeps later drawing from inheriting that scale.
// Network and sheet go in as pointers and must live until CleanUp.
void PlotPageOnCanvas(TCanvas& canvas, int32_t width, int32_t height, int32_t dpi, const TNetwerk& network,
                      const TSheet& sheet, TBerekening calculation, bool heleBlad, bool resultMode, bool colour,
                      TWexaView view) {
  TPlot plot;
  plot.Setup(&network, &sheet, calculation, width, height, dpi, heleBlad, resultMode, colour, view);
  SetPrintScaleFromDpi(PrintFontDpi);
  plot.PlotNetwerk(canvas, width, height, dpi);
  ResetPrintScale();
  plot.CleanUp();
}

// Measures the page anew on each call, because PrintSheets may have turned it since the previous
// sheet.
void PlotPage(QPainter& painter, QPagedPaintDevice& device, int dpi, const TNetwerk& network, const TSheet& sheet,
              TBerekening calculation, bool heleBlad, bool resultMode, bool colour, TWexaView view) {
  const QRect page = PrintPageRect(device, dpi);
  TQtCanvas canvas(painter, PrintFontDpi);
  PlotPageOnCanvas(canvas, page.width(), page.height(), dpi, network, sheet, calculation, heleBlad, resultMode, colour,
                   view);
}

QPageLayout::Orientation Turned(QPageLayout::Orientation o) {
  return o == QPageLayout::Landscape ? QPageLayout::Portrait : QPageLayout::Landscape;
}

void ShowPrintError(const std::string& text) { UI().MessageDlg(text, TMsgDlgType::mtError, mbCancel); }

}  // namespace

bool PrintPreview(QWidget* parent, QPrinter& printer, const TNetwerk& network, const TSheet& sheet,
                  TBerekening calculation, bool heleBlad, bool resultMode, TWexaView view, const QString& jobTitle) {
  TPreviewForm& form = TPreviewForm::Instance();
  // Raised before the page is measured, since the form gets the size and the resolution together:
  // a printer at 300 goes to 600, and its page becomes twice as many pixels wide and high.
  UsePrintResolution(printer);
  const QRect page = PrintPageRect(printer, printer.resolution());
  form.Setup(&network, &sheet, calculation, page.width(), page.height(), printer.resolution(), heleBlad, resultMode,
             PrinterHasColours(printer), view);
  const bool printed = form.ShowModal(printer, jobTitle, parent);
  form.CleanUp();
  return printed;
}

bool PrintSheets(QPrinter& printer, const TNetwerk& network, const TSheet& active, int32_t from, int32_t to,
                 TBerekening calculation, bool heleBlad, bool resultMode, TWexaView view, const QString& jobTitle,
                 const std::function<bool(const TSheet&)>& turn) {
  std::vector<const TSheet*> sheets;
  if (from == 0 && to == 0) {
    sheets.push_back(&active);
  } else {
    int32_t number = 0;
    // The tests run from left to right, so a null or deleted sheet never raises the number. With
    // sheets A, B (deleted), C and D, the range 2 to 3 gives C and D.
    for (const TSheet* s : network.SheetLijst)
      if (s != nullptr && !s->Deleted && ++number >= from && number <= to) sheets.push_back(s);
  }
  // A range without sheets counts as success: no job is opened and no message shown.
  if (sheets.empty()) return true;
  UsePrintResolution(printer);
  const QPageLayout::Orientation own = printer.pageLayout().orientation();
  printer.setDocName(jobTitle);
  // Turning is relative to the printer's orientation saved in own, not to the previous page, so
  // two turned sheets in a row both come out turned.
  auto orient = [&](const TSheet& s) { printer.setPageOrientation(turn && turn(s) ? Turned(own) : own); };
  // The first page starts with painter.begin, so its orientation has to be set before that call.
  orient(*sheets.front());
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowPrintError(Vertaal("De printer kon niet worden geopend."));
    return false;
  }
  const bool colour = PrinterHasColours(printer);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (i > 0) {
      // A new orientation applies to the page that newPage starts, so it is set first; afterwards
      // it would come too late for this sheet.
      orient(*sheets[i]);
      printer.newPage();
    }
    PlotPage(painter, printer, printer.resolution(), network, *sheets[i], calculation, heleBlad, resultMode, colour,
             view);
  }
  painter.end();
  // Set back only after the painter has ended the job, so that the printer keeps the user's own
  // choice for the next one.
  printer.setPageOrientation(own);
  return true;
}

bool WritePdfPages(const std::string& fileName, const std::string& title, std::size_t count,
                   const TPdfPagePainter& paint, std::string& reason) {
  if (count == 0) {
    reason = Vertaal("Er is geen blad om af te drukken.");  // an empty PDF would pass for a good one
    return false;
  }
  // The place is judged before the pages are drawn and held until they are written there: a
  // link of another user, on the way or under the name, or an open network's file, is refused
  // before any work.
  std::optional<TWritePlaceHold> hold;
  try {
    hold.emplace(OpenWritePlace(PathFromUtf8(fileName)));
    // Throws when the place is that of an open network's file; the catch below turns this and a
    // failing OpenWritePlace into the reason.
    RefuseOpenNetworkFile(hold->Place());
  } catch (const std::exception& e) {
    reason = WriteFailureCause(e);
    return false;
  }
  // The pages go into memory and then to the file through its folder's descriptor, whole or
  // not at all: the toolkit's own writers open a file by its name.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Stays false until the painter has opened, so a device that fails to begin leaves through the
  // same test as a failing page.
  bool written = false;
  {
    // The writer and painter live in this inner block, so the PDF is finished in bytes before
    // those are handed to the file writer.
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QS(title));
    pdf.setCreator(QS(std::string(ProductName)));
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&pdf)) {
      reason = Vertaal("Het apparaat kan niet beschreven worden.");
    } else {
      TBusyScope busy;
      // Measured once, as all pages share one layout: A4 in landscape at 300 dpi is about 3508 by
      // 2480 pixels, less the margins.
      const QRect page = PrintPageRect(pdf, pdf.resolution());
      written = true;
      for (std::size_t i = 0; i < count && written; ++i) {
        // The painter's begin already opened the first page, so three pages take two calls of
        // newPage.
        if (i > 0 && !pdf.newPage()) {
          reason = Vertaal("Er kon geen nieuwe pagina gemaakt worden.");
          written = false;
          break;
        }
        painter.fillRect(0, 0, page.width(), page.height(), Qt::white);
        TQtCanvas canvas(painter, PrintFontDpi);
        paint(canvas, i, page.width(), page.height(), pdf.resolution());
      }
      // end stands first in the test so that it also runs after a failed page; the check of
      // written then keeps that page's reason from being overwritten.
      if (!painter.end() && written) {
        reason = Vertaal("Het apparaat kan niet beschreven worden.");
        written = false;
      }
    }
  }
  if (!written) return false;
  try {
    // The hold taken at the start is still alive here. The writer also gets the open-network test,
    // so the refusal goes with the write itself and not only with the earlier check.
    WriteFileAtomically(PathFromUtf8(fileName), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                        RefuseOpenNetworkFile);
  } catch (const std::exception& e) {
    reason = WriteFailureCause(e);
    return false;
  }
  return true;
}

bool ExportNetworkPdf(const TNetwerk& network, const std::string& fileName, const TPlotModeHook& prepareMode,
                      TWexaView view) {
  // A network that yields no pages still goes on to WritePdfPages, which refuses a count of zero
  // and supplies the reason for the message.
  const std::vector<TPlotPage> pages = PdfPages(network);
  std::string reason;
  const bool written = WritePdfPages(
      fileName, PathToUtf8(PathFromUtf8(network.FileNaam).filename()), pages.size(),
      [&](TCanvas& canvas, std::size_t i, int32_t width, int32_t height, int32_t dpi) {
        const TPlotPage& p = pages[i];
        // The window is switched only when the mode changes. For two edit pages followed by two
        // pages of one result, the hook runs at pages 0 and 2. The test for i == 0 comes first and
        // keeps pages[i - 1] inside the list.
        if (prepareMode && (i == 0 || p.Calculation != pages[i - 1].Calculation || p.ResultMode != pages[i - 1].ResultMode))
          prepareMode(p.Calculation, p.ResultMode);
        PlotPageOnCanvas(canvas, width, height, dpi, network, *p.Sheet, p.Calculation, true, p.ResultMode, true, view);
      },
      reason);
  if (!written)
    ShowPrintError(PdfFileFailure(fileName, reason));
  return written;
}

bool PrintScreenOnPrinter(QPrinter& printer, const TNetwerk& network, const TSheet& sheet, const TRect& view,
                          TWexaView conductorView, bool resultMode, bool allObjects, const QString& jobTitle) {
  printer.setDocName(jobTitle);
  UsePrintResolution(printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowPrintError(Vertaal("De printer kon niet worden geopend."));
    return false;
  }
  const int dpi = printer.resolution();
  const QRect page = PrintPageRect(printer, dpi);
  SetPrintScaleFromDpi(PrintFontDpi);
  {
    // The canvas gets a block of its own so that it is gone before the painter it draws with is
    // ended.
    TQtCanvas canvas(painter, PrintFontDpi);
    PrintScreen({canvas, page.width(), page.height(), dpi, PrinterHasColours(printer) ? 256 : 2}, network, sheet, view,
                conductorView, resultMode, allObjects);
  }
  ResetPrintScale();
  // The result is that of closing the job, so a true answer means that the painter both began and
  // ended.
  return painter.end();
}

bool PrintMapSheetOnPrinter(QPrinter& printer, const TNetwerk& network, const TSheet& sheet, int32_t x, int32_t y,
                            TWexaView conductorView, bool resultMode, bool allObjects, const QString& jobTitle) {
  const QPageLayout::Orientation own = printer.pageLayout().orientation();
  // A sheet 400 wide and 300 high prints in landscape; a square one goes to portrait. This must
  // precede begin, which starts the only page.
  printer.setPageOrientation(sheet.KaartBladHoogte < sheet.KaartBladBreedte ? QPageLayout::Landscape
                                                                             : QPageLayout::Portrait);
  printer.setDocName(jobTitle);
  UsePrintResolution(printer);
  QPainter painter;
  bool ok = painter.begin(&printer);
  if (ok) {
    const int dpi = printer.resolution();
    const QRect page = PrintPageRect(printer, dpi);
    SetPrintScaleFromDpi(PrintFontDpi);
    {
      TQtCanvas canvas(painter, PrintFontDpi);
      PrintSheet({canvas, page.width(), page.height(), dpi, PrinterHasColours(printer) ? 256 : 2}, network, sheet, x,
                 y, conductorView, resultMode, allObjects);
    }
    ResetPrintScale();
    ok = painter.end();
  } else {
    ShowPrintError(Vertaal("De printer kon niet worden geopend."));
  }
  // Reached whether or not the painter opened, so the printer gets its own orientation back on
  // both paths; an early return above would skip this.
  printer.setPageOrientation(own);
  return ok;
}

}  // namespace wexa
