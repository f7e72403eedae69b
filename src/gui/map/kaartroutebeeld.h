// What the measure and route modes show in the flat view (the measured polyline and the
// route's line; its labels are the markers), and the paint box's cursors of those modes.
#pragma once

#include <QtCore/QPointF>
#include <QtGui/QCursor>

#include <functional>

#include "core/windows/map/kaartroute.h"

class QPainter;

namespace wexa {

class TKaartVenster;

// The measured lines in their colours; scherm turns a map coordinate into the view.
void TekenMeetlijnen(QPainter& p, const TKaartVenster& v, const std::function<QPointF(double x, double y)>& scherm);
// The cursor of a mode: the green crosshair of measuring, the arrow with a question mark
// while a point is asked for, busy while a route is asked.
QCursor KaartCursor(TKaartCursor c);

}  // namespace wexa
