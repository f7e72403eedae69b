// What the network window calls for its report, print and export commands, beside the
// core entries it calls directly (the workbook exports, the report, KML and the HTML
// drawing): the hooks through which core shows written documents and draws sheet pictures,
// the report command with its options dialog, and the file name of the copy command.
#pragma once

#include <string>

#include "core/model/berekening.h"
#include "core/model/kardonobject.h"

class QWidget;

namespace wexa {

struct TNetwerk;
struct TSheet;
struct TReport;

// Sets the hooks of core: a written document or workbook opens in the desktop's program
// for it (a file URL, never a shell), the report's sheet pictures are drawn here, and the
// footer's logo. Called once by the interactive program.
void InstallExportHooks();

// The report command: the options dialog (the sheet choice enabled for a network of more
// than one sheet), then on OK the report of the definition, of every sheet or of the
// active one as the options say. False when cancelled or when the report failed.
bool ReportNetworkCommand(QWidget* parent, TNetwerk& network, const TSheet& active, const TReport& report,
                          bool resultMode, TBerekening calculation, TWexaView view);

// The file the copy command writes its picture to: the temporary folder, the product name
// and ".svg".
std::string CopySheetFileName();

}  // namespace wexa
