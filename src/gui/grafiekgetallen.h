// The numbers of the charts' axes and series written as every value box writes them.
#pragma once

#include <QtCore/QtGlobal>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace wexa {

// Numbers on the chart's axes in the program's decimal sign and without a thousands separator.
// An axis's label format then needs its precision written out ("%.6g", not "%g"): the chart
// writes no label for a format without one.
void ZetGrafiekGetallen(QChart& chart);

}  // namespace wexa
