/*
 * Wraps decoded tile pixels as a picture without copying them, and finds and paints the overlay
 * pictures of the map's grid units. OverlayBeelden looks a unit's pictures up by URL, and
 * TekenWMSOverlays asks it for each unit of the grid and draws the result.
 */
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

// The pointers given back point into beelden, so they hold only as long as that hash is not
// changed.
std::vector<std::pair<const QImage*, uint8_t>> OverlayBeelden(const TKaartVenster& v,
                                                              const QHash<QString, QImage>& beelden, int32_t eenheid) {
  std::vector<std::pair<const QImage*, uint8_t>> uit;
  const TKaartBeeld& b = v.Beeld;
  if (eenheid < 0 || eenheid >= b.UnitsX * b.UnitsY || static_cast<std::size_t>(eenheid) >= v.MapUnits.size())
    return uit;
  const TMapUnit& u = v.MapUnits[static_cast<std::size_t>(eenheid)];
  for (const auto& o : v.WMSOverlayList) {
    // An overlay drops out once the view's zl passes its Zoomlevel: with Zoomlevel 14 it still
    // shows at zl 14, but not at 15.
    if (!o || !o->Visible || o->Zoomlevel < b.zl) continue;
    auto it = beelden.constFind(QString::fromStdString(WMSOverlayUrl(*o, b, u)));
    if (it != beelden.constEnd()) uit.emplace_back(&*it, static_cast<uint8_t>(std::clamp(o->Alpha, 0, 255)));
  }
  return uit;
}

void TekenWMSOverlays(QPainter& p, const TKaartVenster& v, const QHash<QString, QImage>& beelden,
                      const std::function<QPointF(double, double)>& scherm) {
  const int32_t n = v.Beeld.UnitsX * v.Beeld.UnitsY;
  for (int32_t i = 0; i < n; ++i)
    for (auto [img, alfa] : OverlayBeelden(v, beelden, i)) {
      // The index is within MapUnits, because OverlayBeelden gives nothing for a unit past its
      // end.
      const TMapUnit& u = v.MapUnits[static_cast<std::size_t>(i)];
      const QPointF zw = scherm(u.v[0].x, u.v[0].y), no = scherm(u.v[3].x, u.v[3].y);
      p.setOpacity(alfa / 255.0);
      p.drawImage(QRectF(QPointF(zw.x(), no.y()), QPointF(no.x(), zw.y())), *img);
    }
  p.setOpacity(1);
}

}  // namespace wexa
