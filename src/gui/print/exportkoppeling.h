// What the network window calls for its report, print and export commands, beside the
// core entries it calls directly (the workbook exports, the report, KML and the HTML
// drawing): the hooks through which core shows written documents and draws sheet pictures,
// the report's options dialog, and the file name of the copy command.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

class QWidget;

namespace wexa {

class TCanvas;

struct TNetwerk;
struct TSheet;
struct TReport;

// Sets the hooks of core: a written document or workbook opens in the desktop's program
// for it (a file URL, never a shell), the report's sheet pictures are drawn here, and the
// footer's logo. Called once by the interactive program.
void InstallExportHooks();

// The report options dialog before the network window's report: the sheet choice enabled
// for a network of more than one sheet. True on OK, with the report output options set.
bool ShowReportOptions(QWidget* parent, bool sheetChoice);

// One printed page of a sheet with the margins, footer and colour mode of the options: the
// network window's page painter for its preview, printing and PDF.
void PlotPage(TCanvas& canvas, const TNetwerk& network, const TSheet* sheet, TBerekening calculation, int32_t width,
              int32_t height, int32_t dpi, bool heleBlad, bool resultMode, bool colour, TWexaView view);

// The file the copy command writes its picture to: the temporary folder, the product name
// and ".svg".
std::string CopySheetFileName();

}  // namespace wexa
