// Decoded tile pixels as pictures for the map's drawing (without a copy), and the WMS
// overlay images drawn over the tiles of the flat view.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>

#include "platform/beeldcodec.h"

class QPainter;

namespace wexa {

class TKaartVenster;

QImage AlsQImage(TBeeldPixels&& beeld);

// Every visible overlay's image of every unit that has one, at the overlay's opacity;
// scherm turns a scene position in map units into the view.
void TekenWMSOverlays(QPainter& p, const TKaartVenster& v, const QHash<QString, QImage>& beelden,
                      const std::function<QPointF(double ux, double uy)>& scherm);

}  // namespace wexa
