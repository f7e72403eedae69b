/*
 * Fills the hooks of the combined calculation with the dialogs and the analysis behind them. The
 * hooks keep the bare ouder pointer, so they must not be called once that widget is gone.
 */
#include "gui/network/combikoppeling.h"

#include <QtWidgets/QCheckBox>

#include "core/calc/knelpuntanalyse.h"
#include "core/model/calccontrol.h"
#include "core/windows/network/combidiensten.h"
#include "gui/calc/foverigedialogen.h"
#include "gui/main/fkaart.h"

namespace wexa {

void KoppelCombiDialogen(TCombiDiensten& c, QWidget* ouder) {
  c.CombiDialoog = [ouder](TLSControl& ls, bool& aanraking, TWexaControl& wexa, TKRTControl& krt, TSVControl& sv) {
    TCombiBerekeningForm f(ouder);
    f.Setup(ls, wexa, krt, sv);
    f.AanrakingsveiligheidBerekenenCheckBox->setChecked(aanraking);
    // Cancel leaves before Getout, so the control records and aanraking keep their values and the
    // caller gets false.
    if (f.exec() != QDialog::Accepted) return false;
    f.Getout(ls, aanraking, wexa, krt, sv);
    return true;
  };
  // From the window the analysis writes its workbook only, no database rows.
  c.Knelpunten = [](TNetwerk& n, TStringList& errors, TStringList& warnings, TStringList& info) {
    RunBottleneckAnalysis(n, errors, warnings, info);
  };
  c.Kaart = [ouder](TNetwerk& n, TSheet* blad) {
    TKaartForm f(ouder);
    f.SetUp(&n, blad);
    f.exec();
  };
}

}  // namespace wexa
