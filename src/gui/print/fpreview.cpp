/*
 * Holds one prepared sheet page and draws it through the same plot, either straight onto a printer
 * or inside Qt's preview dialog. Setup has to fill the plot first, because PaintOn, MakeDialog and
 * ShowModal draw whatever it holds at that moment. Both drawing paths set the shared print scale
 * before they make a canvas and reset it once the canvas is gone.
 */
#include "gui/print/fpreview.h"

#include <QtGui/QPainter>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtPrintSupport/QPrintPreviewWidget>
#include <QtWidgets/QToolBar>
#include <QtPrintSupport/QPrinter>

#include "core/drawing/tekstblok.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/qtekst.h"
#include "gui/print/afdrukbestand.h"

namespace wexa {

TPreviewForm& TPreviewForm::Instance() {
  // Made with new and not deleted here, so no destructor runs during static teardown at exit.
  static TPreviewForm* form = new TPreviewForm();
  return *form;
}

void TPreviewForm::Setup(const TNetwerk* network, const TSheet* sheet, TBerekening calculation, int32_t pageWidth,
                         int32_t pageHeight, int32_t dpi, bool heleBlad, bool resultMode, bool colourPrinter,
                         TWexaView view) {
  plot_.Setup(network, sheet, calculation, pageWidth, pageHeight, dpi, heleBlad, resultMode, colourPrinter, view);
}

void TPreviewForm::PlotNetwerk(TCanvas& canvas, int32_t pageWidth, int32_t pageHeight, int32_t dpi) const {
  plot_.PlotNetwerk(canvas, pageWidth, pageHeight, dpi);
}

void TPreviewForm::CleanUp() { plot_.CleanUp(); }

bool TPreviewForm::PaintOn(QPrinter& printer) const {
  QPainter painter;
  // A printer that can't be opened ends here, before the print scale is touched, so there is
  // nothing to reset.
  if (!painter.begin(&printer)) return false;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  SetPrintScaleFromDpi(PrintFontDpi);
  {
    // The inner block ends the canvas before the print scale is reset and the painter finishes the
    // job.
    TQtCanvas canvas(painter, PrintFontDpi);
    plot_.PlotNetwerk(canvas, page.width(), page.height(), printer.resolution());
  }
  ResetPrintScale();
  return painter.end();
}

// The dialog's handlers keep a reference to the printer and a pointer to this form, so both must
// outlive the dialog.
std::unique_ptr<QPrintPreviewDialog> TPreviewForm::MakeDialog(QPrinter& printer, QWidget* parent) {
  auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
  dialog->setWindowTitle(QT("Afdrukvoorbeeld"));
  dialog->resize(992, 666);
  // The preview draws the page as the printer would, at the printer's resolution.
  QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(), [this](QPrinter* p) {
    QPainter painter(p);
    const QRect page = p->pageLayout().paintRectPixels(p->resolution());
    SetPrintScaleFromDpi(PrintFontDpi);
    {
      TQtCanvas canvas(painter, PrintFontDpi);
      plot_.PlotNetwerk(canvas, page.width(), page.height(), p->resolution());
    }
    ResetPrintScale();
  });
  // The printer was chosen before the preview opened: its print button, the last of its tool
  // bar, prints there at once instead of asking for a printer a second time.
  if (auto* bar = dialog->findChild<QToolBar*>(); bar != nullptr && !bar->actions().isEmpty()) {
    QAction* print = bar->actions().last();
    // Null receiver and slot drop every connection of this signal, the dialog's own handler
    // included; otherwise one click would run both.
    QObject::disconnect(print, &QAction::triggered, nullptr, nullptr);
    QObject::connect(print, &QAction::triggered, dialog.get(), [d = dialog.get(), &printer] {
      if (auto* preview = d->findChild<QPrintPreviewWidget*>())
        PrintOnChosenPrinter(printer, [preview](QPrinter&) {
          preview->print();
          return true;
        });
      // Makes exec() in ShowModal return Accepted, which is how that method tells this button from
      // a closed window.
      d->accept();
    });
  }
  return dialog;
}

bool TPreviewForm::ShowModal(QPrinter& printer, const QString& jobTitle, QWidget* parent) {
  printer.setDocName(jobTitle);
  return MakeDialog(printer, parent)->exec() == QDialog::Accepted;
}

}  // namespace wexa
