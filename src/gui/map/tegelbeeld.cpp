#include "gui/map/tegelbeeld.h"

#include <QtGui/QPainter>

#include <vector>

#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/wmsoverlays.h"

namespace wexa {

QImage AlsQImage(TBeeldPixels&& beeld) {
  if (beeld.Leeg()) return {};
  // The picture takes over the pixel vector and frees it with its last copy.
  auto* px = new std::vector<uint32_t>(std::move(beeld.Argb));
  return QImage(
      reinterpret_cast<uchar*>(px->data()), beeld.Breedte, beeld.Hoogte, beeld.Breedte * 4, QImage::Format_ARGB32,
      [](void* p) { delete static_cast<std::vector<uint32_t>*>(p); }, px);
}

void TekenWMSOverlays(QPainter& p, const TKaartVenster& v, const QHash<QString, QImage>& beelden,
                      const std::function<QPointF(double, double)>& scherm) {
  const TKaartBeeld& b = v.Beeld;
  const int32_t n = b.UnitsX * b.UnitsY;
  for (const auto& o : v.WMSOverlayList) {
    if (!o || !o->Visible || o->Zoomlevel < b.zl) continue;
    p.save();
    p.setOpacity(std::clamp(o->Alpha, 0, 255) / 255.0);
    for (int32_t i = 0; i < n && static_cast<std::size_t>(i) < v.MapUnits.size(); ++i) {
      const TMapUnit& u = v.MapUnits[static_cast<std::size_t>(i)];
      auto it = beelden.constFind(QString::fromStdString(WMSOverlayUrl(*o, b, u)));
      if (it == beelden.constEnd()) continue;
      const QPointF zw = scherm(u.v[0].x, u.v[0].y), no = scherm(u.v[3].x, u.v[3].y);
      p.drawImage(QRectF(QPointF(zw.x(), no.y()), QPointF(no.x(), zw.y())), *it);
    }
    p.restore();
  }
}

}  // namespace wexa
