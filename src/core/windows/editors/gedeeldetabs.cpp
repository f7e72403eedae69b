/*
 * Fills the shared tabs from an object's data, decides which of them show, and gives the edited
 * text back. Lees returns particulars and note only; the selection marks stay in Selecties until
 * its SetSelecties is called.
 */
#include "core/windows/editors/gedeeldetabs.h"

#include "core/model/netwerk.h"
#include "core/model/options.h"

namespace wexa {

void TGedeeldeTabs::Toon(const TStringList& bijzonderheden, const std::string& notitie, TKardonObject& object,
                         TNetwerk& netwerk, bool presentatie, const TTekstVeld* naam, const TTekstVeld* id,
                         const TKeuze* type, double revisie) {
  // Without program options each tab setting falls back to 2 and the particulars get no program
  // variables.
  const TOptions* o = ProgramOptions;
  Bijzonderheden.Setup(bijzonderheden, revisie, o ? &o->Variabelen : nullptr, &netwerk.Variabelen, netwerk.FileNaam,
                       naam, id, type);
  Notitie = notitie;
  const bool inSelectie = Selecties.Setup(&object, netwerk);
  BijzonderhedenTab = TabZichtbaar(o ? o->BijzonderhedenInFormulieren : 2, bijzonderheden.Count() > 0);
  NotitieTab = TabZichtbaar(o ? o->NotitieInFormulieren : 2, !notitie.empty());
  SelectieTab = TabZichtbaar(o ? o->SelectieInFormulieren : 2, inSelectie);
  PresentatieTab = presentatie;
}

void TGedeeldeTabs::Lees(TStringList& bijzonderheden, std::string& notitie) const {
  Bijzonderheden.GetOut(bijzonderheden);
  notitie = Notitie;
}

bool TGedeeldeTabs::Bewaarbaar(TOkGang& ok) const {
  // Writing the grid to a temporary list checks exactly the lines that Lees would store, without
  // touching the working copy.
  TStringList regels;
  Bijzonderheden.GetOut(regels);
  return ok.RegelsBewaarbaar(regels, "Bijzonderheden", &Bijzonderheden) && ok.Bewaarbaar(Notitie, "Notitie", &Notitie);
}

}  // namespace wexa
