// One sheet on one printed page: the sheet's objects (all, or only the selected ones)
// fitted inside the page margins with an inner margin, a frame round them and, when the
// options ask for it, a footer of up to five cells (a logo, pictures, text files and texts
// about the network, the sheet, the program, the study setting, its properties or the last
// calculation). The preview, printing and the PDF of all sheets draw through it on their
// own canvas.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/drawing/tekenbereik.h"
#include "core/model/berekening.h"
#include "core/model/kardonobject.h"
#include "platform/stringlist.h"

namespace wexa {

class TCanvas;
struct TDrawContext;
struct TNetwerk;
struct TOptions;
struct TPicture;
struct TSheet;

// The objects of the sheet in print order (frames, legends, texts, branches, three-winding
// transformers, per node its elements and then the node, secondary objects), each drawn
// when all is set or it is selected, with the texts where the layout asked for puts them.
void DrawSheetObjects(const TDrawContext& dc, const TNetwerk& network, const TSheet& sheet, bool all, bool resultMode,
                      TWexaView view, TTextsOf texts);

// The area within the page margins (centimetres in the options) at the resolution.
TRect PlotMarginArea(const TOptions& options, int32_t pageWidth, int32_t pageHeight, int32_t dpi);
// 1 black and white (colour mode 1, or not 2 on a printer without colours), else 2 colour.
uint8_t PlotDrawingMode(int32_t kleurMode, bool colourPrinter);
// The frame pen: 0.3 millimetre at the resolution, at least 1 pixel.
int32_t PlotFramePenWidth(int32_t dpi);

// Whether the footer shows the network's extra comment (a cell with width holding content
// 9): the preview and print commands then offer it for editing first.
bool FooterShowsExtraComment(const TOptions& options);

// Where the footer and its cells lie within the margin area.
struct TPlotFooterLayout {
  TRect Footer{};
  std::array<TRect, 5> Cells{};     // cell i - 1; an empty rectangle (left not below right) is left out
  std::array<bool, 5> Drawn{};      // the cell has width
};
TPlotFooterLayout PlotFooterLayout(const TOptions& options, const TRect& area);

// The content of one footer cell.
struct TPlotFooterCell {
  std::shared_ptr<const TPicture> Picture;
  TStringList Lines;
};

class TPlot {
 public:
  // Stores the page and the modes and prepares the footer cells; calculation only chooses
  // the lines of cells showing the last calculation.
  void Setup(const TNetwerk* network, const TSheet* sheet, TBerekening calculation, int32_t pageWidth,
             int32_t pageHeight, int32_t dpi, bool heleBlad, bool resultMode, bool colourPrinter, TWexaView view);
  // Draws the prepared page on the canvas, whose page is pageWidth by pageHeight pixels at
  // dpi (the printer's page, or the preview's box at the preview's scale).
  void PlotNetwerk(TCanvas& canvas, int32_t pageWidth, int32_t pageHeight, int32_t dpi) const;
  void CleanUp();

  bool PlotFooter() const { return footer_; }
  const TPlotFooterCell& FooterCell(int i) const { return cells_.at(static_cast<std::size_t>(i - 1)); }
  int32_t PageWidth() const { return pageWidth_; }
  int32_t PageHeight() const { return pageHeight_; }
  int32_t PixelsPerInch() const { return dpi_; }
  const TNetwerk* Network() const { return network_; }
  const TSheet* Sheet() const { return sheet_; }

  // The maker's logo of cells of kind 1; set by the interactive program.
  static std::shared_ptr<const TPicture> Logo;

 private:
  const TNetwerk* network_ = nullptr;
  const TSheet* sheet_ = nullptr;
  TBerekening calculation_ = bGeen;
  int32_t pageWidth_ = 0;
  int32_t pageHeight_ = 0;
  int32_t dpi_ = 0;
  bool heleBlad_ = true;
  bool resultMode_ = false;
  bool colourPrinter_ = true;
  TWexaView view_ = gvL;
  bool footer_ = false;
  std::array<TPlotFooterCell, 5> cells_{};
};

// The pages of the PDF of a network: every sheet not deleted in edit mode, then, for each
// of the network loading, the load flow, touch voltage, short circuit, voltage stiffness,
// harmonics, flicker, the network test and the macro results that the network holds, every
// such sheet again in that result mode.
struct TPlotPage {
  const TSheet* Sheet = nullptr;
  TBerekening Calculation = bGeen;
  bool ResultMode = false;
};
std::vector<TPlotPage> PdfPages(const TNetwerk& network);

}  // namespace wexa
