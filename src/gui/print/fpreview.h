// "Afdrukvoorbeeld": the prepared page of a sheet shown as the printer will print it, with
// the print action of the preview; the page itself is drawn by the plot of core on the
// printer's canvas (the preview's zoom shows it to scale).
#pragma once

#include <QtCore/QString>

#include <memory>

#include "core/exchange/afdrukken.h"

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace wexa {

class TCanvas;

class TPreviewForm {
 public:
  // The one preview of the program, made on first use.
  static TPreviewForm& Instance();

  void Setup(const TNetwerk* network, const TSheet* sheet, TBerekening calculation, int32_t pageWidth,
             int32_t pageHeight, int32_t dpi, bool heleBlad, bool resultMode, bool colourPrinter, TWexaView view);
  void PlotNetwerk(TCanvas& canvas, int32_t pageWidth, int32_t pageHeight, int32_t dpi) const;
  void CleanUp();

  // The preview dialog of the prepared page for the printer, not yet shown.
  std::unique_ptr<QPrintPreviewDialog> MakeDialog(QPrinter& printer, QWidget* parent = nullptr);
  // Shows the prepared page for the printer, modally; true when the user printed it (the
  // job then carries the title).
  bool ShowModal(QPrinter& printer, const QString& jobTitle, QWidget* parent = nullptr);
  // Draws the prepared page on the printer's page at its resolution: the print scale is
  // set from it first. False when the printer could not be opened.
  bool PaintOn(QPrinter& printer) const;

  const TPlot& Plot() const { return plot_; }

 private:
  TPlot plot_;
};

}  // namespace wexa
