#include "gui/network/netwerkkoppeling.h"

#include "gui/calc/fnetbelasting.h"
#include "gui/calc/rekenvenster.h"
#include "gui/main/fkardon.h"
#include "gui/network/fnetwerk.h"
#include "gui/print/exportkoppeling.h"

namespace wexa {

void KoppelNetwerkVenster(TKardonKoppelingen& koppelingen) {
  // Long calculations run in their own window with progress and Cancel.
  InstallCalcRunWindows();
  InstallNetbelastingRunWindow();
  // The sub window the main window puts it in becomes its parent.
  koppelingen.NetwerkVenster = [](QWidget*) -> std::pair<QWidget*, TNetwerkVensterPoort*> {
    auto* form = new TNetwerkForm(KardonForm);
    // Its printed pages carry the margins, footer and colour mode of the options.
    form->Venster().Afdruk.PlotPagina = PlotPage;
    return {form, &form->Venster()};
  };
}

}  // namespace wexa
