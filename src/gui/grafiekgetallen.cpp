#include "gui/grafiekgetallen.h"

#include <QtCharts/QChart>
#include <QtCore/QLocale>

#include "platform/locale.h"

namespace wexa {

void ZetGrafiekGetallen(QChart& chart) {
  QLocale taal = CurrentLocale().DecimalSeparator == ',' ? QLocale(QLocale::Dutch, QLocale::Netherlands) : QLocale::c();
  // A value box shows 2500 as 2500, so an axis does too.
  taal.setNumberOptions(QLocale::OmitGroupSeparator);
  chart.setLocale(taal);
  chart.setLocalizeNumbers(true);
}

}  // namespace wexa
