#include "gui/network/afdrukorientatie.h"

#include <QtPrintSupport/QPrinter>

#include "core/windows/network/netwerkvenster.h"

namespace wexa {

void KiesPaginaOrientatie(const TNetwerkVenster& venster, QPrinter& printer, const TAfdrukPagina& pagina) {
  const QRect pagina_ = printer.pageLayout().fullRectPixels(printer.resolution());
  if (!venster.AutoOrientatieRotate(pagina.Sheet, pagina.HeleBlad, pagina_.width(), pagina_.height(),
                                    printer.resolution()))
    return;
  const bool staand = printer.pageLayout().orientation() == QPageLayout::Portrait;
  printer.setPageOrientation(staand ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace wexa
