/*
 * Paints part of a sheet, at the scale ZoomVensterSchaal, around the position last given to
 * DrawNetwork. Only a plain pointer to the network window is kept and paintEvent calls through it,
 * so Vergeet must be called before that window is destroyed.
 */
#include "gui/main/fzoomview.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>

#include "core/drawing/tekenblad.h"
#include "core/windows/main/netwerkvensterpoort.h"
#include "core/windows/main/zoomvenster.h"
#include "gui/canvas/qtcanvas.h"
#include "gui/qtekst.h"

namespace wexa {

TZoomViewForm::TZoomViewForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("ZoomViewForm");
  setWindowTitle(QT("Zoom"));
  setWindowOpacity(240.0 / 255.0);
  resize(514, 322);
}

void TZoomViewForm::DrawNetwork(TNetwerkVensterPoort* venster, int32_t x, int32_t y) {
  venster_ = venster;
  x_ = x;
  y_ = y;
  // Only queues a repaint, so a quick run of mouse moves can end in a single drawing.
  update();
}

void TZoomViewForm::Vergeet(const TNetwerkVensterPoort* venster) {
  if (venster && venster == venster_) DrawNetwork(nullptr, 0, 0);
}

void TZoomViewForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // The background is already filled, so an emptied window shows plain instead of its last
  // picture.
  if (!venster_ || !isVisible()) return;
  const TZoomBron bron = venster_->ZoomBron();
  if (!bron.Netwerk || !bron.Blad) return;
  painter.setRenderHint(QPainter::Antialiasing);
  const TZoomBeeld b = ZoomVensterBeeld(width(), height(), x_, y_);
  TSheetDrawing d;
  d.Network = bron.Netwerk;
  d.Sheet = bron.Blad;
  d.ResultMode = bron.ResultMode;
  d.View = bron.View;
  d.Zoom = ZoomVensterSchaal;
  d.OffsetX = b.OffsetX;
  d.OffsetY = b.OffsetY;
  d.ViewBox = {b.Links, b.Boven, b.Rechts, b.Onder};
  TQtCanvas canvas(painter);
  DrawSheet(canvas, d);
}

void TZoomViewForm::closeEvent(QCloseEvent* event) {
  // Closing only hides it; the command shows it again.
  hide();
  // An accepted event would let Qt carry on with closing the window.
  event->ignore();
}

}  // namespace wexa
