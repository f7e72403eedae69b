// Decoded tile pixels as pictures for the map's drawing (without a copy), and the WMS
// overlay images drawn over the tiles of the flat view.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>
#include <utility>
#include <vector>

#include "platform/beeldcodec.h"

class QPainter;

namespace wexa {

class TKaartVenster;

QImage AlsQImage(TBeeldPixels&& beeld);

// The pictures of the visible overlays over one grid unit, in list order, with their opacity.
std::vector<std::pair<const QImage*, uint8_t>> OverlayBeelden(const TKaartVenster& v,
                                                              const QHash<QString, QImage>& beelden, int32_t eenheid);
// Every visible overlay's image of every unit that has one, at the overlay's opacity;
// scherm turns a scene position in map units into the view.
void TekenWMSOverlays(QPainter& p, const TKaartVenster& v, const QHash<QString, QImage>& beelden,
                      const std::function<QPointF(double ux, double uy)>& scherm);

}  // namespace wexa
