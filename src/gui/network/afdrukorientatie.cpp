/*
 * Turns a printer's page when the network window's own test asks for it. Both entry points measure
 * the full page in pixels at the printer's resolution and pass that to the test.
 */
#include "gui/network/afdrukorientatie.h"

#include <QtPrintSupport/QPrinter>

#include "core/windows/network/netwerkvenster.h"

namespace wexa {

namespace {
// Turns relative to the present orientation, so a second call undoes the first. The tests
// therefore get the page's size as it lies now, after earlier turns.
void Draai(QPrinter& printer) {
  const bool staand = printer.pageLayout().orientation() == QPageLayout::Portrait;
  printer.setPageOrientation(staand ? QPageLayout::Landscape : QPageLayout::Portrait);
}
}  // namespace

void KiesPaginaOrientatie(const TNetwerkVenster& venster, QPrinter& printer, const TAfdrukPagina& pagina) {
  const QRect pagina_ = printer.pageLayout().fullRectPixels(printer.resolution());
  if (!venster.AutoOrientatieRotate(pagina.Sheet, pagina.HeleBlad, pagina_.width(), pagina_.height(),
                                    printer.resolution()))
    return;
  Draai(printer);
}

void KiesSchermOrientatie(QPrinter& printer, const TRect& deel) {
  const QRect pagina = printer.pageLayout().fullRectPixels(printer.resolution());
  if (TNetwerkVenster::ViewPortAutoOrientatieRotate(deel, pagina.width(), pagina.height(), printer.resolution()))
    Draai(printer);
}

}  // namespace wexa
