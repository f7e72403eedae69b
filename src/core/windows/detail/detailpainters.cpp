// The result painters of the detail window's four pages, through the canvas port. These
// write the object's names and the node page's columns; the results of each calculation
// follow where their pages are built.
#include <string>

#include "core/model/dwtrafo.h"
#include "core/model/elementen.h"
#include "core/model/knooppunt.h"
#include "core/model/omschrijving.h"
#include "core/model/secundair.h"
#include "core/model/takken.h"
#include "core/windows/detail/detailinfo.h"
#include "platform/canvas.h"
#include "platform/checked.h"

namespace wexa {

namespace detailpainters_detail {}

namespace detailpainters_detail {

struct TSchrijver {
  TCanvas& Canvas;
  double Scale;
  int32_t XOrigin, YOrigin;
  void Tekst(int32_t x, int32_t y, const std::string& tekst) const {
    Canvas.TextOut(ScaleCoord(x, XOrigin, Scale), ScaleCoord(y, YOrigin, Scale), tekst);
  }
  void Lijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    Canvas.MoveTo(ScaleCoord(x1, XOrigin, Scale), ScaleCoord(y1, YOrigin, Scale));
    Canvas.LineTo(ScaleCoord(x2, XOrigin, Scale), ScaleCoord(y2, YOrigin, Scale));
  }
};

TSchrijver Begin(TCanvas& canvas, double scale, int32_t xOrigin, int32_t yOrigin, int32_t fontSize) {
  canvas.SetFontName("Arial");
  canvas.SetFontSize(fontSize);
  canvas.SetFontStyle(0);
  canvas.SetFontColor(clBlack);
  canvas.SetBrushStyle(bsClear);
  canvas.SetPenStyle(psSolid);
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(RoundHalfEven<int32_t>(scale));
  return {canvas, scale, xOrigin, yOrigin};
}

}  // namespace detailpainters_detail

void TDetailInfo::PaintNodeResults(TCanvas& Canvas, int32_t Width, double Scale, int32_t XOrigin, int32_t YOrigin,
                                   int32_t FontSize, bool /*InColour*/, int32_t /*Mode*/) {
  using namespace detailpainters_detail;
  BuildNodeColumns();
  if (!ThisKnooppunt) return;
  const TSchrijver s = Begin(Canvas, Scale, XOrigin, YOrigin, FontSize);
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  for (size_t i = 0; i < OtherKnoopLijst.size(); ++i) {
    const int32_t x = m.NodeBranchX + static_cast<int32_t>(i) * m.NodeColumnPitch;
    if (OtherKnoopLijst[i]) s.Tekst(x - 15, m.NodeFarEndY - 15, OtherKnoopLijst[i]->Naam);
    s.Lijn(x, m.NodeFarEndY + 5, x, m.NodeBarY);
  }
  for (size_t j = 0; j < ElementKolommen.size(); ++j) {
    const int32_t x = m.NodeElementX + static_cast<int32_t>(j) * m.NodeColumnPitch;
    s.Lijn(x, m.NodeBarY, x, m.NodeElementY);
    s.Tekst(x + 8, m.NodeBarY + 100, ElementKolommen[j]->Naam);
  }
  s.Lijn(10, m.NodeBarY, Width - 10, m.NodeBarY);
  s.Tekst(10, m.NodeBarY - 35, ThisKnooppunt->Naam);
}

void TDetailInfo::PaintBranchResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin, int32_t FontSize,
                                     bool /*InColour*/, int32_t /*Mode*/) {
  using namespace detailpainters_detail;
  if (!ThisTakKardonObject) return;
  const TSchrijver s = Begin(Canvas, Scale, XOrigin, YOrigin, FontSize);
  const TDetailPaintMetrics& m = DetailPaintMetrics;
  s.Lijn(m.ObjectLineX, m.ObjectTopY, m.ObjectLineX, m.ObjectBottomY);
  s.Tekst(m.ObjectTextX, m.ObjectMiddleY, DescribeObject(ThisTakKardonObject, 1));
}

// The element and switchgear pages: the line down from the node bar and the object's name.
static void LijnMetNaam(const TDetailInfo& d, TCanvas& canvas, double scale, int32_t xOrigin, int32_t yOrigin,
                        int32_t fontSize, const std::string& naam) {
  using namespace detailpainters_detail;
  const TSchrijver s = Begin(canvas, scale, xOrigin, yOrigin, fontSize);
  const TDetailPaintMetrics& m = d.DetailPaintMetrics;
  s.Lijn(m.ObjectLineX, m.ObjectTopY, m.ObjectLineX, m.ObjectResultY);
  s.Tekst(m.ObjectLineX + m.Margin, m.ObjectResultY, naam);
}

void TDetailInfo::PaintElementResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin,
                                      int32_t FontSize, bool /*InColour*/, int32_t /*Mode*/) {
  if (ThisElement) LijnMetNaam(*this, Canvas, Scale, XOrigin, YOrigin, FontSize, ThisElement->Naam);
}

void TDetailInfo::PaintSwitchgearResults(TCanvas& Canvas, int32_t XOrigin, double Scale, int32_t YOrigin,
                                         int32_t FontSize, bool /*InColour*/, int32_t /*Mode*/) {
  if (ThisSecundair) LijnMetNaam(*this, Canvas, Scale, XOrigin, YOrigin, FontSize, ThisSecundair->Naam);
}

}  // namespace wexa
