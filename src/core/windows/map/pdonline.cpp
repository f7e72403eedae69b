#include "core/windows/map/pdonline.h"

#include "core/editing/selecteren.h"
#include "core/engineering/teksthulp.h"
#include "core/model/knooppunt.h"
#include "core/model/netwerk.h"
#include "core/model/takken.h"
#include "core/windows/map/kaartnetwerk.h"
#include "core/windows/map/kaartvenster.h"
#include "core/windows/map/ontladingen.h"
#include "core/windows/map/routaraopties.h"
#include "core/windows/map/zichtbaarheid.h"
#include "platform/ui.h"
#include "platform/vertaal.h"

namespace wexa {

namespace {

std::string PDOLMap(const TKabel& k) { return GetRemarkValuesByName(k.Bijzonderheden, "PD-OL"); }

void WisOntladingen(TKaartFilm& f) {
  f.SelectedOntladingenTak.reset();
  f.OntladingsData.clear();
  f.FilmVolgNr = 0;
  f.MaxOntladingenValue = 0;
}

// A cable the map draws straight between its nodes has no route of its own: its copy gets that
// straight route, so the walls stand where the cable is seen.
void RechteRoute(const TKabel& origineel, TKabel& kopie) {
  if (!kopie.GeoSeriesLijst.empty()) return;
  const TKnooppunt *a = origineel.FirstKnoop, *b = origineel.SecKnoop;
  if (!a || !b || a->GX == 0 || a->GY == 0 || b->GX == 0 || b->GY == 0) return;
  TGeoSerie serie;
  for (const TKnooppunt* k : {a, b}) serie.push_back(new TGeoPunt{k->GX, k->GY, k->IX, k->IY, false});
  kopie.GeoSeriesLijst.push_back(std::move(serie));
}

// The pick, the files and the reading; true when the film has its rows.
bool LaadPDOnline(TKaartVenster& kaart) {
  const TPDOnlineKeuze keuze = PDOnlineKabels(kaart);
  std::vector<int32_t> gekozen;
  if (!UI().PickFromList(Vertaal("Selecteer kabel"), keuze.Rijen, false, gekozen) || gekozen.empty()) return false;
  const auto i = static_cast<std::size_t>(gekozen.front());
  if (i >= keuze.Kabels.size()) return false;
  TKabel& kabel = *keuze.Kabels[i];
  TFileChoice bestand;
  bestand.InitialDir = PDOLMap(kabel);
  bestand.DefaultExt = "txt";
  bestand.Filter = Vertaal("PD-OL tekstbestanden (*.txt)|*.txt");
  bestand.Title = Vertaal("Open PD-Online tekstbestand");
  bestand.AllowMultiple = true;
  std::vector<std::string> paden;
  if (!UI().ChooseOpenFile(bestand, paden) || paden.empty()) return false;
  UI().BeginBusy();
  std::string melding;
  const bool gelezen = LoadDischargeFiles(kaart.Film, kabel, paden, &melding,
                                          PDOnlineJaren(kaart.Opties.PDOnlineEersteJaar, kaart.Opties.PDOnlineLaatsteJaar));
  UI().EndBusy();
  if (!gelezen) {
    // What was read before the fault would show a film that silently lacks days.
    UI().MessageDlg(Vertaal("De PD-Online bestanden konden niet worden gelezen.") + "\n" + melding,
                    TMsgDlgType::mtError, mbOK);
    return false;
  }
  RechteRoute(kabel, *kaart.Film.SelectedOntladingenTak);
  BranchRoutePoints(*kaart.Film.SelectedOntladingenTak, kaart.Film.SegmentCount);
  // The measured cable becomes the selection of its network.
  TKaartNetwerkVenster* w = kaart.OnTopNetwerkform;
  if (w && w->Netwerk()) {
    DeselectAllObjects(*w->Netwerk());
    kabel.Selected = true;
    w->SelectedExternalChanged();
  }
  return true;
}

}  // namespace

TPDOnlineKeuze PDOnlineKabels(const TKaartVenster& kaart) {
  TPDOnlineKeuze k;
  const auto vensters = kaart.NetwerkVensters ? kaart.NetwerkVensters() : std::vector<TKaartNetwerkVenster*>{};
  TKaartNetwerkVenster* w = vensters.empty() ? nullptr : vensters.front();
  if (!w || !w->Netwerk()) return k;
  const TZichtFilter f = kaart.Filter();
  for (TTak* t : w->Netwerk()->TakLijst) {
    auto* kabel = dynamic_cast<TKabel*>(t);
    if (!kabel || !IsObjectShown(kabel, w, f) || PDOLMap(*kabel).empty()) continue;
    k.Kabels.push_back(kabel);
    k.Rijen.push_back(kabel->Naam + " | " + (kabel->FirstKnoop ? kabel->FirstKnoop->Naam : std::string()) + " | " +
                      (kabel->SecKnoop ? kabel->SecKnoop->Naam : std::string()));
  }
  return k;
}

void OntladingsViewActnExecute(TKaartVenster& kaart) {
  TKaartFilm& f = kaart.Film;
  const bool aan = kaart.Acties["OntladingsViewActn"].Checked;
  // The two films are exclusive.
  if (aan && kaart.Acties["PatroonViewActn"].Checked) {
    kaart.Acties["PatroonViewActn"].Checked = false;
    ZetPatroonFilm(kaart, false);
  }
  f.bOntladingen = false;
  WisOntladingen(f);
  if (aan) {
    f.bOntladingen = LaadPDOnline(kaart);
    if (!f.bOntladingen) {
      WisOntladingen(f);
      kaart.Acties["OntladingsViewActn"].Checked = false;
    }
  }
  if (f.bOntladingen) {
    kaart.ZoomSelected();
    kaart.angle_y = 0.4;
    BuildPlayControl(kaart, f.MuisX, f.MuisY);
  }
  kaart.BuildScene(false);
  kaart.Render();
  // The film plays from its first day while it is on.
  ZetOntladingenTimer(f, f.bOntladingen);
}

}  // namespace wexa
