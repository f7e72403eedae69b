#include "gui/network/netwerkkoppeling.h"

#include "core/exchange/rekenrapporten.h"
#include "gui/calc/fnetbelasting.h"
#include "gui/calc/rekenvenster.h"
#include "gui/main/fkardon.h"
#include "gui/main/fstringgrid.h"
#include "gui/network/fnetwerk.h"
#include "gui/print/exportkoppeling.h"

namespace wexa {

void KoppelNetwerkVenster(TKardonKoppelingen& koppelingen) {
  // Long calculations run in their own window with progress and Cancel.
  InstallCalcRunWindows();
  InstallNetbelastingRunWindow();
  // The network check shows its table in the shared table window and hands back the rows
  // the user chose there.
  ShowCheckTable = [](TTabel& table) {
    TCheckTableChoice choice;
    if (!KardonForm || !KardonForm->StringGridForm) return choice;
    TStringGridForm& form = *KardonForm->StringGridForm;
    form.ShowTabel(table, 0);
    choice.DoubleClicked = form.DoubleClicked;
    choice.Selected = form.Selected;
    return choice;
  };
  // The sub window the main window puts it in becomes its parent.
  koppelingen.NetwerkVenster = [](QWidget*) -> std::pair<QWidget*, TNetwerkVensterPoort*> {
    auto* form = new TNetwerkForm(KardonForm);
    // Its printed pages carry the margins, footer and colour mode of the options.
    form->Venster().Afdruk.PlotPagina = PlotPage;
    return {form, &form->Venster()};
  };
}

}  // namespace wexa
