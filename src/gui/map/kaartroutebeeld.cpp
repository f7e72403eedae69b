/*
 * Paints the measured lines over the flat map and makes the mouse cursors of the map's modes. The
 * lines are read from the window's scene records in map coordinates, and the caller's scherm
 * function places them in the view. The painter gets its own settings back afterwards.
 */
#include "gui/map/kaartroutebeeld.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include "core/windows/map/kaartvenster.h"

namespace wexa {

void TekenMeetlijnen(QPainter& p, const TKaartVenster& v, const std::function<QPointF(double, double)>& scherm) {
  const auto& lijnen = v.SceneRecords.MeasuredLines;
  if (lijnen.Count < 1) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int32_t i = 0; i < lijnen.Count; ++i) {
    const TMeasuredLine& l = lijnen[i];
    const QPointF a = scherm(l.ProjX1, l.ProjY1), b = scherm(l.ProjX2, l.ProjY2);
    // A dark edge under the line keeps it visible over light tiles.
    p.setPen(QPen(QColor(0, 0, 0, 140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor::fromRgba(l.color), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
  }
  // The polyline's points.
  p.setPen(Qt::NoPen);
  // The points get a pass of their own after all lines; in one loop the next line's dark edge
  // would cover the point where two lines meet.
  for (int32_t i = 0; i < lijnen.Count; ++i) {
    const TMeasuredLine& l = lijnen[i];
    p.setBrush(QColor::fromRgba(l.color));
    p.drawEllipse(scherm(l.ProjX1, l.ProjY1), 2.5, 2.5);
  }
  p.restore();
}

QCursor KaartCursor(TKaartCursor c) {
  switch (c) {
    case TKaartCursor::Meetkruis: {
      QPixmap kruis(32, 32);
      kruis.fill(Qt::transparent);
      QPainter p(&kruis);
      p.setPen(QPen(QColor(0, 0, 0, 160), 3));
      p.drawLine(16, 2, 16, 30);
      p.drawLine(2, 16, 30, 16);
      p.setPen(QPen(QColor(0, 200, 0), 1));
      p.drawLine(16, 2, 16, 30);
      p.drawLine(2, 16, 30, 16);
      p.end();
      // The hot spot 16, 16 is where the two lines cross, so the click lands on the crossing.
      return QCursor(kruis, 16, 16);
    }
    case TKaartCursor::Vraag: return QCursor(Qt::WhatsThisCursor);
    case TKaartCursor::Bezig: return QCursor(Qt::BusyCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

}  // namespace wexa
