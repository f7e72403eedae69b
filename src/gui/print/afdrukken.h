// The print commands on a printer or a PDF file: the preview of the active sheet, printing
// one or a range of sheets, the PDF of every sheet in edit mode and in each result mode,
// the window's view and one map sheet. Each draws through the plot and print routines of
// core on the device's own canvas.
#pragma once

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

class QPrinter;
class QWidget;

namespace wexa {

class TCanvas;
struct TNetwerk;
struct TSheet;

// Whether the printer prints in colour (its colour mode).
bool PrinterHasColours(const QPrinter& printer);

// Raises the resolution the pages are drawn at to at least 600 dots per inch. A printer made
// at screen resolution puts the small texts of a whole sheet on a grid of a few pixels a
// line, and their lines would run into each other. Before painting starts.
void UsePrintResolution(QPrinter& printer);

// The preview of the sheet for the printer; printed when the user asks from the preview.
// True when it was printed.
bool PrintPreview(QWidget* parent, QPrinter& printer, const TNetwerk& network, const TSheet& sheet,
                  TBerekening calculation, bool heleBlad, bool resultMode, TWexaView view, const QString& jobTitle);

// The sheets counted from 1 (deleted ones not counted) whose number lies in from..to, one
// page each in one job; from and to both 0 print only the active sheet. turn, when set,
// tells for a sheet whether its page is to be turned from the printer's orientation.
bool PrintSheets(QPrinter& printer, const TNetwerk& network, const TSheet& active, int32_t from, int32_t to,
                 TBerekening calculation, bool heleBlad, bool resultMode, TWexaView view, const QString& jobTitle,
                 const std::function<bool(const TSheet&)>& turn = {});

// Makes the network window show the result kind (resultMode) or edit mode before its pages
// are drawn; set by the network window.
using TPlotModeHook = std::function<void(TBerekening calculation, bool resultMode)>;

// Paints page index of a PDF on a page of width x height pixels at dpi.
using TPdfPagePainter =
    std::function<void(TCanvas& canvas, std::size_t index, int32_t width, int32_t height, int32_t dpi)>;

// Writes count pages, A4 in landscape at 300 dpi, titled, into fileName. The PDF goes to a
// temporary file in the same folder that takes the name only when every page is written, so
// a failure leaves no half-written PDF and an older file of that name in place. False with
// the reason; no pages write nothing.
bool WritePdfPages(const std::string& fileName, const std::string& title, std::size_t count,
                   const TPdfPagePainter& paint, std::string& reason);

// The PDF of every sheet in edit mode and then in each result mode the network holds, in
// landscape, titled with the network's file name, into fileName, drawn in the conductor view.
// False, after a message naming the file and the reason, when it could not be written.
bool ExportNetworkPdf(const TNetwerk& network, const std::string& fileName, const TPlotModeHook& prepareMode,
                      TWexaView view = gvL);

// What the window shows of the sheet (view in sheet units), on one page.
bool PrintScreenOnPrinter(QPrinter& printer, const TNetwerk& network, const TSheet& sheet, const TRect& view,
                          TWexaView conductorView, bool resultMode, bool allObjects, const QString& jobTitle);
// The map sheet under the sheet point, in the orientation of the map sheet.
bool PrintMapSheetOnPrinter(QPrinter& printer, const TNetwerk& network, const TSheet& sheet, int32_t x, int32_t y,
                            TWexaView conductorView, bool resultMode, bool allObjects, const QString& jobTitle);

}  // namespace wexa
