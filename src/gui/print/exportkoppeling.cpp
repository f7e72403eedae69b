/*
 * Connects core's exchange code to the Qt side through hooks: opening a finished document, drawing
 * a sheet picture for a report, and the logo that plots share. InstallExportHooks has to run
 * before core uses these, and after the Qt application exists, because the logo is drawn with a
 * font. The other functions show the report options, plot one page on a canvas the caller
 * supplies, and name the file for a copied sheet.
 */
#include "gui/print/exportkoppeling.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <filesystem>
#include <memory>

#include "core/attributes/rapportdefinities.h"
#include "core/exchange/afdrukken.h"
#include "core/exchange/bladkopie.h"
#include "core/exchange/excelautomatie.h"
#include "core/exchange/netwerkrapport.h"
#include "core/model/netwerk.h"
#include "core/model/options.h"
#include "gui/freportopties.h"
#include "gui/print/bladafbeelding.h"
#include "gui/qtekst.h"
#include "platform/envfile.h"
#include "platform/picture.h"
#include "platform/utf8.h"

namespace wexa {

namespace {

// The logo of footer cells: the product name in a band of the logo's proportions.
std::shared_ptr<const TPicture> MakeFooterLogo() {
  // Drawn with Qt but handed on as PNG bytes, since core takes a TPicture and not a QImage. The 72
  // pixel letters leave room above and below in the band of 100.
  QImage image(1221, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 70, 140));
    painter.drawText(image.rect(), Qt::AlignCenter, QS(ProductName));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::make_shared<TPicture>(PictureFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace

void InstallExportHooks() {
  OpenDocumentHook = [](const std::string& fileName) {
    // A missing file or a folder gives false here, before the desktop is asked to open anything.
    if (!std::filesystem::is_regular_file(PathFromUtf8(fileName))) return false;
    // fromLocalFile keeps characters such as # in a file name part of the path, where a plain URL
    // would cut the name there.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QS(fileName)));
  };
  SheetPictureHook = [](const TNetwerk& network, const TSheet& sheet, int32_t size, bool allObjects, bool resultMode,
                        TWexaView view) { return SheetPicturePng(network, sheet, size, allObjects, resultMode, view); };
  TPlot::Logo = MakeFooterLogo();
}

bool ShowReportOptions(QWidget* parent, bool sheetChoice) {
  TReportOptionsForm& form = TReportOptionsForm::Instance();
  // The one form is reused under different windows. The flags are passed along because setParent
  // without them would make the dialog a plain child inside its parent.
  if (parent != nullptr && form.parentWidget() != parent) form.setParent(parent, form.windowFlags());
  form.SetUp(sheetChoice, false);
  return form.exec() == QDialog::Accepted;
}

// Draws nothing when there is no sheet or the options are not loaded. It leaves the print scale
// alone, so a caller that needs one sets and resets it around this call.
void PlotPage(TCanvas& canvas, const TNetwerk& network, const TSheet* sheet, TBerekening calculation, int32_t width,
              int32_t height, int32_t dpi, bool heleBlad, bool resultMode, bool colour, TWexaView view) {
  if (sheet == nullptr || ProgramOptions == nullptr) return;
  TPlot plot;
  plot.Setup(&network, sheet, calculation, width, height, dpi, heleBlad, resultMode, colour, view);
  plot.PlotNetwerk(canvas, width, height, dpi);
  plot.CleanUp();
}

// Nothing is put between folder and name, so the folder must end in a separator.
std::string CopySheetFileName() { return ExportTemporaryFolder() + std::string(ProductName) + ".svg"; }

}  // namespace wexa
